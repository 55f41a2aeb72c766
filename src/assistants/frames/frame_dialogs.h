#pragma once
// The frame-set builder's windows: the layout picker FrameSetDialog ("DizavIzadid")
// with its sixteen thumbnails, and the setup dialog FrameContentsDialog ("Frames
// Setup") with the chosen layout drawn large, a frame selected by a click.

#include <QDialog>
#include <QFrame>
#include <array>

#include "assistants/frames/frame_tags.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class Program;

// The picker's picture: 384 by 288 units of thumbnails, filled column by column.
class FrameThumbnails : public QFrame {
  Q_OBJECT
 public:
  explicit FrameThumbnails(QWidget* parent = nullptr);
  // A widget point in picker units.
  QPointF toUnits(QPointF point) const;
  // The centre of a layout's thumbnail, in widget pixels (for clicks).
  QPoint thumbnailCentre(int layout) const;

 Q_SIGNALS:
  void layoutChosen(int layout);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QRectF picture() const;
};

// The setup dialog's drawing of one layout; its frame box is the picture less
// a twelfth of its width at the sides and of its height above and below.
class FrameDrawing : public QFrame {
  Q_OBJECT
 public:
  FrameDrawing(int layout, QWidget* parent = nullptr);
  QRectF frameBox() const;
  // A frame's area in widget pixels.
  QRectF frameRect(int frame) const;
  // The frame under a widget point.
  int frameAt(QPointF point) const;

 Q_SIGNALS:
  void clickedAt(QPointF point);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int m_layout;
};

class FrameContentsDialog : public QDialog {
  Q_OBJECT
 public:
  FrameContentsDialog(Program& program, QWidget* owner);

  // A click in the drawing at a widget point: the frame under it is selected.
  void selectFrameAt(QPointF point);
  // The selected frame's controls into its record.
  void saveSelectedFrame();
  // "&Browse...": a chosen file's reference into the Source URL box.
  void browse();
  // "Create &frame set": the document is made and kept; the dialog closes.
  void createFrameSet();
  int selectedFrame() const;

  FrameDrawing* frameDrawing;
  QLabel* markerLabel;
  QLabel* sourceLabel;
  QLineEdit* sourceURLEdit;
  QPushButton* browseButton;
  std::array<QRadioButton*, 3> scrollingRadioButtons{};
  QCheckBox* resizeableCheckBox;
  std::array<QRadioButton*, 3> prefixRadioButtons{};
  std::array<QRadioButton*, 2> fullPathRadioButtons{};
  QCheckBox* forwardSlashesCheckBox;
  QCheckBox* convertToLowerCaseCheckBox;
  QCheckBox* advancedCheckBox;
  QGroupBox* advancedFrame;
  QLineEdit* nameEdit;
  QLineEdit* marginWidthEdit;
  QLineEdit* marginHeightEdit;
  QLineEdit* frameSpacingEdit;
  QCheckBox* borderCheckBox;
  QPushButton* createFrameSetButton;
  QPushButton* closeButton;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void showRecord(int frame);
  void keepOptions();
  void setFrameControlsEnabled(bool on);
  FrameBuilderState& state() const;
  Program& m_program;
  QList<QWidget*> m_frameControls;
  bool m_placed = false;
};

class FrameSetDialog : public QDialog {
  Q_OBJECT
 public:
  FrameSetDialog(Program& program, QWidget* owner);

  // A thumbnail chosen: the setup dialog runs (modally), then the picker closes.
  void chooseLayout(int layout);

  FrameThumbnails* picture;
  QPushButton* exitButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& m_program;
  bool m_placed = false;
};

}  // namespace vt
