#pragma once

#include <QtCore/QString>
#include <nlohmann/json.hpp>

#include "OrvuCli/CliCommand.h"

namespace orvu {

class CliOutput;

// `--render PNG [--actions] [--dark] [--scale N]`: the snippet of an answer
// painted as the intents' painters draw it, at 380 points wide and N device
// pixels a point (1 unless given, at most 4), light unless --dark, with the
// snippet's buttons only with --actions. The file is written whole or not at
// all. Painting needs a QGuiApplication; orvu-cli makes one when --render is
// among its arguments.
struct CliSnippetImage {
    static constexpr double kWidth = 380;
    static constexpr int kMaxScale = 4;

    // Adds the options above to `command`.
    static void addOptions(CliCommand& command);
    // Whether the invocation asks for a picture.
    static bool wanted(const CliInvocation& invocation);
    // A usage mistake in the options (a scale out of range), else empty.
    static QString usageError(const CliInvocation& invocation);
    // Paints `snippet` (the "snippet" of an answer) and writes it: 0, or 1
    // after telling `output` why not (no snippet that paints, a file that
    // cannot be written).
    static int write(const CliInvocation& invocation, const nlohmann::json& snippet, CliOutput& output);
};

}  // namespace orvu
