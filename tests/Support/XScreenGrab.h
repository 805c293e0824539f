#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <optional>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>

#include <cstdlib>
#define ORVU_TEST_HAS_XCB 1
#endif

namespace orvu::test {

// What the X server `display` (":N") shows on its first screen, as a person
// sees it: every window drawn there, by whichever program. A null image
// where X cannot be asked (no xcb at build time, or the display is gone).
// Reads a 24- or 32-bit screen, as Xvfb gives.
inline QImage grabXScreen(const QString& display) {
#ifdef ORVU_TEST_HAS_XCB
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection) xcb_disconnect(connection);
        return {};
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    QImage image;
    if (screen && (screen->root_depth == 24 || screen->root_depth == 32)) {
        xcb_get_image_reply_t* reply =
            xcb_get_image_reply(connection,
                                xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                              screen->width_in_pixels, screen->height_in_pixels, ~0u),
                                nullptr);
        if (reply) {
            const int width = screen->width_in_pixels;
            const int height = screen->height_in_pixels;
            if (xcb_get_image_data_length(reply) >= width * height * 4)
                image =
                    QImage(xcb_get_image_data(reply), width, height, width * 4, QImage::Format_RGB32).copy();
            std::free(reply);
        }
    }
    xcb_disconnect(connection);
    return image;
#else
    Q_UNUSED(display);
    return {};
#endif
}

// Where the X server `display` has the window `window` now, in the screen's
// pixels (its position on the root window and its size); none where X
// cannot be asked or the window is gone. Asked on a connection of its own,
// so it is what the server has done of the requests the program has sent.
inline std::optional<QRect> xWindowGeometry(const QString& display, unsigned long window) {
#ifdef ORVU_TEST_HAS_XCB
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection) xcb_disconnect(connection);
        return std::nullopt;
    }
    std::optional<QRect> geometry;
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_geometry_reply_t* size =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr);
    if (size && place) geometry = QRect(place->dst_x, place->dst_y, size->width, size->height);
    std::free(size);
    std::free(place);
    xcb_disconnect(connection);
    return geometry;
#else
    Q_UNUSED(display);
    Q_UNUSED(window);
    return std::nullopt;
#endif
}

// Asks the X server `display` to give the window `window` the size `size`
// (the screen's pixels), from a connection of its own: where a window manager
// runs, it is the window manager that gives the window that size, as for a
// pager or a resize through its frame. Answers whether the request reached
// the server.
inline bool xResizeWindow(const QString& display, unsigned long window, const QSize& size) {
#ifdef ORVU_TEST_HAS_XCB
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection) xcb_disconnect(connection);
        return false;
    }
    const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window),
                         XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    // A round trip: the server has the request once it answers.
    xcb_get_input_focus_reply_t* answer =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool reached = answer != nullptr;
    std::free(answer);
    xcb_disconnect(connection);
    return reached;
#else
    Q_UNUSED(display);
    Q_UNUSED(window);
    Q_UNUSED(size);
    return false;
#endif
}

}  // namespace orvu::test
