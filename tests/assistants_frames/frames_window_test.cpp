// The frame-set builder reached through the real main window: Ctrl+F5 without
// an edit window, and the lower tool bar's Frame button with either mouse button.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "app/tool_bars.h"
#include "assistants/frames/frame_dialogs.h"
#include "editor_fixture.h"

namespace vt {
namespace {

using test::EditorFixture;

// Picks the layout's thumbnail, then creates the frame set as it stands.
void PickAndCreate(EditorFixture& f, int layout) {
  f.prompter().onModal<frmFrames>([layout](frmFrames& picker) {
    QTest::mouseClick(picker.picture, Qt::LeftButton, {}, picker.picture->thumbnailCentre(layout));
  });
  f.prompter().onModal<frmFillFrames>(
      [](frmFillFrames& fill) { QTest::mouseClick(fill.cmdCreateFrameSet, Qt::LeftButton); });
}

TEST(FramesInTheMainWindow, CtrlF5WithoutAnEditWindowOpensTheDocument) {
  EditorFixture f;
  f.program().StartTemplateHead = QStringLiteral("<HTML><BODY>~~");
  f.program().StartTemplateTail = QStringLiteral("</BODY></HTML>");
  ASSERT_EQ(f.active(), nullptr);
  PickAndCreate(f, 4);
  ASSERT_TRUE(f.run(QStringLiteral("mnuDizavIzadid")));
  f.settle();
  ASSERT_NE(f.active(), nullptr);
  const QString text = f.control()->TextAll();
  EXPECT_TRUE(text.startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE> </TITLE>\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("<FRAMESET COLS=\"50%,50%\">\r\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("<BODY>")));
  EXPECT_TRUE(f.active()->modified());
  EXPECT_TRUE(f.program().Options.InsertStartTemplate);
}

TEST(FramesInTheMainWindow, FrameButtonWithEitherMouseButton) {
  EditorFixture f;
  CommandButton* button = f.window().toolButton(QStringLiteral("cmdTB2(4)"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
    bool shown = false;
    f.prompter().onModal<frmFrames>([&shown](frmFrames& picker) {
      shown = true;
      picker.cmdExit->click();
    });
    QTest::mouseClick(button, b);
    EXPECT_TRUE(shown) << b;
  }
  EXPECT_EQ(f.active(), nullptr);
}

}  // namespace
}  // namespace vt
