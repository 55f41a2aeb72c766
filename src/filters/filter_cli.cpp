/*
 * Runs the two command-line modes without a window. runFilterCommandLine(argc, argv) opens
 * descriptors 0, 1 and 2 as QFiles and hands the arguments to the stream overload, which picks
 * runFilter or runExtractLinks by the first argument. Each builds a CommandProgram whose
 * StreamPrompter turns every message box into a line on standard error and answers Cancel, so no
 * filter ever waits for a user. runFilter reads a file or standard input, decodes it, sets aside
 * its final line end, filters the rest and writes the result through writeText in the encoding the
 * input was read with.
 */
#include "filters/filter_cli.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>

#include <algorithm>

#include "filters/filter_progress.h"
#include "filters/large_text.h"
#include "filters/link_extraction.h"
#include "filters/text_filters.h"
#include "settings/program.h"
#include "settings/prompter.h"
#include "settings/text_codec.h"
#include "text/line_ends.h"

namespace vt {

namespace {

// The filter names as the menus write them.
const char* const DisplayNames[] = {
    "DOSToUNIX",         "UNIXToDOS",           "stripHTML",
    "ReformatParagraphs", "RemoveAllNewlines",  "RemoveExtraNewlines",
    "RemoveExtraSpaces", "ConvertToIso",        "ExtractLinks",
    "REMOVECONTROLCHARACTERS"};

// Joins the names with ", " for the unknown-filter message.
QString knownNames() {
  QStringList names;
  for (const char* name : DisplayNames) names << QString::fromLatin1(name);
  return names.join(QStringLiteral(", "));
}

// Each message line ends in a single LF whatever the platform, and is converted with the local
// 8-bit encoding.
void writeLine(QIODevice& device, const QString& line) {
  device.write((line + QLatin1Char('\n')).toLocal8Bit());
}

// Message boxes become lines on standard error; nothing is ever asked.
class StreamPrompter : public Prompter {
 public:
  explicit StreamPrompter(QIODevice& err) : m_err(err) {}
  QString context;  // put before each message, e.g. the file name

  // Every box answers Cancel, whatever its buttons; a set context goes between the program name
  // and the text, as in "veltrane: links.txt: text".
  MsgResult message(const QString& text, const QString&, MsgIcon, MsgButtons) override {
    writeLine(m_err, QStringLiteral("veltrane: ") + (context.isEmpty() ? QString() : context +
                                                         QStringLiteral(": ")) + text);
    return MsgResult::Cancel;
  }
  // The dialogs answer empty or nullopt, as though each were dismissed.
  QString openFile(const FileDialogRequest&) override { return {}; }
  QString saveFile(const FileDialogRequest&) override { return {}; }
  QString chooseDirectory(const QString&, const QString&) override { return {}; }
  std::optional<QString> input(const QString&, const QString&, const QString&, bool) override {
    return std::nullopt;
  }
  std::optional<uint32_t> chooseColor(uint32_t, const QString&) override { return std::nullopt; }
  std::optional<FontChoice> chooseFont(const FontChoice&, const QString&) override {
    return std::nullopt;
  }

