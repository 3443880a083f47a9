#pragma once
// The listed events as a CSV file for a spreadsheet: comma-separated fields, a field quoted when
// it holds a comma, a quote, a line feed or a carriage return (quotes doubled inside), records
// ended by CR LF, UTF-8 text.
//
// A header row, then one row per event of the list, in list order: the event's number, date
// (dd/mm/yy) and time (hh:mm:ss) as the list shows them, its code, the list's text, and the lines
// of its details (those of the details window after the title, one per line inside the field).
// An area without a valid event has only its number and the list's text.

#include <string>

#include "events/DocumentoEventi.h"
#include "events/SelezioneEventi.h"

namespace talven {

// One field as CSV writes it.
std::string campoCsv(const std::string& testo);

// The whole CSV text of the events `lista` shows; the header and the details' labels follow the
// interface language.
std::string csvEventi(const DocumentoEventi& doc, const ListaEventi& lista);

// Writes csvEventi through a temporary file and a rename; false with the message in `errore` when
// the file could not be written, the previous file then untouched.
bool salvaCsvEventi(const std::string& percorso, const DocumentoEventi& doc,
                    const ListaEventi& lista, std::string& errore);

}  // namespace talven
