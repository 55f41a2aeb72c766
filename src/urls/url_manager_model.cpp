/*
 * Keeps the URL Manager's urls and descriptions as two parallel string lists, changed together at
 * the same index so that entry i is urls()[i] with descriptions()[i]. append, modify and remove
 * set modified, while load leaves the flag to its caller.
 */
#include "urls/url_manager_model.h"

#include "filters/text_filters.h"

namespace vt {

QVector<URLEntry> urlManagerEntries(const QVector<URLEntry>& entries) {
  QVector<URLEntry> kept;
  kept.reserve(entries.size());
  for (const URLEntry& e : entries) {
    const QString url = trimBlanks(e.url).toString();
    if (url.isEmpty()) continue;
    // The description check trims, but the fallback stored is the untrimmed url field. For
    // example, url "  a.htm " with a blank description keeps "a.htm" with the description "  a.htm
    // ".
    kept.append({url, trimBlanks(e.description).isEmpty() ? e.url : e.description});
  }
  return kept;
}

QVector<URLEntry> URLManagerData::entries() const {
  QVector<URLEntry> out;
  out.reserve(m_urls.size());
  for (int i = 0; i < count(); ++i) out.append({m_urls[i], m_descriptions[i]});
  return out;
}

// The count returned can be smaller than entries.size() because blank urls are dropped.
int URLManagerData::load(const QVector<URLEntry>& entries, bool clear) {
  if (clear) {
    m_urls.clear();
    m_descriptions.clear();
  }
  const QVector<URLEntry> kept = urlManagerEntries(entries);
  for (const URLEntry& e : kept) {
    m_urls.append(e.url);
    m_descriptions.append(e.description);
  }
  return int(kept.size());
}

// Returns the new last index: with 3 entries, a valid append returns 3.
int URLManagerData::append(const QString& url, const QString& description) {
  if (trimBlanks(url).isEmpty()) return -1;
  m_urls.append(url);
  m_descriptions.append(description);
  modified = true;
  return count() - 1;
}

bool URLManagerData::modify(int i, const QString& url, const QString& description) {
  if (i < 0 || i >= count() || trimBlanks(url).isEmpty()) return false;
  m_urls[i] = url;
  m_descriptions[i] = description;
  modified = true;
  return true;
}

bool URLManagerData::remove(int i) {
  if (i < 0 || i >= count()) return false;
  m_urls.removeAt(i);
  m_descriptions.removeAt(i);
  modified = true;
  return true;
}

void URLManagerData::clear() {
  m_urls.clear();
  m_descriptions.clear();
  filePath.clear();
  modified = false;
}

}  // namespace vt
