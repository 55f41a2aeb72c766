// The checks before a publishing window opens, with every question word for word.

#include <gtest/gtest.h>

#include <QDir>

#include "publish/prepare_publishing.h"
#include "publish/sites.h"
#include "settings/ini_store.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::TestProgram;

// Prompts are compared whole, with CRLF line ends. The first-time test appends the home path and
// "/WebRoot." to this prefix.
const QString WebRootQuestion = QStringLiteral(
    "You are opening a publish related tool for the first time. For\r\n"
    "effective publishing, you need to indicate in which main\r\n"
    "directory you currently store your web pages and related\r\n"
    "files on your system. We refer to this directory as your\r\n"
    "\"web root\". Do you want to select this directory now? Note:\r\n"
    "If you choose No, the web root will be set to ");
const QString SavedQuestion = QStringLiteral(
    "Your file has changed. Do you want to save it before continuing?\r\n"
    "(Note: It is strongly recommended that you save all\r\n"
    "open documents before proceeding.)");
const QString SitesQuestion = QStringLiteral(
    "You have not yet defined any remote sites on which to\r\n"
    "publish your documents. Do you want to do this now?");

// Logs each callback preparePublishing makes, in order, into calls. The flags answer the document
// queries, saveWorks is what a save reports, and chosenRoot is what the web-root chooser returns.
// steps() captures this, so a Record must outlive the steps it hands out.
struct Record {
  QStringList calls;
  bool hasDocument = false, needsSaving = false, untitled = false, saveWorks = true;
  QString chosenRoot;
  PublishingSteps steps() {
    return {[this] { return hasDocument; }, [this] { return needsSaving; }, [this] { return untitled; },
            [this](bool saveAs) {
              calls << (saveAs ? "saveAs" : "save");
              return saveWorks;
            },
            [this](const QString& start) {
              calls << "chooseWebRoot " + start;
              return chosenRoot;
            },
            [this] { calls << "defineSites"; }};
  }
};

void defineOneSite(TestProgram& t) {
  SiteDefinition s;
  s.name = "Mine";
  t->state<PublishState>().sites = {s};
  ASSERT_TRUE(writeSites(t.program()));
}

TEST(PreparePublishing, FirstTimeWebRootQuestion) {
  struct Case {
    MsgResult answer;
    bool result;
    const char* call;
  } cases[] = {{MsgResult::Cancel, false, nullptr},
               {MsgResult::No, true, nullptr},
               {MsgResult::Yes, true, "chooseWebRoot"}};
  // Cancel returns false and leaves the query empty. No and Yes both store "Done" and go on, and
  // only Yes opens the chooser, starting at the default web root.
  for (const Case& c : cases) {
    TestProgram t;
    t->options.webRoot = defaultWebRoot();
    t->options.webRootQuery.clear();
    defineOneSite(t);
    Record r;
    r.chosenRoot = t.home().dir() + "Pages";
    t.prompter().answer(c.answer);
    EXPECT_EQ(preparePublishing(t.program(), r.steps()), c.result);
    // Guards the shown()[0] reads below.
    ASSERT_GE(t.prompter().count(), 1);
    EXPECT_EQ(t.prompter().shown()[0].text, WebRootQuestion + QDir::homePath() + "/WebRoot.");
    EXPECT_EQ(t.prompter().shown()[0].title, "Veltrane Pro");
    EXPECT_EQ(t.prompter().shown()[0].buttons, MsgButtons::YesNoCancel);
    const QString stored = readSetting(t->settingsPath, "Publish Options", "WebRootQuery");
    EXPECT_EQ(stored, c.answer == MsgResult::Cancel ? "" : "Done");
    if (c.call) {
      EXPECT_EQ(r.calls, QStringList{"chooseWebRoot " + defaultWebRoot()});
      // The chosen directory is stored with a trailing slash added.
      EXPECT_EQ(t->options.webRoot, t.home().dir() + "Pages/");
    } else {
      EXPECT_TRUE(r.calls.isEmpty());
    }
  }

  // A web root of one's own: no question, the query is simply answered.
  TestProgram t;
  // A web root other than the default skips the question but still records the query as answered.
  t->options.webRoot = t.home().dir();
  t->options.webRootQuery.clear();
  defineOneSite(t);
  Record r;
  EXPECT_TRUE(preparePublishing(t.program(), r.steps()));
  EXPECT_EQ(t.prompter().count(), 0);
  EXPECT_EQ(t->options.webRootQuery, "Done");
}

TEST(PreparePublishing, UnsavedDocument) {
  struct Case {
    bool autosave;
    bool untitled;
    std::optional<MsgResult> answer;
    bool saveWorks;
    bool result;
    QStringList calls;
  } cases[] = {
      {true, false, {}, true, true, {"save"}},
      {true, true, {}, true, true, {"saveAs"}},
      {true, true, {}, false, false, {"saveAs"}},
      {false, true, MsgResult::Yes, true, true, {"saveAs"}},
      {false, false, MsgResult::Yes, false, false, {"save"}},
      {false, false, MsgResult::No, true, true, {}},
      {false, true, MsgResult::Cancel, true, false, {}},
  };
  // With autosave on there is no question and the save runs at once, as save-as for untitled
  // documents. Without autosave, Yes saves, No goes on unsaved, and Cancel stops. A failed save
  // returns false either way.
  for (const Case& c : cases) {
    TestProgram t;
    // Marking the web-root query done keeps its question out of the prompts checked here.
    t->options.webRootQuery = "Done";
    t->options.autoSaveFlag = c.autosave;
    defineOneSite(t);
    Record r;
    r.hasDocument = r.needsSaving = true;
    r.untitled = c.untitled;
    r.saveWorks = c.saveWorks;
    if (c.answer) t.prompter().answer(*c.answer);
    EXPECT_EQ(preparePublishing(t.program(), r.steps()), c.result);
    EXPECT_EQ(r.calls, c.calls);
    EXPECT_EQ(t.prompter().messages(), c.answer ? QStringList{SavedQuestion} : QStringList{});
  }
}

TEST(PreparePublishing, OfferToDefineSites) {
  struct Case {
    MsgResult answer;
    bool result;
    QStringList calls;
  } cases[] = {{MsgResult::Cancel, false, {}}, {MsgResult::No, true, {}}, {MsgResult::Yes, true, {"defineSites"}}};
  for (const Case& c : cases) {
    TestProgram t;
    // No site is defined, so the sites question is the only prompt in every case.
    t->options.webRootQuery = "Done";
    Record r;
    t.prompter().answer(c.answer);
    EXPECT_EQ(preparePublishing(t.program(), r.steps()), c.result);
    EXPECT_EQ(t.prompter().messages(), QStringList{SitesQuestion});
    EXPECT_EQ(r.calls, c.calls);
    // sites.def is expected to hold exactly SiteRecordSize bytes after every answer, Cancel and No
    // included.
    EXPECT_EQ(t.home().readFile("sites.def").size(), SiteRecordSize);
  }
}

}  // namespace
}  // namespace vt
