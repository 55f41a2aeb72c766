/*
 * Insertion routines for edit controls. insertTaggedText is the one place text goes in: it puts
 * the selection in forward order, replaces it, and colours the inserted range when the window
 * colours tags. The wrapping, list and paragraph routines build strings, call it (mostly inside
 * PaintingOff), then write a LastCommandRecord; repeatLastCommand later dispatches on that
 * record's code. The line-rewriting commands take their range from selectedLinesOf, replace it
 * whole and recolour the whole text.
 */
#include "editor/insertion.h"

#include <QStringList>

#include <algorithm>
#include <utility>

#include "editor/colored_tags.h"
#include "editor/documents.h"
#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "editor/editor_host.h"
#include "editor/editor_state.h"
#include "settings/helpers.h"
#include "settings/program.h"
#include "settings/program_info.h"
#include "text/line_ends.h"

namespace vt {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// True only when the control sits inside an EditWindow whose coloured tags are on.
bool coloredOn(EditControl* control) {
  EditWindow* w = windowOf(control);
  return w && w->coloredTags();
}

// An Insertion whose lastCommand is null records nothing.
void record(const Insertion& insertion, const LastCommandRecord& last) {
  if (insertion.lastCommand) *insertion.lastCommand = last;
}

// Puts the selection in forward order (start before end), writing all four ends back.
void forwardSelection(EditControl* c) {
  const int sx = c->selStartX(), sy = c->selStartY(), ex = c->selEndX(), ey = c->selEndY();
  // For example, start (x 8, y 3) and end (x 2, y 3) become start (2, 3) and end (8, 3); the same
  // test compares lines first, then columns.
  if (ey < sy || (ey == sy && ex < sx)) {
    c->setSelStartY(ey);
    c->setSelStartX(ex);
    c->setSelEndY(sy);
    c->setSelEndX(sx);
  }
}

}  // namespace

EditWindow* windowOf(EditControl* control) {
  // Walks up every ancestor, not only the direct parent, to the first EditWindow.
  for (QObject* p = control ? control->parent() : nullptr; p; p = p->parent())
    if (auto* w = qobject_cast<EditWindow*>(p)) return w;
  return nullptr;
}

bool requireEditWindow(Program& program, EditorHost& host) {
  if (host.activeEditWindow()) return true;
  const MsgResult answer = program.prompter().message(
      QStringLiteral("To use this tool an edit window must be open. ") + CrLf + CrLf +
          QStringLiteral("Would you like to open a new edit window?"),
      QString::fromLatin1(BoxTitle), MsgIcon::Information, MsgButtons::OKCancel);
  // Cancel gives false; after OK the result is true whether newDocument succeeds or only shows its
  // error.
  if (answer != MsgResult::OK) return false;
  if (!newDocument(program, &host)) showErrorObject(program, QStringLiteral("Unable to open a new edit window"));
  return true;
}

Insertion insertionOf(Program& program) {
  Insertion insertion;
  insertion.style = program.tagStyle();
  insertion.colors = &program.tagColorTable;
  insertion.paragraphs = {program.options.bracketParagraphs, program.options.bracketParagraphsStyle,
                          program.options.lineBreaks};
  // Points into the editor state, so each insertion made from this value overwrites the one record
  // that Repeat reads.
  insertion.lastCommand = &editorState(program).lastCommand;
  return insertion;
}

QString applyCaseRule(const Insertion& insertion, const QString& text) {
  // keepCase wins over the lower-case option.
  if (insertion.keepCase) return text;
  return insertion.style.lowerCase ? text.toLower() : text.toUpper();
}

void insertTaggedText(const Insertion& insertion, EditControl* control, const QString& text) {
  if (!control) return;
  // Done first so that selStartOffset below is where the new text will begin.
  forwardSelection(control);
  if (!coloredOn(control) || !insertion.colors) {
    control->setSelTextAll(text);
  } else {
    // Without a selection, the insert begins at the caret.
    const int start = control->hasSelection() ? control->selStartOffset() : control->caretOffset();
    ProgramChange writing(control);
    control->setSelTextAll(text);
    // With start 120 and text "<B></B>", the colouring covers offsets 120 to 127.
    colorInsertedRange(*insertion.colors, control, start, int(text.size()));
  }
  // Code 1 with the text; Repeat inserts that text again.
  record(insertion, LastCommandRecord{1, text, QString(), QString()});
}

