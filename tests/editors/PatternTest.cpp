// The field-binding layer and the summary model on a small block of their own: every kind of
// field loads, validates and stores as declared, and the summary actions refuse, confirm and
// mark the document modified as the pattern requires.

#include <gtest/gtest.h>

#include <array>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "common/Bytes.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/DefinizionePerPannello.h"
#include "editors/pattern/Messaggi.h"
#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/ModelloRiassunto.h"
#include "editors/pattern/Righe.h"
#include "editors/security/SceltaRiferimenti.h"

namespace talven::editors {
namespace {

// The third value is the catalogue entry used in English (615 and 616); kStessoTesto keeps the
// Italian text in English and kAssente drops the entry from the English list.
constexpr std::array<VoceLista, 4> kColori{{
    {0, "rosso", 615},
    {1, "verde", kStessoTesto},
    {2, "blu", kAssente},
    {3, "nero", 616},
}};

// Items of 16 bytes: u16 number at 0, list byte at 2, bits at 3, group set at 4, name of 6 at 8,
// output u16 at 14.
DefEditore editoreProva() {
    // at(offset, size, stride) addresses one item of a stride-sized array; the index passed to
    // ModelloEditore picks which item.
    DefEditore e;
    e.titolo = "Prova";
    // The number accepts 10..1000; a Vestra panel offers only codes 0 and 1 of the colour list;
    // "modo" maps choice 0 to neither mask, 1 to 0x02 and 2 to 0x04; "korval" exists on Korval
    // panels only.
    e.campi = {numero("n", at(0, 2, 16), "Numero", 0, 10, 1000),
               lista("colore", at(2, 1, 16), "Colore", 0, kColori, 1),
               bit("primo", at(3, 1, 16), 0x01, "Primo", 0),
               bit("korval", at(3, 1, 16), 0x40, "Solo Korval", 0, Korval),
               radioBit("modo", at(3, 1, 16), {0x02, 0x04}, {{"Nessuno", 0}, {"A", 0}, {"B", 0}}),
               gruppi("gruppi", at(4, 4, 16), "Gruppi", 0),
               nome("nome", byteA(8, 6, 16), "Nome", 0),
               output("out", at(14, 2, 16), "Uscita", 0, 0x803F)};
    return e;
}

// The 64-byte block holds four 16-byte items; modificato counts how often the editor reports a
// change of the document.
struct Fissaggio {
    std::array<uint8_t, 64> blocco{};
    int modificato = 0;
    // The editor is loaded before it is returned, so each test reads the item's stored values at
    // once.
    std::unique_ptr<ModelloEditore> apri(int indice, bool vestra = false) {
        auto m = std::make_unique<ModelloEditore>(
            editoreProva(), blocco, indice, Pannello{vestra, false}, [this] { ++modificato; });
        m->carica();
        return m;
    }
};

TEST(Pattern, LoadsEveryKindOfFieldFromItsItem) {
    Fissaggio f;
    // Item 1 starts at byte 16.
    uint8_t* p = &f.blocco[16];  // item 1
    scriviLE16(p, 321);
    p[2] = 3;
    p[3] = 0x01 | 0x02 | 0x04 | 0x40;
    scriviLE32(p + 4, (1u << 0) | (1u << 10) | (1u << 31));
    std::copy_n("ABC   ", 6, p + 8);
    scriviLE16(p + 14, 0x8204);

    auto mp = f.apri(1);
    ModelloEditore& m = *mp;
    EXPECT_EQ(m.numero("n"), 321);
    EXPECT_EQ(m.codice("colore"), 3);
    EXPECT_EQ(m.numero("primo"), 1);
    EXPECT_EQ(m.numero("korval"), 1);
    // Both 0x02 and 0x04 are set, and the first mask, 0x02, gives choice 1.
    EXPECT_EQ(m.numero("modo"), 1) << "the first mask in the list wins when both are set";
    // Group bits 0, 10 and 31 show as '0', 'A' and 'Z' in their places of the 32-character string.
    EXPECT_EQ(m.testo("gruppi"), "0---------A--------------------Z");
    EXPECT_EQ(m.testo("nome"), "ABC   ");
    EXPECT_EQ(m.testoRiferimento("out"), "Uto/Utra 5 Out 3");
}

TEST(Pattern, StoresEveryFieldBackAndTouchesNothingElse) {
    Fissaggio f;
    // Filling with 0xEE shows every byte the editor writes and every one it must leave.
    f.blocco.fill(0xEE);
    auto mp = f.apri(2);
    ModelloEditore& m = *mp;
    // The surrounding spaces are trimmed, and 1000, the upper bound itself, is accepted.
    m.impostaTestoNumero("n", " 1000 ");
    m.impostaCodice("colore", 1);
    m.impostaNumero("primo", 0);
    m.impostaNumero("korval", 0);
    m.impostaNumero("modo", 2);
    // "A-Z" sets only the groups labelled A and Z, bits 10 and 31.
    m.impostaTesto("gruppi", "A-Z");
    // The name is cut to its 6 bytes, and the control character at the sixth place is stored as a
    // space.
    m.impostaTesto("nome", "Porta\x01ingresso");
    m.rispostaScelta("out", 0x0005);
    ASSERT_FALSE(m.conferma());
    // One successful OK reports exactly one change.
    EXPECT_EQ(f.modificato, 1);

    // Item 2 occupies bytes 32..47.
    const uint8_t* p = &f.blocco[32];
    EXPECT_EQ(leggiLE16(p), 1000);
    EXPECT_EQ(p[2], 1);
    // 0xEE: bit 0 cleared, bit 6 cleared, bits 1/2 replaced by bit 2, others kept.
    EXPECT_EQ(p[3], (0xEE & ~0x01 & ~0x40 & ~0x06) | 0x04);
    EXPECT_EQ(leggiLE32(p + 4), (1u << 10) | (1u << 31));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 8), 6), "Porta ");
    EXPECT_EQ(leggiLE16(p + 14), 5);
    // Everything outside item 2 must still hold 0xEE.
    for (int i = 0; i < 64; ++i)
        if (i < 32 || i >= 48) {
            ASSERT_EQ(f.blocco[size_t(i)], 0xEE) << "byte " << i;
        }
}

