// talven-cli ports: the serial ports as the link settings' port list shows them, from the same
// code: each port number (COM1..COM14) with the device it opens, whether the device is there and
// may be opened, and a device found on the machine (a USB adapter) offered for a number whose own
// device is absent.

#include <cstdio>

#include "app/FileImpostazioni.h"
#include "app/MappaPorte.h"
#include "app/PorteSeriali.h"
#include "cli/CampiCli.h"
#include "cli/Command.h"

namespace talven::cli {
namespace comando_ports {

const char* chiaveStato(StatoDispositivo s) {
    switch (s) {
        case StatoDispositivo::Presente:
            return "present";
        case StatoDispositivo::PermessoNegato:
            return "permission-denied";
        case StatoDispositivo::Assente:
            break;
    }
    return "absent";
}

int porte(bool json) {
    caricaAssegnazioniPorte(percorsoFileAssegnazioniPorte());
    const std::vector<VocePorta> voci = vociPorte(dispositiviSeriali());
    if (json) std::printf("[");
    for (size_t i = 0; i < voci.size(); ++i) {
        const VocePorta& v = voci[i];
        if (!json) {
            std::printf("%s%s\n", testoVocePorta(v).c_str(),
                        v.proposta ? "   (trovato, nessun numero lo apre)" : "");
            continue;
        }
        std::printf(
            "%s\n {\"number\": %d, \"name\": \"COM%d\", \"device\": %s, \"node\": %s, "
            "\"description\": %s, \"state\": \"%s\", \"offered\": %s}",
            i ? "," : "", v.numero, v.numero, stringaJson(v.dispositivo).c_str(),
            stringaJson(v.nodo).c_str(), stringaJson(v.descrizione).c_str(), chiaveStato(v.stato),
            v.proposta ? "true" : "false");
    }
    if (json) std::printf("\n]\n");
    // A device this user may not open: how to get the permission.
    for (const VocePorta& v : voci)
        if (v.stato == StatoDispositivo::PermessoNegato && !json) {
            std::fprintf(stderr, "talven-cli: %s\n", testoPermessoNegato(v.nodo).c_str());
            break;
        }
    return kOk;
}

Esecuzione prepara(CLI::App& app) {
    auto json = std::make_shared<bool>(false);
    app.add_flag("--json", *json, "the ports as JSON");
    app.footer(
        "A port number given to --serial or --modem opens the device shown here; "
        "TALVEN_COM<n> names another.");
    return [json] { return porte(*json); };
}

TALVEN_CLI_COMMAND({"ports", "ports [--json]", "the serial ports as the port list shows them",
                    prepara});

}  // namespace comando_ports
}  // namespace talven::cli
