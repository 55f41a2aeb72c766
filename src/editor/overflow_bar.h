#pragma once
// A row of tool buttons that keeps every button at its natural width. When the
// row is wider than the bar, the buttons that do not fit are cut off at the
// right edge and an overflow button (») there lists them in a menu, as Qt's
// own tool bars do. The bar asks for no width of its own, so the window that
// holds it can be narrower than its buttons.

#include <QFrame>
#include <QList>
#include <functional>

class QHBoxLayout;
class QToolButton;

namespace vt {

class OverflowBar : public QFrame {
  Q_OBJECT
 public:
  OverflowBar(QWidget* parent, const QString& name);
  // The layout the buttons go into.
  QHBoxLayout* row() const;
  // The buttons that do not fit, in order.
  QList<QToolButton*> hiddenButtons() const;
  QToolButton* overflowButton() const { return m_overflow; }
  // What choosing a hidden button in the menu does (a click by default).
  void setActivate(std::function<void(QToolButton*)> activate) { m_activate = std::move(activate); }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void relayout();
  void showMenu();

  QWidget* m_strip;
  QToolButton* m_overflow;
  std::function<void(QToolButton*)> m_activate;
};

}  // namespace vt
