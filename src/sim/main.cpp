// talven-panel: a simulated Korval, Korval lite or Vestra panel for training and tests. It
// serves one carrier: direct serial or a modem on a new pseudo-terminal, a TCP port as the
// panel's network interface, or a call to a waiting GPRS server. The first line of standard
// output is the pseudo-terminal path or the port; it serves until stopped or standard input closes.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/Impostazioni.h"
#include "common/HostPorta.h"
#include "common/Log.h"
#include "common/TracciaCollegamento.h"
#include "common/Versione.h"
#include "sim/Filo.h"
#include "sim/MemoriaEventi.h"
#include "sim/MemoriaProgrammazione.h"
#include "sim/StatoCentrale.h"
#include "sim/TracciaPanel.h"
#include "sim/Trasporti.h"

namespace talven::sim {

namespace {

// Printed with the memory and event option lines after it, on every usage error and on --help.
constexpr const char* kUso =
    "usage: talven-panel [--model korval|korval-lite|vestra]\n"
    "                    (--serial-pty | --modem-pty [--pstn|--gsm] | --listen [ADDR:]PORT | "
    "--call HOST:PORT)\n"
    "                    [--code DIGITS]... [--password XXXXXX]\n"
    "                    [--corrupt P] [--burst P] [--delay MS] [--drop-after N] [--seed S]\n"
    "                    [--baud N] [--verbose]\n";
// Shown only by --help; options listed here that main's loop does not match (--state, --refuse,
// --peripherals, --events...) reach opzioneMemoria or opzioneEventi.
constexpr const char* kSpiegazione =
    "  --serial-pty        a panel wired directly, on a new pseudo-terminal\n"
    "  --modem-pty         a panel behind a modem (its Telmod board); --pstn gives a Vestra\n"
    "                      short frames\n"
    "  --listen [ADDR:]PORT  the panel's network interface (port 0: any free port; an IPv6\n"
    "                      ADDR in brackets: [::1]:1001)\n"
    "  --call HOST:PORT    the panel's GPRS communicator calls a waiting workstation\n"
    "  --code DIGITS       a user code the panel accepts (repeatable; default 40271593)\n"
    "  --password XXXXXX   the network password (default TALVEN)\n"
    "  --corrupt P         corrupt each answer frame with probability P (0..1): one byte\n"
    "                      changed\n"
    "  --burst P           with probability P a burst of 2 to 8 consecutive bytes of an answer\n"
    "                      frame is changed\n"
    "  --delay MS          every answer frame stops once, at a random byte, for up to MS ms\n"
    "  --drop-after N      stop answering after N answer bytes (acknowledgements and\n"
    "                      frames)\n"
    "  --seed S            repeat the same faults and nonces\n"
    "  --baud N            move bytes both ways at the pace of an N-baud line\n"
    "  --verbose           write every frame to the link trace\n"
    "                      ($XDG_STATE_HOME/talven/talven-panel.trace)\n"
    "  --state FILE.kv     start from the programming of this document (default: the\n"
    "                      model's factory defaults)\n"
    "  --refuse SECTION[,..]  refuse to open these sections (names of the panel's\n"
    "                      requests: korval, volan, codes, communicator...)\n"
    "  --absent SECTION[,..]  answer that these sections are not there\n"
    "  --peripherals KIND=A-B|N|0|none[,..]  the peripherals fitted: records A to B (or 1\n"
    "                      to N) of a kind, none of it (0), or the board missing (none);\n"
    "                      KIND: input-expansions, output-expansions, terminals, telmod,\n"
    "                      communicator, sirens, arc\n"
    "  --terminal-types T1,T2,..  the type byte of terminals 1, 2... (up to 32)\n"
    "  --events N          an event memory of N generated events (default 300)\n"
    "  --events-file FILE.evn  the event memory and names of this event file\n"
    "  --version X.Y       the firmware version the panel reports (default 5.0); without a\n"
    "                      value, or as -V: the program's own version\n"
    "  -h, --help          this help\n"
    "The first line of standard output is the pseudo-terminal or the port; the panel serves\n"
    "until it is stopped or its standard input closes.\n";
// Used only when no --code was given; eight digits need no fill, so it travels as 0x40271593.
constexpr const char* kCodiceDiFabbrica = "40271593";

// Exit status 2 marks a command-line mistake, unlike status 1 for a failure at start-up.
[[noreturn]] void uso(const std::string& errore) {
    std::fprintf(stderr, "talven-panel: %s\n%s%s%s", errore.c_str(), kUso, kUsoMemoria, kUsoEventi);
    std::exit(2);
}

// The code as the panel compares it: one BCD nibble per digit, 0xF filling the rest.
bool codice(const std::string& cifre, uint32_t& v) {
    // Four to eight digits fit the 32-bit value with one nibble each.
    if (cifre.size() < 4 || cifre.size() > 8) return false;
    v = 0;
    for (char c : cifre) {
        if (c < '0' || c > '9') return false;
        v = v << 4 | uint32_t(c - '0');
    }
    // For example "1234" gives 0x1234 from its digits, then four 0xF nibbles: 0x1234FFFF.
    for (size_t i = cifre.size(); i < 8; ++i) v = v << 4 | 0xF;
    return true;
}

// "[ADDR:]PORT" or "HOST:PORT"; an IPv6 address in brackets before its port.
void indirizzoPorta(const std::string& s, std::string& host, uint16_t& porta) {
    std::string n;
    if (!talven::separaHostPorta(s, host, n)) uso("bad address: " + s);
    // When the port part comes back empty, the host part is taken as the port and the host is
    // cleared, so a bare number listens on every address.
    if (n.empty()) std::swap(host, n);
    char* fine = nullptr;
    long v = std::strtol(n.c_str(), &fine, 10);
    // Rejects an empty port, trailing non-digits and anything outside 0..65535; port 0 passes and
    // lets the system choose.
    if (n.empty() || *fine || v < 0 || v > 65535) uso("bad port: " + s);
    porta = uint16_t(v);
}

// The port a socket is bound to, IPv4 or IPv6.
uint16_t portaLocale(int fd) {
    // For a socket bound to port 0 this is the port the system chose; for an outgoing call it is
    // the local end of the connection.
    sockaddr_storage a{};
    socklen_t l = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
    // sockaddr_storage is large enough for either family; the family field decides which port
    // field is read.
    return ntohs(a.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(a).sin6_port
                                         : reinterpret_cast<sockaddr_in&>(a).sin_port);
}

// Keeps the existing flags and adds O_NONBLOCK, so reads and writes on the descriptor return at
// once instead of waiting.
void nonBloccante(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Flushed at once because standard output to a pipe or file is block-buffered and the line would
// otherwise appear much later.
void primaRiga(const std::string& s) {
    std::printf("%s\n", s.c_str());
    std::fflush(stdout);
}

// A new pseudo-terminal in raw mode. The panel keeps its own slave descriptor open so that the
// line stays up between the workstation's sessions.
int apriPty() {
    // O_NOCTTY keeps the pseudo-terminal from becoming the program's controlling terminal; the
    // master is what the panel serves, the printed path names the slave.
    int m = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m < 0 || ::grantpt(m) != 0 || ::unlockpt(m) != 0) {
        std::perror("talven-panel: pseudo-terminal");
        std::exit(1);
    }
    const char* nome = ::ptsname(m);
    int s = ::open(nome, O_RDWR | O_NOCTTY);
    if (s < 0) {
        std::perror("talven-panel: pseudo-terminal");
        std::exit(1);
    }
    // Raw mode is set on the slave, where the line discipline acts; otherwise carriage returns and
    // control bytes could be translated or swallowed on their way through.
    termios t{};
    ::tcgetattr(s, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(s, TCSANOW, &t);
    nonBloccante(m);
    // The path is printed only after the line is raw, so whoever opens it at once finds the final
    // settings.
    primaRiga(nome);
    return m;
}

// Listens on the address `host` names, or on every address of both families (an IPv6 socket
// that takes IPv4 calls too; IPv4 alone where the machine has no IPv6).
int ascolta(const std::string& host, uint16_t porta) {
    int fd = -1;
    // With no host, IPv6 is tried first and IPv4 only if no IPv6 socket could be bound; with a
    // host, getaddrinfo chooses the families.
    for (int famiglia : host.empty() ? std::vector{AF_INET6, AF_INET} : std::vector{AF_UNSPEC}) {
        addrinfo h{};
        h.ai_family = famiglia;
        h.ai_socktype = SOCK_STREAM;
        // AI_PASSIVE with a null host yields the wildcard address, so the socket takes calls on
        // every interface.
        h.ai_flags = AI_PASSIVE;
        addrinfo* r = nullptr;
        if (::getaddrinfo(host.empty() ? nullptr : host.c_str(), std::to_string(porta).c_str(), &h,
                          &r) != 0) {
            // A named host that does not resolve is a usage error; for the wildcard, a family the
            // machine lacks is simply skipped.
            if (!host.empty()) uso("bad address: " + host);
            continue;
        }
        // Stops at the first address that both binds and listens.
        for (addrinfo* a = r; a && fd < 0; a = a->ai_next) {
            fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0) continue;
            int uno = 1, zero = 0;
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &uno, sizeof uno);
            // Clearing IPV6_V6ONLY lets the IPv6 socket accept IPv4 calls as mapped addresses,
            // which is why IPv4 is only a fallback.
            if (a->ai_family == AF_INET6)
                ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &zero, sizeof zero);
            // A backlog of one is enough because connections are served one at a time.
            if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 1) != 0) {
                ::close(fd);
                fd = -1;
            }
        }
        ::freeaddrinfo(r);
        if (fd >= 0) break;
    }
    if (fd < 0) {
        std::perror("talven-panel: listen");
        std::exit(1);
    }
    // The port is printed after listen succeeds, so a client reading it can connect straight away.
    primaRiga(std::to_string(portaLocale(fd)));
    return fd;
}

