#include "qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

#include "app/control_places.h"
#include "app/ini.h"
#include "pages/page_description.h"
#include "qt/app_style.h"
#include "qt/binder.h"
#include "qt/drawer/page_drawer.h"
#include "qt/file_watcher.h"
#include "qt/find_setting_dialog.h"
#include "qt/qt_text.h"
#include "qt/review_changes_dialog.h"
#include "toolkit/text_box.h"

namespace brevane::qt {

MainWindow::MainWindow(INI& model, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::CustomizeWindowHint),
      m_model(model), m_binder(new Binder(model.form, this)), m_tabs(new QTabWidget) {
    setObjectName("INI");
    setWindowTitle("Brevane");
    m_tabs->setObjectName("SSTab1");
    m_tabs->setDocumentMode(false);
    m_tabs->tabBar()->setObjectName("SSTab1Bar");
    m_tabs->tabBar()->setExpanding(false);
    m_tabs->tabBar()->setUsesScrollButtons(false);
    m_tabs->tabBar()->setElideMode(Qt::ElideNone);
    m_tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    PageDrawer drawer(m_model, *m_binder);
    for (const pages::Tab& tab : pages::mainWindowTabs())
        m_tabs->addTab(drawer.drawTab(tab), toQt(tab.caption));
    applyMainWindowLook(*m_tabs);
    m_tabs->setCurrentIndex(m_model.selectedTab);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { m_model.selectedTab = index; });
    setCentralWidget(m_tabs);
    buildMenus();
    m_tabs->setFixedSize(905, 608);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_model.requestClose = [this] { close(); };
    m_model.showReview = [this](const INI::PendingChanges& pending) {
        auto* review = new ReviewChangesDialog(m_model, pending, this);
        review->open();
    };
    m_model.showRestoreReview = [this](const BackupRestore& restore) {
        auto* review = new ReviewChangesDialog(m_model, restore, this);
        review->open();
    };
    m_model.showFindSetting = [this] { openFindSetting(); };
    qApp->installEventFilter(this);
    new FileWatcher(m_model, this);
}

MainWindow::~MainWindow() {
    m_model.requestClose = nullptr;
    m_model.showReview = nullptr;
    m_model.showRestoreReview = nullptr;
    m_model.showFindSetting = nullptr;
}

void MainWindow::buildMenus() {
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
        {"&File", "-", "Separator2", {}, nullptr},
        {"&File", "&Exit", "mnuFileExit", QKeySequence("Ctrl+X"), [](INI& m) { m.mnuFileExit_Click(); }},
        {"&Edit", "&Find Setting…", "mnuEditFind", QKeySequence("Ctrl+F"), [](INI& m) { m.mnuEditFind_Click(); }},
        {"&Music", "&Play", "mnuPlay", {}, [](INI& m) { m.mnuPlay_Click(); }},
        {"&Music", "&Stop", "mnuStop", {}, [](INI& m) { m.mnuStop_Click(); }},
        {"&Play", "&Play UT2004", "mnuPlayUT2k4", {}, [](INI& m) { m.mnuPlayUT2k4_Click(); }},
        {"&Help", "&About Brevane", "mnuAbout", {}, [](INI& m) { m.mnuAbout_Click(); }},
    };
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
            if (!item.handler) {
                menu->addSeparator()->setObjectName(item.name);
                continue;
            }
            QAction* action = menu->addAction(item.caption);
            action->setObjectName(item.name);
            action->setShortcut(item.shortcut);
            const auto handler = item.handler;
            connect(action, &QAction::triggered, this, [this, handler] { handler(m_model); });
        }
    }
}

MainWindow::Whereabouts MainWindow::whereabouts(const tk::Control* control) const {
    Whereabouts where;
    QWidget* widget = m_binder->widgetFor(control);
    if (!widget) return where;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->widget(i)->isAncestorOf(widget)) {
            where.tabIndex = i;
            where.tab = QString(kTabCaptions[i]).remove('&').trimmed();
        }
    for (QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* frame = qobject_cast<QGroupBox*>(w); frame && !frame->title().trimmed().isEmpty()) {
            where.frame = frame->title().remove('&').trimmed();
            break;
        }
    return where;
}

void MainWindow::revealControl(tk::Control* control) {
    QWidget* widget = m_binder->widgetFor(control);
    const Whereabouts where = whereabouts(control);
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
    QWidget* page = m_tabs->widget(where.tabIndex);
    auto* outline = new QFrame(page);
    outline->setObjectName("findHighlight");
    outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline->setStyleSheet(
        "#findHighlight { border: 3px solid #ff9900; border-radius: 3px; background: transparent; }");
    outline->setGeometry(QRect(widget->mapTo(page, QPoint(0, 0)), widget->size()).adjusted(-4, -4, 4, 4));
    outline->show();
    outline->raise();
    m_highlight = outline;
    QTimer::singleShot(1600, outline, &QObject::deleteLater);
}

FindSettingDialog* MainWindow::openFindSetting() {
    if (!m_find) m_find = new FindSettingDialog(*this, this);
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
    m_find->field()->setFocus();
    m_find->field()->selectAll();
    return m_find;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    for (auto* w = static_cast<QWidget*>(watched); w && !w->isWindow(); w = w->parentWidget()) {
        const tk::Control* control = m_binder->controlFor(w);
        if (!control) continue;
        const QString tip = toQt(toolTipWithPlaces(m_model.pages, *control));
        if (tip.isEmpty()) return false;
        w->setToolTip(tip);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, w);
        return true;
    }
    return false;
}

void MainWindow::updateCaption() {
    setWindowTitle(pathTextToQt(m_model.caption()));
}

void MainWindow::showMainWindow() {
    updateCaption();
    m_tabs->setCurrentIndex(m_model.selectedTab);
    show();
    raise();
    activateWindow();
    // The focus rests on the harmless player picture, never on a box whose focus has side effects.
    m_model.form.setFocus(&m_model.pb_Player);
    if (QWidget* picture = m_binder->widgetFor(&m_model.pb_Player)) picture->setFocus(Qt::OtherFocusReason);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_unloaded) {
        m_unloaded = true;
        m_model.Form_Unload();
    }
    event->accept();
}

} // namespace brevane::qt
