/*
 * Builds the design of the Table Assistant floating tool bar: four buttons, each with a picture
 * drawn at run time, a tool tip and a status text, plus pointers to the program options that hold
 * its position and visibility. buttonPicture paints a three-by-three grid for each button, and
 * tableAssistantDesign pairs picture i with tip i and status text i.
 */
#include "assistants/table/table_assistant.h"

#include <QPainter>
#include <QPixmap>

namespace vt {

namespace {

// The button pictures: a small grid with the part the button works on filled.
QIcon buttonPicture(int index) {
  // The 3 by 3 grid of 6-pixel cells starts at (3,3) and ends at pixel 21. That leaves room inside
  // the 24-pixel picture for the frame of button 0, which is drawn one pixel outside the grid.
  constexpr int size = 24, cells = 3, cell = 6, left = 3, top = 3;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  const QColor fill(0, 0, 160);
  const QColor light(255, 255, 255);
  for (int r = 0; r < cells; ++r) {
    for (int c = 0; c < cells; ++c) {
      bool marked = false;
      switch (index) {
        case 0: marked = true; break;            // the whole table
        case 1: marked = r == 0; break;          // the header row
        case 2: marked = r == 1; break;          // one row
        default: marked = r == 1 && c == 1; break;  // one cell
      }
      const QRect rect(left + c * cell, top + r * cell, cell, cell);
      // Index 0 marks every cell but still paints them all light, because the whole table is shown
      // by the thick frame drawn below. For other indexes the marked cells are filled dark blue;
      // for example, index 2 fills the three cells of the middle row.
      p.fillRect(rect, marked && index != 0 ? fill : light);
      p.setPen(QColor(0, 0, 0));
      p.drawRect(rect);
    }
  }
  if (index == 0) {
    p.setPen(QPen(fill, 2));
    p.drawRect(QRect(left - 1, top - 1, cells * cell + 2, cells * cell + 2));
  }
  return QIcon(pixmap);
}

}  // namespace

FloatingToolBarDesign tableAssistantDesign() {
  const char* const tips[] = {"Apply table tags (Right button: set table attributes)",
                              "Apply header tags (Right button: set header attributes)",
                              "Apply row tags (Right button: set row attributes)",
                              "Apply data tags (Right button: set data attributes)"};
  const char* const statusTexts[] = {
      "Left Button: Insert table tags   Right Button: Open Table Tags dialog",
      "Left Button: Insert tags for table header   Right Button: Open Table Header dialog",
      "Left Button: Insert tags for table row   Right Button: Open Table Row dialog",
      "Left Button: Insert tags for table data   Right Button: Open Table Data dialog"};
  FloatingToolBarDesign d;
  d.windowName = QStringLiteral("frmTableAssistant");
  d.caption = QStringLiteral("Table Assistant");
  d.buttonName = QStringLiteral("cmdTable");
  // The same index i picks the picture, tip and status text, so the three must stay in the same
  // order: table, header, row, data.
  for (int i = 0; i < 4; ++i)
    d.buttons.push_back({buttonPicture(i), QString::fromLatin1(tips[i]), QString::fromLatin1(statusTexts[i])});
  // These are pointers to ProgramOptions members, so the tool bar reads and writes its position
  // and visibility straight in the options.
  d.left = &ProgramOptions::tableAssistantLeft;
  d.top = &ProgramOptions::tableAssistantTop;
  d.visible = &ProgramOptions::tableAssistantVisible;
  return d;
}

}  // namespace vt
