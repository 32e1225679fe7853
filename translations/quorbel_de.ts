<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AttemptRecovery</name>
    <message>
        <source>the folder could not be created</source>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>Windows-1252 text</source>
        <translation>Windows-1252-Text</translation>
    </message>
    <message>
        <source>UTF-8 text</source>
        <translation>UTF-8-Text</translation>
    </message>
    <message>
        <source>UTF-8 text with a byte-order mark</source>
        <translation>UTF-8-Text mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>Semikolons</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <source>the row after it is</source>
        <translation>die Zeile danach wird</translation>
    </message>
    <message numerus="yes">
        <source>the %n rows after it are</source>
        <translation>
            <numerusform>die %n Zeile danach wird</numerusform>
            <numerusform>die %n Zeilen danach werden</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message numerus="yes">
        <source>lines %1 and %n more</source>
        <extracomment>%1 lists the first line numbers, %n how many more lines there are.</extracomment>
        <translation>
            <numerusform>Zeilen %1 und %n weitere</numerusform>
            <numerusform>Zeilen %1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>lines %1 and %2</source>
        <extracomment>%1 lists line numbers separated by commas, %2 the last of them.</extracomment>
        <translation>Zeilen %1 und %2</translation>
    </message>
    <message>
        <source>question number</source>
        <translation>Fragenummer</translation>
    </message>
    <message>
        <source>stationary part</source>
        <translation>Fester Teil</translation>
    </message>
    <message>
        <source>fluid part</source>
        <translation>Wechselnder Teil</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Question %1 and the %2 after it are ignored: a test holds at most %3 questions.</source>
        <translation>Frage %1 und die %2 Fragen danach werden ignoriert: Ein Test hat höchstens %3 Fragen.</translation>
    </message>
    <message>
        <source>The test has 1 question; a test needs at least %1.</source>
        <translation>Der Test hat 1 Frage; ein Test braucht mindestens %1.</translation>
    </message>
    <message numerus="yes">
        <source>The test has %n questions; a test needs at least %1.</source>
        <translation>
            <numerusform>Der Test hat %n Frage; ein Test braucht mindestens %1.</numerusform>
            <numerusform>Der Test hat %n Fragen; ein Test braucht mindestens %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 has no answer: its right choice is empty.</source>
        <extracomment>%1 is the number of the question.</extracomment>
        <translation>Frage %1 hat keine Antwort: Ihre richtige Antwortmöglichkeit ist leer.</translation>
    </message>
    <message>
        <source>Question %1 has the same answer %2 as question %3.</source>
        <extracomment>%1 and %3 are question numbers, %2 the answer in quotes.</extracomment>
        <translation>Frage %1 hat dieselbe Antwort %2 wie Frage %3.</translation>
    </message>
    <message>
        <source>Question %1 has the same fluid part %2 as question %3; the results record the answer of the last of them for both.</source>
        <translation>Frage %1 hat denselben wechselnden Teil %2 wie Frage %3; die Ergebnisse halten für beide die Antwort der letzten davon fest.</translation>
    </message>
    <message>
        <source>The test has only 1 different answer; each question offers four choices, so at least 4 different answers are needed or choices stay empty.</source>
        <translation>Der Test hat nur 1 verschiedene Antwort; jede Frage bietet vier Antwortmöglichkeiten, daher sind mindestens 4 verschiedene Antworten nötig, sonst bleiben Antwortmöglichkeiten leer.</translation>
    </message>
    <message numerus="yes">
        <source>The test has only %n different answers; each question offers four choices, so at least 4 different answers are needed or choices stay empty.</source>
        <translation>
            <numerusform>Der Test hat nur %n verschiedene Antwort; jede Frage bietet vier Antwortmöglichkeiten, daher sind mindestens 4 verschiedene Antworten nötig, sonst bleiben Antwortmöglichkeiten leer.</numerusform>
            <numerusform>Der Test hat nur %n verschiedene Antworten; jede Frage bietet vier Antwortmöglichkeiten, daher sind mindestens 4 verschiedene Antworten nötig, sonst bleiben Antwortmöglichkeiten leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be saved in Windows-1252, so the test is saved as UTF-8, which some programs show garbled.</source>
        <translation>%1 lässt sich nicht in Windows-1252 speichern, daher wird der Test als UTF-8 gespeichert, was manche Programme unleserlich anzeigen.</translation>
    </message>
    <message>
        <source>A question stands over more than one line on %1: a row with fewer than four cells takes the missing ones from the next line.</source>
        <translation>Eine Frage erstreckt sich über mehr als eine Zeile (%1): Eine Zeile mit weniger als vier Zellen übernimmt die fehlenden aus der nächsten Zeile.</translation>
    </message>
    <message>
        <source>Text after the fourth column is ignored on %1%2.</source>
        <translation>Text nach der vierten Spalte wird ignoriert (%1%2).</translation>
    </message>
    <message>
        <source>Doubled double quotes (&quot;&quot;) were read as one on %1.</source>
        <translation>Verdoppelte Anführungszeichen (&quot;&quot;) wurden als eines gelesen (%1).</translation>
    </message>
    <message>
        <source>Empty cells after the fourth column were ignored on %1.</source>
        <translation>Leere Zellen nach der vierten Spalte wurden ignoriert (%1).</translation>
    </message>
    <message>
        <source>Empty rows were skipped on %1.</source>
        <translation>Leere Zeilen wurden übersprungen (%1).</translation>
    </message>
    <message>
        <source>Blank lines were skipped on %1.</source>
        <translation>Leerzeilen wurden übersprungen (%1).</translation>
    </message>
    <message>
        <source>, first %1</source>
        <extracomment>Follows &quot;Text after the fourth column is ignored on line 4&quot;, &quot;Text after a closing double quote is dropped on line 4&quot; or &quot;... so the quotes are read as part of its text&quot;; %1 is the first such text.</extracomment>
        <translation>, zuerst %1</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Its first cell is %1; a test begins with exactly BOT, in capitals and without blanks.</source>
        <translation>Die erste Zelle ist %1; ein Test beginnt mit genau BOT, in Großbuchstaben und ohne Leerzeichen.</translation>
    </message>
    <message>
        <source>A test titled %1 with 1 question, read as %2; its fields are separated by %3.</source>
        <extracomment>%1 is the title, %2 the encoding (&quot;UTF-8 text&quot;), %3 the separator (&quot;commas&quot;).</extracomment>
        <translation>Ein Test mit dem Titel %1 und 1 Frage, gelesen als %2; seine Felder sind durch %3 getrennt.</translation>
    </message>
    <message numerus="yes">
        <source>A test titled %1 with %n questions, read as %2; its fields are separated by %3.</source>
        <translation>
            <numerusform>Ein Test mit dem Titel %1 und %n Frage, gelesen als %2; seine Felder sind durch %3 getrennt.</numerusform>
            <numerusform>Ein Test mit dem Titel %1 und %n Fragen, gelesen als %2; seine Felder sind durch %3 getrennt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file has no end record (EOT in the first column); the test runs to the end of the file.</source>
        <translation>Die Datei hat keine Endzeile (EOT in der ersten Spalte); der Test reicht bis zum Ende der Datei.</translation>
    </message>
    <message>
        <source>The title</source>
        <translation>Der Titel</translation>
    </message>
    <message>
        <source>A cell of the first row</source>
        <translation>Eine Zelle der ersten Zeile</translation>
    </message>
    <message>
        <source>: %1 not read</source>
        <translation>: %1 nicht gelesen</translation>
    </message>
    <message>
        <source>and %1</source>
        <translation>wird nicht gelesen; auch %1</translation>
    </message>
    <message>
        <source>is</source>
        <comment>this question ... not read</comment>
        <translation>wird</translation>
    </message>
    <message>
        <source>The test ends here, at EOT; %1 not read.</source>
        <extracomment>%1 is &quot;the row after it is&quot; or &quot;the 3 rows after it are&quot;.</extracomment>
        <translation>Der Test endet hier, bei EOT; %1 nicht gelesen.</translation>
    </message>
    <message>
        <source>The title cannot be saved in Windows-1252, so the test is saved as UTF-8.</source>
        <translation>Der Titel lässt sich nicht in Windows-1252 speichern, daher wird der Test als UTF-8 gespeichert.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>1 more finding; quorbel --check lists them all.</source>
        <translation>1 weiterer Befund; quorbel --check listet alle auf.</translation>
    </message>
    <message numerus="yes">
        <source>%n more findings; quorbel --check lists them all.</source>
        <translation>
            <numerusform>%n weiterer Befund; quorbel --check listet alle auf.</numerusform>
            <numerusform>%n weitere Befunde; quorbel --check listet alle auf.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1

The test checker also found:
%2</source>
        <extracomment>%1 is why the test was refused, %2 a list of further findings.</extracomment>
        <translation>%1

