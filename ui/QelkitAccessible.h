// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

class QString;
class QWidget;

namespace pelbrook {

// Names a control for assistive tools by its caption, without accelerator marks, and gives
// it its hint as tool tip and description.
void DescribeControl(QWidget& control, const QString& caption, const QString& hint);

// Makes the library's composite fields and link labels known to assistive tools: the spin
// field as a spin box with its value and range, the link label as a link that can be pressed.
// Each such widget calls it when made; the first call does the work.
void installFieldAccessibility();

}  // namespace pelbrook
