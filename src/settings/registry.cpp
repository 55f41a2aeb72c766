/*
 * Answers registry-style reads from the XDG desktop files on disk. read knows two key shapes:
 * ".htm" or ".html", and any key ending in "\shell\open\command"; every other key reads as empty.
 * For ".htm" and ".html", defaultHtmlHandler searches mimeapps.list, defaults.list and
 * mimeinfo.cache in turn for the desktop entry id that handles text/html. For the command key,
 * desktopEntryProgram turns a desktop id into the program named by its Exec line. Both use
 * groupValue to parse the INI-like files and findDesktopFile to accept only ids whose .desktop
 * file exists.
 */
#include "settings/registry.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace vt {

namespace {

// An unset or empty variable falls back to the default list, and empty segments are dropped:
// "a::b" gives a and b.
QStringList envDirs(const char* name, const QString& fallback) {
  QString v = qEnvironmentVariable(name);
  if (v.isEmpty()) v = fallback;
  QStringList out;
  for (const QString& d : v.split(QLatin1Char(':'), Qt::SkipEmptyParts)) out << d;
  return out;
}

QString configHome() {
  QString v = qEnvironmentVariable("XDG_CONFIG_HOME");
  return v.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : v;
}

QString dataHome() {
  QString v = qEnvironmentVariable("XDG_DATA_HOME");
  return v.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : v;
}

QStringList dataDirs() {
  // The user's data home comes first, so every search that stops at the first hit prefers the
  // user's own files over system ones.
  QStringList dirs{dataHome()};
  dirs += envDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
  return dirs;
}

// The value of key in [group] of a desktop-style file.
QString groupValue(const QString& file, const QString& group, const QString& key) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  QTextStream in(&f);
  bool inGroup = false;
  while (!in.atEnd()) {
    QString line = in.readLine().trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      // Every section header resets the state, so a key is taken only from inside the named group.
      inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
      continue;
    }
    if (!inGroup) continue;
    int eq = line.indexOf(QLatin1Char('='));
    // The check eq > 0 skips lines with no key before '='. The first matching key wins:
    // "text/html=a.desktop;b.desktop" returns "a.desktop;b.desktop".
    if (eq > 0 && line.left(eq).trimmed() == key) return line.mid(eq + 1).trimmed();
  }
  return QString();
}

QString findDesktopFile(const QString& id) {
  for (const QString& d : dataDirs()) {
    QString p = d + QStringLiteral("/applications/") + id;
    if (QFile::exists(p)) return p;
    // Ids with dashes may live in sub-directories (vendor-app.desktop -> vendor/app.desktop).
    QString sub = id;
    // Every dash becomes a slash, so "a-b-c.desktop" is tried only as "a/b/c.desktop".
    sub.replace(QLatin1Char('-'), QLatin1Char('/'));
    p = d + QStringLiteral("/applications/") + sub;
    if (QFile::exists(p)) return p;
  }
  return QString();
}

// First token of an Exec line, quotes honoured.
QString firstToken(const QString& exec) {
  QString s = exec.trimmed();
  if (s.startsWith(QLatin1Char('"'))) {
    int close = s.indexOf(QLatin1Char('"'), 1);
    // A missing closing quote yields everything after the opening quote.
    return close > 0 ? s.mid(1, close - 1) : s.mid(1);
  }
  int blank = s.indexOf(QLatin1Char(' '));
  return blank < 0 ? s : s.left(blank);
}

// Applies the limits of SystemRegistry::read: the value stops at the first NUL, loses its trailing
// spaces, and keeps at most 511 characters.
QString cut(QString v) {
  int nul = v.indexOf(QChar(0));
  if (nul >= 0) v.truncate(nul);
  while (v.endsWith(QLatin1Char(' '))) v.chop(1);
  if (v.size() > 511) v.truncate(511);
  return v;
}

}  // namespace

QString XdgRegistry::defaultHtmlHandler() {
  QStringList files;
  files << configHome() + QStringLiteral("/mimeapps.list");
  for (const QString& d : envDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
    files << d + QStringLiteral("/mimeapps.list");
  for (const QString& d : dataDirs()) files << d + QStringLiteral("/applications/mimeapps.list");
  // The lookup xdg-mime makes, without starting it (a shell script that takes
  // longer than the whole program start): mimeapps.list, then defaults.list, then
  // the first handler the desktop database knows.
  auto firstInstalled = [](const QString& value) {
    for (const QString& id : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
      if (!findDesktopFile(id.trimmed()).isEmpty()) return id.trimmed();
    return QString();
  };
  const QString html = QStringLiteral("text/html");
  for (const QString& f : files) {
    // The files are searched in order: the user's config, then XDG_CONFIG_DIRS, then each data
    // directory's applications folder. The first installed handler found wins.
    QString id = firstInstalled(groupValue(f, QStringLiteral("Default Applications"), html));
    if (!id.isEmpty()) return id;
  }
  for (const QString& d : dataDirs()) {
    QString id = firstInstalled(
        groupValue(d + QStringLiteral("/applications/defaults.list"), QStringLiteral("Default Applications"), html));
    if (!id.isEmpty()) return id;
  }
  for (const QString& d : dataDirs()) {
    QString id = firstInstalled(
        groupValue(d + QStringLiteral("/applications/mimeinfo.cache"), QStringLiteral("MIME Cache"), html));
    if (!id.isEmpty()) return id;
  }
  return QString();
}

QString XdgRegistry::desktopEntryProgram(const QString& desktopId) {
  QString file = findDesktopFile(desktopId);
  if (file.isEmpty()) return QString();
  QString exec = groupValue(file, QStringLiteral("Desktop Entry"), QStringLiteral("Exec"));
  QString program = firstToken(exec);
  if (program.isEmpty()) return QString();
  // A bare program name is resolved through PATH. When no executable is found there, the bare name
  // is returned unchanged.
  if (!program.startsWith(QLatin1Char('/'))) {
    QString found = QStandardPaths::findExecutable(program);
    if (!found.isEmpty()) program = found;
  }
  return program;
}

QString XdgRegistry::read(const QString& keyPath, const QString& subKey) const {
  QString key = keyPath;
  // The subKey is joined with a backslash, so read("id\shell\open", "command") looks up
  // "id\shell\open\command".
  if (!subKey.isEmpty()) key += QLatin1Char('\\') + subKey;
  if (key.compare(QLatin1String(".htm"), Qt::CaseInsensitive) == 0 ||
      key.compare(QLatin1String(".html"), Qt::CaseInsensitive) == 0)
    return cut(defaultHtmlHandler());
  const QString suffix = QStringLiteral("\\shell\\open\\command");
  if (key.endsWith(suffix, Qt::CaseInsensitive)) {
    // Strips the suffix and leaves the desktop id. The comparison ignores case, but the id keeps
    // its original case.
    QString id = key.left(key.size() - suffix.size());
    QString program = desktopEntryProgram(id);
    if (program.isEmpty()) return QString();
    // Example: a program at /usr/bin/b gives "/usr/bin/b" "%1", with both parts in double quotes.
    return cut(QLatin1Char('"') + program + QStringLiteral("\" \"%1\""));
  }
  return QString();
}

}  // namespace vt
