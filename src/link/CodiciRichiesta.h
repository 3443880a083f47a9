#pragma once
// Request codes: the first payload byte of the request that opens a transfer. Where the serial
// link numbers a transfer differently from the modem and network links, the pair holds both;
// Sessione::codice() picks the one of the carrier in use.

#include <cstdint>

namespace talven::codici {

struct Coppia {
    uint8_t seriale;
    uint8_t modemRete;
};

// Shared by every carrier.
inline constexpr uint8_t kLogin = 1;
inline constexpr uint8_t kProssimoBlocco = 7;  // next block or chunk of the open transfer
inline constexpr uint8_t kConfermaScrittura =
    7;  // first byte of the answer confirming a written block

// Network only.
inline constexpr uint8_t kSaluto = 3;
inline constexpr uint8_t kChiusura = 4;
inline constexpr uint8_t kFineGprs = 5;
inline constexpr uint8_t kProssimoPezzo = 18;
// Modem and network: end of the conversation (on the serial link 41 is a Vestra read, below).
inline constexpr uint8_t kFineConversazione = 41;

// System test: 2 on the serial link, 3 on the others.
inline constexpr Coppia kTest{2, 3};

// Korval.
inline constexpr Coppia kScriviKorval{150, 61};
inline constexpr Coppia kLeggiKorval{100, 60};
inline constexpr Coppia kScriviVolan{152, 63};
inline constexpr Coppia kLeggiVolan{102, 62};
inline constexpr Coppia kScriviSirene{57, 56};
inline constexpr Coppia kLeggiSirene{56, 55};
inline constexpr Coppia kScriviArc{59, 58};
inline constexpr Coppia kLeggiArc{58, 57};

// Vestra.
inline constexpr Coppia kScriviLinee{22, 22};
inline constexpr Coppia kLeggiLinee{8, 8};
inline constexpr Coppia kScriviGenerali{23, 23};
inline constexpr Coppia kLeggiGenerali{9, 9};
inline constexpr Coppia kScriviSetupMagnolia{36, 36};
inline constexpr Coppia kLeggiSetupMagnolia{35, 35};
inline constexpr Coppia kScriviAbilitazioniDisplay{50, 51};
inline constexpr Coppia kLeggiAbilitazioniDisplay{49, 50};
inline constexpr Coppia kScriviGruppi{24, 24};
inline constexpr Coppia kLeggiGruppi{10, 10};
inline constexpr Coppia kScriviCodici{25, 25};
inline constexpr Coppia kLeggiCodici{11, 11};
inline constexpr Coppia kScriviTimer{26, 26};
inline constexpr Coppia kLeggiTimer{12, 12};
inline constexpr Coppia kScriviVariazioniTimer{27, 27};
inline constexpr Coppia kLeggiVariazioniTimer{14, 14};
inline constexpr Coppia kScriviVarieTimer{28, 28};
inline constexpr Coppia kLeggiVarieTimer{13, 13};
inline constexpr Coppia kScriviTimerUscite{29, 29};
inline constexpr Coppia kLeggiTimerUscite{15, 15};
inline constexpr Coppia kScriviVariazioniTimerUscite{30, 30};
inline constexpr Coppia kLeggiVariazioniTimerUscite{16, 16};
inline constexpr Coppia kScriviAttivazioniDirette{38, 38};
inline constexpr Coppia kLeggiAttivazioniDirette{37, 37};
inline constexpr Coppia kScriviVersione500{55, 56};
inline constexpr Coppia kLeggiVersione500{54, 55};
inline constexpr Coppia kScriviVersione510{57, 58};
inline constexpr Coppia kLeggiVersione510{56, 57};
inline constexpr Coppia kScriviGruppiAccessi{48, 49};
inline constexpr Coppia kLeggiGruppiAccessi{47, 48};
inline constexpr Coppia kScriviOutputTerminali{44, 45};
inline constexpr Coppia kLeggiOutputTerminali{43, 44};
inline constexpr Coppia kScriviOpzioniEventiTimer{42, 43};
inline constexpr Coppia kLeggiOpzioniEventiTimer{41, 42};
inline constexpr Coppia kScriviOpzioniVariazioniTimer{46, 47};
inline constexpr Coppia kLeggiOpzioniVariazioniTimer{45, 46};
inline constexpr Coppia kScriviTelmod{40, 40};
inline constexpr Coppia kLeggiTelmod{39, 39};

// Both models.
inline constexpr Coppia kScriviEspansioniInput{31, 31};
inline constexpr Coppia kLeggiEspansioniInput{17, 17};
inline constexpr Coppia kScriviEspansioniOutput{32, 32};
inline constexpr Coppia kLeggiEspansioniOutput{18, 18};
inline constexpr Coppia kScriviTerminali{33, 33};
inline constexpr Coppia kLeggiTerminali{19, 19};
inline constexpr Coppia kScriviComunicatore{52, 53};
inline constexpr Coppia kLeggiComunicatore{51, 52};
inline constexpr Coppia kScriviOrologio{20, 20};
inline constexpr Coppia kLeggiOrologio{21, 21};

// First byte of the panel's opening answer.
enum RispostaApertura : uint8_t {
    NonConsentitoDalCodice = 0,
    Procedi = 1,
    NonInQuestaVersione = 2
};

}  // namespace talven::codici
