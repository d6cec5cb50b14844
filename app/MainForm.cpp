// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/MainForm.h"

#include "app/AboutCalcsForm.h"
#include "app/AboutForm.h"
#include "app/AllUnitsTable.h"
#include "app/CategoryTabStrip.h"
#include "app/CategoryTabs.h"
#include "app/ConvDataModule.h"
#include "app/ConversionViews.h"
#include "app/FavouritesMenu.h"
#include "app/FiguresChoice.h"
#include "app/HistoryList.h"
#include "app/InfoCommands.h"
#include "app/OptionsForm.h"
#include "app/OwnUnitsForm.h"
#include "app/ReadableColours.h"
#include "app/SigFigForm.h"
#include "app/SvgIcon.h"
#include "app/ToolTipControl.h"
#include "app/UnitFinder.h"
#include "app/UnitListBox.h"
#include "app/WindowPlacementQt.h"
#include "base/MathError.h"
#include "base/Version.h"
#include "conversion/FeetInches.h"
#include "conversion/PelbrookTexts.h"
#include "conversion/Pelbrook_UK.h"
#include "conversion/Pelbrook_US.h"
#include "settings/SettingsTable.h"
#include "ui/QelkitAccessible.h"
#include "ui/QelkitCalculator.h"
#include "ui/QelkitFontScale.h"
#include "ui/QelkitLabel.h"
#include "ui/QelkitMessages.h"
#include "ui/QelkitSpinEdit.h"
#include "ui/QelkitUrlLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QFrame>
#include <QMenu>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace pelbrook {

namespace {

const QString Version = QString::fromUtf8(kProgramVersion);

// The field row as designed for a client 694 pixels wide; a wider window gives the two
// fields half of the extra width each, and the decimals and the unit total move along.
constexpr int DesignClientWidth = 694;
// Places of the field row at the design font; FormResize passes each through FontScaled before use
// and adds the extra width.
constexpr int FromWidth = 187;
constexpr int ToLeft = 212;
constexpr int ToWidth = 171;
constexpr int SpinLeft = 395;
constexpr int UnitsLeft = 459;
// The three fields of the row share one height, so large fonts enlarge them alike.
constexpr int FieldHeight = 21;
// The reference opened by the link in the bottom panel.
const QString HelpfulReference = QStringLiteral("https://www.bipm.org/en/publications/si-brochure");

// Converts with the view's explicit length, so the text need not be null-terminated.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Runs a handler's work so that no error reaches the event loop.
template <class Handler>
auto guarded(TMainForm* form, Handler handler)
{
    // Form and member pointer are captured by value; every call of the returned lambda runs the
    // member through runGuarded afresh.
    return [form, handler] { runGuarded([&] { (form->*handler)(); }); };
}

// The label is attached above its control (elaTop), so it follows the control wherever FormResize
// moves it.
TQelkitLabel* attachedLabel(QWidget* parent, QWidget* control, int points, bool bold)
{
    auto* label = new TQelkitLabel(parent);
    QFont font = label->font();
    font.setPointSize(points);
    font.setBold(bold);
    label->setFont(font);
    label->SetAttachType(TQelLabelAttachType::elaTop);
    label->SetAttachToControl(control);
    return label;
}

// Entries that name the removed unit go; in those that name units above it, the codes
// move down with their units.
template <class Entry>
bool forgetRemovedUnit(std::vector<Entry>& entries, TQelUnitCategory category, int removed)
{
    // Entries store the category as a 32-bit code, so the enum is converted once for the
    // comparisons.
    const auto code = static_cast<std::int32_t>(category);
    const std::size_t before = entries.size();
    // An entry of this category goes when either of its units is the removed one; entries of other
    // categories are untouched.
    std::erase_if(entries,
                  [&](const Entry& e) { return e.category == code && (e.from == removed || e.to == removed); });
    // A removal alone already counts as a change.
    bool moved = entries.size() != before;
    for (Entry& entry : entries)
        for (std::int32_t* unit : {&entry.from, &entry.to})
            if (entry.category == code && *unit > removed) {
                --*unit;
                moved = true;
            }
    // True when anything was erased or renumbered, so callers can mark stored data as changed.
    return moved;
}

}  // namespace

// Order matters here: widgets are built and scaled before sizes are measured, settings load before
// convertors are made, and the first conversion comes only after the tab, the figures and the unit
// lists are set.
TMainForm::TMainForm(TConvDataModule& data, QWidget* parent) : QMainWindow(parent), m_data(data)
{
    setWindowTitle(ApplicationTitle);
    setFont(QFont(QStringLiteral("Verdana"), 8));
    // The design size is both the minimum and the starting size, before font scaling and the extra
    // lines enlarge it.
    setMinimumSize(694, 366);
    resize(694, 366);
    // The trailing separator is required by the shipped-text helpers, which append file names
    // directly.
    m_exePath = QCoreApplication::applicationDirPath() + QLatin1Char('/');

    m_toolTips = new TToolTipControl(*this);
    m_client = new QWidget(this);
    setCentralWidget(m_client);
    buildToolbar();
    buildFieldPanel(m_client);
    buildLists(m_client);
    buildBottomPanel(m_client);
    // Scaling runs once all widgets exist, so the heights measured afterwards are already the
    // scaled ones.
    ScaleForFont(*this);
    // The chain and feet-inches lines under the lists need room of their own.
    setMinimumHeight(minimumHeight() + m_views->LinesHeight());
    // The window starts at its minimum height, which by now includes the lines under the lists.
    resize(width(), minimumHeight());
    connectHandlers();
    addShortcuts();

    m_data.LoadSettings();
    // The convertors see the user's own units, which loading installed.
    for (const CategoryTab& tab : CategoryTabs)
        m_convertors[static_cast<std::size_t>(tab.category)] = CreateConvertor(tab.category);
    // The popup calculator's angle mode is restored from the saved setting; FormDestroy saves it
    // back.
    m_data.QelCalculator1().SetRadians(m_data.Shell().calcInRadians);
    ApplySettings();
    // The tab is set before the figures and lists, since FillUnitLists and Convert read the
    // current tab.
    m_tc->SetTabIndex(m_data.Shell().tabDisplayed);
    m_figures->Load(m_data.Shell().decimalPlaces, m_data.Shell().significantFigures, m_data.Shell().showSignificant);
    FillUnitLists(m_tc->TabIndex());
    FormResize();
    // The first conversion runs through runGuarded just as the handlers do.
    runGuarded([this] { Convert(); });
    ShowUnitTotal();
    // The resize filter is installed only after the explicit FormResize; from here on every client
    // resize lays the window out again.
    m_client->installEventFilter(this);
    m_fromValue->setFocus(Qt::OtherFocusReason);  // the first key typed is the value
}

