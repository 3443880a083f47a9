#include "editors/network/Rete.h"

#include "editors/pattern/Righe.h"
#include "editors/security/AbbinamentoNumeri.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

// The local-network interface in ProgKorval.
constexpr uint32_t kOpzioniRete = 13418;  // option byte, rebuilt from its five boxes
constexpr uint32_t kIp = 13419;           // four octets, first first
constexpr uint32_t kPorta = 13424;        // u16
constexpr uint32_t kOwner = 13426;        // 8 characters
constexpr uint32_t kDevice = 13434;       // 8 characters
constexpr uint32_t kIpDdns = 13442;       // four octets
constexpr uint32_t kPortaDdns = 13446;    // u16
constexpr uint32_t kPassword = 13448;     // 6 characters
constexpr uint32_t kModBus = 15698;       // option byte, rebuilt from its two boxes
// Remote supervision, ProgKorval.
constexpr uint32_t kTimeoutOmbrix = 15536;
constexpr uint32_t kTimeoutRing = 15538;
// The GPRS connection in the communicator block. Its texts are single bytes; the port is
// little-endian in the image, as the peripheral transfer converts it (the numbers of the block
// before it are big-endian).
constexpr uint32_t kNumeriConnessione = 420;  // set of numbers, 3 bytes
constexpr uint32_t kAccessPoint = 429;        // 20 characters
constexpr uint32_t kDynaDns = 449;            // 20 characters
constexpr uint32_t kPortaGprs = 470;          // u16, little-endian

}  // namespace

DefEditore definizioneLan() {
    DefEditore e;
    e.titolo = kTitoloLan;
    auto& c = e.campi;
    c.push_back(bit("lanAttiva", at(kOpzioniRete, 1), 0x01, "Lan attiva", 0));
    c.push_back(bit("dhcpAttivo", at(kOpzioniRete, 1), 0x02, "DHCP attivo", 0));
    c.push_back(bit("ddnsAttivo", at(kOpzioniRete, 1), 0x04, "DDNS attivo", 0));
    c.push_back(bit("servizioAutoLs", at(kOpzioniRete, 1), 0x08, "Servizio auto LS", 0));
    c.push_back(
        bit("abilitazioneTemporizzata", at(kOpzioniRete, 1), 0x10, "Abilitazione temporizzata", 0));
    c.push_back(nome("password", byteA(kPassword, 6), "Password", 0));
    inRiquadro(c, "Generali",
               {indirizzoIp("ip", byteA(kIp, 4), "IP", 0),
                numero("porta", at(kPorta, 2), "Port", 0, 0, 65535)});
    inRiquadro(c, "DHCP",
               {nome("owner", byteA(kOwner, 8), "Owner", 0),
                nome("device", byteA(kDevice, 8), "Device", 0)});
    inRiquadro(c, "DDNS",
               {indirizzoIp("ipDdns", byteA(kIpDdns, 4), "IP", 0),
                numero("portaDdns", at(kPortaDdns, 2), "Port", 0, 0, 65535)});
    c.push_back(bit("modBus", at(kModBus, 1), 0x01, "Attiva protocollo ModBus TCP/IP", 0));
    c.push_back(bit("variazioneUscite", at(kModBus, 1), 0x02,
                    "Consenti variazione stato uscite periferiche", 0));
    e.ricostruiti = {at(kOpzioniRete, 1), at(kModBus, 1)};
    return e;
}

DefEditore definizioneGprs() {
    DefEditore e;
    e.titolo = kTitoloGprs;
    auto& c = e.campi;
    c.push_back(
        nome("accessPoint", byteA(kAccessPoint, 20).in(Area::Comunicatore), "Access Point", 0));
    inRiquadro(c, "Server ricezione allarmi",
               {nome("dynaDns", byteA(kDynaDns, 20).in(Area::Comunicatore), "dynaDNS", 0),
                numero("porta", at(kPortaGprs, 2).in(Area::Comunicatore), "Port", 0, 0, 65535)});
    // The set is shown here and changed by the button's dialog, which stores it at once.
    c.push_back(
        numeriAbbinati(kCampoNumeriConnessione, kNumeriConnessione, "Numeri abbinati", 0, ""));
    c.push_back(pulsante("numeriAbbinati", "Numeri abbinati alla richiesta di connessione", 0,
                         DefPulsante{kDialogoAbbinamentoNumeri, {}}));
    return e;
}

DefEditore definizioneSupervisioneRemota() {
    DefEditore e;
    e.titolo = kTitoloSupervisioneRemota;
    e.campi = {numero("timeoutOmbrix", at(kTimeoutOmbrix, 2), "Timeout connessione Ombrix (minuti)",
                      0, 0, 65535),
               numero("timeoutRing", at(kTimeoutRing, 2), "Timeout RING sopravvivenza (minuti)", 0,
                      0, 65535)};
    return e;
}

std::unique_ptr<ModelloEditore> apriLan(DocumentoTalven& doc, std::function<void()> segna) {
    return apriModello(definizioneLan(), Immagine(doc), 0, std::move(segna));
}

std::unique_ptr<ModelloEditore> apriGprs(DocumentoTalven& doc, std::function<void()> segna) {
    return apriModello(definizioneGprs(), Immagine(doc), 0, std::move(segna));
}

std::unique_ptr<ModelloEditore> apriSupervisioneRemota(DocumentoTalven& doc,
                                                       std::function<void()> segna) {
    return apriModello(definizioneSupervisioneRemota(), Immagine(doc), 0, std::move(segna));
}

void aggiungiSezioniRete(std::vector<Sezione>& sezioni) {
    sezioni.push_back(sezioneSingola("lan", kTitoloLan, Korval, apriLan));
    sezioni.push_back(sezioneSingola("gprs", kTitoloGprs, Entrambi, apriGprs));
    sezioni.push_back(sezioneSingola("remote-supervision", kTitoloSupervisioneRemota, Korval,
                                     apriSupervisioneRemota));
}

}  // namespace talven::editors
