#include "assistants/objects/object_dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/assistant_host.h"
#include "assistants/common/assistant_values.h"
#include "assistants/common/collapse_button.h"
#include "assistants/common/media_tables.h"
#include "assistants/image/image_dialogs.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

ObjectsState::~ObjectsState() {
  delete objectDialog.data();
  delete appletDialog.data();
  delete embedDialog.data();
  delete scriptDialog.data();
}

ObjectsState& ObjectsStateOf(Program& program) { return program.state<ObjectsState>(); }

namespace {

constexpr int ObjectCollapsedHeight = 314;

void FixedDialogBorder(QWidget* w) {
  w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QComboBox* MimeBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(MimeTypes());
  box->setCurrentIndex(-1);
  box->setEditText(QString());
  return box;
}

QComboBox* PrefixBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setMinimumWidth(120);
  return box;
}

QGroupBox* Framed(const QString& title, QWidget* content, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(content);
  return frame;
}

QLineEdit* SmallBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setFixedWidth(56);
  return box;
}

// "Width:" and its box, and so on, as rows of a grid.
void AddRow(QGridLayout* grid, int row, int column, const QString& label, QWidget* field) {
  auto* l = new QLabel(label, field->parentWidget());
  l->setBuddy(field);
  grid->addWidget(l, row, column, Qt::AlignRight);
  grid->addWidget(field, row, column + 1);
}

void InsertAtBoxCaret(QLineEdit* box, const QString& text) {
  const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
  const int length = box->hasSelectedText() ? int(box->selectedText().size()) : 0;
  const PrefixedText result = InsertAtCaret(box->text(), start, length, text);
  box->setText(result.text);
  box->setCursorPosition(result.caret);
}

// The ways a browse writes a path: the separators the options ask for, then
// lower case when the dialog's box is checked.
QString Slashed(const Program& program, const QString& path) {
  return program.Options.UseForwardSlashes ? QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')) : path;
}

void Information(Program& program, const QString& text, const QString& title) {
  program.prompter().message(text, title, MsgIcon::Information, MsgButtons::OK);
}

QHBoxLayout* TopRow(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  bool first = true;
  for (QWidget* w : widgets) {
    if (!first) row->addStretch(1);
    row->addWidget(w);
    first = false;
  }
  return row;
}

}  // namespace

void InsertBracketing(AssistantHost& host, const TagPair& tags) {
  {
    PaintingOff painting(host);
    if (!host.selectedText().isEmpty()) {
      host.WrapSelection(tags.start, tags.end);
      host.moveCaretBack(int(tags.end.size()));
    } else {
      // Without a selection the caret ends between start and the rest.
      host.WrapSelection(tags.start, tags.between + tags.end);
    }
  }
  host.focusEditControl();
}

// ---- Prefixes ----

PrefixList::PrefixList(Program& program, QComboBox* list, QLineEdit* firstTarget)
    : QObject(list), m_list(list), m_target(firstTarget) {
  list->addItems(UrlPrefixes(program.tagStyle()));
  list->setCurrentIndex(-1);
  list->setPlaceholderText(QStringLiteral(" "));
  addTarget(firstTarget);
  connect(list, &QComboBox::activated, this, &PrefixList::choose);
}

void PrefixList::addTarget(QLineEdit* box) { box->installEventFilter(this); }

bool PrefixList::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)) {
    m_target = box;
    m_selStart = -1;
  } else if (box && box == m_target && event->type() == QEvent::FocusOut) {
    // The box drops its selection when it loses the focus; keep where it was.
    m_selStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    m_selLength = box->hasSelectedText() ? int(box->selectedText().size()) : 0;
  }
  return QObject::eventFilter(watched, event);
}

void PrefixList::choose(int index) {
  if (index < 0 || !m_target) return;
  const QString prefix = m_list->itemText(index);
  if (m_selStart >= 0) {
    const PrefixedText result = InsertAtCaret(m_target->text(), m_selStart, m_selLength, prefix);
    m_target->setText(result.text);
    m_target->setCursorPosition(result.caret);
  } else {
    InsertAtBoxCaret(m_target, prefix);
  }
  m_selStart = m_target->cursorPosition();
  m_selLength = 0;
  m_list->setCurrentIndex(-1);
  m_target->setFocus();
}

// ---- Parameter editor ----

