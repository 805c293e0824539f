#pragma once

#include <any>
#include <functional>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "orvu_Calendar/Grids/WeekSceneView.h"

namespace orvu {

// A strip that shows a scene made by a caller's build function for the
// current width (the large day header, the week day header) and reports a
// click on an interactive element. It rebuilds when its inputs, its style,
// its width or the calendar day change; a change of height alone never
// rebuilds, since build functions see only the width.
//
// Main thread only.
//
//   header->configure(style, inputs, [inputs](const GridStyle& s, double w) {
//       return GridHeaderBuilder::week(inputs, w, s, calendar);
//   }, onClick);
class WeekStaticSceneView : public WeekSceneView {
    Q_OBJECT

public:
    using BuildFunction = std::function<GridScene(const GridStyle& style, double width)>;
    using ClickHandler = std::function<void(const GridElement& element)>;

    // Posted on the default notification center when the calendar day
    // changes; every static strip then rebuilds.
    static constexpr const char* kCalendarDayChangedNotification = "orvu.calendarDayChanged";
    // The width a strip asks for when nothing offers one.
    static constexpr int kDefaultWidth = 600;

    explicit WeekStaticSceneView(QWidget* parent = nullptr);
    ~WeekStaticSceneView() override;

    // Stores the build function and the click handler, takes the style,
    // then rebuilds: forced when the style is another instance or the
    // inputs differ from the stored ones (inputs of another type always
    // differ), else only when the width changed since the last build.
    template <typename Inputs>
    void configure(std::shared_ptr<const GridStyle> style, Inputs inputs, BuildFunction build,
                   ClickHandler onClick) {
        m_build = std::move(build);
        m_onClick = std::move(onClick);
        const bool styleChanged = setStyle(std::move(style));
        const Inputs* stored = std::any_cast<Inputs>(&m_inputs);
        const bool inputsChanged = stored == nullptr || !(*stored == inputs);
        m_inputs = std::move(inputs);
        rebuild(styleChanged || inputsChanged);
    }

    // The height the strip asks its layout for.
    void setPreferredHeight(int height);
    QSize sizeHint() const override;

    // Rebuilds with force, with the stored build function and inputs.
    void calendarDayChanged();

    // The width of the last build; 0 before the first.
    double builtWidth() const { return m_builtWidth; }

protected:
    void rebuild(bool force);
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::any m_inputs;
    double m_builtWidth = 0;
    BuildFunction m_build;
    ClickHandler m_onClick;
    int m_preferredHeight = 0;
    NotificationCenter::Token m_dayObserver;
};

}  // namespace orvu
