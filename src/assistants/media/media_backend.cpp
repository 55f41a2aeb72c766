#include "assistants/media/media_backend.h"

#include "preview/plugin_loader.h"

namespace vt {

MediaBackend* LoadMediaBackend(QString* error) {
  PrepareMediaEnvironment();
  auto get = reinterpret_cast<MediaBackendFunction>(PluginSymbol(QStringLiteral("vt_media"), "vtMediaBackend", error));
  return get ? get() : nullptr;
}

}  // namespace vt
