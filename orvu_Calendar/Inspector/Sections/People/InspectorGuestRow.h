#pragma once

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Inspector/Sections/People/InspectorGuest.h"

class QLabel;
class QToolButton;

namespace orvu {

struct AttendeePhotoSources;

// One guest of the inspector's guest list: the 22-point avatar, the name
// (one line, cut at the end) with the answer line under it, and at the
// trailing edge the answer glyph, or, while the pointer is over a row that
// may be removed, a remove button named "Remove " and the guest's address.
// At least 30 points high. Main thread only.
//
// Object names: "inspectorGuestName", "inspectorGuestStatus",
// "inspectorGuestGlyph", "inspectorGuestRemove".
class InspectorGuestRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAvatarSize = 22;
    static constexpr int kMinimumHeight = 30;

    // No `onRemove`: the row offers no removal.
    InspectorGuestRow(InspectorGuest guest, std::function<void()> onRemove, const AppTheme& theme,
                      std::shared_ptr<AttendeePhotoSources> photos, QWidget* parent = nullptr);

    const InspectorGuest& guest() const { return m_guest; }
    bool canRemove() const { return static_cast<bool>(m_onRemove); }
    // The pointer is over the row: the remove button replaces the glyph.
    void setHovered(bool hovered);
    // At least kMinimumHeight, and never less than the two lines need.
    QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    InspectorGuest m_guest;
    std::function<void()> m_onRemove;
    QLabel* m_glyph;
    QToolButton* m_remove = nullptr;
};

}  // namespace orvu
