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
void pickAndCreate(EditorFixture& f, int layout) {
  f.prompter().onModal<FrameSetDialog>([layout](FrameSetDialog& picker) {
    QTest::mouseClick(picker.picture, Qt::LeftButton, {}, picker.picture->thumbnailCentre(layout));
  });
  f.prompter().onModal<FrameContentsDialog>(
      [](FrameContentsDialog& fill) { QTest::mouseClick(fill.createFrameSetButton, Qt::LeftButton); });
}

TEST(FramesInTheMainWindow, CtrlF5WithoutAnEditWindowOpensTheDocument) {
  EditorFixture f;
  f.program().startTemplateHead = QStringLiteral("<HTML><BODY>~~");
  f.program().startTemplateTail = QStringLiteral("</BODY></HTML>");
  ASSERT_EQ(f.active(), nullptr);
  pickAndCreate(f, 4);
  ASSERT_TRUE(f.run(QStringLiteral("FrameSetBuilder")));
  f.settle();
  ASSERT_NE(f.active(), nullptr);
  const QString text = f.control()->textAll();
  EXPECT_TRUE(text.startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE> </TITLE>\r\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("<FRAMESET COLS=\"50%,50%\">\r\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("<BODY>")));
  EXPECT_TRUE(f.active()->modified());
  EXPECT_TRUE(f.program().options.insertStartTemplate);
}

TEST(FramesInTheMainWindow, FrameButtonWithEitherMouseButton) {
  EditorFixture f;
  CommandButton* button = f.window().toolButton(QStringLiteral("LowerToolBarButton(4)"));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
    bool shown = false;
    f.prompter().onModal<FrameSetDialog>([&shown](FrameSetDialog& picker) {
      shown = true;
      picker.exitButton->click();
    });
    QTest::mouseClick(button, b);
    EXPECT_TRUE(shown) << b;
  }
  EXPECT_EQ(f.active(), nullptr);
}

}  // namespace
}  // namespace vt
