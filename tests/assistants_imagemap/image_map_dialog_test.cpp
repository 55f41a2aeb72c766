// The Image Mapper driven with mouse events on a generated picture.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "assistants/common/collapse_button.h"
#include "assistants/imagemap/image_map_dialog.h"
#include "assistants/imagemap/picture_view.h"
#include "support/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

// Tests the Image Mapper by sending mouse events to its picture view, using view coordinates.
// `MapperFixture` writes a plain-coloured PNG of a chosen size into the test home, and `load`
// queues that file as the file dialog's answer before pressing Load. The checks look at the
// hot-spot list labels, the hint text, the map text written into the `FakeHost`, and the state
// that the next dialog on the same program opens with.
const QString CrLf = QStringLiteral("\r\n");

struct MapperFixture {
  test::TestProgram tp;
  test::FakeHost host;
  QString picture;

  // The default 400 x 300 is larger than the view, so the picture scrolls.
  explicit MapperFixture(QSize size = QSize(400, 300)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 220, 180));
    // The file has an upper-case extension. The expected IMG SRC below uses the lower-cased path.
    picture = tp.home().path(QStringLiteral("Map.PNG"));
    image.save(picture, "PNG");
  }
  Program& program() { return tp.program(); }
  test::ScriptedPrompter& prompter() { return tp.prompter(); }

  // "&Load Picture..." with the file chosen in the file dialog.
  void load(ImageMapDialog& d, const QString& file) {
    // The answer must be queued before the click, because the click opens the file dialog that
    // consumes it.
    prompter().answer(file);
    d.loadButton->click();
  }
};

// The move to the midpoint lets the view see motion between the press and the release, which a
// bare click lacks.
void drag(PictureView* view, QPoint from, QPoint to) {
  QTest::mousePress(view, Qt::LeftButton, {}, from);
  QTest::mouseMove(view, (from + to) / 2);
  QTest::mouseMove(view, to);
  QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}

void click(PictureView* view, QPoint at) {
  QTest::mousePress(view, Qt::LeftButton, {}, at);
  QTest::mouseRelease(view, Qt::LeftButton, {}, at);
}

// A real double click: press, release, the double click, release.
void doubleClick(PictureView* view, QPoint at) {
  // A real double click needs a plain click first, then the double-click event and its release.
  click(view, at);
  QTest::mouseDClick(view, Qt::LeftButton, {}, at);
  QTest::mouseRelease(view, Qt::LeftButton, {}, at);
}

