#pragma once
// The horizontal rule: the attributes remembered for the run and the tag built
// from them.

#include <QString>

namespace vt {

class Program;

struct RuleMemory {
  QString size = QStringLiteral("1");
  QString width = QStringLiteral("100%");
  int alignment = 0;  // 0 centre, 1 left, 2 right
  bool noShade = false;
  bool openedBefore = false;
};

// The rule with the remembered attributes: a line end first when the caret is
// not in the first column, then "<HR" with the attributes that differ from the
// defaults, ">" and a line end. Tag words through TagCase.
QString RuleTagText(const Program& program, const RuleMemory& memory, bool caretInFirstColumn);

}  // namespace vt
