#pragma once
// Coloured tags: each character of a document takes the colour of its tag class
// (the tag classifier), written as styles of the edit control. The whole text is
// coloured when the mode is switched on or a document opened; afterwards only the
// changed line, an inserted range or the visible lines are recoloured.

#include <QString>

namespace vt {

class Program;
class EditControl;
class frmZideEditor;

void ColorAllText(Program& program, EditControl* control);
// Recolours from before the insertion to the end of the caret line.
void ColorInsertedRange(Program& program, EditControl* control, int startOffset, int length);
// Recolours the caret line after a change.
void ColorCaretLine(Program& program, EditControl* control);
// The change handler's recolouring, run once the change is complete.
void ScheduleColorCaretLine(frmZideEditor* window);
void ColorVisibleLines(Program& program, EditControl* control);
void UncolorAllText(Program& program, EditControl* control);
// Turns the letters of tag names and attribute names into the preferred case.
void ConvertTagCase(Program& program, EditControl* control, bool colored);
// The class whose colour this is, or 0 for a colour outside the table.
int ClassOfColor(const Program& program, quint32 color);

}  // namespace vt
