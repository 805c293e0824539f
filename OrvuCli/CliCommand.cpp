/*
 * Turns lowerCamelCase option keys into the dashed names typed on the command line.
 */
#include "OrvuCli/CliCommand.h"

namespace orvu {

QString kebabCase(const QString& key) {
    QString out;
    out.reserve(key.size() + 4);
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key.at(i);
        if (c.isUpper()) {
            const bool afterLower = i > 0 && !key.at(i - 1).isUpper();
            // The last capital of a run opens a new word when a lower-case letter follows:
            // "URLPath" gives "url-path".
            const bool endsRun =
                i > 0 && key.at(i - 1).isUpper() && i + 1 < key.size() && key.at(i + 1).isLower();
            if (afterLower || endsRun) out.append(u'-');
            out.append(c.toLower());
        } else {
            out.append(c);
        }
    }
    return out;
}

QString CliOption::optionName() const {
    return QStringLiteral("--") + kebabCase(key);
}

}  // namespace orvu
