/*
 * Implements the form element dialogs: FORM, text box, check box or radio button, selection list,
 * and submit or reset button. Each constructor fills normalPart and usually advancedPart, calls
 * finishLayout, wires its signals and then setDisplayFromVariables loads the run's remembered
 * record from FormRecords into the controls. applyTags checks that an edit window is ready,
 * rememberSettings writes the controls back into that record, and the tag builder's text is
 * inserted (the form's tags instead wrap the selection) while the painting guard is held, after
 * which the focus returns to the editor. The helpers build titled frames, read and set radio
 * groups, and run actions once a box has lost the focus to another control.
 */
#include "assistants/forms/form_dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <span>

#include "editor/assistant_host.h"
#include "assistants/common/assistant_values.h"
#include "assistants/forms/form_small_dialogs.h"
#include "settings/program.h"

namespace vt {

namespace {

QString boxTitle() { return QString::fromLatin1(FormBoxTitle); }

// Options in a titled frame, one below the other.
QGroupBox* optionFrame(const QString& title, std::span<QRadioButton*> options,
                       const QStringList& captions, const QString& namePrefix, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  auto* column = new QVBoxLayout(frame);
  column->setSpacing(2);
  // One button is made per slot of options, so the caller's array size decides the count; a
  // missing caption comes out empty through QStringList::value. Object names run prefix plus
  // index, e.g. "optEndTag0" to "optEndTag2".
  for (size_t i = 0; i < options.size(); ++i) {
    options[i] = new QRadioButton(captions.value(qsizetype(i)), frame);
    options[i]->setObjectName(namePrefix + QString::number(i));
    column->addWidget(options[i]);
  }
  column->addStretch(1);
  return frame;
}

// A titled frame holding one box.
QGroupBox* boxFrame(const QString& title, QLineEdit* box, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  auto* column = new QVBoxLayout(frame);
  // The box was created with another parent and is moved into the frame here.
  box->setParent(frame);
  column->addWidget(box);
  return frame;
}

int checkedIndex(std::span<QRadioButton* const> options) {
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) return int(i);
  // With nothing checked the first option counts as chosen.
  return 0;
}

void check(std::span<QRadioButton* const> options, int index) {
  // A remembered index out of range is clamped, e.g. 5 in a group of three checks the last button
  // and -1 the first; the group must not be empty.
  options[size_t(std::clamp(index, 0, int(options.size()) - 1))]->setChecked(true);
}

// The index order is the value stored as endOfLine: 0 none, 1 line break, 2 paragraph.
const QStringList EndCaptions = {QStringLiteral("None"), QStringLiteral("Line break (<BR>)"),
                                 QStringLiteral("Paragraph (<P>)")};

// Runs an action once the focus has settled after a box lost it to another
// control of the same window (not when the window itself loses the focus).
class FocusLeft : public QObject {
 public:
  // Parented to the box, so the filter goes away with it.
  FocusLeft(QLineEdit* box, std::function<void()> action) : QObject(box), m_action(std::move(action)) {
    box->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Focus lost to another application or to a popup does not count; the zero-delay timer runs
      // the action in the next event loop pass, after the focus change has finished.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        QTimer::singleShot(0, this, [this] { m_action(); });
    }
    // The event is never swallowed; the box still gets its focus-out.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> m_action;
};

void insertElement(AssistantHost& host, const ElementText& e) {
  {
    // The painting guard lives only for this block, so it ends before the focus goes back to the
    // editor.
    PaintingOff painting(host);
    host.insertTaggedText(e.text);
    // A positive caretBack moves the caret back by that amount after the insert; zero leaves it at
    // the end of the inserted text.
    if (e.caretBack > 0) host.moveCaretBack(e.caretBack);
  }
  host.focusEditControl();
}

// Plain text, with the caret left at its end.
void insertText(AssistantHost& host, const QString& text) { insertElement(host, {text, 0}); }

}  // namespace

// ---------------------------------------------------------------- the form

