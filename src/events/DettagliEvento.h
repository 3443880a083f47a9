#pragma once
// The long description of one event record: the full form shown by the details window (a text
// with embedded line breaks, each "\n "), and the compact form used by event printing (a first
// line and, for some codes, a second one). Labels pass through the text catalogue, so the
// interface language in the settings chooses Italian or English.

#include <string>
#include <vector>

#include "events/DocumentoEventi.h"

namespace talven {

// The full form of record `indice` (0-based) of the document; empty for an index outside the
// document's buffer.
std::string descriviEvento(const DocumentoEventi& doc, int indice);

// The lines of the full form that belong to the record's code, after its title: each without its
// leading space and with the padding of names trimmed ("Nome ingresso: Porta"); none for an empty
// area, a code without lines or an index outside the buffer.
std::vector<std::string> righeDettagli(const DocumentoEventi& doc, int indice);

struct DescrizioneCompatta {
    std::string primaRiga;
    std::string secondaRiga;  // often empty
};

// The compact form of record `indice`: its header (number, date, time) and the code's pieces.
DescrizioneCompatta descriviEventoCompatto(const DocumentoEventi& doc, int indice);

}  // namespace talven