TMainForm::~TMainForm() = default;

QToolButton* TMainForm::addToolButton(const QString& caption, const QString& icon)
{
    auto* button = new QToolButton(m_toolbar);
    button->setText(caption);
    const QString path = QStringLiteral(":/icons/") + icon + QStringLiteral(".svg");
    // The icon is rendered at the window's device pixel ratio, so it stays sharp on high-density
    // screens.
    button->setIcon(SvgIcon(path, QSize(16, 16), devicePixelRatio()));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFixedSize(85, 28);
    // TabFocus keeps a click from moving the focus onto the button, while Tab still reaches it.
    button->setFocusPolicy(Qt::TabFocus);
    m_toolbar->addWidget(button);
    return button;
}

// A command of the window: its shortcut is defined here once, and its tool tip names it.
template <class Handler>
QAction* TMainForm::addCommand(const QString& name, const QKeySequence& keys, const QString& hint, Handler handler)
{
    // The action belongs to the window, so its shortcut works whichever control has the focus; its
    // tool tip appends the keys in the platform's own notation.
    auto* action = new QAction(hint, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setToolTip(hint + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    addAction(action);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TMainForm::buildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Commands"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setFixedHeight(34);
    DescribeToolbarOverflow(*m_toolbar);
    m_copyBtn = addToolButton(QStringLiteral("&Copy"), QStringLiteral("copy"));
    m_swapBtn = addToolButton(QStringLiteral("S&wap"), QStringLiteral("swap"));
    m_swapBtn->setFixedWidth(70);
    m_optionsBtn = addToolButton(QStringLiteral("&Options"), QStringLiteral("options"));
    m_sigBtn = addToolButton(QStringLiteral("&Sig Fig"), QStringLiteral("sigfig"));
    m_aboutBtn = addToolButton(QStringLiteral("&About"), QStringLiteral("about"));
    m_exitBtn = addToolButton(QStringLiteral("e&Xit"), QStringLiteral("exit"));
    // addWidget wrapped the exit button in the toolbar's last action, which is taken right away,
    // before more buttons follow; hiding that action hides the button in ApplySettings.
    m_exitAction = m_toolbar->actions().constLast();
    // The toggle shows its icon alone, so the Find field fits beside it at the narrowest width.
    m_allUnitsBtn = addToolButton(QStringLiteral("All Units"), QStringLiteral("allunits"));
    // Checkable: its toggled signal, not clicked, switches the every-unit table.
    m_allUnitsBtn->setCheckable(true);
    m_allUnitsBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_allUnitsBtn->setFixedSize(28, 28);
    m_favouritesBtn = addToolButton(QStringLiteral("Fa&vourites"), QStringLiteral("favourites"));
    m_favouritesBtn->setObjectName(QStringLiteral("FavouritesBtn"));
    m_favouritesBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_favouritesBtn->setFixedSize(28, 28);
    m_favourites = new TFavouritesMenu(*m_client, *m_favouritesBtn, m_data.Favourites());
    // Shown as its icon alone, like its neighbours, so the Find field keeps its room.
    m_ownUnitsBtn = addToolButton(QStringLiteral("&My Units"), QStringLiteral("ownunits"));
    m_ownUnitsBtn->setObjectName(QStringLiteral("OwnUnitsBtn"));
    m_ownUnitsBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_ownUnitsBtn->setFixedSize(28, 28);
    // The ampersand in the caption gave the button an Alt mnemonic as its shortcut, which the
    // description quotes.
    DescribeControl(*m_ownUnitsBtn, m_ownUnitsBtn->text(),
                    QStringLiteral("Defines, changes and deletes your own units of this measurement (")
                        + m_ownUnitsBtn->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(")."));
    // The finder sits in the toolbar, while its results are shown over the lists, placed by
    // FormResize.
    m_finder = new TUnitFinder(m_client, m_toolbar);
    m_finder->setMinimumWidth(120);
    m_toolbar->addWidget(m_finder);

    const QAction* swap =
        addCommand(QStringLiteral("SwapCommand"), QKeySequence(Qt::CTRL | Qt::Key_R),
                   QStringLiteral("The From and To units change places"), guarded(this, &TMainForm::SwapBtnClick));
    // The button triggers the action, so the button and Ctrl+R run the same guarded handler.
    connect(m_swapBtn, &QToolButton::clicked, swap, &QAction::trigger);
    const QAction* allUnits = addCommand(QStringLiteral("AllUnitsCommand"), QKeySequence(Qt::Key_F4),
                                         QStringLiteral("Shows the From value in every unit of this measurement"),
                                         [this] { m_allUnitsBtn->toggle(); });
    connect(m_allUnitsBtn, &QToolButton::toggled, this, guarded(this, &TMainForm::AllUnitsBtnClick));
    const QAction* find = addCommand(QStringLiteral("FindCommand"), QKeySequence(Qt::CTRL | Qt::Key_F),
                                     QStringLiteral("Find a unit"), [this] { m_finder->Start(); });
    // The placeholder reuses the command's tool tip, so it names Ctrl+F as well.
    m_finder->setPlaceholderText(find->toolTip());
    QAction* pin = addCommand(QStringLiteral("PinCommand"), QKeySequence(Qt::CTRL | Qt::Key_D),
                              QStringLiteral("Pins the pair shown to the Favourites menu, or unpins it"),
                              [this] { m_favourites->TogglePin(); });
    std::vector<QAction*> jumps;
    // Alt+1 to Alt+9: the digit key codes are consecutive, and Jump receives the zero-based n, so
    // Alt+1 jumps to pair 0.
    for (int n = 0; n < 9; ++n)
        jumps.push_back(addCommand(QStringLiteral("JumpCommand%1").arg(n + 1), QKeySequence(Qt::ALT | (Qt::Key_1 + n)),
                                   QStringLiteral("Jumps to pinned pair %1").arg(n + 1),
                                   [this, n] { m_favourites->Jump(n); }));
    m_favourites->SetCommands(*pin, std::move(jumps));
    addCommand(QStringLiteral("HistoryCommand"), QKeySequence(Qt::CTRL | Qt::Key_H),
               QStringLiteral("Lists the history of conversions"), guarded(this, &TMainForm::HistoryItemClick));
    // The tool tips are kept because ApplyFieldNames describes these buttons again after every
    // language change.
    m_swapHint = swap->toolTip();
    m_allUnitsHint = allUnits->toolTip();

    m_infoPM = new QMenu(m_aboutBtn);
    m_infoPM->setAccessibleName(QStringLiteral("About"));
    m_infoPM->setToolTipsVisible(true);
    // Each menu handler is guarded like the toolbar handlers, and each item carries its own tool
    // tip.
    const auto item = [this](const QString& caption, auto handler, const QString& hint) {
        m_infoPM->addAction(caption, this, guarded(this, handler))->setToolTip(hint);
    };
    item(QStringLiteral("Last &Error"), &TMainForm::LastErrorItemClick,
         QStringLiteral("Shows the last error of the popup calculator."));
    item(QStringLiteral("&Readme"), &TMainForm::ReadmeItemClick,
         QStringLiteral("Opens the Readme in the text viewer."));
    item(QStringLiteral("&What's New"), &TMainForm::WhatsNewItemClick,
         QStringLiteral("Opens the list of changes in the text viewer."));
    m_infoPM->addSeparator();
    item(QStringLiteral("Pelbrook at the &Command Line"), &TMainForm::ProductsItemClick,
         QStringLiteral("Examples of pelbrook-convert, the converter for the command line."));
    m_infoPM->addSeparator();
    item(QStringLiteral("&About"), &TMainForm::AboutItemClick,
         QStringLiteral("The version, the libraries used and where the settings are kept."));
    // The menu opens on its first item, which a screen reader then reads at once.
    connect(m_infoPM, &QMenu::aboutToShow, this,
            [this] { m_infoPM->setActiveAction(m_infoPM->actions().constFirst()); });
    m_aboutBtn->setMenu(m_infoPM);
    // InstantPopup opens the menu on a click; the button has no action of its own.
    m_aboutBtn->setPopupMode(QToolButton::InstantPopup);
}

void TMainForm::buildFieldPanel(QWidget* client)
{
    m_panel2 = new QFrame(client);
    m_fromValue = CreateFromValue(m_panel2, m_data.QelCalculator1());
    m_fromValue->setObjectName(QStringLiteral("FromValue"));
    // Design places only; FormResize moves and widens the fields to the actual client width.
    m_fromValue->setGeometry(16, 25, FromWidth, FieldHeight);
    m_fromValue->SetFullAccuracy(true);
    m_fromValue->SetShowThousandSeparators(true);
    m_fromValue->SetUICtrl(&m_data.UICtrl());
    // The From field starts at 1, so the first conversion shows the size of one unit.
    m_fromValue->SetAsFloat(1);
    // Feet and inches (5' 6.5") are read for a From unit of Feet or Inches, in place of
    // expressions. Each reading keeps why the text has no value, for the conversion to tell.
    m_fromValue->OnConvert = [this](QObject*, const QString& text, Extended& value) {
        const std::optional<Extended> length = FromLength(text);
        if (length)
            value = *length;
        m_fromProblem = length ? std::nullopt : FromTextProblem(text, m_fromValue->Evaluation());
    };

    m_toValue = new TQelFloatEdit(m_panel2);
    m_toValue->setObjectName(QStringLiteral("ToValue"));
    m_toValue->setGeometry(ToLeft, 25, ToWidth, FieldHeight);
    // The To field is output only; Convert writes to it and ShowRefusal clears it.
    m_toValue->SetReadOnly(true);
    m_toValue->SetAlignment(TQelAlignment::taRightJustify);
    m_toValue->SetFullAccuracy(true);
    m_toValue->SetShowThousandSeparators(true);
    m_toValue->SetStoreValue(false);
    m_toValue->SetUICtrl(&m_data.UICtrl());

    m_dpSpin = new TQelPosSpinEdit(m_panel2);
    m_dpSpin->setObjectName(QStringLiteral("DPSpin"));
    m_dpSpin->setGeometry(SpinLeft, 25, 51, FieldHeight);
    // The spin's maximum is the largest legal saved value of the decimal places setting, so
    // nothing shown here can fail to save.
    m_dpSpin->SetMax(SettingRowOf("Decimal Places").legal.maximum);
    m_dpSpin->SetStoreValue(false);
    m_dpSpin->SetUICtrl(&m_data.UICtrl());
    // The spin field turns arrows-as-tab off through the library-wide switch while its editor
    // has the focus; a controller governing navigation would override that, so it does not.
    m_dpSpin->SetUIUsage({TQelUIUsageType::eutColorSet, TQelUIUsageType::eutBlank_Null, TQelUIUsageType::eutFormat});

    m_fromLbl = attachedLabel(m_panel2, m_fromValue, 12, false);
    m_toLbl = attachedLabel(m_panel2, m_toValue, 12, false);
    for (TQelkitLabel* sunken : {m_fromLbl, m_toLbl})
        sunken->SetLabelStyle(TQelLabelStyle::elsSunken);
    // The decimals caption is bold and centred above the spin field; ApplyFieldNames gives it
    // either caption.
    m_decimalsLbl = attachedLabel(m_panel2, m_dpSpin, 8, true);
    m_decimalsLbl->setObjectName(QStringLiteral("DecimalsLbl"));
    m_decimalsLbl->SetAttachAlignH(TQelLabelAttachAlignH::elhCenter);
    m_figures = new TFiguresChoice(m_panel2, *m_dpSpin);
    m_figures->adjustSize();
    // Centred against the spin field: a spin 21 high and a check box 17 high give y = 25 + 2 = 27.
    m_figures->move(UnitsLeft, 25 + (m_dpSpin->height() - m_figures->height()) / 2);

    m_noUnitsLbl = new TQelkitLabel(m_panel2);
    m_noUnitsLbl->setObjectName(QStringLiteral("NoUnitsLbl"));
    QFont bold = m_noUnitsLbl->font();
    bold.setPointSize(10);
    bold.setBold(true);
    m_noUnitsLbl->setFont(bold);
    // The unit total sits 12 pixels right of the check box; FormResize keeps that distance scaled.
    m_noUnitsLbl->move(m_figures->geometry().right() + 12, 26);
}

void TMainForm::buildLists(QWidget* client)
{
    m_tc = new TCategoryTabStrip(client);
    m_tc->setObjectName(QStringLiteral("TC"));
    QStringList captions;
    for (const CategoryTab& tab : CategoryTabs)
        captions << text(tab.caption);
    m_tc->SetTabs(captions);

    const QFont listFont(QStringLiteral("Verdana"), 8);
    m_fromLB = new TUnitListBox(client);
    m_fromLB->setObjectName(QStringLiteral("FromLB"));
    m_fromLB->setFont(listFont);
    m_toLB = new TUnitListBox(client);
    m_toLB->setObjectName(QStringLiteral("ToLB"));
    m_toLB->setFont(listFont);
    m_fromLabel = attachedLabel(client, m_fromLB, 8, true);
    m_fromLabel->SetCaption(QStringLiteral("From"));
    m_toLabel = attachedLabel(client, m_toLB, 8, true);
    m_toLabel->SetCaption(QStringLiteral("To"));
    // The views share the To field and both lists; FormResize places them under the lists.
    m_views = new TConversionViews(client, *m_toValue, *m_fromLB, *m_toLB);
}

void TMainForm::buildBottomPanel(QWidget* client)
{
    m_bottomPanel = new QFrame(client);
    m_bottomPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_warnLbl = new TQelkitLabel(m_bottomPanel);
    m_warnLbl->move(5, 4);
    m_hintLbl = new TQelkitLabel(m_bottomPanel);
    m_hintLbl->setObjectName(QStringLiteral("HintLbl"));
    m_hintLbl->move(5, 22);
    m_copyrightLbl = new TQelkitLabel(m_bottomPanel);
    m_copyrightLbl->move(5, 39);
    m_urlLabel = new TQelUrlLabel(m_bottomPanel);
    m_urlLabel->SetURL(HelpfulReference);
    m_urlLabel->SetURLType(TQelUrlType::urlCustom);
    m_urlLabel->SetCaption(QStringLiteral("The SI units (BIPM)"));
    DescribeControl(*m_urlLabel, m_urlLabel->Caption(),
                    QStringLiteral("Opens the reference of the International System of Units, published by the BIPM."));
    m_urlLabel->SetHotTrack(true);
}

void TMainForm::connectHandlers()
{
    connect(m_copyBtn, &QToolButton::clicked, this, guarded(this, &TMainForm::CopyBtnClick));
    // Callbacks that are not Qt signals are wrapped in runGuarded by hand.
    m_finder->OnChoose = [this](const UnitRef& unit, bool asTo) { runGuarded([&] { FindChoose(unit, asTo); }); };
    m_finder->OnDefine = [this](const QString& name) { runGuarded([&] { ShowOwnUnits(name); }); };
    connect(m_ownUnitsBtn, &QToolButton::clicked, this, guarded(this, &TMainForm::OwnUnitsBtnClick));
    m_favourites->OnJump = [this](const FavouritePair& pair) { runGuarded([&] { ShowPair(pair); }); };
    connect(m_optionsBtn, &QToolButton::clicked, this, guarded(this, &TMainForm::OptionsBtnClick));
    connect(m_sigBtn, &QToolButton::clicked, this, guarded(this, &TMainForm::SigBtnClick));
    connect(m_exitBtn, &QToolButton::clicked, this, guarded(this, &TMainForm::ExitBtnClick));
    m_tc->OnChange = guarded(this, &TMainForm::TCChange);
    m_fromValue->OnChange = [this](QObject*) { guarded(this, &TMainForm::FromValueChange)(); };
    // Leaving From reports a conversion error in a box; leaving To and picking units only show it
    // in the hint.
    m_fromValue->OnExit = [this](QObject*) { runGuarded([this] { FromValueExit(Telling::WithABox); }); };
    const auto quietly = [this] { runGuarded([this] { FromValueExit(Telling::Quietly); }); };
    m_toValue->OnExit = [quietly](QObject*) { quietly(); };
    m_dpSpin->OnChange = [this](QObject*) { guarded(this, &TMainForm::DPSpinChange)(); };
    // Switching between decimals and figures re-applies the counts and renames the spin field's
    // caption.
    m_figures->OnChange = [this] {
        guarded(this, &TMainForm::DPSpinChange)();
        guarded(this, &TMainForm::ApplyFieldNames)();
    };
    // Picking a unit in either list goes the quiet leaving path, which records typed work before
    // converting.
    for (TUnitListBox* list : {m_fromLB, m_toLB})
        connect(list, &QListWidget::currentRowChanged, this, quietly);
}

void TMainForm::addShortcuts()
{
    // Each shortcut selects the neighbouring tab; Qt reports Shift+Tab as Backtab, hence the key
    // in the backward sequence.
    const auto tabShortcut = [this](const QKeySequence& keys, bool forward) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this, forward] { m_tc->SelectNeighbour(forward); });
    };
    tabShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), true);
    tabShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), false);
    tabShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), true);
    tabShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), false);
    // F6 moves between the panes, so the lists are reachable when they are no tab stops.
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this,
            [this] { FocusNextPane(true); });
    connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this), &QShortcut::activated, this,
            [this] { FocusNextPane(false); });
}

