// The configuration image: block sizes, typed access, factory defaults and the protection code.

#include <gtest/gtest.h>

#include "RegoleKv.h"
#include "app/Impostazioni.h"
#include "model/CodiceFile.h"
#include "model/DocumentoTalven.h"
#include "model/Predefiniti.h"

using namespace talven;
using talven::test::documentoNuovo;

// Each table's record array is its record size times its capacity. For example, 16 Korval input
// expansions of 2052 bytes give 32832 bytes. The byte offsets checked by the Ripristina tests
// below depend on these sizes, so a layout change must update both.
TEST(Immagine, BlocksHaveTheirSizesAndRecordsLieBackToBack) {
    auto d = documentoNuovo();
    EXPECT_EQ(sizeof d->progKorval, 16760u);
    EXPECT_EQ(sizeof d->progVestra, 123700u);
    EXPECT_EQ(sizeof d->espansioniInputKorval.record, 16u * 2052);
    EXPECT_EQ(sizeof d->espansioniInputVestra.record, 256u * 2048);
    EXPECT_EQ(sizeof d->espansioniOutputKorval.record, 16u * 512);
    EXPECT_EQ(sizeof d->espansioniOutputVestra.record, 256u * 512);
    EXPECT_EQ(sizeof d->terminali.record, 256u * 132);
    EXPECT_EQ(sizeof d->progTelmod, 512u);
    EXPECT_EQ(sizeof d->comunicatore, 514u);
    EXPECT_EQ(sizeof d->radioVolan, 17184u);
    EXPECT_EQ(sizeof d->sirene.record, 8u * 32);
    EXPECT_EQ(sizeof d->moduliArc.record, 128u * 68);
    EXPECT_EQ(sizeof d->terminaliOrizzonte.record, 32u * 1024);
    // Record n+1 starts right where record n ends, so a table can be handed out as one area.
    EXPECT_EQ(d->terminali[1].dati(), d->terminali[0].dati() + 132);
}

// scrivi32(0, 0x11223344) stores 44 33 22 11 in bytes 0..3. leggi(0, 2) then reads back only the
// low half, 0x3344.
TEST(Immagine, FieldsAreLittleEndianAndOffsetsOutsideTheBlockAreRefused) {
    Blocco<8> b;
    b.scrivi32(0, 0x11223344);
    b.scrivi16(4, 0xA55A);
    EXPECT_EQ(b.byte[0], 0x44);
    EXPECT_EQ(b.byte[3], 0x11);
    EXPECT_EQ(b.byte[4], 0x5A);
    EXPECT_EQ(b.leggi(0, 2), 0x3344u);
    EXPECT_EQ(b.leggi(4, 1), 0x5Au);
    // scriviTesto cuts text longer than the field to the field width, so "abcdef" in 3 bytes keeps
    // "abc". Shorter text is padded with spaces.
    b.scriviTesto(5, 3, "abcdef");
    EXPECT_EQ(b.testo(5, 3), "abc");
    b.scriviTesto(5, 3, "x");
    EXPECT_EQ(b.testo(5, 3), "x  ");
    // A field must fit inside the block as a whole. A 4-byte read at 5 needs bytes 5..8 of an
    // 8-byte block (bytes 0..7), so it throws even though byte 5 exists.
    EXPECT_THROW(b.leggi32(5), std::out_of_range);
    EXPECT_THROW(b.scrivi16(7, 1), std::out_of_range);
    EXPECT_THROW(b.leggi8(8), std::out_of_range);
    // GCC 12 at -O3 follows this offset past the check that throws and warns of the access the
    // check prevents.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
    EXPECT_THROW(b.testo(size_t(-1), 2), std::out_of_range);
#pragma GCC diagnostic pop
}

