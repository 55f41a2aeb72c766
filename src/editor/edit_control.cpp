#include "editor/edit_control.h"

#include "settings/safe_write.h"
#include "settings/text_loading.h"
#include "text/utf8_units.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vt {

namespace {

using Sci = QsciScintillaBase;

constexpr int Utf16Index = Sci::SC_LINECHARACTERINDEX_UTF16;

// Style numbers that Scintilla keeps for itself (default, line numbers, braces...).
bool isReservedStyle(int s) { return s >= 32 && s <= 39; }

// QScintilla's own accessibility object counts the characters from the start of
// the document on every change and every caret move, which makes typing at the
// end of a 32 MB page take a fifth of a second. The editors get a plain
// editable-text accessible instead (factories installed later are asked first).
QAccessibleInterface* editorAccessible(const QString& className, QObject* object) {
  if ((className == QLatin1String("QsciScintilla") || className == QLatin1String("QsciScintillaBase")) &&
      object && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
  return nullptr;
}

void installEditorAccessible() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(editorAccessible);
}

}  // namespace

EditControl::EditControl(QWidget* parent) : QWidget(parent), m_sci(new QsciScintilla(this)) {
  installEditorAccessible();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_sci);
  setFocusProxy(m_sci);

  m_sci->setUtf8(true);
  send(Sci::SCI_ALLOCATELINECHARACTERINDEX, Utf16Index);
  // Changes are reported before they happen: QScintilla answers the after-change
  // notifications by counting the characters from the start of the document
  // (for accessibility), which costs a whole 32 MB page on every keystroke.
  send(Sci::SCI_SETMODEVENTMASK, Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE);
  send(Sci::SCI_SETEOLMODE, Sci::SC_EOL_CRLF);
  send(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
  // Measured words are kept: a very long line is measured again after every change.
  send(Sci::SCI_SETPOSITIONCACHE, 65536);
  send(Sci::SCI_SETSCROLLWIDTH, 1);
  send(Sci::SCI_SETSCROLLWIDTHTRACKING, 1);
  send(Sci::SCI_SETTABWIDTH, 8);
  send(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
  for (int m = 0; m < 5; ++m) send(Sci::SCI_SETMARGINWIDTHN, m, 0);
  m_sci->setMarginLineNumbers(0, false);
  m_sci->setFolding(QsciScintilla::NoFoldStyle);
  // Right clicks belong to the edit window's menu.
  m_sci->setContextMenuPolicy(Qt::PreventContextMenu);
  m_sci->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);

  // No lexer: the control styles the text itself (colours, chunks of long lines).
  send(Sci::SCI_SETLEXER, Sci::SCLEX_CONTAINER);
  m_families.push_back(StyleFamily{m_foreColor, {0, 1, 2}});
  for (int v = 0; v < ChunkVariants; ++v) m_variantOfStyle[v] = quint8(v);
  m_nextStyle = ChunkVariants;
  // QScintilla answers every caret move by counting the caret's column from the
  // start of its line, for a signal nobody here listens to: a millisecond for
  // every 100 KB of a long line, on every keystroke.
  QObject::disconnect(m_sci, SIGNAL(SCN_UPDATEUI(int)), m_sci, SLOT(handleUpdateUI(int)));

  QFont f(QStringLiteral("FixedSys"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPointSize(9);
  m_font = f;
  applyAllStyles();
  setWrapAutomatically(true);
  setScrollBars(2);

  connect(m_sci, &QsciScintillaBase::SCN_MODIFIED, this, &EditControl::onModified);
  // Typed characters are checked for the code page as they arrive (an
  // after-insert notice for every change would cost a count of the whole text).
  connect(m_sci, &QsciScintillaBase::SCN_CHARADDED, this, &EditControl::onCharAdded);
  connect(m_sci, &QsciScintillaBase::SCN_STYLENEEDED, this, &EditControl::onStyleNeeded);
  connect(m_sci, &QsciScintillaBase::SCN_SAVEPOINTLEFT, this, [this] { Q_EMIT dirtyChanged(true); });
  connect(m_sci, &QsciScintillaBase::SCN_SAVEPOINTREACHED, this, [this] { Q_EMIT dirtyChanged(false); });
  m_sci->installEventFilter(this);
  m_sci->viewport()->installEventFilter(this);
}

EditControl::~EditControl() = default;

long EditControl::send(unsigned int msg, unsigned long w, long l) const {
  return m_sci->SendScintilla(msg, w, l);
}

long EditControl::sendPtr(unsigned int msg, unsigned long w, const char* p) const {
  return m_sci->SendScintilla(msg, w, p);
}

// --- Offsets and positions ------------------------------------------------------

int EditControl::textLength() const {
  const long lines = send(Sci::SCI_GETLINECOUNT);
  return int(send(Sci::SCI_INDEXPOSITIONFROMLINE, lines, Utf16Index));
}

// The start of the line after `line` (0-based) as a byte position and as an
// offset; the end of the text for the last line.
void EditControl::startAfterLine(long line, long* pos, long* offset) const {
  if (line + 1 >= send(Sci::SCI_GETLINECOUNT)) {
    *pos = send(Sci::SCI_GETLENGTH);
    *offset = textLength();
  } else {
    *pos = send(Sci::SCI_POSITIONFROMLINE, line + 1);
    *offset = send(Sci::SCI_INDEXPOSITIONFROMLINE, line + 1, Utf16Index);
  }
}

// Counting code units walks the line: from its start or back from the next
// line's start, whichever is nearer (the end of a 2 MB line costs nothing).
long EditControl::posOfOffset(int offset) const {
  const int total = textLength();
  offset = std::clamp(offset, 0, total);
  if (offset == total) return send(Sci::SCI_GETLENGTH);
  const long line = send(Sci::SCI_LINEFROMINDEXPOSITION, offset, Utf16Index);
  const long lineIndex = send(Sci::SCI_INDEXPOSITIONFROMLINE, line, Utf16Index);
  const long lineStart = send(Sci::SCI_POSITIONFROMLINE, line);
  long nextStart = 0, nextIndex = 0;
  startAfterLine(line, &nextStart, &nextIndex);
  if (nextIndex - offset < offset - lineIndex)
    return send(Sci::SCI_POSITIONRELATIVECODEUNITS, nextStart, offset - nextIndex);
  return send(Sci::SCI_POSITIONRELATIVECODEUNITS, lineStart, offset - lineIndex);
}

int EditControl::offsetOfPos(long pos) const {
  const long line = send(Sci::SCI_LINEFROMPOSITION, pos);
  const long lineStart = send(Sci::SCI_POSITIONFROMLINE, line);
  long nextStart = 0, nextIndex = 0;
  startAfterLine(line, &nextStart, &nextIndex);
  if (nextStart - pos < pos - lineStart)
    return int(nextIndex - send(Sci::SCI_COUNTCODEUNITS, pos, nextStart));
  const long lineIndex = send(Sci::SCI_INDEXPOSITIONFROMLINE, line, Utf16Index);
  return int(lineIndex + send(Sci::SCI_COUNTCODEUNITS, lineStart, pos));
}

int EditControl::count() const { return int(send(Sci::SCI_GETLINECOUNT)); }

int EditControl::lineLength(int line) const {
  if (line < 1 || line > count()) return 0;
  // From the line index, without walking the line: a line end is one or two
  // ASCII bytes, as many code units.
  const long startIndex = send(Sci::SCI_INDEXPOSITIONFROMLINE, line - 1, Utf16Index);
  const long end = send(Sci::SCI_GETLINEENDPOSITION, line - 1);
  long nextStart = 0, nextIndex = 0;
  startAfterLine(line - 1, &nextStart, &nextIndex);
  return int(nextIndex - startIndex - (nextStart - end));
}

QString EditControl::lineText(int line) const {
  if (line < 1 || line > count()) return QString();
  const long start = send(Sci::SCI_POSITIONFROMLINE, line - 1);
  const long end = send(Sci::SCI_GETLINEENDPOSITION, line - 1);
  return QString::fromUtf8(bytesOf(start, end));
}

long EditControl::posOf(int line, int column) const {
  line = std::clamp(line, 1, count());
  const int length = lineLength(line);
  column = std::clamp(column, 1, length + 1);
  const long lineStart = send(Sci::SCI_POSITIONFROMLINE, line - 1);
  return send(Sci::SCI_POSITIONRELATIVECODEUNITS, lineStart, column - 1);
}

int EditControl::lineOfPos(long pos) const { return int(send(Sci::SCI_LINEFROMPOSITION, pos)) + 1; }

int EditControl::columnOfPos(long pos) const {
  const long line = send(Sci::SCI_LINEFROMPOSITION, pos);
  const long lineStart = send(Sci::SCI_POSITIONFROMLINE, line);
  return int(send(Sci::SCI_COUNTCODEUNITS, lineStart, pos)) + 1;
}

int EditControl::offsetOf(int line, int column) const { return offsetOfPos(posOf(line, column)); }
int EditControl::lineOfOffset(int offset) const { return lineOfPos(posOfOffset(offset)); }
int EditControl::columnOfOffset(int offset) const { return columnOfPos(posOfOffset(offset)); }

QByteArray EditControl::bytesOf(long from, long to) const {
  if (to <= from) return QByteArray();
  const char* p = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, from, to - from));
  return QByteArray(p, to - from);
}

