// The ".kv" file: sizes, round trips, older versions, damaged files and saving.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "Paths.h"
#include "RecordingChannel.h"
#include "RegoleKv.h"
#include "common/AtomicFile.h"
#include "model/FileKv.h"

using namespace talven;
using namespace talven::test;

namespace {

constexpr size_t kNoteKorval = 443;
constexpr size_t kNoteSirene = 8;
constexpr size_t kNoteArc = 128;

std::unique_ptr<DocumentoTalven> carica(const std::vector<uint8_t>& file) {
    auto d = std::make_unique<DocumentoTalven>();
    std::string errore;
    EXPECT_TRUE(leggiKv(file, *d, errore)) << errore;
    return d;
}

void scriviParola(std::vector<uint8_t>& f, size_t offset, uint16_t v) {
    f[offset] = uint8_t(v);
    f[offset + 1] = uint8_t(v >> 8);
}

}  // namespace

TEST(FileKv, NewDocumentsHaveTheSizeTheLayoutGives) {
    auto d = documentoNuovo();
    // Cross-check the rule predicates against the totals the layout states.
    EXPECT_EQ(contaSalvati(16760, salvatoProgKorval), 16392u);
    EXPECT_EQ(contaSalvati(17184, salvatoRadioVolan), 16384u);
    EXPECT_EQ(contaSalvati(123700, [](size_t b) { return salvatoProgVestra(b, 51); }), 122662u);

    const size_t nota = 1 + std::string(kNotaPredefinita).size();
    const size_t korval = kDimIntestazioneKv + contaSalvati(16760, salvatoProgKorval) +
                          contaSalvati(17184, salvatoRadioVolan) +
                          (kNoteKorval + kNoteSirene + kNoteArc) * nota + 32 * 1024;
    auto fileKorval = scriviKv(*d);
    EXPECT_EQ(fileKorval.size(), korval);
    EXPECT_EQ(fileKorval, scriviKv(*documentoNuovo()));

    d->tipoCentrale = kCentraleVestra;
    const size_t vestra = kDimIntestazioneKv +
                          contaSalvati(123700, [](size_t b) { return salvatoProgVestra(b, 51); });
    EXPECT_EQ(scriviKv(*d).size(), vestra);
}

TEST(FileKv, HeaderWordsOfBothModels) {
    auto d = documentoNuovo();
    d->codiceFile = 999999999;
    d->numEspansioniInput = 3;
    d->numEspansioniOutput = 4;
    d->numTerminali = 5;
    d->numSirene = 6;
    d->numModuliArc = 7;
    d->versioneLite = 1;
    d->presenzaComunicatore = 2;
    d->presenzaTelmod = 1;
    auto k = scriviKv(*d);
    const uint16_t korval[] = {104, 0xC9FF, 0x3B9A, 3, 4, 5, 0, 2, 2, 1, 6, 7, 1, 1};
    for (size_t i = 0; i < std::size(korval); ++i) EXPECT_EQ(leggiLE16(&k[2 * i]), korval[i]) << i;
    for (size_t o = 28; o < 52; ++o) EXPECT_EQ(k[o], 0) << o;

    d->tipoCentrale = kCentraleVestra;
    auto v = scriviKv(*d);
    const uint16_t vestra[] = {51, 0xC9FF, 0x3B9A, 3, 4, 5, 1, 2, 1};
    for (size_t i = 0; i < std::size(vestra); ++i) EXPECT_EQ(leggiLE16(&v[2 * i]), vestra[i]) << i;
    for (size_t o = 18; o < 52; ++o) EXPECT_EQ(v[o], 0) << o;
}

// Random images of both models with random counts: every stored byte, note and member survives;
// what the file does not store keeps its default. The writer's bytes equal the rules' own file.
TEST(FileKv, RoundTripOfRandomImages) {
    std::mt19937 rng(20261212);
    for (int giro = 0; giro < 3; ++giro)
        for (bool vestra : {false, true}) {
            SCOPED_TRACE(std::string(vestra ? "Vestra" : "Korval") + " #" + std::to_string(giro));
            auto d = documentoCasuale(rng, vestra);
            OpzioniFile o{vestra ? 51 : 104};
            auto file = scriviKv(*d);
            ASSERT_EQ(file, vestra ? codificaVestra(*d, o) : codificaKorval(*d, o));
            auto letto = carica(file);
            auto atteso = vestra ? attesoVestra(*d, o) : attesoKorval(*d, o);
            EXPECT_EQ(primaDifferenza(*letto, *atteso), "");
            EXPECT_EQ(scriviKv(*letto), file);
        }
}

