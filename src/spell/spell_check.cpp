/*
 * Runs one interactive spell check over a whole text. The checkable words are found once for the
 * whole text and walked in order by nextWord. Each word is handled in the block where it starts,
 * and replacements edit a copy of that block. The edited blocks are joined into the result. Engine
 * answers are cached per decoded spelling in `known`. IgnoreAll and Add mark a word correct for
 * the rest of the run.
 */
#include "spell/spell_check.h"

#include <QHash>

#include "spell/spell_engine.h"

namespace vt {

QVector<TextRange> spellBlocks(const QString& text) {
  QVector<TextRange> blocks;
  qsizetype blockStart = 0;
  qsizetype pos = 0;
  const qsizetype n = text.size();
  while (pos < n) {
    // Each line keeps its '\n'; a last line without one ends at the text's end.
    qsizetype end = text.indexOf(u'\n', pos);
    end = end < 0 ? n : end + 1;
    pos = end;
    // The block closes after the line that crosses the limit. With two 10,000-character lines, the
    // first leaves 10,000 (not over 16,383) and the second reaches 20,000, closing one block of
    // 20,000. A single overlong line thus becomes a block of its own.
    if (pos - blockStart > SpellBlockLimit) {
      blocks.append({blockStart, pos - blockStart});
      blockStart = pos;
    }
  }
  // The remainder, shorter than the limit, becomes the last block.
  if (blockStart < n) blocks.append({blockStart, n - blockStart});
  return blocks;
}

SpellRunResult checkSpelling(const QString& text, SpellEngine& engine, SpellPrompt& prompt) {
  SpellRunResult result;
  QHash<QString, bool> known;  // word -> spelt correctly
  const QVector<TextRange> blocks = spellBlocks(text);
  const QVector<TextRange> allWords = checkableWords(text);
  qsizetype nextWord = 0;
  QString out;
  out.reserve(text.size());
  for (const TextRange& b : blocks) {
    const qsizetype blockEnd = b.start + b.length;
    // After a cancel, each remaining block is copied unchanged.
    if (result.cancelled) {
      out += QStringView(text).mid(b.start, b.length);
      continue;
    }
    QString block = text.mid(b.start, b.length);
    qsizetype shift = 0;  // how far the block's text has moved by replacements
    for (; nextWord < allWords.size() && allWords[nextWord].start < blockEnd; ++nextWord) {
      // After a cancel inside a block, the loop still moves past that block's words without
      // checking them.
      if (result.cancelled) continue;
      const TextRange w = allWords[nextWord];
      const QString word = wordSpelling(text, w);
      ++result.wordsChecked;
      auto found = known.constFind(word);
      bool correct;
      if (found != known.constEnd()) {
        correct = found.value();
      } else {
        correct = engine.check(word);
        known.insert(word, correct);
      }
      if (correct) continue;
      // The word's place in the edited block copy. If "teh" (3) was earlier replaced by "thee"
      // (4), shift is 1 and later words sit one further on.
      const TextRange shown{w.start - b.start + shift, w.length};
      const SpellDecision d =
          prompt.ask({block, shown, word, [&engine, word] { return engine.suggest(word); }});
      switch (d.action) {
        case SpellAction::Replace:
          // A replacement equal to the decoded spelling counts as no change.
          if (d.replacement != word) {
            block.replace(shown.start, shown.length, d.replacement);
            shift += d.replacement.size() - w.length;
            result.changed = true;
          }
          break;
        case SpellAction::Ignore:
          break;
        case SpellAction::IgnoreAll:
          engine.ignoreAll(word);
          // Marking it correct here spares later occurrences the prompt without asking the engine
          // again.
          known.insert(word, true);
          break;
        case SpellAction::Add:
          engine.add(word);
          known.insert(word, true);
          break;
        case SpellAction::Cancel:
          result.cancelled = true;
          break;
      }
    }
    out += block;
  }
  result.text = out;
  return result;
}

}  // namespace vt
