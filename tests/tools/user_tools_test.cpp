#include <gtest/gtest.h>

#include <QFile>

#include "support/test_home.h"
#include "tools/user_buttons.h"
#include "tools/user_tools.h"

namespace vt {
namespace {

TEST(UserToolEntry, SplitComposeAndLineBreaks) {
  struct Case {
    const char* entry;
    const char* start;
    const char* end;
    bool brackets;
  } cases[] = {
      {"<B>''</B>", "<B>", "</B>", true},
      {"<HR>", "<HR>", "", false},
      {"<I>''", "<I>", "", true},         // an empty end still brackets
      {"a''b''c", "a", "b''c", true},     // split at the first separator only
      {"", "", "", false},
  };
  for (const Case& c : cases) {
    const ToolParts p = splitToolEntry(QString::fromUtf8(c.entry));
    EXPECT_EQ(p.start, QString::fromUtf8(c.start)) << c.entry;
    EXPECT_EQ(p.end, QString::fromUtf8(c.end)) << c.entry;
    EXPECT_EQ(p.brackets, c.brackets) << c.entry;
  }

  EXPECT_EQ(composeToolEntry("<B>", "</B>"), "<B>''</B>");
  EXPECT_EQ(composeToolEntry("<HR>", "   "), "<HR>");       // a blank end is no end
  EXPECT_EQ(composeToolEntry("B", "B", true), "<B>''</B>");  // autoset
  EXPECT_EQ(composeToolEntry("HR", "", true), "<HR>");
  EXPECT_EQ(composeToolEntry("  ", "B", true), "  ''</B>");  // a blank start gets no brackets

  EXPECT_EQ(expandToolLineBreaks("<UL>\\n<LI>''\\n</UL>"), "<UL>\r\n<LI>''\r\n</UL>");
  EXPECT_EQ(expandToolLineBreaks("no breaks"), "no breaks");
}

TEST(UserToolEntry, CaptureTagsFromSelection) {
  auto parts = capturedTags("<b>word</b>");
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->start, "<b>");
  EXPECT_EQ(parts->end, "</b>");
  parts = capturedTags("x <A HREF=\"a.htm\">here</A> y");
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->start, "<A HREF=\"a.htm\">");
  EXPECT_EQ(parts->end, "</A>");
  EXPECT_FALSE(capturedTags("<b></b"));       // shorter than 7 characters
  EXPECT_FALSE(capturedTags("<b> no end tag"));  // one tag only
  EXPECT_FALSE(capturedTags("plain text only"));
}

TEST(UserButtons, CaptionsTipsAndTheDialogRule) {
  UserButtonDefinitions b;
  for (int i = 0; i < UserButtonCount; ++i) {
    EXPECT_EQ(userButtonCaption(b, i), QStringLiteral("User %1").arg(i + 1));
    EXPECT_EQ(userButtonTip(b, i),
              "Apply user defined button text (Right button: Set button text)");
  }
  UserButtonDefinition d = definitionFromDialog(2, "   ", "<B>", "</B>", false);
  EXPECT_EQ(d.caption, "User 3");
  EXPECT_EQ(d.text, "<B>''</B>");
  EXPECT_EQ(d.tip, "<B>''</B>");
  // An empty start box stores no text, whatever the end box holds.
  d = definitionFromDialog(0, " Bold ", "", "</B>", false);
  EXPECT_EQ(d.caption, "Bold");
  EXPECT_EQ(d.text, "");
  EXPECT_EQ(d.tip, "Apply user defined button text (Right button: Set button text)");
  d = definitionFromDialog(4, "Em", "EM", "EM", true);
  EXPECT_EQ(d.text, "<EM>''</EM>");

  EXPECT_EQ(proposedButtonCaption("  <TABLE BORDER=1>''</TABLE>"), "<TABLE ");
}

TEST(UserButtons, FileLayout) {
  test::TestHome home;
  const QString path = userButtonsFilePath(home.dir());
  EXPECT_TRUE(path.endsWith("/default.udb"));
  EXPECT_EQ(userButtonsFilePath("/x/tools"), "/x/tools/default.udb");

  // No file: five empty definitions; saved, five records of three empty strings.
  UserButtonDefinitions b;
  QString error;
  ASSERT_TRUE(loadUserButtonsFile(path, &b, &error));
  EXPECT_EQ(b, UserButtonDefinitions{});
  ASSERT_TRUE(saveUserButtonsFile(path, b, &error)) << error.toStdString();
  EXPECT_EQ(home.readFile("default.udb"), QByteArray(30, '\0'));

  // A 12-byte file: the first caption and tip, then a string that runs past the
  // end, which reads as empty like everything after it.
  const QByteArray shortFile = QByteArray("\x02\x00" "Ab" "\x02\x00" "Tp" "\x09\x00" "xy", 12);
  b = parseUserButtons(shortFile);
  EXPECT_EQ(b[0].caption, "Ab");
  EXPECT_EQ(b[0].tip, "Tp");
  EXPECT_EQ(b[0].text, "");
  EXPECT_EQ(b[1], UserButtonDefinition{});

  // A text too long for its 16-bit count is cut at a character boundary and the
  // records after it survive.
  UserButtonDefinitions big;
  big[1].text = QString(35000, QChar(0xE9));  // two bytes each in UTF-8
  big[1].caption = "Long";
  big[2].caption = "After";
  big[2].text = "<B>''</B>";
  const QByteArray bytes = serializeUserButtons(big);
  const UserButtonDefinitions back = parseUserButtons(bytes);
  EXPECT_EQ(back[1].caption, "Long");
  EXPECT_EQ(back[1].text, QString(32767, QChar(0xE9)));
  EXPECT_EQ(back[2].caption, "After");
  EXPECT_EQ(back[2].text, "<B>''</B>");

  // Line breaks are stored as real CR LF and come back as they were.
  UserButtonDefinitions lines;
  lines[0].text = "<UL>\r\n<LI>''\r\n</UL>";
  ASSERT_TRUE(saveUserButtonsFile(path, lines, &error));
  ASSERT_TRUE(loadUserButtonsFile(path, &b, &error));
  EXPECT_EQ(b[0].text, lines[0].text);
}

}  // namespace
}  // namespace vt
