/*
 * Opens, imports, saves, closes and edits documents in edit windows. Each window first takes a
 * slot, is filled while painting is off, and is then either shown or discarded, which gives the
 * slot back. Opening a file can first copy it to a .BAK file, convert UNIX line ends through a
 * temporary file and colour its tags, with a progress dialog that can cancel the work for very
 * large files. Every successful open and save passes the file's disk stamp to the document
 * watcher, so the program's own writes are not taken for outside changes. The file dialogs
 * remember their directory and extension in the editor state and in the options.
 */
#include "editor/documents.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>

#include <memory>

#include "editor/colored_tags.h"
#include "editor/document_filters.h"
#include "editor/document_watcher.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/insertion.h"
#include "editor/printing.h"
#include "editor/rtf/rtf_converter.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/safe_write.h"
#include "settings/work_progress.h"
#include "text/line_ends.h"

namespace vt {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString boxTitle() { return QString::fromLatin1(BoxTitle); }

// Hourglass while a file operation runs.
class BusyPointer {
 public:
  // Override cursors stack, so each constructor is matched by the restore in the destructor; one
  // object held in a scope covers that scope.
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// A new window holding a slot, not yet shown.
EditWindow* takeWindow(Program& program, EditorHost* host) {
  // With a host, the host's widget parents the window. Without one, the window has no parent and
  // showWindow shows it on its own.
  auto* w = new EditWindow(program, host, host ? host->hostWidget() : nullptr);
  w->takeSlot();
  return w;
}

void showWindow(EditWindow* w) {
  if (EditorHost* host = w->host())
    host->addEditWindow(w);
  else
    w->show();
  // Focus goes to the text whichever way the window was shown.
  w->editControl()->focusText();
}

void discardWindow(EditWindow* w) {
  // The slot is freed at once, but deleteLater leaves the delete to the event loop, so the window
  // object is still valid until control returns there.
  w->freeSlot();
  w->deleteLater();
}

// Colouring of a new, opened or imported document when coloured tags are the
// default. False when progress stopped it.
bool colorNewDocument(Program& program, EditWindow* w, const ColoringProgress& progress = {}) {
  // When coloured tags are not the default, nothing is done and the result is true.
  if (!program.options.useColoredTags) return true;
  w->setColoredTags(true, QStringLiteral("Turn colored tags off; Right button: refresh colors"));
  // When progress stops the colouring, the window keeps coloured tags on with only part of the
  // text coloured. The caller decides what to do; openDocument closes the window.
  if (!colorAllText(program.tagColorTable, w->editControl(), progress)) return false;
  w->editControl()->action(EditAction::Repaint);
  return true;
}

enum class BackupCopy { Made, Failed, Cancelled };

// Copies path to backup through the atomic writer, block by block, so a very
// large page needs no second buffer of its size and the progress can stop it
// (the old backup then stays as it was).
BackupCopy copyForBackup(const QString& path, const QString& backup, WorkProgress* progress,
                         QString* reason) {
  // readFileBlocks hands each block to take, which writes it to the writer and adds its size to a
  // running total. When the progress returns false, stopRequested reports it, and the reader and
  // copyForBackup stop.
  class CopySink : public FileBlockSink {
   public:
    CopySink(AtomicFileWriter& out, WorkProgress* progress) : m_out(out), m_progress(progress) {}
    void begin(qint64) override {}
    void take(QByteArrayView block) override {
      m_out.write(block);
      m_done += block.size();
      // advance gets the total copied so far, not the size of this one block.
      if (m_progress && !m_progress->advance(m_done)) m_stopped = true;
    }
    bool stopRequested() const override { return m_stopped; }

   private:
    AtomicFileWriter& m_out;
    WorkProgress* m_progress;
    qint64 m_done = 0;
    bool m_stopped = false;
  };
  AtomicFileWriter out;
  // Opening the backup fails before anything is read; the writer fills in the reason.
  if (!out.open(backup, reason)) return BackupCopy::Failed;
  CopySink sink(out, progress);
  QString readReason;
  // A read that ends because the sink asked to stop counts as cancelled. Any other read failure
  // counts as failed, with a reason that names the source path.
  if (!readFileBlocks(path, sink, &readReason)) {
    if (sink.stopRequested()) return BackupCopy::Cancelled;
    *reason = QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + readReason;
    return BackupCopy::Failed;
  }
  // The stop may be noticed only after the last block. No commit is made then, so the progress can
  // cancel even a copy that is complete.
  if (sink.stopRequested()) return BackupCopy::Cancelled;
  // Only a commit replaces the backup file; a failed commit counts as failed, with the writer's
  // reason.
  return out.commit(reason) ? BackupCopy::Made : BackupCopy::Failed;
}

QString withoutTrailingSlash(QString dir) {
  // A lone "/" is kept as it is. "/home/a/" becomes "/home/a".
  if (dir.size() > 1 && dir.endsWith(QLatin1Char('/'))) dir.chop(1);
  return dir;
}

}  // namespace

// Wraps the window's whole text in the start template: head, then the old text, then the tail. A
// "~~" in the head marks the caret's place and is taken out. Without it, the caret goes after the
// head when there is a tail, and to the start otherwise.
void insertStartTemplate(Program& program, EditWindow* window) {
  EditControl* c = window->editControl();
  const QString old = c->textAll();
  c->setTextAll(QString());
  QString head = program.startTemplateHead;
  const qsizetype marker = head.indexOf(QStringLiteral("~~"));
  // Only the first "~~" is looked for and removed.
  if (marker >= 0) head.remove(marker, 2);
  insertTaggedText(insertionOf(program), c, head + old + program.startTemplateTail);
  convertTagCase(program.tagStyle(), program.tagColorTable, c, window->coloredTags());
  c->setTopY(1);
  // The offset counts from the start of the text, which begins with the head. For example, the
  // head "<html><body>~~" has its marker at 12; after removing it, the caret goes to offset 12,
  // just before the old text.
  int caret = 0;
  if (marker >= 0)
    caret = int(marker);
  else if (!program.startTemplateTail.isEmpty())
    caret = int(head.size());
  c->setCaretOffset(caret);
  // Scrolls down one line at a time until the caret line is within one window's full lines of the
  // top. The loop stops when topY does not move, so a text too short to scroll ends it.
  for (;;) {
    const int top = c->topY();
    if (c->caretY() <= top + c->fullLinesPerWindow()) break;
    c->setTopY(top + 1);
    if (c->topY() == top) break;  // the view cannot scroll further
  }
  c->focusText();
  editorState(program).lastCommand = LastCommandRecord{};
}

EditWindow* newDocument(Program& program, EditorHost* host) {
  EditWindow* w = takeWindow(program, host);
  // The "Untitled:" prefix is how saveDocument, saveDocumentDialog and closeDocument recognise a
  // window with no file.
  w->setCaption(QStringLiteral("Untitled:") + w->tag());
  showWindow(w);
  {
    PaintingOff off(w->editControl());
    if (program.options.insertStartTemplate) insertStartTemplate(program, w);
    // After the template, the text is marked clean and the window unmodified, so a new window
    // closes without asking.
    w->editControl()->setIsDirty(false);
    colorNewDocument(program, w);
    w->setModified(false);
  }
  w->editControl()->focusText();
  return w;
}

EditWindow* openDocument(Program& program, EditorHost* host, const QString& path, bool addToRecent) {
  // Taken before the file is read: a change made meanwhile is seen afterwards.
  const DiskStamp diskStamp = DiskStamp::of(path);
  const SplitPathResult parts = splitPath(path);
  int errorNumber = 0;
  QString errorText;
  // Opening a .BAK file while automatic backups are on asks first. Any answer but Yes returns null
  // before a window is made.
  if (parts.extension.toUpper() == QLatin1String(".BAK") && program.options.autoBackup) {
    const MsgResult answer = program.prompter().message(
        QStringLiteral("File, \"") + path +
            QStringLiteral("\", has the same suffix, \".BAK\", as its backup file. Therefore, no "
                           "additional backup will be created for this file.  Do you still want "
                           "to work with it?"),
        QString::fromLatin1(ProductName), MsgIcon::Information, MsgButtons::YesNo);
    if (answer != MsgResult::Yes) return nullptr;
  }
  // A very large page opens with a progress dialog and can be cancelled; the
  // main window keeps painting meanwhile.
  const qint64 fileBytes = QFileInfo(path).isFile() ? QFileInfo(path).size() : 0;
  std::unique_ptr<WorkProgress> progress;
  // Only a file above LargeDocumentBytes gets a progress dialog. Otherwise progress stays null and
  // every progress step below is skipped.
  if (fileBytes > LargeDocumentBytes) {
    progress = std::make_unique<WorkProgress>(host ? host->hostWidget() : nullptr,
                                              QStringLiteral("Opening ") + path, fileBytes,
                                              &program.interruptFlag);
  }
  if (parts.extension.toUpper() != QLatin1String(".BAK") && program.options.autoBackup &&
      QFileInfo(path).isFile()) {
    // The backup replaces the extension, in the same directory. For example, "/w/page.html" backs
    // up to "/w/page.BAK".
    const QString backup = parts.directory + parts.name + QStringLiteral(".BAK");
    if (progress) progress->beginStage(QStringLiteral("Making the backup copy of ") + path, fileBytes);
    if (progress) progress->showNow();
    // The old backup is replaced only by a complete copy.
    QString reason;
    const BackupCopy copied = copyForBackup(path, backup, progress.get(), &reason);
    // Cancelling during the backup ends the opening before any window is made.
    if (copied == BackupCopy::Cancelled) return nullptr;
    // A folder that cannot take the backup (a read-only one, a full disk) does
    // not keep the user from the file: it opens, and the user knows there is no
    // backup of it.
    if (copied == BackupCopy::Failed)
      program.prompter().message(QStringLiteral("No backup copy of \"") + path +
                                     QStringLiteral("\" could be made (") + reason +
                                     QStringLiteral("). The file is opened without one."),
                                 QString::fromLatin1(ProductName), MsgIcon::Exclamation, MsgButtons::OK);
  }

  QString temporary;
  bool converted = false;
  // The converted copy goes to a temporary file, which is opened in place of the original. When no
  // temporary name can be made, the user is told and the original opens unconverted.
  if (errorNumber == 0 && program.options.convertUnixFlag && isUnixFile(path)) {
    temporary = makeTempName(program);
    if (temporary.isEmpty()) {
      program.prompter().message(QStringLiteral("Unable to create temporary file for UNIX conversion."),
                                 boxTitle(), MsgIcon::Critical, MsgButtons::OK);
    } else {
      converted = convertUnixFileToDos(program, path, temporary);
    }
  }

  EditWindow* w = takeWindow(program, host);
  w->setCaption(path);
  if (errorNumber == 0) {
    BusyPointer busy;
    PaintingOff off(w->editControl());
    // Word wrap is turned off for a file above the large size, before it is read.
    if (QFileInfo(path).size() > LargeDocumentBytes) w->setWordWrap(false);
    LoadProgress loading;
    if (progress) {
      progress->beginStage(QStringLiteral("Opening ") + path, fileBytes);
      progress->showNow();
      // The lambda holds progress by reference. It is used only inside fileOpen, while progress
      // still exists.
      loading = [&progress](qint64 done, qint64) { return progress->advance(done); };
    }
    if (!w->editControl()->fileOpen(converted ? temporary : path, loading)) {
      errorNumber = w->editControl()->errorNumber();
      errorText = w->editControl()->error();
    }
  }
  // The temporary file is removed whether or not the read worked.
  if (!temporary.isEmpty()) QFile::remove(temporary);
  // A cancelled load is checked before the error number, so it ends quietly, without the error
  // box.
  if (w->editControl()->loadCancelled()) {
    // Nothing of a cancelled opening stays: no window, no entry in the recent list.
    discardWindow(w);
    return nullptr;
  }
  if (errorNumber != 0) {
    program.prompter().message(QStringLiteral("Error: ") + QString::number(errorNumber) +
                                   QStringLiteral(". ") + errorText + CrLf + CrLf +
                                   QStringLiteral("Unable to continue."),
                               QStringLiteral("File Error"), MsgIcon::Critical, MsgButtons::OK);
    discardWindow(w);
    return nullptr;
  }
  if (converted)
    program.prompter().message(QStringLiteral("UNIX text converted to DOS text."),
                               QStringLiteral("Load File"), MsgIcon::Information, MsgButtons::OK);
  showWindow(w);
  w->enableTest();
  w->setModified(false);
  if (program.options.useColoredTags) {
    PaintingOff off(w->editControl());
    ColoringProgress coloring;
    if (progress) {
      progress->beginStage(QStringLiteral("Coloring the tags of ") + path, w->editControl()->textLength());
      coloring = [&progress](qint64 done, qint64) { return progress->advance(done); };
    }
    // When the colouring is stopped through the progress, the window closes without asking and
    // null is returned. The window is then neither watched nor added to the recent files.
    if (!colorNewDocument(program, w, coloring)) {
      w->closeWithoutAsking();
      return nullptr;
    }
  }
  // The progress dialog closes before focus goes to the text.
  progress.reset();
  w->editControl()->focusText();
  // The watch starts only once the window is kept, so no early return leaves an entry in the
  // watcher.
  documentWatcher(program).watch(w, path, diskStamp);
  if (addToRecent) addRecentFile(program, path);
  return w;
}

EditWindow* importTextFile(Program& program, EditorHost* host, const QString& path) {
  EditWindow* w = takeWindow(program, host);
  bool ok = true;
  // A failed read still opens a window with whatever text came back, after an error message.
  const QString text = readFileForEditing(program, path, QString(), &ok);
  if (!ok)
    showErrorText(program,
                  QStringLiteral("Problems detected while importing TXT file, results may be incomplete"));
  w->setCaption(QStringLiteral("Untitled:") + w->tag());
  showWindow(w);
  w->enableTest();
  {
    PaintingOff off(w->editControl());
    w->editControl()->setTextAll(text);
    // Line breaks are inserted into the imported text before the template wraps it.
    autoinsertLineBreaks(insertionOf(program), w->editControl(), false);
    if (program.options.insertStartTemplate)
      insertStartTemplate(program, w);
    else
      w->editControl()->setCaretOffset(0);
    colorNewDocument(program, w);
    // Unlike a new document, an imported text is marked modified, so closing its untitled window
    // asks to save it.
    w->setModified(true);
  }
  w->editControl()->focusText();
  return w;
}

EditWindow* importRtfFile(Program& program, EditorHost* host, const QString& path) {
  // The RTF is converted to HTML in a temporary file, which is then opened in an untitled window
  // and treated as UTF-8.
  const QString temporary = makeTempName(program);
  if (temporary.isEmpty()) {
    program.prompter().message(QStringLiteral("Unable to create temporary file for import."),
                               boxTitle(), MsgIcon::None, MsgButtons::OK);
    return nullptr;
  }
  const int problems =
      rtfHtm(path, temporary, program.options.lowerCaseFlag ? 1 : 0, 0, 0, QString());
  // A problem count above zero is reported, but the window still opens with what the conversion
  // wrote.
  if (problems > 0)
    program.prompter().message(QStringLiteral("Error ") + QString::number(problems) +
                                   QStringLiteral(" in converting RTF file, results may be incomplete"),
                               boxTitle(), MsgIcon::None, MsgButtons::OK);
  EditWindow* w = takeWindow(program, host);
  {
    PaintingOff off(w->editControl());
    w->editControl()->fileOpen(temporary);
    w->editControl()->setEncoding(TextEncoding::Utf8);
  }
  // A temporary that is already gone counts as deleted.
  const bool deleted = !QFileInfo::exists(temporary) || QFile::remove(temporary);
  showWindow(w);
  {
    PaintingOff off(w->editControl());
    if (program.options.insertStartTemplate)
      insertStartTemplate(program, w);
    else
      w->editControl()->setCaretOffset(0);
    colorNewDocument(program, w);
  }
  // When the temporary could not be deleted, an error is shown and the window is returned without
  // enableTest and without being marked modified.
  if (!deleted) {
    showErrorText(program, QStringLiteral("Could not delete temp file after RTF conversion"));
    w->setCaption(QStringLiteral("Untitled:") + w->tag());
    return w;
  }
  w->setCaption(QStringLiteral("Untitled:") + w->tag());
  w->enableTest();
  w->setModified(true);
  return w;
}

bool saveToFile(Program& program, EditWindow* window, const QString& path) {
  // When the file changed on disk since this window read or wrote it, the user is asked first; a
  // No ends the save as failed.
  if (!mayOverwriteDocumentFile(program, window, path)) return false;
  bool ok;
  {
    BusyPointer busy;
    ok = window->editControl()->fileSave(path);
  }
  if (!ok) {
    // The reason goes below the message: a full disk and a read-only folder need
    // different remedies.
    const QString reason = window->editControl()->error();
    // The editor control's reason follows the message after a blank line, when there is one.
    showErrorText(program, QStringLiteral("Problem saving file ") + path +
                               (reason.isEmpty() ? QString() : CrLf + CrLf + reason));
    return false;
  }
  // The stamp is taken after writing, as watch expects, so this save is not later seen as a
  // change.
  documentWatcher(program).watch(window, path, DiskStamp::of(path));
  window->setCaption(path);
  window->setModified(false);
  window->enableTest();
  return true;
}

void saveAllDocuments(Program& program, const QList<EditWindow*>& windows) {
  // A Save As cancelled or a save that failed leaves that window as it is; the others are saved.
  for (const QPointer<EditWindow>& w : QList<QPointer<EditWindow>>(windows.cbegin(), windows.cend()))
    if (w && w->modified()) saveDocument(program, w);
}

bool saveDocument(Program& program, EditWindow* window) {
  // A caption starting with "Untitled" goes to Save As. Any other caption is the path that is
  // written.
  if (window->caption().left(8) == QLatin1String("Untitled")) return saveDocumentAs(program, window);
  return saveToFile(program, window, window->caption());
}

bool saveDocumentAs(Program& program, EditWindow* window) {
  const QString path = saveDocumentDialog(program, window);
  if (path.isEmpty()) {
    // The flag lets callers tell a cancelled dialog from a failed save; both return false.
    window->setSaveCancelled(true);
    return false;
  }
  window->setSaveCancelled(false);
  if (!saveToFile(program, window, path)) return false;
  // Only Save As adds the file to the recent list; a plain save does not.
  addRecentFile(program, path);
  return true;
}

QString saveDocumentDialog(Program& program, EditWindow* window) {
  DocumentDialogDirsRecord& dirs = editorState(program).documentDialogDirs;
  QString docDirectory, docName, docExtension;
  const bool untitled = window->caption().startsWith(QLatin1String("Untitled:"));
  if (!untitled) {
    const SplitPathResult parts = splitPath(window->caption());
    docDirectory = parts.directory;
    docName = parts.name;
    // A bare "." extension counts as no extension.
    docExtension = parts.extension == QLatin1String(".") ? QString() : parts.extension;
  }
  const QString start =
      withTrailingSlash(dirs.saveDirectory.isEmpty() ? program.dialogDirectory : dirs.saveDirectory);
  QString proposed;
  if (!untitled)
    proposed = docDirectory.toLower() == start.toLower() ? docName + docExtension : window->caption();
  FileDialogRequest request;
  request.title = QStringLiteral("Save As");
  request.filter = documentFilterList(dirs.saveExtension);
  request.directory = start;
  request.fileName = proposed;
  request.defaultSuffix = QStringLiteral("html");
  const QString chosen = program.prompter().saveFile(request);
  if (chosen.isEmpty()) return QString();
  // The directory is stored without a trailing slash, both in the editor state and in the options.
  dirs.saveDirectory = withoutTrailingSlash(splitPath(chosen).directory);
  dirs.saveExtension = docExtension;
  program.options.saveDirectory = dirs.saveDirectory;
  return chosen;
}

// True when the window may close: it is unmodified, the answer is No, or the save works. Cancel, a
// cancelled dialog or a failed save keep it open.
bool closeDocument(Program& program, EditWindow* window) {
  if (!window->modified()) return true;
  EditorHost* host = window->host();
  const QString title = host ? host->hostCaption() : QString::fromLatin1(ProductName);
  const MsgResult answer = program.prompter().message(
      QStringLiteral("The text in [") + window->caption() + QStringLiteral("] has changed.") + CrLf +
          QStringLiteral("Do you want to save the changes?"),
      title, MsgIcon::Exclamation, MsgButtons::YesNoCancel);
  if (answer == MsgResult::Cancel) return false;
  if (answer == MsgResult::No) return true;
  QString path = window->caption();
  // Upper-cased here, so a caption starting "Untitled" in any case goes to the dialog.
  if (path.toUpper().startsWith(QLatin1String("UNTITLED"))) {
    path = saveDocumentDialog(program, window);
    if (path.isEmpty()) return false;
  }
  return saveToFile(program, window, path);
}

// A file counts as UNIX when its first 2048 bytes are not empty and hold no CR. An empty or
// unreadable file does not count, and neither does a file with a CR in those bytes.
bool isUnixFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = f.read(2048);
  return !head.isEmpty() && !head.contains('\r');
}

