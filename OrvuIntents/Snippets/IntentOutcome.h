#pragma once

#include <QtCore/QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "OrvuIntents/Snippets/IntentDialog.h"

namespace orvu {

// The one-message snippet of an intent that has nothing to list or cannot
// read the app's data. `systemImage` names the symbol drawn before the text.
struct StatusSnippetContent {
    QString message;
    QString systemImage;
    bool showsActions = false;
};

// What every intent answers, for every front end (the bus, orvu-cli): the
// dialog, and either a status snippet or the JSON of its own snippet (an
// object whose "kind" is "today", "createdEvent", "startFocus" or
// "freeSlots"), and the value it returns (null for none).
struct IntentOutcome {
    IntentDialog dialog;
    std::optional<StatusSnippetContent> status;
    nlohmann::json snippet;
    nlohmann::json value;

    // The reply: {"dialog", "supportingText", "status": {"message",
    // "systemImage", "showsActions"}, "snippet", "value"}; empty dialog
    // texts, an absent status and null snippet or value are left
    // out. The status also appears as the snippet {"kind": "status", …} when
    // there is no other snippet.
    nlohmann::json toJson() const {
        nlohmann::json reply = nlohmann::json::object();
        if (!dialog.full.isEmpty()) reply["dialog"] = dialog.full.toStdString();
        if (!dialog.supporting.isEmpty()) reply["supportingText"] = dialog.supporting.toStdString();
        if (status) {
            nlohmann::json content = {{"message", status->message.toStdString()},
                                      {"systemImage", status->systemImage.toStdString()},
                                      {"showsActions", status->showsActions}};
            reply["status"] = content;
            if (snippet.is_null()) {
                content["kind"] = "status";
                reply["snippet"] = std::move(content);
            }
        }
        if (!snippet.is_null()) reply["snippet"] = snippet;
        if (!value.is_null()) reply["value"] = value;
        return reply;
    }
};

}  // namespace orvu
