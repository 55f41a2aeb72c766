// The sound and video dialogs driven through their controls, with real media
// files written by the tests.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "assistants/common/collapse_button.h"
#include "assistants/common/spin_button.h"
#include "assistants/media/media_backend.h"
#include "assistants/common/kept_window.h"
#include "assistants/media/media_dialogs.h"
#include "support/fake_host.h"
#include "support/test_home.h"
#include "support/wait.h"

namespace vt {
namespace {

using test::FakeHost;

// The temporary directory holds the media files each test writes, and it is removed with the
// fixture. state() is the program's shared media state, which the dialogs read and write.
struct Fixture {
  test::TestProgram tp;
  FakeHost host;
  QTemporaryDir dir;
  Program& program() { return tp.program(); }
  MediaState& state() { return tp->state<MediaState>(); }
  KeptWindow<SoundDialog> soundDialog;
  KeptWindow<VideoDialog> videoDialog;
  SoundDialog* sound() {
    showSoundDialog(soundDialog, program(), host);
    return soundDialog.get();
  }
  VideoDialog* video() {
    showVideoDialog(videoDialog, program(), host);
    return videoDialog.get();
  }
  // Returns the full path, which tests feed to the prompter as a file-dialog answer.
  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = dir.path() + QLatin1Char('/') + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
  }
};

// A short uncompressed clip: YUV4MPEG2 frames of width x height.
QByteArray y4mClip(int width, int height, int frames) {
  // The YUV4MPEG2 header gives width, height, 25 frames per second, progressive frames, square
  // pixels and 4:2:0 chroma.
  QByteArray out = QStringLiteral("YUV4MPEG2 W%1 H%2 F25:1 Ip A1:1 C420jpeg\n").arg(width).arg(height).toLatin1();
  // In 4:2:0 each chroma plane is half as wide and half as high as the picture: 160 by 120 gives
  // 19200 luma bytes and two planes of 4800.
  const int luma = width * height, chroma = (width / 2) * (height / 2);
  for (int i = 0; i < frames; ++i) {
    out += "FRAME\n";
    // The luma value changes per frame, so each frame differs; chroma 128 is neutral grey.
    out += QByteArray(luma, char(16 + 20 * i));
    out += QByteArray(2 * chroma, char(128));
  }
  return out;
}

// A quarter second of silence as 8-bit mono PCM.
QByteArray wave() {
  const quint32 samples = 2000;
  QByteArray out("RIFF");
  // RIFF and WAVE fields are little-endian, so the lowest byte is written first.
  auto u32 = [&out](quint32 v) { for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF); };
  auto u16 = [&out](quint16 v) { out += char(v & 0xFF); out += char(v >> 8); };
  // The RIFF size counts the rest of the file: 36 header bytes after it plus the data.
  u32(36 + samples);
  out += "WAVEfmt ";
  // The fmt chunk is 16 bytes: PCM, one channel, 8000 samples per second, 8000 bytes per second, 1
  // byte per sample frame and 8 bits. 2000 samples at 8000 Hz make the quarter second.
  u32(16); u16(1); u16(1); u32(8000); u32(8000); u16(1); u16(8);
  out += "data";
  u32(samples);
  // In 8-bit PCM, 128 is the mid level, so the data is silence.
  out += QByteArray(int(samples), char(128));
  return out;
}

