// The Background Assistant driven through its controls.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "assistants/color/color_dialog.h"
#include "assistants/common/kept_window.h"
#include "assistants/common/bg_selector.h"
#include "support/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

// The BODY tag as the host receives it when every colour is left at its default: 192 for each
// background part, shown as C0. Unlike the dialog's edit box, it has no space before the closing
// ">".
const char* const Defaults =
    R"(<BODY BGCOLOR="#C0C0C0" TEXT="#000000" LINK="#000000" VLINK="#000000" ALINK="#000000">)";

// Holds a test program, a fake host that collects inserted text, and one kept-window slot. Calling
// open() again after the dialog unloads reuses that slot. The colour record lives in the program
// state, so values chosen in one opening are still there in the next.
struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  Program& program() { return tp.program(); }
  KeptWindow<ColorAssistantDialog> dialog;
  // Shows the dialog through the same entry the program uses, then returns the window held in the
  // slot. Tests call it a second time to check what a new opening remembers.
  ColorAssistantDialog* open() {
    showColorSelect(dialog, program(), host);
    return dialog.get();
  }
  // Tests write this record before open() to start in a chosen mode or with a chosen image. They
  // read it after Apply to see which image was kept.
  ColorSelectRecord& record() { return tp->state<ColorSelectState>().record; }
  // Saves a solid blue 6x4 picture in the given format under the test home and returns its full
  // path. A failed save is reported, but the test still goes on.
  QString picture(const char* name, const char* format) {
    QImage img(6, 4, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QString path = tp.home().path(QString::fromLatin1(name));
    EXPECT_TRUE(img.save(path, format));
    return path;
  }
};