bool convertUnixFileToDos(Program& program, const QString& inputPath, const QString& outputPath) {
  Q_UNUSED(program);
  QFile in(inputPath);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QByteArray out;
  // Reserves one sixteenth more than the file size for the CRs that will be added.
  out.reserve(in.size() + in.size() / 16);
  constexpr qint64 Block = 28000;
  bool previousEndedInCr = false;
  while (!in.atEnd()) {
    QByteArray block = in.read(Block);
    // A read error returns false, and nothing is written.
    if (in.error() != QFileDevice::NoError) return false;
    if (block.isEmpty()) break;
    // Latin-1 maps each byte to one character and back, so a multi-byte
    // character cut at a block boundary survives; a CR LF pair split between
    // two blocks stays one line end.
    out += toDosLineEnds(QString::fromLatin1(block), previousEndedInCr).toLatin1();
    previousEndedInCr = block.endsWith('\r');
  }
  QString error;
  // The whole converted text is written at once, through the atomic writer.
  return writeFileAtomically(outputPath, out, &error);
}

QString readFileForEditing(Program& program, const QString& path, const QString& prefix, bool* ok) {
  Q_UNUSED(program);
  QString text;
  // A directory gives empty text and false. The prefix is returned even when the read fails.
  const bool read = !QFileInfo(path).isDir() && readTextFile(path, &text);
  if (ok) *ok = read;
  return prefix + text;
}

