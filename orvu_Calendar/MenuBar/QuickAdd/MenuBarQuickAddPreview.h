#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <memory>
#include <optional>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Editor/EventEditorConferenceOption.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFacts.h"

namespace orvu {

class Calendar;
class EventEditorModel;

// What the tray's quick add shows under its field: the event's title, a
// flowing row of tokens (day, time, calendar, place, guests, video call) and
// one line of notices (a missing date, conflicts, guest questions,
// warnings). A plain value; any thread.
struct MenuBarQuickAddPreview {
    struct Token {
        std::optional<QString> symbol;        // a bundled symbol's name
        std::optional<QColor> calendarColor;  // set only for the calendar token
        QString text;
        std::optional<double> maxWidth;  // points; none: no limit of its own
        bool operator==(const Token&) const = default;
    };
    struct Notice {
        QString symbol;
        QString text;
        bool isWarning = false;
        bool operator==(const Notice&) const = default;
    };

    std::optional<QString> title;  // none when only notices are shown
    QList<Token> tokens;
    QList<Notice> notices;
    bool operator==(const MenuBarQuickAddPreview&) const = default;

    static constexpr double kPlaceMaxWidth = 170;

    // What the preview reads of an editor model, as a plain value.
    struct Reading {
        QString title;
        Date startDate;
        Date endDate;
        bool isAllDay = false;
        QString location;
        QString selectedCalendarID;  // a calendar's Google identifier
        QList<EventAttendee> attendees;
        EventEditorConferenceOption conferenceOption = EventEditorConferenceOption::none;
        QString sentence;                  // the text the model was made for (its initial title)
        std::optional<QString> rawPhrase;  // the sentence the model applied
        bool appliedSentence = false;      // an undo snapshot exists
        bool appliedDateAndTime = false;
        std::optional<QString> guestMessage;
        QList<QuickAddChip> chips;  // the facts engine's, in order

        // Main thread (it reads the model).
        static Reading of(const EventEditorModel& model);
    };

    // The hint shown while the sentence holds no date or time.
    static QString dateHint();
    static QString allDayText();

    // The preview of `model` for the field's `typedText` (trimmed): none
    // without a model or when the model was made for, or applied, another
    // text (stale); only the date hint when the sentence set no date or time,
    // including a sentence the editor found nothing in to apply ("Team
    // lunch": a title alone is no reading).
    // The calendar token comes from the first of `calendars` whose Google
    // identifier is the model's calendar. Facts-engine chips: a place chip
    // replaces the typed location, a guest chip stands for the attendee of
    // the same name, a conflict becomes a warning notice. Main thread (it
    // reads the model).
    static std::optional<MenuBarQuickAddPreview> make(const EventEditorModel* model, const QString& typedText,
                                                      const QList<std::shared_ptr<Calendar>>& calendars,
                                                      TimeDisplayMode timeMode);
    static std::optional<MenuBarQuickAddPreview> make(const Reading& reading, const QString& typedText,
                                                      const QList<std::shared_ptr<Calendar>>& calendars,
                                                      TimeDisplayMode timeMode);
};

}  // namespace orvu
