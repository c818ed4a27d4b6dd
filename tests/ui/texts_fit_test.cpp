// Every text of the window, in every language, measured against the box it
// is drawn in, at the design size and at the smallest scale the window is
// shown at: nothing clipped, nothing past its control, the window's edge or
// the statistics panel's frame, and no control moved.
#include <algorithm>
#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "app/translations.h"
#include "platform/canvas/font.h"
#include "platform/text/format.h"
#include "platform/widgets/presentation.h"
#include "render/statistics_panel.h"
#include "translation_file.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

const QString kTranslations = ORVANDEL_SOURCE_DIR "/translations";

// "en" stands for the texts as written.
std::vector<std::string> Languages(bool withEnglish) {
    std::vector<std::string> languages = TranslatedLanguages(kTranslations);
    if (withEnglish) languages.insert(languages.begin(), "en");
    return languages;
}

struct FitCase {
    std::string Language;
    double Scale;
};

void PrintTo(const FitCase& fit, std::ostream* out) { *out << fit.Language << " at " << fit.Scale; }

std::vector<FitCase> FitCases(bool withEnglish) {
    std::vector<FitCase> cases;
    for (const std::string& language : Languages(withEnglish)) {
        for (double scale : {1.0, kSmallestPresentationScale}) cases.push_back({language, scale});
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<FitCase>& info) {
    return info.param.Language + (info.param.Scale == 1.0 ? "_DesignSize" : "_SmallestScale");
}

// The program's translations and Qt's for one language, and a window made
// in that language at a scale.
struct TranslatedWindow {
    TranslatedWindow(const std::string& language, double scale)
        : translations(QStringList{QString::fromStdString(language)}, ORVANDEL_BUILT_TRANSLATIONS,
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) {
        if (language != "en") {
            EXPECT_EQ(translations.ProgramLanguage().toStdString(), language);
        }
        window = std::make_unique<WindowFixture>();
        window->form->SetPresentationScale(scale);
    }
    TForm1& Form() { return *window->form; }

    Translations translations;
    std::unique_ptr<WindowFixture> window;
};

QString TextOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    return {};
}

// Where the text of a button or check box may run: a button's inside, a
// check box's from beside its box to its right edge.
QRect TextRoom(const QAbstractButton& control) {
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = control.text();
    const bool isBox = qobject_cast<const QCheckBox*>(&control) != nullptr;
    const QRect inside = control.style()->subElementRect(
        isBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, &control);
    return isBox ? inside.adjusted(0, 0, control.width() - 1 - inside.right(), 0) : inside;
}

using WindowTexts = ::testing::TestWithParam<FitCase>;

TEST_P(WindowTexts, LieInsideTheirControlsAndTheControlsInsideTheWindow) {
    TranslatedWindow shown(GetParam().Language, GetParam().Scale);
    const QRect window(QPoint(0, 0), shown.Form().size());
    const QList<QWidget*> controls = shown.Form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        const QString text = TextOf(*control);
        const std::string name = text.toStdString();
        EXPECT_TRUE(window.contains(control->geometry())) << name;
        if (text.isEmpty()) continue;
        const QFontMetrics metrics(control->font());
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            EXPECT_LE(metrics.horizontalAdvance(text), TextRoom(*button).width()) << name;
        } else {
            // The ink of the last letter, not only its advance.
            EXPECT_LT(metrics.boundingRect(text).right(), control->width()) << name;
            EXPECT_LE(metrics.horizontalAdvance(text), control->width()) << name;
        }
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                << TextOf(*controls[i]).toStdString() << " covers " << TextOf(*controls[j]).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTexts, ::testing::ValuesIn(FitCases(true)), CaseName);

using TranslatedControls = ::testing::TestWithParam<FitCase>;

// Every control stands where it stands in English; a caption sized to its
// text may change its size and a check box its width, every other control
// keeps its size.
TEST_P(TranslatedControls, StandWhereTheEnglishOnesStand) {
    WindowFixture english;
    english.form->SetPresentationScale(GetParam().Scale);
    TranslatedWindow shown(GetParam().Language, GetParam().Scale);
    const QList<QWidget*> controls = shown.Form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QList<QWidget*> written = english.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(controls.size(), written.size());
    EXPECT_EQ(shown.Form().size(), english.form->size());
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const std::string name = TextOf(*written[i]).toStdString();
        EXPECT_EQ(controls[i]->pos(), written[i]->pos()) << name;
        const auto* label = qobject_cast<const TLabel*>(controls[i]);
        if (label != nullptr && label->AutoSize()) continue;
        EXPECT_EQ(controls[i]->height(), written[i]->height()) << name;
        if (qobject_cast<const QCheckBox*>(controls[i]) == nullptr) {
            EXPECT_EQ(controls[i]->size(), written[i]->size()) << name;
        }
    }
}

