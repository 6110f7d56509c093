/*
 * Sends desktop notifications over a private connection to the D-Bus session bus. Connect must
 * succeed before Show or Wait, because both use the connection without testing it. It asks the bus
 * whether the notification service is running or can be started; Show then builds one Notify call
 * and blocks until the reply. Connect and Show return false and fill `problem` on failure.
 * Messages and errors from libdbus sit in small scope guards, so the early returns release them.
 */
#include "DesktopNotifier.h"

#include <dbus/dbus.h>

#include <cstdint>

namespace lembretes
{
namespace
{
constexpr const char* Service = "org.freedesktop.Notifications";

// libdbus needs an error initialised before a call may fill it, and its text freed afterwards;
// freeing one that was never set does nothing.
struct ErrorScope
{
    DBusError error;
    ErrorScope() { dbus_error_init(&error); }
    ~ErrorScope() { dbus_error_free(&error); }
    std::string Text() const { return error.message ? error.message : "unknown error"; }
};

// Owns one reference to a message, or null when libdbus gave none. Don't copy it: both copies
// would drop the same reference.
struct MessageRef
{
    DBusMessage* message;
    ~MessageRef()
    {
        if (message)
            dbus_message_unref(message);
    }
};

/// libdbus refuses (and may abort on) text that is not UTF-8; a hand-edited save file could hold such.
std::string ValidUtf8(const std::string& text)
{
    if (dbus_validate_utf8(text.c_str(), nullptr))
        return text;
    std::string ascii;
    for (unsigned char c : text)
        ascii += c >= 0x20 && c < 0x80 ? static_cast<char>(c) : '?';
    return ascii;
}

std::string FileUri(const std::string& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : path)
    {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain)
            uri += static_cast<char>(c);
        else
        {
            uri += '%';
            // High half first, then low: byte 0xC3 gives hex[12] and hex[3], so "%C3".
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

/// Calls a method of the bus itself that takes a name and answers yes or no.
bool AskBus(DBusConnection* connection, const char* method, const char* name, bool& answer)
{
    MessageRef call{
        dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, method)};
    if (!call.message || !dbus_message_append_args(call.message, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID))
        return false;
    ErrorScope error;
    MessageRef reply{dbus_connection_send_with_reply_and_block(connection, call.message, 5000, &error.error)};
    // A D-Bus boolean is read into a 32-bit dbus_bool_t; the address of a C++ bool would be too
    // small for it.
    dbus_bool_t value = FALSE;
    if (!reply.message ||
        !dbus_message_get_args(reply.message, &error.error, DBUS_TYPE_BOOLEAN, &value, DBUS_TYPE_INVALID))
        return false;
    // Written only on success, so after a false return the caller's value is unchanged.
    answer = value;
    return true;
}

// A failed query also counts as "not activatable", which makes Connect report that there is no
// service.
bool IsActivatable(DBusConnection* connection, const char* name)
{
    MessageRef call{dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS,
                                                 "ListActivatableNames")};
    ErrorScope error;
    if (!call.message)
        return false;
    MessageRef reply{dbus_connection_send_with_reply_and_block(connection, call.message, 5000, &error.error)};
    char** names = nullptr;
    int count = 0;
    if (!reply.message || !dbus_message_get_args(reply.message, &error.error, DBUS_TYPE_ARRAY,
                                                 DBUS_TYPE_STRING, &names, &count, DBUS_TYPE_INVALID))
        return false;
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || std::string(names[i]) == name;
    // libdbus allocated this array for the caller, so it is freed here, after the last comparison.
    dbus_free_string_array(names);
    return found;
}
} // namespace

DesktopNotifier::~DesktopNotifier()
{
    if (connection)
    {
        // A private connection has to be closed before its last reference is dropped.
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
}

bool DesktopNotifier::Connect(std::string& problem)
{
    ErrorScope error;
    connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error.error);
    if (!connection)
    {
        problem = "sem barramento da sessão: " + error.Text();
        return false;
    }
    // Connections from dbus_bus_get_private end the process by default when the bus goes away.
    // With that off, Wait can return false instead.
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    bool owned = false;
    if (!AskBus(connection, "NameHasOwner", Service, owned))
    {
        problem = "o barramento da sessão não responde";
        return false;
    }
    // A service that isn't running yet is good enough if the bus can activate it, since a method
    // call starts it by default.
    if (!owned && !IsActivatable(connection, Service))
    {
        problem = "nenhum serviço de notificações no barramento da sessão";
        return false;
    }
    return true;
}

bool DesktopNotifier::Show(const std::string& appName, const std::string& title, const std::string& body,
                           const std::string& icon, std::string& problem)
{
    MessageRef call{
        dbus_message_new_method_call(Service, "/org/freedesktop/Notifications", Service, "Notify")};
    if (!call.message)
    {
        problem = "memória esgotada";
        return false;
    }
    // These strings own the bytes behind the four pointers below, so they must live until the
    // arguments are appended.
    const std::string texts[] = {ValidUtf8(appName), icon.empty() ? std::string() : FileUri(icon),
                                 ValidUtf8(title), ValidUtf8(body)};
    const char* app = texts[0].c_str();
    const char* iconText = texts[1].c_str();
    const char* summary = texts[2].c_str();
    const char* bodyText = texts[3].c_str();
    // Zero asks for a new notification rather than the replacement of an earlier one.
    const dbus_uint32_t replacesId = 0;
    const dbus_int32_t expireTimeout = -1; // the server's default

    DBusMessageIter args, actions, hints;
    dbus_message_iter_init_append(call.message, &args);
    // Append order is the Notify signature, susssasa{sv}i; libdbus takes the address of each
    // value, hence the named variables.
    bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replacesId) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &iconText) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &bodyText);
    // Actions and hints are empty, but the signature requires both arrays, so each is opened and
    // closed at once.
    ok = ok &&
         dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING_AS_STRING, &actions) &&
         dbus_message_iter_close_container(&args, &actions);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
         dbus_message_iter_close_container(&args, &hints);
    ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expireTimeout);
    if (!ok)
    {
        problem = "memória esgotada";
        return false;
    }
    ErrorScope error;
    // Blocks for up to 10 seconds. The notification id in the reply is not read; any reply that
    // isn't an error counts as shown.
    MessageRef reply{
        dbus_connection_send_with_reply_and_block(connection, call.message, 10000, &error.error)};
    if (!reply.message)
    {
        problem = error.Text();
        return false;
    }
    return true;
}

bool DesktopNotifier::Wait(int milliseconds)
{
    // Dispatches at most one message, so it can return before the time is up. The second test
    // notices a lost connection even while the disconnect message is still queued.
    return dbus_connection_read_write_dispatch(connection, milliseconds) &&
           dbus_connection_get_is_connected(connection);
}

} // namespace lembretes