// Waits for a connection on the listening socket; stops the program when standard input closes.
int accetta(int ascolto) {
    // Standard input is polled alongside the listening socket so that closing it ends the program
    // even while no workstation is connected.
    for (;;) {
        pollfd p[2] = {{ascolto, POLLIN, 0}, {0, POLLIN, 0}};
        // A failed poll, such as one interrupted by a signal, is simply retried.
        if (::poll(p, 2, -1) < 0) continue;
        if (p[1].revents) {
            char c[64];
            // Bytes arriving on standard input are read and discarded; only end of file or a read
            // error exits.
            if (::read(0, c, sizeof c) <= 0) std::exit(0);
        }
        if (p[0].revents & POLLIN) {
            // SOCK_CLOEXEC keeps the connection out of any child process; a failed accept goes
            // back to waiting.
            int fd = ::accept4(ascolto, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) return fd;
        }
    }
}

// Makes up to 50 rounds over the resolved addresses, 100 ms apart, giving the server about five
// seconds to start listening.
int chiama(const std::string& host, uint16_t porta) {
    addrinfo h{};
    h.ai_family = AF_UNSPEC;
    h.ai_socktype = SOCK_STREAM;
    addrinfo* r = nullptr;
    // A host that does not resolve is a usage error and is not retried.
    if (::getaddrinfo(host.c_str(), std::to_string(porta).c_str(), &h, &r) != 0)
        uso("unknown host: " + host);
    int fd = -1;
    for (int tentativo = 0; tentativo < 50 && fd < 0; ++tentativo) {
        for (addrinfo* a = r; a && fd < 0; a = a->ai_next) {
            fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // A socket whose connect fails is closed before the next address is tried, so at most
            // one descriptor is open.
            if (fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
                ::close(fd);
                fd = -1;
            }
        }
        if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::freeaddrinfo(r);
    if (fd < 0) {
        std::fprintf(stderr, "talven-panel: no GPRS server at %s port %u\n", host.c_str(), porta);
        std::exit(1);
    }
    // Unlike --listen, the line printed is the local port of the outgoing connection, not the
    // server's.
    primaRiga(std::to_string(portaLocale(fd)));
    return fd;
}

// The frame the GPRS communicator opens its call with: 2 for a Korval's communicator (1 for any
// other panel), then 49 bytes whose last 48 are its name.
std::vector<uint8_t> frameChiamata(const StatoCentrale& s) {
    // Payload: the panel kind byte, a zero, then the name padded with spaces to 48 bytes, 50 bytes
    // in all, so the length field reads 0x00 0x32.
    std::vector<uint8_t> p{uint8_t(s.korval() ? 2 : 1), 0};
    std::string nome = s.korval() ? "KORVAL simulata talven-panel" : "VESTRA simulata talven-panel";
    nome.resize(48, ' ');
    p.insert(p.end(), nome.begin(), nome.end());
    // Header: 0xA5, a type byte (0x0A for a Korval, 0x01 otherwise), then the payload length
    // big-endian.
    std::vector<uint8_t> f{0xA5, uint8_t(s.korval() ? 0x0A : 0x01), uint8_t(p.size() >> 8),
                           uint8_t(p.size())};
    f.insert(f.end(), p.begin(), p.end());
    unsigned c = 0;
    // The checksum is the low byte of the sum of every byte after 0xA5; with it and the closing
    // 0x5A the frame is 56 bytes.
    for (size_t i = 1; i < f.size(); ++i) c += f[i];
    f.push_back(uint8_t(c));
    f.push_back(0x5A);
    return f;
}

}  // namespace

}  // namespace talven::sim

