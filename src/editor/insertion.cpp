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

bool coloredOn(EditControl* control) {
  frmZideEditor* w = WindowOf(control);
  return w && w->coloredTags();
}

void record(const Insertion& insertion, const LastCommandRecord& last) {
  if (insertion.lastCommand) *insertion.lastCommand = last;
}

// Puts the selection in forward order (start before end), writing all four ends back.
void forwardSelection(EditControl* c) {
  const int sx = c->SelStartX(), sy = c->SelStartY(), ex = c->SelEndX(), ey = c->SelEndY();
  if (ey < sy || (ey == sy && ex < sx)) {
    c->setSelStartY(ey);
    c->setSelStartX(ex);
    c->setSelEndY(sy);
    c->setSelEndX(sx);
  }
}

}  // namespace

frmZideEditor* WindowOf(EditControl* control) {
  for (QObject* p = control ? control->parent() : nullptr; p; p = p->parent())
    if (auto* w = qobject_cast<frmZideEditor*>(p)) return w;
  return nullptr;
}

bool RequireEditWindow(Program& program, EditorHost& host) {
  if (host.activeEditWindow()) return true;
  const MsgResult answer = program.prompter().message(
      QStringLiteral("To use this tool an edit window must be open. ") + CrLf + CrLf +
          QStringLiteral("Would you like to open a new edit window?"),
      QString::fromLatin1(BoxTitle), MsgIcon::Information, MsgButtons::OKCancel);
  if (answer != MsgResult::OK) return false;
  if (!NewDocument(program, &host)) ShowErrorObject(program, QStringLiteral("Unable to open a new edit window"));
  return true;
}

Insertion InsertionOf(Program& program) {
  Insertion insertion;
  insertion.style = program.tagStyle();
  insertion.colors = &program.TagColorTable;
  insertion.paragraphs = {program.Options.BracketParagraphs, program.Options.BracketParagraphsStyle,
                          program.Options.LineBreaks};
  insertion.lastCommand = &editorState(program).LastCommand;
  return insertion;
}

QString ApplyCaseRule(const Insertion& insertion, const QString& text) {
  if (insertion.keepCase) return text;
  return insertion.style.lowerCase ? text.toLower() : text.toUpper();
}

void InsertTaggedText(const Insertion& insertion, EditControl* control, const QString& text) {
  if (!control) return;
  forwardSelection(control);
  if (!coloredOn(control) || !insertion.colors) {
    control->setSelTextAll(text);
  } else {
    const int start = control->hasSelection() ? control->SelStartOffset() : control->CaretOffset();
    ProgramChange writing(control);
    control->setSelTextAll(text);
    ColorInsertedRange(*insertion.colors, control, start, int(text.size()));
  }
  record(insertion, LastCommandRecord{1, text, QString(), QString()});
}

void InsertAtPosition(const Insertion& insertion, EditControl* control, const QString& text, int column,
                      int line) {
  if (!control) return;
  PaintingOff off(control);
  control->setSelStartY(line);
  control->setSelStartX(column);
  control->setSelEndY(line);
  control->setSelEndX(column);
  control->setCaretX(column);
  control->setCaretY(line);
  InsertTaggedText(insertion, control, text);
}

void InsertTextBlock(const Insertion& insertion, const QString& text, EditControl* control) {
  if (!control) return;
  const QString cased = ApplyCaseRule(insertion, text);
  {
    PaintingOff off(control);
    InsertTaggedText(insertion, control, cased);
  }
  record(insertion, LastCommandRecord{1, cased, QString(), QString()});
  control->SetFocus();
}

void WrapSelection(const Insertion& insertion, const QString& start, const QString& end,
                   EditControl* control) {
  if (!control) return;
  {
    PaintingOff off(control);
    if (!control->hasSelection()) {
      InsertTaggedText(insertion, control, start + end);
      control->setCaretOffset(control->CaretOffset() - int(end.size()));
    } else {
      forwardSelection(control);
      InsertTaggedText(insertion, control, start + control->SelTextAll() + end);
    }
  }
  record(insertion, LastCommandRecord{9, QString(), start, end});
  control->SetFocus();
}

