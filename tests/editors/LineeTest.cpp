// The input editors and summaries on real documents of both panels: where every field lives,
// the round trip of every field, the panel limits, the activation-type rules, the command
// activation modes, Default and Copy, and the summary rows.

#include <gtest/gtest.h>

#include <random>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "common/Bytes.h"
#include "editors/security/ModelliLinee.h"
#include "text/CampiTesto.h"

namespace talven::editors {
namespace {

using test::nuovoDocumento;

// Returns the bytes of the main image the document's panel uses, progVestra on a Vestra and
// progKorval otherwise, so tests can write raw bytes the same way for both panels.
std::span<uint8_t> byteImmagine(DocumentoTalven& d) {
    return d.eVestra() ? std::span<uint8_t>(d.progVestra.byte)
                       : std::span<uint8_t>(d.progKorval.byte);
}

// Every field of an input set to a value unlike its default, then read back through the image.
void impostaTutto(ModelloEditore& m) {
    // The name is padded to 32 characters with spaces when stored. The groups "0AZ" become bits 0,
    // 10 and 31 of the 32-bit groups word.
    m.impostaTesto("nome", "Porta ingresso");
    m.impostaTesto("gruppi", "0AZ");
    m.impostaCodice("tipo", 2);
    m.impostaCodice("attiva", 1);
    m.impostaCodice("stato", 4);
    m.impostaCodice("controlli", 1);
    // 65535 is the top of the accepted range for this field, so the store is tested at its upper
    // bound.
    m.impostaNumero("inerzialitaAnomalia", 65535);
    m.impostaNumero("numeroImpulsiAnomalia", 11);
    m.impostaNumero("integrazioneImpulsi", 12);
    m.impostaNumero("inibizioneImpulsi", 13);
    m.impostaNumero("autoesclusione", 14);
    m.impostaNumero("ritardoUscita", 15);
    m.impostaNumero("ritardoIngresso", 16);
    m.impostaNumero("inibizioneAllarme", 17);
    m.impostaNumero("tolleranza", 100);
    m.impostaNumero("vMinima", 5);
    m.impostaNumero("vMassima", 200);
    m.impostaNumero("differenziale", 1);
    // Output fields are set through the chooser's answer, a 16-bit value. On a Korval input record
    // each one is stored as given, with the low byte only for alarm and tamper.
    m.rispostaScelta("outAllarme", 0x0021);
    m.rispostaScelta("outTamper", 0x0010);
    m.rispostaScelta("outParziale1", 0x8203);
    m.rispostaScelta("outParziale2", 0x2401);
    // A Vestra's choosers offer neither sirens nor Arc modules.
    const bool vestra = m.pannello().vestra;
    // 0x4005 sets bit 14 and 0x1002 sets bit 12. The Vestra mask 0xA03F clears both bits, so a
    // Vestra gets values inside its mask instead.
    m.rispostaScelta("outParziale3", vestra ? 0x0005 : 0x4005);
    m.rispostaScelta("outParziale4", vestra ? 0x8102 : 0x1002);
    m.rispostaScelta("outPreallarme", 0x0001);
    m.rispostaScelta("outUscita", 0x8000);
    m.rispostaScelta("outIngresso", 0x0030);
    m.rispostaScelta("outCortesia", 0x800F);
    // Radio 1 is stored as bit 2 of the options word, which with the flags below gives 0x3FFD on
    // Korval: bits 0..13 with bit 1 clear.
    m.impostaNumero("tipoAttivazione", 1);  // "Diretta da input pilota"
    m.impostaNumero("allarmeParziale", 1);
    for (const char* k :
         {"singleShot", "scavalcaRitardi", "esclusioneAttivazione", "controlloRitardato",
          "canaleRadio", "supervisionato", "supervisioneVeloce", "bistabile", "autoripristino",
          "escludiTamper", "nonInMemoria", "noMask"})
        m.impostaNumero(k, 1);
    // The siren byte lives outside the record, at 14952 plus the input's index.
    m.impostaNumero("sireneLinea", 0xA5);
    // Only some editors have these fields. presente keeps impostaTutto usable on every editor and
    // layout.
    if (m.presente("outEspAllarme")) {
        m.rispostaScelta("outEspAllarme", 0x2081);
        m.rispostaScelta("outEspTamper", 0x2042);
    }
}

// Input 3 is record index 2 of the 84-byte records starting at 4084, so r = 4084 + 168 = 4252.
TEST(LineaKV, StoresEveryFieldAtItsOffsetOnKorval) {
    auto doc = nuovoDocumento(false);
    int modificato = 0;
    auto m = apriLineaKV(*doc, 3, [&] { ++modificato; });
    impostaTutto(*m);
    // conferma returns an empty value on success and the failing field with its message otherwise.
    // A successful store calls the change callback exactly once.
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(modificato, 1);

    const auto& k = doc->progKorval;
    const size_t r = 4084 + 2 * 84;
    EXPECT_EQ(k.testo(r + 8, 32), "Porta ingresso                  ");
    // Each group sets the bit at its position in "0---------A--------------------Z": '0' gives bit
    // 0, 'A' bit 10 and 'Z' bit 31.
    EXPECT_EQ(k.leggi32(r + 4), (1u << 0) | (1u << 10) | (1u << 31));
    EXPECT_EQ(k.leggi8(r + 0), 2);
    EXPECT_EQ(k.leggi8(r + 1), 1);
    EXPECT_EQ(k.leggi16(r + 48), 4);
    EXPECT_EQ(k.leggi8(r + 68), 1);
    EXPECT_EQ(k.leggi16(r + 40), 65535);
    EXPECT_EQ(k.leggi16(r + 42), 11);
    EXPECT_EQ(k.leggi16(r + 44), 12);
    EXPECT_EQ(k.leggi16(r + 46), 13);
    EXPECT_EQ(k.leggi16(r + 50), 14);
    EXPECT_EQ(k.leggi16(r + 52), 15);
    EXPECT_EQ(k.leggi16(r + 54), 16);
    EXPECT_EQ(k.leggi16(r + 64), 17);
    EXPECT_EQ(k.leggi8(r + 66), 0x21);
    EXPECT_EQ(k.leggi8(r + 67), 0x10);
    EXPECT_EQ(k.leggi16(r + 70), 0x8203);
    EXPECT_EQ(k.leggi16(r + 72), 0x2401);
    EXPECT_EQ(k.leggi16(r + 74), 0x4005);
    EXPECT_EQ(k.leggi16(r + 76), 0x1002);
    EXPECT_EQ(k.leggi16(r + 56), 0x0001);
    EXPECT_EQ(k.leggi16(r + 58), 0x8000);
    EXPECT_EQ(k.leggi16(r + 60), 0x0030);
    EXPECT_EQ(k.leggi16(r + 62), 0x800F);
    EXPECT_EQ(k.leggi8(r + 69), 1);
    EXPECT_EQ(k.leggi8(r + 78), 100);
    EXPECT_EQ(k.leggi8(r + 79), 5);
    EXPECT_EQ(k.leggi8(r + 80), 200);
    EXPECT_EQ(k.leggi8(r + 81), 1);
    EXPECT_EQ(k.leggi16(r + 82), 0x3FFD) << "bits 0..13 with bit 2 for the input pilot";
    EXPECT_EQ(k.leggi8(14952 + 2), 0xA5);

    // The neighbouring records and siren bytes are untouched.
    auto nuovo = nuovoDocumento(false);
    // Checks every byte of the 16-record block outside record 2 against a fresh document, so any
    // field written past its record fails here.
    for (size_t i = 4084; i < 4084 + 16 * 84; ++i)
        if (i < r || i >= r + 84) {
            ASSERT_EQ(k.leggi8(i), nuovo->progKorval.leggi8(i)) << i;
        }
    // Only input 3's siren byte changes; those of inputs 2 and 4 stay 0.
    EXPECT_EQ(k.leggi8(14952 + 1), 0);
    EXPECT_EQ(k.leggi8(14952 + 3), 0);
}

// Covers all four combinations of panel and layout on input 16, the last one, so offsets computed
// from the input number reach the end of each block.
TEST(LineaKV, RoundTripOfEveryFieldOnBothPanelsAndLayouts) {
    for (bool vestra : {false, true})
        for (bool esp : {false, true}) {
            SCOPED_TRACE(std::string(vestra ? "Vestra" : "Korval") + (esp ? " expansion" : ""));
            auto doc = nuovoDocumento(vestra);
            auto apri = [&] {
                // Expansion module 2, input 16, or main input 16.
                return esp ? apriLineaIbra(*doc, 2, 16, nullptr) : apriLineaKV(*doc, 16, nullptr);
            };
            auto m = apri();
            impostaTutto(*m);
            ASSERT_FALSE(m->conferma());
            // A second editor loads the stored image afresh. Equal values then prove both the
            // store and the load for every field the panel has.
            auto letto = apri();
            for (const DefCampo& c : m->definizione().campi) {
                if (!m->delPannello(c)) continue;
                // For a coded field only the presence of a code is compared, since numero already
                // compares the value.
                EXPECT_EQ(letto->numero(c.chiave), m->numero(c.chiave)) << c.chiave;
                EXPECT_EQ(letto->codice(c.chiave).has_value(), m->codice(c.chiave).has_value())
                    << c.chiave;
            }
            EXPECT_EQ(letto->testo("nome"), "Porta ingresso                  ");
            // Groups read back as one character per group, with "-" where the bit is clear.
            EXPECT_EQ(letto->testo("gruppi"), "0---------A--------------------Z");
        }
}

// Module 1 is espansioniInputKorval[0], and input 3 owns byte 1312 + 2. 0xC1 has bits 6 and 7 set
// (outputs 7 and 8) plus bit 0.
TEST(LineaIbra, ChangingTheExpansionOutputsKeepsOutputs7And8) {
    auto doc = nuovoDocumento(false);
    doc->espansioniInputKorval[0].scrivi8(1312 + 2, 0xC1);
    auto m = apriLineaIbra(*doc, 1, 3, nullptr);
    // The chooser value is 0x2000 combined with the stored byte 0xC1.
    EXPECT_EQ(m->richiestaScelta("outEspAllarme")->valore, 0x20C1u);
    m->rispostaScelta("outEspAllarme", 0x2006);  // the chooser shows Out1..Out6 only
    ASSERT_FALSE(m->conferma());
    // The answer 0x2006 gives the low six bits 0x06. The stored 0xC0 is kept, so 0xC0 | 0x06 =
    // 0xC6.
    EXPECT_EQ(doc->espansioniInputKorval[0].leggi8(1312 + 2), 0xC6);
}

// In an expansion block each field is a column of 16 entries, one per input, at base + width × i.
// Input 5 is i = 4; for example the 32-byte names start at 96 + 32 × 4 = 224.
TEST(LineaIbra, ColumnLayoutOfTheExpansionBlock) {
    for (bool vestra : {false, true}) {
        auto doc = nuovoDocumento(vestra);
        auto m = apriLineaIbra(*doc, 2, 5, nullptr);
        impostaTutto(*m);
        ASSERT_FALSE(m->conferma());
        std::span<const uint8_t> b =
            vestra ? std::span<const uint8_t>(doc->espansioniInputVestra[1].byte)
                   : std::span<const uint8_t>(doc->espansioniInputKorval[1].byte);
        const size_t i = 4;
        EXPECT_EQ(b[0 + i], 2);
        EXPECT_EQ(b[16 + i], 1);
        EXPECT_EQ(leggiLE32(&b[32 + 4 * i]), (1u << 0) | (1u << 10) | (1u << 31));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[96 + 32 * i]), 5), "Porta");
        EXPECT_EQ(leggiLE16(&b[608 + 2 * i]), 65535);
        EXPECT_EQ(leggiLE16(&b[736 + 2 * i]), 4);
        EXPECT_EQ(leggiLE16(&b[992 + 2 * i]), 17);
        EXPECT_EQ(b[1024 + i], 0x21);
        EXPECT_EQ(b[1040 + i], 0x10);
        EXPECT_EQ(b[1056 + i], 1);
        EXPECT_EQ(b[1072 + i], 1);
        // Partial outputs input-major: input i, partial k at 1088 + 8i + 2k.
        EXPECT_EQ(leggiLE16(&b[1088 + 8 * i + 0]), 0x8203);
        EXPECT_EQ(leggiLE16(&b[1088 + 8 * i + 6]), vestra ? 0x8102 : 0x1002);
        EXPECT_EQ(b[1216 + i], 100);
        EXPECT_EQ(b[1264 + i], 1);
        // Outputs 1..6 from the chooser's answer; 7 and 8, which it cannot show, as stored (0).
        EXPECT_EQ(b[1312 + i], 0x01);
        EXPECT_EQ(b[1417 + i], 0x02) << "the tamper column starts at the odd offset 1417";
        // A Vestra keeps its options bits 6..15 as stored, which is 0 in a fresh image: 0x3FFD &
        // 0x003F = 0x003D.
        EXPECT_EQ(leggiLE16(&b[1280 + 2 * i]), vestra ? 0x003D : 0x3FFD);
        // Vestra never writes the siren column, so it keeps 0.
        EXPECT_EQ(b[1534 + i], vestra ? 0 : 0xA5);
    }
}

