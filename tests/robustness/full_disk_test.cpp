// Writing on a file system with no room left: the old file stays as it was and
// the failure is reported.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include "editor/documents.h"
#include "filters/multifile/batch_writer.h"
#include "editor_fixture.h"
#include "settings/ini_store.h"
#include "settings/program_options.h"
#include "tmpfs_mount.h"

using namespace vt;

namespace {

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// A page of about the given size, in lines as a user writes them.
QByteArray page(int bytes) {
  QByteArray text = "<HTML>\r\n<BODY>\r\n";
  for (int i = 0; text.size() < bytes - 18; ++i)
    text += "<P>Paragraph " + QByteArray::number(i) + " of the page.</P>\r\n";
  text += "</BODY>\r\n</HTML>\r\n";
  return text.left(bytes);
}

TEST(FullDisk, SettingsFileKeepsEverySettingWhenTheExitWriteFails) {
  test::TmpfsMount disk(64);
  if (!disk.ok()) GTEST_SKIP() << qPrintable(disk.why());
  test::ScriptedPrompter prompter;
  Program program(disk.dir(), &prompter);
  ASSERT_TRUE(saveAllSettings(program));
  const QByteArray before = readBytes(program.settingsPath);
  ASSERT_GT(before.size(), 1000);
  ASSERT_TRUE(disk.fill());

  // Settings changed, as at exit after a session of work.
  program.options.fontName = QStringLiteral("A much longer font name than before");
  program.options.fontSize = QStringLiteral("31");
  program.options.lowerCaseFlag = !program.options.lowerCaseFlag;
  EXPECT_FALSE(saveAllSettings(program));
  EXPECT_FALSE(writeSetting(program.settingsPath, "Default Font", "FontName", "x"));
  EXPECT_EQ(readBytes(program.settingsPath), before);
  EXPECT_EQ(QDir(disk.dir()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{"Orbent.ini", "fill"}));
}

TEST(FullDisk, SavingADocumentFailsLoudlyAndKeepsTheOldFile) {
  test::TmpfsMount disk(64);
  if (!disk.ok()) GTEST_SKIP() << qPrintable(disk.why());
  test::EditorFixture f;
  f.program().options.autoBackup = false;
  // Small enough to sit whole in a write buffer, where a late failure went unseen.
  const QString path = disk.dir() + "page.html";
  const QByteArray old = page(12900);
  writeBytes(path, old);
  EditWindow* w = openDocument(f.program(), &f.window(), path, false);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(disk.fill());

  w->editControl()->setCaretOffset(w->editControl()->textLength());
  w->editControl()->setSelTextAll(QStringLiteral("<P>One more line.</P>\r\n"));
  w->setModified(true);
  EXPECT_FALSE(saveDocument(f.program(), w));
  EXPECT_TRUE(f.prompter().last().text.startsWith("Error: Problem saving file " + path + "\r\n\r\n"));
  EXPECT_TRUE(f.prompter().last().text.contains("No space left on device")) << f.prompter().last().text.toStdString();
  EXPECT_TRUE(w->modified());
  EXPECT_EQ(readBytes(path), old);

  // With room again the same save goes through.
  ASSERT_TRUE(QFile::remove(disk.dir() + "fill"));
  EXPECT_TRUE(saveDocument(f.program(), w));
  EXPECT_FALSE(w->modified());
  EXPECT_EQ(readBytes(path), old + "<P>One more line.</P>\r\n");
}

// Replacing many files at once takes the same checked writes: on a full disk
// every old file stays, each failure names its file, and nothing is left behind.
TEST(FullDisk, ABatchOfReplacementsKeepsEveryOldFile) {
  test::TmpfsMount disk(64);
  if (!disk.ok()) GTEST_SKIP() << qPrintable(disk.why());
  const QStringList paths = {disk.dir() + "a.html", disk.dir() + "b.html"};
  for (const QString& path : paths) writeBytes(path, page(3000));
  ASSERT_TRUE(disk.fill());

  QMap<int, QString> failures;
  auto replaceAll = [&] {
    failures.clear();
    BatchWriter w([&](int id, bool ok, const QString& error) {
      if (!ok) failures.insert(id, error);
    });
    for (const QString& path : paths) w.add(path, page(12900));
  };
  replaceAll();
  EXPECT_EQ(failures, (QMap<int, QString>{{0, "Cannot write " + paths[0] + ": No space left on device"},
                                           {1, "Cannot write " + paths[1] + ": No space left on device"}}));
  for (const QString& path : paths) EXPECT_EQ(readBytes(path), page(3000));
  EXPECT_EQ(QDir(disk.dir()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{"a.html", "b.html", "fill"}));

  // With room again the same batch goes through.
  ASSERT_TRUE(QFile::remove(disk.dir() + "fill"));
  replaceAll();
  EXPECT_TRUE(failures.isEmpty());
  for (const QString& path : paths) EXPECT_EQ(readBytes(path), page(12900));
}

}  // namespace
