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
  box->setParent(frame);
  column->addWidget(box);
  return frame;
}

int checkedIndex(std::span<QRadioButton* const> options) {
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) return int(i);
  return 0;
}

void check(std::span<QRadioButton* const> options, int index) {
  options[size_t(std::clamp(index, 0, int(options.size()) - 1))]->setChecked(true);
}

const QStringList EndCaptions = {QStringLiteral("None"), QStringLiteral("Line break (<BR>)"),
                                 QStringLiteral("Paragraph (<P>)")};

// Runs an action once the focus has settled after a box lost it to another
// control of the same window (not when the window itself loses the focus).
class FocusLeft : public QObject {
 public:
  FocusLeft(QLineEdit* box, std::function<void()> action) : QObject(box), m_action(std::move(action)) {
    box->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        QTimer::singleShot(0, this, [this] { m_action(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> m_action;
};

void insertElement(AssistantHost& host, const ElementText& e) {
  {
    PaintingOff painting(host);
    host.InsertTaggedText(e.text);
    if (e.caretBack > 0) host.moveCaretBack(e.caretBack);
  }
  host.focusEditControl();
}

void insertText(AssistantHost& host, const QString& text) { insertElement(host, {text, 0}); }

}  // namespace

// ---------------------------------------------------------------- the form

frmFormInput::frmFormInput(Program& program, AssistantHost& host)
    : FormDialog(program, host, QStringLiteral("frmFormInput"), QStringLiteral("Form"),
                 QStringLiteral("Insert FORM tags"),
                 QStringLiteral("HTML form tags will bracket any selected text,  or be inserted at the cursor.")) {
  txtMethod = newBox(normalPart);
  txtAction = newBox(normalPart);
  txtAction->setMinimumWidth(240);
  cmdCreateFormTemplate = new QPushButton(QStringLiteral("Create a form template"), normalPart);
  cmdCreateFormTemplate->setFocusPolicy(Qt::TabFocus);
  auto* grid = new QFormLayout(normalPart);
  grid->setContentsMargins(0, 4, 0, 0);
  grid->addRow(QStringLiteral("Form method: "), txtMethod);
  grid->addRow(QStringLiteral("Form action: "), txtAction);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(cmdCreateFormTemplate);
  grid->addRow(row);
  finishLayout(QString());

  connect(cmdOK, &QPushButton::clicked, this, &frmFormInput::applyTags);
  connect(cmdCreateFormTemplate, &QPushButton::clicked, this, &frmFormInput::createFormTemplate);
  SetDisplayFromVariables();
}

void frmFormInput::RememberSettings() {
  records().form.method = txtMethod->text();
  records().form.action = txtAction->text();
}

void frmFormInput::SetDisplayFromVariables() {
  const FormRecord& f = records().form;
  txtMethod->setText(f.method.isEmpty() ? DefaultFormMethod(m_program.tagStyle()) : f.method);
  txtAction->setText(f.action);
}

void frmFormInput::applyTags() {
  applying([this] {
    if (!EditWindowReady(m_host)) return;
    RememberSettings();
    const FormWrap w =
        FormTags(m_program.tagStyle(), records().form, !m_host.selectedText().isEmpty());
    {
      PaintingOff painting(m_host);
      m_host.WrapSelection(w.start, w.end);
    }
    m_host.focusEditControl();
  });
}

void frmFormInput::createFormTemplate() {
  applying([this] {
    if (!EditWindowReady(m_host)) return;
    frmFormTemplate dialog(m_program, m_host.mainWindow());
    if (m_program.prompter().runModal(dialog) != QDialog::Accepted) return;
    if (m_host.hasActiveEditWindow())
      insertText(m_host, FormTemplateText(m_program.tagStyle(), records().templateChoices));
    close();
  });
}

// ---------------------------------------------------------------- text boxes

frmTextInput::frmTextInput(Program& program, AssistantHost& host)
    : FormDialog(program, host, QStringLiteral("frmTextInput"), QStringLiteral("Text Box"),
                 QStringLiteral("Text Box Input"),
                 QStringLiteral("Text input tags will be inserted at the cursor.")) {
  auto* styleFrame = optionFrame(QStringLiteral("Style"), optTextInputType,
                                 {QStringLiteral("Single line"), QStringLiteral("Multiple line")},
                                 QStringLiteral("optTextInputType"), normalPart);
  txtCaption = newBox(normalPart);
  txtVariableName = newBox(normalPart);
  auto* normal = new QGridLayout(normalPart);
  normal->setContentsMargins(0, 4, 0, 0);
  normal->addWidget(styleFrame, 0, 0, 2, 1);
  normal->addWidget(boxFrame(QStringLiteral("Displayed caption"), txtCaption, normalPart), 0, 1);
  normal->addWidget(boxFrame(QStringLiteral("Variable name"), txtVariableName, normalPart), 1, 1);
  normal->setColumnStretch(1, 1);

  advancedPart = new QWidget(this);
  auto* positionFrame = new QGroupBox(QStringLiteral("Caption Position"), advancedPart);
  auto* positions = new QGridLayout(positionFrame);
  const char* const positionCaptions[4] = {"Left", "Right", "Above", "Below"};
  for (int i = 0; i < 4; ++i) {
    optCaptionPosition[size_t(i)] = new QRadioButton(QString::fromLatin1(positionCaptions[i]), positionFrame);
    optCaptionPosition[size_t(i)]->setObjectName(QStringLiteral("optCaptionPosition%1").arg(i));
    positions->addWidget(optCaptionPosition[size_t(i)], i / 2, i % 2);
  }
  chkVariableAsCaption = new QCheckBox(QStringLiteral("Use caption as variable name:"), positionFrame);
  positions->addWidget(chkVariableAsCaption, 2, 0, 1, 2);
  auto* endFrame = optionFrame(QStringLiteral("Add end-of-line"), optEndTag, EndCaptions,
                               QStringLiteral("optEndTag"), advancedPart);

  singleLineFrame = new QGroupBox(QStringLiteral("Style - Single line text box"), advancedPart);
  txtMaxLength = newBox(singleLineFrame);
  txtMaxLength->setFixedWidth(60);
  chkPassword = new QCheckBox(QStringLiteral("Password field"), singleLineFrame);
  chkHidden = new QCheckBox(QStringLiteral("Hidden field"), singleLineFrame);
  auto* single = new QGridLayout(singleLineFrame);
  single->addWidget(new QLabel(QStringLiteral("Maximum length (characters):"), singleLineFrame), 0, 0);
  single->addWidget(txtMaxLength, 0, 1);
  single->addWidget(new QLabel(QStringLiteral("(0 = No limit)"), singleLineFrame), 0, 2);
  single->addWidget(chkPassword, 1, 0);
  single->addWidget(chkHidden, 1, 1, 1, 2);
  single->setColumnStretch(2, 1);

  multiLineFrame = new QGroupBox(QStringLiteral("Style - Multiline text box"), advancedPart);
  txtInputHeight = newBox(multiLineFrame);
  txtInputHeight->setFixedWidth(60);
  auto* multi = new QGridLayout(multiLineFrame);
  multi->addWidget(new QLabel(QStringLiteral("Textbox height (lines):"), multiLineFrame), 0, 0);
  multi->addWidget(txtInputHeight, 0, 1);
  multi->setColumnStretch(2, 1);
  multi->setRowStretch(1, 1);

  txtDefault = newBox(advancedPart);
  txtInputWidth = newBox(advancedPart);
  txtInputWidth->setFixedWidth(60);
  auto* sizes = new QGridLayout;
  sizes->addWidget(new QLabel(QStringLiteral("Default text (if any):"), advancedPart), 0, 0);
  sizes->addWidget(txtDefault, 0, 1, 1, 2);
  sizes->addWidget(new QLabel(QStringLiteral("Textbox width (characters):"), advancedPart), 1, 0);
  sizes->addWidget(txtInputWidth, 1, 1);
  sizes->setColumnStretch(2, 1);

  auto* advanced = new QGridLayout(advancedPart);
  advanced->setContentsMargins(0, 0, 0, 0);
  advanced->addWidget(positionFrame, 0, 0);
  advanced->addWidget(endFrame, 0, 1);
  advanced->addWidget(singleLineFrame, 1, 0, 1, 2);
  advanced->addWidget(multiLineFrame, 2, 0, 1, 2);
  advanced->addLayout(sizes, 3, 0, 1, 2);
  finishLayout(QStringLiteral("Advanced"));

  connect(cmdOK, &QPushButton::clicked, this, &frmTextInput::applyTags);
  for (int i = 0; i < 2; ++i)
    connect(optTextInputType[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) showStyle(i);
    });
  connect(chkHidden, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) return;
    chkPassword->setChecked(false);
    optTextInputType[0]->setChecked(true);
  });
  connect(chkPassword, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) return;
    chkHidden->setChecked(false);
    optTextInputType[0]->setChecked(true);
  });
  connect(chkVariableAsCaption, &QCheckBox::toggled, this, [this](bool on) {
    if (on && !txtCaption->text().trimmed().isEmpty()) txtVariableName->setText(txtCaption->text());
  });
  new FocusLeft(txtCaption, [this] {
    if (chkVariableAsCaption->isChecked() && !unloaded()) txtVariableName->setText(txtCaption->text());
  });
  new FocusLeft(txtInputWidth, [this] { checkWidth(); });
  new FocusLeft(txtInputHeight, [this] { checkHeight(); });
  SetDisplayFromVariables();
}

