// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/UnitFinder.h"

#include "app/CategoryTabs.h"
#include "app/UnitListBox.h"
#include "ui/QelkitAccessible.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

namespace pelbrook {

namespace {

// Expects every category it is given to have an entry in CategoryTabs, as the entry found is read
// without a check.
QString tabCaptionOf(TQelUnitCategory category)
{
    const auto tab = std::find_if(CategoryTabs.begin(), CategoryTabs.end(),
                                  [category](const CategoryTab& t) { return t.category == category; });
    return QString::fromUtf8(tab->caption.data(), static_cast<qsizetype>(tab->caption.size()));
}

// "Pounds per Square Inch  (Pressure)", with the unit name of the language loaded now.
QString matchText(const UnitRef& unit)
{
    return ListedUnitName(unit.category->category, unit.code) + QStringLiteral("  (")
        + tabCaptionOf(unit.category->category) + QLatin1Char(')');
}

}  // namespace

TUnitFinder::TUnitFinder(QWidget* resultsParent, QWidget* parent) : QLineEdit(parent), m_resultsParent(resultsParent)
{
    setObjectName(QStringLiteral("FindField"));
    setPlaceholderText(QStringLiteral("Find a unit"));
    setClearButtonEnabled(true);
    // The clear button that setClearButtonEnabled adds is a tool button child; each such child
    // gets a name for assistive tools.
    const auto clearButtons = findChildren<QToolButton*>();
    for (QToolButton* clear : clearButtons)
        clear->setAccessibleName(QStringLiteral("Clear the search"));
    setAccessibleName(QStringLiteral("Find a unit"));
    const QString hint = QStringLiteral(
        "Type any part of a unit's name or symbol. Enter converts from the unit, Shift+Enter to it; Escape returns.");
    setAccessibleDescription(hint);
    setToolTip(hint);

    // Every change of the text, typed or cleared, runs the search again.
    connect(this, &QLineEdit::textChanged, this, [this] { ShowMatches(); });
    // Escape gives the focus back to the control it came from, by key or by mouse.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Only focus arriving from another widget is kept; QPointer empties itself if that widget
        // is destroyed, and Finish then just drops the focus.
        if (now == this && old && old != this)
            m_returnTo = old;
    });
}

void TUnitFinder::Start()
{
    // Taking the focus fires focusChanged, which records where it came from; the selection lets
    // typing replace an earlier search.
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
    ShowMatches();
}

void TUnitFinder::SetResultsGeometry(const QRect& geometry)
{
    m_resultsGeometry = geometry;
    // The geometry is kept even before the list exists, for Results to apply when it makes it.
    if (m_results)
        m_results->setGeometry(geometry);
}

// The list is made at the first search, which most sessions never start.
TUnitListBox& TUnitFinder::Results()
{
    if (!m_results) {
        m_results = new TUnitListBox(m_resultsParent);
        m_results->setObjectName(QStringLiteral("FindResults"));
        m_results->setAccessibleName(QStringLiteral("Units found"));
        m_results->setFocusPolicy(Qt::NoFocus);  // the keys stay in the field
        m_results->hide();
        m_results->setGeometry(m_resultsGeometry);
        // A click makes the row current and then takes its unit as From.
        connect(m_results, &QListWidget::itemClicked, this, [this] { Choose(false); });
    }
    return *m_results;
}

void TUnitFinder::ShowMatches()
{
    // Built lazily, and again after ForgetUnits has reset it.
    if (!m_search)
        m_search.emplace();
    const QString searched = text().trimmed();
    m_matches = m_search->Find(searched.toStdString());
    TUnitListBox& results = Results();
    results.clear();
    for (const UnitRef& unit : m_matches)
        results.addItem(matchText(unit));
    // This line is a row beyond m_matches, so Choose recognises it by the empty matches rather
    // than by the row.
    if (m_matches.empty() && !searched.isEmpty())
        results.addItem(QStringLiteral("No unit matches “%1”. Enter defines it as your own unit.").arg(searched));
    // An empty search hides the list and chooses no row; any other picks the first row.
    results.setCurrentRow(searched.isEmpty() ? -1 : 0);
    results.setVisible(!searched.isEmpty());
    // Raised so the list lies over the unit lists it shares a parent with.
    results.raise();
    announceChoice();
}

void TUnitFinder::MoveChoice(int by)
{
    TUnitListBox& results = Results();
    if (results.count() > 0)
        results.setCurrentRow(std::clamp(results.currentRow() + by, 0, results.count() - 1));
    announceChoice();
}

void TUnitFinder::announceChoice()
{
    if (const QListWidgetItem* chosen = Results().currentItem(); chosen && hasFocus())
        Announce(*this, chosen->text());
}

void TUnitFinder::Choose(bool asTo)
{
    const QString searched = text().trimmed();
    // The text is read before Finish, which clears it.
    if (m_matches.empty() && !searched.isEmpty()) {
        Finish();
        if (OnDefine)
            OnDefine(searched);
        return;
    }
    const int row = Results().currentRow();
    // Row -1 means nothing is chosen, which only beeps.
    if (row < 0 || row >= static_cast<int>(m_matches.size())) {
        QApplication::beep();
        return;
    }
    // Copied before Finish: clearing the text fires textChanged, whose new search replaces
    // m_matches.
    const UnitRef unit = m_matches[static_cast<std::size_t>(row)];
    Finish();
    if (OnChoose)
        OnChoose(unit, asTo);
}

// Clears the search and gives the focus back to where it was.
void TUnitFinder::Finish()
{
    clear();
    if (m_results)  // none is made for a search never started
        m_results->hide();
    // The focus goes back only if the widget it came from still exists.
    if (m_returnTo)
        m_returnTo->setFocus(Qt::OtherFocusReason);
    else
        clearFocus();
}

void TUnitFinder::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Shift with Enter takes the unit as To, otherwise as From.
        Choose(event->modifiers() & Qt::ShiftModifier);
        return;
    case Qt::Key_Escape:
        Finish();
        return;
    case Qt::Key_Down:
        MoveChoice(1);
        return;
    case Qt::Key_Up:
        MoveChoice(-1);
        return;
    case Qt::Key_PageDown:
        MoveChoice(10);
        return;
    case Qt::Key_PageUp:
        MoveChoice(-10);
        return;
    default:
        // Every other key edits the text as usual.
        QLineEdit::keyPressEvent(event);
    }
}

}  // namespace pelbrook
