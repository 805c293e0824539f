/*
 * Gives each failure a translated sentence for the user and a fixed name for programs.
 * Construction runs through the private constructor, which stores the case and name and then
 * renders the bytes that what() returns. Failures of the scripting layer enter through
 * `rethrowTranslated`, which asks `fromScriptingFailure` for a matching case and lets everything
 * else continue as the original exception. A new case needs a branch in both `message` and
 * `errorName`, or it comes out as an empty string.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"

#include <QtCore/QCoreApplication>

namespace orvu {

namespace {

// The source text is also the lookup key: changing a single character of a sentence, even its
// typographic apostrophe, detaches it from its existing translations. When no translation is
// found, the source text itself is returned.
QString translated(const char* text) {
    return QCoreApplication::translate("OrvuAutomation", text);
}

}  // namespace

// Leaves the name empty. For attendeeNeedsEmail that would put a blank where the guest belongs, so
// that case is made through its factory function.
AssistantEventError::AssistantEventError(Case errorCase) : AssistantEventError(errorCase, QString()) {}

// message() reads m_case and m_name, so both must stay declared before m_what: members are
// initialized in declaration order, whatever this list says. The bytes are stored because what()
// returns a pointer into them, valid as long as the error lives. They keep the language of
// construction time, while message() translates anew on each call.
AssistantEventError::AssistantEventError(Case errorCase, QString name)
    : m_case(errorCase), m_name(std::move(name)), m_what(message().toUtf8()) {}

AssistantEventError AssistantEventError::attendeeNeedsEmail(const QString& name) {
    return AssistantEventError(Case::attendeeNeedsEmail, name);
}

std::optional<AssistantEventError> AssistantEventError::fromScriptingFailure(
    const OrvuScripting::Failure& failure) {
    using Failure = OrvuScripting::Failure::Case;
    switch (failure.failureCase()) {
        case Failure::noWritableCalendar:
            return AssistantEventError(Case::noWritableCalendar);
        case Failure::eventNotFound:
            return AssistantEventError(Case::eventNotFound);
        case Failure::notReady:
            return AssistantEventError(Case::appNotReady);
        case Failure::noAccount:
            return AssistantEventError(Case::noAccount);
        // A scripting case added later lands here and keeps its scripting wording until it gets a
        // branch above.
        default:
            return std::nullopt;
    }
}

void AssistantEventError::rethrowTranslated(std::exception_ptr error) {
    try {
        // `error` must not be null, since std::rethrow_exception has undefined behavior on an
        // empty pointer. Exceptions of other types match no handler and leave the function from
        // this line.
        std::rethrow_exception(error);
    } catch (const OrvuScripting::Failure& failure) {
        if (auto translated = fromScriptingFailure(failure)) throw *translated;
        // The bare throw passes on the failure being handled with its dynamic type; throwing
        // `failure` would send a copy of the static type.
        throw;
    }
}

QString AssistantEventError::message() const {
    switch (m_case) {
        case Case::attendeeNeedsEmail:
            // The name goes in after translation, so a translator may place %1 anywhere in the
            // sentence. For "Ana" the English text reads "Add an email address for Ana to invite
            // them."
            return translated("Add an email address for %1 to invite them.").arg(m_name);
        case Case::emptyTitle:
            return translated("The event needs a title.");
        case Case::endBeforeStart:
            return translated("The event must end after it starts.");
        case Case::unsupportedRecurrence:
            return translated(
                "Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t "
                "supported.");
        case Case::unsupportedLocation:
            return translated("Orvu needs a place name or an address for the location.");
        case Case::unsupportedSpan:
            return translated("Orvu can change this event or the whole series. Choose one of them.");
        case Case::allDayOnSeries:
            return translated(
                "Changing All Day for an entire recurring series isn’t supported yet. No changes were "
                "saved.");
        case Case::repeatOnOccurrence:
            return translated(
                "The repeat rule belongs to the whole series. Choose all events in the series to change it.");
        case Case::calendarOnSeries:
            return translated(
                "Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move "
                "it.");
        case Case::notSaved:
            return translated("Orvu couldn’t save the event.");
        case Case::calendarNotWritable:
            return translated("Orvu can’t add events to that calendar. Choose a calendar you can edit.");
        case Case::eventReadOnly:
            return translated("You can’t change this event. Only its organizer can edit it.");
        case Case::unsupportedEventType:
            return translated("Orvu can’t change this kind of event from automation. Open Orvu to edit it.");
        case Case::seriesUnavailable:
            return translated("Orvu couldn’t load the recurring series. No changes were saved.");
        case Case::eventNotFound:
            return translated("That event is no longer in Orvu.");
        case Case::appNotReady:
            return translated("Orvu is still opening its calendar store. Try again in a moment.");
        case Case::noAccount:
            return translated("No Google account is connected to Orvu.");
        case Case::noWritableCalendar:
            return translated("Orvu has no writable calendar to add this to.");
    }
    // The switch has no default label, which lets compilers warn about an enumerator without a
    // branch. Each present case returns above.
    return {};
}

// Kept out of translation because the name becomes part of a bus error name: callers can match on
// it in any display language, and changing a string here changes what they see.
QString AssistantEventError::errorName() const {
    switch (m_case) {
        case Case::attendeeNeedsEmail:
            return QStringLiteral("AttendeeNeedsEmail");
        case Case::emptyTitle:
            return QStringLiteral("EmptyTitle");
        case Case::endBeforeStart:
            return QStringLiteral("EndBeforeStart");
        case Case::unsupportedRecurrence:
            return QStringLiteral("UnsupportedRecurrence");
        case Case::unsupportedLocation:
            return QStringLiteral("UnsupportedLocation");
        case Case::unsupportedSpan:
            return QStringLiteral("UnsupportedSpan");
        case Case::allDayOnSeries:
            return QStringLiteral("AllDayOnSeries");
        case Case::repeatOnOccurrence:
            return QStringLiteral("RepeatOnOccurrence");
        case Case::calendarOnSeries:
            return QStringLiteral("CalendarOnSeries");
        case Case::notSaved:
            return QStringLiteral("NotSaved");
        case Case::calendarNotWritable:
            return QStringLiteral("CalendarNotWritable");
        case Case::eventReadOnly:
            return QStringLiteral("EventReadOnly");
        case Case::unsupportedEventType:
            return QStringLiteral("UnsupportedEventType");
        case Case::seriesUnavailable:
            return QStringLiteral("SeriesUnavailable");
        case Case::eventNotFound:
            return QStringLiteral("EventNotFound");
        case Case::appNotReady:
            return QStringLiteral("AppNotReady");
        case Case::noAccount:
            return QStringLiteral("NoAccount");
        case Case::noWritableCalendar:
            return QStringLiteral("NoWritableCalendar");
    }
    return {};
}

}  // namespace orvu
