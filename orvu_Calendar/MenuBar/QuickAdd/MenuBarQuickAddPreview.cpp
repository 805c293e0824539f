/*
 * Turns what the editor model understood of a typed sentence into the title, tokens and notices to
 * show. Reading::of copies the needed facts out of the model, and the second make applies the
 * display rules to that copy, so they need no live model. A stale reading yields nothing and one
 * without a date yields a lone hint. Otherwise tokens are appended in the order they are shown, so
 * moving a block of code moves its token.
 */
#include "orvu_Calendar/MenuBar/QuickAdd/MenuBarQuickAddPreview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

namespace orvu {

namespace {

using Token = MenuBarQuickAddPreview::Token;
using Notice = MenuBarQuickAddPreview::Notice;
using Field = EventEditorSmartInputPatch::Field;

// Looks texts up in the context the quick add view uses for its own. With another context name the
// existing translations would no longer match, and the source text would show instead.
QString translated(const char* text) {
    return QCoreApplication::translate("MenuBarQuickAddView", text);
}

// Leaves the calendar colour unset; make builds the calendar token directly because it has a
// colour and no symbol.
Token token(QString symbol, QString text, std::optional<double> maxWidth = std::nullopt) {
    return Token{std::move(symbol), std::nullopt, std::move(text), maxWidth};
}

QString dayText(Date date) {
    // The locale's abbreviated weekday, month and day ("Tue, Mar 5"); the
    // formatter is made once per locale and zone.
    thread_local QString cachedKey;
    // Each thread has its own formatter and key, so no lock is needed. A change of locale or time
    // zone alters the key, and the next call rebuilds the formatter.
    thread_local std::optional<DateFormat> cached;
    const TimeZone zone = TimeZone::current();
    const QString key = currentLocaleIdentifier() + QLatin1Char('|') + zone.identifier();
    if (!cached || key != cachedKey) {
        cached = DateFormat::fromTemplate(QStringLiteral("EEEMMMd"), QString(), zone);
        cachedKey = key;
    }
    return cached->format(date);
}

std::optional<Token> conferenceToken(EventEditorConferenceOption option) {
    switch (option) {
        case EventEditorConferenceOption::none:
            return std::nullopt;
        case EventEditorConferenceOption::googleMeet:
            return token(QStringLiteral("video.fill"), QStringLiteral("Meet"));
        case EventEditorConferenceOption::zoom:
            return token(QStringLiteral("video.fill"), QStringLiteral("Zoom"));
        case EventEditorConferenceOption::teams:
            return token(QStringLiteral("video.fill"), QStringLiteral("Microsoft Teams"));
        case EventEditorConferenceOption::custom:
            return token(QStringLiteral("link"), QStringLiteral("Custom Link"));
    }
    // Reached only by a value outside the enumerators above. The switch has no default label, so a
    // compiler can warn when a new option is not handled.
    return std::nullopt;
}

}  // namespace

QString MenuBarQuickAddPreview::dateHint() {
    return translated("Add a date or time, e.g. \u201Ctomorrow 7pm\u201D");
}

QString MenuBarQuickAddPreview::allDayText() {
    return translated("All day");
}

MenuBarQuickAddPreview::Reading MenuBarQuickAddPreview::Reading::of(const EventEditorModel& model) {
    Reading reading;
    reading.title = model.title();
    reading.startDate = model.startDate();
    reading.endDate = model.endDate();
    reading.isAllDay = model.isAllDay();
    reading.location = model.location();
    reading.selectedCalendarID = model.selectedCalendarID();
    reading.attendees = model.attendees();
    reading.conferenceOption = model.conferenceOption();
    reading.sentence = model.initialTitle();
    reading.rawPhrase = model.smartInputRawPhrase();
    // The undo snapshot is the sign that a sentence was applied, and the chips below are read only
    // when it exists.
    reading.appliedSentence = model.smartInputUndoSnapshot().has_value();
    reading.appliedDateAndTime = model.smartInputAppliedFields().contains(Field::dateAndTime);
    reading.guestMessage = model.smartInputGuestMessage();
    // A model that applied a sentence has made its facts engine; reading
    // the chips of one that did not would make it.
    if (reading.appliedSentence)
        reading.chips = const_cast<EventEditorModel&>(model).smartInputFacts().chips();
    return reading;
}

std::optional<MenuBarQuickAddPreview> MenuBarQuickAddPreview::make(
    const EventEditorModel* model, const QString& typedText,
    const QList<std::shared_ptr<Calendar>>& calendars, TimeDisplayMode timeMode) {
    if (!model) return std::nullopt;
    return make(Reading::of(*model), typedText, calendars, timeMode);
}

std::optional<MenuBarQuickAddPreview> MenuBarQuickAddPreview::make(
    const Reading& reading, const QString& typedText, const QList<std::shared_ptr<Calendar>>& calendars,
    TimeDisplayMode timeMode) {
    // A stale model shows nothing rather than an old reading.
    if (reading.sentence != typedText) return std::nullopt;
    // The match is exact: once "Lunch 12pm" becomes "Lunch 1pm", the reading of the first text
    // shows nothing until the new text has been parsed.
    if (reading.appliedSentence && reading.rawPhrase != typedText) return std::nullopt;
    MenuBarQuickAddPreview preview;
    // Returns before the title is set, so the hint appears without a title line or tokens, even
    // when the model holds a title.
    if (!reading.appliedSentence || !reading.appliedDateAndTime) {
        preview.notices.append(Notice{QStringLiteral("clock"), dateHint(), false});
        return preview;
    }

    preview.tokens.append(token(QStringLiteral("clock"), dayText(reading.startDate)));
    // Carries no symbol, since it directly follows the day token with its clock. The character
    // 0x2013 is an en dash between start and end.
    preview.tokens.append(Token{std::nullopt, std::nullopt,
                                reading.isAllDay
                                    ? allDayText()
                                    : TimeFormat::clockTime(reading.startDate, timeMode) + QChar(0x2013) +
                                          TimeFormat::clockTime(reading.endDate, timeMode),
                                std::nullopt});
    // Null entries are skipped, and the break keeps a repeated identifier from adding a second
    // token. Without a match the calendar token is left out.
    for (const auto& calendar : calendars)
        if (calendar && calendar->googleID() == reading.selectedCalendarID) {
            preview.tokens.append(Token{std::nullopt, calendar->color(), calendar->name(), std::nullopt});
            break;
        }

    // The calendar has its token already, so the chip with that id is dropped. A chip with another
    // id but the calendar symbol adds nothing in the switch below either.
    QList<QuickAddChip> chips;
    for (const QuickAddChip& chip : reading.chips)
        if (chip.id != QStringLiteral("calendar")) chips.append(chip);
    // A separate pass before the tokens are built: a place chip may stand late in the list, yet
    // whether to show the typed location has to be known first. The guest names are gathered here
    // for the attendee loop further down.
    bool hasPlaceChip = false;
    QSet<QString> guestTexts;
    for (const QuickAddChip& chip : chips) {
        if (chip.symbol == QuickAddChip::Symbol::place) hasPlaceChip = true;
        if (chip.symbol == QuickAddChip::Symbol::guest) guestTexts.insert(chip.text);
    }
    // A found place stands for the typed location.
    if (!hasPlaceChip && !reading.location.isEmpty())
        preview.tokens.append(token(QStringLiteral("mappin.circle.fill"), reading.location, kPlaceMaxWidth));

    for (const QuickAddChip& chip : chips) {
        switch (chip.symbol) {
            // A place suggested by AI gets its own symbol; both kinds share the width limit of the
            // typed location, so a long address cannot fill the row.
            case QuickAddChip::Symbol::place:
                preview.tokens.append(
                    token(chip.isAI ? QStringLiteral("sparkles") : QStringLiteral("mappin.circle.fill"),
                          chip.text, kPlaceMaxWidth));
                break;
            case QuickAddChip::Symbol::guest:
                preview.tokens.append(token(QStringLiteral("person.crop.circle"), chip.text));
                break;
            case QuickAddChip::Symbol::conflict:
                preview.notices.append(
                    Notice{QStringLiteral("exclamationmark.triangle.fill"), chip.text, true});
                break;
            case QuickAddChip::Symbol::calendar:
                break;
        }
    }

    // A guest chip already shows the attendee of its name.
    for (const EventAttendee& attendee : reading.attendees) {
        // The email stands in when there is no display name. Names are compared exactly with the
        // guest chips, so "Ana" and "ana" would give two tokens.
        const QString name = attendee.displayName.value_or(attendee.email());
        if (!guestTexts.contains(name))
            preview.tokens.append(token(QStringLiteral("person.crop.circle"), name));
    }
    if (auto video = conferenceToken(reading.conferenceOption)) preview.tokens.append(std::move(*video));

    // Added after the loop over the chips, so conflict warnings come before the guest question in
    // the notice list.
    if (reading.guestMessage)
        preview.notices.append(
            Notice{QStringLiteral("person.crop.circle.badge.questionmark"), *reading.guestMessage, false});
    preview.title = reading.title;
    return preview;
}

}  // namespace orvu
