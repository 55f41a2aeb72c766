#pragma once
// Line-end conversion below both the documents (a file opened with UNIX line
// ends is converted before it is read) and the text filters.

#include <QString>
#include <QStringView>

namespace vt {

// Appends text to out with a CR put before every LF that has none. afterCr
// says the text continues one that ended in CR, so a leading LF already has
// its CR (text converted in pieces comes out as if converted whole). Returns
// the number of CRs put in.
qsizetype appendDosLineEnds(QString& out, QStringView text, bool afterCr = false);

// The same, as a new text.
QString toDosLineEnds(QStringView text, bool afterCr = false);

// The length of the line end (CR LF, LF or CR) the text ends with; 0 without one.
int trailingLineEndLength(QStringView text);

}  // namespace vt
