/*
 * Holds the raw-text pages' fixed jump lists and the three helpers the pages call.
 * findIgnoringCase walks the page's UTF-8 text one whole character at a time and compares through
 * foldCase, so what it returns is a byte position the page can select from. pageText turns a
 * document's decoded text into page form, with every break as CR LF. saveRawCopy undoes that form:
 * each CR LF becomes the file's own ending, and then the text is encoded and handed to
 * writeFilesSafely.
 */
#include "documents/raw_pages.h"

#include <vector>

#include "documents/safe_save.h"
#include "documents/windows1252.h"

namespace brevane {

// clang-format off
const std::array<const char*, 66> kUserIniSections = {
    "[DefaultPlayer]",
    "[Engine.Input]",
    "[Engine.Controller]",
    "[Engine.PlayerController]",
    "[Engine.Pawn]",
    "[Engine.Vehicle]",
    "[Engine.Player]",
    "[Engine.HUD]",
    "[XGame.xDeathMessage]",
    "[XInterface.GUIController]",
    "[GUI2K4.UT2K4GUIController]",
    "[GUI2K4.SettingsTabs]",
    "[GUI2K4.UT2K4Browser_ServerListBox]",
    "[GUI2K4.UT2K4ServerLoading]",
    "[DemoRecording]",
    "[Screenshots]",
    "[Engine.TextToSpeechAlias]",
    "[UnrealGame.UnrealPlayer]",
    "[GUI2K4.UT2K4IRC_Page]",
    "[UnrealGame.UnrealPawn]",
    "[Engine.PlayerInput]",
    "[XWeapons.Redeemer]",
    "[XWeapons.Painter]",
    "[OnslaughtFull.ONSPainter]",
    "[XWeapons.RocketLauncher]",
    "[XWeapons.FlakCannon]",
    "[UTClassic.ClassicSniperRifle]",
    "[XWeapons.SniperRifle]",
    "[Onslaught.ONSGrenadeLauncher]",
    "[XWeapons.Minigun]",
    "[Onslaught.ONSAVRiL]",
    "[XWeapons.LinkGun]",
    "[XWeapons.ShockRifle]",
    "[Onslaught.ONSMineLayer]",
    "[XWeapons.BioRifle]",
    "[XWeapons.AssaultRifle]",
    "[XWeapons.ShieldGun]",
    "[XWeapons.Translauncher]",
    "[XInterface.HudBase]",
    "[GUI2K4.UT2k4ServerBrowser]",
    "[GUI2K4.UT2k4MainPage]",
    "[GUI2K4.UT2k4Browser_ServerListPageFavorites]",
    "[GUI2K4.UT2k4Browser_ServerListPageLAN]",
    "[GUI2K4.UT2k4Browser_ServerListPageBuddy]",
    "[GUI2K4.UT2k4Browser_ServerListPageInternet]",
    "[XGame.xPlayer]",
    "[UT2k4Assault.HUD_Assault]",
    "[XInterface.HudCDeathmatch]",
    "[UT2k4Assault.ASTurret_Minigun]",
    "[Onslaught.ONSAttackCraft]",
    "[Onslaught.ONSRV]",
    "[Onslaught.ONSHoverBike]",
    "[Onslaught.ONSManualGunPawn]",
    "[WindowPositions]",
    "[GUI2K4.UT2k4IRC_System]",
    "[GUI2K4.UT2k4IRC_Channel]",
    "[Onslaught.ONSHoverTank]",
    "[Onslaught.ONSPRVRearGunPawn]",
    "[Onslaught.ONSPRV]",
    "[UT2k4AssaultFull.ASVehicle_SpaceFighter_Skaarj]",
    "[Onslaught.ONSHUDOnslaught]",
    "[UT2k4AssaultFull.ASVehicle_SpaceFighter_Human]",
    "[Onslaught.ONSPRVSideGunPawn]",
    "[GUI2K4.UT2K4Tab_MainSP]",
    "[GUI2K4.UT2K4Tab_MainBase]",
    "[XGame.xPawn]",
};

const std::array<const char*, 66> kGameIniSections = {
    "[URL]",
    "[FirstRun]",
    "[Engine.Engine]",
    "[Core.System]",
    "[Engine.GameEngine]",
    "[WinDrv.WindowsClient]",
    "[SDLDrv.SDLClient]",
    "[ALAudio.ALAudioSubsystem]",
    "[IpDrv.TcpNetDriver]",
    "[IpServer.UdpServerQuery]",
    "[IpDrv.MasterServerUplink]",
    "[IpDrv.MasterServerLink]",
    "[IpDrv.HTTPDownload]",
    "[Engine.DemoRecDriver]",
    "[Engine.GameReplicationInfo]",
    "[D3DDrv.D3DRenderDevice]",
    "[D3D9Drv.D3D9RenderDevice]",
    "[OpenGLDrv.OpenGLRenderDevice]",
    "[PixoDrv.PixoRenderDevice]",
    "[Engine.NullRenderDevice]",
    "[Editor.EditorEngine]",
    "[UWeb.WebServer]",
    "[Engine.Console]",
    "[Engine.AccessControl]",
    "[Engine.GameInfo]",
    "[Engine.AmbientSound]",
    "[Engine.LevelInfo]",
    "[XInterface.ExtendedConsole]",
    "[XGame.xDeathMatch]",
    "[XGame.xTeamGame]",
    "[XGame.xCTFGame]",
    "[XGame.xDoubleDom]",
    "[XGame.xBombingRun]",
    "[Engine.MaplistManager]",
    "[Default\033DM MaplistRecord]",
    "[Default\033TDM MaplistRecord]",
    "[1\033on\0331\033Team\033Deathmatch MaplistRecord]",
    "[1\033on\0331\033Deathmatch MaplistRecord]",
    "[XInterface.MapListDeathMatch]",
    "[XInterface.MapListTeamDeathMatch]",
    "[XInterface.MapListCaptureTheFlag]",
    "[XInterface.MapListDoubleDomination]",
    "[XInterface.MapListBombingRun]",
    "[BonusPack.MapListMutant]",
    "[BonusPack.MapListLastManStanding]",
    "[Onslaught.ONSMapListOnslaught]",
    "[Skaarjpack.MapListSkaarjInvasion]",
    "[UT2K4Assault.ASMapList]",
    "[UnrealEd.UnrealEdEngine]",
    "[Default\033LMS MaplistRecord]",
    "[Default\033MUT MaplistRecord]",
    "[Default\033ONS MaplistRecord]",
    "[Default\033INV MaplistRecord]",
    "[Default\033AS MaplistRecord]",
    "[Default\033BR MaplistRecord]",
    "[Default\033CTF MaplistRecord]",
    "[Default\033DOM2 MaplistRecord]",
    "[Default\033VCTF MaplistRecord]",
    "[XGame.UT2K4DMRoster]",
    "[UnrealGame.DeathMatch]",
    "[UnrealGame.UnrealMPGameInfo]",
    "[Engine.VoiceChatReplicationInfo]",
    "[Engine.BroadcastHandler]",
    "[UT2k4Assault.ASGameInfo]",
    "[UnrealGame.TeamGame]",
    "[Onslaught.ONSOnslaughtGame]",
};

// clang-format on

namespace {
/// Folds one character to lower case: ASCII letters, the accented capitals U+00C0-U+00DE (not the
/// multiplication sign), and the other capitals Windows-1252 has (S and Z caron, OE, Y diaeresis).
char32_t foldCase(char32_t c) {
    // ASCII capitals sit 32 below their small letters: 'Q' (0x51) gives 0x71.
    if (c >= 'A' && c <= 'Z') return c + 32;
    // The Latin-1 capitals also sit 32 below their small forms, so 0xC9 (É) gives 0xE9; 0xD7, the
    // multiplication sign, has no small form and is left as it is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // The other Windows-1252 capitals lie outside Latin-1 in Unicode, so each is paired with its
    // small letter by hand; Y diaeresis (U+0178) folds down to 0xFF.
    switch (c) {
    case 0x160:
        return 0x161;
    case 0x152:
        return 0x153;
    case 0x17D:
        return 0x17E;
    case 0x178:
        return 0xFF;
    default:
        return c;
    }
}

} // namespace

// Each start position is tried in turn. The start moves by a whole UTF-8 character, so a match
// never begins inside one. From each start, both strings are read character by character until a
// folded pair differs. Example: text "Abc" and find "BC": start 0 fails at 'a' against 'b'; start
// 1 matches both characters, so f reaches 2 and 1 + 1 = 2 is returned.
std::size_t findIgnoringCase(std::string_view text, std::string_view find) {
    // An empty text finds nothing, even an empty find.
    if (text.empty()) return 0;
    // A find with more bytes than the text cannot match, so the loop is skipped.
    if (find.size() > text.size()) return 0;
    for (std::size_t start = 0; start < text.size(); start += utf8CharAt(text, start).length) {
        std::size_t t = start, f = 0;
        // The inner loop stops at the end of either string. If the text runs out first, f stays
        // short of find.size() and that start fails.
        while (f < find.size() && t < text.size()) {
            const Utf8Char a = utf8CharAt(text, t), b = utf8CharAt(find, f);
            if (foldCase(a.cp) != foldCase(b.cp)) break;
            t += a.length;
            f += b.length;
        }
        // Positions are 1-based so that 0 can mean not found.
        if (f == find.size()) return start + 1;
    }
    return 0;
}

// Each LF with no CR right before it gets one; a CR LF pair is copied as it is and a lone CR is
// left alone. Example: "a\nb\r\n" becomes "a\r\nb\r\n".
std::string pageText(const ConfigDocument &doc) {
    const std::string text = doc.decodedText();
    std::string page;
    // Leaves room for one added CR per 32 characters; text with shorter lines can still make the
    // string grow.
    page.reserve(text.size() + text.size() / 32);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) page += '\r';
        page += text[at];
    }
    return page;
}

