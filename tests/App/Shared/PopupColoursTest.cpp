// The popups Qt opens for a themed window, as they paint: a menu and its
// submenu, a drop-down's list, a completer's list and a tooltip take the
// window's colours each time they show, follow a switch of the window's
// colours while they show, and a window that chose no colours leaves its
// popups as the desktop draws them.
#include <gtest/gtest.h>

#include <QtCore/QStringListModel>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>
#include <QtWidgets/QVBoxLayout>
#include <functional>
#include <map>

#include "OrvuUI/Theme/AppTheme.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Shared/PopupColours.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"

namespace orvu {
namespace {

double luminance(QRgb pixel) {
    return (0.2126 * qRed(pixel) + 0.7152 * qGreen(pixel) + 0.0722 * qBlue(pixel)) / 255.0;
}

// A popup as it paints: the luminance of its commonest colour (what is
// behind its text) and of the pixel that differs most from it (its text).
struct Painted {
    double background = 0;
    double text = 0;
};

Painted painted(QWidget& popup) {
    const QImage image = popup.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    Painted found;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            found.background = luminance(colour);
        }
    found.text = found.background;
    for (const auto& [colour, count] : counts)
        if (std::abs(luminance(colour) - found.background) > std::abs(found.text - found.background))
            found.text = luminance(colour);
    return found;
}

AppTheme theme(ColorScheme scheme) {
    return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, AppTextScale::standard);
}

class PopupColoursTest : public ::testing::Test {
protected:
    void SetUp() override {
        PopupColours::follow();
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button = new QPushButton(QStringLiteral("Open"), &window));
        layout->addWidget(combo = new QComboBox(&window));
        combo->addItems({QStringLiteral("Work"), QStringLiteral("Home"), QStringLiteral("Team")});
        layout->addWidget(field = new QLineEdit(&window));
        auto* completer = new QCompleter(
            new QStringListModel({QStringLiteral("Warsaw"), QStringLiteral("Wellington")}, field), field);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        field->setCompleter(completer);
        menu = new QMenu(button);
        menu->addAction(QStringLiteral("Duplicate"));
        menu->addAction(QStringLiteral("Delete"));
        submenu = menu->addMenu(QStringLiteral("Move to"));
        submenu->addAction(QStringLiteral("Tomorrow"));
        window.resize(320, 200);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    void TearDown() override {
        QToolTip::hideText();
        QApplication::setActiveWindow(nullptr);
    }
    void colourWindow(ColorScheme scheme) {
        window.setPalette(themedPalette(window.palette(), theme(scheme), theme(scheme).palette.canvas));
    }

    // Each popup opened as its user opens it; the popup window it showed.
    struct Opening {
        const char* name;
        std::function<QWidget*()> open;
    };
    std::vector<Opening> openings() {
        return {
            {"a menu",
             [this]() -> QWidget* {
                 menu->popup(button->mapToGlobal(QPoint(0, button->height())));
                 return menu;
             }},
            {"its submenu",
             [this]() -> QWidget* {
                 menu->popup(button->mapToGlobal(QPoint(0, button->height())));
                 submenu->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
                 return submenu;
             }},
            {"a drop-down's list",
             [this]() -> QWidget* {
                 combo->showPopup();
                 return combo->view()->window();
             }},
            {"a completer's list",
             [this]() -> QWidget* {
                 field->setFocus();
                 field->completer()->setCompletionPrefix(QStringLiteral("W"));
                 field->completer()->complete();
                 return field->completer()->popup();
             }},
            {"a tooltip",
             [this]() -> QWidget* {
                 QToolTip::showText(button->mapToGlobal(QPoint(4, 4)), QStringLiteral("Opens the menu"),
                                    button);
                 for (QWidget* shown : QApplication::topLevelWidgets())
                     if (shown->inherits("QTipLabel") && shown->isVisible()) return shown;
                 return nullptr;
             }},
        };
    }
    static void close(QWidget* popup) {
        if (popup->inherits("QTipLabel"))
            QToolTip::hideText();
        else
            popup->hide();
    }

    QWidget window;
    QPushButton* button = nullptr;
    QComboBox* combo = nullptr;
    QLineEdit* field = nullptr;
    QMenu* menu = nullptr;
    QMenu* submenu = nullptr;
};

TEST_F(PopupColoursTest, EachPopupShowsInItsWindowsColoursThroughEverySwitch) {
    for (const ColorScheme scheme : {ColorScheme::dark, ColorScheme::light, ColorScheme::dark}) {
        colourWindow(scheme);
        const bool dark = scheme == ColorScheme::dark;
        for (const Opening& opening : openings()) {
            const std::string where = std::string(opening.name) + (dark ? ", dark" : ", light");
            QWidget* popup = opening.open();
            ASSERT_NE(popup, nullptr) << where;
            ASSERT_TRUE(test::spinUntil([popup] { return popup->isVisible(); })) << where;
            EXPECT_TRUE(PopupColours::isQtPopup(popup)) << where;
            EXPECT_EQ(PopupColours::openerOf(popup), &window) << where;
            const Painted look = painted(*popup);
            EXPECT_EQ(look.background < 0.35, dark) << where << ": behind the text " << look.background;
            EXPECT_EQ(look.text > look.background, dark) << where << ": text " << look.text;
            EXPECT_GT(std::abs(look.text - look.background), 0.45) << where;
            close(popup);
            menu->hide();
        }
    }
}

