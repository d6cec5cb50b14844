// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "ui/QelkitCalcEdit.h"

#include <QString>

#include <optional>

namespace pelbrook {

class TQelCalculator;

// The field the main window converts from: a calculator entry field.
using TFromValueField = TQelCalcEdit;

// A field that takes expressions (4+1/12, 2*sin(30)+1, evaluated in radians) and whose
// button and Alt+Down open `calculator` on its value.
TFromValueField* CreateFromValue(QWidget* parent, TQelCalculator& calculator);

// Why the text, evaluated by the field as `evaluation`, cannot be read as a value
// ("unknown word 'abc'"); nothing when it can.
std::optional<QString> FromTextProblem(const QString& text, const ExpressionOutcome& evaluation);

}  // namespace pelbrook
