/*
 * Turns a listing's bytes into entries by splitting at line ends and reading each line loosely,
 * and checks a listed name before it may name a local file; the two functions share no state.
 */
#include "publish/ftp_listing.h"

#include <QList>

namespace vt {

QVector<RemoteEntry> ParseListing(const QByteArray& listing, bool hideDotFiles) {
  QVector<RemoteEntry> directories;
  QVector<RemoteEntry> files;
  // Text after the last line end is an unfinished line and is ignored.
  const qsizetype end = listing.lastIndexOf('\n');
  // A listing with no LF at all gives no entries, even when it holds one whole line without its
  // line end.
  if (end < 0) return {};
  for (QByteArray line : listing.left(end).split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    const QString text = QString::fromUtf8(line);
    if (text.left(5).compare(QLatin1String("total"), Qt::CaseInsensitive) == 0) continue;
    if (text.trimmed().isEmpty()) continue;
    // The "d" test fits a Unix mode column and "<DIR>" a DOS style line; every other line counts
    // as a file.
    const bool isDirectory = text.startsWith(QLatin1Char('d')) || text.contains(QLatin1String("<DIR>"));
    const QString name = text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1).trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) continue;
    if (hideDotFiles && name.startsWith(QLatin1Char('.'))) continue;
    (isDirectory ? directories : files).append({name, isDirectory});
  }
  return directories + files;
}

bool IsSafeLocalName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (QChar c : name)
    if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  return true;
}

}  // namespace vt
