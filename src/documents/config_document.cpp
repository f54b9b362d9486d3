#include "documents/config_document.h"

#include <algorithm>

namespace brevane {

namespace {
bool isHeaderLine(std::string_view line) {
    return !line.empty() && FindFirst(line, "]") == line.size();
}

std::string valueAt(const ConfigDocument& doc, std::optional<std::size_t> line) {
    return line && *line < doc.values.size() ? doc.values[*line] : std::string();
}
} // namespace

std::string_view endingBytes(LineEnding ending) {
    switch (ending) {
    case LineEnding::CrLf:
        return "\r\n";
    case LineEnding::Lf:
        return "\n";
    case LineEnding::Cr:
        return "\r";
    case LineEnding::None:
        break;
    }
    return {};
}

LineSpans findLines(std::string_view text) {
    return findLines(text, TextEncoding::Windows1252, 0);
}

LineSpans findLines(std::string_view bytes, TextEncoding encoding, std::size_t start) {
    LineSpans spans;
    const std::size_t unit = isUtf16(encoding) ? 2 : 1;
    const std::size_t low = encoding == TextEncoding::Utf16Be ? 1 : 0;
    spans.unitSize = unit;
    // The code unit at `at` is `c`: in UTF-16 its high byte must be 0 too.
    const auto is = [&](std::size_t at, char c) {
        return bytes[at + low] == c && (unit == 1 || bytes[at + 1 - low] == 0);
    };
    // A trailing half code unit belongs to the last line.
    const std::size_t whole = start + (bytes.size() - std::min(start, bytes.size())) / unit * unit;
    // Counting the breaks first costs one quick pass and spares moving every entry as the lists grow.
    std::size_t breaks = 0;
    for (std::size_t at = start; at < whole; at += unit)
        breaks += is(at, '\n') || is(at, '\r');
    spans.starts.reserve(breaks + 2);
    spans.endings.reserve(breaks + 1);
    std::size_t lineStart = start;
    while (lineStart < bytes.size()) {
        spans.starts.push_back(lineStart);
        std::size_t end = lineStart;
        if (unit == 1) {
            end = bytes.find_first_of("\r\n", lineStart);
            if (end == std::string_view::npos) end = whole;
        } else {
            while (end < whole && !is(end, '\n') && !is(end, '\r'))
                end += unit;
        }
        if (end >= whole) {
            spans.endings.push_back(LineEnding::None);
            lineStart = bytes.size();
            break;
        }
        if (is(end, '\n')) {
            spans.endings.push_back(LineEnding::Lf);
        } else if (end + unit < whole && is(end + unit, '\n')) {
            spans.endings.push_back(LineEnding::CrLf);
            end += unit;
        } else {
            spans.endings.push_back(LineEnding::Cr);
        }
        lineStart = end + unit;
    }
    spans.starts.push_back(bytes.size());
    return spans;
}

std::vector<std::string> splitLines(std::string_view text) {
    const LineSpans spans = findLines(text);
    std::vector<std::string> lines;
    lines.reserve(spans.count());
    for (std::size_t i = 0; i < spans.count(); ++i)
        lines.emplace_back(text.substr(spans.starts[i], spans.contentLength(i)));
    return lines;
}

ClassifiedLine classifyLine(std::string_view line) {
    if (line.empty()) return {};
    if (isHeaderLine(line)) return {LineKind::Header, line, {}};
    const std::size_t eq = line.find('=');
    if (eq != std::string_view::npos && eq > 0)
        return {LineKind::KeyValue, line.substr(0, eq), line.substr(eq + 1)};
    // A comment without "=", a header followed by a remark, or "=value" with no key: nothing the game
    // reads by a key. Its key stays empty so that no lookup finds it (a bare "DesiredFOV" before
    // "DesiredFOV=90" must not hide the real line), and the writer gives it back as read.
    return {LineKind::Verbatim, {}, {}};
}

std::string_view lineAsRead(const ConfigDocument& doc, std::size_t i, std::string& scratch) {
    const std::string_view bytes =
        std::string_view(doc.source).substr(doc.spans.starts[i], doc.spans.contentLength(i));
    if (!isUtf16(doc.form.encoding) &&
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return bytes;
    scratch = decodeText(bytes, doc.form.encoding);
    return scratch;
}

void classifyLines(ConfigDocument& doc) {
    const std::size_t count = doc.lines.size();
    doc.kinds.assign(count, LineKind::Empty);
    std::vector<std::string> keys(count);
    std::vector<std::size_t> hashes(count, hashIgnoreCase(""));
    doc.values.assign(count, std::string());
    for (std::size_t i = 0; i < count; ++i) {
        const ClassifiedLine line = classifyLine(doc.lines[i]);
        doc.kinds[i] = line.kind;
        if (line.key.empty()) continue;
        keys[i] = line.key;
        doc.values[i] = line.value;
        hashes[i] = hashIgnoreCase(keys[i]); // while the key is still in the cache
    }
    doc.keys.assign(std::move(keys), hashes);
}

void ConfigDocument::load(std::string bytes) {
    source = std::move(bytes);
    form = detectForm(source);
    spans = findLines(source, form.encoding, byteOrderMark(form).size());
    lines.clear();
    lines.reserve(spans.count());
    for (std::size_t i = 0; i < spans.count(); ++i)
        lines.push_back(
            decodeText(std::string_view(source).substr(spans.starts[i], spans.contentLength(i)), form.encoding));
    classifyLines(*this);
    added.clear();
}

std::string ConfigDocument::decodedText() const {
    return decodeText(std::string_view(source).substr(std::min(source.size(), byteOrderMark(form).size())),
                      form.encoding);
}

LineEnding ConfigDocument::usualEnding() const {
    std::size_t lf = 0, crlf = 0, cr = 0;
    for (const LineEnding e : spans.endings) {
        lf += e == LineEnding::Lf;
        crlf += e == LineEnding::CrLf;
        cr += e == LineEnding::Cr;
    }
    if (cr > lf && cr > crlf) return LineEnding::Cr;
    return lf > crlf ? LineEnding::Lf : LineEnding::CrLf;
}

void ConfigDocument::clear() {
    source.clear();
    form = {};
    spans = {};
    lines.clear();
    kinds.clear();
    keys.clear();
    values.clear();
    added.clear();
}

// The lookups give the first match in file order, as a plain scan of the key table would; the key
// column's index only spares them the scan. The empty key (or header) is no name: empty lines and the
// lines the editor cannot read all have it, and a lookup must never land on one of them.

std::string GetVal(const ConfigDocument& doc, std::string_view key) {
    if (key.empty()) return {};
    return valueAt(doc, doc.keys.firstIgnoringCase(key));
}

std::string GetVal2(const ConfigDocument& doc, std::string_view key, std::string_view header) {
    if (key.empty() || header.empty()) return {};
    // Only the first matching header matters: a search from any later one covers a subset of the lines.
    const std::optional<std::size_t> headerLine = doc.keys.firstIgnoringCase(header);
    if (!headerLine) return {};
    return valueAt(doc, doc.keys.firstIgnoringCase(key, *headerLine));
}

std::optional<std::size_t> findKey(const ConfigDocument& doc, std::string_view key) {
    if (key.empty()) return std::nullopt;
    return doc.keys.firstExactly(key);
}

std::optional<std::size_t> findKeyInSection(const ConfigDocument& doc, std::string_view key,
                                            std::string_view header) {
    if (key.empty() || header.empty()) return std::nullopt;
    const std::optional<std::size_t> headerLine = doc.keys.firstExactly(header);
    if (!headerLine) return std::nullopt;
    return doc.keys.firstExactly(key, *headerLine);
}

namespace {
template <typename Same>
std::optional<std::size_t> keyInOwnSection(const ConfigDocument& doc, std::string_view key,
                                           std::string_view header, Same same) {
    if (key.empty() || header.empty()) return std::nullopt;
    bool inside = false;
    const std::size_t lines = std::min(doc.lineCount(), doc.kinds.size());
    for (std::size_t i = 0; i < lines; ++i) {
        if (doc.kinds[i] == LineKind::Header)
            inside = same(doc.keys[i], header);
        else if (inside && doc.kinds[i] == LineKind::KeyValue && same(doc.keys[i], key))
            return i;
    }
    return std::nullopt;
}
} // namespace

std::optional<std::size_t> findKeyInOwnSection(const ConfigDocument& doc, std::string_view key,
                                               std::string_view header) {
    return keyInOwnSection(doc, key, header, [](std::string_view a, std::string_view b) { return a == b; });
}

std::optional<std::size_t> findKeyInOwnSectionIgnoringCase(const ConfigDocument& doc, std::string_view key,
                                                           std::string_view header) {
    return keyInOwnSection(doc, key, header, equalsIgnoreCase);
}

void addSetting(ConfigDocument& doc, std::string_view section, std::string_view key, std::string_view value) {
    for (AddedSetting& setting : doc.added)
        if (setting.section == section && setting.key == key) {
            setting.value = value;
            return;
        }
    doc.added.push_back({std::string(section), std::string(key), std::string(value)});
}

bool storeValue(ConfigDocument& doc, std::optional<std::size_t> index, std::string_view value) {
    if (!index || *index >= doc.values.size()) return false;
    doc.values[*index] = value;
    return true;
}

std::size_t FindFirst(std::string_view text, std::string_view find) {
    if (text.empty()) return 0;
    std::size_t pos = text.find(find);
    return pos == std::string_view::npos ? 0 : pos + 1;
}

std::size_t CountOccurrences(std::string_view text, std::string_view find, bool caseSensitive) {
    if (text.empty() || find.empty() || find.size() > text.size()) return 0;
    std::size_t count = 0;
    for (std::size_t s = 0; s + find.size() <= text.size(); ++s) {
        std::string_view piece = text.substr(s, find.size());
        if (caseSensitive ? piece == find : equalsIgnoreCase(piece, find)) ++count;
    }
    return count;
}

} // namespace brevane
