// orvu-kits-gallery: each generic view kit on a page of its own, to look at
// and to click through. With --screenshots DIR it writes every page, light
// and dark, as DIR/kit-gallery-<page>-<light|dark>.png and exits.

#include <QtCore/QAbstractAnimation>
#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QTabWidget>
#include <cstdio>
#include <functional>

#include "IntelligenceGlow/IntelligenceGlow.h"
#include "OnboardingKit/OnboardingFlowContainer.h"
#include "OnboardingKit/OnboardingIntroScreen.h"
#include "OnboardingKit/OnboardingPageView.h"
#include "OnboardingKit/OnboardingPrimaryButton.h"
#include "OnboardingKit/OnboardingSlideshow.h"
#include "OnboardingKit/OnboardingUspList.h"
#include "OnboardingKit/OnboardingVerticalProgressList.h"

using namespace orvu;

namespace {

// In logical pixels, used for every screenshot; the interactive window is 40 taller.
constexpr QSize kPageSize(480, 560);

QPalette darkPalette() {
    // Setting a role without a group fills the active, inactive and disabled groups alike, so
    // disabled text gets no dimmer colour from this palette.
    QPalette p;
    const QColor window(0x1e, 0x1f, 0x22), base(0x26, 0x27, 0x2b), text(0xec, 0xec, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x33, 0x34, 0x39));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Mid, QColor(0x55, 0x56, 0x5c));
    p.setColor(QPalette::Highlight, QColor(0x4c, 0x8d, 0xf6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

QPalette lightPalette() {
    // Starts from Fusion's own palette instead of the application's current one, so an earlier
    // call to setPalette() does not show through.
    QPalette p = QStyleFactory::create("Fusion")->standardPalette();
    p.setColor(QPalette::Highlight, QColor(0x1f, 0x6f, 0xeb));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// A plain icon drawn here, so the gallery needs no artwork: a rounded tile
// in two tones with a ring.
QImage tileImage(QColor from, QColor to, int size = 256) {
    // All measures below are fractions of the size, so the tile looks the same at any scale: at
    // 256 the corner radius is 56.32 and the ring is 17.92 wide.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size, size);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, size, size), size * 0.22, size * 0.22);
    painter.setPen(QPen(QColor(255, 255, 255, 220), size * 0.07));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(size * 0.28, size * 0.28, size * 0.44, size * 0.44));
    return image;
}

QIcon glyphIcon(int kind) {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    // The remainder maps any kind to one of three glyphs, so 3 gives the circle again; the default
    // case draws the star.
    switch (kind % 3) {
        case 0:
            painter.drawEllipse(QRectF(6, 6, 52, 52));
            break;
        case 1:
            painter.drawRoundedRect(QRectF(8, 8, 48, 48), 10, 10);
            break;
        default: {
            QPainterPath star;
            // Ten points, 36 degrees apart, alternate between the outer radius 30 and the inner
            // radius 12. Subtracting a quarter turn puts the first one at the top, at (32, 2).
            for (int i = 0; i < 10; ++i) {
                const double radius = i % 2 ? 12 : 30;
                const double angle = M_PI / 5 * i - M_PI / 2;
                const QPointF point(32 + radius * std::cos(angle), 32 + radius * std::sin(angle));
                i == 0 ? star.moveTo(point) : star.lineTo(point);
            }
            // The outline is not closed by hand; filling joins the last point to the first.
            painter.drawPath(star);
        }
    }
    return QIcon(pixmap);
}

QList<OnboardingUsp> sampleUsps() {
    return {
        OnboardingUsp::iconView("Works offline", "Every change waits safely until the network is back.",
                                glyphIcon(0)),
        OnboardingUsp::iconView("Fast", "Opens instantly and keeps up as you type.", glyphIcon(1)),
        OnboardingUsp::iconView(std::nullopt, "A selling point without a title shows its sentence alone.",
                                glyphIcon(2)),
    };
}

QWidget* introPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // The stretch of 1 gives the intro screen the spare height, so the buttons stay at the bottom.
    column->addWidget(
        new OnboardingIntroScreen(tileImage(QColor(0x5b, 0x8d, 0xef), QColor(0x8b, 0x5c, 0xf6)),
                                  QString("Welcome to"), "The Gallery",
                                  "Three small kits, each on a page of its own.", {}, sampleUsps()),
        1);
    // The buttons on this page get a null action, as the page is there to be looked at.
    column->addWidget(
        new OnboardingPrimaryButton("Continue", {}, OnboardingPrimaryButtonType::Primary, nullptr));
    column->addWidget(
        new OnboardingPrimaryButton("Not now", {}, OnboardingPrimaryButtonType::SecondaryGlass, nullptr));
    return page;
}

QWidget* colouredPage(const QString& title, const QString& text, QColor colour) {
    auto* page = new QWidget;
    // A plain child widget does not paint its own background; without this the Window colour set
    // below would not appear.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, colour);
    // The labels set no palette of their own and inherit the white text through the layout, which
    // makes them children of the page.
    palette.setColor(QPalette::WindowText, Qt::white);
    page->setPalette(palette);
    auto* column = new QVBoxLayout(page);
    auto* heading = new QLabel(title);
    // Fonts are values: the label's font is copied, changed and set back.
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    heading->setFont(big);
    heading->setAlignment(Qt::AlignCenter);
    auto* body = new QLabel(text);
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignCenter);
    // Equal stretches above and below keep the two labels in the vertical middle.
    column->addStretch();
    column->addWidget(heading);
    column->addWidget(body);
    column->addStretch();
    return page;
}

