// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/PendingDialogs.h"

#include "ui/QelkitMessages.h"

namespace pelbrook {

void ShowPendingDialog(QWidget*, const QString& name)
{
    showMessageBox(TQelMessageKind::mkInformation, name + QStringLiteral(" is not available in this version."));
}

}  // namespace pelbrook
