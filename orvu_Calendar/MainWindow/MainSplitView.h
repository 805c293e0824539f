#pragma once

#include <QtWidgets/QSplitter>
#include <memory>
#include <optional>

#include "OrvuUI/Typography/AppTextScale.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"

namespace orvu {

class MainWindowModel;
class UserDefaults;

// The left sidebar's width range for a text scale: wide enough for seven
// mini-calendar day cells (24 points scaled, rounded) plus a margin (20
// points scaled, rounded) and 24 points, but at least 220; the maximum is
// that minimum, but at least 300. From compact to huge the minimums are 220,
// 220, 235, 251, 275 and 298, the maximum 300 throughout.
struct LeftSidebarWidthLimits {
    int minimum = 220;
    int maximum = 300;
    friend bool operator==(const LeftSidebarWidthLimits&, const LeftSidebarWidthLimits&) = default;
};
LeftSidebarWidthLimits leftSidebarWidthLimits(AppTextScale scale);

// The main window's three panes side by side in one splitter: the calendar
// list on the left, the calendar in the centre (at least kCentreMinimumWidth
// wide, taking every change of the window's width) and the right sidebar
// (260 to 320).
//
// The side panes follow the model's `showsLeftSidebar` and
// `showRightSidebar` both ways: dragging a pane's divider to the window's
// edge collapses it and clears its flag; setting a flag opens or collapses
// the pane at once. A flag that already agrees with the pane is not
// written, so neither direction echoes.
//
// Widths: at the first layout each open pane gets its remembered width, the
// left one "mainWindowLeftSidebarWidth" (300 when unset), clamped into the
// left limits, the right one "mainWindowRightSidebarWidth" (260 when unset
// or not above 260, at most 320); a pane hidden at launch gets it the first
// time it opens, and later openings keep the width it last had. Only widths
// the user drags are stored, once the drag ends, and only when they lie
// within the pane's range (a width outside it is skipped, never clamped); a
// collapsed pane stores nothing.
//
// A window too narrow for the centre's minimum beside the open side panes
// folds them, the right one first (the one the user last opened is kept
// longest), without touching their flags, and unfolds them, the left one
// first, once the width holds them again; so the split view asks only for
// the centre's minimum width. What it folds it keeps in the model
// (`isLeftSidebarFolded`, `isRightSidebarFolded`). A pane the user asks for
// (its flag set, or the model's askFor...Sidebar() for a pane folded out of
// sight) shows whatever the width: the other one folds, and where the room
// still lacks what the centre needs beside it, the centre gives way; until
// the window is made narrower than it was then, when the folding above
// takes over. Main thread only.
class MainSplitView : public QSplitter {
    Q_OBJECT
public:
    // The narrowest the calendar reads at: a week's seven day columns of 56
    // points beside the 52-point hour gutter. Narrower, tile titles shrink
    // to their first letters; the side panes fold first.
    static constexpr int kCentreMinimumWidth = 52 + 7 * 56;
    static constexpr int kRightMinimumWidth = 260;
    static constexpr int kRightMaximumWidth = 320;
    static constexpr int kDefaultLeftWidth = 300;
    static constexpr const char* kLeftWidthKey = "mainWindowLeftSidebarWidth";
    static constexpr const char* kRightWidthKey = "mainWindowRightSidebarWidth";

    MainSplitView(MainWindowModel& model, UserDefaults& defaults, RightSidebarPanes panes,
                  QWidget* parent = nullptr);
    ~MainSplitView() override;

    // The contents of the left and centre panes; the split view owns them.
    void setSidebar(QWidget* sidebar);
    void setDetail(QWidget* detail);
    QWidget* sidebarPane() const { return m_leftPane; }
    QWidget* detailPane() const { return m_centrePane; }
    RightPaneController* inspectorController() const { return m_inspector; }

    // A new text scale changes the left limits; an open pane narrower than
    // the new minimum widens to it, a wider one keeps its width.
    void setTextScale(AppTextScale scale);
    LeftSidebarWidthLimits sidebarLimits() const { return m_limits; }

    // 900 x 650: the size the split view asks for when nothing else decides.
    QSize sizeHint() const override;
    // The centre's minimum width (the side panes fold below it) and the
    // tallest pane's minimum height.
    QSize minimumSizeHint() const override;

    bool isSidebarCollapsed() const;
    bool isInspectorCollapsed() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum Pane { left = 0, centre = 1, right = 2 };

    void applyFlags();
    void applyFirstWidths();
    void openPane(Pane pane);
    void collapsePane(Pane pane);
    void setPaneWidth(Pane pane, int width);
    int rememberedWidth(Pane pane) const;
    // The width the pane opens at: the one it last had open, else the remembered one.
    int openWidth(Pane pane) const;
    void fitToWidth();
    // Whether the window's width folded `pane` out of sight; kept in the model.
    bool isFolded(Pane pane) const;
    void setFolded(Pane pane, bool folded);
    // The answer to the model's ask for a pane it folded out of sight.
    void showFolded(Pane pane);
    // Shows `pane` as the user asked, kept longest and kept whatever the width.
    void askFor(Pane pane);
    void restoreSqueezedWidths();
    int minimumWidthOf(Pane pane) const;
    void userMovedSplitter();
    void storeWidth(Pane pane, int minimum, int maximum, const char* key);

    MainWindowModel& m_model;
    UserDefaults& m_defaults;
    QWidget* m_leftPane = nullptr;
    QWidget* m_centrePane = nullptr;
    RightPaneController* m_inspector = nullptr;
    LeftSidebarWidthLimits m_limits;
    bool m_didSetInitialWidths = false;
    bool m_widthApplied[3] = {false, false, false};
    int m_lastOpenWidth[3] = {0, 0, 0};
    Pane m_keptLongest = left;
    std::optional<Pane> m_asked;
    int m_askedAtWidth = 0;
};

}  // namespace orvu