// The texts shown are the translation file's, in the controls, the names a
// screen reader says and the statistics panel.
TEST_P(TranslatedControls, ShowTheTextsOfTheTranslationFile) {
    TranslatedWindow shown(GetParam().Language, GetParam().Scale);
    const TranslationFile file =
        ReadTranslationFile(kTranslations + "/orvandel_" + QString::fromStdString(GetParam().Language) + ".ts");
    const auto translated = [&](const char* context, const char* source) {
        return file.Translated(context, source).value_or("(none)");
    };
    TForm1& form = shown.Form();
    EXPECT_EQ(form.BitBtn1->text(), translated("orvandel::TForm1", "file"));
    EXPECT_EQ(form.CheckBox2->text(), translated("orvandel::TForm1", "integer angles"));
    EXPECT_EQ(form.Label7->text(), translated("orvandel::TForm1", "pen width"));
    EXPECT_EQ(form.PaintBox2->accessibleName(), translated("orvandel::TForm1", "pen color"));
    EXPECT_EQ(form.PaintBox2->accessibleDescription(), translated("orvandel::TForm1", "black"));
    EXPECT_EQ(QString::fromStdString(ShownStatisticsRows(form.State())[2].Label),
              translated("StatisticsPanel", "diagonals"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedControls, ::testing::ValuesIn(FitCases(false)), CaseName);

// In English at the design size the window is as it always was: every text
// in the font it was designed with.
TEST(EnglishWindow, KeepsTheFontsItWasDesignedWith) {
    WindowFixture f;
    TForm1& form = *f.form;
    const std::pair<QWidget*, int> designFonts[] = {
        {form.Label5, 13},    {form.BitBtn1, 16}, {form.BitBtn2, 16}, {form.BitBtn3, 16}, {form.BitBtn4, 16},
        {form.CheckBox1, 15}, {form.Label2, 13},  {form.Label1, 21},  {form.Label4, 13},  {form.Label3, 19},
        {form.CheckBox2, 15}, {form.Label8, 13},  {form.Label6, 13},  {form.Label7, 13},  {form.SpeedButton1, 16}};
    for (const auto& [control, pixels] : designFonts) {
        EXPECT_EQ(control->font().pixelSize(), pixels) << TextOf(*control).toStdString();
    }
}

// The extent of a text's ink drawn alone at x in a font: its first and last
// columns.
std::pair<int, int> InkColumns(const TFont& font, int x, const std::string& text) {
    constexpr int kRows = 40;
    TBitmap strip(kAreaSize, kRows);
    TCanvas& canvas = strip.Canvas();
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, kAreaSize, kRows});
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font = font;
    canvas.TextOut(x, 0, text);
    int first = kAreaSize;
    int last = -1;
    for (int column = 0; column < kAreaSize; ++column) {
        for (int row = 0; row < kRows; ++row) {
            if (strip.Pixel(column, row) != clWhite) {
                first = std::min(first, column);
                last = column;
                break;
            }
        }
    }
    return {first, last};
}

using StatisticsPanelTexts = ::testing::TestWithParam<std::string>;

// The panel is drawn in picture pixels, the same at every scale; at n = 60
// its values are the widest.
TEST_P(StatisticsPanelTexts, EndInsideTheFrameAndBeforeTheirValues) {
    TranslatedWindow shown(GetParam(), 1.0);
    shown.window->StepTo(60);
    shown.Form().CheckBox1->setChecked(true);
    for (const StatisticsRow& row : ShownStatisticsRows(shown.Form().State())) {
        const auto [labelLeft, labelRight] = InkColumns(LabelFont(row), row.LabelX, row.Label);
        EXPECT_GE(labelLeft, kStatisticsPanel.Left + 2) << row.Label;
        // The frame covers the panel's last two columns.
        EXPECT_LT(labelRight, kStatisticsPanel.Right - 2) << row.Label;
        if (!row.Value) continue;
        const std::string value = IntToStr(*row.Value);
        const TFont valueFont = StatisticsFont();
        const int valueLeft = InkColumns(valueFont, kStatisticsValueRight - TextWidth(valueFont, value), value).first;
        EXPECT_LT(labelRight + 2, valueLeft) << row.Label << " runs into " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StatisticsPanelTexts, ::testing::ValuesIn(Languages(true)),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace orvandel
