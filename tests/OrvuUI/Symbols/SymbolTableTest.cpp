/*
 * Checks the table that maps symbol names to bundled icon files. One test starts from the names
 * the interface needs, another from the names the table lists, so gaps on either side show up. The
 * others cover how strictly names are matched and whether the licence text is bundled too.
 */
#include <gtest/gtest.h>

#include <QtCore/QFile>

#include "OrvuUI/Symbols/SymbolTable.h"

namespace orvu {
namespace {

// Every symbol name the interface draws: banners and status pills, the
// toolbar, tile glyphs and badges, reply marks, working locations, editor
// choices, menus, the focus panel, settings rows, the event card's rows and
// the intelligence mark.
const char* const kInterfaceNames[] = {
    "airplane",
    "apple.intelligence",
    "arrow.2.squarepath",
    "arrow.clockwise",
    "arrow.right.arrow.left",
    "arrow.up.right",
    "bell",
    "building.2.fill",
    "calendar",
    "calendar.badge.clock",
    "calendar.badge.plus",
    "car.fill",
    "checklist",
    "checkmark",
    "checkmark.circle.fill",
    "chevron.down",
    "chevron.left",
    "chevron.right",
    "chevron.up",
    "circle",
    "circle.fill",
    "clock",
    "clock.arrow.circlepath",
    "clock.badge.exclamationmark",
    "cup.and.saucer.fill",
    "doc.on.clipboard",
    "doc.on.doc",
    "door.left.hand.open",
    "envelope",
    "envelope.open",
    "exclamationmark.triangle",
    "exclamationmark.triangle.fill",
    "gift.fill",
    "house.fill",
    "link",
    "location.circle",
    "location.fill",
    "macbook.and.iphone",
    "magnifyingglass",
    "mappin",
    "mappin.and.ellipse",
    "minus.circle",
    "moon",
    "moon.fill",
    "paintpalette",
    "pause.fill",
    "pencil",
    "person.2",
    "person.badge.key",
    "person.fill.checkmark",
    "person.fill.questionmark",
    "person.fill.xmark",
    "play.fill",
    "plus",
    "plus.square.on.square",
    "questionmark.circle",
    "rectangle.on.rectangle",
    "rectangle.on.rectangle.slash",
    "repeat",
    "safari",
    "scissors",
    "sidebar.trailing",
    "text.alignleft",
    "tray",
    "trash",
    "video.fill",
    "video.slash",
    "wifi.slash",
    "xmark",
};

// The names above are kept by hand, so a symbol newly used in the interface is covered only once
// it is added there.
TEST(SymbolTable, EveryNameTheInterfaceDrawsHasABundledIcon) {
    for (const char* name : kInterfaceNames) {
        const auto icon = SymbolTable::lookup(QString::fromLatin1(name));
        ASSERT_TRUE(icon.has_value()) << name;
        // An entry in the table is not enough, because a mistyped path or an icon left out of the
        // resources would only show when drawing. This looks for the file itself.
        EXPECT_TRUE(QFile::exists(icon->resourcePath)) << name << " " << icon->resourcePath.toStdString();
    }
}

TEST(SymbolTable, LookupIsExactAndCaseSensitive) {
    struct Case {
        QString name;
        bool known;
    };
    // Names are neither trimmed nor folded to one case, and part of a name does not count: "video"
    // is unknown although "video.fill" exists. "1.calendar" and "zzz" fall before and after all
    // the interface names in text order, so they try both ends of a sorted list.
    const Case cases[] = {
        {"video.fill", true},
        {"Video.fill", false},
        {"video.fill ", false},
        {" video.fill", false},
        {"video", false},
        {"video.fill.fill", false},
        {"", false},
        {"zzz", false},
        {"1.calendar", false},
        {"calendar", true},
    };
    for (const auto& c : cases) EXPECT_EQ(SymbolTable::contains(c.name), c.known) << c.name.toStdString();
}

// The fill weight stands for names with a "fill" part ("moon.fill",
// "person.fill.xmark"), the regular weight for the rest.
TEST(SymbolTable, FillNamesTakeTheFillWeightAndPlainNamesTheRegular) {
    // Goes through the table's own list, so a new entry is checked without any change here.
    for (const QString& name : SymbolTable::names()) {
        const auto icon = SymbolTable::lookup(name);
        ASSERT_TRUE(icon.has_value()) << name.toStdString();
        // Comparing two truth values checks both directions: a fill name with a regular file
        // fails, and so does a plain name with a fill file. Splitting at the dots makes "fill"
        // count only as a whole part, as in person, fill, xmark.
        EXPECT_EQ(icon->resourcePath.endsWith(QLatin1String("-fill.svg")),
                  name.split(QLatin1Char('.')).contains(QLatin1String("fill")))
            << name.toStdString() << " " << icon->resourcePath.toStdString();
    }
    // The loop above looks at file endings only. These pairs also have to lead to two different
    // files, so that the plain and the filled form can be told apart on screen.
    const std::pair<const char*, const char*> pairs[] = {
        {"circle", "circle.fill"},
        {"exclamationmark.triangle", "exclamationmark.triangle.fill"},
    };
    for (const auto& [plain, filled] : pairs)
        EXPECT_NE(SymbolTable::lookup(QString::fromLatin1(plain))->resourcePath,
                  SymbolTable::lookup(QString::fromLatin1(filled))->resourcePath)
            << plain;
}

TEST(SymbolTable, TheIconLicenceIsBundledBesideTheIcons) {
    QFile licence(SymbolTable::licencePath());
    // Without this stop, a missing file would read as empty text and fail the three checks below
    // without showing why.
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(licence.readAll());
    // The heading, the name of the icon set and the start of the permission text are looked for
    // one by one, so a shortened licence or one for something else is noticed.
    EXPECT_TRUE(text.contains(QLatin1String("MIT License")));
    EXPECT_TRUE(text.contains(QLatin1String("Phosphor Icons")));
    EXPECT_TRUE(text.contains(QLatin1String("Permission is hereby granted")));
}

}  // namespace
}  // namespace orvu