void frmTextInput::showStyle(int style) {
  singleLineFrame->setVisible(style == 0);
  multiLineFrame->setVisible(style == 1);
  fitHeight();
}

bool frmTextInput::checkAtLeastOne(QLineEdit* box, const QString& message) {
  // No box while one is up, while closing, or for a box nobody sees.
  if (m_checking || unloaded() || !isVisible() || !box->isVisibleTo(this)) return true;
  if (ReadNumber(box->text()) >= 1) return true;
  m_checking = true;
  m_program.prompter().message(message, boxTitle(), MsgIcon::Critical, MsgButtons::OK);
  m_checking = false;
  if (!unloaded()) {
    box->setFocus();
    box->selectAll();
  }
  return false;
}

bool frmTextInput::checkWidth() {
  return checkAtLeastOne(txtInputWidth, QStringLiteral("Text width cannot be less than 1"));
}

bool frmTextInput::checkHeight() {
  if (!optTextInputType[1]->isChecked()) return true;
  return checkAtLeastOne(txtInputHeight, QStringLiteral("Text height cannot be less than 1"));
}

void frmTextInput::RememberSettings() {
  TextInputRecord& r = records().text;
  r.style = checkedIndex(optTextInputType);
  r.name = txtVariableName->text();
  r.caption = txtCaption->text();
  r.captionPosition = checkedIndex(optCaptionPosition);
  r.captionAsName = chkVariableAsCaption->isChecked();
  const int width = ReadNumber(txtInputWidth->text());
  r.width = width >= 1 ? width : 20;
  const int height = ReadNumber(txtInputHeight->text());
  r.height = height >= 1 ? height : 3;
  r.maxLength = std::max<int>(0, ReadNumber(txtMaxLength->text()));
  r.defaultText = txtDefault->text();
  r.hidden = chkHidden->isChecked();
  r.password = chkPassword->isChecked();
  r.endOfLine = checkedIndex(optEndTag);
  r.advanced = advanced();
}

