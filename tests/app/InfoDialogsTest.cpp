// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/AboutCalcsForm.h"
#include "app/AboutForm.h"
#include "app/SigFigForm.h"
#include "cli/Cli.h"
#include "conversion/PelbrookTexts.h"
#include "tests/app/MainFormFixture.h"
#include "ui/QelkitCalcForm.h"
#include "ui/QelkitUrlLabel.h"

#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

using DialogUser = std::function<void(QDialog& dialog)>;

QWidget* focused()
{
    return QApplication::focusWidget();
}

// Finds a named descendant of type T. It throws instead of returning null, so a missing control
// fails the test with its name in the message.
template <class T>
T& child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

class InfoDialogsTest : public MainFormTest {
protected:
    // Runs `user` on the modal dialog once it is up, from inside its loop. A dialog the user
    // left open is closed afterwards, so a failing test ends; `leftOpen` then says so.
    void whenDialogShows(DialogUser user, bool* leftOpen = nullptr)
    {
        // The timer ticks every 10 ms and keeps running into the modal loop that the caller starts
        // next. It waits for a visible modal dialog, then stops itself so that user runs only
        // once.
        auto* poll = new QTimer(&m_polls);
        // user is moved into the lambda so it outlives this call. leftOpen must stay valid until
        // the dialog has been handled.
        QObject::connect(poll, &QTimer::timeout, [poll, user = std::move(user), leftOpen] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll->stop();
            // Keys go where the focus is, once the dialog has given it to one of its controls.
            EXPECT_TRUE(QTest::qWaitFor([dialog] { return focused() && focused()->window() == dialog; }));
            user(*dialog);
            // This is read before the reject below, so it records whether user's own keys or
            // clicks closed the dialog.
            if (leftOpen)
                *leftOpen = dialog->isVisible();
            if (dialog->isVisible())
                dialog->reject();
        });
        poll->start(10);
    }

    // Matches the caption together with its & accelerator marker, because text() keeps that
    // marker; it throws when no toolbar button matches.
    QToolButton& button(const char* caption)
    {
        for (auto* tool : m_form->findChildren<QToolButton*>())
            if (tool->text() == QLatin1String(caption))
                return *tool;
        throw std::runtime_error(std::string("no button ") + caption);
    }

    // Opens the info menu with a click on About and picks an item by its accelerator.
    void chooseInfoItem(Qt::Key accelerator)
    {
        // Uses the same polling as whenDialogShows, but for the popup menu, which runs its own
        // loop once mouseClick opens it.
        auto* poll = new QTimer(&m_polls);
        QObject::connect(poll, &QTimer::timeout, [poll, accelerator] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll->stop();
            // The accelerator triggers the menu item. If that item opens a modal dialog, a poll
            // set up earlier by whenDialogShows handles it.
            QTest::keyClick(menu, accelerator);
        });
        poll->start(10);
        QTest::mouseClick(&button("&About"), Qt::LeftButton);
        // The poll stops only after it finds the menu, so a timer that is still active means the
        // menu never opened. The stop below keeps it from firing during later code.
        EXPECT_TRUE(QTest::qWaitFor([poll] { return !poll->isActive(); })) << "the info menu opened";
        poll->stop();
    }

    // Text of the most recent recorded message box, or an empty string when none has been shown.
    QString lastBox() { return shownBoxes().empty() ? QString() : shownBoxes().back().text; }

    // Every poll ends with the test.
    QObject m_polls;
};

