#pragma once
#include <QMainWindow>

#include <QPointer>

#include "toolkit/services.h"

class QScreen;
class QScrollArea;
class QMenu;
class QTabWidget;

namespace tk {
class Control;
}

namespace brevane {
class INI;
}

namespace brevane::qt {

class Binder;
class FindSettingDialog;

/// The main window `INI` on screen: the twelve tabs on a 905 x 608 area, the menu bar above and the
/// status bar below. It only places and mirrors the model's controls, and shows the model's status
/// lines. On a screen too small for it the tabs sit in a scroll area.
class MainWindow : public QMainWindow, public tk::StatusService {
    Q_OBJECT
public:
    explicit MainWindow(INI& model, QWidget* parent = nullptr);
    ~MainWindow() override;

    QTabWidget* tabs() const { return m_tabs; }
    INI& model() const { return m_model; }
    Binder& binder() const { return *m_binder; }
    /// Shows the window (ShowMainWindow), activates it and parks the focus on the player picture.
    void showMainWindow();
    /// Refreshes the caption from the model (the sandbox path, when one is edited) and its marker of
    /// unsaved edits.
    void updateCaption();
    /// Shows whether the model has unsaved edits (the title's modified marker).
    void refreshUnsavedMarker();
    /// Gives the window its size on the available area of `screen` (all of it when it fits, else the
    /// area, the tabs scrolling inside), then places it: where it stood last time when that is still
    /// on the screen, else centred. Without a screen: the whole window, wherever it is.
    void placeOnScreen(QScreen* screen);
    /// The status bar line.
    void showStatus(const std::string& text) override;

    /// Where a control stands on screen: its tab and the caption of its frame ("" where the frame has
    /// none); tabIndex -1 for a control without a widget.
    struct Whereabouts {
        int tabIndex = -1;
        QString tab, frame;
    };
    Whereabouts whereabouts(const tk::Control* control) const;
    /// Brings `control` into view for the user: its tab is selected, the window activated, the control
    /// given the focus and outlined for a moment. A box that starts a capture on focus (a bind box) is
    /// only outlined, so that looking at it binds nothing.
    void revealControl(tk::Control* control);
    /// Edit > Find Setting: the search field, opened once and brought back on later calls.
    FindSettingDialog* openFindSetting();

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Tool tips of managed controls are made as they are asked for, so they name the place a control
    /// edits now (the line of the key a bind box shows, the section of the weapon in a priority slot).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    /// File > Installations: the installations found at start, picked to open one (refilled as it opens).
    void addInstallationsMenu(QMenu& submenu);
    void nameControlsForScreenReaders();
    INI& m_model;
    Binder* m_binder;
    QTabWidget* m_tabs;
    QScrollArea* m_scroll;
    bool m_markerRefreshQueued = false;
    bool m_unloaded = false;
    QPointer<FindSettingDialog> m_find;
    QPointer<QWidget> m_highlight;
};

} // namespace brevane::qt
