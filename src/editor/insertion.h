#pragma once
// The insertion routines: every text the program puts into a document goes
// through them. They bracket the selection with tags, insert blocks, build lists,
// mark paragraphs and line breaks, and repeat the last command.

#include <QString>
#include <utility>
#include <Qt>

namespace vt {

class Program;
class EditControl;
class frmZideEditor;

// The edit control of the active edit window, or null.
EditControl* ActiveControl(Program& program);
frmZideEditor* ActiveEditWindow(Program& program);
// The edit window that holds a control, or null.
frmZideEditor* WindowOf(EditControl* control);

// "The selected lines" of every command that rewrites lines (line breaks,
// paragraph markings, lists, the filters, text import), by one rule: the
// selection in forward order, the whole text when nothing is selected; a
// selection that ends at column 1 of a later line does not take that line, so
// the empty line after a document's final line end is no line of its own.
struct SelectedLines {
  int first = 1, last = 1;  // document lines, from 1
  int from = 0;             // offset of column 1 of the first line
  int textEnd = 0;          // offset after the last line's text
  int to = 0;               // after the last line's line end; textEnd at the document's end
  int selStart = 0;         // the selection taken, in forward order, ending at most at textEnd
  int selEnd = 0;
  // Whether the selection covers the first line whole (for a one-line selection).
  bool wholeLine() const { return selStart == from && selEnd == textEnd; }
};
SelectedLines SelectedLinesOf(EditControl* control);

// Makes sure an edit window is active, offering a new one; false on Cancel.
bool RequireEditWindow(Program& program);

// Lower case with LowerCaseFlag, upper case without it, unchanged under KeepCase.
QString ApplyCaseRule(Program& program, const QString& text);

void InsertTaggedText(Program& program, EditControl* control, const QString& text);
void InsertAtPosition(Program& program, EditControl* control, const QString& text, int column,
                      int line);
void InsertTextBlock(Program& program, const QString& text, EditControl* control);
void WrapSelection(Program& program, const QString& start, const QString& end,
                   EditControl* control);
void WrapWithTag(Program& program, const QString& name, EditControl* control);
void WrapBlock(Program& program, const QString& name, EditControl* control);
void WrapComment(Program& program, EditControl* control);
// A list from the selected lines of the active window; kind "OL" or "UL".
void ListFromSelection(Program& program, const QString& kind);
// A list made of a text's lines (for generated pages).
QString ListItemsText(Program& program, const QString& text, const QString& kind);
// Paragraph start and end tags by the settings.
std::pair<QString, QString> ParagraphTags(Program& program, bool forMarkings = false);
// The paragraph button of the tool bar.
void ParagraphButton(Program& program, EditControl* control);
// Mark the selected lines (all lines when nothing is selected).
void AutoinsertLineBreaks(Program& program, EditControl* control, bool colored);
void AutoinsertParagraphMarkings(Program& program, EditControl* control, bool colored);
void RepeatLastCommand(Program& program, EditControl* control);

// The ISO menu: the entity of an item's caption, e.g. "<  (&&lt;)" gives "&lt;".
QString EntityOfIsoCaption(const QString& caption);
void InsertIsoEntity(Program& program, const QString& entity, EditControl* control);
// "Create local file reference...".
void LocalFileReference(Program& program, EditControl* control);
// "Insert web root".
void InsertWebRoot(Program& program, EditControl* control);
// The "Created with" link.
void InsertCreatedWithLink(Program& program, EditControl* control);

// Keys typed into an edit control (Ctrl+B/C/I/U, Backspace on a selection,
// Shift+Enter); sets keyAscii to 0 when the key is used up.
void HandleTypingKey(Program& program, frmZideEditor* window, int& keyAscii,
                     Qt::KeyboardModifiers modifiers);

}  // namespace vt
