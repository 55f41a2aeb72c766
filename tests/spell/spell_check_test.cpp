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

// The words as checked: their references decoded.
QStringList wordsOf(const QString& text) {
  QStringList out;
  for (const TextRange& r : checkableWords(text)) out << wordSpelling(text, r);
  return out;
}

struct WordsCase {
  const char* text;  // UTF-8
  QStringList words;
};

void expectWords(std::initializer_list<WordsCase> cases) {
  for (const WordsCase& c : cases)
    EXPECT_EQ(wordsOf(QString::fromUtf8(c.text)), c.words) << c.text;
}

TEST(SpellWords, OnlyTextOutsideMarkup) {
  expectWords({
      {"<a href=\"teh\">teh</a>", {"teh"}},
      {"<P ALIGN=center>Hello wrld</P>", {"Hello", "wrld"}},
      {"don't stop", {"don't", "stop"}},
      {"<!-- teh --> a <script>var teh;</script> b", {"a", "b"}},
      {"<style>p { colr: red }</style>", {}},
      {"\xc3\xa9t\xc3\xa9 na\xc3\xafve", {"\xc3\xa9t\xc3\xa9", "na\xc3\xafve"}},
      {"<IMG ALT=\"caf&eacute;\"><B>bo</B>ld", {"bo", "ld"}},
      {"<script>a &amp;&amp; teh</script><!-- &eacute;teh -->", {}},
      {"", {}},
  });
}

// A reference is the character it names: a blank or punctuation separates
// words, a letter or an apostrophe belongs to its word.
TEST(SpellWords, ReferencesReadAsTheirCharacters) {
  expectWords({
      {"Line&nbsp;1:&nbsp;preceeded&nbsp;by", {"Line", "preceeded", "by"}},
      {"&lt;teh&gt; &quot;wrod&quot; a&amp;b", {"teh", "wrod", "a", "b"}},
      {"x&mdash;teh&hellip; &copy;Ann", {"x", "teh", "Ann"}},
      {"ab&unknown;cd &#8212;ef", {"ab", "cd", "ef"}},
      {"caf&eacute; &#233;t&#233; na&#xEF;ve &Eacute;COLE",
       {"caf\xc3\xa9", "\xc3\xa9t\xc3\xa9", "na\xc3\xafve", "\xc3\x89" "COLE"}},
      {"isn&rsquo;t don&#39;t won&#146;t", {"isn\xe2\x80\x99t", "don't", "won\xe2\x80\x99t"}},
      {"caf&eacute; is &nbsp;open", {"caf\xc3\xa9", "is", "open"}},
  });
}

// Tokens that are not prose are skipped whole; words with digits are names or
// numbers.
TEST(SpellWords, AddressesPathsNamesAndNumbersAreSkipped) {
  expectWords({
      {"see http://java.sun.com/products/jdk/1.1/docs/api/java.text.DecimalFormat.html now",
       {"see", "now"}},
      {"(www.example.com) &lt;https://example.com/a?b=1&amp;c=2&gt;", {}},
      {"mail ann@example.org.", {"mail"}},
      {"/usr/lib/libfoo.so ~/bin C:\\Windows\\system32 src/main.cpp ./configure", {}},
      {"index.html, Node.js and &lt;stdio.h&gt;", {"and"}},
      {"and/or input/output", {"and", "or", "input", "output"}},
      {"the 2nd-last 3rd or 4th 0xff u8 F5 x_y abc123", {"the", "last", "or"}},
      {"isn't up\xe2\x80\x99 'quoted' rock'n'roll 1990's", {"isn't", "up", "quoted", "rock'n'roll"}},
  });
}

