#include "qt/raw_text.h"

#include <QTextDocument>

#include "documents/windows1252.h"
#include "qt/qt_text.h"

namespace brevane::qt {

namespace {
// Windows-1252 has neither, so no character of a file can be mistaken for them.
constexpr char16_t kLoneCr = 0x240D; // SYMBOL FOR CARRIAGE RETURN
constexpr char16_t kLoneLf = 0x240A; // SYMBOL FOR LINE FEED
} // namespace

QString toDisplayText(const std::string& bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            out += QChar(u'\n');
            ++i;
        } else if (c == '\r') {
            out += QChar(kLoneCr);
        } else if (c == '\n') {
            out += QChar(kLoneLf);
        } else {
            out += QChar(static_cast<char16_t>(windows1252ToUnicode(static_cast<unsigned char>(c))));
        }
    }
    return out;
}

QString toLinesForReading(const std::string& bytes) {
    std::string joined;
    joined.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) joined += bytes[i];
    return toQt(joined);
}

std::string fromDisplayText(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()) + static_cast<size_t>(text.size()) / 16);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\n':
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            out += "\r\n";
            break;
        case kLoneCr:
            out += '\r';
            break;
        case kLoneLf:
            out += '\n';
            break;
        default: {
            const int b = unicodeToWindows1252(c.unicode());
            out += b < 0 ? '?' : static_cast<char>(b);
        }
        }
    }
    return out;
}

QString editorText(const QTextDocument& document) {
    // The raw text separates blocks with U+2029, which fromDisplayText reads as a line break.
    return document.toRawText();
}

int displayOffset(const std::string& bytes, long offset) {
    long position = 0;
    for (long i = 0; i < offset && i < static_cast<long>(bytes.size()); ++i) {
        if (bytes[static_cast<size_t>(i)] == '\r' && i + 1 < static_cast<long>(bytes.size()) &&
            bytes[static_cast<size_t>(i) + 1] == '\n')
            continue;
        ++position;
    }
    return static_cast<int>(position);
}

long byteOffset(const std::string& bytes, int position) {
    long i = 0;
    const long size = static_cast<long>(bytes.size());
    for (int p = 0; p < position && i < size; ++p) {
        if (bytes[static_cast<size_t>(i)] == '\r' && i + 1 < size && bytes[static_cast<size_t>(i) + 1] == '\n') ++i;
        ++i;
    }
    return i;
}

} // namespace brevane::qt
