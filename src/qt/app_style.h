#pragma once
class QApplication;
class QTabWidget;

namespace brevane::qt {

/// The Fusion style and the window font (Verdana 8.25 pt bold, or its closest installed cousin) for
/// the whole program.
void applyAppStyle(QApplication& app);

/// The main window's own look: tab captions in the normal weight that keep all twelve readable at
/// once in the fixed window, and frames whose caption sits on their line. Only the tab row and the
/// frames themselves are drawn through a style sheet: a sheet over the whole program would put every
/// one of the window's thousand widgets through it, which costs more than building them. Call it
/// once the tabs hold their frames, before the window is first shown.
void applyMainWindowLook(QTabWidget& tabs);

} // namespace brevane::qt
