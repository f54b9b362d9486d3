/*
 * Builds one weapon's frame from the crosshair chooser, weapon settings and colour rows pages.
 * From the top, it holds the weapon and crosshair pictures, the crosshair list, check boxes, a
 * scale line with minus and plus buttons, and a colour row. showCrosshairAsPlayed is given the
 * crosshair picture, that weapon's colour box, its red, green and blue boxes and its scale box.
 * addWeaponFrames lays a run of frames into a grid four per row.
 */
#include "qt/frames/weapon_frames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ini.h"
#include "qt/binder.h"
#include "qt/crosshair_preview.h"
#include "qt/frames/colour_row.h"
#include "qt/layout_kit.h"
#include "qt/picture_widget.h"
#include "qt/qt_text.h"
#include "qt/tabs/tab_context.h"
#include "settings/colour_rows.h"
#include "settings/weapon_frames.h"

namespace brevane::qt {

namespace {
constexpr int kColumns = 4;
}

QGroupBox* buildWeaponFrame(TabContext& ctx, int index) {
    Pages& pages = ctx.ini.pages;
    QGridLayout* grid = nullptr;
    QGroupBox* frame = makeFrame(toQt(kWeaponFrames[index].caption), grid);
    grid->setVerticalSpacing(3);

    PictureWidget* weapon = ctx.binder.picture(pages.weaponSettings.p_WeaponSpecPic[index]);
    weapon->setFixedSize(100, 75);
    PictureWidget* crosshair = ctx.binder.picture(pages.crosshairChooser.p_CrossPic[index]);
    crosshair->setFixedSize(64, 64);
    crosshair->setFocusPolicy(Qt::NoFocus);
    weapon->setFocusPolicy(Qt::NoFocus);
    auto* pictures = new QHBoxLayout;
    pictures->addWidget(weapon);
    pictures->addStretch(1);
    pictures->addWidget(crosshair);
    grid->addLayout(pictures, 0, 0, 1, 4);

    QComboBox* combo = ctx.binder.comboBox(pages.crosshairChooser.cbx_Cross[index]);
    combo->setMaxVisibleItems(20);
    grid->addWidget(combo, 1, 0, 1, 4);

    int row = 2;
    grid->addWidget(ctx.binder.checkBox(pages.weaponSettings.c_SwapFire[index]), row++, 0, 1, 4);
    grid->addWidget(ctx.binder.checkBox(pages.weaponSettings.c_OldMesh[index]), row++, 0, 1, 4);
    // The last frame also carries c_OldMesh[16].
    if (index == kWeaponFrameCount - 1)
        grid->addWidget(ctx.binder.checkBox(pages.weaponSettings.c_OldMesh[16]), row++, 0, 1, 4);

    NumericBoxFamily& comm = pages.crosshairChooser.comm();
    // Each weapon's scale box sits at kFirstScale plus its frame index in the shared numeric box
    // family.
    const int scale = CrosshairChooser::kFirstScale + index;
    QLineEdit* scaleBox = ctx.binder.textBox(comm.box(scale));
    scaleBox->setFixedWidth(40);
    auto* scaleLabel = new QLabel("Cross Hair Scale");
    scaleLabel->setBuddy(scaleBox);
    auto* scaleLine = new QHBoxLayout;
    scaleLine->setSpacing(2);
    scaleLine->addWidget(scaleLabel);
    scaleLine->addStretch(1);
    // The scale line reads label, stretch, then minus, box and plus.
    scaleLine->addWidget(ctx.binder.button(comm.minus(scale), true));
    scaleLine->addWidget(scaleBox);
    scaleLine->addWidget(ctx.binder.button(comm.plus(scale), true));
    grid->addLayout(scaleLine, row++, 0, 1, 4);

    grid->addWidget(buildColourRow(ctx.binder, pages.colourRows, kFirstWeaponColourRow + index, 74), row++, 0, 1,
                    4);
    // The colour row used here is the same one built just above, kFirstWeaponColourRow + index.
    const int colour = kFirstWeaponColourRow + index;
    ColourRows& colours = pages.colourRows;
    showCrosshairAsPlayed(
        ctx.binder, crosshair,
        {pages.crosshairChooser.p_CrossPic[index],
         colours.tbx_IRCColor[colour],
         {&colours.txb_IRC_Red(colour), &colours.txb_IRC_Green(colour), &colours.txb_IRC_Blue(colour)},
         comm.box(scale)});
    // The row after the last one takes any spare height, so the contents stay at the top.
    grid->setRowStretch(row, 1);
    return frame;
}

void addWeaponFrames(TabContext& ctx, QGridLayout* grid, int first, int count) {
    // Frame k goes to row k / 4 and column k % 4, so k = 5 lands in row 1, column 1, and shows
    // weapon first + 5.
    for (int k = 0; k < count; ++k)
        grid->addWidget(buildWeaponFrame(ctx, first + k), k / kColumns, k % kColumns);
    // All four columns share spare width equally.
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnStretch(c, 1);
}

} // namespace brevane::qt
