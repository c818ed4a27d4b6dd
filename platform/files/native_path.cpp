// Matching a name that Qt shows against the entries of its folder, part by
// part.
#include "platform/files/native_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include <QFile>

#include "platform/files/file_target.h"
#include "platform/files/picture_file_error.h"
#include "platform/files/picture_file_texts.h"

namespace orvandel {
namespace {

// The entries of the folder whose names Qt shows as `shown`.
std::vector<std::string> EntriesShownAs(const std::string& folder, const QString& shown) {
    std::vector<std::string> found;
    DIR* listing = opendir(folder.c_str());
    // A folder that cannot be opened counts as having no match, so the caller keeps the name as
    // shown.
    if (!listing) return found;
    while (const dirent* entry = readdir(listing)) {
        // The comparison is made in decoded form, but the entry's raw bytes are what is kept.
        if (QFile::decodeName(entry->d_name) == shown) found.emplace_back(entry->d_name);
    }
    closedir(listing);
    return found;
}

QString AmbiguousName(const std::string& folder, const QString& part) {
    return PictureFileTexts::tr("more than one name in \"%1\" shows as \"%2\"; rename one of them")
        .arg(ShownName(folder), part);
}

}  // namespace

std::string NativePathOf(const QString& shown) {
    std::string path = shown.startsWith('/') ? "/" : "";
    // Parts are resolved left to right, so each folder searched is already in its own bytes. Empty
    // parts are skipped: "a//b/" gives "a/b".
    for (const QString& part : shown.split('/', Qt::SkipEmptyParts)) {
        const std::string folder = path.empty() ? "." : path;
        std::string name = QFile::encodeName(part).toStdString();
        struct stat status{};
        // The folder is listed only when the part holds U+FFFD and no entry has exactly the
        // encoded name. lstat lets a dangling link count as an entry.
        if (part.contains(QChar::ReplacementCharacter) && lstat(JoinPath(folder, name).c_str(), &status) != 0) {
            const std::vector<std::string> entries = EntriesShownAs(folder, part);
            if (entries.size() > 1) {
                throw CannotWrite(shown.toStdString(), AmbiguousName(folder, part));
            }
            // With no match the encoded name stands, as for a file yet to be created.
            if (entries.size() == 1) name = entries.front();
        }
        path = JoinPath(folder, name);
    }
    return path;
}

}  // namespace orvandel