FormInputDialog::FormInputDialog(Program& program, AssistantHost& host)
    : FormDialog(program, host, QStringLiteral("frmFormInput"), QStringLiteral("Form"),
                 QStringLiteral("Insert FORM tags"),
                 QStringLiteral("HTML form tags will bracket any selected text,  or be inserted at the cursor.")) {
  methodEdit = newBox(normalPart);
  actionEdit = newBox(normalPart);
  actionEdit->setMinimumWidth(240);
  createFormTemplateButton = new QPushButton(QStringLiteral("Create a form template"), normalPart);
  createFormTemplateButton->setFocusPolicy(Qt::TabFocus);
  auto* grid = new QFormLayout(normalPart);
  grid->setContentsMargins(0, 4, 0, 0);
  grid->addRow(QStringLiteral("Form method: "), methodEdit);
  grid->addRow(QStringLiteral("Form action: "), actionEdit);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(createFormTemplateButton);
  grid->addRow(row);
  // An empty caption gives this dialog no Advanced box and no advanced part.
  finishLayout(QString());

  connect(okButton, &QPushButton::clicked, this, &FormInputDialog::applyTags);
  connect(createFormTemplateButton, &QPushButton::clicked, this, &FormInputDialog::createFormTemplate);
  setDisplayFromVariables();
}

void FormInputDialog::rememberSettings() {
  records().form.method = methodEdit->text();
  records().form.action = actionEdit->text();
}

void FormInputDialog::setDisplayFromVariables() {
  const FormRecord& f = records().form;
  // An empty remembered method falls back to the tag style's default method.
  methodEdit->setText(f.method.isEmpty() ? defaultFormMethod(m_program.tagStyle()) : f.method);
  actionEdit->setText(f.action);
}

void FormInputDialog::applyTags() {
  applying([this] {
    if (!editWindowReady(m_host)) return;
    // The record is stored first because formTags reads the tags from it.
    rememberSettings();
    // Whether text is selected is passed on to formTags, which builds the start and end tags that
    // wrapSelection places around the selection.
    const FormWrap w =
        formTags(m_program.tagStyle(), records().form, !m_host.selectedText().isEmpty());
    {
      PaintingOff painting(m_host);
      m_host.wrapSelection(w.start, w.end);
    }
    m_host.focusEditControl();
  });
}

void FormInputDialog::createFormTemplate() {
  applying([this] {
    if (!editWindowReady(m_host)) return;
    // The template dialog runs modally over the host's main window; anything but acceptance leaves
    // this dialog open and inserts nothing.
    FormTemplateDialog dialog(m_program, m_host.mainWindow());
    if (m_program.prompter().runModal(dialog) != QDialog::Accepted) return;
    // The edit window is checked again after the modal dialog; after acceptance this dialog closes
    // whether or not text was inserted.
    if (m_host.hasActiveEditWindow())
      insertText(m_host, formTemplateText(m_program.tagStyle(), records().templateChoices));
    close();
  });
}

// ---------------------------------------------------------------- text boxes

