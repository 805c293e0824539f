#include "OrvuFoundation/Text/InterfaceLanguage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTranslator>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/InterfaceLocale.h"

namespace orvu {

namespace {

const QLoggingCategory& languageLog() {
    return log::category("InterfaceLanguage");
}

// English, or the C locale, whose texts are English.
bool isEnglish(const QLocale& locale) {
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// The stored list of languages: its first code is the interface's.
constexpr const char* kLanguagesKey = "AppleLanguages";

}  // namespace

QString InterfaceLanguage::translationsDirectory() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString beside = programFolder + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir()) return beside;
    return QDir::cleanPath(programFolder + QStringLiteral("/../share/orvu/translations"));
}

std::optional<double> InterfaceLanguage::coverage(const QString& code, const QString& directory) {
    QFile file(QDir(directory).filePath(QString::fromLatin1(kCoverageFileName)));
    if (directory.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    // "pt-BR<TAB>covered<TAB>messages" per line.
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
        if (fields.size() != 3 || QString::fromLatin1(fields.at(0)) != code) continue;
        bool coveredRead = false;
        bool totalRead = false;
        const qint64 covered = fields.at(1).toLongLong(&coveredRead);
        const qint64 total = fields.at(2).toLongLong(&totalRead);
        if (!coveredRead || !totalRead || total <= 0 || covered < 0 || covered > total) return std::nullopt;
        return double(covered) / double(total);
    }
    return std::nullopt;
}

QStringList InterfaceLanguage::tableCodes(const QString& directory) {
    if (directory.isEmpty()) return {};
    // "orvu_pt_BR.qm" is the table of "pt-BR"; a name of other characters is no table of ours.
    static const QRegularExpression name(QStringLiteral("^orvu_([a-z]{2,3}(?:_[A-Za-z0-9]{2,8})*)\\.qm$"));
    QStringList codes;
    for (const QString& file :
         QDir(directory).entryList({QStringLiteral("orvu_*.qm")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = name.match(file);
        if (!match.hasMatch()) continue;
        const QString code = match.captured(1).replace(u'_', u'-');
        if (isEnglish(locale(code))) continue;
        QTranslator probe;
        if (!probe.load(QDir(directory).filePath(file))) {
            qCInfo(languageLog) << "A translation table does not open; its language is not offered";
            continue;
        }
        const std::optional<double> share = coverage(code, directory);
        if (!share || *share < kOfferedCoverage) {
            qCInfo(languageLog) << "The" << code << "tables translate"
                                << qRound(share.value_or(0) * 1000) / 10.0
                                << "% of the interface; the language is not offered";
            continue;
        }
        codes.append(code);
    }
    return codes;
}

const std::vector<InterfaceLanguage::Option>& InterfaceLanguage::listedLanguages() {
    static const std::vector<Option> listed{
        {QString(), QStringLiteral("System")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("da"), QStringLiteral("Dansk")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("es-MX"), QStringLiteral("Español (México)")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("pt-PT"), QStringLiteral("Português")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("zh-Hans"), QStringLiteral("中文（简体）")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
    };
    return listed;
}

std::vector<InterfaceLanguage::Option> InterfaceLanguage::offeredLanguages(const QString& directory) {
    const QStringList translated = tableCodes(directory);
    std::vector<Option> offered;
    for (const Option& option : listedLanguages())
        if (option.code.isEmpty() || option.code == u"en" || translated.contains(option.code))
            offered.push_back(option);
    return offered;
}

std::optional<InterfaceLanguage::Option> InterfaceLanguage::offeredLanguage(const QString& code,
                                                                            const QString& directory) {
    for (const Option& option : offeredLanguages(directory))
        if (code == option.code) return option;
    return std::nullopt;
}

std::optional<QString> InterfaceLanguage::chosenCode(const UserDefaults& defaults, const QString& directory) {
    const std::optional<QStringList> languages = defaults.stringArray(QString::fromLatin1(kLanguagesKey));
    if (!languages || languages->isEmpty()) return std::nullopt;
    const QString& first = languages->first();
    if (first.isEmpty() || !offeredLanguage(first, directory)) {
        qCInfo(languageLog) << "The stored interface language is not one Orvu offers; following the desktop";
        return std::nullopt;
    }
    return first;
}

QLocale InterfaceLanguage::locale(const QString& code) {
    return QLocale(code);
}

InterfaceLanguage::Applied InterfaceLanguage::apply(const UserDefaults& defaults, const QString& directory) {
    Applied applied;
    const std::optional<QString> code = chosenCode(defaults, directory);
    applied.chosen = code.has_value();
    applied.locale = code ? locale(*code) : QLocale::system();
    if (applied.chosen) setDefaultInterfaceLocale(applied.locale);
    if (QCoreApplication* application = QCoreApplication::instance()) {
        // Installed first, so that it is asked last: the plural forms of a
        // text the language's own table lacks.
        auto* english = new QTranslator(application);
        if (english->load(QString::fromLatin1(kTableName) + QStringLiteral("_en"), directory)) {
            QCoreApplication::installTranslator(english);
        } else {
            delete english;
            qCInfo(languageLog) << "No English table; counts read in their plural form";
        }
        if (isEnglish(applied.locale)) {
            applied.table = true;
        } else {
            auto* table = new QTranslator(application);
            if (table->load(applied.locale, QString::fromLatin1(kTableName), QStringLiteral("_"),
                            directory)) {
                QCoreApplication::installTranslator(table);
                applied.table = true;
            } else {
                delete table;
                qCInfo(languageLog) << "No translation for" << applied.locale.name()
                                    << "; showing English texts";
            }
        }
    }
    return applied;
}

}  // namespace orvu