void frmTextInput::SetDisplayFromVariables() {
  const TextInputRecord& r = records().text;
  txtCaption->setText(r.caption);
  txtVariableName->setText(r.name);
  check(optCaptionPosition, r.captionPosition);
  txtInputWidth->setText(QString::number(r.width));
  txtInputHeight->setText(QString::number(r.height));
  txtMaxLength->setText(QString::number(r.maxLength));
  txtDefault->setText(r.defaultText);
  chkHidden->setChecked(r.hidden);
  chkPassword->setChecked(r.password && !r.hidden);
  check(optEndTag, r.endOfLine);
  check(optTextInputType, r.style);
  showStyle(r.style == 1 ? 1 : 0);
  chkVariableAsCaption->setChecked(r.captionAsName);
  setAdvanced(r.advanced);
}

void frmTextInput::applyTags() {
  applying([this] {
    if (!EditWindowReady(m_host)) return;
    if (!checkWidth() || !checkHeight()) return;
    RememberSettings();
    insertElement(m_host, TextInputTags(m_program.tagStyle(), records().text));
  });
}

// ---------------------------------------------------------------- check boxes, radio buttons

frmChoiceTags::frmChoiceTags(Program& program, AssistantHost& host, ChoiceKind kind)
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
  txtCaption = newBox(normalPart);
  txtName = newBox(normalPart);
  auto* normal = new QHBoxLayout(normalPart);
  normal->setContentsMargins(0, 4, 0, 0);
  normal->addWidget(boxFrame(QStringLiteral("Displayed Caption"), txtCaption, normalPart));
  normal->addWidget(boxFrame(QStringLiteral("Variable Name"), txtName, normalPart));

  advancedPart = new QWidget(this);
  auto* positionFrame = optionFrame(QStringLiteral("Caption Position"), optCaptionPosition,
                                    {QStringLiteral("Right"), QStringLiteral("Left")},
                                    QStringLiteral("optCaptionPosition"), advancedPart);
  auto* endFrame = optionFrame(QStringLiteral("Add end-of-line"), optEndTag, EndCaptions,
                               QStringLiteral("optEndTag"), advancedPart);
  auto* valueFrame = new QGroupBox(kind == ChoiceKind::CheckBox ? QStringLiteral("Value when selected")
                                                                : QStringLiteral("Value"),
                                   advancedPart);
  txtValue = newBox(valueFrame);
  chkCaptionAsValue = new QCheckBox(QStringLiteral("Use 'Caption' as value"), valueFrame);
  chkDefault = new QCheckBox(QStringLiteral("Mark as preselected ('checked')"), valueFrame);
  auto* valueColumn = new QVBoxLayout(valueFrame);
  valueColumn->addWidget(txtValue);
  valueColumn->addWidget(chkCaptionAsValue);
  valueColumn->addWidget(chkDefault);
  valueColumn->addStretch(1);
  auto* advanced = new QHBoxLayout(advancedPart);
  advanced->setContentsMargins(0, 0, 0, 0);
  advanced->addWidget(positionFrame);
  advanced->addWidget(endFrame);
  advanced->addWidget(valueFrame, 1);
  finishLayout(QStringLiteral("Advanced"));

  connect(cmdOK, &QPushButton::clicked, this, &frmChoiceTags::applyTags);
  connect(chkCaptionAsValue, &QCheckBox::toggled, this, [this](bool on) {
    if (on && !txtCaption->text().trimmed().isEmpty()) txtValue->setText(txtCaption->text());
  });
  new FocusLeft(txtCaption, [this] {
    if (chkCaptionAsValue->isChecked() && !unloaded()) txtValue->setText(txtCaption->text());
  });
  SetDisplayFromVariables();
}

