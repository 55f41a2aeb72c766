#pragma once
// Every option that lives in Orbent.ini, with its key's name, type and default,
// and the values loaded with the settings.

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace vt {

class Program;

// Window positions and sizes are pixels here; Orbent.ini holds them in twips,
// converted where the file is read and written. They are not whole numbers when
// the file held twips that are no whole pixel, so a value no window changed is
// written back exactly as it was read.
struct ProgramOptions {
  // Tester
  bool DDEFlag = false;
  bool AlternateBrowseMode = false;
  bool StartupUseURL = false;
  bool DDEUseURL = true;
  QString TestProgram;
  bool AutoSaveFlag = false;
  // HTML Style
  bool LowerCaseFlag = false;
  bool UseColoredTags = false;
  bool BracketParagraphs = false;
  int BracketParagraphsStyle = 0;
  QString StartupTemplate;  // default: ProgramDirectory + "Startup.templ"
  // Paragraph Button
  int LineBreaks = 0;
  // Unix Options
  bool ConvertUnixFlag = false;
  // Display
  bool ToolTips = true;
  bool LowerToolBarVisible = false;
  double BasicToolsTop = 0, BasicToolsLeft = 0;
  bool BasicToolsVisible = false;
  double UserToolsTop = 0, UserToolsLeft = 0;
  bool UserToolsVisible = false;
  int UserToolsSize = 0;
  double FormToolsTop = 0, FormToolsLeft = 0;
  bool FormToolsVisible = false;
  double TableAssistantTop = 0, TableAssistantLeft = 0;
  bool TableAssistantVisible = false;
  int WindowState = 0;
  double WindowTop = 0, WindowLeft = 0;
  double WindowWidth = 640, WindowHeight = 460;
  // Auto File Save
  bool AutoBackup = true;
  bool SaveOnClose = false;
  bool SaveEveryFive = false;
  // User Tools
  QString UserToolsPath;  // default: ProgramDirectory
  // Default Font
  QString FontName = QStringLiteral("FixedSys");
  QString FontSize = QStringLiteral("9");
  QString FontBold = QStringLiteral("0");
  QString FontItalic = QStringLiteral("0");
  qint32 ForeColor = 0;        // 0x00BBGGRR
  qint32 BackColor = 0xFFFFFF;  // default: the system's window background
  // Directories
  QString SaveDirectory, OpenDirectory, ImageDirectory, BackupDirectory;
  // Publish Options
  QString WebRoot;  // default: the user's WebRoot directory
  QString WebRootQuery;
  bool ShowAllFiles = false;

  // Not stored: start the same in every run.
  bool InsertStartTemplate = true;
  bool UseForwardSlashes = true;
};

struct BrowserEntry {
  QString name;
  QString path;
};

// The selected test browser.
struct TestBrowser {
  QString name;
  QString path;
  bool internal = false;
  QString programName;
};

// The default web root of this platform: $HOME/WebRoot/.
QString DefaultWebRoot();

// Appends the native separator when the text is not empty and lacks one.
QString WithTrailingSlash(const QString& path);

// Loading at start, in the documented order: options, start template, browsers
// list, selected test browser.
void LoadAllSettings(Program& program);
// Reads LineBreaks (done when the main window is created).
void LoadLineBreaks(Program& program);
// The full save, in the documented order. Reports a failure once, at its end.
// Returns false when the file could not be written.
bool SaveAllSettings(Program& program);

// Start template: file, or the built-in one (tags through TagCase).
void LoadStartTemplate(Program& program);
QString BuiltInTemplateHead(const Program& program);
QString BuiltInTemplateTail(const Program& program);

// Browsers list.
void LoadBrowsersList(Program& program);
bool SaveBrowsersList(Program& program);
void SelectTestBrowserAtStart(Program& program);
// The test browser as stored in TestProgram.
QString TestProgramText(const TestBrowser& browser);

// Recent files: the four entries of the menus.
struct RecentFileEntry {
  bool visible = false;
  QString caption;
};
// Rebuilds the entries from the settings file (entries never hide again).
void RebuildRecentFiles(Program& program);
// Enters a file into the list unless one of the menu entries already shows it.
void AddRecentFile(Program& program, const QString& name);

}  // namespace vt