frmDefParams::frmDefParams(Program& program, QWidget* owner) : QDialog(owner), m_program(program) {
  setObjectName(QStringLiteral("frmDefParams"));
  setWindowTitle(QStringLiteral("Parameters"));
  FixedDialogBorder(this);
  setModal(true);
  auto* edit = new QGroupBox(QStringLiteral("Edit"), this);
  txtName = new QLineEdit(edit);
  txtValue = new QLineEdit(edit);
  comValueType = new QComboBox(edit);
  comValueType->addItems({QString(), QStringLiteral("DATA"), QStringLiteral("REF"), QStringLiteral("OBJECT")});
  comParamType = MimeBox(edit);
  cmdInsert = new QPushButton(QStringLiteral("&Insert"), edit);
  cmdReplace = new QPushButton(QStringLiteral("&Replace"), edit);
  cmdAppend = new QPushButton(QStringLiteral("&Append"), edit);
  auto* grid = new QGridLayout(edit);
  AddRow(grid, 0, 0, QStringLiteral("Name"), txtName);
  AddRow(grid, 1, 0, QStringLiteral("Value"), txtValue);
  AddRow(grid, 2, 0, QStringLiteral("Value Type"), comValueType);
  AddRow(grid, 3, 0, QStringLiteral("Data Type"), comParamType);
  auto* editButtons = new QHBoxLayout;
  editButtons->addWidget(cmdInsert);
  editButtons->addWidget(cmdReplace);
  editButtons->addWidget(cmdAppend);
  grid->addLayout(editButtons, 4, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  auto* listFrame = new QGroupBox(this);
  lstParams = new QListWidget(listFrame);
  lstParams->setMinimumSize(380, 140);
  cmdDelete = new QPushButton(QStringLiteral("&Delete"), listFrame);
  auto* listLayout = new QVBoxLayout(listFrame);
  listLayout->addWidget(new QLabel(QStringLiteral("Double click on a list item to edit it"), listFrame));
  listLayout->addWidget(lstParams);
  listLayout->addWidget(cmdDelete, 0, Qt::AlignRight);

  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit);
  layout->addWidget(listFrame);
  layout->addLayout(TopRow({cmdCancel, cmdOK}));

  auto done = [this](const QString& message) {
    if (!message.isEmpty()) report(message);
    txtName->setFocus();
  };
  connect(cmdAppend, &QPushButton::clicked, this, [this, done] {
    ParamStore& s = ObjectsStateOf(m_program).params;
    const QString message = s.append(boxes());
    if (message.isEmpty()) showList(lstParams->currentRow());
    done(message);
  });
  connect(cmdInsert, &QPushButton::clicked, this, [this, done] {
    ParamStore& s = ObjectsStateOf(m_program).params;
    const int selected = lstParams->currentItem() && lstParams->currentItem()->isSelected() ? lstParams->currentRow() : -1;
    const QString message = s.insert(boxes(), selected);
    if (message.isEmpty()) showList(qMax(selected, 0));
    done(message);
  });
  connect(cmdReplace, &QPushButton::clicked, this, [this, done] {
    ParamStore& s = ObjectsStateOf(m_program).params;
    const int selected = lstParams->currentItem() && lstParams->currentItem()->isSelected() ? lstParams->currentRow() : -1;
    const QString message = s.replace(boxes(), selected);
    if (message.isEmpty()) showList(selected);
    done(message);
  });
  connect(cmdDelete, &QPushButton::clicked, this, &frmDefParams::deleteSelected);
  connect(lstParams, &QListWidget::itemDoubleClicked, this, &frmDefParams::editSelected);
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    cancelled = false;
    parameters.clear();
    for (int i = 0; i < lstParams->count(); ++i) parameters << lstParams->item(i)->text();
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    cancelled = true;
    reject();
  });
  showList(-1);
  CenterOnScreen(this);
}

void frmDefParams::ResetDefaults(Program& program) { ObjectsStateOf(program).params.entries.clear(); }

bool frmDefParams::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) txtName->setFocus();
  return QDialog::event(e);
}

ParamEntry frmDefParams::boxes() const {
  return {txtName->text(), txtValue->text(), comValueType->currentText(), comParamType->currentText()};
}

void frmDefParams::showList(int selected) {
  lstParams->clear();
  lstParams->addItems(ObjectsStateOf(m_program).params.lines(m_program.tagStyle()));
  if (selected >= 0 && selected < lstParams->count()) {
    lstParams->setCurrentRow(selected);
  } else {
    lstParams->setCurrentRow(-1);
    lstParams->clearSelection();
  }
}

void frmDefParams::report(const QString& message) {
  Information(m_program, message, QStringLiteral("Parameters"));
}

void frmDefParams::deleteSelected() {
  ParamStore& s = ObjectsStateOf(m_program).params;
  const int selected = lstParams->currentItem() && lstParams->currentItem()->isSelected() ? lstParams->currentRow() : -1;
  bool nothing = false;
  const QString message = s.deleteCheck(selected, &nothing);
  if (nothing) return;
  if (!message.isEmpty()) {
    report(message);
    return;
  }
  if (m_program.prompter().message(QStringLiteral("Delete list item?"), QStringLiteral("Parameters"),
                                   MsgIcon::Exclamation, MsgButtons::OKCancel) != MsgResult::OK)
    return;
  showList(s.remove(selected));
  txtName->setFocus();
}

void frmDefParams::editSelected() {
  const ParamStore& s = ObjectsStateOf(m_program).params;
  if (s.entries.isEmpty()) {
    report(QStringLiteral("There are no items to edit."));
    return;
  }
  const int row = lstParams->currentRow();
  if (row < 0 || row >= s.entries.size()) return;
  const ParamEntry& e = s.entries[row];
  txtName->setText(e.name);
  txtValue->setText(e.value);
  comValueType->setCurrentIndex(qMax(0, comValueType->findText(e.valueType)));
  comParamType->setEditText(e.dataType);
  txtName->setFocus();
}

