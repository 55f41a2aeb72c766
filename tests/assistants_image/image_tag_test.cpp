// The image dialog, its preview, the text prompt and the image and anchor
// commands.

#include <gtest/gtest.h>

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
#include "assistants/imagemap/pic_box.h"
#include "assistants_table/fake_host.h"
#include "editor/editor_state.h"
#include "support/test_home.h"
#include "urls/url_files.h"

namespace vt {
namespace {

const QString CrLf = QStringLiteral("\r\n");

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
QString TagFor(bool lower, const Boxes& b) {
  test::TestProgram tp;
  tp->Options.LowerCaseFlag = lower;
  frmImageEntry d(tp.program());
  d.txtURL->setText(QString::fromLatin1(b.url));
  d.TxtAltText->setText(QString::fromLatin1(b.alt));
  d.optImagePosition[size_t(b.align)]->setChecked(true);
  d.txtWidth->setText(QString::fromLatin1(b.width));
  d.txtHeight->setText(QString::fromLatin1(b.height));
  d.txtHspace->setText(QString::fromLatin1(b.hspace));
  d.txtVspace->setText(QString::fromLatin1(b.vspace));
  d.txtBorder->setText(QString::fromLatin1(b.border));
  d.txtUseMap->setText(QString::fromLatin1(b.map));
  d.chkIsMap->setChecked(b.ismap);
  d.cmdOK->click();
  return ImageTagText(tp.program().tagStyle(), ImageDialogStateOf(tp.program()).attributes);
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
  auto with = [](std::function<void(Boxes&)> f) {
    Boxes b;
    b.url = "p.gif";
    f(b);
    return b;
  };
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
  for (const Case& c : cases) EXPECT_EQ(TagFor(c.lower, c.boxes), c.tag + CrLf) << c.name;
}

TEST(ImageTag, BorderZeroIsKeptUntilTheBoxIsEmptied) {
  ImageAttributes a;
  ReadBorderBox(QStringLiteral("0"), a);
  EXPECT_TRUE(a.zeroBorder);
  ReadBorderBox(QStringLiteral("x"), a);
  EXPECT_TRUE(a.zeroBorder) << "unchanged by other text";
  EXPECT_EQ(BorderBoxText(a), "0");
  ReadBorderBox(QString(), a);
  EXPECT_FALSE(a.zeroBorder);
  EXPECT_EQ(BorderBoxText(a), "");
}

TEST(ImageDialog, FirstOpeningAndMemory) {
  test::TestProgram tp;
  tp->state<SharedURLList>().urls = {QStringLiteral("one.gif"), QStringLiteral("two.gif")};
  {
    frmImageEntry d(tp.program());
    EXPECT_EQ(d.windowTitle(), "Display an inline image");
    EXPECT_TRUE(d.optFullPath[1]->isChecked());
    EXPECT_TRUE(d.chkConvertToLowerCase->isChecked());
    EXPECT_TRUE(d.chkForwardSlashes->isChecked());
    EXPECT_TRUE(d.optImagePosition[0]->isChecked());
    EXPECT_TRUE(d.chkPreview->isChecked());
    EXPECT_TRUE(d.cmdResize->collapsed());
    EXPECT_EQ(d.lstURLPrefixes->count(), 5);
    EXPECT_EQ(d.lstURLPrefixes->itemText(3), "FTP://");
    EXPECT_EQ(d.lstURLs->count(), 2);
    EXPECT_EQ(d.txtURL->text(), "") << "the record's url, not the list's";

    // Choosing from the list; a prefix goes in at the caret.
    d.lstURLs->activated(1);
    EXPECT_EQ(d.txtURL->text(), "two.gif");
    d.txtURL->setCursorPosition(0);
    d.lstURLPrefixes->activated(1);
    EXPECT_EQ(d.txtURL->text(), "HTTP://two.gif");

    d.optImagePosition[2]->setChecked(true);
    EXPECT_EQ(ImageDialogStateOf(tp.program()).pageAlignWord, "middle");
    d.optImagePosition[5]->setChecked(true);
    EXPECT_EQ(ImageDialogStateOf(tp.program()).pageAlignWord, "bottom");
    d.optImagePosition[1]->setChecked(true);
    d.chkPreview->setChecked(false);
    d.cmdResize->click();
    d.cmdOK->click();
  }
  const ImageDialogState& s = ImageDialogStateOf(tp.program());
  EXPECT_FALSE(s.cancelled);
  EXPECT_EQ(s.urlResult, "HTTP://two.gif");
  EXPECT_EQ(s.pageAlignWord, "top");
  EXPECT_EQ(tp->state<SharedURLList>().urls.last(), "HTTP://two.gif");

  frmImageEntry again(tp.program());
  EXPECT_EQ(again.txtURL->text(), "HTTP://two.gif");
  EXPECT_TRUE(again.optImagePosition[1]->isChecked());
  EXPECT_FALSE(again.chkPreview->isChecked());
  EXPECT_FALSE(again.cmdResize->collapsed());
  again.txtURL->setText(QStringLiteral("changed.gif"));
  again.cmdCancel->click();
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
  ASSERT_TRUE(image.save(file, "PNG"));  // the name need not tell the format

  frmImageEntry d(tp.program());
  d.chkPreview->setChecked(false);
  tp.prompter().answer(file);
  d.cmdBrowse->click();
  EXPECT_EQ(d.txtURL->text(), "logo.gif");
  EXPECT_EQ(d.txtWidth->text(), "88");
  EXPECT_EQ(d.txtHeight->text(), "31");

  d.optFullPath[0]->setChecked(true);
  d.chkConvertToLowerCase->setChecked(false);
  tp.prompter().answer(QStringLiteral("C:\\Pics\\Logo.GIF"));
  d.cmdBrowse->click();
  EXPECT_EQ(d.txtURL->text(), "C:/Pics/Logo.GIF");
  EXPECT_EQ(d.txtWidth->text(), "88") << "an unreadable file leaves the size";

  // With Preview on, the preview's OK takes the file and Cancel drops it.
  d.chkPreview->setChecked(true);
  d.txtURL->clear();
  tp.prompter().answer(file);
  tp.prompter().onModal<frmImagePreview>([](frmImagePreview& preview) {
    EXPECT_EQ(preview.windowTitle(), "Image Preview");
    EXPECT_EQ(preview.picImage->pictureSize(), QSize(88, 31));
    EXPECT_EQ(preview.picImage->size(), QSize(88, 31));
    preview.cmdCancel->click();
  });
  d.cmdBrowse->click();
  EXPECT_EQ(d.txtURL->text(), "");
  tp.prompter().answer(file);
  tp.prompter().onModal<frmImagePreview>([](frmImagePreview& dialog) { dialog.cmdOK->click(); });
  d.cmdBrowse->click();
  EXPECT_EQ(d.txtURL->text(), file);
}

TEST(ImageDialog, APictureThePreviewCannotReadAbandonsTheBrowse) {
  test::TestProgram tp;
  const QString bad = tp.home().writeFile(QStringLiteral("bad.jpg"), "not a picture");
  frmImageEntry d(tp.program());
  d.txtURL->setText(QStringLiteral("kept.gif"));
  tp.prompter().answer(bad);
  d.cmdBrowse->click();
  const QStringList messages = tp.prompter().messages();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[0].startsWith("Error: "));
  EXPECT_EQ(messages[1], "Problem with picture file");
  EXPECT_EQ(tp.prompter().last().title, "Image Error");
  EXPECT_EQ(d.txtURL->text(), "kept.gif");
}

TEST(ImageCommands, ImageAndAnchorWithLastCommand) {
  test::TestProgram tp;
  test::FakeHost host;
  host.setDocument(QStringLiteral("ab"), 1, 1);
  LastCommandRecord& last = editorState(tp.program()).LastCommand;
  last = LastCommandRecord{7, QString(), QStringLiteral("B"), QString()};

  tp.prompter().onModal<frmImageEntry>([](frmImageEntry& dialog) { dialog.cmdCancel->click(); });
  ImageCommand(tp.program(), host);
  EXPECT_EQ(host.text, "ab");
  EXPECT_EQ(last.code, 7) << "Cancel leaves the last command";

  tp.prompter().onModal<frmImageEntry>([](frmImageEntry& d) {
    d.txtURL->setText(QStringLiteral("pic.gif"));
    d.cmdOK->click();
  });
  ImageCommand(tp.program(), host);
  EXPECT_EQ(host.text, "a<IMG SRC=\"pic.gif\">\r\nb");
  EXPECT_EQ(last.code, LastCommandImage);
  EXPECT_EQ(last.text, "<IMG SRC=\"pic.gif\">\r\n");
  EXPECT_EQ(host.paintingOffDepth, 0);

  host.setDocument(QStringLiteral("top"), 0, 3);
  tp.prompter().onModal<frmTextEntry>([](frmTextEntry& d) {
    EXPECT_EQ(d.windowTitle(), "Veltrane Pro");
    EXPECT_EQ(d.p3dPrompt->text(), "Enter name for anchor: ");
    d.Command1->click();
  });
  AnchorCommand(tp.program(), host);
  EXPECT_EQ(host.text, "<A NAME=\"\">top</A>");
  EXPECT_EQ(last.code, LastCommandAnchor);
  EXPECT_EQ(last.startTag, "<A NAME=\"\">");
  EXPECT_EQ(last.endTag, "</A>");

  tp->Options.LowerCaseFlag = true;
  host.setDocument(QStringLiteral("x"), 0, 1);
  tp.prompter().onModal<frmTextEntry>([](frmTextEntry& d) {
    QTest::keyClicks(d.Text1, QStringLiteral("Part One"));
    QTest::keyClick(d.Text1, Qt::Key_Return);
  });
  AnchorCommand(tp.program(), host);
  EXPECT_EQ(host.text, "<a name=\"Part One\">x</a>");

  host.setDocument(QStringLiteral("y"), 0, 1);
  tp.prompter().onModal<frmTextEntry>([](frmTextEntry& dialog) { dialog.cmdCancel->click(); });
  EXPECT_EQ(AnchorStartTag(tp.program()), "");
  tp.prompter().onModal<frmTextEntry>([](frmTextEntry& dialog) { dialog.cmdCancel->click(); });
  AnchorCommand(tp.program(), host);
  EXPECT_EQ(host.text, "y");
  EXPECT_EQ(last.startTag, "<a name=\"Part One\">");
}

}  // namespace
}  // namespace vt