Die Testprüfung fand außerdem:
%2</translation>
    </message>
    <message>
        <source>Its BOT row begins in column %1; a test stands in columns A to D, with BOT in the first cell.</source>
        <extracomment>%1 is a spreadsheet column&apos;s letter.</extracomment>
        <translation>Die BOT-Zeile beginnt in Spalte %1; ein Test steht in den Spalten A bis D, mit BOT in der ersten Zelle.</translation>
    </message>
    <message>
        <source>It begins with 1 empty row; a test begins with its BOT row on the first line.</source>
        <translation>Die Datei beginnt mit 1 leeren Zeile; ein Test beginnt mit seiner BOT-Zeile in der ersten Zeile.</translation>
    </message>
    <message numerus="yes">
        <source>It begins with %n empty rows; a test begins with its BOT row on the first line.</source>
        <translation>
            <numerusform>Die Datei beginnt mit %n leeren Zeile; ein Test beginnt mit seiner BOT-Zeile in der ersten Zeile.</numerusform>
            <numerusform>Die Datei beginnt mit %n leeren Zeilen; ein Test beginnt mit seiner BOT-Zeile in der ersten Zeile.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its first line %1 is a note for spreadsheet programs; delete that line so that the file begins with its BOT row.</source>
        <translation>Die erste Zeile %1 ist ein Hinweis für Tabellenkalkulationen; löschen Sie diese Zeile, damit die Datei mit ihrer BOT-Zeile beginnt.</translation>
    </message>
    <message>
        <source>Its BOT row is on line %1, below other rows; a test begins with its BOT row on the first line, so delete the rows above it.</source>
        <translation>Die BOT-Zeile steht in Zeile %1, unter anderen Zeilen; ein Test beginnt mit seiner BOT-Zeile in der ersten Zeile, löschen Sie also die Zeilen darüber.</translation>
    </message>
    <message>
        <source>%1 is exactly “EOT”, which ends the test before its first question%2.</source>
        <extracomment>%1 is &quot;The title&quot; or &quot;A cell of the first row&quot;; %2 is empty or &quot;: the row after it is not read&quot;.</extracomment>
        <translation>%1 ist genau „EOT“, was den Test vor seiner ersten Frage beendet%2.</translation>
    </message>
    <message>
        <source>The %1 is exactly “EOT”, which ends the test here: this question %2 not read.</source>
        <extracomment>%1 is a part of a question (&quot;stationary part&quot;); %2 is &quot;is&quot; or &quot;and the row after it is&quot;.</extracomment>
        <translation>Das Feld „%1“ ist genau „EOT“, was den Test hier beendet: Diese Frage %2 nicht gelesen.</translation>
    </message>
    <message>
        <source>The title is exactly “EOT”, which would end the test before its first question.</source>
        <translation>Der Titel ist genau „EOT“, was den Test vor seiner ersten Frage beenden würde.</translation>
    </message>
    <message>
        <source>The %1 of question %2 is exactly “EOT”, which would end the test there.</source>
        <extracomment>%1 is a part of a question (&quot;fluid part&quot;), %2 its number.</extracomment>
        <translation>Das Feld „%1“ von Frage %2 ist genau „EOT“, was den Test dort beenden würde.</translation>
    </message>
    <message>
        <source>Question %1 has the answer %2, which looks the same as the answer %4 of question %3 but differs in blanks or line ends: a student may be offered both, one right and one wrong.</source>
        <extracomment>%1 and %3 are question numbers, %2 and %4 answers in quotes.</extracomment>
        <translation>Frage %1 hat die Antwort %2, die genauso aussieht wie die Antwort %4 von Frage %3, sich aber in Leerzeichen oder Zeilenenden unterscheidet: Einem Schüler können beide angeboten werden, eine richtig und eine falsch.</translation>
    </message>
    <message>
        <source>Text after a closing double quote is dropped on %1%2: a double quote inside a quoted cell ends it there. Write it as two double quotes (&quot;&quot;) to keep it.</source>
        <translation>Text nach einem schließenden Anführungszeichen geht verloren (%1%2): Ein Anführungszeichen in einer Zelle in Anführungszeichen beendet sie dort. Schreiben Sie es als zwei Anführungszeichen (&quot;&quot;), um es zu behalten.</translation>
    </message>
    <message>
        <source>A cell begins with a blank before its double quote on %1, so the quotes are read as part of its text%2. Write no blank between the separator and the quote.</source>
        <translation>Eine Zelle beginnt mit einem Leerzeichen vor ihrem Anführungszeichen (%1), daher werden die Anführungszeichen als Teil ihres Textes gelesen%2. Schreiben Sie kein Leerzeichen zwischen Trennzeichen und Anführungszeichen.</translation>
    </message>
    <message>
        <source>UTF-16 text with a byte-order mark</source>
        <translation>UTF-16-Text mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>The setting %1 on the first row is not understood and is ignored; settings read “Time limit: 20” (minutes), “Draw: 10” or “Draw: 2 per category”.</source>
        <extracomment>%1 is the setting as typed. &quot;Time limit: 20&quot;, &quot;Draw: 10&quot; and &quot;Draw: 2 per category&quot; are written in the file as they stand: do not translate them.</extracomment>
        <translation>Die Einstellung %1 in der ersten Zeile wird nicht verstanden und übergangen; Einstellungen lauten „Time limit: 20“ (Minuten), „Draw: 10“ oder „Draw: 2 per category“.</translation>
    </message>
    <message>
        <source>A wrong choice of question %1 is its answer %2; it is not offered.</source>
        <extracomment>%1 is the number of the question, %2 the answer in quotes.</extracomment>
        <translation>Eine falsche Antwortmöglichkeit der Frage %1 ist ihre Antwort %2; sie wird nicht angeboten.</translation>
    </message>
    <message>
        <source>Question %1 has the wrong choice %2 twice; it is offered once.</source>
        <translation>Frage %1 hat die falsche Antwortmöglichkeit %2 zweimal; sie wird einmal angeboten.</translation>
    </message>
    <message>
        <source>Question %1 has %2 wrong choices; only the first %3 are kept.</source>
        <translation>Frage %1 hat %2 falsche Antwortmöglichkeiten; nur die ersten %3 werden behalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) offer their own wrong choices</source>
        <translation>
            <numerusform>%n Frage bietet eigene falsche Antwortmöglichkeiten</numerusform>
            <numerusform>%n Fragen bieten eigene falsche Antwortmöglichkeiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n categories (%1)</source>
        <translation>
            <numerusform>%n Kategorie (%1)</numerusform>
            <numerusform>%n Kategorien (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a time limit of %n minute(s)</source>
        <translation>
            <numerusform>ein Zeitlimit von %n Minute</numerusform>
            <numerusform>ein Zeitlimit von %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each attempt draws %n question(s) of every category</source>
        <translation>
            <numerusform>jeder Versuch zieht %n Frage aus jeder Kategorie</numerusform>
            <numerusform>jeder Versuch zieht %n Fragen aus jeder Kategorie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each attempt draws %n question(s)</source>
        <translation>
            <numerusform>jeder Versuch zieht %n Frage</numerusform>
            <numerusform>jeder Versuch zieht %n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>Beyond its questions the test has: %1. An earlier release of Quorbel takes it as a plain test without them.</source>
        <extracomment>%1 lists what the test has beyond plain questions.</extracomment>
        <translation>Über seine Fragen hinaus hat der Test: %1. Eine frühere Version von Quorbel liest ihn als einfachen Test ohne diese Teile.</translation>
    </message>
    <message numerus="yes">
        <source>The category %1 has only %n different answer(s), too few to fill a question&apos;s choices: its questions borrow wrong choices from the whole test.</source>
        <extracomment>%1 is the category&apos;s name in quotes.</extracomment>
        <translation>
            <numerusform>Die Kategorie %1 hat nur %n verschiedene Antwort, zu wenige für die Antwortmöglichkeiten einer Frage: ihre Fragen borgen falsche Antwortmöglichkeiten aus dem ganzen Test.</numerusform>
            <numerusform>Die Kategorie %1 hat nur %n verschiedene Antworten, zu wenige für die Antwortmöglichkeiten einer Frage: ihre Fragen borgen falsche Antwortmöglichkeiten aus dem ganzen Test.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each attempt is to draw %1 questions, but the test has only %2: every attempt has all of them.</source>
        <translation>Jeder Versuch soll %1 Fragen ziehen, aber der Test hat nur %2: jeder Versuch hat alle.</translation>
    </message>
    <message>
        <source>the questions without a category</source>
        <translation>die Fragen ohne Kategorie</translation>
    </message>
    <message>
        <source>Each attempt is to draw %1 questions of every category, but these have fewer and give all they have: %2.</source>
        <extracomment>%1 is the number to draw, %2 lists categories.</extracomment>
        <translation>Jeder Versuch soll %1 Fragen aus jeder Kategorie ziehen, aber diese haben weniger und geben alle, die sie haben: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n Bild</numerusform>
            <numerusform>%n Bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound(s)</source>
        <translation>
            <numerusform>%n Ton</numerusform>
            <numerusform>%n Töne</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <extracomment>%1 is the question&apos;s number, %2 why its picture or sound is not taken.</extracomment>
        <translation>Frage %1: %2</translation>
    </message>
    <message>
        <source>The picture of question %1 has no description: a student who cannot see it hears nothing of it.</source>
        <translation>Das Bild der Frage %1 hat keine Beschreibung: Wer es nicht sehen kann, erfährt nichts davon.</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>the class list is empty</source>
        <translation>die Klassenliste ist leer</translation>
    </message>
    <message>
        <source>the class list&apos;s first row names no column Name</source>
        <translation>die erste Zeile der Klassenliste nennt keine Spalte Name</translation>
    </message>
    <message>
        <source>row %1: the extra time of %2, “%3”, is not a factor from 1 to 10 such as 1.5; the student has none</source>
        <extracomment>%1 is a row number, %2 a student&apos;s name, %3 what the list holds as their extra time.</extracomment>
        <translation>Zeile %1: die Zusatzzeit von %2, „%3“, ist kein Faktor von 1 bis 10 wie 1.5; die Person bekommt keine</translation>
    </message>
    <message>
        <source>the class list is too large</source>
        <translation>die Klassenliste ist zu groß</translation>
    </message>
    <message>
        <source>The class list cannot be read: %1.</source>
        <translation>Die Klassenliste kann nicht gelesen werden: %1.</translation>
    </message>
    <message numerus="yes">
        <source>A class list of %n student(s), %1 of them with extra time.</source>
        <extracomment>%1 is how many of the students have extra time.</extracomment>
        <translation>
            <numerusform>Eine Klassenliste mit %n Person, davon %1 mit Zusatzzeit.</numerusform>
            <numerusform>Eine Klassenliste mit %n Personen, davon %1 mit Zusatzzeit.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>What the figures mean</source>
        <translation>Was die Zahlen bedeuten</translation>
    </message>
    <message>
        <source>Test statistics (the first attempt of each student)</source>
        <translation>Teststatistik (der erste Versuch jedes Schülers)</translation>
    </message>
    <message>
        <source>Test statistics (the last attempt of each student)</source>
        <translation>Teststatistik (der letzte Versuch jedes Schülers)</translation>
    </message>
    <message>
        <source>Test statistics (the best attempt of each student)</source>
        <translation>Teststatistik (der beste Versuch jedes Schülers)</translation>
    </message>
    <message>
        <source>Test statistics (the all attempts of each student)</source>
        <translation>Teststatistik (alle Versuche jedes Schülers)</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Alle Tests</translation>
    </message>
    <message>
        <source>Class results: %1</source>
        <translation>Klassenergebnisse: %1</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punktzahlen</translation>
    </message>
    <message>
        <source>Finished attempts: %1; mean %2 %; median %3 %; lowest %4 %; highest %5 %</source>
        <translation>Beendete Versuche: %1; Mittelwert %2 %; Median %3 %; niedrigste %4 %; höchste %5 %</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Questions, hardest first</source>
        <translation>Fragen, schwierigste zuerst</translation>
    </message>
    <message>
        <source>Most confused answers (correct ← picked instead)</source>
        <translation>Am häufigsten verwechselte Antworten (richtig ← stattdessen gewählt)</translation>
    </message>
    <message>
        <source>Confusion</source>
        <translation>Verwechslung</translation>
    </message>
    <message>
        <source>Answers offered</source>
        <translation>Angebotene Antworten</translation>
    </message>
    <message>
        <source>Facility: the percentage of attempts that answered the question correctly. Discrimination: the percentage correct in the top third of finished attempts by score minus that in the bottom third.</source>
        <translation>Gelöst: der Anteil der Versuche in Prozent, die die Frage richtig beantwortet haben. Trennschärfe: der Prozentsatz richtiger Antworten im besten Drittel der beendeten Versuche (nach Punktzahl) minus dem im schwächsten Drittel.</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(kein Titel)</translation>
    </message>
    <message>
        <source>%1: the attempts had different questions; each question counts over the attempts that had it, and alpha is estimated from pairwise covariances (the fewest attempts two questions shared: %2).</source>
        <extracomment>%1 is a test&apos;s title, %2 the fewest attempts that had some two of its questions both.</extracomment>
        <translation>%1: Die Versuche hatten verschiedene Fragen; jede Frage zählt über die Versuche, die sie hatten, und Alpha ist aus paarweisen Kovarianzen geschätzt (die wenigsten Versuche, die zwei Fragen teilten: %2).</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Punkte %</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Damaged, disagrees</source>
        <translation>Beschädigt, widersprüchlich</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <source>Disagrees</source>
        <translation>Widersprüchlich</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Facility %</source>
        <translation>Gelöst %</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Trennschärfe</translation>
    </message>
    <message>
        <source>Most chosen wrong answer</source>
        <translation>Häufigste falsche Antwort</translation>
    </message>
    <message>
        <source>Times chosen</source>
        <translation>Wie oft gewählt</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Index der Trennschärfe</translation>
    </message>
    <message>
        <source>Discriminative efficiency %</source>
        <translation>Effizienz der Trennschärfe %</translation>
    </message>
    <message>
        <source>Standard deviation %</source>
        <translation>Streuung (SD) %</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>The attempts counted that answered the question.</source>
        <translation>Die gezählten Versuche, die die Frage beantwortet haben.</translation>
    </message>
    <message>
        <source>The percentage of those attempts that answered it correctly.</source>
        <translation>Der Anteil dieser Versuche in Prozent, die sie richtig beantwortet haben.</translation>
    </message>
    <message>
        <source>The upper-lower index: percentage correct in the top third of the attempts by score minus that in the bottom third.</source>
        <translation>Der Oben-unten-Index: Prozentsatz richtiger Antworten im besten Drittel der Versuche (nach Punktzahl) minus dem im schwächsten Drittel.</translation>
    </message>
    <message>
        <source>100 times the correlation of the question&apos;s mark with the marks of the rest of the test; negative suggests a wrong key.</source>
        <translation>100-mal die Korrelation der Bewertung dieser Frage mit den Bewertungen des übrigen Tests; ein negativer Wert deutet auf einen falschen Lösungsschlüssel hin.</translation>
    </message>
    <message>
        <source>The discrimination index as a percentage of the highest this question&apos;s facility and the class&apos;s scores allow.</source>
        <translation>Der Index der Trennschärfe als Prozentsatz des Höchstwerts, den der Anteil richtiger Lösungen dieser Frage und die Punktzahlen der Klasse zulassen.</translation>
    </message>
    <message>
        <source>The standard deviation of the question&apos;s mark, 0 or 100.</source>
        <translation>Die Streuung (Standardabweichung) der Bewertung dieser Frage, 0 oder 100.</translation>
    </message>
    <message>
        <source>Likely wrong key (negative discrimination index), too easy (facility over 90 %), too hard (under 20 %), a wrong answer offered five times or more and never picked.</source>
        <translation>Schlüssel wohl falsch (negativer Index der Trennschärfe), zu leicht (über 90 % gelöst), zu schwer (unter 20 %), eine falsche Antwort fünfmal oder öfter angeboten und nie gewählt.</translation>
    </message>
    <message>
        <source>Answer offered</source>
        <translation>Angebotene Antwort</translation>
    </message>
    <message>
        <source>Times offered</source>
        <translation>Angeboten</translation>
    </message>
    <message>
        <source>Times picked</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Picked when offered %</source>
        <translation>Anteil gewählt %</translation>
    </message>
    <message>
        <source>Mean score of those who picked it %</source>
        <translation>Mittlere Punktzahl derer, die sie wählten %</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Mittelwert %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Median %</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Streuung (SD)</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Schiefe</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Wölbung</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha (KR-20)</source>
        <translation>Cronbachs Alpha (KR-20)</translation>
    </message>
    <message>
        <source>Error ratio %</source>
        <translation>Rauschen %</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standardfehler</translation>
    </message>
    <message>
        <source>The sample standard deviation of the scores (divided by n - 1), in percentage points.</source>
        <translation>Die Stichproben-Standardabweichung der Punktzahlen (geteilt durch n - 1), in Prozentpunkten.</translation>
    </message>
    <message>
        <source>Sample skewness: negative when the scores bunch at the top.</source>
        <translation>Stichprobenschiefe: negativ, wenn sich die Punktzahlen oben häufen.</translation>
    </message>
    <message>
        <source>Sample excess kurtosis: positive when the scores are more peaked than a normal curve.</source>
        <translation>Exzess (Stichprobe): positiv, wenn die Punktzahlen spitzer verteilt sind als eine Normalverteilung.</translation>
    </message>
    <message>
        <source>How consistently the questions measure the same thing, 0 to 1, over the attempts that answered every question.</source>
        <translation>Wie einheitlich die Fragen dasselbe messen, von 0 bis 1, über die Versuche, die jede Frage beantwortet haben.</translation>
    </message>
    <message>
        <source>100 times the square root of 1 - alpha: the share of the spread that is noise.</source>
        <translation>100-mal die Quadratwurzel aus 1 - Alpha: der Anteil der Streuung, der Rauschen ist.</translation>
    </message>
    <message>
        <source>The error ratio times the standard deviation: how far a score may be from the student&apos;s true one.</source>
        <translation>Rauschen mal Streuung (SD): wie weit eine Punktzahl von der wahren Punktzahl des Schülers abweichen kann.</translation>
    </message>
    <message>
        <source>likely wrong key</source>
        <translation>Schlüssel wohl falsch</translation>
    </message>
    <message>
        <source>too easy</source>
        <translation>zu leicht</translation>
    </message>
    <message>
        <source>too hard</source>
        <translation>zu schwer</translation>
    </message>
    <message>
        <source>never picked: %1</source>
        <extracomment>%1 lists the wrong answers no one picked, separated by semicolons.</extracomment>
        <translation>nie gewählt: %1</translation>
    </message>
    <message>
        <source>%1 ← %2, 1 time</source>
        <extracomment>%1 is the correct answer, %2 the answer picked instead of it.</extracomment>
        <translation>%1 ← %2, 1-mal</translation>
    </message>
    <message numerus="yes">
        <source>%1 ← %2, %n times</source>
        <translation>
            <numerusform>%1 ← %2, %n-mal</numerusform>
            <numerusform>%1 ← %2, %n-mal</numerusform>
        </translation>
    </message>
    <message>
        <source>the folder cannot be read (no permission)</source>
        <translation>der Ordner kann nicht gelesen werden (keine Berechtigung)</translation>
    </message>
    <message>
        <source>the file&apos;s name is not valid UTF-8, so it cannot be opened; rename it</source>
        <translation>der Dateiname ist kein gültiges UTF-8, daher kann die Datei nicht geöffnet werden; benennen Sie sie um</translation>
    </message>
    <message>
        <source>the block holds no question: it was saved before any test was loaded</source>
        <translation>der Block enthält keine Frage: Er wurde gespeichert, bevor ein Test geladen war</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the file %1 is no longer there. Load the results again.</source>
        <translation>Die Antworten können nicht angezeigt werden: Die Datei %1 ist nicht mehr vorhanden. Laden Sie die Ergebnisse erneut.</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the file %1 has changed since the results were loaded. Load the results again.</source>
        <translation>Die Antworten können nicht angezeigt werden: Die Datei %1 hat sich geändert, seit die Ergebnisse geladen wurden. Laden Sie die Ergebnisse erneut.</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the results server no longer holds this attempt. Load the results again.</source>
        <translation>Die Antworten können nicht gezeigt werden: Der Ergebnisserver hat diesen Versuch nicht mehr. Laden Sie die Ergebnisse erneut.</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the attempt on the results server has changed since the results were loaded. Load the results again.</source>
        <translation>Die Antworten können nicht gezeigt werden: Der Versuch auf dem Ergebnisserver hat sich geändert, seit die Ergebnisse geladen wurden. Laden Sie die Ergebnisse erneut.</translation>
    </message>
</context>
<context>
    <name>Combine</name>
    <message>
        <source>The combined test is not written: at %1 MiB it would be larger than the %2 MiB a test may have, and could not be loaded. Combine fewer or smaller tests.</source>
        <translation>Der zusammengefügte Test wird nicht geschrieben: Mit %1 MiB wäre er größer als die %2 MiB, die ein Test haben darf, und ließe sich nicht laden. Fügen Sie weniger oder kleinere Tests zusammen.</translation>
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
        <source>With --report: which attempts of each student the test and question statistics count: first (the default), last, best or all.</source>
        <translation>Mit --report: welche Versuche jedes Schülers die Test- und Fragenstatistik zählt: first (Standard), last, best oder all.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>With --convert: the format of the files read (quorbel, aiken, gift, moodle, cards, kvtml, qti) instead of telling it by name and content.</source>
        <translation>Mit --convert: das Format der gelesenen Dateien (quorbel, aiken, gift, moodle, cards, kvtml, qti), statt es an Name und Inhalt zu erkennen.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>With --convert: the format to write instead of telling it by the output&apos;s extension.</source>
        <translation>Mit --convert: das zu schreibende Format, statt es an der Endung der Ausgabe zu erkennen.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --convert to moodle or gift: one matching question per stationary part instead of multiple choice.</source>
        <translation>Mit --convert nach moodle oder gift: eine Zuordnungsfrage je festem Teil statt Multiple Choice.</translation>
    </message>
    <message>
        <source>the standard output cannot be written: %1.</source>
        <extracomment>%1 is the operating system&apos;s reason.</extracomment>
        <translation>die Standardausgabe kann nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>there is no folder of that name</source>
        <translation>es gibt keinen Ordner dieses Namens</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>in den Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein Ordner dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>something other than a file, a device or a pipe is in the way</source>
        <translation>etwas anderes als eine Datei, ein Gerät oder eine Pipe ist im Weg</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>sie ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation>der Ordner „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>the folder “%1” cannot be written to</source>
        <translation>in den Ordner „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>--check needs at least one test file.</source>
        <translation>--check braucht mindestens eine Testdatei.</translation>
    </message>
    <message>
        <source>--convert needs files to read and -o OUT to write.</source>
        <translation>--convert braucht zu lesende Dateien und -o OUT zum Schreiben.</translation>
    </message>
    <message>
        <source>--from knows no format “%1”.</source>
        <translation>--from kennt kein Format „%1“.</translation>
    </message>
    <message>
        <source>--seed takes a whole number, not “%1”.</source>
        <translation>--seed nimmt eine ganze Zahl, nicht „%1“.</translation>
    </message>
    <message>
        <source>--to knows no format “%1”.</source>
        <translation>--to kennt kein Format „%1“.</translation>
    </message>
    <message>
        <source>the format to write cannot be told from “%1”; name it with --to.</source>
        <translation>das zu schreibende Format lässt sich an „%1“ nicht erkennen; nennen Sie es mit --to.</translation>
    </message>
    <message>
        <source>--report reads one folder; “%1” is one too many.</source>
        <translation>--report liest einen Ordner; „%1“ ist einer zu viel.</translation>
    </message>
    <message>
        <source>Check the test files given and print, one line each, what a teacher should know about them. Exit status 1 when a file is no test or has errors.</source>
        <translation>Die angegebenen Testdateien prüfen und je Datei eine Zeile ausgeben mit dem, was eine Lehrkraft darüber wissen sollte. Exit-Status 1, wenn eine Datei kein Test ist oder Fehler hat.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>Read the files given, in any format Quorbel knows (Moodle XML, GIFT, Aiken, QTI 2.1 packages, KVTML, Anki or Quizlet text, Quorbel tests), and write their questions to -o OUT, printing what was dropped or changed. Exit status 1 when nothing could be converted or written.</source>
        <translation>Die angegebenen Dateien in jedem Format lesen, das Quorbel kennt (Moodle XML, GIFT, Aiken, QTI-2.1-Pakete, KVTML, Anki- oder Quizlet-Text, Quorbel-Tests), ihre Fragen nach -o OUT schreiben und ausgeben, was weggelassen oder geändert wurde. Exit-Status 1, wenn nichts umgewandelt oder geschrieben werden konnte.</translation>
    </message>
    <message>
        <source>the text could not be handed on</source>
        <translation>der Text konnte nicht weitergegeben werden</translation>
    </message>
    <message>
        <source>Quorbel: write multiple-choice tests and take them. Without options it opens its window.</source>
        <translation>Quorbel: Multiple-Choice-Tests erstellen und ablegen. Ohne Optionen öffnet es sein Fenster.</translation>
    </message>
    <message>
        <source>Test files, for --check and --convert.</source>
        <translation>Testdateien, für --check und --convert.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DATEI...]</translation>
    </message>
    <message>
        <source>Try “quorbel --help”.</source>
        <translation>Versuchen Sie „quorbel --help“.</translation>
    </message>
    <message>
        <source>give one command at a time.</source>
        <translation>geben Sie nur einen Befehl auf einmal an.</translation>
    </message>
    <message>
        <source>--%1 goes with --%2.</source>
        <translation>--%1 gehört zu --%2.</translation>
    </message>
    <message>
        <source>files are read only with a command such as --check.</source>
        <translation>Dateien werden nur mit einem Befehl wie --check gelesen.</translation>
    </message>
    <message>
        <source>Show the program in this language (de, fr, es; en for English) instead of the desktop&apos;s.</source>
        <translation>Das Programm in dieser Sprache zeigen (de, fr, es; en für Englisch) statt in der des Desktops.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>Stands for a language code such as de.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>“%1” is not written: it would replace a file this command reads or has written. Convert “%2” on its own.</source>
        <translation>„%1“ wird nicht geschrieben: Es würde eine Datei ersetzen, die dieser Befehl liest oder geschrieben hat. Wandeln Sie „%2“ für sich allein um.</translation>
    </message>
    <message>
        <source>With --report: write the report to FILE instead of the standard output. With --convert: the file (or folder) to write. With --print: the PDF to write. FILE may be a device or a pipe, or - for the standard output.</source>
        <translation>Mit --report: den Bericht in DATEI statt in die Standardausgabe schreiben. Mit --convert: die zu schreibende Datei (oder der Ordner). Mit --print: das zu schreibende PDF. DATEI kann ein Gerät, eine Pipe oder - für die Standardausgabe sein.</translation>
    </message>
    <message>
        <source>With --convert: draws the wrong choices written, so that the same seed writes the same file (default 1). With --print: draws the versions, so that the same seed prints the same versions (default: a new seed, which is printed).</source>
        <translation>Mit --convert: zieht die geschriebenen falschen Antwortmöglichkeiten, sodass derselbe Startwert dieselbe Datei schreibt (Standard 1). Mit --print: zieht die Versionen, sodass derselbe Startwert dieselben Versionen druckt (Standard: ein neuer Startwert, der ausgegeben wird).</translation>
    </message>
    <message>
        <source>With --print: how many versions to print, from 1 (the default) to 26, each with its own order of questions and choices.</source>
        <translation>Mit --print: wie viele Versionen gedruckt werden, von 1 (Standard) bis 26, jede mit eigener Reihenfolge der Fragen und Antwortmöglichkeiten.</translation>
    </message>
    <message>
        <source>With --print: the paper, A4 or Letter (the default is the one used where the system&apos;s language settings are).</source>
        <translation>Mit --print: das Papier, A4 oder Letter (Standard ist das, das in der Region der Spracheinstellungen des Systems üblich ist).</translation>
    </message>
    <message>
        <source>--print reads one test; “%1” is one too many.</source>
        <translation>--print liest einen Test; „%1“ ist einer zu viel.</translation>
    </message>
    <message>
        <source>--print needs a test and -o OUT.pdf to write.</source>
        <translation>--print braucht einen Test und -o AUSGABE.pdf zum Schreiben.</translation>
    </message>
    <message>
        <source>--versions takes a whole number from 1 to %1, not “%2”.</source>
        <translation>--versions nimmt eine ganze Zahl von 1 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>--page-size takes A4 or Letter, not “%1”.</source>
        <translation>--page-size nimmt A4 oder Letter, nicht „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>%n version(s) printed on %1 with seed %2.</source>
        <translation>
            <numerusform>%n Version auf %1 gedruckt, Startwert %2.</numerusform>
            <numerusform>%n Versionen auf %1 gedruckt, Startwert %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write the test TEST as a PDF for paper to -o OUT.pdf: its questions with lettered choices, a line for the name and an answer key per version. Exit status 1 when the test cannot be read or the PDF cannot be written.</source>
        <translation>Den Test TEST als PDF für Papier nach -o AUSGABE.pdf schreiben: seine Fragen mit Buchstaben vor den Antwortmöglichkeiten, eine Zeile für den Namen und ein Lösungsschlüssel je Version. Rückgabewert 1, wenn der Test nicht gelesen oder das PDF nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>--extra-time needs a factor such as 1.5.</source>
        <translation>--extra-time braucht einen Faktor wie 1.5.</translation>
    </message>
    <message>
        <source>--extra-time takes a factor from 1 to 10 such as 1.5, not “%1”.</source>
        <translation>--extra-time nimmt einen Faktor von 1 bis 10 wie 1.5, nicht „%1“.</translation>
    </message>
    <message>
        <source>Give every student of this sitting more time on tests with a time limit: the limit times FACTOR, such as 1.5.</source>
        <translation>Jedem Schüler dieser Sitzung mehr Zeit für Tests mit Zeitlimit geben: das Zeitlimit mal FAKTOR, etwa 1.5.</translation>
    </message>
    <message>
        <source>FACTOR</source>
        <translation>FAKTOR</translation>
    </message>
    <message>
        <source>Switch the tests&apos; time limits off for this sitting.</source>
        <translation>Die Zeitlimits der Tests für diese Sitzung abschalten.</translation>
    </message>
    <message>
        <source>With --report: csv (the default), html, json (for scripts; its schema is in the README), pdf (needs -o), moodle-grades (Moodle&apos;s grade import CSV) or xapi (xAPI statements as JSON).</source>
        <translation>Mit --report: csv (Standard), html, json (für Skripte; das Schema steht im README), pdf (braucht -o), moodle-grades (CSV für den Notenimport von Moodle) oder xapi (xAPI-Statements als JSON).</translation>
    </message>
    <message>
        <source>With --report --format xapi: the score in percent from which an attempt is passed; without it, attempts are completed.</source>
        <translation>Mit --report --format xapi: die Punktzahl in Prozent, ab der ein Versuch bestanden ist; ohne sie sind Versuche abgeschlossen (completed).</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <translation>PROZENT</translation>
    </message>
    <message>
        <source>No results server: name one with --results-server URL or in the settings (results/server).</source>
        <translation>Kein Ergebnisserver: Geben Sie einen mit --results-server URL oder in den Einstellungen (results/server) an.</translation>
    </message>
    <message>
        <source>The results server %1 is up to date (version %2).</source>
        <translation>Der Ergebnisserver %1 ist auf dem neuesten Stand (Version %2).</translation>
    </message>
    <message>
        <source>The results server %1 was set up: version %2 to %3.</source>
        <translation>Der Ergebnisserver %1 wurde eingerichtet: Version %2 auf %3.</translation>
    </message>
    <message>
        <source>%1 results files, %2 attempts: %3 new on the server, %4 there already.</source>
        <translation>%1 Ergebnisdateien, %2 Versuche: %3 neu auf dem Server, %4 schon vorhanden.</translation>
    </message>
    <message>
        <source>Read every results file in or below FOLDER (or every attempt on a results server, postgresql://user@host/database) and write the attempts and question tables without opening a window. Exit status 1 when nothing could be read or written.</source>
        <translation>Jede Ergebnisdatei in oder unter ORDNER (oder jeden Versuch auf einem Ergebnisserver, postgresql://user@host/database) lesen und die Tabellen der Versuche und Fragen schreiben, ohne ein Fenster zu öffnen. Exit-Status 1, wenn nichts gelesen oder geschrieben werden konnte.</translation>
    </message>
    <message>
        <source>Create or upgrade the results server&apos;s tables and its roles quorbel_student and quorbel_teacher at URL. Running it again changes nothing.</source>
        <translation>Die Tabellen des Ergebnisservers unter URL und seine Rollen quorbel_student und quorbel_teacher anlegen oder aktualisieren. Ein erneuter Aufruf ändert nichts.</translation>
    </message>
    <message>
        <source>Bring every results file in or below FOLDER (and the further folders given) to the results server; an attempt it has already is not added again.</source>
        <translation>Jede Ergebnisdatei in oder unter ORDNER (und den weiteren angegebenen Ordnern) auf den Ergebnisserver bringen; ein Versuch, den er schon hat, wird nicht noch einmal hinzugefügt.</translation>
    </message>
    <message>
        <source>List the attempts of this machine that have not yet reached the results server (with --results-server: send them first). Exit status 1 when some wait.</source>
        <translation>Die Versuche dieses Rechners auflisten, die den Ergebnisserver noch nicht erreicht haben (mit --results-server: sie zuerst senden). Exit-Status 1, wenn welche warten.</translation>
    </message>
    <message>
        <source>With --upload-results, --outbox or --in-progress: the results server, postgresql://user@host:port/database, instead of the one in the settings. The password comes from the PostgreSQL password file or the settings, never from the command line.</source>
        <translation>Mit --upload-results, --outbox oder --in-progress: der Ergebnisserver, postgresql://user@host:port/database, statt des Servers aus den Einstellungen. Das Passwort kommt aus der PostgreSQL-Passwortdatei oder den Einstellungen, nie von der Befehlszeile.</translation>
    </message>
    <message>
        <source>List the attempts being taken now, as far as each has reached the results server: student, test, how far it got, when it was last heard of and from which login.</source>
        <translation>Die Versuche auflisten, die gerade bearbeitet werden, so weit jeder den Ergebnisserver erreicht hat: Schüler, Test, wie weit er gekommen ist, wann zuletzt von ihm zu hören war und von welcher Anmeldung.</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s) wait for the results server.</source>
        <translation>
            <numerusform>%n Versuch wartet auf den Ergebnisserver.</numerusform>
            <numerusform>%n Versuche warten auf den Ergebnisserver.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s) in progress.</source>
        <translation>
            <numerusform>%n Versuch läuft.</numerusform>
            <numerusform>%n Versuche laufen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>the file is too large for a test</source>
        <translation>die Datei ist für einen Test zu groß</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>the folder could not be created</source>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>“%1” cannot be written: %2.</source>
        <translation>„%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein Ordner dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>something other than an ordinary file (a device or a pipe) is in the way</source>
        <translation>etwas anderes als eine gewöhnliche Datei (ein Gerät oder eine Pipe) ist im Weg</translation>
    </message>
    <message>
        <source>the text could not be prepared</source>
        <translation>der Text konnte nicht vorbereitet werden</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>Quorbel test</source>
        <translation>Quorbel-Test</translation>
    </message>
    <message>
        <source>Anki or Quizlet text</source>
        <translation>Anki- oder Quizlet-Text</translation>
    </message>
    <message>
        <source>IMS QTI 2.1 content package</source>
        <translation>IMS-QTI-2.1-Inhaltspaket</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, far beyond any question bank, and is not read.</source>
        <translation>Die Datei ist größer als %1 MB, weit mehr als jede Fragensammlung, und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 question(s) without an answer are not written (question %2).</source>
        <translation>%1 Frage(n) ohne Antwort werden nicht geschrieben (Frage %2).</translation>
    </message>
    <message>
        <source>Spaces at the start or end of the fluid part or the answer of %1 question(s) are not kept.</source>
        <translation>Leerzeichen am Anfang oder Ende des wechselnden Teils oder der Antwort von %1 Frage(n) bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>Line ends inside the texts of %1 question(s) are written as plain line feeds.</source>
        <translation>Zeilenumbrüche in den Texten von %1 Frage(n) werden als einfache Zeilenvorschübe geschrieben.</translation>
    </message>
    <message>
        <source>Tabs inside the texts of %1 question(s) are written as spaces.</source>
        <translation>Tabulatoren in den Texten von %1 Frage(n) werden als Leerzeichen geschrieben.</translation>
    </message>
    <message>
        <source>There are no questions to write.</source>
        <translation>Es gibt keine Fragen zum Schreiben.</translation>
    </message>
    <message>
        <source>A question without an answer is skipped.</source>
        <translation>Eine Frage ohne Antwort wird übersprungen.</translation>
    </message>
    <message>
        <source>%1 question(s) hold characters Windows-1252 cannot hold (the first of them here), so the test is saved as UTF-8 with a byte-order mark.</source>
        <translation>%1 Frage(n) enthalten Zeichen, die Windows-1252 nicht darstellen kann (das erste davon hier), daher wird der Test als UTF-8 mit Byte-Order-Mark gespeichert.</translation>
    </message>
    <message>
        <source>No question in the file fits a Quorbel test.</source>
        <translation>Keine Frage der Datei passt in einen Quorbel-Test.</translation>
    </message>
    <message>
        <source>%1 further findings are not listed.</source>
        <translation>%1 weitere Befunde werden nicht aufgeführt.</translation>
    </message>
    <message>
        <source>Line %1: the XML is nested more than %2 levels deep, far beyond any question file, and is not read.</source>
        <translation>Zeile %1: Das XML ist mehr als %2 Ebenen tief verschachtelt, weit mehr als jede Fragendatei, und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Line %1: the XML declares entities of its own, which no question file needs and which can make a small file expand without end; it is not read.</source>
        <translation>Zeile %1: Das XML deklariert eigene Entitäten, die keine Fragendatei braucht und mit denen eine kleine Datei endlos anwachsen kann; es wird nicht gelesen.</translation>
    </message>
    <message>
        <source>Line %1: the XML refers to an entity “%2” it does not define.</source>
        <translation>Zeile %1: Das XML verweist auf eine Entität „%2“, die es nicht definiert.</translation>
    </message>
    <message>
        <source>Line %1: the XML is not well-formed: %2.</source>
        <translation>Zeile %1: Das XML ist nicht wohlgeformt: %2.</translation>
    </message>
    <message>
        <source>Each question is written with four choices drawn now (seed %1); Quorbel would draw new wrong choices at every attempt, the file keeps these.</source>
        <translation>Jede Frage wird mit vier jetzt gezogenen Antwortmöglichkeiten geschrieben (Startwert %1); Quorbel würde bei jedem Versuch neue falsche Antwortmöglichkeiten ziehen, die Datei behält diese.</translation>
    </message>
    <message>
        <source>The test has only %1 different answer(s), so its questions offer fewer than four choices.</source>
        <translation>Der Test hat nur %1 verschiedene Antwort(en), daher bieten seine Fragen weniger als vier Antwortmöglichkeiten.</translation>
    </message>
    <message>
        <source>The stationary part of each question is written in front of its fluid part, as one question text; read back, it is all fluid part.</source>
        <translation>Der feste Teil jeder Frage wird vor ihren wechselnden Teil geschrieben, als ein Fragetext; beim Zurücklesen ist alles wechselnder Teil.</translation>
    </message>
    <message>
        <source>“%1” cannot be read as a content package: %2</source>
        <translation>„%1“ kann nicht als Inhaltspaket gelesen werden: %2</translation>
    </message>
    <message>
        <source>an entry cannot be opened (%1).</source>
        <translation>ein Eintrag kann nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>an entry is damaged.</source>
        <translation>ein Eintrag ist beschädigt.</translation>
    </message>
    <message>
        <source>its contents expand past %1 MB, far beyond any question bank (a zip bomb?), and are not read.</source>
        <translation>der entpackte Inhalt wächst über %1 MB, weit mehr als jede Fragensammlung (eine Zip-Bombe?), und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far beyond any question bank.</source>
        <translation>das Paket ist größer als %1 MB, weit mehr als jede Fragensammlung.</translation>
    </message>
    <message>
        <source>it is no zip file.</source>
        <translation>das Paket ist keine Zip-Datei.</translation>
    </message>
    <message>
        <source>it holds %1 files, far beyond any question bank.</source>
        <translation>das Paket enthält %1 Dateien, weit mehr als jede Fragensammlung.</translation>
    </message>
    <message>
        <source>its entry “%1” points outside the package.</source>
        <translation>der Eintrag „%1“ zeigt aus dem Paket hinaus.</translation>
    </message>
    <message>
        <source>it has no imsmanifest.xml.</source>
        <translation>das Paket hat keine imsmanifest.xml.</translation>
    </message>
    <message>
        <source>its manifest lists %1 items, far beyond any question bank.</source>
        <translation>das Manifest listet %1 Elemente auf, weit mehr als jede Fragensammlung.</translation>
    </message>
    <message>
        <source>the manifest names “%1”, outside the package.</source>
        <translation>das Manifest nennt „%1“, außerhalb des Pakets.</translation>
    </message>
    <message>
        <source>%1, listed in the manifest, is missing from the package.</source>
        <translation>%1, im Manifest aufgeführt, fehlt im Paket.</translation>
    </message>
    <message>
        <source>the zip cannot be made</source>
        <translation>die Zip-Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB, far beyond any question bank, and is not read.</source>
        <translation>„%1“ ist größer als %2 MB, weit mehr als jede Fragensammlung, und wird nicht gelesen.</translation>
    </message>
    <message>
        <source>“%1” is in no format Quorbel knows; name it with --from.</source>
        <translation>„%1“ ist in keinem Format, das Quorbel kennt; nennen Sie es mit --from.</translation>
    </message>
    <message>
        <source>The question has no ANSWER line and is skipped.</source>
        <translation>Die Frage hat keine ANSWER-Zeile und wird übersprungen.</translation>
    </message>
    <message>
        <source>An ANSWER line without a question is skipped.</source>
        <translation>Eine ANSWER-Zeile ohne Frage wird übersprungen.</translation>
    </message>
    <message>
        <source>The answer “%1” names no option of the question; the question is skipped.</source>
        <translation>Die Antwort „%1“ nennt keine Option der Frage; die Frage wird übersprungen.</translation>
    </message>
    <message>
        <source>A line between the options that is no option is skipped.</source>
        <translation>Eine Zeile zwischen den Optionen, die keine Option ist, wird übersprungen.</translation>
    </message>
    <message>
        <source>Aiken holds every question and choice on one line: their line breaks are written as spaces.</source>
        <translation>Aiken hält jede Frage und Antwortmöglichkeit in einer Zeile: Ihre Zeilenumbrüche werden als Leerzeichen geschrieben.</translation>
    </message>
    <message>
        <source>A text without answers (a description) is skipped.</source>
        <translation>Ein Text ohne Antworten (eine Beschreibung) wird übersprungen.</translation>
    </message>
    <message>
        <source>The answers are not closed with “}”; the question is skipped.</source>
        <translation>Die Antworten sind nicht mit „}“ abgeschlossen; die Frage wird übersprungen.</translation>
    </message>
    <message>
        <source>An image in the question is dropped: Quorbel shows text only.</source>
        <translation>Ein Bild in der Frage wird weggelassen: Quorbel zeigt nur Text.</translation>
    </message>
    <message>
        <source>The formatting of the question (bold, italics, links, ...) is dropped: Quorbel shows plain text.</source>
        <translation>Die Formatierung der Frage (fett, kursiv, Links, ...) wird weggelassen: Quorbel zeigt reinen Text.</translation>
    </message>
    <message>
        <source>An essay question is skipped: it has no answer to choose.</source>
        <translation>Eine Freitextfrage wird übersprungen: Sie hat keine Antwort zum Auswählen.</translation>
    </message>
    <message>
        <source>A numerical question is skipped: its answer is a range, not one text.</source>
        <translation>Eine numerische Frage wird übersprungen: Ihre Antwort ist ein Bereich, kein einzelner Text.</translation>
    </message>
    <message>
        <source>The feedback of the question is dropped.</source>
        <translation>Das Feedback der Frage wird weggelassen.</translation>
    </message>
    <message>
        <source>The answers are in no form Quorbel reads; the question is skipped.</source>
        <translation>Die Antworten haben keine Form, die Quorbel liest; die Frage wird übersprungen.</translation>
    </message>
    <message>
        <source>%1 extra answer(s) of the matching question, matched to no item, are dropped.</source>
        <translation>%1 zusätzliche Antwort(en) der Zuordnungsfrage, keinem Element zugeordnet, werden weggelassen.</translation>
    </message>
    <message>
        <source>No answer of the question is marked correct; the question is skipped.</source>
        <translation>Keine Antwort der Frage ist als richtig markiert; die Frage wird übersprungen.</translation>
    </message>
    <message>
        <source>The weights of the answers are dropped: a Quorbel answer is right or wrong.</source>
        <translation>Die Gewichtungen der Antworten werden weggelassen: Eine Quorbel-Antwort ist richtig oder falsch.</translation>
    </message>
    <message>
        <source>The question accepts %1 answers; only the first, “%2”, is kept.</source>
        <translation>Die Frage akzeptiert %1 Antworten; nur die erste, „%2“, wird behalten.</translation>
    </message>
    <message>
        <source>Questions are grouped by stationary part, so they are read back in another order.</source>
        <translation>Fragen werden nach festem Teil gruppiert, daher werden sie in anderer Reihenfolge zurückgelesen.</translation>
    </message>
    <message>
        <source>The stationary part of %1 matching question(s) is read back without spaces at its start and with one space at its end.</source>
        <translation>Der feste Teil von %1 Zuordnungsfrage(n) wird ohne Leerzeichen am Anfang und mit einem Leerzeichen am Ende zurückgelesen.</translation>
    </message>
    <message>
        <source>%1 question(s) without a fluid part, or whose stationary part no other question shares, are written as multiple-choice questions.</source>
        <translation>%1 Frage(n) ohne wechselnden Teil oder mit einem festen Teil, den keine andere Frage teilt, werden als Multiple-Choice-Fragen geschrieben.</translation>
    </message>
    <message>
        <source>Question %1 holds “-&gt;”, which GIFT reads as the arrow of a matching pair.</source>
        <translation>Frage %1 enthält „-&gt;“, was GIFT als Pfeil eines Zuordnungspaars liest.</translation>
    </message>
    <message>
        <source>The column named by “#%1” is not kept.</source>
        <translation>Die mit „#%1“ benannte Spalte bleibt nicht erhalten.</translation>
    </message>
    <message>
        <source>A line without a back side is skipped.</source>
        <translation>Eine Zeile ohne Rückseite wird übersprungen.</translation>
    </message>
    <message>
        <source>An image on the card is dropped: Quorbel shows text only.</source>
        <translation>Ein Bild auf der Karte wird weggelassen: Quorbel zeigt nur Text.</translation>
    </message>
    <message>
        <source>The formatting of the card (bold, italics, links, ...) is dropped: Quorbel shows plain text.</source>
        <translation>Die Formatierung der Karte (fett, kursiv, Links, ...) wird weggelassen: Quorbel zeigt reinen Text.</translation>
    </message>
    <message>
        <source>Columns after the second (tags, further fields) are not kept.</source>
        <translation>Spalten nach der zweiten (Schlagwörter, weitere Felder) bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>A card has a front and a back: the stationary part is written in front of the fluid part, and read back, it is all fluid part.</source>
        <translation>Eine Karte hat eine Vorder- und eine Rückseite: Der feste Teil wird vor den wechselnden Teil geschrieben, und beim Zurücklesen ist alles wechselnder Teil.</translation>
    </message>
    <message>
        <source>Cards have no wrong choices: a program that quizzes from them makes its own.</source>
        <translation>Karten haben keine falschen Antwortmöglichkeiten: Ein Programm, das damit abfragt, erzeugt eigene.</translation>
    </message>
    <message>
        <source>Line %1: one element holds more than %2 others, far beyond any question, and the file is not read.</source>
        <translation>Zeile %1: Ein Element enthält mehr als %2 andere, weit mehr als jede Frage, und die Datei wird nicht gelesen.</translation>
    </message>
    <message>
        <source>A question of the type “%1” is skipped: Quorbel takes multiple-choice, true/false, short-answer and matching questions.</source>
        <translation>Eine Frage vom Typ „%1“ wird übersprungen: Quorbel übernimmt Multiple-Choice-, Wahr/Falsch-, Kurzantwort- und Zuordnungsfragen.</translation>
    </message>
    <message>
        <source>The hints of the question are dropped.</source>
        <translation>Die Hinweise der Frage werden weggelassen.</translation>
    </message>
    <message>
        <source>Control characters, which XML cannot hold, are left out of the file.</source>
        <translation>Steuerzeichen, die XML nicht enthalten kann, werden aus der Datei weggelassen.</translation>
    </message>
    <message>
        <source>The XML is no Moodle quiz: it begins with &lt;%1&gt;, not &lt;quiz&gt;.</source>
        <translation>Das XML ist kein Moodle-Test: Es beginnt mit &lt;%1&gt;, nicht mit &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>The file holds no Moodle quiz.</source>
        <translation>Die Datei enthält keinen Moodle-Test.</translation>
    </message>
    <message>
        <source>The XML is no KVTML file: it begins with &lt;%1&gt;.</source>
        <translation>Das XML ist keine KVTML-Datei: Es beginnt mit &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Only KVTML version 2 is read; this file is version “%1”.</source>
        <translation>Nur KVTML Version 2 wird gelesen; diese Datei hat Version „%1“.</translation>
    </message>
    <message>
        <source>The file names fewer than two languages, so its entries have no answer; the entry is skipped.</source>
        <translation>Die Datei nennt weniger als zwei Sprachen, daher haben ihre Einträge keine Antwort; der Eintrag wird übersprungen.</translation>
    </message>
    <message>
        <source>An entry without a %1 text is skipped.</source>
        <translation>Ein Eintrag ohne %1-Text wird übersprungen.</translation>
    </message>
    <message>
        <source>The file holds no KVTML vocabulary.</source>
        <translation>Die Datei enthält keinen KVTML-Wortschatz.</translation>
    </message>
    <message>
        <source>Only the first two languages are kept; the others are dropped.</source>
        <translation>Nur die ersten beiden Sprachen werden behalten; die anderen werden weggelassen.</translation>
    </message>
    <message>
        <source>Comments, word types, conjugations, comparisons and multiple-choice lists of the entries are dropped.</source>
        <translation>Kommentare, Wortarten, Konjugationen, Steigerungen und Multiple-Choice-Listen der Einträge werden weggelassen.</translation>
    </message>
    <message>
        <source>%1 question(s) without a fluid part are entries without a word, which are skipped when read back.</source>
        <translation>%1 Frage(n) ohne wechselnden Teil sind Einträge ohne Wort, die beim Zurücklesen übersprungen werden.</translation>
    </message>
    <message>
        <source>A vocabulary file has no wrong choices: the trainer draws its own.</source>
        <translation>Eine Vokabeldatei hat keine falschen Antwortmöglichkeiten: Das Lernprogramm zieht seine eigenen.</translation>
    </message>
    <message>
        <source>%1 is no QTI item: it begins with &lt;%2&gt;.</source>
        <translation>%1 ist kein QTI-Element: Die Datei beginnt mit &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>no item</source>
        <translation>kein Element</translation>
    </message>
    <message>
        <source>%1: the weights of the answers are dropped.</source>
        <translation>%1: Die Gewichtungen der Antworten werden weggelassen.</translation>
    </message>
    <message>
        <source>%1 has no item body.</source>
        <translation>%1 hat keinen Elementrumpf (itemBody).</translation>
    </message>
    <message>
        <source>%1: the feedback is dropped.</source>
        <translation>%1: Das Feedback wird weggelassen.</translation>
    </message>
    <message>
        <source>%1: only the first interaction is kept.</source>
        <translation>%1: Nur die erste Interaktion wird behalten.</translation>
    </message>
    <message>
        <source>%1 holds no interaction Quorbel reads; it is skipped.</source>
        <translation>%1 enthält keine Interaktion, die Quorbel liest, und wird übersprungen.</translation>
    </message>
    <message>
        <source>%1: no choice is marked correct; the item is skipped.</source>
        <translation>%1: Keine Antwortmöglichkeit ist als richtig markiert; das Element wird übersprungen.</translation>
    </message>
    <message>
        <source>%1: the item has %2 correct choices; only the first is kept.</source>
        <translation>%1: Das Element hat %2 richtige Antwortmöglichkeiten; nur die erste wird behalten.</translation>
    </message>
    <message>
        <source>%1: the item has no correct answer; it is skipped.</source>
        <translation>%1: Das Element hat keine richtige Antwort; es wird übersprungen.</translation>
    </message>
    <message>
        <source>%1: a %2 is skipped: Quorbel takes choice and text-entry interactions.</source>
        <translation>%1: %2 wird übersprungen: Quorbel übernimmt Auswahl- und Texteingabe-Interaktionen.</translation>
    </message>
    <message>
        <source>%1: an image is dropped: Quorbel shows text only.</source>
        <translation>%1: Ein Bild wird weggelassen: Quorbel zeigt nur Text.</translation>
    </message>
    <message>
        <source>%1 The item is skipped.</source>
        <extracomment>%1 is why the item cannot be read, one or more whole sentences.</extracomment>
        <translation>%1 Das Element wird übersprungen.</translation>
    </message>
    <message>
        <source>Double quotes in the texts of %1 question(s) are written as single quotes: a field of a Quorbel test cannot hold one.</source>
        <translation>Doppelte Anführungszeichen in den Texten von %1 Frage(n) werden als einfache Anführungszeichen geschrieben: Ein Feld eines Quorbel-Tests kann keines enthalten.</translation>
    </message>
    <message>
        <source>Double quotes in the title are written as single quotes: a field of a Quorbel test cannot hold one.</source>
        <translation>Doppelte Anführungszeichen im Titel werden als einfache Anführungszeichen geschrieben: Ein Feld eines Quorbel-Tests kann keines enthalten.</translation>
    </message>
    <message>
        <source>Only the first %1 questions are read, far more than any test holds; %2 more are left out.</source>
        <translation>Nur die ersten %1 Fragen werden gelesen, weit mehr als jeder Test enthält; %2 weitere werden ausgelassen.</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a file.</source>
        <translation>„%1“ ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The title is exactly “EOT”, which would end the test at once: nothing is written.</source>
        <translation>Der Titel lautet genau „EOT“, was den Test sofort beenden würde: Es wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>A text of question %1 is exactly “EOT”, which would end the test there: nothing is written.</source>
        <translation>Ein Text von Frage %1 lautet genau „EOT“, was den Test dort beenden würde: Es wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 question(s) whose text is shorter than two characters or reads as an option or an ANSWER line are not written: Aiken cannot hold them (question %2).</source>
        <translation>%1 Frage(n), deren Text kürzer als zwei Zeichen ist oder sich wie eine Option oder eine ANSWER-Zeile liest, werden nicht geschrieben: Aiken kann sie nicht aufnehmen (Frage %2).</translation>
    </message>
    <message>
        <source>The file is not UTF-8, as the format asks; it is read as Windows-1252. Check its accented letters.</source>
        <translation>Die Datei ist nicht in UTF-8, wie das Format es verlangt; sie wird als Windows-1252 gelesen. Prüfen Sie ihre Umlaute und Akzente.</translation>
    </message>
    <message>
        <source>The file holds NUL characters, which no text holds; they are left out.</source>
        <translation>Die Datei enthält NUL-Zeichen, die in keinem Text vorkommen; sie werden weggelassen.</translation>
    </message>
    <message>
        <source>No blank line parts this question from the one before; it is read as a question of its own.</source>
        <translation>Keine Leerzeile trennt diese Frage von der vorigen; sie wird als eigene Frage gelesen.</translation>
    </message>
    <message>
        <source>The brackets around the words to fill in of %1 text(s) are dropped; the words are kept.</source>
        <translation>Die eckigen Klammern um die einzusetzenden Wörter in %1 Text(en) werden weggelassen; die Wörter bleiben erhalten.</translation>
    </message>
    <message>
        <source>KVTML holds words in two languages, not stationary parts: the stationary parts are not written, and read back they are “%1 -&gt; %2: ”.</source>
        <translation>KVTML enthält Wörter in zwei Sprachen, keine festen Teile: Die festen Teile werden nicht geschrieben, und beim Zurücklesen lauten sie „%1 -&gt; %2: “.</translation>
    </message>
    <message>
        <source>%1 is in QTI 1.2, which Quorbel does not read: it reads QTI 2.1.</source>
        <translation>%1 ist im Format QTI 1.2, das Quorbel nicht liest: Quorbel liest QTI 2.1.</translation>
    </message>
    <message>
        <source>%1: a choice inside the text cannot be shown in Quorbel; the item is skipped.</source>
        <translation>%1: Eine Auswahl mitten im Text kann Quorbel nicht anzeigen; das Element wird übersprungen.</translation>
    </message>
    <message>
        <source>%1: a formula (MathML) is written out as the plain characters of its parts.</source>
        <translation>%1: Eine Formel (MathML) wird als einfache Zeichen ihrer Bestandteile ausgeschrieben.</translation>
    </message>
    <message>
        <source>its items are in QTI 1.2, which Quorbel does not read: it reads QTI 2.1.</source>
        <translation>die Elemente des Pakets sind im Format QTI 1.2, das Quorbel nicht liest: Quorbel liest QTI 2.1.</translation>
    </message>
    <message>
        <source>Question %1 has %2 wrong choices; only the first three are kept.</source>
        <translation>Frage %1 hat %2 falsche Antwortmöglichkeiten; nur die ersten drei bleiben erhalten.</translation>
    </message>
    <message>
        <source>%1 question(s) without own wrong choices are written with four choices drawn now (seed %2); Quorbel would draw new wrong choices at every attempt, the file keeps these. The others are written with their own.</source>
        <translation>%1 Frage(n) ohne eigene falsche Antwortmöglichkeiten werden mit vier jetzt gezogenen Antwortmöglichkeiten geschrieben (Startwert %2); Quorbel würde bei jedem Versuch neue falsche Antwortmöglichkeiten ziehen, die Datei behält diese. Die übrigen werden mit ihren eigenen geschrieben.</translation>
    </message>
    <message>
        <source>The own wrong choices of %1 question(s) are not kept: %2 has no place for them.</source>
        <translation>Die eigenen falschen Antwortmöglichkeiten von %1 Frage(n) bleiben nicht erhalten: %2 hat keinen Platz dafür.</translation>
    </message>
    <message>
        <source>The categories of %1 question(s) are not kept: %2 has no place for them.</source>
        <translation>Die Kategorien von %1 Frage(n) bleiben nicht erhalten: %2 hat keinen Platz dafür.</translation>
    </message>
    <message>
        <source>The time limit and the draw of the test are not kept: %1 has no place for them.</source>
        <translation>Zeitlimit und Ziehung des Tests bleiben nicht erhalten: %1 hat keinen Platz dafür.</translation>
    </message>
    <message>
        <source>%1: the item has %2 wrong choices; only the first three are kept.</source>
        <translation>%1: Das Item hat %2 falsche Antwortmöglichkeiten; nur die ersten drei bleiben erhalten.</translation>
    </message>
    <message>
        <source>The tests joined have different time limits or draws: the joined test has none.</source>
        <translation>Die zusammengeführten Tests haben verschiedene Zeitlimits oder Ziehungen: Der zusammengeführte Test hat keine.</translation>
    </message>
    <message>
        <source>%1 is no QTI test: it begins with &lt;%2&gt;.</source>
        <translation>%1 ist kein QTI-Test: es beginnt mit &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>The test %1, listed in the manifest, is missing from the package; the categories it may hold are not read.</source>
        <translation>Der im Manifest genannte Test %1 fehlt im Paket; die Kategorien, die er enthalten mag, werden nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 The categories of its items are not read.</source>
        <extracomment>%1 is why the test cannot be read, one or more whole sentences.</extracomment>
        <translation>%1 Die Kategorien seiner Items werden nicht gelesen.</translation>
    </message>
    <message>
        <source>The test %1 refers to the item %2, which is missing from the package.</source>
        <translation>Der Test %1 verweist auf das Item %2, das im Paket fehlt.</translation>
    </message>
    <message>
        <source>“%1” cannot be read as an Anki deck: %2</source>
        <translation>„%1“ kann nicht als Anki-Stapel gelesen werden: %2</translation>
    </message>
    <message>
        <source>its collection has no table “%1”.</source>
        <translation>seine Sammlung hat keine Tabelle „%1“.</translation>
    </message>
    <message>
        <source>its table “%1” is not a plain table, as Anki writes it.</source>
        <translation>seine Tabelle „%1“ ist keine einfache Tabelle, wie Anki sie schreibt.</translation>
    </message>
    <message>
        <source>its collection holds no note types.</source>
        <translation>seine Sammlung enthält keine Notiztypen.</translation>
    </message>
    <message>
        <source>its cards cannot be read (%1).</source>
        <translation>seine Karten können nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>its notes cannot be read (%1).</source>
        <translation>seine Notizen können nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>it holds only a collection in the compressed form of newer Anki versions; export it again with “Support older Anki versions” checked.</source>
        <translation>er enthält nur eine Sammlung in der komprimierten Form neuerer Anki-Versionen; exportieren Sie ihn erneut mit „Support older Anki versions“.</translation>
    </message>
    <message>
        <source>it holds no Anki collection.</source>
        <translation>er enthält keine Anki-Sammlung.</translation>
    </message>
    <message>
        <source>its collection is no SQLite database.</source>
        <translation>seine Sammlung ist keine SQLite-Datenbank.</translation>
    </message>
    <message>
        <source>Note %1 has no second field to answer with and is skipped.</source>
        <translation>Notiz %1 hat kein zweites Feld als Antwort und wird übersprungen.</translation>
    </message>
    <message>
        <source>%1 cloze note(s) are skipped: a gap in a text is no multiple-choice question.</source>
        <translation>%1 Lückentext-Notiz(en) werden übersprungen: Eine Lücke im Text ist keine Multiple-Choice-Frage.</translation>
    </message>
    <message>
        <source>%1 note(s) of a note type the deck does not describe are skipped.</source>
        <translation>%1 Notiz(en) eines Notiztyps, den der Stapel nicht beschreibt, werden übersprungen.</translation>
    </message>
    <message>
        <source>Only the first %1 notes are read; the others are left out.</source>
        <translation>Nur die ersten %1 Notizen werden gelesen; die übrigen werden weggelassen.</translation>
    </message>
    <message>
        <source>Anki deck</source>
        <translation>Anki-Stapel</translation>
    </message>
    <message>
        <source>Quorbel reads %1 files but does not write them.</source>
        <translation>Quorbel liest %1-Dateien, schreibt sie aber nicht.</translation>
    </message>
    <message>
        <source>the deck does not hold it</source>
        <translation>der Stapel enthält die Datei nicht</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>The picture “%1” of note %2 is not kept: %3.</source>
        <translation>Das Bild „%1“ der Notiz %2 wird nicht übernommen: %3.</translation>
    </message>
    <message>
        <source>The sound “%1” of note %2 is not kept: %3.</source>
        <translation>Der Ton „%1“ der Notiz %2 wird nicht übernommen: %3.</translation>
    </message>
    <message>
        <source>Note %1 asks with more than one picture or sound; only the first picture and the first sound are kept.</source>
        <translation>Notiz %1 fragt mit mehr als einem Bild oder Ton; nur das erste Bild und der erste Ton werden übernommen.</translation>
    </message>
    <message>
        <source>The pictures and sounds of the answer of note %1 are not kept: a question shows them, its answer has none.</source>
        <translation>Die Bilder und Töne der Antwort von Notiz %1 werden nicht übernommen: Eine Frage zeigt sie, ihre Antwort hat keine.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large to show, and is not kept.</source>
        <translation>Die Datei „%1“ ist größer als %2 MiB, zu groß zum Anzeigen, und wird nicht übernommen.</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>die Datei ist nicht vorhanden</translation>
    </message>
    <message>
        <source>“%1” of question %2 cannot be read (%3) and is not kept.</source>
        <translation>„%1“ der Frage %2 kann nicht gelesen werden (%3) und wird nicht übernommen.</translation>
    </message>
    <message>
        <source>The pictures of %1 question(s) are not kept: %2 has no place for them (question %3).</source>
        <translation>Die Bilder von %1 Frage(n) werden nicht übernommen: %2 hat keinen Platz für sie (Frage %3).</translation>
    </message>
    <message>
        <source>The sounds of %1 question(s) are not kept: %2 has no place for them (question %3).</source>
        <translation>Die Töne von %1 Frage(n) werden nicht übernommen: %2 hat keinen Platz für sie (Frage %3).</translation>
    </message>
    <message>
        <source>“%1” is not kept: the vocabulary was read from no folder.</source>
        <translation>„%1“ wird nicht übernommen: Der Wortschatz wurde aus keinem Ordner gelesen.</translation>
    </message>
    <message>
        <source>A picture or sound is not kept: %1</source>
        <extracomment>%1 is why, a whole sentence.</extracomment>
        <translation>Ein Bild oder Ton wird nicht übernommen: %1</translation>
    </message>
    <message>
        <source>The pictures and sounds of the answers of %1 entry(ies) are not kept: a question shows them, its answer has none.</source>
        <translation>Die Bilder und Töne der Antworten von %1 Eintrag/Einträgen werden nicht übernommen: Eine Frage zeigt sie, ihre Antwort hat keine.</translation>
    </message>
    <message>
        <source>The descriptions of the pictures of %1 question(s) are not kept: KVTML has no place for them.</source>
        <translation>Die Beschreibungen der Bilder von %1 Frage(n) werden nicht übernommen: KVTML hat keinen Platz für sie.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>A picture in the question is dropped: Quorbel keeps one picture a question, and only one the file holds.</source>
        <translation>Ein Bild der Frage wird weggelassen: Quorbel behält ein Bild je Frage, und nur eines, das die Datei enthält.</translation>
    </message>
    <message>
        <source>A sound in the question is dropped: Quorbel keeps one sound a question, and only one the file holds.</source>
        <translation>Ein Ton der Frage wird weggelassen: Quorbel behält einen Ton je Frage, und nur einen, den die Datei enthält.</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>eine Zuordnungsfrage</translation>
    </message>
    <message>
        <source>%1: “%2” is missing from the package and is not kept.</source>
        <translation>%1: „%2“ fehlt im Paket und wird nicht übernommen.</translation>
    </message>
    <message>
        <source>%1: “%2” cannot be read (%3) and is not kept.</source>
        <translation>%1: „%2“ kann nicht gelesen werden (%3) und wird nicht übernommen.</translation>
    </message>
    <message>
        <source>The pictures and sounds of %1 question(s) are not written: they lie in a folder beside a file, and the output is no file.</source>
        <translation>Die Bilder und Töne von %1 Frage(n) werden nicht geschrieben: Sie liegen in einem Ordner neben einer Datei, und die Ausgabe ist keine Datei.</translation>
    </message>
    <message>
        <source>The Anki deck cannot be made: %1</source>
        <translation>Der Anki-Stapel kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>its pictures and sounds come to more than %1 MB.</source>
        <translation>seine Bilder und Töne umfassen mehr als %1 MB.</translation>
    </message>
    <message>
        <source>it would be larger than %1 MB.</source>
        <translation>es wäre größer als %1 MB.</translation>
    </message>
    <message>
        <source>Every question is in the category “%1”: read back from the deck, one deck for all is no category.</source>
        <translation>Jede Frage steht in der Kategorie „%1“: Aus dem Stapel zurückgelesen, ist ein Stapel für alle keine Kategorie.</translation>
    </message>
    <message>
        <source>A basic Anki card has a front and a back: the stationary part is written in front of the fluid part, and read back, it is all fluid part.</source>
        <translation>Eine einfache Anki-Karte hat eine Vorder- und eine Rückseite: Der feste Teil wird vor den wechselnden Teil geschrieben und ist zurückgelesen ganz wechselnder Teil.</translation>
    </message>
    <message>
        <source>Anki shows the line breaks and runs of spaces of %1 question(s), but read back from the deck, each is made single spaces.</source>
        <translation>Anki zeigt die Zeilenumbrüche und Leerzeichenfolgen von %1 Frage(n), doch aus dem Stapel zurückgelesen wird jede zu einem einzelnen Leerzeichen.</translation>
    </message>
    <message>
        <source>“::” nests Anki decks: in the categories of %1 question(s) it is written as “:”.</source>
        <translation>„::“ schachtelt Anki-Stapel: In den Kategorien von %1 Frage(n) wird es als „:“ geschrieben.</translation>
    </message>
    <message>
        <source>Anki asks each card as a question to answer, with no choices to pick from.</source>
        <translation>Anki fragt jede Karte als Frage zum Beantworten ab, ohne Antwortmöglichkeiten zur Auswahl.</translation>
    </message>
    <message>
        <source>a basic Anki card</source>
        <translation>eine einfache Anki-Karte</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Liesmich</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>PaperTest</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is a capital letter, A for the first version of a paper test.</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <extracomment>%1 is the name of a version of a paper test, such as &quot;Version A&quot;.</extracomment>
        <translation>Lösungsschlüssel: %1</translation>
    </message>
    <message>
        <source>%1, answer key, page %2 of %3</source>
        <extracomment>The foot of a page of a paper test&apos;s answer key: %1 is the version (&quot;Version A&quot;), %2 the page&apos;s number among the key&apos;s pages, %3 how many pages the key has.</extracomment>
        <translation>%1, Lösungsschlüssel, Seite %2 von %3</translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <extracomment>The foot of a page of a paper test: %1 is the version (&quot;Version A&quot;), %2 the page&apos;s number among the version&apos;s pages, %3 how many pages the version has.</extracomment>
        <translation>%1, Seite %2 von %3</translation>
    </message>
    <message>
        <source>“%1” has no questions to print.</source>
        <extracomment>%1 is the test&apos;s path.</extracomment>
        <translation>„%1“ hat keine Fragen zum Drucken.</translation>
    </message>
    <message>
        <source>picture not printed</source>
        <translation>Bild nicht gedruckt</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The drawing is larger than a question&apos;s picture may be.</source>
        <translation>Die Zeichnung ist größer, als das Bild einer Frage sein darf.</translation>
    </message>
    <message>
        <source>The drawing is compressed; only a plain drawing can be checked and shown.</source>
        <translation>Die Zeichnung ist komprimiert; nur eine unkomprimierte Zeichnung kann geprüft und angezeigt werden.</translation>
    </message>
    <message>
        <source>The drawing is not written in UTF-8, the only encoding that can be checked and shown.</source>
        <translation>Die Zeichnung ist nicht in UTF-8 geschrieben, der einzigen Kodierung, die geprüft und angezeigt werden kann.</translation>
    </message>
    <message>
        <source>The drawing declares entities, which a question&apos;s picture never needs.</source>
        <translation>Die Zeichnung deklariert Entitäten, die das Bild einer Frage nie braucht.</translation>
    </message>
    <message>
        <source>The drawing refers to a file or an address outside itself.</source>
        <translation>Die Zeichnung verweist auf eine Datei oder Adresse außerhalb ihrer selbst.</translation>
    </message>
    <message>
        <source>The picture file is missing.</source>
        <translation>Die Bilddatei fehlt.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Das Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file is not a picture this program can show.</source>
        <translation>Die Datei ist kein Bild, das dieses Programm anzeigen kann.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, more than a question&apos;s picture may be.</source>
        <translation>Das Bild hat %1 × %2 Pixel, mehr als das Bild einer Frage haben darf.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Take Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Quorbel cannot start</source>
        <translation>Quorbel kann nicht starten</translation>
    </message>
    <message>
        <source>%1

