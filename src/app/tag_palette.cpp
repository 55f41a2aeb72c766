/*
 * Registers the thirteen "Basic Tags" commands in the command table and builds the floating strip
 * that shows them. The commands use the ids TagPaletteButton(0) to TagPaletteButton(12), and the
 * palette's constructor creates one CommandButton per id, so registerPaletteCommands must run
 * first or the buttons find no command and stay blank. Mouse events on the title image go through
 * the palette's event filter, which drags the strip or hides it. closeEvent stores the position in
 * the program options, and the constructor reads it back the next time.
 */
#include "app/tag_palette.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "app/main_window.h"
#include "app/tool_bars.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/insertion.h"
#include "settings/program.h"
#include "settings/program_options.h"

namespace vt {

namespace {

// One palette entry: caption is both the button text and the text inserted, tip is the tool tip,
// and status is the status-bar text.
struct TagButton {
  const char* caption;
  const char* tip;
  const char* status;
};

// Index order 0 to 12, which is also the order on screen.
const TagButton TagButtons[] = {
    {"<HR>", "Horizontal rule; Right button: Set rule attributes",
     "Insert tag to display a horizontal line ('Horizontal Rule'); use right-click to set the rule "
     "attributes"},
    {"<BR>", "Line break", "Insert 'Line Break' (<BR>) tag at cursor"},
    {"<OL>", "Start ordered list", "Mark the start of a numbered list of lines or paragraphs"},
    {"</OL>", "End ordered list", "Mark the end of a numbered list of lines or paragraphs"},
    {"<UL>", "Start unordered list",
     "Mark the start of a list of lines or paragraphs separated by space or marked by bullets"},
    {"</UL>", "End unordered list",
     "Mark the end of a list of lines or paragraphs separated by space or marked by bullets"},
    {"<LI>", "List item", "Insert tag to indicate start of a line or paragraph that is an item in a list"},
    {"<DD>", "Definition description", "Mark the beginning of the definition of the preceding <DT> item"},
    {"<DL>", "Start definition list",
     "Mark the beginning of a definition list (glossary) of <DT> (term) , <DD> (definition) element pairs"},
    {"</DL>", "End definition list", "Mark the end of a definition list"},
    {"<DT>", "Definition term",
     "Mark the beginning of the term (in a definition list or glossary) to be defined"},
    {"<DIR>", "Start dir list",
     "Mark the start of a 'Directory' listing, (usually < 20 characters per line)"},
    {"</DIR>", "End dir list", "Mark the end of a 'Directory' listing"},
};

// The title image: a grip with a close mark at its top.
class TitleImage : public QWidget {
 public:
  using QWidget::QWidget;
  // The width is fixed at 12 by the palette's constructor, so only the 20-pixel height is a real
  // hint.
  QSize sizeHint() const override { return {12, 20}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Highlight));
    p.setPen(palette().color(QPalette::HighlightedText));
    // The close mark fills the first 6 pixels below the top edge.
    p.drawLine(3, 1, 8, 6);
    // The two diagonals from y=1 to y=6 form the close mark that CloseMarkPixels describes.
    p.drawLine(8, 1, 3, 6);
    // Grip lines every 3 pixels from y=10, stopping 2 pixels above the bottom: at a height of 20
    // they fall at y=10, 13 and 16.
    for (int y = 10; y < height() - 2; y += 3) p.drawLine(3, y, 8, y);
  }
};

// The release test uses y < CloseMarkPixels + 1, so rows 0 to 6 count as the close mark.
constexpr int CloseMarkPixels = 6;

}  // namespace

void MainWindow::registerPaletteCommands() {
  CommandTable& t = *m_commands;
  Program& p = m_program;
  // With no edit window a palette button only offers one and inserts nothing.
  const unsigned flags = cmd::MouseUp | cmd::OfferWindow;
  for (int i = 0; i < 13; ++i) {
    const TagButton& b = TagButtons[i];
    const QString caption = QString::fromLatin1(b.caption);
    Command c{.id = QStringLiteral("TagPaletteButton(%1)").arg(i), .caption = caption, .tip = QString::fromLatin1(b.tip),
              .status = QString::fromLatin1(b.status), .flags = flags};
    // Button 0 (<HR>) gets empty handlers so that both its left and right actions exist until the
    // rule feature replaces them.
    if (i == 0) {
      // The rule and its dialog belong to the font and rule feature, which
      // sets both buttons' handlers.
      c.run = [] {};
      c.runRight = [] {};
    } else {
      // Only <BR> gets a CRLF after it, so the caret lands on a new line. Every other entry
      // inserts its caption exactly, for example "</OL>".
      const QString text = i == 1 ? caption + QStringLiteral("\r\n") : caption;
      // The text is captured by value per button, and the insertion settings are read from the
      // program each time the button runs.
      c.run = [this, &p, text] { insertTextBlock(insertionOf(p), text, activeEditWindow()->editControl()); };
    }
    t.add(std::move(c));
  }
}

