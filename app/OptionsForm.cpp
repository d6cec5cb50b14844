// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/OptionsForm.h"

#include "app/ConvDataModule.h"
#include "app/PageControlStyle.h"
#include "app/SvgIcon.h"
#include "conversion/PelbrookTexts.h"
#include "conversion/Pelbrook_UK.h"
#include "conversion/Pelbrook_US.h"
#include "numtext/QelkitConvert.h"
#include "settings/SettingsTable.h"
#include "ui/QelkitAccessible.h"
#include "ui/QelkitColor.h"
#include "ui/QelkitColorPicker.h"
#include "ui/QelkitEdit.h"
#include "ui/QelkitFontScale.h"
#include "ui/QelkitLabel.h"
#include "ui/QelkitNumEdit.h"
#include "ui/QelkitRadioGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

// Kept outside the namespaces because Q_INIT_RESOURCE declares the resource's init function in the
// scope where it is used. The constructor calls it first, so the ":/options/" icons that addButton
// loads are registered before any button is made.
static void registerOptionsIcons()
{
    Q_INIT_RESOURCE(OptionsIcons);
}

namespace pelbrook {

namespace {

// The dialog's fixed client size. The toolbar takes the top 34 pixels and the page control takes
// the remaining 192.
constexpr int ClientWidth = 571;
constexpr int ClientHeight = 226;
constexpr int ToolbarHeight = 34;

// Converts using the view's explicit length, so the text need not be null-terminated.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The caption with its accelerator on the first `letter`, in that case if it has one; the
// language sets carry plain captions, so the marks are placed here and follow a relabelling.
QString withAccelerator(const QString& caption, QChar letter)
{
    // An exact-case match is tried first, then a match in any case. "Exit" with 'x' gives "E&xit",
    // and "cancel" with 'C' gives "&cancel" through the second search. Only the first occurrence
    // is marked, and with no match the caption comes back unmarked.
    qsizetype at = caption.indexOf(letter);
    if (at < 0)
        at = caption.indexOf(letter, 0, Qt::CaseInsensitive);
    // The insert works on a copy, since the caption is a const reference.
    return at < 0 ? caption : QString(caption).insert(at, QLatin1Char('&'));
}

// The button's visible text and its accessible description get the same caption.
void captionButton(QAbstractButton* button, const QString& caption, const QString& hint)
{
    button->setText(caption);
    DescribeControl(*button, caption, hint);
}

// The hint goes on the label as a tool tip and, with the caption, into the control's description,
// so both the label and the control carry it.
void describeLabelled(TQelkitLabel* label, QWidget* control, const QString& caption, const QString& hint)
{
    label->SetCaption(caption);
    label->setToolTip(hint);
    DescribeControl(*control, caption, hint);
}

// The label belongs to the page and follows the control it is attached to. A left-hand label is
// centred vertically on the control, while a label on any other side gets a horizontal margin of
// 0.
TQelkitLabel* attachedLabel(QWidget* page, QWidget* control, TQelLabelAttachType side)
{
    auto* label = new TQelkitLabel(page);
    label->SetAttachType(side);
    if (side == TQelLabelAttachType::elaLeft)
        label->SetAttachAlignV(TQelLabelAttachAlignV::elvCenter);
    else
        label->SetAttachMarginH(0);
    label->SetAttachToControl(control);
    return label;
}

// Names and positions a control in its page's coordinates. It returns the same pointer with its
// own type, so a caller can store it in a typed member straight away.
template <class Control>
Control* placed(Control* control, const char* name, int x, int y, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(x, y, width, height);
    return control;
}

QCheckBox* checkBox(QWidget* page, const char* name, int x, int y, int width)
{
    auto* box = new QCheckBox(page);
    // Only the width is chosen here; the height comes from the check box's size hint.
    return placed(box, name, x, y, width, box->sizeHint().height());
}

TQelPosEdit* pauseField(QWidget* page, TQelUICtrl& look, const char* name, int x)
{
    // All pause fields share one row (y 46) and one size, differing only in x. Each is
    // right-justified and given the address of `look`, not a copy.
    auto* field = placed(new TQelPosEdit(page), name, x, 46, 54, 21);
    field->SetAlignment(TQelAlignment::taRightJustify);
    field->SetUICtrl(&look);
    return field;
}

void loadLanguageTexts(int language)
{
    // Index 0 loads the UK texts and any positive index loads the US ones. A negative index loads
    // nothing and leaves the loaded texts in place.
    if (language == 0)
        LoadUKTexts();
    else if (language > 0)
        LoadUSTexts();
}

OptionValues currentValues(TConvDataModule& data)
{
    const ShellSettings& shell = data.Shell();
    const TQelCompleteColorSet& colours = data.UICtrl().ColorSet();
    // The braces fill OptionValues by position, so their order must follow the struct's fields. A
    // nonzero hint state counts as tool tips on, and the tab-stop value is the inverse of
    // DefaultNoTabStopOnReadOnly.
    return {shell.hintState != 0,
            shell.hintPause,
            shell.hintHidePause,
            shell.hintShortPause,
            shell.hintColour,
            colours.ROColor(),
            colours.FocusColor(),
            !DefaultNoTabStopOnReadOnly,
            shell.language,
            shell.showExitBtn,
            data.Calculator().prefixFunctions,
            data.Calculator().precedence,
            shell.inchFraction};
}

void storeValues(const OptionValues& values, TConvDataModule& data)
{
    // The inverse of currentValues, writing each value back where it was read.
    ShellSettings& shell = data.Shell();
    shell.hintState = values.toolTips ? 1 : 0;
    shell.hintPause = values.pause;
    shell.hintHidePause = values.hidePause;
    shell.hintShortPause = values.shortPause;
    shell.hintColour = values.hintColour;
    TQelCompleteColorSet& colours = data.UICtrl().ColorSet();
    colours.SetROColor(values.readOnlyColour);
    colours.SetFocusColor(values.focusColour);
    // The hot colour has no control of its own and takes the focus colour.
    colours.SetHotColor(values.focusColour);
    DefaultNoTabStopOnReadOnly = !values.tabStopOnReadOnly;
    // The language index is narrowed to the setting's 8-bit type, so it must lie in 0 to 255.
    shell.language = static_cast<std::uint8_t>(values.language);
    shell.showExitBtn = values.exitBtn;
    data.Calculator().prefixFunctions = values.prefixFunctions;
    data.Calculator().precedence = values.precedence;
    shell.inchFraction = values.inchFraction;
}

}  // namespace

TOptionsForm::TOptionsForm(TQelUICtrl& look, const TQelUICtrl& groupLook, QWidget* parent) : QDialog(parent)
{
    // The order matters. The toolbar and pages create the controls that the text methods caption,
    // and the fixed texts come before the language texts. The font scaling runs only after every
    // text is set. The application-wide event filter lets the dialog see keys before the focused
    // control does, and the destructor removes it.
    registerOptionsIcons();
    // Title, system menu, minimize and close, with no maximize button; the size is fixed just
    // below.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Options for Pelbrook - Unit Conversion Utility"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setFixedSize(ClientWidth, ClientHeight);
    buildToolbar();
    m_pc = new QTabWidget(this);
    m_pc->setObjectName(QStringLiteral("PC"));
    // The page control sits directly under the toolbar and fills the rest of the client area.
    m_pc->setGeometry(0, ToolbarHeight, ClientWidth, ClientHeight - ToolbarHeight);
    // Tab captions are fixed English with their own accelerators (D, H, L); only the page contents
    // follow the language.
    m_pc->addTab(buildDisplayPage(groupLook), QStringLiteral("&Display"));
    m_pc->addTab(buildHintsPage(look), QStringLiteral("&Hints"));
    m_pc->addTab(buildCalculatorPage(), QStringLiteral("Popup Ca&lculator"));
    m_pc->setAccessibleName(QStringLiteral("Option pages"));
    StylePageControl(*m_pc, look);
    // The pages' controls were placed for the dialog's own font, not the tabs' larger one.
    for (int page = 0; page < m_pc->count(); ++page)
        m_pc->widget(page)->setFont(font());
    applyFixedTexts();
    ApplyDialogTexts();
    ScaleForFont(*this);
    qApp->installEventFilter(this);
}

TOptionsForm::~TOptionsForm()
{
    qApp->removeEventFilter(this);
}

QToolButton* TOptionsForm::addButton(const char* name, const QString& icon, int width)
{
    // The toolbar is found as the dialog's first QToolBar child, so this works only after
    // buildToolbar has created it.
    auto* toolbar = findChild<QToolBar*>();
    auto* button = new QToolButton(toolbar);
    button->setObjectName(QLatin1String(name));
    const QString path = QStringLiteral(":/options/") + icon + QStringLiteral(".svg");
    // The icon is ":/options/<icon>.svg", rendered at 16 by 16 for the screen's pixel ratio in the
    // palette's button-text colour.
    button->setIcon(SvgIcon(path, QSize(16, 16), devicePixelRatio(), palette().color(QPalette::ButtonText)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFixedSize(width, 28);
    // Strong focus lets both Tab and a click give the toolbar buttons the focus.
    button->setFocusPolicy(Qt::StrongFocus);
    toolbar->addWidget(button);
    return button;
}

void TOptionsForm::buildToolbar()
{
    auto* toolbar = new QToolBar(this);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setGeometry(0, 0, ClientWidth, ToolbarHeight);
    DescribeToolbarOverflow(*toolbar);
    // Defaults and Plain sit left of the separator, OK and Cancel right of it. Their captions are
    // set later by ApplyDialogTexts.
    m_defaultsBtn = addButton("DefaultsBtn", QStringLiteral("factory"), 90);
    m_plainBtn = addButton("PlainBtn", QStringLiteral("plain"), 90);
    toolbar->addSeparator();
    m_okBtn = addButton("OkBtn", QStringLiteral("accept"), 75);
    m_cancelBtn = addButton("CancelBtn", QStringLiteral("cancel"), 75);
    // Enter and Escape reach these same slots through click() in FormKeyPress.
    connect(m_defaultsBtn, &QToolButton::clicked, this, &TOptionsForm::DefaultsBtnClick);
    connect(m_plainBtn, &QToolButton::clicked, this, &TOptionsForm::PlainBtnClick);
    connect(m_okBtn, &QToolButton::clicked, this, &TOptionsForm::OkBtnClick);
    connect(m_cancelBtn, &QToolButton::clicked, this, &TOptionsForm::CancelBtnClick);
}

QWidget* TOptionsForm::buildDisplayPage(const TQelUICtrl& groupLook)
{
    // Created without a parent; addTab in the constructor reparents it to the page control.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Display"));
    m_roCCB = placed(new TQelColorPicker(page), "ROCCB", 120, 10, 196, 22);
    m_focusCCB = placed(new TQelColorPicker(page), "FocusCCB", 120, 42, 196, 22);
    m_tabStopCB = checkBox(page, "TabStopCB", 120, 78, 256);
    m_exitBtnCB = checkBox(page, "ExitBtnCB", 120, 105, 216);
    m_languageRG = placed(new TQelRadioGroup(page), "LanguageRG", 335, 5, 191, 66);
    // Two empty items, one per language, so the index can be set before ApplyDialogTexts gives
    // them captions.
    m_languageRG->SetItems({QString(), QString()});
    // Picking a language reloads the texts and recaptions the dialog at once.
    m_languageRG->OnStateChange = [this](QObject*) { LanguageRGStateChange(); };
    // The frame colour is the group look's border colour, resolved against this dialog's palette.
    // The margin-top leaves room for the title drawn on the frame.
    const QColor frame = toQColor(groupLook.ColorSet().BorderColor(), palette());
    m_languageRG->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid %1; border-radius: 5px; margin-top: 7px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 8px; }")
            .arg(frame.name()));
    m_inchFractionCB = placed(new QComboBox(page), "InchFractionCB", 440, 103, 86, 22);
    // One item per legal choice of the "Inch Fraction" setting, shown as "1/n" with n as its data.
    // A choice of 16 becomes "1/16" with data 16, which is what Values reads back.
    for (const int denominator : SettingRowOf("Inch Fraction").legal.choices)
        m_inchFractionCB->addItem(QStringLiteral("1/") + QString::number(denominator), denominator);
    // Labels are created after their controls, since they attach to them.
    m_roColorLbl = attachedLabel(page, m_roCCB, TQelLabelAttachType::elaLeft);
    m_focusColorLbl = attachedLabel(page, m_focusCCB, TQelLabelAttachType::elaLeft);
    m_inchFractionLbl = attachedLabel(page, m_inchFractionCB, TQelLabelAttachType::elaLeft);
    return page;
}

QWidget* TOptionsForm::buildHintsPage(TQelUICtrl& look)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Hints"));
    m_toolTipCB = checkBox(page, "ToolTipCB", 14, 10, 186);
    m_ttPause = pauseField(page, look, "TTPause", 14);
    m_ttHidePause = pauseField(page, look, "TTHidePause", 114);
    m_ttShortPause = pauseField(page, look, "TTShortPause", 256);
    m_hintCCB = placed(new TQelColorPicker(page), "HintCCB", 114, 77, 246, 22);
    // The pause labels sit above their fields, and the colour label sits left of its picker.
    m_pauseLbl = attachedLabel(page, m_ttPause, TQelLabelAttachType::elaTop);
    m_hidePauseLbl = attachedLabel(page, m_ttHidePause, TQelLabelAttachType::elaTop);
    m_shortPauseLbl = attachedLabel(page, m_ttShortPause, TQelLabelAttachType::elaTop);
    m_hintColorLbl = attachedLabel(page, m_hintCCB, TQelLabelAttachType::elaLeft);
    return page;
}

