// The replacement, the files it writes and the boxes of a run over a list.
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "filters/multifile/batch_writer.h"
#include "filters/multifile/multi_replace.h"
#include "settings/safe_write.h"
#include "multifile/multifile_fixture.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::ScratchTree;
using test::TestProgram;

// Box texts join their parts with CR LF, so the expected texts are built with it too.
const QString CRLF = QStringLiteral("\r\n");

// Stands in for the progress display: it records every path announced, counts opens and closes,
// and lets a test act at a chosen file through onFile.
class RecordingProgress : public MultiFileProgress {
 public:
  QStringList files;
  int shown = 0, closed = 0;
  std::function<void(int)> onFile;
  void showProgress() override { ++shown; }
  void showFile(int index, const QString& path) override {
    files << path;
    // The hook runs while the replace is in progress, at the moment the file with that index is
    // announced.
    if (onFile) onFile(index);
  }
  void closeProgress() override { ++closed; }
};

// Builds ReplaceOptions from UTF-8 literals in field order: find, replace, match case, whole word.
ReplaceOptions opts(const char* find, const char* replace, bool matchCase = false, bool wholeWord = false) {
  return {QString::fromUtf8(find), QString::fromUtf8(replace), matchCase, wholeWord};
}

TEST(ReplaceTextTest, MatchesLikeTheEditControl) {
  // Each case gives the text, the options, the text expected afterwards and the number of
  // replacements. The whole-word rules are judged on the text as it stands after the replacements
  // before. In "a-a-", replacing the first "a-" with b puts b before the second "a-", so that one
  // is no longer at a word start. Replacing it with "-" instead lets both count.
  struct Case {
    const char* text;
    ReplaceOptions options;
    const char* result;
    int count;
  } cases[] = {
      {"one Two three two", opts("two", "2"), "one 2 three 2", 2},
      {"one Two three two", opts("two", "2", true), "one Two three 2", 1},
      {"aaaa", opts("aa", "b"), "bb", 2},                       // no overlaps
      {"aaa", opts("aa", "aaa"), "aaaa", 1},                    // replacement not searched again
      {"<B>bold</B> <b>", opts("<b>", ""), "bold</B> ", 2},     // replaced with nothing
      {"cat catalog cat.", opts("cat", "dog", false, true), "dog catalog dog.", 2},
      {"_cat cat_ cat", opts("cat", "dog", false, true), "_cat cat_ dog", 1},
      {"x-y x--y", opts("-", "+", false, true), "x+y x--y", 1},  // punctuation is a class too
      {" a", opts(" a", "b", false, true), "b", 1},              // the very start always counts
      {"a-a-", opts("a-", "b", false, true), "ba-", 1},          // judged after the replacement before
      {"a-a-", opts("a-", "-", false, true), "--", 2},
      {"CAFÉ CAFé café", opts("café", "tea"), "CAFÉ tea tea", 2},  // É is not é, as in the editor
      {"CAFÉ café", opts("café", "tea", true), "CAFÉ tea", 1},
      {"naïve naïveté", opts("naïve", "x", false, true), "x naïveté", 1},
      {"line\r\nline", opts("line", "L", false, true), "L\r\nL", 2},
      {"nothing here", opts("absent", "x"), "nothing here", 0},
  };
  for (const Case& c : cases) {
    // The sentinel shows that out is left alone when nothing matched.
    QString out = QStringLiteral("<untouched>");
    const int n = replaceAllInText(QString::fromUtf8(c.text), c.options, &out);
    EXPECT_EQ(n, c.count) << c.text;
    if (c.count > 0) EXPECT_EQ(out, QString::fromUtf8(c.result)) << c.text;
    else EXPECT_EQ(out, QStringLiteral("<untouched>"));
  }
}

