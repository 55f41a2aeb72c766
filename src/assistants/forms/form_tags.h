#pragma once
// The form builder's records and generators: the FORM element around the
// selection, text boxes and text areas, check boxes and radio buttons,
// selection lists, submit and reset buttons, and the sample form template.
// Tag words follow the TagStyle; values are written as the user typed them.

#include <QString>
#include <QVector>
#include <array>

#include "text/tag_style.h"

namespace vt {

// End-of-line marks: 0 one space, 1 "<BR>", 2 "<P>".
enum EndOfLine { EndNone = 0, EndBreak = 1, EndParagraph = 2 };

struct FormRecord {
  // Empty until the dialog was closed or applied once: the dialog then shows
  // "POST" in the tag style.
  QString method;
  QString action;
};

struct TextInputRecord {
  int style = 0;  // 0 single line, 1 multiple line
  QString name;
  QString caption;
  int captionPosition = 0;  // 0 left, 1 right, 2 above, 3 below
  bool captionAsName = false;
  int width = 20;      // characters
  int height = 3;      // lines (text areas)
  int maxLength = 0;   // 0 = no limit
  QString defaultText;
  bool hidden = false;
  bool password = false;
  int endOfLine = EndBreak;
  bool advanced = false;
};

enum class ChoiceKind { CheckBox, Radio };

// A check box or a radio button.
struct ChoiceRecord {
  QString value;
  QString caption;
  QString name;
  int captionPosition = 0;  // 0 right, 1 left
  bool captionAsValue = false;
  bool preselected = false;
  int endOfLine = EndBreak;
  bool advanced = false;
};

struct ListItem {
  QString text;
  bool selected = false;
  bool operator==(const ListItem&) const = default;
};

struct SelectionListRecord {
  QString name;
  QString instruction;
  QVector<ListItem> items;
  int height = 1;  // lines
  bool multiple = false;
  bool advanced = false;
};

enum class ButtonKind { Submit, Reset };

struct ButtonRecord {
  QString caption;
  int endOfLine = EndBreak;
  bool advanced = false;
};
ButtonRecord buttonDefaults(ButtonKind kind);

// The five "Include Data Inputs" choices of the template: single-line text,
// text area, radio buttons, check boxes, selection list.
struct FormTemplateChoices {
  std::array<bool, 5> inputs{};
};

// Every record of the form builder, kept for the run in program.state<>().
struct FormRecords {
  FormRecord form;
  TextInputRecord text;
  ChoiceRecord checkBox;
  ChoiceRecord radio;
  SelectionListRecord list;
  ButtonRecord submit = buttonDefaults(ButtonKind::Submit);
  ButtonRecord reset = buttonDefaults(ButtonKind::Reset);
  FormTemplateChoices templateChoices;
};

// The texts the form element wraps around the selection.
struct FormWrap {
  QString start;
  QString end;
};

// An element's text and how far the caret goes back after it is inserted
// (a text box: so that it stands after the element and its caption, before
// the mark; a check box or radio button: not at all).
struct ElementText {
  QString text;
  int caretBack = 0;
};

// The method shown at a dialog's first opening in the run.
QString defaultFormMethod(const TagStyle& style);

QString endOfLineMark(const TagStyle& style, int endOfLine);

FormWrap formTags(const TagStyle& style, const FormRecord& form, bool hasSelection);
ElementText textInputTags(const TagStyle& style, const TextInputRecord& input);
ElementText choiceTags(const TagStyle& style, const ChoiceRecord& choice, ChoiceKind kind);
QString selectionListTags(const TagStyle& style, const SelectionListRecord& list);
QString buttonTags(const TagStyle& style, const ButtonRecord& button, ButtonKind kind);
QString formTemplateText(const TagStyle& style, const FormTemplateChoices& choices);

// How an item shows in the dialog's list: its text, and "  [selected]" after a
// selected one.
QString listItemCaption(const ListItem& item);

// The template's sample mail target.
inline constexpr const char* TemplateMailTarget = "mailto: yourname@example.com";

}  // namespace vt
