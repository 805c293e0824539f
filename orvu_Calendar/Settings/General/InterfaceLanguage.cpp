#include "orvu_Calendar/Settings/General/InterfaceLanguage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

#include "OrvuCore/Store/OrvuCoreResources.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/InterfaceLocale.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsModel.h"

namespace orvu {

namespace {

const QLoggingCategory& languageLog() {
    return log::category("InterfaceLanguage");
}

}  // namespace

std::optional<QString> InterfaceLanguage::chosenCode(const UserDefaults& defaults) {
    const std::optional<QStringList> languages =
        defaults.stringArray(QString::fromLatin1(GeneralSettingsModel::kLanguagesKey));
    if (!languages || languages->isEmpty()) return std::nullopt;
    const QString& first = languages->first();
    if (first.isEmpty() || !GeneralSettingsModel::languageOption(first)) {
        qCInfo(languageLog) << "The stored interface language is not one orvu offers; following the desktop";
        return std::nullopt;
    }
    return first;
}

QLocale InterfaceLanguage::locale(const QString& code) {
    return QLocale(code);
}

InterfaceLanguage::Applied InterfaceLanguage::apply(const UserDefaults& defaults, const QString& directory) {
    Applied applied;
    const std::optional<QString> code = chosenCode(defaults);
    applied.chosen = code.has_value();
    applied.locale = code ? locale(*code) : QLocale::system();
    if (applied.chosen) setDefaultInterfaceLocale(applied.locale);
    if (QCoreApplication* application = QCoreApplication::instance()) {
        auto* table = new QTranslator(application);
        if (table->load(applied.locale, QString::fromLatin1(kTableName), QStringLiteral("_"), directory)) {
            QCoreApplication::installTranslator(table);
            applied.appTable = true;
        } else {
            delete table;
            qCInfo(languageLog) << "No translation for" << applied.locale.name() << "; showing English texts";
        }
    }
    applied.coreTable = OrvuCoreResources::installTranslations(applied.locale, directory);
    return applied;
}

}  // namespace orvu
