/*
 * Runs one spell check on an edit window and lets the user choose the dictionary. spellCheckWindow
 * first saves the caret, selection and scroll position. It then opens an engine, from the test
 * hook in SpellCheckState or else the chosen dictionary, and reads the text between the selection
 * ends that selectedLinesToText leaves. That exact text goes through checkSpelling with a prompt,
 * which is the test hook or a SpellDialog. A changed result is written back as one undo step, and
 * the user's view is restored. chooseSpellDictionary lists what Enchant offers and stores the
 * user's pick in the settings file.
 */
#include "spell/spell_run.h"

#include <QApplication>

#include <algorithm>

#include "editor/colored_tags.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_state.h"
#include "filters/run_filter.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "spell/spell_dialog.h"
#include "spell/spell_engine.h"

namespace vt {

namespace {

struct Place {
  int line, column;
};

int offsetAt(EditControl* c, Place p) {
  if (c->count() == 0) return 0;
  const int line = std::clamp(p.line, 1, c->count());
  const int column = std::clamp(p.column, 1, c->lineLength(line) + 1);
  return c->offsetOf(line, column);
}

}  // namespace

bool spellCheckWindow(Program& program, EditWindow* window, QWidget* dialogParent) {
  if (!window) return false;
  EditControl* c = window->editControl();
  SpellCheckState& state = program.state<SpellCheckState>();

  // Where the user was, to come back to it afterwards.
  const Place caret{c->caretY(), c->caretX()};
  const Place selStart{c->selStartY(), c->selStartX()};
  const Place selEnd{c->selEndY(), c->selEndX()};
  const int top = c->topY();
  auto restore = [&] {
    const int a = offsetAt(c, selStart);
    const int b = offsetAt(c, selEnd);
    const int k = offsetAt(c, caret);
    // The caret sits at the end the user left it at.
    if (k == a && a != b)
      c->setSelection(b, a);
    else
      c->setSelection(a, b);
    c->setTopY(top);
  };

  QString error;
  std::unique_ptr<SpellEngine> engine =
      state.openEngine ? state.openEngine(&error) : openChosenSpellEngine(program, nullptr, &error);
  if (!engine) {
    program.prompter().message(error, QString::fromLatin1(ProductName), MsgIcon::Exclamation,
                               MsgButtons::OK);
    return false;
  }

  QString taken;
  // When there are no lines to check, the selection, which that call may have changed, is put
  // back.
  if (selectedLinesToText(program, c, &taken) <= 0) {
    restore();
    return false;
  }
  // The lines as they stand in the document: nothing is added to them, so a
  // run without corrections changes nothing.
  const int from = std::min(c->selStartOffset(), c->selEndOffset());
  const int to = std::max(c->selStartOffset(), c->selEndOffset());
  const QString text = c->textRange(from, to);

  SpellRunResult result;
  {
    // The dialog lives only inside this block, so it is destroyed before the document is written.
    std::unique_ptr<SpellDialog> dialog;
    SpellPrompt* prompt = state.prompt;
    if (!prompt) {
      dialog = std::make_unique<SpellDialog>(window->caption(), dialogParent);
      prompt = dialog.get();
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    result = checkSpelling(text, *engine, *prompt);
    QApplication::restoreOverrideCursor();
  }

  // Only a changed result touches the document, so a run without corrections adds no undo step.
  if (result.changed) {
    // Repainting stays off until off goes out of scope, which is after the recolouring below.
    PaintingOff off(c);
    // Written as one piece: no colouring of its own, one undo step.
    {
      ProgramChange writing(c);
      c->beginUndoAction();
      c->replaceRange(from, to, result.text);
      c->endUndoAction();
    }
    // Windows with coloured tags are recoloured in full afterwards, since the replacement was
    // written without colouring.
    if (window->coloredTags()) colorAllText(program.tagColorTable, c);
  }
  // restore runs after the write, and the clamping in offsetAt keeps the old places inside the new
  // text.
  restore();
  program.prompter().message(QStringLiteral("Spell check complete."),
                             QString::fromLatin1(ProductName), MsgIcon::Exclamation,
                             MsgButtons::OK);
  return true;
}

void chooseSpellDictionary(Program& program, QWidget* dialogParent) {
  const QStringList dictionaries = availableDictionaries();
  if (dictionaries.isEmpty()) {
    QString error;
    // Only the error text is wanted here: it holds the advice on what to install, and any engine
    // returned is dropped at once.
    openSystemSpellEngine(nullptr, &error);  // says what to install
    program.prompter().message(error, QString::fromLatin1(ProductName), MsgIcon::Exclamation, MsgButtons::OK);
    return;
  }
  QString current;
  // The engine is opened only to learn which tag is in use now, so the dialog can preselect it. If
  // opening fails, current stays empty.
  openChosenSpellEngine(program, &current, nullptr);
  SpellDictionaryDialog dialog(dictionaries, current, dialogParent);
  if (program.prompter().runModal(dialog) != QDialog::Accepted) return;
  // Cancel leaves the setting unchanged; the new choice takes effect at the next
  // openChosenSpellEngine.
  if (!setDictionarySetting(program, dialog.chosen()))
    showErrorText(program, QStringLiteral("Cannot write the settings file ") + program.settingsPath);
}

}  // namespace vt
