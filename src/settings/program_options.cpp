#include "settings/program_options.h"

#include <QDir>
#include <QFileInfo>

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

double pixelsOf(double twips) { return twips / TwipsPerPixel; }
double twipsOf(double pixels) { return pixels * TwipsPerPixel; }
// The 16-bit keys of the main window: the nearest whole twip (the division on
// reading and the multiplication here leave a value off by a rounding error),
// limited to what the key holds.
int int16TwipsOf(double pixels) { return std::clamp(qRound(twipsOf(pixels)), -32768, 32767); }

// Reads and converts the keys of the settings file, remembering the file.
class Reader {
 public:
  explicit Reader(const Program& p) : m_file(p.SettingsPath) {}
  QString text(const char* section, const char* key, const QString& def = QString()) const {
    return ReadSetting(m_file, QLatin1String(section), QLatin1String(key), def);
  }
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
    return pixelsOf(real(section, key, 0));
  }
  double int16Pixels(const char* section, const char* key, double defPixels) const {
    return pixelsOf(int16(section, key, int16TwipsOf(defPixels)));
  }

 private:
  QString m_file;
};

// Writes keys, remembering whether any write failed.
class Writer {
 public:
  explicit Writer(const Program& p) : m_file(p.SettingsPath) {}
  void operator()(const char* section, const char* key, const QString& value) {
    if (!WriteSetting(m_file, QLatin1String(section), QLatin1String(key), value)) m_failed = true;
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
  void fail() { m_failed = true; }

 private:
  QString m_file;
  bool m_failed = false;
};

// File name without directory and extension.
QString programFileName(const QString& path) {
  return SplitPath(ForwardSlashesOnly(path)).name;
}

QString capitalised(const QString& s) {
  QString t = s.toLower();
  if (!t.isEmpty()) t[0] = t[0].toUpper();
  return t;
}

}  // namespace

QString DefaultWebRoot() { return QDir::homePath() + QStringLiteral("/WebRoot/"); }

QString WithTrailingSlash(const QString& path) {
  if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) return path;
  return path + QLatin1Char('/');
}