// Older files load with the defaults where they hold nothing and are saved as the newest.
TEST(FileKv, OlderKorvalVersions) {
    std::mt19937 rng(104);
    struct Caso {
        int versione;
        uint16_t flagRadio, flagOrizzonte;
    };
    for (auto c :
         {Caso{100, 0, 0}, Caso{101, 1, 0}, Caso{102, 0, 1}, Caso{103, 1, 1}, Caso{104, 0, 0}}) {
        SCOPED_TRACE("version " + std::to_string(c.versione));
        auto d = documentoCasuale(rng, false);
        d->numTerminali = 3;  // the extension of version 103 on
        d->presenzaComunicatore = 1;
        OpzioniFile o{c.versione, c.flagRadio, c.flagOrizzonte};
        auto letto = carica(codificaKorval(*d, o));
        auto atteso = attesoKorval(*d, o);
        EXPECT_EQ(primaDifferenza(*letto, *atteso), "");
        EXPECT_EQ(scriviKv(*letto), codificaKorval(*atteso, OpzioniFile{104}));
    }
}

TEST(FileKv, OlderVestraVersions) {
    std::mt19937 rng(51);
    for (int versione : {0, 1, 2, 12, 13, 20, 21, 30, 31, 35, 37, 50, 51}) {
        SCOPED_TRACE("version " + std::to_string(versione));
        auto d = documentoCasuale(rng, true);
        d->numEspansioniInput = 2;  // the skipped bytes of versions up to 12
        d->numEspansioniOutput = 1;
        d->numTerminali = 2;
        d->presenzaTelmod = 1;
        d->presenzaComunicatore = 1;
        OpzioniFile o{versione};
        auto letto = carica(codificaVestra(*d, o));
        auto atteso = attesoVestra(*d, o);
        EXPECT_EQ(primaDifferenza(*letto, *atteso), "");
        EXPECT_EQ(scriviKv(*letto), codificaVestra(*atteso, OpzioniFile{51}));
    }
}

TEST(FileKv, Vestra20KeepsTheFactoryTailOfItsImage) {
    std::mt19937 rng(20);
    auto d = documentoCasuale(rng, true);
    auto letto = carica(codificaVestra(*d, OpzioniFile{20}));
    auto nuovo = documentoNuovo();
    EXPECT_TRUE(std::equal(letto->progVestra.byte.begin() + 112844, letto->progVestra.byte.end(),
                           nuovo->progVestra.byte.begin() + 112844));
    EXPECT_EQ(letto->progVestra.leggi8(112843), d->progVestra.leggi8(112843));
}

TEST(FileKv, TerminalExtensionKeepsTheSecondCopyOfByte60) {
    auto d = documentoNuovo();
    d->numTerminali = 1;
    auto file = codificaKorval(*d, OpzioniFile{103, 0, 0});
    // The extension is the last 97 bytes: 36..65 (byte 60 at 24), the copy at 30, then 66..131.
    const size_t est = file.size() - 97;
    file[est + 24] = 0x11;
    file[est + 30] = 0x22;
    file[est + 31] = 0x33;  // byte 66
    auto letto = carica(file);
    EXPECT_EQ(letto->terminali[0].leggi8(60), 0x22);
    EXPECT_EQ(letto->terminali[0].leggi8(66), 0x33);
}