QWidget* TOptionsForm::buildCalculatorPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PopupCalculator"));
    m_prefixFnCB = checkBox(page, "PrefixFnCB", 50, 20, 401);
    m_precedenceCB = checkBox(page, "PrecedenceCB", 50, 45, 401);
    return page;
}

// The texts of the language loaded last, with accelerators of their own.
void TOptionsForm::ApplyDialogTexts()
{
    // Called by the constructor and after each language change. The OK and Cancel hints are fixed
    // English; every other caption and hint here comes from the loaded language set, apart from
    // the pause captions.
    const OptionsDialogTexts& texts = Texts().options;
    captionButton(m_okBtn, withAccelerator(text(texts.okBtnCaption), QLatin1Char('O')),
                  QStringLiteral("Keep these settings (Enter)."));
    captionButton(m_cancelBtn, withAccelerator(text(texts.cancelBtnCaption), QLatin1Char('C')),
                  QStringLiteral("Close without changing any setting (Esc)."));
    captionButton(m_defaultsBtn, withAccelerator(text(texts.defaultsBtnCaption), QLatin1Char('F')),
                  text(texts.defaultsBtnHint));
    captionButton(m_plainBtn, withAccelerator(text(texts.plainBtnCaption), QLatin1Char('P')), text(texts.plainBtnHint));

    describeLabelled(m_roColorLbl, m_roCCB, withAccelerator(text(texts.roColorLblCaption), QLatin1Char('R')),
                     text(texts.roColorHint));
    describeLabelled(m_focusColorLbl, m_focusCCB, withAccelerator(text(texts.focusColorLblCaption), QLatin1Char('n')),
                     text(texts.focusColorHint));
    // The tab-stop box here and the tool-tip box on the Hints page both use T, on different pages.
    captionButton(m_tabStopCB, withAccelerator(text(texts.tabStopCBCaption), QLatin1Char('T')),
                  text(texts.tabStopCBHint));
    m_languageRG->setTitle(text(texts.languageRGCaption));
    // The accessible name is the trimmed title.
    m_languageRG->setAccessibleName(m_languageRG->title().trimmed());
    const auto& languages = Texts().languageNames;
    // The items are recaptioned with the loaded language's names each time ApplyDialogTexts runs.
    m_languageRG->SetItems(
        {withAccelerator(text(languages[0]), QLatin1Char('I')), withAccelerator(text(languages[1]), QLatin1Char('U'))});
    for (int item = 0; item < m_languageRG->ItemCount(); ++item) {
        QRadioButton& button = m_languageRG->Item(item);
        // Each radio button is described by its own caption, and its hint is built from
        // PlainCaption of that caption.
        DescribeControl(button, button.text(),
                        QStringLiteral("The unit names and texts in ") + PlainCaption(button.text())
                            + QLatin1Char('.'));
    }

    captionButton(m_toolTipCB, withAccelerator(text(texts.toolTipCBCaption), QLatin1Char('T')),
                  text(texts.toolTipCBHint));
    // The pause captions are fixed English with the accelerator written in; only their hints come
    // from the language set.
    describeLabelled(m_pauseLbl, m_ttPause, QStringLiteral("Pa&use (ms)"), text(texts.ttPauseHint));
    describeLabelled(m_hidePauseLbl, m_ttHidePause, QStringLiteral("Hid&e Pause (ms)"), text(texts.ttHidePauseHint));
    describeLabelled(m_shortPauseLbl, m_ttShortPause, QStringLiteral("&Short Pause (ms)"),
                     text(texts.ttShortPauseHint));
    describeLabelled(m_hintColorLbl, m_hintCCB, withAccelerator(text(texts.hintColorLblCaption), QLatin1Char('r')),
                     text(texts.hintColorHint));
}