void WrapWithTag(const Insertion& insertion, const QString& name, EditControl* control) {
  if (!control) return;
  const QString cased = ApplyCaseRule(insertion, name);
  const QString start = QLatin1Char('<') + cased + QLatin1Char('>');
  const QString end = QStringLiteral("</") + cased + QLatin1Char('>');
  forwardSelection(control);
  const QString selected = control->SelTextAll();
  {
    PaintingOff off(control);
    InsertTaggedText(insertion, control, start + selected + end);
    if (selected.isEmpty()) control->setCaretOffset(control->CaretOffset() - int(end.size()));
  }
  control->SetFocus();
  record(insertion, LastCommandRecord{7, cased, QString(), QString()});
}

void WrapBlock(const Insertion& insertion, const QString& name, EditControl* control) {
  if (!control) return;
  const QString cased = ApplyCaseRule(insertion, name);
  WrapSelection(insertion, QLatin1Char('<') + cased + QLatin1Char('>') + CrLf,
                CrLf + QStringLiteral("</") + cased + QLatin1Char('>'), control);
}

void WrapComment(const Insertion& insertion, EditControl* control) {
  if (!control) return;
  WrapSelection(insertion, QStringLiteral("<!--"), QStringLiteral("-->"), control);
  control->SetFocus();
}

void ListFromSelection(const Insertion& insertion, EditControl* c, const QString& kind) {
  if (!c) return;
  const bool lower = insertion.style.lowerCase;
  auto cased = [lower](const QString& s) { return lower ? s.toLower() : s; };
  const QString start = cased(QLatin1Char('<') + kind + QLatin1Char('>') + CrLf);
  const QString end = cased(CrLf + QStringLiteral("</") + kind + QLatin1Char('>'));
  const QString item = cased(QStringLiteral("<LI>"));
  {
    PaintingOff off(c);
    if (!c->hasSelection()) {
      InsertTaggedText(insertion, c, start + item + end + CrLf);
    } else {
      const SelectedLines lines = SelectedLinesOf(c);
      const int firstLine = lines.first;
      const int lastLine = lines.last;
      if (firstLine == lastLine) {
        // The line's own line end stays after the list.
        c->setSelection(lines.selStart, lines.selEnd);
        InsertTaggedText(insertion, c, start + item + c->SelTextAll() + end);
      } else {
        // After the last line's text the line end that follows closes the list's
        // last line; inside a line the rest of it goes on after the list.
        const bool insideLine = lines.selEnd < lines.textEnd;
        InsertAtPosition(insertion, c, insideLine ? end + CrLf : end, c->columnOfOffset(lines.selEnd),
                         lastLine);
        for (int i = lastLine - 1; i >= firstLine; --i) {
          c->setTextIndex(i);
          if (c->IsEndOfParagraph()) InsertAtPosition(insertion, c, item, 1, i + 1);
        }
        InsertAtPosition(insertion, c, start + item, 1, firstLine);
      }
    }
  }
  record(insertion, LastCommandRecord{kind.toUpper() == QLatin1String("UL") ? 6 : 5, QString(), QString(), QString()});
  c->SetFocus();
}

QString ListItemsText(TagStyle style, const QString& text, const QString& kind) {
  const bool lower = style.lowerCase;
  const QString item = lower ? QStringLiteral("<li>") : QStringLiteral("<LI>");
  const QString t = text.trimmed();
  QString items;
  items.reserve(t.size() + 64);
  items += item;
  for (qsizetype i = 0; i < t.size(); ++i) {
    items += t[i];
    if (t[i] == QLatin1Char('\n') && i + 1 < t.size()) items += item;
  }
  if (!t.endsWith(QLatin1Char('\n'))) items += CrLf;
  QString open = QLatin1Char('<') + kind + QLatin1Char('>');
  QString close = QStringLiteral("</") + kind + QLatin1Char('>');
  if (lower) {
    open = open.toLower();
    close = close.toLower();
  }
  return open + CrLf + items + close + CrLf;
}