TextInputDialog::TextInputDialog(Program& program, AssistantHost& host)
    : FormDialog(program, host, QStringLiteral("frmTextInput"), QStringLiteral("Text Box"),
                 QStringLiteral("Text Box Input"),
                 QStringLiteral("Text input tags will be inserted at the cursor.")) {
  // Index 0 is single line and 1 multiple line; the checked index is stored as the record's style.
  auto* styleFrame = optionFrame(QStringLiteral("Style"), textInputTypeRadioButtons,
                                 {QStringLiteral("Single line"), QStringLiteral("Multiple line")},
                                 QStringLiteral("optTextInputType"), normalPart);
  captionEdit = newBox(normalPart);
  variableNameEdit = newBox(normalPart);
  auto* normal = new QGridLayout(normalPart);
  normal->setContentsMargins(0, 4, 0, 0);
  normal->addWidget(styleFrame, 0, 0, 2, 1);
  normal->addWidget(boxFrame(QStringLiteral("Displayed caption"), captionEdit, normalPart), 0, 1);
  normal->addWidget(boxFrame(QStringLiteral("Variable name"), variableNameEdit, normalPart), 1, 1);
  normal->setColumnStretch(1, 1);

  advancedPart = new QWidget(this);
  auto* positionFrame = new QGroupBox(QStringLiteral("Caption Position"), advancedPart);
  auto* positions = new QGridLayout(positionFrame);
  const char* const positionCaptions[4] = {"Left", "Right", "Above", "Below"};
  for (int i = 0; i < 4; ++i) {
    // Laid out two by two (row i / 2, column i % 2): Left, Right on top, Above, Below underneath;
    // the index is stored as captionPosition.
    captionPositionRadioButtons[size_t(i)] = new QRadioButton(QString::fromLatin1(positionCaptions[i]), positionFrame);
    captionPositionRadioButtons[size_t(i)]->setObjectName(QStringLiteral("captionPositionRadioButtons%1").arg(i));
    positions->addWidget(captionPositionRadioButtons[size_t(i)], i / 2, i % 2);
  }
  variableAsCaptionCheckBox = new QCheckBox(QStringLiteral("Use caption as variable name:"), positionFrame);
  positions->addWidget(variableAsCaptionCheckBox, 2, 0, 1, 2);
  auto* endFrame = optionFrame(QStringLiteral("Add end-of-line"), endTagRadioButtons, EndCaptions,
                               QStringLiteral("optEndTag"), advancedPart);

  // The single-line and multiline frames share the advanced part; showStyle keeps exactly one of
  // them visible for styles 0 and 1.
  singleLineFrame = new QGroupBox(QStringLiteral("Style - Single line text box"), advancedPart);
  maxLengthEdit = newBox(singleLineFrame);
  maxLengthEdit->setFixedWidth(60);
  passwordCheckBox = new QCheckBox(QStringLiteral("Password field"), singleLineFrame);
  hiddenCheckBox = new QCheckBox(QStringLiteral("Hidden field"), singleLineFrame);
  auto* single = new QGridLayout(singleLineFrame);
  single->addWidget(new QLabel(QStringLiteral("Maximum length (characters):"), singleLineFrame), 0, 0);
  single->addWidget(maxLengthEdit, 0, 1);
  single->addWidget(new QLabel(QStringLiteral("(0 = No limit)"), singleLineFrame), 0, 2);
  single->addWidget(passwordCheckBox, 1, 0);
  single->addWidget(hiddenCheckBox, 1, 1, 1, 2);
  single->setColumnStretch(2, 1);

  multiLineFrame = new QGroupBox(QStringLiteral("Style - Multiline text box"), advancedPart);
  inputHeightEdit = newBox(multiLineFrame);
  inputHeightEdit->setFixedWidth(60);
  auto* multi = new QGridLayout(multiLineFrame);
  multi->addWidget(new QLabel(QStringLiteral("Textbox height (lines):"), multiLineFrame), 0, 0);
  multi->addWidget(inputHeightEdit, 0, 1);
  multi->setColumnStretch(2, 1);
  multi->setRowStretch(1, 1);

  defaultEdit = newBox(advancedPart);
  inputWidthEdit = newBox(advancedPart);
  inputWidthEdit->setFixedWidth(60);
  auto* sizes = new QGridLayout;
  sizes->addWidget(new QLabel(QStringLiteral("Default text (if any):"), advancedPart), 0, 0);
  sizes->addWidget(defaultEdit, 0, 1, 1, 2);
  sizes->addWidget(new QLabel(QStringLiteral("Textbox width (characters):"), advancedPart), 1, 0);
  sizes->addWidget(inputWidthEdit, 1, 1);
  sizes->setColumnStretch(2, 1);

  auto* advanced = new QGridLayout(advancedPart);
  advanced->setContentsMargins(0, 0, 0, 0);
  advanced->addWidget(positionFrame, 0, 0);
  advanced->addWidget(endFrame, 0, 1);
  advanced->addWidget(singleLineFrame, 1, 0, 1, 2);
  advanced->addWidget(multiLineFrame, 2, 0, 1, 2);
  advanced->addLayout(sizes, 3, 0, 1, 2);
  finishLayout(QStringLiteral("Advanced"));

  connect(okButton, &QPushButton::clicked, this, &TextInputDialog::applyTags);
  // Only the button switched on calls showStyle, so a change of style shows the frames once.
  for (int i = 0; i < 2; ++i)
    connect(textInputTypeRadioButtons[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) showStyle(i);
    });
  // Hidden and password exclude each other, and ticking either forces single-line style; unticking
  // changes nothing.
  connect(hiddenCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) return;
    passwordCheckBox->setChecked(false);
    textInputTypeRadioButtons[0]->setChecked(true);
  });
  connect(passwordCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) return;
    hiddenCheckBox->setChecked(false);
    textInputTypeRadioButtons[0]->setChecked(true);
  });
  connect(variableAsCaptionCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    // Copies only when the caption is not blank after trimming, and copies it untrimmed.
    if (on && !captionEdit->text().trimmed().isEmpty()) variableNameEdit->setText(captionEdit->text());
  });
  // While the box is ticked, leaving the caption box copies the caption into the variable name;
  // the unloaded check covers a dialog closed before the deferred action runs.
  new FocusLeft(captionEdit, [this] {
    if (variableAsCaptionCheckBox->isChecked() && !unloaded()) variableNameEdit->setText(captionEdit->text());
  });
  // Width and height are checked when the focus leaves their boxes as well as on Apply.
  new FocusLeft(inputWidthEdit, [this] { checkWidth(); });
  new FocusLeft(inputHeightEdit, [this] { checkHeight(); });
  setDisplayFromVariables();
}