// --- Selection ---------------------------------------------------------------------

int EditControl::selStartX() const { return columnOfPos(send(Sci::SCI_GETANCHOR)); }
int EditControl::selStartY() const { return lineOfPos(send(Sci::SCI_GETANCHOR)); }
int EditControl::selEndX() const { return columnOfPos(send(Sci::SCI_GETCURRENTPOS)); }
int EditControl::selEndY() const { return lineOfPos(send(Sci::SCI_GETCURRENTPOS)); }
int EditControl::caretX() const { return selEndX(); }
int EditControl::caretY() const { return selEndY(); }

void EditControl::setAnchorLineColumn(int line, int column) {
  const long pos = posOf(line, column);
  send(Sci::SCI_SETANCHOR, pos);
  m_pending.anchorPos = pos;
  m_pending.anchorLine = line;
  m_pending.anchorColumn = column;
}

void EditControl::setCaretLineColumn(int line, int column, bool collapse) {
  const long pos = posOf(line, column);
  if (collapse) {
    send(Sci::SCI_GOTOPOS, pos);
    m_pending.anchorPos = pos;
    m_pending.anchorLine = line;
    m_pending.anchorColumn = column;
  } else {
    send(Sci::SCI_SETCURRENTPOS, pos);
  }
  m_pending.caretPos = pos;
  m_pending.caretLine = line;
  m_pending.caretColumn = column;
}