Quorbel keeps its tests and results there and cannot run without it.</source>
        <extracomment>%1 is the operating system&apos;s reason why the data folder cannot be made.</extracomment>
        <translation>%1

Quorbel bewahrt dort seine Tests und Ergebnisse auf und kann ohne diesen Ordner nicht arbeiten.</translation>
    </message>
    <message>
        <source>Resume Test</source>
        <translation>Test fortsetzen</translation>
    </message>
    <message>
        <source>A test was interrupted: resume it?</source>
        <translation>Ein Test wurde unterbrochen: Fortsetzen?</translation>
    </message>
    <message>
        <source>Your answers cannot be kept safe in case the program stops: %1 Your test goes on, and its results are saved as usual.</source>
        <extracomment>%1 is the operating system&apos;s reason, a full sentence.</extracomment>
        <translation>Ihre Antworten können nicht für den Fall gesichert werden, dass das Programm abbricht: %1 Ihr Test geht weiter, und seine Ergebnisse werden wie gewohnt gespeichert.</translation>
    </message>
    <message>
        <source>The test was saved as “%1”.</source>
        <translation>Der Test wurde als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Test: %1
Student: %2
Progress: %3
Last answer: %4</source>
        <extracomment>%1 the test&apos;s title, %2 the student&apos;s name, %3 how far it got (&quot;12 of 50 answered, 83.33 %&quot;), %4 when it was last kept.</extracomment>
        <translation>Test: %1
