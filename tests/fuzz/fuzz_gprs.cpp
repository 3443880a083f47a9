// The GPRS server's acceptance of a call on whatever the caller sends: the call-in frame is
// refused unless it is whole and from a Korval's communicator, and the name shown never carries a
// control character.

#include <cstdint>
#include <cstdlib>

#include "LineaFinta.h"
#include "link/MessaggiCollegamento.h"
#include "link/ServerGprs.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    fuzz::LineaFinta linea({dati, n});
    fuzz::CanaleMuto canale;
    Impostazioni imp;
    imp.modoServer = 1;
    ServerGprs server;
    const auto esito = server.esaminaChiamata(linea.copia(), imp, canale);
    if (esito == ServerGprs::Chiamata::Accettata) {
        const std::string testa = msg::kComunicatoreInConnessione;
        if (canale.ultimo.compare(0, testa.size(), testa) != 0) std::abort();
        for (size_t i = testa.size(); i < canale.ultimo.size(); ++i) {
            const auto c = uint8_t(canale.ultimo[i]);
            if (c < 0x20 || c == 0x7F) std::abort();
            // No C1 control as UTF-8 (0xC2 0x80..0x9F).
            if (c == 0xC2 && i + 1 < canale.ultimo.size() && uint8_t(canale.ultimo[i + 1]) < 0xA0)
                std::abort();
        }
        if (!server.connesso()) std::abort();
    } else if (server.connesso()) {
        std::abort();  // a refused caller is closed
    }
    server.ferma();
    return 0;
}
