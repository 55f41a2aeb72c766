/*
 * Fakes the editor host with a single string document and a selection range for the URL tests.
 * Every edit call goes through replace, which swaps the selection for the new text and moves the
 * caret after it, so consecutive insertions append. Each edit also appends its name to calls;
 * insertTaggedText notes whether painting was off, and setPainting keeps a depth count and a count
 * of switch-offs. requireEditWindow counts its calls and, like hasActiveEditWindow, answers
 * windowActive.
 */
#pragma once
// An AssistantHost over a one-string document with a selection, recording the
// painting switches and status texts.

#include <QString>
#include <QStringList>

#include "editor/assistant_host.h"

namespace vt::test {

class UrlFakeHost : public AssistantHost {
 public:
  bool windowActive = true;
  QString text;
  int selStart = 0;
  int selEnd = 0;
  int requireCalls = 0;
  int paintingOff = 0;      // current depth
  int paintingSwitches = 0;  // how often painting was switched off
  QStringList calls;
  QString status;
  QList<QWidget*> toolWindows;

  void setDocument(const QString& t, int start, int end) {
    text = t;
    selStart = start;
    selEnd = end;
  }
  void select(const QString& t, const QString& selected) {
    // An empty selected string is found at 0, which puts the caret at the start of the document.
    const int at = int(t.indexOf(selected));
    setDocument(t, at, at + int(selected.size()));
  }

  bool requireEditWindow() override {
    ++requireCalls;
    return windowActive;
  }
  bool hasActiveEditWindow() const override { return windowActive; }
  QString selectedText() const override { return text.mid(selStart, selEnd - selStart); }
  void insertTextBlock(const QString& t, bool) override {
    calls << QStringLiteral("InsertTextBlock");
    replace(t);
  }
  void wrapSelection(const QString& start, const QString& end) override {
    calls << QStringLiteral("WrapSelection");
    replace(start + selectedText() + end);
  }
  void insertTaggedText(const QString& t) override {
    // The " painting off" suffix is added only while the depth is above 0, so tests can see from
    // calls whether the insert happened with painting off.
    calls << QStringLiteral("InsertTaggedText") + (paintingOff > 0 ? QStringLiteral(" painting off") : QString());
    replace(t);
  }
  void setPainting(bool on) override {
    paintingOff += on ? -1 : 1;
    if (!on) ++paintingSwitches;
  }
  QString documentText() const override { return text; }
  void selectRange(int start, int end) override { setDocument(text, start, end); }
  void moveCaretBack(int) override {}
  void focusEditControl() override {}
  int caretColumn() const override { return 1; }
  QWidget* mainWindow() const override { return nullptr; }
  void setStatusText(const QString& t) override { status = t; }
  void registerToolWindow(QWidget* w) override { toolWindows << w; }

 private:
  void replace(const QString& t) {
    text.replace(selStart, selEnd - selStart, t);
    selStart = selEnd = selStart + int(t.size());
  }
};

}  // namespace vt::test