// A switch while a menu and its submenu show (the desktop's scheme followed
// while the user looks at them): both repaint in the new colours.
TEST_F(PopupColoursTest, APopupOnScreenFollowsASwitchOfItsWindowsColours) {
    colourWindow(ColorScheme::light);
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    submenu->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
    ASSERT_TRUE(test::spinUntil([this] { return menu->isVisible() && submenu->isVisible(); }));
    for (const ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        colourWindow(scheme);
        for (QMenu* shown : {menu, submenu}) {
            const Painted look = painted(*shown);
            EXPECT_EQ(look.background < 0.35, scheme == ColorScheme::dark)
                << (shown == menu ? "menu " : "submenu ") << look.background;
        }
    }
}

// A window that chose no colours leaves its popups to the desktop's palette.
TEST_F(PopupColoursTest, AWindowWithoutColoursOfItsOwnLeavesItsPopupsAlone) {
    QWidget plain;
    QMenu own(&plain);
    own.addAction(QStringLiteral("Open"));
    QPalette chosen = own.palette();
    chosen.setColor(QPalette::Base, QColor(0x20, 0x40, 0x20));
    own.setPalette(chosen);
    plain.show();
    own.popup(plain.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(test::spinUntil([&] { return own.isVisible(); }));
    EXPECT_EQ(own.palette().color(QPalette::Base), QColor(0x20, 0x40, 0x20));
}

// A form with colours of its own inside a window: the drop-down that asked
// for it opens its list in the form's colours, its neighbour in the
// window's, through a switch of the window's colours too.
TEST_F(PopupColoursTest, ADropDownThatAskedOpensItsListInItsOwnColours) {
    auto* form = new QWidget(&window);
    form->setPalette(
        themedPalette(form->palette(), theme(ColorScheme::dark), theme(ColorScheme::dark).palette.canvas));
    auto* picker = new QComboBox(form);
    picker->addItems({QStringLiteral("Work"), QStringLiteral("Home")});
    PopupColours::takeColoursFromDropDown(picker);
    window.layout()->addWidget(form);
    form->show();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark, ColorScheme::light}) {
        colourWindow(scheme);
        for (QComboBox* dropDown : {picker, combo}) {
            const bool own = dropDown == picker;
            const std::string where = std::string(own ? "the form's picker" : "the window's drop-down") +
                                      (scheme == ColorScheme::dark ? ", dark window" : ", light window");
            dropDown->showPopup();
            QWidget* list = dropDown->view()->window();
            ASSERT_TRUE(test::spinUntil([list] { return list->isVisible(); })) << where;
            const bool dark = own || scheme == ColorScheme::dark;
            EXPECT_EQ(painted(*list).background < 0.35, dark) << where << ": " << painted(*list).background;
            dropDown->hidePopup();
        }
    }
}

// A window that shares its colours: a sheet it opens and a popup of its own
// show in them, a sheet that chose its own keeps them, and another window's
// sheet is left alone.
TEST_F(PopupColoursTest, AWindowThatSharesItsColoursGivesThemToTheWindowsItOpens) {
    colourWindow(ColorScheme::dark);
    PopupColours::shareColoursWithOwnWindows(&window);
    QWidget sheet(button, Qt::Sheet);
    QWidget own(button, Qt::Popup);
    QWidget chosen(&window, Qt::Dialog);
    QPalette mine = chosen.palette();
    mine.setColor(QPalette::Window, QColor(0x20, 0x40, 0x20));
    chosen.setPalette(mine);
    QWidget other;
    QWidget otherSheet(&other, Qt::Sheet);
    for (QWidget* shown : {&sheet, &own, &chosen, &otherSheet}) {
        shown->resize(120, 80);
        shown->show();
        ASSERT_TRUE(test::spinUntil([shown] { return shown->isVisible(); }));
    }
    EXPECT_EQ(sheet.palette().color(QPalette::Window), window.palette().color(QPalette::Window));
    EXPECT_EQ(own.palette().color(QPalette::Window), window.palette().color(QPalette::Window));
    EXPECT_EQ(chosen.palette().color(QPalette::Window), QColor(0x20, 0x40, 0x20));
    EXPECT_NE(otherSheet.palette().color(QPalette::Window), window.palette().color(QPalette::Window));
}

}  // namespace
}  // namespace orvu
