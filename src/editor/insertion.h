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
