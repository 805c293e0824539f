// The main window in each language of the General pane's list, as a person
// who chose it meets it on the demo week: the week and the month, the event
// editor sheet and the inspector of a meeting show the chosen table's texts
// where the table has them, with no text cut or drawn over another, and the
// days, weekdays and months are named in the chosen language.
#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>

#include "App/Languages/WindowTextChecks.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/TimeLocale.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/SettleEvents.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu::test {
namespace {

namespace demo = CalendarDemoFixtures;

class MainWindowInEachLanguage : public InEachLanguage {
protected:
    MainWindowInEachLanguage() : InEachLanguage(ORVU_SOURCE_DIR) {}

    void SetUp() override {
        InEachLanguage::SetUp();
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
    }
    void TearDown() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        InEachLanguage::TearDown();
    }

    // The demo week's next timed meeting with guests.
    static std::shared_ptr<Event> meeting(const DemoWindow& shown) {
        const Date now = shown.clock->now();
        std::shared_ptr<Event> next;
        for (const auto& event : shown.context->fetch<Event>(FetchDescriptor{}))
            if (!event->isAllDay() && !event->isDeleted() && event->attendees().size() >= 2 &&
                event->startDate() >= now && (!next || event->startDate() < next->startDate()))
                next = event;
        return next;
    }

    // The weekday and month names of the demo week in `locale` ("en_US"),
    // long and short.
    static QSet<QString> dayAndMonthNames(const QString& locale) {
        QSet<QString> names;
        const GregorianCalendar calendar(demo::demoCalendar().timeZone(), locale);
        for (int day = 0; day < 7; ++day) {
            const Date date = *calendar.adding(CalendarComponent::Day, day, demo::demoAnchor());
            for (const char* pattern : {"EEEE", "EEE", "LLLL", "LLL"})
                names.insert(
                    DateFormat::fromTemplate(QString::fromLatin1(pattern), locale, calendar.timeZone())
                        .format(date));
        }
        return names;
    }
};

// One window per language, through the week, the editor, the inspector and
// the month.
TEST_P(MainWindowInEachLanguage, EveryAreaShowsTheTablesTextsUncutAndTheLanguagesDayNames) {
    DemoWindow shown(ColorScheme::light);
    MainWindow& window = *shown.window;
    WindowTexts texts;
    for (const auto& calendar : shown.context->fetch<Calendar>(FetchDescriptor{}))
        texts.data << calendar->name();
    for (const auto& event : shown.context->fetch<Event>(FetchDescriptor{})) texts.data << event->title();
    texts.collect(QStringLiteral("week"), window, english);

    const std::shared_ptr<Event> event = meeting(shown);
    ASSERT_NE(event, nullptr);
    window.model().setEditorItem(EventEditorItem(event, event->startDate(), std::nullopt, false,
                                                 EventEditorEventType::event, QString()));
    ASSERT_TRUE(settleEvents());
    ASSERT_NE(window.editorSheet()->sheet(), nullptr);
    texts.collect(QStringLiteral("editor"), *window.editorSheet()->sheet(), english);
    window.model().setEditorItem(std::nullopt);
    ASSERT_TRUE(settleEvents());

    shown.defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
    window.model().setShowRightSidebar(true);
    window.model().updateRightSidebar([&](RightSidebarState& state) { state.inspectEvent(event, false); });
    ASSERT_TRUE(settleEvents());
    QWidget* inspector = window.splitView()->inspectorController()->island();
    ASSERT_NE(inspector, nullptr);
    texts.collect(QStringLiteral("inspector"), window, english);

    window.model().setViewMode(CalendarViewMode::month);
    CalendarContentHost* host = window.contentHost();
    ASSERT_TRUE(spinUntil([host] { return qobject_cast<MonthView*>(host->page()) && host->data(); }));
    auto* month = qobject_cast<MonthView*>(host->page());
    ASSERT_TRUE(spinUntil([month] { return !month->isLoadingTaskChips(); }));
    ASSERT_TRUE(settleEvents());
    texts.collect(QStringLiteral("month"), window, english);
    texts.expectNone();

    // Weekdays and months in the language's own names: none of the English
    // ones that the language writes otherwise.
    if (code == u"en") return;
    // (A name the language writes the same but for its first letter, as
    // Danish "april", is its own.)
    QSet<QString> own;
    for (const QString& name : dayAndMonthNames(currentLocaleIdentifier())) own << name.toLower();
    QStringList englishNames;
    for (const QString& name : dayAndMonthNames(QStringLiteral("en_US"))) {
        if (own.contains(name.toLower())) continue;
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)));
        for (QString text : texts.seen) {
            for (const QString& own : texts.data) text.remove(own);
            if (text.contains(word)) englishNames << name + u" in " + text;
        }
    }
    englishNames.removeDuplicates();
    EXPECT_TRUE(englishNames.isEmpty()) << "English day names:\n" << englishNames.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowInEachLanguage, ::testing::ValuesIn(kInterfaceLanguages),
                         languageName);

}  // namespace
}  // namespace orvu::test
