#pragma once

#include <QtCore/QStringList>

#include "orvu_Calendar/Focus/FocusBlockNotificationRequest.h"

namespace orvu {

// Where the focus-block runtime keeps its pending notifications: list them,
// remove some, add one. The coordinator holds its centre as this interface,
// so tests can put another in its place. Main thread only.
class FocusBlockNotificationCenter {
public:
    virtual ~FocusBlockNotificationCenter() = default;

    // The identifiers of the pending focus-block requests, in the centre's order.
    virtual QStringList pendingIdentifiers() const = 0;
    // Removes the pending requests of these identifiers; others' and unknown
    // identifiers are ignored.
    virtual void removePending(const QStringList& identifiers) = 0;
    // Adds the request, replacing a pending one of the same identifier. A
    // request the centre refuses leaves no trace and reports nothing: the
    // next plan tries again.
    virtual void add(const FocusBlockNotificationRequest& request) = 0;
};

}  // namespace orvu
