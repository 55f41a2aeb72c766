/*
 * Provides the modeless Find and Replace dialogs on a shared SearchDialog base, the modal replace
 * question, and the functions that open them. showFindDialog and showReplaceDialog build each
 * dialog once through a caller-held QPointer, and prepare fills it from the selection or from
 * remembered values. Find or Verify/Replace All then copies the options into the shared
 * SearchRecord in FindState and runs findNext or replaceAllInDocument on the active window's edit
 * control. Errors from those calls are shown through guarded instead of propagating. hideEvent
 * saves each dialog's position, texts and options in its own SearchDialogMemory. closeByButton
 * also stores the last find text and case in FindState, where either dialog's first opening can
 * pick it up.
 */
#include "editor/find/find_dialogs.h"

#include <QApplication>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <exception>

#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/find/search.h"
#include "editor/insertion.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

// The first line of the selection with its blanks trimmed: what a search starts
// from. Only that line is read, however much is selected.
QString selectionFindText(EditControl* c) {
  const int a = c->selStartOffset(), e = c->selEndOffset();
  // Selection offsets may come in either order, so they are sorted before use.
  const int from = std::min(a, e), to = std::max(a, e);
  // An empty selection gives an empty text, and prepare then falls back to remembered text.
  if (from == to) return QString();
  const int line = c->lineOfOffset(from);
  const int lineEnd = c->offsetOf(line, c->lineLength(line) + 1);
  // Text past lineEnd is cut off: a selection running from the middle of one line into the next
  // few yields only the rest of its first line.
  return c->textRange(from, std::min(to, lineEnd)).trimmed();
}

// Errors of a search command are reported, not passed on.
template <typename F>
void guarded(Program& program, F&& f) {
  // Only std::exception errors are caught; their message goes to showErrorObject and the command
  // simply ends.
  try {
    f();
  } catch (const std::exception& e) {
    showErrorObject(program, QString::fromLocal8Bit(e.what()));
  }
}

void focusEditControl(EditWindow* w) {
  if (!w) return;
  // The top-level window is activated first so the focus lands in the editor rather than staying
  // with the dialog.
  w->window()->activateWindow();
  w->editControl()->focusText();
}

QLineEdit* textBox(const char* name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setMinimumWidth(260);
  return box;
}

