#include "app/native_window_follower.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace vt {

namespace {

// WM_TRANSIENT_FOR, which Qt writes only when a window is shown, for a window
// that is already on the screen.
void tellTransientFor(QWidget* window, QWidget* owner) {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  const xcb_window_t ownerId = xcb_window_t(owner->internalWinId());
  xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->internalWinId()),
                      XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
  xcb_flush(x11->connection());
#else
  Q_UNUSED(window);
  Q_UNUSED(owner);
#endif
}

void followNewNativeWindow(QWidget* mainWindow) {
  QWindow* owner = mainWindow->windowHandle();
  if (!owner || !mainWindow->internalWinId()) return;
  for (QWidget* w : mainWindow->findChildren<QWidget*>()) {
    if (!w->isWindow() || !w->parentWidget() || w->parentWidget()->window() != mainWindow) continue;
    QWindow* handle = w->windowHandle();
    if (!handle || handle->transientParent() == owner) continue;
    handle->setTransientParent(owner);
    if (!w->isVisible() || !w->internalWinId()) continue;  // Qt tells the window manager when it shows
    tellTransientFor(w, mainWindow);
    w->raise();
  }
}

class NativeWindowFollower : public QObject {
 public:
  explicit NativeWindowFollower(QWidget* mainWindow) : QObject(mainWindow), m_window(mainWindow) {
    mainWindow->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_window && event->type() == QEvent::WinIdChange && m_window->internalWinId()) {
      // Once the new window is up, after the change that made it.
      if (m_known && m_known != m_window->internalWinId())
        QMetaObject::invokeMethod(this, [this] { followNewNativeWindow(m_window); }, Qt::QueuedConnection);
      m_known = m_window->internalWinId();
    }
    return false;
  }

 private:
  QWidget* m_window;
  WId m_known = 0;  // the native window the owned windows are tied to
};

}  // namespace

void followNativeWindowChanges(QWidget* mainWindow) {
  if (mainWindow) new NativeWindowFollower(mainWindow);
}

}  // namespace vt
