/*
 * Collects small helpers that the rest of the program calls with a Program: error and confirmation
 * boxes, temporary and numbered file names, path splitting and slash conversion, directory
 * creation, file dialogs that remember their last folder, and line lists stored as UTF-8 with
 * CRLF. Messages and dialogs go through program.prompter(), and file writes go through
 * writeFileAtomically. The per-picker folders and the temporary-name counter live in
 * program.fileDialogDirs, so they carry over from call to call within a run.
 */
#include "settings/helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/safe_write.h"
#include "settings/text_codec.h"

namespace vt {

QString tagCase(const Program& program, const QString& text) {
  return program.options.lowerCaseFlag ? text.toLower() : text;
}

void showErrorText(Program& program, const QString& text) {
  program.prompter().message(QStringLiteral("Error: ") + text, QString::fromLatin1(BoxTitle),
                             MsgIcon::Critical, MsgButtons::OK);
}

void showErrorObject(Program& program, const QString& errorDescription) {
  showErrorText(program, errorDescription);
}

QString makeTempName(Program& program, const QString& directory) {
  // An empty directory means the program directory.
  QString dir = withTrailingSlash(directory.isEmpty() ? program.programDirectory : directory);
  if (!QFileInfo(dir).isDir()) {
    showErrorObject(program, QStringLiteral("Path not found: ") + dir);
    return QString();
  }
  for (;;) {
    // The counter is never reset here. Once it reaches 32767, every later call fails with
    // "Overflow". Example: with the counter at 5 and ~html6.tmp present, the next try is
    // ~html7.tmp.
    if (program.fileDialogDirs.tempCounter >= 32767) {
      showErrorObject(program, QStringLiteral("Overflow"));
      return QString();
    }
    ++program.fileDialogDirs.tempCounter;
    QString candidate = dir + QStringLiteral("~html") +
                        QString::number(program.fileDialogDirs.tempCounter) +
                        QStringLiteral(".tmp");
    if (!QFileInfo::exists(candidate)) return candidate;
  }
}

QString FileNameObject::getUniqueFileName(const Program& program, const QString& base,
                                          int sequence, const QString& suffix,
                                          const QString& directory) {
  // A positive sequence restarts the count; otherwise the count goes on from this object's last
  // value.
  if (sequence > 0) m_counter = sequence;
  QString dir = withTrailingSlash(directory.isEmpty() ? program.programDirectory : directory);
  QString b = base.trimmed();
  if (b.isEmpty()) b = QStringLiteral("~ez");
  // Example: base "report", counter 12 and suffix "txt" give "repo0012.txt". The 4 is only a
  // minimum width, so 10000 prints as five digits. The loop ends at the first name that does not
  // exist.
  if (b.size() > 4) b.truncate(4);
  QString s = suffix.trimmed();
  if (s.isEmpty()) s = QStringLiteral(".tmp");
  if (!s.startsWith(QLatin1Char('.'))) s.prepend(QLatin1Char('.'));
  for (;;) {
    QString candidate =
        dir + b + QStringLiteral("%1").arg(m_counter, 4, 10, QLatin1Char('0')) + s;
    if (!QFileInfo::exists(candidate)) return candidate;
    ++m_counter;
  }
}

QString StringFunctionsObject::supertrim(const QString& text) {
  QString t = text;
  for (QChar& c : t) {
    ushort u = c.unicode();
    // Tab, NUL, CR and LF become blanks, and only blanks are then cut from both ends. Inner runs
    // of blanks stay.
    if (u == 9 || u == 0 || u == 13 || u == 10) c = QLatin1Char(' ');
  }
  qsizetype s = 0, e = t.size();
  while (s < e && t[s] == QLatin1Char(' ')) ++s;
  while (e > s && t[e - 1] == QLatin1Char(' ')) --e;
  return t.mid(s, e - s);
}

SplitPathResult splitPath(const QString& path, QChar separator) {
  QString p = path;
  const QChar other = separator == QLatin1Char('/') ? QLatin1Char('\\') : QLatin1Char('/');
  // Both separators are brought to the chosen one first, so mixed paths split the same way.
  p.replace(other, separator);
  SplitPathResult r;
  qsizetype last = p.lastIndexOf(separator);
  QString rest;
  if (last >= 0) {
    r.directory = p.left(last + 1);
    rest = p.mid(last + 1);
  } else {
    rest = p;
  }
  // A path ending in a separator gives only the directory, with empty name and extension.
  if (rest.isEmpty()) return r;
  qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
  // Without a dot the extension is "." ("C:/a/readme" gives name "readme"). The last dot splits
  // the rest: "x.tar.gz" gives "x.tar" and ".gz", and ".profile" gives an empty name.
  if (dot < 0) {
    r.name = rest;
    r.extension = QStringLiteral(".");
  } else {
    r.name = rest.left(dot);
    r.extension = rest.mid(dot);
  }
  return r;
}

QString backSlashesOnly(QString text) { return text.replace(QLatin1Char('/'), QLatin1Char('\\')); }
QString forwardSlashesOnly(QString text) {
  return text.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool makeDirectoryPath(const QString& path) {
  QString p = forwardSlashesOnly(path.trimmed());
  if (p.isEmpty()) return false;
  p = withTrailingSlash(p);
  if (QFileInfo(p).isDir()) return true;
  // Create each missing level from the top down; a level that cannot be made is skipped.
  const QStringList parts = p.split(QLatin1Char('/'));
  // An absolute path is built up from "/"; a relative one is made against the current directory.
  QString current = p.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
  for (const QString& part : parts) {
    if (part.isEmpty()) continue;
    current += part + QLatin1Char('/');
    if (!QFileInfo(current).isDir()) QDir().mkdir(current);
  }
  // The result comes from this final check, so it is true even when some levels could not be made
  // here but the full path exists.
  return QFileInfo(p).isDir();
}

QString openFileDialog(Program& program, const QString& title, const QString& filter,
                       const QString& directory) {
  FileDialogRequest r;
  r.title = title;
  r.filter = filter;
  r.directory = directory;
  return program.prompter().openFile(r);
}

QString saveFileDialog(Program& program, const QString& title, const QString& filter,
                       const QString& directory, const QString& fileName,
                       const QString& defaultSuffix) {
  FileDialogRequest r;
  r.title = title;
  r.filter = filter;
  r.directory = directory;
  r.fileName = fileName;
  r.defaultSuffix = defaultSuffix;
  return program.prompter().saveFile(r);
}

namespace {

QString pick(Program& program, QString& ownDirectory, bool useImageDirectory,
             const QString& title, const QString& filter) {
  // The start folder is the picker's own, then the image folder (for the HTML and video pickers),
  // then the shared dialog folder.
  QString start = ownDirectory;
  if (start.isEmpty() && useImageDirectory) start = program.options.imageDirectory;
  if (start.isEmpty()) start = program.dialogDirectory;
  QString chosen = openFileDialog(program, title, filter, start);
  if (chosen.isEmpty()) return QString();
  QString dir = splitPath(chosen).directory;
  // The trailing slash is dropped, except for a root "/", and the folder becomes both the picker's
  // and the shared start.
  if (dir.size() > 1 && dir.endsWith(QLatin1Char('/'))) dir.chop(1);
  ownDirectory = dir;
  program.dialogDirectory = dir;
  return chosen;
}

}  // namespace

QString pickHtmlFile(Program& program) {
  return pick(program, program.fileDialogDirs.htmlPicker, true,
              QStringLiteral("Select an HTML file"),
              QStringLiteral("HTML Files (*.html;*.htm)|*.html;*.htm|All Files (*.*)|*.*"));
}

QString pickAppletFile(Program& program) {
  return pick(program, program.fileDialogDirs.appletPicker, false,
              QStringLiteral("Select an HTML file"),
              QStringLiteral("Applet Files (*.class)|*.class|All Files (*.*)|*.*"));
}

QString pickAnyFile(Program& program) {
  return pick(program, program.fileDialogDirs.anyPicker, false, QStringLiteral("Select a file"),
              QStringLiteral("All Files (*.*)|*.*"));
}

QString pickVideoFile(Program& program) {
  return pick(program, program.fileDialogDirs.videoPicker, true,
              QStringLiteral("Select a video file"),
              QStringLiteral("Video Files (*.avi)|*.avi|All Files (*.*)|*.*"));
}

void confirmDeleteFile(Program& program, const QString& path) {
  MsgResult r = program.prompter().message(
      QStringLiteral("Are you sure you want to delete file ") + path + QStringLiteral("?"),
      QString::fromLatin1(BoxTitle), MsgIcon::Critical, MsgButtons::OKCancel);
  // Cancel returns silently. The file is checked only after the user confirms, so a missing file
  // shows an error at that point.
  if (r != MsgResult::OK) return;
  QFile f(path);
  if (!QFileInfo(path).isFile()) {
    showErrorObject(program, QStringLiteral("File not found: ") + path);
    return;
  }
  if (!f.remove()) {
    showErrorObject(program, f.errorString());
    return;
  }
  program.prompter().message(QStringLiteral("File deleted"), QString::fromLatin1(BoxTitle),
                             MsgIcon::Information, MsgButtons::OK);
}

int loadListFromFile(Program& program, const QString& path, QStringList& list) {
  QFileInfo info(path);
  // A missing or empty file gives 0 and leaves the list as it was. Read lines are appended to the
  // list, not put in its place.
  if (!info.isFile() || info.size() == 0) return 0;
  QString text, error;
  if (!readTextFile(path, &text, nullptr, &error)) {
    showErrorObject(program, error);
    return 0;
  }
  int count = 0;
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    if (end < 0) end = text.size();
    qsizetype stop = end;
    // CR LF and LF both end a line. A final newline adds no empty item: "a\r\nb\n" gives two
    // items.
    if (stop > start && text[stop - 1] == QLatin1Char('\r')) --stop;
    list << text.mid(start, stop - start);
    ++count;
    start = end + 1;
  }
  return count;
}

int saveListToFile(Program& program, const QString& path, const QStringList& list) {
  Q_UNUSED(program);
  // An empty list writes nothing and returns 0, the same value a failed write gives.
  if (list.isEmpty()) return 0;
  QString text;
  for (const QString& item : list) text += item + QStringLiteral("\r\n");
  QString error;
  // A failed write returns 0 without a message.
  if (!writeFileAtomically(path, text.toUtf8(), &error)) return 0;
  return int(list.size());
}

int insertListItem(QStringList& list, int selectedIndex, const QString& text) {
  // A negative or out-of-range index appends. Otherwise the text goes in before the selected item.
  // The new size is returned.
  if (list.isEmpty() || selectedIndex < 0 || selectedIndex >= list.size())
    list.append(text);
  else
    list.insert(selectedIndex, text);
  return int(list.size());
}

void removeAdjacentDuplicates(QStringList& list) {
  QStringList out;
  out.reserve(list.size());
  // Only neighbouring equal entries merge: a, a, b, a becomes a, b, a.
  for (const QString& s : list)
    if (out.isEmpty() || out.last() != s) out << s;
  list = out;
}

bool writeTextFile(Program& program, const QString& path, const QString& text) {
  QString error;
  // CR LF is always added after the text.
  if (!writeFileAtomically(path, (text + QStringLiteral("\r\n")).toUtf8(), &error)) {
    showErrorObject(program, error);
    return false;
  }
  return true;
}

QString qtFilterFromPairs(const QString& filter) {
  // Example: "HTML Files (*.html;*.htm)|*.html;*.htm|All Files (*.*)|*.*" becomes "HTML Files
  // (*.html *.htm);;All Files (*)". The description's own bracketed list is replaced by one built
  // from the patterns, and an unpaired last part is ignored.
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      QString t = p.trimmed();
      patterns << (t == QLatin1String("*.*") ? QStringLiteral("*") : t);
    }
    qsizetype open = description.lastIndexOf(QLatin1Char('('));
    if (open >= 0 && description.endsWith(QLatin1Char(')')))
      description = description.left(open).trimmed();
    const QString list = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    out << (description.isEmpty() ? list : description + QLatin1Char(' ') + list);
  }
  return out.join(QStringLiteral(";;"));
}

}  // namespace vt
