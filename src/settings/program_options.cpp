/*
 * Loads and saves the program's options through the settings file and builds the run state derived
 * from them. loadAllSettings reads each key through Reader, which gives the default for a missing
 * or unconvertible value, and then calls loadStartTemplate, loadBrowsersList and
 * selectTestBrowserAtStart in that order. The order matters because the browser choice depends on
 * the list and on the default browser found with it. saveAllSettings writes each key through
 * Writer, which carries on past a failed write and reports one error box at the end. Positions and
 * sizes are pixels in memory and twips in the file. The recent-file functions shift four
 * RecentFile keys and rebuild program.recentFiles from them.
 */
#include "settings/program_options.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#include "settings/helpers.h"
#include "settings/ini_store.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/text_codec.h"

namespace vt {

namespace {

// Orbent.ini keeps window positions and sizes in twips, 15 to the pixel.
constexpr int TwipsPerPixel = 15;

// Example: 1500 twips read as 100 pixels, and 100.4 pixels are written as 1506 twips.
double pixelsOf(double twips) { return twips / TwipsPerPixel; }
double twipsOf(double pixels) { return pixels * TwipsPerPixel; }
// The 16-bit keys of the main window: the nearest whole twip (the division on
// reading and the multiplication here leave a value off by a rounding error),
// limited to what the key holds.
int int16TwipsOf(double pixels) { return std::clamp(qRound(twipsOf(pixels)), -32768, 32767); }

// Reads and converts the keys of the settings file, remembering the file.
class Reader {
 public:
  // Each read goes through readSetting, which reads the file again; nothing is held but the file
  // name.
  explicit Reader(const Program& p) : m_file(p.settingsPath) {}
  QString text(const char* section, const char* key, const QString& def = QString()) const {
    return readSetting(m_file, QLatin1String(section), QLatin1String(key), def);
  }
  // The default is turned into text with iniText and passed as the default text, so a missing key
  // and a key that does not convert both end in def.
  bool boolean(const char* section, const char* key, bool def) const {
    return iniBool(text(section, key, iniText(def)), def);
  }
  int int16(const char* section, const char* key, int def) const {
    return iniInt16(text(section, key, iniText(def)), def);
  }
  qint32 int32(const char* section, const char* key, qint32 def) const {
    return iniInt32(text(section, key, iniText(int(def))), def);
  }
  double real(const char* section, const char* key, double def) const {
    return iniReal(text(section, key, iniText(def)), def);
  }
  // A position or size in pixels, from a real or a 16-bit key in twips.
  double realPixels(const char* section, const char* key) const {
    // A missing key gives 0 twips, so a position never saved starts at pixel 0.
    return pixelsOf(real(section, key, 0));
  }
  // The pixel default becomes twips for the 16-bit key: a default of 600 pixels is 9000 twips and
  // reads back as 600 pixels when the key is missing, while a stored 40000 is out of range and
  // also gives the default.
  double int16Pixels(const char* section, const char* key, double defPixels) const {
    return pixelsOf(int16(section, key, int16TwipsOf(defPixels)));
  }

 private:
  QString m_file;
};

// Writes keys, remembering whether any write failed.
class Writer {
 public:
  explicit Writer(const Program& p) : m_file(p.settingsPath) {}
  // A failed key sets m_failed but the keys after it are still written, so one bad key does not
  // lose the rest.
  void operator()(const char* section, const char* key, const QString& value) {
    if (!writeSetting(m_file, QLatin1String(section), QLatin1String(key), value)) m_failed = true;
  }
  void operator()(const char* section, const char* key, bool value) {
    (*this)(section, key, iniText(value));
  }
  void operator()(const char* section, const char* key, int value) {
    (*this)(section, key, iniText(value));
  }
  void operator()(const char* section, const char* key, double value) {
    (*this)(section, key, iniText(value));
  }
  bool failed() const { return m_failed; }
  // Adds a failure that did not come from a key write, as saveAllSettings does for the browser
  // list.
  void fail() { m_failed = true; }