ChoiceRecord& frmChoiceTags::record() const {
  return m_kind == ChoiceKind::CheckBox ? records().checkBox : records().radio;
}

void frmChoiceTags::RememberSettings() {
  ChoiceRecord& r = record();
  r.caption = txtCaption->text();
  r.name = txtName->text();
  r.value = txtValue->text();
  r.captionPosition = checkedIndex(optCaptionPosition);
  r.captionAsValue = chkCaptionAsValue->isChecked();
  r.preselected = chkDefault->isChecked();
  r.endOfLine = checkedIndex(optEndTag);
  r.advanced = advanced();
}

void frmChoiceTags::SetDisplayFromVariables() {
  const ChoiceRecord r = record();
  txtCaption->setText(r.caption);
  txtName->setText(r.name);
  txtValue->setText(r.value);
  check(optCaptionPosition, r.captionPosition);
  chkCaptionAsValue->setChecked(r.captionAsValue);
  chkDefault->setChecked(r.preselected);
  check(optEndTag, r.endOfLine);
  setAdvanced(r.advanced);
}

void frmChoiceTags::applyTags() {
  applying([this] {
    if (!EditWindowReady(m_host)) return;
    RememberSettings();
    insertElement(m_host, ChoiceTags(m_program.tagStyle(), record(), m_kind));
  });
}