QPushButton* pushButton(const char* caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  // With autoDefault off, Enter triggers only the button marked with setDefault, not whichever
  // push button last had focus.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// --- Find and Replace ---------------------------------------------------------------

SearchDialog::SearchDialog(Program& program, EditorHost& host, SearchDialogMemory& memory, QWidget* parent)
    : QDialog(parent), m_program(program), m_host(host), m_memory(memory) {
  // Modeless, so the user can keep editing while the dialog stays open.
  setModal(false);
}

// Subclasses call this at the end of their constructors, after findBox's edit exists, because its
// textChanged signal is connected here; each row is a label, its box and its button.
void SearchDialog::buildCommon(const char* cancelCaption, std::initializer_list<TextRow> rows) {
  p3dchkCase = new QCheckBox(QStringLiteral("Match &Case"), this);
  p3dchkCase->setObjectName(QStringLiteral("P3dchkCase"));
  wholeWordCheckBox = new QCheckBox(QStringLiteral("&Whole word"), this);
  wholeWordCheckBox->setObjectName(QStringLiteral("wholeWordCheckBox"));
  cancelButton = pushButton(cancelCaption, "cmdCancel", this);
  connect(cancelButton, &QPushButton::clicked, this, &SearchDialog::closeByButton);
  // Esc is the close button, as in any dialog.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &SearchDialog::closeByButton);

  // The search runs downward unless a remembered direction says otherwise; the
  // frame is kept, hidden, so that direction has a home.
  directionGroup = new QGroupBox(QStringLiteral("Direction"), this);
  directionGroup->setObjectName(QStringLiteral("directionGroup"));
  auto* directions = new QHBoxLayout(directionGroup);
  directionRadioButtons[0] = new QRadioButton(QStringLiteral("&Up"), directionGroup);
  directionRadioButtons[1] = new QRadioButton(QStringLiteral("&Down"), directionGroup);
  for (QRadioButton* o : directionRadioButtons) directions->addWidget(o);
  directionRadioButtons[1]->setChecked(true);
  directionGroup->hide();

  connect(findBox(), &QLineEdit::textChanged, this, &SearchDialog::updateButtons);
  selectAllOnFocus(findBox());

  // Labelled boxes with their buttons, then the check boxes beside the close button.
  auto* grid = new QGridLayout(this);
  // With a fixed size constraint the dialog always takes the layout's size hint and cannot be
  // resized.
  grid->setSizeConstraint(QLayout::SetFixedSize);
  int row = 0;
  for (const TextRow& r : rows) {
    auto* label = new QLabel(QString::fromLatin1(r.caption), this);
    // The buddy lets the label's & mnemonic move focus into its box.
    label->setBuddy(r.box);
    grid->addWidget(label, row, 0);
    grid->addWidget(r.box, row, 1);
    grid->addWidget(r.button, row, 2);
    ++row;
  }
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(p3dchkCase);
  boxes->addWidget(wholeWordCheckBox);
  boxes->addStretch(1);
  grid->addLayout(boxes, row, 1);
  grid->addWidget(cancelButton, row, 2);
  grid->addWidget(directionGroup, row + 1, 1);
  grid->setColumnStretch(1, 1);
}

void SearchDialog::prepare(bool alreadyOpen) {
  FindState& state = findState(m_program);
  QString text;
  if (EditWindow* w = m_host.activeEditWindow()) text = selectionFindText(w->editControl());
  // A dialog that is already open only takes a non-empty selection into its find box; its other
  // settings are left alone.
  if (alreadyOpen) {
    if (!text.isEmpty()) findBox()->setText(text);
  } else {
    // Fallback order: selection, then this dialog's own remembered text, then the last text either
    // dialog closed with. For example, with no selection and an empty Find memory, a Replace
    // dialog closed on "abc" fills Find with "abc".
    if (text.isEmpty()) text = m_memory.findText.isEmpty() ? state.lastFindText : m_memory.findText;
    findBox()->setText(text);
    restoreTexts();
    adjustSize();
    // opened is set by hideEvent, so only the very first opening takes the FindState defaults and
    // is centred; the whole-word box then stays as constructed.
    if (m_memory.opened) {
      p3dchkCase->setChecked(m_memory.matchCase);
      wholeWordCheckBox->setChecked(m_memory.wholeWord);
      directionRadioButtons[m_memory.direction == 0 ? 0 : 1]->setChecked(true);
      move(m_memory.position);
    } else {
      p3dchkCase->setChecked(state.lastMatchCase);
      directionRadioButtons[1]->setChecked(true);
      centerOnScreen(this);
    }
  }
  // Run explicitly because setText emits no textChanged when the text is unchanged, and the
  // buttons must still match the box.
  updateButtons();
}

void SearchDialog::fillRecord(SearchRecord& record) const {
  record.direction = directionRadioButtons[0]->isChecked() ? 0 : 1;
  record.wholeWords = wholeWordCheckBox->isChecked();
  record.caseSensitive = p3dchkCase->isChecked();
  record.target = findBox()->text();
  record.origin = 0;
}

void SearchDialog::updateButtons() {
  const bool on = !findBox()->text().isEmpty();
  // The search buttons are usable only while the find box holds text.
  for (QPushButton* b : searchButtons()) b->setEnabled(on);
}

void SearchDialog::closeByButton() {
  FindState& state = findState(m_program);
  // Only the close button and Esc record these; closing by other means leaves FindState as it was.
  state.lastFindText = findBox()->text();
  state.lastMatchCase = p3dchkCase->isChecked();
  close();
}

void SearchDialog::hideEvent(QHideEvent* event) {
  // However the window goes, it comes back where and as it was.
  m_memory.opened = true;
  m_memory.position = pos();
  m_memory.findText = findBox()->text();
  rememberTexts();
  m_memory.matchCase = p3dchkCase->isChecked();
  m_memory.wholeWord = wholeWordCheckBox->isChecked();
  m_memory.direction = directionRadioButtons[0]->isChecked() ? 0 : 1;
  QDialog::hideEvent(event);
}

FindDialog::FindDialog(Program& program, EditorHost& host, QWidget* parent)
    : SearchDialog(program, host, findState(program).find, parent) {
  setObjectName(QStringLiteral("FindDialog"));
  setWindowTitle(QStringLiteral("Find"));
  findEdit = textBox("txtFind", this);
  findButton = pushButton("&Find", "cmdFind", this);
  findButton->setDefault(true);
  connect(findButton, &QPushButton::clicked, this, &FindDialog::findClicked);
  buildCommon("Ca&ncel", {{"Find &What:", findEdit, findButton}});
}

void FindDialog::rememberTexts() {}
void FindDialog::restoreTexts() {}

void FindDialog::findClicked() {
  EditWindow* w = m_host.activeEditWindow();
  // Nothing happens with no active edit window or an empty find text.
  if (!w || findEdit->text().isEmpty()) return;
  guarded(m_program, [&] {
    SearchRecord& record = findState(m_program).record;
    fillRecord(record);
    record.confirm = false;
    // When findNext reports no further match, the user is told the search is complete and the
    // dialog stays open.
    if (!findNext(w->editControl(), record))
      m_program.prompter().message(QStringLiteral("Search complete."), QString::fromLatin1(BoxTitle),
                                   MsgIcon::Information, MsgButtons::OK);
  });
  focusEditControl(w);
}

ReplaceDialog::ReplaceDialog(Program& program, EditorHost& host, QWidget* parent)
    : SearchDialog(program, host, findState(program).replace, parent) {
  setObjectName(QStringLiteral("ReplaceDialog"));
  setWindowTitle(QStringLiteral("Replace"));
  findEdit = textBox("text1", this);
  replaceEdit = textBox("txtReplace", this);
  findButton = pushButton("&Verify", "cmdFind", this);
  findButton->setDefault(true);
  replaceButton = pushButton("Replace &All", "cmdReplace", this);
  // Verify asks about each replacement (confirm true); Replace All makes them without asking.
  connect(findButton, &QPushButton::clicked, this, [this] { replaceClicked(true); });
  connect(replaceButton, &QPushButton::clicked, this, [this] { replaceClicked(false); });
  buildCommon("C&lose", {{"Find &What:", findEdit, findButton}, {"Re&place with:", replaceEdit, replaceButton}});
}

void ReplaceDialog::rememberTexts() { m_memory.replaceText = replaceEdit->text(); }
void ReplaceDialog::restoreTexts() { replaceEdit->setText(m_memory.replaceText); }

void ReplaceDialog::replaceClicked(bool confirm) {
  EditWindow* w = m_host.activeEditWindow();
  if (!w || findEdit->text().isEmpty()) return;
  // The replacements are made with this window out of the way.
  if (isVisible()) close();
  QApplication::processEvents();
  guarded(m_program, [&] {
    SearchRecord& record = findState(m_program).record;
    fillRecord(record);
    record.replacement = replaceEdit->text();
    record.confirm = confirm;
    replaceAllInDocument(m_program, w->editControl(), record);
  });
  focusEditControl(w);
}

// --- Replace Text ----------------------------------------------------------------------

ReplaceQuestionDialog::ReplaceQuestionDialog(const QString& replacement, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("ReplaceQuestionDialog"));
  setWindowTitle(QString::fromLatin1(ProductName));
  setModal(true);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("p3dPanel"));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* inner = new QVBoxLayout(panel);
  questionLabel = new QLabel(panel);
  questionLabel->setObjectName(QStringLiteral("questionLabel"));
  // The replacement is often markup: it is shown as typed, never rendered.
  questionLabel->setTextFormat(Qt::PlainText);
  questionLabel->setWordWrap(true);
  questionLabel->setAlignment(Qt::AlignCenter);
  questionLabel->setMinimumWidth(280);
  questionLabel->setMaximumWidth(520);
  // For example, replacement "<b>" reads: Replace selected text with "<b>"?
  questionLabel->setText(QStringLiteral("Replace selected text with ") + QLatin1Char('"') + replacement +
                  QLatin1Char('"') + QLatin1Char('?'));
  inner->addWidget(questionLabel);

  static const char* const captions[3] = {"&Yes", "&No", "&Cancel"};
  // Yes gives 1, No 2 and Cancel 0; every button accepts, so only m_answer tells them apart.
  static const int answers[3] = {1, 2, 0};
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (int i = 0; i < 3; ++i) {
    auto* b = pushButton(captions[i], "cmdResponse", this);
    const int answer = answers[i];
    connect(b, &QPushButton::clicked, this, [this, answer] {
      m_answer = answer;
      accept();
    });
    responseButtons[size_t(i)] = b;
    buttons->addWidget(b);
  }
  // Enter answers Yes.
  responseButtons[0]->setDefault(true);
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(panel);
  layout->addLayout(buttons);
}

