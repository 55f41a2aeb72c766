#pragma once
// The sound dialog ("Background Sound") with its test window, and the video
// dialog ("Video Clip"). Each builds one tag and hands it to the active edit
// window; their fields are remembered for the run.

#include <QDialog>
#include <QPointer>
#include <array>

#include "assistants/common/assistant_dialog.h"
#include "assistants/media/media_tags.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vt {

class CollapseButton;
class SoundPlayer;
class SpinButton;
class SoundDialog;
class SoundTestDialog;
class VideoDialog;

struct MediaState {
  SoundMemory sound;
  VideoMemory video;
  // The last file chosen with Browse and the text it put into the box: tests,
  // previews and measurements use the full path, whatever the box shows.
  QString soundBrowsedPath, soundBrowsedText;
  QString videoBrowsedPath, videoBrowsedText;
};

class SoundDialog : public AssistantDialog {
  Q_OBJECT
 public:
  SoundDialog(Program& program, AssistantHost& host);

  void rememberSettings() override;
  void setDisplayFromVariables() override;
  // Builds the tag from the controls and inserts it into the active edit window.
  void applyTaggedText();

  QPushButton* closeButton;
  QPushButton* applyButton;
  QPushButton* testButton;
  QPushButton* browseButton;
  QLineEdit* soundFileEdit;
  QCheckBox* lowerCaseCheckBox;
  std::array<QRadioButton*, 2> fullPathRadioButtons{};  // (0) full path, (1) file name only
  QLineEdit* loopEdit;
  SpinButton* loopSpin;
  QCheckBox* infiniteCheckBox;
  QCheckBox* useLoopCheckBox;

  void browse();
  void test();
  // The test window while it is open.
  QPointer<SoundTestDialog> tester;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The small test window: a media control and "Close".
class SoundTestDialog : public QDialog {
  Q_OBJECT
 public:
  SoundTestDialog(Program& program, const QString& file, QWidget* owner);
  QToolButton* prevButton;
  QToolButton* playButton;
  QToolButton* stopButton;
  QPushButton* closeButton;
  SoundPlayer* soundPlayer = nullptr;  // null when the media module is missing
  QString deviceType;
  // Sets the control up and sends Prev, Open, Play.
  void start();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QString m_file;
};

class VideoDialog : public AssistantDialog {
  Q_OBJECT
 public:
  VideoDialog(Program& program, AssistantHost& host);

  void rememberSettings() override;
  void setDisplayFromVariables() override;
  void insertTag();
  void browse();
  void preview();

  QPushButton* closeButton;
  QPushButton* okButton;
  CollapseButton* resizeButton;
  QPushButton* previewButton;
  QComboBox* urlPrefixesCombo;
  QPushButton* browseButton;
  std::array<QRadioButton*, 2> fullPathRadioButtons{};  // (0) full path, (1) file name only
  QLineEdit* urlEdit;
  QCheckBox* showControlsCheckBox;
  QCheckBox* pageOpenCheckBox;
  QCheckBox* mouseOverCheckBox;
  QLineEdit* loopCountEdit;
  QCheckBox* infiniteCheckBox;
  QLineEdit* loopDelayEdit;
  QWidget* pnlAdvanced;
  QCheckBox* convertToLowerCaseCheckBox;
  QCheckBox* forwardSlashesCheckBox;
  QLineEdit* widthEdit;
  QLineEdit* heightEdit;
  QLineEdit* hspaceEdit;
  QLineEdit* vspaceEdit;
  QLineEdit* altTextEdit;
  QLineEdit* borderEdit;
  std::array<QRadioButton*, 9> clipAlignmentRadioButtons{};

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

// "Sound attributes" (modal).
void showSoundDialog(QPointer<SoundDialog>& dialog, Program& program, AssistantHost& host);
// "Apply s&ound tags": the dialog's Apply step without showing it.
void applySoundTags(QPointer<SoundDialog>& dialog, Program& program, AssistantHost& host);
// "Video clip" (not modal).
void showVideoDialog(QPointer<VideoDialog>& dialog, Program& program, AssistantHost& host);

// How long a video's size is waited for.
inline constexpr int VideoMeasureTimeoutMs = 5000;

}  // namespace vt