// The line and column of the anchor and the caret: the ones last set when the
// control still stands there, else read from the control.
int EditControl::anchorLine() const {
  const long anchor = send(Sci::SCI_GETANCHOR);
  return m_pending.anchorPos == anchor ? m_pending.anchorLine : lineOfPos(anchor);
}
int EditControl::anchorColumn() const {
  const long anchor = send(Sci::SCI_GETANCHOR);
  return m_pending.anchorPos == anchor ? m_pending.anchorColumn : columnOfPos(anchor);
}
int EditControl::caretLine() const {
  const long caret = send(Sci::SCI_GETCURRENTPOS);
  return m_pending.caretPos == caret ? m_pending.caretLine : lineOfPos(caret);
}
int EditControl::caretColumn() const {
  const long caret = send(Sci::SCI_GETCURRENTPOS);
  return m_pending.caretPos == caret ? m_pending.caretColumn : columnOfPos(caret);
}

void EditControl::setSelStartX(int x) { setAnchorLineColumn(anchorLine(), x); }
void EditControl::setSelStartY(int y) { setAnchorLineColumn(y, anchorColumn()); }
void EditControl::setSelEndX(int x) { setCaretLineColumn(caretLine(), x, false); }
void EditControl::setSelEndY(int y) { setCaretLineColumn(y, caretColumn(), false); }
void EditControl::setCaretX(int x) { setCaretLineColumn(caretLine(), x, true); }
void EditControl::setCaretY(int y) { setCaretLineColumn(y, caretColumn(), true); }

int EditControl::caretOffset() const { return offsetOfPos(send(Sci::SCI_GETCURRENTPOS)); }
void EditControl::setCaretOffset(int offset) { send(Sci::SCI_GOTOPOS, posOfOffset(offset)); }
int EditControl::selStartOffset() const { return offsetOfPos(send(Sci::SCI_GETANCHOR)); }
int EditControl::selEndOffset() const { return offsetOfPos(send(Sci::SCI_GETCURRENTPOS)); }
void EditControl::setSelStartOffset(int offset) { send(Sci::SCI_SETANCHOR, posOfOffset(offset)); }
void EditControl::setSelEndOffset(int offset) {
  send(Sci::SCI_SETCURRENTPOS, posOfOffset(offset));
}

void EditControl::setSelection(int startOffset, int endOffset) {
  send(Sci::SCI_SETSEL, posOfOffset(startOffset), posOfOffset(endOffset));
}

// --- Text ----------------------------------------------------------------------------

QString EditControl::selTextAll() const {
  const long a = send(Sci::SCI_GETANCHOR);
  const long c = send(Sci::SCI_GETCURRENTPOS);
  return QString::fromUtf8(bytesOf(std::min(a, c), std::max(a, c)));
}

void EditControl::setSelTextAll(const QString& text) {
  const long a = send(Sci::SCI_GETANCHOR);
  const long c = send(Sci::SCI_GETCURRENTPOS);
  const QByteArray bytes = text.toUtf8();
  send(Sci::SCI_SETTARGETRANGE, std::min(a, c), std::max(a, c));
  const long inserted = m_sci->SendScintilla(Sci::SCI_REPLACETARGET, bytes.size(), bytes.constData());
  send(Sci::SCI_GOTOPOS, std::min(a, c) + inserted);
}

QString EditControl::textAll() const {
  const long length = send(Sci::SCI_GETLENGTH);
  const char* p = reinterpret_cast<const char*>(send(Sci::SCI_GETCHARACTERPOINTER));
  return QString::fromUtf8(p, length);
}

QString EditControl::textRange(int fromOffset, int toOffset) const {
  if (toOffset <= fromOffset) return QString();
  return QString::fromUtf8(bytesOf(posOfOffset(fromOffset), posOfOffset(toOffset)));
}

void EditControl::replaceRange(int fromOffset, int toOffset, const QString& text) {
  const long from = posOfOffset(fromOffset);
  const long to = std::max(from, posOfOffset(toOffset));
  const QByteArray bytes = text.toUtf8();
  send(Sci::SCI_SETTARGETRANGE, from, to);
  m_sci->SendScintilla(Sci::SCI_REPLACETARGET, bytes.size(), bytes.constData());
}

int EditControl::lastNonLineEndBefore(int offset) const {
  long pos = posOfOffset(offset);
  // Small blocks first: the line before is rarely empty, and reading far back
  // could move the buffer's gap for nothing.
  long block = 256;
  while (pos > 0) {
    const long from = std::max(0L, pos - block);
    block = std::min(block * 4, 1L << 16);
    const char* p = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, from, pos - from));
    long i = pos - from - 1;
    while (i >= 0 && (p[i] == '\r' || p[i] == '\n')) --i;
    if (i >= 0) {
      // The found byte may end a multi-byte character: step to its lead byte and
      // answer the character's last UTF-16 unit.
      long lead = from + i;
      while (lead > 0 && isUtf8Continuation(static_cast<unsigned char>(send(Sci::SCI_GETCHARAT, lead))))
        --lead;
      const int units = utf16UnitsOfLead(static_cast<unsigned char>(send(Sci::SCI_GETCHARAT, lead)));
      return offsetOfPos(lead) + units - 1;
    }
    pos = from;
  }
  return -1;
}

void EditControl::setTextAll(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  send(Sci::SCI_SETTARGETRANGE, 0, send(Sci::SCI_GETLENGTH));
  m_sci->SendScintilla(Sci::SCI_REPLACETARGET, bytes.size(), bytes.constData());
}

// --- View ----------------------------------------------------------------------------

int EditControl::topY() const {
  return int(send(Sci::SCI_DOCLINEFROMVISIBLE, send(Sci::SCI_GETFIRSTVISIBLELINE))) + 1;
}

void EditControl::setTopY(int line) {
  line = std::clamp(line, 1, std::max(1, count()));
  send(Sci::SCI_SETFIRSTVISIBLELINE, send(Sci::SCI_VISIBLEFROMDOCLINE, line - 1));
}

