#pragma once
// Who may call the GPRS server in: the source addresses allowed (networks "ADDR[/PREFIX]", an
// empty list allows every address) and the identity the call-in frame must carry (its 48
// characters of name, blanks at the ends aside; empty: any). The settings, the command line and
// the installation register fill it; the server consults it for every caller.

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talven {

// A network of addresses: IPv4 addresses are held as IPv4-mapped IPv6 ones, so one comparison
// serves both families.
struct ReteIp {
    std::array<uint8_t, 16> indirizzo{};
    int prefisso = 128;  // leading bits that must match
    bool contiene(const std::array<uint8_t, 16>& a) const;
};

// "192.168.1.20", "10.0.0.0/8", "2001:db8::/32"; nothing for any other text.
std::optional<ReteIp> reteDaTesto(std::string_view testo);
// Networks separated by blanks or commas; the text of the first one that is none in `errore`.
std::optional<std::vector<ReteIp>> retiDaTesto(std::string_view testo,
                                               std::string* errore = nullptr);

// The address of a socket's peer in the form ReteIp compares, and as text ("10.0.0.5:40123").
std::array<uint8_t, 16> indirizzoDi(const sockaddr_storage& a);
std::string testoIndirizzo(const sockaddr_storage& a);

struct FiltroChiamate {
    std::vector<ReteIp> indirizzi;
    std::string identita;
    // A list that could not be read lets nobody in, rather than everybody.
    bool nessuno = false;

    // The filter of a list of networks as the settings hold it; a text that is no such list
    // gives a filter that lets nobody in, with the word that is no network in `errore`.
    static FiltroChiamate daTesto(std::string_view indirizzi, std::string* errore = nullptr);

    bool consente(const sockaddr_storage& da) const;
    // Whether the name of a call-in frame is the one expected.
    bool identitaAttesa(std::string_view nome) const;
};

}  // namespace talven