TEST(SoundDialog, ApplyBeforeAnyOpeningAndTheRememberedFields) {
  Fixture f;
  f.host.setDocument(QStringLiteral("ab"), 1, 1);
  // Applying before the dialog has ever opened writes a BGSOUND tag with an empty SRC. Painting is
  // turned back on (depth 0) and the editor is focused once.
  applySoundTags(f.soundDialog, f.program(), f.host);
  EXPECT_EQ(f.host.text, QStringLiteral("a<BGSOUND SRC=\"\">b"));
  EXPECT_EQ(f.host.paintingOffDepth, 0);
  EXPECT_EQ(f.host.focusCalls, 1);

  SoundDialog* d = f.sound();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Background Sound"));
  EXPECT_TRUE(d->isModal());
  EXPECT_TRUE(d->fullPathRadioButtons[1]->isChecked());
  EXPECT_TRUE(d->lowerCaseCheckBox->isChecked());
  EXPECT_EQ(d->loopEdit->text(), QStringLiteral("1\r\n"));
  EXPECT_FALSE(d->useLoopCheckBox->isChecked());
  d->soundFileEdit->setText(QStringLiteral("Ring.WAV"));
  // Ticking infinite disables the loop box and its spin and ticks "use loop".
  d->infiniteCheckBox->setChecked(true);
  EXPECT_FALSE(d->loopEdit->isEnabled());
  EXPECT_FALSE(d->loopSpin->isEnabled());
  EXPECT_TRUE(d->useLoopCheckBox->isChecked());
  d->fullPathRadioButtons[0]->setChecked(true);
  d->lowerCaseCheckBox->setChecked(false);
  // The program's lower-case flag lowers the tag even with the dialog's box unticked, while the
  // file name keeps its case.
  f.tp->options.lowerCaseFlag = true;
  f.host.setDocument(QString(), 0, 0);
  d->applyButton->click();
  EXPECT_EQ(f.host.text, QStringLiteral("<bgsound src=\"Ring.WAV\" loop=infinite>"));
  // Runs pending events once, so the closed dialog is dealt with before it is reopened.
  QTest::qWait(0);

  // The next opening shows the four fields as they were; the two path options
  // are shown as designed.
  d = f.sound();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->soundFileEdit->text(), QStringLiteral("Ring.WAV"));
  EXPECT_TRUE(d->infiniteCheckBox->isChecked());
  EXPECT_TRUE(d->useLoopCheckBox->isChecked());
  EXPECT_FALSE(d->loopEdit->isEnabled());
  EXPECT_TRUE(d->fullPathRadioButtons[1]->isChecked());
  EXPECT_TRUE(d->lowerCaseCheckBox->isChecked());
  d->closeButton->click();

  // No edit window: Ctrl+F9 does nothing.
  f.host.windowActive = false;
  f.host.setDocument(QStringLiteral("x"), 1, 1);
  applySoundTags(f.soundDialog, f.program(), f.host);
  EXPECT_EQ(f.host.text, QStringLiteral("x"));
}

TEST(SoundDialog, LoopSpinAndInclude) {
  Fixture f;
  SoundDialog* d = f.sound();
  QSignalSpy beeps(d->loopSpin, &SpinButton::beeped);
  // Stepping down at the lowest value beeps and keeps the text, yet still ticks "use loop".
  d->loopSpin->stepDown();
  EXPECT_EQ(beeps.count(), 1);
  EXPECT_EQ(d->loopEdit->text(), QStringLiteral("1\r\n"));
  EXPECT_TRUE(d->useLoopCheckBox->isChecked());
  d->useLoopCheckBox->setChecked(false);
  // Stepping up from the initial text gives 2. Spinning or typing in the loop box ticks "use loop"
  // again.
  d->loopSpin->stepUp();
  EXPECT_EQ(d->loopEdit->text(), QStringLiteral("2"));
  EXPECT_TRUE(d->useLoopCheckBox->isChecked());
  d->loopSpin->stepDown();
  EXPECT_EQ(d->loopEdit->text(), QStringLiteral("1"));
  EXPECT_EQ(beeps.count(), 1);
  d->useLoopCheckBox->setChecked(false);
  QTest::keyClicks(d->loopEdit, QStringLiteral("5"));
  EXPECT_TRUE(d->useLoopCheckBox->isChecked());
  d->closeButton->click();
}

