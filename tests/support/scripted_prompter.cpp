/*
 * Implements the scripted prompter. Each call first appends a Shown record to m_shown. It then
 * takes the front of m_answers, either through next() or, for runModal and choosePrinter, by
 * looking at it directly. A box pops the front answer and uses it only when its type fits the box;
 * otherwise the box falls back to its unscripted result (first button, empty string, nullopt).
 * Dialog and print scripts are never consumed by a box: next() fails the test and leaves them
 * queued, so a prompt out of order shows up as a failure instead of silently shifting the script.
 */
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace vt::test {

namespace {
// The answer of an unscripted message box, or of one whose scripted answer has another type: the
// first button of each set, e.g. YesNoCancel gives Yes and RetryCancel gives Retry.
MsgResult firstButton(MsgButtons b) {
  switch (b) {
    case MsgButtons::OK:
    case MsgButtons::OKCancel: return MsgResult::OK;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
  }
  // Reached only for a MsgButtons value not listed in the switch.
  return MsgResult::OK;
}
}  // namespace

// Out of line: inlined into every test, GCC takes the variant's move for a
// read of members not yet set (-Wmaybe-uninitialized).
void ScriptedPrompter::answer(Answer a) { m_answers.push_back(std::move(a)); }

// Every caller pushes its Shown record before calling this, so m_shown.last() below is the box
// that just came up; calling next() before that push would read an empty vector.
std::optional<Answer> ScriptedPrompter::next() {
  if (m_answers.empty()) return std::nullopt;
  if (std::holds_alternative<Modal>(m_answers.front()) ||
      std::holds_alternative<Print>(m_answers.front())) {
    const Shown& box = m_shown.last();
    ADD_FAILURE() << "A box came up (\"" << (box.text.isEmpty() ? box.title : box.text).toStdString()
                  << "\") where a dialog was scripted next";
    return std::nullopt;
  }
  // Copied before the pop, because the front reference is invalid once it is popped.
  Answer a = m_answers.front();
  m_answers.pop_front();
  return a;
}

// Dialogs, file boxes and inputs are skipped; only Message records count, in the order they came
// up.
QStringList ScriptedPrompter::messages() const {
  QStringList out;
  for (const Shown& s : m_shown)
    if (s.kind == Shown::Message) out << s.text;
  return out;
}

// A Cancel answer maps to MsgResult::Cancel even when the button set has no Cancel button, e.g.
// MsgButtons::OK.
MsgResult ScriptedPrompter::message(const QString& text, const QString& title, MsgIcon icon,
                                    MsgButtons buttons) {
  m_shown.push_back({Shown::Message, text, title, icon, buttons, {}, {}});
  auto a = next();
  if (a && std::holds_alternative<MsgResult>(*a)) return std::get<MsgResult>(*a);
  if (a && std::holds_alternative<Cancel>(*a)) return MsgResult::Cancel;
  // Reached with an empty queue and with an answer of the wrong type; the latter has already been
  // popped by next().
  return firstButton(buttons);
}

// Delegates so recording and answering match the four-argument form, then marks the record just
// pushed. The result ignores defaultButton, so an unscripted box still answers with its first
// button, not the default.
MsgResult ScriptedPrompter::message(const QString& text, const QString& title, MsgIcon icon,
                                    MsgButtons buttons, MsgResult defaultButton) {
  const MsgResult r = message(text, title, icon, buttons);
  m_shown.last().defaultButton = defaultButton;
  return r;
}

// An empty QString comes back for an empty queue, a Cancel, or any answer that is not a string.
QString ScriptedPrompter::openFile(const FileDialogRequest& request) {
  m_shown.push_back({Shown::OpenFile, QString(), request.title, MsgIcon::None, MsgButtons::OK, request, {}});
  auto a = next();
  if (a && std::holds_alternative<QString>(*a)) return std::get<QString>(*a);
  return QString();
}

QString ScriptedPrompter::saveFile(const FileDialogRequest& request) {
  m_shown.push_back({Shown::SaveFile, QString(), request.title, MsgIcon::None, MsgButtons::OK, request, {}});
  auto a = next();
  if (a && std::holds_alternative<QString>(*a)) return std::get<QString>(*a);
  return QString();
}

// The start directory goes into the record's FileDialogRequest so a test can check it through
// shown().
QString ScriptedPrompter::chooseDirectory(const QString& title, const QString& start) {
  FileDialogRequest r;
  r.title = title;
  r.directory = start;
  m_shown.push_back({Shown::Directory, QString(), title, MsgIcon::None, MsgButtons::OK, r, {}});
  auto a = next();
  if (a && std::holds_alternative<QString>(*a)) return std::get<QString>(*a);
  return QString();
}

// The initial text is kept in the record's fileName field; the password flag is not recorded.
std::optional<QString> ScriptedPrompter::input(const QString& prompt, const QString& title,
                                               const QString& initial, bool) {
  FileDialogRequest r;
  r.fileName = initial;
  m_shown.push_back({Shown::Input, prompt, title, MsgIcon::None, MsgButtons::OKCancel, r, {}});
  auto a = next();
  if (a && std::holds_alternative<QString>(*a)) return std::get<QString>(*a);
  return std::nullopt;
}

// The initial colour is not recorded; any answer that is not a uint32_t, Cancel included, gives
// nullopt.
std::optional<uint32_t> ScriptedPrompter::chooseColor(uint32_t, const QString& title) {
  m_shown.push_back({Shown::Color, QString(), title, MsgIcon::None, MsgButtons::OK, {}, {}});
  auto a = next();
  if (a && std::holds_alternative<uint32_t>(*a)) return std::get<uint32_t>(*a);
  return std::nullopt;
}

std::optional<FontChoice> ScriptedPrompter::chooseFont(const FontChoice&, const QString& title) {
  m_shown.push_back({Shown::Font, QString(), title, MsgIcon::None, MsgButtons::OK, {}, {}});
  auto a = next();
  if (a && std::holds_alternative<FontChoice>(*a)) return std::get<FontChoice>(*a);
  return std::nullopt;
}

// After the action, a dialog still visible is closed with reject(), which sets its result to
// Rejected. An action that neither accepts nor rejects therefore yields Rejected.
void ScriptedPrompter::onModal(std::function<void(QDialog&)> act) {
  answer(Modal{[act = std::move(act)](QDialog& dialog) {
    act(dialog);
    if (dialog.isVisible()) dialog.reject();
    return dialog.result();
  }});
}

// Used by withDialog when the dialog up is not of the class the test scripted.
void ScriptedPrompter::failWrongDialog(QDialog& dialog, const char* expected) {
  ADD_FAILURE() << "The dialog \"" << dialog.windowTitle().toStdString() << "\" ("
                << dialog.metaObject()->className() << ") came up where a " << expected
                << " was scripted";
}

// Unlike next(), a mismatched answer here is left in the queue, so one wrong dialog does not also
// shift the later answers.
int ScriptedPrompter::runModal(QDialog& dialog) {
  Shown shown;
  shown.kind = Shown::Dialog;
  shown.title = dialog.windowTitle();
  m_shown.push_back(shown);
  if (m_answers.empty()) {
    ADD_FAILURE() << "The dialog \"" << shown.title.toStdString() << "\" ("
                  << dialog.metaObject()->className() << ") came up unscripted";
    return QDialog::Rejected;
  }
  if (std::holds_alternative<Cancel>(m_answers.front())) {
    m_answers.pop_front();
    return QDialog::Rejected;
  }
  if (!std::holds_alternative<Modal>(m_answers.front())) {
    ADD_FAILURE() << "The dialog \"" << shown.title.toStdString()
                  << "\" came up where the next scripted answer is for another box";
    return QDialog::Rejected;
  }
  // Copied before the pop, for the same reason as in next().
  const Modal script = std::get<Modal>(m_answers.front());
  m_answers.pop_front();

  // Up as exec() would have it: modal, shown, no result yet.
  const bool wasModal = dialog.testAttribute(Qt::WA_ShowModal);
  // The result is reset to Rejected before the action, so a result left over from an earlier run
  // of the same dialog cannot leak into the outcome.
  dialog.setAttribute(Qt::WA_ShowModal, true);
  dialog.setResult(QDialog::Rejected);
  dialog.show();
  // The outcome is whatever the script returns; for scripts made by onModal that is
  // dialog.result() after the action.
  const int outcome = script.act(dialog);
  if (dialog.isVisible()) dialog.reject();
  // The modal attribute is restored, so a later show of the same dialog behaves as it did before
  // this run.
  dialog.setAttribute(Qt::WA_ShowModal, wasModal);
  return outcome;
}

// Follows the same order as runModal: record, fail on an empty queue, accept Cancel as false, fail
// and keep a mismatched answer. The parent widget is ignored.
bool ScriptedPrompter::choosePrinter(QPrinter& printer, QWidget*) {
  Shown shown;
  shown.kind = Shown::Print;
  shown.title = QStringLiteral("Print");
  m_shown.push_back(shown);
  if (m_answers.empty()) {
    ADD_FAILURE() << "The print dialog came up unscripted";
    return false;
  }
  if (std::holds_alternative<Cancel>(m_answers.front())) {
    m_answers.pop_front();
    return false;
  }
  if (!std::holds_alternative<Print>(m_answers.front())) {
    ADD_FAILURE() << "The print dialog came up where the next scripted answer is for another box";
    return false;
  }
  const Print script = std::get<Print>(m_answers.front());
  m_answers.pop_front();
  return script.act(printer);
}

}  // namespace vt::test
