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
class frmObjects;
class frmAppletTag;
class frmEmbed;
class frmScriptTag;

// The run-wide records of the Objects dialogs.
struct ObjectsState {
  ObjectMemory object;
  AppletMemory applet;
  EmbedMemory embed;
  ScriptMemory script;
  ParamStore params;       // the parameter editor's entries
  ClassIdList classIds;    // kept from the last confirmed class-id chooser
  bool objectExpanded = false;
  QPointer<frmObjects> objectDialog;
  QPointer<frmAppletTag> appletDialog;
  QPointer<frmEmbed> embedDialog;
  QPointer<frmScriptTag> scriptDialog;
  ~ObjectsState();
};
ObjectsState& ObjectsStateOf(Program& program);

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

class frmDefParams : public QDialog {
  Q_OBJECT
 public:
  frmDefParams(Program& program, QWidget* owner);

  bool cancelled = true;
  QStringList parameters;

  // Empties the store.
  static void ResetDefaults(Program& program);

  QLineEdit* txtName;
  QLineEdit* txtValue;
  QComboBox* comValueType;
  QComboBox* comParamType;
  QPushButton* cmdInsert;
  QPushButton* cmdReplace;
  QPushButton* cmdAppend;
  QListWidget* lstParams;
  QPushButton* cmdDelete;
  QPushButton* cmdCancel;
  QPushButton* cmdOK;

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

class frmClsid : public QDialog {
  Q_OBJECT
 public:
  frmClsid(Program& program, QWidget* owner);

  bool cancelled = false;
  QString itemSelected;

  QListWidget* lstNames;
  QStringList lstGuids;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;

 private:
  void confirm();
  Program& m_program;
};

class frmObjects : public AssistantDialog {
  Q_OBJECT
 public:
  frmObjects(Program& program, AssistantHost& host);
  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  void ResetDefaults();
  void apply();
  void browseClassId();
  void browseCodeBase();
  void browseData();
  void insertClsid();
  void defineParameters();

  QPushButton* cmdClose;
  QPushButton* cmdReset;
  QPushButton* cmdApply;
  CollapseButton* cmdResize;
  QWidget* lowerPanel;
  QComboBox* lstURLPrefixes;
  PrefixList* prefixes;
  std::array<QRadioButton*, 2> optFullPath{};  // 0 full path, 1 file name only
  QLineEdit* txtID;
  QCheckBox* chkUseDeclare;
  QCheckBox* chkUseShapes;
  QCheckBox* chkPreview;
  QLineEdit* txtClassID;
  QPushButton* cmdBrowseForClassID;
  QPushButton* cmdInsClsid;
  QLineEdit* txtCodeBase;
  QPushButton* cmdBrowseForCodeBase;
  QComboBox* comCodeType;
  QLineEdit* txtDataURL;
  QPushButton* cmdBrowseForData;
  QComboBox* comDataType;
  QPushButton* cmdDefParams;
  QCheckBox* chkConvertToLowerCase;
  QCheckBox* chkForwardSlashes;
  QLineEdit* txtObjWidth;
  QLineEdit* txtObjHeight;
  QLineEdit* txtHspace;
  QLineEdit* txtVspace;
  QLineEdit* txtStandbyMsg;
  QLineEdit* txtBorder;
  std::array<QRadioButton*, 9> optObjAlignment{};
  QStringList parameterList;

 protected:
  bool event(QEvent* event) override;

 private:
  void putReference(QLineEdit* box, const QString& path);
};

class frmAppletTag : public AssistantDialog {
  Q_OBJECT
 public:
  frmAppletTag(Program& program, AssistantHost& host);
  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  void ResetDefaults();
  void apply();
  void browseCode();
  void defineParameters();

  QPushButton* cmdClose;
  QPushButton* cmdReset;
  QPushButton* cmdApply;
  QPushButton* cmdDefParams;
  QComboBox* lstURLPrefixes;
  PrefixList* prefixes;
  QLineEdit* txtCode;
  QPushButton* cmdBrowseForCode;
  QLineEdit* txtCodeBase;
  QCheckBox* chkIncludeBase;
  QLineEdit* txtAppName;
  QLineEdit* txtAltText;
  QCheckBox* chkConvertToLowerCase;
  QCheckBox* chkForwardSlashes;
  QLineEdit* txtAppWidth;
  QLineEdit* txtAppHeight;
  QLineEdit* txtHspace;
  QLineEdit* txtVspace;
  QStringList parameterList;

 protected:
  bool event(QEvent* event) override;
};

class frmEmbed : public AssistantDialog {
  Q_OBJECT
 public:
  frmEmbed(Program& program, AssistantHost& host);
  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  void ResetDefaults();
  void apply();
  void browseSource();

  QPushButton* cmdClose;
  QPushButton* cmdReset;
  QPushButton* cmdApply;
  QLineEdit* txtSrcURL;
  QPushButton* cmdBrowseForSrc;
  QComboBox* lstURLPrefixes;
  PrefixList* prefixes;
  QLineEdit* txtName;
  QPlainTextEdit* txtParameters;
  QCheckBox* chkConvertToLowerCase;
  QCheckBox* chkForwardSlashes;
  QLineEdit* txtWidth;
  QLineEdit* txtHeight;
  QCheckBox* chkPalette;
  std::array<QRadioButton*, 2> optPalette{};  // Foreground, Background

 protected:
  bool event(QEvent* event) override;
};

class frmScriptTag : public AssistantDialog {
  Q_OBJECT
 public:
  frmScriptTag(Program& program, AssistantHost& host);
  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  void apply();

  QPushButton* cmdClose;
  QPushButton* cmdApply;
  std::array<QRadioButton*, 4> optLanguage{};
  QLineEdit* txtLanguage;
  QCheckBox* chkIncludeComments;

 protected:
  bool event(QEvent* event) override;
};

// The Objects menu: "Active&X Object...", "&Applet tag...", "&Embed tag...", "&Script tag...".
void ShowObjectDialog(Program& program, AssistantHost& host);
void ShowAppletDialog(Program& program, AssistantHost& host);
void ShowEmbedDialog(Program& program, AssistantHost& host);
void ShowScriptDialog(Program& program, AssistantHost& host);

// Places start and end around the selection (start, between and end without
// one), the caret just before the end text.
void InsertBracketing(AssistantHost& host, const TagPair& tags);

}  // namespace vt