TEST(ReplaceTextTest, KeepsEveryByteOutsideTheReplacements) {
  struct Case {
    QByteArray in;
    ReplaceOptions options;
    QByteArray out;
  } cases[] = {
      // Windows-1252 stays Windows-1252, including the bytes it leaves undefined.
      {"caf\xe9 \x81\x8d old \x93q\x94\r\nold\n", opts("old", "new"), "caf\xe9 \x81\x8d new \x93q\x94\r\nnew\n"},
      {"\xe9t\xe9 OLD", opts("old", "\xc3\xa0 nouveau"), "\xe9t\xe9 \xe0 nouveau"},
      {"\xe9t\xe9 \xe9T\xe9", opts("\xc3\xa9t\xc3\xa9", "summer"), "summer summer"},
      // UTF-8 stays UTF-8, a byte order mark too.
      {"\xef\xbb\xbf\xe2\x82\xac old\r", opts("old", "\xe2\x82\xac"), "\xef\xbb\xbf\xe2\x82\xac \xe2\x82\xac\r"},
      {"mixed\rline\nends\r\n old", opts("old", "new"), "mixed\rline\nends\r\n new"},
  };
  for (const Case& c : cases) {
    QByteArray out;
    // The count returned must be positive in every case, because each input holds the text to
    // find.
    EXPECT_GT(replaceInFileBytes(c.in, c.options, &out), 0) << c.in.toHex().constData();
    // Compared as hex so a failure shows exactly which bytes differ.
    EXPECT_EQ(out.toHex(), c.out.toHex());
  }
}

TEST(ReplaceTextsTest, QuestionsAndReportsWordForWord) {
  EXPECT_EQ(replaceQuestionText(QStringLiteral("a"), QStringLiteral("b"), true),
            QStringLiteral("The text, \"a\", in all files in the search list will be replaced with \"b\".") +
                CRLF + CRLF +
                QStringLiteral("A backup copy, with the suffix, \".BAK\", will be created for each file, in its "
                               "current directory. Existing backups will be overwritten.") +
                CRLF + CRLF + QStringLiteral("Would you like to continue?"));
  // With empty replacement text and backups off, the question warns of deletion and says no
  // backups will be made.
  EXPECT_EQ(replaceQuestionText(QStringLiteral("a"), QString(), false),
            QStringLiteral("No replacement text has been selected.") + CRLF + CRLF +
                QStringLiteral("The text, \"a\", will be replaced with nothing. That is, it will be deleted from "
                               "all files in the search list.") +
                CRLF + CRLF + QStringLiteral("No backup copies will be created.") + CRLF + CRLF +
                QStringLiteral("Would you like to continue?"));
  // The heading keeps a space before its CR LF pair.
  const QString head = QStringLiteral("Multiple file search and replace complete. ") + CRLF + CRLF;
  struct Summary {
    int searched, modified;
    QString text;
  } summaries[] = {
      {0, 0, head + "No files have been searched." + CRLF + CRLF + " No files have been modified."},
      {1, 1, head + "One file has been searched." + CRLF + CRLF + "One file has been modified."},
      {2, 1, head + "2 files have been searched." + CRLF + CRLF + "One file has been modified."},
      {12, 10, head + "12 files have been searched." + CRLF + CRLF + "10 files have been modified."},
  };
  for (const Summary& s : summaries) EXPECT_EQ(replaceSummaryText(s.searched, s.modified), s.text);
}

