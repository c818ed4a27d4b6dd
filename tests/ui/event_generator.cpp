// The mix of a random run's events: where presses land, which keys, how long
// a hold lasts.
#include "event_generator.h"

#include <array>
#include <cstring>

namespace orvandel {
namespace {

// Where presses land with nothing held: mostly the drawing area and the
// stepper, which hold the most state.
constexpr std::array<Choice, 23> kPressTargets{{
    {"PaintBox1", 30},  {"Label1", 16},   {"PaintBox2", 4},      {"PaintBox3", 4},
    {"EnlBox", 4},      {"magnBox", 3},   {"BitBtn1", 0.5},      {"BitBtn2", 0.5},
    {"BitBtn3", 1.5},   {"BitBtn4", 1},   {"SpeedButton1", 0.5}, {"CheckBox1", 1.5},
    {"CheckBox2", 1.5}, {"CheckBox3", 1}, {"Label2", 0.2},       {"Label3", 0.3},       {"Label4", 0.2},
    {"Label5", 0.2},    {"Label6", 0.2},  {"Label7", 0.2},       {"Label8", 0.2},
    {"TForm1", 0.5},    {"outside", 0.5},
}};

// Whole clicks on the commands; "repaint" most, as the pictures are checked after it.
constexpr std::array<Choice, 10> kCommands{{
    {"BitBtn1", 1},
    {"BitBtn2", 1},
    {"BitBtn3", 6},
    {"BitBtn4", 2},
    {"SpeedButton1", 0.5},
    {"CheckBox1", 3},
    {"CheckBox2", 2},
    {"CheckBox3", 1.5},
    {"magnBox", 2},
    {"EnlBox", 3},
}};

struct KeyChoice {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    double Weight;
};

// Focus moves and the keys a focused button or check box answers, and every
// key of the window's own: save, copy, copy as shown, repaint, statistics, intersections,
// n up and down from both keyboards' keys, the regions, the magnifier switch
// and zoom, the pen colour both ways and the pen width, undoing and redoing
// a line, dropping a drag, quitting, and n typed in from either keyboard's
// digits, taken back with Backspace.
const std::array<KeyChoice, 48> kKeys{{
    {Qt::Key_Tab, Qt::NoModifier, 5},
    {Qt::Key_Backtab, Qt::ShiftModifier, 3},
    {Qt::Key_Space, Qt::NoModifier, 6},
    {Qt::Key_Return, Qt::NoModifier, 1},
    {Qt::Key_Enter, Qt::KeypadModifier, 0.5},
    {Qt::Key_Escape, Qt::NoModifier, 3},
    {Qt::Key_S, Qt::ControlModifier, 0.5},
    {Qt::Key_C, Qt::ControlModifier, 0.5},
    {Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, 0.3},
    {Qt::Key_F5, Qt::NoModifier, 2},
    {Qt::Key_T, Qt::ControlModifier, 1},
    {Qt::Key_I, Qt::ControlModifier, 1.5},
    {Qt::Key_Plus, Qt::NoModifier, 1.5},
    {Qt::Key_Minus, Qt::NoModifier, 1.5},
    {Qt::Key_Plus, Qt::KeypadModifier, 0.5},
    {Qt::Key_Minus, Qt::KeypadModifier, 0.5},
    {Qt::Key_R, Qt::NoModifier, 0.7},
    {Qt::Key_M, Qt::NoModifier, 1},
    {Qt::Key_Z, Qt::NoModifier, 1},
    {Qt::Key_C, Qt::NoModifier, 1},
    {Qt::Key_C, Qt::ShiftModifier, 0.5},
    {Qt::Key_W, Qt::NoModifier, 1},
    {Qt::Key_Z, Qt::ControlModifier, 2},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 1},
    {Qt::Key_Y, Qt::ControlModifier, 1},
    {Qt::Key_Q, Qt::ControlModifier, 0.05},
    {Qt::Key_A, Qt::NoModifier, 0.3},  // a key nothing answers
    {Qt::Key_Backspace, Qt::NoModifier, 0.3},
    {Qt::Key_0, Qt::NoModifier, 0.1},
    {Qt::Key_1, Qt::NoModifier, 0.3},
    {Qt::Key_2, Qt::NoModifier, 0.2},
    {Qt::Key_3, Qt::NoModifier, 0.1},
    {Qt::Key_4, Qt::NoModifier, 0.1},
    {Qt::Key_5, Qt::NoModifier, 0.1},
    {Qt::Key_6, Qt::NoModifier, 0.1},
    {Qt::Key_7, Qt::NoModifier, 0.1},
    {Qt::Key_8, Qt::NoModifier, 0.1},
    {Qt::Key_9, Qt::NoModifier, 0.1},
    {Qt::Key_0, Qt::KeypadModifier, 0.05},
    {Qt::Key_1, Qt::KeypadModifier, 0.1},
    {Qt::Key_2, Qt::KeypadModifier, 0.05},
    {Qt::Key_3, Qt::KeypadModifier, 0.05},
    {Qt::Key_4, Qt::KeypadModifier, 0.05},
    {Qt::Key_5, Qt::KeypadModifier, 0.05},
    {Qt::Key_6, Qt::KeypadModifier, 0.05},
    {Qt::Key_7, Qt::KeypadModifier, 0.05},
    {Qt::Key_8, Qt::KeypadModifier, 0.05},
    {Qt::Key_9, Qt::KeypadModifier, 0.05},
}};

// Above 30 the walk leans down, so n spends little time where searches are
// slow; at the bottom it leans up, as n = 3 has no crossings to draw.
double ChanceToStepUp(int n) {
    if (n <= 5) return 0.85;
    if (n <= 12) return 0.65;
    if (n <= 25) return 0.5;
    if (n <= 40) return 0.3;
    return 0.2;
}

RandomEvent Only(Action what) {
    RandomEvent event;
    event.What = what;
    return event;
}

bool IsButton(const char* name) {
    return std::strncmp(name, "BitBtn", 6) == 0 || std::strcmp(name, "SpeedButton1") == 0;
}

bool IsCheckBox(const char* name) { return std::strncmp(name, "CheckBox", 8) == 0; }

}  // namespace

