#include "win32/win_services.h"

#include <windows.h>
// These need windows.h first.
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <map>
#include <optional>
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

/// The buttons of a message, left to right.
struct ButtonRow {
    std::vector<std::pair<std::wstring, tk::MessageAnswer>> buttons;
    /// The answer of Escape and of the title bar's close button.
    tk::MessageAnswer onEscape;
    /// The answer of Enter.
    tk::MessageAnswer onEnter = tk::MessageAnswer::Ok;
};

ButtonRow buttonRowOf(tk::MessageButtons buttons) {
    using A = tk::MessageAnswer;
    switch (buttons) {
    case tk::MessageButtons::YesNo:
        return {{{L"&Yes", A::Yes}, {L"&No", A::No}}, A::No};
    // Where a step would drop unsaved edits, Escape is Cancel, so that a reflex never loses them.
    case tk::MessageButtons::YesNoCancel:
        return {{{L"&Yes", A::Yes}, {L"&No", A::No}, {L"Cancel", A::Cancel}}, A::Cancel};
    case tk::MessageButtons::SaveDiscardCancel:
        return {{{L"&Save", A::Save}, {L"&Discard", A::Discard}, {L"Cancel", A::Cancel}}, A::Cancel};
    case tk::MessageButtons::OkBrowse:
        return {{{L"&Browse…", A::Browse}, {L"OK", A::Ok}}, A::Ok};
    case tk::MessageButtons::Ok:
        break;
    }
    return {{{L"OK", A::Ok}}, A::Ok};
}

ButtonRow buttonsOf(tk::MessageButtons buttons) {
    ButtonRow row = buttonRowOf(buttons);
    row.onEnter = tk::defaultAnswer(buttons);
    return row;
}

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

/// TaskDialogIndirect comes with common controls 6, which the program's manifest asks for; a program
/// without it (the tests) falls back to a plain message box.
TaskDialogIndirectFunction taskDialogIndirect() {
    static const auto function = [] {
        HMODULE controls = GetModuleHandleW(L"comctl32.dll");
        if (!controls) controls = LoadLibraryW(L"comctl32.dll");
        return controls ? reinterpret_cast<TaskDialogIndirectFunction>(
                              reinterpret_cast<void*>(GetProcAddress(controls, "TaskDialogIndirect")))
                        : nullptr;
    }();
    return function;
}

/// The first button of a task dialog's own; Cancel keeps IDCANCEL so that Escape presses it.
constexpr int kFirstButtonId = 1000;

/// A plain message box in place of a task dialog: only its own shapes, one, two or three buttons,
/// pressed in the words' order (Yes, No, Cancel). nullopt for Escape and the close button.
std::optional<std::size_t> pressInPlainBox(const std::wstring& content, std::size_t count,
                                           std::optional<std::size_t> cancelIndex, std::size_t defaultIndex,
                                           UINT iconStyle) {
    const UINT style = count >= 3 ? MB_YESNOCANCEL : count == 2 ? MB_YESNO : MB_OK;
    const UINT defaultStyle = defaultIndex == 1   ? MB_DEFBUTTON2
                              : defaultIndex == 2 ? MB_DEFBUTTON3
                                                  : MB_DEFBUTTON1;
    const int answer = MessageBoxW(GetActiveWindow(), content.c_str(), L"Brevane",
                                   style | defaultStyle | iconStyle | MB_TASKMODAL);
    if (count >= 2 && answer == IDYES) return 0;
    if (count >= 2 && answer == IDNO) return 1;
    if (count == 1 && answer == IDOK) return 0;
    if (count >= 3 && answer == IDCANCEL && cancelIndex == 2) return 2;
    return std::nullopt;
}

