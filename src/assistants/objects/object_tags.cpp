/*
 * Builds the HTML text that the Objects dialogs insert: PARAM lines, OBJECT, APPLET, EMBED and
 * SCRIPT tags, and the class-id chooser's list. Every builder takes a TagStyle and passes the tag
 * and attribute keywords through it, while user-typed names and values go in as typed. Attribute
 * lines are indented four spaces, and every generated line ends in CR LF. ParamStore's edit
 * methods return an empty string on success and otherwise a message to show the user, leaving the
 * entries unchanged.
 */
#include "assistants/objects/object_tags.h"

#include "assistants/common/media_tables.h"

namespace vt {

namespace {
// The line ending used for every line the builders produce.
const QString CrLf = QStringLiteral("\r\n");
}  // namespace

// Built once, on the first call, and shared by every caller after that.
const QStringList& mimeTypes() {
  static const QStringList types{
      QStringLiteral("application/avi"),        QStringLiteral("application/director"),
      QStringLiteral("application/java-vm"),    QStringLiteral("application/pdf"),
      QStringLiteral("application/postscript"), QStringLiteral("application/rtf"),
      QStringLiteral("application/x-javascript"), QStringLiteral("application/x-oleobject"),
      QStringLiteral("application/x-vbscript"), QStringLiteral("audio/x-aiff"),
      QStringLiteral("audio/x-wav"),            QStringLiteral("image/gif"),
      QStringLiteral("image/jpeg"),             QStringLiteral("image/tiff"),
      QStringLiteral("image/x-MS-bmp"),         QStringLiteral("text/html"),
      QStringLiteral("text/plain"),             QStringLiteral("video/quicktime"),
      QStringLiteral("video/mpeg"),             QStringLiteral("video/x-msvideo")};
  return types;
}

// The name goes in unstyled and unquoted, and the value type is styled and set off by a space.
// VALUE and TYPE are added only when they are non-blank after trimming. For example, name "a" and
// value "1" with the rest blank give style("<PARAM NAME=") + "a" + style(" VALUE=") + "\"1\"" +
// ">".
QString parameterLine(const TagStyle& style, const ParamEntry& e) {
  QString line = style(QStringLiteral("<PARAM NAME=")) + e.name;
  if (!e.valueType.trimmed().isEmpty()) line += QLatin1Char(' ') + style(e.valueType);
  if (!e.value.trimmed().isEmpty())
    line += style(QStringLiteral(" VALUE=")) + QLatin1Char('"') + e.value + QLatin1Char('"');
  if (!e.dataType.trimmed().isEmpty())
    line += style(QStringLiteral(" TYPE=")) + QLatin1Char('"') + e.dataType + QLatin1Char('"');
  return line + QLatin1Char('>');
}

QStringList ParamStore::lines(const TagStyle& style) const {
  QStringList out;
  for (const ParamEntry& e : entries) out << parameterLine(style, e);
  return out;
}

// A name that is empty or only spaces is refused with the NoParamName message; any other entry
// goes at the end.
QString ParamStore::append(const ParamEntry& entry) {
  if (entry.name.trimmed().isEmpty()) return QString::fromLatin1(NoParamName);
  entries.append(entry);
  return QString();
}

// With an empty store or selection 0 the entry goes first, and selections from 1 to size-1 put it
// before that entry. A selection of -1 or size on a non-empty store is refused, so adding after
// the last entry is left to append.
QString ParamStore::insert(const ParamEntry& entry, int selected) {
  if (entry.name.trimmed().isEmpty()) return QString::fromLatin1(NoParamName);
  if (entries.isEmpty() || selected == 0) {
    entries.prepend(entry);
  } else if (selected > 0 && selected < entries.size()) {
    entries.insert(selected, entry);
  } else {
    return QStringLiteral("Please select a list item to indicate where the text should be inserted.");
  }
  return QString();
}

// The checks run in a fixed order: empty store, then selection range, then name. A bad selection
// is therefore reported before a missing name.
QString ParamStore::replace(const ParamEntry& entry, int selected) {
  if (entries.isEmpty()) return QStringLiteral("There is nothing to replace.");
  if (selected < 0 || selected >= entries.size()) return QStringLiteral("Please select a list item to replace.");
  if (entry.name.isEmpty()) return QString::fromLatin1(NoParamName);
  entries[selected] = entry;
  return QString();
}

// Reports through *nothing whether the store is empty, so nothing must point to a bool. An empty
// store gives an empty message with *nothing set, which the caller must tell apart from success.
QString ParamStore::deleteCheck(int selected, bool* nothing) const {
  *nothing = entries.isEmpty();
  if (*nothing) return QString();
  if (selected < 0 || selected >= entries.size()) return QStringLiteral("Please select a list item to delete.");
  return QString();
}

// Returns the index that now holds the entry after the removed one, or -1 if there is none. For
// example, with 3 entries, remove(1) returns 1, while remove(2) leaves size 2 and returns -1.
int ParamStore::remove(int selected) {
  if (selected < 0 || selected >= entries.size()) return -1;
  entries.removeAt(selected);
  return selected < entries.size() ? selected : -1;
}

// An empty value yields an empty string, so the attribute is left out of the tag. For example,
// ("WIDTH", "100", false) gives four spaces + style("WIDTH") + "=100" + CR LF.
QString attributeLine(const TagStyle& style, const QString& name, const QString& value, bool quoted) {
  if (value.isEmpty()) return QString();
  const QString shown = quoted ? QLatin1Char('"') + value + QLatin1Char('"') : value;
  return QStringLiteral("    ") + style(name) + QLatin1Char('=') + shown + CrLf;
}

// DECLARE and SHAPES are added before styling, so they are styled together with "<OBJECT". The
// parameter lines are already formatted and go one per line after the closing '>'. The third
// member of the pair is empty.
TagPair objectTags(const TagStyle& style, const ObjectMemory& m) {
  QString start = QStringLiteral("<OBJECT");
  if (m.declare) start += QStringLiteral(" DECLARE");
  if (m.shapes) start += QStringLiteral(" SHAPES");
  start = style(start) + CrLf;
  start += attributeLine(style, QStringLiteral("ID"), m.id, true);
  start += attributeLine(style, QStringLiteral("CODEBASE"), m.codeBase, true);
  start += attributeLine(style, QStringLiteral("CODETYPE"), m.codeType, true);
  start += attributeLine(style, QStringLiteral("CLASSID"), m.classId, true);
  start += attributeLine(style, QStringLiteral("DATA"), m.dataUrl, true);
  start += attributeLine(style, QStringLiteral("TYPE"), m.dataType, true);
  start += attributeLine(style, QStringLiteral("WIDTH"), m.width, false);
  start += attributeLine(style, QStringLiteral("HEIGHT"), m.height, false);
  start += attributeLine(style, QStringLiteral("HSPACE"), m.hspace, false);
  start += attributeLine(style, QStringLiteral("VSPACE"), m.vspace, false);
  start += attributeLine(style, QStringLiteral("BORDER"), m.border, false);
  start += attributeLine(style, QStringLiteral("STANDBY"), m.standby, true);
  start += attributeLine(style, QStringLiteral("ALIGN"), style(alignmentKeyword(m.alignment)), false);
  start += QLatin1Char('>') + CrLf;
  for (const QString& line : m.parameters) start += line + CrLf;
  return {start, style(QStringLiteral("</OBJECT>")) + CrLf, QString()};
}

// Follows the same layout as objectTags, with the parameter lines after the '>' and an empty third
// member.
TagPair appletTags(const TagStyle& style, const AppletMemory& m) {
  QString start = style(QStringLiteral("<APPLET")) + CrLf;
  start += attributeLine(style, QStringLiteral("NAME"), m.name, true);
  start += attributeLine(style, QStringLiteral("CODEBASE"), m.codeBase, true);
  start += attributeLine(style, QStringLiteral("CODE"), m.code, true);
  start += attributeLine(style, QStringLiteral("WIDTH"), m.width, false);
  start += attributeLine(style, QStringLiteral("HEIGHT"), m.height, false);
  start += attributeLine(style, QStringLiteral("HSPACE"), m.hspace, false);
  start += attributeLine(style, QStringLiteral("VSPACE"), m.vspace, false);
  start += attributeLine(style, QStringLiteral("ALT"), m.altText, true);
  start += QLatin1Char('>') + CrLf;
  for (const QString& line : m.parameters) start += line + CrLf;
  return {start, style(QStringLiteral("</APPLET>")) + CrLf, QString()};
}

// Returns one self-closed tag rather than a start and end pair. PALETTE is written only when
// palette is set, and foreground chooses its keyword.
QString embedText(const TagStyle& style, const EmbedMemory& m) {
  QString text = style(QStringLiteral("<EMBED")) + CrLf;
  text += attributeLine(style, QStringLiteral("SRC"), m.sourceUrl, true);
  text += attributeLine(style, QStringLiteral("NAME"), m.name, true);
  text += attributeLine(style, QStringLiteral("WIDTH"), m.width, false);
  text += attributeLine(style, QStringLiteral("HEIGHT"), m.height, false);
  if (m.palette) {
    const QString palette = style(m.foreground ? QStringLiteral("FOREGROUND") : QStringLiteral("BACKGROUND"));
    text += attributeLine(style, QStringLiteral("PALETTE"), palette, false);
  }
  // The box may hold lone line feeds as well as CR LF pairs.
  QString parameters = m.parameters;
  // CR LF pairs are turned into line feeds first, so that splitting on '\n' separates both kinds
  // of line break the same way.
  parameters.replace(CrLf, QStringLiteral("\n"));
  for (const QString& piece : parameters.split(QLatin1Char('\n'))) {
    // Each line of the box is styled as a whole, then trimmed; blank lines are dropped and the
    // others are indented.
    const QString line = style(piece).trimmed();
    if (!line.isEmpty()) text += QStringLiteral("    ") + line + CrLf;
  }
  return text + QLatin1Char('>') + CrLf;
}

// Choices 0 to 2 pick fixed languages. Any other choice uses the typed language, and only when it
// is non-blank after trimming.
TagPair scriptTags(const TagStyle& style, const ScriptMemory& m) {
  QString start = style(QStringLiteral("<SCRIPT"));
  switch (m.choice) {
    case 0: start += style(QStringLiteral(" LANGUAGE=VBSCRIPT")); break;
    case 1: start += style(QStringLiteral(" LANGUAGE=JSCRIPT")); break;
    case 2: start += style(QStringLiteral(" LANGUAGE=LIVESCRIPT")); break;
    default:
      if (!m.language.trimmed().isEmpty()) start += style(QStringLiteral(" LANGUAGE=") + m.language);
  }
  start += QLatin1Char('>') + CrLf;
  QString end;
  if (m.includeComments) {
    // The closing line is script, not HTML: it must be a comment of the
    // script's own language, or the browser stops at a syntax error and runs
    // nothing. VBScript comments with ', the JavaScript family with //.
    const bool vbScript = m.choice == 0 ||
                          (m.choice == 3 && m.language.trimmed().startsWith(QLatin1String("VB"), Qt::CaseInsensitive));
    start += QStringLiteral("<!-- Script starts here ----") + CrLf;
    end = (vbScript ? QStringLiteral("' ") : QStringLiteral("// ")) + QStringLiteral("---- Script ends here -->") + CrLf;
  }
  end += style(QStringLiteral("</SCRIPT>")) + CrLf;
  // The third member is CR LF, which insertBracketing puts between the start and end when there is
  // no selection.
  return {start, end, CrLf};
}

// Each line reads id|kinds|name, and lines that are blank or start with '#' are skipped. Lines
// without exactly three fields, or with an empty id or name, are dropped, and braces around the id
// are removed.
ClassIdList parseClassIdList(const QString& text) {
  struct Row {
    QString id, name;
    bool control, insertable;
  };
  QVector<Row> rows;
  for (const QString& raw : text.split(QLatin1Char('\n'))) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList parts = line.split(QLatin1Char('|'));
    if (parts.size() != 3) continue;
    QString id = parts[0].trimmed();
    if (id.startsWith(QLatin1Char('{')) && id.endsWith(QLatin1Char('}'))) id = id.mid(1, id.size() - 2);
    const QString name = parts[2].trimmed();
    if (id.isEmpty() || name.isEmpty()) continue;
    const QStringList kinds = parts[1].split(QLatin1Char(','));
    auto has = [&kinds](const char* kind) {
      for (const QString& k : kinds)
        if (k.trimmed().compare(QLatin1String(kind), Qt::CaseInsensitive) == 0) return true;
      return false;
    };
    rows.append({id, name, has("Control"), has("Insertable")});
  }
  ClassIdList list;
  // Controls come in the first pass and insertables in the second. A row that is both appears
  // twice, and a row that is neither never appears. ids stays index-aligned with names throughout.
  for (bool controls : {true, false}) {
    for (const Row& r : rows) {
      if (controls ? !r.control : !r.insertable) continue;
      list.names << r.name;
      list.ids << r.id;
    }
  }
  return list;
}

}  // namespace vt