 private:
  QIODevice& m_err;
};

// A program whose directory is never created: the filters need no file, the
// user's program directory stays untouched, and a run cut short by a closed
// pipe leaves nothing behind.
QString unusedProgramDirectory() {
  // The process id keeps the paths of two runs at the same time apart.
  return QDir::tempPath() + QStringLiteral("/veltrane-filter-") +
         QString::number(QCoreApplication::applicationPid()) + QLatin1Char('/');
}

struct CommandProgram {
  // prompter is declared before program, so it is built first and its address points at a finished
  // object when Program receives it; swapping the two members would break that.
  explicit CommandProgram(QIODevice& err)
      : prompter(err), program(unusedProgramDirectory(), &prompter) {}
  StreamPrompter prompter;
  Program program;
};

// Exit code 2 means a wrong command line; read and filter failures return 1.
int usageError(QIODevice& err, const QString& text) {
  writeLine(err, QStringLiteral("veltrane: ") + text);
  writeLine(err, QStringLiteral("Try 'veltrane --help'."));
  return 2;
}

// Writes the text in the encoding, a piece at a time, so that no second copy
// of a big result is made.
bool writeText(QIODevice& out, QIODevice& err, const QString& text, TextEncoding encoding) {
  // 65536 UTF-16 units per piece.
  constexpr qsizetype Piece = qsizetype(1) << 16;
  for (qsizetype pos = 0; pos < text.size();) {
    qsizetype length = std::min(Piece, text.size() - pos);
    // A character beyond U+FFFF stays whole.
    if (pos + length < text.size() && text.at(pos + length - 1).isHighSurrogate()) --length;
    const QByteArray bytes = encodeText(text.mid(pos, length), encoding);
    // A short write counts as failure: the reason goes to err and the rest of the text is not
    // written.
    if (out.write(bytes) != bytes.size()) {
      writeLine(err, QStringLiteral("veltrane: cannot write the result: ") + out.errorString());
      return false;
    }
    pos += length;
  }
  return true;
}

int runFilter(const QStringList& args, QIODevice& in, QIODevice& out, QIODevice& err) {
  // args[0] is "--filter" itself, so a valid call has 2 or 3 entries: the option, the name and
  // perhaps a file.
  if (args.size() < 2) return usageError(err, QStringLiteral("--filter needs a filter name"));
  if (args.size() > 3) return usageError(err, QStringLiteral("too many arguments for --filter"));
  const QString name = args.at(1);
  if (!isKnownFilter(name))
    return usageError(err, QStringLiteral("unknown filter \"%1\"; the filters are %2")
                               .arg(name, knownNames()));
  QByteArray bytes;
  if (args.size() == 3) {
    QString error;
    if (!readLargeFile(args.at(2), &bytes, &error)) {
      writeLine(err, QStringLiteral("veltrane: cannot read %1: %2").arg(args.at(2), error));
      return 1;
    }
  } else {
    // With no file argument the whole of standard input is read before filtering starts.
    bytes = in.readAll();
  }
  TextEncoding encoding = TextEncoding::Utf8;
  // encoding starts as Utf8 and is passed to decodeLargeText by address; whatever it holds
  // afterwards is the encoding writeText uses for the output.
  QString text = decodeLargeText(bytes, &encoding);
  // Releases the raw bytes so the input is not held twice while the filter runs.
  bytes = QByteArray();
  // The file's lines are filtered as a document's are: its final line end,
  // or the lack of one, stays.
  const QString lineEnd = text.right(trailingLineEndLength(text));
  // The chopped tail is handed back to fitFilterResult after filtering.
  text.chop(lineEnd.size());
  CommandProgram command(err);
  NullFilterProgress progress;
  FilterEnd end = FilterEnd::Done;
  // applyFilter reports through end how the filter finished; the progress it gets shows nothing.
  QString result = applyFilter(command.program, name, text, progress, &end);
  // A filter that failed has said why; its partial text is not passed on.
  if (end != FilterEnd::Done) return 1;
  // The input is released before the result is fitted and encoded.
  text = QString();
  result = fitFilterResult(command.program, name, result, lineEnd);
  return writeText(out, err, result, encoding) ? 0 : 1;
}

int runExtractLinks(const QStringList& args, QIODevice& out, QIODevice& err) {
  // args[0] is "--extract-links"; args[1] must be the file.
  if (args.size() < 2) return usageError(err, QStringLiteral("--extract-links needs a file"));
  if (args.size() > 2)
    return usageError(err, QStringLiteral("too many arguments for --extract-links"));
  CommandProgram command(err);
  // With the file name as context, every message reads "veltrane: FILE: ...".
  command.prompter.context = args.at(1);
  NullFilterProgress progress;
  QStringList links;
  LinkFileInfo info;
  const int total = extractLinksFromFile(command.program, args.at(1), links, progress, &info);
  QString lines;
  // Each link is followed by LF, so an empty list writes no bytes.
  for (const QString& link : links) {
    lines += link;
    lines += QLatin1Char('\n');
  }
  if (!writeText(out, err, lines, info.encoding)) return 1;
  // The total goes to standard error only after every link was written successfully.
  writeLine(err, QStringLiteral("Total Links extracted: ") + QString::number(total));
  // Exit code 1 when reading failed or the extraction did not end Done, although the links
  // gathered so far were already written.
  return info.readFailed || info.end != FilterEnd::Done ? 1 : 0;
}

}  // namespace

std::optional<int> runFilterCommandLine(const QStringList& args, QIODevice& in, QIODevice& out,
                                        QIODevice& err) {
  // nullopt leaves the arguments to the ordinary start.
  if (args.isEmpty()) return std::nullopt;
  if (args.first() == QLatin1String("--filter")) return runFilter(args, in, out, err);
  if (args.first() == QLatin1String("--extract-links")) return runExtractLinks(args, out, err);
  return std::nullopt;
}

std::optional<int> runFilterCommandLine(int argc, char** argv) {
  QStringList args;
  // argv[0] is skipped; QFile::decodeName decodes each argument with the local file name encoding.
  for (int i = 1; i < argc; ++i) args << QFile::decodeName(argv[i]);
  // Checked before any descriptor is opened, so an ordinary start leaves standard input, output
  // and error alone.
  if (args.isEmpty() ||
      (args.first() != QLatin1String("--filter") && args.first() != QLatin1String("--extract-links")))
    return std::nullopt;
  QFile in, out, err;
  in.open(0, QIODevice::ReadOnly);
  // Unbuffered, so every write goes straight to the descriptor and nothing waits in a buffer when
  // the process ends.
  out.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered);
  err.open(2, QIODevice::WriteOnly | QIODevice::Unbuffered);
  return runFilterCommandLine(args, in, out, err);
}

QString filterCommandLineUsage() {
  // 15 blanks line the names up with the description text below.
  const QString indent(15, QLatin1Char(' '));
  QString names;
  QString line = indent;
  for (const char* name : DisplayNames) {
    const QString item = QString::fromLatin1(name) + QLatin1Char(',');
    // Starts a new line when the blank and the item would take it past 79 characters.
    if (line.size() + 1 + item.size() > 79) {
      names += line + QLatin1Char('\n');
      line = indent;
    }
    if (line.size() > indent.size()) line += QLatin1Char(' ');
    line += item;
  }
  // Drops the comma after the last name.
  line.chop(1);
  names += line + QLatin1Char('\n');
  return QStringLiteral(
             "  --filter NAME [FILE]\n"
             "               run the text filter NAME over FILE, or over standard input,\n"
             "               and write the result to standard output in the encoding\n"
             "               the input was read with; NAME (any case) is one of\n") +
         names +
         QStringLiteral(
             "  --extract-links FILE\n"
             "               print the links of FILE, one a line, and their number on\n"
             "               standard error\n");
}

}  // namespace vt