// ---------------------------------------------------------------- selection lists

frmSelectionListInput::frmSelectionListInput(Program& program, AssistantHost& host)
    : FormDialog(program, host, QStringLiteral("frmSelectionListInput"),
                 QStringLiteral("Selection List"), QStringLiteral("Selection List Input"),
                 QStringLiteral("Selection list tags will be inserted at the cursor.")) {
  txtCaption = newBox(normalPart);
  auto* itemsFrame = new QGroupBox(QStringLiteral("List Items"), normalPart);
  lstButtons = new QListWidget(itemsFrame);
  lstButtons->setMinimumSize(220, 110);
  cmdClear = new QPushButton(QStringLiteral("&Clear"), itemsFrame);
  cmdDelete = new QPushButton(QStringLiteral("&Remove"), itemsFrame);
  cmdModify = new QPushButton(QStringLiteral("&Modify"), itemsFrame);
  cmdNew = new QPushButton(QStringLiteral("&Add item"), itemsFrame);
  auto* itemButtons = new QVBoxLayout;
  for (QPushButton* b : {cmdNew, cmdModify, cmdDelete, cmdClear}) {
    b->setFocusPolicy(Qt::TabFocus);
    itemButtons->addWidget(b);
  }
  itemButtons->addStretch(1);
  auto* itemsLayout = new QHBoxLayout(itemsFrame);
  itemsLayout->addWidget(lstButtons, 1);
  itemsLayout->addLayout(itemButtons);
  txtVariableName = newBox(normalPart);
  auto* normal = new QVBoxLayout(normalPart);
  normal->setContentsMargins(0, 4, 0, 0);
  normal->addWidget(boxFrame(QStringLiteral("Instruction (displayed above list)"), txtCaption, normalPart));
  normal->addWidget(itemsFrame);
  normal->addWidget(boxFrame(QStringLiteral("Variable name"), txtVariableName, normalPart));

  advancedPart = new QWidget(this);
  auto* styleFrame = new QGroupBox(QStringLiteral("Style"), advancedPart);
  txtNumberOfLines = newBox(styleFrame);
  txtNumberOfLines->setFixedWidth(60);
  chkMultiple = new QCheckBox(QStringLiteral("Allow multiple selections "), styleFrame);
  auto* style = new QGridLayout(styleFrame);
  style->addWidget(new QLabel(QStringLiteral("List height (lines):"), styleFrame), 0, 0);
  style->addWidget(txtNumberOfLines, 0, 1);
  style->addWidget(chkMultiple, 1, 0, 1, 3);
  style->setColumnStretch(2, 1);
  auto* advanced = new QVBoxLayout(advancedPart);
  advanced->setContentsMargins(0, 0, 0, 0);
  advanced->addWidget(styleFrame);
  finishLayout(QStringLiteral("Advanced"));

  connect(cmdOK, &QPushButton::clicked, this, &frmSelectionListInput::applyTags);
  connect(cmdNew, &QPushButton::clicked, this, &frmSelectionListInput::addItem);
  connect(cmdModify, &QPushButton::clicked, this, &frmSelectionListInput::modifyItem);
  connect(lstButtons, &QListWidget::itemDoubleClicked, this, [this] { modifyItem(); });
  connect(cmdDelete, &QPushButton::clicked, this, &frmSelectionListInput::removeItem);
  connect(cmdClear, &QPushButton::clicked, this, &frmSelectionListInput::clearItems);
  // "&Close" forgets the items; the window's close box keeps them.
  disconnect(cmdCancel, nullptr, this, nullptr);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    m_closeButton = true;
    close();
  });
  new FocusLeft(txtNumberOfLines, [this] {
    if (!unloaded() && ReadNumber(txtNumberOfLines->text()) < 1)
      txtNumberOfLines->setText(QStringLiteral("1"));
  });
  SetDisplayFromVariables();
}

