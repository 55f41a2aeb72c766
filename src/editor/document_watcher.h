#pragma once
// Open documents follow their files on disk. One watcher per program looks
// after the file of every edit window: when another program (or the multiple-
// file replace) changes a file, an unmodified window reloads it, keeping caret
// and view, and says so in the status panel; a modified window asks whether to
// reload or keep its text; a deleted file leaves the text in its window, marked
// modified. A save over a file that changed since the window read or wrote it
// asks first.
//
// The program's own saves never count as a change: each window keeps the stamp
// (size, modification time to the nanosecond, inode) of the file as it last
// read or wrote it. A save by renaming a new file over the old one, as every
// careful writer does (this program too), ends the watch of the old file, so
// the file is watched again after every change and every save; its directory
// is watched too, so a file that comes back after a deletion is seen.

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <list>

namespace vt {

class EditWindow;
class Program;

// What the program last knew of a file.
struct DiskStamp {
  bool exists = false;
  qint64 size = 0;
  qint64 modifiedNs = 0;  // since the epoch
  quint64 inode = 0;
  quint64 device = 0;

  static DiskStamp of(const QString& path);
  bool operator==(const DiskStamp&) const = default;
};

class DocumentWatcher : public QObject {
  Q_OBJECT
 public:
  explicit DocumentWatcher(Program& program);

  // The window shows the file at path, read or written when it was `stamp`
  // (taken before reading, after writing). Replaces what the window showed before.
  void watch(EditWindow* window, const QString& path, const DiskStamp& stamp);
  void forget(EditWindow* window);
  // True when the window's file exists and is no longer what the window last
  // read or wrote (a file not watched has not changed).
  bool changedOnDisk(const EditWindow* window) const;
  // Looks at every watched file at once, without waiting for the system's
  // notice: after the program itself has written files.
  void checkNow();
  // While held, notices wait; the last release looks at every file.
  void hold();
  void release();

  // What is watched now (files and directories), for tests.
  QStringList watchedPaths() const;

 private:
  struct Entry {
    QPointer<EditWindow> window;
    QString path;
    DiskStamp read;  // as the window last read or wrote it
    DiskStamp seen;  // as last looked at (a question answered is not asked again)
    // Marked modified only because the file was deleted: a file that comes
    // back reloads as if the window were unmodified.
    bool modifiedByDeletion = false;
  };
  Entry* find(const EditWindow* window);
  const Entry* find(const EditWindow* window) const;
  void noteChange(const QString& path);
  void checkPending();
  void check(Entry& entry);
  void reload(Entry& entry);
  // Watches the files and directories of the entries again, each anew.
  void rewatch(const QSet<QString>& paths);
  void dropClosedWindows();

  Program& m_program;
  QFileSystemWatcher m_watcher;
  // Collects the notices of one burst of writes into one look.
  QTimer m_settle;
  std::list<Entry> m_entries;  // stable while a question is up
  QSet<QString> m_pending;  // paths (files and directories) noticed
  bool m_checkAll = false;
  int m_holds = 0;
  bool m_checking = false;
};

// The program's watcher, made on first use; it goes with the program.
DocumentWatcher& documentWatcher(Program& program);

// Before a save to path: when the window's file changed on disk since it was
// opened or saved, asks whether to save over it. True when the save may go on.
bool mayOverwriteDocumentFile(Program& program, EditWindow* window, const QString& path);

// Holds the watcher's notices while the program writes files itself.
class DocumentWatchHold {
 public:
  explicit DocumentWatchHold(Program& program) : m_watcher(documentWatcher(program)) { m_watcher.hold(); }
  ~DocumentWatchHold() { m_watcher.release(); }
  DocumentWatchHold(const DocumentWatchHold&) = delete;
  DocumentWatchHold& operator=(const DocumentWatchHold&) = delete;

 private:
  DocumentWatcher& m_watcher;
};

}  // namespace vt