TEST(ImageMapDialog, DrawsNamesAndInsertsTheMap) {
  MapperFixture f;
  ImageMapDialog d(f.program(), f.host);
  d.show();
  EXPECT_EQ(d.windowTitle(), "Image Mapper");
  EXPECT_EQ(d.hintLabel->text(), "To start, click on \"Load Picture\"");
  EXPECT_FALSE(d.deleteButtons[0]->isEnabled());

  f.load(d, f.picture);
  EXPECT_EQ(f.prompter().last().title, "Select an image file");
  EXPECT_EQ(d.hintLabel->text(), "Click & drag to draw a rectangle; release mouse to end drawing");
  // A picture larger than the view scrolls; the view is at most 268 x 215 pixels.
  EXPECT_EQ(d.imageView->size(), QSize(268, 215));
  EXPECT_FALSE(d.horizontalBar->isHidden());

  // This drag runs from the lower right to the upper left. The map still writes COORDS
  // 10,10,50,40, so the corners are put in order.
  drag(d.imageView, QPoint(50, 40), QPoint(10, 10));
  ASSERT_EQ(d.hotSpotsList->count(), 1);
  EXPECT_EQ(d.hotSpotsList->item(0)->text(), "1 R -- <no target defined>");
  EXPECT_EQ(d.hintLabel->text(),
            "Double-click on an object to select it; click & drag to move it; drag a handle to resize it");
  EXPECT_TRUE(d.deleteButtons[1]->isEnabled());
  // A new region's placeholder target is selected, so the typed text replaces it.
  EXPECT_EQ(d.hotSpotEdit->selectedText(), "<no target defined>");
  QTest::keyClicks(d.hotSpotEdit, QStringLiteral("a.html"));
  EXPECT_EQ(d.hotSpotsList->item(0)->text(), "1 R -- a.html");

  d.btnTool[1]->click();
  EXPECT_EQ(d.hintLabel->text(), "Click & drag to draw a circle; release mouse to end drawing");
  // Traced into the map text below: this drag becomes COORDS 100,60,20. The radius, 20, is half
  // the 40-pixel horizontal span, and the centre lies 20 to the right of and 20 below the press
  // point.
  drag(d.imageView, QPoint(80, 40), QPoint(120, 70));
  QTest::keyClicks(d.hotSpotEdit, QStringLiteral("b.html"));

  // The third region is drawn after scrolling right to the end: picture x = view x + 132.
  d.btnTool[2]->click();
  d.horizontalBar->setValue(100);
  // In picture coordinates the clicks at view x 10 and 60 become 142 and 192, while y is unchanged
  // because only the horizontal bar moved. The mouse move adds no vertex. The double click at
  // (35,150) adds the last point and closes a three-point polygon.
  click(d.imageView, QPoint(10, 110));
  click(d.imageView, QPoint(60, 110));
  QTest::mouseMove(d.imageView, QPoint(40, 140));
  doubleClick(d.imageView, QPoint(35, 150));
  ASSERT_EQ(d.hotSpotsList->count(), 3);
  EXPECT_EQ(d.hotSpotsList->item(2)->text(), "3 P -- <no target defined>");

  // Enter moves to the next region, after the last to the first.
  QTest::keyClick(d.hotSpotEdit, Qt::Key_Return);
  // Enter on the third, and last, region wraps the selection round to index 0.
  EXPECT_EQ(d.model().selected(), 0);
  EXPECT_EQ(d.hotSpotEdit->text(), "a.html");
  EXPECT_TRUE(d.isVisible()) << "Enter presses no button";

  // Without a map name, nothing is inserted and only the message is shown.
  d.createMap();
  EXPECT_EQ(f.prompter().messages().last(), "You must specify a name for this map");
  EXPECT_TRUE(f.host.text.isEmpty());

  d.fullPathRadioButtons[0]->setChecked(true);
  d.mapNameEdit->setText(QStringLiteral("nav"));
  d.createMapButton->click();
  EXPECT_EQ(f.host.text,
            QStringLiteral("<IMG SRC=\"FILE://") + f.picture.toLower() +
                QStringLiteral("\" WIDTH=400 HEIGHT=300 USEMAP=\"#nav\">") + CrLf +
                QStringLiteral("<MAP NAME=\"nav\">") + CrLf +
                QStringLiteral("<AREA SHAPE=\"RECT\" COORDS=\"10,10,50,40\" HREF=\"a.html\">") + CrLf +
                QStringLiteral("<AREA SHAPE=\"CIRCLE\" COORDS=\"100,60,20\" HREF=\"b.html\">") + CrLf +
                QStringLiteral("<AREA SHAPE=\"POLY\" COORDS=\"142,110,192,110,167,150\" HREF=\"<no target defined>\">") +
                CrLf + QStringLiteral("</MAP>") + CrLf);
  EXPECT_EQ(f.host.paintingOffDepth, 0);
  EXPECT_EQ(d.result(), QDialog::Accepted);

  // Everything is there again when the mapper opens next in the run.
  ImageMapDialog again(f.program(), f.host);
  EXPECT_EQ(again.hotSpotsList->count(), 3);
  EXPECT_EQ(again.mapNameEdit->text(), "nav");
  EXPECT_TRUE(again.fullPathRadioButtons[0]->isChecked());
  EXPECT_EQ(again.hintLabel->text(), "Click & drag to draw a rectangle; release mouse to end drawing");
  EXPECT_EQ(again.imageView->pictureSize(), QSize(400, 300));
}

