/*
 * A reusable "Background Image" group box: a path box with Browse, full-path or name-only choice,
 * lower-case, forward-slash, preview and include options. The owning dialog loads its values with
 * setValues and reads them back through the getters. Browse runs the shared image file dialog, an
 * optional preview that can cancel or change the file, then writes the reference into the box and
 * checks Include. The forward-slash box is not per dialog: it mirrors
 * program.options.useForwardSlashes and is synced again on every showing, so each frame in each
 * dialog shows the same setting.
 */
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
  m_bgImageEdit = new QLineEdit(this);
  m_bgImageEdit->setMinimumWidth(180);
  m_browseButton = new QPushButton(QStringLiteral("Browse..."), this);
  m_fullPathRadioButtons[0] = new QRadioButton(QStringLiteral("Full path"), this);
  m_fullPathRadioButtons[1] = new QRadioButton(QStringLiteral("File name only"), this);
  m_lowerCaseCheckBox = new QCheckBox(QStringLiteral("Lower case file name"), this);
  m_forwardSlashesCheckBox = new QCheckBox(QStringLiteral("Forward slashes"), this);
  m_previewCheckBox = new QCheckBox(QStringLiteral("Preview"), this);
  m_includeCheckBox = new QCheckBox(QStringLiteral("Include attribute"), this);

  auto* grid = new QGridLayout(this);
  grid->setVerticalSpacing(4);
  auto* top = new QHBoxLayout;
  top->addWidget(m_bgImageEdit, 1);
  top->addWidget(m_browseButton);
  grid->addLayout(top, 0, 0, 1, 2);
  grid->addWidget(m_fullPathRadioButtons[0], 1, 0);
  grid->addWidget(m_fullPathRadioButtons[1], 1, 1);
  grid->addWidget(m_lowerCaseCheckBox, 2, 0);
  grid->addWidget(m_forwardSlashesCheckBox, 2, 1);
  grid->addWidget(m_previewCheckBox, 3, 0);
  grid->addWidget(m_includeCheckBox, 3, 1);
  grid->setRowStretch(4, 1);

  // The check box starts from the shared option, not from any dialog's own record.
  m_forwardSlashesCheckBox->setChecked(m_program.options.useForwardSlashes);
  // One setting for every dialog that has this box.
  connect(m_forwardSlashesCheckBox, &QCheckBox::clicked, this,
          [this](bool on) { m_program.options.useForwardSlashes = on; });
  connect(m_browseButton, &QPushButton::clicked, this, &BgImageFrame::browse);
}

void BgImageFrame::setValues(const QString& image, bool include, bool fileNameOnly,
                             bool lowerCase, bool preview) {
  m_bgImageEdit->setText(image);
  m_includeCheckBox->setChecked(include);
  // The radio buttons are exclusive within this group, so checking one clears the other.
  m_fullPathRadioButtons[fileNameOnly ? 1 : 0]->setChecked(true);
  m_lowerCaseCheckBox->setChecked(lowerCase);
  m_previewCheckBox->setChecked(preview);
  // setValues does not take the forward-slash value; it always shows the shared option.
  m_forwardSlashesCheckBox->setChecked(m_program.options.useForwardSlashes);
}

QString BgImageFrame::image() const { return m_bgImageEdit->text(); }
bool BgImageFrame::include() const { return m_includeCheckBox->isChecked(); }
bool BgImageFrame::fileNameOnly() const { return m_fullPathRadioButtons[1]->isChecked(); }
bool BgImageFrame::lowerCase() const { return m_lowerCaseCheckBox->isChecked(); }
bool BgImageFrame::preview() const { return m_previewCheckBox->isChecked(); }

void BgImageFrame::browse() {
  QString file = chooseImageFile(m_program);
  if (file.isEmpty()) return;
  if (preview()) {
    // The preview dialog may return nothing, which abandons the choice, or a different file, which
    // replaces the chosen one.
    const std::optional<QString> previewed = BackgroundImageDialog::choose(m_program, file, window());
    if (!previewed) return;
    file = *previewed;
  }
  ImageReferenceOptions options;
  options.fileNameOnly = fileNameOnly();
  options.lowerCase = lowerCase();
  // The shared option is read here, not the check box, so a change made in another dialog still
  // applies.
  options.forwardSlashes = m_program.options.useForwardSlashes;
  const QString reference = imageFileReference(file, options);
  m_bgImageEdit->setText(reference);
  // Choosing an image turns Include on, and the same reference text goes to the edit box and to
  // listeners of imageChosen.
  m_includeCheckBox->setChecked(true);
  Q_EMIT imageChosen(reference);
}

void BgImageFrame::showEvent(QShowEvent* event) {
  // Another dialog may have changed the shared setting meanwhile.
  m_forwardSlashesCheckBox->setChecked(m_program.options.useForwardSlashes);
  QGroupBox::showEvent(event);
}

}  // namespace vt
