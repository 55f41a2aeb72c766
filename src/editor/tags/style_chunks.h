#pragma once
// Style chunks: how the edit control cuts runs of one colour into short pieces.
//
// Scintilla lays out a whole line whenever it changes, measuring it piece by
// piece, where a piece ends at every change of style number. It keeps the widths
// of pieces shorter than 30 bytes in its position cache, keyed by style and
// bytes; longer pieces are measured again by Qt, at a cost that grows faster than
// their length. A 2 MB line of one colour is therefore measured afresh on every
// keystroke (most of a second).
//
// So every colour owns three style numbers that look alike (its variants), and a
// run of one colour is cut into chunks of 8 to about 24 bytes with alternating
// variants. Once a chunk holds ChunkMin bytes it ends after a byte that is
// neither a letter, a digit nor part of a multi-byte character, or between two
// bytes whose hash picks them (so long words and tokens are cut too), and at the
// latest after ChunkMax bytes; never inside a multi-byte character. The variant
// of a new chunk depends on the two bytes around the cut and on the variant
// before it. The cuts follow the text itself, so after an edit the chunks a few
// bytes away are the same as before and their widths come from the cache. (Text
// that repeats one short piece without an anchor cut in it keeps the same cuts
// but may alternate the other way round after an edit, to the end of the line:
// both ways are in the cache after a keystroke or two.)

#include <cstdint>

#include "text/utf8_units.h"

namespace vt {

constexpr int ChunkMin = 8;
constexpr int ChunkMax = 24;
constexpr int ChunkVariants = 3;

inline bool isChunkCutAfter(unsigned char b) {
  return b < 0x80 && !((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'));
}

// The chunker's state before a byte. The default state cuts before the first byte.
struct ChunkState {
  int length = ChunkMax;  // bytes in the current chunk
  int variant = -1;
  int family = -1;        // the colour of the current chunk
};

// The variant (0 to ChunkVariants - 1) of byte b of the given colour family,
// prev being the byte before it (0 at the start of the text).
inline int nextChunkVariant(ChunkState& s, unsigned char prev, unsigned char b, int family) {
  // Most bytes: early in a chunk of the same colour, where nothing can cut it.
  if (s.length < ChunkMin && family == s.family) {
    ++s.length;
    return s.variant;
  }
  const bool continuation = isUtf8Continuation(b);
  if (!continuation &&
      (family != s.family || s.length >= ChunkMax ||
       (s.length >= ChunkMin && (isChunkCutAfter(prev) || ((unsigned(prev) * 131u + unsigned(b)) & 7u) == 0)))) {
    // Chunks alternate between variants 0 and 1; a cut whose bytes hash to an
    // anchor (about one in four) starts a chunk of variant 2 instead, unless the
    // chunk before is one. After an edit, the alternation is the same as before
    // again from the next anchor on.
    const bool anchor = (((unsigned(prev) * 151u + unsigned(b) * 37u) >> 3) & 3u) == 0 && s.variant != 2;
    s.variant = anchor ? 2 : s.variant == 0 ? 1 : 0;
    s.family = family;
    s.length = 0;
  }
  ++s.length;
  return s.variant;
}

}  // namespace vt