void openDocumentDialog(Program& program, EditorHost* host) {
  DocumentDialogDirsRecord& dirs = editorState(program).documentDialogDirs;
  FileDialogRequest request;
  request.title = QStringLiteral("Open");
  request.filter = documentFilterList(dirs.openExtension);
  // The start directory is, in order: the Open directory in the options, the one remembered in the
  // editor state, then the program's dialog directory.
  request.directory = !program.options.openDirectory.isEmpty() ? program.options.openDirectory
                      : !dirs.openDirectory.isEmpty()           ? dirs.openDirectory
                                                                : program.dialogDirectory;
  const QString chosen = program.prompter().openFile(request);
  // An empty or whitespace-only answer means the dialog was cancelled.
  if (chosen.trimmed().isEmpty()) return;
  const SplitPathResult parts = splitPath(chosen);
  dirs.openDirectory = withoutTrailingSlash(parts.directory);
  // The extension is remembered so that the next Open lists its filter first.
  dirs.openExtension = parts.extension == QLatin1String(".") ? QString() : parts.extension;
  program.options.openDirectory = dirs.openDirectory;
  openDocument(program, host, chosen);
}

namespace {
// directory and extension are references into the editor state, so each kind of import remembers
// its own. Unlike Open, the kind's own directory comes before the Open directory in the options.
QString importDialog(Program& program, QString& directory, QString& extension, const char* filter,
                     const QString& title) {
  FileDialogRequest request;
  request.title = title;
  request.filter = QString::fromLatin1(filter);
  request.directory = !directory.isEmpty()                      ? directory
                      : !program.options.openDirectory.isEmpty() ? program.options.openDirectory
                                                                 : program.dialogDirectory;
  const QString chosen = program.prompter().openFile(request);
  if (chosen.trimmed().isEmpty()) return QString();
  const SplitPathResult parts = splitPath(chosen);
  directory = withoutTrailingSlash(parts.directory);
  // The extension is stored as split, a bare "." included.
  extension = parts.extension;
  program.options.openDirectory = directory;
  return chosen;
}
}  // namespace

