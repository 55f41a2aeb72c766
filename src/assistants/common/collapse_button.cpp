/*
 * A tool button that folds a window to a short height by hiding one part of it, and unfolds it
 * back to the height it had with everything shown. Each click flips the state, and
 * collapsedChanged reports the new one.
 */
#include "assistants/common/collapse_button.h"

#include <QLayout>

namespace vt {

CollapseButton::CollapseButton(QWidget* window, QWidget* extraPart, int collapsedPixels,
                               QWidget* parent)
    : QToolButton(parent),
      m_window(window),
      m_extra(extraPart),
      m_collapsedPixels(collapsedPixels) {
  setArrowType(Qt::UpArrow);
  setFixedSize(28, 20);
  setToolTip(QString());
  connect(this, &QToolButton::clicked, this, [this] { setCollapsed(!m_collapsed); });
}

void CollapseButton::rememberFullSize() {
  const QSize full = m_window->sizeHint();
  m_fullHeight = full.height();
  m_window->setFixedWidth(full.width());
}

void CollapseButton::setCollapsed(bool collapsed) {
  // If rememberFullSize was not called, the first fold or unfold measures the full size here, and
  // that also fixes the window's width.
  if (m_fullHeight == 0) rememberFullSize();
  m_collapsed = collapsed;
  setArrowType(collapsed ? Qt::DownArrow : Qt::UpArrow);
  if (collapsed) {
    m_extra->hide();
    // Never squeeze the upper part, whatever the font.
    int needed = 0;
    if (QLayout* layout = m_window->layout()) {
      layout->invalidate();
      // Invalidating first makes the minimum height reflect the hidden part. With 120 folded
      // pixels and 140 needed, the window gets 140.
      needed = layout->minimumSize().height();
    }
    m_window->setFixedHeight(std::max(m_collapsedPixels, needed));
  } else {
    m_extra->show();
    m_window->setFixedHeight(m_fullHeight);
  }
  Q_EMIT collapsedChanged(collapsed);
}

}  // namespace vt