void insertAtPosition(const Insertion& insertion, EditControl* control, const QString& text, int column,
                      int line) {
  if (!control) return;
  PaintingOff off(control);
  control->setSelStartY(line);
  control->setSelStartX(column);
  control->setSelEndY(line);
  control->setSelEndX(column);
  control->setCaretX(column);
  // Columns count from 1, as in offsetOf(line, 1); the selection and the caret both go to (column,
  // line), so the text is inserted there.
  control->setCaretY(line);
  insertTaggedText(insertion, control, text);
}

void insertTextBlock(const Insertion& insertion, const QString& text, EditControl* control) {
  if (!control) return;
  // Cased once here; the record below stores the cased text.
  const QString cased = applyCaseRule(insertion, text);
  {
    PaintingOff off(control);
    insertTaggedText(insertion, control, cased);
  }
  // Writes the same code-1 record that insertTaggedText wrote, after painting is back on.
  record(insertion, LastCommandRecord{1, cased, QString(), QString()});
  control->focusText();
}

void wrapSelection(const Insertion& insertion, const QString& start, const QString& end,
                   EditControl* control) {
  if (!control) return;
  {
    PaintingOff off(control);
    if (!control->hasSelection()) {
      insertTaggedText(insertion, control, start + end);
      // With "<!--" and "-->" and no selection, the caret moves 3 back and sits between the two.
      control->setCaretOffset(control->caretOffset() - int(end.size()));
    } else {
      forwardSelection(control);
      // The selected text is read after forwardSelection and goes back in between the two tags.
      insertTaggedText(insertion, control, start + control->selTextAll() + end);
    }
  }
  // Code 9 keeps both strings; Repeat wraps the new selection with them unchanged.
  record(insertion, LastCommandRecord{9, QString(), start, end});
  control->focusText();
}

void wrapWithTag(const Insertion& insertion, const QString& name, EditControl* control) {
  if (!control) return;
  const QString cased = applyCaseRule(insertion, name);
  const QString start = QLatin1Char('<') + cased + QLatin1Char('>');
  // With name "b" and upper case this gives "<B>" and "</B>".
  const QString end = QStringLiteral("</") + cased + QLatin1Char('>');
  forwardSelection(control);
  const QString selected = control->selTextAll();
  {
    PaintingOff off(control);
    insertTaggedText(insertion, control, start + selected + end);
    // Only an empty selection puts the caret inside the pair.
    if (selected.isEmpty()) control->setCaretOffset(control->caretOffset() - int(end.size()));
  }
  control->focusText();
  // Code 7 stores only the cased name; Repeat sends it through wrapWithTag, which applies the case
  // rule again.
  record(insertion, LastCommandRecord{7, cased, QString(), QString()});
}

void wrapBlock(const Insertion& insertion, const QString& name, EditControl* control) {
  if (!control) return;
  const QString cased = applyCaseRule(insertion, name);
  // Each tag goes on its own line; wrapSelection records this as code 9 with these full strings,
  // so no code-8 record comes from here.
  wrapSelection(insertion, QLatin1Char('<') + cased + QLatin1Char('>') + CrLf,
                CrLf + QStringLiteral("</") + cased + QLatin1Char('>'), control);
}

void wrapComment(const Insertion& insertion, EditControl* control) {
  if (!control) return;
  // The comment markers go through uncased.
  wrapSelection(insertion, QStringLiteral("<!--"), QStringLiteral("-->"), control);
  control->focusText();
}

void listFromSelection(const Insertion& insertion, EditControl* c, const QString& kind) {
  if (!c) return;
  const bool lower = insertion.style.lowerCase;
  // The lambda only ever lowers; without the option the kind keeps the case it was given, while
  // the item is always "<LI>" before casing.
  auto cased = [lower](const QString& s) { return lower ? s.toLower() : s; };
  const QString start = cased(QLatin1Char('<') + kind + QLatin1Char('>') + CrLf);
  const QString end = cased(CrLf + QStringLiteral("</") + kind + QLatin1Char('>'));
  const QString item = cased(QStringLiteral("<LI>"));
  {
    PaintingOff off(c);
    if (!c->hasSelection()) {
      // No selection gives an empty list with one item, followed by a line end.
      insertTaggedText(insertion, c, start + item + end + CrLf);
    } else {
      const SelectedLines lines = selectedLinesOf(c);
      const int firstLine = lines.first;
      const int lastLine = lines.last;
      if (firstLine == lastLine) {
        // The line's own line end stays after the list.
        c->setSelection(lines.selStart, lines.selEnd);
        insertTaggedText(insertion, c, start + item + c->selTextAll() + end);
      } else {
        // After the last line's text the line end that follows closes the list's
        // last line; inside a line the rest of it goes on after the list.
        const bool insideLine = lines.selEnd < lines.textEnd;
        // Working from the bottom up: the end tag goes first and the items follow upward, so each
        // insertion leaves the lines and columns above it where they were.
        insertAtPosition(insertion, c, insideLine ? end + CrLf : end, c->columnOfOffset(lines.selEnd),
                         lastLine);
        for (int i = lastLine - 1; i >= firstLine; --i) {
          c->setTextIndex(i);
          if (c->isEndOfParagraph()) insertAtPosition(insertion, c, item, 1, i + 1);
        }
        // The first line gets the start tag and its item last.
        insertAtPosition(insertion, c, start + item, 1, firstLine);
      }
    }
  }
  // The comparison ignores case: "ul" also records code 6; any other kind records code 5.
  record(insertion, LastCommandRecord{kind.toUpper() == QLatin1String("UL") ? 6 : 5, QString(), QString(), QString()});
  c->focusText();
}