TEST(Pattern, RangeErrorStoresNothingAndLeavesTheDocumentUnmodified) {
    struct Caso {
        const char* testo;
        bool valido;
    } casi[] = {{"10", true}, {"1000", true}, {"9", false},  {"1001", false},
                {"", false},  {"12a", false}, {"-5", false}, {"99999999999999999999", false}};
    for (const Caso& c : casi) {
        Fissaggio f;
        auto mp = f.apri(0);
        ModelloEditore& m = *mp;
        // A valid change in another field shows that a refusal stores none of the fields.
        m.impostaTesto("nome", "cambiato");
        m.impostaTestoNumero("n", c.testo);
        auto errore = m.conferma();
        EXPECT_EQ(!errore, c.valido) << c.testo;
        if (errore) {
            EXPECT_EQ(errore->chiave, "n");
            EXPECT_EQ(errore->messaggio, "Immettere un valore integer compreso tra 10 e 1000.");
            EXPECT_EQ(f.modificato, 0);
            // Byte 8 is the name of item 0, still zero because the changed name was not written.
            EXPECT_EQ(f.blocco[8], 0) << "nothing stored";
        }
    }
}

TEST(Pattern, ListCodeOutsideTheListOrThePanelIsKeptUnlessChosen) {
    Fissaggio f;
    // Item 0 holds code 9, which the colour list lacks.
    f.blocco[2] = 9;       // item 0: no such code
    f.blocco[16 + 2] = 3;  // item 1: a code a Vestra panel does not accept
    {
        auto mp = f.apri(0);
        ModelloEditore& m = *mp;
        EXPECT_FALSE(m.codice("colore"));
        m.impostaNumero("n", 50);
        ASSERT_FALSE(m.conferma());
        // An unmatched code is written back as it was, since no entry was chosen.
        EXPECT_EQ(f.blocco[2], 9);
    }
    {
        auto mp = f.apri(1, /*vestra=*/true);
        ModelloEditore& m = *mp;
        // Code 3 is in the list but not among those a Vestra panel offers, so nothing is selected.
        EXPECT_FALSE(m.codice("colore"));
        EXPECT_EQ(m.voci("colore").size(), 2u) << "Vestra offers codes 0..1 only";
        m.impostaNumero("n", 50);
        ASSERT_FALSE(m.conferma());
        EXPECT_EQ(f.blocco[16 + 2], 3);
        // Choosing an offered code replaces the stored one on the next OK.
        m.impostaCodice("colore", 0);
        ASSERT_FALSE(m.conferma());
        EXPECT_EQ(f.blocco[16 + 2], 0);
    }
}

TEST(Pattern, AStoredListCodeShowsItsEntryOnlyWhereThePanelAndTheLanguageOfferIt) {
    struct Caso {
        uint8_t codice;
        bool vestra;
        unsigned lingua;
        // An empty expected text also means the code has no entry in the offered list.
        const char* testo;  // "" = no selection
    };
    const Caso casi[] = {
        {0, false, 0, "rosso"}, {0, false, 1, "normally closed"},
        {1, false, 1, "verde"}, {2, false, 0, "blu"},
        {2, false, 1, ""},      {3, false, 1, "normally open"},
        {3, true, 0, ""},       {1, true, 0, "verde"},
        {9, false, 0, ""},
    };
    for (const Caso& c : casi) {
        // The guard sets the language for this case and restores the previous one when it goes out
        // of scope.
        test::LinguaGuard lingua(c.lingua);
        Fissaggio f;
        f.blocco[2] = c.codice;
        auto m = f.apri(0, c.vestra);
        const std::string quale = std::to_string(c.codice) + (c.vestra ? " Vestra" : " Korval") +
                                  (c.lingua ? " en" : " it");
        EXPECT_EQ(m->testoCampo("colore"), c.testo) << quale;
        // A code is selected exactly when an entry shows a text, so the two checks agree case by
        // case.
        EXPECT_EQ(m->codice("colore").has_value(), *c.testo != 0) << quale;
        // What the list offers agrees with what it shows.
        bool offerta = false;
        for (const VoceMostrata& v : m->voci("colore")) offerta |= v.codice == c.codice;
        EXPECT_EQ(offerta, *c.testo != 0) << quale;
    }
}

