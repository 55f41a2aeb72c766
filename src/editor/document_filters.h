#pragma once
// The filter lists of the document dialogs, ordered by the extension last used.

#include <QString>

namespace vt {

// The filter list for a remembered extension (with its full stop, any case;
// empty when none).
QString documentFilterList(const QString& extension);

inline constexpr const char* TextImportFilter = "Text Files (*.txt)|*.txt|All files (*.*)|*.*";
inline constexpr const char* RtfImportFilter = "RTF Files (*.rtf)|*.rtf|All files (*.*)|*.*";
inline constexpr const char* InsertFileFilter =
    "HTML Files (*.html;*.htm)|*.html;*.htm|URL Files (*.url)|*.url|Text Files (*.txt)|*.txt|"
    "All files (*.*)|*.*";
inline constexpr const char* DeleteFileFilter = "All files (*.*)|*.*";

}  // namespace vt
