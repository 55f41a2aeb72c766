#pragma once
// The URL Assistant's data: the hold list of URL lines (the master), the
// backup list behind "Restore", the view of the hold list as a Qt item model,
// and the text a transfer of chosen items inserts. QtCore only, so the whole
// path from loading to transferring is tested and measured without a window.

#include <QAbstractListModel>
#include <QItemSelection>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vt {

// What the view list shows of each URL line.
enum class URLViewPart { Urls, Comments, Both };

// The text after each transferred item. NotChecked: the user turned the
// checked choice off, so none is on and nothing is added.
enum class URLNewline { NotChecked, DoNotAdd, NewlineOnly, Paragraph, Break };

// Which part of an item is transferred.
enum class URLTransferPart { UrlOnly, CommentOnly, Both, SelectedTextAsComment };

struct URLAssistantOptions {
  bool clearBeforeLoading = true;
  URLViewPart view = URLViewPart::Both;
  bool convertToHtml = true;
  bool removeFromList = false;
  URLNewline newline = URLNewline::Break;
  URLTransferPart part = URLTransferPart::Both;
  bool preview = false;
};

// The url part, the description part or the whole line.
QString urlViewText(const QString& line, URLViewPart part);

// The text a transfer of one hold item inserts. selectedText is the active
// edit window's selection, used by "User selected text as comment".
QString formatForTransfer(const QString& holdItem, const URLAssistantOptions& options,
                          const QString& selectedText);

// Marks rows in a mask of `rows` entries from a selection.
std::vector<bool> selectionMaskOf(const QItemSelection& selection, int rows);

class URLAssistantLists : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit URLAssistantLists(QObject* parent = nullptr);

  const QStringList& holdList() const { return m_hold; }
  const QStringList& backupList() const { return m_backup; }
  URLViewPart viewPart() const { return m_view; }
  void setViewPart(URLViewPart part);

  // Loaded or extracted lines: with clear all lists are emptied first; the
  // non-empty lines are appended to the hold list and the whole hold list is
  // then appended to the backup list.
  void load(const QStringList& lines, bool clear);
  // The hold list replaced (URL search's result); the backup list stays.
  void setHoldList(const QStringList& lines);
  // Removes the marked rows from the hold (and so the view) list.
  void removeMarkedRows(const std::vector<bool>& mask);
  // The hold list becomes a copy of the backup list.
  void restore();
  // Empties the hold list; the backup list stays.
  void clearHold();

  // The transfer text of the marked rows in list order. keepGoing is asked
  // every few hundred items; when it says no, the result is empty and
  // *interrupted set.
  QString transferText(const std::vector<bool>& mask, const URLAssistantOptions& options,
                       const QString& selectedText,
                       const std::function<bool()>& keepGoing = {},
                       bool* interrupted = nullptr) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QStringList m_hold;
  QStringList m_backup;
  URLViewPart m_view = URLViewPart::Both;
};

}  // namespace vt
