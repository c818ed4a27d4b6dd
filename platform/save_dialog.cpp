#include "platform/save_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace orvandel {
namespace {

// Only spaces, or nothing before the default extension: no name a user
// means, and one that a folder listing hides or shows as empty.
bool IsBlankName(const QString& path, const QString& defaultExt) {
    QString name = QFileInfo(path).fileName();
    const QString extension = "." + defaultExt;
    if (name.endsWith(extension, Qt::CaseInsensitive)) name.chop(extension.size());
    return name.trimmed().isEmpty();
}

}  // namespace

bool TSaveDialog::Execute(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(Filter);
    dialog.setDefaultSuffix(DefaultExt);
    if (!InitialDir.isEmpty()) dialog.setDirectory(InitialDir);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (!IsBlankName(chosen, DefaultExt)) {
            FileName = chosen;
            return true;
        }
        QMessageBox::warning(&dialog, dialog.windowTitle(),
                             "The file name is blank: type a name to save under.");
    }
}

}  // namespace orvandel
