#pragma once
// A prompter for benchmarks: shows nothing, answers every box with one result
// and every dialog with nothing chosen.

#include "settings/prompter.h"

namespace vt::bench {

class SilentPrompter : public Prompter {
 public:
  explicit SilentPrompter(MsgResult answer = MsgResult::OK) : m_answer(answer) {}
  MsgResult message(const QString&, const QString&, MsgIcon, MsgButtons) override { return m_answer; }
  QString openFile(const FileDialogRequest&) override { return {}; }
  QString saveFile(const FileDialogRequest&) override { return {}; }
  QString chooseDirectory(const QString&, const QString&) override { return {}; }
  std::optional<QString> input(const QString&, const QString&, const QString&, bool) override { return {}; }
  std::optional<uint32_t> chooseColor(uint32_t, const QString&) override { return {}; }
  std::optional<FontChoice> chooseFont(const FontChoice&, const QString&) override { return {}; }

 private:
  MsgResult m_answer;
};

}  // namespace vt::bench
