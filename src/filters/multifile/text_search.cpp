/*
 * Tests whether files hold a text and walks a tree for pattern-matched files, handing paths to a
 * SearchSink through a Pacer that batches results, runs events on its own timer and checks for
 * Stop on every tick. TextFinder searches raw bytes with memmem for an ASCII text, lowering both
 * sides when case is ignored, and searches the decoded file for any other text. Its block buffers
 * are kept between files. findTextInDirectory tests each listed file and findFilesInTree drains a
 * TreeWalk. Both end through finish, which sends the pending paths first and then the message
 * items.
 */
#include "filters/multifile/text_search.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "settings/safe_write.h"
#include "settings/text_codec.h"

namespace vt {

namespace {

// Results are handed on and events run at most this often.
constexpr int BatchMilliseconds = 40;
constexpr int EventMilliseconds = 15;

bool isAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

void lowerAscii(char* data, qsizetype size) {
  for (qsizetype i = 0; i < size; ++i) {
    const unsigned char c = static_cast<unsigned char>(data[i]);
    // Values below 'A' wrap to large unsigned numbers, so one compare selects 'A'..'Z'; setting
    // bit 0x20 lowers it, e.g. 'G' 0x47 becomes 'g' 0x67.
    if (unsigned(c - 'A') < 26u) data[i] = char(c | 0x20);
  }
}

// Case is ignored for ASCII letters only, as the edit control's search does, so
// an opened file finds what the list found.
QString foldedText(QString text) {
  for (QChar& c : text)
    if (unsigned(c.unicode() - u'A') < 26u) c = QChar(c.unicode() | 0x20);
  return text;
}

// Hands results on in batches and lets events run every few milliseconds.
class Pacer {
 public:
  explicit Pacer(SearchSink& sink) : m_sink(sink) {
    m_batch.start();
    m_events.start();
  }
  void add(const QString& path) { m_pending.append(path); }
  // Returns true when the search is to stop.
  bool tick() {
    // A batch goes out only when something is pending and 40 ms have passed since the last flush;
    // events run on a separate 15 ms timer.
    if (!m_pending.isEmpty() && m_batch.elapsed() >= BatchMilliseconds) flush();
    if (m_events.elapsed() >= EventMilliseconds) {
      m_sink.processEvents();
      m_events.restart();
    }
    // Stop is asked on every tick, not only when a timer has run out.
    return m_sink.stopRequested();
  }
  void flush() {
    if (!m_pending.isEmpty()) m_sink.found(m_pending);
    m_pending.clear();
    m_batch.restart();
  }

 private:
  SearchSink& m_sink;
  QStringList m_pending;
  QElapsedTimer m_batch, m_events;
};

void finish(Pacer& pacer, SearchSink& sink, const SearchOutcome& outcome, bool withNoMatchesItem) {
  QStringList tail;
  // Only an unstopped search with no hits gets "No matches found"; findFilesInTree passes false,
  // so an empty tree reports nothing.
  if (withNoMatchesItem && outcome.matches == 0 && !outcome.interrupted) tail.append(noMatchesItem());
  if (!outcome.unreadable.empty()) tail.append(unreadableItem(int(outcome.unreadable.size())));
  if (outcome.interrupted) tail.append(userInterruptItem());
  pacer.flush();
  if (!tail.isEmpty()) sink.found(tail);
}

}  // namespace

TextFinder::TextFinder(const QString& text, bool caseSensitive, qsizetype blockSize)
    : m_text(text), m_caseSensitive(caseSensitive), m_blockSize(std::max<qsizetype>(blockSize, 1)) {
  m_ascii = isAscii(text);
  if (m_ascii) {
    // Every character is below 0x80 here, so Latin-1 gives exactly one byte per character.
    m_needle = text.toLatin1();
    if (!caseSensitive) lowerAscii(m_needle.data(), m_needle.size());
  } else if (!caseSensitive) {
    // Folded once here, so containsBytes only has to fold the file's text.
    m_text = foldedText(text);
  }
}

bool TextFinder::blockHolds(const char* data, qsizetype size, QByteArray* scratch) const {
  if (m_caseSensitive)
    return ::memmem(data, size_t(size), m_needle.constData(), size_t(m_needle.size())) != nullptr;
  // The lowered copy is compared with the needle, which was lowered in the constructor.
  scratch->resize(size);
  std::memcpy(scratch->data(), data, size_t(size));
  lowerAscii(scratch->data(), size);
  return ::memmem(scratch->constData(), size_t(size), m_needle.constData(),
                  size_t(m_needle.size())) != nullptr;
}

bool TextFinder::containsBytes(const QByteArray& bytes) const {
  // An empty needle would match any block, so an empty text counts as absent.
  if (m_needle.isEmpty() && m_ascii) return false;
  if (m_ascii) {
    QByteArray scratch;
    return blockHolds(bytes.constData(), bytes.size(), &scratch);
  }
  const QString text = decodeText(bytes);
  return m_caseSensitive ? text.contains(m_text) : foldedText(text).contains(m_text);
}

TextFinder::Result TextFinder::searchFile(const QString& path, QString* error,
                                          const std::function<bool()>& keepGoing) const {
  // An empty text is NotFound without opening the file.
  if (m_text.isEmpty()) return Result::NotFound;
  if (!m_ascii) {
    QByteArray bytes;
    // The whole file is read and decoded before the test; no block reading or keepGoing applies.
    if (!readFileBytes(path, &bytes, error)) return Result::Unreadable;
    return containsBytes(bytes) ? Result::Found : Result::NotFound;
  }
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    return Result::Unreadable;
  }
  // The last needle-length - 1 bytes of a block go before the next one, so a
  // match that straddles the boundary is seen whole.
  const qsizetype carry = m_needle.size() - 1;
  // Room for the carried bytes plus one block, e.g. needle "abcd" gives 3 + 65536 bytes. It is
  // reallocated only when that size differs from the kept buffer's.
  if (m_buffer.size() != carry + m_blockSize) m_buffer = QByteArray(carry + m_blockSize, Qt::Uninitialized);
  QByteArray& buffer = m_buffer;
  QByteArray& scratch = m_scratch;
  qsizetype kept = 0;
  Result result = Result::NotFound;
  for (;;) {
    // New bytes go after the carried ones, so the block tested is kept + n bytes.
    const ssize_t n = ::read(fd, buffer.data() + kept, size_t(m_blockSize));
    if (n < 0) {
      // An interrupted read is retried, not reported.
      if (errno == EINTR) continue;
      if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
      result = Result::Unreadable;
      break;
    }
    if (n == 0) break;
    const qsizetype size = kept + n;
    if (blockHolds(buffer.constData(), size, &scratch)) {
      result = Result::Found;
      break;
    }
    // Asked only after a block without a match.
    if (keepGoing && !keepGoing()) {
      result = Result::Stopped;
      break;
    }
    // The min covers a first block shorter than the carry.
    kept = std::min(carry, size);
    std::memmove(buffer.data(), buffer.constData() + size - kept, size_t(kept));
  }
  ::close(fd);
  return result;
}