// ---- Class ids ----

frmClsid::frmClsid(Program& program, QWidget* owner) : QDialog(owner), m_program(program) {
  setObjectName(QStringLiteral("frmClsid"));
  setWindowTitle(QStringLiteral("Controls and Insertable Objects"));
  FixedDialogBorder(this);
  setModal(true);
  lstNames = new QListWidget(this);
  lstNames->setMinimumSize(360, 260);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdOK->setDefault(true);
  cmdOK->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lstNames);
  layout->addLayout(buttons);

  ClassIdList list = ObjectsStateOf(program).classIds;
  if (list.names.isEmpty()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFile file(QStringLiteral(":/objects/class_ids.txt"));
    if (file.open(QIODevice::ReadOnly)) list = ParseClassIdList(QString::fromUtf8(file.readAll()));
    QApplication::restoreOverrideCursor();
  }
  lstNames->addItems(list.names);
  lstGuids = list.ids;
  cmdOK->setEnabled(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmClsid::confirm);
  connect(lstNames, &QListWidget::itemDoubleClicked, this, &frmClsid::confirm);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    cancelled = true;
    reject();
  });
  CenterOnScreen(this);
}

void frmClsid::confirm() {
  const int row = lstNames->currentItem() && lstNames->currentItem()->isSelected() ? lstNames->currentRow() : -1;
  itemSelected = row >= 0 && row < lstGuids.size() ? lstGuids.at(row) : QString();
  ClassIdList kept;
  for (int i = 0; i < lstNames->count(); ++i) kept.names << lstNames->item(i)->text();
  kept.ids = lstGuids;
  ObjectsStateOf(m_program).classIds = kept;
  accept();
}

// ---- Object ----

