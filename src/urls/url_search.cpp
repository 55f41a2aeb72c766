/*
 * Filters a list of URL lines by one or two texts on a chosen part of each line, keeping the
 * list's order, and words the message shown afterwards. urlSearch cuts the searchable part of
 * every line once through urlSearchableText. It marks the matches of text 1, then either narrows
 * them with text 2 for "and" or appends the further matches of text 2 for "or".
 */
#include "urls/url_search.h"

#include <vector>

#include "filters/text_filters.h"
#include "urls/url_files.h"

namespace vt {

// Urls and Comments search the url or description part that splitURLLine separates; Both leaves
// the switch and searches the whole line.
QString urlSearchableText(const QString& line, URLSearchField field) {
  switch (field) {
    case URLSearchField::Urls: return splitURLLine(line).url;
    case URLSearchField::Comments: return splitURLLine(line).description;
    case URLSearchField::Both: break;
  }
  return line;
}

URLSearchResult urlSearch(const QStringList& start, const URLSearchOptions& o) {
  URLSearchResult result;
  // A text that trimBlanks leaves empty stops the search before any matching, and the starting
  // list comes back unchanged.
  if (trimBlanks(o.text1).isEmpty()) {
    result.outcome = URLSearchOutcome::NoText1;
    result.lines = start;
    return result;
  }
  const Qt::CaseSensitivity cs = o.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const int n = int(start.size());
  // The searchable texts are cut once and shared by both texts.
  QStringList searchable;
  if (o.field != URLSearchField::Both) {
    searchable.reserve(n);
    for (const QString& line : start) searchable.append(urlSearchableText(line, o.field));
  }
  // With Both, searchable stays empty and the lines themselves are searched.
  const QStringList& texts = o.field == URLSearchField::Both ? start : searchable;
  // A line matches when the result of contains equals the wanted flag, so "not containing" keeps
  // the lines where contains is false.
  auto matches = [&](int i, const QString& text, bool containing) {
    return texts[i].contains(text, cs) == containing;
  };

  std::vector<bool> inResult(size_t(n), false);
  for (int i = 0; i < n; ++i) inResult[size_t(i)] = matches(i, o.text1, o.containing1);

  // An empty text 2 with "and" or "or" skips the second pass and reports NoText2, so the loop
  // below returns just the matches of text 1.
  if (o.join != URLSearchJoin::Ignore && trimBlanks(o.text2).isEmpty()) {
    result.outcome = URLSearchOutcome::NoText2;
  } else if (o.join == URLSearchJoin::And) {
    for (int i = 0; i < n; ++i)
      if (inResult[size_t(i)]) inResult[size_t(i)] = matches(i, o.text2, o.containing2);
  } else if (o.join == URLSearchJoin::Or) {
    // Only lines that text 1 missed can be marked here, so a line matching both is listed once.
    // Example: for lines A, B, C, where A and C contain text 1 and B contains text 2, the result
    // is A, C, B.
    std::vector<bool> second(size_t(n), false);
    for (int i = 0; i < n; ++i)
      second[size_t(i)] = !inResult[size_t(i)] && matches(i, o.text2, o.containing2);
    for (int i = 0; i < n; ++i)
      if (inResult[size_t(i)]) result.lines.append(start[i]);
    for (int i = 0; i < n; ++i)
      if (second[size_t(i)]) result.lines.append(start[i]);
    return result;
  }
  for (int i = 0; i < n; ++i)
    if (inResult[size_t(i)]) result.lines.append(start[i]);
  return result;
}

QString urlSearchMessage(const URLSearchResult& result) {
  if (result.lines.isEmpty()) return QStringLiteral("No matching items found.");
  return QStringLiteral("Found ") + QString::number(result.lines.size()) +
         QStringLiteral(" items.");
}

}  // namespace vt
