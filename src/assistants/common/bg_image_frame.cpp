#include "assistants/common/bg_image_frame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "assistants/common/assistant_values.h"
#include "assistants/common/bg_selector.h"
#include "settings/program.h"

namespace vt {

BgImageFrame::BgImageFrame(Program& program, QWidget* parent)
    : QGroupBox(QStringLiteral("Background Image"), parent), m_program(program) {
  m_txtBgImage = new QLineEdit(this);
  m_txtBgImage->setMinimumWidth(180);
  m_cmdBrowse = new QPushButton(QStringLiteral("Browse..."), this);
  m_optFullPath[0] = new QRadioButton(QStringLiteral("Full path"), this);
  m_optFullPath[1] = new QRadioButton(QStringLiteral("File name only"), this);
  m_chkLowerCase = new QCheckBox(QStringLiteral("Lower case file name"), this);
  m_chkForwardSlashes = new QCheckBox(QStringLiteral("Forward slashes"), this);
  m_chkPreview = new QCheckBox(QStringLiteral("Preview"), this);
  m_chkInclude = new QCheckBox(QStringLiteral("Include attribute"), this);

  auto* grid = new QGridLayout(this);
  grid->setVerticalSpacing(4);
  auto* top = new QHBoxLayout;
  top->addWidget(m_txtBgImage, 1);
  top->addWidget(m_cmdBrowse);
  grid->addLayout(top, 0, 0, 1, 2);
  grid->addWidget(m_optFullPath[0], 1, 0);
  grid->addWidget(m_optFullPath[1], 1, 1);
  grid->addWidget(m_chkLowerCase, 2, 0);
  grid->addWidget(m_chkForwardSlashes, 2, 1);
  grid->addWidget(m_chkPreview, 3, 0);
  grid->addWidget(m_chkInclude, 3, 1);
  grid->setRowStretch(4, 1);

  m_chkForwardSlashes->setChecked(m_program.Options.UseForwardSlashes);
  // One setting for every dialog that has this box.
  connect(m_chkForwardSlashes, &QCheckBox::clicked, this,
          [this](bool on) { m_program.Options.UseForwardSlashes = on; });
  connect(m_cmdBrowse, &QPushButton::clicked, this, &BgImageFrame::browse);
}

void BgImageFrame::setValues(const QString& image, bool include, bool fileNameOnly,
                             bool lowerCase, bool preview) {
  m_txtBgImage->setText(image);
  m_chkInclude->setChecked(include);
  m_optFullPath[fileNameOnly ? 1 : 0]->setChecked(true);
  m_chkLowerCase->setChecked(lowerCase);
  m_chkPreview->setChecked(preview);
  m_chkForwardSlashes->setChecked(m_program.Options.UseForwardSlashes);
}

QString BgImageFrame::image() const { return m_txtBgImage->text(); }
bool BgImageFrame::include() const { return m_chkInclude->isChecked(); }
bool BgImageFrame::fileNameOnly() const { return m_optFullPath[1]->isChecked(); }
bool BgImageFrame::lowerCase() const { return m_chkLowerCase->isChecked(); }
bool BgImageFrame::preview() const { return m_chkPreview->isChecked(); }

void BgImageFrame::browse() {
  QString file = ChooseImageFile(m_program);
  if (file.isEmpty()) return;
  if (preview()) {
    const std::optional<QString> previewed = frmTableBgSelector::choose(m_program, file, window());
    if (!previewed) return;
    file = *previewed;
  }
  ImageReferenceOptions options;
  options.fileNameOnly = fileNameOnly();
  options.lowerCase = lowerCase();
  options.forwardSlashes = m_program.Options.UseForwardSlashes;
  const QString reference = ImageFileReference(file, options);
  m_txtBgImage->setText(reference);
  m_chkInclude->setChecked(true);
  Q_EMIT imageChosen(reference);
}

void BgImageFrame::showEvent(QShowEvent* event) {
  // Another dialog may have changed the shared setting meanwhile.
  m_chkForwardSlashes->setChecked(m_program.Options.UseForwardSlashes);
  QGroupBox::showEvent(event);
}

}  // namespace vt