void LoadAllSettings(Program& program) {
  const Reader r(program);
  ProgramOptions& o = program.Options;
  const ProgramOptions d;  // defaults of keys that do not depend on the directory

  // 1
  o.InsertStartTemplate = true;
  o.UseForwardSlashes = true;
  // 2
  o.StartupUseURL = r.boolean("Tester", "StartupUseURL", d.StartupUseURL);
  o.DDEUseURL = r.boolean("Tester", "DDEUseURL", d.DDEUseURL);
  o.TestProgram = r.text("Tester", "TestProgram");
  // 3
  o.FontName = r.text("Default Font", "FontName", d.FontName);
  o.FontSize = r.text("Default Font", "FontSize", d.FontSize);
  o.FontBold = r.text("Default Font", "FontBold", d.FontBold);
  o.FontItalic = r.text("Default Font", "FontItalic", d.FontItalic);
  o.ForeColor = r.int32("Default Font", "ForeColor", d.ForeColor);
  o.BackColor = r.int32("Default Font", "BackColor", program.SystemWindowColor);
  // 4
  o.WindowState = r.int16("Display", "WindowState", d.WindowState);
  o.WindowTop = r.int16Pixels("Display", "WindowTop", d.WindowTop);
  o.WindowLeft = r.int16Pixels("Display", "WindowLeft", d.WindowLeft);
  o.WindowWidth = r.int16Pixels("Display", "WindowWidth", d.WindowWidth);
  o.WindowHeight = r.int16Pixels("Display", "WindowHeight", d.WindowHeight);
  // 5
  o.LowerCaseFlag = r.boolean("HTML Style", "LowerCaseFlag", d.LowerCaseFlag);
  o.UseColoredTags = r.boolean("HTML Style", "UseColoredTags", d.UseColoredTags);
  o.BracketParagraphs = r.boolean("HTML Style", "BracketParagraphs", d.BracketParagraphs);
  o.BracketParagraphsStyle = r.int16("HTML Style", "BracketParagraphsStyle", 0);
  if (o.BracketParagraphsStyle < 0 || o.BracketParagraphsStyle > 3) o.BracketParagraphsStyle = 0;
  o.StartupTemplate = r.text("HTML Style", "StartupTemplate",
                             program.ProgramDirectory + QStringLiteral("Startup.templ"));
  // 6
  o.DDEFlag = r.boolean("Tester", "DDEFlag", d.DDEFlag);
  o.AlternateBrowseMode = r.boolean("Tester", "AlternateBrowseMode", d.AlternateBrowseMode);
  // 7
  o.ConvertUnixFlag = r.boolean("Unix Options", "ConvertUnixFlag", d.ConvertUnixFlag);
  // 8
  o.AutoBackup = r.boolean("Auto File Save", "AutoBackup", d.AutoBackup);
  o.AutoSaveFlag = r.boolean("Tester", "AutoSaveFlag", d.AutoSaveFlag);
  o.SaveOnClose = r.boolean("Auto File Save", "SaveOnClose", d.SaveOnClose);
  o.SaveEveryFive = r.boolean("Auto File Save", "SaveEveryFive", d.SaveEveryFive);
  // 9
  o.LowerToolBarVisible = r.boolean("Display", "LowerToolBarVisible", d.LowerToolBarVisible);
  o.BasicToolsTop = r.realPixels("Display", "BasicToolsTop");
  o.BasicToolsLeft = r.realPixels("Display", "BasicToolsLeft");
  o.BasicToolsVisible = r.boolean("Display", "BasicToolsVisible", d.BasicToolsVisible);
  o.UserToolsTop = r.realPixels("Display", "UserToolsTop");
  o.UserToolsLeft = r.realPixels("Display", "UserToolsLeft");
  o.UserToolsVisible = r.boolean("Display", "UserToolsVisible", d.UserToolsVisible);
  o.UserToolsSize = r.int16("Display", "UserToolsSize", 0);
  o.ToolTips = r.boolean("Display", "ToolTips", d.ToolTips);
  // 10
  o.UserToolsPath = WithTrailingSlash(r.text("User Tools", "UserToolsPath", program.ProgramDirectory));
  program.UserToolsFile = o.UserToolsPath + QStringLiteral("default.ut");
  // 11
  if (program.Hooks.loadUserButtons) {
    QString path;
    if (!program.Hooks.loadUserButtons(program, &path))
      ShowErrorText(program, QStringLiteral("Trouble loading user defined buttons file ") + path);
  }
  // 12
  o.FormToolsTop = r.realPixels("Display", "FormToolsTop");
  o.FormToolsLeft = r.realPixels("Display", "FormToolsLeft");
  o.FormToolsVisible = r.boolean("Display", "FormToolsVisible", false);
  o.TableAssistantTop = r.realPixels("Display", "TableAssistantTop");
  o.TableAssistantLeft = r.realPixels("Display", "TableAssistantLeft");
  o.TableAssistantVisible = r.boolean("Display", "TableAssistantVisible", false);
  // 13
  o.SaveDirectory = r.text("Directories", "SaveDirectory");
  o.OpenDirectory = r.text("Directories", "OpenDirectory");
  o.ImageDirectory = r.text("Directories", "ImageDirectory");
  o.BackupDirectory = r.text("Directories", "BackupDirectory");
  if (o.BackupDirectory.isEmpty() || !QFileInfo(o.BackupDirectory).isDir()) {
    o.BackupDirectory = program.ProgramDirectory + QStringLiteral("ProBack/");
    MakeDirectoryPath(o.BackupDirectory);
  }
  // 14
  LoadStartTemplate(program);
  // 15
  LoadBrowsersList(program);
  SelectTestBrowserAtStart(program);
  // 16
  o.WebRoot = WithTrailingSlash(r.text("Publish Options", "WebRoot", DefaultWebRoot()));
  o.WebRootQuery = r.text("Publish Options", "WebRootQuery");
  o.ShowAllFiles = r.boolean("Publish Options", "ShowAllFiles", false);
}

