/*
 * Builds the page creator's HTML as strings whose lines all end in CR LF, with every tag passed
 * through tagCase so the program's tag letter case applies. newPageText writes the head and an
 * optional image line; appendedPageText starts from the last page instead, cutting its closing
 * tags when they are the ones written here, and adds an aligned image. Both then call body() for
 * the headings, separators, descriptive text, list and closing tags. linkLinesText and
 * pageListText build the list text they take, and the list tags themselves come from the caller's
 * ListBuilder.
 */
#include "pages/page_creator.h"

#include "settings/helpers.h"
#include "settings/program.h"

namespace vt {
namespace {

const QString CrLf = QStringLiteral("\r\n");

QString line(const Program& program, const char* tag) {
  return tagCase(program, QString::fromLatin1(tag)) + CrLf;
}

// A text as lines ending in CR LF.
QString asCrLfLines(QString text) {
  // CR LF is collapsed first so that its CR is not turned into a second line end; then each lone
  // CR becomes LF, a final LF is ensured, and every LF becomes CR LF. For example "a\rb" gives
  // "a\nb", then "a\nb\n", then "a\r\nb\r\n"; an empty text gives a single CR LF.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
  text.replace(QLatin1Char('\n'), CrLf);
  return text;
}

QString altPart(const Program& program, const PageImageChoice& image) {
  // No ALT attribute at all when the alternative text is empty, rather than an empty one.
  if (image.alt.isEmpty()) return QString();
  return tagCase(program, QStringLiteral(" ALT=\"")) + image.alt + QLatin1Char('"');
}

// Headings, separators, the text and the list: the part both kinds of page share.
QString body(const Program& program, const PageEntries& e, const QString& list) {
  QString body;
  auto wrapped = [&](const char* start, const QString& text, const char* end) {
    body += tagCase(program, QString::fromLatin1(start)) + text +
            tagCase(program, QString::fromLatin1(end)) + CrLf;
  };
  // A heading is written only when it has more than blanks, but it is written untrimmed; the
  // separators after it do not depend on it.
  if (!e.heading1.trimmed().isEmpty()) wrapped("<H1>", e.heading1, "</H1>");
  if (e.separators[0]) body += line(program, "<HR>");
  if (!e.subHead.trimmed().isEmpty()) wrapped("<H2>", e.subHead, "</H2>");
  if (e.separators[1]) body += line(program, "<HR>");
  // The descriptive text keeps its own lines and is closed by a "<P>" line.
  if (!e.descriptiveText.trimmed().isEmpty()) {
    body += asCrLfLines(e.descriptiveText);
    body += line(program, "<P>");
  }
  if (e.separators[2]) body += line(program, "<HR>");
  body += list;
  body += line(program, "</BODY>");
  body += line(program, "</HTML>");
  return body;
}

}  // namespace

QString linkLinesText(const Program& program, const QStringList& links, bool doubleSpace) {
  // The text after each link is made once; the exact size is reserved first, e.g. two 10-character
  // links double-spaced need 2 × (10 + 5) = 30 characters, "<P>" plus CR LF being 5.
  const QString after = (doubleSpace ? tagCase(program, QStringLiteral("<P>")) : QString()) + CrLf;
  QString text;
  qsizetype size = 0;
  for (const QString& link : links) size += link.size() + after.size();
  text.reserve(size);
  for (const QString& link : links) {
    text += link;
    text += after;
  }
  return text;
}

QString pageListText(const QString& linkLines, PageListStyle style, const ListBuilder& listItems) {
  // No link lines give no list at all, so an empty UL or OL is never asked of the builder.
  if (linkLines.isEmpty()) return QString();
  switch (style) {
    case PageListStyle::Unnumbered: return listItems(linkLines, QStringLiteral("UL"));
    case PageListStyle::Numbered: return listItems(linkLines, QStringLiteral("OL"));
    case PageListStyle::Plain: break;
  }
  return linkLines;
}

QString newPageText(const Program& program, const PageEntries& e, const PageImageChoice& image,
                    const QString& list) {
  QString page;
  page += line(program, "<HTML>");
  page += line(program, "<HEAD>");
  // The document title goes between the tags; without one a blank keeps them apart.
  const QString title = e.title.trimmed().isEmpty() ? QStringLiteral(" ") : e.title;
  page += tagCase(program, QStringLiteral("<TITLE>")) + title + tagCase(program, QStringLiteral("</TITLE>")) + CrLf;
  page += tagCase(program, QStringLiteral("<META NAME=\"EDITOR\" CONTENT=\"")) +
          QStringLiteral("Veltrane Pro - ") + QLatin1String(MakerAddress) + QStringLiteral("\">") + CrLf;
  page += line(program, "</HEAD>");
  page += line(program, "<BODY>");
  if (!e.imageFile.trimmed().isEmpty()) {
    page += tagCase(program, QStringLiteral("<IMG SRC=\"")) + e.imageFile + QLatin1Char('"') +
            altPart(program, image) + QLatin1Char('>') + tagCase(program, QStringLiteral("<P>")) + CrLf;
  }
  return page + body(program, e, list);
}

QString appendedPageText(const Program& program, const QString& lastPage, const PageEntries& e,
                         const PageImageChoice& image, const QString& list) {
  QString page = lastPage;
  // Only the closing tags this creator wrote are cut.
  const QString closing = tagCase(program, QStringLiteral("</BODY>")) + CrLf +
                          tagCase(program, QStringLiteral("</HTML>")) + CrLf;
  // The check ignores case, and the chop assumes the closing text is 7 + 2 + 7 + 2 = 18
  // characters; anything else at the end of the last page stays and the new section follows it.
  if (page.endsWith(closing, Qt::CaseInsensitive)) page.chop(ClosingTagsLength);
  if (!e.imageFile.trimmed().isEmpty()) {
    page += tagCase(program, QStringLiteral("<IMG ALIGN=")) + image.alignWord +
            tagCase(program, QStringLiteral(" SRC=\"")) + e.imageFile + QLatin1Char('"') +
            altPart(program, image) + QLatin1Char('>') + tagCase(program, QStringLiteral("<P>")) + CrLf;
  }
  return page + body(program, e, list);
}

QString descriptiveTextFromFile(const QString& fileText) {
  // An empty file gives an empty text, not the lone CR LF that asCrLfLines would make of it.
  if (fileText.isEmpty()) return QString();
  return asCrLfLines(fileText);
}

}  // namespace vt
