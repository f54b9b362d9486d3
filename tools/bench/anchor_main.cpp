// The like-for-like plain window the editor's start-up is measured against: a bare Qt Widgets
// program that builds a main window with the editor's widgets, tab by tab, kind by kind and number by
// number (read from the census of the real window), fills its first two text editors with the two
// files, shows the window once, prints the same line as `brevane --measure-startup`, and quits.
// It does what a plain program does: every picture and text set as the window is built.
//
// usage: brevane_anchor CENSUS_FILE SYSTEM_DIR [--census-out FILE]
//        brevane_anchor --compare EDITOR_CENSUS ANCHOR_CENSUS   (prints both counts side by side)
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTimer>
#include <fstream>
#include <iostream>

#include "qt/startup_report.h"
#include "widget_census.h"

namespace {

QString fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).remove('\r');
}

/// Lays the widgets out in a grid of `columns`, row by row.
struct Grid {
    QGridLayout* layout;
    int columns;
    int next = 0;
    void add(QWidget* w) {
        layout->addWidget(w, next / columns, next % columns);
        ++next;
    }
};

QWidget* buildTab(const bench::TabCensus& census, QStringList& texts) {
    auto* page = new QWidget;
    Grid pageGrid{new QGridLayout(page), 2};
    std::vector<Grid> boxes;
    const int groupBoxes = census.counts.count("group box") ? census.counts.at("group box") : 0;
    for (int i = 0; i < groupBoxes; ++i) {
        auto* box = new QGroupBox(QString("Group %1").arg(i));
        pageGrid.add(box);
        boxes.push_back({new QGridLayout(box), 4});
    }
    // Each widget into the next group box in turn, or onto the page when it has none.
    size_t turn = 0;
    auto place = [&](QWidget* w) {
        if (boxes.empty())
            pageGrid.add(w);
        else
            boxes[turn++ % boxes.size()].add(w);
    };
    auto count = [&census](const char* kind) { return census.counts.count(kind) ? census.counts.at(kind) : 0; };
    for (int i = 0; i < count("label"); ++i)
        place(new QLabel(QString("Label %1").arg(i)));
    for (int i = 0; i < count("push button"); ++i)
        place(new QPushButton("+"));
    for (int i = 0; i < count("line edit"); ++i)
        place(new QLineEdit("1.0"));
    for (int i = 0; i < count("check box"); ++i)
        place(new QCheckBox(QString("Switch %1").arg(i)));
    for (int i = 0; i < count("radio button"); ++i)
        place(new QRadioButton(QString("Option %1").arg(i)));
    for (int items : census.comboItems) {
        auto* combo = new QComboBox;
        combo->setEditable(true);
        for (int i = 0; i < items; ++i)
            combo->addItem(QString("Entry %1").arg(i));
        place(combo);
    }
    for (const bench::PictureOnPage& shown : census.pictures) {
        auto* picture = new QLabel;
        picture->setProperty("pictureFile", shown.file);
        picture->setFixedSize(shown.size);
        QPixmap pixmap(shown.file);
        if (!pixmap.isNull() && pixmap.size() != shown.size)
            pixmap = pixmap.scaled(shown.size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture->setPixmap(pixmap);
        place(picture);
    }
    for (int i = 0; i < count("text editor"); ++i) {
        auto* edit = new QPlainTextEdit;
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        if (!texts.isEmpty()) edit->setPlainText(texts.takeFirst());
        place(edit);
    }
    for (int i = 0; i < count("frame"); ++i) {
        auto* frame = new QFrame;
        frame->setFrameShape(QFrame::HLine);
        place(frame);
    }
    for (int i = 0; i < count("container"); ++i)
        place(new QWidget);
    return page;
}

bool readCensus(const char* path, bench::WidgetCensus& census) {
    std::ifstream in(path);
    if (in && census.read(in)) return true;
    std::cerr << "brevane_anchor: cannot read the census " << path << "\n";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (argc == 4 && std::string(argv[1]) == "--compare") {
        bench::WidgetCensus editor, plain;
        if (!readCensus(argv[2], editor) || !readCensus(argv[3], plain)) return 1;
        bench::printCensusComparison(editor, plain);
        return 0;
    }
    QApplication app(argc, argv);
    // The editor's style and font: text measures the same on both sides.
    app.setStyle(QStyleFactory::create("Fusion"));
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
    QFont font("Verdana");
    font.setPointSizeF(8.0);
    font.setBold(true);
    app.setFont(font);

    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::cerr << "usage: brevane_anchor CENSUS_FILE SYSTEM_DIR [--census-out FILE]\n";
        return 2;
    }
    bench::WidgetCensus census;
    if (!readCensus(argv[1], census)) return 1;
    QStringList texts = {fileText(args[2] + "/User.ini"), fileText(args[2] + "/UT2004.ini")};

    QMainWindow window;
    window.setWindowTitle("Plain window");
    for (size_t m = 0; m < census.menuItems.size(); ++m) {
        QMenu* menu = window.menuBar()->addMenu(QString("Menu %1").arg(m));
        for (int i = 0; i < census.menuItems[m]; ++i)
            menu->addAction(QString("Item %1").arg(i));
    }
    auto* tabs = new QTabWidget;
    for (size_t t = 0; t < census.tabs.size(); ++t)
        tabs->addTab(buildTab(census.tabs[t], texts), QString("Tab %1").arg(t));
    tabs->setFixedSize(905, 608);
    window.setCentralWidget(tabs);

    QTimer::singleShot(0, &window, [&] {
        window.show();
        QApplication::processEvents();
        brevane::qt::printStartupReport(sinceStart.elapsed());
        const int out = static_cast<int>(args.indexOf("--census-out"));
        if (out > 0 && out + 1 < args.size()) {
            std::ofstream file(args[out + 1].toStdString());
            bench::takeCensus(window, [](const QLabel& label) -> std::optional<QString> {
                const QVariant file = label.property("pictureFile");
                if (!file.isValid()) return std::nullopt;
                return file.toString();
            }).write(file);
        }
        QApplication::quit();
    });
    return app.exec();
}
