// Quick Publish against a real local server, clicked through its buttons.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "publish/quick_publish_dialog.h"
#include "publish/sites.h"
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
using test::TestProgram;

// SetUp starts the default server; a test may call start again with other options, which replaces
// it. All files are shown in the window.
class QuickPublishTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void start(const FtpServerOptions& options = {}) {
    VT_START_SERVER(server, FtpServerKind::Scripted, options);
    server->makeDirectory("www");
    webRoot = t.home().dir() + "WebRoot/";
    QDir().mkpath(webRoot + "Sub/img");
    t->options.webRoot = webRoot;
    t->options.showAllFiles = true;
  }
  // Two sites, with the second, pointing at the test server, made current and written to the sites
  // file for the window to read.
  void defineSites(const QString& password) {
    SiteDefinition other;
    other.name = "Other";
    other.address = "192.0.2.1";
    other.userName = "x";
    other.password = "y";
    other.webRoot = "elsewhere";
    SiteDefinition local;
    local.name = "Local";
    local.address = server->address();
    local.userName = server->user();
    local.password = password;
    local.webRoot = "www";
    t->state<PublishState>().sites = {other, local};
    t->state<PublishState>().currentSite = 1;
    ASSERT_TRUE(writeSites(t.program()));
  }
  QString write(const QString& relative, const QByteArray& bytes) {
    QFile f(webRoot + relative);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }

  std::unique_ptr<FtpTestServer> server;
  TestProgram t;
  QString webRoot;
};

TEST_F(QuickPublishTest, PublishesThePageAndTheSelectedFilesThenCloses) {
  defineSites(server->password());
  // The setting makes the window start with lower-case names, hence "www/sub/page.htm" below.
  ASSERT_TRUE(writeSetting(t->settingsPath, "Publish Options", "ForceLowerCase", "True"));
  const QString page = write("Sub/Page.HTM", "<img src=\"img/A.gif\"><img src='img/B.gif'>");
  write("Sub/img/A.gif", "GIF-A");
  write("Sub/img/B.gif", "GIF-B");
  QPointer<QuickPublishDialog> window = showQuickPublish(t.program(), page, {}, nullptr);
  EXPECT_EQ(window->windowTitle(), "Quick Publish");
  EXPECT_EQ(window->sitesCombo->currentText(), "Local");
  EXPECT_EQ(window->destFileEdit->text(), "www/sub/page.htm");
  ASSERT_EQ(window->rfilesList->count(), 2);
  EXPECT_EQ(window->rfilesList->item(0)->text(), webRoot + "Sub/img/A.gif");
  // References are listed in page order and none is selected at first.
  EXPECT_FALSE(window->rfilesList->item(0)->isSelected());

  // The destination follows the options and the site.
  window->convertToLowerCheckBox->setChecked(false);
  // Each checkbox recomputes the destination from the site and source: without lower case the
  // names keep their case, and without the full path the Sub folder is dropped.
  EXPECT_EQ(window->destFileEdit->text(), "www/Sub/Page.HTM");
  window->useFullPathCheckBox->setChecked(false);
  EXPECT_EQ(window->destFileEdit->text(), "www/Page.HTM");
  window->useFullPathCheckBox->setChecked(true);
  // Unchecking lower case was written back to the settings at once.
  EXPECT_EQ(readSetting(t->settingsPath, "Publish Options", "ForceLowerCase"), "False");  // written back
  window->convertToLowerCheckBox->setChecked(true);

  window->rfilesList->item(1)->setSelected(true);
  QTest::mouseClick(window->publishButton, Qt::LeftButton);
  EXPECT_TRUE(t.prompter().messages().isEmpty()) << t.prompter().messages().join("|").toStdString();
  // The references follow the lower-case names of the files.
  EXPECT_EQ(server->read("www/sub/page.htm"), QByteArray("<img src=\"img/a.gif\"><img src='img/b.gif'>"));
  EXPECT_EQ(server->read("www/sub/img/b.gif"), QByteArray("GIF-B"));
  // The unselected A is not sent.
  EXPECT_FALSE(server->exists("www/sub/img/a.gif"));
  // Everything arrived: the window closes.
  EXPECT_TRUE(test::waitUntil([&] { return window.isNull(); }));
}

TEST_F(QuickPublishTest, ConnectionAndInputFailuresKeepTheWindowOpen) {
  defineSites("wrong");
  const QString page = write("p.htm", "x");
  QuickPublishDialog window(t.program(), page, {});
  QTest::mouseClick(window.publishButton, Qt::LeftButton);
  EXPECT_EQ(t.prompter().messages(), QStringList{"Cannot connect to remote site\r\n530 Authentication failed."});
  // After a failed connect the window is back in its idle state: Publish offered again, Close
  // enabled, the source group shown.
  EXPECT_EQ(window.publishButton->text(), "&Publish");
  EXPECT_TRUE(window.closeButton->isEnabled());
  EXPECT_TRUE(window.sourceGroup->isVisibleTo(&window));

  t.prompter().clear();
  window.sourceFileEdit->setText(webRoot + "missing.htm");
  QTest::mouseClick(window.publishButton, Qt::LeftButton);
  window.sourceFileEdit->setText("");
  QTest::mouseClick(window.publishButton, Qt::LeftButton);
  window.sourceFileEdit->setText(page);
  window.destFileEdit->setText(" ");
  QTest::mouseClick(window.publishButton, Qt::LeftButton);
  // Each click checks in turn: an unreadable source, an empty source, and a destination of only a
  // blank, which counts as empty.
  EXPECT_EQ(t.prompter().messages(), (QStringList{"Cannot open source file", "You must supply a source file",
                                                  "You must supply a destination file"}));

  // An incomplete site, and no site at all.
  t.prompter().clear();
  window.sitesCombo->setCurrentIndex(0);
  // The site is changed in the state after choosing it in the combo, so the check at the click
  // sees the missing user name.
  t->state<PublishState>().sites[0].userName.clear();
  window.destFileEdit->setText("p.htm");
  QTest::mouseClick(window.publishButton, Qt::LeftButton);
  // A list holding only a default site counts as no sites at all.
  t->state<PublishState>().sites = {SiteDefinition{}};
  QTest::mouseClick(window.publishButton, Qt::LeftButton);
  EXPECT_EQ(t.prompter().messages(),
            (QStringList{"The site you have selected is incomplete. Each site must have\r\n"
                         "a site address, username, and password defined for it. Use the\r\n"
                         "\"Define sites\" button in the drop down portion of this window\r\n"
                         "to edit your list of sites.",
                         "You haven't defined any sites yet. Before proceeding,\r\n"
                         "you should define one or more sites using the button\r\n"
                         "\"Define sites\" in the drop down portion of this window."}));
}

