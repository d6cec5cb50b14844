// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "settings/ConversionHistory.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace pelbrook {

// The conversions entered last, newest first: Enter (or a double click) puts the one picked
// back into the window, Ctrl+C copies its line as the Copy button would. Here too are the
// choice to keep a history at all and the command that clears it.
class THistoryDialog : public QDialog {
    Q_OBJECT

public:
    THistoryDialog(QWidget* parent, ConversionHistory& history, bool& keepHistory);

    // The entry picked, once the dialog was accepted.
    const std::optional<HistoryEntry>& Picked() const { return m_picked; }

private:
    void fill();
    void pick();
    void copyLine();
    void clear();
    void keepChanged(bool keep);

    ConversionHistory& m_history;
    bool& m_keep;
    QListWidget* m_list = nullptr;
    QCheckBox* m_keepBox = nullptr;
    QPushButton* m_clearBtn = nullptr;
    std::optional<HistoryEntry> m_picked;
};

}  // namespace pelbrook
