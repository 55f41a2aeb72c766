#pragma once
// URLSearchDialog "URL Search": filters a copy of the URL Assistant's hold list
// by one or two texts. Modal; "Accept" hands the result back.

#include <QDialog>

#include "urls/url_search.h"

class QCheckBox;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;

namespace vt {

class Program;
class URLAssistantLists;

class URLSearchDialog : public QDialog {
  Q_OBJECT
 public:
  URLSearchDialog(Program& program, const QStringList& start, QWidget* parent = nullptr);

  QRadioButton* searchRadioButtons[3] = {};  // urls, comments, both
  QLineEdit* searchEdits[2] = {};
  QRadioButton* containingRadioButtons[2] = {};
  QRadioButton* notContainingRadioButtons[2] = {};
  QRadioButton* andRadioButton = nullptr;
  QRadioButton* orRadioButton = nullptr;
  QRadioButton* ignoreRadioButton = nullptr;
  QCheckBox* caseSensitiveCheckBox = nullptr;
  QRadioButton* viewRadioButtons[3] = {};  // urls only, comments only, both
  QListView* displayList = nullptr;
  QPushButton* searchButton = nullptr;
  QPushButton* restoreButton = nullptr;
  QPushButton* acceptButton = nullptr;
  QPushButton* cancelButton = nullptr;

  URLSearchOptions options() const;
  const QStringList& resultList() const { return m_result; }
  // The lines the display shows, in its view.
  QStringList displayed() const;

  void search();
  void restoreList();

 private:
  void rebuildDisplay();

  Program& m_program;
  QStringList m_start;
  QStringList m_result;
  URLAssistantLists* m_display = nullptr;
};

}  // namespace vt
