// The serial devices of the machine as the port list shows them, on a made-up /sys and /dev whose
// device nodes lead to real pseudo-terminals.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>

#include "DispositivoNegato.h"
#include "EnvGuard.h"
#include "Paths.h"
#include "PeerPty.h"
#include "app/MappaPorte.h"
#include "app/PorteSeriali.h"

using namespace talven;
namespace fs = std::filesystem;

namespace {

// A /sys and a /dev of our own.
struct Albero {
    std::string radice = fs::canonical(test::cartellaTemporanea()).string();
    RadiciSistema radici{radice + "/sys", radice + "/dev"};

    Albero() { fs::create_directories(radici.dev + "/serial/by-id"); }
    static void scrivi(const fs::path& file, const std::string& testo) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << testo << "\n";
    }
    // A tty of the kernel's list; `uart` gives it a "type", `usb` puts it under a USB device, and
    // one without `hardware` has no "device" entry.
    fs::path tty(const std::string& nome, const char* uart = nullptr, bool usb = false,
                 bool hardware = true) {
        const fs::path cartella = radici.sys + "/class/tty/" + nome;
        fs::create_directories(cartella);
        if (!hardware) {
        } else if (usb) {
            const fs::path dispositivo = radici.sys + "/devices/usb1/1-1";
            scrivi(dispositivo / "manufacturer", "Seriali");
            scrivi(dispositivo / "product", "Cavo USB-RS232");
            fs::create_directories(dispositivo / "1-1:1.0" / nome);
            fs::create_directory_symlink(dispositivo / "1-1:1.0", cartella / "device");
        } else {
            fs::create_directories(cartella / "device");
        }
        if (uart) scrivi(cartella / "type", uart);
        return cartella;
    }
    // A device node: a link to `bersaglio`, or a plain file.
    std::string nodo(const std::string& nome, const std::string& bersaglio = {}) {
        const std::string p = radici.dev + "/" + nome;
        if (bersaglio.empty())
            scrivi(p, "");
        else
            fs::create_symlink(bersaglio, p);
        return p;
    }
};

}  // namespace

TEST(PorteSeriali, TheSerialHardwareTheKernelLists) {
    test::PeerPty adattatore;
    Albero a;
    a.tty("tty0", nullptr, false, false);  // a console, no hardware: not listed
    a.tty("ttyS0", "4");                   // a UART with its chip
    a.tty("ttyS1", "0");                   // a UART slot without a chip
    a.tty("ttyUSB0", nullptr, true);       // a USB adapter
    a.tty("ttyACM0");                      // a modem-class device
    a.tty("ttyUSB1", nullptr, true);       // listed by the kernel, but no node
    for (const char* n : {"tty0", "ttyS0", "ttyS1", "ttyACM0"}) a.nodo(n);
    a.nodo("ttyUSB0", adattatore.percorso());
    const std::string byId =
        a.radici.dev + "/serial/by-id/usb-Seriali_Cavo_USB-RS232_A5028-if00-port0";
    fs::create_symlink("../../ttyUSB0", byId);

    const auto trovati = dispositiviSeriali(a.radici);
    ASSERT_EQ(trovati.size(), 3u);
    EXPECT_EQ(trovati[0].percorso, a.radici.dev + "/ttyACM0");
    EXPECT_EQ(trovati[0].stabile, trovati[0].percorso);
    EXPECT_EQ(trovati[0].descrizione, "");
    EXPECT_EQ(trovati[1].percorso, a.radici.dev + "/ttyS0");
    EXPECT_EQ(trovati[2].percorso, a.radici.dev + "/ttyUSB0");
    EXPECT_EQ(trovati[2].stabile, byId);
    EXPECT_EQ(trovati[2].descrizione, "Seriali Cavo USB-RS232");
    EXPECT_TRUE(dispositiviSeriali({a.radice + "/manca", a.radice + "/manca"}).empty());
}

