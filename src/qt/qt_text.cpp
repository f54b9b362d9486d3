/*
 * Converts text and colours between the core's types and Qt's.
 */
#include "qt/qt_text.h"

#include <QFile>


namespace brevane::qt {

QString toQt(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string fromQt(const QString& text) {
    return text.toStdString();
}

QString pathTextToQt(const std::string& text) {
    return QFile::decodeName(QByteArray::fromStdString(text));
}

// The low byte is red, the next green and the third blue: 0x00336699 gives red 0x99, green 0x66
// and blue 0x33.
QColor toQColor(tk::Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace brevane::qt
