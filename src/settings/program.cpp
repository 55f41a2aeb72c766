/*
 * Implements the run-wide Program object and its edit-window table. The constructor builds every
 * path from the program directory: programDirectory first, then the settings file and the option
 * paths on top of it, then the tag colours; loadAllSettings can later replace the option values
 * from the settings file. WindowTableRecord keeps two parallel vectors of equal length whose index
 * 0 is never handed out, so slot numbers start at 1.
 */
#include "settings/program.h"

#include <QDir>
#include <QFileInfo>

#include "settings/program_info.h"

namespace vt {

// One unused entry at index 0 and one free slot, so size() is 1 after a reset.
void WindowTableRecord::reset() {
  m_slots.assign(2, WindowSlot{});
  m_windows.assign(2, nullptr);
}

int WindowTableRecord::takeSlot(QObject* window) {
  // Searches from 1 upward, so the lowest free slot is reused; with slots 1 and 2 taken and 3 free
  // it returns 3, and with none free it appends and returns the new size.
  for (int i = 1; i <= size(); ++i) {
    if (m_slots[size_t(i)].free) {
      m_slots[size_t(i)] = WindowSlot{false, false};
      // m_windows holds QPointer, so a window destroyed without freeSlot reads back as null while
      // its slot stays taken.
      m_windows[size_t(i)] = window;
      return i;
    }
  }
  m_slots.push_back(WindowSlot{false, false});
  m_windows.push_back(window);
  return size();
}

// Numbers out of range, 0 among them, are ignored.
void WindowTableRecord::freeSlot(int slot) {
  if (!valid(slot)) return;
  m_slots[size_t(slot)] = WindowSlot{true, false};
  m_windows[size_t(slot)] = nullptr;
}

int WindowTableRecord::slotsInUse() const {
  int n = 0;
  for (int i = 1; i <= size(); ++i) n += m_slots[size_t(i)].free ? 0 : 1;
  return n;
}

Program::Program(const QString& directory, Prompter* prompter, QObject* parent)
    : QObject(parent), m_prompter(prompter), m_registry(std::make_unique<XdgRegistry>()) {
  fullVersion = versionText();
  // Set before the lines below, which build on it.
  programDirectory = withTrailingSlash(directory);
  settingsPath = programDirectory + QStringLiteral("Orbent.ini");
  options.startupTemplate = programDirectory + QStringLiteral("Startup.templ");
  options.userToolsPath = programDirectory;
  options.webRoot = defaultWebRoot();
  options.backColor = systemWindowColor;
  fillTagColorTable();
}

Program::~Program() = default;

QString Program::defaultProgramDirectory() {
  QString home = qEnvironmentVariable("VELTRANE_HOME");
  if (!home.isEmpty()) return withTrailingSlash(QDir::cleanPath(home));
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
  return withTrailingSlash(QDir::cleanPath(config) + QStringLiteral("/veltrane"));
}

QString Program::versionText() {
  return QStringLiteral("Version %1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
}

void Program::fillTagColorTable() {
  // Packs a colour with red in the low byte, green in the next and blue above.
  auto rgb = [](quint32 r, quint32 g, quint32 b) { return r | (g << 8) | (b << 16); };
  tagColorTable = {rgb(0, 0, 0),     rgb(0, 0, 255),   rgb(255, 0, 0), rgb(128, 0, 0),
                   rgb(129, 0, 0),   rgb(255, 0, 128), rgb(254, 0, 128)};
}

void Program::setDialogDirectory() {
  // A web root that does not exist yet (a new user's) is no place to start.
  QString start = options.openDirectory;
  // openDirectory is used as stored whenever it is not empty; the web root is tested only when it
  // is empty.
  if (start.isEmpty()) start = QFileInfo(options.webRoot).isDir() ? options.webRoot : documentsDirectory();
  dialogDirectory = withTrailingSlash(start);
}

}  // namespace vt
