/*
 * Declares, checks and carries out the picture options of a command. The calls have an order:
 * addOptions while the command is built, usageError before any answer is made, then write if
 * wanted() says so. write does not check the scale or the path's content again, so it relies on
 * usageError having passed.
 */
#include "OrvuCli/CliSnippetImage.h"

#include <QtCore/QSaveFile>
#include <QtGui/QGuiApplication>

#include "OrvuCli/CliOutput.h"
#include "OrvuIntents/SnippetViews/TodayResultView.h"

namespace orvu {

namespace {

const QString kRender = QStringLiteral("render");
const QString kScale = QStringLiteral("scale");
const QString kActions = QStringLiteral("actions");
const QString kDark = QStringLiteral("dark");

// One error name for every failure in write(); the message tells them apart.
const QString kNotDrawn = QStringLiteral("app.quillet.orvu.Error.NotDrawn");

}  // namespace

void CliSnippetImage::addOptions(CliCommand& command) {
    command.localOptions.append({kRender, CliOption::Kind::text, QStringLiteral("PNG"),
                                 cliText("Also draw the answer\u2019s snippet into the PNG file")});
    command.localOptions.append({kScale, CliOption::Kind::integer, QStringLiteral("N"),
                                 cliText("Draw the PNG at N pixels a point (1 to 4; 1 when absent)")});
    command.localFlags.insert(kActions, cliText("Draw the snippet\u2019s buttons in the PNG"));
    command.localFlags.insert(kDark, cliText("Draw the PNG in dark colours"));
}

bool CliSnippetImage::wanted(const CliInvocation& invocation) {
    // --render alone decides this; the other three options only shape the picture.
    return invocation.localValues.contains(kRender);
}

QString CliSnippetImage::usageError(const CliInvocation& invocation) {
    const bool drawing = wanted(invocation);
    if (invocation.localValues.contains(kScale)) {
        if (!drawing) return QStringLiteral("--scale draws nothing without --render");
        // A value that does not convert becomes 0 and is refused with the other numbers out of
        // range. 1 and 4 pass; 0 and 5 do not.
        const qint64 scale = invocation.localValues.value(kScale).toLongLong();
        if (scale < 1 || scale > kMaxScale)
            return QStringLiteral("--scale takes a whole number from 1 to %1").arg(kMaxScale);
    }
    if (drawing && invocation.localText(kRender).trimmed().isEmpty())
        return QStringLiteral("--render needs the PNG file to write");
    // Names one flag even when both were given, --actions before --dark.
    if (!drawing && (invocation.hasLocalFlag(kActions) || invocation.hasLocalFlag(kDark)))
        return QStringLiteral("--%1 draws nothing without --render")
            .arg(invocation.hasLocalFlag(kActions) ? kActions : kDark);
    return QString();
}

int CliSnippetImage::write(const CliInvocation& invocation, const nlohmann::json& snippet,
                           CliOutput& output) {
    // Tested before any painting. The cast also gives null when no application object exists, so
    // that case ends here too.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return output.fail(kNotDrawn, cliText("This orvu-cli cannot draw pictures."));
    // An answer without a snippet arrives as JSON null, because runToday passes that as its
    // default.
    if (!snippet.is_object()) return output.fail(kNotDrawn, cliText("This answer has no snippet to draw."));
    // Works on a copy, as the caller's reply is const. Setting the field makes the flag decide
    // about the buttons, whatever the snippet said before.
    nlohmann::json shown = snippet;
    shown["showsActions"] = invocation.hasLocalFlag(kActions);
    // The default of 1 applies when --scale was not given. At scale 2, the 380 points become 760
    // pixels across.
    const qint64 scale = invocation.localValues.value(kScale, 1).toLongLong();
    const std::optional<SnippetPicture> picture =
        renderSnippetReply(shown, kWidth, double(scale),
                           invocation.hasLocalFlag(kDark) ? ColorScheme::dark : ColorScheme::light);
    if (!picture || picture->image.isNull())
        return output.fail(kNotDrawn, cliText("This answer has no snippet this orvu-cli can draw."));

    const QString path = invocation.localText(kRender);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). If opening,
    // encoding or committing fails, the early return leaves any earlier picture at the path as it
    // was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !picture->image.save(&file, "PNG") || !file.commit())
        return output.fail(kNotDrawn, cliText("The picture could not be written to \u2018%1\u2019 (%2).")
                                          .arg(path, file.errorString()));
    return 0;
}

}  // namespace orvu
