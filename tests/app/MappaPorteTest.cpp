#include <gtest/gtest.h>

#include "EnvGuard.h"
#include "app/MappaPorte.h"

using namespace talven;

TEST(MappaPorte, PortNumberToDevice) {
    test::EnvGuard com1("TALVEN_COM1", nullptr);
    test::EnvGuard com14("TALVEN_COM14", nullptr);
    struct Caso {
        int porta;
        const char* dispositivo;
    };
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
