#pragma once
#include <QDialog>
#include <functional>

#include "app/ini.h"

class QPlainTextEdit;

namespace brevane::qt {

/// File > Review Changes on screen: the unified diff of what File > Save would write, read-only,
/// with added lines green and removed lines red. "Save" runs the window's save and closes; "Close"
/// (or Escape) leaves everything as it is.
class ReviewChangesDialog : public QDialog {
    Q_OBJECT
public:
    ReviewChangesDialog(INI& model, const INI::PendingChanges& pending, QWidget* parent);
    /// File > Restore Backup: the same review of what restoring the backups would change; "Restore"
    /// puts them back, reloads and closes.
    ReviewChangesDialog(INI& model, const BackupRestore& restore, QWidget* parent);
    QPlainTextEdit* diffView() const { return m_diff; }

private:
    /// What the dialog says and does: its title, the line above the diff, and the button that carries
    /// out what is reviewed (disabled when there is nothing to carry out).
    struct Purpose {
        QString objectName, title, heading, confirmCaption, confirmName;
        bool canConfirm;
        std::function<void()> confirm;
    };
    ReviewChangesDialog(const Purpose& purpose, const std::string& diff, QWidget* parent);

    QPlainTextEdit* m_diff;
};

} // namespace brevane::qt