QString userInterruptItem() { return QStringLiteral("May be incomplete; user interrupt"); }
QString noMatchesItem() { return QStringLiteral("No matches found"); }
QString unreadableItem(int count) {
  return count == 1 ? QStringLiteral("One file or directory could not be read")
                    : QString::number(count) + QStringLiteral(" files or directories could not be read");
}

SearchOutcome findTextInDirectory(const QString& directory, const FilePatterns& patterns,
                                  const QString& text, bool caseSensitive, SearchSink& sink) {
  SearchOutcome outcome;
  Pacer pacer(sink);
  QStringList files;
  QString error;
  if (!listMatchingFiles(directory, patterns, &files, &error)) {
    // An unlisted directory still ends through finish, giving "No matches found" and the
    // unreadable count.
    outcome.unreadable.push_back({directory, error});
    finish(pacer, sink, outcome, true);
    return outcome;
  }
  const TextFinder finder(text, caseSensitive);
  // A large file is read block by block; Stop is heard between its blocks too.
  bool stopped = false;
  // The stop is recorded so that the check after the file breaks without ticking again.
  const auto keepGoing = [&] { return !(stopped = pacer.tick()); };
  for (const QString& path : files) {
    switch (finder.searchFile(path, &error, keepGoing)) {
      case TextFinder::Result::Found:
        pacer.add(path);
        ++outcome.matches;
        break;
      case TextFinder::Result::Unreadable:
        // The error text is the one searchFile just set, since the same string is reused for every
        // file.
        outcome.unreadable.push_back({path, error});
        break;
      case TextFinder::Result::NotFound:
      case TextFinder::Result::Stopped:
        break;
    }
    if (stopped || pacer.tick()) {
      outcome.interrupted = true;
      break;
    }
  }
  finish(pacer, sink, outcome, true);
  return outcome;
}

SearchOutcome findFilesInTree(const QString& start, const FilePatterns& patterns,
                              SearchSink& sink) {
  SearchOutcome outcome;
  Pacer pacer(sink);
  TreeWalk walk(start, patterns);
  QStringList files;
  while (walk.next(&files)) {
    for (const QString& f : files) pacer.add(f);
    outcome.matches += int(files.size());
    // Cleared so each batch of the walk is added once.
    files.clear();
    if (pacer.tick()) {
      outcome.interrupted = true;
      break;
    }
  }
  // Taken even after an interruption, so the paths already found unreadable are still counted.
  outcome.unreadable = walk.unreadable();
  finish(pacer, sink, outcome, false);
  return outcome;
}

}  // namespace vt
