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
  // The bar paints itself at once when the value it shows changes.
  ProgBar->setValue(percent);
  if (percent == 100) close();
}

void frmFilterProgress::showPercent(int percent) {
  // A file's links are extracted piece by piece, each piece moving the bar
  // from 0 again; painting every change would cost more than the extraction.
  // So a change shortly after the last one waits for a later event turn.
  m_pendingPercent = percent;
  if (percent >= 100 || !m_lastShown.isValid() || m_lastShown.hasExpired(PaintMilliseconds))
    showPendingPercent();
}

void frmFilterProgress::showPendingPercent() {
  if (m_pendingPercent < 0) return;
  const int percent = m_pendingPercent;
  m_pendingPercent = -1;
  m_lastShown.start();
  ShowPercent(percent);
}

void frmFilterProgress::setActivity(const QString& text) {
  const bool changed = text != lblFilter->text();
  lblFilter->setText(text);
  if (!isVisible()) {
    m_pendingPercent = -1;
    ProgBar->setValue(0);
    CenterOnScreen(this);
    show();
  } else if (!changed) {
    return;
  }
  repaint();
}

void frmFilterProgress::setStatus(const QString& text) {
  if (m_statusHandler) m_statusHandler(text);
}

void frmFilterProgress::processEvents() {
  if (m_pendingPercent >= 0 && m_lastShown.hasExpired(PaintMilliseconds)) showPendingPercent();
  QCoreApplication::processEvents();
}

void frmFilterProgress::closeProgress() {
  m_pendingPercent = -1;
  close();
}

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
