/*
 * Builds the filter string for the document dialogs. A fixed table maps short keys to
 * "description|pattern" pairs. documentFilterList picks an order of keys from the remembered
 * extension, so that the filter matching it comes first. The chosen pairs are joined with '|' into
 * one string of alternating descriptions and patterns.
 */
#include "editor/document_filters.h"

#include <QStringList>

namespace vt {

namespace {

// Finds a key in the table by exact, case-sensitive comparison. A key that is not in the table
// gives an empty string, not a null pointer.
const char* entry(const char* name) {
  struct Entry {
    const char* name;
    const char* filter;
  };
  // Each filter carries its own '|' between description and pattern, so any run of them joined
  // with '|' stays an even list of description and pattern.
  static const Entry entries[] = {
      {"html", "html files (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml"},
      {"css", "cascading style-sheets (*.css)|*.css"},
      {"xml", "xml files (*.xml)|*.xml"},
      {"templ", "startup templates (*.templ)|*.templ"},
      {"cgi", "cgi files (*.cgi;*.pl)|*.cgi;*.pl"},
      {"url", "url files (*.url)|*.url"},
      {"txt", "text files (*.txt)|*.txt"},
      {"webdb", "web database files (*.dbm;*.dbml;*.cfm;*.cfml)|*.dbm;*.dbml;*.cfm;*.cfml"},
      {"dbhtml", "database+html files (*.*m;*.*ml)|*.*m;*.*ml"},
      {"combined",
       "(*.html;*.htm;*.shtml;*.xml;*.asp;*.url;*.txt;*.css)|*.html;*.htm;*.shtml;*.xml;*.asp;*.url;"
       "*.txt;*.css"},
      {"all", "all files (*.*)|*.*"},
  };
  for (const Entry& e : entries)
    if (qstrcmp(e.name, name) == 0) return e.filter;
  return "";
}

// Joins the filters of the keys in the order given. For example, {"css", "all"} gives "cascading
// style-sheets (*.css)|*.css|all files (*.*)|*.*".
QString join(std::initializer_list<const char*> names) {
  QStringList parts;
  for (const char* n : names) parts << QString::fromLatin1(entry(n));
  return parts.join(QLatin1Char('|'));
}

}  // namespace

QString documentFilterList(const QString& extension) {
  // The comparison is made upper-cased, so ".Htm" and ".HTM" choose the same list. The full stop
  // must be part of the extension.
  const QString e = extension.toUpper();
  if (e == ".HTML" || e == ".HTM" || e == ".SHTML" || e == ".XML")
    return join({"html", "css", "xml", "templ", "cgi", "url", "txt", "combined", "all"});
  if (e == ".TEMPL")
    return join({"templ", "html", "cgi", "url", "txt", "webdb", "dbhtml", "combined", "all"});
  if (e == ".URL")
    return join({"url", "html", "templ", "cgi", "txt", "webdb", "dbhtml", "combined", "all"});
  if (e == ".TXT")
    return join({"txt", "html", "templ", "cgi", "webdb", "dbhtml", "url", "combined", "all"});
  if (e == ".DBM" || e == ".DBML" || e == ".CFM" || e == ".CFML")
    return join({"webdb", "dbhtml", "txt", "html", "templ", "cgi", "url", "combined", "all"});
  if (e == ".CGI" || e == ".PL")
    return join({"cgi", "html", "templ", "url", "txt", "webdb", "dbhtml", "combined", "all"});
  if (e == ".CSS") return join({"css", "combined", "all"});
  // With no remembered extension, the combined filter comes first.
  if (e.isEmpty())
    return join({"combined", "css", "templ", "cgi", "url", "txt", "webdb", "xml", "all"});
  // An extension with no list of its own gets a filter made from it as given, ahead of the usual
  // list. For example, ".php" gives ".php files (*.php)|*.php".
  const QString own = extension + QStringLiteral(" files (*") + extension + QStringLiteral(")|*") +
                      extension;
  return own + QLatin1Char('|') +
         join({"combined", "html", "templ", "cgi", "url", "txt", "webdb", "dbhtml", "all"});
}

}  // namespace vt
