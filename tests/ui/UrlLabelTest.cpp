// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitColor.h"
#include "ui/QelkitContrast.h"
#include "ui/QelkitUrlLabel.h"

#include "tests/ui/OffscreenApp.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLineEdit>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

using U = TQelUrlType;

// A scheme already written, in any letter case, is kept; otherwise the type's prefix is added.
// Skype and callto links lose the slashes after the colon and surrounding blanks. For Skype, any
// query is replaced by "?call". A custom prefix keeps its own letter case and is not added again
// if the link already starts with it in another case.
TEST(LinkCompletion, EveryKindOfLink)
{
    const struct {
        const char* name;
        const char* url;
        U type;
        const char* prefix;
        const char* expected;
    } cases[] = {
        {"web address gets http", "www.example.com", U::urlHTTP, "", "http://www.example.com"},
        {"upper-case scheme kept", "HTTP://www.example.com", U::urlHTTP, "", "HTTP://www.example.com"},
        {"mail", "someone@example.com", U::urlMailTo, "", "mailto:someone@example.com"},
        {"mail already complete", "MailTo:someone@example.com", U::urlMailTo, "", "MailTo:someone@example.com"},
        {"ftp", "ftp.example.com", U::urlFTP, "", "ftp://ftp.example.com"},
        {"https", "example.com", U::urlHTTPS, "", "https://example.com"},
        {"news", "comp.lang", U::urlNews, "", "news:comp.lang"},
        {"nntp", "news.example.com", U::urlNNTP, "", "nntp://news.example.com"},
        {"telnet", "host", U::urlTelnet, "", "telnet://host"},
        {"gopher", "host", U::urlGopher, "", "gopher://host"},
        {"wais", "host", U::urlWAIS, "", "wais://host"},
        {"file", "/tmp/readme.txt", U::urlFile, "", "file:///tmp/readme.txt"},
        {"prospero", "host", U::urlProspero, "", "prospero://host"},
        {"skype with slashes and query", "skype://someone?chat", U::urlSkypeCall, "", "skype:someone?call"},
        {"skype with blanks", "  SKYPE:someone ?add ", U::urlSkypeCall, "", "SKYPE:someone?call"},
        {"bare skype name", "someone", U::urlSkypeCall, "", "skype:someone?call"},
        {"callto with slashes", "CallTo://someone ", U::urlCallTo, "", "callto:someone"},
        {"callto kept", "callto:someone", U::urlCallTo, "", "callto:someone"},
        {"custom unchanged", "whatever:thing", U::urlCustom, "", "whatever:thing"},
        {"custom prefix in its own case", "item", U::urlCustomPrefix, "Mine:", "Mine:item"},
        {"custom prefix already there", "MINE:item", U::urlCustomPrefix, "Mine:", "MINE:item"},
    };
    // Comparing as standard strings makes a failure print the actual link next to the case's name.
    for (const auto& c : cases)
        EXPECT_EQ(CompleteLink(QString::fromUtf8(c.url), c.type, QString::fromUtf8(c.prefix)).toStdString(), c.expected)
            << c.name;
}

// Stands in for the shell: catches the links that would be opened.
class LinkCatcher : public QObject {
    Q_OBJECT

public:
    // The links in the order they were handed over, one entry per open.
    QList<QUrl> opened;

public slots:
    // The slot's name must match the "open" given when the handler is registered, or the links
    // never reach it.
    void open(const QUrl& url) { opened.append(url); }
};

