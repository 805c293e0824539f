#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>
#include <optional>

#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

class Event;

// The meeting block of the event card: the provider with its Join control,
// the link itself (one line, cut in the middle, selectable) and the codes
// that can be read for the meeting: Google Meet's code, Zoom's meeting ID
// (from the link, else the event's stored one) and passcode (the stored one,
// 1 to 16 characters, else "Unavailable"), Teams' meeting ID and passcode
// from the link. Main thread only.
class EventDetailConferenceSection : public QWidget {
    Q_OBJECT
public:
    struct Meeting {
        QString link;
        ConferenceProviderInfo info;
        bool operator==(const Meeting&) const = default;
    };
    // The event's meeting: its stored link, else the first link found in its
    // description and then its location; the provider named by the stored
    // conference name, else by a label beside the link in those texts.
    static std::optional<Meeting> meetingOf(const Event& event);

    struct DetailRow {
        QString label;  // "Code", "Meeting ID", "Passcode"
        QString value;
        bool isUnavailable = false;
        bool operator==(const DetailRow&) const = default;
    };
    static QList<DetailRow> detailRows(const Meeting& meeting,
                                       const std::optional<QString>& storedZoomMeetingID,
                                       const std::optional<QString>& storedZoomPasscode);

    EventDetailConferenceSection(Meeting meeting, QList<DetailRow> details, const AppTheme& theme,
                                 QWidget* parent = nullptr);

    const Meeting& meeting() const { return m_meeting; }

Q_SIGNALS:
    // The Join control was pressed; `link` is the meeting link as parsed.
    void joinRequested(const QUrl& link);

private:
    Meeting m_meeting;
};

}  // namespace orvu
