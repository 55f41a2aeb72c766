#pragma once
// Filtering a list of URL lines by one or two texts, combined with "and" or
// "or", on the urls, the descriptions or whole lines.

#include <QString>
#include <QStringList>

#include "urls/url_assistant_model.h"

namespace vt {

enum class URLSearchField { Urls, Comments, Both };
enum class URLSearchJoin { And, Or, Ignore };

struct URLSearchOptions {
  URLSearchField field = URLSearchField::Both;
  QString text1;
  bool containing1 = true;
  URLSearchJoin join = URLSearchJoin::Ignore;
  QString text2;
  bool containing2 = true;
  bool caseSensitive = false;
};

enum class URLSearchOutcome {
  Found,    // the result holds the matching lines (maybe none)
  NoText1,  // "SEARCH TEXT 1" is empty: the result is the starting list
  NoText2,  // "SEARCH TEXT 2" is empty: the result holds the matches of text 1
};

struct URLSearchResult {
  URLSearchOutcome outcome = URLSearchOutcome::Found;
  QStringList lines;
};

// The part of a line a search looks at.
QString urlSearchableText(const QString& line, URLSearchField field);

// Filters the starting list, keeping its order. With "or" a line that matches
// both texts is listed once, in its place among the matches of text 1, and
// the matches of text 2 alone follow in their order.
URLSearchResult urlSearch(const QStringList& start, const URLSearchOptions& options);

// The box shown after a search that ran: "No matching items found." or
// "Found N items.".
QString urlSearchMessage(const URLSearchResult& result);

}  // namespace vt