// The page to show, together with the index object that its pager and its container share.
struct Flow {
    QWidget* page;
    PageIndexBinding* index;
};

Flow flowPage() {
    auto* holder = new QWidget;
    auto* index = new PageIndexBinding(1, holder);
    const QList<QColor> colours{QColor(0x3b, 0x82, 0xf6), QColor(0x10, 0xb9, 0x81), QColor(0xf5, 0x9e, 0x0b)};
    // The same index goes to the pager here and to the container below; it is what links the
    // buttons to the pages.
    auto* pager = new OnboardingPageView(
        QList<QColor>(colours), index,
        std::function<QWidget*(const OnboardingPage<QColor>&)>([](const OnboardingPage<QColor>& page) {
            // pageIndex() counts from zero, hence the + 1 in the title. The page's value is its
            // colour, so the callback needs no captures.
            return colouredPage(QString("Page %1 of %2").arg(page.pageIndex() + 1).arg(page.totalPageCount()),
                                "Tap either half, swipe, use the arrow keys or press a dot.", page.page());
        }));
    auto* container = new OnboardingFlowContainer(
        colours.size(), index, true, pager, [](const OnboardingFlowButtons& buttons) {
            auto* row = new QWidget;
            auto* layout = new QHBoxLayout(row);
            layout->setContentsMargins(0, 0, 0, 0);
            auto* back = new OnboardingPrimaryButton("Back", {}, OnboardingPrimaryButtonType::Secondary,
                                                     buttons.previousPage);
            // Back is disabled on the first page instead of being left out, so the row keeps its
            // two buttons.
            back->setEnabled(!buttons.isFirstPage);
            layout->addWidget(back);
            // The label alone depends on the page; the same action serves both Next and Finish.
            layout->addWidget(new OnboardingPrimaryButton(buttons.isLastPage ? "Finish" : "Next", {},
                                                          OnboardingPrimaryButtonType::Primary,
                                                          buttons.nextPageOrDismiss));
            return row;
        });
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
    return {holder, index};
}