void LoadLineBreaks(Program& program) {
  int v = Reader(program).int16("Paragraph Button", "LineBreaks", 0);
  program.Options.LineBreaks = (v >= 0 && v <= 3) ? v : 0;
}

bool SaveAllSettings(Program& program) {
  Writer w(program);
  const ProgramOptions& o = program.Options;
  // 1
  w("Tester", "DDEFlag", o.DDEFlag);
  w("Tester", "StartupUseURL", o.StartupUseURL);
  w("Tester", "DDEUseURL", o.DDEUseURL);
  w("Tester", "AlternateBrowseMode", o.AlternateBrowseMode);
  w("Tester", "AutoSaveFlag", o.AutoSaveFlag);
  // 2
  w("Auto File Save", "SaveOnClose", o.SaveOnClose);
  w("Auto File Save", "SaveEveryFive", o.SaveEveryFive);
  w("Auto File Save", "AutoBackup", o.AutoBackup);
  // 3
  w("HTML Style", "LowerCaseFlag", o.LowerCaseFlag);
  w("HTML Style", "UseColoredTags", o.UseColoredTags);
  w("HTML Style", "BracketParagraphs", o.BracketParagraphs);
  w("HTML Style", "BracketParagraphsStyle", o.BracketParagraphsStyle);
  // 4
  w("Default Font", "FontName", o.FontName);
  w("Default Font", "FontSize", o.FontSize);
  w("Default Font", "FontBold", o.FontBold);
  w("Default Font", "FontItalic", o.FontItalic);
  w("Default Font", "ForeColor", int(o.ForeColor));
  w("Default Font", "BackColor", int(o.BackColor));
  // 5
  w("Paragraph Button", "LineBreaks", o.LineBreaks);
  w("Unix Options", "ConvertUnixFlag", o.ConvertUnixFlag);
  // 6, 7 (the windows copy their state into the options before the save)
  w("Display", "LowerToolBarVisible", o.LowerToolBarVisible);
  w("Display", "BasicToolsTop", twipsOf(o.BasicToolsTop));
  w("Display", "BasicToolsLeft", twipsOf(o.BasicToolsLeft));
  w("Display", "BasicToolsVisible", o.BasicToolsVisible);
  w("Display", "LowerToolBarVisible", o.LowerToolBarVisible);
  // 8
  w("Display", "UserToolsTop", twipsOf(o.UserToolsTop));
  w("Display", "UserToolsLeft", twipsOf(o.UserToolsLeft));
  w("Display", "UserToolsVisible", o.UserToolsVisible);
  w("Display", "UserToolsSize", o.UserToolsSize);
  // 9
  if (program.Hooks.saveUserButtons) {
    QString path;
    if (!program.Hooks.saveUserButtons(program, &path))
      ShowErrorText(program, QStringLiteral("Trouble saving user defined buttons in ") + path);
  }
  // 10
  w("User Tools", "UserToolsPath", o.UserToolsPath);
  // 11
  w("Publish Options", "WebRoot", o.WebRoot);
  w("Publish Options", "ShowAllFiles", o.ShowAllFiles);
  // 12
  w("Display", "ToolTips", o.ToolTips);
  // 13
  w("Display", "WindowState", o.WindowState == 2 ? 2 : 0);
  if (o.WindowState == 0) {
    w("Display", "WindowTop", int16TwipsOf(o.WindowTop));
    w("Display", "WindowLeft", int16TwipsOf(o.WindowLeft));
    w("Display", "WindowWidth", int16TwipsOf(o.WindowWidth));
    w("Display", "WindowHeight", int16TwipsOf(o.WindowHeight));
  }
  // 14
  w("Display", "FormToolsTop", twipsOf(o.FormToolsTop));
  w("Display", "FormToolsLeft", twipsOf(o.FormToolsLeft));
  w("Display", "FormToolsVisible", o.FormToolsVisible);
  // 15
  w("Display", "TableAssistantTop", twipsOf(o.TableAssistantTop));
  w("Display", "TableAssistantLeft", twipsOf(o.TableAssistantLeft));
  w("Display", "TableAssistantVisible", o.TableAssistantVisible);
  // 16
  w("Directories", "SaveDirectory", o.SaveDirectory);
  w("Directories", "OpenDirectory", o.OpenDirectory);
  w("Directories", "ImageDirectory", o.ImageDirectory);
  w("Directories", "BackupDirectory", o.BackupDirectory);
  // 17
  w("Tester", "TestProgram", TestProgramText(program.SelectedBrowser));
  // 18
  if (!SaveBrowsersList(program)) w.fail();
  // 19
  w("Close Mode", "ClosedByUser", true);

  if (w.failed()) {
    ShowErrorText(program, QStringLiteral("Unable to save the settings in ") + program.SettingsPath);
    return false;
  }
  return true;
}

