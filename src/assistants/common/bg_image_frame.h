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

  QLineEdit* bgImageEdit() const { return m_bgImageEdit; }
  QPushButton* browseForBgImageButton() const { return m_browseButton; }
  QRadioButton* fullPathRadioButtons(int index) const { return m_fullPathRadioButtons.at(size_t(index)); }
  QCheckBox* convertToLowerCaseCheckBox() const { return m_lowerCaseCheckBox; }
  QCheckBox* forwardSlashesCheckBox() const { return m_forwardSlashesCheckBox; }
  QCheckBox* previewCheckBox() const { return m_previewCheckBox; }
  QCheckBox* includeBgAttrCheckBox() const { return m_includeCheckBox; }

 Q_SIGNALS:
  // A file was chosen; reference is what the box now shows.
  void imageChosen(const QString& reference);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Program& m_program;
  QLineEdit* m_bgImageEdit;
  QPushButton* m_browseButton;
  std::array<QRadioButton*, 2> m_fullPathRadioButtons{};
  QCheckBox* m_lowerCaseCheckBox;
  QCheckBox* m_forwardSlashesCheckBox;
  QCheckBox* m_previewCheckBox;
  QCheckBox* m_includeCheckBox;
};

}  // namespace vt
