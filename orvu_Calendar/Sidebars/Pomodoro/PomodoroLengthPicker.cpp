/*
 * Turns the list of focus modes into a row of checkable segments over a painted track. The host
 * hands in a model, from which the picker takes a callback and a selected mode. A click goes out
 * through that callback and leaves the checked state alone until the host sets a new selection.
 * Texts, spoken names and checked states are all written in refreshSegments, which matches a
 * segment to its mode by position.
 */
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroLengthPicker.h"

#include <QtCore/QLocale>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHBoxLayout>
#include <cmath>

#include "orvu_Calendar/Focus/Pomodoro/PomodoroTexts.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"

namespace orvu {

namespace {

constexpr double kLabelSize = 13;
constexpr double kSegmentRadius = 4;
constexpr double kTrackRadius = 6;
constexpr double kFillOpacity = 0.14;

QColor withOpacity(QColor color, double opacity) {
    // Scales the colour's own alpha instead of replacing it: at 0.14 an opaque colour ends at
    // 0.14, a half-transparent one at 0.07.
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

// One segment: its digits centred over its rounded fill; the whole rectangle
// is the tap area.
class LengthSegment final : public QAbstractButton {
public:
    explicit LengthSegment(QWidget* parent) : QAbstractButton(parent) {
        setCheckable(true);
        // The checked state is set segment by segment in refreshSegments. In an auto-exclusive
        // group Qt refuses to uncheck the checked button directly, so that loop would depend on
        // its order.
        setAutoExclusive(false);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void setLook(const AppTheme& theme, bool selected) {
        m_theme = theme;
        setChecked(selected);
        updateGeometry();
        update();
    }

    QFont labelFont() const {
        return m_theme.typography.font(kLabelSize, isChecked() ? QFont::DemiBold : QFont::Normal);
    }

    // Measured in the semibold font whatever the checked state, so selecting a segment does not
    // change its width. An advance of 15.2 gives ceil(23.2) = 24 pixels; a font height of 16.3
    // gives 17, which the minimum raises to 24.
    QSize sizeHint() const override {
        const QFontMetricsF metrics(m_theme.typography.font(kLabelSize, QFont::DemiBold));
        return {static_cast<int>(std::ceil(metrics.horizontalAdvance(text()) + 8)),
                std::max(PomodoroLengthPicker::kSegmentMinimumHeight,
                         static_cast<int>(std::ceil(metrics.height())))};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // A press reports the mode; the checked look follows the host's model.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(withOpacity(m_theme.palette.textPrimary, kFillOpacity));
            painter.drawRoundedRect(QRectF(rect()), kSegmentRadius, kSegmentRadius);
        }
        painter.setFont(labelFont());
        painter.setPen(isChecked() ? m_theme.palette.textPrimary : m_theme.palette.textSecondary);
        painter.drawText(QRectF(rect()), Qt::AlignCenter | Qt::TextSingleLine, text());
    }

private:
    AppTheme m_theme;
};

QString spokenLength(PomodoroMode mode) {
    return PomodoroTexts::duration(PomodoroModes::focusSeconds(mode));
}

}  // namespace

PomodoroLengthPicker::PomodoroLengthPicker(const AppTheme& theme, QWidget* parent)
    : QWidget(parent), m_theme(theme) {
    setAccessibleName(tr("Focus length"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(kSpacing);
    for (const PomodoroMode mode : PomodoroModes::all) {
        auto* segment = new LengthSegment(this);
        // The mode is captured by value, but onSelect is read at click time, so setModel can swap
        // the callback without reconnecting.
        connect(segment, &QAbstractButton::clicked, this, [this, mode] {
            if (onSelect) onSelect(mode);
        });
        layout->addWidget(segment);
        // Appended in the order of PomodoroModes::all; refreshSegments relies on equal indexes in
        // both lists.
        m_segments.append(segment);
    }
    // Needed here because setSelection returns early for the default mode; without it a first
    // model in that mode would leave the segments without text.
    refreshSegments();
}

void PomodoroLengthPicker::setModel(const PomodoroWidgetModel& model) {
    // Taken over before the selection, and also when the mode is unchanged, so a click runs the
    // action of the latest model.
    onSelect = model.actions.setMode;
    setSelection(model.clock.mode);
}

void PomodoroLengthPicker::setSelection(PomodoroMode mode) {
    if (mode == m_selection) return;
    m_selection = mode;
    refreshSegments();
}

void PomodoroLengthPicker::setTheme(const AppTheme& theme) {
    m_theme = theme;
    refreshSegments();
    // The segments repaint through setLook; this call is for the track, which the picker paints
    // itself.
    update();
}

void PomodoroLengthPicker::refreshSegments() {
    const QLocale locale;
    for (int index = 0; index < m_segments.size(); ++index) {
        const PomodoroMode mode = PomodoroModes::all[static_cast<size_t>(index)];
        // The cast holds because the constructor puts nothing but LengthSegment objects into the
        // list.
        auto* segment = static_cast<LengthSegment*>(m_segments[index]);
        segment->setText(locale.toString(PomodoroModes::focusMinutes(mode)));
        segment->setAccessibleName(spokenLength(mode));
        segment->setLook(m_theme, mode == m_selection);
    }
}

void PomodoroLengthPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(m_theme.palette.textSecondary, kFillOpacity));
    painter.drawRoundedRect(QRectF(rect()), kTrackRadius, kTrackRadius);
}

}  // namespace orvu
