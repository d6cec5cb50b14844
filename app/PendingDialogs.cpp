// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/PendingDialogs.h"

#include "ui/QelkitMessages.h"

namespace pelbrook {

bool ShowOptions(QWidget* parent)
{
    ShowPendingDialog(parent, QStringLiteral("The options dialog"));
    return false;
}

void ShowPendingDialog(QWidget*, const QString& name)
{
    showMessageBox(TQelMessageKind::mkInformation, name + QStringLiteral(" is not available in this version."));
}

}  // namespace pelbrook
