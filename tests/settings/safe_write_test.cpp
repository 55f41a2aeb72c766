/*
 * Tests writeFileAtomically and readFileBytes in a scratch directory from test::TestHome. The
 * cases cover exact bytes on create and replace, modes kept from the old file or forced by
 * PrivateFileMode, writing through a symbolic link, and the error text on failure. The fixture's
 * entries() lists every name in the directory, hidden ones included, so a test can check that no
 * temporary is left beside its target. A failed write must leave the previous contents in place.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "settings/safe_write.h"
#include "support/test_home.h"

using namespace vt;

namespace {

class SafeWrite : public ::testing::Test {
 protected:
  // A fresh directory per test, so each TEST_F starts empty and every path below is built from it.
  test::TestHome home;
  // Every name in the directory but the ones a test made itself: no temporary left behind.
  QStringList entries() const {
    // Hidden and System are included so a dot-named or special temporary would still show up;
    // sorting by Name makes the result comparable with a literal QStringList.
    return QDir(home.dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot, QDir::Name);
  }
  static mode_t modeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    // Masks off the file-type bits, keeping the permission, setuid, setgid and sticky bits; if
    // stat fails, the zeroed struct gives 0.
    return st.st_mode & 07777;
  }
};

TEST_F(SafeWrite, CreatesAndReplacesFilesWithExactBytesAndNoTemporaryLeft) {
  const QString path = home.path("page.html");
  // Seeded with text so the test can show that a successful write clears it.
  QString error = "stale";
  ASSERT_TRUE(writeFileAtomically(path, QByteArray("first\r\n"), &error));
  EXPECT_TRUE(error.isEmpty());
  EXPECT_EQ(home.readFile("page.html"), "first\r\n");
  // umask can only be read by setting it, so it is set to 0 and restored at once; a new file is
  // then expected at 0666 minus the mask, for example 0644 under umask 022.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(modeOf(path), 0666 & ~mask);

  // Large enough to take several blocks, with every byte value in it.
  QByteArray big;
  // 3 MiB plus 7 bytes; i * 7 wraps through char and, 7 being odd, reaches all 256 byte values.
  for (int i = 0; i < 3 * (1 << 20) + 7; ++i) big += char(i * 7);
  ASSERT_TRUE(writeFileAtomically(path, big, &error)) << qPrintable(error);
  EXPECT_EQ(home.readFile("page.html"), big);
  // An empty array must truncate the file to zero bytes, not leave the large contents from before.
  ASSERT_TRUE(writeFileAtomically(path, QByteArray(), &error));
  EXPECT_EQ(QFileInfo(path).size(), 0);
  EXPECT_EQ(entries(), QStringList{"page.html"});
}

TEST_F(SafeWrite, PermissionsAreKeptOrSetAsAsked) {
  const QString path = home.writeFile("shared.html", "old");
  // A mode that differs from the umask default, so keeping it is observable.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  QString error;
  ASSERT_TRUE(writeFileAtomically(path, "new", &error));
  EXPECT_EQ(modeOf(path), mode_t(0640));

  // A file holding passwords is owner-only whether it existed or not.
  const QString sites = home.writeFile("sites.def", "old");
  ASSERT_EQ(::chmod(QFile::encodeName(sites).constData(), 0644), 0);
  // PrivateFileMode overrides the existing 0644 instead of keeping it, unlike the plain overload
  // above.
  ASSERT_TRUE(writeFileAtomically(sites, "secret", PrivateFileMode, &error));
  EXPECT_EQ(modeOf(sites), mode_t(0600));
  ASSERT_TRUE(writeFileAtomically(home.path("new.def"), "secret", PrivateFileMode, &error));
  EXPECT_EQ(modeOf(home.path("new.def")), mode_t(0600));
}

TEST_F(SafeWrite, ALinkIsWrittenThroughAndStaysALink) {
  const QString target = home.writeFile("real.html", "old");
  const QString link = home.path("link.html");
  ASSERT_TRUE(QFile::link(target, link));
  QString error;
  ASSERT_TRUE(writeFileAtomically(link, "new", &error)) << qPrintable(error);
  // The link itself is not replaced by a regular file; the new bytes land in its target.
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(home.readFile("real.html"), "new");
}

TEST_F(SafeWrite, FailuresKeepTheOldFileAndSayWhy) {
  const QString kept = home.writeFile("kept.html", "old content");
  QDir(home.dir()).mkdir("folder");
  QString error;

  // Each failure gives "Cannot write", the path, then the reason.
  EXPECT_FALSE(writeFileAtomically(home.path("folder"), "x", &error));
  EXPECT_EQ(error, "Cannot write " + home.path("folder") + ": it is a directory");
  EXPECT_FALSE(writeFileAtomically(home.path("missing/dir/x.html"), "x", &error));
  EXPECT_EQ(error, "Cannot write " + home.path("missing/dir/x.html") +
                       ": No such file or directory");
  // An empty path must fail with some message; its wording is not checked.
  EXPECT_FALSE(writeFileAtomically(QString(), "x", &error));
  EXPECT_FALSE(error.isEmpty());

  {
    // ReadOnlyDirectory may not take effect, and then ok() is false and the case is skipped;
    // leaving the scope restores access before the checks below.
    test::ReadOnlyDirectory readOnly(home.dir());
    if (readOnly.ok()) {
      EXPECT_FALSE(writeFileAtomically(kept, "new content", &error));
      EXPECT_TRUE(error.startsWith("Cannot write " + kept + ": ")) << qPrintable(error);
    }
  }
  EXPECT_EQ(home.readFile("kept.html"), "old content");
  // Only the test's own entries remain: the refused write left no temporary.
  EXPECT_EQ(entries(), (QStringList{"folder", "kept.html"}));
}

TEST_F(SafeWrite, ReadingGivesTheBytesOrAReason) {
  // 9 MiB plus 3 bytes spans several read blocks; the non-ASCII first byte and the trailing NUL
  // check that no byte is dropped or treated as a terminator.
  QByteArray big(9 * (1 << 20) + 3, 'a');
  big[0] = '\xef';
  big[big.size() - 1] = '\0';
  const struct {
    const char* name;
    QByteArray bytes;
  } cases[] = {{"empty", {}}, {"small", "<p>\r\n"}, {"blocks", big}};
  for (const auto& c : cases) {
    const QString path = home.writeFile(c.name, c.bytes);
    // Both outputs start stale, so a success must overwrite the bytes and clear the error.
    QByteArray read = "stale";
    QString error = "stale";
    ASSERT_TRUE(readFileBytes(path, &read, &error)) << c.name;
    EXPECT_EQ(read, c.bytes) << c.name;
    EXPECT_TRUE(error.isEmpty()) << c.name;
  }
  QByteArray read;
  QString error;
  EXPECT_FALSE(readFileBytes(home.path("missing"), &read, &error));
  // Read failures give the bare system text, without the "Cannot write" and path prefix that
  // writeFileAtomically adds.
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_FALSE(readFileBytes(home.dir(), &read, &error));
  EXPECT_EQ(error, "Is a directory");
}

}  // namespace
