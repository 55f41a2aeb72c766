// The Site Assistant window against a local FTP server: connecting fills the
// remote pane, the buttons follow the selection and the connection, transfers
// and deletions through the real buttons, the exact log and box texts.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTcpServer>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "publish/site_assistant/site_assistant_window.h"
#include "publish/sites.h"
#include "settings/program.h"
#include "publish/site_trust.h"
#include "settings/elided_label.h"
#include "settings/ini_store.h"
#include "support/ftp_servers.h"
#include "support/test_home.h"
#include "support/wait.h"

namespace vt {
namespace {

using test::FtpServerKind;
using test::FtpServerOptions;
using test::FtpTestServer;

// Creates the parent directories first, so nested paths such as "www/img/a.gif" can be written in
// one call. ASSERT_TRUE inside a void helper returns only from this helper, so a failed open still
// lets the calling test carry on.
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Reads the first-column text of each top-level item in display order, so tests can compare the
// order as shown, for example the directory "img" before the file "index.html". Child items are
// not included.
QStringList names(QTreeWidget* list) {
  QStringList out;
  for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(0);
  return out;
}

// Clears any earlier selection first, so after the call exactly the wanted names are selected. A
// wanted name that is not in the list is silently skipped.
void select(QTreeWidget* list, const QStringList& wanted) {
  list->clearSelection();
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (wanted.contains(list->topLevelItem(i)->text(0))) list->topLevelItem(i)->setSelected(true);
}

// Each test gets a scripted FTP server, a temporary local web root and one stored site, "Test
// site", whose remote web root is "www". The window is created only when a test calls open(), so a
// test can change settings or sites before the window reads them.
class SiteWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server is started before the site is built, because the site's address, user and
    // password are read from the running server.
    VT_START_SERVER(server, FtpServerKind::Scripted);
    // cleanPath drops any trailing separator, and one "/" is then added back. This keeps exactly
    // one slash at the end, which the joins below such as webRoot + "Page.html" rely on.
    webRoot = QDir::cleanPath(local.path()) + "/";
    program->options.webRoot = webRoot;
    PublishState& state = program->state<PublishState>();
    SiteDefinition site;
    site.name = "Test site";
    site.address = server->address();
    site.userName = server->user();
    site.password = server->password();
    site.webRoot = "www";
    state.sites = {site};
    // The site list is written to storage before any window exists, so a window opened later finds
    // it there.
    ASSERT_TRUE(writeSites(program.program()));
    writeFile(server->root() + "www/index.html", "<p>home</p>");
    // A dot file on the remote side, used to check that dot files are hidden in the listing and
    // shown again when hiding is turned off.
    writeFile(server->root() + "www/.htaccess", "x");
    writeFile(server->root() + "www/img/a.gif", "GIF");
    // The local page name has upper case letters so the lower-case upload option can be observed;
    // "pics/b.gif" gives a local directory to transfer.
    writeFile(webRoot + "Page.html", "<p>page</p>");
    writeFile(webRoot + "pics/b.gif", "GIF89");
  }
  // The QPointer is null if no window was opened or it was already deleted. Otherwise the whole
  // log is checked to make sure the site password never appears in it.
  void TearDown() override {
    if (window) {
      EXPECT_FALSE(window->statusEdit->toPlainText().contains(server->password())) << "password in the log";
      window->close();
    }
  }
  // Splits the log on '\n' so tests can look for whole lines; contains() on the result matches
  // complete lines only.
  QStringList log() const { return window->statusEdit->toPlainText().split('\n'); }
  void open() {
    // The window is created without a parent and tracked through the QPointer field, which becomes
    // null once Qt deletes it.
    window = new SiteAssistantWindow(program.program(), PublishingSteps{});
    window->show();
  }
  // The click returns only after the attempt has ended, because the button text is checked right
  // after it. On failure the log is printed to show why the login did not succeed.
  void connectNow() {
    QTest::mouseClick(window->connectButton, Qt::LeftButton);
    ASSERT_EQ(window->connectButton->text(), "D&isconnect") << log().join('\n').toStdString();
  }

  std::unique_ptr<FtpTestServer> server;
  test::TestProgram program;
  QTemporaryDir local;
  QString webRoot;
  QPointer<SiteAssistantWindow> window;
};

