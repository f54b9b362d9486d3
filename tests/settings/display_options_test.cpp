// Client and Direct3D display options: the sections the client and Direct3D rows use, First n, levels.
#include <gtest/gtest.h>

#include "page_harness.h"
#include "support/test_support.h"

namespace {

using settings_test::PageHarness;
using settings_test::writtenLines;
using testing_support::crlf;

// The two Direct3D sections hold different VSync and refresh values (True/60 against False/85), so
// each test can tell which section was read. Unmanaged is a line no row reads, so it must come
// back unchanged.
std::string gameIni(const std::string& renderDeviceLine) {
    return crlf({"[Engine.Engine]", renderDeviceLine, "[WinDrv.WindowsClient]", "StartupFullscreen=TRUE",
                 "Projectors=False", "DrawDistanceLOD=1.000000", "AnimMeshDynamicLOD=0.5",
                 "TextureDetailWorld=Normal", "TextureDetailLightmap=UltraHigh2", "Unmanaged=1.000000",
                 "[D3DDrv.D3DRenderDevice]", "UseVSync=True", "DesiredRefreshRate=60", "TerrainLOD=12.500000",
                 "DetailTexMipBias=-0.500000", "[D3D9Drv.D3D9RenderDevice]", "UseVSync=False",
                 "DesiredRefreshRate=85", "TerrainLOD=8"});
}

// Numbers are shown and saved by their first characters. "1.000000" shows "1.0", "12.500000" shows
// "12.", and "-0.500000" shows "-0.5". Booleans are rewritten in the form True/False, so "TRUE"
// comes back as "True".
TEST(DisplayOptions, RoundTripInTheSectionOfTheLoadedDirect3DDevice) {
    PageHarness h;
    auto& page = h.ini.pages.displayOptions;
    auto& video = h.ini.pages.shared.video;
    h.open("", gameIni("RenderDevice=D3DDrv.D3DRenderDevice"));
    page.load();
    EXPECT_EQ(h.ini.state.Direct3DSection, "[D3DDrv.D3DRenderDevice]");
    EXPECT_TRUE(h.ini.pages.shared.c_Video[0].checked());
    EXPECT_EQ(video.box(6).text(), "1.0");
    EXPECT_EQ(h.ini.pages.shared.cbx_Video[6].text(), "Normal");
    EXPECT_EQ(h.ini.pages.shared.cbx_Video[8].text(), "UltraHigh2");
    EXPECT_TRUE(page.c_D3D[14].checked());
    EXPECT_EQ(video.box(7).text(), "60");
    EXPECT_EQ(video.box(12).text(), "12.");
    EXPECT_EQ(video.box(9).text(), "-0.5");
    page.c_D3D[14].setChecked(false);
    h.ini.pages.shared.c_Video[2].setChecked(true);
    page.collect();
    // Only the [D3DDrv.D3DRenderDevice] section takes the Direct3D boxes. The D3D9 section and the
    // Unmanaged line come back untouched.
    const auto lines = writtenLines(h.ini.state.gameIni);
    const std::vector<std::string> expected = {"[Engine.Engine]",
                                               "RenderDevice=D3DDrv.D3DRenderDevice",
                                               "[WinDrv.WindowsClient]",
                                               "StartupFullscreen=True",
                                               "Projectors=True",
                                               "DrawDistanceLOD=1.0",
                                               "AnimMeshDynamicLOD=0.5",
                                               "TextureDetailWorld=Normal",
                                               "TextureDetailLightmap=UltraHigh2",
                                               "Unmanaged=1.000000",
                                               "[D3DDrv.D3DRenderDevice]",
                                               "UseVSync=False",
                                               "DesiredRefreshRate=60",
                                               "TerrainLOD=12.",
                                               "DetailTexMipBias=-0.5",
                                               "[D3D9Drv.D3D9RenderDevice]",
                                               "UseVSync=False",
                                               "DesiredRefreshRate=85",
                                               "TerrainLOD=8"};
    EXPECT_EQ(lines, expected);
}

// The RenderDevice line is matched without regard to case. D3D9 in any spelling picks the
// canonically spelled D3D9 section. Any other device, or a line commented out with ';', picks the
// D3D section. The refresh box shows 60 or 85 to prove which section was read.
TEST(DisplayOptions, Direct3DSectionFollowsTheRenderDeviceOfEachLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"RenderDevice=D3D9Drv.D3D9RenderDevice", "[D3D9Drv.D3D9RenderDevice]"},
        {"RenderDevice=d3d9drv.d3d9renderdevice", "[D3D9Drv.D3D9RenderDevice]"},
        {"RenderDevice=D3DDrv.D3DRenderDevice", "[D3DDrv.D3DRenderDevice]"},
        {"RenderDevice=OpenGLDrv.OpenGLRenderDevice", "[D3DDrv.D3DRenderDevice]"},
        {";RenderDevice=D3D9Drv.D3D9RenderDevice", "[D3DDrv.D3DRenderDevice]"},
    };
    for (const auto& [line, section] : cases) {
        PageHarness h; // also the first load after start
        h.open("", gameIni(line));
        h.ini.pages.displayOptions.load();
        EXPECT_EQ(h.ini.state.Direct3DSection, section) << line;
        EXPECT_EQ(h.ini.pages.shared.video.box(7).text(),
                  std::string(section) == "[D3DDrv.D3DRenderDevice]" ? "60" : "85")
            << line;
    }
}