TEST(BackupTest, NamesAndConflicts) {
  // The file name's last suffix is replaced by .BAK, or .BAK is appended when the name has none;
  // dots in directory names do not count, as README shows.
  EXPECT_EQ(backupPathFor(QStringLiteral("/w/page.htm")), QStringLiteral("/w/page.BAK"));
  EXPECT_EQ(backupPathFor(QStringLiteral("/w.d/README")), QStringLiteral("/w.d/README.BAK"));
  EXPECT_EQ(backupPathFor(QStringLiteral("/w/a.b.html")), QStringLiteral("/w/a.b.BAK"));
  EXPECT_TRUE(isBackupFile(QStringLiteral("/w/x.bak")));
  // Only the file name's suffix counts, in any case; a directory named with .bak does not make a
  // backup file.
  EXPECT_FALSE(isBackupFile(QStringLiteral("/w.bak/x")));

  EXPECT_TRUE(backupConflictText({QStringLiteral("/w/a.htm"), QStringLiteral("/w/b.htm")}).isEmpty());
  // page.htm and page.html both map to page.BAK, so the list is refused with a text naming both
  // files.
  EXPECT_EQ(backupConflictText({QStringLiteral("/w/page.htm"), QStringLiteral("/w/page.html")}),
            QStringLiteral("Backup copies would overwrite one another or files in the list:") + CRLF + CRLF +
                QStringLiteral("\"/w/page.htm\" and \"/w/page.html\" would all be backed up as \"/w/page.BAK\".") +
                CRLF + CRLF + QStringLiteral("Remove these files from the list, or turn off \"Create backups\"."));
  // The backup of x.htm would be x.BAK, which is itself in the list, so that clash is reported as
  // well.
  EXPECT_TRUE(backupConflictText({QStringLiteral("/w/x.BAK"), QStringLiteral("/w/x.htm")})
                  .contains(QStringLiteral("The backup of \"/w/x.htm\" would overwrite \"/w/x.BAK\", which is in the list.")));
}

// Each test gets a fresh program, a fresh scratch tree and a fresh progress recorder.
class ReplaceRunTest : public ::testing::Test {
 protected:
  TestProgram p;
  ScratchTree t;
  RecordingProgress progress;

  // Passes the list and the options to startMultiFileReplace and returns the result it filled in.
  ReplaceRunResult run(const QStringList& files, bool backups, const ReplaceOptions& o) {
    ReplaceRunResult r;
    startMultiFileReplace(p.program(), files, backups, o, progress, &r);
    return r;
  }
};

TEST_F(ReplaceRunTest, TwoFilesOneHitGiveTheSummaryAndOnlyTheChangedFileIsWritten) {
  const QString a = t.write("a.htm", "<P>old text</P>\r\n");
  const QString b = t.write("b.htm", "<P>other</P>\r\n");
  {
    QFile f(b);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Gives b a fixed modification time; finding the same time afterwards proves b was not
    // rewritten.
    ASSERT_TRUE(f.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000), QFileDevice::FileModificationTime));
  }
  const ReplaceRunResult r = run({a, b}, false, opts("old", "new"));
  EXPECT_EQ(r.searched, 2);
  EXPECT_EQ(r.modified, 1);
  EXPECT_EQ(t.read(a), QByteArray("<P>new text</P>\r\n"));
  EXPECT_EQ(QFileInfo(b).lastModified().toSecsSinceEpoch(), 1000000000);
  // Two boxes, the question first and the summary second.
  ASSERT_EQ(p.prompter().count(), 2);
  EXPECT_EQ(p.prompter().shown()[1].text,
            QStringLiteral("Multiple file search and replace complete. ") + CRLF + CRLF +
                QStringLiteral("2 files have been searched.") + CRLF + CRLF + QStringLiteral("One file has been modified."));
  EXPECT_EQ(p.prompter().shown()[1].title, QStringLiteral("Veltrane Pro"));
  // Progress announces every listed file in order, including the one left unchanged.
  EXPECT_EQ(progress.files, QStringList({a, b}));
  EXPECT_EQ(progress.closed, 1);
  // With backups off, no .BAK file appears beside the changed file.
  EXPECT_FALSE(QFileInfo::exists(t.path("a.BAK")));
}

TEST_F(ReplaceRunTest, BackupReplacesAnOlderOneBesideTheFile) {
  const QString page = t.write("page.htm", "old");
  t.write("page.BAK", "ancient backup");
  run({page}, true, opts("old", "new"));
  EXPECT_EQ(t.read("page.htm"), QByteArray("new"));
  // The existing backup now holds the file's content from before this run.
  EXPECT_EQ(t.read("page.BAK"), QByteArray("old"));
  EXPECT_EQ(p.prompter().shown()[0].title, QStringLiteral("Multiple File Replace"));
  EXPECT_EQ(p.prompter().shown()[0].buttons, MsgButtons::OKCancel);
}

