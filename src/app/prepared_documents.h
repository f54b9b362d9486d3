#pragma once
// The two files of a System folder read and cut into documents ahead of the full load. Cutting a
// large pair into lines and keys takes as long as building the whole window, so the program does it
// on a second thread while the window is built, and the full load takes the result.
#include <string>

#include "documents/config_document.h"
#include "documents/read_file.h"

namespace brevane {

struct PreparedDocuments {
    std::string systemFolder;        ///< the folder read, with its trailing separator
    FileText user, game;             ///< as the full load reads them: UT2004.ini only when User.ini was read;
                                     ///< when both were read, their bytes moved into the documents
    ConfigDocument userIni, gameIni; ///< loaded from the texts when both were read, else empty
};

/// Reads `systemFolder`'s User.ini and UT2004.ini and loads the documents from them; an empty folder
/// (none found) reads nothing. Touches nothing but its own result, so it may run on any thread.
PreparedDocuments prepareDocuments(std::string systemFolder);

} // namespace brevane
