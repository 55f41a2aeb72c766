#include "filters/text_filters.h"

#include <algorithm>
#include <exception>
#include <new>

#include "filters/large_text.h"
#include "filters/link_extraction.h"
#include "settings/program.h"
#include "text/line_ends.h"

namespace vt {

namespace {

constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';
constexpr char16_t Blank = u' ';

// What a filter returns when an error stops it.
enum class OnError { KeepBuilt, KeepInput };

// Runs a filter body that builds its result in `out`; an error is shown once and
// the filter's rule decides what is returned.
template <class Body>
QString guarded(FilterRun& run, const QString& input, OnError rule, Body body) {
  QString out;
  QString description;
  try {
    body(out);
    return out;
  } catch (const std::bad_alloc&) {
    description = QStringLiteral("Out of memory");
  } catch (const std::exception& e) {
    description = QString::fromLocal8Bit(e.what());
  }
  run.fail(description);
  return rule == OnError::KeepBuilt ? out : input;
}

bool isBlankLine(QStringView line) { return trimBlanks(line).isEmpty(); }

// Compares with an upper-case ASCII word, ignoring the case of ASCII letters.
bool equalsUpper(QStringView text, QLatin1StringView upperWord) {
  if (text.size() != upperWord.size()) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t c = text[i].unicode();
    if (c >= u'a' && c <= u'z') c = char16_t(c - (u'a' - u'A'));
    if (c != char16_t(upperWord[i].unicode())) return false;
  }
  return true;
}

// The leading decimal number of a text, blanks and line ends before it skipped,
// 0 when there is none; huge numbers stop growing, they only need to stay out
// of range.
qint64 leadingNumber(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == Blank || text[i] == u'\t' || text[i] == LF || text[i] == CR))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  qint64 value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
    if (value < 100000000) value = value * 10 + (text[i].unicode() - u'0');
  return negative ? -value : value;
}

// Appends what an entity name stands for; unknown names give nothing.
void appendEntity(QString& out, QStringView name) {
  if (equalsUpper(name, QLatin1StringView("LT"))) {
    out += u'<';
  } else if (equalsUpper(name, QLatin1StringView("GT"))) {
    out += u'>';
  } else if (equalsUpper(name, QLatin1StringView("QUOT"))) {
    out += u'"';
  } else if (equalsUpper(name, QLatin1StringView("NBSP"))) {
    out += Blank;
  } else {
    if (name.startsWith(u'#')) name = name.sliced(1);
    const qint64 code = leadingNumber(name);
    if (code > 127 && code <= 255) out += QChar(char16_t(code));
  }
}

// Appends "&#" + code + ";".
void appendReference(QString& out, char32_t code) {
  char digits[16];
  int n = 0;
  do {
    digits[n++] = char('0' + code % 10);
    code /= 10;
  } while (code);
  char buffer[24] = {'&', '#'};
  int k = 2;
  while (n) buffer[k++] = digits[--n];
  buffer[k++] = ';';
  out += QLatin1StringView(buffer, k);
}

// Calls perLine(line) for each line of the text with a checkpoint now and
// then; the percentage is numerator(position) against the text's length.
// False when the run was interrupted.
template <class PerLine, class Numerator>
bool forEachLine(FilterRun& run, const QString& text, PerLine perLine, Numerator numerator) {
  LineReader lines(text);
  QStringView line;
  while (lines.next(&line)) {
    perLine(line);
    const qsizetype pos = lines.position();
    if (run.due(pos) && !run.checkpoint(pos, numerator(pos), text.size())) return false;
  }
  return true;
}

template <class PerLine>
bool forEachLine(FilterRun& run, const QString& text, PerLine perLine) {
  return forEachLine(run, text, perLine, [](qsizetype pos) { return qint64(pos); });
}

// Walks pos through [pos, n) a piece at a time with a checkpoint after each
// piece; scan(stop) moves pos to stop or a little beyond. False when the run
// was interrupted.
template <class Scan>
bool scanInPieces(FilterRun& run, qsizetype& pos, qsizetype n, Scan scan) {
  while (pos < n) {
    scan(std::min(n, pos + FilterRun::CheckInterval));
    if (!run.checkpoint(pos, pos, n)) return false;
  }
  return true;
}

using FilterFunction = QString (*)(FilterRun&, const QString&);