TEST(ImageMapDialog, ListButtonsAndMessages) {
  MapperFixture f(QSize(120, 90));
  ImageMapDialog d(f.program(), f.host);
  d.show();

  // Without a picture a click warns once.
  click(d.imageView, QPoint(5, 5));
  EXPECT_EQ(f.prompter().messages(), QStringList{"You must load a picture first"});
  EXPECT_EQ(f.prompter().last().title, "Image Mapper");

  f.load(d, f.picture);
  // A small picture gets a view of its own size and no scroll bars.
  EXPECT_EQ(d.imageView->size(), QSize(120, 90));
  EXPECT_TRUE(d.horizontalBar->isHidden());
  EXPECT_TRUE(d.verticalBar->isHidden());

  // Enter with no regions, Delete and Browse without a selection.
  QTest::keyClick(d.hotSpotEdit, Qt::Key_Return);
  EXPECT_EQ(d.model().selected(), -1);
  // Draws three rectangles side by side, from x 10, 40 and 70 to x 30, 60 and 90.
  for (int i = 0; i < 3; ++i) drag(d.imageView, QPoint(10 + 30 * i, 10), QPoint(30 + 30 * i, 40));
  ASSERT_EQ(d.hotSpotsList->count(), 3);
  d.selectRegion(-1);
  // The prompter is cleared so that only Delete's own message is left to check.
  f.prompter().clear();
  d.deleteButtons[0]->click();
  EXPECT_EQ(f.prompter().messages(), QStringList{"No item selected"});

  // Deleting the last of three selects the new last; moving keeps the selection.
  d.selectRegion(2);
  // Deleting the selected last region moves both the model selection and the list row to the new
  // last index, 1. Move Up then carries the selection to 0, and the labels are renumbered.
  d.deleteButtons[1]->click();
  EXPECT_EQ(d.hotSpotsList->count(), 2);
  EXPECT_EQ(d.model().selected(), 1);
  EXPECT_EQ(d.hotSpotsList->currentRow(), 1);
  d.moveUpButton->click();
  EXPECT_EQ(d.model().selected(), 0);
  EXPECT_EQ(d.hotSpotsList->item(0)->text(), "1 R -- <no target defined>");

  // A prefix goes in at the cursor and becomes part of the target.
  d.hotSpotEdit->setText(QString());
  d.urlPrefixesCombo->activated(1);
  EXPECT_EQ(d.hotSpotsList->item(0)->text(), "1 R -- HTTP://");

  // Browse takes the file name as the options say.
  f.prompter().answer(QStringLiteral("/web/Pages/Index.HTML"));
  // With the default options, only the lower-cased file name is kept: "Index.HTML" becomes
  // "index.html".
  d.browseButton->click();
  EXPECT_EQ(f.prompter().last().title, "Select an HTML file");
  EXPECT_EQ(d.hotSpotEdit->text(), "index.html");
  EXPECT_EQ(d.hotSpotsList->item(0)->text(), "1 R -- index.html");

  // Each Delete removes the selected region. Once none are left, the Delete and Browse buttons are
  // disabled.
  d.deleteButtons[0]->click();
  d.deleteButtons[0]->click();
  EXPECT_EQ(d.model().count(), 0);
  EXPECT_FALSE(d.deleteButtons[0]->isEnabled());
  EXPECT_FALSE(d.deleteButtons[1]->isEnabled());
  EXPECT_FALSE(d.browseButton->isEnabled());

  // A click without a drag makes nothing.
  click(d.imageView, QPoint(50, 50));
  EXPECT_EQ(d.model().count(), 0);
}

TEST(ImageMapDialog, AFailedLoadChangesNothing) {
  MapperFixture f(QSize(120, 90));
  ImageMapDialog d(f.program(), f.host);
  f.load(d, f.picture);
  drag(d.imageView, QPoint(10, 10), QPoint(50, 40));
  // The file starts with a GIF signature, but the data that follows cannot be decoded.
  const QString broken = f.tp.home().writeFile(QStringLiteral("broken.gif"), "GIF89a not really");
  f.prompter().clear();
  f.load(d, broken);
  const QStringList messages = f.prompter().messages();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[0].startsWith("Error: "));
  EXPECT_EQ(messages[1], broken + " is not a valid format.");
  // The earlier picture and its region are kept after the failed load.
  EXPECT_EQ(d.imageView->pictureFileName, f.picture);
  EXPECT_EQ(d.model().count(), 1);

  // A cancelled file dialog does nothing at all.
  f.prompter().clear();
  // No answer is queued here, so the file dialog gives nothing back and neither a message nor a
  // change follows.
  d.loadButton->click();
  EXPECT_EQ(f.prompter().messages(), QStringList());
  EXPECT_EQ(d.model().count(), 1);
}

