#include "orvu_Calendar/Popovers/EventDetailGuestsSection.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <cmath>

#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "orvu_Calendar/Popovers/EventDetailSectionRows.h"
#include "orvu_Calendar/Shared/AttendeeAvatar.h"

namespace orvu {

namespace {

using EventDetailRows::SystemColor;

constexpr double kCounterBaseSize = 9;

// The round answer dot of a listed guest.
class AnswerDot : public QWidget {
public:
    AnswerDot(QColor color, int side, QWidget* parent) : QWidget(parent), m_color(std::move(color)) {
        setObjectName(QStringLiteral("eventDetailGuestDot"));
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_color);
        painter.drawEllipse(QRectF(rect()));
    }

private:
    QColor m_color;
};

QString listedName(const EventAttendee& attendee) {
    return attendee.displayName ? *attendee.displayName : attendee.email();
}

}  // namespace

AttendeeAvatarStack::AttendeeAvatarStack(const QList<EventAttendee>& attendees, int visibleCount,
                                         const AppTheme& theme,
                                         std::shared_ptr<AttendeePhotoSources> photoSources, QWidget* parent)
    : QWidget(parent), m_theme(theme) {
    setObjectName(QStringLiteral("eventDetailAvatarStack"));
    m_avatarCount = static_cast<int>(std::min<qsizetype>(std::max(visibleCount, 0), attendees.size()));
    const double step = kAvatarSize - kOverlap;
    // Each later avatar lies beneath its left neighbour: create them right to
    // left so the first is raised last.
    for (int i = m_avatarCount - 1; i >= 0; --i) {
        auto* avatar = new AttendeeAvatarView(attendees.at(i), kAvatarSize, true, true, photoSources, this);
        avatar->setObjectName(QStringLiteral("eventDetailAvatar"));
        avatar->setGeometry(static_cast<int>(std::lround(i * step)), 0, static_cast<int>(kAvatarSize),
                            static_cast<int>(kAvatarSize));
        avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (attendees.size() > m_avatarCount) m_counterText = tr("+%1").arg(attendees.size() - m_avatarCount);
    setAccessibleName(tr("%n guests", nullptr, int(attendees.size())));
    setFixedSize(sizeHint());
}

QSize AttendeeAvatarStack::sizeHint() const {
    const int items = m_avatarCount + (m_counterText.isEmpty() ? 0 : 1);
    if (items == 0) return {0, static_cast<int>(kAvatarSize)};
    const double width = kAvatarSize + (items - 1) * (kAvatarSize - kOverlap);
    return {static_cast<int>(std::ceil(width)), static_cast<int>(kAvatarSize)};
}

void AttendeeAvatarStack::paintEvent(QPaintEvent*) {
    if (m_counterText.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double x = m_avatarCount * (kAvatarSize - kOverlap);
    const QRectF bubble(x, 0, kAvatarSize, kAvatarSize);
    QColor fill = m_theme.palette.surfaceElevated;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(bubble.adjusted(1, 1, -1, -1));
    QColor ring = m_theme.palette.canvas;
    ring.setAlphaF(0.9);
    painter.setPen(QPen(ring, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(bubble.adjusted(1, 1, -1, -1));
    painter.setPen(m_theme.palette.textSecondary);
    painter.setFont(m_theme.typography.fontForBaseSize(kCounterBaseSize, QFont::DemiBold));
    painter.drawText(bubble, Qt::AlignCenter, m_counterText);
}

EventDetailGuestsSection::EventDetailGuestsSection(QList<EventAttendee> attendees, const AppTheme& theme,
                                                   std::shared_ptr<AttendeePhotoSources> photoSources,
                                                   bool showsDetails, bool showsAll, QWidget* parent)
    : QWidget(parent),
      m_attendees(std::move(attendees)),
      m_theme(theme),
      m_showsDetails(showsDetails),
      m_showsAll(showsAll) {
    setObjectName(QStringLiteral("eventDetailGuests"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(3);

    auto* summaryLine = new QWidget(this);
    auto* summaryLayout = new QHBoxLayout(summaryLine);
    summaryLayout->setContentsMargins(0, 0, 0, 2);
    summaryLayout->setSpacing(8);
    auto* summary = EventDetailRows::textLabel(guestSummaryText(m_attendees), 12, QFont::Medium,
                                               theme.palette.textSecondary, theme, summaryLine);
    summary->setObjectName(QStringLiteral("eventDetailGuestSummary"));
    EventDetailRows::setWraps(summary, false);
    summaryLayout->addWidget(summary, 0, Qt::AlignBaseline);
    summaryLayout->addStretch(1);
    summaryLayout->addSpacing(8);
    m_moreButton =
        EventDetailRows::textButton(QString(), 11, QFont::Medium, theme.palette.accent, theme, summaryLine);
    m_moreButton->setObjectName(QStringLiteral("eventDetailGuestsMore"));
    connect(m_moreButton, &QPushButton::clicked, this, [this] { setShowsDetails(!m_showsDetails); });
    summaryLayout->addWidget(m_moreButton, 0, Qt::AlignBaseline);
    m_layout->addWidget(summaryLine);

    m_layout->addWidget(
        new AttendeeAvatarStack(m_attendees, kVisibleAvatarCount, theme, std::move(photoSources), this), 0,
        Qt::AlignLeft);
    rebuildList();
}

void EventDetailGuestsSection::setShowsDetails(bool shows) {
    if (shows == m_showsDetails) return;
    m_showsDetails = shows;
    rebuildList();
    Q_EMIT flagsChanged();
}

void EventDetailGuestsSection::setShowsAll(bool shows) {
    if (shows == m_showsAll) return;
    m_showsAll = shows;
    rebuildList();
    Q_EMIT flagsChanged();
}

QStringList EventDetailGuestsSection::listedNames() const {
    QStringList names;
    if (!m_list) return names;
    for (const QLabel* label : m_list->findChildren<QLabel*>(QStringLiteral("eventDetailGuestName")))
        names.append(label->text());
    return names;
}

QColor EventDetailGuestsSection::answerColor(const std::optional<QString>& responseStatus,
                                             ColorScheme scheme) {
    if (responseStatus == QStringLiteral("accepted"))
        return EventDetailRows::systemColor(SystemColor::green, scheme);
    if (responseStatus == QStringLiteral("declined"))
        return EventDetailRows::systemColor(SystemColor::red, scheme);
    if (responseStatus == QStringLiteral("tentative"))
        return EventDetailRows::systemColor(SystemColor::orange, scheme);
    return EventDetailRows::systemColor(SystemColor::gray, scheme);
}

void EventDetailGuestsSection::rebuildList() {
    m_moreButton->setText(m_showsDetails ? tr("Less") : tr("More"));
    m_moreButton->adjustSize();
    if (m_list) {
        // The list may hold the button whose click started this rebuild.
        m_layout->removeWidget(m_list);
        m_list->hide();
        m_list->setObjectName(QString());
        m_list->deleteLater();
        m_list = nullptr;
    }
    if (!m_showsDetails) return;

    QBoxLayout* listLayout = nullptr;
    m_list = EventDetailRows::column(4, this, &listLayout);
    m_list->setObjectName(QStringLiteral("eventDetailGuestList"));
    listLayout->setContentsMargins(0, 4, 0, 0);
    const bool isLong = m_attendees.size() > kListedBeforeCut;
    const qsizetype shown = isLong && !m_showsAll ? kListedBeforeCut : m_attendees.size();
    const int dotSide = static_cast<int>(m_theme.typography.scaledBaseSize(6));
    for (qsizetype i = 0; i < shown; ++i) {
        const EventAttendee& attendee = m_attendees.at(i);
        auto* row = new QWidget(m_list);
        row->setObjectName(QStringLiteral("eventDetailGuestRow"));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(6);
        rowLayout->addWidget(
            new AnswerDot(answerColor(attendee.responseStatus, m_theme.scheme), dotSide, row), 0,
            Qt::AlignVCenter);
        auto* name = EventDetailRows::textLabel(listedName(attendee), 12, QFont::Normal,
                                                m_theme.palette.textPrimary, m_theme, row);
        name->setObjectName(QStringLiteral("eventDetailGuestName"));
        EventDetailRows::setWraps(name, false);
        rowLayout->addWidget(name, 0, Qt::AlignVCenter);
        rowLayout->addStretch(1);
        auto* answer = EventDetailRows::textLabel(responseStatusText(attendee.responseStatus), 11,
                                                  QFont::Normal, m_theme.palette.textSecondary, m_theme, row);
        answer->setObjectName(QStringLiteral("eventDetailGuestAnswer"));
        EventDetailRows::setWraps(answer, false);
        rowLayout->addWidget(answer, 0, Qt::AlignVCenter);
        row->setAccessibleName(name->text() + QStringLiteral(", ") + answer->text());
        listLayout->addWidget(row);
    }
    if (isLong) {
        const QString text =
            m_showsAll ? tr("Show less") : tr("+%1 more").arg(m_attendees.size() - kListedBeforeCut);
        auto* button =
            EventDetailRows::textButton(text, 11, QFont::Medium, m_theme.palette.accent, m_theme, m_list);
        button->setObjectName(QStringLiteral("eventDetailGuestsShowAll"));
        connect(button, &QPushButton::clicked, this, [this] { setShowsAll(!m_showsAll); });
        listLayout->addWidget(button, 0, Qt::AlignLeft);
    }
    m_layout->addWidget(m_list);
}

}  // namespace orvu
