#include "support/scripted_prompter.h"

namespace vt::test {

namespace {
MsgResult firstButton(MsgButtons b) {
  switch (b) {
    case MsgButtons::OK:
    case MsgButtons::OKCancel: return MsgResult::OK;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
  }
  return MsgResult::OK;
}
}  // namespace

std::optional<Answer> ScriptedPrompter::next() {
  if (m_answers.empty()) return std::nullopt;
  Answer a = m_answers.front();
  m_answers.pop_front();
  return a;
}

QStringList ScriptedPrompter::messages() const {
  QStringList out;
  for (const Shown& s : m_shown)
    if (s.kind == Shown::Message) out << s.text;
  return out;
}

MsgResult ScriptedPrompter::message(const QString& text, const QString& title, MsgIcon icon,
                                    MsgButtons buttons) {
  m_shown.push_back({Shown::Message, text, title, icon, buttons, {}, {}});
  auto a = next();
  if (a && std::holds_alternative<MsgResult>(*a)) return std::get<MsgResult>(*a);
  if (a && std::holds_alternative<Cancel>(*a)) return MsgResult::Cancel;
  return firstButton(buttons);
}

MsgResult ScriptedPrompter::message(const QString& text, const QString& title, MsgIcon icon,
                                    MsgButtons buttons, MsgResult defaultButton) {
  const MsgResult r = message(text, title, icon, buttons);
  m_shown.last().defaultButton = defaultButton;
  return r;
}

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

QString ScriptedPrompter::chooseDirectory(const QString& title, const QString& start) {
  FileDialogRequest r;
  r.title = title;
  r.directory = start;
  m_shown.push_back({Shown::Directory, QString(), title, MsgIcon::None, MsgButtons::OK, r, {}});
  auto a = next();
  if (a && std::holds_alternative<QString>(*a)) return std::get<QString>(*a);
  return QString();
}

std::optional<QString> ScriptedPrompter::input(const QString& prompt, const QString& title,
                                               const QString& initial, bool) {
  FileDialogRequest r;
  r.fileName = initial;
  m_shown.push_back({Shown::Input, prompt, title, MsgIcon::None, MsgButtons::OKCancel, r, {}});
  auto a = next();
  if (a && std::holds_alternative<QString>(*a)) return std::get<QString>(*a);
  return std::nullopt;
}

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

}  // namespace vt::test
