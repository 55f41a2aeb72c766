/*
 * Loads the vt_media module, looks up its exported factory function and returns the backend it
 * makes, or null when no function is found.
 */
#include "assistants/media/media_backend.h"

#include "preview/plugin_loader.h"

namespace vt {

MediaBackend* loadMediaBackend(QString* error) {
  prepareMediaEnvironment();
  auto get = reinterpret_cast<MediaBackendFunction>(pluginSymbol(QStringLiteral("vt_media"), "vtMediaBackend", error));
  return get ? get() : nullptr;
}

}  // namespace vt
