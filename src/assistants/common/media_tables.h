#pragma once
// Tables shared by the media and object dialogs: the nine alignment choices
// and the URL prefixes offered beside their address boxes.

#include <QString>
#include <QStringList>
#include <array>
#include "text/tag_style.h"

namespace vt {

struct AlignmentChoice {
  const char* caption;  // option caption with its access key
  const char* keyword;  // written as ALIGN=...; empty for the first (bottom), which writes nothing
};

inline constexpr std::array<AlignmentChoice, 9> AlignmentTable{{
    {"&Bottom", ""},
    {"&Top", "TOP"},
    {"&Middle", "MIDDLE"},
    {"&Left", "LEFT"},
    {"&Right", "RIGHT"},
    {"Te&xttop", "TEXTTOP"},
    {"Absm&iddle", "ABSMIDDLE"},
    {"Ba&seline", "BASELINE"},
    {"&Absbott&om", "ABSBOTTOM"},
}};

// The keyword of an alignment index; empty for 0 and for indexes out of range.
QString alignmentKeyword(int index);

// The prefixes in their order, each in the tag style.
QStringList urlPrefixes(const TagStyle& style);

// A box's text after a chosen prefix replaced its selection (or went in at the
// caret): the new text and the caret after the prefix.
struct PrefixedText {
  QString text;
  int caret = 0;
};
PrefixedText insertAtCaret(const QString& text, int selectionStart, int selectionLength,
                           const QString& insert);

}  // namespace vt
