/*
 * Builds a tag style from the program's current lower-case option.
 */
#include "assistants/common/tag_style.h"

#include "settings/program.h"

namespace vt {

TagStyle TagStyle::of(const Program& program) { return TagStyle{program.Options.LowerCaseFlag}; }

}  // namespace vt
