// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "app/UnitListBox.h"
#include "conversion/UnitSearch.h"

#include <QLineEdit>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>

namespace pelbrook {

// The Find field: as the user types, every unit whose names, enumerator or symbols hold the
// text is listed with its tab, over the unit lists. Enter takes the chosen unit as From,
// Shift+Enter as To; Up and Down choose; Escape clears the search and gives the focus back.
// The keys stay in the field, so the list never tells assistive tools that a unit has the
// focus: the unit chosen is announced instead.
// A text that matches no unit gets a line offering to define it as the user's own unit.
class TUnitFinder : public QLineEdit {
    Q_OBJECT

public:
    // The results list is a child of resultsParent, shown only while there is a search.
    TUnitFinder(QWidget* resultsParent, QWidget* parent = nullptr);

    // Focuses the field with its text selected, remembering where the focus was.
    void Start();
    // Where the results list lies while it is shown.
    void SetResultsGeometry(const QRect& geometry);
    TUnitListBox& Results();
    // The units changed (an own unit defined, edited or deleted): the next search reads them anew.
    void ForgetUnits() { m_search.reset(); }

    // The unit chosen, and whether as the To unit.
    std::function<void(const UnitRef& unit, bool asTo)> OnChoose;
    // The "no match" line was chosen: the text searched for, to define as a unit.
    std::function<void(const QString& name)> OnDefine;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowMatches();
    void Choose(bool asTo);
    void Finish();
    void MoveChoice(int by);
    void announceChoice();

    std::optional<UnitSearch> m_search;  // built once, at the first search, to keep it out of the start
    std::vector<UnitRef> m_matches;
    QWidget* m_resultsParent;
    QRect m_resultsGeometry;
    TUnitListBox* m_results = nullptr;
    QPointer<QWidget> m_returnTo;  // where the focus came from
};

}  // namespace pelbrook
