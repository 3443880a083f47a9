#pragma once
// Text typed into a widget as a keyboard delivers it: for each character a key press and a key
// release carrying the character, its key code (Qt names a letter by its capital, accented ones
// too: À and à are both Qt::Key_Agrave) and Shift held for a capital.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace talven::test {

inline void digita(QWidget* w, const QString& testo) {
    for (QChar ch : testo) {
        const int tasto = ch.toUpper().unicode();
        const Qt::KeyboardModifiers m = ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent premuto(QEvent::KeyPress, tasto, m, QString(ch));
        QKeyEvent rilasciato(QEvent::KeyRelease, tasto, m, QString(ch));
        QApplication::sendEvent(w, &premuto);
        QApplication::sendEvent(w, &rilasciato);
    }
}

}  // namespace talven::test
