// The frame-set builder end to end: the picker, the setup dialog with clicks
// in its drawing, and the document in a new edit window.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "assistants/frames/frame_command.h"
#include "assistants/frames/frame_dialogs.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "support/test_home.h"

namespace vt {
namespace {

// The setup dialog's part of a run, given the dialog.
using Setup = std::function<void(FrameContentsDialog*)>;

// Runs the command: the picker's thumbnail of the layout is clicked, then the
// setup steps run in the setup dialog, where browses choose the files given,
// in order. The new window's text, or "(none)".
QString runBuilder(test::TestProgram& tp, int layout, Setup setup,
                   const QStringList& browsed = {}) {
  Program& program = tp.program();
  test::ScriptedPrompter& prompter = tp.prompter();
  prompter.onModal<FrameSetDialog>([layout](FrameSetDialog& picker) {
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("DizavIzadid"));
    QTest::mouseClick(picker.picture, Qt::LeftButton, {}, picker.picture->thumbnailCentre(layout));
  });
  // Choosing a layout opens the setup dialog from inside the picker.
  prompter.onModal<FrameContentsDialog>([setup](FrameContentsDialog& fill) { setup(&fill); });
  for (const QString& file : browsed) prompter.answer(file);
  EditWindow* window = dizavIzadid(program, nullptr, nullptr);
  if (!window) return QStringLiteral("(none)");
  EXPECT_TRUE(window->modified());
  const QString text = window->editControl()->textAll();
  window->closeWithoutAsking();
  return text;
}

// Clicks in the middle of a frame of the drawing.
void clickFrame(FrameContentsDialog* d, int frame) {
  QTest::mouseClick(d->frameDrawing, Qt::LeftButton, {}, d->frameDrawing->frameRect(frame).center().toPoint());
}

const char* const Untouched =
    "    <FRAME \r\n    SRC=\"Insert URL for this frame\" \r\n    FRAMEBORDER=\"YES\"\r\n    >\r\n";

QString document(const QString& frameSet) {
  return QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE> </TITLE>\r\n"
                        "<META NAME=\"EDITOR\" CONTENT=\"Veltrane Pro - http://www.orbent.example/\">\r\n"
                        "</HEAD>\r\n\r\n") +
         frameSet +
         QStringLiteral("\r\n<NOFRAMES>\r\n"
                        "This is where to put text that browsers without frames support will display.\r\n"
                        "</NOFRAMES>\r\n\r\n</HTML>\r\n");
}

