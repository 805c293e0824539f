#pragma once

#include <QtCore/QList>

#include "OrvuDesktop/Bus/BusInterfaceSpec.h"

namespace orvu {

// Orvu's three automation interfaces on the session bus, under the bus name
// "app.quillet.orvu" (AutomationBus serves them):
// - app.quillet.orvu.Intents1 at /app/quillet/orvu/Intents: create an event,
//   open an event or the app, start focus, show availability;
// - app.quillet.orvu.Automation1 at /app/quillet/orvu/Automation: the
//   scripting commands (quick add, tasks, upcoming events, meetings, replies,
//   deletion, lists, focus, free time);
// - app.quillet.orvu.Assistant1 at /app/quillet/orvu/Assistant: entity
//   queries, the assistant's event intents, its six list and event intents and
//   its two task intents.
// Each method takes one a{sv} whose keys the table lists and answers JSON
// text. orvu-cli builds its commands and options from the same tables.
// The tables are built once and live for the process; thread-safe.
namespace bus {

inline const QString kServiceName = QStringLiteral("app.quillet.orvu");

const BusInterfaceSpec& intentsInterface();
const BusInterfaceSpec& automationInterface();
const BusInterfaceSpec& assistantInterface();
// The three, in that order.
const QList<const BusInterfaceSpec*>& automationInterfaces();

// The forms: a guest, a repeat rule, a place or an address.
const BusFormSpec& attendeeForm();
const BusFormSpec& recurrenceForm();
const BusFormSpec& locationForm();

}  // namespace bus

}  // namespace orvu
