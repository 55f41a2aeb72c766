/*
 * Tests the spell-check run over an edit window's text. The fixture opens a new document window,
 * points the spell state at an en_US Enchant engine and at a prompt fed from a queue, and each
 * test sets the text, runs spellCheckWindow, then checks the text, the modified flag, undo and the
 * message boxes. ENCHANT_CONFIG_DIR points at a temporary directory, so personal words and extra
 * dictionaries stay within the test. One test drives the real SpellDialog by timers instead of the
 * queue. Another installs a tiny hunspell dictionary to check the dictionary chooser and its saved
 * setting.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>

#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor_fixture.h"
#include "spell/spell_dialog.h"
#include "spell/spell_engine.h"
#include "spell/spell_run.h"
#include "settings/ini_store.h"

using namespace vt;
using vt::test::EditorFixture;

namespace {

// Answers the questions from a queue and notes each word with its block.
class QueuePrompt : public SpellPrompt {
 public:
  std::deque<SpellDecision> answers;
  QStringList words;
  // The word is cut from the question's block by its start and length, so `words` holds exactly
  // what the run offered. When the queue runs out, a default-constructed decision is returned.
  SpellDecision ask(const SpellQuestion& q) override {
    words << q.block.mid(q.word.start, q.word.length);
    if (answers.empty()) return {};
    SpellDecision d = answers.front();
    answers.pop_front();
    return d;
  }
};

class SpellRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before any engine is opened, so Enchant's configuration, including the personal word
    // list that Add writes, lives in the temporary directory.
    qputenv("ENCHANT_CONFIG_DIR", config.path().toUtf8());
    // Set before newDocument so that it applies to the window made next.
    f.program().options.insertStartTemplate = false;
    window = newDocument(f.program(), &f.window());
    ASSERT_NE(window, nullptr);
    c = window->editControl();
    f.settle();
    SpellCheckState& s = f.program().state<SpellCheckState>();
    // Pins the engine to en_US whatever dictionary is saved; the last test sets this to null to
    // reach the saved choice.
    s.openEngine = [](QString* error) { return openEnchantEngine("en_US", error); };
    // The run asks this fixture-owned prompt instead of showing the dialog; a null prompt brings
    // the real dialog back.
    s.prompt = &prompt;
  }
  // Clears undo, the modified flag and the prompter's messages, so each assertion sees only what
  // the run did; checking starts from offset 0.
  void setText(const QString& text) {
    c->setTextAll(text);
    c->clearUndo();
    c->setCaretOffset(0);
    window->setModified(false);
    f.prompter().clear();
  }
  // Returns false when the run ends before checking: a cancelled part-line question or no
  // dictionary.
  bool run() { return spellCheckWindow(f.program(), window, &f.window()); }

  QTemporaryDir config;
  EditorFixture f;
  QueuePrompt prompt;
  EditWindow* window = nullptr;
  EditControl* c = nullptr;
};

TEST_F(SpellRunTest, OneCorrectionIsOneUndoStep) {
  setText("<P>The cat sat on teh mat.</P>");
  prompt.answers = {{SpellAction::Replace, "the"}};
  EXPECT_TRUE(run());
  EXPECT_EQ(prompt.words, QStringList{"teh"});
  // The text has no final line end and the run adds none.
  EXPECT_EQ(c->textAll(), "<P>The cat sat on the mat.</P>");  // no line end added
  EXPECT_TRUE(window->modified());
  EXPECT_EQ(f.prompter().messages(), QStringList{"Spell check complete."});
  EXPECT_EQ(f.prompter().last().icon, MsgIcon::Exclamation);
  EXPECT_EQ(f.prompter().last().title, "Veltrane Pro");
  // A single undo restores "teh", so the replacement was one undo step.
  c->action(EditAction::Undo);  // undo
  EXPECT_EQ(c->textAll(), "<P>The cat sat on teh mat.</P>");
}

TEST_F(SpellRunTest, NoCorrectionLeavesTextAndModifiedAlone) {
  // "teh" appears both as an attribute value and as element text; only the element text is
  // offered, then "wrds" on the next line.
  setText("<a href=\"teh\">teh</a>\r\nplain wrds\r\n");
  EXPECT_TRUE(run());
  // Only text outside markup is offered; the value "teh" is not.
  EXPECT_EQ(prompt.words, (QStringList{"teh", "wrds"}));
  EXPECT_EQ(c->textAll(), "<a href=\"teh\">teh</a>\r\nplain wrds\r\n");
  EXPECT_FALSE(window->modified());
  // Nothing was replaced, so the undo stack stays empty.
  EXPECT_FALSE(c->canUndo());
}

TEST_F(SpellRunTest, SelectedLinesOnlyAndCancelOfThePartLineQuestion) {
  setText("teh one\r\nteh two\r\nteh three\r\n");
  // Lines 2 and 3 selected from column 1 of line 2 to the end of line 3.
  c->setSelection(c->offsetOf(2, 1), c->offsetOf(3, 10));
  prompt.answers = {{SpellAction::Replace, "the"}, {SpellAction::Replace, "the"}};
  EXPECT_TRUE(run());
  EXPECT_EQ(c->textAll(), "teh one\r\nthe two\r\nthe three\r\n");

  // A few characters inside one line: the whole-line question; Cancel ends the
  // run with nothing changed and no completion box.
  setText("teh one\r\n");
  c->setSelection(1, 3);
  // Queues the answer for the next message box, which is that whole-line question.
  f.prompter().answer(MsgResult::Cancel);
  prompt.words.clear();
  EXPECT_FALSE(run());
  EXPECT_TRUE(prompt.words.isEmpty());
  EXPECT_EQ(c->textAll(), "teh one\r\n");
  EXPECT_FALSE(f.prompter().messages().contains("Spell check complete."));
}

TEST_F(SpellRunTest, CancelKeepsTheCorrectionsMadeSoFar) {
  // 12 characters repeated 1500 times plus CRLF gives 18002, placing "wrds" and "mroe" far after
  // "teh".
  const QString filler = QString("the cat sat ").repeated(1500) + "\r\n";  // 18002 characters
  setText("teh\r\n" + filler + "wrds\r\n" + "mroe\r\n");
  // Cancel at "wrds" stops before "mroe" is offered, yet the run still returns true, keeps the
  // first replacement and reports completion.
  prompt.answers = {{SpellAction::Replace, "the"}, {SpellAction::Cancel, {}}};
  EXPECT_TRUE(run());
  EXPECT_EQ(prompt.words, (QStringList{"teh", "wrds"}));
  EXPECT_EQ(c->textAll(), "the\r\n" + filler + "wrds\r\n" + "mroe\r\n");
  EXPECT_EQ(f.prompter().messages(), QStringList{"Spell check complete."});
}

TEST_F(SpellRunTest, NoDictionaryGivesAClearMessageAndNoChange) {
  setText("teh\r\n");
  f.program().state<SpellCheckState>().openEngine = [](QString* error) {
    // No dictionary exists under this name, so the run fails with exactly one message box and
    // leaves the text unchanged.
    return openEnchantEngine("xx_NONE", error);
  };
  EXPECT_FALSE(run());
  ASSERT_EQ(f.prompter().count(), 1);
  EXPECT_TRUE(f.prompter().last().text.startsWith("No spelling dictionary"));
  EXPECT_EQ(c->textAll(), "teh\r\n");
}

// The real dialog, driven through its buttons: Add writes to the personal
// word list in the temporary Enchant directory.
TEST_F(SpellRunTest, TheDialogReplacesAndAdds) {
  setText("teh veltranic\r\n");
  // With no prompt set, the run shows the real SpellDialog.
  f.program().state<SpellCheckState>().prompt = nullptr;
  int step = 0;
  // The run blocks in the dialog's modal loop, so this lambda polls every 10 ms from the event
  // loop. `step` advances only when the dialog shows the expected word, so a word is never
  // answered twice.
  std::function<void()> drive = [&] {
    SpellDialog* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* s = qobject_cast<SpellDialog*>(w); s && s->isVisible()) d = s;
    if (!d) {
      QTimer::singleShot(10, drive);
      return;
    }
    if (step == 0 && d->wordBox()->text() == "teh") {
      EXPECT_TRUE(d->windowTitle().startsWith("Spell Check: Untitled"));
      EXPECT_GT(d->suggestionList()->count(), 0);
      d->changeBox()->setText("the");
      ++step;
      QTest::mouseClick(d->button(SpellAction::Replace), Qt::LeftButton);
    } else if (step == 1 && d->wordBox()->text() == "veltranic") {
      ++step;
      QTest::mouseClick(d->button(SpellAction::Add), Qt::LeftButton);
      // Returns without rescheduling; step 2 ends the polling.
      return;
    }
    if (step < 2) QTimer::singleShot(10, drive);
  };
  QTimer::singleShot(0, drive);
  EXPECT_TRUE(run());
  EXPECT_EQ(step, 2);
  EXPECT_EQ(c->textAll(), "the veltranic\r\n");
  QString error;
  // A fresh engine over the same configuration directory accepts the word added through the
  // dialog.
  auto engine = openEnchantEngine("en_US", &error);
  ASSERT_TRUE(engine);
  EXPECT_TRUE(engine->check("veltranic"));
}

// Every dictionary Enchant has is offered (the system's en_US and one more
// in the user's Enchant directory), and the one chosen is kept in Orbent.ini
// and used by the checks that follow.
TEST_F(SpellRunTest, EveryDictionaryIsOfferedAndTheChoiceIsKept) {
  // The user's Enchant directory gets a hunspell folder, which the test's own comment relies on to
  // make xx_YY a second dictionary.
  ASSERT_TRUE(QDir().mkpath(config.path() + "/hunspell"));
  for (const auto& [name, bytes] : {std::pair<const char*, QByteArray>{"xx_YY.aff", "SET UTF-8\n"},
                                    std::pair<const char*, QByteArray>{"xx_YY.dic", "1\nfoo\n"}}) {
    QFile file(config.path() + "/hunspell/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  const QStringList dictionaries = availableDictionaries();
  EXPECT_TRUE(dictionaries.contains("en_US")) << dictionaries.join(' ').toStdString();
  EXPECT_TRUE(dictionaries.contains("xx_YY")) << dictionaries.join(' ').toStdString();

  f.prompter().onModal<SpellDictionaryDialog>([&](SpellDictionaryDialog& d) {
    QStringList offered;
    for (int i = 0; i < d.dictionaryCombo->count(); ++i) offered << d.dictionaryCombo->itemText(i);
    // The combo must list exactly what availableDictionaries returns, in the same order.
    EXPECT_EQ(offered, dictionaries);
    d.dictionaryCombo->setCurrentText("xx_YY");
    d.okButton->click();
  });
  EXPECT_TRUE(f.run("SpellDictionary"));
  // OK saved the choice under Spelling/Dictionary in the program's settings file.
  EXPECT_EQ(readSetting(f.program().settingsPath, "Spelling", "Dictionary"), "xx_YY");
  QString language;
  std::unique_ptr<SpellEngine> engine = openChosenSpellEngine(f.program(), &language, nullptr);
  ASSERT_TRUE(engine);
  EXPECT_EQ(language, "xx_YY");
  EXPECT_TRUE(engine->check("foo"));
  // "house" is not in xx_YY's one-word list, so xx_YY, not en_US, is the active dictionary.
  EXPECT_FALSE(engine->check("house"));

  // The next opening shows the choice; Cancel keeps it.
  f.prompter().onModal<SpellDictionaryDialog>([](SpellDictionaryDialog& d) {
    EXPECT_EQ(d.chosen(), "xx_YY");
    d.dictionaryCombo->setCurrentText("en_US");
    d.cancelButton->click();
  });
  EXPECT_TRUE(f.run("SpellDictionary"));
  EXPECT_EQ(readSetting(f.program().settingsPath, "Spelling", "Dictionary"), "xx_YY");

  // A check in an edit window uses it.
  f.program().state<SpellCheckState>().openEngine = nullptr;
  setText("foo house\r\n");
  prompt.answers = {SpellDecision{SpellAction::Ignore, {}}};
  EXPECT_TRUE(run());
  EXPECT_EQ(prompt.words, QStringList{"house"});
}

}  // namespace
