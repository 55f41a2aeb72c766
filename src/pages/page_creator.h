#pragma once
// The page creator's texts: a whole link page from a few entries and the links
// of a URL file, and a section appended to the page made before.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace vt {

class Program;

enum class PageListStyle { Plain, Unnumbered, Numbered };

// The entries of the page creator, kept for the run.
struct PageEntries {
  QString title;
  QString imageFile;
  QString heading1;
  QString subHead;
  QString descriptiveText;  // lines end in CR LF or LF
  QString urlFileName;
  std::array<bool, 3> separators{};  // after the heading, the subheading, the text
  PageListStyle listStyle = PageListStyle::Unnumbered;
  bool doubleSpace = false;
};

// The image's alternative text and the alignment word chosen last in the image dialog.
struct PageImageChoice {
  QString alt;
  QString alignWord = QStringLiteral("bottom");
};

// Builds a list text from link lines; "UL" or "OL".
using ListBuilder = std::function<QString(const QString& lines, const QString& kind)>;

// The maker's address in the META line.
inline constexpr char MakerAddress[] = "http://www.orbent.example/";

// Each link, "<P>" after it when double-spaced, and CR LF.
QString linkLinesText(const Program& program, const QStringList& links, bool doubleSpace);

// The list (or the plain link lines) for the page.
QString pageListText(const QString& linkLines, PageListStyle style, const ListBuilder& listItems);

// A new page: head, image, headings, separators, text, list, closing tags.
QString newPageText(const Program& program, const PageEntries& entries, const PageImageChoice& image,
                    const QString& list);

// The closing "</BODY>" CR LF "</HTML>" CR LF that an append cuts from the last page.
inline constexpr int ClosingTagsLength = 18;
// The last page without its closing tags, then the new section and the closing tags.
QString appendedPageText(const Program& program, const QString& lastPage, const PageEntries& entries,
                         const PageImageChoice& image, const QString& list);

// The lines of a text file as the descriptive text: every line followed by CR LF.
QString descriptiveTextFromFile(const QString& fileText);

}  // namespace vt
