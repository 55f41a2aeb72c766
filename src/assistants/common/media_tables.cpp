/*
 * Lookups over the alignment and URL prefix tables, and the edit arithmetic for putting a prefix
 * into an address box.
 */
#include "assistants/common/media_tables.h"

namespace vt {

QString alignmentKeyword(int index) {
  // Index 0 and out-of-range indexes give no keyword.
  if (index <= 0 || index >= int(AlignmentTable.size())) return QString();
  return QString::fromLatin1(AlignmentTable[size_t(index)].keyword);
}

QStringList urlPrefixes(const TagStyle& style) {
  QStringList prefixes;
  for (const char* p : {"FILE:///", "HTTP://", "GOPHER://", "FTP://", "FILE://"})
    prefixes << style(QString::fromLatin1(p));
  return prefixes;
}

PrefixedText insertAtCaret(const QString& text, int selectionStart, int selectionLength,
                           const QString& insert) {
  // Clamping makes any range valid: "abc" with start 5 becomes an append, with the caret at 3 plus
  // the insert's length.
  const int start = qBound(0, selectionStart, int(text.size()));
  const int length = qBound(0, selectionLength, int(text.size()) - start);
  QString out = text;
  out.replace(start, length, insert);
  return {out, start + int(insert.size())};
}

}  // namespace vt
