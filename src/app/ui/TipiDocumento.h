#pragma once
// The two document types of the workstation, configuration first. Each factory is defined beside
// its document class (the event document's in events/ui, which builds on this library).

#include <memory>
#include <vector>

#include "app/ui/Documento.h"

namespace talven {

std::unique_ptr<Documento> creaDocumentoKv();
std::unique_ptr<Documento> creaDocumentoEvn();  // events/ui

// The configuration template (129), then the event template (195).
std::vector<TipoDocumento> tipiDocumento();

}  // namespace talven
