/*
 * Maps symbol names to the resource paths of their drawings through a constant table searched by
 * halves. The order that search depends on is checked by the compiler, so an entry in the wrong
 * place stops the build instead of making a name impossible to find. lookup() expands the stored
 * file stem to a full path, while names() copies the names out in table order. Nothing here
 * changes at run time, so the calls need no particular order.
 */
#include "OrvuUI/Symbols/SymbolTable.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace orvu {
namespace {

// The views point at string literals, which live as long as the program, so the table owns nothing
// and can be built at compile time. Two names may share a file, as "goforward.15" and
// "goforward.5" do, but a name may occur only once.
struct Entry {
    // Ordered by character code, not by number or word: "goforward.15" comes before "goforward.5"
    // because "1" is below "5", and "calendar" comes before "calendar.badge.clock" because a
    // prefix sorts first. A new entry has to follow the same order.
    std::u16string_view name;
    std::u16string_view file;  // Resources/symbols file without ".svg" (Phosphor's, or drawn on its 256
                               // grid); "-fill" marks the fill weight
    bool isMirrored;
};

// Sorted by name (lookups search it by halves).
constexpr Entry kEntries[] = {
    // clang-format off
    {u"airplane", u"airplane", false},
    {u"apple.intelligence", u"sparkle", false},
    {u"arrow.2.squarepath", u"arrows-clockwise", false},
    {u"arrow.clockwise", u"arrow-clockwise", false},
    {u"arrow.right.arrow.left", u"arrows-left-right", false},
    {u"arrow.up.right", u"arrow-up-right", false},
    {u"bell", u"bell", false},
    {u"building.2.fill", u"buildings-fill", false},
    {u"calendar", u"calendar-blank", false},
    {u"calendar.badge.clock", u"calendar-dots", false},
    {u"calendar.badge.plus", u"calendar-plus", false},
    {u"car.fill", u"car-fill", false},
    {u"chart.bar.xaxis", u"chart-bar", false},
    {u"checklist", u"list-checks", false},
    {u"checkmark", u"check", false},
    {u"checkmark.circle", u"check-circle", false},
    {u"checkmark.circle.fill", u"check-circle-fill", false},
    {u"chevron.down", u"caret-down", false},
    {u"chevron.left", u"caret-left", false},
    {u"chevron.right", u"caret-right", false},
    {u"chevron.up", u"caret-up", false},
    {u"circle", u"circle", false},
    {u"circle.fill", u"circle-fill", false},
    {u"clock", u"clock", false},
    {u"clock.arrow.circlepath", u"clock-counter-clockwise", false},
    {u"clock.badge.exclamationmark", u"clock-countdown", false},
    {u"cup.and.saucer.fill", u"coffee-fill", false},
    {u"doc.on.clipboard", u"clipboard-text", false},
    {u"doc.on.doc", u"copy", false},
    {u"door.left.hand.open", u"door-open", false},
    {u"envelope", u"envelope-simple", false},
    {u"envelope.open", u"envelope-simple-open", false},
    {u"exclamationmark.bubble", u"chat-exclamation", false},
    {u"exclamationmark.triangle", u"warning", false},
    {u"exclamationmark.triangle.fill", u"warning-fill", false},
    {u"forward.end.fill", u"skip-forward-fill", false},
    {u"gift.fill", u"gift-fill", false},
    {u"goforward.15", u"arrow-clockwise", false},
    {u"goforward.5", u"arrow-clockwise", false},
    {u"house.fill", u"house-fill", false},
    {u"link", u"link", false},
    {u"list.bullet.rectangle", u"text-align-left", false},
    {u"location.circle", u"gps", false},
    {u"location.fill", u"navigation-arrow-fill", false},
    {u"macbook.and.iphone", u"devices", false},
    {u"magnifyingglass", u"magnifying-glass", false},
    {u"mappin", u"map-pin", false},
    {u"mappin.and.ellipse", u"map-pin-area", false},
    {u"mappin.circle.fill", u"map-pin-fill", false},
    {u"minus.circle", u"minus-circle", false},
    {u"moon", u"moon", false},
    {u"moon.fill", u"moon-fill", false},
    {u"paintpalette", u"palette", false},
    {u"pause.fill", u"pause-fill", false},
    {u"pencil", u"pencil-simple", false},
    {u"person.2", u"users", false},
    {u"person.badge.key", u"key", false},
    {u"person.crop.circle", u"user-circle", false},
    {u"person.fill.checkmark", u"user-check-fill", false},
    {u"person.fill.questionmark", u"user-focus-fill", false},
    {u"person.fill.xmark", u"user-minus-fill", false},
    {u"play.fill", u"play-fill", false},
    {u"plus", u"plus", false},
    {u"plus.square.on.square", u"stack-plus", false},
    {u"questionmark.circle", u"question", false},
    {u"rectangle.on.rectangle", u"selection-foreground", false},
    {u"rectangle.on.rectangle.slash", u"selection-slash", false},
    {u"repeat", u"repeat", false},
    {u"return", u"arrow-elbow-down-left", false},
    {u"safari", u"compass", false},
    {u"scissors", u"scissors", false},
    {u"sidebar.trailing", u"sidebar-simple", true},
    {u"stop.fill", u"stop-fill", false},
    {u"text.alignleft", u"text-align-left", false},
    {u"timer", u"clock-countdown", false},
    {u"trash", u"trash", false},
    {u"tray", u"tray", false},
    {u"video.fill", u"video-camera-fill", false},
    {u"video.slash", u"video-camera-slash", false},
    {u"wifi.slash", u"wifi-slash", false},
    {u"xmark", u"x", false},
    // clang-format on
};

// Compares each name with the one before it. The strict "<" refuses equal neighbours too, so a
// duplicate fails like a misplaced entry; lookup() would only ever reach the first of the two.
constexpr bool isSorted() {
    for (std::size_t i = 1; i < std::size(kEntries); ++i)
        if (!(kEntries[i - 1].name < kEntries[i].name)) return false;
    return true;
}
static_assert(isSorted(), "the symbol table must stay sorted by name");

}  // namespace

