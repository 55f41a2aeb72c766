/*
 * Builds the dialogs that write object, applet, embed and script tags into the active edit window,
 * plus two modal helpers: a parameter editor and a class-id chooser. Each tag dialog resets to
 * defaults on its first opening and refills its boxes from shared ObjectsState memory on later
 * ones. On Apply it saves its boxes back to that memory, builds its tags from the memory, inserts
 * them if an edit window is active, and closes. PrefixList follows several line edits so that a
 * chosen URL prefix lands in whichever was used last. The show functions reuse the dialog kept in
 * a QPointer slot, or build a new one.
 */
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

// Object, applet, embed, script, parameter and class-id memories all live in this single state
// object taken from the program.
ObjectsState& objectsStateOf(Program& program) { return program.state<ObjectsState>(); }

namespace {

constexpr int ObjectCollapsedHeight = 314;

void fixedDialogBorder(QWidget* w) {
  // Dialog frame with a title and a close button only, without minimise or maximise buttons.
  w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

// Editable list of MIME types that starts with nothing chosen and no text. Typed text is never
// added as a new item.
QComboBox* mimeBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(mimeTypes());
  box->setCurrentIndex(-1);
  box->setEditText(QString());
  return box;
}

QComboBox* prefixBox(QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setMinimumWidth(120);
  return box;
}

QGroupBox* framed(const QString& title, QWidget* content, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(content);
  return frame;
}

QLineEdit* smallBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setFixedWidth(56);
  return box;
}

// "Width:" and its box, and so on, as rows of a grid.
void addRow(QGridLayout* grid, int row, int column, const QString& label, QWidget* field) {
  // The buddy makes the label's & shortcut focus the field. The label sits right-aligned in the
  // given column and the field in the next one.
  auto* l = new QLabel(label, field->parentWidget());
  l->setBuddy(field);
  grid->addWidget(l, row, column, Qt::AlignRight);
  grid->addWidget(field, row, column + 1);
}

void insertAtBoxCaret(QLineEdit* box, const QString& text) {
  // Selected text is passed as start and length; without a selection the caret position goes with
  // length 0. The caret ends where insertAtCaret reports.
  const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
  const int length = box->hasSelectedText() ? int(box->selectedText().size()) : 0;
  const PrefixedText result = insertAtCaret(box->text(), start, length, text);
  box->setText(result.text);
  box->setCursorPosition(result.caret);
}

// The ways a browse writes a path: the separators the options ask for, then
// lower case when the dialog's box is checked.
QString slashed(const Program& program, const QString& path) {
  // Backslashes become "/" only when the program options ask for it, so "a\b.htm" gives "a/b.htm";
  // callers do any lower-casing before this.
  return program.options.useForwardSlashes ? QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')) : path;
}

void information(Program& program, const QString& text, const QString& title) {
  program.prompter().message(text, title, MsgIcon::Information, MsgButtons::OK);
}

// Puts equal stretches between the widgets but none at the ends, so two widgets sit at the two
// edges and three are spread across the row.
QHBoxLayout* topRow(std::initializer_list<QWidget*> widgets) {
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

void insertBracketing(AssistantHost& host, const TagPair& tags) {
  {
    // Painting is held off only inside this block, and the focus goes back to the editor once it
    // has ended.
    PaintingOff painting(host);
    if (!host.selectedText().isEmpty()) {
      // With a selection, the tags wrap it and the caret moves back by the end tag's length.
      host.wrapSelection(tags.start, tags.end);
      host.moveCaretBack(int(tags.end.size()));
    } else {
      // Without a selection the caret ends between start and the rest.
      host.wrapSelection(tags.start, tags.between + tags.end);
    }
  }
  host.focusEditControl();
}

// ---- Prefixes ----

PrefixList::PrefixList(Program& program, QComboBox* list, QLineEdit* firstTarget)
    : QObject(list), m_list(list), m_target(firstTarget) {
  // No item is shown as current, so the box reads blank until a prefix is picked; choose sets it
  // back to blank after each pick.
  list->addItems(urlPrefixes(program.tagStyle()));
  list->setCurrentIndex(-1);
  list->setPlaceholderText(QStringLiteral(" "));
  addTarget(firstTarget);
  connect(list, &QComboBox::activated, this, &PrefixList::choose);
}

// Every box added this way reports its focus and clicks to this object, which lets several boxes
// share one prefix list.
void PrefixList::addTarget(QLineEdit* box) { box->installEventFilter(this); }

bool PrefixList::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  // Focus-in or a click on any watched box makes that box the target and forgets the saved
  // selection, so the next prefix goes to its live caret.
  if (box && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)) {
    m_target = box;
    m_selStart = -1;
  } else if (box && box == m_target && event->type() == QEvent::FocusOut) {
    // The box drops its selection when it loses the focus; keep where it was.
    m_selStart = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    m_selLength = box->hasSelectedText() ? int(box->selectedText().size()) : 0;
  }
  // Events are only observed, never consumed.
  return QObject::eventFilter(watched, event);
}

void PrefixList::choose(int index) {
  // Nothing happens without a chosen item or a target box.
  if (index < 0 || !m_target) return;
  const QString prefix = m_list->itemText(index);
  // A position saved when the box lost focus to the list is used. For example, a saved start of 4
  // and length of 3 are passed as they are to insertAtCaret.
  if (m_selStart >= 0) {
    const PrefixedText result = insertAtCaret(m_target->text(), m_selStart, m_selLength, prefix);
    m_target->setText(result.text);
    m_target->setCursorPosition(result.caret);
  } else {
    insertAtBoxCaret(m_target, prefix);
  }
  // The new caret is saved as an empty selection, so a second prefix picked without touching the
  // box goes in right after the first.
  m_selStart = m_target->cursorPosition();
  m_selLength = 0;
  m_list->setCurrentIndex(-1);
  m_target->setFocus();
}

// ---- Parameter editor ----