// Returns the page and hands the slideshow out through the pointer, which must not be null.
// Screenshots need it to stop the timer and tick by hand.
QWidget* slideshowPage(OnboardingSlideshow** show) {
    auto* holder = new QWidget;
    auto* index = new PageIndexBinding(1, holder);
    // The two lists run in parallel: the story at an index takes the colour at the same index, so
    // both need the same length.
    const QList<QString> stories{"Morning", "Noon", "Evening", "Night"};
    const QList<QColor> colours{QColor(0xf9, 0x73, 0x16), QColor(0x0e, 0xa5, 0xe9), QColor(0x8b, 0x5c, 0xf6),
                                QColor(0x1e, 0x29, 0x3b)};
    *show = new OnboardingSlideshow(
        stories, index, std::function<QWidget*(const OnboardingPage<QString>&)>([colours](const auto& page) {
            // The colours are captured by value, because the callback may run after this function
            // has returned and its locals are gone.
            return colouredPage(page.page(), "Each bar fills on its own; press a bar to jump to its page.",
                                colours[page.pageIndex()]);
        }));
    // The bars in white over the coloured pages.
    OnboardingSlideshowStyle style;
    style.progressBarForegroundColor = Qt::white;
    style.progressBarBackgroundColor = QColor(255, 255, 255, 90);
    StyleScope<OnboardingSlideshowStyle>::set(holder, style);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(*show);
    return holder;
}

// Like slideshowPage(), it hands out the inner widget, here so that the list's animation can be
// moved to its end.
QWidget* listsPage(OnboardingUspList** usps) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* heading = new QLabel("Selling points");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);
    *usps = new OnboardingUspList(sampleUsps());
    column->addWidget(*usps);
    auto* second = new QLabel("Progress");
    second->setFont(bold);
    column->addWidget(second);
    column->addWidget(new OnboardingVerticalProgressList(
        {{"Sign in", "Connect the account the kit should remember."},
         {"Choose", "Pick what to show; the current step and those before it are coloured."},
         {"Done", "The last step has no line below its circle."}},
        1));
    column->addStretch();
    return page;
}

// The glow is a child of the page, so the pointer is valid only until the page is deleted.
struct Glow {
    QWidget* page;
    IntelligenceStrokeView* glow;
};

Glow glowPage(quint32 seed) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    // The widest blur is 12 and reaches 36 beyond the card; margins of 48 leave room for it before
    // the page's edge cuts it off.
    column->setContentsMargins(48, 48, 48, 48);
    auto* card = new QPushButton("The glow never takes the click");
    card->setMinimumHeight(160);
    card->setStyleSheet(
        "QPushButton { border: none; border-radius: 18px; background: palette(base); }"
        "QPushButton:pressed { background: palette(button); }");
    column->addStretch();
    column->addWidget(card);
    column->addStretch();
    // Shared, so that copies of the callback, made as the parameters are passed on, continue one
    // random sequence. The same seed gives the same series of stops.
    auto random = std::make_shared<QRandomGenerator>(seed);
    IntelligenceGlowParameters parameters;
    parameters.lineWidths = {2, 5, 9};
    parameters.blurs = {0, 4, 12};
    parameters.updateIntervalSeconds = 2;
    // No blends run under reduce motion, but the list still needs three entries, because the
    // shortest of the three lists sets the number of layers.
    parameters.animationDurationsSeconds = {0.5, 0.6, 0.8};
    parameters.gradientGenerator = [random] { return intelligenceStyle(intelligenceColors(), *random); };
    // The card must already be in the layout, which has made the page its parent; without a parent
    // the glow would become the card's child. The radius matches the 18px of the style sheet.
    auto* glow = intelligenceOverlay(card, GlowShape::roundedRectangle(18), parameters);
    // Set before the page is first shown, so even the first change of stops happens without a
    // blend.
    glow->setReduceMotion(true);
    return {page, glow};
}

