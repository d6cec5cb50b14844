// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

class QTabWidget;

namespace pelbrook {

class TQelUICtrl;

// The tabbed pages of the dialogs: Verdana at 13 pixels for the pages and their tabs, the
// active tab bold in the hot-light colour, and the tab under the mouse in that colour too
// when the look controller tracks the mouse.
void StylePageControl(QTabWidget& pc, const TQelUICtrl& look);

}  // namespace pelbrook
