// Field kinds and positions on small blocks of their own: where a value lives (byte order, bit
// fields, nibble and bit tables), how each kind loads, shows, reads from text and stores, and the
// declared rules of an editor; the user code with the keys enrolled under it, and a row button
// that opens a chooser.

#include <gtest/gtest.h>

#include <array>

#include "EditorTestSupport.h"
#include "RecordingChannel.h"
#include "common/Bytes.h"
#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Righe.h"

namespace talven::editors {
namespace {

TEST(Posizione, ByteOrderBitFieldsNibblesAndTableBits) {
    // Sixteen zero bytes form the main block of a default panel; the image's writes land in b
    // itself.
    std::array<uint8_t, 16> b{};
    Immagine img = Immagine(Pannello{}).conBlocco(Area::Principale, b);
    // bigEndian puts the high byte first. Without it the word is little-endian, so b[2] gets 0x34.
    img.scrivi(at(0, 2).bigEndian(), 0, 0x1234);
    EXPECT_EQ(b[0], 0x12);
    EXPECT_EQ(b[1], 0x34);
    img.scrivi(at(2, 2), 0, 0x1234);
    EXPECT_EQ(b[2], 0x34);
    // A bit field keeps the other bits of its word, in either byte order.
    b[4] = 0xFF;
    b[5] = 0xFF;
    // Writing 0 through mask 0x0FF0 over 0xFFFF leaves 0xF00F. Reading through mask 0xF000 returns
    // the field shifted down, 0xF.
    img.scrivi(at(4, 2).bigEndian().bits(0x0FF0), 0, 0x00);
    EXPECT_EQ(leggiBE16(&b[4]), 0xF00F);
    EXPECT_EQ(img.leggi(at(4, 2).bigEndian().bits(0xF000), 0), 0xFu);
    // Nibble k: low nibble of byte k / 2 for even k, high for odd k; three per item here.
    img.scrivi(nibble(6, 1, 3), 0, 0xA);  // element 1
    img.scrivi(nibble(6, 1, 3), 1, 0x5);  // element 4
    EXPECT_EQ(b[6], 0xA0);
    EXPECT_EQ(b[8], 0x05);
    EXPECT_EQ(img.leggi(nibble(6, 1, 3), 1), 0x5u);
    // bitTabella(10, 3, 8) gives item 1 bit 3 + 8 = 11, which is byte 10 + 1, bit 3, so 0x08.
    img.scrivi(bitTabella(10, 3, 8), 1, 1);  // bit 11
    EXPECT_EQ(b[11], 0x08);
    // Declarations that cannot be right are refused when made.
    EXPECT_THROW(at(0, 3), std::invalid_argument);
    EXPECT_THROW(at(0, 1).bits(0x100), std::invalid_argument);
    EXPECT_THROW(numero("n", at(0, 1), "N", 0, 0, 70000), std::invalid_argument);
    EXPECT_THROW(img.leggi(at(15, 2), 0), std::out_of_range);
}

TEST(Posizione, FootprintCoversTheBitsOfTheField) {
    Impronta i;
    // The footprint records, byte by byte, the bits a field covers. The big-endian mask 0x0FF0
    // gives byte 0 0x0F and byte 1 0xF0. Nibble element 3 is the high nibble of byte 5.
    aggiungiImpronta(i, at(0, 2).bigEndian().bits(0x0FF0), 0);
    aggiungiImpronta(i, nibble(4, 3, 1), 0);
    EXPECT_EQ(i.bits({Area::Principale, 0}), 0x0F);
    EXPECT_EQ(i.bits({Area::Principale, 1}), 0xF0);
    EXPECT_EQ(i.bits({Area::Principale, 5}), 0xF0);
    // Fields noted out of order, and bytes two fields share, read back in order, one entry a byte.
    aggiungiImpronta(i, nibble(4, 2, 1), 0);
    aggiungiImpronta(i, at(0, 1).bits(0x30), 0);
    std::vector<std::pair<Impronta::Chiave, uint8_t>> letti(i.begin(), i.end());
    EXPECT_EQ(letti,
              (std::vector<std::pair<Impronta::Chiave, uint8_t>>{{{Area::Principale, 0}, 0x3F},
                                                                 {{Area::Principale, 1}, 0xF0},
                                                                 {{Area::Principale, 5}, 0xFF}}));
}

// One field of a kind on a block of 16 bytes, loaded, shown, set from text and stored.
struct Campione {
    // The field's model works over this block, on a Korval panel unless vestra is given.
    std::array<uint8_t, 16> b{};
    std::unique_ptr<ModelloEditore> m;
    explicit Campione(DefCampo c, std::initializer_list<uint8_t> iniziali = {},
                      bool vestra = false) {
        // The initial bytes are copied before the model is built, so carica reads them as the
        // loaded value.
        std::copy(iniziali.begin(), iniziali.end(), b.begin());
        DefEditore e;
        e.campi.push_back(std::move(c));
        m = std::make_unique<ModelloEditore>(e, std::span<uint8_t>(b), 0, Pannello{vestra, false},
                                             nullptr);
        m->carica();
    }
    const std::string& chiave() const { return m->definizione().campi[0].chiave; }
    std::string mostrato() const { return m->testoCampo(chiave()); }
    // Sets the text; the refusal message, or "" when stored.
    std::string imposta(const std::string& t) {
        m->impostaTesto(chiave(), t);
        auto e = m->conferma();
        return e ? e->messaggio : "";
    }
};

TEST(TipiCampo, TextRoundTripsOfEachKind) {
    struct Caso {
        const char* nome;
        DefCampo campo;
        std::vector<uint8_t> iniziali;
        const char* mostrato;
        const char* digitato;
        std::vector<uint8_t> atteso;  // the first bytes after OK
        const char* rimostrato;
    };
    // A ten-minute time stores hours * 6 + tens of minutes: 7:45 gives 7 * 6 + 4 = 46, shown back
    // as 07:40, and 255 shows as empty. A week time counts minutes from Monday 00:00: 0x0753 =
    // 1875 = 1440 + 435 is Tuesday 07:15, and 0x275F = 10079 is Sunday 23:59. Only the every-day
    // form accepts 0x81B3, which is bit 15 over 07:15.
    Caso casi[] = {
        {"ten-minute time",
         oraDieciMinuti("o", at(0, 1), "O", 0),
         {255},
         "",
         "7:45",
         {46},
         "07:40"},
        {"ten-minute none", oraDieciMinuti("o", at(0, 1), "O", 0), {46}, "07:40", "", {255}, ""},
        {"minutes",
         minutiGiorno("m", at(0, 2), "M", 0),
         {0x9F, 0x05},
         "23:59",
         "0:0",
         {0, 0},
         "00:00"},
        {"week day",
         orarioSettimana("w", at(0, 2), "W", 0, false),
         {0xFF, 0xFF},
         "DISATTIVATO",
         "Ma 07:15",
         {0x53, 0x07},
         "marted\u00ec 07:15"},
        {"week every day",
         orarioSettimana("w", at(0, 2), "W", 0, true),
         {0xB3, 0x81},
         "esegui sempre 07:15",
         "non eseguire mai",
         {0xFF, 0xFF},
         "non eseguire mai"},
        {"week last minute",
         orarioSettimana("w", at(0, 2), "W", 0, true),
         {0, 0},
         "luned\u00ec 00:00",
         "domenica 23:59",
         {0x5F, 0x27},
         "domenica 23:59"},
        {"day none", giornoMese("g", at(0, 1), "G", 0), {255}, "", "31", {31}, "31"},
        {"month", mese("m", at(0, 1), "M", 0), {255}, "DISATTIVATO", "dicembre", {12}, "Dicembre"},
        {"ip",
         indirizzoIp("ip", byteA(0, 4), "IP", 0),
         {192, 168, 0, 10},
         "192.168.0.10",
         "10.0.0.1",
         {10, 0, 0, 1},
         "10.0.0.1"},
        {"upper text",
         testoMaiuscolo("t", byteA(0, 6), "T", 0, '\0'),
         {'A', 'B', 0, 0, 0, 0},
         "AB",
         "xyz",
         {'X', 'Y', 'Z', 0, 0, 0},
         "XYZ"},
        {"name",
         nome("n", byteA(0, 8), "N", 0),
         {},
         std::string(8, '\0').c_str(),
         "abc",
         {'a', 'b', 'c', ' ', ' ', ' ', ' ', ' '},
         "abc     "},
        {"hex digits",
         cifreEsadecimali("h", byteA(0, 4), "H", 0),
         {'0', '0', '0', '0'},
         "0000",
         "1a2g",
         {'1', 'A', '2', '0'},
         "1A20"},
        {"hex digits short",
         cifreEsadecimali("h", byteA(0, 4), "H", 0),
         {'1', '2', '3', '4'},
         "1234",
         "12",
         {'0', '0', '0', '0'},
         "0000"},
        {"packed digits",
         cifre("c", byteA(0, 3), "C", 0),
         {0xFF, 0xFF, 0xFF},
         "",
         "123456",
         {0x21, 0x43, 0x65},
         "123456"},
        {"packed digits kept",
         cifre("c", byteA(0, 3), "C", 0),
         {0x21, 0x43, 0x65},
         "123456",
         "12345",
         {0x21, 0x43, 0x65},
         "123456"},
        {"phone",
         telefono("t", byteA(0, 10), "T", 0, false),
         {},
         "00000000000000000000",
         "0612-345",
         {0x06, 0x12, 0x34, 0x5F, 0xFF},
         "0612345"},
        {"day boxes",
         giorniSettimana("d", at(0, 1), "D", 0),
         {0x80},
         "",
         "Lu,Do",
         {0x41 | 0x80},
         "Lu,Do"},
        {"numbered boxes",
         caselleNumerate("c", at(0, 4), "C", 0, 20),
         {},
         "",
         "1, 20",
         {0x01, 0x00, 0x08, 0x00},
         "1,20"},
        {"flag", bit("f", at(0, 1), 0, "F", 0), {7}, "1", "0", {0}, "0"},
    };
    // Packed digits put the first digit in the low nibble (123456 becomes 0x21 0x43 0x65), and
    // five digits in a six-digit field are kept. The phone field puts the first digit in the high
    // nibble, skips '-', and pads with 0xF. Day boxes keep bit 7, with Lu as bit 0 and Do as bit
    // 6. Numbered box 20 is bit 19, which is 0x08 of byte 2.
    for (Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Campione k(c.campo);
        // The fixture starts empty, so the case's bytes are copied in and loaded again.
        std::copy(c.iniziali.begin(), c.iniziali.end(), k.b.begin());
        k.m->carica();
        // For the name case, the shown text of eight zero bytes isn't compared; only what it
        // stores and shows after a reload is checked.
        if (std::string(c.nome) != "name") {
            EXPECT_EQ(k.mostrato(), c.mostrato);
        }
        EXPECT_EQ(k.imposta(c.digitato), "");
        // Only the leading bytes the case lists are compared; the rest of the block isn't checked.
        for (size_t i = 0; i < c.atteso.size(); ++i) EXPECT_EQ(k.b[i], c.atteso[i]) << "byte " << i;
        // Loading again shows what the stored bytes read as, not the typed text: "dicembre" comes
        // back as "Dicembre" and "1, 20" as "1,20".
        k.m->carica();
        EXPECT_EQ(k.mostrato(), c.rimostrato);
    }
}

TEST(TipiCampo, RefusedTextsKeepTheImage) {
    struct Caso {
        const char* nome;
        DefCampo campo;
        const char* digitato;
        const char* messaggio;
    } casi[] = {
        {"hours", oraDieciMinuti("o", at(0, 1), "O", 0), "24:00",
         "Immettere un valore integer compreso tra 0 e 23."},
        {"ten-minute time without none", oraDieciMinuti("o", at(0, 1), "O", 0, false), "",
         "Immettere un valore integer compreso tra 0 e 23."},
        {"minutes", minutiGiorno("m", at(0, 2), "M", 0), "7:60",
         "Immettere un valore integer compreso tra 0 e 59."},
        {"week", orarioSettimana("w", at(0, 2), "W", 0, false), "esegui sempre 07:00", ""},
        {"day", giornoMese("g", at(0, 1), "G", 0), "32",
         "Immettere un valore integer compreso tra 1 e 31."},
        {"ip", indirizzoIp("ip", byteA(0, 4), "IP", 0), "10.0.0.256", "Indirizzo IP non valido"},
        {"boxes", giorniSettimana("d", at(0, 1), "D", 0), "Lu,Xx", ""},
        {"list", mese("m", at(0, 1), "M", 0), "Brumaio", ""},
    };
    for (Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Every case starts from 1, 2, 3, 4. A refused text must leave bytes 0 and 3 as they were.
        // An empty expected message means any non-empty message passes.
        Campione k(c.campo, {1, 2, 3, 4});
        std::string m = k.imposta(c.digitato);
        EXPECT_FALSE(m.empty());
        if (*c.messaggio) {
            EXPECT_EQ(m, c.messaggio);
        }
        EXPECT_EQ(k.b[0], 1);
        EXPECT_EQ(k.b[3], 4);
    }
}

TEST(TipiCampo, AWeekTimeNoEntryCanShowIsKept) {
    // 0x2800 = 10240 = 7 * 1440 + 160, past Sunday, so no day entry matches. Confirming the shown
    // text stores the same word back.
    Campione k(orarioSettimana("w", at(0, 2), "W", 0, false), {0x00, 0x28});  // day 7
    EXPECT_FALSE(k.m->codiceMostrato("w"));
    EXPECT_EQ(k.imposta(k.mostrato()), "");
    EXPECT_EQ(leggiLE16(k.b.data()), 0x2800);
}

TEST(TipiCampo, RadioByExactCodeShowsAFallbackAndKeepsOrStoresIt) {
    // The codes are 2 and 5, with fallback button index 1. A stored 9 shows as 5, and picking Due
    // stores 2. An untouched OK keeps 9, unless conservaSconosciuto is false, in which case 5 is
    // stored.
    static constexpr VoceLista kVoci[] = {{2, "Due", 0}, {5, "Cinque", 0}};
    {
        Campione k(radio("r", at(0, 1), kVoci, 1), {9});
        EXPECT_EQ(k.m->codiceMostrato("r"), 5) << "an unknown code shows the fallback button";
        EXPECT_EQ(k.imposta("Due"), "");
        EXPECT_EQ(k.b[0], 2);
    }
    {
        Campione k(radio("r", at(0, 1), kVoci, 1), {9});
        ASSERT_FALSE(k.m->conferma());
        EXPECT_EQ(k.b[0], 9) << "kept unless a button is picked";
    }
    {
        Campione k(radio("r", at(0, 1), kVoci, 1, /*conservaSconosciuto=*/false), {9});
        ASSERT_FALSE(k.m->conferma());
        EXPECT_EQ(k.b[0], 5) << "or stored as the button it shows";
    }
}

TEST(TipiCampo, ListWhoseEntriesFollowAnotherField) {
    DefEditore e;
    e.campi = {numero("quanti", at(0, 1), "Quanti", 0, 1, 4),
               listaDinamica("scelto", at(1, 1), "Scelto", 0, [](const Contesto& c) {
                   // The entries run from 1 to the current "quanti" value read from the model.
                   // They are built again only after cambiato("quanti").
                   std::vector<VoceMostrata> v;
                   for (int64_t k = 1; k <= c.modello->numero("quanti"); ++k)
                       v.push_back({k, "voce " + std::to_string(k)});
                   return v;
               })};
    std::array<uint8_t, 2> b{2, 2};
    ModelloEditore m(e, std::span<uint8_t>(b), 0, Pannello{}, nullptr);
    m.carica();
    EXPECT_EQ(m.voci("scelto").size(), 2u);
    EXPECT_EQ(m.codiceMostrato("scelto"), 2);
    m.impostaTesto("quanti", "1");
    m.cambiato("quanti");
    EXPECT_EQ(m.voci("scelto").size(), 1u);
}

TEST(Regole, EnabledIfMutualExclusionAndActionsOnChange) {
    DefEditore e;
    e.campi = {bit("attivo", at(0, 1), 0x01, "Attivo", 0),
               numero("ritardo", at(1, 1), "Ritardo", 0, 10, 250),
               giorniSettimana("blocco", at(2, 1), "Blocco", 0),
               giorniSettimana("permesso", at(3, 1), "Permesso", 0)};
    // ritardo is enabled only while attivo is non-zero. blocco and permesso exclude each other day
    // by day. Clearing attivo clears blocco.
    e.regole = {abilitaSe({"ritardo"}, "attivo", [](const Valore& v) { return v.numero != 0; }),
                escludono({"blocco", "permesso"}), quandoCambia("attivo", [](ModelloEditore& m) {
                    if (!m.numero("attivo")) m.impostaNumero("blocco", 0);
                })};
    // attivo is clear, blocco holds Lu and Me (0x05), and permesso holds all seven days (0x7F).
    std::array<uint8_t, 4> b{0x00, 3, 0x05, 0x7F};  // ritardo 3 is out of range
    ModelloEditore m(e, std::span<uint8_t>(b), 0, Pannello{}, nullptr);
    m.carica();
    EXPECT_FALSE(m.abilitato(m.campo("ritardo")));
    EXPECT_FALSE(m.conferma()) << "a disabled field is not checked";
    EXPECT_EQ(b[1], 3) << "and its stored value stays";
    m.impostaNumero("attivo", 1);
    m.cambiato("attivo");
    EXPECT_TRUE(m.abilitato(m.campo("ritardo")));
    // Once enabled, ritardo is checked, and its 3 falls below the minimum of 10.
    ASSERT_TRUE(m.conferma());
    m.impostaTesto("ritardo", "20");
    // Adding bit 1 to blocco removes bit 1 from permesso: 0x7F & ~0x02 = 0x7D.
    m.impostaNumero("blocco", 0x07);
    m.cambiato("blocco");
    EXPECT_EQ(m.numero("permesso"), 0x7D)
        << "the day just ticked in one row is cleared in the other; Lu and Me, stored in both "
           "rows, are left as they are";
    m.impostaNumero("attivo", 0);
    m.cambiato("attivo");
    EXPECT_EQ(m.numero("blocco"), 0);
}

TEST(Regole, RebuiltWordsAndWhenTheDocumentIsMarked) {
    DefEditore e;
    e.campi = {bit("a", at(0, 1), 0x01, "A", 0), bit("b", at(0, 1), 0x02, "B", 0)};
    // The rebuilt byte keeps only bits some field stands for, so 0xE1 becomes 0x01. SeCambiato
    // marks the document only when OK changes the bytes.
    e.ricostruiti = {at(0, 1)};
    e.modifica = Modifica::SeCambiato;
    std::array<uint8_t, 1> b{0xE1};
    int segnato = 0;
    ModelloEditore m(e, std::span<uint8_t>(b), 0, Pannello{}, [&] { ++segnato; });
    m.carica();
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(b[0], 0x01) << "bits no box stands for are cleared";
    EXPECT_EQ(segnato, 1);
    m.carica();
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(segnato, 1) << "an OK that changes nothing leaves the document unmarked";
}

// A row list of four u16 working on the editor's copy: Cancel drops what the rows did.
TEST(Righe, RowActionsWorkOnTheCopyUntilOk) {
    // Four little-endian u16 values, 1 to 4. at(0, 2, 2) steps 2 bytes per row.
    std::array<uint8_t, 8> b{1, 0, 2, 0, 3, 0, 4, 0};
    auto crea = [&](int* segnato) {
        DefRighe r;
        r.numero = [](const ModelloEditore&) { return 4; };
        r.riga = [](const ModelloEditore& m, int i) {
            return std::to_string(m.immagineLavoro().leggi(at(0, 2, 2), i));
        };
        // The Reset action writes 0 into row i of the working copy and reports success.
        r.azioni = {{"Reset",
                     552,
                     true,
                     "",
                     [](ModelloEditore& m, int i, UserChannel&) {
                         m.immagineLavoro().scrivi(at(0, 2, 2), i, 0);
                         return true;
                     },
                     {}}};
        // suCopia makes the row actions work on the editor's copy. aree declares the bytes the
        // list owns.
        r.suCopia = true;
        r.aree = {at(0, 2, 2)};
        DefEditore e;
        e.campi = {righe("valori", "Valori", 0, std::move(r))};
        auto m = std::make_unique<ModelloEditore>(e, std::span<uint8_t>(b), 0, Pannello{},
                                                  [segnato] { ++*segnato; });
        m->carica();
        return m;
    };
    int segnato = 0;
    test::RecordingChannel canale;
    {
        // This model is destroyed without OK, so its change to row 2 never reaches b.
        auto m = crea(&segnato);
        const DefRighe& r = *defRighe(m->campo("valori"));
        EXPECT_TRUE(r.azioni[0].esegui(*m, 2, canale));
        EXPECT_EQ(r.riga(*m, 2), "0");
        EXPECT_EQ(b[4], 3) << "the image waits for OK";
    }
    EXPECT_EQ(b[4], 3) << "closed without OK: nothing";
    auto m = crea(&segnato);
    defRighe(m->campo("valori"))->azioni[0].esegui(*m, 2, canale);
    ASSERT_FALSE(m->conferma());
    EXPECT_EQ(b[4], 0);
    EXPECT_EQ(b[6], 4);
    EXPECT_EQ(segnato, 1);
    // The footprint has one entry per byte of the four 2-byte rows: 8 in all.
    EXPECT_EQ(m->impronta().size(), 8u) << "the rows' areas are the list's part of the image";
}

// A user code at 0 and its levels word at 4, eight bytes an item.
struct Codici {
    std::array<uint8_t, 16> blocco{};
    std::unique_ptr<ModelloEditore> apri(bool vestra) {
        DefEditore e;
        // The code is at offset 0 and the levels word at 4, each stepping 8 bytes. Opening item 1
        // uses bytes 8 to 15.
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
    test::LinguaGuard inglese(1);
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
    // Digits fill from the high nibble, padded with F: "12-34" gives 0x1234FFFF. Korval clears
    // bits 30 and 31 (0xC0000807 becomes 0x00000807), and Vestra clears only bit 31. Three digits,
    // nine characters or a shown caption keep the old words. Empty text stores 0xFFFFFFFF on
    // Korval and keeps everything on Vestra.
    for (const Caso& c : casi) {
        Codici f;
        scriviLE32(&f.blocco[8], kVecchio);
        scriviLE32(&f.blocco[12], kChiavi);
        auto m = f.apri(c.vestra);
        m->impostaTesto("codice", c.testo);
        ASSERT_FALSE(m->conferma()) << c.testo;
        EXPECT_EQ(f.codice(), c.codice) << c.testo << (c.vestra ? " Vestra" : " Korval");
        EXPECT_EQ(f.livelli(), c.livelli) << c.testo << (c.vestra ? " Vestra" : " Korval");
        // Item 0's code word stays zero; only item 1 is written.
        EXPECT_EQ(leggiLE32(&f.blocco[0]), 0u) << "item 1 only";
    }
    // The key bits belong to the field: diff and the property test see them as declared.
    Codici f;
    // The key bits 0xC0 of byte 15 (the top byte of item 1's levels) are in the footprint; byte 14
    // has none.
    Impronta impronta = f.apri(false)->impronta();
    EXPECT_EQ(impronta.bits({Area::ProgKorval, 15}), 0xC0);
    EXPECT_EQ(impronta.bits({Area::ProgKorval, 14}), 0x00);
}

TEST(TipiCampo, RowButtonOpensTheChooserOfTheRowAndWorksOnTheCopy) {
    // Four output references of item 0, one per row.
    std::array<uint8_t, 8> blocco{0x01, 0x00, 0x03, 0x82};
    Posizione riga = at(0, 2, 2);
    DefRighe r;
    r.numero = [](const ModelloEditore&) { return 4; };
    r.riga = [](const ModelloEditore&, int) { return std::string(); };
    // azioneScelta builds a chooser request from the output field read at the row, with allowed
    // mask 0xE03F.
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
    // On Vestra the offered mask drops 0x4000: 0xE03F becomes 0xA03F.
    EXPECT_EQ(richiesta->maschera, 0xA03Fu) << "a Vestra chooser offers no sirens";
    // Choosing the value already there changes nothing. A new value is written only to the working
    // copy.
    EXPECT_FALSE(programma.sceltaFatta(m, 1, 0x8203)) << "the same value changes nothing";
    EXPECT_TRUE(programma.sceltaFatta(m, 1, 0x2401));
    EXPECT_EQ(m.immagineLavoro().leggi(riga, 1), 0x2401u);
    EXPECT_EQ(blocco[2], 0x03) << "the image waits for OK";
    // OK writes row 1, leaves row 0 as it was, and marks the document once.
    ASSERT_FALSE(m.conferma());
    EXPECT_EQ(leggiLE16(&blocco[2]), 0x2401);
    EXPECT_EQ(leggiLE16(&blocco[0]), 0x0001);
    EXPECT_EQ(modificato, 1);
}

}  // namespace
}  // namespace talven::editors
