// Sound and video through Qt Multimedia, in a module of its own so that the
// multimedia libraries are loaded by the first media command, never at start.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWidget>

#include "assistants/media/media_backend.h"

namespace {

// Text that names an existing file becomes a local-file URL built from its absolute path, so
// relative names resolve against the working directory. Any other text goes through
// QUrl::fromUserInput, which also accepts bare host names and full URLs.
QUrl sourceUrl(const QString& text) {
  if (QFileInfo::exists(text)) return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
  return QUrl::fromUserInput(text);
}

// Sound only where there is a device to play it on.
void attachAudio(QMediaPlayer* player) {
  // With no audio output device the player gets no QAudioOutput at all. The output is created as a
  // child of the player, so it is deleted along with it.
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  player->setAudioOutput(new QAudioOutput(player));
}

// Drives one QMediaPlayer through command words compared in lower case. "open" creates the player
// if needed and loads m_file. "play", "prev" and "stop" act only once a player exists. "close"
// stops the player and drops it, so the next "open" builds a new one. Unknown words are ignored.
// setFileName must come before "open", because the source is read only at that moment.
class QtSoundPlayer : public QObject, public vt::SoundPlayer {
 public:
  explicit QtSoundPlayer(QObject* parent) : QObject(parent) {}
  void command(const QString& name) override {
    const QString c = name.toLower();
    if (c == QLatin1String("open")) {
      ensurePlayer();
      // Opening again on a kept player loads the file set most recently; a name changed after
      // opening has no effect until the next "open".
      m_player->setSource(sourceUrl(m_file));
    } else if (c == QLatin1String("play")) {
      if (m_player) m_player->play();
    } else if (c == QLatin1String("prev")) {
      // "prev" rewinds to the start and leaves the playback state as it is.
      if (m_player) m_player->setPosition(0);
    } else if (c == QLatin1String("stop")) {
      if (m_player) m_player->stop();
    } else if (c == QLatin1String("close")) {
      if (m_player) {
        m_player->stop();
        // Deletion waits for the event loop, but the pointer is cleared at once, so playing() and
        // later commands see no player straight away.
        m_player->deleteLater();
        m_player = nullptr;
      }
    }
  }
  void setFileName(const QString& path) override { m_file = path; }
  QString fileName() const override { return m_file; }
  // False whenever no player exists, for example before "open" or after "close".
  bool playing() const override { return m_player && m_player->playbackState() == QMediaPlayer::PlayingState; }

 private:
  void ensurePlayer() {
    if (m_player) return;
    // The player is a child of this object, so it is freed with it even if "close" is never sent.
    m_player = new QMediaPlayer(this);
    attachAudio(m_player);
  }
  QString m_file;
  QMediaPlayer* m_player = nullptr;
};

// Waits for a player to have its media loaded (or to fail).
bool waitLoaded(QMediaPlayer& player, int timeoutMs) {
  // Spins a local event loop until the status reaches a final state, an error is raised, or
  // timeoutMs passes. The result is true only for loaded or buffered media with no error;
  // EndOfMedia or a timeout ends the wait but returns false.
  QEventLoop loop;
  bool failed = false;
  auto done = [&] {
    const auto s = player.mediaStatus();
    if (s == QMediaPlayer::InvalidMedia) failed = true;
    if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::InvalidMedia ||
        s == QMediaPlayer::EndOfMedia)
      loop.quit();
  };
  QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, done);
  QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, [&] {
    failed = true;
    loop.quit();
  });
  // The timer is parented to the loop, so it cannot fire into a loop that has already gone.
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  // The status is checked once before waiting, because the media may already be settled, and then
  // no further signal would arrive; the loop runs only while loading is still pending.
  done();
  if (!failed && player.mediaStatus() != QMediaPlayer::LoadedMedia &&
      player.mediaStatus() != QMediaPlayer::BufferedMedia)
    loop.exec();
  return !failed && player.error() == QMediaPlayer::NoError &&
         (player.mediaStatus() == QMediaPlayer::LoadedMedia || player.mediaStatus() == QMediaPlayer::BufferedMedia);
}

// Tool window that holds a video widget and its own player. It closes itself when playback reaches
// the end, and WA_DeleteOnClose then deletes it.
class PreviewWindow : public QWidget {
 public:
  explicit PreviewWindow(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("frmVideoPreview"));
    setWindowTitle(QStringLiteral("Video Clip"));
    setAttribute(Qt::WA_DeleteOnClose);
    video = new QVideoWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(video);
    player = new QMediaPlayer(this);
    attachAudio(player);
    player->setVideoOutput(video);
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
      if (s == QMediaPlayer::EndOfMedia) close();
    });
  }
  QVideoWidget* video;
  QMediaPlayer* player;

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Playback stops on every close, whether it comes from the title bar or from end of media.
    player->stop();
    QWidget::closeEvent(event);
  }
};

class QtMediaBackend : public vt::MediaBackend {
 public:
  // Returns the video's pixel size, or an empty QSize for a path that is not a regular file, for a
  // load failure or for a timeout. The resolution metadata is used when it is valid. Otherwise the
  // player, once loaded, plays into an offscreen QVideoSink and takes the size of the first valid
  // frame.
  QSize measureVideo(const QString& path, int timeoutMs) override {
    if (!QFileInfo(path).isFile()) return {};
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    QSize size;
    QEventLoop loop;
    auto fromMetaData = [&] {
      const QSize s = player.metaData().value(QMediaMetaData::Resolution).toSize();
      if (s.isValid() && !s.isEmpty()) {
        size = s;
        loop.quit();
      }
    };
    QObject::connect(&player, &QMediaPlayer::metaDataChanged, &loop, fromMetaData);
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame& frame) {
      if (frame.isValid() && size.isEmpty()) {
        size = frame.size();
        loop.quit();
      }
    });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus s) {
      if (s == QMediaPlayer::InvalidMedia) loop.quit();
      // Some files carry no size in their metadata: the first frame tells.
      if (s == QMediaPlayer::LoadedMedia && size.isEmpty()) player.play();
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, [&] { loop.quit(); });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    player.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    // No loop is run if the size is already known or setSource has already raised an error.
    if (size.isEmpty() && player.error() == QMediaPlayer::NoError) loop.exec();
    player.stop();
    return size;
  }

  // Returns 0 once the preview is shown and playing, and a nonzero code otherwise. The window sits
  // in a QPointer because the event loop inside waitLoaded may close and delete it.
  int previewVideo(const QString& path, QWidget* owner, int timeoutMs) override {
    QPointer<PreviewWindow> w = new PreviewWindow(owner);
    w->player->setSource(sourceUrl(path));
    if (!waitLoaded(*w->player, timeoutMs)) {
      // A timeout or an end-of-media status leaves error at NoError, so the code is 1; a real
      // failure returns the player's error number.
      const int code = w->player->error() == QMediaPlayer::NoError ? 1 : int(w->player->error());
      if (w) w->deleteLater();
      return code;
    }
    w->resize(320, 240);
    w->show();
    w->player->play();
    return 0;
  }

  vt::SoundPlayer* createSoundPlayer(QObject* parent) override { return new QtSoundPlayer(parent); }
};

}  // namespace

// Exported with C linkage so that it can be found by name in the loaded module. The backend is a
// function-local static, created on the first call and shared by every caller.
extern "C" Q_DECL_EXPORT vt::MediaBackend* vtMediaBackend() {
  static QtMediaBackend backend;
  return &backend;
}
