#include "editor/tags/tag_classifier.h"

#include <algorithm>
#include <cstring>

namespace vt {

namespace {

enum class State : quint8 {
  Text,
  TagName,      // after "<", "</" or "<!"
  TagSpace,     // between attributes
  AttrName,
  AfterEquals,  // after "=", before the value
  DoubleValue,
  SingleValue,
  BareValue,
  Comment,      // <!-- ... --> and <? ... ?>
  Script,
  Style,
};

// Which raw-content element the tag being read opens.
enum class Raw : quint8 { None, Script, Style };

inline bool isLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }
inline bool isBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v'; }
inline bool isWhite(char16_t c) { return isBlank(c) || isLineEnd(c); }
inline bool isAsciiLetter(char16_t c) {
  const char16_t l = c | 0x20;
  return l >= u'a' && l <= u'z';
}
inline bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool isHexDigit(char16_t c) {
  const char16_t l = c | 0x20;
  return isAsciiDigit(c) || (l >= u'a' && l <= u'f');
}

class Classifier {
 public:
  Classifier(const char16_t* s, qsizetype n, quint8* out) : s(s), n(n), out(out) {}

  void run(int entryClass) {
    if (n <= 0) return;
    enter(entryClass);
    steps<false>();
  }

  // From i = from in the given state, calling visit between steps.
  qsizetype resume(qsizetype from, TagScanState at, TagStepVisitor visitor, void* ctx) {
    i = from;
    state = State(at.state);
    raw = Raw(at.raw);
    visit = visitor;
    context = ctx;
    return visit ? steps<true>() : steps<false>();
  }

  qsizetype enterAndRun(int entryClass, TagStepVisitor visitor, void* ctx) {
    if (n <= 0) return 0;
    visit = visitor;
    context = ctx;
    enter(entryClass);
    return visit ? steps<true>() : steps<false>();
  }

 private:
  const char16_t* s;
  const qsizetype n;
  quint8* out;
  qsizetype i = 0;
  State state = State::Text;
  Raw raw = Raw::None;
  TagStepVisitor visit = nullptr;
  void* context = nullptr;

  // The scan; with Visit, visit is called between steps (after the first).
  // (Flattened: every step inlined into the loop, as the hot path wants.)
  template <bool Visit>
  [[gnu::flatten]] qsizetype steps() {
    [[maybe_unused]] bool first = true;
    while (i < n) {
      if constexpr (Visit) {
        if (!first && visit(context, i, TagScanState{quint8(state), quint8(raw)})) return i;
        first = false;
      }
      switch (state) {
        case State::Text: text(); break;
        case State::TagName: tagName(); break;
        case State::TagSpace: tagSpace(); break;
        case State::AttrName: attrName(); break;
        case State::AfterEquals: afterEquals(); break;
        case State::DoubleValue: quotedValue(u'"', ValueClass); break;
        case State::SingleValue: quotedValue(u'\'', ValueMarkClass); break;
        case State::BareValue: bareValue(); break;
        case State::Comment: comment(); break;
        case State::Script: rawContent(u"script", 6, TagPartClass); break;
        case State::Style: rawContent(u"style", 5, AttributeNameClass); break;
      }
    }
    return n;
  }

  void fill(qsizetype from, qsizetype to, quint8 cls) {
    if (to > from) std::memset(out + from, cls, size_t(to - from));
  }
  void put(quint8 cls) { out[i++] = cls; }
  // The end of the text counts as a line end: a range always ends at one.
  bool lineEndsAt(qsizetype j) const { return j >= n || isLineEnd(s[j]); }

  // The state in which the first character, whose class was entryClass, was
  // classified. Each class names one state, with the character itself deciding
  // the few cases the class alone cannot.
  void enter(int entryClass) {
    const char16_t c = s[0];
    switch (entryClass) {
      case TagPartClass:
        state = isLineEnd(c) ? State::Script : State::TagName;
        break;
      case AttributeNameClass:
        if (isLineEnd(c)) {
          state = State::Style;
        } else if (isBlank(c)) {
          put(AttributeNameClass);  // blanks after "=" running to the line end
          state = State::AfterEquals;
        } else {
          state = State::AttrName;
        }
        break;
      case ValueMarkClass:
        if (isLineEnd(c)) {
          state = State::SingleValue;
        } else if (c == u'"') {
          put(ValueMarkClass);
          state = State::DoubleValue;
        } else if (c == u'\'') {
          put(ValueMarkClass);
          state = State::SingleValue;
        } else {
          state = State::AfterEquals;
        }
        break;
      case ValueClass:
        // Before a line end class 4 is an unquoted value or a closing quote, both
        // followed by the blanks between attributes; a line end is in "...".
        state = isWhite(c) ? State::DoubleValue : State::BareValue;
        break;
      case SpecialClass:
        state = State::Comment;
        break;
      default:
        state = State::Text;
        break;
    }
  }

