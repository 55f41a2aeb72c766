#pragma once
// A Prompter for tests: records every box and dialog it is asked to show and
// answers from a queue. With the queue empty, a message box answers with its
// first button and a common dialog is cancelled. A dialog of the program's own
// (runModal) and the print dialog must be scripted: one that comes up unscripted
// fails the test, naming its title.

#include <QDialog>
#include <QString>
#include <QVector>
#include <deque>
#include <functional>
#include <optional>
#include <variant>

#include "settings/prompter.h"

namespace vt::test {

struct Shown {
  enum Kind { Message, OpenFile, SaveFile, Directory, Input, Color, Font, Dialog, Print } kind = Message;
  QString text;   // message text, input prompt
  QString title;  // title of the box or dialog
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::OK;
  FileDialogRequest file;  // for file dialogs
  std::optional<MsgResult> defaultButton;  // when not the first button
};

// An answer: a button, a text (path, directory, input), a colour or a font.
// Cancel answers a dialog or input box with "cancelled" (a modal dialog closes
// unseen as Rejected, the print dialog as not printing).
struct Cancel {};
// What a test does with a modal dialog while it is up (shown, modal, result
// reset): sets its controls, clicks its buttons, and returns how it closed.
// A dialog the action leaves open is closed by reject(), as Esc would.
struct Modal {
  std::function<int(QDialog&)> act;
};
// The print dialog: the action sets up the printer (a PDF file, say) and
// returns true to print, false for Cancel.
struct Print {
  std::function<bool(QPrinter&)> act;
};
using Answer = std::variant<MsgResult, QString, uint32_t, FontChoice, Cancel, Modal, Print>;

class ScriptedPrompter : public Prompter {
 public:
  void answer(Answer a);
  // The next modal dialog: the action works on it, the outcome is the
  // dialog's result afterwards (Rejected unless the action accepted it).
  void onModal(std::function<void(QDialog&)> act);
  // The same for a dialog of a known class; another class fails the test.
  template <class D>
  void onModal(std::function<void(D&)> act) {
    onModal([act](QDialog& dialog) { withDialog<D>(dialog, act); });
  }
  // The next print dialog.
  void onPrint(std::function<bool(QPrinter&)> act) { answer(Print{std::move(act)}); }
  const QVector<Shown>& shown() const { return m_shown; }
  const Shown& last() const { return m_shown.last(); }
  int count() const { return int(m_shown.size()); }
  // Messages only, in order.
  QStringList messages() const;
  void clear() { m_shown.clear(); }
  bool answersLeft() const { return !m_answers.empty(); }

  MsgResult message(const QString& text, const QString& title, MsgIcon icon,
                    MsgButtons buttons) override;
  MsgResult message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                    MsgResult defaultButton) override;
  QString openFile(const FileDialogRequest& request) override;
  QString saveFile(const FileDialogRequest& request) override;
  QString chooseDirectory(const QString& title, const QString& start) override;
  std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial,
                               bool password) override;
  std::optional<uint32_t> chooseColor(uint32_t initial, const QString& title) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial, const QString& title) override;
  int runModal(QDialog& dialog) override;
  bool choosePrinter(QPrinter& printer, QWidget* parent) override;

 private:
  template <class D>
  static void withDialog(QDialog& dialog, const std::function<void(D&)>& act) {
    if (D* d = qobject_cast<D*>(&dialog)) act(*d);
    else failWrongDialog(dialog, D::staticMetaObject.className());
  }
  static void failWrongDialog(QDialog& dialog, const char* expected);
  // The next answer for a box; a script for a dialog is left in place (and
  // the test fails) when a box comes up first.
  std::optional<Answer> next();
  QVector<Shown> m_shown;
  std::deque<Answer> m_answers;
};

}  // namespace vt::test