// Preloads the options word with 0xFFC0, clears every checkbox bound to that word and sets only
// singleShot. A Vestra then yields 0xFFC1 (bits 6..15 kept). Korval yields 0xC001: bits 0..13 come
// from the editor and bits 14..15 are kept.
TEST(LineaKV, VestraStoreKeepsOptionBits6To15AndKorvalKeeps14And15) {
    for (bool vestra : {false, true}) {
        auto doc = nuovoDocumento(vestra);
        auto img = byteImmagine(*doc);
        // Record offset 82 of input 1. Vestra input records start at 80084, Korval ones at 4084.
        const size_t opz = (vestra ? 80084 : 4084) + 82;
        scriviLE16(&img[opz], 0xFFC0);
        auto m = apriLineaKV(*doc, 1, nullptr);
        EXPECT_EQ(m->abilitato(m->campo("canaleRadio")), !vestra);
        EXPECT_EQ(m->abilitato(m->campo("noMask")), !vestra);
        EXPECT_EQ(m->abilitato(m->campo("sireneLinea")), !vestra);
        // Matching by offset clears any checkbox bound to the word, not just the ones impostaTutto
        // names.
        for (const DefCampo& c : m->definizione().campi)
            if (c.tipo->controllo() == "casella" &&
                c.pos.offset == m->campo("singleShot").pos.offset)
                m->impostaNumero(c.chiave, 0);
        m->impostaNumero("singleShot", 1);
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(leggiLE16(&img[opz]), vestra ? 0xFFC1 : 0xC001);
    }
}

