// Link extraction, from a text and from a file read in pieces.

#include <QFile>

#include <cstdlib>

#include "filters/filter_progress.h"
#include "filters/link_extraction.h"
#include "fuzz_support.h"

using namespace vt;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  TextEncoding encoding;
  // Decodes the bytes and records the encoding chosen.
  const QString text = decodeText(bytes, &encoding);
  NullFilterProgress progress;
  const QStringList links = extractLinksFromText(fuzz::sharedProgram(), text, progress);
  // A link is taken from the text, so it can never be longer than the text.
  for (const QString& link : links)
    if (link.size() > text.size()) std::abort();
  // Called on arbitrary text only to exercise it. The result is not checked.
  linkValue(text);

  // The same scratch file is overwritten for every input.
  const QString file = fuzz::scratchDirectory() + QStringLiteral("links.html");
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
  }
  QStringList fromFile;
  LinkFileInfo info;
  const int total = extractLinksFromFile(fuzz::sharedProgram(), file, fromFile, progress, &info);
  // The count returned must equal the number of links listed. Reading a file that was just written
  // must not fail.
  if (total != fromFile.size() || info.readFailed) std::abort();
  return 0;
}
