#include "cli/CampiCli.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "app/Impostazioni.h"
#include "common/AtomicFile.h"
#include "common/UserChannel.h"
#include "editors/pattern/Numeri.h"
#include "events/DocumentoEventi.h"
#include "events/FileEventi.h"
#include "model/CodiceFile.h"
#include "model/FileKv.h"
#include "text/Lingua.h"

namespace talven::cli {

namespace {

bool codiceTraQuelli(uint32_t codiceFile, const CodiciFile& codici) {
    return codiceFile == 0 || std::find(codici.begin(), codici.end(), codiceFile) != codici.end();
}

void codiceErrato(const std::string& percorso) {
    std::fprintf(stderr, "talven-cli: %s: %s\n", percorso.c_str(), kCodiceFileErrato);
}

}  // namespace

bool opzioneCodiceFile(const std::vector<std::string>& argomenti, size_t& i, CodiciFile& codici,
                       std::string& errore) {
    if (argomenti[i] != "--file-code") return false;
    if (i + 1 >= argomenti.size()) {
        errore = "--file-code needs a value";
        return true;
    }
    const std::string& v = argomenti[++i];
    const auto codice = editors::interoDigitato(v);
    if (!codice || *codice < 0 || !codiceFileValido(uint64_t(*codice)))
        errore = "--file-code takes a number from 0 to 999999999, not " + v;
    else
        codici.push_back(uint64_t(*codice));
    return true;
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

std::unique_ptr<DocumentoTalven> apriKv(const std::string& percorso, const CodiciFile& codici) {
    auto doc = std::make_unique<DocumentoTalven>();
    StderrChannel canale;
    if (!apriDocumento(percorso, *doc, canale) || !codiceFileDato(*doc, percorso, codici))
        return nullptr;
    return doc;
}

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

bool impostaLingua(const std::string& lingua) {
    if (lingua == "it")
        impostazioni().lingua = Italiano;
    else if (lingua == "en")
        impostazioni().lingua = Inglese;
    else
        return false;
    return true;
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
    if (p.vestra) return "VESTRA";
    return p.lite ? "KORVAL lite" : "KORVAL";
}

}  // namespace talven::cli