int EditControl::fullLinesPerWindow() const { return int(send(Sci::SCI_LINESONSCREEN)); }
int EditControl::linesPerWindow() const { return fullLinesPerWindow() + 1; }
void EditControl::ensureCaretVisible() { send(Sci::SCI_SCROLLCARET); }

void EditControl::beginPaintingPause() {
  if (m_paintingPauses++ == 0) m_sci->viewport()->setUpdatesEnabled(false);
}

void EditControl::endPaintingPause() {
  if (m_paintingPauses == 0) return;  // an end without a begin changes nothing
  if (--m_paintingPauses > 0) return;
  m_sci->viewport()->setUpdatesEnabled(true);
  m_sci->viewport()->update();
}

PaintingOff::PaintingOff(EditControl* control) {
  if (!control) return;
  control->beginPaintingPause();
  m_target = control;
  m_end = [](void* c) { static_cast<EditControl*>(c)->endPaintingPause(); };
}

// --- Colours ---------------------------------------------------------------------------

int EditControl::familyForColor(quint32 bgr) {
  bgr &= 0xFFFFFF;
  if (bgr == m_foreColor) return 0;
  auto it = m_familyOfColor.constFind(bgr);
  if (it != m_familyOfColor.constEnd()) return *it;
  StyleFamily family{bgr, {}};
  for (int v = 0; v < ChunkVariants; ++v) {
    while (isReservedStyle(m_nextStyle)) ++m_nextStyle;
    if (m_nextStyle > 255) return 0;  // more colours than styles: the default colour
    family.styles[v] = quint8(m_nextStyle++);
  }
  const int index = int(m_families.size());
  m_families.push_back(family);
  m_familyOfColor.insert(bgr, index);
  for (int v = 0; v < ChunkVariants; ++v) {
    m_familyOfStyle[family.styles[v]] = quint8(index);
    m_variantOfStyle[family.styles[v]] = quint8(v);
    applyStyle(family.styles[v]);
  }
  return index;
}

quint32 EditControl::colorOfStyle(int style) const {
  const int family = m_familyOfStyle[style & 0xFF];
  return family == 0 ? m_foreColor : m_families[size_t(family)].color;
}

void EditControl::applyStyle(int style) {
  const quint32 fore = colorOfStyle(style);
  const QFontInfo info(m_font);
  const QByteArray family = info.family().toUtf8();
  sendPtr(Sci::SCI_STYLESETFONT, style, family.constData());
  send(Sci::SCI_STYLESETSIZEFRACTIONAL, style, long(m_font.pointSizeF() * 100));
  send(Sci::SCI_STYLESETBOLD, style, m_font.bold());
  send(Sci::SCI_STYLESETITALIC, style, m_font.italic());
  send(Sci::SCI_STYLESETFORE, style, long(fore));
  send(Sci::SCI_STYLESETBACK, style, long(m_backColor));
}

void EditControl::applyAllStyles() {
  applyStyle(Sci::STYLE_DEFAULT);
  send(Sci::SCI_STYLESETFORE, Sci::STYLE_DEFAULT, long(m_foreColor));
  for (const StyleFamily& family : m_families)
    for (int v = 0; v < ChunkVariants; ++v) applyStyle(family.styles[v]);
  send(Sci::SCI_SETCARETFORE, long(m_foreColor));
}

namespace {

// The styles of [from, to) as Scintilla holds them.
void readStyles(const QsciScintilla* sci, long from, long to, std::vector<char>& out) {
  out.clear();
  if (to <= from) return;
  // Character and style byte pairs, and two closing zero bytes.
  std::vector<char> pairs(size_t(to - from) * 2 + 2);
  sci->SendScintilla(Sci::SCI_GETSTYLEDTEXT, from, to, pairs.data());
  out.resize(size_t(to - from));
  for (size_t i = 0; i < out.size(); ++i) out[i] = pairs[2 * i + 1];
}

// Lines shorter than this are not recut when Scintilla asks for styles.
constexpr long LongLineBytes = 1024;

// How far past the written range chunks are recut, at most, when the old ones
// do not line up again sooner (text that was never cut).
constexpr long RecutReach = 512;

}  // namespace

