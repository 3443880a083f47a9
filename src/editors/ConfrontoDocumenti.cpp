#include "editors/ConfrontoDocumenti.h"

#include <iterator>

#include "editors/Sezioni.h"
#include "model/DocumentoTalven.h"
#include "text/Cp1252.h"

namespace talven::editors {

namespace {

std::string nomeModello(const Pannello& p) {
    return p.vestra ? "VESTRA" : p.lite ? "KORVAL lite" : "KORVAL";
}

// The members of the documents that no section shows: the notes, and for documents of two
// panel models (which have no section in common) the panel and the peripherals. A protection
// code shows only whether it is set, in `file-code`; two different codes are named here.
void confrontaMembri(const DocumentoTalven& a, const DocumentoTalven& b,
                     std::vector<Differenza>& r) {
    auto membro = [&](const char* nome, const std::string& x, const std::string& y) {
        if (x != y) r.push_back({"document", "", nome, nome, x, y});
    };
    auto numero = [](auto n) { return std::to_string(n); };
    const bool stessoModello = pannelloDi(a).vestra == pannelloDi(b).vestra;
    if (!stessoModello) {
        membro("model", nomeModello(pannelloDi(a)), nomeModello(pannelloDi(b)));
        membro("numEspansioniInput", numero(a.numEspansioniInput), numero(b.numEspansioniInput));
        membro("numEspansioniOutput", numero(a.numEspansioniOutput), numero(b.numEspansioniOutput));
        membro("numTerminali", numero(a.numTerminali), numero(b.numTerminali));
        membro("numSirene", numero(a.numSirene), numero(b.numSirene));
        membro("numModuliArc", numero(a.numModuliArc), numero(b.numModuliArc));
        membro("presenzaTelmod", numero(a.presenzaTelmod), numero(b.presenzaTelmod));
        membro("presenzaComunicatore", numero(a.presenzaComunicatore),
               numero(b.presenzaComunicatore));
    }
    if (a.codiceFile != b.codiceFile && (!stessoModello || (a.codiceFile && b.codiceFile)))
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

}  // namespace

Confronto confrontaDocumenti(DocumentoTalven& a, DocumentoTalven& b) {
    std::vector<Differenza> membri;
    confrontaMembri(a, b, membri);
    if (pannelloDi(a).vestra != pannelloDi(b).vestra) return {std::move(membri), {}};
    // The members first, then the fields: the few members go in front of the many fields (which
    // are moved, never copied: two unrelated documents differ in hundreds of thousands).
    Confronto r = confronta(a, b, sezioni());
    r.campi.insert(r.campi.begin(), std::make_move_iterator(membri.begin()),
                   std::make_move_iterator(membri.end()));
    return r;
}

}  // namespace talven::editors
