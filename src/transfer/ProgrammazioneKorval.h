#pragma once
// Reading and writing the Korval panel image (ProgKorval) and the Volan image (RadioVolan).
// Each expects a logged-in session on a Korval document and returns true on success; on false
// `stato` tells the orchestration whether to stop (0) or to count the section (1, 3).

#include "link/Sessione.h"
#include "model/DocumentoTalven.h"

namespace talven {

// The document keeps its former image unless all eight blocks arrived. On success the document
// members are set from the new image (counts, communicator, power controllers, lite variant).
bool leggiProgrammazioneKorval(Sessione& s, DocumentoTalven& doc, int& stato);
// On success presenzaVolan becomes 1.
bool leggiProgrammazioneVolan(Sessione& s, DocumentoTalven& doc, int& stato);
bool scriviProgrammazioneKorval(Sessione& s, const DocumentoTalven& doc, int& stato);
bool scriviProgrammazioneVolan(Sessione& s, const DocumentoTalven& doc, int& stato);

// Sets the document members that follow ProgKorval (after a read).
void impostaMembriDaKorval(DocumentoTalven& doc, bool lite);

}  // namespace talven
