/*
 * Prints the control's text line by line with a QPainter, using the control's font with a
 * typewriter style hint, sized for the printer device. Lines advance by the font's line spacing,
 * and a new page starts once the baseline has passed the bottom of the viewport.
 */
#include "editor/printing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "editor/edit_control.h"

namespace vt {

bool printEditorText(EditControl* control, QPrinter& printer) {
  // A null control or empty text counts as success, and the printer is never started.
  if (!control || control->textLength() == 0) return true;
  QFont font = control->font();
  font.setStyleHint(QFont::TypeWriter);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Rebuilding the font for the painter's device gives it that device's resolution.
  painter.setFont(QFont(font, painter.device()));
  const QFontMetrics metrics(painter.font(), painter.device());
  const QRect page = painter.viewport();
  const int lineHeight = metrics.lineSpacing();
  // The first baseline sits one ascent down, so the top line's glyphs start on the page.
  int y = metrics.ascent();
  const int lines = control->count();
  for (int i = 1; i <= lines; ++i) {
    // The check for i > 1 keeps the first line from starting with a blank page.
    if (y > page.height() && i > 1) {
      printer.newPage();
      y = metrics.ascent();
    }
    // Tabs print as blanks to the next multiple of eight columns.
    QString text = control->lineText(i);
    if (text.contains(QLatin1Char('\t'))) {
      QString expanded;
      for (QChar ch : text) {
        if (ch == QLatin1Char('\t'))
          expanded += QString(8 - expanded.size() % 8, QLatin1Char(' '));
        else
          expanded += ch;
      }
      text = expanded;
    }
    painter.drawText(0, y, text);
    y += lineHeight;
  }
  // The result reports whether painting finished without error.
  return painter.end();
}

}  // namespace vt