class UrlLabel : public OffscreenTest {
protected:
    UrlLabel()
    {
        // The http and mailto links go to the catcher instead of a real program. The handlers
        // belong to the whole process, so the destructor removes them again.
        for (const char* scheme : {"http", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
        // With the label's type left as it starts, this address is completed to an http link, as
        // the single-click test shows.
        label.SetURL(QStringLiteral("www.example.com"));
        label.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&label));
    }
    ~UrlLabel() override
    {
        for (const char* scheme : {"http", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    LinkCatcher catcher;
    TQelUrlLabel label;
};

TEST_F(UrlLabel, LooksLikeALink)
{
    // Normal-size text needs a contrast of at least 4.5 to 1 against the window colour.
    EXPECT_GE(ContrastRatio(label.fontColor(), label.palette().color(QPalette::Window)), 4.5)
        << "the highlight colour, made readable";
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(UrlLabel, OpensTheCompletedLink)
{
    label.SetURLType(U::urlMailTo);
    label.SetURL(QStringLiteral("someone@example.com"));
    // OpenLink gives true and hands over the completed link, with mailto added, not the bare
    // address.
    EXPECT_TRUE(label.OpenLink());
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.front(), QUrl(QStringLiteral("mailto:someone@example.com")));
}

TEST_F(UrlLabel, EmptyLinkOpensNothing)
{
    // An empty address gives false, and nothing is handed to the handlers.
    label.SetURL(QString());
    EXPECT_FALSE(label.OpenLink());
    EXPECT_TRUE(catcher.opened.isEmpty());
}

TEST_F(UrlLabel, SingleClickOpens)
{
    QTest::mouseClick(&label, Qt::LeftButton);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.front(), QUrl(QStringLiteral("http://www.example.com")));
    // The count stays at one after a right click, which shows that only the left button opens the
    // link.
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(catcher.opened.size(), 1) << "only the left button opens";
}

TEST_F(UrlLabel, DoubleClickOpensWhenSingleClickIsOff)
{
    label.SetSingleClick(false);
    // A single click must open nothing while double click is required.
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_TRUE(catcher.opened.isEmpty());
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(catcher.opened.size(), 1);
}

// A link below a field in a window of its own, reached from the keyboard.
class LinkInWindow : public UrlLabel {
protected:
    // Inherits the link handlers, so links from this second label are caught as well.
    LinkInWindow()
    {
        window.setLayout(new QVBoxLayout);
        window.layout()->addWidget(field);
        window.layout()->addWidget(link);
        link->SetCaption(QStringLiteral("&Home page"));
        link->SetURL(QStringLiteral("www.example.com"));
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    // The window is declared before the field and the link, so it already exists when they are
    // built with it as their parent. Its destructor then deletes them.
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    TQelUrlLabel* link = new TQelUrlLabel(&window);
};

TEST_F(LinkInWindow, KeyboardReachesTheLinkAndOpensItWithEnterOrSpace)
{
    // Return and Space each open the link, and the letter A does not, so two links are caught.
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_TRUE(link->hasFocus()) << "the link is a tab stop";
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    QTest::keyClick(link, Qt::Key_A);
    EXPECT_EQ(catcher.opened.size(), 2);
}

TEST_F(LinkInWindow, AssistiveToolsSeeALinkThatCanBePressed)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(link);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Link);
    EXPECT_TRUE(accessible->state().focusable);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Home page");
    EXPECT_EQ(accessible->text(QAccessible::Value), "http://www.example.com");
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action opens the link the same way a click does.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(catcher.opened.size(), 1);
}

// The link keeps the highlight's hue where it reads, and is mixed towards black or white
// until it does: at least 4.5 to 1 on its window, under a light and under a dark palette.
TEST(LinkColour, ReadableOnLightAndDarkWindows)
{
    // A plain test has no fixture, so it makes the application object itself before building any
    // widget.
    offscreenApp();
    const struct {
        const char* name;
        const char* window;
        const char* highlight;
        bool kept;
    } cases[] = {
        {"light window, blue highlight", "#efefef", "#0000ff", true},
        {"light window, pale highlight", "#ffffff", "#30a0ff", false},
        {"dark grey window, dark blue highlight", "#353535", "#2a4f8a", false},
        {"black window, dark blue highlight", "#000000", "#000080", false},
        {"dark window, light blue highlight", "#202020", "#8ab4f8", true},
    };
    // A new window per case, so each label takes its colour from that case's palette only.
    for (const auto& c : cases) {
        QWidget window;
        QPalette colours = window.palette();
        colours.setColor(QPalette::Window, QColor(c.window));
        colours.setColor(QPalette::Highlight, QColor(c.highlight));
        window.setPalette(colours);
        TQelUrlLabel link(&window);
        const QColor shown = link.palette().color(QPalette::WindowText);
        EXPECT_GE(ContrastRatio(shown, QColor(c.window)), 4.5) << c.name;
        // The highlight is used as it is only when it already reads well enough; otherwise it is
        // mixed towards black or white.
        EXPECT_EQ(shown == QColor(c.highlight), c.kept) << c.name;
    }
}

}  // namespace
}  // namespace pelbrook

#include "UrlLabelTest.moc"
