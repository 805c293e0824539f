#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu {

// What an intent says: `full` is spoken or shown when no snippet is drawn,
// `supporting` (possibly empty) is shown beside the snippet.
struct IntentDialog {
    QString full;
    QString supporting;

    bool operator==(const IntentDialog&) const = default;
};

// A text of the intents in the current language: `english` is looked up in
// the translation context "OrvuIntents" (the English text itself when there
// is no translation), then %1, %2, … take `arguments` in order. Mark literal
// texts with QT_TRANSLATE_NOOP("OrvuIntents", "…") so they are extracted.
QString intentText(const char* english, const QStringList& arguments = {});
// The same for a text about `count` things, written with "%n" for the count:
// the language's singular or plural form for that count. Mark literal texts
// with QT_TRANSLATE_N_NOOP("OrvuIntents", "%n …").
QString intentCount(const char* english, qint64 count, const QStringList& arguments = {});

// A dialog of one translated text.
IntentDialog snippetDialog(const char* english, const QStringList& arguments = {});
// A dialog of a full and a supporting text, each translated.
IntentDialog snippetDialog(const char* full, const char* supporting);

}  // namespace orvu
