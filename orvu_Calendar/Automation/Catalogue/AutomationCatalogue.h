#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu {

// One ready-made action Orvu offers the desktop's launchers and assistants:
// the intent it runs with every parameter at its default, the phrases that
// start it, its short title and its symbol. Five entries are also actions of
// the desktop entry: three run by `orvu-cli <command> --notify` or, where the
// launcher activates over D-Bus, by SingleInstance's ActivateAction with the
// action's id; two are the running Orvu's own, run by `orvu --action <id>` or
// the same ActivateAction: "Create Event" is the launcher's New Event, which
// opens the window's new event (where the title and start that the intent
// asks for are given), and "Quick Add" opens the tray panel's quick add field
// for the sentence the intent asks for.
struct CatalogueEntry {
    // The intent's type name.
    QString intent;
    // In order; each holds AutomationCatalogue::kApplicationNameToken once,
    // at its start or at its end.
    QStringList phrases;
    // English text, the translation key under the context "OrvuAutomation".
    QString shortTitle;
    QString symbol;
    // The desktop entry's action id (one of SingleInstance's exported
    // actions) and the orvu-cli arguments it runs (none for the window's own
    // New Event); both empty for an entry the desktop entry does not offer.
    QString desktopAction;
    QStringList command;

    // The short title in the user's language.
    QString localizedShortTitle() const;
};

// The one list of ready-made actions, in the order they are offered: today's
// events (the interactive and the plain answer), create event, availability,
// start focus, quick add, add task, upcoming events, join a meeting, respond
// to an event. All ten run as orvu-cli commands and over the session bus; a
// launcher's menu holds the entries with a desktop action: add task, join a
// meeting and respond to an event need a title or an event, which a
// launcher's menu cannot ask for; the upcoming events are orvu-cli's and the
// bus's only. Pure data; callable from any thread.
class AutomationCatalogue {
public:
    // Where the application's name stands in a phrase.
    static constexpr const char* kApplicationNameToken = "${applicationName}";

    static const QList<CatalogueEntry>& entries();
    // The entry behind a desktop action id; null for any other text.
    static const CatalogueEntry* entryForDesktopAction(const QString& action);
    // A phrase with the name in place of the token.
    static QString phraseText(const QString& phrase, const QString& applicationName);
};

}  // namespace orvu
