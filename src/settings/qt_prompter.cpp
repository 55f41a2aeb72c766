#include "settings/qt_prompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "settings/helpers.h"
#include "settings/program_options.h"

namespace vt {

namespace {

// Boxes show the normal arrow while they are up and restore the pointer after.
class ArrowPointer {
 public:
  ArrowPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~ArrowPointer() { QApplication::restoreOverrideCursor(); }
};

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

QColor toQColor(uint32_t bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

}  // namespace

QWidget* QtPrompter::parent() const {
  if (m_parent) return m_parent;
  return QApplication::activeWindow();
}

MsgResult QtPrompter::message(const QString& text, const QString& title, MsgIcon icon,
                              MsgButtons buttons) {
  ArrowPointer arrow;
  QMessageBox box(standardIcon(icon), title, text, standardButtons(buttons), parent());
  // A box with a Cancel button is closed with Esc as Cancel; a lone OK as OK.
  int r = box.exec();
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
  QFileDialog dialog(parent(), request.title, request.directory, QtFilterFromPairs(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::ReadOnly, false);
  const QStringList filters = dialog.nameFilters();
  if (request.filterIndex >= 0 && request.filterIndex < filters.size())
    dialog.selectNameFilter(filters[request.filterIndex]);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

QString QtPrompter::saveFile(const FileDialogRequest& request) {
  ArrowPointer arrow;
  QString start = request.directory;
  if (!request.fileName.isEmpty())
    start = request.fileName.startsWith(QLatin1Char('/'))
                ? request.fileName
                : WithTrailingSlash(request.directory) + request.fileName;
  QFileDialog dialog(parent(), request.title, start, QtFilterFromPairs(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  const QStringList filters = dialog.nameFilters();
  if (request.filterIndex >= 0 && request.filterIndex < filters.size())
    dialog.selectNameFilter(filters[request.filterIndex]);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

QString QtPrompter::chooseDirectory(const QString& title, const QString& start) {
  ArrowPointer arrow;
  return QFileDialog::getExistingDirectory(parent(), title, start);
}

std::optional<QString> QtPrompter::input(const QString& prompt, const QString& title,
                                         const QString& initial, bool password) {
  ArrowPointer arrow;
  bool ok = false;
  QString v = QInputDialog::getText(parent(), title, prompt,
                                    password ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
  if (!ok) return std::nullopt;
  return v;
}

std::optional<uint32_t> QtPrompter::chooseColor(uint32_t initial, const QString& title) {
  ArrowPointer arrow;
  QColor c = QColorDialog::getColor(toQColor(initial), parent(), title);
  if (!c.isValid()) return std::nullopt;
  return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

std::optional<FontChoice> QtPrompter::chooseFont(const FontChoice& initial, const QString& title) {
  ArrowPointer arrow;
  QFont f(initial.name);
  if (initial.size > 0) f.setPointSizeF(initial.size);
  f.setBold(initial.bold);
  f.setItalic(initial.italic);
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, f, parent(), title);
  if (!ok) return std::nullopt;
  FontChoice out;
  out.name = chosen.family();
  out.size = chosen.pointSizeF();
  out.bold = chosen.bold();
  out.italic = chosen.italic();
  return out;
}

}  // namespace vt