frmObjects::frmObjects(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmObjects"), QStringLiteral("Object tag")) {
  FixedDialogBorder(this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdReset = new QPushButton(QStringLiteral("&Reset defaults"), this);
  cmdApply = new QPushButton(QStringLiteral("&Apply object tags"), this);
  cmdApply->setDefault(true);
  lowerPanel = new QWidget(this);
  cmdResize = new CollapseButton(this, lowerPanel, ObjectCollapsedHeight, this);

  auto* upper = new QWidget(this);
  lstURLPrefixes = PrefixBox(upper);
  optFullPath[1] = new QRadioButton(QStringLiteral("&Use file name only"), upper);
  optFullPath[0] = new QRadioButton(QStringLiteral("Use full &path"), upper);
  txtID = new QLineEdit(upper);
  chkUseDeclare = new QCheckBox(QStringLiteral("Declare"), upper);
  chkUseShapes = new QCheckBox(QStringLiteral("Shapes"), upper);
  chkPreview = new QCheckBox(QStringLiteral("&Preview"), upper);
  chkPreview->hide();
  txtClassID = new QLineEdit(upper);
  cmdBrowseForClassID = new QPushButton(QStringLiteral("&Browse..."), upper);
  cmdInsClsid = new QPushButton(QStringLiteral("&Insert Clsid..."), upper);
  txtCodeBase = new QLineEdit(upper);
  cmdBrowseForCodeBase = new QPushButton(QStringLiteral("B&rowse..."), upper);
  comCodeType = MimeBox(upper);
  txtDataURL = new QLineEdit(upper);
  cmdBrowseForData = new QPushButton(QStringLiteral("Br&owse..."), upper);
  comDataType = MimeBox(upper);
  cmdDefParams = new QPushButton(QStringLiteral("Define &Parameters"), upper);
  prefixes = new PrefixList(program, lstURLPrefixes, txtClassID);
  prefixes->addTarget(txtCodeBase);
  prefixes->addTarget(txtDataURL);

  auto* upperGrid = new QGridLayout(upper);
  upperGrid->setContentsMargins(0, 0, 0, 0);
  auto* topLeft = new QHBoxLayout;
  topLeft->addWidget(Framed(QStringLiteral("URL Prefixes"), lstURLPrefixes, upper));
  auto* paths = new QVBoxLayout;
  paths->addWidget(optFullPath[1]);
  paths->addWidget(optFullPath[0]);
  topLeft->addLayout(paths);
  topLeft->addStretch(1);
  upperGrid->addLayout(topLeft, 0, 0, 1, 4);
  AddRow(upperGrid, 1, 0, QStringLiteral("ID:"), txtID);
  auto* idChecks = new QHBoxLayout;
  idChecks->addWidget(chkUseDeclare);
  idChecks->addWidget(chkUseShapes);
  idChecks->addWidget(chkPreview);
  upperGrid->addLayout(idChecks, 1, 2, 1, 2);
  AddRow(upperGrid, 2, 0, QStringLiteral("Class ID:"), txtClassID);
  upperGrid->addWidget(cmdBrowseForClassID, 2, 2);
  upperGrid->addWidget(cmdInsClsid, 2, 3);
  AddRow(upperGrid, 3, 0, QStringLiteral("Code Base:"), txtCodeBase);
  upperGrid->addWidget(cmdBrowseForCodeBase, 3, 2);
  AddRow(upperGrid, 4, 0, QStringLiteral("Code Type:"), comCodeType);
  AddRow(upperGrid, 5, 0, QStringLiteral("Data:"), txtDataURL);
  upperGrid->addWidget(cmdBrowseForData, 5, 2);
  AddRow(upperGrid, 6, 0, QStringLiteral("Type:"), comDataType);
  upperGrid->addWidget(cmdDefParams, 6, 2, 1, 2);
  upperGrid->setColumnStretch(1, 1);
  txtID->setMinimumWidth(260);

  chkConvertToLowerCase = new QCheckBox(QStringLiteral("&Convert file names to lower case"), lowerPanel);
  chkForwardSlashes = new QCheckBox(QStringLiteral("&Forward slashes in path names"), lowerPanel);
  txtObjWidth = SmallBox(lowerPanel);
  txtObjHeight = SmallBox(lowerPanel);
  txtHspace = SmallBox(lowerPanel);
  txtVspace = SmallBox(lowerPanel);
  txtStandbyMsg = new QLineEdit(lowerPanel);
  txtBorder = SmallBox(lowerPanel);
  auto* alignFrame = new QGroupBox(QStringLiteral("Object alignment"), lowerPanel);
  auto* alignGrid = new QGridLayout(alignFrame);
  for (int i = 0; i < 9; ++i) {
    optObjAlignment[size_t(i)] = new QRadioButton(QString::fromLatin1(AlignmentTable[size_t(i)].caption), alignFrame);
    alignGrid->addWidget(optObjAlignment[size_t(i)], i % 3, i / 3);
  }
  auto* lowerGrid = new QGridLayout(lowerPanel);
  lowerGrid->setContentsMargins(0, 0, 0, 0);
  lowerGrid->addWidget(chkConvertToLowerCase, 0, 0, 1, 4);
  lowerGrid->addWidget(chkForwardSlashes, 1, 0, 1, 4);
  AddRow(lowerGrid, 2, 0, QStringLiteral("Width:"), txtObjWidth);
  AddRow(lowerGrid, 2, 2, QStringLiteral("Height:"), txtObjHeight);
  AddRow(lowerGrid, 3, 0, QStringLiteral("Hspace:"), txtHspace);
  AddRow(lowerGrid, 3, 2, QStringLiteral("Vspace:"), txtVspace);
  AddRow(lowerGrid, 4, 0, QStringLiteral("&Standby Message:"), txtStandbyMsg);
  lowerGrid->addWidget(txtStandbyMsg, 4, 1, 1, 3);
  AddRow(lowerGrid, 5, 0, QStringLiteral("Bor&der:"), txtBorder);
  lowerGrid->addWidget(alignFrame, 0, 4, 6, 1);
  lowerGrid->setColumnStretch(4, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(cmdClose);
  top->addStretch(1);
  top->addWidget(cmdReset);
  top->addStretch(1);
  top->addWidget(cmdApply);
  top->addWidget(cmdResize);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(upper);
  layout->addWidget(lowerPanel);
  layout->addStretch(1);

  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdReset, &QPushButton::clicked, this, &frmObjects::ResetDefaults);
  connect(cmdApply, &QPushButton::clicked, this, &frmObjects::apply);
  connect(cmdBrowseForClassID, &QPushButton::clicked, this, &frmObjects::browseClassId);
  connect(cmdBrowseForCodeBase, &QPushButton::clicked, this, &frmObjects::browseCodeBase);
  connect(cmdBrowseForData, &QPushButton::clicked, this, &frmObjects::browseData);
  connect(cmdInsClsid, &QPushButton::clicked, this, &frmObjects::insertClsid);
  connect(cmdDefParams, &QPushButton::clicked, this, &frmObjects::defineParameters);

  ObjectMemory& m = ObjectsStateOf(program).object;
  if (!m.openedBefore) {
    ResetDefaults();
    m.openedBefore = true;
  } else {
    SetDisplayFromVariables();
  }
  cmdResize->rememberFullSize();
  cmdResize->setCollapsed(true);
}

bool frmObjects::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) txtID->setFocus();
  return AssistantDialog::event(e);
}

void frmObjects::ResetDefaults() {
  chkPreview->setChecked(true);
  optFullPath[1]->setChecked(true);
  for (QLineEdit* box : {txtID, txtClassID, txtCodeBase, txtDataURL, txtObjWidth, txtObjHeight, txtHspace,
                         txtVspace, txtStandbyMsg, txtBorder})
    box->clear();
  comCodeType->setEditText(QString());
  comDataType->setEditText(QString());
  chkUseDeclare->setChecked(false);
  chkUseShapes->setChecked(false);
  chkConvertToLowerCase->setChecked(true);
  chkForwardSlashes->setChecked(true);
  optObjAlignment[0]->setChecked(true);
  parameterList.clear();
  frmDefParams::ResetDefaults(m_program);
}

