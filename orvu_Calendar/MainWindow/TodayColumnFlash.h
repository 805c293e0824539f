#pragma once

#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/Clock.h"

namespace orvu {

// A see-through overlay over the week page's content that tints today's
// column for about a second and a half when the window goes to today: the
// tint rises to kPeakOpacity of the accent colour within 0.3 s (ease-out),
// holds, and fades out between 0.5 s and 1.5 s (ease-in-out). Each new token
// starts one flash, from the strength the tint has at that moment; a token
// while today is not shown does nothing. It takes no input and is not seen
// by accessibility. Animation runs on the injected clock. Main thread only.
class TodayColumnFlash : public QWidget {
    Q_OBJECT
public:
    static constexpr double kPeakOpacity = 0.18;

    TodayColumnFlash(std::shared_ptr<Clock> clock, QWidget* parent = nullptr);
    ~TodayColumnFlash() override;

    // `index`: today's position among the shown columns, if shown; `count`:
    // the number of columns; `leading`: the width left of the first column.
    void setColumns(std::optional<int> index, int count, double leading);
    void setAccentColor(const QColor& accent);
    // Starts a flash when `token` differs from the last one.
    void setToken(const std::optional<QUuid>& token);

    // The tint's strength now, 0 to 1 (read from the clock while a flash runs).
    double intensity() const;
    // Where the tint is drawn; empty when nothing is drawn.
    QRectF tintRect() const;

    // The tint's strength `elapsedSeconds` into a flash that began at `from`.
    static double intensityAt(double elapsedSeconds, double from);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startFlash();
    void tick();
    void stopTimer();

    std::shared_ptr<Clock> m_clock;
    std::optional<int> m_index;
    int m_count = 0;
    double m_leading = 0;
    QColor m_accent;
    std::optional<QUuid> m_token;
    double m_intensity = 0;  // while no flash runs
    double m_flashFrom = 0;
    Clock::Duration m_flashStart{};
    std::optional<Clock::TimerId> m_timer;
};

}  // namespace orvu
