#pragma once
// Edit > Find Setting on screen: a search field and the settings it matches, found as the user types.
// Choosing a match (Enter, double-click) brings its control into view on its tab.
#include <QDialog>
#include <vector>

#include "settings/settings_step.h"

class QLineEdit;
class QTreeWidget;
class QLabel;

namespace brevane::qt {

class MainWindow;

class FindSettingDialog : public QDialog {
    Q_OBJECT
public:
    FindSettingDialog(MainWindow& window, QWidget* parent);

    QLineEdit* field() const { return m_field; }
    QTreeWidget* matches() const { return m_matches; }
    /// Shows the match at `index` of the list: see MainWindow::revealControl.
    void choose(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void search(const QString& text);

    MainWindow& m_window;
    QLineEdit* m_field;
    QTreeWidget* m_matches;
    QLabel* m_nothing;
    /// The first row of each listed control, in list order.
    std::vector<RowInfo> m_found;
};

} // namespace brevane::qt