TEST_F(SiteWindowTest, OpensAtTheWebRootAndConnectsToTheSitesDirectory) {
  open();
  EXPECT_EQ(window->windowTitle(), "Site Assistant");
  EXPECT_EQ(window->sitesCombo->itemText(0), "Test site");
  EXPECT_EQ(window->sitesCombo->itemText(1), "<-- temp -->");
  EXPECT_EQ(window->addressEdit->text(), server->address());
  EXPECT_EQ(window->passwordEdit->echoMode(), QLineEdit::Password);
  EXPECT_EQ(window->localPathEdit->text(), QDir::cleanPath(webRoot));
  EXPECT_EQ(names(window->localFilesList).mid(0, 2), (QStringList{"pics", "Page.html"}));
  // Before any connection, the remote actions and both transfer arrows start disabled.
  for (QPushButton* b : {window->remoteButtons[SiteAssistantWindow::UpDir], window->remoteButtons[SiteAssistantWindow::Refresh],
                         window->remoteButtons[SiteAssistantWindow::MkDir], window->getFileButton, window->putFileButton})
    EXPECT_FALSE(b->isEnabled());

  connectNow();
  EXPECT_EQ(window->remotePathEdit->text(), "/www");
  EXPECT_EQ(names(window->remoteFilesList), (QStringList{"img", "index.html"}));  // dot files hidden
  const QStringList lines = log();
  // Earlier lines may come before the connect message, so the exact comparison starts there.
  // Matching the whole tail also means no extra line may follow "Ready to accept commands".
  const int at = int(lines.indexOf("Connecting to " + server->address() + ", please wait..."));
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines.mid(at), (QStringList{"Connecting to " + server->address() + ", please wait...",
                                        "Log in successful", "Listing directory for /www",
                                        "Ready to accept commands"}));
  EXPECT_TRUE(window->remoteButtons[SiteAssistantWindow::UpDir]->isEnabled());
  EXPECT_TRUE(window->closeButton->isEnabled());

  // Hiding dot files off shows them at once.
  window->hideDotFilesCheckBox->setChecked(false);
  // Unchecking the box filters the current listing again at once, with no reconnect. ".htaccess"
  // is listed after the directory but before "index.html".
  EXPECT_EQ(names(window->remoteFilesList), (QStringList{"img", ".htaccess", "index.html"}));
  // The checkbox change is stored in SiteAssistantState straight away, not only when the window
  // closes.
  EXPECT_FALSE(program->state<SiteAssistantState>().options.hideDotFiles);

  // The same button now reads "D&isconnect", so this second click logs out and clears the remote
  // pane.
  QTest::mouseClick(window->connectButton, Qt::LeftButton);
  EXPECT_EQ(window->connectButton->text(), "&Connect");
  EXPECT_EQ(log().last(), "Log out successful");
  EXPECT_TRUE(names(window->remoteFilesList).isEmpty());
  EXPECT_FALSE(window->remoteButtons[SiteAssistantWindow::Refresh]->isEnabled());
}

TEST_F(SiteWindowTest, ArrowsCopyTheSelectionBothWays) {
  // Lower-case names are a stored setting the window starts from.
  ASSERT_TRUE(writeSetting(program->settingsPath, "Publish Options", "ForceLowerCase", "True"));
  open();
  EXPECT_TRUE(window->convertToLowerCheckBox->isChecked());
  connectNow();
  // Selecting a directory together with a file: the directory is sent with its contents
  // (pics/b.gif), and the file arrives under its lower-case name.
  select(window->localFilesList, {"pics", "Page.html"});
  ASSERT_TRUE(window->putFileButton->isEnabled());
  QTest::mouseClick(window->putFileButton, Qt::LeftButton);
  EXPECT_TRUE(QFileInfo::exists(server->root() + "www/pics/b.gif"));
  EXPECT_TRUE(QFileInfo::exists(server->root() + "www/page.html"));  // lower case on
  // The remote pane is listed again after the upload, with directories first and then files.
  EXPECT_EQ(names(window->remoteFilesList), (QStringList{"img", "pics", "index.html", "page.html"}));
  // The log keeps the local spelling "Page.html" even though the remote copy is "page.html".
  EXPECT_TRUE(log().contains("Transfer of Page.html complete"));

  // Getting a remote directory copies its contents into the local web root, here img/a.gif.
  select(window->remoteFilesList, {"img", "index.html"});
  QTest::mouseClick(window->getFileButton, Qt::LeftButton);
  QFile fetched(webRoot + "img/a.gif");
  ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
  EXPECT_EQ(fetched.readAll(), "GIF");
  EXPECT_TRUE(names(window->localFilesList).contains("index.html"));
  // During a transfer the status area shows the progress panel, as the close test below observes;
  // once the transfer ends it must switch back to the log.
  EXPECT_EQ(window->pnlStatus->currentWidget(), window->statusEdit);  // the log is back
}

