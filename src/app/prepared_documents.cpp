#include "app/prepared_documents.h"

namespace brevane {

PreparedDocuments prepareDocuments(std::string systemFolder) {
    PreparedDocuments prepared;
    prepared.systemFolder = std::move(systemFolder);
    if (prepared.systemFolder.empty()) return prepared; // no folder: the load reads nothing either
    prepared.user = ReadFile(prepared.systemFolder + "User.ini");
    if (prepared.user.ok) prepared.game = ReadFile(prepared.systemFolder + "UT2004.ini");
    if (prepared.user.ok && prepared.game.ok) {
        // Moved, not copied: a second copy would outlive the load in this thread's memory.
        prepared.userIni.load(std::move(prepared.user.text));
        prepared.gameIni.load(std::move(prepared.game.text));
    }
    return prepared;
}

} // namespace brevane