QString BuiltInTemplateHead(const Program& program) {
  const QString crlf = QStringLiteral("\r\n");
  return TagCase(program, QStringLiteral("<HTML>")) + crlf + TagCase(program, QStringLiteral("<HEAD>")) +
         crlf + TagCase(program, QStringLiteral("<TITLE>")) + QStringLiteral("~~") +
         TagCase(program, QStringLiteral("</TITLE>")) + crlf +
         TagCase(program, QStringLiteral("<META NAME=\"EDITOR\" CONTENT=")) + QLatin1Char('"') +
         QString::fromLatin1(ProductName) + QStringLiteral(" - ") + QString::fromLatin1(MakerAddress) +
         QStringLiteral("\">") + crlf + TagCase(program, QStringLiteral("</HEAD>")) + crlf +
         TagCase(program, QStringLiteral("<BODY>")) + crlf;
}

QString BuiltInTemplateTail(const Program& program) {
  const QString crlf = QStringLiteral("\r\n");
  return crlf + TagCase(program, QStringLiteral("</BODY>")) + crlf +
         TagCase(program, QStringLiteral("</HTML>")) + crlf;
}

void LoadStartTemplate(Program& program) {
  const QString path = program.Options.StartupTemplate;
  QString text;
  if (!QFileInfo(path).isFile() || !readTextFile(path, &text)) {
    program.StartTemplateHead = BuiltInTemplateHead(program);
    program.StartTemplateTail = BuiltInTemplateTail(program);
    return;
  }
  qsizetype marker = text.indexOf(QStringLiteral("~*"));
  if (marker < 0) {
    program.StartTemplateHead = text;
    program.StartTemplateTail.clear();
  } else {
    program.StartTemplateHead = text.left(marker);
    program.StartTemplateTail = text.mid(marker + 2);
  }
}

void LoadBrowsersList(Program& program) {
  const Reader r(program);
  program.Browsers.clear();
  program.DefaultBrowserPath.clear();
  const int count = std::max(0, r.int16("Browsers", "Number", 0));
  for (int i = 1; i <= count; ++i) {
    const QString entry = r.text("Browsers", QStringLiteral("Browser%1").arg(i).toLatin1().constData());
    const qsizetype comma = entry.indexOf(QLatin1Char(','));
    if (comma < 0) continue;
    QString name = entry.left(comma).trimmed();
    QString path = entry.mid(comma + 1).trimmed();
    if (path.startsWith(QLatin1Char('{')))
      path = program.registry().read(QStringLiteral("CLSID\\") + path, QStringLiteral("LocalServer32"));
    if (path.isEmpty()) continue;
    if (name.isEmpty()) name = capitalised(programFileName(path));
    program.Browsers.push_back({name, path});
  }

  // The system's default browser.
  const QString typeName = program.registry().read(QStringLiteral(".htm"), QString());
  if (typeName.isEmpty()) return;
  QString command = program.registry().read(typeName + QStringLiteral("\\shell\\open"),
                                            QStringLiteral("command"));
  if (command.isEmpty()) return;
  if (command.startsWith(QLatin1Char('"'))) {
    qsizetype close = command.indexOf(QLatin1Char('"'), 1);
    command = close > 0 ? command.mid(1, close - 1) : command.mid(1);
  } else if (command.contains(QLatin1Char(' '))) {
    command = command.left(command.indexOf(QLatin1Char(' ')));
  }
  if (command.isEmpty()) return;
  program.DefaultBrowserPath = command;
  const QString wanted = programFileName(command).toLower();
  for (const BrowserEntry& b : program.Browsers)
    if (programFileName(b.path).toLower() == wanted) return;
  // Named after its own program file, so the list shows what it is.
  program.Browsers.push_back({capitalised(programFileName(command)), command});
}

