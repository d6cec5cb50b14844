// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QString>

class QWidget;

namespace pelbrook {

// The information dialogs and commands not built yet: each says so in a plain box.
void ShowPendingDialog(QWidget* parent, const QString& name);

}  // namespace pelbrook
