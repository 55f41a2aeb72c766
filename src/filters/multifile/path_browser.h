#pragma once
// The drive, directory and file browser shared by the multiple-file replace
// and the two search dialogs: a list of mounted file systems (driveCombo), the
// subdirectories of the current directory (directoryList, ".." first, a double click or
// Enter goes in) and, when asked for, the files of that directory that match
// the pattern (fileList, several may be selected).

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;

namespace vt {

class PathBrowser : public QWidget {
  Q_OBJECT
 public:
  PathBrowser(const QString& directoryCaption, bool withFiles, QWidget* parent = nullptr);

  QComboBox* driveCombo = nullptr;
  QLabel* pathLabel = nullptr;
  QListWidget* directoryList = nullptr;
  QListWidget* fileList = nullptr;  // null without files

  // The current directory, without a trailing separator except for "/".
  QString path() const { return m_path; }
  // Goes to the directory (the nearest existing parent when it is gone).
  void setPath(const QString& directory);
  QString drive() const;
  // Chooses the file system whose root is given and goes to that root.
  void setDrive(const QString& root);
  void setPattern(const QString& pattern);
  QString pattern() const { return m_pattern; }
  // Full paths of the selected files, or of every file listed.
  QStringList selectedFiles() const;
  QStringList allFiles() const;
  // Reads the directory again.
  void refresh();

 Q_SIGNALS:
  void pathChanged(const QString& path);
  void fileActivated(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillDrives();
  void enterItem(int row);
  QString m_path;
  QString m_pattern = QStringLiteral("*.*");
  bool m_settingDrive = false;
};

}  // namespace vt