TEST_F(ReplaceRunTest, AListedBakFileIsAskedAboutAndGetsNoBackup) {
  const QString bak = t.write("notes.bak", "old");
  const QString skipped = t.write("skip.BAK", "old");
  p.prompter().answer(MsgResult::OK);   // the question
  p.prompter().answer(MsgResult::Yes);  // use notes.bak
  p.prompter().answer(MsgResult::No);   // skip skip.BAK
  const ReplaceRunResult r = run({bak, skipped}, true, opts("old", "new"));
  const QStringList m = p.prompter().messages();
  // Four boxes: the question, one box for each listed .bak file, and the summary.
  ASSERT_EQ(m.size(), 4);
  EXPECT_EQ(m[1], QStringLiteral("File, \"") + bak +
                      QStringLiteral("\", has the same suffix, \".BAK\", as its backup file. Therefore, no additional "
                                     "backup will be created for this file.  Do you still want to use it for search "
                                     "and replace?"));
  EXPECT_EQ(p.prompter().shown()[1].buttons, MsgButtons::YesNo);
  EXPECT_EQ(t.read(bak), QByteArray("new"));
  EXPECT_EQ(t.read(skipped), QByteArray("old"));
  // notes.bak was changed, but no backup of it was made.
  EXPECT_FALSE(t.exists("notes.BAK"));
  // The file the user skipped does not count as searched.
  EXPECT_EQ(r.searched, 1);
}

TEST_F(ReplaceRunTest, EmptyReplacementDeletesAfterTheNothingQuestion) {
  const QString a = t.write("a.htm", "keep<FONT>keep<font>");
  p.prompter().answer(MsgResult::Cancel);
  run({a}, false, opts("<font>", ""));
  EXPECT_TRUE(p.prompter().messages()[0].startsWith(QStringLiteral("No replacement text has been selected.")));
  EXPECT_EQ(t.read(a), QByteArray("keep<FONT>keep<font>"));  // Cancel changes nothing
  // Cancel ends the run after the question, with no summary.
  EXPECT_EQ(p.prompter().count(), 1);
  // No answer is queued this time, and the run goes ahead and deletes both cases of the tag.
  run({a}, false, opts("<font>", ""));
  EXPECT_EQ(t.read(a), QByteArray("keepkeep"));
}

TEST_F(ReplaceRunTest, EscBetweenFilesStopsWithoutASummary) {
  const QString a = t.write("a.htm", "old");
  const QString b = t.write("b.htm", "old");
  p->interruptFlag = true;  // a stale Esc from before is forgotten by Replace
  progress.onFile = [&](int index) {
    if (index == 0) p->interruptFlag = true;
  };
  const ReplaceRunResult r = run({a, b}, false, opts("old", "new"));
  EXPECT_TRUE(r.interrupted);
  // The run leaves the interrupt flag cleared.
  EXPECT_FALSE(p->interruptFlag);
  const QStringList m = p.prompter().messages();
  // The question and the interrupt notice only; no summary follows.
  ASSERT_EQ(m.size(), 2);
  EXPECT_EQ(m[1], QStringLiteral("Search interrupted by user."));
  EXPECT_EQ(p.prompter().shown()[1].title, QStringLiteral("Multiple file search and replace"));
  EXPECT_EQ(t.read(a), QByteArray("new"));  // the file done before Esc is saved
  EXPECT_EQ(t.read(b), QByteArray("old"));
}