Schüler: %2
Fortschritt: %3
Letzte Antwort: %4</translation>
    </message>
    <message>
        <source>The test you were taking is kept: File, Resume Test takes it up again where you left it.</source>
        <translation>Der Test, an dem Sie gearbeitet haben, bleibt erhalten: Mit Datei, Test fortsetzen machen Sie dort weiter, wo Sie aufgehört haben.</translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation>Test bearbeiten</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <extracomment>Keep the pattern in brackets as it is.</extracomment>
        <translation>Tests (*.csv)</translation>
    </message>
</context>
<context>
    <name>QuizSession</name>
    <message>
        <source>“%1” cannot be taken: it has 1 question, and a test needs at least %2 questions.</source>
        <extracomment>%1 is the test&apos;s path, %2 the least number of questions a test needs.</extracomment>
        <translation>„%1“ kann nicht gestartet werden: Die Datei hat 1 Frage, und ein Test braucht mindestens %2 Fragen.</translation>
    </message>
    <message numerus="yes">
        <source>“%1” cannot be taken: it has %n questions, and a test needs at least %2 questions.</source>
        <translation>
            <numerusform>„%1“ kann nicht gestartet werden: Die Datei hat %n Frage, und ein Test braucht mindestens %2 Fragen.</numerusform>
            <numerusform>„%1“ kann nicht gestartet werden: Die Datei hat %n Fragen, und ein Test braucht mindestens %2 Fragen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>the file %1 could not be opened: %2</source>
        <translation>die Datei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation>die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file %1 stayed locked by another computer or program for %2 seconds</source>
        <translation>die Datei %1 blieb %2 Sekunden lang von einem anderen Computer oder Programm gesperrt</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>ihre Sperrdatei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Your results were saved in %1, because %2.</source>
        <translation>Ihre Ergebnisse wurden in %1 gespeichert, denn %2.</translation>
    </message>
    <message>
        <source>Your results could not be saved: %1; and %2.</source>
        <translation>Ihre Ergebnisse konnten nicht gespeichert werden: %1; und %2.</translation>
    </message>
    <message>
        <source>Your results could not be saved: %1.</source>
        <translation>Ihre Ergebnisse konnten nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>its header begins with %1, which is neither BOR nor a question count</source>
        <translation>sein Kopfsatz beginnt mit %1, was weder BOR noch eine Fragenanzahl ist</translation>
    </message>
    <message>
        <source>its header has %1 of its 5 fields</source>
        <translation>sein Kopfsatz hat nur %1 von 5 Feldern</translation>
    </message>
    <message>
        <source>line %1: the header has %2 fields instead of 5 and no date in it; the name and title may be cut short</source>
        <translation>Zeile %1: Der Kopfsatz hat %2 Felder statt 5 und kein Datum; Name und Titel sind vielleicht gekürzt</translation>
    </message>
    <message>
        <source>line %1: the header has %2 fields instead of 5, as older files have when a name or title holds a comma; they were joined back</source>
        <translation>Zeile %1: Der Kopfsatz hat %2 Felder statt 5, wie ältere Dateien, wenn ein Name oder Titel ein Komma enthält; sie wurden wieder zusammengefügt</translation>
    </message>
    <message>
        <source>line %1: a question record has %2 of its 10 fields</source>
        <translation>Zeile %1: Ein Fragesatz hat nur %2 von 10 Feldern</translation>
    </message>
    <message>
        <source>line %1: the question number %2 is not a number</source>
        <translation>Zeile %1: Die Fragenummer %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>line %1: the result %2 is neither Correct nor Wrong</source>
        <translation>Zeile %1: Das Ergebnis %2 ist weder Correct noch Wrong</translation>
    </message>
    <message>
        <source>line %1: the record has %2 fields instead of 10, as older files have when a text holds a comma; they were joined back where the answers fit</source>
        <translation>Zeile %1: Der Satz hat %2 Felder statt 10, wie ältere Dateien, wenn ein Text ein Komma enthält; sie wurden wieder zusammengefügt, wo die Antworten passen</translation>
    </message>
    <message>
        <source>line %1: the record has %2 fields instead of 10 and the texts could not be told apart</source>
        <translation>Zeile %1: Der Satz hat %2 Felder statt 10, und die Texte ließen sich nicht trennen</translation>
    </message>
    <message>
        <source>question %1 of a finished test has no result</source>
        <translation>Frage %1 eines beendeten Tests hat kein Ergebnis</translation>
    </message>
    <message>
        <source>question %1 has an answer chosen but no result</source>
        <translation>Frage %1 hat eine gewählte Antwort, aber kein Ergebnis</translation>
    </message>
    <message>
        <source>question %1 is marked Correct, but the answer chosen %2 is not the correct answer %3</source>
        <translation>Frage %1 ist als Correct markiert, aber die gewählte Antwort %2 ist nicht die richtige Antwort %3</translation>
    </message>
    <message>
        <source>question %1 is marked Wrong, but the answer chosen is the correct answer %2</source>
        <translation>Frage %1 ist als Wrong markiert, aber die gewählte Antwort ist die richtige Antwort %2</translation>
    </message>
    <message>
        <source>the header score %1 is not a percentage</source>
        <translation>die Punktzahl %1 im Kopfsatz ist kein Prozentwert</translation>
    </message>
    <message>
        <source>the header score %1 % does not match the records: %2 of %3 correct is %4 %</source>
        <translation>die Punktzahl %1 % im Kopfsatz passt nicht zu den Sätzen: %2 von %3 richtig sind %4 %</translation>
    </message>
    <message>
        <source>the header counts %1 questions, but the block has %2</source>
        <translation>der Kopfsatz zählt %1 Fragen, aber der Block hat %2</translation>
    </message>
    <message>
        <source>lines from %1 on belong to no results block and were skipped</source>
        <translation>Zeilen ab %1 gehören zu keinem Ergebnisblock und wurden übersprungen</translation>
    </message>
    <message>
        <source>the block is cut short: it has no EOR record</source>
        <translation>der Block ist abgeschnitten: Er hat keinen EOR-Satz</translation>
    </message>
    <message>
        <source>the results block at line %1 was skipped: %2</source>
        <translation>der Ergebnisblock in Zeile %1 wurde übersprungen: %2</translation>
    </message>
    <message>
        <source>the results block at line %1 was skipped: it has no question records</source>
        <translation>der Ergebnisblock in Zeile %1 wurde übersprungen: Er hat keine Fragesätze</translation>
    </message>
    <message>
        <source>%1 is not a results file: no record is followed by the column titles &quot;Question #,Result,...&quot;</source>
        <translation>%1 ist keine Ergebnisdatei: Auf keinen Satz folgen die Spaltentitel &quot;Question #,Result,...&quot;</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is not an ordinary file</source>
        <translation>%1 kann nicht gelesen werden: Sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 was not read: at %2 MB it is far larger than any results file</source>
        <translation>%1 wurde nicht gelesen: Mit %2 MB ist sie weit größer als jede Ergebnisdatei</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 was not read: it grew beyond any results file while being read</source>
        <translation>%1 wurde nicht gelesen: Sie wuchs beim Lesen über jede Ergebnisdatei hinaus</translation>
    </message>
    <message>
        <source>%1 is not a results file: it is empty</source>
        <translation>%1 ist keine Ergebnisdatei: Sie ist leer</translation>
    </message>
    <message>
        <source>line %1: a double quote opens a field and is not closed before the block ends; the field was read to the end of its line</source>
        <translation>Zeile %1: Ein doppeltes Anführungszeichen öffnet ein Feld und wird vor dem Ende des Blocks nicht geschlossen; das Feld wurde bis zum Ende seiner Zeile gelesen</translation>
    </message>
    <message numerus="yes">
        <source>%n records, the first on line %1, have a double quote that opens a field and is not closed before the block ends; each such field was read to the end of its line</source>
        <translation>
            <numerusform>%n Satz, in Zeile %1, hat ein doppeltes Anführungszeichen, das ein Feld öffnet und vor dem Ende des Blocks nicht geschlossen wird; das Feld wurde bis zum Ende seiner Zeile gelesen</numerusform>
            <numerusform>%n Sätze, der erste in Zeile %1, haben ein doppeltes Anführungszeichen, das ein Feld öffnet und vor dem Ende des Blocks nicht geschlossen wird; jedes solche Feld wurde bis zum Ende seiner Zeile gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, the first on line %1, have more than 10 fields, as older files have when a text holds a comma; they were joined back where the answers fit</source>
        <translation>
            <numerusform>%n Satz, in Zeile %1, hat mehr als 10 Felder, wie ältere Dateien, wenn ein Text ein Komma enthält; sie wurden wieder zusammengefügt, wo die Antworten passen</numerusform>
            <numerusform>%n Sätze, der erste in Zeile %1, haben mehr als 10 Felder, wie ältere Dateien, wenn ein Text ein Komma enthält; sie wurden wieder zusammengefügt, wo die Antworten passen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, the first on line %1, have more than 10 fields and their texts could not be told apart</source>
        <translation>
            <numerusform>%n Satz, in Zeile %1, hat mehr als 10 Felder, und seine Texte ließen sich nicht trennen</numerusform>
            <numerusform>%n Sätze, der erste in Zeile %1, haben mehr als 10 Felder, und ihre Texte ließen sich nicht trennen</numerusform>
        </translation>
    </message>
    <message>
        <source>question %1 is numbered %2, not in order from 1 as the results are written; a double quote left open may have run records together</source>
        <translation>Frage %1 hat die Nummer %2, nicht fortlaufend ab 1, wie die Ergebnisse geschrieben werden; ein offen gebliebenes doppeltes Anführungszeichen hat vielleicht Sätze zusammenlaufen lassen</translation>
    </message>
    <message>
        <source>no new file could be made in %1</source>
        <translation>in %1 konnte keine neue Datei angelegt werden</translation>
    </message>
