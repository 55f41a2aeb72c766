#include "editor/document_watcher.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <sys/stat.h>

#include "editor/colored_tags.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_host.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"

namespace vt {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The notices of one burst of writes (a save in several blocks, a rename
// after a write) are looked at together after this pause.
constexpr int SettleMs = 150;

QString directoryOf(const QString& path) { return QFileInfo(path).absolutePath(); }

QString quoted(const QString& path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

}  // namespace

DiskStamp DiskStamp::of(const QString& path) {
  DiskStamp s;
  struct stat info {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return s;
  s.exists = true;
  s.size = qint64(info.st_size);
  s.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec);
  s.inode = quint64(info.st_ino);
  s.device = quint64(info.st_dev);
  return s;
}

DocumentWatcher::DocumentWatcher(Program& program) : QObject(&program), m_program(program) {
  setObjectName(QStringLiteral("documentWatcher"));
  m_settle.setSingleShot(true);
  m_settle.setInterval(SettleMs);
  connect(&m_settle, &QTimer::timeout, this, &DocumentWatcher::checkPending);
  connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DocumentWatcher::noteChange);
  connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DocumentWatcher::noteChange);
}

DocumentWatcher& documentWatcher(Program& program) {
  if (auto* w = program.findChild<DocumentWatcher*>(QString(), Qt::FindDirectChildrenOnly)) return *w;
  return *new DocumentWatcher(program);
}

DocumentWatcher::Entry* DocumentWatcher::find(const EditWindow* window) {
  for (Entry& e : m_entries)
    if (e.window == window && window) return &e;
  return nullptr;
}

const DocumentWatcher::Entry* DocumentWatcher::find(const EditWindow* window) const {
  for (const Entry& e : m_entries)
    if (e.window == window && window) return &e;
  return nullptr;
}

void DocumentWatcher::watch(EditWindow* window, const QString& path, const DiskStamp& stamp) {
  if (!window || path.isEmpty()) return;
  Entry* e = find(window);
  if (!e) {
    m_entries.push_back(Entry{});
    e = &m_entries.back();
    e->window = window;
    connect(window, &EditWindow::closing, this, &DocumentWatcher::forget, Qt::UniqueConnection);
    // Typing into a window whose file was deleted makes its text the user's own.
    connect(window->editControl(), &EditControl::Change, this, [this, window] {
      if (Entry* changed = find(window)) changed->modifiedByDeletion = false;
    });
  }
  e->path = QFileInfo(path).absoluteFilePath();
  e->read = e->seen = stamp;
  e->modifiedByDeletion = false;
  rewatch({e->path});
}

void DocumentWatcher::forget(EditWindow* window) {
  for (Entry& e : m_entries)
    if (e.window == window) e.window = nullptr;
  dropClosedWindows();
  rewatch({});
}

void DocumentWatcher::dropClosedWindows() {
  // Entries stay in place while a check may be holding one (a question is up).
  if (m_checking) return;
  std::erase_if(m_entries, [](const Entry& e) { return e.window.isNull(); });
}

bool DocumentWatcher::changedOnDisk(const EditWindow* window) const {
  const Entry* e = find(window);
  if (!e) return false;
  const DiskStamp now = DiskStamp::of(e->path);
  return now.exists && !(now == e->read);
}

QStringList DocumentWatcher::watchedPaths() const { return m_watcher.files() + m_watcher.directories(); }

void DocumentWatcher::rewatch(const QSet<QString>& paths) {
  QSet<QString> wanted;
  for (const Entry& e : m_entries) {
    if (e.window.isNull()) continue;
    wanted.insert(e.path);
    wanted.insert(directoryOf(e.path));
  }
  const QStringList present = watchedPaths();
  for (const QString& p : present)
    if (!wanted.contains(p)) m_watcher.removePath(p);
  // A file replaced by a rename keeps its name but not its watch: the paths
  // just noticed or written are watched anew.
  for (const QString& p : paths)
    if (m_watcher.files().contains(p)) m_watcher.removePath(p);
  const QStringList watched = watchedPaths();
  for (const QString& p : wanted)
    if (!watched.contains(p) && QFileInfo::exists(p)) m_watcher.addPath(p);
}

void DocumentWatcher::noteChange(const QString& path) {
  m_pending.insert(path);
  if (m_holds == 0 && !m_settle.isActive()) m_settle.start();
}

void DocumentWatcher::checkNow() {
  m_checkAll = true;
  m_settle.stop();
  checkPending();
}

void DocumentWatcher::hold() { ++m_holds; }

void DocumentWatcher::release() {
  if (m_holds == 0 || --m_holds > 0) return;
  checkNow();
}

void DocumentWatcher::checkPending() {
  // A notice that arrives while a question is up is looked at after it.
  if (m_holds > 0 || m_checking) return;
  m_checking = true;
  const QSet<QString> pending = std::exchange(m_pending, {});
  const bool all = std::exchange(m_checkAll, false);
  QList<QPointer<EditWindow>> windows;
  for (const Entry& e : m_entries)
    if (!e.window.isNull() &&
        (all || pending.contains(e.path) || pending.contains(directoryOf(e.path))))
      windows << e.window;
  QSet<QString> looked;
  for (const QPointer<EditWindow>& w : windows) {
    Entry* e = find(w);
    if (!e) continue;
    looked.insert(e->path);
    check(*e);
  }
  m_checking = false;
  dropClosedWindows();
  rewatch(looked);
  if (!m_pending.isEmpty() && !m_settle.isActive()) m_settle.start();
}

