#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>

#include "editor/printing.h"
#include "editor_fixture.h"

using namespace vt;

namespace {

QString pdfText(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(Printing, EachDocumentLineIsOnePrintedLine) {
  test::TestHome home;
  EditControl c;
  QStringList lines;
  for (int i = 1; i <= 150; ++i) lines << QStringLiteral("<p>Line number %1</p>").arg(i);
  c.setTextAll(lines.join("\r\n"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(home.path("out.pdf"));
  ASSERT_TRUE(PrintEditorText(&c, printer));
  const QString text = pdfText(home.path("out.pdf"));
  EXPECT_TRUE(text.contains("<p>Line number 1</p>"));
  EXPECT_TRUE(text.contains("<p>Line number 150</p>"));
  // More lines than a page holds: the pages break by themselves.
  EXPECT_GE(text.count('\f'), 1);
  int found = 0;
  for (const QString& l : text.split('\n'))
    if (l.trimmed().startsWith("<p>Line number ")) ++found;
  EXPECT_EQ(found, 150);
}

TEST(Printing, AnEmptyDocumentPrintsNothing) {
  test::TestHome home;
  EditControl c;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(home.path("empty.pdf"));
  EXPECT_TRUE(PrintEditorText(&c, printer));
  EXPECT_FALSE(QFile::exists(home.path("empty.pdf")));
}

}  // namespace
