// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "ui/QelkitNumEdit.h"

#include <QString>

#include <optional>

namespace pelbrook {

// The field the main window converts from. Everything the window does with it goes through
// what the calculator entry field offers as well (AsFloat, Text, decimals, OnChange, OnExit,
// focus and selection), so that field can take its place here alone.
using TFromValueField = TQelFloatEdit;

// A field that takes expressions (4+1/12, 2*sin(30)+1), evaluated in radians.
TFromValueField* CreateFromValue(QWidget* parent);

// Why the text cannot be read as a value ("unknown word 'abc'"); nothing when it can.
std::optional<QString> FromTextProblem(const QString& text);

}  // namespace pelbrook
