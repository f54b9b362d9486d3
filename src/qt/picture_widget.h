#pragma once
#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>

namespace brevane::qt {

/// Reads the picture at `path` scaled to fit `box` (aspect ratio kept, smooth), or a null image when
/// the file cannot be read or `box` is empty. The pixels are those of smoothing the whole picture;
/// only the fitted copy outlives the call.
QImage readPictureFitting(const QString& path, const QSize& box);

/// A picture box: shows a JPEG or GIF scaled to fit, keeps the aspect ratio, and can hold the focus.
/// The file is read only when the box is on screen (or first comes on screen), at the size it is
/// shown: a window of many tabs pays only for the pictures of the tab in view.
class PictureWidget : public QLabel {
    Q_OBJECT
public:
    explicit PictureWidget(QWidget* parent = nullptr);
    /// Shows the file at `path`, or `fallback` when that cannot be read, or nothing. While the box is
    /// hidden the files are only remembered; the box shows the picture from its first paint on.
    void showFile(const QString& path, const QString& fallback);
    /// True while a picture given to `showFile` still waits for the box to be shown.
    bool pictureIsPending() const { return m_pending; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void decode();
    QString m_path;
    QString m_fallback;
    QSize m_shownSize; // the size the shown pixmap was made for
    bool m_pending = false;
};

} // namespace brevane::qt
