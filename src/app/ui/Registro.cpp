/*
 * Holds the process-wide registries that editor and command libraries fill at start-up and the
 * main view and frame query later. Each callback type has its own id-keyed map. Periodic checks
 * live in a list, choosers in a map keyed by kind name, and the search-result opener in a single
 * slot. Every table is a function-local static created on first use, so registrations made from
 * other translation units do not depend on static initialisation order.
 */
#include "app/ui/Registro.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace talven {

namespace {

// There is one map per distinct std::function type F. The four command aliases have different
// signatures, so they never share a map.
template <typename F>
std::map<int, F>& tabella() {
    static std::map<int, F> t;
    return t;
}

std::vector<std::function<void()>>& controlli() {
    static std::vector<std::function<void()>> c;
    return c;
}

template <typename F>
const F* cerca(int id) {
    auto& t = tabella<F>();
    auto it = t.find(id);
    // An id registered with an empty function reads as unregistered, so registering an empty
    // function effectively withdraws a command.
    return it == t.end() || !it->second ? nullptr : &it->second;
}

}  // namespace

void registraEditore(int id, ApriEditore f) {
    tabella<ApriEditore>()[id] = std::move(f);
}
void registraComandoProgrammazione(int id, ComandoProgrammazione f) {
    tabella<ComandoProgrammazione>()[id] = std::move(f);
}
void registraComandoEventi(int id, ComandoEventi f) {
    tabella<ComandoEventi>()[id] = std::move(f);
}
void registraComandoApplicazione(int id, ComandoApplicazione f) {
    tabella<ComandoApplicazione>()[id] = std::move(f);
}
void registraControlloPeriodico(std::function<void()> f) {
    // Empty checks are dropped here, so eseguiControlliPeriodici can call each entry without
    // testing it.
    if (f) controlli().push_back(std::move(f));
}

const ApriEditore* editoreRegistrato(int id) {
    return cerca<ApriEditore>(id);
}
const ComandoProgrammazione* comandoProgrammazione(int id) {
    return cerca<ComandoProgrammazione>(id);
}
const ComandoEventi* comandoEventi(int id) {
    return cerca<ComandoEventi>(id);
}
const ComandoApplicazione* comandoApplicazione(int id) {
    return cerca<ComandoApplicazione>(id);
}

namespace {
std::map<std::string, Sceglitore>& scelte() {
    static std::map<std::string, Sceglitore> s;
    return s;
}
}  // namespace

void registraScelta(const std::string& tipo, Sceglitore sceglitore) {
    scelte()[tipo] = std::move(sceglitore);
}

const Sceglitore* sceltaRegistrata(const std::string& tipo) {
    auto it = scelte().find(tipo);
    return it == scelte().end() || !it->second ? nullptr : &it->second;
}

namespace {
ApriVoce& apriVoce() {
    static ApriVoce a;
    return a;
}
}  // namespace

void registraApriVoce(ApriVoce apri) {
    apriVoce() = std::move(apri);
}

const ApriVoce* apriVoceRegistrato() {
    // An empty opener, including before any registration, yields nullptr instead of a callable
    // that would throw.
    return apriVoce() ? &apriVoce() : nullptr;
}

void eseguiControlliPeriodici() {
    // Checks run in registration order, on the caller's thread, each time a view's tick calls
    // this.
    for (auto& c : controlli()) c();
}

}  // namespace talven
