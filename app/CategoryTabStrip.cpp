// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/CategoryTabStrip.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace pelbrook {

TCategoryTabStrip::TCategoryTabStrip(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TCategoryTabStrip::SetTabs(const QStringList& captions)
{
    m_captions = captions;
    m_index = captions.isEmpty() ? -1 : 0;
    relayout();
}

void TCategoryTabStrip::SetTabIndex(int index)
{
    m_index = index >= 0 && index < Count() ? index : -1;
    setAccessibleDescription(Caption(m_index));
    update();
}

void TCategoryTabStrip::SelectNeighbour(bool forward)
{
    if (Count() == 0)
        return;
    const int step = forward ? 1 : Count() - 1;
    pick(m_index < 0 ? 0 : (m_index + step) % Count());
}

QSize TCategoryTabStrip::tabSize(int index) const
{
    // The style adds its own margins to the text, as it does for its tab bars.
    QStyleOptionTab option;
    initTabOption(option, index);
    const QFontMetrics metrics = fontMetrics();
    const QSize text(metrics.horizontalAdvance(m_captions[index])
                         + style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
                     metrics.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, text, this);
}

void TCategoryTabStrip::initTabOption(QStyleOptionTab& option, int index) const
{
    option.initFrom(this);
    option.text = m_captions[index];
    option.shape = QTabBar::RoundedNorth;
    option.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (index == m_index)
        option.state |= QStyle::State_Selected;
    if (index == m_hot)
        option.state |= QStyle::State_MouseOver;
}

int TCategoryTabStrip::layoutTabs(int width, QVector<QRect>* rects) const
{
    int x = 0;
    int y = 0;
    int rows = Count() > 0 ? 1 : 0;
    for (int i = 0; i < Count(); ++i) {
        const QSize size = tabSize(i);
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += size.height();
            ++rows;
        }
        if (rects)
            rects->append(QRect(QPoint(x, y), size));
        x += size.width();
    }
    return rows;
}

void TCategoryTabStrip::relayout()
{
    m_rects.clear();
    m_rowCount = layoutTabs(width(), &m_rects);
    updateGeometry();
    update();
}

int TCategoryTabStrip::heightForWidth(int width) const
{
    QVector<QRect> rects;
    layoutTabs(width, &rects);
    return rects.isEmpty() ? 0 : rects.last().bottom() + 1;
}

QSize TCategoryTabStrip::sizeHint() const
{
    return {width() > 0 ? width() : 600, heightForWidth(width() > 0 ? width() : 600)};
}

QSize TCategoryTabStrip::minimumSizeHint() const
{
    return Count() > 0 ? tabSize(0) : QSize();
}

void TCategoryTabStrip::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < Count(); ++i) {
        QStyleOptionTab option;
        initTabOption(option, i);
        option.rect = m_rects[i];
        painter.drawControl(QStyle::CE_TabBarTab, option);
        if (i == m_index && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = m_rects[i].adjusted(3, 3, -3, -3);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
}

void TCategoryTabStrip::resizeEvent(QResizeEvent*)
{
    relayout();
}

int TCategoryTabStrip::tabAt(const QPoint& point) const
{
    for (int i = 0; i < m_rects.size(); ++i) {
        if (m_rects[i].contains(point))
            return i;
    }
    return -1;
}

void TCategoryTabStrip::pick(int index)
{
    if (index < 0 || index == m_index)
        return;
    SetTabIndex(index);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    if (OnChange)
        OnChange();
}

void TCategoryTabStrip::setHot(int index)
{
    if (index == m_hot)
        return;
    m_hot = index;
    update();
}

void TCategoryTabStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pick(tabAt(event->position().toPoint()));
}

void TCategoryTabStrip::mouseMoveEvent(QMouseEvent* event)
{
    setHot(tabAt(event->position().toPoint()));
}

void TCategoryTabStrip::leaveEvent(QEvent*)
{
    setHot(-1);
}

void TCategoryTabStrip::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        pick(std::min(m_index + 1, Count() - 1));
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        pick(std::max(m_index - 1, 0));
        break;
    case Qt::Key_Home:
        pick(0);
        break;
    case Qt::Key_End:
        pick(Count() - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TCategoryTabStrip::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        relayout();
    QWidget::changeEvent(event);
}

}  // namespace pelbrook
