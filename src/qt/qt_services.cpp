/*
 * Implements the toolkit's message boxes, file dialogs and URL opening with Qt widgets. Each
 * dialog is parented to the active window and run modally with exec. Texts pass through toQt or
 * pathTextToQt, and chosen paths come back in the local file encoding, empty when the user
 * cancels. The message boxes share their title and icon setup and map the toolkit's buttons and
 * answers onto Qt's standard buttons, while choose takes free captions and returns an index.
 */
#include "qt/qt_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include "qt/qt_text.h"
#include "qt/remembered.h"

namespace brevane::qt {

namespace {
/// "INI files (*.ini)|*.ini|All files (*.*)|*.*" to Qt's ";;"-separated name filters.
QString toQtFilter(const std::string& filter) {
    // Example: "INI files (*.ini)|*.ini|All files (*.*)|*.*" splits into four parts. The two pairs
    // give "INI files (*.ini)" and "All files (*.*)", kept as they are because each description
    // holds a '('. The pair "Text" and "*.txt;*.log" becomes "Text (*.txt *.log)". An unpaired
    // trailing part is dropped by the i + 1 test.
    QStringList parts = toQt(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        filters << (description.contains('(') ? description : description + " (" + patterns + ")");
    }
    return filters.join(";;");
}
} // namespace

namespace {
void setUp(QMessageBox& box, const std::string& text, tk::MessageIcon icon) {
    box.setWindowTitle("Brevane");
    // Windows line breaks become plain newlines before the text is shown.
    box.setText(pathTextToQt(text).replace("\r\n", "\n"));
    switch (icon) {
    case tk::MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case tk::MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case tk::MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case tk::MessageIcon::None:
        break;
    }
}
// The standard button that gives `answer` (Browse... is no standard button and never the default).
QMessageBox::StandardButton standardButton(tk::MessageAnswer answer) {
    switch (answer) {
    case tk::MessageAnswer::Yes:
        return QMessageBox::Yes;
    case tk::MessageAnswer::No:
        return QMessageBox::No;
    case tk::MessageAnswer::Cancel:
        return QMessageBox::Cancel;
    case tk::MessageAnswer::Save:
        return QMessageBox::Save;
    case tk::MessageAnswer::Discard:
        return QMessageBox::Discard;
    case tk::MessageAnswer::Ok:
    case tk::MessageAnswer::Browse:
        break;
    }
    return QMessageBox::Ok;
}
} // namespace

std::size_t QtMessageBoxes::choose(const std::string& text, const std::vector<std::string>& buttons,
                                   std::size_t cancelIndex, tk::MessageIcon icon, std::size_t defaultIndex) {
    QMessageBox box(QApplication::activeWindow());
    setUp(box, text, icon);
    std::vector<QPushButton*> pushed;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Words such as "Keep the File's" are shown as given: an ampersand is no access-key marker here.
        QString caption = QString::fromStdString(buttons[i]).replace('&', "&&");
        // Only the button at cancelIndex gets the reject role, so Escape and the title bar's close
        // button pick it.
        pushed.push_back(
            box.addButton(caption, i == cancelIndex ? QMessageBox::RejectRole : QMessageBox::ActionRole));
    }
    // An index past the end sets no default or escape button.
    if (defaultIndex < pushed.size()) box.setDefaultButton(pushed[defaultIndex]);
    if (cancelIndex < pushed.size()) box.setEscapeButton(pushed[cancelIndex]);
    box.exec();
    // The answer is the index of the clicked button, found by comparing pointers. When none
    // matches, cancelIndex is returned.
    for (std::size_t i = 0; i < pushed.size(); ++i)
        if (box.clickedButton() == pushed[i]) return i;
    return cancelIndex;
}

tk::MessageAnswer QtMessageBoxes::show(const std::string& text, tk::MessageButtons buttons, tk::MessageIcon icon) {
    QMessageBox box(QApplication::activeWindow());
    setUp(box, text, icon);
    // Escape and the title bar's close button give the escape button's answer: Cancel where a step
    // would drop edits, so that a reflex never loses them.
    switch (buttons) {
    case tk::MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(standardButton(tk::defaultAnswer(buttons)));
        // Anything but Yes, including closing the box, is answered No.
        return box.exec() == QMessageBox::Yes ? tk::MessageAnswer::Yes : tk::MessageAnswer::No;
    case tk::MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(standardButton(tk::defaultAnswer(buttons)));
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return tk::MessageAnswer::Yes;
        case QMessageBox::No:
            return tk::MessageAnswer::No;
        default:
            return tk::MessageAnswer::Cancel;
        }
    case tk::MessageButtons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(standardButton(tk::defaultAnswer(buttons)));
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Save:
            return tk::MessageAnswer::Save;
        case QMessageBox::Discard:
            return tk::MessageAnswer::Discard;
        default:
            return tk::MessageAnswer::Cancel;
        }
    case tk::MessageButtons::OkBrowse: {
        // Browse has the action role and Ok is the escape button, so Escape and closing give Ok.
        // The answer is told apart by the clicked button, not by exec's return value.
        QPushButton* browse = box.addButton("Browse…", QMessageBox::ActionRole);
        box.addButton(QMessageBox::Ok);
        box.setDefaultButton(standardButton(tk::defaultAnswer(buttons)));
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
        return box.clickedButton() == browse ? tk::MessageAnswer::Browse : tk::MessageAnswer::Ok;
    }
    case tk::MessageButtons::Ok:
        break;
    }
    // The plain Ok case comes out of the switch to here and always answers Ok.
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return tk::MessageAnswer::Ok;
}

std::string QtFileDialogs::openFile(const std::string& filter, const std::string& defaultExt,
                                    const std::string& initialDir) {
    // The folder a file was last opened from, in this run or an earlier one, is where the user looks
    // again; the edited folder when there is none.
    const QString last = remembered::lastFolder();
    // A remembered folder that no longer exists falls back to initialDir.
    const QString start = !last.isEmpty() && QFileInfo(last).isDir() ? last : pathTextToQt(initialDir);
    QFileDialog dialog(QApplication::activeWindow(), "Open", start, toQtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile also accepts a typed name, and the default suffix is added to a name typed without
    // one.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(toQt(defaultExt));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // Only an accepted open updates the remembered folder, and saving leaves it untouched.
    remembered::setLastFolder(QFileInfo(dialog.selectedFiles().first()).absolutePath());
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

std::string QtFileDialogs::saveFile(const std::string& filter, const std::string& defaultExt,
                                    const std::string& initialDir) {
    QFileDialog dialog(QApplication::activeWindow(), "Save As", pathTextToQt(initialDir), toQtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The save dialog returns the chosen path without asking whether to overwrite.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(toQt(defaultExt));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

std::string QtFileDialogs::chooseFolder(const std::string& title, const std::string& initialDir) {
    const QString folder =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), toQt(title), pathTextToQt(initialDir));
    // A cancelled dialog gives an empty QString, returned as an empty std::string.
    return folder.isEmpty() ? std::string() : QFile::encodeName(folder).toStdString();
}

void QtShell::openUrl(const std::string& url) {
    // The text is parsed as a URL as it stands and handed to the desktop's default handler.
    QDesktopServices::openUrl(QUrl(toQt(url)));
}

} // namespace brevane::qt
