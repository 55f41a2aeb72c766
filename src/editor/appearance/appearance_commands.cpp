/*
 * Runs the two appearance commands. Each command presets a chooser from the stored options and
 * masks the choice to 24-bit RGB. It asks for confirmation when the text is not black or the
 * background is not white, then writes the options and, if an edit window is active, applies the
 * choice to its edit control. The options keep font values as strings ("True"/"False", a decimal
 * size) and colours as signed integers, so values are converted in both directions.
 */
#include "editor/appearance/appearance_commands.h"

#include <QFont>
#include <QStringList>

#include "editor/edit_control.h"
#include "editor/edit_window.h"
#include "settings/program.h"
#include "settings/program_info.h"

namespace vt {

namespace {

constexpr quint32 Black = 0x000000;
// Masking with White keeps the low 24 bits, so a stored high byte never takes part in a
// comparison.
constexpr quint32 White = 0xFFFFFF;

QString joinLines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

// The match ignores case, so "true" counts as true; any other text, empty included, is false.
bool isTrue(const QString& flag) { return flag.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; }

// Anything but OK leaves everything as it was.
bool confirmed(Program& program, const QString& warning) {
  return program.prompter().message(warning, QString::fromLatin1(ProductName), MsgIcon::Exclamation,
                                    MsgButtons::OKCancel) == MsgResult::OK;
}

// The two warnings differ only in what was changed.
QString colorWarning(const QString& opening, const QString& coloredTags, const QString& what) {
  return joinLines({
      opening,
      coloredTags,
      QString(),
      QStringLiteral("It looks like you chose a ") + what + QStringLiteral(" color that could create "),
      QStringLiteral("confusion."),
      QString(),
      QStringLiteral("If you are using Colored Tags, it is recommended that you select"),
      QStringLiteral("\"Cancel\" and turn colored tags off BEFORE you use"),
      QStringLiteral("anything other than a black font on a white background."),
      QString(),
      QStringLiteral("Do you wish to continue with your ") + what + QStringLiteral(" color selection?"),
  });
}

}  // namespace

QString fontColorWarning() {
  return colorWarning(QStringLiteral("Changing the editor's background or font colors "),
                      QStringLiteral("will cause unpredictable results when used with colored tags. "),
                      QStringLiteral("font"));
}

QString backgroundColorWarning() {
  return colorWarning(QStringLiteral("Changing the editor's default background or font colors "),
                      QStringLiteral("will cause unpredictable results when used with Colored Tags. "),
                      QStringLiteral("background"));
}

void defaultFontCommand(Program& program, EditWindow* active) {
  ProgramOptions& o = program.options;
  FontChoice initial;
  initial.name = o.fontName;
  bool ok = false;
  // An unparsable or zero size, such as "" or "0", leaves the chooser at FontChoice's own default
  // size.
  const double size = o.fontSize.toDouble(&ok);
  if (ok && size != 0) initial.size = size;
  initial.bold = isTrue(o.fontBold);
  initial.italic = isTrue(o.fontItalic);
  initial.color = quint32(o.foreColor) & White;
  const std::optional<FontChoice> chosen =
      program.prompter().chooseFont(initial, QStringLiteral("Select Font"));
  if (!chosen) return;
  const quint32 color = chosen->color & White;
  // Black text needs no question. Any other colour, e.g. 0xFF0000, asks first, and Cancel returns
  // before any option changes.
  if (color != Black && !confirmed(program, fontColorWarning())) return;

  o.fontName = chosen->name;
  o.fontSize = QString::number(chosen->size);
  o.fontBold = chosen->bold ? QStringLiteral("True") : QStringLiteral("False");
  o.fontItalic = chosen->italic ? QStringLiteral("True") : QStringLiteral("False");
  o.foreColor = qint32(color);
  // The options are already stored, so without an active window only the default changes.
  if (!active) return;
  QFont font(chosen->name);
  // The TypeWriter hint makes a fixed-pitch font the fallback when the chosen name is not found.
  font.setStyleHint(QFont::TypeWriter);
  // A size of 0 or less keeps QFont's default point size.
  if (chosen->size > 0) font.setPointSizeF(chosen->size);
  font.setBold(chosen->bold);
  font.setItalic(chosen->italic);
  active->editControl()->setFont(font);
  active->editControl()->setForeColor(color);
}

void backgroundColorCommand(Program& program, EditWindow* active) {
  ProgramOptions& o = program.options;
  const std::optional<uint32_t> chosen =
      program.prompter().chooseColor(quint32(o.backColor) & White, QString());
  if (!chosen) return;
  const quint32 color = *chosen & White;
  // Only a pure white background skips the question.
  if (color != White && !confirmed(program, backgroundColorWarning())) return;
  o.backColor = qint32(color);
  if (active) active->editControl()->setBackColor(color);
}

}  // namespace vt
