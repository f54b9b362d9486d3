#include "settings/resolution_render.h"

#include <algorithm>

#include "documents/config_document.h"
#include "settings/display_options.h"
#include "settings/rules.h"

namespace brevane {

namespace {
constexpr const char* kWindowsClient = "[WinDrv.WindowsClient]";
constexpr const char* kSdlClient = "[SDLDrv.SDLClient]";
constexpr const char* kEngine = "[Engine.Engine]";

std::string trimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// Shows "<X> X <Y>" of the row's section (the client the game uses); stores the two sides into the
/// Windows client section, then the SDL client section, so both clients start at the size chosen.
Rule resolutionPair(std::string keyX, std::string keyY) {
    Rule rule;
    rule.name = "Resolution pair";
    rule.customLoad = [keyX, keyY](const Row& row, AppState& state) {
        setControlText(*row.control, lookupSetting(state, IniFile::Game, row.section, keyX) + " X " +
                                         lookupSetting(state, IniFile::Game, row.section, keyY));
    };
    rule.customCollect = [keyX, keyY](const Row& row, AppState& state) {
        auto pair = splitResolution(controlText(*row.control));
        if (!pair) return; // no X at all: the stored values stay
        // The client the game reads gets the pair, its line added where missing; the other client's
        // copy is kept in step where the file has it, and never gets a line or a section of its own.
        for (const char* section : {kWindowsClient, kSdlClient}) {
            const bool read = equalsIgnoreCase(section, row.section);
            const std::string where = read ? row.section : section;
            const WhenMissing whenMissing = read ? WhenMissing::Add : WhenMissing::Skip;
            storeSetting(state, IniFile::Game, where, keyX, pair->first, whenMissing);
            storeSetting(state, IniFile::Game, where, keyY, pair->second, whenMissing);
        }
    };
    return rule;
}

// The game reads keys in any letter case, so a line spelled "renderdevice" is as active as any.
bool isActiveDeviceKey(const std::string& key) {
    return equalsIgnoreCase(key, "RenderDevice");
}

bool isRenderDeviceKey(const std::string& key) {
    return isActiveDeviceKey(key) || equalsIgnoreCase(key, ";RenderDevice");
}

} // namespace

const std::vector<std::string>& resolutionList() {
    static const std::vector<std::string> list = {
        "320 X 240",  "512 X 384",  "640 X 480",   "800 X 600",   "1024 X 640",  "846  X 768", "1024 X 768",
        "1152 X 864", "1280 X 960", "1280 X 1024", "1600 X 1024", "1680 X 1050", "1920 X 1200"};
    return list;
}

std::optional<std::pair<std::string, std::string>> splitResolution(const std::string& text) {
    auto at = text.find('X');
    if (at == std::string::npos) at = text.find('x');
    if (at == std::string::npos) return std::nullopt;
    return std::make_pair(trimBlanks(text.substr(0, at)), trimBlanks(text.substr(at + 1)));
}

std::string renderDeviceFor(int choice, const std::string& loadedRenderDevice) {
    switch (choice) {
    case 0:
        for (const char* direct3D : {"D3D9Drv.D3D9RenderDevice", "D3DDrv.D3DRenderDevice"})
            if (equalsIgnoreCase(loadedRenderDevice, direct3D)) return direct3D;
        return "D3DDrv.D3DRenderDevice";
    case 1:
        return "OpenGLDrv.OpenGLRenderDevice";
    case 2:
        return "PixoDrv.PixoRenderDevice";
    default:
        return {};
    }
}

bool activateRenderDevice(ConfigDocument& doc, const std::string& device) {
    if (device.empty()) return false;
    // The game takes its renderer from [Engine.Engine] alone; other sections with RenderDevice lines,
    // such as the level editor's [Editor.EditorEngine], are another program's choice.
    const auto header = doc.keys.firstIgnoringCase(kEngine);
    if (!header) return false;
    std::size_t end = *header + 1;
    while (end < doc.lineCount() && doc.kinds[end] != LineKind::Header)
        ++end;
    std::optional<std::size_t> chosen;
    for (std::size_t i = *header + 1; i < end; ++i) {
        if (!isRenderDeviceKey(doc.keys[i]) || !equalsIgnoreCase(doc.values[i], device)) continue;
        // A device named twice: the line already active stays the one.
        if (!chosen || isActiveDeviceKey(doc.keys[i])) chosen = i;
    }
    if (!chosen) return false;
    // Only lines whose state changes are rewritten; the others keep their bytes.
    for (std::size_t i = *header + 1; i < end; ++i) {
        if (i == *chosen) {
            if (!isActiveDeviceKey(doc.keys[i])) doc.keys.set(i, "RenderDevice");
        } else if (isActiveDeviceKey(doc.keys[i])) {
            doc.keys.set(i, ";RenderDevice");
        }
    }
    return true;
}

ResolutionRender::ResolutionRender(tk::Form& form, AppState& state, SharedControls& shared)
    : TablePage(state), RenOptionGroup("RenOption"), RenOption(form, "RenOption") {
    const auto game = IniFile::Game;
    const struct {
        int index;
        const char* caption;
        const char* keyX;
        const char* keyY;
    } pairs[] = {{0, "FullScreen", "FullscreenViewportX", "FullscreenViewportY"},
                 {1, "Windowed", "WindowedViewportX", "WindowedViewportY"},
                 {9, "Menu", "MenuViewportX", "MenuViewportY"}};
    for (const auto& pair : pairs) {
        Row& row = addRow(shared.cbx_Video.add(pair.index, resolutionList()), pair.caption, game, kWindowsClient,
                          pair.keyX, resolutionPair(pair.keyX, pair.keyY));
        row.moreKeys = {pair.keyY};
    }
    addRow(shared.tbx_MinRefRate, "Min Refresh Rate", game, kWindowsClient, "MinDesiredFrameRate",
           rules::FirstN(5));
    addRow(shared.video.box(0), "Gamma", game, kWindowsClient, "Gamma", rules::FirstN(3));
    addRow(shared.video.box(1), "Brightness", game, kWindowsClient, "Brightness", rules::FirstN(3));
    addRow(shared.video.box(2), "Contrast", game, kWindowsClient, "Contrast", rules::FirstN(3));
    addRow(shared.c_Video[0], "Full Screen", game, kWindowsClient, "StartupFullscreen", rules::Switch());
    addRow(shared.c_Video[1], "Screen Flashes", game, kWindowsClient, "ScreenFlashes", rules::Switch());
    m_clientRowCount = m_rows.size();

    RenOption.add(0, "Direct3D", RenOptionGroup);
    RenOption.add(1, "OpenGL", RenOptionGroup);
    RenOption.add(2, "Software", RenOptionGroup);
    Rule device;
    device.name = "Render device";
    device.customLoad = [this](const Row&, AppState&) { loadRenderDevice(); };
    device.customCollect = [this](const Row&, AppState&) { collectRenderDevice(); };
    addGroupRow(RenOptionGroup, "Render Device", game, "", "RenderDevice", device);
}

void ResolutionRender::load() {
    // The same decision as the "Client Setup" rows', made again so this page never reads another client.
    m_state.ClientSection = clientSectionFor(m_state.gameIni);
    for (std::size_t i = 0; i < m_clientRowCount; ++i)
        m_rows[i].section = m_state.ClientSection;
    TablePage::load();
}

void ResolutionRender::loadRenderDevice() {
    m_state.LoadedRenderDevice = GetVal(m_state.gameIni, "RenderDevice");
    const std::string& device = m_state.LoadedRenderDevice;
    if (equalsIgnoreCase(device, "D3DDrv.D3DRenderDevice") || equalsIgnoreCase(device, "D3D9Drv.D3D9RenderDevice"))
        RenOption[0].setValue(true);
    else if (equalsIgnoreCase(device, "OpenGLDrv.OpenGLRenderDevice"))
        RenOption[1].setValue(true);
    else if (equalsIgnoreCase(device, "PixoDrv.PixoRenderDevice"))
        RenOption[2].setValue(true);
    // Any other device keeps the buttons as they were.
}

void ResolutionRender::collectRenderDevice() {
    for (int i = 0; i <= 2; ++i) {
        if (!RenOption[i].value()) continue;
        const std::string device = renderDeviceFor(i, m_state.LoadedRenderDevice);
        if (!activateRenderDevice(m_state.gameIni, device))
            m_state.collectNotices.push_back(
                "The render device was not changed: [Engine.Engine] in UT2004.ini has "
                "no RenderDevice line for " +
                device + ", so its RenderDevice lines are left as they are.");
    }
}

} // namespace brevane
