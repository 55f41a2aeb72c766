// The page creator: page texts as tables, then the dialog building new pages,
// appending and undoing into new windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <vector>

#include "assistants/image/image_dialogs.h"
#include "pages/page_creator.h"
#include "pages/page_creator_dialog.h"
#include "support/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

// Every expected page line ends in a carriage return and line feed, so the expectations below are
// built with this separator rather than "\n".
const QString CrLf = QStringLiteral("\r\n");

// Puts CrLf after each given line, the last one included: {"a", "b"} gives "a\r\nb\r\n", and an
// empty list gives an empty string.
QString lines(std::initializer_list<const char*> lines) {
  QString text;
  for (const char* l : lines) text += QString::fromUtf8(l) + CrLf;
  return text;
}

// newPageText writes this editor meta tag into every head; the lower-case case expects the same
// tag with its tag and attribute names lowered but its content text unchanged.
const char* const Meta = "<META NAME=\"EDITOR\" CONTENT=\"Veltrane Pro - http://www.orbent.example/\">";

// The head shared by every new page with an empty title: the title element holds one blank, and
// the body is opened but not closed, so each expectation adds its own body lines and closing tags.
QString head() {
  return lines({"<HTML>", "<HEAD>", "<TITLE> </TITLE>", Meta, "</HEAD>", "<BODY>"});
}

// A stand-in list builder that shows what it was given.
QString fakeList(const QString& lines, const QString& kind) { return kind + QStringLiteral("[") + lines + QStringLiteral("]") + CrLf; }

// Each case fills a fresh PageEntries and PageImageChoice through its set function, builds the
// list text from its links, and compares the whole page that newPageText returns.
TEST(PageText, NewPages) {
  struct Case {
    const char* name;
    bool lower;
    // A case sets only the fields it needs; every other field keeps the default of a default-built
    // PageEntries or PageImageChoice.
    std::function<void(PageEntries&, PageImageChoice&)> set;
    QStringList links;
    QString expected;
  };
  // The cases show that descriptive text gets a <P> after it whatever its line ends are, that "\n"
  // ends come out as CrLf with no empty line for a trailing newline, and that the numbered and
  // unnumbered styles reach the list builder as "OL" and "UL".
  const std::vector<Case> cases = {
      {"only a heading", false, [](PageEntries& e, PageImageChoice&) { e.heading1 = "Links"; }, {},
       head() + lines({"<H1>Links</H1>", "</BODY>", "</HTML>"})},
      {"separator without heading", false,
       [](PageEntries& e, PageImageChoice&) { e.separators[0] = true; }, {},
       head() + lines({"<HR>", "</BODY>", "</HTML>"})},
      {"descriptive text lines", false,
       [](PageEntries& e, PageImageChoice&) { e.descriptiveText = "a\r\nb"; }, {},
       head() + lines({"a", "b", "<P>", "</BODY>", "</HTML>"})},
      {"text typed in the box", false,
       [](PageEntries& e, PageImageChoice&) { e.descriptiveText = "a\nb\n"; }, {},
       head() + lines({"a", "b", "<P>", "</BODY>", "</HTML>"})},
      {"double space in plain lines", false,
       [](PageEntries& e, PageImageChoice&) {
         // With the plain style the link lines go straight into the page, so the <P> that double
         // spacing adds after each link shows in the expected text.
         e.doubleSpace = true;
         e.listStyle = PageListStyle::Plain;
       },
       {"<a href=\"x\">X</a>", "<a href=\"y\">Y</a>"},
       head() + lines({"<a href=\"x\">X</a><P>", "<a href=\"y\">Y</a><P>", "</BODY>", "</HTML>"})},
      {"numbered list", false,
       [](PageEntries& e, PageImageChoice&) { e.listStyle = PageListStyle::Numbered; }, {"L1", "L2"},
       head() + lines({"OL[L1", "L2", "]", "</BODY>", "</HTML>"})},
      {"everything in order", false,
       [](PageEntries& e, PageImageChoice& i) {
         // This case fixes the order of the parts: image, first heading, first separator,
         // subheading, second separator, descriptive text with its <P>, third separator, then the
         // list.
         e.title = "My Links";
         e.imageFile = "logo.gif";
         i.alt = "Logo";
         e.heading1 = "H";
         e.subHead = "S";
         e.descriptiveText = "T";
         e.separators = {true, true, true};
       },
       {"L"},
       lines({"<HTML>", "<HEAD>", "<TITLE>My Links</TITLE>", Meta, "</HEAD>", "<BODY>",
              "<IMG SRC=\"logo.gif\" ALT=\"Logo\"><P>", "<H1>H</H1>", "<HR>", "<H2>S</H2>", "<HR>", "T",
              "<P>", "<HR>", "UL[L", "]", "</BODY>", "</HTML>"})},
      {"lower case", true,
       [](PageEntries& e, PageImageChoice&) {
         // In lower case mode the tags and attribute names are lowered, but the image file name
         // keeps its own case, "A.GIF".
         e.heading1 = "Links";
         e.separators[0] = true;
         e.imageFile = "A.GIF";
       },
       {},
       lines({"<html>", "<head>", "<title> </title>",
              "<meta name=\"editor\" content=\"Veltrane Pro - http://www.orbent.example/\">", "</head>",
              "<body>", "<img src=\"A.GIF\"><p>", "<h1>Links</h1>", "<hr>", "</body>", "</html>"})},
  };
  // A new TestProgram for each case keeps one case's lowerCaseFlag from reaching the next.
  for (const Case& c : cases) {
    test::TestProgram tp;
    tp->options.lowerCaseFlag = c.lower;
    PageEntries e;
    PageImageChoice image;
    c.set(e, image);
    // Link lines are made first, then pageListText wraps them in the chosen style through
    // fakeList, so a numbered list of L1 and L2 becomes "OL[L1\r\nL2\r\n]\r\n".
    const QString list = pageListText(linkLinesText(tp.program(), c.links, e.doubleSpace), e.listStyle, fakeList);
    EXPECT_EQ(newPageText(tp.program(), e, image, list), c.expected) << c.name;
  }
}

