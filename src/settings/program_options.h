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
  bool ddeFlag = false;
  bool alternateBrowseMode = false;
  bool startupUseURL = false;
  bool ddeUseURL = true;
  QString testProgram;
  bool autoSaveFlag = false;
  // HTML Style
  bool lowerCaseFlag = false;
  bool useColoredTags = false;
  bool bracketParagraphs = false;
  int bracketParagraphsStyle = 0;
  QString startupTemplate;  // default: programDirectory + "Startup.templ"
  // Paragraph Button
  int lineBreaks = 0;
  // Unix Options
  bool convertUnixFlag = false;
  // Display
  bool toolTips = true;
  bool lowerToolBarVisible = false;
  double basicToolsTop = 0, basicToolsLeft = 0;
  bool basicToolsVisible = false;
  double userToolsTop = 0, userToolsLeft = 0;
  bool userToolsVisible = false;
  int userToolsSize = 0;
  double formToolsTop = 0, formToolsLeft = 0;
  bool formToolsVisible = false;
  double tableAssistantTop = 0, tableAssistantLeft = 0;
  bool tableAssistantVisible = false;
  int windowState = 0;
  double windowTop = 0, windowLeft = 0;
  double windowWidth = 640, windowHeight = 460;
  // Auto File Save
  bool autoBackup = true;
  bool saveOnClose = false;
  bool saveEveryFive = false;
  // User Tools
  QString userToolsPath;  // default: programDirectory
  // Default Font
  QString fontName = QStringLiteral("FixedSys");
  QString fontSize = QStringLiteral("9");
  QString fontBold = QStringLiteral("0");
  QString fontItalic = QStringLiteral("0");
  qint32 foreColor = 0;        // 0x00BBGGRR
  qint32 backColor = 0xFFFFFF;  // default: the system's window background
  // Directories
  QString saveDirectory, openDirectory, imageDirectory, backupDirectory;
  // Publish Options
  QString webRoot;  // default: the user's webRoot directory
  QString webRootQuery;
  bool showAllFiles = false;

  // Not stored: start the same in every run.
  bool insertStartTemplate = true;
  bool useForwardSlashes = true;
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
QString defaultWebRoot();

// Where file dialogs start when nothing better is known: the user's documents
// folder (XDG), else the home folder. No trailing separator.
QString documentsDirectory();

// The directory itself when it exists, else its nearest existing parent, else
// documentsDirectory(): a file dialog never starts in a folder that is not there
// (Qt would fall back to the process's current directory, the settings folder).
QString existingDirectoryFor(const QString& directory);

// Appends the native separator when the text is not empty and lacks one.
QString withTrailingSlash(const QString& path);

// Loading at start, in the documented order: options, start template, browsers
// list, selected test browser.
void loadAllSettings(Program& program);
// Reads lineBreaks (done when the main window is created).
void loadLineBreaks(Program& program);
// The full save, in the documented order. Reports a failure once, at its end.
// Returns false when the file could not be written.
bool saveAllSettings(Program& program);

// Start template: file, or the built-in one (tags through tagCase).
void loadStartTemplate(Program& program);
QString builtInTemplateHead(const Program& program);
QString builtInTemplateTail(const Program& program);

// Browsers list.
void loadBrowsersList(Program& program);
bool saveBrowsersList(Program& program);
void selectTestBrowserAtStart(Program& program);
// The test browser as stored in testProgram.
QString testProgramText(const TestBrowser& browser);

// Recent files: the four entries of the menus.
struct RecentFileEntry {
  bool visible = false;
  QString caption;
};
// Rebuilds the entries from the settings file (entries never hide again).
void rebuildRecentFiles(Program& program);
// Enters a file into the list unless one of the menu entries already shows it.
void addRecentFile(Program& program, const QString& name);

}  // namespace vt