void TextInputDialog::showStyle(int style) {
  // Any style other than 0 or 1 hides both frames; fitHeight then resizes the window to what is
  // shown.
  singleLineFrame->setVisible(style == 0);
  multiLineFrame->setVisible(style == 1);
  fitHeight();
}

bool TextInputDialog::checkAtLeastOne(QLineEdit* box, const QString& message) {
  // No box while one is up, while closing, or for a box nobody sees.
  if (m_checking || unloaded() || !isVisible() || !box->isVisibleTo(this)) return true;
  // Any number below 1 fails, e.g. "0".
  if (readNumber(box->text()) >= 1) return true;
  m_checking = true;
  // m_checking stays set while the modal message is up, so a check triggered meanwhile returns
  // true without a second message.
  m_program.prompter().message(message, boxTitle(), MsgIcon::Critical, MsgButtons::OK);
  m_checking = false;
  // The focus goes back to the box, with its text selected for retyping, only if the dialog
  // survived the message.
  if (!unloaded()) {
    box->setFocus();
    box->selectAll();
  }
  return false;
}

bool TextInputDialog::checkWidth() {
  return checkAtLeastOne(inputWidthEdit, QStringLiteral("Text width cannot be less than 1"));
}

bool TextInputDialog::checkHeight() {
  // The height matters only for multiple-line style; single line always passes.
  if (!textInputTypeRadioButtons[1]->isChecked()) return true;
  return checkAtLeastOne(inputHeightEdit, QStringLiteral("Text height cannot be less than 1"));
}

void TextInputDialog::rememberSettings() {
  TextInputRecord& r = records().text;
  r.style = checkedIndex(textInputTypeRadioButtons);
  r.name = variableNameEdit->text();
  r.caption = captionEdit->text();
  r.captionPosition = checkedIndex(captionPositionRadioButtons);
  r.captionAsName = variableAsCaptionCheckBox->isChecked();
  const int width = readNumber(inputWidthEdit->text());
  // Fallbacks when a box holds less than 1: width 20, height 3. The checks skip a hidden box, so
  // with the advanced part hidden a width of "0" is stored as 20.
  r.width = width >= 1 ? width : 20;
  const int height = readNumber(inputHeightEdit->text());
  r.height = height >= 1 ? height : 3;
  // A negative maximum length is stored as 0, which the label shows as no limit.
  r.maxLength = std::max<int>(0, readNumber(maxLengthEdit->text()));
  r.defaultText = defaultEdit->text();
  r.hidden = hiddenCheckBox->isChecked();
  r.password = passwordCheckBox->isChecked();
  r.endOfLine = checkedIndex(endTagRadioButtons);
  r.advanced = advanced();
}

void TextInputDialog::setDisplayFromVariables() {
  const TextInputRecord& r = records().text;
  captionEdit->setText(r.caption);
  variableNameEdit->setText(r.name);
  check(captionPositionRadioButtons, r.captionPosition);
  inputWidthEdit->setText(QString::number(r.width));
  inputHeightEdit->setText(QString::number(r.height));
  maxLengthEdit->setText(QString::number(r.maxLength));
  defaultEdit->setText(r.defaultText);
  hiddenCheckBox->setChecked(r.hidden);
  // Password is restored only without hidden, so the two never come back ticked together.
  passwordCheckBox->setChecked(r.password && !r.hidden);
  check(endTagRadioButtons, r.endOfLine);
  // The style is restored after the hidden and password boxes because ticking either forces single
  // line through its handler; restoring it last keeps the remembered style.
  check(textInputTypeRadioButtons, r.style);
  // Called directly, since toggled does not fire when the remembered button is already checked.
  showStyle(r.style == 1 ? 1 : 0);
  // Ticked after both boxes are filled, so its handler may copy the caption over the remembered
  // name.
  variableAsCaptionCheckBox->setChecked(r.captionAsName);
  setAdvanced(r.advanced);
}

void TextInputDialog::applyTags() {
  applying([this] {
    if (!editWindowReady(m_host)) return;
    // A failed check shows its message and returns before anything is remembered or inserted.
    if (!checkWidth() || !checkHeight()) return;
    rememberSettings();
    insertElement(m_host, textInputTags(m_program.tagStyle(), records().text));
  });
}

// ---------------------------------------------------------------- check boxes, radio buttons