// Bits 1 and 2 of the options word pick the radio: 0x0004 gives 1, while 0x0002 or both bits give
// 2. Storing both bits writes 0x0002 alone.
TEST(LineaKV, ActivationTypeRadios) {
    struct Caso {
        uint16_t opzioni;
        int64_t radio;
    } casi[] = {{0x0000, 0}, {0x0002, 2}, {0x0004, 1}, {0x0006, 2}};
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(false);
        doc->progKorval.scrivi16(4084 + 82, c.opzioni);
        auto m = apriLineaKV(*doc, 1, nullptr);
        EXPECT_EQ(m->numero("tipoAttivazione"), c.radio) << c.opzioni;
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(doc->progKorval.leggi16(4084 + 82), c.opzioni == 6 ? 2 : c.opzioni)
            << "both bits are stored as bit 1 only";
    }
    auto doc = nuovoDocumento(false);
    doc->progKorval.scrivi16(4084 + 82, 0x0006);
    auto m = apriLineaKV(*doc, 1, nullptr);
    // Radio 0 clears both bits.
    m->impostaNumero("tipoAttivazione", 0);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progKorval.leggi16(4084 + 82), 0);
}

// Codes outside the panel's lists open with no selection and are written back unchanged. Choosing
// a listed code then replaces them.
TEST(LineaKV, PanelLimitsOfTheListsAndStoredCodesOutsideThem) {
    {
        auto doc = nuovoDocumento(true);
        const size_t r = 80084;
        doc->progVestra.scrivi8(r + 0, 10);   // micropulse: Korval only
        doc->progVestra.scrivi8(r + 1, 7);    // sequential command: Korval only
        doc->progVestra.scrivi16(r + 48, 9);  // no such state
        auto m = apriLineaKV(*doc, 1, nullptr);
        EXPECT_FALSE(m->codice("tipo"));
        EXPECT_FALSE(m->codice("attiva"));
        EXPECT_FALSE(m->codice("stato"));
        EXPECT_EQ(m->voci("attiva").size(), 5u) << "Vestra offers codes 0..4";
        EXPECT_EQ(m->voci("tipo").size(), 10u);
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(doc->progVestra.leggi8(r + 0), 10);
        EXPECT_EQ(doc->progVestra.leggi8(r + 1), 7);
        EXPECT_EQ(doc->progVestra.leggi16(r + 48), 9);
        m->impostaCodice("attiva", 3);
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(doc->progVestra.leggi8(r + 1), 3);
    }
    {
        // On Korval, tipo 11 and attiva 14 are listed codes, while controlli 7 is not and survives
        // a store made after another change.
        auto doc = nuovoDocumento(false);
        doc->progKorval.scrivi8(4084 + 0, 11);
        doc->progKorval.scrivi8(4084 + 1, 14);
        doc->progKorval.scrivi8(4084 + 68, 7);
        auto m = apriLineaKV(*doc, 1, nullptr);
        EXPECT_EQ(m->codice("tipo"), 11);
        EXPECT_EQ(m->codice("attiva"), 14);
        EXPECT_FALSE(m->codice("controlli"));
        m->impostaNumero("inerzialitaAnomalia", 5);
        ASSERT_FALSE(m->conferma());
        EXPECT_EQ(doc->progKorval.leggi8(4084 + 68), 7);
        EXPECT_EQ(doc->progKorval.leggi8(4084 + 0), 11);
    }
}

