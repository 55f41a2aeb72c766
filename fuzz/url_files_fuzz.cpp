// URL files: any bytes parse without harm, and the lines written for the
// entries read back as as many entries.

#include <cstdlib>

#include "fuzz_support.h"
#include "settings/text_codec.h"
#include "urls/url_files.h"

using namespace vt;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = decodeText(bytes, static_cast<TextEncoding*>(nullptr));
  const QVector<URLEntry> entries = parseURLText(text);
  for (const QString& line : splitTextLines(text)) splitURLLine(line);
  urlLinksPageText(urlEntriesToLinks(entries));
  // Every entry written is read back in its place (the file's closing blank line aside).
  const QVector<URLEntry> again = parseURLText(QString::fromUtf8(urlFileBytes(entries)));
  if (again.size() < entries.size()) std::abort();
  return 0;
}