QString listItemsText(TagStyle style, const QString& text, const QString& kind) {
  const bool lower = style.lowerCase;
  const QString item = lower ? QStringLiteral("<li>") : QStringLiteral("<LI>");
  const QString t = text.trimmed();
  QString items;
  items.reserve(t.size() + 64);
  items += item;
  for (qsizetype i = 0; i < t.size(); ++i) {
    items += t[i];
    // An item follows each "\n" that is not the last character; with " a\nb \n" and kind "UL" in
    // upper case, the result is "<UL>\r\n<LI>a\n<LI>b\r\n</UL>\r\n".
    if (t[i] == QLatin1Char('\n') && i + 1 < t.size()) items += item;
  }
  // The last item gets its line end here.
  if (!t.endsWith(QLatin1Char('\n'))) items += CrLf;
  QString open = QLatin1Char('<') + kind + QLatin1Char('>');
  QString close = QStringLiteral("</") + kind + QLatin1Char('>');
  if (lower) {
    open = open.toLower();
    close = close.toLower();
  }
  return open + CrLf + items + close + CrLf;
}

std::pair<QString, QString> paragraphTags(TagStyle tagStyle, const ParagraphSettings& paragraphs,
                                          bool forMarkings) {
  const bool lower = tagStyle.lowerCase;
  QString attribute;
  static const char* const values[] = {"", "LEFT", "CENTER", "RIGHT"};
  const int style = paragraphs.alignment;
  // Alignment 0 or any value outside 1 to 3 gives no attribute; 2 with lower case gives `
  // align="center"`, so start becomes `<p align="center">`.
  if (style >= 1 && style <= 3) {
    const QString align = lower ? QStringLiteral("align") : QStringLiteral("ALIGN");
    QString value = QString::fromLatin1(values[style]);
    if (lower) value = value.toLower();
    attribute = QLatin1Char(' ') + align + QLatin1Char('=') + QLatin1Char('"') + value + QLatin1Char('"');
  }
  QString start = (lower ? QStringLiteral("<p") : QStringLiteral("<P")) + attribute + QLatin1Char('>');
  QString end = lower ? QStringLiteral("</p>") : QStringLiteral("</P>");
  // Markings wrap single lines that keep their own line ends, so they get no added breaks;
  // otherwise 1 puts CrLf before the start tag, 2 puts it after the end tag, and 3 does both.
  if (!forMarkings) {
    const int breaks = paragraphs.lineBreaks;
    if (breaks == 1 || breaks == 3) start = CrLf + start;
    if (breaks == 2 || breaks == 3) end = end + CrLf;
  }
  return {start, end};
}

void paragraphButton(const Insertion& insertion, EditControl* control) {
  if (!control) return;
  // Bracketing wraps the selection (or places an empty pair with the caret between).
  if (insertion.paragraphs.bracket) {
    const auto [start, end] = paragraphTags(insertion.style, insertion.paragraphs);
    wrapSelection(insertion, start, end, control);
    return;
  }
  const int breaks = insertion.paragraphs.lineBreaks;
  QString text = QStringLiteral("<P>");
  if (breaks == 1 || breaks == 3) text = CrLf + text;
  if (breaks == 2 || breaks == 3) text += CrLf;
  // A lone "<P>"; insertTextBlock applies the case rule, so the lower-case option makes it "<p>"
  // while the CrLf stays.
  insertTextBlock(insertion, text, control);
}