TEST(FrameBuilder, Layout0CreatedWithoutAClick) {
  test::TestProgram tp;
  tp->startTemplateHead = QStringLiteral("<HTML>~~");
  const QString text = runBuilder(tp, 0, [](FrameContentsDialog* d) {
    // The frame controls wait for a frame to be chosen.
    EXPECT_FALSE(d->sourceURLEdit->isEnabled());
    EXPECT_FALSE(d->scrollingRadioButtons[0]->isEnabled());
    EXPECT_FALSE(d->markerLabel->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Frames Setup"));
    QTest::mouseClick(d->createFrameSetButton, Qt::LeftButton);
  });
  EXPECT_EQ(text.toStdString(),
            document(QStringLiteral("<FRAMESET ROWS=\"50%,50%\">\r\n") + QString::fromLatin1(Untouched) +
                     QString::fromLatin1(Untouched) + QStringLiteral("</FRAMESET>\r\n"))
                .toStdString());
  // The start template was off for the new window only.
  EXPECT_TRUE(tp->options.insertStartTemplate);
}

TEST(FrameBuilder, Layout2FrameChosenAndFilledIn) {
  test::TestProgram tp;
  const QString text = runBuilder(tp, 2, [](FrameContentsDialog* d) {
    clickFrame(d, 3);
    EXPECT_EQ(d->selectedFrame(), 3);
    EXPECT_TRUE(d->sourceURLEdit->isEnabled());
    // The prompt is a placeholder: the box itself is empty.
    EXPECT_EQ(d->sourceURLEdit->text(), QString());
    EXPECT_EQ(d->sourceURLEdit->placeholderText(), QStringLiteral("Insert source URL for frame 3"));
    // The marker sits inside the frame, showing its number.
    EXPECT_TRUE(d->markerLabel->isVisible());
    EXPECT_EQ(d->markerLabel->text(), QStringLiteral("3"));
    EXPECT_TRUE(d->frameDrawing->frameRect(3).contains(QRectF(d->markerLabel->geometry())));
    d->sourceURLEdit->setText(QStringLiteral("Menu.html"));
    d->advancedCheckBox->setChecked(true);
    d->borderCheckBox->setChecked(false);
    d->scrollingRadioButtons[2]->setChecked(true);
    d->resizeableCheckBox->setChecked(false);
    d->marginWidthEdit->setText(QStringLiteral("0"));
    d->marginHeightEdit->setText(QStringLiteral("abc"));
    d->frameSpacingEdit->setText(QStringLiteral("4"));
    QTest::mouseClick(d->createFrameSetButton, Qt::LeftButton);
  });
  const QString nested = QString::fromLatin1(Untouched).replace(QStringLiteral("    "), QStringLiteral("        "));
  EXPECT_EQ(text.toStdString(),
            document(QStringLiteral("<FRAMESET COLS=\"25%,75%\">\r\n    <FRAMESET ROWS=\"33%,33%,33%\">\r\n") +
                     nested +
                     QStringLiteral("        <FRAME \r\n        SRC=\"Menu.html\" \r\n"
                                    "        FRAMESPACING=\"4\" \r\n        FRAMEBORDER=\"no\" \r\n"
                                    "        SCROLLING=\"no\" \r\n        NORESIZE\r\n        >\r\n") +
                     nested + QStringLiteral("    </FRAMESET>\r\n") + QString::fromLatin1(Untouched) +
                     QStringLiteral("</FRAMESET>\r\n"))
                .toStdString());
}

TEST(FrameBuilder, Layout7FramesLeftAsShownAndKeptForTheNextLayout) {
  test::TestProgram tp;
  tp->options.lowerCaseFlag = true;
  const QString text = runBuilder(tp, 7, [](FrameContentsDialog* d) {
    clickFrame(d, 1);
    // Another frame: the first one's box, left empty, gives it no source
    // (the prompt shown in it is not text).
    clickFrame(d, 3);
    d->sourceURLEdit->setText(QStringLiteral("Right.HTML"));
    QTest::mouseClick(d->createFrameSetButton, Qt::LeftButton);
  });
  EXPECT_TRUE(text.contains(QStringLiteral("<frameset rows=\"67%,33%\">\r\n    <frame \r\n"
                                           "    src=\"Insert URL for this frame\" \r\n"
                                           "    frameborder=\"yes\"\r\n    >\r\n"
                                           "    <frameset cols=\"50%,50%\">\r\n")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("        src=\"Right.HTML\" \r\n        frameborder=\"yes\"\r\n")));
  EXPECT_TRUE(text.startsWith(QStringLiteral("<html>\r\n<head>\r\n")));

  // A second layout in the same run writes the sources typed for the first.
  const QString second = runBuilder(tp, 5, [](FrameContentsDialog* d) {
    clickFrame(d, 3);
    EXPECT_EQ(d->sourceURLEdit->text(), QStringLiteral("Right.HTML"));
    QTest::mouseClick(d->createFrameSetButton, Qt::LeftButton);
  });
  EXPECT_FALSE(second.contains(QStringLiteral("Insert source URL for frame")));
  EXPECT_TRUE(second.contains(QStringLiteral("src=\"Right.HTML\"")));
}

TEST(FrameBuilder, ClosedOrExitedMakesNothing) {
  test::TestProgram tp;
  EXPECT_EQ(runBuilder(tp, 4, [](FrameContentsDialog* d) { d->closeButton->click(); }),
            QStringLiteral("(none)"));
  EXPECT_EQ(runBuilder(tp, 4, [](FrameContentsDialog* d) { d->close(); }), QStringLiteral("(none)"));
  tp.prompter().onModal<FrameSetDialog>([](FrameSetDialog& picker) { picker.exitButton->click(); });
  EXPECT_EQ(dizavIzadid(tp.program(), nullptr, nullptr), nullptr);
  EXPECT_TRUE(tp->options.insertStartTemplate);
}

TEST(FrameBuilder, BrowseWritesTheReferenceAndKeepsTheOptions) {
  test::TestProgram tp;
  const QStringList browsed{QStringLiteral("/home/ann/Web/Top.html"),
                            QStringLiteral("/home/ann/Web/Side.html")};
  runBuilder(tp, 0, [&](FrameContentsDialog* d) {
    // First opening: file name only, forward slashes, no prefix.
    EXPECT_TRUE(d->fullPathRadioButtons[1]->isChecked());
    EXPECT_TRUE(d->forwardSlashesCheckBox->isChecked());
    EXPECT_FALSE(d->convertToLowerCaseCheckBox->isChecked());
    EXPECT_TRUE(d->prefixRadioButtons[2]->isChecked());
    clickFrame(d, 1);
    d->browse();
    EXPECT_EQ(tp.prompter().last().title, QStringLiteral("Select Source for Frame"));
    EXPECT_EQ(d->sourceURLEdit->text(), QStringLiteral("Top.html"));
    d->prefixRadioButtons[0]->setChecked(true);
    d->fullPathRadioButtons[0]->setChecked(true);
    clickFrame(d, 2);
    d->browse();
    EXPECT_EQ(d->sourceURLEdit->text(), QStringLiteral("FILE:///home/ann/Web/Side.html"));
    d->close();
  }, browsed);
  runBuilder(tp, 0, [](FrameContentsDialog* d) {
    EXPECT_TRUE(d->prefixRadioButtons[0]->isChecked());
    EXPECT_TRUE(d->fullPathRadioButtons[0]->isChecked());
    d->close();
  });
}

}  // namespace
}  // namespace vt
