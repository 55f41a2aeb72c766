#pragma once
// The table tool bar "Table Assistant": four picture buttons, table, header,
// row and data; the left button applies, the right one opens the dialog
// (TableWindows does both). Its place is kept in tableAssistantLeft and
// tableAssistantTop, whether it is open in tableAssistantVisible.

#include "assistants/common/floating_tool_bar.h"

namespace vt {

FloatingToolBarDesign tableAssistantDesign();

}  // namespace vt
