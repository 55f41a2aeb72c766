#pragma once
// The image dialog ("Display an inline image"), its picture preview, the
// one-line text prompt, and the image and anchor commands built on them.

#include <QDialog>
#include <QPoint>
#include <array>
#include <optional>

#include "assistants/image/image_tags.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vt {

class AssistantHost;
class CollapseButton;
class Program;
class cPicBox;

// What the image dialog keeps for the run, and its results.
struct ImageDialogState {
  bool opened = false;
  ImageAttributes attributes;
  // Results of the last showing.
  bool cancelled = false;
  QString urlResult;
  QString altResult;
  QString pageAlignWord = QStringLiteral("bottom");
  // Memory of the window.
  std::optional<QPoint> position;
  bool expanded = false;
  bool preview = true;
  // The picture handed to the preview and back.
  QString chosenPictureFile;
};
ImageDialogState& ImageDialogStateOf(Program& program);

// ---- the text prompt ----

class frmTextEntry : public QDialog {
  Q_OBJECT
 public:
  frmTextEntry(const QString& prompt, QWidget* parent = nullptr);
  QLabel* p3dPrompt;
  QLineEdit* Text1;
  QPushButton* Command1;
  QPushButton* cmdCancel;
};

// Shows the prompt modally; nothing when cancelled.
std::optional<QString> PromptForText(Program& program, const QString& prompt,
                                     QWidget* parent = nullptr);
// <A NAME="..."> from the prompt "Enter name for anchor: "; "" when cancelled.
QString AnchorStartTag(Program& program, QWidget* parent = nullptr);
// The anchor command: the selection bracketed by the anchor start tag and </A>.
void AnchorCommand(Program& program, AssistantHost& host);

// ---- the preview ----

class frmImagePreview : public QDialog {
  Q_OBJECT
 public:
  frmImagePreview(Program& program, QWidget* parent = nullptr);
  // Shows the chosen picture file modally; true when OK took it (the file may
  // have been replaced by the preview's own Browse).
  bool run();
  // "&Browse..." (also Esc).
  void browse();
  bool loadFailed() const { return m_failed; }

  cPicBox* picImage;
  QScrollBar* HScroll1;
  QScrollBar* VScroll1;
  QPushButton* cmdCancel;
  QPushButton* cmdBrowse;
  QPushButton* cmdOK;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool load(const QString& file);
  Program& m_program;
  bool m_failed = false;
};

// ---- the image dialog ----

class frmImageEntry : public QDialog {
  Q_OBJECT
 public:
  frmImageEntry(Program& program, QWidget* parent = nullptr);

  // "&Browse...".
  void browse();
  // "&OK" and "&Cancel".
  void ok();
  void cancel();

  QPushButton* cmdCancel;
  QPushButton* cmdOK;
  CollapseButton* cmdResize;
  QComboBox* lstURLPrefixes;
  QPushButton* cmdBrowse;
  QCheckBox* chkPreview;
  std::array<QRadioButton*, 2> optFullPath{};
  QLineEdit* txtURL;
  QCheckBox* chkIsMap;
  QComboBox* lstURLs;
  QPushButton* cmdSaveFile;
  QPushButton* cmdLoadFile;
  QLineEdit* txtUseMap;
  QCheckBox* chkConvertToLowerCase;
  QCheckBox* chkForwardSlashes;
  QLineEdit* txtWidth;
  QLineEdit* txtHeight;
  QLineEdit* txtHspace;
  QLineEdit* txtVspace;
  QLineEdit* TxtAltText;
  QLineEdit* txtBorder;
  std::array<QRadioButton*, 9> optImagePosition{};

 protected:
  bool event(QEvent* event) override;
  void reject() override;

 private:
  void fillURLs();
  void chooseURL(int index);
  void openURLFile();
  void saveURLFile();
  void close(bool cancelled);
  Program& m_program;
  ImageDialogState& m_state;
};

// The tag from the image dialog; "" when it was cancelled.
QString ImageTag(Program& program, QWidget* parent = nullptr);
// The image command: the tag inserted at the selection.
void ImageCommand(Program& program, AssistantHost& host);
// The image dialog for the page creator: the url result, nothing when cancelled
// or empty.
std::optional<QString> ChooseImageForPage(Program& program, QWidget* parent = nullptr);

}  // namespace vt
