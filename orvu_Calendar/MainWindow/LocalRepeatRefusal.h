#pragma once

#include <QtCore/QString>

namespace orvu {

class ModelContext;
class NotificationCenter;

// What the window says when the user asks to change one repeat of a series
// that is drawn from the series' own rule (LocalSeriesOccurrences): such a
// repeat is not stored until Google delivers it, so a change to it alone is
// refused in words, on "app.quillet.orvu.eventActionFailed", rather than
// applied to the series' first event or dropped without a word. Main thread.
class LocalRepeatRefusal {
public:
    LocalRepeatRefusal() = delete;

    // Whether `eventID` names a local repeat; if it does, the refusal is
    // posted on `center` with the series' title read from `context`.
    static bool refuse(const QString& eventID, ModelContext* context, NotificationCenter* center);
    // Posts the refusal for a repeat of the series titled `seriesTitle`.
    static void tell(const QString& seriesTitle, NotificationCenter* center);
    static QString message(const QString& seriesTitle);
};

}  // namespace orvu
