#pragma once
// The edit control: the text surface of every edit window, over QScintilla.
// This is the only code of the program that speaks to QScintilla.
//
// Addressing: lines (Y) and columns (X) count from 1; column 1 is before a
// line's first character, column length + 1 after its last. Offsets count
// characters of textAll() from 0, a CR LF line end counting two. A selection may
// be reversed: SelStart is where it was begun (the anchor), SelEnd where the
// caret is.
//
// Characters are UTF-16 code units, as in QString, so an offset can index the
// QString that textAll() returns. Inside, QScintilla keeps UTF-8 bytes; the
// conversion goes through its UTF-16 line index, so it costs one line at most.
// (long_line_coloring.cpp is part of the control: it recolours a long line after
// a small change and speaks to QScintilla through the control's own helpers.)

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "editor/painting_off.h"
#include "editor/tags/style_chunks.h"
#include "settings/text_codec.h"
#include "settings/text_loading.h"

class QsciScintilla;

namespace vt {

class LongLineColoring;

// The commands of EditControl::action. The values are the control's old
// numeric command codes, kept so the two read alike.
enum class EditAction {
  Copy = 1,
  Cut = 3,
  DeleteSelection = 4,
  Undo = 6,
  Redo = 7,
  Repaint = 8,  // after a whole-text recolouring
  FindNext = 9,
  ReplaceAll = 10,
};

class EditControl : public QWidget {
  Q_OBJECT
  friend class LongLineColoring;
 public:
  explicit EditControl(QWidget* parent = nullptr);
  ~EditControl() override;

  // --- Selection and caret -------------------------------------------------
  int selStartX() const;
  int selStartY() const;
  int selEndX() const;
  int selEndY() const;
  void setSelStartX(int x);
  void setSelStartY(int y);
  void setSelEndX(int x);
  void setSelEndY(int y);
  int caretX() const;
  int caretY() const;
  // Setting the caret collapses the selection there.
  void setCaretX(int x);
  void setCaretY(int y);
  int caretOffset() const;
  void setCaretOffset(int offset);
  int selStartOffset() const;
  int selEndOffset() const;
  void setSelStartOffset(int offset);
  void setSelEndOffset(int offset);
  // Written 0 then 1 before a selection is set by positions; nothing to do here.
  void setSelMark(int) {}
  // Both ends at once, by offsets (anchor, caret).
  void setSelection(int startOffset, int endOffset);
  bool hasSelection() const { return selStartOffset() != selEndOffset(); }

  // --- Text ----------------------------------------------------------------
  // The selected text, empty if none; writing replaces the selection (or inserts
  // at the caret) and leaves the caret after the new text.
  QString selTextAll() const;
  void setSelTextAll(const QString& text);
  void setSelText(const QString& text) { setSelTextAll(text); }
  QString textAll() const;
  void setTextAll(const QString& text);
  // The characters of [fromOffset, toOffset).
  QString textRange(int fromOffset, int toOffset) const;
  // Replaces the characters of [fromOffset, toOffset) without moving the
  // selection or scrolling (positions after the range shift with the text).
  void replaceRange(int fromOffset, int toOffset, const QString& text);
  // The offset of the last character before `offset` that is not a line end
  // (CR or LF), or -1 when there is none. Runs of empty lines are skipped in
  // blocks, not character by character.
  int lastNonLineEndBefore(int offset) const;
  int textLength() const;
  // Lines: count, the line chosen by textIndex (from 1), its text without line end.
  int count() const;
  int textIndex() const { return m_textIndex; }
  void setTextIndex(int line) { m_textIndex = line; }
  QString text() const { return lineText(m_textIndex); }
  QString lineText(int line) const;
  int lineLength(int line) const;
  // Every document line ends a paragraph; word wrap only changes the display.
  bool isEndOfParagraph() const { return m_textIndex >= 1 && m_textIndex <= count(); }
  // Offsets and positions.
  int offsetOf(int line, int column) const;
  int lineOfOffset(int offset) const;
  int columnOfOffset(int offset) const;

  // --- View ----------------------------------------------------------------
  int topY() const;
  void setTopY(int line);
  int linesPerWindow() const;
  int fullLinesPerWindow() const;
  void ensureCaretVisible();
  // Painting stops while the program changes the text and comes back with the
  // last end; pairs nest. Use the PaintingOff guard rather than the pair.
  void beginPaintingPause();
  void endPaintingPause();
  bool redraw() const { return m_paintingPauses == 0; }
  // The program itself is changing the text (an insertion, a recolouring, a
  // filter, an undo): the change handler leaves the colouring to that code.
  // Pairs nest; use the ProgramChange guard.
  void beginProgramChange() { ++m_programChanges; }
  void endProgramChange() { --m_programChanges; }
  bool programChanging() const { return m_programChanges > 0; }

