// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

class QToolBar;

namespace pelbrook {

// A part of a widget that assistive tools see as an object of its own though it is no widget
// (a tab of a strip, an item of a list): a leaf under the widget's interface, with no object
// and no text to set, and one action, which `act` carries out while the part is valid.
class TQelPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TQelPartAccessible(QWidget* owner, QAccessible::Role role, QString action);

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_owner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return m_role; }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override { return {m_action}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override;

protected:
    // The widget the part belongs to; null once that is gone.
    QWidget* owner() const { return m_owner; }
    // What every part shows of its widget: it can be selected and focused, and it is hidden or
    // disabled with the widget. Only for a valid part.
    QAccessible::State ownerState() const;
    virtual void act() = 0;

private:
    QPointer<QWidget> m_owner;
    QAccessible::Role m_role;
    QString m_action;
};

// The interfaces a widget's interface made for its parts, each registered once and kept under
// the part's index, as assistive tools hold on to the objects they were given; they are let go
// when replaced and with the keeper.
class TQelPartInterfaces {
public:
    TQelPartInterfaces() = default;
    TQelPartInterfaces(const TQelPartInterfaces&) = delete;
    TQelPartInterfaces& operator=(const TQelPartInterfaces&) = delete;
    ~TQelPartInterfaces();

    // The interface kept under `index`, or null.
    QAccessibleInterface* Find(int index) const;
    // Registers `part` under `index`, letting go of the one kept there before; gives `part`.
    QAccessibleInterface* Keep(int index, QAccessibleInterface* part);
    bool Holds(const QAccessibleInterface* part) const;

private:
    QHash<int, QAccessible::Id> m_ids;
};

// Names a control for assistive tools by its caption, without accelerator marks, and gives
// it its hint as tool tip and description.
void DescribeControl(QWidget& control, const QString& caption, const QString& hint);

// Names and explains the button a toolbar shows for the commands that do not fit on it,
// which Qt leaves unnamed.
void DescribeToolbarOverflow(QToolBar& toolbar);

// Makes the library's composite fields and link labels known to assistive tools: the spin
// field as a spin box with its value and range, a field with a button as an unnamed group
// around its editor and button, the link label as a link that can be pressed, a plain frame
// as a panel (or a separator when it is a line).
// Each such widget calls it when made; the first call does the work.
void installFieldAccessibility();

// Asks the screen reader to say `text` when it is free, as news from `source` (an AT-SPI
// announcement). Qt 6.4's bridge offers no announcements, so the signal goes out on the
// bridge's own bus connection, from the object path the bridge gives `source`; without an
// active bridge nothing is sent.
void Announce(QWidget& source, const QString& text);

}  // namespace pelbrook