// A directory goes with its pages, not with the editor's backups of them
// (name.BAK beside each page opened); a backup chosen by itself still goes.
TEST_F(SiteWindowTest, ADirectoryIsSentWithoutItsBackups) {
  // Backups are set up in both spellings, ".BAK" and ".bak", and one level deeper, so the skip is
  // checked both without regard to case and inside subdirectories.
  writeFile(webRoot + "pics/page.html", "<p>pics</p>");
  writeFile(webRoot + "pics/page.BAK", "<p>old</p>");
  writeFile(webRoot + "pics/deep/more.bak", "old");
  writeFile(webRoot + "Page.BAK", "<p>old page</p>");
  open();
  connectNow();
  select(window->localFilesList, {"pics"});
  QTest::mouseClick(window->putFileButton, Qt::LeftButton);
  EXPECT_TRUE(QFileInfo::exists(server->root() + "www/pics/b.gif"));
  EXPECT_TRUE(QFileInfo::exists(server->root() + "www/pics/page.html"));
  // The subdirectory "deep" is still created even though its only file is a skipped backup.
  EXPECT_TRUE(QFileInfo::exists(server->root() + "www/pics/deep"));
  EXPECT_FALSE(QFileInfo::exists(server->root() + "www/pics/page.BAK"));
  EXPECT_FALSE(QFileInfo::exists(server->root() + "www/pics/deep/more.bak"));
  EXPECT_TRUE(log().contains("Skipped backup file page.BAK")) << log().join(QLatin1Char('\n')).toStdString();

  // The same kind of backup file, chosen by itself at the top level, is sent.
  select(window->localFilesList, {"Page.BAK"});
  QTest::mouseClick(window->putFileButton, Qt::LeftButton);
  EXPECT_TRUE(QFileInfo::exists(server->root() + "www/Page.BAK"));
}

// Every delete asks once, naming what goes and how many; No keeps everything.
TEST_F(SiteWindowTest, DeletingAsksNamingTheItemsAndTheirCount) {
  open();
  connectNow();
  select(window->remoteFilesList, {"img", "index.html"});
  // The prompter answer is queued before the click. The prompter's count grows by one for each box
  // shown, which is how "asks once" is checked.
  program.prompter().answer(MsgResult::No);
  QTest::mouseClick(window->remoteButtons[SiteAssistantWindow::Delete], Qt::LeftButton);
  ASSERT_EQ(program.prompter().count(), 1);
  // With several items, the text gives the count, then a blank line, then one name per line, with
  // directories marked; lines end in CRLF.
  EXPECT_EQ(program.prompter().last().text,
            "Are you sure you want to delete these 2 items from the remote site?\r\n\r\n"
            "img (a directory, with everything in it)\r\nindex.html");
  EXPECT_EQ(program.prompter().last().buttons, MsgButtons::YesNo);
  EXPECT_TRUE(QFileInfo::exists(server->root() + "www/img/a.gif"));
  EXPECT_TRUE(QFileInfo::exists(server->root() + "www/index.html"));

  // One remote file alone asks too, by its name.
  select(window->remoteFilesList, {"index.html"});
  program.prompter().answer(MsgResult::No);
  QTest::mouseClick(window->remoteButtons[SiteAssistantWindow::Delete], Qt::LeftButton);
  ASSERT_EQ(program.prompter().count(), 2);
  EXPECT_EQ(program.prompter().last().text,
            "Are you sure you want to delete \"index.html\" from the remote site?");
  EXPECT_TRUE(QFileInfo::exists(server->root() + "www/index.html"));

  select(window->remoteFilesList, {"img", "index.html"});
  program.prompter().answer(MsgResult::Yes);
  QTest::mouseClick(window->remoteButtons[SiteAssistantWindow::Delete], Qt::LeftButton);
  EXPECT_EQ(program.prompter().count(), 3);
  EXPECT_FALSE(QFileInfo::exists(server->root() + "www/img"));
  EXPECT_FALSE(QFileInfo::exists(server->root() + "www/index.html"));
  // ".htaccess" was neither listed nor selected, so deleting the selection leaves it in place.
  EXPECT_TRUE(QFileInfo::exists(server->root() + "www/.htaccess"));

  select(window->localFilesList, {"Page.html"});
  program.prompter().answer(MsgResult::Yes);
  // The local pane has its own Delete button with the same index; its question says "from this
  // computer", and a success line goes to the log.
  QTest::mouseClick(window->localButtons[SiteAssistantWindow::Delete], Qt::LeftButton);
  ASSERT_EQ(program.prompter().count(), 4);
  EXPECT_EQ(program.prompter().last().text,
            "Are you sure you want to delete \"Page.html\" from this computer?");
  EXPECT_FALSE(QFileInfo::exists(webRoot + "Page.html"));
  EXPECT_TRUE(log().contains("Delete Page.html succeeded"));
}

