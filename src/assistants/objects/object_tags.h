#pragma once
// The object, applet, embed and script tags: the records the dialogs remember
// for the run, the parameter list they share, and the texts built from them.

#include <QString>
#include <QStringList>
#include <QVector>
#include "text/tag_style.h"

namespace vt {

// The MIME types offered by the "Code Type", "Type" and "Data Type" boxes.
const QStringList& mimeTypes();

// ---- Parameters ----

struct ParamEntry {
  QString name;
  QString value;
  QString valueType;  // "", "DATA", "REF" or "OBJECT"
  QString dataType;
};

// "<PARAM NAME=name [type] [VALUE="v"] [TYPE="t"]>", the fixed words
// lower-cased under the lower-case option.
QString parameterLine(const TagStyle& style, const ParamEntry& entry);

// The parameter editor's store, shared by the object and applet dialogs.
// Each operation returns the message to show, or the empty text when it was done.
struct ParamStore {
  QVector<ParamEntry> entries;

  QStringList lines(const TagStyle& style) const;
  QString append(const ParamEntry& entry);
  QString insert(const ParamEntry& entry, int selected);
  QString replace(const ParamEntry& entry, int selected);
  // Checks a delete before its question; the empty text when it may go on.
  // An empty list gives nothing to do: *nothing is set.
  QString deleteCheck(int selected, bool* nothing) const;
  // Removes the entry; the line then selected (-1 for none).
  int remove(int selected);
};

inline const char* const NoParamName = "Please define a name for the parameter";

// ---- The tags ----

// A start and end text placed around the selection, the caret left just before
// the end text; `between` goes between them when nothing is selected, after the caret.
struct TagPair {
  QString start;
  QString end;
  QString between;  // written between the two when nothing is selected
};

struct ObjectMemory {
  bool preview = true;
  bool fullPath = false;  // "Use full path" rather than "Use file name only"
  QString id, classId, codeBase, codeType, dataUrl, dataType;
  bool declare = false;
  bool shapes = false;
  bool lowerCase = true;
  bool forwardSlashes = true;
  QString width, height, hspace, vspace, standby, border;
  int alignment = 0;
  QStringList parameters;
  bool openedBefore = false;
};

struct AppletMemory {
  QString name, code, codeBase;
  bool includeBase = true;
  bool lowerCase = true;
  bool forwardSlashes = true;
  QString width, height, hspace, vspace, altText;
  QStringList parameters;
  bool openedBefore = false;
};

struct EmbedMemory {
  QString sourceUrl, name, width, height, parameters;
  bool lowerCase = true;
  bool forwardSlashes = true;
  bool palette = false;
  bool foreground = true;
  bool openedBefore = false;
};

struct ScriptMemory {
  QString language;
  // 0 VBScript, 1 JavaScript, 2 LiveScript, 3 Other. JavaScript first: no
  // browser on Linux runs VBScript.
  int choice = 1;
  bool includeComments = true;
  bool openedBefore = false;
};

// Four blanks, the name, "=" and the value (quoted when asked) and a line end;
// empty for an empty value.
QString attributeLine(const TagStyle& style, const QString& name, const QString& value, bool quoted);

TagPair objectTags(const TagStyle& style, const ObjectMemory& memory);
TagPair appletTags(const TagStyle& style, const AppletMemory& memory);
QString embedText(const TagStyle& style, const EmbedMemory& memory);
TagPair scriptTags(const TagStyle& style, const ScriptMemory& memory);

// ---- Class ids ----

struct ClassIdList {
  QStringList names;
  QStringList ids;
};
// The list shipped with the program: one class per line, "GUID|kinds|name",
// kinds a comma list of "Control" and "Insertable". The result lists the
// controls first, then the insertable objects (a class that is both appears
// twice), as the registry walk does. Blank lines and lines starting with "#"
// are skipped; malformed lines too.
ClassIdList parseClassIdList(const QString& text);

}  // namespace vt
