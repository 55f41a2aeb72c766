/*
 * Builds the common parts of the assistant dialogs and moves values between an ElementLook record
 * and the colour and image frames. newLookRow creates the frames that showLook later fills and
 * readLook reads, with the rows in the same order as the record's colour indices. The option frame
 * and button column helpers hand back layouts that layOutFoldingDialog places above the extra
 * part. insertWrap is the final step and writes the result into the edit window.
 */
#include "assistants/common/dialog_kit.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "assistants/common/assistant_dialog.h"
#include "editor/assistant_host.h"
#include "assistants/common/assistant_values.h"
#include "assistants/common/bg_image_frame.h"
#include "assistants/common/color_rows.h"

namespace vt {

QHBoxLayout* newLookRow(Program& program, ColorsFrame*& colors, BgImageFrame*& image,
                        QWidget* parent) {
  // The four rows follow the order in which showLook and readLook index them; those loops expect
  // at least ElementLook::ColorCount rows here.
  colors = new ColorsFrame(program,
                           {QStringLiteral("Background"), QStringLiteral("Border"),
                            QStringLiteral("Border Light"), QStringLiteral("Border Dark")},
                           parent);
  image = new BgImageFrame(program, parent);
  auto* row = new QHBoxLayout;
  row->addWidget(colors);
  row->addWidget(image);
  return row;
}

void showLook(const ElementLook& look, ColorsFrame* colors, BgImageFrame* image) {
  for (int i = 0; i < ElementLook::ColorCount; ++i) {
    colors->row(i)->setColor(look.color(i));
    colors->row(i)->setUse(look.useColor(i));
  }
  image->setValues(look.bgImage, look.useBgImage, look.useFileNameOnly, look.lowerCaseFileName,
                   look.previewImage);
}

void readLook(ElementLook& look, const ColorsFrame* colors, const BgImageFrame* image) {
  for (int i = 0; i < ElementLook::ColorCount; ++i) {
    look.color(i) = colors->row(i)->color();
    look.useColor(i) = colors->row(i)->use();
  }
  look.bgImage = image->image();
  look.useBgImage = image->include();
  look.useFileNameOnly = image->fileNameOnly();
  look.lowerCaseFileName = image->lowerCase();
  look.previewImage = image->preview();
}

QGroupBox* newOptionFrame(const QString& title, QCheckBox*& defaultBox,
                          std::span<QRadioButton*> options, const QStringList& captions,
                          QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  auto* column = new QVBoxLayout(frame);
  column->setSpacing(2);
  defaultBox = new QCheckBox(QStringLiteral("Default"), frame);
  column->addWidget(defaultBox);
  for (size_t i = 0; i < options.size(); ++i) {
    // The length of the span decides how many buttons are made; a caption missing from the list
    // gives an empty caption rather than failing.
    options[i] = new QRadioButton(captions.value(qsizetype(i)), frame);
    column->addWidget(options[i]);
  }
  column->addStretch(1);
  return frame;
}

int checkedOption(std::span<QRadioButton* const> options) {
  for (size_t i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) return int(i);
  return 0;
}

QVBoxLayout* newButtonColumn(QPushButton* apply, QPushButton* reset, QPushButton* close,
                             QWidget* arrow) {
  apply->setDefault(true);
  apply->setAutoDefault(true);
  auto* column = new QVBoxLayout;
  column->setSpacing(4);
  column->addWidget(apply);
  column->addWidget(reset);
  column->addWidget(close);
  // A null arrow adds nothing, leaving only the three buttons above the stretch.
  if (arrow) column->addWidget(arrow, 0, Qt::AlignRight);
  column->addStretch(1);
  return column;
}

void layOutFoldingDialog(QDialog* dialog, QWidget* top, QLayout* controls, QLayout* buttons,
                         QWidget* extraPart) {
  auto* upper = new QHBoxLayout(top);
  upper->setContentsMargins(0, 0, 0, 0);
  // Stretch factor 1 gives the controls all the extra width, so the button column keeps its own
  // width.
  upper->addLayout(controls, 1);
  upper->addSpacing(12);
  upper->addLayout(buttons);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(top);
  layout->addWidget(extraPart);
}

void insertWrap(AssistantHost& host, const WrapTexts& wrap) {
  {
    PaintingOff painting(host);
    host.wrapSelection(wrap.start, wrap.end);
    // A caretBack of zero or less leaves the caret where wrapSelection put it.
    if (wrap.caretBack > 0) host.moveCaretBack(wrap.caretBack);
  }
  host.focusEditControl();
}

}  // namespace vt
