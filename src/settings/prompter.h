#pragma once
// Every message box, question, input box and common dialog of the program goes
// through a Prompter. The program installs the Qt implementation; tests install
// a scripted one that records each box and answers from a queue.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace vt {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgResult { OK, Cancel, Abort, Retry, Ignore, Yes, No };

// A file dialog request. The filter is written as the program writes filters:
// description|pattern|description|pattern, several patterns joined by ";".
struct FileDialogRequest {
  QString title;
  QString filter;
  QString directory;       // start directory; empty = the current directory
  QString fileName;        // proposed file name (save dialogs)
  QString defaultSuffix;   // added when the user types a name without one
  int filterIndex = 0;     // first filter selected
};

// A font choice: family, size in points, weight and slant.
struct FontChoice {
  QString name;
  double size = 9;
  bool bold = false;
  bool italic = false;
  uint32_t color = 0;  // text colour (0x00BBGGRR), offered as the dialog's colour effect
};

class Prompter {
 public:
  virtual ~Prompter() = default;

  // A message box; returns the button pressed (Cancel when closed otherwise).
  virtual MsgResult message(const QString& text, const QString& title, MsgIcon icon,
                            MsgButtons buttons) = 0;
  // The same with a default button other than the first (Enter presses it).
  virtual MsgResult message(const QString& text, const QString& title, MsgIcon icon,
                            MsgButtons buttons, MsgResult defaultButton) {
    Q_UNUSED(defaultButton);
    return message(text, title, icon, buttons);
  }
  // Open and save dialogs; the empty text when cancelled.
  virtual QString openFile(const FileDialogRequest& request) = 0;
  virtual QString saveFile(const FileDialogRequest& request) = 0;
  // A directory chooser; the empty text when cancelled.
  virtual QString chooseDirectory(const QString& title, const QString& start) = 0;
  // An input box; nothing when cancelled. A password box hides what is typed.
  virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                       const QString& initial, bool password = false) = 0;
  // Colour dialog with colours as 0x00BBGGRR; nothing when cancelled.
  virtual std::optional<uint32_t> chooseColor(uint32_t initial, const QString& title) = 0;
  // Font dialog; nothing when cancelled.
  virtual std::optional<FontChoice> chooseFont(const FontChoice& initial, const QString& title) = 0;

  // Runs a dialog the program built (controls set, parent given) modally and
  // returns how it closed: QDialog::Accepted, QDialog::Rejected or the code it
  // passed to done(). A prompter that cannot show windows closes it unseen, as
  // cancelled.
  virtual int runModal(QDialog& dialog) {
    Q_UNUSED(dialog);
    return 0;
  }
  // The print dialog for this printer, over the parent window; true when the
  // user chose to print (the printer then holds the choice).
  virtual bool choosePrinter(QPrinter& printer, QWidget* parent) {
    Q_UNUSED(printer);
    Q_UNUSED(parent);
    return false;
  }
};

}  // namespace vt
