// Resolutions into both client sections, the render engine numbers, and the render device block.
#include <gtest/gtest.h>

#include "page_harness.h"
#include "settings/resolution_render.h"
#include "support/test_support.h"

namespace {

using settings_test::PageHarness;
using settings_test::writtenLines;
using testing_support::crlf;

// Builds the five RenderDevice lines of the Engine section: `first` replaces the commented D3D
// line unless it is empty, and the other four stay commented out with ';'.
std::vector<std::string> block(const std::string& first) {
    return {first.empty() ? ";RenderDevice=D3DDrv.D3DRenderDevice" : first,
            ";RenderDevice=D3D9Drv.D3D9RenderDevice", ";RenderDevice=Engine.NullRenderDevice",
            ";RenderDevice=OpenGLDrv.OpenGLRenderDevice", ";RenderDevice=PixoDrv.PixoRenderDevice"};
}

// Builds a game file with an Engine section holding `deviceLines` ahead of matching WindowsClient
// and SDLClient sections, all with CRLF line ends.
std::string gameWith(std::vector<std::string> deviceLines) {
    std::string text = "[Engine.Engine]\r\n";
    for (const auto& line : deviceLines)
        text += line + "\r\n";
    text += crlf({"[WinDrv.WindowsClient]",
                  "WindowedViewportX=800",
                  "WindowedViewportY=600",
                  "FullscreenViewportX=1024",
                  "FullscreenViewportY=768",
                  "MenuViewportX=640",
                  "MenuViewportY=480",
                  "Brightness=0.800000",
                  "Contrast=1.5",
                  "Gamma=0.800000",
                  "MinDesiredFrameRate=35.000000",
                  "StartupFullscreen=False",
                  "ScreenFlashes=True",
                  "[SDLDrv.SDLClient]",
                  "WindowedViewportX=800",
                  "WindowedViewportY=600",
                  "FullscreenViewportX=1024",
                  "FullscreenViewportY=768",
                  "MenuViewportX=640",
                  "MenuViewportY=480"});
    return text;
}

TEST(ResolutionRender, RoundTripWritesBothClientSections) {
    PageHarness h;
    // The D3D line is the active one, so RenOption[0] is on after the load.
    h.open("", gameWith(block("RenderDevice=D3DDrv.D3DRenderDevice")));
    auto& page = h.ini.pages.resolutionRender;
    auto& shared = h.ini.pages.shared;
    page.load();
    // Box 0 shows the fullscreen size, box 1 the windowed one and box 9 the menu one, each as "W X
    // H".
    EXPECT_EQ(shared.cbx_Video[0].text(), "1024 X 768");
    EXPECT_EQ(shared.cbx_Video[1].text(), "800 X 600");
    EXPECT_EQ(shared.cbx_Video[9].text(), "640 X 480");
    // MinDesiredFrameRate 35.000000 shows with two decimals, Brightness 0.800000 as 0.8 and
    // Contrast 1.5 as 1; the collect writes those shown texts.
    EXPECT_EQ(shared.tbx_MinRefRate.text(), "35.00");
    EXPECT_EQ(shared.video.box(0).text(), "0.8");
    EXPECT_EQ(shared.video.box(2).text(), "1");
    EXPECT_TRUE(page.RenOption[0].value());
    // A double space and a small x still split; "1280 by 1024" has no x, so the menu lines keep
    // 640 and 480.
    shared.cbx_Video[0].userTypes("846  X 768");
    shared.cbx_Video[1].userTypes("640 x 1024");
    shared.cbx_Video[9].userTypes("1280 by 1024");
    shared.video.box(1).setText("0.6");
    // Both client sections get the new sizes, and Gamma is rewritten as 0.8 though its box was not
    // touched.
    page.collect();
    const auto lines = writtenLines(h.ini.state.gameIni);
    const std::vector<std::string> expected = {"[WinDrv.WindowsClient]",
                                               "WindowedViewportX=640",
                                               "WindowedViewportY=1024",
                                               "FullscreenViewportX=846",
                                               "FullscreenViewportY=768",
                                               "MenuViewportX=640",
                                               "MenuViewportY=480",
                                               "Brightness=0.6",
                                               "Contrast=1",
                                               "Gamma=0.8",
                                               "MinDesiredFrameRate=35.00",
                                               "StartupFullscreen=False",
                                               "ScreenFlashes=True",
                                               "[SDLDrv.SDLClient]",
                                               "WindowedViewportX=640",
                                               "WindowedViewportY=1024",
                                               "FullscreenViewportX=846",
                                               "FullscreenViewportY=768",
                                               "MenuViewportX=640",
                                               "MenuViewportY=480"};
    // The first six lines, the Engine header and its five device lines, are left out of this
    // comparison.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()), expected);
}

// A capital X wins over an earlier small x, both sides are trimmed, " X " splits into two empty
// strings and text without any x gives no split.
TEST(ResolutionRender, SplitsAtTheFirstCapitalXElseTheFirstSmallX) {
    const std::pair<const char*, std::optional<std::pair<std::string, std::string>>> cases[] = {
        {"1024 X 768", std::pair{"1024", "768"}},
        {"846  X 768", std::pair{"846", "768"}},
        {"640x480", std::pair{"640", "480"}},
        {"x1 X 2", std::pair{"x1", "2"}},
        {" X ", std::pair{"", ""}},
        {"1024 by 768", std::nullopt}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(brevane::splitResolution(text), expected) << text;
    // The list has 13 sizes and keeps the double space of its sixth entry.
    EXPECT_EQ(brevane::resolutionList().size(), 13u);
    EXPECT_EQ(brevane::resolutionList()[5], "846  X 768");
}

// Without the SDL section and the windowed keys the windowed box shows " X ", and the collect adds
// no lines for keys the file lacks.
TEST(ResolutionRender, MissingSdlSectionGetsNoViewportValues) {
    PageHarness h;
    h.open("", crlf({"[WinDrv.WindowsClient]", "FullscreenViewportX=1024", "FullscreenViewportY=768"}));
    h.ini.pages.resolutionRender.load();
    EXPECT_EQ(h.ini.pages.shared.cbx_Video[1].text(), " X ");
    h.ini.pages.resolutionRender.collect();
    EXPECT_EQ(writtenLines(h.ini.state.gameIni),
              (std::vector<std::string>{"[WinDrv.WindowsClient]", "FullscreenViewportX=1024",
                                        "FullscreenViewportY=768"}));
}

TEST(ResolutionRender, RenderDeviceOptionFollowsTheLoadedDevice) {
    // D3D and D3D9 lines both select option 0, OpenGL is matched in any letter case, and the Null
    // device selects none of the three options.
    const std::pair<const char*, int> cases[] = {
        {"RenderDevice=D3DDrv.D3DRenderDevice", 0},       {"RenderDevice=D3D9Drv.D3D9RenderDevice", 0},
        {"RenderDevice=OpenGLDrv.OpenGLRenderDevice", 1}, {"RenderDevice=opengldrv.openglrenderdevice", 1},
        {"RenderDevice=PixoDrv.PixoRenderDevice", 2},     {"RenderDevice=Engine.NullRenderDevice", -1},
    };
    for (const auto& [line, option] : cases) {
        PageHarness h;
        h.open("", gameWith({line}));
        auto& page = h.ini.pages.resolutionRender;
        page.load();
        // Exactly one option is on after each load, or none for the Null device.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page.RenOption[i].value(), i == option) << line;
    }
}

// Each case picks an option and names the one line that must end up active: the line naming that
// option's device, wherever it stands and however its key is spelled.
TEST(ResolutionRender, RenderDeviceIsChosenByTheDeviceItsLineNames) {
    const std::vector<std::string> d3d9Active = {
        ";RenderDevice=D3DDrv.D3DRenderDevice", "RenderDevice=D3D9Drv.D3D9RenderDevice",
        ";RenderDevice=Engine.NullRenderDevice", ";RenderDevice=OpenGLDrv.OpenGLRenderDevice",
        ";RenderDevice=PixoDrv.PixoRenderDevice"};
    const std::vector<std::string> openGlActive = {
        ";RenderDevice=D3DDrv.D3DRenderDevice", ";RenderDevice=D3D9Drv.D3D9RenderDevice",
        ";RenderDevice=Engine.NullRenderDevice", "RenderDevice=OpenGLDrv.OpenGLRenderDevice",
        ";RenderDevice=PixoDrv.PixoRenderDevice"};
    // The game does not care for the order; a position would switch on the Null device here.
    const std::vector<std::string> reordered = {
        ";RenderDevice=Engine.NullRenderDevice",  "RenderDevice=D3DDrv.D3DRenderDevice",
        ";RenderDevice=PixoDrv.PixoRenderDevice", ";renderdevice=opengldrv.openglrenderdevice",
        ";RenderDevice=D3D9Drv.D3D9RenderDevice", "Other=1"};
    struct Case {
        std::vector<std::string> lines;
        int option;
        int activeLine; ///< the one line left as "RenderDevice", counted from 0
    } cases[] = {
        {block("RenderDevice=D3DDrv.D3DRenderDevice"), 1, 3},
        {block("RenderDevice=D3DDrv.D3DRenderDevice"), 2, 4},
        {block("RenderDevice=D3DDrv.D3DRenderDevice"), 0, 0},
        {d3d9Active, 0, 1},   // a D3D9 user stays on D3D9
        {openGlActive, 0, 0}, // from OpenGL to Direct3D: the D3DDrv device
        {openGlActive, 2, 4},
        {reordered, 1, 3},
        {reordered, 2, 2},
    };
    // A D3D9 line stays active for option 0, while from OpenGL option 0 goes to the D3DDrv line;
    // in the reordered list option 1 wakes the lowercase OpenGL line at index 3 and option 2 the
    // Pixo line at index 2.
    for (const Case& c : cases) {
        PageHarness h;
        h.open("", gameWith(c.lines));
        auto& page = h.ini.pages.resolutionRender;
        page.load();
        page.RenOption[c.option].setValue(true);
        page.collect();
        const auto& game = h.ini.state.gameIni;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const std::string& line = c.lines[i];
            const std::string key = line.substr(0, line.find('='));
            // Only device lines are compared; "Other=1" is skipped.
            if (key != "RenderDevice" && key != ";RenderDevice" && key != ";renderdevice") continue;
            const bool active = static_cast<int>(i) == c.activeLine;
            // Lines whose state stays keep their key as it was spelled.
            const std::string expected = active ? "RenderDevice" : key == "RenderDevice" ? ";RenderDevice" : key;
            EXPECT_EQ(game.keys[1 + i], expected) << line << " option " << c.option;
            EXPECT_EQ(game.values[1 + i], line.substr(line.find('=') + 1)); // values never change
        }
        // Every chosen device here has a line of its own, so no notice is raised.
        EXPECT_TRUE(h.ini.state.collectNotices.empty());
    }
}

// The editor's section holds RenderDevice lines of its own; only those under the Engine header may
// be switched.
TEST(ResolutionRender, OnlyTheRenderDeviceLinesOfTheEngineSectionAreSwitched) {
    const std::vector<std::string> editor = {"[Editor.EditorEngine]", "RenderDevice=D3DDrv.D3DRenderDevice",
                                             ";RenderDevice=OpenGLDrv.OpenGLRenderDevice"};
    const struct Case {
        const char* what;
        std::vector<std::string> engine; ///< the lines under [Engine.Engine]
        int option;
        std::vector<std::string> written; ///< those lines after the collect; the editor's never change
    } cases[] = {
        {"the editor's active line is not the game's",
         {"RenderDevice=OpenGLDrv.OpenGLRenderDevice", ";RenderDevice=D3DDrv.D3DRenderDevice"},
         0,
         {";RenderDevice=OpenGLDrv.OpenGLRenderDevice", "RenderDevice=D3DDrv.D3DRenderDevice"}},
        {"the editor's device stays when another is chosen",
         {"RenderDevice=D3DDrv.D3DRenderDevice", ";RenderDevice=OpenGLDrv.OpenGLRenderDevice"},
         1,
         {";RenderDevice=D3DDrv.D3DRenderDevice", "RenderDevice=OpenGLDrv.OpenGLRenderDevice"}},
        {"only the editor names the device: refused",
         {"RenderDevice=OpenGLDrv.OpenGLRenderDevice", ";RenderDevice=PixoDrv.PixoRenderDevice"},
         0,
         {"RenderDevice=OpenGLDrv.OpenGLRenderDevice", ";RenderDevice=PixoDrv.PixoRenderDevice"}},
        {"a device no button names stays until another is picked",
         {"RenderDevice=AntiDrv.AntiRenderDevice", ";RenderDevice=OpenGLDrv.OpenGLRenderDevice"},
         1,
         {";RenderDevice=AntiDrv.AntiRenderDevice", "RenderDevice=OpenGLDrv.OpenGLRenderDevice"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = {"[Engine.Engine]"};
        lines.insert(lines.end(), c.engine.begin(), c.engine.end());
        lines.insert(lines.end(), editor.begin(), editor.end());
        PageHarness h;
        h.open("", crlf(lines));
        auto& page = h.ini.pages.resolutionRender;
        page.load();
        page.RenOption[c.option].setValue(true);
        // CollectSettings is called rather than page.collect so that a refusal reaches
        // collectNotices.
        h.ini.CollectSettings();
        std::vector<std::string> expected = {"[Engine.Engine]"};
        expected.insert(expected.end(), c.written.begin(), c.written.end());
        expected.insert(expected.end(), editor.begin(), editor.end());
        EXPECT_EQ(writtenLines(h.ini.state.gameIni), expected);
        // Only the refused case leaves the Engine lines as they were, and it raises exactly one
        // notice; the Anti device line is switched off like any other once OpenGL is picked.
        EXPECT_EQ(h.ini.state.collectNotices.size(), c.written == c.engine ? 1u : 0u);
    }
}

// For every option on three fixture game files the result must be either a refusal with all keys
// untouched or exactly one active RenderDevice line in the Engine section with every key outside
// it unchanged.
TEST(ResolutionRender, EveryChoiceOnGameStyleFilesLeavesOneActiveEngineDeviceOrNothingChanged) {
    for (const char* pair : {"game_pairs/d3d9_tuned", "game_pairs/linux_opengl", "game_pairs/native_sdl"}) {
        const std::string game = testing_support::readBytes(testing_support::fixture(pair) / "UT2004.ini");
        for (int option = 0; option < 3; ++option) {
            SCOPED_TRACE(std::string(pair) + " option " + std::to_string(option));
            PageHarness h;
            h.open("", game);
            // Keys are captured before the load so that any switch the collect makes shows up in
            // the comparison.
            const auto keysBefore = h.ini.state.gameIni.keys.all();
            auto& page = h.ini.pages.resolutionRender;
            page.load();
            page.RenOption[option].setValue(true);
            h.ini.CollectSettings();
            const auto& doc = h.ini.state.gameIni;
            // A notice means the choice was refused, so no key may have moved.
            if (!h.ini.state.collectNotices.empty()) {
                EXPECT_EQ(doc.keys.all(), keysBefore);
                continue;
            }
            bool inEngine = false;
            int active = 0;
            for (std::size_t i = 0; i < doc.lineCount(); ++i) {
                // Each header line decides whether the lines after it belong to the Engine
                // section.
                if (doc.kinds[i] == brevane::LineKind::Header) inEngine = doc.keys[i] == "[Engine.Engine]";
                // Inside the Engine section each active device line adds 1; outside it every key
                // must match what was read at the same line index.
                if (inEngine)
                    active += doc.keys[i] == "RenderDevice";
                else
                    EXPECT_EQ(doc.keys[i], keysBefore[i]) << "line " << i + 1;
            }
            EXPECT_EQ(active, 1);
        }
    }
}

// ViewportManager names the SDL client, so the page shows the SDL section's values rather than the
// Windows ones.
TEST(ResolutionRender, AnSdlClientShowsItsOwnValuesAndAChangedResolutionGoesToBothClients) {
    PageHarness h;
    h.open("", crlf({"[Engine.Engine]", "ViewportManager=SDLDrv.SDLClient", "[WinDrv.WindowsClient]",
                     "FullscreenViewportX=1024", "FullscreenViewportY=768", "WindowedViewportX=800",
                     "WindowedViewportY=600", "Gamma=0.800000", "StartupFullscreen=True", "[SDLDrv.SDLClient]",
                     "FullscreenViewportX=2560", "FullscreenViewportY=1440", "WindowedViewportX=1280",
                     "WindowedViewportY=720", "Gamma=0.650000", "StartupFullscreen=False"}));
    auto& page = h.ini.pages.resolutionRender;
    auto& shared = h.ini.pages.shared;
    page.load();
    // rememberLoaded records the loaded values, so the collect writes only what changed: the new
    // fullscreen size goes to both sections, the changed gamma only to the SDL one, and the
    // Windows windowed size and gamma stay as read.
    page.rememberLoaded();
    EXPECT_EQ(shared.cbx_Video[0].text(), "2560 X 1440");
    EXPECT_EQ(shared.cbx_Video[1].text(), "1280 X 720");
    // Gamma 0.650000 shows as 0.6, and the unchecked fullscreen box follows the SDL section's
    // False rather than the Windows True.
    EXPECT_EQ(shared.video.box(0).text(), "0.6");
    EXPECT_FALSE(shared.c_Video[0].checked());
    shared.cbx_Video[0].userTypes("1920 X 1080");
    shared.video.box(0).setText("0.7");
    page.collect();
    EXPECT_EQ(writtenLines(h.ini.state.gameIni),
              (std::vector<std::string>{
                  "[Engine.Engine]", "ViewportManager=SDLDrv.SDLClient", "[WinDrv.WindowsClient]",
                  "FullscreenViewportX=1920", "FullscreenViewportY=1080", "WindowedViewportX=800",
                  "WindowedViewportY=600", "Gamma=0.800000", "StartupFullscreen=True", "[SDLDrv.SDLClient]",
                  "FullscreenViewportX=1920", "FullscreenViewportY=1080", "WindowedViewportX=1280",
                  "WindowedViewportY=720", "Gamma=0.7", "StartupFullscreen=False"}));
}

// OpenGL is chosen but the Engine section has no OpenGL line: the keys stay as they were and the
// single notice names the missing device.
TEST(ResolutionRender, RenderDeviceWithoutALineLeavesTheFileAndSaysSo) {
    PageHarness h;
    h.open("", gameWith({"RenderDevice=D3DDrv.D3DRenderDevice", ";RenderDevice=Engine.NullRenderDevice"}));
    const auto before = h.ini.state.gameIni.keys;
    auto& page = h.ini.pages.resolutionRender;
    page.load();
    page.RenOption[1].setValue(true);
    h.ini.CollectSettings();
    EXPECT_EQ(h.ini.state.gameIni.keys, before);
    ASSERT_EQ(h.ini.state.collectNotices.size(), 1u);
    EXPECT_NE(h.ini.state.collectNotices[0].find("OpenGLDrv.OpenGLRenderDevice"), std::string::npos);
}

} // namespace
