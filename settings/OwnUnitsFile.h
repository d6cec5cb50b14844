// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "conversion/OwnUnits.h"
#include "settings/SettingsFile.h"

#include <string>
#include <vector>

namespace pelbrook {

// The user's own units file beside the settings file: "<folder><name>-units.cfg".
std::string OwnUnitsPath(const std::string& folder, const std::string& name);

// The units a file holds, and what was wrong with it: one message a problem, in words
// for the user, naming the file and the entry ("… [Unit 3] skipped: …").
struct LoadedOwnUnits {
    OwnUnitSet units;
    std::vector<std::string> problems;
};

// One section a unit, in code order within each category; any other text is kept as it is.
//   [Unit 1]
//   Category=eucDistance
//   Name=Smoots (mine)
//   US Name=
//   Symbol=
//   Amount=67
//   Defined By=edtInches
class OwnUnitsFile {
public:
    explicit OwnUnitsFile(std::string path) : m_file(std::move(path)) {}

    const std::string& Path() const { return m_file.Path(); }

    // Reads the units tolerantly and never raises for what the file holds: a missing file
    // gives no units and no problem; an entry that cannot be a unit is skipped with a
    // problem naming it (and stays in the file); a file that cannot be read gives no units
    // and a problem. As the settings file, lines that are no text and a folder, FIFO or huge
    // file in its place are first kept aside under another name.
    LoadedOwnUnits Load();
    // The same, changing nothing on disk: for the command line.
    LoadedOwnUnits Read();

    // Writes the set into the file, read again just before under the settings file's lock:
    // each unit into its section (only values that differ are rewritten), a new unit into a
    // new section at the end (the set records it with SetStoredAs), and the sections of
    // units removed since the last Load, Read or Save are taken out. Comments, other sections
    // and skipped entries stay byte for byte. Raises ESettingsWriteError, leaving the file
    // as it was, when it cannot be written.
    void Save(OwnUnitSet& units);

private:
    LoadedOwnUnits fromText(const IniText& ini);

    SettingsFile m_file;
    std::vector<std::string> m_sections;  // of the units read or written last
};

}  // namespace pelbrook