 private:
  QString m_file;
  bool m_failed = false;
};

// File name without directory and extension.
QString programFileName(const QString& path) {
  // Backslashes become forward slashes first, so "C:\tools\view.exe" gives "view" like
  // "/usr/bin/view".
  return splitPath(forwardSlashesOnly(path)).name;
}

// Lower case with the first letter raised: "VIEW" gives "View".
QString capitalised(const QString& s) {
  QString t = s.toLower();
  if (!t.isEmpty()) t[0] = t[0].toUpper();
  return t;
}

}  // namespace

QString defaultWebRoot() { return QDir::homePath() + QStringLiteral("/WebRoot/"); }

// Falls back to the home directory when the documents location is unknown or not a directory.
QString documentsDirectory() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

// Walks up to the nearest existing ancestor: with /home/u present and /home/u/a missing,
// "/home/u/a/b" gives /home/u. A relative path is first made absolute against the current
// directory. Blank input, or a walk that reaches the file-system root, gives documentsDirectory.
QString existingDirectoryFor(const QString& directory) {
  if (directory.trimmed().isEmpty()) return documentsDirectory();
  QString dir = QDir::cleanPath(QDir(directory).absolutePath());
  while (!QFileInfo(dir).isDir()) {
    const QString parent = QFileInfo(dir).absolutePath();
    if (parent == dir) return documentsDirectory();
    dir = parent;
  }
  // The file-system root is no place to start either.
  return dir == QLatin1String("/") ? documentsDirectory() : dir;
}

// Empty stays empty, so a missing path never turns into "/".
QString withTrailingSlash(const QString& path) {
  if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) return path;
  return path + QLatin1Char('/');
}

