/*
 * Tests how a COM port number becomes a device path, and how assigned devices are kept in a file.
 * TALVEN_COMn, when set and not empty, wins over an entry in assegnazioniPorte(), which wins over
 * /dev/ttyS with the number less one. Numbers outside 1 to 14 are taken as 14.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "EnvGuard.h"
#include "Paths.h"
#include "app/MappaPorte.h"

using namespace talven;

TEST(MappaPorte, PortNumberToDevice) {
    test::EnvGuard com1("TALVEN_COM1", nullptr);
    test::EnvGuard com14("TALVEN_COM14", nullptr);
    struct Caso {
        int porta;
        const char* dispositivo;
    };
    // Ports 1 to 14 map to ttyS0 to ttyS13; 0, 15, -3 and 255 all end on COM14's device.
    const Caso casi[] = {
        {1, "/dev/ttyS0"},  {2, "/dev/ttyS1"},   {13, "/dev/ttyS12"}, {14, "/dev/ttyS13"},
        {0, "/dev/ttyS13"}, {15, "/dev/ttyS13"}, {-3, "/dev/ttyS13"}, {255, "/dev/ttyS13"},
    };
    for (const auto& c : casi) EXPECT_EQ(dispositivoPorta(c.porta), c.dispositivo) << c.porta;
}

TEST(MappaPorte, EnvironmentNamesAnotherDevice) {
    test::EnvGuard com1("TALVEN_COM1", "/dev/pts/7");
    test::EnvGuard com2("TALVEN_COM2", "");
    test::EnvGuard com14("TALVEN_COM14", "/tmp/pannello");
    EXPECT_EQ(dispositivoPorta(1), "/dev/pts/7");
    EXPECT_EQ(dispositivoPorta(2), "/dev/ttyS1");  // an empty value does not count
    EXPECT_EQ(dispositivoPorta(3), "/dev/ttyS2");
    EXPECT_EQ(dispositivoPorta(0), "/tmp/pannello");
    EXPECT_EQ(dispositivoPorta(14), "/tmp/pannello");
}

TEST(MappaPorte, AnAssignedDeviceStandsForTheDefaultButNotForTheEnvironment) {
    test::EnvGuard com3("TALVEN_COM3", nullptr);
    test::EnvGuard com4("TALVEN_COM4", "/dev/pts/9");
    assegnazioniPorte() = {{3, "/dev/serial/by-id/usb-A"}, {4, "/dev/ttyUSB1"}};
    EXPECT_EQ(dispositivoPorta(3), "/dev/serial/by-id/usb-A");
    EXPECT_EQ(origineDispositivo(3), OrigineDispositivo::Assegnato);
    EXPECT_EQ(dispositivoPorta(4), "/dev/pts/9");
    EXPECT_EQ(origineDispositivo(4), OrigineDispositivo::Ambiente);
    EXPECT_EQ(origineDispositivo(5), OrigineDispositivo::Predefinito);
    // Cleared so that tests run after this one start without assignments.
    assegnazioniPorte().clear();
}

TEST(MappaPorte, TheAssignmentsFile) {
    const std::string file = test::cartellaTemporanea() + "/porte.conf";
    // COM14's device path holds an '=' itself and is written as it stands.
    assegnazioniPorte() = {{2, "/dev/ttyUSB0"}, {14, "/dev/serial/by-id/usb-B=1"}};
    ASSERT_TRUE(salvaAssegnazioniPorte(file));
    std::stringstream letto;
    letto << std::ifstream(file).rdbuf();
    EXPECT_EQ(letto.str(), "COM2=/dev/ttyUSB0\nCOM14=/dev/serial/by-id/usb-B=1\n");

    // Lines that assign nothing are skipped; loading replaces what was there.
    std::ofstream(file) << "COM2=/dev/ttyACM0\n# nota\nCOM0=/x\nCOM15=/y\nCOM3=\nCOMx=/z\n"
                           "COM14=/dev/ttyUSB3";
    // Out-of-range, empty, non-numeric and comment lines give nothing. The last line counts
    // without its newline, and the load drops the /vecchio entry for 5.
    assegnazioniPorte()[5] = "/vecchio";
    caricaAssegnazioniPorte(file);
    EXPECT_EQ(assegnazioniPorte(),
              (std::map<int, std::string>{{2, "/dev/ttyACM0"}, {14, "/dev/ttyUSB3"}}));

    // None left: the file goes.
    assegnazioniPorte().clear();
    // With the map empty, the save succeeds by deleting the file, and loading the missing file
    // leaves the map empty.
    ASSERT_TRUE(salvaAssegnazioniPorte(file));
    EXPECT_FALSE(std::ifstream(file).good());
    caricaAssegnazioniPorte(file);
    EXPECT_TRUE(assegnazioniPorte().empty());
}
