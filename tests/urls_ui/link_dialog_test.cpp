// The link dialog and the commands that use it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "assistants/common/collapse_button.h"
#include "editor/editor_state.h"
#include "support/test_home.h"
#include "urls/url_files.h"
#include "urls/url_link_dialog.h"
#include "urls_ui/url_fake_host.h"

namespace vt {
namespace {

// Fills the dialog when it comes up and presses OK.
void acceptWith(test::ScriptedPrompter& prompter, const QString& url, const QString& target) {
  // Registers an action for the modal URLLinkDialog with the prompter. url and target are captured
  // by value, so the action does not depend on the lifetime of acceptWith's arguments.
  prompter.onModal<URLLinkDialog>([url, target](URLLinkDialog& d) {
    d.urlEdit->setText(url);
    // The target is written with setEditText on the editable combo, so a frame name outside the
    // listed _blank/_self/_parent/_top entries can be given, as with "main" below.
    d.targetFrameCombo->setEditText(target);
    QTest::mouseClick(d.okButton, Qt::LeftButton);
  });
}

// The cancelled counterpart of acceptWith: the command under test receives the dialog's cancelled
// result instead of a url.
void cancelDialog(test::ScriptedPrompter& prompter) {
  prompter.onModal<URLLinkDialog>([](URLLinkDialog& d) { QTest::mouseClick(d.cancelButton, Qt::LeftButton); });
}

// A first dialog checks the construction defaults, the two list actions and OK. A second dialog
// built from the same program then checks which choices were remembered.
TEST(LinkDialog, OpensWithPrefixesSharedListAndRememberedState) {
  test::TestProgram tp;
  tp->options.lowerCaseFlag = true;
  // Two seeded entries for the urls combo. The one with a backslash is the one that the list-item
  // step below shows converted to forward slashes.
  tp->state<SharedURLList>().urls = {QStringLiteral("one.html"), QStringLiteral("dir\\two.html")};
  {
    // The inner block ends the first dialog's lifetime before the shared list and the second
    // dialog are checked.
    URLLinkDialog d(tp.program());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Link to another file"));
    // ASSERT, not EXPECT: items 4 and 12 are read next and would be out of range on a shorter
    // list.
    ASSERT_EQ(d.urlPrefixesCombo->count(), 13);
    EXPECT_EQ(d.urlPrefixesCombo->itemText(0), QStringLiteral("http://"));
    EXPECT_EQ(d.urlPrefixesCombo->itemText(4), QStringLiteral("#"));
    EXPECT_EQ(d.urlPrefixesCombo->itemText(12), QStringLiteral("afs://"));
    EXPECT_EQ(d.urlsCombo->count(), 2);
    EXPECT_EQ(d.urlsCombo->currentIndex(), 0);
    // Defaults: the full-path button and forward slashes are on, and the lower-case box follows
    // lowerCaseFlag, which was set above.
    EXPECT_TRUE(d.fullPathRadioButtons[0]->isChecked());
    EXPECT_TRUE(d.forwardSlashesCheckBox->isChecked());
    EXPECT_TRUE(d.convertToLowerCaseCheckBox->isChecked());
    EXPECT_FALSE(d.expanded());
    QStringList targets;
    for (int i = 0; i < d.targetFrameCombo->count(); ++i) targets << d.targetFrameCombo->itemText(i);
    EXPECT_EQ(targets, (QStringList{"_blank", "_self", "_parent", "_top"}));

    // A prefix goes in at the caret; a list item replaces the text with forward slashes.
    d.urlEdit->setText(QStringLiteral("www.x.org"));
    d.urlEdit->setCursorPosition(0);
    // Emits the combo's activated signal directly, as a user choice would, without opening the
    // popup.
    d.urlPrefixesCombo->activated(0);
    EXPECT_EQ(d.urlEdit->text(), QStringLiteral("http://www.x.org"));
    // Row 1 is "dir\\two.html". With forward slashes on it replaces the whole text as
    // "dir/two.html", and the caret ends at the end of the text.
    d.urlsCombo->setCurrentIndex(1);
    d.urlsCombo->activated(1);
    EXPECT_EQ(d.urlEdit->text(), QStringLiteral("dir/two.html"));
    EXPECT_EQ(d.urlEdit->cursorPosition(), d.urlEdit->text().size());

    // Spaces on both ends: OK returns the trimmed "kept.html", while the shared list keeps the
    // untrimmed text, as checked after the block.
    d.urlEdit->setText(QStringLiteral(" kept.html "));
    d.targetFrameCombo->setEditText(QStringLiteral("main"));
    d.fullPathRadioButtons[1]->setChecked(true);
    d.convertToLowerCaseCheckBox->setChecked(false);
    // The expanded state set here is expected again on the second dialog.
    QTest::mouseClick(d.resizeButton, Qt::LeftButton);
    EXPECT_TRUE(d.expanded());
    QTest::mouseClick(d.okButton, Qt::LeftButton);
    EXPECT_FALSE(d.result().cancelled);
    EXPECT_EQ(d.result().url, QStringLiteral("kept.html"));
    EXPECT_EQ(d.result().target, QStringLiteral("main"));
  }
  // The untrimmed text joined the shared list.
  EXPECT_EQ(tp->state<SharedURLList>().urls.last(), QStringLiteral(" kept.html "));
  // The flag is changed only between the two constructions, so the prefix case is fixed when a
  // dialog is built.
  tp->options.lowerCaseFlag = false;
  URLLinkDialog again(tp.program());
  EXPECT_EQ(again.urlPrefixesCombo->itemText(0), QStringLiteral("HTTP://"));
  EXPECT_EQ(again.urlEdit->text(), QStringLiteral(" kept.html "));
  // The remembered url comes back fully selected, so typing replaces it.
  EXPECT_EQ(again.urlEdit->selectedText(), QStringLiteral(" kept.html "));
  EXPECT_EQ(again.targetFrameCombo->currentText(), QStringLiteral("main"));
  EXPECT_TRUE(again.fullPathRadioButtons[1]->isChecked());
  EXPECT_FALSE(again.convertToLowerCaseCheckBox->isChecked());
  EXPECT_TRUE(again.expanded());
  // Two seeded entries plus " kept.html " added on OK gives 3.
  EXPECT_EQ(again.urlsCombo->count(), 3);
}

// Cancel gives cancelled=true with the url "TEXT CANCELLED" and adds nothing to the shared list,
// although text had been typed.
TEST(LinkDialog, CancelGivesTheCancelledResult) {
  test::TestProgram tp;
  URLLinkDialog d(tp.program());
  d.urlEdit->setText(QStringLiteral("x.html"));
  QTest::mouseClick(d.cancelButton, Qt::LeftButton);
  EXPECT_TRUE(d.result().cancelled);
  EXPECT_EQ(d.result().url, QStringLiteral("TEXT CANCELLED"));
  EXPECT_TRUE(tp->state<SharedURLList>().urls.isEmpty());
}

// Each case gets a new TestProgram because the forward-slash box writes into program options, as
// checked inside the loop.
TEST(LinkDialog, BrowseInsertsFullPathOrFileName) {
  struct Case {
    bool fileNameOnly, forwardSlashes, lowerCase;
    const char* chosen;
    const char* inserted;
  };
  // Case 1 lower-cases the whole chosen path; case 2 keeps only the last segment, "Page.HTML",
  // then lower-cases it to "page.html"; case 4 turns "C:\\Web\\Index.htm" into "C:/Web/Index.htm";
  // case 5 keeps the backslashes.
  const Case cases[] = {
      {false, true, true, "/Home/Ann/Site/Page.HTML", "/home/ann/site/page.html"},
      {true, true, true, "/Home/Ann/Site/Page.HTML", "page.html"},
      {true, true, false, "/Home/Ann/Site/Page.HTML", "Page.HTML"},
      {false, true, false, "C:\\Web\\Index.htm", "C:/Web/Index.htm"},
      {false, false, false, "C:\\Web\\Index.htm", "C:\\Web\\Index.htm"},
  };
  for (const Case& c : cases) {
    test::TestProgram tp;
    URLLinkDialog d(tp.program());
    // Button 1 is file name only and button 0 is the full path.
    d.fullPathRadioButtons[c.fileNameOnly ? 1 : 0]->setChecked(true);
    // click() emits clicked as well as toggled, where setChecked emits only toggled. The next
    // check shows that the change reached options.useForwardSlashes.
    if (d.forwardSlashesCheckBox->isChecked() != c.forwardSlashes) d.forwardSlashesCheckBox->click();
    d.convertToLowerCaseCheckBox->setChecked(c.lowerCase);
    EXPECT_EQ(tp->options.useForwardSlashes, c.forwardSlashes);
    d.urlEdit->clear();
    // Queues the path that the browse file prompt will return.
    tp.prompter().answer(QString::fromUtf8(c.chosen));
    d.browse();
    EXPECT_EQ(d.urlEdit->text(), QString::fromUtf8(c.inserted)) << c.chosen;
    // The prompter records each prompt. Browse is expected to show an open-file prompt with no
    // title and a pipe-separated "description|patterns" filter.
    const auto& shown = tp.prompter().last();
    EXPECT_EQ(shown.kind, test::Shown::OpenFile);
    EXPECT_EQ(shown.file.title, QString());
    EXPECT_EQ(shown.file.filter, QStringLiteral("HTML Files (*.html;*.htm)|*.html;*.htm|All Files (*.*)|*.*"));
  }
}

TEST(LinkDialog, OpenAndSaveTheSharedListFile) {
  test::TestProgram tp;
  URLLinkDialog d(tp.program());
  const QString out = tp.home().path(QStringLiteral("out.url"));
  // An empty shared list writes no file.
  tp.prompter().answer(out);
  // With the shared list empty, save still asks for a name (its title is checked) but writes no
  // file.
  d.saveFile();
  EXPECT_FALSE(QFile::exists(out));
  EXPECT_EQ(tp.prompter().last().file.title, QStringLiteral("Enter Name For Saved URL File"));

  // "a.gif,A" has a description. The combo shows only the url part "a.gif", and the list has 2
  // entries.
  const QString in = tp.home().writeFile(QStringLiteral("in.url"), "a.gif,A\r\nb.gif\r\n");
  tp.prompter().answer(in);
  d.loadFile();
  EXPECT_EQ(tp.prompter().last().file.title, QStringLiteral("Select an image URL File"));
  EXPECT_EQ(tp.prompter().last().file.filter, QStringLiteral("URL Files (*.url)|*.url|All Files (*.*)|*.*"));
  // After a load, the window title is the loaded file's path.
  EXPECT_EQ(d.windowTitle(), in);
  ASSERT_EQ(d.urlsCombo->count(), 2);
  EXPECT_EQ(d.urlsCombo->itemText(0), QStringLiteral("a.gif"));
  EXPECT_EQ(d.urlsCombo->currentIndex(), 0);

  tp.prompter().answer(out);
  d.saveFile();
  // Only the url part of each line survives the round trip: "a.gif,A" is saved as "a.gif".
  EXPECT_EQ(tp.home().readFile(QStringLiteral("out.url")), QByteArray("a.gif\r\nb.gif\r\n"));
}

// A null url means the scripted dialog is cancelled. An empty target is expected to produce no
// target attribute.
struct CommandCase {
  const char* name;
  bool lowerCase;
  const char* document;
  const char* selected;
  const char* url;
  const char* target;
  const char* expected;
};

// Lets gtest print a failing case by its name instead of the struct's raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CreateURLLinkCases : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CreateURLLinkCases, ReplaceTheSelection) {
  const CommandCase& c = GetParam();
  test::TestProgram tp;
  tp->options.lowerCaseFlag = c.lowerCase;
  test::UrlFakeHost host;
  // select uses the first occurrence of the selected text. An empty selection gives position 0, so
  // the empty_selection case inserts the link before "ab".
  host.select(QString::fromUtf8(c.document), QString::fromUtf8(c.selected));
  if (c.url)
    acceptWith(tp.prompter(), QString::fromUtf8(c.url), QString::fromUtf8(c.target));
  else
    cancelDialog(tp.prompter());
  createURLLink(tp.program(), host);
  EXPECT_EQ(host.text.toStdString(), std::string(c.expected));
  // When cancelled, the host must not have been called at all, not merely left with unchanged
  // text.
  if (!c.url) {
    EXPECT_TRUE(host.calls.isEmpty());
  }
}

// The lowerCase field picks the tag case: upper-case "<A HREF" when false, lower-case "<a href"
// with a target attribute when true. The url " x.html " is trimmed to "x.html" in the href.
const CommandCase CreateCases[] = {
    {"with_selection", false, "see Home now", "Home", " x.html ", "", "see <A HREF=\"x.html\">Home</A> now"},
    {"with_target_lower_case", true, "see Home now", "Home", "x.html", "_top",
     "see <a href=\"x.html\" target=\"_top\">Home</a> now"},
    {"empty_selection", false, "ab", "", "x.html", "", "<A HREF=\"x.html\"></A>ab"},
    {"cancelled", false, "see Home now", "Home", nullptr, "", "see Home now"},
};

// The last argument names each instantiated test after its case's name field.
INSTANTIATE_TEST_SUITE_P(LinkDialog, CreateURLLinkCases, ::testing::ValuesIn(CreateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// linkCommand wraps the selection in one WrapSelection call with painting switched off once and
// back on, and records the tags in editor state.
TEST(LinkCommand, WrapsWithPaintingOffAndIsRemembered) {
  test::TestProgram tp;
  tp->options.lowerCaseFlag = true;
  test::UrlFakeHost host;
  host.select(QStringLiteral("go Home"), QStringLiteral("Home"));
  acceptWith(tp.prompter(), QStringLiteral("x.html"), QString());
  linkCommand(tp.program(), host);
  EXPECT_EQ(host.text, QStringLiteral("go <a href=\"x.html\">Home</a>"));
  EXPECT_EQ(host.calls, QStringList{QStringLiteral("WrapSelection")});
  // One switch-off and a depth back at 0 mean painting was restored after the wrap.
  EXPECT_EQ(host.paintingSwitches, 1);
  EXPECT_EQ(host.paintingOff, 0);
  // The recorded start and end tags are the exact strings used to wrap "Home".
  const LastCommandRecord& last = editorState(tp.program()).lastCommand;
  EXPECT_EQ(last.code, 2);
  EXPECT_EQ(last.startTag, QStringLiteral("<a href=\"x.html\">"));
  EXPECT_EQ(last.endTag, QStringLiteral("</a>"));

  // Without an edit window only the offer of one is made.
  host.windowActive = false;
  // requireCalls counts across both linkCommand calls, so the expected total of 1 means
  // requireEditWindow ran once in all.
  linkCommand(tp.program(), host);
  EXPECT_EQ(host.requireCalls, 1);
}

// The selection is read as a url line "url,description". "x.html,Home page" gives the href
// "x.html" and the text "Home page". " page.html " is trimmed and, having no description, uses its
// url as the text. An empty selection gives an empty link at the caret.
TEST(CreateFormattedLink, TakesTheSelectionAsAURLLine) {
  const struct {
    const char* document;
    const char* selected;
    const char* expected;
  } cases[] = {
      {"a x.html,Home page b", "x.html,Home page", "a <a href=\"x.html\">Home page</a> b"},
      {" page.html ", " page.html ", "<a href=\"page.html\">page.html</a>"},
      {"ab", "", "<a href=\"\"></a>ab"},
  };
  for (const auto& c : cases) {
    test::TestProgram tp;
    test::UrlFakeHost host;
    host.select(QString::fromUtf8(c.document), QString::fromUtf8(c.selected));
    createFormattedLink(tp.program(), host);
    EXPECT_EQ(host.text.toStdString(), std::string(c.expected));
    // Each case makes one InsertTaggedText call while painting is off, and the depth is back at 0
    // afterwards.
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("InsertTaggedText painting off")});
    EXPECT_EQ(host.paintingOff, 0);
  }
}

}  // namespace
}  // namespace vt
