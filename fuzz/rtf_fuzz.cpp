// The RTF converter: any bytes convert without harm to some HTML and a count.

#include <cstdlib>

#include "editor/rtf/rtf_converter.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  vt::fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray rtf(reinterpret_cast<const char*>(data), qsizetype(size));
  for (bool lower : {false, true}) {
    QString html;
    if (vt::rtfToHtml(rtf, lower, &html) < 0) std::abort();
  }
  return 0;
}
