#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// The two looks of Orvu's icon, with their stored words.
enum class AppIconStyle { classic, modern };

// "classic" or "modern".
QString appIconStyleRawValue(AppIconStyle style);
// Exact: "classic" and "modern" only (no trimming, no other case).
std::optional<AppIconStyle> appIconStyleFromRawValue(const QString& text);

// The user's choice of icon: a style and whether the day is shown.
struct AppIconChoice {
    AppIconStyle style = AppIconStyle::modern;
    bool showsDate = true;
    bool operator==(const AppIconChoice&) const = default;

    // "modern.date", "classic.plain", ...: the remembered and announced form.
    QString text() const;
    // Reads a remembered choice, never failing: the text is split at "." with
    // empty pieces dropped; no pieces is modern with the date; otherwise the
    // first piece "classic" (exactly) gives classic, anything else modern, and
    // the last piece "plain" (exactly) drops the date.
    static AppIconChoice parse(const QString& text);
};

// The name the application announces a choice under:
// <application id> ".appIcon." <style> "." ("date" | "plain").
QString appIconNotificationName(const QString& applicationID, const AppIconChoice& choice);

}  // namespace orvu
