#pragma once
// The frames "Client Setup" and "Direct3D" of the tab "Video" (UT2004.ini). The client keys live in the
// section of the client the game uses (ClientSection), the Direct3D keys in the section of the Direct3D
// device in use (Direct3DSection); each load decides both before reading.
#include <string>
#include <vector>

#include "settings/shared_controls.h"
#include "settings/table_page.h"
#include "toolkit/check_box.h"
#include "toolkit/control_array.h"

namespace brevane {

/// The texture detail levels of cbx_Video(2..8), in list order.
const std::vector<std::string>& detailLevels();

/// The section a load gives Direct3DSection for the document's first RenderDevice value.
std::string direct3DSectionFor(const std::string& renderDevice);

/// The section the game reads its client settings from: "[SDLDrv.SDLClient]" (as the file spells that
/// header) when the first ViewportManager value is "SDLDrv.SDLClient" ignoring case and the file has
/// that section, else "[WinDrv.WindowsClient]".
std::string clientSectionFor(const ConfigDocument& gameIni);

class DisplayOptions : public TablePage {
public:
    DisplayOptions(tk::Form& form, AppState& state, SharedControls& shared);

    /// Decides ClientSection and Direct3DSection, then loads the "Client Setup" rows and the "Direct3D" rows.
    void load() override;

    tk::ControlArray<tk::CheckBox> c_D3D; ///< 0..22

    /// Where the "Direct3D" rows begin in table(); the "Client Setup" rows come before.
    std::size_t firstDirect3DRow() const { return m_firstDirect3DRow; }

private:
    std::size_t m_firstDirect3DRow = 0;
};

} // namespace brevane
