// A picture saved through the real program's own dialog, as a user saves it,
// and read back.
#pragma once

#include <optional>

#include <QImage>
#include <QString>
#include <QStringList>

#include "image_file_reader.h"
#include "program_under_x.h"

namespace orvandel {

// Saves through the program's own dialog as a user does: Ctrl+S, then, in
// the dialog, the name, the keys given (alt+a checks "as shown", which a
// button's mnemonic does a moment later) and Enter.
// Waits for the file and decodes it; nothing when none came.
std::optional<DecodedImage> SaveThroughTheDialog(ProgramUnderX& program, const QString& path,
                                                 const QStringList& keys = {});

// What the program has put on the clipboard, read back by xclip as PNG
// through a file in folder; nothing when there is no picture there.
std::optional<DecodedImage> ClipboardPicture(const ProgramUnderX& program, const QString& folder);

// Reads the clipboard again and again until it holds expected or the time
// runs out; what it held last, nothing when it never held a picture.
std::optional<DecodedImage> WaitForClipboardPicture(const ProgramUnderX& program, const QString& folder,
                                                    const QImage& expected);

}  // namespace orvandel
