#pragma once
// A FilterProgress for tests: records what a filter reports and can play the
// user (Esc) or a failure at the n-th event turn.

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <stdexcept>

#include "filters/filter_progress.h"

namespace vt::test {

class RecordingProgress : public FilterProgress {
 public:
  QStringList activities;
  QVector<int> percents;
  QStringList statuses;
  int eventTurns = 0;
  int closed = 0;
  // Called at each event turn with its number (from 1).
  std::function<void(int)> onEvents;

  void setActivity(const QString& text) override { activities << text; }
  void showPercent(int percent) override { percents << percent; }
  void setStatus(const QString& text) override { statuses << text; }
  void processEvents() override {
    ++eventTurns;
    if (onEvents) onEvents(eventTurns);
  }
  void closeProgress() override { ++closed; }
};

}  // namespace vt::test
