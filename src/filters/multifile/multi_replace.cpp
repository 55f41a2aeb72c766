/*
 * Replaces one text by another across a list of files and builds every message the replace dialog
 * shows. replaceAllInText does the matching on decoded text; replaceInFileBytes wraps it with
 * encoding detection, decoding, byte order mark handling and re-encoding; backupPathFor and
 * backupConflictText decide where originals are saved and refuse lists whose backups would clash.
 * startMultiFileReplace runs its checks and the confirmation first, then replaceInAllFiles reads
 * each file, queues changed files and their backups on a BatchWriter, and tallies results in the
 * writer's callback. Queued writes are committed only at the end of the run or on interruption.
 */
#include "filters/multifile/multi_replace.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QSet>

#include <cstring>

#include "filters/multifile/batch_writer.h"
#include "filters/multifile/text_search.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "settings/safe_write.h"

namespace vt {

const char* const MultiFileTitle = "Multiple File Replace";
const char* const MultiFileHelpTitle = "Multiple file replace";
const char* const InterruptedTitle = "Multiple file search and replace";

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Character classes of the edit control's whole-word rule.
enum class CharClass { Space, NewLine, Word, Punctuation };

// ASCII is classed directly: CR and LF are line ends, other controls and space are blanks,
// letters, digits and "_" are word characters, and everything else is punctuation. Beyond ASCII
// the Unicode category decides, so "é" (Letter_Lowercase) is a word character and U+2028 is a line
// end.
CharClass classOf(char32_t c) {
  if (c < 0x80) {
    if (c == '\r' || c == '\n') return CharClass::NewLine;
    if (c < 0x20 || c == ' ') return CharClass::Space;
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')
      return CharClass::Word;
    return CharClass::Punctuation;
  }
  switch (QChar::category(c)) {
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return CharClass::NewLine;
    case QChar::Separator_Space:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
      return CharClass::Space;
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
      return CharClass::Word;
    default:
      return CharClass::Punctuation;
  }
}

// A lone surrogate is returned as its own code unit; classOf then files it under Other_Surrogate,
// which makes it a blank.
char32_t codePointAt(QStringView s, qsizetype i) {
  const QChar c = s[i];
  if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
    return QChar::surrogateToUcs4(c, s[i + 1]);
  return c.unicode();
}

// i must be above zero. The pair is joined only when a high surrogate really precedes the low one.
char32_t codePointBefore(QStringView s, qsizetype i) {
  const QChar c = s[i - 1];
  if (c.isLowSurrogate() && i >= 2 && s[i - 2].isHighSurrogate())
    return QChar::surrogateToUcs4(s[i - 2], c);
  return c.unicode();
}

// A whole-word match must start and end on a word or punctuation character, so a find text that
// begins or ends with a blank never matches as a whole word.
bool wordish(CharClass c) { return c == CharClass::Word || c == CharClass::Punctuation; }

// The edit control ignores the case of ASCII letters only (É and é differ).
QString folded(QStringView text) {
  // Only the code units 'A' to 'Z' change. The unsigned subtraction wraps anything below 'A' to a
  // large value, so one compare covers both bounds: 'Z' gives 25 and becomes 'z', while 'É' stays
  // as it is. The length never changes, so positions in the folded text are positions in the
  // original.
  QString out = text.toString();
  for (QChar& c : out)
    if (unsigned(c.unicode() - u'A') < 26u) c = QChar(c.unicode() | 0x20);
  return out;
}

bool isAsciiText(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

// An empty find text returns 0 and leaves out untouched. hay and needle are used only for locating
// matches; the characters that are classified and copied always come from text.
int replaceAllInText(QStringView text, const ReplaceOptions& options, QString* out) {
  if (options.find.isEmpty()) return 0;
  QString foldedText, foldedFind;
  QStringView hay = text, needle = options.find;
  if (!options.matchCase) {
    foldedText = folded(text);
    foldedFind = folded(options.find);
    hay = foldedText;
    needle = foldedFind;
  }
  QString result;
  int count = 0;
  qsizetype copied = 0;  // text before this is in result
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = hay.indexOf(needle, from);
    if (at < 0) break;
    const qsizetype end = at + needle.size();
    // Example: "ab ab" with find "ab". At 0 nothing precedes the match, and 'b' (word) meets ' '
    // (blank) at its end, so it is accepted. At 3, ' ' precedes 'a', so that match is accepted
    // too.
    if (options.wholeWord) {
      // The class of the character before the match, as the document now
      // stands: right after a replacement that is the replacement's last one.
      bool startOk = true;
      const CharClass first = classOf(codePointAt(text, at));
      if (at > 0) {
        // The match starts exactly where the previous replacement ended. If result is still empty,
        // because an empty replacement left nothing before it, the match counts as starting the
        // document.
        if (at == copied && count > 0) {
          if (!result.isEmpty())
            startOk = wordish(first) && first != classOf(codePointBefore(result, result.size()));
        } else {
          startOk = wordish(first) && first != classOf(codePointBefore(text, at));
        }
      }
      bool endOk = true;
      if (end < text.size()) {
        const CharClass last = classOf(codePointBefore(text, end));
        endOk = wordish(last) && last != classOf(codePointAt(text, end));
      }
      if (!startOk || !endOk) {
        // A rejected candidate moves the search on by one character only, so a match overlapping
        // it can still be found. A surrogate pair is stepped over as a whole.
        from = at + (text[at].isHighSurrogate() ? 2 : 1);
        continue;
      }
    }
    // The result is allocated only once the first match is accepted, so text without matches costs
    // no copy.
    if (count == 0) result.reserve(text.size() + 16);
    result.append(text.mid(copied, at - copied));
    result.append(options.replace);
    copied = end;
    from = end;
    ++count;
  }
  // With no replacement out keeps its old value; callers test the count, not out.
  if (count == 0) return 0;
  result.append(text.mid(copied));
  *out = std::move(result);
  return count;
}

// Returns 0 for an empty find text or an empty file, and out is then left as it was.
int replaceInFileBytes(const QByteArray& bytes, const ReplaceOptions& options, QByteArray* out) {
  if (options.find.isEmpty() || bytes.isEmpty()) return 0;
  // Most files of a list hold no match. An ASCII text is the same bytes in
  // both encodings, so a file whose bytes lack it needs no decoding.
  if (isAsciiText(options.find) && !TextFinder(options.find, options.matchCase).containsBytes(bytes))
    return 0;
  // For a non-ASCII find text the prefilter is skipped and the file is always decoded.
  const TextEncoding encoding = detectEncoding(bytes);
  // The decoder drops a byte order mark; the edit control keeps it, and so does this.
  const QByteArray bom = encoding == TextEncoding::Utf8 && bytes.startsWith("\xef\xbb\xbf")
                             ? QByteArray("\xef\xbb\xbf")
                             : QByteArray();
  // The byte order mark is cut off before decoding and put back in front of the encoded result, so
  // it survives even though the decoder does not return it.
  const QString text = decodeText(bom.isEmpty() ? bytes : bytes.mid(bom.size()), encoding);
  QString replaced;
  const int count = replaceAllInText(text, options, &replaced);
  if (count > 0) *out = bom + encodeText(replaced, encoding);
  return count;
}

// The dot counts only when it lies after the last "/", so "/x/r.txt" gives "/x/r.BAK" but "/a.b/c"
// gives "/a.b/c.BAK". The suffix is always upper case.
QString backupPathFor(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > slash ? path.left(dot) : path;
  return stem + QStringLiteral(".BAK");
}

bool isBackupFile(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  return dot > slash && path.mid(dot).compare(QLatin1String(".BAK"), Qt::CaseInsensitive) == 0;
}

// Backup files themselves are left out of sources because they get no backup of their own. The
// QMap keeps the lines in backup-path order. Example: "/d/r.txt" and "/d/r.htm" both map to
// "/d/r.BAK", which produces one line naming both. A listed "/d/r.BAK" adds a second line.
QString backupConflictText(const QStringList& files) {
  const QSet<QString> listed(files.cbegin(), files.cend());
  QMap<QString, QStringList> sources;  // backup path -> files backed up there
  for (const QString& f : files)
    if (!isBackupFile(f)) sources[backupPathFor(f)].append(f);
  QStringList lines;
  for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
    if (it.value().size() > 1) {
      QStringList names;
      for (const QString& f : it.value()) names << quoted(f);
      lines << names.join(QStringLiteral(" and ")) + QStringLiteral(" would all be backed up as ") +
                   quoted(it.key()) + QLatin1Char('.');
    }
    // The check against the list compares strings exactly, so a listed "r.bak" is not taken for
    // "r.BAK" here.
    if (listed.contains(it.key()))
      lines << QStringLiteral("The backup of ") + quoted(it.value().first()) +
                   QStringLiteral(" would overwrite ") + quoted(it.key()) +
                   QStringLiteral(", which is in the list.");
  }
  if (lines.isEmpty()) return QString();
  constexpr int Shown = 10;
  // Example: with 12 lines, the first 10 are kept and "And 2 more." is appended.
  const qsizetype more = lines.size() - Shown;
  if (more > 0) {
    lines = lines.mid(0, Shown);
    lines << QStringLiteral("And ") + QString::number(more) + QStringLiteral(" more.");
  }
  return QStringLiteral("Backup copies would overwrite one another or files in the list:") + CRLF +
         CRLF + lines.join(CRLF) + CRLF + CRLF +
         QStringLiteral("Remove these files from the list, or turn off \"Create backups\".");
}