struct NamedFilter {
  const char* name;  // upper case
  FilterFunction function;
  // What the filter writes after each line it reads, the last one included;
  // empty for a filter that converts the text as a whole.
  const char* lineEnd;
};

constexpr NamedFilter Filters[] = {
    {"DOSTOUNIX", &dosToUNIX, "\n"},
    {"UNIXTODOS", &unixToDOS, ""},
    {"STRIPHTML", &stripHTML, "\r\n"},
    {"REFORMATPARAGRAPHS", &reformatParagraphs, "\r\n"},
    {"REMOVEALLNEWLINES", &removeAllNewlines, " "},
    {"REMOVEEXTRANEWLINES", &removeExtraNewlines, "\r\n"},
    {"REMOVEEXTRASPACES", &removeExtraSpaces, ""},
    {"CONVERTTOISO", &convertToIso, ""},
    {"EXTRACTLINKS", &extractLinks, "\r\n"},
    {"REMOVECONTROLCHARACTERS", &removeControlCharacters, ""},
};

const NamedFilter* findFilter(const QString& name) {
  const QString key = name.toUpper();
  for (const NamedFilter& f : Filters)
    if (key == QLatin1StringView(f.name)) return &f;
  return nullptr;
}

}  // namespace

QStringView trimBlanks(QStringView text) {
  qsizetype s = 0, e = text.size();
  while (s < e && text[s] == Blank) ++s;
  while (e > s && text[e - 1] == Blank) --e;
  return text.sliced(s, e - s);
}

bool LineReader::next(QStringView* line) {
  if (m_done) return false;
  const qsizetype cr = m_text.indexOf(QChar(CR), m_pos);
  if (cr < 0) {
    // The last line ends at the CR LF that follows the text.
    *line = m_text.sliced(m_pos);
    m_pos = m_text.size();
    m_done = true;
    return true;
  }
  *line = m_text.sliced(m_pos, cr - m_pos);
  m_pos = cr + 1;
  if (m_pos < m_text.size() && m_text[m_pos] == LF) ++m_pos;
  return true;
}

bool isUnixText(QStringView text) {
  for (qsizetype i = text.indexOf(QChar(LF)); i >= 0; i = text.indexOf(QChar(LF), i + 1))
    if (i == 0 || text[i - 1] != CR) return true;
  return false;
}

const QStringList& filterNames() {
  static const QStringList names = [] {
    QStringList list;
    for (const NamedFilter& f : Filters) list << QString::fromLatin1(f.name);
    return list;
  }();
  return names;
}

bool isKnownFilter(const QString& name) { return findFilter(name) != nullptr; }

QString applyFilter(Program& program, const QString& name, const QString& text,
                    FilterProgress& progress, FilterEnd* end) {
  program.interruptFlag = false;
  FilterRun run(program, progress);
  QString result;
  if (const NamedFilter* filter = findFilter(name)) result = filter->function(run, text);
  if (end) *end = run.end();
  return result;
}

QString applyFilter(Program& program, const QString& name, const QString& text) {
  NullFilterProgress progress;
  return applyFilter(program, name, text, progress);
}

QString fitFilterResult(Program& program, const QString& name, const QString& result,
                        const QString& lineEnd) {
  const NamedFilter* filter = findFilter(name);
  if (!filter) return result;
  const QLatin1StringView ownEnd(filter->lineEnd);
  if (!ownEnd.isEmpty() && !result.isEmpty()) {
    // The filter ended the last line itself: its line end takes the place of
    // the line's own, and none is added where the line had none.
    return lineEnd.isEmpty() && result.endsWith(ownEnd) ? result.chopped(ownEnd.size()) : result;
  }
  // A filter of the whole text converts the last line's end as well, and so
  // does one that left nothing of the lines (stripHTML of a line of tags).
  return lineEnd.isEmpty() ? result : result + applyFilter(program, name, lineEnd);
}

QString dosToUNIX(FilterRun& run, const QString& text) {
  return guarded(run, text, OnError::KeepBuilt, [&](QString& out) {
    run.begin(QStringLiteral("Converting DOS text to UNIX text"));
    reserveText(out, text.size() + 1);
    const auto perLine = [&](QStringView line) {
      out += line;
      out += LF;
    };
    if (forEachLine(run, text, perLine, [&](qsizetype) { return qint64(out.size()); }))
      run.finish();
  });
}

