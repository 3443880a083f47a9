// The usual controls of the generic editor dialog: edits, lists, check boxes, radio buttons,
// rows of check boxes, a value picked in a chooser (in one of several modes), times of day and of
// the week, dates, and a button that opens another dialog.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ui/Messaggi.h"
#include "app/ui/Registro.h"
#include "app/ui/TestiApp.h"
#include "editors/pattern/Messaggi.h"
#include "editors/pattern/Righe.h"
#include "editors/ui/Controlli.h"
#include "editors/ui/DialogoEditore.h"
#include "text/Lingua.h"

namespace talven::editors {

// Builds the editor dialog's standard controls, one per field, and registers a factory for each
// under its kind name. Every control keeps the model, the field definition and the dialog's change
// callback in Base. Input writes through to the model and then calls the callback. mostra reads
// the model back into the widgets under a silence flag, so a redraw writes nothing back. abilita
// turns input on and off, fuoco names the widget to focus, and conEtichetta says whether the
// dialog puts a caption beside the control; registraControlliBase must run before any of these
// kinds can be built.
void registraControlloRighe();

namespace {

// What every control keeps: the model, its field and the dialog's change callback.
class Base : public Controllo {
  public:
    // Holds references to the model and the field definition, so both must outlive the control;
    // only the key is copied.
    explicit Base(ContestoControllo& c)
        : m_(c.modello),
          c_(c.campo),
          chiave_(c.campo.chiave),
          dialogo_(c.dialogo),
          cambiato_(c.cambiato) {}

  protected:
    // Shows the value of a field without calling back into the model.
    template <typename F>
    void inSilenzio(F&& f) {
        // The previous flag is restored rather than cleared, so a silent step run inside another
        // silent step leaves the outer one still silent.
        bool prima = silenzio_;
        silenzio_ = true;
        f();
        silenzio_ = prima;
    }
    // Every write a control makes to the model ends with this call; while silenced, the dialog
    // hears of nothing.
    void segnala() {
        if (!silenzio_) cambiato_();
    }
    bool silenzio_ = false;
    ModelloEditore& m_;
    const DefCampo& c_;
    std::string chiave_;
    QWidget* dialogo_;
    std::function<void()> cambiato_;
};

class Edit : public Base {
  public:
    explicit Edit(ContestoControllo& c) : Base(c), edit_(new QLineEdit(c.dialogo)) {
        edit_->setObjectName(qsv(chiave_));
        const TipoCampo& t = *c_.tipo;
        // With a maximum length, the edit is at least as wide as that many letters M plus two,
        // counting at most 34 of them: n = 10 gives 12 Ms, n = 80 gives 36. A field without a
        // maximum is held to 100 pixels.
        if (int n = t.lunghezzaMassima()) {
            edit_->setMaxLength(n);
            // Room for the whole text.
            edit_->setMinimumWidth(
                edit_->fontMetrics().horizontalAdvance(QString(std::min(n, 34) + 2, 'M')));
        } else {
            edit_->setMaximumWidth(100);
        }
        if (!t.suggerimento().empty()) edit_->setToolTip(qsv(t.suggerimento()));
        // textEdited comes only from typing, never from setText, so forcing capitals below does
        // not run this handler again. Setting the text moves the cursor to the end, which is why
        // the position is saved and put back.
        QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](QString testo) {
            if (c_.tipo->soloMaiuscole() && testo != testo.toUpper()) {
                int cursore = edit_->cursorPosition();
                testo = testo.toUpper();
                edit_->setText(testo);
                edit_->setCursorPosition(cursore);
            }
            m_.impostaTesto(chiave_, testo.toStdString());
            segnala();
        });
    }
    QWidget* widget() override { return edit_; }
    QWidget* fuoco() override { return edit_; }
    void abilita(bool on) override { edit_->setEnabled(on); }
    void mostra() override {
        const Valore& v = m_.valore(chiave_);
        // What the person is still typing stays as typed.
        if (!v.valido) return;
        // If the typed text already reads back as the model's value, the person's own spelling is
        // kept instead of the field's formatted text; an empty edit is always refilled from the
        // model.
        Valore mostrato = c_.tipo->daTesto(edit_->text().toStdString(), m_.contesto());
        if (mostrato.valido && mostrato.numero == v.numero && mostrato.testo == v.testo &&
            !edit_->text().isEmpty())
            return;
        inSilenzio([&] { edit_->setText(qsv(m_.testoCampo(chiave_))); });
    }

  private:
    QLineEdit* edit_;
};

