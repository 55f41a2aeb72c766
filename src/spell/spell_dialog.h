#pragma once
// The spelling dialog: the block being checked with the misspelt word marked,
// the word, a correction box, suggestions, and Replace, Ignore, Ignore All, Add
// and Cancel. It stays open for a whole run and answers one word at a time.

#include <QDialog>

#include <optional>

#include "spell/spell_check.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vt {

class SpellDialog : public QDialog, public SpellPrompt {
  Q_OBJECT
 public:
  // caption: the edit window's caption, shown after "Spell Check: ".
  SpellDialog(const QString& caption, QWidget* parent = nullptr);

  // Shows the word in its block and waits for the user's decision. Closing the
  // window or Esc is Cancel.
  SpellDecision ask(const SpellQuestion& question) override;

  // For tests: the controls.
  QPlainTextEdit* contextEdit() const { return m_contextEdit; }
  QLineEdit* wordBox() const { return m_word; }
  QLineEdit* changeBox() const { return m_change; }
  QListWidget* suggestionList() const { return m_suggestions; }
  QPushButton* button(SpellAction action) const;

 protected:
  void reject() override;
  void showEvent(QShowEvent* event) override;

 private:
  void decide(SpellAction action);

  QPlainTextEdit* m_contextEdit;
  QLineEdit* m_word;
  QLineEdit* m_change;
  QListWidget* m_suggestions;
  QPushButton* m_replace;
  QPushButton* m_ignore;
  QPushButton* m_ignoreAll;
  QPushButton* m_add;
  QPushButton* m_cancel;
  std::optional<SpellDecision> m_decision;
  bool m_placed = false;
};

// "Spelling Dictionary": the dictionaries Enchant offers, the one in use
// selected. OK closes it as Accepted; chosen() is the selected tag.
class SpellDictionaryDialog : public QDialog {
  Q_OBJECT
 public:
  SpellDictionaryDialog(const QStringList& dictionaries, const QString& current, QWidget* parent = nullptr);
  QString chosen() const;

  QComboBox* dictionaryCombo;
  QPushButton* okButton;
  QPushButton* cancelButton;
};

}  // namespace vt
