#pragma once
// The dizavIzadid command (Ctrl+F5, the second tool bar's button): the layout
// picker and setup dialog, then the generated frame-set document in a new
// edit window. No edit window needs to be open.

class QString;
class QWidget;

namespace vt {

class EditorHost;
class Program;
class EditWindow;

// Runs the picker modally over owner; returns the new edit window, or null
// when nothing was generated.
EditWindow* dizavIzadid(Program& program, EditorHost* host, QWidget* owner);

// Opens a new edit window without the start template (the option is restored
// however this ends) and writes text into it, marked modified.
EditWindow* openGeneratedDocument(Program& program, EditorHost* host, const QString& text);

}  // namespace vt
