#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuCore/Event/PartialDraft.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {

class Calendar;
class DateDetector;
struct EventEditorSmartInputPatch;
struct SentenceParseContext;

// The background reading of a typed sentence that the editor and quick add
// observe. This build has no on-device language model, so a refinement is
// the sentence parser's draft alone: `fmAvailable` is false and `isRefining`
// never turns true. The parse is injected; the default is
// SentenceParser::parse over the process's shared pattern table and an ICU
// date detector. Main thread only.
class QuickAddService : public QObject {
    Q_OBJECT
public:
    // Reads one sentence; throws (any std::exception) when it cannot.
    using Parser = std::function<PartialDraft(const QString& text, const SentenceParseContext& context)>;

    static const QString&
    parseFailedMessage();  // "Parse failed — press Ctrl+Shift+Return for the full editor"

    explicit QuickAddService(Parser parser = {}, QObject* parent = nullptr);
    ~QuickAddService() override;

    const PartialDraft& partial() const { return m_partial; }
    const std::optional<QString>& lastError() const { return m_lastError; }
    bool fmAvailable() const { return false; }
    bool isRefining() const { return m_isRefining; }

    // Cancels any running refinement, clears the error, and publishes the
    // parse of `text` (the empty partial draft for a blank text). A parse
    // that throws leaves the empty partial draft and sets `lastError` to
    // parseFailedMessage(). `defaultCalendarID` is kept for the title
    // refinement, which this build does not run. `parsed` is the parse of
    // `text` when the caller has just made it (the editor applying a
    // sentence): it is published as the parse, and the text is not read again.
    void refine(const QString& text, Date now, const TimeZone& zone,
                const std::vector<std::shared_ptr<Calendar>>& calendars,
                const std::optional<QString>& defaultCalendarID,
                std::optional<PartialDraft> parsed = std::nullopt);
    // Stops a running refinement; `isRefining` becomes false.
    void cancel();

Q_SIGNALS:
    void partialChanged();
    void lastErrorChanged();
    void isRefiningChanged();

private:
    void setPartial(PartialDraft partial);
    void setLastError(std::optional<QString> error);

    Parser m_parser;
    std::unique_ptr<DateDetector> m_detector;  // the default parser's
    PartialDraft m_partial = PartialDraft::empty();
    std::optional<QString> m_lastError;
    bool m_isRefining = false;
};

}  // namespace orvu
