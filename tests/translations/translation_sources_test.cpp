// The repository's translation sources against the texts in the code and
// against each other: no text ships untranslated without a test failing.
#include <algorithm>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "translation_file.h"

namespace orvandel {
namespace {

const QString kTranslations = ORVANDEL_SOURCE_DIR "/translations";

// The placeholders a text fills in (%1, %2 ...), each once, in order.
QStringList Placeholders(const QString& text) {
    QStringList found;
    for (auto match = QRegularExpression("%\\d").globalMatch(text); match.hasNext();) {
        found << match.next().captured();
    }
    found.sort();
    found.removeDuplicates();
    return found;
}

class TranslationSource : public ::testing::TestWithParam<std::string> {
protected:
    QString Language() const { return QString::fromStdString(GetParam()); }
    QString Path() const { return kTranslations + "/orvandel_" + Language() + ".ts"; }
};

// The file is refreshed from the code, as translations/update.sh does after a
// text changes, in a copy: a text that is new or changed in the code comes
// out unfinished, and the test names it.
TEST_P(TranslationSource, HasAFinishedTranslationOfEveryTextInTheCode) {
    QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(Path()).fileName());
    ASSERT_TRUE(QFile::copy(Path(), copy));
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LUPDATE", ORVANDEL_LUPDATE);
    update.setProcessEnvironment(environment);
    update.start("bash", {kTranslations + "/update.sh", copy});
    ASSERT_TRUE(update.waitForFinished(120000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();

    const TranslationFile refreshed = ReadTranslationFile(copy);
    EXPECT_EQ(refreshed.Language, Language());
    ASSERT_FALSE(refreshed.Entries.empty());
    for (const TranslationEntry& entry : refreshed.Entries) {
        const std::string where = entry.Context.toStdString() + ": \"" + entry.Source.toStdString() + "\"";
        EXPECT_TRUE(entry.Type.isEmpty()) << where << " is " << entry.Type.toStdString();
        EXPECT_FALSE(entry.Translation.trimmed().isEmpty()) << where << " has no translation";
        EXPECT_EQ(Placeholders(entry.Translation), Placeholders(entry.Source))
            << where << " becomes \"" << entry.Translation.toStdString() << "\"";
    }
}

QString ReadWhole(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// A desktop shows its menus and software centre in the user's language too.
TEST_P(TranslationSource, HasItsLanguageInTheDesktopEntry) {
    const QString entry = ReadWhole(ORVANDEL_DESKTOP_ENTRY);
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QRegularExpression line(QString("^%1\\[%2\\]=.+$").arg(key, Language()),
                                      QRegularExpression::MultilineOption);
        EXPECT_TRUE(line.match(entry).hasMatch()) << key << "[" << GetParam() << "]";
    }
}

// The name, the summary, each paragraph and list item of the description
// and the screenshot's caption are given once more in the language; the
// release notes stay as they were written.
TEST_P(TranslationSource, HasItsLanguageInTheMetainfo) {
    QXmlStreamReader xml(ReadWhole(ORVANDEL_METAINFO));
    std::map<QString, int> untranslated;
    std::map<QString, int> translated;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"releases") {
            xml.skipCurrentElement();
            continue;
        }
        const QString lang = xml.attributes().value("xml:lang").toString();
        const QString name = xml.name().toString();
        if (lang.isEmpty()) {
            ++untranslated[name];
        } else if (lang == Language()) {
            ++translated[name];
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const char* name : {"name", "summary", "p", "li", "caption"}) {
        EXPECT_EQ(translated[name], untranslated[name]) << "<" << name << "> in " << GetParam();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationSource, ::testing::ValuesIn(TranslatedLanguages(kTranslations)),
                         [](const auto& info) { return info.param; });

TEST(TranslationSources, SpeakTheLanguagesOfTheSchoolsThatUseTheProgram) {
    const std::vector<std::string> languages = TranslatedLanguages(kTranslations);
    for (const char* language : {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru"}) {
        EXPECT_NE(std::find(languages.begin(), languages.end(), language), languages.end()) << language;
    }
}

}  // namespace
}  // namespace orvandel