// The header words: presence bytes from the low byte, the Korval flags, the panel type.
TEST(FileKv, HeaderRulesOnReading) {
    auto d = documentoNuovo();
    d->comunicatore.scrivi8(0, 0x77);
    d->radioVolan.scrivi8(0, 0x66);

    // A communicator word of 0x0100 is "none": its low byte is 0, and no block follows.
    auto file = codificaKorval(*d, OpzioniFile{104});
    scriviParola(file, 14, 0x0100);
    auto letto = carica(file);
    EXPECT_EQ(letto->presenzaComunicatore, 0);
    EXPECT_EQ(primaDifferenza(*letto, *attesoKorval(*d, OpzioniFile{104})), "");

    // flagRadio 0: the Volan block keeps its defaults and the next save writes it, flag 1.
    auto senzaRadio = carica(codificaKorval(*d, OpzioniFile{104, 0, 1}));
    EXPECT_EQ(senzaRadio->radioVolan.leggi8(0), 0);
    auto salvato = scriviKv(*senzaRadio);
    EXPECT_EQ(leggiLE16(&salvato[24]), 1);
    EXPECT_EQ(leggiLE16(&salvato[26]), 1);

    // Bytes after the last item announced are ignored.
    d->presenzaComunicatore = 1;
    file = scriviKv(*d);
    file.insert(file.end(), {1, 2, 3});
    EXPECT_EQ(primaDifferenza(*carica(file), *attesoKorval(*d, OpzioniFile{104})), "");
}

// A Vestra body under a type word other than 1 (only 2 means Korval): the document is Vestra,
// so saving it again keeps every Vestra byte instead of writing an empty Korval file.
TEST(FileKv, AVestraBodyMakesAVestraDocumentWhateverItsTypeWord) {
    std::mt19937 rng(7);
    auto d = documentoCasuale(rng, true);
    for (uint16_t parola : {0, 3, 0x0102}) {
        OpzioniFile o{51};
        o.parolaTipo = parola;
        auto letto = carica(codificaVestra(*d, o));
        EXPECT_EQ(letto->tipoCentrale, kCentraleVestra) << parola;
        EXPECT_EQ(primaDifferenza(*letto, *attesoVestra(*d, o)), "");
        EXPECT_EQ(scriviKv(*letto), codificaVestra(*letto, OpzioniFile{51}));
    }
}

TEST(FileKv, SixteenBitNotesAreConvertedToTheCodePage) {
    auto d = documentoNuovo();
    d->annotazioni.noteTerminali[0] = "A";
    d->annotazioni.noteTerminali[1] = "B";
    auto base = codificaKorval(*d, OpzioniFile{101, 0, 0});
    const size_t primaNota = kDimIntestazioneKv + 16392;
    ASSERT_EQ(base[primaNota], 1);
    ASSERT_EQ(base[primaNota + 1], 'A');

    // "è€Ω" + a surrogate pair + "a", then a 300-character 16-bit note with a long length.
    std::vector<uint8_t> note = {255, 0xFE, 0xFF, 6};
    for (uint16_t u : {0x00E8, 0x20AC, 0x03A9, 0xD83D, 0xDE00, 0x0061}) {
        note.push_back(uint8_t(u));
        note.push_back(uint8_t(u >> 8));
    }
    note.insert(note.end(), {255, 0xFE, 0xFF, 255, 0x2C, 0x01});
    for (int i = 0; i < 300; ++i) note.insert(note.end(), {'z', 0});
    std::vector<uint8_t> file(base.begin(), base.begin() + primaNota);
    file.insert(file.end(), note.begin(), note.end());
    file.insert(file.end(), base.begin() + primaNota + 4, base.end());

    auto letto = carica(file);
    EXPECT_EQ(letto->annotazioni.noteTerminali[0], "\xE8\x80??a");
    EXPECT_EQ(letto->annotazioni.noteTerminali[1], std::string(300, 'z'));
    EXPECT_EQ(letto->annotazioni.noteTerminali[2], kNotaPredefinita);

    // The rewritten file holds single-byte characters only.
    auto riletto = carica(scriviKv(*letto));
    EXPECT_EQ(riletto->annotazioni.noteTerminali[1], std::string(300, 'z'));
}

