/*
 * A directory browser widget made of a drive list, the current path, its subdirectories and,
 * optionally, the matching files of that directory. setPath is the one way to move: it settles on
 * an existing directory, selects that directory's drive without navigating again, refills the
 * lists through refresh and emits pathChanged. Double-clicking or pressing Enter on a directory
 * enters it; double-clicking a file emits its full path. selectedFiles and allFiles return full
 * paths built from m_path.
 */
#include "filters/multifile/path_browser.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "filters/multifile/file_walk.h"
#include "settings/program_options.h"

namespace vt {

PathBrowser::PathBrowser(const QString& directoryCaption, bool withFiles, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  driveCombo = new QComboBox(this);
  driveCombo->setObjectName(QStringLiteral("driveCombo"));
  // fillDrives runs before any signal is connected, so filling the combo does not navigate.
  fillDrives();
  layout->addWidget(driveCombo);
  if (!directoryCaption.isEmpty()) layout->addWidget(new QLabel(directoryCaption, this));
  pathLabel = new QLabel(this);
  pathLabel->setObjectName(QStringLiteral("pathLabel"));
  pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  pathLabel->setMinimumWidth(80);
  layout->addWidget(pathLabel);
  directoryList = new QListWidget(this);
  directoryList->setObjectName(QStringLiteral("directoryList"));
  directoryList->installEventFilter(this);
  layout->addWidget(directoryList, 1);
  if (withFiles) {
    fileList = new QListWidget(this);
    fileList->setObjectName(QStringLiteral("fileList"));
    fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(fileList, 1);
    connect(fileList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      Q_EMIT fileActivated(withSeparator(m_path) + item->text());
    });
  }
  connect(directoryList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { enterItem(directoryList->row(item)); });
  connect(driveCombo, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!m_settingDrive) setPath(driveCombo->currentData().toString());
  });
  // The starting directory is chosen only after the lists and connections exist, because setPath
  // fills them.
  setPath(documentsDirectory());
}

// "/" is always first, even when it is not among the ready volumes. The other roots follow once
// each, in string order.
void PathBrowser::fillDrives() {
  QStringList roots;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady()) roots << v.rootPath();
  roots.removeDuplicates();
  std::sort(roots.begin(), roots.end());
  roots.removeAll(QStringLiteral("/"));
  roots.prepend(QStringLiteral("/"));
  for (const QString& r : roots) driveCombo->addItem(r, r);
}

QString PathBrowser::drive() const { return driveCombo->currentData().toString(); }

void PathBrowser::setDrive(const QString& root) {
  const int i = driveCombo->findData(root);
  if (i >= 0) driveCombo->setCurrentIndex(i);
}

void PathBrowser::setPath(const QString& directory) {
  // A missing directory is replaced by its nearest existing ancestor, so "/home/u/gone/sub"
  // becomes "/home/u" when "gone" does not exist. The loop stops at "/".
  QString dir = QDir::cleanPath(directory.isEmpty() ? documentsDirectory() : directory);
  while (!QFileInfo(dir).isDir() && dir != QLatin1String("/")) dir = QFileInfo(dir).absolutePath();
  m_path = dir;
  // The drive list follows: the file system the directory lies on.
  const QString root = QStorageInfo(dir).rootPath();
  // Selecting the drive fires currentIndexChanged; without this guard its handler would move the
  // browser to the drive's root. When the root is not in the combo, the combo keeps its old entry.
  m_settingDrive = true;
  setDrive(root);
  m_settingDrive = false;
  refresh();
  Q_EMIT pathChanged(m_path);
}

void PathBrowser::setPattern(const QString& pattern) {
  m_pattern = pattern;
  refresh();
}

void PathBrowser::refresh() {
  pathLabel->setText(m_path);
  pathLabel->setToolTip(m_path);
  directoryList->clear();
  const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
  // No ".." entry is offered at "/", where there is no parent to go to.
  if (m_path != QLatin1String("/"))
    directoryList->addItem(new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent),
                                      QStringLiteral("..")));
  const QDir dir(m_path);
  // Hidden directories are not listed, because QDir::Hidden is not requested. Names are sorted
  // without regard to case.
  for (const QString& name :
       dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    directoryList->addItem(new QListWidgetItem(folder, name));
  if (fileList) {
    fileList->clear();
    QStringList files;
    // If the directory cannot be read, the failure is not reported here, and the file names are
    // re-sorted case-insensitively from file-system order.
    listMatchingFiles(m_path, FilePatterns(m_pattern), &files);
    QStringList names;
    for (const QString& f : files) names << QFileInfo(f).fileName();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
      return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    fileList->addItems(names);
  }
}

void PathBrowser::enterItem(int row) {
  // An out-of-range row gives a null item and nothing happens.
  QListWidgetItem* item = directoryList->item(row);
  if (!item) return;
  if (item->text() == QLatin1String(".."))
    setPath(QFileInfo(m_path).absolutePath());
  else
    setPath(withSeparator(m_path) + item->text());
}

QStringList PathBrowser::selectedFiles() const {
  QStringList out;
  if (!fileList) return out;
  for (int i = 0; i < fileList->count(); ++i)
    if (fileList->item(i)->isSelected()) out << withSeparator(m_path) + fileList->item(i)->text();
  return out;
}

QStringList PathBrowser::allFiles() const {
  QStringList out;
  if (!fileList) return out;
  for (int i = 0; i < fileList->count(); ++i) out << withSeparator(m_path) + fileList->item(i)->text();
  return out;
}

bool PathBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == directoryList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter on the directory list enters the current row and is consumed, so the key goes no
    // further.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && directoryList->currentRow() >= 0) {
      enterItem(directoryList->currentRow());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vt
