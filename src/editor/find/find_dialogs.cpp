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
  const int a = c->SelStartOffset(), e = c->SelEndOffset();
  const int from = std::min(a, e), to = std::max(a, e);
  if (from == to) return QString();
  const int line = c->lineOfOffset(from);
  const int lineEnd = c->offsetOf(line, c->lineLength(line) + 1);
  return c->textRange(from, std::min(to, lineEnd)).trimmed();
}

// Errors of a search command are reported, not passed on.
template <typename F>
void guarded(Program& program, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ShowErrorObject(program, QString::fromLocal8Bit(e.what()));
  }
}

void focusEditControl(frmZideEditor* w) {
  if (!w) return;
  w->window()->activateWindow();
  w->text1()->SetFocus();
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
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// --- Find and Replace ---------------------------------------------------------------

SearchDialog::SearchDialog(Program& program, EditorHost& host, SearchDialogMemory& memory, QWidget* parent)
    : QDialog(parent), m_program(program), m_host(host), m_memory(memory) {
  setModal(false);
}

void SearchDialog::buildCommon(const char* cancelCaption, std::initializer_list<TextRow> rows) {
  P3dchkCase = new QCheckBox(QStringLiteral("Match &Case"), this);
  P3dchkCase->setObjectName(QStringLiteral("P3dchkCase"));
  chkWholeWord = new QCheckBox(QStringLiteral("&Whole word"), this);
  chkWholeWord->setObjectName(QStringLiteral("chkWholeWord"));
  cmdCancel = pushButton(cancelCaption, "cmdCancel", this);
  connect(cmdCancel, &QPushButton::clicked, this, &SearchDialog::closeByButton);
  // Esc is the close button, as in any dialog.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, &SearchDialog::closeByButton);

  // The search runs downward unless a remembered direction says otherwise; the
  // frame is kept, hidden, so that direction has a home.
  fraDirection = new QGroupBox(QStringLiteral("Direction"), this);
  fraDirection->setObjectName(QStringLiteral("fraDirection"));
  auto* directions = new QHBoxLayout(fraDirection);
  optDirection[0] = new QRadioButton(QStringLiteral("&Up"), fraDirection);
  optDirection[1] = new QRadioButton(QStringLiteral("&Down"), fraDirection);
  for (QRadioButton* o : optDirection) directions->addWidget(o);
  optDirection[1]->setChecked(true);
  fraDirection->hide();

  connect(findBox(), &QLineEdit::textChanged, this, &SearchDialog::updateButtons);
  SelectAllOnFocus(findBox());

  // Labelled boxes with their buttons, then the check boxes beside the close button.
  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  int row = 0;
  for (const TextRow& r : rows) {
    auto* label = new QLabel(QString::fromLatin1(r.caption), this);
    label->setBuddy(r.box);
    grid->addWidget(label, row, 0);
    grid->addWidget(r.box, row, 1);
    grid->addWidget(r.button, row, 2);
    ++row;
  }
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(P3dchkCase);
  boxes->addWidget(chkWholeWord);
  boxes->addStretch(1);
  grid->addLayout(boxes, row, 1);
  grid->addWidget(cmdCancel, row, 2);
  grid->addWidget(fraDirection, row + 1, 1);
  grid->setColumnStretch(1, 1);
}

void SearchDialog::prepare(bool alreadyOpen) {
  FindState& state = findState(m_program);
  QString text;
  if (frmZideEditor* w = m_host.activeEditWindow()) text = selectionFindText(w->text1());
  if (alreadyOpen) {
    if (!text.isEmpty()) findBox()->setText(text);
  } else {
    if (text.isEmpty()) text = m_memory.findText.isEmpty() ? state.lastFindText : m_memory.findText;
    findBox()->setText(text);
    restoreTexts();
    adjustSize();
    if (m_memory.opened) {
      P3dchkCase->setChecked(m_memory.matchCase);
      chkWholeWord->setChecked(m_memory.wholeWord);
      optDirection[m_memory.direction == 0 ? 0 : 1]->setChecked(true);
      move(m_memory.position);
    } else {
      P3dchkCase->setChecked(state.lastMatchCase);
      optDirection[1]->setChecked(true);
      CenterOnScreen(this);
    }
  }
  updateButtons();
}

void SearchDialog::fillRecord(SearchRecord& record) const {
  record.direction = optDirection[0]->isChecked() ? 0 : 1;
  record.wholeWords = chkWholeWord->isChecked();
  record.caseSensitive = P3dchkCase->isChecked();
  record.target = findBox()->text();
  record.origin = 0;
}

void SearchDialog::updateButtons() {
  const bool on = !findBox()->text().isEmpty();
  for (QPushButton* b : searchButtons()) b->setEnabled(on);
}

void SearchDialog::closeByButton() {
  FindState& state = findState(m_program);
  state.lastFindText = findBox()->text();
  state.lastMatchCase = P3dchkCase->isChecked();
  close();
}

void SearchDialog::hideEvent(QHideEvent* event) {
  // However the window goes, it comes back where and as it was.
  m_memory.opened = true;
  m_memory.position = pos();
  m_memory.findText = findBox()->text();
  rememberTexts();
  m_memory.matchCase = P3dchkCase->isChecked();
  m_memory.wholeWord = chkWholeWord->isChecked();
  m_memory.direction = optDirection[0]->isChecked() ? 0 : 1;
  QDialog::hideEvent(event);
}

frmFind::frmFind(Program& program, EditorHost& host, QWidget* parent)
    : SearchDialog(program, host, findState(program).find, parent) {
  setObjectName(QStringLiteral("frmFind"));
  setWindowTitle(QStringLiteral("Find"));
  txtFind = textBox("txtFind", this);
  cmdFind = pushButton("&Find", "cmdFind", this);
  cmdFind->setDefault(true);
  connect(cmdFind, &QPushButton::clicked, this, &frmFind::findClicked);
  buildCommon("Ca&ncel", {{"Find &What:", txtFind, cmdFind}});
}

void frmFind::rememberTexts() {}
void frmFind::restoreTexts() {}

void frmFind::findClicked() {
  frmZideEditor* w = m_host.activeEditWindow();
  if (!w || txtFind->text().isEmpty()) return;
  guarded(m_program, [&] {
    SearchRecord& record = findState(m_program).record;
    fillRecord(record);
    record.confirm = false;
    if (!FindNext(w->text1(), record))
      m_program.prompter().message(QStringLiteral("Search complete."), QString::fromLatin1(BoxTitle),
                                   MsgIcon::Information, MsgButtons::OK);
  });
  focusEditControl(w);
}

frmReplace::frmReplace(Program& program, EditorHost& host, QWidget* parent)
    : SearchDialog(program, host, findState(program).replace, parent) {
  setObjectName(QStringLiteral("frmReplace"));
  setWindowTitle(QStringLiteral("Replace"));
  text1 = textBox("text1", this);
  txtReplace = textBox("txtReplace", this);
  cmdFind = pushButton("&Verify", "cmdFind", this);
  cmdFind->setDefault(true);
  cmdReplace = pushButton("Replace &All", "cmdReplace", this);
  connect(cmdFind, &QPushButton::clicked, this, [this] { replaceClicked(true); });
  connect(cmdReplace, &QPushButton::clicked, this, [this] { replaceClicked(false); });
  buildCommon("C&lose", {{"Find &What:", text1, cmdFind}, {"Re&place with:", txtReplace, cmdReplace}});
}

void frmReplace::rememberTexts() { m_memory.replaceText = txtReplace->text(); }
void frmReplace::restoreTexts() { txtReplace->setText(m_memory.replaceText); }

void frmReplace::replaceClicked(bool confirm) {
  frmZideEditor* w = m_host.activeEditWindow();
  if (!w || text1->text().isEmpty()) return;
  // The replacements are made with this window out of the way.
  if (isVisible()) close();
  QApplication::processEvents();
  guarded(m_program, [&] {
    SearchRecord& record = findState(m_program).record;
    fillRecord(record);
    record.replacement = txtReplace->text();
    record.confirm = confirm;
    ReplaceAllInDocument(m_program, w->text1(), record);
  });
  focusEditControl(w);
}

// --- Replace Text ----------------------------------------------------------------------

frmAskReplace::frmAskReplace(const QString& replacement, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmAskReplace"));
  setWindowTitle(QString::fromLatin1(ProductName));
  setModal(true);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("p3dPanel"));
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* inner = new QVBoxLayout(panel);
  Label1 = new QLabel(panel);
  Label1->setObjectName(QStringLiteral("Label1"));
  // The replacement is often markup: it is shown as typed, never rendered.
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setMinimumWidth(280);
  Label1->setMaximumWidth(520);
  Label1->setText(QStringLiteral("Replace selected text with ") + QLatin1Char('"') + replacement +
                  QLatin1Char('"') + QLatin1Char('?'));
  inner->addWidget(Label1);

  static const char* const captions[3] = {"&Yes", "&No", "&Cancel"};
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
    cmdResponse[size_t(i)] = b;
    buttons->addWidget(b);
  }
  cmdResponse[0]->setDefault(true);
  buttons->addStretch(1);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(panel);
  layout->addLayout(buttons);
}

