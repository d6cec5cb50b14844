// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QLabel>

namespace pelbrook {

// A calculator display: a sunken, right-aligned text that draws itself smaller rather than
// clipping a text too long for its width. Its accessible name says what it shows.
class TQelCalcDisplay : public QLabel {
public:
    TQelCalcDisplay(const QString& name, QWidget* parent);

    void ShowText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pelbrook