void importTextFileDialog(Program& program, EditorHost* host) {
  DocumentDialogDirsRecord& dirs = editorState(program).documentDialogDirs;
  const QString chosen = importDialog(program, dirs.textDirectory, dirs.textExtension,
                                      TextImportFilter, QStringLiteral("Import a text file"));
  if (!chosen.isEmpty()) importTextFile(program, host, chosen);
}

void importRtfFileDialog(Program& program, EditorHost* host) {
  DocumentDialogDirsRecord& dirs = editorState(program).documentDialogDirs;
  const QString chosen = importDialog(program, dirs.rtfDirectory, dirs.rtfExtension, RtfImportFilter,
                                      QStringLiteral("Import a word processor (.rtf) file"));
  if (!chosen.isEmpty()) importRtfFile(program, host, chosen);
}

void deleteFileCommand(Program& program) {
  const QString path = openFileDialog(program, QStringLiteral("Delete file"),
                                      QString::fromLatin1(DeleteFileFilter), program.dialogDirectory);
  if (path.isEmpty()) return;
  confirmDeleteFile(program, path);
}

void insertFileAtCursor(Program& program, EditWindow* window) {
  const QString path = openFileDialog(program, QStringLiteral("Select File to Insert"),
                                      QString::fromLatin1(InsertFileFilter), program.dialogDirectory);
  if (path.isEmpty() || !window) return;
  EditControl* c = window->editControl();
  // The insert starts at the lower end of the selection, or at the caret when there is no
  // selection.
  const int start = c->hasSelection() ? std::min(c->selStartOffset(), c->selEndOffset()) : c->caretOffset();
  // The length without the selection, which the insert is taken to replace. For example, 100
  // characters with 10 selected give 90; inserting a 30-character file makes 120, so 120 - 90 = 30
  // characters are coloured from start.
  const int before = c->textLength() - std::abs(c->selEndOffset() - c->selStartOffset());
  if (!c->fileInsert(path)) {
    showErrorObject(program, c->error());
    return;
  }
  // Only the inserted range is coloured, and only when the window has coloured tags.
  if (window->coloredTags()) colorInsertedRange(program.tagColorTable, c, start, c->textLength() - before);
}

