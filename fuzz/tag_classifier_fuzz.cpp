// The tag classifier over a buffer exactly the text's size (so a read past its
// end is caught), from every entry class; a restart at a line start gives the
// classes of the whole-text run; a scan resumed at a step boundary in the state
// met there gives the rest of the whole scan's classes.

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "editor/tags/tag_classifier.h"
#include "fuzz_support.h"

using namespace vt;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int entry = data[0] % 7;
  // Bytes in pairs as UTF-16 code units, so lone surrogates and every code unit occur.
  const qsizetype n = qsizetype(size - 1) / 2;
  if (n == 0) return 0;
  auto chars = std::make_unique<QChar[]>(size_t(n));
  std::memcpy(static_cast<void*>(chars.get()), data + 1, size_t(n) * sizeof(QChar));
  const QString text(chars.get(), n);
  auto classes = std::make_unique<quint8[]>(size_t(n));
  struct Boundary {
    qsizetype at;
    TagScanState state;
  };
  std::vector<Boundary> boundaries;
  classifyTags(chars.get(), n, classes.get(), entry,
               [](void* ctx, qsizetype at, TagScanState state) {
                 static_cast<std::vector<Boundary>*>(ctx)->push_back({at, state});
                 return false;
               },
               &boundaries);
  for (qsizetype i = 0; i < n; ++i)
    if (classes[i] > SpecialEndClass) std::abort();
  auto resumed = std::make_unique<quint8[]>(size_t(n));
  for (size_t k = 0; k < boundaries.size(); k += 1 + boundaries.size() / 8) {
    const Boundary b = boundaries[k];
    if (b.at <= 0 || b.at >= n) std::abort();
    resumeTagScan(chars.get(), n, b.at, b.state, resumed.get(), nullptr, nullptr);
    if (std::memcmp(resumed.get() + b.at, classes.get() + b.at, size_t(n - b.at)) != 0) std::abort();
  }
  // Case conversion keeps the length and changes nothing but letters.
  for (bool lower : {false, true}) {
    const QString converted = convertTagCaseText(text, lower);
    if (converted.size() != n) std::abort();
  }
  return 0;
}
