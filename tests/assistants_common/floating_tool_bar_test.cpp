// The floating tool bar the builders share: its buttons with both mouse
// buttons and the press rule, status texts and tips, where it opens, what it
// keeps when it closes and at the settings save. The table and form tool bars'
// own buttons and texts are tested with them.

#include <gtest/gtest.h>

#include <QTest>

#include "assistants/common/floating_tool_bar.h"
#include "assistants/common/mouse_up_button.h"
#include "support/fake_host.h"
#include "support/test_home.h"

namespace vt {
namespace {

using test::FakeHost;

FloatingToolBarDesign threeButtons() {
  FloatingToolBarDesign d;
  d.windowName = QStringLiteral("frmThree");
  d.caption = QStringLiteral("Three Buttons");
  d.buttonName = QStringLiteral("cmdThree");
  for (const char* name : {"one", "two", "three"})
    d.buttons.push_back({QIcon(), QStringLiteral("Tip %1").arg(QLatin1String(name)),
                         QStringLiteral("Status %1").arg(QLatin1String(name))});
  d.left = &ProgramOptions::formToolsLeft;
  d.top = &ProgramOptions::formToolsTop;
  d.visible = &ProgramOptions::formToolsVisible;
  return d;
}

struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  QStringList pressed;  // "index:L" or "index:R"
  int closings = 0;
  FloatingToolBarSlot slot{tp.program(), host, threeButtons(),
                           [this](int index, Qt::MouseButton button) {
                             pressed << QStringLiteral("%1:%2").arg(index).arg(
                                 button == Qt::RightButton ? QLatin1Char('R') : QLatin1Char('L'));
                           },
                           [this] { ++closings; }};
  ProgramOptions& options() { return tp->options; }
  FloatingToolBar* open() {
    slot.show();
    return slot.window();
  }
};

TEST(FloatingToolBar, ButtonsActOnAReleaseAfterAPressAndTellTheMouseButtons) {
  Fixture f;
  FloatingToolBar* bar = f.open();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->buttonCount(), 3);
  QTest::mouseClick(bar->button(0), Qt::LeftButton);
  QTest::mouseClick(bar->button(2), Qt::RightButton);
  QTest::mouseClick(bar->button(1), Qt::LeftButton);
  EXPECT_EQ(f.pressed, (QStringList{"0:L", "2:R", "1:L"}));

  // A click made by the keyboard or by code did not start with a press; nor
  // does a release without a press, or a press released elsewhere.
  f.pressed.clear();
  bar->button(0)->click();
  QTest::keyClick(bar->button(0), Qt::Key_Space);
  QTest::mouseRelease(bar->button(0), Qt::LeftButton);
  QTest::mousePress(bar->button(0), Qt::LeftButton);
  QTest::mouseRelease(bar->button(0), Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_TRUE(f.pressed.isEmpty());
}

TEST(FloatingToolBar, NamesCaptionStatusTextsAndTips) {
  Fixture f;
  f.options().toolTips = false;
  FloatingToolBar* bar = f.open();
  EXPECT_EQ(bar->objectName(), "frmThree");
  EXPECT_EQ(bar->windowTitle(), "Three Buttons");
  EXPECT_TRUE(bar->windowFlags() & Qt::Tool);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bar->button(i)->objectName(), QStringLiteral("cmdThree%1").arg(i));
    EXPECT_EQ(bar->button(i)->toolTip(), QString()) << i;
  }
  QTest::mouseMove(bar->button(1));
  EXPECT_EQ(f.host.status, "Status two");
  QTest::mouseMove(bar->button(2));
  EXPECT_EQ(f.host.status, "Status three");

  f.slot.applyToolTips(true);
  EXPECT_EQ(bar->button(0)->toolTip(), "Tip one");
  EXPECT_EQ(bar->button(2)->toolTip(), "Tip three");
  f.slot.applyToolTips(false);
  EXPECT_EQ(bar->button(0)->toolTip(), QString());

  // A bar opened with the option on shows its tips at once.
  bar->close();
  f.options().toolTips = true;
  EXPECT_EQ(f.open()->button(1)->toolTip(), "Tip two");
}

TEST(FloatingToolBar, OpensAtItsPlaceOnceAndKeepsItsPlaceWhenClosed) {
  Fixture f;
  f.options().formToolsLeft = 20;
  f.options().formToolsTop = 30.8;
  FloatingToolBar* bar = f.open();
  EXPECT_EQ(bar->pos(), QPoint(20, 30));
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(f.options().formToolsVisible);
  EXPECT_TRUE(f.slot.isOpen());
  EXPECT_EQ(f.host.toolWindows, QVector<QWidget*>{bar});

  // Opening it again brings the same window back to normal size and forward.
  bar->showMinimized();
  f.slot.show();
  EXPECT_EQ(f.slot.window(), bar);
  EXPECT_FALSE(bar->isMinimized());
  EXPECT_EQ(f.host.toolWindows.size(), 1);

  QPointer<FloatingToolBar> gone = bar;
  bar->move(40, 60);
  bar->close();
  EXPECT_EQ(f.closings, 1);
  EXPECT_FALSE(f.options().formToolsVisible);
  EXPECT_FALSE(f.slot.isOpen());
  EXPECT_EQ(f.options().formToolsLeft, 40);
  EXPECT_EQ(f.options().formToolsTop, 60);
  // Closing what is closed does nothing more.
  f.slot.close();
  EXPECT_EQ(f.closings, 1);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());

  // Reopened: a new window where the last one stood.
  FloatingToolBar* again = f.open();
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(again->pos(), QPoint(40, 60));
}

TEST(FloatingToolBar, TheSettingsSaveTakesItsPlaceWhileOpenAndNotMinimised) {
  Fixture f;
  f.options().formToolsLeft = 20;
  f.options().formToolsTop = 30;
  // Never opened: the place stays as loaded, the bar counts as closed.
  f.options().formToolsVisible = true;
  f.slot.rememberState();
  EXPECT_FALSE(f.options().formToolsVisible);
  EXPECT_EQ(f.options().formToolsLeft, 20);

  FloatingToolBar* bar = f.open();
  bar->move(70, 90);
  f.slot.rememberState();
  EXPECT_TRUE(f.options().formToolsVisible);
  EXPECT_EQ(f.options().formToolsLeft, 70);
  EXPECT_EQ(f.options().formToolsTop, 90);

  bar->showMinimized();
  bar->move(5, 5);
  f.slot.rememberState();
  EXPECT_TRUE(f.options().formToolsVisible);
  EXPECT_EQ(f.options().formToolsLeft, 70);
  // Closed while minimised: open no more, and the place from before.
  bar->close();
  EXPECT_FALSE(f.options().formToolsVisible);
  EXPECT_EQ(f.options().formToolsTop, 90);
}

TEST(FloatingToolBar, TheSlotDeletesItsWindow) {
  QPointer<FloatingToolBar> bar;
  {
    Fixture f;
    bar = f.open();
    ASSERT_FALSE(bar.isNull());
  }
  EXPECT_TRUE(bar.isNull());
}

}  // namespace
}  // namespace vt
