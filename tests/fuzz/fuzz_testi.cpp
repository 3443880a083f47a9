// Feeds arbitrary bytes to the text parsers and formatters: none may crash, and what the
// conversions promise (byte strings survive Windows-1252 -> UTF-8 -> Windows-1252, a parsed
// value shows back as what it parses from) must hold for every input.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/FileImpostazioni.h"
#include "text/CampiTesto.h"
#include "text/Codici.h"
#include "text/Cp1252.h"
#include "text/Gruppi.h"
#include "text/Orari.h"
#include "text/Riferimenti.h"
#include "text/Telefoni.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    const std::string_view testo(reinterpret_cast<const char*>(dati), n);

    if (utf8ToCp1252(cp1252ToUtf8(testo)) != testo) std::abort();
    const std::string byte = utf8ToCp1252(testo);
    if (byte.size() > n) std::abort();

    uint8_t campo[16];
    campoDaTesto(testo, campo, sizeof campo);
    (void)testoDaCampo(campo, sizeof campo);
    campoDaTestoLibero(testo, campo, sizeof campo);

    if (gruppiDaTesto(testoGruppi(gruppiDaTesto(testo))) != gruppiDaTesto(testo)) std::abort();

    if (auto codice = codiceDaTesto(testo)) {
        if (codiceDaTesto(testoCodice(*codice)) != codice && *codice != kNessunCodice) std::abort();
    }

    uint8_t tre[3] = {0, 0, 0};
    (void)seiCifreDaTesto(testo, tre);
    (void)testoSeiCifre(tre);

    std::array<uint8_t, 10> dieci{};
    numeroDaTesto20(testo, dieci.data());
    (void)testoNumero20(dieci.data());
    numeroComunicatoreDaTesto(testo, dieci.data());
    // A stored text is shown up to its first control character, so only texts without one
    // come back whole.
    bool controlli = false;
    for (char c : byte) controlli |= uint8_t(c) < 32;
    std::array<uint8_t, 10> ancora{};
    numeroComunicatoreDaTesto(testoNumeroComunicatore(dieci.data()), ancora.data());
    if (!controlli && ancora != dieci) std::abort();

    if (n >= 2) {
        const uint16_t v = uint16_t(dati[0] | (dati[1] << 8));
        (void)testoOrarioSettimana(v);
        (void)testoOra(v);
        (void)testoData(dati[0], dati[1]);
        (void)testoRiferimentoInput(v);
        (void)testoRiferimentoOutput(v);
        (void)testoRiferimentoOutputKorval(v);
        (void)testoRiferimentoOutputPanel(v);
        (void)testoAzioneTimer(v);
    }

    const auto impostazioni =
        impostazioniDaRecord(dati, n < kByteFileImpostazioni ? n : kByteFileImpostazioni);
    (void)recordImpostazioni(impostazioni);
    return 0;
}