  bool tagStartsAt(qsizetype j) const {
    if (s[j] != u'<' || j + 1 >= n) return false;
    const char16_t d = s[j + 1];
    return isAsciiLetter(d) || d == u'/' || d == u'!' || d == u'?';
  }

  // A start tag named script or style (any case) at j opens raw content.
  Raw rawKindAt(qsizetype j) const {
    auto named = [&](const char16_t* name, qsizetype len) {
      if (j + len > n) return false;
      for (qsizetype k = 0; k < len; ++k)
        if ((s[j + k] | 0x20) != name[k]) return false;
      if (j + len == n) return true;
      const char16_t after = s[j + len];
      return isWhite(after) || after == u'>' || after == u'/';
    };
    if (named(u"script", 6)) return Raw::Script;
    if (named(u"style", 5)) return Raw::Style;
    return Raw::None;
  }

  // At a "<" for which tagStartsAt holds.
  void startTag() {
    const char16_t d = s[i + 1];
    if (d == u'!' && i + 3 < n && s[i + 2] == u'-' && s[i + 3] == u'-') {
      fill(i, i + 4, SpecialClass);
      i += 4;
      state = State::Comment;
      return;
    }
    if (d == u'?') {
      put(SpecialClass);
      state = State::Comment;
      return;
    }
    raw = isAsciiLetter(d) ? rawKindAt(i + 1) : Raw::None;
    put(TagPartClass);
    if (d == u'/') put(TagPartClass);
    state = State::TagName;
  }

  // At the ">" that ends a tag.
  void closeTag() {
    const bool selfClosing = i > 0 && s[i - 1] == u'/';
    if (raw != Raw::None && !selfClosing) {
      state = raw == Raw::Script ? State::Script : State::Style;
      put(SpecialEndClass);
    } else {
      state = State::Text;
      put(TagPartClass);
    }
    raw = Raw::None;
  }

  // "&name;", "&#123;" or "&#x1F;" at i: its length, or 0.
  qsizetype entityLength() const {
    qsizetype j = i + 1;
    if (j >= n) return 0;
    if (s[j] == u'#') {
      ++j;
      const bool hex = j < n && (s[j] == u'x' || s[j] == u'X');
      if (hex) ++j;
      const qsizetype digits = j;
      while (j < n && j - digits < 8 && (hex ? isHexDigit(s[j]) : isAsciiDigit(s[j]))) ++j;
      if (j == digits) return 0;
    } else {
      if (!isAsciiLetter(s[j])) return 0;
      const qsizetype name = j;
      while (j < n && j - name < 32 && (isAsciiLetter(s[j]) || isAsciiDigit(s[j]))) ++j;
    }
    return j < n && s[j] == u';' ? j + 1 - i : 0;
  }

  // Long runs are taken in pieces of at most RunPiece characters, each a step of
  // its own, so that a resumed scan finds a step boundary near any change.
  static constexpr qsizetype RunPiece = 1024;
  qsizetype runLimit() const { return std::min(n, i + RunPiece); }

  void text() {
    qsizetype j = i;
    const qsizetype limit = runLimit();
    while (j < limit && s[j] != u'<' && s[j] != u'&') ++j;
    fill(i, j, TextClass);
    i = j;
    if (i >= n || (i == limit && s[i] != u'<' && s[i] != u'&')) return;
    if (s[i] == u'<') {
      if (tagStartsAt(i))
        startTag();
      else
        put(TextClass);
      return;
    }
    const qsizetype len = entityLength();
    if (len == 0) {
      put(TextClass);
      return;
    }
    fill(i, i + len - 1, SpecialClass);
    out[i + len - 1] = SpecialEndClass;
    i += len;
  }

