#pragma once

namespace orvu {

// How much of an event tile's content fits its size: the step the tile views
// pick their layout from, and the number of title lines a tall tile gets.
// A plain value; every operation is pure and safe from any thread.
//
//   const auto step = TileSizeStep::resolve(height, width, scale, presentation.isRoutine);
//   if (step.showsMeta()) ...
struct TileSizeStep {
    enum class Kind { narrow, tiny, oneLine, titleAndMeta, tall };

    // Points; the height limits grow with the text scale.
    static constexpr double tinyMaximum = 15;
    static constexpr double oneLineMaximum = 30;
    static constexpr double tallMinimum = 50;
    static constexpr double narrowWidth = 56;
    // Ideal width of a title that shares its line with the start time.
    static constexpr double inlineTitleMinimumWidth = 48;

    Kind kind = Kind::tiny;
    int titleLines = 1;  // 1 ... 3; above 1 only for `tall`

    // The step of a tile `height` by `width` points whose text is `scale`
    // times its standard size. A width that is not a number is not narrow; a
    // height or scale that is not a finite positive number gives `tiny`.
    static TileSizeStep resolve(double height, double width, double scale, bool isRoutine);

    bool showsGlyph() const { return kind != Kind::narrow; }
    bool showsBadge() const { return kind == Kind::titleAndMeta || kind == Kind::tall; }
    bool showsMeta() const { return showsBadge(); }

    bool operator==(const TileSizeStep&) const = default;
};

}  // namespace orvu
