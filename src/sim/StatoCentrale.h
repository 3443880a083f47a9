#pragma once
// The simulated panel's state: its model, the user codes it accepts, its network password, the
// conversation in progress and the memory that the request handlers serve and fill.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace talven::sim {

enum class Modello { Korval, KorvalLite, Vestra };

// The carrier the request arrived on: the serial link numbers several requests differently from
// the modem and network links.
enum class Linea : uint8_t { Seriale = 1, Modem = 2, Rete = 4 };
inline constexpr uint8_t kTutteLeLinee = 1 | 2 | 4;
inline constexpr uint8_t kModemERete = 2 | 4;

struct Richiesta {
    std::vector<uint8_t> payload;  // the frame's payload; payload[0] is the request code
    uint8_t qualificatore = 1;     // Korval serial frames: the qualifier byte
    Linea linea = Linea::Seriale;
};

enum class Esito {
    Risposta,         // send the answer frame held in `risposta`
    NessunaRisposta,  // the request needs no answer frame
    NonGestita,       // not this handler's request: try the table (for a transfer in progress)
};

struct StatoCentrale;
using Gestore =
    std::function<Esito(StatoCentrale&, const Richiesta&, std::vector<uint8_t>& risposta)>;

struct StatoCentrale {
    Modello modello = Modello::Korval;
    std::set<uint32_t> codiciAccettati;  // user codes as they travel: BCD nibbles, 0xF fill
    std::string password = "TALVEN";     // network password, six characters
    bool autenticato = false;
    // Network link: the session key from the last greeting. The user-code bytes of a login or a
    // test request arrive changed with it (+k0, -k1, +k2, -k3); codiceDalFilo() undoes that.
    std::array<uint8_t, 4> chiaveSessione{};
    uint32_t codiceUtente = 0;  // the code of the login, when autenticato

    // The transfer in progress: while set, every frame goes to it first (data blocks of a write,
    // request 7 of a read). It clears itself when the transfer is over.
    Gestore inCorso;

    // The panel memory, one byte array per area ("korval", "volan", "vestra", "orologio",
    // "eventi", ...). The memory handlers create their areas with their defaults on first use.
    std::map<std::string, std::vector<uint8_t>> memoria;

    uint8_t tipoCentrale() const { return modello == Modello::Vestra ? 1 : 2; }
    bool korval() const { return modello != Modello::Vestra; }
    bool lite() const { return modello == Modello::KorvalLite; }
    // The area `nome`, created with `dimensione` bytes of `riempimento` when it is new.
    std::vector<uint8_t>& area(const std::string& nome, size_t dimensione, uint8_t riempimento = 0);

    // The user code carried at p[0..3] (big-endian), with the network key undone on that link.
    uint32_t codiceDalFilo(const uint8_t* p, Linea linea) const;

    // Back to the idle state between conversations (the memory stays).
    void fineConversazione() {
        autenticato = false;
        inCorso = nullptr;
    }
};

}  // namespace talven::sim