ObjectParametersDialog::ObjectParametersDialog(Program& program, QWidget* owner) : QDialog(owner), m_program(program) {
  setObjectName(QStringLiteral("ObjectParametersDialog"));
  setWindowTitle(QStringLiteral("Parameters"));
  fixedDialogBorder(this);
  setModal(true);
  auto* edit = new QGroupBox(QStringLiteral("Edit"), this);
  nameEdit = new QLineEdit(edit);
  valueEdit = new QLineEdit(edit);
  comValueType = new QComboBox(edit);
  // The empty first item stands for no value type; editSelected falls back to it for any text it
  // does not know.
  comValueType->addItems({QString(), QStringLiteral("DATA"), QStringLiteral("REF"), QStringLiteral("OBJECT")});
  comParamType = mimeBox(edit);
  insertButton = new QPushButton(QStringLiteral("&Insert"), edit);
  replaceButton = new QPushButton(QStringLiteral("&Replace"), edit);
  appendButton = new QPushButton(QStringLiteral("&Append"), edit);
  auto* grid = new QGridLayout(edit);
  addRow(grid, 0, 0, QStringLiteral("Name"), nameEdit);
  addRow(grid, 1, 0, QStringLiteral("Value"), valueEdit);
  addRow(grid, 2, 0, QStringLiteral("Value Type"), comValueType);
  addRow(grid, 3, 0, QStringLiteral("Data Type"), comParamType);
  auto* editButtons = new QHBoxLayout;
  editButtons->addWidget(insertButton);
  editButtons->addWidget(replaceButton);
  editButtons->addWidget(appendButton);
  grid->addLayout(editButtons, 4, 0, 1, 2);
  grid->setColumnStretch(1, 1);

  auto* listFrame = new QGroupBox(this);
  paramsList = new QListWidget(listFrame);
  paramsList->setMinimumSize(380, 140);
  deleteButton = new QPushButton(QStringLiteral("&Delete"), listFrame);
  auto* listLayout = new QVBoxLayout(listFrame);
  listLayout->addWidget(new QLabel(QStringLiteral("Double click on a list item to edit it"), listFrame));
  listLayout->addWidget(paramsList);
  listLayout->addWidget(deleteButton, 0, Qt::AlignRight);

  cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  okButton = new QPushButton(QStringLiteral("&OK"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit);
  layout->addWidget(listFrame);
  layout->addLayout(topRow({cancelButton, okButton}));

  // Shared ending for the edit buttons: shows any message from the store, then puts the focus back
  // in the Name box.
  auto done = [this](const QString& message) {
    if (!message.isEmpty()) report(message);
    nameEdit->setFocus();
  };
  connect(appendButton, &QPushButton::clicked, this, [this, done] {
    ParamStore& s = objectsStateOf(m_program).params;
    // An empty message means the store took the entry and the list is rebuilt; otherwise the
    // message is shown and the list stays as it was.
    const QString message = s.append(boxes());
    if (message.isEmpty()) showList(paramsList->currentRow());
    done(message);
  });
  connect(insertButton, &QPushButton::clicked, this, [this, done] {
    ParamStore& s = objectsStateOf(m_program).params;
    // A row counts only when it is both current and selected; otherwise -1 goes to the store.
    const int selected = paramsList->currentItem() && paramsList->currentItem()->isSelected() ? paramsList->currentRow() : -1;
    const QString message = s.insert(boxes(), selected);
    // After inserting, the row at the selected index is highlighted, or row 0 when nothing was
    // selected.
    if (message.isEmpty()) showList(qMax(selected, 0));
    done(message);
  });
  connect(replaceButton, &QPushButton::clicked, this, [this, done] {
    ParamStore& s = objectsStateOf(m_program).params;
    const int selected = paramsList->currentItem() && paramsList->currentItem()->isSelected() ? paramsList->currentRow() : -1;
    const QString message = s.replace(boxes(), selected);
    if (message.isEmpty()) showList(selected);
    done(message);
  });
  connect(deleteButton, &QPushButton::clicked, this, &ObjectParametersDialog::deleteSelected);
  connect(paramsList, &QListWidget::itemDoubleClicked, this, &ObjectParametersDialog::editSelected);
  // OK hands the caller the list's displayed lines, as formatted by the store, not the raw
  // entries; cancelled tells the caller whether to take them.
  connect(okButton, &QPushButton::clicked, this, [this] {
    cancelled = false;
    parameters.clear();
    for (int i = 0; i < paramsList->count(); ++i) parameters << paramsList->item(i)->text();
    accept();
  });
  connect(cancelButton, &QPushButton::clicked, this, [this] {
    cancelled = true;
    reject();
  });
  showList(-1);
  centerOnScreen(this);
}

// Clears the parameter store that the Object and Applet dialogs share, so a reset in either one
// empties it for both.
void ObjectParametersDialog::resetDefaults(Program& program) { objectsStateOf(program).params.entries.clear(); }

bool ObjectParametersDialog::event(QEvent* e) {
  // Each time the window is activated the focus goes to the Name box.
  if (e->type() == QEvent::WindowActivate) nameEdit->setFocus();
  return QDialog::event(e);
}

ParamEntry ObjectParametersDialog::boxes() const {
  return {nameEdit->text(), valueEdit->text(), comValueType->currentText(), comParamType->currentText()};
}

// Rebuilds the list from the store. An index outside the list, such as -1 or a row past the end
// after a delete, leaves nothing selected.
void ObjectParametersDialog::showList(int selected) {
  paramsList->clear();
  paramsList->addItems(objectsStateOf(m_program).params.lines(m_program.tagStyle()));
  if (selected >= 0 && selected < paramsList->count()) {
    paramsList->setCurrentRow(selected);
  } else {
    paramsList->setCurrentRow(-1);
    paramsList->clearSelection();
  }
}

void ObjectParametersDialog::report(const QString& message) {
  information(m_program, message, QStringLiteral("Parameters"));
}

void ObjectParametersDialog::deleteSelected() {
  ParamStore& s = objectsStateOf(m_program).params;
  // Only a row that is current and selected is passed to deleteCheck, which settles the case
  // first: nothing to delete returns silently, and a message is shown instead of deleting. Only
  // after that is the user asked to confirm, and the index returned by remove becomes the new
  // selection.
  const int selected = paramsList->currentItem() && paramsList->currentItem()->isSelected() ? paramsList->currentRow() : -1;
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
  nameEdit->setFocus();
}

void ObjectParametersDialog::editSelected() {
  const ParamStore& s = objectsStateOf(m_program).params;
  // With an empty store a double click reports that there is nothing to edit.
  if (s.entries.isEmpty()) {
    report(QStringLiteral("There are no items to edit."));
    return;
  }
  const int row = paramsList->currentRow();
  if (row < 0 || row >= s.entries.size()) return;
  const ParamEntry& e = s.entries[row];
  nameEdit->setText(e.name);
  valueEdit->setText(e.value);
  // findText gives -1 for unknown text, which qMax turns into the blank first item.
  comValueType->setCurrentIndex(qMax(0, comValueType->findText(e.valueType)));
  // The data type box is editable, so any stored text comes back exactly as it was.
  comParamType->setEditText(e.dataType);
  nameEdit->setFocus();
}

// ---- Class ids ----

ClassIdDialog::ClassIdDialog(Program& program, QWidget* owner) : QDialog(owner), m_program(program) {
  setObjectName(QStringLiteral("ClassIdDialog"));
  setWindowTitle(QStringLiteral("Controls and Insertable Objects"));
  fixedDialogBorder(this);
  setModal(true);
  namesList = new QListWidget(this);
  namesList->setMinimumSize(360, 260);
  okButton = new QPushButton(QStringLiteral("OK"), this);
  cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  okButton->setDefault(true);
  // OK stays disabled until the names have been put into the list.
  okButton->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(namesList);
  layout->addLayout(buttons);

  // Names are copied from shared memory. Only when that copy is empty is the built-in resource
  // parsed, under a wait cursor; if the resource will not open, the list stays empty.
  ClassIdList list = objectsStateOf(program).classIds;
  if (list.names.isEmpty()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFile file(QStringLiteral(":/objects/class_ids.txt"));
    if (file.open(QIODevice::ReadOnly)) list = parseClassIdList(QString::fromUtf8(file.readAll()));
    QApplication::restoreOverrideCursor();
  }
  namesList->addItems(list.names);
  // Ids run parallel to the names: row i's id is guidsList[i].
  guidsList = list.ids;
  okButton->setEnabled(true);
  connect(okButton, &QPushButton::clicked, this, &ClassIdDialog::confirm);
  connect(namesList, &QListWidget::itemDoubleClicked, this, &ClassIdDialog::confirm);
  connect(cancelButton, &QPushButton::clicked, this, [this] {
    cancelled = true;
    reject();
  });
  centerOnScreen(this);
}

void ClassIdDialog::confirm() {
  // The selected row's id, or an empty string when no row is selected or the row has no matching
  // id. The loaded list is kept in shared memory so later openings do not read the resource again.
  const int row = namesList->currentItem() && namesList->currentItem()->isSelected() ? namesList->currentRow() : -1;
  itemSelected = row >= 0 && row < guidsList.size() ? guidsList.at(row) : QString();
  ClassIdList kept;
  for (int i = 0; i < namesList->count(); ++i) kept.names << namesList->item(i)->text();
  kept.ids = guidsList;
  objectsStateOf(m_program).classIds = kept;
  accept();
}

// ---- Object ----

ObjectDialog::ObjectDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmObjects"), QStringLiteral("Object tag")) {
  fixedDialogBorder(this);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  resetButton = new QPushButton(QStringLiteral("&Reset defaults"), this);
  applyButton = new QPushButton(QStringLiteral("&Apply object tags"), this);
  applyButton->setDefault(true);
  lowerPanel = new QWidget(this);
  resizeButton = new CollapseButton(this, lowerPanel, ObjectCollapsedHeight, this);

  auto* upper = new QWidget(this);
  urlPrefixesCombo = prefixBox(upper);
  // Index 1 is file name only and index 0 is full path; a remembered fullPath of true maps to
  // index 0.
  fullPathRadioButtons[1] = new QRadioButton(QStringLiteral("&Use file name only"), upper);
  fullPathRadioButtons[0] = new QRadioButton(QStringLiteral("Use full &path"), upper);
  idEdit = new QLineEdit(upper);
  useDeclareCheckBox = new QCheckBox(QStringLiteral("Declare"), upper);
  useShapesCheckBox = new QCheckBox(QStringLiteral("Shapes"), upper);
  previewCheckBox = new QCheckBox(QStringLiteral("&Preview"), upper);
  // The preview box stays hidden but still takes part: reset checks it and browseClassId reads it.
  previewCheckBox->hide();
  classIDEdit = new QLineEdit(upper);
  browseForClassIDButton = new QPushButton(QStringLiteral("&Browse..."), upper);
  insClsidButton = new QPushButton(QStringLiteral("&Insert Clsid..."), upper);
  codeBaseEdit = new QLineEdit(upper);
  browseForCodeBaseButton = new QPushButton(QStringLiteral("B&rowse..."), upper);
  comCodeType = mimeBox(upper);
  dataURLEdit = new QLineEdit(upper);
  browseForDataButton = new QPushButton(QStringLiteral("Br&owse..."), upper);
  comDataType = mimeBox(upper);
  defParamsButton = new QPushButton(QStringLiteral("Define &Parameters"), upper);
  // One prefix list serves Class ID, Code Base and Data, and writes into whichever of them was
  // used last.
  prefixes = new PrefixList(program, urlPrefixesCombo, classIDEdit);
  prefixes->addTarget(codeBaseEdit);
  prefixes->addTarget(dataURLEdit);

  auto* upperGrid = new QGridLayout(upper);
  upperGrid->setContentsMargins(0, 0, 0, 0);
  auto* topLeft = new QHBoxLayout;
  topLeft->addWidget(framed(QStringLiteral("URL Prefixes"), urlPrefixesCombo, upper));
  auto* paths = new QVBoxLayout;
  paths->addWidget(fullPathRadioButtons[1]);
  paths->addWidget(fullPathRadioButtons[0]);
  topLeft->addLayout(paths);
  topLeft->addStretch(1);
  upperGrid->addLayout(topLeft, 0, 0, 1, 4);
  addRow(upperGrid, 1, 0, QStringLiteral("ID:"), idEdit);
  auto* idChecks = new QHBoxLayout;
  idChecks->addWidget(useDeclareCheckBox);
  idChecks->addWidget(useShapesCheckBox);
  idChecks->addWidget(previewCheckBox);
  upperGrid->addLayout(idChecks, 1, 2, 1, 2);
  addRow(upperGrid, 2, 0, QStringLiteral("Class ID:"), classIDEdit);
  upperGrid->addWidget(browseForClassIDButton, 2, 2);
  upperGrid->addWidget(insClsidButton, 2, 3);
  addRow(upperGrid, 3, 0, QStringLiteral("Code Base:"), codeBaseEdit);
  upperGrid->addWidget(browseForCodeBaseButton, 3, 2);
  addRow(upperGrid, 4, 0, QStringLiteral("Code Type:"), comCodeType);
  addRow(upperGrid, 5, 0, QStringLiteral("Data:"), dataURLEdit);
  upperGrid->addWidget(browseForDataButton, 5, 2);
  addRow(upperGrid, 6, 0, QStringLiteral("Type:"), comDataType);
  upperGrid->addWidget(defParamsButton, 6, 2, 1, 2);
  upperGrid->setColumnStretch(1, 1);
  idEdit->setMinimumWidth(260);

  convertToLowerCaseCheckBox = new QCheckBox(QStringLiteral("&Convert file names to lower case"), lowerPanel);
  forwardSlashesCheckBox = new QCheckBox(QStringLiteral("&Forward slashes in path names"), lowerPanel);
  objWidthEdit = smallBox(lowerPanel);
  objHeightEdit = smallBox(lowerPanel);
  hspaceEdit = smallBox(lowerPanel);
  vspaceEdit = smallBox(lowerPanel);
  standbyMsgEdit = new QLineEdit(lowerPanel);
  borderEdit = smallBox(lowerPanel);
  auto* alignFrame = new QGroupBox(QStringLiteral("Object alignment"), lowerPanel);
  auto* alignGrid = new QGridLayout(alignFrame);
  // The nine alignment buttons go three to a column, index i at row i%3 and column i/3; for
  // example, index 4 lands at row 1, column 1.
  for (int i = 0; i < 9; ++i) {
    objAlignmentRadioButtons[size_t(i)] = new QRadioButton(QString::fromLatin1(AlignmentTable[size_t(i)].caption), alignFrame);
    alignGrid->addWidget(objAlignmentRadioButtons[size_t(i)], i % 3, i / 3);
  }
  auto* lowerGrid = new QGridLayout(lowerPanel);
  lowerGrid->setContentsMargins(0, 0, 0, 0);
  lowerGrid->addWidget(convertToLowerCaseCheckBox, 0, 0, 1, 4);
  lowerGrid->addWidget(forwardSlashesCheckBox, 1, 0, 1, 4);
  addRow(lowerGrid, 2, 0, QStringLiteral("Width:"), objWidthEdit);
  addRow(lowerGrid, 2, 2, QStringLiteral("Height:"), objHeightEdit);
  addRow(lowerGrid, 3, 0, QStringLiteral("Hspace:"), hspaceEdit);
  addRow(lowerGrid, 3, 2, QStringLiteral("Vspace:"), vspaceEdit);
  addRow(lowerGrid, 4, 0, QStringLiteral("&Standby Message:"), standbyMsgEdit);
  // Adding the box again moves it to span columns 1 to 3, so it is wider than the small boxes in
  // the rows above.
  lowerGrid->addWidget(standbyMsgEdit, 4, 1, 1, 3);
  addRow(lowerGrid, 5, 0, QStringLiteral("Bor&der:"), borderEdit);
  lowerGrid->addWidget(alignFrame, 0, 4, 6, 1);
  lowerGrid->setColumnStretch(4, 1);

  auto* top = new QHBoxLayout;
  top->addWidget(closeButton);
  top->addStretch(1);
  top->addWidget(resetButton);
  top->addStretch(1);
  top->addWidget(applyButton);
  top->addWidget(resizeButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(upper);
  layout->addWidget(lowerPanel);
  layout->addStretch(1);

  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  connect(resetButton, &QPushButton::clicked, this, &ObjectDialog::resetDefaults);
  connect(applyButton, &QPushButton::clicked, this, &ObjectDialog::apply);
  connect(browseForClassIDButton, &QPushButton::clicked, this, &ObjectDialog::browseClassId);
  connect(browseForCodeBaseButton, &QPushButton::clicked, this, &ObjectDialog::browseCodeBase);
  connect(browseForDataButton, &QPushButton::clicked, this, &ObjectDialog::browseData);
  connect(insClsidButton, &QPushButton::clicked, this, &ObjectDialog::insertClsid);
  connect(defParamsButton, &QPushButton::clicked, this, &ObjectDialog::defineParameters);

  // The first opening in a run resets the boxes; later openings restore what was remembered.
  ObjectMemory& m = objectsStateOf(program).object;
  if (!m.openedBefore) {
    resetDefaults();
    m.openedBefore = true;
  } else {
    setDisplayFromVariables();
  }
  // The full size is recorded after the boxes are filled, and the dialog then starts collapsed.
  resizeButton->rememberFullSize();
  resizeButton->setCollapsed(true);
}

bool ObjectDialog::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) idEdit->setFocus();
  return AssistantDialog::event(e);
}

