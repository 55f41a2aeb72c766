// Spell checking a 5 MB page whose words are all spelt correctly: the
// classification, the word walk and one engine look-up per distinct word.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "spell/spell_check.h"
#include "spell/spell_engine.h"

namespace {

// The page is built once and kept. Each paragraph takes 12 of the listed words, chosen by (i * 7 +
// w * 3) modulo the word count, followed by a link and an entity. Paragraphs are added until the
// page reaches 5 << 20 = 5 242 880 QString characters.
const QString& correctPage5MB() {
  static const QString page = [] {
    const QStringList words = QStringLiteral(
        "the quick brown fox jumps over a lazy dog while people walk along river "
        "banks under bright summer skies and children play games near old houses "
        "where gardens grow flowers of many colors through long warm evenings "
        "before night falls across quiet towns whose streets hold small shops "
        "selling bread cheese fruit and fresh vegetables every morning")
                                  .split(u' ');
    QString out;
    // Reserving the final size up front avoids repeated reallocation while the page grows.
    out.reserve(5 << 20);
    int i = 0;
    while (out.size() < (5 << 20)) {
      out += QStringLiteral("<P CLASS=\"text\">");
      for (int w = 0; w < 12; ++w) {
        out += words[(i * 7 + w * 3) % words.size()];
        out += u' ';
      }
      out += QStringLiteral("<A HREF=\"page.html\">link</A> &amp; more</P>\r\n");
      ++i;
    }
    return out;
  }();
  return page;
}

// Returns the default decision for any word it is asked about. With every word correct, it should
// not be asked.
class IgnoreAll : public vt::SpellPrompt {
 public:
  vt::SpellDecision ask(const vt::SpellQuestion&) override { return {}; }
};

void BM_SpellCheck_5MB(benchmark::State& state) {
  QString error;
  // Without the en_US dictionary, the benchmark reports the engine's error and does not run.
  auto engine = vt::openEnchantEngine(QStringLiteral("en_US"), &error);
  if (!engine) {
    state.SkipWithError(error.toStdString().c_str());
    return;
  }
  IgnoreAll prompt;
  for (auto _ : state) {
    vt::SpellRunResult r = vt::checkSpelling(correctPage5MB(), *engine, prompt);
    benchmark::DoNotOptimize(r.wordsChecked);
  }
  // size() counts QString characters, so "bytes" here means characters.
  state.SetBytesProcessed(state.iterations() * correctPage5MB().size());
}
BENCHMARK(BM_SpellCheck_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