std::optional<SymbolTable::Icon> SymbolTable::lookup(QStringView name) {
    // Looks at the caller's characters without copying them, and is used only during this call.
    // The length is passed along because a QStringView need not end in a zero character.
    const std::u16string_view key(reinterpret_cast<const char16_t*>(name.utf16()),
                                  static_cast<std::size_t>(name.size()));
    // Finds the first entry whose name is not below the key, which need not be a match: "bells"
    // lands on "building.2.fill".
    const auto* it =
        std::lower_bound(std::begin(kEntries), std::end(kEntries), key,
                         [](const Entry& entry, std::u16string_view k) { return entry.name < k; });
    // The end must be tested before the entry is read, since a key above the last name, such as
    // "zoom", lands there. The comparison then turns away a mere neighbour.
    if (it == std::end(kEntries) || it->name != key) return std::nullopt;
    // "sidebar.trailing" gives ":/orvu/symbols/sidebar-simple.svg" with the mirrored flag set,
    // which SymbolRenderer::render() acts on. Whether the file exists is not tested here; render()
    // finds that out when it opens it.
    return Icon{QStringLiteral(":/orvu/symbols/%1.svg").arg(QStringView(it->file)), it->isMirrored};
}

QStringList SymbolTable::names() {
    QStringList result;
    result.reserve(static_cast<qsizetype>(std::size(kEntries)));
    // toString() makes a copy of the characters, so the returned strings are independent of the
    // table.
    for (const Entry& entry : kEntries) result.append(QStringView(entry.name).toString());
    return result;
}

// Gives the path of the text, not the text itself; reading it is left to the caller.
QString SymbolTable::licencePath() {
    return QStringLiteral(":/orvu/symbols/LICENSE-phosphor.txt");
}

}  // namespace orvu
