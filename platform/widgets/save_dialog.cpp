// Qt's save dialog with the picture types, the blank-name warning and the
// check box of the picture as shown.
#include "platform/widgets/save_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTreeView>

namespace orvandel {
namespace {

// The column of Qt's file list that shows the files' names.
constexpr int kNameColumn = 0;

// The extensions the filter names, "*.bmp" giving "bmp", in order.
QStringList FilterExtensions(const QString& filter) {
    QStringList extensions;
    const QRegularExpression pattern(R"(\*\.(\w+))");
    for (auto match = pattern.globalMatch(filter); match.hasNext();) extensions << match.next().captured(1);
    return extensions;
}

// Only spaces, or nothing before one of the offered extensions: no name a
// user means, and one that a folder listing hides or shows as empty.
bool IsBlankName(const QString& path, const QStringList& extensions) {
    QString name = QFileInfo(path).fileName();
    for (const QString& extension : extensions) {
        if (name.endsWith("." + extension, Qt::CaseInsensitive)) {
            name.chop(extension.size() + 1);
            break;
        }
    }
    return name.trimmed().isEmpty();
}

}  // namespace

// Only the descriptions are the translators'; the masks choose the format.
QString PictureFilter() {
    const auto entry = [](const char* description, const char* extension) {
        return QCoreApplication::translate("SaveDialog", description) + " (*." + extension + ")";
    };
    return entry(QT_TRANSLATE_NOOP("SaveDialog", "bitmap"), "bmp") + ";;" +
           entry(QT_TRANSLATE_NOOP("SaveDialog", "PNG picture"), "png") + ";;" +
           entry(QT_TRANSLATE_NOOP("SaveDialog", "SVG drawing"), "svg");
}

bool TSaveDialog::Execute(QWidget* parent) {
    QFileDialog dialog(parent);
    // A native dialog takes no widgets of the program's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    //: A check box under the file's name: the picture is saved as the drawing area shows it.
    auto* asShown = new QCheckBox(
        QCoreApplication::translate("SaveDialog", "&as shown, with crossing markers and statistics"), &dialog);
    asShown->setChecked(AsShown);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(asShown, grid->rowCount(), 0, 1, -1);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(Filter);
    dialog.setDefaultSuffix(DefaultExt);
    // A name typed without an extension takes the one of the chosen filter.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        const QStringList extensions = FilterExtensions(chosen);
        if (!extensions.isEmpty()) dialog.setDefaultSuffix(extensions.constFirst());
    });
    if (!InitialDir.isEmpty()) dialog.setDirectory(InitialDir);
    // Sizes, types and dates, long in many languages ("Windows-BMP-Bild"),
    // would be cut short in the list's default columns: each takes its
    // texts' width, and the names the rest.
    if (auto* files = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView& columns = *files->header();
        columns.setStretchLastSection(false);
        columns.setSectionResizeMode(QHeaderView::ResizeToContents);
        columns.setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    }
    const QStringList extensions = FilterExtensions(Filter);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (!IsBlankName(chosen, extensions)) {
            FileName = chosen;
            AsShown = asShown->isChecked();
            return true;
        }
        QMessageBox::warning(&dialog, dialog.windowTitle(),
                             QCoreApplication::translate("SaveDialog",
                                                         "The file name is blank: type a name to save under."));
    }
}

}  // namespace orvandel
