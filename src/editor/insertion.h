#pragma once
// The insertion routines: every text the program puts into a document goes
// through them. They bracket the selection with tags, insert blocks, build lists,
// mark paragraphs and line breaks, and repeat the last command.

#include <QString>
#include <Qt>

#include <utility>

#include "text/tag_colors.h"
#include "text/tag_style.h"

namespace vt {

class EditControl;
class EditorHost;
class Program;
class EditWindow;
struct LastCommandRecord;

// The edit window that holds a control, or null.
EditWindow* windowOf(EditControl* control);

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
SelectedLines selectedLinesOf(EditControl* control);

// Makes sure the host has an active edit window, offering a new one; false on Cancel.
bool requireEditWindow(Program& program, EditorHost& host);

// How paragraphs are marked: bracketed or not, their alignment (0 none, 1
// left, 2 center, 3 right) and the line breaks around them (1 before, 2
// after, 3 both).
struct ParagraphSettings {
  bool bracket = false;
  int alignment = 0;
  int lineBreaks = 0;
};

// What the insertion routines work with besides the edit control.
struct Insertion {
  TagStyle style;                             // tag words in lower case or upper case
  bool keepCase = false;                      // this insertion's letters stay as they are
  const TagColors* colors = nullptr;          // the colours of coloured tags
  ParagraphSettings paragraphs;
  LastCommandRecord* lastCommand = nullptr;   // what Repeat repeats (null: not recorded)

  // The same insertion with its letters left as they are (templates, entities, user tools).
  Insertion keepingCase() const {
    Insertion i = *this;
    i.keepCase = true;
    return i;
  }
};
// The insertion the program's options ask for now, recorded for Repeat.
Insertion insertionOf(Program& program);

// Lower case with the lower-case option, upper case without it, unchanged with keepCase.
QString applyCaseRule(const Insertion& insertion, const QString& text);

void insertTaggedText(const Insertion& insertion, EditControl* control, const QString& text);
void insertAtPosition(const Insertion& insertion, EditControl* control, const QString& text, int column,
                      int line);
void insertTextBlock(const Insertion& insertion, const QString& text, EditControl* control);
void wrapSelection(const Insertion& insertion, const QString& start, const QString& end, EditControl* control);
void wrapWithTag(const Insertion& insertion, const QString& name, EditControl* control);
void wrapBlock(const Insertion& insertion, const QString& name, EditControl* control);
void wrapComment(const Insertion& insertion, EditControl* control);
// A list from the selected lines of the control; kind "OL" or "UL".
void listFromSelection(const Insertion& insertion, EditControl* control, const QString& kind);
// A list made of a text's lines (for generated pages).
QString listItemsText(TagStyle style, const QString& text, const QString& kind);
// Paragraph start and end tags by the settings.
std::pair<QString, QString> paragraphTags(TagStyle style, const ParagraphSettings& paragraphs,
                                          bool forMarkings = false);
// The paragraph button of the tool bar.
void paragraphButton(const Insertion& insertion, EditControl* control);
// Mark the selected lines (all lines when nothing is selected).
void autoinsertLineBreaks(const Insertion& insertion, EditControl* control, bool colored);
void autoinsertParagraphMarkings(const Insertion& insertion, EditControl* control, bool colored);
// Repeats the last command; a file reference asks for its file again.
void repeatLastCommand(Program& program, EditControl* control);

// The ISO menu: the entity of an item's caption, e.g. "<  (&&lt;)" gives "&lt;".
QString entityOfIsoCaption(const QString& caption);
void insertIsoEntity(const Insertion& insertion, const QString& entity, EditControl* control);
// "Create local file reference...": asks for a file and inserts its file URL.
void localFileReference(Program& program, EditControl* control);

// Keys typed into an edit control (Ctrl+B/C/I/U, Backspace on a selection,
// Shift+Enter); sets keyAscii to 0 when the key is used up.
void handleTypingKey(const Insertion& insertion, EditWindow* window, int& keyAscii,
                     Qt::KeyboardModifiers modifiers);

}  // namespace vt