// The English "attiva" list has 8 entries whose codes do not follow their positions: the last has
// code 8. Code 9 is missing, so it opens unselected and is kept.
TEST(LineaKV, EnglishListsKeepTheirCodes) {
    test::LinguaGuard inglese(1);
    auto doc = nuovoDocumento(false);
    auto m = apriLineaKV(*doc, 1, nullptr);
    auto attiva = m->voci("attiva");
    ASSERT_EQ(attiva.size(), 8u);
    EXPECT_EQ(attiva.back().testo, "reset uscite");
    EXPECT_EQ(attiva.back().codice, 8);
    EXPECT_EQ(attiva[2].testo, "24hours");
    EXPECT_EQ(m->voci("tipo").size(), 10u);
    EXPECT_EQ(m->voci("tipo")[9].testo, "Groups command pulse");
    EXPECT_EQ(m->voci("controlli").size(), 2u);
    EXPECT_EQ(m->titolo(), "Input programmation");
    EXPECT_EQ(m->etichetta(m->campo("inerzialitaAnomalia")), "Anomaly time (dSec)");
    // A Korval code the English list does not hold is shown without selection and kept.
    doc->progKorval.scrivi8(4084 + 1, 9);
    auto n = apriLineaKV(*doc, 1, nullptr);
    EXPECT_FALSE(n->codice("attiva"));
    ASSERT_FALSE(n->conferma());
    EXPECT_EQ(doc->progKorval.leggi8(4084 + 1), 9);
}

