/*
 * Tests printing of editor text to PDF, either directly with printEditorText or through the Print
 * command and the scripted prompter. Each printed PDF is turned back into text with the external
 * pdftotext tool to check which lines it holds. The command test swaps the prompter's print answer
 * so that one run prints and the next one cancels.
 */
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>

#include "editor/documents.h"
#include "editor/printing.h"
#include "editor_fixture.h"

using namespace vt;

namespace {

// Runs pdftotext with -layout and "-" as the output, so the text arrives on standard output,
// waiting up to 30 seconds. If the tool cannot run, the output is empty and the text checks fail.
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
  ASSERT_TRUE(printEditorText(&c, printer));
  const QString text = pdfText(home.path("out.pdf"));
  EXPECT_TRUE(text.contains("<p>Line number 1</p>"));
  EXPECT_TRUE(text.contains("<p>Line number 150</p>"));
  // More lines than a page holds: the pages break by themselves.
  EXPECT_GE(text.count('\f'), 1);
  int found = 0;
  // Lines are trimmed before the marker is matched, so layout indentation does not matter. Finding
  // all 150 means no document line was split, merged or lost at a page break.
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
  EXPECT_TRUE(printEditorText(&c, printer));
  EXPECT_FALSE(QFile::exists(home.path("empty.pdf")));
}

// The Print command asks for the printer through the prompter, prints the
// active document when the answer is to print and nothing on Cancel.
TEST(Printing, ThePrintCommandPrintsTheActiveDocumentOnThePrinterChosen) {
  test::EditorFixture f;
  f.program().options.insertStartTemplate = false;
  ASSERT_NE(newDocument(f.program(), &f.window()), nullptr);
  f.control()->setTextAll(QStringLiteral("<h1>Printed page</h1>"));
  const QString pdf = f.home().path("page.pdf");
  f.prompter().onPrint([&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  });
  ASSERT_TRUE(f.run(QStringLiteral("Print")));
  EXPECT_TRUE(pdfText(pdf).contains("<h1>Printed page</h1>"));
  ASSERT_EQ(f.prompter().count(), 1);
  EXPECT_EQ(f.prompter().last().kind, test::Shown::Print);

  // The earlier PDF is removed so that its absence after the cancelled print shows that nothing
  // was written.
  QFile::remove(pdf);
  bool asked = false;
  f.prompter().onPrint([&](QPrinter& p) {
    asked = true;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return false;
  });
  ASSERT_TRUE(f.run(QStringLiteral("Print")));
  EXPECT_TRUE(asked);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(f.prompter().messages(), QStringList());
}

}  // namespace
