#include "cli/CampiCli.h"

#include <cstdio>

#include "app/Impostazioni.h"
#include "common/UserChannel.h"
#include "model/FileKv.h"
#include "text/Lingua.h"

namespace talven::cli {

std::unique_ptr<DocumentoTalven> apriKv(const std::string& percorso) {
    auto doc = std::make_unique<DocumentoTalven>();
    StderrChannel canale;
    if (!apriDocumento(percorso, *doc, canale)) return nullptr;
    return doc;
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