// Each case also renames the input. A rejected conferma must therefore store nothing at all, and
// must not call the callback. The same field can have different lower bounds: inerzialitaAnomalia
// needs 2..65535 on a main input but accepts 0 on an expansion.
TEST(LineaKV, ValidationRanges) {
    struct Caso {
        const char* campo;
        int64_t valore;
        bool ibra;
        const char* messaggio;  // nullptr: accepted
    } casi[] = {
        {"inerzialitaAnomalia", 1, false, "Immettere un valore integer compreso tra 2 e 65535."},
        {"inerzialitaAnomalia", 0, true, nullptr},
        {"inerzialitaAnomalia", 65536, true, "Immettere un valore integer compreso tra 0 e 65535."},
        {"autoesclusione", 65536, false, "Immettere un valore integer compreso tra 0 e 65535."},
        {"tolleranza", 9, false, "Immettere un valore integer compreso tra 10 e 100."},
        {"tolleranza", 101, true, "Immettere un valore integer compreso tra 10 e 100."},
        {"vMinima", 4, false, "Immettere un valore integer compreso tra 5 e 200."},
        {"vMassima", 201, true, "Immettere un valore integer compreso tra 5 e 200."},
        {"differenziale", 0, false, "Immettere un valore integer compreso tra 1 e 100."},
        {"differenziale", 100, false, nullptr},
    };
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(false);
        auto prima = doc->progKorval;
        auto primaEsp = doc->espansioniInputKorval[0];
        int modificato = 0;
        auto m = c.ibra ? apriLineaIbra(*doc, 1, 1, [&] { ++modificato; })
                        : apriLineaKV(*doc, 1, [&] { ++modificato; });
        m->impostaTesto("nome", "cambiato");
        m->impostaNumero(c.campo, c.valore);
        auto errore = m->conferma();
        if (!c.messaggio) {
            EXPECT_FALSE(errore) << c.campo << " " << c.valore;
            continue;
        }
        ASSERT_TRUE(errore) << c.campo << " " << c.valore;
        EXPECT_EQ(errore->chiave, c.campo);
        EXPECT_EQ(errore->messaggio, c.messaggio);
        EXPECT_EQ(modificato, 0);
        // Whole-image comparisons, main and expansion module 0, prove that no field was written
        // before validation failed.
        EXPECT_TRUE(doc->progKorval == prima && doc->espansioniInputKorval[0] == primaEsp)
            << "nothing stored";
    }
}

// Code 6 puts the input into command mode at load, disabling the fields listed below. The stored
// inerzialitaAnomalia of 50 is left as it was.
TEST(LineaKV, CommandActivationModesOnKorval) {
    auto doc = nuovoDocumento(false);
    doc->progKorval.scrivi8(4084 + 1, 6);  // opens on an output command
    doc->progKorval.scrivi16(4084 + 40, 50);
    auto m = apriLineaKV(*doc, 1, nullptr);
    EXPECT_EQ(m->numero("inerzialitaAnomalia"), 50) << "opening does not reset it";
    for (const char* k :
         {"canaleRadio",         "supervisionato",    "sireneLinea",   "numeroImpulsiAnomalia",
          "integrazioneImpulsi", "inibizioneImpulsi", "ritardoUscita", "ritardoIngresso",
          "autoesclusione",      "inibizioneAllarme", "controlli",     "tipoAttivazione",
          "singleShot",          "allarmeParziale",   "noMask",        "outAllarme",
          "outTamper",           "outPreallarme",     "outUscita",     "outIngresso",
          "outCortesia"})
        EXPECT_FALSE(m->abilitato(m->campo(k))) << k;
    for (const char* k : {"inerzialitaAnomalia", "nome", "gruppi", "tipo", "attiva", "stato",
                          "tolleranza", "vMinima", "vMassima", "differenziale", "outParziale1"})
        EXPECT_TRUE(m->abilitato(m->campo(k))) << k;
    EXPECT_FALSE(m->riquadroAbilitato("Varie"));
    EXPECT_EQ(m->etichetta(m->campo("outParziale3")), "Uscita 3");

    struct Caso {
        int codice;
        bool parziali;
        const char* etichetta4;
    } casi[] = {{0, true, "Parziale 4"}, {4, true, "Parziale 4"},   {5, true, "Uscita 4"},
                {10, true, "Uscita 4"},  {11, false, "Parziale 4"}, {13, false, "Parziale 4"},
                {14, true, "Discesa 2"}};
    // Each case sets inerzialitaAnomalia to 40 and then applies the code. Codes 5 and above force
    // it to 2 and disable ritardoUscita. Codes 11 and 13 disable outParziale4; 5..10 label it
    // "Uscita 4" and 14 "Discesa 2".
    for (const Caso& c : casi) {
        m->impostaNumero("inerzialitaAnomalia", 40);
        m->impostaCodice("attiva", c.codice);
        // cambiato runs the rules tied to a change of attiva; impostaCodice only sets the value.
        m->cambiato("attiva");
        EXPECT_EQ(m->abilitato(m->campo("outParziale4")), c.parziali) << c.codice;
        EXPECT_EQ(m->etichetta(m->campo("outParziale4")), c.etichetta4) << c.codice;
        EXPECT_EQ(m->abilitato(m->campo("ritardoUscita")), c.codice < 5) << c.codice;
        EXPECT_EQ(m->numero("inerzialitaAnomalia"), c.codice >= 5 ? 2 : 40) << c.codice;
    }
    m->impostaCodice("attiva", 14);
    EXPECT_EQ(m->etichetta(m->campo("outParziale1")), "Salita 1");
    EXPECT_EQ(m->etichetta(m->campo("outParziale2")), "Discesa 1");

    // On a Vestra, code 4 with cambiato leaves inerzialitaAnomalia at 40 and ritardoUscita
    // enabled.
    auto vestra = nuovoDocumento(true);
    vestra->progVestra.scrivi8(80084 + 1, 4);
    auto v = apriLineaKV(*vestra, 1, nullptr);
    v->impostaNumero("inerzialitaAnomalia", 40);
    v->cambiato("attiva");
    EXPECT_EQ(v->numero("inerzialitaAnomalia"), 40);
    EXPECT_TRUE(v->abilitato(v->campo("ritardoUscita")));
}

