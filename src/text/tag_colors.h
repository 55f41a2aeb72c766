#pragma once
// The colours of coloured tags: one per tag class (text, tag name, attribute
// name, attribute value, comment...), each 0x00BBGGRR.

#include <QtGlobal>

#include <array>

namespace vt {

using TagColors = std::array<quint32, 7>;

}  // namespace vt
