#pragma once
// Declarations of the fields an editor binds: a stable name, where the field lives in the image,
// its kind, its caption and the box it sits in. An editor is mostly a list of these, written with
// the one-line helpers below; the kinds themselves live in Tipi*.cpp.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editors/pattern/Immagine.h"
#include "editors/pattern/Messaggi.h"
#include "editors/pattern/Posizione.h"
#include "editors/pattern/TipoCampo.h"

namespace talven::editors {

// One entry of a list of codes. `idInglese` is the catalogue number of the English text;
// kStessoTesto keeps the Italian text in English, kAssente leaves the entry out of the English
// list.
struct VoceLista {
    int codice;
    const char* italiano;
    int idInglese;
};
inline constexpr int kStessoTesto = -1;
inline constexpr int kAssente = 0;

// A caption and its catalogue number (0 = none).
using Etichetta = std::pair<std::string, int>;

struct DefCampo {
    std::string chiave;  // the field's stable name (the backticked name where there is one)
    std::shared_ptr<const TipoCampo> tipo;
    Posizione pos;
    std::string didascalia;  // Italian caption
    int idCatalogo = 0;      // catalogue number of the English caption, 0 = none
    std::string riquadro;    // caption of the box the control sits in ("" = none)
    Pannelli pannelli = Entrambi;
    bool soloLettura = false;
    std::string unita;  // a unit written after the control ("secondi"), Italian
    int idUnita = 0;    // its catalogue number, 0 = none
    // A value picked in a chooser is stored into the document at once, marking it modified,
    // whatever the editor's OK or Cancel does afterwards.
    bool memorizzaSubito = false;

