// The factory state of a configuration document.

#include <cstring>
#include <memory>
#include <stdexcept>

#include "app/Impostazioni.h"
#include "model/Predefiniti.h"

namespace talven {

namespace {

// Each helper builds one Predefinito of fixed width 1, 2 or 4 bytes repeated conteggio times; txt
// sets width 0 and uses conteggio as the text length, which applicaPredefiniti reads as one byte
// per character.
constexpr Predefinito u8v(uint32_t offset, uint32_t valore, uint32_t conteggio = 1) {
    return {offset, 1, valore, conteggio};
}
constexpr Predefinito u16v(uint32_t offset, uint32_t valore, uint32_t conteggio = 1) {
    return {offset, 2, valore, conteggio};
}
constexpr Predefinito u32v(uint32_t offset, uint32_t valore, uint32_t conteggio = 1) {
    return {offset, 4, valore, conteggio};
}
constexpr Predefinito txt(uint32_t offset, uint32_t lunghezza, const char* testo) {
    return {offset, 0, 0, lunghezza, testo};
}

// Name fields are filled with this character, one per byte.
constexpr uint8_t kInterrogativo = '?';

// Lays the same fields into `numero` records of `passo` bytes from `base`.
void applicaRecord(uint8_t* blocco, size_t dimensione, size_t base, size_t passo, size_t numero,
                   std::span<const Predefinito> voci) {
    // The whole run is checked before any record is written: 20 records of 18 bytes from 100 need
    // dimensione of at least 460, otherwise std::out_of_range is thrown and this call writes
    // nothing.
    if (base + passo * numero > dimensione) throw std::out_of_range("default records");
    // Each record is passed passo as its own size, so a table entry whose field runs past one
    // record throws rather than spilling into the next.
    for (size_t i = 0; i < numero; ++i) applicaPredefiniti(blocco + base + i * passo, passo, voci);
}

// ---- Records shared by both main images -------------------------------------------------

constexpr Predefinito kCodiceDaOut1[] = {
    u16v(codice::kOut1, 0),           u16v(codice::kOut2, 0),
    u16v(codice::kAutovariazione, 0), u8v(codice::kModoUscite, 0),
    u8v(codice::kBloccoTotale, 0),    u8v(codice::kPermessoTotale, 127),
    u8v(codice::kOkAccensione, 1),    u8v(codice::kSbloccoOra, 0),
    u8v(codice::kBloccoOra, 0),       u8v(codice::kNome, kInterrogativo, codice::kLunghezzaNome),
};
// Laid only for the first user code; ripristinaCodice picks between this table and the next by
// primoUtente.
constexpr Predefinito kCodicePrimoUtente[] = {
    u32v(codice::kCodice, 0x40271593),
    u32v(codice::kLivelli, 0x3FFFDFFF),
    u32v(codice::kGruppi, 0xFFFFFFFF),
};
// The table for every user code after the first.
constexpr Predefinito kCodiceAltroUtente[] = {
    u32v(codice::kCodice, 0xFFFFFFFF),
    u32v(codice::kLivelli, 0x00000807),
    u32v(codice::kGruppi, 0),
};

// `tipo` (byte 0) differs by model and is laid apart.
constexpr Predefinito kLinea[] = {
    u8v(linea::kAttiva, 0),
    u32v(linea::kGruppi, 0),
    u8v(linea::kNome, kInterrogativo, linea::kLunghezzaNome),
    u16v(linea::kInerzialitaAnomalia, 5),
    u16v(linea::kAutoesclusione, 6),
    u16v(linea::kInibizioneAllarme, 120),
    u8v(linea::kOutAllarme, 3),
    u8v(linea::kOutTamper, 4),
    u8v(linea::kTolleranza, 30),
    u8v(linea::kVMinima, 10),
    u8v(linea::kVMassima, 100),
    u8v(linea::kDifferenziale, 10),
};

// Bytes of a group that this table does not name are zeroed by ripristinaGruppo before it is laid.
constexpr Predefinito kGruppo[] = {
    u8v(gruppo::kNome, kInterrogativo, gruppo::kLunghezzaNome),
    u8v(gruppo::kLogica, 0x20),
    u16v(gruppo::kTempoAnd, 60),
};

// The four timer record kinds: each sets its leading fields to all ones and a trailing field to 0;
// offsets are relative to one record, whose size comes from the kDim constants at the
// applicaRecord calls.
constexpr Predefinito kEventoTimer[] = {u16v(0, 0xFFFF), u32v(4, 0)};
constexpr Predefinito kVariazioneTimer[] = {u8v(0, 255), u8v(1, 255), u32v(4, 0)};
constexpr Predefinito kEventoTimerUscite[] = {u16v(0, 0xFFFF), u16v(2, 0)};
constexpr Predefinito kVariazioneTimerUscite[] = {u8v(0, 255), u8v(1, 255), u16v(2, 0)};

// Head, user codes, inputs, groups and timers: the part both main images share.
void ripristinaParteComune(uint8_t* p, size_t dim, const MappaComune& m, bool vestra) {
    // Head offsets come from the MappaComune, so the same code lays m.firma, m.linguaCentrale and
    // m.nomeSistema at each image's own positions.
    const Predefinito testa[] = {
        u16v(uint32_t(m.firma), 42330),
        u16v(uint32_t(m.linguaCentrale), 0),
        u8v(uint32_t(m.nomeSistema), kInterrogativo, kLunghezzaNomeSistema),
    };
    applicaPredefiniti(p, dim, testa);
    // Only index 0 gets the first-user defaults; m.numCodici sets how many codes are reset.
    for (size_t i = 0; i < m.numCodici; ++i)
        ripristinaCodice(p + m.codici + i * kDimCodice, i == 0);
    // Lines and groups use the fixed counts kNumLinee and kNumGruppi in both images, while their
    // base offsets come from the map.
    for (size_t i = 0; i < kNumLinee; ++i) ripristinaLinea(p + m.linee + i * kDimLinea, vestra);
    for (size_t i = 0; i < kNumGruppi; ++i) ripristinaGruppo(p + m.gruppi + i * kDimGruppo);
    // Timer tables go through applicaRecord, which checks the whole run against dim before
    // writing.
    applicaRecord(p, dim, m.eventiTimer, kDimEventoTimer, m.numEventiTimer, kEventoTimer);
    applicaRecord(p, dim, m.variazioniTimer, kDimVariazioneTimer, m.numVariazioniTimer,
                  kVariazioneTimer);
    applicaRecord(p, dim, m.eventiTimerUscite, kDimEventoTimerUscite, m.numEventiTimerUscite,
                  kEventoTimerUscite);
    applicaRecord(p, dim, m.variazioniTimerUscite, kDimVariazioneTimerUscite,
                  m.numVariazioniTimerUscite, kVariazioneTimerUscite);
    // Three arrays of 32 entries each, of one, two and two bytes, all set to 0.
    const Predefinito anticipo[] = {
        u8v(uint32_t(m.anticipoMinuti), 0, 32),
        u16v(uint32_t(m.anticipoUscite), 0, 32),
        u16v(uint32_t(m.riattivazioneTimer), 0, 32),
    };
    applicaPredefiniti(p, dim, anticipo);
}

// The daylight-saving rule (12 bytes at korval::kOraLegale and vestra::kOraLegale), the same
// in both main images.
constexpr Predefinito kRegolaOraLegale[] = {
    u16v(0, 120), u16v(2, 120), u8v(4, 6),  u8v(5, 6),  u8v(6, 4),
    u8v(7, 4),    u8v(8, 3),    u8v(9, 10), u8v(10, 1), u8v(11, 0),
};

// ---- Rest of ProgKorval -----------------------------------------------------------------

constexpr Predefinito kRestoKorval[] = {
    u8v(10228, 255, 4),
    u16v(10296, 672),
    u16v(10298, 60),
    u8v(10308, 255, 2),
    u16v(10310, 31),
    u8v(10316, 120),
    u8v(10317, 160),
    u8v(10318, 105),
    u8v(10319, 150),
    u16v(10320, 30),
    u16v(10322, 240),
    u16v(10324, 30),
    u16v(10326, 30),
    u16v(10328, 4),
    u16v(10332, 4),
    u16v(10336, 4),
    u16v(10340, 4),
    // Six main-board outputs of 6 bytes: the second word is 120, except on the fourth output.
    u16v(10346, 120),
    u16v(10352, 120),
    u16v(10358, 120),
    u16v(10364, 0),
    u16v(10370, 120),
    u16v(10376, 120),
    u8v(10386, 1),
    u8v(10391, 1),
    u32v(10392, 0xFFFFFFFF),
    u8v(10396, 1),
    u8v(10397, 1),
    u8v(10398, 1),
    u8v(10399, 68),
    u16v(10424, 5),
    u16v(10426, 5),
    u16v(10428, 4),
    u16v(10430, 5),
    u16v(10448, 1),
    u16v(10450, 10),
    u16v(10452, 4),
    u16v(10460, 35),
    u16v(10462, 8),
    u32v(10864, 21600),
    u8v(10876, 1, 32),
    u8v(11234, 0xAA, 13),
    u8v(11247, 255, 7),
    u8v(11260, 255, 528),
    u8v(12368, 255, 128),
    txt(12496, 20, "** KORVAL  KORVAL **"),
    txt(12516, 24, "local"),
    u8v(12577, 4),
    u8v(12578, 255, 4),
    u8v(13419, 192),
    u8v(13420, 168),
    u8v(13421, 0),
    u8v(13422, 10),
    u16v(13424, 1001),
    txt(13426, 8, "CLIENTE "),
    txt(13434, 8, "KORVAL  "),
    txt(13448, 6, kPasswordLanPredefinita),
    u8v(13488, 2),
    u8v(13489, 255, 4),
    u16v(13502, 0xFFFF, 28),
    u16v(13622, 600, 32),
};

// An SMS command record: sixteen '?' characters and a zero word, filling all 18 bytes of the
// stride used by ripristinaProgKorval.
constexpr Predefinito kComandoSms[] = {u8v(0, kInterrogativo, 16), u16v(16, 0)};
// A thermostat record: 16 name characters, 84 bytes of 119 covering 16 to 99, then single bytes at
// 100 to 104.
constexpr Predefinito kTermostato[] = {
    u8v(0, kInterrogativo, 16),
    u8v(16, 119, 84),
    u8v(100, 16),
    u8v(101, 0),
    u8v(102, 0),
    u8v(103, 0),
    u8v(104, 5),
};

// Absolute offsets in ProgKorval, laid after the SMS commands and thermostats, in the same order
// as in ripristinaProgKorval.
constexpr Predefinito kRestoKorval2[] = {
    u8v(14926, 2),   u8v(14927, 255, 4), u8v(14934, 60),    u8v(14935, 10),    u8v(15228, 3),
    u8v(15232, 255), u8v(15233, 255),    u8v(15241, 10, 8), u8v(15249, 50, 8),
};

// A shutter zone: 14 words from 18 cover bytes 18 to 45, bytes 46 and 47 stay at the cleared 0,
// and a dword sits at 48.
constexpr Predefinito kZonaTapparelle[] = {
    u8v(0, kInterrogativo, 16),
    u16v(16, 0),
    u16v(18, 0xFFFF, 14),
    u32v(48, 0),
};

// Text fields here are padded to their full length with spaces, so "CARICO 1" fills 16 bytes with
// eight trailing spaces.
constexpr Predefinito kRestoKorval3[] = {
    u8v(15476, 3),
    txt(15478, 40, "RICHIESTA ASSISTENZA TECNICA PERIODICA  "),
    u8v(15528, 255, 4),
    u8v(15544, 60),
    u8v(15545, 30),
    txt(15566, 16, "CARICO 1"),
    txt(15582, 16, "CARICO 2"),
    txt(15598, 16, "CARICO 3"),
    txt(15614, 16, "CARICO 4"),
    txt(15630, 16, "CARICO 5"),
    txt(15646, 16, "CARICO 6"),
    txt(15662, 16, "CARICO 7"),
    txt(15678, 16, "CARICO 8"),
    u8v(15694, 255, 4),
};

// ---- Rest of ProgVestra -----------------------------------------------------------------

constexpr Predefinito kRestoVestra[] = {
    u8v(111828, 255, 4),      u16v(111896, 672), u16v(111898, 60),  u16v(111910, 31),
    u8v(111916, 120),         u8v(111917, 160),  u8v(111918, 105),  u8v(111919, 150),
    u16v(111920, 30),         u16v(111922, 240), u16v(111924, 30),  u16v(111926, 30),
    u16v(111928, 4),          u16v(111932, 4),   u16v(111936, 4),   u16v(111940, 4),
    u16v(111946, 120),        u16v(111952, 120), u16v(111958, 120), u16v(111964, 0),
    u16v(111970, 120),        u16v(111976, 120), u16v(112048, 1),   u8v(112083, 1),
    u32v(112084, 0xFFFFFFFF), u8v(112088, 1),    u8v(112089, 1),    u8v(112090, 1),
    u16v(112116, 5),          u16v(112118, 5),   u16v(112120, 4),   u16v(112122, 4),
    u16v(112140, 1),          u16v(112142, 10),  u16v(112144, 4),   u16v(112152, 35),
    u16v(112154, 120),
};

// One serial port of 4 bytes: two zero bytes and a word of 18, matching the stride of 4 at the
// applicaRecord call.
constexpr Predefinito kPortaSeriale[] = {u8v(0, 0), u8v(1, 0), u16v(2, 18)};

// Laid after the serial ports; 500 dwords from 119276 cover 2000 bytes, up to 121275.
constexpr Predefinito kRestoVestra2[] = {
    u16v(112172, 8),
    u8v(118184, 0xAA, 50),
    u8v(118234, 255, 13),
    u32v(119276, 0xFFFFFFFF, 500),
    u32v(121856, 0xFFFFFFFF, 64),
    txt(122112, 20, "** VESTRA  VESTRA **"),
    txt(122132, 24, "local"),
};

// ---- Peripheral records -----------------------------------------------------------------

// `tipo` (16 bytes at 0) and the word at 1338 differ by model and are laid apart.
constexpr Predefinito kEspansioneInput[] = {
    u8v(espansioneInput::kAttiva, 0, 16),
    u32v(espansioneInput::kGruppi, 0, 16),
    u8v(espansioneInput::kNome, kInterrogativo, 16 * 32),
    u16v(espansioneInput::kInerzialitaAnomalia, 5, 16),
    u16v(espansioneInput::kAutoesclusione, 6, 16),
    u16v(espansioneInput::kInibizioneAllarme, 120, 16),
    u8v(espansioneInput::kOutAllarme, 3, 16),
    u8v(espansioneInput::kOutTamper, 4, 16),
    u8v(espansioneInput::kTolleranza, 30, 16),
    u8v(espansioneInput::kVMinima, 10, 16),
    u8v(espansioneInput::kVMassima, 100, 16),
    u8v(espansioneInput::kDifferenziale, 10, 16),
};
// Laid after the model word at 1338, starting at 1340 with six words of 120.
constexpr Predefinito kEspansioneInputImpostazioni[] = {
    u16v(1340, 120, 6), u16v(1364, 672), u16v(1366, 60), u8v(1374, 120),
    u8v(1375, 160),     u8v(1376, 105),  u8v(1377, 150), u16v(1378, 30),
    u16v(1380, 240),    u16v(1382, 30),  u16v(1384, 30), u16v(1386, 4),
    u16v(1390, 4),      u16v(1394, 4),   u16v(1398, 4),  u16v(1410, 1),
};
// Vestra-only word; ripristinaEspansioneInput applies it between the settings and
// kEspansioneInputFine.
constexpr Predefinito kEspansioneInputVestra[] = {u16v(1412, 0)};
constexpr Predefinito kEspansioneInputFine[] = {u8v(1414, 90), u8v(1416, 30)};
// Korval-only byte, laid last.
constexpr Predefinito kEspansioneInputKorval[] = {u8v(2049, 4)};

// Fifteen words from 0 cover bytes 0 to 29, a single word sits at 30, and sixteen words from 32
// cover 32 to 63; both models share this table, and only byte 509 is added on Korval.
constexpr Predefinito kEspansioneOutput[] = {
    u16v(0, 1, 15), u16v(30, 18), u16v(32, 120, 16), u8v(417, 30), u8v(511, 0xA5),
};
constexpr Predefinito kEspansioneOutputKorval[] = {u8v(509, 4)};

// Single bytes from 0 to 20, a word at 22, bytes 24 to 28, and 100 zero bytes from 32 to 131;
// bytes 21 and 29 to 31 keep the 0 that azzera gives them.
constexpr Predefinito kTerminale[] = {
    u8v(0, 0),      u8v(1, 255), u8v(2, 1),   u8v(3, 20),  u8v(4, 0),  u8v(5, 10),  u8v(6, 2),
    u8v(7, 1),      u8v(8, 1),   u8v(9, 2),   u8v(10, 33), u8v(11, 0), u8v(12, 4),  u8v(13, 170),
    u8v(14, 70),    u8v(15, 4),  u8v(16, 0),  u8v(17, 0),  u8v(18, 0), u8v(19, 0),  u8v(20, 12),
    u16v(22, 7395), u8v(24, 4),  u8v(25, 24), u8v(26, 5),  u8v(27, 7), u8v(28, 26), u8v(32, 0, 100),
};

// Runs cover every byte from 0 to 511 in order, with 270 plus 241 ending at 510 before the single
// byte at 511.
constexpr Predefinito kProgTelmod[] = {
    u8v(0, 255, 100),
    u8v(100, 9, 10),
    u8v(110, 2, 10),
    u8v(120, 0, 20),
    u16v(140, 1),
    u8v(142, 3),
    u8v(143, 0),
    u8v(144, 6, 10),
    u8v(154, 0, 10),
    u8v(164, 5, 10),
    u8v(174, kInterrogativo, 80),
    u16v(254, 120),
    u8v(256, 0, 4),
    u8v(260, '0', 10),
    u8v(270, 0, 241),
    u8v(511, 0xA5),
};

// The default GPRS access point is a placeholder name the installer replaces.
constexpr Predefinito kComunicatore[] = {
    u8v(0, 255, 200),
    u8v(200, 0, 10),
    u8v(210, 68, 10),
    u8v(220, 45, 48),
    u8v(268, 0, 4),
    u8v(272, 2),
    u8v(273, 60),
    u8v(274, 10),
    u8v(275, 0, 3),
    u8v(278, 5),
    u8v(279, 17, 3),
    u8v(282, 34, 3),
    u8v(285, 0, 26),
    u8v(311, 4),
    u8v(312, 0, 3),
    u8v(315, 255, 10),
    u8v(325, 0, 86),
    u8v(411, 3),
    u8v(412, 4),
    u8v(413, 0, 10),
    u8v(423, 20),
    u8v(424, 0, 3),
    u8v(427, 30),
    u8v(428, 1),
    txt(429, 20, "apn.default"),
    txt(449, 20, ""),
    u16v(470, 80),
    u8v(472, 0, 41),
};

// One 80-byte channel record; bytes 1 to 3 and 78 to 79 are not named and stay 0 after azzera.
constexpr Predefinito kCanaleVolan[] = {
    u8v(0, 0),   u8v(4, 0, 12), u8v(16, kInterrogativo, 32),
    u16v(48, 0), u16v(50, 6),   u8v(52, 0, 12),
    u8v(64, 3),  u8v(65, 4),    u8v(66, 0, 12),
};
// These start at 12800, right after 160 channel records of 80 bytes, and run on to byte 17183.
constexpr Predefinito kRadioVolanTabelle[] = {
    u8v(12800, 0, 162),
    u8v(12962, kInterrogativo, 3200),
    u8v(16162, 0, 1022),
};

// Every byte from 0 to 31 is named: the run of 7 from 25 reaches 31.
constexpr Predefinito kSirena[] = {
    u8v(0, 0),  u8v(1, 4),  u16v(2, 180), u8v(4, 6),     u8v(5, 1),   u8v(6, 56),
    u8v(7, 0),  u8v(8, 2),  u8v(9, 60),   u8v(10, 0, 5), u8v(15, 1),  u32v(16, 0xFFFFFFFF),
    u8v(20, 0), u8v(21, 0), u8v(22, 1),   u8v(23, 0),    u8v(24, 50), u8v(25, 0, 7),
};

// Only bytes 1 and 26 differ from 0; azzeraEApplica clears the rest first.
constexpr Predefinito kModuloArc[] = {u8v(1, 4), u8v(26, 10)};

// Every byte from 0 to 1023 is named; the six texts of 64 bytes fill 72 to 455, each padded with
// spaces.
constexpr Predefinito kTerminaleOrizzonte[] = {
    u8v(0, 0),
    u8v(1, 0),
    u8v(2, 1),
    u8v(3, 255),
    u8v(4, 0),
    u8v(5, 0),
    u16v(6, 7395),
    u32v(8, 393),
    u32v(12, 0xFFFFFFFF),
    u8v(16, 18),
    u8v(17, 19),
    u8v(18, 21),
    u8v(19, 22),
    u8v(20, 24),
    u8v(21, 4),
    u8v(22, 7),
    u8v(23, 26),
    u8v(24, 30),
    u8v(25, 0, 47),
    txt(72, 64, "Attivazione in modo GIORNO 1"),
    txt(136, 64, "Attivazione in modo GIORNO 2"),
    txt(200, 64, "Attivazione in modo GIORNO 3"),
    txt(264, 64, "Attivazione in modo NOTTE 1"),
    txt(328, 64, "Attivazione in modo NOTTE 2"),
    txt(392, 64, "Attivazione in modo NOTTE 3"),
    u8v(456, 0, 8),
    u16v(464, 0x800E),
    u8v(466, 0, 558),
};

template <size_t N>
void applica(Blocco<N>& b, std::span<const Predefinito> voci) {
    // Uses the block's template size N as the bound for every entry.
    applicaPredefiniti(b.dati(), N, voci);
}

// Clears a whole block before its defaults: what no default names is 0.
template <size_t N>
void azzera(Blocco<N>& b) {
    b.byte.fill(0);
}

// A block whose defaults are one table: cleared, then the table laid.
template <size_t N>
void azzeraEApplica(Blocco<N>& b, std::span<const Predefinito> voci) {
    azzera(b);
    applica(b, voci);
}

}  // namespace

// Each entry is bounds-checked just before it is written, so a throw leaves earlier entries of the
// same table already laid. Text entries count one byte per character: txt(12516, 24, "local")
// writes the five letters and 19 spaces, and a longer text is cut at conteggio. Numeric entries
// write valore little-endian into each of conteggio consecutive slots.
void applicaPredefiniti(uint8_t* base, size_t dimensione, std::span<const Predefinito> voci) {
    for (const auto& v : voci) {
        size_t larghezza = v.testo ? 1 : v.larghezza;
        if (v.offset + size_t(larghezza) * v.conteggio > dimensione)
            throw std::out_of_range("default outside its block");
        uint8_t* p = base + v.offset;
        if (v.testo) {
            size_t n = std::strlen(v.testo);
            for (size_t i = 0; i < v.conteggio; ++i) p[i] = uint8_t(i < n ? v.testo[i] : ' ');
            continue;
        }
        for (size_t i = 0; i < v.conteggio; ++i) scriviLE(p + i * larghezza, larghezza, v.valore);
    }
}

void ripristinaCodice(uint8_t* record, bool primoUtente) {
    // The per-user table goes first and the shared fields second.
    applicaPredefiniti(record, kDimCodice, primoUtente ? kCodicePrimoUtente : kCodiceAltroUtente);
    applicaPredefiniti(record, kDimCodice, kCodiceDaOut1);
}

void ripristinaLinea(uint8_t* record, bool vestra) {
    // Bytes 2-3 hold nothing and are left as they are.
    std::memset(record + linea::kGruppi, 0, kDimLinea - linea::kGruppi);
    record[linea::kTipo] = vestra ? 3 : 0;
    applicaPredefiniti(record, kDimLinea, kLinea);
}

void ripristinaGruppo(uint8_t* record) {
    std::memset(record, 0, kDimGruppo);
    applicaPredefiniti(record, kDimGruppo, kGruppo);
}

void ripristinaEspansioneInput(uint8_t* record, bool vestra) {
    // The record size differs by model, and every entry is checked against it.
    size_t dim = vestra ? kDimEspansioneInputVestra : kDimEspansioneInputKorval;
    std::memset(record, 0, dim);
    // The model-dependent pair: sixteen tipo bytes (3 on Vestra, 0 on Korval) and the word at 1338
    // (2 or 0); first(1) lays the tipo bytes before the shared table and last(1) lays the word
    // after it.
    const Predefinito modello[] = {u8v(espansioneInput::kTipo, vestra ? 3 : 0, 16),
                                   u16v(1338, vestra ? 2 : 0)};
    applicaPredefiniti(record, dim, std::span(modello).first(1));
    applicaPredefiniti(record, dim, kEspansioneInput);
    applicaPredefiniti(record, dim, std::span(modello).last(1));
    applicaPredefiniti(record, dim, kEspansioneInputImpostazioni);
    if (vestra) applicaPredefiniti(record, dim, kEspansioneInputVestra);
    applicaPredefiniti(record, dim, kEspansioneInputFine);
    if (!vestra) applicaPredefiniti(record, dim, kEspansioneInputKorval);
}

void ripristinaEspansioneOutput(uint8_t* record, bool vestra) {
    std::memset(record, 0, kDimEspansioneOutput);
    applicaPredefiniti(record, kDimEspansioneOutput, kEspansioneOutput);
    if (!vestra) applicaPredefiniti(record, kDimEspansioneOutput, kEspansioneOutputKorval);
}

void ripristinaTerminale(Terminale& t) {
    azzeraEApplica(t, kTerminale);
}
void ripristinaSirena(Sirena& s) {
    azzeraEApplica(s, kSirena);
}
void ripristinaModuloArc(ModuloArc& m) {
    azzeraEApplica(m, kModuloArc);
}
void ripristinaTerminaleOrizzonte(TerminaleOrizzonte& t) {
    azzeraEApplica(t, kTerminaleOrizzonte);
}

void ripristinaProgKorval(ProgKorval& p) {
    // Clearing first leaves every unnamed byte at 0; the common part then goes in through
    // kMappaKorval before the tables of absolute offsets.
    azzera(p);
    uint8_t* d = p.dati();
    ripristinaParteComune(d, kDimProgKorval, kMappaKorval, false);
    applica(p, kRestoKorval);
    // Stride 12 and count 1 make one record, checked against the block like the others.
    applicaRecord(d, kDimProgKorval, korval::kOraLegale, 12, 1, kRegolaOraLegale);
    // 20 SMS commands of 18 bytes; 8 thermostats and 4 shutter zones follow with their own
    // strides.
    applicaRecord(d, kDimProgKorval, korval::kComandiSms, 18, 20, kComandoSms);
    applicaRecord(d, kDimProgKorval, korval::kTermostati, korval::kDimTermostato, 8, kTermostato);
    applica(p, kRestoKorval2);
    applicaRecord(d, kDimProgKorval, korval::kTapparelle, korval::kDimZonaTapparelle, 4,
                  kZonaTapparelle);
    applica(p, kRestoKorval3);
}

void ripristinaProgVestra(ProgVestra& p) {
    azzera(p);
    uint8_t* d = p.dati();
    // Vestra's common part uses kMappaVestra and vestra true, which sets line tipo to 3.
    ripristinaParteComune(d, kDimProgVestra, kMappaVestra, true);
    applica(p, kRestoVestra);
    // Four serial ports of 4 bytes each.
    applicaRecord(d, kDimProgVestra, vestra::kPorteSeriali, 4, 4, kPortaSeriale);
    applica(p, kRestoVestra2);
    applicaRecord(d, kDimProgVestra, vestra::kOraLegale, 12, 1, kRegolaOraLegale);
}

void ripristinaRadioVolan(RadioVolan& r) {
    azzera(r);
    // 160 channels of 80 bytes fill bytes 0 to 12799 before the tables.
    applicaRecord(r.dati(), kDimRadioVolan, 0, 80, 160, kCanaleVolan);
    applica(r, kRadioVolanTabelle);
}

void ripristinaProgTelmod(ProgTelmod& t) {
    azzeraEApplica(t, kProgTelmod);
}
void ripristinaComunicatore(Comunicatore& c) {
    azzeraEApplica(c, kComunicatore);
}

namespace {

// Lays every default, in the factory order, from the tables above.
void posaPredefiniti(DocumentoTalven& d) {
    // Every block of both models is reset, whatever tipoCentrale holds.
    ripristinaProgKorval(d.progKorval);
    ripristinaRadioVolan(d.radioVolan);
    // Korval expansion tables are reset up to kMaxEspansioniKorval records, and the Vestra ones
    // over their whole range below.
    for (size_t i = 0; i < kMaxEspansioniKorval; ++i) {
        ripristinaEspansioneInput(d.espansioniInputKorval[i].dati(), false);
        ripristinaEspansioneOutput(d.espansioniOutputKorval[i].dati(), false);
    }
    for (auto& s : d.sirene) ripristinaSirena(s);
    for (auto& m : d.moduliArc) ripristinaModuloArc(m);
    for (auto& t : d.terminaliOrizzonte) ripristinaTerminaleOrizzonte(t);

    ripristinaProgVestra(d.progVestra);
    ripristinaProgTelmod(d.progTelmod);
    ripristinaComunicatore(d.comunicatore);
    for (auto& e : d.espansioniInputVestra) ripristinaEspansioneInput(e.dati(), true);
    for (auto& e : d.espansioniOutputVestra) ripristinaEspansioneOutput(e.dati(), true);
    for (auto& t : d.terminali) ripristinaTerminale(t);

    // Each of the ten note lists below is filled with kNotaPredefinita.
    auto note = [](auto& lista) { lista.fill(kNotaPredefinita); };
    note(d.annotazioni.noteTerminali);
    note(d.annotazioni.noteEspansioniInput);
    note(d.annotazioni.noteEspansioniOutput);
    note(d.annotazioni.noteUtentiComunicatore);
    note(d.annotazioni.noteUsciteEspansioniOutput);
    note(d.annotazioni.noteUsciteEspansioniInput);
    note(d.annotazioni.noteUsciteKorval);
    note(d.annotazioni.noteSistema);
    note(d.annotazioni.noteSirene);
    note(d.annotazioni.noteModuliArc);

    // All counts and presences start at 0, so a new document has no peripheral in use, and the
    // panel type is set to Korval.
    d.numEspansioniInput = d.numEspansioniOutput = d.numTerminali = d.numSirene = d.numModuliArc =
        0;
    d.numControlliPotenza = 0;
    d.presenzaVolan = 0;
    d.presenzaTelmod = d.presenzaComunicatore = 0;
    d.tipoCentrale = kCentraleKorval;
    d.versioneLite = 0;
    d.codiceFile = 0;
}

}  // namespace

void DocumentoTalven::ripristina() {
    // The factory image is laid once and copied from then on: a file load starts with it.
    static const std::unique_ptr<const DocumentoTalven> fabbrica = [] {
        auto d = std::make_unique<DocumentoTalven>();
        posaPredefiniti(*d);
        return d;
    }();
    *this = *fabbrica;
}

}  // namespace talven
