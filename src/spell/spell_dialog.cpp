/*
 * Holds the modal spelling dialog and the dialog that picks a dictionary. SpellDialog::ask() loads
 * the block, selects the word, fills the suggestions and then runs events until a button, a
 * double-click or Esc sets m_decision through decide(). showEvent() places the dialog once, on its
 * first show. SpellDictionaryDialog offers a list of dictionary names, and chosen() returns the
 * selected one.
 */
#include "spell/spell_dialog.h"

#include <QComboBox>
#include <algorithm>
#include <QEventLoop>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QVBoxLayout>

namespace vt {

SpellDialog::SpellDialog(const QString& caption, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSpellCheck"));
  setWindowTitle(QStringLiteral("Spell Check: ") + caption);
  // CustomizeWindowHint with only WindowTitleHint gives a title bar without the usual window
  // buttons. The dialog is then left through its own buttons or Esc.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  m_contextEdit = new QPlainTextEdit(this);
  m_contextEdit->setObjectName(QStringLiteral("textEdit"));
  m_contextEdit->setReadOnly(true);
  m_contextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_contextEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m_contextEdit->setMinimumHeight(140);

  m_word = new QLineEdit(this);
  m_word->setObjectName(QStringLiteral("txtWord"));
  m_word->setReadOnly(true);
  m_change = new QLineEdit(this);
  m_change->setObjectName(QStringLiteral("txtChangeTo"));
  m_suggestions = new QListWidget(this);
  m_suggestions->setObjectName(QStringLiteral("lstSuggestions"));

  auto makeButton = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    // No button becomes the default by taking the focus, so Enter keeps triggering Replace.
    b->setAutoDefault(false);
    return b;
  };
  m_replace = makeButton("cmdReplace", QStringLiteral("&Replace"));
  m_ignore = makeButton("cmdIgnore", QStringLiteral("&Ignore"));
  m_ignoreAll = makeButton("cmdIgnoreAll", QStringLiteral("Ignore &All"));
  m_add = makeButton("cmdAdd", QStringLiteral("A&dd"));
  m_cancel = makeButton("cmdCancel", QStringLiteral("&Cancel"));
  m_replace->setDefault(true);

  auto* words = new QGridLayout;
  auto* notFound = new QLabel(QStringLiteral("&Not in dictionary:"), this);
  notFound->setBuddy(m_word);
  auto* changeTo = new QLabel(QStringLiteral("C&hange to:"), this);
  changeTo->setBuddy(m_change);
  auto* suggestions = new QLabel(QStringLiteral("&Suggestions:"), this);
  suggestions->setBuddy(m_suggestions);
  words->addWidget(notFound, 0, 0);
  words->addWidget(m_word, 0, 1);
  words->addWidget(changeTo, 1, 0);
  words->addWidget(m_change, 1, 1);
  words->addWidget(suggestions, 2, 0, Qt::AlignTop);
  words->addWidget(m_suggestions, 2, 1);

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {m_replace, m_ignore, m_ignoreAll, m_add, m_cancel}) buttons->addWidget(b);
  buttons->addStretch(1);

  auto* lower = new QHBoxLayout;
  lower->addLayout(words, 1);
  lower->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_contextEdit, 1);
  layout->addLayout(lower);
  resize(560, 420);

  connect(m_replace, &QPushButton::clicked, this, [this] { decide(SpellAction::Replace); });
  connect(m_ignore, &QPushButton::clicked, this, [this] { decide(SpellAction::Ignore); });
  connect(m_ignoreAll, &QPushButton::clicked, this, [this] { decide(SpellAction::IgnoreAll); });
  connect(m_add, &QPushButton::clicked, this, [this] { decide(SpellAction::Add); });
  connect(m_cancel, &QPushButton::clicked, this, [this] { decide(SpellAction::Cancel); });
  // Selecting a suggestion copies it into the change box; a double-click selects it first, then
  // replaces with it.
  connect(m_suggestions, &QListWidget::currentTextChanged, m_change, &QLineEdit::setText);
  connect(m_suggestions, &QListWidget::itemDoubleClicked, this,
          [this] { decide(SpellAction::Replace); });
}

QPushButton* SpellDialog::button(SpellAction action) const {
  switch (action) {
    case SpellAction::Replace: return m_replace;
    case SpellAction::Ignore: return m_ignore;
    case SpellAction::IgnoreAll: return m_ignoreAll;
    case SpellAction::Add: return m_add;
    case SpellAction::Cancel: return m_cancel;
  }
  // Reached only for values outside the enum.
  return nullptr;
}

void SpellDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The dialog is placed only on its first show.
  if (m_placed) return;
  m_placed = true;
  // Centred across the screen, and high on it, so the page below stays in view.
  if (QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    const QSize size = frameGeometry().size();
    // Centred across and 30% of the way down the free height: for an area 1000 high and a frame
    // 400 high, the top is 0.3 * 600 / 2 = 90.
    move(area.left() + (area.width() - size.width()) / 2,
         area.top() + int(0.3 * (area.height() - size.height()) / 2));
  }
}

SpellDecision SpellDialog::ask(const SpellQuestion& question) {
  const QString& word = question.spelling;
  // The box is reloaded only when the text differs, rather than once for every word.
  if (m_contextEdit->toPlainText() != question.block) {
    // The block's line ends shown as the box shows lines; offsets below are
    // counted in the box's own text.
    m_contextEdit->setPlainText(question.block);
  }
  // QPlainTextEdit keeps one character per line end, so CR LF pairs before the
  // word count one less each.
  const QStringView before = QStringView(question.block).left(question.word.start);
  const int crlf = int(before.count(u"\r\n"));
  QTextCursor cursor(m_contextEdit->document());
  // A word at offset 20 with two CR LF pairs before it starts at position 18 in the box.
  cursor.setPosition(int(question.word.start) - crlf);
  cursor.setPosition(int(question.word.start) - crlf + int(question.word.length),
                     QTextCursor::KeepAnchor);
  m_contextEdit->setTextCursor(cursor);
  m_contextEdit->ensureCursorVisible();

  m_word->setText(word);
  m_suggestions->clear();
  // Suggestions are fetched only here, for the word shown; without a function the list is empty.
  const QStringList suggestions = question.suggestions ? question.suggestions() : QStringList();
  m_suggestions->addItems(suggestions);
  // With no suggestions the change box holds the word itself. Replace without an edit then hands
  // back the same spelling, which checkSpelling counts as no change.
  m_change->setText(suggestions.isEmpty() ? word : suggestions.first());
  if (!suggestions.isEmpty()) m_suggestions->setCurrentRow(0);
  // The dialog is shown once and stays up across words, so later questions only refill it.
  if (!isVisible()) show();
  m_change->setFocus();
  m_change->selectAll();

  // Cleared so the previous word's decision does not answer this one at once.
  m_decision.reset();
  QEventLoop loop;
  while (!m_decision) {
    // WaitForMoreEvents blocks until events arrive instead of spinning.
    loop.processEvents(QEventLoop::WaitForMoreEvents);
    // A dialog hidden without a decision counts as Cancel, so the loop always ends.
    if (!isVisible() && !m_decision) m_decision = SpellDecision{SpellAction::Cancel, {}};
  }
  return *m_decision;
}

void SpellDialog::decide(SpellAction action) {
  // Only Replace carries the change box's text.
  m_decision = SpellDecision{action, action == SpellAction::Replace ? m_change->text() : QString()};
}

// Esc becomes a Cancel decision; QDialog::reject is not called, so the dialog is not hidden here.
void SpellDialog::reject() { decide(SpellAction::Cancel); }

SpellDictionaryDialog::SpellDictionaryDialog(const QStringList& dictionaries, const QString& current,
                                             QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("SpellDictionaryDialog"));
  setWindowTitle(QStringLiteral("Spelling Dictionary"));
  dictionaryCombo = new QComboBox(this);
  dictionaryCombo->setObjectName(QStringLiteral("dictionaryCombo"));
  dictionaryCombo->addItems(dictionaries);
  // A current name not in the list gives -1 from indexOf, which is raised to the first entry.
  dictionaryCombo->setCurrentIndex(std::max(0, int(dictionaries.indexOf(current))));
  auto* label = new QLabel(QStringLiteral("&Dictionary the spell checker uses:"), this);
  label->setBuddy(dictionaryCombo);
  okButton = new QPushButton(QStringLiteral("&OK"), this);
  okButton->setDefault(true);
  cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(dictionaryCombo);
  layout->addLayout(buttons);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The name shown in the combo box, empty when the list is empty.
QString SpellDictionaryDialog::chosen() const { return dictionaryCombo->currentText(); }

}  // namespace vt
