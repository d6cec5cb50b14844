// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ConvDataModule.h"

#include "ui/QelkitEdit.h"
#include "ui/QelkitMessages.h"

#include <QStringList>
#include <QtGlobal>

#include <cassert>
#include <cstdio>

// The toolbar's images live in the library's resource file, which must be registered by hand.
static void registerResources()
{
    Q_INIT_RESOURCE(pelbrook);
}

namespace pelbrook {

namespace {

TConvDataModule* instance = nullptr;

void styleEntryLook(TQelUICtrl& controller)
{
    TQelCompleteColorSet& colours = controller.ColorSet();
    colours.SetFlat(true);
    colours.SetHotTracking(true);
    colours.SetShowFocus(true);
    colours.SetBorderColor(clHighlight);
    colours.SetBorderFocusColor(clHotLight);
    colours.SetBorderHotColor(clHotLight);
    colours.SetHotColor(TQelColor(0x0080FFFFu));
}

void styleGroupLook(TQelUICtrl& controller)
{
    TQelCompleteColorSet& colours = controller.ColorSet();
    colours.SetFlat(true);
    colours.SetShowFocus(true);
    colours.SetBorderColor(clHighlight);
    colours.SetHotColor(clAqua);
    colours.SetGroupFrameStyle(TQelGroupFrameStyle::egfsRound);
}

// The popup itself keeps the platform's frame; only its decimals spinner is drawn flat.
void styleCalculator(TQelCalculator& calculator)
{
    calculator.ColorSet().SetFlat(true);
    calculator.ColorSet().SetHotSpecialColor(clBlack);
    calculator.SetDispFont(QStringLiteral("Arial"));
    calculator.SetTitle(QStringLiteral("Calculator"));
    calculator.SetExitHint(QStringLiteral("Exit and Transfer Result"));
}

void reportOnStandardError(const std::exception& error)
{
    std::fprintf(stderr, "pelbrook: %s\n", error.what());
}

}  // namespace

TConvDataModule::TConvDataModule(const std::string& executableFolder, const std::string& configBase,
                                 const std::string& login)
    : m_location(FixConfigLocation(configBase, executableFolder, login)), m_file(m_location.path()),
      m_ownUnitsFile(OwnUnitsPath(m_location.folder, m_location.name)), m_homes{m_shell, m_uiCtrl,
                                                                                DefaultNoTabStopOnReadOnly,
                                                                                m_calculator}
{
    assert(!instance);
    instance = this;
    registerResources();
    styleEntryLook(m_uiCtrl);
    styleGroupLook(m_grpUICtrl);
    styleCalculator(m_calculator1);
    ApplyBuiltInDefaults(m_homes);
}

TConvDataModule::~TConvDataModule()
{
    instance = nullptr;
}

void TConvDataModule::LoadSettings()
{
    m_loaded = pelbrook::LoadSettings(m_file, m_homes);
    m_favourites.pairs = ReadFavourites(m_file.Read());
    m_history = LoadHistory(HistoryPath(m_location.folder, m_location.name));
    LoadedOwnUnits own = m_ownUnitsFile.Load();
    m_ownUnits = std::move(own.units);
    InstallOwnUnits(m_ownUnits);
    // Told once the window is up, so the user knows why settings or units are missing or changed.
    QStringList complaints;
    if (!m_loaded.complaint.empty())
        complaints << QString::fromStdString(m_loaded.complaint);
    for (const std::string& problem : own.problems)
        complaints << QString::fromStdString(problem);
    if (!complaints.isEmpty())
        showMessageBoxLater(TQelMessageKind::mkWarning, complaints.join(QLatin1Char('\n')));
}

void TConvDataModule::ChangeOwnUnits(OwnUnitSet units)
{
    m_ownUnitsFile.Save(units);
    m_ownUnits = std::move(units);
    InstallOwnUnits(m_ownUnits);
}

void TConvDataModule::SaveSettingsOnce(const std::string& placement)
{
    if (m_saved)
        return;
    m_saved = true;
    // The program may be ending: no event loop is left to show a later box.
    // Favourites left as they were read keep their section as the file holds it.
    const auto favourites = [this](IniText& ini) {
        if (m_favourites.changed)
            WriteFavourites(ini, m_favourites.pairs);
    };
    if (!m_shell.keepHistory)
        m_history.entries.clear();
    runGuarded(
        [&] {
            SaveSettings(m_file, m_homes, placement, &m_loaded, favourites);
            SaveHistory(HistoryPath(m_location.folder, m_location.name), m_history);
        },
        m_unattended ? reportOnStandardError : showErrorBoxNow);
}

TConvDataModule& ConvDataModule()
{
    assert(instance);
    return *instance;
}

}  // namespace pelbrook