// d holds ProgramOptions' own defaults; keys whose defaults depend on the program directory or the
// system colour take them from program instead.
void loadAllSettings(Program& program) {
  const Reader r(program);
  ProgramOptions& o = program.options;
  const ProgramOptions d;  // defaults of keys that do not depend on the directory

  // 1
  o.insertStartTemplate = true;
  // These two are set on every load, not read from the file.
  o.useForwardSlashes = true;
  // 2
  o.startupUseURL = r.boolean("Tester", "StartupUseURL", d.startupUseURL);
  o.ddeUseURL = r.boolean("Tester", "DDEUseURL", d.ddeUseURL);
  o.testProgram = r.text("Tester", "TestProgram");
  // 3
  o.fontName = r.text("Default Font", "FontName", d.fontName);
  o.fontSize = r.text("Default Font", "FontSize", d.fontSize);
  o.fontBold = r.text("Default Font", "FontBold", d.fontBold);
  o.fontItalic = r.text("Default Font", "FontItalic", d.fontItalic);
  o.foreColor = r.int32("Default Font", "ForeColor", d.foreColor);
  // BackColor defaults to systemWindowColor, not to a ProgramOptions default.
  o.backColor = r.int32("Default Font", "BackColor", program.systemWindowColor);
  // 4
  o.windowState = r.int16("Display", "WindowState", d.windowState);
  // The main window's keys are 16-bit twips; see int16Pixels.
  o.windowTop = r.int16Pixels("Display", "WindowTop", d.windowTop);
  o.windowLeft = r.int16Pixels("Display", "WindowLeft", d.windowLeft);
  o.windowWidth = r.int16Pixels("Display", "WindowWidth", d.windowWidth);
  o.windowHeight = r.int16Pixels("Display", "WindowHeight", d.windowHeight);
  // 5
  o.lowerCaseFlag = r.boolean("HTML Style", "LowerCaseFlag", d.lowerCaseFlag);
  o.useColoredTags = r.boolean("HTML Style", "UseColoredTags", d.useColoredTags);
  o.bracketParagraphs = r.boolean("HTML Style", "BracketParagraphs", d.bracketParagraphs);
  o.bracketParagraphsStyle = r.int16("HTML Style", "BracketParagraphsStyle", 0);
  // Only styles 0 to 3 are kept; any other stored value becomes 0.
  if (o.bracketParagraphsStyle < 0 || o.bracketParagraphsStyle > 3) o.bracketParagraphsStyle = 0;
  o.startupTemplate = r.text("HTML Style", "StartupTemplate",
                             program.programDirectory + QStringLiteral("Startup.templ"));
  // 6
  o.ddeFlag = r.boolean("Tester", "DDEFlag", d.ddeFlag);
  o.alternateBrowseMode = r.boolean("Tester", "AlternateBrowseMode", d.alternateBrowseMode);
  // 7
  o.convertUnixFlag = r.boolean("Unix Options", "ConvertUnixFlag", d.convertUnixFlag);
  // 8
  o.autoBackup = r.boolean("Auto File Save", "AutoBackup", d.autoBackup);
  o.autoSaveFlag = r.boolean("Tester", "AutoSaveFlag", d.autoSaveFlag);
  o.saveOnClose = r.boolean("Auto File Save", "SaveOnClose", d.saveOnClose);
  o.saveEveryFive = r.boolean("Auto File Save", "SaveEveryFive", d.saveEveryFive);
  // 9
  o.lowerToolBarVisible = r.boolean("Display", "LowerToolBarVisible", d.lowerToolBarVisible);
  o.basicToolsTop = r.realPixels("Display", "BasicToolsTop");
  o.basicToolsLeft = r.realPixels("Display", "BasicToolsLeft");
  o.basicToolsVisible = r.boolean("Display", "BasicToolsVisible", d.basicToolsVisible);
  o.userToolsTop = r.realPixels("Display", "UserToolsTop");
  o.userToolsLeft = r.realPixels("Display", "UserToolsLeft");
  o.userToolsVisible = r.boolean("Display", "UserToolsVisible", d.userToolsVisible);
  o.userToolsSize = r.int16("Display", "UserToolsSize", 0);
  o.toolTips = r.boolean("Display", "ToolTips", d.toolTips);
  // 10
  o.userToolsPath = withTrailingSlash(r.text("User Tools", "UserToolsPath", program.programDirectory));
  // userToolsPath gets its trailing slash on the line above before userToolsFile is built on it; a
  // missing key gives the program directory.
  program.userToolsFile = o.userToolsPath + QStringLiteral("default.ut");
  // 11
  if (program.hooks.loadUserButtons) {
    // The hook runs after userToolsPath and userToolsFile are set; a failure shows a box with the
    // path and loading goes on.
    QString path;
    if (!program.hooks.loadUserButtons(program, &path))
      showErrorText(program, QStringLiteral("Trouble loading user defined buttons file ") + path);
  }
  // 12
  o.formToolsTop = r.realPixels("Display", "FormToolsTop");
  o.formToolsLeft = r.realPixels("Display", "FormToolsLeft");
  o.formToolsVisible = r.boolean("Display", "FormToolsVisible", false);
  o.tableAssistantTop = r.realPixels("Display", "TableAssistantTop");
  o.tableAssistantLeft = r.realPixels("Display", "TableAssistantLeft");
  o.tableAssistantVisible = r.boolean("Display", "TableAssistantVisible", false);
  // 13
  o.saveDirectory = r.text("Directories", "SaveDirectory");
  o.openDirectory = r.text("Directories", "OpenDirectory");
  o.imageDirectory = r.text("Directories", "ImageDirectory");
  o.backupDirectory = r.text("Directories", "BackupDirectory");
  // A missing or vanished backup directory is replaced by ProBack in the program directory, which
  // is created; the new value is only in memory until the next save.
  if (o.backupDirectory.isEmpty() || !QFileInfo(o.backupDirectory).isDir()) {
    o.backupDirectory = program.programDirectory + QStringLiteral("ProBack/");
    makeDirectoryPath(o.backupDirectory);
  }
  // 14
  loadStartTemplate(program);
  // 15
  loadBrowsersList(program);
  // loadStartTemplate above runs after startupTemplate and lowerCaseFlag are read, since the
  // built-in template depends on them; the browser list is loaded before this choice because it
  // reads browsers and defaultBrowserPath.
  selectTestBrowserAtStart(program);
  // 16
  o.webRoot = withTrailingSlash(r.text("Publish Options", "WebRoot", defaultWebRoot()));
  // webRoot above always ends in a slash and defaults to ~/WebRoot/.
  o.webRootQuery = r.text("Publish Options", "WebRootQuery");
  o.showAllFiles = r.boolean("Publish Options", "ShowAllFiles", false);
}

