#pragma once
// Program: the run-wide state, created at start and owned by the main window.
// There are no mutable globals; a test builds a fresh Program with its own
// program directory.
//
// Each subsystem keeps its own small record here through state<T>(), which
// creates the record on first use and keeps it for the run.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "settings/program_options.h"
#include "settings/prompter.h"
#include "settings/registry.h"
#include "text/tag_colors.h"
#include "text/tag_style.h"

namespace vt {

// One slot of the window table.
struct WindowSlot {
  bool free = true;
  bool modified = false;
};

// The table of edit windows, indexed from 1. It starts with one free slot,
// grows by one when no slot is free, and never shrinks.
class WindowTableRecord {
 public:
  WindowTableRecord() { reset(); }
  void reset();
  int size() const { return int(m_slots.size()) - 1; }
  // Takes the lowest free slot (growing the table when none is free).
  int takeSlot(QObject* window);
  // Frees the slot; its window is forgotten.
  void freeSlot(int slot);
  WindowSlot& slot(int i) { return m_slots.at(size_t(i)); }
  const WindowSlot& slot(int i) const { return m_slots.at(size_t(i)); }
  QObject* window(int i) const { return m_windows.at(size_t(i)); }
  bool valid(int i) const { return i >= 1 && i <= size(); }
  int slotsInUse() const;

 private:
  std::vector<WindowSlot> m_slots;          // index 0 unused
  std::vector<QPointer<QObject>> m_windows;  // index 0 unused
};

// The counter and remembered directories of the file dialogs.
struct FileDialogDirsRecord {
  int tempCounter = 0;
  QString htmlPicker;
  QString appletPicker;
  QString anyPicker;
  QString videoPicker;
};

// Hooks for settings that other subsystems own (the user-defined buttons file).
// Each returns false on failure; path receives the file for the error text.
struct SettingsHooks {
  std::function<bool(Program&, QString* path)> loadUserButtons;
  std::function<bool(Program&, QString* path)> saveUserButtons;
};

class Program : public QObject {
  Q_OBJECT
 public:
  // programDirectory is used as given, a separator appended when missing.
  Program(const QString& programDirectory, Prompter* prompter, QObject* parent = nullptr);
  ~Program() override;

  // The program directory: $VELTRANE_HOME, else $XDG_CONFIG_HOME/veltrane/
  // (normally ~/.config/veltrane/). Not created here.
  static QString defaultProgramDirectory();
  // "Version " + major.minor.revision
  static QString versionText();

  QString fullVersion;
  QString programDirectory;  // ends in "/"
  QString settingsPath;      // programDirectory + "Orbent.ini"
  QString dialogDirectory;   // ends in "/"

  ProgramOptions options;
  QString startTemplateHead;
  QString startTemplateTail;
  QVector<BrowserEntry> browsers;
  TestBrowser selectedBrowser;
  QString defaultBrowserPath;  // the system's default browser found at start
  QString userToolsFile;       // userToolsPath + "default.ut"
  std::array<RecentFileEntry, 4> recentFiles;

  FileDialogDirsRecord fileDialogDirs;
  WindowTableRecord windowTable;
  TagColors tagColorTable{};
  QStringList printerFonts;
  // Set by Esc; tested by long loops.
  bool interruptFlag = false;
  // The system's window background colour, the default of backColor.
  qint32 systemWindowColor = 0xFFFFFF;

  SettingsHooks hooks;

  Prompter& prompter() const { return *m_prompter; }
  void setPrompter(Prompter* prompter) { m_prompter = prompter; }
  const SystemRegistry& registry() const { return *m_registry; }
  void setRegistry(std::unique_ptr<SystemRegistry> registry) { m_registry = std::move(registry); }

  // How generated tag words are written under the options now.
  TagStyle tagStyle() const { return TagStyle{options.lowerCaseFlag}; }

  // Fills tagColorTable with its start colours.
  void fillTagColorTable();
  // dialogDirectory from openDirectory, or the web root when it exists, or the
  // user's documents folder.
  void setDialogDirectory();

  // The record of a subsystem, created on first use.
  template <class T>
  T& state() {
    auto it = m_states.find(std::type_index(typeid(T)));
    if (it == m_states.end()) {
      auto holder = std::make_unique<Holder<T>>();
      T* p = &holder->value;
      m_states.emplace(std::type_index(typeid(T)), std::move(holder));
      return *p;
    }
    return static_cast<Holder<T>*>(it->second.get())->value;
  }

 Q_SIGNALS:
  void recentFilesChanged();
  void optionsChanged();

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    T value{};
  };
  Prompter* m_prompter;
  std::unique_ptr<SystemRegistry> m_registry;
  std::map<std::type_index, std::unique_ptr<HolderBase>> m_states;
};

}  // namespace vt
