#include "documents/writer.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace brevane {

namespace {

constexpr std::string_view kQuietMenuHeader = "[XInterface.GUIController]";

// The kind recorded at load; a document put together by hand without kinds is classified here the
// same way.
LineKind kindOf(const ConfigDocument& doc, std::size_t i) {
    if (i < doc.kinds.size()) return doc.kinds[i];
    const std::string& line = doc.lines[i];
    if (line.empty()) return LineKind::Empty;
    if (FindFirst(line, "]") == line.size()) return LineKind::Header;
    const std::size_t eq = line.find('=');
    return eq != std::string::npos && eq > 0 ? LineKind::KeyValue : LineKind::Verbatim;
}

// Writes a document's lines in the file's own form: a line whose text is what was read goes back as
// its bytes with its own ending; a changed line gets its old ending; a line the program adds gets
// the ending most lines of the file have. The last line break is there exactly when it was.
class LineWriter {
public:
    LineWriter(const ConfigDocument& doc, std::string& out)
        : m_doc(doc), m_out(out), m_usualEnding(endingBytes(doc.usualEnding())) {
        encodeText(m_usualEnding, doc.form.encoding, m_addedEnding);
        m_out += byteOrderMark(doc.form);
        placeAddedSettings();
    }

    /// The settings added after document line `i` (see placeAddedSettings), each as key=value.
    void writeAddedAfter(std::size_t i) {
        const auto found = m_addedAfter.find(i);
        if (found == m_addedAfter.end()) return;
        for (const AddedSetting* setting : found->second)
            if (!m_written.contains(setting)) writeAddedSetting(*setting);
    }

    /// The sections the file does not have, at its end: a blank line, the header, the key lines.
    void writeNewSections() {
        for (const auto& [header, settings] : m_newSections) {
            // An empty file, or one that ends in a blank line already, needs no blank line before it.
            const bool endsBlank = m_doc.lines.empty() || kindOf(m_doc, m_doc.lines.size() - 1) == LineKind::Empty;
            if (!endsBlank || m_wroteNewSection) writeAddedLine("");
            m_wroteNewSection = true;
            writeAddedLine(header);
            for (const AddedSetting* setting : settings)
                writeAddedSetting(*setting);
        }
    }

    /// A setting added to the section of `header` line `i`, written by the caller's own rule in its own
    /// place: it is not written a second time where the added settings go.
    const AddedSetting* takeAddedSetting(std::size_t header, std::string_view key) {
        for (const auto& [after, settings] : m_addedAfter)
            for (const AddedSetting* setting : settings)
                if (setting->key == key && sectionOf(after) == header && !m_written.contains(setting)) {
                    m_written.insert(setting);
                    return setting;
                }
        return nullptr;
    }

    /// Line `i` of the document with `text` in place of what was read.
    void writeLine(std::size_t i, std::string_view text) {
        if (m_doc.hasSource(i) && text == m_doc.lines[i]) {
            m_out += m_doc.sourceLine(i);
        } else {
            put(text);
            put(endingBytes(m_doc.ending(i)));
        }
        m_open = m_doc.ending(i) == LineEnding::None;
    }

    /// A line that the file did not have, after what was written so far. After a last line without
    /// a break the break goes before the new line, so the file still ends without one.
    void writeAddedLine(std::string_view text) {
        if (m_open) {
            m_out += m_addedEnding;
            put(text);
        } else {
            put(text);
            m_out += m_addedEnding;
        }
    }

    /// A page's text in place of document line `i`: its lines (joined by CR LF in the page) take the
    /// file's usual ending between them and line `i`'s ending after the last.
    void writeBlock(std::size_t i, std::string_view text) {
        std::string block;
        block.reserve(text.size());
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') continue;
            if (text[at] == '\n')
                block += m_usualEnding;
            else
                block += text[at];
        }
        writeLine(i, block);
    }

    void writeDocumentLine(std::size_t i) {
        switch (kindOf(m_doc, i)) {
        case LineKind::Empty:
        case LineKind::Verbatim:
            // No lookup finds such a line, so nothing was stored into it: it goes back as it was read.
            writeLine(i, m_doc.lines[i]);
            return;
        case LineKind::Header:
            writeLine(i, m_doc.keys[i]);
            return;
        case LineKind::KeyValue:
            m_scratch.assign(m_doc.keys[i]);
            m_scratch += '=';
            m_scratch += m_doc.values[i];
            writeLine(i, m_scratch);
            return;
        }
    }

private:
    void put(std::string_view text) { encodeText(text, m_doc.form.encoding, m_out); }

    void writeAddedSetting(const AddedSetting& setting) {
        m_written.insert(&setting);
        writeAddedLine(setting.key + "=" + setting.value);
    }

    // The header line above line `i` (itself when it is one); the document's size when there is none.
    std::size_t sectionOf(std::size_t i) const {
        for (std::size_t at = i + 1; at-- > 0;)
            if (kindOf(m_doc, at) == LineKind::Header) return at;
        return m_doc.lines.size();
    }