// Besides the boxes, this clears the dialog's parameter list and the shared parameter store.
void ObjectDialog::resetDefaults() {
  previewCheckBox->setChecked(true);
  fullPathRadioButtons[1]->setChecked(true);
  for (QLineEdit* box : {idEdit, classIDEdit, codeBaseEdit, dataURLEdit, objWidthEdit, objHeightEdit, hspaceEdit,
                         vspaceEdit, standbyMsgEdit, borderEdit})
    box->clear();
  comCodeType->setEditText(QString());
  comDataType->setEditText(QString());
  useDeclareCheckBox->setChecked(false);
  useShapesCheckBox->setChecked(false);
  convertToLowerCaseCheckBox->setChecked(true);
  forwardSlashesCheckBox->setChecked(true);
  objAlignmentRadioButtons[0]->setChecked(true);
  parameterList.clear();
  ObjectParametersDialog::resetDefaults(m_program);
}

void ObjectDialog::setDisplayFromVariables() {
  const ObjectMemory& m = objectsStateOf(m_program).object;
  previewCheckBox->setChecked(m.preview);
  fullPathRadioButtons[m.fullPath ? 0 : 1]->setChecked(true);
  idEdit->setText(m.id);
  classIDEdit->setText(m.classId);
  codeBaseEdit->setText(m.codeBase);
  comCodeType->setEditText(m.codeType);
  useDeclareCheckBox->setChecked(m.declare);
  dataURLEdit->setText(m.dataUrl);
  comDataType->setEditText(m.dataType);
  useShapesCheckBox->setChecked(m.shapes);
  convertToLowerCaseCheckBox->setChecked(m.lowerCase);
  forwardSlashesCheckBox->setChecked(m.forwardSlashes);
  objWidthEdit->setText(m.width);
  objHeightEdit->setText(m.height);
  hspaceEdit->setText(m.hspace);
  vspaceEdit->setText(m.vspace);
  standbyMsgEdit->setText(m.standby);
  borderEdit->setText(m.border);
  // The remembered alignment is clamped to 0..8 before it indexes the nine buttons.
  objAlignmentRadioButtons[size_t(qBound(0, m.alignment, 8))]->setChecked(true);
  parameterList = m.parameters;
}