TEST_F(QuickPublishTest, UnsavedPasswordIsAskedAndKeptForTheRun) {
  defineSites("");
  t->state<PublishState>().sites[1].savePassword = false;
  ASSERT_TRUE(writeSites(t.program()));
  const QString page = write("p.htm", "x");
  {
    QuickPublishDialog window(t.program(), page, {});
    t.prompter().answer(server->password());
    QTest::mouseClick(window.publishButton, Qt::LeftButton);
    // The first prompt is an input asking for the password, and the upload then goes through with
    // it.
    EXPECT_EQ(t.prompter().shown().value(0).kind, test::Shown::Input);
    EXPECT_EQ(t.prompter().shown().value(0).text, "Password for " + server->user() + " on " + server->address() + ":");
    EXPECT_TRUE(server->exists("www/p.htm"));
  }
  // The second site's record starts at 152, so its password field at 90 stays blank in the file.
  EXPECT_EQ(t.home().readFile("sites.def").mid(152 + 90, 20), QByteArray(20, ' '));
  // The next window of the run does not ask again.
  t.prompter().clear();
  QFile::remove(server->root() + "www/p.htm");
  QuickPublishDialog again(t.program(), page, {});
  QTest::mouseClick(again.publishButton, Qt::LeftButton);
  // The password entered earlier lasts the run, so a second window asks nothing.
  EXPECT_EQ(t.prompter().count(), 0);
  EXPECT_TRUE(server->exists("www/p.htm"));
}

TEST_F(QuickPublishTest, DuringATransferOnlyCancelAndCloseTakeInput) {
  // A slower server and a 4 MiB file keep the transfer going long enough for the timer below to
  // look in.
  start({.throttle = 64 * 1024});
  defineSites(server->password());
  const QString page = write("Sub/Page.htm", "<img src=\"img/Big.gif\">");
  write("Sub/img/Big.gif", QByteArray(4 * 1024 * 1024, 'g'));
  QPointer<QuickPublishDialog> window = showQuickPublish(t.program(), page, {}, nullptr);
  window->rfilesList->item(0)->setSelected(true);
  QStringList live;
  bool closeEnabled = false;
  // The click below runs the whole publish; this looks in while it runs, once the
  // big file is moving (its progress bar shows), and closes the window.
  QTimer watch;
  // The window is the context, so the connection ends when the window is deleted; the timer fires
  // while the click runs the publish, as events are served during the transfer.
  QObject::connect(&watch, &QTimer::timeout, window, [&] {
    if (!window->prgBar->isVisible()) return;
    watch.stop();
    // Gathers the visible, enabled buttons, line edits, combos and lists by object name; only
    // cancel and close may remain.
    for (QWidget* w : window->findChildren<QWidget*>())
      if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QListWidget*>(w)) &&
          w->isVisible() && w->isEnabled())
        live << w->objectName();
    closeEnabled = window->closeButton->isEnabled();
    window->close();  // cancels first, then closes
  });
  watch.start(10);
  QTest::mouseClick(window->publishButton, Qt::LeftButton);  // returns when the transfer has stopped
  live.sort();
  EXPECT_EQ(live, (QStringList{"cmdCancelXfer", "cmdClose"}));
  EXPECT_TRUE(closeEnabled);
  EXPECT_EQ(t.prompter().messages(), QStringList{"Transfer cancelled"});
  EXPECT_TRUE(test::waitUntil([&] { return window.isNull(); }));
  // The cancelled file leaves no remote copy; the path keeps its case since lower case is not set
  // here.
  EXPECT_FALSE(server->exists("www/Sub/img/Big.gif"));
}

TEST_F(QuickPublishTest, ReferencesOutsideTheWebRootAreListedButNeverSelectable) {
  defineSites(server->password());
  const QString secret = t.home().writeFile("private/notes.txt", "secret");
  const QString page = write("p.htm", "<a href=\"file://" + secret.toUtf8() + "\">x</a><img src=\"in.gif\">");
  write("in.gif", "in");
  QuickPublishDialog window(t.program(), page, {});
  ASSERT_EQ(window.rfilesList->count(), 2);
  QListWidgetItem* refused = window.rfilesList->item(1);
  EXPECT_EQ(refused->text(), secret);
  // A file outside the web root is still listed, but cannot be selected, and its tooltip gives the
  // reason.
  EXPECT_FALSE(refused->flags() & Qt::ItemIsSelectable);
  EXPECT_EQ(refused->toolTip(), "Not published: outside the local web root");
  // Select all selects only the selectable item, leaving the refused one out.
  window.selectAllButton->click();
  EXPECT_TRUE(window.rfilesList->item(0)->isSelected());
  EXPECT_FALSE(refused->isSelected());
}

}  // namespace
}  // namespace vt
