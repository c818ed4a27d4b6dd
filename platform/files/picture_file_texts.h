// The translation context of the messages of a refused or failed write,
// shared by every file that words one.
#pragma once

#include <QCoreApplication>

namespace orvandel {

// The messages of a refused or failed write, in the user's language where
// the program has its translations loaded: the window does, the command
// line stays English.
struct PictureFileTexts {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

}  // namespace orvandel
