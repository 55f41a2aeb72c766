#pragma once
// One running copy per program directory, told by a lock file. A lock left by a
// copy that was killed is taken over.

#include <QLockFile>
#include <QString>
#include <memory>

namespace vt {

class SingleInstance {
 public:
  explicit SingleInstance(const QString& programDirectory);
  // True when this copy holds the lock (no other copy runs).
  bool acquired() const { return m_acquired; }

 private:
  std::unique_ptr<QLockFile> m_lock;
  bool m_acquired = false;
};

// The text of the warning shown to a second copy started without a file.
QString alreadyRunningText();

}  // namespace vt