// Kept at namespace scope so the captureless lambda below can count its calls.
int costruzioni = 0;

TEST(Pattern, ADeclarationOfThePanelAloneIsBuiltOnceForEachPanel) {
    auto dichiara = [](const Pannello& p) {
        ++costruzioni;
        DefEditore e;
        e.titolo = std::string(p.vestra ? "Vestra" : "Korval") + (p.lite ? " lite" : "");
        return e;
    };
    // Two rounds over four panels call the declaration eight times, yet only the first round
    // builds it.
    for (int giro = 0; giro < 2; ++giro)
        for (const auto& [pannello, titolo] : {std::pair{Pannello{false, false}, "Korval"},
                                               {Pannello{false, true}, "Korval lite"},
                                               {Pannello{true, false}, "Vestra"},
                                               {Pannello{true, true}, "Vestra lite"}})
            EXPECT_EQ(definizionePerPannello(pannello, dichiara).titolo, titolo);
    // Four builds, one per panel, prove the second round was served from the kept declarations.
    EXPECT_EQ(costruzioni, 4);
    // A declaration may translate its texts as it is built: each language has its own.
    auto traduce = [](const Pannello&) {
        DefEditore e;
        e.titolo = testoLingua("normalmente chiuso", 615);
        return e;
    };
    // Building with the same panel in another language gives the other language's title, so the
    // language is part of what a kept declaration depends on.
    EXPECT_EQ(definizionePerPannello({}, traduce).titolo, "normalmente chiuso");
    test::LinguaGuard inglese(1);
    EXPECT_EQ(definizionePerPannello({}, traduce).titolo, "normally closed");
}

TEST(Pattern, ADeclarationOfThePanelAndANumberIsBuiltOnceForEachPair) {
    static int volte = 0;
    auto dichiara = [](const Pannello& p, int n) {
        ++volte;
        DefEditore e;
        e.titolo = std::string(p.vestra ? "Vestra " : "Korval ") + std::to_string(n);
        return e;
    };
    // Two rounds of three numbers on two panels make twelve requests but six distinct pairs.
    for (int giro = 0; giro < 2; ++giro)
        for (int n : {1, 2, 16}) {
            EXPECT_EQ(definizionePerPannello(Pannello{false, false}, n, dichiara).titolo,
                      "Korval " + std::to_string(n));
            EXPECT_EQ(definizionePerPannello(Pannello{true, false}, n, dichiara).titolo,
                      "Vestra " + std::to_string(n));
        }
    EXPECT_EQ(volte, 6);
}

TEST(Pattern, FieldOfTheOtherPanelIsNeitherLoadedNorStored) {
    Fissaggio f;
    // Byte 3 has bit 0x01 (primo) and 0x40 (the Korval-only box) set.
    f.blocco[3] = 0x41;
    // The number is set in range so that OK succeeds.
    scriviLE16(&f.blocco[0], 20);
    auto mp = f.apri(0, /*vestra=*/true);
    ModelloEditore& m = *mp;
    EXPECT_FALSE(m.abilitato(m.campo("korval")));
    m.impostaNumero("korval", 0);
    m.impostaNumero("primo", 0);
    ASSERT_FALSE(m.conferma());
    // Only the primo bit is cleared; the disabled Korval box is not written even though it was set
    // to 0.
    EXPECT_EQ(f.blocco[3], 0x40);
}

TEST(Pattern, EnglishListsAndCaptionsComeFromTheCatalogue) {
    Fissaggio f;
    auto mp = f.apri(0);
    ModelloEditore& m = *mp;
    {
        test::LinguaGuard inglese(1);
        auto voci = m.voci("colore");
        // In English the entry marked kAssente is dropped, leaving three of the four.
        ASSERT_EQ(voci.size(), 3u);
        EXPECT_EQ(voci[0].testo, "normally closed");
        EXPECT_EQ(voci[1].testo, "verde");
        // Codes stay with their entries, so the third English entry still stores code 3.
        EXPECT_EQ(voci[2].codice, 3) << "each entry keeps its code";
        EXPECT_EQ(voci[2].testo, "normally open");
        // kCambia reads its text in the language current at the call.
        EXPECT_EQ(kCambia.testo(), "Change");
    }
    // Once the guard ends, the list is read again in Italian with all four entries.
    auto voci = m.voci("colore");
    ASSERT_EQ(voci.size(), 4u);
    EXPECT_EQ(voci[2].testo, "blu");
    EXPECT_EQ(kCambia.testo(), "Cambia");
}

