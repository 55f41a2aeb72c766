#include "filters/run_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "editor/colored_tags.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "editor/insertion.h"
#include "filters/filter_progress_window.h"
#include "filters/text_filters.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"

namespace vt {

namespace {

const QString CrLf = QStringLiteral("\r\n");

MsgResult ask(Program& program, const QString& text, const char* title = BoxTitle) {
  return program.prompter().message(text, QString::fromLatin1(title), MsgIcon::Information,
                                    MsgButtons::OKCancel);
}

void tell(Program& program, const QString& text, MsgIcon icon) {
  program.prompter().message(text, QString::fromLatin1(BoxTitle), icon, MsgButtons::OK);
}


// A filter lets pending events run so that Esc can reach the interrupt flag.
// Anything else the user did meanwhile could edit, replace or close the
// document under the filter, so it is ignored until the filter has ended.
// Boxes shown meanwhile (the interruption, an error) are modal and work as
// usual; other windows (the progress window) open and close as they like.
class UserInputHold : public QObject {
 public:
  explicit UserInputHold(QWidget* document) : m_document(document) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~UserInputHold() override { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (QApplication::activeModalWidget()) return false;
    switch (event->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return false;
        // An accepted override keeps the key from firing a menu shortcut.
        event->accept();
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        return true;
      case QEvent::Close: {
        // The document's window and the main window stay.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !m_document || !(widget == m_document || widget->isAncestorOf(m_document)))
          return false;
        event->ignore();
        return true;
      }
      default:
        return false;
    }
  }

