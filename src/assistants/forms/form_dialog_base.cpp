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
  setWindowIcon(FormToolsIcon());
  setMouseTracking(true);
  lblTitle = new QLabel(title, this);
  QFont bold = lblTitle->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  lblTitle->setFont(bold);
  lblNote = new QLabel(note, this);
  lblNote->setWordWrap(true);
  cmdOK = new QPushButton(QStringLiteral("&Apply tags"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
  cmdOK->setDefault(true);
  cmdResize = new QToolButton(this);
  cmdResize->setObjectName(QStringLiteral("cmdResize"));
  cmdResize->setArrowType(Qt::UpArrow);
  cmdResize->setFixedSize(28, 20);
  for (QWidget* b : {static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdCancel),
                     static_cast<QWidget*>(cmdResize)})
    b->setFocusPolicy(Qt::TabFocus);
  normalPart = new QWidget(this);
  connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdResize, &QToolButton::clicked, this, [this] { setCollapsed(!m_collapsed); });
}

FormRecords& FormDialog::records() const { return m_program.state<FormRecords>(); }

QLineEdit* FormDialog::newBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  SelectAllOnFocus(box);
  return box;
}

void FormDialog::finishLayout(const QString& advancedCaption, QWidget* extraButton) {
  auto* heading = new QVBoxLayout;
  heading->setSpacing(2);
  heading->addWidget(lblTitle);
  heading->addWidget(lblNote);
  heading->addStretch(1);
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(4);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  if (extraButton) buttons->addWidget(extraButton);
  buttons->addWidget(cmdResize, 0, Qt::AlignRight);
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
    chkAdvanced = new QCheckBox(advancedCaption, this);
    chkAdvanced->setObjectName(QStringLiteral("chkAdvanced"));
    layout->addWidget(chkAdvanced);
    connect(chkAdvanced, &QCheckBox::toggled, this, [this](bool on) {
      if (advancedPart) advancedPart->setVisible(on && !m_collapsed);
      fitHeight();
    });
    if (advancedPart) layout->addWidget(advancedPart);
  }
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // The note wraps at the width the parts below need, never wider.
  int width = normalPart->sizeHint().width();
  if (advancedPart) width = std::max(width, advancedPart->sizeHint().width());
  lblNote->setMinimumWidth(std::max(260, width - buttons->sizeHint().width() - 12));
  if (advancedPart) advancedPart->setVisible(false);
}

void FormDialog::setCollapsed(bool collapsed) {
  m_collapsed = collapsed;
  cmdResize->setArrowType(collapsed ? Qt::DownArrow : Qt::UpArrow);
  normalPart->setVisible(!collapsed);
  if (chkAdvanced) chkAdvanced->setVisible(!collapsed);
  if (advancedPart) advancedPart->setVisible(!collapsed && advanced());
  fitHeight();
}

void FormDialog::setAdvanced(bool on) {
  if (chkAdvanced) chkAdvanced->setChecked(on);
  if (advancedPart) advancedPart->setVisible(on && !m_collapsed);
  fitHeight();
}

bool FormDialog::advanced() const { return chkAdvanced && chkAdvanced->isChecked(); }

void FormDialog::fitHeight() {
  // The layout fixes the size to what the shown parts need; folded, that is
  // the title band with its buttons.
  if (QLayout* l = layout()) l->activate();
  adjustSize();
}

void FormDialog::open() {
  FormDialogPlaces& kept = m_program.state<FormDialogPlaces>();
  auto it = kept.places.find(objectName());
  if (it == kept.places.end()) {
    kept.places[objectName()] = QPoint();  // placed from now on
    showDialog();
    return;
  }
  if (!isVisible() && !it->second.isNull()) move(it->second);
  show();
  raise();
  activateWindow();
}

void FormDialog::applying(const std::function<void()>& apply) { ReportingErrors(m_program, apply); }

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
  if (!unloaded() && isVisible()) m_program.state<FormDialogPlaces>().places[objectName()] = pos();
  AssistantDialog::closeEvent(event);
}

}  // namespace vt
