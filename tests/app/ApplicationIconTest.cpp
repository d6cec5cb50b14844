// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ConvDataModule.h"
#include "tests/ui/OffscreenApp.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// The window icon is the installed icon's drawing, compiled in; it must render at the sizes
// a desktop asks for, which fails when the resource or the SVG plug-in is missing.
TEST(ApplicationIcon, RendersAtEverySizeADesktopAsks)
{
    offscreenApp();
    TConvDataModule data("/nonexistent", ::testing::TempDir(), "tester");  // registers the resources
    const QIcon icon(QStringLiteral(":/icons/pelbrook.svg"));
    for (int size : {16, 32, 64, 256}) {
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.width(), size);
        EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 0) << "the middle is drawn at " << size;
    }
}

}  // namespace
}  // namespace pelbrook