TEST(SpellWords, BlocksAreWholeLinesClosedPastTheLimit) {
  const QString line = QString(9999, u'a') + "\r\n";  // 10001 characters
  const QString text = line + line + line;
  const QVector<TextRange> blocks = spellBlocks(text);
  ASSERT_EQ(blocks.size(), 2);
  EXPECT_EQ(blocks[0], (TextRange{0, 20002}));  // grows past 16383 by one line
  EXPECT_EQ(blocks[1], (TextRange{20002, 10001}));
  EXPECT_TRUE(spellBlocks("").isEmpty());
  EXPECT_EQ(spellBlocks("x"), (QVector<TextRange>{{0, 1}}));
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
  QStringList shown;      // the text of the word in the block
  QStringList spellings;  // the word as checked
  SpellDecision ask(const SpellQuestion& q) override {
    shown << q.block.mid(q.word.start, q.word.length);
    spellings << q.spelling;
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
      checkSpelling("teh cat sat\r\non teh mat zorp zorp\r\nblub blub\r\n", engine, prompt);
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
  const SpellRunResult r = checkSpelling(text, engine, prompt);
  EXPECT_EQ(r.text, text);
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(prompt.shown, QStringList{"cta"});
}

// A word with a reference in it is checked decoded and replaced whole.
TEST(SpellRun, AWordWithAReferenceIsReplacedWhole) {
  ListEngine engine;
  engine.good.insert(QString::fromUtf8("caf\xc3\xa9"));
  QueuePrompt prompt;
  prompt.answers = {{SpellAction::Replace, QString::fromUtf8("caf\xc3\xa9")},
                    {SpellAction::Replace, QString::fromUtf8("na\xc3\xafve")}};
  const SpellRunResult r =
      checkSpelling("the caf&eacute; sat on a caf&eacute;e&nbsp;mat na&#239;ev", engine, prompt);
  EXPECT_EQ(prompt.shown, (QStringList{"caf&eacute;e", "na&#239;ev"}));
  EXPECT_EQ(prompt.spellings, (QStringList{QString::fromUtf8("caf\xc3\xa9" "e"),
                                           QString::fromUtf8("na\xc3\xaf" "ev")}));
  EXPECT_EQ(r.text, QString::fromUtf8("the caf&eacute; sat on a caf\xc3\xa9&nbsp;mat na\xc3\xafve"));
  EXPECT_TRUE(r.changed);
}

TEST(SpellRun, CancelInTheSecondBlockKeepsTheFirstCorrection) {
  ListEngine engine;
  QueuePrompt prompt;
  prompt.answers = {{SpellAction::Replace, "cat"}, {SpellAction::Cancel, {}}};
  const QString line = QString("a ").repeated(5000) + "\r\n";  // 10002 characters
  const QString text = "cta " + line + line + "teh\r\n" + line + "zorp\r\n";
  const SpellRunResult r = checkSpelling(text, engine, prompt);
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
  auto engine = openEnchantEngine("en_US", &error);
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

  EXPECT_FALSE(openEnchantEngine("xx_NOPE", &error));
  EXPECT_EQ(dictionaryTagForLocale("de_DE.UTF-8"), "de_DE");
  EXPECT_EQ(dictionaryTagForLocale("sr_RS@latin"), "sr_RS");
  EXPECT_EQ(dictionaryTagForLocale("C.UTF-8"), "");
}

TEST(SpellCommandLine, ListsMisspeltWordsOutsideMarkup) {
  QTemporaryDir dir;
  qputenv("ENCHANT_CONFIG_DIR", dir.path().toUtf8());
  qputenv("LC_ALL", "en_US.UTF-8");
  const QString page = dir.filePath("page.html");
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<P TITLE=\"wrng\">teh cat</P> &amp; wrld teh\r\n<!-- xqz -->\r\n"
          "<P>Line&nbsp;1:&nbsp;preceeded&nbsp;by the 2nd-last, see "
          "http://java.sun.com/products/jdk/1.1/docs/api/java.text.DecimalFormat.html "
          "or &lt;ann@example.org&gt; in /usr/share/doc.</P>");
  f.close();
  QBuffer out, err;
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  EXPECT_EQ(runSpellCommandLine({"--spell-list", page}, out, err), 0) << err.data().toStdString();
  EXPECT_EQ(out.data(), "teh\nwrld\nteh\npreceeded\n");
  EXPECT_EQ(runSpellCommandLine({"--spell-list"}, out, err), 2);
  EXPECT_EQ(runSpellCommandLine({"--spell-list", dir.filePath("missing.html")}, out, err), 1);
  EXPECT_FALSE(runSpellCommandLine({"--filter", "x"}, out, err).has_value());
}

}  // namespace
}  // namespace vt
