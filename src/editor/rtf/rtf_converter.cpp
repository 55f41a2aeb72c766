/*
 * Converts RTF bytes into simple HTML (paragraph and line break tags, plus font size, bold, italic
 * and underline) and returns how many problems it met. Converter walks the input once: step hands
 * braces, control words, control symbols and plain characters to their readers. Character state
 * lives in a Group that is saved at each "{" and restored at the matching "}", and control words
 * go through wordTable to an Action that changes that state or emits text. Bytes from \'hh and
 * unescaped high bytes wait in m_pending and are decoded with the current font's code page, so
 * each reader flushes them before it changes state or writes. emitCharacter calls syncFormatting,
 * so the open tags match the group before each character.
 */
#include "editor/rtf/rtf_converter.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <vector>

#include "settings/safe_write.h"
#include "settings/text_codec.h"

namespace vt {

namespace {

// RTF's own limits: a control word has at most 32 letters, its number at most
// 10 digits.
constexpr qsizetype MaxWordLetters = 32;
constexpr qsizetype MaxNumberDigits = 10;
// Groups nested deeper than this are counted, not stored.
constexpr size_t MaxDepth = 10000;

// Text is written out; Skip drops everything in the group; FontTable routes \f, \fcharset and \cpg
// into the font maps.
enum class Dest : quint8 { Text, Skip, FontTable };

// The character state in effect. A copy is pushed at "{" and restored at "}", so formatting set
// inside a group ends with it. The default size, 24 half-points, is 12 points, HTML size 3, which
// needs no tag.
struct Group {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool hidden = false;
  int fontSize = 24;  // half-points
  int uc = 1;         // fallback characters after \uN
  int font = -1;
  Dest dest = Dest::Text;
};

enum class Action : quint8 {
  Ignore,
  Paragraph,
  Line,
  Tab,
  Bold,
  Italic,
  Underline,
  UnderlineNone,
  Hidden,
  Plain,
  FontSize,
  Unicode,
  UnicodeSkip,
  Font,
  FontCharset,
  FontCodepage,
  AnsiCodepage,
  CharacterSet,  // \ansi \mac \pc \pca: the code page is the number
  DefaultFont,
  Character,
  SkipDestination,
  FontTable,
  Binary,
};

// value is only read for CharacterSet (a code page) and Character (a UTF-16 unit).
struct WordAction {
  Action action = Action::Ignore;
  int value = 0;  // the character or code page
};

// Built once, on the first call, as a function-local static.
const QHash<QByteArray, WordAction>& wordTable() {
  static const QHash<QByteArray, WordAction> table = [] {
    QHash<QByteArray, WordAction> t;
    // Words are split on single spaces and empty pieces are skipped; a word listed again keeps the
    // action given last.
    auto add = [&](const char* words, Action action, int value = 0) {
      for (const QByteArray& w : QByteArray(words).split(' '))
        if (!w.isEmpty()) t.insert(w, {action, value});
    };
    add("par sect page row", Action::Paragraph);
    add("line", Action::Line);
    add("tab cell nestcell", Action::Tab);
    add("b", Action::Bold);
    add("i", Action::Italic);
    add("ul uld uldash uldashd uldashdd uldb ulhair ulhwave ulldash ulth ulthd ulthdash "
        "ulthdashd ulthdashdd ulthldash ululdbwave ulw ulwave",
        Action::Underline);
    add("ulnone", Action::UnderlineNone);
    add("v", Action::Hidden);
    add("plain", Action::Plain);
    add("fs", Action::FontSize);
    add("u", Action::Unicode);
    add("uc", Action::UnicodeSkip);
    add("f", Action::Font);
    add("fcharset", Action::FontCharset);
    add("cpg", Action::FontCodepage);
    add("ansicpg", Action::AnsiCodepage);
    add("ansi", Action::CharacterSet, 1252);
    add("mac", Action::CharacterSet, 10000);
    add("pc", Action::CharacterSet, 437);
    add("pca", Action::CharacterSet, 850);
    add("deff", Action::DefaultFont);
    add("emdash", Action::Character, 0x2014);
    add("endash", Action::Character, 0x2013);
    add("lquote", Action::Character, 0x2018);
    add("rquote", Action::Character, 0x2019);
    add("ldblquote", Action::Character, 0x201C);
    add("rdblquote", Action::Character, 0x201D);
    add("bullet", Action::Character, 0x2022);
    // Spaces of every width come out as one plain blank.
    add("emspace enspace qmspace", Action::Character, ' ');
    add("zwj", Action::Character, 0x200D);
    add("zwnj", Action::Character, 0x200C);
    add("fonttbl", Action::FontTable);
    // \bin is handled in controlWord before the fallback and skipped-destination checks, so its
    // data is always stepped over.
    add("bin", Action::Binary);
    // Destinations whose text is not part of the document.
    add("colortbl stylesheet info pict header headerl headerr headerf footer footerl footerr "
        "footerf footnote object objdata listtable listoverridetable rsidtbl generator filetbl "
        "revtbl pgdsctbl themedata colorschememapping latentstyles datastore xmlnstbl fldinst "
        "bkmkstart bkmkend pn pnseclvl nonshppict shp shpinst shptxt xe tc txe rxe annotation "
        "atnid atnauthor atnref atnparent atrfstart atrfend template userprops mmathPr panose falt "
        "fchars lchars listpicture wgrffmtfilter docvar ftnsep ftnsepc ftncn aftnsep aftnsepc "
        "aftncn nonesttables background passwordhash protusertbl factoidname oldcprops oldpprops "
        "oldsprops oldtprops keywords author operator title subject doccomm comment company "
        "category manager hlinkbase creatim revtim printim buptim fname pgptbl defchp defpap "
        "listlevel list listname liststylename leveltext levelnumbers lfolevel listoverride "
        "picprop blipuid shppict sp sn sv do dptxbxtext mhtmltag htmltag ud",
        Action::SkipDestination);
    // Formatting that this converter reads and deliberately leaves out.
    add("rtf ltrpar rtlpar ltrch rtlch ltrsect rtlsect ltrrow rtlrow ltrdoc rtldoc pard sectd "
        "ql qr qc qj qd qk qt li ri fi lin rin sb sa sl slmult sbauto saauto keep keepn "
        "widctlpar nowidctlpar widowctrl hyphpar s cs ds ts ilvl outlinelevel intbl itap "
        "adjustright aspalpha aspnum faauto nooverflow pagebb contextualspace noproof "
        "wrapdefault yts nouicompat viewkind viewscale viewzk viewbksp deflang deflangfe "
        "adeflang adeflangfe deftab paperw paperh margl margr margt margb gutter landscape "
        "facingp margmirror titlepg linex headery footery endnhere sectlinegrid sectdefaultcl "
        "sectunlocked sftnbj ftnbj aenddoc aftnnar aftnnrlc aftnnalc aftnnauc aftnnrlc aftnnar "
        "aftnstart ftnstart ftnrstcont aftnrstcont ftnnar ftnrestart aftnrestart enddoc endnotes "
        "trackmoves trackformatting donotembedsysfont relyonvml donotembedlingdata grfdocevents "
        "validatexml showplaceholdtext ignoremixedcontent saveinvalidxml showxmlerrors "
        "noxlattoyen expshrtn noultrlspc dntblnsbdb nospaceforul formshade horzdoc dgmargin "
        "dghspace dgvspace dghorigin dgvorigin dghshow dgvshow dgsnap jexpand jcompress "
        "pgbrdrhead pgbrdrfoot splytwnine ftnlytwnine htmautsp nolnhtadjtbl useltbaln "
        "alntblind lytcalctblwd lyttblrtgr lnbrkrule nobrkwrptbl snaptogridincell "
        "allowfieldendsel wrppunct asianbrkrule newtblstyruls nogrowautofit usenormstyforlist "
        "noindnmbrts felnbrelev nocxsptable indrlsweleven noafcnsttbl afelev utinl hwelev "
        "spltpgpar notcvasp notbrkcnstfrctbl notvatxbx krnprsnet cachedcolbal fet "
        "nofeaturethrottle ilfomacatclnup fracwidth stshfdbch stshfloch stshfhich stshfbi "
        "themelang themelangfe themelangcs psz hyphauto hyphcaps hyphconsec hyphhotz "
        "pgndec pgnstart pgnstarts pgnrestart pgncont pgnlcrm pgnucrm pgnlcltr pgnucltr "
        "strike striked caps scaps outl shad embo impr sub super nosupersub up dn cf cb "
        "chcbpat chcfpat chshdng highlight lang langfe langnp langfenp alang loch hich dbch "
        "af afs ab ai aul fcs kerning expnd expndtw charscalex cgrid webhidden spv "
        "fnil froman fswiss fmodern fscript fdecor ftech fbidi fprq fetch flomajor fhimajor "
        "fdbmajor fbimajor flominor fhiminor fdbminor fbiminor red green blue ctint cshade "
        "trowd trgaph trleft trql trqr trqc trrh trhdr trkeep cellx clvertalt clvertalc "
        "clvertalb clwWidth clftsWidth trftsWidth trwWidth trautofit lastrow nestrow "
        "nesttableprops tblind tblindtype tbllkhdrrows tbllklastrow tbllkhdrcols tbllklastcol "
        "tbllknocolband brdrt brdrb brdrl brdrr brdrs brdrw brdrcf brsp brdrnone brdrdb "
        "brdrth brdrsh brdrdot brdrdash brdrtbl box shading cbpat cfpat tx tqr tqc tqdec tb "
        "tldot tlhyph tlul tlth tleq chdate chdpl chdpa chtime chpgn chftn chftnsep "
        "chftnsepc chatn ltrmark rtlmark field fldrslt fldlock flddirty fldedit fldpriv "
        "listtext pntext ls pnlvl pnlvlblt pnlvlbody pnlvlcont pnindent pnhang pnstart "
        "pntxta pntxtb pnf pnfs pnb pni pnqc pnql pnqr pndec pnucrm pnlcrm pnucltr pnlcltr "
        "objemb objlink objautlink objsub objpub objicemb objhtml objocx objw objh objscalex "
        "objscaley objcropl objcropr objcropt objcropb objclass objname objtime objupdate "
        "result rsltrtf rslttxt rsltpict rsltbmp rslthtml picw pich picwgoal pichgoal "
        "picscalex picscaley piccropl piccropr piccropt piccropb wmetafile emfblip pngblip "
        "jpegblip dibitmap wbitmap macpict bliptag blipupi wbmbitspixel wbmplanes "
        "wbmwidthbytes vern version edmins nofpages nofwords nofchars nofcharsws id yr mo dy "
        "hr min sec noqfpromote rsidroot insrsid charrsid pararsid sectrsid tblrsid delrsid "
        "styrsid rsid mlang sbknone sbkcol sbkpage sbkeven sbkodd pgwsxn pghsxn marglsxn "
        "margrsxn margtsxn margbsxn guttersxn cols colsx colno colw colsr linebetcol "
        "vertalt vertalc vertalj vertalb sectspecifyl sectspecifycl sectspecifygen "
        "deleted revised revauth revdttm crauth crdate lisa lisb jclisttab levelstartat "
        "levelnfc levelnfcn leveljc leveljcn levelfollow levelindent levelspace levellegal "
        "levelnorestart levelold levelprev levelprevspace levelpicture levelpictureclear "
        "levelstartat levelspace leveltemplateid listid listtemplateid listsimple "
        "listhybrid listrestarthdr lsdlocked lsdsemihidden lsdunhideused lsdqformat "
        "lsdpriority lsdlockedexcept lsdstimax lsdlockeddef sautoupd snext sbasedon slink "
        "sqformat spriority ssemihidden sunhideused additive styrsid shidden "
        "dfrmtxtx dfrmtxty absw absh posx posy phmrg phpg phcol pvmrg pvpg pvpara "
        "posxc posxi posxl posxo posxr posyb posyc posyil posyin posyout posyt abslock "
        "nowrap dxfrtext dropcapli dropcapt wraparound wraptight wrapthrough overlay "
        "lndscpsxn binfsxn binsxn pnrnot sectnum upr",
        Action::Ignore);
    return t;
  }();
  return table;
}

// Families of formatting words named by their first letters, left out as well.
bool isFormattingFamily(const QByteArray& word) {
  // Words not in the table that start with one of these are left out without being counted as
  // problems; for example, "brdrwavy" matches "brdr".
  static const char* prefixes[] = {"brdr", "cl",  "tr",   "tbl",  "pg",  "marg", "pn",  "ls",
                                   "lang", "dg",  "ftn",  "aftn", "sect", "sbk", "shp", "pic",
                                   "obj",  "blip", "fld", "bkmk", "hyph", "lsd", "level",
                                   "list", "wrap", "pos", "frame", "ts",  "cell", "row",
                                   "doc",  "view", "sp",  "ch",   "tx",  "tl",   "tq",  "ul"};
  for (const char* p : prefixes)
    if (word.startsWith(p)) return true;
  // Any word ending in "rsid" is dropped the same way.
  return word.endsWith("rsid");
}

// The code page of a font character set; 0 for "the document's".
int codepageOfCharset(int charset) {
  // Charsets not listed, including 0, give 0, and currentCodepage then uses the document's code
  // page.
  switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
  }
}

// Example: \fs28 (14 points) is below 32 and gives 4; the default 24 gives 3.
int htmlFontSize(int halfPoints) {
  // HTML sizes 1-7 stand for 8, 10, 12, 14, 18, 24 and 36 points.
  if (halfPoints < 18) return 1;
  if (halfPoints < 22) return 2;
  if (halfPoints < 26) return 3;
  if (halfPoints < 32) return 4;
  if (halfPoints < 42) return 5;
  if (halfPoints < 60) return 6;
  return 7;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// -1 marks a character that is not a hex digit, which controlSymbol takes as a malformed \'hh.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Holds a reference to the input bytes, so it must not outlive them; rtfToHtml only uses a
// temporary one.
class Converter {
 public:
  Converter(const QByteArray& rtf, bool lowerCase) : m_rtf(rtf), m_lower(lowerCase) {}

  int run(QString* html) {
    qsizetype start = 0;
    // A leading UTF-8 byte order mark and whitespace are skipped before the header is checked.
    if (m_rtf.startsWith("\xEF\xBB\xBF")) start = 3;
    while (start < m_rtf.size() && QChar::isSpace(uchar(m_rtf[start]))) ++start;
    const QByteArray head = m_rtf.mid(start, 5);
    // A missing "{\rtf" header counts one problem. Input that does not even start with "{\" is
    // converted as plain text; anything else is still read as RTF.
    if (head != "{\\rtf") {
      ++m_problems;
      if (!head.startsWith("{\\")) {
        plainText();
        if (html) *html = m_out;
        return m_problems;
      }
    }
    m_pos = start;
    const qsizetype n = m_rtf.size();
    while (m_pos < n) step();
    // Writes out any \'hh bytes still waiting at the end of the input.
    flushPending();
    // One problem however many groups were left open, whether stored or only counted.
    if (!m_stack.empty() || m_overflow > 0) ++m_problems;  // the file ended inside a group
    // Closes the tags still open, so the output ends with every tag closed.
    closeFormatting();
    if (html) *html = m_out;
    return m_problems;
  }

 private:
  const QByteArray& m_rtf;
  const bool m_lower;
  qsizetype m_pos = 0;
  int m_problems = 0;

  Group m_group;
  std::vector<Group> m_stack;
  // Groups opened beyond MaxDepth. Closing braces use these up first, so no state is popped for a
  // group that was never pushed.
  size_t m_overflow = 0;
  bool m_documentOpened = false;
  // Text after the document is reported only once.
  bool m_reportedTrailing = false;
  int m_skip = 0;  // \uN fallback characters still to drop

  // Each unknown word or symbol counts as a problem only the first time it appears.
  QSet<QByteArray> m_unknown;
  // Changed by \ansicpg or by \ansi, \mac, \pc or \pca.
  int m_ansiCodepage = 1252;
  int m_defaultFont = -1;
  // The font number last seen inside the font table, which the \fcharset and \cpg that follow it
  // describe.
  int m_fontEntry = -1;
  std::map<int, int> m_fontCharset;
  std::map<int, int> m_fontCodepage;
  // One decoder per code page, kept even when it is null, so failing names are looked up only
  // once.
  std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
  // Each code page with no decoder is counted once.
  QSet<int> m_badCodepages;
  QByteArray m_pending;  // \'hh bytes not yet decoded

  QString m_out;
  bool m_paragraphHasText = false;
  bool m_lastWasBlank = false;
  struct Format {
    char kind;  // F, B, I, U, outermost first
    int size;
  };
  // The tags currently open in m_out, outermost first.
  std::vector<Format> m_open;
  // 3 is size 3 with no flags, the key that an empty m_open stands for.
  int m_openKey = 3;  // formatKey() of m_open: size 3, nothing else

  void problem() { ++m_problems; }

  // Tags are given in upper case and lowered on request.
  QString tag(const char* upper) const {
    const QString t = QString::fromLatin1(upper);
    return m_lower ? t.toLower() : t;
  }

  // --- Reading -----------------------------------------------------------------

  void step() {
    const char c = m_rtf[m_pos];
    if (c == '{') {
      // Flushed first because leaving or entering a group can change the font and with it the code
      // page.
      flushPending();
      m_skip = 0;
      ++m_pos;
      // A "{" at top level after the document has opened is content after its closing brace.
      if (m_stack.empty() && m_documentOpened) reportTrailing();
      m_documentOpened = true;
      if (m_stack.size() >= MaxDepth) {
        // Only the first overflow is counted.
        if (m_overflow++ == 0) problem();
      } else {
        // The new group starts from a copy of the current state.
        m_stack.push_back(m_group);
      }
      return;
    }
    if (c == '}') {
      flushPending();
      m_skip = 0;
      ++m_pos;
      if (m_overflow > 0) {
        --m_overflow;
      } else if (m_stack.empty()) {
        // The unmatched brace is counted, and the current state is kept.
        problem();  // a brace with no group to close
      } else {
        // Restores the state saved at the matching "{".
        m_group = m_stack.back();
        m_stack.pop_back();
      }
      return;
    }
    if (c == '\\') {
      controlSequence();
      return;
    }
    ++m_pos;
    // Raw line breaks in RTF source are not text.
    if (c == '\r' || c == '\n') return;
    // At top level, whitespace and nulls are ignored; any other character is reported as trailing
    // text.
    if (m_stack.empty() && (c == '\0' || QChar::isSpace(uchar(c)))) return;
    if (m_stack.empty()) reportTrailing();
    if (m_skip > 0) {
      --m_skip;
      return;
    }
    if (uchar(c) >= 0x80) {
      // High bytes wait, so a character of a multibyte code page is decoded from all its bytes
      // together.
      m_pending += c;  // an unescaped byte of the code page
      return;
    }
    // A plain ASCII character flushes the waiting bytes first to keep the text in order.
    flushPending();
    if (c == '\0') return;
    emitCharacter(uchar(c));
  }

  // Text after the document's closing brace.
  void reportTrailing() {
    if (m_documentOpened && !m_reportedTrailing) {
      m_reportedTrailing = true;
      problem();
    }
  }

  void controlSequence() {
    const qsizetype n = m_rtf.size();
    if (m_stack.empty()) reportTrailing();
    ++m_pos;
    if (m_pos >= n) {
      problem();  // the file ends with a backslash
      return;
    }
    const char c = m_rtf[m_pos];
    // A non-letter after the backslash makes a control symbol of exactly that one character.
    if (!isLetter(c)) {
      ++m_pos;
      controlSymbol(c);
      return;
    }
    const qsizetype wordStart = m_pos;
    while (m_pos < n && isLetter(m_rtf[m_pos])) ++m_pos;
    const QByteArray word = m_rtf.mid(wordStart, m_pos - wordStart);
    // An over-long word is counted but still looked up.
    if (word.size() > MaxWordLetters) problem();
    bool negative = false;
    // A minus sign is part of the word only when a digit follows it.
    if (m_pos + 1 < n && m_rtf[m_pos] == '-' && isDigit(m_rtf[m_pos + 1])) {
      negative = true;
      ++m_pos;
    }
    const qsizetype digitsStart = m_pos;
    qint64 number = 0;
    while (m_pos < n && isDigit(m_rtf[m_pos])) {
      // Only the first ten digits are added up, so the qint64 cannot overflow. Example: an
      // eleven-digit number is counted as a problem, and its first ten digits are clamped to
      // INT_MAX.
      if (m_pos - digitsStart < MaxNumberDigits) number = number * 10 + (m_rtf[m_pos] - '0');
      ++m_pos;
    }
    const bool hasNumber = m_pos > digitsStart;
    if (m_pos - digitsStart > MaxNumberDigits) problem();
    if (negative) number = -number;
    // One space after the word is its delimiter and is consumed; any other character is left for
    // step.
    if (m_pos < n && m_rtf[m_pos] == ' ') ++m_pos;
    const int param = int(std::clamp<qint64>(number, INT_MIN, INT_MAX));
    controlWord(word, hasNumber, param);
  }

  void controlSymbol(char c) {
    if (c == '\'') {
      const qsizetype n = m_rtf.size();
      const int high = m_pos < n ? hexValue(m_rtf[m_pos]) : -1;
      const int low = m_pos + 1 < n ? hexValue(m_rtf[m_pos + 1]) : -1;
      // A malformed \'hh counts as a problem. Only a valid first hex digit is consumed, so what
      // follows is read as ordinary text.
      if (high < 0 || low < 0) {
        problem();
        if (high >= 0) ++m_pos;
        return;
      }
      m_pos += 2;
      if (m_skip > 0) {
        --m_skip;
        return;
      }
      // The byte waits with the others instead of being emitted on its own.
      m_pending += char(high * 16 + low);
      return;
    }
    flushPending();
    if (m_skip > 0) {
      --m_skip;
      return;
    }
    switch (c) {
      case '\\':
      case '{':
      case '}':
        emitCharacter(uchar(c));
        break;
      case '~':
        // \~ becomes a non-breaking space.
        emitCharacter(0xA0);
        break;
      case '_':
        // \_ is written as a plain hyphen.
        emitCharacter('-');
        break;
      case '-':  // optional hyphen
      case '|':  // formula character
      case ':':  // index subentry
        break;
      case '*':
        // An optional destination: none of them is part of the text.
        if (m_group.dest != Dest::Skip) m_group.dest = Dest::Skip;
        break;
      // A backslash before a raw line break acts as a paragraph mark.
      case '\r':
      case '\n':
        paragraph();
        break;
      case '\t':
        emitCharacter('\t');
        break;
      default:
        // An unknown symbol is recorded like an unknown word.
        unknownWord(QByteArray(1, c));
        break;
    }
  }

  void unknownWord(const QByteArray& word) {
    // Unknown words inside skipped destinations are not counted.
    if (m_group.dest == Dest::Skip) return;
    if (!m_unknown.contains(word)) {
      m_unknown.insert(word);
      problem();
    }
  }

  void controlWord(const QByteArray& word, bool hasNumber, int param) {
    // Flushed before every word, since the word may change the font or code page or emit text.
    flushPending();
    const auto& table = wordTable();
    const auto it = table.constFind(word);
    if (it == table.constEnd()) {
      if (m_skip > 0) {
        --m_skip;
        return;
      }
      if (!isFormattingFamily(word)) unknownWord(word);
      return;
    }
    const WordAction w = it.value();
    if (w.action == Action::Binary) {
      // \bin with no number skips nothing; a length is consumed even inside skipped destinations,
      // so binary data is never read as RTF.
      skipBinary(hasNumber ? param : 0);
      return;
    }
    if (m_skip > 0) {
      --m_skip;
      return;
    }
    // Inside a skipped destination every known word is ignored from here on, font and code page
    // words included.
    if (m_group.dest == Dest::Skip) return;
    // A word alone or with a nonzero number turns its flag on; for example, \b0 turns bold off.
    const bool on = !hasNumber || param != 0;
    switch (w.action) {
      case Action::Ignore:
      case Action::Binary:
        break;
      case Action::Paragraph:
        paragraph();
        break;
      case Action::Line:
        // Only visible text gets a line break. syncFormatting runs first, so the break sits inside
        // the current tags.
        if (m_group.dest == Dest::Text && !m_group.hidden) {
          syncFormatting();
          m_out += tag("<BR>") + QStringLiteral("\r\n");
          m_lastWasBlank = false;
        }
        break;
      case Action::Tab:
        emitCharacter('\t');
        break;
      case Action::Bold:
        m_group.bold = on;
        break;
      case Action::Italic:
        m_group.italic = on;
        break;
      case Action::Underline:
        m_group.underline = on;
        break;
      case Action::UnderlineNone:
        m_group.underline = false;
        break;
      case Action::Hidden:
        m_group.hidden = on;
        break;
      case Action::Plain:
        // \plain resets to the defaults and the default font; uc and the destination stay as they
        // are.
        m_group.bold = m_group.italic = m_group.underline = m_group.hidden = false;
        m_group.fontSize = 24;
        m_group.font = m_defaultFont;
        break;
      case Action::FontSize:
        // A missing or non-positive size falls back to 12 points.
        m_group.fontSize = hasNumber && param > 0 ? param : 24;
        break;
      case Action::Unicode:
        if (hasNumber) {
          emitCharacter(char16_t(param & 0xFFFF));  // negative numbers count from 65536
          m_skip = m_group.uc;
        }
        break;
      case Action::UnicodeSkip:
        m_group.uc = hasNumber ? qBound(0, param, 100) : 1;
        break;
      case Action::Font:
        // Inside \fonttbl, \fN starts an entry; elsewhere it selects the font for the group.
        if (m_group.dest == Dest::FontTable)
          m_fontEntry = param;
        else
          m_group.font = param;
        break;
      case Action::FontCharset:
        // A charset or code page is stored only after an \fN in the font table has named the
        // entry.
        if (m_group.dest == Dest::FontTable && m_fontEntry >= 0) m_fontCharset[m_fontEntry] = param;
        break;
      case Action::FontCodepage:
        if (m_group.dest == Dest::FontTable && m_fontEntry >= 0) m_fontCodepage[m_fontEntry] = param;
        break;
      case Action::AnsiCodepage:
        if (hasNumber && param > 0) m_ansiCodepage = param;
        break;
      case Action::CharacterSet:
        m_ansiCodepage = w.value;
        break;
      case Action::DefaultFont:
        m_defaultFont = param;
        break;
      case Action::Character:
        emitCharacter(char16_t(w.value));
        break;
      case Action::SkipDestination:
        m_group.dest = Dest::Skip;
        break;
      case Action::FontTable:
        m_group.dest = Dest::FontTable;
        break;
    }
  }

  void skipBinary(int length) {
    const qsizetype left = m_rtf.size() - m_pos;
    // A negative length or one past the end counts as a problem, and the rest of the input is
    // dropped.
    if (length < 0 || length > left) {
      problem();
      m_pos = m_rtf.size();
      return;
    }
    m_pos += length;
  }

  // --- Code pages ----------------------------------------------------------------

  int currentCodepage() const {
    // Uses the group's font or else the default font: its \cpg if positive, else its charset's
    // code page, else the document's.
    const int font = m_group.font >= 0 ? m_group.font : m_defaultFont;
    if (font >= 0) {
      const auto cp = m_fontCodepage.find(font);
      if (cp != m_fontCodepage.end() && cp->second > 0) return cp->second;
      const auto cs = m_fontCharset.find(font);
      if (cs != m_fontCharset.end()) {
        const int fromCharset = codepageOfCharset(cs->second);
        if (fromCharset) return fromCharset;
      }
    }
    return m_ansiCodepage;
  }

  // Names are tried in order (UTF-8 or macintosh for those pages, then windows-N, cpN and ibm-N)
  // and the first valid one is kept. Stateless, so each flush decodes on its own.
  QStringDecoder* decoder(int codepage) {
    auto found = m_decoders.find(codepage);
    if (found != m_decoders.end()) return found->second.get();
    QStringList names;
    if (codepage == 65001) names << QStringLiteral("UTF-8");
    if (codepage == 10000) names << QStringLiteral("macintosh");
    names << QStringLiteral("windows-%1").arg(codepage) << QStringLiteral("cp%1").arg(codepage)
          << QStringLiteral("ibm-%1").arg(codepage);
    std::unique_ptr<QStringDecoder> d;
    for (const QString& name : names) {
      d = std::make_unique<QStringDecoder>(name.toLatin1().constData(),
                                           QStringConverter::Flag::Stateless);
      if (d->isValid()) break;
      d.reset();
    }
    QStringDecoder* result = d.get();
    m_decoders.emplace(codepage, std::move(d));
    return result;
  }

  void flushPending() {
    if (m_pending.isEmpty()) return;
    const QByteArray bytes = m_pending;
    m_pending.clear();
    const int codepage = currentCodepage();
    QString text;
    // Code page 1252, and any code page with no decoder, goes through decodeText; an undecodable
    // page is counted once.
    QStringDecoder* d = codepage == 1252 ? nullptr : decoder(codepage);
    if (d) {
      text = d->decode(bytes);
    } else {
      if (codepage != 1252 && !m_badCodepages.contains(codepage)) {
        m_badCodepages.insert(codepage);
        problem();
      }
      text = decodeText(bytes, TextEncoding::Windows1252);
    }
    // Each decoded unit passes through emitCharacter for escaping and formatting.
    for (QChar ch : text) emitCharacter(ch.unicode());
  }

  // --- Writing -------------------------------------------------------------------

  int formatKey() const {
    // Bits 0 to 2 hold the HTML size and bits 3 to 5 the flags. Example: bold at 12 points gives 3
    // | 8 = 11. Comparing keys avoids rebuilding the tag list on every character.
    return htmlFontSize(m_group.fontSize) | m_group.bold << 3 | m_group.italic << 4 |
           m_group.underline << 5;
  }

  std::vector<Format> wantedFormat() const {
    std::vector<Format> want;
    const int size = htmlFontSize(m_group.fontSize);
    // Size 3, the default, gets no FONT tag.
    if (size != 3) want.push_back({'F', size});
    if (m_group.bold) want.push_back({'B', 0});
    if (m_group.italic) want.push_back({'I', 0});
    if (m_group.underline) want.push_back({'U', 0});
    return want;
  }

  void openFormat(const Format& f) {
    switch (f.kind) {
      case 'F':
        m_out += tag("<FONT SIZE=\"") + QString::number(f.size) + QStringLiteral("\">");
        break;
      case 'B': m_out += tag("<B>"); break;
      case 'I': m_out += tag("<I>"); break;
      case 'U': m_out += tag("<U>"); break;
    }
  }

  void closeFormat(const Format& f) {
    switch (f.kind) {
      case 'F': m_out += tag("</FONT>"); break;
      case 'B': m_out += tag("</B>"); break;
      case 'I': m_out += tag("</I>"); break;
      case 'U': m_out += tag("</U>"); break;
    }
  }

  // Makes the open tags those of the current formatting, keeping the outer ones
  // that still hold so the tags nest.
  void syncFormatting() {
    const int key = formatKey();
    if (key == m_openKey) return;
    m_openKey = key;
    const std::vector<Format> want = wantedFormat();
    size_t same = 0;
    while (same < want.size() && same < m_open.size() && want[same].kind == m_open[same].kind &&
           want[same].size == m_open[same].size)
      ++same;
    if (same == want.size() && same == m_open.size()) return;
    while (m_open.size() > same) {
      closeFormat(m_open.back());
      m_open.pop_back();
    }
    for (size_t k = same; k < want.size(); ++k) {
      openFormat(want[k]);
      m_open.push_back(want[k]);
    }
  }

  void closeFormatting() {
    m_openKey = 3;
    while (!m_open.empty()) {
      closeFormat(m_open.back());
      m_open.pop_back();
    }
  }

  void emitCharacter(char16_t c) {
    // Hidden or non-text characters return before syncFormatting, so they open no tags.
    if (m_group.dest != Dest::Text || m_group.hidden) return;
    // Control characters other than tab are dropped.
    if (c < 0x20 && c != u'\t') return;
    syncFormatting();
    switch (c) {
      case u'<': m_out += QLatin1String("&lt;"); break;
      case u'>': m_out += QLatin1String("&gt;"); break;
      case u'&': m_out += QLatin1String("&amp;"); break;
      case 0xA0: m_out += QLatin1String("&nbsp;"); break;
      case u' ':
        // HTML would fold a run of blanks into one.
        if (m_lastWasBlank)
          m_out += QLatin1String("&nbsp;");
        else
          m_out += QLatin1Char(' ');
        break;
      default: m_out += QChar(c); break;
    }
    // Any other character ends a run of blanks.
    m_lastWasBlank = c == u' ';
    m_paragraphHasText = true;
  }

  void paragraph() {
    // Hidden text is not checked here, so a paragraph mark in hidden text still writes a break,
    // unlike \line.
    if (m_group.dest != Dest::Text) return;
    // Tags are closed so the break is not inside them; m_openKey is reset to 3, so the next
    // character reopens whatever is needed.
    closeFormatting();
    // A paragraph with text ends with <P>, and an empty one with <BR>.
    m_out += tag(m_paragraphHasText ? "<P>" : "<BR>") + QStringLiteral("\r\n");
    m_paragraphHasText = false;
    m_lastWasBlank = false;
  }

  // Input without RTF: its lines, each ended by a line break tag.
  void plainText() {
    // The whole input is decoded with decodeText's default handling.
    const QString text = decodeText(m_rtf);
    qsizetype k = 0;
    const qsizetype n = text.size();
    while (k < n) {
      const QChar c = text[k++];
      if (c == u'\r' || c == u'\n') {
        // CR LF counts as one break.
        if (c == u'\r' && k < n && text[k] == u'\n') ++k;
        m_out += tag("<BR>") + QStringLiteral("\r\n");
        m_lastWasBlank = false;
        continue;
      }
      emitCharacter(c.unicode());
    }
  }
};

}  // namespace

// Returns the number of problems, 0 when none were found; html may be null when only the count is
// wanted.
int rtfToHtml(const QByteArray& rtf, bool lowerCase, QString* html) {
  return Converter(rtf, lowerCase).run(html);
}

int rtfHtm(const QString& inPath, const QString& outPath, int lowerCaseFlag, int, int,
           const QString&) {
  int problems = 0;
  QString html;
  QFile in(inPath);
  // An empty or unopenable input path counts one problem, and the output is still written, empty.
  if (inPath.isEmpty() || !in.open(QIODevice::ReadOnly)) {
    ++problems;
  } else {
    const QByteArray rtf = in.readAll();
    if (in.error() != QFileDevice::NoError) ++problems;
    problems += rtfToHtml(rtf, lowerCaseFlag != 0, &html);
  }
  QString error;
  // An empty output path or a failed write adds one more.
  if (outPath.isEmpty() || !writeFileAtomically(outPath, html.toUtf8(), &error)) ++problems;
  return problems;
}

}  // namespace vt
