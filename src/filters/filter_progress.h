#pragma once
// How a long text operation (a filter, a link extraction) shows how far it has
// got. The model reports through this interface only; the progress window
// implements it, and the command line uses the silent default.

#include <QString>

#include <functional>

namespace vt {

class Program;

class FilterProgress {
 public:
  virtual ~FilterProgress() = default;
  // The current activity ("Stripping HTML"); shows the progress.
  virtual void setActivity(const QString& text) { (void)text; }
  // A whole percentage, reported only when it changes; 100 closes the progress.
  virtual void showPercent(int percent) { (void)percent; }
  // A text for the main window's status panel.
  virtual void setStatus(const QString& text) { (void)text; }
  // Lets pending events run, so that Esc can reach the interrupt flag. Called
  // every few thousand characters, never per character.
  virtual void processEvents() {}
  // Takes the progress away (the operation was interrupted or has ended).
  virtual void closeProgress() {}
};

// The silent progress.
class NullFilterProgress : public FilterProgress {};

// How a filter ended.
enum class FilterEnd {
  Done,
  Interrupted,  // Esc: the text built so far, after the interruption box
  Failed,       // an error, after the error box; the text follows the filter's rule
};

// One run of a filter or an extraction: the interrupt flag, the boxes and the
// progress. Loops call due() cheaply and checkpoint() when it says so; a
// checkpoint reports a changed percentage, lets events run every
// EventInterval characters and notices the interrupt flag.
class FilterRun {
 public:
  // Characters between two looks at the percentage and the interrupt flag.
  static constexpr qsizetype CheckInterval = 1024;
  // Characters between two calls of processEvents().
  static constexpr qsizetype EventInterval = 4096;

  FilterRun(Program& program, FilterProgress& progress);

  Program& program() const { return m_program; }
  FilterProgress& progress() const { return m_progress; }

  // A new activity: its label, and percentages and positions counted afresh.
  void begin(const QString& activity);
  // Positions and percentages counted afresh without a label.
  void restart();

  bool due(qsizetype position) const { return position >= m_nextCheck; }
  // Reports numerator * scale / denominator percent when its whole value has
  // changed, lets events run when their turn has come, and tests the interrupt
  // flag. Returns false when the run has been interrupted; the box has then been
  // shown and the loop must end with what it has built.
  bool checkpoint(qsizetype position, qint64 numerator, qint64 denominator, int scale = 100);
  // Reports 100 (once) at the end of an activity.
  void finish();

  // Called just before events run, for texts that need not change more often.
  void setBeforeEvents(std::function<void()> hook) { m_beforeEvents = std::move(hook); }

  // Marks the run interrupted: closes the progress and shows the box (once).
  void interrupt();
  // Marks the run failed after an error: closes the progress and shows the
  // error box with the description (once).
  void fail(const QString& description);

  FilterEnd end() const { return m_end; }
  bool stopped() const { return m_end != FilterEnd::Done; }

 private:
  Program& m_program;
  FilterProgress& m_progress;
  qsizetype m_nextCheck = CheckInterval;
  qsizetype m_nextEvents = EventInterval;
  int m_lastPercent = -1;
  FilterEnd m_end = FilterEnd::Done;
  std::function<void()> m_beforeEvents;
};

// The box shown when Esc has interrupted a long operation.
QString interruptedText();

}  // namespace vt
