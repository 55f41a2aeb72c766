// Directory listings from a server: any bytes parse without harm; no entry is
// "." or "..", nor (when hidden) a dot file, nor a name that could reach outside
// the listed directory.

#include <cstdlib>

#include "fuzz_support.h"
#include "publish/site_assistant/site_listing.h"

using namespace vt;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray listing(reinterpret_cast<const char*>(data), qsizetype(size));
  for (bool hide : {false, true}) {
    bool filesStarted = false;
    for (const SiteEntry& e : parseSiteListing(listing, hide).entries) {
      if (!isSafeEntryName(e.name)) std::abort();
      if (hide && e.name.startsWith(QLatin1Char('.'))) std::abort();
      const bool directory = e.kind == SiteEntryKind::Directory;
      if (directory && filesStarted) std::abort();  // directories first
      filesStarted = filesStarted || !directory;
    }
  }
  return 0;
}
