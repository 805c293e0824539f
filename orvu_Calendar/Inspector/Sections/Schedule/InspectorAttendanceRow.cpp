/*
 * Lets an invited guest answer an invitation through three checkable buttons. A click sends the
 * answer to the controller, and the buttons are then set from the stored response, not from the
 * click. Signals for the event, its draft state, a pending answer or the attendee list lead to the
 * same refresh, which also hides the row from anyone who is not an invited guest.
 */
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorAttendanceRow.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "OrvuCore/EventHelpers/EventDisplayHelpers.h"
#include "orvu_Calendar/Inspector/Form/InspectorGridRow.h"

namespace orvu {

namespace {

// The answers as the response statuses' texts name them.
constexpr const char* kStatuses[] = {"accepted", "tentative", "declined"};

}  // namespace

InspectorAttendanceRow::InspectorAttendanceRow(ScheduleSectionContext context, QWidget* parent)
    : QWidget(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("inspectorAttendanceRow"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    auto* segments = new QWidget(this);
    auto* row = new QHBoxLayout(segments);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const char* raw : kStatuses) {
        // This one string gives the button its label, ends its object name and is the answer sent
        // on a click. refresh() and shownAnswer() rely on that name, so the prefix must match in
        // all three places.
        const QString status = QString::fromLatin1(raw);
        auto* segment = new QPushButton(responseStatusText(status), segments);
        segment->setObjectName(QStringLiteral("attendance-") + status);
        segment->setCheckable(true);
        segment->setAutoDefault(false);
        connect(segment, &QPushButton::clicked, this, [this, status] { answer(status); });
        row->addWidget(segment);
        m_segments.append(segment);
    }
    m_row = new InspectorGridRow(tr("Going?"), segments, Qt::AlignVCenter, std::nullopt, std::nullopt, this);
    column->addWidget(m_row);

    if (EventInspectorController* controller = m_context.controller) {
        connect(controller, &EventInspectorController::changed, this,
                [this](EventInspectorController::Property property) {
                    if (property == EventInspectorController::Property::event ||
                        property == EventInspectorController::Property::isDraft ||
                        property == EventInspectorController::Property::pendingRSVP)
                        refresh();
                });
        connect(&controller->model(), &EventEditorModel::changed, this,
                [this](EventEditorModel::Field field) {
                    if (field == EventEditorModel::Field::attendees) refresh();
                });
    }
    // Ends in refresh(), which sets the first visibility and checked state; `m_row` and the
    // segments must exist by now.
    setTheme(m_context.theme);
}

void InspectorAttendanceRow::setTheme(const AppTheme& theme) {
    m_context.theme = theme;
    m_row->setTheme(theme);
    // The chosen answer in the accent, the others plain.
    const QString sheet =
        QStringLiteral(
            "QPushButton { border: 1px solid %1; background: %2; color: %3; padding: 2px 8px; }"
            "QPushButton:checked { background: %4; color: %5; border-color: %4; }")
            .arg(theme.palette.border.name(QColor::HexArgb), theme.palette.surface.name(QColor::HexArgb),
                 theme.palette.textPrimary.name(QColor::HexArgb), theme.palette.accent.name(QColor::HexArgb),
                 theme.palette.onAccent.name(QColor::HexArgb));
    for (QPushButton* segment : m_segments) {
        segment->setFont(theme.typography.font(12, QFont::Normal));
        segment->setStyleSheet(sheet);
    }
    refresh();
}

QString InspectorAttendanceRow::shownAnswer() const {
    // The answer is read back from the object name: "attendance-declined" without its 11-character
    // prefix gives "declined". With nothing checked the result is an empty string.
    for (const QPushButton* segment : m_segments)
        if (segment->isChecked()) return segment->objectName().mid(QStringLiteral("attendance-").size());
    return {};
}

void InspectorAttendanceRow::answer(const QString& status) {
    // The click has already toggled the checkable button by now; the refresh below undoes that if
    // the stored answer has not changed.
    if (m_context.controller) m_context.controller->respondToInvitation(status);
    // The segments show the stored answer: a series waits for its scope.
    refresh();
}

void InspectorAttendanceRow::refresh() {
    EventInspectorController* controller = m_context.controller;
    const std::optional<EventAttendee> self = controller ? controller->selfAttendee() : std::nullopt;
    // An attendee whose organizer flag is unset counts as a guest. The organizer, or an event
    // without an own attendee entry, gets no row.
    const bool invited = self && !self->isOrganizer.value_or(false);
    setVisible(invited);
    const QString status = invited ? self->responseStatus.value_or(QString()) : QString();
    // The buttons are not exclusive, so each is set on its own. An empty or other status matches
    // no name and leaves all three unchecked.
    for (QPushButton* segment : m_segments) {
        // Keeps setChecked() from sending signals, so only a user's click counts as an answer.
        const QSignalBlocker blocker(segment);
        segment->setChecked(segment->objectName() == QStringLiteral("attendance-") + status);
    }
}

}  // namespace orvu
