#pragma once

#include <QtCore/QObject>

namespace orvu {

// Keeps every date and time field of the application (QDateTimeEdit and
// its date-only and time-only kinds) in the reading order of its language
// under a right-to-left layout. Qt lays such a field's sections out in
// reverse for right to left, which turns a time written in Arabic digits
// ("٩:٤٥") into minutes before hours; a field laid out left to right shows
// its text as written, the Arabic words still reading right to left and
// the time left to right. Acts on a field as it is first polished, while
// the application's layout is right to left; does nothing otherwise.
//
// Main thread; installed once by the launch's language step.
class DateFieldReadingOrder : public QObject {
    Q_OBJECT
public:
    // Installs the one filter on the application, once.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}  // namespace orvu