void ObjectDialog::rememberSettings() {
  ObjectMemory& m = objectsStateOf(m_program).object;
  m.preview = previewCheckBox->isChecked();
  m.fullPath = fullPathRadioButtons[0]->isChecked();
  m.id = idEdit->text();
  m.classId = classIDEdit->text();
  m.codeBase = codeBaseEdit->text();
  m.codeType = comCodeType->currentText();
  m.declare = useDeclareCheckBox->isChecked();
  m.dataUrl = dataURLEdit->text();
  m.dataType = comDataType->currentText();
  m.shapes = useShapesCheckBox->isChecked();
  m.lowerCase = convertToLowerCaseCheckBox->isChecked();
  m.forwardSlashes = forwardSlashesCheckBox->isChecked();
  m.width = objWidthEdit->text();
  m.height = objHeightEdit->text();
  m.hspace = hspaceEdit->text();
  m.vspace = vspaceEdit->text();
  m.standby = standbyMsgEdit->text();
  m.border = borderEdit->text();
  // Alignment is the first checked button among 1..8, or 0 when button 0 or none is checked.
  m.alignment = 0;
  for (int i = 1; i < 9 && m.alignment == 0; ++i)
    if (objAlignmentRadioButtons[size_t(i)]->isChecked()) m.alignment = i;
  m.parameters = parameterList;
}