TEST_F(InfoDialogsTest, SigFigNoteHoldsEachParagraphFollowedByAnEmptyLine)
{
    start();
    QStringList lines;
    // Starts as true, so the expectation fails if the callback never runs.
    bool leftOpen = true;
    whenDialogShows(
        [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "About Significant Figures");
            QTextDocument& memo = *child<QPlainTextEdit>(dialog, "Memo1").document();
            for (QTextBlock line = memo.begin(); line.isValid(); line = line.next())
                lines << line.text();
            EXPECT_EQ(child<QPushButton>(dialog, "OkBtn").text(), "Ok");
            QTest::mouseClick(&child<QPushButton>(dialog, "OkBtn"), Qt::LeftButton);
        },
        &leftOpen);
    QTest::mouseClick(&button("&Sig Fig"), Qt::LeftButton);
    EXPECT_FALSE(leftOpen) << "Ok closes the note";
    ASSERT_EQ(lines.size(), 14);
    const auto& paragraphs = Texts().sigFig.paragraphs;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        EXPECT_EQ(lines[static_cast<int>(2 * i)], QString::fromUtf8(paragraphs[i]));
        EXPECT_EQ(lines[static_cast<int>(2 * i + 1)], "");
    }
    // Index 8 is 2 × 4, the fifth paragraph's own line.
    EXPECT_EQ(lines[8], "Would be reported as 0.000001235 or 1.235E-06");
}

// The memo is a tab stop exactly when read-only controls may be tab stops.
TEST_F(InfoDialogsTest, SigFigMemoIsReachedByTabUnlessReadOnlyControlsAreNoTabStops)
{
    start();
    for (const bool noTabStops : {false, true}) {
        // The global is set before each showing, so each pass opens the dialog under its own
        // value.
        DefaultNoTabStopOnReadOnly = noTabStops;
        bool reached = false;
        whenDialogShows([&](QDialog& dialog) {
            auto* memo = &child<QPlainTextEdit>(dialog, "Memo1");
            // Eight Tab presses is the limit for reaching the memo; the loop stops at the first
            // hit, which leaves reached true.
            for (int press = 0; press < 8 && !reached; ++press) {
                QTest::keyClick(focused(), Qt::Key_Tab);
                reached = focused() == memo;
            }
        });
        // Blocks inside the dialog's loop, and the poll runs the callback during that time.
        ShowSigFigDialog();
        EXPECT_EQ(reached, !noTabStops) << "No TabStops on ReadOnly " << noTabStops;
    }
}

TEST_F(InfoDialogsTest, AboutDialogNamesTheVersionAndTheSettingsFolder)
{
    start();
    QString caption, released, config;
    whenDialogShows([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        // The version line is found as the label whose caption contains "released".
        for (auto* label : dialog.findChildren<TQelkitLabel*>())
            if (label->Caption().contains(QStringLiteral("released")))
                released = label->Caption();
        config = child<TQelUrlLabel>(dialog, "ConfigLbl").Caption();
        // The config link must open the local-file URL of the very path shown as its caption.
        EXPECT_EQ(child<TQelUrlLabel>(dialog, "ConfigLbl").URL(), QUrl::fromLocalFile(config).toString());
    });
    chooseInfoItem(Qt::Key_A);
    EXPECT_EQ(caption, "Info about Pelbrook v7.4.0");
    EXPECT_EQ(released, "v7.4.0 - released on 13 December 2026");
    EXPECT_EQ(config, QString::fromStdString((m_folder.path() / "Pelbrook").string()) + QLatin1Char('/'));
}

TEST_F(InfoDialogsTest, PagedDialogsOpenOnTheirFirstPageEveryTime)
{
    start();
    const std::pair<const char*, std::function<void()>> dialogs[] = {{"about", ShowAboutDialog},
                                                                     {"products", ShowProductsDialog}};
    for (const auto& [name, show] : dialogs) {
        std::vector<int> pages;
        // Each dialog is opened twice, so the second opening must start on page 0 again even
        // though the first one left page 1 current.
        for (int run = 0; run < 2; ++run) {
            whenDialogShows([&](QDialog& dialog) {
                auto& pc = child<QTabWidget>(dialog, "PC");
                pages.push_back(pc.currentIndex());
                // Ctrl+Tab moves to the next page, so each run records 0 and then 1.
                QTest::keyClick(focused(), Qt::Key_Tab, Qt::ControlModifier);
                pages.push_back(pc.currentIndex());
                QTest::keyClick(focused(), Qt::Key_Escape);
            });
            show();
        }
        EXPECT_EQ(pages, (std::vector<int>{0, 1, 0, 1})) << name;
    }
}