void clearBackupDirectory(Program& program) {
  const QString product = QString::fromLatin1(ProductName);
  const QString dir = program.options.backupDirectory;
  const MsgResult answer = program.prompter().message(
      QStringLiteral("Are you sure you want to delete all the files in ") + product +
          QStringLiteral("'s backup directory, ") + dir + QStringLiteral("?"),
      boxTitle(), MsgIcon::Question, MsgButtons::OKCancel);
  if (answer != MsgResult::OK) return;
  int deleted = 0;
  // Only files, hidden and system ones included; subdirectories stay. The count covers only the
  // files actually removed.
  const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& f : files)
    if (QFile::remove(f.absoluteFilePath())) ++deleted;
  QString report;
  if (deleted == 0)
    report = QStringLiteral("The backup directory is already empty. There are no files to delete.");
  else if (deleted == 1)
    report = QStringLiteral("One file has been deleted from ") + product +
             QStringLiteral("'s backup directory.");
  else
    report = QString::number(deleted) + QStringLiteral(" files have been deleted from ") + product +
             QStringLiteral("'s backup directory.");
  program.prompter().message(report, boxTitle(), MsgIcon::None, MsgButtons::OK);
}

void printDocument(Program& program, EditWindow* window) {
  if (!window) return;
  QPrinter printer(QPrinter::HighResolution);
  // The choice of printer can be declined, which ends printing quietly.
  if (!program.prompter().choosePrinter(printer, window)) return;
  if (!printEditorText(window->editControl(), printer)) showErrorObject(program, QStringLiteral("Printing failed"));
}