 private:
  QPointer<QWidget> m_document;
};

bool isBlankText(const QString& text) { return trimBlanks(text).isEmpty(); }

// Selects [from, to) with the caret at its start, so that a long text is not
// laid out to its end to bring the caret into view.
void selectFromEnd(EditControl* c, int from, int to) { c->setSelection(to, from); }

}  // namespace

int selectedLinesToText(Program& program, EditControl* c, QString* text, QString* lineEnd) {
  text->clear();
  if (lineEnd) lineEnd->clear();
  const SelectedLines lines = selectedLinesOf(c);
  if (lines.first == lines.last && !lines.wholeLine() &&
      ask(program, QStringLiteral(
                       "Less than one line has been selected. To complete this operation you "
                       "must select at least one full line of text. Would you like to select "
                       "the entire line?")) != MsgResult::OK)
    return 0;
  // Whole lines are written back, so whole lines are replaced: nothing of a
  // partly selected first or last line is left over beside its filtered copy.
  selectFromEnd(c, lines.from, lines.to);
  try {
    // The lines as the document has them; the filters read the last one as if
    // a line end followed it.
    *text = c->textRange(lines.from, lines.textEnd);
    if (lineEnd) *lineEnd = c->textRange(lines.textEnd, lines.to);
  } catch (const std::bad_alloc&) {
    text->clear();
    showErrorObject(program, QStringLiteral("Out of memory"));
    return -1;
  }
  return lines.last - lines.first + 1;
}

bool filterDocumentText(Program& program, const QString& name, const QString& text,
                        FilterProgress& progress, QString* result) {
  result->clear();
  if (text.isEmpty()) {
    tell(program, QStringLiteral("File is empty. Nothing to convert."), MsgIcon::Exclamation);
    tell(program, QStringLiteral("Filter Error."), MsgIcon::Exclamation);
    return false;
  }
  FilterEnd end = FilterEnd::Done;
  *result = applyFilter(program, name, text, progress, &end);
  if (end == FilterEnd::Failed) {
    result->clear();
    tell(program, QStringLiteral("Filter Error."), MsgIcon::Exclamation);
    return false;
  }
  // After Esc the interruption box has been shown; the document stays whole.
  return end == FilterEnd::Done;
}

bool runFilter(Program& program, const QString& name, EditControl* control, bool colored,
               FilterReplacement* where) {
  if (!control) return false;
  UserInputHold hold(control);
  // Where the user was, for a document that stays as it is.
  const int anchor = control->selStartOffset();
  const int caret = control->selEndOffset();
  const int top = control->topY();
  const auto restoreView = [&] {
    PaintingOff painting(control);
    control->setSelection(anchor, caret);
    control->setTopY(top);
  };

  QString input;
  QString lineEnd;
  if (selectedLinesToText(program, control, &input, &lineEnd) <= 0) {
    restoreView();
    tell(program, QStringLiteral("No text filtered."), MsgIcon::Information);
    return false;
  }

  // Painting stops only while the document changes: the boxes shown before
  // (the interruption, an error) have the document painted behind them.
  QString result;
  {
    FilterProgressWindow progress(program, control->window());
    if (!filterDocumentText(program, name, input, progress, &result)) {
      restoreView();
      return false;
    }
  }
  input = QString();
  result = fitFilterResult(program, name, result, lineEnd);

  const int start = std::min(control->selStartOffset(), control->selEndOffset());
  {
    PaintingOff painting(control);
    // Written as one piece, so one Undo brings the old lines back; the change
    // handler leaves the colouring to the whole-text pass below.
    {
      ProgramChange writing(control);
      control->setSelTextAll(result);
    }
    if (colored) colorAllText(program.tagColorTable, control);
  }
  if (where) *where = FilterReplacement{start, int(result.size())};
  tell(program, QStringLiteral("Filter operation complete."), MsgIcon::Exclamation);
  return true;
}

QString spuriousCharactersQuestion() {
  return QStringLiteral(
      "Hidden, or spurious, characters in your text can cause unpredictable\r\n"
      "results with editors, browsers, and other programs that display or\r\n"
      "process it.\r\n"
      "\r\n"
      "This filter will remove hidden characters (those with ASCII values less than 32)\r\n"
      "from your text.\r\n"
      "\r\n"
      "This includes the UNIX end of line character (ASCII 10), but not\r\n"
      "the DOS/WINDOWS end of line character pair (ASCII 13 + ASCII 10).\r\n"
      "\r\n"
      "You will be able to 'Undo' this operation.");
}

void filterMenuCommand(Program& program, EditWindow* window, FilterMenu which) {
  if (!window) return;
  EditControl* c = window->editControl();
  const bool colored = window->coloredTags();
  const auto run = [&](const char* name, FilterReplacement* where = nullptr) {
    return runFilter(program, QString::fromLatin1(name), c, colored, where);
  };
  // The conversions ask before doing what looks done already; a blank text
  // looks like neither.
  const auto unixText = [c]() -> std::optional<bool> {
    const QString text = c->textAll();
    if (isBlankText(text)) return std::nullopt;
    return isUnixText(text);
  };
  switch (which) {
    case FilterMenu::UnixToDos:
    case FilterMenu::DosToUnix: {
      const bool toDos = which == FilterMenu::UnixToDos;
      if (unixText() == !toDos &&
          ask(program, QStringLiteral("Text appears to be %1 text already. Do you still want to go "
                                      "through the conversion operation?")
                           .arg(QLatin1String(toDos ? "DOS" : "UNIX"))) != MsgResult::OK)
        return;
      run(toDos ? "UNIXToDOS" : "DOSToUNIX");
      break;
    }
    case FilterMenu::ConvertToIso: run("ConvertToIso"); break;
    case FilterMenu::SpuriousCharacters:
      // Cancel is the default: the filter changes the whole text.
      if (program.prompter().message(spuriousCharactersQuestion(), QString::fromLatin1(ProductName),
                                     MsgIcon::Information, MsgButtons::OKCancel,
                                     MsgResult::Cancel) != MsgResult::OK)
        return;
      selectFromEnd(c, 0, c->textLength());
      run("REMOVECONTROLCHARACTERS");
      break;
    case FilterMenu::StripHtml: run("stripHTML"); break;
    case FilterMenu::ReformatParagraphs:
      if (unixText() == true) {
        if (ask(program, QStringLiteral("Text appears to be UNIX text. Reformatting paragraphs "
                                        "will convert it to DOS text (You will be able to convert "
                                        "it back to UNIX text if you wish). Do you still want to "
                                        "reformat paragraphs?")) != MsgResult::OK)
          return;
        // The paragraphs are those just converted: the same lines again, and
        // nothing more when the conversion did not complete.
        FilterReplacement converted;
        if (!run("UNIXToDOS", &converted)) return;
        selectFromEnd(c, converted.startOffset, converted.startOffset + converted.length);
      }
      run("ReformatParagraphs");
      break;
    case FilterMenu::ExtraNewlines: run("RemoveExtraNewlines"); break;
    case FilterMenu::ExtractLinks: run("ExtractLinks"); break;
  }
}

}  // namespace vt
