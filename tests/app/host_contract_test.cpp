// The assistants' view of the editor, checked the same way on both hosts: the
// fake host the dialog tests use and the main window's host over a real edit
// window. A case that passes on one and fails on the other means the dialog
// tests assert something the program does not do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/main_window.h"
#include "editor/documents.h"
#include "editor_fixture.h"
#include "support/fake_host.h"

using namespace vt;
using vt::test::EditorFixture;
using vt::test::FakeHost;

namespace {

// One host with a document in it.
class HostUnderTest {
 public:
  virtual ~HostUnderTest() = default;
  virtual AssistantHost& host() = 0;
  // The document's text and a selection from start to end (the caret at end).
  virtual void setDocument(const QString& text, int start, int end) = 0;
  virtual QString text() = 0;
  virtual int caret() = 0;
  virtual void setLowerCase(bool lower) = 0;
  virtual bool painting() = 0;
  virtual void closeDocument() = 0;
  // Answers the offer of a new edit window.
  virtual void answerOffer(bool accept) = 0;
};

class Fake : public HostUnderTest {
 public:
  Fake() { m_host.applyCaseRule = true; }
  AssistantHost& host() override { return m_host; }
  void setDocument(const QString& text, int start, int end) override { m_host.setDocument(text, start, end); }
  QString text() override { return m_host.text; }
  int caret() override { return m_host.caret; }
  void setLowerCase(bool lower) override { m_host.lowerCase = lower; }
  bool painting() override { return m_host.paintingOffDepth == 0; }
  void closeDocument() override { m_host.windowActive = false; }
  void answerOffer(bool accept) override { m_host.acceptNewWindow = accept; }

 private:
  FakeHost m_host;
};

class Real : public HostUnderTest {
 public:
  Real() {
    m_f.program().options.insertStartTemplate = false;
    newDocument(m_f.program(), &m_f.window());
  }
  AssistantHost& host() override { return m_f.window().assistantHost(); }
  void setDocument(const QString& text, int start, int end) override {
    m_f.control()->setTextAll(text);
    m_f.control()->setSelection(start, end);
  }
  QString text() override { return m_f.control() ? m_f.control()->textAll() : QString(); }
  int caret() override { return m_f.control() ? m_f.control()->caretOffset() : -1; }
  void setLowerCase(bool lower) override { m_f.program().options.lowerCaseFlag = lower; }
  bool painting() override { return m_f.control()->redraw(); }
  void closeDocument() override {
    m_f.active()->closeWithoutAsking();
    m_f.settle();
  }
  void answerOffer(bool accept) override { m_f.prompter().answer(accept ? MsgResult::OK : MsgResult::Cancel); }

