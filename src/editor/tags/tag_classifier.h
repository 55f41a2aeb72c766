#pragma once
// The tag classifier: one class 0-6 per character of an HTML text, for coloured
// tags, for converting tags to the preferred case and for finding the attribute
// values of a page.
//
// Classes
//
//   0  text: ordinary text, and the line ends of text and of tags.
//   1  tag: "<", "</", the tag name, the blanks and "/" between attributes, ">";
//      also "<!" declarations such as <!DOCTYPE ...>, read as tags.
//      Line ends inside <script> content.
//   2  attribute name: its letters, blanks before its "=" on the same line, and
//      the "=" itself, so an attribute name is a run of class 2 ending at "=".
//      Blanks after "=" when the value is not on the same line.
//      Line ends inside <style> content.
//   3  value mark: the opening quote of a value, the blanks between "=" and a
//      value on the same line, line ends inside a '...' value. Never a letter.
//   4  value: the characters of a value after its opening quote (the closing
//      quote included), every character of an unquoted value, line ends inside
//      a "..." value.
//   5  special: comments <!-- ... --> and <? ... ?> with their delimiters, the
//      content of <script> and <style> elements, entities (&amp; &#233; ...).
//   6  special end: looks like 5; the ">" ending a comment or <? ... ?>, the last
//      character of an entity, the ">" that opens <script> or <style> content,
//      and the character just before a line end inside a quoted value or inside
//      script or style content.
//
// Classes 1, 2 and 3 take the preferred case; 0, 4, 5 and 6 keep their letters,
// so converting case changes only tag names and attribute names. A value is the
// run of classes 3 and 4 after its "=" (its quotes included). Classes 3/4 and 5/6
// are painted alike. In script and style content "<" only ends the element
// (</script>, </style>); a "<" not followed by a letter, "/", "!" or "?" is text;
// a "<" that starts a tag inside an unterminated tag starts the new tag. Both
// kinds of comment end at the first "-->" or "?>" (one state serves both, so that
// a line end inside either can carry it).
//
// Entry class and restarting
//
// The entry class is the class that the text's first character had when it was
// last classified, or 0 at the start of a document; the first character is
// classified again. To recolour from line L on:
//   - the range starts at the last character before line L that is not a line
//     end (CR or LF), walking back over empty lines, and the entry class is that
//     character's class; with no such character the range starts at offset 0
//     with entry class 0;
//   - when that class is 6 the range starts one character later (at the line end
//     after it) and the entry class is read there instead.
// Classified this way, every line from L on gets the classes it gets when the
// whole text is classified. Every line end also carries its state, except inside
// a tag (it carries 0): a range entered at the line end of an empty line is exact
// except when that line end is inside a tag, and then it is wrong only until the
// tag ends. The one construct a restart cannot see is a <script> or <style> start
// tag broken over lines: entered inside that tag, its ">" reads as an ordinary
// ">" and the content after it as text, until the whole text is coloured again.
//
// Speed: one pass, no allocation; lookahead never passes the end of the line.

#include <QString>
#include <QByteArray>

namespace vt {

enum TagClass : quint8 {
  TextClass = 0,
  TagPartClass = 1,
  AttributeNameClass = 2,
  ValueMarkClass = 3,
  ValueClass = 4,
  SpecialClass = 5,
  SpecialEndClass = 6,
};

// Fills classes[0..length) with the class of each character.
void classifyTags(const QChar* text, qsizetype length, quint8* classes, int entryClass);
// The classes as bytes 0-6, one per character.
QByteArray classifyTags(const QString& text, int entryClass = 0);

// Resuming a scan part-way, for recolouring a long line after a small change.
//
// The scan goes in steps (a run of text, a tag name character, a value ...).
// Between two steps everything it knows is a TagScanState; started again in that
// state at that character, it gives the same classes as the whole scan, because
// no step reads more than TagScanReach characters past its own end, nor more
// than one before its start. So a scan started in the state recorded at a step
// boundary before a change, over the changed text, may stop at the first step
// boundary after the change where its state equals the one recorded there (the
// text after it being the same): the rest of the classes are the same as before.
struct TagScanState {
  quint8 state = 0;
  quint8 raw = 0;
  friend bool operator==(TagScanState, TagScanState) = default;
};

constexpr qsizetype TagScanReach = 64;

// Called between two steps with the index of the next step's first character and
// the state in which it is read; returning true stops the scan there.
using TagStepVisitor = bool (*)(void* context, qsizetype index, TagScanState state);

// Classifies text[from, length) as classifyTags does, the scan being between two
// steps in `state` before text[from] (text[from - 1], when from > 0, is read as
// the character before). classes has `length` entries; only [from, stop) are
// written. visit is called at every step boundary after `from`. Returns where the
// scan stopped (length when it ran to the end).
qsizetype resumeTagScan(const QChar* text, qsizetype length, qsizetype from, TagScanState state,
                        quint8* classes, TagStepVisitor visit, void* context);
// Classifies from the start with the entry class (as classifyTags), visiting
// every step boundary after the first character's step.
qsizetype classifyTags(const QChar* text, qsizetype length, quint8* classes, int entryClass,
                       TagStepVisitor visit, void* context);

// The text with every character of class 1, 2 or 3 lower-cased (lower) or
// upper-cased; the rest is unchanged. The text is classified from its start.
QString convertTagCaseText(const QString& text, bool lower);

inline bool isTagLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

struct TagRestart {
  qsizetype start = 0;
  int entryClass = 0;
};

// Where recolouring from the line that starts at lineStart begins, by the rule
// above. charAt(i) gives character i of the text, classAt(i) its class as last
// coloured.
template <typename CharAt, typename ClassAt>
TagRestart findTagRestart(qsizetype lineStart, CharAt charAt, ClassAt classAt) {
  qsizetype p = lineStart - 1;
  while (p >= 0 && isTagLineEnd(QChar(charAt(p)))) --p;
  if (p < 0) return {0, 0};
  int entry = classAt(p);
  if (entry == SpecialEndClass && p + 1 < lineStart) {
    ++p;
    entry = classAt(p);
  }
  return {p, entry};
}

}  // namespace vt
