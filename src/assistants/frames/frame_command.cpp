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
  explicit StartTemplateOff(Program& program)
      : m_option(program.Options.InsertStartTemplate), m_was(m_option) {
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

frmZideEditor* OpenGeneratedDocument(Program& program, EditorHost* host, const QString& text) {
  frmZideEditor* window = nullptr;
  {
    StartTemplateOff off(program);
    window = NewDocument(program, host);
  }
  if (!window) return nullptr;
  EditControl* control = window->text1();
  control->SetFocus();
  {
    PaintingOff painting(control);
    InsertTaggedText(InsertionOf(program), control, text);
  }
  window->setModified(true);
  return window;
}

frmZideEditor* DizavIzadid(Program& program, EditorHost* host, QWidget* owner) {
  FrameBuilderState& state = program.state<FrameBuilderState>();
  state.generated.clear();
  {
    frmFrames picker(program, owner);
    program.prompter().runModal(picker);
  }
  if (state.generated.isEmpty()) return nullptr;
  const QString text = state.generated;
  return OpenGeneratedDocument(program, host, text);
}

}  // namespace vt