 private:
  EditorFixture m_f;
};

using Factory = std::function<std::unique_ptr<HostUnderTest>()>;

class HostContract : public ::testing::TestWithParam<Factory> {
 protected:
  void SetUp() override { h = GetParam()(); }
  // The document with a bar at the caret.
  QString doc() { return h->text().left(h->caret()) + QLatin1Char('|') + h->text().mid(h->caret()); }
  std::unique_ptr<HostUnderTest> h;
};

TEST_P(HostContract, TextBlocksFollowTheCaseRuleUnlessKeepCase) {
  struct Case {
    bool lower;
    bool keepCase;
    const char* expected;
  };
  const Case cases[] = {
      {true, false, "a<p>new</p>|b"},
      {false, false, "a<P>NEW</P>|b"},
      {true, true, "a<P>New</p>|b"},
      {false, true, "a<P>New</p>|b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    h->setLowerCase(c.lower);
    h->setDocument("aXb", 1, 2);  // the selection is replaced
    h->host().insertTextBlock("<P>New</p>", c.keepCase);
    EXPECT_EQ(doc(), c.expected);
  }
}

TEST_P(HostContract, WrapAndTaggedTextPlaceTheCaret) {
  h->setDocument("one word two", 4, 8);
  h->host().wrapSelection("<B>", "</B>");
  EXPECT_EQ(doc(), "one <B>word</B>| two");
  // Nothing selected: the caret stands between the two texts.
  h->setDocument("ab", 1, 1);
  h->host().wrapSelection("<I>", "</I>");
  EXPECT_EQ(doc(), "a<I>|</I>b");
  // Tagged text goes in as given, over the selection.
  h->setLowerCase(true);
  h->setDocument("abc", 1, 2);
  h->host().insertTaggedText("<HR>");
  EXPECT_EQ(doc(), "a<HR>|c");
  EXPECT_EQ(h->host().selectedText(), "");
}

// The document's text, and a range of it selected by the offsets of that
// text (a line end counting two, a character beyond the BMP two as well).
TEST_P(HostContract, DocumentTextAndARangeSelectedInIt) {
  const QString text = QStringLiteral("a\r\n\U0001F600<BODY>\r\nz");
  h->setDocument(text, 0, 0);
  EXPECT_EQ(h->host().documentText(), text);
  const int start = int(text.indexOf("<BODY>"));
  h->host().selectRange(start, start + 6);
  EXPECT_EQ(h->host().selectedText(), "<BODY>");
  h->host().insertTaggedText("<BODY TEXT=\"#000000\">");
  EXPECT_EQ(doc(), QStringLiteral("a\r\n\U0001F600<BODY TEXT=\"#000000\">|\r\nz"));
}

TEST_P(HostContract, CaretBackCountsALineEndAsTwo) {
  h->setDocument("ab\r\ncd", 6, 6);
  h->host().moveCaretBack(3);
  EXPECT_EQ(doc(), "ab\r|\ncd");
  h->setDocument("<TD></TD>", 9, 9);
  h->host().moveCaretBack(5);
  EXPECT_EQ(doc(), "<TD>|</TD>");
}

TEST_P(HostContract, SelectedTextAndNestedPainting) {
  h->setDocument("one\r\ntwo", 2, 7);
  EXPECT_EQ(h->host().selectedText(), "e\r\ntw");
  {
    PaintingOff outer(h->host());
    {
      PaintingOff inner(h->host());
      EXPECT_FALSE(h->painting());
    }
    // The inner guard's end does not switch painting on early.
    EXPECT_FALSE(h->painting());
  }
  EXPECT_TRUE(h->painting());
}

TEST_P(HostContract, WithoutAWindowTheOfferDecides) {
  h->closeDocument();
  EXPECT_FALSE(h->host().hasActiveEditWindow());
  h->answerOffer(false);
  EXPECT_FALSE(h->host().requireEditWindow());
  EXPECT_FALSE(h->host().hasActiveEditWindow());
  EXPECT_FALSE(editWindowReady(h->host()));
  h->answerOffer(true);
  EXPECT_TRUE(h->host().requireEditWindow());
  EXPECT_TRUE(h->host().hasActiveEditWindow());
  EXPECT_EQ(h->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostContract,
                         ::testing::Values(Factory([] { return std::unique_ptr<HostUnderTest>(new Fake); }),
                                           Factory([] { return std::unique_ptr<HostUnderTest>(new Real); })),
                         [](const ::testing::TestParamInfo<Factory>& info) {
                           return info.index == 0 ? std::string("FakeHost") : std::string("MainWindowHost");
                         });

// A pause begun on one window ends on that window, even when another became
// active meanwhile (an assistant's dialog may open a window while it works).
TEST(PaintingGuard, EndsOnTheControlItPausedAndNestsOnTheControl) {
  EditorFixture f;
  f.program().options.insertStartTemplate = false;
  newDocument(f.program(), &f.window());
  EditControl* first = f.control();
  {
    PaintingOff paused(f.window().assistantHost());
    EXPECT_FALSE(first->redraw());
    newDocument(f.program(), &f.window());
    ASSERT_NE(f.control(), first);
    EXPECT_TRUE(f.control()->redraw());
  }
  EXPECT_TRUE(first->redraw());
  EXPECT_TRUE(f.control()->redraw());

  // Guards on the control itself nest the same way; a stray end before them
  // does not unbalance the count.
  first->endPaintingPause();
  {
    PaintingOff a(first);
    { PaintingOff b(first); }
    EXPECT_FALSE(first->redraw());
  }
  EXPECT_TRUE(first->redraw());
  PaintingOff none(static_cast<EditControl*>(nullptr));
}

}  // namespace
