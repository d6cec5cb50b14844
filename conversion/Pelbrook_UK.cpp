// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/Pelbrook_UK.h"

#include "conversion/PelbrookTexts.h"

namespace pelbrook {

namespace {

// International English. Its unit names are the names the unit tables carry.

constexpr std::string_view kInternationalCategoryNames[kCategoryCount]{
    "Temperature",
    "Distance (Length)",
    "Mass",
    "Area",
    "Volume",
    "Pressure",
    "Velocity (Speed)",
    "Acceleration",
    "Force",
    "Energy",
    "Power",
    "Fuel Consumption",
    "Flow",
    "Flow (Mass)",
    "Torque",
    "Radioactivity",
    "Angles",
    "Illumination",
    "Luminous Intensity",
    "Luminance",
    "Luminous Flux",
    "Angular Velocity",
    "Density (Mass Concentration)",
    "Time",
    "Computer Storage",
    "Data Rate",
    "Angular Acceleration",
    "Viscosity (Dynamic)",
    "Viscosity (Kinetic)",
    "Electric Charge",
    "Electric Current",
    "Quantity",
    "Magnetic Flux",
    "Magnetic Flux Density",
    "Radiation Absorption",
    "Radiation Dose",
};

// A constexpr aggregate of string literals, so the views it holds stay valid for the whole
// program, even after LoadTextSet copies the struct into the current texts. languageNames is
// indexed by language code: 0 for international English, 1 for US English. The seven sig-fig
// paragraphs fill SigFigTexts' array exactly. Their examples round to four significant figures:
// 0.0000012345678 becomes 0.000001235, and 123,456.789 becomes 123,500.
constexpr InterfaceTexts kInternationalTexts{
    .languageNames = {"English (International)", "English (USA)"},
    .mainWindow =
        {
            .copyBtnHint = "Copies the current conversion to the Clipboard.",
            .optionsBtnHint = "Display Options.",
            .sigBtnHint = "Info about Significant Figures.",
            .aboutBtnHint = "Info about Pelbrook.",
            .exitBtnHint = "Close the program and Exit.",
            .fromValueHint = "Value to convert from. You can enter expressions eg 4+1/12",
            .toValueHint = "Resultant Value",
            .fromLBHint = "Units to convert \"From\" in this Measurement.",
            .toLBHint = "Units to convert \"To\" in this Measurement.",
            .dpSpinHint = "Number of Decimal Places",
            .measurementTypeHint = "Choose the Type of Measurement.",
            .hintLblCaption = "Hold your Mouse over the various fields to receive Hints about what is happening.",
            .warnLblCaption =
                "Most conversions are only accurate to about 4 significant figures. Please take this into account before reporting \"errors\".",
            .fromLblCaption = "&From",
            .toLblCaption = "&To",
            .decimalsLblCaption = "&Decimals",
        },
    .options =
        {
            .okBtnCaption = "Ok",
            .cancelBtnCaption = "Cancel",
            .defaultsBtnCaption = "Factory",
            .plainBtnCaption = "Plain",
            .defaultsBtnHint =
                "Use the Enhanced Defaults. These are the Recommended Settings. May not appear good on some Monitors.",
            .plainBtnHint = "Use Plain Settings that should be okay on all Machines.",
            .roColorLblCaption = "Read Only Colour:",
            .roColorHint =
                "Background Colour of Editable fields when they do not permit editing ie they are read only.",
            .focusColorLblCaption = "On Focus Colour:",
            .focusColorHint =
                "Background Colour of Editable fields when they have the focus and they are not read only.",
            .tabStopCBCaption = "Add TabStop to \"TO\" Edit?",
            .tabStopCBHint = "Some screen reading software needs the TabStop set to True even on ReadOnly Edits.",
            .languageRGCaption = " Choose Language ",
            .toolTipCBCaption = "Show Tool Tips (Hints)?",
            .toolTipCBHint =
                "When Checked Tool Tips or Hints are shown when the Mouse passes over Controls that have Hints.",
            .ttPauseHint =
                "Specifies the time interval (in ms) that passes before the Tool Tip appears when you places your mouse pointer on the object.",
            .ttHidePauseHint =
                "Specifies the time interval (in ms) to wait before hiding the Tool Tip if the mouse has not moved from the object.",
            .ttShortPauseHint =
                "Specifies the time interval (in ms) to wait before bringing up a Tool Tip if a Tool Tip has already been shown.",
            .hintColorLblCaption = "Tool Tip Colour",
            .hintColorHint = "Backgound Colour for Tool Tips or Hints.",
        },
    .sigFig =
        {
            .okBtnCaption = "Ok",
            .paragraphs =
                {
                    "Significant Figures in Pelbrook.",
                    "Most of the conversions are only done to about 4 significant figures. Thus whilst Pelbrook can display many decimal places, when using the results normally only the first 4 significant figures should be used.",
                    "For Example:",
                    "Result: 0.0000012345678",
                    "Would be reported as 0.000001235 or 1.235E-06",
                    "Result: 123,456.789",
                    "Would be reported as 123,500 or 1.235E+05",
                },
        },
};

}  // namespace

std::span<const std::string_view, kCategoryCount> InternationalCategoryNames()
{
    // The names are in category code order, because LoadTextSet copies entry i into the name
    // table's slot i. The array is declared with kCategoryCount entries, so it converts to the
    // fixed-extent span. Any entry the list did not fill would be an empty view.
    return kInternationalCategoryNames;
}

const InterfaceTexts& InternationalTexts()
{
    // Returns the constexpr object itself, so callers and other language sets can reuse its texts
    // without copying them.
    return kInternationalTexts;
}

void LoadUKTexts()
{
    // nameSet keeps its default, International. The unit names come from the built-in rows
    // themselves, so each category's count matches and CheckUnitCounts passes. Every convertible
    // category is listed, so SkipDefaultNames is called. After the built-in names, own units get
    // their international names.
    LoadTextSet({InternationalUnitNames(), kInternationalCategoryNames, kInternationalTexts});
}

}  // namespace pelbrook
