#pragma once
// A new document filled with a long generated text (a URL file turned into a
// page of links), put in piece by piece with progress, so the window keeps
// painting and Cancel or Esc stops it.

#include <QString>

namespace vt {

class EditorHost;
class EditWindow;
class Program;
class WorkProgress;

// A new window holding text in place of the start template, coloured when
// coloured tags are the default. Null when the user cancelled (no window
// stays).
EditWindow* openTextInNewDocument(Program& program, EditorHost* host, const QString& text,
                                  WorkProgress& progress);

}  // namespace vt
