// The words spelling checks in a page (UTF-8 when valid, else Windows-1252):
// each lies inside the text, after the one before, and reads, with its
// references decoded, as letters, marks and apostrophes only.

#include <cstdlib>

#include "fuzz_support.h"
#include "settings/text_codec.h"
#include "spell/checkable_words.h"

using namespace vt;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString text = decodeText(bytes, static_cast<TextEncoding*>(nullptr));
  qsizetype end = 0;
  for (const TextRange& word : checkableWords(text)) {
    if (word.start < end || word.length <= 0 || word.start + word.length > text.size())
      std::abort();
    end = word.start + word.length;
    const QString spelling = wordSpelling(text, word);
    if (spelling.isEmpty()) std::abort();
    for (QChar c : spelling)
      if (!c.isLetter() && !c.isMark() && c != u'\'' && c != u'\u2019') std::abort();
  }
  return 0;
}
