#pragma once
// The program's own temporary files: the ".NAME.vt-XXXXXX" files of the atomic
// writer and the "~ez####.htm" display copies beside documents.
//
// A run that is killed or crashes leaves them behind. So each run keeps a small
// ledger in the program directory ("TempLedgers/run-PID-TIME.ledger"): every
// temporary path is written to it ("+PATH") before the file is made, and
// "-PATH" once the file is gone or renamed into place; an orderly end deletes
// the ledger. The run holds a lock (flock) on its ledger for as long as it
// lives, and the kernel drops that lock when the process dies however it dies,
// so the next run tells a dead run's ledger from a live one's and removes the
// files the dead run left: only those it listed, never a file that merely has
// such a name.

#include <QString>
#include <QStringView>

#include <mutex>

namespace vt {

class TemporaryFileLedger {
 public:
  // Starts this run's ledger in the program directory and makes it the ledger
  // the writers of this process record in (the writers are made deep inside
  // code that knows no Program, so the run's ledger is found through here).
  explicit TemporaryFileLedger(const QString& programDirectory);
  // An orderly end: the ledger and its lock go.
  ~TemporaryFileLedger();
  TemporaryFileLedger(const TemporaryFileLedger&) = delete;
  TemporaryFileLedger& operator=(const TemporaryFileLedger&) = delete;

  bool isOpen() const { return m_fd >= 0; }
  QString path() const { return m_path; }
  void recordMaking(const QString& path);
  void recordGone(const QString& path);

 private:
  void append(char mark, const QString& path);

  QString m_path;
  int m_fd = -1;
  std::mutex m_mutex;
};

// The folder of the ledgers inside the program directory.
QString temporaryLedgerDirectory(const QString& programDirectory);

// Records in this run's ledger, if there is one (tests and tools without a
// ledger record nothing).
void noteTemporaryFileMaking(const QString& path);
void noteTemporaryFileGone(const QString& path);

// Removes the temporary files that ended runs listed and did not see gone,
// and those runs' ledgers. A live run's ledger (locked) is left alone. Returns
// how many files were removed.
int removeStaleTemporaryFiles(const QString& programDirectory);

// True for a name the program gives its temporary files (".NAME.vt-XXXXXX",
// "~ez####.htm"). Listings for searching and publishing leave such files out.
bool isProgramTemporaryName(QStringView fileName);

}  // namespace vt
