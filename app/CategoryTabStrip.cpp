// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/CategoryTabStrip.h"

#include "ui/QelkitAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace pelbrook {

namespace {

// One tab of the strip as assistive tools see it: a page tab named by its caption, selected
// when it is the strip's tab, focused when it is that and the strip has the keyboard focus.
// Its action presses the tab as a click would.
class TabAccessible : public TQelPartAccessible {
public:
    // One interface per tab index. The strip is its owner, and pressAction is its one action.
    TabAccessible(TCategoryTabStrip* strip, int index)
        : TQelPartAccessible(strip, QAccessible::PageTab, pressAction()), m_index(index)
    {
    }

    int index() const { return m_index; }

    // A tab whose index is at or past Count, as after SetTabs shortens the list, is invalid. Its
    // name, rectangle and state are then empty.
    bool isValid() const override { return strip() && m_index < strip()->Count(); }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? strip()->Caption(m_index) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // TabRect is in the strip's coordinates. Accessible rectangles are in screen coordinates,
        // so the top-left corner is mapped to global.
        const QRect tab = strip()->TabRect(m_index);
        return QRect(strip()->mapToGlobal(tab.topLeft()), tab.size());
    }

    QAccessible::State state() const override
    {
        if (!isValid())
            return {};
        // The tab starts from the strip's own state; only selected and focused are overridden.
        QAccessible::State shown = ownerState();
        shown.selected = m_index == strip()->TabIndex();
        shown.focused = shown.selected && strip()->hasFocus();
        return shown;
    }

private:
    TCategoryTabStrip* strip() const { return static_cast<TCategoryTabStrip*>(owner()); }
    // Pressing goes through Choose and pick, so it runs OnChange just as a click does.
    void act() override { strip()->Choose(m_index); }

    int m_index;
};

// The strip as a page tab list whose children are its tabs, each made once.
class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TCategoryTabStrip* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}

    int childCount() const override { return strip().Count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Interfaces are made on first request and kept in m_tabs, so repeated calls for an index
        // return the same object. m_tabs is mutable because child() is const.
        if (QAccessibleInterface* known = m_tabs.Find(index))
            return known;
        return m_tabs.Keep(index, new TabAccessible(&strip(), index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only TabAccessible objects are kept in m_tabs, so the cast is made only after Holds
        // confirms the child is one of them.
        return m_tabs.Holds(child) ? static_cast<const TabAccessible*>(child)->index() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The screen point is mapped into the strip, and the tab rectangles are searched in order.
        // A point between tabs or below the last row gives null.
        const QPoint point = strip().mapFromGlobal(QPoint(x, y));
        for (int index = 0; index < childCount(); ++index)
            if (strip().TabRect(index).contains(point))
                return child(index);
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        // When the strip has the focus with no tab selected, child(-1) gives null.
        return strip().hasFocus() ? child(strip().TabIndex()) : nullptr;
    }

private:
    TCategoryTabStrip& strip() const { return *static_cast<TCategoryTabStrip*>(widget()); }

    mutable TQelPartInterfaces m_tabs;
};

QAccessibleInterface* tabStripAccessible(const QString&, QObject* object)
{
    // Null for any other object, which leaves that object to other factories.
    if (auto* strip = qobject_cast<TCategoryTabStrip*>(object))
        return new TabStripAccessible(strip);
    return nullptr;
}

}  // namespace

