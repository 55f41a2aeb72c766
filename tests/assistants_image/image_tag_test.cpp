// The image dialog, its preview, the text prompt and the image and anchor
// commands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <vector>

#include "assistants/common/collapse_button.h"
#include "assistants/image/image_dialogs.h"
#include "assistants/imagemap/picture_view.h"
#include "editor/editor_state.h"
#include "support/fake_host.h"
#include "support/test_home.h"
#include "urls/url_files.h"

namespace vt {
namespace {

// Drives the image dialog's widgets directly, presses OK or Cancel, and then reads the result from
// the image record that `imageDialogStateOf` keeps on the program. That record outlives each
// dialog, so a later dialog on the same program opens with the earlier values. File dialogs and
// modal dialogs are scripted through the prompter: an answer or `onModal` handler is queued before
// the click that opens the dialog. The image and anchor commands are run against a `FakeHost`
// document and checked against the last-command record.
const QString CrLf = QStringLiteral("\r\n");

// One field per dialog box. An empty string leaves its box empty. `align` indexes
// `imagePositionRadioButtons`, and index 0 writes no ALIGN at all.
struct Boxes {
  const char* url = "";
  const char* alt = "";
  int align = 0;
  const char* width = "";
  const char* height = "";
  const char* hspace = "";
  const char* vspace = "";
  const char* border = "";
  const char* map = "";
  bool ismap = false;
};

// The tag the dialog gives for the boxes as typed.
QString tagFor(bool lower, const Boxes& b) {
  // Each call builds a fresh program, so the image record left by one case cannot seed the boxes
  // of the next.
  test::TestProgram tp;
  tp->options.lowerCaseFlag = lower;
  ImageDialog d(tp.program());
  d.urlEdit->setText(QString::fromLatin1(b.url));
  d.altTextEdit->setText(QString::fromLatin1(b.alt));
  d.imagePositionRadioButtons[size_t(b.align)]->setChecked(true);
  d.widthEdit->setText(QString::fromLatin1(b.width));
  d.heightEdit->setText(QString::fromLatin1(b.height));
  d.hspaceEdit->setText(QString::fromLatin1(b.hspace));
  d.vspaceEdit->setText(QString::fromLatin1(b.vspace));
  d.borderEdit->setText(QString::fromLatin1(b.border));
  d.useMapEdit->setText(QString::fromLatin1(b.map));
  d.isMapCheckBox->setChecked(b.ismap);
  // OK stores the boxes in the program's record. The tag is then rebuilt from that record with the
  // program's tag style, so the cases check the values as they were stored.
  d.okButton->click();
  return imageTagText(tp.program().tagStyle(), imageDialogStateOf(tp.program()).attributes);
}

TEST(ImageTag, TagsFromTheBoxes) {
  struct Case {
    const char* name;
    bool lower;
    Boxes boxes;
    QString tag;
  };
  Boxes full;
  full.url = "a.gif";
  full.alt = "Logo";
  full.align = 1;
  full.width = "88";
  full.height = "31";
  full.border = "0";
  full.map = "nav";
  full.ismap = true;
  // Each case starts from a `Boxes` whose url is "p.gif" and changes only what it tests, which is
  // why most expected tags begin with SRC="p.gif".
  auto with = [](std::function<void(Boxes&)> f) {
    Boxes b;
    b.url = "p.gif";
    f(b);
    return b;
  };
  // Example from "sizes in order": vspace is typed first and width last, yet the tag lists WIDTH,
  // HEIGHT, HSPACE, VSPACE. "2.6" becomes 3, "3px" gives 3, and 99999 is clamped to 32767. A map
  // name without "#" gains one, in either case style.
  const std::vector<Case> cases = {
      {"defaults", false, with([](Boxes& b) { b.url = "pic.gif"; }), "<IMG SRC=\"pic.gif\">"},
      {"everything", false, full,
       "<IMG SRC=\"a.gif\" ALT=\"Logo\" ALIGN=\"TOP\" WIDTH=\"88\" HEIGHT=\"31\" BORDER=\"0\" USEMAP=\"#nav\" ISMAP>"},
      {"everything in lower case", true, full,
       "<img src=\"a.gif\" alt=\"Logo\" align=\"top\" width=\"88\" height=\"31\" border=\"0\" usemap=\"#nav\" ismap>"},
      {"empty url", false, with([](Boxes& b) { b.url = ""; }), "<IMG SRC=\"\">"},
      {"url trimmed", false, with([](Boxes& b) { b.url = "  p.gif "; }), "<IMG SRC=\"p.gif\">"},
      {"border empty", false, with([](Boxes& b) { b.border = ""; }), "<IMG SRC=\"p.gif\">"},
      {"border 3", false, with([](Boxes& b) { b.border = "3"; }), "<IMG SRC=\"p.gif\" BORDER=\"3\">"},
      {"border 0", false, with([](Boxes& b) { b.border = "0"; }), "<IMG SRC=\"p.gif\" BORDER=\"0\">"},
      {"border 0 with blanks", false, with([](Boxes& b) { b.border = " 0 "; }),
       "<IMG SRC=\"p.gif\" BORDER=\"0\">"},
      {"map with #", false, with([](Boxes& b) { b.map = "#nav"; }), "<IMG SRC=\"p.gif\" USEMAP=\"#nav\">"},
      {"map in another page", false, with([](Boxes& b) { b.map = "maps.htm#nav"; }),
       "<IMG SRC=\"p.gif\" USEMAP=\"maps.htm#nav\">"},
      {"map in lower case keeps its name", true, with([](Boxes& b) { b.map = "Nav"; }),
       "<img src=\"p.gif\" usemap=\"#Nav\">"},
      {"bottom writes no alignment", false, with([](Boxes& b) { b.align = 0; }), "<IMG SRC=\"p.gif\">"},
      {"absbottom", false, with([](Boxes& b) { b.align = 8; }), "<IMG SRC=\"p.gif\" ALIGN=\"ABSBOTTOM\">"},
      {"width abc", false, with([](Boxes& b) { b.width = "abc"; }), "<IMG SRC=\"p.gif\">"},
      {"width 0", false, with([](Boxes& b) { b.width = "0"; }), "<IMG SRC=\"p.gif\">"},
      {"sizes in order, numbers rounded", false,
       with([](Boxes& b) { b.vspace = "4"; b.hspace = "3px"; b.height = "2.6"; b.width = "1"; }),
       "<IMG SRC=\"p.gif\" WIDTH=\"1\" HEIGHT=\"3\" HSPACE=\"3\" VSPACE=\"4\">"},
      {"width beyond 16 bits is clamped", false, with([](Boxes& b) { b.width = "99999"; }),
       "<IMG SRC=\"p.gif\" WIDTH=\"32767\">"},
  };
  // The tag text ends with a line break, so each expected tag has CR LF appended.
  for (const Case& c : cases) EXPECT_EQ(tagFor(c.lower, c.boxes), c.tag + CrLf) << c.name;
}

TEST(ImageTag, BorderZeroIsKeptUntilTheBoxIsEmptied) {
  // "0" sets the zero-border flag, other text leaves it as it was, and only an empty box clears
  // it. While the flag is set, `borderBoxText` gives "0" back.
  ImageAttributes a;
  readBorderBox(QStringLiteral("0"), a);
  EXPECT_TRUE(a.zeroBorder);
  readBorderBox(QStringLiteral("x"), a);
  EXPECT_TRUE(a.zeroBorder) << "unchanged by other text";
  EXPECT_EQ(borderBoxText(a), "0");
  readBorderBox(QString(), a);
  EXPECT_FALSE(a.zeroBorder);
  EXPECT_EQ(borderBoxText(a), "");
}

// The shared URL list fills the url combo, but the url box starts from the image record, which is
// still empty here.
TEST(ImageDialog, FirstOpeningAndMemory) {
  test::TestProgram tp;
  tp->state<SharedURLList>().urls = {QStringLiteral("one.gif"), QStringLiteral("two.gif")};
  {
    ImageDialog d(tp.program());
    EXPECT_EQ(d.windowTitle(), "Display an inline image");
    EXPECT_TRUE(d.fullPathRadioButtons[1]->isChecked());
    EXPECT_TRUE(d.convertToLowerCaseCheckBox->isChecked());
    EXPECT_TRUE(d.forwardSlashesCheckBox->isChecked());
    EXPECT_TRUE(d.imagePositionRadioButtons[0]->isChecked());
    EXPECT_TRUE(d.previewCheckBox->isChecked());
    EXPECT_TRUE(d.resizeButton->collapsed());
    EXPECT_EQ(d.urlPrefixesCombo->count(), 5);
    EXPECT_EQ(d.urlPrefixesCombo->itemText(3), "FTP://");
    EXPECT_EQ(d.urlsCombo->count(), 2);
    EXPECT_EQ(d.urlEdit->text(), "") << "the record's url, not the list's";

    // Choosing from the list; a prefix goes in at the caret.
    d.urlsCombo->activated(1);
    EXPECT_EQ(d.urlEdit->text(), "two.gif");
    d.urlEdit->setCursorPosition(0);
    d.urlPrefixesCombo->activated(1);
    EXPECT_EQ(d.urlEdit->text(), "HTTP://two.gif");

    // The record's alignment word follows the radio buttons at once, before OK: index 2 gives
    // "middle" and index 5 gives "bottom".
    d.imagePositionRadioButtons[2]->setChecked(true);
    EXPECT_EQ(imageDialogStateOf(tp.program()).pageAlignWord, "middle");
    d.imagePositionRadioButtons[5]->setChecked(true);
    EXPECT_EQ(imageDialogStateOf(tp.program()).pageAlignWord, "bottom");
    d.imagePositionRadioButtons[1]->setChecked(true);
    d.previewCheckBox->setChecked(false);
    // Unfolding the dialog and switching Preview off are both remembered and seen by `again`
    // below.
    d.resizeButton->click();
    d.okButton->click();
  }
  // The record belongs to the program, so this reference stays valid after `d` is gone. It is read
  // again after the Cancel below.
  const ImageDialogState& s = imageDialogStateOf(tp.program());
  EXPECT_FALSE(s.cancelled);
  EXPECT_EQ(s.urlResult, "HTTP://two.gif");
  EXPECT_EQ(s.pageAlignWord, "top");
  // OK appends the accepted url to the end of the shared URL list.
  EXPECT_EQ(tp->state<SharedURLList>().urls.last(), "HTTP://two.gif");

  ImageDialog again(tp.program());
  EXPECT_EQ(again.urlEdit->text(), "HTTP://two.gif");
  EXPECT_TRUE(again.imagePositionRadioButtons[1]->isChecked());
  EXPECT_FALSE(again.previewCheckBox->isChecked());
  EXPECT_FALSE(again.resizeButton->collapsed());
  again.urlEdit->setText(QStringLiteral("changed.gif"));
  // Cancel marks the record cancelled and sets `urlResult` to "TEXT CANCELLED", but the url typed
  // here is not stored in the attributes.
  again.cancelButton->click();
  EXPECT_TRUE(s.cancelled);
  EXPECT_EQ(s.urlResult, "TEXT CANCELLED");
  EXPECT_EQ(s.attributes.url, "HTTP://two.gif") << "Cancel leaves the record";
}

TEST(ImageDialog, BrowseGivesTheReferenceAndTheSize) {
  test::TestProgram tp;
  QImage image(88, 31, QImage::Format_RGB32);
  image.fill(Qt::blue);
  const QString dir = tp.home().dir() + QStringLiteral("Pics/");
  QDir().mkpath(dir);
  const QString file = dir + QStringLiteral("Logo.GIF");
  // The picture is saved as PNG under a .GIF name, so the size must come from the file's contents.
  ASSERT_TRUE(image.save(file, "PNG"));  // the name need not tell the format

  ImageDialog d(tp.program());
  // With Preview off, Browse opens no modal preview and takes the chosen file straight away.
  d.previewCheckBox->setChecked(false);
  tp.prompter().answer(file);
  d.browseButton->click();
  // With the first-opening options, only the file name is kept and it is lower-cased: "Logo.GIF"
  // becomes "logo.gif". The width and height boxes are filled from the picture.
  EXPECT_EQ(d.urlEdit->text(), "logo.gif");
  EXPECT_EQ(d.widthEdit->text(), "88");
  EXPECT_EQ(d.heightEdit->text(), "31");

  // The full-path choice with lower-casing off keeps the case but turns backslashes into slashes.
  // That file does not exist, so the size boxes keep 88 and 31.
  d.fullPathRadioButtons[0]->setChecked(true);
  d.convertToLowerCaseCheckBox->setChecked(false);
  tp.prompter().answer(QStringLiteral("C:\\Pics\\Logo.GIF"));
  d.browseButton->click();
  EXPECT_EQ(d.urlEdit->text(), "C:/Pics/Logo.GIF");
  EXPECT_EQ(d.widthEdit->text(), "88") << "an unreadable file leaves the size";

  // With Preview on, the preview's OK takes the file and Cancel drops it.
  d.previewCheckBox->setChecked(true);
  d.urlEdit->clear();
  tp.prompter().answer(file);
  // The handler runs when the preview opens modally. It checks that the view is the picture's own
  // 88 x 31 size, then cancels, so the url box stays empty.
  tp.prompter().onModal<ImagePreviewDialog>([](ImagePreviewDialog& preview) {
    EXPECT_EQ(preview.windowTitle(), "Image Preview");
    EXPECT_EQ(preview.imageView->pictureSize(), QSize(88, 31));
    EXPECT_EQ(preview.imageView->size(), QSize(88, 31));
    preview.cancelButton->click();
  });
  d.browseButton->click();
  EXPECT_EQ(d.urlEdit->text(), "");
  tp.prompter().answer(file);
  tp.prompter().onModal<ImagePreviewDialog>([](ImagePreviewDialog& dialog) { dialog.okButton->click(); });
  d.browseButton->click();
  // The full-path choice and no lower-casing are still in force, so the url is the chosen path
  // exactly as given.
  EXPECT_EQ(d.urlEdit->text(), file);

  // Enter takes the picture: the key pressed where the focus is as the
  // preview opens.
  d.urlEdit->clear();
  tp.prompter().answer(file);
  tp.prompter().onModal<ImagePreviewDialog>([](ImagePreviewDialog& dialog) {
    // The preview is made the active window so that it has a focus widget for the key press.
    // Return then reaches the default OK button.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.focusWidget(), dialog.okButton);
    EXPECT_TRUE(dialog.okButton->isDefault());
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Return);
  });
  d.browseButton->click();
  EXPECT_EQ(d.urlEdit->text(), file);
}

TEST(ImageDialog, APictureThePreviewCannotReadAbandonsTheBrowse) {
  test::TestProgram tp;
  // The file has a picture's extension but its contents are plain text.
  const QString bad = tp.home().writeFile(QStringLiteral("bad.jpg"), "not a picture");
  ImageDialog d(tp.program());
  d.urlEdit->setText(QStringLiteral("kept.gif"));
  tp.prompter().answer(bad);
  d.browseButton->click();
  // A preview that cannot read the file reports two messages under "Image Error", and the url box
  // keeps its earlier text.
  const QStringList messages = tp.prompter().messages();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[0].startsWith("Error: "));
  EXPECT_EQ(messages[1], "Problem with picture file");
  EXPECT_EQ(tp.prompter().last().title, "Image Error");
  EXPECT_EQ(d.urlEdit->text(), "kept.gif");
}