// An append keeps the earlier page up to its closing body and html tags, adds the new entries
// there, and ends with fresh closing tags.
TEST(PageText, AppendCutsTheClosingTags) {
  test::TestProgram tp;
  PageEntries first;
  first.heading1 = "One";
  // The first page gets no list text, so its body holds only the first heading before the closing
  // tags.
  const QString page = newPageText(tp.program(), first, {}, QString());
  PageEntries next;
  next.imageFile = "b.gif";
  next.subHead = "Two";
  // The second field gives the alignment: "top" comes out as ALIGN=top, placed before SRC in the
  // image tag.
  PageImageChoice image{QStringLiteral("B"), QStringLiteral("top")};
  EXPECT_EQ(appendedPageText(tp.program(), page, next, image, QString()),
            head() + lines({"<H1>One</H1>", "<IMG ALIGN=top SRC=\"b.gif\" ALT=\"B\"><P>", "<H2>Two</H2>",
                            "</BODY>", "</HTML>"}));
  // Text read from a file gets CrLf line ends whether it had "\n" or "\r\n", and one is added
  // after the last line.
  EXPECT_EQ(descriptiveTextFromFile(QStringLiteral("x\ny\r\nz")), lines({"x", "y", "z"}));
}

// ---- the dialog and the windows ----

struct PageFixture {
  test::TestProgram tp;
  test::FakeHost host;
  QStringList windows;           // the text of every window opened, filled as they are replaced
  std::vector<bool> templateOn;  // the start template option when each window opened
  // When set, the window opener returns false without recording anything, so the command has to
  // report that no window could be opened.
  bool failOpen = false;