std::pair<QString, QString> ParagraphTags(TagStyle tagStyle, const ParagraphSettings& paragraphs,
                                          bool forMarkings) {
  const bool lower = tagStyle.lowerCase;
  QString attribute;
  static const char* const values[] = {"", "LEFT", "CENTER", "RIGHT"};
  const int style = paragraphs.alignment;
  if (style >= 1 && style <= 3) {
    const QString align = lower ? QStringLiteral("align") : QStringLiteral("ALIGN");
    QString value = QString::fromLatin1(values[style]);
    if (lower) value = value.toLower();
    attribute = QLatin1Char(' ') + align + QLatin1Char('=') + QLatin1Char('"') + value + QLatin1Char('"');
  }
  QString start = (lower ? QStringLiteral("<p") : QStringLiteral("<P")) + attribute + QLatin1Char('>');
  QString end = lower ? QStringLiteral("</p>") : QStringLiteral("</P>");
  if (!forMarkings) {
    const int breaks = paragraphs.lineBreaks;
    if (breaks == 1 || breaks == 3) start = CrLf + start;
    if (breaks == 2 || breaks == 3) end = end + CrLf;
  }
  return {start, end};
}

void ParagraphButton(const Insertion& insertion, EditControl* control) {
  if (!control) return;
  if (insertion.paragraphs.bracket) {
    const auto [start, end] = ParagraphTags(insertion.style, insertion.paragraphs);
    WrapSelection(insertion, start, end, control);
    return;
  }
  const int breaks = insertion.paragraphs.lineBreaks;
  QString text = QStringLiteral("<P>");
  if (breaks == 1 || breaks == 3) text = CrLf + text;
  if (breaks == 2 || breaks == 3) text += CrLf;
  InsertTextBlock(insertion, text, control);
}

namespace {

// The selected lines with their own line ends (the last line has none at the
// document's end); empty when the selection lies on one line. The selection is
// widened to [from, to), the range the result replaces.
QStringList selectedWholeLines(EditControl* c, SelectedLines* taken) {
  const SelectedLines s = SelectedLinesOf(c);
  *taken = s;
  if (s.first == s.last) return {};
  const QString text = c->textRange(s.from, s.to);
  QStringList lines;
  qsizetype begin = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n')) continue;
    if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
    lines << text.mid(begin, i + 1 - begin);
    begin = i + 1;
  }
  if (begin < text.size()) lines << text.mid(begin);
  c->setSelection(s.from, s.to);
  return lines;
}

// A line split into its text and its line end.
std::pair<QString, QString> splitLineEnd(const QString& line) {
  const int n = TrailingLineEndLength(line);
  return {line.chopped(n), line.right(n)};
}

void replaceSelectedLines(const Insertion& insertion, EditControl* c, const QString& result, bool colored) {
  PaintingOff off(c);
  c->Action(EditAction::DeleteSelection);
  // Inserted as a file would be: no colouring of its own, no repeat record.
  {
    ProgramChange writing(c);
    c->setSelTextAll(result);
  }
  if (colored && insertion.colors) ColorAllText(*insertion.colors, c);
}

}  // namespace

SelectedLines SelectedLinesOf(EditControl* c) {
  SelectedLines s;
  int start = c->SelStartOffset();
  int end = c->SelEndOffset();
  if (start > end) std::swap(start, end);
  if (start == end) {
    start = 0;
    end = c->TextLength();
  }
  s.first = c->lineOfOffset(start);
  s.last = c->lineOfOffset(end);
  // Ending at column 1 of a later line takes nothing of that line.
  if (s.last > s.first && c->columnOfOffset(end) == 1) --s.last;
  s.from = c->offsetOf(s.first, 1);
  s.textEnd = c->offsetOf(s.last, c->lineLength(s.last) + 1);
  s.to = s.last < c->count() ? c->offsetOf(s.last + 1, 1) : s.textEnd;
  s.selStart = start;
  s.selEnd = std::min(end, s.textEnd);
  return s;
}

void AutoinsertLineBreaks(const Insertion& insertion, EditControl* control, bool colored) {
  if (!control) return;
  SelectedLines taken;
  const QStringList lines = selectedWholeLines(control, &taken);
  if (lines.isEmpty()) return;
  const QString br = insertion.style(QStringLiteral("<BR>"));
  QString result;
  for (const QString& line : lines) {
    const auto [text, end] = splitLineEnd(line);
    result += text + br + end;
  }
  replaceSelectedLines(insertion, control, result, colored);
}

