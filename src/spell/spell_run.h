#pragma once
// The spell-check command of an edit window: checks the selected lines (the
// whole document when nothing is selected) in the spelling dialog and puts the
// corrected text back in one undo step. A run without corrections leaves the
// document exactly as it was.

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace vt {

class Program;
class SpellEngine;
class SpellPrompt;
class EditWindow;

// Run-wide hooks; tests replace the engine and the dialog.
struct SpellCheckState {
  std::function<std::unique_ptr<SpellEngine>(QString* error)> openEngine;
  SpellPrompt* prompt = nullptr;
};

// Returns true when the run reached its end ("Spell check complete." shown).
bool spellCheckWindow(Program& program, EditWindow* window, QWidget* dialogParent);

// "Spelling Dictionary": offers every dictionary Enchant has and keeps the
// one chosen in Orbent.ini for the next checks (and the next runs).
void chooseSpellDictionary(Program& program, QWidget* dialogParent);

}  // namespace vt
