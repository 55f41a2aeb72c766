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
class PictureView;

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
ImageDialogState& imageDialogStateOf(Program& program);

// ---- the text prompt ----

class TextEntryDialog : public QDialog {
  Q_OBJECT
 public:
  TextEntryDialog(const QString& prompt, QWidget* parent = nullptr);
  QLabel* promptLabel;
  QLineEdit* textEdit;
  QPushButton* okButton;
  QPushButton* cancelButton;
};

// Shows the prompt modally; nothing when cancelled.
std::optional<QString> promptForText(Program& program, const QString& prompt,
                                     QWidget* parent = nullptr);
// <A NAME="..."> from the prompt "Enter name for anchor: "; "" when cancelled.
QString anchorStartTag(Program& program, QWidget* parent = nullptr);
// The anchor command: the selection bracketed by the anchor start tag and </A>.
void anchorCommand(Program& program, AssistantHost& host);

// ---- the preview ----

class ImagePreviewDialog : public QDialog {
  Q_OBJECT
 public:
  ImagePreviewDialog(Program& program, QWidget* parent = nullptr);
  // Shows the chosen picture file modally; true when OK took it (the file may
  // have been replaced by the preview's own Browse).
  bool run();
  // "&Browse..." (also Esc).
  void browse();
  bool loadFailed() const { return m_failed; }

  PictureView* imageView;
  QScrollBar* horizontalBar;
  QScrollBar* verticalBar;
  QPushButton* cancelButton;
  QPushButton* browseButton;
  QPushButton* okButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool load(const QString& file);
  Program& m_program;
  bool m_failed = false;
};

// ---- the image dialog ----

class ImageDialog : public QDialog {
  Q_OBJECT
 public:
  ImageDialog(Program& program, QWidget* parent = nullptr);

  // "&Browse...".
  void browse();
  // "&OK" and "&Cancel".
  void ok();
  void cancel();

  QPushButton* cancelButton;
  QPushButton* okButton;
  CollapseButton* resizeButton;
  QComboBox* urlPrefixesCombo;
  QPushButton* browseButton;
  QCheckBox* previewCheckBox;
  std::array<QRadioButton*, 2> fullPathRadioButtons{};
  QLineEdit* urlEdit;
  QCheckBox* isMapCheckBox;
  QComboBox* urlsCombo;
  QPushButton* saveFileButton;
  QPushButton* loadFileButton;
  QLineEdit* useMapEdit;
  QCheckBox* convertToLowerCaseCheckBox;
  QCheckBox* forwardSlashesCheckBox;
  QLineEdit* widthEdit;
  QLineEdit* heightEdit;
  QLineEdit* hspaceEdit;
  QLineEdit* vspaceEdit;
  QLineEdit* altTextEdit;
  QLineEdit* borderEdit;
  std::array<QRadioButton*, 9> imagePositionRadioButtons{};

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
QString imageTag(Program& program, QWidget* parent = nullptr);
// The image command: the tag inserted at the selection.
void imageCommand(Program& program, AssistantHost& host);
// The image dialog for the page creator: the url result, nothing when cancelled
// or empty.
std::optional<QString> chooseImageForPage(Program& program, QWidget* parent = nullptr);

}  // namespace vt