void frmObjects::SetDisplayFromVariables() {
  const ObjectMemory& m = ObjectsStateOf(m_program).object;
  chkPreview->setChecked(m.preview);
  optFullPath[m.fullPath ? 0 : 1]->setChecked(true);
  txtID->setText(m.id);
  txtClassID->setText(m.classId);
  txtCodeBase->setText(m.codeBase);
  comCodeType->setEditText(m.codeType);
  chkUseDeclare->setChecked(m.declare);
  txtDataURL->setText(m.dataUrl);
  comDataType->setEditText(m.dataType);
  chkUseShapes->setChecked(m.shapes);
  chkConvertToLowerCase->setChecked(m.lowerCase);
  chkForwardSlashes->setChecked(m.forwardSlashes);
  txtObjWidth->setText(m.width);
  txtObjHeight->setText(m.height);
  txtHspace->setText(m.hspace);
  txtVspace->setText(m.vspace);
  txtStandbyMsg->setText(m.standby);
  txtBorder->setText(m.border);
  optObjAlignment[size_t(qBound(0, m.alignment, 8))]->setChecked(true);
  parameterList = m.parameters;
}

void frmObjects::RememberSettings() {
  ObjectMemory& m = ObjectsStateOf(m_program).object;
  m.preview = chkPreview->isChecked();
  m.fullPath = optFullPath[0]->isChecked();
  m.id = txtID->text();
  m.classId = txtClassID->text();
  m.codeBase = txtCodeBase->text();
  m.codeType = comCodeType->currentText();
  m.declare = chkUseDeclare->isChecked();
  m.dataUrl = txtDataURL->text();
  m.dataType = comDataType->currentText();
  m.shapes = chkUseShapes->isChecked();
  m.lowerCase = chkConvertToLowerCase->isChecked();
  m.forwardSlashes = chkForwardSlashes->isChecked();
  m.width = txtObjWidth->text();
  m.height = txtObjHeight->text();
  m.hspace = txtHspace->text();
  m.vspace = txtVspace->text();
  m.standby = txtStandbyMsg->text();
  m.border = txtBorder->text();
  m.alignment = 0;
  for (int i = 1; i < 9 && m.alignment == 0; ++i)
    if (optObjAlignment[size_t(i)]->isChecked()) m.alignment = i;
  m.parameters = parameterList;
}

void frmObjects::putReference(QLineEdit* box, const QString& path) {
  ImageReferenceOptions options;
  options.fileNameOnly = optFullPath[1]->isChecked();
  options.lowerCase = chkConvertToLowerCase->isChecked();
  options.forwardSlashes = m_program.Options.UseForwardSlashes;
  InsertAtBoxCaret(box, ImageFileReference(path, options));
}

void frmObjects::browseClassId() {
  QString file = ChooseImageFile(m_program);
  if (file.isEmpty()) return;
  if (chkPreview->isChecked()) {
    // The preview's own Browse may replace the file.
    ImageDialogStateOf(m_program).chosenPictureFile = file;
    frmImagePreview preview(m_program, this);
    if (!preview.run()) return;
    file = ImageDialogStateOf(m_program).chosenPictureFile;
  }
  putReference(txtClassID, file);
}

void frmObjects::browseCodeBase() {
  const QString file = PickHtmlFile(m_program);
  if (!file.isEmpty()) putReference(txtCodeBase, file);
}

void frmObjects::browseData() {
  const QString file = PickAnyFile(m_program);
  if (!file.isEmpty()) putReference(txtDataURL, file);
}

void frmObjects::insertClsid() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  frmClsid chooser(m_program, this);
  QApplication::restoreOverrideCursor();
  const int outcome = m_program.prompter().runModal(chooser);
  if (!chooser.cancelled && outcome == QDialog::Accepted)
    txtClassID->setText(QStringLiteral("clsid:") + chooser.itemSelected);
}

void frmObjects::defineParameters() {
  frmDefParams editor(m_program, this);
  m_program.prompter().runModal(editor);
  if (!editor.cancelled) parameterList = editor.parameters;
}

void frmObjects::apply() {
  RememberSettings();
  if (m_host.hasActiveEditWindow())
    InsertBracketing(m_host, ObjectTags(m_program.tagStyle(), ObjectsStateOf(m_program).object));
  close();
}

// ---- Applet ----

