#pragma once
// A small tmpfs mounted for one test (root only), to make a disk really full.

#include <QString>
#include <QTemporaryDir>

namespace vt::test {

class TmpfsMount {
 public:
  explicit TmpfsMount(int kilobytes);
  ~TmpfsMount();
  // Empty when the mount could not be made; why() says why.
  bool ok() const { return m_mounted; }
  QString why() const { return m_why; }
  // The mount point, ending in "/".
  QString dir() const { return m_dir.path() + QLatin1Char('/'); }
  // Fills every byte left with a file of its own, as `dd bs=1` would.
  bool fill();

 private:
  QTemporaryDir m_dir;
  bool m_mounted = false;
  QString m_why;
};

}  // namespace vt::test