  // --- Colours ---------------------------------------------------------------
  // SelColorType 1 then characterForeColor: colours the selected characters.
  // Reading gives the colour of the character at the selection start.
  void setSelColorType(int type) { m_selColorType = type; }
  void setCharacterForeColor(quint32 bgr);
  quint32 characterForeColor() const;
  // Colour of one character (by offset).
  quint32 colorAt(int offset) const;
  // The colours of the characters of [fromOffset, toOffset), one per character;
  // reads a long line in one pass where colorAt would walk it for each character.
  QList<quint32> colorsAt(int fromOffset, int toOffset) const;
  // Colours runs: the characters of [startOffset, startOffset + length) take the
  // colour of their class (palette[class]).
  void setClassColors(int startOffset, const quint8* classes, int length,
                      const quint32* palette, int paletteSize);

  // --- Modified state and commands -----------------------------------------
  bool isDirty() const;
  void setIsDirty(bool dirty);
  void action(EditAction command);
  bool canUndo() const;
  bool canRedo() const;
  // Empties the undo history (after loading a file).
  void clearUndo();
  // Changes made between the two calls undo and redo as one step.
  void beginUndoAction();
  void endUndoAction();

  // --- Search ----------------------------------------------------------------
  QString searchTarget;
  QString searchReplacement;
  int searchTo = 1;  // 1 down from the caret, 0 up
  int searchOrigin = 0;
  bool searchCaseSensitive = false;
  bool searchWholeWordsOnly = false;
  int searchResult = 0;
  int replacedCount = 0;  // by the last EditAction::ReplaceAll

  // --- Files -----------------------------------------------------------------
  // Loads the file as the whole text (encoding detected and kept); an empty path
  // empties the control. False with error() set on failure. A load that
  // progress stopped is false with errorNumber() 0 and loadCancelled() true.
  bool fileOpen(const QString& path, const LoadProgress& progress = {});
  bool loadCancelled() const { return m_loadCancelled; }
  // Writes the text in the kept encoding through a temporary file renamed over
  // the target; the old file stays intact on failure.
  bool fileSave(const QString& path);
  // Inserts the file's text at the caret (replacing the selection).
  bool fileInsert(const QString& path);
  // The last file error: a number in the classic numbering (53 file not found,
  // 70 permission denied, 75 path/file access error, 57 device I/O error) and its
  // description.
  QString error() const { return m_error; }
  int errorNumber() const { return m_errorNumber; }
  TextEncoding encoding() const { return m_encoding; }
  void setEncoding(TextEncoding e) {
    m_encoding = e;
    m_toldUtf8 = false;
  }

  // --- Appearance --------------------------------------------------------------
  bool wrapAutomatically() const { return m_wrap; }
  void setWrapAutomatically(bool on);
  // 2 vertical bar only, 3 both.
  int scrollBars() const { return m_scrollBars; }
  void setScrollBars(int bars);
  QFont font() const { return m_font; }
  void setFont(const QFont& font);
  quint32 foreColor() const { return m_foreColor; }
  void setForeColor(quint32 bgr);
  quint32 backColor() const { return m_backColor; }
  void setBackColor(quint32 bgr);
  void focusText();
  // The widget the text is drawn on (mouse events arrive there).
  QWidget* surface() const;

