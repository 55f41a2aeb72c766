#pragma once
// Looking for a text in files without opening them as documents: the files of
// one directory that hold a text, and the files of a tree that match a
// pattern. Both report in batches and stop when told to.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "filters/multifile/file_walk.h"

namespace vt {

// Whether a file holds a text. A text of plain ASCII is looked for in the
// file's bytes, block by block, the end of each block carried over so that a
// match across two blocks is found. Any other text is looked for in the
// decoded file (UTF-8 when valid, else Windows-1252), as the edit control would
// see it. Unless case-sensitive, ASCII letters match in either case; other
// letters only as they are, as in the edit control's own search.
class TextFinder {
 public:
  static constexpr qsizetype BlockSize = 64 * 1024;

  TextFinder(const QString& text, bool caseSensitive, qsizetype blockSize = BlockSize);

  enum class Result { NotFound, Found, Unreadable, Stopped };
  // keepGoing, when given, is asked after each block of a large file; false
  // ends the search of the file with Stopped.
  Result searchFile(const QString& path, QString* error = nullptr,
                    const std::function<bool()>& keepGoing = {}) const;
  // The same test over bytes already read.
  bool containsBytes(const QByteArray& bytes) const;

 private:
  bool blockHolds(const char* data, qsizetype size, QByteArray* scratch) const;
  QString m_text;
  QByteArray m_needle;  // ASCII, lower case unless case-sensitive
  bool m_ascii = true;
  bool m_caseSensitive = false;
  qsizetype m_blockSize;
  // Reused from file to file: most files are small, and a fresh block each
  // time would cost more than reading them.
  mutable QByteArray m_buffer, m_scratch;
};

// Events and stopping for the two searches: processEvents() is called every
// few milliseconds, found() with the next batch of results, and the search
// ends when stopRequested() says so.
class SearchSink {
 public:
  virtual ~SearchSink() = default;
  virtual void found(const QStringList& paths) = 0;
  virtual void processEvents() {}
  virtual bool stopRequested() { return false; }
};

// Result items that are messages, not paths.
QString userInterruptItem();   // "May be incomplete; user interrupt"
QString noMatchesItem();       // "No matches found"
// One item naming how many files or directories could not be read.
QString unreadableItem(int count);

struct SearchOutcome {
  bool interrupted = false;
  std::vector<UnreadablePath> unreadable;
  int matches = 0;
};

// The files of one directory (not its subdirectories) matching the patterns
// whose content holds the text. The caller has checked that some file matches.
SearchOutcome findTextInDirectory(const QString& directory, const FilePatterns& patterns,
                                  const QString& text, bool caseSensitive, SearchSink& sink);

// Every file matching the patterns in the directory and all its subdirectories.
SearchOutcome findFilesInTree(const QString& start, const FilePatterns& patterns,
                              SearchSink& sink);

}  // namespace vt
