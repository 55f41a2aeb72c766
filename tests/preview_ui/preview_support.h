#pragma once
// A fake browser for the preview tests: a shell script in a directory with
// blanks in its name that records the arguments it was given and copies the
// file it got, so the test can read what a browser would have shown.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "support/wait.h"

namespace vt::test {

class FakeBrowser {
 public:
  FakeBrowser() {
    const QString bin = m_dir.path() + QStringLiteral("/Browser Programs");
    QDir().mkpath(bin);
    m_program = bin + QStringLiteral("/fake browser");
    const QByteArray log = logPath().toUtf8(), copy = copyPath().toUtf8();
    QFile s(m_program);
    s.open(QIODevice::WriteOnly);
    // The copy first, then the argument list (renamed into place, so a test that
    // sees the list sees the copy too).
    s.write("#!/bin/sh\ncp -- \"$1\" \"" + copy + "\"\nprintf '%s\\n' \"$#\" \"$@\" > \"" + log +
            ".part\"\nmv \"" + log + ".part\" \"" + log + "\"\n");
    s.close();
    s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString program() const { return m_program; }
  QString dir() const { return m_dir.path(); }
  QString logPath() const { return m_dir.path() + QStringLiteral("/args.log"); }
  QString copyPath() const { return m_dir.path() + QStringLiteral("/shown.htm"); }
  // The arguments of the last start (count first), once the browser has
  // written them (up to 30 s).
  QStringList waitForArguments(int timeoutMs = 30000) const {
    waitUntil([this] { return QFileInfo::exists(logPath()); }, timeoutMs);
    return arguments();
  }
  QStringList arguments() const {
    QFile f(logPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
  QByteArray shown() const {
    QFile f(copyPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private:
  QTemporaryDir m_dir;
  QString m_program;
};

// The ~ez copies in a directory.
inline QStringList displayCopies(const QString& dir) {
  return QDir(dir).entryList({QStringLiteral("~ez*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// True when a library whose file name contains the text is mapped into this process.
inline bool mapped(const QString& part) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return QString::fromLatin1(maps.readAll()).contains(part);
}

}  // namespace vt::test
