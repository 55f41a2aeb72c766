#pragma once
// A private X display with a real window manager for tests where stacking and
// placement matter: Xvfb on a display number it picks itself, openbox on it,
// and what the window manager says about the windows (read with xcb). Real
// key events go in through XTEST (xdotool).

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

struct xcb_connection_t;

namespace vt::test {

class WindowManagerDisplay {
 public:
  explicit WindowManagerDisplay(QSize screen = QSize(1280, 1024));
  ~WindowManagerDisplay();
  WindowManagerDisplay(const WindowManagerDisplay&) = delete;
  WindowManagerDisplay& operator=(const WindowManagerDisplay&) = delete;

  // False when the server or the window manager did not start; error() says why.
  bool ok() const { return m_connection != nullptr; }
  QString error() const { return m_error; }
  // ":N", for DISPLAY.
  QString name() const { return m_name; }
  // The environment a program runs on this display with (Qt's X11 platform).
  QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

  // The managed windows, oldest first, and the same bottom to top as stacked.
  QList<quint32> clients() const;
  QList<quint32> stacking() const;
  // WM_TRANSIENT_FOR, or 0.
  quint32 transientFor(quint32 window) const;
  // _NET_WM_PID, or 0.
  quint32 processOf(quint32 window) const;
  // The first _NET_WM_WINDOW_TYPE, e.g. "_NET_WM_WINDOW_TYPE_UTILITY".
  QByteArray windowType(quint32 window) const;
  QString title(quint32 window) const;

  // Runs xdotool on the display (real key and mouse events through XTEST).
  bool xdotool(const QStringList& args, QString* output = nullptr) const;

 private:
  QByteArray property(quint32 window, const char* name, quint32 type, quint32 length) const;
  quint32 atom(const char* name) const;
  QList<quint32> windowList(const char* name) const;

  QProcess m_server;
  QProcess m_windowManager;
  QString m_name;
  QString m_error;
  xcb_connection_t* m_connection = nullptr;
  quint32 m_root = 0;
};

// Under CI (CI=true) a display that cannot start fails the test; elsewhere it
// may be skipped.
bool maySkipWithoutDisplay();

}  // namespace vt::test
