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

namespace vt {

PathBrowser::PathBrowser(const QString& directoryCaption, bool withFiles, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Drive1 = new QComboBox(this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  fillDrives();
  layout->addWidget(Drive1);
  if (!directoryCaption.isEmpty()) layout->addWidget(new QLabel(directoryCaption, this));
  lblPath = new QLabel(this);
  lblPath->setObjectName(QStringLiteral("lblPath"));
  lblPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblPath->setMinimumWidth(80);
  layout->addWidget(lblPath);
  Dir1 = new QListWidget(this);
  Dir1->setObjectName(QStringLiteral("Dir1"));
  Dir1->installEventFilter(this);
  layout->addWidget(Dir1, 1);
  if (withFiles) {
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(File1, 1);
    connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
      Q_EMIT fileActivated(WithSeparator(m_path) + item->text());
    });
  }
  connect(Dir1, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { enterItem(Dir1->row(item)); });
  connect(Drive1, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!m_settingDrive) setPath(Drive1->currentData().toString());
  });
  setPath(QDir::homePath());
}

void PathBrowser::fillDrives() {
  QStringList roots;
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady()) roots << v.rootPath();
  roots.removeDuplicates();
  std::sort(roots.begin(), roots.end());
  roots.removeAll(QStringLiteral("/"));
  roots.prepend(QStringLiteral("/"));
  for (const QString& r : roots) Drive1->addItem(r, r);
}

QString PathBrowser::drive() const { return Drive1->currentData().toString(); }

void PathBrowser::setDrive(const QString& root) {
  const int i = Drive1->findData(root);
  if (i >= 0) Drive1->setCurrentIndex(i);
}

void PathBrowser::setPath(const QString& directory) {
  QString dir = QDir::cleanPath(directory.isEmpty() ? QDir::homePath() : directory);
  while (!QFileInfo(dir).isDir() && dir != QLatin1String("/")) dir = QFileInfo(dir).absolutePath();
  m_path = dir;
  // The drive list follows: the file system the directory lies on.
  const QString root = QStorageInfo(dir).rootPath();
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
  lblPath->setText(m_path);
  lblPath->setToolTip(m_path);
  Dir1->clear();
  const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
  if (m_path != QLatin1String("/"))
    Dir1->addItem(new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogToParent),
                                      QStringLiteral("..")));
  const QDir dir(m_path);
  for (const QString& name :
       dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    Dir1->addItem(new QListWidgetItem(folder, name));
  if (File1) {
    File1->clear();
    QStringList files;
    ListMatchingFiles(m_path, FilePatterns(m_pattern), &files);
    QStringList names;
    for (const QString& f : files) names << QFileInfo(f).fileName();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
      return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    File1->addItems(names);
  }
}

void PathBrowser::enterItem(int row) {
  QListWidgetItem* item = Dir1->item(row);
  if (!item) return;
  if (item->text() == QLatin1String(".."))
    setPath(QFileInfo(m_path).absolutePath());
  else
    setPath(WithSeparator(m_path) + item->text());
}

QStringList PathBrowser::selectedFiles() const {
  QStringList out;
  if (!File1) return out;
  for (int i = 0; i < File1->count(); ++i)
    if (File1->item(i)->isSelected()) out << WithSeparator(m_path) + File1->item(i)->text();
  return out;
}

QStringList PathBrowser::allFiles() const {
  QStringList out;
  if (!File1) return out;
  for (int i = 0; i < File1->count(); ++i) out << WithSeparator(m_path) + File1->item(i)->text();
  return out;
}

bool PathBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Dir1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Dir1->currentRow() >= 0) {
      enterItem(Dir1->currentRow());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vt
