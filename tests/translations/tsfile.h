// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Qt Linguist .ts file as its messages, for checking the files and for
// knowing what a translated program should show.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <map>
#include <utility>
#include <vector>

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "obsolete", "vanished" or empty for a finished entry
};

// Empty when the file cannot be read; `error` then says why.
inline std::vector<TsMessage> ReadTsFile(const QString& path, QString* error = nullptr)
{
    std::vector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            TsMessage message{context, {}, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    message.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    if (xml.hasError() && error) *error = xml.errorString();
    return messages;
}

// Translations by context and source text.
using TsCatalogue = std::map<std::pair<QString, QString>, QString>;

inline TsCatalogue CatalogueOf(const std::vector<TsMessage>& messages)
{
    TsCatalogue catalogue;
    for (const TsMessage& message : messages) catalogue[{message.context, message.source}] = message.translation;
    return catalogue;
}
