#pragma once
// The one way the program writes a file, and the one way it reads a whole file.
//
// writeFileAtomically leaves the target either as it was or holding exactly the
// new bytes: the data goes to a temporary file in the same directory, every
// write and the final flush are checked, the data is synced to the disk, and
// only then the temporary file is renamed over the target. On any failure
// (full disk, quota, I/O error) the temporary file is removed, the old file is
// untouched and false comes back with a readable reason in *error.
//
// A symbolic link is written through (the link stays, its target changes). An
// existing file keeps its permissions (and, when the program may set it, its
// owner); a new file gets the usual permissions for the user's umask, or the
// mode given.

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QHash>
#include <QString>

namespace vt {

bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error);

// As above, and the file ends up with exactly these permissions whether it
// existed or not (0600 for files that hold passwords).
bool writeFileAtomically(const QString& path, const QByteArray& data,
                         QFileDevice::Permissions mode, QString* error);

// The same protocol for a file that arrives in pieces (a download): open()
// makes the temporary file beside the target, write() appends, commit() syncs
// and renames over the target. A writer destroyed or abandoned before commit()
// removes its temporary file and leaves the target as it was.
//
// commit() is finish() with DataSync::Now, replaceTarget() and a sync of the
// directory. A batch of files calls the steps itself: finish() each file with
// DataSync::Deferred, make them all durable with one FileSystemSync, then
// replaceTarget() each and sync again for the renames.
class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool open(const QString& path, QString* error);
  // False once a write has failed; the reason comes with commit() or finish().
  bool write(QByteArrayView data);
  // An existing file keeps its permissions and owner unless forcedMode is given.
  bool commit(QString* error, const QFileDevice::Permissions* forcedMode = nullptr);
  void abandon();
  // Why a write failed ("Cannot write PATH: No space left on device"); empty
  // while every write succeeded.
  QString writeFailure() const;

  enum class DataSync { Now, Deferred };
  // Ends the temporary file: permissions and owner as commit() sets them, the
  // data synced unless deferred, the file closed. On failure the temporary
  // file is removed.
  bool finish(QString* error, DataSync sync, const QFileDevice::Permissions* forcedMode = nullptr);
  // Renames the finished temporary file over the target; on failure it is removed.
  bool replaceTarget(QString* error);
  // The path as given to open().
  const QString& path() const { return m_path; }

 private:
  friend class FileSystemSync;
  // Removes the temporary file and notes it gone.
  void removeTemporary();
  QString m_path;
  QByteArray m_targetName;
  QByteArray m_tempName;
  QByteArray m_directory;
  QString m_error;
  int m_fd = -1;
  bool m_failed = false;
  bool m_finished = false;
  bool m_existed = false;
  unsigned m_oldMode = 0;
  unsigned m_oldUid = 0;
  unsigned m_oldGid = 0;
  quint64 m_device = 0;
};

// One sync for many files: every file system that holds a temporary file of
// the writers added is synced once (syncfs), which costs far less than one
// fsync per file when a batch replaces thousands of them.
class FileSystemSync {
 public:
  void add(const AtomicFileWriter& file);
  // False with the system's reason when a file system reports an error.
  bool sync(QString* reason) const;

 private:
  QHash<quint64, QByteArray> m_directories;
};

// "Cannot write PATH: reason", the text of every failed write.
QString writeErrorText(const QString& path, const QString& reason);

// Owner read and write only.
inline constexpr QFileDevice::Permissions PrivateFileMode =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Reads the whole file with plain reads in blocks, never through a mapping, so
// a file that another program truncates or rewrites meanwhile gives the bytes
// read up to that moment instead of a crash. False with a reason when the file
// cannot be opened or a read fails.
bool readFileBytes(const QString& path, QByteArray* data, QString* error);

// Where readFileBlocks hands a file's bytes.
class FileBlockSink {
 public:
  virtual ~FileBlockSink() = default;
  // Once, before the first block: the file's size when it was opened (0 when it
  // has none, as a pipe). The bytes that follow may be fewer or more.
  virtual void begin(qint64 sizeWhenOpened) = 0;
  // The next bytes of the file, in order; the view is valid during the call only.
  virtual void take(QByteArrayView block) = 0;
  // True when the reading should end before the next block (the user
  // cancelled); the read then reports failure with the reason "cancelled".
  virtual bool stopRequested() const { return false; }
};

// Reads the file as readFileBytes does, but hands it on block by block through
// one small buffer, so a large file costs no second buffer of its own size.
// Blocks handed on before a failed read stay handed on.
inline constexpr qsizetype ReadBlockBytes = qsizetype(1) << 20;
bool readFileBlocks(const QString& path, FileBlockSink& sink, QString* error,
                    qsizetype blockBytes = ReadBlockBytes);

}  // namespace vt
