#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <functional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroMode.h"

class QAbstractButton;

namespace orvu {

struct PomodoroWidgetModel;

// The focus-length picker: one segment per mode (5, 15, 25, 45 in the
// locale's digits, size 13) stretched across a rounded track, the selected
// one semibold on a 14 % primary-colour fill and checked for accessibility.
// Each segment is spoken as its length in words; the row is "Focus length".
// Pressing a segment calls `onSelect` with its mode, also when it is the
// selected one; the picker never changes its own selection. Main thread
// only.
class PomodoroLengthPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSegmentMinimumHeight = 24;
    static constexpr int kSpacing = 2;
    static constexpr int kPadding = 2;

    explicit PomodoroLengthPicker(const AppTheme& theme, QWidget* parent = nullptr);

    // The clock's mode as the selection, and the `setMode` action as
    // `onSelect`.
    void setModel(const PomodoroWidgetModel& model);
    void setSelection(PomodoroMode mode);
    PomodoroMode selection() const { return m_selection; }
    void setTheme(const AppTheme& theme);

    // The segments in mode order.
    const QList<QAbstractButton*>& segments() const { return m_segments; }

    std::function<void(PomodoroMode)> onSelect;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshSegments();

    AppTheme m_theme;
    PomodoroMode m_selection = PomodoroMode::standard;
    QList<QAbstractButton*> m_segments;
};

}  // namespace orvu