TEST_F(SiteWindowTest, MissingAddressWarnsAndMakeDirectoryAsks) {
  open();
  // Index 1 is the "<-- temp -->" entry, whose address field comes up empty.
  window->sitesCombo->setCurrentIndex(1);
  window->chooseSite(1);
  EXPECT_TRUE(window->addressEdit->text().isEmpty());
  // With no address, Connect shows this warning instead of trying to connect; the box title is the
  // program's name.
  QTest::mouseClick(window->connectButton, Qt::LeftButton);
  ASSERT_EQ(program.prompter().count(), 1);
  EXPECT_EQ(program.prompter().last().text,
            "You must provide a site address before you can issue this\r\n"
            "command. If you haven't defined your own permanent list of\r\n"
            "sites yet, click on the \"Define sites\" button to do this.\r\n");
  EXPECT_EQ(program.prompter().last().title, "Veltrane Pro");

  // A string answer fills the input box. The new directory is made in the current local path,
  // which is the web root, and the list is refreshed.
  program.prompter().answer(QString("NewDir"));
  QTest::mouseClick(window->localButtons[SiteAssistantWindow::MkDir], Qt::LeftButton);
  EXPECT_EQ(program.prompter().last().text, "Enter name of local directory to make");
  EXPECT_EQ(program.prompter().last().title, "Make Directory");
  EXPECT_TRUE(QFileInfo(webRoot + "NewDir").isDir());
  EXPECT_TRUE(log().contains("MkDir successful"));
  EXPECT_TRUE(names(window->localFilesList).contains("NewDir"));
}

// A standalone test, because it needs a throttled server and a site with no remote web root; the
// upload's absence is checked directly under the server root.
TEST(SiteWindowClose, ClosingDuringATransferCancelsItThenCloses) {
  std::unique_ptr<FtpTestServer> server;
  VT_START_SERVER(server, FtpServerKind::Scripted, FtpServerOptions{.throttle = 64 * 1024});
  test::TestProgram program;
  QTemporaryDir local;
  program->options.webRoot = local.path() + "/";
  SiteDefinition site;
  site.address = server->address();
  site.userName = server->user();
  site.password = server->password();
  program->state<PublishState>().sites = {site};
  ASSERT_TRUE(writeSites(program.program()));
  // 4 MiB under the throttle keeps the transfer running well past the 300 ms timer.
  QByteArray big(4 * 1024 * 1024, 'x');
  writeFile(local.path() + "/big.bin", big);

  QPointer<SiteAssistantWindow> window = new SiteAssistantWindow(program.program(), PublishingSteps{});
  window->show();
  QTest::mouseClick(window->connectButton, Qt::LeftButton);
  ASSERT_EQ(window->connectButton->text(), "D&isconnect");
  select(window->localFilesList, {"big.bin"});
  bool sawProgress = false;
  // mouseClick blocks until the transfer stops, so this timer fires inside that wait. It records
  // whether the progress panel was showing and then closes the window mid-transfer.
  QTimer::singleShot(300, window, [&] {
    sawProgress = window->pnlStatus->currentWidget() == window->pnlProgress;
    window->close();
  });
  QTest::mouseClick(window->putFileButton, Qt::LeftButton);  // returns when the transfer has stopped
  EXPECT_TRUE(sawProgress);
  EXPECT_TRUE(window->statusEdit->toPlainText().contains("Transfer of big.bin cancelled"));
  // Closing first cancels the transfer and then deletes the window; waitUntil polls until the
  // QPointer reads null.
  EXPECT_TRUE(test::waitUntil([&] { return window.isNull(); }));
  // No partial copy of the cancelled upload may be left on the server.
  EXPECT_FALSE(QFileInfo::exists(server->root() + "big.bin"));
}

