// Any bytes, read as UTF-8, into the calendar file reader. A finding is a
// crash, a sanitizer report, an exception (the reader never throws), or an
// event the import could not take as it is: an end before its start, more
// reminders than Google keeps or one outside its range, a repeat line not in
// the form Google's recurrence list takes, a zone that is no IANA name, or
// more events than the reader's limit.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "orvu_Calendar/AppServices/ICSParser.h"

namespace {

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvu;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static const TimeZone zone = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
    const ICSParseResult result = ICSParser::read(text, zone);
    if (static_cast<qsizetype>(result.events.size()) > ICSParser::kMaxEvents)
        finding("more events than the limit");
    if (result.refusal != ICSParseResult::Refusal::none && !result.events.empty())
        finding("a refused file still gave events");
    for (const ICSParsedEvent& event : result.events) {
        if (event.end < event.start) finding("an event ends before it starts");
        if (event.reminderMinutes) {
            if (event.reminderMinutes->size() > ICSParser::kMaxReminders)
                finding("more reminders than Google keeps");
            for (const int minutes : *event.reminderMinutes)
                if (minutes < 0 || minutes > ICSParser::kMaxReminderMinutes)
                    finding("a reminder out of range");
        }
        for (const QString& line : event.recurrence)
            if (!line.startsWith(QLatin1String("RRULE:")) && !line.startsWith(QLatin1String("RDATE")) &&
                !line.startsWith(QLatin1String("EXDATE")))
                finding("a repeat line Google's recurrence list does not take");
        if (event.leftOutLines < 0) finding("a negative count of left-out lines");
        if (event.timeZone && TimeZone::ianaIdentifier(*event.timeZone) != event.timeZone)
            finding("a zone Google does not know");
    }
    return 0;
}
