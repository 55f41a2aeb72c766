#pragma once
// What every fuzz target shares: a Qt core application, a program whose
// directory is never written, and a prompter that answers nothing.

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "settings/program.h"
#include "settings/prompter.h"

namespace vt::fuzz {

class SilentPrompter : public Prompter {
 public:
  MsgResult message(const QString&, const QString&, MsgIcon, MsgButtons) override {
    return MsgResult::Cancel;
  }
  QString openFile(const FileDialogRequest&) override { return {}; }
  QString saveFile(const FileDialogRequest&) override { return {}; }
  QString chooseDirectory(const QString&, const QString&) override { return {}; }
  std::optional<QString> input(const QString&, const QString&, const QString&, bool) override {
    return std::nullopt;
  }
  std::optional<uint32_t> chooseColor(uint32_t, const QString&) override { return std::nullopt; }
  std::optional<FontChoice> chooseFont(const FontChoice&, const QString&) override {
    return std::nullopt;
  }
};

// Call once from LLVMFuzzerInitialize.
inline void startQt(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QCoreApplication app(*argc, *argv);
}

inline Program& sharedProgram() {
  static SilentPrompter prompter;
  static Program program(QDir::tempPath() + QStringLiteral("/veltrane-fuzz-unused/"), &prompter);
  return program;
}

// A private directory for targets that must go through files.
inline QString scratchDirectory() {
  static const QString dir = [] {
    // Memory-backed when the system has it: the store syncs every write.
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                  : QDir::tempPath();
    const QString d = base + QStringLiteral("/veltrane-fuzz-") +
                      QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(d);
    return d + QLatin1Char('/');
  }();
  return dir;
}

}  // namespace vt::fuzz