/// Shows `text` with one button for each of `words`, left to right (Enter presses the one at
/// `defaultIndex`), and returns the index of the one pressed; nullopt for Escape and the close button.
/// The button at `cancelIndex`, when there is one, is the dialog's own Cancel, which Escape presses.
std::optional<std::size_t> pressButton(const std::string& text, const std::vector<std::wstring>& words,
                                       std::optional<std::size_t> cancelIndex, std::size_t defaultIndex,
                                       tk::MessageIcon icon) {
    const std::wstring content = withoutCarriageReturns(wideFromUtf8(text));
    UINT iconStyle = 0;
    const wchar_t* iconName = nullptr;
    switch (icon) {
    case tk::MessageIcon::Question:
        iconStyle = MB_ICONQUESTION;
        iconName = IDI_QUESTION;
        break;
    case tk::MessageIcon::Warning:
        iconStyle = MB_ICONWARNING;
        iconName = IDI_WARNING;
        break;
    case tk::MessageIcon::Critical:
        iconStyle = MB_ICONERROR;
        iconName = IDI_ERROR;
        break;
    case tk::MessageIcon::None:
        break;
    }
    const TaskDialogIndirectFunction taskDialog = taskDialogIndirect();
    if (!taskDialog || words.empty())
        return pressInPlainBox(content, words.size(), cancelIndex, defaultIndex, iconStyle);

    std::vector<TASKDIALOG_BUTTON> buttons;
    for (std::size_t i = 0; i < words.size(); ++i)
        buttons.push_back({i == cancelIndex ? IDCANCEL : kFirstButtonId + static_cast<int>(i), words[i].c_str()});
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = GetActiveWindow();
    // Escape and the close button are allowed everywhere; they give the caller's escape answer.
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = L"Brevane";
    config.pszContent = content.c_str();
    config.cButtons = static_cast<UINT>(buttons.size());
    config.pButtons = buttons.data();
    config.nDefaultButton = buttons[defaultIndex < buttons.size() ? defaultIndex : 0].nButtonID;
    if (iconName) {
        config.dwFlags |= TDF_USE_HICON_MAIN;
        config.hMainIcon = LoadIconW(nullptr, iconName);
    }
    int pressed = 0;
    if (FAILED(taskDialog(&config, &pressed, nullptr, nullptr)))
        return pressInPlainBox(content, words.size(), cancelIndex, defaultIndex, iconStyle);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].nButtonID == pressed) return i;
    return std::nullopt;
}

/// Shows `text` with the buttons of `row` and returns the answer of the one pressed.
tk::MessageAnswer askWithButtons(const std::string& text, const ButtonRow& row, tk::MessageIcon icon) {
    std::vector<std::wstring> words;
    std::optional<std::size_t> cancelIndex;
    std::size_t defaultIndex = 0;
    for (std::size_t i = 0; i < row.buttons.size(); ++i) {
        words.push_back(row.buttons[i].first);
        if (row.buttons[i].second == tk::MessageAnswer::Cancel) cancelIndex = i;
        if (row.buttons[i].second == row.onEnter) defaultIndex = i;
    }
    const std::optional<std::size_t> pressed = pressButton(text, words, cancelIndex, defaultIndex, icon);
    return pressed ? row.buttons[*pressed].second : row.onEscape;
}

} // namespace

tk::MessageAnswer WinMessageBoxes::show(const std::string& text, tk::MessageButtons buttons,
                                        tk::MessageIcon icon) {
    return askWithButtons(text, buttonsOf(buttons), icon);
}

std::size_t WinMessageBoxes::choose(const std::string& text, const std::vector<std::string>& buttons,
                                    std::size_t cancelIndex, tk::MessageIcon icon, std::size_t defaultIndex) {
    std::vector<std::wstring> words;
    for (const std::string& button : buttons)
        words.push_back(wideFromUtf8(button));
    return pressButton(text, words, cancelIndex, defaultIndex, icon).value_or(cancelIndex);
}

std::string WinFileDialogs::openFile(const std::string& filter, const std::string& defaultExt,
                                     const std::string& initialDir) {
    return runFileDialog(false, filter, defaultExt, initialDir);
}

std::string WinFileDialogs::saveFile(const std::string& filter, const std::string& defaultExt,
                                     const std::string& initialDir) {
    return runFileDialog(true, filter, defaultExt, initialDir);
}

std::string WinFileDialogs::chooseFolder(const std::string& title, const std::string& initialDir) {
    // The folder dialog is a COM object; this thread may or may not have COM set up already.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    std::string chosen;
    IFileOpenDialog* dialog = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) {
        DWORD options = 0;
        dialog->GetOptions(&options);
        dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
        dialog->SetTitle(wideFromUtf8(title).c_str());
        const std::wstring start = dialogFolder(initialDir);
        IShellItem* startItem = nullptr;
        if (!start.empty() &&
            SUCCEEDED(SHCreateItemFromParsingName(start.c_str(), nullptr, IID_PPV_ARGS(&startItem)))) {
            dialog->SetFolder(startItem);
            startItem->Release();
        }
        IShellItem* result = nullptr;
        if (SUCCEEDED(dialog->Show(GetActiveWindow())) && SUCCEEDED(dialog->GetResult(&result))) {
            wchar_t* path = nullptr;
            if (SUCCEEDED(result->GetDisplayName(SIGDN_FILESYSPATH, &path)) && path) {
                chosen = utf8FromWide(path);
                CoTaskMemFree(path);
            }
            result->Release();
        }
        dialog->Release();
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return chosen;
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
    return tk::unattendedAnswer(buttons);
}

std::size_t PrintedMessages::choose(const std::string& text, const std::vector<std::string>&,
                                    std::size_t cancelIndex, tk::MessageIcon, std::size_t) {
    std::fprintf(stderr, "Brevane: %s\n", text.c_str());
    return cancelIndex; // nobody is there to choose: the answer that writes nothing
}

} // namespace brevane::win32