// Qt::Tool keeps the strip floating with the main window. Frameless means the title image has to
// stand in for a title bar.
TagPalette::TagPalette(MainWindow& window, CommandTable& table)
    : QWidget(&window, Qt::Tool | Qt::FramelessWindowHint), m_window(window) {
  setObjectName(QStringLiteral("TagPalette"));
  setWindowTitle(QStringLiteral("Basic Tags"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(1);
  m_title = new TitleImage(this);
  m_title->setObjectName(QStringLiteral("titleBar"));
  m_title->setFixedWidth(12);
  m_title->setCursor(Qt::SizeAllCursor);
  // Sends the title image's mouse events through TagPalette::eventFilter, which does the dragging
  // and closing.
  m_title->installEventFilter(this);
  row->addWidget(m_title);
  for (int i = 0; i < 13; ++i) {
    auto* b = new CommandButton(table, QStringLiteral("TagPaletteButton(%1)").arg(i), window, this);
    row->addWidget(b);
  }
  // The palette is sized first because the default position below is computed from its width and
  // height.
  adjustSize();
  const ProgramOptions& o = window.program().options;
  // First time: along the bottom of the main window, clear of the tool bars and text.
  const QRect main = window.geometry();
  // Example: main window left 100, width 800, bottom 700, palette 400 by 30 gives x = 100 + 376 =
  // 476 and y = 700 - 30 - 40 = 630. A palette wider than the window is held at the window's left
  // edge by max(0, ...).
  QPoint pos(main.left() + std::max(0, main.width() - width() - 24), main.bottom() - height() - 40);
  // Each saved coordinate overrides its axis on its own. A saved 0 counts as unset, so a palette
  // parked at the screen's edge reopens at the default on that axis.
  if (o.basicToolsLeft > 0) pos.setX(int(o.basicToolsLeft));
  if (o.basicToolsTop > 0) pos.setY(int(o.basicToolsTop));
  move(pos);
}

bool TagPalette::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_title) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() != Qt::LeftButton) break;
      // The global position drives the drag; the local position is kept so the release can check
      // whether the press began on the close mark.
      m_pressGlobal = m->globalPosition().toPoint();
      m_pressPos = m->position().toPoint();
      m_dragging = false;
      return true;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (!(m->buttons() & Qt::LeftButton)) break;
      const QPoint delta = m->globalPosition().toPoint() - m_pressGlobal;
      // Small jitter is not a drag: a delta of (1,1) has a Manhattan length of 2 and is swallowed,
      // while (2,1) reaches 3 and starts moving.
      if (!m_dragging && delta.manhattanLength() < 3) return true;
      m_dragging = true;
      const QPoint origin = pos();
      // Clamped at 0 so the palette cannot be pushed off the left or top. The press point is then
      // reset, so each move applies only the step since the last one.
      move(std::max(0, origin.x() + delta.x()), std::max(0, origin.y() + delta.y()));
      m_pressGlobal = m->globalPosition().toPoint();
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() != Qt::LeftButton) break;
      // A click (no drag) on the close mark hides the palette.
      if (!m_dragging && m_pressPos.y() < CloseMarkPixels + 1 &&
          m->position().toPoint().y() < CloseMarkPixels + 1)
        m_window.setPaletteVisible(false);
      m_dragging = false;
      return true;
    }
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

// Saves the current position into the options that the constructor uses to place the palette next
// time.
void TagPalette::closeEvent(QCloseEvent* event) {
  ProgramOptions& o = m_window.program().options;
  o.basicToolsTop = y();
  o.basicToolsLeft = x();
  QWidget::closeEvent(event);
}

}  // namespace vt
