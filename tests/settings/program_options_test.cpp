/*
 * Tests loading and saving the program's whole settings. loadAllSettings fills Program::options
 * and the related lists from the settings file, using defaults for missing or unconvertible
 * values. saveAllSettings writes the full set back in a fixed section order. Positions are pixels
 * in memory and twips in the file, at 15 twips per pixel, and the tests check both directions.
 * They also cover the browsers list, which adds the desktop's default browser, the recent-files
 * menu, the start template, and where a new user's file dialogs open.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "settings/ini_store.h"
#include "settings/program.h"
#include "settings/program_options.h"
#include "support/test_home.h"

using namespace vt;

namespace {

// Reads straight from the file with the 4095-character limit. It gives <missing> for an absent
// key, so a missing key and an empty value can be told apart.
QString iniValue(Program& p, const char* section, const char* key) {
  return ini::readValue(p.settingsPath, section, key, 4095).value_or("<missing>");
}

TEST(ProgramSettings, FirstRunWithoutSettingsFileWritesTheFullDefaultSet) {
  test::TestProgram t;
  Program& p = t.program();
  // With no settings file, loading gives the defaults and saving writes all of them without any
  // message box.
  loadAllSettings(p);
  EXPECT_TRUE(p.options.toolTips);
  EXPECT_TRUE(p.options.autoBackup);
  EXPECT_EQ(p.options.windowWidth, 640);
  EXPECT_EQ(p.options.windowHeight, 460);
  EXPECT_EQ(p.options.webRoot, QDir::homePath() + "/WebRoot/");
  ASSERT_TRUE(saveAllSettings(p));

  EXPECT_EQ(iniValue(p, "Display", "ToolTips"), "True");
  EXPECT_EQ(iniValue(p, "Auto File Save", "AutoBackup"), "True");
  EXPECT_EQ(iniValue(p, "Tester", "DDEUseURL"), "True");
  EXPECT_EQ(iniValue(p, "Close Mode", "ClosedByUser"), "True");
  EXPECT_EQ(iniValue(p, "Publish Options", "WebRoot"), QDir::homePath() + "/WebRoot/");
  EXPECT_EQ(iniValue(p, "Default Font", "FontName"), "FixedSys");
  EXPECT_EQ(iniValue(p, "Tester", "TestProgram"), "Internal Viewer");
  // An empty browsers list leaves no keys under Browsers.
  EXPECT_TRUE(IniFilesObject(p.settingsPath).getKeyNames("Browsers").isEmpty());
  EXPECT_TRUE(t.prompter().shown().isEmpty());

  // Sections appear in the order of the full save.
  const QByteArray file = t.home().readFile("Orbent.ini");
  const char* order[] = {"[Tester]",     "[Auto File Save]", "[HTML Style]", "[Default Font]",
                         "[Paragraph Button]", "[Unix Options]", "[Display]", "[User Tools]",
                         "[Publish Options]",  "[Directories]",  "[Close Mode]"};
  // Each section must appear after the one before. indexOf gives -1 for a missing section, and
  // that fails the check because last starts at -1.
  qsizetype last = -1;
  for (const char* section : order) {
    qsizetype at = file.indexOf(section);
    EXPECT_GT(at, last) << section;
    last = at;
  }
}

TEST(ProgramSettings, StoredValuesLoadAndValuesThatDoNotConvertGiveDefaults) {
  test::TestProgram t;
  t.home().writeFile("Orbent.ini",
                     "[HTML Style]\r\nLowerCaseFlag=True\r\nBracketParagraphsStyle=9\r\n"
                     "[Display]\r\nWindowWidth=wide\r\nWindowTop=300\r\nToolTips=0\r\n"
                     "BasicToolsTop=1234.5\r\n[Default Font]\r\nBackColor=red\r\n");
  Program& p = t.program();
  // An unconvertible BackColor falls back to systemWindowColor, so that value is set before
  // loading.
  p.systemWindowColor = 0xEEEEEE;
  loadAllSettings(p);
  EXPECT_TRUE(p.options.lowerCaseFlag);
  EXPECT_EQ(p.options.bracketParagraphsStyle, 0);
  EXPECT_EQ(p.options.windowWidth, 640);
  // Twips become pixels: WindowTop 300 gives 20, and BasicToolsTop 1234.5 gives 82.3.
  // BracketParagraphsStyle 9 loads as 0, and WindowWidth "wide" keeps its default 640.
  EXPECT_EQ(p.options.windowTop, 20);
  EXPECT_FALSE(p.options.toolTips);
  EXPECT_DOUBLE_EQ(p.options.basicToolsTop, 82.3);
  EXPECT_EQ(p.options.backColor, 0xEEEEEE);
}

// Positions and sizes are pixels in the program and twips in the file. A file
// reads as it did, and the full save writes back the very bytes it holds, also
// for twips that are no whole pixel, negative, fractional or at the limit of a
// 16-bit key.
TEST(ProgramSettings, FullSaveWritesBackTheFileItLoadedByteForByte) {
  test::TestProgram t;
  QFile fixture(VELTRANE_TESTS_DIR "/settings/fixtures/full_save.ini");
  ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
  // @HOME@ in the fixture is replaced by the test home, and ProBack is created beforehand. A
  // backup directory that does not exist is replaced on load, which would change the saved bytes.
  const QByteArray bytes = fixture.readAll().replace("@HOME@", t.home().dir().toUtf8());
  QDir().mkpath(t.home().dir() + "ProBack");
  t.home().writeFile("Orbent.ini", bytes);
  Program& p = t.program();
  loadAllSettings(p);
  loadLineBreaks(p);

  const ProgramOptions& o = p.options;
  const struct {
    const char* key;
    double pixels;
  } positions[] = {{"WindowTop", 1000 / 15.0},         {"WindowLeft", -1000 / 15.0},
                   {"WindowWidth", 12007 / 15.0},      {"WindowHeight", 32767 / 15.0},
                   {"BasicToolsTop", 1234.5 / 15},     {"BasicToolsLeft", 7 / 15.0},
                   {"UserToolsTop", -3},               {"UserToolsLeft", 100.25 / 15},
                   {"FormToolsTop", 241},              {"FormToolsLeft", 0.1 / 15},
                   {"TableAssistantTop", 123456.789 / 15}, {"TableAssistantLeft", 1}};
  const double loaded[] = {o.windowTop,     o.windowLeft,   o.windowWidth,  o.windowHeight,
                           o.basicToolsTop, o.basicToolsLeft, o.userToolsTop, o.userToolsLeft,
                           o.formToolsTop,  o.formToolsLeft,  o.tableAssistantTop, o.tableAssistantLeft};
  // Each loaded value is the stored twips divided by 15, not rounded; for example 1234.5 twips
  // give 82.3 pixels.
  for (size_t i = 0; i < std::size(positions); ++i)
    EXPECT_DOUBLE_EQ(loaded[i], positions[i].pixels) << positions[i].key;

  ASSERT_TRUE(saveAllSettings(p));
  // Saving multiplies by 15 again and must reproduce the fixture exactly, fractional and negative
  // twips included.
  EXPECT_EQ(t.home().readFile("Orbent.ini"), bytes);
  EXPECT_TRUE(t.prompter().shown().isEmpty());
}

// Windows report whole pixels; the file gets them in twips, and the main
// window's 16-bit keys are held to what they can store.
TEST(ProgramSettings, WindowPositionsAreSavedInTwips) {
  test::TestProgram t;
  Program& p = t.program();
  loadAllSettings(p);
  ProgramOptions& o = p.options;
  o.windowLeft = -7;
  o.windowTop = 3000;
  o.windowWidth = 800;
  o.windowHeight = 600;
  o.basicToolsTop = 40;
  o.userToolsLeft = -2;
  o.formToolsLeft = 2500;
  o.tableAssistantTop = 61;
  ASSERT_TRUE(saveAllSettings(p));
  const struct {
    const char* key;
    const char* text;
  } saved[] = {{"WindowLeft", "-105"},   {"WindowTop", "32767"},    {"WindowWidth", "12000"},
               {"WindowHeight", "9000"}, {"BasicToolsTop", "600"},  {"UserToolsLeft", "-30"},
               {"FormToolsLeft", "37500"}, {"TableAssistantTop", "915"}, {"TableAssistantLeft", "0"}};
  // Pixels times 15: -7 gives -105 and 800 gives 12000. WindowTop 3000 would be 45000, above the
  // 16-bit limit, so 32767 is stored. FormToolsLeft is not held to that limit, so 2500 gives
  // 37500.
  for (const auto& k : saved) EXPECT_EQ(iniValue(p, "Display", k.key), k.text) << k.key;
}

TEST(ProgramSettings, MissingBackupDirectoryFallsBackToProBackAndIsCreated) {
  test::TestProgram t;
  t.home().writeFile("Orbent.ini", "[Directories]\r\nBackupDirectory=/no/such/place/\r\n");
  loadAllSettings(t.program());
  // The stored directory does not exist, so ProBack/ under the program's home is used and created.
  EXPECT_EQ(t->options.backupDirectory, t.home().dir() + "ProBack/");
  EXPECT_TRUE(QFileInfo(t.home().dir() + "ProBack").isDir());
}

TEST(ProgramSettings, UnwritableSettingsFileIsReportedOnce) {
  test::TestProgram t;
  // A directory where the settings file should be: nothing can be written.
  QDir().mkpath(t->settingsPath);
  loadAllSettings(t.program());
  // The failure returns false and shows a single error box for the whole save, not one per key.
  EXPECT_FALSE(saveAllSettings(t.program()));
  ASSERT_EQ(t.prompter().count(), 1);
  EXPECT_EQ(t.prompter().last().text, "Error: Unable to save the settings in " + t->settingsPath);
  EXPECT_EQ(t.prompter().last().title, "Veltrane Pro");
  EXPECT_EQ(t.prompter().last().icon, MsgIcon::Critical);
}

TEST(BrowsersList, EntriesAreParsedAndTheDefaultBrowserIsAppended) {
  test::TestProgram t;
  t.home().writeFile("Orbent.ini",
                     "[Browsers]\r\nNumber=4\r\nBrowser1=no comma here\r\n"
                     "Browser2=,/opt/tools/Viewer.exe\r\nBrowser3= Lynx , /usr/bin/lynx \r\n"
                     "Browser4=Object,{0002DF01-0000-0000-C000-000000000046}\r\n");
  auto registry = std::make_unique<test::FakeRegistry>();
  registry->htmlType = "firefox-esr.desktop";
  registry->command = "\"/usr/lib/firefox-esr/firefox-esr\" \"%1\"";
  t->setRegistry(std::move(registry));
  loadAllSettings(t.program());
  // Browser1 and Browser4 give no entry. An empty name is taken from the path's file name without
  // its extension, and blanks around name and path are trimmed. The default browser comes last:
  // its name is the desktop file name without .desktop and with a capital first letter, and its
  // path is the command's first quoted word.
  ASSERT_EQ(t->browsers.size(), 3);
  EXPECT_EQ(t->browsers[0].name, "Viewer");
  EXPECT_EQ(t->browsers[0].path, "/opt/tools/Viewer.exe");
  EXPECT_EQ(t->browsers[1].name, "Lynx");
  EXPECT_EQ(t->browsers[1].path, "/usr/bin/lynx");
  EXPECT_EQ(t->browsers[2].name, "Firefox-esr");
  EXPECT_EQ(t->browsers[2].path, "/usr/lib/firefox-esr/firefox-esr");
  // No test browser was stored: the default browser is selected.
  EXPECT_EQ(t->selectedBrowser.path, "/usr/lib/firefox-esr/firefox-esr");
  EXPECT_EQ(t->selectedBrowser.programName, "FIREFOX-ESR");

  ASSERT_TRUE(saveAllSettings(t.program()));
  // Saving renumbers the list, so Number becomes 3 and the default browser is stored as Browser3.
  EXPECT_EQ(iniValue(t.program(), "Browsers", "Number"), "3");
  EXPECT_EQ(iniValue(t.program(), "Browsers", "Browser3"),
            "Firefox-esr,/usr/lib/firefox-esr/firefox-esr");
  // Keys beyond the count stay in the file.
  EXPECT_EQ(iniValue(t.program(), "Browsers", "Browser4"),
            "Object,{0002DF01-0000-0000-C000-000000000046}");
}

TEST(BrowsersList, DefaultBrowserAlreadyListedIsNotAddedTwice) {
  test::TestProgram t;
  t.home().writeFile("Orbent.ini",
                     "[Tester]\r\nTestProgram=Internal Viewer\r\n"
                     "[Browsers]\r\nNumber=1\r\nBrowser1=My Chrome,/usr/bin/CHROMIUM\r\n");
  auto registry = std::make_unique<test::FakeRegistry>();
  registry->htmlType = "chromium.desktop";
  registry->command = "/usr/bin/chromium %U";
  t->setRegistry(std::move(registry));
  loadAllSettings(t.program());
  // The listed path matches the default browser's path without regard to case, so nothing is
  // appended. The stored TestProgram selects the internal viewer.
  EXPECT_EQ(t->browsers.size(), 1);
  EXPECT_TRUE(t->selectedBrowser.internal);
  EXPECT_EQ(testProgramText(t->selectedBrowser), "Internal Viewer");
}

TEST(RecentFiles, NewNamesShiftTheListAndKnownNamesLeaveIt) {
  test::TestProgram t;
  Program& p = t.program();
  rebuildRecentFiles(p);
  // With no stored names, every entry is hidden.
  EXPECT_FALSE(p.recentFiles[0].visible);
  for (const char* name : {"/w/a.htm", "/w/b.htm", "/w/c.htm", "/w/d.htm", "/w/e.htm"})
    addRecentFile(p, name);
  // Each new name goes first in the file, so after five additions e is first and b is fourth.
  EXPECT_EQ(iniValue(p, "Recent Files", "RecentFile1"), "/w/e.htm");
  EXPECT_EQ(iniValue(p, "Recent Files", "RecentFile4"), "/w/b.htm");
  const QByteArray before = t.home().readFile("Orbent.ini");
  addRecentFile(p, "/W/C.HTM");
  // A name already listed, compared without case, leaves the file byte for byte unchanged.
  EXPECT_EQ(t.home().readFile("Orbent.ini"), before);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(p.recentFiles[size_t(i)].visible);
  EXPECT_EQ(p.recentFiles[0].caption, "/w/e.htm");
}

TEST(RecentFiles, NotUsedEntriesStayHidden) {
  test::TestProgram t;
  t.home().writeFile("Orbent.ini",
                     "[Recent Files]\r\nRecentFile1= /w/x.htm \r\nRecentFile2=not used\r\n");
  rebuildRecentFiles(t.program());
  // Stored names are trimmed. "not used" marks an empty entry, and entries with no key stay hidden
  // too.
  EXPECT_TRUE(t->recentFiles[0].visible);
  EXPECT_EQ(t->recentFiles[0].caption, "/w/x.htm");
  EXPECT_FALSE(t->recentFiles[1].visible);
  EXPECT_FALSE(t->recentFiles[2].visible);
}

TEST(StartTemplate, BuiltInTemplateFollowsLowerCaseButKeepsProductName) {
  test::TestProgram t;
  t.home().writeFile("Orbent.ini", "[HTML Style]\r\nLowerCaseFlag=True\r\n");
  loadAllSettings(t.program());
  // With LowerCaseFlag set, the built-in template's tags are lowercase, while the meta content
  // keeps its mixed-case text.
  EXPECT_EQ(t->startTemplateHead,
            "<html>\r\n<head>\r\n<title>~~</title>\r\n"
            "<meta name=\"editor\" content=\"Veltrane Pro - http://www.orbent.example/\">\r\n"
            "</head>\r\n<body>\r\n");
  EXPECT_EQ(t->startTemplateTail, "\r\n</body>\r\n</html>\r\n");
}

TEST(StartTemplate, TemplateFileSplitsAtTheFirstMarker) {
  test::TestProgram t;
  t.home().writeFile("Startup.templ", "<P>head ~~ here~*middle~*tail");
  loadAllSettings(t.program());
  // The file is split at the first ~* only: later markers stay in the tail and ~~ is left alone. A
  // file with no marker becomes all head.
  EXPECT_EQ(t->startTemplateHead, "<P>head ~~ here");
  EXPECT_EQ(t->startTemplateTail, "middle~*tail");
  t.home().writeFile("Startup.templ", "no marker");
  loadStartTemplate(t.program());
  EXPECT_EQ(t->startTemplateHead, "no marker");
  EXPECT_EQ(t->startTemplateTail, "");
}

}  // namespace

// File dialogs of a new user start in the documents folder, never in a folder
// that does not exist (Qt would show the settings folder instead).
TEST(DialogStart, NewUsersStartInTheirDocumentsFolder) {
  QTemporaryDir home;
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  // HOME and XDG_CONFIG_HOME point into an empty temporary folder, so the documents lookup sees a
  // new user; both are restored at the end.
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
  const QString h = home.path();

  test::TestProgram t;
  t->options.openDirectory.clear();
  t->options.webRoot = defaultWebRoot();
  EXPECT_EQ(documentsDirectory(), h);  // no documents folder yet: home
  t->setDialogDirectory();
  EXPECT_EQ(t->dialogDirectory, h + "/");

  QDir(h).mkpath("Documents/site");
  EXPECT_EQ(documentsDirectory(), h + "/Documents");
  t->setDialogDirectory();
  EXPECT_EQ(t->dialogDirectory, h + "/Documents/");

  const struct {
    QString asked, expected;
  } cases[] = {
      {"", h + "/Documents"},
      {h + "/Documents/site", h + "/Documents/site"},
      {h + "/Documents/site/", h + "/Documents/site"},
      {h + "/Documents/site/gone/deeper", h + "/Documents/site"},
      {"/no-such-folder-anywhere/x", h + "/Documents"},
  };
  // The nearest existing folder is returned, with no trailing slash. An empty path, or one whose
  // top folder does not exist, gives the documents folder.
  for (const auto& c : cases) EXPECT_EQ(existingDirectoryFor(c.asked), c.expected) << c.asked.toStdString();

  QDir(h).mkpath("WebRoot");  // once the web root exists, dialogs start there
  t->setDialogDirectory();
  // Like every dialogDirectory set here, the web root gets a trailing slash.
  EXPECT_EQ(t->dialogDirectory, h + "/WebRoot/");

  qputenv("HOME", oldHome);
  if (oldConfig.isEmpty())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", oldConfig);
}