bool SaveBrowsersList(Program& program) {
  if (program.Browsers.isEmpty()) return true;
  Writer w(program);
  w("Browsers", "Number", int(program.Browsers.size()));
  for (int i = 0; i < program.Browsers.size(); ++i) {
    QString name = program.Browsers[i].name;
    if (name.isEmpty()) name = QStringLiteral("Browser %1").arg(i + 1);
    w("Browsers", QStringLiteral("Browser%1").arg(i + 1).toLatin1().constData(),
      name + QLatin1Char(',') + program.Browsers[i].path);
  }
  return !w.failed();
}

void SelectTestBrowserAtStart(Program& program) {
  TestBrowser& t = program.SelectedBrowser;
  t = TestBrowser{};
  const QString stored = program.Options.TestProgram;
  const qsizetype comma = stored.indexOf(QLatin1Char(','));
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
  if (!program.DefaultBrowserPath.isEmpty() && t.path.isEmpty() && !t.internal) {
    t.path = program.DefaultBrowserPath;
    const QString wanted = programFileName(t.path).toLower();
    for (const BrowserEntry& b : program.Browsers)
      if (programFileName(b.path).toLower() == wanted) t.name = b.name;
  } else if (program.DefaultBrowserPath.isEmpty() && !program.Browsers.isEmpty() &&
             t.path.isEmpty() && !t.internal) {
    t.path = program.Browsers.first().path;
    t.name = program.Browsers.first().name;
  }
  if (t.internal || t.path.isEmpty()) {
    if (program.Browsers.isEmpty()) {
      t.internal = true;
      t.name = QStringLiteral("Internal Viewer");
      t.path.clear();
    }
  }
  if (!t.path.isEmpty()) t.programName = programFileName(t.path).toUpper();
}

QString TestProgramText(const TestBrowser& browser) {
  if (browser.internal) return QStringLiteral("Internal Viewer");
  return browser.name + QLatin1Char(',') + browser.path;
}

void RebuildRecentFiles(Program& program) {
  const Reader r(program);
  for (int i = 0; i < 4; ++i) {
    QString v = r.text("Recent Files", QStringLiteral("RecentFile%1").arg(i + 1).toLatin1().constData(),
                       QStringLiteral("Not Used"));
    if (!v.isEmpty() && v.left(8).toUpper() != QLatin1String("NOT USED")) {
      program.RecentFiles[size_t(i)].visible = true;
      program.RecentFiles[size_t(i)].caption = v.trimmed();
    }
  }
  Q_EMIT program.recentFilesChanged();
}

void AddRecentFile(Program& program, const QString& name) {
  bool shown = false;
  for (const RecentFileEntry& e : program.RecentFiles)
    shown = shown || (e.visible && e.caption.compare(name, Qt::CaseInsensitive) == 0);
  if (!shown) {
    const Reader r(program);
    const QString f = program.SettingsPath;
    const QString s = QStringLiteral("Recent Files");
    const QString three = r.text("Recent Files", "RecentFile3", QStringLiteral("Not Used"));
    const QString two = r.text("Recent Files", "RecentFile2", QStringLiteral("Not Used"));
    const QString one = r.text("Recent Files", "RecentFile1", QStringLiteral("Not Used"));
    WriteSetting(f, s, QStringLiteral("RecentFile4"), three);
    WriteSetting(f, s, QStringLiteral("RecentFile3"), two);
    WriteSetting(f, s, QStringLiteral("RecentFile2"), one);
    WriteSetting(f, s, QStringLiteral("RecentFile1"), name);
  }
  RebuildRecentFiles(program);
}

}  // namespace vt
