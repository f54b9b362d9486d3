// Crosshairs drawn as played: the artwork tinted by the weapon's colour at its scale on a dark
// background, following the boxes of its weapon frame as they change.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

#include "app/ini.h"
#include "qt/binder.h"
#include "qt/crosshair_preview.h"
#include "qt/main_window.h"
#include "settings/colour_rows.h"

namespace {

using brevane::qt::crosshairAsPlayed;
using brevane::qt::crosshairBackground;

/// The width of the columns holding anything but background.
int drawnWidth(const QImage& image) {
    // left starts past the last column and right before the first, so an image holding only
    // background leaves right below left and gives 0. Pixels drawn in columns 16 through 47 give
    // 47 - 16 + 1 = 32.
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != crosshairBackground()) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

/// The colour of the pixel farthest from the background: where the artwork is brightest.
QColor strongest(const QImage& image) {
    QColor best = crosshairBackground();
    // Starting below zero lets the first pixel always win, so an image of background alone returns
    // the background colour.
    int bestDistance = -1;
    const QColor back = crosshairBackground();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The distance is the sum of the three channel differences, from 0 to 765. The strict
            // comparison below keeps the first such pixel in row order when two pixels tie.
            const int d = std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) +
                          std::abs(c.blue() - back.blue());
            if (d > bestDistance) bestDistance = d, best = c;
        }
    return best;
}

TEST(CrosshairPreview, TheArtworkTakesTheColourAndTheScaleSetsTheSize) {
    // A white square of half the box's width on black, as the artwork is light on black.
    QImage artwork(64, 64, QImage::Format_RGB32);
    artwork.fill(Qt::black);
    // The square covers columns 16 to 47, so at scale 1.0 the drawn width is 32, half of the
    // 64-wide box.
    QPainter(&artwork).fillRect(16, 16, 32, 32, Qt::white);

    const QImage red = crosshairAsPlayed(artwork, QColor(255, 0, 0), 1.0, QSize(64, 64));
    // The centre lies inside the white square: white tinted red comes out as exactly the red
    // given.
    EXPECT_EQ(red.pixelColor(32, 32), QColor(255, 0, 0));
    EXPECT_EQ(red.pixelColor(2, 2), crosshairBackground()) << "black artwork is empty, not painted black";
    // A colour with three different channels shows that each channel is tinted separately, not
    // only red.
    EXPECT_EQ(crosshairAsPlayed(artwork, QColor(0, 128, 255), 1.0, QSize(64, 64)).pixelColor(32, 32),
              QColor(0, 128, 255));

    struct Case {
        double scale;
        int width;
    };
    // The expected width is scale times 32, except at 3.0, where it stops at the box's 64 columns,
    // and at 0.0, where nothing is drawn. The tolerance of 2 allows for the square's scaled edges.
    for (Case c : {Case{1.0, 32}, Case{0.5, 16}, Case{1.5, 48}, Case{3.0, 64}, Case{0.0, 0}}) {
        const int width = drawnWidth(crosshairAsPlayed(artwork, Qt::white, c.scale, QSize(64, 64)));
        EXPECT_NEAR(width, c.width, 2) << "scale " << c.scale;
    }
}

TEST(CrosshairPreview, TheWeaponFramesPictureFollowsItsColourAndScaleBoxes) {
    brevane::INI model({}, BREVANE_BIN_DIR "/");
    model.state.SystemFolder = model.state.InstalledSystemFolder = BREVANE_ASSETS "/Default/";
    model.Load_INI_Form();
    brevane::qt::MainWindow window(model);
    window.showMainWindow();
    // The bound picture is looked up only after its tab is made current.
    window.tabs()->setCurrentIndex(4);
    QWidget* picture = window.binder().widgetFor(&model.pages.crosshairChooser.p_CrossPic[0]);
    ASSERT_NE(picture, nullptr);
    auto shown = [&] {
        // Events are processed before the grab, so the repaint that follows a box's new text is in
        // the image.
        QApplication::processEvents();
        return picture->grab().toImage();
    };
    brevane::ColourRows& colours = model.pages.colourRows;
    const int row = brevane::kFirstWeaponColourRow;

    for (QColor colour : {QColor(255, 40, 40), QColor(40, 220, 90)}) {
        // The three boxes of the weapon's colour row are set one after another; the picture must
        // show their colour once events have run.
        colours.txb_IRC_Red(row).setText(std::to_string(colour.red()));
        colours.txb_IRC_Green(row).setText(std::to_string(colour.green()));
        colours.txb_IRC_Blue(row).setText(std::to_string(colour.blue()));
        const QColor drawn = strongest(shown());
        // The tolerance of 30 per channel allows for the brightest pixel not being the exact
        // colour.
        EXPECT_NEAR(drawn.red(), colour.red(), 30) << colour.name().toStdString();
        EXPECT_NEAR(drawn.green(), colour.green(), 30) << colour.name().toStdString();
        EXPECT_NEAR(drawn.blue(), colour.blue(), 30) << colour.name().toStdString();
    }

    tk::TextBox& scale = model.pages.crosshairChooser.scaleBox(0);
    // Widths are measured at 1.0 and then at 0.5 on the same box; halving the scale must about
    // halve the width, within 3 pixels.
    scale.setText("1.0");
    const int atOne = drawnWidth(shown());
    scale.setText("0.5");
    const int atHalf = drawnWidth(shown());
    EXPECT_GT(atOne, 0);
    EXPECT_NEAR(atHalf, atOne / 2.0, 3);
}

} // namespace
