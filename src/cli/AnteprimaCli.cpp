#include "cli/AnteprimaCli.h"

#include <cstdio>

#include "cli/StampaConfronto.h"

namespace talven::cli {

void stampaAnteprima(const AnteprimaInvio& a, bool json) {
    stampaConfronto(a.differenze, json, "panel", "document");
    for (const Passo& p : a.nonLetti)
        std::fprintf(
            stderr,
            "talven-cli: not compared, the panel did not let it be read (the code, its version or "
            "a board not fitted): %s\n",
            descriviPasso(p, a.tipoCentrale == kCentraleVestra).c_str());
    std::fflush(stdout);
}

}  // namespace talven::cli
