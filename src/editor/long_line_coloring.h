#pragma once
// Coloured tags on a long line, kept up to date after each keystroke without
// classifying the whole line again.
//
// When a long line is coloured whole, the tag scan's state is remembered at a
// step boundary about every kilobyte of it. After changes that lie inside that
// line, the scan starts again at the last remembered point well before them and
// stops at the first remembered point after them where it is in the same state
// again: from there on the classes are those of the old text. Only that stretch
// is read, classified and painted, so a keystroke in a 2 MB line costs about as
// much as one in a short line.
//
// Part of the edit control (it reads the control's bytes and change record).

#include <QObject>
#include <QtGlobal>
#include <vector>

#include "editor/tags/tag_classifier.h"

namespace vt {

class EditControl;

class LongLineColoring : public QObject {
 public:
  // Lines shorter than this many bytes are coloured whole, which is cheap.
  static constexpr long LongLineBytes = 8192;

  // The control's own instance, made on first use.
  static LongLineColoring& of(EditControl* control);

  // Whether line (from 1) is long enough to be coloured here.
  bool isLong(int line) const;

  // Recolours what the text changes since the last colouring here touched, when
  // they all lie inside the remembered line, which is `line`; false when it
  // cannot, and the line must be coloured whole (colorLine).
  bool recolorChanges(int line, const quint32* palette, int paletteSize);

  // Colours `line` whole, the scan starting at entryOffset (at or before the
  // line's start) with entryClass, and remembers it.
  void colorLine(int line, int entryOffset, int entryClass, const quint32* palette, int paletteSize);

  // How many bytes the last colouring here painted.
  long lastPaintedBytes() const { return m_lastPainted; }

 private:
  explicit LongLineColoring(EditControl* control);

  struct Checkpoint {
    long pos = 0;  // bytes
    TagScanState state;
  };

  EditControl* m_control;
  bool m_valid = false;
  long m_lineStart = 0, m_lineEnd = 0;  // bytes
  long m_entryPos = 0;                  // where the whole line's scan began (bytes)
  int m_entryClass = 0;
  quint64 m_generation = 0;
  long m_lastPainted = 0;
  std::vector<Checkpoint> m_checkpoints;  // ascending, all inside the line
};

}  // namespace vt