std::vector<QKeySequence> KeysInTheMix() {
    std::vector<QKeySequence> keys;
    for (const KeyChoice& choice : kKeys) keys.emplace_back(choice.Modifiers | choice.Key);
    return keys;
}

EventGenerator::EventGenerator(std::uint64_t seed, TForm1& form, const PointerDriver& driver)
    : random_(seed), form_(form), driver_(driver), controls_(ControlsOf(form)) {}

RandomEvent EventGenerator::Next() {
    const int pause = Chance(0.05) ? Uniform(400, 2000) : Uniform(0, 300);
    RandomEvent event;
    if (!driver_.Held()) {
        event = WithNothingHeld();
    } else if (driver_.Grabber() == form_.Label1) {
        event = WhileHoldingTheStepper();
    } else {
        event = WhileHolding();
    }
    event.PauseBefore = pause;
    return event;
}

RandomEvent EventGenerator::WithNothingHeld() {
    const bool ticking = form_.Timer1->isActive();
    switch (Weighted({40, 25, 22, 2, ticking ? 5.0 : 0.0, 1, 10})) {
        case 6:
            return PressAKey();
        case 0:
            return PressOnAControl();
        case 1:
            return Hover();
        case 2:
            return ClickACommand();
        case 3: {
            RandomEvent event = ClickACommand();
            event.What = Action::DoubleClick;
            return event;
        }
        case 4:
            return Only(Action::Tick);
        default:
            return Only(Action::Expose);
    }
}

RandomEvent EventGenerator::WhileHoldingTheStepper() {
    const bool ticking = form_.Timer1->isActive();
    if (plannedTicks_ > 0 && ticking && Chance(0.85)) {
        --plannedTicks_;
        return Only(Action::Tick);
    }
    switch (Weighted({plannedTicks_ > 0 ? 1.0 : 12.0, ticking ? 2.0 : 0.0, 1.5, 1, 1.5})) {
        case 4:
            return PressAKey();
        case 0:
            return ReleaseAHeldButton();
        case 1:
            return Only(Action::Tick);
        case 2:
            return DragMove();
        default:
            return SecondPress();
    }
}

RandomEvent EventGenerator::WhileHolding() {
    const bool ticking = form_.Timer1->isActive();
    switch (Weighted({60, 30, 6, ticking ? 4.0 : 0.0, 12})) {
        case 4:
            return PressAKey();
        case 0:
            return DragMove();
        case 1:
            return ReleaseAHeldButton();
        case 2:
            return SecondPress();
        default:
            return Only(Action::Tick);
    }
}

