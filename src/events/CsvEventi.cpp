/*
 * Turns the events a list shows into CSV text and writes it to disk. csvEventi emits a header row
 * in the interface language, then one row per selected area in document order; aggiungiRiga passes
 * each field through campoCsv. salvaCsvEventi converts that text to bytes, hands it to
 * scriviFileAtomico and turns a failure into a message.
 */
#include "events/CsvEventi.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/Impostazioni.h"
#include "common/AtomicFile.h"
#include "events/DettagliEvento.h"
#include "events/MessaggiEventi.h"
#include "events/SommarioEvento.h"
#include "events/ValoriEvento.h"
#include "text/Lingua.h"

namespace talven {

namespace {

struct Intestazione {
    const char* italiano;
    const char* inglese;
};

constexpr Intestazione kIntestazioni[] = {
    {"Numero", "Number"}, {"Data", "Date"},    {"Ora", "Time"},
    {"Codice", "Code"},   {"Evento", "Event"}, {"Dettagli", "Details"},
};

// Every row ends with CR LF, the header and the last row included.
void aggiungiRiga(std::string& out, const std::vector<std::string>& campi) {
    for (size_t i = 0; i < campi.size(); ++i) {
        if (i > 0) out += ',';
        out += campoCsv(campi[i]);
    }
    out += "\r\n";
}

}  // namespace

// A field with no comma, quote, CR or LF is returned unchanged. Otherwise it is wrapped in quotes
// with each quote doubled, so a"b becomes "a""b".
std::string campoCsv(const std::string& testo) {
    if (testo.find_first_of(",\"\r\n") == std::string::npos) return testo;
    std::string out = "\"";
    for (char c : testo) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string csvEventi(const DocumentoEventi& doc, const ListaEventi& lista) {
    std::string out;
    std::vector<std::string> campi;
    const bool inglese = impostazioni().lingua == Inglese;
    for (const auto& t : kIntestazioni) campi.emplace_back(inglese ? t.inglese : t.italiano);
    aggiungiRiga(out, campi);

    // The loop is capped at kMassimoEventi even when the document's count is larger.
    const int n = std::min<int>(doc.numeroEventi, kMassimoEventi);
    for (int i = 0; i < n; ++i) {
        // Unselected areas are skipped but still use up their numbers, because the number column
        // is i + 1 from the area's index.
        if (!lista.selezionato(i)) continue;
        const Evento& evento = doc.eventi[size_t(i)];
        // All six fields are reset for each row, so a previous event's date or details never carry
        // over to an empty area.
        campi.assign(std::size(kIntestazioni), std::string());
        dettagli::aggiungiNumero(campi[0], int64_t(i) + 1);
        if (areaVuotaNellaLista(evento)) {
            campi[4] = kTestoAreaVuota;
        } else {
            const CampiEvento c = scompattaEvento(evento);
            dettagli::aggiungiData(campi[1], c);
            dettagli::aggiungiOra(campi[2], c);
            dettagli::aggiungiNumero(campi[3], c.codice);
            campi[4] = testoSommario(c.codice, doc.tipoCentrale);
            for (const std::string& riga : righeDettagli(doc, i)) {
                // Detail lines are joined by line feeds inside one field, which campoCsv then
                // quotes.
                if (!campi[5].empty()) campi[5] += '\n';
                campi[5] += riga;
            }
        }
        aggiungiRiga(out, campi);
    }
    return out;
}

bool salvaCsvEventi(const std::string& percorso, const DocumentoEventi& doc,
                    const ListaEventi& lista, std::string& errore) {
    const std::string testo = csvEventi(doc, lista);
    std::string motivo;
    // The string is copied byte for byte, so the file holds exactly the bytes csvEventi produced.
    if (scriviFileAtomico(percorso, std::vector<uint8_t>(testo.begin(), testo.end()),
                          Accesso::ComeEra, &motivo))
        return true;
    // errore is written only on failure; on success it keeps what the caller passed.
    errore = conMotivo(msg::kCsvNonScrivibile, motivo);
    return false;
}

}  // namespace talven