// Every cut of a file ends in the format error and leaves the document as it was. (Inside the
// text of the long note, where every cut is alike, only one length in 13 is tried.)
TEST(FileKv, AFileCutAtAnyLengthIsRefused) {
    std::mt19937 rng(99);
    auto precedente = documentoCasuale(rng, false);
    for (bool vestra : {false, true}) {
        auto d = documentoNuovo();
        d->tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
        d->numEspansioniInput = 2;
        d->numEspansioniOutput = 1;
        d->numTerminali = 2;
        d->numSirene = 1;
        d->numModuliArc = 1;
        d->presenzaComunicatore = 1;
        d->presenzaTelmod = 1;
        d->annotazioni.noteSistema[0] = std::string(300, 'n');
        d->annotazioni.noteModuliArc[127] = std::string(65534, 'm');
        d->annotazioni.noteModuliArc[126] = std::string(255, 'k');
        auto file = scriviKv(*d);
        auto doc = std::make_unique<DocumentoTalven>(*precedente);
        size_t rifiutati = 0, tagli = 0;
        const size_t lunga = vestra ? 0 : file.size() - 32 * 1024 - 65534;  // the long note's text
        for (size_t n = 0; n < file.size();
             n += (n >= lunga && n + 1000 < lunga + 65534) ? 13 : 1) {
            ++tagli;
            std::string errore;
            bool ok = leggiKv(std::span(file).first(n), *doc, errore);
            if (!ok && errore == kMsgFormatoImprevisto) ++rifiutati;
            // Comparing a whole image is slow: do it at the edges and every so often.
            if (n < 64 || n % 4099 == 0 || n + 64 > file.size()) {
                ASSERT_EQ(primaDifferenza(*doc, *precedente), "") << "cut at " << n;
            }
        }
        EXPECT_EQ(rifiutati, tagli) << (vestra ? "Vestra" : "Korval");
        std::string errore;
        EXPECT_TRUE(leggiKv(file, *doc, errore));
    }
}

TEST(FileKv, OldLayoutsCutAtAnyLengthAreRefused) {
    auto d = documentoNuovo();
    d->numEspansioniInput = 1;
    d->numTerminali = 1;
    d->presenzaTelmod = 1;
    d->presenzaComunicatore = 1;
    for (auto file : {codificaVestra(*d, OpzioniFile{1}), codificaVestra(*d, OpzioniFile{12}),
                      codificaKorval(*d, OpzioniFile{103, 0, 0})}) {
        auto doc = documentoNuovo();
        for (size_t n = 0; n < file.size(); n += (n < 60 || n + 3000 > file.size()) ? 1 : 7) {
            std::string errore;
            ASSERT_FALSE(leggiKv(std::span(file).first(n), *doc, errore)) << n;
            ASSERT_EQ(errore, kMsgFormatoImprevisto);
        }
    }
}

