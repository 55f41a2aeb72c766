// The table builder in the main window: its menu entries, its tool bar button,
// the table tool bar opened at start, its tool tips and its remembered place.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/table/table_windows.h"
#include "settings/program.h"

namespace vt {

namespace {

class TableFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    m_windows = std::make_unique<TableWindows>(host.program(), host.assistantHost());
    TableWindows& w = *m_windows;
    t.add({.id = "TableToolBar", .caption = "&Table tool bar", .shortcut = Qt::Key_F11,
           .run = [&w] { w.showToolBar(); }});
    t.add({.id = "TableTable", .caption = "Table...", .run = [&w] { w.showTableDialog(); }});
    t.add({.id = "TableRow", .caption = "Row...", .run = [&w] { w.showRowDialog(); }});
    t.add({.id = "TableHeader", .caption = "Header...", .run = [&w] { w.showHeaderDialog(); }});
    t.add({.id = "TableData", .caption = "Data...", .run = [&w] { w.showDataDialog(); }});
    t.add({.id = "TableToolBarButton", .caption = "Tables", .tip = "Display table toolbar", .status = "Display Table Assistant",
           .run = [&w] { w.showToolBar(); }});
    l.add("edit/&Special", "table", {"TableToolBar", ">Table components"});
    l.add("edit/&Special/Table components", "", {"TableTable", "TableRow", "TableHeader", "TableData"});
    l.add("toolbar/upper", "assistants", {"TableToolBarButton"}, 1);
  }

  void start(FeatureHost& host) override {
    if (host.program().options.tableAssistantVisible) m_windows->showToolBar();
  }

  void applyToolTips(bool on) override {
    if (m_windows) m_windows->toolBar().applyToolTips(on);
  }

  // Its place while open, and whether it is open at the save.
  void rememberState(FeatureHost&) override { m_windows->toolBar().rememberState(); }

 private:
  std::unique_ptr<TableWindows> m_windows;
};

}  // namespace

std::unique_ptr<Feature> makeTableFeature() { return std::make_unique<TableFeature>(); }

}  // namespace vt