QString emptyListHelpText() {
  const QString para = CRLF + CRLF;
  return QStringLiteral("There are no files in the search list.") + para +
         QStringLiteral("To transfer files to the list, click on a file name in the left hand file "
                        "list and then click on the arrow button below it.") +
         para +
         QStringLiteral("You may select multiple files by using the <Ctrl> key when clicking or by "
                        "dragging the mouse across several file names.") +
         para +
         QStringLiteral("You can quickly tranfer all the file names in a directory by using the "
                        "\"Transfer all\" button.");
}

QString noFindText() {
  return QStringLiteral("There is no text in the \"Find:\" box. There is nothing to replace.");
}

QString replaceQuestionText(const QString& find, const QString& replace, bool backups) {
  QString q;
  if (!replace.isEmpty())
    q = QStringLiteral("The text, \"") + find +
        QStringLiteral("\", in all files in the search list will be replaced with \"") + replace +
        QStringLiteral("\".");
  else
    q = QStringLiteral("No replacement text has been selected.") + CRLF + CRLF +
        QStringLiteral("The text, \"") + find +
        QStringLiteral("\", will be replaced with nothing. That is, it will be deleted from all "
                       "files in the search list.");
  q += CRLF + CRLF;
  q += backups ? QStringLiteral("A backup copy, with the suffix, \".BAK\", will be created for each "
                                "file, in its current directory. Existing backups will be "
                                "overwritten.")
               : QStringLiteral("No backup copies will be created.");
  q += CRLF + CRLF + QStringLiteral("Would you like to continue?");
  return q;
}

