/*
 * Implements the shared frame of the form element dialogs. The constructor creates the title band
 * widgets and an empty normalPart; a subclass lays out normalPart, may create advancedPart, and
 * then calls finishLayout once to assemble a fixed-size layout. setCollapsed, setAdvanced and the
 * Advanced box's toggle change what is visible and then call fitHeight so the window follows.
 * Window places live in the program's FormDialogPlaces state, keyed by object name: closeEvent
 * stores the position and open restores it.
 */
#include "assistants/forms/form_dialog_base.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/assistant_host.h"
#include "assistants/forms/form_tags.h"
#include "assistants/forms/form_tools.h"
#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

FormDialog::FormDialog(Program& program, AssistantHost& host, const QString& name,
                       const QString& caption, const QString& title, const QString& note)
    : AssistantDialog(program, host, name, caption) {
  setWindowIcon(formToolsIcon());
  setMouseTracking(true);
  titleLabel = new QLabel(title, this);
  QFont bold = titleLabel->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  titleLabel->setFont(bold);
  noteLabel = new QLabel(note, this);
  noteLabel->setWordWrap(true);
  okButton = new QPushButton(QStringLiteral("&Apply tags"), this);
  cancelButton = new QPushButton(QStringLiteral("&Close"), this);
  okButton->setDefault(true);
  resizeButton = new QToolButton(this);
  resizeButton->setObjectName(QStringLiteral("ToggleLowerToolBar"));
  resizeButton->setArrowType(Qt::UpArrow);
  resizeButton->setFixedSize(28, 20);
  for (QWidget* b : {static_cast<QWidget*>(okButton), static_cast<QWidget*>(cancelButton),
                     static_cast<QWidget*>(resizeButton)})
    b->setFocusPolicy(Qt::TabFocus);
  // Left empty here; the subclass gives it a layout before finishLayout adds it below the title
  // band.
  normalPart = new QWidget(this);
  connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
  connect(resizeButton, &QToolButton::clicked, this, [this] { setCollapsed(!m_collapsed); });
}

FormRecords& FormDialog::records() const { return m_program.state<FormRecords>(); }

QLineEdit* FormDialog::newBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  selectAllOnFocus(box);
  return box;
}

void FormDialog::finishLayout(const QString& advancedCaption, QWidget* extraButton) {
  auto* heading = new QVBoxLayout;
  heading->setSpacing(2);
  heading->addWidget(titleLabel);
  heading->addWidget(noteLabel);
  heading->addStretch(1);
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(4);
  buttons->addWidget(okButton);
  buttons->addWidget(cancelButton);
  if (extraButton) buttons->addWidget(extraButton);
  buttons->addWidget(resizeButton, 0, Qt::AlignRight);
  buttons->addStretch(1);
  auto* band = new QHBoxLayout;
  band->addLayout(heading, 1);
  band->addSpacing(12);
  band->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 10);
  layout->addLayout(band);
  layout->addWidget(normalPart);
  if (!advancedCaption.isEmpty()) {
    advancedCheckBox = new QCheckBox(advancedCaption, this);
    advancedCheckBox->setObjectName(QStringLiteral("advancedCheckBox"));
    layout->addWidget(advancedCheckBox);
    connect(advancedCheckBox, &QCheckBox::toggled, this, [this](bool on) {
      if (advancedPart) advancedPart->setVisible(on && !m_collapsed);
      fitHeight();
    });
    // advancedPart is added only when a caption is given, so a subclass must create it before
    // calling finishLayout.
    if (advancedPart) layout->addWidget(advancedPart);
  }
  // With a fixed size constraint the window size follows the layout's size hint, so hiding a part
  // lets fitHeight shrink the window.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The note wraps at the width the parts below need, never wider.
  int width = normalPart->sizeHint().width();
  if (advancedPart) width = std::max(width, advancedPart->sizeHint().width());
  // The 12 matches the band spacing; e.g. a normal part 500 wide and a button column 100 wide give
  // max(260, 500 - 100 - 12) = 388.
  noteLabel->setMinimumWidth(std::max(260, width - buttons->sizeHint().width() - 12));
  // Starts hidden to match the Advanced box, which starts unchecked; setAdvanced shows it later.
  if (advancedPart) advancedPart->setVisible(false);
}

void FormDialog::setCollapsed(bool collapsed) {
  m_collapsed = collapsed;
  resizeButton->setArrowType(collapsed ? Qt::DownArrow : Qt::UpArrow);
  normalPart->setVisible(!collapsed);
  if (advancedCheckBox) advancedCheckBox->setVisible(!collapsed);
  // The advanced part shows only when the dialog is unfolded and the Advanced box is ticked.
  if (advancedPart) advancedPart->setVisible(!collapsed && advanced());
  fitHeight();
}

void FormDialog::setAdvanced(bool on) {
  if (advancedCheckBox) advancedCheckBox->setChecked(on);
  if (advancedPart) advancedPart->setVisible(on && !m_collapsed);
  fitHeight();
}

bool FormDialog::advanced() const { return advancedCheckBox && advancedCheckBox->isChecked(); }

void FormDialog::fitHeight() {
  // The layout fixes the size to what the shown parts need; folded, that is
  // the title band with its buttons.
  if (QLayout* l = layout()) l->activate();
  adjustSize();
}

void FormDialog::open() {
  FormDialogPlaces& kept = m_program.state<FormDialogPlaces>();
  auto it = kept.places.find(objectName());
  // The first open in the run stores a null point, so later opens find an entry but only move the
  // window once closeEvent has kept a real position.
  if (it == kept.places.end()) {
    kept.places[objectName()] = QPoint();  // placed from now on
    showDialog();
    return;
  }
  // A dialog already on screen is not moved, only raised and activated.
  if (!isVisible() && !it->second.isNull()) move(it->second);
  show();
  raise();
  activateWindow();
}

void FormDialog::applying(const std::function<void()>& apply) { reportingErrors(m_program, apply); }

void FormDialog::mouseMoveEvent(QMouseEvent* event) {
  m_host.setStatusText(QString());
  AssistantDialog::mouseMoveEvent(event);
}

bool FormDialog::event(QEvent* event) {
  // The tool bar's status text is about its buttons, not about this dialog.
  if (event->type() == QEvent::Enter) m_host.setStatusText(QString());
  return AssistantDialog::event(event);
}

void FormDialog::closeEvent(QCloseEvent* event) {
  // Only a dialog still shown and not unloaded leaves its position behind.
  if (!unloaded() && isVisible()) m_program.state<FormDialogPlaces>().places[objectName()] = pos();
  AssistantDialog::closeEvent(event);
}

}  // namespace vt
