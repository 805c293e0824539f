#include "OrvuDesktop/Bus/BusInterfaceSpec.h"

namespace orvu {

namespace {

QString kindName(const BusKeySpec& key) {
    switch (key.kind) {
        case BusKeyKind::Text:
            return QStringLiteral("text");
        case BusKeyKind::Flag:
            return QStringLiteral("flag");
        case BusKeyKind::Date:
            return QStringLiteral("date");
        case BusKeyKind::Integer:
            return QStringLiteral("integer");
        case BusKeyKind::TextList:
            return QStringLiteral("text list");
        case BusKeyKind::Choice:
            return QStringLiteral("choice");
        case BusKeyKind::Form:
            return key.form ? key.form->name : QStringLiteral("form");
        case BusKeyKind::FormList:
            return (key.form ? key.form->name : QStringLiteral("form")) + QStringLiteral(" list");
        case BusKeyKind::RefusedUnlessEmpty:
            return QStringLiteral("empty list");
    }
    return {};
}

QString escaped(QString text) {
    text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    text.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    text.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    text.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return text;
}

template <typename Keys>
const BusKeySpec* findKey(const Keys& keys, const QString& name) {
    for (const BusKeySpec& key : keys)
        if (key.name == name) return &key;
    return nullptr;
}

}  // namespace

const BusKeySpec* BusFormSpec::key(const QString& name) const {
    return findKey(keys, name);
}

const BusKeySpec* BusMethodSpec::key(const QString& name) const {
    return findKey(keys, name);
}

const BusMethodSpec* BusInterfaceSpec::method(const QString& name) const {
    for (const BusMethodSpec& method : methods)
        if (method.name == name) return &method;
    return nullptr;
}

QString BusInterfaceSpec::introspectionXml() const {
    QString xml = QStringLiteral("  <interface name=\"%1\">\n").arg(name);
    for (const BusMethodSpec& method : methods) {
        QStringList keys;
        for (const BusKeySpec& key : method.keys)
            keys.append(
                QStringLiteral("%1 (%2%3)")
                    .arg(key.name, kindName(key), key.required ? QStringLiteral(", required") : QString()));
        if (method.needsConfirmationKey())
            keys.append(BusMethodSpec::kConfirmedKey + QStringLiteral(" (flag)"));
        xml += QStringLiteral("    <method name=\"%1\">\n").arg(method.name);
        xml += QStringLiteral("      <arg type=\"a{sv}\" name=\"arguments\" direction=\"in\"/>\n");
        xml += QStringLiteral("      <arg type=\"s\" name=\"reply\" direction=\"out\"/>\n");
        xml += QStringLiteral("      <annotation name=\"app.quillet.orvu.Summary\" value=\"%1\"/>\n")
                   .arg(escaped(method.summary));
        xml += QStringLiteral("      <annotation name=\"app.quillet.orvu.Keys\" value=\"%1\"/>\n")
                   .arg(escaped(keys.join(QStringLiteral(", "))));
        xml += QStringLiteral("    </method>\n");
    }
    xml += QStringLiteral("  </interface>\n");
    return xml;
}

}  // namespace orvu
