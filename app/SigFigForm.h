// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "app/InfoDialog.h"

class QPlainTextEdit;
class QPushButton;

namespace pelbrook {

// The note on significant figures: how far the results of a conversion can be trusted.
class TSigFigForm : public TInfoDialog {
    Q_OBJECT

public:
    explicit TSigFigForm(QWidget* parent);

private:
    void FormCreate();
    void OkBtnClick() { accept(); }

    QPlainTextEdit* m_memo1 = nullptr;
    QPushButton* m_okBtn = nullptr;
};

// Shows the note modally over the active window.
void ShowSigFigDialog();

}  // namespace pelbrook