void ReplaceQuestionDialog::reject() {
  // Esc stops the series, as "&Cancel" does.
  m_answer = 0;
  QDialog::reject();
}

int askReplace(Program& program, const QString& replacement, QWidget* parent) {
  FindState& state = findState(program);
  ReplaceQuestionDialog ask(replacement, parent);
  ask.adjustSize();
  // The first question is centred; later ones appear wherever the user left the previous one.
  if (state.askOpened)
    ask.move(state.askPosition);
  else
    centerOnScreen(&ask);
  program.prompter().runModal(ask);
  state.askOpened = true;
  state.askPosition = ask.pos();
  // The answer is read after the modal run ends; the dialog lives on the stack and is destroyed on
  // return.
  return ask.answer();
}

// --- Opening -----------------------------------------------------------------------------

namespace {

template <typename Window>
Window* showSearchWindow(Program& program, EditorHost& host, QPointer<Window>& slot) {
  // open is computed before any dialog is built, so a dialog that exists but is hidden counts as
  // closed, and prepare restores its memory.
  const bool open = slot && slot->isVisible();
  // The QPointer becomes null once the dialog is deleted, and a fresh one is then built.
  if (!slot) {
    slot = new Window(program, host);
    ownToMainWindow(slot, host.hostWidget());
  }
  Window* w = slot;
  w->prepare(open);
  w->show();
  w->raise();
  w->activateWindow();
  // Focus goes to the find box only after the dialog has been raised and activated.
  w->findBox()->setFocus();
  return w;
}

}  // namespace

// The caller keeps the QPointer, so repeated calls reuse one dialog.
FindDialog* showFindDialog(Program& program, EditorHost& host, QPointer<FindDialog>& window) {
  return showSearchWindow(program, host, window);
}

ReplaceDialog* showReplaceDialog(Program& program, EditorHost& host, QPointer<ReplaceDialog>& window) {
  return showSearchWindow(program, host, window);
}

}  // namespace vt
