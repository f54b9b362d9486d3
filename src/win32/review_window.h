#pragma once
// File > Review Changes and File > Restore Backup: the unified diff of what a save (or a restore)
// would change, removed lines red and added lines green, with a button that does it and Close.
// The main window waits while it is open.
#include <windows.h>

#include "app/ini.h"

namespace brevane::win32 {

class MainWindow;

/// Opens the review of File > Save; its Save button saves. Returns the review window.
HWND showReviewWindow(MainWindow& main, const INI::PendingChanges& pending);
/// Opens the review of File > Restore Backup; its Restore button restores and reloads.
HWND showReviewWindow(MainWindow& main, const BackupRestore& restore);

} // namespace brevane::win32
