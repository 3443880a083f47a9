/*
 * Tests the event file format. It has a 52-byte header: marker, file code, three counts, panel
 * type, then version and subversion. The event records follow, then name tables whose presence
 * depends on the counts, the panel type and the version. The tests cover round trips, truncated
 * input, counts beyond the document's capacity, and loading and saving on disk. A decode that
 * fails must leave the target document as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FixtureEventi.h"
#include "Paths.h"
#include "common/AtomicFile.h"
#include "common/Bytes.h"
#include "events/DettagliEvento.h"
#include "events/FileEventi.h"

using namespace talven;
using namespace talven::test;

namespace {

// The document holds 3 events, 20 input names and 100 user names. A name is written into the last
// entry of most tables, so a table that is dropped or shifted in the layout changes the bytes.
std::unique_ptr<DocumentoEventi> documentoPieno(uint8_t tipo, uint8_t versione, uint8_t sotto) {
    auto d = std::make_unique<DocumentoEventi>();
    d->tipoCentrale = tipo;
    d->versione = versione;
    d->sottoversione = sotto;
    d->codiceFile = 123456789;
    d->numeroEventi = 3;
    for (int i = 0; i < 3; ++i)
        d->eventi[size_t(i)] = componiEvento(campi(uint8_t(i + 1), uint8_t(i)));
    d->numeroNomiIngressi = 20;
    d->numeroNomiUtenti = 100;
    nomina(d->nomiIngressi, 19, 32, "Ultimo ingresso");
    nomina(d->nomiGruppi, 31, 32, "Gruppo Z");
    nomina(d->nomiUtenti, 99, 16, "Utente cento");
    nomina(d->nomiCanaliVolan, 159, 32, "Canale 160");
    nomina(d->nomiContattiC1, 0, 10, "C1 uno");
    nomina(d->nomiContattiC2, 159, 10, "C2 ultimo");
    return d;
}

}  // namespace

TEST(FileEventi, LayoutOfHeaderAndTables) {
    struct Caso {
        uint8_t tipo, versione, sotto;
        uint16_t marcatore;
        size_t volan;  // bytes of Volan names at the end
    };
    const Caso casi[] = {
        {kCentraleKorval, 3, 9, 104, 0},
        {kCentraleKorval, 4, 0, 104, 5120},
        {kCentraleKorval, 4, 1, 104, 5120 + 3200},
        {kCentraleKorval, 5, 0, 104, 5120 + 3200},
        {kCentraleVestra, 5, 1, 51, 0},
    };
    for (const Caso& k : casi) {
        auto d = documentoPieno(k.tipo, k.versione, k.sotto);
        const auto f = codificaFileEventi(*d);
        // The expected size is the header, 3 records of 12, 20 input names of 32, the 1024-byte
        // group table, 100 user names of 16, then the Volan bytes. For version 3.9 that is 52 + 36
        // + 640 + 1024 + 1600 = 3352.
        ASSERT_EQ(f.size(), 52 + 3 * 12 + 20 * 32 + 1024 + 100 * 16 + k.volan) << int(k.versione);
        EXPECT_EQ(leggiLE16(&f[0]), k.marcatore);
        EXPECT_EQ(leggiLE32(&f[2]), 123456789u);
        EXPECT_EQ(leggiLE16(&f[6]), 3);
        EXPECT_EQ(leggiLE16(&f[8]), 20);
        EXPECT_EQ(leggiLE16(&f[10]), 100);
        EXPECT_EQ(leggiLE32(&f[12]), k.tipo);
        // The version word is versione * 256 + sottoversione, so version 4.1 gives 1025.
        EXPECT_EQ(leggiLE32(&f[16]), k.versione * 256u + k.sotto);
        // Header bytes 20 to 51 are written as zeros.
        EXPECT_EQ(std::vector<uint8_t>(f.begin() + 20, f.begin() + 52),
                  std::vector<uint8_t>(32, 0));
        EXPECT_EQ(std::vector<uint8_t>(f.begin() + 52, f.begin() + 64),
                  std::vector<uint8_t>(d->eventi[0].byte.begin(), d->eventi[0].byte.end()));

        DocumentoEventi letto;
        std::string errore;
        ASSERT_TRUE(decodificaFileEventi(f, letto, errore)) << errore;
        // Re-encoding the decoded document must give back the same bytes, so nothing is lost in
        // either direction.
        EXPECT_EQ(codificaFileEventi(letto), f);
        EXPECT_EQ(letto.nomiUtenti, d->nomiUtenti);
        EXPECT_EQ(letto.nomiGruppi, d->nomiGruppi);
    }
}

TEST(FileEventi, WithoutInputNamesTheGroupNamesAreLeftOutToo) {
    auto d = documentoPieno(kCentraleKorval, 3, 0);
    // With no input names, the 1024-byte group table is left out as well, and the file is only the
    // header plus the 3 records.
    d->numeroNomiIngressi = 0;
    d->numeroNomiUtenti = 0;
    // Code 2 with parameter 19 points at input 19; its name was not in the file, so the
    // description calls it unknown.
    d->eventi[0] = componiEvento(campi(2, 19));
    const auto f = codificaFileEventi(*d);
    EXPECT_EQ(f.size(), 52u + 36);
    DocumentoEventi letto;
    std::string errore;
    ASSERT_TRUE(decodificaFileEventi(f, letto, errore));
    EXPECT_NE(descriviEvento(letto, 0).find("Nome ingresso: sconosciuto"), std::string::npos);
    // Group names absent from the file decode as '?' filler.
    EXPECT_EQ(letto.nomiGruppi, std::vector<uint8_t>(1024, '?'));
}

TEST(FileEventi, ANewDocumentHas255EmptyAreas) {
    DocumentoEventi d;
    EXPECT_EQ(d.numeroEventi, 255);
    EXPECT_EQ(d.tipoCentrale, kCentraleKorval);
    const auto f = codificaFileEventi(d);
    // A fresh document has no name table, so the file is the header plus 255 records, all zero.
    ASSERT_EQ(f.size(), 52u + 255 * 12);
    EXPECT_EQ(std::count(f.begin() + 52, f.end(), 0), 255 * 12);
}

TEST(FileEventi, CutAtAnyLengthIsRefusedAndLeavesTheDocument) {
    const auto f = codificaFileEventi(*documentoPieno(kCentraleKorval, 4, 1));
    DocumentoEventi doc;
    doc.numeroEventi = 7;
    // Every proper prefix, including the empty one, gets the same message. The event count of 7
    // shows the document was not touched.
    for (size_t n = 0; n < f.size(); ++n) {
        std::string errore;
        ASSERT_FALSE(
            decodificaFileEventi(std::vector<uint8_t>(f.begin(), f.begin() + long(n)), doc, errore))
            << n;
        ASSERT_EQ(errore, "Il file eventi è troncato o danneggiato.");
    }
    EXPECT_EQ(doc.numeroEventi, 7);
}

// The three counts sit at header offsets 6, 8 and 10. Each case raises one of them past its limit:
// 32766 events, 4112 input names, 2000 user names.
TEST(FileEventi, CountsBeyondCapacityAreRefused) {
    struct Caso {
        size_t offset;
        uint16_t valore;
        const char* errore;
    };
    const Caso casi[] = {
        {6, 32767,
         "Il file eventi dichiara 32767 eventi: il documento ne può contenere al massimo 32766."},
        {8, 4113,
         "Il file eventi dichiara 4113 nomi ingressi: il documento ne può contenere al massimo "
         "4112."},
        {10, 65535,
         "Il file eventi dichiara 65535 nomi codici utente: il documento ne può contenere al "
         "massimo 2000."},
    };
    for (const Caso& k : casi) {
        auto f = codificaFileEventi(DocumentoEventi{});
        scriviLE16(&f[k.offset], k.valore);
        // The 2,000,000 filler bytes make the file long enough, so only the capacity check can
        // refuse it.
        f.resize(f.size() + 2'000'000, '?');
        DocumentoEventi doc;
        std::string errore;
        EXPECT_FALSE(decodificaFileEventi(f, doc, errore));
        EXPECT_EQ(errore, k.errore);
        EXPECT_EQ(doc.numeroEventi, 255);
    }
    // The largest counts the document holds are accepted.
    auto d = std::make_unique<DocumentoEventi>();
    // These are the exact limits, so they must decode.
    d->numeroEventi = 32766;
    d->numeroNomiIngressi = 4112;
    d->numeroNomiUtenti = 2000;
    DocumentoEventi letto;
    std::string errore;
    EXPECT_TRUE(decodificaFileEventi(codificaFileEventi(*d), letto, errore)) << errore;
}

TEST(FileEventi, SaveAndLoadThroughTheDisk) {
    const std::string percorso = cartellaTemporanea() + "/memoria.evn";
    auto d = documentoPieno(kCentraleVestra, 0, 0);
    d->modificato = true;
    std::string errore;
    ASSERT_TRUE(salvaFileEventi(percorso, *d, errore)) << errore;
    // A successful save clears the modified flag.
    EXPECT_FALSE(d->modificato);
    DocumentoEventi letto;
    ASSERT_TRUE(caricaFileEventi(percorso, letto, errore)) << errore;
    EXPECT_EQ(letto.tipoCentrale, kCentraleVestra);
    EXPECT_EQ(letto.codiceFile, 123456789);
    // Missing, a device that never ends, a pipe with no writer: refused, nothing waits.
    const std::string tubo = cartellaTemporanea() + "/tubo.evn";
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
    // A missing path, /dev/zero and a FIFO with no writer must all fail with the same message,
    // without blocking.
    for (const std::string& p : {percorso + ".manca", std::string("/dev/zero"), tubo}) {
        errore.clear();
        EXPECT_FALSE(caricaFileEventi(p, letto, errore)) << p;
        EXPECT_EQ(errore, "Impossibile leggere il file eventi.") << p;
    }
    // Saving into a directory that does not exist fails.
    EXPECT_FALSE(salvaFileEventi(cartellaTemporanea() + "/manca/x.evn", *d, errore));
    std::vector<uint8_t> ancora;
    ASSERT_TRUE(leggiFile(percorso, ancora));
    // After that failure, the earlier file still holds the document's encoding.
    EXPECT_EQ(ancora, codificaFileEventi(*d));
}

// A gigabyte file (sparse) whose header calls for a small document is read no further than that,
// plus a bounded read-ahead.
TEST(FileEventi, AGigabyteFileIsReadOnlyAsFarAsItsHeaderCallsFor) {
    const std::string percorso = cartellaTemporanea() + "/grande.evn";
    auto d = documentoPieno(kCentraleKorval, 5, 0);
    const auto file = codificaFileEventi(*d);
    ASSERT_TRUE(scriviFileAtomico(percorso, file));
    // Extending the file to 1 GiB adds only a sparse zero tail after the real content.
    ASSERT_EQ(::truncate(percorso.c_str(), off_t(1) << 30), 0);
    DocumentoEventi letto;
    std::string errore;
    size_t letti = 0;
    ASSERT_TRUE(caricaFileEventi(percorso, letto, errore, &letti)) << errore;
    // letti reports how many bytes were read. It must stay within the encoded size plus 64 KiB.
    EXPECT_LE(letti, file.size() + 65536);
    EXPECT_EQ(codificaFileEventi(letto), file);
}
