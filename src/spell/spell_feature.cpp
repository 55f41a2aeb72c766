// Spell checking in the main window: the edit window's menu entry and button,
// and the entry of the right-button pop-up.
#include "app/command_line_mode.h"
#include "app/command_table.h"
#include "app/feature.h"
#include "app/menu_layout.h"
#include "editor/edit_window.h"
#include "spell/spell_cli.h"
#include "spell/spell_run.h"

namespace vt {

namespace {

// Registers four commands. The menu entry, the pop-up entry and the edit-bar button all run
// spellCheckWindow, and the fourth opens the dictionary chooser.
class SpellFeature : public Feature {
 public:
  void registerCommands(FeatureHost& host) override {
    CommandTable& t = host.commands();
    MenuLayout& l = host.layout();
    using namespace cmd;
    // host is captured by reference and asked for the active edit window each time the command
    // runs, not when it is registered.
    auto check = [&host] {
      spellCheckWindow(host.program(), host.activeEditWindow(), host.mainWindow());
    };
    t.add({.id = "SpellCheck", .caption = "&Spell checker", .shortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_F11,
           .flags = WindowOnly, .run = check});
    t.add({.id = "PopupSpellCheck", .caption = "Spell Check", .flags = WindowOnly, .run = check});
    t.add({.id = "SpellCheckButton", .caption = "Spell", .tip = "Spell check", .status = "Run the spell checker",
           .flags = MouseUp, .runOn = [&host](EditWindow& w, Qt::MouseButton button) {
             if (button == Qt::LeftButton) spellCheckWindow(host.program(), &w, host.mainWindow());
           }});
    t.add({.id = "SpellDictionary", .caption = "Spelling dictionar&y...",
           .status = "Choose the dictionary the spell checker uses",
           .run = [&host] { chooseSpellDictionary(host.program(), host.mainWindow()); }});
    l.add("edit/&Edit", "spell", {"SpellCheck", "SpellDictionary"});
    l.add("popup/RightButtonMenu", "spell", {"PopupSpellCheck"});
    l.add("editbar", "buttons", {"SpellCheckButton"}, 1);
  }
};

}  // namespace

std::unique_ptr<Feature> makeSpellFeature() { return std::make_unique<SpellFeature>(); }

// veltrane --spell-list FILE.
CommandLineMode makeSpellCommandLineMode() {
  // The process arguments are passed on unchanged to the command-line spell checker.
  return {.run = [](int argc, char** argv) { return runSpellCommandLine(argc, argv); }, .usage = spellCommandLineUsage};
}

}  // namespace vt
