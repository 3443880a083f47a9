#pragma once
// Sizes of the image blocks and the byte offsets of the fields and tables inside them. Offsets are
// binding: the ".kv" file, the panel transfers and the editors all address fields through them.

#include <cstddef>
#include <cstdint>

namespace talven {

// ---- Block and record sizes, record counts -------------------------------------------------
inline constexpr size_t kDimProgKorval = 16760;
inline constexpr size_t kDimProgVestra = 123700;
inline constexpr size_t kDimEspansioneInputKorval = 2052;
inline constexpr size_t kDimEspansioneInputVestra = 2048;
inline constexpr size_t kDimEspansioneOutput = 512;
inline constexpr size_t kDimTerminale = 132;
inline constexpr size_t kDimProgTelmod = 512;
inline constexpr size_t kDimComunicatore = 514;
inline constexpr size_t kDimRadioVolan = 17184;
inline constexpr size_t kDimSirena = 32;
inline constexpr size_t kDimModuloArc = 68;
inline constexpr size_t kDimTerminaleOrizzonte = 1024;

inline constexpr size_t kMaxEspansioniKorval = 16;   // of each kind
inline constexpr size_t kMaxEspansioniVestra = 256;  // of each kind
inline constexpr size_t kMaxTerminali = 256;
inline constexpr size_t kMaxSirene = 8;
inline constexpr size_t kMaxModuliArc = 128;
inline constexpr size_t kMaxTerminaliOrizzonte = 32;

// ---- Records shared by both main images ----------------------------------------------------
inline constexpr size_t kDimCodice = 40;
inline constexpr size_t kDimLinea = 84;
inline constexpr size_t kDimGruppo = 68;
inline constexpr size_t kDimEventoTimer = 8;
inline constexpr size_t kDimVariazioneTimer = 8;
inline constexpr size_t kDimEventoTimerUscite = 4;
inline constexpr size_t kDimVariazioneTimerUscite = 4;
inline constexpr size_t kNumLinee = 16;
inline constexpr size_t kNumGruppi = 32;

// User code `Codice`.
namespace codice {
inline constexpr size_t kCodice = 0, kLivelli = 4, kGruppi = 8, kOut1 = 12, kOut2 = 14,
                        kAutovariazione = 16, kModoUscite = 18, kBloccoTotale = 19,
                        kPermessoTotale = 20, kOkAccensione = 21, kSbloccoOra = 22, kBloccoOra = 23,
                        kNome = 24;
inline constexpr size_t kLunghezzaNome = 16;
}  // namespace codice

// Main-board input `Linea`.
namespace linea {
inline constexpr size_t kTipo = 0, kAttiva = 1, kGruppi = 4, kNome = 8, kInerzialitaAnomalia = 40,
                        kNumeroImpulsiAnomalia = 42, kIntegrazioneImpulsi = 44,
                        kInibizioneImpulsi = 46, kStato = 48, kAutoesclusione = 50,
                        kRitardoUscita = 52, kRitardoIngresso = 54, kOutPreallarme = 56,
                        kOutUscita = 58, kOutIngresso = 60, kOutCortesia = 62,
                        kInibizioneAllarme = 64, kOutAllarme = 66, kOutTamper = 67, kControlli = 68,
                        kAllarmeParziale = 69, kOutParziale = 70, kTolleranza = 78, kVMinima = 79,
                        kVMassima = 80, kDifferenziale = 81, kOpzioni = 82;
inline constexpr size_t kLunghezzaNome = 32;
}  // namespace linea

// Group `Gruppo`.
namespace gruppo {
inline constexpr size_t kNome = 0, kLogica = 32, kOutAllarme = 33, kLineeOrAnd = 34, kTempoAnd = 66;
inline constexpr size_t kLunghezzaNome = 32;
}  // namespace gruppo

// Input expansion `EspansioneInput`: one array of 16 per field, element i for input i+1.
namespace espansioneInput {
inline constexpr size_t kTipo = 0, kAttiva = 16, kGruppi = 32, kNome = 96,
                        kInerzialitaAnomalia = 608, kNumeroImpulsiAnomalia = 640,
                        kIntegrazioneImpulsi = 672, kInibizioneImpulsi = 704, kStato = 736,
                        kAutoesclusione = 768, kRitardoUscita = 800, kRitardoIngresso = 832,
                        kOutPreallarme = 864, kOutUscita = 896, kOutIngresso = 928,
                        kOutCortesia = 960, kInibizioneAllarme = 992, kOutAllarme = 1024,
                        kOutTamper = 1040, kControlli = 1056, kAllarmeParziale = 1072,
                        kOutParziale = 1088, kTolleranza = 1216, kVMinima = 1232, kVMassima = 1248,
                        kDifferenziale = 1264, kOpzioni = 1280, kOutEspAllarme = 1312,
                        kOutEspTamper = 1417,
                        kSireneLinea = 1534;  // Korval only
}  // namespace espansioneInput

// ---- The layout both main images share; only the offsets and counts differ -----------------
struct MappaComune {
    size_t firma = 0;
    size_t linguaCentrale = 2;
    size_t nomeSistema = 4;  // 80 characters
    size_t codici;           // Codice records
    size_t numCodici;
    size_t linee;   // 16 Linea records
    size_t gruppi;  // 32 Gruppo records
    size_t eventiTimer;
    size_t numEventiTimer;
    size_t variazioniTimer;
    size_t numVariazioniTimer;
    size_t anticipoMinuti;      // 32 × u8
    size_t anticipoUscite;      // 32 × u16
    size_t riattivazioneTimer;  // 32 × u16
    size_t eventiTimerUscite;
    size_t numEventiTimerUscite;
    size_t variazioniTimerUscite;
    size_t numVariazioniTimerUscite;
    size_t noctaviaUscite;    // 16 × u16
    size_t noctaviaSecondi;   // 16 × u16
    size_t noctaviaFinestra;  // 4 × u8
    size_t gruppiAutomatici;  // 8 × (u32 pilota, u32 servi)
    size_t checkBatterie;     // 10 bytes
    size_t alimentazioni;     // 28 bytes
    size_t usciteScheda;      // 6 × (u16, u16, u8, u8)
};

inline constexpr size_t kLunghezzaNomeSistema = 80;
inline constexpr size_t kNumUsciteScheda = 6;
inline constexpr size_t kDimUscitaScheda = 6;

inline constexpr MappaComune kMappaKorval{.codici = 84,
                                          .numCodici = 100,
                                          .linee = 4084,
                                          .gruppi = 5428,
                                          .eventiTimer = 7604,
                                          .numEventiTimer = 100,
                                          .variazioniTimer = 8404,
                                          .numVariazioniTimer = 50,
                                          .anticipoMinuti = 8804,
                                          .anticipoUscite = 8836,
                                          .riattivazioneTimer = 8900,
                                          .eventiTimerUscite = 8964,
                                          .numEventiTimerUscite = 200,
                                          .variazioniTimerUscite = 9764,
                                          .numVariazioniTimerUscite = 100,
                                          .noctaviaUscite = 10164,
                                          .noctaviaSecondi = 10196,
                                          .noctaviaFinestra = 10228,
                                          .gruppiAutomatici = 10232,
                                          .checkBatterie = 10296,
                                          .alimentazioni = 10316,
                                          .usciteScheda = 10344};

inline constexpr MappaComune kMappaVestra{.codici = 84,
                                          .numCodici = 2000,
                                          .linee = 80084,
                                          .gruppi = 81428,
                                          .eventiTimer = 83604,
                                          .numEventiTimer = 400,
                                          .variazioniTimer = 86804,
                                          .numVariazioniTimer = 100,
                                          .anticipoMinuti = 87604,
                                          .anticipoUscite = 87636,
                                          .riattivazioneTimer = 87700,
                                          .eventiTimerUscite = 87764,
                                          .numEventiTimerUscite = 5000,
                                          .variazioniTimerUscite = 107764,
                                          .numVariazioniTimerUscite = 1000,
                                          .noctaviaUscite = 111764,
                                          .noctaviaSecondi = 111796,
                                          .noctaviaFinestra = 111828,
                                          .gruppiAutomatici = 111832,
                                          .checkBatterie = 111896,
                                          .alimentazioni = 111916,
                                          .usciteScheda = 111944};

// ---- Rest of ProgKorval ---------------------------------------------------------------------
namespace korval {
inline constexpr size_t kNumEspansioniInput = 10380;   // u8, then 2 bytes of bus bits
inline constexpr size_t kNumEspansioniOutput = 10383;  // u8, then 2 bytes of bus bits
inline constexpr size_t kNumTerminali = 10386;         // u8, then 4 bytes of bus bits
inline constexpr size_t kAttivazioniManuali = 10391;   // 8 bytes
inline constexpr size_t kOpzioni = 10399;
inline constexpr size_t kGuasti = 10404;
inline constexpr size_t kFusibili = 10432;
inline constexpr size_t kCodiciErratiAllarme = 10450;
inline constexpr size_t kUsciteErroreCodice = 10452;  // 4 × u16
inline constexpr size_t kVisualizzazioneCodici = 10460;
inline constexpr size_t kUscitaStatoSistema = 10462;
inline constexpr size_t kRondaRapina = 10464;                // 6 × 32 × u16
inline constexpr size_t kOraLegale = 10848;                  // 12 bytes
inline constexpr size_t kMagnolia = 10860;                   // 4 × u32
inline constexpr size_t kByteGruppi = 10876;                 // 32 × u8
inline constexpr size_t kCodiciPilotaAbilitati = 10908;      // 13 bytes
inline constexpr size_t kCodicePilotaLinea = 10921;          // 16 × u8
inline constexpr size_t kInputPilotaLinea = 10938;           // 16 × u16
inline constexpr size_t kUscitaStatoCodicePilota = 10970;    // 100 × u16
inline constexpr size_t kUscitaTerminale = 11170;            // 32 × u16
inline constexpr size_t kBitEventiTimer = 11234;             // 13 × u8
inline constexpr size_t kBitVariazioniTimer = 11247;         // 7 × u8
inline constexpr size_t kTerminaliTagra = 11254;             // 4 × u8
inline constexpr size_t kGruppiTerminale = 11260;            // 32 × u32
inline constexpr size_t kTerminaliUtente = 11388;            // 100 × u32
inline constexpr size_t kAutoriattivazione = 11788;          // 32 × u16
inline constexpr size_t kUsciteAllarme = 11852;              // 32 × 8 × u16
inline constexpr size_t kTerminaliSottoCodice = 12364;       // 4 × u8
inline constexpr size_t kGruppiAttivabiliTerminale = 12368;  // 32 × u32
inline constexpr size_t kStringaDisplay = 12496;             // 20 characters
inline constexpr size_t kCartellaMappe = 12516;              // 24 characters
inline constexpr size_t kTipoComunicatore = 12540;           // u8, bus byte at 12541
inline constexpr size_t kModelloTerminale = 12542;           // 32 × u8
inline constexpr size_t kBeepRitardi = 12578;                // 4 × u8
inline constexpr size_t kOpzioniRadio = 12582;
inline constexpr size_t kImpostazioniRadio = 12584;   // outTx, codiceRadio, 8 output references
inline constexpr size_t kTastiParziale1 = 12604;      // 100 × u32
inline constexpr size_t kTastiParziale2 = 13004;      // 100 × u32
inline constexpr size_t kOutVariazioneStato = 13404;  // 4 × u16
inline constexpr size_t kOutRadiocheck = 13412;
inline constexpr size_t kTerminaliParzializzazione = 13414;  // 4 × u8
inline constexpr size_t kOpzioniRete = 13418;                // u8, then the IP address at 13419
inline constexpr size_t kIndirizzoIP = 13419;                // 4 × u8
inline constexpr size_t kImpostazioniRete = 13424;           // 30 bytes
inline constexpr size_t kPortaIP = 13424;
inline constexpr size_t kPasswordRete = 13448;  // 6 characters
inline constexpr size_t kGruppiUscita = 13456;  // 6 × u32
inline constexpr size_t kAndGruppi = 13480;     // 6 × u8
inline constexpr size_t kIrrigazione = 13488;   // 208 bytes
inline constexpr size_t kComandiSms = 13696;    // 20 × (16 characters, u16)
inline constexpr size_t kSondeCalidra = 14056;  // count u8, 4 bytes of bus bits
inline constexpr size_t kNumModuliArc = 14061;  // u8, then 16 bytes of bus bits
inline constexpr size_t kTermostati = 14078;    // 8 × 106 bytes
inline constexpr size_t kDimTermostato = 106;
inline constexpr size_t kOpzioniRiscaldamento = 14926;  // 5 × u8
inline constexpr size_t kUscitaCaldaia = 14932;
inline constexpr size_t kVisualizzazioneTemperatura = 14934;  // 2 × u8
inline constexpr size_t kNumSirene = 14936;                   // u8, then bus bits
inline constexpr size_t kUsciteGuastoSirene = 14938;          // 6 × u16
inline constexpr size_t kOpzioniSirene = 14950;
inline constexpr size_t kSireneLinea = 14952;                 // 16 × u8
inline constexpr size_t kUsciteAvvicinamentoSirene = 14968;   // 2 × u16
inline constexpr size_t kSettoriAttivazioneTotale = 14972;    // 32 × u32
inline constexpr size_t kSettoriAttivazioneParziale = 15100;  // 32 × u32
inline constexpr size_t kOpzioniVespera = 15228;
inline constexpr size_t kEffemeridi = 15230;  // u16, 8 × u8
inline constexpr size_t kAllarmiTemperatura = 15240;
inline constexpr size_t kTemperatureMinime = 15241;         // 8 × u8
inline constexpr size_t kTemperatureMassime = 15249;        // 8 × u8
inline constexpr size_t kUsciteAllarmeTemperatura = 15258;  // 2 × u16
inline constexpr size_t kTapparelle = 15264;                // 4 × 52 bytes
inline constexpr size_t kDimZonaTapparelle = 52;
inline constexpr size_t kInputAnemometro = 15472;  // 2 × u16, options u8 at 15476
inline constexpr size_t kOpzioniTapparelle = 15476;
inline constexpr size_t kStringaAssistenza = 15478;  // 40 characters
inline constexpr size_t kSireneUscita = 15520;       // 6 × u8
inline constexpr size_t kOpzioniKorval = 15526;
inline constexpr size_t kGruppiNoctavia = 15528;           // u32
inline constexpr size_t kTerminaliAccessoEsterno = 15532;  // 4 × u8
inline constexpr size_t kTimeoutTelecontrollo = 15536;     // 2 × u16
inline constexpr size_t kControlloPotenza = 15540;         // 158 bytes
inline constexpr size_t kNumControlliPotenza = 15540;
inline constexpr size_t kUsciteCarico = 15546;           // 8 × u16
inline constexpr size_t kUsciteAllarmePotenza = 15562;   // 2 × u16
inline constexpr size_t kNomiCarico = 15566;             // 8 × 16 characters
inline constexpr size_t kTerminaliSegnalazione = 15694;  // 4 × u8
inline constexpr size_t kOpzioniModBus = 15698;
inline constexpr size_t kSireneGruppo = 15699;        // 32 × u8
inline constexpr size_t kMezzoGrado = 15731;          // 168 × u8
inline constexpr size_t kPotenzaCarico = 15899;       // 8 × u8
inline constexpr size_t kAbilitazioneTamper = 15939;  // 4 × u8
inline constexpr size_t kAreaCentrale = 15943;        // 816 × u8
}  // namespace korval

// ---- Rest of ProgVestra ---------------------------------------------------------------------
namespace vestra {
inline constexpr size_t kNumEspansioniInput = 111980;   // u16, then 32 bytes of bus bits
inline constexpr size_t kNumEspansioniOutput = 112014;  // u16, then 32 bytes of bus bits
inline constexpr size_t kNumTerminali = 112048;         // u16, then 32 bytes of bus bits
inline constexpr size_t kPresenzaTelmod = 112082;       // u8: a read sets presenzaTelmod from it
inline constexpr size_t kAttivazioniManuali = 112083;   // 8 bytes
inline constexpr size_t kOpzioni = 112091;
inline constexpr size_t kGuasti = 112096;
inline constexpr size_t kFusibili = 112124;
inline constexpr size_t kCodiciErratiAllarme = 112142;
inline constexpr size_t kUsciteErroreCodice = 112144;  // 4 × u16
inline constexpr size_t kVisualizzazioneCodici = 112152;
inline constexpr size_t kTempoTrasmissioneTelmod = 112154;
inline constexpr size_t kPorteSeriali = 112156;  // 4 × (2 × u8, u16)
inline constexpr size_t kUscitaStatoSistema = 112172;
inline constexpr size_t kRondaRapina = 112174;                // 6 × 32 × u16
inline constexpr size_t kOraLegale = 112558;                  // 12 bytes
inline constexpr size_t kMagnolia = 112572;                   // 4 × u32
inline constexpr size_t kOpzioneDisplayTerminale = 112588;    // 256 × u8
inline constexpr size_t kCodiciPilotaAbilitati = 112844;      // 250 × u8
inline constexpr size_t kCodicePilotaLinea = 113094;          // 16 × u16
inline constexpr size_t kInputPilotaLinea = 113126;           // 16 × u16
inline constexpr size_t kUscitaStatoCodicePilota = 113158;    // 2000 × u16
inline constexpr size_t kUscitaTerminale = 117160;            // 256 × u32
inline constexpr size_t kBitEventiTimer = 118184;             // 50 × u8
inline constexpr size_t kBitVariazioniTimer = 118234;         // 13 × u8
inline constexpr size_t kTerminaliTagra = 118247;             // 4 × u8
inline constexpr size_t kGruppiTerminale = 118252;            // 256 × u32
inline constexpr size_t kTerminaliUtente = 119276;            // 500 × u32
inline constexpr size_t kAutoriattivazione = 121276;          // 32 × u16
inline constexpr size_t kUsciteAllarme = 121340;              // 32 × 8 × u16
inline constexpr size_t kTerminaliSottoCodice = 121852;       // 4 × u8
inline constexpr size_t kGruppiAttivabiliTerminale = 121856;  // 64 × u32
inline constexpr size_t kStringaDisplay = 122112;             // 20 characters
inline constexpr size_t kCartellaMappe = 122132;              // 24 characters
inline constexpr size_t kPresenzaComunicatore = 122156;       // u8: presenzaComunicatore
inline constexpr size_t kByteTerminale = 122158;              // 256 × u8
inline constexpr size_t kUomoPresente = 122416;               // 256 × u32
inline constexpr size_t kSettoriUomoPresente = 123440;        // u32
inline constexpr size_t kComandoPorta = 123444;               // 256 × u8
}  // namespace vestra

// ---- The communicator block (bytes 0..468 hold their numbers big-endian)
// -------------------------
namespace comunicatore {
inline constexpr int kQuantiNumeri = 20;
inline constexpr size_t kNumeri = 0;        // 20 × 10 bytes
inline constexpr size_t kProtocolli = 200;  // nibble table, one per number
inline constexpr size_t kMotivi = 210;      // nibble table (event classes), one per number
inline constexpr size_t kSettori = 326;     // 20 × u32: the groups of each number
}  // namespace comunicatore

}  // namespace talven
