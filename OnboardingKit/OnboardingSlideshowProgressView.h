#pragma once

// One bar of the slideshow's row: full for a page already seen, empty for
// one still to come, the current progress for the current page. A press
// asks for its page (clicked). Looks from StyleScope<OnboardingSlideshowStyle>.
// GUI thread only.

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <optional>

namespace orvu {

struct OnboardingSlideshowStyle {
    // Absent: the foreground colour at 0.2, and the foreground itself.
    std::optional<QColor> progressBarBackgroundColor;
    std::optional<QColor> progressBarForegroundColor;
    double progressBarHeight = 3.0;

    static OnboardingSlideshowStyle standard() { return {}; }
};

class OnboardingSlideshowProgressView : public QAbstractButton {
public:
    OnboardingSlideshowProgressView(qint64 index, QWidget* parent = nullptr);

    static double fillFraction(qint64 index, qint64 slideshowIndex, double slideshowProgress);

    void setSlideshow(qint64 slideshowIndex, double slideshowProgress);
    qint64 index() const { return m_index; }
    double fill() const { return fillFraction(m_index, m_slideshowIndex, m_progress); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_index;
    qint64 m_slideshowIndex = 0;
    double m_progress = 0;
};

}  // namespace orvu
