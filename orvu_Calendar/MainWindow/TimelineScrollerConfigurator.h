#pragma once

#include <QtWidgets/QProxyStyle>

class QAbstractScrollArea;
class QWidget;

namespace orvu {

// The look of the hour timeline's scroll bars, whatever the desktop's
// preference: thin transient bars laid over the content, shown while
// scrolling. One process-wide instance, owned by the application.
class TimelineScrollerStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int kScrollBarExtent = 8;

    static TimelineScrollerStyle* shared();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    TimelineScrollerStyle();
};

// Configures the scroll area that hosts the hour timeline of the day and
// week pages: transient thin scroll bars (TimelineScrollerStyle), no frame
// and no background of its own, so the page's background shows through.
// Idempotent; safe to call again after the area was rebuilt. Main thread only.
class TimelineScrollerConfigurator {
public:
    // The nearest scroll area enclosing `inside`; nullptr when there is none.
    static QAbstractScrollArea* scrollAreaFor(QWidget* inside);
    // Configures the scroll area enclosing `inside`; false when there is none.
    static bool configure(QWidget* inside);
    static void configureScrollArea(QAbstractScrollArea& area);
};

}  // namespace orvu
