#pragma once
// The floating tool bars of the builders (table, form): a small tool window of
// the main window holding a row of picture buttons with two functions each.
// A button acts when a mouse button is released over it after a press on it,
// and tells the left button from the right; while the mouse is over it the
// main window's status panel shows its status text, and it shows its tip when
// the tool-tips option is on. The bar opens where it stood last time (or
// beside the editing area the first time) and keeps its place and whether it
// is open in the options.
//
// A feature owns its bar through a FloatingToolBarSlot, which opens, closes
// and remembers it; the feature says what the buttons do.

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

#include "settings/program_options.h"

namespace vt {

class AssistantHost;
class MouseUpButton;
class Program;

// Everything that makes one tool bar what it is.
struct FloatingToolBarDesign {
  struct Button {
    QIcon picture;
    QString tip;
    QString status;
  };
  QString windowName;  // the window's objectName
  QString caption;
  QString buttonName;  // buttons are named buttonName + their index
  QIcon icon;          // the window's own icon; without one it takes the program's
  std::vector<Button> buttons;
  // The options that keep its place (pixels) and whether it is open.
  double ProgramOptions::*left = nullptr;
  double ProgramOptions::*top = nullptr;
  bool ProgramOptions::*visible = nullptr;
};

class FloatingToolBar : public QWidget {
  Q_OBJECT
 public:
  FloatingToolBar(const FloatingToolBarDesign& design, AssistantHost& host, bool toolTips);

  int buttonCount() const { return int(m_buttons.size()); }
  MouseUpButton* button(int index) const { return m_buttons.at(size_t(index)); }
  // Tool tips on or off.
  void applyToolTips(bool on);
  // True once the bar has begun closing (it is deleted a little later).
  bool closed() const { return m_closed; }

 Q_SIGNALS:
  // Qt::LeftButton or Qt::RightButton, released over button index.
  void buttonUp(int index, Qt::MouseButton button);
  // Once, when the bar begins closing.
  void closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  AssistantHost& m_host;
  std::vector<MouseUpButton*> m_buttons;
  QStringList m_tips;
  bool m_closed = false;
};

// A feature's tool bar from its opening to its closing. The slot belongs to
// the feature (never to a record of Program) and deletes the bar with itself.
class FloatingToolBarSlot {
 public:
  using ButtonAction = std::function<void(int index, Qt::MouseButton button)>;
  // onClose runs when the bar closes, after its place was kept.
  FloatingToolBarSlot(Program& program, AssistantHost& host, FloatingToolBarDesign design,
                      ButtonAction onButton, std::function<void()> onClose = {});
  ~FloatingToolBarSlot();
  FloatingToolBarSlot(const FloatingToolBarSlot&) = delete;
  FloatingToolBarSlot& operator=(const FloatingToolBarSlot&) = delete;

  // Opens the bar at its remembered place, or brings the open one back to
  // normal size and to the front.
  void show();
  void close();
  // The open bar (hidden with the main window or not), or null.
  FloatingToolBar* window() const;
  bool isOpen() const { return window() != nullptr; }
  // For the settings save: its place while it is open and not minimised, and
  // whether it is open.
  void rememberState();
  void applyToolTips(bool on);
  const FloatingToolBarDesign& design() const { return m_design; }

 private:
  void keepPlace(const FloatingToolBar* bar);
  void closed(FloatingToolBar* bar);
  Program& m_program;
  AssistantHost& m_host;
  FloatingToolBarDesign m_design;
  ButtonAction m_onButton;
  std::function<void()> m_onClose;
  QPointer<FloatingToolBar> m_bar;
};

}  // namespace vt
