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
void AcceptWith(test::ScriptedPrompter& prompter, const QString& url, const QString& target) {
  prompter.onModal<frmURLEntry>([url, target](frmURLEntry& d) {
    d.txtURL->setText(url);
    d.txtTargetFrame->setEditText(target);
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
  });
}

void CancelDialog(test::ScriptedPrompter& prompter) {
  prompter.onModal<frmURLEntry>([](frmURLEntry& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); });
}

TEST(LinkDialog, OpensWithPrefixesSharedListAndRememberedState) {
  test::TestProgram tp;
  tp->Options.LowerCaseFlag = true;
  tp->state<SharedURLList>().urls = {QStringLiteral("one.html"), QStringLiteral("dir\\two.html")};
  {
    frmURLEntry d(tp.program());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Link to another file"));
    ASSERT_EQ(d.lstURLPrefixes->count(), 13);
    EXPECT_EQ(d.lstURLPrefixes->itemText(0), QStringLiteral("http://"));
    EXPECT_EQ(d.lstURLPrefixes->itemText(4), QStringLiteral("#"));
    EXPECT_EQ(d.lstURLPrefixes->itemText(12), QStringLiteral("afs://"));
    EXPECT_EQ(d.lstURLs->count(), 2);
    EXPECT_EQ(d.lstURLs->currentIndex(), 0);
    EXPECT_TRUE(d.optFullPath[0]->isChecked());
    EXPECT_TRUE(d.chkForwardSlashes->isChecked());
    EXPECT_TRUE(d.chkConvertToLowerCase->isChecked());
    EXPECT_FALSE(d.expanded());
    QStringList targets;
    for (int i = 0; i < d.txtTargetFrame->count(); ++i) targets << d.txtTargetFrame->itemText(i);
    EXPECT_EQ(targets, (QStringList{"_blank", "_self", "_parent", "_top"}));

    // A prefix goes in at the caret; a list item replaces the text with forward slashes.
    d.txtURL->setText(QStringLiteral("www.x.org"));
    d.txtURL->setCursorPosition(0);
    d.lstURLPrefixes->activated(0);
    EXPECT_EQ(d.txtURL->text(), QStringLiteral("http://www.x.org"));
    d.lstURLs->setCurrentIndex(1);
    d.lstURLs->activated(1);
    EXPECT_EQ(d.txtURL->text(), QStringLiteral("dir/two.html"));
    EXPECT_EQ(d.txtURL->cursorPosition(), d.txtURL->text().size());

    d.txtURL->setText(QStringLiteral(" kept.html "));
    d.txtTargetFrame->setEditText(QStringLiteral("main"));
    d.optFullPath[1]->setChecked(true);
    d.chkConvertToLowerCase->setChecked(false);
    QTest::mouseClick(d.cmdResize, Qt::LeftButton);
    EXPECT_TRUE(d.expanded());
    QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(d.result().cancelled);
    EXPECT_EQ(d.result().url, QStringLiteral("kept.html"));
    EXPECT_EQ(d.result().target, QStringLiteral("main"));
  }
  // The untrimmed text joined the shared list.
  EXPECT_EQ(tp->state<SharedURLList>().urls.last(), QStringLiteral(" kept.html "));
  tp->Options.LowerCaseFlag = false;
  frmURLEntry again(tp.program());
  EXPECT_EQ(again.lstURLPrefixes->itemText(0), QStringLiteral("HTTP://"));
  EXPECT_EQ(again.txtURL->text(), QStringLiteral(" kept.html "));
  EXPECT_EQ(again.txtURL->selectedText(), QStringLiteral(" kept.html "));
  EXPECT_EQ(again.txtTargetFrame->currentText(), QStringLiteral("main"));
  EXPECT_TRUE(again.optFullPath[1]->isChecked());
  EXPECT_FALSE(again.chkConvertToLowerCase->isChecked());
  EXPECT_TRUE(again.expanded());
  EXPECT_EQ(again.lstURLs->count(), 3);
}

TEST(LinkDialog, CancelGivesTheCancelledResult) {
  test::TestProgram tp;
  frmURLEntry d(tp.program());
  d.txtURL->setText(QStringLiteral("x.html"));
  QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
  EXPECT_TRUE(d.result().cancelled);
  EXPECT_EQ(d.result().url, QStringLiteral("TEXT CANCELLED"));
  EXPECT_TRUE(tp->state<SharedURLList>().urls.isEmpty());
}

TEST(LinkDialog, BrowseInsertsFullPathOrFileName) {
  struct Case {
    bool fileNameOnly, forwardSlashes, lowerCase;
    const char* chosen;
    const char* inserted;
  };
  const Case cases[] = {
      {false, true, true, "/Home/Ann/Site/Page.HTML", "/home/ann/site/page.html"},
      {true, true, true, "/Home/Ann/Site/Page.HTML", "page.html"},
      {true, true, false, "/Home/Ann/Site/Page.HTML", "Page.HTML"},
      {false, true, false, "C:\\Web\\Index.htm", "C:/Web/Index.htm"},
      {false, false, false, "C:\\Web\\Index.htm", "C:\\Web\\Index.htm"},
  };
  for (const Case& c : cases) {
    test::TestProgram tp;
    frmURLEntry d(tp.program());
    d.optFullPath[c.fileNameOnly ? 1 : 0]->setChecked(true);
    if (d.chkForwardSlashes->isChecked() != c.forwardSlashes) d.chkForwardSlashes->click();
    d.chkConvertToLowerCase->setChecked(c.lowerCase);
    EXPECT_EQ(tp->Options.UseForwardSlashes, c.forwardSlashes);
    d.txtURL->clear();
    tp.prompter().answer(QString::fromUtf8(c.chosen));
    d.Browse();
    EXPECT_EQ(d.txtURL->text(), QString::fromUtf8(c.inserted)) << c.chosen;
    const auto& shown = tp.prompter().last();
    EXPECT_EQ(shown.kind, test::Shown::OpenFile);
    EXPECT_EQ(shown.file.title, QString());
    EXPECT_EQ(shown.file.filter, QStringLiteral("HTML Files (*.html;*.htm)|*.html;*.htm|All Files (*.*)|*.*"));
  }
}

