#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// The two looks of Orvu's icon, with their stored words.
enum class DockIconStyle { classic, modern };

// "classic" or "modern".
QString dockIconStyleRawValue(DockIconStyle style);
// Exact: "classic" and "modern" only (no trimming, no other case).
std::optional<DockIconStyle> dockIconStyleFromRawValue(const QString& text);

// The user's choice of icon: a style and whether the day is shown.
struct DockIconChoice {
    DockIconStyle style = DockIconStyle::modern;
    bool showsDate = true;
    bool operator==(const DockIconChoice&) const = default;

    // "modern.date", "classic.plain", ...: the remembered and announced form.
    QString text() const;
    // Reads a remembered choice, never failing: the text is split at "." with
    // empty pieces dropped; no pieces is modern with the date; otherwise the
    // first piece "classic" (exactly) gives classic, anything else modern, and
    // the last piece "plain" (exactly) drops the date.
    static DockIconChoice parse(const QString& text);
};

// The name the application announces a choice under:
// <application id> ".dockIcon." <style> "." ("date" | "plain").
QString dockIconNotificationName(const QString& applicationID, const DockIconChoice& choice);

}  // namespace orvu
