#pragma once
// The serial devices of the machine, for the port list of the link settings: the serial
// hardware the kernel lists, whether a device is there and may be opened, and each port number
// with the device it opens or, for a number whose device is absent, a device found on the
// machine that no number opens yet (a USB adapter), offered in its place.

#include <string>
#include <vector>

namespace talven {

struct DispositivoSeriale {
    std::string percorso;  // the device node, e.g. /dev/ttyUSB0
    std::string stabile;   // a name that outlives unplugging (/dev/serial/by-id/...), or percorso
    std::string descrizione;  // maker and product of an adapter, "" when the kernel tells none
};

// Where the kernel's lists and the device nodes are; tests point them at folders of their own.
struct RadiciSistema {
    std::string sys = "/sys";
    std::string dev = "/dev";
};

// The serial devices present, in name order: every tty of <sys>/class/tty backed by hardware (it
// has a "device" entry) whose node is in <dev>; a standard UART only when a chip answered (its
// "type" is not 0).
std::vector<DispositivoSeriale> dispositiviSeriali(const RadiciSistema& radici = {});

enum class StatoDispositivo {
    Presente,        // there, and this user may read and write it
    Assente,         // no such node, or a UART slot without a chip
    PermessoNegato,  // there, but this user may not open it
};
StatoDispositivo statoDispositivo(const std::string& percorso, const RadiciSistema& radici = {});

// The message for a device this user may not open: which device, and the group that gives
// access (usually "dialout") with the command that adds the user to it.
std::string testoPermessoNegato(const std::string& percorso);

struct VocePorta {
    int numero = 0;           // 1..14
    std::string dispositivo;  // what the number opens, or the device offered for it
    std::string nodo;  // the device node, as shown to the user (/dev/ttyUSB0 for a by-id name)
    std::string descrizione;  // of the device, when known
    bool proposta = false;    // a device found on the machine, offered for a number without one
    StatoDispositivo stato = StatoDispositivo::Assente;
};

// Every port number with its device (dispositivoPorta; a number's own /dev/ttyS<n-1> looked for
// as <dev>/ttyS<n-1>). Each device of `trovati` that no number opens is offered on the lowest
// number whose own device is absent and is neither named by TALVEN_COM<n> nor assigned.
std::vector<VocePorta> vociPorte(const std::vector<DispositivoSeriale>& trovati,
                                 const RadiciSistema& radici = {});

// A port as the port list shows it: "COM3   /dev/ttyUSB0   Seriali Cavo USB-RS232", and what
// keeps it from use ("   (non presente)", "   (permesso negato)").
std::string testoVocePorta(const VocePorta& v);

}  // namespace talven