// Direct3DSection is fixed at load, so choosing another device leaves the collected keys in the
// loaded section. lines[11] is the D3D section's UseVSync, which stays True. lines[16] is the D3D9
// section's UseVSync, which turns from False to True.
TEST(DisplayOptions, ChoosingAnotherDeviceDoesNotMoveTheDirect3DKeysBeforeTheNextLoad) {
    PageHarness h;
    h.open("", gameIni("RenderDevice=D3D9Drv.D3D9RenderDevice"));
    h.ini.pages.displayOptions.load();
    h.ini.pages.resolutionRender.RenOption[1].setValue(true);
    h.ini.pages.displayOptions.c_D3D[14].setChecked(true);
    h.ini.pages.displayOptions.collect();
    const auto lines = writtenLines(h.ini.state.gameIni);
    EXPECT_EQ(lines[11], "UseVSync=True"); // the D3D section keeps its value
    EXPECT_EQ(lines[16], "UseVSync=True"); // the D3D9 section, the loaded one, gets the box
}

// ViewportManager, matched without regard to case, picks the client section. A commented-out or
// missing line keeps [WinDrv.WindowsClient]. The same checkbox and level boxes read and write
// whichever section is picked, and the other section keeps its lines.
TEST(DisplayOptions, ClientRowsReadAndWriteTheClientTheGameUses) {
    const std::vector<std::string> clients = {"[WinDrv.WindowsClient]",   "Projectors=False",
                                              "DrawDistanceLOD=1.000000", "TextureDetailPlayerSkin=Higher",
                                              "[SDLDrv.SDLClient]",       "Projectors=True",
                                              "DrawDistanceLOD=0.700000", "TextureDetailPlayerSkin=UltraLow"};
    const struct Case {
        std::vector<std::string> engine; ///< the lines before the client sections
        bool sdl;                        ///< the game reads [SDLDrv.SDLClient]
    } cases[] = {
        {{"[Engine.Engine]", "ViewportManager=SDLDrv.SDLClient"}, true},
        {{"[Engine.Engine]", "viewportmanager=sdldrv.sdlclient"}, true},
        {{"[Engine.Engine]", "ViewportManager=WinDrv.WindowsClient"}, false},
        {{"[Engine.Engine]", ";ViewportManager=SDLDrv.SDLClient"}, false},
        {{"[Engine.Engine]"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine.back());
        PageHarness h;
        std::vector<std::string> lines = c.engine;
        lines.insert(lines.end(), clients.begin(), clients.end());
        h.open("", crlf(lines));
        auto& page = h.ini.pages.displayOptions;
        auto& shared = h.ini.pages.shared;
        page.load();
        page.rememberLoaded();
        EXPECT_EQ(h.ini.state.ClientSection, c.sdl ? "[SDLDrv.SDLClient]" : "[WinDrv.WindowsClient]");
        EXPECT_EQ(shared.c_Video[2].checked(), c.sdl);
        EXPECT_EQ(shared.video.box(6).text(), c.sdl ? "0.7" : "1.0");
        EXPECT_EQ(shared.cbx_Video[5].text(), c.sdl ? "UltraLow" : "Higher");

        shared.c_Video[2].setChecked(!c.sdl);
        shared.cbx_Video[5].setText("Normal");
        page.collect();
        std::vector<std::string> expected = lines;
        const std::size_t at = c.engine.size() + (c.sdl ? 4 : 0);
        expected[at + 1] = c.sdl ? "Projectors=False" : "Projectors=True";
        expected[at + 3] = "TextureDetailPlayerSkin=Normal";
        EXPECT_EQ(writtenLines(h.ini.state.gameIni), expected);
    }
}

// Naming the SDL client without an SDL section falls back to the Windows client, whose
// Projectors=True is what the box shows.
TEST(DisplayOptions, ASdlClientWithoutItsSectionKeepsTheWindowsClient) {
    PageHarness h;
    h.open("", crlf({"[Engine.Engine]", "ViewportManager=SDLDrv.SDLClient", "[WinDrv.WindowsClient]",
                     "Projectors=True"}));
    h.ini.pages.displayOptions.load();
    EXPECT_EQ(h.ini.state.ClientSection, "[WinDrv.WindowsClient]");
    EXPECT_TRUE(h.ini.pages.shared.c_Video[2].checked());
}

// Captions keep their leading or trailing spaces exactly. The page has 23 + 29 = 52 rows.
TEST(DisplayOptions, LevelListAndCaptions) {
    PageHarness h;
    EXPECT_EQ(h.ini.pages.shared.cbx_Video[2].list(),
              (std::vector<std::string>{"UltraLow", "Lower", "Low", "Normal", "High", "Higher", "UltraHigh"}));
    EXPECT_EQ(h.ini.pages.displayOptions.captionOf(h.ini.pages.shared.cbx_Video[3]), " Detail Terrain");
    EXPECT_EQ(h.ini.pages.displayOptions.c_D3D[18].caption(), "Low Quality Terrain ");
    EXPECT_EQ(h.ini.pages.displayOptions.rows().size(), 23u + 29u);
}

} // namespace
