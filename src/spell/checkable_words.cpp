#include "spell/checkable_words.h"

#include <QByteArray>

#include <algorithm>
#include <utility>
#include <vector>

#include "editor/tags/tag_classifier.h"
#include "settings/text_codec.h"

namespace vt {

namespace {

// What a reference to a character no word holds reads as: neither a letter nor
// a blank, so it splits words but not a token.
constexpr char16_t NoWordCharacter = 0xFFFD;

bool isWordChar(QChar c) { return c.isLetter() || c.isMark(); }
bool isApostrophe(QChar c) { return c == u'\'' || c == u'\u2019'; }
// Letters, digits and underscores make up a word; only letters make one that is checked.
bool isWordPart(QChar c) { return isWordChar(c) || c.isDigit() || c == u'_'; }

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(QChar c) {
  return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The named references, in the order of their characters from U+00A0 to U+00FF.
constexpr const char* Latin1Names[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

// Other named references that matter to words: punctuation around them, the
// letters of Latin text beyond Latin-1, apostrophes and blanks. Any other name
// splits words.
constexpr std::pair<const char*, char16_t> OtherNames[] = {
    {"amp", u'&'},        {"lt", u'<'},          {"gt", u'>'},         {"quot", u'"'},
    {"apos", u'\''},      {"OElig", u'\u0152'},  {"oelig", u'\u0153'}, {"Scaron", u'\u0160'},
    {"scaron", u'\u0161'}, {"Yuml", u'\u0178'},  {"ensp", u'\u2002'},  {"emsp", u'\u2003'},
    {"thinsp", u'\u2009'}, {"ndash", u'\u2013'}, {"mdash", u'\u2014'}, {"lsquo", u'\u2018'},
    {"rsquo", u'\u2019'}, {"sbquo", u'\u201a'},  {"ldquo", u'\u201c'}, {"rdquo", u'\u201d'},
    {"bdquo", u'\u201e'}, {"hellip", u'\u2026'}};

using NameTable = std::vector<std::pair<QLatin1StringView, char16_t>>;

const NameTable& namedReferences() {
  static const NameTable table = [] {
    NameTable t;
    for (int i = 0; i < 96; ++i)
      t.emplace_back(QLatin1StringView(Latin1Names[i]), char16_t(0xA0 + i));
    for (const auto& [name, c] : OtherNames) t.emplace_back(QLatin1StringView(name), c);
    std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return t;
  }();
  return table;
}

char16_t namedCharacter(QStringView name) {
  const NameTable& t = namedReferences();
  const auto it = std::lower_bound(t.begin(), t.end(), name, [](const auto& entry, QStringView n) {
    return entry.first.compare(n) < 0;
  });
  return it != t.end() && it->first.compare(name) == 0 ? it->second : NoWordCharacter;
}

char16_t numberedCharacter(QStringView number) {
  const bool hex = !number.isEmpty() && (number[0] == u'x' || number[0] == u'X');
  char32_t code = 0;
  for (QChar d : hex ? number.sliced(1) : number) {
    const int digit = isAsciiDigit(d) ? d.unicode() - u'0' : (d.unicode() | 0x20) - u'a' + 10;
    code = code * (hex ? 16 : 10) + char32_t(digit);
    if (code > 0x10FFFF) return NoWordCharacter;
  }
  // Pages written on Windows number their quotes and dashes in its code page,
  // and browsers read them so ("isn&#146;t").
  if (code >= 0x80 && code <= 0x9F)
    return decodeText(QByteArray(1, char(code)), TextEncoding::Windows1252).at(0).unicode();
  if (code == 0 || code > 0xFFFF || QChar::isSurrogate(code)) return NoWordCharacter;
  return char16_t(code);
}

// Where the reference "&name;", "&#233;" or "&#xE9;" starting at `amp` ends
// (after its ";"), or -1 when there is none there: the tag classifier's rule.
qsizetype referenceEnd(QStringView s, qsizetype amp) {
  const qsizetype n = s.size();
  qsizetype j = amp + 1;
  if (j >= n) return -1;
  if (s[j] == u'#') {
    ++j;
    const bool hex = j < n && (s[j] == u'x' || s[j] == u'X');
    if (hex) ++j;
    const qsizetype digits = j;
    while (j < n && j - digits < 8 && (hex ? isHexDigit(s[j]) : isAsciiDigit(s[j]))) ++j;
    if (j == digits) return -1;
  } else {
    if (!isAsciiLetter(s[j])) return -1;
    const qsizetype name = j;
    while (j < n && j - name < 32 && (isAsciiLetter(s[j]) || isAsciiDigit(s[j]))) ++j;
  }
  return j < n && s[j] == u';' ? j + 1 : -1;
}

// The character the reference s[amp, end) names.
char16_t referencedCharacter(QStringView s, qsizetype amp, qsizetype end) {
  const QStringView body = s.sliced(amp + 1, end - amp - 2);
  return body.startsWith(u'#') ? numberedCharacter(body.sliced(1)) : namedCharacter(body);
}

// One character of a token as a reader sees it, and the text it comes from.
struct PageChar {
  QChar c;
  qsizetype start;
  qsizetype end;
};
using Token = std::vector<PageChar>;

// Punctuation around a token ("(", quotes, a full stop) is not part of it;
// "/", "\" and "~" are, as they may begin or end a path.
bool isTokenEdge(QChar c) {
  return !isWordPart(c) && c != u'/' && c != u'\\' && c != u'~';
}

// Whether t[a, b) is a web or e-mail address, a path, or a file or host name.
bool isAddressOrName(const Token& t, size_t a, size_t b) {
  bool slash = false, backslash = false, notProse = false;
  for (size_t i = a; i < b; ++i) {
    const QChar c = t[i].c;
    const bool inside = i > a && i + 1 < b;
    if (c == u':' && i + 2 < b && t[i + 1].c == u'/' && t[i + 2].c == u'/') return true;
    if (c == u'@' && inside) return true;
    // "index.html", "www.example.com", "Node.js"
    if (c == u'.' && inside && isWordPart(t[i - 1].c) && isWordPart(t[i + 1].c)) return true;
    if (c == u'/') {
      slash = true;
    } else if (c == u'\\') {
      backslash = true;
    } else if (!isWordChar(c) && !isApostrophe(c) && c != u'-') {
      notProse = true;
    }
  }
  // "/usr/lib", "C:\Windows", "~/bin", "src/main-2" are paths; "and/or" is prose.
  return backslash || t[a].c == u'/' || (slash && notProse);
}

void addWordsOfToken(const Token& t, QVector<TextRange>& words) {
  size_t a = 0, b = t.size();
  while (a < b && isTokenEdge(t[a].c)) ++a;
  while (b > a && isTokenEdge(t[b - 1].c)) --b;
  if (a == b || isAddressOrName(t, a, b)) return;
  for (size_t i = a; i < b;) {
    if (!isWordPart(t[i].c)) {
      ++i;
      continue;
    }
    const size_t start = i;
    bool numberOrName = false;
    while (i < b) {
      const QChar c = t[i].c;
      if (isWordChar(c)) {
        ++i;
      } else if (isWordPart(c)) {
        numberOrName = true;
        ++i;
      } else if (isApostrophe(c) && i + 1 < b && isWordPart(t[i + 1].c)) {
        ++i;
      } else {
        break;
      }
    }
    if (!numberOrName) words.append({t[start].start, t[i - 1].end - t[start].start});
  }
}

}  // namespace

QVector<TextRange> checkableWords(const QString& text) {
  QVector<TextRange> words;
  const QByteArray classes = classifyTags(text, 0);
  const auto classAt = [&classes](qsizetype i) { return quint8(classes[i]); };
  const qsizetype n = text.size();
  Token token;
  const auto endToken = [&] {
    if (token.empty()) return;
    addWordsOfToken(token, words);
    token.clear();
  };
  qsizetype afterReference = -1;
  for (qsizetype i = 0; i < n;) {
    const quint8 k = classAt(i);
    const QChar c = text[i];
    if (k == TextClass) {
      if (c.isSpace())
        endToken();
      else
        token.push_back({c, i, i + 1});
      ++i;
      continue;
    }
    // A reference in the text, not one inside a comment, script or style
    // (whose characters share its class).
    if (k == SpecialClass && c == u'&' &&
        (i == 0 || i == afterReference || classAt(i - 1) == TextClass ||
         classAt(i - 1) == TagPartClass)) {
      const qsizetype end = referenceEnd(text, i);
      if (end > 0 && classAt(end - 1) == SpecialEndClass) {
        const QChar r = referencedCharacter(text, i, end);
        if (r.isSpace())
          endToken();
        else
          token.push_back({r, i, end});
        i = afterReference = end;
        continue;
      }
    }
    endToken();  // markup
    ++i;
  }
  endToken();
  return words;
}

QString wordSpelling(const QString& text, TextRange word) {
  const QStringView v = QStringView(text).sliced(word.start, word.length);
  if (!v.contains(u'&')) return v.toString();
  QString out;
  out.reserve(v.size());
  for (qsizetype i = 0; i < v.size();) {
    const qsizetype end = v[i] == u'&' ? referenceEnd(v, i) : -1;
    if (end > 0) {
      out += QChar(referencedCharacter(v, i, end));
      i = end;
    } else {
      out += v[i++];
    }
  }
  return out;
}

}  // namespace vt
