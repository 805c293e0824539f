#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>

namespace orvu {

class ModelContext;

// The assistant's "Open Event in orvu": finds the stored event and hands the
// application's own link to it (<scheme>://event/<id>?date=<start>) to
// `openLink`, which shows the window and the event. Main thread, with a
// ready store. Throws AssistantEventError eventNotFound for an event that is
// no longer stored; nothing is asked.
class AssistantOpenEventIntent {
public:
    static constexpr const char* kTitle = "Open Event in Orvu";

    static void perform(const QString& eventID, ModelContext& context, const QString& linkScheme,
                        const std::function<void(const QUrl&)>& openLink);
};

}  // namespace orvu
