// Test browsers and the quick view in the main window: the test button with its
// Browsers pop-up, the browsers dialog in the File menus, and the Quick View
// button of each edit window.
#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "app/command_line_mode.h"
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "preview/plugin_loader.h"
#include "editor/edit_window.h"
#include "preview/browsers_dialog.h"
#include "preview/preview_feature.h"
#include "preview/quick_view.h"
#include "preview/test_browser.h"
#include "preview/test_command.h"
#include "settings/program.h"

namespace vt {

namespace {

// The menus of the edit window's bar that have no use while a page is shown.
const char* const ViewModeMenus[] = {"&Edit", "&Options", "F&ilters", "&ISO", "&Command",
                                     "&Special", "&URL", "O&bjects", "&Publish"};
const char* const ViewModeEntries[] = {"Save", "SaveAs", "InsertFile", "Print", "PrintSetup"};

std::optional<int> popUpBrowsers(const QStringList& entries) {
  QMenu menu;
  menu.setObjectName(QStringLiteral("browsersMenu"));
  for (int i = 0; i < entries.size(); ++i) menu.addAction(entries[i])->setData(i);
  QAction* chosen = menu.exec(QCursor::pos());
  if (!chosen) return std::nullopt;
  return chosen->data().toInt();
}

class PreviewFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    m_host = &host;
    CommandTable& t = host.commands();
    Program& p = host.program();
    PreviewState& s = p.state<PreviewState>();
    if (!s.chooseBrowser) s.chooseBrowser = popUpBrowsers;
    if (!s.browsersDialog) s.browsersDialog = [this] { browsersDialog(); };

    t.add({.id = "SelectTestBrowsers", .caption = "S&elect test browser(s)...",
           .run = [&p] { p.state<PreviewState>().browsersDialog(); }});
    t.add({.id = "TestMenu", .caption = "&Test", .flags = cmd::Hidden | cmd::WindowOnly,
           .run = [this, &host] { test(host.activeEditWindow(), false); }});
    t.add({.id = "TestButton", .caption = "Test", .tip = testButtonTip(p.selectedBrowser), .flags = cmd::MouseUp,
           .runOn = [this](EditWindow& w, Qt::MouseButton b) { test(&w, b == Qt::RightButton); },
           .statusText = [&p] { return testButtonStatus(p.selectedBrowser); }});
    t.add({.id = "QuickView", .caption = "&Quick View", .flags = cmd::MouseUp,
           .runOn = [this, &p](EditWindow& w, Qt::MouseButton b) {
             if (b == Qt::LeftButton) showQuickView(p, &w, [this](EditWindow* x) { followMode(x); });
           }});
    host.layout().add("main/&File", "browsers", {"SelectTestBrowsers"});
    host.layout().add("edit/&File", "test", {"TestMenu", "SelectTestBrowsers"});
    host.layout().add("editbar", "buttons", {"TestButton", "QuickView"}, 3);

    // Saving, inserting and printing wait while a window shows its page.
    for (const char* id : ViewModeEntries) {
      Command* c = t.find(QString::fromLatin1(id));
      if (!c) continue;
      auto before = c->isEnabled;
      c->isEnabled = [&host, before] {
        EditWindow* w = host.activeEditWindow();
        if (w && w->mode() != WindowMode::Edit) return false;
        return before ? before() : true;
      };
    }
  }

  void start(FeatureHost& host) override {
    if (auto* mdi = host.mainWindow()->findChild<QMdiArea*>()) {
      QObject::connect(mdi, &QMdiArea::subWindowActivated, host.mainWindow(), [this, &host] {
        EditWindow* w = host.activeEditWindow();
        updateTips();
        followMode(w);
      });
    }
  }

 private:
  void test(EditWindow* w, bool right) {
    Program& p = m_host->program();
    TestHooks hooks;
    hooks.chooseBrowser = [this, &p] {
      QStringList entries;
      for (const BrowserEntry& b : p.browsers) entries << b.name;
      if (entries.isEmpty()) entries << QStringLiteral("Browser 1");
      const std::optional<int> chosen = p.state<PreviewState>().chooseBrowser(entries);
      if (!chosen) return false;
      selectTestBrowser(p, *chosen < p.browsers.size() ? *chosen : int(p.browsers.size()));
      updateTips();
      return true;
    };
    hooks.browsersDialog = [&p] { p.state<PreviewState>().browsersDialog(); };
    hooks.quickView = [this, &p](EditWindow* x) {
      showQuickView(p, x, [this](EditWindow* y) { followMode(y); });
    };
    testDocument(p, w, right, hooks);
  }

  void browsersDialog() {
    showBrowsersDialog(m_host->program(), m_host->mainWindow(), [this] { updateTips(); });
  }

  // The test button's tip names the selected browser.
  void updateTips() {
    const QString tip = testButtonTip(m_host->program().selectedBrowser);
    if (Command* c = m_host->commands().find(QStringLiteral("TestButton"))) c->tip = tip;
    if (!m_host->toolTipsOn()) return;
    for (QToolButton* b : m_host->mainWindow()->findChildren<QToolButton*>(QStringLiteral("TestButton")))
      b->setToolTip(tip);
  }

  // The edit menus follow the mode of the active window.
  void followMode(EditWindow* w) {
    const bool view = w && w->mode() != WindowMode::Edit;
    auto* bar = m_host->mainWindow()->findChild<QMenuBar*>(QStringLiteral("editMenuBar"));
    if (!bar) return;
    for (QAction* top : bar->actions()) {
      bool listed = false;
      for (const char* title : ViewModeMenus) listed = listed || top->text() == QLatin1String(title);
      if (!listed) continue;
      top->setEnabled(!view);
      if (QMenu* menu = top->menu()) setMenuEnabled(menu, !view);
    }
  }

  void setMenuEnabled(QMenu* menu, bool on) {
    // The entries themselves too, so their shortcuts rest with the menu.
    if (on) m_host->commands().refresh(menu);
    for (QAction* a : menu->actions()) {
      if (a->menu()) setMenuEnabled(a->menu(), on);
      else if (!on) a->setEnabled(false);
    }
  }

  FeatureHost* m_host = nullptr;
};

}  // namespace

std::unique_ptr<Feature> makePreviewFeature() { return std::make_unique<PreviewFeature>(); }

// No mode of its own: the web view, loaded later, needs the process prepared
// before the application object exists.
CommandLineMode makePreviewCommandLineMode() { return {.beforeApplication = prepareEmbeddedBrowserStart}; }

}  // namespace vt