ChoiceInputDialog::ChoiceInputDialog(Program& program, AssistantHost& host, ChoiceKind kind)
    : FormDialog(program, host,
                 kind == ChoiceKind::CheckBox ? QStringLiteral("frmCheckBoxTags")
                                              : QStringLiteral("frmRadioButtonTags"),
                 kind == ChoiceKind::CheckBox ? QStringLiteral("Check Box")
                                              : QStringLiteral("Radio Button"),
                 kind == ChoiceKind::CheckBox ? QStringLiteral("Check Box Input")
                                              : QStringLiteral("Radio Button Input"),
                 kind == ChoiceKind::CheckBox
                     ? QStringLiteral("Check box tags will be inserted at the cursor.")
                     : QStringLiteral("Radio button tags will be inserted at the cursor.")),
      m_kind(kind) {
  captionEdit = newBox(normalPart);
  nameEdit = newBox(normalPart);
  auto* normal = new QHBoxLayout(normalPart);
  normal->setContentsMargins(0, 4, 0, 0);
  normal->addWidget(boxFrame(QStringLiteral("Displayed Caption"), captionEdit, normalPart));
  normal->addWidget(boxFrame(QStringLiteral("Variable Name"), nameEdit, normalPart));

  advancedPart = new QWidget(this);
  // Index 0 is Right and 1 is Left; the index is stored as captionPosition.
  auto* positionFrame = optionFrame(QStringLiteral("Caption Position"), captionPositionRadioButtons,
                                    {QStringLiteral("Right"), QStringLiteral("Left")},
                                    QStringLiteral("optCaptionPosition"), advancedPart);
  auto* endFrame = optionFrame(QStringLiteral("Add end-of-line"), endTagRadioButtons, EndCaptions,
                               QStringLiteral("optEndTag"), advancedPart);
  auto* valueFrame = new QGroupBox(kind == ChoiceKind::CheckBox ? QStringLiteral("Value when selected")
                                                                : QStringLiteral("Value"),
                                   advancedPart);
  valueEdit = newBox(valueFrame);
  captionAsValueCheckBox = new QCheckBox(QStringLiteral("Use 'Caption' as value"), valueFrame);
  defaultCheckBox = new QCheckBox(QStringLiteral("Mark as preselected ('checked')"), valueFrame);
  auto* valueColumn = new QVBoxLayout(valueFrame);
  valueColumn->addWidget(valueEdit);
  valueColumn->addWidget(captionAsValueCheckBox);
  valueColumn->addWidget(defaultCheckBox);
  valueColumn->addStretch(1);
  auto* advanced = new QHBoxLayout(advancedPart);
  advanced->setContentsMargins(0, 0, 0, 0);
  advanced->addWidget(positionFrame);
  advanced->addWidget(endFrame);
  advanced->addWidget(valueFrame, 1);
  finishLayout(QStringLiteral("Advanced"));

  connect(okButton, &QPushButton::clicked, this, &ChoiceInputDialog::applyTags);
  // Same copying as the text box: only a caption that is not blank, untrimmed, and only when
  // ticked.
  connect(captionAsValueCheckBox, &QCheckBox::toggled, this, [this](bool on) {
    if (on && !captionEdit->text().trimmed().isEmpty()) valueEdit->setText(captionEdit->text());
  });
  new FocusLeft(captionEdit, [this] {
    if (captionAsValueCheckBox->isChecked() && !unloaded()) valueEdit->setText(captionEdit->text());
  });
  setDisplayFromVariables();
}

ChoiceRecord& ChoiceInputDialog::record() const {
  // Check boxes and radio buttons keep separate records, chosen by m_kind.
  return m_kind == ChoiceKind::CheckBox ? records().checkBox : records().radio;
}

void ChoiceInputDialog::rememberSettings() {
  ChoiceRecord& r = record();
  r.caption = captionEdit->text();
  r.name = nameEdit->text();
  r.value = valueEdit->text();
  r.captionPosition = checkedIndex(captionPositionRadioButtons);
  r.captionAsValue = captionAsValueCheckBox->isChecked();
  r.preselected = defaultCheckBox->isChecked();
  r.endOfLine = checkedIndex(endTagRadioButtons);
  r.advanced = advanced();
}