// A BMP header that claims a picture of 16 000 x 16 000 pixels (1 GB decoded).
QByteArray hugeBmp() {
  QByteArray b;
  // These append values least-significant byte first, as BMP header fields are stored.
  auto u32 = [&b](quint32 v) { for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xff)); };
  auto u16 = [&b](quint16 v) { b.append(char(v & 0xff)); b.append(char(v >> 8)); };
  b.append("BM");
  // BMP fields in order: file size, reserved, a pixel-data offset of 54 (the 14-byte file header
  // plus the 40-byte info header), the info-header size, width, height, planes and bits per pixel.
  u32(54 + 16);
  u32(0);
  u32(54);
  u32(40);
  u32(16000);
  u32(16000);
  u16(1);
  u16(24);
  for (int i = 0; i < 6; ++i) u32(0);
  // Only 16 bytes of pixel data follow, far fewer than the header claims.
  b.append(QByteArray(16, '\0'));
  return b;
}

TEST(ImageMapDialog, AHugePictureIsSizedButNotDecoded) {
  MapperFixture f(QSize(120, 90));
  const QString huge = f.tp.home().writeFile(QStringLiteral("huge.bmp"), hugeBmp());
  // `pictureFileSize` gets the size from the header alone, without decoding the pixels.
  EXPECT_EQ(pictureFileSize(huge), QSize(16000, 16000)) << "read from the header";
  ImageMapDialog d(f.program(), f.host);
  f.load(d, f.picture);
  f.prompter().clear();
  f.load(d, huge);
  // The huge picture is refused with two messages. The view and the region bounds keep the earlier
  // 120 x 90 picture.
  EXPECT_EQ(f.prompter().messages().size(), 2);
  EXPECT_EQ(d.imageView->pictureSize(), QSize(120, 90));
  EXPECT_EQ(d.model().bounds.width, 120);
}

TEST(PictureFiles, SizeFromTheHeaderIsTheSizeShown) {
  test::TestHome home;
  QImage image(60, 20, QImage::Format_RGB32);
  image.fill(Qt::red);
  struct Case {
    const char* name;
    QImageIOHandler::Transformation transformation;
    QSize size;
  };
  for (const Case& c : {Case{"upright", QImageIOHandler::TransformationNone, QSize(60, 20)},
                        Case{"stored on its side", QImageIOHandler::TransformationRotate90, QSize(20, 60)}}) {
    const QString path = home.path(QStringLiteral("p.jpg"));
    QImageWriter writer(path, "jpeg");
    // The 90-degree turn is stored as an orientation tag. Both the decoded picture and
    // `pictureFileSize` give the turned 20 x 60, so the size reported matches the picture shown.
    writer.setTransformation(c.transformation);
    ASSERT_TRUE(writer.write(image)) << c.name;
    QImage decoded;
    QString error;
    ASSERT_TRUE(loadPictureFile(path, &decoded, &error)) << c.name;
    EXPECT_EQ(decoded.size(), c.size) << c.name;
    EXPECT_EQ(pictureFileSize(path), c.size) << c.name;
  }
  // A missing file gives an invalid size.
  EXPECT_FALSE(pictureFileSize(home.path(QStringLiteral("missing.png"))).isValid());
}

TEST(ImageMapDialog, FoldKeepsItsState) {
  MapperFixture f;
  {
    ImageMapDialog d(f.program(), f.host);
    d.show();
    const int open = d.height();
    // Folding makes the dialog shorter and hides the URL prefix combo. The folded state is
    // remembered, and the next dialog on the same program opens folded.
    d.resizeButton->click();
    EXPECT_TRUE(d.resizeButton->collapsed());
    EXPECT_LT(d.height(), open);
    EXPECT_FALSE(d.urlPrefixesCombo->isVisible());
    d.okButton->click();
  }
  ImageMapDialog again(f.program(), f.host);
  EXPECT_TRUE(again.resizeButton->collapsed());
}

}  // namespace
}  // namespace vt