class Lista : public Base {
  public:
    explicit Lista(ContestoControllo& c) : Base(c), lista_(new QComboBox(c.dialogo)) {
        lista_->setObjectName(qsv(chiave_));
        // The combo also reports index changes caused by clear, addItem and setCurrentIndex; those
        // happen inside mostra's silence and are dropped here. Index -1 (nothing chosen) stores no
        // code.
        QObject::connect(lista_, &QComboBox::currentIndexChanged, lista_, [this](int i) {
            if (silenzio_) return;
            m_.impostaCodice(
                chiave_, i < 0 ? std::nullopt : std::optional<int>(lista_->itemData(i).toInt()));
            segnala();
        });
    }
    QWidget* widget() override { return lista_; }
    QWidget* fuoco() override { return lista_; }
    void abilita(bool on) override { lista_->setEnabled(on); }
    void mostra() override {
        inSilenzio([&] {
            // Entries that follow another field are asked again each time.
            std::vector<VoceMostrata> voci = m_.voci(chiave_);
            // The list is rebuilt only when the count, a text or a code differs; the size test
            // comes first, so uguali runs only on lists of equal length.
            if (voci.size() != size_t(lista_->count()) || !uguali(voci)) {
                lista_->clear();
                for (const VoceMostrata& v : voci)
                    lista_->addItem(qsv(v.testo), qlonglong(v.codice));
            }
            auto codice = m_.codiceMostrato(chiave_);
            // A code that is not among the entries makes findData return -1, which shows no entry.
            lista_->setCurrentIndex(codice ? lista_->findData(qlonglong(*codice)) : -1);
        });
    }

  private:
    bool uguali(const std::vector<VoceMostrata>& voci) const {
        for (size_t i = 0; i < voci.size(); ++i)
            if (lista_->itemText(int(i)) != qsv(voci[i].testo) ||
                lista_->itemData(int(i)).toLongLong() != voci[i].codice)
                return false;
        return true;
    }
    QComboBox* lista_;
};

class Casella : public Base {
  public:
    explicit Casella(ContestoControllo& c)
        : Base(c), casella_(new QCheckBox(qsv(c.modello.etichetta(c.campo)), c.dialogo)) {
        casella_->setObjectName(qsv(chiave_));
        // A tick stores 1 and an empty box stores 0; mostra treats any non-zero number as ticked.
        QObject::connect(casella_, &QCheckBox::toggled, casella_, [this](bool on) {
            if (silenzio_) return;
            m_.impostaNumero(chiave_, on ? 1 : 0);
            segnala();
        });
    }
    QWidget* widget() override { return casella_; }
    bool conEtichetta() const override { return false; }
    QWidget* fuoco() override { return casella_; }
    void abilita(bool on) override { casella_->setEnabled(on); }
    void impostaEtichetta(const QString& t) override { casella_->setText(t); }
    void mostra() override {
        inSilenzio([&] { casella_->setChecked(m_.numero(chiave_) != 0); });
    }

  private:
    QCheckBox* casella_;
};

class Radio : public Base {
  public:
    explicit Radio(ContestoControllo& c) : Base(c), colonna_(new QWidget(c.dialogo)) {
        auto* v = new QVBoxLayout(colonna_);
        v->setContentsMargins(0, 0, 0, 0);
        gruppo_ = new QButtonGroup(colonna_);
        int k = 0;
        // One radio button per entry, named by the key plus its position (key0, key1, and so on),
        // all in one exclusive group.
        for (const VoceMostrata& voce : m_.voci(chiave_)) {
            auto* r = new QRadioButton(qsv(voce.testo), colonna_);
            r->setObjectName(qsv(chiave_ + std::to_string(k++)));
            v->addWidget(r);
            bottoni_.push_back({r, voce.codice});
            gruppo_->addButton(r);
            int64_t codice = voce.codice;
            // A change of choice toggles both the button losing its check and the one gaining it;
            // only the one gaining it writes its code.
            QObject::connect(r, &QRadioButton::toggled, r, [this, codice](bool on) {
                if (silenzio_ || !on) return;
                m_.impostaNumero(chiave_, codice);
                segnala();
            });
        }
    }
    QWidget* widget() override { return colonna_; }
    bool conEtichetta() const override { return !c_.didascalia.empty(); }
    QWidget* fuoco() override { return bottoni_.empty() ? colonna_ : bottoni_.front().first; }
    void abilita(bool on) override {
        // Each button also follows the model's rule for its own entry, so one entry can be off
        // while the others take input.
        for (auto& [r, codice] : bottoni_) r->setEnabled(on && m_.voceAbilitata(c_, codice));
    }
    void mostra() override {
        inSilenzio([&] {
            auto codice = m_.codiceMostrato(chiave_);
            // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted
            // while the buttons are set; with no code, all of them end up unchecked.
            gruppo_->setExclusive(false);
            for (auto& [r, c] : bottoni_) r->setChecked(codice && *codice == c);
            gruppo_->setExclusive(true);
        });
    }

  private:
    QWidget* colonna_;
    QButtonGroup* gruppo_;
    std::vector<std::pair<QRadioButton*, int64_t>> bottoni_;
};

