// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "app/AllUnitsTable.h"
#include "app/CategoryTabStrip.h"
#include "app/ConvDataModule.h"
#include "app/InfoCommands.h"
#include "app/MainForm.h"
#include "app/UnitListBox.h"
#include "numtext/QelkitConvert.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/ui/OffscreenApp.h"
#include "ui/QelkitLabel.h"
#include "ui/QelkitMessages.h"
#include "ui/QelkitSpinEdit.h"

#include <QLabel>
#include <QTest>

#include <memory>
#include <vector>

namespace pelbrook {

struct ShownBox {
    QString title;
    QString text;
};

// A main window on a settings file in a scratch folder, with the separators "," and "."
// and message boxes recorded instead of shown.
class MainFormTest : public OffscreenTest {
protected:
    // The tabs the tests visit.
    static constexpr int AreaTab = 2;
    static constexpr int DistanceTab = 3;
    static constexpr int FlowTab = 5;
    static constexpr int FuelTab = 8;
    static constexpr int MassTab = 11;
    static constexpr int PressureTab = 13;
    static constexpr int TemperatureTab = 16;

    MainFormTest() : m_separators(',', '.')
    {
        ::setenv("XDG_CONFIG_HOME", m_folder.path().c_str(), 1);
        m_previousPresenter =
            setMessageBoxPresenter([this](TQelMessageKind, const QString& title, const QString& text) {
                m_boxes.push_back({title, text});
            });
        m_previousOpener = SetDocumentOpener([this](const QUrl& document) {
            m_opened.push_back(document);
            return true;
        });
        std::filesystem::create_directories(m_folder.path() / "Pelbrook");
    }

    ~MainFormTest() override
    {
        m_form.reset();
        m_data.reset();
        setMessageBoxPresenter(m_previousPresenter);
        SetDocumentOpener(m_previousOpener);
        DefaultNoTabStopOnReadOnly = true;
    }

    std::string settingsPath() const { return (m_folder.path() / "Pelbrook" / "tester.cfg").string(); }
    void writeSettings(const std::string& text) { writeWhole(settingsPath(), text); }

    // Creates the window the way the program does, shows it and waits until it is active.
    void start()
    {
        m_data = std::make_unique<TConvDataModule>("/nonexistent", m_folder.path().string(), "tester");
        m_form = std::make_unique<TMainForm>(*m_data);
        m_form->show();
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }

    template <class T>
    T& control(const char* name)
    {
        T* found = m_form->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }

    TFromValueField& from() { return control<TFromValueField>("FromValue"); }
    // The line edit inside From, where its keys go and its focus rests.
    TQelFloatEdit& fromEditor() { return dynamic_cast<TQelFloatEdit&>(*from().focusProxy()); }
    TQelFloatEdit& to() { return control<TQelFloatEdit>("ToValue"); }
    TCategoryTabStrip& tabs() { return control<TCategoryTabStrip>("TC"); }
    TUnitListBox& fromList() { return control<TUnitListBox>("FromLB"); }
    TUnitListBox& toList() { return control<TUnitListBox>("ToLB"); }
    TQelPosSpinEdit& decimals() { return control<TQelPosSpinEdit>("DPSpin"); }
    TQelkitLabel& hintLine() { return control<TQelkitLabel>("HintLbl"); }

    TAllUnitsTable& table() { return control<TAllUnitsTable>("AllUnitsTable"); }
    QString line(const char* name) { return control<QLabel>(name).text(); }

    // The row of the unit in the every-unit table, or -1.
    int tableRow(const QString& unit)
    {
        for (int row = 0; row < table().rowCount(); ++row)
            if (table().item(row, 0)->text() == unit)
                return row;
        return -1;
    }

    void clickTab(int index) { QTest::mouseClick(&tabs(), Qt::LeftButton, {}, tabs().TabRect(index).center()); }

    void clickUnit(TUnitListBox& list, const QString& name)
    {
        const QList<QListWidgetItem*> items = list.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        list.scrollToItem(items.front());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(items.front()).center());
        ASSERT_EQ(list.currentItem(), items.front());
    }

    // On the tab, with the two units picked in the lists.
    void pick(int tab, const QString& fromUnit, const QString& toUnit)
    {
        clickTab(tab);
        clickUnit(fromList(), fromUnit);
        clickUnit(toList(), toUnit);
    }

    void typeFrom(const QString& text)
    {
        from().setFocus(Qt::TabFocusReason);
        from().SelectAll();
        QTest::keyClicks(&fromEditor(), text);
    }

    // The boxes shown so far; error boxes of handlers show once their event is over.
    const std::vector<ShownBox>& shownBoxes()
    {
        QCoreApplication::processEvents();
        return m_boxes;
    }

    ScratchFolder m_folder;
    std::unique_ptr<TConvDataModule> m_data;
    std::unique_ptr<TMainForm> m_form;
    std::vector<ShownBox> m_boxes;
    // Documents handed to the desktop's viewer, which tests never launch.
    std::vector<QUrl> m_opened;
    // The presenter that shows real modal boxes.
    MessageBoxPresenter m_previousPresenter;

private:
    SeparatorScope m_separators;
    DocumentOpener m_previousOpener;
};

}  // namespace pelbrook
