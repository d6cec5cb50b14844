// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "app/InfoDialog.h"

namespace pelbrook {

class TQelkitLabel;
class TQelUrlLabel;

// The program's details: its version and documents, the libraries and tools it is built
// from, and the reference works behind its units; also where its settings are kept.
class TAboutForm : public TPagedInfoDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent);

private:
    void FormCreate();
    void buildAboutPage();
    void buildProductsPage();
    void buildCreditsPage();

    TQelkitLabel* m_releasedLbl = nullptr;
    TQelkitLabel* m_copyrightLbl = nullptr;
    TQelUrlLabel* m_configLbl = nullptr;
};

// Shows the dialog modally over the active window, on its About page.
void ShowAboutDialog();

}  // namespace pelbrook
