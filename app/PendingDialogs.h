// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QString>

class QWidget;

namespace pelbrook {

// The options dialog: true when the user accepted changed settings. Until the dialog is
// built it says so and changes nothing.
bool ShowOptions(QWidget* parent);

// The information dialogs and commands not built yet: each says so in a plain box.
void ShowPendingDialog(QWidget* parent, const QString& name);

}  // namespace pelbrook
