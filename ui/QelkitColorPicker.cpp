// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitColorPicker.h"

#include "look/QelkitColorNames.h"
#include "ui/QelkitColor.h"

#include <QColorDialog>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

#include <utility>

namespace pelbrook {

namespace {

constexpr int ColourRole = Qt::UserRole;
constexpr int OtherRole = Qt::UserRole + 1;  // the entry of a value that has none of its own

bool isSentinel(TQelColor colour)
{
    return colour == clNone || colour == clDefault;
}

// "clMoneyGreen" reads "MoneyGreen" in the list.
QString shownName(std::string_view name)
{
    if (name.starts_with("cl"))
        name.remove_prefix(2);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A system colour follows the desktop's palette; it reads as what it colours there:
// "clBtnFace" -> "Button face (system)", "clInfoBk" -> "Tool tip background (system)".
QString systemColourName(std::string_view name)
{
    static const std::pair<const char*, const char*> abbreviations[] = {
        {"Btn", "Button "},   {"Bk", "Background "}, {"Info", "Tool Tip "},
        {"3DDk", "3D Dark "}, {"3D", "3D "},         {"AppWorkSpace", "Application Workspace "},
    };
    QString spaced = shownName(name);
    for (const auto& [abbreviation, words] : abbreviations)
        spaced.replace(QLatin1String(abbreviation), QLatin1String(words));
    // A capital after a small letter starts a word: "WindowFrame" -> "Window Frame".
    spaced.replace(QRegularExpression(QStringLiteral("([a-z])([A-Z])")), QStringLiteral("\\1 \\2"));
    QString sentence = spaced.simplified().toLower();
    sentence[0] = sentence[0].toUpper();
    return sentence + QStringLiteral(" (system)");
}

// "#FFFF80" for a colour of its own ($0080FFFF); the settings file's text for any other value.
QString otherName(TQelColor colour)
{
    if (colour.value() >> 24 != 0)
        return QString::fromStdString(ColourToText(colour));
    return QColor(colour.red(), colour.green(), colour.blue()).name().toUpper();
}

QPixmap swatch(const QColor& fill, const QColor& frame, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(frame);
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(frame, Qt::BDiagPattern));
    painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    return pixmap;
}

}  // namespace

TQelColorPicker::TQelColorPicker(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(16);
    for (const NamedColour& named : ColourNames()) {
        if (!named.colour.isSystem() && !isSentinel(named.colour))
            addColour(shownName(named.name), named.colour);
    }
    insertSeparator(count());
    for (const QString& name : QColor::colorNames()) {
        const QColor web(name);
        if (web.alpha() != 255)
            continue;  // "transparent": a colour value has no alpha
        addColour(name,
                  TQelColor::fromRgb(static_cast<std::uint8_t>(web.red()), static_cast<std::uint8_t>(web.green()),
                                     static_cast<std::uint8_t>(web.blue())));
    }
    insertSeparator(count());
    for (const NamedColour& named : ColourNames()) {
        if (named.colour.isSystem())
            addColour(systemColourName(named.name), named.colour);
    }
    insertSeparator(count());
    addItem(tr("Custom…"));
    m_customIndex = count() - 1;
    paintSwatches();
    connect(this, &QComboBox::activated, this, &TQelColorPicker::itemActivated);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index != m_customIndex)
            m_shownIndex = index;
        describeChoice();
    });
}

void TQelColorPicker::addColour(const QString& name, TQelColor colour)
{
    addItem(name, QVariant::fromValue(colour.value()));
}

TQelColor TQelColorPicker::SelectColor() const
{
    return TQelColor(itemData(m_shownIndex, ColourRole).toUInt());
}

void TQelColorPicker::SetSelectColor(TQelColor colour)
{
    int index = findData(QVariant::fromValue(colour.value()), ColourRole);
    if (index < 0) {
        index = otherIndex();
        if (index < 0) {
            insertItem(m_customIndex, QString());
            index = m_customIndex++;
            setItemData(index, true, OtherRole);
        }
        setItemText(index, otherName(colour));
        setItemData(index, QVariant::fromValue(colour.value()), ColourRole);
        paintSwatch(index);
    }
    setCurrentIndex(index);
    describeChoice();
}

// A colour without a name shows as #RRGGBB; a screen reader is given its channels as well.
void TQelColorPicker::describeChoice()
{
    const QVariant value = itemData(m_shownIndex, ColourRole);
    const bool unnamed = itemData(m_shownIndex, OtherRole).toBool() && value.isValid();
    const QColor colour = unnamed ? toQColor(TQelColor(value.toUInt()), palette()) : QColor();
    setAccessibleDescription(
        colour.isValid() ? tr("red %1, green %2, blue %3").arg(colour.red()).arg(colour.green()).arg(colour.blue())
                         : QString());
}

int TQelColorPicker::otherIndex() const
{
    return findData(true, OtherRole);
}

void TQelColorPicker::itemActivated(int index)
{
    if (index != m_customIndex)
        return;
    const TQelColor previous = SelectColor();
    setCurrentIndex(m_shownIndex);
    const QColor chosen = QColorDialog::getColor(toQColor(previous, palette()), this, tr("Custom Colour"),
                                                 QColorDialog::DontUseNativeDialog);
    if (chosen.isValid())
        SetSelectColor(TQelColor::fromRgb(static_cast<std::uint8_t>(chosen.red()),
                                          static_cast<std::uint8_t>(chosen.green()),
                                          static_cast<std::uint8_t>(chosen.blue())));
}

// System colours follow the palette, so their swatches are drawn again when it changes.
void TQelColorPicker::paintSwatches()
{
    for (int index = 0; index < count(); ++index)
        paintSwatch(index);
}

void TQelColorPicker::paintSwatch(int index)
{
    const QVariant value = itemData(index, ColourRole);
    if (value.isValid())
        setItemIcon(
            index, swatch(toQColor(TQelColor(value.toUInt()), palette()), palette().color(QPalette::Text), iconSize()));
}

void TQelColorPicker::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        paintSwatches();
    QComboBox::changeEvent(event);
}

}  // namespace pelbrook