</context>
<context>
    <name>ResultsServer</name>
    <message>
        <source>the folder cannot be created</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is no attempt waiting for the server</source>
        <translation>%1 ist kein Versuch, der auf den Server wartet</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>%1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>“%1” is no results server: write postgresql://user@host/database.</source>
        <translation>„%1“ ist kein Ergebnisserver: Schreiben Sie postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>The results server’s address holds a password. Put the password in the PostgreSQL password file (~/.pgpass) or the program’s settings instead, never in the address.</source>
        <translation>Die Adresse des Ergebnisservers enthält ein Passwort. Legen Sie das Passwort stattdessen in der PostgreSQL-Passwortdatei (~/.pgpass) oder in den Einstellungen des Programms ab, nie in der Adresse.</translation>
    </message>
    <message>
        <source>“%1” is no port of a results server.</source>
        <translation>„%1“ ist kein Port eines Ergebnisservers.</translation>
    </message>
    <message>
        <source>The results server’s address has an option Quorbel does not know: “%1”.</source>
        <translation>Die Adresse des Ergebnisservers hat eine Option, die Quorbel nicht kennt: „%1“.</translation>
    </message>
    <message>
        <source>The results server’s address needs a user, a host and a database: postgresql://user@host/database.</source>
        <translation>Die Adresse des Ergebnisservers braucht einen Benutzer, einen Host und eine Datenbank: postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>“%1” is no sslmode: use require, verify-ca or verify-full.</source>
        <translation>„%1“ ist kein sslmode: Verwenden Sie require, verify-ca oder verify-full.</translation>
    </message>
    <message>
        <source>Qt’s PostgreSQL driver (QPSQL) is not installed, so the results server cannot be reached.</source>
        <translation>Der PostgreSQL-Treiber von Qt (QPSQL) ist nicht installiert, daher ist der Ergebnisserver nicht erreichbar.</translation>
    </message>
    <message>
        <source>The results server %1 cannot be reached: %2</source>
        <translation>Der Ergebnisserver %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The results server refused to set up: %1 (in %2)</source>
        <translation>Der Ergebnisserver hat die Einrichtung verweigert: %1 (in %2)</translation>
    </message>
    <message>
        <source>The results server’s tables are of version %1, newer than this program knows (%2): update Quorbel.</source>
        <translation>Die Tabellen des Ergebnisservers haben Version %1, neuer als dieses Programm kennt (%2): Aktualisieren Sie Quorbel.</translation>
    </message>
    <message>
        <source>the file is too large to be results</source>
        <translation>die Datei ist zu groß, um Ergebnisse zu sein</translation>
    </message>
    <message>
        <source>%1, line %2: no results block to send</source>
        <translation>%1, Zeile %2: kein Ergebnisblock zum Senden</translation>
    </message>
    <message>
        <source>%1: no test in progress to send</source>
        <translation>%1: kein laufender Test zum Senden</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>“%1” cannot be resumed: %2.</source>
        <translation>„%1“ kann nicht fortgesetzt werden: %2.</translation>
    </message>
    <message>
        <source>a completed test</source>
        <translation>ein abgeschlossener Test</translation>
    </message>
    <message>
        <source>saved before any test</source>
        <translation>vor jedem Test gespeichert</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>it no longer holds the saved test listed at line %1; it has changed since the list was made</source>
        <translation>die Datei enthält den in Zeile %1 aufgeführten gespeicherten Test nicht mehr; sie hat sich geändert, seit die Liste erstellt wurde</translation>
    </message>
    <message>
        <source>the block at line %1 holds the results of a completed test, not a saved one</source>
        <translation>der Block in Zeile %1 enthält die Ergebnisse eines abgeschlossenen Tests, keines gespeicherten</translation>
    </message>
    <message>
        <source>the block at line %1 was saved before any test was loaded</source>
        <translation>der Block in Zeile %1 wurde gespeichert, bevor ein Test geladen war</translation>
    </message>
    <message>
        <source>it holds %1 questions, more than a test can have</source>
        <translation>es sind %1 Fragen, mehr als ein Test haben kann</translation>
    </message>
    <message>
        <source>the header counts %1 questions, but the block has %2</source>
        <translation>der Kopfsatz zählt %1 Fragen, aber der Block hat %2</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>Frage %1</translation>
    </message>
    <message>
        <source>the record of %1 is numbered %2</source>
        <translation>der Satz von %1 hat die Nummer %2</translation>
    </message>
    <message>
        <source>%1 is marked although an earlier question is not, and questions are marked in order</source>
        <translation>%1 ist markiert, obwohl eine frühere Frage es nicht ist, und Fragen werden der Reihe nach markiert</translation>
    </message>
    <message>
        <source>%1 has an answer chosen but no result</source>
        <translation>%1 hat eine gewählte Antwort, aber kein Ergebnis</translation>
    </message>
    <message>
        <source>%1 does not offer its correct answer “%2” among its choices</source>
        <translation>%1 bietet ihre richtige Antwort „%2“ nicht unter ihren Antwortmöglichkeiten an</translation>
    </message>
    <message>
        <source>%1 has an empty choice before a filled one</source>
        <translation>%1 hat eine leere Antwortmöglichkeit vor einer ausgefüllten</translation>
    </message>
    <message>
        <source>%1 offers the choice “%2” twice</source>
        <translation>%1 bietet die Antwortmöglichkeit „%2“ zweimal an</translation>
    </message>
    <message>
        <source>the answer chosen for %1, “%2”, is not among its choices</source>
        <translation>die für %1 gewählte Antwort „%2“ ist nicht unter ihren Antwortmöglichkeiten</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the answer chosen “%3” is %4</source>
        <translation>%1 ist als %2 markiert, aber die gewählte Antwort „%3“ ist %4</translation>
    </message>
    <message>
        <source>not its answer</source>
        <translation>nicht ihre Antwort</translation>
    </message>
    <message>
        <source>its answer</source>
        <translation>ihre Antwort</translation>
    </message>
    <message>
        <source>the header score “%1” does not match the records: %2 of %3 correct is %4 %</source>
        <translation>die Punktzahl „%1“ im Kopfsatz passt nicht zu den Sätzen: %2 von %3 richtig sind %4 %</translation>
    </message>
    <message>
        <source>%1 of %2 answered</source>
        <extracomment>How far a saved attempt got, in the list of attempts to resume: &quot;2 of 6 answered&quot;.</extracomment>
        <translation>%1 von %2 beantwortet</translation>
    </message>
    <message>
        <source>, %1 %</source>
        <extracomment>The score that follows how far an attempt got: &quot;2 of 6 answered, 50 %&quot;.</extracomment>
        <translation>, %1 %</translation>
    </message>
    <message>
        <source>saved with no test loaded</source>
        <translation>gespeichert, als kein Test geladen war</translation>
    </message>
    <message>
        <source>the block at line %1 was saved while no test was loaded</source>
        <translation>der Block in Zeile %1 wurde gespeichert, als kein Test geladen war</translation>
    </message>
    <message>
        <source>The saved test in “%1” stays listed: %2.</source>
        <translation>Der gespeicherte Test in „%1“ bleibt in der Liste: %2.</translation>
    </message>
    <message>
        <source>it stayed locked by another program</source>
        <translation>die Datei blieb von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>it no longer holds the saved test listed at line %1</source>
        <translation>die Datei enthält den in Zeile %1 aufgeführten gespeicherten Test nicht mehr</translation>
    </message>
    <message>
        <source>it no longer holds the test saved at %1</source>
        <translation>sie enthält den um %1 gespeicherten Test nicht mehr</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source>%1 is not read: at more than %2 MiB it is far larger than any test.</source>
        <translation>%1 wird nicht gelesen: Mit mehr als %2 MiB ist sie weit größer als jeder Test.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 kann nicht geöffnet werden: Es gibt keine solche Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 kann nicht geöffnet werden: Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 kann nicht geöffnet werden: Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 is not a test file: it is empty.</source>
        <translation>%1 ist keine Testdatei: Sie ist leer.</translation>
    </message>
    <message>
        <source>%1 is not a test file: its first record does not begin with BOT.</source>
        <translation>%1 ist keine Testdatei: Ihr erster Satz beginnt nicht mit BOT.</translation>
    </message>
    <message>
        <source>%1 leaves the test&apos;s folder; only files in it or below it are taken.</source>
        <translation>%1 verlässt den Ordner des Tests; nur Dateien darin oder darunter werden genommen.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translation>%1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 ist keine lesbare Datei.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, too large to show.</source>
        <translation>%1 ist größer als %2 MiB, zu groß zum Anzeigen.</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>%1: line %2: %3</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the line number in the file; %3 the message.</extracomment>
        <translation>%1: Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the message.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Question files (*.xml *.gift *.txt *.tsv *.csv *.kvtml *.zip *.apkg);;All files (*)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Fragendateien (*.xml *.gift *.txt *.tsv *.csv *.kvtml *.zip *.apkg);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>quorbel::AboutBox</name>
    <message>
        <source>About the Author</source>
        <translation>Über den Autor</translation>
    </message>
    <message>
        <source>Quorbel, by The Quorbel developers</source>
        <translation>Quorbel, vom Quorbel-Team</translation>
    </message>
    <message>
        <source>Revision:  D040810</source>
        <translation>Revision:  D040810</translation>
    </message>
    <message>
        <source>Welcome to Quorbel! Free software under the GNU General Public License, GPL-3.0-or-later.</source>
        <translation>Willkommen bei Quorbel! Freie Software unter der GNU GPL (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Thank you in advance for any support you can give.</source>
        <translation>Vielen Dank im Voraus für jede Unterstützung.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
</context>
<context>
    <name>quorbel::AnswerPanel</name>
    <message>
        <source>Answer %1: %2</source>
        <translation>Antwort %1: %2</translation>
    </message>
    <message>
        <source>Your answer, right</source>
        <translation>Ihre Antwort, richtig</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Your answer, wrong</source>
        <translation>Ihre Antwort, falsch</translation>
    </message>
    <message>
        <source>Answer %1 of %2: %3</source>
        <translation>Antwort %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>quorbel::AttemptsModel</name>
    <message>
        <source>unfinished, %1 of %2 answered</source>
        <translation>offen, %1 von %2 beantwortet</translation>
    </message>
</context>
<context>
    <name>quorbel::ClassResultsWindow</name>
    <message>
        <source>Class Results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>any student</source>
        <translation>alle Schüler</translation>
    </message>
    <message>
        <source>Statistics count:</source>
        <translation>Statistik zählt:</translation>
    </message>
    <message>
        <source>Which attempts of each student the test and question statistics count; the first is the usual choice.</source>
        <translation>Welche Versuche jedes Schülers die Test- und Fragenstatistik zählt; üblich ist der erste.</translation>
    </message>
    <message>
        <source>first attempts</source>
        <translation>erste Versuche</translation>
    </message>
    <message>
        <source>last attempts</source>
        <translation>letzte Versuche</translation>
    </message>
    <message>
        <source>best attempts</source>
        <translation>beste Versuche</translation>
    </message>
    <message>
        <source>all attempts</source>
        <translation>alle Versuche</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Attempts as CSV...</source>
        <translation>&amp;Versuche als CSV...</translation>
    </message>
    <message>
        <source>&amp;Questions as CSV...</source>
        <translation>&amp;Fragen als CSV...</translation>
    </message>
    <message>
        <source>&amp;HTML report...</source>
        <translation>&amp;HTML-Bericht...</translation>
    </message>
    <message>
        <source>&amp;PDF report...</source>
        <translation>&amp;PDF-Bericht...</translation>
    </message>
    <message>
        <source>&amp;Attempts</source>
        <translation>&amp;Versuche</translation>
    </message>
    <message>
        <source>Choose a question to see the answers it offered.</source>
        <translation>Wählen Sie eine Frage, um die angebotenen Antworten zu sehen.</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Fragen</translation>
    </message>
    <message>
        <source>Test s&amp;ummary</source>
        <translation>Test&amp;übersicht</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Schüler:</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Punktzahlen</translation>
    </message>
    <message>
        <source>Press Load to read the results files below the folders.</source>
        <translation>Klicken Sie auf Laden, um die Ergebnisdateien unter den Ordnern zu lesen.</translation>
    </message>
    <message>
        <source>Name a folder to read the results from.</source>
        <translation>Geben Sie einen Ordner an, aus dem die Ergebnisse gelesen werden sollen.</translation>
    </message>
    <message>
        <source>Looking for results files...</source>
        <translation>Ergebnisdateien werden gesucht...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Reading results file %1 of %2...</source>
        <translation>Ergebnisdatei %1 von %2 wird gelesen...</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts read from %1 results files</source>
        <extracomment>%1 is the number of results files; more may follow: &quot;; 2 flagged (see the Flag column)&quot;.</extracomment>
        <translation>
            <numerusform>%n Versuch aus %1 Ergebnisdateien gelesen</numerusform>
            <numerusform>%n Versuche aus %1 Ergebnisdateien gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n flagged (see the Flag column)</source>
        <translation>
            <numerusform>; %n markiert (siehe Spalte Markierung)</numerusform>
            <numerusform>; %n markiert (siehe Spalte Markierung)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n skipped (point here for the reasons)</source>
        <translation>
            <numerusform>; %n übersprungen (für die Gründe mit der Maus hierauf zeigen)</numerusform>
            <numerusform>; %n übersprungen (für die Gründe mit der Maus hierauf zeigen)</numerusform>
        </translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Alle Tests</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(kein Titel)</translation>
    </message>
    <message>
        <source>Most confused answers (correct ← picked instead):
</source>
        <translation>Am häufigsten verwechselte Antworten (richtig ← stattdessen gewählt):
</translation>
    </message>
    <message>
        <source>Answers offered in “%1” (correct: %2)%3</source>
        <translation>Angebotene Antworten in „%1“ (richtig: %2)%3</translation>
    </message>
    <message>
        <source>; flags: %1</source>
        <translation>; Markierungen: %1</translation>
    </message>
    <message>
        <source>%1: %2 finished attempts; mean %3, median %4, lowest %5, highest %6</source>
        <translation>%1: %2 beendete Versuche; Mittelwert %3, Median %4, niedrigste %5, höchste %6</translation>
    </message>
    <message>
        <source>Scores of finished attempts</source>
        <translation>Punktzahlen beendeter Versuche</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>(choose a student)</source>
        <translation>(Schüler wählen)</translation>
    </message>
    <message>
        <source>One student&apos;s scores over time</source>
        <translation>Punktzahlen eines Schülers im Zeitverlauf</translation>
    </message>
    <message>
        <source>%1 over time</source>
        <translation>%1 im Zeitverlauf</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Punktzahl %</translation>
    </message>
    <message>
        <source>Answers: %1, %2</source>
        <translation>Antworten: %1, %2</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 of %5 correct, %6</source>
        <translation>%1 - %2 - %3 - %4 von %5 richtig, %6</translation>
    </message>
    <message>
        <source>score %1 % (finished)</source>
        <translation>Punktzahl %1 % (beendet)</translation>
    </message>
    <message>
        <source>Flagged: %1</source>
        <translation>Markiert: %1</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Chosen answer</source>
        <translation>Gewählte Antwort</translation>
    </message>
    <message>
        <source>Right or wrong</source>
        <translation>Richtig oder falsch</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>Nicht beantwortet</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Folder of results files</source>
        <translation>Ordner mit Ergebnisdateien</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The attempts were saved in %1.</source>
        <translation>Die Versuche wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The questions were saved in %1.</source>
        <translation>Die Fragen wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Webseiten (*.html)</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Der Bericht wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Reading the results files</source>
        <translation>Lesen der Ergebnisdateien</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shows only the attempts of names holding this text</source>
        <translation>Zeigt nur die Versuche von Namen, die diesen Text enthalten</translation>
    </message>
    <message>
        <source>Clear the name</source>
        <translation>Name löschen</translation>
    </message>
    <message>
        <source>Statistics count</source>
        <translation>Statistik zählt</translation>
    </message>
    <message>
        <source>Class results views</source>
        <translation>Ansichten der Klassenergebnisse</translation>
    </message>
    <message>
        <source>Enter or a double-click shows the answers of an attempt</source>
        <translation>Eingabetaste oder Doppelklick zeigt die Antworten eines Versuchs</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Answers offered</source>
        <translation>Angebotene Antworten</translation>
    </message>
    <message>
        <source>Test summary</source>
        <translation>Testübersicht</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts read from %1 results files before loading was cancelled</source>
        <extracomment>%1 is the number of results files; more may follow: &quot;; 2 flagged (see the Flag column)&quot;.</extracomment>
        <translation>
            <numerusform>%n Versuch aus %1 Ergebnisdateien vor Abbruch des Ladens gelesen</numerusform>
            <numerusform>%n Versuche aus %1 Ergebnisdateien vor Abbruch des Ladens gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(kein Name)</translation>
    </message>
    <message>
        <source>no score (finished, no question marked)</source>
        <translation>keine Punktzahl (beendet, keine Frage bewertet)</translation>
    </message>
    <message>
        <source>Most confused answers</source>
        <translation>Am häufigsten verwechselte Antworten</translation>
    </message>
    <message>
        <source>Each bar of the chart is 10 % wide; the last takes 100 %.</source>
        <translation>Jeder Balken des Diagramms ist 10 % breit; der letzte umfasst 100 %.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the answers as a screen reader reads it: the column&apos;s title, then the cell.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Grades for Moodle...</source>
        <translation>&amp;Noten für Moodle...</translation>
    </message>
    <message>
        <source>The grades were saved in %1.</source>
        <translation>Die Noten wurden in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Every results file in or below these folders is read; separate folders with a semicolon. A results server is read when named here as postgresql://user@host/database.</source>
        <translation>Jede Ergebnisdatei in oder unter diesen Ordnern wird gelesen; trennen Sie Ordner durch ein Semikolon. Ein Ergebnisserver wird gelesen, wenn er hier als postgresql://user@host/database angegeben ist.</translation>
    </message>
    <message>
        <source>Results &amp;Server</source>
        <translation>Ergebnis&amp;server</translation>
    </message>
    <message>
        <source>Reads the attempts on the results server of the program&apos;s settings.</source>
        <translation>Liest die Versuche auf dem Ergebnisserver aus den Einstellungen des Programms.</translation>
    </message>
    <message>
        <source>&amp;Waiting Attempts...</source>
        <translation>&amp;Wartende Versuche...</translation>
    </message>
    <message>
        <source>Send &amp;Now</source>
        <translation>Jetzt se&amp;nden</translation>
    </message>
    <message>
        <source>Sends the waiting attempts to the results server now.</source>
        <translation>Sendet die wartenden Versuche jetzt an den Ergebnisserver.</translation>
    </message>
    <message>
        <source>Every attempt of this computer has reached the results server.</source>
        <translation>Jeder Versuch dieses Computers hat den Ergebnisserver erreicht.</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts of this computer wait for the results server</source>
        <translation>
            <numerusform>%n Versuch dieses Computers wartet auf den Ergebnisserver</numerusform>
            <numerusform>%n Versuche dieses Computers warten auf den Ergebnisserver</numerusform>
        </translation>
    </message>
    <message>
        <source>; sending...</source>
        <translation>; wird gesendet...</translation>
    </message>
    <message>
        <source>Attempts Waiting for the Results Server</source>
        <translation>Versuche, die auf den Ergebnisserver warten</translation>
    </message>
    <message>
        <source>not tried yet</source>
        <translation>noch nicht versucht</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Why the last sending failed</source>
        <translation>Warum das letzte Senden fehlschlug</translation>
    </message>
    <message>
        <source>Reading the attempts on the results server...</source>
        <translation>Die Versuche auf dem Ergebnisserver werden gelesen...</translation>
    </message>
    <message>
        <source>Cannot read the results server: %1</source>
        <translation>Der Ergebnisserver kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Attempts in &amp;Progress...</source>
        <translation>L&amp;aufende Versuche...</translation>
    </message>
    <message>
        <source>Nobody was taking a test when the results server was read.</source>
        <translation>Als der Ergebnisserver gelesen wurde, hat niemand einen Test bearbeitet.</translation>
    </message>
    <message numerus="yes">
        <source>Tests being taken when the results server was read: %n.</source>
        <translation>
            <numerusform>Tests in Bearbeitung, als der Ergebnisserver gelesen wurde: %n.</numerusform>
            <numerusform>Tests in Bearbeitung, als der Ergebnisserver gelesen wurde: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempts in Progress</source>
        <translation>Laufende Versuche</translation>
    </message>
    <message>
        <source>How far</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Last heard of</source>
        <translation>Zuletzt gemeldet</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Gesendet von</translation>
    </message>
    <message>
        <source>Reading attempt %1 of %2 on the results server...</source>
        <translation>Versuch %1 von %2 auf dem Ergebnisserver wird gelesen...</translation>
    </message>
</context>
<context>
    <name>quorbel::CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation>Tests zusammenfügen</translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation>Name des neuen Tests</translation>
    </message>
    <message>
        <source>( saved in &quot;%1&quot; folder )</source>
        <translation>( gespeichert im Ordner „%1“ )</translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation>( nicht erlaubte Zeichen:   \/:*?&quot;&lt;&gt;|   )</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Fragen insgesamt :</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Ausgewählte entfernen</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Testdateien (*.csv)</translation>
    </message>
    <message>
        <source>Start Combine</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>These listed tests added no questions:
%1</source>
        <translation>Diese Tests aus der Liste haben keine Fragen beigetragen:
%1</translation>
    </message>
    <message>
        <source>%1

Your list of tests is kept.</source>
        <translation>%1

Ihre Liste der Tests bleibt erhalten.</translation>
    </message>
    <message>
        <source>%1

Your list of tests is kept. Make sure the folder &quot;%2&quot; exists and can be written to, or try another test name, then press Start Combine again.</source>
        <translation>%1

Ihre Liste der Tests bleibt erhalten. Prüfen Sie, ob der Ordner „%2“ existiert und beschreibbar ist, oder wählen Sie einen anderen Testnamen, und klicken Sie dann erneut auf Starten.</translation>
    </message>
    <message>
        <source>Combined test not saved</source>
        <translation>Zusammengefügter Test nicht gespeichert</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Another?</source>
        <translation>Noch einen?</translation>
    </message>
    <message numerus="yes">
        <source>The combined test was saved as &quot;%1&quot; with %n questions.</source>
        <translation>
            <numerusform>Der zusammengefügte Test wurde als „%1“ mit %n Frage gespeichert.</numerusform>
            <numerusform>Der zusammengefügte Test wurde als „%1“ mit %n Fragen gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Combined test saved</source>
        <translation>Zusammengefügter Test gespeichert</translation>
    </message>
    <message>
        <source>Some tests left out</source>
        <translation>Einige Tests ausgelassen</translation>
    </message>
    <message>
        <source>New test name</source>
        <translation>Name des neuen Tests</translation>
    </message>
    <message>
        <source>Characters not allowed: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Nicht erlaubte Zeichen: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation>Fragen insgesamt</translation>
    </message>
    <message>
        <source>Tests added</source>
        <translation>Hinzugefügte Tests</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <source>The test checker found:
%1</source>
        <extracomment>%1 is the list of what the checker found, one item a line.</extracomment>
        <translation>Die Testprüfung fand:
%1</translation>
    </message>
</context>
<context>
    <name>quorbel::EditTestWindow</name>
    <message>
        <source>%1: row %2: %3</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the row of the table; %3 the message.</extracomment>
        <translation>%1: Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the message.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation>Test bearbeiten</translation>
    </message>
    <message>
        <source>Save Test As</source>
        <translation>Test speichern unter</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Tests (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Shown in the time limit box when the test has none.</extracomment>
        <translation>keines</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes in the time limit box.</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Time li&amp;mit:</source>
        <translation>Zeit&amp;limit:</translation>
    </message>
    <message>
        <source>all questions</source>
        <extracomment>Shown in the draw box when every attempt has all the questions.</extracomment>
        <translation>alle Fragen</translation>
    </message>
    <message>
        <source>&amp;Draw:</source>
        <translation>&amp;Ziehung:</translation>
    </message>
    <message>
        <source>per &amp;category</source>
        <translation>je &amp;Kategorie</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>Zeile &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Delete &amp;Row</source>
        <translation>Zeile &amp;entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>What the test checker fi&amp;nds:</source>
        <translation>Was die Testprüfung fi&amp;ndet:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>Zeile &amp;entfernen</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Time limit in minutes</source>
        <translation>Zeitlimit in Minuten</translation>
    </message>
    <message>
        <source>None when 0</source>
        <translation>Kein Zeitlimit bei 0</translation>
    </message>
    <message>
        <source>Questions drawn for each attempt</source>
        <translation>Gezogene Fragen je Versuch</translation>
    </message>
    <message>
        <source>All questions when 0</source>
        <translation>Alle Fragen bei 0</translation>
    </message>
    <message>
        <source>Draw per category</source>
        <translation>Ziehung je Kategorie</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>A row per question. Insert adds a row, Ctrl+Delete deletes one, Alt+Up and Alt+Down move one.</source>
        <translation>Eine Zeile je Frage. Einfg fügt eine Zeile hinzu, Strg+Entf entfernt eine, Alt+Pfeil nach oben und Alt+Pfeil nach unten verschieben eine.</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Enter on a finding about a row selects that row.</source>
        <translation>Die Eingabetaste auf einem Befund zu einer Zeile wählt diese Zeile aus.</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Adds an empty row below the current one (Insert)</source>
        <translation>Fügt unter der aktuellen Zeile eine leere Zeile ein (Einfg)</translation>
    </message>
    <message>
        <source>Deletes the current row (Ctrl+Delete)</source>
        <translation>Entfernt die aktuelle Zeile (Strg+Entf)</translation>
    </message>
    <message>
        <source>Moves the current row up (Alt+Up)</source>
        <translation>Verschiebt die aktuelle Zeile nach oben (Alt+Pfeil nach oben)</translation>
    </message>
    <message>
        <source>Moves the current row down (Alt+Down)</source>
        <translation>Verschiebt die aktuelle Zeile nach unten (Alt+Pfeil nach unten)</translation>
    </message>
    <message>
        <source>Saves the test (Ctrl+S)</source>
        <translation>Speichert den Test (Strg+S)</translation>
    </message>
    <message>
        <source>Test not saved</source>
        <translation>Test nicht gespeichert</translation>
    </message>
    <message>
        <source>%1

Change that, then save again.</source>
        <translation>%1

Ändern Sie das und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <source>%1

Your changes are still here, and the file is as it was.</source>
        <extracomment>%1 says which file and the operating system&apos;s reason.</extracomment>
        <translation>%1

Ihre Änderungen sind noch da, und die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The test</source>
        <translation>Der Test</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <extracomment>%1 is the test&apos;s file name.</extracomment>
        <translation>%1 hat Änderungen, die nicht gespeichert sind. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1[*] – Edit Test</source>
        <extracomment>%1 is the file name of the test; [*] stands where a mark for unsaved changes goes.</extracomment>
        <translation>%1[*] – Test bearbeiten</translation>
    </message>
    <message>
        <source>The checker finds nothing to mend.</source>
        <translation>Die Testprüfung findet nichts zu beheben.</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2</source>
        <extracomment>%1 is the path of a picture or sound, %2 the system&apos;s reason.</extracomment>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be made.</source>
        <extracomment>%1 is the path of the folder beside the test.</extracomment>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Ton auswählen</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a)</source>
        <translation>Töne (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a)</translation>
    </message>
    <message>
        <source>Picture and sound</source>
        <translation>Bild und Ton</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Bild aus&amp;wählen...</translation>
    </message>
    <message>
        <source>Remo&amp;ve Picture</source>
        <translation>Bild ent&amp;fernen</translation>
    </message>
    <message>
        <source>Descr&amp;iption:</source>
        <translation>Beschre&amp;ibung:</translation>
    </message>
    <message>
        <source>Choose S&amp;ound...</source>
        <translation>Ton &amp;auswählen...</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Ton entfernen</translation>
    </message>
    <message>
        <source>Picture of the selected question</source>
        <translation>Bild der ausgewählten Frage</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Picture description</source>
        <translation>Bildbeschreibung</translation>
    </message>
    <message>
        <source>What the picture shows, for students who cannot see it</source>
        <translation>Was das Bild zeigt, für alle, die es nicht sehen können</translation>
    </message>
    <message>
        <source>A picture from elsewhere is copied into a folder beside the test</source>
        <translation>Ein Bild von anderswo wird in einen Ordner neben dem Test kopiert</translation>
    </message>
    <message>
        <source>A sound from elsewhere is copied into a folder beside the test</source>
        <translation>Ein Ton von anderswo wird in einen Ordner neben dem Test kopiert</translation>
    </message>
    <message>
        <source>Take pictures and sounds along</source>
        <translation>Bilder und Töne mitnehmen</translation>
    </message>
    <message>
        <source>Picture not taken</source>
        <translation>Bild nicht übernommen</translation>
    </message>
    <message>
        <source>Sound not taken</source>
        <translation>Ton nicht übernommen</translation>
    </message>
    <message>
        <source>Save the test first: its pictures and sounds are kept in a folder beside it.</source>
        <translation>Speichern Sie zuerst den Test: Seine Bilder und Töne werden in einem Ordner daneben aufbewahrt.</translation>
    </message>
    <message>
        <source>“%1” is not a file that can be read.</source>
        <extracomment>%1 is the path of the file chosen.</extracomment>
        <translation>„%1“ ist keine Datei, die gelesen werden kann.</translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB, too large to show or play in a test.</source>
        <extracomment>%1 is the path of the file chosen, %2 the largest size taken in megabytes.</extracomment>
        <translation>„%1“ ist größer als %2 MB, zu groß, um es in einem Test anzuzeigen oder abzuspielen.</translation>
    </message>
    <message>
        <source>“%1” cannot be shown: %2</source>
        <extracomment>%1 is the path of the file chosen, %2 why it cannot be shown.</extracomment>
        <translation>„%1“ kann nicht angezeigt werden: %2</translation>
    </message>
    <message>
        <source>Replace &amp;Picture...</source>
        <translation>Anderes Bild aus&amp;wählen...</translation>
    </message>
    <message>
        <source>Replace S&amp;ound...</source>
        <translation>Anderen Ton &amp;auswählen...</translation>
    </message>
    <message>
        <source>No sound</source>
        <extracomment>%1 is the sound&apos;s file name.</extracomment>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Ton: %1</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>quorbel::ExportTestWindow</name>
    <message>
        <source>Export Test</source>
        <translation>Test exportieren</translation>
    </message>
    <message>
        <source>No test picked.</source>
        <translation>Kein Test gewählt.</translation>
    </message>
    <message>
        <source>Pick &amp;Test...</source>
        <translation>&amp;Test wählen...</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Matching questions, one per stationary part (Moodle XML, GIFT)</source>
        <translation>&amp;Zuordnungsfragen, eine je festem Teil (Moodle XML, GIFT)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Tests (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1 → %2 (%3): %n question(s) written.</source>
        <translation>
            <numerusform>%1 → %2 (%3): %n Frage geschrieben.</numerusform>
            <numerusform>%1 → %2 (%3): %n Fragen geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>Exportbericht</translation>
    </message>
    <message>
        <source>The test to export</source>
        <translation>Der zu exportierende Test</translation>
    </message>
</context>
<context>
    <name>quorbel::FileBrowser</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Enter or a double-click opens a folder</source>
        <translation>Eingabetaste oder Doppelklick öffnet einen Ordner</translation>
    </message>
    <message>
        <source>Test files</source>
        <translation>Testdateien</translation>
    </message>
    <message>
        <source>Current entry: %1</source>
        <extracomment>%1 is the entry of a folder or file list that the keys act on.</extracomment>
        <translation>Aktueller Eintrag: %1</translation>
    </message>
</context>
<context>
    <name>quorbel::ImportTestsWindow</name>
    <message>
        <source>Import Tests</source>
        <translation>Tests importieren</translation>
    </message>
    <message>
        <source>Pick files from Moodle (XML, GIFT, Aiken), a QTI 2.1 package, KWordQuiz or Parley (KVTML), or Anki and Quizlet text. Each becomes a test in %1.</source>
        <translation>Wählen Sie Dateien aus Moodle (XML, GIFT, Aiken), ein QTI-2.1-Paket, KWordQuiz oder Parley (KVTML) oder Anki- und Quizlet-Text. Aus jeder Datei wird ein Test in %1.</translation>
    </message>
    <message>
        <source>&amp;Pick Files...</source>
        <translation>&amp;Dateien wählen...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: not imported. %2</source>
        <extracomment>%1 is a file name, %2 the reason.</extracomment>
        <translation>%1: nicht importiert. %2</translation>
    </message>
    <message>
        <source>%1: no question fits a Quorbel test; nothing written.</source>
        <translation>%1: Keine Frage passt in einen Quorbel-Test; nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>%1 → %2: %n question(s) kept.</source>
        <translation>
            <numerusform>%1 → %2: %n Frage übernommen.</numerusform>
            <numerusform>%1 → %2: %n Fragen übernommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Importbericht</translation>
    </message>
    <message numerus="yes">
        <source>%1: not imported. The %n question(s) kept make no test a student can take.</source>
        <translation>
            <numerusform>%1: nicht importiert. Die %n übernommene Frage ergibt keinen Test, den ein Schüler ablegen kann.</numerusform>
            <numerusform>%1: nicht importiert. Die %n übernommenen Fragen ergeben keinen Test, den ein Schüler ablegen kann.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorbel::LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation>Testdatei laden</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>WICHTIG</translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation>Ein laufender Test geht dabei verloren.</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Testdateien (*.csv)</translation>
    </message>
    <message>
        <source>“%1” cannot be taken as a test. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, a full sentence.</extracomment>
        <translation>„%1“ kann nicht als Test gestartet werden. %2</translation>
    </message>
</context>
<context>
    <name>quorbel::MediaPane</name>
    <message>
        <source>Click to see the picture larger</source>
        <translation>Klicken, um das Bild größer zu sehen</translation>
    </message>
    <message>
        <source>&amp;Play sound</source>
        <translation>&amp;Ton abspielen</translation>
    </message>
    <message>
        <source>Play the question&apos;s sound (F6)</source>
        <translation>Den Ton der Frage abspielen (F6)</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>The sound cannot be played: %1</source>
        <extracomment>%1 is why the sound cannot be played, as the system says it.</extracomment>
        <translation>Der Ton kann nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>&amp;Play again</source>
        <translation>&amp;Ton erneut abspielen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>The picture cannot be shown. %1</source>
        <translation>Das Bild kann nicht angezeigt werden. %1</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wird abgespielt</translation>
    </message>
</context>
<context>
    <name>quorbel::NameCompletion</name>
    <message>
        <source>Only the names on the class list can take this test, and “%1” is not one of them. Type part of your name and choose it from the list that opens; ask your teacher if it is not there.</source>
        <extracomment>%1 is the name the student typed.</extracomment>
        <translation>Nur die Namen auf der Klassenliste können diesen Test ablegen, und „%1“ gehört nicht dazu. Tippen Sie einen Teil Ihres Namens ein und wählen Sie ihn aus der Liste, die sich öffnet; fragen Sie Ihre Lehrkraft, wenn er nicht darin steht.</translation>
    </message>
</context>
<context>
    <name>quorbel::PrintTestWindow</name>
    <message>
        <source>Print Test</source>
        <translation>Test drucken</translation>
    </message>
    <message>
        <source>No test picked.</source>
        <translation>Kein Test gewählt.</translation>
    </message>
    <message>
        <source>Pick &amp;Test...</source>
        <translation>&amp;Test wählen...</translation>
    </message>
    <message>
        <source>Each version has its own order of questions and choices, and its own answer key.</source>
        <translation>Jede Version hat ihre eigene Reihenfolge der Fragen und Antwortmöglichkeiten und ihren eigenen Lösungsschlüssel.</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versionen:</translation>
    </message>
    <message>
        <source>The same seed prints the same versions again.</source>
        <translation>Derselbe Startwert druckt dieselben Versionen wieder.</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Neuer Startwert</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Start&amp;wert:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier:</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>PDF &amp;speichern...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>Printing report</source>
        <translation>Druckbericht</translation>
    </message>
    <message>
        <source>The test to print</source>
        <translation>Der zu druckende Test</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Tests (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>%n version(s) printed to %1 on %2, seed %3.</source>
        <extracomment>%1 is the PDF&apos;s path, %2 A4 or Letter, %3 the seed the versions were drawn from.</extracomment>
        <translation>
            <numerusform>%n Version nach %1 auf %2 gedruckt, Startwert %3.</numerusform>
            <numerusform>%n Versionen nach %1 auf %2 gedruckt, Startwert %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>The test could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file the print dialog was told to print to.</extracomment>
        <translation>Der Test konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n version(s) sent to %1, seed %2.</source>
        <extracomment>%1 is the printer&apos;s name (or the file printed to), %2 the seed the versions were drawn from.</extracomment>
        <translation>
            <numerusform>%n Version an %1 gesendet, Startwert %2.</numerusform>
            <numerusform>%n Versionen an %1 gesendet, Startwert %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorbel::QuorbelWindow</name>
    <message>
        <source>Take Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Resume Test</source>
        <translation>Test fortsetzen</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Frage %1 von %2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Fragenummer</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>WÄHLEN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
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
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Geordnet</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Hinweis - mindestens 6, höchstens 300 Fragen (kann abweichen).</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>Schritt 1.  Namen des Schülers eingeben.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>Schritt 2.  Test laden.  (Datei--&gt;Test starten--&gt;Laufwerk, Ordner und Test wählen)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>Schritt 3.  &apos;Geordnet&apos; oder &apos;Zufällig&apos; wählen.</translation>
    </message>
    <message>
        <source>Check to hide form controls.</source>
        <translation>Bedienelemente ausblenden.</translation>
    </message>
    <message>
        <source>Answer %1 text</source>
        <translation>Text von Antwort %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Retake
&amp;Wrong
Answers</source>
        <translation>Falsche
&amp;Antworten
wiederholen</translation>
    </message>
    <message>
        <source>Retake Wrong Answers</source>
        <translation>Falsche Antworten wiederholen</translation>
    </message>
    <message>
        <source>Decrease Time Delay</source>
        <translation>Wartezeit verkürzen</translation>
    </message>
    <message>
        <source>Increase Time Delay</source>
        <translation>Wartezeit verlängern</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Anzahl der Fragen</translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation>Richtige Antworten</translation>
    </message>
    <message>
        <source>Student name</source>
        <translation>Name des Schülers</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Titel des Tests</translation>
    </message>
    <message>
        <source>Question, first part</source>
        <translation>Frage, erster Teil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Larger question, first part</source>
        <translation>Frage größer, erster Teil</translation>
    </message>
    <message>
        <source>Smaller question, first part</source>
        <translation>Frage kleiner, erster Teil</translation>
    </message>
    <message>
        <source>Larger question</source>
        <translation>Frage größer</translation>
    </message>
    <message>
        <source>Smaller question</source>
        <translation>Frage kleiner</translation>
    </message>
    <message>
        <source>Larger answers</source>
        <translation>Antworten größer</translation>
    </message>
    <message>
        <source>Smaller answers</source>
        <translation>Antworten kleiner</translation>
    </message>
    <message>
        <source>Answers to the left</source>
        <translation>Antworten links</translation>
    </message>
    <message>
        <source>Answers centred</source>
        <translation>Antworten zentriert</translation>
    </message>
    <message>
        <source>Answers to the right</source>
        <translation>Antworten rechts</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Vorherige Frage</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Nächste Frage</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation>Test &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation>Test &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Tests &amp;zusammenfügen</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>Test s&amp;peichern</translation>
    </message>
    <message>
        <source>Res&amp;ume Test</source>
        <translation>Test &amp;fortsetzen</translation>
    </message>
    <message>
        <source>Retake &amp;Wrong Answers</source>
        <translation>Falsche &amp;Antworten wiederholen</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Klassenergebnisse...</translation>
    </message>
    <message>
        <source>&amp;Import Tests...</source>
        <translation>Tests &amp;importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport Test...</source>
        <translation>Test e&amp;xportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>Order of the questions</source>
        <translation>Reihenfolge der Fragen</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Hides the buttons that change the size and place of the text</source>
        <translation>Blendet die Schaltflächen aus, die Größe und Position des Textes ändern</translation>
    </message>
    <message>
        <source>Seconds before the next question comes by itself</source>
        <translation>Sekunden, bis die nächste Frage von selbst erscheint</translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation>Start oder nächste Frage</translation>
    </message>
    <message>
        <source>Mark the answer</source>
        <translation>Antwort prüfen</translation>
    </message>
    <message>
        <source>Correct.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1.</source>
        <translation>Falsch, die richtige Antwort ist %1.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, score %3.</source>
        <translation>%1 von %2 richtig, Punktzahl %3.</translation>
    </message>
    <message>
        <source>End of the test. Previous question and Next question show your answers again.</source>
        <translation>Ende des Tests. „Vorherige Frage“ und „Nächste Frage“ zeigen Ihre Antworten noch einmal.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3%4</source>
        <translation>Frage %1 von %2: %3%4</translation>
    </message>
    <message>
        <source>Not answered; the answer is %1.</source>
        <translation>Nicht beantwortet; die richtige Antwort ist %1.</translation>
    </message>
    <message>
        <source>Your answer, %1, was right.</source>
        <translation>Ihre Antwort, %1, war richtig.</translation>
    </message>
    <message>
        <source>Your answer, %1, was wrong; the answer is %2.</source>
        <translation>Ihre Antwort, %1, war falsch; die richtige Antwort ist %2.</translation>
    </message>
    <message>
        <source>Test loaded: %1, %2 questions.</source>
        <extracomment>%1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>Test geladen: %1, %2 Fragen.</translation>
    </message>
    <message>
        <source>Your results are saved in %1.</source>
        <translation>Ihre Ergebnisse sind in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Your test so far is saved in %1.</source>
        <translation>Ihr Test ist bis hierher in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Answer %1 chosen: %2.</source>
        <extracomment>%1 is the answer&apos;s number (1 to 4), %2 its text.</extracomment>
        <translation>Antwort %1 gewählt: %2.</translation>
    </message>
    <message>
        <source>Time delay in seconds: %1</source>
        <translation>Wartezeit in Sekunden: %1</translation>
    </message>
    <message>
        <source>&amp;Print Test...</source>
        <translation>Test &amp;drucken...</translation>
    </message>
    <message>
        <source>&amp;Edit Test...</source>
        <translation>&amp;Test bearbeiten...</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <extracomment>%1 is the time left of the test&apos;s time limit, such as 12:34 or 1:02:03.</extracomment>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
    <message>
        <source>One minute left. When the time is up, the questions not answered count as not answered.</source>
        <translation>Noch eine Minute. Wenn die Zeit um ist, zählen die nicht beantworteten Fragen als nicht beantwortet.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left.</source>
        <translation>
            <numerusform>Noch %n Minute.</numerusform>
            <numerusform>Noch %n Minuten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Half of the time is gone: %n minutes left.</source>
        <translation>
            <numerusform>Die Hälfte der Zeit ist um: noch %n Minute.</numerusform>
            <numerusform>Die Hälfte der Zeit ist um: noch %n Minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up. The questions you did not answer are recorded as not answered.</source>
        <translation>Die Zeit ist um. Die Fragen, die Sie nicht beantwortet haben, werden als nicht beantwortet gespeichert.</translation>
    </message>
    <message>
        <source>Test loaded: %1, %2 questions, a time limit of %3 minutes.</source>
        <extracomment>%1 is the test&apos;s title, %2 its number of questions, %3 the time limit in minutes.</extracomment>
        <translation>Test geladen: %1, %2 Fragen, ein Zeitlimit von %3 Minuten.</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>Read aloud needs a speech service, such as speech-dispatcher; none was found.</source>
        <translation>Vorlesen braucht einen Sprachdienst wie speech-dispatcher; keiner wurde gefunden.</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Klassenliste</translation>
    </message>
</context>
<context>
    <name>quorbel::ReadMeWindow</name>
    <message>
        <source>Quorbel - Read Me</source>
        <translation>Quorbel - Liesmich</translation>
    </message>
    <message>
        <source>The read-me page %1 could not be opened: %2.</source>
        <translation>Die Liesmich-Seite %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Liesmich</translation>
    </message>
</context>
<context>
    <name>quorbel::ResumeTest</name>
    <message>
        <source>Resume Test</source>
        <translation>Test fortsetzen</translation>
    </message>
    <message>
        <source>Saved tests, newest first</source>
        <translation>Gespeicherte Tests, neueste zuerst</translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation>Ein laufender Test geht dabei verloren.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Saved tests</source>
        <translation>Gespeicherte Tests</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Looking for saved tests...</source>
        <translation>Gespeicherte Tests werden gesucht...</translation>
    </message>
    <message>
        <source>The search was cancelled</source>
        <translation>Die Suche wurde abgebrochen</translation>
    </message>
    <message>
        <source>No saved tests were found</source>
        <translation>Keine gespeicherten Tests gefunden</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>quorbel::TestCreator</name>
    <message>
        <source>Test Creator for Quorbel</source>
        <translation>Testerstellung für Quorbel</translation>
    </message>
    <message>
        <source>Note - </source>
        <translation>Hinweis - </translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Mindestens 6, höchstens 300 Fragen (kann abweichen).</translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation>Doppelte Anführungszeichen (&quot;) werden durch einfache (&apos;) ersetzt.</translation>
    </message>
    <message>
        <source>( saved in &quot;%1&quot; folder  )</source>
        <translation>( gespeichert im Ordner „%1“  )</translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation>Testname - nicht erlaubte Zeichen:   \/:*?&quot;&lt;&gt;| </translation>
    </message>
    <message>
        <source>b.)  Stationary Part of Question</source>
        <translation>b.)  Fester Teil der Frage</translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation>(Hauptstadt von : )</translation>
    </message>
    <message>
        <source>c.)  Fluid Part of Question</source>
        <translation>c.)  Wechselnder Teil der Frage</translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation>(Bayern)</translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation>Wiederverwenden</translation>
    </message>
    <message>
        <source>d.)  Answer</source>
        <translation>d.)  Antwort</translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation>(München)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Tests &amp;zusammenfügen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Question not stored</source>
        <translation>Frage nicht gespeichert</translation>
    </message>
    <message>
        <source>%1

