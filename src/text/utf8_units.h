#pragma once
// UTF-8 bytes counted as the UTF-16 code units QString holds (the editor keeps
// UTF-8; offsets count code units).

namespace vt {

// A byte inside a sequence, not starting one.
inline bool isUtf8Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }
// Bytes of the sequence that lead byte b starts.
inline int utf8BytesOfLead(unsigned char b) { return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4; }
// UTF-16 code units of the sequence that lead byte b starts.
inline int utf16UnitsOfLead(unsigned char b) { return b >= 0xF0 ? 2 : 1; }

}  // namespace vt
