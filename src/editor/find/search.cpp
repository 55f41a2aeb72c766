/*
 * Drives the edit control's own search through its search fields: writeSearch copies a
 * SearchRecord into them, then findNext runs FindNext and replaceAllInDocument runs ReplaceAll.
 * findNext puts the old selection back when nothing matches. replaceAllInDocument connects to the
 * control's Change and searchReplaceConfirm signals for exactly one ReplaceAll, then reads the
 * count into FindState, recolours and reports.
 */
#include "editor/find/search.h"

#include <QApplication>

#include <algorithm>
#include <optional>

#include "editor/colored_tags.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/find/find_dialogs.h"
#include "editor/insertion.h"
#include "settings/program.h"
#include "settings/program_info.h"

namespace vt {

namespace {

void writeSearch(EditControl* c, const SearchRecord& r) {
  // Any direction other than 0 counts as downward (1).
  c->searchTo = r.direction == 0 ? 0 : 1;
  c->searchTarget = r.target;
  c->searchReplacement = r.replacement;
  c->searchCaseSensitive = r.caseSensitive;
  c->searchOrigin = r.origin;
  c->searchWholeWordsOnly = r.wholeWords;
}

// Collapses the selection to its start (upward) or its end (downward), where the
// next search begins.
void collapseForSearch(EditControl* c, int direction) {
  const int a = c->selStartOffset(), e = c->selEndOffset();
  // A selection from offset 40 back to 25 collapses to 25 upward and to 40 downward.
  const int at = direction == 0 ? std::min(a, e) : std::max(a, e);
  c->setSelStartOffset(at);
  c->setSelEndOffset(at);
}

}  // namespace

// The one FindState kept in the program's state, read and written by both windows and by these
// routines.
FindState& findState(Program& program) { return program.state<FindState>(); }

bool findNext(EditControl* control, const SearchRecord& record) {
  if (!control) return false;
  // Taken before the collapse so a failed search can restore the selection exactly.
  const int anchor = control->selStartOffset(), caret = control->selEndOffset();
  writeSearch(control, record);
  // Uses the searchTo just written, so the collapse follows the normalized direction.
  collapseForSearch(control, control->searchTo);
  control->action(EditAction::FindNext);
  if (control->searchResult != 0) return true;
  control->setSelStartOffset(anchor);
  control->setSelEndOffset(caret);
  return false;
}

QString replacementReport(int count) {
  QString result;
  if (count == 0)
    result = QStringLiteral("No replacements made.");
  else if (count == 1)
    result = QStringLiteral("One replacement made.");
  else
    result = QString::number(count) + QStringLiteral(" replacements made.");
  // For a count of 3 this gives "Search and replace is complete. 3 replacements made."
  return QStringLiteral("Search and replace is complete. ") + result;
}

int replaceAllInDocument(Program& program, EditControl* control, const SearchRecord& record) {
  FindState& state = findState(program);
  // Reset before the null check, so a null control still leaves the counter at 0.
  state.replaceCounter = 0;
  if (!control) return 0;

  writeSearch(control, record);
  bool changed = false;
  const QMetaObject::Connection onChange =
      QObject::connect(control, &EditControl::Change, control, [&changed] { changed = true; });
  const QMetaObject::Connection onConfirm = QObject::connect(
      control, &EditControl::searchReplaceConfirm, control, [&](int& answer) {
        if (!record.confirm) {
          // Unconfirmed runs answer 4 at once, without showing the question.
          answer = 4;
          return;
        }
        control->searchReplacement = record.replacement;
        // The replacement is written back before each question, then the user's answer (1, 2 or 0)
        // goes to the control.
        answer = askReplace(program, record.replacement, control->window());
      });
  // Unasked, nothing is painted until the last replacement is made; asked, the
  // user must see each match.
  {
    // The optional keeps PaintingOff alive only for the block, so painting resumes before the
    // count is read.
    std::optional<PaintingOff> painting;
    if (!record.confirm) painting.emplace(control);
    control->action(EditAction::ReplaceAll);
  }
  state.replaceCounter = control->replacedCount;
  QObject::disconnect(onChange);
  QObject::disconnect(onConfirm);

  // Replaced text comes in uncoloured; a coloured window is coloured again.
  if (changed) {
    // Recolours the whole text only when a Change fired and the window shows coloured tags.
    if (EditWindow* w = windowOf(control); w && w->coloredTags()) colorAllText(program.tagColorTable, control);
  }
  const int count = state.replaceCounter;
  program.prompter().message(replacementReport(count), QString::fromLatin1(BoxTitle),
                             MsgIcon::Information, MsgButtons::OK);
  control->focusText();
  return count;
}

}  // namespace vt