int main(int argc, char** argv) {
    using namespace talven::sim;
    // With SIGPIPE ignored, writing to a connection the workstation has closed returns an error
    // instead of killing the program.
    std::signal(SIGPIPE, SIG_IGN);
    // What the panel does, one line each on standard error.
    talven::log::DestinazioneFlusso suStderr(stderr, "talven-panel");
    // suStderr lives until main returns, so the destination handed to the log stays valid for the
    // whole run.
    talven::log::destinazione(&suStderr);
    StatoCentrale stato;
    // Replaces the struct's own default with talven::kPasswordLanPredefinita; --password below
    // replaces it again.
    stato.password = talven::kPasswordLanPredefinita;
    Guasti guasti;
    enum { Nessuno, SerialePty, ModemPty, Ascolto, Chiamata } trasporto = Nessuno;
    bool pstn = false;
    std::string indirizzo;
    // A fresh seed each run unless --seed fixes it; both random generators derive from it.
    unsigned seme = std::random_device{}();
    bool prolisso = false;

    std::vector<std::string> a(argv + 1, argv + argc);
    // Returns the next argument and moves i past it, so the loop does not read the value as an
    // option; a missing value is a usage error.
    auto valore = [&](size_t& i) -> const std::string& {
        if (i + 1 >= a.size()) uso("missing value after " + a[i]);
        return a[++i];
    };
    // Every numeric option is parsed as a double and converted by its caller, so --drop-after 2.7
    // keeps 2 and --seed 1e3 is 1000.
    auto numero = [&](size_t& i) {
        const std::string& v = valore(i);
        char* fine = nullptr;
        double d = std::strtod(v.c_str(), &fine);
        // strtod must consume the whole string, so trailing text such as "5ms" is refused.
        if (v.empty() || *fine) uso("bad number: " + v);
        return d;
    };
    // Rejects a second transport option, whichever came first.
    auto unSoloTrasporto = [&](decltype(trasporto) t) {
        if (trasporto != Nessuno) uso("only one transport");
        trasporto = t;
    };
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string& o = a[i];
        // Help goes to standard output with exit status 0, unlike usage errors.
        if (o == "--help") {
            std::printf("%s%s%s%s", kUso, kUsoMemoria, kUsoEventi, kSpiegazione);
            return 0;
        }
        // --version X.Y is the firmware version the panel reports; without a value after it,
        // the program's own.
        if (o == "-V" || (o == "--version" && i + 1 == a.size())) {
            std::printf("talven-panel %s\n", talven::kVersioneTalven);
            return 0;
        }
        if (o == "--model") {
            const std::string& m = valore(i);
            if (m == "korval")
                stato.modello = Modello::Korval;
            else if (m == "korval-lite")
                stato.modello = Modello::KorvalLite;
            else if (m == "vestra")
                stato.modello = Modello::Vestra;
            else
                uso("unknown model: " + m);
        } else if (o == "--serial-pty") {
            unSoloTrasporto(SerialePty);
        } else if (o == "--modem-pty") {
            unSoloTrasporto(ModemPty);
        } else if (o == "--pstn" || o == "--gsm") {
            // Accepted before or after --modem-pty, the last one wins; it only takes effect for a
            // Vestra behind a modem.
            pstn = o == "--pstn";
        } else if (o == "--listen") {
            unSoloTrasporto(Ascolto);
            indirizzo = valore(i);
        } else if (o == "--call") {
            unSoloTrasporto(Chiamata);
            indirizzo = valore(i);
        } else if (o == "--code") {
            uint32_t c;
            // a[i] here is the value, since valore has already advanced i; codes go into a set, so
            // a repeated code counts once.
            if (!codice(valore(i), c)) uso("a user code is 4 to 8 digits: " + a[i]);
            stato.codiciAccettati.insert(c);
        } else if (o == "--password") {
            stato.password = valore(i);
            if (stato.password.size() != 6) uso("the network password has six characters");
        } else if (o == "--corrupt") {
            guasti.corrompi = numero(i);
            // Both bounds are inclusive: 0 never corrupts, 1 corrupts every answer frame.
            if (guasti.corrompi < 0 || guasti.corrompi > 1)
                uso("--corrupt takes a probability 0..1");
        } else if (o == "--burst") {
            guasti.raffica = numero(i);
            if (guasti.raffica < 0 || guasti.raffica > 1) uso("--burst takes a probability 0..1");
        } else if (o == "--delay") {
            const double ms = numero(i);
            if (ms < 0 || ms > 60000) uso("--delay takes 0..60000 ms");
            // Fractions of a millisecond are dropped once the value is within 0..60000.
            guasti.ritardoMs = int(ms);
        } else if (o == "--drop-after") {
            // A fraction is dropped before the sign check, so --drop-after 0.5 becomes 0.
            guasti.interrompiDopo = long(numero(i));
            if (guasti.interrompiDopo < 0) uso("--drop-after takes a byte count");
        } else if (o == "--seed") {
            // Seeds both generators, so the same seed with the same traffic repeats the same
            // faults and nonces.
            seme = unsigned(numero(i));
        } else if (o == "--verbose") {
            prolisso = true;
        } else if (o == "--baud") {
            guasti.baud = int(numero(i));
            // Values outside 50..1000000 baud are refused.
            if (guasti.baud < 50 || guasti.baud > 1000000) uso("--baud takes 50..1000000");
        } else if (std::string errore; opzioneMemoria(a, i, errore)) {
            if (!errore.empty()) uso(errore);
        } else if (std::string errore; opzioneEventi(a, i, errore)) {
            if (!errore.empty()) uso(errore);
        } else {
            uso("unknown option: " + o);
        }
    }
    // Checked only after the whole command line, so options may come in any order.
    if (trasporto == Nessuno) uso("choose a transport");
    // Memory and then events are prepared after parsing, when all their options are known; a
    // failure here exits with status 1.
    if (std::string errore; !preparaMemoria(stato, errore)) {
        std::fprintf(stderr, "talven-panel: %s\n", errore.c_str());
        return 1;
    }
    if (std::string errore; !preparaEventi(stato, errore)) {
        std::fprintf(stderr, "talven-panel: %s\n", errore.c_str());
        return 1;
    }
    // The factory code is added only when no --code was given, so any --code replaces it rather
    // than joining it.
    if (stato.codiciAccettati.empty()) {
        uint32_t c;
        // The constant is eight digits, so codice succeeds and its result is not checked.
        codice(kCodiceDiFabbrica, c);
        stato.codiciAccettati.insert(c);
    }
    // The trace opens after the codes are final, so codiciSegreti below sees every accepted code
    // before any frame is written.
    if (prolisso) {
        const std::string traccia = talven::percorsoTraccia("talven-panel");
        if (!talven::tracciaCollegamento().apri(traccia)) {
            std::fprintf(stderr, "talven-panel: %s: cannot write the link trace\n",
                         traccia.c_str());
            return 1;
        }
        talven::log::info(talven::log::kPanel, "traccia del collegamento in " + traccia);
        codiciSegreti(stato, {});
    }
    // Two generators keep faults and nonces apart: how many fault draws a run makes does not shift
    // the nonce sequence; the XOR only makes the second seed differ.
    std::mt19937 casoGuasti(seme), casoNonce(seme ^ 0x5A5A5A5Au);

    std::string host;
    uint16_t porta = 0;
    switch (trasporto) {
        case SerialePty: {
            Filo filo(apriPty(), guasti, casoGuasti);
            filo.linea(Linea::Seriale);
            // serviSeriale serves for ever on a pseudo-terminal, so the break is reached only if
            // it returns.
            serviSeriale(stato, filo);
            break;
        }
        case ModemPty: {
            Filo filo(apriPty(), guasti, casoGuasti);
            filo.linea(Linea::Modem);
            // Short frames only for a Vestra on PSTN; a Korval given --pstn still gets full
            // frames.
            serviModem(stato, filo, pstn && !stato.korval());
            break;
        }
        case Ascolto: {
            // An empty host after parsing means listening on every address.
            indirizzoPorta(indirizzo, host, porta);
            int ascolto = ascolta(host, porta);
            // One workstation at a time: each connection is served to its end and closed before
            // the next accept, and the same stato, memory included, carries over between
            // connections.
            for (;;) {
                int fd = accetta(ascolto);
                int uno = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &uno, sizeof uno);
                nonBloccante(fd);
                Filo filo(fd, guasti, casoGuasti);
                filo.linea(Linea::Rete);
                // false selects the plain network interface, without the GPRS greeting and call
                // ending.
                serviRete(stato, filo, false, casoNonce);
                ::close(fd);
            }
        }
        case Chiamata: {
            indirizzoPorta(indirizzo, host, porta);
            // With only a port given, the call goes to the local machine.
            int fd = chiama(host.empty() ? "127.0.0.1" : host, porta);
            int uno = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &uno, sizeof uno);
            nonBloccante(fd);
            Filo filo(fd, guasti, casoGuasti);
            filo.linea(Linea::Rete);
            // The call-opening frame goes out before any request is read, because on this carrier
            // the panel speaks first.
            filo.rispondi(frameChiamata(stato));
            // One call only: when serviRete returns, the socket is closed and main returns 0.
            serviRete(stato, filo, true, casoNonce);
            ::close(fd);
            break;
        }
        // Not reached, since the transport was checked above; listed so the switch covers every
        // value.
        case Nessuno:
            break;
    }
    return 0;
}
