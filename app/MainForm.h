// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "app/FromField.h"
#include "conversion/OwnUnits.h"
#include "conversion/QelkitConversion.h"
#include "conversion/QelkitConvertors.h"
#include "settings/ConversionHistory.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QFrame;
class QKeySequence;
class QMenu;
class QToolBar;
class QToolButton;

namespace pelbrook {

class TCategoryTabStrip;
class TConversionViews;
class TFavouritesMenu;
struct FavouritePair;
class TFiguresChoice;
class TUnitFinder;
struct UnitRef;
class TConvDataModule;
class TQelkitLabel;
class TQelPosSpinEdit;
class TQelUrlLabel;
class TToolTipControl;
class TUnitListBox;

// The program's window: a value typed in From is converted between the units picked in
// the two lists of the category tab shown, and the result shown in To.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // Reads and applies the settings, fills the lists and converts once.
    explicit TMainForm(TConvDataModule& data, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Copies the tab, the decimals and the angle mode into the settings and saves them with
    // the placement; the first way the program ends saves, later ones find it done.
    void FormDestroy();
    // Ends the program for a termination signal: closes the window the normal way, which
    // saves, with a failed save told on standard error rather than in a box.
    void EndUnattended();

    int UnitTotal() const { return m_unitTotal; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildFieldPanel(QWidget* client);
    void buildLists(QWidget* client);
    void buildBottomPanel(QWidget* client);
    void connectHandlers();
    void addShortcuts();
    QToolButton* addToolButton(const QString& caption, const QString& icon);
    template <class Handler>
    QAction* addCommand(const QString& name, const QKeySequence& keys, const QString& hint, Handler handler);

    void FormActivate() { m_activated = true; }
    void FormResize();
    void TCChange();
    void FromValueChange();
    // How a refused conversion is told: on the hint line while the user types or picks
    // units, and in a box too when the user leaves From (or presses Enter) on the value.
    enum class Telling : std::uint8_t { Quietly, WithABox };
    void FromValueExit(Telling telling);
    void DPSpinChange();
    void CopyBtnClick();
    void SwapBtnClick();
    void AllUnitsBtnClick();
    void FindChoose(const UnitRef& unit, bool asTo);
    void ShowPair(const FavouritePair& pair);
    void ShowCategory(TQelUnitCategory category);
    void OptionsBtnClick();
    void SigBtnClick();
    void LastErrorItemClick();
    void ReadmeItemClick();
    void WhatsNewItemClick();
    void ProductsItemClick();
    void AboutItemClick();
    void ExitBtnClick() { close(); }
    void HistoryItemClick();
    void OwnUnitsBtnClick() { ShowOwnUnits({}); }
    // The dialog of the user's own units of the tab shown; a name starts a new unit.
    void ShowOwnUnits(const QString& name);
    // Saves and installs the changed own units, then shows them everywhere; what named the
    // unit removed (or -1) names nothing now, and the codes above it follow their units.
    void OwnUnitsChanged(OwnUnitSet units, int removed);
    void ForgetRemovedUnit(TQelUnitCategory category, int removed);
    void ShowUnitTotal();

    void Convert(Telling telling = Telling::Quietly);
    void ShowRefusal(const CategoryInfo& category, std::optional<Extended> value, const QString& why);
    void FillUnitLists(int tab);
    // Fills both lists for the tab shown again and picks these units in them.
    void RefillUnitLists(int from, int to);
    void SelectUnits(int from, int to);
    void ApplySettings();
    void ApplyTexts();
    void ApplyHintSettings();
    void ApplyCalculatorSwitches();
    void UpdateTitle();
    void ApplyFieldNames();
    void ShowHint(const QString& text);
    QString CopyLine() const;
    // The conversion shown enters the history; typing starts anew.
    void RecordShown();
    void ShowWholeValues();
    int FieldRowWidth() const;
    void KeepRoomForRows();
    TQelBaseConvertor& ConvertorOf(int tab) const;
    int CategoryUnitCount(int tab) const { return ConvertorOf(tab).GetNoUnits(); }
    void FocusNextPane(bool forward);
    // Feet-and-inches text as a value of the From unit when it is Feet or Inches.
    std::optional<Extended> FromLength(const QString& text) const;

    TConvDataModule& m_data;
    std::array<std::unique_ptr<TQelBaseConvertor>, kCategoryCount> m_convertors;
    bool m_activated = false;
    // Typed into From since the conversion shown last entered the history.
    bool m_typed = false;
    // The conversion on screen, as the history would keep it; none while refused.
    std::optional<HistoryEntry> m_shown;
    qint64 m_shownAt = 0;  // milliseconds since the epoch
    // Why the From text read last has no value; nothing when it has one.
    std::optional<QString> m_fromProblem;
    int m_unitTotal = 0;
    QString m_exePath;

    QToolBar* m_toolbar = nullptr;
    QToolButton* m_copyBtn = nullptr;
    QToolButton* m_swapBtn = nullptr;
    QToolButton* m_allUnitsBtn = nullptr;
    QToolButton* m_favouritesBtn = nullptr;
    QToolButton* m_ownUnitsBtn = nullptr;
    TFavouritesMenu* m_favourites = nullptr;
    TUnitFinder* m_finder = nullptr;
    TConversionViews* m_views = nullptr;
    QToolButton* m_optionsBtn = nullptr;
    QToolButton* m_sigBtn = nullptr;
    QToolButton* m_aboutBtn = nullptr;
    QToolButton* m_exitBtn = nullptr;
    QAction* m_exitAction = nullptr;
    QString m_swapHint;
    QString m_allUnitsHint;
    QMenu* m_infoPM = nullptr;
    QWidget* m_client = nullptr;
    QFrame* m_panel2 = nullptr;
    TQelkitLabel* m_fromLbl = nullptr;
    TFromValueField* m_fromValue = nullptr;
    TQelkitLabel* m_toLbl = nullptr;
    TQelFloatEdit* m_toValue = nullptr;
    TQelkitLabel* m_decimalsLbl = nullptr;
    TQelPosSpinEdit* m_dpSpin = nullptr;
    TFiguresChoice* m_figures = nullptr;
    TQelkitLabel* m_noUnitsLbl = nullptr;
    TCategoryTabStrip* m_tc = nullptr;
    TQelkitLabel* m_fromLabel = nullptr;
    TQelkitLabel* m_toLabel = nullptr;
    TUnitListBox* m_fromLB = nullptr;
    TUnitListBox* m_toLB = nullptr;
    QFrame* m_bottomPanel = nullptr;
    TQelkitLabel* m_warnLbl = nullptr;
    TQelkitLabel* m_hintLbl = nullptr;
    TQelkitLabel* m_copyrightLbl = nullptr;
    TQelUrlLabel* m_urlLabel = nullptr;
    TToolTipControl* m_toolTips = nullptr;
};

}  // namespace pelbrook
