// One owner per key: every shortcut that acts in the main window (its menus,
// the open edit windows, the editing area's own window menus, shortcut
// objects) belongs to one command, or Qt calls the key ambiguous and nothing
// happens.
#include <gtest/gtest.h>

#include <QAction>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QShortcut>

#include "app/main_window.h"
#include "editor/documents.h"
#include "editor_fixture.h"

namespace vt {
namespace {

// The window a shortcut acts in: the first window up its parents, reading
// through menus (which are windows of their own, opened from a menu bar).
QWidget* windowOf(QObject* object) {
  for (QObject* o = object; o; o = o->parent()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w->isWindow() && !qobject_cast<QMenu*>(w)) return w;
  }
  return nullptr;
}

// A key a press can match: rows without a key of their own carry an empty
// sequence or Qt::Key_unknown.
bool isKey(const QKeySequence& key) { return !key.isEmpty() && key[0].key() != Qt::Key_unknown; }

// Every key that acts in the window now, with who owns it. A row of the
// command table is one owner however many menus show it.
QHash<QKeySequence, QSet<QString>> liveKeys(MainWindow& window) {
  QHash<QKeySequence, QSet<QString>> owners;
  auto ownerOf = [&window](QObject* o, const QString& text) {
    if (window.commands().contains(o->objectName())) return QStringLiteral("command ") + o->objectName();
    return QStringLiteral("%1 \"%2\" of %3")
        .arg(QString::fromLatin1(o->metaObject()->className()), text,
             o->parent() ? QString::fromLatin1(o->parent()->metaObject()->className()) : QString());
  };
  for (QAction* a : window.findChildren<QAction*>()) {
    // Shortcuts of a hidden entry, or one that acts only while its own menu
    // has the keyboard, do not act in the window.
    if (a->shortcuts().isEmpty() || !a->isVisible() || a->shortcutContext() == Qt::WidgetShortcut) continue;
    if (windowOf(a) != &window) continue;
    for (const QKeySequence& key : a->shortcuts())
      if (isKey(key)) owners[key] << ownerOf(a, a->text());
  }
  for (QShortcut* s : window.findChildren<QShortcut*>()) {
    if (!s->isEnabled() || s->context() == Qt::WidgetShortcut || windowOf(s) != &window) continue;
    for (const QKeySequence& key : s->keys())
      if (isKey(key)) owners[key] << ownerOf(s, s->key().toString());
  }
  return owners;
}

QString keysOwnedTwice(MainWindow& window) {
  QString out;
  const auto owners = liveKeys(window);
  for (auto it = owners.cbegin(); it != owners.cend(); ++it)
    if (it->size() > 1) {
      QStringList names(it->cbegin(), it->cend());
      names.sort();
      out += it.key().toString() + QStringLiteral(": ") + names.join(QStringLiteral(", ")) + u'\n';
    }
  return out;
}

TEST(ShortcutOwners, NoKeyActsForTwoThingsWithOrWithoutEditWindows) {
  test::EditorFixture f;
  {
    SCOPED_TRACE("no edit window");
    EXPECT_EQ(keysOwnedTwice(f.window()), QString());
    EXPECT_TRUE(liveKeys(f.window()).contains(QKeySequence(Qt::CTRL | Qt::Key_N))) << "the collection sees the menus";
  }

  // Two windows, so the editing area's own window menu exists twice.
  newDocument(f.program(), &f.window());
  newDocument(f.program(), &f.window());
  f.settle();
  ASSERT_EQ(f.window().mdiArea()->subWindowList().size(), 2);
  {
    SCOPED_TRACE("two edit windows");
    EXPECT_EQ(keysOwnedTwice(f.window()), QString());
    EXPECT_TRUE(liveKeys(f.window()).contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        << "the collection sees the edit windows' menus";
  }

  // A window maximized shows its window menu's entries in the menu bar's corner.
  f.window().mdiArea()->activeSubWindow()->showMaximized();
  f.settle();
  {
    SCOPED_TRACE("a maximized edit window");
    EXPECT_EQ(keysOwnedTwice(f.window()), QString());
  }
}

}  // namespace
}  // namespace vt
