#pragma once
// The arrow button that folds a dialog to its upper part and opens it again:
// a down arrow while folded, an up arrow while open.

#include <QToolButton>

namespace vt {

class CollapseButton : public QToolButton {
  Q_OBJECT
 public:
  // window is the dialog; extraPart the widget that folds away; the folded
  // height is given in pixels.
  CollapseButton(QWidget* window, QWidget* extraPart, int collapsedPixels,
                 QWidget* parent = nullptr);

  // Takes the dialog's size with everything shown; call once the layout is built.
  void rememberFullSize();

  void setCollapsed(bool collapsed);
  bool collapsed() const { return m_collapsed; }
  // The folded height in pixels, as given.
  int collapsedPixels() const { return m_collapsedPixels; }
  int fullHeight() const { return m_fullHeight; }

 Q_SIGNALS:
  void collapsedChanged(bool collapsed);

 private:
  QWidget* m_window;
  QWidget* m_extra;
  int m_collapsedPixels;
  int m_fullHeight = 0;
  bool m_collapsed = false;
};

}  // namespace vt
