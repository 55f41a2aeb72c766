#pragma once
// The data of the URL Manager: two index-aligned lists (urls and descriptions),
// the file they belong to and whether they have changed since.

#include <QString>
#include <QStringList>
#include <QVector>

#include "urls/url_files.h"

namespace vt {

// The entries the URL Manager keeps of entries read from a file or extracted:
// urls trimmed, entries with an empty url skipped, an empty (after trimming)
// description replaced by the untrimmed url field.
QVector<URLEntry> urlManagerEntries(const QVector<URLEntry>& entries);

class URLManagerData {
 public:
  const QStringList& urls() const { return m_urls; }
  const QStringList& descriptions() const { return m_descriptions; }
  int count() const { return int(m_urls.size()); }
  bool isEmpty() const { return m_urls.isEmpty(); }
  QVector<URLEntry> entries() const;

  QString filePath;
  bool modified = false;

  // Adds the kept entries (urlManagerEntries), emptying the lists first when
  // clear is set. Returns the number added.
  int load(const QVector<URLEntry>& entries, bool clear);
  // Appends an entry when the trimmed url is not empty (texts kept untrimmed);
  // sets modified. Returns the new index or -1.
  int append(const QString& url, const QString& description);
  // Replaces entry i when the trimmed url is not empty; sets modified.
  bool modify(int i, const QString& url, const QString& description);
  // Removes entry i; sets modified.
  bool remove(int i);
  // Empties the lists, forgets the file, clears modified.
  void clear();

 private:
  QStringList m_urls;
  QStringList m_descriptions;
};

}  // namespace vt