TEST_F(InfoDialogsTest, LastErrorShowsTheCalculatorsLastError)
{
    start();
    chooseInfoItem(Qt::Key_E);
    EXPECT_EQ(lastBox(), "No Error currently");

    // Typing 1/0= into the calculator's focused field causes a division by zero; Escape then
    // closes the window so that Execute returns.
    whenDialogShows([](QDialog& window) {
        QTest::keyClicks(window.focusWidget(), QStringLiteral("1/0="));
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    });
    m_data->QelCalculator1().Execute();
    chooseInfoItem(Qt::Key_E);
    EXPECT_EQ(lastBox(), "Last Error: Division by Zero");
    EXPECT_EQ(shownBoxes().back().title, "Pelbrook - Unit Conversion Utility");
}

// The real box: one OK button and the arrow while it is up, the cursor before afterwards.
TEST_F(InfoDialogsTest, LastErrorBoxShowsTheArrowAndGivesTheCursorBack)
{
    start();
    // The fixture's recording presenter is swapped for an empty one, so the box is a real
    // QMessageBox. The saved presenter is put back at the end.
    const MessageBoxPresenter recording = setMessageBoxPresenter({});
    // A wait cursor is pushed first, to see the box switch to the arrow while it is up and leave
    // the caller's cursor in place afterwards.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString text;
    int buttons = 0;
    Qt::CursorShape whileUp = Qt::WaitCursor;
    whenDialogShows([&](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        text = box.text();
        buttons = static_cast<int>(box.buttons().size());
        whileUp = QApplication::overrideCursor()->shape();
        QTest::keyClick(focused(), Qt::Key_Return);
    });
    chooseInfoItem(Qt::Key_E);
    EXPECT_EQ(text, "No Error currently");
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(whileUp, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Pops the override cursor pushed above.
    QApplication::restoreOverrideCursor();
    setMessageBoxPresenter(recording);
}

TEST_F(InfoDialogsTest, ShippedTextsAreFoundBesideTheProgramOrInstalled)
{
    // Each name gets a fresh bin folder. The end of the loop removes both copies, so the next name
    // starts with neither.
    for (const QString& name : {QStringLiteral("Readme.txt"), QStringLiteral("whatsnew.txt")}) {
        std::filesystem::create_directories(m_folder.path() / "bin");
        const QString bin = QString::fromStdString((m_folder.path() / "bin").string()) + QLatin1Char('/');
        const QStringList candidates = ShippedTextCandidates(bin, name);
        // Two places are searched: beside the program first, then an installed location.
        ASSERT_EQ(candidates.size(), 2);
        EXPECT_EQ(candidates[0], bin + name) << "first beside the program";
        // With neither file present, FindShippedText returns an empty string.
        EXPECT_EQ(FindShippedText(bin, name), "");

        std::filesystem::create_directories(std::filesystem::path(candidates[1].toStdString()).parent_path());
        writeWhole(candidates[1].toStdString(), "installed");
        // Only the installed copy exists, so that copy is found.
        EXPECT_EQ(FindShippedText(bin, name), candidates[1]);
        writeWhole(candidates[0].toStdString(), "beside");
        // A copy beside the program wins over the installed one. Its file URL goes to the document
        // opener and is recorded in m_opened, and no box is shown.
        OpenShippedText(bin, name);
        ASSERT_EQ(m_opened.size(), 1u);
        EXPECT_EQ(m_opened.back().toString().toStdString(),
                  QUrl::fromLocalFile(candidates[0]).toString().toStdString());
        EXPECT_TRUE(shownBoxes().empty());
        m_opened.clear();
        std::filesystem::remove_all(m_folder.path() / "bin");
        std::filesystem::remove(candidates[1].toStdString());
    }
}

TEST_F(InfoDialogsTest, MissingTextFileIsSaidNamingThePathsLookedAt)
{
    start();
    const QString exePath = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const std::pair<Qt::Key, QString> items[] = {{Qt::Key_R, QStringLiteral("Readme.txt")},
                                                 {Qt::Key_W, QStringLiteral("whatsnew.txt")}};
    for (const auto& [key, name] : items) {
        // The test program's folder holds neither text, so both menu items reach the not-found
        // path.
        ASSERT_EQ(FindShippedText(exePath, name), "") << "the test program has no texts beside it";
        chooseInfoItem(key);
        const QStringList candidates = ShippedTextCandidates(exePath, name);
        // The message gives the name, then every candidate path, one per line.
        EXPECT_EQ(lastBox(), name + QStringLiteral(" was not found. Looked at:\n") + candidates.join('\n'));
    }
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(InfoDialogsTest, AViewerThatDoesNotStartIsSaid)
{
    writeWhole((m_folder.path() / "Readme.txt").string(), "text");
    const QString exePath = QString::fromStdString(m_folder.path().string()) + QLatin1Char('/');
    // An opener that returns false acts as a viewer that could not start; the previous opener is
    // restored right after the call.
    const DocumentOpener recording = SetDocumentOpener([](const QUrl&) { return false; });
    OpenShippedText(exePath, QStringLiteral("Readme.txt"));
    SetDocumentOpener(recording);
    // The message names the full path and ends with a full stop.
    EXPECT_EQ(lastBox(), QStringLiteral("No viewer could open ") + exePath + QStringLiteral("Readme.txt."));
}

// Each dialog, how it is opened, and the key that closes it.
struct DialogCase {
    // Used only in failure messages.
    const char* name;
    // Opens the dialog and returns once the dialog's loop has ended.
    std::function<void()> show;
};

const DialogCase Dialogs[] = {
    {"significant figures", ShowSigFigDialog},
    {"about", ShowAboutDialog},
    {"products", ShowProductsDialog},
};

TEST_F(InfoDialogsTest, EnterAndEscapeCloseEachDialogWhereverTheFocusIs)
{
    start();
    // Read-only controls are tab stops here, so the three Tabs can land on them as well.
    DefaultNoTabStopOnReadOnly = false;
    // Each dialog is tried with Return, keypad Enter and Escape, once with the first focus and
    // once after three Tabs, which makes 3 × 3 × 2 = 18 openings.
    for (const DialogCase& dialog : Dialogs)
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            for (const int tabs : {0, 3}) {
                bool leftOpen = true;
                whenDialogShows(
                    [&](QDialog&) {
                        for (int press = 0; press < tabs; ++press)
                            QTest::keyClick(focused(), Qt::Key_Tab);
                        QTest::keyClick(focused(), key);
                    },
                    &leftOpen);
                dialog.show();
                EXPECT_FALSE(leftOpen) << dialog.name << " key " << key << " after " << tabs << " tabs";
            }
}

TEST_F(InfoDialogsTest, EveryControlOfTheDialogsHasANameAndAHint)
{
    start();
    for (const DialogCase& dialog : Dialogs) {
        whenDialogShows([&](QDialog& window) {
            for (QWidget* widget : window.findChildren<QWidget*>()) {
                if (!widget->isVisible())
                    continue;
                // A widget that takes focus counts as a control and needs both an accessible name
                // and a tool tip. A label needs only the name, and other widgets that take no
                // focus are skipped.
                const bool control = widget->focusPolicy() != Qt::NoFocus;
                if (!control && !qobject_cast<QLabel*>(widget))
                    continue;
                EXPECT_FALSE(widget->accessibleName().isEmpty())
                    << dialog.name << ": " << widget->metaObject()->className() << " "
                    << widget->objectName().toStdString();
                if (control) {
                    EXPECT_FALSE(widget->toolTip().isEmpty())
                        << dialog.name << ": " << widget->accessibleName().toStdString();
                }
            }
        });
        dialog.show();
    }
}

// A link leads to a web page or to a file that is there; a text file not found disables its
// link, whose hint then says where it was looked for.
TEST_F(InfoDialogsTest, EveryLinkLeadsSomewhereReal)
{
    start();
    for (const DialogCase& dialog : Dialogs) {
        int links = 0;
        whenDialogShows([&](QDialog& window) {
            for (TQelUrlLabel* link : window.findChildren<TQelUrlLabel*>()) {
                ++links;
                const QUrl url(link->URL());
                // A disabled link must carry an empty URL and a hint that says where its file was
                // looked for.
                if (!link->isEnabled()) {
                    EXPECT_TRUE(link->URL().isEmpty());
                    EXPECT_TRUE(link->toolTip().contains(QStringLiteral("was not found. Looked at: ")));
                } else if (url.isLocalFile()) {
                    EXPECT_TRUE(QFileInfo::exists(url.toLocalFile())) << url.toString().toStdString();
                } else {
                    EXPECT_EQ(url.scheme(), "https") << link->Caption().toStdString();
                    EXPECT_FALSE(url.host().isEmpty());
                }
            }
        });
        dialog.show();
        // Each dialog must hold at least two links.
        EXPECT_GE(links, 2) << dialog.name;
    }
}

// What the products dialog shows the converter printing is what it prints.
std::string runConverter(const ConverterExample& example)
{
    // words owns copies of the arguments, so args can hold the non-const char pointers that runCli
    // takes.
    std::vector<std::string> words(example.args.begin(), example.args.end());
    std::vector<char*> args;
    for (std::string& word : words)
        args.push_back(word.data());
    // Temporary files serve as standard input, output and error. The example's input is written to
    // the first and rewound, so runCli reads it from the start.
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(example.input.data(), 1, example.input.size(), in);
    std::rewind(in);
    runCli(args, in, out, err, false);
    // Output is rewound and read back in chunks of up to 4096 bytes until fread returns 0.
    std::rewind(out);
    std::string printed;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
        printed.append(buffer, n);
    // All three files are closed; std::tmpfile files are removed when closed.
    for (std::FILE* file : {in, out, err})
        std::fclose(file);
    return printed;
}

TEST_F(InfoDialogsTest, ProductsDialogShowsConverterExamplesThatWork)
{
    start();
    QStringList shown;
    whenDialogShows([&](QDialog& dialog) {
        auto& pc = child<QTabWidget>(dialog, "PC");
        // Each page's Examples box is collected in page order, so shown[page] lines up with the
        // loop over ConverterPages below.
        for (int page = 0; page < pc.count(); ++page)
            shown << child<QPlainTextEdit>(*pc.widget(page), "Examples").toPlainText();
    });
    chooseInfoItem(Qt::Key_C);
    ASSERT_EQ(shown.size(), static_cast<int>(ConverterPages().size()));
    int page = 0;
    for (const ConverterPage& content : ConverterPages()) {
        for (const ConverterExample& example : content.examples) {
            const QString command = ExampleCommandLine(example);
            // The example's stated output must equal what runCli prints for its arguments and
            // input. The dialog must show "$ ", the command and a newline, followed by that output
            // with surrounding whitespace trimmed.
            EXPECT_EQ(runConverter(example), example.output) << command.toStdString();
            EXPECT_TRUE(shown[page].contains(QStringLiteral("$ ") + command + QLatin1Char('\n')
                                             + QString::fromUtf8(example.output).trimmed()))
                << command.toStdString();
        }
        ++page;
    }
    // An example with input is shown as a printf whose tabs and newlines are escaped, piped into
    // the converter with - as its file argument.
    EXPECT_EQ(ExampleCommandLine(ConverterPages()[1].examples[0]),
              "printf '1\\tin\\tmm\\n-300\\tC\\tK\\n5\\tkg\\tlb\\n' | pelbrook-convert -");
}

}  // namespace
}  // namespace pelbrook
