// Files the program keeps between runs, read and written back byte for byte.
//
// The files under tests/app/stored_files/ were written by the program itself,
// with values other than the defaults (in Orbent.ini, lineBreaks, toolTips and
// the palette's position were changed afterwards, since the main window sets
// them from its own state). Reading one and writing it
// back must give the same bytes: a key, section, record layout or value text
// that changes in the code shows up here, because users have these files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <functional>

#include "app/main_window.h"
#include "app/startup.h"
#include "publish/sites.h"
#include "settings/program.h"
#include "support/fake_host.h"
#include "support/test_home.h"
#include "tools/user_buttons.h"
#include "tools/user_tools_windows.h"
#include "urls/url_files.h"
#include "urls/url_manager_model.h"

using namespace vt;

namespace {

QByteArray storedFile(const QString& name) {
  QFile f(QStringLiteral(VELTRANE_TESTS_DIR "/app/stored_files/") + name);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

// The settings file after a full save: loaded at start, written by the
// shutdown of the main window.
TEST(StoredFiles, SettingsFileComesBackFromTheFullSave) {
  const QByteArray stored = storedFile("Orbent.ini");
  ASSERT_FALSE(stored.isEmpty());
  test::TestProgram t;
  // The file names folders of the home that wrote it (as /HOME/); they are
  // made here, so that loading keeps them.
  for (const char* dir : {"ProBack", "WebRoot", "tools", "save", "open", "images"})
    QDir().mkpath(t.home().path(QString::fromLatin1(dir)));
  QByteArray text = stored;
  text.replace("/HOME/", t.home().dir().toUtf8());
  t.home().writeFile("Orbent.ini", text);

  // The user-defined buttons beside the user tools.
  const QByteArray buttons = storedFile("default.udb");
  ASSERT_FALSE(buttons.isEmpty());
  t.home().writeFile("tools/default.udb", buttons);

  loadProgramState(t.program());
  auto window = std::make_unique<MainWindow>(t.program());
  window->start();
  // The buttons were read for this run, not only the settings.
  EXPECT_EQ(t.program().state<UserToolsState>().buttons.at(0).caption, QStringLiteral("Quote"));
  QApplication::setActiveWindow(window.get());
  window->close();
  ASSERT_TRUE(window->shutdownDone());
  EXPECT_TRUE(t.prompter().shown().isEmpty());

  QByteArray written = t.home().readFile("Orbent.ini");
  written.replace(t.home().dir().toUtf8(), "/HOME/");
  EXPECT_EQ(written, stored);
  EXPECT_EQ(t.home().readFile("tools/default.udb"), buttons);
}

// The files of the model: each read by the program's reader and written back
// by its writer into a fresh directory.
struct RoundTrip {
  const char* file;
  std::function<void(test::TestProgram&, const QString& from, const QString& to)> run;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.file; }

class StoredFileRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(StoredFileRoundTrip, WritesBackTheSameBytes) {
  const RoundTrip& c = GetParam();
  const QByteArray stored = storedFile(QString::fromLatin1(c.file));
  ASSERT_FALSE(stored.isEmpty());
  test::TestProgram t;
  const QString from = t.home().writeFile(QStringLiteral("in-") + c.file, stored);
  const QString to = t.home().path(QString::fromLatin1(c.file));
  c.run(t, from, to);
  EXPECT_EQ(t.home().readFile(QString::fromLatin1(c.file)), stored);
  EXPECT_TRUE(t.prompter().shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    StoredFiles, StoredFileRoundTrip,
    ::testing::Values(
        RoundTrip{"sites.def",
                  [](test::TestProgram& t, const QString& from, const QString& to) {
                    QFile::rename(from, sitesFilePath(t.program()));
                    readSites(t.program());
                    ASSERT_EQ(t->state<PublishState>().sites.size(), 3);
                    QFile::remove(sitesFilePath(t.program()));
                    ASSERT_TRUE(writeSites(t.program()));
                    ASSERT_EQ(sitesFilePath(t.program()), to);
                  }},
        RoundTrip{"default.udb",
                  [](test::TestProgram&, const QString& from, const QString& to) {
                    UserButtonDefinitions buttons;
                    QString error;
                    ASSERT_TRUE(loadUserButtonsFile(from, &buttons, &error)) << error.toStdString();
                    ASSERT_FALSE(buttons[4].text.isEmpty());
                    ASSERT_TRUE(saveUserButtonsFile(to, buttons, &error)) << error.toStdString();
                  }},
        RoundTrip{"links.url",
                  [](test::TestProgram&, const QString& from, const QString& to) {
                    // As the URL Manager opens and saves a file.
                    URLManagerData data;
                    ASSERT_EQ(data.load(readURLFile(from), true), 4);
                    ASSERT_TRUE(saveURLFile(to, data.entries()));
                  }},
        RoundTrip{"default.ut",
                  [](test::TestProgram& t, const QString& from, const QString& to) {
                    // The palette reads the default tools file at start and
                    // writes it when its list changed.
                    QFile::rename(from, to);
                    t->state<UserToolsState>().defaultFile = to;
                    test::FakeHost host;
                    UserToolsPalette palette(t.program(), host, nullptr);
                    palette.load();
                    const QStringList items = palette.items();
                    ASSERT_EQ(items.size(), 5);
                    QFile::remove(to);
                    palette.setItems({});
                    palette.setItems(items);
                    palette.saveList();
                  }}));

}  // namespace
