#pragma once
// One spell-checking run over a text: the text is handed over in blocks of
// whole lines (a block grows until it is longer than 16383 characters), the
// words of each block that lie outside markup are checked, and the user decides
// for each misspelt word through a SpellPrompt. A cancel keeps the corrections
// made so far and passes the rest unchecked.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

#include "spell/checkable_words.h"

namespace vt {

class SpellEngine;

// A block is closed once it is longer than this many characters.
inline constexpr qsizetype SpellBlockLimit = 16383;

// The blocks of a text whose lines each end in CR LF (or LF): whole lines,
// each block closed when it is longer than SpellBlockLimit.
QVector<TextRange> spellBlocks(const QString& text);

enum class SpellAction { Replace, Ignore, IgnoreAll, Add, Cancel };

struct SpellDecision {
  SpellAction action = SpellAction::Ignore;
  QString replacement;  // for Replace
};

// What the user is shown for one misspelt word: the block with the word in it,
// the word as checked (its references decoded) and a way to get suggestions
// (asked only for the word shown). A replacement takes the place of the
// word's whole text in the block.
struct SpellQuestion {
  const QString& block;
  TextRange word;
  const QString& spelling;
  std::function<QStringList()> suggestions;
};

class SpellPrompt {
 public:
  virtual ~SpellPrompt() = default;
  virtual SpellDecision ask(const SpellQuestion& question) = 0;
};

struct SpellRunResult {
  QString text;          // the text after the corrections
  bool changed = false;  // some correction was made
  bool cancelled = false;
  int wordsChecked = 0;
};

// Checks the text. Results of the engine are kept per distinct word for the run.
SpellRunResult checkSpelling(const QString& text, SpellEngine& engine, SpellPrompt& prompt);

}  // namespace vt