TEST(Pattern, OutputExpansionByteGoesToTheChooserAsItsKind) {
    DefEditore e;
    // A one-byte output in the expansion format carries mask 0x2000 that is not stored in the
    // byte.
    e.campi = {output("esp", at(0, 1, 1), "Esp", 0, 0x2000, FormatoRiferimento::UsciteEspansione)};
    std::array<uint8_t, 4> blocco{0x05};
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
    m.carica();
    EXPECT_EQ(m.testoRiferimento("esp"), "Ibo/Ibra 13");
    RichiestaScelta r = *m.richiestaScelta("esp");
    // The chooser gets the stored 0x05 with the mask bit added, 0x2005.
    EXPECT_EQ(r.valore, 0x2005);
    EXPECT_EQ(r.maschera, 0x2000);
    EXPECT_EQ(r.tipo, "output");
    m.rispostaScelta("esp", 0x2003);
    ASSERT_FALSE(m.conferma());
    // Of the answer 0x2003 only the low byte is stored; the mask bit is dropped again.
    EXPECT_EQ(blocco[0], 0x03);
}

TEST(Pattern, InputReferenceFieldGoesToTheInputChooser) {
    DefEditore e;
    e.campi = {input("pilota", at(0, 2, 2), "Input pilota", 0, 0xC01F)};
    // The two bytes read little-endian as 0x8203.
    std::array<uint8_t, 4> blocco{0x03, 0x82, 0x00, 0x00};  // item 0: 0x8203
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
    m.carica();
    EXPECT_EQ(m.testoRiferimento("pilota"), "Ibo 4 Input 3");
    RichiestaScelta r = *m.richiestaScelta("pilota");
    EXPECT_EQ(r.tipo, "input");
    EXPECT_EQ(r.valore, 0x8203);
    EXPECT_EQ(r.maschera, 0xC01F);
    // SceltaInput is built from the mask and the stored value and classifies 0x8203 as an
    // expansion input.
    SceltaInput s(uint16_t(r.maschera), uint16_t(r.valore));
    EXPECT_EQ(s.tipo, SceltaInput::Espansione);
    s.tipo = SceltaInput::Arc;
    s.arc = 5;
    // Switching the choice to Arc 5 yields the reference 0x4004, which OK stores.
    m.rispostaScelta("pilota", s.riferimento());
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(leggiLE16(blocco.data()), 0x4004);
}

TEST(Pattern, AChoiceStoredAtOnceSurvivesTheEditorsCancel) {
    DefEditore e;
    // memorizzatoSubito writes a chooser's answer into the block as soon as it arrives, while the
    // other output waits for OK.
    e.campi = {output("subito", at(0, 2), "Subito", 0, 0x803F).memorizzatoSubito(),
               output("dopo", at(2, 2), "Dopo", 0, 0x803F)};
    std::array<uint8_t, 4> blocco{};
    int modificato = 0;
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, [&] { ++modificato; });
    m.carica();
    m.rispostaScelta("subito", 0x8203);
    m.rispostaScelta("dopo", 0x0005);
    // Nothing else happens: the editor is cancelled.
    EXPECT_EQ(leggiLE16(blocco.data()), 0x8203);
    EXPECT_EQ(leggiLE16(blocco.data() + 2), 0);
    EXPECT_EQ(modificato, 1);
}

TEST(Pattern, AnInvertedBoxIsTickedWhenItsBitIsClear) {
    DefEditore e;
    e.campi = {bitInverso("precedenza", at(0, 1), 0x04, "Precedenza", 0)};
    // 0xFB has bit 0x04 clear, so the inverted box shows ticked.
    std::array<uint8_t, 1> blocco{0xFB};
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
    m.carica();
    EXPECT_EQ(m.numero("precedenza"), 1);
    m.impostaNumero("precedenza", 0);
    ASSERT_FALSE(m.conferma());
    // Unticking sets bit 0x04, turning 0xFB into 0xFF; the text "1" ticks it again and clears the
    // bit.
    EXPECT_EQ(blocco[0], 0xFF);
    m.impostaTesto("precedenza", "1");
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(blocco[0], 0xFB);
}

TEST(Pattern, RuleOverSeveralFieldsEnablesWhileEitherBoxIsTicked) {
    DefEditore e;
    e.campi = {bit("a", at(0, 1), 0x01, "A", 0), bit("b", at(0, 1), 0x02, "B", 0),
               numero("periodo", at(1, 1), "Periodo", 0, 10, 250)};
    // abilitaSe enables the listed fields while the rule returns true; here either box a or b
    // suffices.
    e.regole = {abilitaSe({"periodo"}, [](const ModelloEditore& m) {
        return m.numero("a") != 0 || m.numero("b") != 0;
    })};
    // The period byte holds 3, below the range 10..250.
    std::array<uint8_t, 2> blocco{0x00, 3};  // a stored period the range refuses
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
    m.carica();
    EXPECT_FALSE(m.abilitato(m.campo("periodo")));
    EXPECT_FALSE(m.conferma()) << "a disabled field is not checked";
    EXPECT_EQ(blocco[1], 3) << "and is written back as it was";
    m.impostaNumero("b", 1);
    EXPECT_TRUE(m.abilitato(m.campo("periodo")));
    // Once enabled, the period is checked and its stored 3 refuses OK.
    ASSERT_TRUE(m.conferma());
    m.impostaNumero("periodo", 50);
    ASSERT_FALSE(m.conferma());
    // Only box b is ticked, so byte 0 holds 0x02.
    EXPECT_EQ(blocco[0], 0x02);
    EXPECT_EQ(blocco[1], 50);
}

