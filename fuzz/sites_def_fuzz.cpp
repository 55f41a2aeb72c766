// Records of sites.def: any bytes decode without harm, and the password
// scrambling is its own inverse.

#include <cstdlib>

#include "fuzz_support.h"
#include "publish/sites.h"

using namespace vt;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Records come whole from the file reader (a short tail is never decoded).
  QByteArray record(reinterpret_cast<const char*>(data), qsizetype(size));
  record = record.leftJustified(SiteRecordSize, ' ', true);
  const SiteDefinition site = decodeSiteRecord(record);
  if (scramblePassword(scramblePassword(site.password)) != site.password) std::abort();
  decodeSiteRecord(encodeSiteRecord(site));
  isNumericAddress(site.address);
  siteWebRootPrefix(site.webRoot);
  return 0;
}
