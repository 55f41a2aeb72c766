#include "editor/long_line_coloring.h"

#include <Qsci/qsciscintilla.h>

#include <QString>
#include <algorithm>

#include "editor/edit_control.h"
#include "text/utf8_units.h"

namespace vt {

namespace {

using Sci = QsciScintillaBase;

// A remembered state about every this many bytes.
constexpr long CheckpointSpacing = 1024;
// A rescan starts at least this far before a change, so no step before it read
// the changed text (TagScanReach characters are at most this many bytes).
constexpr long RescanMargin = 4 * TagScanReach;
// The first window read past a change; it grows when the scan has not found its
// old state again inside it.
constexpr long FirstWindow = 8192;

// Follows UTF-16 indexes of a text decoded from UTF-8 bytes to their byte
// offsets.
struct UnitsToBytes {
  const unsigned char* bytes;
  long size;
  qsizetype unit = 0;
  long byte = 0;
  // The byte offset of unit `index` (indexes only grow); -1 past the bytes.
  long at(qsizetype index) {
    while (unit < index && byte < size) {
      const unsigned char b = bytes[byte];
      byte += utf8BytesOfLead(b);
      unit += utf16UnitsOfLead(b);
    }
    return unit == index && byte <= size ? byte : -1;
  }
};

}  // namespace

LongLineColoring::LongLineColoring(EditControl* control) : QObject(control), m_control(control) {}

LongLineColoring& LongLineColoring::of(EditControl* control) {
  if (!control->m_longLine) control->m_longLine = new LongLineColoring(control);
  return *control->m_longLine;
}

bool LongLineColoring::isLong(int line) const {
  const long start = m_control->send(Sci::SCI_POSITIONFROMLINE, line - 1);
  const long end = m_control->send(Sci::SCI_GETLINEENDPOSITION, line - 1);
  return end - start >= LongLineBytes;
}

void LongLineColoring::colorLine(int line, int entryOffset, int entryClass, const quint32* palette,
                                 int paletteSize) {
  EditControl& c = *m_control;
  c.takeTextChanges();
  m_valid = false;
  m_checkpoints.clear();
  const long lineStart = c.send(Sci::SCI_POSITIONFROMLINE, line - 1);
  const long lineEnd = c.send(Sci::SCI_GETLINEENDPOSITION, line - 1);
  const long from = std::min(c.posOfOffset(entryOffset), lineStart);
  if (lineEnd <= from) return;
  const auto* bytes =
      reinterpret_cast<const unsigned char*>(c.send(Sci::SCI_GETRANGEPOINTER, from, lineEnd - from));
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes), lineEnd - from);
  std::vector<quint8> classes(size_t(text.size()));

  struct Recorder {
    UnitsToBytes map;
    long base, lineStart;
    long last;
    std::vector<Checkpoint>* out;
  } rec{{bytes, lineEnd - from}, from, lineStart, lineStart - CheckpointSpacing, &m_checkpoints};
  classifyTags(
      text.constData(), text.size(), classes.data(), entryClass,
      [](void* ctx, qsizetype index, TagScanState state) {
        auto* r = static_cast<Recorder*>(ctx);
        const long at = r->map.at(index);
        if (at < 0) return false;
        const long pos = r->base + at;
        if (pos >= r->lineStart && pos - r->last >= CheckpointSpacing) {
          r->out->push_back({pos, state});
          r->last = pos;
        }
        return false;
      },
      &rec);
  c.paintClasses(from, lineEnd, classes.data(), int(classes.size()), palette, paletteSize);
  m_lastPainted = lineEnd - from;
  m_lineStart = lineStart;
  m_lineEnd = lineEnd;
  m_entryPos = from;
  m_entryClass = entryClass;
  m_generation = c.m_colorGeneration;
  m_valid = true;
}

