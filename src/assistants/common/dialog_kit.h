#pragma once
// The pieces every assistant dialog is built from: loading a dialog hidden, the
// colour and background image frames side by side, option frames with their
// "Default" box, the button column, the folding layout, and writing a wrap into
// the active edit window.

#include <QPointer>
#include <QStringList>
#include <span>

class QCheckBox;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace vt {

class AssistantHost;
class BgImageFrame;
class ColorsFrame;
class Program;
struct ElementLook;
struct WrapTexts;

// The loaded dialog, or a newly loaded, hidden one. A dialog that has begun
// closing is as good as unloaded. Dialog(Program&, AssistantHost&), unloaded().
template <class Dialog>
Dialog& loadHidden(QPointer<Dialog>& slot, Program& program, AssistantHost& host) {
  if (!slot || slot->unloaded()) slot = new Dialog(program, host);
  return *slot;
}

// The "Colors" and "Background Image" frames side by side.
QHBoxLayout* newLookRow(Program& program, ColorsFrame*& colors, BgImageFrame*& image,
                        QWidget* parent);
// A record's colours and background image into the frames, and back.
void showLook(const ElementLook& look, ColorsFrame* colors, BgImageFrame* image);
void readLook(ElementLook& look, const ColorsFrame* colors, const BgImageFrame* image);

// A frame of options with its "Default" box on top: the box and the options
// are created with the captions given.
QGroupBox* newOptionFrame(const QString& title, QCheckBox*& defaultBox,
                          std::span<QRadioButton*> options, const QStringList& captions,
                          QWidget* parent);
// The index of the checked option (0 when none is).
int checkedOption(std::span<QRadioButton* const> options);

// The dialog buttons in a column: apply, reset, close, and the fold arrow when given.
QVBoxLayout* newButtonColumn(QPushButton* apply, QPushButton* reset, QPushButton* close,
                             QWidget* arrow = nullptr);
// A folding dialog: the upper part (its own controls left of the buttons)
// above the part that folds away.
void layOutFoldingDialog(QDialog* dialog, QWidget* top, QLayout* controls, QLayout* buttons,
                         QWidget* extraPart);

// Writes a wrap into the active edit window: painting off meanwhile, the caret
// moved back when the wrap asks for it, then the focus to the edit control.
void insertWrap(AssistantHost& host, const WrapTexts& wrap);

}  // namespace vt
