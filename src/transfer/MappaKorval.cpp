/*
 * Builds two wire maps, one for the Korval panel image and one for the Volan panel image, from
 * constant row tables. Each row becomes one Regione: a block of panel bytes, where it starts in
 * the image, how many records it holds, the image step between records, and its fields in wire
 * order. costruisciMappa walks the rows in order and keeps a running wire position. That position
 * must land on each row's bounds and finally on kDimensioneImmagineCentrale. The two accessors
 * build their map once, on their first call.
 */
#include "transfer/MappaKorval.h"

namespace talven {

namespace {

// One row of a panel image table: panel bytes da..a (inclusive), image offset, records and the
// image step between records, and the fields of one record in wire order.
struct Riga {
    // Inclusive wire range; da must equal the previous row's a + 1, and the first row starts at 0.
    uint32_t da;
    uint32_t a;
    // Image offset can run ahead of the wire position because image records are wider. For
    // example, 16 line records take 1312 wire bytes (82 each) but 16 × 84 = 1344 image bytes, so
    // the next row starts at image 4084 + 1344 = 5428.
    uint32_t offset;
    uint32_t record;
    // Zero in every single-record row. For the 100 records at 84, the fields 3*u32, 3*u16, 6*u8
    // and 16*u8 are 12 + 6 + 6 + 16 = 40 bytes, and 100 × 40 fills wire bytes 84..4083.
    uint32_t passo;
    const char* campi;
};

// Rows are listed in wire order and leave no gap in the wire range; image gaps appear only as
// jumps in offset.
constexpr Riga kKorval[] = {
    {0, 3, 0, 1, 0, "u16, u16"},
    {4, 83, 4, 1, 0, "80*u8"},
    {84, 4083, 84, 100, 40, "3*u32, 3*u16, 6*u8, 16*u8"},
    {4084, 5395, 4084, 16, 84, kTracciatoLinea},
    {5396, 7571, 5428, 32, 68, "32*u8, 2*u8, 16*u16, u16"},
    {7572, 8171, 7604, 100, 8, "u16, u32"},
    {8172, 8471, 8404, 50, 8, "u8, u8, u32"},
    {8472, 8503, 8804, 1, 0, "32*u8"},
    {8504, 8567, 8836, 1, 0, "32*u16"},
    {8568, 8631, 8900, 1, 0, "32*u16"},
    {8632, 9431, 8964, 200, 4, "u16, u16"},
    {9432, 9831, 9764, 100, 4, "u8, u8, u16"},
    {9832, 9863, 10164, 1, 0, "16*u16"},
    {9864, 9895, 10196, 1, 0, "16*u16"},
    {9896, 9899, 10228, 1, 0, "4*u8"},
    {9900, 9963, 10232, 8, 8, "u32, u32"},
    {9964, 10011, 10296, 1, 0, "5*u16, 2*u8, 4*u16, 4*u8, 12*u16"},
    {10012, 10047, 10344, 6, 6, "u16, u16, u8, u8"},
    {10048, 10059, 10380, 1, 0, "12*u8"},
    {10060, 10063, 10392, 1, 0, "u32"},
    {10064, 10067, 10396, 1, 0, "4*u8"},
    {10068, 10515, 10400, 7, 64, "32*u16"},
    {10516, 10527, 10848, 1, 0, "2*u16, 8*u8"},
    // The Magnolia settings: 32-bit fields in the image, 16-bit on the wire.
    {10528, 10535, 10860, 1, 0, "4*w32"},
    {10536, 10596, 10876, 1, 0, "32*u8, 13*u8, 16*u8"},
    {10597, 10892, 10938, 1, 0, "16*u16, 100*u16, 32*u16"},
    {10893, 10916, 11234, 1, 0, "13*u8, 7*u8, 4*u8"},
    {10917, 11444, 11260, 1, 0, "32*u32, 100*u32"},
    {11445, 11508, 11788, 1, 0, "32*u16"},
    {11509, 12020, 11852, 32, 16, "8*u16"},
    {12021, 12024, 12364, 1, 0, "4*u8"},
    {12025, 12152, 12368, 1, 0, "32*u32"},
    {12153, 12239, 12496, 1, 0, "20*u8, 24*u8, u8, u8, 32*u8, 4*u8, 4*u8, u8"},
    {12240, 12259, 12584, 1, 0, "u16, u16, 8*u16"},
    {12260, 12659, 12604, 1, 0, "100*u32"},
    {12660, 13059, 13004, 1, 0, "100*u32"},
    {13060, 13069, 13404, 1, 0, "5*u16"},
    {13070, 13078, 13414, 1, 0, "9*u8"},
    {13079, 13080, 13424, 1, 0, "u16"},
    {13081, 13100, 13426, 1, 0, "8*u8, 8*u8, 4*u8"},
    {13101, 13102, 13446, 1, 0, "u16"},
    {13103, 13108, 13448, 1, 0, "6*u8"},
    {13109, 13132, 13456, 1, 0, "6*u32"},
    // Image bytes 13486-13487 lie between andGruppi and the irrigation: not transferred.
    {13133, 13143, 13480, 1, 0, "6*u8, 5*u8@8"},
    {13144, 13335, 13494, 1, 0, "4*u16, 28*u16, 32*u16, 32*u16"},
    {13336, 13342, 13688, 1, 0, "u32, u8, u16"},
    {13343, 13702, 13696, 20, 18, "16*u8, u16"},
    {13703, 13724, 14056, 1, 0, "u8, 4*u8, u8, 16*u8"},
    {13725, 14564, 14078, 8, 106, "16*u8, 84*u8, u8, u8, u16, u8"},
    {14565, 14589, 14926, 1, 0, "5*u8, u16, 4*u8, 7*u16"},
    {14590, 14605, 14952, 1, 0, "16*u8"},
    {14606, 14609, 14968, 1, 0, "2*u16"},
    {14610, 14865, 14972, 1, 0, "32*u32, 32*u32"},
    {14866, 14897, 15228, 1, 0, "u8, u16, 9*u8, 8*u8, 8*u8, 2*u16"},
    {14898, 15097, 15264, 4, 52, "16*u8, u16, 7*u16, 7*u16, u32"},
    {15098, 15190, 15472, 1, 0,
     "2*u16, 2*u8, 40*u8, u16, 6*u8, u8, u32, 4*u8, 2*u16, 5*u8, u8, 8*u16, 2*u16"},
    {15191, 15323, 15566, 1, 0, "128*u8, 4*u8, u8"},
    {15324, 15355, 15699, 1, 0, "32*u8"},
    {15356, 15567, 15731, 1, 0, "168*u8, 8*u8, 32*u8, 4*u8"},
    {15568, 16383, 15943, 1, 0, "816*u8"},
};

// The first row's record is 1 + 12 + 32 + 16 + 4 + 10 = 75 wire bytes. With 160 records that is
// 12000 wire bytes, but 160 × 80 = 12800 image bytes, which is why the next row's image offset is
// 12800.
constexpr Riga kVolan[] = {
    {0, 11999, 0, 160, 80, "u8, 3*u32, 32*u8, 8*u16, 4*u8, 5*u16"},
    {12000, 12001, 12800, 1, 0, "u16"},
    {12002, 16383, 12802, 1, 0, "160*u8, 1600*u8, 1600*u8, 160*u8, 160*u8, 702*u8"},
};

// Builds the map and checks every row against its panel byte range, so a slip in a field list
// shows at start-up instead of as a shifted image.
template <size_t N>
MappaFilo costruisciMappa(const Riga (&righe)[N]) {
    std::vector<Regione> regioni;
    // Running wire position, in bytes, consumed so far.
    uint32_t filo = 0;
    for (const Riga& r : righe) {
        regioni.emplace_back(r.offset, r.record, r.passo, r.campi);
        // The row must start exactly where the previous one ended. The field list is passed as the
        // label for the check.
        verificaTabella(filo == r.da, r.campi);
        // Advances by the wire size that the new Regione reports for all of its records.
        filo += uint32_t(regioni.back().dimensioneFilo());
        // After advancing, the position must sit one past the row's inclusive end.
        verificaTabella(filo == r.a + 1, r.campi);
    }
    // The rows together must cover the whole 16384-byte panel image on the wire.
    verificaTabella(filo == kDimensioneImmagineCentrale, "panel image size");
    return MappaFilo(std::move(regioni));
}

}  // namespace

const MappaFilo& mappaKorval() {
    // A function-local static, so the table is built and checked on the first call only. C++ runs
    // that initialisation once even when several threads call at the same time.
    static const MappaFilo mappa = costruisciMappa(kKorval);
    return mappa;
}

const MappaFilo& mappaVolan() {
    static const MappaFilo mappa = costruisciMappa(kVolan);
    return mappa;
}

}  // namespace talven
