#pragma once

// The steps of a process as a vertical timeline: a numbered circle per step,
// a bold title and a dimmed description beside it, and a line from each
// circle down to the next (none under the last). The current step and every
// earlier one take the active colours. Looks from
// StyleScope<OnboardingVerticalProgressListStyle>. GUI thread only.

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <optional>

#include "OnboardingKit/OnboardingViewSupport.h"

class QGridLayout;
class QLabel;

namespace orvu {

struct OnboardingVerticalProgressListStep {
    QString title;
    QString text;
};

struct OnboardingVerticalProgressListStyle {
    double stepSpacing = 20;
    double circleSize = 25;
    double circleLineWidth = 5;
    double circleTextSpacing = 20;
    // Absent plain colours: the foreground colour.
    std::optional<QColor> circleColor;
    QColor circleActiveColor = QColor(0, 122, 255);
    std::optional<QColor> titleColor;
    QColor titleActiveColor = QColor(0, 122, 255);

    static OnboardingVerticalProgressListStyle standard() { return {}; }
    // One plain colour for circles and titles, one active colour for both.
    static OnboardingVerticalProgressListStyle withAccents(std::optional<QColor> accentColor,
                                                           std::optional<QColor> activeAccentColor);
};

class OnboardingVerticalProgressList : public QWidget {
public:
    OnboardingVerticalProgressList(QList<OnboardingVerticalProgressListStep> steps, qint64 stepIndex,
                                   OnboardingBundle bundle = {}, QWidget* parent = nullptr);

    static bool isLaterStep(qint64 currentStepIndex, qint64 index) { return currentStepIndex < index; }
    static bool hasConnector(qint64 index, qint64 stepCount) { return index + 1 != stepCount; }

    void setCurrentStepIndex(qint64 index);
    qint64 currentStepIndex() const { return m_current; }
    qint64 stepCount() const { return m_titles.size(); }
    // The colours step i is drawn in now, and whether its circle has a line.
    QColor circleColor(qint64 index) const;
    QColor titleColor(qint64 index) const;
    bool drawsConnector(qint64 index) const;
    QLabel* titleLabel(qint64 index) const { return m_titles[index]; }
    // Step i's circle column: the circle in its top `circleSize` square.
    QWidget* circleView(qint64 index) const { return m_circles[index]; }

protected:
    bool event(QEvent* event) override;

private:
    void applyStyle();

    qint64 m_current;
    QGridLayout* m_grid;
    QList<QWidget*> m_circles;
    QList<QLabel*> m_titles;
    QList<QLabel*> m_texts;
};

}  // namespace orvu