// Check boxes over the bits of one number, eight to a row.
class Caselle : public Base {
  public:
    explicit Caselle(ContestoControllo& c) : Base(c), griglia_(new QWidget(c.dialogo)) {
        auto* g = new QGridLayout(griglia_);
        g->setContentsMargins(0, 0, 0, 0);
        int k = 0;
        for (const VoceMostrata& voce : m_.voci(chiave_)) {
            auto* b = new QCheckBox(qsv(voce.testo), griglia_);
            b->setObjectName(qsv(chiave_ + voce.testo));
            // Entry k goes to row k / 8, column k % 8: the tenth entry (k = 9) lands in row 1,
            // column 1.
            g->addWidget(b, k / 8, k % 8);
            ++k;
            caselle_.push_back({b, voce.codice});
            int64_t bit = voce.codice;
            // Each entry's code is a bit position; ticking sets that bit and unticking clears it,
            // leaving the other bits alone. With the number 1 and code 3, ticking gives 9 and
            // unticking gives 1 again.
            QObject::connect(b, &QCheckBox::toggled, b, [this, bit](bool on) {
                if (silenzio_) return;
                int64_t v = m_.numero(chiave_);
                m_.impostaNumero(chiave_,
                                 on ? (v | (int64_t(1) << bit)) : (v & ~(int64_t(1) << bit)));
                segnala();
            });
        }
    }
    QWidget* widget() override { return griglia_; }
    bool conEtichetta() const override { return !c_.didascalia.empty(); }
    QWidget* fuoco() override { return caselle_.empty() ? griglia_ : caselle_.front().first; }
    void abilita(bool on) override {
        for (auto& [b, bit] : caselle_) b->setEnabled(on);
    }
    void mostra() override {
        inSilenzio([&] {
            int64_t v = m_.numero(chiave_);
            // A box is ticked exactly when its bit is set in the number.
            for (auto& [b, bit] : caselle_) b->setChecked((v >> bit) & 1);
        });
    }
    // Returns the boxes in entry order; the grid still owns them.
    std::vector<QCheckBox*> caselle() const {
        std::vector<QCheckBox*> r;
        for (auto& [b, bit] : caselle_) r.push_back(b);
        return r;
    }

  private:
    QWidget* griglia_;
    std::vector<std::pair<QCheckBox*, int64_t>> caselle_;
};

// A read-only text and a button that opens the chooser the field's kind names.
class Riferimento : public Base {
  public:
    explicit Riferimento(ContestoControllo& c) : Base(c), riga_(new QWidget(c.dialogo)) {
        auto* h = new QHBoxLayout(riga_);
        h->setContentsMargins(0, 0, 0, 0);
        testo_ = new QLineEdit(riga_);
        testo_->setObjectName(qsv(chiave_));
        testo_->setReadOnly(true);
        testo_->setFocusPolicy(Qt::NoFocus);
        // The text takes no focus and is never typed into; its width is a fixed sample text
        // measured in the edit's font.
        testo_->setMinimumWidth(testo_->fontMetrics().horizontalAdvance("Uto/Utra 256 Out 16  "));
        // The kind supplies the button text: a catalogue id above zero translates it, otherwise
        // the text is used as written.
        auto [italiano, id] = c_.tipo->pulsante();
        pulsante_ = new QPushButton(qsv(id > 0 ? testoLingua(italiano, id) : italiano), riga_);
        pulsante_->setObjectName(qsv("cambia_" + chiave_));
        // A button that carries the field's own caption (over two lines: "Segnalazioni" / "su
        // Prisma") names the field: it comes first, and no caption stands beside it.
        QString suUnaRiga = qsv(std::string(italiano)).replace('\n', ' ');
        nominaCampo_ = !italiano.empty() && suUnaRiga == qsv(c_.didascalia);
        if (nominaCampo_) h->addWidget(pulsante_);
        h->addWidget(testo_, 1);
        if (!nominaCampo_) h->addWidget(pulsante_);
        // A value another button of the editor picks shows no button of its own.
        pulsante_->setVisible(!italiano.empty());
        QObject::connect(pulsante_, &QPushButton::clicked, pulsante_, [this] { scegli(); });
    }
    QWidget* widget() override { return riga_; }
    bool conEtichetta() const override { return !nominaCampo_; }
    QWidget* fuoco() override { return pulsante_; }
    void abilita(bool on) override {
        testo_->setEnabled(on);
        pulsante_->setEnabled(on);
    }
    // A read-only text raises no edit signals, so it is refreshed without silence.
    void mostra() override { testo_->setText(qsv(m_.testoCampo(chiave_))); }

    // Asks the model what to choose; no request means nothing to pick, and no message is shown.
    // Without a chooser registered for the request's kind, an error is shown. A cancelled chooser
    // changes nothing, while an answer goes to the model, which turns it into the value, and is
    // then shown and reported.
    void scegli() {
        auto r = m_.richiestaScelta(chiave_);
        if (!r) return;
        const Sceglitore* s = sceltaRegistrata(r->tipo);
        if (!s) {
            mostraMessaggio(dialogo_, qs(kTitoloComandoNonEseguibile), qs(kDialogoNonDisponibile),
                            Icona::Errore);
            return;
        }
        if (auto scelto = (*s)(dialogo_, *r)) {
            m_.rispostaScelta(chiave_, *scelto);
            mostra();
            segnala();
        }
    }

