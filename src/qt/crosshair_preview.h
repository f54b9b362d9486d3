#pragma once
// A weapon's crosshair as the game draws it: the crosshair picture's brightness as coverage, in the
// weapon's custom crosshair colour, at its Cross Hair Scale, on a dark background. The picture files
// are our own light-on-black artwork and are never altered: the preview only paints differently.
#include <QColor>
#include <QImage>
#include <QSize>

namespace tk {
class PictureBox;
class TextBox;
} // namespace tk

namespace brevane::qt {

class Binder;
class PictureWidget;

/// The picture of `artwork` drawn as played into a `box`-sized image: each pixel of the artwork takes
/// `colour`, covering as much as the pixel is bright (black is empty); scale 1 fills the box, larger
/// scales are clipped at its edges, smaller ones shrink about its centre. A scale of 0 or less, or a
/// null artwork, leaves only the background.
QImage crosshairAsPlayed(const QImage& artwork, QColor colour, double scale, QSize box);

/// The background the game's crosshair stands on in the preview.
QColor crosshairBackground();

/// The model's controls a crosshair preview follows.
struct CrosshairSources {
    tk::PictureBox& picture;           ///< the crosshair picture box (its file, chosen in the combo box)
    tk::TextBox& colourPreview;        ///< the colour row's preview box: its background is the colour
    const tk::TextBox* colourBoxes[3]; ///< red, green, blue: a change repaints
    tk::TextBox& scale;                ///< the Cross Hair Scale box
};

/// Makes `widget`, the bound picture box of `sources.picture`, paint the crosshair as played and
/// repaint whenever the picture, a colour box or the scale box changes. The boxes' widgets must
/// already be made by `binder`.
void showCrosshairAsPlayed(Binder& binder, PictureWidget* widget, const CrosshairSources& sources);

} // namespace brevane::qt