TEST(ImageCommands, ImageAndAnchorWithLastCommand) {
  test::TestProgram tp;
  test::FakeHost host;
  // The document is "ab" with position arguments 1 and 1. The image tag below lands between the
  // two letters.
  host.setDocument(QStringLiteral("ab"), 1, 1);
  LastCommandRecord& last = editorState(tp.program()).lastCommand;
  // The record is seeded with code 7 so that the test can see a cancelled command leave it alone.
  last = LastCommandRecord{7, QString(), QStringLiteral("B"), QString()};

  tp.prompter().onModal<ImageDialog>([](ImageDialog& dialog) { dialog.cancelButton->click(); });
  imageCommand(tp.program(), host);
  EXPECT_EQ(host.text, "ab");
  EXPECT_EQ(last.code, 7) << "Cancel leaves the last command";

  tp.prompter().onModal<ImageDialog>([](ImageDialog& d) {
    d.urlEdit->setText(QStringLiteral("pic.gif"));
    d.okButton->click();
  });
  imageCommand(tp.program(), host);
  EXPECT_EQ(host.text, "a<IMG SRC=\"pic.gif\">\r\nb");
  EXPECT_EQ(last.code, LastCommandImage);
  EXPECT_EQ(last.text, "<IMG SRC=\"pic.gif\">\r\n");
  // Every painting-off the command performs is matched by a painting-on, so the depth is back to
  // 0.
  EXPECT_EQ(host.paintingOffDepth, 0);

  // Here the anchor tags wrap the whole text "top".
  host.setDocument(QStringLiteral("top"), 0, 3);
  tp.prompter().onModal<TextEntryDialog>([](TextEntryDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Veltrane Pro");
    EXPECT_EQ(d.promptLabel->text(), "Enter name for anchor: ");
    // OK with an empty name still inserts the anchor, with NAME="".
    d.okButton->click();
  });
  anchorCommand(tp.program(), host);
  EXPECT_EQ(host.text, "<A NAME=\"\">top</A>");
  EXPECT_EQ(last.code, LastCommandAnchor);
  EXPECT_EQ(last.startTag, "<A NAME=\"\">");
  EXPECT_EQ(last.endTag, "</A>");

  tp->options.lowerCaseFlag = true;
  host.setDocument(QStringLiteral("x"), 0, 1);
  tp.prompter().onModal<TextEntryDialog>([](TextEntryDialog& d) {
    // Typing a name and pressing Return accepts the prompt, just as OK does, and the lower-case
    // flag set above applies to both tags.
    QTest::keyClicks(d.textEdit, QStringLiteral("Part One"));
    QTest::keyClick(d.textEdit, Qt::Key_Return);
  });
  anchorCommand(tp.program(), host);
  EXPECT_EQ(host.text, "<a name=\"Part One\">x</a>");

  host.setDocument(QStringLiteral("y"), 0, 1);
  tp.prompter().onModal<TextEntryDialog>([](TextEntryDialog& dialog) { dialog.cancelButton->click(); });
  // A new `onModal` handler is registered before each prompt. Cancel makes `anchorStartTag` return
  // an empty string.
  EXPECT_EQ(anchorStartTag(tp.program()), "");
  tp.prompter().onModal<TextEntryDialog>([](TextEntryDialog& dialog) { dialog.cancelButton->click(); });
  // A cancelled anchor leaves the text and the last-command record from the previous anchor
  // unchanged.
  anchorCommand(tp.program(), host);
  EXPECT_EQ(host.text, "y");
  EXPECT_EQ(last.startTag, "<a name=\"Part One\">");
}

}  // namespace
}  // namespace vt