// The separator choice comes from the program options rather than this dialog's Forward slashes
// box; the file-name-only and lower-case choices come from the dialog.
void ObjectDialog::putReference(QLineEdit* box, const QString& path) {
  ImageReferenceOptions options;
  options.fileNameOnly = fullPathRadioButtons[1]->isChecked();
  options.lowerCase = convertToLowerCaseCheckBox->isChecked();
  options.forwardSlashes = m_program.options.useForwardSlashes;
  insertAtBoxCaret(box, imageFileReference(path, options));
}

void ObjectDialog::browseClassId() {
  QString file = chooseImageFile(m_program);
  if (file.isEmpty()) return;
  // With Preview checked, the picture is shown first, and cancelling the preview cancels the
  // insert.
  if (previewCheckBox->isChecked()) {
    // The preview's own Browse may replace the file.
    imageDialogStateOf(m_program).chosenPictureFile = file;
    ImagePreviewDialog preview(m_program, this);
    if (!preview.run()) return;
    file = imageDialogStateOf(m_program).chosenPictureFile;
  }
  putReference(classIDEdit, file);
}

void ObjectDialog::browseCodeBase() {
  const QString file = pickHtmlFile(m_program);
  if (!file.isEmpty()) putReference(codeBaseEdit, file);
}

void ObjectDialog::browseData() {
  const QString file = pickAnyFile(m_program);
  if (!file.isEmpty()) putReference(dataURLEdit, file);
}

void ObjectDialog::insertClsid() {
  // The wait cursor covers the chooser's construction, which may parse the class-id resource.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ClassIdDialog chooser(m_program, this);
  QApplication::restoreOverrideCursor();
  const int outcome = m_program.prompter().runModal(chooser);
  // The Class ID box is replaced, not inserted into, and "clsid:" is put in front of the chosen
  // id, even when that id is empty.
  if (!chooser.cancelled && outcome == QDialog::Accepted)
    classIDEdit->setText(QStringLiteral("clsid:") + chooser.itemSelected);
}

void ObjectDialog::defineParameters() {
  ObjectParametersDialog editor(m_program, this);
  m_program.prompter().runModal(editor);
  // The list changes only when the editor was left through OK.
  if (!editor.cancelled) parameterList = editor.parameters;
}

void ObjectDialog::apply() {
  // Settings are remembered even when no edit window is active, and the dialog closes either way.
  rememberSettings();
  if (m_host.hasActiveEditWindow())
    insertBracketing(m_host, objectTags(m_program.tagStyle(), objectsStateOf(m_program).object));
  close();
}

// ---- Applet ----

