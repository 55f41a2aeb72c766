// Spell checking in the main window: the edit window's menu entry and button,
// and the entry of the right-button pop-up.
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/edit_window.h"
#include "spell/spell_run.h"

namespace vt {

namespace {

class SpellFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    using namespace cmd;
    auto check = [&host] {
      SpellCheckWindow(host.program(), host.activeEditWindow(), host.mainWindow());
    };
    t.add({.id = "mnuESpell", .caption = "&Spell checker", .shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_F11,
           .flags = WindowOnly, .run = check});
    t.add({.id = "rmbSpellCheck", .caption = "Spell Check", .flags = WindowOnly, .run = check});
    t.add({.id = "cmdSpellCheck", .caption = "Spell", .tip = "Spell check", .status = "Run the spell checker",
           .flags = MouseUp, .runOn = [&host](frmZideEditor& w, Qt::MouseButton button) {
             if (button == Qt::LeftButton) SpellCheckWindow(host.program(), &w, host.mainWindow());
           }});
    l.add("edit/&Edit", "spell", {"mnuESpell"});
    l.add("popup/mnuRightMouseButton", "spell", {"rmbSpellCheck"});
    l.add("editbar", "buttons", {"cmdSpellCheck"}, 1);
  }
};

}  // namespace

std::unique_ptr<Feature> MakeSpellFeature() { return std::make_unique<SpellFeature>(); }

}  // namespace vt