void loadLineBreaks(Program& program) {
  // Read apart from loadAllSettings; a value outside 0 to 3 becomes 0.
  int v = Reader(program).int16("Paragraph Button", "LineBreaks", 0);
  program.options.lineBreaks = (v >= 0 && v <= 3) ? v : 0;
}

bool saveAllSettings(Program& program) {
  // Each key is one full read and atomic rewrite of the file, done in the order below.
  Writer w(program);
  const ProgramOptions& o = program.options;
  // 1
  w("Tester", "DDEFlag", o.ddeFlag);
  w("Tester", "StartupUseURL", o.startupUseURL);
  w("Tester", "DDEUseURL", o.ddeUseURL);
  w("Tester", "AlternateBrowseMode", o.alternateBrowseMode);
  w("Tester", "AutoSaveFlag", o.autoSaveFlag);
  // 2
  w("Auto File Save", "SaveOnClose", o.saveOnClose);
  w("Auto File Save", "SaveEveryFive", o.saveEveryFive);
  w("Auto File Save", "AutoBackup", o.autoBackup);
  // 3
  w("HTML Style", "LowerCaseFlag", o.lowerCaseFlag);
  w("HTML Style", "UseColoredTags", o.useColoredTags);
  w("HTML Style", "BracketParagraphs", o.bracketParagraphs);
  w("HTML Style", "BracketParagraphsStyle", o.bracketParagraphsStyle);
  // 4
  w("Default Font", "FontName", o.fontName);
  w("Default Font", "FontSize", o.fontSize);
  w("Default Font", "FontBold", o.fontBold);
  w("Default Font", "FontItalic", o.fontItalic);
  // Colours are cast to int so they take the int overload of iniText, and iniInt32 reads them
  // back.
  w("Default Font", "ForeColor", int(o.foreColor));
  w("Default Font", "BackColor", int(o.backColor));
  // 5
  w("Paragraph Button", "LineBreaks", o.lineBreaks);
  w("Unix Options", "ConvertUnixFlag", o.convertUnixFlag);
  // 6, 7 (the windows copy their state into the options before the save)
  w("Display", "LowerToolBarVisible", o.lowerToolBarVisible);
  // Toolbox positions are stored as real twips: 100.5 pixels become 1507.5, which iniText writes
  // as "1507.5", so nothing is rounded between runs.
  w("Display", "BasicToolsTop", twipsOf(o.basicToolsTop));
  w("Display", "BasicToolsLeft", twipsOf(o.basicToolsLeft));
  w("Display", "BasicToolsVisible", o.basicToolsVisible);
  w("Display", "LowerToolBarVisible", o.lowerToolBarVisible);
  // 8
  w("Display", "UserToolsTop", twipsOf(o.userToolsTop));
  w("Display", "UserToolsLeft", twipsOf(o.userToolsLeft));
  w("Display", "UserToolsVisible", o.userToolsVisible);
  w("Display", "UserToolsSize", o.userToolsSize);
  // 9
  if (program.hooks.saveUserButtons) {
    QString path;
    if (!program.hooks.saveUserButtons(program, &path))
      showErrorText(program, QStringLiteral("Trouble saving user defined buttons in ") + path);
  }
  // 10
  w("User Tools", "UserToolsPath", o.userToolsPath);
  // 11
  w("Publish Options", "WebRoot", o.webRoot);
  w("Publish Options", "ShowAllFiles", o.showAllFiles);
  // 12
  w("Display", "ToolTips", o.toolTips);
  // 13
  w("Display", "WindowState", o.windowState == 2 ? 2 : 0);
  // The window state above is stored as 2 or else 0, and the geometry is written only in state 0,
  // so any other state leaves the last stored geometry in the file.
  if (o.windowState == 0) {
    w("Display", "WindowTop", int16TwipsOf(o.windowTop));
    w("Display", "WindowLeft", int16TwipsOf(o.windowLeft));
    w("Display", "WindowWidth", int16TwipsOf(o.windowWidth));
    w("Display", "WindowHeight", int16TwipsOf(o.windowHeight));
  }
  // 14
  w("Display", "FormToolsTop", twipsOf(o.formToolsTop));
  w("Display", "FormToolsLeft", twipsOf(o.formToolsLeft));
  w("Display", "FormToolsVisible", o.formToolsVisible);
  // 15
  w("Display", "TableAssistantTop", twipsOf(o.tableAssistantTop));
  w("Display", "TableAssistantLeft", twipsOf(o.tableAssistantLeft));
  w("Display", "TableAssistantVisible", o.tableAssistantVisible);
  // 16
  w("Directories", "SaveDirectory", o.saveDirectory);
  w("Directories", "OpenDirectory", o.openDirectory);
  w("Directories", "ImageDirectory", o.imageDirectory);
  w("Directories", "BackupDirectory", o.backupDirectory);
  // 17
  w("Tester", "TestProgram", testProgramText(program.selectedBrowser));
  // 18
  if (!saveBrowsersList(program)) w.fail();
  // 19
  w("Close Mode", "ClosedByUser", true);

  // A failure from any key, or from the browser list reported through fail, gives one error box
  // naming the settings file.
  if (w.failed()) {
    showErrorText(program, QStringLiteral("Unable to save the settings in ") + program.settingsPath);
    return false;
  }
  return true;
}

