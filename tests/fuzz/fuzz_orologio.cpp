// Setting the panel clock, the panel's answers built from the fuzz input: the answer to the
// login, to the clock request and to the new time. A Korval over the network link, the serial
// link or a modem, or a Vestra over the serial link; the first byte picks which, and the time
// sent comes from the next ones.

#include <cstdint>
#include <cstdlib>

#include "LineaFinta.h"
#include "transfer/OrologioCentrale.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n < 4) return 0;
    const bool vestra = dati[0] & 1;
    const fuzz::Vettore vettori[] = {fuzz::Vettore::Rete, fuzz::Vettore::Seriale,
                                     fuzz::Vettore::Modem, fuzz::Vettore::Rete};
    const fuzz::Vettore v = vestra ? fuzz::Vettore::Seriale : vettori[dati[0] >> 1 & 3];
    OrarioCentrale orario{};
    orario.ore = dati[1] % 24;
    orario.minuti = dati[2] % 60;
    orario.giorno = uint8_t(1 + dati[3] % 28);
    orario.mese = uint8_t(1 + dati[3] % 12);
    orario.anno = dati[3] % 100;
    orario.giornoSettimana = uint8_t((dati[0] >> 3) % 7);
    orario.oraLegale = dati[0] >> 6 & 1;
    fuzz::Conversazione c(v, vestra, {dati + 4, n - 4});
    programmaOrologio(vestra ? kTipoVestra : kTipoKorval, "40271593", orario, c.canale, c.imp,
                      c.opzioni);
    return 0;
}
