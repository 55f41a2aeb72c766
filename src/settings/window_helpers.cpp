#include "settings/window_helpers.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace vt {

void CenterOnScreen(QWidget* window) {
  if (!window) return;
  QScreen* screen = window->screen() ? window->screen() : QApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window->frameGeometry().size().isValid() ? window->frameGeometry().size()
                                                               : window->size();
  const int left = area.left() + (area.width() - size.width()) / 2;
  const int top = area.top() + int(0.85 * (area.height() - size.height()) / 2);
  window->move(std::max(area.left(), left), std::max(area.top(), top));
}

void CenterInContainer(QWidget* control, QWidget* container) {
  if (!control || !container) return;
  control->move((container->width() - control->width()) / 2, control->y());
}

void SelectAllText(QLineEdit* box) {
  if (box) box->selectAll();
}

namespace {
class SelectAllFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      auto* box = qobject_cast<QLineEdit*>(watched);
      // After the mouse press has placed the caret, so the selection stays.
      if (box) QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    return false;
  }
};
}  // namespace

void SelectAllOnFocus(QLineEdit* box) {
  if (!box) return;
  box->installEventFilter(new SelectAllFilter(box));
}

void OwnToMainWindow(QWidget* window, QWidget* mainWindow) {
  if (!window || !mainWindow || window->parentWidget() == mainWindow) return;
  const QRect geometry = window->geometry();
  const bool visible = window->isVisible();
  window->setParent(mainWindow, window->windowFlags() | Qt::Tool);
  window->setGeometry(geometry);
  if (visible) window->show();
}

}  // namespace vt
