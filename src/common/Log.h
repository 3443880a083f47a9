#pragma once
// The core's one logging interface. Core code says what happened under a category; where it
// goes is each program's choice: the workstation hands it to Qt's logging categories and from
// there to its log file, talven-cli and talven-panel write it to standard error (talven-cli with
// --verbose only), tests install a recorder. Until a program installs a destination nothing is
// written.
//
//     log::info(log::kCollegamento, "porta /dev/ttyUSB0 aperta a 38400 baud");

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace talven::log {

enum class Livello { Debug, Info, Avviso, Errore };

// The core's categories; the workstation maps each to a Qt logging category of the same name.
inline constexpr const char* kCollegamento = "talven.link";
inline constexpr const char* kTrasferimento = "talven.transfer";
inline constexpr const char* kDocumenti = "talven.documents";
inline constexpr const char* kPanel = "talven.panel";  // the simulated panel

// printf for a log text.
std::string formato(const char* f, ...) __attribute__((format(printf, 1, 2)));

class Destinazione {
  public:
    virtual ~Destinazione() = default;
    // May be called from any thread.
    virtual void scrivi(Livello livello, std::string_view categoria, std::string_view testo) = 0;
};

// Installs `d` (null: nothing is written) and returns the one it replaces. `d` must outlive its
// installation.
Destinazione* destinazione(Destinazione* d);

void scrivi(Livello livello, std::string_view categoria, std::string_view testo);
inline void debug(std::string_view c, std::string_view t) {
    scrivi(Livello::Debug, c, t);
}
inline void info(std::string_view c, std::string_view t) {
    scrivi(Livello::Info, c, t);
}
inline void avviso(std::string_view c, std::string_view t) {
    scrivi(Livello::Avviso, c, t);
}
inline void errore(std::string_view c, std::string_view t) {
    scrivi(Livello::Errore, c, t);
}

// One line per message on a stream, "programma: testo", always ending in a newline (a text's
// own trailing newline is not doubled, and one in its middle does not start a line that lacks
// the program's name). Messages below `minimo` are left out.
class DestinazioneFlusso : public Destinazione {
  public:
    DestinazioneFlusso(std::FILE* flusso, std::string programma, Livello minimo = Livello::Info)
        : flusso_(flusso), programma_(std::move(programma)), minimo_(minimo) {}
    void scrivi(Livello livello, std::string_view categoria, std::string_view testo) override;
    void minimo(Livello l) { minimo_ = l; }

  private:
    std::FILE* flusso_;
    std::string programma_;
    Livello minimo_;
    std::mutex mutex_;
};

// The line a DestinazioneFlusso writes for `testo`.
std::string rigaLog(std::string_view programma, std::string_view testo);

}  // namespace talven::log
