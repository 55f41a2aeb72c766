// The settings store: any file is read without harm, a write either fails or
// reads back as written, and keys nobody touched keep their values.

#include <QFile>

#include <cstdlib>

#include "fuzz_support.h"
#include "settings/ini_store.h"

using namespace vt;

namespace {
// The store trims blanks and tabs around values, nothing else.
QString blanksTrimmed(QString v) {
  auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
  while (!v.isEmpty() && blank(v.back())) v.chop(1);
  while (!v.isEmpty() && blank(v.front())) v.remove(0, 1);
  return v;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::startQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The input: the file, then after the last 0x1e byte "section\x1fkey\x1fvalue" to write.
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  QString section = QStringLiteral("Display"), key = QStringLiteral("ToolTips"),
          value = QStringLiteral("True");
  const qsizetype split = bytes.lastIndexOf('\x1e');
  if (split >= 0) {
    const QList<QByteArray> parts = bytes.mid(split + 1).split('\x1f');
    if (parts.size() == 3) {
      section = QString::fromUtf8(parts[0]);
      key = QString::fromUtf8(parts[1]);
      value = QString::fromUtf8(parts[2]);
    }
    bytes.truncate(split);
  }
  const QString file = fuzz::scratchDirectory() + QStringLiteral("Orbent.ini");
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
  }

  const QStringList sections = {QStringLiteral("Display"), QStringLiteral("Recent Files"),
                                QString(), section};
  // Reading anything is harmless; remember what an untouched key says.
  for (const QString& s : sections)
    for (const QString& k : ini::keyNames(file, s)) readSetting(file, s, k);
  IniFilesObject ini(file);
  ini.getKeyNames(section);
  ini.searchValues(section, value);

  const QString other = QStringLiteral("Other Section");
  const std::optional<QString> before = ini::readValue(file, other, QStringLiteral("Keep"), -1);

  if (writeSetting(file, section, key, value)) {
    // A write that says it worked reads back (trimmed, as the store promises).
    const std::optional<QString> back = ini::readValue(file, section, key, -1);
    if (!back || *back != blanksTrimmed(value)) std::abort();
    if (section.trimmed().compare(other, Qt::CaseInsensitive) != 0 &&
        ini::readValue(file, other, QStringLiteral("Keep"), -1) != before)
      std::abort();
  }
  ini.deleteKeyName(section, key);
  ini.deleteSection(section);
  return 0;
}
