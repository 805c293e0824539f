#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <memory>
#include <optional>

#include "OrvuCore/Preferences/TimeDisplayMode.h"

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

    // The hint shown while the sentence holds no date or time.
    static QString dateHint();
    static QString allDayText();

    // The preview of `model` for the field's `typedText` (trimmed): none
    // without a model, when the model parsed another text (stale) or applied
    // no sentence; only the date hint when the sentence set no date or time.
    // The calendar token comes from the first of `calendars` whose Google
    // identifier is the model's calendar. Facts-engine chips: a place chip
    // replaces the typed location, a guest chip stands for the attendee of
    // the same name, a conflict becomes a warning notice. Main thread (it
    // reads the model).
    static std::optional<MenuBarQuickAddPreview> make(const EventEditorModel* model, const QString& typedText,
                                                      const QList<std::shared_ptr<Calendar>>& calendars,
                                                      TimeDisplayMode timeMode);
};

}  // namespace orvu
