#pragma once
// The background image preview: the chosen file as it is and tiled over a
// larger area, as a page or table background shows it. OK keeps the file (a
// file that cannot be read simply shows no picture), Cancel drops the choice.

#include <QDialog>
#include <QPixmap>
#include <optional>

class QPushButton;

namespace vt {

class Program;

// A picture shown once from the top left corner, or tiled over the whole view.
class TiledPictureView : public QWidget {
  Q_OBJECT
 public:
  TiledPictureView(bool tiled, QSize size, QWidget* parent = nullptr);
  void setPixmap(const QPixmap& pixmap);
  const QPixmap& pixmap() const { return m_pixmap; }
  bool tiled() const { return m_tiled; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_pixmap;
  bool m_tiled;
};

class BackgroundImageDialog : public QDialog {
  Q_OBJECT
 public:
  BackgroundImageDialog(Program& program, const QString& file, QWidget* owner = nullptr);

  // Shows the dialog modally: the previewed file after OK, nothing after Cancel.
  static std::optional<QString> choose(Program& program, const QString& file, QWidget* owner);

  QString file() const { return m_file; }
  void setFile(const QString& file);
  // Loads the file into both views.
  void tileMe();

  TiledPictureView* view2View() const { return m_original; }
  TiledPictureView* view() const { return m_tiledView; }
  QPushButton* browseButton() const { return m_browseButton; }
  QPushButton* okButton() const { return m_okButton; }
  QPushButton* cancelButton() const { return m_cancelButton; }

 protected:
  bool event(QEvent* event) override;

 private:
  void browse();
  Program& m_program;
  QString m_file;
  TiledPictureView* m_original;
  TiledPictureView* m_tiledView;
  QPushButton* m_browseButton;
  QPushButton* m_okButton;
  QPushButton* m_cancelButton;
};

}  // namespace vt