  void tagName() {
    const char16_t c = s[i];
    if (isWhite(c)) {
      put(isLineEnd(c) ? TextClass : TagPartClass);
      state = State::TagSpace;
    } else if (c == u'>') {
      closeTag();
    } else if (c == u'/') {
      put(TagPartClass);
      state = State::TagSpace;
    } else if (c == u'<' && tagStartsAt(i)) {
      startTag();  // the tag was never closed
    } else {
      put(TagPartClass);
    }
  }

  void tagSpace() {
    const char16_t c = s[i];
    if (isLineEnd(c)) {
      put(TextClass);
    } else if (isBlank(c) || c == u'/') {
      put(TagPartClass);
    } else if (c == u'>') {
      closeTag();
    } else if (c == u'"' || c == u'\'') {
      // A quoted string without a name, as in <!DOCTYPE ... "...">.
      put(ValueMarkClass);
      state = c == u'"' ? State::DoubleValue : State::SingleValue;
    } else if (c == u'=') {
      put(AttributeNameClass);
      state = State::AfterEquals;
    } else if (c == u'<' && tagStartsAt(i)) {
      startTag();
    } else {
      put(AttributeNameClass);
      state = State::AttrName;
    }
  }

  void attrName() {
    const char16_t c = s[i];
    if (c == u'=') {
      put(AttributeNameClass);
      state = State::AfterEquals;
    } else if (isLineEnd(c)) {
      put(TextClass);
      state = State::TagSpace;
    } else if (isBlank(c)) {
      // Blanks before "=" belong to the name; other blanks separate attributes.
      qsizetype j = i;
      while (j < n && isBlank(s[j])) ++j;
      if (j < n && s[j] == u'=') {
        fill(i, j, AttributeNameClass);
      } else {
        fill(i, j, TagPartClass);
        state = State::TagSpace;
      }
      i = j;
    } else if (c == u'>') {
      closeTag();
    } else if (c == u'/') {
      put(TagPartClass);
      state = State::TagSpace;
    } else if (c == u'"' || c == u'\'') {
      put(ValueMarkClass);
      state = c == u'"' ? State::DoubleValue : State::SingleValue;
    } else if (c == u'<' && tagStartsAt(i)) {
      startTag();
    } else {
      put(AttributeNameClass);
    }
  }

  void afterEquals() {
    const char16_t c = s[i];
    if (c == u'"' || c == u'\'') {
      put(ValueMarkClass);
      state = c == u'"' ? State::DoubleValue : State::SingleValue;
    } else if (isLineEnd(c)) {
      put(TextClass);
    } else if (isBlank(c)) {
      // Blanks before a value on the same line are part of the value's run;
      // blanks up to the line end carry the state instead.
      qsizetype j = i;
      while (j < n && isBlank(s[j])) ++j;
      fill(i, j, lineEndsAt(j) ? AttributeNameClass : ValueMarkClass);
      i = j;
    } else if (c == u'>') {
      closeTag();
    } else if (c == u'<' && tagStartsAt(i)) {
      startTag();
    } else {
      put(ValueClass);
      state = State::BareValue;
    }
  }

  // Gives the characters up to `stop` or a line end class cls; the one just
  // before a line end becomes class 6, so that a restart reads the line end's
  // class, which carries the state.
  // Returns true when the run was cut at RunPiece characters (the step ends there).
  bool runUpTo(char16_t stop, quint8 cls) {
    qsizetype j = i;
    const qsizetype limit = runLimit();
    while (j < limit && s[j] != stop && !isLineEnd(s[j])) ++j;
    if (j == i) return false;
    fill(i, j, cls);
    i = j;
    if (j == limit && j < n && s[j] != stop && !isLineEnd(s[j])) return true;
    if (lineEndsAt(j)) out[j - 1] = SpecialEndClass;
    return false;
  }

  // Inside a quoted value: the closing quote is class 4; a line end carries the
  // quote kind (lineClass).
  void quotedValue(char16_t quote, quint8 lineClass) {
    if (runUpTo(quote, ValueClass) || i >= n) return;
    if (isLineEnd(s[i])) {
      put(lineClass);
    } else {
      put(ValueClass);
      state = State::TagSpace;
    }
  }

  void bareValue() {
    const char16_t c = s[i];
    if (isWhite(c)) {
      put(isLineEnd(c) ? TextClass : TagPartClass);
      state = State::TagSpace;
    } else if (c == u'>') {
      closeTag();
    } else {
      put(ValueClass);
    }
  }