TEST(Pattern, FieldOnNoPanelIsShownDisabledAndNeverTouched) {
    DefEditore e;
    // solo(NessunPannello) puts the field on no panel at all.
    e.campi = {bit("nessuno", at(0, 1), 0x01, "Inversione", 0).solo(NessunPannello)};
    std::array<uint8_t, 1> blocco{0x01};
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
    m.carica();
    // The stored bit is not loaded, so the box shows 0.
    EXPECT_EQ(m.numero("nessuno"), 0);
    EXPECT_FALSE(m.abilitato(m.campo("nessuno")));
    // impronta lists the bytes the editor's fields cover, and a field on no panel covers none.
    EXPECT_TRUE(m.impronta().empty());
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(blocco[0], 0x01);
}

// A value in three modes: bit 15, bit 14 or neither, the value in bits 0..13.
DefScelta sceltaTreModi() {
    DefScelta s;
    s.pulsante = "Varia";
    // The delay mode has mask 0 and accepts 0..10080; the two other modes share the "periodo"
    // chooser.
    s.modi = {{0, {"Ritardo", 0}, "ritardo", 0, 10080},
              {0x8000, {"Giornaliera", 0}, "periodo"},
              {0x4000, {"Settimanale", 0}, "periodo"}};
    s.bitValore = 0x3FFF;
    return s;
}

TEST(Pattern, ValueInModesGoesToTheChooserOfItsModeAndKeepsItsModeBit) {
    DefEditore e;
    e.campi = {scelta("tempo", at(0, 2), "", 0, sceltaTreModi())};
    struct Caso {
        uint16_t stored;
        const char* tipo;
        uint32_t modo;
        uint32_t risposta;
        uint16_t atteso;
    } casi[] = {
        {120, "ritardo", 0, 0x8000 | 300, 300},  // the answer's mode bits are not kept
        {0x8000 | 600, "periodo", 0x8000, 660, 0x8000 | 660},
        {0xC000 | 1440, "periodo", 0x8000, 1500, 0x8000 | 1500},  // bit 15 is tested first
        {0x4000 | 1440, "periodo", 0x4000, 0x4000 | 2900, 0x4000 | 2900},
    };
    for (const Caso& c : casi) {
        std::array<uint8_t, 2> blocco{};
        scriviLE16(blocco.data(), c.stored);
        ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
        m.carica();
        EXPECT_EQ(m.campo("tempo").tipo->controllo(), "sceltaModi");
        // codiceMostrato is the mask of the mode's radio button.
        EXPECT_EQ(m.codiceMostrato("tempo"), int64_t(c.modo)) << c.stored;
        RichiestaScelta r = *m.richiestaScelta("tempo");
        EXPECT_EQ(r.tipo, c.tipo);
        EXPECT_EQ(r.valore, c.stored);
        EXPECT_EQ(r.maschera, c.modo);
        m.rispostaScelta("tempo", c.risposta);
        ASSERT_FALSE(m.conferma());
        EXPECT_EQ(leggiLE16(blocco.data()), c.atteso) << c.stored;
    }
    // Another mode is asked for on the mode's bit alone, as the radio button does.
    std::array<uint8_t, 2> blocco{120, 0};
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
    m.carica();
    ASSERT_EQ(m.voci("tempo").size(), 3u);
    // Entry 2 is the weekly mode, code 0x4000.
    m.impostaNumero("tempo", m.voci("tempo")[2].codice);
    RichiestaScelta r = *m.richiestaScelta("tempo");
    EXPECT_EQ(r.tipo, "periodo");
    // A newly chosen mode asks with its bit alone and value bits zero, not with the old 120.
    EXPECT_EQ(r.valore, 0x4000u);
    m.rispostaScelta("tempo", 1440 + 75);
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(leggiLE16(blocco.data()), 0x4000 | (1440 + 75));
}

TEST(Pattern, DeclarationOutsideTheBlockIsRefused) {
    std::array<uint8_t, 20> blocco{};
    // Item 1 of 16 bytes would end at byte 32, beyond a 20-byte block, so construction throws.
    EXPECT_THROW(ModelloEditore(editoreProva(), std::span<uint8_t>(blocco), 1, Pannello{}, nullptr),
                 std::out_of_range);
}