Your questions are still in the Test Creator. Change that, then press DONE again.</source>
        <translation>%1

Ihre Fragen sind noch in der Testerstellung. Ändern Sie das und klicken Sie dann erneut auf FERTIG.</translation>
    </message>
    <message>
        <source>%1

Your questions are still in the Test Creator. Make sure the folder &quot;%2&quot; exists and can be written to, or try another test name, then press DONE again.</source>
        <translation>%1

Ihre Fragen sind noch in der Testerstellung. Prüfen Sie, ob der Ordner „%2“ existiert und beschreibbar ist, oder wählen Sie einen anderen Testnamen, und klicken Sie dann erneut auf FERTIG.</translation>
    </message>
    <message>
        <source>Test not saved</source>
        <translation>Test nicht gespeichert</translation>
    </message>
    <message>
        <source>Test saved</source>
        <translation>Test gespeichert</translation>
    </message>
    <message>
        <source>The test was saved as “%1”. The test checker found:
%2</source>
        <translation>Der Test wurde als „%1“ gespeichert. Die Testprüfung fand:
%2</translation>
    </message>
    <message>
        <source>The %1 is exactly “EOT”, which marks the end of a test file: the question and every one after it would be lost. Write it another way, for example “Eot” or “E.O.T.”, then store it again.</source>
        <translation>Das Feld „%1“ ist genau „EOT“, was das Ende einer Testdatei markiert: Die Frage und jede danach gingen verloren. Schreiben Sie den Inhalt anders, zum Beispiel „Eot“ oder „E.O.T.“, und speichern Sie die Frage dann erneut.</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Testname</translation>
    </message>
    <message>
        <source>Characters not allowed: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Nicht erlaubte Zeichen: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Fragenummer</translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation>Fester Teil der Frage</translation>
    </message>
    <message>
        <source>For example: The Capital of :</source>
        <translation>Zum Beispiel: Hauptstadt von :</translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation>Wechselnder Teil der Frage</translation>
    </message>
    <message>
        <source>For example: Alabama</source>
        <translation>Zum Beispiel: Bayern</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>For example: Montgomery</source>
        <translation>Zum Beispiel: München</translation>
    </message>
    <message>
        <source>Keeps the stationary part for the next question</source>
        <translation>Behält den festen Teil für die nächste Frage</translation>
    </message>
    <message>
        <source>Stored questions: numbers</source>
        <translation>Gespeicherte Fragen: Nummern</translation>
    </message>
    <message>
        <source>Stored questions: stationary parts</source>
        <translation>Gespeicherte Fragen: feste Teile</translation>
    </message>
    <message>
        <source>Stored questions: fluid parts</source>
        <translation>Gespeicherte Fragen: wechselnde Teile</translation>
    </message>
    <message>
        <source>Stored questions: answers</source>
        <translation>Gespeicherte Fragen: Antworten</translation>
    </message>
    <message>
        <source>Stores this question and starts the next</source>
        <translation>Speichert diese Frage und beginnt die nächste</translation>
    </message>
    <message>
        <source>Saves the test</source>
        <translation>Speichert den Test</translation>
    </message>
