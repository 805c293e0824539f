// A window manager for test X servers that frames windows as a reparenting
// one does, without drawing: every window it maps gets _NET_FRAME_EXTENTS
// (4 pixels left, right and below, a 28-pixel title bar above), and a
// position a client names is its frame's (north-west gravity) unless the
// client asks for static gravity, so the client lands inside that frame.
// It announces the extents in _NET_SUPPORTED on the root window, as
// openbox does, so Qt reads them. It keeps a window where the client puts
// it, as a window manager that honours the client's position does: one
// taller than the screen keeps its title bar above the screen's top edge.
// Asked through _NET_WM_STATE to maximize a window (both directions at
// once, as a window manager's maximize button does), it gives the window
// the whole screen under a title bar with no edges, as openbox draws a
// maximized window, and puts it back where it was when asked to restore it.
// A window that asks to be iconified (WM_CHANGE_STATE) is unmapped and its
// WM_STATE reads Iconic until it asks to be mapped again, as ICCCM has it;
// mapped again, it keeps the place it had.
//
//   orvu_test_framing_wm        returns once it manages the display; it
//                               ends when the X server goes
//
// Exit status 1 when the display cannot be opened or another window
// manager runs there.
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

constexpr uint32_t kLeft = 4;
constexpr uint32_t kRight = 4;
constexpr uint32_t kTop = 28;
constexpr uint32_t kBottom = 4;
// _NET_WM_STATE's actions besides removing (0).
constexpr uint32_t kStateAdd = 1;
constexpr uint32_t kStateToggle = 2;
// WM_NORMAL_HINTS: the flag for a given win_gravity, its place among the
// eighteen 32-bit fields, and the two gravities a client names.
constexpr uint32_t kWinGravityFlag = 1u << 9;
constexpr int kWinGravityField = 17;
constexpr uint32_t kStaticGravity = 10;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

struct Atoms {
    xcb_atom_t supported, frameExtents, requestFrameExtents, supportingCheck, name, utf8, state;
    xcb_atom_t netState, maximizedVert, maximizedHorz, changeState;
};

// WM_STATE's states (ICCCM 4.1.3.1).
constexpr uint32_t kNormalState = 1;
constexpr uint32_t kIconicState = 3;

// A client rectangle.
struct Rect {
    int32_t x, y;
    uint32_t width, height;
};
// The windows maximized now, with the rectangles they had before.
std::map<xcb_window_t, Rect> maximized;

bool staticGravity(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18),
        nullptr);
    bool isStatic = false;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 18 * 4) {
        const auto* fields = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        isStatic = (fields[0] & kWinGravityFlag) && fields[kWinGravityField] == kStaticGravity;
    }
    std::free(reply);
    return isStatic;
}

void setExtents(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t window) {
    const bool full = maximized.count(window) > 0;
    const uint32_t extents[] = {full ? 0 : kLeft, full ? 0 : kRight, kTop, full ? 0 : kBottom};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.frameExtents, XCB_ATOM_CARDINAL, 32,
                        4, extents);
}

// Tells the client where it is, as ICCCM asks after a configure request.
void announce(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry) return;
    xcb_configure_notify_event_t event{};
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = window;
    event.window = window;
    event.x = geometry->x;
    event.y = geometry->y;
    event.width = geometry->width;
    event.height = geometry->height;
    event.border_width = geometry->border_width;
    std::free(geometry);
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

// The windows iconified now: mapped again, they keep the place they had.
std::set<xcb_window_t> iconified;

void map(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t window) {
    setExtents(connection, atoms, window);
    const bool restored = iconified.erase(window) > 0;
    if (!restored && !staticGravity(connection, window)) {
        // The position the client gave is its frame's.
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        if (geometry) {
            const int32_t position[] = {geometry->x + int32_t(kLeft), geometry->y + int32_t(kTop)};
            std::free(geometry);
            xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
        }
    }
    const uint32_t normalState[] = {kNormalState, XCB_NONE};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.state, atoms.state, 32, 2,
                        normalState);
    xcb_map_window(connection, window);
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
}

// A client's WM_CHANGE_STATE to Iconic: the window leaves the screen, and
// its WM_STATE says so, until its next map request.
void iconify(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t window) {
    const uint32_t iconicState[] = {kIconicState, XCB_NONE};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.state, atoms.state, 32, 2,
                        iconicState);
    iconified.insert(window);
    xcb_unmap_window(connection, window);
}

void configure(xcb_connection_t* connection, const xcb_configure_request_event_t& request) {
    uint32_t values[7];
    uint16_t mask = 0;
    int count = 0;
    const bool framed = !staticGravity(connection, request.window);
    const auto add = [&](uint16_t flag, uint32_t value) {
        if (!(request.value_mask & flag)) return;
        mask |= flag;
        values[count++] = value;
    };
    add(XCB_CONFIG_WINDOW_X, static_cast<uint32_t>(request.x + (framed ? int32_t(kLeft) : 0)));
    add(XCB_CONFIG_WINDOW_Y, static_cast<uint32_t>(request.y + (framed ? int32_t(kTop) : 0)));
    add(XCB_CONFIG_WINDOW_WIDTH, request.width);
    add(XCB_CONFIG_WINDOW_HEIGHT, request.height);
    add(XCB_CONFIG_WINDOW_BORDER_WIDTH, request.border_width);
    add(XCB_CONFIG_WINDOW_SIBLING, request.sibling);
    add(XCB_CONFIG_WINDOW_STACK_MODE, request.stack_mode);
    xcb_configure_window(connection, request.window, mask, values);
    announce(connection, request.window);
}

