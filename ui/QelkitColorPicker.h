// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitColor.h"

#include <QComboBox>

namespace pelbrook {

// A drop-down list of colours, each with a swatch: the program's named colours, the web
// colour names, the palette's system colours and, last, "Custom…", which opens the colour
// dialog. Any colour value can be selected; one without an entry gets an entry of its own
// named by its settings text, so a value read from the settings file is kept as it is.
class TQelColorPicker : public QComboBox {
    Q_OBJECT

public:
    explicit TQelColorPicker(QWidget* parent = nullptr);

    TQelColor SelectColor() const;
    void SetSelectColor(TQelColor colour);

protected:
    void changeEvent(QEvent* event) override;

private:
    void addColour(const QString& name, TQelColor colour);
    void paintSwatches();
    void paintSwatch(int index);
    void itemActivated(int index);
    int otherIndex() const;
    void describeChoice();

    int m_customIndex = -1;
    int m_shownIndex = 0;  // the colour selected before "Custom…" was chosen
};

}  // namespace pelbrook
