// Reading the translation sources with Qt's XML reader.
#include "translation_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace orvandel {

// Loads Qt translation sources into a flat list of entries and lists the languages a folder has.
// The reader carries the current context and a half-filled entry from one start element to the
// next, and stores the entry at its translation, so the source must come before it. This lookup
// takes the first entry whose context and source match and whose type is empty.
std::optional<QString> TranslationFile::Translated(const QString& context, const QString& source) const {
    for (const TranslationEntry& entry : Entries) {
        if (entry.Context == context && entry.Source == source && entry.Type.isEmpty()) return entry.Translation;
    }
    return std::nullopt;
}

TranslationFile ReadTranslationFile(const QString& path) {
    TranslationFile file;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return file;
    }
    QXmlStreamReader xml(&input);
    QString context;
    TranslationEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == u"TS") {
            file.Language = xml.attributes().value("language").toString();
        } else if (name == u"context") {
            context.clear();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Starting afresh keeps the source of the message before from leaking into this one.
            entry = {context, {}, {}, {}};
        } else if (name == u"source") {
            entry.Source = xml.readElementText();
        } else if (name == u"translation") {
            entry.Type = xml.attributes().value("type").toString();
            // Child elements, such as the plural forms, have their text joined; by default they
            // would raise an error.
            entry.Translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            file.Entries.push_back(entry);
        }
    }
    if (xml.hasError()) {
        ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
        // Entries read before the error are dropped too.
        return {};
    }
    return file;
}

std::vector<std::string> TranslatedLanguages(const QString& folder) {
    std::vector<std::string> languages;
    for (const QString& name : QDir(folder).entryList({"orvandel_*.ts"}, QDir::Files, QDir::Name)) {
        // "orvandel_pt_BR.ts" loses 9 characters in front and 3 behind, leaving "pt_BR".
        languages.push_back(name.mid(QString("orvandel_").size()).chopped(QString(".ts").size()).toStdString());
    }
    return languages;
}

}  // namespace orvandel
