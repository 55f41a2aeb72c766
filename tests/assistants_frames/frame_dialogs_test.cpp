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
using Setup = std::function<void(frmFillFrames*)>;

// Runs the command: the picker's thumbnail of the layout is clicked, then the
// setup steps run in the setup dialog, where browses choose the files given,
// in order. The new window's text, or "(none)".
QString RunBuilder(test::TestProgram& tp, int layout, Setup setup,
                   const QStringList& browsed = {}) {
  Program& program = tp.program();
  test::ScriptedPrompter& prompter = tp.prompter();
  prompter.onModal<frmFrames>([layout](frmFrames& picker) {
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("DizavIzadid"));
    QTest::mouseClick(picker.picture, Qt::LeftButton, {}, picker.picture->thumbnailCentre(layout));
  });
  // Choosing a layout opens the setup dialog from inside the picker.
  prompter.onModal<frmFillFrames>([setup](frmFillFrames& fill) { setup(&fill); });
  for (const QString& file : browsed) prompter.answer(file);
  frmZideEditor* window = DizavIzadid(program, nullptr, nullptr);
  if (!window) return QStringLiteral("(none)");
  EXPECT_TRUE(window->modified());
  const QString text = window->text1()->TextAll();
  window->closeWithoutAsking();
  return text;
}

// Clicks in the middle of a frame of the drawing.
void ClickFrame(frmFillFrames* d, int frame) {
  QTest::mouseClick(d->Picture1, Qt::LeftButton, {}, d->Picture1->frameRect(frame).center().toPoint());
}

const char* const Untouched =
    "    <FRAME \r\n    SRC=\"Insert URL for this frame\" \r\n    FRAMEBORDER=\"YES\"\r\n    >\r\n";

