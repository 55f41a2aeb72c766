#pragma once
// "Autoconvert Veltrane URL file to HTML...": a URL file turned into a new
// document of links.

#include <QString>

#include <functional>

class QWidget;

namespace vt {

class Program;
class WorkProgress;

// Asks for a URL file and hands the text of its links (each followed by <P>
// and CR LF) to openDocument, which puts it into a new edit window. A file
// without links gives a warning and opens nothing. A long file shows its
// progress over parent; Cancel or Esc stops the conversion (openDocument then
// is not called) or the opening (openDocument returns false and leaves no
// window). True when a document was opened.
using OpenConvertedText = std::function<bool(const QString& text, WorkProgress& progress)>;
bool convertURLFileToHTML(Program& program, const OpenConvertedText& openDocument,
                          QWidget* parent = nullptr);

}  // namespace vt
