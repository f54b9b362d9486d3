#include "qt/find_setting_dialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/control_places.h"
#include "app/heading_words.h"
#include "app/ini.h"
#include "app/setting_search.h"
#include "bindings/bind_catalogue.h"
#include "qt/main_window.h"
#include "qt/qt_text.h"
#include "toolkit/option_button.h"

namespace brevane::qt {

namespace {
enum Column { CaptionColumn, TabColumn, FrameColumn, NameColumn, PlaceColumn };

/// The control to show for a row: the row's own, or for an option group its selected button (else its
/// first). Rows describe controls read-only; the form hands out the control the focus moves to.
tk::Control* controlOf(const RowInfo& row, const tk::Form& form) {
    if (row.control) return form.find(row.control->name());
    if (!row.group || row.group->buttons().empty()) return nullptr;
    tk::OptionButton* selected = row.group->selected();
    return selected ? selected : row.group->buttons().front();
}
/// The heading a bind box stands under: its frames have no caption of their own.
QString bindGroupOf(const BindKeysPage& page, const tk::Control* control) {
    for (int box = 0; box < kBindBoxCount; ++box)
        if (&page.tbx_Bind[box] == control) return toQt(headingWords(kBindCatalogue[box / 2].group));
    return {};
}

} // namespace

FindSettingDialog::FindSettingDialog(MainWindow& window, QWidget* parent)
    : QDialog(parent), m_window(window), m_field(new QLineEdit), m_matches(new QTreeWidget),
      m_nothing(new QLabel("No setting matches")) {
    setObjectName("frmFindSetting");
    setWindowTitle("Find Setting - Brevane");
    resize(760, 420);

    auto* prompt = new QLabel("Find a setting by its caption, control name, INI key or section:");
    prompt->setBuddy(m_field);
    m_field->setObjectName("txtFindSetting");
    m_field->setClearButtonEnabled(true);
    m_field->setPlaceholderText("for example: fov, crosshair, [Engine.PlayerController], tbx_Bind");

    m_matches->setObjectName("lstFindMatches");
    m_matches->setRootIsDecorated(false);
    m_matches->setUniformRowHeights(true);
    m_matches->setAllColumnsShowFocus(true);
    m_matches->setHeaderLabels({"Setting", "Tab", "Frame", "Control", "Line"});
    m_matches->header()->setStretchLastSection(true);
    for (auto [column, width] :
         {std::pair{CaptionColumn, 170}, {TabColumn, 120}, {FrameColumn, 130}, {NameColumn, 110}})
        m_matches->setColumnWidth(column, width);

    connect(m_field, &QLineEdit::textChanged, this, &FindSettingDialog::search);
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        const int current = m_matches->indexOfTopLevelItem(m_matches->currentItem());
        choose(current < 0 ? 0 : current);
    });
    connect(m_matches, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { choose(m_matches->indexOfTopLevelItem(item)); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_field);
    layout->addWidget(m_matches, 1);
    m_nothing->setObjectName("lblNoMatch");
    m_nothing->hide();
    layout->addWidget(m_nothing);
    m_field->setFocus();
}

void FindSettingDialog::search(const QString& text) {
    INI& model = m_window.model();
    m_matches->clear();
    m_found.clear();
    const std::vector<RowInfo> rows = findSettings(managedRows(model.pages), fromQt(text));
    for (const RowInfo& row : rows) {
        // A control with two keys (a resolution's X and Y) is one match: one place to go to.
        if (!m_found.empty() && m_found.back().name == row.name) continue;
        m_found.push_back(row);
        const tk::Control* control = controlOf(row, model.form);
        const MainWindow::Whereabouts where = m_window.whereabouts(control);
        auto* item = new QTreeWidgetItem(m_matches);
        item->setText(CaptionColumn, toQt(row.caption).trimmed());
        item->setText(TabColumn, where.tab);
        item->setText(FrameColumn,
                      where.frame.isEmpty() ? bindGroupOf(model.pages.bindKeys, control) : where.frame);
        item->setText(NameColumn, toQt(row.name));
        const QString places = control ? toQt(placesOf(model.pages, *control)) : QString();
        item->setText(PlaceColumn, QString(places).replace('\n', "; "));
        item->setToolTip(PlaceColumn, places);
    }
    if (m_matches->topLevelItemCount() > 0) m_matches->setCurrentItem(m_matches->topLevelItem(0));
    // An empty list says why it is empty, rather than looking like a search that has not run.
    m_nothing->setVisible(rows.empty() && !text.trimmed().isEmpty());
}

void FindSettingDialog::choose(int index) {
    if (index < 0 || index >= int(m_found.size())) return;
    tk::Control* control = controlOf(m_found[index], m_window.model().form);
    if (!control) return;
    // The search goes away so that the control it found, and its outline, can be seen.
    hide();
    m_window.revealControl(control);
}

void FindSettingDialog::keyPressEvent(QKeyEvent* event) {
    // Up and down in the field walk the list, so the hand need not leave the keyboard.
    if (m_field->hasFocus() && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)) {
        QApplication::sendEvent(m_matches, event);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace brevane::qt
