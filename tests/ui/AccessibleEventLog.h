// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <vector>

namespace pelbrook {

// What a screen reader's bridge hears while it lives: every event the program sends is
// recorded with the object it speaks of, instead of going to the bridge. Events are sent only
// while a bridge is active, so the program running the test needs a real one.
class AccessibleEventLog {
public:
    struct Entry {
        QAccessible::Event type;
        QAccessibleInterface* target;  // the child the event names, when it names one
        QObject* object;               // the widget that sent it
        QString value;                 // the new value of a value change, the new text of a text change
        QAccessible::State changed;    // the states a state change is about
    };

    AccessibleEventLog()
    {
        s_current = this;
        m_previous = QAccessible::installUpdateHandler(&record);
    }

    ~AccessibleEventLog()
    {
        QAccessible::installUpdateHandler(m_previous);
        s_current = nullptr;
    }

    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    void clear() { m_entries.clear(); }
    const std::vector<Entry>& entries() const { return m_entries; }

    std::vector<Entry> of(QAccessible::Event type) const
    {
        std::vector<Entry> found;
        for (const Entry& entry : m_entries)
            if (entry.type == type)
                found.push_back(entry);
        return found;
    }

private:
    static void record(QAccessibleEvent* event)
    {
        Entry entry{event->type(), event->accessibleInterface(), event->object(), {}, {}};
        if (event->type() == QAccessible::ValueChanged)
            entry.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        if (event->type() == QAccessible::TextUpdated)
            entry.value = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        if (event->type() == QAccessible::StateChanged)
            entry.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        s_current->m_entries.push_back(entry);
    }

    inline static AccessibleEventLog* s_current = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    std::vector<Entry> m_entries;
};

}  // namespace pelbrook
