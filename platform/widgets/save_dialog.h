// The save dialog, and the picture types it offers.
#pragma once

#include <QString>

class QWidget;

namespace orvandel {

// The picture types a save offers, for Qt's file dialog: bitmap, PNG and
// SVG, described in the user's language.
QString PictureFilter();

// Asks the user for the name of a file to save. Tests put a double in its
// place; the program's own asks with Qt's save dialog, which also asks before
// an existing file is replaced and asks again when the name is blank. It is
// Qt's own dialog on every desktop, for the check box it adds below the
// file's name.
class TSaveDialog {
public:
    virtual ~TSaveDialog() = default;

    // The extension added to a name typed without one: the default's at
    // first, then that of the filter the user picks.
    QString DefaultExt = "bmp";
    // Qt's filter list, entries apart by ";;", each naming its extension.
    QString Filter = PictureFilter();
    QString FileName;
    // The folder the dialog opens in; empty for the current folder.
    QString InitialDir;
    // The dialog's check box "as shown, with crossing markers and
    // statistics": off at first, then as the user last left it.
    bool AsShown = false;

    // True when the user confirmed a name, which is then in FileName.
    virtual bool Execute(QWidget* parent);
};

}  // namespace orvandel
