#pragma once

#include <QtWidgets/QWidget>

#include "OrvuUI/Badge/ConferenceJoinPill.h"

namespace orvu {

// The "Join" capsule as a widget for the event card's join control: sized to
// the pill, painted by ConferenceJoinPill in the meeting link's service colour
// and the theme's typography. It takes no clicks itself (the control around
// it opens the link). Main thread only.
class ConferenceJoinPillView : public QWidget {
    Q_OBJECT
public:
    ConferenceJoinPillView(const QString& conferenceLink, const AppTypography& typography,
                           QWidget* parent = nullptr);

    const ConferenceJoinPill& pill() const { return m_pill; }
    // A theme change: the pill keeps its colour and takes the new text size.
    void setTypography(const AppTypography& typography);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ConferenceJoinPill m_pill;
};

}  // namespace orvu