namespace {

// The selected lines with their own line ends (the last line has none at the
// document's end); empty when the selection lies on one line. The selection is
// widened to [from, to), the range the result replaces.
QStringList selectedWholeLines(EditControl* c, SelectedLines* taken) {
  const SelectedLines s = selectedLinesOf(c);
  *taken = s;
  // A one-line selection yields nothing; every caller then returns without changing the text.
  if (s.first == s.last) return {};
  const QString text = c->textRange(s.from, s.to);
  QStringList lines;
  qsizetype begin = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n')) continue;
    // "\r\n" counts as one line end, and so does a lone "\r" or "\n"; "a\r\nb\nc" gives "a\r\n",
    // "b\n" and "c".
    if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
    lines << text.mid(begin, i + 1 - begin);
    begin = i + 1;
  }
  // The document's last line may have no line end.
  if (begin < text.size()) lines << text.mid(begin);
  // The replaced range is exactly [from, to), the lines returned.
  c->setSelection(s.from, s.to);
  return lines;
}

// A line split into its text and its line end.
std::pair<QString, QString> splitLineEnd(const QString& line) {
  const int n = trailingLineEndLength(line);
  // A line with no line end splits into itself and an empty string.
  return {line.chopped(n), line.right(n)};
}

void replaceSelectedLines(const Insertion& insertion, EditControl* c, const QString& result, bool colored) {
  PaintingOff off(c);
  // The old lines go first; the result then comes in as a program change, so it gets neither its
  // own colouring nor a repeat record.
  c->action(EditAction::DeleteSelection);
  // Inserted as a file would be: no colouring of its own, no repeat record.
  {
    ProgramChange writing(c);
    c->setSelTextAll(result);
  }
  // The whole text is recoloured, since the new lines carry uncoloured tags.
  if (colored && insertion.colors) colorAllText(*insertion.colors, c);
}

}  // namespace

SelectedLines selectedLinesOf(EditControl* c) {
  SelectedLines s;
  int start = c->selStartOffset();
  int end = c->selEndOffset();
  // A backward selection is turned forward; an empty one stands for the whole text.
  if (start > end) std::swap(start, end);
  if (start == end) {
    start = 0;
    end = c->textLength();
  }
  s.first = c->lineOfOffset(start);
  s.last = c->lineOfOffset(end);
  // Ending at column 1 of a later line takes nothing of that line.
  if (s.last > s.first && c->columnOfOffset(end) == 1) --s.last;
  s.from = c->offsetOf(s.first, 1);
  s.textEnd = c->offsetOf(s.last, c->lineLength(s.last) + 1);
  // When the last line is not the control's final one, to is the start of the next line; otherwise
  // the range ends at textEnd.
  s.to = s.last < c->count() ? c->offsetOf(s.last + 1, 1) : s.textEnd;
  s.selStart = start;
  // A selection reaching past the last line's text (for example into the dropped line) is cut back
  // to textEnd.
  s.selEnd = std::min(end, s.textEnd);
  return s;
}

void autoinsertLineBreaks(const Insertion& insertion, EditControl* control, bool colored) {
  if (!control) return;
  SelectedLines taken;
  const QStringList lines = selectedWholeLines(control, &taken);
  if (lines.isEmpty()) return;
  const QString br = insertion.style(QStringLiteral("<BR>"));
  QString result;
  for (const QString& line : lines) {
    const auto [text, end] = splitLineEnd(line);
    // The tag goes between the text and its line end, so "a\r\n" becomes "a<BR>\r\n", and an empty
    // line gets a lone tag.
    result += text + br + end;
  }
  replaceSelectedLines(insertion, control, result, colored);
}

void autoinsertParagraphMarkings(const Insertion& insertion, EditControl* control, bool colored) {
  if (!control) return;
  PaintingOff off(control);
  SelectedLines taken;
  const QStringList lines = selectedWholeLines(control, &taken);
  if (lines.isEmpty()) return;
  // forMarkings leaves the tags without extra breaks, since each line keeps its own line end.
  const auto [start, end] = paragraphTags(insertion.style, insertion.paragraphs, true);
  const QString p = insertion.style.lowerCase ? QStringLiteral("<p>") : QStringLiteral("<P>");
  QString result;
  for (const QString& line : lines) {
    const auto [text, lineEnd] = splitLineEnd(line);
    // Empty lines pass through; with bracketing off, "Hello\r\n" in upper case becomes
    // "Hello<P>\r\n".
    if (text.isEmpty())
      result += lineEnd;
    else if (insertion.paragraphs.bracket)
      result += start + text + end + lineEnd;
    else
      result += text + p + lineEnd;
  }
  replaceSelectedLines(insertion, control, result, colored);
}

