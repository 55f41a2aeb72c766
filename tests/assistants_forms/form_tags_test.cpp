// The form generators, one table of cases: each row builds a record and names
// the generator, and gives the exact text. Where the caret matters the text
// shows it as "|" where the editor leaves it.

#include <gtest/gtest.h>

#include <functional>

#include "assistants/forms/form_tags.h"

namespace vt {
namespace {

// The element text with "|" where the caret stands after insertion.
QString withCaret(const ElementText& e) {
  QString t = e.text;
  // caretBack counts from the end of the text; for "...>|<BR>\r\n" it is 6, the length of
  // "<BR>\r\n".
  return t.insert(t.size() - e.caretBack, QLatin1Char('|'));
}

// The form tags around a selection ("" = none), caret as the editor leaves it.
QString wrapped(const FormWrap& w, const QString& selected) {
  // With no selection the caret sits between the tags; with one, the selection goes between them
  // and the caret goes after the end tag.
  if (selected.isEmpty()) return w.start + QLatin1Char('|') + w.end;
  return w.start + selected + w.end + QLatin1Char('|');
}

struct FormCase {
  const char* name;
  bool lowerCase;
  std::function<QString(TagStyle)> generate;
  // A QString here, so a row can use the QString template below.
  QString expected;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }

class FormGenerators : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormGenerators, WriteTheExactText) {
  const FormCase& c = GetParam();
  EXPECT_EQ(c.generate(TagStyle{c.lowerCase}).toStdString(), c.expected.toStdString());
}

// A base text box with the caption to the right and no end mark, which writes " \r\n" after the
// element.
TextInputRecord searchBox() {
  TextInputRecord r;
  r.name = QStringLiteral("q");
  r.caption = QStringLiteral("Search");
  r.captionPosition = 1;
  r.endOfLine = EndNone;
  return r;
}

ChoiceRecord choice(const char* name, const char* value, const char* caption) {
  ChoiceRecord r;
  r.name = QString::fromLatin1(name);
  r.value = QString::fromLatin1(value);
  r.caption = QString::fromLatin1(caption);
  return r;
}

// The five sections in order: text box, text area, three radio buttons with the third checked,
// three check boxes with the second checked, and a five-option list with option 2 selected. Submit
// and reset come after them.
const QString FullTemplate = QStringLiteral(
    "<FORM METHOD=\"POST\" ACTION=\"mailto: yourname@example.com\">\r\n"
    "\r\n"
    "Textbox Caption goes here<INPUT TYPE=\"TEXT\" NAME=\"Tboxin\"><BR><P>\r\n"
    "\r\n"
    "Text area caption goes here<BR><TEXTAREA NAME=\"TextArea1\" ROWS=\"4\" COLS=\"30\">Text can be "
    "displayed here</TEXTAREA><P><P>\r\n"
    "\r\n"
    "Radio Button Selection 1<INPUT TYPE=\"RADIO\" NAME=\"RadioButtonVariable1\" "
    "VALUE=\"RadioButton1\"><BR>\r\n"
    "Radio Button Selection 2<INPUT TYPE=\"RADIO\" NAME=\"RadioButtonVariable1\" "
    "VALUE=\"RadioButton2\"><BR>\r\n"
    "Radio Button Selection 3<INPUT TYPE=\"RADIO\" NAME=\"RadioButtonVariable1\" "
    "VALUE=\"RadioButton3\" CHECKED><P>\r\n"
    "\r\n"
    "Checkbox Selection 1<INPUT TYPE=\"CHECKBOX\" NAME=\"CheckBoxVariable1\" VALUE=\"Checkbox1\"><BR>\r\n"
    "Checkbox Selection 2<INPUT TYPE=\"CHECKBOX\" NAME=\"CheckBoxVariable1\" VALUE=\"Checkbox2\" "
    "CHECKED><BR>\r\n"
    "Checkbox Selection 3<INPUT TYPE=\"CHECKBOX\" NAME=\"CheckBoxVariable1\" VALUE=\"Checkbox3\"><P>\r\n"
    "\r\n"
    "Selection List Caption Goes Here<BR>\r\n"
    "<SELECT NAME=\"SelectionListVariable\" SIZE=\"3\">\r\n"
    "    <OPTION>Option 1\r\n"
    "    <OPTION SELECTED>Option 2\r\n"
    "    <OPTION>Option 3\r\n"
    "    <OPTION>Option 4\r\n"
    "    <OPTION>Option 5\r\n"
    "</SELECT><P>\r\n"
    "\r\n"
    "<INPUT TYPE=\"SUBMIT\" VALUE=\"Submit\"> \r\n"
    "<INPUT TYPE=\"RESET\" VALUE=\"Reset\"><P>\r\n"
    "\r\n"
    "</FORM><P>\r\n");

const FormCase Cases[] = {
    // The FORM element.
    {"FormGetNothingSelected", false,
     [](TagStyle s) {
       // With the third argument false, an empty line is added after the start tag.
       return wrapped(formTags(s, {QStringLiteral("get"), QStringLiteral("/cgi-bin/x")}, false),
                      QString());
     },
     QStringLiteral("<FORM METHOD=\"get\" ACTION=\"/cgi-bin/x\">\r\n\r\n|</FORM>\r\n")},
    {"FormAroundSelection", false,
     [](TagStyle s) {
       // With the third argument true, only one line break follows the start tag, and the
       // selection ends with its own break.
       return wrapped(formTags(s, {QStringLiteral("POST"), QStringLiteral("/Go")}, true),
                      QStringLiteral("Name: <INPUT>\r\n"));
     },
     QStringLiteral("<FORM METHOD=\"POST\" ACTION=\"/Go\">\r\nName: <INPUT>\r\n</FORM>\r\n|")},
    {"FormLowerCaseLowersTheMethodNotTheAction", true,
     [](TagStyle s) {
       // Lower case turns the method POST into post but leaves the action as written.
       return wrapped(formTags(s, {QStringLiteral("POST"), QStringLiteral("/CGI/X")}, false),
                      QString());
     },
     QStringLiteral("<form method=\"post\" action=\"/CGI/X\">\r\n\r\n|</form>\r\n")},
    {"DefaultMethod", false, [](TagStyle s) { return defaultFormMethod(s); }, QStringLiteral("POST")},
    {"DefaultMethodLowerCase", true, [](TagStyle s) { return defaultFormMethod(s); },
     QStringLiteral("post")},

    // Text boxes.
    {"TextBoxCaptionRightNoMark", false, [](TagStyle s) { return withCaret(textInputTags(s, searchBox())); },
     QStringLiteral("<INPUT TYPE=\"TEXT\" NAME=\"q\" SIZE=\"20\">Search| \r\n")},
    {"TextBoxCaptionLeftBreak", false,
     [](TagStyle s) {
       TextInputRecord r = searchBox();
       // Caption position 0 puts the caption on the left, and the caret is left before the BR.
       r.captionPosition = 0;
       r.endOfLine = EndBreak;
       return withCaret(textInputTags(s, r));
     },
     QStringLiteral("Search<INPUT TYPE=\"TEXT\" NAME=\"q\" SIZE=\"20\">|<BR>\r\n")},
    {"TextBoxCaptionAboveParagraph", false,
     [](TagStyle s) {
       TextInputRecord r = searchBox();
       // Position 2 puts the caption above, joined to the input by a BR; position 3 below puts the
       // BR after the input.
       r.captionPosition = 2;
       r.endOfLine = EndParagraph;
       return withCaret(textInputTags(s, r));
     },
     QStringLiteral("Search<BR><INPUT TYPE=\"TEXT\" NAME=\"q\" SIZE=\"20\">|<P>\r\n")},
    {"TextBoxCaptionBelow", false,
     [](TagStyle s) {
       TextInputRecord r = searchBox();
       r.captionPosition = 3;
       return withCaret(textInputTags(s, r));
     },
     QStringLiteral("<INPUT TYPE=\"TEXT\" NAME=\"q\" SIZE=\"20\"><BR>Search| \r\n")},
    {"TextBoxBlankCaptionLeftOut", false,
     [](TagStyle s) {
       TextInputRecord r = searchBox();
       // A caption that is only spaces is not written.
       r.caption = QStringLiteral("   ");
       return withCaret(textInputTags(s, r));
     },
     QStringLiteral("<INPUT TYPE=\"TEXT\" NAME=\"q\" SIZE=\"20\">| \r\n")},
    {"PasswordWithLimitAndDefault", false,
     [](TagStyle s) {
       TextInputRecord r;
       r.name = QStringLiteral("pw");
       r.password = true;
       r.width = 8;
       r.maxLength = 12;
       r.defaultText = QStringLiteral("Secret Word");
       // Without a caption position set, the break end is written and the default value keeps its
       // case.
       return textInputTags(s, r).text;
     },
     QStringLiteral("<INPUT TYPE=\"PASSWORD\" NAME=\"pw\" SIZE=\"8\" MAXLENGTH=\"12\" "
                    "VALUE=\"Secret Word\"><BR>\r\n")},
    {"HiddenWinsOverPassword", false,
     [](TagStyle s) {
       TextInputRecord r;
       r.name = QStringLiteral("id");
       r.hidden = true;
       r.password = true;
       r.width = 0;
       // HIDDEN is used even though password is also set, and no SIZE is written.
       return textInputTags(s, r).text;
     },
     QStringLiteral("<INPUT TYPE=\"HIDDEN\" NAME=\"id\"><BR>\r\n")},
    {"TextAreaWithDefaultTextLowerCase", true,
     [](TagStyle s) {
       TextInputRecord r;
       r.style = 1;
       r.name = QStringLiteral("Notes");
       r.caption = QStringLiteral("Your Notes");
       r.captionPosition = 2;
       r.width = 40;
       r.height = 5;
       r.defaultText = QStringLiteral("Type HERE");
       // Lower case applies to tags and attributes but not to the name or the default text; ROWS
       // comes before COLS.
       return withCaret(textInputTags(s, r));
     },
     QStringLiteral("Your Notes<br><textarea name=\"Notes\" rows=\"5\" cols=\"40\">Type "
                    "HERE</textarea>|<br>\r\n")},
    {"TextAreaSizesBelowOneTakeTheDefaults", false,
     [](TagStyle s) {
       TextInputRecord r;
       r.style = 1;
       r.name = QStringLiteral("t");
       r.width = 0;
       // Sizes below one become 20 columns and 3 rows, the same defaults the dialog's record falls
       // back to.
       r.height = -2;
       return textInputTags(s, r).text;
     },
     QStringLiteral("<TEXTAREA NAME=\"t\" ROWS=\"3\" COLS=\"20\"></TEXTAREA><BR>\r\n")},

    // Check boxes and radio buttons.
    {"CheckBoxCaptionRight", false,
     [](TagStyle s) {
       // For check boxes the caret goes after the whole line, unlike for text boxes.
       return withCaret(choiceTags(s, choice("news", "yes", "Send news"), ChoiceKind::CheckBox));
     },
     QStringLiteral("<INPUT TYPE=\"CHECKBOX\" NAME=\"news\" VALUE=\"yes\">Send news<BR>\r\n|")},
    {"CheckBoxPreselectedCaptionLeftParagraph", false,
     [](TagStyle s) {
       ChoiceRecord r = choice("news", "yes", "Send news");
       r.captionPosition = 1;
       r.preselected = true;
       r.endOfLine = EndParagraph;
       return withCaret(choiceTags(s, r, ChoiceKind::CheckBox));
     },
     QStringLiteral("Send news<INPUT TYPE=\"CHECKBOX\" NAME=\"news\" VALUE=\"yes\" CHECKED><P>\r\n|")},
    {"RadioEmptyCaptionLeftOut", false,
     [](TagStyle s) {
       ChoiceRecord r = choice("size", "L", "");
       r.endOfLine = EndNone;
       // An empty caption is left out, and no end mark gives " \r\n".
       return withCaret(choiceTags(s, r, ChoiceKind::Radio));
     },
     QStringLiteral("<INPUT TYPE=\"RADIO\" NAME=\"size\" VALUE=\"L\"> \r\n|")},
    {"CheckBoxLowerCaseKeepsTypedValues", true,
     [](TagStyle s) {
       ChoiceRecord r = choice("Opt", "ON", "Keep Me");
       r.preselected = true;
       // Lower case leaves the typed name, value and caption as they are.
       return choiceTags(s, r, ChoiceKind::CheckBox).text;
     },
     QStringLiteral("<input type=\"checkbox\" name=\"Opt\" value=\"ON\" checked>Keep Me<br>\r\n")},

    // Selection lists.
    {"SelectionListNoItems", false,
     [](TagStyle s) {
       SelectionListRecord r;
       r.name = QStringLiteral("pick");
       // With no items and no height set, SIZE is 1 and the list closes straight away.
       return selectionListTags(s, r);
     },
     QStringLiteral("<SELECT NAME=\"pick\" SIZE=\"1\">\r\n</SELECT><P>\r\n")},
    {"SelectionListInstructionItemsMultiple", false,
     [](TagStyle s) {
       SelectionListRecord r;
       r.name = QStringLiteral("fruit");
       r.instruction = QStringLiteral(" Pick some: ");
       // The instruction is written as it stands, spaces included, and followed by a BR; the item
       // text "  Apple " is trimmed to "Apple".
       r.items = {{QStringLiteral("  Apple "), false}, {QStringLiteral("Pear"), true}};
       r.height = 2;
       r.multiple = true;
       return selectionListTags(s, r);
     },
     QStringLiteral(" Pick some: <BR>\r\n<SELECT NAME=\"fruit\" SIZE=\"2\" MULTIPLE>\r\n"
                    "    <OPTION>Apple\r\n    <OPTION SELECTED>Pear\r\n</SELECT><P>\r\n")},
    {"SelectionListHeightBelowOneIsOne", true,
     [](TagStyle s) {
       SelectionListRecord r;
       r.name = QStringLiteral("L");
       r.instruction = QStringLiteral("   ");
       // A blank instruction is left out, and a height of -3 becomes 1.
       r.height = -3;
       r.items = {{QStringLiteral("One"), true}};
       return selectionListTags(s, r);
     },
     QStringLiteral("<select name=\"L\" size=\"1\">\r\n    <option selected>One\r\n</select><p>\r\n")},

    // Submit and reset buttons.
    {"SubmitDefault", false,
     [](TagStyle s) { return buttonTags(s, buttonDefaults(ButtonKind::Submit), ButtonKind::Submit); },
     QStringLiteral("<INPUT TYPE=\"SUBMIT\" VALUE=\"Submit\"><BR>\r\n")},
    {"ResetNoMark", false,
     [](TagStyle s) {
       ButtonRecord b = buttonDefaults(ButtonKind::Reset);
       b.endOfLine = EndNone;
       return buttonTags(s, b, ButtonKind::Reset);
     },
     QStringLiteral("<INPUT TYPE=\"RESET\" VALUE=\"Reset\"> \r\n")},
    {"SubmitLowerCaseParagraph", true,
     [](TagStyle s) {
       ButtonRecord b;
       b.caption = QStringLiteral("Send It");
       b.endOfLine = EndParagraph;
       return buttonTags(s, b, ButtonKind::Submit);
     },
     QStringLiteral("<input type=\"submit\" value=\"Send It\"><p>\r\n")},
    {"EmptyCaption", false,
     [](TagStyle s) {
       // A default record writes an empty VALUE and a BR end.
       ButtonRecord b;
       return buttonTags(s, b, ButtonKind::Reset);
     },
     QStringLiteral("<INPUT TYPE=\"RESET\" VALUE=\"\"><BR>\r\n")},

    // The template.
    {"TemplateNothingChosen", false, [](TagStyle s) { return formTemplateText(s, {}); },
     QStringLiteral("<FORM METHOD=\"POST\" ACTION=\"mailto: yourname@example.com\">\r\n\r\n"
                    "<INPUT TYPE=\"SUBMIT\" VALUE=\"Submit\"> \r\n"
                    "<INPUT TYPE=\"RESET\" VALUE=\"Reset\"><P>\r\n\r\n</FORM><P>\r\n")},
    {"TemplateAllFive", false,
     [](TagStyle s) {
       FormTemplateChoices c;
       c.inputs.fill(true);
       return formTemplateText(s, c);
     },
     FullTemplate},
    {"TemplateLowerCaseKeepsValues", true,
     [](TagStyle s) {
       FormTemplateChoices c;
       // Index 0 is the text box section and 3 the check boxes; in lower case the template still
       // writes its method as "POST".
       c.inputs[0] = true;
       c.inputs[3] = true;
       return formTemplateText(s, c);
     },
     QStringLiteral(
         "<form method=\"POST\" action=\"mailto: yourname@example.com\">\r\n\r\n"
         "Textbox Caption goes here<input type=\"text\" name=\"Tboxin\"><br><p>\r\n\r\n"
         "Checkbox Selection 1<input type=\"checkbox\" name=\"CheckBoxVariable1\" "
         "value=\"Checkbox1\"><br>\r\n"
         "Checkbox Selection 2<input type=\"checkbox\" name=\"CheckBoxVariable1\" "
         "value=\"Checkbox2\" checked><br>\r\n"
         "Checkbox Selection 3<input type=\"checkbox\" name=\"CheckBoxVariable1\" "
         "value=\"Checkbox3\"><p>\r\n\r\n"
         "<input type=\"submit\" value=\"Submit\"> \r\n"
         "<input type=\"reset\" value=\"Reset\"><p>\r\n\r\n</form><p>\r\n")},

    // The list's display of items.
    {"ListItemSelected", false,
     [](TagStyle) { return listItemCaption({QStringLiteral("Red"), true}); },
     QStringLiteral("Red  [selected]")},
    {"ListItemPlain", false, [](TagStyle) { return listItemCaption({QStringLiteral("Red"), false}); },
     QStringLiteral("Red")},
};

// Each instance is named after its row's name, which must therefore be unique.
INSTANTIATE_TEST_SUITE_P(Cases, FormGenerators, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vt
