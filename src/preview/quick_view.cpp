/*
 * Switches an edit window between its text and a rendered page of that text. showQuickView saves
 * when auto-save is on and writes a fresh display copy of the text. On the window's first use it
 * makes the web view from the vt_quickview module, then points the view at the copy, hides the
 * edit control and ties the Quick View button to endQuickView. endQuickView undoes those steps and
 * deletes the copy, while toggleQuickView picks one of the two by the window's mode. The page is
 * found again through a property on its widget, so the window keeps no pointer to it.
 */
#include "preview/quick_view.h"

#include <QApplication>
#include <QBoxLayout>
#include <QToolButton>
#include <QUrl>

#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "preview/display_file.h"
#include "preview/plugin_loader.h"
#include "preview/quick_view_page.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"

namespace vt {

namespace {

// The page pointer is stored on the view widget under this name, and quickViewOf reads it back
// from there.
const char* const PageProperty = "vtQuickViewPage";
// Object name of the helper that carries the button's return connection; endQuickView finds the
// helper by it.
const char* const ReturnProperty = "vtQuickViewReturn";

// Null, after the error has been shown, when the module or its symbol cannot be found; otherwise
// the page is a child of the window.
QuickViewPage* createPage(Program& program, EditWindow* w) {
  // Runs before the first web view is made, which needs the environment already set.
  prepareEmbeddedBrowserEnvironment();
  QString error;
  auto create = reinterpret_cast<CreateQuickViewPageFunction>(
      pluginSymbol(QStringLiteral("vt_quickview"), "vtCreateQuickViewPage", &error));
  if (!create) {
    showErrorText(program, error);
    return nullptr;
  }
  QuickViewPage* page = create(w);
  QWidget* view = page->widget();
  view->setProperty(PageProperty, QVariant::fromValue(static_cast<void*>(page)));
  // Directly below the button bar, the full width and the rest of the height:
  // the place of the edit control.
  if (auto* layout = qobject_cast<QBoxLayout*>(w->layout()))
    layout->insertWidget(layout->indexOf(w->editControl()) + 1, view, 1);
  // Stays hidden until showQuickView has navigated, so a caller that stops early leaves the edit
  // control in place.
  view->hide();
  return page;
}

void setButtonCaption(EditWindow* w, const QString& caption) {
  if (QToolButton* b = w->button(QStringLiteral("QuickView"))) b->setText(caption);
}

}  // namespace

// Searches the direct children named "Browser1", the name the module's view gives itself, for one
// that carries the page property.
QuickViewPage* quickViewOf(EditWindow* w) {
  if (!w) return nullptr;
  for (QWidget* child : w->findChildren<QWidget*>(QStringLiteral("Browser1"), Qt::FindDirectChildrenOnly)) {
    const QVariant v = child->property(PageProperty);
    if (v.isValid()) return static_cast<QuickViewPage*>(v.value<void*>());
  }
  return nullptr;
}

void showQuickView(Program& program, EditWindow* w, const ModeChanged& changed) {
  if (!w || w->mode() != WindowMode::Edit) return;
  // An untitled document is not saved here, because the copy below is written from the text in
  // either case.
  if (!w->isUntitled() && program.options.autoSaveFlag) saveToFile(program, w, w->caption());

  // Any earlier copy goes first, so a window holds at most one display file.
  removeDisplayFile(w->displayFile());
  w->setDisplayFile(QString());
  const QString dir = displayFileDirectory(program, w->caption(), w->isUntitled());
  if (dir.isEmpty()) {
    program.prompter().message(
        QStringLiteral("Problem creating temporary display file. Unable to use Quick Display feature at this time."),
        QString::fromLatin1(ProgramTitle), MsgIcon::None, MsgButtons::OK);
    return;
  }
  QString error;
  const QString copy =
      writeDisplayFile(program, w->fileNames(), dir, w->editControl()->textAll(), w->editControl()->encoding(), &error);
  if (copy.isEmpty()) {
    showErrorText(program, error);
    return;
  }
  w->setDisplayFile(copy);

  QuickViewPage* page = quickViewOf(w);
  if (!page) {
    // The wait cursor covers loading the module and is restored before the null check, so a
    // failure restores it too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    page = createPage(program, w);
    QApplication::restoreOverrideCursor();
    if (!page) {
      // When no page can be made, the copy just written is removed and the window records no
      // display file.
      removeDisplayFile(copy);
      w->setDisplayFile(QString());
      return;
    }
  }
  const QUrl url = QUrl::fromLocalFile(copy);
  page->navigate(url);

  w->editControl()->hide();
  page->widget()->show();
  w->setMode(WindowMode::Display);
  setButtonCaption(w, QStringLiteral("&Edit"));
  // The window's buttons act only while its text shows, so the way back is
  // taken from the button itself while the view is up.
  if (QToolButton* b = w->button(QStringLiteral("QuickView"))) {
    // A child of the button, so deleting this helper drops just this one connection and leaves the
    // button's other connections alone.
    auto* back = new QObject(b);
    back->setObjectName(QString::fromLatin1(ReturnProperty));
    Program* p = &program;
    QObject::connect(b, &QToolButton::clicked, back, [p, w, changed] { endQuickView(*p, w, changed); });
  }
  // Runs after the mode is set, so menus that follow it already see Display.
  if (changed) changed(w);
}

void endQuickView(Program& program, EditWindow* w, const ModeChanged& changed) {
  Q_UNUSED(program);
  // Returns unless the window shows its page, so a second call does nothing.
  if (!w || w->mode() != WindowMode::Display) return;
  if (QToolButton* b = w->button(QStringLiteral("QuickView"))) {
    // This may run inside the button's own click: disconnect now, delete later.
    if (QObject* back = b->findChild<QObject*>(QString::fromLatin1(ReturnProperty), Qt::FindDirectChildrenOnly)) {
      QObject::disconnect(b, nullptr, back, nullptr);
      back->setObjectName(QString());
      back->deleteLater();
    }
  }
  // Hidden rather than deleted, so the window's next quick view reuses the same page.
  if (QuickViewPage* page = quickViewOf(w)) page->widget()->hide();
  w->editControl()->show();
  w->setMode(WindowMode::Edit);
  setButtonCaption(w, QStringLiteral("&Quick View"));
  removeDisplayFile(w->displayFile());
  w->setDisplayFile(QString());
  w->editControl()->focusText();
  if (changed) changed(w);
}

void toggleQuickView(Program& program, EditWindow* w, const ModeChanged& changed) {
  if (!w) return;
  if (w->mode() == WindowMode::Edit)
    showQuickView(program, w, changed);
  else
    endQuickView(program, w, changed);
}

}  // namespace vt