TEST(PorteSeriali, FoundDevicesAreOfferedOnNumbersWithoutADevice) {
    test::PeerPty panel, adattatore, modem;
    Albero a;
    test::EnvGuard com1("TALVEN_COM1", panel.percorso().c_str());
    test::EnvGuard com2("TALVEN_COM2", nullptr);
    test::EnvGuard com3("TALVEN_COM3", nullptr);
    test::EnvGuard com4("TALVEN_COM4", nullptr);
    test::EnvGuard com5("TALVEN_COM5", nullptr);
    assegnazioniPorte() = {{2, a.radice + "/by-id/scollegato"}};
    a.nodo("ttyS2");  // COM3's own UART
    const std::vector<DispositivoSeriale> trovati = {
        {a.nodo("ttyS2b", a.radici.dev + "/ttyS2"), a.radici.dev + "/ttyS2b", "scheda"},
        {a.nodo("ttyUSB0", adattatore.percorso()), "/dev/serial/by-id/usb-Seriali", "Seriali Cavo"},
        {a.nodo("ttyACM0", modem.percorso()), a.radici.dev + "/ttyACM0", ""},
        {a.nodo("ttyUSB1", panel.percorso()), a.radici.dev + "/ttyUSB1", "il pannello"},
    };
    const auto voci = vociPorte(trovati, a.radici);
    assegnazioniPorte().clear();

    ASSERT_EQ(voci.size(), size_t(kUltimaPorta));
    struct Atteso {
        const char* dispositivo;
        std::string nodo;
        const char* descrizione;
        bool proposta;
        StatoDispositivo stato;
    };
    const Atteso attesi[] = {
        // The environment's pseudo-terminal, described as the device found that leads to it.
        {panel.percorso().c_str(), panel.percorso(), "il pannello", false,
         StatoDispositivo::Presente},
        // Assigned, unplugged: it keeps its number.
        {"", a.radice + "/by-id/scollegato", "", false, StatoDispositivo::Assente},
        {"/dev/ttyS2", a.radici.dev + "/ttyS2", "scheda", false, StatoDispositivo::Presente},
        // The first numbers without a device take the adapters found.
        {"/dev/serial/by-id/usb-Seriali", a.radici.dev + "/ttyUSB0", "Seriali Cavo", true,
         StatoDispositivo::Presente},
        {"", a.radici.dev + "/ttyACM0", "", true, StatoDispositivo::Presente},
        {"/dev/ttyS5", "/dev/ttyS5", "", false, StatoDispositivo::Assente},
    };
    for (size_t i = 0; i < std::size(attesi); ++i) {
        SCOPED_TRACE(i + 1);
        const Atteso& x = attesi[i];
        EXPECT_EQ(voci[i].numero, int(i + 1));
        if (*x.dispositivo) {
            EXPECT_EQ(voci[i].dispositivo, x.dispositivo);
        }
        EXPECT_EQ(voci[i].nodo, x.nodo);
        EXPECT_EQ(voci[i].descrizione, x.descrizione);
        EXPECT_EQ(voci[i].proposta, x.proposta);
        EXPECT_EQ(voci[i].stato, x.stato);
    }
    EXPECT_EQ(voci[13].dispositivo, "/dev/ttyS13");
}

TEST(PorteSeriali, AbsentUartAndDeniedDevice) {
    test::PeerPty pty;
    Albero a;
    EXPECT_EQ(statoDispositivo(a.radice + "/manca", a.radici), StatoDispositivo::Assente);
    EXPECT_EQ(statoDispositivo(pty.percorso(), a.radici), StatoDispositivo::Presente);
    // The kernel says no chip answers at this node's numbers.
    struct stat s {};
    ASSERT_EQ(::stat(pty.percorso().c_str(), &s), 0);
    Albero::scrivi(a.radici.sys + "/dev/char/" + std::to_string(major(s.st_rdev)) + ":" +
                       std::to_string(minor(s.st_rdev)) + "/type",
                   "0");
    EXPECT_EQ(statoDispositivo(pty.percorso(), a.radici), StatoDispositivo::Assente);

    const bool radice = ::geteuid() == 0;
    std::string testo;
    {
        test::DispositivoNegato negato(pty.percorso());
        EXPECT_EQ(statoDispositivo(pty.percorso()), StatoDispositivo::PermessoNegato);
        testo = testoPermessoNegato(pty.percorso());
    }
    EXPECT_EQ(statoDispositivo(pty.percorso()), StatoDispositivo::Presente);
    EXPECT_EQ(
        testo.rfind("Non si hanno i permessi per aprire la porta seriale " + pty.percorso() + ".\n",
                    0),
        0u)
        << testo;
    if (radice) {
        EXPECT_NE(testo.find("gruppo \"dialout\": aggiungere l'utente al gruppo (sudo usermod "
                             "-aG dialout nobody)"),
                  std::string::npos)
            << testo;
    }
}
