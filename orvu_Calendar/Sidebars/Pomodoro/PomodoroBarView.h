#pragma once

#include <QtCore/QRectF>
#include <QtWidgets/QWidget>
#include <vector>

#include "OrvuUI/Typography/AppTypography.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTickingView.h"
#include "orvu_Calendar/Sidebars/Pomodoro/TabularDigitText.h"

namespace orvu {

class PomodoroClockFont;

// A progress bar of the timer panel that keeps itself current, painted as
// capsules (rounded rectangles whose radius is half their smaller side):
// - thin: a track the view's height high, filled from the left by the part
//   of the phase left;
// - edge: a 2-pixel line along the bottom edge, no track;
// - phase: a track `height` high carrying the model's segments, each one
//   pixel short of its share and followed by a 2-pixel gap, optionally with
//   the time labels under it (thinned so their centres stand 44 apart).
// The progress colour is the phase's, or the secondary colour while paused.
// Every render repaints (the geometry moves continuously). Not an
// accessibility element: the time label next to it speaks. GUI thread only.
class PomodoroBarView : public PomodoroTickingView {
    Q_OBJECT
public:
    struct Kind {
        enum class Shape { phase, thin, edge };
        Shape shape = Shape::thin;
        double height = 0;    // phase only
        bool labels = false;  // phase only

        static Kind phase(double height, bool labels) { return {Shape::phase, height, labels}; }
        static Kind thin() { return {Shape::thin, 0, false}; }
        static Kind edge() { return {Shape::edge, 0, false}; }
        bool operator==(const Kind& other) const {
            return shape == other.shape &&
                   (shape != Shape::phase || (height == other.height && labels == other.labels));
        }
    };

    static constexpr double kEdgeHeight = 2;
    static constexpr double kThinHeight = 4;
    static constexpr double kDefaultWidth = 100;
    static constexpr double kSegmentGap = 2;
    static constexpr double kLabelGap = 3;
    static constexpr double kLabelRowHeight = 14;
    static constexpr double kLabelInset = 16;
    static constexpr double kLabelSpacing = 44;
    static constexpr double kLabelSize = 10;
    static constexpr double kTrackOpacity = 0.14;

    // `fonts` (the shared cache when none) must outlive the view.
    explicit PomodoroBarView(std::shared_ptr<Clock> clock, QWidget* parent = nullptr,
                             PomodoroClockFont* fonts = nullptr);

    void setKind(const Kind& kind);
    const Kind& kind() const { return m_kind; }
    void setTypography(const AppTypography& typography);
    // The model last rendered (at its tick's time).
    const std::optional<PomodoroWidgetModel>& snapshot() const { return m_snapshot; }

    // The segments' frames in a bar of `width`: w = max(0, seconds * width /
    // scale - 1), each starting 2 after the end of the one before.
    static std::vector<QRectF> segmentFrames(const std::vector<qint64>& seconds, qint64 scale, double width,
                                             double height);
    // The marks kept under a bar of `width` and the centre of each: the
    // first always, a later one only 44 or more right of the last kept. A
    // mark at 0 is centred at 16 (and drawn flush left), others at
    // min(width - 16, max(16, position * width)).
    struct PlacedMark {
        PomodoroWidgetModel::BarMark mark;
        double centre = 0;
        bool operator==(const PlacedMark&) const = default;
    };
    static std::vector<PlacedMark> placedMarks(const std::vector<PomodoroWidgetModel::BarMark>& marks,
                                               double width);
    // A capsule in `rect`, nothing when it is empty.
    static void fillCapsule(QPainter& painter, const QRectF& rect, const QColor& color);

    // Width 100; thin 4, edge 2, phase its height (+ 17 with labels).
    QSize sizeHint() const override;

protected:
    void renderModel(const PomodoroWidgetModel& model) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPhase(QPainter& painter, const PomodoroWidgetModel& model);
    void paintLabels(QPainter& painter, const PomodoroWidgetModel& model, double top, double width);

    PomodoroClockFont& m_fonts;
    Kind m_kind = Kind::thin();
    AppTypography m_typography;
    std::optional<PomodoroWidgetModel> m_snapshot;
    std::optional<TabularDigitText> m_labelLine;  // for m_typography
};

}  // namespace orvu