QString backupFileQuestionText(const QString& path) {
  return QStringLiteral("File, \"") + path +
         QStringLiteral("\", has the same suffix, \".BAK\", as its backup file. Therefore, no "
                        "additional backup will be created for this file.  Do you still want to "
                        "use it for search and replace?");
}

QString replaceInterruptedText() { return QStringLiteral("Search interrupted by user."); }

QString replaceSummaryText(int searched, int modified) {
  QString s, m;
  if (searched == 0) s = QStringLiteral("No files have been searched.");
  else if (searched == 1) s = QStringLiteral("One file has been searched.");
  else s = QString::number(searched) + QStringLiteral(" files have been searched.");
  if (modified == 0) m = QStringLiteral(" No files have been modified.");
  else if (modified == 1) m = QStringLiteral("One file has been modified.");
  else m = QString::number(modified) + QStringLiteral(" files have been modified.");
  return QStringLiteral("Multiple file search and replace complete. ") + CRLF + CRLF + s + CRLF +
         CRLF + m;
}

QString replaceFailuresText(const QStringList& failures) {
  const qsizetype n = failures.size();
  QString text = n == 1 ? QStringLiteral("One file could not be searched or changed:")
                        : QString::number(n) + QStringLiteral(" files could not be searched or changed:");
  // At most 15 errors are listed. Example: 20 failures show 15 lines, then "And 5 more.".
  constexpr int Shown = 15;
  text += CRLF + CRLF + failures.mid(0, Shown).join(CRLF);
  if (n > Shown) text += CRLF + QStringLiteral("And ") + QString::number(n - Shown) + QStringLiteral(" more.");
  return text;
}

