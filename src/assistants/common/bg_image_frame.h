#pragma once
// The "Background Image" frame of the assistants: the reference box, the
// "Browse..." button and the options that decide how a chosen file is written.

#include <QGroupBox>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class Program;

class BgImageFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit BgImageFrame(Program& program, QWidget* parent = nullptr);

  // The record's values into the controls, and back.
  void setValues(const QString& image, bool include, bool fileNameOnly, bool lowerCase,
                 bool preview);
  QString image() const;
  bool include() const;
  bool fileNameOnly() const;
  bool lowerCase() const;
  bool preview() const;

  // Chooses an image file, previews it when "Preview" is checked, and puts
  // its reference into the box with "Include attribute" checked.
  void browse();

  QLineEdit* txtBgImage() const { return m_txtBgImage; }
  QPushButton* cmdBrowseForBgImage() const { return m_cmdBrowse; }
  QRadioButton* optFullPath(int index) const { return m_optFullPath.at(size_t(index)); }
  QCheckBox* chkConvertToLowerCase() const { return m_chkLowerCase; }
  QCheckBox* chkForwardSlashes() const { return m_chkForwardSlashes; }
  QCheckBox* chkPreview() const { return m_chkPreview; }
  QCheckBox* chkIncludeBgAttr() const { return m_chkInclude; }

 Q_SIGNALS:
  // A file was chosen; reference is what the box now shows.
  void imageChosen(const QString& reference);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& m_program;
  QLineEdit* m_txtBgImage;
  QPushButton* m_cmdBrowse;
  std::array<QRadioButton*, 2> m_optFullPath{};
  QCheckBox* m_chkLowerCase;
  QCheckBox* m_chkForwardSlashes;
  QCheckBox* m_chkPreview;
  QCheckBox* m_chkInclude;
};

}  // namespace vt
