#include "qt/picture_widget.h"

#include <QImageReader>
#include <QPixmap>

namespace brevane::qt {

QImage readPictureFitting(const QString& path, const QSize& box) {
    if (path.isEmpty() || box.isEmpty()) return {};
    QImageReader reader(path);
    const QSize full = reader.size();
    if (!full.isValid()) return {};
    const QSize fitted = full.scaled(box, Qt::KeepAspectRatio);
    if (fitted.isEmpty()) return {};
    // The JPEG decoder can shrink while it reads (QImageReader::setScaledSize), but it does so in
    // steps of eighths and smooths the rest, which differs from smoothing the whole picture by a few
    // levels: a picture read at another size would not look as it always has. So the file is read
    // whole and smoothed to the fitted size, and only the fitted copy is kept.
    QImage image = reader.read();
    if (image.isNull() || image.size() == fitted) return image;
    return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PictureWidget::PictureWidget(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(16, 16);
}

void PictureWidget::showFile(const QString& path, const QString& fallback) {
    m_path = path;
    m_fallback = fallback;
    m_pending = true;
    if (isVisible()) decode();
}

void PictureWidget::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (m_pending) decode();
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (size() == m_shownSize || (m_path.isEmpty() && m_fallback.isEmpty())) return;
    // Hidden, the new size waits for the box to be shown; on screen the picture follows at once.
    m_pending = true;
    if (isVisible()) decode();
}

// The picture box is where the window parks the focus: it shows no focus frame.
void PictureWidget::focusInEvent(QFocusEvent* event) {
    QLabel::focusInEvent(event);
}
void PictureWidget::focusOutEvent(QFocusEvent* event) {
    QLabel::focusOutEvent(event);
}

void PictureWidget::decode() {
    m_pending = false;
    m_shownSize = size();
    QImage image = readPictureFitting(m_path, size());
    if (image.isNull()) image = readPictureFitting(m_fallback, size());
    if (image.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(std::move(image)));
}

} // namespace brevane::qt
