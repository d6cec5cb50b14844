// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/PendingDialogs.h"

#include "ui/QelkitMessages.h"

namespace pelbrook {

bool ShowOptions(QWidget*)
{
    showMessageBox(TQelMessageKind::mkInformation,
                   QStringLiteral("The options dialog is not available in this version."));
    return false;
}

}  // namespace pelbrook