 Q_SIGNALS:
  // Any change of the text, reported as the change begins (a handler that needs the
  // new text defers its work).
  void Change();
  // A character key; set keyAscii to 0 to swallow it.
  void keyPress(int& keyAscii, Qt::KeyboardModifiers modifiers);
  // Any key going down; set handled to swallow it.
  void keyDown(int key, Qt::KeyboardModifiers modifiers, bool& handled);
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
  void lostFocus();
  // Before each replacement of EditAction::ReplaceAll (which covers the selection, or
  // the whole text when nothing is selected): answer 1 replace, 2 skip, 0 stop,
  // 4 replace this and the rest unasked.
  void searchReplaceConfirm(int& answer);
  // The first character typed or inserted that the document's code page
  // (Windows-1252) cannot hold: the file will be saved as UTF-8.
  void willSaveAsUtf8();
  // Painting is about to need the styles of text changed since it was last
  // styled: colouring that waits for the change to be complete can run now, so
  // the line is laid out once with its final colours.
  void stylesNeeded();
  // The text left the state it was in when the save point was set (dirty), or an
  // undo or redo brought it back there.
  void dirtyChanged(bool dirty);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  long send(unsigned int msg, unsigned long w = 0, long l = 0) const;
  long sendPtr(unsigned int msg, unsigned long w, const char* p) const;
  void startAfterLine(long line, long* pos, long* offset) const;
  long posOfOffset(int offset) const;
  int offsetOfPos(long pos) const;
  long posOf(int line, int column) const;
  int lineOfPos(long pos) const;
  int columnOfPos(long pos) const;
  void setAnchorLineColumn(int line, int column);
  int anchorLine() const;
  int anchorColumn() const;
  int caretLine() const;
  int caretColumn() const;
  void setCaretLineColumn(int line, int column, bool collapse);
  QByteArray bytesOf(long from, long to) const;
  // Colours are kept as families of ChunkVariants style numbers that look alike
  // (see editor/tags/style_chunks.h); family 0 is the default colour.
  int familyForColor(quint32 bgr);
  quint32 colorOfStyle(int style) const;
  // Writes the styles of [from, to) (bytes): the family of each byte from
  // `families` (or `uniformFamily` for all when families is null, or the byte's
  // present family when that is negative too), cut into chunks; the chunks
  // around the range are recut as far as the cutting changed.
  void writeStyles(long from, long to, const quint8* families, int uniformFamily);
  void onStyleNeeded(int position);
  void applyStyle(int style);
  void applyAllStyles();
  bool findNext();
  int replaceAll();
  void finishLoad(TextEncoding encoding);
  void onModified(int position, int modificationType, const char* text, int length,
                  int linesAdded, int line, int foldNow, int foldPrev, int token,
                  int annotationLinesAdded);
  void onCharAdded(int ch);
  // The positions of `classes` (one per UTF-16 unit of [from, to), bytes) painted
  // in their classes' colours.
  void paintClasses(long from, long to, const quint8* classes, int length, const quint32* palette,
                    int paletteSize);

  // What the text changes since the last takeTextChanges() touched, in bytes of
  // the present text: [from, to) holds every changed byte (from < 0: nothing
  // changed), and the text is `delta` bytes longer than it was.
  struct TextChanges {
    long from = -1, to = -1, delta = 0;
  };
  TextChanges takeTextChanges();
  void noteInsert(long pos, long length);
  void noteDelete(long pos, long length);
  TextChanges m_changes;
  // Grows whenever colours are set by anything but the long-line recolouring,
  // which then starts again from the whole line.
  quint64 m_colorGeneration = 0;
  LongLineColoring* m_longLine = nullptr;

  QsciScintilla* m_sci;
  int m_textIndex = 1;
  int m_paintingPauses = 0;
  int m_programChanges = 0;
  int m_selColorType = 0;
  bool m_wrap = true;
  int m_scrollBars = 2;
  QFont m_font;
  quint32 m_foreColor = 0;
  quint32 m_backColor = 0xFFFFFF;
  struct StyleFamily {
    quint32 color = 0;
    quint8 styles[ChunkVariants] = {};
  };
  std::vector<StyleFamily> m_families;
  QHash<quint32, int> m_familyOfColor;
  quint8 m_familyOfStyle[256] = {};
  quint8 m_variantOfStyle[256] = {};
  int m_nextStyle = 1;
  TextEncoding m_encoding = TextEncoding::Utf8;
  bool m_toldUtf8 = false;
  QString m_error;
  int m_errorNumber = 0;
  bool m_loadCancelled = false;
  // The last selection set by line and column, so setting X and Y one after the
  // other reaches the intended point even through a shorter line in between.
  struct Pending {
    long anchorPos = -1, caretPos = -1;
    int anchorLine = 1, anchorColumn = 1, caretLine = 1, caretColumn = 1;
  };
  mutable Pending m_pending;
};

// The program changes the control's text for the life of the object.
class ProgramChange {
 public:
  explicit ProgramChange(EditControl* control) : m_control(control) {
    if (m_control) m_control->beginProgramChange();
  }
  ~ProgramChange() {
    if (m_control) m_control->endProgramChange();
  }
  ProgramChange(const ProgramChange&) = delete;
  ProgramChange& operator=(const ProgramChange&) = delete;

 private:
  EditControl* m_control;
};

}  // namespace vt