AppletDialog::AppletDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmAppletTag"), QStringLiteral("Applet tag")) {
  fixedDialogBorder(this);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  resetButton = new QPushButton(QStringLiteral("&Reset defaults"), this);
  applyButton = new QPushButton(QStringLiteral("&Apply"), this);
  applyButton->setDefault(true);
  defParamsButton = new QPushButton(QStringLiteral("Define Parameters"), this);
  urlPrefixesCombo = prefixBox(this);
  codeEdit = new QLineEdit(this);
  codeEdit->setMinimumWidth(260);
  browseForCodeButton = new QPushButton(QStringLiteral("Browse..."), this);
  codeBaseEdit = new QLineEdit(this);
  includeBaseCheckBox = new QCheckBox(QStringLiteral("Include base from "), this);
  auto* baseNote = new QLabel(QStringLiteral("Code file name"), this);
  appNameEdit = new QLineEdit(this);
  altTextEdit = new QLineEdit(this);
  // Here the prefix list serves the Code Base box only.
  prefixes = new PrefixList(program, urlPrefixesCombo, codeBaseEdit);

  auto* optionsFrame = new QGroupBox(this);
  convertToLowerCaseCheckBox = new QCheckBox(QStringLiteral(" Convert file names to lower case"), optionsFrame);
  forwardSlashesCheckBox = new QCheckBox(QStringLiteral("Forward slashes in path names"), optionsFrame);
  auto* optionsLayout = new QVBoxLayout(optionsFrame);
  optionsLayout->addWidget(convertToLowerCaseCheckBox);
  optionsLayout->addWidget(forwardSlashesCheckBox);
  auto* sizeFrame = new QGroupBox(this);
  appWidthEdit = smallBox(sizeFrame);
  appHeightEdit = smallBox(sizeFrame);
  hspaceEdit = smallBox(sizeFrame);
  vspaceEdit = smallBox(sizeFrame);
  auto* sizeGrid = new QGridLayout(sizeFrame);
  addRow(sizeGrid, 0, 0, QStringLiteral("Width:"), appWidthEdit);
  addRow(sizeGrid, 0, 2, QStringLiteral("Height:"), appHeightEdit);
  addRow(sizeGrid, 1, 0, QStringLiteral("Hspace:"), hspaceEdit);
  addRow(sizeGrid, 1, 2, QStringLiteral("Vspace:"), vspaceEdit);

  auto* grid = new QGridLayout;
  auto* prefixRow = new QHBoxLayout;
  prefixRow->addWidget(defParamsButton);
  prefixRow->addStretch(1);
  prefixRow->addWidget(framed(QStringLiteral("URL Prefixes"), urlPrefixesCombo, this));
  grid->addLayout(prefixRow, 0, 0, 1, 3);
  addRow(grid, 1, 0, QStringLiteral("Code:"), codeEdit);
  grid->addWidget(browseForCodeButton, 1, 2);
  addRow(grid, 2, 0, QStringLiteral("Code Base:"), codeBaseEdit);
  auto* include = new QVBoxLayout;
  include->setSpacing(0);
  include->addWidget(includeBaseCheckBox);
  include->addWidget(baseNote);
  baseNote->setIndent(20);
  grid->addLayout(include, 2, 2);
  addRow(grid, 3, 0, QStringLiteral("Name:"), appNameEdit);
  addRow(grid, 4, 0, QStringLiteral("Alt Text:"), altTextEdit);
  grid->setColumnStretch(1, 1);
  auto* frames = new QHBoxLayout;
  frames->addWidget(optionsFrame);
  frames->addWidget(sizeFrame);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(topRow({closeButton, resetButton, applyButton}));
  layout->addLayout(grid);
  layout->addLayout(frames);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  connect(resetButton, &QPushButton::clicked, this, &AppletDialog::resetDefaults);
  connect(applyButton, &QPushButton::clicked, this, &AppletDialog::apply);
  connect(browseForCodeButton, &QPushButton::clicked, this, &AppletDialog::browseCode);
  connect(defParamsButton, &QPushButton::clicked, this, &AppletDialog::defineParameters);

  AppletMemory& m = objectsStateOf(program).applet;
  if (!m.openedBefore) {
    resetDefaults();
    m.openedBefore = true;
  } else {
    setDisplayFromVariables();
  }
}

bool AppletDialog::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) codeEdit->setFocus();
  return AssistantDialog::event(e);
}

void AppletDialog::resetDefaults() {
  for (QLineEdit* box : {appNameEdit, codeBaseEdit, codeEdit, appWidthEdit, appHeightEdit, hspaceEdit, vspaceEdit, altTextEdit})
    box->clear();
  includeBaseCheckBox->setChecked(true);
  convertToLowerCaseCheckBox->setChecked(true);
  forwardSlashesCheckBox->setChecked(true);
  parameterList.clear();
  ObjectParametersDialog::resetDefaults(m_program);
}

void AppletDialog::setDisplayFromVariables() {
  const AppletMemory& m = objectsStateOf(m_program).applet;
  appNameEdit->setText(m.name);
  codeEdit->setText(m.code);
  codeBaseEdit->setText(m.codeBase);
  includeBaseCheckBox->setChecked(m.includeBase);
  convertToLowerCaseCheckBox->setChecked(m.lowerCase);
  forwardSlashesCheckBox->setChecked(m.forwardSlashes);
  appWidthEdit->setText(m.width);
  appHeightEdit->setText(m.height);
  hspaceEdit->setText(m.hspace);
  vspaceEdit->setText(m.vspace);
  altTextEdit->setText(m.altText);
  parameterList = m.parameters;
}

void AppletDialog::rememberSettings() {
  AppletMemory& m = objectsStateOf(m_program).applet;
  m.name = appNameEdit->text();
  m.code = codeEdit->text();
  m.codeBase = codeBaseEdit->text();
  m.includeBase = includeBaseCheckBox->isChecked();
  m.lowerCase = convertToLowerCaseCheckBox->isChecked();
  m.forwardSlashes = forwardSlashesCheckBox->isChecked();
  m.width = appWidthEdit->text();
  m.height = appHeightEdit->text();
  m.hspace = hspaceEdit->text();
  m.vspace = vspaceEdit->text();
  m.altText = altTextEdit->text();
  m.parameters = parameterList;
}

