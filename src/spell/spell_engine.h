#pragma once
// The spelling engine: checks single words, suggests corrections, and keeps
// the user's own word list. The program's engine is Enchant over the system's
// dictionaries; tests may use another implementation.

#include <QString>
#include <QStringList>

#include <memory>

namespace vt {

class Program;

class SpellEngine {
 public:
  virtual ~SpellEngine() = default;
  // True when the word is spelt correctly (or was added or ignored).
  virtual bool check(const QString& word) = 0;
  virtual QStringList suggest(const QString& word) = 0;
  // Adds the word to the user's personal word list (kept across runs).
  virtual void add(const QString& word) = 0;
  // Accepts the word for the rest of this engine's life.
  virtual void ignoreAll(const QString& word) = 0;
};

// The dictionary tag for a locale name such as "de_DE.UTF-8" ("de_DE").
QString dictionaryTagForLocale(const QString& locale);

// Opens the Enchant dictionary for the user's language (LC_ALL, LC_MESSAGES or
// LANG), else for en_US. Null with a message for the user when no dictionary
// can be had. *language receives the tag of the dictionary used.
std::unique_ptr<SpellEngine> openSystemSpellEngine(QString* language, QString* error);

// The same for one dictionary tag.
std::unique_ptr<SpellEngine> openEnchantEngine(const QString& tag, QString* error);

// The tags of every dictionary Enchant offers on this machine, sorted, each once.
QStringList availableDictionaries();

// The dictionary the user chose, kept in Orbent.ini ([Spelling] Dictionary);
// empty: the user's language.
QString dictionarySetting(const Program& program);
bool setDictionarySetting(const Program& program, const QString& tag);

// The chosen dictionary when it can be had, else as openSystemSpellEngine.
std::unique_ptr<SpellEngine> openChosenSpellEngine(const Program& program, QString* language, QString* error);

}  // namespace vt
