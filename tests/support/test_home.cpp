/*
 * Sets up a fresh place for each test. TestHome points VELTRANE_HOME at a temporary directory for
 * its lifetime and on destruction restores the earlier value, or its absence. TestProgram builds a
 * Program on that directory with the scripted prompter and a FakeRegistry. ReadOnlyDirectory locks
 * a directory against writes and unlocks it when destroyed.
 */
#include "support/test_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

namespace vt::test {

TestHome::TestHome() {
  // Set-but-empty and unset are told apart, so the destructor can restore whichever held.
  m_hadHome = qEnvironmentVariableIsSet("VELTRANE_HOME");
  m_oldHome = qgetenv("VELTRANE_HOME");
  qputenv("VELTRANE_HOME", m_dir.path().toLocal8Bit());
}

TestHome::~TestHome() {
  if (m_hadHome)
    qputenv("VELTRANE_HOME", m_oldHome);
  else
    qunsetenv("VELTRANE_HOME");
}

QString TestHome::dir() const { return m_dir.path() + QLatin1Char('/'); }

QString TestHome::writeFile(const QString& name, const QByteArray& bytes) const {
  // Parent directories are made first, so a name like "sub/a.txt" works; the path is returned even
  // when the open fails.
  QDir().mkpath(QFileInfo(path(name)).absolutePath());
  QFile f(path(name));
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  return path(name);
}

QByteArray TestHome::readFile(const QString& name) const {
  // An absolute name is read as given, so paths returned by writeFile or path() can be passed back
  // in.
  QFile f(name.startsWith(QLatin1Char('/')) ? name : path(name));
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

TestProgram::TestProgram() {
  m_program = std::make_unique<Program>(m_home.dir(), &m_prompter);
  m_program->setRegistry(std::make_unique<FakeRegistry>());
}

QString FakeRegistry::read(const QString& keyPath, const QString& subKey) const {
  if (keyPath == QLatin1String(".htm")) return htmlType;
  if (!htmlType.isEmpty() && keyPath == htmlType + QStringLiteral("\\shell\\open") &&
      subKey == QLatin1String("command"))
    return command;
  return QString();
}

}  // namespace vt::test

namespace vt::test {

ReadOnlyDirectory::ReadOnlyDirectory(const QString& dir) : m_dir(dir) {
  // Root ignores permission bits, so for root the directory is made immutable with chattr, and
  // ok() depends on chattr exiting with 0.
  if (geteuid() == 0) {
    m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dir}) == 0;
    m_ok = m_immutable;
  } else {
    m_ok = QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
  }
}

ReadOnlyDirectory::~ReadOnlyDirectory() {
  if (m_immutable)
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_dir});
  else
    QFile::setPermissions(m_dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace vt::test