void frmSelectionListInput::showItems() {
  const int row = lstButtons->currentRow();
  lstButtons->clear();
  for (const ListItem& item : m_items) lstButtons->addItem(ListItemCaption(item));
  if (row >= 0 && row < lstButtons->count()) lstButtons->setCurrentRow(row);
}

void frmSelectionListInput::addItem() {
  frmListItem dialog(m_program, false, ListItem{}, this);
  if (m_program.prompter().runModal(dialog) != QDialog::Accepted) return;
  m_items.append(dialog.item());
  showItems();
  lstButtons->setCurrentRow(int(m_items.size()) - 1);
}

void frmSelectionListInput::modifyItem() {
  const int row = lstButtons->currentRow();
  if (row < 0 || row >= m_items.size() || !lstButtons->currentItem()->isSelected()) return;
  frmListItem dialog(m_program, true, m_items[row], this);
  if (m_program.prompter().runModal(dialog) != QDialog::Accepted) return;
  m_items[row] = dialog.item();
  showItems();
}

void frmSelectionListInput::removeItem() {
  const int row = lstButtons->currentRow();
  if (row < 0 || row >= m_items.size() || !lstButtons->currentItem()->isSelected()) return;
  m_items.removeAt(row);
  showItems();
}

void frmSelectionListInput::clearItems() {
  if (m_items.isEmpty()) return;
  if (m_program.prompter().message(QStringLiteral("Delete all items from list?"), boxTitle(),
                                   MsgIcon::Question, MsgButtons::OKCancel) != MsgResult::OK)
    return;
  m_items.clear();
  showItems();
}

void frmSelectionListInput::RememberSettings() {
  SelectionListRecord& r = records().list;
  r.instruction = txtCaption->text();
  r.name = txtVariableName->text();
  const int lines = ReadNumber(txtNumberOfLines->text());
  r.height = lines >= 1 ? lines : 1;
  r.multiple = chkMultiple->isChecked();
  r.items = m_items;
  r.advanced = advanced();
}

void frmSelectionListInput::SetDisplayFromVariables() {
  const SelectionListRecord& r = records().list;
  txtCaption->setText(r.instruction);
  txtVariableName->setText(r.name);
  txtNumberOfLines->setText(QString::number(std::max(1, r.height)));
  chkMultiple->setChecked(r.multiple);
  m_items = r.items;
  showItems();
  setAdvanced(r.advanced);
}

void frmSelectionListInput::applyTags() {
  applying([this] {
    if (!EditWindowReady(m_host)) return;
    RememberSettings();
    insertText(m_host, SelectionListTags(m_program.tagStyle(), records().list));
  });
}

void frmSelectionListInput::closeEvent(QCloseEvent* event) {
  const bool first = !unloaded();
  FormDialog::closeEvent(event);
  if (first && m_closeButton) records().list.items.clear();
}

// ---------------------------------------------------------------- submit and reset buttons