bool save(QWidget* page, const QString& path) {
    // The grab includes the page's children, so a glow that is a sibling of its card is in the
    // picture too.
    const QImage image = page->grab().toImage();
    if (!image.save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

int takeScreenshots(const QString& directory) {
    // Creates missing parent directories as well and succeeds when the directory already exists.
    if (!QDir().mkpath(directory)) {
        std::fprintf(stderr, "could not create %s\n", qPrintable(directory));
        return 1;
    }
    bool ok = true;
    for (const bool dark : {false, true}) {
        // Set before the pages of this round are built, so they are created with the right
        // colours.
        QApplication::setPalette(dark ? darkPalette() : lightPalette());
        const QString scheme = dark ? "dark" : "light";
        auto shoot = [&](QWidget* page, const QString& name, const std::function<void()>& prepare = {}) {
            page->resize(kPageSize);
            page->show();
            // Runs after show(), because showing can start timers: a glow's showEvent() would
            // restart one that had been stopped earlier.
            if (prepare) prepare();
            QApplication::processEvents();
            // save() stands on the left so that it still runs after an earlier failure; with ok
            // first, one failed file would skip all the later ones. A name comes out as
            // kit-gallery-intro-light.png.
            ok = save(page, QDir(directory).filePath(QString("kit-gallery-%1-%2.png").arg(name, scheme))) &&
                 ok;
            // Deletes the whole page, so pointers to widgets inside it must not be used after
            // shoot() returns.
            delete page;
        };
        shoot(introPage(), "intro", [] {
            // introPage() hands out no pointer to its list, so it is searched for among all
            // widgets. Earlier pages are deleted by then, so their lists cannot turn up.
            for (auto* list : QApplication::allWidgets()) {
                if (auto* usps = dynamic_cast<OnboardingUspList*>(list);
                    usps && usps->presentationAnimation()) {
                    // Paused first, so that the animation does not move on by itself, then set to
                    // its end so the picture shows the finished state.
                    usps->presentationAnimation()->pause();
                    usps->presentationAnimation()->setCurrentTime(usps->presentationAnimation()->duration());
                }
            }
        });
        const Flow flow = flowPage();
        shoot(flow.page, "flow");
        OnboardingSlideshow* show = nullptr;
        QWidget* slides = slideshowPage(&show);
        shoot(slides, "slideshow", [show] {
            // With the timer stopped, eleven ticks by hand bring the slideshow to the same point
            // however long rendering takes.
            show->tickTimer()->stop();
            for (int i = 0; i < 11; ++i) show->tick();
        });
        OnboardingUspList* usps = nullptr;
        QWidget* lists = listsPage(&usps);
        shoot(lists, "lists", [&usps] {
            usps->presentationAnimation()->pause();
            usps->presentationAnimation()->setCurrentTime(usps->presentationAnimation()->duration());
        });
        for (const int state : {1, 2}) {
            // Fixed seeds, 7919 and 15838, give both palettes and every run the same two sets of
            // stops.
            const Glow glow = glowPage(quint32(state * 7919));
            // Showing the page has already drawn the first stops from the seed; stopping the timer
            // keeps a second set out of the picture.
            shoot(glow.page, QString("glow-%1").arg(state),
                  [glow] { glow.glow->regenerationTimer()->stop(); });
        }
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("orvu-kits-gallery");
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QCommandLineParser parser;
    parser.setApplicationDescription("Shows the generic view kits.");
    parser.addHelpOption();
    QCommandLineOption screenshots("screenshots", "Write every page, light and dark, to <dir> and exit.",
                                   "dir");
    QCommandLineOption dark("dark", "Use the dark palette.");
    parser.addOption(screenshots);
    parser.addOption(dark);
    // Handles --help and unknown options itself and ends the program there, before any page is
    // built.
    parser.process(app);
    // Returns before --dark is looked at, since the screenshots cover both palettes anyway.
    if (parser.isSet(screenshots)) return takeScreenshots(parser.value(screenshots));

    QApplication::setPalette(parser.isSet(dark) ? darkPalette() : lightPalette());
    // Lives on the stack after the application, so it is destroyed first and takes its tab pages
    // with it.
    QTabWidget window;
    window.setWindowTitle("Orvu kits gallery");
    window.addTab(introPage(), "Intro");
    window.addTab(flowPage().page, "Paged flow");
    OnboardingSlideshow* show = nullptr;
    window.addTab(slideshowPage(&show), "Slideshow");
    OnboardingUspList* usps = nullptr;
    window.addTab(listsPage(&usps), "Lists");
    // A random seed makes the colours differ from run to run. Switching tabs hides and shows the
    // page, so the glow's timer runs only while this tab is open, and opening it brings new stops.
    window.addTab(glowPage(QRandomGenerator::global()->generate()).page, "Glow");
    window.resize(kPageSize + QSize(0, 40));
    window.show();
    return app.exec();
}
