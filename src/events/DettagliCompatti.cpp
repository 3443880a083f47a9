// The compact form of an event description, one or two short lines per record, as printed.

#include <array>

#include "events/DettagliEvento.h"
#include "events/ParoleModello.h"
#include "events/ValoriEvento.h"
#include "text/Gruppi.h"
#include "text/Lingua.h"

namespace talven {

// The compact description's helpers, in a namespace of this file's own with the value helpers.
namespace dettagli_compatti {

namespace {

using namespace dettagli;

// Short titles by code (Korval form); null where the compact form uses the full-form title.
struct TitoloBreve {
    int codice;
    const char* testo;
};
// titoloBreve searches this table linearly; a code absent from it falls back to titoloCompleto.
// Many texts end in a space so the number appended after them stands apart.
constexpr TitoloBreve kTitoliBrevi[] = {
    {1, "Variazione stato da codice"},
    {2, "Allarme linea KORVAL"},
    {3, "Allarme linea Ibo "},
    {4, "Allarme tamper terminale "},
    {5, "Allarme guasto terminale "},
    {6, "Allarme guasto espansione Ibo "},
    {7, "Allarme guasto Uto "},
    {10, "Codice errato"},
    {11, "Insufficienza tensione di rete KORVAL"},
    {12, "Ritorno tensione di rete KORVAL"},
    {13, "Insufficienza batterie KORVAL"},
    {14, "Sufficienza batterie KORVAL"},
    {15, "Inizio test batterie KORVAL"},
    {16, "Fine test batterie KORVAL"},
    {17, "Digitazione codice"},
    {18, "Variazione da timer  "},
    {19, "Variazione stato da input"},
    {20, "Variazione stato in connessione remota"},
    {21, "Allarme tamper linea KORVAL"},
    {22, "Allarme test KORVAL"},
    {23, "Allarme tamper test KORVAL"},
    {24, "Impulso linea KORVAL nr."},
    {25, "Variazione gruppi automatici  "},
    {26, "Sovratensione rete KORVAL"},
    {27, "Sovratensione batterie KORVAL"},
    {28, "Rottura fusibile batterie KORVAL"},
    {29, "Ripristino fusibile batterie KORVAL"},
    {30, "Rottura fusibile SR-SRA KORVAL"},
    {31, "Ripristino fusibile SR-SRA KORVAL"},
    {32, "Rottura fusibile rilevatori KORVAL"},
    {33, "Ripristino fusibile rilevatori KORVAL"},
    {34, "Rottura fusibile RS485 KORVAL"},
    {35, "Ripristino fusibile RS485 KORVAL"},
    {36, "Codice fuori orario"},
    {37, "Codice comando uscite"},
    {38, "Inizio test batterie Ibo "},
    {39, "Fine test batterie Ibo "},
    {41, "Riattivazione da ronda"},
    {42, "Riattivazione da ronda"},
    {43, "Rapina da codice"},
    {44, "Rapina da input"},
    {45, "Allarme gruppo "},
    {46, "Adattamento all'ora legale"},
    {47, "Allarme tamper Ibo "},
    {48, "Allarme test Ibo "},
    {49, "Allarme tamper test Ibo "},
    {50, "Insufficienza rete Ibo "},
    {51, "Ripristino rete Ibo "},
    {52, "Sovratensione rete Ibo "},
    {53, "Insufficienza batterie Ibo "},
    {54, "Ripristino batterie Ibo "},
    {55, "Sovratensione batterie Ibo "},
    {56, "Rottura fusibile batterie Ibo "},
    {57, "Ripristino fusibile batterie Ibo"},
    {58, "Rottura fusibile rilevatori Ibo "},
    {59, "Ripristino fusibile rilevatori Ibo "},
    {60, "Fallito test batterie KORVAL"},
    {61, "Fallito test batterie Ibo "},
    {62, "Impulso linea Ibo "},
    {63, "Codice errato da PC  => "},
    {64, "Allarme cortocircuito KORVAL linea "},
    {65, "Allarme cortocircuito KORVAL test linea "},
    {66, "Allarme cortocircuito Ibo "},
    {67, "Allarme cortocircuito test Ibo "},
    {68, "Ingresso programmazione"},
    {71, "Codice da MAGNOLIA"},
    {72, "Codice fuori orario MAGNOLIA"},
    {73, "Codice comando uscite MAGNOLIA"},
    {74, "Variazione stato MAGNOLIA"},
    {75, "Variazione attivazione diretta da codice"},
    {76, "Attivazione diretta da comando"},
    {77, "Riattivazione ingressi ronda"},
    {78, "Riattivazione da ronda"},
    {79, "Variazione diretta ingressi MAGNOLIA"},
    {80, "Comando uscite in connessione remota"},
    {81, "Codice errato in connessione remota =>"},
    {82, "Programmazione in connessione remota"},
    {83, "Codice in connessione remota"},
    {84, "Codice fuori orario in connessione remota"},
    {85, "Inizio telecollegamento"},
    {86, "Fine telecollegamento"},
    {87, "Programmazione da MAGNOLIA"},
    {88, "Variazione ingressi da codice"},
    {89, "Variazione ingressi da MAGNOLIA"},
    {90, "Fallito invio eventi"},
    {91, "Messa in attesa telegestione"},
    {92, "Variazione ingressi in connessione remota"},
    {93, "Codice errato Magnolia  =>"},
    {94, "Chiave Tagra errata"},
    {96, "Riattivazione automatica "},
    {97, "Ripristino linea KORVAL"},
    {98, "Ripristino linea Ibo "},
    {99, "Tacitazione allarmi"},
    {100, "Tacitazione allarmi MAGNOLIA"},
    {101, "Tacitazione allarmi in connessione remota"},
    {103, "Invio codice falso da comunicatore"},
    {104, "Rapina da telegestione"},
    {108, "Variazione stato TESSEL"},
    {109, "Attivazione diretta ingressi TESSEL"},
    {114, "Panico da TESSEL"},
    {116, "Registrazione debug tecnico "},
    {117, "Fallimento test batteria sirena "},
    {118, "Assenza di comunicazione con sirena "},
    {119, "Guasto altoparlante sirena "},
    {120, "Guasto fusibile batterie sirena "},
    {121, "Apertura tamper sirena "},
    {122, "Attivazione rapida totale"},
    {123, "Attivazione rapida parziale"},
    {124, "Inizio test batteria sirena "},
    {125, "Fine test batteria sirena "},
    {126, "Rivelazione sensore di prossimità sirena "},
    {127, "Segnalazione RAPINA da PRISMA "},
    {128, "Attivazione rapida da PRISMA "},
    {129, "Allarme temperatura minima CALIDRA "},
    {130, "Allarme temperatura massima CALIDRA "},
    {131, "Comando porta"},
    {132, "Intervenuta protezione massima potenza da rete 230Vca  "},
    {133, "Allarme contatto C1 canale VOLAN KORVAL nr."},
    {134, "Allarme contatto C2 canale VOLAN KORVAL nr."},
    {135, "Allarme ANTIRIMOZIONE canale VOLAN KORVAL nr."},
    {136, "Allarme VIBRAZIONE canale VOLAN KORVAL nr."},
    {137, "Allarme ANTIMASCHERAMENTO canale VOLAN KORVAL nr."},
    {138, "Apertura tamper sirena VOLAN "},
    {139, "Batteria scarica sirena VOLAN "},
    {140, "Fallimento supervisione sirena VOLAN "},
    {141, "Allarme canale VOLAN KORVAL nr."},
    {142, "Allarme tamper canale VOLAN KORVAL nr."},
};

// Short titles whose Vestra form is not the plain word substitution.
constexpr TitoloBreve kTitoliBreviVestra[] = {
    {6, "Allarme guasto Ibra "},
    {54, "Ripristino batterie Ibra"},
};

// Builds the two lines of a compact description through chained calls: each call appends to the
// line r_ points at and returns *this. r_ starts at the first line, and seconda() moves it to the
// second with no way back, so every call after seconda() writes to the second line.
class Compatta {
  public:
    explicit Compatta(const Contesto& c) : c_(c) {}

