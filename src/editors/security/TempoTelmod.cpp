/*
 * Decodes the Telmod transmission word into its mode and text, and backs the two choosers that
 * edit it. `ModelloPeriodoTelmod` splits bits 0..13 into hour, minute and, for weekly, day bytes
 * when it is built. It turns the day field off for a daily word and, after OK, puts the bits back
 * under the mode bits it was given. `ModelloRitardoTelmod` holds the delay as two bytes, low
 * first. Both constructors fill the bytes before calling `carica()`, so the fields load from the
 * converted values.
 */
#include "editors/security/TempoTelmod.h"

#include "text/Orari.h"

namespace talven::editors {

namespace {

// Where the chooser's fields sit in its bytes.
constexpr uint32_t kOre = 0, kMinuti = 1, kGiorno = 2, kRitardoTelmod = 0;

bool eSettimanale(uint16_t tempo) {
    return modoTrasmissioneTelmod(tempo) == ModoTrasmissioneTelmod::Settimanale;
}

DefEditore definizionePeriodo() {
    DefEditore e;
    e.titolo = "Periodo di trasmissione Telmod";
    e.idTitolo = 722;
    e.campi = {numero("ore", at(kOre, 1), "Ore", 31, 0, 23),
               numero("minuti", at(kMinuti, 1), "Minuti", 32, 0, 59),
               lista("giorno", at(kGiorno, 1), "Giorno", 34, kGiorniSettimana)};
    return e;
}

DefEditore definizioneRitardo() {
    DefEditore e;
    e.titolo = "Ritardo di trasmissione TELMOD";
    e.campi = {numero("ritardo", at(kRitardoTelmod, 2), "Ritardo", 0, 0, kRitardoMassimoTelmod)
                   .conUnita("minuti")};
    return e;
}

// The period's bits laid out for the chooser: hours and minutes of the time of day, and the day
// (weekly; a day beyond Sunday shows no selection and is kept).
std::array<uint8_t, 8> bytePeriodo(uint16_t tempo) {
    // Because 1440 is a multiple of 60, `v % 60` is the minute in both modes. Example: weekly
    // 0x4000 | 1925 gives hours 1925 % 1440 / 60 = 8, minutes 5 and day 1. A daily word always
    // shows day 0.
    const unsigned v = tempo & kBitPeriodoTelmod;
    std::array<uint8_t, 8> b{};
    b[kOre] = uint8_t(v % kMinutiGiornoTelmod / 60);
    b[kMinuti] = uint8_t(v % 60);
    b[kGiorno] = eSettimanale(tempo) ? uint8_t(v / kMinutiGiornoTelmod) : 0;
    return b;
}

std::array<uint8_t, 8> byteRitardo(uint16_t minuti) {
    // Low byte first, matching how `minuti()` reads the two bytes back.
    return {uint8_t(minuti), uint8_t(minuti >> 8)};
}

}  // namespace

ModoTrasmissioneTelmod modoTrasmissioneTelmod(uint16_t tempo) {
    if (tempo & kTrasmissioneGiornaliera) return ModoTrasmissioneTelmod::Giornaliera;
    if (tempo & kTrasmissioneSettimanale) return ModoTrasmissioneTelmod::Settimanale;
    return ModoTrasmissioneTelmod::Temporizzata;
}

std::string testoTempoTrasmissioneTelmod(uint16_t tempo) {
    const uint16_t v = tempo & kBitPeriodoTelmod;
    switch (modoTrasmissioneTelmod(tempo)) {
        case ModoTrasmissioneTelmod::Giornaliera:
            return testoOra(v);
        case ModoTrasmissioneTelmod::Settimanale:
            return testoOrarioSettimana(v);
        case ModoTrasmissioneTelmod::Temporizzata:
            break;
    }
    // In the timed mode neither mode bit is set, so the whole word is the delay. Example: 90 gives
    // "90 minuti".
    return std::to_string(tempo) + " minuti";
}

ModelloPeriodoTelmod::ModelloPeriodoTelmod(uint16_t tempo)
    : ModelloScelta(definizionePeriodo(), bytePeriodo(tempo)),
      originale_(tempo),
      settimanale_(eSettimanale(tempo)) {
    // Runs after the base constructor has stored the converted bytes, so the fields show those
    // bytes and not the raw word.
    carica();
}

bool ModelloPeriodoTelmod::abilitato(const DefCampo& c) const {
    // A daily word has no day, so its day byte is never edited and `tempo()` does not add it.
    if (c.chiave == "giorno" && !settimanale_) return false;
    return ModelloEditore::abilitato(c);
}

uint16_t ModelloPeriodoTelmod::tempo() const {
    unsigned v = byte[kOre] * 60u + byte[kMinuti];
    if (settimanale_) v += byte[kGiorno] * kMinutiGiornoTelmod;
    // Only a stored day beyond Sunday, kept as it was, can overflow the bits: keep the value.
    if (v > kBitPeriodoTelmod) return originale_;
    // Bits 14 and 15 come from the word the chooser was opened with, so the mode never changes
    // here. Example: daily 0x8000 set to 08:05 gives 0x8000 | 485 = 0x81E5.
    return uint16_t((originale_ & ~kBitPeriodoTelmod) | v);
}

ModelloRitardoTelmod::ModelloRitardoTelmod(uint16_t minuti)
    : ModelloScelta(definizioneRitardo(), byteRitardo(minuti)) {
    carica();
}

uint16_t ModelloRitardoTelmod::minuti() const {
    // Rebuilds the little-endian pair written by `byteRitardo`.
    return uint16_t(byte[kRitardoTelmod] | byte[kRitardoTelmod + 1] << 8);
}

}  // namespace talven::editors
