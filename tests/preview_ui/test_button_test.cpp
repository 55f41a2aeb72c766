// The test button and the browsers dialog through the real main window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

#include "app/main_window.h"
#include "editor/documents.h"
#include "editor_fixture.h"
#include "preview/browsers_dialog.h"
#include "preview/preview_feature.h"
#include "preview_support.h"
#include "settings/ini_store.h"
#include "settings/registry.h"

namespace vt {
namespace {

using test::displayCopies;
using test::EditorFixture;
using test::FakeBrowser;

// The test must record exactly this text when a modified document is tested. It is compared whole,
// so any change to the wording fails the tests below.
const QString ChangedQuestion = QStringLiteral("Your file has changed. Do you want to save it before testing?");

// Members are destroyed in reverse order: docs first, then the fake browser, then the editor
// fixture. The fake browser logs the arguments it was started with and the bytes it was shown.
struct Fixture {
  EditorFixture f;
  FakeBrowser browser;
  QTemporaryDir docs;

  // The fake browser as the settings file names it, read back as at start.
  void registerInSettings() {
    // Each browser entry is written as "name,path", under a count of 1. loadAllSettings then reads
    // the file back, so program() sees the browser as it would at start-up. Without that load, the
    // written values would not reach the program state.
    const QString ini = f.program().settingsPath;
    writeSetting(ini, "Browsers", "Number", "1");
    writeSetting(ini, "Browsers", "Browser1", "Fake," + browser.program());
    writeSetting(ini, "Tester", "TestProgram", "Fake," + browser.program());
    loadAllSettings(f.program());
  }
  // Returns the full path inside docs. Tests use it to open the document or to compare it with the
  // browser's arguments.
  QString writeDocument(const QString& name, const QByteArray& bytes) {
    const QString path = docs.path() + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
  }
  // Runs the TestButton command as a click on the button of window w. The left button tests the
  // document; the right button offers the browser choice.
  bool press(EditWindow* w, Qt::MouseButton button = Qt::LeftButton) {
    return f.window().commands().run(QStringLiteral("TestButton"), button, Trigger::Button, w);
  }
  // A named document with unsaved changes.
  EditWindow* modifiedDocument() {
    // After this, the file on disk holds "<p>saved</p>" while the editor holds "<p>unsaved</p>". A
    // test can then tell which of the two the browser received.
    EditWindow* w = openDocument(f.program(), &f.window(), writeDocument("page.html", "<p>saved</p>"));
    w->editControl()->setTextAll(QStringLiteral("<p>unsaved</p>"));
    EXPECT_TRUE(w->modified());
    return w;
  }
};

// Creating a document and letting the event loop settle must not load the web engine or multimedia
// libraries into this test process. test::mapped looks for a library by name among what the
// process has loaded.
TEST(TestButton, StartUpLoadsNeitherWebEngineNorMultimedia) {
  Fixture x;
  newDocument(x.f.program(), &x.f.window());
  x.f.settle();
  EXPECT_FALSE(test::mapped(QStringLiteral("libQt6WebEngine")));
  EXPECT_FALSE(test::mapped(QStringLiteral("libQt6Multimedia")));
}

// Answering No leaves the document unsaved. The editor text goes to ~ez0000.htm beside page.html.
// The browser gets "1" and that copy's path, and page.html keeps its saved text.
TEST(TestButton, AnsweringNoShowsTheUnsavedTextBesideTheDocument) {
  Fixture x;
  x.registerInSettings();
  EXPECT_EQ(x.f.program().selectedBrowser.programName, QStringLiteral("FAKE BROWSER"));
  EditWindow* w = x.modifiedDocument();
  EXPECT_EQ(w->button("TestButton")->toolTip(),
            QStringLiteral("Preview using Fake; Right button: Select alternate browser"));
  x.f.prompter().answer(MsgResult::No);
  ASSERT_TRUE(x.press(w));
  EXPECT_EQ(x.f.prompter().messages(), QStringList{ChangedQuestion});
  EXPECT_EQ(x.f.prompter().last().buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(x.f.prompter().last().icon, MsgIcon::None);
  const QString copy = x.docs.path() + QStringLiteral("/~ez0000.htm");
  EXPECT_EQ(x.browser.waitForArguments(), QStringList({"1", copy}));
  EXPECT_EQ(x.browser.shown(), QByteArray("<p>unsaved</p>"));
  EXPECT_TRUE(w->modified());
  QFile saved(x.docs.path() + QStringLiteral("/page.html"));
  saved.open(QIODevice::ReadOnly);
  EXPECT_EQ(saved.readAll(), QByteArray("<p>saved</p>"));

  // A second test replaces the copy under the same name.
  QFile::remove(x.browser.logPath());
  w->editControl()->setTextAll(QStringLiteral("<p>again</p>"));
  x.f.prompter().answer(MsgResult::No);
  x.press(w);
  EXPECT_EQ(x.browser.waitForArguments(), QStringList({"1", copy}));
  EXPECT_EQ(x.browser.shown(), QByteArray("<p>again</p>"));
  // The second copy overwrote the first, so a single display copy remains in the directory.
  EXPECT_EQ(displayCopies(x.docs.path()), QStringList{QStringLiteral("~ez0000.htm")});

  // Yes saves and shows the document itself; the copy goes when the window closes.
  QFile::remove(x.browser.logPath());
  // Answering Yes saves page.html and starts the browser on the document itself rather than on a
  // copy. It also clears the modified flag.
  x.f.prompter().answer(MsgResult::Yes);
  x.press(w);
  EXPECT_EQ(x.browser.waitForArguments(), QStringList({"1", x.docs.path() + QStringLiteral("/page.html")}));
  EXPECT_FALSE(w->modified());
  w->closeWithoutAsking();
  // Pending events run before the directory is checked. The copy is expected to be gone once the
  // window has closed.
  x.f.settle();
  EXPECT_TRUE(displayCopies(x.docs.path()).isEmpty());
}

// Cancel leaves no copy. A document of whitespace only counts as empty and gets a message instead
// of a test.
TEST(TestButton, CancelAndEmptyDocumentsStartNothing) {
  Fixture x;
  x.registerInSettings();
  EditWindow* w = x.modifiedDocument();
  x.f.prompter().answer(MsgResult::Cancel);
  x.press(w);
  EXPECT_TRUE(displayCopies(x.docs.path()).isEmpty());

  // Blanks, tabs and line breaks only.
  EditWindow* empty = newDocument(x.f.program(), &x.f.window());
  // The text holds only blanks, tabs, carriage returns and line feeds, so it trims to nothing.
  empty->editControl()->setTextAll(QStringLiteral(" \t\r\n  \r\n"));
  x.f.prompter().clear();
  x.press(empty);
  EXPECT_EQ(x.f.prompter().messages(), QStringList{QStringLiteral("Edit window is empty. There is nothing to test.")});
  EXPECT_EQ(x.f.prompter().last().title, QStringLiteral("Veltrane Pro"));
  // Untitled documents are copied into programDirectory, so a leftover copy would appear there,
  // not in docs.
  EXPECT_TRUE(displayCopies(x.f.program().programDirectory).isEmpty());

  // Autosave on: an untitled document asks for a name; cancelling leaves no copy.
  x.f.program().options.autoSaveFlag = true;
  empty->editControl()->setTextAll(QStringLiteral("<p>new</p>"));
  x.f.prompter().clear();
  x.press(empty);
  ASSERT_EQ(x.f.prompter().count(), 1);
  EXPECT_EQ(x.f.prompter().last().kind, test::Shown::SaveFile);
  EXPECT_TRUE(displayCopies(x.f.program().programDirectory).isEmpty());

  // Nor was a browser started. A browser runs as a process of its own, so its
  // log is watched for a bounded time: a started one writes it well within half
  // a second.
  EXPECT_FALSE(test::waitUntil([&] { return QFileInfo::exists(x.browser.logPath()); }, 500));
}

TEST(TestButton, AnUntitledDocumentIsCopiedToTheProgramDirectory) {
  Fixture x;
  x.registerInSettings();
  EditWindow* w = newDocument(x.f.program(), &x.f.window());
  w->editControl()->setTextAll(QStringLiteral("<b>draft</b>"));
  x.f.prompter().answer(MsgResult::No);
  x.press(w);
  // The path is joined without a slash, so programDirectory already ends in a separator.
  const QString copy = x.f.program().programDirectory + QStringLiteral("~ez0000.htm");
  EXPECT_EQ(x.browser.waitForArguments(), QStringList({"1", copy}));
  EXPECT_EQ(x.browser.shown(), QByteArray("<b>draft</b>"));
}

// The system's default browser found through its desktop entry, chosen from the
// Browsers pop-up with the right button.
TEST(TestButton, DefaultBrowserFromTheDesktopAndThePopUp) {
  // XDG_DATA_HOME and XDG_CONFIG_HOME are pointed at a temporary tree. That tree gets a desktop
  // entry for the fake browser and a mimeapps.list naming it the default for text/html. The
  // variables are restored right after loadAllSettings, so the registry must read them during the
  // load.
  Fixture x;
  QTemporaryDir xdg;
  const QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_DATA_HOME", (xdg.path() + "/data").toUtf8());
  qputenv("XDG_CONFIG_HOME", (xdg.path() + "/config").toUtf8());
  QDir().mkpath(xdg.path() + "/data/applications");
  QDir().mkpath(xdg.path() + "/config");
  QFile desktop(xdg.path() + "/data/applications/fake-browser.desktop");
  desktop.open(QIODevice::WriteOnly);
  // %U is the desktop-entry placeholder for the URLs passed to the program. The path is quoted so
  // spaces in it survive.
  desktop.write("[Desktop Entry]\nType=Application\nName=Fake\nExec=\"" + x.browser.program().toUtf8() + "\" %U\n");
  desktop.close();
  QFile mime(xdg.path() + "/config/mimeapps.list");
  mime.open(QIODevice::WriteOnly);
  mime.write("[Default Applications]\ntext/html=fake-browser.desktop\n");
  mime.close();
  x.f.program().setRegistry(std::make_unique<XdgRegistry>());
  loadAllSettings(x.f.program());
  qputenv("XDG_DATA_HOME", oldData);
  qputenv("XDG_CONFIG_HOME", oldConfig);
  // Exactly one browser is found, and it becomes the selected one.
  ASSERT_EQ(x.f.program().browsers.size(), 1);
  EXPECT_EQ(x.f.program().selectedBrowser.path, x.browser.program());

  QStringList offered;
  // This stub stands in for the pop-up: it records the entries offered and picks entry 0.
  x.f.program().state<PreviewState>().chooseBrowser = [&offered](const QStringList& entries) {
    offered = entries;
    return std::optional<int>(0);
  };
  EditWindow* w = openDocument(x.f.program(), &x.f.window(), x.writeDocument("index.html", "<p>kept</p>"));
  x.press(w, Qt::RightButton);
  EXPECT_EQ(offered, QStringList{QStringLiteral("Fake browser")});
  // Not modified: the document's own file, no question.
  EXPECT_EQ(x.browser.waitForArguments(), QStringList({"1", x.docs.path() + QStringLiteral("/index.html")}));
  EXPECT_EQ(x.f.prompter().count(), 0);
  // The choice made from the pop-up is stored as "name,path" under Tester/TestProgram.
  EXPECT_EQ(readSetting(x.f.program().settingsPath, "Tester", "TestProgram"),
            QStringLiteral("Fake browser,") + x.browser.program());
}

TEST(TestButton, NoBrowsersOffersThePlaceholderAndAsksForOne) {
  Fixture x;
  ASSERT_TRUE(x.f.program().browsers.isEmpty());
  int dialogs = 0;
  // Counts requests for the browsers dialog instead of opening one.
  x.f.program().state<PreviewState>().browsersDialog = [&dialogs] { ++dialogs; };
  EditWindow* w = openDocument(x.f.program(), &x.f.window(), x.writeDocument("a.html", "<p>a</p>"));
  // No browser known at all: the internal viewer is selected; leave it off here
  // so the questions of the external test show.
  x.f.program().selectedBrowser = {};
  QStringList offered;
  x.f.program().state<PreviewState>().chooseBrowser = [&offered](const QStringList& entries) {
    offered = entries;
    // An empty optional means nothing was chosen, so the press must end with no prompt.
    return std::optional<int>();
  };
  x.press(w, Qt::RightButton);
  EXPECT_EQ(offered, QStringList{QStringLiteral("Browser 1")});
  EXPECT_EQ(x.f.prompter().count(), 0);  // nothing chosen: nothing more

  // With no browser selected, a left press asks an OK/Cancel question. OK opens the browsers
  // dialog once; Cancel, on the next press, leaves the count at 1.
  x.f.prompter().answer(MsgResult::OK);
  x.press(w);
  EXPECT_EQ(x.f.prompter().messages(),
            QStringList{QStringLiteral("To begin the test you must select the name of the browser to use for viewing "
                                       "your file. \r\n\r\nWould you like to do so now?")});
  EXPECT_EQ(x.f.prompter().last().buttons, MsgButtons::OKCancel);
  EXPECT_EQ(dialogs, 1);
  x.f.prompter().answer(MsgResult::Cancel);
  x.press(w);
  EXPECT_EQ(dialogs, 1);
}

TEST(BrowsersDialog, AddRenameRemoveClose) {
  Fixture x;
  Program& p = x.f.program();
  BrowsersDialog d(p, &x.f.window());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Browser list"));
  EXPECT_EQ(d.instructionsLabel->text(),
            QStringLiteral("Use the \"Add browser...\" button to select one or more browsers which you want to use for "
                           "previewing (testing) your files while you are working on them. To rename a browser which "
                           "has already been added, double-click on its name. Note: The browsers marked with an "
                           "asterisk \"*\" have been added automatically by the system."));
  // Queued answers are used in the order the prompts appear: the file dialog first, then the name
  // input. The name "  Fake  " is trimmed, as selectedBrowser.name later shows.
  x.f.prompter().answer(x.browser.program());
  x.f.prompter().answer(QStringLiteral("  Fake  "));
  d.addBrowserButton->click();
  EXPECT_EQ(x.f.prompter().shown()[0].title, QStringLiteral("Select a browser to use as an HTML test program"));
  EXPECT_EQ(x.f.prompter().shown()[0].file.filter, QStringLiteral("Programs (*)|*|All Files (*.*)|*.*"));
  EXPECT_EQ(x.f.prompter().shown()[1].text, QStringLiteral("Enter an identifying name for this browser"));
  EXPECT_EQ(x.f.prompter().shown()[1].title, QStringLiteral("Browser name"));
  // An empty name adds nothing.
  x.f.prompter().answer(QStringLiteral("/usr/bin/chromium"));
  // A name of blanks only adds nothing. Of the three clicks, only two add a browser, hence the
  // count of 2.
  x.f.prompter().answer(QStringLiteral("   "));
  d.addBrowserButton->click();
  x.f.prompter().answer(QStringLiteral("/usr/bin/chromium"));
  x.f.prompter().answer(QStringLiteral("Chromium"));
  d.addBrowserButton->click();
  ASSERT_EQ(d.browserNamesList->count(), 2);
  // The lists move together.
  d.browserPathsList->setCurrentRow(1);
  EXPECT_EQ(d.browserNamesList->currentRow(), 1);
  x.f.prompter().answer(QStringLiteral("Chrome"));
  d.renameBrowser(1);
  EXPECT_EQ(x.f.prompter().last().text, QStringLiteral("Enter a new name for this browser"));
  EXPECT_EQ(d.browserNamesList->item(1)->text(), QStringLiteral("Chrome"));
  // The row current when Close is clicked becomes the selected browser, which is why Fake, not
  // Chrome, is selected afterwards.
  d.browserNamesList->setCurrentRow(0);
  d.closeButton->click();
  ASSERT_EQ(p.browsers.size(), 2);
  EXPECT_EQ(p.browsers[1].name, QStringLiteral("Chrome"));
  EXPECT_EQ(p.browsers[1].path, QStringLiteral("/usr/bin/chromium"));
  EXPECT_EQ(p.selectedBrowser.name, QStringLiteral("Fake"));
  EXPECT_EQ(p.selectedBrowser.path, x.browser.program());

  // Emptied: the message, the list empty.
  BrowsersDialog again(p, &x.f.window());
  again.browserNamesList->setCurrentRow(0);
  again.removeButton->click();
  again.browserNamesList->setCurrentRow(0);
  again.removeButton->click();
  EXPECT_EQ(again.browserPathsList->count(), 0);
  x.f.prompter().clear();
  again.closeButton->click();
  EXPECT_EQ(x.f.prompter().messages(),
            QStringList{QStringLiteral("No browsers have been selected. You will need to select at least one browser "
                                       "before you can test your work.")});
  EXPECT_TRUE(p.browsers.isEmpty());
}

// The program itself, started as users start it: no web engine, no multimedia.
TEST(TestButton, TheProgramStartsWithoutTheHeavyParts) {
  QTemporaryDir home;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VELTRANE_HOME", home.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  // VELTRANE_PROGRAM is a compile-time macro holding the path of the program to start.
  program.start(QStringLiteral(VELTRANE_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(30000));
  // Up once the window's icon has been read: the program reads it from its event
  // loop after the window is shown and the features have started, and reading it
  // maps Qt's image format plugins.
  const QString maps = QStringLiteral("/proc/%1/maps").arg(program.processId());
  const bool up = test::waitUntil(
      [&] {
        QFile f(maps);
        // The check succeeds once any Qt image format plugin has been mapped, which marks the
        // program as up.
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("/imageformats/");
      },
      30000);
  ASSERT_TRUE(up) << "the program did not come up";
  QFile f(maps);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The maps are read once more while the process is still alive. The maps file disappears once
  // the process is killed.
  const QByteArray mapped = f.readAll();
  program.kill();
  program.waitForFinished(10000);
  // Widgets must be present, which shows the snapshot came from a running GUI program. Only then
  // do the two absences mean anything.
  EXPECT_TRUE(mapped.contains("libQt6Widgets"));
  EXPECT_FALSE(mapped.contains("libQt6WebEngine"));
  EXPECT_FALSE(mapped.contains("libQt6Multimedia"));
}

}  // namespace
}  // namespace vt
