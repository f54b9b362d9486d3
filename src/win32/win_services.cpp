#include "win32/win_services.h"

#include <windows.h>
// These need windows.h first.
#include <commdlg.h>
#include <shellapi.h>

#include <cstdio>
#include <map>
#include <vector>

#include "win32/win_text.h"

namespace brevane::win32 {

namespace {

std::wstring withoutCarriageReturns(std::wstring text) {
    std::wstring out;
    for (wchar_t c : text)
        if (c != L'\r') out += c;
    return out;
}

/// "desc|pattern|desc|pattern" to the dialog's NUL-separated pairs ending in a double NUL.
std::wstring dialogFilter(const std::string& filter) {
    std::wstring out = wideFromUtf8(filter);
    for (wchar_t& c : out)
        if (c == L'|') c = L'\0';
    out += L'\0';
    out += L'\0';
    return out;
}

/// The program's folders end with a separator; the dialog wants a plain Windows folder.
std::wstring dialogFolder(const std::string& folder) {
    std::wstring out = wideFromUtf8(folder);
    for (wchar_t& c : out)
        if (c == L'/') c = L'\\';
    return out;
}

std::string runFileDialog(bool save, const std::string& filter, const std::string& defaultExt,
                          const std::string& initialDir) {
    std::wstring filterText = dialogFilter(filter);
    const std::wstring extension = wideFromUtf8(defaultExt);
    const std::wstring folder = dialogFolder(initialDir);
    std::vector<wchar_t> name(32768, L'\0');
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetActiveWindow();
    request.lpstrFilter = filterText.c_str();
    request.lpstrFile = name.data();
    request.nMaxFile = static_cast<DWORD>(name.size());
    request.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    request.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // No options: Open does not insist that the file exists, Save As does not ask before replacing.
    request.Flags = OFN_EXPLORER;
    const BOOL chosen = save ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request);
    if (!chosen) return {};
    return utf8FromWide(name.data());
}

/// One argument quoted so that CommandLineToArgvW gives it back unchanged.
std::wstring quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"')
            out.append(backslashes * 2 + 1, L'\\');
        else
            out.append(backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

std::string systemReason(DWORD code) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = text ? text : L"";
    if (text) LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L'.'))
        reason.pop_back();
    if (reason.empty()) reason = L"error " + std::to_wstring(code);
    return utf8FromWide(reason);
}

/// The editor's own environment with `extra` set on top, as CreateProcessW takes it (sorted, NUL-separated).
std::wstring environmentBlock(const std::vector<std::pair<std::string, std::string>>& extra) {
    std::map<std::wstring, std::wstring> variables;
    wchar_t* own = GetEnvironmentStringsW();
    for (const wchar_t* entry = own; entry && *entry; entry += wcslen(entry) + 1) {
        std::wstring line = entry;
        const std::size_t equals = line.find(L'=', 1); // "=C:=C:\..." names start with '='
        if (equals != std::wstring::npos) variables[line.substr(0, equals)] = line.substr(equals + 1);
    }
    if (own) FreeEnvironmentStringsW(own);
    for (const auto& [name, value] : extra)
        variables[wideFromUtf8(name)] = wideFromUtf8(value);
    std::wstring block;
    for (const auto& [name, value] : variables)
        block += name + L"=" + value + L'\0';
    return block + L'\0';
}

} // namespace

tk::MessageAnswer WinMessageBoxes::show(const std::string& text, tk::MessageButtons buttons,
                                        tk::MessageIcon icon) {
    UINT style = buttons == tk::MessageButtons::YesNo ? MB_YESNO : MB_OK;
    switch (icon) {
    case tk::MessageIcon::Question:
        style |= MB_ICONQUESTION;
        break;
    case tk::MessageIcon::Warning:
        style |= MB_ICONWARNING;
        break;
    case tk::MessageIcon::Critical:
        style |= MB_ICONERROR;
        break;
    case tk::MessageIcon::None:
        break;
    }
    const int answer = MessageBoxW(GetActiveWindow(), withoutCarriageReturns(wideFromUtf8(text)).c_str(),
                                   L"Brevane", style | MB_TASKMODAL);
    if (buttons == tk::MessageButtons::YesNo)
        return answer == IDYES ? tk::MessageAnswer::Yes : tk::MessageAnswer::No;
    return tk::MessageAnswer::Ok;
}

std::string WinFileDialogs::openFile(const std::string& filter, const std::string& defaultExt,
                                     const std::string& initialDir) {
    return runFileDialog(false, filter, defaultExt, initialDir);
}

std::string WinFileDialogs::saveFile(const std::string& filter, const std::string& defaultExt,
                                     const std::string& initialDir) {
    return runFileDialog(true, filter, defaultExt, initialDir);
}

void WinShell::openUrl(const std::string& url) {
    ShellExecuteW(nullptr, nullptr, wideFromUtf8(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::string WinProcessLauncher::start(const tk::LaunchRequest& request) {
    const std::wstring program = wideFromUtf8(request.program);
    const DWORD attributes = GetFileAttributesW(program.c_str());
    // CreateProcessW would only say "file not found" or "access denied"; these say which.
    if (request.program.empty() || attributes == INVALID_FILE_ATTRIBUTES)
        return systemReason(ERROR_FILE_NOT_FOUND);
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return systemReason(ERROR_DIRECTORY);
    std::wstring commandLine = quoted(program);
    for (const std::string& argument : request.arguments)
        commandLine += L" " + quoted(wideFromUtf8(argument));
    std::wstring environment = environmentBlock(request.environment);
    // The game runs from its own folder, where it looks for its files.
    std::wstring folder =
        program.substr(0, program.find_last_of(L"\\/") == std::wstring::npos ? 0 : program.find_last_of(L"\\/"));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                        environment.data(), folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        return systemReason(GetLastError());
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {};
}

tk::MessageAnswer PrintedMessages::show(const std::string& text, tk::MessageButtons buttons, tk::MessageIcon) {
    std::fprintf(stderr, "Brevane: %s\n", text.c_str());
    return buttons == tk::MessageButtons::YesNo ? tk::MessageAnswer::No : tk::MessageAnswer::Ok;
}

} // namespace brevane::win32