// Adding the nine header members compares them all to zero in one assertion.
TEST(Ripristina, ANewDocumentIsAnEmptyKorvalAndTwoAreIdentical) {
    auto a = documentoNuovo();
    auto b = documentoNuovo();
    EXPECT_TRUE(*a == *b);
    EXPECT_EQ(a->tipoCentrale, kCentraleKorval);
    EXPECT_TRUE(a->eKorval());
    EXPECT_FALSE(a->eKorvalLite());
    EXPECT_EQ(a->codiceFile + a->versioneLite + a->numEspansioniInput + a->numEspansioniOutput +
                  a->numTerminali + a->numSirene + a->numModuliArc + a->presenzaTelmod +
                  a->presenzaComunicatore,
              0u);
    EXPECT_EQ(a->annotazioni.noteModuliArc[127], "Nessuna annotazione");
    EXPECT_EQ(a->annotazioni.noteUsciteEspansioniOutput[255], "Nessuna annotazione");

    // Resetting an edited document gives the factory state back, the Vestra blocks included.
    a->progVestra.scrivi32(119276, 5);
    a->terminali[200].scrivi8(0, 9);
    a->annotazioni.noteSistema[0] = "x";
    a->codiceFile = 7;
    a->tipoCentrale = kCentraleVestra;
    a->ripristina();
    EXPECT_EQ(test::primaDifferenza(*a, *b), "");
}

// Values read back at their offsets, as the factory sheets give them.
TEST(Ripristina, BothMainImages) {
    // Both main images share this header layout, so one loop checks the same offsets in each.
    auto d = documentoNuovo();
    for (const auto* p : {d->progKorval.dati(), d->progVestra.dati()}) {
        EXPECT_EQ(p[0], 0x5A);
        EXPECT_EQ(p[1], 0xA5);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 4), 80), std::string(80, '?'));
        // User 1 has the factory code; user 2 none.
        EXPECT_EQ(leggiLE32(p + 84), 0x40271593u);
        EXPECT_EQ(leggiLE32(p + 88), 0x3FFFDFFFu);
        EXPECT_EQ(leggiLE32(p + 92), 0xFFFFFFFFu);
        EXPECT_EQ(p[84 + 20], 127);
        EXPECT_EQ(p[84 + 21], 1);
        EXPECT_EQ(leggiLE32(p + 124), 0xFFFFFFFFu);
        EXPECT_EQ(leggiLE32(p + 128), 0x807u);
        EXPECT_EQ(p[124 + 24], '?');
    }
    const auto& k = d->progKorval;
    const auto& v = d->progVestra;
    // The last user code of each table.
    EXPECT_EQ(k.leggi32(84 + 99 * 40 + 4), 0x807u);
    EXPECT_EQ(v.leggi32(84 + 1999 * 40 + 4), 0x807u);
    // Main-board inputs: type 0 on Korval, 3 on Vestra.
    EXPECT_EQ(k.leggi8(4084), 0);
    EXPECT_EQ(v.leggi8(80084), 3);
    EXPECT_EQ(v.leggi8(80084 + 15 * 84), 3);
    EXPECT_EQ(k.leggi16(4084 + 15 * 84 + 64), 120);
    EXPECT_EQ(k.leggi8(4084 + 81), 10);
    // Groups, timers.
    EXPECT_EQ(k.leggi8(5428 + 31 * 68 + 32), 0x20);
    EXPECT_EQ(v.leggi16(81428 + 66), 60);
    EXPECT_EQ(k.leggi16(7604 + 99 * 8), 0xFFFF);
    EXPECT_EQ(v.leggi16(83604 + 399 * 8), 0xFFFF);
    EXPECT_EQ(v.leggi8(86804 + 99 * 8 + 1), 255);
    EXPECT_EQ(v.leggi16(87764 + 4999 * 4), 0xFFFF);
    EXPECT_EQ(v.leggi8(107764 + 999 * 4), 255);
    EXPECT_EQ(k.leggi8(9764 + 99 * 4 + 1), 255);
}

