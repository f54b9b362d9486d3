#pragma once
// Where the program's own files are: the default copies in Default/, the pictures in Images/ and the
// music in Music/. A build tree and a Windows installation keep them beside the programs; an
// installation into a Unix prefix keeps them in <prefix>/share/brevane/ while the programs sit in
// <prefix>/bin/. Both are found from the running program's own folder, so a moved prefix still works.
#include <string>

namespace brevane {

/// The folder that holds Default/, Images/ and Music/, ending with a separator: `programFolder` itself
/// when its Default/ folder is there, else `dataFromProgram` taken relative to `programFolder`
/// ("../share/brevane" for the usual layout) when that holds Default/, else `programFolder`, where
/// every later lookup then names the missing file.
std::string findDataFolder(const std::string& programFolder, const std::string& dataFromProgram);

/// The same with the layout this build installs (its data folder seen from its programs' folder).
std::string findDataFolder(const std::string& programFolder);

} // namespace brevane