QString unixToDOS(FilterRun& run, const QString& text) {
  return guarded(run, text, OnError::KeepBuilt, [&](QString& out) {
    run.begin(QStringLiteral("Converting UNIX text to DOS text"));
    const QStringView v(text);
    const qsizetype n = v.size();
    reserveText(out, n + n / 16 + 16);
    // Converted in slices, so the progress moves and Esc is seen between them.
    constexpr qsizetype Slice = FilterRun::CheckInterval;
    qsizetype inserted = 0;
    for (qsizetype pos = 0; pos < n;) {
      const qsizetype length = std::min(Slice, n - pos);
      inserted += appendDosLineEnds(out, v.sliced(pos, length), pos > 0 && v[pos - 1] == CR);
      pos += length;
      if (run.due(pos) && !run.checkpoint(pos, pos + inserted, n + inserted)) return;
    }
    run.finish();
  });
}

QString removeTags(FilterRun& run, const QString& text) {
  return guarded(run, text, OnError::KeepBuilt, [&](QString& out) {
    run.begin(QStringLiteral("Stripping HTML"));
    const QStringView v(text);
    reserveText(out, v.size());
    bool inTag = false;
    qsizetype pos = 0;
    const bool whole = scanInPieces(run, pos, v.size(), [&](qsizetype stop) {
      const QStringView piece = v.first(stop);
      while (pos < stop) {
        if (!inTag) {
          const qsizetype lt = piece.indexOf(u'<', pos);
          const qsizetype end = lt < 0 ? stop : lt;
          out += v.sliced(pos, end - pos);
          pos = lt < 0 ? stop : lt + 1;
          inTag = lt >= 0;
        } else {
          const qsizetype gt = piece.indexOf(u'>', pos);
          pos = gt < 0 ? stop : gt + 1;
          inTag = gt < 0;
        }
      }
    });
    if (whole) run.finish();
  });
}

QString decodeEntities(FilterRun& run, const QString& text) {
  return guarded(run, text, OnError::KeepBuilt, [&](QString& out) {
    run.begin(QStringLiteral("Converting Symbols"));
    const QStringView v(text);
    const qsizetype n = v.size();
    reserveText(out, n);
    qsizetype pos = 0;
    while (n - pos > 3) {
      const qsizetype amp = v.indexOf(u'&', pos);
      if (amp < 0) break;
      out += v.sliced(pos, amp - pos);
      pos = amp;
      const char16_t next = amp + 1 < n ? v[amp + 1].unicode() : u'\0';
      if (next == u'&' || next == Blank) {
        out += u'&';
        pos = amp + 1;
      } else {
        const qsizetype semicolon = v.indexOf(u';', amp + 1);
        if (semicolon < 0) break;
        appendEntity(out, v.sliced(amp + 1, semicolon - amp - 1));
        pos = semicolon + 1;
      }
      if (run.due(pos) && !run.checkpoint(pos, pos, n)) return;
    }
    out += v.sliced(pos);
    run.finish();
  });
}

QString stripHTML(FilterRun& run, const QString& text) {
  QString result = removeTags(run, text);
  if (run.stopped() || result.isEmpty()) return result;
  result = decodeEntities(run, result);
  if (run.stopped() || result.isEmpty()) return result;
  return removeExtraNewlines(run, result);
}

QString reformatParagraphs(FilterRun& run, const QString& text) {
  const QString joined = guarded(run, text, OnError::KeepInput, [&](QString& out) {
    run.begin(QStringLiteral("Reformatting paragraphs"));
    reserveText(out, text.size() + 16);
    bool afterText = false;          // the line before was not blank
    bool lastWasFirstBlank = false;  // the line before ended a paragraph
    const bool whole = forEachLine(run, text, [&](QStringView line) {
      if (isBlankLine(line)) {
        lastWasFirstBlank = afterText;
        if (afterText) {
          out += line;
          out += u"\r\n\r\n";
        }
        afterText = false;
      } else {
        out += line;
        if (!line.endsWith(Blank)) out += Blank;
        afterText = true;
        lastWasFirstBlank = false;
      }
    });
    if (!whole) return;
    if (!lastWasFirstBlank) out += u"\r\n";
    run.finish();
  });
  if (run.stopped()) return joined;
  QString result = removeExtraSpaces(run, joined);
  return run.end() == FilterEnd::Failed ? text : result;
}