  Program& program() { return tp.program(); }
  // The opener records the start template option as it stands when each window opens, then empties
  // the host document; the tests use this record to check that the command turns the option off
  // around the open.
  PageWindows pageWindows() {
    return PageWindows{host, [this] {
                         if (failOpen) return false;
                         templateOn.push_back(tp->options.insertStartTemplate);
                         host.setDocument(QString(), 0, 0);
                         return true;
                       }};
  }
  // Writes the bytes as links.url in the test home and returns its path, ready for the URL file
  // edit.
  QString urlFile(const QByteArray& bytes) { return tp.home().writeFile(QStringLiteral("links.url"), bytes); }
  // Runs the command with the dialog filled by f.
  void run(std::function<void(PageCreatorDialog&)> f) {
    // The handler f runs when the command shows its dialog modally, so all the dialog work of a
    // run happens inside f before autoPageCreateCommand returns.
    tp.prompter().onModal<PageCreatorDialog>(f);
    autoPageCreateCommand(program(), pageWindows());
  }
};

// One fixture across several runs shows that the page creator's entries and last page are kept
// from one command to the next.
TEST(PageCreatorDialog, CreateAppendAndUndo) {
  PageFixture f;
  ASSERT_TRUE(f.tp->options.insertStartTemplate);
  // Each line of a URL file holds an address, a comma and the link text; the two lines become two
  // list items in the default unnumbered style.
  const QString links = f.urlFile("http://a.example/,Site A\r\nhttp://b.example/,Site B\r\n");
  f.run([&](PageCreatorDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Veltrane Pro - WWW Page Creator");
    EXPECT_FALSE(d.undoLastAppendButton->isEnabled());
    d.heading1Edit->setText(QStringLiteral("Links"));
    d.urlFileNameEdit->setText(links);
    d.createPageButton->click();
  });
  const QString first = head() + lines({"<H1>Links</H1>", "<UL>", "<LI><a href=\"http://a.example/\">Site A</a>",
                                         "<LI><a href=\"http://b.example/\">Site B</a>", "</UL>", "</BODY>", "</HTML>"});
  EXPECT_EQ(f.host.text, first);
  EXPECT_EQ(f.templateOn, std::vector<bool>{false}) << "the new window has no start template";
  EXPECT_TRUE(f.tp->options.insertStartTemplate) << "and the option is back";
  // Painting is turned off while the page is written, and it has to be turned back on as many
  // times as it was turned off.
  EXPECT_EQ(f.host.paintingOffDepth, 0);

  // Append: the entries come back, append starts unchecked.
  f.run([&](PageCreatorDialog& d) {
    EXPECT_EQ(d.heading1Edit->text(), "Links");
    EXPECT_FALSE(d.appendPageCheckBox->isChecked());
    d.heading1Edit->setText(QStringLiteral("More"));
    d.urlFileNameEdit->clear();
    d.appendPageCheckBox->setChecked(true);
    d.createPageButton->click();
  });
  // Dropping the last 18 characters removes "</BODY>\r\n</HTML>\r\n" (7 + 2 + 7 + 2), the tail an
  // append replaces; with the URL file cleared, the appended part holds only the new heading.
  const QString appended = first.left(first.size() - 18) + lines({"<H1>More</H1>", "</BODY>", "</HTML>"});
  EXPECT_EQ(f.host.text, appended);
  // The page creator state keeps the latest page text, here the appended one.
  EXPECT_EQ(pageCreatorStateOf(f.program()).lastPage, appended);

  // Undo opens the page before the append in another window; the dialog stays.
  f.run([&](PageCreatorDialog& d) {
    // Undo is enabled only after an append; one click uses it up, and the dialog stays open.
    ASSERT_TRUE(d.undoLastAppendButton->isEnabled());
    d.undoLastAppendButton->click();
    EXPECT_FALSE(d.undoLastAppendButton->isEnabled());
    EXPECT_TRUE(d.isVisible());
    d.exitButton->click();
  });
  // The third window holds the page as it was before the append.
  EXPECT_EQ(f.host.text, first);
  // There are three windows in all, one each for the create, the append and the undo, and each
  // opened with the start template off.
  EXPECT_EQ(f.templateOn.size(), 3u);
  EXPECT_FALSE(f.templateOn.back());
  EXPECT_TRUE(f.tp->options.insertStartTemplate);

  // Close builds nothing.
  f.run([](PageCreatorDialog& d) { d.exitButton->click(); });
  // Exit without Create opens no window, so the count stays at three.
  EXPECT_EQ(f.templateOn.size(), 3u);
}

