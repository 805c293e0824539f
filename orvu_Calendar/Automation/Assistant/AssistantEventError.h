#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>
#include <optional>

#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu {

// A failure of the assistant's event intents and entity queries, with the one
// text the user reads or hears (advice included). Thrown by value; every
// member is safe on any thread.
//
//   throw AssistantEventError(AssistantEventError::Case::endBeforeStart);
//   catch (const AssistantEventError& e) { reply(e.errorName(), e.message()); }
class AssistantEventError : public std::exception {
public:
    enum class Case {
        attendeeNeedsEmail,
        emptyTitle,
        endBeforeStart,
        unsupportedRecurrence,
        unsupportedLocation,
        unsupportedSpan,
        allDayOnSeries,
        repeatOnOccurrence,
        calendarOnSeries,
        notSaved,
        calendarNotWritable,
        eventReadOnly,
        unsupportedEventType,
        seriesUnavailable,
        eventNotFound,
        appNotReady,
        noAccount,
        noWritableCalendar,
    };

    explicit AssistantEventError(Case errorCase);
    // `attendeeNeedsEmail` naming the guest ("this guest" when the caller has no name).
    static AssistantEventError attendeeNeedsEmail(const QString& name);

    Case errorCase() const { return m_case; }
    // The guest's name of `attendeeNeedsEmail`; empty for the other cases.
    const QString& guestName() const { return m_name; }
    // The user-facing text, translated in the "OrvuAutomation" context.
    QString message() const;
    // The case in UpperCamelCase ("EndBeforeStart"), the last part of the
    // bus error name "app.quillet.orvu.Error.<Name>".
    QString errorName() const;
    const char* what() const noexcept override { return m_what.constData(); }

    // The event intents' wording of the four failures of the scripting
    // operations they share: noWritableCalendar (whatever name it carries),
    // eventNotFound (whatever identifier), notReady and noAccount; none for
    // the other failures, which reach the user in the scripting wording.
    static std::optional<AssistantEventError> fromScriptingFailure(const OrvuScripting::Failure& failure);
    // Rethrows `error`, a scripting failure in the intents' wording where
    // fromScriptingFailure has one, anything else unchanged.
    [[noreturn]] static void rethrowTranslated(std::exception_ptr error);

    bool operator==(const AssistantEventError& other) const {
        return m_case == other.m_case && m_name == other.m_name;
    }

private:
    AssistantEventError(Case errorCase, QString name);

    Case m_case;
    QString m_name;
    QByteArray m_what;
};

}  // namespace orvu
