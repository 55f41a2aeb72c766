/*
 * Declares the Prompter that the running program uses. It answers each prompt of the Prompter
 * interface with Qt dialogs: messages, file and directory choice, text input, colour, font, modal
 * dialogs and printers. The widget given to setParentWidget serves as the parent of those boxes.
 */
#pragma once
// The Prompter of the running program: Qt message boxes and common dialogs.

#include <QPointer>
#include <QWidget>

#include "settings/prompter.h"

namespace vt {

class QtPrompter : public Prompter {
 public:
  // Boxes are centred on the parent when one is given.
  void setParentWidget(QWidget* parent) { m_parent = parent; }

  MsgResult message(const QString& text, const QString& title, MsgIcon icon,
                    MsgButtons buttons) override;
  MsgResult message(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                    MsgResult defaultButton) override;
  QString openFile(const FileDialogRequest& request) override;
  QString saveFile(const FileDialogRequest& request) override;
  QString chooseDirectory(const QString& title, const QString& start) override;
  std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial,
                               bool password) override;
  std::optional<uint32_t> chooseColor(uint32_t initial, const QString& title) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial, const QString& title) override;
  int runModal(QDialog& dialog) override;
  bool choosePrinter(QPrinter& printer, QWidget* parent) override;

 private:
  QWidget* parent() const;
  // A QPointer turns null when the widget is destroyed, so a parent deleted after setParentWidget
  // reads back as null instead of dangling.
  QPointer<QWidget> m_parent;
};

}  // namespace vt