bool clipboardHasRichText() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  // RTF under either MIME type, or HTML, counts as rich text.
  return data && (data->hasFormat(QStringLiteral("text/rtf")) ||
                  data->hasFormat(QStringLiteral("application/rtf")) || data->hasHtml());
}

namespace {

void pasteAsHtml(Program& program, EditControl* c) {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data) return;
  // RTF under either type is preferred; the HTML is used only when there is no RTF.
  QByteArray rtf = data->data(QStringLiteral("text/rtf"));
  if (rtf.isEmpty()) rtf = data->data(QStringLiteral("application/rtf"));
  if (rtf.isEmpty()) {
    // Programs on this desktop offer HTML more often than RTF: take its body.
    QString html = data->html();
    const qsizetype bodyOpen = html.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
    if (bodyOpen >= 0) {
      // Keeps the text between the '>' that ends the body tag and the last "</body", or up to the
      // end when there is no closing tag. For example, "<html><body class=x>Hi</body></html>" has
      // '>' at 19 and "</body" at 22, giving mid(20, 2) = "Hi".
      const qsizetype start = html.indexOf(QLatin1Char('>'), bodyOpen);
      const qsizetype end = html.lastIndexOf(QStringLiteral("</body"), -1, Qt::CaseInsensitive);
      if (start >= 0) html = html.mid(start + 1, end > start ? end - start - 1 : -1);
    }
    // Fragment markers that clipboard HTML may carry are removed before the insert.
    html.remove(QStringLiteral("<!--StartFragment-->"));
    html.remove(QStringLiteral("<!--EndFragment-->"));
    insertTaggedText(insertionOf(program), c, html.trimmed());
    return;
  }
  const QString rtfFile = makeTempName(program);
  // The second name is asked for only when the first was made.
  const QString htmlFile = rtfFile.isEmpty() ? QString() : makeTempName(program);
  if (rtfFile.isEmpty() || htmlFile.isEmpty()) {
    program.prompter().message(QStringLiteral("Unable to create temporary file for conversion."),
                               boxTitle(), MsgIcon::None, MsgButtons::OK);
    return;
  }
  QString error;
  writeFileAtomically(rtfFile, rtf, &error);  // a failed write shows as a failed conversion
  const int problems =
      rtfHtm(rtfFile, htmlFile, program.options.lowerCaseFlag ? 1 : 0, 0, 0, QString());
  if (problems > 0)
    program.prompter().message(QStringLiteral("Error ") + QString::number(problems) +
                                   QStringLiteral(" in converting RTf file, results may be incomplete"),
                               boxTitle(), MsgIcon::None, MsgButtons::OK);
  const QString text = readFileForEditing(program, htmlFile, QString());
  insertTaggedText(insertionOf(program), c, text);
  // Both temporaries are removed after the insert, whether or not the conversion reported
  // problems.
  QFile::remove(rtfFile);
  QFile::remove(htmlFile);
}

}  // namespace

