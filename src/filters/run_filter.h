#pragma once
// Running a text filter over the selected lines of an edit window, and the
// commands of the edit window's "F&ilters" menu.
//
// The text goes from the control to the filter and back in memory; the boxes
// are those of the file-based round trip, except that no temporary file can
// fail to be made.

#include <QString>

namespace vt {

class EditControl;
class FilterProgress;
class Program;
class EditWindow;

// The selected lines (selectedLinesOf) as the document has them, without the
// last line's line end, which goes to `lineEnd` (empty at the document's end).
// A selection inside one line that does not cover it asks whether to take the
// whole line (Cancel gives 0). The selection is left on the whole lines with
// that last line end, so that replacing it replaces exactly what was read.
// Returns the number of lines, or -1 after an error (shown).
int selectedLinesToText(Program& program, EditControl* control, QString* text,
                        QString* lineEnd = nullptr);

// Filters a text read from a document. An empty text gives the "File is
// empty" and "Filter Error." warnings; a filter that failed gives "Filter
// Error.". False when the document must stay as it is: also after Esc, since
// the text built up to the interruption is only part of the result.
bool filterDocumentText(Program& program, const QString& name, const QString& text,
                        FilterProgress& progress, QString* result);

// Where runFilter put its result: characters of the control from startOffset.
struct FilterReplacement {
  int startOffset = 0;
  int length = 0;
};

// Applies the named filter to the selected lines of the control (all lines
// when nothing is selected); the result replaces them in one undo step, the
// whole text is recoloured when `colored` is set, and "Filter operation
// complete." is shown. A progress window shows how far the filter has got,
// and Esc pressed in the edit control stops it. True when the text was
// replaced; `where` then receives the place of the result.
bool runFilter(Program& program, const QString& name, EditControl* control, bool colored,
               FilterReplacement* where = nullptr);

// The entries of the "F&ilters" menu.
enum class FilterMenu {
  UnixToDos,           // "Convert &UNIX text to DOS text"
  DosToUnix,           // "Con&vert DOS text to UNIX text"
  ConvertToIso,        // "Convert &ISO ASCII codes to HTML"
  SpuriousCharacters,  // "Remove &spurious characters"
  StripHtml,           // "Stri&p HTML"
  ReformatParagraphs,  // "Reformat para&graphs"
  ExtraNewlines,       // "Strip e&xtra newlines"
  ExtractLinks,        // "Extract && display link &URLs"
};

// Runs a "F&ilters" menu entry on the window, with the questions the entry
// asks first; the window's coloured-tags button says whether to recolour.
void filterMenuCommand(Program& program, EditWindow* window, FilterMenu which);

// The question of "Remove &spurious characters".
QString spuriousCharactersQuestion();

}  // namespace vt