frmButtonTags::frmButtonTags(Program& program, AssistantHost& host, ButtonKind kind)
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
  m_samplePanel = new QFrame(normalPart);
  static_cast<QFrame*>(m_samplePanel)->setFrameShape(QFrame::StyledPanel);
  m_samplePanel->setFixedSize(300, 44);
  cmdSampleButton = new QPushButton(m_samplePanel);
  cmdSampleButton->setObjectName(QStringLiteral("cmdSampleButton"));
  cmdSampleButton->setFocusPolicy(Qt::NoFocus);
  cmdSampleButton->setAutoDefault(false);
  txtCaption = newBox(normalPart);
  auto* normal = new QGridLayout(normalPart);
  normal->setContentsMargins(0, 4, 0, 0);
  normal->addWidget(m_samplePanel, 0, 0, 1, 2, Qt::AlignHCenter);
  normal->addWidget(new QLabel(QStringLiteral("Button caption:"), normalPart), 1, 0);
  normal->addWidget(txtCaption, 1, 1);

  advancedPart = new QWidget(this);
  auto* endFrame = optionFrame(QStringLiteral("Add end-of-line"), optEOL,
                               {QStringLiteral("None"), QStringLiteral("Line break (<BR>)"),
                                QStringLiteral("Paragraph break (<P>)")},
                               QStringLiteral("optEOL"), advancedPart);
  auto* advanced = new QHBoxLayout(advancedPart);
  advanced->setContentsMargins(0, 0, 0, 0);
  advanced->addWidget(endFrame);
  finishLayout(QStringLiteral("&Advanced"));

  connect(cmdOK, &QPushButton::clicked, this, &frmButtonTags::applyTags);
  connect(txtCaption, &QLineEdit::textChanged, this, [this](const QString& text) {
    cmdSampleButton->setText(text);
    fitSampleButton();
  });
  connect(cmdSampleButton, &QPushButton::clicked, this, [this] {
    m_program.prompter().message(QStringLiteral("This button is for display only.") + QLatin1Char('\n') +
                                     QStringLiteral("Please use the 'Apply tags' button to insert tags."),
                                 boxTitle(), MsgIcon::Information, MsgButtons::OK);
  });
  SetDisplayFromVariables();
}

ButtonRecord& frmButtonTags::record() const {
  return m_kind == ButtonKind::Submit ? records().submit : records().reset;
}

void frmButtonTags::fitSampleButton() {
  const QFontMetrics fm(cmdSampleButton->font());
  const int spaces = fm.horizontalAdvance(QStringLiteral("    "));
  if (m_sampleWidth == 0) m_sampleWidth = std::max(90, cmdSampleButton->sizeHint().width());
  const int wanted = fm.horizontalAdvance(cmdSampleButton->text()) + spaces;
  const int width =
      std::min(std::max(m_sampleWidth, wanted), m_samplePanel->width() - spaces);
  cmdSampleButton->setFixedSize(width, std::min(30, m_samplePanel->height() - 8));
  cmdSampleButton->move((m_samplePanel->width() - width) / 2,
                        (m_samplePanel->height() - cmdSampleButton->height()) / 2);
}

void frmButtonTags::showEvent(QShowEvent* event) {
  fitSampleButton();
  FormDialog::showEvent(event);
}

void frmButtonTags::RememberSettings() {
  ButtonRecord& r = record();
  r.caption = txtCaption->text();
  r.endOfLine = checkedIndex(optEOL);
  r.advanced = advanced();
}

void frmButtonTags::SetDisplayFromVariables() {
  const ButtonRecord r = record();
  txtCaption->setText(r.caption);
  cmdSampleButton->setText(r.caption);
  check(optEOL, r.endOfLine);
  setAdvanced(r.advanced);
  fitSampleButton();
}

void frmButtonTags::applyTags() {
  applying([this] {
    if (!EditWindowReady(m_host)) return;
    RememberSettings();
    insertText(m_host, ButtonTags(m_program.tagStyle(), record(), m_kind));
  });
}

}  // namespace vt