// The texts that are the same in every language.
void TOptionsForm::applyFixedTexts()
{
    captionButton(m_exitBtnCB, QStringLiteral("Add E&xit Button to ToolBar?"),
                  QStringLiteral("When checked the Toolbar will have an Exit Button added to it."));
    describeLabelled(m_inchFractionLbl, m_inchFractionCB, QStringLiteral("Inch fr&action:"),
                     QStringLiteral("The finest fraction of an inch the feet and inches line shows."));
    captionButton(m_prefixFnCB, QStringLiteral("Prefi&x Operation for Functions?"),
                  QStringLiteral("If checked, then the Trigonometric, Logarithmic and other Functions are treated "
                                 "as Prefix Functions - thus you would press 5 + Log 10 rather than 5 + 10 Log"));
    captionButton(m_precedenceCB, QStringLiteral("Calculator to &use normal Precedence for Operators?"),
                  QStringLiteral("If checked, then 5  + 2 * 3 = 11. If Unchecked then 5 + 2 * 3 = 21."));
}

void TOptionsForm::ShowValues(const OptionValues& values)
{
    m_toolTipCB->setChecked(values.toolTips);
    m_ttPause->SetAsInteger(values.pause);
    m_ttHidePause->SetAsInteger(values.hidePause);
    m_ttShortPause->SetAsInteger(values.shortPause);
    m_hintCCB->SetSelectColor(values.hintColour);
    m_roCCB->SetSelectColor(values.readOnlyColour);
    m_focusCCB->SetSelectColor(values.focusColour);
    m_tabStopCB->setChecked(values.tabStopOnReadOnly);
    m_languageRG->SetItemIndex(values.language);
    m_exitBtnCB->setChecked(values.exitBtn);
    m_prefixFnCB->setChecked(values.prefixFunctions);
    m_precedenceCB->setChecked(values.precedence);
    // The fraction is matched by item data, not by text.
    SelectInchFraction(values.inchFraction);
}