// A failed assertion names a byte position in progKorval, the same position a file or editor uses
// for that field.
TEST(Ripristina, RestOfKorval) {
    auto d = documentoNuovo();
    const auto& k = d->progKorval;
    EXPECT_EQ(k.leggi32(10228), 0xFFFFFFFFu);
    EXPECT_EQ(k.leggi16(10296), 672);
    EXPECT_EQ(k.leggi16(10310), 31);
    // Six outputs: second word 120, 0 on the fourth.
    for (int o = 0; o < 6; ++o) EXPECT_EQ(k.leggi16(10346 + 6 * o), o == 3 ? 0 : 120) << o;
    EXPECT_EQ(k.leggi8(10386), 1);
    EXPECT_EQ(k.leggi8(10399), 68);
    EXPECT_EQ(k.leggi16(10430), 5);
    EXPECT_EQ(k.leggi16(10462), 8);
    EXPECT_EQ(k.leggi8(10857), 10);
    EXPECT_EQ(k.leggi32(10864), 21600u);
    EXPECT_EQ(k.leggi8(10907), 1);
    EXPECT_EQ(k.leggi8(11246), 0xAA);
    EXPECT_EQ(k.leggi8(11787), 255);
    EXPECT_EQ(k.leggi8(11788), 0);
    // testo returns the whole field width, trailing spaces included, so each expected string is
    // padded to its field's length.
    EXPECT_EQ(k.testo(12496, 20), "** KORVAL  KORVAL **");
    EXPECT_EQ(k.testo(12516, 24), "local                   ");
    EXPECT_EQ(k.leggi8(12577), 4);
    EXPECT_EQ(k.leggi32(13419), 0x0A00A8C0u);
    EXPECT_EQ(k.leggi16(13424), 1001);
    EXPECT_EQ(k.testo(13426, 16), "CLIENTE KORVAL  ");
    // The field is 6 bytes wide, so this matches only while kPasswordLanPredefinita is exactly 6
    // characters long.
    EXPECT_EQ(k.testo(13448, 6), kPasswordLanPredefinita);
    EXPECT_EQ(k.leggi16(13502 + 27 * 2), 0xFFFF);
    EXPECT_EQ(k.leggi16(13622 + 31 * 2), 600);
    EXPECT_EQ(k.testo(13696 + 19 * 18, 16), std::string(16, '?'));
    // Last thermostat: 84 × 119, then 16, 0, 0, 0, 5.
    EXPECT_EQ(k.leggi8(14078 + 7 * 106 + 99), 119);
    EXPECT_EQ(k.leggi8(14078 + 7 * 106 + 100), 16);
    EXPECT_EQ(k.leggi8(14078 + 7 * 106 + 104), 5);
    EXPECT_EQ(k.leggi8(14935), 10);
    EXPECT_EQ(k.leggi8(15256), 50);
    // Last blind zone.
    EXPECT_EQ(k.leggi16(15264 + 3 * 52 + 16), 0);
    EXPECT_EQ(k.leggi16(15264 + 3 * 52 + 44), 0xFFFF);
    EXPECT_EQ(k.leggi32(15264 + 3 * 52 + 48), 0u);
    EXPECT_EQ(k.testo(15478, 40), "RICHIESTA ASSISTENZA TECNICA PERIODICA  ");
    EXPECT_EQ(k.leggi8(15545), 30);
    EXPECT_EQ(k.testo(15566 + 7 * 16, 16), "CARICO 8        ");
    EXPECT_EQ(k.leggi32(15694), 0xFFFFFFFFu);
    EXPECT_EQ(k.leggi8(15698), 0);
}