QString Document(const QString& frameSet) {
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
  tp->StartTemplateHead = QStringLiteral("<HTML>~~");
  const QString text = RunBuilder(tp, 0, [](frmFillFrames* d) {
    // The frame controls wait for a frame to be chosen.
    EXPECT_FALSE(d->txtSourceURL->isEnabled());
    EXPECT_FALSE(d->optScrolling[0]->isEnabled());
    EXPECT_FALSE(d->lblMarker->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Frames Setup"));
    QTest::mouseClick(d->cmdCreateFrameSet, Qt::LeftButton);
  });
  EXPECT_EQ(text.toStdString(),
            Document(QStringLiteral("<FRAMESET ROWS=\"50%,50%\">\r\n") + QString::fromLatin1(Untouched) +
                     QString::fromLatin1(Untouched) + QStringLiteral("</FRAMESET>\r\n"))
                .toStdString());
  // The start template was off for the new window only.
  EXPECT_TRUE(tp->Options.InsertStartTemplate);
}

TEST(FrameBuilder, Layout2FrameChosenAndFilledIn) {
  test::TestProgram tp;
  const QString text = RunBuilder(tp, 2, [](frmFillFrames* d) {
    ClickFrame(d, 3);
    EXPECT_EQ(d->selectedFrame(), 3);
    EXPECT_TRUE(d->txtSourceURL->isEnabled());
    EXPECT_EQ(d->txtSourceURL->text(), QStringLiteral("Insert source URL for frame 3"));
    // The marker sits inside the frame, showing its number.
    EXPECT_TRUE(d->lblMarker->isVisible());
    EXPECT_EQ(d->lblMarker->text(), QStringLiteral("3"));
    EXPECT_TRUE(d->Picture1->frameRect(3).contains(QRectF(d->lblMarker->geometry())));
    d->txtSourceURL->setText(QStringLiteral("Menu.html"));
    d->chkAdvanced->setChecked(true);
    d->chkBorder->setChecked(false);
    d->optScrolling[2]->setChecked(true);
    d->chkResizeable->setChecked(false);
    d->txtMarginWidth->setText(QStringLiteral("0"));
    d->txtMarginHeight->setText(QStringLiteral("abc"));
    d->txtFrameSpacing->setText(QStringLiteral("4"));
    QTest::mouseClick(d->cmdCreateFrameSet, Qt::LeftButton);
  });
  const QString nested = QString::fromLatin1(Untouched).replace(QStringLiteral("    "), QStringLiteral("        "));
  EXPECT_EQ(text.toStdString(),
            Document(QStringLiteral("<FRAMESET COLS=\"25%,75%\">\r\n    <FRAMESET ROWS=\"33%,33%,33%\">\r\n") +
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
  tp->Options.LowerCaseFlag = true;
  const QString text = RunBuilder(tp, 7, [](frmFillFrames* d) {
    ClickFrame(d, 1);
    // Another frame: the first one's shown text is saved as its source.
    ClickFrame(d, 3);
    d->txtSourceURL->setText(QStringLiteral("Right.HTML"));
    QTest::mouseClick(d->cmdCreateFrameSet, Qt::LeftButton);
  });
  EXPECT_TRUE(text.contains(QStringLiteral("<frameset rows=\"67%,33%\">\r\n    <frame \r\n"
                                           "    src=\"Insert source URL for frame 1\" \r\n"
                                           "    frameborder=\"yes\"\r\n    >\r\n"
                                           "    <frameset cols=\"50%,50%\">\r\n")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("        src=\"Right.HTML\" \r\n        frameborder=\"yes\"\r\n")));
  EXPECT_TRUE(text.startsWith(QStringLiteral("<html>\r\n<head>\r\n")));

  // A second layout in the same run writes the sources typed for the first.
  const QString second = RunBuilder(tp, 5, [](frmFillFrames* d) {
    ClickFrame(d, 3);
    EXPECT_EQ(d->txtSourceURL->text(), QStringLiteral("Right.HTML"));
    QTest::mouseClick(d->cmdCreateFrameSet, Qt::LeftButton);
  });
  EXPECT_TRUE(second.contains(QStringLiteral("src=\"Insert source URL for frame 1\"")));
  EXPECT_TRUE(second.contains(QStringLiteral("src=\"Right.HTML\"")));
}

TEST(FrameBuilder, ClosedOrExitedMakesNothing) {
  test::TestProgram tp;
  EXPECT_EQ(RunBuilder(tp, 4, [](frmFillFrames* d) { d->cmdClose->click(); }),
            QStringLiteral("(none)"));
  EXPECT_EQ(RunBuilder(tp, 4, [](frmFillFrames* d) { d->close(); }), QStringLiteral("(none)"));
  tp.prompter().onModal<frmFrames>([](frmFrames& picker) { picker.cmdExit->click(); });
  EXPECT_EQ(DizavIzadid(tp.program(), nullptr, nullptr), nullptr);
  EXPECT_TRUE(tp->Options.InsertStartTemplate);
}

TEST(FrameBuilder, BrowseWritesTheReferenceAndKeepsTheOptions) {
  test::TestProgram tp;
  const QStringList browsed{QStringLiteral("/home/ann/Web/Top.html"),
                            QStringLiteral("/home/ann/Web/Side.html")};
  RunBuilder(tp, 0, [&](frmFillFrames* d) {
    // First opening: file name only, forward slashes, no prefix.
    EXPECT_TRUE(d->optFullPath[1]->isChecked());
    EXPECT_TRUE(d->chkForwardSlashes->isChecked());
    EXPECT_FALSE(d->chkConvertToLowerCase->isChecked());
    EXPECT_TRUE(d->optPrefix[2]->isChecked());
    ClickFrame(d, 1);
    d->browse();
    EXPECT_EQ(tp.prompter().last().title, QStringLiteral("Select Source for Frame"));
    EXPECT_EQ(d->txtSourceURL->text(), QStringLiteral("Top.html"));
    d->optPrefix[0]->setChecked(true);
    d->optFullPath[0]->setChecked(true);
    ClickFrame(d, 2);
    d->browse();
    EXPECT_EQ(d->txtSourceURL->text(), QStringLiteral("FILE:///home/ann/Web/Side.html"));
    d->close();
  }, browsed);
  RunBuilder(tp, 0, [](frmFillFrames* d) {
    EXPECT_TRUE(d->optPrefix[0]->isChecked());
    EXPECT_TRUE(d->optFullPath[0]->isChecked());
    d->close();
  });
}

}  // namespace
}  // namespace vt
