/*
 * Produces the HTML text the form builder inserts: the FORM start and end tags around a selection,
 * text boxes and text areas, check boxes and radio buttons, selection lists, submit and reset
 * buttons, and a complete sample form. Each generator reads one record and passes tag words and
 * attribute names through the given TagStyle, while names, values, captions and item texts go in
 * as stored. Every piece ends with CRLF. The two ElementText generators also tell the caller how
 * far to move the caret back after insertion.
 */
#include "assistants/forms/form_tags.h"

namespace vt {

namespace {

// Every generated line ends with a carriage return and a line feed, and caretBack counts these as
// two characters.
const QString CrLf = QStringLiteral("\r\n");

QString quoted(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

// ` NAME="value"` with the name in the tag style.
QString attribute(const TagStyle& style, const char* name, const QString& value) {
  // Only the attribute name goes through the style; the value stays as given, inside double
  // quotes.
  return QLatin1Char(' ') + style(name) + QLatin1Char('=') + quoted(value);
}

}  // namespace

ButtonRecord buttonDefaults(ButtonKind kind) {
  ButtonRecord b;
  // Only the caption depends on the kind; endOfLine stays at EndBreak and advanced stays false, as
  // the record defaults set them.
  b.caption = kind == ButtonKind::Submit ? QStringLiteral("Submit") : QStringLiteral("Reset");
  return b;
}

QString defaultFormMethod(const TagStyle& style) { return style("POST"); }

// Any value other than EndNone or EndParagraph, including one out of range, gives the break mark.
QString endOfLineMark(const TagStyle& style, int endOfLine) {
  switch (endOfLine) {
    case EndNone: return QStringLiteral(" ");
    case EndParagraph: return style("<P>");
    default: return style("<BR>");
  }
}

FormWrap formTags(const TagStyle& style, const FormRecord& form, bool hasSelection) {
  // The method goes through the tag style with the tag words around it.
  const QString start =
      style(QStringLiteral("<FORM METHOD=\"") + form.method + QStringLiteral("\" ACTION=\"")) +
      form.action + QStringLiteral("\">");
  const QString end = style("</FORM>");
  // Without a selection, the start tag is followed by an empty line, so the two tags end up with a
  // blank line between them. With a selection, each tag gets a single line ending.
  if (hasSelection) return {start + CrLf, end + CrLf};
  return {start + CrLf + CrLf, end + CrLf};
}

ElementText textInputTags(const TagStyle& style, const TextInputRecord& input) {
  QString element;
  // Style 1 makes a text area, with a non-positive height or width replaced by 3 rows or 20
  // columns. Any other style makes a one-line INPUT.
  if (input.style == 1) {
    const int rows = input.height > 0 ? input.height : 3;
    const int cols = input.width > 0 ? input.width : 20;
    element = QLatin1Char('<') + style("TEXTAREA") + attribute(style, "NAME", input.name) +
              attribute(style, "ROWS", QString::number(rows)) +
              attribute(style, "COLS", QString::number(cols)) + QLatin1Char('>');
    if (!input.defaultText.isEmpty()) element += input.defaultText;
    element += style("</TEXTAREA>");
  } else {
    // HIDDEN takes priority over PASSWORD when both are set. SIZE and MAXLENGTH are written only
    // when positive, so a maxLength of 0 leaves the length unlimited.
    const char* type = input.hidden ? "HIDDEN" : input.password ? "PASSWORD" : "TEXT";
    element = QLatin1Char('<') + style("INPUT") + QLatin1Char(' ') + style("TYPE") +
              QLatin1Char('=') + quoted(style(type)) + attribute(style, "NAME", input.name);
    if (input.width > 0) element += attribute(style, "SIZE", QString::number(input.width));
    if (input.maxLength > 0)
      element += attribute(style, "MAXLENGTH", QString::number(input.maxLength));
    if (!input.defaultText.isEmpty()) element += attribute(style, "VALUE", input.defaultText);
    element += QLatin1Char('>');
  }
  QString text = element;
  // A caption of only spaces is left out, but a non-blank caption is used untrimmed. Positions 2
  // and 3 put a styled break between the caption and the element.
  if (!input.caption.trimmed().isEmpty()) {
    const QString& c = input.caption;
    switch (input.captionPosition) {
      case 1: text = element + c; break;
      case 2: text = c + style("<BR>") + element; break;
      case 3: text = element + style("<BR>") + c; break;
      default: text = c + element; break;
    }
  }
  const QString mark = endOfLineMark(style, input.endOfLine);
  // caretBack covers both the mark and the CRLF: with a four-character break mark it is 4 + 2 = 6,
  // which leaves the caret just after the element and its caption.
  return {text + mark + CrLf, int(mark.size()) + 2};
}

ElementText choiceTags(const TagStyle& style, const ChoiceRecord& choice, ChoiceKind kind) {
  QString element = QLatin1Char('<') + style("INPUT") + QLatin1Char(' ') + style("TYPE") +
                    QLatin1Char('=') +
                    style(kind == ChoiceKind::Radio ? "\"RADIO\"" : "\"CHECKBOX\"") +
                    attribute(style, "NAME", choice.name) + attribute(style, "VALUE", choice.value);
  if (choice.preselected) element += style(" CHECKED");
  element += QLatin1Char('>');
  QString text = element;
  if (!choice.caption.isEmpty())
    text = choice.captionPosition == 1 ? choice.caption + element : element + choice.caption;
  const QString mark = endOfLineMark(style, choice.endOfLine);
  // The caret goes to the next line, so the next choice applied starts a line
  // of its own (before its mark, two in a row shared one line).
  return {text + mark + CrLf, 0};
}

QString selectionListTags(const TagStyle& style, const SelectionListRecord& list) {
  QString text;
  if (!list.instruction.trimmed().isEmpty()) text += list.instruction + style("<BR>") + CrLf;
  // A height below one line would make a list the browser cannot show.
  const int lines = list.height >= 1 ? list.height : 1;
  text += QLatin1Char('<') + style("SELECT") + attribute(style, "NAME", list.name) +
          attribute(style, "SIZE", QString::number(lines));
  if (list.multiple) text += style(" MULTIPLE");
  text += QLatin1Char('>') + CrLf;
  // Options get a four-space indent and trimmed text, and no closing tag. Each item marked
  // selected gets SELECTED, so several can be marked even without MULTIPLE.
  for (const ListItem& item : list.items) {
    text += QStringLiteral("    ") + style("<OPTION");
    if (item.selected) text += style(" SELECTED");
    text += QLatin1Char('>') + item.text.trimmed() + CrLf;
  }
  text += style("</SELECT><P>") + CrLf;
  return text;
}

QString buttonTags(const TagStyle& style, const ButtonRecord& button, ButtonKind kind) {
  return QLatin1Char('<') + style("INPUT") + QLatin1Char(' ') + style("TYPE") + QLatin1Char('=') +
         style(kind == ButtonKind::Submit ? "\"SUBMIT\"" : "\"RESET\"") +
         attribute(style, "VALUE", button.caption) + QLatin1Char('>') +
         endOfLineMark(style, button.endOfLine) + CrLf;
}

QString formTemplateText(const TagStyle& style, const FormTemplateChoices& choices) {
  auto input = [&](const char* type, const char* name, const char* value, bool checked) {
    QString t = QLatin1Char('<') + style("INPUT") + QLatin1Char(' ') + style("TYPE") +
                QLatin1Char('=') + quoted(style(type)) +
                attribute(style, "NAME", QString::fromLatin1(name));
    if (value) t += attribute(style, "VALUE", QString::fromLatin1(value));
    if (checked) t += style(" CHECKED");
    return t + QLatin1Char('>');
  };
  const QString br = style("<BR>");
  const QString p = style("<P>");

  QString text = QLatin1Char('<') + style("FORM") + attribute(style, "METHOD", QStringLiteral("POST")) +
                 attribute(style, "ACTION", QString::fromLatin1(TemplateMailTarget)) +
                 QLatin1Char('>') + CrLf + CrLf;
  if (choices.inputs[0])
    text += QStringLiteral("Textbox Caption goes here") + input("TEXT", "Tboxin", nullptr, false) +
            br + p + CrLf + CrLf;
  if (choices.inputs[1])
    text += QStringLiteral("Text area caption goes here") + br + QLatin1Char('<') +
            style("TEXTAREA") + attribute(style, "NAME", QStringLiteral("TextArea1")) +
            attribute(style, "ROWS", QStringLiteral("4")) +
            attribute(style, "COLS", QStringLiteral("30")) + QLatin1Char('>') +
            QStringLiteral("Text can be displayed here") + style("</TEXTAREA>") + p + p + CrLf +
            CrLf;
  if (choices.inputs[2]) {
    const char* const values[3] = {"RadioButton1", "RadioButton2", "RadioButton3"};
    // All three radio buttons share one NAME, so a browser treats them as one group. The third
    // starts checked, and its line ends with a paragraph mark instead of a break.
    for (int i = 0; i < 3; ++i)
      text += QStringLiteral("Radio Button Selection %1").arg(i + 1) +
              input("RADIO", "RadioButtonVariable1", values[i], i == 2) + (i == 2 ? p : br) + CrLf;
    text += CrLf;
  }
  if (choices.inputs[3]) {
    const char* const values[3] = {"Checkbox1", "Checkbox2", "Checkbox3"};
    // The check boxes also share one name, with distinct values; the second one (i == 1) starts
    // checked.
    for (int i = 0; i < 3; ++i)
      text += QStringLiteral("Checkbox Selection %1").arg(i + 1) +
              input("CHECKBOX", "CheckBoxVariable1", values[i], i == 1) + (i == 2 ? p : br) + CrLf;
    text += CrLf;
  }
  if (choices.inputs[4]) {
    SelectionListRecord list;
    list.instruction = QStringLiteral("Selection List Caption Goes Here");
    list.name = QStringLiteral("SelectionListVariable");
    list.height = 3;
    for (const char* option : {"Option 1", "Option 2", "Option 3", "Option 4", "Option 5"})
      list.items.append({QString::fromLatin1(option), list.items.size() == 1});
    text += selectionListTags(style, list) + CrLf;
  }
  // The submit and reset buttons are always written, whatever the choices, and share one line that
  // ends with a paragraph mark.
  text += QLatin1Char('<') + style("INPUT") + QLatin1Char(' ') + style("TYPE") + QLatin1Char('=') +
          style("\"SUBMIT\"") + attribute(style, "VALUE", QStringLiteral("Submit")) +
          QLatin1Char('>') + QLatin1Char(' ') + CrLf;
  text += QLatin1Char('<') + style("INPUT") + QLatin1Char(' ') + style("TYPE") + QLatin1Char('=') +
          style("\"RESET\"") + attribute(style, "VALUE", QStringLiteral("Reset")) +
          QLatin1Char('>') + p + CrLf;
  text += CrLf;
  text += style("</FORM><P>") + CrLf;
  return text;
}

QString listItemCaption(const ListItem& item) {
  return item.selected ? item.text + QStringLiteral("  [selected]") : item.text;
}

}  // namespace vt
