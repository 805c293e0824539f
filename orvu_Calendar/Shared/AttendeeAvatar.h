#pragma once

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuFoundation/Async/Lifetime.h"

namespace orvu {

// What an attendee's round avatar shows when no photo is known: the name,
// the initials and the placeholder colour, and the colour of the answer badge.
struct AttendeeAvatarLook {
    enum class Placeholder { blue, purple, pink, orange, teal, indigo };

    // The trimmed display name when it has any character, else the address as stored.
    static QString resolvedName(const EventAttendee& attendee);
    // The first user-perceived character of the first two words of the
    // resolved name, upper-cased with the full mapping; "?" when empty.
    static QString initials(const EventAttendee& attendee);
    // h = h * 31 + byte over the UTF-8 bytes from `seed`, wrapping in signed 64 bits.
    static qint64 stableHash(const QByteArray& bytes, qint64 seed = 0);
    // Chosen by the lower-cased address alone: one address, one colour.
    static Placeholder placeholder(const QString& email);
    static QColor placeholderColor(Placeholder placeholder);
    // Exact "accepted", "declined", "tentative", "needsAction"; none otherwise.
    static std::optional<QColor> statusColor(const std::optional<QString>& responseStatus);
};

// Where the photo of an attendee may come from, asked in this order: the
// signed-in accounts' own avatars (by address), the Google profile photo (by
// profile id, when the attendee has one), the Google contact photo and the
// local contact photo (by address). Each answers once through its callback,
// possibly later; an absent source counts as "no photo". Data that does not
// decode as an image counts as no photo and the next source is asked.
struct AttendeePhotoSources {
    using ImageLookup = std::function<void(const QString& key, std::function<void(std::optional<QImage>)>)>;
    using DataLookup =
        std::function<void(const QString& key, std::function<void(std::optional<QByteArray>)>)>;

    ImageLookup accountAvatar;
    DataLookup googleProfilePhoto;
    DataLookup googleContactPhoto;
    DataLookup localContactPhoto;
};

// The round picture of one attendee: the photo when a source finds one, else
// a circle in the placeholder colour with the initials (a door on green for a
// room, which never looks for a photo); an optional answer badge at the
// bottom-trailing corner and an optional separating ring. Giving another
// attendee (another lower-cased address) starts a new lookup; the old photo
// stays until the new lookup ends, and a late answer of an earlier lookup is
// dropped. Main thread only.
class AttendeeAvatarView : public QWidget {
    Q_OBJECT
public:
    AttendeeAvatarView(EventAttendee attendee, double size, bool showsStatus, bool showsRing,
                       std::shared_ptr<AttendeePhotoSources> sources, QWidget* parent = nullptr);

    void setAttendee(EventAttendee attendee);
    const EventAttendee& attendee() const { return m_attendee; }
    const std::optional<QImage>& image() const { return m_image; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void imageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startLookup();
    void askSource(int step, quint64 generation);
    void finish(quint64 generation, std::optional<QImage> image);

    EventAttendee m_attendee;
    double m_size;
    bool m_showsStatus;
    bool m_showsRing;
    std::shared_ptr<AttendeePhotoSources> m_sources;
    std::optional<QImage> m_image;
    quint64 m_generation = 0;
    Lifetime m_lifetime;  // what its queued work checks; the last member, so it ends first
};

// A small square icon telling where a contact suggestion comes from: the
// user's Google contacts (a drawn Google mark) or the contacts on this
// computer. Its tooltip and accessibility label name the source.
class ContactSourceBadge : public QWidget {
    Q_OBJECT
public:
    enum class Source { local, google };

    ContactSourceBadge(Source source, double size, QWidget* parent = nullptr);
    static QString title(Source source);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Source m_source;
    double m_size;
};

}  // namespace orvu