TEST(SoundDialog, BrowseAndTest) {
  Fixture f;
  SoundDialog* d = f.sound();
  // Empty box: nothing at all.
  d->testButton->click();
  EXPECT_EQ(f.tp.prompter().count(), 0);
  EXPECT_FALSE(d->tester);

  d->soundFileEdit->setText(QStringLiteral("song.mp3"));
  d->testButton->click();
  // The file type is judged by extension, so .mp3 is rejected with one OK message.
  EXPECT_EQ(f.tp.prompter().messages(), QStringList{QStringLiteral("File type must be .wav (wave) or .mid (midi)")});
  EXPECT_EQ(f.tp.prompter().last().buttons, MsgButtons::OK);

  const QString wavePath = f.write(QStringLiteral("Ring Tone.WAV"), wave());
  f.tp.prompter().answer(wavePath);
  // With the designed path options, the chosen path is shown as its lower-cased bare file name.
  d->browseButton->click();
  EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("Select a sound file"));
  EXPECT_EQ(f.tp.prompter().last().file.filter,
            QStringLiteral("Sound Files (*.wav;*.mid;*.mp3)|*.wav;*.mid;*.mp3|All Files (*.*)|*.*"));
  EXPECT_EQ(d->soundFileEdit->text(), QStringLiteral("ring tone.wav"));
  // Cancelled: the box stays.
  d->browseButton->click();
  EXPECT_EQ(d->soundFileEdit->text(), QStringLiteral("ring tone.wav"));

  // The test plays the chosen file itself, whether or not a sound device exists.
  d->testButton->click();
  ASSERT_TRUE(d->tester);
  // A .wav file is played as WaveAudio, and the player is given the full chosen path, not the
  // lower-cased name in the box.
  EXPECT_EQ(d->tester->deviceType, QStringLiteral("WaveAudio"));
  ASSERT_TRUE(d->tester->soundPlayer) << "media module missing";
  EXPECT_EQ(d->tester->soundPlayer->fileName(), wavePath);
  EXPECT_TRUE(test::waitUntil([&] { return d->tester->soundPlayer->playing(); }));
  // Play again while it plays: from the start.
  d->tester->playButton->click();
  EXPECT_TRUE(test::waitUntil([&] { return d->tester->soundPlayer->playing(); }));
  // The QPointer becomes null once the closed tester window is deleted, which is what the wait
  // below watches for.
  QPointer<SoundTestDialog> tester = d->tester;
  tester->closeButton->click();
  EXPECT_TRUE(test::waitUntil([&] { return tester.isNull(); }));

  // A file that is not sound at all does not stop the program either. The player
  // works on it in the background and nothing tells when it has given up, so the
  // test window is watched for a bounded time: it must stay open.
  f.tp.prompter().answer(f.write(QStringLiteral("noise.wav"), QByteArray(3000, 'x')));
  d->browseButton->click();
  d->testButton->click();
  ASSERT_TRUE(d->tester);
  // The 500 ms bound makes waitUntil return false, meaning the tester window stayed open.
  ASSERT_FALSE(test::waitUntil([&] { return d->tester.isNull(); }, 500));
  d->tester->close();
  d->closeButton->click();
}

TEST(VideoDialog, OptionsAndTheExampleTag) {
  Fixture f;
  VideoDialog* d = f.video();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Video Clip"));
  EXPECT_FALSE(d->isModal());
  // First opening: folded; only the upper part shows.
  EXPECT_TRUE(d->resizeButton->collapsed());
  EXPECT_FALSE(d->pnlAdvanced->isVisibleTo(d));
  EXPECT_FALSE(d->showControlsCheckBox->isVisibleTo(d));
  EXPECT_TRUE(d->urlEdit->isVisibleTo(d));
  d->resizeButton->click();
  EXPECT_TRUE(d->pnlAdvanced->isVisibleTo(d));
  EXPECT_TRUE(d->fullPathRadioButtons[0]->isChecked());
  EXPECT_TRUE(d->convertToLowerCaseCheckBox->isChecked());
  EXPECT_TRUE(d->forwardSlashesCheckBox->isChecked());
  for (QRadioButton* o : d->clipAlignmentRadioButtons) EXPECT_FALSE(o->isChecked());
  QStringList prefixes;
  for (int i = 0; i < d->urlPrefixesCombo->count(); ++i) prefixes << d->urlPrefixesCombo->itemText(i);
  EXPECT_EQ(prefixes, QStringList({"FILE:///", "HTTP://", "GOPHER://", "FTP://", "FILE://"}));

  // A prefix goes in at the caret.
  d->urlEdit->setText(QStringLiteral("x.avi"));
  d->urlEdit->setCursorPosition(0);
  d->urlPrefixesCombo->activated(1);
  EXPECT_EQ(d->urlEdit->text(), QStringLiteral("HTTP://x.avi"));
  d->urlEdit->setText(QStringLiteral("x.avi"));

  // Infinite sets the count text to -1 and disables the box.
  d->infiniteCheckBox->setChecked(true);
  EXPECT_EQ(d->loopCountEdit->text(), QStringLiteral("-1"));
  EXPECT_FALSE(d->loopCountEdit->isEnabled());
  d->pageOpenCheckBox->setChecked(true);
  d->mouseOverCheckBox->setChecked(true);
  d->widthEdit->setText(QStringLiteral("160"));
  d->clipAlignmentRadioButtons[2]->setChecked(true);
  f.host.setDocument(QString(), 0, 0);
  // OK writes DYNSRC, START (both events joined by a comma), LOOPCOUNT, WIDTH and ALIGN in that
  // order, followed by CR LF. Alignment button 2 gives MIDDLE.
  d->okButton->click();
  EXPECT_EQ(f.host.text,
            QStringLiteral("<IMG DYNSRC=\"x.avi\" START=\"FILEOPEN,MOUSEOVER\" LOOPCOUNT=INFINITE WIDTH=160 "
                           "ALIGN=MIDDLE>\r\n"));
  EXPECT_EQ(f.host.paintingOffDepth, 0);
  QTest::qWait(0);

  // Reopened: everything as it was, unfolded, the count box disabled.
  d = f.video();
  EXPECT_FALSE(d->resizeButton->collapsed());
  EXPECT_EQ(d->urlEdit->text(), QStringLiteral("x.avi"));
  EXPECT_TRUE(d->infiniteCheckBox->isChecked());
  EXPECT_FALSE(d->loopCountEdit->isEnabled());
  EXPECT_TRUE(d->clipAlignmentRadioButtons[2]->isChecked());
  // Unticking infinite puts 1 back in the count box, and closing stores that in the shared media
  // state.
  d->infiniteCheckBox->setChecked(false);
  EXPECT_EQ(d->loopCountEdit->text(), QStringLiteral("1"));
  d->closeButton->click();
  EXPECT_EQ(f.state().video.loopCount, QStringLiteral("1"));
}

