#pragma once
// The Background Assistant: five page colours chosen with sliders or the
// colour dialog, an optional background image, a preview of both, and the
// BODY tag inserted at the selection.

#include <QPixmap>
#include <QPointer>
#include <array>

#include "assistants/color/color_tags.h"
#include "assistants/common/assistant_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QSlider;

namespace vt {

class TiledPictureView;
class ColorAssistantDialog;

struct ColorSelectState {
  ColorSelectRecord record;
};

// The page preview: the background colour or the image tiled over it, with
// the four text samples on top.
class ColorPreviewArea : public QWidget {
  Q_OBJECT
 public:
  explicit ColorPreviewArea(QWidget* parent = nullptr);
  void setBackground(const QColor& color);
  void setTile(const QPixmap& tile);  // a null pixmap shows the colour
  const QPixmap& tile() const { return m_tile; }
  QColor background() const { return m_color; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_color;
  QPixmap m_tile;
};

class ColorAssistantDialog : public AssistantDialog {
  Q_OBJECT
 public:
  ColorAssistantDialog(Program& program, AssistantHost& host);

  // The record follows every change at once; these show it and read the
  // editable parts back.
  void rememberSettings() override;
  void setDisplayFromVariables() override;

  // The current item, as its option button shows it.
  void selectItem(int index);
  int currentItem() const;
  void setBase(ColorBase base);
  void setMode(BackgroundMode mode);
  void colorPicker();
  void loadImage();
  void apply();
  // Rebuilds the BODY text in its box.
  void bodyTagText();

  ColorPreviewArea* previewArea;
  std::array<QLabel*, 4> sampleLabels{};  // text, link, visited, active
  TiledPictureView* imageView;
  std::array<QRadioButton*, 2> modeRadioButtons{};  // Color, Image
  QPushButton* loadImageButton;
  QCheckBox* fullPathCheckBox;
  std::array<QRadioButton*, ColorItemCount> itemRadioButtons{};
  std::array<QLabel*, ColorItemCount> itemColorLabels{};
  QPushButton* pickerButton;
  std::array<QRadioButton*, 2> baseRadioButtons{};  // Hex, Decimal
  std::array<QSlider*, 3> scrColor{};
  std::array<QLineEdit*, 3> colorEdits{};
  QLineEdit* bodyEdit;
  QPushButton* closeButton;
  QPushButton* applyButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ColorSelectRecord& record() const;
  void sliderMoved(int component, int value);
  void componentLeft(int component);
  void showItem(int index);
  void showImage();
  bool setImageFile(const QString& path);
  // Asks about an image browsers do not show and offers the GIF copy; false stops the apply.
  bool checkImageType();
};

// "&Background Assistant" (F5): opens the window kept in the slot, or brings
// it to the front.
void showColorSelect(QPointer<ColorAssistantDialog>& dialog, Program& program, AssistantHost& host);

}  // namespace vt