void editCommand(Program& program, EditWindow* window, EditCommandKind kind) {
  if (!window) return;
  EditControl* c = window->editControl();
  switch (kind) {
    case EditCommandKind::Undo: {
      BusyPointer busy;
      {
        ProgramChange undoing(c);
        c->action(EditAction::Undo);
      }
      // What Undo brought back is coloured once, on screen, instead of line by line.
      if (window->coloredTags()) colorVisibleLines(program.tagColorTable, c);
      break;
    }
    case EditCommandKind::Redo: {
      BusyPointer busy;
      c->action(EditAction::Redo);
      break;
    }
    case EditCommandKind::Cut: c->action(EditAction::Cut); break;
    case EditCommandKind::Copy: c->action(EditAction::Copy); break;
    case EditCommandKind::Delete: c->action(EditAction::DeleteSelection); break;
    case EditCommandKind::Paste: {
      PaintingOff off(c);
      // A plain paste goes through the same tagged insertion as every other insert.
      insertTaggedText(insertionOf(program), c, QApplication::clipboard()->text());
      break;
    }
    case EditCommandKind::PasteAsHtml: {
      PaintingOff off(c);
      pasteAsHtml(program, c);
      break;
    }
    case EditCommandKind::SelectAll:
      c->setSelMark(0);
      c->setSelMark(1);
      c->setSelStartOffset(0);
      // The selection runs from offset 0 to the text's full length.
      c->setSelEndOffset(c->textLength());
      break;
  }
  // Every command, including one that did nothing, returns focus to the text.
  c->focusText();
}

void toggleWordWrap(Program& program, EditWindow* window) {
  Q_UNUSED(program);
  // Without a window, nothing happens.
  if (window) window->setWordWrap(!window->wordWrap());
}

}  // namespace vt
