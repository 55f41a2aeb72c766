// The user buttons file (default.udb): any bytes read without harm, and what is
// written for the buttons read reads back as the same buttons.

#include <cstdlib>

#include "fuzz_support.h"
#include "tools/user_buttons.h"

using namespace vt;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const UserButtonDefinitions buttons = parseUserButtons(bytes);
  bool fits = true;  // strings longer than a 16-bit count are cut on writing, as documented
  for (int i = 0; i < UserButtonCount; ++i) {
    userButtonCaption(buttons, i);
    userButtonTip(buttons, i);
    for (const QString* s : {&buttons[i].caption, &buttons[i].tip, &buttons[i].text})
      fits = fits && s->toUtf8().size() <= 0xffff;
  }
  if (fits && parseUserButtons(serializeUserButtons(buttons)) != buttons) std::abort();
  return 0;
}