frmAppletTag::frmAppletTag(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmAppletTag"), QStringLiteral("Applet tag")) {
  FixedDialogBorder(this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdReset = new QPushButton(QStringLiteral("&Reset defaults"), this);
  cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
  cmdApply->setDefault(true);
  cmdDefParams = new QPushButton(QStringLiteral("Define Parameters"), this);
  lstURLPrefixes = PrefixBox(this);
  txtCode = new QLineEdit(this);
  txtCode->setMinimumWidth(260);
  cmdBrowseForCode = new QPushButton(QStringLiteral("Browse..."), this);
  txtCodeBase = new QLineEdit(this);
  chkIncludeBase = new QCheckBox(QStringLiteral("Include base from "), this);
  auto* baseNote = new QLabel(QStringLiteral("Code file name"), this);
  txtAppName = new QLineEdit(this);
  txtAltText = new QLineEdit(this);
  prefixes = new PrefixList(program, lstURLPrefixes, txtCodeBase);

  auto* optionsFrame = new QGroupBox(this);
  chkConvertToLowerCase = new QCheckBox(QStringLiteral(" Convert file names to lower case"), optionsFrame);
  chkForwardSlashes = new QCheckBox(QStringLiteral("Forward slashes in path names"), optionsFrame);
  auto* optionsLayout = new QVBoxLayout(optionsFrame);
  optionsLayout->addWidget(chkConvertToLowerCase);
  optionsLayout->addWidget(chkForwardSlashes);
  auto* sizeFrame = new QGroupBox(this);
  txtAppWidth = SmallBox(sizeFrame);
  txtAppHeight = SmallBox(sizeFrame);
  txtHspace = SmallBox(sizeFrame);
  txtVspace = SmallBox(sizeFrame);
  auto* sizeGrid = new QGridLayout(sizeFrame);
  AddRow(sizeGrid, 0, 0, QStringLiteral("Width:"), txtAppWidth);
  AddRow(sizeGrid, 0, 2, QStringLiteral("Height:"), txtAppHeight);
  AddRow(sizeGrid, 1, 0, QStringLiteral("Hspace:"), txtHspace);
  AddRow(sizeGrid, 1, 2, QStringLiteral("Vspace:"), txtVspace);

  auto* grid = new QGridLayout;
  auto* prefixRow = new QHBoxLayout;
  prefixRow->addWidget(cmdDefParams);
  prefixRow->addStretch(1);
  prefixRow->addWidget(Framed(QStringLiteral("URL Prefixes"), lstURLPrefixes, this));
  grid->addLayout(prefixRow, 0, 0, 1, 3);
  AddRow(grid, 1, 0, QStringLiteral("Code:"), txtCode);
  grid->addWidget(cmdBrowseForCode, 1, 2);
  AddRow(grid, 2, 0, QStringLiteral("Code Base:"), txtCodeBase);
  auto* include = new QVBoxLayout;
  include->setSpacing(0);
  include->addWidget(chkIncludeBase);
  include->addWidget(baseNote);
  baseNote->setIndent(20);
  grid->addLayout(include, 2, 2);
  AddRow(grid, 3, 0, QStringLiteral("Name:"), txtAppName);
  AddRow(grid, 4, 0, QStringLiteral("Alt Text:"), txtAltText);
  grid->setColumnStretch(1, 1);
  auto* frames = new QHBoxLayout;
  frames->addWidget(optionsFrame);
  frames->addWidget(sizeFrame);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(TopRow({cmdClose, cmdReset, cmdApply}));
  layout->addLayout(grid);
  layout->addLayout(frames);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdReset, &QPushButton::clicked, this, &frmAppletTag::ResetDefaults);
  connect(cmdApply, &QPushButton::clicked, this, &frmAppletTag::apply);
  connect(cmdBrowseForCode, &QPushButton::clicked, this, &frmAppletTag::browseCode);
  connect(cmdDefParams, &QPushButton::clicked, this, &frmAppletTag::defineParameters);

  AppletMemory& m = ObjectsStateOf(program).applet;
  if (!m.openedBefore) {
    ResetDefaults();
    m.openedBefore = true;
  } else {
    SetDisplayFromVariables();
  }
}

bool frmAppletTag::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) txtCode->setFocus();
  return AssistantDialog::event(e);
}

void frmAppletTag::ResetDefaults() {
  for (QLineEdit* box : {txtAppName, txtCodeBase, txtCode, txtAppWidth, txtAppHeight, txtHspace, txtVspace, txtAltText})
    box->clear();
  chkIncludeBase->setChecked(true);
  chkConvertToLowerCase->setChecked(true);
  chkForwardSlashes->setChecked(true);
  parameterList.clear();
  frmDefParams::ResetDefaults(m_program);
}

void frmAppletTag::SetDisplayFromVariables() {
  const AppletMemory& m = ObjectsStateOf(m_program).applet;
  txtAppName->setText(m.name);
  txtCode->setText(m.code);
  txtCodeBase->setText(m.codeBase);
  chkIncludeBase->setChecked(m.includeBase);
  chkConvertToLowerCase->setChecked(m.lowerCase);
  chkForwardSlashes->setChecked(m.forwardSlashes);
  txtAppWidth->setText(m.width);
  txtAppHeight->setText(m.height);
  txtHspace->setText(m.hspace);
  txtVspace->setText(m.vspace);
  txtAltText->setText(m.altText);
  parameterList = m.parameters;
}

void frmAppletTag::RememberSettings() {
  AppletMemory& m = ObjectsStateOf(m_program).applet;
  m.name = txtAppName->text();
  m.code = txtCode->text();
  m.codeBase = txtCodeBase->text();
  m.includeBase = chkIncludeBase->isChecked();
  m.lowerCase = chkConvertToLowerCase->isChecked();
  m.forwardSlashes = chkForwardSlashes->isChecked();
  m.width = txtAppWidth->text();
  m.height = txtAppHeight->text();
  m.hspace = txtHspace->text();
  m.vspace = txtVspace->text();
  m.altText = txtAltText->text();
  m.parameters = parameterList;
}

void frmAppletTag::browseCode() {
  QString path = PickAppletFile(m_program);
  if (path.isEmpty()) return;
  if (chkConvertToLowerCase->isChecked()) path = path.toLower();
  const SplitPathResult parts = SplitPath(path);
  QString name = parts.name;
  if (parts.extension != QLatin1String(".")) name += parts.extension;
  InsertAtBoxCaret(txtCode, name);
  if (chkIncludeBase->isChecked()) txtCodeBase->setText(Slashed(m_program, parts.directory));
}