    // Where each added setting goes: after the last key line of the first header of its section
    // (exactly as named, else in other letter case, as the game reads headers), before the blank
    // lines that close the section; right after the header when the section has no key line. A
    // section the file lacks goes at its end.
    void placeAddedSettings() {
        for (const AddedSetting& setting : m_doc.added) {
            std::optional<std::size_t> header;
            for (bool exactly : {true, false}) {
                for (std::size_t i = 0; i < m_doc.lines.size() && !header; ++i)
                    if (kindOf(m_doc, i) == LineKind::Header &&
                        (exactly ? m_doc.keys[i] == setting.section
                                 : equalsIgnoreCase(m_doc.keys[i], setting.section)))
                        header = i;
                if (header) break;
            }
            if (!header) {
                auto section = std::find_if(m_newSections.begin(), m_newSections.end(),
                                            [&](const auto& entry) { return entry.first == setting.section; });
                if (section == m_newSections.end())
                    section = m_newSections.insert(m_newSections.end(), {setting.section, {}});
                section->second.push_back(&setting);
                continue;
            }
            std::size_t after = *header;
            for (std::size_t i = *header + 1; i < m_doc.lines.size() && kindOf(m_doc, i) != LineKind::Header; ++i)
                if (kindOf(m_doc, i) == LineKind::KeyValue) after = i;
            m_addedAfter[after].push_back(&setting);
        }
    }

    const ConfigDocument& m_doc;
    std::string& m_out;
    std::string_view m_usualEnding; // as text
    std::string m_addedEnding;      // the same, encoded
    bool m_open = false;            // the last line written has no ending
    std::string m_scratch;
    std::map<std::size_t, std::vector<const AddedSetting*>> m_addedAfter;
    std::vector<std::pair<std::string, std::vector<const AddedSetting*>>> m_newSections;
    std::set<const AddedSetting*> m_written;
    bool m_wroteNewSection = false;
};

// Room for the whole file at once: a file of many thousands of lines would otherwise be copied into
// ever larger buffers as it grows.
std::size_t roughSize(const ConfigDocument& doc) {
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < doc.lines.size(); ++i)
        bytes += std::max(doc.lines[i].size(), doc.keys[i].size() + 1 + doc.values[i].size()) + 2;
    return bytes;
}

// A key holding "liases[" in any letter case. Asked for every line of User.ini, so the bracket, which
// has no letter case, is looked for first.
bool isAliasListKey(std::string_view key) {
    return key.find('[') != std::string_view::npos && CountOccurrences(key, "liases[", false) > 0;
}

// A line of `key` (any letter case) between the header at `header` and the next header.
bool sectionHasKey(const ConfigDocument& doc, std::size_t header, std::string_view key) {
    for (std::size_t i = header + 1; i < doc.lines.size() && kindOf(doc, i) != LineKind::Header; ++i)
        if (equalsIgnoreCase(doc.keys[i], key)) return true;
    return false;
}

const char* trueFalse(bool checked) {
    return checked ? "True" : "False";
}

} // namespace

std::string renderUserIni(const ConfigDocument& doc, const WriterInputs& inputs) {
    std::string out;
    out.reserve(roughSize(doc) + inputs.textToSpeechAliases.size() + inputs.aliases.size() + 128);
    LineWriter writer(doc, out);
    bool speechAliasesWritten = false;
    bool aliasesWritten = false;
    // The alias pages are the file's alias lists only once the user edited one of them; until then the
    // lists stay as read, their unused slots included.
    const bool aliasPagesChanged = inputs.speechAliasesChanged || inputs.aliasesChanged;
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        const std::string& key = doc.keys[i];
        if (key == kQuietMenuHeader) {
            writer.writeDocumentLine(i);
            // The page stores a box into its line where there is one; only a changed box without one
            // needs a line, or the user's choice would be lost. It stands right after the header, and
            // the same setting added through its page is not written again with the section's others.
            for (const auto& [name, changed, checked] :
                 {std::tuple{"bQuietMenu", inputs.quietMenuChanged, inputs.quietMenuChecked},
                  std::tuple{"bNoToolTips", inputs.noToolTipsChanged, inputs.noToolTipsChecked}}) {
                const AddedSetting* added = writer.takeAddedSetting(i, name);
                if (added)
                    writer.writeAddedLine(added->key + "=" + added->value);
                else if (changed && !sectionHasKey(doc, i, name))
                    writer.writeAddedLine(std::string(name) + "=" + trueFalse(checked));
            }
        } else if (aliasPagesChanged && equalsIgnoreCase(key, "Aliases")) {
            // Any letter case: the alias page loaded this line too, so the block already holds it.
            // Written again as itself it would come back once more at every later load and save.
            if (!speechAliasesWritten) writer.writeBlock(i, inputs.textToSpeechAliases);
            speechAliasesWritten = true;
        } else if (aliasPagesChanged && isAliasListKey(key)) {
            if (!aliasesWritten) writer.writeBlock(i, inputs.aliases);
            aliasesWritten = true;
        } else {
            writer.writeDocumentLine(i);
        }
        writer.writeAddedAfter(i);
    }
    writer.writeNewSections();
    return out;
}

std::string renderGameIni(const ConfigDocument& doc) {
    std::string out;
    out.reserve(roughSize(doc));
    LineWriter writer(doc, out);
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        writer.writeDocumentLine(i);
        writer.writeAddedAfter(i);
    }
    writer.writeNewSections();
    return out;
}

SaveOutcome WriteDocuments(const std::string& systemFolder, const ConfigDocument& userIni,
                           const ConfigDocument& gameIni, const WriterInputs& inputs) {
    // Moved in rather than listed in braces: an initializer list would copy both files' bytes.
    std::vector<FileToWrite> files;
    files.reserve(2);
    files.push_back({systemFolder + "User.ini", renderUserIni(userIni, inputs)});
    files.push_back({systemFolder + "UT2004.ini", renderGameIni(gameIni)});
    return writeFilesSafely(files);
}

} // namespace brevane