  protected:
    QWidget* riga_;
    QLineEdit* testo_;
    QPushButton* pulsante_;
    bool nominaCampo_ = false;
};

// A value in one of several modes: a radio button per mode, then the value's text and the button
// that opens the current mode's chooser. Picking a mode opens that mode's chooser on the mode
// alone; the value changes only when it answers OK, and the button of the value's mode stays
// checked otherwise.
class SceltaModi : public Riferimento {
  public:
    // The inherited text-and-button row is moved under the mode buttons. The mode buttons are not
    // auto-exclusive and share no group, so only mostra sets their checks. They react to clicked,
    // which setChecked does not emit, so mostra cannot start a choice.
    explicit SceltaModi(ContestoControllo& c) : Riferimento(c), colonna_(new QWidget(c.dialogo)) {
        auto* v = new QVBoxLayout(colonna_);
        v->setContentsMargins(0, 0, 0, 0);
        int k = 0;
        for (const VoceMostrata& voce : m_.voci(chiave_)) {
            auto* r = new QRadioButton(qsv(voce.testo), colonna_);
            r->setObjectName(qsv(chiave_ + std::to_string(k++)));
            r->setAutoExclusive(false);
            v->addWidget(r);
            bottoni_.push_back({r, voce.codice});
            int64_t modo = voce.codice;
            QObject::connect(r, &QRadioButton::clicked, r, [this, modo] { scegliModo(modo); });
        }
        riga_->setParent(colonna_);
        v->addWidget(riga_);
    }
    QWidget* widget() override { return colonna_; }
    bool conEtichetta() const override { return !c_.didascalia.empty(); }
    void abilita(bool on) override {
        Riferimento::abilita(on);
        for (auto& [r, modo] : bottoni_) r->setEnabled(on);
    }
    // The checked mode is the value's displayed code; with no code, every mode is unchecked.
    void mostra() override {
        Riferimento::mostra();
        auto modo = m_.codiceMostrato(chiave_);
        for (auto& [r, codice] : bottoni_) r->setChecked(modo && *modo == codice);
    }

  private:
    // The mode is written first so that the model's request names that mode's chooser. A missing
    // chooser or a cancel puts the saved value back whole. Either way mostra runs to undo the
    // check the click put on the radio, and the dialog hears only of a real answer.
    void scegliModo(int64_t modo) {
        Valore prima = m_.valore(chiave_);
        m_.impostaNumero(chiave_, modo);
        auto r = m_.richiestaScelta(chiave_);
        const Sceglitore* s = r ? sceltaRegistrata(r->tipo) : nullptr;
        std::optional<uint32_t> scelto;
        if (!s)
            mostraMessaggio(dialogo_, qs(kTitoloComandoNonEseguibile), qs(kDialogoNonDisponibile),
                            Icona::Errore);
        else
            scelto = (*s)(dialogo_, *r);
        if (scelto)
            m_.rispostaScelta(chiave_, *scelto);
        else
            m_.impostaValore(chiave_, prima);
        mostra();
        if (scelto) segnala();
    }
    QWidget* colonna_;
    std::vector<std::pair<QRadioButton*, int64_t>> bottoni_;
};

// A two-character edit, four digits plus 12 pixels wide; used for hours, minutes and the day of a
// date.
QLineEdit* campoOra(QWidget* genitore, const std::string& nome) {
    auto* e = new QLineEdit(genitore);
    e->setObjectName(qsv(nome));
    e->setMaxLength(2);
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance("0000") + 12);
    return e;
}

// The caption of one part of a time ("Ore", "minuti"), named so that a dialog can find it.
QLabel* etichettaParte(QWidget* genitore, const std::string& nome, const Didascalia& d) {
    auto* l = new QLabel(qsv(d.testo()), genitore);
    l->setObjectName(qsv(nome));
    return l;
}

// A list of the entries, each holding its code.
QComboBox* listaVoci(QWidget* genitore, const std::string& nome,
                     const std::vector<VoceMostrata>& voci) {
    auto* l = new QComboBox(genitore);
    l->setObjectName(qsv(nome));
    for (const VoceMostrata& v : voci) l->addItem(qsv(v.testo), qlonglong(v.codice));
    return l;
}

