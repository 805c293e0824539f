#pragma once

#include <QtWidgets/QWidget>

#include "OrvuUI/Badge/IntelligenceBadge.h"

class QTimer;

namespace orvu {

// One IntelligenceBadge as a widget of the badge's layout size. While the
// badge works (and Reduce Motion is off) it redraws about 30 times a second;
// the turn's phase comes from one process-wide monotonic timer, so every
// badge on screen turns in step. Main thread only.
class IntelligenceBadgeView : public QWidget {
    Q_OBJECT

public:
    IntelligenceBadgeView(double size, bool isWorking, QWidget* parent = nullptr);

    // Seconds on one monotonic timer shared by every badge and shimmer of
    // the process: the phase their animations take.
    static Date phaseTime();

    const IntelligenceBadge& badge() const { return m_badge; }
    void setWorking(bool working);
    bool isAnimating() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IntelligenceBadge m_badge;
    QTimer* m_frames;
};

// The badge beside the editor's title field: an IntelligenceBadge of size 14
// that animates while smart input works, shown only when the language
// model's work can be shown at all (`isShown`: demo mode, as this build has
// no on-device model). Not shown, it takes no room and is out of the
// accessibility tree. It keeps no state: the field sets both inputs.
//
// Object name "smartInputMark".
class EventEditorSmartInputMark : public QWidget {
    Q_OBJECT

public:
    static constexpr double kBadgeSize = 14;

    explicit EventEditorSmartInputMark(QWidget* parent = nullptr);

    void setInputs(bool isWorking, bool isShown);
    bool isWorking() const;
    bool isShown() const { return m_isShown; }

private:
    IntelligenceBadgeView* m_badge;
    bool m_isShown = false;
};

}  // namespace orvu
