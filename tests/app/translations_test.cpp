// Tests of the choice of the window's language and of the catalogues it
// loads.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeySequence>
#include <QLibraryInfo>

#include "app/translations.h"

namespace orvandel {
namespace {

struct LanguageCase {
    QStringList Languages;
    const char* Expected;
};

// The catalogues at hand: as the program's own, a few.
bool Available(const QString& language) { return QStringList{"de", "fr", "pt_BR", "sr_Latn"}.contains(language); }

TEST(TranslationLanguage, IsTheFirstOfTheUsersLanguagesAtHandUnlessEnglishComesFirst) {
    const LanguageCase cases[] = {
        {{"de-DE", "de-Latn-DE", "de"}, "de"},
        {{"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR"},
        {{"fr_CA"}, "fr"},
        {{"sr-Latn-RS"}, "sr_Latn"},
        // Portugal's Portuguese is not Brazil's; no language at hand.
        {{"pt-PT", "pt-Latn-PT", "pt"}, ""},
        {{"cs-CZ", "cs", "de-DE", "de"}, "de"},
        // English first: the texts as written, though German follows.
        {{"en-GB", "en-Latn-GB", "de"}, ""},
        {{"C"}, ""},
        {{}, ""},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(TranslationLanguage(c.Languages, Available).toStdString(), c.Expected)
            << c.Languages.join(',').toStdString();
    }
}

// The tests run with LC_ALL=C: as gettext does, the C locale ignores
// LANGUAGE, and the texts stay English.
TEST(UserLanguages, AreNoneInTheCLocaleWhateverLanguageSays) {
    ASSERT_EQ(qgetenv("LC_ALL"), "C");
    const QByteArray before = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "de:fr");
    EXPECT_TRUE(UserLanguages().isEmpty());
    if (before.isNull()) {
        qunsetenv("LANGUAGE");
    } else {
        qputenv("LANGUAGE", before);
    }
}

// The build's own translations and Qt's, installed for as long as the
// object lives.
TEST(Translations, TranslateTheProgramsTextsAndQtsWhileTheyLive) {
    const QKeySequence save(QKeySequence::Save);
    const QString english = save.toString(QKeySequence::NativeText);
    {
        const Translations german({"de-DE", "de"}, ORVANDEL_BUILT_TRANSLATIONS,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        EXPECT_EQ(german.ProgramLanguage(), "de");
        EXPECT_EQ(german.QtLanguage(), "de");
        EXPECT_EQ(QCoreApplication::translate("orvandel::TForm1", "file"), "Datei");
        EXPECT_EQ(save.toString(QKeySequence::NativeText), "Strg+S");
    }
    EXPECT_EQ(QCoreApplication::translate("orvandel::TForm1", "file"), "file");
    EXPECT_EQ(save.toString(QKeySequence::NativeText), english);

    const Translations none({"en-GB", "de"}, ORVANDEL_BUILT_TRANSLATIONS,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    EXPECT_TRUE(none.ProgramLanguage().isEmpty());
    EXPECT_TRUE(none.QtLanguage().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("orvandel::TForm1", "file"), "file");
}

}  // namespace
}  // namespace orvandel
