#pragma once
// "Default font..." and "Background color...": the edit windows' default text
// font, text colour and background colour. A colour other than black text on a
// white background is asked about first, because coloured tags paint their
// classes over it.

#include <QString>

namespace vt {

class Program;
class frmZideEditor;

// The two questions, lines joined by CR LF.
QString FontColorWarning();
QString BackgroundColorWarning();

// The font dialog preset with the defaults; the choice becomes the default and is
// applied to the active window (may be null). Cancel does nothing.
void DefaultFontCommand(Program& program, frmZideEditor* active);
// The colour dialog preset with the default background; likewise.
void BackgroundColorCommand(Program& program, frmZideEditor* active);

}  // namespace vt
