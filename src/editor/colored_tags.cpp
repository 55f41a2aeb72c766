#include "editor/colored_tags.h"

#include "editor/long_line_coloring.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <vector>

#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/insertion.h"
#include "editor/tags/tag_classifier.h"
#include "settings/program.h"  // the window's colours, for the recolouring a change asks for

namespace vt {

namespace {

class WaitPointer {
 public:
  WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitPointer() { QApplication::restoreOverrideCursor(); }
};

// Saves the selection ends and textIndex (and the first visible line when asked);
// puts them back on leaving. Offsets stay valid because colouring and case
// conversion never change the length of the text.
class SavedView {
 public:
  SavedView(EditControl* c, bool withTop)
      : m_c(c), m_anchor(c->selStartOffset()), m_caret(c->selEndOffset()),
        m_top(withTop ? c->topY() : 0), m_index(c->textIndex()) {}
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

// Colouring is a view of the text: a failure (out of memory on a huge page)
// leaves some characters in their old colours, which is no reason to stop the
// command that asked for it.
template <typename F>
void quietly(F&& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

struct EntryPoint {
  int offset = 0;
  int entryClass = 0;
};

// Where recolouring of line L starts and the class to start with: the last
// character before the line that is not a line end, with the class it was
// coloured with (stepping over a class-6 character). Empty lines in between are
// walked over, so a comment or value that runs across a blank line keeps its
// colour instead of restarting as text.
EntryPoint entryBefore(const TagColors& colors, EditControl* c, int line) {
  if (line <= 1) return {0, 0};
  const int lineStart = c->offsetOf(line, 1);
  const int last = c->lastNonLineEndBefore(lineStart);
  if (last < 0) return {0, 0};
  const TagRestart r = findTagRestart(
      lineStart,
      [c, last](qsizetype i) {
        // Everything after `last` up to the line is line ends; only `last`
        // itself is ever read from the control.
        if (i > last) return QChar(u'\n');
        const QString ch = c->textRange(int(i), int(i) + 1);
        return ch.isEmpty() ? QChar() : ch.at(0);
      },
      [&colors, c](qsizetype i) { return classOfColor(colors, c->colorAt(int(i))); });
  return {int(r.start), r.entryClass};
}

void paintClasses(const TagColors& colors, EditControl* c, int from, const quint8* classes, int length) {
  c->setClassColors(from, classes, length, colors.data(), int(colors.size()));
}

// Classifies [from, to) starting in entryClass and paints its runs.
void colorRange(const TagColors& colors, EditControl* c, int from, int to, int entryClass) {
  if (to <= from) return;
  const QString text = c->textRange(from, to);
  std::vector<quint8> classes(size_t(text.size()));
  classifyTags(text.constData(), text.size(), classes.data(), entryClass);
  paintClasses(colors, c, from, classes.data(), int(text.size()));
}

int lineEndOffset(EditControl* c, int line) { return c->offsetOf(line, c->lineLength(line) + 1); }

// Case conversion rewrites only where letters change. Changes closer than this
// are written as one piece, so a page full of tags takes a few thousand writes
// rather than millions, while a page with a handful of changes keeps its undo
// step small.
constexpr qsizetype MergeGap = 4096;

// The whole text is read, classified and written in pieces of about this many
// characters: a 32 MB page in one piece would need several fresh buffers of
// tens of megabytes, and filling those costs more than the classifying.
constexpr int PieceChars = 1 << 20;

// One piece of the text: [from, to) read from the control with its classes; the
// piece is final up to `cut`, where the next one begins.
struct Piece {
  int from = 0;
  int cut = 0;
  int entryClass = 0;
  QString text;
  std::vector<quint8> classes;
};

// Walks the text in pieces that each begin where the classifier is in its text
// state, so a piece classified (or case-converted) on its own gets exactly the
// classes of the whole text. Such a point is a restart before a line whose
// entry character is plain text or the ">" that closed a tag.
class PieceWalker {
 public:
  explicit PieceWalker(EditControl* c) : m_c(c), m_total(c->textLength()) {}

  bool next(Piece& piece) {
    if (m_from >= m_total) return false;
    for (int size = PieceChars;; size = size > m_total / 2 ? m_total : size * 2) {
      int to = m_total;
      if (m_total - m_from > size) {
        to = m_c->offsetOf(m_c->lineOfOffset(m_from + size) + 1, 1);
        if (to <= m_from) to = m_total;
      }
      piece.from = m_from;
      piece.entryClass = m_entry;
      piece.text = m_c->textRange(m_from, to);
      piece.classes.resize(size_t(piece.text.size()));
      classifyTags(piece.text.constData(), piece.text.size(), piece.classes.data(), m_entry);
      if (to >= m_total) {
        piece.cut = int(piece.text.size());
        m_from = m_total;
        return true;
      }
      if (const TagRestart r = lastTextStateRestart(piece); r.start > 0) {
        piece.cut = int(r.start);
        m_from += int(r.start);
        m_entry = r.entryClass;
        return true;
      }
      // No such point in the piece (a tag or comment longer than the piece): a
      // longer piece.
    }
  }

 private:
  static TagRestart lastTextStateRestart(const Piece& piece) {
    const QString& t = piece.text;
    for (qsizetype s = t.size() - 1; s > 0; --s) {
      // s starts a line: after LF, or after a CR that no LF follows.
      const QChar before = t.at(s - 1);
      if (!(before == u'\n' || (before == u'\r' && t.at(s) != u'\n'))) continue;
      const TagRestart r = findTagRestart(
          s, [&t](qsizetype i) { return t.at(i); },
          [&piece](qsizetype i) { return int(piece.classes[size_t(i)]); });
      if (r.start > 0 && (r.entryClass == TextClass ||
                          (r.entryClass == TagPartClass && t.at(r.start) == u'>')))
        return r;
    }
    return {0, 0};
  }

  EditControl* m_c;
  const int m_total;
  int m_from = 0;
  int m_entry = 0;
};

// The writes of one command undo as one step; the step is opened by the first
// write and closed however the command ends.
class UndoGroup {
 public:
  explicit UndoGroup(EditControl* c) : m_c(c) {}
  ~UndoGroup() {
    if (m_open) m_c->endUndoAction();
  }
  void open() {
    if (!m_open) m_c->beginUndoAction();
    m_open = true;
  }

 private:
  EditControl* m_c;
  bool m_open = false;
};

// Writes the piece's characters where `converted` differs from them, up to the
// piece's cut, a run at a time.
void writeChangedRuns(EditControl* c, const Piece& piece, const QString& converted, UndoGroup& undo) {
  // Case conversion maps one character to one, so offsets match between the two.
  const char16_t* a = reinterpret_cast<const char16_t*>(piece.text.constData());
  const char16_t* b = reinterpret_cast<const char16_t*>(converted.constData());
  const qsizetype n = std::min<qsizetype>(piece.cut, converted.size());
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
    undo.open();
    c->replaceRange(piece.from + int(from), piece.from + int(to), converted.mid(from, to - from));
    k = to;
  }
}

}  // namespace

int classOfColor(const TagColors& colors, quint32 color) {
  for (size_t i = 0; i < colors.size(); ++i)
    if (colors[i] == (color & 0xFFFFFF)) return int(i);
  return 0;
}

bool colorAllText(const TagColors& colors, EditControl* control, const ColoringProgress& progress) {
  if (!control) return true;
  bool finished = true;
  quietly([&] {
    WaitPointer wait;
    ProgramChange busy(control);
    SavedView view(control, true);
    PieceWalker walker(control);
    const qint64 total = control->textLength();
    Piece piece;
    while (walker.next(piece)) {
      paintClasses(colors, control, piece.from, piece.classes.data(), piece.cut);
      if (progress && !progress(piece.from + piece.cut, total)) {
        finished = false;
        break;
      }
    }
  });
  return finished;
}

void colorInsertedRange(const TagColors& colors, EditControl* control, int startOffset, int length) {
  if (!control) return;
  quietly([&] {
    ProgramChange busy(control);
    SavedView view(control, false);
    // From the line where the inserted text begins to the line where it ends,
    // which is the caret line.
    const int firstLine = control->lineOfOffset(startOffset);
    const int caretLine = control->lineOfOffset(startOffset + std::max(0, length));
    const EntryPoint e = entryBefore(colors, control, firstLine);
    colorRange(colors, control, e.offset, lineEndOffset(control, caretLine), e.entryClass);
  });
}

void colorCaretLine(const TagColors& colors, EditControl* control) {
  if (!control) return;
  quietly([&] {
    // Painting waits for the event loop, so nothing is drawn half coloured here;
    // turning painting off and on would repaint the whole view on every keystroke.
    ProgramChange busy(control);
    const int line = control->caretY();
    LongLineColoring& longLine = LongLineColoring::of(control);
    const bool isLong = longLine.isLong(line);
    const quint32* palette = colors.data();
    const int paletteSize = int(colors.size());
    // A long line is recoloured only where the typing changed its classes.
    if (isLong && longLine.recolorChanges(line, palette, paletteSize)) return;
    const EntryPoint e = entryBefore(colors, control, line);
    if (isLong)
      longLine.colorLine(line, e.offset, e.entryClass, palette, paletteSize);
    else
      colorRange(colors, control, e.offset, lineEndOffset(control, line), e.entryClass);
  });
}

namespace {

// The recolouring a change asked for, if it has not run yet.
void runPendingColor(EditWindow* w) {
  if (!w->property("vtColorPending").toBool()) return;
  w->setProperty("vtColorPending", false);
  if (w->coloredTags() && !w->editControl()->programChanging()) colorCaretLine(w->program().tagColorTable, w->editControl());
}

}  // namespace

void scheduleColorCaretLine(EditWindow* window) {
  // The change notification arrives while the control is still changing; the
  // recolouring waits until it is done. Several changes in a row recolour once.
  if (window->property("vtColorPending").toBool()) return;
  window->setProperty("vtColorPending", true);
  // It runs at the latest when painting needs the changed text, so a long line
  // is laid out once, in its new colours, rather than once before and once after.
  if (!window->property("vtColorOnPaint").toBool()) {
    window->setProperty("vtColorOnPaint", true);
    QPointer<EditWindow> w(window);
    QObject::connect(window->editControl(), &EditControl::stylesNeeded, window, [w] {
      if (w) runPendingColor(w);
    });
  }
  QPointer<EditWindow> w(window);
  QTimer::singleShot(0, window, [w] {
    if (w) runPendingColor(w);
  });
}

void colorVisibleLines(const TagColors& colors, EditControl* control) {
  if (!control) return;
  quietly([&] {
    // "Refresh Colors" with the window's colour button up takes the colours off.
    if (EditWindow* w = windowOf(control); w && !w->coloredTags()) {
      uncolorAllText(colors, control);
      return;
    }
    ProgramChange busy(control);
    PaintingOff off(control);
    SavedView view(control, true);
    const int top = control->topY();
    const int last = std::min(control->count(), top + control->linesPerWindow());
    const EntryPoint e = entryBefore(colors, control, top);
    colorRange(colors, control, e.offset, lineEndOffset(control, last), e.entryClass);
  });
}

void uncolorAllText(const TagColors& colors, EditControl* control) {
  if (!control) return;
  quietly([&] {
    WaitPointer wait;
    ProgramChange busy(control);
    SavedView view(control, true);
    // By anchor and caret, not by a selection command, which would scroll to the end.
    control->setSelStartOffset(0);
    control->setSelEndOffset(control->textLength());
    control->setSelColorType(1);
    control->setCharacterForeColor(colors[TextClass]);
  });
}

void convertTagCase(TagStyle style, const TagColors& colors, EditControl* control, bool colored) {
  if (!control) return;
  quietly([&] {
    PaintingOff off(control);
    {
      WaitPointer wait;
      ProgramChange busy(control);
      SavedView view(control, true);
      UndoGroup undo(control);
      PieceWalker walker(control);
      Piece piece;
      while (walker.next(piece)) {
        // Each piece starts in the text state, as the conversion expects.
        writeChangedRuns(control, piece, convertTagCaseText(piece.text, style.lowerCase),
                         undo);
      }
    }
    if (colored) colorAllText(colors, control);
  });
}

}  // namespace vt