void repeatLastCommand(Program& program, EditControl* control) {
  if (!control) return;
  const Insertion insertion = insertionOf(program);
  // A copy, because the routines called below overwrite the record.
  const LastCommandRecord last = *insertion.lastCommand;
  switch (last.code) {
    case 1:
      insertTextBlock(insertion, last.text, control);
      control->focusText();
      break;
    // Repeating code 2 or 3 goes through wrapSelection, which then records code 9.
    case 2:
    case 3:
    case 9:
      wrapSelection(insertion, last.startTag, last.endTag, control);
      control->focusText();
      break;
    case 4:
      // Code 4 inserts the text without the case rule and is recorded afterwards as code 1.
      insertTaggedText(insertion, control, last.text);
      control->focusText();
      break;
    case 5: listFromSelection(insertion, control, QStringLiteral("OL")); break;
    case 6: listFromSelection(insertion, control, QStringLiteral("UL")); break;
    case 7: wrapWithTag(insertion, last.text, control); break;
    case 8: wrapBlock(insertion, last.text, control); break;
    case 10: localFileReference(program, control); break;
    // Any other code, 0 included, repeats nothing.
    default: break;
  }
}

QString entityOfIsoCaption(const QString& caption) {
  const qsizetype open = caption.lastIndexOf(QLatin1Char('('));
  const qsizetype close = caption.lastIndexOf(QLatin1Char(')'));
  // The last "(" and ")" are used; without both, or with ")" before "(", there is no entity.
  if (open < 0 || close <= open) return QString();
  QString entity = caption.mid(open + 1, close - open - 1);
  const qsizetype amp = entity.indexOf(QLatin1Char('&'));
  // Only the first "&" goes, so "<  (&&lt;)" gives "&&lt;", then "&lt;".
  if (amp >= 0) entity.remove(amp, 1);
  return entity.toLower();
}

void insertIsoEntity(const Insertion& insertion, const QString& entity, EditControl* control) {
  if (!control) return;
  // keepingCase leaves the entity's letters as they are; the record still points to the editor
  // state, so Repeat sees code 1 with the entity.
  insertTextBlock(insertion.keepingCase(), entity, control);
}

void localFileReference(Program& program, EditControl* control) {
  if (!control) return;
  // Recorded before the dialog, so a cancelled dialog still leaves code 10 as the last command.
  editorState(program).lastCommand = LastCommandRecord{10, QString(), QString(), QString()};
  const QString path = openFileDialog(
      program, QStringLiteral("Select Name of Local File"),
      QStringLiteral("HTML Files (*.html;*.htm)|*.html;*.htm|"
                     "Image Files (*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg)|*.png;*.gif;*.jpg;*.jpeg;*.webp;*.svg|"
                     "All Files (*.*)|*.*"),
      program.dialogDirectory);
  // An empty path means the dialog was cancelled; nothing is inserted.
  if (path.isEmpty()) return;
  // File names are case-sensitive here: the link names the file as it is.
  const QString p = forwardSlashesOnly(path);
  // An absolute local path already begins with "/", so the URL takes two slashes.
  const QString url = p.startsWith(QLatin1Char('/')) ? QStringLiteral("file://") + p
                                                      : QStringLiteral("file:///") + p;
  // setSelText inserts the URL with no colouring and no further record.
  control->setSelText(url);
}

void handleTypingKey(const Insertion& insertion, EditWindow* window, int& keyAscii,
                     Qt::KeyboardModifiers modifiers) {
  if (!window) return;
  EditControl* c = window->editControl();
  auto wrap = [&](const char* tag) {
    PaintingOff off(c);
    wrapWithTag(insertion, QString::fromLatin1(tag), c);
    // Setting keyAscii to 0 marks the key as used up.
    keyAscii = 0;
  };
  switch (keyAscii) {
    case 2: wrap("B"); break;
    case 3: wrap("CENTER"); break;
    case 9: wrap("I"); break;
    case 21: wrap("U"); break;
    case 8:
      if (c->hasSelection()) {
        PaintingOff off(c);
        // Backspace on a selection deletes it through insertTaggedText, which records code 1 with
        // empty text; without a selection the key passes on.
        insertTaggedText(insertion, c, QString());
        keyAscii = 0;
      }
      break;
    case 13:
      if (modifiers & Qt::ShiftModifier) {
        PaintingOff off(c);
        forwardSelection(c);
        const QString p = insertion.style.lowerCase ? QStringLiteral("<p>") : QStringLiteral("<P>");
        // Shift+Enter puts "<P>" after the selected text, replacing the selection; keyAscii stays
        // unchanged, so the key is not marked as used up.
        insertTaggedText(insertion, c, c->selTextAll() + p);
      }
      break;
    default: break;
  }
}

}  // namespace vt
