/*
 * Opens generated frame-set text in a new edit window. dizavIzadid first clears the shared
 * generated text and runs the picker modally. It opens a window only if the dialogs left text
 * behind. openGeneratedDocument creates the document with the start template switched off, inserts
 * the text with painting off and marks the window modified.
 */
#include "assistants/frames/frame_command.h"

#include <QString>

#include "assistants/frames/frame_dialogs.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/insertion.h"
#include "settings/program.h"

namespace vt {

namespace {
// Switches the start template off for a scope and puts it back however the scope ends.
class StartTemplateOff {
 public:
  // Keeps a reference to the option and its old value, then clears it. The destructor puts the old
  // value back even if the scope is left by an exception.
  explicit StartTemplateOff(Program& program)
      : m_option(program.options.insertStartTemplate), m_was(m_option) {
    m_option = false;
  }
  ~StartTemplateOff() { m_option = m_was; }
  StartTemplateOff(const StartTemplateOff&) = delete;
  StartTemplateOff& operator=(const StartTemplateOff&) = delete;

 private:
  bool& m_option;
  bool m_was;
};
}  // namespace

EditWindow* openGeneratedDocument(Program& program, EditorHost* host, const QString& text) {
  EditWindow* window = nullptr;
  {
    // This scope ends right after newDocument, so the option is back before the text is inserted.
    StartTemplateOff off(program);
    window = newDocument(program, host);
  }
  if (!window) return nullptr;
  EditControl* control = window->editControl();
  control->focusText();
  {
    PaintingOff painting(control);
    insertTaggedText(insertionOf(program), control, text);
  }
  window->setModified(true);
  return window;
}

EditWindow* dizavIzadid(Program& program, EditorHost* host, QWidget* owner) {
  FrameBuilderState& state = program.state<FrameBuilderState>();
  // The text is cleared first, so text from an earlier run can't be opened when the picker is
  // closed without creating anything.
  state.generated.clear();
  {
    FrameSetDialog picker(program, owner);
    program.prompter().runModal(picker);
  }
  if (state.generated.isEmpty()) return nullptr;
  const QString text = state.generated;
  return openGeneratedDocument(program, host, text);
}

}  // namespace vt