  // Ends at "-->" or "?>".
  void comment() {
    qsizetype j = i;
    const qsizetype limit = runLimit();
    while (j < limit && s[j] != u'-' && s[j] != u'?') ++j;
    fill(i, j, SpecialClass);
    i = j;
    if (i >= n || (i == limit && s[i] != u'-' && s[i] != u'?')) return;
    if (s[i] == u'-' && i + 2 < n && s[i + 1] == u'-' && s[i + 2] == u'>') {
      fill(i, i + 2, SpecialClass);
      i += 2;
      put(SpecialEndClass);
      state = State::Text;
    } else if (s[i] == u'?' && i + 1 < n && s[i + 1] == u'>') {
      put(SpecialClass);
      put(SpecialEndClass);
      state = State::Text;
    } else {
      put(SpecialClass);
    }
  }

  // Script or style content up to "</name"; a line end carries which of the two
  // (lineClass).
  void rawContent(const char16_t* name, qsizetype len, quint8 lineClass) {
    if (runUpTo(u'<', SpecialClass) || i >= n) return;
    if (isLineEnd(s[i])) {
      put(lineClass);
      return;
    }
    if (endTagAt(name, len)) {
      put(TagPartClass);
      put(TagPartClass);
      raw = Raw::None;
      state = State::TagName;
      return;
    }
    put(lineEndsAt(i + 1) ? SpecialEndClass : SpecialClass);
  }

  // "</name" followed by a blank, "/", ">" or the line end, at i.
  bool endTagAt(const char16_t* name, qsizetype len) const {
    // "</" and the whole name must lie inside the text: nothing past n is read.
    if (i + 2 + len > n || s[i + 1] != u'/') return false;
    for (qsizetype k = 0; k < len; ++k)
      if ((s[i + 2 + k] | 0x20) != name[k]) return false;
    const qsizetype after = i + 2 + len;
    return after >= n || isWhite(s[after]) || s[after] == u'>' || s[after] == u'/';
  }
};

}  // namespace

void classifyTags(const QChar* text, qsizetype length, quint8* classes, int entryClass) {
  if (!text || !classes || length <= 0) return;
  Classifier(reinterpret_cast<const char16_t*>(text), length, classes).run(entryClass);
}

qsizetype resumeTagScan(const QChar* text, qsizetype length, qsizetype from, TagScanState state,
                        quint8* classes, TagStepVisitor visit, void* context) {
  if (!text || !classes || from >= length) return length;
  return Classifier(reinterpret_cast<const char16_t*>(text), length, classes)
      .resume(std::max<qsizetype>(from, 0), state, visit, context);
}

qsizetype classifyTags(const QChar* text, qsizetype length, quint8* classes, int entryClass,
                       TagStepVisitor visit, void* context) {
  if (!text || !classes || length <= 0) return 0;
  return Classifier(reinterpret_cast<const char16_t*>(text), length, classes)
      .enterAndRun(entryClass, visit, context);
}

QByteArray classifyTags(const QString& text, int entryClass) {
  QByteArray classes(text.size(), Qt::Uninitialized);
  classifyTags(text.constData(), text.size(), reinterpret_cast<quint8*>(classes.data()),
               entryClass);
  return classes;
}

QString convertTagCaseText(const QString& text, bool lower) {
  const QByteArray classes = classifyTags(text, 0);
  const char16_t* s = reinterpret_cast<const char16_t*>(text.constData());
  QString result = text;
  char16_t* data = nullptr;  // detached only when a letter changes
  for (qsizetype k = 0; k < text.size(); ++k) {
    const quint8 cls = quint8(classes[k]);
    if (cls < TagPartClass || cls > ValueMarkClass) continue;
    const char16_t c = s[k];
    char16_t converted;
    if (c < 0x80) {
      const bool upper = c >= u'A' && c <= u'Z';
      const bool lowerLetter = c >= u'a' && c <= u'z';
      converted = lower ? (upper ? c + 32 : c) : (lowerLetter ? c - 32 : c);
    } else {
      // One character for one: a letter whose case has more characters stays.
      converted = (lower ? QChar(c).toLower() : QChar(c).toUpper()).unicode();
    }
    if (converted == c) continue;
    if (!data) data = reinterpret_cast<char16_t*>(result.data());
    data[k] = converted;
  }
  return result;
}

}  // namespace vt
