#include "OrvuIntents/Intents/CreateEventIntent.h"

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuFoundation/Text/Uuid.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuIntents/Intents/IntentEventBuffer.h"
#include "OrvuIntents/Intents/IntentFailure.h"
#include "OrvuIntents/Snippets/IntentDialog.h"

namespace orvu {

namespace {

// What the window said about one request, shared between the observer and
// the waiting run.
struct HandledWait {
    std::optional<QVariantMap> notice;
    CancellationToken wake = CancellationToken::create();
};

}  // namespace

QVariantMap CreateEventIntent::request(const Parameters& parameters, const QString& title) {
    QVariantMap request{
        {AppNotificationNames::titleKey, title},
        {AppNotificationNames::startDateKey, QVariant::fromValue(parameters.startDate)},
        {AppNotificationNames::endDateKey,
         QVariant::fromValue(parameters.startDate.addingSeconds(parameters.durationMinutes * 60.0))},
    };
    if (parameters.calendar) {
        request.insert(AppNotificationNames::calendarIDKey, parameters.calendar->id);
        request.insert(AppNotificationNames::accountEmailKey, parameters.calendar->accountEmail);
    }
    return request;
}

nlohmann::json CreateEventIntent::snippet(const QString& title, Date start, Date end,
                                          const std::optional<QString>& calendarName) {
    const QString locale = currentLocaleIdentifier();
    const TimeZone zone = TimeZone::current();
    const DateFormat day = DateFormat::fromTemplate(QStringLiteral("EEEEdMMM"), locale, zone);
    const DateFormat time =
        DateFormat::fromStyles(DateFormat::Style::None, DateFormat::Style::Short, locale, zone);
    nlohmann::json content = {
        {"kind", "createdEvent"},
        {"title", title.toStdString()},
        {"startDate", start.iso8601().toStdString()},
        {"endDate", end.iso8601().toStdString()},
        {"day", day.format(start).toStdString()},
        {"timeRange",
         QString(time.format(start) + QStringLiteral("\u2013") + time.format(end)).toStdString()},
    };
    content["calendarName"] =
        calendarName ? nlohmann::json(calendarName->toStdString()) : nlohmann::json(nullptr);
    content["timeZone"] = zone.identifier().toStdString();
    content["locale"] = locale.toStdString();
    return content;
}

QCoro::Task<IntentOutcome> CreateEventIntent::perform(Parameters parameters, Environment environment) {
    const QString title = text::trimmed(parameters.eventTitle);
    if (title.isEmpty())
        throw IntentFailure(QStringLiteral("NeedsValue"),
                            intentText(QT_TRANSLATE_NOOP("OrvuIntents", "What's the event title?")),
                            QStringLiteral("title"));
    if (parameters.durationMinutes < kMinimumMinutes || parameters.durationMinutes > kMaximumMinutes)
        throw IntentFailure(QStringLiteral("InvalidArgs"),
                            QStringLiteral("durationMinutes must be between 5 and 1440"),
                            QStringLiteral("durationMinutes"));

    QVariantMap queued = request(parameters, title);
    const QString intentID = text::newUuidString();
    queued.insert(AppNotificationNames::intentIDKey, intentID);

    // Listening before anything is posted: a window that exists answers
    // inside the post.
    const auto wait = std::make_shared<HandledWait>();
    const NotificationCenter::Token observer = environment.center->addObserver(
        AppNotificationNames::intentEventHandled, [wait, intentID](const Notification& notice) {
            if (wait->notice || IntentEventBuffer::intentID(notice.userInfo) != intentID) return;
            wait->notice = notice.userInfo;
            wait->wake.cancel();
        });
    environment.buffer->enqueue(queued);
    environment.center->post(AppNotificationNames::showMainWindow);
    environment.center->post(AppNotificationNames::createEventFromIntent, queued);

    if (!wait->notice) {
        try {
            co_await environment.clock->sleep(kHandledTimeout, wait->wake);
        } catch (const CancelledError&) {
            // The answer came.
        }
    }
    if (!wait->notice) {
        environment.buffer->remove(intentID);
        throw IntentFailure(
            QStringLiteral("NotSaved"),
            intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Orvu couldn\u2019t save the event.")));
    }
    const QVariantMap& notice = *wait->notice;
    const QString eventID = notice.value(AppNotificationNames::eventIDKey).toString();
    if (eventID.isEmpty()) {
        QString name = notice.value(AppNotificationNames::failureNameKey).toString();
        QString message = notice.value(AppNotificationNames::failureMessageKey).toString();
        if (name.isEmpty()) name = QStringLiteral("NotSaved");
        if (message.isEmpty())
            message = intentText(QT_TRANSLATE_NOOP("OrvuIntents", "Orvu couldn\u2019t save the event."));
        throw IntentFailure(name, message);
    }

    const Date end = parameters.startDate.addingSeconds(parameters.durationMinutes * 60.0);
    IntentOutcome outcome;
    outcome.dialog = snippetDialog(QT_TRANSLATE_NOOP("OrvuIntents", "Added to Orvu: %1"), {title});
    outcome.snippet =
        snippet(title, parameters.startDate, end,
                parameters.calendar ? std::optional<QString>(parameters.calendar->name) : std::nullopt);
    outcome.value = {{"eventID", eventID.toStdString()}};
    co_return outcome;
}

}  // namespace orvu
