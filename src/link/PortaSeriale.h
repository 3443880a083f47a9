#pragma once
// A serial device on POSIX termios, raw 8N1 without XON/XOFF, with the read and write time-outs
// of a Windows-style time-out profile emulated with poll(): a read returns when it has all the
// bytes asked for, when the total time (multiplier × bytes + constant) has passed, or when the
// interval between two bytes has passed. Every wait checks the person's cancel request.

#include <cstddef>
#include <cstdint>
#include <string>

#include "link/TempiCollegamento.h"

namespace talven {

class UserChannel;

struct ProfiloTempi {
    int intervallo;  // ms between two bytes (0: not used)
    int moltLettura;
    int costLettura;
    int moltScrittura;
    int costScrittura;
    // The interval also bounds the wait for the first byte (a frame already under way).
    bool intervalloDaInizio = false;
};

// The profiles of the direct serial link and of the modem link (ms).
inline constexpr ProfiloTempi kProfiloLavoro{0, 5, 240000, 5, 240000};
inline constexpr ProfiloTempi kProfiloIdentificazione{20, 0, 10000, 5, 10000};
inline constexpr ProfiloTempi kProfiloSvuotamento{0, 5, 10, 5, 10};
// The rest of an answer frame once its header is in: the working profile, but a line that stays
// silent for 2 s in the middle of a frame ends the read. A panel sends a frame in one go, so a
// garbled length that announces more bytes than follow is a bad frame to refuse at once, not a
// four-minute wait after which the panel has long stopped waiting for our refusal.
inline constexpr ProfiloTempi kProfiloCorpoFrame{2000, 5, 240000, 5, 240000, true};
inline constexpr ProfiloTempi kProfiloModemInvio{0, 5, 200, 5, 200};
inline constexpr ProfiloTempi kProfiloModemAttesa{0, 5, 1000, 5, 1000};
inline constexpr ProfiloTempi kProfiloModemFrame{0, 4, 50, 4, 50};
inline constexpr ProfiloTempi kProfiloModemSvuotamento{0, 5, 50, 5, 50};

class PortaSeriale {
  public:
    // PermessoNegato: the device is there but this user may not open it.
    enum class Apertura { Ok, NonDisponibile, PermessoNegato, Code, LetturaStato, ScritturaStato };

    PortaSeriale(const TempiCollegamento& tempi, UserChannel* canale)
        : tempi_(tempi), canale_(canale) {}
    ~PortaSeriale() { chiudi(); }
    PortaSeriale(const PortaSeriale&) = delete;
    PortaSeriale& operator=(const PortaSeriale&) = delete;

    // Opens the device for exclusive use and sets baud, 8N1, no XON/XOFF; the rest of the
    // port's state stays as it is.
    Apertura apri(const std::string& percorso, int baud);
    // Takes over a descriptor already open that stands for the line (a socket played by a test
    // or a fuzzer as the panel); it is closed with the port. The queue flushes do nothing on it.
    void adotta(int fd);
    void chiudi();
    bool aperta() const { return fd_ >= 0; }

    void profilo(const ProfiloTempi& p) { profilo_ = p; }
    const ProfiloTempi& profilo() const { return profilo_; }

    // Reads up to n bytes under the current profile: the count read (fewer on a time-out), or -1
    // when the read failed (device gone, error, or the person cancelled).
    int leggi(uint8_t* buf, size_t n);
    // Writes every byte under the current profile; false on failure or time-out.
    bool scrivi(const uint8_t* p, size_t n);
    bool scrivi(const std::initializer_list<uint8_t>& b) { return scrivi(b.begin(), b.size()); }
    void svuotaIngresso();
    // Both queues: pending output is sent first (it is never a stale frame), input is discarded.
    void svuotaEntrambe();

    const TempiCollegamento& tempi() const { return tempi_; }

  private:
    int fd_ = -1;
    ProfiloTempi profilo_ = kProfiloLavoro;
    TempiCollegamento tempi_;
    UserChannel* canale_;
};

}  // namespace talven
