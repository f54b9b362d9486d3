#pragma once
// Raw file texts in a text editor: the file keeps CR LF between lines, the editor shows plain line
// breaks. These convert the text, losslessly both ways, and map selection offsets between the two
// forms.
#include <QString>
#include <string>

class QTextDocument;

namespace brevane::qt {

/// The core's UTF-8 text with CR LF line ends to the editor's text: CR LF becomes one line break; a CR or
/// LF standing alone, which the editor would turn into a line break of its own, is shown as the
/// picture of its control character (U+240D, U+240A), so that it comes back as itself.
QString toDisplayText(const std::string& bytes);
/// Text for a read-only view whose lines end at LF, such as the unified diff of a save (its lines
/// keep their own CR LF): CR LF and LF alike end a line. The bytes are read as UTF-8 when they are
/// valid UTF-8, else as Windows-1252.
QString toLinesForReading(const std::string& bytes);
/// The editor's text back to the core's UTF-8: each line break (LF, or the editor's own paragraph and line
/// separators) becomes CR LF, the two pictures their control characters.
std::string fromDisplayText(const QString& text);
/// The text of an editor's document, every character kept (QTextDocument::toPlainText turns a
/// non-breaking space into a space).
QString editorText(const QTextDocument& document);
/// Position in the editor's text (UTF-16 code units) of byte offset `offset` of the UTF-8 `bytes`.
int displayOffset(const std::string& bytes, long offset);
/// Byte offset in `bytes` of editor position `position`.
long byteOffset(const std::string& bytes, int position);

} // namespace brevane::qt