// Several offsets here lie past 112569. A Vestra file holds those bytes only from certain versions
// on (see salvatoProgVestra), so the values come from ripristina alone.
TEST(Ripristina, RestOfVestra) {
    auto d = documentoNuovo();
    const auto& v = d->progVestra;
    EXPECT_EQ(v.leggi32(111828), 0xFFFFFFFFu);
    EXPECT_EQ(v.leggi16(111964), 0);
    EXPECT_EQ(v.leggi16(111976), 120);
    EXPECT_EQ(v.leggi16(112048), 1);
    EXPECT_EQ(v.leggi16(111980), 0);
    EXPECT_EQ(v.leggi32(112084), 0xFFFFFFFFu);
    EXPECT_EQ(v.leggi16(112122), 4);
    EXPECT_EQ(v.leggi16(112154), 120);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(v.leggi16(112158 + 4 * p), 18);
    EXPECT_EQ(v.leggi16(112172), 8);
    EXPECT_EQ(v.leggi8(112567), 10);
    EXPECT_EQ(v.leggi8(118233), 0xAA);
    EXPECT_EQ(v.leggi8(118246), 255);
    // These are 4-byte entries from 119276, so entry 499 is at 119276 + 1996 = 121272. The reset
    // test above writes into entry 0 of this same table.
    EXPECT_EQ(v.leggi32(119276 + 499 * 4), 0xFFFFFFFFu);
    EXPECT_EQ(v.leggi32(121856 + 63 * 4), 0xFFFFFFFFu);
    EXPECT_EQ(v.testo(122112, 20), "** VESTRA  VESTRA **");
    EXPECT_EQ(v.leggi8(122156), 0);
    EXPECT_EQ(v.leggi32(123440), 0u);
}

