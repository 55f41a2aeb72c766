#pragma once
// Coloured tags: each character of a document takes the colour of its tag class
// (the tag classifier), written as styles of the edit control. The whole text is
// coloured when the mode is switched on or a document opened; afterwards only the
// changed line, an inserted range or the visible lines are recoloured.

#include <QString>

#include <functional>

#include "text/tag_colors.h"
#include "text/tag_style.h"

namespace vt {

class EditControl;
class EditWindow;

// How far a whole-text colouring has got (characters done of all); returning
// false stops it, leaving the rest in its old colours.
using ColoringProgress = std::function<bool(qint64 done, qint64 total)>;

// False when progress stopped it.
bool colorAllText(const TagColors& colors, EditControl* control, const ColoringProgress& progress = {});
// Recolours from before the insertion to the end of the caret line.
void colorInsertedRange(const TagColors& colors, EditControl* control, int startOffset, int length);
// Recolours the caret line after a change.
void colorCaretLine(const TagColors& colors, EditControl* control);
// The change handler's recolouring, run once the change is complete (in the
// window's colours).
void scheduleColorCaretLine(EditWindow* window);
void colorVisibleLines(const TagColors& colors, EditControl* control);
void uncolorAllText(const TagColors& colors, EditControl* control);
// Turns the letters of tag names and attribute names into the case the style asks for.
void convertTagCase(TagStyle style, const TagColors& colors, EditControl* control, bool colored);
// The class whose colour this is, or 0 for a colour outside the table.
int classOfColor(const TagColors& colors, quint32 color);

}  // namespace vt
