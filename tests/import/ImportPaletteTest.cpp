#include "import/ImportPalette.h"

#include <gtest/gtest.h>

TEST(ImportPalette, keepsTheMostUsedColoursAndPutsTheOthersWithTheNearest)
{
    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 200, 0);
    const QColor reddish(240, 30, 20), bluish(20, 10, 230), greenish(30, 170, 40);
    // Blue is drawn first but red most often; green once, like its shades.
    const QList<QColor> colours{blue, red, red, red, blue, reddish, bluish, green, greenish, QColor(255, 0, 0, 80)};
    const ImportPalette palette(colours, 2);
    EXPECT_EQ(palette.mergedCount(), 4);
    EXPECT_EQ(palette.map(red), red);
    EXPECT_EQ(palette.map(blue), blue);
    EXPECT_EQ(palette.map(reddish), red);
    EXPECT_EQ(palette.map(bluish), blue);
    EXPECT_EQ(palette.map(green).rgb(), palette.map(greenish).rgb());

    // Within the bound nothing is merged, and a colour differing only in alpha is the same.
    const ImportPalette roomy(colours);
    EXPECT_EQ(roomy.mergedCount(), 0);
    EXPECT_EQ(roomy.map(reddish), reddish);
    EXPECT_EQ(ImportPalette({}).mergedCount(), 0);
}
