/*
 * Tests the INI reader and writer on real files in a fresh test home. readSetting returns one
 * value or a default text; writeSetting edits the file in place; IniFilesObject gives key lists,
 * deletion and longer values. The cases fix how names match and which occurrence wins. They also
 * cover how damaged or oversized content is read and rewritten, which writes are refused, and the
 * iniBool, iniInt16, iniInt32, iniReal and iniText conversions.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "settings/ini_store.h"
#include "support/test_home.h"

using namespace vt;

namespace {

// Gives each test its own test.ini path in a fresh home, with helpers to write raw bytes and read
// them back.
class IniStore : public ::testing::Test {
 protected:
  test::TestHome home;
  QString file = home.path(QStringLiteral("test.ini"));
  QByteArray content() const { return home.readFile(QStringLiteral("test.ini")); }
  void write(const QByteArray& bytes) { home.writeFile(QStringLiteral("test.ini"), bytes); }
};

TEST_F(IniStore, MissingFileSectionOrKeyGivesTheDefaultText) {
  // The default comes back when the file, the section or the key is missing. With no default
  // given, the result is empty.
  EXPECT_EQ(readSetting(file, "Display", "ToolTips", iniText(false)), "False");
  write("[Display]\r\nOther=1\r\n");
  EXPECT_EQ(readSetting(file, "Display", "ToolTips", iniText(false)), "False");
  EXPECT_EQ(readSetting(file, "Nowhere", "ToolTips", iniText(12)), "12");
  EXPECT_EQ(readSetting(file, "Nowhere", "ToolTips"), "");
}

TEST_F(IniStore, NamesIgnoreCaseFirstOccurrenceWinsAndBlanksAreTrimmed) {
  write("stray=before any section\r\n"
        "[display]\r\n"
        "  ToolTips  =   True   \r\n"
        "tooltips=False\r\n"
        "; comment=ignored\r\n"
        "[DISPLAY]\r\n"
        "Later=1\r\n");
  // Section and key names match without regard to case, and blanks around key and value are
  // trimmed. The first matching key wins, so tooltips=False is never read.
  EXPECT_EQ(readSetting(file, "Display", "TOOLTIPS"), "True");
  // Only the first section of a name counts.
  EXPECT_EQ(readSetting(file, "Display", "Later", "none"), "none");
  // A line starting with ";" is a comment, and a line before any section belongs to no section.
  EXPECT_EQ(readSetting(file, "Display", "; comment", "none"), "none");
  EXPECT_EQ(readSetting(file, "Display", "stray", "none"), "none");
  IniFilesObject ini(file);
  // Only the first Display section's keys are listed, each followed by a NUL character. The
  // duplicate key and the comment are left out.
  EXPECT_EQ(ini.getKeyNames("Display"), QStringLiteral("ToolTips%1").arg(QChar(0)));
}

TEST_F(IniStore, WriteAppendsSectionThenReplacesInPlaceKeepingOtherLines) {
  write("[First]\r\nA=1\r\n\r\n; keep me\r\n[Last]\r\nZ=9\r\n");
  // A missing section is appended at the end with its key. Writing again with other case replaces
  // the value but keeps the stored spelling of the names.
  ASSERT_TRUE(writeSetting(file, "Display", "ToolTips", "True"));
  EXPECT_EQ(content(), "[First]\r\nA=1\r\n\r\n; keep me\r\n[Last]\r\nZ=9\r\n[Display]\r\nToolTips=True\r\n");
  ASSERT_TRUE(writeSetting(file, "display", "TOOLTIPS", "False"));
  EXPECT_EQ(content(), "[First]\r\nA=1\r\n\r\n; keep me\r\n[Last]\r\nZ=9\r\n[Display]\r\nToolTips=False\r\n");
  // A new key goes to the end of its section, before the blank lines that follow it.
  ASSERT_TRUE(writeSetting(file, "First", "B", "2"));
  EXPECT_EQ(content(), "[First]\r\nA=1\r\nB=2\r\n\r\n; keep me\r\n[Last]\r\nZ=9\r\n[Display]\r\nToolTips=False\r\n");
  // No cache: a later read sees the value at once.
  EXPECT_EQ(readSetting(file, "First", "B"), "2");
}

TEST_F(IniStore, WriteCreatesTheFileAndReportsAnUnwritableOne) {
  EXPECT_FALSE(QFile::exists(file));
  // The file is created on the first write; a path whose directory is missing returns false.
  EXPECT_TRUE(writeSetting(file, "S", "K", "v"));
  EXPECT_EQ(content(), "[S]\r\nK=v\r\n");
  EXPECT_FALSE(writeSetting(home.path("no/such/dir/x.ini"), "S", "K", "v"));
}

TEST_F(IniStore, DeleteKeyAndSection) {
  write("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
  IniFilesObject ini(file);
  // Names match without case. Deleting a section that is not there still returns true.
  EXPECT_TRUE(ini.deleteKeyName("a", "X"));
  EXPECT_EQ(content(), "[A]\r\ny=2\r\n[B]\r\nz=3\r\n");
  EXPECT_TRUE(ini.deleteSection("A"));
  EXPECT_EQ(content(), "[B]\r\nz=3\r\n");
  EXPECT_TRUE(ini.deleteSection("Missing"));
  EXPECT_EQ(ini.getKeyNames("A"), "");
}

TEST_F(IniStore, LengthLimitsOfTheTwoReads) {
  const QString longValue(5000, QLatin1Char('x'));
  writeSetting(file, "S", "K", longValue);
  // Of the 5000 stored characters, readSetting returns at most 511 and getValue at most 4095.
  EXPECT_EQ(readSetting(file, "S", "K").size(), 511);
  EXPECT_EQ(IniFilesObject(file).getValue("S", "K").size(), 4095);
}

TEST_F(IniStore, TrailingNulCharactersAreRemoved) {
  // Trailing NULs and the blank after them are stripped, so abc followed by two NULs reads as abc.
  write(QByteArray("[S]\r\nK=abc") + QByteArray(2, '\0') + " \r\n");
  EXPECT_EQ(readSetting(file, "S", "K"), "abc");
}

TEST_F(IniStore, DamagedFileReadsAsDefaultsAndIsCleanedByTheNextWrite) {
  QByteArray junk;
  for (int i = 0; i < 256; ++i) junk += char(i);
  write(junk + "\r\n" + QByteArray(10 * 1024 * 1024, 'q') + "\r\nkey=without section\r\n"
        "[Display]\r\nWindowTop=not a number\r\n");
  // Junk bytes, a 10 MiB line and a key outside any section do not stop the read. The non-numeric
  // WindowTop gives the default 0, and the missing ToolTips gives its default.
  EXPECT_EQ(iniInt16(readSetting(file, "Display", "WindowTop", "0"), 0), 0);
  EXPECT_EQ(readSetting(file, "Display", "ToolTips", "True"), "True");
  ASSERT_TRUE(writeSetting(file, "Display", "WindowTop", "120"));
  // The rewrite keeps the sectionless key and the Display section and drops the junk and long
  // lines.
  EXPECT_EQ(content(), "key=without section\r\n[Display]\r\nWindowTop=120\r\n");
}

TEST_F(IniStore, ReadingAndRewritingAgreeOnDamagedLines) {
  // A section line with a control character, or too long to be settings, is damage: its
  // keys are not found under it when reading, and a rewrite keeps them where reading saw them.
  const QByteArray longName(64 * 1024 + 1, 'n');
  const QByteArray sectionLines[] = {"[Bad\x01Name]", "[" + longName + "]", "[Tab\x7f]"};
  for (const QByteArray& bad : sectionLines) {
    write("[Good]\r\nA=1\r\n" + bad + "\r\nB=2\r\n");
    const QString badName = QString::fromUtf8(bad.mid(1, bad.size() - 2));
    // The bad line does not start a section, so B stays under Good. The rewrite drops the bad line
    // and keeps B in place.
    EXPECT_EQ(readSetting(file, badName, "B", "none"), "none");
    EXPECT_EQ(readSetting(file, "Good", "B", "none"), "2");
    ASSERT_TRUE(writeSetting(file, "Good", "A", "3"));
    EXPECT_EQ(content(), "[Good]\r\nA=3\r\nB=2\r\n");
    EXPECT_EQ(readSetting(file, "Good", "B", "none"), "2");
  }
}

// Each case is refused: a value with a line break or a control character other than tab, a 64 KiB
// value, or a section or key name that would not read back as itself. Each time the file keeps its
// old bytes.
TEST_F(IniStore, WritesThatCouldNotBeReadBackFailAndChangeNothing) {
  write("[S]\r\nK=old\r\n");
  const struct {
    const char* section;
    const char* key;
    QString value;
  } cases[] = {
      {"S", "K", "line\r\nbreak"},
      {"S", "K", QString("bell\x07")},
      {"S", "K", QString(64 * 1024, QLatin1Char('v'))},
      {"S\x01", "K", "v"},
      {"A]B", "K", "v"},
      {"S", "", "v"},
      {"S", "a=b", "v"},
      {"S", ";K", "v"},
      {"S", "[K]", "v"},
      {"New", "K\x01X", "v"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(writeSetting(file, c.section, c.key, c.value)) << c.section << " " << c.key;
    EXPECT_EQ(content(), "[S]\r\nK=old\r\n") << c.section << " " << c.key;
  }
  // Tabs and long but sane values are fine.
  const QString sane = "a\tb" + QString(60 * 1024, QLatin1Char('x'));
  ASSERT_TRUE(writeSetting(file, "S", "K", sane));
  // The 60 KiB value is stored, but getValue returns only its first 4095 characters.
  EXPECT_EQ(IniFilesObject(file).getValue("S", "K"), sane.left(4095));
}

TEST(IniFilesObjectTest, FileNameIgnoresBlankNamesAndTrims) {
  IniFilesObject ini;
  // The name is trimmed; a blank or empty name is ignored and the previous name kept.
  ini.setInitializationFileName("  /tmp/a.ini  ");
  EXPECT_EQ(ini.initializationFileName(), "/tmp/a.ini");
  ini.setInitializationFileName("   ");
  EXPECT_EQ(ini.initializationFileName(), "/tmp/a.ini");
  ini.setInitializationFileName("");
  EXPECT_EQ(ini.initializationFileName(), "/tmp/a.ini");
}

TEST(IniFilesObjectTest, ParseAnyString) {
  struct Case {
    const char* source;
    int index;
    const char* separator;
    const char* field;
  } cases[] = {
      {"one,two,,four", 0, ",", "one"}, {"one,two,,four", 2, ",", ""},
      {"one,two,,four", 3, ",", "four"}, {"one,two,,four", 4, ",", ""},
      {"a,b,", 2, ",", ""},              {"", 0, ",", ""},
      {"single", 0, ",", "single"},      {"single", 1, ",", ""},
  };
  // Fields are counted from 0 between separators. An empty field, an index past the last field and
  // an empty source all give an empty string.
  for (const Case& c : cases)
    EXPECT_EQ(IniFilesObject::parseAnyString(c.source, c.index, c.separator), QString(c.field))
        << c.source << " " << c.index;
}

TEST_F(IniStore, SearchValuesAndKeyNameExists) {
  write("[G]\r\nfirst=same\r\nmiddle=Same\r\nlast=same\r\nempty=\r\none=x\r\n");
  IniFilesObject ini(file);
  // Values are compared with case. The last matching key is returned, so "last" wins over "first"
  // and "Same" never matches.
  EXPECT_EQ(ini.searchValues("G", "same"), "last");
  EXPECT_EQ(ini.searchValues("G", "SAME"), "");
  EXPECT_EQ(ini.keyNameExists("G", "first"), 2);
  EXPECT_EQ(ini.keyNameExists("G", "one"), 1);
  // A key with an empty value gives 0, just as a missing key does.
  EXPECT_EQ(ini.keyNameExists("G", "empty"), 0);
  EXPECT_EQ(ini.keyNameExists("G", "missing"), 0);
  EXPECT_EQ(IniFilesObject::returnWindowsDirectory(), "/etc/");
}

// Booleans accept true and false in any case, -1 and 0; other text gives the default. iniInt16
// rounds 1200.6 to 1201 and returns the default for 40000, which is out of 16-bit range. iniReal
// returns the default for nan. iniText writes True and prints whole doubles without decimals.
TEST(IniConversions, ValuesOfEachType) {
  EXPECT_TRUE(iniBool("true", false));
  EXPECT_FALSE(iniBool("FALSE", true));
  EXPECT_TRUE(iniBool("-1", false));
  EXPECT_FALSE(iniBool("0", true));
  EXPECT_TRUE(iniBool("maybe", true));
  EXPECT_EQ(iniInt16("1200", 0), 1200);
  EXPECT_EQ(iniInt16("1200.6", 0), 1201);
  EXPECT_EQ(iniInt16("40000", 7), 7);
  EXPECT_EQ(iniInt16("word", 7), 7);
  EXPECT_EQ(iniInt32("16777215", 0), 16777215);
  EXPECT_DOUBLE_EQ(iniReal("1234.5", 0), 1234.5);
  EXPECT_DOUBLE_EQ(iniReal("nan", 3), 3);
  EXPECT_EQ(iniText(true), "True");
  EXPECT_EQ(iniText(2400.0), "2400");
  EXPECT_EQ(iniText(12.25), "12.25");
}

}  // namespace
