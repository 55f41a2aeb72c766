#pragma once
// The Objects menu's dialogs: object, applet, embed and script tags, with the
// parameter editor shared by the object and applet dialogs and the class-id
// chooser of the object dialog.

#include <QDialog>
#include <QPointer>
#include <array>

#include "assistants/common/assistant_dialog.h"
#include "assistants/objects/object_tags.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class CollapseButton;
class ObjectDialog;
class AppletDialog;
class EmbedDialog;
class ScriptDialog;

// The run-wide records of the Objects dialogs.
struct ObjectsState {
  ObjectMemory object;
  AppletMemory applet;
  EmbedMemory embed;
  ScriptMemory script;
  ParamStore params;       // the parameter editor's entries
  ClassIdList classIds;    // kept from the last confirmed class-id chooser
  bool objectExpanded = false;
};
ObjectsState& objectsStateOf(Program& program);

// The URL prefix list beside the boxes: a chosen entry goes to the caret of
// the box that had the focus last (replacing its selection).
class PrefixList : public QObject {
  Q_OBJECT
 public:
  PrefixList(Program& program, QComboBox* list, QLineEdit* firstTarget);
  // Boxes that take the prefix once they have been clicked.
  void addTarget(QLineEdit* box);
  QLineEdit* target() const { return m_target; }
  void choose(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QComboBox* m_list;
  QLineEdit* m_target;
  int m_selStart = -1;
  int m_selLength = 0;
};

class ObjectParametersDialog : public QDialog {
  Q_OBJECT
 public:
  ObjectParametersDialog(Program& program, QWidget* owner);

  bool cancelled = true;
  QStringList parameters;

  // Empties the store.
  static void resetDefaults(Program& program);

  QLineEdit* nameEdit;
  QLineEdit* valueEdit;
  QComboBox* comValueType;
  QComboBox* comParamType;
  QPushButton* insertButton;
  QPushButton* replaceButton;
  QPushButton* appendButton;
  QListWidget* paramsList;
  QPushButton* deleteButton;
  QPushButton* cancelButton;
  QPushButton* okButton;

  void editSelected();

 protected:
  bool event(QEvent* event) override;

 private:
  ParamEntry boxes() const;
  void showList(int selected);
  void report(const QString& message);
  void deleteSelected();
  Program& m_program;
};

class ClassIdDialog : public QDialog {
  Q_OBJECT
 public:
  ClassIdDialog(Program& program, QWidget* owner);

  bool cancelled = false;
  QString itemSelected;

  QListWidget* namesList;
  QStringList guidsList;
  QPushButton* okButton;
  QPushButton* cancelButton;

 private:
  void confirm();
  Program& m_program;
};

class ObjectDialog : public AssistantDialog {
  Q_OBJECT
 public:
  ObjectDialog(Program& program, AssistantHost& host);
  void rememberSettings() override;
  void setDisplayFromVariables() override;
  void resetDefaults();
  void apply();
  void browseClassId();
  void browseCodeBase();
  void browseData();
  void insertClsid();
  void defineParameters();

  QPushButton* closeButton;
  QPushButton* resetButton;
  QPushButton* applyButton;
  CollapseButton* resizeButton;
  QWidget* lowerPanel;
  QComboBox* urlPrefixesCombo;
  PrefixList* prefixes;
  std::array<QRadioButton*, 2> fullPathRadioButtons{};  // 0 full path, 1 file name only
  QLineEdit* idEdit;
  QCheckBox* useDeclareCheckBox;
  QCheckBox* useShapesCheckBox;
  QCheckBox* previewCheckBox;
  QLineEdit* classIDEdit;
  QPushButton* browseForClassIDButton;
  QPushButton* insClsidButton;
  QLineEdit* codeBaseEdit;
  QPushButton* browseForCodeBaseButton;
  QComboBox* comCodeType;
  QLineEdit* dataURLEdit;
  QPushButton* browseForDataButton;
  QComboBox* comDataType;
  QPushButton* defParamsButton;
  QCheckBox* convertToLowerCaseCheckBox;
  QCheckBox* forwardSlashesCheckBox;
  QLineEdit* objWidthEdit;
  QLineEdit* objHeightEdit;
  QLineEdit* hspaceEdit;
  QLineEdit* vspaceEdit;
  QLineEdit* standbyMsgEdit;
  QLineEdit* borderEdit;
  std::array<QRadioButton*, 9> objAlignmentRadioButtons{};
  QStringList parameterList;

