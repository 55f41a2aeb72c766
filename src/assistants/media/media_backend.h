#pragma once
// Sound and video playing as the media dialogs see it. The module vt_media
// (built with Qt Multimedia, loaded on first use so start-up maps none of it)
// exports
//   extern "C" MediaBackend* vtMediaBackend();
// Every failure is an answer (an empty size, an error code), never a crash; a
// machine without an audio device plays silently.

#include <QSize>
#include <QString>

class QObject;
class QWidget;

namespace vt {

// One sound: the media control of the sound test.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // "Prev", "Open", "Play", "Stop", "Close"; failures are ignored.
  virtual void command(const QString& name) = 0;
  virtual void setFileName(const QString& path) = 0;
  virtual QString fileName() const = 0;
  virtual bool playing() const = 0;
};

class MediaBackend {
 public:
  virtual ~MediaBackend() = default;
  // The picture size of a video file, from its metadata or its first frame,
  // waiting at most timeoutMs; an empty size when it cannot be told.
  virtual QSize measureVideo(const QString& path, int timeoutMs) = 0;
  // Opens a small window playing the clip. 0 when it plays, else an error number.
  virtual int previewVideo(const QString& path, QWidget* owner, int timeoutMs) = 0;
  // A player owned by parent (deleted with it).
  virtual SoundPlayer* createSoundPlayer(QObject* parent) = 0;
};

using MediaBackendFunction = MediaBackend* (*)();

// The backend, loading the module on first use; null (with *error) when it is missing.
MediaBackend* loadMediaBackend(QString* error = nullptr);

}  // namespace vt
