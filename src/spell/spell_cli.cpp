/*
 * Prints the misspelt words of a file for the --spell-list command line. It reads the file,
 * decodes it, opens the system spell engine and prints each unknown word in text order, repeating
 * duplicates. Engine answers are cached per decoded spelling.
 */
#include "spell/spell_cli.h"

#include <QFile>
#include <QHash>

#include "settings/safe_write.h"
#include "settings/text_codec.h"
#include "spell/spell_check.h"
#include "spell/spell_engine.h"

namespace vt {

QString spellCommandLineUsage() {
  return QStringLiteral(
      "  --spell-list FILE\n"
      "               print the misspelt words of FILE outside its markup, one a\n"
      "               line (dictionary: the user's language, else en_US)\n");
}

std::optional<int> runSpellCommandLine(const QStringList& args, QIODevice& out, QIODevice& err) {
  // Returning nullopt lets the caller go on with its normal startup.
  if (args.isEmpty() || args.first() != QLatin1String("--spell-list")) return std::nullopt;
  if (args.size() != 2) {
    err.write("veltrane: --spell-list takes one file name\n");
    return 2;
  }
  QByteArray bytes;
  QString error;
  if (!readFileBytes(args[1], &bytes, &error)) {
    err.write(("veltrane: " + args[1] + ": " + error + "\n").toLocal8Bit());
    return 1;
  }
  const QString text = decodeText(bytes);
  auto engine = openSystemSpellEngine(nullptr, &error);
  if (!engine) {
    err.write(("veltrane: " + error + "\n").toLocal8Bit());
    return 1;
  }
  QHash<QString, bool> known;
  QByteArray listing;
  for (const TextRange& r : checkableWords(text)) {
    const QString word = wordSpelling(text, r);
    auto it = known.constFind(word);
    // insert returns an iterator to the stored value, so a new word is checked and cached in one
    // step.
    const bool correct = it != known.constEnd() ? it.value() : *known.insert(word, engine->check(word));
    if (!correct) listing += word.toUtf8() + '\n';
    // The listing is written out whenever it passes 64 KiB, so a huge file does not build one huge
    // buffer.
    if (listing.size() > (1 << 16)) {
      out.write(listing);
      listing.clear();
    }
  }
  out.write(listing);
  return 0;
}

std::optional<int> runSpellCommandLine(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  // Arguments for other commands return here before stdout and stderr are wrapped.
  if (args.isEmpty() || args.first() != QLatin1String("--spell-list")) return std::nullopt;
  QFile out, err;
  (void)out.open(stdout, QIODevice::WriteOnly);
  (void)err.open(stderr, QIODevice::WriteOnly);
  return runSpellCommandLine(args, out, err);
}

}  // namespace vt
