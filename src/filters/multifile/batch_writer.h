#pragma once
// Replaces many files at once, each atomically and durably, through the
// program's one safe writer (settings/safe_write.h): the data goes to a
// temporary file beside the target, every write and the close are checked, a
// link is written through, permissions (and for root the owner) are kept, a
// read-only file is refused, and on failure the old file stays as it was.
//
// The difference is the syncing. Instead of one fsync per file in sequence, the
// temporary files of a batch are all written first, then synced with one
// syncfs per file system, and only then renamed over their targets; a second
// syncfs makes the renames durable. A batch is committed when it grows large
// and when the caller asks.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace vt {

class AtomicFileWriter;

class BatchWriter {
 public:
  // Called once per file after its commit: ok, or the reason it failed.
  using Done = std::function<void(int id, bool ok, const QString& error)>;

  explicit BatchWriter(Done done);
  ~BatchWriter();  // commits what is pending

  // Queues new bytes for path and returns their id. The temporary file is
  // written at once; a failure is reported through Done at the next commit.
  // With after >= 0 the file is renamed only when the file with that id was
  // renamed successfully (a backup before the file it protects).
  int add(const QString& path, const QByteArray& data, int after = -1);
  // Syncs and renames everything queued.
  void commit();

  // A batch is committed by add() once it holds this many files or bytes.
  static constexpr int MaxFiles = 2048;
  static constexpr qsizetype MaxBytes = 64 << 20;

 private:
  struct Item {
    int id = 0;
    int after = -1;
    // Holds a finished temporary file until the rename; null once the file failed.
    std::unique_ptr<AtomicFileWriter> file;
    QString error;
  };
  std::vector<Item> m_items;
  Done m_done;
  int m_nextId = 0;
  qsizetype m_bytes = 0;
};

}  // namespace vt
