// The wheel over a control of a scrolled form, delivered as the window
// system delivers it (to the window, which hands it to the widget under the
// pointer and on to its parents while none takes it).
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <functional>

#include "Support/ScreenGeometry.h"
#include "orvu_Calendar/Shared/ScrolledFormWheel.h"

namespace orvu {
namespace {

// One notch of the wheel, away from the reader, over `widget`'s centre.
void wheelDownOver(QWidget& widget) {
    QWidget* window = widget.window();
    const QPoint global = widget.mapToGlobal(widget.rect().center());
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), window->mapFromGlobal(global), global,
                                             QPoint(), QPoint(0, -120));
    QWindowSystemInterface::flushWindowSystemEvents();
}

QComboBox* dropDown(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems({QStringLiteral("Meetings"), QStringLiteral("Family"), QStringLiteral("Work")});
    return box;
}

class ScrolledFormWheelTest : public ::testing::Test {
protected:
    test::ScreenGeometry screen{QRect(0, 0, 1280, 800)};
    ScrolledFormWheel wheel{*qApp};
    QWidget window;
    QScrollArea* form = nullptr;
    QComboBox* outside = nullptr;

    void SetUp() override {
        auto* column = new QVBoxLayout(&window);
        outside = dropDown(&window);
        column->addWidget(outside);
        form = new QScrollArea(&window);
        form->setWidgetResizable(true);
        column->addWidget(form);
        auto* content = new QWidget;
        auto* rows = new QVBoxLayout(content);
        const auto filler = [&] {
            auto* gap = new QLabel(QStringLiteral("…"), content);
            gap->setFixedHeight(300);
            rows->addWidget(gap);
        };
        filler();
        for (QWidget* control : std::initializer_list<QWidget*>{dropDown(content), new QSpinBox(content),
                                                                new QDateTimeEdit(content),
                                                                new QSlider(Qt::Horizontal, content)}) {
            rows->addWidget(control);
            filler();
        }
        form->setWidget(content);
        window.resize(400, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // What a control shows as its value.
    static QString valueOf(QWidget* control) {
        if (auto* box = qobject_cast<QComboBox*>(control)) return box->currentText();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) return spin->text();
        if (auto* slider = qobject_cast<QAbstractSlider*>(control)) return QString::number(slider->value());
        return {};
    }
};

// A drop-down's value went from "Meetings" to "Family" while the user only
// scrolled the form: over a drop-down, a spin box, a date field or a slider
// of the form, the wheel scrolls the form, changes no value and gives no
// focus.
TEST_F(ScrolledFormWheelTest, TheWheelOverAControlOfAScrolledFormScrollsTheFormAndChangesNothing) {
    QScrollBar* bar = form->verticalScrollBar();
    const QList<QWidget*> controls = form->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int checked = 0;
    for (QWidget* control : controls) {
        if (qobject_cast<QLabel*>(control)) continue;
        const std::string name = control->metaObject()->className();
        form->ensureWidgetVisible(control, 0, 100);
        QApplication::processEvents();
        const QString value = valueOf(control);
        const int scrolled = bar->value();
        ASSERT_LT(scrolled, bar->maximum()) << name << ": the form cannot scroll on";
        wheelDownOver(*control);
        EXPECT_EQ(valueOf(control).toStdString(), value.toStdString()) << name << "'s value changed";
        EXPECT_GT(bar->value(), scrolled) << name << ": the form did not scroll";
        EXPECT_FALSE(control->hasFocus()) << name << " took the focus";
        ++checked;
    }
    EXPECT_EQ(checked, 4);
}

// A drop-down outside any scrolled form keeps its wheel, and the form's own
// scroll bar takes the wheel as it always did.
TEST_F(ScrolledFormWheelTest, ADropDownOutsideAFormAndTheFormsScrollBarKeepTheirWheel) {
    wheelDownOver(*outside);
    EXPECT_EQ(outside->currentText(), QStringLiteral("Family"));
    QScrollBar* bar = form->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int scrolled = bar->value();
    wheelDownOver(*bar);
    EXPECT_GT(bar->value(), scrolled);
}

}  // namespace
}  // namespace orvu
