#pragma once
// The register as JSON: talven-cli's --json output, and the export that moves the register to
// another machine and its import. Keys are English, as in talven-cli's other JSON; times are
// UTC in ISO 8601 ("2024-05-01T09:30:00.250Z"); names of models, carriers, kinds and outcomes
// are the keys of Impianto.h ("korval-lite", "gsm", "read", "ok").
//
// An export: {"format": "talven-sites", "version": 1, "sites": [SITE...]}, each SITE with
// "name", "uid", "customer", "address", "notes", "model", "link" {"carrier", "port", "device",
// "phone", "host", "net_port", "gprs_port", "remember_code"}, "documents" [{"path", "size",
// "sha256", "modified", "seen"}], "history" [{"kind", "start", "duration_ms", "carrier",
// "sections", "outcome", "message", "files"}], and "secrets" {"network-password",
// "user-code"} only when they were asked for.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "registro/Registro.h"

namespace talven {

nlohmann::ordered_json jsonImpianto(const Impianto& i);
nlohmann::ordered_json jsonOperazione(const Operazione& o);
nlohmann::ordered_json jsonRiga(const RigaImpianto& r);
std::string testoJson(const nlohmann::ordered_json& j);  // indented, invalid UTF-8 replaced

std::string esportaJson(const std::vector<ImpiantoCompleto>& impianti);
// Throws ErroreRegistro NonValido, naming what is wrong, for a text that is not an export of
// this format (or of a newer version), and for an installation that would not be valid.
std::vector<ImpiantoCompleto> importaJson(const std::string& testo);

// "2024-05-01T09:30:00.250Z" and back; nothing for a text that is not such a time.
std::string tempoIso(int64_t ms);
std::optional<int64_t> tempoDaIso(const std::string& testo);

}  // namespace talven