TEST(ColorSelect, FirstOpeningShowsTheDefaultsAndCloseInsertsNothing) {
  Fixture f;
  ColorAssistantDialog* d = f.open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Background Assistant"));
  EXPECT_FALSE(d->isModal());
  EXPECT_TRUE(d->itemRadioButtons[BackgroundItem]->isChecked());
  EXPECT_TRUE(d->modeRadioButtons[0]->isChecked());
  EXPECT_TRUE(d->baseRadioButtons[0]->isChecked());
  EXPECT_FALSE(d->loadImageButton->isEnabled());
  EXPECT_FALSE(d->imageView->isVisibleTo(d));
  // All three sliders start at 192, which is C0 in hex, matching the label "[C0C0C0]".
  for (QSlider* s : d->scrColor) EXPECT_EQ(s->value(), 192);
  EXPECT_EQ(d->colorEdits[0]->text(), QStringLiteral("C0"));
  EXPECT_EQ(d->itemColorLabels[BackgroundItem]->text(), QStringLiteral("[C0C0C0]"));
  EXPECT_EQ(d->itemColorLabels[LinkItem]->text(), QStringLiteral("[000000]"));
  // The edit box keeps a space before ">". It is dropped only when the tag is inserted, as
  // Defaults shows.
  EXPECT_EQ(d->bodyEdit->text().toStdString(),
            R"(<BODY BGCOLOR="#C0C0C0" TEXT="#000000" LINK="#000000" VLINK="#000000" ALINK="#000000" >)");
  EXPECT_EQ(d->previewArea->background(), QColor(192, 192, 192));
  // Esc closes without inserting.
  QTest::keyClick(d, Qt::Key_Escape);
  EXPECT_TRUE(d->unloaded());
  EXPECT_EQ(f.host.text, QString());
}

TEST(ColorSelect, SlidersBoxesAndBaseFollowOneAnother) {
  Fixture f;
  ColorAssistantDialog* d = f.open();
  d->itemRadioButtons[LinkItem]->click();
  // With the Link item chosen, the values 255, 0 and 128 become "FF0080" in its label. The third
  // box shows "80".
  d->scrColor[0]->setValue(255);
  d->scrColor[1]->setValue(0);
  d->scrColor[2]->setValue(128);
  EXPECT_EQ(d->itemColorLabels[LinkItem]->text(), QStringLiteral("[FF0080]"));
  EXPECT_EQ(d->colorEdits[2]->text(), QStringLiteral("80"));
  EXPECT_TRUE(d->bodyEdit->text().contains(QStringLiteral("LINK=\"#FF0080\"")));
  EXPECT_EQ(d->sampleLabels[LinkItem]->palette().color(QPalette::WindowText), QColor(255, 0, 128));

  // In decimal base the label shows three zero-padded decimal parts, and the box text becomes
  // "128" with room for three characters.
  d->baseRadioButtons[1]->click();
  EXPECT_EQ(d->itemColorLabels[LinkItem]->text(), QStringLiteral("[255,000,128]"));
  EXPECT_EQ(d->colorEdits[2]->text(), QStringLiteral("128"));
  EXPECT_EQ(d->colorEdits[2]->maxLength(), 3);

  // Hex: "1G" keeps the 1; leaving the box sets the slider.
  d->baseRadioButtons[0]->click();
  d->colorEdits[0]->clear();
  // The key filter refuses the G in hex mode, so only the 1 stays. The slider is set only when
  // editing finishes, so the signal is emitted by hand here.
  QTest::keyClicks(d->colorEdits[0], QStringLiteral("1g"));
  EXPECT_EQ(d->colorEdits[0]->text(), QStringLiteral("1"));
  Q_EMIT d->colorEdits[0]->editingFinished();
  EXPECT_EQ(d->scrColor[0]->value(), 1);
  d->colorEdits[1]->clear();
  // Lower-case hex digits are accepted and shown as capitals.
  QTest::keyClicks(d->colorEdits[1], QStringLiteral("ab"));
  EXPECT_EQ(d->colorEdits[1]->text(), QStringLiteral("AB"));
  // Enter in a box moves on to Apply and inserts nothing yet.
  QApplication::setActiveWindow(d);
  d->colorEdits[1]->setFocus();
  QTest::keyClick(d->colorEdits[1], Qt::Key_Return);
  EXPECT_TRUE(d->applyButton->hasFocus());
  EXPECT_EQ(f.host.text, QString());
  EXPECT_EQ(d->scrColor[1]->value(), 0xAB);

  // Choosing an item loads its values; the preview area chooses the background.
  QTest::mouseClick(d->previewArea, Qt::LeftButton);
  EXPECT_TRUE(d->itemRadioButtons[BackgroundItem]->isChecked());
  EXPECT_EQ(d->scrColor[0]->value(), 192);
  // Loading the sliders is no change of either item.
  EXPECT_EQ(d->itemColorLabels[LinkItem]->text(), QStringLiteral("[01AB80]"));
  EXPECT_EQ(d->itemColorLabels[BackgroundItem]->text(), QStringLiteral("[C0C0C0]"));
  EXPECT_TRUE(d->bodyEdit->text().contains(QStringLiteral("LINK=\"#01AB80\"")));

  // The picker: Cancel changes nothing, a colour sets the sliders.
  f.tp.prompter().answer(test::Cancel{});
  d->pickerButton->click();
  EXPECT_EQ(d->scrColor[0]->value(), 192);
  // The value 0x102030 is shown as [302010]: its lowest byte, 0x30, becomes red and its highest,
  // 0x10, becomes blue.
  f.tp.prompter().answer(uint32_t(0x102030));
  d->pickerButton->click();
  EXPECT_EQ(d->itemColorLabels[BackgroundItem]->text(), QStringLiteral("[302010]"));
  EXPECT_EQ(d->previewArea->background(), QColor(0x30, 0x20, 0x10));
}

TEST(ColorSelect, AppliesTheEditedBoxAndKeepsTheColoursForTheNextOpening) {
  Fixture f;
  ColorAssistantDialog* d = f.open();
  d->itemRadioButtons[TextItem]->click();
  d->scrColor[2]->setValue(255);
  // In the result, the six characters "<BODY>" are replaced by the new tag and the "x" after them
  // stays.
  f.host.setDocument(QStringLiteral("<BODY>x"), 0, 6);
  d->applyButton->click();
  EXPECT_EQ(f.host.text.toStdString(),
            R"(<BODY BGCOLOR="#C0C0C0" TEXT="#0000FF" LINK="#000000" VLINK="#000000" ALINK="#000000">x)");
  EXPECT_TRUE(d->unloaded());

  // Lower case is switched on only after the first opening, yet the Text item's blue is still
  // remembered.
  f.tp->options.lowerCaseFlag = true;
  d = f.open();
  EXPECT_EQ(d->itemColorLabels[TextItem]->text(), QStringLiteral("[0000FF]"));
  // What gets inserted is the hand-edited box text with only its space before ">" removed. It is
  // not a tag rebuilt from the sliders.
  d->bodyEdit->setText(QStringLiteral("<body bgcolor=\"#FFFFFF\" >"));
  f.host.setDocument(QString(), 0, 0);
  d->applyButton->click();
  EXPECT_EQ(f.host.text, QStringLiteral("<body bgcolor=\"#FFFFFF\">"));
}

TEST(ColorSelect, ImagesFullPathsWrongTypesAndTheGifCopy) {
  Fixture f;
  ColorAssistantDialog* d = f.open();
  d->modeRadioButtons[1]->click();
  EXPECT_TRUE(d->loadImageButton->isEnabled());
  EXPECT_TRUE(d->imageView->isVisibleTo(d));

  // No image chosen: a warning, then the tag is inserted.
  d->applyButton->click();
  EXPECT_EQ(f.tp.prompter().last().text, QStringLiteral("WARNING: No image file has been selected."));
  EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("Veltrane Pro"));
  EXPECT_EQ(f.host.text.toStdString(), Defaults);

  d = f.open();
  EXPECT_TRUE(d->modeRadioButtons[1]->isChecked());
  EXPECT_TRUE(d->itemRadioButtons[TextItem]->isChecked());
  // A file with a GIF header and no picture data. The load dialog is the second-to-last prompt and
  // the error is the last, and no image is recorded.
  const QString broken = f.tp.home().writeFile(QStringLiteral("broken.gif"), "GIF89a nothing");
  f.tp.prompter().answer(broken);
  d->loadImageButton->click();
  EXPECT_EQ(f.tp.prompter().shown().at(f.tp.prompter().count() - 2).file.title, QStringLiteral("Load image file"));
  EXPECT_EQ(f.tp.prompter().last().text, QStringLiteral("Error: Problems loading file ") + broken);
  EXPECT_TRUE(f.record().image.isEmpty());

  const QString bmp = f.picture("back.bmp", "BMP");
  f.tp.prompter().answer(bmp);
  d->loadImageButton->click();
  EXPECT_TRUE(d->bodyEdit->text().contains(QStringLiteral(" BACKGROUND=\"back.bmp\" ")));
  EXPECT_FALSE(d->previewArea->tile().isNull());
  d->fullPathCheckBox->click();
  EXPECT_TRUE(d->bodyEdit->text().contains(QStringLiteral(" BACKGROUND=\"FILE://") + bmp + QLatin1Char('"')));
  d->fullPathCheckBox->click();

  // Cancel keeps the window open; No inserts the tag with the BMP.
  f.host.setDocument(QString(), 0, 0);
  f.tp.prompter().answer(MsgResult::Cancel);
  d->applyButton->click();
  EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("BACKGROUND ASSISTANT"));
  EXPECT_EQ(f.tp.prompter().last().buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(f.tp.prompter().last().icon, MsgIcon::Exclamation);
  EXPECT_FALSE(d->unloaded());
  EXPECT_EQ(f.host.text, QString());

  // Yes with a cancelled save dialog stops too.
  f.tp.prompter().answer(MsgResult::Yes);
  f.tp.prompter().answer(test::Cancel{});
  d->applyButton->click();
  EXPECT_EQ(f.tp.prompter().last().file.title, QStringLiteral("Save image file in GIF format"));
  EXPECT_EQ(f.tp.prompter().last().file.filter, QStringLiteral("GIF (*.gif)|*.gif"));
  EXPECT_FALSE(d->unloaded());

  // Yes and a name: the copy is written, becomes the image, and the tag names it.
  const QString gif = f.tp.home().path(QStringLiteral("back.gif"));
  f.tp.prompter().answer(MsgResult::Yes);
  f.tp.prompter().answer(gif);
  d->applyButton->click();
  QImageReader reader(gif);
  EXPECT_EQ(reader.format(), QByteArray("gif"));
  EXPECT_EQ(reader.size(), QSize(6, 4));
  EXPECT_EQ(f.record().image, gif);
  EXPECT_TRUE(f.host.text.contains(QStringLiteral(" BACKGROUND=\"back.gif\" ")));
  EXPECT_TRUE(d->unloaded());
  EXPECT_TRUE(QFileInfo::exists(bmp));
}

TEST(ColorSelect, WrongTypeAnsweredNoInsertsTheBmp) {
  Fixture f;
  // The record is preset before opening, so the dialog starts in image mode with the BMP already
  // tiled in the preview.
  f.record().mode = BackgroundMode::Image;
  f.record().image = f.picture("back.bmp", "BMP");
  ColorAssistantDialog* d = f.open();
  EXPECT_FALSE(d->previewArea->tile().isNull());
  f.tp.prompter().answer(MsgResult::No);
  d->applyButton->click();
  EXPECT_TRUE(f.tp.prompter().last().text.startsWith(QStringLiteral("The image file you selected, \"")));
  // Answering No inserts the BMP unchanged, with BACKGROUND placed between BGCOLOR and TEXT.
  EXPECT_EQ(f.host.text.toStdString(),
            R"(<BODY BGCOLOR="#C0C0C0" BACKGROUND="back.bmp" TEXT="#000000" LINK="#000000" VLINK="#000000" ALINK="#000000">)");
}

}  // namespace
}  // namespace vt
