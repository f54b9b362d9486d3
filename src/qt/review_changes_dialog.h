#pragma once
#include <QDialog>
#include <functional>

#include "app/ini.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace brevane::qt {

/// File > Review Changes on screen: the unified diff of what File > Save would write, read-only,
/// with added lines green and removed lines red. "Save" runs the window's save and closes; "Close"
/// (or Escape) leaves everything as it is.
class ReviewChangesDialog : public QDialog {
    Q_OBJECT
public:
    ReviewChangesDialog(INI& model, const INI::PendingChanges& pending, QWidget* parent);
    /// File > Restore Backup: the same review of what restoring the backups would change; "Restore"
    /// puts them back, reloads and closes. Above the diff, a list offers the .bak files and every save
    /// the history keeps (newest first, with time and changed settings); choosing one shows its diff.
    ReviewChangesDialog(INI& model, const BackupRestore& restore, QWidget* parent);
    QPlainTextEdit* diffView() const { return m_diff; }
    /// The restore's choices (nullptr in Review Changes): row 0 the .bak files, row N the Nth save.
    QListWidget* restoreChoices() const { return m_choices; }

private:
    /// What the dialog says and does: its title, the line above the diff, and the button that carries
    /// out what is reviewed (disabled when there is nothing to carry out).
    struct Purpose {
        QString objectName, title, heading, confirmCaption, confirmName;
        bool canConfirm;
        std::function<void()> confirm;
    };
    ReviewChangesDialog(const Purpose& purpose, const std::string& diff, QWidget* parent);

    /// Shows the review of restoring `restore` (the heading, the diff, whether Restore may run).
    void showRestore(const BackupRestore& restore);

    QPlainTextEdit* m_diff;
    QLabel* m_heading = nullptr;
    QPushButton* m_confirm = nullptr;
    QListWidget* m_choices = nullptr;
    BackupRestore m_restore;
};

} // namespace brevane::qt