void EditControl::writeStyles(long from, long to, const quint8* families, int uniformFamily) {
  const long length = send(Sci::SCI_GETLENGTH);
  from = std::clamp(from, 0L, length);
  to = std::clamp(to, from, length);
  auto styleAt = [this](long pos) { return char(send(Sci::SCI_GETSTYLEAT, pos)); };
  auto byteAt = [this](long pos) { return static_cast<unsigned char>(send(Sci::SCI_GETCHARAT, pos)); };

  // Back to the start of the chunk that holds the byte before the range, so it
  // is cut as it would be if the whole line were written.
  long start = from;
  if (start > 0) {
    const char before = styleAt(--start);
    while (start > 0 && from - start < 2 * ChunkMax && styleAt(start - 1) == before) --start;
    while (start > 0 && isUtf8Continuation(byteAt(start))) --start;
  }
  ChunkState state;
  if (start > 0) {
    const int s = static_cast<unsigned char>(styleAt(start - 1));
    state.family = m_familyOfStyle[s];
    state.variant = m_variantOfStyle[s];
  }

  // Present styles where the families are kept or compared: before the range,
  // inside it when no families are given, and after it as far as recutting may go.
  const bool keep = !families && uniformFamily < 0;
  const long readTo = std::min(length, to + RecutReach);
  std::vector<char> before, inside, after;
  readStyles(m_sci, start, from, before);
  if (keep) readStyles(m_sci, from, to, inside);
  readStyles(m_sci, to, readTo, after);
  auto oldStyle = [&](long pos) -> unsigned char {
    if (pos < from) return static_cast<unsigned char>(before[size_t(pos - start)]);
    if (pos < to) return static_cast<unsigned char>(keep ? inside[size_t(pos - from)] : styleAt(pos));
    return static_cast<unsigned char>(after[size_t(pos - to)]);
  };

  // The bytes in place, without moving the buffer's gap past the whole text.
  const char* text = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, start, readTo - start));
  std::vector<char> styles;
  styles.reserve(size_t(to - start) + 64);
  long end = start;
  // Where the old cutting holds again, old styles are copied while their runs are
  // short enough to be chunks; a longer run is text that was never cut.
  bool copying = false;
  int runLength = 0;
  for (long i = start; i < readTo; ++i) {
    if (!keep && i >= from && i < to) {
      // Inside the range with the families given, nothing old is compared: the
      // plain cutting, in a tight loop (a whole page goes through here).
      const size_t base = styles.size();
      styles.resize(base + size_t(to - i));
      char* out = styles.data() + base;
      unsigned char prev = i > start ? static_cast<unsigned char>(text[i - 1 - start]) : i > 0 ? byteAt(i - 1) : 0;
      for (long k = i; k < to; ++k) {
        const int family = families ? families[k - from] : uniformFamily;
        const unsigned char b = static_cast<unsigned char>(text[k - start]);
        *out++ = char(m_families[size_t(family)].styles[nextChunkVariant(state, prev, b, family)]);
        prev = b;
      }
      end = to;
      i = to - 1;
      continue;
    }
    if (copying) {
      if (i >= to) break;
      const unsigned char old = oldStyle(i);
      runLength = old == oldStyle(i - 1) ? runLength + 1 : 1;
      if (runLength <= ChunkMax + 3) {
        styles.push_back(char(old));
        end = i + 1;
        continue;
      }
      copying = false;
      i -= runLength - 1;
      styles.resize(size_t(i - start));
      const unsigned char before = static_cast<unsigned char>(styles.back());
      state = ChunkState{ChunkMax, m_variantOfStyle[before], m_familyOfStyle[before]};
    }
    // Given families were written above; here every byte keeps its own.
    const int family = m_familyOfStyle[oldStyle(i)];
    const unsigned char prev =
        i > start ? static_cast<unsigned char>(text[i - 1 - start]) : i > 0 ? byteAt(i - 1) : 0;
    const int variant = nextChunkVariant(state, prev, static_cast<unsigned char>(text[i - start]), family);
    // Where a new chunk begins just where an old one did, after a byte that
    // keeps its style, the old cutting holds from there on: past the range, or
    // anywhere after its start when the families are kept.
    if ((i >= to || (keep && i > from)) && state.length == 1 && i > start &&
        oldStyle(i) != oldStyle(i - 1) && static_cast<unsigned char>(styles.back()) == oldStyle(i - 1)) {
      if (i >= to) break;
      copying = true;
      runLength = 1;
      styles.push_back(char(oldStyle(i)));
      end = i + 1;
      continue;
    }
    styles.push_back(char(m_families[size_t(family)].styles[variant]));
    end = i + 1;
  }
  if (end <= start) return;
  send(Sci::SCI_STARTSTYLING, start, 0);
  m_sci->SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<unsigned long>(styles.size()), styles.data());
}

// Scintilla asks for the styles of the text up to `position` before painting it
// (text typed or inserted since it was last styled comes in unstyled). Chunks
// matter only on long lines: only they are recut.
void EditControl::onStyleNeeded(int position) {
  Q_EMIT stylesNeeded();
  const long from = send(Sci::SCI_GETENDSTYLED);
  if (position > from) {
    long line = send(Sci::SCI_LINEFROMPOSITION, from);
    const long lastLine = send(Sci::SCI_LINEFROMPOSITION, position);
    for (; line <= lastLine; ++line) {
      const long lineStart = send(Sci::SCI_POSITIONFROMLINE, line);
      const long lineEnd = send(Sci::SCI_GETLINEENDPOSITION, line);
      if (lineEnd - lineStart < LongLineBytes) continue;
      const long a = std::max(from, lineStart), b = std::min(long(position), lineEnd);
      if (b >= a) writeStyles(a, b, nullptr, -1);
    }
  }
  // Everything up to `position` is styled now, so Scintilla stops asking.
  send(Sci::SCI_STARTSTYLING, std::max(long(position), send(Sci::SCI_GETENDSTYLED)), 0);
}

void EditControl::setCharacterForeColor(quint32 bgr) {
  if (m_selColorType != 1) return;
  const long a = send(Sci::SCI_GETANCHOR);
  const long c = send(Sci::SCI_GETCURRENTPOS);
  const long from = std::min(a, c), to = std::max(a, c);
  if (to <= from) return;
  ++m_colorGeneration;
  writeStyles(from, to, nullptr, familyForColor(bgr));
}

quint32 EditControl::colorAt(int offset) const {
  return colorOfStyle(int(send(Sci::SCI_GETSTYLEAT, posOfOffset(offset))));
}

QList<quint32> EditControl::colorsAt(int fromOffset, int toOffset) const {
  QList<quint32> colors;
  if (toOffset <= fromOffset) return colors;
  const long from = posOfOffset(fromOffset);
  const long to = posOfOffset(toOffset);
  colors.reserve(toOffset - fromOffset);
  const char* p = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, from, to - from));
  for (long i = 0; i < to - from; ++i) {
    const unsigned char b = static_cast<unsigned char>(p[i]);
    if (isUtf8Continuation(b)) continue;
    const quint32 color = colorOfStyle(int(send(Sci::SCI_GETSTYLEAT, from + i)));
    for (int u = utf16UnitsOfLead(b); u > 0; --u) colors.append(color);
  }
  return colors;
}

