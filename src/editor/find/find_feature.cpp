// Find and Replace in the edit windows' Edit menu; both are tool windows of the
// main window.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/find/find_dialogs.h"

namespace vt {

namespace {

class FindFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    t.add({.id = "mnuEFind", .caption = "&Find...", .shortcut = Qt::CTRL | Qt::Key_F, .flags = cmd::WindowOnly,
           .run = [&host] { host.registerToolWindow(ShowFindDialog(host.program(), host.mainWindow())); }});
    t.add({.id = "mnuEReplace", .caption = "&Replace...", .shortcut = Qt::CTRL | Qt::Key_H,
           .flags = cmd::WindowOnly,
           .run = [&host] { host.registerToolWindow(ShowReplaceDialog(host.program(), host.mainWindow())); }});
    host.layout().add("edit/&Edit", "find", {"mnuEFind", "mnuEReplace"});
  }
};

}  // namespace

std::unique_ptr<Feature> MakeFindFeature() { return std::make_unique<FindFeature>(); }

}  // namespace vt
