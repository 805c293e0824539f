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

QString translated(const char* text) {
    return QCoreApplication::translate("MenuBarQuickAddView", text);
}

Token token(QString symbol, QString text, std::optional<double> maxWidth = std::nullopt) {
    return Token{std::move(symbol), std::nullopt, std::move(text), maxWidth};
}

QString dayText(Date date) {
    // The locale's abbreviated weekday, month and day ("Tue, Mar 5"); the
    // formatter is made once per locale and zone.
    thread_local QString cachedKey;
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
    return std::nullopt;
}

}  // namespace

QString MenuBarQuickAddPreview::dateHint() {
    return translated("Add a date or time, e.g. \u201Ctomorrow 7pm\u201D");
}

QString MenuBarQuickAddPreview::allDayText() {
    return translated("All day");
}

std::optional<MenuBarQuickAddPreview> MenuBarQuickAddPreview::make(
    const EventEditorModel* model, const QString& typedText,
    const QList<std::shared_ptr<Calendar>>& calendars, TimeDisplayMode timeMode) {
    if (!model || !model->smartInputRawPhrase() || *model->smartInputRawPhrase() != typedText ||
        !model->smartInputUndoSnapshot())
        return std::nullopt;
    MenuBarQuickAddPreview preview;
    if (!model->smartInputAppliedFields().contains(Field::dateAndTime)) {
        preview.notices.append(Notice{QStringLiteral("clock"), dateHint(), false});
        return preview;
    }

    preview.tokens.append(token(QStringLiteral("clock"), dayText(model->startDate())));
    preview.tokens.append(Token{std::nullopt, std::nullopt,
                                model->isAllDay()
                                    ? allDayText()
                                    : TimeFormat::clockTime(model->startDate(), timeMode) + QChar(0x2013) +
                                          TimeFormat::clockTime(model->endDate(), timeMode),
                                std::nullopt});
    for (const auto& calendar : calendars)
        if (calendar && calendar->googleID() == model->selectedCalendarID()) {
            preview.tokens.append(Token{std::nullopt, calendar->color(), calendar->name(), std::nullopt});
            break;
        }

    // The model's facts engine exists once a sentence was applied.
    QList<QuickAddChip> chips;
    for (const QuickAddChip& chip : const_cast<EventEditorModel*>(model)->smartInputFacts().chips())
        if (chip.id != QStringLiteral("calendar")) chips.append(chip);

    bool hasPlaceChip = false;
    QSet<QString> guestTexts;
    for (const QuickAddChip& chip : chips) {
        if (chip.symbol == QuickAddChip::Symbol::place) hasPlaceChip = true;
        if (chip.symbol == QuickAddChip::Symbol::guest) guestTexts.insert(chip.text);
    }
    if (!hasPlaceChip && !model->location().isEmpty())
        preview.tokens.append(token(QStringLiteral("mappin.circle.fill"), model->location(), kPlaceMaxWidth));

    for (const QuickAddChip& chip : chips) {
        switch (chip.symbol) {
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

    for (const EventAttendee& attendee : model->attendees()) {
        const QString name = attendee.displayName.value_or(attendee.email());
        if (!guestTexts.contains(name))
            preview.tokens.append(token(QStringLiteral("person.crop.circle"), name));
    }
    if (auto video = conferenceToken(model->conferenceOption())) preview.tokens.append(std::move(*video));

    if (const auto& message = model->smartInputGuestMessage())
        preview.notices.append(
            Notice{QStringLiteral("person.crop.circle.badge.questionmark"), *message, false});
    preview.title = model->title();
    return preview;
}

}  // namespace orvu