// A table editor declares one field per row: 2000 of them are found by name, and a name given
// twice is refused when the editor is built.
TEST(Pattern, FieldsOfAWholeTableByNameAndNoNameTwice) {
    // 2000 fields of two bytes fill the 4000-byte block exactly.
    std::vector<uint8_t> blocco(4000);
    DefEditore e;
    for (uint32_t k = 0; k < 2000; ++k)
        e.campi.push_back(
            numero(std::to_string(k + 1).insert(0, 1, 'n'), at(2 * k, 2), "", 0, 0, 65535));
    // Field n2000 is the last, at byte 2 * 1999.
    scriviLE16(blocco.data() + 2 * 1999, 1234);
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
    m.carica();
    EXPECT_EQ(m.numero("n2000"), 1234);
    EXPECT_FALSE(m.presente("n2001"));
    EXPECT_THROW(m.valore("n2001"), std::invalid_argument);
    // Adding a second n7 makes the names clash, refused when the editor is built.
    e.campi.push_back(numero("n7", at(0, 2), "", 0, 0, 65535));
    EXPECT_THROW(ModelloEditore(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr),
                 std::invalid_argument);
}

TEST(Pattern, ComputedTextIsShownNeverStoredAndRefusedBySet) {
    DefEditore e;
    e.campi = {numero("n", at(0, 1), "N", 0, 0, 255),
               testoCalcolato("doppio", "Doppio", 0,
                              [](const Immagine& img, int) {
                                  // The computed text reads byte 0 through the image: 2 * 21 gives
                                  // "42".
                                  return std::to_string(2 * img.leggi(at(0, 1), 0));
                              }),
               elencoCalcolato("righe", "Righe", 0, [](const Immagine& img, int) {
                   return "1\t" + std::to_string(img.leggi(at(1, 1), 0)) + "\n2\tfine";
               })};
    std::array<uint8_t, 2> blocco{21, 7};
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
    m.carica();
    EXPECT_EQ(m.testoCampo("doppio"), "42");
    // For a computed list the raw form equals its text.
    EXPECT_EQ(m.grezzo("righe"), "1\t7\n2\tfine") << "its raw form is its text";
    EXPECT_FALSE(m.abilitato(m.campo("doppio")));
    // Only the number covers a byte; computed fields cover none.
    EXPECT_EQ(m.impronta().size(), 1u) << "only the number covers a byte";
    m.impostaNumero("n", 30);
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(blocco[0], 30);
    // Byte 1 was read by the computed list but is never written.
    EXPECT_EQ(blocco[1], 7);

    auto errore = impostaCampi(m, {{"doppio", "5"}}, false, nullptr);
    ASSERT_TRUE(errore);
    EXPECT_EQ(*errore, "field \"doppio\" is read-only");
    // The true flag asks for raw input, and the computed list refuses that as well.
    EXPECT_TRUE(impostaCampi(m, {{"righe", "5"}}, true, nullptr)) << "nor raw";
    std::vector<CampoMostrato> mostrati = campiMostrati(m);
    ASSERT_EQ(mostrati.size(), 3u);
    // campiMostrati gives the value read when the editor opened, 42, not one recomputed after n
    // became 30.
    EXPECT_EQ(mostrati[1].valore, "42") << "read when the editor opened";
}

TEST(Pattern, UnitFollowsTheCaptionOnTheCommandLine) {
    DefEditore e;
    // conUnita adds the unit in parentheses after the caption on the command line.
    e.campi = {numero("t", at(0, 2), "Tempo attivazione", 0, 0, 65535).conUnita("secondi")};
    std::array<uint8_t, 2> blocco{5, 0};
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
    m.carica();
    EXPECT_EQ(campiMostrati(m)[0].didascalia, "Tempo attivazione (secondi)");
}

TEST(Pattern, RowsThatAreFieldsShowTheirNumberAndText) {
    DefRighe r;
    r.campi = {"a", "b"};
    DefEditore e;
    e.campi = {input("a", at(0, 2), "", 0, 0x801F), input("b", at(2, 2), "", 0, 0x801F),
               righe("ingressi", "Ingressi", 0, std::move(r)),
               testoFisso("nota", "MASTER:", 0, "Salita")};
    // Field a holds 0x0003 and field b 0x8001, both little-endian.
    std::array<uint8_t, 4> blocco{3, 0, 0x01, 0x80};
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
    m.carica();
    const DefRighe* def = defRighe(m.campo("ingressi"));
    ASSERT_TRUE(def);
    ASSERT_EQ(def->numero(m), 2);
    // Each row is its number counted from 1, a tab, and the referenced field's text.
    EXPECT_EQ(def->riga(m, 0), "1\tKr input 3");
    m.rispostaScelta("b", 0x8203);
    // Rows read the editor's current values, so the chosen 0x8203 shows before OK.
    EXPECT_EQ(def->riga(m, 1), "2\tIbo 4 Input 3") << "the row follows the editor's value";
    EXPECT_EQ(testoDiTestoFisso(m.campo("nota")), "Salita");
    // Only a and b hold values; the row list and the fixed text are left out.
    ASSERT_EQ(campiMostrati(m).size(), 2u) << "the list and the fixed text hold no value";
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(leggiLE16(&blocco[2]), 0x8203);
}

