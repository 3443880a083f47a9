#pragma once
// The two document types of the workstation, configuration first. Each factory lives beside its
// document class so that this header needs neither the image nor the event memory.

#include <memory>
#include <vector>

#include "app/ui/Documento.h"

namespace talven {

std::unique_ptr<Documento> creaDocumentoKv();
std::unique_ptr<Documento> creaDocumentoEvn();  // events/ui

// The configuration template (129), then the event template (195).
std::vector<TipoDocumento> tipiDocumento();

}  // namespace talven
