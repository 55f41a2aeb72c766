#pragma once
// Finding files on disk: file patterns, the files of one directory and the walk
// through a directory tree.
//
// Paths are kept as the file system spells them. The walk never follows a
// symbolically linked directory and never enters a directory twice, so a link
// loop cannot make it endless; a file reached through a link is listed by its
// real path, once.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace vt {

// A pattern text such as "*.htm;*.html": wildcards ("*" any run, "?" one
// character) split at ";", matched without regard to case. "*.*" and "*"
// match every name, also one without a full stop.
class FilePatterns {
 public:
  FilePatterns() = default;
  explicit FilePatterns(const QString& text);
  bool matches(QStringView name) const;
  bool matchesEverything() const { return m_all; }

 private:
  QStringList m_patterns;  // case-folded
  bool m_all = false;
};

// One wildcard pattern against a name; both already case-folded.
bool wildcardMatch(QStringView pattern, QStringView name);

// A directory or file that could not be read, with the reason.
struct UnreadablePath {
  QString path;
  QString reason;
};

// The files of one directory (no subdirectories) that match the patterns, in
// the order the file system gives them. A link to a file counts as a file.
// False with the reason when the directory cannot be read.
bool listMatchingFiles(const QString& directory, const FilePatterns& patterns, QStringList* files,
                       QString* error = nullptr);

// A directory with the separator at its end, as the lists show it.
QString withSeparator(const QString& directory);

// Walks a tree depth first with an explicit stack: each step reads one
// directory, gives its matching files (file system order) and queues its
// subdirectories (name order).
class TreeWalk {
 public:
  TreeWalk(const QString& start, const FilePatterns& patterns);
  // The matching files of the next directory (possibly none); false when the
  // walk is over.
  bool next(QStringList* files);
  const std::vector<UnreadablePath>& unreadable() const { return m_unreadable; }

 private:
  struct Dir {
    QString path;  // without a trailing separator, except the root "/"
  };
  std::vector<Dir> m_stack;
  FilePatterns m_patterns;
  QSet<QString> m_listed;  // real paths of the files given so far
  QSet<QPair<quint64, quint64>> m_visited;  // device and inode of each directory entered
  std::vector<UnreadablePath> m_unreadable;
};

// The real path of a file (links and "." ".." resolved); the path unchanged
// when it cannot be resolved.
QString realFilePath(const QString& path);

}  // namespace vt
