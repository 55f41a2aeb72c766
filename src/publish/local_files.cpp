/*
 * Writes a whole file through WriteFileAtomically when its header is available, otherwise through
 * QSaveFile, which writes a temporary file and renames it over the target only on commit.
 */
#include "publish/local_files.h"

#if __has_include("settings/safe_write.h")
#include "settings/safe_write.h"
#define VT_HAVE_SAFE_WRITE 1
#else
#include <QSaveFile>
#endif

namespace vt {

bool WriteLocalFile(const QString& path, const QByteArray& data, QString* error) {
#ifdef VT_HAVE_SAFE_WRITE
  return WriteFileAtomically(path, data, error);
#else
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
#endif
}

}  // namespace vt
