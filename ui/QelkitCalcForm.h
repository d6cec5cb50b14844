// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "calculator/QelkitCalcEngine.h"
#include "ui/QelkitCalcDisplay.h"

#include <QDialog>
#include <QHash>
#include <QIcon>

#include <cstdint>
#include <functional>
#include <memory>

class QFrame;
class QToolButton;

namespace pelbrook {

class TQelPosSpinEdit;

// The pictures a calculator component may put in place of the built-in ones.
enum class TQelCalcPicture : std::uint8_t { ecpClose, ecpCancel, ecpCopy, ecpPaste };

// The popup calculator: a modal window with a keypad, a value and a memory display and a
// decimal-places spinner, driving its own engine from buttons and keys. The engine only
// tells the window that something changed; the window reads the texts it shows.
class TQelCalcForm : public QDialog {
public:
    explicit TQelCalcForm(QWidget* parent = nullptr);
    ~TQelCalcForm() override;

    IQelCalcEngine& Engine() { return *m_engine; }

    // True when the window was left with the cancel button or key.
    bool Cancelled() const { return m_cancelled; }
    bool Flat() const { return m_flat; }
    void SetFlat(bool flat);
    bool SmallCalc() const { return m_smallCalc; }
    void SetSmallCalc(bool small);
    bool StayOnTop() const { return m_stayOnTop; }
    void SetStayOnTop(bool on);

    // Buttons, spinner and displays take the font family; the displays keep their own size.
    void ApplyFont(const QString& family);
    void SetExitHint(const QString& hint);
    void SetPanelColor(const QColor& colour);
    void SetReadOnlyDecimalPlaces(bool readOnly);
    void SetPicture(TQelCalcPicture which, const QIcon& picture);
    TQelPosSpinEdit& DecimalsSpin() { return *m_decimals; }

    // Shows the engine's value, memory, decimals and angle mode.
    void RefreshFromEngine();

    // The texts shown, as the user reads them.
    QString ValueText() const { return m_valueDisplay->text(); }
    QString MemoryText() const { return m_memoryDisplay->text(); }

    // Runs a button's action as a click would; a name with no button does nothing.
    void Press(const QString& buttonName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    using Action = std::function<void(TQelCalcForm&)>;

    void setUpDecimalsSpin();
    void createButtons();
    QToolButton* addButton(const QString& name, const QString& caption, const QString& hint, Action action);
    void buttonClicked();
    void orderTabStops();
    void hookEngine();
    void showAngleMode();
    void showInverse();
    void unhookEngine();
    void applyDisplayFonts();
    void showValue();
    void showMemory();
    void applyLayout();
    void applyPictures();
    void applyPicture(const QString& buttonName);
    void watchKeysOfChildren();
    bool handleKey(const QKeyEvent& event);
    QString keyDownButton(const QKeyEvent& event) const;
    QString characterButton(QChar ch) const;

    // The button actions that are more than one engine key.
    void typeIntoEntry(const std::function<void(IQelCalcEngine&)>& key);
    void cycleAngleMode();
    void copyValue();
    void pasteValue();
    void leave(bool cancelled);
    void decimalsChanged();

    std::shared_ptr<IQelCalcEngine> m_engine;
    QFrame* m_panel = nullptr;
    TQelCalcDisplay* m_valueDisplay = nullptr;
    TQelCalcDisplay* m_memoryDisplay = nullptr;
    TQelPosSpinEdit* m_decimals = nullptr;
    QHash<QString, QToolButton*> m_buttons;
    QHash<QString, Action> m_actions;
    QHash<QString, QString> m_pictureNames;  // button name -> built-in picture
    QHash<QString, QIcon> m_customPictures;  // button name -> the component's picture
    bool m_cancelled = false;
    bool m_flat = false;
    bool m_smallCalc = false;
    bool m_stayOnTop = false;
};

}  // namespace pelbrook
