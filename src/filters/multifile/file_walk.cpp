#include "filters/multifile/file_walk.h"

#include "settings/temporary_files.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace vt {

namespace {

QString systemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

QString folded(QStringView text) {
  QString out = text.toString();
  for (QChar& c : out)
    if (!c.isSurrogate()) c = c.toCaseFolded();
  return out;
}

QString joinPath(const QString& dir, const QString& name) {
  return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}

enum class EntryKind { File, Directory, Other };

struct Entry {
  QString name;
  EntryKind kind = EntryKind::Other;
  bool link = false;  // a symbolic link (to a file: a directory link is Other)
};

// Reads the entries of a directory in the order the file system gives them.
// Directory links are reported as Other, so they are never entered.
bool readEntries(const QString& dir, std::vector<Entry>* entries, QString* error,
                 QPair<quint64, quint64>* id = nullptr) {
  const QByteArray dirName = QFile::encodeName(dir);
  DIR* d = ::opendir(dirName.constData());
  if (!d) {
    if (error) *error = systemReason(errno);
    return false;
  }
  if (id) {
    struct stat st {};
    if (::fstat(::dirfd(d), &st) == 0) *id = qMakePair(quint64(st.st_dev), quint64(st.st_ino));
  }
  const int fd = ::dirfd(d);
  errno = 0;
  while (dirent* e = ::readdir(d)) {
    const char* n = e->d_name;
    if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0))) continue;
    Entry entry;
    unsigned char type = e->d_type;
    if (type == DT_UNKNOWN) {
      struct stat st {};
      if (::fstatat(fd, n, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISREG(st.st_mode)) type = DT_REG;
        else if (S_ISDIR(st.st_mode)) type = DT_DIR;
        else if (S_ISLNK(st.st_mode)) type = DT_LNK;
      }
    }
    if (type == DT_REG) {
      entry.kind = EntryKind::File;
    } else if (type == DT_DIR) {
      entry.kind = EntryKind::Directory;
    } else if (type == DT_LNK) {
      struct stat st {};
      if (::fstatat(fd, n, &st, 0) == 0 && S_ISREG(st.st_mode)) {
        entry.kind = EntryKind::File;
        entry.link = true;
      }
    }
    if (entry.kind != EntryKind::Other) {
      entry.name = QFile::decodeName(QByteArray(n));
      entries->push_back(std::move(entry));
    }
    errno = 0;
  }
  const int readError = errno;
  ::closedir(d);
  if (readError != 0) {
    if (error) *error = systemReason(readError);
    return false;
  }
  return true;
}

// Adds the matching files of the entries; a linked file by its real path, and
// no path twice.
void addFiles(const QString& dir, const std::vector<Entry>& entries, const FilePatterns& patterns,
              QSet<QString>* listed, QStringList* files) {
  for (const Entry& e : entries) {
    if (e.kind != EntryKind::File || !patterns.matches(e.name)) continue;
    // The program's own temporary files (a save in progress, a preview copy)
    // are never searched, replaced or listed.
    if (isProgramTemporaryName(e.name)) continue;
    QString path = joinPath(dir, e.name);
    if (e.link) path = realFilePath(path);
    if (listed->contains(path)) continue;
    listed->insert(path);
    files->append(path);
  }
}

QString stripSeparator(QString dir) {
  while (dir.size() > 1 && dir.endsWith(QLatin1Char('/'))) dir.chop(1);
  return dir;
}

}  // namespace

FilePatterns::FilePatterns(const QString& text) {
  for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString p = part.trimmed();
    if (p.isEmpty()) continue;
    if (p == QLatin1String("*.*") || p == QLatin1String("*")) m_all = true;
    m_patterns.append(folded(p));
  }
}

bool FilePatterns::matches(QStringView name) const {
  if (m_all) return true;
  if (m_patterns.isEmpty()) return false;
  const QString n = folded(name);
  for (const QString& p : m_patterns)
    if (wildcardMatch(p, n)) return true;
  return false;
}

bool wildcardMatch(QStringView pattern, QStringView name) {
  // Greedy matching with one back-track point: linear for patterns of one "*"
  // and at worst pattern length times name length.
  qsizetype p = 0, n = 0, starP = -1, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
      starP = ++p;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (starP >= 0) {
      p = starP;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == QLatin1Char('*')) ++p;
  return p == pattern.size();
}

bool listMatchingFiles(const QString& directory, const FilePatterns& patterns, QStringList* files,
                       QString* error) {
  std::vector<Entry> entries;
  if (!readEntries(directory, &entries, error)) return false;
  QSet<QString> listed;
  addFiles(stripSeparator(directory), entries, patterns, &listed, files);
  return true;
}

QString withSeparator(const QString& directory) {
  return directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
}

QString realFilePath(const QString& path) {
  char buffer[PATH_MAX];
  if (::realpath(QFile::encodeName(path).constData(), buffer)) return QFile::decodeName(buffer);
  return path;
}

TreeWalk::TreeWalk(const QString& start, const FilePatterns& patterns) : m_patterns(patterns) {
  // The start itself may be reached through a link; below it, no link is followed.
  char buffer[PATH_MAX];
  const QByteArray name = QFile::encodeName(start);
  QString root = ::realpath(name.constData(), buffer) ? QFile::decodeName(buffer) : start;
  m_stack.push_back({stripSeparator(root)});
}

bool TreeWalk::next(QStringList* files) {
  if (m_stack.empty()) return false;
  const Dir dir = std::move(m_stack.back());
  m_stack.pop_back();
  std::vector<Entry> entries;
  QString error;
  QPair<quint64, quint64> id{0, 0};
  if (!readEntries(dir.path, &entries, &error, &id)) {
    m_unreadable.push_back({dir.path, error});
    return true;
  }
  // A directory mounted inside itself (bind mounts) is entered once.
  if (id != qMakePair(quint64(0), quint64(0))) {
    if (m_visited.contains(id)) return true;
    m_visited.insert(id);
  }
  addFiles(dir.path, entries, m_patterns, &m_listed, files);
  QStringList subdirs;
  for (const Entry& e : entries)
    if (e.kind == EntryKind::Directory) subdirs.append(e.name);
  std::sort(subdirs.begin(), subdirs.end());
  // Pushed last first, so the first name is walked next.
  for (auto it = subdirs.crbegin(); it != subdirs.crend(); ++it)
    m_stack.push_back({joinPath(dir.path, *it)});
  return true;
}

}  // namespace vt