OptionValues TOptionsForm::Values() const
{
    // Reads the controls in OptionValues' field order. The inch fraction is the chosen item's
    // data, which is 0 if the box has no item.
    return {m_toolTipCB->isChecked(),
            m_ttPause->AsInteger(),
            m_ttHidePause->AsInteger(),
            m_ttShortPause->AsInteger(),
            m_hintCCB->SelectColor(),
            m_roCCB->SelectColor(),
            m_focusCCB->SelectColor(),
            m_tabStopCB->isChecked(),
            m_languageRG->ItemIndex(),
            m_exitBtnCB->isChecked(),
            m_prefixFnCB->isChecked(),
            m_precedenceCB->isChecked(),
            m_inchFractionCB->currentData().toInt()};
}

// A stored denominator the feet-inches line does not offer is shown as it is used: 16.
void TOptionsForm::SelectInchFraction(int denominator)
{
    // findData gives -1 for a denominator not in the list, and std::max turns that into index 0,
    // the first listed choice.
    m_inchFractionCB->setCurrentIndex(std::max(0, m_inchFractionCB->findData(denominator)));
}

void TOptionsForm::DefaultsBtnClick()
{
    ApplyPreset({TQelColor(0x00FFFFF0u), clAqua});
}

void TOptionsForm::PlainBtnClick()
{
    // The plain preset uses the system's button-face and window colours.
    ApplyPreset({clBtnFace, clWindow});
}

