#pragma once
// The one painting guard. Painting of an edit control stops for the life of the
// object and comes back when the last guard on that control ends: guards nest,
// counted by the control like begin/end pairs of an undo action. Editor code
// passes the control; assistants pass their AssistantHost, which reaches the
// active edit window's control.

namespace vt {

class AssistantHost;
class EditControl;

class PaintingOff {
 public:
  // A null control: nothing to pause.
  explicit PaintingOff(EditControl* control);
  explicit PaintingOff(AssistantHost& host);
  ~PaintingOff() {
    if (m_end) m_end(m_target);
  }
  PaintingOff(const PaintingOff&) = delete;
  PaintingOff& operator=(const PaintingOff&) = delete;

 private:
  // How this guard ends: one plain call, so the guard costs nothing in loops.
  void (*m_end)(void*) = nullptr;
  void* m_target = nullptr;
};

}  // namespace vt