QString builtInTemplateHead(const Program& program) {
  const QString crlf = QStringLiteral("\r\n");
  // The title is the placeholder "~~"; each tag goes through tagCase and follows lowerCaseFlag,
  // while the quoted editor text is kept as written, and each line ends in CR LF.
  return tagCase(program, QStringLiteral("<HTML>")) + crlf + tagCase(program, QStringLiteral("<HEAD>")) +
         crlf + tagCase(program, QStringLiteral("<TITLE>")) + QStringLiteral("~~") +
         tagCase(program, QStringLiteral("</TITLE>")) + crlf +
         tagCase(program, QStringLiteral("<META NAME=\"EDITOR\" CONTENT=")) + QLatin1Char('"') +
         QString::fromLatin1(ProductName) + QStringLiteral(" - ") + QString::fromLatin1(MakerAddress) +
         QStringLiteral("\">") + crlf + tagCase(program, QStringLiteral("</HEAD>")) + crlf +
         tagCase(program, QStringLiteral("<BODY>")) + crlf;
}

QString builtInTemplateTail(const Program& program) {
  const QString crlf = QStringLiteral("\r\n");
  return crlf + tagCase(program, QStringLiteral("</BODY>")) + crlf +
         tagCase(program, QStringLiteral("</HTML>")) + crlf;
}

void loadStartTemplate(Program& program) {
  const QString path = program.options.startupTemplate;
  QString text;
  // A missing or unreadable template file gives the built-in head and tail.
  if (!QFileInfo(path).isFile() || !readTextFile(path, &text)) {
    program.startTemplateHead = builtInTemplateHead(program);
    program.startTemplateTail = builtInTemplateTail(program);
    return;
  }
  // The text is split at its first "~*", the two characters dropped: "H~*T" gives head "H" and
  // tail "T"; without the marker the whole file is the head and the tail is empty.
  qsizetype marker = text.indexOf(QStringLiteral("~*"));
  if (marker < 0) {
    program.startTemplateHead = text;
    program.startTemplateTail.clear();
  } else {
    program.startTemplateHead = text.left(marker);
    program.startTemplateTail = text.mid(marker + 2);
  }
}

