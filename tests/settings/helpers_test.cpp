/*
 * Tests the settings helpers against a test program whose prompter records the message boxes and
 * file dialogs shown and hands back queued answers. Each test builds its own TestProgram or
 * TestHome, so counters and files start fresh. The cases cover tag case, error boxes, path
 * splitting, temporary and unique names, directory creation, file pickers, deletion, list files
 * and turning filter pairs into Qt name filters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "settings/helpers.h"
#include "settings/program.h"
#include "support/test_home.h"

using namespace vt;

namespace {

TEST(Helpers, TagCaseLowersOnlyWithTheOption) {
  test::TestProgram t;
  // Without the option the tag comes back unchanged; with lowerCaseFlag set, the whole tag is
  // lowered, attributes included.
  EXPECT_EQ(tagCase(t.program(), "<TABLE BORDER=1>"), "<TABLE BORDER=1>");
  t->options.lowerCaseFlag = true;
  EXPECT_EQ(tagCase(t.program(), "<TABLE BORDER=1>"), "<table border=1>");
}

TEST(Helpers, ErrorBoxes) {
  test::TestProgram t;
  showErrorText(t.program(), "Something failed");
  ASSERT_EQ(t.prompter().count(), 1);
  const auto& box = t.prompter().last();
  EXPECT_EQ(box.text, "Error: Something failed");
  EXPECT_EQ(box.title, "Veltrane Pro");
  EXPECT_EQ(box.icon, MsgIcon::Critical);
  EXPECT_EQ(box.buttons, MsgButtons::OK);
}

TEST(Helpers, SplitPath) {
  struct Case {
    const char* path;
    const char* directory;
    const char* name;
    const char* extension;
  } cases[] = {
      {"/web/index.html", "/web/", "index", ".html"},
      {"D:\\web\\index.html", "D:/web/", "index", ".html"},
      {"D:/web/readme", "D:/web/", "readme", "."},
      {"notes.txt", "", "notes", ".txt"},
      {"/web/", "/web/", "", ""},
      {"/web/archive.tar.gz", "/web/", "archive.tar", ".gz"},
  };
  // Backslashes count as separators. A name with no extension gets "." as its extension, and a
  // path ending in a separator gives an empty name and extension. Only the last dot splits, so
  // archive.tar.gz gives the name archive.tar.
  for (const Case& c : cases) {
    SplitPathResult r = splitPath(c.path);
    EXPECT_EQ(r.directory, c.directory) << c.path;
    EXPECT_EQ(r.name, c.name) << c.path;
    EXPECT_EQ(r.extension, c.extension) << c.path;
  }
  // The second argument picks the separator used in the returned directory, so D:/web/ becomes
  // D:\web\.
  SplitPathResult back = splitPath("D:/web/index.html", QLatin1Char('\\'));
  EXPECT_EQ(back.directory, "D:\\web\\");
  EXPECT_EQ(backSlashesOnly("a/b/c"), "a\\b\\c");
  EXPECT_EQ(forwardSlashesOnly("a\\b\\c"), "a/b/c");
}

TEST(Helpers, TempNamesAreNewEachTimeAndSkipExistingFiles) {
  test::TestProgram t;
  const QString first = makeTempName(t.program());
  EXPECT_EQ(first, t.home().dir() + "~html1.tmp");
  EXPECT_EQ(makeTempName(t.program()), t.home().dir() + "~html2.tmp");
  // The counter goes up with each call on the same program. ~html3.tmp already exists, so it is
  // skipped and ~html4.tmp is returned.
  t.home().writeFile("~html3.tmp", "taken");
  EXPECT_EQ(makeTempName(t.program()), t.home().dir() + "~html4.tmp");
  // A directory that does not exist gives an empty name and exactly one message box.
  EXPECT_EQ(makeTempName(t.program(), t.home().dir() + "sub"), QString());
  EXPECT_EQ(t.prompter().count(), 1);
}

TEST(Helpers, UniqueFileNames) {
  test::TestProgram t;
  FileNameObject names;
  // An empty directory means the program's home directory. The prefix "preview" gives a name
  // starting "prev", numbered in four digits from the given start 0.
  EXPECT_EQ(names.getUniqueFileName(t.program(), "preview", 0, "", ""),
            t.home().dir() + "prev0000.tmp");
  t.home().writeFile("~ez0000.tmp", "");
  t.home().writeFile("~ez0001.tmp", "");
  // A blank prefix falls back to ~ez. Only the name with the asked extension is checked, so
  // ~ez0000.htm is free even though ~ez0000.tmp exists.
  EXPECT_EQ(names.getUniqueFileName(t.program(), "  ", 0, "htm", t.home().dir()),
            t.home().dir() + "~ez0000.htm");
  // With the default tmp extension, 0000 and 0001 are taken, so 0002 is returned.
  EXPECT_EQ(names.getUniqueFileName(t.program(), "", 0, "", ""), t.home().dir() + "~ez0002.tmp");
  // Start 7 gives 0007. The leading dot of ".x" is not doubled, and "/tmp" gets a separator before
  // the name.
  EXPECT_EQ(names.getUniqueFileName(t.program(), "", 7, ".x", "/tmp"), "/tmp/~ez0007.x");
}

TEST(Helpers, Supertrim) {
  // Each tab, CR, LF and NUL becomes a space and the ends are trimmed, so the CRLF between a and b
  // leaves two spaces.
  EXPECT_EQ(StringFunctionsObject::supertrim(QString("\t a\r\nb") + QChar(0) + "  \n"), "a  b");
  EXPECT_EQ(StringFunctionsObject::supertrim("\r\n\t"), "");
}

TEST(Helpers, MakeDirectoryPathCreatesEveryLevel) {
  test::TestHome home;
  // Surrounding blanks are trimmed and each missing level a, b and c is created. An existing
  // directory also succeeds, but a path below a regular file fails.
  EXPECT_TRUE(makeDirectoryPath("  " + home.dir() + "a/b/c  "));
  EXPECT_TRUE(QFileInfo(home.dir() + "a/b/c").isDir());
  EXPECT_TRUE(makeDirectoryPath(home.dir() + "a"));
  home.writeFile("file", "x");
  EXPECT_FALSE(makeDirectoryPath(home.dir() + "file/below"));
}

TEST(Helpers, PickersRememberTheirOwnDirectoryAndMoveTheDialogDirectory) {
  test::TestProgram t;
  t->dialogDirectory = "/start/";
  t->options.imageDirectory = "/images";
  t.prompter().answer(QString("/pages/site/index.html"));
  // The HTML picker opens in options.imageDirectory, not in dialogDirectory. After a choice,
  // dialogDirectory becomes the chosen file's folder, without a trailing slash.
  EXPECT_EQ(pickHtmlFile(t.program()), "/pages/site/index.html");
  EXPECT_EQ(t.prompter().last().title, "Select an HTML file");
  EXPECT_EQ(t.prompter().last().file.directory, "/images");
  EXPECT_EQ(t.prompter().last().file.filter,
            "HTML Files (*.html;*.htm)|*.html;*.htm|All Files (*.*)|*.*");
  EXPECT_EQ(t->dialogDirectory, "/pages/site");

  t.prompter().answer(QString("/other/file.bin"));
  pickAnyFile(t.program());
  EXPECT_EQ(t.prompter().last().file.directory, "/pages/site");
  EXPECT_EQ(t.prompter().last().title, "Select a file");

  // With no answer queued the dialog is cancelled. The HTML picker still opens in its last chosen
  // folder, while dialogDirectory stays /other, set by the any-file pick.
  pickHtmlFile(t.program());  // cancelled
  EXPECT_EQ(t.prompter().last().file.directory, "/pages/site");
  EXPECT_EQ(t->dialogDirectory, "/other");

  // The unused video picker opens in the image directory, and the applet picker opens where the
  // last pick landed.
  pickVideoFile(t.program());
  EXPECT_EQ(t.prompter().last().title, "Select a video file");
  EXPECT_EQ(t.prompter().last().file.directory, "/images");
  pickAppletFile(t.program());
  EXPECT_EQ(t.prompter().last().file.directory, "/other");
  EXPECT_EQ(t.prompter().last().file.filter, "Applet Files (*.class)|*.class|All Files (*.*)|*.*");
}

TEST(Helpers, ConfirmDeleteFile) {
  test::TestProgram t;
  const QString path = t.home().writeFile("old.htm", "x");
  t.prompter().answer(MsgResult::Cancel);
  confirmDeleteFile(t.program(), path);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(t.prompter().last().text, "Are you sure you want to delete file " + path + "?");
  EXPECT_EQ(t.prompter().last().buttons, MsgButtons::OKCancel);
  EXPECT_EQ(t.prompter().last().icon, MsgIcon::Critical);

  t.prompter().answer(MsgResult::OK);
  confirmDeleteFile(t.program(), path);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(t.prompter().last().text, "File deleted");
  EXPECT_EQ(t.prompter().last().icon, MsgIcon::Information);

  // The file is already gone, so the third confirmation ends in an error box.
  t.prompter().answer(MsgResult::OK);
  confirmDeleteFile(t.program(), path);
  EXPECT_TRUE(t.prompter().last().text.startsWith("Error: "));
}

TEST(Helpers, ListFiles) {
  test::TestProgram t;
  QStringList list{"kept"};
  // A missing file adds nothing and returns 0. Loading appends to the list, accepts both CRLF and
  // LF endings, and returns the number of lines added.
  EXPECT_EQ(loadListFromFile(t.program(), t.home().path("missing"), list), 0);
  t.home().writeFile("list.txt", "one\r\ntwo\nthree\r\n");
  EXPECT_EQ(loadListFromFile(t.program(), t.home().path("list.txt"), list), 3);
  EXPECT_EQ(list, QStringList({"kept", "one", "two", "three"}));

  // Each item is written with CRLF and the count is returned. An empty list returns 0 and leaves
  // the existing file untouched.
  EXPECT_EQ(saveListToFile(t.program(), t.home().path("out.txt"), list), 4);
  EXPECT_EQ(t.home().readFile("out.txt"), "kept\r\none\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(saveListToFile(t.program(), t.home().path("out.txt"), {}), 0);
  EXPECT_EQ(t.home().readFile("out.txt"), "kept\r\none\r\ntwo\r\nthree\r\n");

  QStringList items;
  // Index -1 appends, and the return value is the new size.
  EXPECT_EQ(insertListItem(items, -1, "a"), 1);
  EXPECT_EQ(insertListItem(items, 0, "b"), 2);
  EXPECT_EQ(items, QStringList({"b", "a"}));
  QStringList sorted{"a", "a", "b", "c", "c", "c", "a"};
  // Only runs of equal neighbours collapse, so the final "a" stays.
  removeAdjacentDuplicates(sorted);
  EXPECT_EQ(sorted, QStringList({"a", "b", "c", "a"}));

  // writeTextFile adds a CRLF; a missing directory fails with an error box.
  EXPECT_TRUE(writeTextFile(t.program(), t.home().path("w.txt"), "text"));
  EXPECT_EQ(t.home().readFile("w.txt"), "text\r\n");
  EXPECT_FALSE(writeTextFile(t.program(), t.home().path("no/dir/w.txt"), "text"));
  EXPECT_TRUE(t.prompter().last().text.startsWith("Error: "));
}

TEST(Helpers, FiltersBecomeQtNameFilters) {
  // Pairs split on "|" become "description;;description" with blanks around "|" dropped.
  // Semicolons between patterns become spaces and *.* becomes *. A description with no pattern
  // list gets one appended.
  EXPECT_EQ(qtFilterFromPairs("HTML Files (*.html;*.htm) | *.html;*.htm |All Files (*.*) | *.*"),
            "HTML Files (*.html *.htm);;All Files (*)");
  EXPECT_EQ(qtFilterFromPairs("(*.html;*.css)|*.html;*.css"), "(*.html *.css)");
  EXPECT_EQ(qtFilterFromPairs("url files|*.url"), "url files (*.url)");
}

}  // namespace
