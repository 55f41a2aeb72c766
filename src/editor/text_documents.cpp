#include "editor/text_documents.h"

#include <algorithm>

#include "editor/colored_tags.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_state.h"
#include "settings/program.h"
#include "settings/work_progress.h"

namespace vt {

namespace {

// Characters put in at a time: small enough for Cancel to answer at once,
// large enough that the pieces cost nothing of their own.
constexpr qsizetype PieceChars = 256 * 1024;

// The end of the piece that starts at `from`: not inside a surrogate pair or
// a CR LF pair.
qsizetype pieceEnd(const QString& text, qsizetype from) {
  qsizetype to = std::min(text.size(), from + PieceChars);
  if (to < text.size() && (text.at(to).isLowSurrogate() || (text.at(to) == u'\n' && text.at(to - 1) == u'\r')))
    --to;
  return to;
}

}  // namespace

EditWindow* openTextInNewDocument(Program& program, EditorHost* host, const QString& text,
                                  WorkProgress& progress) {
  EditWindow* w = newDocument(program, host);
  if (!w) return nullptr;
  EditControl* c = w->editControl();
  // Wrapping every line of a long text takes seconds, as for a large file.
  if (text.size() > LargeDocumentBytes) w->setWordWrap(false);
  auto cancel = [w] {
    w->setModified(false);
    w->closeWithoutAsking();
    return nullptr;
  };
  progress.beginStage(QStringLiteral("Putting the text into a new page"), text.size());
  {
    PaintingOff off(c);
    // One undo step, and the colouring is done once below, not per piece.
    ProgramChange writing(c);
    c->beginUndoAction();
    c->setTextAll(QString());
    for (qsizetype from = 0; from < text.size();) {
      const qsizetype to = pieceEnd(text, from);
      const int end = c->textLength();
      c->replaceRange(end, end, text.mid(from, to - from));
      from = to;
      if (!progress.advance(from)) {
        c->endUndoAction();
        return cancel();
      }
    }
    c->endUndoAction();
    c->setCaretOffset(0);
  }
  w->setModified(true);
  if (w->coloredTags()) {
    progress.beginStage(QStringLiteral("Coloring the tags"), c->textLength());
    PaintingOff off(c);
    if (!colorAllText(program.tagColorTable, c,
                      [&progress](qint64 done, qint64) { return progress.advance(done); }))
      return cancel();
  }
  c->action(EditAction::Repaint);
  c->focusText();
  return w;
}

}  // namespace vt
