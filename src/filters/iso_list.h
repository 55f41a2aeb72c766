#pragma once
// ISOListWindow: the small "ISO" tool window whose drop-down list holds the
// characters 162 to 255; choosing one inserts its numeric character reference
// into the active edit window.

#include <QPointer>
#include <QWidget>

class QComboBox;

namespace vt {

class EditorHost;
class Program;

class ISOListWindow : public QWidget {
  Q_OBJECT
 public:
  // The code of the first item, and how many items there are.
  static constexpr int FirstCode = 162;
  static constexpr int CodeCount = 94;

  ISOListWindow(Program& program, EditorHost& host, QWidget* parent = nullptr);

  QComboBox* isoCombo = nullptr;

  // "&#" + the item's code + ";".
  static QString referenceOf(int index);

 Q_SIGNALS:
  // The window is closing (the menu entry that opened it is cleared).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void insertChosenCharacter(int index);

  Program& m_program;
  EditorHost& m_host;
};

// Opens the ISO list, or brings the open one forward, as a tool window of the
// main window: at its right edge, below the tool bar. The window is kept in
// the slot; it deletes itself when it closes, after emitting closed(), and the
// slot is empty again.
ISOListWindow* showIsoList(QPointer<ISOListWindow>& window, Program& program, EditorHost& host, QWidget* toolBar);

}  // namespace vt
