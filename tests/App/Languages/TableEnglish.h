#pragma once

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace orvu::test {

// The interface languages of the General pane's list as their tables are
// named ("orvu_<code>"), English first.
inline constexpr const char* kInterfaceLanguages[] = {"en",    "ar",    "da", "de", "es",      "es_MX",
                                                      "fr",    "it",    "ja", "ko", "nl",      "pl",
                                                      "pt_BR", "pt_PT", "ru", "vi", "zh_Hans", "zh_Hant"};

// What a table says of the English on screen in its language, read from
// its committed source: which English texts are left behind when a person
// who chose the language reads them.
struct TableEnglish {
    // The texts it translates into something else wherever the interface
    // shows them (every message with that text is translated).
    QSet<QString> replaced;
    // Its translated messages with arguments ("Upcoming in %1", "%n guests")
    // whose own words are more than a joint, each as a pattern that their
    // English texts match.
    std::vector<QRegularExpression> replacedPatterns;
    // Its untranslated messages with arguments ("%n minutes", "%1 of
    // focus"), each as a pattern its English texts match: shown in English
    // until the table has them.
    std::vector<QRegularExpression> untranslated;
    // Its translations, without arguments and (as patterns) with them: the
    // language's own texts, even where one reads like an English message's
    // ("Remove as sessões …", "15 minutes").
    QSet<QString> translations;
    std::vector<QRegularExpression> translatedPatterns;

    bool isLeftBehind(const QString& text) const {
        const auto matches = [&text](const QRegularExpression& pattern) {
            return pattern.match(text).hasMatch();
        };
        if (translations.contains(text)) return false;
        if (!replaced.contains(text) &&
            (std::any_of(translatedPatterns.begin(), translatedPatterns.end(), matches) ||
             std::none_of(replacedPatterns.begin(), replacedPatterns.end(), matches)))
            return false;
        return std::none_of(untranslated.begin(), untranslated.end(), matches);
    }
};

// The English texts a message's source stands for, as a pattern: its
// arguments match any text.
inline QRegularExpression englishPattern(const QString& source) {
    static const QRegularExpression argument(QStringLiteral("%L?(?:n|[1-9])"));
    QStringList pieces;
    for (const QString& piece : source.split(argument)) pieces << QRegularExpression::escape(piece);
    return QRegularExpression(u'^' + pieces.join(QStringLiteral(".+")) + u'$');
}

// The interface's messages as the build lists them ("<context>\t<source>" a
// line, "\n", "\t" and "\\" escaped), as context-and-source keys.
inline QSet<QString> interfaceMessages(const QString& path) {
    QSet<QString> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return found;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        QString text;
        const QString raw = QString::fromUtf8(line);
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] == u'\\' && i + 1 < raw.size()) {
                const QChar next = raw[++i];
                text += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
            } else {
                text += raw[i] == u'\t' ? QChar(u'\x1f') : raw[i];
            }
        }
        found.insert(text);
    }
    return found;
}

// The table at `path` (an "orvu_<code>.ts" source) as TableEnglish; empty
// when it cannot be read. The messages of `interface` (interfaceMessages())
// that the table does not hold yet are shown in English until it does.
inline TableEnglish englishOf(const QString& path, const QSet<QString>& interface = {}) {
    TableEnglish english;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return english;
    QSet<QString> kept;
    QSet<QString> held;
    QString context;
    QSet<QString> worded;
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;
    static const QRegularExpression argument(QStringLiteral("%L?(?:n|[1-9])"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
            held.insert(context + u'\x1f' + source);
        } else if (xml.name() == u"translation") {
            const bool finished = xml.attributes().value(QStringLiteral("type")) != u"unfinished";
            // A counted message's forms, else its one text.
            QStringList forms;
            if (numerus) {
                while (xml.readNextStartElement()) forms << xml.readElementText();
            } else {
                forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            forms.removeAll(QString());
            const bool translated = finished && !forms.isEmpty() && !forms.contains(source);
            if (!translated)
                kept.insert(source);
            else if (!numerus)
                english.replaced.insert(source);
            if (translated)
                for (const QString& form : forms) {
                    if (form.contains(argument))
                        english.translatedPatterns.push_back(englishPattern(form));
                    else
                        english.translations.insert(form);
                }
            if (!source.contains(argument)) continue;
            if (!finished) {
                english.untranslated.push_back(englishPattern(source));
            } else if (translated) {
                // A joint of arguments ("%1 · in %2") reads the same in
                // many languages: only a message with words of its own
                // tells its English apart.
                const QString words = QString(source).remove(argument);
                if (std::count_if(words.begin(), words.end(), [](QChar c) { return c.isLetter(); }) >= 5)
                    worded.insert(source);
            }
        }
    }
    for (const QString& message : interface - held) {
        const QString newSource = message.section(u'\x1f', 1);
        kept.insert(newSource);
        if (newSource.contains(argument)) english.untranslated.push_back(englishPattern(newSource));
    }
    english.replaced -= kept;
    worded -= kept;
    for (const QString& source : worded) english.replacedPatterns.push_back(englishPattern(source));
    return english;
}

}  // namespace orvu::test
