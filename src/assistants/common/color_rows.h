#pragma once
// The colour rows of the assistants: a name, a swatch, the colour as "RRGGBB"
// between double quotes, a "Select..." button that opens the colour dialog,
// and a "Use color" box. ColorsFrame is the "Colors" frame made of such rows.

#include <QGroupBox>
#include <QObject>
#include <QStringList>
#include <QVector>

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

namespace vt {

class Program;

class ColorRow : public QObject {
  Q_OBJECT
 public:
  // The row's widgets are created as children of parent and placed in grid.
  ColorRow(Program& program, const QString& name, QWidget* parent, QGridLayout* grid, int gridRow);

  // Shows a colour ("RRGGBB"): the swatch is filled and the label shows the digits.
  void setColor(const QString& rrggbb);
  // The colour as the label shows it, without its quotes.
  QString color() const;
  void setUse(bool use);
  bool use() const;

  // The colour dialog, starting at the row's colour. A chosen colour is shown
  // and "Use color" checked and focused; a cancelled dialog changes nothing.
  void selectColor();

  QLabel* nameLabel() const { return m_name; }
  QFrame* colorSwatch() const { return m_swatch; }
  QLabel* colorLabel() const { return m_label; }
  QPushButton* selectColorButton() const { return m_select; }
  QCheckBox* useColorCheckBox() const { return m_use; }

 private:
  Program& m_program;
  QLabel* m_name;
  QFrame* m_swatch;
  QLabel* m_label;
  QPushButton* m_select;
  QCheckBox* m_use;
};

class ColorsFrame : public QGroupBox {
  Q_OBJECT
 public:
  // One row per name, index 0 at the top.
  ColorsFrame(Program& program, const QStringList& names, QWidget* parent = nullptr);
  int count() const { return int(m_rows.size()); }
  ColorRow* row(int index) const { return m_rows.at(index); }

 private:
  QVector<ColorRow*> m_rows;
};

}  // namespace vt