TEST(Pattern, BoxOfTheOtherPanelIsDisabled) {
    DefEditore e;
    // inRiquadro adds the fields under a named box.
    inRiquadro(e.campi, "Korval", {bit("k", at(0, 1), 0x01, "K", 0, Korval)});
    inRiquadro(e.campi, "Misto",
               {bit("k2", at(0, 1), 0x02, "K", 0, Korval), bit("v", at(0, 1), 0x04, "V", 0)});
    std::array<uint8_t, 1> blocco{};
    ModelloEditore m(e, std::span<uint8_t>(blocco), 0, Pannello{true, false}, nullptr);
    // On a Vestra panel a box holding only Korval fields is disabled, while a box with one field
    // for both panels stays enabled.
    EXPECT_FALSE(m.riquadroAbilitato("Korval"));
    EXPECT_TRUE(m.riquadroAbilitato("Misto"));
    ModelloEditore k(e, std::span<uint8_t>(blocco), 0, Pannello{}, nullptr);
    EXPECT_TRUE(k.riquadroAbilitato("Korval"));
}

// A summary of 4 items of 4 bytes: u16 value at 0 (default 7), name byte at 2 (default '?').
class RiassuntoProva : public ModelloRiassunto {
  public:
    // Four items of 4 bytes: defaults are 7 for the u16 at 0 and '?' for byte 2; copies cover
    // bytes 0..2, so byte 3 is in neither area.
    RiassuntoProva(std::span<uint8_t> b, UserChannel& c, std::function<void()> m)
        : ModelloRiassunto(b, 4,
                           Tracciato{{{at(0, 2, 4), 7}, {at(2, 1, 4), '?'}}, {byteA(0, 3, 4)}},
                           {"nessuna", "campione", "copia", "tutto?"}, c, std::move(m)) {}
    std::string riga(int i) const override {
        // Rows are numbered from 1 and show the u16 value of the item.
        return std::to_string(i + 1) + "\t" + std::to_string(immagine().leggi(at(0, 2, 4), i));
    }
};

// A rule that refuses the number 13 alone: the dialog stores the rest, the command line nothing.
class ModelloRegolaCampo : public ModelloEditore {
  public:
    using ModelloEditore::ModelloEditore;
    std::optional<ErroreCampo> validaRegole(UserChannel*) override {
        // Only the value 13 is refused; any other passes.
        if (numero("n") != 13) return std::nullopt;
        ErroreCampo e{"n", "tredici no", "Registrazione non eseguibile"};
        // soloCampo marks the refusal as belonging to field "n" alone, which lets the dialog store
        // the other fields.
        e.soloCampo = true;
        return e;
    }
};

TEST(Pattern, RefusalOfOneFieldStoresTheRestInTheDialogAndNothingFromTheCommandLine) {
    // The second argument of conferma chooses between the command line's all-or-nothing and the
    // dialog's partial storing.
    for (bool tuttoONiente : {false, true}) {
        Fissaggio f;
        // Item 0 starts with a valid 20, which the refused 13 must not replace.
        f.blocco[0] = 20;
        ModelloRegolaCampo m(editoreProva(), f.blocco, 0, Pannello{}, [&f] { ++f.modificato; });
        m.carica();
        m.impostaNumero("n", 13);
        m.impostaTesto("nome", "Sala");
        test::RecordingChannel canale;
        auto errore = m.conferma(&canale, tuttoONiente);
        EXPECT_EQ(f.blocco[0], 20) << "the refused field keeps its stored value";
        if (tuttoONiente) {
            ASSERT_TRUE(errore);
            EXPECT_EQ(errore->messaggio, "tredici no");
            EXPECT_TRUE(canale.messaggi.empty());
            EXPECT_EQ(f.blocco[8], 0) << "nothing stored";
            EXPECT_EQ(f.modificato, 0);
        } else {
            EXPECT_FALSE(errore);
            ASSERT_EQ(canale.messaggi.size(), 1u);
            EXPECT_EQ(canale.messaggi[0].titolo, "Registrazione non eseguibile");
            EXPECT_EQ(canale.messaggi[0].testo, "tredici no");
            // In the dialog the refusal is shown on the channel as an error instead of being
            // returned.
            EXPECT_EQ(canale.messaggi[0].icona, Icona::Errore);
            EXPECT_EQ(f.blocco[8], 'S') << "the other fields are stored";
            EXPECT_EQ(f.modificato, 1);
        }
    }
}

struct FissaggioRiassunto {
    // Each item holds a u16 value, a name byte and a last byte outside both the defaults and the
    // copy area.
    std::array<uint8_t, 16> blocco{1, 0, 'a', 0xAA, 2, 0, 'b', 0xBB,
                                   3, 0, 'c', 0xCC, 4, 0, 'd', 0xDD};
    test::RecordingChannel canale;
    int modificato = 0;
    // The summary is built last, after the block, channel and counter it refers to.
    RiassuntoProva r{blocco, canale, [this] { ++modificato; }};
};

