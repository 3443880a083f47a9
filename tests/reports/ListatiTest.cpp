/*
 * Checks how listings are built from a document's memory image: vociListato turns raw fields into
 * items, each a vector of text lines, and impaginaListato places the items on numbered page rows
 * with a heading and a footer on each page. Each test starts from a reset Korval document, writes
 * raw values at offsets built from kMappaKorval, item sizes and the expansion blocks, and compares
 * the exact strings. Further cases cover which listings exist for a VESTRA document, lookup by
 * name or item, and control characters from the image being printed as '?'.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DocumentiMassimi.h"
#include "model/DocumentoTalven.h"
#include "reports/Listati.h"
#include "text/Telefoni.h"

using namespace talven;

namespace {

using Voci = std::vector<std::vector<std::string>>;

std::unique_ptr<DocumentoTalven> nuovoKorval() {
    // ripristina() sets every field to its default, so each test writes only the fields it checks.
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    return d;
}

// A fixed moment, so the heading's time and date text is the same on every run. Weekday 0 prints
// as "lunedí".
DataOra quando() {
    DataOra q;
    q.anno = 2026;
    q.mese = 5;
    q.giorno = 4;
    q.ora = 9;
    q.minuto = 30;
    q.giornoSettimana = 0;
    return q;
}

size_t baseLinea(int n) {
    return kMappaKorval.linee + kDimLinea * size_t(n - 1);
}
size_t baseCodice(int n) {
    return kMappaKorval.codici + kDimCodice * size_t(n - 1);
}

}  // namespace

TEST(Listati, InputItemsFollowTheExpansionCountClampedToThePanelsTable) {
    // The main view accepts up to 256 expansions on any panel: the listing never reads past the
    // Korval table (16, two on a lite).
    struct Caso {
        uint16_t espansioni;
        bool lite;
        size_t voci;
    };
    // Traced: 3 expansions give 16 + 48 inputs. 16 and 256 both stop at 16 + 256. A lite panel
    // stops at two expansions, so 256 gives 16 + 32, and so does 1, shown as 32.
    const Caso casi[] = {{0, false, 16},         {3, false, 16 + 3 * 16},  {16, false, 16 + 256},
                         {256, false, 16 + 256}, {256, true, 16 + 2 * 16}, {1, true, 32}};
    for (const Caso& c : casi) {
        auto d = nuovoKorval();
        d->numEspansioniInput = c.espansioni;
        d->numEspansioniOutput = c.espansioni;
        d->versioneLite = c.lite;
        // Note 255 belongs to output 16 of expansion 16, so it appears only when all 16 output
        // expansions are listed.
        d->annotazioni.noteUsciteEspansioniOutput[255] = "ultima";
        const Voci linee = vociListato(Listato::LineeCanali, *d);
        EXPECT_EQ(linee.size(), c.voci) << c.espansioni << (c.lite ? " lite" : "");
        const Voci uscite = vociListato(Listato::Uscite, *d);
        // Outputs follow the same clamped count: 6 on the panel, plus 16 for each expansion
        // listed.
        EXPECT_EQ(uscite.size(), 6 + (c.voci - 16)) << c.espansioni;
        EXPECT_EQ(vociListato(Listato::Raggruppamenti, *d).size(), 32u);
        if (c.espansioni == 256 && !c.lite) {
            EXPECT_EQ(linee.back()[0].substr(0, 17), "Linea 16 IBO 16  ");
            EXPECT_EQ(uscite.back()[0], "Uscita 16 UTO 16  ultima");
        }
    }
}

TEST(Listati, InputLinesGiveNameTypeActivationStateAndGroups) {
    auto d = nuovoKorval();
    ProgKorval& p = d->progKorval;
    p.scriviTesto(baseLinea(1) + linea::kNome, 32, "Porta ingresso");
    p.scrivi8(baseLinea(1) + linea::kTipo, 3);
    p.scrivi8(baseLinea(1) + linea::kAttiva, 1);
    p.scrivi16(baseLinea(1) + linea::kStato, 4);
    // 0x80000005 sets bits 0, 2 and 31, printed as '0', '2' and 'Z' in the 32-place group string.
    p.scrivi32(baseLinea(1) + linea::kGruppi, 0x80000005);
    // A radio channel whatever its type; codes beyond the tables add nothing.
    p.scrivi16(baseLinea(2) + linea::kOpzioni, 0x0040);
    p.scrivi8(baseLinea(3) + linea::kTipo, 11);
    p.scrivi8(baseLinea(3) + linea::kAttiva, 15);
    p.scrivi16(baseLinea(3) + linea::kStato, 5);
    // Input 4 of expansion 2, column-wise.
    d->numEspansioniInput = 2;
    // Expansion data is column-wise: input k (0-based) has its name at kNome + 32*k, byte fields
    // at +k, 16-bit fields at +2k, and 32-bit fields at +4k. Here k = 3, the fourth input.
    EspansioneInputKorval& e = d->espansioniInputKorval[1];
    e.scriviTesto(espansioneInput::kNome + 32 * 3, 32, "Finestra");
    e.scrivi8(espansioneInput::kTipo + 3, 10);
    e.scrivi8(espansioneInput::kAttiva + 3, 14);
    e.scrivi16(espansioneInput::kStato + 2 * 3, 2);
    e.scrivi32(espansioneInput::kGruppi + 4 * 3, 0x2);

    const Voci v = vociListato(Listato::LineeCanali, *d);
    ASSERT_EQ(v.size(), 48u);
    EXPECT_EQ(v[0],
              (std::vector<std::string>{"Linea 1 Korval  nome:Porta ingresso                  ",
                                        "bilanciata con tamper   ritardata   in prova tamper",
                                        "gruppi: 0-2----------------------------Z"}));
    EXPECT_EQ(v[1][1], "canale radio   diretta   attiva");
    // Type 11, activation 15 and state 5 lie beyond the tables and add no words, so only the
    // separators are left.
    EXPECT_EQ(v[2][1], "      ");
    // Index 16 + 16 + 3 skips the 16 panel inputs and the 16 inputs of expansion 1, reaching input
    // 4 of expansion 2.
    EXPECT_EQ(v[16 + 16 + 3],
              (std::vector<std::string>{"Linea 4 IBO 2  nome:Finestra                        ",
                                        "micropulse   comando motori impulsivo   in prova totale",
                                        "gruppi: -1------------------------------"}));
}

TEST(Listati, GroupsListTheirInputsAndAnEmptyGroupOnlyItsLine) {
    auto d = nuovoKorval();
    ProgKorval& p = d->progKorval;
    p.scriviTesto(kMappaKorval.gruppi + gruppo::kNome, 32, "Piano terra");
    p.scriviTesto(baseLinea(3) + linea::kNome, 32, "Garage");
    p.scrivi32(baseLinea(3) + linea::kGruppi, 0x1);
    d->numEspansioniInput = 1;
    EspansioneInputKorval& e = d->espansioniInputKorval[0];
    e.scriviTesto(espansioneInput::kNome + 32 * 4, 32, "Cantina");
    e.scrivi32(espansioneInput::kGruppi + 4 * 4, 0x80000001);

    const Voci v = vociListato(Listato::Raggruppamenti, *d);
    ASSERT_EQ(v.size(), 32u);
    EXPECT_EQ(v[0],
              (std::vector<std::string>{"Gruppo 0 (0)  Piano terra                     ",
                                        "Linea 3 Korval  nome:Garage" + std::string(26, ' '),
                                        "Linea 5 IBO 1  nome:Cantina" + std::string(25, ' ')}));
    EXPECT_EQ(v[1].size(), 1u);
    EXPECT_EQ(v[1][0].substr(0, 14), "Gruppo 1 (1)  ");
    EXPECT_EQ(v[31].size(), 2u);
    EXPECT_EQ(v[31][0].substr(0, 15), "Gruppo 31 (Z)  ");

    // On the page: a group without inputs is its line and the blank line after it.
    const auto pagine = impaginaListato(Listato::Raggruppamenti, *d, 1000, quando());
    const auto& r = pagine[0].righe;
    ASSERT_GE(r.size(), 6u);
    // On one tall page, row 0 is the system name and row 1 the heading, so r[2] is group 0's line.
    EXPECT_EQ(r[2].riga, 6);   // group 0 and its two inputs at 6, 7, 8
    EXPECT_EQ(r[5].riga, 10);  // group 1 after the blank line 9
    EXPECT_EQ(r[6].riga, 12);  // group 2 after the blank line 11
}

TEST(Listati, UserCodeKindFollowsTheCodeThenTheKeyBits) {
    struct Caso {
        uint32_t codice, livelli;
        const char* tipo;
    };
    // Code 0xFFFFFFFF is not programmed, whatever its levels. Otherwise bit 31 means TAGRA, even
    // with bit 30 also set, bit 30 alone means TESSEL, and neither means NUMERICO.
    const Caso casi[] = {
        {0xFFFFFFFF, 0x80000000, "codice non programmato"},
        {0xFFFFFFFF, 0, "codice non programmato"},
        {0x00123456, 0x80000000, "codice TAGRA"},
        {0x00123456, 0xC0000000, "codice TAGRA"},
        {0x00123456, 0x40000000, "codice TESSEL"},
        {0x00123456, 0x0000FFFF, "codice NUMERICO"},
    };
    for (const Caso& c : casi) {
        auto d = nuovoKorval();
        ProgKorval& p = d->progKorval;
        p.scrivi32(baseCodice(7) + codice::kCodice, c.codice);
        p.scrivi32(baseCodice(7) + codice::kLivelli, c.livelli);
        p.scriviTesto(baseCodice(7) + codice::kNome, 16, "Mario");
        // 0x3 sets groups 0 and 1, printed as "01".
        p.scrivi32(baseCodice(7) + codice::kGruppi, 0x3);
        const Voci v = vociListato(Listato::CodiciUtente, *d);
        ASSERT_EQ(v.size(), 100u);
        EXPECT_EQ(v[6], (std::vector<std::string>{
                            "Codice 7   appartenente a: Mario              " + std::string(c.tipo),
                            "gruppi abbinati: 01------------------------------"}))
            << c.tipo;
    }
}

TEST(Listati, PanelOutputsByTheirWayOfWorking) {
    auto d = nuovoKorval();
    ProgKorval& p = d->progKorval;
    // A panel output's mode is at offset 0 of its block and its time at offset 2. Its groups are
    // in the separate kGruppiUscita array, 4 bytes per output.
    auto uscita = [&](int n, uint16_t funzionamento, uint16_t tempo, uint32_t gruppi) {
        const size_t b = kMappaKorval.usciteScheda + kDimUscitaScheda * size_t(n - 1);
        p.scrivi16(b, funzionamento);
        p.scrivi16(b + 2, tempo);
        p.scrivi32(korval::kGruppiUscita + 4 * size_t(n - 1), gruppi);
    };
    uscita(1, 0, 120, 0);
    uscita(2, 1, 5, 0x4);
    uscita(3, 2, 9, 0x4);  // bus repetition: two lines, no groups whatever they hold
    uscita(4, 7, 9, 0);
    // A 70-character note is cut to 60. An output with no note prints "Nessuna annotazione".
    d->annotazioni.noteUsciteKorval[0] = std::string(70, 'x');
    d->annotazioni.noteUsciteKorval[2] = "Sirena \xE8 esterna";

    const Voci v = vociListato(Listato::Uscite, *d);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0], (std::vector<std::string>{"Uscita 1 Korval   " + std::string(60, 'x'),
                                              "output normale    Tempo attivazione: 120 secondi"}));
    EXPECT_EQ(v[1], (std::vector<std::string>{
                        "Uscita 2 Korval   Nessuna annotazione",
                        "output intermittente  abbinato a gruppi    Tempo attivazione: 5 secondi",
                        "gruppi: --2-----------------------------"}));
    EXPECT_EQ(v[2], (std::vector<std::string>{"Uscita 3 Korval   Sirena è esterna",
                                              "output ad uso ripetizione di bus"}));
    // Mode 7 prints the same text as mode 2, and it too has no time line.
    EXPECT_EQ(v[3][1], "output ad uso ripetizione di bus");
}

TEST(Listati, ExpansionOutputsByFunctionWithoutTheBlinkBit) {
    struct Caso {
        uint16_t funzione;
        const char* testo;
    };
    const Caso casi[] = {{1, "allarme linea"},
                         {0x8003, "controllo tamper"},
                         {17, "controllo totale linee tutte"},
                         {18, "ripetizione di bus"},
                         {19, "segnale sinottico"},
                         {0, "segnale sinottico"},
                         {0x8000, "segnale sinottico"}};
    for (const Caso& c : casi) {
        auto d = nuovoKorval();
        d->numEspansioniOutput = 2;
        EspansioneOutput& e = d->espansioniOutputKorval[1];
        // Expansion output k = 4 has its function at 2k, its time at 32 + 2k and its groups at 352
        // + 4k. Group bit 16 is printed as 'G'.
        e.scrivi16(2 * 4, c.funzione);     // output 5 of expansion 2
        e.scrivi16(32 + 2 * 4, 30);        // its activation time
        e.scrivi32(352 + 4 * 4, 0x10000);  // group G
        d->annotazioni.noteUsciteEspansioniOutput[16 + 4] = "Luci giardino";
        const Voci v = vociListato(Listato::Uscite, *d);
        ASSERT_EQ(v.size(), 6u + 32u);
        // Item 6 + 16 + 4 skips the 6 panel outputs and the 16 of expansion 1. Its note index is
        // 16 + 4 for the same reason.
        EXPECT_EQ(v[6 + 16 + 4], (std::vector<std::string>{
                                     "Uscita 5 UTO 2  Luci giardino",
                                     std::string(c.testo) + "    Tempo attivazione: 30 secondi",
                                     "gruppi: ----------------G---------------"}))
            << c.funzione;
    }
}

TEST(Listati, TelephoneNumbersWithProtocolEventClassAndGroups) {
    auto d = nuovoKorval();
    uint8_t* c = d->comunicatore.dati();
    numeroComunicatoreDaTesto("0612345678", c + 0);
    numeroComunicatoreDaTesto("IP 10.0.0.7", c + 10);
    // Number 1 in the low four bits, number 2 in the high four bits of the first byte.
    c[200] = 0x2C;  // protocols: number 1 value 12 (none), number 2 value 2 "SMS"
    c[210] = 0x85;  // event classes: number 1 "RAPINA", number 2 "VARIAZIONI STATO"
    c[201] = 0x08;  // number 3: "TCP-IP"
    c[211] = 0x0F;  // number 3: no event class
    // Group sets are big-endian in the communicator block.
    c[326] = 0x80;
    c[329] = 0x01;
    d->annotazioni.noteUtentiComunicatore[0] = "Vigilanza";

    const Voci v = vociListato(Listato::NumeriTelefonici, *d);
    ASSERT_EQ(v.size(), 20u);
    EXPECT_EQ(v[0], (std::vector<std::string>{
                        "Numero 1   Vigilanza", "0612345678----------    invio     per RAPINA",
                        "gruppi abbinati: 0------------------------------Z"}));
    EXPECT_EQ(v[1][1], "IP 10.0.0.7    invio SMS    per VARIAZIONI STATO");
    // Number 3 has a protocol but event class 0x0F, so nothing follows "per ".
    EXPECT_EQ(v[2][1].substr(20), "    invio TCP-IP    per ");
}

TEST(Listati, PagesCarryTheSystemNameTheHeaderAndNoLineBelowThePage) {
    auto d = nuovoKorval();
    d->progKorval.scriviTesto(kMappaKorval.nomeSistema, 80, "Villa Rossi");
    // Items of three lines on pages of 8: the blank line after an item can be the body's last
    // line; the next item then starts at line 1 of the next page, never on the footer's line.
    for (int righe : {8, 9, 10, 11}) {
        // Items are three lines each on pages of 8 to 11 rows, so every size needs more than one
        // page.
        const auto pagine = impaginaListato(Listato::LineeCanali, *d, righe, quando());
        ASSERT_GT(pagine.size(), 1u);
        EXPECT_EQ(pagine[0].righe[0].riga, 1);
        EXPECT_EQ(pagine[0].righe[0].testo, "=> Villa Rossi" + std::string(69, ' ') + " <=");
        EXPECT_EQ(pagine[0].righe[1].riga, 3);
        EXPECT_EQ(pagine[0].righe[1].testo,
                  "STAMPA LINEE-CANALI KORVAL      Ore  09:30  del  04 maggio 26   lunedí");
        EXPECT_EQ(pagine[0].righe[2].riga, 6);
        size_t stampate = 0;
        for (size_t k = 0; k < pagine.size(); ++k) {
            const auto& ultima = pagine[k].righe.back();
            EXPECT_EQ(ultima.riga, righe);
            EXPECT_EQ(ultima.testo, "Villa Rossi   Pagina " + std::to_string(k + 1) + " di " +
                                        std::to_string(pagine.size()));
            for (const RigaStampata& r : pagine[k].righe) {
                EXPECT_GE(r.riga, 1) << righe;
                // Only the footer may use the last row. Every body row stays at or above righe -
                // 1.
                EXPECT_LE(r.riga, &r == &ultima ? righe : righe - 1) << righe;
                ++stampate;
            }
        }
        // Only text rows are stored, and blank lines are not: the framed name and the heading of
        // page 1, 16 items of three lines, and one footer per page.
        EXPECT_EQ(stampate, 2u + 16u * 3u + pagine.size()) << righe;
    }
}

TEST(Listati, TheFiveListingsAreForKorvalOnly) {
    // A maximal VESTRA document, for which only the complete programming listing is available.
    auto d = test::documentoMassimo(true);
    for (const DefListato& l : listati()) {
        const bool completo = l.listato == Listato::ProgrammazioneCompleta;
        EXPECT_EQ(listatoDisponibile(l.listato, *d), completo) << l.nome;
        if (!completo) {
            EXPECT_TRUE(vociListato(l.listato, *d).empty()) << l.nome;
        }
        EXPECT_EQ(trovaListato(l.nome), &l);
        EXPECT_EQ(trovaListato(l.voce), &l);
    }
    // Lookup needs the whole name or item, so "codici" matches nothing.
    EXPECT_EQ(trovaListato("codici"), nullptr);
    EXPECT_EQ(listati().front().voce, std::string("linee-canali"));
    // The complete listing's title names the panel, VESTRA here, and ends with a space.
    EXPECT_EQ(titoloListato(Listato::ProgrammazioneCompleta, *d),
              "STAMPA PROGRAMMAZIONE COMPLETA VESTRA ");
}

TEST(Listati, NamesFromTheImageCannotCarryControlCharacters) {
    auto d = nuovoKorval();
    // An ESC sequence in a name and a newline in a note are each printed with the control
    // character replaced by '?'.
    d->progKorval.scriviTesto(baseLinea(1) + linea::kNome, 32, "A\x1B[2J");
    d->annotazioni.noteUsciteKorval[0] = "riga\ndue";
    EXPECT_EQ(vociListato(Listato::LineeCanali, *d)[0][0].substr(0, 26),
              "Linea 1 Korval  nome:A?[2J");
    EXPECT_EQ(vociListato(Listato::Uscite, *d)[0][0], "Uscita 1 Korval   riga?due");
}