quint32 EditControl::characterForeColor() const {
  const long a = send(Sci::SCI_GETANCHOR);
  const long c = send(Sci::SCI_GETCURRENTPOS);
  return colorOfStyle(int(send(Sci::SCI_GETSTYLEAT, std::min(a, c))));
}

void EditControl::setClassColors(int startOffset, const quint8* classes, int length,
                                 const quint32* palette, int paletteSize) {
  if (length <= 0) return;
  ++m_colorGeneration;
  paintClasses(posOfOffset(startOffset), posOfOffset(startOffset + length), classes, length, palette,
               paletteSize);
}

void EditControl::paintClasses(long from, long to, const quint8* classes, int length,
                               const quint32* palette, int paletteSize) {
  if (length <= 0 || to <= from) return;
  quint8 familyOfClass[256];
  for (int i = 0; i < 256; ++i)
    familyOfClass[i] = quint8(i < paletteSize ? familyForColor(palette[i]) : 0);
  const char* p = reinterpret_cast<const char*>(send(Sci::SCI_GETRANGEPOINTER, from, to - from));
  std::vector<quint8> families(size_t(to - from));
  int unit = 0;
  quint8 current = 0;
  const long n = to - from;
  for (long i = 0; i < n; ++i) {
    const unsigned char b = static_cast<unsigned char>(p[i]);
    if (b < 0x80) {
      current = familyOfClass[classes[std::min(unit, length - 1)]];
      ++unit;
    } else if (!isUtf8Continuation(b)) {
      current = familyOfClass[classes[std::min(unit, length - 1)]];
      unit += utf16UnitsOfLead(b);
    }
    families[size_t(i)] = current;
  }
  writeStyles(from, to, families.data(), -1);
}

// --- Modified state and commands -------------------------------------------------------

bool EditControl::isDirty() const { return send(Sci::SCI_GETMODIFY) != 0; }

void EditControl::setIsDirty(bool dirty) {
  if (!dirty) send(Sci::SCI_SETSAVEPOINT);
}

bool EditControl::canUndo() const { return send(Sci::SCI_CANUNDO) != 0; }
bool EditControl::canRedo() const { return send(Sci::SCI_CANREDO) != 0; }
void EditControl::clearUndo() { send(Sci::SCI_EMPTYUNDOBUFFER); }
void EditControl::beginUndoAction() { send(Sci::SCI_BEGINUNDOACTION); }
void EditControl::endUndoAction() { send(Sci::SCI_ENDUNDOACTION); }

void EditControl::action(EditAction command) {
  switch (command) {
    case EditAction::Copy: send(Sci::SCI_COPY); break;
    case EditAction::Cut: send(Sci::SCI_CUT); break;
    case EditAction::DeleteSelection: send(Sci::SCI_CLEAR); break;
    case EditAction::Undo: send(Sci::SCI_UNDO); break;
    case EditAction::Redo: send(Sci::SCI_REDO); break;
    case EditAction::Repaint: m_sci->viewport()->update(); break;
    case EditAction::FindNext: findNext(); break;
    case EditAction::ReplaceAll: replaceAll(); break;
  }
}

namespace {

int searchFlags(bool caseSensitive, bool wholeWordsOnly) {
  return (caseSensitive ? int(Sci::SCFIND_MATCHCASE) : 0) | (wholeWordsOnly ? int(Sci::SCFIND_WHOLEWORD) : 0);
}

}  // namespace

bool EditControl::findNext() {
  searchResult = 0;
  if (searchTarget.isEmpty()) return false;
  const QByteArray target = searchTarget.toUtf8();
  send(Sci::SCI_SETSEARCHFLAGS, searchFlags(searchCaseSensitive, searchWholeWordsOnly));
  const long a = send(Sci::SCI_GETANCHOR);
  const long c = send(Sci::SCI_GETCURRENTPOS);
  if (searchTo == 0)
    send(Sci::SCI_SETTARGETRANGE, std::min(a, c), 0);
  else
    send(Sci::SCI_SETTARGETRANGE, c, send(Sci::SCI_GETLENGTH));
  const long found = m_sci->SendScintilla(Sci::SCI_SEARCHINTARGET, target.size(), target.constData());
  if (found < 0) return false;
  const long end = send(Sci::SCI_GETTARGETEND);
  // Down: the caret at the end, so the next search goes on after the match.
  if (searchTo == 0)
    send(Sci::SCI_SETSEL, end, found);
  else
    send(Sci::SCI_SETSEL, found, end);
  searchResult = 1;
  return true;
}

