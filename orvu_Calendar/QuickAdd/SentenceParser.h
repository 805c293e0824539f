#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include "OrvuCore/Event/PartialDraft.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

class DateDetector;
class NameTagger;
class QuickAddPatterns;

// Everything one parse reads besides the sentence. A plain value; the
// pointers are borrowed for the call and may be shared between threads
// (tables, detector and tagger snapshot are immutable).
struct SentenceParseContext {
    Date now;                     // the reference instant "tomorrow" counts from
    TimeZone zone = TimeZone::utc();
    QStringList calendarNames;    // the user's calendars, for "#tag"
    QString userFirstName;        // handed to the title builder ("Me" when empty)
    bool demoActive = false;      // demo mode shows a fixed date...
    Date currentMoment;           // ...while the detector reads relative words against this one
    const QuickAddPatterns* patterns = nullptr;  // the compiled tables; required
    const DateDetector* detector = nullptr;      // none: keyword and offset forms only
    const NameTagger* tagger = nullptr;          // none: no tagged names
};

// Turns one typed sentence into a quick-add draft. A pure function of its
// arguments: any thread, no state between calls.
class SentenceParser {
public:
    // PartialDraft::empty() for a sentence of only white space; otherwise a
    // final draft with the spans (UTF-16 ranges of `text` as given) it read.
    static PartialDraft parse(const QString& text, const SentenceParseContext& context);
};

}  // namespace orvu
