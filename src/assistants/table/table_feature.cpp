// The table builder in the main window: its menu entries, its tool bar button,
// the table tool bar opened at start, its tool tips and its remembered place.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "assistants/table/table_assistant.h"
#include "settings/program.h"

namespace vt {

namespace {

class TableFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    Program& p = host.program();
    AssistantHost& a = host.assistantHost();
    m_program = &p;
    t.add({.id = "mnuTableToolBar", .caption = "&Table tool bar", .shortcut = Qt::Key_F11,
           .run = [&p, &a] { ShowTableAssistant(p, a); }});
    t.add({.id = "mnuTableTable", .caption = "Table...", .run = [&p, &a] { ShowTableTagsDialog(p, a); }});
    t.add({.id = "mnuTableRow", .caption = "Row...", .run = [&p, &a] { ShowTableRowDialog(p, a); }});
    t.add({.id = "mnuTableHeader", .caption = "Header...", .run = [&p, &a] { ShowTableHeaderDialog(p, a); }});
    t.add({.id = "mnuTableData", .caption = "Data...", .run = [&p, &a] { ShowTableDataDialog(p, a); }});
    t.add({.id = "cmdTables", .caption = "Tables", .tip = "Display table toolbar", .status = "Display Table Assistant",
           .run = [&p, &a] { ShowTableAssistant(p, a); }});
    l.add("edit/&Special", "table", {"mnuTableToolBar", ">Table components"});
    l.add("edit/&Special/Table components", "", {"mnuTableTable", "mnuTableRow", "mnuTableHeader", "mnuTableData"});
    l.add("toolbar/upper", "assistants", {"cmdTables"}, 1);
  }

  void start(FeatureHost& host) override {
    if (host.program().Options.TableAssistantVisible) ShowTableAssistant(host.program(), host.assistantHost());
  }

  void applyToolTips(bool on) override {
    if (m_program) SetTableAssistantToolTips(*m_program, on);
  }

  void rememberState(FeatureHost& host) override {
    Program& p = host.program();
    // Its place while open, and whether it is open at the save.
    if (TableAssistantIsOpen(p)) RememberTableAssistantPosition(p);
    p.Options.TableAssistantVisible = TableAssistantIsOpen(p);
  }


 private:
  Program* m_program = nullptr;
};

}  // namespace

std::unique_ptr<Feature> MakeTableFeature() { return std::make_unique<TableFeature>(); }

}  // namespace vt