    // A literal piece in the document's model words.
    Compatta& k(std::string_view s) {
        *r_ += (c_.vestra && !c_.paroleKorval) ? formaVestra(s) : std::string(s);
        return *this;
    }
    // Appends text as given, with no Vestra substitution; k() is the variant that substitutes.
    Compatta& s(std::string_view s) {
        *r_ += s;
        return *this;
    }
    Compatta& n(int64_t v) {
        aggiungiNumero(*r_, v);
        return *this;
    }
    Compatta& seconda() {
        r_ = &d.secondaRiga;
        return *this;
    }

    // The order of lookups matters. Codes whose title depends on a parameter come first. Then
    // codes 143..164 always take the full-form title, then the Vestra-only table, then the common
    // table. Any code found in neither table gets the full-form title.
    std::string titoloBreve() const {
        const auto& e = c_.e;
        switch (e.codice) {
            case 95:
                return e.parametro2 != 0 ? "Registrazione CARD" : "Deregistrazione CARD";
            case 110:
                // For codes 110 to 112 a nonzero P1 selects the expansion form of the title;
                // costruisci then appends the expansion number.
                return e.parametro1 != 0 ? "Batteria scarica radio Ibo"
                                         : "Batteria scarica radio KORVAL";
            case 111:
                return e.parametro1 != 0 ? "Allarme supervisione radio Ibo "
                                         : "Allarme supervisione radio KORVAL";
            case 112:
                return e.parametro1 != 0 ? "Allarme codici radio falsi Ibo "
                                         : "Allarme codici radio falsi KORVAL";
            case 165:
                // Bit 0x2000 of PL selects the channel wording, the same bit costruisci tests to
                // print a channel instead of a line.
                return (e.parametroLungo & 0x2000) ? "Variazione canale da connessione remota"
                                                   : "Variazione linea da connessione remota";
            default:
                break;
        }
        if (e.codice >= 143 && e.codice <= 164) return titoloCompleto(c_);
        // The Vestra table's texts are returned as written, without formaVestra, and even when
        // paroleKorval is set.
        if (c_.vestra)
            for (const auto& t : kTitoliBreviVestra)
                if (t.codice == e.codice) return t.testo;
        // Common-table titles pass through formaVestra in a Vestra document unless paroleKorval is
        // set, the same rule k() applies.
        for (const auto& t : kTitoliBrevi)
            if (t.codice == e.codice)
                return (c_.vestra && !c_.paroleKorval) ? formaVestra(t.testo) : t.testo;
        return titoloCompleto(c_);
    }

