#pragma once
// The one place where the core's UTF-8 text meets Qt's strings.
#include <QColor>
#include <QString>
#include <string>

#include "toolkit/control.h"

namespace brevane::qt {

/// The core's UTF-8 text to a QString.
QString toQt(const std::string& utf8);
/// A QString back to the core's UTF-8 text. Whether a file can hold each character is the core's
/// question, asked where a value is taken.
std::string fromQt(const QString& text);
/// Text that may hold file names (paths, the messages and the caption that show them) to a QString:
/// file names are the system's bytes (UTF-8 here), as the core's text is.
QString pathTextToQt(const std::string& text);
/// A toolkit colour (0x00BBGGRR) as a QColor.
QColor toQColor(tk::Color c);

} // namespace brevane::qt
