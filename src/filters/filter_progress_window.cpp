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

FilterProgressWindow::FilterProgressWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_program(program) {
  setObjectName(QStringLiteral("FilterProgressWindow"));
  setWindowTitle(QStringLiteral("Filtering"));
  // The edit window keeps the focus, so Esc reaches it while a filter runs.
  setAttribute(Qt::WA_ShowWithoutActivating);

  filterLabel = new QLabel(this);
  filterLabel->setObjectName(QStringLiteral("filterLabel"));
  progressBar = new QProgressBar(this);
  progressBar->setObjectName(QStringLiteral("progressBar"));
  progressBar->setRange(0, 100);
  progressBar->setValue(0);
  progressBar->setTextVisible(true);
  progressBar->setFormat(QStringLiteral("%p%"));
  progressBar->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 10, 12, 12);
  layout->setSpacing(8);
  layout->addWidget(filterLabel);
  layout->addWidget(progressBar);
  setFixedSize(320, 78);
}

void FilterProgressWindow::showPercentNow(int percent) {
  percent = std::clamp(percent, 0, 100);
  // The bar paints itself at once when the value it shows changes.
  progressBar->setValue(percent);
  if (percent == 100) close();
}

void FilterProgressWindow::showPercent(int percent) {
  // A file's links are extracted piece by piece, each piece moving the bar
  // from 0 again; painting every change would cost more than the extraction.
  // So a change shortly after the last one waits for a later event turn.
  m_pendingPercent = percent;
  if (percent >= 100 || !m_lastShown.isValid() || m_lastShown.hasExpired(PaintMilliseconds))
    showPendingPercent();
}

void FilterProgressWindow::showPendingPercent() {
  if (m_pendingPercent < 0) return;
  const int percent = m_pendingPercent;
  m_pendingPercent = -1;
  m_lastShown.start();
  showPercentNow(percent);
}

void FilterProgressWindow::setActivity(const QString& text) {
  const bool changed = text != filterLabel->text();
  filterLabel->setText(text);
  if (!isVisible()) {
    m_pendingPercent = -1;
    progressBar->setValue(0);
    centerOnScreen(this);
    show();
  } else if (!changed) {
    return;
  }
  repaint();
}

void FilterProgressWindow::setStatus(const QString& text) {
  if (m_statusHandler) m_statusHandler(text);
}

void FilterProgressWindow::processEvents() {
  if (m_pendingPercent >= 0 && m_lastShown.hasExpired(PaintMilliseconds)) showPendingPercent();
  QCoreApplication::processEvents();
}

void FilterProgressWindow::closeProgress() {
  m_pendingPercent = -1;
  close();
}

void FilterProgressWindow::keyPressEvent(QKeyEvent* event) {
  // Esc here interrupts as it does in the edit window.
  if (event->key() == Qt::Key_Escape) {
    m_program.interruptFlag = true;
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace vt