// The two presets differ only in the read-only and the focus colour.
void TOptionsForm::ApplyPreset(const Preset& preset)
{
    m_roCCB->SetSelectColor(preset.readOnly);
    m_focusCCB->SetSelectColor(preset.focus);
    // Every other control gets the same value in both presets; the inch fraction is not touched
    // and keeps its choice.
    m_tabStopCB->setChecked(false);
    m_exitBtnCB->setChecked(true);
    m_languageRG->SetItemIndex(0);
    m_toolTipCB->setChecked(true);
    m_ttPause->SetText(QString::fromStdString(IntToText(500)));
    m_ttHidePause->SetText(QString::fromStdString(IntToText(5000)));
    m_ttShortPause->SetText(QString::fromStdString(IntToText(50)));
    m_hintCCB->SetSelectColor(clInfoBk);
    m_prefixFnCB->setChecked(true);
    m_precedenceCB->setChecked(true);
}

// The main window keeps its texts until the dialog is accepted.
void TOptionsForm::LanguageRGStateChange()
{
    // The texts are loaded globally, which is why ShowOptions reloads the stored language when the
    // dialog is cancelled.
    loadLanguageTexts(m_languageRG->ItemIndex());
    ApplyDialogTexts();
}

void TOptionsForm::showEvent(QShowEvent* event)
{
    FormActivate();
    QDialog::showEvent(event);
}

