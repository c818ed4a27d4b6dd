#include "cli/commands.h"

#include <memory>

#include <QString>

#include "platform/bitmap.h"
#include "platform/picture_file.h"
#include "render/figure.h"
#include "render/scene.h"

namespace orvandel {
namespace {

PictureFormat FormatOf(const std::string& path) {
    const QString name = QString::fromStdString(path).toLower();
    if (name.endsWith(".bmp")) return PictureFormat::Bmp;
    if (name.endsWith(".png")) return PictureFormat::Png;
    throw UsageError("cannot tell the picture type of '" + path + "': the name must end in .bmp or .png");
}

// A window-less stand-in for the drawing area: the bitmap FlushScreen copies to.
struct HeadlessScene {
    TBitmap DrawingArea{1001, 1001};
    std::unique_ptr<Scene> State = std::make_unique<Scene>();
};

std::unique_ptr<HeadlessScene> MakeScene(int edgeCount) {
    auto headless = std::make_unique<HeadlessScene>();
    SetEdgeCount(headless->State->Model, static_cast<std::uint8_t>(edgeCount));
    CreateScene(*headless->State, headless->DrawingArea.Canvas());
    RefreshAll(headless->State->Pictures);
    return headless;
}

void Render(const Arguments& arguments) {
    const PictureFormat format = FormatOf(arguments.OutputPath);
    const auto headless = MakeScene(arguments.EdgeCount);
    WritePictureFile(headless->State->Pictures.BasePicture.Image(),
                     QString::fromStdString(arguments.OutputPath), format);
}

}  // namespace

void RunCommand(const Arguments& arguments, std::ostream& out) {
    switch (arguments.Command) {
        case Subcommand::Help:
            out << UsageText();
            break;
        case Subcommand::Render:
            Render(arguments);
            break;
        case Subcommand::Stats:
            break;
    }
}

}  // namespace orvandel