    Compatta& T() { return s(titoloBreve()); }
    // The groups text is made from PL.
    Compatta& G() { return s(testoGruppi(c_.pl())); }
    Compatta& UN(int64_t x) { return s(c_.nomeUtente(x)); }
    Compatta& IN(int64_t slot) { return s(c_.nomeIngresso(slot)); }
    // Writes only in a Vestra document: "RS232-" followed by the digit cifraRs232 gives for v. In
    // any other document it appends nothing.
    Compatta& RS(uint8_t v) {
        if (c_.vestra) {
            *r_ += "RS232-";
            *r_ += cifraRs232(v);
        }
        return *this;
    }
    Compatta& EFF(bool accensione) {
        return s(accensione ? testoLingua("ACCENSIONE", 215) : testoLingua("SPEGNIMENTO", 214));
    }
    Compatta& ACT(uint8_t a) {
        return s(a == 1 ? "Comando di attivazione" : "Comando di disattivazione");
    }
    // The output is kept in the high 16 bits of PL. Bit 0x8000 selects an Uto: its number is the
    // low byte + 1 and the output is the low nibble of the high byte + 1. Example: PL = 0x81020000
    // gives h = 0x8102, Uto 3, output 2.
    Compatta& OUT(bool codice37) {
        const uint32_t h = c_.pl() / 65536;
        if (h & 0x8000) {
            k("Uto ").n((h % 256) + 1);
            // Only the code-37 layout uses two spaces and a capital "Uscita"; the other codes use
            // one space and lower case.
            if (codice37)
                s("  ").s("Uscita ");
            else
                s(" ").s("uscita ");
            return n(((h / 256) % 16) + 1);
        }
        // The Ibo and Arc forms exist only for code 37; for other codes those bits fall through to
        // the panel outputs, which cifreUsciteCentrale formats from all of h.
        if (codice37 && (h & 0x2000))
            return s("Ibo ").n((h % 256) + 1).s("  ").s("Uscita ").n(((h / 256) % 16) + 1);
        if (codice37 && (h & 0x1000)) return s("Arc nr. ").n((h % 256) + 1);
        return k("KORVAL uscita ").s(cifreUsciteCentrale(h));
    }
    // The command input of U: the pieces of an expansion line or of a panel line.
    Compatta& comando(std::string_view ibo, std::string_view in, std::string_view korval) {
        const auto& e = c_.e;
        if (e.parametro1 & 0x80) {
            const int esp = e.parametro2 + 1, l = (e.parametro1 % 16) + 1;
            return k(ibo).n(esp).s(" ").s(in).n(l).s(" ").IN(16 * esp + l - 1);
        }
        // A panel input shows P2 itself as its number, with the name of slot P2 - 1.
        return k(korval).n(e.parametro2).s(" ").IN(int(e.parametro2) - 1);
    }
    // Switches to the second line before writing, so the voltage from P2 and the groups always
    // land there.
    Compatta& tensioneGruppi(std::string_view dopoTensione) {
        return seconda().s("Tensione:").n(c_.e.parametro2).s(dopoTensione).s("Gruppi:").G();
    }
    // Writes the number and then the user's name, both from x; each caller chooses whether x comes
    // from U, PL or P1.
    Compatta& utente(std::string_view prima, int64_t x) {
        return s(prima).s("Utente:").n(x).s(" ").UN(x);
    }