// An empty list returns a zeroed result without showing any progress.
ReplaceRunResult replaceInAllFiles(Program& program, const QStringList& files, bool backups,
                                   const ReplaceOptions& options, MultiFileProgress& progress) {
  ReplaceRunResult result;
  if (files.isEmpty()) return result;
  progress.showProgress();

  // Ids of the queued files (not their backups), and the backups' errors, so a
  // file whose backup failed says why it was left alone.
  QSet<int> fileIds;
  QHash<int, QString> backupErrors;
  QHash<int, int> backupOf;  // file id -> its backup's id
  // The callback learns the outcome of each queued write. An id not in fileIds belongs to a
  // backup, and only its error is kept. A file whose write failed reports its backup's error
  // instead of its own when that backup's failure has already been recorded.
  BatchWriter writer([&](int id, bool ok, const QString& error) {
    if (!fileIds.contains(id)) {
      if (!ok) backupErrors.insert(id, error);
      return;
    }
    if (ok) {
      ++result.modified;
    } else {
      const auto b = backupOf.constFind(id);
      result.failures << (b != backupOf.cend() && backupErrors.contains(*b)
                              ? backupErrors.value(*b) + QStringLiteral(" (the file was left as it was)")
                              : error);
    }
  });

  // The commit happens before the progress closes, so files queued before an interruption are
  // still written.
  auto endOfRun = [&] {
    writer.commit();
    progress.closeProgress();
  };
  auto reportFailures = [&] {
    if (!result.failures.isEmpty()) showErrorObject(program, replaceFailuresText(result.failures));
  };

  QElapsedTimer events;
  events.start();
  for (int i = 0; i < files.size(); ++i) {
    // Events are handled at the first file and then at most about every 10 ms, so a key press can
    // set the interrupt flag without slowing a long list.
    if (i == 0 || events.elapsed() >= 10) {
      progress.processEvents();
      events.restart();
    }
    // The flag is checked right after events are handled, so an Esc pressed during the previous
    // file stops the run before the next file is opened. It is then cleared so it cannot end a
    // later run.
    if (program.interruptFlag) {
      endOfRun();
      program.interruptFlag = false;
      result.interrupted = true;
      program.prompter().message(replaceInterruptedText(), QString::fromLatin1(InterruptedTitle),
                                 MsgIcon::Information, MsgButtons::OK);
      reportFailures();
      return result;
    }
    const QString& path = files.at(i);
    progress.showFile(i, path);
    bool backupThis = backups;
    // Answering No skips the file completely, and it is not counted as searched. Answering Yes
    // works on it without a backup.
    if (backups && isBackupFile(path)) {
      if (program.prompter().message(backupFileQuestionText(path), QString::fromLatin1(MultiFileTitle),
                                     MsgIcon::Information, MsgButtons::YesNo) != MsgResult::Yes)
        continue;
      backupThis = false;
    }

    QByteArray bytes;
    QString error;
    if (!readFileBytes(path, &bytes, &error)) {
      // Never written: a file that could not be read would lose its text.
      result.failures << QStringLiteral("Cannot read ") + path + QStringLiteral(": ") + error;
      continue;
    }
    // Only files that were read count as searched. A file with no match is counted but never
    // written.
    ++result.searched;
    QByteArray changed;
    if (replaceInFileBytes(bytes, options, &changed) == 0) continue;
    // The backup receives the bytes read before the change and is queued before the file, and its
    // id is passed with the file.
    const int backupId = backupThis ? writer.add(backupPathFor(path), bytes) : -1;
    const int id = writer.add(path, changed, backupId);
    fileIds.insert(id);
    if (backupId >= 0) backupOf.insert(id, backupId);
  }
  endOfRun();
  program.prompter().message(replaceSummaryText(result.searched, result.modified),
                             QString::fromLatin1(BoxTitle), MsgIcon::Information, MsgButtons::OK);
  reportFailures();
  return result;
}

// A leftover interrupt is cleared first. The checks run in this order: an empty list, an empty
// find text, backup clashes (only when backups are on), and then the question. True means the run
// took place, even if it was interrupted.
bool startMultiFileReplace(Program& program, const QStringList& files, bool backups,
                           const ReplaceOptions& options, MultiFileProgress& progress,
                           ReplaceRunResult* result) {
  program.interruptFlag = false;
  Prompter& p = program.prompter();
  if (files.isEmpty()) {
    p.message(emptyListHelpText(), QString::fromLatin1(MultiFileHelpTitle), MsgIcon::Information,
              MsgButtons::OK);
    return false;
  }
  if (options.find.isEmpty()) {
    p.message(noFindText(), QString::fromLatin1(BoxTitle), MsgIcon::Information, MsgButtons::OK);
    return false;
  }
  if (backups) {
    const QString conflicts = backupConflictText(files);
    if (!conflicts.isEmpty()) {
      p.message(conflicts, QString::fromLatin1(MultiFileTitle), MsgIcon::Exclamation, MsgButtons::OK);
      return false;
    }
  }
  if (p.message(replaceQuestionText(options.find, options.replace, backups),
                QString::fromLatin1(MultiFileTitle), MsgIcon::Information,
                MsgButtons::OKCancel) != MsgResult::OK)
    return false;
  const ReplaceRunResult r = replaceInAllFiles(program, files, backups, options, progress);
  if (result) *result = r;
  return true;
}

}  // namespace vt
