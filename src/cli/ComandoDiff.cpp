// talven-cli diff: what differs between two documents, field by field as the editors show them,
// then the bytes that no editor declares, by block and offset, so nothing is hidden.

#include <cstdio>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "editors/Sezioni.h"
#include "text/Cp1252.h"

namespace talven::cli {
namespace {

using namespace talven::editors;

std::string esadecimale(const std::vector<uint8_t>& b) {
    std::string r;
    char buf[4];
    for (size_t i = 0; i < b.size() && i < 16; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", b[i]);
        r += (r.empty() ? "" : " ") + std::string(buf);
    }
    if (b.size() > 16) r += " ...";
    return r;
}

// The members of the documents that no editor holds: panel, counts, notes.
void confrontaMembri(const DocumentoTalven& a, const DocumentoTalven& b,
                     std::vector<Differenza>& r) {
    auto membro = [&](const char* nome, const std::string& x, const std::string& y) {
        if (x != y) r.push_back({"document", "", nome, nome, x, y});
    };
    auto numero = [](auto n) { return std::to_string(n); };
    membro("model", nomePannello(pannelloDi(a)), nomePannello(pannelloDi(b)));
    membro("numEspansioniInput", numero(a.numEspansioniInput), numero(b.numEspansioniInput));
    membro("numEspansioniOutput", numero(a.numEspansioniOutput), numero(b.numEspansioniOutput));
    membro("numTerminali", numero(a.numTerminali), numero(b.numTerminali));
    membro("numSirene", numero(a.numSirene), numero(b.numSirene));
    membro("numModuliArc", numero(a.numModuliArc), numero(b.numModuliArc));
    membro("presenzaTelmod", numero(a.presenzaTelmod), numero(b.presenzaTelmod));
    membro("presenzaComunicatore", numero(a.presenzaComunicatore), numero(b.presenzaComunicatore));
    if (a.codiceFile != b.codiceFile)
        r.push_back({"document", "", "codiceFile", "codiceFile", "(protection code)",
                     "(another protection code)"});
    auto note = [&](const char* nome, const auto& x, const auto& y) {
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i] != y[i])
                r.push_back({"document", std::to_string(i + 1), nome, nome, cp1252ToUtf8(x[i]),
                             cp1252ToUtf8(y[i])});
    };
    const Annotazioni &na = a.annotazioni, &nb = b.annotazioni;
    note("noteSistema", na.noteSistema, nb.noteSistema);
    note("noteTerminali", na.noteTerminali, nb.noteTerminali);
    note("noteEspansioniInput", na.noteEspansioniInput, nb.noteEspansioniInput);
    note("noteEspansioniOutput", na.noteEspansioniOutput, nb.noteEspansioniOutput);
    note("noteUtentiComunicatore", na.noteUtentiComunicatore, nb.noteUtentiComunicatore);
    note("noteUsciteEspansioniOutput", na.noteUsciteEspansioniOutput,
         nb.noteUsciteEspansioniOutput);
    note("noteUsciteEspansioniInput", na.noteUsciteEspansioniInput, nb.noteUsciteEspansioniInput);
    note("noteUsciteKorval", na.noteUsciteKorval, nb.noteUsciteKorval);
    note("noteSirene", na.noteSirene, nb.noteSirene);
    note("noteModuliArc", na.noteModuliArc, nb.noteModuliArc);
}

int differenze(const std::vector<std::string>& args) {
    std::vector<std::string> file;
    bool json = false;
    CodiciFile codici;
    std::string errore;
    for (size_t i = 0; i < args.size(); ++i) {
        if (opzioneCodiceFile(args, i, codici, errore)) {
            if (!errore.empty()) return erroreUso("diff", errore);
        } else if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--lang") {
            if (i + 1 >= args.size() || !impostaLingua(args[i + 1]))
                return erroreUso("diff", "--lang takes it or en");
            ++i;
        } else if (!args[i].empty() && args[i][0] == '-') {
            return erroreUso("diff", "unknown option " + args[i]);
        } else {
            file.push_back(args[i]);
        }
    }
    if (file.size() != 2) return erroreUso("diff");
    auto a = apriKv(file[0], codici);
    if (!a) return kFallito;
    auto b = apriKv(file[1], codici);
    if (!b) return kFallito;

    std::vector<Differenza> campi;
    confrontaMembri(*a, *b, campi);
    Confronto c;
    // Documents of two panel models have no field in common: their members say it.
    if (pannelloDi(*a).vestra == pannelloDi(*b).vestra) c = confronta(*a, *b, sezioni());
    campi.insert(campi.end(), c.campi.begin(), c.campi.end());

    if (json) {
        std::printf("{\"fields\": [");
        for (size_t i = 0; i < campi.size(); ++i) {
            const Differenza& d = campi[i];
            std::printf(
                "%s\n {\"section\": %s, \"item\": %s, \"name\": %s, \"caption\": %s, "
                "\"a\": %s, \"b\": %s}",
                i ? "," : "", stringaJson(d.sezione).c_str(), stringaJson(d.voce).c_str(),
                stringaJson(d.campo).c_str(), stringaJson(d.didascalia).c_str(),
                stringaJson(d.a).c_str(), stringaJson(d.b).c_str());
        }
        std::printf("\n], \"bytes\": [");
        for (size_t i = 0; i < c.byte.size(); ++i) {
            const DifferenzaByte& d = c.byte[i];
            std::printf(
                "%s\n {\"block\": %s, \"offset\": %u, \"length\": %zu, \"a\": %s, "
                "\"b\": %s}",
                i ? "," : "", stringaJson(d.blocco).c_str(), d.inizio, d.a.size(),
                stringaJson(esadecimale(d.a)).c_str(), stringaJson(esadecimale(d.b)).c_str());
        }
        std::printf("\n]}\n");
        return kOk;
    }
    for (const Differenza& d : campi)
        std::printf("%s%s%s  %s [%s]: %s  ->  %s\n", d.sezione.c_str(), d.voce.empty() ? "" : " ",
                    d.voce.c_str(), d.didascalia.c_str(), d.campo.c_str(), d.a.c_str(),
                    d.b.c_str());
    for (const DifferenzaByte& d : c.byte)
        std::printf("%s %u-%zu (not in any editor): %s  ->  %s\n", d.blocco.c_str(), d.inizio,
                    d.inizio + d.a.size() - 1, esadecimale(d.a).c_str(), esadecimale(d.b).c_str());
    return kOk;
}

TALVEN_CLI_COMMAND({"diff",
                    "diff A.kv B.kv [--lang it|en] [--json] [--file-code N [--file-code N]]",
                    differenze});

}  // namespace
}  // namespace talven::cli
