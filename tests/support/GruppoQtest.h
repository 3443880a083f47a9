#pragma once
// Several QtTest classes in one program. A test file ends with TALVEN_QTEST(Class) where a
// program of its own would end with QTEST_MAIN(Class); GruppoQtest.cpp holds the program's main,
// which runs the class named by its first argument exactly as QTEST_MAIN would run it alone (the
// arguments after the name go to QtTest), or every class in turn when no name is given.

#include <QApplication>
#include <QtTest>

namespace talven::test {

using AvvioQtest = int (*)(int argc, char** argv);

// Called by TALVEN_QTEST while the program starts; the result only gives the call a place.
bool registraQtest(const char* classe, AvvioQtest avvio);

}  // namespace talven::test

#define TALVEN_QTEST(Classe)                                               \
    static const bool qtestRegistrato##Classe =                            \
        ::talven::test::registraQtest(#Classe, [](int argc, char** argv) { \
            QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<Classe>(); \
            QApplication app(argc, argv);                                  \
            app.setAttribute(Qt::AA_Use96Dpi, true);                       \
            Classe tc;                                                     \
            QTEST_SET_MAIN_SOURCE_PATH                                     \
            return QTest::qExec(&tc, argc, argv);                          \
        });
