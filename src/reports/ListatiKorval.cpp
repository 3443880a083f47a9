// The bodies of the five listings of the Korval programming. Each item is a block of lines; the
// frame (system name, header line, blank line after every item) is Listati.cpp's.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "model/DocumentoTalven.h"
#include "model/LimitiPeriferiche.h"
#include "model/MappaImmagine.h"
#include "reports/Listati.h"
#include "text/Cp1252.h"
#include "text/Gruppi.h"
#include "text/Telefoni.h"
#include "text/TestoEsterno.h"

namespace talven {

namespace {

using Voci = std::vector<std::vector<std::string>>;

// ---- Texts of the coded values: position = code; a code beyond the table adds nothing. -------

constexpr std::array kTipiLinea{"normalmente chiusa",
                                "normalmente aperta",
                                "bilanciata",
                                "bilanciata con tamper",
                                "comando gruppi",
                                "tensione minima",
                                "tensione massima",
                                "tensione minima-massima",
                                "differenziale di tensione",
                                "comando gruppi impulsivo",
                                "micropulse"};
// Used when the radio bit of opzioni is set; it replaces the kTipiLinea text whatever the line's
// type code is.
constexpr const char* kCanaleRadio = "canale radio";
constexpr uint16_t kBitCanaleRadio = 0x40;

// Indexed by the input's attiva byte; codes 15 and above print nothing.
constexpr std::array kAttivazioniLinea{"diretta",
                                       "ritardata",
                                       "24 ore",
                                       "ritardata inversa",
                                       "ritardata a seguire",
                                       "comando impulsivo uscite",
                                       "comando permanente uscite",
                                       "comando sequenziale uscite",
                                       "reset uscite",
                                       "comando motori salita",
                                       "comando motori discesa",
                                       "comando salita gruppo",
                                       "comando discesa gruppo",
                                       "comando stop gruppo",
                                       "comando motori impulsivo"};

// Indexed by the 16-bit stato; any value above 4 prints nothing.
constexpr std::array kStatiLinea{"attiva", "esclusa", "in prova totale", "in prova allarme",
                                 "in prova tamper"};

// Output-expansion functions by the low 15 bits of `funzione`, from code 1; any other code is a
// synoptic signal.
constexpr std::array kFunzioniUscita{"allarme linea",
                                     "controllo linea",
                                     "controllo tamper",
                                     "controllo stato gruppi",
                                     "allarme gruppi",
                                     "controllo linee tutte",
                                     "controllo tamper tutti",
                                     "controllo gruppi tutti",
                                     "allarme gruppi tutti",
                                     "qualsiasi allarme",
                                     "allarme tamper",
                                     "allarme tamper tutti",
                                     "allarme linee tutte",
                                     "allarme totale linea",
                                     "allarme totale linee tutte",
                                     "controllo totale linea",
                                     "controllo totale linee tutte",
                                     "ripetizione di bus"};
// Printed for function code 0 and for any code above kFunzioniUscita's 18 entries.
constexpr const char* kSegnaleSinottico = "segnale sinottico";

// Indexed by a four-bit nibble, which can hold 0 to 15; with nine entries, codes 9 to 15 print
// nothing.
constexpr std::array kProtocolli{"VOCALE", "NOX",       "SMS",        "CONTACT-ID", "4-1",
                                 "4-2",    "NOX MODEM", "SMS+VOCALE", "TCP-IP"};

// Also indexed by a nibble, so codes 9 to 15 give an empty text.
constexpr std::array kClassiEvento{"QUALSIASI EVENTO", "ALLARMI",         "ALLARMI+STATO",
                                   "EVENTI TECNICI",   "ALLARMI+TECNICI", "RAPINA",
                                   "ALLARMI+RAPINA",   "NESSUN EVENTO",   "VARIAZIONI STATO"};

// Example: codice 11 against the 11-entry kTipiLinea gives "", because valid positions run from 0
// to 10.
template <size_t N>
std::string testoCodice(const std::array<const char*, N>& testi, uint32_t codice) {
    return codice < N ? testi[codice] : "";
}

// The communicator block (big-endian): the twenty numbers, the packed protocol and event-class
// tables, and the group set of each number.
namespace com {
using comunicatore::kNumeri;
using comunicatore::kProtocolli;
using comunicatore::kQuantiNumeri;
// Gives the communicator's offsets the names this file uses.
constexpr size_t kTipiEvento = comunicatore::kMotivi, kGruppiNumeri = comunicatore::kSettori;
}  // namespace com

// The column arrays of an output expansion, element n - 1 for output n.
namespace uto {
// kFunzione holds 16 two-byte values, so the time column starts at 32 = 16 × 2.
constexpr size_t kFunzione = 0, kTempoAttivazione = 32, kGruppiUscita = 352;
}  // namespace uto

// Four-bit element k of a packed table: the low four bits of byte k / 2 for even k.
uint8_t nibble(const uint8_t* tabella, int k) {
    // Two elements share a byte: k = 5 reads byte 2 and, being odd, takes its high four bits.
    const uint8_t b = tabella[k / 2];
    return k % 2 == 0 ? b & 0x0F : b >> 4;
}

// ---- One input, from the main board or an expansion -----------------------------------------

struct Ingresso {
    // The fields the listings print, read from either layout into one shape so that righeIngresso
    // serves both.
    uint8_t tipo, attiva;
    uint32_t gruppi;
    std::string nome;
    uint16_t stato, opzioni;
};

// Main-board lines are fixed-size records counted from 1: line n = 3 starts at linee + 2 ×
// kDimLinea.
Ingresso ingressoScheda(const ProgKorval& p, int n) {
    const size_t b = kMappaKorval.linee + kDimLinea * size_t(n - 1);
    return {p.leggi8(b + linea::kTipo),
            p.leggi8(b + linea::kAttiva),
            p.leggi32(b + linea::kGruppi),
            testoVisibileDaCampo(p.dati() + b + linea::kNome, linea::kLunghezzaNome),
            p.leggi16(b + linea::kStato),
            p.leggi16(b + linea::kOpzioni)};
}

// An expansion stores each field as a column of 16, so index i is scaled by the field's width: 4
// for gruppi, 2 for stato and opzioni, and the name length for nome.
Ingresso ingressoEspansione(const EspansioneInputKorval& e, int n) {
    namespace ei = espansioneInput;
    const size_t i = size_t(n - 1);
    return {e.leggi8(ei::kTipo + i),
            e.leggi8(ei::kAttiva + i),
            e.leggi32(ei::kGruppi + 4 * i),
            testoVisibileDaCampo(e.dati() + ei::kNome + linea::kLunghezzaNome * i,
                                 linea::kLunghezzaNome),
            e.leggi16(ei::kStato + 2 * i),
            e.leggi16(ei::kOpzioni + 2 * i)};
}

// Example: "Linea 5 Korval  nome:" followed by the name; raggruppamenti reuses the same text to
// list a group's members.
std::string intestazioneLineaScheda(int n, const std::string& nome) {
    return "Linea " + std::to_string(n) + " Korval  nome:" + nome;
}
// Example: input 5 of expansion 2 gives "Linea 5 IBO 2  nome:" followed by the name.
std::string intestazioneLineaEspansione(int n, int e, const std::string& nome) {
    return "Linea " + std::to_string(n) + " IBO " + std::to_string(e) + "  nome:" + nome;
}

// Returns three lines: the heading passed in, type, activation and state separated by three
// blanks, and the groups.
std::vector<std::string> righeIngresso(std::string prima, const Ingresso& in) {
    const std::string tipo =
        (in.opzioni & kBitCanaleRadio) ? kCanaleRadio : testoCodice(kTipiLinea, in.tipo);
    return {std::move(prima),
            tipo + "   " + testoCodice(kAttivazioniLinea, in.attiva) + "   " +
                testoCodice(kStatiLinea, in.stato),
            "gruppi: " + testoGruppi(in.gruppi)};
}

// The first 60 characters of an annotation, fit for a line.
std::string nota60(const std::string& cp1252) {
    // The cut is made on the CP1252 bytes before conversion, where one byte is one character; a
    // shorter note is kept whole.
    return testoVisibile(cp1252ToUtf8(std::string_view(cp1252).substr(0, 60)));
}

// The leading blanks separate the time from the text in front of it on the same line.
std::string tempo(uint16_t secondi) {
    return "    Tempo attivazione: " + std::to_string(secondi) + " secondi";
}

// ---- The five listings ------------------------------------------------------------------------

Voci lineeCanali(const DocumentoTalven& d) {
    // Main-board lines come first, then 16 inputs for each expansion, up to the count clamped by
    // espansioniInputListate.
    Voci v;
    for (int n = 1; n <= int(kNumLinee); ++n) {
        const Ingresso in = ingressoScheda(d.progKorval, n);
        v.push_back(righeIngresso(intestazioneLineaScheda(n, in.nome), in));
    }
    for (int e = 1; e <= espansioniInputListate(d); ++e)
        for (int n = 1; n <= 16; ++n) {
            const Ingresso in = ingressoEspansione(d.espansioniInputKorval[size_t(e - 1)], n);
            v.push_back(righeIngresso(intestazioneLineaEspansione(n, e, in.nome), in));
        }
    return v;
}

Voci raggruppamenti(const DocumentoTalven& d) {
    // One item per group, numbered from 0 and tested as bit g of each input's group mask; a group
    // without inputs gets only its title line.
    Voci v;
    const ProgKorval& p = d.progKorval;
    for (int g = 0; g < int(kNumGruppi); ++g) {
        const size_t b = kMappaKorval.gruppi + kDimGruppo * size_t(g);
        std::vector<std::string> r{
            "Gruppo " + std::to_string(g) + " (" + letteraGruppo(g) + ")  " +
            testoVisibileDaCampo(p.dati() + b + gruppo::kNome, gruppo::kLunghezzaNome)};
        const uint32_t bit = 1u << g;
        for (int n = 1; n <= int(kNumLinee); ++n) {
            const Ingresso in = ingressoScheda(p, n);
            if (in.gruppi & bit) r.push_back(intestazioneLineaScheda(n, in.nome));
        }
        for (int e = 1; e <= espansioniInputListate(d); ++e)
            for (int n = 1; n <= 16; ++n) {
                const Ingresso in = ingressoEspansione(d.espansioniInputKorval[size_t(e - 1)], n);
                if (in.gruppi & bit) r.push_back(intestazioneLineaEspansione(n, e, in.nome));
            }
        v.push_back(std::move(r));
    }
    return v;
}

Voci codiciUtente(const DocumentoTalven& d) {
    // The unprogrammed value 0xFFFFFFFF is tested first, then bit 31 of livelli before bit 30, so
    // a code with both bits set is listed as TAGRA.
    Voci v;
    const ProgKorval& p = d.progKorval;
    for (int n = 1; n <= int(kMappaKorval.numCodici); ++n) {
        const size_t b = kMappaKorval.codici + kDimCodice * size_t(n - 1);
        const uint32_t codice = p.leggi32(b + codice::kCodice);
        const uint32_t livelli = p.leggi32(b + codice::kLivelli);
        const char* tipo = codice == 0xFFFFFFFFu         ? "codice non programmato"
                           : (livelli & (1u << 31)) != 0 ? "codice TAGRA"
                           : (livelli & (1u << 30)) != 0 ? "codice TESSEL"
                                                         : "codice NUMERICO";
        v.push_back(
            {"Codice " + std::to_string(n) + "   appartenente a: " +
                 testoVisibileDaCampo(p.dati() + b + codice::kNome, codice::kLunghezzaNome) +
                 "   " + tipo,
             "gruppi abbinati: " + testoGruppi(p.leggi32(b + codice::kGruppi))});
    }
    return v;
}

Voci uscite(const DocumentoTalven& d) {
    // The board outputs' group masks come from their own table at korval::kGruppiUscita, four
    // bytes per output, and not from the output's record.
    Voci v;
    const ProgKorval& p = d.progKorval;
    for (int n = 1; n <= int(kNumUsciteScheda); ++n) {
        const size_t b = kMappaKorval.usciteScheda + kDimUscitaScheda * size_t(n - 1);
        const uint16_t funzionamento = p.leggi16(b);
        const uint32_t gruppi = p.leggi32(korval::kGruppiUscita + 4 * size_t(n - 1));
        std::vector<std::string> r{"Uscita " + std::to_string(n) + " Korval   " +
                                   nota60(d.annotazioni.noteUsciteKorval[size_t(n - 1)])};
        // 0 is normal and 1 intermittent; any other value is bus repetition and prints neither
        // time nor groups.
        if (funzionamento <= 1) {
            r.push_back(
                std::string(funzionamento == 0 ? "output normale" : "output intermittente") +
                (gruppi != 0 ? "  abbinato a gruppi" : "") + tempo(p.leggi16(b + 2)));
            if (gruppi != 0) r.push_back("gruppi: " + testoGruppi(gruppi));
        } else {
            r.push_back("output ad uso ripetizione di bus");
        }
        v.push_back(std::move(r));
    }
    for (int e = 1; e <= espansioniOutputListate(d); ++e) {
        const EspansioneOutput& x = d.espansioniOutputKorval[size_t(e - 1)];
        for (int n = 1; n <= 16; ++n) {
            const size_t i = size_t(n - 1);
            // The top bit is dropped before lookup: 0x8003 gives 3, which is "controllo tamper".
            const uint16_t funzione = x.leggi16(uto::kFunzione + 2 * i) & 0x7FFF;
            const std::string testoFunzione = funzione >= 1 && funzione <= kFunzioniUscita.size()
                                                  ? kFunzioniUscita[funzione - 1]
                                                  : kSegnaleSinottico;
            v.push_back(
                {"Uscita " + std::to_string(n) + " UTO " + std::to_string(e) + "  " +
                     nota60(d.annotazioni.noteUsciteEspansioniOutput[16 * size_t(e - 1) + i]),
                 testoFunzione + tempo(x.leggi16(uto::kTempoAttivazione + 2 * i)),
                 "gruppi: " + testoGruppi(x.leggi32(uto::kGruppiUscita + 4 * i))});
        }
    }
    return v;
}

Voci numeriTelefonici(const DocumentoTalven& d) {
    // Each number takes 10 bytes; protocol and event class are the k-th nibbles of their tables,
    // and the group set is read big-endian.
    Voci v;
    const uint8_t* c = d.comunicatore.dati();
    for (int n = 1; n <= com::kQuantiNumeri; ++n) {
        const int k = n - 1;
        v.push_back(
            {"Numero " + std::to_string(n) + "   " +
                 nota60(d.annotazioni.noteUtentiComunicatore[size_t(k)]),
             testoVisibile(testoNumeroComunicatore(c + com::kNumeri + 10 * size_t(k))) +
                 "    invio " + testoCodice(kProtocolli, nibble(c + com::kProtocolli, k)) +
                 "    per " + testoCodice(kClassiEvento, nibble(c + com::kTipiEvento, k)),
             "gruppi abbinati: " + testoGruppi(leggiBE32(c + com::kGruppiNumeri + 4 * size_t(k)))});
    }
    return v;
}

}  // namespace

// Clamps the declared count to the range from 0 to the model's maximum, so a negative count lists
// nothing and an excessive one cannot index past the expansion arrays.
int espansioniInputListate(const DocumentoTalven& d) {
    return std::clamp<int>(d.numEspansioniInput, 0, espansioniDelModello(false, d.eKorvalLite()));
}

int espansioniOutputListate(const DocumentoTalven& d) {
    return std::clamp<int>(d.numEspansioniOutput, 0, espansioniDelModello(false, d.eKorvalLite()));
}

// A non-Korval document, and the complete report, get an empty body; impaginaListato builds the
// report with vociProgrammazioneCompleta instead.
std::vector<std::vector<std::string>> vociListato(Listato l, const DocumentoTalven& d) {
    if (!d.eKorval()) return {};
    switch (l) {
        case Listato::LineeCanali:
            return lineeCanali(d);
        case Listato::Raggruppamenti:
            return raggruppamenti(d);
        case Listato::CodiciUtente:
            return codiciUtente(d);
        case Listato::Uscite:
            return uscite(d);
        case Listato::NumeriTelefonici:
            return numeriTelefonici(d);
        case Listato::ProgrammazioneCompleta:
            break;
    }
    return {};
}

}  // namespace talven