QString removeAllNewlines(FilterRun& run, const QString& text) {
  return guarded(run, text, OnError::KeepInput, [&](QString& out) {
    run.restart();
    reserveText(out, text.size() + 1);
    const bool whole = forEachLine(run, text, [&](QStringView line) {
      out += line;
      out += Blank;
    });
    if (whole) run.finish();
  });
}

QString removeExtraNewlines(FilterRun& run, const QString& text) {
  return guarded(run, text, OnError::KeepInput, [&](QString& out) {
    run.begin(QStringLiteral("Removing extra newlines"));
    reserveText(out, text.size() + 2);
    bool lastWasBlank = false;
    const bool whole = forEachLine(run, text, [&](QStringView line) {
      const bool blank = isBlankLine(line);
      // A blank line keeps its blanks; only further blank lines of a run go.
      if (!blank || !lastWasBlank) {
        out += line;
        out += u"\r\n";
      }
      lastWasBlank = blank;
    });
    if (whole) run.finish();
  });
}

QString removeExtraSpaces(FilterRun& run, const QString& text) {
  return guarded(run, text, OnError::KeepInput, [&](QString& out) {
    run.begin(QStringLiteral("Removing extra spaces"));
    const QStringView v = trimBlanks(text);
    const qsizetype n = v.size();
    if (n <= 1) {
      out = v.toString();
      run.finish();
      return;
    }
    reserveText(out, n);
    const QChar* d = v.data();
    qsizetype from = 0, pos = 0;
    const bool whole = scanInPieces(run, pos, n, [&](qsizetype stop) {
      for (; pos < stop; ++pos) {
        // A blank after a blank is dropped: the span before it is copied.
        if (d[pos] == Blank && pos > 0 && d[pos - 1] == Blank) {
          out.append(d + from, pos - from);
          from = pos + 1;
        }
      }
    });
    out.append(d + from, pos - from);
    if (whole) run.finish();
  });
}

QString convertToIso(FilterRun& run, const QString& text) {
  return guarded(run, text, OnError::KeepBuilt, [&](QString& out) {
    run.begin(QStringLiteral("Converting extended ISO characters to HTML"));
    const QStringView v = trimBlanks(text);
    const qsizetype n = v.size();
    reserveText(out, n + 16);
    const QChar* d = v.data();
    qsizetype from = 0, pos = 0;
    const bool whole = scanInPieces(run, pos, n, [&](qsizetype stop) {
      for (; pos < stop; ++pos) {
        const char16_t c = d[pos].unicode();
        if (c < 128) continue;
        out.append(d + from, pos - from);
        // A character beyond U+FFFF is one reference, not two halves.
        if (QChar::isHighSurrogate(c) && pos + 1 < n && d[pos + 1].isLowSurrogate()) {
          appendReference(out, QChar::surrogateToUcs4(c, d[pos + 1].unicode()));
          ++pos;
        } else {
          appendReference(out, c);
        }
        from = pos + 1;
      }
    });
    out.append(d + from, pos - from);
    if (whole) run.finish();
  });
}

QString extractLinks(FilterRun& run, const QString& text) {
  return guarded(run, text, OnError::KeepBuilt, [&](QString& out) {
    extractLinksFromText(run, trimBlanks(text), [&out](QString link) {
      out += link;
      out += u"\r\n";
    });
    run.finish();
  });
}

QString removeControlCharacters(FilterRun& run, const QString& text) {
  return guarded(run, text, OnError::KeepInput, [&](QString& out) {
    run.begin(QStringLiteral("Removing spurious characters"));
    const qsizetype n = text.size();
    reserveText(out, n);
    const QChar* d = text.constData();
    qsizetype from = 0, pos = 0;
    const bool whole = scanInPieces(run, pos, n, [&](qsizetype stop) {
      for (; pos < stop; ++pos) {
        const char16_t c = d[pos].unicode();
        if (c >= 32) continue;
        // A CR LF pair stays in the span.
        if (c == CR && pos + 1 < n && d[pos + 1] == LF) {
          ++pos;
          continue;
        }
        out.append(d + from, pos - from);
        from = pos + 1;
      }
    });
    out.append(d + from, pos - from);
    if (whole) run.finish();
  });
}

}  // namespace vt
