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
class PictureView : public QWidget {
  Q_OBJECT
 public:
  PictureView(bool tiled, QSize size, QWidget* parent = nullptr);
  void setPixmap(const QPixmap& pixmap);
  const QPixmap& pixmap() const { return m_pixmap; }
  bool tiled() const { return m_tiled; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_pixmap;
  bool m_tiled;
};

class frmTableBgSelector : public QDialog {
  Q_OBJECT
 public:
  frmTableBgSelector(Program& program, const QString& file, QWidget* owner = nullptr);

  // Shows the dialog modally: the previewed file after OK, nothing after Cancel.
  static std::optional<QString> choose(Program& program, const QString& file, QWidget* owner);

  QString file() const { return m_file; }
  void setFile(const QString& file);
  // Loads the file into both views.
  void TileMe();

  PictureView* PicView2() const { return m_original; }
  PictureView* PicView() const { return m_tiledView; }
  QPushButton* cmdBrowse() const { return m_cmdBrowse; }
  QPushButton* cmdOK() const { return m_cmdOK; }
  QPushButton* cmdCancel() const { return m_cmdCancel; }

 protected:
  bool event(QEvent* event) override;

 private:
  void browse();
  Program& m_program;
  QString m_file;
  PictureView* m_original;
  PictureView* m_tiledView;
  QPushButton* m_cmdBrowse;
  QPushButton* m_cmdOK;
  QPushButton* m_cmdCancel;
};

}  // namespace vt
