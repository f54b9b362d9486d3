#include "qt/raw_text.h"

#include <QTextDocument>

#include "documents/file_form.h"
#include "documents/windows1252.h"
#include "qt/qt_text.h"

namespace brevane::qt {

namespace {
void appendCodePoint(QString& out, char32_t cp) {
    if (cp < 0x10000) {
        out += QChar(static_cast<char16_t>(cp));
    } else {
        const char32_t rest = cp - 0x10000;
        out += QChar(static_cast<char16_t>(0xD800 | (rest >> 10)));
        out += QChar(static_cast<char16_t>(0xDC00 | (rest & 0x3FF)));
    }
}

// Shown in place of a CR standing alone; no settings file holds these two characters.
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
            const Utf8Char ch = utf8CharAt(bytes, i);
            appendCodePoint(out, ch.cp);
            i += ch.length - 1;
        }
    }
    return out;
}

QString toLinesForReading(const std::string& bytes) {
    std::string joined;
    joined.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) joined += bytes[i];
    // A diff holds the files' own bytes: shown as the files' own encoding would read them.
    return toQt(decodeText(joined, detectForm(joined).encoding));
}

std::string fromDisplayText(const QString& text) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()) + static_cast<size_t>(text.size()) / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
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
        default:
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                appendUtf8(out, QChar::surrogateToUcs4(c, text[i + 1]));
                ++i;
            } else {
                appendUtf8(out, c.isSurrogate() ? 0xFFFD : c.unicode());
            }
        }
    }
    return out;
}

QString editorText(const QTextDocument& document) {
    // The raw text separates blocks with U+2029, which fromDisplayText reads as a line break.
    return document.toRawText();
}

// How many of the editor's characters (UTF-16 code units) the text at byte `i` takes, and how many
// bytes: a CR LF is one line break, a character beyond U+FFFF two units.
struct Step {
    long bytes;
    int units;
};
Step stepAt(const std::string& text, long i) {
    const auto at = static_cast<size_t>(i);
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') return {2, 1};
    const Utf8Char ch = utf8CharAt(text, at);
    return {static_cast<long>(ch.length), ch.cp >= 0x10000 ? 2 : 1};
}

int displayOffset(const std::string& bytes, long offset) {
    int position = 0;
    for (long i = 0; i < offset && i < static_cast<long>(bytes.size());) {
        const Step step = stepAt(bytes, i);
        i += step.bytes;
        position += step.units;
    }
    return position;
}

long byteOffset(const std::string& bytes, int position) {
    long i = 0;
    const long size = static_cast<long>(bytes.size());
    for (int p = 0; p < position && i < size;) {
        const Step step = stepAt(bytes, i);
        i += step.bytes;
        p += step.units;
    }
    return i;
}

} // namespace brevane::qt
