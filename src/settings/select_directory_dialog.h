#pragma once
// The directory chooser of the web root (WebRootDialog), also used where
// another directory is chosen: a label with the chosen path, a list of the
// path's levels and subdirectories, a list of the mounted file systems, and
// "New Directory".

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vt {

class Program;
class Prompter;

inline constexpr const char* WebRootDialogCaption = "Select Web Root Directory";

class SelectDirectoryDialog : public QDialog {
  Q_OBJECT
 public:
  // The frame is titled "Select web root directory" under the web root's
  // caption, else like the window.
  SelectDirectoryDialog(Prompter& prompter, const QString& caption, const QString& start,
                        QWidget* parent = nullptr);
  // The chosen path, ending in "/" (what OK returns).
  QString directory() const { return m_path; }
  QString path() const { return m_path; }
  // Shows the contents of a directory (what activating an entry does).
  void openDirectory(const QString& dir);
  void newDirectory();  // "New Directory"

  QLabel* pathLabel() const { return m_label; }
  QListWidget* directoryList() const { return m_dirs; }
  QComboBox* driveList() const { return m_drives; }
  QPushButton* okButton() const { return m_ok; }

 private:
  void showPath(const QString& dir);
  void itemActivated(QListWidgetItem* item);

  Prompter& m_prompter;
  QString m_path;     // label's path, ending in "/"
  QString m_listed;   // directory whose contents the list shows
  QGroupBox* m_frame;
  QLabel* m_label;
  QListWidget* m_dirs;
  QComboBox* m_drives;
  QPushButton* m_ok;
};

// The web root's dialog under its own name.
using WebRootDialog = SelectDirectoryDialog;

// Shows the web root dialog modally; the chosen directory (ending in "/", and
// made the dialog directory) or the empty text after Cancel.
QString selectWebRootDirectory(Program& program, QWidget* parent, const QString& start);

}  // namespace vt
