#pragma once
// The display copy of a document: the editor's text written to "~ez" + four
// digits + ".htm" beside the document (so relative links and pictures resolve),
// or in the program directory for an untitled document. Browsers and the quick
// view show it; ".htm" makes both render it as a page rather than as text.

#include <QString>

#include "settings/text_codec.h"

namespace vt {

class FileNameObject;
class Program;

// The directory a window's display copy goes to: the document's own directory,
// or the program directory for an untitled document. Empty when the document
// has a file name but the file does not exist.
QString displayFileDirectory(const Program& program, const QString& documentPath, bool untitled);

// Writes text to a new display file in directory, named by names (the first
// free "~ez####.htm"). The name is taken with an exclusive create, so an
// existing file or a link of that name (even a dangling one) is never written
// through: the next number is tried. Returns the path, or empty with *error.
QString writeDisplayFile(const Program& program, FileNameObject& names, const QString& directory,
                         const QString& text, TextEncoding encoding, QString* error = nullptr);

// Removes a display file the program wrote; true when it is gone.
bool removeDisplayFile(const QString& path);

// "file://" + the path, with characters such as "#" and blanks escaped so the
// path reads back unchanged.
QString displayFileUrl(const QString& path);

}  // namespace vt
