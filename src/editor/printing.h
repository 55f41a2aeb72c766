#pragma once
// Printing a document: the edit control's font, one printed line per document
// line, pages broken as they fill.

class QPrinter;

namespace vt {

class EditControl;

// False when the printer could not be started. Nothing is printed for an empty
// document.
bool printEditorText(EditControl* control, QPrinter& printer);

}  // namespace vt
