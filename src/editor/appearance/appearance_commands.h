#pragma once
// "Default font..." and "Background color...": the edit windows' default text
// font, text colour and background colour. A colour other than black text on a
// white background is asked about first, because coloured tags paint their
// classes over it.

#include <QString>

namespace vt {

class Program;
class EditWindow;

// The two questions, lines joined by CR LF.
QString fontColorWarning();
QString backgroundColorWarning();

// The font dialog preset with the defaults; the choice becomes the default and is
// applied to the active window (may be null). Cancel does nothing.
void defaultFontCommand(Program& program, EditWindow* active);
// The colour dialog preset with the default background; likewise.
void backgroundColorCommand(Program& program, EditWindow* active);

}  // namespace vt
