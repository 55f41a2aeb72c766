// The quick view with the real web engine (offscreen): what it renders, where
// the copy goes and what is left when the window closes.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolButton>

#include "app/main_window.h"
#include "editor/documents.h"
#include "editor_fixture.h"
#include "preview/plugin_loader.h"
#include "preview/quick_view.h"
#include "preview/quick_view_page.h"
#include "preview_support.h"

namespace vt {
namespace {

// Before the test program's QApplication exists, as in the program's main().
const bool Prepared = [] {
  prepareEmbeddedBrowserStart();
  return true;
}();

using test::displayCopies;
using test::EditorFixture;

struct Fixture {
  EditorFixture f;
  QTemporaryDir docs;

  bool press(EditWindow* w) {
    return f.window().commands().run(QStringLiteral("QuickView"), Qt::LeftButton, Trigger::Button, w);
  }
  // Switches to the view and waits for the page.
  bool view(EditWindow* w) {
    QuickViewPage* page = quickViewOf(w);
    if (page) return loaded(w, [&] { w->button("QuickView")->click(); });
    return loaded(w, [&] { press(w); });
  }
  template <class F>
  bool loaded(EditWindow* w, F start) {
    QWidget* view = nullptr;
    std::unique_ptr<QSignalSpy> spy;
    if (QuickViewPage* page = quickViewOf(w)) {
      view = page->widget();
      spy = std::make_unique<QSignalSpy>(view, SIGNAL(loadFinished(bool)));
    }
    start();
    if (!spy) {
      QuickViewPage* page = quickViewOf(w);
      if (!page) return false;
      spy = std::make_unique<QSignalSpy>(page->widget(), SIGNAL(loadFinished(bool)));
    }
    return spy->count() > 0 || spy->wait(60000);
  }
  QVariant evaluate(EditWindow* w, const QString& script) {
    QVariant result;
    bool done = false;
    quickViewOf(w)->evaluate(script, [&](const QVariant& v) {
      result = v;
      done = true;
    });
    EXPECT_TRUE(test::waitUntil([&] { return done; }, 30000)) << "no answer to " << script.toStdString();
    return result;
  }
  QString write(const QString& dir, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
  }
};

TEST(QuickView, UnsavedTextRendersAndEditingComesBack) {
  Fixture x;
  EditWindow* w = newDocument(x.f.program(), &x.f.window());
  w->editControl()->setTextAll(QStringLiteral("<b>x</b>"));
  ASSERT_TRUE(x.view(w));
  EXPECT_EQ(w->mode(), WindowMode::Display);
  EXPECT_EQ(w->button("QuickView")->text(), QStringLiteral("&Edit"));
  EXPECT_FALSE(w->editControl()->isVisibleTo(w));
  EXPECT_TRUE(quickViewOf(w)->widget()->isVisibleTo(w));
  EXPECT_EQ(x.evaluate(w, "document.querySelector('b').textContent").toString(), QStringLiteral("x"));
  EXPECT_EQ(displayCopies(x.f.program().programDirectory), QStringList{QStringLiteral("~ez0000.htm")});
  // The view covers the edit control's place below the button bar.
  QToolButton* button = w->button("QuickView");
  EXPECT_GE(quickViewOf(w)->widget()->y(), button->mapTo(w, QPoint(0, button->height())).y());
  EXPECT_EQ(quickViewOf(w)->widget()->width(), w->width());

  // The menus that edit wait while the page shows.
  QStringList disabled;
  for (QAction* a : x.f.window().editMenuBar()->actions())
    if (!a->isEnabled()) disabled << a->text();
  EXPECT_EQ(disabled, QStringList({"&Edit", "&Options", "F&ilters", "&ISO", "&Command", "&Special", "&URL",
                                   "O&bjects", "&Publish"}));
  EXPECT_FALSE(x.f.run(QStringLiteral("Save")));

  // The button, now "&Edit", goes back and deletes the copy; the view is kept.
  QuickViewPage* page = quickViewOf(w);
  w->button("QuickView")->click();
  EXPECT_EQ(w->mode(), WindowMode::Edit);
  EXPECT_EQ(w->button("QuickView")->text(), QStringLiteral("&Quick View"));
  EXPECT_TRUE(w->editControl()->isVisibleTo(w));
  EXPECT_TRUE(displayCopies(x.f.program().programDirectory).isEmpty());
  for (QAction* a : x.f.window().editMenuBar()->actions()) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  EXPECT_EQ(quickViewOf(w), page);
  EXPECT_TRUE(w->modified());

  // Again: the same first free name, the new text.
  w->editControl()->setTextAll(QStringLiteral("<i>y</i>"));
  ASSERT_TRUE(x.view(w));
  EXPECT_EQ(x.evaluate(w, "document.querySelector('i').textContent").toString(), QStringLiteral("y"));
  EXPECT_EQ(displayCopies(x.f.program().programDirectory), QStringList{QStringLiteral("~ez0000.htm")});
  EXPECT_EQ(quickViewOf(w), page);
}

TEST(QuickView, RelativePicturesResolveInADirectoryWithAHash) {
  Fixture x;
  const QString site = x.docs.path() + QStringLiteral("/My #1 site");
  QImage picture(7, 5, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QDir().mkpath(site + QStringLiteral("/img"));
  ASSERT_TRUE(picture.save(site + QStringLiteral("/img/dot.png")));
  const QString page = x.write(site, "index.html", "<p>old</p>");
  EditWindow* w = openDocument(x.f.program(), &x.f.window(), page);
  w->editControl()->setTextAll(QStringLiteral("<p id=t>new</p><img src=\"img/dot.png\">"));
  ASSERT_TRUE(x.view(w));
  EXPECT_EQ(x.evaluate(w, "document.getElementById('t').textContent").toString(), QStringLiteral("new"));
  // The picture loads after the page; wait until it has.
  QVariant width;
  test::waitUntil(
      [&] {
        width = x.evaluate(w, "document.images[0].complete ? document.images[0].naturalWidth : -1");
        return width.toInt() >= 0;
      },
      20000);
  EXPECT_EQ(width.toInt(), 7);
  EXPECT_EQ(displayCopies(site), QStringList{QStringLiteral("~ez0000.htm")});
  // Unsaved: the document's file is as it was.
  QFile f(page);
  f.open(QIODevice::ReadOnly);
  EXPECT_EQ(f.readAll(), QByteArray("<p>old</p>"));
  EXPECT_TRUE(w->modified());

  // Closing in view mode leaves no copy behind.
  w->closeWithoutAsking();
  x.f.settle();
  EXPECT_TRUE(displayCopies(site).isEmpty());
}

TEST(QuickView, AutosaveSavesANamedDocumentFirst) {
  Fixture x;
  x.f.program().options.autoSaveFlag = true;
  const QString page = x.write(x.docs.path(), "a.html", "<p>old</p>");
  EditWindow* w = openDocument(x.f.program(), &x.f.window(), page);
  w->editControl()->setTextAll(QStringLiteral("<p>saved by the view</p>"));
  ASSERT_TRUE(x.view(w));
  QFile f(page);
  f.open(QIODevice::ReadOnly);
  EXPECT_EQ(f.readAll(), QByteArray("<p>saved by the view</p>"));
  EXPECT_FALSE(w->modified());

  // A named document whose file has gone cannot have a copy beside it.
  w->button("QuickView")->click();
  QFile::remove(page);
  x.f.program().options.autoSaveFlag = false;
  x.f.prompter().clear();
  x.press(w);
  EXPECT_EQ(x.f.prompter().messages(),
            QStringList{QStringLiteral(
                "Problem creating temporary display file. Unable to use Quick Display feature at this time.")});
  EXPECT_EQ(x.f.prompter().last().title, QStringLiteral("Veltrane Pro 2000"));
  EXPECT_EQ(w->mode(), WindowMode::Edit);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// With the internal viewer as the test browser, the test button shows the page in place.
TEST(QuickView, TheTestButtonUsesItForTheInternalViewer) {
  Fixture x;
  ASSERT_TRUE(x.f.program().selectedBrowser.internal);
  EditWindow* w = newDocument(x.f.program(), &x.f.window());
  w->editControl()->setTextAll(QStringLiteral("<u>z</u>"));
  ASSERT_TRUE(x.loaded(w, [&] {
    x.f.window().commands().run(QStringLiteral("TestButton"), Qt::LeftButton, Trigger::Button, w);
  }));
  EXPECT_EQ(w->mode(), WindowMode::Display);
  EXPECT_EQ(x.evaluate(w, "document.querySelector('u').textContent").toString(), QStringLiteral("z"));
  EXPECT_EQ(x.f.prompter().count(), 0);
}

}  // namespace
}  // namespace vt
