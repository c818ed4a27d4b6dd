#pragma once

#include <memory>

#include <QWidget>

#include "platform/paint_box.h"
#include "render/scene.h"

namespace orvandel {

// The program's one window: the drawing area and, around it, the controls.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Scene& State() { return *scene_; }
    TPaintBox* PaintBox1 = nullptr;

private:
    void FormCreate();

    std::unique_ptr<Scene> scene_;
};

}  // namespace orvandel
