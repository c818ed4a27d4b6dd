// Everything a save could disturb in a folder, to show that a refused save
// changed nothing.
#pragma once

#include <map>
#include <string>

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace orvandel {

struct EntryState {
    bool Folder = false;
    QByteArray Contents;
    QDateTime Modified;
    bool operator==(const EntryState&) const = default;
};

// Everything a save could disturb beneath a folder, hidden entries included,
// keyed by the path relative to the folder.
using FolderState = std::map<QString, EntryState>;

FolderState ReadFolderState(const QString& folder);

// What differs between two states, an entry a line; empty when nothing does.
std::string Changes(const FolderState& before, const FolderState& after);

}  // namespace orvandel
