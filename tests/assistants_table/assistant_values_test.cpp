// The value rules the assistants share: typed numbers, spin steps, colours,
// image references and the image file dialog.

#include <gtest/gtest.h>

#include <QDir>

#include "assistants/common/assistant_values.h"
#include "support/test_home.h"

namespace vt {
namespace {

// Each case pairs an input with the number readNumber should give. Leading spaces are skipped and
// a sign and digits are read up to the first other character, so "  12px" gives 12. A fraction
// rounds, and both halves land on the even neighbour: 12.5 gives 12 and 13.5 gives 14. Text with
// no digits, including "-" and ".", gives 0. Results clamp to the signed 16-bit range, so 99999
// and the 30-digit string give 32767, and -99999 gives -32768.
TEST(ReadNumber, LeadingNumericPartWithinSixteenBits) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {{"90%", 90},      {"abc", 0},         {"", 0},         {"  12px", 12},
                        {"-5", -5},       {"+7", 7},          {"007", 7},      {"12.5", 12},
                        {"13.5", 14},     {"3.", 3},          {".", 0},        {"-", 0},
                        {"99999", 32767}, {"-99999", -32768}, {"32768", 32767},
                        {"123456789012345678901234567890", 32767}};
  for (const Case& c : cases) {
    // The loop runs every case in one test, so the trace labels any failure with the text that
    // caused it.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(readNumber(QString::fromLatin1(c.text)), c.value);
  }
}

TEST(SpinStep, StepsWithinLimitsAndKeepsPercent) {
  // The cases show each SpinLimits as {maximum, minimum}. For example, tableWidth beeps going up
  // from 100% and going down from 10%.
  const SpinLimits tableWidth{100, 10}, size{999, 0}, templateSize{999, 1}, span{500, 1},
      cellWidth{32767, 1};
  struct Case {
    const char* text;
    bool up;
    SpinLimits limits;
    // A null result means spinStep is expected to return no value, and the spin button beeps
    // instead of changing the box.
    const char* result;  // nullptr: beeps
  };
  // "99%" up gives "100%", so a percent sign in the text is kept in the result. "abc" reads as 0:
  // going down under size it beeps, because 0 is already the minimum, and going up it gives "1".
  // Under cellWidth, "1%" down beeps because the minimum is 1.
  const Case cases[] = {
      {"100%", true, tableWidth, nullptr}, {"99%", true, tableWidth, "100%"},
      {"50", true, tableWidth, "51"},      {"11%", false, tableWidth, "10%"},
      {"10%", false, tableWidth, nullptr}, {"998", true, size, "999"},
      {"999", true, size, nullptr},        {"1", false, size, "0"},
      {"0", false, size, nullptr},         {"abc", false, size, nullptr},
      {"abc", true, size, "1"},            {"2", false, templateSize, "1"},
      {"1", false, templateSize, nullptr}, {"499", true, span, "500"},
      {"500", true, span, nullptr},        {"20%", true, cellWidth, "21%"},
      {"32767", true, cellWidth, nullptr}, {"1%", false, cellWidth, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.up ? " up" : " down"));
    const std::optional<QString> next = spinStep(QString::fromLatin1(c.text), c.up, c.limits);
    if (c.result == nullptr)
      EXPECT_FALSE(next.has_value());
    else
      EXPECT_EQ(next.value_or(QStringLiteral("<beep>")), QString::fromLatin1(c.result));
  }
}

TEST(ColorText, DialogValueReadsRedGreenBlue) {
  // The dialog's value has red in its low byte.
  EXPECT_EQ(colorTextFromValue(0x0000FF), QStringLiteral("FF0000"));
  EXPECT_EQ(colorTextFromValue(0xFF0000), QStringLiteral("0000FF"));
  EXPECT_EQ(colorTextFromValue(0x123456), QStringLiteral("563412"));
  EXPECT_EQ(colorTextFromValue(0x0A0B0C), QStringLiteral("0C0B0A"));
  EXPECT_EQ(colorTextFromValue(0), QStringLiteral("000000"));
  // colorValueFromText reverses the byte order again. Text it cannot parse gives 0.
  EXPECT_EQ(colorValueFromText(QStringLiteral("FF0000")), 0x0000FFu);
  EXPECT_EQ(colorValueFromText(QStringLiteral("563412")), 0x123456u);
  EXPECT_EQ(colorValueFromText(QStringLiteral("nonsense")), 0u);
  // Each value has different bytes, so the round trip would catch bytes being swapped or lost.
  for (uint32_t v : {0x000000u, 0xFFFFFFu, 0x0080FFu, 0x7F00C3u})
    EXPECT_EQ(colorValueFromText(colorTextFromValue(v)), v);
}

