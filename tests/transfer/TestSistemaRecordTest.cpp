// The system test requests and the lists built from the voltage and open-input records.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"
#include "transfer/TestSistemaRecord.h"

namespace talven {
namespace {

using Righe = std::vector<std::string>;

// Pads with spaces to n characters, and truncates a longer string to n.
std::string pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

// A Korval document with a few recognisable names.
std::unique_ptr<DocumentoTalven> documento(uint8_t espansioni, bool volan) {
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    d->progKorval.scriviTesto(kMappaKorval.linee + 0 * kDimLinea + linea::kNome, 32, "Porta");
    d->progKorval.scriviTesto(kMappaKorval.linee + 15 * kDimLinea + linea::kNome, 32, "Garage");
    d->progKorval.scrivi8(korval::kNumEspansioniInput, espansioni);
    // Input 5 of each of the first two expansions gets a name such as "Ibo1 in5".
    for (size_t e = 0; e < 2; ++e)
        d->espansioniInputKorval[e].scriviTesto(espansioneInput::kNome + 4 * 32, 32,
                                                "Ibo" + std::to_string(e + 1) + " in5");
    d->presenzaVolan = volan ? 1 : 0;
    // Channel 9 (index 8) gets a name, and the two lines below give channel 9 a 10-character name
    // in each of two contact tables.
    d->radioVolan.scriviTesto(8 * 80 + 16, 32, "Finestra");  // channel 9
    d->radioVolan.scriviTesto(12962 + 8 * 10, 10, "Anta");
    d->radioVolan.scriviTesto(14562 + 8 * 10, 10, "Vasistas");
    return d;
}

// With true the request starts with 2 and carries no code; with false it starts with 3 and the
// four code bytes follow the command byte. Output numbers are sent big-endian.
TEST(TestSistemaRecord, RequestsOnEachCarrier) {
    const CodiceFilo codice{0x12, 0x34, 0xFF, 0xFF};
    struct Caso {
        std::vector<uint8_t> ottenuta, attesa;
    } casi[] = {
        {richiestaTensioni(true, 0), {2, 1, 0}},
        {richiestaTensioni(false, 7), {3, 1, 7}},
        {richiestaAperture(true), {2, 2}},
        {richiestaAperture(false), {3, 2}},
        {richiestaUscita(true, codice, 0x8012, true), {2, 3, 0x80, 0x12, 1}},
        // "Stop test": the same output with 0 as the last byte.
        {richiestaUscita(true, codice, 0x8012, false), {2, 3, 0x80, 0x12, 0}},
        {richiestaUscita(false, codice, 0x0004, true), {3, 3, 0x12, 0x34, 0xFF, 0xFF, 0, 4, 1}},
        {richiestaComunicatore(true, codice), {2, 4}},
        {richiestaComunicatore(false, codice), {3, 4, 0x12, 0x34, 0xFF, 0xFF}},
    };
    for (const auto& c : casi) EXPECT_EQ(c.ottenuta, c.attesa);
}

TEST(TestSistemaRecord, OpenInputsOfThePanel) {
    auto d = documento(0, false);
    auto e = elencoAperture(*d, {0x80, 0x01, 0x00});
    EXPECT_EQ(e.righe, (Righe{"Linea 1 KORVAL  => " + pad("Porta", 32),
                              "Linea 16 KORVAL  => " + pad("Garage", 32)}));
    EXPECT_FALSE(e.corto());
    EXPECT_TRUE(elencoAperture(*d, {0, 0, 0xFF}).righe.empty()) << "byte 2 is not shown";
}

TEST(TestSistemaRecord, ExpansionsAndVolanChannels) {
    auto d = documento(2, true);
    // 3 bytes for the panel mask and unused byte, plus 2 for each of 2 expansions, plus three
    // 20-byte Volan bitmaps, is 67.
    ASSERT_EQ(dimensioneAperture(*d), 67u);
    std::vector<uint8_t> r(67, 0);
    // 0x0010 sets bit 4 of the expansion's word, which is input 5.
    r[3] = 0x00, r[4] = 0x10;  // expansion 1, input 5
    r[5] = 0x00, r[6] = 0x10;  // expansion 2, input 5
    // The channel bitmaps start at byte 7: byte k, bit b is channel 8k+b+1, so byte 1 bit 0 is
    // channel 9 and byte 19 bit 7 is channel 160.
    r[7 + 1] = 0x01;           // channel 9 open
    r[27 + 1] = 0x01;          // channel 9 contact 1
    r[47 + 1] = 0x01;          // channel 9 contact 2
    r[47 + 19] = 0x80;         // channel 160 contact 2
    auto e = elencoAperture(*d, r);
    const std::string canale9 = "Canale VOLAN 9 => " + pad("Finestra", 32);
    EXPECT_EQ(
        e.righe,
        (Righe{"Linea 5 IBO 1 => " + pad("Ibo1 in5", 32), "Linea 5 IBO 2 => " + pad("Ibo2 in5", 32),
               canale9, canale9 + " (" + pad("Anta", 10) + ")",
               canale9 + " (" + pad("Vasistas", 10) + ")",
               "Canale VOLAN 160 => " + std::string(32, '?') + " (" + std::string(10, '?') + ")"}));
    EXPECT_FALSE(e.corto());
}

TEST(TestSistemaRecord, VolanBitmapsAreReadOnlyWithVolan) {
    auto d = documento(0, false);
    // Without Volan only 3 bytes are read, so the 0xFF bytes after them, and the 0xFF in byte 2,
    // show nothing.
    std::vector<uint8_t> r(63, 0xFF);
    r[0] = r[1] = 0;
    EXPECT_EQ(dimensioneAperture(*d), 3u);
    EXPECT_TRUE(elencoAperture(*d, r).righe.empty());
}

TEST(TestSistemaRecord, ExpansionCountBeyondTheTableIsBounded) {
    auto d = documento(200, false);
    // An expansion count of 200 is capped at 16.
    EXPECT_EQ(espansioniTest(*d), 16u);
    std::vector<uint8_t> r(3 + 32, 0);
    // Byte 1 of expansion 16's word, bit 0, is its input 1.
    r[3 + 2 * 15 + 1] = 1;  // expansion 16, input 1
    auto e = elencoAperture(*d, r);
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(e.righe[0].rfind("Linea 1 IBO 16 => ", 0), 0u);
}

TEST(TestSistemaRecord, ShortOpenInputRecordShowsWhatItHolds) {
    auto d = documento(2, true);
    // Panel mask, unused byte, expansion 1, half of expansion 2: 6 of 67 bytes.
    auto e = elencoAperture(*d, {0x00, 0x01, 0x00, 0x00, 0x10, 0xFF});
    ASSERT_EQ(e.righe.size(), 3u);
    EXPECT_EQ(e.righe[0], "Linea 1 KORVAL  => " + pad("Porta", 32));
    EXPECT_EQ(e.righe[1], "Linea 5 IBO 1 => " + pad("Ibo1 in5", 32));
    EXPECT_EQ(e.righe[2],
              "Risposta incompleta dalla KORVAL: ricevuti 6 byte su 67; i dati mancanti non sono "
              "mostrati.");
    EXPECT_TRUE(e.corto());

    // A Volan bitmap cut short still shows the channels of its bytes that arrived.
    std::vector<uint8_t> r(9, 0);
    // Bytes 7 and 8 are the first two bytes of the channel bitmap; the second row is the
    // incomplete-reply notice.
    r[8] = 0x01;  // channel 9 in the second byte of the channel bitmap
    e = elencoAperture(*d, r);
    ASSERT_EQ(e.righe.size(), 2u);
    EXPECT_EQ(e.righe[0], "Canale VOLAN 9 => " + pad("Finestra", 32));

    // An empty reply gives only the incomplete-reply notice.
    e = elencoAperture(*d, {});
    EXPECT_EQ(e.righe.size(), 1u);
    EXPECT_TRUE(e.corto());
}

// 16 triples of measured, maximum and minimum voltage (100+i, 130, 90), then one byte per supply
// starting at 200.
std::vector<uint8_t> recordTensioni(size_t alimentazioni) {
    std::vector<uint8_t> r;
    for (uint8_t i = 0; i < 16; ++i) r.insert(r.end(), {uint8_t(100 + i), 130, 90});
    for (uint8_t j = 0; j < alimentazioni; ++j) r.push_back(uint8_t(200 + j));
    return r;
}

TEST(TestSistemaRecord, PanelVoltages) {
    auto d = documento(0, false);
    auto e = elencoTensioni(*d, 0, recordTensioni(8));
    // The panel record is 16×3+8 = 56 bytes.
    ASSERT_EQ(e.righe.size(), 1u + 16 + 8);
    EXPECT_EQ(e.righe[0], "Centrale Korval");
    EXPECT_EQ(e.righe[1], "Linea 1 => " + pad("Porta", 32) +
                              "\tVmis=100 dVolt\t Vmaxbil=130 dVolt\t Vminbil=90 dVolt");
    EXPECT_EQ(e.righe[16].substr(0, 11), "Linea 16 =>");
    EXPECT_EQ(
        std::vector<std::string>(e.righe.begin() + 17, e.righe.end()),
        (Righe{"Tensione da alimentatore = 200 dVolt", "Tensione uscita batterie = 201 dVolt",
               "Tensione uscite alimentazioni = 202 dVolt", "Tensione uscita sirene = 203 dVolt",
               "Tensione su scheda = 204 dVolt", "Tensione minima chiusura linee NC/NA = 205 dVolt",
               "Tensione massima apertura linee NC/NA = 206 dVolt",
               "Tensione massima tamper = 207 dVolt"}));
    EXPECT_FALSE(e.corto());
}

TEST(TestSistemaRecord, ExpansionVoltages) {
    auto d = documento(2, false);
    auto e = elencoTensioni(*d, 2, recordTensioni(6));
    ASSERT_EQ(e.righe.size(), 1u + 16 + 6);
    EXPECT_EQ(e.righe[0], "Espansione Ibo248 nr.2");
    EXPECT_EQ(e.righe[5], "Linea 5 => " + pad("Ibo2 in5", 32) +
                              "\t Vmis=104 dVolt\t Vmaxbil=130 dVolt\t Vminbil=90 dVolt");
    EXPECT_EQ(std::vector<std::string>(e.righe.begin() + 17, e.righe.end()),
              (Righe{"Tensione da alimentatore = 200 dVolt", "Tensione uscita batterie = 201 dVolt",
                     "Tensione uscite alimentazioni = 202 dVolt",
                     "Tensione minima chiusura linee NC/NA = 203 dVolt",
                     "Tensione massima apertura linee NC/NA = 204 dVolt",
                     "Tensione massima tamper = 205 dVolt"}));
}

TEST(TestSistemaRecord, ShortVoltageRecord) {
    auto d = documento(0, false);
    auto r = recordTensioni(8);
    r.resize(3 * 2 + 2);  // two whole triples and part of the third
    auto e = elencoTensioni(*d, 0, r);
    ASSERT_EQ(e.righe.size(), 4u);
    EXPECT_EQ(e.righe[2].substr(0, 10), "Linea 2 =>");
    EXPECT_EQ(e.righe[3],
              "Risposta incompleta dalla KORVAL: ricevuti 8 byte su 56; i dati mancanti non sono "
              "mostrati.");
    r = recordTensioni(3);  // every input, three of the eight supplies
    e = elencoTensioni(*d, 0, r);
    // 48+3 bytes: every input line, three supply lines and the notice; the third supply line is at
    // index 19.
    EXPECT_EQ(e.righe.size(), 1u + 16 + 3 + 1);
    EXPECT_EQ(e.righe[19], "Tensione uscite alimentazioni = 202 dVolt");
    EXPECT_TRUE(e.corto());
}

}  // namespace
}  // namespace talven
