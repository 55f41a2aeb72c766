#include "editor/colored_tags.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <vector>

#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_state.h"
#include "editor/tags/tag_classifier.h"
#include "settings/program.h"

namespace vt {

namespace {

class PaintingOff {
 public:
  explicit PaintingOff(EditControl* c) : m_c(c), m_was(c->Redraw()) { m_c->setRedraw(false); }
  ~PaintingOff() {
    if (m_was) m_c->setRedraw(true);
  }

 private:
  EditControl* m_c;
  bool m_was;
};

// Saves the selection, first visible line and TextIndex; restores them on leaving.
class SavedView {
 public:
  explicit SavedView(EditControl* c)
      : m_c(c), m_anchor(c->SelStartOffset()), m_caret(c->SelEndOffset()), m_top(c->TopY()),
        m_index(c->TextIndex()) {}
  ~SavedView() {
    m_c->setSelStartOffset(m_anchor);
    m_c->setSelEndOffset(m_caret);
    m_c->setTopY(m_top);
    m_c->setTextIndex(m_index);
  }

 private:
  EditControl* m_c;
  int m_anchor, m_caret, m_top, m_index;
};

class InProgress {
 public:
  explicit InProgress(Program& p) : m_state(editorState(p)), m_was(m_state.InProgress) {
    m_state.InProgress = true;
  }
  ~InProgress() { m_state.InProgress = m_was; }

 private:
  EditorState& m_state;
  bool m_was;
};

struct EntryPoint {
  int offset = 0;
  int entryClass = 0;
};

// Where recolouring of line L starts and the class to start with: the last
// character before the line that is not a line end, with its own class as
// coloured last time (a class-6 character is stepped over). Empty lines in
// between are walked over, so a comment or value that runs across a blank line
// keeps its colour.
EntryPoint entryBefore(const Program& program, EditControl* c, int line) {
  if (line <= 1) return {0, 0};
  const int lineStart = c->offsetOf(line, 1);
  const TagRestart r = FindTagRestart(
      lineStart,
      [c](qsizetype i) {
        const QString ch = c->textRange(int(i), int(i) + 1);
        return ch.isEmpty() ? QChar() : ch.at(0);
      },
      [&program, c](qsizetype i) { return ClassOfColor(program, c->colorAt(int(i))); });
  return {int(r.start), r.entryClass};
}

// Classifies [from, to) and paints its runs.
void colorRange(const Program& program, EditControl* c, int from, int to, int entryClass) {
  if (to <= from) return;
  const QString text = c->textRange(from, to);
  std::vector<quint8> classes(size_t(text.size()));
  ClassifyTags(text.constData(), text.size(), classes.data(), entryClass);
  c->setClassColors(from, classes.data(), int(text.size()), program.TagColorTable.data(),
                    int(program.TagColorTable.size()));
}

}  // namespace

int ClassOfColor(const Program& program, quint32 color) {
  for (size_t i = 0; i < program.TagColorTable.size(); ++i)
    if (program.TagColorTable[i] == (color & 0xFFFFFF)) return int(i);
  return 0;
}

void ColorAllText(Program& program, EditControl* control) {
  if (!control) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    InProgress busy(program);
    SavedView view(control);
    const QString all = control->TextAll();
    std::vector<quint8> classes(size_t(all.size()));
    ClassifyTags(all.constData(), all.size(), classes.data(), 0);
    control->setClassColors(0, classes.data(), int(all.size()), program.TagColorTable.data(),
                            int(program.TagColorTable.size()));
    control->setIsDirty(false);
  }
  QApplication::restoreOverrideCursor();
}

void ColorInsertedRange(Program& program, EditControl* control, int startOffset, int length) {
  if (!control) return;
  InProgress busy(program);
  const int caretLine = control->CaretY();
  SavedView view(control);
  const int firstLine = control->lineOfOffset(startOffset);
  const EntryPoint e = entryBefore(program, control, firstLine);
  const int end = control->offsetOf(caretLine, control->lineLength(caretLine) + 1);
  Q_UNUSED(length);
  colorRange(program, control, e.offset, end, e.entryClass);
}

void ColorCaretLine(Program& program, EditControl* control) {
  if (!control) return;
  InProgress busy(program);
  PaintingOff off(control);
  const int line = control->CaretY();
  SavedView view(control);
  const EntryPoint e = entryBefore(program, control, line);
  const int end = control->offsetOf(line, control->lineLength(line) + 1);
  colorRange(program, control, e.offset, end, e.entryClass);
}

void ScheduleColorCaretLine(frmZideEditor* window) {
  // The change notification arrives while the control is still changing; the
  // recolouring waits until it is done. Several changes in a row recolour once.
  if (window->property("vtColorPending").toBool()) return;
  window->setProperty("vtColorPending", true);
  QPointer<frmZideEditor> w(window);
  QTimer::singleShot(0, window, [w] {
    if (!w) return;
    w->setProperty("vtColorPending", false);
    if (w->coloredTags()) ColorCaretLine(w->program(), w->text1());
  });
}

void ColorVisibleLines(Program& program, EditControl* control) {
  if (!control) return;
  frmZideEditor* w = nullptr;
  for (QObject* p = control->parent(); p && !w; p = p->parent()) w = qobject_cast<frmZideEditor*>(p);
  if (w && !w->coloredTags()) {
    UncolorAllText(program, control);
    return;
  }
  InProgress busy(program);
  PaintingOff off(control);
  SavedView view(control);
  const int top = control->TopY();
  const int last = std::min(control->count(), top + control->LinesPerWindow());
  const EntryPoint e = entryBefore(program, control, top);
  const int end = control->offsetOf(last, control->lineLength(last) + 1);
  colorRange(program, control, e.offset, end, e.entryClass);
}

void UncolorAllText(Program& program, EditControl* control) {
  if (!control) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    InProgress busy(program);
    SavedView view(control);
    control->setSelection(0, control->TextLength());
    control->setSelColorType(1);
    control->setCharacterForeColor(0);
  }
  QApplication::restoreOverrideCursor();
}

void ConvertTagCase(Program& program, EditControl* control, bool colored) {
  if (!control) return;
  PaintingOff off(control);
  {
    InProgress busy(program);
    const int caret = control->CaretOffset();
    SavedView view(control);
    const QString all = control->TextAll();
    const QString converted = ConvertTagCaseText(all, program.Options.LowerCaseFlag);
    if (converted != all) control->setTextAll(converted);
    control->setCaretOffset(caret);
    control->setIsDirty(false);
  }
  if (colored) ColorAllText(program, control);
}

}  // namespace vt