void loadBrowsersList(Program& program) {
  const Reader r(program);
  program.browsers.clear();
  program.defaultBrowserPath.clear();
  // Browser1 to BrowserN are read, N being the Number key and a negative count taken as 0. Each
  // value is "name,path"; an entry without a comma or with an empty path is skipped, and an empty
  // name is made from the program file name.
  const int count = std::max(0, r.int16("Browsers", "Number", 0));
  for (int i = 1; i <= count; ++i) {
    const QString entry = r.text("Browsers", QStringLiteral("Browser%1").arg(i).toLatin1().constData());
    const qsizetype comma = entry.indexOf(QLatin1Char(','));
    if (comma < 0) continue;
    QString name = entry.left(comma).trimmed();
    QString path = entry.mid(comma + 1).trimmed();
    // A path starting with '{' is looked up in the registry under "CLSID\" followed by that path,
    // value LocalServer32; an empty result skips the entry.
    if (path.startsWith(QLatin1Char('{')))
      path = program.registry().read(QStringLiteral("CLSID\\") + path, QStringLiteral("LocalServer32"));
    if (path.isEmpty()) continue;
    if (name.isEmpty()) name = capitalised(programFileName(path));
    program.browsers.push_back({name, path});
  }

  // The system's default browser.
  const QString typeName = program.registry().read(QStringLiteral(".htm"), QString());
  // The default browser is the open command registered for the type name that .htm maps to.
  if (typeName.isEmpty()) return;
  QString command = program.registry().read(typeName + QStringLiteral("\\shell\\open"),
                                            QStringLiteral("command"));
  if (command.isEmpty()) return;
  // Only the program is kept from the command: a quoted one up to its closing quote, otherwise up
  // to the first blank, so both a quoted "/usr/bin/view" followed by %1 and an unquoted
  // "/usr/bin/view %1" give /usr/bin/view.
  if (command.startsWith(QLatin1Char('"'))) {
    qsizetype close = command.indexOf(QLatin1Char('"'), 1);
    command = close > 0 ? command.mid(1, close - 1) : command.mid(1);
  } else if (command.contains(QLatin1Char(' '))) {
    command = command.left(command.indexOf(QLatin1Char(' ')));
  }
  if (command.isEmpty()) return;
  program.defaultBrowserPath = command;
  // Matching is by file name without directory or extension, in any letter case, so a listed
  // /opt/view/View and a default /usr/bin/view count as the same browser and nothing is added.
  const QString wanted = programFileName(command).toLower();
  for (const BrowserEntry& b : program.browsers)
    if (programFileName(b.path).toLower() == wanted) return;
  // Named after its own program file, so the list shows what it is.
  program.browsers.push_back({capitalised(programFileName(command)), command});
}

bool saveBrowsersList(Program& program) {
  // An empty list writes nothing and counts as success, leaving the stored list as it was.
  if (program.browsers.isEmpty()) return true;
  Writer w(program);
  w("Browsers", "Number", int(program.browsers.size()));
  for (int i = 0; i < program.browsers.size(); ++i) {
    QString name = program.browsers[i].name;
    if (name.isEmpty()) name = QStringLiteral("Browser %1").arg(i + 1);
    // Nameless entries are saved as "Browser n". Keys beyond a new, shorter count stay in the file
    // but are not read, since loading stops at Number.
    w("Browsers", QStringLiteral("Browser%1").arg(i + 1).toLatin1().constData(),
      name + QLatin1Char(',') + program.browsers[i].path);
  }
  return !w.failed();
}

