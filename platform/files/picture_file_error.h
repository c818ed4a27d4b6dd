// PictureFileError, what every refused or failed write throws, and the parts
// its one line is made of; apart from the writer, since the checks of where
// a write lands and the names of a dialog refuse in the same words.
#pragma once

#include <stdexcept>
#include <string>

#include <QString>

namespace orvandel {

// A file that could not be written; what() names the file and the reason,
// on one line, in the user's language where the program has translations
// loaded.
class PictureFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error for a file that cannot be written for the reason given.
PictureFileError CannotWrite(const std::string& path, const QString& reason);

// A name as a message shows it: escaped as EscapedForMessage does.
QString ShownName(const std::string& name);

// The system's reason for an error number, in the user's language where the
// C library has it in the locale's.
QString SystemReason(int error);

}  // namespace orvandel
