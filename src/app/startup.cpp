#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>

#include "app/command_line_modes.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/qt_prompter.h"
#include "settings/temporary_files.h"

namespace vt {

namespace {

void printVersion() {
  std::printf("%s %s\n", ProgramTitle, qPrintable(Program::versionText()));
}

void printUsage(const std::vector<CommandLineMode>& modes) {
  QString modeLines;
  for (const CommandLineMode& mode : modes)
    if (mode.usage) modeLines += mode.usage();
  std::printf(
      "Usage: veltrane [--] [FILE]...\n"
      "       veltrane --filter NAME [FILE]\n"
      "       veltrane --extract-links FILE\n"
      "       veltrane --spell-list FILE\n"
      "       veltrane --publish SITE FILE... [--with-references] [--require-tls]\n"
      "                [--lower-case | --keep-case] [--trust-fingerprint sha256//KEY]\n"
      "       veltrane --version | --help\n"
      "\n"
      "Veltrane Pro: an editor for people who write web pages as HTML source.\n"
      "\n"
      "  FILE         open each FILE in an edit window of its own (after --, every\n"
      "               argument is a file name, even one that starts with -)\n"
      "  --version    print the program title and version, then exit\n"
      "  --help       print this text, then exit\n"
      "\n"
      "%s\n"
      "Settings are kept in $VELTRANE_HOME, or $XDG_CONFIG_HOME/veltrane/\n"
      "(normally ~/.config/veltrane/).\n",
      qPrintable(modeLines));
}

qint32 toBgr(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace

QStringList commandLineFiles(const QStringList& arguments) {
  QStringList files;
  bool onlyFiles = false;
  for (const QString& arg : arguments) {
    if (!onlyFiles && arg == QLatin1String("--")) {
      onlyFiles = true;
      continue;
    }
    if (!arg.isEmpty()) files << arg;
  }
  return files;
}

bool checkSingleInstance(Prompter& prompter, const SingleInstance& instance,
                         const QStringList& files) {
  if (instance.acquired() || !files.isEmpty()) return true;
  prompter.message(alreadyRunningText(), QString::fromLatin1(ProgramTitle), MsgIcon::Exclamation,
                   MsgButtons::OK);
  return false;
}

void loadProgramState(Program& program) {
  loadAllSettings(program);
  program.setDialogDirectory();
  program.windowTable.reset();
  program.fillTagColorTable();
}

int runProgram(int argc, char** argv) {
  // What a killed or crashed run left behind goes first, and this run lists its
  // own temporary files from here on (the command-line modes make them too).
  std::optional<TemporaryFileLedger> ledger;
  const bool onlyInformation =
      argc > 1 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "--help") == 0 ||
                   std::strcmp(argv[1], "-h") == 0);
  if (!onlyInformation) {
    const QString programDirectory = Program::defaultProgramDirectory();
    QDir().mkpath(programDirectory);
    removeStaleTemporaryFiles(programDirectory);
    ledger.emplace(programDirectory);
  }
  // The command-line modes for scripts (filters, spelling, publishing): no window.
  const std::vector<CommandLineMode> modes = commandLineModes();
  for (const CommandLineMode& mode : modes)
    if (mode.run)
      if (std::optional<int> code = mode.run(argc, argv)) return *code;
  // Options that need no window and touch no settings come first.
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  if (!args.isEmpty()) {
    const QString first = args.first();
    if (first == QLatin1String("--version")) {
      printVersion();
      return 0;
    }
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
      printUsage(modes);
      return 0;
    }
  }
  for (const QString& arg : args) {
    if (arg == QLatin1String("--")) break;
    if (arg.startsWith(QLatin1String("--"))) {
      std::fprintf(stderr, "veltrane: unknown option %s (veltrane --help lists them)\n", qPrintable(arg));
      return 2;
    }
  }

  for (const CommandLineMode& mode : modes)
    if (mode.beforeApplication) mode.beforeApplication();
  QApplication app(argc, argv);
  // Qt has taken its own options (-platform, -style...) out of the arguments.
  const QStringList files = commandLineFiles(QApplication::arguments().mid(1));
  QApplication::setApplicationName(QStringLiteral("veltrane"));
  // No application display name: on X11 Qt appends it to every window title
  // (" — Veltrane Pro"), which cut the dialogs' own titles short.

  QtPrompter prompter;
  const QString programDirectory = Program::defaultProgramDirectory();
  QDir().mkpath(programDirectory);

  // Single instance: a second copy with no file to open warns and ends.
  SingleInstance instance(programDirectory);
  if (!checkSingleInstance(prompter, instance, files)) return 0;

  Program program(programDirectory, &prompter);
  program.systemWindowColor = toBgr(QApplication::palette().color(QPalette::Base));
  loadProgramState(program);

  MainWindow mainWindow(program);
  prompter.setParentWidget(&mainWindow);
  mainWindow.start();
  // Opened as File Open does, but not entered into the recent-file list, once
  // the event loop runs: the main window is up and painted before a large
  // page starts loading.
  QTimer::singleShot(0, &mainWindow, [&mainWindow, files] {
    for (const QString& file : files) mainWindow.openCommandLineFile(file);
  });
  mainWindow.startPrinterFontFiller();
  return app.exec();
}

}  // namespace vt