// Main and expansion editors ask for the same masks. Only the partial outputs use the
// "outputPanel" chooser.
TEST(LineaIbra, OutputMasksPerField) {
    auto doc = nuovoDocumento(false);
    auto kv = apriLineaKV(*doc, 1, nullptr);
    auto ibra = apriLineaIbra(*doc, 1, 1, nullptr);
    struct Caso {
        const char* campo;
        uint16_t maschera;
        bool panel;
    } casi[] = {{"outAllarme", 0x003F, false},
                {"outTamper", 0x003F, false},
                {"outParziale1", 0xF03F, true},
                {"outPreallarme", 0x803F, false},
                {"outCortesia", 0x803F, false}};
    for (const Caso& c : casi)
        for (ModelloLinea* m : {kv.get(), ibra.get()}) {
            RichiestaScelta r = *m->richiestaScelta(c.campo);
            EXPECT_EQ(r.maschera, c.maschera) << c.campo;
            EXPECT_EQ(r.tipo, c.panel ? "outputPanel" : "output") << c.campo;
        }
    EXPECT_EQ(ibra->richiestaScelta("outEspTamper")->maschera, 0x2000);
    EXPECT_EQ(ibra->richiestaScelta("outEspTamper")->valore, 0x2000);
    // With codes 9 or 14, an expansion's outParziale2 loses bit 13 (0xF03F − 0x2000 = 0xD03F),
    // while a main input keeps 0xF03F. Code 8 restores the full mask.
    for (int codice : {9, 14}) {
        ibra->impostaCodice("attiva", codice);
        kv->impostaCodice("attiva", codice);
        EXPECT_EQ(ibra->richiestaScelta("outParziale2")->maschera, 0xD03F) << codice;
        EXPECT_EQ(kv->richiestaScelta("outParziale2")->maschera, 0xF03F) << codice;
    }
    ibra->impostaCodice("attiva", 8);
    EXPECT_EQ(ibra->richiestaScelta("outParziale2")->maschera, 0xF03F);
}

TEST(LineaKV, CommandRulesFollowTheLoadedCodeInEnglishToo) {
    // "comando sequenziale uscite" (7) has no entry in the English list: the rules still apply.
    auto doc = nuovoDocumento(false);
    // The byte is written and the language switched before opening, so the rules must come from
    // the loaded code and not from a list entry.
    doc->progKorval.scrivi8(4084 + 1, 7);
    test::LinguaGuard inglese(1);
    auto m = apriLineaKV(*doc, 1, nullptr);
    EXPECT_FALSE(m->codice("attiva"));
    EXPECT_EQ(m->modoComando(), 7);
    EXPECT_FALSE(m->abilitato(m->campo("ritardoUscita")));
    EXPECT_EQ(m->etichetta(m->campo("outParziale1")), "Uscita 1");
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(doc->progKorval.leggi8(4084 + 1), 7) << "the code no entry shows is kept";
}

TEST(LineaKV, VestraChoosersOfferOnlyTheKindsItCanName) {
    for (bool vestra : {false, true}) {
        auto doc = nuovoDocumento(vestra);
        auto m = apriLineaKV(*doc, 1, nullptr);
        // The panel outputs: Arc modules (bit 12) and sirens (bit 14) only on Korval.
        EXPECT_EQ(m->richiestaScelta("outParziale1")->maschera, vestra ? 0xA03Fu : 0xF03Fu);
        EXPECT_EQ(m->richiestaScelta("outPreallarme")->maschera, 0x803Fu);
    }
}

TEST(LineaKV, OutputTextsOfTheDefaults) {
    auto doc = nuovoDocumento(false);
    auto m = apriLineaKV(*doc, 1, nullptr);
    // Reference texts of the fresh defaults; "assente" stands for no output.
    EXPECT_EQ(m->testoRiferimento("outAllarme"), "Kr/Kv 12");
    EXPECT_EQ(m->testoRiferimento("outTamper"), "Kr/Kv 3");
    EXPECT_EQ(m->testoRiferimento("outPreallarme"), "assente");
    m->rispostaScelta("outParziale1", 0x2401);
    EXPECT_EQ(m->testoRiferimento("outParziale1"), "Ibo 2 Out 5");
    auto ibra = apriLineaIbra(*doc, 1, 1, nullptr);
    EXPECT_EQ(ibra->testoRiferimento("outEspAllarme"), "assente");
    auto vestra = nuovoDocumento(true);
    auto v = apriLineaKV(*vestra, 1, nullptr);
    // The same value 0x2401 is named "Ibo 2 Out 5" on Korval and "Ibo/Ibra 2 Out 5" on a Vestra.
    v->rispostaScelta("outParziale1", 0x2401);
    EXPECT_EQ(v->testoRiferimento("outParziale1"), "Ibo/Ibra 2 Out 5");
}

