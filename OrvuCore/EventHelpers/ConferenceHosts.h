#pragma once

#include <QtCore/QString>

// The public web hosts of the meeting services that links are classified by.
namespace orvu::conference_hosts {

inline const QString kMeetHost = QStringLiteral("meet.google.com");
inline const QString kZoomPrimaryDomain = QStringLiteral("zoom.us");
inline const QString kZoomSecondaryDomain = QStringLiteral("zoom.com");
inline const QString kWorkTeamsHost = QStringLiteral("teams.microsoft.com");
inline const QString kPersonalTeamsHost = QStringLiteral("teams.live.com");
inline const QString kWebexDomain = QStringLiteral("webex.com");
// The Hedepy video-call service, under one domain per country it serves.
inline const QString kHedepyCzechDomain = QStringLiteral("hedepy.cz");
inline const QString kHedepySlovakDomain = QStringLiteral("hedepy.sk");

}  // namespace orvu::conference_hosts
