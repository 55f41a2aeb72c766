/*
 * Checks that documentFilterList puts the group matching the remembered extension first, ignoring
 * case, and that each list checked here ends with "all files". The list is a string of description
 * and pattern pairs separated by '|'. An unknown extension gets its own group in front, and .css
 * gives a shorter list.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "editor/document_filters.h"
#include "support/qt_printers.h"

using namespace vt;

namespace {

// The descriptions of a filter list, in order.
QStringList descriptions(const QString& list) {
  // After splitting on '|', the even positions hold descriptions and the odd positions hold
  // patterns.
  const QStringList parts = list.split('|');
  QStringList out;
  for (int i = 0; i < parts.size(); i += 2) out << parts[i];
  return out;
}

TEST(DocumentFilters, OrderFollowsTheRememberedExtension) {
  struct Case {
    const char* extension;
    const char* first;
    int count;
  } cases[] = {
      {".html", "html files (*.html;*.htm;*.shtml)", 9},
      {".XML", "html files (*.html;*.htm;*.shtml)", 9},
      {".templ", "startup templates (*.templ)", 9},
      {".url", "url files (*.url)", 9},
      {".TXT", "text files (*.txt)", 9},
      {".cfml", "web database files (*.dbm;*.dbml;*.cfm;*.cfml)", 9},
      {".pl", "cgi files (*.cgi;*.pl)", 9},
      {".css", "cascading style-sheets (*.css)", 3},
      {"", "(*.html;*.htm;*.shtml;*.xml;*.asp;*.url;*.txt;*.css)", 9},
      {".php", ".php files (*.php)", 10},
  };
  // Ten entries for ".php" are the usual nine plus its own group.
  for (const Case& c : cases) {
    const QStringList d = descriptions(documentFilterList(c.extension));
    EXPECT_EQ(d.first(), c.first) << c.extension;
    EXPECT_EQ(d.size(), c.count) << c.extension;
    EXPECT_EQ(d.last(), "all files (*.*)") << c.extension;
  }
  // The first 30 characters show the order: the description, its pattern, then the next
  // description.
  EXPECT_EQ(documentFilterList(".php").left(30), ".php files (*.php)|*.php|(*.ht");
  EXPECT_EQ(descriptions(documentFilterList(".TXT")),
            QStringList({"text files (*.txt)", "html files (*.html;*.htm;*.shtml)",
                         "startup templates (*.templ)", "cgi files (*.cgi;*.pl)",
                         "web database files (*.dbm;*.dbml;*.cfm;*.cfml)",
                         "database+html files (*.*m;*.*ml)", "url files (*.url)",
                         "(*.html;*.htm;*.shtml;*.xml;*.asp;*.url;*.txt;*.css)", "all files (*.*)"}));
}

}  // namespace