// Hours, then "minuti" and the minutes (the field's caption names the hours: "Inizio ore"); both
// empty for "no time".
class Ora : public Base {
  public:
    explicit Ora(ContestoControllo& c) : Base(c), riga_(new QWidget(c.dialogo)) {
        auto* h = new QHBoxLayout(riga_);
        h->setContentsMargins(0, 0, 0, 0);
        ore_ = campoOra(riga_, chiave_ + "_ore");
        minuti_ = campoOra(riga_, chiave_ + "_minuti");
        etichettaMinuti_ = etichettaParte(riga_, chiave_ + "_etichettaMinuti", kMinuti);
        h->addWidget(ore_);
        h->addWidget(etichettaMinuti_);
        h->addWidget(minuti_);
        h->addStretch();
        // Either edit rebuilds the whole text as hours:minutes. Both empty gives an empty text,
        // and one empty counts as 0, so hours 7 with empty minutes gives 7:0.
        for (QLineEdit* e : {ore_, minuti_})
            QObject::connect(e, &QLineEdit::textEdited, e, [this] {
                QString t = ore_->text().isEmpty() && minuti_->text().isEmpty()
                                ? QString()
                                : (ore_->text().isEmpty() ? "0" : ore_->text()) + ":" +
                                      (minuti_->text().isEmpty() ? "0" : minuti_->text());
                m_.impostaTesto(chiave_, t.toStdString());
                segnala();
            });
    }
    QWidget* widget() override { return riga_; }
    QWidget* fuoco() override { return ore_; }
    void abilita(bool on) override {
        ore_->setEnabled(on);
        minuti_->setEnabled(on);
        etichettaMinuti_->setEnabled(on);
    }
    // An invalid value is left on screen as typed. The text splits at its first colon, and a text
    // without a colon empties both edits; setText raises no textEdited, so nothing is written
    // back.
    void mostra() override {
        if (!m_.valore(chiave_).valido) return;
        QString t = qsv(m_.testoCampo(chiave_));
        int sep = t.indexOf(':');
        ore_->setText(sep < 0 ? QString() : t.left(sep));
        minuti_->setText(sep < 0 ? QString() : t.mid(sep + 1));
    }

  private:
    static constexpr Didascalia kMinuti{"minuti", 32};
    QWidget* riga_;
    QLineEdit* ore_;
    QLineEdit* minuti_;
    QLabel* etichettaMinuti_;
};

// The day list (with its "no time" and "every day" entries; the field's caption names it), then
// "Ore" and "Minuti" with their edits.
class OrarioSettimana : public Base {
  public:
    explicit OrarioSettimana(ContestoControllo& c) : Base(c), riga_(new QWidget(c.dialogo)) {
        auto* h = new QHBoxLayout(riga_);
        h->setContentsMargins(0, 0, 0, 0);
        giorno_ = listaVoci(riga_, chiave_ + "_giorno", m_.voci(chiave_));
        ore_ = campoOra(riga_, chiave_ + "_ore");
        minuti_ = campoOra(riga_, chiave_ + "_minuti");
        etichettaOre_ = etichettaParte(riga_, chiave_ + "_etichettaOre", kOre);
        etichettaMinuti_ = etichettaParte(riga_, chiave_ + "_etichettaMinuti", kMinuti);
        h->addWidget(giorno_);
        h->addSpacing(8);
        h->addWidget(etichettaOre_);
        h->addWidget(ore_);
        h->addWidget(etichettaMinuti_);
        h->addWidget(minuti_);
        h->addStretch();
        // Acts only on the user's day changes. On the no-time entry, hours and minutes are quietly
        // set to 0 before the value is rebuilt.
        QObject::connect(giorno_, &QComboBox::currentIndexChanged, giorno_, [this](int) {
            if (silenzio_) return;
            // A day without a time ("DISATTIVATO") shows 00:00.
            if (senzaOra())
                inSilenzio([&] {
                    ore_->setText("0");
                    minuti_->setText("0");
                });
            aggiorna();
        });
        for (QLineEdit* e : {ore_, minuti_})
            QObject::connect(e, &QLineEdit::textEdited, e, [this] { aggiorna(); });
    }
    QWidget* widget() override { return riga_; }
    QWidget* fuoco() override { return giorno_; }
    // The enabled state is kept because aggiornaParti combines it with the state of each part.
    void abilita(bool on) override {
        abilitato_ = on;
        giorno_->setEnabled(on);
        aggiornaParti();
    }
    // Day and time are set in silence, so the day list's handler does not rebuild the value. The
    // time is read as the two characters on each side of the last colon: in "... 07:30" that gives
    // 07 and 30. No colon, a colon before position 2, or the no-time entry shows 0 and 0; the
    // parts' enabled state then follows the day shown.
    void mostra() override {
        if (!m_.valore(chiave_).valido) return;
        inSilenzio([&] {
            auto codice = m_.codiceMostrato(chiave_);
            giorno_->setCurrentIndex(codice ? giorno_->findData(qlonglong(*codice)) : -1);
            QString t = qsv(m_.testoCampo(chiave_));
            int sep = t.lastIndexOf(':');
            bool conOra = sep >= 2 && !senzaOra();
            ore_->setText(conOra ? t.mid(sep - 2, 2) : "0");
            minuti_->setText(conOra ? t.mid(sep + 1, 2) : "0");
        });
        aggiornaParti();
    }