void frmAppletTag::defineParameters() {
  frmDefParams editor(m_program, this);
  m_program.prompter().runModal(editor);
  if (!editor.cancelled) parameterList = editor.parameters;
}

void frmAppletTag::apply() {
  RememberSettings();
  // Not modal: the tag goes to whichever edit window is active now.
  if (m_host.hasActiveEditWindow())
    InsertBracketing(m_host, AppletTags(m_program.tagStyle(), ObjectsStateOf(m_program).applet));
  close();
}

// ---- Embed ----

frmEmbed::frmEmbed(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmEmbed"), QStringLiteral("Embed Tag")) {
  FixedDialogBorder(this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdReset = new QPushButton(QStringLiteral("&Reset defaults"), this);
  cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
  cmdApply->setDefault(true);
  txtSrcURL = new QLineEdit(this);
  txtSrcURL->setMinimumWidth(280);
  cmdBrowseForSrc = new QPushButton(QStringLiteral("Browse..."), this);
  lstURLPrefixes = PrefixBox(this);
  txtName = new QLineEdit(this);
  txtParameters = new QPlainTextEdit(this);
  txtParameters->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtParameters->setFixedHeight(90);
  prefixes = new PrefixList(program, lstURLPrefixes, txtSrcURL);

  auto* optionsFrame = new QGroupBox(this);
  chkConvertToLowerCase = new QCheckBox(QStringLiteral(" Convert file names to lower case"), optionsFrame);
  chkForwardSlashes = new QCheckBox(QStringLiteral("Forward slashes in path names"), optionsFrame);
  auto* optionsLayout = new QVBoxLayout(optionsFrame);
  optionsLayout->addWidget(chkConvertToLowerCase);
  optionsLayout->addWidget(chkForwardSlashes);
  auto* sizeFrame = new QGroupBox(this);
  txtWidth = SmallBox(sizeFrame);
  txtHeight = SmallBox(sizeFrame);
  chkPalette = new QCheckBox(QStringLiteral("Palette:"), sizeFrame);
  optPalette[0] = new QRadioButton(QStringLiteral("Foreground"), sizeFrame);
  optPalette[1] = new QRadioButton(QStringLiteral("Background"), sizeFrame);
  auto* sizeGrid = new QGridLayout(sizeFrame);
  AddRow(sizeGrid, 0, 0, QStringLiteral("Width:"), txtWidth);
  AddRow(sizeGrid, 1, 0, QStringLiteral("Height:"), txtHeight);
  sizeGrid->addWidget(chkPalette, 0, 2);
  sizeGrid->addWidget(optPalette[0], 1, 2);
  sizeGrid->addWidget(optPalette[1], 2, 2);

  auto* grid = new QGridLayout;
  AddRow(grid, 0, 0, QStringLiteral("Source URL:"), txtSrcURL);
  grid->addWidget(cmdBrowseForSrc, 0, 2);
  grid->addWidget(Framed(QStringLiteral("URL Prefixes"), lstURLPrefixes, this), 1, 1, Qt::AlignLeft);
  AddRow(grid, 2, 0, QStringLiteral("Name:"), txtName);
  auto* parametersLabel = new QLabel(QStringLiteral("Optional Parameters:"), this);
  parametersLabel->setBuddy(txtParameters);
  grid->addWidget(parametersLabel, 3, 0, Qt::AlignRight | Qt::AlignTop);
  grid->addWidget(txtParameters, 3, 1, 1, 2);
  grid->setColumnStretch(1, 1);
  auto* frames = new QHBoxLayout;
  frames->addWidget(optionsFrame);
  frames->addWidget(sizeFrame);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(TopRow({cmdClose, cmdReset, cmdApply}));
  layout->addLayout(grid);
  layout->addLayout(frames);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdReset, &QPushButton::clicked, this, &frmEmbed::ResetDefaults);
  connect(cmdApply, &QPushButton::clicked, this, &frmEmbed::apply);
  connect(cmdBrowseForSrc, &QPushButton::clicked, this, &frmEmbed::browseSource);

  EmbedMemory& m = ObjectsStateOf(program).embed;
  if (!m.openedBefore) {
    ResetDefaults();
    m.openedBefore = true;
  } else {
    SetDisplayFromVariables();
  }
}

bool frmEmbed::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) txtSrcURL->setFocus();
  return AssistantDialog::event(e);
}

void frmEmbed::ResetDefaults() {
  for (QLineEdit* box : {txtSrcURL, txtName, txtWidth, txtHeight}) box->clear();
  txtParameters->clear();
  chkConvertToLowerCase->setChecked(true);
  chkForwardSlashes->setChecked(true);
  chkPalette->setChecked(false);
  optPalette[0]->setChecked(true);
}

