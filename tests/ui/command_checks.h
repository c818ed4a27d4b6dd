// What the window's commands must leave behind, checked after each one of a
// random run.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "ui/main_window.h"

namespace orvandel {

// What the commands leave behind, checked right after one ran. Each finding
// is one readable line; none means all holds.

// After "repaint" with no button held: the drawing area shows ScreenPicture
// (exactly, unless a wider pen made the markers outgrow the boxes copied to
// it), and ScreenPicture is BasePicture, plus only crossing markers when
// "intersections" is checked.
std::vector<std::string> CheckRepaintedPictures(TForm1& form);

// After "clipboard": the clipboard holds BasePicture.
std::vector<std::string> CheckClipboard(TForm1& form);

// After "file" named a writable file: the file holds BasePicture.
std::vector<std::string> CheckSavedFile(TForm1& form, const QString& path);

}  // namespace orvandel