  protected:
    // The entry with no time ("DISATTIVATO", "non eseguire mai"): the kind gives it as the code
    // after the seven days.
    bool senzaOra() const { return giorno_->currentData().toLongLong() == 7; }
    // The value as the controls show it, in the words the kind reads.
    virtual QString testoScelto() const {
        // The day's text, then, for every entry except the no-time one, a space and hours:minutes
        // with empty edits counting as 0: hours 9 with empty minutes appends " 9:0".
        QString t = giorno_->currentText();
        if (!senzaOra())
            t += " " + (ore_->text().isEmpty() ? "0" : ore_->text()) + ":" +
                 (minuti_->text().isEmpty() ? "0" : minuti_->text());
        return t;
    }
    // Which parts take input now; a caption follows its edit.
    virtual void aggiornaParti() {
        ore_->setEnabled(abilitato_);
        minuti_->setEnabled(abilitato_);
        etichetteComeCampi();
    }
    void etichetteComeCampi() {
        etichettaOre_->setEnabled(ore_->isEnabled());
        etichettaMinuti_->setEnabled(minuti_->isEnabled());
    }
    // Nothing is written while no day is chosen. The parts are updated before the text is built,
    // because a subclass may clear its check box there, which changes what testoScelto returns.
    void aggiorna() {
        if (giorno_->currentIndex() < 0) return;
        aggiornaParti();
        m_.impostaTesto(chiave_, testoScelto().toStdString());
        segnala();
    }
    static constexpr Didascalia kOre{"Ore", 31};
    static constexpr Didascalia kMinuti{"Minuti", 32};
    QWidget* riga_;
    QComboBox* giorno_;
    QLineEdit* ore_;
    QLineEdit* minuti_;
    QLabel* etichettaOre_;
    QLabel* etichettaMinuti_;
    bool abilitato_ = true;
};

// A time of the week with "Usa Effemeridi o crepuscolare" under it: while it is ticked the time
// is the day's sunrise or sunset, and hours and minutes show 0:00 and take no input.
class OrarioEffemeridi : public OrarioSettimana {
  public:
    explicit OrarioEffemeridi(ContestoControllo& c)
        : OrarioSettimana(c), contenitore_(new QWidget(c.dialogo)) {
        auto* v = new QVBoxLayout(contenitore_);
        v->setContentsMargins(0, 0, 0, 0);
        // The inherited row moves into a column with the check box below it.
        riga_->setParent(contenitore_);
        v->addWidget(riga_);
        effemeridi_ = new QCheckBox(qsv(kUsaEffemeridi.testo()), contenitore_);
        effemeridi_->setObjectName(qsv(chiave_ + "_effemeridi"));
        v->addWidget(effemeridi_);
        // Ticking quietly sets hours and minutes to 0; the value is rebuilt whether the box was
        // ticked or cleared.
        QObject::connect(effemeridi_, &QCheckBox::toggled, effemeridi_, [this](bool on) {
            if (silenzio_) return;
            if (on)
                inSilenzio([&] {
                    ore_->setText("0");
                    minuti_->setText("0");
                });
            aggiorna();
        });
    }
    QWidget* widget() override { return contenitore_; }
    // The box is set before the base mostra, whose aggiornaParti reads it to enable hours and
    // minutes. A text ending in " effemeridi" has no colon, so the base shows 0 and 0.
    void mostra() override {
        inSilenzio([&] {
            effemeridi_->setChecked(
                qsv(m_.testoCampo(chiave_)).endsWith(QString(" ") + kParolaEffemeridi));
        });
        OrarioSettimana::mostra();
    }

  protected:
    // With the box ticked and a day that has a time, the word replaces the time: the day text, a
    // space, then the word.
    QString testoScelto() const override {
        if (effemeridi_->isChecked() && !senzaOra())
            return giorno_->currentText() + " " + kParolaEffemeridi;
        return OrarioSettimana::testoScelto();
    }
    void aggiornaParti() override {
        // "non eseguire mai" has no time and no sunrise or sunset.
        if (senzaOra()) inSilenzio([&] { effemeridi_->setChecked(false); });
        // Read after the clearing above, so the no-time entry leaves hours and minutes enabled
        // whenever the control is on.
        bool sole = effemeridi_->isChecked();
        effemeridi_->setEnabled(abilitato_ && !senzaOra());
        ore_->setEnabled(abilitato_ && !sole);
        minuti_->setEnabled(abilitato_ && !sole);
        etichetteComeCampi();
    }

  private:
    static constexpr Didascalia kUsaEffemeridi{"Usa Effemeridi o crepuscolare", 0};
    // The word the kind writes in place of the time.
    static constexpr const char* kParolaEffemeridi = "effemeridi";
    QWidget* contenitore_;
    QCheckBox* effemeridi_;
};