// Now and then the last press comes again at once, which makes a double click.
RandomEvent EventGenerator::PressOnAControl() {
    if (lastPress_.What == Action::Press && Chance(0.1)) return lastPress_;
    const NamedControl where = Control(Pick(kPressTargets));
    const bool stepper = where.Widget == form_.Label1;
    RandomEvent event = Pointer(Action::Press, where, stepper ? StepperButton() : AnyButton());
    if (stepper) {
        const std::size_t length = Weighted({85, 12, 3});
        plannedTicks_ = length == 0   ? Uniform(0, 4)
                        : length == 1 ? Uniform(5, 15)
                                      : Uniform(20, 60);
    }
    lastPress_ = event;
    return event;
}

// A command is clicked where a user would: buttons and check boxes with the
// left button near their middle or their box, the magnifier controls with any.
RandomEvent EventGenerator::ClickACommand() {
    const char* command = Pick(kCommands);
    const NamedControl where = Control(command);
    RandomEvent event = Pointer(Action::Click, where, Qt::LeftButton);
    const QRect r = where.Widget->rect();
    if (IsButton(command)) {
        event.At = r.center() + QPoint(Uniform(-20, 20), Uniform(-5, 5));
    } else if (IsCheckBox(command)) {
        event.At = {Uniform(2, 12), Uniform(3, 13)};
    } else {
        event.Button = AnyButton();
    }
    return event;
}

RandomEvent EventGenerator::Hover() {
    switch (Weighted({60, 30, 10})) {
        case 0:
            return Pointer(Action::Move, Control("PaintBox1"), Qt::NoButton);
        case 1:
            return Pointer(Action::Move, AnyControl(), Qt::NoButton);
        default: {
            RandomEvent event = Only(Action::Move);
            event.At = FarPoint();
            return event;
        }
    }
}

RandomEvent EventGenerator::SecondPress() {
    std::vector<Qt::MouseButton> free;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (!(driver_.Held() & b)) free.push_back(b);
    }
    if (free.empty()) return ReleaseAHeldButton();
    const Qt::MouseButton button = free[IndexBelow(free.size())];
    RandomEvent event = DragMove();
    event.What = Action::Press;
    event.Button = button;
    return event;
}

RandomEvent EventGenerator::ReleaseAHeldButton() {
    std::vector<Qt::MouseButton> held;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (driver_.Held() & b) held.push_back(b);
    }
    RandomEvent event = DragMove();
    event.What = Action::Release;
    event.Button = held[IndexBelow(held.size())];
    event.MovesFirst = Chance(0.5);
    return event;
}

// During a hold the pointer roams: over the grabbing control, across the
// drawing area, onto other controls and far beyond the window.
RandomEvent EventGenerator::DragMove() {
    const QWidget* grabber = driver_.Grabber();
    switch (Weighted({grabber != nullptr ? 35.0 : 0.0, 30, 15, 20})) {
        case 0:
            return Pointer(Action::Move, Find(controls_, grabber), Qt::NoButton);
        case 1:
            return Pointer(Action::Move, Control("PaintBox1"), Qt::NoButton);
        case 2:
            return Pointer(Action::Move, AnyControl(), Qt::NoButton);
        default: {
            RandomEvent event = Pointer(Action::Move, Control("PaintBox1"), Qt::NoButton);
            event.At = FarPoint();
            return event;
        }
    }
}

