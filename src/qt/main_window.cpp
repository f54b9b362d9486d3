/*
 * Builds the editor's main window around the model. The constructor draws every tab through a page
 * drawer into a fixed 905 x 608 tab widget inside a scroll area, adds the menus and the status
 * bar, and gives the model callbacks (close, review, restore review, find) that the destructor
 * clears again. Menu actions and user input call into the model and then refresh the title's
 * modified marker, which reads the model's unsaved-edit state. An application-wide event filter
 * batches those refreshes and builds tool tips on demand, while whereabouts and revealControl use
 * the binder to map a model control back to its tab and frame. Closing asks the model once, saves
 * the window position and unloads the model.
 */
#include "qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <optional>

#include "app/control_places.h"
#include "app/heading_words.h"
#include "app/ini.h"
#include "app/installations_menu.h"
#include "pages/page_description.h"
#include "qt/app_style.h"
#include "qt/binder.h"
#include "qt/drawer/page_drawer.h"
#include "qt/file_watcher.h"
#include "qt/find_setting_dialog.h"
#include "qt/qt_text.h"
#include "qt/remembered.h"
#include "qt/review_changes_dialog.h"
#include "toolkit/text_box.h"

namespace brevane::qt {

// The flags list only the title, system menu and close button hints alongside CustomizeWindowHint,
// so the title bar offers no minimize or maximize button.
MainWindow::MainWindow(INI& model, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::CustomizeWindowHint),
      m_model(model), m_binder(new Binder(model.form, this)), m_tabs(new QTabWidget), m_scroll(new QScrollArea) {
    setObjectName("INI");
    setWindowTitle("Brevane");
    m_tabs->setObjectName("SSTab1");
    m_tabs->setDocumentMode(false);
    m_tabs->tabBar()->setObjectName("SSTab1Bar");
    m_tabs->tabBar()->setExpanding(false);
    m_tabs->tabBar()->setUsesScrollButtons(false);
    m_tabs->tabBar()->setElideMode(Qt::ElideNone);
    m_tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    // The drawer lives only for the constructor. Each page it returns is handed to the tab widget,
    // which owns it from then on.
    PageDrawer drawer(m_model, *m_binder);
    for (const pages::Tab& tab : pages::mainWindowTabs())
        m_tabs->addTab(drawer.drawTab(tab), toQt(tab.caption));
    applyMainWindowLook(*m_tabs);
    // The tab picked at the last use comes from the model, and the connection below writes every
    // later switch back, so the model keeps the visible tab's index.
    m_tabs->setCurrentIndex(m_model.selectedTab);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { m_model.selectedTab = index; });
    // The tabs keep one fixed size, and the scroll area does not resize its widget, so a window
    // smaller than 905 x 608 scrolls instead of squeezing the pages.
    m_tabs->setFixedSize(905, 608);
    m_scroll->setObjectName("tabsScrollArea");
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(false);
    m_scroll->setWidget(m_tabs);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(m_scroll);
    buildMenus();
    statusBar()->setObjectName("statusBar");
    statusBar()->setSizeGripEnabled(false);
    // The bar is there from the start, so the window does not change its height at the first save.
    statusBar()->showMessage(" ");
    // From here the model's status lines go to showStatus. The destructor clears the pointer only
    // if it still points at this window.
    m_model.services.status = this;
    nameControlsForScreenReaders();
    // Sizing must come after the menus and the status bar exist, because placeOnScreen adds their
    // size hints to the tab height.
    placeOnScreen(QApplication::primaryScreen());
    // These callbacks capture this. The destructor resets each one, so the model is not left
    // calling into a destroyed window.
    m_model.requestClose = [this] { close(); };
    m_model.showReview = [this](const INI::PendingChanges& pending) {
        // open() returns at once instead of running a nested loop. The dialog is parented to the
        // window, so Qt deletes it with the window at the latest.
        auto* review = new ReviewChangesDialog(m_model, pending, this);
        review->open();
    };
    m_model.showRestoreReview = [this](const BackupRestore& restore) {
        auto* review = new ReviewChangesDialog(m_model, restore, this);
        review->open();
    };
    m_model.showFindSetting = [this] { openFindSetting(); };
    // The filter is installed on the application, so it sees the events of every widget, including
    // those in the find and review dialogs, and not just this window's.
    qApp->installEventFilter(this);
    // The watcher needs no stored pointer because it is parented to the window, and Qt deletes it
    // along with the window.
    new FileWatcher(m_model, this);
}

