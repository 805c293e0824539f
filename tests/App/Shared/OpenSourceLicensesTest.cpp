/*
 * Checks how a JSON list of packages is decoded, which summary and link each entry yields, and how
 * the view moves between its list and one license text. Decoding is all or nothing, so a faulty
 * list comes out empty. Most tests use small samples, but the last reads the list bundled with the
 * app and fails if a package there lacks its text or a usable home page.
 */
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "orvu_Calendar/Shared/OpenSourceLicenses.h"

namespace orvu {
namespace {

// Zeta stands before Alpha so that any sorting would show. Zeta has a key the decoder does not
// know, while Alpha leaves out usedIn and has empty strings that must still be accepted.
const char* const kTwoPackages = R"([
  {"name": "Zeta", "version": "2.1", "url": "https://zeta.example/src", "license": "MIT",
   "text": "Permission is hereby granted", "usedIn": "Sync", "stars": 5},
  {"name": "Alpha", "version": "", "url": "", "license": "", "text": "Public domain"}
])";

TEST(OpenSourceLicenseDecoding, OneBadElementEmptiesTheWholeList) {
    struct Case {
        const char* name;
        const char* json;
        qsizetype count;
    };
    // usedIn may be absent or null, but a number there is an error, and so is a missing text or a
    // numeric version. One error costs the good entries too: "missing text" has a complete A
    // before the faulty B and still counts 0.
    const Case cases[] = {
        {"two packages, extra key ignored", kTwoPackages, 2},
        {"empty array", "[]", 0},
        {"missing text",
         R"([{"name":"A","version":"1","url":"","license":"MIT","text":"t"},
             {"name":"B","version":"1","url":"","license":"MIT"}])",
         0},
        {"number for a string", R"([{"name":"A","version":1,"url":"","license":"MIT","text":"t"}])", 0},
        {"usedIn of the wrong type",
         R"([{"name":"A","version":"1","url":"","license":"","text":"t","usedIn":3}])", 0},
        {"usedIn null", R"([{"name":"A","version":"1","url":"","license":"MIT","text":"t","usedIn":null}])",
         1},
        {"an object, not an array", R"({"name":"A"})", 0},
        {"an element that is not an object", R"([1])", 0},
        {"not JSON", "[{", 0},
        {"empty file", "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(OpenSourceLicense::decode(c.json).size(), c.count) << c.name;
}

TEST(OpenSourceLicenseDecoding, KeepsFileOrderAndFields) {
    const auto licenses = OpenSourceLicense::decode(kTwoPackages);
    ASSERT_EQ(licenses.size(), 2);
    EXPECT_EQ(licenses[0].name, "Zeta");
    EXPECT_EQ(licenses[0].usedIn, QString("Sync"));
    EXPECT_EQ(licenses[1].name, "Alpha");
    EXPECT_FALSE(licenses[1].usedIn);
}

TEST(OpenSourceLicense, SummaryLeavesOutEmptyParts) {
    struct Case {
        QString version, license;
        std::optional<QString> usedIn;
        QString summary;
    };
    // An empty part takes its separator with it, so "", "MIT" and "" give just "MIT". For usedIn,
    // unset and empty have the same effect.
    const Case cases[] = {
        {"2.1", "MIT", QString("Sync"), "2.1 · MIT · Sync"},
        {"2.1", "MIT", std::nullopt, "2.1 · MIT"},
        {"", "MIT", QString(""), "MIT"},
        {"", "", std::nullopt, ""},
    };
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas inside the braces.
    for (const auto& c : cases)
        EXPECT_EQ((OpenSourceLicense{"n", c.version, "", c.license, "t", c.usedIn}.summaryLine()), c.summary);
}

TEST(OpenSourceLicense, OnlyWebAddressesBecomeLinks) {
    // Only http and https pass. Well-formed addresses with other schemes are refused just like
    // text that is no address.
    const std::pair<QString, bool> cases[] = {
        {"https://zeta.example/src", true}, {"http://old.example", true},  {"", false},
        {"javascript:alert(1)", false},     {"file:///etc/passwd", false}, {"mailto:a@example.com", false},
        {"not a url at all", false},
    };
    for (const auto& [url, linked] : cases)
        EXPECT_EQ((OpenSourceLicense{"n", "", url, "", "t", {}}.link().has_value()), linked)
            << url.toStdString();
}

TEST(OpenSourceLicensesView, ListsInFileOrderAndDoneReturnsToTheList) {
    OpenSourceLicensesView view(OpenSourceLicense::decode(kTwoPackages));
    ASSERT_EQ(view.list()->count(), 2);
    EXPECT_EQ(view.list()->item(0)->text(), "Zeta\n2.1 · MIT · Sync");
    // Every part of Alpha's summary is empty, but the line break after the name stays.
    EXPECT_EQ(view.list()->item(1)->text(), "Alpha\n");

    view.showDetail(0);
    EXPECT_TRUE(view.isShowingDetail());
    EXPECT_TRUE(view.detailLink()->text().contains("https://zeta.example/src"));
    EXPECT_EQ(view.detailText()->toPlainText(), "Permission is hereby granted");
    view.showDetail(1);
    // Alpha has no address. isHidden() is used because the view has not been shown yet, so
    // isVisible() would be false for any child.
    EXPECT_TRUE(view.detailLink()->isHidden());

    // Shown first, as otherwise the view would be invisible whether or not the click closed it.
    view.show();
    // Relies on Done being the last push button that findChildren() returns; a button added after
    // it would be clicked instead.
    view.findChildren<QPushButton*>().last()->click();  // Done
    EXPECT_FALSE(view.isVisible());
    // Closing also leaves the detail page, so the view is back on its list when it is next shown.
    EXPECT_FALSE(view.isShowingDetail());
}

TEST(OpenSourceLicense, TheBundledListNamesEveryPackageWithItsTextAndHomePage) {
    const auto& licenses = OpenSourceLicense::allLicenses();
    ASSERT_FALSE(licenses.isEmpty());
    QStringList names;
    for (const auto& license : licenses) {
        EXPECT_FALSE(license.text.trimmed().isEmpty()) << license.name.toStdString();
        EXPECT_TRUE(license.link()) << license.name.toStdString();
        names << license.name;
    }
    EXPECT_TRUE(names.contains("Qt"));
    // removeDuplicates() returns how many names it removed, so 0 means that no package is listed
    // twice.
    EXPECT_EQ(names.removeDuplicates(), 0);
}

}  // namespace
}  // namespace orvu