    void costruisci();

    // Public so that descriviEventoCompatto can write the number, date and time into the first
    // line before costruisci, and then move the result out.
    DescrizioneCompatta d;

  private:
    // A reference, so the Contesto must outlive the Compatta, as it does in
    // descriviEventoCompatto.
    const Contesto& c_;
    // Points into this object's own d; d is declared before it, so the member exists when r_ takes
    // its address.
    std::string* r_ = &d.primaRiga;
};

void Compatta::costruisci() {
    const auto& e = c_.e;
    const uint32_t pl = c_.pl();
    const int64_t p1 = e.parametro1, p2 = e.parametro2, pb = e.parametroBreve;
    const int64_t u = c_.u();
    // The low 16 bits of PL plus one; this is the user for codes that keep other data, such as
    // OUT's output, in the high half.
    const int64_t utenteBassi16 = int64_t(pl % 65536) + 1;
    // Name slot of line PB + 1 on expansion P1 + 1, matching ingressoDellaLinea. Example: P1 = 1
    // and PB = 2 give 34.
    const int64_t slotEsp = 16 * (p1 + 1) + pb;
    switch (e.codice) {
        // These codes print only the full-form title, with no values.
        case 8:
        case 9:
        case 40:
        case 69:
        case 102:
        case 105:
        case 106:
        case 107:
        case 113:
        case 115:
            s(titoloCompleto(c_));
            break;
        case 70:
            s(titoloCompleto(c_));
            // In a Vestra document the extra piece follows a line feed inside the first line; it
            // does not go to secondaRiga.
            if (c_.vestra)
                s("\n ")
                    .s(c_.testo(kCollegamentoPc, 325))
                    .s(std::string(1, cifraRs232(e.parametro1)));
            break;
        case 93:
            T().s(testoCodiceDigitato(pl));
            // RS already writes nothing outside Vestra; this check also leaves out the separating
            // space.
            if (c_.vestra) s(" ").RS(e.parametro1);
            break;
        case 63:
        case 81:
            T().s(testoCodiceDigitato(pl));
            break;
        case 10:
            T().s(" ").s("Digitato:").s(testoCodiceDigitato(pl)).s(" ").s("Terminale:").n(p1 + 1);
            break;
        case 94:
            T().s(" ").s("Terminale:").n(p1 + 1);
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 118:
        case 138:
        case 139:
        case 140:
            T().n(p1 + 1);
            break;
        case 116:
            T().n(p1);
            break;
        case 127:
            // Code 127 shows the low 16 bits of PL plus one as its number.
            T().n(utenteBassi16);
            break;
        case 2:
        case 145:
        case 146:
        case 147:
        case 148:
        case 149:
        case 150:
        case 151:
        case 152:
        case 153:
        case 154:
            // The panel line is P1 + 1 with name slot P1, as ingressoDellaLinea gives for a panel
            // line; voltage and groups follow on the second line.
            T().s(" ").s("nr.").n(p1 + 1).s("  ").IN(p1).tensioneGruppi("dV   ");
            break;
        case 97:
            T().s(" ").s("nr.").n(p1 + 1).IN(p1).tensioneGruppi("dV   ");
            break;
        case 21:
            T().s(" ").s("nr.").n(p1 + 1).s(" ").IN(p1).tensioneGruppi(" dV   ");
            break;
        case 22:
        case 23:
            T().s(" nr.").n(p1 + 1).s(" ").IN(p1).tensioneGruppi("dV   ");
            break;
        case 24:
            T().n(p1 + 1).s(" ").IN(p1).tensioneGruppi("dV   ");
            break;
        case 64:
            T().n(p1 + 1).s("  ").IN(p1).tensioneGruppi("dV    ");
            break;
        case 65:
            T().n(p1 + 1).s(" ").IN(p1).tensioneGruppi("dV    ");
            break;
        case 3:
        case 98:
        case 155:
        case 156:
        case 157:
        case 158:
        case 159:
        case 160:
        case 161:
        case 162:
        case 163:
        case 164:
            // Expansion-line codes: expansion P1 + 1 after the title, then line PB + 1 and the
            // name from slotEsp.
            T().n(p1 + 1).s(" ").k("Linea ").n(pb + 1).IN(slotEsp).tensioneGruppi("dV   ");
            break;
        case 47:
            T().n(p1 + 1).s(" ").s("Linea:").n(pb + 1).s(" ").IN(slotEsp).tensioneGruppi(
                "dVolt    ");
            break;
        case 48:
        case 49:
            T().n(p1 + 1).s(" ").s("Linea:").n(pb + 1).s(" ").IN(slotEsp).tensioneGruppi("dV    ");
            break;
        case 62:
            T().n(p1 + 1).s(" ").s("Linea:").n(pb + 1).s(" ").s("Ingresso:").IN(slotEsp);
            seconda().s("Tensione:").n(p2).s("dV").s(" ").s("Gruppi:").G();
            break;
        case 66:
        case 67:
            T().n(p1 + 1).s(" ").s("linea:").n(pb + 1).s(" ").IN(slotEsp).tensioneGruppi("dV    ");
            break;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            // The panel's supply codes carry their voltage in P1, not in P2.
            T().s("   ").n(p1).s(" dV");
            break;
        case 16:
            T().s("   ").n(p1).s(" dV");
            // PL is a duration in minutes: PL = 135 prints 2 hours and 15 minutes.
            seconda().s(testoLingua("Durata test ore ", 244)).n(pl / 60);
            s(testoLingua("  minuti ", 245)).n(pl % 60);
            break;
        case 26:
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
        case 32:
        case 33:
        case 34:
        case 35:
            T().s(" ").s("Tensione:").n(p1).s("dV");
            break;
        case 60:
            T().s(" ")
                .s("Tensione:")
                .n(p1)
                .s("dV")
                .s(" ")
                .s("ore:")
                .n(pl / 60)
                .s(" minuti:")
                .n(pl % 60);
            break;
        case 50:
        case 51:
        case 52:
        case 53:
        case 54:
        case 55:
        case 56:
        case 57:
        case 58:
        case 59:
            // Expansion supply codes: expansion P1 + 1, with the voltage in P2.
            T().n(p1 + 1).s(" ").s("Tensione:").n(p2).s("dV");
            break;
        case 38:
            T().n(p1 + 1).s("  ").s("Tensione: ").n(p2).s("dV");
            break;
        case 39:
            T().n(p1 + 1).s("  ").s("Tensione:").n(p2).s("dVolt").s("  ").s("Ore ").n(pl / 60);
            s("  minuti ").n(pl % 60);
            break;
        case 61:
            T().n(p1 + 1)
                .s(" ")
                .s("Tensione:")
                .n(p2)
                .s("dV")
                .s(" ")
                .s("ore:")
                .n(pl / 60)
                .s(" minuti:")
                .n(pl % 60);
            break;
        case 1:
            // The title stays alone on the first line; user, terminal (PB + 1) and groups go to
            // the second.
            T().seconda().utente("", u + 1).s(" ").s("Term.").n(pb + 1).s(" ").G();
            break;
        case 75:
            // A PL of 0 reads as switching on.
            T().seconda().utente("", u + 1).s(" ").s("Term.").n(pb + 1).s(" ").EFF(pl == 0);
            break;
        case 20:
            T().utente(" ", u + 1).seconda().s(testoLingua("Stato sistema ottenuto: ", 211)).G();
            break;
        case 41:
        case 108:
            T().utente(" ", u + 1).s(" ").s("Stato:").G();
            break;
        case 74:
            T().utente(" ", u + 1).s(" ").s("Stato:").G().s(" ").RS(e.parametroBreve);
            break;
        case 77:
        case 114:
            T().utente(" ", u + 1);
            break;
        case 79:
            T().utente(" ", u + 1).s(" ").EFF(pl == 0).s(" ").RS(e.parametroBreve);
            break;
        case 109:
            T().utente(" ", u + 1).s("  ").EFF(pl == 0);
            break;
        case 43:
            // The only user code shown without adding 1, matching the U placement in utenteEvento.
            T().utente(" ", u);
            break;
        case 17:
            // The user is the whole of PL plus one; the terminal is P1 + 1.
            T().utente("  ", int64_t(pl) + 1).s("  ").s("Term:").n(p1 + 1);
            break;
        case 36:
            T().utente(" ", int64_t(pl) + 1).s(" ").s("Term.").n(p1 + 1);
            break;
        case 68:
            T().utente(" ", int64_t(pl) + 1).s(" ").s("Term: ").n(p1 + 1);
            break;
        case 88:
            T().utente(" ", int64_t(pl) + 1).s(" ").s("Term:").n(p1 + 1);
            break;
        case 91:
        case 99:
            T().utente(" ", int64_t(pl) + 1).s(" ").s("term:").n(p1 + 1);
            break;
        case 82:
        case 83:
        case 84:
        case 85:
        case 86:
        case 92:
        case 101:
            T().utente(" ", int64_t(pl) + 1);
            break;
        case 71:
        case 72:
        case 87:
        case 89:
        case 100:
            T().utente(" ", int64_t(pl) + 1).s(" ").RS(e.parametro1);
            break;
        case 131:
            T().s(" ")
                .s("Utente: ")
                .n(utenteBassi16)
                .s(" ")
                .UN(utenteBassi16)
                .s(" ")
                .s("Term.")
                .n(p1 + 1);
            break;
        case 95: {
            // The 1 is added before truncating to 16 bits, so PL = 65535 prints user 0.
            const int64_t x = (int64_t(pl) + 1) % 65536;
            T().utente(" ", x).s(" ").s("Term:").n(p1 + 1);
            break;
        }
        case 37:
            T().utente("  ", utenteBassi16).s(" ").s("Term.").n(p1 + 1);
            // The output and the command go to the second line; the command comes from P2 here but
            // from P1 for code 73.
            seconda().OUT(true).s("  ").ACT(e.parametro2);
            break;
        case 73:
            T().utente(" ", utenteBassi16);
            seconda().OUT(false).s(" ").ACT(e.parametro1).s(" ").RS(e.parametro2);
            break;
        case 80:
            // A P1 of 1 prints ON; any other value prints OFF.
            T().utente(" ", utenteBassi16).s(" ").OUT(false).s(" ").s(p1 == 1 ? "ON" : "OFF");
            break;
        case 19:
            // comando picks the panel or expansion form from bit 0x80 of P1; the resulting system
            // state goes to the second line.
            T().s(" ").comando("Ibo", "In.", "KORVAL input");
            seconda().s("Stato sistema ottenuto:").G();
            break;
        case 76:
            T().s(" ").comando("Ibo", "In.", "KORVAL nr.").s(" ");
            // Here a PL of 1 reads as switching on, whereas for codes 75, 79 and 109 a PL of 0
            // does.
            seconda().EFF(pl == 1);
            break;
        case 42:
            T().s(" ").comando("Ibo ", "In.", "KORVAL input ").s(" ").s("Stato:").G();
            break;
        case 78:
            T().s(" ").comando("Ibo nr.", "Input ", "KORVAL input ");
            break;
        case 44:
            T().s(" ").comando("Ibo ", "Input", "KORVAL input ");
            break;
        case 18:
        case 25:
        case 96:
            // These codes show only the title followed by the groups.
            T().G();
            break;
        case 122:
        case 123:
            T().s(" ").s("term:").n(pb + 1).s(" ").s("stato:").G();
            break;
        case 128:
            T().n(pb + 1).s(" ").s("stato:").G();
            break;
        case 45:
            // P1 is the group number itself, shown with its letter and its name.
            T().n(p1)
                .s(" (")
                .s(std::string(1, letteraGruppo(int(p1))))
                .s(")")
                .s(" ")
                .s(c_.nomeGruppo(p1));
            break;
        case 46:
            T().s(" ").s(p1 == 1 ? "ON" : "OFF");
            break;
        case 90:
            T().s("  ").s("Selezione telefonica:").n(p1 + 1);
            break;
        case 103:
            T().s("  ").s("Numero:").s(testoTelefono(e));
            break;
        case 104:
            T().s(" ").s("Numero:").s(testoTelefono(e));
            break;
        case 110:
        case 111:
            // With P1 nonzero the expansion is P2 + 1 and the input slot 16 * (P2 + 1) + PB; with
            // P1 zero the slot is PB. Only code 110 adds a space before the number, because the
            // 111 title already ends with one.
            if (p1 != 0)
                T().s(e.codice == 110 ? " " : "").n(p2 + 1).s(" ").s("canale:").n(pb + 1);
            else
                T().s(" ").s("canale:").n(pb + 1);
            seconda().IN(p1 != 0 ? 16 * (p2 + 1) + pb : pb).s(" ").s("gruppi:").G();
            break;
        case 112:
            T();
            // The expansion number is appended only when P1 is nonzero.
            if (p1 != 0) n(p2 + 1);
            break;
        case 143:
        case 144: {
            // The channel comes from canaleSupervisione and is shown 1-based; the same value picks
            // the channel's name on the second line.
            const int canale = c_.canaleSupervisione();
            T().s(" ").s("canale:").n(canale + 1);
            seconda().s(c_.nomeCanale(canale)).s(" ").s("gruppi:").G();
            break;
        }
        case 117:
        case 120:
        case 124:
        case 125:
            T().n(p1 + 1).s(" ").s("Tensione:").n(p2).s("dV").s(" ").s("gruppi:").G();
            break;
        case 119:
        case 121:
        case 126:
            T().n(p1 + 1).s(" ").s("gruppi:").G();
            break;
        case 133:
        case 134:
            // Code 133 names contact 1 and code 134 contact 2. The first line itself ends with a
            // line feed and a space before the groups go to secondaRiga.
            T().n(p1 + 1)
                .s("  ")
                .s(c_.nomeCanale(p1))
                .s("  (")
                .s(c_.nomeContatto(p1, e.codice == 133 ? 1 : 2))
                .s(")\n ");
            seconda().s("Gruppi:").G();
            break;
        case 135:
        case 136:
        case 137:
        case 141:
        case 142:
            T().n(p1 + 1).s("  ").s(c_.nomeCanale(p1)).s("\n ");
            seconda().s("Gruppi:").G();
            break;
        case 129:
        case 130:
            T().n(p1 + 1).s(" ").s("Temp:").n(p2).s("°C");
            break;
        case 132:
            // The power in watts comes from the low 16 bits of PL.
            T().n(pl % 65536).s(" ").s("Watt");
            break;
        case 165:
            // The user is P1 + 1. PL bit 0x2000 selects a channel; otherwise bit 0x8000 selects an
            // expansion line (low byte + 1, line from bits 8..11 + 1); otherwise a panel line PL %
            // 16 + 1. A P2 of 0 prints ATTIVAZIONE.
            T().utente(" ", p1 + 1);
            if (pl & 0x2000)
                s(" Canale:").n((pl % 256) + 1);
            else if (pl & 0x8000)
                s(" Ibo:").n((pl % 256) + 1).s(" Linea:").n(((pl / 256) % 16) + 1);
            else
                s(" Linea Korval:").n((pl % 16) + 1);
            s(p2 == 0 ? " ATTIVAZIONE" : " ESCLUSIONE");
            break;
        default:
            // Any code not handled above gets the default title text.
            s(testoLingua(kTitoloDefault, kIdTitoloDefault));
            break;
    }
}

}  // namespace

}  // namespace dettagli_compatti

DescrizioneCompatta descriviEventoCompatto(const DocumentoEventi& doc, int indice) {
    using namespace dettagli_compatti;
    // An index outside the document's events gives an empty description.
    if (indice < 0 || size_t(indice) >= doc.eventi.size()) return {};
    // c is declared before k, which keeps a reference to it.
    const Contesto c(doc, indice);
    Compatta k(c);
    auto& r = k.d.primaRiga;
    r += "N.";
    aggiungiNumero(r, indice + 1);
    r += "  ";
    // An empty area gets only its number and the empty-area text, with no date or body.
    if (c.areaVuota()) {
        r += testoLingua(kAreaVuota, kIdAreaVuota);
        return std::move(k.d);
    }
    const auto& e = c.e;
    aggiungiDataOra(r, e, "  ");
    r += "  ";
    // costruisci appends to the first line after the number, date and time written here.
    k.costruisci();
    return std::move(k.d);
}

}  // namespace talven
