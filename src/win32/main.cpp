/*
 * Windows entry point: passes the command-line arguments, without the program's own path, to
 * runBrevane and returns its result.
 */
#include <windows.h>

#include <string>
#include <vector>

#include "win32/application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::vector<std::wstring> arguments;
    for (int i = 1; i < __argc; ++i)
        arguments.emplace_back(__wargv[i]);
    return brevane::win32::runBrevane(arguments);
}