TEST(VideoDialog, BrowseMeasuresTheChosenFile) {
  Fixture f;
  VideoDialog* d = f.video();
  const QString clip = f.write(QStringLiteral("Intro Clip.Y4M"), y4mClip(160, 120, 3));
  // Path option 1 gives the bare lower-cased name in the box. Width and height are read from the
  // clip's own header, 160 by 120.
  d->fullPathRadioButtons[1]->setChecked(true);
  f.tp.prompter().answer(clip);
  d->browseButton->click();
  EXPECT_EQ(f.tp.prompter().last().title, QStringLiteral("Select a video file"));
  // The box holds the bare name; the size comes from the file itself.
  EXPECT_EQ(d->urlEdit->text(), QStringLiteral("intro clip.y4m"));
  EXPECT_EQ(d->widthEdit->text(), QStringLiteral("160"));
  EXPECT_EQ(d->heightEdit->text(), QStringLiteral("120"));

  // Something that is not a video leaves the boxes alone.
  d->widthEdit->setText(QStringLiteral("7"));
  d->heightEdit->setText(QString());
  // When the file cannot be read as video, the name is still taken but the size boxes keep their
  // text.
  f.tp.prompter().answer(f.write(QStringLiteral("garbage.avi"), QByteArray(5000, '\x5a')));
  d->browseButton->click();
  EXPECT_EQ(d->urlEdit->text(), QStringLiteral("garbage.avi"));
  EXPECT_EQ(d->widthEdit->text(), QStringLiteral("7"));
  EXPECT_EQ(d->heightEdit->text(), QString());
  d->closeButton->click();
}

TEST(VideoDialog, Preview) {
  Fixture f;
  VideoDialog* d = f.video();
  // A URL of only spaces counts as no clip.
  d->urlEdit->setText(QStringLiteral("   "));
  d->previewButton->click();
  EXPECT_EQ(f.tp.prompter().messages(), QStringList{QStringLiteral("You haven't specified a video clip to preview yet")});

  f.tp.prompter().clear();
  const QString garbage = f.write(QStringLiteral("broken.avi"), QByteArray(4000, '\x11'));
  d->urlEdit->setText(garbage);
  // A clip that fails gives one message of the form "Error ... occurred when previewing <path>";
  // the middle part is not checked.
  d->previewButton->click();
  ASSERT_EQ(f.tp.prompter().count(), 1);
  EXPECT_TRUE(f.tp.prompter().last().text.startsWith(QStringLiteral("Error ")));
  EXPECT_TRUE(f.tp.prompter().last().text.endsWith(QStringLiteral(" occurred when previewing ") + garbage));

  // A clip that plays opens the small window and reports nothing.
  f.tp.prompter().clear();
  d->urlEdit->setText(f.write(QStringLiteral("ok.y4m"), y4mClip(64, 48, 10)));
  d->previewButton->click();
  EXPECT_EQ(f.tp.prompter().count(), 0);
  // The preview window is found as a child of the dialog by its object name.
  QWidget* window = d->findChild<QWidget*>(QStringLiteral("frmVideoPreview"));
  ASSERT_TRUE(window);
  window->close();
  d->closeButton->click();
}

}  // namespace
}  // namespace vt
