#include "preview/plugin_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

#include <unistd.h>

namespace vt {

namespace {

// Modules are looked for beside the program only: "plugins" next to it (a
// build tree) and "../lib/veltrane" (an installation, wherever it was unpacked).
// No absolute path is compiled in, so an installed program never loads a
// module from a build tree.
QStringList searchDirectories() {
  if (!QCoreApplication::instance()) return {};
  const QString app = QCoreApplication::applicationDirPath();
  return {app + QStringLiteral("/plugins"), app + QStringLiteral("/../lib/veltrane")};
}

}  // namespace

void* pluginSymbol(const QString& module, const char* symbol, QString* error) {
  // Loaded libraries stay loaded for the run: their widgets may be alive anywhere.
  static QHash<QString, QLibrary*> loaded;
  QLibrary* lib = loaded.value(module);
  if (!lib) {
    QString reasons;
    for (const QString& dir : searchDirectories()) {
      const QString path = QDir(dir).absoluteFilePath(QStringLiteral("lib") + module + QStringLiteral(".so"));
      if (!QFileInfo::exists(path)) continue;
      auto* candidate = new QLibrary(path);
      if (candidate->load()) {
        lib = candidate;
        break;
      }
      reasons += candidate->errorString() + QLatin1Char('\n');
      delete candidate;
    }
    if (!lib) {
      if (error)
        *error = reasons.isEmpty() ? QStringLiteral("The module %1 is not installed.").arg(module) : reasons.trimmed();
      return nullptr;
    }
    loaded.insert(module, lib);
  }
  void* address = reinterpret_cast<void*>(lib->resolve(symbol));
  if (!address && error) *error = lib->errorString();
  return address;
}

void prepareEmbeddedBrowserEnvironment() {
  if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void prepareEmbeddedBrowserStart() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  prepareEmbeddedBrowserEnvironment();
}

void prepareMediaEnvironment() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

}  // namespace vt
