#pragma once
// The Find and Replace tool windows and the Replace Text confirmation.

#include <QDialog>
#include <QPointer>

#include <array>
#include <initializer_list>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class EditorHost;

class Program;
struct SearchDialogMemory;
struct SearchRecord;

// What Find and Replace share: the find text, the two check boxes, the hidden
// direction frame and the close button.
class SearchDialog : public QDialog {
  Q_OBJECT
 public:
  SearchDialog(Program& program, EditorHost& host, SearchDialogMemory& memory, QWidget* parent);

  // Fills the window for an opening: the active window's selection or the
  // remembered find text, the remembered boxes and direction. A window that is
  // already open keeps what was typed unless text is selected.
  void prepare(bool alreadyOpen);
  // The find text box (findEdit of Find, findEdit of Replace).
  virtual QLineEdit* findBox() const = 0;

  QCheckBox* p3dchkCase;
  QCheckBox* wholeWordCheckBox;
  QGroupBox* directionGroup;
  std::array<QRadioButton*, 2> directionRadioButtons{};  // upward, "&Down"
  QPushButton* cancelButton;

 protected:
  // The buttons that need a find text.
  virtual std::vector<QPushButton*> searchButtons() const = 0;
  virtual void rememberTexts() = 0;
  virtual void restoreTexts() = 0;
  // The record from the boxes (target, case, whole words, direction, origin 0).
  void fillRecord(SearchRecord& record) const;
  // One row of the window: a labelled text box and the button beside it.
  struct TextRow {
    const char* caption;
    QLineEdit* box;
    QPushButton* button;
  };
  // Builds the check boxes, the direction frame and the close button, and lays
  // out the window: the rows, then the check boxes beside the close button.
  void buildCommon(const char* cancelCaption, std::initializer_list<TextRow> rows);
  void updateButtons();
  // The close button: the find text and case choice become the run's, then close.
  void closeByButton();
  void hideEvent(QHideEvent* event) override;

  Program& m_program;
  EditorHost& m_host;
  SearchDialogMemory& m_memory;
};

// "Find".
class FindDialog : public SearchDialog {
  Q_OBJECT
 public:
  FindDialog(Program& program, EditorHost& host, QWidget* parent = nullptr);

  // "&Find": the next match in the active window, or "Search complete.".
  void findClicked();

  QLineEdit* findEdit;
  QPushButton* findButton;

  QLineEdit* findBox() const override { return findEdit; }

 protected:
  std::vector<QPushButton*> searchButtons() const override { return {findButton}; }
  void rememberTexts() override;
  void restoreTexts() override;
};

// "Replace".
class ReplaceDialog : public SearchDialog {
  Q_OBJECT
 public:
  ReplaceDialog(Program& program, EditorHost& host, QWidget* parent = nullptr);

  // "&Verify" (confirm = true) and "Replace &All" (confirm = false).
  void replaceClicked(bool confirm);

  QLineEdit* findEdit;  // the find text
  QLineEdit* replaceEdit;
  QPushButton* findButton;     // "&Verify"
  QPushButton* replaceButton;  // "Replace &All"

  QLineEdit* findBox() const override { return findEdit; }

 protected:
  std::vector<QPushButton*> searchButtons() const override { return {findButton, replaceButton}; }
  void rememberTexts() override;
  void restoreTexts() override;
};

// "Replace Text": asks about one replacement. The answer is 1 replace, 2 skip,
// 0 stop.
class ReplaceQuestionDialog : public QDialog {
  Q_OBJECT
 public:
  ReplaceQuestionDialog(const QString& replacement, QWidget* parent = nullptr);
  int answer() const { return m_answer; }

  QLabel* questionLabel;
  std::array<QPushButton*, 3> responseButtons{};  // "&Yes", "&No", "&Cancel"

 protected:
  void reject() override;

 private:
  int m_answer = 0;
};

// Open (or bring up) the windows as tool windows of the main window; the window
// is returned so the main window can enter it into its tool-window register.
// Shows the window kept in `window` (made when there is none yet), owned by
// the host's main window, for the host's edit windows.
FindDialog* showFindDialog(Program& program, EditorHost& host, QPointer<FindDialog>& window);
ReplaceDialog* showReplaceDialog(Program& program, EditorHost& host, QPointer<ReplaceDialog>& window);

}  // namespace vt