// The every-unit table takes the To list's place, so F6 reaches whichever of them is shown.
void TMainForm::FocusNextPane(bool forward)
{
    // Only visible panes take part, and the every-unit table is found by its type; a pane that is
    // missing or hidden is skipped.
    std::vector<QWidget*> panes;
    for (QWidget* pane :
         {static_cast<QWidget*>(m_fromValue), static_cast<QWidget*>(m_tc), static_cast<QWidget*>(m_fromLB),
          static_cast<QWidget*>(m_toLB), static_cast<QWidget*>(m_client->findChild<TAllUnitsTable*>())})
        if (pane && pane->isVisible())
            panes.push_back(pane);
    const auto current = std::find_if(panes.begin(), panes.end(), [](QWidget* pane) {
        return pane->isAncestorOf(QApplication::focusWidget()) || pane == QApplication::focusWidget();
    });
    const int count = static_cast<int>(panes.size());
    // With the focus outside every pane, forward starts from the last so that the step lands on
    // the first, and backward starts from the first so that it lands on the last.
    const int index = current == panes.end() ? (forward ? count - 1 : 0) : static_cast<int>(current - panes.begin());
    // Adding count - 1 instead of subtracting 1 keeps the modulo operand non-negative: with 4
    // panes, stepping back from 0 gives (0 + 3) % 4 = 3.
    panes[static_cast<std::size_t>((index + (forward ? 1 : count - 1)) % count)]->setFocus(Qt::OtherFocusReason);
}