    // Modifiers: nome("x", ...).solo(Korval).inSolaLettura().conUnita("secondi").
    DefCampo solo(Pannelli p) && {
        pannelli = p;
        return std::move(*this);
    }
    DefCampo inSolaLettura() && {
        soloLettura = true;
        return std::move(*this);
    }
    DefCampo memorizzatoSubito() && {
        memorizzaSubito = true;
        return std::move(*this);
    }
    DefCampo conUnita(std::string testo, int id = 0) && {
        unita = std::move(testo);
        idUnita = id;
        return std::move(*this);
    }
};

// ---- Numbers ----
// An integer edit with a range: "Immettere un valore integer compreso tra %1 e %2.".
DefCampo numero(std::string chiave, Posizione pos, std::string didascalia, int id, int64_t minimo,
                int64_t massimo);

// ---- Lists and radio buttons ----
// The entries of a list for the panel and the language (`massimoVestra`: the highest code a
// Vestra accepts, -1 = no limit).
std::vector<VoceMostrata> vociMostrate(std::span<const VoceLista> voci, int massimoVestra,
                                       const Pannello& p);
// A list of codes; a code the panel does not accept or that is not in the list shows no
// selection and is written back unchanged. `massimoVestra`: the highest code a Vestra accepts.
DefCampo lista(std::string chiave, Posizione pos, std::string didascalia, int id,
               std::span<const VoceLista> voci, int massimoVestra = -1);
// A list whose entries depend on the editor's other fields (or on the panel); asked again
// whenever a field changes.
using VociDinamiche = std::function<std::vector<VoceMostrata>(const Contesto&)>;
DefCampo listaDinamica(std::string chiave, Posizione pos, std::string didascalia, int id,
                       VociDinamiche voci);
// Radio buttons, each storing its exact code. A stored code no button has shows the button at
// `mostraSeSconosciuto` (-1: none); OK keeps it unless the person picks a button, or, with
// `conservaSconosciuto` false, stores the code of the button shown.
DefCampo radio(std::string chiave, Posizione pos, std::span<const VoceLista> voci,
               int mostraSeSconosciuto = -1, bool conservaSconosciuto = true);
// Radio buttons over bits of a number: the first button means none of the masks, each other
// button one mask; `ordineCarica` gives the order in which the masks are tested on load.
DefCampo radioBit(std::string chiave, Posizione pos, std::vector<uint32_t> maschere,
                  std::vector<Etichetta> didascalie, std::vector<size_t> ordineCarica = {});

// ---- Bits ----
// One check box: `maschera` of the word (0: the whole field is a 0/1 flag).
DefCampo bit(std::string chiave, Posizione pos, uint32_t maschera, std::string didascalia, int id,
             Pannelli pannelli = Entrambi);
// One check box that is ticked when the bit `maschera` is clear ("set when ... is not checked").
DefCampo bitInverso(std::string chiave, Posizione pos, uint32_t maschera, std::string didascalia,
                    int id);
// A row of check boxes over the low bits of a number, one per caption (bit 0 first).
DefCampo caselle(std::string chiave, Posizione pos, std::string didascalia, int id,
                 std::vector<Etichetta> didascalie);
// Check boxes "1" ... "n" over bits 0..n-1 (n = 8, 16, 20, 32).
DefCampo caselleNumerate(std::string chiave, Posizione pos, std::string didascalia, int id, int n);
// Check boxes "1" ... "8" over a byte.
DefCampo bits(std::string chiave, Posizione pos, std::string didascalia, int id,
              Pannelli pannelli = Entrambi);
// Check boxes over bits of one option word, one field each: its key, its bit and its caption
// (the other bits of the word keep their values).
struct CasellaOpzione {
    const char* chiave;
    uint32_t maschera;
    const char* testo;
    int id = 0;
};
std::vector<DefCampo> caselleOpzioni(Posizione pos, std::span<const CasellaOpzione> caselle);
// The days of the week "Lu" ... "Do" over bits 0..6.
DefCampo giorniSettimana(std::string chiave, Posizione pos, std::string didascalia, int id);

// ---- Texts ----
// A fixed text of pos.larghezza characters, space padded (Windows-1252 in the image).
DefCampo nome(std::string chiave, Posizione pos, std::string didascalia, int id);
// A fixed text typed in upper case only, padded with `riempimento`.
DefCampo testoMaiuscolo(std::string chiave, Posizione pos, std::string didascalia, int id,
                        char riempimento = ' ');
// A group set (u32) edited as its 32-character text.
DefCampo gruppi(std::string chiave, Posizione pos, std::string didascalia, int id);
// A user code (u32, eight packed digits) and its levels word `livelli`, whose top bits mark the
// keys enrolled under the code. It shows only what the user has ("assente", "Tagrakey", on
// Korval "Tessel", "Presente"); 4 to 8 digits typed set a new code and clear the key bits; the
// empty text removes the code on Korval and keeps it on Vestra; any other text keeps the code.
DefCampo codiceUtente(std::string chiave, Posizione pos, std::string didascalia, int id,
                      Posizione livelli);
// What a user record holds: no code, a code with a Tagra key (bit 31 of its levels), on Korval a
// code with a Tessel key (bit 30), or a code alone.
enum class StatoCodice { Assente, Tagra, Tessel, Presente };
inline constexpr uint32_t kBitTagra = 0x80000000u, kBitTessel = 0x40000000u;
StatoCodice statoCodice(uint32_t codice, uint32_t livelli, const Pannello& p);
// The key bits of the panel: bit 31, and on Korval bit 30.
uint32_t bitChiavi(const Pannello& p);
// The code a text typed in a user-code field sets (0xFFFFFFFF: no code), or nothing when the
// stored code stays.
std::optional<uint32_t> codiceDigitato(std::string_view testo, const Pannello& p);
// A telephone number in ten bytes: twenty digits high nibble first (`comunicatore` false), or
// the communicator form (digits low nibble first, "IP a.b.c.d", or a short text).
DefCampo telefono(std::string chiave, Posizione pos, std::string didascalia, int id,
                  bool comunicatore);
// A string of decimal (or hexadecimal) digits, one character per byte. Hexadecimal: "a"-"f"
// stored as capitals; an empty field or any other character stores "0", and a field typed
// shorter than its width stores "0" in every byte.
DefCampo cifre(std::string chiave, Posizione pos, std::string didascalia, int id);
DefCampo cifreEsadecimali(std::string chiave, Posizione pos, std::string didascalia, int id);
// An IP address in four bytes, first octet first: "192.168.0.10".
DefCampo indirizzoIp(std::string chiave, Posizione pos, std::string didascalia, int id);

// ---- Times ----
// A time of day in 10-minute steps (hours × 6 + minutes / 10) in a byte; 255 = none (empty).
// Without `conNessuna`, hours and minutes must be typed (an empty field is out of range).
// Minutes are typed 0..`minutiMassimi` and rounded down to the step; the value keeps the time as
// typed in its text (Valore::testo) for rules that compare typed times.
DefCampo oraDieciMinuti(std::string chiave, Posizione pos, std::string didascalia, int id,
                        bool conNessuna = true, int minutiMassimi = 59);
// The days of the week, "lunedì" (0) ... "domenica" (6), for lists of a weekday.
extern const std::array<VoceLista, 7> kGiorniSettimana;
// A time of day as minutes (hours × 60 + minutes).
DefCampo minutiGiorno(std::string chiave, Posizione pos, std::string didascalia, int id);
// How the day list of a time of the week ends after "lunedì" ... "domenica" (codes 0..6):
// "DISATTIVATO", or "non eseguire mai", both code 7 and stored as 0xFFFF; or "non eseguire mai"
// and "esegui sempre" (code 8: bit 15, every day, the time in the low 15 bits).
enum class FineSettimana { Disattivato, NonEseguireMai, EseguiSempre };
// A time of the week (u16): day × 1440 + hours × 60 + minutes, 0xFFFF = not programmed. A value
// the day list cannot show (a day past Sunday; bit 15 without "esegui sempre") shows no day and
// is written back unchanged. Text: "lunedì 07:15", "Lu 07:15", "esegui sempre 07:15",
// "non eseguire mai" / "DISATTIVATO".
DefCampo orarioSettimana(std::string chiave, Posizione pos, std::string didascalia, int id,
                         FineSettimana fine);
// The same; `ogniGiorno`: FineSettimana::EseguiSempre, else FineSettimana::Disattivato.
DefCampo orarioSettimana(std::string chiave, Posizione pos, std::string didascalia, int id,
                         bool ogniGiorno);
// A time of the week ending "esegui sempre", with the check box "Usa Effemeridi o crepuscolare":
// bit 13 of the action word that follows the time (`orario` is the time's u16; the flag is two
// bytes further on). With the flag the time is the day's sunrise or sunset and is stored as 0:00.
// Text: "lunedì 07:15", "esegui sempre effemeridi", "non eseguire mai" (which clears the flag).
DefCampo orarioEffemeridi(std::string chiave, Posizione orario, std::string didascalia, int id);
// A day of the month 0..31 (or 1..31) in a byte; 255 = none, shown empty.
DefCampo giornoMese(std::string chiave, Posizione pos, std::string didascalia, int id,
                    int minimo = 1);
// A month "Gennaio" ... "Dicembre" (1..12) in a byte; 255 = "DISATTIVATO" unless
// `conDisattivato` is false.
DefCampo mese(std::string chiave, Posizione pos, std::string didascalia, int id,
              bool conDisattivato = true);
// A date of two bytes: the day of the month and the month, in this order, or month first
// (`mesePrima`), edited as a day and a month list ending "DISATTIVATO". 255 in either byte shows
// "DISATTIVATO" with the day at `giornoMinimo`; "DISATTIVATO", and a day 0 where the day may be 0,
// store 255 in both bytes. A month outside the list shows no selection and is written back
// unchanged. Text: "03 Settembre", "3/9", "DISATTIVATO".
DefCampo data(std::string chiave, Posizione pos, std::string didascalia, int id,
              bool mesePrima = false, int giornoMinimo = 1);

// ---- Computed texts ----
// A text worked out from the image when the editor loads (the composition of the installation,
// a count) and never stored: read-only in the dialog, shown by talven-cli show, refused by set.
// `testoCalcolato` is one line in a read-only edit; `elencoCalcolato` is a read-only list with
// one row per line of the text, columns separated by tabs.
using Calcolo = std::function<std::string(const Immagine& img, int indice)>;
DefCampo testoCalcolato(std::string chiave, std::string didascalia, int id, Calcolo calcolo);
DefCampo elencoCalcolato(std::string chiave, std::string didascalia, int id, Calcolo calcolo);

// ---- References and choosers ----
// How an output or input reference is shown and which chooser picks it.
enum class FormatoRiferimento {
    Output,            // multi-output form, output chooser
    OutputPanel,       // panel output form, panel output chooser
    UsciteEspansione,  // one byte of own-expansion outputs, output chooser on bit 13
    Input              // input reference, input chooser
};
// `pulsante`: the caption of the button beside the text ("Cambia", or "Programma" where the
// dialog names it so).
DefCampo output(std::string chiave, Posizione pos, std::string didascalia, int id,
                uint16_t maschera, FormatoRiferimento formato = FormatoRiferimento::Output,
                Didascalia pulsante = kCambia);
DefCampo input(std::string chiave, Posizione pos, std::string didascalia, int id, uint16_t maschera,
               Didascalia pulsante = kCambia);

// One mode of a value that has several (DefScelta::modi): the bit that marks it (0: none of the
// other modes' bits), its radio button, and the chooser that sets the value in that mode.
struct ModoScelta {
    uint32_t bit;
    Etichetta didascalia;
    std::string tipo;
    int64_t minimo = 0, massimo = 0;
};

// A value picked in a chooser of any registered kind (user, expansion, groups, terminals,
// sectors, number sets, period, ...): shown read-only with its text, and a button.
struct DefScelta {
    std::string tipo;                 // the chooser's registered name
    std::string pulsante = "Cambia";  // the button's caption ("": none, another button sets it)
    int idPulsante = 396;
    uint32_t maschera = 0;
    int64_t minimo = 0, massimo = 0;
    std::function<std::string(uint32_t valore, const Contesto&)> testo;
    // The value from its text, for talven-cli set: a valid Valore, or an invalid one with the
    // message that refuses the text (an empty message: "Valore non riconosciuto").
    std::function<Valore(std::string_view, const Contesto&)> daTesto;
    // A value in one of several modes, each picked in its own chooser: a radio button per mode
    // before the text and the button. The value's mode is the first whose bit it has, else the
    // one with bit 0. Picking a radio button opens that mode's chooser on the mode's bit alone;
    // the button opens the current mode's chooser on the value. A chooser opens with the mode's
    // bit as `maschera`; its answer keeps the bits `bitValore` and gets the mode's bit. Nothing
    // changes unless the chooser answers OK.
    std::vector<ModoScelta> modi = {};
    uint32_t bitValore = 0xFFFFFFFF;
};
DefCampo scelta(std::string chiave, Posizione pos, std::string didascalia, int id, DefScelta s);

// What a chooser's text reading gives: the value, or the message that refuses the text.
Valore valoreScelto(uint32_t valore);
Valore testoRifiutato(std::string_view testo, std::string messaggio = {});

// Puts the fields declared in `nuovi` into a box: `inRiquadro(campi, "Varie", {...})`.
void inRiquadro(std::vector<DefCampo>& campi, const std::string& riquadro,
                std::vector<DefCampo> nuovi);

}  // namespace talven::editors
