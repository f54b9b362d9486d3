#include "app/frm_splash.h"

namespace brevane {

frmSplash::frmSplash() {
    tmrShow.setInterval(5000);
    tmrShow.setEnabled(true);
    tmrShow.Tick = [this] { giveWay(); };
}

void frmSplash::Form_KeyPress() {
    giveWay();
}

void frmSplash::messageComing() {
    if (!m_gaveWay && hideSplash) hideSplash();
}

void frmSplash::mainStarted() {
    m_inMain = true;
}

void frmSplash::mainReturned() {
    m_inMain = false;
    if (m_dueAfterMain) giveWay();
}

void frmSplash::giveWay() {
    // The timer and a key can both fall due; only the first one shows the main window.
    if (m_gaveWay) return;
    if (m_inMain) {
        // The main window is not ready yet (its load may be waiting for a message box to be
        // answered); showing it now would leave the splash without a way to close.
        m_dueAfterMain = true;
        tmrShow.setEnabled(false);
        return;
    }
    m_gaveWay = true;
    tmrShow.setEnabled(false);
    if (showMainWindow) showMainWindow();
    if (closeSplash) closeSplash();
}

} // namespace brevane
