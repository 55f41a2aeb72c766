/*
 * Starts Xvfb and learns its display number from the -displayfd output, then connects with xcb to
 * find the root window. It then starts openbox on that display and waits until openbox sets
 * _NET_SUPPORTING_WM_CHECK on the root. A failing step records error(), stops what it started and
 * leaves m_connection null, which is what ok() reports. Queries go through property(), which
 * returns empty on any error, so a window that has vanished reads as empty or 0. The destructor
 * stops the window manager before the server.
 */
#include "support/window_manager_display.h"

#include <QStandardPaths>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

#include "support/wait.h"

namespace vt::test {

namespace {

// xcb replies are allocated with malloc and must be released with free(); this deleter lets Reply
// own them.
struct FreeReply {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Asks the process to terminate, then kills it if it has not exited after five seconds; both waits
// are bounded so a hung child cannot hang the test.
void stop(QProcess& p) {
  if (p.state() == QProcess::NotRunning) return;
  p.terminate();
  if (!p.waitForFinished(5000)) {
    p.kill();
    p.waitForFinished(5000);
  }
}

}  // namespace

// Any value other than exactly "true", an unset CI included, allows skipping.
bool maySkipWithoutDisplay() { return qEnvironmentVariable("CI") != QLatin1String("true"); }

WindowManagerDisplay::WindowManagerDisplay(QSize screen) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
  if (xvfb.isEmpty() || openbox.isEmpty()) {
    m_error = QStringLiteral("Xvfb or openbox is not installed");
    return;
  }
  // The server picks a free display number and writes it when it is ready.
  m_server.setProcessChannelMode(QProcess::SeparateChannels);
  // With -displayfd 1 the server writes its display number to its standard output, which is why
  // the channels are kept separate. The screen argument becomes e.g. "1280x1024x24" for the
  // default size.
  m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  QByteArray number;
  // Output is accumulated across polls because the number may arrive in pieces. A newline ends it,
  // and an exited server ends the wait early.
  const bool ready = waitUntil(
      [&] {
        number += m_server.readAllStandardOutput();
        return number.contains('\n') || m_server.state() == QProcess::NotRunning;
      },
      30000);
  // The wait also succeeds when the server has exited, so the newline is checked again to tell the
  // two apart.
  if (!ready || !number.contains('\n')) {
    m_error = QStringLiteral("Xvfb did not start: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
    stop(m_server);
    return;
  }
  // E.g. the output "99\n" gives the name ":99".
  m_name = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(m_name.toLatin1().constData(), &screenNumber);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    m_error = QStringLiteral("cannot connect to ") + m_name;
    stop(m_server);
    return;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  // The screen number comes from the display name; for a name like ":99" it is 0 and the loop does
  // not advance.
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
  m_root = it.data->root;
  m_connection = c;

  // openbox gets environment(), so it runs on this display and not on the one the tests were
  // started with.
  m_windowManager.setProcessEnvironment(environment());
  m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_windowManager.start(openbox, {QStringLiteral("--sm-disable")});
  // The window manager is up once it names itself on the root window.
  if (!waitUntil([&] { return !windowList("_NET_SUPPORTING_WM_CHECK").isEmpty() ||
                              m_windowManager.state() == QProcess::NotRunning; },
                 30000) ||
      m_windowManager.state() == QProcess::NotRunning) {
    // The wait also ends when openbox exits, so its state is checked once more. On failure the
    // connection is closed and nulled, so ok() reads false.
    m_error = QStringLiteral("openbox did not start on ") + m_name;
    xcb_disconnect(m_connection);
    m_connection = nullptr;
    stop(m_windowManager);
    stop(m_server);
  }
}

WindowManagerDisplay::~WindowManagerDisplay() {
  if (m_connection) xcb_disconnect(m_connection);
  stop(m_windowManager);
  stop(m_server);
}

// Forces Qt's X11 platform and drops WAYLAND_DISPLAY, so a child reaches this display through
// DISPLAY only.
QProcessEnvironment WindowManagerDisplay::environment(QProcessEnvironment base) const {
  base.insert(QStringLiteral("DISPLAY"), m_name);
  base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  base.remove(QStringLiteral("WAYLAND_DISPLAY"));
  return base;
}

// only_if_exists is 0, so an unknown name is created rather than looked up; 0 comes back only when
// there is no reply.
quint32 WindowManagerDisplay::atom(const char* name) const {
  Reply<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr));
  return r ? r->atom : 0;
}

// length counts 32-bit units, as xcb_get_property does: 4096 asks for up to 4096 window ids and
// 1024 for up to 4096 bytes of title. Without a connection every query is empty.
QByteArray WindowManagerDisplay::property(quint32 window, const char* name, quint32 type, quint32 length) const {
  if (!m_connection) return {};
  xcb_generic_error_t* error = nullptr;  // a window that closed meanwhile
  Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
      m_connection, xcb_get_property(m_connection, 0, window, atom(name), type, 0, length), &error));
  std::free(error);
  if (!r) return {};
  return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                    xcb_get_property_value_length(r.get()));
}

// Each 4-byte item is one window id, in the client's byte order as xcb delivers it; a trailing
// partial item is dropped.
QList<quint32> WindowManagerDisplay::windowList(const char* name) const {
  const QByteArray bytes = property(m_root, name, XCB_ATOM_WINDOW, 4096);
  QList<quint32> out;
  for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4) out << *reinterpret_cast<const quint32*>(bytes.constData() + i);
  return out;
}

QList<quint32> WindowManagerDisplay::clients() const { return windowList("_NET_CLIENT_LIST"); }
QList<quint32> WindowManagerDisplay::stacking() const { return windowList("_NET_CLIENT_LIST_STACKING"); }

// Only the first window in the property is read; an empty or short property gives 0.
quint32 WindowManagerDisplay::transientFor(quint32 window) const {
  const QByteArray bytes = property(window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW, 1);
  return bytes.size() >= 4 ? *reinterpret_cast<const quint32*>(bytes.constData()) : 0;
}

quint32 WindowManagerDisplay::processOf(quint32 window) const {
  const QByteArray bytes = property(window, "_NET_WM_PID", XCB_ATOM_CARDINAL, 1);
  return bytes.size() >= 4 ? *reinterpret_cast<const quint32*>(bytes.constData()) : 0;
}

// Only the first type atom is read, then turned back into its name with a second request.
QByteArray WindowManagerDisplay::windowType(quint32 window) const {
  const QByteArray bytes = property(window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, 1);
  if (bytes.size() < 4) return {};
  const quint32 type = *reinterpret_cast<const quint32*>(bytes.constData());
  Reply<xcb_get_atom_name_reply_t> r(
      xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, type), nullptr));
  if (!r) return {};
  return QByteArray(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
}

QString WindowManagerDisplay::title(quint32 window) const {
  // Prefers the UTF-8 _NET_WM_NAME and falls back to the Latin-1 WM_NAME when the former is empty
  // or missing.
  const QByteArray bytes = property(window, "_NET_WM_NAME", atom("UTF8_STRING"), 1024);
  return bytes.isEmpty() ? QString::fromLatin1(property(window, "WM_NAME", XCB_ATOM_STRING, 1024))
                         : QString::fromUtf8(bytes);
}

// Returns true only when xdotool finished within 30 seconds with a normal exit and code 0; output
// is filled in even on failure.
bool WindowManagerDisplay::xdotool(const QStringList& args, QString* output) const {
  QProcess p;
  p.setProcessEnvironment(environment());
  p.start(QStringLiteral("xdotool"), args);
  const bool done = p.waitForFinished(30000);
  if (output) *output = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  return done && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace vt::test
