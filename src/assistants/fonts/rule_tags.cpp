#include "assistants/fonts/rule_tags.h"

#include "settings/helpers.h"
#include "settings/program.h"

namespace vt {

QString RuleTagText(const Program& program, const RuleMemory& memory, bool caretInFirstColumn) {
  const QString crlf = QStringLiteral("\r\n");
  QString text = caretInFirstColumn ? QString() : crlf;
  text += TagCase(program, QStringLiteral("<HR"));
  const QString size = memory.size.trimmed();
  const QString width = memory.width.trimmed();
  if (!size.isEmpty() && size != QLatin1String("1")) text += TagCase(program, QStringLiteral(" SIZE=")) + size;
  if (!width.isEmpty() && width != QLatin1String("100%"))
    text += TagCase(program, QStringLiteral(" WIDTH=")) + width;
  if (memory.alignment == 1) text += TagCase(program, QStringLiteral(" ALIGN=LEFT"));
  if (memory.alignment == 2) text += TagCase(program, QStringLiteral(" ALIGN=RIGHT"));
  if (memory.noShade) text += TagCase(program, QStringLiteral(" NOSHADE"));
  return text + QLatin1Char('>') + crlf;
}

}  // namespace vt
