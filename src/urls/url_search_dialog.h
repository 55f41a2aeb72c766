#pragma once
// frmURLSearch "URL Search": filters a copy of the URL Assistant's hold list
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

class frmURLSearch : public QDialog {
  Q_OBJECT
 public:
  frmURLSearch(Program& program, const QStringList& start, QWidget* parent = nullptr);

  QRadioButton* optSearch[3] = {};  // urls, comments, both
  QLineEdit* txtSearch[2] = {};
  QRadioButton* optContaining[2] = {};
  QRadioButton* optNotContaining[2] = {};
  QRadioButton* optAnd = nullptr;
  QRadioButton* optOr = nullptr;
  QRadioButton* optIgnore = nullptr;
  QCheckBox* chkCaseSensitive = nullptr;
  QRadioButton* optView[3] = {};  // urls only, comments only, both
  QListView* lstDisplay = nullptr;
  QPushButton* cmdSearch = nullptr;
  QPushButton* cmdRestore = nullptr;
  QPushButton* cmdAccept = nullptr;
  QPushButton* cmdCancel = nullptr;

  URLSearchOptions options() const;
  const QStringList& resultList() const { return m_result; }
  // The lines the display shows, in its view.
  QStringList displayed() const;

  void Search();
  void RestoreList();

 private:
  void rebuildDisplay();

  Program& m_program;
  QStringList m_start;
  QStringList m_result;
  URLAssistantLists* m_display = nullptr;
};

}  // namespace vt
