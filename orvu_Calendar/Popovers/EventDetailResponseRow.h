#pragma once

#include <QtCore/QString>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;

namespace orvu {

// One answer of the event card's response row: a rounded pill in the
// answer's colour, filled and outlined while it is the user's answer,
// faint otherwise. Main thread only.
class EventDetailResponsePill : public QAbstractButton {
    Q_OBJECT
public:
    EventDetailResponsePill(QString label, QString status, QColor color, QWidget* parent = nullptr);

    const QString& status() const { return m_status; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setTypography(const AppTypography& typography);
    void setColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_status;
    QColor m_color;
    AppTypography m_typography;
    bool m_selected = false;
};

// "Going?" and the three answers "Yes", "No" and "Maybe" ("accepted",
// "declined", "tentative"). The answer equal to the user's status is shown
// selected (any other status selects none); a click sends its answer, also
// when it is already selected. Object names: "eventDetailResponse-<status>".
class EventDetailResponseRow : public QWidget {
    Q_OBJECT
public:
    explicit EventDetailResponseRow(const AppTheme& theme, QWidget* parent = nullptr);

    void setStatus(const std::optional<QString>& status);
    void setTheme(const AppTheme& theme);
    EventDetailResponsePill* pill(const QString& status) const;

Q_SIGNALS:
    void responseChosen(const QString& status);

private:
    QLabel* m_label;
    QList<EventDetailResponsePill*> m_pills;
    AppTheme m_theme;
};

}  // namespace orvu
