#pragma once
// "Browser list": the browsers the test button can use, with their names.

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace vt {

class Program;

class BrowsersDialog : public QDialog {
  Q_OBJECT
 public:
  BrowsersDialog(Program& program, QWidget* owner);

  QLabel* instructionsLabel;
  QListWidget* browserNamesList;
  QListWidget* browserPathsList;
  QPushButton* closeButton;
  QPushButton* addBrowserButton;
  QPushButton* removeButton;

  void addBrowser();
  void renameBrowser(int row);
  void removeBrowser();
  // Takes the lists over as the browsers list and closes.
  void closeList();

 Q_SIGNALS:
  // The browsers list or the selected browser changed.
  void browsersChanged();

 protected:
  void reject() override { closeList(); }

 private:
  void selectRow(int row);
  Program& m_program;
};

// The dialog, modal; returns when it is closed.
void showBrowsersDialog(Program& program, QWidget* owner, const std::function<void()>& changed = {});

}  // namespace vt
