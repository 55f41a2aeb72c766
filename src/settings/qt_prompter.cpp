/*
 * Implements the Prompter with Qt widgets. Each call builds a modal Qt dialog over parent(), runs
 * it with exec() and turns the result into the Prompter's types: empty text, nothing or Cancel
 * when it is dismissed. An ArrowPointer holds the arrow pointer for as long as each box is up.
 * Colours cross as 0x00BBGGRR and are converted to and from QColor. File dialogs get their start
 * folder through existingDirectoryFor and their filters through qtFilterFromPairs, while the font
 * dialog combines QFontDialog with a list of colours.
 */
#include "settings/qt_prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "settings/helpers.h"
#include "settings/program_options.h"
#include "settings/select_directory_dialog.h"

namespace vt {

namespace {

// Boxes show the normal arrow while they are up and restore the pointer after.
class ArrowPointer {
 public:
  // Qt keeps override cursors on a stack: each constructor pushes one and the destructor pops it,
  // so nested boxes and early returns restore the pointer in order.
  ArrowPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~ArrowPointer() { QApplication::restoreOverrideCursor(); }
};

// A value the switch does not name falls through to a lone OK button.
QMessageBox::StandardButtons standardButtons(MsgButtons b) {
  switch (b) {
    case MsgButtons::OK: return QMessageBox::Ok;
    case MsgButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::AbortRetryIgnore:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon standardIcon(MsgIcon i) {
  switch (i) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// Red is the low byte: 0x0000FF gives QColor(255, 0, 0) and 0xFF0000 gives blue.
QColor toQColor(uint32_t bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace

// Looked up on every call, so a prompter with no set parent shows its box over whichever window is
// active; with none active the box is top-level.
QWidget* QtPrompter::parent() const {
  if (m_parent) return m_parent;
  return QApplication::activeWindow();
}

MsgResult QtPrompter::message(const QString& text, const QString& title, MsgIcon icon,
                              MsgButtons buttons) {
  // MsgResult(-1) matches no case of the default-button switch, so no default button is set and Qt
  // chooses one.
  return message(text, title, icon, buttons, MsgResult(-1));
}

MsgResult QtPrompter::message(const QString& text, const QString& title, MsgIcon icon,
                              MsgButtons buttons, MsgResult defaultButton) {
  ArrowPointer arrow;
  QMessageBox box(standardIcon(icon), title, text, standardButtons(buttons), parent());
  switch (defaultButton) {
    case MsgResult::OK: box.setDefaultButton(QMessageBox::Ok); break;
    case MsgResult::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
    case MsgResult::Yes: box.setDefaultButton(QMessageBox::Yes); break;
    case MsgResult::No: box.setDefaultButton(QMessageBox::No); break;
    case MsgResult::Abort: box.setDefaultButton(QMessageBox::Abort); break;
    case MsgResult::Retry: box.setDefaultButton(QMessageBox::Retry); break;
    case MsgResult::Ignore: box.setDefaultButton(QMessageBox::Ignore); break;
    default: break;
  }
  // A box with a Cancel button is closed with Esc as Cancel; a lone OK as OK.
  int r = box.exec();
  // Cancel, and any code not listed here, lands in the default case, which reports OK for a box
  // whose only button is OK and Cancel for every other box.
  switch (r) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    default: return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
  }
}

QString QtPrompter::openFile(const FileDialogRequest& request) {
  ArrowPointer arrow;
  QFileDialog dialog(parent(), request.title, existingDirectoryFor(request.directory),
                     qtFilterFromPairs(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::ReadOnly, false);
  // The filters are read back after construction so the index counts them as Qt split them; an
  // index out of range leaves Qt's own first choice.
  const QStringList filters = dialog.nameFilters();
  if (request.filterIndex >= 0 && request.filterIndex < filters.size())
    dialog.selectNameFilter(filters[request.filterIndex]);
  // A rejected dialog and an accepted one with no selection both give the empty text.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

QString QtPrompter::saveFile(const FileDialogRequest& request) {
  ArrowPointer arrow;
  // A proposed name keeps its own folder when that exists; otherwise the dialog
  // starts in the nearest folder that does.
  QString start = existingDirectoryFor(request.directory);
  // Example: directory "/home/u/docs" and name "a.htm" give "/home/u/docs/a.htm"; if docs is
  // missing, start becomes its nearest existing parent plus "a.htm". A name beginning with "/"
  // ignores the directory.
  if (!request.fileName.isEmpty()) {
    const QString named = request.fileName.startsWith(QLatin1Char('/'))
                              ? request.fileName
                              : withTrailingSlash(request.directory) + request.fileName;
    const QFileInfo info(named);
    start = QFileInfo(info.absolutePath()).isDir()
                ? named
                : withTrailingSlash(existingDirectoryFor(info.absolutePath())) + info.fileName();
  }
  QFileDialog dialog(parent(), request.title, start, qtFilterFromPairs(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Without a suffix the typed name is returned as typed.
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  const QStringList filters = dialog.nameFilters();
  if (request.filterIndex >= 0 && request.filterIndex < filters.size())
    dialog.selectNameFilter(filters[request.filterIndex]);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

QString QtPrompter::chooseDirectory(const QString& title, const QString& start) {
  ArrowPointer arrow;
  // The directory dialog is handed this prompter, so any box it raises goes through the same
  // parent and pointer handling.
  SelectDirectoryDialog dialog(*this, title, start, parent());
  return dialog.exec() == QDialog::Accepted ? dialog.directory() : QString();
}

std::optional<QString> QtPrompter::input(const QString& prompt, const QString& title,
                                         const QString& initial, bool password) {
  ArrowPointer arrow;
  bool ok = false;
  // ok is false only when cancelled; an empty text accepted with OK still returns a value.
  QString v = QInputDialog::getText(parent(), title, prompt,
                                    password ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
  if (!ok) return std::nullopt;
  return v;
}

std::optional<uint32_t> QtPrompter::chooseColor(uint32_t initial, const QString& title) {
  ArrowPointer arrow;
  QColor c = QColorDialog::getColor(toQColor(initial), parent(), title);
  if (!c.isValid()) return std::nullopt;
  // Packs the choice back with red lowest: QColor(0, 128, 0) gives 0x008000.
  return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

std::optional<FontChoice> QtPrompter::chooseFont(const FontChoice& initial, const QString& title) {
  ArrowPointer arrow;
  // A size of zero or less keeps QFont's default point size.
  QFont f(initial.name);
  if (initial.size > 0) f.setPointSizeF(initial.size);
  f.setBold(initial.bold);
  f.setItalic(initial.italic);
  // Qt's dialog finds the style by its name ("Book", "Bold Oblique"...), not by
  // weight and slant: name the one that matches.
  for (const QString& style : QFontDatabase::styles(f.family())) {
    // Each style is probed at 10 points only to read its weight and slant. The first style whose
    // bold flag matches, and whose slant (italic or oblique alike) matches the italic flag, is
    // named; if none matches, no style name is set.
    const QFont candidate = QFontDatabase::font(f.family(), style, 10);
    if (candidate.bold() == initial.bold &&
        (candidate.style() != QFont::StyleNormal) == initial.italic) {
      f.setStyleName(style);
      break;
    }
  }

  // The font dialog with a colour among its effects: the font part is Qt's own
  // dialog set into this one, the colour a list of the sixteen standard colours.
  QDialog dialog(parent());
  dialog.setWindowTitle(title);
  // The widgets are children of dialog and are deleted with it; fonts and colors are read after
  // exec while dialog still lives.
  auto* fonts = new QFontDialog(&dialog);
  // Turned into a plain child widget and, through the options below, stripped of its own buttons,
  // so only the outer OK and Cancel close the box. A native dialog would open as a window of its
  // own instead of inside this layout.
  fonts->setWindowFlags(Qt::Widget);
  fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts->setCurrentFont(f);
  auto* colors = new QComboBox(&dialog);
  static const struct {
    const char* name;
    uint32_t bgr;
  } standard[] = {{"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000},
                  {"Olive", 0x008080},  {"Navy", 0x800000},   {"Purple", 0x800080},
                  {"Teal", 0x808000},   {"Gray", 0x808080},   {"Silver", 0xC0C0C0},
                  {"Red", 0x0000FF},    {"Lime", 0x00FF00},   {"Yellow", 0x00FFFF},
                  {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},
                  {"White", 0xFFFFFF}};
  auto swatch = [](uint32_t bgr) {
    QPixmap p(16, 12);
    p.fill(toQColor(bgr));
    // The temporary painter ends with the statement, before the pixmap becomes an icon; the
    // default black pen outlines each swatch so that light colours show an edge.
    QPainter(&p).drawRect(0, 0, 15, 11);
    return QIcon(p);
  };
  // The top byte is masked off, so 0xFF008000 still matches Green (0x008000).
  const uint32_t start = initial.color & 0xFFFFFF;
  for (const auto& c : standard) colors->addItem(swatch(c.bgr), QString::fromLatin1(c.name), uint(c.bgr));
  // A colour that is not in the table gets a "Custom" entry at the end, so the starting colour is
  // always listed and is returned when left unchanged.
  int current = colors->findData(uint(start));
  if (current < 0) {
    colors->addItem(swatch(start), QStringLiteral("Custom"), uint(start));
    current = colors->count() - 1;
  }
  colors->setCurrentIndex(current);
  auto* colorLabel = new QLabel(QStringLiteral("&Color:"), &dialog);
  colorLabel->setBuddy(colors);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(colorLabel);
  colorRow->addWidget(colors);
  colorRow->addStretch(1);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(fonts);
  layout->addLayout(colorRow);
  layout->addWidget(buttons);
  // Cancelling drops the whole choice, colour included.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  const QFont chosen = fonts->currentFont();
  FontChoice out;
  out.name = chosen.family();
  out.size = chosen.pointSizeF();
  out.bold = chosen.bold();
  out.italic = chosen.italic();
  // Read from the item's data, not its caption, so "Custom" returns the starting value.
  out.color = colors->currentData().toUInt();
  return out;
}

// Returns exec()'s code unchanged, including a code the dialog passed to done().
int QtPrompter::runModal(QDialog& dialog) { return dialog.exec(); }

bool QtPrompter::choosePrinter(QPrinter& printer, QWidget* parent) {
  ArrowPointer arrow;
  // An explicit parent wins; otherwise the prompter's usual parent is used.
  QPrintDialog dialog(&printer, parent ? parent : this->parent());
  dialog.setWindowTitle(QStringLiteral("Print"));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vt
