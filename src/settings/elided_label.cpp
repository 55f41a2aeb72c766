/*
 * Keeps the whole text in m_fullText and shows only the part that fits the current contents width,
 * cut in the middle. The shown part is recomputed on each setFullText and each resize. The size
 * hints ask only for the width of "..." so layouts may shrink the label freely.
 */
#include "settings/elided_label.h"

#include <QFontMetrics>

namespace vt {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setTextFormat(Qt::PlainText);
}

void ElidedLabel::setFullText(const QString& text) {
  m_fullText = text;
  elide();
}

QSize ElidedLabel::minimumSizeHint() const {
  return QSize(fontMetrics().horizontalAdvance(QStringLiteral("...")), QLabel::minimumSizeHint().height());
}

QSize ElidedLabel::sizeHint() const { return QSize(minimumSizeHint().width(), QLabel::sizeHint().height()); }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  elide();
}

void ElidedLabel::elide() {
  const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, qMax(0, contentsRect().width()));
  if (shown != text()) QLabel::setText(shown);
  setToolTip(shown == m_fullText ? QString() : m_fullText);
}

}  // namespace vt