void frmAskReplace::reject() {
  // Esc stops the series, as "&Cancel" does.
  m_answer = 0;
  QDialog::reject();
}

int AskReplace(Program& program, const QString& replacement, QWidget* parent) {
  FindState& state = findState(program);
  frmAskReplace ask(replacement, parent);
  ask.adjustSize();
  if (state.askOpened)
    ask.move(state.askPosition);
  else
    CenterOnScreen(&ask);
  program.prompter().runModal(ask);
  state.askOpened = true;
  state.askPosition = ask.pos();
  return ask.answer();
}

// --- Opening -----------------------------------------------------------------------------

namespace {

template <typename Window>
Window* showSearchWindow(Program& program, EditorHost& host, QPointer<Window>& slot) {
  const bool open = slot && slot->isVisible();
  if (!slot) {
    slot = new Window(program, host);
    OwnToMainWindow(slot, host.hostWidget());
  }
  Window* w = slot;
  w->prepare(open);
  w->show();
  w->raise();
  w->activateWindow();
  w->findBox()->setFocus();
  return w;
}

}  // namespace

frmFind* ShowFindDialog(Program& program, EditorHost& host, QPointer<frmFind>& window) {
  return showSearchWindow(program, host, window);
}

frmReplace* ShowReplaceDialog(Program& program, EditorHost& host, QPointer<frmReplace>& window) {
  return showSearchWindow(program, host, window);
}

}  // namespace vt
