#include "qt/crosshair_preview.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <cstdlib>

#include "qt/binder.h"
#include "qt/picture_widget.h"
#include "qt/qt_text.h"
#include "toolkit/picture_box.h"
#include "toolkit/text_box.h"

namespace brevane::qt {

QColor crosshairBackground() {
    return QColor(0x14, 0x17, 0x1c);
}

QImage crosshairAsPlayed(const QImage& artwork, QColor colour, double scale, QSize box) {
    QImage out(box, QImage::Format_ARGB32_Premultiplied);
    out.fill(crosshairBackground());
    if (artwork.isNull() || !(scale > 0) || box.isEmpty()) return out;

    QImage tinted(artwork.size(), QImage::Format_ARGB32);
    const QImage source = artwork.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int brightness = std::max({qRed(in[x]), qGreen(in[x]), qBlue(in[x])});
            line[x] = qRgba(colour.red(), colour.green(), colour.blue(), brightness * colour.alpha() / 255);
        }
    }
    // Scale 1 is the artwork fitted to the box; the game scales about the crosshair's centre.
    const QSizeF fitted = QSizeF(artwork.size()).scaled(QSizeF(box), Qt::KeepAspectRatio) * scale;
    const QRectF target(QPointF((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2), fitted);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, tinted);
    return out;
}

namespace {

double scaleOf(const tk::TextBox& box) {
    // An empty or unreadable scale is drawn as scale 0: nothing, rather than a guess.
    return std::strtod(box.text().c_str(), nullptr);
}

/// Paints its picture widget instead of the widget's own painting, from the model's controls, so the
/// plain picture the binder shows is never drawn.
class CrosshairPainter : public QObject {
public:
    CrosshairPainter(PictureWidget* widget, const CrosshairSources& sources)
        : QObject(widget), m_widget(widget), m_sources(sources) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_widget || event->type() != QEvent::Paint) return false;
        // The artwork is read at the size shown, once per crosshair chosen, like every picture box.
        const tk::PictureBox& picture = m_sources.picture;
        if (picture.picture() != m_path || m_widget->size() != m_artworkSize) {
            m_path = picture.picture();
            m_artworkSize = m_widget->size();
            m_artwork = readPictureFitting(QString::fromStdString(m_path), m_artworkSize);
            if (m_artwork.isNull() && !picture.fallbackPicture().empty())
                m_artwork = readPictureFitting(QString::fromStdString(picture.fallbackPicture()), m_artworkSize);
        }
        const tk::Color colour = m_sources.colourPreview.backColor();
        QPainter painter(m_widget);
        painter.drawImage(0, 0,
                          crosshairAsPlayed(m_artwork, colour == tk::DefaultColor ? Qt::white : toQColor(colour),
                                            scaleOf(m_sources.scale), m_widget->size()));
        return true;
    }

private:
    PictureWidget* m_widget;
    CrosshairSources m_sources;
    std::string m_path;
    QSize m_artworkSize;
    QImage m_artwork;
};

} // namespace

void showCrosshairAsPlayed(Binder& binder, PictureWidget* widget, const CrosshairSources& sources) {
    widget->installEventFilter(new CrosshairPainter(widget, sources));
    // A repaint is only asked for here: it happens after the model has finished reacting to the change,
    // so the preview box already shows the new colour.
    std::vector<const tk::TextBox*> boxes(std::begin(sources.colourBoxes), std::end(sources.colourBoxes));
    boxes.push_back(&sources.scale);
    for (const tk::TextBox* box : boxes)
        if (auto* edit = qobject_cast<QLineEdit*>(binder.widgetFor(box)))
            QObject::connect(edit, &QLineEdit::textChanged, widget, [widget] { widget->update(); });
}

} // namespace brevane::qt