// The three options work independently. fileNameOnly drops the directory, lowerCase folds the
// whole result, and forwardSlashes turns backslashes into slashes. For example, C:\Web\Bg.gif with
// only slashes on gives C:/Web/Bg.gif. With slashes off, a name-only backslash path still gives
// bg.gif.
TEST(ImageFileReference, NameOrPathLowerCasedWhenAsked) {
  struct Case {
    const char* path;
    bool nameOnly, lower, slashes;
    const char* reference;
  };
  const Case cases[] = {
      {"/home/Ann/Pics/Sky.GIF", true, true, true, "sky.gif"},
      {"/home/Ann/Pics/Sky.GIF", true, false, true, "Sky.GIF"},
      {"/home/Ann/Pics/Sky.GIF", false, true, true, "/home/ann/pics/sky.gif"},
      {"/home/Ann/Pics/Sky.GIF", false, false, false, "/home/Ann/Pics/Sky.GIF"},
      {"/home/ann/README", true, false, true, "README"},
      {"C:\\Web\\Bg.gif", false, false, true, "C:/Web/Bg.gif"},
      {"C:\\Web\\Bg.gif", false, false, false, "C:\\Web\\Bg.gif"},
      {"C:\\Web\\Bg.gif", true, true, false, "bg.gif"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ImageReferenceOptions o;
    o.fileNameOnly = c.nameOnly;
    o.lowerCase = c.lower;
    o.forwardSlashes = c.slashes;
    EXPECT_EQ(imageFileReference(QString::fromLatin1(c.path), o), QString::fromLatin1(c.reference));
  }
}

TEST(ChooseImageFile, StartsInImageDirectoryAndRemembersTheChoice) {
  test::TestProgram tp;
  // Pointing dialogDirectory into the test home gives a known fallback directory to compare
  // against.
  tp->dialogDirectory = tp.home().dir();
  const QString pictures = tp.home().dir() + QStringLiteral("pictures");
  // The directory must exist on disk, because the last step shows that a remembered directory
  // which is missing is not used.
  ASSERT_TRUE(QDir().mkpath(pictures));

  // No image directory yet: the dialog directory.
  tp.prompter().answer(pictures + QStringLiteral("/sky.gif"));
  EXPECT_EQ(chooseImageFile(tp.program()), pictures + QStringLiteral("/sky.gif"));
  const test::Shown& first = tp.prompter().last();
  EXPECT_EQ(first.kind, test::Shown::OpenFile);
  EXPECT_EQ(first.title, QStringLiteral("Select an image file"));
  // The filter is written as description and pattern pairs, all separated by "|".
  EXPECT_EQ(first.file.filter,
            QStringLiteral("Image Files (*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg)|"
                           "*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg|All Files (*.*)|*.*"));
  EXPECT_EQ(first.file.directory, tp->dialogDirectory);
  // The directory of the chosen file is remembered, without a trailing slash.
  EXPECT_EQ(tp->options.imageDirectory, pictures);

  // Next time the remembered directory; a cancelled dialog changes nothing.
  tp.prompter().answer(test::Cancel{});
  EXPECT_EQ(chooseImageFile(tp.program()), QString());
  EXPECT_EQ(tp.prompter().last().file.directory, pictures);
  EXPECT_EQ(tp->options.imageDirectory, pictures);

  // A remembered directory that has gone: the dialog directory again.
  tp->options.imageDirectory = tp.home().dir() + QStringLiteral("gone");
  chooseImageFile(tp.program());
  EXPECT_EQ(tp.prompter().last().file.directory, tp->dialogDirectory);
}

}  // namespace
}  // namespace vt