// A length field announcing more characters than the file holds is a damaged file, not an
// allocation of gigabytes.
TEST(FileKv, AHugeNoteLengthIsRefused) {
    auto d = documentoNuovo();
    auto base = codificaKorval(*d, OpzioniFile{101, 0, 0});
    const size_t primaNota = kDimIntestazioneKv + 16392;
    for (std::vector<uint8_t> lunghezza :
         {std::vector<uint8_t>{255, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
          std::vector<uint8_t>{255, 0xFE, 0xFF, 255, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
          std::vector<uint8_t>{255, 0xFE, 0xFF, 255, 0xFE, 0xFF, 1, 'x', 0}}) {
        std::vector<uint8_t> file(base.begin(), base.begin() + primaNota);
        file.insert(file.end(), lunghezza.begin(), lunghezza.end());
        file.insert(file.end(), base.begin() + primaNota + 20, base.end());
        auto doc = documentoNuovo();
        std::string errore;
        EXPECT_FALSE(leggiKv(file, *doc, errore));
        EXPECT_EQ(errore, kMsgFormatoImprevisto);
    }
}

// A file of a gigabyte (sparse, so the test costs no disk) is read only as far as the document
// it holds, plus a bounded read-ahead: memory stays that of the document, and a length that
// reaches beyond the file's end is found short without reading on.
TEST(FileKv, AGigabyteFileIsReadOnlyAsFarAsItsDocument) {
    const std::string cartella = cartellaTemporanea();
    std::mt19937 rng(3);
    auto d = documentoCasuale(rng, false);
    const auto korval = scriviKv(*d);
    auto notaEnorme = codificaKorval(*documentoNuovo(), OpzioniFile{101, 0, 0});
    const size_t primaNota = kDimIntestazioneKv + 16392;
    for (size_t i = 0; i < 7; ++i) notaEnorme[primaNota + i] = i == 0 ? 255 : 0xFF;
    struct Caso {
        const char* nome;
        std::vector<uint8_t> inizio;
        bool accettato;
        size_t massimo;  // bytes the reader may take
    } casi[] = {
        {"korval.kv", korval, true, korval.size() + 65536},
        // All zeros: a Vestra file of version 0, which holds the first part of the image.
        {"zeri.kv", {}, true, 200000},
        {"nota.kv", notaEnorme, false, 65536},
    };
    for (const Caso& c : casi) {
        const std::string percorso = cartella + "/" + c.nome;
        ASSERT_TRUE(scriviFileAtomico(percorso, c.inizio));
        ASSERT_EQ(::truncate(percorso.c_str(), off_t(1) << 30), 0);
        auto doc = documentoNuovo();
        std::string errore;
        InfoFileKv info;
        EXPECT_EQ(caricaKv(percorso, *doc, errore, &info), c.accettato) << c.nome << errore;
        EXPECT_LE(info.byteLetti, c.massimo) << c.nome;
        if (c.inizio == korval) {
            EXPECT_EQ(primaDifferenza(*doc, *attesoKorval(*d, OpzioniFile{104})), "");
        }
        if (!c.accettato) {
            EXPECT_EQ(errore, kMsgFormatoImprevisto);
        }
    }
}

TEST(FileKv, ACountBeyondItsTableIsRefusedNamingCountAndLimit) {
    struct Caso {
        bool vestra;
        size_t offset;
        uint16_t conteggio;
        const char* testo;
    };
    const Caso casi[] = {
        {false, 6, 17, "File danneggiato: 17 espansioni input, oltre il limite di 16."},
        {false, 8, 300, "File danneggiato: 300 espansioni output, oltre il limite di 16."},
        {false, 10, 257, "File danneggiato: 257 terminali, oltre il limite di 256."},
        {false, 20, 9, "File danneggiato: 9 sirene, oltre il limite di 8."},
        {false, 22, 65535, "File danneggiato: 65535 moduli Arc, oltre il limite di 128."},
        {true, 6, 257, "File danneggiato: 257 espansioni input, oltre il limite di 256."},
        {true, 8, 1000, "File danneggiato: 1000 espansioni output, oltre il limite di 256."},
        {true, 10, 257, "File danneggiato: 257 terminali, oltre il limite di 256."},
        // Words a Vestra file does not use are not counts.
        {true, 20, 500, nullptr},
        {true, 22, 500, nullptr},
    };
    std::mt19937 rng(3);
    auto precedente = documentoCasuale(rng, false);
    for (const auto& c : casi) {
        auto d = documentoNuovo();
        d->tipoCentrale = c.vestra ? kCentraleVestra : kCentraleKorval;
        auto file = scriviKv(*d);
        scriviParola(file, c.offset, c.conteggio);
        // Enough bytes behind, so the count alone decides.
        file.resize(file.size() + 2'000'000, 0);
        auto doc = std::make_unique<DocumentoTalven>(*precedente);
        std::string errore;
        bool ok = leggiKv(file, *doc, errore);
        if (!c.testo) {
            EXPECT_TRUE(ok) << errore;
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(errore, c.testo);
        EXPECT_EQ(primaDifferenza(*doc, *precedente), "") << c.testo;
    }
}

TEST(FileKv, WriterNeverAnnouncesMoreThanATableHolds) {
    auto d = documentoNuovo();
    d->numEspansioniInput = 40;
    d->numSirene = 9;
    d->numTerminali = 300;
    auto file = scriviKv(*d);
    EXPECT_EQ(leggiLE16(&file[6]), 16);
    EXPECT_EQ(leggiLE16(&file[10]), 256);
    EXPECT_EQ(leggiLE16(&file[20]), 8);
    auto letto = carica(file);
    EXPECT_EQ(letto->numEspansioniInput, 16);
}

TEST(FileKv, OpenAndSaveThroughFiles) {
    const std::string cartella = cartellaTemporanea();
    const std::string percorso = cartella + "/impianto.kv";
    std::mt19937 rng(11);
    auto d = documentoCasuale(rng, false);
    RecordingChannel canale;
    ASSERT_TRUE(salvaDocumento(percorso, *d, canale));
    auto letto = std::make_unique<DocumentoTalven>();
    InfoFileKv info;
    ASSERT_TRUE(apriDocumento(percorso, *letto, canale, &info));
    EXPECT_EQ(info.versioneFile, 104);
    EXPECT_TRUE(info.korval);
    EXPECT_EQ(primaDifferenza(*letto, *attesoKorval(*d, OpzioniFile{104})), "");
    EXPECT_TRUE(canale.messaggi.empty());

    struct Caso {
        std::string percorso;
        std::vector<uint8_t> contenuto;
        std::string testo;
    };
    std::vector<uint8_t> corto = scriviKv(*d);
    corto.resize(corto.size() / 2);
    for (const auto& c :
         {Caso{cartella + "/manca.kv", {}, kMsgImpossibileAprire},
          Caso{cartella, {}, kMsgImpossibileAprire}, Caso{"/dev/zero", {}, kMsgImpossibileAprire},
          Caso{cartella + "/corto.kv", corto, kMsgFormatoImprevisto},
          // A regular file that opens but fails on read (EIO at address 0).
          Caso{"/proc/self/mem", {}, "Errore imprevisto durante la lettura di /proc/self/mem."}}) {
        if (!c.contenuto.empty()) {
            ASSERT_TRUE(scriviFileAtomico(c.percorso, c.contenuto));
        }
        RecordingChannel errori;
        auto doc = documentoNuovo();
        EXPECT_FALSE(apriDocumento(c.percorso, *doc, errori));
        ASSERT_EQ(errori.messaggi.size(), 1u);
        EXPECT_EQ(errori.messaggi[0].testo, c.testo);
        EXPECT_EQ(errori.messaggi[0].icona, Icona::Errore);
    }

    RecordingChannel errori;
    EXPECT_FALSE(salvaDocumento(cartella + "/non/esiste.kv", *d, errori));
    ASSERT_EQ(errori.messaggi.size(), 1u);
    EXPECT_EQ(errori.messaggi[0].testo,
              "Impossibile salvare il documento: la cartella non esiste.");
}

// A save that fails half-way (here the file-size limit stops the write) leaves the previous
// file exactly as it was and no temporary file behind.
TEST(FileKv, AFailedSaveKeepsThePreviousFile) {
    const std::string cartella = cartellaTemporanea();
    const std::string percorso = cartella + "/impianto.kv";
    auto vecchio = documentoNuovo();
    RecordingChannel canale;
    ASSERT_TRUE(salvaDocumento(percorso, *vecchio, canale));
    std::vector<uint8_t> prima;
    ASSERT_TRUE(leggiFile(percorso, prima));

    std::mt19937 rng(5);
    auto nuovo = documentoCasuale(rng, true);
    nuovo->numEspansioniInput = 200;
    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    auto gestore = signal(SIGXFSZ, SIG_IGN);
    rlimit piccolo = limite;
    piccolo.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &piccolo), 0);
    bool salvato = salvaDocumento(percorso, *nuovo, canale);
    setrlimit(RLIMIT_FSIZE, &limite);
    signal(SIGXFSZ, gestore);

    EXPECT_FALSE(salvato);
    ASSERT_EQ(canale.messaggi.size(), 1u);
    EXPECT_EQ(canale.messaggi[0].testo,
              "Impossibile salvare il documento: il file supera la dimensione consentita.");
    std::vector<uint8_t> dopo;
    ASSERT_TRUE(leggiFile(percorso, dopo));
    EXPECT_EQ(dopo, prima);
    size_t file = 0;
    for ([[maybe_unused]] auto& voce : std::filesystem::directory_iterator(cartella)) ++file;
    EXPECT_EQ(file, 1u);
}
