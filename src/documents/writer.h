#pragma once
// Module SaveToFile: rebuilds User.ini and UT2004.ini from the documents, one written line per
// document line, so every line the program does not manage comes back as it was.
#include <string>

#include "documents/config_document.h"
#include "documents/safe_save.h"

namespace brevane {

/// What the User.ini writer takes from outside the document.
struct WriterInputs {
    bool quietMenuChanged = false;     ///< the user changed c_Hud(8), "Quiet Menu", since the load
    bool quietMenuChecked = false;     ///< c_Hud(8)
    bool noToolTipsChanged = false;    ///< the user changed c_Hud(9), "No Tool Tips", since the load
    bool noToolTipsChecked = false;    ///< c_Hud(9)
    bool speechAliasesChanged = false; ///< the user changed RTB_TextToSpeechAlias since the load
    std::string textToSpeechAliases;   ///< the text of RTB_TextToSpeechAlias (lines joined by CR LF)
    bool aliasesChanged = false;       ///< the user changed RTB_Aliases since the load
    std::string aliases;               ///< the text of RTB_Aliases (lines joined by CR LF)
};

/// The bytes of User.ini, in the file's own form. Every line whose text is as it was read comes
/// back byte for byte with its own ending; a changed line keeps its ending; blank lines are never
/// merged or dropped, and the last line break is there exactly when it was. In document order:
/// - the header "[XInterface.GUIController]" (exact) is followed by "bQuietMenu=" with "True"/"False"
///   from its check box when the user changed that box and the section (up to the next header) has no
///   line of that key in any letter case; "bNoToolTips=" likewise. A line that is there, even with an
///   empty value, is stored through the page and never doubled. Added lines take the ending most
///   lines of the file have;
/// - once the user changed either alias page, the first line whose key is "Aliases" becomes the
///   text-to-speech page's text and the first whose key contains "liases[" the alias page's text;
///   later such lines are dropped. Letter case is ignored, as the alias pages ignore it when they load
///   these lines: a line the pages show is written once, in its block. While neither page changed,
///   every alias line stays as read, the unused slots included;
/// - header lines are written from their key; a line the editor cannot read (LineKind::Verbatim: no
///   "=", or no key before it) exactly as it was read; every other line as key=value;
/// - each setting of doc.added follows the last key line of the first header of its section (found
///   exactly, else ignoring letter case), before the blank lines that close it; right after the
///   header when the section has none; a "bQuietMenu" or "bNoToolTips" of "[XInterface.GUIController]"
///   right after that header, as above. Sections the file lacks follow at its end, each after a blank
///   line (none when the file is empty or ends blank): the header, then its settings in the order
///   added. Added lines take the file's encoding and usual ending; a file that ended without a line
///   break still does.
std::string renderUserIni(const ConfigDocument& doc, const WriterInputs& inputs);

/// The bytes of UT2004.ini: the line, header, verbatim and key=value rules above.
std::string renderGameIni(const ConfigDocument& doc);

/// WriteDocuments: renders both files and writes them safely into `systemFolder` (which ends in a
/// separator) as "User.ini" and "UT2004.ini", keeping the previous versions as .bak files. On
/// failure neither file changes and the result names the file and the reason.
SaveOutcome WriteDocuments(const std::string& systemFolder, const ConfigDocument& userIni,
                           const ConfigDocument& gameIni, const WriterInputs& inputs);

} // namespace brevane
