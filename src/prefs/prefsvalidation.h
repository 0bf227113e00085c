#pragma once
// Checks of the values typed into the Preferences window. A value that would not
// survive the settings file or a request frame is refused with a message naming its field.
#include <QString>

#include <optional>

namespace prefsvalidation {

enum class Field { UserName, PingLimit, ServerName, Address, Port };

struct Refusal
{
    Field field;
    QString message;
};

// A server's name, address and port as typed: the first refused value, or none. The port
// is whole digits from 1 to 65535 (blanks around them allowed).
std::optional<Refusal> checkServer(
    const QString &name, const QString &address, const QString &port);
// No server is typed: name and address blank, and the port blank or the "0" the window
// shows while no port is set.
bool serverIsBlank(const QString &name, const QString &address, const QString &port);
std::optional<Refusal> checkUserName(const QString &userName);
// Whole digits greater than 0 that fit 32 bits (blanks around them allowed).
std::optional<Refusal> checkPingLimit(const QString &pingLimit);

// The name of a field as the messages give it.
QString fieldName(Field field);

} // namespace prefsvalidation
