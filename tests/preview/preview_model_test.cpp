// Display copies, the selected test browser and starting a browser.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include "preview/display_file.h"
#include "preview/test_browser.h"
#include "settings/helpers.h"
#include "settings/ini_store.h"
#include "support/test_home.h"
#include "support/wait.h"

namespace vt {
namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a missing file never
// equals expected content that is not empty.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A display copy is named ~ez plus four digits with the .htm extension, in the given directory,
// and takes the first free number.
TEST(DisplayFile, NamedBesideTheDocumentAndReusedOnceDeleted) {
  test::TestProgram tp;
  QTemporaryDir docs;
  const QString dir = docs.path() + QStringLiteral("/");
  // Each FileNameObject holds the name of one window's copy; a second object gets the next free
  // name while the first file exists.
  FileNameObject names;
  const QString first = writeDisplayFile(tp.program(), names, dir, QStringLiteral("<b>x</b>"), TextEncoding::Utf8);
  EXPECT_EQ(first, dir + QStringLiteral("~ez0000.htm"));
  // Character for character: no line end added.
  EXPECT_EQ(readAll(first), QByteArray("<b>x</b>"));
  // While the first copy exists a second window's name moves on...
  FileNameObject other;
  EXPECT_EQ(writeDisplayFile(tp.program(), other, dir, QStringLiteral("y"), TextEncoding::Utf8),
            dir + QStringLiteral("~ez0001.htm"));
  // ...and once it is removed the same name is used again.
  ASSERT_TRUE(removeDisplayFile(first));
  // Once the file is removed, 0000 is free again, so the first object gets the same path, and the
  // file then holds only the new text.
  EXPECT_EQ(writeDisplayFile(tp.program(), names, dir, QStringLiteral("z"), TextEncoding::Utf8), first);
  EXPECT_EQ(readAll(first), QByteArray("z"));
}

// Names already taken, links included, are skipped, so the copy gets 0002; no link target is
// created or changed, and the copy is an ordinary file.
TEST(DisplayFile, ALinkOfTheNameIsNeverWrittenThrough) {
  test::TestProgram tp;
  QTemporaryDir docs;
  const QString dir = docs.path() + QStringLiteral("/");
  const QString target = dir + QStringLiteral("elsewhere.txt");
  // A dangling link and a link to an existing file take the first two names.
  ASSERT_TRUE(QFile::link(target, dir + QStringLiteral("~ez0000.htm")));
  QFile existing(dir + QStringLiteral("kept.txt"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("kept");
  existing.close();
  ASSERT_TRUE(QFile::link(existing.fileName(), dir + QStringLiteral("~ez0001.htm")));
  FileNameObject names;
  const QString copy = writeDisplayFile(tp.program(), names, dir, QStringLiteral("text"), TextEncoding::Utf8);
  EXPECT_EQ(copy, dir + QStringLiteral("~ez0002.htm"));
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_EQ(readAll(existing.fileName()), QByteArray("kept"));
  EXPECT_FALSE(QFileInfo(copy).isSymLink());
}

// The text is encoded as given: é is the single byte 0xE9 in Windows-1252 and two bytes in UTF-8.
TEST(DisplayFile, KeepsTheDocumentsEncoding) {
  test::TestProgram tp;
  QTemporaryDir docs;
  FileNameObject names;
  const QString text = QStringLiteral("caf\u00e9");
  const QString latin = writeDisplayFile(tp.program(), names, docs.path(), text, TextEncoding::Windows1252);
  EXPECT_EQ(readAll(latin), QByteArray("caf\xe9"));
  const QString utf8 = writeDisplayFile(tp.program(), names, docs.path(), text, TextEncoding::Utf8);
  EXPECT_EQ(readAll(utf8), QByteArray("caf\xc3\xa9"));
}

// An existing document gives its own directory with a trailing slash; an untitled one (third
// argument true) gives the program directory; a named one whose file is missing gives an empty
// string.
TEST(DisplayFile, DirectoryAndUrl) {
  test::TestProgram tp;
  QTemporaryDir docs;
  const QString site = docs.path() + QStringLiteral("/My #1 site");
  ASSERT_TRUE(QDir().mkpath(site));
  const QString page = site + QStringLiteral("/index.html");
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(displayFileDirectory(tp.program(), page, false), site + QStringLiteral("/"));
  EXPECT_EQ(displayFileDirectory(tp.program(), QStringLiteral("Untitled:1"), true), tp->programDirectory);
  // A named document whose file is gone has no place for a copy.
  EXPECT_EQ(displayFileDirectory(tp.program(), site + QStringLiteral("/gone.html"), false), QString());

  // The URL percent-encodes the blanks and the "#", so the directory name survives, and turning it
  // back gives the same local path.
  const QString url = displayFileUrl(site + QStringLiteral("/~ez0000.htm"));
  EXPECT_TRUE(url.startsWith(QStringLiteral("file:///")));
  EXPECT_TRUE(url.contains(QStringLiteral("My%20%231%20site")));
  EXPECT_EQ(QUrl(url).toLocalFile(), site + QStringLiteral("/~ez0000.htm"));
}

// Choosing by index updates the program's selected browser and writes the setting at once; the
// program name is the executable's file name in upper case.
TEST(TestBrowser, ChoiceIsStoredAtOnce) {
  test::TestProgram tp;
  Program& p = tp.program();
  p.browsers = {{QStringLiteral("Firefox"), QStringLiteral("/usr/bin/firefox-esr")},
                {QStringLiteral("Chromium"), QStringLiteral("/usr/bin/chromium")}};
  struct Case {
    int index;
    QString name, path, programName, stored;
    bool internal;
  };
  // Index 2 is past the two listed browsers, so it picks the internal viewer, keeps the earlier
  // path and program name, and stores only the name.
  const Case cases[] = {
      {1, "Chromium", "/usr/bin/chromium", "CHROMIUM", "Chromium,/usr/bin/chromium", false},
      {0, "Firefox", "/usr/bin/firefox-esr", "FIREFOX-ESR", "Firefox,/usr/bin/firefox-esr", false},
      // Beyond the list: the internal viewer, the earlier path kept.
      {2, "Internal Viewer", "/usr/bin/firefox-esr", "FIREFOX-ESR", "Internal Viewer", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    selectTestBrowser(p, c.index);
    EXPECT_EQ(p.selectedBrowser.name, c.name);
    EXPECT_EQ(p.selectedBrowser.path, c.path);
    EXPECT_EQ(p.selectedBrowser.programName, c.programName);
    EXPECT_EQ(p.selectedBrowser.internal, c.internal);
    // The stored value is the name and the path joined by a comma, read back from the Tester
    // section.
    EXPECT_EQ(readSetting(p.settingsPath, QStringLiteral("Tester"), QStringLiteral("TestProgram")), c.stored);
    EXPECT_EQ(testButtonTip(p.selectedBrowser),
              QStringLiteral("Preview using ") + c.name + QStringLiteral("; Right button: Select alternate browser"));
    EXPECT_EQ(testButtonStatus(p.selectedBrowser), QStringLiteral("Display the file using ") + c.name);
  }
}

// A browser is a program given the file as its one argument: blanks and shell
// characters in either path mean nothing.
TEST(TestBrowser, StartedWithTheFileAsOneArgument) {
  // The script's directory and the file name both contain blanks, and the file name also has shell
  // characters, so the test shows that no shell splits or runs them.
  QTemporaryDir dir;
  const QString binDir = dir.path() + QStringLiteral("/My Browsers");
  ASSERT_TRUE(QDir().mkpath(binDir));
  const QString script = binDir + QStringLiteral("/fake browser");
  const QString log = dir.path() + QStringLiteral("/args.log");
  QFile s(script);
  ASSERT_TRUE(s.open(QIODevice::WriteOnly));
  // The script writes its argument count and then each argument on its own line to a temporary
  // file, then renames it, so the log appears either complete or not at all.
  s.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + log.toUtf8() + ".tmp\"\nmv \"" + log.toUtf8() +
          ".tmp\" \"" + log.toUtf8() + "\"\n");
  s.close();
  s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString file = dir.path() + QStringLiteral("/a b; touch \"$HOME\"/x `id`.htm");
  ASSERT_TRUE(startBrowser(script, file));
  // The browser runs detached; its list of arguments is complete once renamed into place.
  test::waitUntil([&] { return QFileInfo::exists(log); }, 30000);
  // "1" followed by the file name: exactly one argument, passed without being split.
  EXPECT_EQ(readAll(log), QByteArray("1\n") + file.toUtf8() + "\n");
  // A blank program path and a missing program both make startBrowser return false.
  EXPECT_FALSE(startBrowser(QStringLiteral("  "), file));
  EXPECT_FALSE(startBrowser(dir.path() + QStringLiteral("/missing"), file));
}

}  // namespace
}  // namespace vt