void frmEmbed::SetDisplayFromVariables() {
  const EmbedMemory& m = ObjectsStateOf(m_program).embed;
  txtSrcURL->setText(m.sourceUrl);
  txtName->setText(m.name);
  txtWidth->setText(m.width);
  txtHeight->setText(m.height);
  txtParameters->setPlainText(m.parameters);
  chkConvertToLowerCase->setChecked(m.lowerCase);
  chkForwardSlashes->setChecked(m.forwardSlashes);
  chkPalette->setChecked(m.palette);
  optPalette[m.foreground ? 0 : 1]->setChecked(true);
}

void frmEmbed::RememberSettings() {
  EmbedMemory& m = ObjectsStateOf(m_program).embed;
  m.sourceUrl = txtSrcURL->text().trimmed();
  m.name = txtName->text().trimmed();
  m.width = txtWidth->text().trimmed();
  m.height = txtHeight->text().trimmed();
  m.parameters = txtParameters->toPlainText().trimmed();
  m.lowerCase = chkConvertToLowerCase->isChecked();
  m.forwardSlashes = chkForwardSlashes->isChecked();
  m.palette = chkPalette->isChecked();
  m.foreground = optPalette[0]->isChecked();
}

void frmEmbed::browseSource() {
  QString path = PickAnyFile(m_program);
  if (path.isEmpty()) return;
  if (chkConvertToLowerCase->isChecked()) path = path.toLower();
  InsertAtBoxCaret(txtSrcURL, Slashed(m_program, path));
}

void frmEmbed::apply() {
  RememberSettings();
  if (m_host.hasActiveEditWindow()) {
    {
      PaintingOff painting(m_host);
      m_host.InsertTaggedText(EmbedText(m_program.tagStyle(), ObjectsStateOf(m_program).embed));
    }
    m_host.focusEditControl();
  }
  close();
}

// ---- Script ----

frmScriptTag::frmScriptTag(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmScriptTag"), QStringLiteral("Script tag")) {
  FixedDialogBorder(this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
  cmdApply->setDefault(true);
  auto* languages = new QGroupBox(QStringLiteral("Language:"), this);
  const char* captions[4] = {"VBScript", "JavaScript", "LiveScript", "Other:"};
  auto* languageLayout = new QGridLayout(languages);
  for (int i = 0; i < 4; ++i) {
    optLanguage[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), languages);
    languageLayout->addWidget(optLanguage[size_t(i)], i, 0);
  }
  txtLanguage = new QLineEdit(languages);
  txtLanguage->setMinimumWidth(140);
  languageLayout->addWidget(txtLanguage, 3, 1);
  chkIncludeComments = new QCheckBox(QStringLiteral("Include bracketing comments"), this);
  optLanguage[0]->setChecked(true);
  chkIncludeComments->setChecked(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(TopRow({cmdClose, cmdApply}));
  layout->addWidget(languages);
  layout->addWidget(chkIncludeComments);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdApply, &QPushButton::clicked, this, &frmScriptTag::apply);
  ScriptMemory& m = ObjectsStateOf(program).script;
  if (m.openedBefore) SetDisplayFromVariables();
  m.openedBefore = true;
}

bool frmScriptTag::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) cmdApply->setFocus();
  return AssistantDialog::event(e);
}

void frmScriptTag::SetDisplayFromVariables() {
  const ScriptMemory& m = ObjectsStateOf(m_program).script;
  txtLanguage->setText(m.language);
  optLanguage[size_t(qBound(0, m.choice, 3))]->setChecked(true);
  chkIncludeComments->setChecked(m.includeComments);
}

void frmScriptTag::RememberSettings() {
  ScriptMemory& m = ObjectsStateOf(m_program).script;
  m.language = txtLanguage->text();
  m.choice = 0;
  for (int i = 0; i < 4; ++i)
    if (optLanguage[size_t(i)]->isChecked()) m.choice = i;
  m.includeComments = chkIncludeComments->isChecked();
}

void frmScriptTag::apply() {
  RememberSettings();
  if (m_host.hasActiveEditWindow())
    InsertBracketing(m_host, ScriptTags(m_program.tagStyle(), ObjectsStateOf(m_program).script));
  close();
}

// ---- Commands ----

namespace {
template <class Dialog>
Dialog& Loaded(Program& program, AssistantHost& host, QPointer<Dialog>& slot) {
  if (!slot || slot->unloaded()) slot = new Dialog(program, host);
  return *slot;
}

void Show(AssistantDialog& d, bool modal) {
  d.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  d.showDialog();
}
}  // namespace

void ShowObjectDialog(Program& program, AssistantHost& host) {
  Show(Loaded(program, host, ObjectsStateOf(program).objectDialog), true);
}
void ShowAppletDialog(Program& program, AssistantHost& host) {
  Show(Loaded(program, host, ObjectsStateOf(program).appletDialog), false);
}
void ShowEmbedDialog(Program& program, AssistantHost& host) {
  Show(Loaded(program, host, ObjectsStateOf(program).embedDialog), true);
}
void ShowScriptDialog(Program& program, AssistantHost& host) {
  frmScriptTag& d = Loaded(program, host, ObjectsStateOf(program).scriptDialog);
  if (QWidget* owner = host.mainWindow()) OwnToMainWindow(&d, owner);
  Show(d, true);
}

}  // namespace vt
