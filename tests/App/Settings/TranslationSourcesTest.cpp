#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QXmlStreamReader>

#include "Support/OtherPlatformWords.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"

namespace orvu {
namespace {

// The <source> and <translation> texts of a translation source.
QStringList textsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && (xml.name() == u"source" || xml.name() == u"translation"))
            texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return texts;
}

// The string literals inside a call's parentheses, starting just after the
// opening one; adjacent literals ("a" "b") are one text.
QStringList literalsOfCall(const QString& source, qsizetype at) {
    QStringList texts;
    QString current;
    bool inText = false;
    for (int depth = 1; at < source.size() && depth > 0; ++at) {
        const QChar c = source.at(at);
        if (c == u'"') {
            QString text;
            for (++at; at < source.size() && source.at(at) != u'"'; ++at) {
                if (source.at(at) == u'\\' && at + 1 < source.size()) {
                    // An escaped quote or backslash is itself; \n and the
                    // other escapes part words, as they do on screen.
                    ++at;
                    const QChar escaped = source.at(at);
                    text.append(escaped == u'"' || escaped == u'\\' ? escaped : QChar(u' '));
                    continue;
                }
                text.append(source.at(at));
            }
            current += text;
            inText = true;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')' || c == u',') {
            if (c == u')') --depth;
            if (inText) texts.append(current);
            current.clear();
            inText = false;
        }
    }
    return texts;
}

// Every text the translators' tool collects from a program's source: those of
// tr(), translate(), QT_TRANSLATE_NOOP and the files' own translated() helpers.
QStringList translatableTextsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString source = QString::fromUtf8(file.readAll());
    static const QRegularExpression call(
        QStringLiteral(R"((?<![\w.>])(?:tr|translate|translated|QT_TRANSLATE_NOOP3?|QT_TR_NOOP)\s*\()"));
    QStringList texts;
    for (auto it = call.globalMatch(source); it.hasNext();)
        texts << literalsOfCall(source, it.next().capturedEnd());
    return texts;
}

// Every text the interface can show, from the program's sources (tr(),
// translate(), the QT_TRANSLATE_NOOP tables and the files' own translated()
// helpers), and every translation kept in orvu_Calendar/App/Translations:
// none names another desktop's products or parts.
TEST(TranslationSources, NoTextNamesAnotherDesktopsProductsOrParts) {
    const QDir root(QStringLiteral(ORVU_SOURCE_DIR));
    const QStringList notProgram{"tests", "bench", "fuzz", "cmake", "scripts", "docs", "lib"};
    QStringList texts;
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (notProgram.contains(name) || name.startsWith(u"build") || !root.exists(name + u"/CMakeLists.txt"))
            continue;
        QDirIterator files(root.filePath(name), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) texts << translatableTextsOf(files.next());
    }

    // A text of a tr() call and one of a translated() helper were collected.
    ASSERT_TRUE(texts.contains(GeneralSettingsTab::traySectionTitle()));
    ASSERT_TRUE(texts.contains(AssistantEventError(AssistantEventError::Case::eventNotFound).message()));
    const QDir translations(root.filePath(QStringLiteral("orvu_Calendar/App/Translations")));
    for (const QString& name : translations.entryList({QStringLiteral("*.ts")}, QDir::Files))
        texts << textsOf(translations.filePath(name));

    QStringList named;
    for (const QString& text : texts)
        if (const QStringList words = test::otherPlatformWordsIn(text); !words.isEmpty())
            named.append(words.join(u", ") + u": " + text);
    EXPECT_TRUE(named.isEmpty()) << named.join(u'\n').toStdString();
}

}  // namespace
}  // namespace orvu
