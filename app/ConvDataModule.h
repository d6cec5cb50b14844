// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitUICtrl.h"
#include "settings/ConfigLocation.h"
#include "settings/ConversionHistory.h"
#include "settings/FavouritePairs.h"
#include "settings/OwnUnitsFile.h"
#include "settings/SettingsFile.h"
#include "settings/ShellSettings.h"
#include "ui/QelkitCalculator.h"

#include <string>

namespace pelbrook {

// What every window shares for the whole run: the settings file and the settings, the look
// controllers and the popup calculator. Created before the main window and destroyed after it.
class TConvDataModule {
public:
    // Fixes the settings file's location (creating its folder) and reads nothing yet.
    TConvDataModule(const std::string& executableFolder, const std::string& configBase, const std::string& login);
    ~TConvDataModule();
    TConvDataModule(const TConvDataModule&) = delete;
    TConvDataModule& operator=(const TConvDataModule&) = delete;

    const std::string& ConfigFolder() const { return m_location.folder; }
    const SettingsFile& RegCtrl() const { return m_file; }

    ShellSettings& Shell() { return m_shell; }
    CalculatorSwitches& Calculator() { return m_calculator; }
    FavouritePairs& Favourites() { return m_favourites; }
    ConversionHistory& History() { return m_history; }
    // The user's own units as installed and saved.
    const OwnUnitSet& OwnUnits() const { return m_ownUnits; }
    // Saves the changed set in the units file and installs it. Raises ESettingsWriteError,
    // leaving the file and the units installed as they were.
    void ChangeOwnUnits(OwnUnitSet units);
    TQelUICtrl& UICtrl() { return m_uiCtrl; }
    TQelUICtrl& GrpUICtrl() { return m_grpUICtrl; }
    // The popup calculator every calculator entry field of the program opens.
    TQelCalculator& QelCalculator1() { return m_calculator1; }

    // Reads the settings and the user's own units and installs the units; what is wrong with
    // the files is told in one box once the loop runs.
    void LoadSettings();
    // Writes the placement and then the settings this run changed, the favourites when they
    // changed, and the history in its own file when it changed (emptied when none is to be
    // kept), once in the run: later calls (another way of ending that follows the first)
    // write nothing. A failure shows the error box.
    void SaveSettingsOnce(const std::string& placement);
    // For an end nobody may be watching (a termination signal): a failed save is then told
    // on standard error, since a box waiting for an answer would keep the program from ending.
    void ReportSaveFailuresOnStandardError() { m_unattended = true; }
    bool SettingsSaved() const { return m_saved; }

private:
    ConfigLocation m_location;
    SettingsFile m_file;
    ShellSettings m_shell;
    CalculatorSwitches m_calculator;
    FavouritePairs m_favourites;
    ConversionHistory m_history;
    OwnUnitsFile m_ownUnitsFile;
    OwnUnitSet m_ownUnits;
    TQelUICtrl m_uiCtrl;
    TQelUICtrl m_grpUICtrl;
    TQelCalculator m_calculator1;
    SettingsHomes m_homes;
    LoadedSettings m_loaded;
    bool m_saved = false;
    bool m_unattended = false;
};

// The single data module, while it exists.
TConvDataModule& ConvDataModule();

}  // namespace pelbrook