void ChoiceInputDialog::setDisplayFromVariables() {
  const ChoiceRecord r = record();
  captionEdit->setText(r.caption);
  nameEdit->setText(r.name);
  valueEdit->setText(r.value);
  check(captionPositionRadioButtons, r.captionPosition);
  // Ticked after the caption and value boxes are filled, so its handler may replace the remembered
  // value with the caption.
  captionAsValueCheckBox->setChecked(r.captionAsValue);
  defaultCheckBox->setChecked(r.preselected);
  check(endTagRadioButtons, r.endOfLine);
  setAdvanced(r.advanced);
}

void ChoiceInputDialog::applyTags() {
  applying([this] {
    if (!editWindowReady(m_host)) return;
    rememberSettings();
    insertElement(m_host, choiceTags(m_program.tagStyle(), record(), m_kind));
  });
}

// ---------------------------------------------------------------- selection lists

SelectionListDialog::SelectionListDialog(Program& program, AssistantHost& host)
    : FormDialog(program, host, QStringLiteral("frmSelectionListInput"),
                 QStringLiteral("Selection List"), QStringLiteral("Selection List Input"),
                 QStringLiteral("Selection list tags will be inserted at the cursor.")) {
  captionEdit = newBox(normalPart);
  auto* itemsFrame = new QGroupBox(QStringLiteral("List Items"), normalPart);
  // The list only shows captions; m_items holds the items and showItems rebuilds the list from it.
  buttonsList = new QListWidget(itemsFrame);
  buttonsList->setMinimumSize(220, 110);
  clearButton = new QPushButton(QStringLiteral("&Clear"), itemsFrame);
  deleteButton = new QPushButton(QStringLiteral("&Remove"), itemsFrame);
  modifyButton = new QPushButton(QStringLiteral("&Modify"), itemsFrame);
  newButton = new QPushButton(QStringLiteral("&Add item"), itemsFrame);
  auto* itemButtons = new QVBoxLayout;
  for (QPushButton* b : {newButton, modifyButton, deleteButton, clearButton}) {
    b->setFocusPolicy(Qt::TabFocus);
    itemButtons->addWidget(b);
  }
  itemButtons->addStretch(1);
  auto* itemsLayout = new QHBoxLayout(itemsFrame);
  itemsLayout->addWidget(buttonsList, 1);
  itemsLayout->addLayout(itemButtons);
  variableNameEdit = newBox(normalPart);
  auto* normal = new QVBoxLayout(normalPart);
  normal->setContentsMargins(0, 4, 0, 0);
  normal->addWidget(boxFrame(QStringLiteral("Instruction (displayed above list)"), captionEdit, normalPart));
  normal->addWidget(itemsFrame);
  normal->addWidget(boxFrame(QStringLiteral("Variable name"), variableNameEdit, normalPart));

  advancedPart = new QWidget(this);
  auto* styleFrame = new QGroupBox(QStringLiteral("Style"), advancedPart);
  numberOfLinesEdit = newBox(styleFrame);
  numberOfLinesEdit->setFixedWidth(60);
  multipleCheckBox = new QCheckBox(QStringLiteral("Allow multiple selections "), styleFrame);
  auto* style = new QGridLayout(styleFrame);
  style->addWidget(new QLabel(QStringLiteral("List height (lines):"), styleFrame), 0, 0);
  style->addWidget(numberOfLinesEdit, 0, 1);
  style->addWidget(multipleCheckBox, 1, 0, 1, 3);
  style->setColumnStretch(2, 1);
  auto* advanced = new QVBoxLayout(advancedPart);
  advanced->setContentsMargins(0, 0, 0, 0);
  advanced->addWidget(styleFrame);
  finishLayout(QStringLiteral("Advanced"));

  connect(okButton, &QPushButton::clicked, this, &SelectionListDialog::applyTags);
  connect(newButton, &QPushButton::clicked, this, &SelectionListDialog::addItem);
  connect(modifyButton, &QPushButton::clicked, this, &SelectionListDialog::modifyItem);
  connect(buttonsList, &QListWidget::itemDoubleClicked, this, [this] { modifyItem(); });
  connect(deleteButton, &QPushButton::clicked, this, &SelectionListDialog::removeItem);
  connect(clearButton, &QPushButton::clicked, this, &SelectionListDialog::clearItems);
  // "&Close" forgets the items; the window's close box keeps them.
  disconnect(cancelButton, nullptr, this, nullptr);
  connect(cancelButton, &QPushButton::clicked, this, [this] {
    m_closeButton = true;
    close();
  });
  new FocusLeft(numberOfLinesEdit, [this] {
    // A list height below 1 is reset to "1" when the box loses the focus.
    if (!unloaded() && readNumber(numberOfLinesEdit->text()) < 1)
      numberOfLinesEdit->setText(QStringLiteral("1"));
  });
  setDisplayFromVariables();
}

