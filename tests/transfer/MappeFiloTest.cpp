// The wire maps: every table adds up to its wire size, stays inside its image block, and a
// stream converted to the image and back is the same stream.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "common/Bytes.h"
#include "model/MappaImmagine.h"
#include "transfer/MappaKorval.h"
#include "transfer/RecordPeriferiche.h"
#include "transfer/SezioniVestra.h"

namespace talven {
namespace {

std::vector<uint8_t> casuali(size_t n, uint32_t seme) {
    std::mt19937 g(seme);
    std::vector<uint8_t> v(n);
    for (auto& b : v) b = uint8_t(g());
    return v;
}

// Wire -> image -> wire is the identity, and image bytes no field names keep their value.
void verificaAndataRitorno(const MappaFilo& m, size_t dimBlocco, uint32_t seme) {
    std::vector<uint8_t> filo = casuali(m.dimensioneFilo(), seme);
    std::vector<uint8_t> blocco(dimBlocco, 0xEE);
    m.daFilo(filo, blocco);
    EXPECT_EQ(m.versoFilo(blocco), filo);
}

TEST(MappaFilo, EngineConvertsEachTypeBothWays) {
    MappaFilo m({Regione(0, "u8, u16, u32@4, w32, l16, l32@16")});
    ASSERT_EQ(m.dimensioneFilo(), 1u + 2 + 4 + 2 + 2 + 4);
    std::vector<uint8_t> filo = {0x11, 0x12, 0x34, 0xA1, 0xA2, 0xA3, 0xA4, 0xBE,
                                 0xEF, 0x01, 0x02, 0x0A, 0x0B, 0x0C, 0x0D};
    std::vector<uint8_t> blocco(20, 0x77);
    m.daFilo(filo, blocco);
    EXPECT_EQ(blocco[0], 0x11);
    EXPECT_EQ(blocco[1], 0x77);  // alignment gap untouched
    EXPECT_EQ(leggiLE16(&blocco[2]), 0x1234);
    EXPECT_EQ(leggiLE32(&blocco[4]), 0xA1A2A3A4u);
    EXPECT_EQ(leggiLE32(&blocco[8]), 0xBEEFu);  // widened: upper half cleared
    EXPECT_EQ(blocco[12], 0x01);                // little-endian on the wire: copied
    EXPECT_EQ(blocco[13], 0x02);
    EXPECT_EQ(leggiLE32(&blocco[16]), 0x0D0C0B0Au);
    EXPECT_EQ(m.versoFilo(blocco), filo);

    // A widened field above 65535 goes out as its lower 16 bits.
    scriviLE32(&blocco[8], 0x0012ABCD);
    auto uscita = m.versoFilo(blocco);
    EXPECT_EQ(uscita[7], 0xAB);
    EXPECT_EQ(uscita[8], 0xCD);
}

TEST(MappaFilo, BadTablesAreRefused) {
    for (const char* campi : {"3*u9", "u8,,u8", "u16@1, u8@0", "0*u8", "x*u8"})
        EXPECT_THROW(Tracciato{campi}, std::logic_error) << campi;
    EXPECT_THROW(MappaFilo({Regione(0, 2, 3, "u32")}), std::logic_error);  // records overlap
    MappaFilo m({Regione(10, "u32")});
    std::vector<uint8_t> piccolo(12);
    EXPECT_THROW(m.versoFilo(piccolo), std::logic_error);
}

TEST(MappaKorval, ImagesCoverTheirBlocksAndRoundTrip) {
    EXPECT_EQ(mappaKorval().dimensioneFilo(), 16384u);
    EXPECT_LE(mappaKorval().estensioneImmagine(), kDimProgKorval);
    EXPECT_EQ(mappaVolan().dimensioneFilo(), 16384u);
    EXPECT_EQ(mappaVolan().estensioneImmagine(), kDimRadioVolan);
    verificaAndataRitorno(mappaKorval(), kDimProgKorval, 1);
    verificaAndataRitorno(mappaVolan(), kDimRadioVolan, 2);
}

TEST(MappaKorval, FieldsLandWhereTheImageKeepsThem) {
    std::vector<uint8_t> filo(16384, 0);
    scriviBE16(&filo[0], 0xA55A);                          // firma
    filo[10048] = 3;                                       // input expansions count
    filo[10051] = 4;                                       // output expansions count
    filo[10054] = 5;                                       // terminals count
    scriviBE16(&filo[10528], 0xFFFE);                      // first Magnolia setting
    filo[12153 + 44] = 2;                                  // communicator type
    filo[13703 + 5] = 9;                                   // Arc modules count
    filo[14565 + 5 + 2 + 2] = 6;                           // sirens count
    filo[15098 + 4 + 2 + 40 + 2 + 6 + 1 + 4 + 4 + 4] = 7;  // power controllers count
    scriviBE32(&filo[84], 0x40271593);                     // user 1 code
    std::vector<uint8_t> b(kDimProgKorval, 0xEE);
    mappaKorval().daFilo(filo, b);
    EXPECT_EQ(leggiLE16(&b[0]), 0xA55A);
    EXPECT_EQ(b[10380], 3);
    EXPECT_EQ(b[10383], 4);
    EXPECT_EQ(b[10386], 5);
    EXPECT_EQ(leggiLE32(&b[10860]), 0xFFFEu);
    EXPECT_EQ(b[12540], 2);
    EXPECT_EQ(b[14061], 9);
    EXPECT_EQ(b[14936], 6);
    EXPECT_EQ(b[15540], 7);
    EXPECT_EQ(leggiLE32(&b[84]), 0x40271593u);
    // Bytes between fields keep what they held.
    for (size_t gap : {10937, 11258, 11259, 12583, 13423, 13454, 13486, 13487, 13493, 13686, 13693,
                       14931, 15229, 15257, 15262, 15527, 16759})
        EXPECT_EQ(b[gap], 0xEE) << gap;
}

TEST(SezioniVestra, StreamsMatchTheirChunksAndRoundTrip) {
    uint32_t seme = 10;
    for (const auto& s : sezioniVestra()) {
        SCOPED_TRACE(s.nome);
        EXPECT_LE(s.flussoScrittura.estensioneImmagine(), kDimProgVestra);
        verificaAndataRitorno(s.flussoScrittura, kDimProgVestra, ++seme);
        verificaAndataRitorno(s.flussoLettura, kDimProgVestra, ++seme);
    }
    EXPECT_EQ(sezioneVestra(SezioneVestra::Generali).flussoLettura.dimensioneFilo(), 890u);
    EXPECT_EQ(sezioneVestra(SezioneVestra::Linee).flussoLettura.dimensioneFilo(), 2u * 656);
    EXPECT_EQ(sezioneVestra(SezioneVestra::Gruppi).flussoLettura.dimensioneFilo(), 4u * 544);
    EXPECT_EQ(sezioneVestra(SezioneVestra::Codici).flussoScrittura.dimensioneFilo(), 2000u * 40);
}

TEST(SezioniVestra, GeneralSettingsPlaceTheCounts) {
    const auto& m = sezioneVestra(SezioneVestra::Generali).flussoLettura;
    std::vector<uint8_t> filo(m.dimensioneFilo(), 0);
    // After firma, lingua, name, Noctavia, automatic groups, batteries and the six outputs come
    // the three peripheral summaries of 34 bytes each.
    size_t base = 4 + 80 + 64 + 4 + 64 + 48 + 36;
    scriviBE16(&filo[base], 200);
    scriviBE16(&filo[base + 34], 201);
    scriviBE16(&filo[base + 68], 202);
    filo[base + 102] = 1;  // 112082
    std::vector<uint8_t> b(kDimProgVestra, 0);
    m.daFilo(filo, b);
    EXPECT_EQ(leggiLE16(&b[111980]), 200);
    EXPECT_EQ(leggiLE16(&b[112014]), 201);
    EXPECT_EQ(leggiLE16(&b[112048]), 202);
    EXPECT_EQ(b[112082], 1);
}

TEST(RecordPeriferiche, RecordsRoundTripAndKeepUntransferredBytes) {
    struct Caso {
        const Tracciato& t;
        size_t record;
        std::vector<size_t> nonTrasferiti;
    };
    const Caso casi[] = {
        {tracciatoEspansioneInputKorval(), kDimEspansioneInputKorval, {1502, 1503, 2050, 2051}},
        {tracciatoEspansioneOutputKorval(), kDimEspansioneOutput, {}},
        {tracciatoEspansioneOutputVestra(), kDimEspansioneOutput, {}},
        {tracciatoTerminale(), kDimTerminale, {21, 29, 30, 31, 36, 131}},
        {tracciatoTerminaleEsteso(), kDimTerminale, {21, 29, 30, 31}},
        {tracciatoTerminaleOrizzonte(), kDimTerminaleOrizzonte, {}},
        {tracciatoTelmod(), kDimProgTelmod, {}},
        {tracciatoComunicatore(), kDimComunicatore, {469, 513}},
        {tracciatoSirena(), kDimSirena, {}},
        {tracciatoModuloArc(), kDimModuloArc, {11, 17, 66, 67}},
    };
    uint32_t seme = 100;
    for (const Caso& c : casi) {
        std::vector<uint8_t> filo = casuali(c.t.dimensioneFilo(), ++seme);
        std::vector<uint8_t> r(c.record, 0xEE);
        c.t.daFilo(filo.data(), r.data());
        std::vector<uint8_t> indietro(filo.size());
        c.t.versoFilo(r.data(), indietro.data());
        EXPECT_EQ(indietro, filo) << seme;
        for (size_t n : c.nonTrasferiti) EXPECT_EQ(r[n], 0xEE) << seme << " byte " << n;
    }
}

TEST(RecordPeriferiche, OrizzonteTravelsLittleEndianAndVestraReadKeepsTheTail) {
    // An Orizzonte record is the same bytes on the wire and in the image.
    std::vector<uint8_t> filo = casuali(1024, 7), r(1024);
    tracciatoTerminaleOrizzonte().daFilo(filo.data(), r.data());
    EXPECT_EQ(r, filo);

    // A big-endian u16 of a 32-byte terminal at 22 is swapped.
    std::vector<uint8_t> t(32, 0), tr(kDimTerminale, 0);
    t[21] = 0x12;
    t[22] = 0x34;
    tracciatoTerminale().daFilo(t.data(), tr.data());
    EXPECT_EQ(leggiLE16(&tr[22]), 0x1234);

    // The Vestra input expansion's second chunk, as read, stops at byte 1497.
    EXPECT_EQ(tracciatoEspansioneInputVestra2Lettura().dimensioneFilo(), 1024u - 550);
    EXPECT_EQ(dimensioneTerminaleKorval(1), 32u);
    EXPECT_EQ(dimensioneTerminaleKorval(4), 128u);
    EXPECT_EQ(dimensioneTerminaleKorval(5), 128u);
    EXPECT_EQ(dimensioneTerminaleKorval(7), 1024u);
}

}  // namespace
}  // namespace talven
