#pragma once
// "Autoconvert Veltrane URL file to HTML...": a URL file turned into a new
// document of links.

#include <QString>

#include <functional>

namespace vt {

class Program;

// Asks for a URL file and hands the text of its links (each followed by <P>
// and CR LF) to openDocument, which puts it into a new edit window. A file
// without links gives a warning and opens nothing. True when a document was
// handed over.
bool convertURLFileToHTML(Program& program, const std::function<void(const QString& text)>& openDocument);

}  // namespace vt
