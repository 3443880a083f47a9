#include "cli/StampaConfronto.h"

#include <cstdio>

#include "cli/CampiCli.h"

namespace talven::cli {

namespace {

std::string esadecimale(const std::vector<uint8_t>& b) {
    std::string r;
    char buf[4];
    for (size_t i = 0; i < b.size() && i < 16; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", b[i]);
        if (!r.empty()) r += ' ';
        r += buf;
    }
    if (b.size() > 16) r += " ...";
    return r;
}

}  // namespace

void stampaConfronto(const editors::Confronto& c, bool json, const std::string& nomeA,
                     const std::string& nomeB) {
    const std::string a = stringaJson(nomeA), b = stringaJson(nomeB);
    if (json) {
        std::printf("{\"fields\": [");
        for (size_t i = 0; i < c.campi.size(); ++i) {
            const editors::Differenza& d = c.campi[i];
            std::printf(
                "%s\n {\"section\": %s, \"item\": %s, \"name\": %s, \"caption\": %s, "
                "%s: %s, %s: %s}",
                i ? "," : "", stringaJson(d.sezione).c_str(), stringaJson(d.voce).c_str(),
                stringaJson(d.campo).c_str(), stringaJson(d.didascalia).c_str(), a.c_str(),
                stringaJson(d.a).c_str(), b.c_str(), stringaJson(d.b).c_str());
        }
        std::printf("\n], \"bytes\": [");
        for (size_t i = 0; i < c.byte.size(); ++i) {
            const editors::DifferenzaByte& d = c.byte[i];
            std::printf("%s\n {\"block\": %s, \"offset\": %u, \"length\": %zu, %s: %s, %s: %s}",
                        i ? "," : "", stringaJson(d.blocco).c_str(), d.inizio, d.a.size(),
                        a.c_str(), stringaJson(esadecimale(d.a)).c_str(), b.c_str(),
                        stringaJson(esadecimale(d.b)).c_str());
        }
        std::printf("\n]}\n");
        return;
    }
    for (const editors::Differenza& d : c.campi)
        std::printf("%s%s%s  %s [%s]: %s  ->  %s\n", d.sezione.c_str(), d.voce.empty() ? "" : " ",
                    d.voce.c_str(), d.didascalia.c_str(), d.campo.c_str(), d.a.c_str(),
                    d.b.c_str());
    for (const editors::DifferenzaByte& d : c.byte)
        std::printf("%s %u-%zu (not in any editor): %s  ->  %s\n", d.blocco.c_str(), d.inizio,
                    d.inizio + d.a.size() - 1, esadecimale(d.a).c_str(), esadecimale(d.b).c_str());
}

}  // namespace talven::cli
