// Reading a folder's state and telling two states apart.
#include "folder_state.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace orvandel {

FolderState ReadFolderState(const QString& folder) {
    FolderState state;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        // Relative names let states of two different folders be compared as well.
        EntryState& recorded = state[QDir(folder).relativeFilePath(entry.filePath())];
        recorded.Folder = entry.isDir();
        // A folder's own time moves with any passing temporary file; only
        // what stays behind in it counts.
        if (recorded.Folder) continue;
        recorded.Modified = entry.lastModified();
        QFile file(entry.filePath());
        // A file that cannot be opened keeps empty contents, so only its time can then reveal a
        // change.
        if (file.open(QIODevice::ReadOnly)) recorded.Contents = file.readAll();
    }
    return state;
}

std::string Changes(const FolderState& before, const FolderState& after) {
    std::string changes;
    for (const auto& [name, entry] : before) {
        const auto now = after.find(name);
        if (now == after.end()) {
            // A renamed entry appears twice, as removed under the old name and added under the
            // new.
            changes += "removed " + name.toStdString() + '\n';
        } else if (!(now->second == entry)) {
            changes += "changed " + name.toStdString() + '\n';
        }
    }
    for (const auto& [name, entry] : after) {
        if (!before.contains(name)) changes += "added " + name.toStdString() + '\n';
    }
    return changes;
}

}  // namespace orvandel
