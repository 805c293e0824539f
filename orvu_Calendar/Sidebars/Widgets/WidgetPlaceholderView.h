#pragma once

#include <QtWidgets/QWidget>

#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"

class QLabel;

namespace orvu {

// Stands in for a widget of the stack whose view is not plugged in: its
// title on a faint card, in the environment's theme. Main thread only.
class WidgetPlaceholderView : public QWidget, public RightSidebarHostedView {
    Q_OBJECT
public:
    explicit WidgetPlaceholderView(RightSidebarWidget widget, QWidget* parent = nullptr);

    void setEnvironment(const RightSidebarEnvironment& environment) override;
    const AppTheme& theme() const { return m_theme; }
    int environmentsReceived() const { return m_environmentsReceived; }

    // The stack's factory of placeholders: agenda and tasks get one, the
    // focus timer none (its slot stays empty).
    static QWidget* make(RightSidebarWidget widget, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppTheme m_theme = AppTheme::fallback();
    QLabel* m_title;
    int m_environmentsReceived = 0;
};

}  // namespace orvu