TCategoryTabStrip::TCategoryTabStrip(QWidget* parent) : QWidget(parent)
{
    // The static's initialiser installs the factory once per process, when the first strip is
    // constructed. The cast to void only silences the unused-variable warning.
    static const bool accessible = [] {
        QAccessible::installFactory(tabStripAccessible);
        return true;
    }();
    (void)accessible;
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking gives move events with no button held, and WA_Hover gives the leave events;
    // together they keep m_hot current.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TCategoryTabStrip::SetTabs(const QStringList& captions)
{
    // Clearing the widths makes captionAdvance measure the new captions. The first tab is
    // selected, or none when the list is empty. Neither OnChange nor an accessibility event is
    // sent.
    m_captions = captions;
    m_advances.widths.clear();
    m_index = captions.isEmpty() ? -1 : 0;
    relayout();
}

void TCategoryTabStrip::SetTabIndex(int index)
{
    const int previous = m_index;
    // Any out-of-range index becomes -1. Assistive tools hear only of a real change, but the strip
    // is always repainted.
    m_index = index >= 0 && index < Count() ? index : -1;
    if (m_index != previous)
        announceSelection(previous);
    update();
}

void TCategoryTabStrip::announceSelection(int previous)
{
    QAccessible::State selected;
    selected.selected = true;
    // Both the tab losing the selection and the tab gaining it get a state-change event, and -1 is
    // skipped. Moving from tab 2 to tab 3 sends events for children 2 and 3.
    for (const int tab : {previous, m_index}) {
        if (tab < 0)
            continue;
        QAccessibleStateChangeEvent change(this, selected);
        change.setChild(tab);
        QAccessible::updateAccessibility(&change);
    }
    if (m_index >= 0 && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(m_index);
        QAccessible::updateAccessibility(&focus);
    }
}

void TCategoryTabStrip::SelectNeighbour(bool forward)
{
    if (Count() == 0)
        return;
    // A step of Count − 1 moves back by one, modulo Count. With 5 tabs, going back from 0 gives (0
    // + 4) % 5 = 4, and going forward from 4 gives 0. With no tab selected, either direction picks
    // 0. With one tab, pick ignores the unchanged index.
    const int step = forward ? 1 : Count() - 1;
    pick(m_index < 0 ? 0 : (m_index + step) % Count());
}

QSize TCategoryTabStrip::tabSize(int index) const
{
    // The style adds its own margins to the text, as it does for its tab bars.
    QStyleOptionTab option;
    initTabOption(option, index);
    // The width is the caption's advance plus the style's horizontal tab space. The height is the
    // font height plus the vertical tab space.
    const QSize text(captionAdvance(index) + style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
                     fontMetrics().height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, text, this);
}

// Every layout, resize and size hint measures all the captions, so their widths are kept
// for the font and resolution they were measured in.
int TCategoryTabStrip::captionAdvance(int index) const
{
    Advances::Subject subject{font(), logicalDpiX()};
    // The widths are measured again when the font or resolution differs, or when their count no
    // longer matches the captions, as after SetTabs clears them. The index must lie within the
    // captions.
    if (m_advances.subject != subject || m_advances.widths.size() != m_captions.size()) {
        const QFontMetrics metrics = fontMetrics();
        m_advances.widths.clear();
        for (const QString& caption : m_captions)
            m_advances.widths.append(metrics.horizontalAdvance(caption));
        m_advances.subject = std::move(subject);
    }
    return m_advances.widths[index];
}

void TCategoryTabStrip::initTabOption(QStyleOptionTab& option, int index) const
{
    option.initFrom(this);
    option.text = m_captions[index];
    option.shape = QTabBar::RoundedNorth;
    // initFrom copies the whole widget's hover and focus state. Clearing it lets only the selected
    // tab and the hot tab show theirs. The focus frame is drawn in paintEvent.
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
        // Tabs wrap greedily. A tab starts a new row when it would pass the width, unless it is
        // first in its row, so a tab wider than the strip still gets a row of its own. The row
        // drops by the height of the tab that wraps. At width 200, three 80-wide tabs sit at x 0
        // and 80, then the third goes to a second row, giving 2 rows.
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
    // The stored rectangles serve painting, hit tests and TabRect. updateGeometry is needed
    // because the height for the width may have changed.
    m_rowCount = layoutTabs(width(), &m_rects);
    updateGeometry();
    update();
}

int TCategoryTabStrip::heightForWidth(int width) const
{
    QVector<QRect> rects;
    layoutTabs(width, &rects);
    // The last rectangle lies in the lowest row, so its bottom plus one is the height. With no
    // tabs, the height is 0.
    return rects.isEmpty() ? 0 : rects.last().bottom() + 1;
}

QSize TCategoryTabStrip::sizeHint() const
{
    // Before the first layout the width is 0, so 600 is assumed.
    return {width() > 0 ? width() : 600, heightForWidth(width() > 0 ? width() : 600)};
}

QSize TCategoryTabStrip::minimumSizeHint() const
{
    // The strip can shrink to the width of a single tab.
    return Count() > 0 ? tabSize(0) : QSize();
}

void TCategoryTabStrip::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < Count(); ++i) {
        QStyleOptionTab option;
        initTabOption(option, i);
        // This relies on m_rects matching the captions, which holds because SetTabs, resizes and
        // font or style changes all relayout.
        option.rect = m_rects[i];
        painter.drawControl(QStyle::CE_TabBarTab, option);
        if (i == m_index && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            // The focus frame is inset 3 pixels inside the selected tab, and drawn only while the
            // strip has the focus.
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
    // -1 when the point lies in no tab.
    return -1;
}

void TCategoryTabStrip::pick(int index)
{
    // -1 and the current index are ignored, so OnChange runs only on a real change. It runs after
    // SetTabIndex, so a handler sees the new TabIndex.
    if (index < 0 || index == m_index)
        return;
    SetTabIndex(index);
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
    // A tab is taken on the press of the left button, not on its release.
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
        // The arrows stop at the ends instead of wrapping, unlike SelectNeighbour. With no tab
        // selected, Right gives min(0, Count − 1) = 0 and Left gives max(−2, 0) = 0. With no tabs,
        // Right and End give -1, which pick ignores.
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
        // Other keys, Tab among them, go to the base class.
        QWidget::keyPressEvent(event);
    }
}

// The focus rests on the selected tab, which a screen reader names.
void TCategoryTabStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Nothing is announced while no tab is selected.
    if (m_index >= 0) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(m_index);
        QAccessible::updateAccessibility(&focus);
    }
}

void TCategoryTabStrip::changeEvent(QEvent* event)
{
    // A new font or style changes the tab sizes. Relayout remeasures them, since captionAdvance
    // sees the new font.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        relayout();
    QWidget::changeEvent(event);
}

}  // namespace pelbrook
