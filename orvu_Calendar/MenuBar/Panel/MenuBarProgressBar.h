#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace orvu {

// The focus row's 3 px progress track: the track at 10 % ink, the elapsed
// share from the leading edge in `tint`, at least 3 px once above zero; the
// value is clamped to 0…1 for drawing. Its accessible description is the
// percentage, truncated ("99%" for 0.999). Main thread only.
class MenuBarProgressBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 3;

    explicit MenuBarProgressBar(const QColor& tint, QWidget* parent = nullptr);

    double progress() const { return m_progress; }
    // Repaints only for a different value; returns whether it changed.
    bool setProgress(double progress);
    const QColor& tint() const { return m_tint; }

    // The drawn fill's width in a bar of `width` (0: only the track).
    static double filledWidth(double width, double progress);
    static QString percentText(double progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_tint;
    double m_progress = 0;
};

}  // namespace orvu
