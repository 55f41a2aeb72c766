#include "editor/colored_tags.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_state.h"
#include "editor/insertion.h"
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

class WaitPointer {
 public:
  WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitPointer() { QApplication::restoreOverrideCursor(); }
};

// Saves the selection ends and TextIndex (and the first visible line when asked);
// puts them back on leaving. Offsets stay valid because colouring and case
// conversion never change the length of the text.
class SavedView {
 public:
  SavedView(EditControl* c, bool withTop)
      : m_c(c), m_anchor(c->SelStartOffset()), m_caret(c->SelEndOffset()),
        m_top(withTop ? c->TopY() : 0), m_index(c->TextIndex()) {}
  ~SavedView() {
    m_c->setSelStartOffset(m_anchor);
    m_c->setSelEndOffset(m_caret);
    if (m_top > 0) m_c->setTopY(m_top);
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
// character before the line that is not a line end, with the class it was
// coloured with (stepping over a class-6 character). Empty lines in between are
// walked over, so a comment or value that runs across a blank line keeps its
// colour instead of restarting as text.
EntryPoint entryBefore(const Program& program, EditControl* c, int line) {
  if (line <= 1) return {0, 0};
  const int lineStart = c->offsetOf(line, 1);
  const int last = c->lastNonLineEndBefore(lineStart);
  if (last < 0) return {0, 0};
  const TagRestart r = FindTagRestart(
      lineStart,
      [c, last](qsizetype i) {
        // Everything after `last` up to the line is line ends; only `last`
        // itself is ever read from the control.
        if (i > last) return QChar(u'\n');
        const QString ch = c->textRange(int(i), int(i) + 1);
        return ch.isEmpty() ? QChar() : ch.at(0);
      },
      [&program, c](qsizetype i) { return ClassOfColor(program, c->colorAt(int(i))); });
  return {int(r.start), r.entryClass};
}

void paintClasses(const Program& program, EditControl* c, int from, const quint8* classes,
                  int length) {
  c->setClassColors(from, classes, length, program.TagColorTable.data(),
                    int(program.TagColorTable.size()));
}

// Classifies [from, to) starting in entryClass and paints its runs.
void colorRange(const Program& program, EditControl* c, int from, int to, int entryClass) {
  if (to <= from) return;
  const QString text = c->textRange(from, to);
  std::vector<quint8> classes(size_t(text.size()));
  ClassifyTags(text.constData(), text.size(), classes.data(), entryClass);
  paintClasses(program, c, from, classes.data(), int(text.size()));
}

int lineEndOffset(EditControl* c, int line) { return c->offsetOf(line, c->lineLength(line) + 1); }

// Case conversion rewrites only where letters change. Changes closer than this
// are written as one piece, so a page full of tags takes a few thousand writes
// rather than millions, while a page with a handful of changes keeps its undo
// step small.
constexpr qsizetype MergeGap = 4096;

}  // namespace

int ClassOfColor(const Program& program, quint32 color) {
  for (size_t i = 0; i < program.TagColorTable.size(); ++i)
    if (program.TagColorTable[i] == (color & 0xFFFFFF)) return int(i);
  return 0;
}

void ColorAllText(Program& program, EditControl* control) {
  if (!control) return;
  WaitPointer wait;
  InProgress busy(program);
  SavedView view(control, true);
  const QString all = control->TextAll();
  std::vector<quint8> classes(size_t(all.size()));
  ClassifyTags(all.constData(), all.size(), classes.data(), 0);
  paintClasses(program, control, 0, classes.data(), int(all.size()));
  control->setIsDirty(false);
}

void ColorInsertedRange(Program& program, EditControl* control, int startOffset, int length) {
  if (!control) return;
  InProgress busy(program);
  SavedView view(control, false);
  // From the line where the inserted text begins to the line where it ends,
  // which is the caret line.
  const int firstLine = control->lineOfOffset(startOffset);
  const int caretLine = control->lineOfOffset(startOffset + std::max(0, length));
  const EntryPoint e = entryBefore(program, control, firstLine);
  colorRange(program, control, e.offset, lineEndOffset(control, caretLine), e.entryClass);
}

void ColorCaretLine(Program& program, EditControl* control) {
  if (!control) return;
  // Painting waits for the event loop, so nothing is drawn half coloured here;
  // turning painting off and on would repaint the whole view on every keystroke.
  InProgress busy(program);
  const int line = control->CaretY();
  const EntryPoint e = entryBefore(program, control, line);
  colorRange(program, control, e.offset, lineEndOffset(control, line), e.entryClass);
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
    EditorState& state = editorState(w->program());
    if (w->coloredTags() && !state.InProgress && !state.UndoInProgress)
      ColorCaretLine(w->program(), w->text1());
  });
}

void ColorVisibleLines(Program& program, EditControl* control) {
  if (!control) return;
  // "Refresh Colors" with the window's colour button up takes the colours off.
  if (frmZideEditor* w = WindowOf(control); w && !w->coloredTags()) {
    UncolorAllText(program, control);
    return;
  }
  InProgress busy(program);
  PaintingOff off(control);
  SavedView view(control, true);
  const int top = control->TopY();
  const int last = std::min(control->count(), top + control->LinesPerWindow());
  const EntryPoint e = entryBefore(program, control, top);
  colorRange(program, control, e.offset, lineEndOffset(control, last), e.entryClass);
}

void UncolorAllText(Program& program, EditControl* control) {
  if (!control) return;
  WaitPointer wait;
  InProgress busy(program);
  SavedView view(control, true);
  // By anchor and caret, not by a selection command, which would scroll to the end.
  control->setSelStartOffset(0);
  control->setSelEndOffset(control->TextLength());
  control->setSelColorType(1);
  control->setCharacterForeColor(program.TagColorTable[TextClass]);
}

void ConvertTagCase(Program& program, EditControl* control, bool colored) {
  if (!control) return;
  PaintingOff off(control);
  {
    WaitPointer wait;
    InProgress busy(program);
    SavedView view(control, true);
    const QString all = control->TextAll();
    const QString converted = ConvertTagCaseText(all, program.Options.LowerCaseFlag);
    // Case conversion maps one character to one, so offsets match between the two.
    const char16_t* a = reinterpret_cast<const char16_t*>(all.constData());
    const char16_t* b = reinterpret_cast<const char16_t*>(converted.constData());
    const qsizetype n = std::min(all.size(), converted.size());
    bool grouped = false;
    qsizetype k = 0;
    while (k < n) {
      while (k < n && a[k] == b[k]) ++k;
      if (k >= n) break;
      const qsizetype from = k;
      qsizetype to = k;
      // Extend over changes separated by less than MergeGap unchanged characters.
      while (k < n) {
        if (a[k] != b[k]) {
          to = ++k;
          continue;
        }
        qsizetype same = k;
        while (same < n && a[same] == b[same] && same - to < MergeGap) ++same;
        if (same >= n || a[same] == b[same]) break;
        k = same;
      }
      if (!grouped) {
        control->beginUndoAction();
        grouped = true;
      }
      control->replaceRange(int(from), int(to), converted.mid(from, to - from));
      k = to;
    }
    if (grouped) control->endUndoAction();
    control->setIsDirty(false);
  }
  if (colored) ColorAllText(program, control);
}

}  // namespace vt
