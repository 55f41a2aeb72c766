#include "preview/display_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/safe_write.h"
#include "settings/temporary_files.h"

namespace vt {

QString displayFileDirectory(const Program& program, const QString& documentPath, bool untitled) {
  if (untitled) return program.programDirectory;
  const QFileInfo info(documentPath);
  if (!info.isFile()) return QString();
  QString dir = info.absolutePath();
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  return dir;
}

QString writeDisplayFile(const Program& program, FileNameObject& names, const QString& directory,
                         const QString& text, TextEncoding encoding, QString* error) {
  // Enough tries to step over a few names taken by links or by other programs.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString path = names.getUniqueFileName(program, QString(), 0, QStringLiteral(".htm"), directory);
    // Listed before it exists, so the next run removes it after a crash.
    noteTemporaryFileMaking(path);
    QFile reserve(path);
    if (!reserve.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      noteTemporaryFileGone(path);  // someone else's name
      if (QFileInfo(path).isSymLink() || QFile::exists(path)) {
        // A link (possibly dangling) or a file that appeared meanwhile: the next name.
        names.getUniqueFileName(program, QString(), names.counter() + 1, QStringLiteral(".htm"), directory);
        continue;
      }
      if (error) *error = QStringLiteral("Cannot write %1: %2").arg(path, reserve.errorString());
      return QString();
    }
    reserve.close();
    QString writeError;
    if (!writeFileAtomically(path, encodeText(text, encoding), &writeError)) {
      removeDisplayFile(path);
      if (error) *error = writeError;
      return QString();
    }
    return path;
  }
  if (error) *error = QStringLiteral("Cannot find a free display file name in %1").arg(directory);
  return QString();
}

bool removeDisplayFile(const QString& path) {
  if (path.isEmpty()) return true;
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) {
    noteTemporaryFileGone(path);
    return true;
  }
  const bool removed = QFile::remove(path);
  if (removed) noteTemporaryFileGone(path);
  return removed;
}

QString displayFileUrl(const QString& path) {
  return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

}  // namespace vt
