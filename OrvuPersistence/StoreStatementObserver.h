#pragma once

#include <QtCore/QString>
#include <functional>

namespace orvu {

// Tells `observer` the SQL of every statement that a store connection starts
// once a context has taken it after this call: any container, any thread
// (the observer runs on the thread that runs the statement), the text as
// prepared with its parameters unexpanded, PRAGMAs and transaction control
// included. An empty function stops the reports for contexts made later.
// Process-wide, for tests and diagnostics that check how many statements a
// read takes; while no observer is set the connections carry no trace hook.
void setStoreStatementObserver(std::function<void(const QString& sql)> observer);

}  // namespace orvu