MainWindow::~MainWindow() {
    if (m_model.services.status == this) m_model.services.status = nullptr;
    m_model.requestClose = nullptr;
    m_model.showReview = nullptr;
    m_model.showRestoreReview = nullptr;
    m_model.showFindSetting = nullptr;
}

void MainWindow::nameControlsForScreenReaders() {
    const AccessibleCaptions captions(m_model.pages);
    // The captions are built once from the model's pages and read for every control the binder
    // names.
    m_binder->nameForScreenReaders([&captions](const tk::Control& control) { return toQt(captions.of(control)); });
}

void MainWindow::buildMenus() {
    // There is one row per menu entry. Rows are placed under the menu whose title string equals
    // their menu field, in table order.
    struct Item {
        const char* menu;
        const char* caption;
        const char* name;
        QKeySequence shortcut;
        void (*handler)(INI&); // nullptr for a separator
    };
    // Plain functions rather than pointers to members: each item's slot calls exactly one of them.
    const Item items[] = {
        {"&File", "&New", "mnuFileNew", QKeySequence("Ctrl+N"), [](INI& m) { m.mnuFileNew_Click(); }},
        {"&File", "&Open", "mnuFileOpen", QKeySequence("Ctrl+O"), [](INI& m) { m.mnuFileOpen_Click(); }},
        {"&File", "-", "Separator1", {}, nullptr},
        {"&File", "&Save", "frmFileSave", QKeySequence("Ctrl+S"), [](INI& m) { m.frmFileSave_Click(); }},
        {"&File", "&Review Changes…", "mnuFileReview", QKeySequence("Ctrl+D"),
         [](INI& m) { m.mnuFileReview_Click(); }},
        {"&File", "Restore &Backup…", "mnuFileRestore", {}, [](INI& m) { m.mnuFileRestore_Click(); }},
        {"&File", "&Installations", "mnuFileInstallations", {}, nullptr}, // a submenu, filled when opened
        {"&File", "-", "Separator2", {}, nullptr},
        {"&File", "&Exit", "mnuFileExit", QKeySequence("Ctrl+X"), [](INI& m) { m.mnuFileExit_Click(); }},
        {"&Edit", "&Find Setting…", "mnuEditFind", QKeySequence("Ctrl+F"), [](INI& m) { m.mnuEditFind_Click(); }},
        {"&Music", "&Play", "mnuPlay", {}, [](INI& m) { m.mnuPlay_Click(); }},
        {"&Music", "&Stop", "mnuStop", {}, [](INI& m) { m.mnuStop_Click(); }},
        {"&Play", "&Play UT2004", "mnuPlayUT2k4", {}, [](INI& m) { m.mnuPlayUT2k4_Click(); }},
        {"&Help", "&About Brevane", "mnuAbout", {}, [](INI& m) { m.mnuAbout_Click(); }},
    };
    // Menus appear in the bar in this order. Items are matched to a menu by comparing title
    // strings, so an item whose menu title is missing here is never added.
    const std::pair<const char*, const char*> menus[] = {{"&File", "mnuFile"},
                                                         {"&Edit", "mnuEdit"},
                                                         {"&Music", "mnuMusic"},
                                                         {"&Play", "mnuPlay2K4"},
                                                         {"&Help", "mnuHelp"}};
    for (const auto& [title, menuName] : menus) {
        QMenu* menu = menuBar()->addMenu(title);
        menu->setObjectName(menuName);
        for (const Item& item : items) {
            if (qstrcmp(item.menu, title) != 0) continue;
            // The Installations row has a null handler but is not a separator. It is tested by
            // name before the null-handler check below, which would otherwise turn it into a
            // separator.
            if (qstrcmp(item.name, "mnuFileInstallations") == 0) {
                addInstallationsMenu(*menu->addMenu(item.caption));
                continue;
            }
            if (!item.handler) {
                menu->addSeparator()->setObjectName(item.name);
                continue;
            }
            QAction* action = menu->addAction(item.caption);
            action->setObjectName(item.name);
            action->setShortcut(item.shortcut);
            const auto handler = item.handler;
            // After the model's handler runs, the marker is refreshed, since actions such as New,
            // Open, Save or Restore can change whether unsaved edits exist.
            connect(action, &QAction::triggered, this, [this, handler] {
                handler(m_model);
                refreshUnsavedMarker();
            });
            // Whether the music plays is remembered for the next start.
            if (qstrcmp(item.name, "mnuPlay") == 0 || qstrcmp(item.name, "mnuStop") == 0) {
                // on is true for Play and false for Stop. Qt calls connected slots in the order
                // they were connected, so the model's handler runs before the choice is
                // remembered.
                const bool on = qstrcmp(item.name, "mnuPlay") == 0;
                connect(action, &QAction::triggered, this, [on] { remembered::setMusicOn(on); });
            }
        }
    }
}

