#include "orvu_Calendar/Popovers/EventDetailConferenceSection.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include "OrvuCore/Event/Event.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"
#include "orvu_Calendar/Popovers/EventDetailSectionRows.h"
#include "orvu_Calendar/Shared/ConferenceJoinPillView.h"

namespace orvu {

namespace {

constexpr qsizetype kMaxZoomPasscodeLength = 16;

// The Join control: the pill as its face, a click asks to join.
class JoinButton : public QToolButton {
public:
    JoinButton(const QString& link, const AppTypography& typography, QWidget* parent) : QToolButton(parent) {
        setAutoRaise(true);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; background: transparent; }"));
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_pill = new ConferenceJoinPillView(link, typography, this);
        m_pill->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(m_pill);
        setFixedSize(m_pill->sizeHint());
    }

private:
    ConferenceJoinPillView* m_pill = nullptr;
};

}  // namespace

std::optional<EventDetailConferenceSection::Meeting> EventDetailConferenceSection::meetingOf(
    const Event& event) {
    const ConferenceLinkResolver::Texts texts{event.eventDescription(), event.location()};
    std::optional<QString> link = event.effectiveConferenceLink();
    if (!link) link = ConferenceLinkResolver::extract(texts);
    if (!link) return std::nullopt;
    std::optional<QString> providerName = event.conferenceName();
    if (!providerName) providerName = ConferenceLinkResolver::labeledProviderName(*link, texts);
    return Meeting{*link, conferenceProviderInfo(*link, providerName)};
}

QList<EventDetailConferenceSection::DetailRow> EventDetailConferenceSection::detailRows(
    const Meeting& meeting, const std::optional<QString>& storedZoomMeetingID,
    const std::optional<QString>& storedZoomPasscode) {
    QList<DetailRow> rows;
    if (const auto code = googleMeetCode(meeting.link)) rows.append({tr("Code"), *code});
    if (meeting.info.name == QStringLiteral("Zoom")) {
        std::optional<QString> id = zoomMeetingID(meeting.link);
        if (!id) id = storedZoomMeetingID;
        if (id) rows.append({tr("Meeting ID"), formattedZoomMeetingID(*id)});
        const QString passcode = storedZoomPasscode.value_or(QString()).trimmed();
        if (passcode.isEmpty() || passcode.size() > kMaxZoomPasscodeLength)
            rows.append({tr("Passcode"), tr("Unavailable"), true});
        else
            rows.append({tr("Passcode"), passcode});
    } else if (meeting.info.name == QStringLiteral("Microsoft Teams")) {
        if (const auto id = teamsMeetingID(meeting.link))
            rows.append({tr("Meeting ID"), formattedTeamsMeetingID(*id)});
        if (const auto passcode = teamsPasscode(meeting.link)) rows.append({tr("Passcode"), *passcode});
    }
    return rows;
}

EventDetailConferenceSection::EventDetailConferenceSection(Meeting meeting, QList<DetailRow> details,
                                                           const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_meeting(std::move(meeting)) {
    using namespace EventDetailRows;
    setObjectName(QStringLiteral("eventDetailConference"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* provider = new QWidget(this);
    provider->setObjectName(QStringLiteral("eventDetailConferenceProvider"));
    auto* providerLayout = new QHBoxLayout(provider);
    providerLayout->setContentsMargins(0, 0, 0, 0);
    providerLayout->setSpacing(8);
    const QColor tint = tintColor(m_meeting.info.tint, theme.scheme);
    auto* icon = iconCell(m_meeting.info.symbol, tint, theme, provider);
    icon->setObjectName(QStringLiteral("eventDetailConferenceIcon"));
    icon->setProperty("tintColor", tint);
    providerLayout->addWidget(icon, 0, Qt::AlignVCenter);
    auto* name =
        textLabel(m_meeting.info.name, 12, QFont::Normal, theme.palette.textPrimary, theme, provider);
    name->setObjectName(QStringLiteral("eventDetailConferenceProviderName"));
    providerLayout->addWidget(name, 1, Qt::AlignVCenter);
    const QUrl url(m_meeting.link.trimmed(), QUrl::StrictMode);
    if (url.isValid() && !url.scheme().isEmpty()) {
        auto* join = new JoinButton(m_meeting.link, theme.typography, provider);
        join->setObjectName(QStringLiteral("eventDetailJoinButton"));
        join->setAccessibleName(tr("Join %1 call").arg(m_meeting.info.name));
        connect(join, &QToolButton::clicked, this, [this, url] { Q_EMIT joinRequested(url); });
        providerLayout->addWidget(join, 0, Qt::AlignVCenter);
    }
    layout->addWidget(provider);

    auto addIndented = [&](QWidget* content) {
        layout->addWidget(
            rowStack(iconCell(QString(), QColor(), theme, this), content, Qt::AlignVCenter, this));
    };
    auto* linkText = new ElidedLabel(m_meeting.link, this);
    linkText->setObjectName(QStringLiteral("eventDetailConferenceLink"));
    linkText->setFont(theme.typography.fontForBaseSize(11, QFont::Normal));
    QPalette palette = linkText->palette();
    palette.setColor(QPalette::WindowText, theme.palette.textSecondary);
    linkText->setPalette(palette);
    addIndented(linkText);

    for (const DetailRow& detail : details) {
        auto* pair = new QWidget(this);
        pair->setObjectName(QStringLiteral("eventDetailConferenceDetail"));
        auto* pairLayout = new QHBoxLayout(pair);
        pairLayout->setContentsMargins(0, 0, 0, 0);
        pairLayout->setSpacing(4);
        auto* label = textLabel(detail.label, 11, QFont::Medium, theme.palette.textSecondary, theme, pair);
        label->setObjectName(QStringLiteral("eventDetailConferenceDetailLabel"));
        EventDetailRows::setWraps(label, false);
        pairLayout->addWidget(label);
        auto* value = textLabel(
            detail.value, 11, QFont::Normal,
            detail.isUnavailable ? theme.palette.textSecondary : theme.palette.textPrimary, theme, pair);
        value->setObjectName(QStringLiteral("eventDetailConferenceDetailValue"));
        if (!detail.isUnavailable) value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        pairLayout->addWidget(value, 1);
        addIndented(pair);
    }
}

}  // namespace orvu
