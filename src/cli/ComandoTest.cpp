// talven-cli test: runs one system test request on a Korval panel and prints what the test
// dialog would list. The names and the number of input expansions come from --document (or the
// factory defaults); --volan adds the Volan channels to the open-input record. Whether the panel
// has Volan channels is known only from a Volan read in the same run, never from a file (every
// file written holds the Volan block): without --volan they are not expected.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "cli/Command.h"
#include "cli/OpzioniCollegamento.h"
#include "link/Frame.h"
#include "model/DocumentoTalven.h"
#include "model/FileKv.h"
#include "model/MappaImmagine.h"
#include "registro/Registrazione.h"
#include "transfer/TestSistema.h"

namespace talven::cli {
namespace {

constexpr const char* kNome = "test";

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

bool numero(const std::string& s, long minimo, long massimo, long& v) {
    if (s.empty()) return false;
    char* fine = nullptr;
    v = std::strtol(s.c_str(), &fine, 0);
    return *fine == 0 && v >= minimo && v <= massimo;
}

void stampa(const ElencoTest& e) {
    for (const auto& r : e.righe) std::printf("%s\n", r.c_str());
}

int test(const std::vector<std::string>& argomenti) {
    if (argomenti.empty()) return erroreUso(kNome, "missing voltages|inputs|output|communicator");
    const std::string modo = argomenti[0];
    if (modo != "voltages" && modo != "inputs" && modo != "output" && modo != "communicator")
        return erroreUso(kNome, "unknown test " + modo);
    OpzioniCollegamento o;
    std::vector<std::string> resto;
    if (auto errore = leggiOpzioniCollegamento({argomenti.begin() + 1, argomenti.end()}, o, resto);
        !errore.empty())
        return erroreUso(kNome, errore);
    if (!applicaSito(o)) return kFallito;
    if (o.codice.empty()) return erroreUso(kNome, "missing --code");
    if (o.tipoCentrale != kTipoKorval) return erroreUso(kNome, "the system test is for KORVAL");
    auto codice = codificaCodiceUtente(o.codice);
    if (!codice) return erroreUso(kNome, "the user code is not valid");

    long espansione = 0, polls = 1, espansioni = -1, uscitaValore = -1;
    bool volan = false, spenta = false;
    std::string documento;
    for (size_t i = 0; i < resto.size(); ++i) {
        const std::string& a = resto[i];
        auto valore = [&]() -> std::optional<std::string> {
            if (i + 1 >= resto.size()) return std::nullopt;
            return resto[++i];
        };
        std::optional<std::string> v;
        if (a == "--expansion" && modo == "voltages") {
            if (!(v = valore()) || !numero(*v, 0, 16, espansione))
                return erroreUso(kNome, "--expansion takes 0..16");
        } else if (a == "--expansions" && modo == "inputs") {
            if (!(v = valore()) || !numero(*v, 0, 16, espansioni))
                return erroreUso(kNome, "--expansions takes 0..16");
        } else if (a == "--polls" && modo == "inputs") {
            if (!(v = valore()) || !numero(*v, 1, 1000, polls))
                return erroreUso(kNome, "--polls takes 1..1000");
        } else if (a == "--volan" && modo == "inputs") {
            volan = true;
        } else if (a == "--document" && (modo == "inputs" || modo == "voltages")) {
            if (!(v = valore())) return erroreUso(kNome, "--document takes a file");
            documento = *v;
        } else if (a == "--output" && modo == "output") {
            if (!(v = valore()) || !numero(*v, 1, 0xFFFF, uscitaValore))
                return erroreUso(kNome, "--output takes an output reference 1..65535");
        } else if (a == "--off" && modo == "output") {
            spenta = true;
        } else {
            return erroreUso(kNome, "unknown argument " + a);
        }
    }
    if (modo == "output" && uscitaValore < 0) return erroreUso(kNome, "missing --output");

    StderrChannel sotto;
    CanaleAnnotato canale(sotto);
    auto doc = std::make_unique<DocumentoTalven>();
    doc->ripristina();
    if (!documento.empty()) {
        if (!apriDocumento(documento, *doc, canale)) return kFallito;
        if (!doc->eKorval()) {
            std::fprintf(stderr, "talven-cli: %s is not a KORVAL document\n", documento.c_str());
            return kFallito;
        }
    }
    if (volan) doc->presenzaVolan = 1;
    if (espansioni >= 0) doc->progKorval.byte[korval::kNumEspansioniInput] = uint8_t(espansioni);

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
            esito = t.comandoUscita(uint16_t(uscitaValore), !spenta) ? kOk : kFallito;
        } else {
            esito = t.startComunicatore() ? kOk : kFallito;
        }
        t.chiudi();
    }
    chiudiCollegamento(o);
    registraOperazione(
        cronometro.fine(esito == kOk ? EsitoOperazione::Riuscita : EsitoOperazione::Fallita,
                        canale.ultimoMessaggio(), modo));
    return esito;
}

}  // namespace

TALVEN_CLI_COMMAND({kNome, uso(), test});

}  // namespace talven::cli