void MainWindow::addInstallationsMenu(QMenu& submenu) {
    submenu.setObjectName("mnuFileInstallations");
    // Filled each time it opens: the list is the one found at start, the check follows File > Open.
    connect(&submenu, &QMenu::aboutToShow, this, [this, &submenu] {
        // Clearing first keeps actions from piling up across openings. clear() also deletes the
        // menu's own actions, and their connections go with them.
        submenu.clear();
        const std::vector<InstallationEntry> entries = installationEntries(m_model);
        // With no entries, a single disabled line says so, and the loop below adds nothing.
        if (entries.empty()) submenu.addAction(kNoInstallationFound)->setEnabled(false);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            QAction* action = submenu.addAction(toQt(entries[i].caption));
            action->setCheckable(true);
            action->setChecked(entries[i].current);
            // i is captured by value, so each action picks the entry at its position in the list
            // built for this opening. The caption is refreshed too, since it is read from the
            // model after the pick.
            connect(action, &QAction::triggered, this, [this, i] {
                m_model.mnuInstallation_Click(i);
                refreshUnsavedMarker();
                updateCaption();
            });
        }
    });
}

// The tab is the page that is an ancestor of the control's widget. The frame is the nearest titled
// group box above it, with '&' removed and the title passed through headingWords. Example: a
// widget on page 2 inside a box titled "&Sound" gives tabIndex 2, tab as kTabCaptions[2] without
// '&', and frame as headingWords("Sound").
MainWindow::Whereabouts MainWindow::whereabouts(const tk::Control* control) const {
    Whereabouts where;
    QWidget* widget = m_binder->widgetFor(control);
    // A control without a bound widget keeps tabIndex -1 and empty texts, which revealControl
    // treats as not on screen.
    if (!widget) return where;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->widget(i)->isAncestorOf(widget)) {
            where.tabIndex = i;
            where.tab = QString(kTabCaptions[i]).remove('&').trimmed();
        }
    // The walk stops at the first top-level widget. The first box with a non-blank title wins, and
    // untitled boxes are passed over.
    for (QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* frame = qobject_cast<QGroupBox*>(w); frame && !frame->title().trimmed().isEmpty()) {
            where.frame = QString::fromStdString(headingWords(frame->title().remove('&').trimmed().toStdString()));
            break;
        }
    return where;
}

void MainWindow::revealControl(tk::Control* control) {
    QWidget* widget = m_binder->widgetFor(control);
    const Whereabouts where = whereabouts(control);
    // Nothing happens for a control that has no widget or lies on no tab.
    if (!widget || where.tabIndex < 0) return;
    m_tabs->setCurrentIndex(where.tabIndex);
    raise();
    activateWindow();
    auto* box = dynamic_cast<const tk::TextBox*>(control);
    // The focus moves in the model, as every focus move does, so the control's GotFocus runs.
    if (!(box && box->capturesAllKeys()) && widget->isEnabled()) m_model.form.setFocus(control);

    // An outline drawn over the page rather than a change of the control's own colours, which the
    // model owns and paints.
    delete m_highlight;
    // m_highlight is a QPointer, so once the timer has deleted the previous outline it reads null
    // and the delete above does nothing. A still-visible outline is removed, so only one shows at
    // a time.
    QWidget* page = m_tabs->widget(where.tabIndex);
    auto* outline = new QFrame(page);
    outline->setObjectName("findHighlight");
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline->setStyleSheet(
        "#findHighlight { border: 3px solid #ff9900; border-radius: 3px; background: transparent; }");
    // The outline is the widget's rectangle in page coordinates, grown by 4 pixels on each side so
    // the 3-pixel border falls outside the control. A 100 x 20 widget at (10, 30) gives a 108 x 28
    // frame at (6, 26).
    outline->setGeometry(QRect(widget->mapTo(page, QPoint(0, 0)), widget->size()).adjusted(-4, -4, 4, 4));
    outline->show();
    outline->raise();
    m_highlight = outline;
    // The timer's context is the outline itself, so if a newer reveal has already deleted it, the
    // timer is dropped.
    QTimer::singleShot(1600, outline, &QObject::deleteLater);
}

