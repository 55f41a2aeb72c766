#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <deque>

#include <QBuffer>

#include "spell/spell_check.h"
#include "spell/spell_cli.h"
#include "spell/spell_engine.h"

namespace vt {
namespace {

QStringList wordsOf(const QString& text) {
  QStringList out;
  for (const TextRange& r : CheckableWords(text)) out << text.mid(r.start, r.length);
  return out;
}

TEST(SpellWords, OnlyTextOutsideMarkup) {
  struct Case {
    const char* text;
    QStringList words;
  } cases[] = {
      {"<a href=\"teh\">teh</a>", {"teh"}},
      {"<P ALIGN=center>Hello wrld</P>", {"Hello", "wrld"}},
      {"caf&eacute; is &nbsp;open", {"is"}},          // words joined to entities are skipped
      {"don't stop", {"don't", "stop"}},
      {"abc123 x_y ok", {"ok"}},                      // digits and underscores: not words
      {"<!-- teh --> a <script>var teh;</script> b", {"a", "b"}},
      {"<style>p { colr: red }</style>", {}},
      {"\xc3\xa9t\xc3\xa9 na\xc3\xafve", {"\xc3\xa9t\xc3\xa9", "na\xc3\xafve"}},
      {"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(wordsOf(QString::fromUtf8(c.text)), c.words) << c.text;
}

TEST(SpellWords, BlocksAreWholeLinesClosedPastTheLimit) {
  const QString line = QString(9999, u'a') + "\r\n";  // 10001 characters
  const QString text = line + line + line;
  const QVector<TextRange> blocks = SpellBlocks(text);
  ASSERT_EQ(blocks.size(), 2);
  EXPECT_EQ(blocks[0], (TextRange{0, 20002}));  // grows past 16383 by one line
  EXPECT_EQ(blocks[1], (TextRange{20002, 10001}));
  EXPECT_TRUE(SpellBlocks("").isEmpty());
  EXPECT_EQ(SpellBlocks("x"), (QVector<TextRange>{{0, 1}}));
}

// An engine that knows a fixed word list and counts its calls.
class ListEngine : public SpellEngine {
 public:
  QSet<QString> good{"the", "cat", "sat", "on", "mat", "a"};
  int checks = 0;
  int suggestCalls = 0;
  QStringList added, ignored;
  bool check(const QString& w) override {
    ++checks;
    return good.contains(w);
  }
  QStringList suggest(const QString&) override {
    ++suggestCalls;
    return {"the"};
  }
  void add(const QString& w) override { added << w; good.insert(w); }
  void ignoreAll(const QString& w) override { ignored << w; }
};

// Answers from a queue and records the words it was shown.
class QueuePrompt : public SpellPrompt {
 public:
  std::deque<SpellDecision> answers;
  QStringList shown;
  SpellDecision ask(const SpellQuestion& q) override {
    shown << q.block.mid(q.word.start, q.word.length);
    SpellDecision d = answers.empty() ? SpellDecision{} : answers.front();
    if (!answers.empty()) answers.pop_front();
    return d;
  }
};

TEST(SpellRun, ReplaceIgnoreAddAndCache) {
  ListEngine engine;
  QueuePrompt prompt;
  prompt.answers = {{SpellAction::Replace, "the"}, {SpellAction::Ignore, {}},
                    {SpellAction::IgnoreAll, {}}, {SpellAction::Add, {}}};
  const SpellRunResult r =
      CheckSpelling("teh cat sat\r\non teh mat zorp zorp\r\nblub blub\r\n", engine, prompt);
  // "teh" is asked about twice (replaced, then ignored once), "zorp" once (then
  // ignored for the run), "blub" once (then added).
  EXPECT_EQ(prompt.shown, (QStringList{"teh", "teh", "zorp", "blub"}));
  EXPECT_EQ(r.text, "the cat sat\r\non teh mat zorp zorp\r\nblub blub\r\n");
  EXPECT_TRUE(r.changed);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(engine.checks, 7);        // once per distinct word
  EXPECT_EQ(engine.suggestCalls, 0);  // only asked for when the prompt wants them
  EXPECT_EQ(engine.ignored, QStringList{"zorp"});
  EXPECT_EQ(engine.added, QStringList{"blub"});
}

TEST(SpellRun, NoCorrectionLeavesTheTextAsItWas) {
  ListEngine engine;
  QueuePrompt prompt;  // ignores everything
  const QString text = "the <B>cta</B> sat";  // no final line end
  const SpellRunResult r = CheckSpelling(text, engine, prompt);
  EXPECT_EQ(r.text, text);
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(prompt.shown, QStringList{"cta"});
}

TEST(SpellRun, CancelInTheSecondBlockKeepsTheFirstCorrection) {
  ListEngine engine;
  QueuePrompt prompt;
  prompt.answers = {{SpellAction::Replace, "cat"}, {SpellAction::Cancel, {}}};
  const QString line = QString("a ").repeated(5000) + "\r\n";  // 10002 characters
  const QString text = "cta " + line + line + "teh\r\n" + line + "zorp\r\n";
  const SpellRunResult r = CheckSpelling(text, engine, prompt);
  EXPECT_TRUE(r.cancelled);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(r.text, "cat " + line + line + "teh\r\n" + line + "zorp\r\n");
  EXPECT_EQ(prompt.shown, (QStringList{"cta", "teh"}));  // nothing asked after the cancel
}

// The real engine over the system's dictionaries, with the personal word list
// in a temporary directory.
TEST(SpellEngineEnchant, ChecksSuggestsAndAdds) {
  QTemporaryDir config;
  qputenv("ENCHANT_CONFIG_DIR", config.path().toUtf8());
  QString error;
  auto engine = OpenEnchantEngine("en_US", &error);
  ASSERT_TRUE(engine) << error.toStdString() << " (is hunspell-en-us installed?)";
  EXPECT_TRUE(engine->check("hello"));
  EXPECT_FALSE(engine->check("teh"));
  EXPECT_TRUE(engine->suggest("teh").contains("the"));
  EXPECT_FALSE(engine->check("veltranic"));
  engine->add("veltranic");
  EXPECT_TRUE(engine->check("veltranic"));
  engine.reset();
  // The added word went to the personal list in the temporary directory.
  bool found = false;
  for (const QFileInfo& f : QDir(config.path()).entryInfoList(QDir::Files))
    if (QFile(f.filePath()).open(QIODevice::ReadOnly)) {
      QFile file(f.filePath());
      file.open(QIODevice::ReadOnly);
      found = found || file.readAll().contains("veltranic");
    }
  EXPECT_TRUE(found);

  EXPECT_FALSE(OpenEnchantEngine("xx_NOPE", &error));
  EXPECT_EQ(DictionaryTagForLocale("de_DE.UTF-8"), "de_DE");
  EXPECT_EQ(DictionaryTagForLocale("sr_RS@latin"), "sr_RS");
  EXPECT_EQ(DictionaryTagForLocale("C.UTF-8"), "");
}

TEST(SpellCommandLine, ListsMisspeltWordsOutsideMarkup) {
  QTemporaryDir dir;
  qputenv("ENCHANT_CONFIG_DIR", dir.path().toUtf8());
  qputenv("LC_ALL", "en_US.UTF-8");
  const QString page = dir.filePath("page.html");
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<P TITLE=\"wrng\">teh cat</P> &amp; wrld teh\r\n<!-- xqz -->");
  f.close();
  QBuffer out, err;
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  EXPECT_EQ(RunSpellCommandLine({"--spell-list", page}, out, err), 0) << err.data().toStdString();
  EXPECT_EQ(out.data(), "teh\nwrld\nteh\n");
  EXPECT_EQ(RunSpellCommandLine({"--spell-list"}, out, err), 2);
  EXPECT_EQ(RunSpellCommandLine({"--spell-list", dir.filePath("missing.html")}, out, err), 1);
  EXPECT_FALSE(RunSpellCommandLine({"--filter", "x"}, out, err).has_value());
}

}  // namespace
}  // namespace vt