int EditControl::replaceAll() {
  replacedCount = 0;
  if (searchTarget.isEmpty()) return 0;
  const QByteArray target = searchTarget.toUtf8();
  const QByteArray replacement = searchReplacement.toUtf8();
  send(Sci::SCI_SETSEARCHFLAGS, searchFlags(searchCaseSensitive, searchWholeWordsOnly));
  // The selection when there is one, else the whole text; never only what lies
  // on one side of the caret.
  const long anchor = send(Sci::SCI_GETANCHOR);
  const long caret = send(Sci::SCI_GETCURRENTPOS);
  const bool inSelection = anchor != caret;
  const long rangeStart = inSelection ? std::min(anchor, caret) : 0;
  long rangeEnd = inSelection ? std::max(anchor, caret) : send(Sci::SCI_GETLENGTH);
  long from = rangeStart;
  long lastEnd = -1;
  bool unasked = false;
  send(Sci::SCI_BEGINUNDOACTION);
  while (from <= rangeEnd) {
    send(Sci::SCI_SETTARGETRANGE, from, rangeEnd);
    const long found = m_sci->SendScintilla(Sci::SCI_SEARCHINTARGET, target.size(), target.constData());
    if (found < 0) break;
    const long end = send(Sci::SCI_GETTARGETEND);
    int answer = 4;
    if (!unasked) {
      // The user sees the match the question is about.
      send(Sci::SCI_SETSEL, found, end);
      Q_EMIT searchReplaceConfirm(answer);
    }
    if (answer == 0) break;
    if (answer == 4) unasked = true;
    if (answer == 1 || answer == 4) {
      send(Sci::SCI_SETTARGETRANGE, found, end);
      const long inserted =
          m_sci->SendScintilla(Sci::SCI_REPLACETARGET, replacement.size(), replacement.constData());
      rangeEnd += inserted - (end - found);
      from = found + inserted;
      lastEnd = from;
      ++replacedCount;
    } else {
      from = end;
    }
    if (end == found) ++from;  // never loop on an empty match
  }
  send(Sci::SCI_ENDUNDOACTION);
  // A selection stays over the replaced text; otherwise the caret goes after the
  // last replacement (or back where it was).
  if (inSelection)
    send(Sci::SCI_SETSEL, anchor < caret ? rangeStart : rangeEnd, anchor < caret ? rangeEnd : rangeStart);
  else
    send(Sci::SCI_GOTOPOS, lastEnd >= 0 ? lastEnd : caret);
  return replacedCount;
}

// --- Files -----------------------------------------------------------------------------

namespace {

// The control's document as the place a file is read into.
class DocumentSink : public TextSink {
 public:
  explicit DocumentSink(QsciScintilla* sci) : m_sci(sci) {}
  bool restarted() const { return m_restarted; }
  void restart(qsizetype expectedBytes) override {
    m_restarted = true;
    m_sci->SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0UL);
    m_sci->SendScintilla(Sci::SCI_CLEARALL);
    // Room for the whole text at once, so the buffer is not grown and copied again.
    m_sci->SendScintilla(Sci::SCI_ALLOCATE, static_cast<unsigned long>(expectedBytes + 4096));
  }
  void append(QByteArrayView utf8) override {
    if (!utf8.isEmpty())
      m_sci->SendScintilla(Sci::SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.data());
  }
  QByteArrayView text() const override {
    const long length = m_sci->SendScintilla(Sci::SCI_GETLENGTH);
    return {reinterpret_cast<const char*>(m_sci->SendScintilla(Sci::SCI_GETCHARACTERPOINTER)),
            qsizetype(length)};
  }

 private:
  QsciScintilla* m_sci;
  bool m_restarted = false;
};

}  // namespace

void EditControl::finishLoad(TextEncoding encoding) {
  m_encoding = encoding;
  // The line-end style of the file is kept for new lines typed into it: the
  // first line end decides (a CR counts only before the first LF).
  const long length = send(Sci::SCI_GETLENGTH);
  const char* text = reinterpret_cast<const char*>(send(Sci::SCI_GETCHARACTERPOINTER));
  const char* lf = static_cast<const char*>(std::memchr(text, '\n', size_t(length)));
  const char* cr = static_cast<const char*>(std::memchr(text, '\r', size_t(lf ? lf - text : length)));
  int eol = Sci::SC_EOL_CRLF;
  if (lf && !cr) eol = Sci::SC_EOL_LF;
  else if (cr && (cr + 1 == text + length || cr[1] != '\n')) eol = Sci::SC_EOL_CR;
  send(Sci::SCI_SETEOLMODE, eol);
  send(Sci::SCI_SETUNDOCOLLECTION, 1);
  send(Sci::SCI_EMPTYUNDOBUFFER);
  send(Sci::SCI_SETSAVEPOINT);
  send(Sci::SCI_GOTOPOS, 0);
  m_toldUtf8 = false;
}

bool EditControl::fileOpen(const QString& path, const LoadProgress& progress) {
  m_error.clear();
  m_errorNumber = 0;
  m_loadCancelled = false;
  if (!path.isEmpty() && QFileInfo(path).isDir()) {
    m_errorNumber = 75;
    m_error = QStringLiteral("Path/File access error");
    return false;
  }
  // The file's own text needs no notice (and is not checked character by character).
  m_toldUtf8 = true;
  DocumentSink sink(m_sci);
  TextEncoding encoding = TextEncoding::Utf8;
  QString reason;
  bool read = true;
  if (path.isEmpty())
    sink.restart(0);
  else
    read = loadTextFile(path, sink, &encoding, &reason, ReadBlockBytes, progress, &m_loadCancelled);
  // A read that fails part-way leaves the text read so far.
  if (sink.restarted()) finishLoad(encoding);
  m_toldUtf8 = false;
  if (m_loadCancelled) {
    m_error = QStringLiteral("Cancelled");
    return false;
  }
  if (read) return true;
  const QFileInfo info(path);
  if (!info.exists()) {
    m_errorNumber = 53;
    m_error = QStringLiteral("File not found");
  } else if (!info.isReadable()) {
    m_errorNumber = 70;
    m_error = QStringLiteral("Permission denied");
  } else {
    m_errorNumber = 57;
    m_error = QStringLiteral("Device I/O error");
  }
  return false;
}

