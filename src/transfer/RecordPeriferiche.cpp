/*
 * Describes each kind of peripheral on the panel bus and the wire layout of its records. A
 * constant table, kept in the order of the Periferica enum, gives the request codes, whether the
 * opening names a range, the Korval and Vestra progress texts, and the silent-skip flags for each
 * direction. Each layout accessor builds its Tracciato once, as a function-local static. On every
 * call it checks that the wire size equals the chunk size and that the image extent fits the
 * record.
 */
#include "transfer/RecordPeriferiche.h"

#include <array>
#include <string>

#include "model/MappaImmagine.h"

namespace talven {

namespace {

using P = Periferica;

// Indexed by Periferica value, so the rows must stay in enum order. Only Telmod and Comunicatore
// open without a range, and output expansions are the only kind skipped silently in neither
// direction.
const std::array<DescrizionePeriferica, 7> kPeriferiche{{
    {P::EspansioniInput, "input-expansions", codici::kScriviEspansioniInput,
     codici::kLeggiEspansioniInput, true, "Programmazione espansioni Ibo in corso...",
     "Programmazione espansioni Ibra in corso...", "Lettura espansioni Ibo in corso...",
     "Lettura espansioni Ibra in corso...", true, true},
    {P::EspansioniOutput, "output-expansions", codici::kScriviEspansioniOutput,
     codici::kLeggiEspansioniOutput, true, "Programmazione espansioni Uto in corso...",
     "Programmazione espansioni Utra in corso...", "Lettura espansioni Uto in corso...",
     "Lettura espansioni UTRA in corso...", false, false},
    {P::Terminali, "terminals", codici::kScriviTerminali, codici::kLeggiTerminali, true,
     "Programmazione terminali in corso...", "Programmazione terminali in corso...",
     "Lettura terminali in corso...", "Lettura terminali in corso...", false, true},
    {P::Telmod, "telmod", codici::kScriviTelmod, codici::kLeggiTelmod, false,
     "Programmazione scheda Telmod in corso...", "Programmazione scheda Telmod in corso...",
     "Lettura scheda Telmod in corso...", "Lettura scheda Telmod in corso...", true, true},
    {P::Comunicatore, "communicator", codici::kScriviComunicatore, codici::kLeggiComunicatore,
     false, "Programmazione scheda comunicatore in corso...",
     "Programmazione scheda comunicatore in corso...", "Lettura scheda comunicatore in corso...",
     "Lettura scheda comunicatore in corso...", true, false},
    {P::Sirene, "sirens", codici::kScriviSirene, codici::kLeggiSirene, true,
     "Programmazione sirene in corso...", "Programmazione sirene in corso...",
     "Lettura sirene in corso...", "Lettura sirene in corso...", true, true},
    {P::Arc, "arc", codici::kScriviArc, codici::kLeggiArc, true, "Programmazione ARC in corso...",
     "Programmazione ARC in corso...", "Lettura ARC in corso...", "Lettura ARC in corso...", true,
     true},
}};

// A layout passes when its wire bytes equal filo and its image extent does not exceed record. It
// returns the layout so that each accessor can check it inside its return statement.
const Tracciato& verificato(const Tracciato& t, size_t filo, size_t record) {
    verificaTabella(t.dimensioneFilo() == filo && t.estensioneImmagine() <= record,
                    "peripheral record");
    return t;
}

}  // namespace

// Works only because kPeriferiche rows follow the enum order.
const DescrizionePeriferica& periferica(Periferica p) {
    return kPeriferiche[size_t(p)];
}
std::span<const DescrizionePeriferica> periferiche() {
    return kPeriferiche;
}

const Tracciato& tracciatoEspansioneInputKorval() {
    // Wire bytes are the sum of the field sizes: 32+64+512+416 reach 1024, and the remaining
    // fields bring the total to 2048. The @ offsets leave image gaps that are not on the wire,
    // such as bytes 1502..1503, so the image reaches offset 2050.
    static const Tracciato t(
        "32*u8, 16*u32, 512*u8, 208*u16, 64*u8, 64*u16, 64*u8, 16*u16, 16*u8, 12*u16, 12*u8, "
        "5*u16, 4*u8, 17*u16, 22*u8@1412, 32*u16, 2*u8, u16@1500, 6*u32@1504, 522*u8@1528");
    return verificato(t, 2048, kDimEspansioneInputKorval);
}

const Tracciato& tracciatoEspansioneInputVestra1() {
    // 32+64+512+416 bytes fill exactly the 1024 of the first chunk, covering image offsets
    // 0..1023.
    static const Tracciato t("32*u8, 16*u32, 512*u8, 208*u16");
    return verificato(t, 1024, 1024);
}

namespace {
// These fields total 474 bytes starting at image offset 1024, so they end at 1498.
constexpr const char* kSecondaParteVestra =
    "64*u8@1024, 64*u16, 64*u8, 16*u16, 16*u8, 12*u16, 12*u8, 5*u16, 4*u8, 18*u16, 20*u8, "
    "32*u16";
}

const Tracciato& tracciatoEspansioneInputVestra2() {
    // The 550-byte tail brings the wire chunk to 474+550 = 1024 bytes.
    static const Tracciato t(std::string(kSecondaParteVestra) + ", 550*u8");
    return verificato(t, 1024, kDimEspansioneInputVestra);
}

const Tracciato& tracciatoEspansioneInputVestra2Lettura() {
    static const Tracciato t(kSecondaParteVestra);
    // Only the image extent is checked here, against 1024+474 = 1498. This layout has no 550-byte
    // tail, so its fields total 474 bytes.
    verificaTabella(t.estensioneImmagine() == 1498, "Vestra input expansion read");
    return t;
}

const Tracciato& tracciatoEspansioneOutputKorval() {
    // 64+32+256+64+1+1+64+30 = 512 wire bytes.
    static const Tracciato t("32*u16, 32*u8, 128*u16, 16*u32, u8, u8, 32*u16, 30*u8");
    return verificato(t, 512, kDimEspansioneOutput);
}

const Tracciato& tracciatoEspansioneOutputVestra() {
    static const Tracciato t("32*u16, 32*u8, 128*u16, 16*u32, 96*u8");
    return verificato(t, 512, kDimEspansioneOutput);
}

const Tracciato& tracciatoTerminale() {
    // 21+2+5+4 = 32 wire bytes. u16@22 skips image byte 21, and u32@32 leaves bytes 29..31 off the
    // wire.
    static const Tracciato t("21*u8, u16@22, 5*u8@24, u32@32");
    return verificato(t, 32, kDimTerminale);
}

const Tracciato& tracciatoTerminaleEsteso() {
    static const Tracciato t(
        "21*u8, u16@22, 5*u8@24, u32@32, 3*u32@36, 3*u32@48, 6*u8@60, 5*u8@66, 5*u8@71, "
        "56*u8@76");
    return verificato(t, 128, kDimTerminale);
}

const Tracciato& tracciatoTerminaleOrizzonte() {
    // l16 and l32 are this type's little-endian fields. The sizes 6+2+8+32+24+384+6+6+1+555 add up
    // to 1024.
    static const Tracciato t(
        "6*u8, l16@6, 2*l32@8, 32*u8@16, 6*l32@48, 384*u8@72, 6*u8@456, 3*l16@462, u8@468, "
        "555*u8@469");
    return verificato(t, 1024, kDimTerminaleOrizzonte);
}

const Tracciato& tracciatoTelmod() {
    // 120+22+112+2+2+2+252 = 512 wire bytes.
    static const Tracciato t("120*u8, 11*u16@120, 112*u8@142, u16@254, 2*u8, u16@258, 252*u8@260");
    return verificato(t, 512, kDimProgTelmod);
}

const Tracciato& tracciatoComunicatore() {
    // 469*u8 covers image bytes 0..468 and u16@470 skips byte 469, so the wire carries 469+2+41 =
    // 512 bytes.
    static const Tracciato t("469*u8, u16@470, 41*u8@472");
    return verificato(t, 512, kDimComunicatore);
}

const Tracciato& tracciatoSirena() {
    // 2+2+12+4+12 = 32 wire bytes.
    static const Tracciato t("2*u8, u16, 12*u8, u32@16, 12*u8@20");
    return verificato(t, 32, kDimSirena);
}

const Tracciato& tracciatoModuloArc() {
    // 2+6+3+4+1+8+40 = 64 wire bytes.
    static const Tracciato t("2*u8, 3*u16, 3*u8@8, u32@12, u8@16, 4*u16@18, 40*u8@26");
    return verificato(t, 64, kDimModuloArc);
}

}  // namespace talven