// OK on an unchanged editor writes back exactly what it loaded, on random images, except the
// three normalizations the store makes: the name keeps only characters 32..160 (an accented
// letter becomes its base letter, anything else a space), "Allarme
// parziale" becomes 0 or 1, and both pilot bits become bit 1 alone. A field bound at a wrong
// offset or width shows up here as a changed neighbour.
TEST(LineaKV, OkWithoutChangesKeepsRandomImagesExceptTheNormalizations) {
    // The fixed seed makes every run draw the same images, so a failure can be reproduced.
    std::mt19937 caso(7);
    for (bool vestra : {false, true})
        for (bool esp : {false, true})
            for (int input : {1, 2, 9, 16}) {
                SCOPED_TRACE(std::string(vestra ? "Vestra" : "Korval") +
                             (esp ? " expansion " : " ") + std::to_string(input));
                auto doc = nuovoDocumento(vestra);
                std::span<uint8_t> blocco =
                    esp ? (vestra ? std::span<uint8_t>(doc->espansioniInputVestra[0].byte)
                                  : std::span<uint8_t>(doc->espansioniInputKorval[0].byte))
                        : byteImmagine(*doc);
                // Randomizes the whole block the editor works on: expansion module 1, or the full
                // main image.
                for (uint8_t& b : blocco) b = uint8_t(caso());
                auto m = esp ? apriLineaIbra(*doc, 1, input, nullptr)
                             : apriLineaKV(*doc, input, nullptr);
                // Numbers their fields accept, written straight into the image.
                for (const DefCampo& c : m->definizione().campi) {
                    if (c.tipo->controllo() != "edit" || c.pos.forma != Forma::Parola) continue;
                    Valore v;
                    // Draws within the field's width until the field's own check accepts the
                    // value, so conferma cannot fail on a random number.
                    do v.numero = int64_t(caso() % (uint64_t(c.pos.massimo()) + 1));
                    while (c.tipo->errore(v, m->contesto()));
                    uint8_t* p = &blocco[c.pos.indirizzo(input - 1)];
                    scriviLE(p, int(c.pos.larghezza), uint32_t(v.numero));
                }
                std::vector<uint8_t> atteso(blocco.begin(), blocco.end());
                // Reopened after the valid numbers are in place, so this editor loads exactly what
                // atteso holds.
                m = esp ? apriLineaIbra(*doc, 1, input, nullptr)
                        : apriLineaKV(*doc, input, nullptr);
                const DefCampo& nome = m->campo("nome");
                for (uint32_t k = 0; k < nome.pos.larghezza; ++k) {
                    uint8_t& b = atteso[nome.pos.indirizzo(input - 1) + k];
                    // carattereCentrale applies the name rule: characters outside 32..160 become
                    // spaces and accented ones their base letter.
                    b = carattereCentrale(b);
                }
                uint8_t& parziale = atteso[m->campo("allarmeParziale").pos.indirizzo(input - 1)];
                parziale = parziale ? 1 : 0;
                uint8_t* opzioni = &atteso[m->campo("singleShot").pos.indirizzo(input - 1)];
                // With both pilot bits set (0x06), bit 2 is dropped, as in ActivationTypeRadios.
                if ((opzioni[0] & 0x06) == 0x06) opzioni[0] &= uint8_t(~0x04);

                ASSERT_FALSE(m->conferma());
                for (size_t i = 0; i < blocco.size(); ++i)
                    ASSERT_EQ(blocco[i], atteso[i]) << "byte " << i;
            }
}

// A Korval row is tab-separated: number, name (32 '?' in a fresh document), type, activation,
// state and groups.
TEST(RiassuntoLinee, RowsOfBothPanels) {
    auto doc = nuovoDocumento(false);
    test::RecordingChannel canale;
    auto r = apriRiassuntoLineeKV(*doc, canale, nullptr);
    const std::string nome(32, '?');
    EXPECT_EQ(r->riga(0),
              "1\t" + nome + "\tnormalmente chiuso\tdiretto\tattivo\t" + std::string(32, '-'));
    auto& k = doc->progKorval;
    k.scrivi8(4084 + 84 + 0, 8);
    k.scrivi8(4084 + 84 + 1, 2);
    k.scrivi16(4084 + 84 + 48, 3);
    k.scrivi32(4084 + 84 + 4, 1u << 10);
    EXPECT_EQ(r->riga(1), "2\t" + nome + "\tdifferenziale di tensione\t24 ore\tin prova allarme\t" +
                              "----------A---------------------");
    // With option 0x0040 the type column reads "canale radio". The unknown activation code 99
    // leaves its column empty.
    k.scrivi16(4084 + 84 + 82, 0x0040);
    k.scrivi8(4084 + 84 + 1, 99);
    EXPECT_EQ(r->riga(1), "2\t" + nome + "\tcanale radio\t\tin prova allarme\t" +
                              "----------A---------------------");

    // Vestra rows have no groups column, and 0x0040 does not change the type there. The summary
    // has 16 rows.
    auto vestra = nuovoDocumento(true);
    auto rv = apriRiassuntoLineeKV(*vestra, canale, nullptr);
    vestra->progVestra.scrivi16(80084 + 15 * 84 + 82, 0x0040);
    EXPECT_EQ(rv->riga(15), "16\t" + nome + "\tbilanciato con tamper\tdiretto\tattivo");
    EXPECT_EQ(rv->righe().size(), 16u);
}

