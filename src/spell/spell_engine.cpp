/*
 * Wraps an Enchant broker and dictionary as a SpellEngine, and decides which dictionary to open:
 * the tag kept in the settings file, else one taken from the locale environment variables, else
 * en_US. openEnchantEngine creates the broker and dictionary pair and hands both to EnchantEngine,
 * which frees them in its destructor. On any failure the broker is freed at once and null is
 * returned, with a message when one is asked for. availableDictionaries opens a broker of its own
 * only to list tags. The choice is read and written under [Spelling] Dictionary, and an empty
 * value means the system language.
 */
#include "spell/spell_engine.h"

#include <enchant.h>

#include <QByteArray>
#include <QRegularExpression>

#include "settings/ini_store.h"
#include "settings/program.h"

namespace vt {

namespace {

class EnchantEngine : public SpellEngine {
 public:
  EnchantEngine(EnchantBroker* broker, EnchantDict* dict) : m_broker(broker), m_dict(dict) {}
  // The dictionary is given back to the broker that handed it out, so it is freed before the
  // broker itself.
  ~EnchantEngine() override {
    enchant_broker_free_dict(m_broker, m_dict);
    enchant_broker_free(m_broker);
  }

  bool check(const QString& word) override {
    const QByteArray w = word.toUtf8();
    // 0 is correct; a negative result is an engine error, which must not
    // stop the user's run: the word is then taken as correct.
    return enchant_dict_check(m_dict, w.constData(), w.size()) <= 0;
  }

  QStringList suggest(const QString& word) override {
    const QByteArray w = word.toUtf8();
    size_t count = 0;
    // Enchant keeps the returned array until enchant_dict_free_string_list hands it back, so each
    // string is copied into a QString first. A null list with a count of 0 gives an empty result.
    char** list = enchant_dict_suggest(m_dict, w.constData(), w.size(), &count);
    QStringList out;
    for (size_t i = 0; i < count; ++i) out << QString::fromUtf8(list[i]);
    if (list) enchant_dict_free_string_list(m_dict, list);
    return out;
  }

  // The word goes to the personal word list, so it stays accepted in later runs, unlike ignoreAll.
  void add(const QString& word) override {
    const QByteArray w = word.toUtf8();
    enchant_dict_add(m_dict, w.constData(), w.size());
  }

  void ignoreAll(const QString& word) override {
    const QByteArray w = word.toUtf8();
    // Session words last only as long as m_dict, which is until this engine is destroyed.
    enchant_dict_add_to_session(m_dict, w.constData(), w.size());
  }

 private:
  EnchantBroker* m_broker;
  EnchantDict* m_dict;
};

}  // namespace

QString dictionaryTagForLocale(const QString& locale) {
  QString tag = locale;
  // Encoding and modifier suffixes are cut off: "de_DE.UTF-8" becomes "de_DE" and "sr_RS@latin"
  // becomes "sr_RS".
  const qsizetype cut = tag.indexOf(QRegularExpression(QStringLiteral("[.@]")));
  if (cut >= 0) tag.truncate(cut);
  // The C and POSIX locales name no language, so they give an empty tag and the caller falls back
  // to en_US.
  if (tag == QLatin1String("C") || tag == QLatin1String("POSIX")) return QString();
  return tag;
}

std::unique_ptr<SpellEngine> openEnchantEngine(const QString& tag, QString* error) {
  EnchantBroker* broker = enchant_broker_init();
  if (!broker) {
    if (error) *error = QStringLiteral("The spelling engine could not be started.");
    return nullptr;
  }
  const QByteArray t = tag.toUtf8();
  EnchantDict* dict = nullptr;
  // Checking that the tag exists first keeps an empty or unknown tag from being requested; either
  // case leaves dict null.
  if (!t.isEmpty() && enchant_broker_dict_exists(broker, t.constData()))
    dict = enchant_broker_request_dict(broker, t.constData());
  if (!dict) {
    enchant_broker_free(broker);
    if (error)
      *error = QStringLiteral("No spelling dictionary for \"%1\" is installed.").arg(tag);
    return nullptr;
  }
  return std::make_unique<EnchantEngine>(broker, dict);
}

std::unique_ptr<SpellEngine> openSystemSpellEngine(QString* language, QString* error) {
  QString tag;
  // The first variable that is set decides, even when it gives an empty tag (LANG=C); the code
  // then goes straight to en_US without looking at the later variables.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) {
      tag = dictionaryTagForLocale(value);
      break;
    }
  }
  // The messages of the single attempts are dropped: only the final one, written when even en_US
  // cannot be opened, reaches the caller.
  QString ignored;
  if (!tag.isEmpty()) {
    if (auto engine = openEnchantEngine(tag, &ignored)) {
      if (language) *language = tag;
      return engine;
    }
  }
  if (auto engine = openEnchantEngine(QStringLiteral("en_US"), &ignored)) {
    if (language) *language = QStringLiteral("en_US");
    return engine;
  }
  if (error)
    *error = QStringLiteral(
        "No spelling dictionary is installed. Install a Hunspell dictionary for your language "
        "(for example the package hunspell-en-us) and check the spelling again.");
  return nullptr;
}

QStringList availableDictionaries() {
  QStringList tags;
  EnchantBroker* broker = enchant_broker_init();
  if (!broker) return tags;
  enchant_broker_list_dicts(
      broker,
      [](const char* tag, const char*, const char*, const char*, void* data) {
        static_cast<QStringList*>(data)->append(QString::fromUtf8(tag));
      },
      &tags);
  enchant_broker_free(broker);
  // Duplicates are removed after sorting, so any tag that appears more than once is kept only
  // once.
  tags.sort();
  tags.removeDuplicates();
  return tags;
}

QString dictionarySetting(const Program& program) {
  // A blank or whitespace-only value counts as no choice.
  return readSetting(program.settingsPath, QStringLiteral("Spelling"), QStringLiteral("Dictionary"), QString())
      .trimmed();
}

bool setDictionarySetting(const Program& program, const QString& tag) {
  return writeSetting(program.settingsPath, QStringLiteral("Spelling"), QStringLiteral("Dictionary"), tag);
}

std::unique_ptr<SpellEngine> openChosenSpellEngine(const Program& program, QString* language, QString* error) {
  const QString chosen = dictionarySetting(program);
  // A chosen dictionary that cannot be opened is passed over without a message and the system
  // language is tried instead, so *language names the dictionary actually opened.
  if (!chosen.isEmpty()) {
    QString ignored;
    if (auto engine = openEnchantEngine(chosen, &ignored)) {
      if (language) *language = chosen;
      return engine;
    }
  }
  return openSystemSpellEngine(language, error);
}

}  // namespace vt
