/*
 * Moves the sections of a Vestra panel's programming between the link and the document's byte
 * image `progVestra`. Each read or write first clamps the range with limita, then opens the
 * section with apriSezione, which is refused over a network session, and then moves chunks. Range
 * and fixed-count sections travel as records encoded one by one through their single region's
 * layout. Other sections travel as one stream cut into the chunk sizes the section description
 * lists. After a read of the general or 500-functions section, counts and presence flags are
 * copied from the image into the document's own fields.
 */
#include "transfer/TrasferimentiVestra.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/Bytes.h"
#include "link/MessaggiCollegamento.h"
#include "transfer/Apertura.h"
#include "transfer/MessaggiTrasferimento.h"
#include "transfer/StatoTrasferimento.h"

namespace talven {

namespace {

// Maps the section's error kind to the message for a failed chunk; NessunaRisposta and any other
// value fall through to the generic no-answer message, which names the Vestra type.
std::string erroreSezione(const DescrizioneSezioneVestra& d) {
    switch (d.errore) {
        case ErroreSezione::ProblemiCon:
            return msg::kProblemiConVestra;
        case ErroreSezione::ProblemiConLa:
            return msg::kProblemiConLaVestra;
        case ErroreSezione::NessunaRisposta:
            break;
    }
    return msg::conNome(msg::kNessunaRisposta, kTipoVestra);
}

// A range section's records first..last as one region of the section's layout.
const Regione& regione(const DescrizioneSezioneVestra& d) {
    // Range and fixed-count sections are laid out as a single region, so the first region of the
    // write layout stands for all their records; this relies on the layout having at least one
    // region.
    return d.flussoScrittura.regioni().front();
}

// Clamps a range to the section's records; false when nothing is left.
bool limita(const DescrizioneSezioneVestra& d, uint32_t& primo, uint32_t& ultimo) {
    // Sections without a range have nothing to clamp and always proceed.
    if (!d.intervallo) return true;
    // A last number of 0 or one past the end means "up to the end". With massimo 2000, 5..0
    // becomes 5..2000, while 2500..0 becomes 2500..2000 and returns false.
    if (ultimo == 0 || ultimo > d.massimo) ultimo = d.massimo;
    if (primo < 1) primo = 1;
    return primo <= ultimo;
}

bool apriSezione(Sessione& s, const DescrizioneSezioneVestra& d, bool scrittura, uint32_t primo,
                 uint32_t ultimo, int& stato) {
    // Vestra sections cannot be moved over a network session; this stop is fatal, unlike the
    // refusals below.
    if (s.rete()) {
        s.canale().messaggio(kTitoloImpossibileProseguire, msg::kVestraNonInRete, Icona::Errore);
        stato = kStatoFatale;
        return false;
    }
    // The request starts with the section's read or write code as the session translates it. Range
    // sections append first and last as big-endian 16-bit numbers, giving 5 bytes: code, first (2)
    // and last (2).
    std::vector<uint8_t> richiesta{s.codice(scrittura ? d.scrittura : d.lettura)};
    if (d.intervallo) {
        richiesta.resize(5);
        scriviBE16(&richiesta[1], uint16_t(primo));
        scriviBE16(&richiesta[3], uint16_t(ultimo));
    }
    std::vector<uint8_t> r;
    // On a failed open, stato is left as apri set it; when apri succeeds, the first reply byte is
    // read as the panel's answer.
    if (!apri(s, richiesta, r, stato)) return false;
    // The panel can refuse the section by the code or by its version; both are the non-fatal
    // states the header lists, so the caller can go on with other sections.
    if (r[0] == codici::NonConsentitoDalCodice) {
        stato = kStatoNonConsentito;
        return false;
    }
    if (r[0] == codici::NonInQuestaVersione) {
        stato = kStatoNonInVersione;
        return false;
    }
    return true;
}

// Progress text: the section's own read or write text, or the generic wait message when it has
// none.
const char* testo(const DescrizioneSezioneVestra& d, bool scrittura) {
    const char* t = scrittura ? d.testoScrittura : d.testoLettura;
    return t ? t : msg::kAttenderePrego;
}

}  // namespace

std::vector<std::vector<uint8_t>> blocchiScritturaVestra(const DocumentoTalven& doc,
                                                         SezioneVestra sezione, uint32_t primo,
                                                         uint32_t ultimo) {
    const DescrizioneSezioneVestra& d = sezioneVestra(sezione);
    std::vector<std::vector<uint8_t>> blocchi;
    const auto& immagine = doc.progVestra.byte;
    // Range and fixed-count sections are sent as chunks of up to perBlocco records, each chunk led
    // by its record count. With perBlocco 10 and range 5..27, the chunks hold 5..14, 15..24 and
    // 25..27, with first bytes 10, 10 and 3. perBlocco must be at least 1 for the loop to advance.
    if (d.intervallo || d.conteggioFisso) {
        const Regione& r = regione(d);
        size_t dim = r.tracciato.dimensioneFilo();
        // A fixed-count section always sends all numeroRecord records of its region; the caller's
        // range only matters for range sections.
        uint32_t da = d.intervallo ? primo : 1;
        uint32_t a = d.intervallo ? ultimo : r.numeroRecord;
        if (!limita(d, da, a)) return blocchi;
        for (uint32_t n = da; n <= a; n += d.perBlocco) {
            uint32_t quanti = std::min(d.perBlocco, a - n + 1);
            std::vector<uint8_t> b(1 + quanti * dim);
            b[0] = uint8_t(quanti);
            // Records are numbered from 1 while offsetRecord counts from 0, hence n - 1.
            for (uint32_t i = 0; i < quanti; ++i)
                r.tracciato.versoFilo(immagine.data() + r.offsetRecord(n - 1 + i),
                                      b.data() + 1 + i * dim);
            blocchi.push_back(std::move(b));
        }
        return blocchi;
    }
    // Other sections encode the whole write layout into one stream and cut it, in order, into the
    // sizes listed in blocchiScrittura; those sizes must not add up to more than the stream
    // length.
    std::vector<uint8_t> flusso = d.flussoScrittura.versoFilo(immagine);
    size_t pos = 0;
    for (uint32_t dim : d.blocchiScrittura) {
        blocchi.emplace_back(flusso.begin() + pos, flusso.begin() + pos + dim);
        pos += dim;
    }
    return blocchi;
}

bool scriviSezioneVestra(Sessione& s, const DocumentoTalven& doc, SezioneVestra sezione, int& stato,
                         uint32_t primo, uint32_t ultimo) {
    const DescrizioneSezioneVestra& d = sezioneVestra(sezione);
    // A range that is empty after clamping counts as success: the link is not opened and nothing
    // is sent.
    if (!limita(d, primo, ultimo)) return true;
    if (!apriSezione(s, d, true, primo, ultimo, stato)) return false;
    auto blocchi = blocchiScritturaVestra(doc, sezione, primo, ultimo);
    UserChannel& c = s.canale();
    const char* t = testo(d, true);
    c.progresso(t, 0);
    // Progress counts records for range sections, since each chunk's first byte is its count, and
    // chunks otherwise. For the range 5..27, totale is 23 and the three chunks report 43%, 86% and
    // 100%.
    uint32_t inviati = 0, totale = d.intervallo ? ultimo - primo + 1 : uint32_t(blocchi.size());
    for (const auto& b : blocchi) {
        // The first chunk that fails ends the write through fallisci with the section's error
        // message; chunks already sent stay on the panel.
        if (!inviaBlocco(s, b)) return fallisci(s, erroreSezione(d), stato);
        inviati += d.intervallo ? b[0] : 1;
        c.progresso(t, int(inviati * 100 / totale));
    }
    return true;
}

bool leggiSezioneVestra(Sessione& s, DocumentoTalven& doc, SezioneVestra sezione, int& stato,
                        uint32_t primo, uint32_t ultimo) {
    const DescrizioneSezioneVestra& d = sezioneVestra(sezione);
    if (!limita(d, primo, ultimo)) return true;
    if (!apriSezione(s, d, false, primo, ultimo, stato)) return false;
    UserChannel& c = s.canale();
    const char* t = testo(d, false);
    c.progresso(t, 0);
    auto& immagine = doc.progVestra.byte;
    std::vector<uint8_t> dati;

    // There are three chunk framings. Fixed-count over a modem is bare records, exactly attesi *
    // dim bytes. Fixed-count otherwise is a next-chunk request answered by a count byte equal to
    // attesi plus the records. Range sections get a count byte of at most attesi, and the size
    // must match that count.
    if (d.intervallo || d.conteggioFisso) {
        const Regione& r = regione(d);
        size_t dim = r.tracciato.dimensioneFilo();
        uint32_t da = d.intervallo ? primo : 1;
        uint32_t a = d.intervallo ? ultimo : r.numeroRecord;
        // The range was already clamped by limita, so a >= da here and totale is at least 1
        // whenever the loop runs.
        uint32_t totale = a - da + 1;
        for (uint32_t n = da; n <= a;) {
            uint32_t attesi = std::min(d.perBlocco, a - n + 1);
            bool ok;
            size_t inizio = 1;  // where the records begin in the chunk
            if (d.conteggioFisso && s.modem()) {
                // Over a modem inputs and groups arrive without their count byte.
                ok = s.leggiMultiplo(dati, attesi * dim) && dati.size() == attesi * dim;
                inizio = 0;
            } else if (d.conteggioFisso) {
                ok = s.scambia({codici::kProssimoBlocco}, dati) &&
                     dati.size() == 1 + attesi * dim && dati[0] == attesi;
            } else {
                ok = (s.modem() ? s.leggiContato(dati, dim)
                                : s.scambia({codici::kProssimoBlocco}, dati)) &&
                     !dati.empty() && dati.size() == 1 + dati[0] * dim && dati[0] <= attesi;
            }
            if (!ok) return fallisci(s, erroreSezione(d), stato);
            // A bare chunk supplies exactly attesi records; otherwise the count byte says how many
            // came. A range chunk may bring fewer than were asked for, and n advances by arrivati
            // so the next request covers the rest. For range 1..25, perBlocco 10 and chunks of 10,
            // 7 and 8, n goes 1, 11, 18, 26 and progress shows 40%, 68% and 100%.
            uint32_t arrivati = inizio == 0 ? attesi : dati[0];
            // A chunk without records would never reach the end of the range.
            if (arrivati == 0) return fallisci(s, msg::kBloccoVuoto, stato);
            // Each record is decoded straight into the image, so the chunks that arrived before a
            // failure stay stored.
            for (uint32_t i = 0; i < arrivati; ++i)
                r.tracciato.daFilo(dati.data() + inizio + i * dim,
                                   immagine.data() + r.offsetRecord(n - 1 + i));
            n += arrivati;
            c.progresso(t, int((n - da) * 100 / totale));
        }
    } else {
        // Each chunk is received at its expected size from blocchiLettura and appended to the
        // stream. The partial stream is decoded into the image again after every chunk, so what
        // has arrived is stored even if a later chunk fails.
        std::vector<uint8_t> flusso;
        const auto& blocchi = d.blocchiLettura;
        for (size_t i = 0; i < blocchi.size(); ++i) {
            if (!riceviBlocco(s, dati, blocchi[i])) return fallisci(s, erroreSezione(d), stato);
            flusso.insert(flusso.end(), dati.begin(), dati.end());
            d.flussoLettura.daFiloParziale(flusso, immagine);
            c.progresso(t, int((i + 1) * 100 / blocchi.size()));
        }
    }

    // Only these two sections refresh document fields from the image: the counts of input and
    // output expansions and terminals, plus Telmod presence, from the general section, and
    // communicator presence from the 500-functions section.
    if (sezione == SezioneVestra::Generali) {
        doc.numEspansioniInput = doc.progVestra.leggi16(vestra::kNumEspansioniInput);
        doc.numEspansioniOutput = doc.progVestra.leggi16(vestra::kNumEspansioniOutput);
        doc.numTerminali = doc.progVestra.leggi16(vestra::kNumTerminali);
        doc.presenzaTelmod = doc.progVestra.leggi8(vestra::kPresenzaTelmod);
    } else if (sezione == SezioneVestra::Funzioni500) {
        doc.presenzaComunicatore = doc.progVestra.leggi8(vestra::kPresenzaComunicatore);
    }
    return true;
}

}  // namespace talven