void TOptionsForm::FormActivate()
{
    // Only the first show picks the first page; a later show keeps the page last used.
    if (!m_firstActivate)
        return;
    m_pc->setCurrentIndex(0);
    m_firstActivate = false;
}

bool TOptionsForm::FormKeyPress(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // click() goes through the buttons' clicked signal, so keys and buttons share one path.
        // Returning true tells the event filter the key is used.
        m_okBtn->click();
        return true;
    case Qt::Key_Escape:
        m_cancelBtn->click();
        return true;
    default:
        // Every other key is left for the control with the focus.
        return false;
    }
}

// Keys reach the dialog before any of its controls; those of another window (an open
// drop-down list, the colour dialog) are left alone.
bool TOptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees key presses for every object in the application; only those for widgets in
    // this dialog's window are taken.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only plain and keypad keys count, so keypad Enter accepts while Shift+Enter, Ctrl+Enter
        // and the like pass to the control. For a counted key, FormKeyPress's result decides
        // whether the event stops here.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            return FormKeyPress(key->key());
    }
    return QDialog::eventFilter(watched, event);
}

bool ShowOptions(QWidget* parent)
{
    TConvDataModule& data = ConvDataModule();
    // The dialog lives on the stack for one modal run, styled by the data module's two looks.
    TOptionsForm form(data.UICtrl(), data.GrpUICtrl(), parent);
    form.ShowValues(currentValues(data));
    if (form.exec() != QDialog::Accepted) {
        // The radio group may have loaded another language's texts, so the stored language's texts
        // are loaded again.
        loadLanguageTexts(data.Shell().language);
        return false;
    }
    // Values are written back only when the dialog is accepted.
    storeValues(form.Values(), data);
    return true;
}

}  // namespace pelbrook
