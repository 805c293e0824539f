// The settings window in each language of the General pane's list, as a
// person who chose it meets it: every pane shows the chosen table's texts
// where the table has them, and no control is narrower than its text needs.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>
#include <algorithm>
#include <vector>

#include "App/Settings/General/CoveringTranslations.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuPersistence/ModelContainer.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu::test {
namespace {

// What a table says of the English on screen in its language, read from
// its committed source.
struct TableEnglish {
    // The texts it translates into something else wherever the interface
    // shows them (every message with that text is translated): English
    // left behind when shown.
    QSet<QString> replaced;
    // Its untranslated messages with arguments ("%n minutes", "%1 of focus"),
    // each as a pattern its English texts match: shown in English until
    // the table has them.
    std::vector<QRegularExpression> untranslated;

    bool isLeftBehind(const QString& text) const {
        if (!replaced.contains(text)) return false;
        return std::none_of(
            untranslated.begin(), untranslated.end(),
            [&text](const QRegularExpression& pattern) { return pattern.match(text).hasMatch(); });
    }
};

TableEnglish englishOf(const QString& code) {
    TableEnglish english;
    QFile file(QStringLiteral(ORVU_SOURCE_DIR "/orvu_Calendar/App/Translations/orvu_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly)) return english;
    QSet<QString> kept;
    QXmlStreamReader xml(&file);
    QString source;
    bool numerus = false;
    static const QRegularExpression argument(QStringLiteral("%L?(?:n|[1-9])"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"message") {
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool finished = xml.attributes().value(QStringLiteral("type")) != u"unfinished";
            const QString translation =
                numerus ? QString() : xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (numerus || !finished || translation == source)
                kept.insert(source);
            else
                english.replaced.insert(source);
            if (!finished && source.contains(argument)) {
                QStringList pieces;
                for (const QString& piece : source.split(argument))
                    pieces << QRegularExpression::escape(piece);
                english.untranslated.emplace_back(u'^' + pieces.join(QStringLiteral(".+")) + u'$');
            }
        }
    }
    english.replaced -= kept;
    return english;
}

QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// What a person reads of `widget`: its text, tooltip and accessible name.
QStringList textsOf(const QWidget& widget) {
    QStringList texts{widget.toolTip(), widget.accessibleName()};
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        texts << withoutMnemonic(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) texts << withoutMnemonic(group->title());
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) texts << edit->placeholderText();
    if (const auto* box = qobject_cast<const QComboBox*>(&widget))
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget))
        for (int i = 0; i < tabs->count(); ++i) texts << withoutMnemonic(tabs->tabText(i));
    texts.removeAll(QString());
    return texts;
}

// A text control the layout gave less width than its text needs: its text
// is cut.
bool isCut(const QWidget& widget) {
    const bool text =
        (qobject_cast<const QLabel*>(&widget) && !qobject_cast<const QLabel*>(&widget)->text().isEmpty() &&
         !qobject_cast<const QLabel*>(&widget)->wordWrap() &&
         qobject_cast<const QLabel*>(&widget)->pixmap().isNull()) ||
        (qobject_cast<const QAbstractButton*>(&widget) &&
         !qobject_cast<const QAbstractButton*>(&widget)->text().isEmpty());
    return text && widget.width() < widget.minimumSizeHint().width();
}

class SettingsInEachLanguage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        code = QString::fromLatin1(GetParam());
        if (code != u"en") {
            ASSERT_TRUE(table.load(QStringLiteral("orvu_") + code, builtTranslations())) << GetParam();
            QCoreApplication::installTranslator(&table);
            english = englishOf(code);
            ASSERT_FALSE(english.replaced.isEmpty());
        }
        QLocale::setDefault(QLocale(QString(code).replace(u'_', u'-')));
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&table);
        QLocale::setDefault(before);
    }

    std::unique_ptr<SettingsWindow> makeWindow() {
        SettingsPaneServices services;
        services.defaults = defaults;
        services.container = [] { return std::shared_ptr<ModelContainer>(); };
        services.dataMaintenance = &maintenance;
        services.clock = std::make_shared<ManualClock>();
        services.focusSyncKeychain = std::make_shared<InMemoryKeychain>();
        return std::make_unique<SettingsWindow>(settingsEnvironment(services));
    }

    const QLocale before;
    QString code;
    QTranslator table;
    TableEnglish english;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    DataMaintenanceController maintenance{{std::make_shared<ManualClock>(), [] { return true; }}};
};

// Every pane, its advanced groups open: no English text the language's
// table translates, and no label or button narrower than its text.
TEST_P(SettingsInEachLanguage, EveryPaneShowsTheTablesTextsUncut) {
    for (const SettingsTab tab : SettingsTabs::allCases)
        defaults->set(QStringLiteral("settingsAdvancedExpanded.") + SettingsTabs::rawValue(tab), true);
    auto window = makeWindow();
    QStringList left;
    QStringList cut;
    for (const SettingsTab tab : SettingsTabs::allCases) {
        window->open(SettingsTabs::rawValue(tab));
        ASSERT_TRUE(settleEvents());
        // The language list names each language as its speakers write it,
        // in every language.
        const auto* general = settingsPane<GeneralSettingsTab>(*window, SettingsTab::general);
        const QWidget* languages = general ? general->languagePicker() : nullptr;
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible()) continue;
            for (const QString& text : textsOf(*widget))
                if (widget != languages && english.isLeftBehind(text))
                    left << SettingsTabs::rawValue(tab) + u": " + text + u" (" +
                                QString::fromLatin1(widget->metaObject()->className()) + u")";
            if (isCut(*widget))
                cut << SettingsTabs::rawValue(tab) + u": " + textsOf(*widget).value(0) + u" (" +
                           QString::number(widget->width()) + u" of " +
                           QString::number(widget->minimumSizeHint().width()) + u")";
        }
    }
    left.removeDuplicates();
    cut.removeDuplicates();
    EXPECT_TRUE(left.isEmpty()) << "English left:\n" << left.join(u'\n').toStdString();
    EXPECT_TRUE(cut.isEmpty()) << "cut:\n" << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsInEachLanguage,
                         ::testing::Values("en", "ar", "da", "de", "es", "es_MX", "fr", "it", "ja", "ko",
                                           "nl", "pl", "pt_BR", "pt_PT", "ru", "vi", "zh_Hans", "zh_Hant"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace orvu::test
