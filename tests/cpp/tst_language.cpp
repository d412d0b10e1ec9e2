// The current language and its text bundle.
#include <QtTest>

#include "app/Language.h"

// Checks that choosing a locale code installs the matching text bundle, by looking up one text id
// with qtTrId after a choice. The table test gives each row a Language of its own, so the first
// choice there must install a bundle; the other test switches back and forth on one object.
class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text"); // of GUIA_CIDADE
        QTest::newRow("Portuguese") << "pt_BR"
                                    << "pt_BR"
                                    << "Guia da Cidade";
        QTest::newRow("English") << "en_US"
                                 << "en_US"
                                 << "City Guide";
        QTest::newRow("Spanish") << "es_ES"
                                 << "es_ES" << QString::fromUtf8("Guía de la Ciudad");
        QTest::newRow("anything else is Spanish") << "fr_FR"
                                                  << "es_ES" << QString::fromUtf8("Guía de la Ciudad");
        QTest::newRow("empty is Spanish") << ""
                                          << "es_ES" << QString::fromUtf8("Guía de la Ciudad");
    }
    void codes()
    {
        QFETCH(QString, given);
        QFETCH(QString, code);
        QFETCH(QString, text);
        Language language;
        QVERIFY(language.choose(given));
        QCOMPARE(language.code(), code);
        // qtTrId returns the id itself when it finds no translation, so a bundle that was not
        // installed shows up here as GUIA_CIDADE.
        QCOMPARE(qtTrId("GUIA_CIDADE"), text);
        // The code given is repeated, not the one it was mapped to: a second fr_FR must return
        // false because es_ES is already in place.
        QVERIFY(!language.choose(given)); // already installed
    }

    void switchingReplacesTheBundle()
    {
        Language language;
        language.choose(QStringLiteral("en_US"));
        QVERIFY(language.choose(QStringLiteral("pt_BR")));
        QCOMPARE(qtTrId("GUIA_CIDADE"), QStringLiteral("Guia da Cidade"));
        // A bundle that was chosen earlier and since replaced does not count as installed, so
        // going back must return true.
        QVERIFY(language.choose(QStringLiteral("en_US")));
        QCOMPARE(qtTrId("GUIA_CIDADE"), QStringLiteral("City Guide"));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
