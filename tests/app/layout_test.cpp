// The whole command layout as the user sees it: both menu bars, the pop-ups, the
// tool bars, the palette and an edit window's button bar, compared line by line
// with a kept copy. Features place their own rows; this catches a row that lands
// in the wrong place, loses its shortcut or changes its caption. The layout
// itself refuses a menu or group that was never declared.
#include <gtest/gtest.h>

#include <QFile>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "app/menu_layout.h"
#include "app/popup_menus.h"
#include "app/tag_palette.h"
#include "editor/documents.h"
#include "editor/overflow_bar.h"
#include "editor_fixture.h"

using namespace vt;
using vt::test::EditorFixture;

namespace {

QString flags(const QAction* a) {
  QString out;
  if (!a->isEnabled()) out += QStringLiteral(" disabled");
  if (!a->isVisible()) out += QStringLiteral(" hidden");
  if (a->isCheckable()) out += QStringLiteral(" checkable");
  return out;
}

void dumpMenu(const QMenu* menu, const QString& indent, QStringList& out) {
  for (QAction* a : menu->actions()) {
    if (a->property("vtWindowEntry").toBool()) continue;
    if (a->isSeparator()) {
      out << indent + QStringLiteral("----") + (a->isVisible() ? QString() : QStringLiteral(" hidden"));
    } else if (QMenu* sub = a->menu()) {
      out << indent + QStringLiteral("> ") + a->text() + QStringLiteral(" [") + sub->objectName() +
                 QLatin1Char(']');
      dumpMenu(sub, indent + QStringLiteral("  "), out);
    } else {
      out << indent + a->objectName() + QStringLiteral(" | ") + a->text() + QStringLiteral(" | ") +
                 a->shortcut().toString() + flags(a);
    }
  }
}

void dumpBar(const QMenuBar* bar, const QString& name, QStringList& out) {
  out << QStringLiteral("menu bar ") + name;
  for (QAction* a : bar->actions()) {
    out << QStringLiteral("> ") + a->text();
    if (a->menu()) dumpMenu(a->menu(), QStringLiteral("  "), out);
  }
}

void dumpButtons(const QWidget* row, const QString& name, QStringList& out) {
  out << QStringLiteral("buttons ") + name;
  const QLayout* layout = row->layout();
  for (int i = 0; layout && i < layout->count(); ++i) {
    auto* b = qobject_cast<QToolButton*>(layout->itemAt(i)->widget());
    if (!b || b->objectName().isEmpty()) continue;
    out << QStringLiteral("  ") + b->objectName() + QStringLiteral(" | ") + b->text() + QStringLiteral(" | ") +
               b->toolTip() + (b->isEnabled() ? QString() : QStringLiteral(" disabled"));
  }
}

TEST(CommandLayout, MenusToolBarsAndButtonsStayWhereUsersKnowThem) {
  EditorFixture f;
  // Every feature placed its rows in menus and groups that exist.
  EXPECT_EQ(f.window().layout().refusals(), QStringList());
  QStringList out;
  dumpBar(f.window().mainMenuBar(), QStringLiteral("main"), out);
  dumpBar(f.window().editMenuBar(), QStringLiteral("edit"), out);
  out << QStringLiteral("pop-up styles");
  dumpMenu(f.window().popups().stylesMenu(), QStringLiteral("  "), out);
  out << QStringLiteral("pop-up right button");
  dumpMenu(f.window().popups().rightMouseButtonMenu(), QStringLiteral("  "), out);
  for (int i = 0; i < 9; ++i) {
    const QString name = QStringLiteral("p3d(%1)").arg(i);
    dumpButtons(f.window().upperToolBar()->findChild<QFrame*>(name), name, out);
  }
  for (int i = 0; i < 2; ++i) {
    const QString name = QStringLiteral("p3dTB2(%1)").arg(i);
    dumpButtons(f.window().lowerToolBar()->findChild<QFrame*>(name), name, out);
  }
  f.window().setPaletteVisible(true);
  dumpButtons(f.window().palette(), QStringLiteral("palette"), out);
  f.program().options.insertStartTemplate = false;
  newDocument(f.program(), &f.window());
  ASSERT_NE(f.active(), nullptr);
  dumpButtons(f.active()->buttonBar()->row()->parentWidget(), QStringLiteral("edit window"), out);

  const QString expectedPath = QStringLiteral(VELTRANE_TESTS_DIR "/app/command_layout.txt");
  QFile expected(expectedPath);
  const QString actual = out.join(QLatin1Char('\n')) + QLatin1Char('\n');
  if (qEnvironmentVariableIsSet("VT_WRITE_LAYOUT")) {
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly));
    expected.write(actual.toUtf8());
    return;
  }
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << qPrintable(expectedPath);
  const QStringList want = QString::fromUtf8(expected.readAll()).split(QLatin1Char('\n'));
  const QStringList got = actual.split(QLatin1Char('\n'));
  for (int i = 0; i < std::max(want.size(), got.size()); ++i) {
    ASSERT_EQ(i < got.size() ? got[i] : QString(), i < want.size() ? want[i] : QString())
        << "line " << i + 1;
  }
}

QStringList idsOf(const QVector<MenuEntry>& entries) {
  QStringList ids;
  for (const MenuEntry& e : entries) ids << e.id;
  return ids;
}

// A misspelt menu or group name must not open a menu or group of its own.
TEST(MenuLayout, RefusesAMenuOrGroupThatWasNeverDeclared) {
  MenuLayout l;
  l.declare("edit/&Special", {"table", "-", "forms"});
  l.add("edit/&Specal", "table", {"TableToolBar"});
  l.add("edit/&Special", "tables", {"TableToolBar"});
  l.addCustom("edit/&Special", "form", [](QMenu*, int) {});
  // A sub-menu entry declares its sub-menu; only that exact path takes entries.
  l.add("edit/&Special", "table", {"TableToolBar", ">Table components"});
  l.add("edit/&Special/Table component", "", {"TableRow"});
  l.add("edit/&Special/Table components", "", {"TableTable"});
  l.add("edit/&Special/Table components", "rows", {"TableRow"});

  EXPECT_EQ(l.refusals(), (QStringList{"edit/&Specal", "edit/&Special | tables", "edit/&Special | form",
                                       "edit/&Special/Table component", "edit/&Special/Table components | rows"}));
  EXPECT_EQ(l.menusOf("edit"), QStringList{"&Special"});
  EXPECT_EQ(idsOf(l.entries("edit/&Special")), (QStringList{"TableToolBar", "Table components"}));
  EXPECT_EQ(idsOf(l.entries("edit/&Special/Table components")), QStringList{"TableTable"});
  EXPECT_FALSE(l.isDeclared("edit/&Special/Table component"));
}

}  // namespace
