// Choosing the languages and loading their catalogues.
#include "app/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace orvandel {
namespace {

// The locale the C library would take messages from: the first of these
// that is set, as setlocale() reads them.
bool MessagesInTheCLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty()) continue;
        return value == "C" || value.startsWith("C.") || value == "POSIX";
    }
    return true;
}

// The file of a catalogue for a language; empty when there is none, so
// that a language without a file is passed over.
QString CatalogueFile(const QString& folder, const QString& catalogue, const QString& language) {
    const QString path = folder + '/' + catalogue + '_' + language + ".qm";
    return QFileInfo(path).isFile() ? path : QString();
}

QString Load(QTranslator& translator, const QStringList& languages, const QString& folder,
             const QString& catalogue) {
    const QString language = TranslationLanguage(languages, [&](const QString& candidate) {
        return !CatalogueFile(folder, catalogue, candidate).isEmpty();
    });
    if (language.isEmpty() || !translator.load(CatalogueFile(folder, catalogue, language))) return {};
    QCoreApplication::installTranslator(&translator);
    return language;
}

}  // namespace

QStringList UserLanguages() {
    if (MessagesInTheCLocale()) return {};
    return QLocale::system().uiLanguages();
}

QString TranslationLanguage(const QStringList& languages,
                            const std::function<bool(const QString& language)>& available) {
    for (const QString& language : languages) {
        QStringList parts = language.split(QRegularExpression("[-_]"), Qt::SkipEmptyParts);
        if (parts.isEmpty() || parts.first() == "C" || parts.first() == "en") return {};
        for (; !parts.isEmpty(); parts.removeLast()) {
            if (const QString name = parts.join('_'); available(name)) return name;
        }
    }
    return {};
}

QString ProgramTranslationsFolder() {
    return QFileInfo(QCoreApplication::applicationDirPath() + '/' + ORVANDEL_TRANSLATIONS_FROM_PROGRAM)
        .absoluteFilePath();
}

Translations::Translations(const QStringList& languages, const QString& programFolder,
                           const QString& qtFolder)
    : qtLanguage_(Load(qt_, languages, qtFolder, "qtbase")),
      programLanguage_(Load(program_, languages, programFolder, "orvandel")) {}

}  // namespace orvandel