// Maximizes `window` to the whole screen under its title bar, or puts it
// back where it was; the state and the frame follow.
void setMaximized(xcb_connection_t* connection, const Atoms& atoms, const xcb_screen_t& screen,
                  xcb_window_t window, bool maximize) {
    if (maximize == (maximized.count(window) > 0)) return;
    Rect target{};
    if (maximize) {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        if (!geometry) return;
        maximized[window] = Rect{geometry->x, geometry->y, geometry->width, geometry->height};
        std::free(geometry);
        target = Rect{0, int32_t(kTop), screen.width_in_pixels, uint32_t(screen.height_in_pixels - kTop)};
    } else {
        target = maximized[window];
        maximized.erase(window);
    }
    setExtents(connection, atoms, window);
    const uint32_t values[] = {uint32_t(target.x), uint32_t(target.y), target.width, target.height};
    xcb_configure_window(
        connection, window,
        XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
        values);
    const xcb_atom_t states[] = {atoms.maximizedVert, atoms.maximizedHorz};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.netState, XCB_ATOM_ATOM, 32,
                        maximize ? 2 : 0, states);
    announce(connection, window);
}

}  // namespace

int main() {
    // The caller waits for this process, and the window manager runs on in
    // its child once it holds the display.
    int ready[2];
    if (pipe(ready) != 0) return 1;
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child > 0) {
        close(ready[1]);
        char answer = 0;
        const bool managing = read(ready[0], &answer, 1) == 1 && answer == 'y';
        return managing ? 0 : 1;
    }
    close(ready[0]);
    const auto fail = [&] {
        const char answer = 'n';
        [[maybe_unused]] const ssize_t written = write(ready[1], &answer, 1);
        return 1;
    };

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (!connection || xcb_connection_has_error(connection)) return fail();
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t root = screen->root;
    const uint32_t events[] = {XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    if (xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, events))) {
        std::free(error);
        return fail();
    }
    const Atoms atoms{atom(connection, "_NET_SUPPORTED"),
                      atom(connection, "_NET_FRAME_EXTENTS"),
                      atom(connection, "_NET_REQUEST_FRAME_EXTENTS"),
                      atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                      atom(connection, "_NET_WM_NAME"),
                      atom(connection, "UTF8_STRING"),
                      atom(connection, "WM_STATE"),
                      atom(connection, "_NET_WM_STATE"),
                      atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                      atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                      atom(connection, "WM_CHANGE_STATE")};
    const xcb_window_t check = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, check, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    for (const xcb_window_t window : {root, check})
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.supportingCheck, XCB_ATOM_WINDOW,
                            32, 1, &check);
    const std::string name = "orvu-test-framing-wm";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, check, atoms.name, atoms.utf8, 8,
                        static_cast<uint32_t>(name.size()), name.data());
    const xcb_atom_t supported[] = {atoms.supported,       atoms.frameExtents, atoms.requestFrameExtents,
                                    atoms.supportingCheck, atoms.name,         atoms.netState,
                                    atoms.maximizedVert,   atoms.maximizedHorz};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, atoms.supported, XCB_ATOM_ATOM, 32,
                        sizeof(supported) / sizeof(supported[0]), supported);
    xcb_flush(connection);
    const char answer = 'y';
    if (write(ready[1], &answer, 1) != 1) return 1;
    close(ready[1]);
    // Off the caller's terminal and session: the X server's end is ours.
    setsid();

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        switch (event->response_type & ~0x80) {
            case XCB_MAP_REQUEST:
                map(connection, atoms, reinterpret_cast<xcb_map_request_event_t*>(event)->window);
                break;
            case XCB_CONFIGURE_REQUEST:
                configure(connection, *reinterpret_cast<xcb_configure_request_event_t*>(event));
                break;
            case XCB_CLIENT_MESSAGE: {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == atoms.requestFrameExtents)
                    setExtents(connection, atoms, message->window);
                if (message->type == atoms.changeState && message->data.data32[0] == kIconicState)
                    iconify(connection, atoms, message->window);
                if (message->type == atoms.netState) {
                    const uint32_t action = message->data.data32[0];
                    const bool named = message->data.data32[1] == atoms.maximizedVert ||
                                       message->data.data32[1] == atoms.maximizedHorz ||
                                       message->data.data32[2] == atoms.maximizedVert ||
                                       message->data.data32[2] == atoms.maximizedHorz;
                    const bool now = maximized.count(message->window) > 0;
                    if (named && action <= kStateToggle)
                        setMaximized(connection, atoms, *screen, message->window,
                                     action == kStateAdd || (action == kStateToggle && !now));
                }
                break;
            }
            case XCB_DESTROY_NOTIFY:
                maximized.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
                break;
            default:
                break;
        }
        std::free(event);
        xcb_flush(connection);
    }
    xcb_disconnect(connection);
    return 0;
}
