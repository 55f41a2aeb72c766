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
class frmSound;
class frmSoundTest;
class frmVideo;

struct MediaState {
  SoundMemory sound;
  VideoMemory video;
  // The last file chosen with Browse and the text it put into the box: tests,
  // previews and measurements use the full path, whatever the box shows.
  QString soundBrowsedPath, soundBrowsedText;
  QString videoBrowsedPath, videoBrowsedText;
  QPointer<frmSound> sound_dialog;
  QPointer<frmVideo> video_dialog;
  ~MediaState();
};

class frmSound : public AssistantDialog {
  Q_OBJECT
 public:
  frmSound(Program& program, AssistantHost& host);

  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  // Builds the tag from the controls and inserts it into the active edit window.
  void ApplyTaggedText();

  QPushButton* cmdClose;
  QPushButton* cmdApply;
  QPushButton* cmdTest;
  QPushButton* cmdBrowse;
  QLineEdit* txtSoundFile;
  QCheckBox* chkLowerCase;
  std::array<QRadioButton*, 2> optFullPath{};  // (0) full path, (1) file name only
  QLineEdit* txtLoop;
  SpinButton* spnLoop;
  QCheckBox* chkInfinite;
  QCheckBox* chkUseLoop;

  void browse();
  void test();
  // The test window while it is open.
  QPointer<frmSoundTest> tester;

 protected:
  void showEvent(QShowEvent* event) override;
};

// The small test window: a media control and "Close".
class frmSoundTest : public QDialog {
  Q_OBJECT
 public:
  frmSoundTest(Program& program, const QString& file, QWidget* owner);
  QToolButton* cmdPrev;
  QToolButton* cmdPlay;
  QToolButton* cmdStop;
  QPushButton* cmdClose;
  SoundPlayer* mmcTester = nullptr;  // null when the media module is missing
  QString deviceType;
  // Sets the control up and sends Prev, Open, Play.
  void start();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QString m_file;
};

class frmVideo : public AssistantDialog {
  Q_OBJECT
 public:
  frmVideo(Program& program, AssistantHost& host);

  void RememberSettings() override;
  void SetDisplayFromVariables() override;
  void insertTag();
  void browse();
  void preview();

  QPushButton* cmdClose;
  QPushButton* cmdOK;
  CollapseButton* cmdResize;
  QPushButton* cmdPreview;
  QComboBox* lstURLPrefixes;
  QPushButton* cmdBrowse;
  std::array<QRadioButton*, 2> optFullPath{};  // (0) full path, (1) file name only
  QLineEdit* txtURL;
  QCheckBox* chkShowControls;
  QCheckBox* chkPageOpen;
  QCheckBox* chkMouseOver;
  QLineEdit* txtLoopCount;
  QCheckBox* chkInfinite;
  QLineEdit* txtLoopDelay;
  QWidget* pnlAdvanced;
  QCheckBox* chkConvertToLowerCase;
  QCheckBox* chkForwardSlashes;
  QLineEdit* txtWidth;
  QLineEdit* txtHeight;
  QLineEdit* txtHspace;
  QLineEdit* txtVspace;
  QLineEdit* TxtAltText;
  QLineEdit* txtBorder;
  std::array<QRadioButton*, 9> optClipAlignment{};

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

// "Sound attributes" (modal).
void ShowSoundDialog(Program& program, AssistantHost& host);
// "Apply s&ound tags": the dialog's Apply step without showing it.
void ApplySoundTags(Program& program, AssistantHost& host);
// "Video clip" (not modal).
void ShowVideoDialog(Program& program, AssistantHost& host);

// How long a video's size is waited for.
inline constexpr int VideoMeasureTimeoutMs = 5000;

}  // namespace vt
