/*
 * Implements the URL Assistant's data. urlViewText and formatForTransfer turn one hold line into
 * what the view shows or what a transfer inserts, splitting it with splitURLLine.
 * URLAssistantLists holds the hold list behind the Qt list model, plus a backup list that load
 * appends to and restore copies back. Removal and transfer both take a per-row boolean mask built
 * by selectionMaskOf from the view's selection. The caller builds the mask once and gives the same
 * mask to transferText and removeMarkedRows.
 */
#include "urls/url_assistant_model.h"

#include "filters/text_filters.h"
#include "urls/url_files.h"

namespace vt {

QString urlViewText(const QString& line, URLViewPart part) {
  switch (part) {
    case URLViewPart::Urls: return splitURLLine(line).url;
    case URLViewPart::Comments: return splitURLLine(line).description;
    // Both falls out of the switch, so the whole line is shown unchanged.
    case URLViewPart::Both: break;
  }
  return line;
}

QString formatForTransfer(const QString& holdItem, const URLAssistantOptions& options,
                          const QString& selectedText) {
  // The item is trimmed before splitting. SelectedTextAsComment pairs the trimmed item's url with
  // the edit window's selection and ignores convertToHtml and the newline choice.
  const QString item = trimBlanks(holdItem).toString();
  URLEntry parts = splitURLLine(item);
  if (options.part == URLTransferPart::SelectedTextAsComment)
    return makeURLLink(parts.url, selectedText);
  QString text = item;
  // Clearing the unused part here matters only when convertToHtml then builds the link from both
  // parts: UrlOnly builds it from the url alone, CommentOnly from the description alone.
  if (options.part == URLTransferPart::UrlOnly) {
    text = parts.url;
    parts.description.clear();
  } else if (options.part == URLTransferPart::CommentOnly) {
    text = parts.description;
    parts.url.clear();
  }
  if (options.convertToHtml) text = makeURLLink(parts.url, parts.description);
  // Every added ending uses CR LF.
  switch (options.newline) {
    case URLNewline::Break: text += QStringLiteral("<BR>\r\n"); break;
    case URLNewline::Paragraph: text += QStringLiteral("<P>\r\n"); break;
    case URLNewline::NewlineOnly: text += QStringLiteral("\r\n"); break;
    case URLNewline::DoNotAdd:
    case URLNewline::NotChecked: break;
  }
  return text;
}

std::vector<bool> selectionMaskOf(const QItemSelection& selection, int rows) {
  // A negative row count gives an empty mask.
  std::vector<bool> mask(size_t(qMax(rows, 0)), false);
  for (const QItemSelectionRange& range : selection) {
    // Each range is clamped to the mask. With rows 10, a range of 8..15 marks only 8 and 9; with
    // rows 0, bottom is -1 and nothing is marked.
    const int top = qMax(range.top(), 0);
    const int bottom = qMin(range.bottom(), rows - 1);
    for (int r = top; r <= bottom; ++r) mask[size_t(r)] = true;
  }
  return mask;
}

URLAssistantLists::URLAssistantLists(QObject* parent) : QAbstractListModel(parent) {}

void URLAssistantLists::setViewPart(URLViewPart part) {
  // An unchanged part emits nothing. Otherwise dataChanged covers every row so the view redraws,
  // and an empty list emits nothing.
  if (part == m_view) return;
  m_view = part;
  if (!m_hold.isEmpty()) Q_EMIT dataChanged(index(0), index(int(m_hold.size()) - 1));
}

void URLAssistantLists::load(const QStringList& lines, bool clear) {
  // A full reset rather than row inserts, because clearing may drop rows as well.
  beginResetModel();
  if (clear) {
    m_hold.clear();
    m_backup.clear();
  }
  m_hold.reserve(m_hold.size() + lines.size());
  for (const QString& line : lines)
    if (!line.isEmpty()) m_hold.append(line);
  // The whole hold list goes to the backup, as loading always did.
  m_backup += m_hold;
  endResetModel();
}

void URLAssistantLists::setHoldList(const QStringList& lines) {
  beginResetModel();
  // The backup list is left as it is, so restore still brings back the loaded lines.
  m_hold = lines;
  endResetModel();
}

void URLAssistantLists::removeMarkedRows(const std::vector<bool>& mask) {
  const int n = int(m_hold.size());
  // A few ranges are removed one by one (the view keeps its place); many are
  // rebuilt in one pass, so removing thousands of scattered rows stays linear.
  QVector<QPair<int, int>> ranges;
  // Adjacent marked rows merge into one range: marks on 2, 3, 4 and 7 give (2,4) and (7,7). Rows
  // past the end of a short mask count as unmarked.
  for (int r = 0; r < n && r < int(mask.size()); ++r) {
    if (!mask[size_t(r)]) continue;
    if (!ranges.isEmpty() && ranges.last().second == r - 1)
      ranges.last().second = r;
    else
      ranges.append({r, r});
  }
  if (ranges.isEmpty()) return;
  if (ranges.size() <= 64) {
    // Removing back to front keeps the row numbers of the earlier ranges valid.
    for (auto it = ranges.crbegin(); it != ranges.crend(); ++it) {
      beginRemoveRows(QModelIndex(), it->first, it->second);
      m_hold.remove(it->first, it->second - it->first + 1);
      endRemoveRows();
    }
    return;
  }
  beginResetModel();
  QStringList kept;
  kept.reserve(n);
  for (int r = 0; r < n; ++r)
    if (r >= int(mask.size()) || !mask[size_t(r)]) kept.append(m_hold[r]);
  m_hold = std::move(kept);
  endResetModel();
}

// Goes through setHoldList, so the backup stays and Restore can be used again.
void URLAssistantLists::restore() { setHoldList(m_backup); }

void URLAssistantLists::clearHold() { setHoldList({}); }

QString URLAssistantLists::transferText(const std::vector<bool>& mask,
                                        const URLAssistantOptions& options,
                                        const QString& selectedText,
                                        const std::function<bool()>& keepGoing,
                                        bool* interrupted) const {
  if (interrupted) *interrupted = false;
  QString text;
  // The shorter of hold list and mask bounds the loop.
  const int n = qMin(int(m_hold.size()), int(mask.size()));
  for (int r = 0; r < n; ++r) {
    if (!mask[size_t(r)]) continue;
    // keepGoing is asked only when a marked row's index is a multiple of 256 (0, 256, 512, ...).
    // It comes after the mask check, so unmarked rows never trigger it.
    if (keepGoing && r % 256 == 0 && !keepGoing()) {
      if (interrupted) *interrupted = true;
      // The partial text is dropped, so an interrupted transfer inserts nothing.
      return {};
    }
    text += formatForTransfer(m_hold[r], options, selectedText);
  }
  return text;
}

int URLAssistantLists::rowCount(const QModelIndex& parent) const {
  // A flat list: only the invisible root has rows.
  return parent.isValid() ? 0 : int(m_hold.size());
}

QVariant URLAssistantLists::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_hold.size()) return {};
  // The tooltip shows the same text as the display, so a long line cut off in the view can be read
  // in full.
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
    return urlViewText(m_hold[index.row()], m_view);
  return {};
}

}  // namespace vt
