/*
 * Keeps a row of tool buttons at their natural widths inside a frame that may be narrower than
 * them. The buttons live in an inner strip widget whose layout is row(). The strip is placed at
 * the left edge, at its own width or the frame's, whichever is larger, so buttons past the frame's
 * right edge are clipped. Both resizeEvent and the strip's layout requests call relayout, which
 * shows the overflow button at the right edge only while the row is too wide. Clicking that button
 * lists hiddenButtons in a menu, and choosing an entry runs m_activate on that button.
 */
#include "editor/overflow_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <algorithm>

namespace vt {

OverflowBar::OverflowBar(QWidget* parent, const QString& name)
    : QFrame(parent), m_strip(new QWidget(this)), m_overflow(new QToolButton(this)) {
  setObjectName(name);
  auto* row = new QHBoxLayout(m_strip);
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(2);
  // Ignored horizontally, so the frame takes whatever width its parent gives it instead of
  // insisting on the row's width.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  m_overflow->setObjectName(QStringLiteral("overflow"));
  m_overflow->setText(QStringLiteral("\u00bb"));
  m_overflow->setToolTip(QStringLiteral("More buttons"));
  m_overflow->setAutoRaise(true);
  m_overflow->setFocusPolicy(Qt::NoFocus);
  // Stays hidden until relayout finds the row wider than the frame.
  m_overflow->hide();
  connect(m_overflow, &QToolButton::clicked, this, &OverflowBar::showMenu);
  // The default action for a menu entry; setActivate can replace it.
  m_activate = [](QToolButton* b) { b->click(); };
  // Lets eventFilter see the strip's LayoutRequest events, which arrive when its buttons change.
  m_strip->installEventFilter(this);
}

QHBoxLayout* OverflowBar::row() const { return static_cast<QHBoxLayout*>(m_strip->layout()); }

QSize OverflowBar::sizeHint() const { return m_strip->sizeHint(); }
QSize OverflowBar::minimumSizeHint() const {
  // Only the overflow button's width is needed, so the frame can shrink until it shows nothing but
  // that button.
  return {m_overflow->sizeHint().width(), m_strip->sizeHint().height()};
}

void OverflowBar::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  relayout();
}

bool OverflowBar::eventFilter(QObject* watched, QEvent* event) {
  // Buttons added, shown or renamed change the row's width.
  if (watched == m_strip && event->type() == QEvent::LayoutRequest) {
    // Tells the parent layout that sizeHint, which is the strip's, may have changed.
    updateGeometry();
    relayout();
  }
  return QFrame::eventFilter(watched, event);
}

void OverflowBar::relayout() {
  const int natural = m_strip->sizeHint().width();
  // The strip is never narrower than the frame, so its layout still fills a wide frame. When it is
  // wider, its right part falls outside the frame and is clipped.
  m_strip->setGeometry(0, 0, std::max(natural, width()), height());
  const bool overflow = natural > width();
  m_overflow->setVisible(overflow);
  if (overflow) {
    const int w = m_overflow->sizeHint().width();
    m_overflow->setGeometry(width() - w, 0, w, height());
    // Raised so that it paints above the strip buttons it covers.
    m_overflow->raise();
  }
}

QList<QToolButton*> OverflowBar::hiddenButtons() const {
  QList<QToolButton*> out;
  if (!m_overflow->isVisible()) return out;
  // A button counts as hidden when any part of it reaches under the overflow button. Example: a
  // frame 200 wide and an overflow button 20 wide give 180; a button at x 170 and 24 wide has
  // right edge 193, so it is listed.
  const int visibleRight = width() - m_overflow->width();
  for (QToolButton* b : m_strip->findChildren<QToolButton*>()) {
    // Buttons hidden on purpose take no room in the row and are not offered.
    if (b->isHidden()) continue;
    const QRect r(b->mapTo(this, QPoint(0, 0)), b->size());
    if (r.right() >= visibleRight) out << b;
  }
  // Sorted left to right by their position in the bar, so the menu follows the row's order.
  std::sort(out.begin(), out.end(), [this](QToolButton* a, QToolButton* b) {
    return a->mapTo(this, QPoint(0, 0)).x() < b->mapTo(this, QPoint(0, 0)).x();
  });
  return out;
}

void OverflowBar::showMenu() {
  QMenu menu(this);
  for (QToolButton* b : hiddenButtons()) {
    // A caption of one letter or digit says little on its own: the tip with it.
    QString text = b->text().isEmpty() ? b->toolTip() : b->text();
    // Example: a button captioned "B" with tip "Bold" becomes "B  (Bold)".
    if (text.size() <= 2 && !b->toolTip().isEmpty()) text += QStringLiteral("  (") + b->toolTip() + u')';
    // Doubled so that the menu shows a literal ampersand instead of treating it as a shortcut
    // marker.
    text.replace(u'&', QStringLiteral("&&"));
    QAction* a = menu.addAction(text);
    a->setEnabled(b->isEnabled());
    a->setToolTip(b->toolTip());
    // If the button is destroyed while the menu is open, the guarded pointer becomes null and the
    // entry does nothing.
    QPointer<QToolButton> target(b);
    connect(a, &QAction::triggered, this, [this, target] {
      if (target) m_activate(target);
    });
  }
  // Opens just below the overflow button and blocks until closed; the menu and its actions are
  // then destroyed with this local object.
  menu.exec(m_overflow->mapToGlobal(QPoint(0, m_overflow->height())));
}

}  // namespace vt
