/*
 * Builds the "Form Assistant" floating tool bar and keeps one dialog per button. The tool bar has
 * seven drawn buttons, each with a tip and a status text, and its place and visibility are kept in
 * ProgramOptions. A right click on a button opens that button's dialog. Any other button applies
 * the dialog's tags without showing it. Dialogs are created only when first needed and held in
 * QPointer slots, so a deleted dialog reads as null. A dialog that has begun closing counts as
 * unloaded and is replaced by a new one at the next load.
 */
#include "assistants/forms/form_tools.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "editor/assistant_host.h"
#include "assistants/forms/form_dialogs.h"

namespace vt {

namespace {

// The button pictures: a small drawing of the element each button inserts.
QPixmap buttonPicture(int index) {
  // All the coordinates below are in pixels of this 24 by 24 picture. The transparent fill means
  // only the drawn shapes show on the button.
  constexpr int size = 24;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(0, 0, 0), blue(0, 0, 160), white(255, 255, 255), grey(192, 192, 192);
  p.setPen(ink);
  // The index follows the button order. Every index from 5 upwards reaches the default case, where
  // 5 draws the submit tick and any other index draws the reset arrow.
  switch (index) {
    case 0: {  // a form: a page with two fields and a button
      p.fillRect(QRect(3, 2, 18, 20), white);
      p.drawRect(QRect(3, 2, 18, 20));
      p.fillRect(QRect(6, 5, 12, 3), grey);
      p.fillRect(QRect(6, 10, 12, 3), grey);
      p.fillRect(QRect(10, 16, 8, 4), blue);
      break;
    }
    case 1: {  // a text box with a caret
      p.fillRect(QRect(2, 7, 20, 10), white);
      p.drawRect(QRect(2, 7, 20, 10));
      p.setPen(QPen(blue, 1.5));
      p.drawLine(QPointF(6, 9.5), QPointF(6, 14.5));
      break;
    }
    case 2: {  // a radio button, chosen
      p.setBrush(white);
      p.drawEllipse(QRectF(4, 4, 16, 16));
      p.setBrush(ink);
      p.drawEllipse(QRectF(9, 9, 6, 6));
      break;
    }
    case 3: {  // a check box, checked
      p.fillRect(QRect(4, 4, 16, 16), white);
      p.drawRect(QRect(4, 4, 16, 16));
      p.setPen(QPen(ink, 2));
      p.drawPolyline(QPolygonF({QPointF(7, 12), QPointF(10.5, 16), QPointF(17, 8)}));
      break;
    }
    case 4: {  // a selection list with its arrow
      p.fillRect(QRect(2, 4, 20, 16), white);
      p.drawRect(QRect(2, 4, 20, 16));
      p.fillRect(QRect(15, 5, 6, 14), grey);
      p.fillRect(QRect(4, 6, 10, 3), blue);
      p.drawLine(5, 12, 13, 12);
      p.drawLine(5, 16, 13, 16);
      QPainterPath arrow;
      arrow.addPolygon(QPolygonF({QPointF(16, 10), QPointF(20, 10), QPointF(18, 13)}));
      p.fillPath(arrow, ink);
      break;
    }
    default: {  // a push button: submit with a tick, reset with a turning arrow
      p.setBrush(grey);
      p.drawRoundedRect(QRectF(2, 6, 20, 12), 2, 2);
      if (index == 5) {
        p.setPen(QPen(blue, 2));
        p.drawPolyline(QPolygonF({QPointF(8, 12), QPointF(11, 15), QPointF(16, 9)}));
      } else {
        p.setPen(QPen(QColor(160, 0, 0), 1.6));
        p.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree, so this arc starts at 30° and sweeps
        // 280°. The gap it leaves is where the short line below adds the arrow's head.
        p.drawArc(QRectF(8, 8, 8, 8), 30 * 16, 280 * 16);
        p.drawLine(QPointF(15.5, 8.5), QPointF(16, 11));
      }
      break;
    }
  }
  return pixmap;
}

// Indexed like the buttons. This array and StatusTexts each hold exactly DialogCount entries,
// which is the count formToolsDesign loops over.
const char* const Tips[FormWindows::DialogCount] = {
    "Apply form tags (Right button: Set form attributes)",
    "Apply text box tags (Right button: set text box attributes)",
    "Apply radio button tags (Right button: set radio button attributes)",
    "Apply check box tags (Right button: set check box attributes)",
    "Apply selection list tags (Right button: select selection list attributes)",
    "Apply submit button tags (Right button: set submit button attributes)",
    "Apply reset button tags (Right button: set reset button attributes)"};

const char* const StatusTexts[FormWindows::DialogCount] = {
    "Left Button: Insert form tags   Right Button: Open Form Tags dialog",
    "Left Button: Insert tags for text box input   Right Button: Open Text Box dialog",
    "Left Button: Insert tags for radio button input   Right Button: Open Radio Button dialog",
    "Left Button: Insert tags for check box input   Right Button: Open Check Box dialog",
    "Left Button: Insert tags for selection list input   Right Button: Open Selection List dialog",
    "Left Button: Insert tags for button to submit form   Right Button: Open Submit Button dialog",
    "Left Button: Insert tags for button to reset form to its initial values   Right Button: Open Reset Button dialog"};

// Makes a new dialog that the caller owns. Indexes 2 and 3 share ChoiceInputDialog and differ only
// in kind; 5 and 6 share ButtonInputDialog. Any index outside 0 to 5 gets the reset dialog.
FormDialog* newDialog(Program& program, AssistantHost& host, int index) {
  switch (index) {
    case 0: return new FormInputDialog(program, host);
    case 1: return new TextInputDialog(program, host);
    case 2: return new ChoiceInputDialog(program, host, ChoiceKind::Radio);
    case 3: return new ChoiceInputDialog(program, host, ChoiceKind::CheckBox);
    case 4: return new SelectionListDialog(program, host);
    case 5: return new ButtonInputDialog(program, host, ButtonKind::Submit);
    default: return new ButtonInputDialog(program, host, ButtonKind::Reset);
  }
}

// Each concrete dialog class is tried in turn with qobject_cast, and the first match runs its own
// applyTags. A dialog of none of these classes is left untouched.
void applyTags(FormDialog& dialog) {
  if (auto* d = qobject_cast<FormInputDialog*>(&dialog)) d->applyTags();
  else if (auto* d = qobject_cast<TextInputDialog*>(&dialog)) d->applyTags();
  else if (auto* d = qobject_cast<ChoiceInputDialog*>(&dialog)) d->applyTags();
  else if (auto* d = qobject_cast<SelectionListDialog*>(&dialog)) d->applyTags();
  else if (auto* d = qobject_cast<ButtonInputDialog*>(&dialog)) d->applyTags();
}

}  // namespace

// Button 0's picture doubles as the tool bar's own icon.
QIcon formToolsIcon() { return QIcon(buttonPicture(0)); }

FloatingToolBarDesign formToolsDesign() {
  FloatingToolBarDesign d;
  d.windowName = QStringLiteral("frmFormTools");
  d.caption = QStringLiteral("Form Assistant");
  d.buttonName = QStringLiteral("cmdForm");
  d.icon = formToolsIcon();
  for (int i = 0; i < FormWindows::DialogCount; ++i)
    d.buttons.push_back({QIcon(buttonPicture(i)), QString::fromLatin1(Tips[i]), QString::fromLatin1(StatusTexts[i])});
  // These are pointers to members, not values, so the tool bar reads and writes place and
  // visibility in whichever ProgramOptions object it is handed.
  d.left = &ProgramOptions::formToolsLeft;
  d.top = &ProgramOptions::formToolsTop;
  d.visible = &ProgramOptions::formToolsVisible;
  return d;
}

// m_dialogs is declared before m_toolBar, so every slot is already null before the tool bar exists
// and can call back. In the callback, any mouse button other than the right one applies the
// dialog's tags.
FormWindows::FormWindows(Program& program, AssistantHost& host)
    : m_program(program),
      m_host(host),
      m_toolBar(program, host, formToolsDesign(), [this](int index, Qt::MouseButton button) {
        if (button == Qt::RightButton)
          showDialog(index);
        else
          applyDialog(index);
      }) {}

FormWindows::~FormWindows() {
  // A slot whose dialog is already destroyed yields null, and deleting null does nothing, so only
  // the dialogs still alive are deleted.
  for (QPointer<FormDialog>& d : m_dialogs) delete d.data();
}

FormDialog* FormWindows::dialog(int index) const {
  // at() throws std::out_of_range for an index outside 0 to 6.
  const QPointer<FormDialog>& slot = m_dialogs.at(size_t(index));
  // A dialog that has begun closing is as good as unloaded.
  return slot && !slot->unloaded() ? slot.data() : nullptr;
}

FormDialog& FormWindows::loadDialog(int index) {
  QPointer<FormDialog>& slot = m_dialogs.at(size_t(index));
  // This asks dialog(), not the raw slot, so a dialog that has begun closing is also replaced. The
  // slot is then overwritten with the new one.
  if (!dialog(index)) {
    slot = newDialog(m_program, m_host, index);
    m_host.registerToolWindow(slot);
  }
  return *slot;
}

void FormWindows::showDialog(int index) { loadDialog(index).open(); }

void FormWindows::applyDialog(int index) {
  // When no edit window is ready, this returns before loadDialog, so no dialog gets created.
  if (!editWindowReady(m_host)) return;
  applyTags(loadDialog(index));
}

}  // namespace vt
