// Directory listings from a server: any bytes parse without harm, and no entry
// is "." or "..", nor (when hidden) a dot file.

#include <cstdlib>

#include "fuzz_support.h"
#include "publish/ftp_listing.h"

using namespace vt;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::StartQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray listing(reinterpret_cast<const char*>(data), qsizetype(size));
  for (bool hide : {false, true}) {
    bool filesStarted = false;
    for (const RemoteEntry& e : ParseListing(listing, hide)) {
      if (e.name == QLatin1String(".") || e.name == QLatin1String("..")) std::abort();
      if (hide && e.name.startsWith(QLatin1Char('.'))) std::abort();
      if (e.directory && filesStarted) std::abort();  // directories first
      filesStarted = filesStarted || !e.directory;
      IsSafeLocalName(e.name);
    }
  }
  return 0;
}