// A day of the month and a month list ending "DISATTIVATO"; the day takes no input while the
// month is "DISATTIVATO". The value goes to the kind as "day/month code".
class Data : public Base {
  public:
    explicit Data(ContestoControllo& c) : Base(c), riga_(new QWidget(c.dialogo)) {
        auto* h = new QHBoxLayout(riga_);
        h->setContentsMargins(0, 0, 0, 0);
        giorno_ = campoOra(riga_, chiave_ + "_giorno");
        mese_ = listaVoci(riga_, chiave_ + "_mese", m_.voci(chiave_));
        auto* etichetta = new QLabel(qsv(kMese.testo()), riga_);
        etichetta->setBuddy(mese_);
        h->addWidget(giorno_);
        h->addSpacing(8);
        h->addWidget(etichetta);
        h->addWidget(mese_);
        h->addStretch();
        QObject::connect(giorno_, &QLineEdit::textEdited, giorno_, [this] { aggiorna(); });
        // Acts only on the user's month changes, and index -1 is ignored. The picked code is
        // remembered for aggiorna and for the day's enabled state.
        QObject::connect(mese_, &QComboBox::currentIndexChanged, mese_, [this](int i) {
            if (silenzio_ || i < 0) return;
            meseMostrato_ = mese_->itemData(i).toLongLong();
            if (disattivato()) {
                // "DISATTIVATO" puts the day back to the first one the field takes.
                m_.impostaTesto(chiave_, "DISATTIVATO");
                // Reloads day and month from what the model made of the word.
                mostra();
                segnala();
                return;
            }
            aggiorna();
        });
    }
    QWidget* widget() override { return riga_; }
    QWidget* fuoco() override { return giorno_; }
    void abilita(bool on) override {
        abilitato_ = on;
        mese_->setEnabled(on);
        // The day takes input only while the control is on and the month is not code 255.
        giorno_->setEnabled(on && !disattivato());
    }
    void mostra() override {
        const Valore& v = m_.valore(chiave_);
        if (!v.valido) return;
        inSilenzio([&] {
            // The number holds the day in its low byte and the month code in the next byte: 0x0305
            // shows day 5 with month code 3.
            meseMostrato_ = (v.numero >> 8) & 0xFF;
            giorno_->setText(QString::number(v.numero & 0xFF));
            auto codice = m_.codiceMostrato(chiave_);
            mese_->setCurrentIndex(codice ? mese_->findData(qlonglong(*codice)) : -1);
        });
        // Enabling is applied again with the stored state, so the day follows the month just
        // shown.
        abilita(abilitato_);
    }

  private:
    static constexpr Didascalia kMese{"Mese", 36};
    static constexpr int64_t kDisattivato = 255;
    bool disattivato() const { return meseMostrato_ == kDisattivato; }
    void aggiorna() {
        QString giorno = giorno_->text().trimmed();
        // A month the list cannot show stays as it was: "#code".
        QString t = (giorno.isEmpty() ? "0" : giorno) + "/" +
                    (mese_->currentIndex() < 0 ? "#" : "") + QString::number(meseMostrato_);
        m_.impostaTesto(chiave_, t.toStdString());
        giorno_->setEnabled(abilitato_ && !disattivato());
        segnala();
    }
    QWidget* riga_;
    QLineEdit* giorno_;
    QComboBox* mese_;
    int64_t meseMostrato_ = 0;
    bool abilitato_ = true;
};

class Pulsante : public Base {
  public:
    explicit Pulsante(ContestoControllo& c)
        : Base(c), pulsante_(new QPushButton(qsv(c.modello.etichetta(c.campo)), c.dialogo)) {
        pulsante_->setObjectName(qsv(chiave_));
        // Not auto-default, so pressing Enter in the dialog while it has focus does not press it.
        pulsante_->setAutoDefault(false);
        QObject::connect(pulsante_, &QPushButton::clicked, pulsante_, [this] { apri(); });
    }
    QWidget* widget() override { return pulsante_; }
    bool conEtichetta() const override { return false; }
    QWidget* fuoco() override { return pulsante_; }
    void abilita(bool on) override { pulsante_->setEnabled(on); }
    void impostaEtichetta(const QString& t) override { pulsante_->setText(t); }
    void mostra() override {}

    // Tries, in order, the definition's action on the model, an editor built from the model and
    // run modally, then a dialog registered under the definition's name. The first one present
    // runs, and the dialog is told of a change afterwards. No definition, or none of the three,
    // shows an error.
    void apri() {
        const DefPulsante* def = defPulsante(c_);
        if (def && def->azione) {
            def->azione(m_);
            segnala();
        } else if (def && def->editore) {
            DialogoEditore d(def->editore(m_), dialogo_);
            d.exec();
            segnala();
        } else if (const ApriDialogo* a = def ? dialogoRegistrato(def->dialogo) : nullptr) {
            // The dialog may have changed the editor's values: they are shown again.
            (*a)(dialogo_, m_);
            segnala();
        } else {
            mostraMessaggio(dialogo_, qs(kTitoloComandoNonEseguibile), qs(kDialogoNonDisponibile),
                            Icona::Errore);
        }
    }

  private:
    QPushButton* pulsante_;
};

