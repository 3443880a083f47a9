/*
 * Parses textual network lists into ReteIp values and decides whether a caller passes the filter.
 * Both address families are brought into one 16-byte IPv4-mapped IPv6 form, when a network is
 * parsed and when a peer address is read from a sockaddr_storage, so contiene needs only a bitwise
 * prefix comparison. daTesto builds a filter once, and consente and identitaAttesa then only read
 * it for each caller.
 */
#include "link/FiltroChiamate.h"

#include <arpa/inet.h>

#include <cstring>

namespace talven {

namespace {

using std::string_view_literals::operator""sv;

// Trims blanks, tabs and NUL bytes from both ends; the sv literal keeps the embedded NUL, so a
// name padded with zeros compares equal to the same name padded with spaces. All-padding text
// gives an empty view.
std::string_view senzaSpazi(std::string_view s) {
    const auto inizio = s.find_first_not_of(" \t\0"sv);
    if (inizio == std::string_view::npos) return {};
    return s.substr(inizio, s.find_last_not_of(" \t\0"sv) - inizio + 1);
}

}  // namespace

bool ReteIp::contiene(const std::array<uint8_t, 16>& a) const {
    // Compares whole bytes and masks only the last partial one: prefix 116 (an IPv4 /20) checks
    // bytes 0 to 13 fully and byte 14 under 0xF0. Prefix 0 runs no step and contains every
    // address.
    for (int bit = 0; bit < prefisso; bit += 8) {
        const int resto = prefisso - bit;
        const uint8_t maschera = resto >= 8 ? 0xFF : uint8_t(0xFF << (8 - resto));
        if ((indirizzo[size_t(bit / 8)] & maschera) != (a[size_t(bit / 8)] & maschera))
            return false;
    }
    return true;
}

std::optional<ReteIp> reteDaTesto(std::string_view testo) {
    const std::string t(testo);
    const auto barra = t.find('/');
    const std::string ind = t.substr(0, barra);
    ReteIp r;
    int massimo;
    in_addr v4{};
    in6_addr v6{};
    if (::inet_pton(AF_INET, ind.c_str(), &v4) == 1) {
        r.indirizzo[10] = r.indirizzo[11] = 0xFF;
        std::memcpy(&r.indirizzo[12], &v4, 4);
        massimo = 32;
    } else if (::inet_pton(AF_INET6, ind.c_str(), &v6) == 1) {
        std::memcpy(r.indirizzo.data(), &v6, 16);
        massimo = 128;
    } else {
        return std::nullopt;
    }
    int prefisso = massimo;
    if (barra != std::string::npos) {
        const std::string p = t.substr(barra + 1);
        // The prefix must be one to three plain digits; an empty one after the slash, a sign, or a
        // value over 32 (IPv4) or 128 (IPv6) rejects the whole text.
        if (p.empty() || p.size() > 3 || p.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        prefisso = std::stoi(p);
        if (prefisso > massimo) return std::nullopt;
    }
    r.prefisso = prefisso + (massimo == 32 ? 96 : 0);
    return r;
}

std::optional<std::vector<ReteIp>> retiDaTesto(std::string_view testo, std::string* errore) {
    std::vector<ReteIp> reti;
    size_t i = 0;
    while (i < testo.size()) {
        // Runs of separators give empty words, which are skipped; an empty or all-separator text
        // gives an empty list, which consente treats as allowing everybody.
        const size_t fine = testo.find_first_of(" ,\t", i);
        const std::string_view parola = testo.substr(i, fine - i);
        if (!parola.empty()) {
            auto r = reteDaTesto(parola);
            if (!r) {
                if (errore) *errore = std::string(parola);
                return std::nullopt;
            }
            reti.push_back(*r);
        }
        if (fine == std::string_view::npos) break;
        i = fine + 1;
    }
    return reti;
}

std::array<uint8_t, 16> indirizzoDi(const sockaddr_storage& a) {
    std::array<uint8_t, 16> r{};
    if (a.ss_family == AF_INET) {
        r[10] = r[11] = 0xFF;
        std::memcpy(&r[12], &reinterpret_cast<const sockaddr_in&>(a).sin_addr, 4);
    } else if (a.ss_family == AF_INET6) {
        std::memcpy(r.data(), &reinterpret_cast<const sockaddr_in6&>(a).sin6_addr, 16);
    }
    return r;
}

std::string testoIndirizzo(const sockaddr_storage& a) {
    char testo[INET6_ADDRSTRLEN] = "?";
    uint16_t porta = 0;
    if (a.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
        ::inet_ntop(AF_INET, &v4.sin_addr, testo, sizeof testo);
        porta = ntohs(v4.sin_port);
    } else if (a.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, testo, sizeof testo);
        porta = ntohs(v6.sin6_port);
        return std::string(1, '[').append(testo).append("]:") + std::to_string(porta);
    }
    return std::string(testo) + ":" + std::to_string(porta);
}

FiltroChiamate FiltroChiamate::daTesto(std::string_view testo, std::string* errore) {
    FiltroChiamate f;
    if (auto reti = retiDaTesto(testo, errore))
        f.indirizzi = std::move(*reti);
    else
        f.nessuno = true;
    return f;
}

bool FiltroChiamate::consente(const sockaddr_storage& da) const {
    if (nessuno) return false;
    if (indirizzi.empty()) return true;
    const auto a = indirizzoDi(da);
    for (const ReteIp& r : indirizzi)
        if (r.contiene(a)) return true;
    return false;
}

bool FiltroChiamate::identitaAttesa(std::string_view nome) const {
    return identita.empty() || senzaSpazi(nome) == senzaSpazi(identita);
}

}  // namespace talven
