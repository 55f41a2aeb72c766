/*
 * Converts LF line ends to CR LF by copying the text in spans, and measures the line end a text
 * finishes with.
 */
#include "text/line_ends.h"

namespace vt {

qsizetype appendDosLineEnds(QString& out, QStringView text, bool afterCr) {
  constexpr QChar CR(u'\r');
  constexpr QChar LF(u'\n');
  // Copied in spans; a span ends where a CR has to go in.
  qsizetype from = 0, inserted = 0;
  for (qsizetype lf = text.indexOf(LF); lf >= 0; lf = text.indexOf(LF, lf + 1)) {
    // At position 0 the character before lies in the earlier piece, so afterCr stands in for it.
    const bool hasCr = lf > 0 ? text[lf - 1] == CR : afterCr;
    if (hasCr) continue;
    out += text.sliced(from, lf - from);
    out += CR;
    // from moves to the LF itself, so the next span starts with it, right after the CR just added.
    // Example: "a\nb" gives "a", CR, then "\nb".
    from = lf;
    ++inserted;
  }
  out += text.sliced(from);
  return inserted;
}

QString toDosLineEnds(QStringView text, bool afterCr) {
  QString out;
  out.reserve(text.size() + text.size() / 16 + 16);
  appendDosLineEnds(out, text, afterCr);
  return out;
}

int trailingLineEndLength(QStringView text) {
  // CR LF is tested first so that it counts as 2, not as the lone LF it ends with.
  if (text.endsWith(u"\r\n")) return 2;
  if (text.endsWith(u'\n') || text.endsWith(u'\r')) return 1;
  return 0;
}

}  // namespace vt