TEST_F(ReplaceRunTest, UnreadableFilesAreNeverWrittenAndReportedOnce) {
  const QString a = t.write("a.htm", "old");
  // A directory with a listed file name, and below it a path that does not exist, give the run two
  // unreadable entries.
  t.mkdir("dir.htm");  // a listed name that cannot be read as a file
  const QString gone = t.path("gone.htm");
  const QString c = t.write("c.htm", "old");
  const ReplaceRunResult r = run({a, t.path("dir.htm"), gone, c}, false, opts("old", "new"));
  EXPECT_EQ(t.read(a), QByteArray("new"));
  EXPECT_EQ(t.read(c), QByteArray("new"));
  // The missing file is not created by the run.
  EXPECT_FALSE(QFileInfo::exists(gone));
  EXPECT_TRUE(QFileInfo(t.path("dir.htm")).isDir());
  // Only the two readable files count as searched.
  EXPECT_EQ(r.searched, 2);
  EXPECT_EQ(r.failures.size(), 2);
  const QStringList m = p.prompter().messages();
  ASSERT_EQ(m.size(), 3);  // question, summary, one error box
  // The error box gives the failure count and lists each failure, starting with the directory.
  EXPECT_TRUE(m[2].startsWith(QStringLiteral("Error: 2 files could not be searched or changed:") + CRLF + CRLF +
                              QStringLiteral("Cannot read ") + t.path("dir.htm")));
}

TEST_F(ReplaceRunTest, AFailedBackupLeavesItsFileUntouched) {
  const QString a = t.write("a.htm", "old");
  // A directory where the backup would go makes the backup fail, and the run must then leave a.htm
  // as it was.
  t.mkdir("a.BAK");  // the backup cannot be written
  const QString b = t.write("b.htm", "old");
  const ReplaceRunResult r = run({a, b}, true, opts("old", "new"));
  EXPECT_EQ(t.read(a), QByteArray("old"));
  EXPECT_EQ(t.read(b), QByteArray("new"));
  EXPECT_EQ(t.read("b.BAK"), QByteArray("old"));
  // The failure is recorded and the run moves on: b is backed up and changed, and it is the only
  // file modified.
  EXPECT_EQ(r.modified, 1);
  ASSERT_EQ(r.failures.size(), 1);
  EXPECT_TRUE(r.failures[0].contains(QStringLiteral("a.BAK")));
}

TEST_F(ReplaceRunTest, CollidingBackupsAreRefusedBeforeAnythingIsWritten) {
  const QString a = t.write("page.htm", "old");
  const QString b = t.write("page.html", "old");
  const ReplaceRunResult r = run({a, b}, true, opts("old", "new"));
  // The conflict box is the only box: no question is asked and no file is written.
  ASSERT_EQ(p.prompter().count(), 1);
  EXPECT_TRUE(p.prompter().last().text.startsWith(QStringLiteral("Backup copies would overwrite")));
  EXPECT_EQ(t.read(a), QByteArray("old"));
  EXPECT_FALSE(t.exists("page.BAK"));
  // Without backups the same list is fine.
  p.prompter().clear();
  run({a, b}, false, opts("old", "new"));
  EXPECT_EQ(t.read(b), QByteArray("new"));
}

TEST_F(ReplaceRunTest, EmptyListAndEmptyFindTextStopWithTheirMessages) {
  // An empty list and then an empty find text each end the run with a single box and no question.
  run({}, true, opts("x", "y"));
  run({t.write("a.htm", "x")}, true, opts("", "y"));
  ASSERT_EQ(p.prompter().count(), 2);
  EXPECT_EQ(p.prompter().shown()[0].text, emptyListHelpText());
  EXPECT_EQ(p.prompter().shown()[0].title, QStringLiteral("Multiple file replace"));
  EXPECT_TRUE(emptyListHelpText().startsWith(QStringLiteral("There are no files in the search list.") + CRLF + CRLF +
                                             QStringLiteral("To transfer files")));
  EXPECT_EQ(p.prompter().shown()[1].text,
            QStringLiteral("There is no text in the \"Find:\" box. There is nothing to replace."));
  EXPECT_EQ(p.prompter().shown()[1].title, QStringLiteral("Veltrane Pro"));
}

