// The multiple-file replacement gives the same text as the edit control's own
// replace-all with the same options.
#include <gtest/gtest.h>

#include "editor/edit_control.h"
#include "filters/multifile/multi_replace.h"

namespace vt {
namespace {

// Compares replaceAllInText with the edit control's ReplaceAll over 8 texts, 11 finds, 3
// replacements and 4 flag combinations, which is 1056 cases.
TEST(SameAsEditorTest, ReplaceAllGivesTheEditControlsText) {
  const char* texts[] = {
      "One two TWO two-two _two two_ two.two\r\nTwo",
      "a-a- a-a-a- -a- a--a",
      "café CAFÉ Café cafés xcafé",
      "naïve naïveté NAÏVE über-naïve",
      "<b>x</b><B>x</B> <b> <bb>",
      "aaaa aa a",
      "tab\ttab\ttab\r\ntab\rtab\ntab",
      "ǅemal ǆ Ǆ ſ s S",
  };
  // The finds mix ASCII, accented letters, hyphen-edged strings, markup and special-case letters.
  // Some, such as "x", match in only some of the texts.
  const char* finds[] = {"two", "a-", "-a", "café", "naïve", "<b>", "aa", "tab", "ǆ", "s", "x"};
  // The empty string deletes each match, and "a-" is also one of the finds, so a replacement that
  // was searched again would change the result.
  const char* replacements[] = {"", "Z", "a-"};
  // One control is reused for every case. Its text, caret and search fields are reset each time,
  // so no case depends on the one before.
  EditControl control;
  for (const char* text : texts)
    for (const char* find : finds)
      for (const char* replace : replacements)
        for (int flags = 0; flags < 4; ++flags) {
          // Bit 0 of flags sets matchCase and bit 1 sets wholeWord; for example, flags 3 turns
          // both on.
          const ReplaceOptions o{QString::fromUtf8(find), QString::fromUtf8(replace), (flags & 1) != 0,
                                 (flags & 2) != 0};
          control.setTextAll(QString::fromUtf8(text));
          control.setCaretOffset(0);
          control.searchTarget = o.find;
          control.searchReplacement = o.replace;
          control.searchTo = 1;
          control.searchOrigin = 1;
          control.searchCaseSensitive = o.matchCase;
          control.searchWholeWordsOnly = o.wholeWord;
          control.action(EditAction::ReplaceAll);
          // ours starts as the original text and receives replaceAllInText's result through the
          // pointer.
          QString ours = QString::fromUtf8(text);
          replaceAllInText(QString::fromUtf8(text), o, &ours);
          EXPECT_EQ(ours, control.textAll())
              << "text \"" << text << "\" find \"" << find << "\" replace \"" << replace << "\" case "
              << o.matchCase << " word " << o.wholeWord;
        }
}

}  // namespace
}  // namespace vt