void selectTestBrowserAtStart(Program& program) {
  TestBrowser& t = program.selectedBrowser;
  // Starts from an empty choice, so nothing from an earlier selection carries over.
  t = TestBrowser{};
  const QString stored = program.options.testProgram;
  const qsizetype comma = stored.indexOf(QLatin1Char(','));
  // A stored text without a comma is either the internal viewer or unusable; an unusable one
  // leaves the name "Browser 1" with no path, to be filled below.
  if (comma < 0) {
    if (stored.toLower() == QLatin1String("internal viewer")) {
      t.name = QStringLiteral("Internal Viewer");
      t.internal = true;
    } else {
      t.name = QStringLiteral("Browser 1");
    }
  } else {
    t.name = stored.left(comma).trimmed();
    t.path = stored.mid(comma + 1).trimmed();
    if (t.path.toLower() == QLatin1String("internal viewer")) {
      t.internal = true;
      t.path.clear();
    }
  }
  // A choice without a path takes the system default browser, named after a listed entry with the
  // same program file name when there is one, the last such entry winning.
  if (!program.defaultBrowserPath.isEmpty() && t.path.isEmpty() && !t.internal) {
    t.path = program.defaultBrowserPath;
    const QString wanted = programFileName(t.path).toLower();
    for (const BrowserEntry& b : program.browsers)
      if (programFileName(b.path).toLower() == wanted) t.name = b.name;
  } else if (program.defaultBrowserPath.isEmpty() && !program.browsers.isEmpty() &&
             t.path.isEmpty() && !t.internal) {
    // With no default browser, the first listed browser is taken.
    t.path = program.browsers.first().path;
    t.name = program.browsers.first().name;
  }
  // The choice falls back to the internal viewer only when there is no path and no listed browser;
  // a stored internal viewer stays internal either way.
  if (t.internal || t.path.isEmpty()) {
    if (program.browsers.isEmpty()) {
      t.internal = true;
      t.name = QStringLiteral("Internal Viewer");
      t.path.clear();
    }
  }
  // Example: the path /usr/bin/view gives programName "VIEW".
  if (!t.path.isEmpty()) t.programName = programFileName(t.path).toUpper();
}

// Gives one of the two forms selectTestBrowserAtStart reads back: "Internal Viewer" with no comma,
// or name, comma, path.
QString testProgramText(const TestBrowser& browser) {
  if (browser.internal) return QStringLiteral("Internal Viewer");
  return browser.name + QLatin1Char(',') + browser.path;
}

void rebuildRecentFiles(Program& program) {
  // A missing RecentFile key reads as "Not Used".
  const Reader r(program);
  for (int i = 0; i < 4; ++i) {
    QString v = r.text("Recent Files", QStringLiteral("RecentFile%1").arg(i + 1).toLatin1().constData(),
                       QStringLiteral("Not Used"));
    // Only slots whose text does not start with NOT USED, in any letter case, are changed: they
    // are shown with the trimmed text, while the other slots keep their flag and caption.
    if (!v.isEmpty() && v.left(8).toUpper() != QLatin1String("NOT USED")) {
      program.recentFiles[size_t(i)].visible = true;
      program.recentFiles[size_t(i)].caption = v.trimmed();
    }
  }
  Q_EMIT program.recentFilesChanged();
}

void addRecentFile(Program& program, const QString& name) {
  // A name already shown, compared without regard to letter case, is not added again, and the list
  // does not move.
  bool shown = false;
  for (const RecentFileEntry& e : program.recentFiles)
    shown = shown || (e.visible && e.caption.compare(name, Qt::CaseInsensitive) == 0);
  // All three old values are read before any write, so each key shifts down one place; the old
  // RecentFile4 is lost and name becomes RecentFile1.
  if (!shown) {
    const Reader r(program);
    const QString f = program.settingsPath;
    const QString s = QStringLiteral("Recent Files");
    const QString three = r.text("Recent Files", "RecentFile3", QStringLiteral("Not Used"));
    const QString two = r.text("Recent Files", "RecentFile2", QStringLiteral("Not Used"));
    const QString one = r.text("Recent Files", "RecentFile1", QStringLiteral("Not Used"));
    writeSetting(f, s, QStringLiteral("RecentFile4"), three);
    writeSetting(f, s, QStringLiteral("RecentFile3"), two);
    writeSetting(f, s, QStringLiteral("RecentFile2"), one);
    writeSetting(f, s, QStringLiteral("RecentFile1"), name);
  }
  // The entries are rebuilt from the file in both cases, and recentFilesChanged is emitted.
  rebuildRecentFiles(program);
}

}  // namespace vt