void AppletDialog::browseCode() {
  QString path = pickAppletFile(m_program);
  if (path.isEmpty()) return;
  // Lower-casing comes before the split, so the name and the directory both come out lower case.
  if (convertToLowerCaseCheckBox->isChecked()) path = path.toLower();
  const SplitPathResult parts = splitPath(path);
  QString name = parts.name;
  // An extension equal to "." is not appended to the name.
  if (parts.extension != QLatin1String(".")) name += parts.extension;
  insertAtBoxCaret(codeEdit, name);
  // Only the directory passes through the separator setting. It replaces the Code Base box, while
  // the name goes in at the Code box caret.
  if (includeBaseCheckBox->isChecked()) codeBaseEdit->setText(slashed(m_program, parts.directory));
}

void AppletDialog::defineParameters() {
  ObjectParametersDialog editor(m_program, this);
  m_program.prompter().runModal(editor);
  if (!editor.cancelled) parameterList = editor.parameters;
}

void AppletDialog::apply() {
  rememberSettings();
  // Not modal: the tag goes to whichever edit window is active now.
  if (m_host.hasActiveEditWindow())
    insertBracketing(m_host, appletTags(m_program.tagStyle(), objectsStateOf(m_program).applet));
  close();
}

// ---- Embed ----

EmbedDialog::EmbedDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmEmbed"), QStringLiteral("Embed Tag")) {
  fixedDialogBorder(this);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  resetButton = new QPushButton(QStringLiteral("&Reset defaults"), this);
  applyButton = new QPushButton(QStringLiteral("&Apply"), this);
  applyButton->setDefault(true);
  srcURLEdit = new QLineEdit(this);
  srcURLEdit->setMinimumWidth(280);
  browseForSrcButton = new QPushButton(QStringLiteral("Browse..."), this);
  urlPrefixesCombo = prefixBox(this);
  nameEdit = new QLineEdit(this);
  parametersEdit = new QPlainTextEdit(this);
  parametersEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  parametersEdit->setFixedHeight(90);
  prefixes = new PrefixList(program, urlPrefixesCombo, srcURLEdit);

  auto* optionsFrame = new QGroupBox(this);
  convertToLowerCaseCheckBox = new QCheckBox(QStringLiteral(" Convert file names to lower case"), optionsFrame);
  forwardSlashesCheckBox = new QCheckBox(QStringLiteral("Forward slashes in path names"), optionsFrame);
  auto* optionsLayout = new QVBoxLayout(optionsFrame);
  optionsLayout->addWidget(convertToLowerCaseCheckBox);
  optionsLayout->addWidget(forwardSlashesCheckBox);
  auto* sizeFrame = new QGroupBox(this);
  widthEdit = smallBox(sizeFrame);
  heightEdit = smallBox(sizeFrame);
  paletteCheckBox = new QCheckBox(QStringLiteral("Palette:"), sizeFrame);
  // Foreground is index 0; rememberSettings stores foreground as this button's state.
  paletteRadioButtons[0] = new QRadioButton(QStringLiteral("Foreground"), sizeFrame);
  paletteRadioButtons[1] = new QRadioButton(QStringLiteral("Background"), sizeFrame);
  auto* sizeGrid = new QGridLayout(sizeFrame);
  addRow(sizeGrid, 0, 0, QStringLiteral("Width:"), widthEdit);
  addRow(sizeGrid, 1, 0, QStringLiteral("Height:"), heightEdit);
  sizeGrid->addWidget(paletteCheckBox, 0, 2);
  sizeGrid->addWidget(paletteRadioButtons[0], 1, 2);
  sizeGrid->addWidget(paletteRadioButtons[1], 2, 2);

  auto* grid = new QGridLayout;
  addRow(grid, 0, 0, QStringLiteral("Source URL:"), srcURLEdit);
  grid->addWidget(browseForSrcButton, 0, 2);
  grid->addWidget(framed(QStringLiteral("URL Prefixes"), urlPrefixesCombo, this), 1, 1, Qt::AlignLeft);
  addRow(grid, 2, 0, QStringLiteral("Name:"), nameEdit);
  auto* parametersLabel = new QLabel(QStringLiteral("Optional Parameters:"), this);
  parametersLabel->setBuddy(parametersEdit);
  grid->addWidget(parametersLabel, 3, 0, Qt::AlignRight | Qt::AlignTop);
  grid->addWidget(parametersEdit, 3, 1, 1, 2);
  grid->setColumnStretch(1, 1);
  auto* frames = new QHBoxLayout;
  frames->addWidget(optionsFrame);
  frames->addWidget(sizeFrame);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(topRow({closeButton, resetButton, applyButton}));
  layout->addLayout(grid);
  layout->addLayout(frames);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  connect(resetButton, &QPushButton::clicked, this, &EmbedDialog::resetDefaults);
  connect(applyButton, &QPushButton::clicked, this, &EmbedDialog::apply);
  connect(browseForSrcButton, &QPushButton::clicked, this, &EmbedDialog::browseSource);

  EmbedMemory& m = objectsStateOf(program).embed;
  if (!m.openedBefore) {
    resetDefaults();
    m.openedBefore = true;
  } else {
    setDisplayFromVariables();
  }
}

bool EmbedDialog::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) srcURLEdit->setFocus();
  return AssistantDialog::event(e);
}

// Only the boxes are reset; the embed memory changes at the next Apply.
void EmbedDialog::resetDefaults() {
  for (QLineEdit* box : {srcURLEdit, nameEdit, widthEdit, heightEdit}) box->clear();
  parametersEdit->clear();
  convertToLowerCaseCheckBox->setChecked(true);
  forwardSlashesCheckBox->setChecked(true);
  paletteCheckBox->setChecked(false);
  paletteRadioButtons[0]->setChecked(true);
}

void EmbedDialog::setDisplayFromVariables() {
  const EmbedMemory& m = objectsStateOf(m_program).embed;
  srcURLEdit->setText(m.sourceUrl);
  nameEdit->setText(m.name);
  widthEdit->setText(m.width);
  heightEdit->setText(m.height);
  parametersEdit->setPlainText(m.parameters);
  convertToLowerCaseCheckBox->setChecked(m.lowerCase);
  forwardSlashesCheckBox->setChecked(m.forwardSlashes);
  paletteCheckBox->setChecked(m.palette);
  paletteRadioButtons[m.foreground ? 0 : 1]->setChecked(true);
}

