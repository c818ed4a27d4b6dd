/*
 * Turns a path as Qt shows it back into the file system's own bytes, part by part from the left.
 * Each resolved part joins the folder searched for the next, so an undecodable folder name is
 * recovered before its contents are looked up.
 */
#include "platform/native_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <vector>

#include <QFile>

#include "platform/file_target.h"
#include "platform/whole_file.h"

namespace orvandel {
namespace {

// The entries of the folder whose names Qt shows as `shown`.
std::vector<std::string> EntriesShownAs(const std::string& folder, const QString& shown) {
    std::vector<std::string> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    if (!listing) return found;
    while (const dirent* entry = readdir(listing.get())) {
        if (QFile::decodeName(entry->d_name) == shown) found.emplace_back(entry->d_name);
    }
    return found;
}

}  // namespace

std::string NativePathOf(const QString& shown) {
    std::string path = shown.startsWith('/') ? "/" : "";
    for (const QString& part : shown.split('/', Qt::SkipEmptyParts)) {
        const std::string folder = path.empty() ? "." : path;
        std::string name = QFile::encodeName(part).toStdString();
        struct stat status{};
        // Decoding leaves U+FFFD for bytes it cannot read, so encoding may give a name no entry
        // has; lstat lets an exact match win, even a dangling link.
        if (part.contains(QChar::ReplacementCharacter) && lstat(JoinPath(folder, name).c_str(), &status) != 0) {
            const std::vector<std::string> entries = EntriesShownAs(folder, part);
            if (entries.size() > 1) {
                FailToWrite(shown.toStdString(), "more than one name in " + QuotedForMessage(folder) + " shows as " +
                                                     QuotedForMessage(part.toStdString()) + "; rename one of them");
            }
            // With no match the encoded name stays, as for a file yet to be created.
            if (entries.size() == 1) name = entries.front();
        }
        path = JoinPath(folder, name);
    }
    return path;
}

}  // namespace orvandel
