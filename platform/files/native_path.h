// The file system's own bytes for a path as Qt shows it, so that names that
// are not UTF-8 are saved under their own bytes.
#pragma once

#include <string>

#include <QString>

namespace orvandel {

// The file system's own bytes for a path that Qt shows, such as the one a
// file dialog returns. Qt shows a name that is not UTF-8 with U+FFFD in
// place of each byte it cannot read, so such a name is matched against the
// entries of its folder, part by part; the rest is UTF-8, and a name that
// exists nowhere is taken as shown. Throws PictureFileError when two
// entries of one folder show alike, since the path cannot tell them apart.
std::string NativePathOf(const QString& shown);

}  // namespace orvandel
