// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QLineEdit>

namespace pelbrook {

// A calculator display: a sunken, right-aligned text that draws itself smaller rather than
// clipping a text too long for its width. It is a read-only text field underneath, so
// assistive tools read what it shows and hear of every change as a text change; its
// accessible name says what it shows.
class TQelCalcDisplay : public QLineEdit {
    Q_OBJECT

public:
    TQelCalcDisplay(const QString& name, QWidget* parent);

    void ShowText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pelbrook