// A missing URL file and a directory each leave the dialog open with a message, and no window is
// opened.
TEST(PageCreatorDialog, URLFileProblems) {
  PageFixture f;
  const QString missing = f.tp.home().path(QStringLiteral("none.url"));
  f.run([&](PageCreatorDialog& d) {
    d.urlFileNameEdit->setText(missing);
    d.createPageButton->click();
    EXPECT_TRUE(d.isVisible()) << "the dialog stays";
    d.urlFileNameEdit->setText(f.tp.home().dir());
    d.createPageButton->click();
  });
  // There are two messages, one for the missing file and one for the directory; only the first is
  // checked word for word.
  QStringList messages = f.tp.prompter().messages();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0], "Cannot find URL file \"" + missing + "\".");
  EXPECT_EQ(f.tp.prompter().last().title, "Veltrane Pro - WWW Page Creator");
  EXPECT_TRUE(f.templateOn.empty());

  f.tp.prompter().clear();
  // A file holding only a line end gives no links: the page is still built from the heading, and
  // the failed conversion is reported under another title.
  const QString empty = f.urlFile("\r\n");
  f.run([&](PageCreatorDialog& d) {
    d.urlFileNameEdit->setText(empty);
    d.heading1Edit->setText(QStringLiteral("H"));
    d.createPageButton->click();
  });
  EXPECT_EQ(f.tp.prompter().messages(), QStringList{empty + " could not be converted to HTML."});
  EXPECT_EQ(f.tp.prompter().last().title, "VELTRANE");
  EXPECT_EQ(f.host.text, head() + lines({"<H1>H</H1>", "</BODY>", "</HTML>"}));

  // No window could be opened: said, and the option still comes back.
  f.failOpen = true;
  f.tp.prompter().clear();
  // When the opener fails, the command reports the error, yet insertStartTemplate is set back just
  // as it is after a success.
  f.run([&](PageCreatorDialog& d) {
    d.urlFileNameEdit->clear();
    d.createPageButton->click();
  });
  EXPECT_EQ(f.tp.prompter().messages(), QStringList{"Error: Unable to open a new edit window"});
  EXPECT_TRUE(f.tp->options.insertStartTemplate);
}

// The dialog is built directly here, with no command run, so its buttons can be clicked and its
// entries read at once.
TEST(PageCreatorDialog, DescriptiveTextFromAFile) {
  PageFixture f;
  PageCreatorDialog d(f.program(), f.pageWindows());
  d.descriptiveTextEdit->setPlainText(QStringLiteral("typed"));

  const QString text = f.tp.home().writeFile(QStringLiteral("t.txt"), "first\nsecond");
  // The queued answer is the path that the file dialog returns.
  f.tp.prompter().answer(text);
  d.loadFromTextFileButton->click();
  EXPECT_EQ(f.tp.prompter().last().title, "Select Text File");
  // The loaded text replaces what was typed and ends with a newline added after its last line.
  EXPECT_EQ(d.entries().descriptiveText, "first\nsecond\n");

  struct Case {
    const char* name;
    QString path;
    QString message;
  };
  // One byte over MaxDescriptiveTextBytes is enough for the load to be refused.
  const QString big = f.tp.home().writeFile(QStringLiteral("big.txt"), QByteArray(MaxDescriptiveTextBytes + 1, 'x'));
  const std::vector<Case> cases = {
      {"too large", big, "Sorry...File is too large. Unable to load."},
      {"a directory", f.tp.home().dir(), "Error: \"" + f.tp.home().dir() + "\" is not a file."},
  };
  // Each failed load gives exactly one message and leaves the text loaded earlier in the box.
  for (const Case& c : cases) {
    f.tp.prompter().clear();
    f.tp.prompter().answer(c.path);
    d.loadFromTextFileButton->click();
    EXPECT_EQ(f.tp.prompter().messages(), QStringList{c.message}) << c.name;
    EXPECT_EQ(d.entries().descriptiveText, "first\nsecond\n") << c.name << ": the box stays as it was";
  }

  // The URL file dialog and the status hints.
  f.tp.prompter().answer(QStringLiteral("/x/links.url"));
  d.selectURLFileButton->click();
  EXPECT_EQ(f.tp.prompter().last().title, "Select an Veltrane URL file");
  EXPECT_EQ(d.urlFileNameEdit->text(), "/x/links.url");
  // An Enter event on a control shows that control's hint in the status text; entering the dialog
  // itself clears it.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(d.useSpacesCheckBox, &enter);
  EXPECT_EQ(d.statusText(), "Insert a blank line between listed URL links");
  QApplication::sendEvent(&d, &enter);
  EXPECT_EQ(d.statusText(), "");

  // Clicking the selected list style again leaves plain lines.
  EXPECT_TRUE(d.unnumberedRadioButton->isChecked());
  // The first click chooses numbered; clicking the checked numbered button again unchecks it, so
  // no list style is chosen and the entries report Plain.
  d.numberedRadioButton->click();
  EXPECT_FALSE(d.unnumberedRadioButton->isChecked());
  d.numberedRadioButton->click();
  EXPECT_EQ(d.entries().listStyle, PageListStyle::Plain);
}

