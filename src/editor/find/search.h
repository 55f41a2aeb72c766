#pragma once
// Searching and replacing in one document through the edit control's own search
// commands, with the counting and reporting around them.

#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

namespace vt {

class Program;
class EditControl;

// What to look for, filled by the dialogs before each command.
struct SearchRecord {
  QString target;
  QString replacement;
  int direction = 1;  // 0 upward, 1 downward
  bool caseSensitive = false;
  bool confirm = false;  // ask before each replacement
  bool wholeWords = false;
  int origin = 0;
};

// What one of the two search windows keeps between its openings in a run.
struct SearchDialogMemory {
  bool opened = false;  // opened before in this run
  QPoint position;
  QString findText;
  QString replaceText;
  bool matchCase = false;
  bool wholeWord = false;
  int direction = 1;
};

struct FindState {
  SearchRecord record;
  SearchDialogMemory find;
  SearchDialogMemory replace;
  // Written when either window is closed with its own close button, so the other
  // one can start from it.
  QString lastFindText;
  bool lastMatchCase = false;
  // Replacements confirmed during the current Verify series.
  int replaceCounter = 0;
  // Where the confirmation window was last (it opens centred the first time).
  bool askOpened = false;
  QPoint askPosition;
};

FindState& findState(Program& program);

// Moves the caret to the near end of the selection in the search direction and
// searches from there; a match is selected. With no match the selection stays as
// it was.
bool findNext(EditControl* control, const SearchRecord& record);
// Replaces the matches in the selection, or in the whole text when nothing is
// selected (asking before each one when the record says so), then reports how
// many were replaced. Returns that number.
int replaceAllInDocument(Program& program, EditControl* control, const SearchRecord& record);
// The report after a replacement series.
QString replacementReport(int count);
// Asks whether to replace the selected match: 1 replace, 2 skip, 0 stop.
int askReplace(Program& program, const QString& replacement, QWidget* parent);

}  // namespace vt