void SelectionListDialog::showItems() {
  // The current row survives the rebuild when it is still in range; after removing the last item
  // it is not, and no row is current.
  const int row = buttonsList->currentRow();
  buttonsList->clear();
  for (const ListItem& item : m_items) buttonsList->addItem(listItemCaption(item));
  if (row >= 0 && row < buttonsList->count()) buttonsList->setCurrentRow(row);
}

void SelectionListDialog::addItem() {
  // A new item is edited in a modal dialog, appended only on acceptance and made the current row.
  ListItemDialog dialog(m_program, false, ListItem{}, this);
  if (m_program.prompter().runModal(dialog) != QDialog::Accepted) return;
  m_items.append(dialog.item());
  showItems();
  buttonsList->setCurrentRow(int(m_items.size()) - 1);
}

void SelectionListDialog::modifyItem() {
  const int row = buttonsList->currentRow();
  // Modify and remove need a current row within m_items whose list entry is also selected.
  if (row < 0 || row >= m_items.size() || !buttonsList->currentItem()->isSelected()) return;
  ListItemDialog dialog(m_program, true, m_items[row], this);
  if (m_program.prompter().runModal(dialog) != QDialog::Accepted) return;
  m_items[row] = dialog.item();
  showItems();
}

void SelectionListDialog::removeItem() {
  const int row = buttonsList->currentRow();
  if (row < 0 || row >= m_items.size() || !buttonsList->currentItem()->isSelected()) return;
  m_items.removeAt(row);
  showItems();
}

void SelectionListDialog::clearItems() {
  // An empty list asks nothing; otherwise only OK in the confirmation clears it.
  if (m_items.isEmpty()) return;
  if (m_program.prompter().message(QStringLiteral("Delete all items from list?"), boxTitle(),
                                   MsgIcon::Question, MsgButtons::OKCancel) != MsgResult::OK)
    return;
  m_items.clear();
  showItems();
}

void SelectionListDialog::rememberSettings() {
  SelectionListRecord& r = records().list;
  r.instruction = captionEdit->text();
  r.name = variableNameEdit->text();
  const int lines = readNumber(numberOfLinesEdit->text());
  // Heights below 1 are stored as 1.
  r.height = lines >= 1 ? lines : 1;
  r.multiple = multipleCheckBox->isChecked();
  r.items = m_items;
  r.advanced = advanced();
}

void SelectionListDialog::setDisplayFromVariables() {
  const SelectionListRecord& r = records().list;
  captionEdit->setText(r.instruction);
  variableNameEdit->setText(r.name);
  numberOfLinesEdit->setText(QString::number(std::max(1, r.height)));
  multipleCheckBox->setChecked(r.multiple);
  // Adding, modifying or removing items changes only m_items; the record gets them in
  // rememberSettings when tags are applied.
  m_items = r.items;
  showItems();
  setAdvanced(r.advanced);
}

void SelectionListDialog::applyTags() {
  applying([this] {
    if (!editWindowReady(m_host)) return;
    rememberSettings();
    insertText(m_host, selectionListTags(m_program.tagStyle(), records().list));
  });
}

void SelectionListDialog::closeEvent(QCloseEvent* event) {
  // Read before the base close handling runs, so the items are cleared once, on a close not
  // already unloaded, and only after the Close button.
  const bool first = !unloaded();
  FormDialog::closeEvent(event);
  if (first && m_closeButton) records().list.items.clear();
}

// ---------------------------------------------------------------- submit and reset buttons

