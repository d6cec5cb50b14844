// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/HistoryList.h"

#include "ui/QelkitAccessible.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace pelbrook {

// The dialog keeps references to the caller's history and keep flag, so clearing here or switching
// keeping off changes the caller's own data at once; both must outlive the dialog.
THistoryDialog::THistoryDialog(QWidget* parent, ConversionHistory& history, bool& keepHistory)
    : QDialog(parent), m_history(history), m_keep(keepHistory)
{
    setObjectName(QStringLiteral("HistoryDialog"));
    setWindowTitle(QStringLiteral("History of Conversions"));
    auto* layout = new QVBoxLayout(this);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("HistoryList"));
    auto* caption = new QLabel(QStringLiteral("&Conversions, newest first:"), this);
    caption->setBuddy(m_list);
    DescribeControl(*m_list, QStringLiteral("Conversions"),
                    QStringLiteral("Enter puts the conversion picked back into the window; Ctrl+C copies its "
                                   "line as the Copy button would."));
    // Enter and a double click both arrive as itemActivated; pick then works from the current row,
    // not from the item passed with the signal.
    connect(m_list, &QListWidget::itemActivated, this, &THistoryDialog::pick);
    // The shortcut is scoped to the list widget, so Ctrl+C copies an entry only while the list has
    // the focus and leaves copying in other controls alone.
    auto* copy = new QShortcut(QKeySequence::Copy, m_list);
    copy->setContext(Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &THistoryDialog::copyLine);

    m_keepBox = new QCheckBox(QStringLiteral("&Keep a history of conversions"), this);
    m_keepBox->setChecked(m_keep);
    DescribeControl(*m_keepBox, m_keepBox->text(),
                    QStringLiteral("Keeps the last 100 conversions across starts; switched off, none is kept "
                                   "and the history is cleared."));
    // Unchecking the box goes through keepChanged, which clears the history immediately rather
    // than when the dialog closes.
    connect(m_keepBox, &QCheckBox::toggled, this, &THistoryDialog::keepChanged);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_clearBtn = buttons->addButton(QStringLiteral("C&lear History"), QDialogButtonBox::ResetRole);
    DescribeControl(*m_clearBtn, m_clearBtn->text(), QStringLiteral("Removes every conversion from the history."));
    connect(m_clearBtn, &QPushButton::clicked, this, &THistoryDialog::clear);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter belongs to the list; no button takes it as the default.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);

    layout->addWidget(caption);
    layout->addWidget(m_list);
    layout->addWidget(m_keepBox);
    layout->addWidget(buttons);
    resize(520, 360);
    // The list is filled last, once the Clear button exists, because fill enables or disables that
    // button.
    fill();
}

void THistoryDialog::fill()
{
    // Rows are rebuilt from scratch in the order of the entries, so a row index is also an index
    // into the history's entries, which pick and copyLine rely on.
    m_list->clear();
    for (const HistoryEntry& entry : m_history.entries)
        m_list->addItem(QString::fromStdString(entry.time) + QStringLiteral("   ")
                        + QString::fromStdString(entry.line));
    // With no entries there is no row 0, so no row becomes current; currentRow then stays negative
    // and pick and copyLine do nothing.
    m_list->setCurrentRow(0);
    m_clearBtn->setEnabled(!m_history.entries.empty());
}

void THistoryDialog::pick()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    // The entry is copied into the optional, so Picked stays valid for the caller even after the
    // history itself changes.
    m_picked = m_history.entries[static_cast<std::size_t>(row)];
    accept();
}

void THistoryDialog::copyLine()
{
    const int row = m_list->currentRow();
    if (row >= 0)
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(m_history.entries[static_cast<std::size_t>(row)].line));
}

void THistoryDialog::clear()
{
    m_history.entries.clear();
    fill();
    // fill has just disabled the Clear button, which may have held the focus, so the focus is
    // moved to the list explicitly.
    m_list->setFocus(Qt::OtherFocusReason);
}

void THistoryDialog::keepChanged(bool keep)
{
    // The flag is written through to the caller's setting; switching keeping back on restores
    // nothing that was cleared.
    m_keep = keep;
    if (!keep)
        clear();
}

}  // namespace pelbrook
