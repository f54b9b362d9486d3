/*
 * Builds the review dialog. Both public constructors fill a Purpose (title, heading, confirm
 * caption and action) and delegate to the private constructor, which lays out the heading, a
 * read-only monospaced diff coloured by DiffHighlighter, and the confirm and Close buttons. The
 * restore constructor then inserts a list of backups between the heading and the diff. Picking a
 * row computes a new BackupRestore, and showRestore refreshes the heading, the diff and the
 * confirm button. m_restore keeps the last one shown, which is what Restore applies.
 */
#include "qt/review_changes_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSyntaxHighlighter>
#include <QVBoxLayout>

#include "documents/save_history.h"
#include "qt/qt_text.h"
#include "qt/raw_text.h"

namespace brevane::qt {

namespace {

/// Colours the lines of a unified diff the way diff viewers do.
class DiffHighlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    // Called once per line of the diff. "+++" and "---" are tested before a single '+' or '-' so
    // that file headers are made bold rather than coloured as added or removed lines.
    void highlightBlock(const QString& line) override {
        QTextCharFormat format;
        if (line.startsWith("+++") || line.startsWith("---")) {
            format.setFontWeight(QFont::Bold);
        } else if (line.startsWith("@@")) {
            format.setForeground(QColor(0x1f, 0x4e, 0x9c));
        } else if (line.startsWith('+')) {
            format.setForeground(QColor(0x0b, 0x6a, 0x1f));
            format.setBackground(QColor(0xe6, 0xf6, 0xe6));
        } else if (line.startsWith('-')) {
            format.setForeground(QColor(0x9c, 0x12, 0x12));
            format.setBackground(QColor(0xfb, 0xe9, 0xe9));
        } else {
            // Context lines keep the default format.
            return;
        }
        setFormat(0, int(line.size()), format);
    }
};

} // namespace

// The lambda holds model by reference, so the model must outlive the dialog. Save is enabled only
// when the diff is not empty.
ReviewChangesDialog::ReviewChangesDialog(INI& model, const INI::PendingChanges& pending, QWidget* parent)
    : ReviewChangesDialog(
          Purpose{"frmReviewChanges", "Review Changes - Brevane",
                  pending.diff.empty() ? "File > Save would write User.ini and UT2004.ini as they are now in " +
                                             pathTextToQt(pending.folder) + ": nothing has changed."
                                       : "File > Save would make these changes to the files in " +
                                             pathTextToQt(pending.folder) + ":",
                  "&Save", "cmdReviewSave", !pending.diff.empty(),
                  // The save reports its own failure; the review closes either way, as what it showed is stale.
                  [&model] { model.frmFileSave_Click(); }},
          pending.diff, parent) {}

namespace {
QString restoreHeading(const BackupRestore& restore) {
    // A failed review shows only its error, and the constructor's condition also keeps Restore
    // disabled.
    if (!restore.ok) return toQt(restore.error);
    // Generation 0 is the .bak pair beside the files; generation 3 reads "the files of before save
    // 3 of the history".
    const QString what = restore.generation > 0
                             ? QString("the files of before save %1 of the history").arg(restore.generation)
                             : QString("User.ini.bak and UT2004.ini.bak");
    if (restore.diff.empty())
        return what + " hold what the files in " + pathTextToQt(restore.folder) +
               " hold now: restoring them would change nothing.";
    return "Restoring " + what + " would make these changes to the files in " + pathTextToQt(restore.folder) +
           ". The files replaced become the new backups and the newest save of the history, so restoring "
           "again undoes it; changes not saved yet are dropped.";
}
} // namespace

ReviewChangesDialog::ReviewChangesDialog(INI& model, const BackupRestore& restore, QWidget* parent)
    : ReviewChangesDialog(Purpose{"frmRestoreBackup", "Restore Backup - Brevane", restoreHeading(restore),
                                  "&Restore", "cmdReviewRestore", restore.ok && !restore.diff.empty(),
                                  [this, &model] { model.restoreReviewedBackups(m_restore); }},
                          restore.diff, parent) {
    // A delegating constructor cannot initialise members, so m_restore is assigned here. The
    // lambda above cannot run before this point.
    m_restore = restore;
    const std::vector<HistoryEntry> history = listHistory(restore.folder);
    m_choices = new QListWidget;
    m_choices->setObjectName("lstRestoreChoices");
    // With the .bak pair in row 0, a row's index is the generation passed to reviewBackupRestore
    // and given to setCurrentRow below.
    m_choices->addItem("User.ini.bak and UT2004.ini.bak, beside the files (before the latest save)");
    for (const HistoryEntry& entry : history) {
        QString changed;
        for (const std::string& name : entry.changed)
            changed += (changed.isEmpty() ? "" : ", ") + toQt(name);
        m_choices->addItem(QString("%1.  Before the save of %2%3")
                               .arg(entry.number)
                               .arg(toQt(entry.time))
                               .arg(changed.isEmpty() ? QString() : "  -  changed: " + changed));
    }
    m_choices->setMaximumHeight(150);
    // Set before the connect below, so choosing the initial row does not recompute the restore
    // already shown.
    m_choices->setCurrentRow(restore.generation);
    // layout() is the QVBoxLayout made by the private constructor; index 1 places the list between
    // the heading and the diff.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, m_choices);
    connect(m_choices, &QListWidget::currentRowChanged, this, [this, folder = restore.folder](int row) {
        // Row is -1 when the list loses its current item, and nothing is shown then.
        if (row >= 0) showRestore(reviewBackupRestore(folder, row));
    });
}

void ReviewChangesDialog::showRestore(const BackupRestore& restore) {
    m_restore = restore;
    m_heading->setText(restoreHeading(restore));
    m_diff->setPlainText(toLinesForReading(restore.diff));
    // Same condition as the constructor's canConfirm.
    m_confirm->setEnabled(restore.ok && !restore.diff.empty());
}

ReviewChangesDialog::ReviewChangesDialog(const Purpose& purpose, const std::string& diff, QWidget* parent)
    : QDialog(parent), m_diff(new QPlainTextEdit) {
    setObjectName(purpose.objectName);
    setWindowTitle(purpose.title);
    // The dialog deletes itself when closed, so no pointer to it may be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 560);

    auto* heading = m_heading = new QLabel(purpose.heading);
    heading->setObjectName("lblReviewHeading");
    heading->setWordWrap(true);
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_diff->setObjectName("txtReviewDiff");
    m_diff->setReadOnly(true);
    // Keeps each diff line on one row, so the highlighting of a line stays on that row.
    m_diff->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_diff->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_diff->setPlainText(toLinesForReading(diff));
    // Parented to the document, which owns and deletes it.
    new DiffHighlighter(m_diff->document());

    auto* buttons = new QDialogButtonBox;
    QPushButton* confirm = m_confirm = buttons->addButton(purpose.confirmCaption, QDialogButtonBox::AcceptRole);
    confirm->setObjectName(purpose.confirmName);
    confirm->setEnabled(purpose.canConfirm);
    QPushButton* close = buttons->addButton("&Close", QDialogButtonBox::RejectRole);
    close->setObjectName("cmdReviewClose");
    // Enter closes the dialog rather than saving or restoring.
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The action runs before accept(), so a failure it reports appears while the dialog is still
    // open.
    connect(confirm, &QPushButton::clicked, this, [this, action = purpose.confirm] {
        action();
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_diff, 1);
    layout->addWidget(buttons);
    // Focus on the diff lets the keyboard scroll it at once.
    m_diff->setFocus();
}

} // namespace brevane::qt
