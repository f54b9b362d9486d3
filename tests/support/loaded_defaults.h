#pragma once
// A window model after the editor's first load of the bundled default copies, without a display.
#include "app/ini.h"
#include "support/scripted_services.h"

namespace testing_support {

struct LoadedDefaults {
    ScriptedServices s;
    brevane::INI ini{s.services(), BREVANE_BIN_DIR "/"};
    LoadedDefaults() {
        brevane::LocateResult found;
        found.SystemFolder = found.InstalledSystemFolder = BREVANE_ASSETS "/Default/";
        ini.Form_Load(found);
    }
};

} // namespace testing_support