FindSettingDialog* MainWindow::openFindSetting() {
    // A destroyed dialog makes the QPointer null and a new dialog is made. Otherwise the same
    // dialog is shown again with its field focused and its text selected, so typing replaces the
    // last search.
    if (!m_find) m_find = new FindSettingDialog(*this, this);
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
    m_find->field()->setFocus();
    m_find->field()->selectAll();
    return m_find;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::FocusOut:
    case QEvent::Drop:
        // Whatever the user did may have made or undone an edit; one check once the event is handled.
        if (!m_markerRefreshQueued) {
            m_markerRefreshQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_markerRefreshQueued = false;
                refreshUnsavedMarker();
            });
        }
        // These events are only watched, never consumed.
        return false;
    default:
        break;
    }
    // For a tool tip, the walk starts at the widget under the mouse and climbs toward its window.
    // The first widget bound to a control gets a tip computed now from the model's pages.
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    for (auto* w = static_cast<QWidget*>(watched); w && !w->isWindow(); w = w->parentWidget()) {
        const tk::Control* control = m_binder->controlFor(w);
        if (!control) continue;
        const QString tip = toQt(toolTipWithPlaces(m_model.pages, *control));
        // An empty tip lets the event continue to Qt's own handling.
        if (tip.isEmpty()) return false;
        // The tip is stored on the widget and shown at the event's global position. Returning true
        // keeps Qt from handling the event again.
        w->setToolTip(tip);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, w);
        return true;
    }
    return false;
}

void MainWindow::updateCaption() {
    // "[*]" is Qt's placeholder for the modified marker. setWindowModified decides whether it
    // shows, so the title must contain it first.
    setWindowTitle(pathTextToQt(m_model.caption()) + "[*]");
    refreshUnsavedMarker();
}

void MainWindow::refreshUnsavedMarker() {
    setWindowModified(m_model.hasUnsavedEdits());
}

void MainWindow::showStatus(const std::string& text) {
    // Status lines follow model actions that may change the saved state, so each one also
    // refreshes the marker.
    statusBar()->showMessage(pathTextToQt(text));
    refreshUnsavedMarker();
}

void MainWindow::placeOnScreen(QScreen* screen) {
    // Worked example: the natural size is 905 wide and 608 plus the menu and status heights tall.
    // With 22 and 20, that is 905 x 650. On a 1024 x 600 area before showing, room is 1012 x 560.
    // The size becomes 905 x 560; the height is short, so the width becomes min(1012, 905 + bar),
    // e.g. 921. The outer size is 933 x 600, placed at x 45, y 0.
    const QSize natural(m_tabs->width(),
                        m_tabs->height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    if (!screen) {
        setFixedSize(natural);
        return;
    }
    const QRect area = screen->availableGeometry();
    // The window manager's frame is known only once the window is on screen; before that a usual
    // title bar and border are allowed for, so the frame does not push the window off the area.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(12, 40);
    // expandedTo keeps the room at least 320 x 240, even on a tiny reported area.
    const QSize room = (area.size() - frame).expandedTo(QSize(320, 240));
    QSize size = natural.boundedTo(room);
    // A scroll bar that one direction needs takes room from the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (size.height() < natural.height()) size.setWidth(std::min(room.width(), natural.width() + bar));
    if (size.width() < natural.width()) size.setHeight(std::min(room.height(), natural.height() + bar));
    setFixedSize(size);
    const QSize outer = size + frame;
    QPoint place =
        area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    // A remembered position is used only when the whole outer window would lie inside the area.
    // Otherwise the window stays centred.
    if (const std::optional<QPoint> last = remembered::windowPosition()) {
        const QRect there(*last, outer);
        if (area.contains(there)) place = *last;
    }
    // The clamp keeps the top-left corner on the area when the window is larger than it, where
    // centring gives a negative offset.
    move(QPoint(std::max(place.x(), area.left()), std::max(place.y(), area.top())));
}

void MainWindow::showMainWindow() {
    updateCaption();
    // The tab is set again so the tab shown matches the model's at the moment of showing.
    m_tabs->setCurrentIndex(m_model.selectedTab);
    show();
    raise();
    activateWindow();
    // The focus rests on the harmless player picture, never on a box whose focus has side effects.
    m_model.form.setFocus(&m_model.pb_Player);
    if (QWidget* picture = m_binder->widgetFor(&m_model.pb_Player)) picture->setFocus(Qt::OtherFocusReason);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The title bar's close button asks as File > Exit does; Exit and Play have asked already.
    if (!m_unloaded && !m_model.Form_QueryUnload()) {
        event->ignore();
        return;
    }
    if (!m_unloaded) {
        // The position is saved before Form_Unload, while the window still stands where the user
        // left it.
        remembered::setWindowPosition(pos());
        m_unloaded = true;
        m_model.Form_Unload();
    }
    event->accept();
}

} // namespace brevane::qt
