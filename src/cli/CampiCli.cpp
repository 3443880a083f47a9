/*
 * Shared helpers for the command-line commands: opening configuration documents and explaining why
 * one did not open, checking protection codes given with --file-code, checking an existing output
 * file before a command replaces it, locking a document, the --lang option, and writing field
 * values as JSON. apriKv chains apriDocumentoCli (load, and on failure the reason from
 * motivoNonAperto) with codiceFileDato (the code check), writing the message on standard error at
 * whichever step fails. impostaLingua writes the language into the shared impostazioni(), so it
 * affects every caption and value formatted after it.
 */
#include "cli/CampiCli.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "app/Impostazioni.h"
#include "cli/Command.h"
#include "common/AtomicFile.h"
#include "common/UserChannel.h"
#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Numeri.h"
#include "editors/pattern/TipoCampo.h"
#include "events/DocumentoEventi.h"
#include "events/FileEventi.h"
#include "model/CodiceFile.h"
#include "model/FileKv.h"
#include "text/Lingua.h"

namespace talven::cli {

namespace {

// A code of 0 marks an unprotected document, which matches any list, even an empty one; otherwise
// one of the given codes must equal it exactly.
bool codiceTraQuelli(uint32_t codiceFile, const CodiciFile& codici) {
    return codiceFile == 0 || std::find(codici.begin(), codici.end(), codiceFile) != codici.end();
}

void codiceErrato(const std::string& percorso) {
    std::fprintf(stderr, "talven-cli: %s: %s\n", percorso.c_str(), kCodiceFileErrato);
}

}  // namespace

void opzioneCodiceFile(CLI::App& app, CodiciFile& codici) {
    app.add_option_function<std::vector<std::string>>(
           "--file-code",
           [&codici](const std::vector<std::string>& valori) {
               for (const std::string& v : valori) {
                   const auto codice = editors::interoDigitato(v);
                   // The sign is checked before the cast to uint64_t, so "-1" is rejected rather
                   // than wrapping to a huge code that codiceFileValido would then judge.
                   if (!codice || *codice < 0 || !codiceFileValido(uint64_t(*codice)))
                       rifiuta("--file-code takes a number from 0 to 999999999, not " + v);
                   codici.push_back(uint64_t(*codice));
               }
           },
           "the code of a protected document (may be given more than once)")
        ->type_name("N")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

bool codiceApre(const DocumentoTalven& doc, const CodiciFile& codici) {
    return codiceTraQuelli(doc.codiceFile, codici);
}

bool codiceFileDato(const DocumentoTalven& doc, const std::string& percorso,
                    const CodiciFile& codici) {
    if (codiceApre(doc, codici)) return true;
    codiceErrato(percorso);
    return false;
}

// Starts from the loader's message and replaces it with a more specific reason found by probing
// the path; when no probe finds one, the loader's message comes back unchanged.
std::string motivoNonAperto(const std::string& percorso, const std::string& errore) {
    std::string motivo = errore;
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0) {
        // errno is saved at once because the stat of the folder below may overwrite it.
        const int codice = errno;
        // A missing file in a folder that is there: the file is what is missing.
        const std::string cartella = std::filesystem::path(percorso).parent_path().string();
        struct stat c {};
        // ENOENT with an existing parent folder means only the file is absent; a bare file name
        // has an empty parent, so "." is checked instead. If the folder is missing too, the
        // system's text for ENOENT is used.
        motivo = codice == ENOENT && ::stat(cartella.empty() ? "." : cartella.c_str(), &c) == 0
                     ? "il file non esiste"
                     : motivoErrore(codice);
    } else if (S_ISDIR(st.st_mode)) {
        motivo = motivoErrore(EISDIR);
    } else if (errore == kMsgImpossibileAprire) {
        // Only when the loader reported that it could not open the file: a real open gives the
        // system's reason, and a path that opens but is not a regular file (a FIFO, a device) is
        // named as such.
        const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) motivo = motivoErrore(errno);
        if (fd >= 0) ::close(fd);
        if (fd >= 0 && !S_ISREG(st.st_mode)) motivo = "non è un file regolare";
    } else if (std::vector<uint8_t> dati; leggiFile(percorso, dati)) {
        // A document cut short says where it ends, whatever the fields read before noticed.
        if (byteNecessariKv(dati) > dati.size())
            motivo = "file troncato a " + std::to_string(dati.size()) + " byte";
    }
    while (!motivo.empty() && motivo.back() == '.') motivo.pop_back();
    // Trailing dots were stripped so conMotivo does not double them; e.g. errore "X." with no
    // better reason trims to "X", and "X" + "." equals errore, so errore is returned as is.
    if (motivo == errore || motivo + "." == errore) return errore;
    return conMotivo(kMsgImpossibileAprire, motivo);
}

