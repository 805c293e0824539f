// Any bytes into the Google events-page decoder, read both as a stream and as
// a parsed document. A finding is a crash, a sanitizer report, an exception
// other than json::DecodeError, or a page that the two ways decode into
// different records or fail with different errors.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/OrvuCore/GoogleWire/EventsPageOutcome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::string streamed = orvu::test::streamedPageOutcome(text);
    const std::string document = orvu::test::documentPageOutcome(text);
    if (streamed != document) {
        std::fprintf(stderr,
                     "finding: the stream and the document decode differently\nstream:   %s\ndocument: %s\n",
                     streamed.c_str(), document.c_str());
        std::abort();
    }
    return 0;
}
