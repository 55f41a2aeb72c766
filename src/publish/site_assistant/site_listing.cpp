#include "publish/site_assistant/site_listing.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace vt {

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Start offsets of the blank-separated fields of a line (at most maxFields).
int fieldStarts(const QString& line, qsizetype* starts, qsizetype* ends, int maxFields) {
  int count = 0;
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (i < n && count < maxFields) {
    while (i < n && isBlank(line.at(i))) ++i;
    if (i >= n) break;
    starts[count] = i;
    while (i < n && !isBlank(line.at(i))) ++i;
    ends[count] = i;
    ++count;
  }
  return count;
}

bool allDigits(QStringView s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (!c.isDigit()) return false;
  return true;
}

bool isMonth(QStringView s) {
  static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
  if (s.size() != 3) return false;
  for (const char* m : months)
    if (s.compare(QLatin1String(m), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// "01-01-02" or "01-01-2002" (month, day, year as the server writes them).
bool isDosDate(QStringView s) {
  if (s.size() != 8 && s.size() != 10) return false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const bool dash = i == 2 || i == 5;
    if (dash ? s.at(i) != QLatin1Char('-') : !s.at(i).isDigit()) return false;
  }
  return true;
}

bool isUnixMode(QStringView s) {
  return s.size() >= 10 && QStringView(u"-dlbcpsD").contains(s.at(0));
}

}  // namespace

bool IsSafeEntryName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (QChar c : name) {
    if (c == QLatin1Char('/') || c == QChar(0) || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
      return false;
  }
  return true;
}

bool ParseListingLine(const QString& rawLine, QString* name, bool* directory) {
  QString line = rawLine;
  if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  if (line.trimmed().isEmpty()) return false;
  if (line.left(5).compare(QLatin1String("total"), Qt::CaseInsensitive) == 0) return false;

  qsizetype starts[9];
  qsizetype ends[9];
  const int count = fieldStarts(line, starts, ends, 9);
  auto field = [&](int i) { return QStringView(line).mid(starts[i], ends[i] - starts[i]); };

  if (count == 1 && starts[0] == 0 && ends[0] == line.size()) {
    // A bare name (a server that lists names only).
    *name = line;
    *directory = false;
    return true;
  }
  if (count >= 4 && isDosDate(field(0)) &&
      (field(2) == QLatin1String("<DIR>") || allDigits(field(2)))) {
    *name = line.mid(starts[3]);
    *directory = field(2) == QLatin1String("<DIR>");
    return true;
  }
  if (count >= 8 && isUnixMode(field(0))) {
    // Most servers give owner and group (name in field 9); some only the owner.
    int nameField = -1;
    if (count >= 9 && isMonth(field(5)))
      nameField = 8;
    else if (isMonth(field(4)))
      nameField = 7;
    else if (count >= 9)
      nameField = 8;
    if (nameField < 0) return false;
    QString n = line.mid(starts[nameField]);
    if (line.at(0) == QLatin1Char('l')) {
      const qsizetype arrow = n.indexOf(QLatin1String(" -> "));
      if (arrow >= 0) n.truncate(arrow);
    }
    *name = n;
    *directory = line.at(0) == QLatin1Char('d');
    return true;
  }
  return false;
}

RemoteListing ParseSiteListing(const QByteArray& listing, bool hideDotFiles) {
  RemoteListing result;
  QVector<SiteEntry> files;
  qsizetype pos = 0;
  const qsizetype size = listing.size();
  QString name;
  while (pos < size) {
    qsizetype end = listing.indexOf('\n', pos);
    if (end < 0) end = size;
    const QString line = QString::fromUtf8(listing.constData() + pos, end - pos);
    pos = end + 1;
    bool directory = false;
    if (!ParseListingLine(line, &name, &directory)) continue;
    if (name == QLatin1String(".") || name == QLatin1String("..")) continue;
    if (!IsSafeEntryName(name)) {
      result.refused << name;
      continue;
    }
    if (hideDotFiles && name.startsWith(QLatin1Char('.'))) continue;
    SiteEntry entry{name, directory ? SiteEntryKind::Directory : SiteEntryKind::File, false};
    if (directory)
      result.entries << entry;
    else
      files << entry;
  }
  result.entries += files;
  return result;
}

QStringList MountedVolumes() {
  QStringList roots{QStringLiteral("/")};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady()) continue;
    const QString root = volume.rootPath();
    if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")) ||
        root.startsWith(QLatin1String("/dev")) || root.startsWith(QLatin1String("/run")))
      continue;
    if (!QFileInfo(root).isDir() || roots.contains(root)) continue;
    roots << root;
  }
  std::sort(roots.begin() + 1, roots.end());
  return roots;
}

QVector<SiteEntry> ListLocalDirectory(const QString& path, bool withDrives, bool* ok) {
  QVector<SiteEntry> dirs;
  QVector<SiteEntry> files;
  QDir dir(path);
  const bool readable = dir.exists() && dir.isReadable();
  if (ok) *ok = readable;
  if (readable) {
    const QFileInfoList infos =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& info : infos) {
      if (info.isDir())
        dirs << SiteEntry{info.fileName(), SiteEntryKind::Directory, info.isSymLink()};
      else
        files << SiteEntry{info.fileName(), SiteEntryKind::File, info.isSymLink()};
    }
  }
  auto byCode = [](const SiteEntry& a, const SiteEntry& b) { return a.name < b.name; };
  std::sort(dirs.begin(), dirs.end(), byCode);
  std::sort(files.begin(), files.end(), byCode);
  dirs += files;
  if (withDrives)
    for (const QString& root : MountedVolumes()) dirs << SiteEntry{root, SiteEntryKind::Drive, false};
  return dirs;
}

}  // namespace vt