// Plus and minus follow the same lean as the stepper's buttons. With lines
// to take back or to draw again, undo and redo come often, so runs reach
// chains of them before the figure is redrawn. Quitting comes only with no
// button held, since the window is shown again at once.
RandomEvent EventGenerator::PressAKey() {
    std::vector<double> weights;
    for (const KeyChoice& choice : kKeys) weights.push_back(choice.Weight);
    KeyChoice key = kKeys[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
    const BaseContents& base = form_.State().Base;
    if (!base.Lines.empty() && Chance(0.3)) {
        key = {Qt::Key_Z, Qt::ControlModifier, 0};
    } else if (!base.Undone.empty() && Chance(0.3)) {
        key = Chance(0.5) ? KeyChoice{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 0}
                          : KeyChoice{Qt::Key_Y, Qt::ControlModifier, 0};
    }
    if (key.Key == Qt::Key_Plus || key.Key == Qt::Key_Minus) {
        key.Key = Chance(ChanceToStepUp(form_.State().Model.EdgeCount)) ? Qt::Key_Plus : Qt::Key_Minus;
    }
    if (key.Key == Qt::Key_Q && driver_.Held()) key = {Qt::Key_Escape, Qt::NoModifier, 0};
    // A typed n above 30 would keep the run where searches are slow: the
    // number is entered before its second digit makes it so large.
    if (key.Key >= Qt::Key_0 && key.Key <= Qt::Key_9 && form_.TypedN().Editing() &&
        form_.TypedN().Digits().size() == 1 && form_.TypedN().Digits().toInt() * 10 + (key.Key - Qt::Key_0) > 30) {
        key = {Qt::Key_Return, Qt::NoModifier, 0};
    }
    RandomEvent event = Only(Action::Key);
    event.Key = key.Key;
    event.Modifiers = key.Modifiers;
    return event;
}

Qt::MouseButton EventGenerator::StepperButton() {
    if (Chance(0.05)) return Qt::MiddleButton;
    return Chance(ChanceToStepUp(form_.State().Model.EdgeCount)) ? Qt::LeftButton : Qt::RightButton;
}

Qt::MouseButton EventGenerator::AnyButton() {
    switch (Weighted({60, 25, 15})) {
        case 0:
            return Qt::LeftButton;
        case 1:
            return Qt::RightButton;
        default:
            return Qt::MiddleButton;
    }
}

template <std::size_t N>
const char* EventGenerator::Pick(const std::array<Choice, N>& choices) {
    std::vector<double> weights;
    for (const Choice& choice : choices) weights.push_back(choice.Weight);
    return choices[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)]
        .Name;
}

NamedControl EventGenerator::AnyControl() { return controls_[IndexBelow(controls_.size())]; }

NamedControl EventGenerator::Control(const char* name) const {
    for (const NamedControl& control : controls_) {
        if (std::strcmp(control.Name, name) == 0) return control;
    }
    return {"outside", nullptr};
}

QPoint EventGenerator::PointIn(const NamedControl& control) {
    if (control.Widget == nullptr) return FarPoint();
    if (control.Widget == form_.PaintBox1) return AreaPoint();
    if (control.Widget == &form_) return {Uniform(1011, 1021), Uniform(0, 1018)};
    if (Chance(0.15)) return EdgePoint(*control.Widget);
    return {Uniform(0, control.Widget->width() - 1), Uniform(0, control.Widget->height() - 1)};
}

// Vertices and the lens are small targets that uniform points would rarely hit.
QPoint EventGenerator::AreaPoint() {
    const Scene& scene = form_.State();
    const LensState& lens = form_.Lens();
    switch (Weighted({35, lens.MagnifierOn ? 20.0 : 0.0, 30, 15})) {
        case 0: {
            const Vertex& v = scene.Model.Vertices(Uniform(1, scene.Model.EdgeCount));
            return {v.Px + Uniform(-6, 6), v.Py + Uniform(-6, 6)};
        }
        case 1:
            return {lens.LensX + Uniform(-62, 62), lens.LensY + Uniform(-62, 62)};
        case 2:
            return {Uniform(0, 1000), Uniform(0, 1000)};
        default:
            return EdgePoint(*form_.PaintBox1);
    }
}

QPoint EventGenerator::EdgePoint(const QWidget& widget) {
    const auto coordinate = [this](int size) {
        const std::array<int, 7> edges{-2, -1, 0, 1, size - 2, size - 1, size};
        return Chance(0.3) ? Uniform(-1, size) : edges[IndexBelow(edges.size())];
    };
    return {coordinate(widget.width()), coordinate(widget.height())};
}

QPoint EventGenerator::FarPoint() {
    if (Chance(0.5)) return {Uniform(-40000, 40000), Uniform(-40000, 40000)};
    return {Uniform(-1500, 2500), Uniform(-1500, 2500)};
}

RandomEvent EventGenerator::Pointer(Action what, const NamedControl& where,
                                    Qt::MouseButton button) {
    RandomEvent event = Only(what);
    event.Where = where;
    event.At = PointIn(where);
    event.Button = button;
    return event;
}

int EventGenerator::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

std::size_t EventGenerator::IndexBelow(std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
}

bool EventGenerator::Chance(double probability) {
    return std::bernoulli_distribution(probability)(random_);
}

std::size_t EventGenerator::Weighted(std::initializer_list<double> weights) {
    return std::discrete_distribution<std::size_t>(weights)(random_);
}

}  // namespace orvandel
