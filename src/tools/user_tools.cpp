/*
 * Implements the user tool entry rules as plain string functions: splitting an entry at its first
 * "''", building one from a start and an end box, expanding "\n" pairs, and taking the first two
 * tags out of a selection.
 */
#include "tools/user_tools.h"

namespace vt {

bool isBlankText(const QString& text) {
  for (QChar c : text)
    if (c != u' ') return false;
  return true;
}

ToolParts splitToolEntry(const QString& entry) {
  const qsizetype at = entry.indexOf(QStringView(ToolSeparator));
  if (at < 0) return {entry, QString(), false};
  // Skips both characters of the separator, so "a''b''c" gives start "a" and end "b''c".
  return {entry.left(at), entry.mid(at + 2), true};
}

QString composeToolEntry(const QString& start, const QString& end, bool autoset) {
  QString s = start;
  QString e = end;
  if (autoset) {
    if (!isBlankText(s)) s = QLatin1Char('<') + s + QLatin1Char('>');
    if (!isBlankText(e)) e = QStringLiteral("</") + e + QLatin1Char('>');
  }
  // Tests the raw end box, not e, so a blank end drops the separator even with autoset.
  if (isBlankText(end)) return s;
  return s + QStringLiteral("''") + e;
}

QString expandToolLineBreaks(const QString& entry) {
  QString out = entry;
  out.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
  return out;
}

std::optional<ToolParts> capturedTags(const QString& selection) {
  if (selection.size() < 7) return std::nullopt;
  const qsizetype open1 = selection.indexOf(QLatin1Char('<'));
  if (open1 < 0) return std::nullopt;
  const qsizetype close1 = selection.indexOf(QLatin1Char('>'), open1 + 1);
  if (close1 < 0) return std::nullopt;
  const qsizetype open2 = selection.indexOf(QLatin1Char('<'), close1 + 1);
  if (open2 < 0) return std::nullopt;
  const qsizetype close2 = selection.indexOf(QLatin1Char('>'), open2 + 1);
  if (close2 < 0) return std::nullopt;
  // Each tag keeps its angle brackets, and any text between the two tags is dropped.
  return ToolParts{selection.mid(open1, close1 - open1 + 1),
                   selection.mid(open2, close2 - open2 + 1), true};
}

}  // namespace vt
