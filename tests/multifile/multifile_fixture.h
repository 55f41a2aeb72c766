#pragma once
// A scratch directory of files for the search and replace tests.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt::test {

class ScratchTree {
 public:
  // The directory, without a trailing separator, as the file system spells it.
  QString dir() const { return QFileInfo(m_dir.path()).canonicalFilePath(); }
  QString path(const QString& name) const { return dir() + QLatin1Char('/') + name; }
  QString write(const QString& name, const QByteArray& bytes) const {
    const QString p = path(name);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
    f.write(bytes);
    return p;
  }
  QByteArray read(const QString& name) const {
    QFile f(name.startsWith(QLatin1Char('/')) ? name : path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }
  void mkdir(const QString& name) const { QDir().mkpath(path(name)); }

 private:
  QTemporaryDir m_dir;
};

}  // namespace vt::test
