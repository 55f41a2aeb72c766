// Find and Replace in the edit windows' Edit menu; both are tool windows of the
// main window.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/find/find_dialogs.h"

#include <QPointer>

namespace vt {

namespace {

class FindFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    t.add({.id = "mnuEFind", .caption = "&Find...", .shortcut = Qt::CTRL | Qt::Key_F, .flags = cmd::WindowOnly,
           .run = [this, &host] {
             host.registerToolWindow(ShowFindDialog(host.program(), host.editorHost(), m_find));
           }});
    t.add({.id = "mnuEReplace", .caption = "&Replace...", .shortcut = Qt::CTRL | Qt::Key_H,
           .flags = cmd::WindowOnly, .run = [this, &host] {
             host.registerToolWindow(ShowReplaceDialog(host.program(), host.editorHost(), m_replace));
           }});
    host.layout().add("edit/&Edit", "find", {"mnuEFind", "mnuEReplace"});
  }

 private:
  QPointer<frmFind> m_find;
  QPointer<frmReplace> m_replace;
};

}  // namespace

std::unique_ptr<Feature> MakeFindFeature() { return std::make_unique<FindFeature>(); }

}  // namespace vt
