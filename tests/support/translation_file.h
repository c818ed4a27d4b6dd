// The translation sources (translations/orvandel_LANGUAGE.ts) as Qt's XML
// reader sees them, read independently of Qt's own tools.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

namespace orvandel {

struct TranslationEntry {
    QString Context;
    QString Source;
    QString Translation;
    // Qt Linguist's mark: empty for a finished entry, else "unfinished",
    // "vanished" or "obsolete".
    QString Type;
};

struct TranslationFile {
    QString Language;
    std::vector<TranslationEntry> Entries;

    // The finished translation of a source text, if the file has one.
    std::optional<QString> Translated(const QString& context, const QString& source) const;
};

// Fails the calling test, and gives an empty file, when the file cannot be
// read or is no well-formed XML.
TranslationFile ReadTranslationFile(const QString& path);

// The languages of the repository's translation sources ("de", "pt_BR"),
// from their file names, in order: the parameters of tests run once per
// language.
std::vector<std::string> TranslatedLanguages(const QString& folder);

}  // namespace orvandel