namespace {

// The main window's status panel, also after the main window is next made
// active (activating it clears the panel): a change made by another program is
// noticed while that program is in front.
class StatusNotice : public QObject {
 public:
  StatusNotice(EditorHost* host, const QString& text) : QObject(host->hostWidget()), m_host(host), m_text(text) {
    host->setStatusText(text);
    if (host->hostWidget()->isActiveWindow()) {
      deleteLater();
      return;
    }
    host->hostWidget()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ActivationChange && watched == parent() &&
        static_cast<QWidget*>(watched)->isActiveWindow()) {
      // After the main window's own handling of the activation.
      QMetaObject::invokeMethod(
          this, [this] { m_host->setStatusText(m_text); deleteLater(); }, Qt::QueuedConnection);
      watched->removeEventFilter(this);
    }
    return false;
  }

 private:
  EditorHost* m_host;
  QString m_text;
};

void tell(EditWindow* window, const QString& text) {
  if (EditorHost* host = window->host()) new StatusNotice(host, text);
}

}  // namespace

void DocumentWatcher::check(Entry& entry) {
  const DiskStamp now = DiskStamp::of(entry.path);
  if (now == entry.seen) return;
  entry.seen = now;
  QPointer<EditWindow> window = entry.window;
  if (!now.exists) {
    // Nothing is lost: the text stays, and closing the window asks to save it.
    if (!window->modified()) {
      window->setModified(true);
      entry.modifiedByDeletion = true;
    }
    tell(window, quoted(entry.path) +
                     QStringLiteral(" is no longer on disk. Its text stays in the window, marked as modified."));
    return;
  }
  if (window->modified() && !entry.modifiedByDeletion) {
    const QString path = entry.path;
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(ProductName),
                    quoted(path) + QStringLiteral(" has changed on disk, and the text in its window has "
                                                  "changes that are not saved.") +
                        CrLf + CrLf +
                        QStringLiteral("Reload the file (the changes in the window are lost), or keep your "
                                       "text (saving it replaces the file on disk)?"),
                    QMessageBox::NoButton, window->host() ? window->host()->hostWidget() : window.data());
    QPushButton* reloadButton = box.addButton(QStringLiteral("Reload"), QMessageBox::DestructiveRole);
    QPushButton* keepButton = box.addButton(QStringLiteral("Keep my text"), QMessageBox::RejectRole);
    reloadButton->setObjectName(QStringLiteral("reloadButton"));
    keepButton->setObjectName(QStringLiteral("keepButton"));
    box.setDefaultButton(keepButton);
    box.setEscapeButton(keepButton);
    m_program.prompter().runModal(box);
    // The window may have gone, or its file may have been renamed, while the box was up.
    Entry* e = find(window);
    if (!e || e->path != path || box.clickedButton() != reloadButton) return;
    reload(*e);
    return;
  }
  reload(entry);
}

void DocumentWatcher::reload(Entry& entry) {
  EditWindow* window = entry.window;
  EditControl* c = window->editControl();
  const DiskStamp stamp = DiskStamp::of(entry.path);
  const int caretLine = c->caretY();
  const int caretColumn = c->caretX();
  const int top = c->topY();
  // Read as Open reads it: UNIX line ends converted when that option is on.
  QString temporary;
  bool converted = false;
  if (m_program.options.convertUnixFlag && isUnixFile(entry.path)) {
    temporary = makeTempName(m_program);
    if (!temporary.isEmpty()) converted = convertUnixFileToDos(m_program, entry.path, temporary);
  }
  bool read = false;
  {
    PaintingOff off(c);
    ProgramChange change(c);
    read = c->fileOpen(converted ? temporary : entry.path);
    if (window->coloredTags()) colorAllText(m_program.tagColorTable, c);
    c->setCaretOffset(c->offsetOf(caretLine, caretColumn));
    c->setTopY(top);
  }
  if (!temporary.isEmpty()) QFile::remove(temporary);
  if (window->coloredTags()) c->action(EditAction::Repaint);
  entry.read = entry.seen = stamp;
  entry.modifiedByDeletion = false;
  if (!read) {
    // What could be read is in the window; it is not the file, so it counts as modified.
    window->setModified(true);
    tell(window, quoted(entry.path) + QStringLiteral(" changed on disk and could not be read again: ") +
                     c->error());
    return;
  }
  window->setModified(false);
  tell(window, quoted(entry.path) + QStringLiteral(" changed on disk and has been reloaded."));
}

bool mayOverwriteDocumentFile(Program& program, EditWindow* window, const QString& path) {
  DocumentWatcher& watcher = documentWatcher(program);
  if (!window || QFileInfo(path).absoluteFilePath() != QFileInfo(window->caption()).absoluteFilePath() ||
      !watcher.changedOnDisk(window))
    return true;
  return program.prompter().message(
             quoted(path) + QStringLiteral(" has changed on disk since it was opened or last saved here.") +
                 CrLf + CrLf + QStringLiteral("Save over it?"),
             QString::fromLatin1(ProductName), MsgIcon::Exclamation, MsgButtons::YesNo,
             MsgResult::No) == MsgResult::Yes;
}

}  // namespace vt