void EmbedDialog::rememberSettings() {
  EmbedMemory& m = objectsStateOf(m_program).embed;
  // Embed values are trimmed before they are remembered, so surrounding spaces never reach the
  // tag.
  m.sourceUrl = srcURLEdit->text().trimmed();
  m.name = nameEdit->text().trimmed();
  m.width = widthEdit->text().trimmed();
  m.height = heightEdit->text().trimmed();
  m.parameters = parametersEdit->toPlainText().trimmed();
  m.lowerCase = convertToLowerCaseCheckBox->isChecked();
  m.forwardSlashes = forwardSlashesCheckBox->isChecked();
  m.palette = paletteCheckBox->isChecked();
  m.foreground = paletteRadioButtons[0]->isChecked();
}

void EmbedDialog::browseSource() {
  QString path = pickAnyFile(m_program);
  if (path.isEmpty()) return;
  // Lower-casing comes before the separator change, and the whole path goes in at the caret.
  if (convertToLowerCaseCheckBox->isChecked()) path = path.toLower();
  insertAtBoxCaret(srcURLEdit, slashed(m_program, path));
}

void EmbedDialog::apply() {
  rememberSettings();
  if (m_host.hasActiveEditWindow()) {
    {
      PaintingOff painting(m_host);
      // The embed text goes in as one piece rather than wrapped around a selection.
      m_host.insertTaggedText(embedText(m_program.tagStyle(), objectsStateOf(m_program).embed));
    }
    m_host.focusEditControl();
  }
  close();
}

// ---- Script ----

ScriptDialog::ScriptDialog(Program& program, AssistantHost& host)
    : AssistantDialog(program, host, QStringLiteral("frmScriptTag"), QStringLiteral("Script tag")) {
  fixedDialogBorder(this);
  closeButton = new QPushButton(QStringLiteral("&Close"), this);
  applyButton = new QPushButton(QStringLiteral("&Apply"), this);
  applyButton->setDefault(true);
  auto* languages = new QGroupBox(QStringLiteral("Language:"), this);
  const char* captions[4] = {"VBScript", "JavaScript", "LiveScript", "Other:"};
  auto* languageLayout = new QGridLayout(languages);
  for (int i = 0; i < 4; ++i) {
    languageRadioButtons[size_t(i)] = new QRadioButton(QString::fromLatin1(captions[i]), languages);
    languageLayout->addWidget(languageRadioButtons[size_t(i)], i, 0);
  }
  languageEdit = new QLineEdit(languages);
  languageEdit->setMinimumWidth(140);
  languageLayout->addWidget(languageEdit, 3, 1);
  includeCommentsCheckBox = new QCheckBox(QStringLiteral("Include bracketing comments"), this);
  languageRadioButtons[1]->setChecked(true);  // JavaScript: no browser on Linux runs VBScript
  includeCommentsCheckBox->setChecked(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(topRow({closeButton, applyButton}));
  layout->addWidget(languages);
  layout->addWidget(includeCommentsCheckBox);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
  connect(applyButton, &QPushButton::clicked, this, &ScriptDialog::apply);
  ScriptMemory& m = objectsStateOf(program).script;
  // The first opening keeps the defaults set above, and openedBefore is set on every opening.
  if (m.openedBefore) setDisplayFromVariables();
  m.openedBefore = true;
}

bool ScriptDialog::event(QEvent* e) {
  // With the focus on Apply, pressing Enter inserts the tag.
  if (e->type() == QEvent::WindowActivate) applyButton->setFocus();
  return AssistantDialog::event(e);
}

void ScriptDialog::setDisplayFromVariables() {
  const ScriptMemory& m = objectsStateOf(m_program).script;
  languageEdit->setText(m.language);
  // The remembered choice is clamped to 0..3 before it indexes the four buttons.
  languageRadioButtons[size_t(qBound(0, m.choice, 3))]->setChecked(true);
  includeCommentsCheckBox->setChecked(m.includeComments);
}

void ScriptDialog::rememberSettings() {
  ScriptMemory& m = objectsStateOf(m_program).script;
  m.language = languageEdit->text();
  m.choice = 0;
  // The last checked button wins, and 0 stands when none is checked.
  for (int i = 0; i < 4; ++i)
    if (languageRadioButtons[size_t(i)]->isChecked()) m.choice = i;
  m.includeComments = includeCommentsCheckBox->isChecked();
}

void ScriptDialog::apply() {
  rememberSettings();
  if (m_host.hasActiveEditWindow())
    insertBracketing(m_host, scriptTags(m_program.tagStyle(), objectsStateOf(m_program).script));
  close();
}

// ---- Commands ----

namespace {
template <class Dialog>
Dialog& loaded(Program& program, AssistantHost& host, QPointer<Dialog>& slot) {
  // The dialog in the slot is reused unless it has been deleted, which clears the QPointer, or
  // reports unloaded(); in either case a new dialog is built and stored in the slot.
  if (!slot || slot->unloaded()) slot = new Dialog(program, host);
  return *slot;
}

void show(AssistantDialog& d, bool modal) {
  d.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
  d.showDialog();
}
}  // namespace

void showObjectDialog(QPointer<ObjectDialog>& dialog, Program& program, AssistantHost& host) {
  // Object, Embed and Script show application-modal; Applet shows non-modal.
  show(loaded(program, host, dialog), true);
}
void showAppletDialog(QPointer<AppletDialog>& dialog, Program& program, AssistantHost& host) {
  show(loaded(program, host, dialog), false);
}
void showEmbedDialog(QPointer<EmbedDialog>& dialog, Program& program, AssistantHost& host) {
  show(loaded(program, host, dialog), true);
}
void showScriptDialog(QPointer<ScriptDialog>& dialog, Program& program, AssistantHost& host) {
  ScriptDialog& d = loaded(program, host, dialog);
  // The Script dialog is attached to the main window, when there is one, before it is shown.
  if (QWidget* owner = host.mainWindow()) ownToMainWindow(&d, owner);
  show(d, true);
}

}  // namespace vt
