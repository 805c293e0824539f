#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/Inspector/Sections/Schedule/ScheduleSectionContext.h"

class QPushButton;

namespace orvu {

class InspectorGridRow;

// "Going?": the signed-in user's answer to an invitation from someone else,
// as three segments (Yes, Maybe, No). The selected segment is the user's
// stored answer (none before answering); choosing one hands the answer to the
// controller, which sends it at once or, for a series, asks its scope first.
// Hidden while the user is not an invited guest (no entry of their own, or
// the organiser). Main thread only.
//
// Object names: "attendance-accepted", "attendance-tentative", "attendance-declined".
class InspectorAttendanceRow : public QWidget {
    Q_OBJECT

public:
    explicit InspectorAttendanceRow(ScheduleSectionContext context, QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    // The answer the segments show: the user's "accepted", "tentative" or
    // "declined", else empty.
    QString shownAnswer() const;

private:
    void answer(const QString& status);
    void refresh();

    ScheduleSectionContext m_context;
    InspectorGridRow* m_row;
    QList<QPushButton*> m_segments;
};

}  // namespace orvu