std::string saveRawCopy(const std::string &path, std::string_view text, FileForm form, LineEnding ending) {
    // The same safe replacement as File > Save: a failure half-way leaves the old file whole, and the
    // file replaced is kept as .bak, since the user may well pick the game's own User.ini here.
    std::vector<FileToWrite> files(1);
    files[0].path = path;
    std::string lines;
    lines.reserve(text.size() + 2);
    const std::string_view breakText = endingBytes(ending);
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only a CR directly followed by LF counts as a page break and becomes breakText; a lone
        // CR or LF is copied unchanged. Example with an LF ending: "a\r\nb" gives "a\nb".
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
            lines += breakText;
            ++at;
        } else {
            lines += text[at];
        }
    }
    // Every copy ends with exactly one break added here, whatever the text ends with, so a text
    // that already ends in CR LF gets a second one: "a\r\n" with an LF ending is saved as "a\n\n".
    lines += breakText;
    // The byte-order mark goes in first, and encodeText appends the encoded text after it in the
    // same buffer.
    files[0].bytes.assign(byteOrderMark(form));
    encodeText(lines, form.encoding, files[0].bytes);
    // Only the reason is passed on; an empty string means the write succeeded.
    const SaveOutcome outcome = writeFilesSafely(files);
    return outcome.ok ? std::string() : outcome.reason;
}

} // namespace brevane
