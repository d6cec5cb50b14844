// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/FromField.h"

namespace pelbrook {

TFromValueField* CreateFromValue(QWidget* parent, TQelCalculator& calculator)
{
    auto* field = new TFromValueField(parent);
    field->SetAllowExpressions(true);
    field->SetCalculatorControl(&calculator);
    return field;
}

std::optional<QString> FromTextProblem(const QString& text, const ExpressionOutcome& evaluation)
{
    // Blank or whitespace-only text is tested before the evaluation is consulted, so it is always
    // reported as having no value to convert, whatever the evaluation says about it.
    if (text.trimmed().isEmpty())
        return QStringLiteral("no value to convert");
    if (evaluation.succeeded())
        return std::nullopt;
    return QString::fromStdString(DescribeFailure(evaluation));
}

}  // namespace pelbrook
