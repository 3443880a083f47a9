/*
 * Turns the packed u16 references into labels. Each function tests the flag bits in a fixed order,
 * and the first set flag picks the prefix, so a value carrying several flags shows only the first
 * one tested. Expansion references go through espansione, which joins the low byte and bits 8..11,
 * each plus 1. Main-board and siren bit sets go through cifreBit, and "assente" comes back when no
 * tested bit is set.
 */
#include "text/Riferimenti.h"

#include "text/ArrayBit.h"
#include "text/Gruppi.h"
#include "text/Lingua.h"

namespace talven {

namespace {

constexpr const char* kAssente = "assente";
constexpr int kIdNonProgrammato = 579;
constexpr uint16_t kAzioneAttiva = 0x4000;

std::string numeroBasso(uint16_t rif) {
    // Bits 0..7 hold the number minus 1: a reference of 0x0002 gives "3".
    return std::to_string((rif & 0xFF) + 1);
}

std::string espansione(uint16_t rif, const char* tipo) {
    // Masking with 0xF keeps the flag bits 12..15 out of the output number: 0x8402 gives "3", tipo
    // and then (0x4 + 1) = "5".
    return numeroBasso(rif) + tipo + std::to_string(((rif >> 8) & 0xF) + 1);
}

}  // namespace

std::string testoEspUscita(uint16_t rif) {
    return espansione(rif, " Out ");
}

std::string testoEspInput(uint16_t rif) {
    return espansione(rif, " Input ");
}

std::string testoRiferimentoInput(uint16_t rif) {
    if (rif & kRifInputArc) return "Arc " + numeroBasso(rif);
    if (rif & kRifInputEspansione) return "Ibo " + testoEspInput(rif);
    // Only the low five bits count here, so 16 shows "Kr input 16". A value whose only set bits
    // lie in 5..13 falls through to the catalogue text.
    if (rif & 0x1F) return "Kr input " + std::to_string(rif & 0x1F);
    return testoLingua(kAssente, kIdNonProgrammato);
}

std::string testoRiferimentoOutput(uint16_t rif) {
    // The order is bit 15, 13, 12, 14, then bits 0..5, so 0xA000 shows as an output expansion and
    // not as Ibo.
    if (rif & kRifEspansioneOutput) return "Uto/Utra " + testoEspUscita(rif);
    if (rif & kRifEspansioneInput) return "Ibo/Ibra " + cifreBit(uint8_t(rif & kRifUsciteScheda));
    if (rif & kRifModuloArc) return "Arc " + numeroBasso(rif);
    // The whole low byte is used here, so bits 6 and 7 also reach cifreBit even though they lie
    // outside kRifUsciteScheda.
    if (rif & kRifSirene) return "Sir " + cifreBit(uint8_t(rif));
    if (rif & kRifUsciteScheda) return "Kr/Kv " + cifreBit(uint8_t(rif & kRifUsciteScheda));
    return kAssente;
}

std::string testoRiferimentoOutputKorval(uint16_t rif) {
    if (rif & kRifEspansioneOutput) return "Uto " + testoEspUscita(rif);
    if (rif & kRifEspansioneInput) return "Ibo " + testoEspUscita(rif);
    if (rif & kRifModuloArc) return "Arc " + numeroBasso(rif);
    if (rif & kRifSirene) return "Sir " + cifreBit(uint8_t(rif));
    if (rif & kRifUsciteScheda) return "Kr " + cifreBit(uint8_t(rif & kRifUsciteScheda));
    return kAssente;
}

std::string testoRiferimentoOutputPanel(uint16_t rif) {
    if (rif & kRifEspansioneOutput) return "Uto/Utra " + testoEspUscita(rif);
    if (rif & kRifEspansioneInput) return "Ibo/Ibra " + testoEspUscita(rif);
    if (rif & kRifUsciteScheda) return "Kr/Kv " + cifreBit(uint8_t(rif & kRifUsciteScheda));
    return kAssente;
}

std::string testoUsciteEspansione(uint8_t uscite) {
    return uscite ? "Ibo/Ibra " + cifreBit(uscite) : kAssente;
}

std::string testoAzioneTimer(uint16_t azione) {
    std::string uscita;
    if (azione & kRifEspansioneOutput)
        uscita = "Uto/Utra " + testoEspUscita(azione);
    else if (azione & kRifUsciteScheda)
        uscita = "Kr/Kv " + cifreBit(uint8_t(azione & kRifUsciteScheda));
    else
        return kAssente;
    // Bit 14 only chooses the suffix here; this function never reads it as the siren flag.
    return uscita + (azione & kAzioneAttiva ? " ATTIVA" : " DISATTIVA");
}

std::string testoLineaRs485(const uint8_t* bit, size_t n) {
    return bitVale(bit, n) ? "RS485-2" : "RS485-1";
}

}  // namespace talven
