#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <memory>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuUI/Theme/AppTheme.h"

class QPushButton;
class QVBoxLayout;

namespace orvu {

struct AttendeePhotoSources;

// The first `visibleCount` guests as overlapping 26-point avatars (each 7
// points under its left neighbour, the first on top), then a bubble "+N"
// counting the rest. One accessibility element: "N guests". Main thread only.
class AttendeeAvatarStack : public QWidget {
    Q_OBJECT
public:
    static constexpr double kAvatarSize = 26;
    static constexpr double kOverlap = 7;

    AttendeeAvatarStack(const QList<EventAttendee>& attendees, int visibleCount, const AppTheme& theme,
                        std::shared_ptr<AttendeePhotoSources> photoSources, QWidget* parent = nullptr);

    int avatarCount() const { return m_avatarCount; }
    // "+2", or empty when every guest has an avatar.
    const QString& counterText() const { return m_counterText; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppTheme m_theme;
    int m_avatarCount = 0;
    QString m_counterText;
};

// Who is invited: the guest summary with "More" / "Less", the avatar stack
// and, opened, the guests in stored order with an answer dot, the name and
// the answer, cut after eight with "+N more" / "Show less" when there are
// nine or more. Read-only: its only effects are its two flags, told through
// flagsChanged. Main thread only.
class EventDetailGuestsSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kVisibleAvatarCount = 5;
    static constexpr int kListedBeforeCut = 8;

    EventDetailGuestsSection(QList<EventAttendee> attendees, const AppTheme& theme,
                             std::shared_ptr<AttendeePhotoSources> photoSources, bool showsDetails,
                             bool showsAll, QWidget* parent = nullptr);

    bool showsDetails() const { return m_showsDetails; }
    bool showsAll() const { return m_showsAll; }
    void setShowsDetails(bool shows);
    void setShowsAll(bool shows);
    // The names of the listed rows, in order (empty while closed).
    QStringList listedNames() const;

    // The answer dot's colour: green, red, orange by exact answer, else gray.
    static QColor answerColor(const std::optional<QString>& responseStatus, ColorScheme scheme);

Q_SIGNALS:
    void flagsChanged();

private:
    void rebuildList();

    QList<EventAttendee> m_attendees;
    AppTheme m_theme;
    bool m_showsDetails = false;
    bool m_showsAll = false;
    QPushButton* m_moreButton = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_layout = nullptr;
};

}  // namespace orvu
