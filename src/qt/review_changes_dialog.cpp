#include "qt/review_changes_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSyntaxHighlighter>
#include <QVBoxLayout>

#include "qt/qt_text.h"
#include "qt/raw_text.h"

namespace brevane::qt {

namespace {

/// Colours the lines of a unified diff the way diff viewers do.
class DiffHighlighter : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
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
            return;
        }
        setFormat(0, int(line.size()), format);
    }
};

} // namespace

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

ReviewChangesDialog::ReviewChangesDialog(INI& model, const BackupRestore& restore, QWidget* parent)
    : ReviewChangesDialog(
          Purpose{"frmRestoreBackup", "Restore Backup - Brevane",
                  restore.diff.empty()
                      ? "User.ini.bak and UT2004.ini.bak in " + pathTextToQt(restore.folder) +
                            " hold what the files hold now: restoring them would change nothing."
                      : "Restoring User.ini.bak and UT2004.ini.bak would make these changes to the files in " +
                            pathTextToQt(restore.folder) +
                            ". The files replaced become the new backups, so restoring again undoes it; "
                            "changes not saved yet are dropped.",
                  "&Restore", "cmdReviewRestore", !restore.diff.empty(),
                  [&model, restore] { model.restoreReviewedBackups(restore); }},
          restore.diff, parent) {}

ReviewChangesDialog::ReviewChangesDialog(const Purpose& purpose, const std::string& diff, QWidget* parent)
    : QDialog(parent), m_diff(new QPlainTextEdit) {
    setObjectName(purpose.objectName);
    setWindowTitle(purpose.title);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(860, 560);

    auto* heading = new QLabel(purpose.heading);
    heading->setObjectName("lblReviewHeading");
    heading->setWordWrap(true);
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_diff->setObjectName("txtReviewDiff");
    m_diff->setReadOnly(true);
    m_diff->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_diff->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_diff->setPlainText(toLinesForReading(diff));
    new DiffHighlighter(m_diff->document());

    auto* buttons = new QDialogButtonBox;
    QPushButton* confirm = buttons->addButton(purpose.confirmCaption, QDialogButtonBox::AcceptRole);
    confirm->setObjectName(purpose.confirmName);
    confirm->setEnabled(purpose.canConfirm);
    QPushButton* close = buttons->addButton("&Close", QDialogButtonBox::RejectRole);
    close->setObjectName("cmdReviewClose");
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(confirm, &QPushButton::clicked, this, [this, action = purpose.confirm] {
        action();
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_diff, 1);
    layout->addWidget(buttons);
    m_diff->setFocus();
}

} // namespace brevane::qt