// The URL Manager button is enabled only when the state holds an openURLManager function; the file
// name it returns reaches the URL edit at the next window activation.
TEST(PageCreatorDialog, TheURLManagerHandsItsFileOver) {
  PageFixture f;
  {
    PageCreatorDialog d(f.program(), f.pageWindows());
    EXPECT_FALSE(d.buildURLFileButton->isEnabled()) << "no URL Manager to open";
  }
  bool openSeen = false;
  // The hook records the open flag at the moment it is called, which shows the dialog sets that
  // flag before it calls the hook.
  pageCreatorStateOf(f.program()).openURLManager = [&] {
    openSeen = pageCreatorStateOf(f.program()).open;
    return QStringLiteral("/web/links.url");
  };
  PageCreatorDialog d(f.program(), f.pageWindows());
  // Activation refreshes the button state, and after the hook has returned it copies the hook's
  // file name into the edit.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&d, &activate);
  ASSERT_TRUE(d.buildURLFileButton->isEnabled());
  d.buildURLFileButton->click();
  EXPECT_TRUE(openSeen) << "the URL Manager knows the page creator is open";
  QApplication::sendEvent(&d, &activate);
  EXPECT_EQ(d.urlFileNameEdit->text(), "/web/links.url");
  d.exitButton->click();
  // Exit clears the open flag.
  EXPECT_FALSE(pageCreatorStateOf(f.program()).open);
}

// Cancel in the image dialog leaves the image file as it was; OK writes the chosen URL into the
// edit and leaves the alt text and alignment in the image dialog state.
TEST(PageCreatorDialog, ImageButtonTakesTheReference) {
  PageFixture f;
  PageCreatorDialog d(f.program(), f.pageWindows());
  d.imageFileEdit->setText(QStringLiteral("old.gif"));
  f.tp.prompter().onModal<ImageDialog>([](ImageDialog& image) { image.cancelButton->click(); });
  d.imageButton->click();
  EXPECT_EQ(d.imageFileEdit->text(), "old.gif");
  f.tp.prompter().onModal<ImageDialog>([](ImageDialog& image) {
    image.urlEdit->setText(QStringLiteral("new.gif"));
    image.altTextEdit->setText(QStringLiteral("New"));
    image.imagePositionRadioButtons[2]->setChecked(true);
    image.okButton->click();
  });
  d.imageButton->click();
  EXPECT_EQ(d.imageFileEdit->text(), "new.gif");
  EXPECT_EQ(imageDialogStateOf(f.program()).altResult, "New");
  // The third position radio button gives the alignment word "middle".
  EXPECT_EQ(imageDialogStateOf(f.program()).pageAlignWord, "middle");
}

}  // namespace
}  // namespace vt
