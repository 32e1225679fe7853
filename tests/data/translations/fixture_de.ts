<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few German translations of the program's own texts for tst_translations, kept apart
     from translations/ so the tests do not wait for the translators. It also translates
     words that the results files and the exports hold ("Correct", "Student"), to show that
     they stay English there. -->
<TS version="2.1" language="de_DE">
<context>
    <name>quorbel::QuorbelWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Fragen:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>Schritt 1.  Namen eingeben.</translation>
    </message>
    <message>
        <source>Take Test</source>
        <translation>Test ablegen</translation>
    </message>
    <message>
        <source>START</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Schülername</translation>
    </message>
</context>
<context>
    <name>QuizSession</name>
    <message numerus="yes">
        <source>“%1” cannot be taken: it has %n questions, and a test needs at least %2 questions.</source>
        <translation>
            <numerusform>„%1“ geht nicht: er hat %n Frage, ein Test braucht mindestens %2 Fragen.</numerusform>
            <numerusform>„%1“ geht nicht: er hat %n Fragen, ein Test braucht mindestens %2 Fragen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>%1 question(s) hold characters Windows-1252 cannot hold (the first of them here), so the test is saved as UTF-8 with a byte-order mark.</source>
        <translation>%L1 Fragen enthalten Zeichen, die Windows-1252 nicht kennt; der Test wird als UTF-8 gespeichert.</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>The title is exactly “EOT”, which would end the test before its first question.</source>
        <translation>Der Titel ist genau „EOT“ und würde den Test vor seiner ersten Frage beenden.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>With --report: only the attempts at the test of this title.</source>
        <translation>Mit --report: nur die Versuche des Tests mit diesem Titel.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>Check the test files given and print, one line each, what a teacher should know about them. Exit status 1 when a file is no test or has errors.</source>
        <translation>Prüft die Testdateien.</translation>
    </message>
    <message>
        <source>--check needs at least one test file.</source>
        <translation>--check braucht mindestens eine Testdatei.</translation>
    </message>
</context>
</TS>
