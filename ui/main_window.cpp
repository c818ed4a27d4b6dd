#include "ui/main_window.h"

#include "render/pictures.h"

namespace orvandel {

TForm1::TForm1(QWidget* parent) : QWidget(parent), scene_(std::make_unique<Scene>()) {
    setWindowTitle("Orvandel");
    setFixedSize(1154, 1019);
    PaintBox1 = new TPaintBox(this, 8, 8, 1001, 1001);
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    CreateScene(*scene_, PaintBox1->Canvas());
    PaintBox1->OnPaint = [this] { PaintBox1Paint(scene_->Pictures); };
}

}  // namespace orvandel
