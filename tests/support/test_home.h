#pragma once
// A fresh program directory for one test, set as VELTRANE_HOME, and a Program
// built on it with a scripted prompter.

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "settings/program.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

namespace vt::test {

class TestHome {
 public:
  TestHome();
  ~TestHome();
  // The program directory, ending in "/".
  QString dir() const;
  // A path inside the program directory.
  QString path(const QString& name) const { return dir() + name; }
  // Writes a file (bytes as given) and returns its path.
  QString writeFile(const QString& name, const QByteArray& bytes) const;
  QByteArray readFile(const QString& name) const;

 private:
  QTemporaryDir m_dir;
  QByteArray m_oldHome;
  bool m_hadHome = false;
};

// A Program over a fresh TestHome with a ScriptedPrompter, and a registry that
// finds no browser unless a test installs another one.
class TestProgram {
 public:
  TestProgram();
  Program& program() { return *m_program; }
  ScriptedPrompter& prompter() { return m_prompter; }
  TestHome& home() { return m_home; }
  Program* operator->() { return m_program.get(); }

 private:
  TestHome m_home;
  ScriptedPrompter m_prompter;
  std::unique_ptr<Program> m_program;
};

// Makes a directory impossible to write into for its lifetime, also for root
// (through the immutable attribute). ok() is false when that cannot be done.
class ReadOnlyDirectory {
 public:
  explicit ReadOnlyDirectory(const QString& dir);
  ~ReadOnlyDirectory();
  bool ok() const { return m_ok; }

 private:
  QString m_dir;
  bool m_ok = false;
  bool m_immutable = false;
};

// A registry with fixed answers.
class FakeRegistry : public SystemRegistry {
 public:
  QString htmlType;
  QString command;
  QString read(const QString& keyPath, const QString& subKey) const override;
};

}  // namespace vt::test
