// The URL Assistant's lists and transfer text, and URL search, without windows.

#include <gtest/gtest.h>

#include <QItemSelectionModel>

#include "urls/url_assistant_model.h"
#include "urls/url_search.h"

namespace vt {
namespace {

// Builds a QStringList from UTF-8 literals so expected lists can be written inline; an empty
// initializer gives an empty list.
QStringList L(std::initializer_list<const char*> items) {
  QStringList out;
  for (const char* s : items) out << QString::fromUtf8(s);
  return out;
}

// One row of the transfer table: item is the stored "url,comment" line, and selected is the editor
// text passed in as the third argument, used as the comment only by SelectedTextAsComment.
struct FormatCase {
  const char* name;
  const char* item;
  URLAssistantOptions options;
  const char* selected;
  const char* expected;
};

// Found by googletest through argument-dependent lookup, so a failing parameter is printed by its
// name instead of as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

// Default options except the three fields that the format cases vary.
URLAssistantOptions with(URLTransferPart part, bool convert, URLNewline newline) {
  URLAssistantOptions o;
  o.part = part;
  o.convertToHtml = convert;
  o.newline = newline;
  return o;
}

using P = URLTransferPart;
using N = URLNewline;

class TransferFormat : public ::testing::TestWithParam<FormatCase> {};

// Compared as std::string so a mismatch prints both texts readably.
TEST_P(TransferFormat, GivesTheExactText) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(formatForTransfer(QString::fromUtf8(c.item), c.options, QString::fromUtf8(c.selected))
                .toStdString(),
            std::string(c.expected));
}

// Defaults give a link of both parts followed by "<BR>" and CRLF; the item is trimmed first; a
// line without a comma uses the url as link text; UrlOnly or CommentOnly leaves the other side of
// the link empty; NotChecked adds no line end at all.
const FormatCase FormatCases[] = {
    {"defaults", "x.html,Home", URLAssistantOptions{}, "", "<a href=\"x.html\">Home</a><BR>\r\n"},
    {"item_trimmed", "  x.html,Home  ", URLAssistantOptions{}, "", "<a href=\"x.html\">Home</a><BR>\r\n"},
    {"bare_url", "x.html", URLAssistantOptions{}, "", "<a href=\"x.html\">x.html</a><BR>\r\n"},
    {"url_only_link", "x.html,Home", with(P::UrlOnly, true, N::DoNotAdd), "", "<a href=\"x.html\"></a>"},
    {"comment_only_link", "x.html,Home", with(P::CommentOnly, true, N::DoNotAdd), "", "<a href=\"\">Home</a>"},
    {"url_only_text", "x.html,Home", with(P::UrlOnly, false, N::NewlineOnly), "", "x.html\r\n"},
    {"comment_only_text", "x.html,Home, more", with(P::CommentOnly, false, N::Paragraph), "", "Home, more<P>\r\n"},
    {"whole_line_text", " x.html,Home ", with(P::Both, false, N::Break), "", "x.html,Home<BR>\r\n"},
    {"no_choice_checked", "x.html,Home", with(P::Both, true, N::NotChecked), "", "<a href=\"x.html\">Home</a>"},
    {"selected_text_as_comment", "x.html,Home", with(P::SelectedTextAsComment, false, N::Break), "Click",
     "<a href=\"x.html\">Click</a>"},
};

// Each case's name becomes the test suffix, so names must stay unique and be valid identifiers.
INSTANTIATE_TEST_SUITE_P(URLAssistant, TransferFormat, ::testing::ValuesIn(FormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Loading with true replaces the hold list and with false appends to it; blank lines are dropped,
// so three lines in give two kept.
TEST(URLAssistantLists, LoadingClearsOrAppendsAndFeedsTheBackup) {
  URLAssistantLists lists;
  lists.load(L({"a,A", "", "b"}), true);
  EXPECT_EQ(lists.holdList(), L({"a,A", "b"}));
  EXPECT_EQ(lists.backupList(), L({"a,A", "b"}));
  // Trace: hold was {a,A, b}; appending {c} makes three, and those three are added to the backup's
  // two, giving five.
  lists.load(L({"c"}), false);
  EXPECT_EQ(lists.holdList(), L({"a,A", "b", "c"}));
  // The whole hold list is appended to the backup, as it always was.
  EXPECT_EQ(lists.backupList(), L({"a,A", "b", "a,A", "b", "c"}));
  // A clearing load resets the backup as well, so a later restore gives only these lines.
  lists.load(L({"d"}), true);
  EXPECT_EQ(lists.holdList(), L({"d"}));
  EXPECT_EQ(lists.backupList(), L({"d"}));
}

// The view part changes only the displayed text, not the stored lines; a line without a comma
// shows whole under both Urls and Comments.
TEST(URLAssistantLists, ViewShowsThePartChosen) {
  URLAssistantLists lists;
  lists.load(L({"u.html,Desc, more", "bare.html"}), true);
  auto shown = [&](int row) { return lists.data(lists.index(row), Qt::DisplayRole).toString(); };
  EXPECT_EQ(shown(0), QStringLiteral("u.html,Desc, more"));
  lists.setViewPart(URLViewPart::Urls);
  EXPECT_EQ(shown(0), QStringLiteral("u.html"));
  EXPECT_EQ(shown(1), QStringLiteral("bare.html"));
  lists.setViewPart(URLViewPart::Comments);
  EXPECT_EQ(shown(0), QStringLiteral("Desc, more"));
  EXPECT_EQ(shown(1), QStringLiteral("bare.html"));
}

// 300 rows exercise removal twice over; in each pass the backup keeps every loaded line, so
// clearing and restoring brings back all 300.
TEST(URLAssistantLists, RemovingSelectedRowsRemovesExactlyThoseAndRestoreBringsThemBack) {
  URLAssistantLists lists;
  QStringList lines;
  for (int i = 0; i < 300; ++i) lines << QStringLiteral("u%1").arg(i);
  // Stride 3 selects four scattered rows (0, 2, 150, 299), touching both ends; stride 2 selects
  // every even row, 150 separate one-row ranges.
  for (const int stride : {3, 2}) {  // few ranges, then many (the rebuilding path)
    lists.load(lines, true);
    QItemSelectionModel selection(&lists);
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
      const bool pick = stride == 3 ? (i == 0 || i == 2 || i == 150 || i == 299) : i % stride == 0;
      if (pick) selection.select(lists.index(i), QItemSelectionModel::Select);
      else expected << lines[i];
    }
    // selectionMaskOf turns the selection ranges into a per-row mask sized to rowCount, which
    // removal then applies.
    lists.removeMarkedRows(selectionMaskOf(selection.selection(), lists.rowCount()));
    EXPECT_EQ(lists.holdList(), expected) << "stride " << stride;
    EXPECT_EQ(lists.rowCount(), expected.size());
    EXPECT_EQ(lists.backupList(), lines);
    lists.clearHold();
    EXPECT_EQ(lists.rowCount(), 0);
    lists.restore();
    EXPECT_EQ(lists.holdList(), lines);
  }
}

// Rows 0 and 2 are selected in reverse order to show that selection order does not decide text
// order.
TEST(URLAssistantLists, TransferTextFollowsListOrderAndCanBeInterrupted) {
  URLAssistantLists lists;
  lists.load(L({"a,A", "b,B", "c,C"}), true);
  QItemSelectionModel selection(&lists);
  // Selected bottom first; the text still follows list order.
  selection.select(lists.index(2), QItemSelectionModel::Select);
  selection.select(lists.index(0), QItemSelectionModel::Select);
  const auto mask = selectionMaskOf(selection.selection(), lists.rowCount());
  URLAssistantOptions o;
  o.newline = URLNewline::Paragraph;
  // Paragraph puts "<P>" and CRLF after each link; row 1 is left out because it is unmarked.
  EXPECT_EQ(lists.transferText(mask, o, QString()),
            QStringLiteral("<a href=\"a\">A</a><P>\r\n<a href=\"c\">C</a><P>\r\n"));
  bool interrupted = false;
  // A callback that returns false stops the transfer: the result is empty rather than partial, and
  // the flag reports it.
  EXPECT_EQ(lists.transferText(mask, o, QString(), [] { return false; }, &interrupted), QString());
  EXPECT_TRUE(interrupted);
}

// URL search -------------------------------------------------------------

const QStringList Start = L({"index.HTML,Home page", "a.gif,Picture of b", "b.htm,About",
                             "news.html,A and B", "x.txt,nothing"});

// One search case: the options to run, the outcome expected and the lines kept, in order.
struct SearchCase {
  const char* name;
  URLSearchOptions options;
  URLSearchOutcome outcome;
  QStringList expected;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

// Arguments follow the brace order of URLSearchOptions: field, first text and whether it must be
// contained, join, second text and its contain flag, then case sensitivity; the defaults give a
// one-term, case-insensitive search.
URLSearchOptions S(URLSearchField field, const char* t1, bool c1, URLSearchJoin join = URLSearchJoin::Ignore,
                   const char* t2 = "", bool c2 = true, bool cs = false) {
  return {field, QString::fromUtf8(t1), c1, join, QString::fromUtf8(t2), c2, cs};
}

using F = URLSearchField;
using J = URLSearchJoin;

class URLSearchCases : public ::testing::TestWithParam<SearchCase> {};

// Outcome and lines are checked separately, since Found is also the outcome when nothing matches.
TEST_P(URLSearchCases, KeepTheMatchingLinesInOrder) {
  const SearchCase& c = GetParam();
  const URLSearchResult r = urlSearch(Start, c.options);
  EXPECT_EQ(r.outcome, c.outcome);
  EXPECT_EQ(r.lines, c.expected);
}

// Or keeps first-term matches in list order, then appends second-term matches not yet listed, so
// index.HTML comes last; a blank first text gives NoText1 with Start returned untouched, a blank
// second text under Or gives NoText2 with the first-term result, and Ignore skips an empty second
// text.
const SearchCase SearchCases[] = {
    {"urls_containing_any_case", S(F::Urls, "html", true), URLSearchOutcome::Found,
     L({"index.HTML,Home page", "news.html,A and B"})},
    {"case_sensitive", S(F::Urls, "html", true, J::Ignore, "", true, true), URLSearchOutcome::Found,
     L({"news.html,A and B"})},
    {"comments_not_containing", S(F::Comments, "a", false), URLSearchOutcome::Found,
     L({"a.gif,Picture of b", "x.txt,nothing"})},
    {"and_containing_not_containing", S(F::Both, "a", true, J::And, "b", false), URLSearchOutcome::Found,
     L({"index.HTML,Home page"})},
    {"and_containing_containing", S(F::Both, "a", true, J::And, "b", true), URLSearchOutcome::Found,
     L({"a.gif,Picture of b", "b.htm,About", "news.html,A and B"})},
    {"or_lists_a_line_matching_both_once", S(F::Both, "b", true, J::Or, "htm", true), URLSearchOutcome::Found,
     L({"a.gif,Picture of b", "b.htm,About", "news.html,A and B", "index.HTML,Home page"})},
    {"or_not_containing", S(F::Urls, "gif", true, J::Or, "h", false), URLSearchOutcome::Found,
     L({"a.gif,Picture of b", "x.txt,nothing"})},
    {"nothing_matches", S(F::Both, "zzz", true), URLSearchOutcome::Found, {}},
    {"and_with_empty_first_result", S(F::Both, "zzz", true, J::And, "a", true), URLSearchOutcome::Found, {}},
    {"no_text_1", S(F::Both, "   ", true, J::And, "a", true), URLSearchOutcome::NoText1, Start},
    {"no_text_2", S(F::Urls, "htm", true, J::Or, " ", true), URLSearchOutcome::NoText2,
     L({"index.HTML,Home page", "b.htm,About", "news.html,A and B"})},
    {"text_2_ignored", S(F::Urls, "gif", true, J::Ignore, "", true), URLSearchOutcome::Found,
     L({"a.gif,Picture of b"})},
};

// Same naming rule as the transfer cases: unique, identifier-safe names.
INSTANTIATE_TEST_SUITE_P(URLSearch, URLSearchCases, ::testing::ValuesIn(SearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Found with no lines gives the no-match text; otherwise the message counts the lines kept.
TEST(URLSearchMessage, CountsTheResult) {
  EXPECT_EQ(urlSearchMessage({URLSearchOutcome::Found, {}}), QStringLiteral("No matching items found."));
  EXPECT_EQ(urlSearchMessage({URLSearchOutcome::Found, L({"a", "b"})}), QStringLiteral("Found 2 items."));
}

}  // namespace
}  // namespace vt
