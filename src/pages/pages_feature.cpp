// The page creator in the main window: the two URL menus and the tool bar
// button; the URL Manager is reached from its "Create URL File..." button.
#include <QApplication>

#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/documents.h"
#include "pages/page_creator_dialog.h"
#include "settings/program.h"
#include "urls/url_manager_dialog.h"

namespace vt {

namespace {

class PagesFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    Program& p = host.program();
    AssistantHost& a = host.assistantHost();
    pageCreatorStateOf(p).openURLManager = [&p] {
      // Offered to the page creator that is open: the file it hands over.
      return runURLManager(p, QApplication::activeModalWidget(), true).value_or(QString());
    };
    EditorHost& editors = host.editorHost();
    auto run = [&p, &a, &editors] {
      autoPageCreateCommand(p, PageWindows{a, [&p, &editors] { return newDocument(p, &editors) != nullptr; }});
    };
    t.add({.id = "PageCreator", .caption = "Automatically create a browser &page...",
           .shortcut = Qt::Key_F4, .run = run});
    t.add({.id = "PageCreatorFromEditMenu", .caption = "Automatically create a browser &page...",
           .run = run});
    t.add({.id = "PageCreatorButton", .caption = "Page", .tip = "Display 'Automatic Page Creator'",
           .status = "Invoke Automatic Page Creator", .run = run});
    l.add("main/&URL", "pages", {"PageCreator"});
    l.add("edit/&URL", "pages", {"PageCreatorFromEditMenu"});
    l.add("toolbar/upper", "tools", {"PageCreatorButton"}, 1);
  }
};

}  // namespace

std::unique_ptr<Feature> makePagesFeature() { return std::make_unique<PagesFeature>(); }

}  // namespace vt
