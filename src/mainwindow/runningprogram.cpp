/*
 * Finds the current user's processes that run a given program file by reading /proc, then brings
 * their windows forward through the xcb connection Qt already holds. processesOf needs no X
 * server. raiseWindowsOf takes, for each screen, either the window manager's client list or the
 * root's children, matches each window's _NET_WM_PID against the process number, and then asks the
 * manager to activate that window or raises and focuses it directly. The helpers in the anonymous
 * namespace each wrap one xcb request, free its reply through std::free, and return an empty
 * result or XCB_ATOM_NONE when the server gives no reply.
 */
#include "mainwindow/runningprogram.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// xcb's replies are malloc'ed.
template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
// A null reply gives an empty owner, and every caller tests it before dereferencing.
template <class Reply> Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// An atom the server knows already: a window manager that offers one has made it.
xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    // only_if_exists is 1, so a name the server has never interned yields XCB_ATOM_NONE instead of
    // a new atom; a failed request also yields XCB_ATOM_NONE.
    const auto reply = own(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, quint16(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A property of 32-bit values (window lists, process numbers); empty when the window has none.
std::vector<quint32> values(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property,
                            xcb_atom_t type) {
    if (property == XCB_ATOM_NONE) return {};
    // The length argument counts 32-bit units, so at most 65536 values are read, and any longer
    // property is cut at that point.
    const auto reply = own(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, property, type, 0, 1 << 16), nullptr));
    // The values are read as quint32, so a property stored in another format is treated as absent
    // rather than misread.
    if (!reply || reply->format != 32) return {};
    const auto* first = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes: a 12-byte client list gives 12 / 4 = 3 windows.
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

bool viewable(xcb_connection_t* x, xcb_window_t window) {
    const auto reply =
        own(xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
    // VIEWABLE means the window and all its ancestors are mapped; a failed query counts as not
    // viewable.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::vector<xcb_window_t> children(xcb_connection_t* x, xcb_window_t root) {
    const auto reply = own(xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr));
    if (!reply) return {};
    const xcb_window_t* first = xcb_query_tree_children(reply.get());
    // QueryTree lists children in stacking order from bottom to top; a failed query gives an empty
    // list.
    return {first, first + xcb_query_tree_children_length(reply.get())};
}

} // namespace

// The calling process is listed too whenever it runs `file`; the exe link target is compared with
// `file` as an exact string.
QList<qint64> processesOf(const QString& file) {
    QList<qint64> found;
    const uint user = ::getuid();
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // Non-numeric entries and processes owned by other users are skipped before their exe link
        // is read.
        if (!number || QFileInfo(proc.filePath(entry)).ownerId() != user) continue;
        // The link names the file the process runs; it cannot be read once the process ended.
        if (QFileInfo(proc.filePath(entry + QStringLiteral("/exe"))).symLinkTarget() == file)
            found << pid;
    }
    // entryList sorts names as strings, so "100" would come before "99"; this sort gives numeric
    // order.
    std::sort(found.begin(), found.end());
    return found;
}

bool raiseWindowsOf(qint64 pid) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* x = x11 ? x11->connection() : nullptr;
    // With no X11 native interface, the function returns false before it sends any request.
    if (!x) return false;
    const xcb_atom_t clientList = atom(x, "_NET_CLIENT_LIST");
    const xcb_atom_t processId = atom(x, "_NET_WM_PID");
    const xcb_atom_t activeWindow = atom(x, "_NET_ACTIVE_WINDOW");
    bool raised = false;
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(x)); screens.rem;
         xcb_screen_next(&screens)) {
        const xcb_window_t root = screens.data->root;
        // A window manager lists the windows it manages; without one the top-level windows are
        // the root's children.
        const std::vector<quint32> managed = values(x, root, clientList, XCB_ATOM_WINDOW);
        // Both the client list and the _NET_ACTIVE_WINDOW atom must exist for the manager path; a
        // list without that atom falls back to the root's children.
        const bool manager = !managed.empty() && activeWindow != XCB_ATOM_NONE;
        const std::vector<xcb_window_t> windows =
            manager ? std::vector<xcb_window_t>(managed.begin(), managed.end()) : children(x, root);
        for (const xcb_window_t window : windows) {
            const std::vector<quint32> owner = values(x, window, processId, XCB_ATOM_CARDINAL);
            // Only the first _NET_WM_PID value is compared, and windows without that property are
            // skipped.
            if (owner.empty() || owner.front() != pid) continue;
            if (manager) {
                // Zero-initialized, so every data field not set below is sent as 0.
                xcb_client_message_event_t activate{};
                activate.response_type = XCB_CLIENT_MESSAGE;
                activate.format = 32;
                activate.window = window;
                activate.type = activeWindow;
                // Asked for by the user, as a task bar does: the manager lets it take the focus.
                activate.data.data32[0] = 2;
                activate.data.data32[1] = XCB_CURRENT_TIME;
                // A message sent to the root with the substructure redirect and notify masks
                // reaches the window manager rather than the client window.
                xcb_send_event(x, 0, root,
                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                               reinterpret_cast<const char*>(&activate));
            } else if (viewable(x, window)) {
                const quint32 above = XCB_STACK_MODE_ABOVE;
                xcb_configure_window(x, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
                xcb_set_input_focus(x, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
            } else {
                // An unmapped window is left alone and does not count toward the result.
                continue;
            }
            // Set by any one window, so the function returns true once at least one window on any
            // screen was handled.
            raised = true;
        }
    }
    // xcb buffers requests, and nothing here waits for a reply after the last one, so without this
    // flush the requests might not reach the server before the call returns.
    xcb_flush(x);
    return raised;
}
