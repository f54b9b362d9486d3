// Prints the widget census of the editor's real main window, loaded from --system-dir DIR, for the
// plain window of the start-up benchmark to be built after.
#include <QApplication>
#include <QFileInfo>
#include <QTabWidget>
#include <iostream>

#include "app/ini.h"
#include "qt/app_style.h"
#include "qt/binder.h"
#include "qt/main_window.h"
#include "qt/picture_widget.h"
#include "toolkit/picture_box.h"
#include "widget_census.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    brevane::qt::applyAppStyle(app);
    const QStringList args = QApplication::arguments();
    const int at = static_cast<int>(args.indexOf("--system-dir"));
    if (at < 0 || at + 1 >= args.size()) {
        std::cerr << "usage: brevane_widget_census --system-dir DIR\n";
        return 2;
    }
    brevane::INI model({}, BREVANE_BIN_DIR "/");
    QString folder = args[at + 1];
    if (!folder.endsWith('/')) folder += '/';
    model.state.SystemFolder = model.state.InstalledSystemFolder = folder.toStdString();
    model.Load_INI_Form();
    brevane::qt::MainWindow window(model);
    window.show();
    // Every tab once, so that each picture has the size it is shown at.
    for (int i = window.tabs()->count() - 1; i >= 0; --i)
        window.tabs()->setCurrentIndex(i);
    QApplication::processEvents();
    const bench::WidgetCensus census =
        bench::takeCensus(window, [&window](const QLabel& label) -> std::optional<QString> {
            if (!qobject_cast<const brevane::qt::PictureWidget*>(&label)) return std::nullopt;
            auto* box = dynamic_cast<tk::PictureBox*>(window.binder().controlFor(&label));
            if (!box) return QString();
            const QString picture = QString::fromStdString(box->picture());
            return QFileInfo(picture).isFile() ? picture : QString::fromStdString(box->fallbackPicture());
        });
    if (census.tabs.empty()) {
        // An anchor built from an empty census would be a bare window, and every ratio against it a lie.
        std::cerr << "brevane_widget_census: no tabs found in the main window\n";
        return 1;
    }
    census.write(std::cout);
    return 0;
}
