// talven-cli test: runs one system test request on a Korval panel and prints what the test
// dialog would list. The names and the number of input expansions come from --document (or the
// factory defaults); --volan adds the Volan channels to the open-input record. Whether the panel
// has Volan channels is known only from a Volan read in the same run, never from a file (every
// file written holds the Volan block): without --volan they are not expected.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "cli/OpzioniCollegamento.h"
#include "link/Frame.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"
#include "model/MappaImmagine.h"
#include "registro/Registrazione.h"
#include "transfer/TestSistema.h"

namespace talven::cli {
namespace comando_test {

// `kNome` is both the command's name in usage errors and the recorded operation type passed to
// `erroreUso`.
constexpr const char* kNome = "test";

// The first form has no program name because `erroreUso` prints "usage: talven-cli " before it;
// the later forms follow a newline, so they carry it themselves. The link usage `kUsoCollegamento`
// goes after "LINK: ".
std::string uso() {
    std::string l = kUsoCollegamento;
    return std::string(
               "test voltages LINK [--expansion N] [--document FILE.kv]\n"
               "       talven-cli test inputs LINK [--document FILE.kv] [--expansions N] "
               "[--volan] [--polls N]\n"
               "       talven-cli test output LINK --output REF [--off]\n"
               "       talven-cli test communicator LINK\n"
               "  LINK: ") +
           l;
}

// `strtol` runs with base 0, so "0x10" gives 16 and "010" gives 8. The whole string must be
// consumed ("12a" fails) and the value must lie within [minimo, massimo]. `v` is written even when
// the result is false.
bool numero(const std::string& s, long minimo, long massimo, long& v) {
    if (s.empty()) return false;
    char* fine = nullptr;
    v = std::strtol(s.c_str(), &fine, 0);
    return *fine == 0 && v >= minimo && v <= massimo;
}

void stampa(const ElencoTest& e) {
    for (const auto& r : e.righe) std::printf("%s\n", r.c_str());
}

struct Opzioni {
    OpzioniCollegamento link;
    // -1 in `espansioni` means keep the document's expansion count. -1 in `uscitaValore` means
    // --output was not given, since its option accepts only 1..0xFFFF.
    long espansione = 0, polls = 1, espansioni = -1, uscitaValore = -1;
    bool volan = false, spenta = false;
    std::string documento;
};

int test(const std::string& modo, Opzioni& opzioni) {
    OpzioniCollegamento& o = opzioni.link;
    // The site is applied after the link options are checked and before the code and model tests,
    // because --site can fill in the user code and the panel model from the register.
    if (auto errore = completaCollegamento(o); !errore.empty()) return erroreUso(kNome, errore);
    if (!applicaSito(o)) return kFallito;
    if (o.codice.empty()) return erroreUso(kNome, "missing --code");
    if (o.tipoCentrale != kTipoKorval) return erroreUso(kNome, "the system test is for KORVAL");
    auto codice = codificaCodiceUtente(o.codice);
    if (!codice) return erroreUso(kNome, "the user code is not valid");
    const long espansione = opzioni.espansione, polls = opzioni.polls,
               espansioni = opzioni.espansioni, uscitaValore = opzioni.uscitaValore;
    const bool volan = opzioni.volan, spenta = opzioni.spenta;
    const std::string& documento = opzioni.documento;
    if (modo == "output" && uscitaValore < 0) return erroreUso(kNome, "missing --output");

    StderrChannel sotto;
    CanaleAnnotato canale(sotto);
    auto doc = std::make_unique<DocumentoTalven>();
    // The document is reset first, so voltages, output and communicator, and inputs without
    // --document, still pass a complete document to `TestSistema`.
    doc->ripristina();
    if (!documento.empty()) {
        if (!apriDocumentoCli(documento, *doc)) return kFallito;
        if (!doc->eKorval()) {
            std::fprintf(stderr, "talven-cli: %s is not a KORVAL document\n", documento.c_str());
            return kFallito;
        }
    }
    if (volan) doc->presenzaVolan = 1;
    // The cast cannot truncate, because --expansions accepts only 0..16.
    if (espansioni >= 0) doc->progKorval.byte[korval::kNumEspansioniInput] = uint8_t(espansioni);

    // The stopwatch starts before `preparaCollegamento`, so the recorded duration includes any
    // wait for a GPRS call.
    CronometroOperazione cronometro(TipoOperazione::Test);
    preparaCollegamento(o, canale);
    int esito = kOk;
    {
        TestSistema t(*doc, *codice, canale, o.impostazioni, o.sessione);
        if (modo == "voltages") {
            auto e = t.letturaTensioni(uint8_t(espansione));
            if (e) stampa(*e);
            esito = e ? kOk : kFallito;
        } else if (modo == "inputs") {
            // Polling stops at the first failed read. With --polls 3, each list is preceded by "--
            // 1", "-- 2" and "-- 3"; a single poll prints the list alone.
            for (long p = 0; p < polls && esito == kOk; ++p) {
                auto e = t.checkAperture();
                if (!e) {
                    esito = kFallito;
                    break;
                }
                if (polls > 1) std::printf("-- %ld\n", p + 1);
                stampa(*e);
            }
        } else if (modo == "output") {
            // --off passes false, meaning switch off. The `uint16_t` cast is exact because
            // --output accepts only 1..0xFFFF.
            esito = t.comandoUscita(uint16_t(uscitaValore), !spenta) ? kOk : kFallito;
        } else {
            // Only the four names of `kProve` can be chosen, so the remaining mode here is
            // communicator.
            esito = t.startComunicatore() ? kOk : kFallito;
        }
        t.chiudi();
    }
    chiudiCollegamento(o);
    // The operation is recorded whether it succeeded or failed, together with the channel's last
    // message and the mode name.
    registraOperazione(
        cronometro.fine(esito == kOk ? EsitoOperazione::Riuscita : EsitoOperazione::Fallita,
                        canale.ultimoMessaggio(), modo));
    return esito;
}

// Declares an option whose value is a number from `minimo` to `massimo`.
void opzioneNumero(CLI::App& app, const char* nome, long minimo, long massimo, long& dove,
                   const char* spiegazione) {
    // Builds messages such as "--expansion takes 0..16" or "--output takes an output reference
    // 1..65535".
    const std::string errore = std::string(nome) + " takes " +
                               (std::string(nome) == "--output" ? "an output reference " : "") +
                               std::to_string(minimo) + ".." + std::to_string(massimo);
    app.add_option_function<std::string>(
           nome,
           [&dove, minimo, massimo, errore](const std::string& v) {
               // `dove` points into the `Opzioni` that `prepara` shares with the returned
               // `Esecuzione`. A rejected value throws a `CLI::ValidationError` through `rifiuta`
               // while the line is being read.
               if (!numero(v, minimo, massimo, dove)) rifiuta(errore);
           },
           spiegazione)
        ->type_name("N");
}

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    struct Prova {
        const char* nome;
        const char* spiegazione;
        const char* uso;
    };
    // The code below relies on this order: `sotto[0]` is voltages, `[1]` inputs, `[2]` output and
    // `[3]` communicator.
    static const Prova kProve[] = {
        {"voltages", "the supply voltages of the panel or of an expansion",
         "test voltages LINK [--expansion N] [--document FILE.kv]"},
        {"inputs", "which inputs are open",
         "test inputs LINK [--document FILE.kv] [--expansions N] [--volan] [--polls N]"},
        {"output", "switches an output on or off", "test output LINK --output REF [--off]"},
        {"communicator", "starts the communicator's test call", "test communicator LINK"},
    };
    std::vector<CLI::App*> sotto;
    for (const Prova& p : kProve) {
        CLI::App* s = app.add_subcommand(p.nome, p.spiegazione);
        usoSottocomando(*s, std::string(p.uso) + "\n  LINK: " + kUsoCollegamento);
        // All four subcommands bind their link options to the same shared `o->link`.
        opzioniCollegamento(*s, o->link);
        sotto.push_back(s);
    }
    opzioneNumero(*sotto[0], "--expansion", 0, 16, o->espansione,
                  "the expansion whose voltages are read (0: the panel)");
    // --document is declared on voltages and inputs only; output and communicator always run with
    // the reset document.
    for (CLI::App* s : {sotto[0], sotto[1]})
        s->add_option("--document", o->documento, "the names and expansions of this document")
            ->type_name("FILE.kv");
    opzioneNumero(*sotto[1], "--expansions", 0, 16, o->espansioni,
                  "the number of input expansions (default: the document's)");
    sotto[1]->add_flag("--volan", o->volan, "the panel has Volan channels");
    opzioneNumero(*sotto[1], "--polls", 1, 1000, o->polls, "how many times to ask (default 1)");
    opzioneNumero(*sotto[2], "--output", 1, 0xFFFF, o->uscitaValore, "the output's reference");
    sotto[2]->add_flag("--off", o->spenta, "switch it off");
    // The closure keeps `o` alive through its `shared_ptr` but holds `app` by reference, so `app`
    // must outlive it.
    return [o, &app] {
        const CLI::App* scelto = sottocomandoScelto(app);
        // A bare "test" with no subcommand is a usage error, exit 2.
        if (!scelto) return erroreUso(kNome, "missing voltages|inputs|output|communicator");
        return test(scelto->get_name(), *o);
    };
}

// The command registers itself during static initialisation, by adding this entry to `comandi()`.
TALVEN_CLI_COMMAND({kNome, uso(), "runs one system test on a KORVAL panel", prepara});

}  // namespace comando_test
}  // namespace talven::cli
