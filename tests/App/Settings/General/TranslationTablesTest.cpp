#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>
#include <map>
#include <vector>

#include "App/Settings/General/CoveringTranslations.h"

namespace orvu::test {
namespace {

// One finished message of a translation source: what a QTranslator is asked
// and what it should answer (one text, or the plural forms in the table's order).
struct Finished {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QStringList forms;
};

struct Source {
    QString language;
    std::vector<Finished> finished;
    int unfinished = 0;
    QString error;
};

Source readSource(const QString& path) {
    Source table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        table.error = QStringLiteral("cannot open");
        return table;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Finished message;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"TS") {
                table.language = xml.attributes().value(QStringLiteral("language")).toString();
            } else if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                message = Finished{
                    context, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes", {}};
            } else if (xml.name() == u"source") {
                message.source = xml.readElementText();
            } else if (xml.name() == u"comment") {
                message.comment = xml.readElementText();
            } else if (xml.name() == u"translation") {
                finished = xml.attributes().value(QStringLiteral("type")) != u"unfinished";
                if (!message.numerus) message.forms = {xml.readElementText()};
            } else if (xml.name() == u"numerusform") {
                message.forms.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            if (finished)
                table.finished.push_back(message);
            else
                ++table.unfinished;
        }
    }
    if (xml.hasError()) table.error = xml.errorString();
    return table;
}

// For each table's language, a count that picks each of its plural forms in
// Qt's order for that language: the i-th count picks the i-th form.
const std::map<QString, std::vector<int>>& countsPickingEachForm() {
    static const std::map<QString, std::vector<int>> counts{
        {QStringLiteral("ar"), {0, 1, 2, 3, 11, 100}},
        {QStringLiteral("da"), {1, 2}},
        {QStringLiteral("de"), {1, 2}},
        {QStringLiteral("es"), {1, 2}},
        {QStringLiteral("es_MX"), {1, 2}},
        {QStringLiteral("fr"), {1, 2}},
        {QStringLiteral("it"), {1, 2}},
        {QStringLiteral("ja"), {1}},
        {QStringLiteral("ko"), {1}},
        {QStringLiteral("nl"), {1, 2}},
        {QStringLiteral("pl"), {1, 2, 5}},
        {QStringLiteral("pt_BR"), {1, 2}},
        {QStringLiteral("pt_PT"), {1, 2}},
        {QStringLiteral("ru"), {1, 2, 5}},
        {QStringLiteral("vi"), {1}},
        {QStringLiteral("zh_Hans"), {1}},
        {QStringLiteral("zh_Hant"), {1}},
    };
    return counts;
}

// Every committed table of a listed language is built into a .qm that
// answers each of its finished messages in its context with its
// translation, and each counted one with the form the language's grammar
// gives each count, as many forms as the language has.
TEST(TranslationTables, EachListedLanguagesTableAnswersItsMessagesAndPluralForms) {
    const QDir sources(QStringLiteral(ORVU_SOURCE_DIR "/orvu_Calendar/App/Translations"));
    const QDir built(builtTranslations());
    for (const auto& [code, counts] : countsPickingEachForm()) {
        SCOPED_TRACE(code.toStdString());
        const QString name = QStringLiteral("orvu_%1").arg(code);
        const Source table = readSource(sources.filePath(name + u".ts"));
        ASSERT_TRUE(table.error.isEmpty()) << table.error.toStdString();
        EXPECT_EQ(table.language, code);
        ASSERT_FALSE(table.finished.empty());
        QTranslator translator;
        ASSERT_TRUE(translator.load(built.filePath(name + u".qm")));
        int wrong = 0;
        for (const Finished& message : table.finished) {
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            const QByteArray comment = message.comment.toUtf8();
            const char* disambiguation = message.comment.isEmpty() ? nullptr : comment.constData();
            if (!message.numerus) {
                const QString answer = translator.translate(context, source, disambiguation);
                if (answer != message.forms.value(0) && wrong++ < 5)
                    ADD_FAILURE() << message.context.toStdString() << " \"" << source.toStdString()
                                  << "\": " << answer.toStdString();
                continue;
            }
            if (message.forms.size() != qsizetype(counts.size())) {
                if (wrong++ < 5)
                    ADD_FAILURE() << "\"" << source.toStdString() << "\" has " << message.forms.size()
                                  << " forms, the language " << counts.size();
                continue;
            }
            for (size_t form = 0; form < counts.size(); ++form) {
                const QString answer = translator.translate(context, source, disambiguation, counts[form]);
                if (answer != message.forms.at(qsizetype(form)) && wrong++ < 5)
                    ADD_FAILURE() << "\"" << source.toStdString() << "\" for " << counts[form] << ": "
                                  << answer.toStdString() << " where the table has "
                                  << message.forms.at(qsizetype(form)).toStdString();
            }
        }
        EXPECT_EQ(wrong, 0);
        // The restart hint every listed language translates.
        EXPECT_NE(
            translator.translate("orvu::GeneralSettingsTab", "Restart Orvu to apply the language change."),
            QString());
    }
}

}  // namespace
}  // namespace orvu::test
