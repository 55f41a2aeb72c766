#pragma once
// A one-line label for texts of any length (a file name from a server, a
// path): it asks for no more width than its layout gives it, and shows a text
// that does not fit with "..." in its middle, the whole text as its tip.

#include <QLabel>

namespace vt {

class ElidedLabel : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);
  // The whole text; text() is what is shown.
  void setFullText(const QString& text);
  QString fullText() const { return m_fullText; }
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void elide();
  QString m_fullText;
};

}  // namespace vt
