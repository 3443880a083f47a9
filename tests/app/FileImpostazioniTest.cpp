/*
 * Tests the settings file, a record of exactly 200 bytes whose multi-byte numbers are stored most
 * significant byte first. It covers the defaults when the file is missing, short or a folder, the
 * byte layout, a save and reload, owner-only permissions, a failed save, the file's place in the
 * XDG config folder, and the program-wide copy behind impostazioni(). personalizzate sets every
 * field that expectUguali compares, so a field lost on the way shows up as a mismatch.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "EnvGuard.h"
#include "Paths.h"
#include "app/FileImpostazioni.h"
#include "common/AtomicFile.h"

using namespace talven;

namespace {

void scriviByte(const std::string& percorso, const std::vector<uint8_t>& dati) {
    std::ofstream f(percorso, std::ios::binary);
    f.write(reinterpret_cast<const char*>(dati.data()), std::streamsize(dati.size()));
}

Impostazioni personalizzate() {
    Impostazioni i;
    i.portaSeriale = 3;
    i.modoCollegamento = 3;
    i.lingua = 1;
    i.indirizzoIP = 0x0A010203;
    i.portaIP = 0xBEEF;
    i.passwordLan = "QWERTY";
    i.reteScelta = 1;
    // 19 characters and 81 spaces: the host name fills its 100-byte field exactly, so the layout
    // test can tell where the field ends.
    i.nomeDns = "centrale.esempio.it" + std::string(81, ' ');
    i.modoServer = 1;
    return i;
}

void expectUguali(const Impostazioni& a, const Impostazioni& b) {
    EXPECT_EQ(a.portaSeriale, b.portaSeriale);
    EXPECT_EQ(a.modoCollegamento, b.modoCollegamento);
    EXPECT_EQ(a.lingua, b.lingua);
    EXPECT_EQ(a.indirizzoIP, b.indirizzoIP);
    EXPECT_EQ(a.portaIP, b.portaIP);
    EXPECT_EQ(a.passwordLan, b.passwordLan);
    EXPECT_EQ(a.reteScelta, b.reteScelta);
    EXPECT_EQ(a.nomeDns, b.nomeDns);
    EXPECT_EQ(a.modoServer, b.modoServer);
}

}  // namespace

TEST(FileImpostazioni, MissingFileGivesTheDefaults) {
    const auto i = caricaImpostazioni(test::cartellaTemporanea() + "/nessuno/Talven.stp");
    EXPECT_EQ(i.portaSeriale, 1);
    EXPECT_EQ(i.modoCollegamento, 0);
    EXPECT_EQ(i.lingua, 0);
    EXPECT_EQ(i.indirizzoIP, 0xC0A8000Au);
    EXPECT_EQ(i.portaIP, 1001);
    EXPECT_EQ(i.passwordLan, kPasswordLanPredefinita);
    EXPECT_EQ(i.passwordLan.size(), 6u);
    EXPECT_EQ(i.reteScelta, 0);
    EXPECT_EQ(i.nomeDns, std::string(100, ' '));
    EXPECT_EQ(i.modoServer, 0);
}

TEST(FileImpostazioni, RecordLayoutIsBigEndianAndExactly200Bytes) {
    const std::string percorso = test::cartellaTemporanea() + "/nuova/cartella/Talven.stp";
    ASSERT_TRUE(salvaImpostazioni(personalizzate(), percorso));
    std::vector<uint8_t> b;
    ASSERT_TRUE(leggiFile(percorso, b));
    ASSERT_EQ(b.size(), 200u);
    // Port, connection mode and language take one byte each; the address 0x0A010203 is stored as
    // 0A 01 02 03 and the port 0xBEEF as BE EF; the six password bytes follow, then reteScelta at
    // offset 15.
    const std::vector<uint8_t> testa = {3,    3,   1,   0x0A, 0x01, 0x02, 0x03, 0xBE,
                                        0xEF, 'Q', 'W', 'E',  'R',  'T',  'Y',  1};
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 16), testa);
    // The host name takes offsets 16 to 115 and the server mode 116; the remaining 83 bytes, 117
    // to 199, are zero.
    EXPECT_EQ(std::string(b.begin() + 16, b.begin() + 35), "centrale.esempio.it");
    EXPECT_EQ(std::string(b.begin() + 35, b.begin() + 116), std::string(81, ' '));
    EXPECT_EQ(b[116], 1);
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 117, b.end()), std::vector<uint8_t>(83, 0));

    // The defaults as stored: 192.168.0.10 and port 1001, most significant byte first.
    const auto d = recordImpostazioni(Impostazioni{});
    EXPECT_EQ(std::vector<uint8_t>(d.begin(), d.begin() + 9),
              (std::vector<uint8_t>{1, 0, 0, 0xC0, 0xA8, 0x00, 0x0A, 0x03, 0xE9}));
}

TEST(FileImpostazioni, SaveAndReloadKeepsEveryValue) {
    const std::string percorso = test::cartellaTemporanea() + "/Talven.stp";
    // Both a record with every field set and the defaults must come back equal; the second save
    // replaces the first at the same path.
    for (const Impostazioni& i : {personalizzate(), Impostazioni{}}) {
        ASSERT_TRUE(salvaImpostazioni(i, percorso));
        expectUguali(caricaImpostazioni(percorso), i);
    }
    // A short password comes back as typed; a long host name is cut to its 100 bytes.
    Impostazioni corta;
    corta.passwordLan = "AB";
    corta.nomeDns = std::string(120, 'h');
    ASSERT_TRUE(salvaImpostazioni(corta, percorso));
    const auto letta = caricaImpostazioni(percorso);
    EXPECT_EQ(letta.passwordLan, "AB");
    EXPECT_EQ(letta.nomeDns, std::string(100, 'h'));
}

// The record holds the network password in clear: a new file, and one an older program left
// readable by everyone, are written for their owner only, with the same 200 bytes.
TEST(FileImpostazioni, TheFileIsReadableByItsOwnerOnly) {
    const std::string percorso = test::cartellaTemporanea() + "/Talven.stp";
    for (bool esisteva : {false, true}) {
        if (esisteva) {
            // An earlier file of 200 zero bytes, opened up to 0644, so the save must narrow the
            // mode of a file that already exists and not only of one it creates.
            scriviByte(percorso, std::vector<uint8_t>(200, 0));
            ::chmod(percorso.c_str(), 0644);
        }
        ASSERT_TRUE(salvaImpostazioni(personalizzate(), percorso));
        struct stat st {};
        ASSERT_EQ(::stat(percorso.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << esisteva;
        std::vector<uint8_t> dati;
        ASSERT_TRUE(leggiFile(percorso, dati));
        const auto record = recordImpostazioni(personalizzate());
        EXPECT_EQ(dati, std::vector<uint8_t>(record.begin(), record.end()));
        // Removed so the first pass leaves no file behind; the second pass writes its own.
        std::filesystem::remove(percorso);
    }
}

TEST(FileImpostazioni, ShortFileLoadsWhatItCovers) {
    const auto completo = recordImpostazioni(personalizzate());
    struct Caso {
        size_t lunghezza;
        uint8_t porta, lingua;
        uint32_t ip;
        uint16_t portaIP;
        const char* password;
        uint8_t rete;
    };
    // A field loads only when the file covers all its bytes. With 2 bytes the port is 3 and the
    // language stays default. With 5 bytes the language loads but only half the address, so the
    // address stays default. With 9 bytes the whole address and the port load, and with 16 the
    // password and network choice.
    const Caso casi[] = {
        {0, 1, 0, 0xC0A8000A, 1001, kPasswordLanPredefinita, 0},
        {2, 3, 0, 0xC0A8000A, 1001, kPasswordLanPredefinita, 0},
        {5, 3, 1, 0xC0A8000A, 1001, kPasswordLanPredefinita, 0},  // half an address
        {9, 3, 1, 0x0A010203, 0xBEEF, kPasswordLanPredefinita, 0},
        {16, 3, 1, 0x0A010203, 0xBEEF, "QWERTY", 1},
        {117, 3, 1, 0x0A010203, 0xBEEF, "QWERTY", 1},
        {199, 3, 1, 0x0A010203, 0xBEEF, "QWERTY", 1},
    };
    const std::string percorso = test::cartellaTemporanea() + "/Talven.stp";
    for (const auto& c : casi) {
        scriviByte(percorso,
                   std::vector<uint8_t>(completo.begin(), completo.begin() + c.lunghezza));
        const auto i = caricaImpostazioni(percorso);
        EXPECT_EQ(i.portaSeriale, c.porta) << c.lunghezza;
        EXPECT_EQ(i.lingua, c.lingua) << c.lunghezza;
        EXPECT_EQ(i.indirizzoIP, c.ip) << c.lunghezza;
        EXPECT_EQ(i.portaIP, c.portaIP) << c.lunghezza;
        EXPECT_EQ(i.passwordLan, c.password) << c.lunghezza;
        EXPECT_EQ(i.reteScelta, c.rete) << c.lunghezza;
        // Host name and server mode only come from a whole record.
        EXPECT_EQ(i.nomeDns, std::string(100, ' ')) << c.lunghezza;
        EXPECT_EQ(i.modoServer, 0) << c.lunghezza;
    }
}

TEST(FileImpostazioni, LongerFileAndInvalidValuesLoadAsStored) {
    // The record is followed by 60 bytes of 0x55: a longer file loads from its first 200 bytes,
    // and out-of-range values are kept rather than corrected.
    auto record = recordImpostazioni(personalizzate());
    record[2] = 2;   // a language that does not exist
    record[0] = 99;  // a port beyond COM14
    std::vector<uint8_t> dati(260, 0x55);
    std::copy(record.begin(), record.end(), dati.begin());
    const std::string percorso = test::cartellaTemporanea() + "/Talven.stp";
    scriviByte(percorso, dati);
    const auto i = caricaImpostazioni(percorso);
    EXPECT_EQ(i.lingua, 2);
    EXPECT_EQ(i.portaSeriale, 99);
    EXPECT_EQ(i.nomeDns, personalizzate().nomeDns);
    EXPECT_EQ(i.modoServer, 1);
}

TEST(FileImpostazioni, SaveFailureLeavesThePreviousFile) {
    const std::string cartella = test::cartellaTemporanea();
    const std::string percorso = cartella + "/Talven.stp";
    ASSERT_TRUE(salvaImpostazioni(personalizzate(), percorso));
    // A regular file where the folder should be: the folder cannot be created.
    scriviByte(cartella + "/file", {1});
    EXPECT_FALSE(salvaImpostazioni(Impostazioni{}, cartella + "/file/Talven.stp"));
    // The failed save returns false, and the record saved earlier at the other path in the same
    // folder still loads whole.
    expectUguali(caricaImpostazioni(percorso), personalizzate());
}

TEST(FileImpostazioni, LivesInTheXdgConfigFolder) {
    {
        test::EnvGuard xdg("XDG_CONFIG_HOME", "/srv/config");
        EXPECT_EQ(percorsoFileImpostazioni(), "/srv/config/talven/Talven.stp");
    }
    test::EnvGuard casa("HOME", "/home/installatore");
    // XDG_CONFIG_HOME counts only when it is an absolute path; when it is unset, empty or
    // relative, the folder is $HOME/.config.
    for (const char* valore : {static_cast<const char*>(nullptr), "", "relativo"}) {
        test::EnvGuard xdg("XDG_CONFIG_HOME", valore);
        EXPECT_EQ(percorsoFileImpostazioni(), "/home/installatore/.config/talven/Talven.stp");
    }
}

TEST(FileImpostazioni, ProgramSettingsGoThroughTheUsualPlace) {
    const std::string cartella = test::cartellaTemporanea();
    test::EnvGuard xdg("XDG_CONFIG_HOME", cartella.c_str());
    // impostazioni() is shared across the test program, so its value is kept here and put back at
    // the end.
    const Impostazioni prima = impostazioni();
    impostazioni() = personalizzate();
    EXPECT_TRUE(salvaImpostazioniProgramma());
    EXPECT_TRUE(std::filesystem::exists(cartella + "/talven/Talven.stp"));
    // Cleared first, so the load must bring every field back from the file under
    // $XDG_CONFIG_HOME/talven.
    impostazioni() = Impostazioni{};
    caricaImpostazioniProgramma();
    expectUguali(impostazioni(), personalizzate());
    impostazioni() = prima;
}

TEST(FileImpostazioni, AFolderInPlaceOfTheFileGivesTheDefaults) {
    const std::string cartella = test::cartellaTemporanea();
    // A folder with the file's name cannot be read as a record; loading gives the defaults instead
    // of failing.
    std::filesystem::create_directory(cartella + "/Talven.stp");
    expectUguali(caricaImpostazioni(cartella + "/Talven.stp"), Impostazioni{});
}