bool EditControl::fileSave(const QString& path) {
  m_error.clear();
  m_errorNumber = 0;
  QByteArray bytes;
  if (m_encoding == TextEncoding::Utf8) {
    // Written straight from the control's buffer: a copy of a 200 MB page
    // would cost its own time and memory. Nothing changes the text meanwhile.
    const long length = send(Sci::SCI_GETLENGTH);
    bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(send(Sci::SCI_GETCHARACTERPOINTER)),
                                    length);
  } else {
    const QString text = textAll();
    bytes = encodeText(text, m_encoding);
    // A character the old code page cannot hold would be lost: keep the file in UTF-8.
    if (decodeText(bytes, m_encoding) != text) {
      m_encoding = TextEncoding::Utf8;
      bytes = text.toUtf8();
    }
  }
  // Old text or new text on disk, never a mix or nothing (full disk, crash).
  return writeFileAtomically(path, bytes, &m_error);
}

bool EditControl::fileInsert(const QString& path) {
  m_error.clear();
  QFile f(path);
  if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly)) {
    m_errorNumber = QFileInfo::exists(path) ? 75 : 53;
    m_error = QFileInfo::exists(path) ? QStringLiteral("Path/File access error")
                                      : QStringLiteral("File not found");
    return false;
  }
  setSelTextAll(decodeText(f.readAll()));
  return true;
}

// --- Appearance --------------------------------------------------------------------------

void EditControl::setWrapAutomatically(bool on) {
  m_wrap = on;
  send(Sci::SCI_SETWRAPMODE, on ? Sci::SC_WRAP_WORD : Sci::SC_WRAP_NONE);
}

void EditControl::setScrollBars(int bars) {
  m_scrollBars = bars;
  send(Sci::SCI_SETHSCROLLBAR, bars == 3 || bars == 1 ? 1 : 0);
  send(Sci::SCI_SETVSCROLLBAR, bars == 2 || bars == 3 ? 1 : 0);
}

void EditControl::setFont(const QFont& font) {
  m_font = font;
  applyAllStyles();
}

void EditControl::setForeColor(quint32 bgr) {
  // Style 0 paints in the default colour; characters coloured explicitly keep theirs.
  m_foreColor = bgr & 0xFFFFFF;
  ++m_colorGeneration;
  applyAllStyles();
}

void EditControl::setBackColor(quint32 bgr) {
  m_backColor = bgr & 0xFFFFFF;
  applyAllStyles();
}

void EditControl::focusText() { m_sci->setFocus(); }
QWidget* EditControl::surface() const { return m_sci->viewport(); }

// --- Events ----------------------------------------------------------------------------------

void EditControl::onModified(int position, int modificationType, const char*, int length, int,
                             int, int, int, int, int) {
  if (modificationType & Sci::SC_MOD_BEFOREINSERT) noteInsert(position, length);
  if (modificationType & Sci::SC_MOD_BEFOREDELETE) noteDelete(position, length);
  if (modificationType & (Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE)) Q_EMIT Change();
}

void EditControl::noteInsert(long pos, long length) {
  TextChanges& c = m_changes;
  if (c.from < 0) {
    c = {pos, pos + length, length};
    return;
  }
  c.from = std::min(c.from, pos);
  c.to = std::max(c.to >= pos ? c.to + length : c.to, pos + length);
  c.delta += length;
}

void EditControl::noteDelete(long pos, long length) {
  TextChanges& c = m_changes;
  if (c.from < 0) {
    c = {pos, pos, -length};
    return;
  }
  const long end = pos + length;
  const long to = c.to >= end ? c.to - length : std::min(c.to, pos);
  c.from = std::min(c.from, pos);
  c.to = std::max(to, pos);
  c.delta -= length;
}

EditControl::TextChanges EditControl::takeTextChanges() {
  const TextChanges c = m_changes;
  m_changes = TextChanges{};
  return c;
}

// A character the document's code page cannot hold makes the next save write
// UTF-8 (nothing becomes "?"): said once, when the first such character is typed.
void EditControl::onCharAdded(int ch) {
  if (m_encoding != TextEncoding::Windows1252 || m_toldUtf8 || ch <= 0) return;
  const QString typed = QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1);
  if (decodeText(encodeText(typed, m_encoding), m_encoding) != typed) {
    m_toldUtf8 = true;
    Q_EMIT willSaveAsUtf8();
  }
}

bool EditControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_sci) {
    switch (event->type()) {
      case QEvent::ShortcutOverride: {
        // Menu shortcuts of the window take Ctrl and Alt keys before the control.
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier) ||
            (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35)) {
          event->ignore();
          return true;
        }
        break;
      }
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        bool handled = false;
        Q_EMIT keyDown(k->key(), k->modifiers(), handled);
        if (handled) return true;
        int ascii = 0;
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        const bool alt = k->modifiers() & Qt::AltModifier;
        if (ctrl && !alt && k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z)
          ascii = k->key() - Qt::Key_A + 1;
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
          ascii = 13;
        else if (k->key() == Qt::Key_Backspace)
          ascii = 8;
        else if (k->key() == Qt::Key_Tab)
          ascii = 9;
        else if (k->key() == Qt::Key_Escape)
          ascii = 27;
        else if (!k->text().isEmpty() && !ctrl && !alt)
          ascii = k->text().at(0).unicode();
        if (ascii != 0) {
          Q_EMIT keyPress(ascii, k->modifiers());
          if (ascii == 0) return true;
        }
        break;
      }
      case QEvent::FocusOut: Q_EMIT lostFocus(); break;
      default: break;
    }
  } else if (watched == m_sci->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    Q_EMIT mouseDown(m->button(), m->modifiers(), m->position().toPoint());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vt
