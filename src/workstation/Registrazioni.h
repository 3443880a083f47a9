#pragma once
// Attaches the windows of every ui library to the workstation (Registro.h).

namespace talven {

void registraFinestre();

}  // namespace talven
