#include "settings/window_helpers.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>


namespace vt {

namespace {

void centerNow(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window->frameGeometry().size().isValid() ? window->frameGeometry().size()
                                                               : window->size();
  const int left = area.left() + (area.width() - size.width()) / 2;
  const int top = area.top() + int(0.85 * (area.height() - size.height()) / 2);
  window->move(std::max(area.left(), left), std::max(area.top(), top));
}

// Centres the window again when it first shows: its layout may still grow
// (captions, fonts, a size set after the centring).
class CenterOnFirstShow : public QObject {
 public:
  // Found again by its name: the class has no meta-object of its own, so a
  // typed findChild would take any child for it.
  static constexpr const char* Name = "vtCenterOnFirstShow";
  explicit CenterOnFirstShow(QWidget* window) : QObject(window) {
    setObjectName(QLatin1String(Name));
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* window = static_cast<QWidget*>(watched);
      window->removeEventFilter(this);
      centerNow(window);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void centerOnScreen(QWidget* window) {
  if (!window) return;
  if (!window->isVisible()) {
    // Before its first show a window has a default size, not its layout's.
    window->ensurePolished();
    if (QLayout* layout = window->layout()) layout->activate();
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    if (!window->findChild<QObject*>(QLatin1String(CenterOnFirstShow::Name),
                                     Qt::FindDirectChildrenOnly))
      new CenterOnFirstShow(window);
  }
  centerNow(window);
}

void placeToolWindow(QWidget* window, double left, double top, QWidget* mainWindow) {
  if (!window) return;
  if (left > 0 || top > 0 || !mainWindow) {
    window->move(int(left), int(top));
    return;
  }
  window->ensurePolished();
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
  // The editing area is the main window's central widget below its tool bars.
  QWidget* area = mainWindow->findChild<QWidget*>(QStringLiteral("mdiArea"));
  const QRect r = area && area->isVisible()
                      ? QRect(area->mapToGlobal(QPoint(0, 0)), area->size())
                      : QRect(mainWindow->mapToGlobal(QPoint(0, 0)), mainWindow->size());
  const QSize size = window->frameGeometry().size();
  // Right of the main window, level with the editing area's top, when the screen
  // has room there: it then covers nothing. Otherwise in the editing area's
  // bottom right corner, clear of the edit windows' title bars and their buttons.
  QScreen* screen = mainWindow->screen() ? mainWindow->screen() : QApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  const int outside = mainWindow->frameGeometry().right() + 1;
  // Moves `place` down (or up) past the other tool windows already standing there.
  auto clear = [&](QRect place, bool down) {
    for (bool moved = true; moved;) {
      moved = false;
      for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || other == mainWindow || !other->isVisible() ||
            !other->frameGeometry().intersects(place))
          continue;
        if (down)
          place.moveTop(other->frameGeometry().bottom() + 1);
        else
          place.moveBottom(other->frameGeometry().top() - 1);
        moved = true;
      }
    }
    return place;
  };
  if (available.isValid() && outside + size.width() <= available.right() + 1) {
    const QRect place = clear(
        QRect(QPoint(outside, std::min(r.top(), std::max(available.top(), available.bottom() + 1 - size.height()))),
              size),
        true);
    if (place.bottom() <= available.bottom()) {
      window->move(place.topLeft());
      return;
    }
  }
  const QRect corner(QPoint(std::max(r.left(), r.right() + 1 - size.width() - 8),
                            std::max(r.top(), r.bottom() + 1 - size.height() - 8)),
                     size);
  const QRect place = clear(corner, false);
  window->move(place.top() >= r.top() ? place.topLeft() : corner.topLeft());
}

void centerInContainer(QWidget* control, QWidget* container) {
  if (!control || !container) return;
  control->move((container->width() - control->width()) / 2, control->y());
}

void selectAllText(QLineEdit* box) {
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

void selectAllOnFocus(QLineEdit* box) {
  if (!box) return;
  box->installEventFilter(new SelectAllFilter(box));
}

void ownToMainWindow(QWidget* window, QWidget* mainWindow) {
  if (!window || !mainWindow || window->parentWidget() == mainWindow) return;
  const QRect geometry = window->geometry();
  const bool visible = window->isVisible();
  window->setParent(mainWindow, window->windowFlags() | Qt::Tool);
  window->setGeometry(geometry);
  if (visible) window->show();
}

}  // namespace vt
