#pragma once
// "HOST[:PORT]" as a person writes it on a command line, IPv6 included: "panel.example:1001",
// "192.168.0.10", "[fe80::1%eth0]:1001", "[::1]", or "::1" (an IPv6 address without brackets
// has no port).

#include <string>
#include <string_view>

namespace talven {

// Splits `testo` into its host (without brackets) and port text (empty when none was given).
// False when a bracket does not close, or a colon stands before nothing.
bool separaHostPorta(std::string_view testo, std::string& host, std::string& porta);

}  // namespace talven