TEST(RiassuntoLinee, DefaultOfEachLayoutAndPanel) {
    struct Caso {
        bool vestra;
        bool esp;
        uint8_t tipo;
    } casi[] = {{false, false, 0}, {true, false, 3}, {false, true, 0}, {true, true, 3}};
    for (const Caso& c : casi) {
        auto doc = nuovoDocumento(c.vestra);
        auto nuovo = nuovoDocumento(c.vestra);
        test::RecordingChannel canale;
        auto m = c.esp ? apriLineaIbra(*doc, 3, 7, nullptr) : apriLineaKV(*doc, 7, nullptr);
        impostaTutto(*m);
        ASSERT_FALSE(m->conferma());
        auto r = c.esp ? apriRiassuntoLineeIbra(*doc, 3, canale, nullptr)
                       : apriRiassuntoLineeKV(*doc, canale, nullptr);
        // ripristina takes a zero-based index, so 6 resets input 7, the one impostaTutto filled.
        ASSERT_TRUE(r->ripristina(6));
        auto d = c.esp ? apriLineaIbra(*doc, 3, 7, nullptr) : apriLineaKV(*doc, 7, nullptr);
        auto atteso =
            c.esp ? apriLineaIbra(*nuovo, 3, 7, nullptr) : apriLineaKV(*nuovo, 7, nullptr);
        for (const DefCampo& f : d->definizione().campi) {
            // tipo and sireneLinea are checked separately below: the default type differs by panel
            // (Korval 0, Vestra 3) and the siren byte is not reset.
            if (!d->delPannello(f) || f.chiave == "tipo" || f.chiave == "sireneLinea") continue;
            EXPECT_EQ(d->numero(f.chiave), atteso->numero(f.chiave)) << f.chiave;
            EXPECT_EQ(d->testo(f.chiave), atteso->testo(f.chiave)) << f.chiave;
        }
        EXPECT_EQ(d->numero("tipo"), c.tipo);
        if (!c.vestra) {
            EXPECT_EQ(d->numero("sireneLinea"), 0xA5) << "the siren byte is not reset";
        }
    }
}

TEST(RiassuntoLinee, CopyMovesTheWholeInputWithNameAndSirens) {
    for (bool esp : {false, true}) {
        auto doc = nuovoDocumento(false);
        test::RecordingChannel canale;
        int modificato = 0;
        auto scritto = esp ? apriLineaIbra(*doc, 1, 3, nullptr) : apriLineaKV(*doc, 3, nullptr);
        impostaTutto(*scritto);
        ASSERT_FALSE(scritto->conferma());
        auto m = esp ? apriLineaIbra(*doc, 1, 3, nullptr) : apriLineaKV(*doc, 3, nullptr);
        auto img = byteImmagine(*doc);
        // Record bytes 2..3 belong to no field. Finding them in input 16 after copiaSuTutte shows
        // that the whole 84-byte record is copied.
        if (!esp) scriviLE16(&img[4084 + 2 * 84 + 2], 0xBEEF);  // bytes no editor owns
        auto r = esp ? apriRiassuntoLineeIbra(*doc, 1, canale, [&] { ++modificato; })
                     : apriRiassuntoLineeKV(*doc, canale, [&] { ++modificato; });
        std::vector<std::string> prima = r->righe();
        // copia(3, 2) must leave every row unchanged, which the test takes as input 3 copied onto
        // itself.
        ASSERT_TRUE(r->copia(3, 2));
        EXPECT_EQ(r->righe(), prima) << "copy onto itself";
        ASSERT_TRUE(r->copiaSuTutte(3));
        // One callback per successful copy, counting the copy onto itself.
        EXPECT_EQ(modificato, 2);
        for (int i = 0; i < 16; ++i) {
            auto c =
                esp ? apriLineaIbra(*doc, 1, i + 1, nullptr) : apriLineaKV(*doc, i + 1, nullptr);
            // Every input, 1..16, must now match the editor m opened on input 3 before the copies.
            for (const DefCampo& f : m->definizione().campi) {
                EXPECT_EQ(c->numero(f.chiave), m->numero(f.chiave)) << i << " " << f.chiave;
                EXPECT_EQ(c->testo(f.chiave), m->testo(f.chiave)) << i << " " << f.chiave;
            }
        }
        if (!esp) {
            EXPECT_EQ(leggiLE16(&img[4084 + 15 * 84 + 2]), 0xBEEF);
        }
    }
}

TEST(RiassuntoLinee, MessagesNameTheInputs) {
    auto doc = nuovoDocumento(true);
    test::RecordingChannel canale;
    auto r = apriRiassuntoLineeKV(*doc, canale, nullptr);
    // Each invalid selection posts one message and returns false: no input to program, an invalid
    // source for copia, then an invalid target.
    EXPECT_FALSE(r->programma(-1));
    EXPECT_FALSE(r->copia(17, 0));
    EXPECT_FALSE(r->copia(1, -1));
    // ripristinaTutto asks a question through the channel and returns false here, adding no
    // message.
    EXPECT_FALSE(r->ripristinaTutto());
    ASSERT_EQ(canale.messaggi.size(), 3u);
    EXPECT_EQ(canale.messaggi[0].testo, "Nessun ingresso é selezionato");
    EXPECT_EQ(canale.messaggi[1].testo, "Nessun ingresso campione selezionato");
    EXPECT_EQ(canale.messaggi[2].testo, "Nessun ingresso in copia selezionato");
    EXPECT_EQ(canale.domande.at(0).testo,
              "Richiesta reinizializzazione totale ingressi. Proseguo?");
}

}  // namespace
}  // namespace talven::editors