bool apriDocumentoCli(const std::string& percorso, DocumentoTalven& doc, InfoFileKv* info) {
    std::string errore;
    if (caricaKv(percorso, doc, errore, info)) return true;
    std::fprintf(stderr, "talven-cli: %s: %s\n", percorso.c_str(),
                 motivoNonAperto(percorso, errore).c_str());
    return false;
}

// nullptr on a load failure or a wrong code, the message already written by the failing step.
std::unique_ptr<DocumentoTalven> apriKv(const std::string& percorso, const CodiciFile& codici) {
    auto doc = std::make_unique<DocumentoTalven>();
    if (!apriDocumentoCli(percorso, *doc) || !codiceFileDato(*doc, percorso, codici))
        return nullptr;
    return doc;
}

// A missing path or one that is not a regular file holds no protected document, so it may be
// replaced. Otherwise it is tried as a configuration document, then as an event file; if neither
// loads, the code stays 0 and the file counts as unprotected.
bool sostituibile(const std::string& percorso, const CodiciFile& codici) {
    struct stat st;
    if (::stat(percorso.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
    std::string errore;
    uint32_t codice = 0;
    if (auto kv = std::make_unique<DocumentoTalven>(); caricaKv(percorso, *kv, errore)) {
        codice = kv->codiceFile;
    } else if (auto evn = std::make_unique<DocumentoEventi>();
               caricaFileEventi(percorso, *evn, errore)) {
        codice = uint32_t(evn->codiceFile);
    }
    if (codiceTraQuelli(codice, codici)) return true;
    codiceErrato(percorso);
    return false;
}

bool bloccaDocumento(const std::string& percorso, DocumentLock& blocco) {
    std::string motivo;
    // Waits up to attesaBloccoMs(); Impossibile falls through to the save message carrying the
    // lock's own reason.
    switch (blocco.prendi(percorso, attesaBloccoMs(), &motivo)) {
        case DocumentLock::Esito::Preso:
            return true;
        case DocumentLock::Esito::InUso:
            std::fprintf(stderr, "talven-cli: %s: %s\n", percorso.c_str(), kMsgDocumentoInUso);
            return false;
        case DocumentLock::Esito::Impossibile:
            break;
    }
    std::fprintf(stderr, "talven-cli: %s\n", conMotivo(kMsgImpossibileSalvare, motivo).c_str());
    return false;
}

void opzioneLingua(CLI::App& app) {
    app.add_option_function<std::string>(
           "--lang",
           [](const std::string& v) {
               if (!impostaLingua(v)) rifiuta("--lang takes it or en");
           },
           "the language of captions and values: it (Italian) or en (English)")
        ->type_name("it|en");
}

bool impostaLingua(const std::string& lingua) {
    if (lingua == "it")
        impostazioni().lingua = Italiano;
    else if (lingua == "en")
        impostazioni().lingua = Inglese;
    else
        return false;
    return true;
}

// A field not in the model is written as a string. A check box becomes true or false only for "0"
// or "1"; any other value of it falls through to the number and string cases.
std::string valoreJson(const editors::ModelloEditore& m, const editors::CampoMostrato& c) {
    if (!m.presente(c.nome)) return stringaJson(c.valore);
    const editors::TipoCampo& tipo = *m.campo(c.nome).tipo;
    if (tipo.controllo() == "casella" && (c.valore == "0" || c.valore == "1"))
        return c.valore == "1" ? "true" : "false";
    // A number as the field holds it; a number field shown as text ("--", a blank, "007") stays
    // text, so that nothing is lost in the reading.
    int64_t n = 0;
    const auto [fine, errore] =
        std::from_chars(c.valore.data(), c.valore.data() + c.valore.size(), n);
    // The round trip through to_string rejects forms that parse but would change: "007" parses as
    // 7 but prints "7", so it stays text; "+5", "--" and a blank fail from_chars and stay text
    // too.
    const bool intero = errore == std::errc() && fine == c.valore.data() + c.valore.size() &&
                        std::to_string(n) == c.valore;
    if (tipo.numeroDelCampo() && intero) return c.valore;
    return stringaJson(c.valore);
}

std::string stringaJson(const std::string& testo) {
    std::string r = "\"";
    for (unsigned char ch : testo) {
        switch (ch) {
            case '"':
                r += "\\\"";
                break;
            case '\\':
                r += "\\\\";
                break;
            case '\n':
                r += "\\n";
                break;
            case '\t':
                r += "\\t";
                break;
            default:
                if (ch < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
                    r += buf;
                } else {
                    r += char(ch);
                }
        }
    }
    return r + "\"";
}

const char* nomePannello(const editors::Pannello& p) {
    // vestra is checked first, so lite matters only for a KORVAL panel.
    if (p.vestra) return "VESTRA";
    return p.lite ? "KORVAL lite" : "KORVAL";
}

}  // namespace talven::cli
