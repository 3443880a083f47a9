#pragma once
// What the full and compact descriptions of an event share: the record's derived values, the
// name lookups with their "sconosciuto" fallback, the value renderings and the translation of a
// label in the document's panel model.

#include <cstdint>
#include <string>
#include <string_view>

#include "events/DocumentoEventi.h"
#include "events/SommarioEvento.h"
#include "text/CampiTesto.h"

namespace talven::dettagli {

inline constexpr const char* kAreaVuota =
    "Nessun evento è stato registrato in questa area di memoria";
inline constexpr int kIdAreaVuota = 197;
// The list's text for a code this version does not know, here with its catalogue number.
inline constexpr const char* kTitoloDefault = kTestoEventoNonDecodificabile;
inline constexpr int kIdTitoloDefault = 351;
// The start of a PC connection line, in the full and the compact details (catalogue 325).
inline constexpr const char* kCollegamentoPc = "Collegamento da personal computer su RS232-";

// One record being described.
struct Contesto {
    const DocumentoEventi& doc;
    CampiEvento e;
    int indice;
    bool vestra;
    bool paroleKorval;  // the code keeps its Korval words in a Vestra document

    Contesto(const DocumentoEventi& d, int i);

    bool areaVuota() const { return e.codice == 0 || e.giornoSettimana == 7; }
    uint32_t u() const { return uint32_t(e.parametro1) * 256 + e.parametro2; }
    uint32_t pl() const { return e.parametroLungo; }
    // The Volan channel of codes 143 and 144.
    int canaleSupervisione() const {
        return (e.parametro1 == 0 && e.parametroBreve != 0) ? e.parametroBreve : e.parametro1;
    }

    // A program text in the document's model (Korval words replaced for a Vestra unless the
    // code keeps them), through the catalogue when `id` is not 0.
    std::string testo(std::string_view italiano, int id = 0) const;
    // The same, always in the Korval words.
    static std::string testoKorval(std::string_view italiano, int id = 0);

    // Names, copied whole (trailing spaces included) as UTF-8.
    std::string nomeUtente(int64_t utente) const;  // 1-based
    std::string nomeIngresso(int64_t slot) const;
    std::string nomeGruppo(int64_t gruppo) const;
    std::string nomeCanale(int64_t canale) const;                  // 0-based
    std::string nomeContatto(int64_t canale, int contatto) const;  // contatto 1 = C1, 2 = C2
};

// The full-form title of the record's code.
std::string titoloCompleto(const Contesto& c);

void aggiungiNumero(std::string& out, int64_t v);
void aggiungiDueCifre(std::string& out, int64_t v);
// "dd/mm/yy", `separatore`, "hh:mm:ss": the record's date and time as the list and the printout
// show them; each half alone.
void aggiungiData(std::string& out, const CampiEvento& e);
void aggiungiOra(std::string& out, const CampiEvento& e);
void aggiungiDataOra(std::string& out, const CampiEvento& e, const char* separatore);
// The typed code of PL: eight characters, most significant nibble first, '-' for 15.
std::string testoCodiceDigitato(uint32_t pl);
// The telephone number held by P1, P2, PB and PL.
std::string testoTelefono(const CampiEvento& e);
// Digits "1-" .. "5-", "6" of the panel outputs set in bits 0..5.
std::string cifreUsciteCentrale(uint32_t h);
// Digit of a Magnolia RS232 line: '4' for 0, '3' for 1, '2' for 2, '1' otherwise.
char cifraRs232(uint8_t v);

}  // namespace talven::dettagli