// The last record of each table is checked (Korval input 15, Vestra input 255), so a reset that
// stopped short of a table's end fails here. The same offsets serve both models; only byte 15, the
// word at 1338 and output byte 509 differ between them.
TEST(Ripristina, PeripheralRecords) {
    auto d = documentoNuovo();
    for (bool vestra : {false, true}) {
        const uint8_t* e =
            vestra ? d->espansioniInputVestra[255].dati() : d->espansioniInputKorval[15].dati();
        SCOPED_TRACE(vestra ? "Vestra" : "Korval");
        EXPECT_EQ(e[15], vestra ? 3 : 0);
        EXPECT_EQ(e[96 + 511], '?');
        EXPECT_EQ(leggiLE16(e + 608 + 30), 5);
        EXPECT_EQ(leggiLE16(e + 992), 120);
        EXPECT_EQ(e[1040 + 15], 4);
        EXPECT_EQ(e[1264], 10);
        EXPECT_EQ(leggiLE16(e + 1338), vestra ? 2 : 0);
        EXPECT_EQ(leggiLE16(e + 1350), 120);
        EXPECT_EQ(leggiLE16(e + 1366), 60);
        EXPECT_EQ(e[1377], 150);
        EXPECT_EQ(leggiLE16(e + 1398), 4);
        EXPECT_EQ(leggiLE16(e + 1410), 1);
        EXPECT_EQ(e[1414], 90);
        EXPECT_EQ(e[1416], 30);
        EXPECT_EQ(e[1417], 0);
        const uint8_t* o =
            vestra ? d->espansioniOutputVestra[255].dati() : d->espansioniOutputKorval[15].dati();
        EXPECT_EQ(leggiLE16(o + 28), 1);
        EXPECT_EQ(leggiLE16(o + 30), 18);
        EXPECT_EQ(leggiLE16(o + 62), 120);
        EXPECT_EQ(o[417], 30);
        EXPECT_EQ(o[509], vestra ? 0 : 4);
        EXPECT_EQ(o[511], 0xA5);
    }
    // Byte 2049 exists only in the Korval input record, which is 2052 bytes long against Vestra's
    // 2048.
    EXPECT_EQ(d->espansioniInputKorval[0].leggi8(2049), 4);

    const auto& t = d->terminali[255];
    // The first 21 bytes of the last terminal record are compared as one run against this array.
    const uint8_t primi[] = {0, 255, 1,   20, 0, 10, 2, 1, 1, 2, 33,
                             0, 4,   170, 70, 4, 0,  0, 0, 0, 12};
    EXPECT_TRUE(std::equal(std::begin(primi), std::end(primi), t.dati()));
    EXPECT_EQ(t.leggi16(22), 7395);
    EXPECT_EQ(t.leggi8(28), 26);

    const auto& tm = d->progTelmod;
    EXPECT_EQ(tm.leggi8(99), 255);
    EXPECT_EQ(tm.leggi8(109), 9);
    EXPECT_EQ(tm.leggi16(140), 1);
    EXPECT_EQ(tm.leggi8(142), 3);
    EXPECT_EQ(tm.leggi8(173), 5);
    EXPECT_EQ(tm.testo(260, 10), "0000000000");
    EXPECT_EQ(tm.leggi8(511), 0xA5);

    const auto& c = d->comunicatore;
    EXPECT_EQ(c.leggi8(199), 255);
    EXPECT_EQ(c.leggi8(267), 45);
    EXPECT_EQ(c.leggi8(274), 10);
    EXPECT_EQ(c.leggi8(284), 34);
    EXPECT_EQ(c.leggi8(324), 255);
    EXPECT_EQ(c.leggi8(428), 1);
    EXPECT_EQ(c.testo(449, 20), std::string(20, ' '));
    // The field at 429 must hold text of exactly 11 characters: byte 10 is not a space and byte 11
    // is.
    EXPECT_EQ(c.leggi8(429 + 10) != ' ' && c.leggi8(429 + 11) == ' ', true);  // 11 characters
    EXPECT_EQ(c.leggi16(470), 80);

    const auto& r = d->radioVolan;
    // Radio records are 80 bytes long, so record 159 starts at 12720. The bytes from 12800 on
    // follow the 160 records.
    EXPECT_EQ(r.testo(159 * 80 + 16, 32), std::string(32, '?'));
    EXPECT_EQ(r.leggi16(159 * 80 + 50), 6);
    EXPECT_EQ(r.leggi8(159 * 80 + 65), 4);
    EXPECT_EQ(r.leggi8(12961), 0);
    EXPECT_EQ(r.leggi8(12962), '?');
    EXPECT_EQ(r.leggi8(16161), '?');
    EXPECT_EQ(r.leggi8(16162), 0);

    const auto& s = d->sirene[7];
    // The whole 32-byte record of the last siren is compared byte by byte.
    const uint8_t sirena[] = {0,   4,   180, 0,   6, 1, 56, 0, 2,  60, 0, 0, 0, 0, 0, 1,
                              255, 255, 255, 255, 0, 0, 1,  0, 50, 0,  0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(sirena), std::end(sirena), s.dati()));

    EXPECT_EQ(d->moduliArc[127].leggi8(1), 4);
    EXPECT_EQ(d->moduliArc[127].leggi8(26), 10);

    const auto& z = d->terminaliOrizzonte[31];
    EXPECT_EQ(z.leggi8(3), 255);
    EXPECT_EQ(z.leggi16(6), 7395);
    EXPECT_EQ(z.leggi32(8), 393u);
    EXPECT_EQ(z.leggi8(24), 30);
    // These text fields are 64 bytes wide, so 28 characters are followed by 36 spaces.
    EXPECT_EQ(z.testo(72, 64), "Attivazione in modo GIORNO 1" + std::string(36, ' '));
    EXPECT_EQ(z.testo(392, 64), "Attivazione in modo NOTTE 3" + std::string(37, ' '));
    EXPECT_EQ(z.leggi16(464), 0x800E);
}

// Valid codes run from 0 to 999999999. A new document's code is 0, so no code is asked for and any
// typed number opens it.
TEST(CodiceFile, RangeAndCheck) {
    EXPECT_TRUE(codiceFileValido(0));
    EXPECT_TRUE(codiceFileValido(999999999));
    EXPECT_FALSE(codiceFileValido(1000000000));

    auto d = documentoNuovo();
    EXPECT_FALSE(codiceFileRichiesto(*d));
    EXPECT_TRUE(codiceFileApre(*d, 0));
    EXPECT_TRUE(codiceFileApre(*d, 123));

    struct Caso {
        uint32_t codice;
        uint64_t digitato;
        bool apre;
    };
    // The typed value is 64-bit so that (1<<32)+5 is compared in full. Cut to 32 bits, it would
    // equal 5 and wrongly open the document.
    for (auto c : {Caso{123, 123, true}, Caso{123, 124, false}, Caso{123, 0, false},
                   Caso{999999999, 999999999, true},
                   // A typed number beyond 32 bits must not wrap onto the code.
                   Caso{5, (uint64_t(1) << 32) + 5, false}}) {
        d->codiceFile = c.codice;
        EXPECT_TRUE(codiceFileRichiesto(*d));
        EXPECT_EQ(codiceFileApre(*d, c.digitato), c.apre) << c.codice << " " << c.digitato;
    }
}

