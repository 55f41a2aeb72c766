#pragma once
// The table tool bar "Table Assistant": four picture buttons, table, header,
// row and data; the left button applies, the right one opens the dialog
// (TableWindows does both). Its place is kept in TableAssistantLeft and
// TableAssistantTop, whether it is open in TableAssistantVisible.

#include "assistants/common/floating_tool_bar.h"

namespace vt {

FloatingToolBarDesign TableAssistantDesign();

}  // namespace vt
