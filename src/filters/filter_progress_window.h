#pragma once
// FilterProgressWindow: the small "Filtering" window that shows the activity and
// the percentage of a filter or a link extraction.

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

#include "filters/filter_progress.h"

class QLabel;
class QProgressBar;

namespace vt {

class Program;

class FilterProgressWindow : public QWidget, public FilterProgress {
  Q_OBJECT
 public:
  explicit FilterProgressWindow(Program& program, QWidget* parent = nullptr);

  QLabel* filterLabel = nullptr;
  QProgressBar* progressBar = nullptr;

  // Shows the percentage (clamped to 0-100) at once; 100 closes the window.
  void showPercentNow(int percent);

  // Where status texts go (the main window's status panel); none by default.
  void setStatusHandler(std::function<void(const QString&)> handler) {
    m_statusHandler = std::move(handler);
  }

  // FilterProgress
  void setActivity(const QString& text) override;
  // showPercentNow, at most once in PaintMilliseconds except for 100.
  void showPercent(int percent) override;
  void setStatus(const QString& text) override;
  void processEvents() override;
  void closeProgress() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void showPendingPercent();
  static constexpr int PaintMilliseconds = 40;

  Program& m_program;
  QElapsedTimer m_lastShown;
  int m_pendingPercent = -1;
  std::function<void(const QString&)> m_statusHandler;
};

}  // namespace vt
