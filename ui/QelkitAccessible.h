// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

class QString;
class QToolBar;
class QWidget;

namespace pelbrook {

// Names a control for assistive tools by its caption, without accelerator marks, and gives
// it its hint as tool tip and description.
void DescribeControl(QWidget& control, const QString& caption, const QString& hint);

// Names and explains the button a toolbar shows for the commands that do not fit on it,
// which Qt leaves unnamed.
void DescribeToolbarOverflow(QToolBar& toolbar);

// Makes the library's composite fields and link labels known to assistive tools: the spin
// field as a spin box with its value and range, a field with a button as an unnamed group
// around its editor and button, the link label as a link that can be pressed, a plain frame
// as a panel (or a separator when it is a line).
// Each such widget calls it when made; the first call does the work.
void installFieldAccessibility();

// Asks the screen reader to say `text` when it is free, as news from `source` (an AT-SPI
// announcement). Qt 6.4's bridge offers no announcements, so the signal goes out on the
// bridge's own bus connection, from the object path the bridge gives `source`; without an
// active bridge nothing is sent.
void Announce(QWidget& source, const QString& text);

}  // namespace pelbrook