// A record reset lays every byte of the record, so an editor's "Default" on a record that was
// programmed gives exactly the factory record (the two unused bytes of an input excepted).
TEST(Ripristina, RecordResetsRestoreEveryByte) {
    auto nuovo = documentoNuovo();
    auto d = documentoNuovo();
    // The pattern changes with each position, so a reset that skips or shifts a byte is likely to
    // leave a mismatch that primaDifferenza points to.
    auto sporca = [](uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) p[i] = uint8_t(0x5A ^ i);
    };
    const auto& mk = kMappaKorval;
    const auto& mv = kMappaVestra;
    uint8_t* k = d->progKorval.dati();
    uint8_t* v = d->progVestra.dati();
    // Each reset works in place on one record: Korval code 0 here, and below Vestra code 1 (40
    // bytes further on) and Korval group 1 (68 bytes in).
    sporca(k + mk.codici, kDimCodice);
    ripristinaCodice(k + mk.codici, true);
    sporca(v + mv.codici + 40, kDimCodice);
    ripristinaCodice(v + mv.codici + 40, false);
    sporca(k + mk.gruppi + 68, kDimGruppo);
    ripristinaGruppo(k + mk.gruppi + 68);
    uint8_t* linea = v + mv.linee + 5 * kDimLinea;
    sporca(linea, kDimLinea);
    ripristinaLinea(linea, true);
    // ripristinaLinea leaves bytes 2 and 3 of the record untouched, so they still hold 0x5A^2 and
    // 0x5A^3. The next line writes them back to 0 by hand so the final comparison can pass.
    EXPECT_EQ(leggiLE16(linea + 2), (0x5A ^ 2) | (0x5A ^ 3) << 8);  // untouched
    scriviLE16(linea + 2, 0);
    sporca(d->espansioniInputKorval[3].dati(), kDimEspansioneInputKorval);
    ripristinaEspansioneInput(d->espansioniInputKorval[3].dati(), false);
    sporca(d->espansioniInputVestra[200].dati(), kDimEspansioneInputVestra);
    ripristinaEspansioneInput(d->espansioniInputVestra[200].dati(), true);
    sporca(d->espansioniOutputKorval[2].dati(), kDimEspansioneOutput);
    ripristinaEspansioneOutput(d->espansioniOutputKorval[2].dati(), false);
    sporca(d->terminali[9].dati(), kDimTerminale);
    ripristinaTerminale(d->terminali[9]);
    sporca(d->sirene[1].dati(), kDimSirena);
    ripristinaSirena(d->sirene[1]);
    sporca(d->moduliArc[1].dati(), kDimModuloArc);
    ripristinaModuloArc(d->moduliArc[1]);
    sporca(d->terminaliOrizzonte[1].dati(), kDimTerminaleOrizzonte);
    ripristinaTerminaleOrizzonte(d->terminaliOrizzonte[1]);
    sporca(d->comunicatore.dati(), kDimComunicatore);
    ripristinaComunicatore(d->comunicatore);
    sporca(d->progTelmod.dati(), kDimProgTelmod);
    ripristinaProgTelmod(d->progTelmod);
    sporca(d->radioVolan.dati(), kDimRadioVolan);
    ripristinaRadioVolan(d->radioVolan);
    // A single comparison covers every reset above. Any byte a reset missed shows up as the first
    // differing block, byte and record.
    EXPECT_EQ(test::primaDifferenza(*d, *nuovo), "");
}
