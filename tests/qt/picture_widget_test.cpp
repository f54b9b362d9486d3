// Pictures are read only when their box comes on screen, at the size shown; what the user sees is
// the same picture the box showed when every file was read whole and scaled on the spot.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QTabWidget>

#include "app/ini.h"
#include "qt/binder.h"
#include "qt/main_window.h"
#include "qt/picture_widget.h"
#include "toolkit/picture_box.h"

namespace {

using brevane::qt::PictureWidget;
using brevane::qt::readPictureFitting;

const QString kImages = BREVANE_BIN_DIR "/Images/";

// The picture as the box drew it when it read the whole file first.
QImage readWholeThenScale(const QString& path, const QSize& box) {
    return QPixmap(path).scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
}

QImage shown(const PictureWidget& widget) {
    return widget.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(PictureWidget, ReadingAtTheShownSizeGivesTheSamePixelsAsScalingTheWholePicture) {
    const struct {
        const char* file;
        QSize box;
    } cases[] = {
        {"Player.jpg", {120, 160}}, // its own size
        {"Player.jpg", {90, 100}},  // a little smaller
        {"Player.jpg", {30, 40}},   // below half: the decoder could shrink on its own
        {"Player.jpg", {240, 320}}, // larger
        {"Weapon Pics/Redeemer.gif", {150, 100}},
        {"Weapon Frames/Redeemer.gif", {40, 40}},
        {"CrossHairs/Tank.jpg", {64, 64}},
    };
    for (const auto& c : cases) {
        const QString path = kImages + c.file;
        const QImage expected = readWholeThenScale(path, c.box).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull()) << c.file;
        EXPECT_EQ(readPictureFitting(path, c.box).convertToFormat(QImage::Format_RGB32), expected)
            << c.file << " in " << c.box.width() << "x" << c.box.height();
    }
}

TEST(PictureWidget, AHiddenBoxReadsNothingUntilShownThenShowsThePictureOrItsFallbackAtOnce) {
    const struct {
        QString path, fallback, expected; // expected empty: no picture
    } cases[] = {
        {kImages + "Player.jpg", kImages + "About.jpg", kImages + "Player.jpg"},
        {kImages + "no such picture.jpg", kImages + "Player.jpg", kImages + "Player.jpg"},
        {kImages + "no such picture.jpg", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        QWidget window;
        auto* box = new PictureWidget(&window);
        box->setGeometry(0, 0, 80, 100);
        box->showFile(c.path, c.fallback);
        EXPECT_TRUE(box->pixmap().isNull()) << "read while hidden: " << c.path.toStdString();
        window.show(); // no event is processed: the first paint must already have it
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(box->pixmap().isNull()) << c.path.toStdString();
        } else {
            EXPECT_EQ(shown(*box), readWholeThenScale(c.expected, {80, 100}).convertToFormat(QImage::Format_RGB32))
                << c.path.toStdString();
        }
        // A box on screen follows a new picture and a new size at once.
        box->showFile(kImages + "CrossHairs/Dot.jpg", "");
        box->resize(50, 50);
        EXPECT_EQ(
            shown(*box),
            readWholeThenScale(kImages + "CrossHairs/Dot.jpg", {50, 50}).convertToFormat(QImage::Format_RGB32));
    }
}

TEST(PictureWidget, ATabOpenedForTheFirstTimeShowsEveryPictureOfItsModel) {
    brevane::INI model({}, BREVANE_BIN_DIR "/");
    model.state.SystemFolder = model.state.InstalledSystemFolder = BREVANE_BIN_DIR "/Default/";
    model.Load_INI_Form(); // reads only
    brevane::qt::MainWindow window(model);
    window.show();
    QWidget* weapons1 = window.tabs()->widget(4);
    const QList<PictureWidget*> pictures = weapons1->findChildren<PictureWidget*>();
    ASSERT_EQ(pictures.size(), 16);
    for (PictureWidget* picture : pictures)
        EXPECT_TRUE(picture->pictureIsPending());

    window.tabs()->setCurrentIndex(4);
    for (PictureWidget* picture : pictures) {
        auto* box = dynamic_cast<tk::PictureBox*>(window.binder().controlFor(picture));
        ASSERT_TRUE(box);
        EXPECT_FALSE(picture->pictureIsPending());
        EXPECT_FALSE(picture->pixmap().isNull()) << box->name();
        EXPECT_EQ(shown(*picture), readWholeThenScale(QString::fromStdString(box->picture()), picture->size())
                                       .convertToFormat(QImage::Format_RGB32))
            << box->name();
    }
}

} // namespace
