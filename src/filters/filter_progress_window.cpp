#include "filters/filter_progress_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

#include "settings/program.h"
#include "settings/window_helpers.h"

namespace vt {

frmFilterProgress::frmFilterProgress(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_program(program) {
  setObjectName(QStringLiteral("frmFilterProgress"));
  setWindowTitle(QStringLiteral("Filtering"));
  // The edit window keeps the focus, so Esc reaches it while a filter runs.
  setAttribute(Qt::WA_ShowWithoutActivating);

  lblFilter = new QLabel(this);
  lblFilter->setObjectName(QStringLiteral("lblFilter"));
  ProgBar = new QProgressBar(this);
  ProgBar->setObjectName(QStringLiteral("ProgBar"));
  ProgBar->setRange(0, 100);
  ProgBar->setValue(0);
  ProgBar->setTextVisible(true);
  ProgBar->setFormat(QStringLiteral("%p%"));
  ProgBar->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 12);
  layout->setSpacing(8);
  layout->addWidget(lblFilter);
  layout->addWidget(ProgBar);
  setFixedSize(320, 78);
}

void frmFilterProgress::ShowPercent(int percent) {
  percent = std::clamp(percent, 0, 100);
  ProgBar->setValue(percent);
  if (isVisible()) repaint();
  if (percent == 100) close();
}

void frmFilterProgress::setActivity(const QString& text) {
  lblFilter->setText(text);
  if (!isVisible()) {
    ProgBar->setValue(0);
    CenterOnScreen(this);
    show();
  }
  repaint();
}

void frmFilterProgress::setStatus(const QString& text) {
  if (m_statusHandler) m_statusHandler(text);
}

void frmFilterProgress::processEvents() { QCoreApplication::processEvents(); }

void frmFilterProgress::closeProgress() { close(); }

void frmFilterProgress::keyPressEvent(QKeyEvent* event) {
  // Esc here interrupts as it does in the edit window.
  if (event->key() == Qt::Key_Escape) {
    m_program.InterruptFlag = true;
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace vt
