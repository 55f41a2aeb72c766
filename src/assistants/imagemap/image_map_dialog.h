#pragma once
// The Image Mapper: a picture in a scrolled 1:1 view, rectangles, circles and
// polygons drawn on it with the mouse, a target URL per region, and the MAP
// text inserted into the active edit window.

#include <QDialog>
#include <array>

#include "assistants/imagemap/image_map.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace vt {

class AssistantHost;
class CollapseButton;
class Program;
class PictureView;

// What the Image Mapper keeps for the rest of the run.
struct ImageMapState {
  ImageMapModel model;
  bool pictureLoaded = false;
  QString pictureFileName;
  bool fileNameOnly = true;
  bool lowerCaseFileName = true;
  bool generateImgTag = true;
  QString mapName;
  bool collapsed = false;
  bool loadedBefore = false;
};
ImageMapState& imageMapStateOf(Program& program);

// The hints of the Image Mapper, numbered 1..8.
QString imageMapHint(int number);

// Paints a region: a solid dark blue outline, then a dotted white one; a
// highlighted region gets a hatched fill and its handles.
void drawSpot(QPainter& painter, const HotSpot& spot, bool hilite);
// An unfinished polygon: an open line through its vertices (and the rubber band).
void drawOpenPolygon(QPainter& painter, const QVector<QPoint>& points);

class ImageMapDialog : public QDialog {
  Q_OBJECT
 public:
  ImageMapDialog(Program& program, AssistantHost& host, QWidget* parent = nullptr);
  ~ImageMapDialog() override;

  // "&Load Picture..." after the file dialog: loads and lays out the picture.
  bool loadPicture(const QString& file);
  // "Create &Map".
  void createMap();
  void setTool(MapTool tool);
  void selectRegion(int index);
  int hintNumber() const { return m_hint; }
  ImageMapModel& model();

  QPushButton* okButton;
  QLabel* hintLabel;
  QPushButton* createMapButton;
  CollapseButton* resizeButton;
  QLineEdit* mapNameEdit;
  QListWidget* hotSpotsList;
  QLineEdit* hotSpotEdit;
  QPushButton* browseButton;
  std::array<QPushButton*, 2> deleteButtons{};
  QToolButton* moveUpButton;
  QToolButton* moveDownButton;
  QPushButton* loadButton;
  std::array<QToolButton*, 3> btnTool{};
  PictureView* imageView;
  QScrollBar* horizontalBar;
  QScrollBar* verticalBar;
  QComboBox* urlPrefixesCombo;
  QCheckBox* convertToLowerCaseCheckBox;
  QCheckBox* forwardSlashesCheckBox;
  std::array<QRadioButton*, 2> fullPathRadioButtons{};
  QCheckBox* genImageTagCheckBox;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  void showHint(int number);
  void rebuildList();
  void updateButtons();
  void applyChange(MapChange change);
  void layoutPicture();
  void paintRegions(QPainter& painter);
  void onPressed(QPoint p, Qt::MouseButton button);
  void onMoved(QPoint p);
  void onReleased(QPoint p, Qt::MouseButton button);
  void onDoubleClicked(QPoint p);
  bool requirePicture();
  void deleteRegion();
  void moveRegion(int direction);
  void browse();
  void setUrlBoxText(const QString& text);
  void urlTyped(const QString& text);
  void nextRegion();
  void rememberOptions();

  Program& m_program;
  AssistantHost& m_host;
  ImageMapState& m_state;
  QGroupBox* m_regionsFrame;
  QButtonGroup* m_tools;
  int m_hint = 4;
  bool m_pressSeen = false;
};

// "Image &Map...": shows the Image Mapper modally.
void showImageMapper(Program& program, AssistantHost& host);

}  // namespace vt
