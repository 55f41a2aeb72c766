#pragma once
// An AssistantHost over a one-string document: it applies the insertion
// routines to the text and caret the way the edit windows do, and records
// what it was asked. tests/app/host_contract_test.cpp runs the same cases on
// this host and on the main window's, so the two cannot drift apart.

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "editor/assistant_host.h"

namespace vt::test {

class FakeHost : public AssistantHost {
 public:
  bool windowActive = true;
  // What the offer of a new window does when accepted: opens an empty one.
  bool acceptNewWindow = false;
  QString text;
  int selStart = 0;
  int selEnd = 0;
  int caret = 0;
  int column = 1;  // what caretColumn() tells

  int requireCalls = 0;
  int paintingOffDepth = 0;
  int focusCalls = 0;
  QStringList calls;
  QString lastBlock;
  bool lastKeepCase = false;
  // The case rule of insertTextBlock: off, the text goes in as given (most
  // dialog tests assert the generator's own text); on, like the edit windows
  // with "Use lower case tags" set to lowerCase.
  bool applyCaseRule = false;
  bool lowerCase = false;
  QString status;
  QVector<QWidget*> toolWindows;

  void setDocument(const QString& t, int start, int end) {
    text = t;
    selStart = start;
    selEnd = end;
    caret = end;
  }

  bool requireEditWindow() override {
    ++requireCalls;
    calls << QStringLiteral("RequireEditWindow");
    if (windowActive) return true;
    if (!acceptNewWindow) return false;
    windowActive = true;
    setDocument(QString(), 0, 0);
    return true;
  }
  bool hasActiveEditWindow() const override { return windowActive; }
  QString selectedText() const override { return text.mid(selStart, selEnd - selStart); }

  void insertTextBlock(const QString& t, bool keepCase) override {
    calls << QStringLiteral("InsertTextBlock");
    lastBlock = t;
    lastKeepCase = keepCase;
    if (applyCaseRule && !keepCase)
      replaceSelection(lowerCase ? t.toLower() : t.toUpper());
    else
      replaceSelection(t);
  }
  void wrapSelection(const QString& start, const QString& end) override {
    calls << QStringLiteral("WrapSelection");
    const QString selected = selectedText();
    replaceSelection(start + selected + end);
    // Nothing selected: the caret stands between the two texts.
    if (selected.isEmpty()) caret -= int(end.size());
    selStart = selEnd = caret;
  }
  void insertTaggedText(const QString& t) override {
    calls << QStringLiteral("InsertTaggedText");
    replaceSelection(t);
  }
  void setPainting(bool on) override { paintingOffDepth += on ? -1 : 1; }
  QString documentText() const override { return text; }
  void selectRange(int start, int end) override {
    selStart = start;
    selEnd = end;
    caret = end;
  }
  void moveCaretBack(int length) override {
    calls << QStringLiteral("moveCaretBack");
    caret -= length;
    selStart = selEnd = caret;
  }
  void focusEditControl() override { ++focusCalls; }
  int caretColumn() const override { return column; }
  QWidget* mainWindow() const override { return nullptr; }
  void setStatusText(const QString& t) override { status = t; }
  void registerToolWindow(QWidget* window) override { toolWindows << window; }

  // The text before and after the caret.
  QString beforeCaret() const { return text.left(caret); }
  QString afterCaret() const { return text.mid(caret); }

 private:
  void replaceSelection(const QString& t) {
    text.replace(selStart, selEnd - selStart, t);
    caret = selStart + int(t.size());
    selStart = selEnd = caret;
  }
};

}  // namespace vt::test
