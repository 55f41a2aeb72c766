#pragma once
// The user tools palette ("User Tools"), the user tools editor ("Edit User
// Tools") and the dialog of the user-defined buttons ("Edit User Defined
// Button").

#include <QDialog>
#include <QHash>
#include <QListWidget>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include "tools/user_buttons.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QAction;

namespace vt {

class AssistantHost;
class Program;
class UserToolsEditor;

// The drag format of a user tool dragged from the palette's list.
inline constexpr char UserToolMimeType[] = "application/x-veltrane-user-tool";

// What the palette and the editor keep for the run.
struct UserToolsState {
  QString defaultFile;  // userToolsPath + "default.ut", fixed at start
  QStringList list;     // the palette's list
  bool listLoaded = false;
  bool listChanged = false;
  QString startText, endText;
  bool expanded = true;
  QSize expandedSize;
  bool editorAutoset = false;
  QString editorFile;
  UserButtonDefinitions buttons;
};

// Applies an entry the way the palette and the buttons do: no edit window
// offers one and applies nothing; an entry with "''" brackets the selection,
// one without is inserted at the caret; letters keep their case.
void applyUserToolEntry(AssistantHost& host, const QString& start,
                        const QString& end, bool brackets);

// The list of the palette: a click (press and release on one item) applies the
// item, a press and a move of more than 4 pixels drags it.
class UserToolList : public QListWidget {
  Q_OBJECT
 public:
  explicit UserToolList(QWidget* parent = nullptr);
 Q_SIGNALS:
  void itemReleased(QListWidgetItem* item);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPoint m_pressPos;
  QListWidgetItem* m_pressItem = nullptr;
  bool m_dragged = false;
};

class UserToolsPalette : public QWidget {
  Q_OBJECT
 public:
  UserToolsPalette(Program& program, AssistantHost& host, QWidget* mainWindow);
  ~UserToolsPalette() override;

  // Loads the default list (once a run) and the kept boxes and size.
  void load();
  void applyBoxes();
  // The boxes from a list item ("\n" becomes a line break), then applied.
  void applyItem(const QString& entry);
  // The start and end boxes from the first two tags of the edit window's selection.
  void captureTags();
  // "&File...": the chosen file's lines replace the list.
  void chooseFile();
  void openEditor();
  void setExpanded(bool expanded);
  bool expanded() const;
  // Writes the list to the default file when it changed (an empty list never
  // empties the file); a failure is reported.
  void saveList();
  // The list as shown.
  QStringList items() const;
  void setItems(const QStringList& items);

  QLineEdit* startBox() const { return m_start; }
  QLineEdit* endBox() const { return m_end; }
  UserToolList* list() const { return m_list; }
  QPushButton* applyButton() const { return m_apply; }
  UserToolsEditor* editor() const { return m_editor; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  Program& m_program;
  AssistantHost& m_host;
  QLineEdit* m_start;
  QLineEdit* m_end;
  QPushButton* m_apply;
  QPushButton* m_file;
  QPushButton* m_edit;
  QPushButton* m_close;
  QToolButton* m_resize;
  QWidget* m_listPart;
  UserToolList* m_list;
  QPointer<UserToolsEditor> m_editor;
  int m_collapsedHeight;
};

class UserToolsEditor : public QWidget {
  Q_OBJECT
 public:
  UserToolsEditor(Program& program, AssistantHost& host, UserToolsPalette& palette,
                  QWidget* mainWindow);

  void insertEntry();
  void replaceEntry();
  void appendEntry();
  void deleteEntry();
  void transfer();  // OK
  void newList();
  void openList();
  void saveList();
  void saveListAs();
  void editItem(QListWidgetItem* item);
  void captureTags();
  QString composed() const;

  QLineEdit* startBox() const { return m_start; }
  QLineEdit* endBox() const { return m_end; }
  QCheckBox* autoset() const { return m_autoset; }
  QListWidget* list() const { return m_list; }
  QLabel* status() const { return m_status; }
  QPushButton* button(const QString& name) const;
  QAction* saveAction() const { return m_saveAction; }
  QAction* appendFileAction() const { return m_appendFile; }
  QAction* clearFirstAction() const { return m_clearFirst; }
  QStringList items() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void showAutosetLabels(bool on);
  void tell(const QString& text, const QString& title = QString());

  Program& m_program;
  AssistantHost& m_host;
  UserToolsPalette& m_palette;
  QLineEdit* m_start;
  QLineEdit* m_end;
  QLabel* m_startOpen;
  QLabel* m_startClose;
  QLabel* m_endOpen;
  QLabel* m_endClose;
  QCheckBox* m_autoset;
  QListWidget* m_list;
  QLabel* m_status;
  QAction* m_saveAction;
  QAction* m_appendFile;
  QAction* m_clearFirst;
  QHash<QObject*, QString> m_statusTexts;
  bool m_placed = false;
};

// "Edit User Defined Button" for one button; it closes as Accepted after OK,
// and definition() is what OK stored.
class UserButtonDialog : public QDialog {
  Q_OBJECT
 public:
  // entry and caption as the dialog starts: the stored definition, or a
  // dropped tool with its proposed caption.
  UserButtonDialog(int index, const QString& entry, const QString& caption,
                   AssistantHost& host, QWidget* parent = nullptr);
  UserButtonDefinition definition() const { return m_definition; }

  QLineEdit* startBox() const { return m_start; }
  QLineEdit* endBox() const { return m_end; }
  QLineEdit* captionBox() const { return m_caption; }
  QCheckBox* autoset() const { return m_autoset; }
  QPushButton* okButton() const { return m_ok; }

  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int m_index;
  AssistantHost& m_host;
  QLineEdit* m_start;
  QLineEdit* m_end;
  QLineEdit* m_caption;
  QCheckBox* m_autoset;
  QLabel* m_labels[4];
  QPushButton* m_ok;
  UserButtonDefinition m_definition;
};

}  // namespace vt
