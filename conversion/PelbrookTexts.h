// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "conversion/QelkitConversion.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace pelbrook {

// Captions and hints of the main window, named after their controls.
struct MainWindowTexts {
    std::string_view copyBtnHint;
    std::string_view optionsBtnHint;
    std::string_view sigBtnHint;
    std::string_view aboutBtnHint;
    std::string_view exitBtnHint;
    std::string_view fromValueHint;
    std::string_view toValueHint;
    std::string_view fromLBHint;
    std::string_view toLBHint;
    std::string_view dpSpinHint;
    // Provided by both sets although the tab strip is given no hint of its own.
    std::string_view measurementTypeHint;
    std::string_view hintLblCaption;
    std::string_view warnLblCaption;
    std::string_view fromLblCaption;
    std::string_view toLblCaption;
    std::string_view decimalsLblCaption;
};

// Captions and hints of the options dialog; the colour texts differ between the sets.
struct OptionsDialogTexts {
    std::string_view okBtnCaption;
    std::string_view cancelBtnCaption;
    std::string_view defaultsBtnCaption;
    std::string_view plainBtnCaption;
    std::string_view defaultsBtnHint;
    std::string_view plainBtnHint;
    std::string_view roColorLblCaption;
    std::string_view roColorHint;
    std::string_view focusColorLblCaption;
    std::string_view focusColorHint;
    std::string_view tabStopCBCaption;
    std::string_view tabStopCBHint;
    std::string_view languageRGCaption;
    std::string_view toolTipCBCaption;
    std::string_view toolTipCBHint;
    std::string_view ttPauseHint;
    std::string_view ttHidePauseHint;
    std::string_view ttShortPauseHint;
    std::string_view hintColorLblCaption;
    std::string_view hintColorHint;
};

// The significant-figures note: its button and its paragraphs, one line each.
struct SigFigTexts {
    std::string_view okBtnCaption;
    std::array<std::string_view, 7> paragraphs;
};

// Every interface text of one language; the language names are indexed by language code.
struct InterfaceTexts {
    std::array<std::string_view, 2> languageNames;
    MainWindowTexts mainWindow;
    OptionsDialogTexts options;
    SigFigTexts sigFig;
};

// The interface texts of the language loaded last; all empty before any loader has run.
const InterfaceTexts& Texts();

// One category's unit names in code order.
struct CategoryUnitNames {
    TQelUnitCategory category;
    std::span<const std::string_view> names;
};

// The international unit names, as the unit tables carry them.
std::span<const CategoryUnitNames> InternationalUnitNames();

// The two English name sets; a user's own unit may be named differently in each.
enum class NameSet : std::uint8_t { International, US };

// A language set as it is stored: every unit name, category name and interface text.
struct LanguageTextSet {
    std::span<const CategoryUnitNames> unitNames;
    std::span<const std::string_view, kCategoryCount> categoryNames;
    const InterfaceTexts& texts;
    NameSet nameSet = NameSet::International;
};

// The name set loaded last; the international one before any loader has run.
NameSet LoadedNameSet();

// Replaces every name and interface text by the set's. Raises std::logic_error, before
// changing anything, when a category's names do not match its unit count.
void LoadTextSet(const LanguageTextSet& set);

}  // namespace pelbrook