// A computed text: one line, read-only.
class TestoCalcolato : public Base {
  public:
    explicit TestoCalcolato(ContestoControllo& c) : Base(c), edit_(new QLineEdit(c.dialogo)) {
        edit_->setObjectName(qsv(chiave_));
        edit_->setReadOnly(true);
        // At least 28 letters M wide; since the text is only shown, mostra needs no silence.
        edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QString(28, 'M')));
    }
    QWidget* widget() override { return edit_; }
    QWidget* fuoco() override { return edit_; }
    void abilita(bool on) override { edit_->setEnabled(on); }
    void mostra() override { edit_->setText(qsv(m_.testoCampo(chiave_))); }

  private:
    QLineEdit* edit_;
};

// A computed list: one row per line of the text, columns at its tabs; read-only. Its caption
// goes above it, unless a box already carries one.
class ElencoCalcolato : public Base {
  public:
    explicit ElencoCalcolato(ContestoControllo& c) : Base(c), riquadro_(new QWidget(c.dialogo)) {
        auto* v = new QVBoxLayout(riquadro_);
        v->setContentsMargins(0, 0, 0, 0);
        // A label of its own only when the field has a caption and no box. conEtichetta is false,
        // so the dialog puts no caption beside the list; impostaEtichetta fills this label when it
        // exists.
        if (!c_.didascalia.empty() && c_.riquadro.empty()) {
            etichetta_ = new QLabel(riquadro_);
            v->addWidget(etichetta_);
        }
        lista_ = new QTreeWidget(riquadro_);
        lista_->setObjectName(qsv(chiave_));
        lista_->setRootIsDecorated(false);
        lista_->setHeaderHidden(true);
        lista_->setUniformRowHeights(true);
        lista_->setSelectionMode(QAbstractItemView::NoSelection);
        lista_->setMinimumSize(lista_->fontMetrics().horizontalAdvance(QString(24, 'M')), 140);
        v->addWidget(lista_, 1);
    }
    QWidget* widget() override { return riquadro_; }
    bool conEtichetta() const override { return false; }
    QWidget* fuoco() override { return lista_; }
    void abilita(bool on) override {
        lista_->setEnabled(on);
        if (etichetta_) etichetta_->setEnabled(on);
    }
    void impostaEtichetta(const QString& t) override {
        if (etichetta_) etichetta_->setText(t);
    }
    void mostra() override {
        // Rows are rebuilt each time: an empty text gives no rows, otherwise each line becomes a
        // row split at tabs, and the column count follows the widest row. "a\tb\nc" gives two rows
        // over two columns.
        lista_->clear();
        QString testo = qsv(m_.testoCampo(chiave_));
        int colonne = 1;
        if (!testo.isEmpty())
            for (const QString& riga : testo.split('\n')) {
                QStringList parti = riga.split('\t');
                colonne = std::max(colonne, int(parti.size()));
                lista_->addTopLevelItem(new QTreeWidgetItem(parti));
            }
        lista_->setColumnCount(colonne);
        for (int k = 0; k < colonne; ++k) lista_->resizeColumnToContents(k);
    }

  private:
    QWidget* riquadro_;
    QLabel* etichetta_ = nullptr;
    QTreeWidget* lista_;
};

// A fixed text beside its caption.
class TestoFisso : public Base {
  public:
    explicit TestoFisso(ContestoControllo& c)
        : Base(c), testo_(new QLabel(qsv(testoDiTestoFisso(c.campo)), c.dialogo)) {
        testo_->setObjectName(qsv(chiave_));
    }
    QWidget* widget() override { return testo_; }
    QWidget* fuoco() override { return testo_; }
    void abilita(bool on) override { testo_->setEnabled(on); }
    // The text comes from the field definition when the control is built; there is nothing to
    // refresh.
    void mostra() override {}

  private:
    QLabel* testo_;
};

// Wraps a control class as a factory that builds it from the context.
template <typename C>
CreaControllo crea() {
    return [](ContestoControllo& c) { return std::make_unique<C>(c); };
}

}  // namespace

// Each kind name maps to its control's factory; the row list registers itself as "righe" through
// registraControlloRighe.
void registraControlliBase() {
    registraControllo("edit", crea<Edit>());
    registraControllo("lista", crea<Lista>());
    registraControllo("casella", crea<Casella>());
    registraControllo("radio", crea<Radio>());
    registraControllo("caselle", crea<Caselle>());
    registraControllo("riferimento", crea<Riferimento>());
    registraControllo("sceltaModi", crea<SceltaModi>());
    registraControllo("ora", crea<Ora>());
    registraControllo("orarioSettimana", crea<OrarioSettimana>());
    registraControllo("orarioEffemeridi", crea<OrarioEffemeridi>());
    registraControllo("data", crea<Data>());
    registraControllo("pulsante", crea<Pulsante>());
    registraControllo("testoCalcolato", crea<TestoCalcolato>());
    registraControllo("elencoCalcolato", crea<ElencoCalcolato>());
    registraControllo("testoFisso", crea<TestoFisso>());
    registraControlloRighe();
}

}  // namespace talven::editors
