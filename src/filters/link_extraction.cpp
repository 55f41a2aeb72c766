#include "filters/link_extraction.h"

#include <algorithm>
#include <exception>
#include <new>

#include "filters/large_text.h"
#include "filters/text_filters.h"
#include "settings/helpers.h"
#include "settings/program.h"

namespace vt {

namespace {

bool isLetter(QChar c, char upper) {
  const char16_t u = c.unicode();
  return u == char16_t(upper) || u == char16_t(upper + ('a' - 'A'));
}

// "<" followed by "A HREF" in any case, with exactly one blank.
bool isLinkStart(QStringView text, qsizetype lt) {
  if (lt + 6 >= text.size()) return false;
  return isLetter(text[lt + 1], 'A') && text[lt + 2] == u' ' && isLetter(text[lt + 3], 'H') &&
         isLetter(text[lt + 4], 'R') && isLetter(text[lt + 5], 'E') &&
         isLetter(text[lt + 6], 'F');
}

// The position of the first link start at or after `from`, or -1.
qsizetype findLinkStart(QStringView text, qsizetype from) {
  for (qsizetype lt = text.indexOf(u'<', from); lt >= 0; lt = text.indexOf(u'<', lt + 1))
    if (isLinkStart(text, lt)) return lt;
  return -1;
}

// The position of the first "</A>" (any case) at or after `from`, or -1.
qsizetype findEndTag(QStringView text, qsizetype from) {
  const qsizetype n = text.size();
  for (qsizetype lt = text.indexOf(u'<', from); lt >= 0; lt = text.indexOf(u'<', lt + 1)) {
    if (lt + 3 >= n) return -1;
    if (text[lt + 1] == u'/' && isLetter(text[lt + 2], 'A') && text[lt + 3] == u'>') return lt;
  }
  return -1;
}

QString errorDescription(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return QStringLiteral("Out of memory");
  return QString::fromLocal8Bit(e.what());
}

// A link with every character of code 0 to 26 removed, so line breaks and tabs
// inside a description vanish without a blank.
QString withoutLowControls(QString link) {
  qsizetype k = 0;
  for (qsizetype i = 0; i < link.size(); ++i)
    if (link[i].unicode() > 26) link[k++] = link[i];
  link.truncate(k);
  return link;
}

}  // namespace

QString linkValue(QStringView raw) {
  QStringView v = trimBlanks(raw);
  if (v.startsWith(u'=')) v = trimBlanks(v.sliced(1));
  while (v.startsWith(u'"')) v = trimBlanks(v.sliced(1));
  const qsizetype quote = v.indexOf(u'"');
  if (quote >= 0) v = trimBlanks(v.first(quote));
  while (v.endsWith(u'"')) v = trimBlanks(v.chopped(1));
  return v.toString();
}

void extractLinksFromText(FilterRun& run, QStringView text, const LinkSink& sink) {
  run.begin(QStringLiteral("Extracting links"));
  const qsizetype n = text.size();
  // Each search starts four characters after the last link's "<", inside that
  // link, so that a link in another link's text is found too. Nested starts
  // then share their ">" and "</A>": what one search found serves the next
  // ones as long as it lies ahead, so no stretch of text is searched twice.
  qsizetype gt = -1;         // the last ">" found
  qsizetype endTag = -1;     // the last "</A>" found
  qsizetype nextStart = -1;  // the last link start found ahead of a link
  // A link's value and description run on over the links nested in them, so
  // many unclosed links before one "</A>" copy the text once for each. Pages
  // whose links are not nested share no text between links and stay far below
  // this; past it a link ends where the next one starts, so the links cannot
  // outgrow memory.
  const qsizetype budget = 2 * n + LinkOverlapAllowance;
  qsizetype copied = 0;
  qsizetype pos = 0;
  while (pos < n) {
    const qsizetype lt = text.indexOf(u'<', pos);
    if (lt < 0) break;
    pos = lt + 1;
    if (isLinkStart(text, lt)) {
      // The value starts after "<A HREF" and one more character (normally "=").
      const qsizetype valueStart = lt + 7;
      if (gt < valueStart) gt = text.indexOf(u'>', valueStart);
      if (gt < 0) break;
      if (endTag <= gt) endTag = findEndTag(text, gt + 1);
      if (endTag < 0) break;
      qsizetype limit = n;
      if (copied + (endTag - lt) > budget) {
        if (nextStart <= lt) nextStart = findLinkStart(text, lt + 1);
        if (nextStart >= 0) limit = nextStart;
      }
      QString link = linkValue(text.sliced(valueStart, std::min(gt, limit) - valueStart));
      const QStringView description =
          gt < limit ? trimBlanks(text.sliced(gt + 1, std::min(endTag, limit) - gt - 1))
                     : QStringView();
      if (!description.isEmpty()) {
        link += u',';
        link += description;
      }
      copied += link.size();
      sink(std::move(link));
      pos = lt + 4;
    }
    // The bar shows (position of "<" counted from 1, plus 4) * 80 / length.
    if (run.due(pos) && !run.checkpoint(pos, lt + 5, n, 80)) return;
  }
}

QStringList extractLinksFromText(Program& program, const QString& text, FilterProgress& progress) {
  FilterRun run(program, progress);
  QStringList links;
  try {
    extractLinksFromText(run, text, [&links](QString link) { links.append(std::move(link)); });
  } catch (const std::exception& e) {
    run.fail(errorDescription(e));
  }
  return links;
}

int extractLinksFromFile(Program& program, const QString& path, QStringList& target,
                         FilterProgress& progress, LinkFileInfo* info) {
  // A fresh extraction: an Esc pressed before it began must not end it.
  program.interruptFlag = false;
  FilterRun run(program, progress);
  int total = 0;
  int totalShown = -1;
  auto showRunningTotal = [&] {
    if (total == totalShown) return;
    totalShown = total;
    progress.setStatus(QStringLiteral("Links extracted: ") + QString::number(total));
  };
  // The running total reaches the status panel whenever events run, which is
  // when the panel can show it, and after each piece.
  run.setBeforeEvents(showRunningTotal);
  LinkFileInfo result;
  QString readError;
  try {
    // On a read error the bytes read before it still give their links.
    QByteArray bytes;
    if (!readLargeFile(path, &bytes, &readError) && readError.isEmpty())
      readError = QStringLiteral("Unknown error");
    const QString text = decodeLargeText(bytes, &result.encoding);
    bytes = QByteArray();
    const QStringView all(text);
    for (qsizetype start = 0; start < all.size() && !run.stopped();) {
      qsizetype length = std::min(LinkFilePieceSize, all.size() - start);
      // A character beyond U+FFFF stays whole.
      if (start + length < all.size() && all[start + length - 1].isHighSurrogate() && length > 1)
        --length;
      extractLinksFromText(run, all.sliced(start, length), [&](QString link) {
        target.append(withoutLowControls(std::move(link)));
        ++total;
      });
      showRunningTotal();
      start += length;
    }
  } catch (const std::exception& e) {
    run.fail(errorDescription(e));
  }
  if (!readError.isEmpty()) {
    result.readFailed = true;
    showErrorObject(program, readError);
  }
  result.end = run.end();
  progress.setStatus(QStringLiteral("Total Links extracted: ") + QString::number(total));
  progress.closeProgress();
  if (info) *info = result;
  return total;
}

}  // namespace vt
