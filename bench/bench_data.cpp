/*
 * Builds a synthetic HTML page of a requested size for the benchmarks: a fixed head, then numbered
 * table rows until the size is reached, then the closing tags.
 */
#include "bench_data.h"

namespace vt::bench {

QString generatedPage(qsizetype bytes) {
  QString page;
  // The 512 spare characters leave room for the last row, which can take the page past `bytes`.
  page.reserve(bytes + 512);
  page += QStringLiteral(
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
      "<TITLE>Generated page</TITLE>\r\n<!-- a comment in the head -->\r\n</HEAD>\r\n"
      "<BODY BGCOLOR=\"#FFFFFF\">\r\n<TABLE BORDER=\"1\" WIDTH=\"100%\">\r\n");
  const QString tail = QStringLiteral("</TABLE>\r\n</BODY>\r\n</HTML>\r\n");
  int row = 0;
  // Rows are added while the page plus its tail is still short. The result is therefore at least
  // `bytes` long, unless `bytes` is under head plus tail. In that case no row is added.
  while (page.size() + tail.size() < bytes) {
    ++row;
    page += QStringLiteral(
                "<TR><TD ALIGN=\"LEFT\"><A HREF=\"http://www.example.com/page%1.html\">Page %1"
                "</A></TD><TD><IMG SRC=\"images/pic%1.gif\" WIDTH=32 HEIGHT=32 ALT=\"Picture %1\">"
                "</TD><TD>Caf&eacute; &amp; cr&egrave;me &copy; %1 &lt;ok&gt;</TD></TR>\r\n")
                .arg(row);
  }
  page += tail;
  return page;
}

}  // namespace vt::bench
