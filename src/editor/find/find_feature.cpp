// Find and Replace in the edit windows' Edit menu; both are tool windows of the
// main window.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/find/find_dialogs.h"

#include <QPointer>

namespace vt {

namespace {

// Registers Find and Replace and keeps one pointer per window, so each command brings up the same
// window again; a QPointer turns null when its window is destroyed, and the next command then
// makes a new one.
class FindFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    t.add({.id = "Find", .caption = "&Find...", .shortcut = Qt::CTRL | Qt::Key_F, .flags = cmd::WindowOnly,
           .run = [this, &host] {
             // The lambdas hold this and host by reference, so both must outlive the command
             // table's entries.
             host.registerToolWindow(showFindDialog(host.program(), host.editorHost(), m_find));
           }});
    t.add({.id = "Replace", .caption = "&Replace...", .shortcut = Qt::CTRL | Qt::Key_H,
           .flags = cmd::WindowOnly, .run = [this, &host] {
             host.registerToolWindow(showReplaceDialog(host.program(), host.editorHost(), m_replace));
           }});
    // The menu entries name the command ids added above and must match them exactly.
    host.layout().add("edit/&Edit", "find", {"Find", "Replace"});
  }

 private:
  QPointer<FindDialog> m_find;
  QPointer<ReplaceDialog> m_replace;
};

}  // namespace

std::unique_ptr<Feature> makeFindFeature() { return std::make_unique<FindFeature>(); }

}  // namespace vt
