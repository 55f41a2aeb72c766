#pragma once
// The INI store behind Orbent.ini and every other INI file of the program.
//
// Semantics callers rely on:
//  - section and key names match without regard to letter case; the first
//    occurrence of a name wins;
//  - blanks around key names and values are not part of them;
//  - empty lines, lines before the first section and lines starting with ";"
//    are not keys;
//  - a write replaces the value of the existing key line in place, or appends a
//    key line at the end of its section, or appends a new section; the file is
//    created when missing; every other line keeps its place;
//  - nothing is cached: each call reads or writes the file itself.
//
// Text is UTF-8. Lines are written with CR LF and read with CR LF or LF.

#include <QString>
#include <QStringList>
#include <optional>

namespace vt {

namespace ini {

// Returns the value of the key, or nothing when the file, the section or the key
// is missing. At most maxLength characters are returned.
std::optional<QString> readValue(const QString& file, const QString& section, const QString& key,
                                 int maxLength);
// Writes the key; false when the file cannot be written.
bool writeValue(const QString& file, const QString& section, const QString& key,
                const QString& value);
// Removes the key's line; true when the file is as asked afterwards.
bool deleteKey(const QString& file, const QString& section, const QString& key);
// Removes the section line and all its key lines.
bool deleteSection(const QString& file, const QString& section);
// Key names of the section in file order (first occurrences only).
QStringList keyNames(const QString& file, const QString& section);

}  // namespace ini

// Values as the settings file writes them.
QString iniText(bool value);
QString iniText(int value);
QString iniText(double value);
QString iniText(const QString& value);

// The settings read: the stored value (at most 511 characters) or the default
// text, trimmed, trailing NUL characters removed, trimmed again.
QString readSetting(const QString& settingsFile, const QString& section, const QString& keyName,
                    const QString& defaultText = QString());
// The settings write. False when the file could not be written.
bool writeSetting(const QString& settingsFile, const QString& section, const QString& keyName,
                  const QString& value);

// Conversions of stored texts to the types of the keys. A text that does not
// convert gives the default.
bool iniBool(const QString& text, bool defaultValue);
int iniInt16(const QString& text, int defaultValue);
qint32 iniInt32(const QString& text, qint32 defaultValue);
double iniReal(const QString& text, double defaultValue);

// General access to one INI file.
class IniFilesObject {
 public:
  IniFilesObject() = default;
  explicit IniFilesObject(const QString& fileName) { setInitializationFileName(fileName); }

  QString initializationFileName() const { return m_fileName; }
  // An empty or all-blank name leaves the old one; otherwise stored trimmed.
  void setInitializationFileName(const QString& name);

  QString getValue(const QString& section, const QString& keyName) const;
  bool writeKeyName(const QString& section, const QString& keyName, const QString& value) const;
  bool deleteKeyName(const QString& section, const QString& keyName) const;
  bool deleteSection(const QString& section) const;
  // All key names of the section, each followed by one NUL character.
  QString getKeyNames(const QString& section) const;
  // Number of value characters seen through a two-character window: 0 when the
  // key is missing or empty, else 1 or 2.
  int keyNameExists(const QString& group, const QString& keyName) const;
  // Field number index (from 0) of source split at separator.
  static QString parseAnyString(const QString& source, int index, const QString& separator);
  // Name of the last key of the section whose value equals value exactly.
  QString searchValues(const QString& group, const QString& value) const;
  // The system's main configuration directory, with a trailing separator.
  static QString returnWindowsDirectory();

 private:
  QString m_fileName;
};

}  // namespace vt
