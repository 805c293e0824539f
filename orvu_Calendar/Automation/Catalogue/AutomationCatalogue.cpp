#include "orvu_Calendar/Automation/Catalogue/AutomationCatalogue.h"

#include <QtCore/QCoreApplication>

namespace orvu {

namespace {

// A phrase with the name after its literal ("… N") or before it ("N …").
QString nameLast(const char* literal) {
    return QString::fromUtf8(literal) + QLatin1String(AutomationCatalogue::kApplicationNameToken);
}
QString nameFirst(const char* literal) {
    return QLatin1String(AutomationCatalogue::kApplicationNameToken) + QString::fromUtf8(literal);
}

QList<CatalogueEntry> buildEntries() {
    return {
        {QStringLiteral("ShowTodayEventsInteractiveIntent"),
         {nameLast("Show today\u2019s events in "), nameLast("What\u2019s on my calendar in "),
          nameLast("Today\u2019s schedule in "), nameFirst(" today"), nameLast("Open today in ")},
         QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuAutomation", "Today\u2019s Events")),
         QStringLiteral("calendar"),
         {},
         {}},
        {QStringLiteral("ShowTodayEventsIntent"),
         {nameLast("My day in "), nameLast("What\u2019s my day in ")},
         QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuAutomation", "Today\u2019s Events")),
         QStringLiteral("calendar"),
         QStringLiteral("today"),
         {QStringLiteral("today")}},
        {QStringLiteral("CreateEventIntent"),
         {nameLast("Create event in "), nameLast("New event in "), nameLast("Schedule event in "),
          nameLast("Add event to "), nameFirst(" new event"), nameFirst(" create event"),
          nameLast("Make a new event in "), nameLast("Book time in ")},
         QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuAutomation", "Create Event")),
         QStringLiteral("calendar.badge.plus"),
         QStringLiteral("new-event"),
         {}},
        {QStringLiteral("FindFreeTimeIntent"),
         {nameFirst(" my availability"), nameFirst(" show my availability"),
          nameFirst(" check my availability"), nameFirst(" my open slots"), nameFirst(" empty windows"),
          nameFirst(" gaps in my day"), nameFirst(" schedule gaps"), nameFirst(" free slots")},
         QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuAutomation", "Show My Availability")),
         QStringLiteral("calendar.badge.clock"),
         QStringLiteral("availability"),
         {QStringLiteral("availability"), QStringLiteral("--minutes"), QStringLiteral("30")}},
        {QStringLiteral("StartFocusIntent"),
         {nameLast("Start Focus in "), nameLast("Focus with ")},
         QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuAutomation", "Start Focus")),
         QStringLiteral("moon.fill"),
         QStringLiteral("start-focus"),
         {QStringLiteral("start-focus")}},
        {QStringLiteral("ParseSentenceIntent"),
         {nameLast("Quick add in ")},
         QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuAutomation", "Quick Add")),
         QStringLiteral("calendar.badge.plus"),
         QStringLiteral("quick-add"),
         {}},
        {QStringLiteral("AddTaskIntent"),
         {nameLast("Add a task in ")},
         QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuAutomation", "Add Task")),
         QStringLiteral("checkmark.circle"),
         {},
         {}},
        {QStringLiteral("UpcomingEventsIntent"),
         {nameLast("Upcoming events in ")},
         QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuAutomation", "Upcoming Events")),
         QStringLiteral("calendar"),
         {},
         {}},
        {QStringLiteral("JoinConferenceIntent"),
         {nameLast("Join a meeting in ")},
         QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuAutomation", "Join Meeting")),
         QStringLiteral("video"),
         {},
         {}},
        {QStringLiteral("RespondToEventIntent"),
         {nameLast("Respond to an event in ")},
         QString::fromUtf8(QT_TRANSLATE_NOOP("OrvuAutomation", "Respond to Event")),
         QStringLiteral("envelope.open"),
         {},
         {}},
    };
}

}  // namespace

QString CatalogueEntry::localizedShortTitle() const {
    return QCoreApplication::translate("OrvuAutomation", shortTitle.toUtf8().constData());
}

const QList<CatalogueEntry>& AutomationCatalogue::entries() {
    static const QList<CatalogueEntry> list = buildEntries();
    return list;
}

const CatalogueEntry* AutomationCatalogue::entryForDesktopAction(const QString& action) {
    if (action.isEmpty()) return nullptr;
    for (const CatalogueEntry& entry : entries())
        if (entry.desktopAction == action) return &entry;
    return nullptr;
}

QString AutomationCatalogue::phraseText(const QString& phrase, const QString& applicationName) {
    QString text = phrase;
    text.replace(QLatin1String(kApplicationNameToken), applicationName);
    return text;
}

}  // namespace orvu