 protected:
  bool event(QEvent* event) override;

 private:
  void putReference(QLineEdit* box, const QString& path);
};

class AppletDialog : public AssistantDialog {
  Q_OBJECT
 public:
  AppletDialog(Program& program, AssistantHost& host);
  void rememberSettings() override;
  void setDisplayFromVariables() override;
  void resetDefaults();
  void apply();
  void browseCode();
  void defineParameters();

  QPushButton* closeButton;
  QPushButton* resetButton;
  QPushButton* applyButton;
  QPushButton* defParamsButton;
  QComboBox* urlPrefixesCombo;
  PrefixList* prefixes;
  QLineEdit* codeEdit;
  QPushButton* browseForCodeButton;
  QLineEdit* codeBaseEdit;
  QCheckBox* includeBaseCheckBox;
  QLineEdit* appNameEdit;
  QLineEdit* altTextEdit;
  QCheckBox* convertToLowerCaseCheckBox;
  QCheckBox* forwardSlashesCheckBox;
  QLineEdit* appWidthEdit;
  QLineEdit* appHeightEdit;
  QLineEdit* hspaceEdit;
  QLineEdit* vspaceEdit;
  QStringList parameterList;

 protected:
  bool event(QEvent* event) override;
};

class EmbedDialog : public AssistantDialog {
  Q_OBJECT
 public:
  EmbedDialog(Program& program, AssistantHost& host);
  void rememberSettings() override;
  void setDisplayFromVariables() override;
  void resetDefaults();
  void apply();
  void browseSource();

  QPushButton* closeButton;
  QPushButton* resetButton;
  QPushButton* applyButton;
  QLineEdit* srcURLEdit;
  QPushButton* browseForSrcButton;
  QComboBox* urlPrefixesCombo;
  PrefixList* prefixes;
  QLineEdit* nameEdit;
  QPlainTextEdit* parametersEdit;
  QCheckBox* convertToLowerCaseCheckBox;
  QCheckBox* forwardSlashesCheckBox;
  QLineEdit* widthEdit;
  QLineEdit* heightEdit;
  QCheckBox* paletteCheckBox;
  std::array<QRadioButton*, 2> paletteRadioButtons{};  // Foreground, Background

 protected:
  bool event(QEvent* event) override;
};

class ScriptDialog : public AssistantDialog {
  Q_OBJECT
 public:
  ScriptDialog(Program& program, AssistantHost& host);
  void rememberSettings() override;
  void setDisplayFromVariables() override;
  void apply();

  QPushButton* closeButton;
  QPushButton* applyButton;
  std::array<QRadioButton*, 4> languageRadioButtons{};
  QLineEdit* languageEdit;
  QCheckBox* includeCommentsCheckBox;

 protected:
  bool event(QEvent* event) override;
};

// The Objects menu: "Active&X Object...", "&Applet tag...", "&Embed tag...", "&Script tag...".
void showObjectDialog(QPointer<ObjectDialog>& dialog, Program& program, AssistantHost& host);
void showAppletDialog(QPointer<AppletDialog>& dialog, Program& program, AssistantHost& host);
void showEmbedDialog(QPointer<EmbedDialog>& dialog, Program& program, AssistantHost& host);
void showScriptDialog(QPointer<ScriptDialog>& dialog, Program& program, AssistantHost& host);

// Places start and end around the selection (start, between and end without
// one), the caret just before the end text.
void insertBracketing(AssistantHost& host, const TagPair& tags);

}  // namespace vt
