/*
 * Implements a directory picker whose list shows the chosen directory's ancestors from "/"
 * downward, each indented two spaces more, followed by its subdirectories. A combo box below the
 * list offers the roots of the mounted volumes. Each item keeps its full path under PathRole.
 * Activating an item or picking a root relists through openDirectory, while merely selecting an
 * item only updates the shown path m_path. m_listed keeps the directory actually listed, so
 * newDirectory can relist after mkdir yet keep the shown path. selectWebRootDirectory runs the
 * dialog through the Prompter and stores the accepted path in program.dialogDirectory.
 */
#include "settings/select_directory_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QVBoxLayout>

#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_options.h"
#include "settings/prompter.h"
#include "settings/window_helpers.h"

namespace vt {

namespace {

// Item text is indented and holds only the last name, so the absolute path is stored under this
// role.
constexpr int PathRole = Qt::UserRole + 1;

QString existingDirectory(QString dir) {
  // An empty start means the home directory. Missing levels are climbed until an existing
  // directory remains: "/home/u/missing/deeper" becomes "/home/u". The loop stops at "/" even when
  // nothing exists.
  dir = QDir::cleanPath(dir.isEmpty() ? QDir::homePath() : dir);
  while (!QFileInfo(dir).isDir() && dir != QLatin1String("/")) dir = QFileInfo(dir).absolutePath();
  return dir;
}

}  // namespace

SelectDirectoryDialog::SelectDirectoryDialog(Prompter& prompter, const QString& caption,
                                             const QString& start, QWidget* parent)
    : QDialog(parent), m_prompter(prompter) {
  // The caption alone selects the web-root variant, which sets its own object name and frame
  // title.
  const bool webRoot = caption == QLatin1String(WebRootDialogCaption);
  setObjectName(webRoot ? QStringLiteral("frmSelectWebRoot") : QStringLiteral("SelectDirectoryDialog"));
  setWindowTitle(caption);
  m_frame = new QGroupBox(webRoot ? QStringLiteral("Select web root directory") : caption, this);
  m_label = new QLabel(m_frame);
  m_label->setWordWrap(true);
  m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_dirs = new QListWidget(m_frame);
  m_dirs->setObjectName(QStringLiteral("dirList"));
  m_drives = new QComboBox(m_frame);
  m_drives->setObjectName(QStringLiteral("drvList"));
  // "/" is always listed first, and duplicate roots or volumes that are invalid or not ready are
  // left out.
  QStringList roots{QStringLiteral("/")};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const QString root = volume.rootPath();
    if (volume.isValid() && volume.isReady() && !roots.contains(root)) roots << root;
  }
  m_drives->addItems(roots);

  auto* frameLayout = new QVBoxLayout(m_frame);
  frameLayout->addWidget(m_label);
  frameLayout->addWidget(m_dirs, 1);
  frameLayout->addWidget(m_drives);

  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  auto* make = new QPushButton(QStringLiteral("New Directory"), this);
  m_ok = new QPushButton(QStringLiteral("&OK"), this);
  m_ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cancel);
  buttons->addStretch();
  buttons->addWidget(make);
  buttons->addWidget(m_ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_frame, 1);
  layout->addLayout(buttons);
  resize(420, 380);

  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(make, &QPushButton::clicked, this, &SelectDirectoryDialog::newDirectory);
  connect(m_dirs, &QListWidget::itemActivated, this, &SelectDirectoryDialog::itemActivated);
  connect(m_dirs, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    if (item) showPath(item->data(PathRole).toString());
  });
  connect(m_drives, &QComboBox::textActivated, this, [this](const QString& root) { openDirectory(root); });
  openDirectory(existingDirectory(start));
}

void SelectDirectoryDialog::showPath(const QString& dir) {
  m_path = withTrailingSlash(dir);
  m_label->setText(m_path);
}

void SelectDirectoryDialog::openDirectory(const QString& dir) {
  const QString target = existingDirectory(dir);
  m_listed = target;
  // Blocks signals while the list is cleared and refilled, so currentItemChanged does not fire for
  // each new item. showPath at the end sets the label once.
  const QSignalBlocker block(m_dirs);
  m_dirs->clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  // The levels of the path, each indented below the one before, then the
  // subdirectories of the last.
  QStringList levels;
  // Climbs to "/" and prepends each level, so "/home/u" gives "/", "/home", "/home/u".
  for (QString p = target;; p = QFileInfo(p).absolutePath()) {
    levels.prepend(p);
    if (p == QLatin1String("/")) break;
  }
  int depth = 0;
  QListWidgetItem* current = nullptr;
  for (const QString& level : levels) {
    const QString name = level == QLatin1String("/") ? level : QFileInfo(level).fileName();
    // Indentation is depth times two spaces. In the example, "u" gets four spaces and its
    // subdirectories get six.
    auto* item = new QListWidgetItem(open, QString(depth * 2, QLatin1Char(' ')) + name, m_dirs);
    item->setData(PathRole, level);
    current = item;
    ++depth;
  }
  // The Hidden flag includes dot-directories, and the entries are sorted by name.
  const QStringList subdirectories =
      QDir(target).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  for (const QString& name : subdirectories) {
    auto* item = new QListWidgetItem(closed, QString(depth * 2, QLatin1Char(' ')) + name, m_dirs);
    item->setData(PathRole, QDir(target).filePath(name));
  }
  // After the loop, current is the deepest level, the listed directory itself.
  m_dirs->setCurrentItem(current);
  // Every root that prefixes the target sets the index in turn, so the last match stays selected.
  // Blocking the combo box keeps textActivated from relisting.
  for (int i = 0; i < m_drives->count(); ++i)
    if (target.startsWith(m_drives->itemText(i))) {
      const QSignalBlocker blockDrives(m_drives);
      m_drives->setCurrentIndex(i);  // the longest root that holds the path wins: later entries are deeper
    }
  showPath(target);
}

void SelectDirectoryDialog::itemActivated(QListWidgetItem* item) {
  if (item) openDirectory(item->data(PathRole).toString());
}

void SelectDirectoryDialog::newDirectory() {
  const std::optional<QString> answer = m_prompter.input(
      QStringLiteral("Enter the name of the directory to create in ") + m_path, QStringLiteral("Veltrane Pro"),
      QString());
  if (!answer) return;
  const QString name = answer->trimmed();
  if (name.isEmpty()) return;
  // One new level inside the shown path, never a path elsewhere.
  const bool ok = !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
                  name != QLatin1String("..") && QDir(m_path).mkdir(name);
  // As showErrorText words it; this dialog serves boxes without a Program too.
  if (!ok)
    m_prompter.message(QStringLiteral("Error: Can't create specified directory"), QStringLiteral("Veltrane Pro"),
                       MsgIcon::Critical, MsgButtons::OK);
  // openDirectory resets the shown path to the listed directory, so the previous selection is
  // saved here and restored afterwards.
  const QString shown = m_path;
  openDirectory(m_listed);
  showPath(shown);
}

QString selectWebRootDirectory(Program& program, QWidget* parent, const QString& start) {
  WebRootDialog dialog(program.prompter(), QLatin1String(WebRootDialogCaption), start, parent);
  centerOnScreen(&dialog);
  // Cancel or closing the window returns an empty string and leaves dialogDirectory untouched.
  if (program.prompter().runModal(dialog) != QDialog::Accepted) return QString();
  program.dialogDirectory = dialog.path();
  return dialog.path();
}

}  // namespace vt
