// Every named text filter; the first byte chooses the filter, the rest is the
// text (UTF-8 when valid, else Windows-1252, as files are read). The text is
// filtered whole, and as a file is: without its final line end, the result
// then fitted to it.

#include <cstdlib>

#include "filters/filter_progress.h"
#include "filters/text_filters.h"
#include "fuzz_support.h"
#include "settings/text_codec.h"
#include "text/line_ends.h"

using namespace vt;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QStringList& names = filterNames();
  const QString name = names.at(data[0] % names.size());
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  const QString text = decodeText(bytes, static_cast<TextEncoding*>(nullptr));
  NullFilterProgress progress;
  FilterEnd end = FilterEnd::Done;
  const QString result = applyFilter(fuzz::sharedProgram(), name, text, progress, &end);
  if (end == FilterEnd::Done && name == QLatin1String("UNIXTODOS") && result.size() < text.size())
    std::abort();  // a conversion to CR LF never loses characters

  const int lineEndLength = trailingLineEndLength(text);
  const QString lineEnd = text.right(lineEndLength);
  const QString lines = text.chopped(lineEndLength);
  const QString linesResult = applyFilter(fuzz::sharedProgram(), name, lines, progress, &end);
  if (end != FilterEnd::Done) return 0;
  const QString fitted = fitFilterResult(fuzz::sharedProgram(), name, linesResult, lineEnd);
  // The line-end conversions keep a final line end, or the lack of one.
  const bool conversion = name == QLatin1String("UNIXTODOS") || name == QLatin1String("DOSTOUNIX");
  if (conversion && (trailingLineEndLength(fitted) > 0) != (lineEndLength > 0)) std::abort();
  return 0;
}
