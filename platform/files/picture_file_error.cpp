// A refused write's one line: the name escaped, the reason in the user's
// language.
#include "platform/files/picture_file_error.h"

#include <cstring>

#include "platform/files/picture_file_texts.h"
#include "platform/text/message_text.h"

namespace orvandel {

QString ShownName(const std::string& name) { return QString::fromStdString(EscapedForMessage(name)); }

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

PictureFileError CannotWrite(const std::string& path, const QString& reason) {
    return PictureFileError(PictureFileTexts::tr("cannot write \"%1\": %2").arg(ShownName(path), reason).toStdString());
}

}  // namespace orvandel