TEST_F(SiteWindowTest, AWrongUnsavedPasswordIsAskedForAgain) {
  // With savePassword off and no stored password, each connect asks for the password through the
  // prompter.
  SiteDefinition site = program->state<PublishState>().sites.first();
  site.savePassword = false;
  site.password.clear();
  program->state<PublishState>().sites = {site};
  ASSERT_TRUE(writeSites(program.program()));
  open();
  program.prompter().answer(QString("mistyped"));
  QTest::mouseClick(window->connectButton, Qt::LeftButton);
  EXPECT_EQ(window->connectButton->text(), "&Connect");
  EXPECT_TRUE(log().contains("Log in failed"));
  EXPECT_TRUE(log().contains("    530 Authentication failed.")) << log().join('\n').toStdString();
  // The rejected password is cleared from the field, so the next Connect asks again instead of
  // reusing it.
  EXPECT_TRUE(window->passwordEdit->text().isEmpty());
  program.prompter().answer(server->password());
  QTest::mouseClick(window->connectButton, Qt::LeftButton);
  EXPECT_EQ(program.prompter().count(), 2);  // asked again
  EXPECT_EQ(window->connectButton->text(), "D&isconnect");
}

TEST_F(SiteWindowTest, DisconnectStopsAConnectThatHangs) {
  // Accepts the TCP connection but never sends an FTP greeting, so the login waits until it is
  // stopped.
  QTcpServer silent;  // accepts and never answers
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  open();
  window->addressEdit->setText(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
  QElapsedTimer clock;
  qint64 clickedAt = -1;
  bool closeWasDisabled = false;
  // Runs during the blocking click below. It checks that Close and the upload arrow are disabled
  // while the attempt hangs, then clicks the same button again to act as Disconnect.
  QTimer::singleShot(300, window, [&] {
    closeWasDisabled = !window->closeButton->isEnabled() && !window->putFileButton->isEnabled();
    clickedAt = clock.elapsed();
    QTest::mouseClick(window->connectButton, Qt::LeftButton);
  });
  clock.start();
  QTest::mouseClick(window->connectButton, Qt::LeftButton);  // returns when the attempt has ended
  // Time from the second click to the end of the attempt; clickedAt stays -1 if the timer never
  // fired, which the next assertion catches.
  const qint64 answered = clock.elapsed() - clickedAt;
  ASSERT_GE(clickedAt, 0);
  // Stores the measured time as a property in the test report.
  RecordProperty("DisconnectToConnectButtonMs", int(answered));
  EXPECT_LT(answered, 3000) << "the attempt ended " << answered << " ms after Disconnect";
  EXPECT_TRUE(closeWasDisabled);
  EXPECT_EQ(window->connectButton->text(), "&Connect");
  EXPECT_TRUE(window->closeButton->isEnabled());
  EXPECT_TRUE(log().contains("Log in failed"));
  // One attempt, not a second one after the click.
  EXPECT_EQ(log().filter("Connecting to").size(), 1);
}

TEST_F(SiteWindowTest, ALostConnectionShowsAsClosed) {
  open();
  connectNow();
  // The server goes away while the window still shows it as connected; the loss is only seen when
  // Refresh sends the next command.
  server->kill();
  QTest::mouseClick(window->remoteButtons[SiteAssistantWindow::Refresh], Qt::LeftButton);
  EXPECT_EQ(window->connectButton->text(), "&Connect");
  EXPECT_TRUE(log().contains("Connection lost")) << log().join('\n').toStdString();
  EXPECT_FALSE(window->remoteButtons[SiteAssistantWindow::Refresh]->isEnabled());
}

TEST_F(SiteWindowTest, ALongFileNameNeverWidensTheWindow) {
  // 200 letters plus ".html" gives a 205-character name, far wider than any label.
  const QString name = QString(200, QChar('n')) + ".html";
  writeFile(webRoot + name, "<p>long</p>");
  open();
  connectNow();
  const int width = window->width();
  select(window->localFilesList, {name});
  QString shown;
  bool sawFull = false;
  QTimer watch;
  // A 1 ms timer samples the bytes label while the progress panel is showing, during the blocking
  // upload click.
  QObject::connect(&watch, &QTimer::timeout, window, [&] {
    if (window->pnlStatus->currentWidget() != window->pnlProgress) return;
    shown = window->bytesLabel->text();
    sawFull = window->bytesLabel->fullText().contains(name);
  });
  watch.start(1);
  QTest::mouseClick(window->putFileButton, Qt::LeftButton);
  EXPECT_TRUE(log().contains("Transfer of " + name + " complete"));
  // The window keeps its width after showing the long name, and both its width and its minimum
  // size hint fit the available screen width.
  EXPECT_EQ(window->width(), width);
  EXPECT_LE(window->width(), window->screen()->availableGeometry().width());
  EXPECT_LE(window->minimumSizeHint().width(), window->screen()->availableGeometry().width());
  // Setting the long text directly shows that the label elides it, with either a Unicode ellipsis
  // or three dots.
  window->bytesLabel->setFullText("Transferring " + name);
  EXPECT_TRUE(window->bytesLabel->text().contains("…") || window->bytesLabel->text().contains("..."));
}

// Against a TLS server whose certificate cannot be verified, the first connect is answered No:
// nothing connects, no key is stored, and the question gives the key and says that no credentials
// were sent. Answering Yes connects and stores the key for that site name and address.
TEST(SiteWindowTls, AServerKeyIsTrustedOnlyWhenTheUserSaysSo) {
  std::unique_ptr<FtpTestServer> server;
  VT_START_SERVER(server, FtpServerKind::Vsftpd, FtpServerOptions{.tls = true});
  test::TestProgram program;
  QTemporaryDir local;
  program->options.webRoot = local.path() + "/";
  SiteDefinition site;
  site.name = "Shared host";
  site.address = server->address();
  site.userName = server->user();
  site.password = server->password();
  program->state<PublishState>().sites = {site};
  ASSERT_TRUE(writeSites(program.program()));
  QPointer<SiteAssistantWindow> window = new SiteAssistantWindow(program.program(), PublishingSteps{});
  window->show();

  program.prompter().answer(MsgResult::No);
  QTest::mouseClick(window->connectButton, Qt::LeftButton);
  ASSERT_EQ(program.prompter().count(), 1);
  const QString question = program.prompter().last().text;
  EXPECT_TRUE(question.startsWith("The certificate of the server at " + server->address() + " could not be verified."))
      << question.toStdString();
  EXPECT_TRUE(question.contains("Key: " + server->certificatePin()));
  EXPECT_TRUE(question.contains("No user name or password has been sent."));
  EXPECT_EQ(window->connectButton->text(), "&Connect");
  EXPECT_TRUE(trustedKeyFor(program.program(), "Shared host", server->address()).isEmpty());

  program.prompter().answer(MsgResult::Yes);
  QTest::mouseClick(window->connectButton, Qt::LeftButton);
  EXPECT_EQ(window->connectButton->text(), "D&isconnect") << window->statusEdit->toPlainText().toStdString();
  EXPECT_EQ(trustedKeyFor(program.program(), "Shared host", server->address()), server->certificatePin());
  window->close();
}

}  // namespace
}  // namespace vt
