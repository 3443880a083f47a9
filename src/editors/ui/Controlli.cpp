/*
 * Keeps two name-keyed registries, one for the controls that build fields and one for the dialogs
 * that editor buttons open. Both registries are created on first use.
 */
#include "editors/ui/Controlli.h"

#include <map>
#include <stdexcept>

namespace talven::editors {

// The usual controls (ControlliBase.cpp, ControlloRighe.cpp).
void registraControlliBase();

namespace {
std::map<std::string, CreaControllo>& controlli() {
    // A function-local static is built on its first call, so registrations from other translation
    // units do not depend on static initialisation order.
    static std::map<std::string, CreaControllo> c;
    return c;
}
std::map<std::string, ApriDialogo>& dialoghi() {
    static std::map<std::string, ApriDialogo> d;
    return d;
}
}  // namespace

void registraControllo(const std::string& nome, CreaControllo crea) {
    // Registering a name that is already taken replaces the earlier entry.
    controlli()[nome] = std::move(crea);
}

std::unique_ptr<Controllo> creaControllo(ContestoControllo& c) {
    // The base controls are registered once, on the first call to creaControllo. A control
    // registered earlier under a base name is replaced at that point.
    static const bool base = (registraControlliBase(), true);
    (void)base;
    // The lookup key is the name the field's kind gives through controllo().
    std::string nome(c.campo.tipo->controllo());
    auto it = controlli().find(nome);
    if (it == controlli().end())
        throw std::logic_error("no control registered for the field kind " + nome);
    return it->second(c);
}

void registraDialogo(const std::string& nome, ApriDialogo apri) {
    dialoghi()[nome] = std::move(apri);
}

const ApriDialogo* dialogoRegistrato(const std::string& nome) {
    auto it = dialoghi().find(nome);
    // Both an unregistered name and an entry holding an empty function give nullptr.
    return it == dialoghi().end() || !it->second ? nullptr : &it->second;
}

QString qsv(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace talven::editors