</context>
<context>
    <name>quorbel::TestSummaryModel</name>
    <message numerus="yes">
        <source>Over the %n attempts that answered every question.</source>
        <translation>
            <numerusform>Berechnet über den %n Versuch, der jede Frage beantwortet hat.</numerusform>
            <numerusform>Berechnet über die %n Versuche, die jede Frage beantwortet haben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Estimated from pairwise covariances, as the attempts had different questions.</source>
        <translation>Aus paarweisen Kovarianzen geschätzt, da die Versuche verschiedene Fragen hatten.</translation>
    </message>
</context>
<context>
    <name>quorbel::TestTable</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Stationary part</source>
        <translation>Fester Teil</translation>
    </message>
    <message>
        <source>Fluid part</source>
        <translation>Wechselnder Teil</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Wrong choice 1</source>
        <translation>Falsche Antwortmöglichkeit 1</translation>
    </message>
    <message>
        <source>Wrong choice 2</source>
        <translation>Falsche Antwortmöglichkeit 2</translation>
    </message>
    <message>
        <source>Wrong choice 3</source>
        <translation>Falsche Antwortmöglichkeit 3</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Edit %1 of row %2</source>
        <translation>„%1“ in Zeile %2 bearbeiten</translation>
    </message>
    <message>
        <source>Add row %1</source>
        <translation>Zeile %1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete row %1</source>
        <translation>Zeile %1 entfernen</translation>
    </message>
    <message>
        <source>Move row %1 to %2</source>
        <translation>Zeile %1 nach %2 verschieben</translation>
    </message>
    <message>
        <source>Edit title</source>
        <translation>Titel bearbeiten</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Picture description</source>
        <translation>Bildbeschreibung</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Remove the picture of row %1</source>
        <translation>Das Bild der Zeile %1 entfernen</translation>
    </message>
</context>
</TS>