bool LongLineColoring::recolorChanges(int line, const quint32* palette, int paletteSize) {
  EditControl& c = *m_control;
  const EditControl::TextChanges changes = c.takeTextChanges();
  if (!m_valid || m_generation != c.m_colorGeneration) return false;
  const long lineStart = c.send(Sci::SCI_POSITIONFROMLINE, line - 1);
  const long lineEnd = c.send(Sci::SCI_GETLINEENDPOSITION, line - 1);
  if (lineStart != m_lineStart) return false;
  if (changes.from < 0) return lineEnd == m_lineEnd;
  // Every change inside the line, and the line still one line: its end moved by
  // exactly what was inserted and deleted.
  if (changes.from < lineStart || changes.to > lineEnd || lineEnd != m_lineEnd + changes.delta) return false;

  // The last remembered state well before the changes, or else where the whole
  // line's scan began.
  auto after = std::upper_bound(m_checkpoints.begin(), m_checkpoints.end(), changes.from - RescanMargin,
                                [](long pos, const Checkpoint& k) { return pos < k.pos; });
  const bool fromEntry = after == m_checkpoints.begin();
  const Checkpoint start = fromEntry ? Checkpoint{m_entryPos, {}} : *(after - 1);
  // The first checkpoint that is kept (those before it stay as they are).
  const size_t keep = size_t(after - m_checkpoints.begin());

  // The character before the start is read too (a ">" looks at it).
  long before = start.pos;
  if (!fromEntry) {
    --before;
    while (before > 0 && isUtf8Continuation(static_cast<unsigned char>(c.send(Sci::SCI_GETCHARAT, before))))
      --before;
  }

  struct Scan {
    UnitsToBytes map;
    long base;
    long changedTo, delta;
    qsizetype trustedUnits;  // steps starting before this read only text of the window
    const std::vector<Checkpoint>* old;
    size_t next;  // the first old checkpoint not yet passed
    long last;
    std::vector<Checkpoint> found;
    long stopPos = -1;
    bool grow = false;
  };

  for (long window = FirstWindow;; window *= 4) {
    long end = std::min(lineEnd, changes.to + window);
    while (end < lineEnd && isUtf8Continuation(static_cast<unsigned char>(c.send(Sci::SCI_GETCHARAT, end))))
      ++end;
    const bool toLineEnd = end == lineEnd;
    const auto* bytes =
        reinterpret_cast<const unsigned char*>(c.send(Sci::SCI_GETRANGEPOINTER, before, end - before));
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes), end - before);
    const qsizetype first = fromEntry ? 0 : utf16UnitsOfLead(bytes[0]);
    if (text.size() <= first) return false;
    std::vector<quint8> classes(size_t(text.size()));

    Scan scan{{bytes, end - before},
              before,
              changes.to,
              changes.delta,
              toLineEnd ? text.size() : text.size() - TagScanReach,
              &m_checkpoints,
              keep,
              fromEntry ? m_lineStart - CheckpointSpacing : start.pos,
              {},
              -1,
              false};
    auto visit = [](void* ctx, qsizetype index, TagScanState state) {
      auto* s = static_cast<Scan*>(ctx);
      const long at = s->map.at(index);
      if (at < 0) return false;
      const long pos = s->base + at;
      // Past the changes (and the character before this step unchanged too):
      // the old state here means the old classes from here on.
      if (pos > s->changedTo) {
        if (index > s->trustedUnits) {
          s->grow = true;
          return true;
        }
        const long oldPos = pos - s->delta;
        while (s->next < s->old->size() && (*s->old)[s->next].pos < oldPos) ++s->next;
        if (s->next < s->old->size() && (*s->old)[s->next].pos == oldPos &&
            (*s->old)[s->next].state == state) {
          s->stopPos = pos;
          return true;
        }
      }
      if (pos - s->last >= CheckpointSpacing) {
        s->found.push_back({pos, state});
        s->last = pos;
      }
      return false;
    };
    const qsizetype stop =
        fromEntry
            ? classifyTags(text.constData(), text.size(), classes.data(), m_entryClass, visit, &scan)
            : resumeTagScan(text.constData(), text.size(), first, start.state, classes.data(), visit, &scan);
    if (scan.grow || (stop == text.size() && !toLineEnd)) continue;
    const long stopPos = scan.stopPos >= 0 ? scan.stopPos : end;

    c.paintClasses(start.pos, stopPos, classes.data() + first, int(stop - first), palette, paletteSize);
    m_lastPainted = stopPos - start.pos;

    // The states before the start stay, those found replace the ones in
    // between, and those after the stop move with the text.
    std::vector<Checkpoint> updated(m_checkpoints.begin(), m_checkpoints.begin() + long(keep));
    updated.insert(updated.end(), scan.found.begin(), scan.found.end());
    if (scan.stopPos >= 0)
      for (size_t k = scan.next; k < m_checkpoints.size(); ++k)
        updated.push_back({m_checkpoints[k].pos + changes.delta, m_checkpoints[k].state});
    m_checkpoints = std::move(updated);
    m_lineEnd = lineEnd;
    m_generation = c.m_colorGeneration;
    // The rest of the line kept its styles: Scintilla need not ask for them.
    if (c.send(Sci::SCI_GETENDSTYLED) < lineEnd) c.send(Sci::SCI_STARTSTYLING, lineEnd, 0);
    return true;
  }
}

}  // namespace vt