void TMainForm::changeEvent(QEvent* event)
{
    // Runs whenever the window becomes active, not just on the first activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QMainWindow::changeEvent(event);
}

// Without a window manager (or with one that does not activate new windows) the window may
// take keys before it is ever activated; its own initialisation is over once it is shown.
void TMainForm::showEvent(QShowEvent* event)
{
    FormActivate();
    QMainWindow::showEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // Settings are saved before the close is accepted.
    FormDestroy();
    event->accept();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the client widget lay the window out again; all other events pass on
    // unchanged.
    if (watched == m_client && event->type() == QEvent::Resize)
        runGuarded([this] { FormResize(); });
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::EndUnattended()
{
    // close runs closeEvent, which saves the settings; the report call comes before it.
    m_data.ReportSaveFailuresOnStandardError();
    close();
}

void TMainForm::FormDestroy()
{
    ShellSettings& shell = m_data.Shell();
    shell.tabDisplayed = m_tc->TabIndex();
    shell.decimalPlaces = m_figures->Decimals();
    shell.significantFigures = m_figures->Figures();
    shell.showSignificant = m_figures->Significant();
    // The user may have switched the angle mode in the popup calculator.
    shell.calcInRadians = m_data.QelCalculator1().Radians();
    m_data.SaveSettingsOnce(PlacementOf(*this));
}

void TMainForm::FormResize()
{
    const int clientWidth = m_client->width();
    const int clientHeight = m_client->height();
    // The field panel ends 10 pixels below the From field.
    m_panel2->setGeometry(0, 0, clientWidth, m_fromValue->Bottom() + 10);
    // The design's places, enlarged with the font, and the width beyond the design's (or the
    // row's, when that is wider) shared by the two fields.
    const auto scaled = [this](int pixels) { return FontScaled(*this, pixels); };
    // Example at the design font: client 900, design 694, row 650 gives (900 - 694) / 2 = 103, so
    // From becomes 290 wide, To starts at 315 and is 274 wide, and the spin moves to 601.
    const int grow = std::max(0, clientWidth - std::max(scaled(DesignClientWidth), FieldRowWidth())) / 2;
    m_fromValue->resize(scaled(FromWidth) + grow, m_fromValue->height());
    m_toValue->setGeometry(scaled(ToLeft) + grow, m_toValue->y(), scaled(ToWidth) + grow, m_toValue->height());
    m_dpSpin->move(scaled(SpinLeft) + 2 * grow, m_dpSpin->y());
    m_figures->move(scaled(UnitsLeft) + 2 * grow, m_figures->y());
    m_noUnitsLbl->move(m_figures->geometry().right() + scaled(12), m_noUnitsLbl->y());
    const int rows = m_tc->RowCountFor(clientWidth);
    // The tab strip starts 5 pixels under the panel and is as tall as its rows, each one tab plus
    // 3 pixels.
    m_tc->setGeometry(0, m_panel2->geometry().bottom() + 1 + 5, clientWidth, (m_tc->TabRect(0).height() + 3) * rows);
    const int bottomHeight = FontScaled(*this, 58);
    // The bottom panel keeps a scaled 58 pixels at the foot of the client.
    m_bottomPanel->setGeometry(0, clientHeight - bottomHeight, clientWidth, bottomHeight);
    m_urlLabel->move(clientWidth - FontScaled(*this, 172), FontScaled(*this, 39));

    // The list labels follow their lists only once both have moved.
    m_fromLabel->SetAttachToControl(nullptr);
    m_toLabel->SetAttachToControl(nullptr);
    const int top = m_tc->geometry().bottom() + 1 + 20;
    // Three 5-pixel gaps (left, between and right) leave the rest to the two lists equally; To
    // starts at width + 10.
    const int width = (clientWidth - 15) / 2;
    const int lines = m_views->LinesHeight();
    // The lists keep at least 100 pixels even when the window is too short for everything below
    // them.
    const int height = std::max(100, clientHeight - (top + m_bottomPanel->height() + 5 + lines));
    m_fromLB->setGeometry(5, top, width, height);
    m_toLB->setGeometry(width + 10, top, width, height);
    // The views get the strip under the lists and the To list's rectangle, where the every-unit
    // table is shown.
    m_views->Place(QRect(5, top + height + 2, clientWidth - 10, lines), m_toLB->geometry());
    m_finder->SetResultsGeometry(m_fromLB->geometry().united(m_toLB->geometry()));
    const int star = m_fromLabel->height() + 2;
    // The star is a square as tall as the label plus 2, right-aligned with the To list and just
    // above its top.
    m_favourites->Star().setGeometry(m_toLB->geometry().right() + 1 - star, top - star - 1, star, star);
    m_fromLabel->SetAttachToControl(m_fromLB);
    m_toLabel->SetAttachToControl(m_toLB);
}

// The field row's width before its fields grow: the figures choice lengthens it beyond the
// design, which at large fonts is more than the window's first width.
int TMainForm::FieldRowWidth() const
{
    // Example at the design font: 459 plus a check box 110 wide, 12, a total 100 wide and 8 gives
    // 689 pixels.
    return FontScaled(*this, UnitsLeft) + m_figures->width() + FontScaled(*this, 12) + m_noUnitsLbl->width()
        + FontScaled(*this, 8);
}

// The window keeps room for the whole field row, so the unit total is not cut off, and for
// the whole toolbar, so the Find field is never put away behind the toolbar's extension.
void TMainForm::KeepRoomForRows()
{
    const int rowWidth = std::max(FieldRowWidth(), m_toolbar->sizeHint().width());
    // The minimum only grows, so earlier limits such as the design width stay in force.
    setMinimumWidth(std::max(minimumWidth(), rowWidth));
    // The window is widened when needed but never narrowed here.
    resize(std::max(width(), rowWidth), height());
}

void TMainForm::TCChange()
{
    // The conversion still on screen, of the old tab, is recorded before the lists change.
    if (m_typed)
        RecordShown();
    FillUnitLists(m_tc->TabIndex());
    Convert();
}

void TMainForm::FromValueChange()
{
    // Changes before m_activated is set are ignored, so texts set while the window is built
    // neither convert nor count as typing.
    if (!m_activated)
        return;
    // The field's own redisplay on leaving, or a text the program puts in, is no typing.
    m_typed = m_typed || m_fromValue->hasFocus();
    Convert();
}

// Leaving From, or a unit picked after typing: what was typed and seen enters the history
// before the new units convert.
void TMainForm::FromValueExit(Telling telling)
{
    // m_shown still holds the conversion as displayed, since the next Convert resets it.
    if (m_typed)
        RecordShown();
    Convert(telling);
}

void TMainForm::DPSpinChange()
{
    // The spin value is stored into the count chosen first, so Decimals and Figures below are
    // current.
    m_figures->TakeSpinValue();
    // The decimals count is used even while figures are shown; it is the count kept for decimals.
    const auto places = static_cast<std::uint8_t>(m_figures->Decimals());
    m_fromValue->SetDecimalPlaces(places);
    m_toValue->SetDecimalPlaces(places);
    m_data.QelCalculator1().SetDecimalPlaces(places);
    // Zero switches significant figures off for the To field, leaving decimals in force.
    m_toValue->SetSignificantFigures(m_figures->Significant() ? m_figures->Figures() : 0);
    // The table always uses the figures count, whichever count the To field shows.
    m_views->SetTableFigures(m_figures->Figures());
    ShowWholeValues();
}

// A value at 18 decimals may be wider than its field: the tool tips hold it whole.
void TMainForm::ShowWholeValues()
{
    const QString hint = text(Texts().mainWindow.fromValueHint);
    const QString shown = m_fromValue->Text();
    // Example: "1,234.5" then a newline and the hint; with an empty field only the hint is shown.
    m_fromValue->setToolTip(shown.isEmpty() ? hint : shown + QLatin1Char('\n') + hint);
    m_views->RefreshToToolTip();
}

QString TMainForm::CopyLine() const
{
    // Example: "5 Feet = 1.524 Metres", the From text as typed and the To value as displayed.
    return m_fromValue->Text() + QLatin1Char(' ') + m_fromLB->SelectedName() + QStringLiteral(" = ")
        + m_toValue->AsString() + QLatin1Char(' ') + m_toLB->SelectedName();
}

void TMainForm::CopyBtnClick()
{
    // Copying counts as using the result, so it also enters the history.
    QGuiApplication::clipboard()->setText(CopyLine());
    RecordShown();
}

void TMainForm::RecordShown()
{
    // m_shown is set only by a successful conversion, and keeping may be off; m_typed is cleared
    // either way, so the same typing is not recorded twice.
    if (m_shown && m_data.Shell().keepHistory) {
        // The time is that of the display, m_shownAt, formatted only now, when it is actually
        // recorded.
        m_shown->time =
            QDateTime::fromMSecsSinceEpoch(m_shownAt).toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
        AddToHistory(m_data.History().entries, *m_shown);
    }
    m_typed = false;
}

// A conversion picked in the history comes back with its units and its From text.
void TMainForm::HistoryItemClick()
{
    THistoryDialog dialog(this, m_data.History(), m_data.Shell().keepHistory);
    // Closing without a pick changes nothing in the window.
    if (dialog.exec() != QDialog::Accepted || !dialog.Picked())
        return;
    const HistoryEntry& entry = *dialog.Picked();
    // An entry for which FavouriteCaption gives nothing is dropped without a message.
    if (!FavouriteCaption({entry.category, entry.from, entry.to}))
        return;
    ShowPair({entry.category, entry.from, entry.to});
    // The From text is restored after the units, so a feet-and-inches text is read against the
    // restored From unit, then converted once more.
    m_fromValue->SetText(QString::fromStdString(entry.fromText));
    Convert();
}

void TMainForm::ShowOwnUnits(const QString& name)
{
    // The dialog edits the current tab's category and reports every change through the callback.
    TOwnUnitsForm dialog(this, TabToCategory(m_tc->TabIndex()), m_data.OwnUnits(),
                         [this](OwnUnitSet units, int removed) { OwnUnitsChanged(std::move(units), removed); });
    // A name passed in from the finder starts a new unit under that name.
    if (!name.isEmpty())
        dialog.StartNew(name);
    dialog.exec();
}

void TMainForm::OwnUnitsChanged(OwnUnitSet units, int removed)
{
    m_data.ChangeOwnUnits(std::move(units));
    const TQelUnitCategory category = TabToCategory(m_tc->TabIndex());
    for (const auto& convertor : m_convertors)
        if (convertor)
            convertor->UnitsInstalled(convertor->Category()->category == category ? removed : -1);
    m_finder->ForgetUnits();
    m_views->UnitsChanged();
    const auto kept = [&](int code) {
        // Codes above the removed one move down; a selected unit that was itself removed falls
        // back to the category's base unit.
        const int after = CodeAfterRemoval(code, removed);
        return after < 0 ? static_cast<int>(ConvertorOf(m_tc->TabIndex()).Category()->baseCode) : after;
    };
    // Both codes are read before the lists are refilled, which would lose the selections.
    const int from = kept(m_fromLB->SelectedCode());
    const int to = kept(m_toLB->SelectedCode());
    // Stored pairs of favourites and history are renumbered to match the convertors.
    if (removed >= 0)
        ForgetRemovedUnit(category, removed);
    RefillUnitLists(from, to);
    ShowUnitTotal();
    Convert();
}

void TMainForm::ForgetRemovedUnit(TQelUnitCategory category, int removed)
{
    if (forgetRemovedUnit(m_data.Favourites().pairs, category, removed))
        m_data.Favourites().changed = true;
    forgetRemovedUnit(m_data.History().entries, category, removed);
}

void TMainForm::ShowUnitTotal()
{
    // Counts the units of every tab, not just the one shown.
    m_unitTotal = 0;
    for (int tab = 0; tab < static_cast<int>(CategoryTabs.size()); ++tab)
        m_unitTotal += CategoryUnitCount(tab);
    m_noUnitsLbl->SetCaption(QStringLiteral("No. of Units: ") + QString::number(m_unitTotal));
    // A longer total may widen the field row, so the window's room is checked again.
    KeepRoomForRows();
}

// The units change places; the From value stays and converts.
void TMainForm::SwapBtnClick()
{
    // The conversion shown is recorded before the units change places.
    RecordShown();
    const int from = m_fromLB->SelectedCode();
    const int to = m_toLB->SelectedCode();
    // Selections change without list signals; the single Convert follows.
    SelectUnits(to, from);
    Convert();
}

void TMainForm::AllUnitsBtnClick()
{
    m_views->SetTableShown(m_allUnitsBtn->isChecked());
}

// The unit found becomes the From or To unit, on its own tab.
void TMainForm::FindChoose(const UnitRef& unit, bool asTo)
{
    ShowCategory(unit.category->category);
    TUnitListBox* list = asTo ? m_toLB : m_fromLB;
    {
        // The blocker keeps currentRowChanged from running the quiet leaving path before the tab
        // and the unit are both set; the conversion follows once.
        const QSignalBlocker quiet(list);
        list->SelectCode(unit.code);
    }
    Convert();
}

// A pinned pair: its tab and both its units.
void TMainForm::ShowPair(const FavouritePair& pair)
{
    ShowCategory(static_cast<TQelUnitCategory>(pair.category));
    SelectUnits(pair.from, pair.to);
    Convert();
}

// Other units after typing: what was typed and seen enters the history first.
void TMainForm::ShowCategory(TQelUnitCategory category)
{
    if (m_typed)
        RecordShown();
    const auto tab = std::find_if(CategoryTabs.begin(), CategoryTabs.end(),
                                  [&](const CategoryTab& t) { return t.category == category; });
    const int index = static_cast<int>(tab - CategoryTabs.begin());
    // The lists are refilled only when the tab actually changes, so on the same tab the other list
    // keeps its unit.
    if (index != m_tc->TabIndex()) {
        m_tc->SetTabIndex(index);
        FillUnitLists(index);
    }
}

void TMainForm::OptionsBtnClick()
{
    // A cancelled dialog leaves the settings and the display alone.
    if (!ShowOptions(this))
        return;
    ApplySettings();
    Convert();  // the result follows the accepted settings at once
}

void TMainForm::SigBtnClick()
{
    ShowSigFigDialog();
}

void TMainForm::LastErrorItemClick()
{
    ShowLastError(m_data.QelCalculator1().LastError());
}

void TMainForm::ReadmeItemClick()
{
    OpenShippedText(m_exePath, QStringLiteral("Readme.txt"));
}

void TMainForm::WhatsNewItemClick()
{
    OpenShippedText(m_exePath, QStringLiteral("whatsnew.txt"));
}

void TMainForm::ProductsItemClick()
{
    ShowProductsDialog();
}

void TMainForm::AboutItemClick()
{
    ShowAboutDialog();
}

TQelBaseConvertor& TMainForm::ConvertorOf(int tab) const
{
    // Convertors are indexed by category, not by tab position.
    return *m_convertors[static_cast<std::size_t>(TabToCategory(tab))];
}

std::optional<Extended> TMainForm::FromLength(const QString& text) const
{
    const CategoryInfo& category = *ConvertorOf(m_tc->TabIndex()).Category();
    // The feet-and-inches reading depends on the From unit selected in the current category.
    return ReadFeetInchesIn(category, m_fromLB->SelectedCode(), text.toStdString());
}

// To, the hint line and the views show the result of what is on screen, or why there is
// none; never an earlier result.
void TMainForm::Convert(Telling telling)
{
    m_favourites->ShowCurrent(
        {static_cast<std::int32_t>(TabToCategory(m_tc->TabIndex())), m_fromLB->SelectedCode(), m_toLB->SelectedCode()});
    // Cleared first, so a refusal or an error leaves nothing to enter the history.
    m_shown.reset();
    const CategoryInfo& category = *ConvertorOf(m_tc->TabIndex()).Category();
    const Extended x = m_fromValue->AsFloat();
    if (m_fromProblem) {
        // A From text without a value shows the reason; the views get no value at all.
        ShowRefusal(category, std::nullopt, QStringLiteral("The From value cannot be converted: ") + *m_fromProblem);
        return;
    }
    try {
        const Extended result =
            ConvertorOf(m_tc->TabIndex()).Convert(m_fromLB->SelectedCode(), m_toLB->SelectedCode(), x);
        // A successful conversion puts the default hint back in place of an earlier refusal.
        ShowHint(text(Texts().mainWindow.hintLblCaption));
        m_toValue->SetAsFloat(result);
        // A screen reader stays with the From field the user types in, so it is told the result.
        if (m_fromValue->hasFocus())
            Announce(*m_toValue, m_toValue->AsString() + QLatin1Char(' ') + m_toLB->SelectedName());
        m_views->Update(category, x, m_data.Shell().inchFraction);
        ShowWholeValues();
        // The time is told only when the conversion enters the history: local time costs.
        m_shownAt = QDateTime::currentMSecsSinceEpoch();
        // The time stays empty here; RecordShown fills it from m_shownAt.
        m_shown = HistoryEntry{{},
                               static_cast<std::int32_t>(category.category),
                               m_fromLB->SelectedCode(),
                               m_toLB->SelectedCode(),
                               m_fromValue->Text().toStdString(),
                               CopyLine().toStdString()};
    } catch (const EMathError& error) {
        // The views still get x, so they show the From value even though the conversion failed.
        ShowRefusal(category, x, errorBoxText(QString::fromStdString(error.what())));
        // Quiet callers swallow the error, which is shown in the hint only.
        if (telling == Telling::Quietly)
            return;
        m_fromValue->setFocus(Qt::OtherFocusReason);
        m_fromValue->SelectAll();
        // Otherwise the focus and selection go back to From, ready for retyping, and the error is
        // rethrown to the caller.
        throw;
    }
}

void TMainForm::ShowRefusal(const CategoryInfo& category, std::optional<Extended> value, const QString& why)
{
    m_toValue->Clear();
    ShowHint(why);
    m_views->Update(category, value, m_data.Shell().inchFraction);
    ShowWholeValues();
}

void TMainForm::ShowHint(const QString& hint)
{
    // An unchanged hint is not set again, so assistive tools are not told the same text twice.
    if (m_hintLbl->Caption() == hint)
        return;
    m_hintLbl->SetCaption(hint);
    // Setting the accessible name is what tells assistive tools of the new hint.
    m_hintLbl->setAccessibleName(hint);  // assistive tools hear the change
}

void TMainForm::FillUnitLists(int tab)
{
    std::vector<TQelUnitListEntry> units = ConvertorOf(tab).GetUnitList(false);
    // Both lists get the same units, sorted by name, so each list's order is alphabetical.
    SortByName(units);
    m_fromLB->SetUnits(TabToCategory(tab), units);
    m_toLB->SetUnits(TabToCategory(tab), units);
}

void TMainForm::RefillUnitLists(int from, int to)
{
    FillUnitLists(m_tc->TabIndex());
    SelectUnits(from, to);
}

// The lists' own change handlers stay silent: the caller converts once when all is set.
void TMainForm::SelectUnits(int from, int to)
{
    // Both blockers last until the end of the function, covering both selections.
    const QSignalBlocker quietFrom(m_fromLB);
    const QSignalBlocker quietTo(m_toLB);
    m_fromLB->SelectCode(from);
    m_toLB->SelectCode(to);
}

void TMainForm::ApplySettings()
{
    // Hiding the exit button's toolbar action hides the button itself.
    m_exitAction->setVisible(m_data.Shell().showExitBtn);
    // Texts come before the resize, since new captions may change the widths it lays out.
    ApplyTexts();
    ApplyHintSettings();
    FormResize();
    // Pushes the current decimals and figures into the fields, the calculator and the table.
    DPSpinChange();
    const bool tabStop = !DefaultNoTabStopOnReadOnly;
    m_toValue->SetTabStop(tabStop);
    m_fromLB->SetTabStop(tabStop);
    m_toLB->SetTabStop(tabStop);
    MakeStateTextsReadable(m_data.UICtrl(), QApplication::palette());
    if (const QPalette readable = WithReadableHints(QApplication::palette()); readable != QApplication::palette())
        QApplication::setPalette(readable);
    ApplyCalculatorSwitches();
}

void TMainForm::ApplyCalculatorSwitches()
{
    TQelCalculator& calculator = m_data.QelCalculator1();
    calculator.SetPrefixFunctions(m_data.Calculator().prefixFunctions);
    calculator.SetPrecedence(m_data.Calculator().precedence);
}

void TMainForm::ApplyTexts()
{
    // Language 0 loads the UK texts and 1 the US texts; any other value loads none, and the texts
    // in use stay.
    if (m_data.Shell().language == 0)
        LoadUKTexts();
    else if (m_data.Shell().language == 1)
        LoadUSTexts();
    // The names change with the language, the units picked stay.
    const int from = m_fromLB->SelectedCode();
    const int to = m_toLB->SelectedCode();
    RefillUnitLists(from, to);
    UpdateTitle();
    ApplyFieldNames();
}

void TMainForm::ApplyFieldNames()
{
    const MainWindowTexts& texts = Texts().mainWindow;
    DescribeControl(*m_copyBtn, m_copyBtn->text(), text(texts.copyBtnHint));
    DescribeControl(*m_optionsBtn, m_optionsBtn->text(), text(texts.optionsBtnHint));
    DescribeControl(*m_sigBtn, m_sigBtn->text(), text(texts.sigBtnHint));
    DescribeControl(*m_aboutBtn, m_aboutBtn->text(), text(texts.aboutBtnHint));
    DescribeControl(*m_exitBtn, m_exitBtn->text(), text(texts.exitBtnHint));
    m_fromLbl->SetCaption(text(texts.fromLblCaption));
    m_toLbl->SetCaption(text(texts.toLblCaption));
    // The spin's caption names decimals or figures, whichever the check box chooses.
    m_decimalsLbl->SetCaption(m_figures->SpinCaption(text(texts.decimalsLblCaption)));
    DescribeControl(*m_fromValue, m_fromLbl->Caption(), text(texts.fromValueHint));
    DescribeControl(*m_toValue, m_toLbl->Caption(), text(texts.toValueHint));
    m_toValue->setAccessibleDescription({});  // its tool tip, the hint and the chain, describes it
    m_views->SetToHint(text(texts.toValueHint));
    DescribeControl(*m_swapBtn, m_swapBtn->text(), m_swapHint);
    DescribeControl(*m_allUnitsBtn, m_allUnitsBtn->text(), m_allUnitsHint);
    DescribeControl(*m_dpSpin, m_decimalsLbl->Caption(), text(texts.dpSpinHint));
    DescribeControl(*m_fromLB, QStringLiteral("From units"), text(texts.fromLBHint));
    DescribeControl(*m_toLB, QStringLiteral("To units"), text(texts.toLBHint));
    DescribeControl(*m_tc, QStringLiteral("Measurement"), text(texts.measurementTypeHint));
    m_hintLbl->SetCaption(text(texts.hintLblCaption));
    m_warnLbl->SetCaption(text(texts.warnLblCaption));
    m_copyrightLbl->SetCaption(QStringLiteral("Pelbrook v") + Version
                               + QStringLiteral(" - free software under the MIT licence"));
    // Labels are named after their captions, so assistive tools read what they show.
    for (TQelkitLabel* label : {m_warnLbl, m_hintLbl, m_copyrightLbl, m_noUnitsLbl})
        label->setAccessibleName(label->Caption());
}

void TMainForm::ApplyHintSettings()
{
    const ShellSettings& shell = m_data.Shell();
    // A nonzero hint state turns tool tips on.
    m_toolTips->Apply(
        {shell.hintPause, shell.hintHidePause, shell.hintShortPause, shell.hintState != 0, shell.hintColour});
}

void TMainForm::UpdateTitle()
{
    const auto& names = Texts().languageNames;
    // Language codes beyond the list are clamped: code 5 with two names shows the second name.
    const std::size_t language = std::min<std::size_t>(m_data.Shell().language, names.size() - 1);
    setWindowTitle(QStringLiteral("Pelbrook v") + Version + QStringLiteral(" - Unit Conversion Utility - ")
                   + text(names[language]));
}

}  // namespace pelbrook
