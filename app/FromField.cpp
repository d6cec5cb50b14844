// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/FromField.h"

#include "calculator/QelkitExpression.h"

namespace pelbrook {

TFromValueField* CreateFromValue(QWidget* parent, TQelCalculator& calculator)
{
    auto* field = new TFromValueField(parent);
    field->SetAllowExpressions(true);
    field->SetCalculatorControl(&calculator);
    return field;
}

std::optional<QString> FromTextProblem(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("no value to convert");
    const ExpressionOutcome outcome = evaluateExpressionOutcome(text.toStdString(), TQelAngleMode::eamRadians);
    if (outcome.succeeded())
        return std::nullopt;
    return QString::fromStdString(DescribeFailure(outcome));
}

}  // namespace pelbrook
