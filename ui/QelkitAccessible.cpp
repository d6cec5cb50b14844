// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitAccessible.h"

#include "ui/QelkitLabel.h"
#include "ui/QelkitPanel.h"
#include "ui/QelkitSpinEdit.h"
#include "ui/QelkitUrlLabel.h"

#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFrame>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace pelbrook {

namespace {

// The spin field holds its editor, which carries the label's name, the text and the keyboard
// focus (so the focus is told once, by the editor); the spin field adds the role, the value
// and the range. Focusing the spin field focuses its editor.
class SpinFieldAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinFieldAccessible(TQelPosSpinEdit* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.focusable = true;
        shown.focused = false;
        return shown;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return spin().Text();
        if (kind == QAccessible::Name && spin().accessibleName().isEmpty())
            return QAccessible::queryAccessibleInterface(spin().focusProxy())->text(QAccessible::Name);
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return spin().Value(); }
    void setCurrentValue(const QVariant& value) override { spin().SetValue(value.toLongLong()); }
    QVariant maximumValue() const override { return spin().Max(); }
    QVariant minimumValue() const override { return spin().Min(); }
    QVariant minimumStepSize() const override { return spin().Step(); }

private:
    TQelPosSpinEdit& spin() const { return *static_cast<TQelPosSpinEdit*>(widget()); }
};

// A link label is a link: named by its caption, valued by the completed link, opened by
// the press action as by a click.
class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(TQelUrlLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.linked = true;
        return shown;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return CompleteLink(label().URL(), label().URLType(), label().CustomPrefix());
        if (kind == QAccessible::Name && label().accessibleName().isEmpty())
            return PlainCaption(label().Caption());
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            label().OpenLink();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TQelUrlLabel& label() const { return *static_cast<TQelUrlLabel*>(widget()); }
};

// A field made of an editor and a button holds them as an unnamed group: the editor carries
// the field's name and the keyboard focus, so neither is told twice.
class ButtonFieldAccessible : public QAccessibleWidget {
public:
    explicit ButtonFieldAccessible(QWidget* field) : QAccessibleWidget(field, QAccessible::Grouping) {}

    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.focused = false;
        shown.focusable = false;
        return shown;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name || kind == QAccessible::Description ? QString()
                                                                             : QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* fieldAccessible(const QString&, QObject* object)
{
    if (auto* spin = dynamic_cast<TQelPosSpinEdit*>(object))
        return new SpinFieldAccessible(spin);
    if (auto* field = dynamic_cast<TQelCustomBtnPanel*>(object))
        return new ButtonFieldAccessible(field);
    // A plain frame holding controls is a panel to assistive tools, a line is a separator.
    if (object->metaObject() == &QFrame::staticMetaObject) {
        auto* frame = static_cast<QFrame*>(object);
        const bool line = frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
        return new QAccessibleWidget(frame, line ? QAccessible::Separator : QAccessible::Grouping);
    }
    if (auto* link = qobject_cast<TQelUrlLabel*>(object))
        return new LinkLabelAccessible(link);
    return nullptr;
}

}  // namespace

TQelPartAccessible::TQelPartAccessible(QWidget* owner, QAccessible::Role role, QString action)
    : m_owner(owner), m_role(role), m_action(std::move(action))
{
}

void* TQelPartAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

void TQelPartAccessible::doAction(const QString& action)
{
    if (action == m_action && isValid())
        act();
}

QAccessible::State TQelPartAccessible::ownerState() const
{
    QAccessible::State shown;
    shown.selectable = true;
    shown.focusable = true;
    shown.invisible = !m_owner->isVisible();
    shown.disabled = !m_owner->isEnabled();
    return shown;
}

TQelPartInterfaces::~TQelPartInterfaces()
{
    for (const QAccessible::Id id : std::as_const(m_ids))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TQelPartInterfaces::Find(int index) const
{
    const auto known = m_ids.constFind(index);
    return known == m_ids.constEnd() ? nullptr : QAccessible::accessibleInterface(*known);
}

QAccessibleInterface* TQelPartInterfaces::Keep(int index, QAccessibleInterface* part)
{
    if (const auto known = m_ids.constFind(index); known != m_ids.constEnd())
        QAccessible::deleteAccessibleInterface(*known);
    m_ids.insert(index, QAccessible::registerAccessibleInterface(part));
    return part;
}

bool TQelPartInterfaces::Holds(const QAccessibleInterface* part) const
{
    return std::any_of(m_ids.cbegin(), m_ids.cend(),
                       [part](QAccessible::Id id) { return QAccessible::accessibleInterface(id) == part; });
}

void installFieldAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(fieldAccessible);
        return true;
    }();
    (void)installed;
}

void Announce(QWidget& source, const QString& text)
{
    if (!QAccessible::isActive())
        return;
    // The connection Qt's bridge opened to the accessibility bus, by the name it gave it;
    // a screen reader looks the announcing object up on the connection it came from.
    const QDBusConnection bridge(QStringLiteral("a11y"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&source);
    if (!bridge.isConnected() || !accessible)
        return;
    const QString objects = QStringLiteral("/org/a11y/atspi/accessible/");
    QDBusMessage announcement =
        QDBusMessage::createSignal(objects + QString::number(QAccessible::uniqueId(accessible)),
                                   QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("Announcement"));
    QDBusArgument application;
    application.beginStructure();
    application << bridge.baseService() << QDBusObjectPath(objects + QStringLiteral("root"));
    application.endStructure();
    constexpr int Polite = 1;
    announcement << QString() << Polite << 0 << QVariant::fromValue(QDBusVariant(text))
                 << QVariant::fromValue(application);
    bridge.send(announcement);
}

void DescribeControl(QWidget& control, const QString& caption, const QString& hint)
{
    control.setAccessibleName(PlainCaption(caption));
    control.setAccessibleDescription(hint);
    control.setToolTip(hint);
}

void DescribeToolbarOverflow(QToolBar& toolbar)
{
    // The bar makes the button with itself, under this name of Qt's.
    if (auto* more = toolbar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        DescribeControl(*more, QStringLiteral("More commands"),
                        QStringLiteral("Shows the commands that do not fit on the toolbar."));
}

}  // namespace pelbrook
