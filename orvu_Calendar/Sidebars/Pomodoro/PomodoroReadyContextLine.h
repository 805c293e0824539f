#pragma once

#include <QtWidgets/QLabel>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// The one line of secondary text under a ready timer's controls that says
// how much free time lies before the next event ("Free until 14:00",
// "Fits 15 min before Standup"). The text comes already localized from
// PomodoroReadyContext::text(). It never wraps: a text wider than the line
// keeps its beginning and its end and loses the middle; the whole text stays
// the accessible name and the tool tip. Main thread only.
class PomodoroReadyContextLine : public QLabel {
    Q_OBJECT
public:
    static constexpr double kFontSize = 12;

    PomodoroReadyContextLine(QString text, const AppTheme& theme, QWidget* parent = nullptr);

    const QString& fullText() const { return m_fullText; }
    void setFullText(const QString& text);
    void setTheme(const AppTheme& theme);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString m_fullText;
};

}  // namespace orvu
