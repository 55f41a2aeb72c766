#pragma once
// A Prompter for tests: records every box and dialog it is asked to show and
// answers from a queue. With the queue empty, a message box answers with its
// first button and a dialog is cancelled.

#include <QString>
#include <QVector>
#include <deque>
#include <optional>
#include <variant>

#include "settings/prompter.h"

namespace vt::test {

struct Shown {
  enum Kind { Message, OpenFile, SaveFile, Directory, Input, Color, Font } kind = Message;
  QString text;   // message text, input prompt
  QString title;  // title of the box or dialog
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::OK;
  FileDialogRequest file;  // for file dialogs
  std::optional<MsgResult> defaultButton;  // when not the first button
};

// An answer: a button, a text (path, directory, input), a colour or a font.
// Cancel answers a dialog or input box with "cancelled".
struct Cancel {};
using Answer = std::variant<MsgResult, QString, uint32_t, FontChoice, Cancel>;

class ScriptedPrompter : public Prompter {
 public:
  void answer(Answer a) { m_answers.push_back(std::move(a)); }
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

 private:
  std::optional<Answer> next();
  QVector<Shown> m_shown;
  std::deque<Answer> m_answers;
};

}  // namespace vt::test
