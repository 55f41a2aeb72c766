#pragma once
// frmFilterProgress: the small "Filtering" window that shows the activity and
// the percentage of a filter or a link extraction.

#include <QElapsedTimer>
#include <QWidget>

#include <functional>

#include "filters/filter_progress.h"

class QLabel;
class QProgressBar;

namespace vt {

class Program;

class frmFilterProgress : public QWidget, public FilterProgress {
  Q_OBJECT
 public:
  explicit frmFilterProgress(Program& program, QWidget* parent = nullptr);

  QLabel* lblFilter = nullptr;
  QProgressBar* ProgBar = nullptr;

  // Shows the percentage (clamped to 0-100) at once; 100 closes the window.
  void ShowPercent(int percent);

  // Where status texts go (the main window's status panel); none by default.
  void setStatusHandler(std::function<void(const QString&)> handler) {
    m_statusHandler = std::move(handler);
  }

  // FilterProgress
  void setActivity(const QString& text) override;
  // ShowPercent, at most once in PaintMilliseconds except for 100.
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
