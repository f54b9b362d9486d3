#pragma once
// The frames "Resolution" and "Render Engine Settings" of the tab "Player Settings" (UT2004.ini): the
// three resolutions (read from the client the game uses, written to the Windows and the SDL client), the
// minimum frame rate, gamma, brightness, contrast and two switches of that client, and the render device
// chosen by commenting and uncommenting the RenderDevice lines of [Engine.Engine] by the device they name.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "settings/shared_controls.h"
#include "settings/table_page.h"
#include "toolkit/option_button.h"

namespace brevane {

/// The 13 entries of the resolution combo boxes ("846  X 768" has two blanks).
const std::vector<std::string>& resolutionList();

/// Splits "1024 X 768" at its first "X" (or its first "x" when it has no capital X) into the trimmed
/// width and height; nullopt when the text has neither.
std::optional<std::pair<std::string, std::string>> splitResolution(const std::string& text);

/// The device of a render option (0 Direct3D, 1 OpenGL, 2 Software): for Direct3D the loaded
/// "D3D9Drv.D3D9RenderDevice" or "D3DDrv.D3DRenderDevice" when either was in use, else the latter; ""
/// for any other number.
std::string renderDeviceFor(int choice, const std::string& loadedRenderDevice);

/// Makes the line whose value is `device` (ignoring case), among the "RenderDevice" and ";RenderDevice"
/// lines of the first [Engine.Engine] section, the one active "RenderDevice" line there and comments out
/// every other active one of that section; lines of other sections are never touched, values never
/// change, and lines already as they should be keep their bytes. Returns false, changing nothing, when
/// no such line of [Engine.Engine] names the device.
bool activateRenderDevice(ConfigDocument& doc, const std::string& device);

class ResolutionRender : public TablePage {
public:
    ResolutionRender(tk::Form& form, AppState& state, SharedControls& shared);

    /// Decides ClientSection (as the "Client Setup" rows do), then loads the rows.
    void load() override;

    tk::OptionGroup RenOptionGroup;
    tk::ControlArray<tk::OptionButton> RenOption; ///< 0 "Direct3D", 1 "OpenGL", 2 "Software"

private:
    void loadRenderDevice();
    /// The rows before this index read and write the client section.
    std::size_t m_clientRowCount = 0;
    void collectRenderDevice();
};

} // namespace brevane
