#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/GoogleWire/WireReader.h"

namespace orvu {

// One Google task. Time stamps stay text; the two truth values keep absent
// apart from false. No field has a default.
struct GoogleTask {
    QString id;
    std::optional<QString> title;
    std::optional<QString> notes;
    std::optional<QString> status;  // Google's word ("needsAction", "completed")
    // Google keeps only the day of a due date and writes it as midnight UTC
    // ("2025-03-04T00:00:00.000Z"): read it with dueDay(), never as an instant.
    std::optional<QString> due;
    std::optional<QString> completed;
    std::optional<bool> deleted;
    std::optional<bool> hidden;
    std::optional<QString> parent;    // identifier of the parent task
    std::optional<QString> position;  // Google's ordering text among siblings
    std::optional<QString> webViewLink;
    std::optional<QString> updated;

    static GoogleTask decode(const json::Value& value, const wire::WirePath& path = {});

    // The day Google meant by `due`: the date its text names, whatever the
    // reader's zone. Absent when `due` is absent or does not begin with a
    // valid "YYYY-MM-DD" followed by nothing or by "T".
    std::optional<QDate> dueDay() const;
};

}  // namespace orvu
