// Field kinds and row-list buttons on small blocks of their own: the user code with the keys
// enrolled under it, the time of day in 10-minute steps, and a row button that opens a chooser.

#include <gtest/gtest.h>

#include <array>

#include "EditorTestSupport.h"
#include "common/Bytes.h"
#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Righe.h"

namespace talven::editors {
namespace {

// A user code at 0 and its levels word at 4, eight bytes an item.
struct Codici {
    std::array<uint8_t, 16> blocco{};
    std::unique_ptr<ModelloEditore> apri(bool vestra) {
        DefEditore e;
        e.campi = {codiceUtente("codice", at(0, 4, 8), "Codice utente", 156, at(4, 4, 8))};
        auto m = std::make_unique<ModelloEditore>(e, blocco, 1, Pannello{vestra, false}, nullptr);
        m->carica();
        return m;
    }
    uint32_t codice() const { return leggiLE32(&blocco[8]); }
    uint32_t livelli() const { return leggiLE32(&blocco[12]); }
};

TEST(TipiCampo, UserCodeShowsOnlyWhatTheUserHas) {
    struct Caso {
        bool vestra;
        uint32_t codice, livelli;
        const char* mostrato;
    } casi[] = {
        {false, 0xFFFFFFFF, 0xC0000000, "assente"},  {false, 0x1234FFFF, 0x00000807, "Presente"},
        {false, 0x1234FFFF, 0x80000000, "Tagrakey"}, {false, 0x1234FFFF, 0xC0000000, "Tagrakey"},
        {false, 0x1234FFFF, 0x40000000, "Tessel"},   {true, 0x1234FFFF, 0x40000000, "Presente"},
        {true, 0x1234FFFF, 0x80000000, "Tagrakey"},
    };
    for (const Caso& c : casi) {
        Codici f;
        scriviLE32(&f.blocco[8], c.codice);
        scriviLE32(&f.blocco[12], c.livelli);
        EXPECT_EQ(f.apri(c.vestra)->testoCampo("codice"), c.mostrato) << std::hex << c.livelli;
    }
    test::Lingua inglese(1);
    Codici f;
    EXPECT_EQ(f.apri(false)->testoCampo("codice"), "present");
}

TEST(TipiCampo, UserCodeTypedAndWhatItKeeps) {
    constexpr uint32_t kVecchio = 0x4027FFFF, kChiavi = 0xC0000807;
    struct Caso {
        const char* testo;
        bool vestra;
        uint32_t codice, livelli;
    } casi[] = {
        {"12-34", false, 0x1234FFFF, 0x00000807},  // a separator is skipped; keys forgotten
        {"12-34", true, 0x1234FFFF, 0x40000807},   // a Vestra has bit 31 only
        {"12345678", false, 0x12345678, 0x00000807},
        {"123", false, kVecchio, kChiavi},        // three digits: kept, no message
        {"123456789", false, kVecchio, kChiavi},  // nine characters: kept
        {"Tagrakey", false, kVecchio, kChiavi},   // what the field shows: kept
        {"present", false, kVecchio, kChiavi},    // shown in English: kept
        {"", false, 0xFFFFFFFF, 0x00000807},      // emptied on Korval: no code
        {"", true, kVecchio, kChiavi},            // emptied on Vestra: kept
    };
    for (const Caso& c : casi) {
        Codici f;
        scriviLE32(&f.blocco[8], kVecchio);
        scriviLE32(&f.blocco[12], kChiavi);
        auto m = f.apri(c.vestra);
        m->impostaTesto("codice", c.testo);
        ASSERT_FALSE(m->conferma()) << c.testo;
        EXPECT_EQ(f.codice(), c.codice) << c.testo << (c.vestra ? " Vestra" : " Korval");
        EXPECT_EQ(f.livelli(), c.livelli) << c.testo << (c.vestra ? " Vestra" : " Korval");
        EXPECT_EQ(leggiLE32(&f.blocco[0]), 0u) << "item 1 only";
    }
    // The key bits belong to the field: diff and the property test see them as declared.
    Codici f;
    Impronta impronta = f.apri(false)->impronta();
    EXPECT_EQ((impronta[{Area::ProgKorval, 15}]), 0xC0);
    EXPECT_EQ((impronta[{Area::ProgKorval, 14}]), 0x00);
}

TEST(TipiCampo, TimeInTenMinuteSteps) {
    std::array<uint8_t, 2> blocco{46, 255};
    DefEditore e;
    e.campi = {oraDieciMinuti("blocco", at(0, 1), "blocco ore", 162, false),
               oraDieciMinuti("finestra", at(1, 1), "Inizio", 0)};
    ModelloEditore m(e, blocco, 0, Pannello{}, nullptr);
    m.carica();
    EXPECT_EQ(m.testoCampo("blocco"), "07:40");
    EXPECT_EQ(m.testoCampo("finestra"), "");
    m.impostaTesto("blocco", "7:45");
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(blocco[0], 46);
    m.impostaTesto("blocco", "");
    auto errore = m.conferma();
    ASSERT_TRUE(errore) << "without a \"none\" value an empty time is out of range";
    EXPECT_EQ(errore->messaggio, "Immettere un valore integer compreso tra 0 e 23.");
    m.impostaTesto("blocco", "23:60");
    EXPECT_EQ(m.conferma()->messaggio, "Immettere un valore integer compreso tra 0 e 59.");
    m.impostaTesto("blocco", "23:59");
    m.impostaTesto("finestra", "");
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(blocco[0], 143);
    EXPECT_EQ(blocco[1], 255);
}

TEST(TipiCampo, RowButtonOpensTheChooserOfTheRowAndWorksOnTheCopy) {
    // Four output references of item 0, one per row.
    std::array<uint8_t, 8> blocco{0x01, 0x00, 0x03, 0x82};
    Posizione riga = at(0, 2, 2);
    DefRighe r;
    r.numero = [](const ModelloEditore&) { return 4; };
    r.riga = [](const ModelloEditore&, int) { return std::string(); };
    r.azioni = {azioneScelta(
        "Programma", 38, output("uscita", riga, "", 0, 0xE03F, FormatoRiferimento::OutputPanel))};
    r.suCopia = true;
    r.aree = {riga};
    DefEditore e;
    e.campi = {righe("uscite", "Uscite", 0, std::move(r))};
    int modificato = 0;
    ModelloEditore m(e, blocco, 0, Pannello{true, false}, [&] { ++modificato; });
    m.carica();
    const AzioneRighe& programma = defRighe(m.campo("uscite"))->azioni[0];
    auto richiesta = programma.scelta(m, 1);
    ASSERT_TRUE(richiesta);
    EXPECT_EQ(richiesta->tipo, "outputPanel");
    EXPECT_EQ(richiesta->valore, 0x8203u);
    EXPECT_EQ(richiesta->maschera, 0xA03Fu) << "a Vestra chooser offers no sirens";
    EXPECT_FALSE(programma.sceltaFatta(m, 1, 0x8203)) << "the same value changes nothing";
    EXPECT_TRUE(programma.sceltaFatta(m, 1, 0x2401));
    EXPECT_EQ(m.immagineLavoro().leggi(riga, 1), 0x2401u);
    EXPECT_EQ(blocco[2], 0x03) << "the image waits for OK";
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(leggiLE16(&blocco[2]), 0x2401);
    EXPECT_EQ(leggiLE16(&blocco[0]), 0x0001);
    EXPECT_EQ(modificato, 1);
}

}  // namespace
}  // namespace talven::editors