ButtonInputDialog::ButtonInputDialog(Program& program, AssistantHost& host, ButtonKind kind)
    : FormDialog(program, host,
                 kind == ButtonKind::Submit ? QStringLiteral("frmAddSubmitButton")
                                            : QStringLiteral("frmAddCommandButton"),
                 kind == ButtonKind::Submit ? QStringLiteral("\"Submit\" Button")
                                            : QStringLiteral("\"Reset\" Button"),
                 kind == ButtonKind::Submit ? QStringLiteral("'Submit' Button")
                                            : QStringLiteral("'Reset' Button"),
                 kind == ButtonKind::Submit
                     ? QStringLiteral("'Submit' button tags will be inserted at the cursor.")
                     : QStringLiteral("'Reset' button tags will be inserted at the cursor.")),
      m_kind(kind) {
  // The panel has no layout; fitSampleButton sizes and centres the sample button in it by hand.
  m_samplePanel = new QFrame(normalPart);
  static_cast<QFrame*>(m_samplePanel)->setFrameShape(QFrame::StyledPanel);
  m_samplePanel->setFixedSize(300, 44);
  sampleButton = new QPushButton(m_samplePanel);
  sampleButton->setObjectName(QStringLiteral("sampleButton"));
  sampleButton->setFocusPolicy(Qt::NoFocus);
  // The sample can neither take the focus nor become the default, so Return still reaches
  // okButton.
  sampleButton->setAutoDefault(false);
  captionEdit = newBox(normalPart);
  auto* normal = new QGridLayout(normalPart);
  normal->setContentsMargins(0, 4, 0, 0);
  normal->addWidget(m_samplePanel, 0, 0, 1, 2, Qt::AlignHCenter);
  normal->addWidget(new QLabel(QStringLiteral("Button caption:"), normalPart), 1, 0);
  normal->addWidget(captionEdit, 1, 1);

  advancedPart = new QWidget(this);
  auto* endFrame = optionFrame(QStringLiteral("Add end-of-line"), eolRadioButtons,
                               {QStringLiteral("None"), QStringLiteral("Line break (<BR>)"),
                                QStringLiteral("Paragraph break (<P>)")},
                               QStringLiteral("optEOL"), advancedPart);
  auto* advanced = new QHBoxLayout(advancedPart);
  advanced->setContentsMargins(0, 0, 0, 0);
  advanced->addWidget(endFrame);
  finishLayout(QStringLiteral("&Advanced"));

  connect(okButton, &QPushButton::clicked, this, &ButtonInputDialog::applyTags);
  // The sample button shows the caption as it is typed.
  connect(captionEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    sampleButton->setText(text);
    fitSampleButton();
  });
  // Clicking the sample only shows a message; it inserts nothing.
  connect(sampleButton, &QPushButton::clicked, this, [this] {
    m_program.prompter().message(QStringLiteral("This button is for display only.") + QLatin1Char('\n') +
                                     QStringLiteral("Please use the 'Apply tags' button to insert tags."),
                                 boxTitle(), MsgIcon::Information, MsgButtons::OK);
  });
  setDisplayFromVariables();
}

ButtonRecord& ButtonInputDialog::record() const {
  return m_kind == ButtonKind::Submit ? records().submit : records().reset;
}

// Example: four spaces 16 wide and a caption 40 wide want 56, below the kept minimum of 90, so the
// button is 90 wide (at most 300 - 16 = 284), min(30, 44 - 8) = 30 high, and placed at (105, 7).
void ButtonInputDialog::fitSampleButton() {
  const QFontMetrics fm(sampleButton->font());
  const int spaces = fm.horizontalAdvance(QStringLiteral("    "));
  // The minimum width is taken once, on the first call, as the larger of 90 and the button's size
  // hint then.
  if (m_sampleWidth == 0) m_sampleWidth = std::max(90, sampleButton->sizeHint().width());
  const int wanted = fm.horizontalAdvance(sampleButton->text()) + spaces;
  const int width =
      std::min(std::max(m_sampleWidth, wanted), m_samplePanel->width() - spaces);
  sampleButton->setFixedSize(width, std::min(30, m_samplePanel->height() - 8));
  sampleButton->move((m_samplePanel->width() - width) / 2,
                        (m_samplePanel->height() - sampleButton->height()) / 2);
}

void ButtonInputDialog::showEvent(QShowEvent* event) {
  // The sample button is fitted again each time the dialog is shown.
  fitSampleButton();
  FormDialog::showEvent(event);
}

void ButtonInputDialog::rememberSettings() {
  ButtonRecord& r = record();
  r.caption = captionEdit->text();
  r.endOfLine = checkedIndex(eolRadioButtons);
  r.advanced = advanced();
}

void ButtonInputDialog::setDisplayFromVariables() {
  const ButtonRecord r = record();
  captionEdit->setText(r.caption);
  // Set directly as well, since textChanged does not fire when the caption box already holds this
  // text.
  sampleButton->setText(r.caption);
  check(eolRadioButtons, r.endOfLine);
  setAdvanced(r.advanced);
  fitSampleButton();
}

void ButtonInputDialog::applyTags() {
  applying([this] {
    if (!editWindowReady(m_host)) return;
    rememberSettings();
    // The button tags are plain text, so the caret ends after them.
    insertText(m_host, buttonTags(m_program.tagStyle(), record(), m_kind));
  });
}

}  // namespace vt