void AutoinsertParagraphMarkings(const Insertion& insertion, EditControl* control, bool colored) {
  if (!control) return;
  PaintingOff off(control);
  SelectedLines taken;
  const QStringList lines = selectedWholeLines(control, &taken);
  if (lines.isEmpty()) return;
  const auto [start, end] = ParagraphTags(insertion.style, insertion.paragraphs, true);
  const QString p = insertion.style.lowerCase ? QStringLiteral("<p>") : QStringLiteral("<P>");
  QString result;
  for (const QString& line : lines) {
    const auto [text, lineEnd] = splitLineEnd(line);
    if (text.isEmpty())
      result += lineEnd;
    else if (insertion.paragraphs.bracket)
      result += start + text + end + lineEnd;
    else
      result += text + p + lineEnd;
  }
  replaceSelectedLines(insertion, control, result, colored);
}

void RepeatLastCommand(Program& program, EditControl* control) {
  if (!control) return;
  const Insertion insertion = InsertionOf(program);
  const LastCommandRecord last = *insertion.lastCommand;
  switch (last.code) {
    case 1:
      InsertTextBlock(insertion, last.text, control);
      control->SetFocus();
      break;
    case 2:
    case 3:
    case 9:
      WrapSelection(insertion, last.startTag, last.endTag, control);
      control->SetFocus();
      break;
    case 4:
      InsertTaggedText(insertion, control, last.text);
      control->SetFocus();
      break;
    case 5: ListFromSelection(insertion, control, QStringLiteral("OL")); break;
    case 6: ListFromSelection(insertion, control, QStringLiteral("UL")); break;
    case 7: WrapWithTag(insertion, last.text, control); break;
    case 8: WrapBlock(insertion, last.text, control); break;
    case 10: LocalFileReference(program, control); break;
    default: break;
  }
}

QString EntityOfIsoCaption(const QString& caption) {
  const qsizetype open = caption.lastIndexOf(QLatin1Char('('));
  const qsizetype close = caption.lastIndexOf(QLatin1Char(')'));
  if (open < 0 || close <= open) return QString();
  QString entity = caption.mid(open + 1, close - open - 1);
  const qsizetype amp = entity.indexOf(QLatin1Char('&'));
  if (amp >= 0) entity.remove(amp, 1);
  return entity.toLower();
}

void InsertIsoEntity(const Insertion& insertion, const QString& entity, EditControl* control) {
  if (!control) return;
  InsertTextBlock(insertion.keepingCase(), entity, control);
}

void LocalFileReference(Program& program, EditControl* control) {
  if (!control) return;
  editorState(program).LastCommand = LastCommandRecord{10, QString(), QString(), QString()};
  const QString path = OpenFileDialog(
      program, QStringLiteral("Select Name of Local File"),
      QStringLiteral("HTML Files (*.html;*.htm)|*.html;*.htm|GIF Files (*.gif)|*.gif|All Files (*.*)|*.*"),
      program.DialogDirectory);
  if (path.isEmpty()) return;
  const QString p = ForwardSlashesOnly(path).toLower();
  // An absolute local path already begins with "/", so the URL takes two slashes.
  const QString url = p.startsWith(QLatin1Char('/')) ? QStringLiteral("file://") + p
                                                      : QStringLiteral("file:///") + p;
  control->setSelText(url);
}

void HandleTypingKey(const Insertion& insertion, frmZideEditor* window, int& keyAscii,
                     Qt::KeyboardModifiers modifiers) {
  if (!window) return;
  EditControl* c = window->text1();
  auto wrap = [&](const char* tag) {
    PaintingOff off(c);
    WrapWithTag(insertion, QString::fromLatin1(tag), c);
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
        InsertTaggedText(insertion, c, QString());
        keyAscii = 0;
      }
      break;
    case 13:
      if (modifiers & Qt::ShiftModifier) {
        PaintingOff off(c);
        forwardSelection(c);
        const QString p = insertion.style.lowerCase ? QStringLiteral("<p>") : QStringLiteral("<P>");
        InsertTaggedText(insertion, c, c->SelTextAll() + p);
      }
      break;
    default: break;
  }
}

}  // namespace vt
