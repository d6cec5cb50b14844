// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/DeferredIcon.h"
#include "app/ToolTipControl.h"
#include "tests/ui/OffscreenApp.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// A solid square of one colour, so that two images can be compared pixel by pixel.
QPixmap filled(int side, Qt::GlobalColor colour)
{
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return pixmap;
}

// Two sizes, so that a request between them and one past them both choose and scale.
QIcon twoSizes()
{
    // The green pixmap is added only for Active mode and On state, so the comparison also shows
    // whether a mode or state is passed through to the icon made.
    QIcon icon;
    icon.addPixmap(filled(16, Qt::red));
    icon.addPixmap(filled(32, Qt::blue));
    icon.addPixmap(filled(16, Qt::green), QIcon::Active, QIcon::On);
    return icon;
}

// Paints into a transparent 48×48 image. A rectangle smaller than the image therefore also checks
// where the icon is placed and how it is aligned.
QImage painted(const QIcon& icon, const QRect& rect, QIcon::Mode mode)
{
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, rect, Qt::AlignCenter, mode);
    return image;
}

// made counts the calls to the factory. It is declared before deferred, so it is already zero when
// the factory can first run.
class DeferredIconTest : public OffscreenTest {
protected:
    int made = 0;
    QIcon deferred = DeferredIcon([this] {
        ++made;
        return twoSizes();
    });
};

TEST_F(DeferredIconTest, IsMadeOnceAtItsFirstUseAndNotBefore)
{
    // Only copying the icon and setting it on a button happen before the count is checked.
    const QIcon copy = deferred;
    QToolButton holder;
    holder.setIcon(deferred);
    EXPECT_EQ(made, 0) << "copying and handing it to a button use nothing of it";
    (void)copy.pixmap(16);
    (void)deferred.pixmap(32);
    (void)holder.icon().actualSize(QSize(24, 24));
    // Three uses on three holders of the icon, at different sizes, still add up to one call of the
    // factory.
    EXPECT_EQ(made, 1) << "every copy shares the icon made";
}

TEST_F(DeferredIconTest, LooksAsTheIconMadeAtEverySizeRatioAndMode)
{
    // This local made is an icon built directly by twoSizes, used as the reference for the
    // deferred one.
    const QIcon made = twoSizes();
    // The sizes include ones between, below and above the two pixmaps, plus a non-square one. The
    // ratios include fractional ones, so scaling as well as choosing a pixmap is compared.
    for (const QSize size : {QSize(8, 8), QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(64, 20)})
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                    const QPixmap expected = made.pixmap(size, ratio, mode, state);
                    const QPixmap shown = deferred.pixmap(size, ratio, mode, state);
                    EXPECT_EQ(shown.devicePixelRatio(), expected.devicePixelRatio());
                    EXPECT_EQ(shown.toImage(), expected.toImage())
                        << size.width() << "x" << size.height() << " at " << ratio << ", mode " << mode;
                }
    // actualSize is compared below, between and above the two pixmap sizes.
    for (const QSize size : {QSize(8, 8), QSize(24, 24), QSize(40, 40)})
        EXPECT_EQ(deferred.actualSize(size), made.actualSize(size)) << size.width();
    EXPECT_EQ(deferred.availableSizes(), made.availableSizes());
    // The Active/On sizes hold only the green pixmap, so state-specific lookups must match too.
    EXPECT_EQ(deferred.availableSizes(QIcon::Active, QIcon::On), made.availableSizes(QIcon::Active, QIcon::On));
    // Painting is compared both at the full canvas and at an offset, non-square rectangle.
    for (const QRect rect : {QRect(0, 0, 48, 48), QRect(3, 5, 20, 12)})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            EXPECT_EQ(painted(deferred, rect, mode), painted(made, rect, mode));
    EXPECT_FALSE(deferred.isNull());
    // A factory that returns a null icon must give a deferred icon that reports null.
    EXPECT_TRUE(DeferredIcon([] { return QIcon(); }).isNull()) << "a null icon made stays null";
}

// The application style loads the overflow arrow of a toolbar and the clear mark of a field
// when first drawn; they look as its base style draws them.
TEST(DeferredStandardIcons, TheOverflowArrowAndTheClearMarkLookAsTheBaseStylesOwn)
{
    offscreenApp();
    QWidget window;
    // The application style is asserted to be a proxy, so its base style can draw the reference
    // icons.
    const TToolTipControl toolTips(window);
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    QToolBar bar;
    QLineEdit field;
    field.setClearButtonEnabled(true);
    // Qt names both parts it makes itself.
    const auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    const auto* clear = field.findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"));
    // Both parts must exist before their icons can be read, so a missing one ends the test here.
    ASSERT_TRUE(overflow && clear);
    const struct {
        QIcon shown;
        QStyle::StandardPixmap drawn;
    } icons[] = {{overflow->icon(), QStyle::SP_ToolBarHorizontalExtensionButton},
                 {clear->icon(), QStyle::SP_LineEditClearButton}};
    for (const auto& icon : icons)
        for (const qreal ratio : {1.0, 2.0}) {
            // Each reference icon is drawn by the base style at the same size and ratio as the
            // icon compared with it.
            const QIcon own = style->baseStyle()->standardIcon(icon.drawn);
            EXPECT_EQ(icon.shown.pixmap(QSize(16, 16), ratio).toImage(), own.pixmap(QSize(16, 16), ratio).toImage())
                << icon.drawn << " at " << ratio;
        }
}

}  // namespace
}  // namespace pelbrook