TEST(BatchWriterTest, KeepsPermissionsWritesThroughLinksAndRefusesDirectories) {
  ScratchTree t;
  const QString plain = t.write("plain.htm", "a");
  QFile::setPermissions(plain, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  const QString target = t.write("target.htm", "a");
  ASSERT_TRUE(QFile::link(target, t.path("link.htm")));
  t.mkdir("dir.htm");
  QMap<int, bool> results;
  {
    // The callback receives each file's id, numbered from 0 in the order of add(), together with
    // the outcome and an error text.
    BatchWriter w([&](int id, bool ok, const QString&) { results[id] = ok; });
    w.add(plain, "b");
    w.add(t.path("link.htm"), "c");
    w.add(t.path("dir.htm"), "d");
    w.add(t.path("new.htm"), "e");
    EXPECT_EQ(t.read(plain), QByteArray("a"));  // nothing replaced before the commit
    w.commit();
  }
  // Only the directory is refused; the link and the file that did not exist before are written.
  EXPECT_EQ(results, (QMap<int, bool>{{0, true}, {1, true}, {2, false}, {3, true}}));
  EXPECT_EQ(t.read(plain), QByteArray("b"));
  // Only the owner, group and others bits are compared, and they must match what was set before
  // the write.
  EXPECT_EQ(QFileInfo(plain).permissions() & 0x7077,  // owner, group, others
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  // The link is still a link, and its target got the new content.
  EXPECT_TRUE(QFileInfo(t.path("link.htm")).isSymLink());
  EXPECT_EQ(t.read(target), QByteArray("c"));
  EXPECT_EQ(t.read("new.htm"), QByteArray("e"));
  // No temporary file is left behind.
  EXPECT_EQ(QDir(t.dir()).entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot).filter(QStringLiteral(".vt-")),
            QStringList());
}

// The batch writes through the program's one safe writer: what that refuses,
// the batch refuses in the same words, and the old file stays.
TEST(BatchWriterTest, RefusesWhatTheSingleFileWriterRefusesInTheSameWords) {
  ScratchTree t;
  t.mkdir("folder.htm");
  // A named pipe is something the writer must refuse as not a regular file.
  ASSERT_EQ(::mkfifo(QFile::encodeName(t.path("pipe.htm")).constData(), 0644), 0);
  const QString locked = t.write("locked/kept.htm", "old");
  // Makes the directory read-only for the scope of the test, if the system allows it.
  test::ReadOnlyDirectory readOnly(t.path("locked"));
  struct Case {
    QString path;
    // Each case names a path that writeFileAtomically refuses, and the reason the message must end
    // with.
    QString reason;  // empty: the system's reason, whatever it is
  } cases[] = {{t.path("folder.htm"), "it is a directory"},
               {t.path("pipe.htm"), "not a regular file"},
               {t.path("missing/page.htm"), "No such file or directory"},
               {QString(), "no file name"},
               {locked, QString()}};
  for (const Case& c : cases) {
    // When the directory could not be made read-only, the locked case proves nothing and is
    // skipped.
    if (c.path == locked && !readOnly.ok()) continue;
    SCOPED_TRACE(c.path.toStdString());
    QString single;
    EXPECT_FALSE(writeFileAtomically(c.path, "new", &single));
    QString batch;
    bool written = true;
    {
      BatchWriter w([&](int, bool ok, const QString& error) {
        written = ok;
        batch = error;
      });
      w.add(c.path, "new");
    }
    EXPECT_FALSE(written);
    // The batch must give word for word the same error text as the single-file writer.
    EXPECT_EQ(batch, single);
    if (!c.reason.isEmpty()) {
      EXPECT_EQ(batch, "Cannot write " + c.path + ": " + c.reason);
    }
  }
  // The file in the read-only directory keeps its old content.
  EXPECT_EQ(t.read(locked), QByteArray("old"));
  // No file name containing ".vt-" is left in the scratch directory or in the read-only one.
  for (const QString& dir : {t.dir(), t.path("locked")})
    EXPECT_EQ(QDir(dir).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".vt-")), QStringList());
}

}  // namespace
}  // namespace vt
