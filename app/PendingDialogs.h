// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

class QWidget;

namespace pelbrook {

// The options dialog: true when the user accepted changed settings. Until the dialog is
// built it says so and changes nothing.
bool ShowOptions(QWidget* parent);

}  // namespace pelbrook