TEST(LinkDialog, OpenAndSaveTheSharedListFile) {
  test::TestProgram tp;
  frmURLEntry d(tp.program());
  const QString out = tp.home().path(QStringLiteral("out.url"));
  // An empty shared list writes no file.
  tp.prompter().answer(out);
  d.SaveFile();
  EXPECT_FALSE(QFile::exists(out));
  EXPECT_EQ(tp.prompter().last().file.title, QStringLiteral("Enter Name For Saved URL File"));

  const QString in = tp.home().writeFile(QStringLiteral("in.url"), "a.gif,A\r\nb.gif\r\n");
  tp.prompter().answer(in);
  d.LoadFile();
  EXPECT_EQ(tp.prompter().last().file.title, QStringLiteral("Select an image URL File"));
  EXPECT_EQ(tp.prompter().last().file.filter, QStringLiteral("URL Files (*.url)|*.url|All Files (*.*)|*.*"));
  EXPECT_EQ(d.windowTitle(), in);
  ASSERT_EQ(d.lstURLs->count(), 2);
  EXPECT_EQ(d.lstURLs->itemText(0), QStringLiteral("a.gif"));
  EXPECT_EQ(d.lstURLs->currentIndex(), 0);

  tp.prompter().answer(out);
  d.SaveFile();
  EXPECT_EQ(tp.home().readFile(QStringLiteral("out.url")), QByteArray("a.gif\r\nb.gif\r\n"));
}

struct CommandCase {
  const char* name;
  bool lowerCase;
  const char* document;
  const char* selected;
  const char* url;
  const char* target;
  const char* expected;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CreateURLLinkCases : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CreateURLLinkCases, ReplaceTheSelection) {
  const CommandCase& c = GetParam();
  test::TestProgram tp;
  tp->Options.LowerCaseFlag = c.lowerCase;
  test::UrlFakeHost host;
  host.select(QString::fromUtf8(c.document), QString::fromUtf8(c.selected));
  if (c.url)
    AcceptWith(tp.prompter(), QString::fromUtf8(c.url), QString::fromUtf8(c.target));
  else
    CancelDialog(tp.prompter());
  CreateURLLink(tp.program(), host);
  EXPECT_EQ(host.text.toStdString(), std::string(c.expected));
  if (!c.url) {
    EXPECT_TRUE(host.calls.isEmpty());
  }
}

const CommandCase CreateCases[] = {
    {"with_selection", false, "see Home now", "Home", " x.html ", "", "see <A HREF=\"x.html\">Home</A> now"},
    {"with_target_lower_case", true, "see Home now", "Home", "x.html", "_top",
     "see <a href=\"x.html\" target=\"_top\">Home</a> now"},
    {"empty_selection", false, "ab", "", "x.html", "", "<A HREF=\"x.html\"></A>ab"},
    {"cancelled", false, "see Home now", "Home", nullptr, "", "see Home now"},
};

INSTANTIATE_TEST_SUITE_P(LinkDialog, CreateURLLinkCases, ::testing::ValuesIn(CreateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinkCommand, WrapsWithPaintingOffAndIsRemembered) {
  test::TestProgram tp;
  tp->Options.LowerCaseFlag = true;
  test::UrlFakeHost host;
  host.select(QStringLiteral("go Home"), QStringLiteral("Home"));
  AcceptWith(tp.prompter(), QStringLiteral("x.html"), QString());
  LinkCommand(tp.program(), host);
  EXPECT_EQ(host.text, QStringLiteral("go <a href=\"x.html\">Home</a>"));
  EXPECT_EQ(host.calls, QStringList{QStringLiteral("WrapSelection")});
  EXPECT_EQ(host.paintingSwitches, 1);
  EXPECT_EQ(host.paintingOff, 0);
  const LastCommandRecord& last = editorState(tp.program()).LastCommand;
  EXPECT_EQ(last.code, 2);
  EXPECT_EQ(last.startTag, QStringLiteral("<a href=\"x.html\">"));
  EXPECT_EQ(last.endTag, QStringLiteral("</a>"));

  // Without an edit window only the offer of one is made.
  host.windowActive = false;
  LinkCommand(tp.program(), host);
  EXPECT_EQ(host.requireCalls, 1);
}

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
    CreateFormattedLink(tp.program(), host);
    EXPECT_EQ(host.text.toStdString(), std::string(c.expected));
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("InsertTaggedText painting off")});
    EXPECT_EQ(host.paintingOff, 0);
  }
}

}  // namespace
}  // namespace vt
