/*
 * Splits a host-and-port text in one pass: a bracketed IPv6 address first, otherwise a single
 * colon as the port separator.
 */
#include "common/HostPorta.h"

namespace talven {

bool separaHostPorta(std::string_view testo, std::string& host, std::string& porta) {
    host.clear();
    porta.clear();
    std::string_view resto;
    if (!testo.empty() && testo.front() == '[') {
        const auto chiusa = testo.find(']');
        if (chiusa == std::string_view::npos) return false;
        host = std::string(testo.substr(1, chiusa - 1));
        resto = testo.substr(chiusa + 1);
        if (resto.empty()) return true;
        // After the closing bracket only nothing or ':' with a port may follow: "[::1]x" and
        // "[::1]:" are rejected.
        if (resto.front() != ':' || resto.size() == 1) return false;
        porta = std::string(resto.substr(1));
        return true;
    }
    const auto primo = testo.find(':');
    // Two or more colons without brackets mean a bare IPv6 address, so "::1" is all host and has
    // no port.
    if (primo == std::string_view::npos || testo.find(':', primo + 1) != std::string_view::npos) {
        host = std::string(testo);  // no port, or an IPv6 address
        return true;
    }
    if (primo + 1 == testo.size()) return false;
    host = std::string(testo.substr(0, primo));
    porta = std::string(testo.substr(primo + 1));
    return true;
}

}  // namespace talven
