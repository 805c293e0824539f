/*
 * Translates the suffix into the text shown at the end of the meta line; only the focus kind reads
 * the minutes, and without them it shows the plain word.
 */
#include "OrvuUI/Tiles/TileMetaSuffix.h"

#include <QtCore/QLocale>

#include "OrvuFoundation/Text/Localization.h"

namespace orvu {

namespace {

constexpr const char* kContext = "OrvuUI";

QString text(const char* english) {
    return localized(kContext, QString::fromLatin1(english));
}

}  // namespace

QString TileMetaSuffix::label() const {
    switch (m_kind) {
        case Kind::focus: {
            if (!m_minutesLeft) return text("Focus");
            QLocale locale;
            // Long counts stay undivided: 1440 does not become 1,440.
            locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
            QString label = text("%lld min left");
            // The number goes in after translation, so the lookup key stays constant and a
            // translation may place the count anywhere.
            label.replace(QStringLiteral("%lld"), locale.toString(*m_minutesLeft));
            return label;
        }
        case Kind::reply:
            return text("reply");
        case Kind::maybe:
            return text("maybe");
        case Kind::free:
            return text("free");
        case Kind::declined:
            return text("declined");
    }
    return {};
}

}  // namespace orvu
