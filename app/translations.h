// The languages the window speaks: Qt's own texts (its dialogs, message
// boxes and key names) and the program's, each loaded for the first of the
// user's languages it has a translation for.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace orvandel {

// The user's languages in their order of preference, as Qt reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG. Empty when the messages' locale is
// C or POSIX: there, as with gettext, LANGUAGE does not count.
QStringList UserLanguages();

// The first of the languages ("de-DE", "pt-BR", "de") for which a
// translation is available, as its file names it ("de", "pt_BR"); each is
// tried as it stands, then with its last part dropped. Empty when an English
// language comes first or none is available: the texts are written in
// English, so English needs no translation.
QString TranslationLanguage(const QStringList& languages,
                            const std::function<bool(const QString& language)>& available);

// The folder the program's own translations are installed in, found from
// the program's own folder, so that the build tree, a staging folder and the
// package all find theirs.
QString ProgramTranslationsFolder();

// Qt's translations (qtbase_LANGUAGE.qm in qtFolder) and the program's
// (orvandel_LANGUAGE.qm in programFolder) for the languages given,
// installed into the application for as long as the object lives. Needs the
// application object.
class Translations {
public:
    Translations(const QStringList& languages, const QString& programFolder, const QString& qtFolder);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language loaded, empty for none.
    const QString& ProgramLanguage() const { return programLanguage_; }
    const QString& QtLanguage() const { return qtLanguage_; }

private:
    QTranslator qt_;
    QTranslator program_;
    QString qtLanguage_;
    QString programLanguage_;
};

}  // namespace orvandel