TEST(PatternRiassunto, RefusalsShowTheSectionMessageAndChangeNothing) {
    struct Caso {
        const char* azione;
        std::function<bool(ModelloRiassunto&)> esegui;
        const char* messaggio;
    } casi[] = {
        {"programma", [](ModelloRiassunto& r) { return r.programma(-1); }, "nessuna"},
        {"default", [](ModelloRiassunto& r) { return r.ripristina(-1); }, "nessuna"},
        {"copia 0", [](ModelloRiassunto& r) { return r.copia(0, 1); }, "campione"},
        {"copia 5", [](ModelloRiassunto& r) { return r.copia(5, 1); }, "campione"},
        {"copia senza riga", [](ModelloRiassunto& r) { return r.copia(1, -1); }, "copia"},
        {"copia su tutte 0", [](ModelloRiassunto& r) { return r.copiaSuTutte(0); }, "campione"},
        {"copia su tutte 5", [](ModelloRiassunto& r) { return r.copiaSuTutte(5); }, "campione"},
    };
    for (const Caso& c : casi) {
        FissaggioRiassunto f;
        auto prima = f.blocco;
        EXPECT_FALSE(c.esegui(f.r)) << c.azione;
        ASSERT_EQ(f.canale.messaggi.size(), 1u) << c.azione;
        EXPECT_EQ(f.canale.messaggi[0].titolo, "Comando non eseguibile");
        EXPECT_EQ(f.canale.messaggi[0].testo, c.messaggio);
        EXPECT_EQ(f.canale.messaggi[0].icona, Icona::Errore);
        EXPECT_EQ(f.blocco, prima) << c.azione;
        EXPECT_EQ(f.modificato, 0) << c.azione;
    }
}

TEST(PatternRiassunto, DefaultCopyAndTheirModifiedMark) {
    FissaggioRiassunto f;
    EXPECT_TRUE(f.r.programma(3));
    // Opening an item's editor returns true but marks nothing modified.
    EXPECT_EQ(f.modificato, 0) << "opening an editor changes nothing by itself";

    EXPECT_TRUE(f.r.ripristina(1));
    EXPECT_EQ(f.r.riga(1), "2\t7");
    // Restoring row 1 sets its value to 7 and its name byte, byte 6, to '?'.
    EXPECT_EQ(f.blocco[6], '?');
    EXPECT_EQ(f.blocco[7], 0xBB) << "bytes outside the defaults stay";

    // Sample 3 is item index 2, copied onto row 0.
    EXPECT_TRUE(f.r.copia(3, 0));  // item 3 onto item 1
    EXPECT_EQ(f.blocco[0], 3);
    EXPECT_EQ(f.blocco[2], 'c');
    EXPECT_EQ(f.blocco[3], 0xAA) << "bytes outside the copy areas stay";

    auto prima = f.blocco;
    // Sample 3 onto row 2 is a copy onto itself: the bytes stay, yet it still counts as a change.
    EXPECT_TRUE(f.r.copia(3, 2));  // onto itself
    EXPECT_EQ(f.blocco, prima);

    EXPECT_TRUE(f.r.copiaSuTutte(4));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.r.riga(i), std::to_string(i + 1) + "\t4");
    // Restore, the two copies and the copy onto all make four changes.
    EXPECT_EQ(f.modificato, 4);
    EXPECT_TRUE(f.canale.messaggi.empty());
}

TEST(PatternRiassunto, DefaultAllAsksFirstAndNoLeavesEverything) {
    FissaggioRiassunto f;
    auto prima = f.blocco;
    // With no answer queued the question is declined, and nothing is restored.
    EXPECT_FALSE(f.r.ripristinaTutto());
    ASSERT_EQ(f.canale.domande.size(), 1u);
    EXPECT_EQ(f.canale.domande[0].titolo, "Richiesta conferma");
    EXPECT_EQ(f.canale.domande[0].testo, "tutto?");
    EXPECT_EQ(f.blocco, prima);
    EXPECT_EQ(f.modificato, 0);

    f.canale.risposte.push_back(true);
    EXPECT_TRUE(f.r.ripristinaTutto());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.r.riga(i), std::to_string(i + 1) + "\t7");
    // Restoring all four items counts as a single change.
    EXPECT_EQ(f.modificato, 1);
}

TEST(PatternRiassunto, SampleNumberAsTyped) {
    struct {
        const char* testo;
        int numero;
    } casi[] = {{"3", 3}, {" 12 ", 12}, {"", 0}, {"x", 0}, {"3x", 0}, {"-1", -1}};
    // The text is trimmed; empty or non-numeric text gives 0, while a sign is accepted, so "-1"
    // gives -1.
    for (auto& c : casi) EXPECT_EQ(numeroCampione(c.testo), c.numero) << c.testo;
}

}  // namespace
}  // namespace talven::editors
