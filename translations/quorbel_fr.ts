<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AttemptRecovery</name>
    <message>
        <source>the folder could not be created</source>
        <translation>le dossier n’a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>Windows-1252 text</source>
        <translation>texte Windows-1252</translation>
    </message>
    <message>
        <source>UTF-8 text</source>
        <translation>texte UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 text with a byte-order mark</source>
        <translation>texte UTF-8 avec marque d’ordre des octets</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>points-virgules</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabulations</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>virgules</translation>
    </message>
    <message>
        <source>the row after it is</source>
        <translation>la ligne suivante n’est pas lue</translation>
    </message>
    <message numerus="yes">
        <source>the %n rows after it are</source>
        <translation>
            <numerusform>%n ligne suivante n’est pas lue</numerusform>
            <numerusform>les %n lignes suivantes ne sont pas lues</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message numerus="yes">
        <source>lines %1 and %n more</source>
        <extracomment>%1 lists the first line numbers, %n how many more lines there are.</extracomment>
        <translation>
            <numerusform>lignes %1 et %n autre</numerusform>
            <numerusform>lignes %1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>lines %1 and %2</source>
        <extracomment>%1 lists line numbers separated by commas, %2 the last of them.</extracomment>
        <translation>lignes %1 et %2</translation>
    </message>
    <message>
        <source>question number</source>
        <translation>le numéro de question</translation>
    </message>
    <message>
        <source>stationary part</source>
        <translation>la partie fixe</translation>
    </message>
    <message>
        <source>fluid part</source>
        <translation>la partie variable</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>la réponse</translation>
    </message>
    <message>
        <source>Question %1 and the %2 after it are ignored: a test holds at most %3 questions.</source>
        <translation>La question %1 et les %2 suivantes sont ignorées&#xa0;: un test contient au plus %3 questions.</translation>
    </message>
    <message>
        <source>The test has 1 question; a test needs at least %1.</source>
        <translation>Le test a 1 question&#xa0;; un test doit en avoir au moins %1.</translation>
    </message>
    <message numerus="yes">
        <source>The test has %n questions; a test needs at least %1.</source>
        <translation>
            <numerusform>Le test a %n question&#xa0;; un test doit en avoir au moins %1.</numerusform>
            <numerusform>Le test a %n questions&#xa0;; un test doit en avoir au moins %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 has no answer: its right choice is empty.</source>
        <extracomment>%1 is the number of the question.</extracomment>
        <translation>La question %1 n’a pas de réponse&#xa0;: sa bonne réponse est vide.</translation>
    </message>
    <message>
        <source>Question %1 has the same answer %2 as question %3.</source>
        <extracomment>%1 and %3 are question numbers, %2 the answer in quotes.</extracomment>
        <translation>La question %1 a la même réponse %2 que la question %3.</translation>
    </message>
    <message>
        <source>Question %1 has the same fluid part %2 as question %3; the results record the answer of the last of them for both.</source>
        <translation>La question %1 a la même partie variable %2 que la question %3&#xa0;; les résultats enregistrent pour les deux la réponse de la dernière.</translation>
    </message>
    <message>
        <source>The test has only 1 different answer; each question offers four choices, so at least 4 different answers are needed or choices stay empty.</source>
        <translation>Le test n’a qu’une seule réponse différente&#xa0;; chaque question propose quatre choix, il faut donc au moins 4 réponses différentes, sinon des choix restent vides.</translation>
    </message>
    <message numerus="yes">
        <source>The test has only %n different answers; each question offers four choices, so at least 4 different answers are needed or choices stay empty.</source>
        <translation>
            <numerusform>Le test n’a que %n réponse différente&#xa0;; chaque question propose quatre choix, il faut donc au moins 4 réponses différentes, sinon des choix restent vides.</numerusform>
            <numerusform>Le test n’a que %n réponses différentes&#xa0;; chaque question propose quatre choix, il faut donc au moins 4 réponses différentes, sinon des choix restent vides.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be saved in Windows-1252, so the test is saved as UTF-8, which some programs show garbled.</source>
        <translation>Le texte %1 ne peut pas être enregistré en Windows-1252&#xa0;: le test est donc enregistré en UTF-8, que certains programmes affichent mal.</translation>
    </message>
    <message>
        <source>A question stands over more than one line on %1: a row with fewer than four cells takes the missing ones from the next line.</source>
        <translation>Une question s’étend sur plusieurs lignes (%1)&#xa0;: une ligne de moins de quatre cellules prend celles qui lui manquent sur la ligne suivante.</translation>
    </message>
    <message>
        <source>Text after the fourth column is ignored on %1%2.</source>
        <translation>Le texte après la quatrième colonne est ignoré (%1%2).</translation>
    </message>
    <message>
        <source>Doubled double quotes (&quot;&quot;) were read as one on %1.</source>
        <translation>Les guillemets doublés (&quot;&quot;) ont été lus comme un seul (%1).</translation>
    </message>
    <message>
        <source>Empty cells after the fourth column were ignored on %1.</source>
        <translation>Les cellules vides après la quatrième colonne ont été ignorées (%1).</translation>
    </message>
    <message>
        <source>Empty rows were skipped on %1.</source>
        <translation>Des lignes aux cellules vides ont été sautées (%1).</translation>
    </message>
    <message>
        <source>Blank lines were skipped on %1.</source>
        <translation>Des lignes blanches ont été sautées (%1).</translation>
    </message>
    <message>
        <source>, first %1</source>
        <extracomment>Follows &quot;Text after the fourth column is ignored on line 4&quot;, &quot;Text after a closing double quote is dropped on line 4&quot; or &quot;... so the quotes are read as part of its text&quot;; %1 is the first such text.</extracomment>
        <translation>, à commencer par %1</translation>
    </message>
    <message>
        <source>note</source>
        <translation>remarque</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>Its first cell is %1; a test begins with exactly BOT, in capitals and without blanks.</source>
        <translation>Sa première cellule est %1&#xa0;; un test commence exactement par BOT, en majuscules et sans espaces.</translation>
    </message>
    <message>
        <source>A test titled %1 with 1 question, read as %2; its fields are separated by %3.</source>
        <extracomment>%1 is the title, %2 the encoding (&quot;UTF-8 text&quot;), %3 the separator (&quot;commas&quot;).</extracomment>
        <translation>Un test intitulé %1 avec 1 question, lu comme %2&#xa0;; ses champs sont séparés par des %3.</translation>
    </message>
    <message numerus="yes">
        <source>A test titled %1 with %n questions, read as %2; its fields are separated by %3.</source>
        <translation>
            <numerusform>Un test intitulé %1 avec %n question, lu comme %2&#xa0;; ses champs sont séparés par des %3.</numerusform>
            <numerusform>Un test intitulé %1 avec %n questions, lu comme %2&#xa0;; ses champs sont séparés par des %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file has no end record (EOT in the first column); the test runs to the end of the file.</source>
        <translation>Le fichier n’a pas d’enregistrement de fin (EOT dans la première colonne)&#xa0;; le test va jusqu’à la fin du fichier.</translation>
    </message>
    <message>
        <source>The title</source>
        <translation>Le titre</translation>
    </message>
    <message>
        <source>A cell of the first row</source>
        <translation>Une cellule de la première ligne</translation>
    </message>
    <message>
        <source>: %1 not read</source>
        <translation>&#xa0;: %1</translation>
    </message>
    <message>
        <source>and %1</source>
        <translation>cette question n’est pas lue, et %1 non plus</translation>
    </message>
    <message>
        <source>is</source>
        <comment>this question ... not read</comment>
        <translation>cette question n’est pas lue</translation>
    </message>
    <message>
        <source>The test ends here, at EOT; %1 not read.</source>
        <extracomment>%1 is &quot;the row after it is&quot; or &quot;the 3 rows after it are&quot;.</extracomment>
        <translation>Le test se termine ici, à EOT&#xa0;; %1.</translation>
    </message>
    <message>
        <source>The title cannot be saved in Windows-1252, so the test is saved as UTF-8.</source>
        <translation>Le titre ne peut pas être enregistré en Windows-1252&#xa0;: le test est donc enregistré en UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>1 more finding; quorbel --check lists them all.</source>
        <translation>1 autre point&#xa0;; quorbel --check les affiche tous.</translation>
    </message>
    <message numerus="yes">
        <source>%n more findings; quorbel --check lists them all.</source>
        <translation>
            <numerusform>%n autre point&#xa0;; quorbel --check les affiche tous.</numerusform>
            <numerusform>%n autres points&#xa0;; quorbel --check les affiche tous.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1

The test checker also found:
%2</source>
        <extracomment>%1 is why the test was refused, %2 a list of further findings.</extracomment>
        <translation>%1

Le vérificateur de tests a aussi relevé&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Its BOT row begins in column %1; a test stands in columns A to D, with BOT in the first cell.</source>
        <extracomment>%1 is a spreadsheet column&apos;s letter.</extracomment>
        <translation>Sa ligne BOT commence dans la colonne %1&#xa0;; un test occupe les colonnes A à D, avec BOT dans la première cellule.</translation>
    </message>
    <message>
        <source>It begins with 1 empty row; a test begins with its BOT row on the first line.</source>
        <translation>Il commence par 1 ligne vide&#xa0;; un test commence par sa ligne BOT, sur la première ligne.</translation>
    </message>
    <message numerus="yes">
        <source>It begins with %n empty rows; a test begins with its BOT row on the first line.</source>
        <translation>
            <numerusform>Il commence par %n ligne vide&#xa0;; un test commence par sa ligne BOT, sur la première ligne.</numerusform>
            <numerusform>Il commence par %n lignes vides&#xa0;; un test commence par sa ligne BOT, sur la première ligne.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its first line %1 is a note for spreadsheet programs; delete that line so that the file begins with its BOT row.</source>
        <translation>Sa première ligne %1 est une indication destinée aux tableurs&#xa0;; supprimez cette ligne pour que le fichier commence par sa ligne BOT.</translation>
    </message>
    <message>
        <source>Its BOT row is on line %1, below other rows; a test begins with its BOT row on the first line, so delete the rows above it.</source>
        <translation>Sa ligne BOT est à la ligne %1, sous d’autres lignes&#xa0;; un test commence par sa ligne BOT, sur la première ligne&#xa0;: supprimez donc les lignes au-dessus.</translation>
    </message>
    <message>
        <source>%1 is exactly “EOT”, which ends the test before its first question%2.</source>
        <extracomment>%1 is &quot;The title&quot; or &quot;A cell of the first row&quot;; %2 is empty or &quot;: the row after it is not read&quot;.</extracomment>
        <translation>%1 vaut exactement «&#xa0;EOT&#xa0;», ce qui termine le test avant sa première question%2.</translation>
    </message>
    <message>
        <source>The %1 is exactly “EOT”, which ends the test here: this question %2 not read.</source>
        <extracomment>%1 is a part of a question (&quot;stationary part&quot;); %2 is &quot;is&quot; or &quot;and the row after it is&quot;.</extracomment>
        <translation>Ici, %1 vaut exactement «&#xa0;EOT&#xa0;», ce qui termine le test&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The title is exactly “EOT”, which would end the test before its first question.</source>
        <translation>Le titre vaut exactement «&#xa0;EOT&#xa0;», ce qui terminerait le test avant sa première question.</translation>
    </message>
    <message>
        <source>The %1 of question %2 is exactly “EOT”, which would end the test there.</source>
        <extracomment>%1 is a part of a question (&quot;fluid part&quot;), %2 its number.</extracomment>
        <translation>Dans la question %2, %1 vaut exactement «&#xa0;EOT&#xa0;», ce qui terminerait le test à cet endroit.</translation>
    </message>
    <message>
        <source>Question %1 has the answer %2, which looks the same as the answer %4 of question %3 but differs in blanks or line ends: a student may be offered both, one right and one wrong.</source>
        <extracomment>%1 and %3 are question numbers, %2 and %4 answers in quotes.</extracomment>
        <translation>La question %1 a la réponse %2, qui ressemble à la réponse %4 de la question %3 mais en diffère par des espaces ou des fins de ligne : un élève peut se voir proposer les deux, l’une juste et l’autre fausse.</translation>
    </message>
    <message>
        <source>Text after a closing double quote is dropped on %1%2: a double quote inside a quoted cell ends it there. Write it as two double quotes (&quot;&quot;) to keep it.</source>
        <translation>Le texte qui suit un guillemet fermant est perdu (%1%2) : un guillemet dans une cellule entre guillemets la termine à cet endroit. Écrivez-le sous forme de deux guillemets (&quot;&quot;) pour le garder.</translation>
    </message>
    <message>
        <source>A cell begins with a blank before its double quote on %1, so the quotes are read as part of its text%2. Write no blank between the separator and the quote.</source>
        <translation>Une cellule commence par une espace avant son guillemet (%1) : les guillemets sont donc lus comme faisant partie de son texte%2. N’écrivez pas d’espace entre le séparateur et le guillemet.</translation>
    </message>
    <message>
        <source>UTF-16 text with a byte-order mark</source>
        <translation>texte UTF-16 avec marque d’ordre des octets</translation>
    </message>
    <message>
        <source>The setting %1 on the first row is not understood and is ignored; settings read “Time limit: 20” (minutes), “Draw: 10” or “Draw: 2 per category”.</source>
        <extracomment>%1 is the setting as typed. &quot;Time limit: 20&quot;, &quot;Draw: 10&quot; and &quot;Draw: 2 per category&quot; are written in the file as they stand: do not translate them.</extracomment>
        <translation>Le réglage %1 de la première ligne n’est pas compris et est ignoré&#xa0;; les réglages s’écrivent «&#xa0;Time limit: 20&#xa0;» (minutes), «&#xa0;Draw: 10&#xa0;» ou «&#xa0;Draw: 2 per category&#xa0;».</translation>
    </message>
    <message>
        <source>A wrong choice of question %1 is its answer %2; it is not offered.</source>
        <extracomment>%1 is the number of the question, %2 the answer in quotes.</extracomment>
        <translation>Un mauvais choix de la question %1 est sa réponse %2&#xa0;; il n’est pas proposé.</translation>
    </message>
    <message>
        <source>Question %1 has the wrong choice %2 twice; it is offered once.</source>
        <translation>La question %1 a deux fois le mauvais choix %2&#xa0;; il est proposé une fois.</translation>
    </message>
    <message>
        <source>Question %1 has %2 wrong choices; only the first %3 are kept.</source>
        <translation>La question %1 a %2 mauvais choix&#xa0;; seuls les %3 premiers sont gardés.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) offer their own wrong choices</source>
        <translation>
            <numerusform>%n question propose ses propres mauvais choix</numerusform>
            <numerusform>%n questions proposent leurs propres mauvais choix</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n categories (%1)</source>
        <translation>
            <numerusform>%n catégorie (%1)</numerusform>
            <numerusform>%n catégories (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a time limit of %n minute(s)</source>
        <translation>
            <numerusform>une limite de temps de %n minute</numerusform>
            <numerusform>une limite de temps de %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each attempt draws %n question(s) of every category</source>
        <translation>
            <numerusform>chaque essai tire %n question de chaque catégorie</numerusform>
            <numerusform>chaque essai tire %n questions de chaque catégorie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each attempt draws %n question(s)</source>
        <translation>
            <numerusform>chaque essai tire %n question</numerusform>
            <numerusform>chaque essai tire %n questions</numerusform>
        </translation>
    </message>
    <message>
        <source>Beyond its questions the test has: %1. An earlier release of Quorbel takes it as a plain test without them.</source>
        <extracomment>%1 lists what the test has beyond plain questions.</extracomment>
        <translation>Au-delà de ses questions, le test a&#xa0;: %1. Une version antérieure de Quorbel le lit comme un test simple, sans ces éléments.</translation>
    </message>
    <message numerus="yes">
        <source>The category %1 has only %n different answer(s), too few to fill a question&apos;s choices: its questions borrow wrong choices from the whole test.</source>
        <extracomment>%1 is the category&apos;s name in quotes.</extracomment>
        <translation>
            <numerusform>La catégorie %1 n’a que %n réponse différente, trop peu pour remplir les choix d’une question&#xa0;: ses questions empruntent leurs mauvais choix à tout le test.</numerusform>
            <numerusform>La catégorie %1 n’a que %n réponses différentes, trop peu pour remplir les choix d’une question&#xa0;: ses questions empruntent leurs mauvais choix à tout le test.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each attempt is to draw %1 questions, but the test has only %2: every attempt has all of them.</source>
        <translation>Chaque essai doit tirer %1 questions, mais le test n’en a que %2&#xa0;: chaque essai les a toutes.</translation>
    </message>
    <message>
        <source>the questions without a category</source>
        <translation>les questions sans catégorie</translation>
    </message>
    <message>
        <source>Each attempt is to draw %1 questions of every category, but these have fewer and give all they have: %2.</source>
        <extracomment>%1 is the number to draw, %2 lists categories.</extracomment>
        <translation>Chaque essai doit tirer %1 questions de chaque catégorie, mais celles-ci en ont moins et donnent toutes les leurs&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n image</numerusform>
            <numerusform>%n images</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound(s)</source>
        <translation>
            <numerusform>%n son</numerusform>
            <numerusform>%n sons</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <extracomment>%1 is the question&apos;s number, %2 why its picture or sound is not taken.</extracomment>
        <translation>Question %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The picture of question %1 has no description: a student who cannot see it hears nothing of it.</source>
        <translation>L’image de la question %1 n’a pas de description&#xa0;: un élève qui ne peut pas la voir n’en entend rien.</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>the class list is empty</source>
        <translation>la liste de classe est vide</translation>
    </message>
    <message>
        <source>the class list&apos;s first row names no column Name</source>
        <translation>la première ligne de la liste de classe ne nomme aucune colonne Name</translation>
    </message>
    <message>
        <source>row %1: the extra time of %2, “%3”, is not a factor from 1 to 10 such as 1.5; the student has none</source>
        <extracomment>%1 is a row number, %2 a student&apos;s name, %3 what the list holds as their extra time.</extracomment>
        <translation>ligne %1&#xa0;: le temps supplémentaire de %2, «&#xa0;%3&#xa0;», n’est pas un facteur de 1 à 10 comme 1.5&#xa0;; l’élève n’en a pas</translation>
    </message>
    <message>
        <source>the class list is too large</source>
        <translation>la liste de classe est trop grande</translation>
    </message>
    <message>
        <source>The class list cannot be read: %1.</source>
        <translation>La liste de classe ne peut pas être lue&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>A class list of %n student(s), %1 of them with extra time.</source>
        <extracomment>%1 is how many of the students have extra time.</extracomment>
        <translation>
            <numerusform>Une liste de classe de %n élève, dont %1 avec du temps supplémentaire.</numerusform>
            <numerusform>Une liste de classe de %n élèves, dont %1 avec du temps supplémentaire.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>What the figures mean</source>
        <translation>Ce que signifient les chiffres</translation>
    </message>
    <message>
        <source>Test statistics (the first attempt of each student)</source>
        <translation>Statistiques du test (première tentative de chaque élève)</translation>
    </message>
    <message>
        <source>Test statistics (the last attempt of each student)</source>
        <translation>Statistiques du test (dernière tentative de chaque élève)</translation>
    </message>
    <message>
        <source>Test statistics (the best attempt of each student)</source>
        <translation>Statistiques du test (meilleure tentative de chaque élève)</translation>
    </message>
    <message>
        <source>Test statistics (the all attempts of each student)</source>
        <translation>Statistiques du test (toutes les tentatives de chaque élève)</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Tous les tests</translation>
    </message>
    <message>
        <source>Class results: %1</source>
        <translation>Résultats de la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Finished attempts: %1; mean %2 %; median %3 %; lowest %4 %; highest %5 %</source>
        <translation>Tentatives terminées&#xa0;: %1&#xa0;; moyenne %2&#xa0;%&#xa0;; médiane %3&#xa0;%&#xa0;; minimum %4&#xa0;%&#xa0;; maximum %5&#xa0;%</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>Questions, hardest first</source>
        <translation>Questions, les plus difficiles d’abord</translation>
    </message>
    <message>
        <source>Most confused answers (correct ← picked instead)</source>
        <translation>Réponses les plus confondues (bonne réponse ← choisie à la place)</translation>
    </message>
    <message>
        <source>Confusion</source>
        <translation>Confusion</translation>
    </message>
    <message>
        <source>Answers offered</source>
        <translation>Réponses proposées</translation>
    </message>
    <message>
        <source>Facility: the percentage of attempts that answered the question correctly. Discrimination: the percentage correct in the top third of finished attempts by score minus that in the bottom third.</source>
        <translation>Facilité&#xa0;: le pourcentage de tentatives qui ont répondu juste à la question. Discrimination&#xa0;: le pourcentage de réponses justes dans le tiers supérieur des tentatives terminées, classées par score, moins celui du tiers inférieur.</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>%1: the attempts had different questions; each question counts over the attempts that had it, and alpha is estimated from pairwise covariances (the fewest attempts two questions shared: %2).</source>
        <extracomment>%1 is a test&apos;s title, %2 the fewest attempts that had some two of its questions both.</extracomment>
        <translation>%1&#xa0;: les essais avaient des questions différentes&#xa0;; chaque question compte sur les essais qui l’avaient, et alpha est estimé à partir des covariances deux à deux (le moins d’essais que deux questions partageaient&#xa0;: %2).</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Traitées</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Score %</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Damaged, disagrees</source>
        <translation>Endommagée, incohérente</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Endommagée</translation>
    </message>
    <message>
        <source>Disagrees</source>
        <translation>Incohérente</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>Facility %</source>
        <translation>Facilité %</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discrimination</translation>
    </message>
    <message>
        <source>Most chosen wrong answer</source>
        <translation>Mauvaise réponse la plus choisie</translation>
    </message>
    <message>
        <source>Times chosen</source>
        <translation>Fois choisie</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Indice de discrimination</translation>
    </message>
    <message>
        <source>Discriminative efficiency %</source>
        <translation>Efficacité discriminante %</translation>
    </message>
    <message>
        <source>Standard deviation %</source>
        <translation>Écart type %</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>The attempts counted that answered the question.</source>
        <translation>Les tentatives comptées qui ont répondu à la question.</translation>
    </message>
    <message>
        <source>The percentage of those attempts that answered it correctly.</source>
        <translation>Le pourcentage de ces tentatives qui y ont répondu juste.</translation>
    </message>
    <message>
        <source>The upper-lower index: percentage correct in the top third of the attempts by score minus that in the bottom third.</source>
        <translation>L’indice haut-bas&#xa0;: le pourcentage de réponses justes dans le tiers supérieur des tentatives, classées par score, moins celui du tiers inférieur.</translation>
    </message>
    <message>
        <source>100 times the correlation of the question&apos;s mark with the marks of the rest of the test; negative suggests a wrong key.</source>
        <translation>100 fois la corrélation de la note de la question avec les notes du reste du test&#xa0;; une valeur négative laisse penser que le corrigé est faux.</translation>
    </message>
    <message>
        <source>The discrimination index as a percentage of the highest this question&apos;s facility and the class&apos;s scores allow.</source>
        <translation>L’indice de discrimination, en pourcentage du maximum que permettent la facilité de cette question et les scores de la classe.</translation>
    </message>
    <message>
        <source>The standard deviation of the question&apos;s mark, 0 or 100.</source>
        <translation>L’écart type de la note de la question, 0 ou 100.</translation>
    </message>
    <message>
        <source>Likely wrong key (negative discrimination index), too easy (facility over 90 %), too hard (under 20 %), a wrong answer offered five times or more and never picked.</source>
        <translation>Corrigé probablement faux (indice de discrimination négatif), trop facile (facilité supérieure à 90&#xa0;%), trop difficile (inférieure à 20&#xa0;%), mauvaise réponse proposée cinq fois ou plus et jamais choisie.</translation>
    </message>
    <message>
        <source>Answer offered</source>
        <translation>Réponse proposée</translation>
    </message>
    <message>
        <source>Times offered</source>
        <translation>Fois proposée</translation>
    </message>
    <message>
        <source>Times picked</source>
        <translation>Fois choisie</translation>
    </message>
    <message>
        <source>Picked when offered %</source>
        <translation>Choisie quand proposée %</translation>
    </message>
    <message>
        <source>Mean score of those who picked it %</source>
        <translation>Score moyen de ceux qui l’ont choisie %</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Moy. %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Méd. %</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Asymétrie</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Kurtosis</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha (KR-20)</source>
        <translation>Alpha de Cronbach (KR-20)</translation>
    </message>
    <message>
        <source>Error ratio %</source>
        <translation>Taux d’erreur %</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Erreur type</translation>
    </message>
    <message>
        <source>The sample standard deviation of the scores (divided by n - 1), in percentage points.</source>
        <translation>L’écart type des scores sur l’échantillon (divisé par n - 1), en points de pourcentage.</translation>
    </message>
    <message>
        <source>Sample skewness: negative when the scores bunch at the top.</source>
        <translation>Asymétrie de l’échantillon&#xa0;: négative quand les scores se regroupent en haut.</translation>
    </message>
    <message>
        <source>Sample excess kurtosis: positive when the scores are more peaked than a normal curve.</source>
        <translation>Excès de kurtosis de l’échantillon&#xa0;: positif quand les scores sont plus resserrés qu’une courbe normale.</translation>
    </message>
    <message>
        <source>How consistently the questions measure the same thing, 0 to 1, over the attempts that answered every question.</source>
        <translation>Dans quelle mesure les questions mesurent la même chose, de 0 à 1, sur les tentatives qui ont répondu à toutes les questions.</translation>
    </message>
    <message>
        <source>100 times the square root of 1 - alpha: the share of the spread that is noise.</source>
        <translation>100 fois la racine carrée de 1 - alpha&#xa0;: la part de la dispersion qui n’est que du bruit.</translation>
    </message>
    <message>
        <source>The error ratio times the standard deviation: how far a score may be from the student&apos;s true one.</source>
        <translation>Le taux d’erreur multiplié par l’écart type&#xa0;: de combien un score peut s’écarter du vrai score de l’élève.</translation>
    </message>
    <message>
        <source>likely wrong key</source>
        <translation>corrigé probablement faux</translation>
    </message>
    <message>
        <source>too easy</source>
        <translation>trop facile</translation>
    </message>
    <message>
        <source>too hard</source>
        <translation>trop difficile</translation>
    </message>
    <message>
        <source>never picked: %1</source>
        <extracomment>%1 lists the wrong answers no one picked, separated by semicolons.</extracomment>
        <translation>jamais choisies&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 ← %2, 1 time</source>
        <extracomment>%1 is the correct answer, %2 the answer picked instead of it.</extracomment>
        <translation>%1 ← %2, 1 fois</translation>
    </message>
    <message numerus="yes">
        <source>%1 ← %2, %n times</source>
        <translation>
            <numerusform>%1 ← %2, %n fois</numerusform>
            <numerusform>%1 ← %2, %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>the folder cannot be read (no permission)</source>
        <translation>le dossier ne peut pas être lu (autorisation refusée)</translation>
    </message>
    <message>
        <source>the file&apos;s name is not valid UTF-8, so it cannot be opened; rename it</source>
        <translation>le nom du fichier n’est pas de l’UTF-8 valide, il ne peut donc pas être ouvert&#xa0;; renommez-le</translation>
    </message>
    <message>
        <source>the block holds no question: it was saved before any test was loaded</source>
        <translation>le bloc ne contient aucune question&#xa0;: il a été enregistré avant le chargement d’un test</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the file %1 is no longer there. Load the results again.</source>
        <translation>Les réponses ne peuvent pas être affichées&#xa0;: le fichier %1 n’existe plus. Chargez de nouveau les résultats.</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the file %1 has changed since the results were loaded. Load the results again.</source>
        <translation>Les réponses ne peuvent pas être affichées&#xa0;: le fichier %1 a changé depuis le chargement des résultats. Chargez de nouveau les résultats.</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the results server no longer holds this attempt. Load the results again.</source>
        <translation>Les réponses ne peuvent pas être affichées&#xa0;: le serveur de résultats ne contient plus cette tentative. Chargez de nouveau les résultats.</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the attempt on the results server has changed since the results were loaded. Load the results again.</source>
        <translation>Les réponses ne peuvent pas être affichées&#xa0;: la tentative sur le serveur de résultats a changé depuis le chargement des résultats. Chargez de nouveau les résultats.</translation>
    </message>
</context>
<context>
    <name>Combine</name>
    <message>
        <source>The combined test is not written: at %1 MiB it would be larger than the %2 MiB a test may have, and could not be loaded. Combine fewer or smaller tests.</source>
        <translation>Le test fusionné n’est pas écrit&#xa0;: avec %1 Mio, il dépasserait les %2 Mio permis pour un test et ne pourrait pas être chargé. Fusionnez moins de tests, ou des tests plus petits.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>With --report: only the attempts at the test of this title.</source>
        <translation>Avec --report&#xa0;: seulement les tentatives du test portant ce titre.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITRE</translation>
    </message>
    <message>
        <source>With --report: which attempts of each student the test and question statistics count: first (the default), last, best or all.</source>
        <translation>Avec --report&#xa0;: les tentatives de chaque élève que comptent les statistiques du test et des questions&#xa0;: first (par défaut), last, best ou all.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>With --convert: the format of the files read (quorbel, aiken, gift, moodle, cards, kvtml, qti) instead of telling it by name and content.</source>
        <translation>Avec --convert&#xa0;: le format des fichiers lus (quorbel, aiken, gift, moodle, cards, kvtml, qti) au lieu de le déduire de leur nom et de leur contenu.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>With --convert: the format to write instead of telling it by the output&apos;s extension.</source>
        <translation>Avec --convert&#xa0;: le format à écrire au lieu de le déduire de l’extension du fichier de sortie.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --convert to moodle or gift: one matching question per stationary part instead of multiple choice.</source>
        <translation>Avec --convert vers moodle ou gift&#xa0;: une question d’appariement par partie fixe au lieu de questions à choix multiples.</translation>
    </message>
    <message>
        <source>the standard output cannot be written: %1.</source>
        <extracomment>%1 is the operating system&apos;s reason.</extracomment>
        <translation>la sortie standard ne peut pas être écrite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>there is no folder of that name</source>
        <translation>il n’y a pas de dossier de ce nom</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>le dossier n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>un dossier de ce nom occupe la place</translation>
    </message>
    <message>
        <source>something other than a file, a device or a pipe is in the way</source>
        <translation>autre chose qu’un fichier, un périphérique ou un tube occupe la place</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>il n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n’existe pas</translation>
    </message>
    <message>
        <source>the folder “%1” cannot be written to</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>--check needs at least one test file.</source>
        <translation>--check demande au moins un fichier de test.</translation>
    </message>
    <message>
        <source>--convert needs files to read and -o OUT to write.</source>
        <translation>--convert demande des fichiers à lire et -o SORTIE pour écrire.</translation>
    </message>
    <message>
        <source>--from knows no format “%1”.</source>
        <translation>--from ne connaît pas de format «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--seed takes a whole number, not “%1”.</source>
        <translation>--seed attend un nombre entier, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--to knows no format “%1”.</source>
        <translation>--to ne connaît pas de format «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>the format to write cannot be told from “%1”; name it with --to.</source>
        <translation>le format à écrire ne peut pas être déduit de «&#xa0;%1&#xa0;»&#xa0;; indiquez-le avec --to.</translation>
    </message>
    <message>
        <source>--report reads one folder; “%1” is one too many.</source>
        <translation>--report lit un seul dossier&#xa0;; «&#xa0;%1&#xa0;» est en trop.</translation>
    </message>
    <message>
        <source>Check the test files given and print, one line each, what a teacher should know about them. Exit status 1 when a file is no test or has errors.</source>
        <translation>Vérifier les fichiers de test donnés et afficher, en une ligne pour chacun, ce qu’un enseignant doit savoir à leur sujet. Code de sortie 1 quand un fichier n’est pas un test ou contient des erreurs.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <source>Read the files given, in any format Quorbel knows (Moodle XML, GIFT, Aiken, QTI 2.1 packages, KVTML, Anki or Quizlet text, Quorbel tests), and write their questions to -o OUT, printing what was dropped or changed. Exit status 1 when nothing could be converted or written.</source>
        <translation>Lire les fichiers donnés, dans tout format que Quorbel connaît (Moodle XML, GIFT, Aiken, paquets QTI 2.1, KVTML, texte Anki ou Quizlet, tests Quorbel), et écrire leurs questions dans -o SORTIE, en indiquant ce qui a été supprimé ou modifié. Code de sortie 1 quand rien n’a pu être converti ou écrit.</translation>
    </message>
    <message>
        <source>the text could not be handed on</source>
        <translation>le texte n’a pas pu être transmis</translation>
    </message>
    <message>
        <source>Quorbel: write multiple-choice tests and take them. Without options it opens its window.</source>
        <translation>Quorbel&#xa0;: créer des tests à choix multiples et les passer. Sans option, le programme ouvre sa fenêtre.</translation>
    </message>
    <message>
        <source>Test files, for --check and --convert.</source>
        <translation>Fichiers de test, pour --check et --convert.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FICHIER...]</translation>
    </message>
    <message>
        <source>Try “quorbel --help”.</source>
        <translation>Essayez «&#xa0;quorbel --help&#xa0;».</translation>
    </message>
    <message>
        <source>give one command at a time.</source>
        <translation>une seule commande à la fois.</translation>
    </message>
    <message>
        <source>--%1 goes with --%2.</source>
        <translation>--%1 s’utilise avec --%2.</translation>
    </message>
    <message>
        <source>files are read only with a command such as --check.</source>
        <translation>les fichiers ne sont lus qu’avec une commande comme --check.</translation>
    </message>
    <message>
        <source>Show the program in this language (de, fr, es; en for English) instead of the desktop&apos;s.</source>
        <translation>Afficher le programme dans cette langue (de, fr, es&#xa0;; en pour l’anglais) au lieu de celle du bureau.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>Stands for a language code such as de.</extracomment>
        <translation>CODE</translation>
    </message>
    <message>
        <source>“%1” is not written: it would replace a file this command reads or has written. Convert “%2” on its own.</source>
        <translation>« %1 » n’est pas écrit : il remplacerait un fichier que cette commande lit ou a écrit. Convertissez « %2 » à part.</translation>
    </message>
    <message>
        <source>With --report: write the report to FILE instead of the standard output. With --convert: the file (or folder) to write. With --print: the PDF to write. FILE may be a device or a pipe, or - for the standard output.</source>
        <translation>Avec --report&#xa0;: écrire le rapport dans FICHIER au lieu de la sortie standard. Avec --convert&#xa0;: le fichier (ou dossier) à écrire. Avec --print&#xa0;: le PDF à écrire. FICHIER peut être un périphérique, un tube, ou - pour la sortie standard.</translation>
    </message>
    <message>
        <source>With --convert: draws the wrong choices written, so that the same seed writes the same file (default 1). With --print: draws the versions, so that the same seed prints the same versions (default: a new seed, which is printed).</source>
        <translation>Avec --convert&#xa0;: graine du tirage des mauvais choix écrits&#xa0;; la même graine écrit le même fichier (1 par défaut). Avec --print&#xa0;: graine du tirage des versions&#xa0;; la même graine imprime les mêmes versions (par défaut une nouvelle graine, qui est affichée).</translation>
    </message>
    <message>
        <source>With --print: how many versions to print, from 1 (the default) to 26, each with its own order of questions and choices.</source>
        <translation>Avec --print&#xa0;: combien de versions imprimer, de 1 (par défaut) à 26, chacune avec son propre ordre des questions et des choix.</translation>
    </message>
    <message>
        <source>With --print: the paper, A4 or Letter (the default is the one used where the system&apos;s language settings are).</source>
        <translation>Avec --print&#xa0;: le papier, A4 ou Letter (par défaut celui en usage là où se trouvent les réglages de langue du système).</translation>
    </message>
    <message>
        <source>--print reads one test; “%1” is one too many.</source>
        <translation>--print lit un seul test&#xa0;; «&#xa0;%1&#xa0;» est de trop.</translation>
    </message>
    <message>
        <source>--print needs a test and -o OUT.pdf to write.</source>
        <translation>--print demande un test et -o SORTIE.pdf où écrire.</translation>
    </message>
    <message>
        <source>--versions takes a whole number from 1 to %1, not “%2”.</source>
        <translation>--versions prend un nombre entier de 1 à %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--page-size takes A4 or Letter, not “%1”.</source>
        <translation>--page-size prend A4 ou Letter, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message numerus="yes">
        <source>%n version(s) printed on %1 with seed %2.</source>
        <translation>
            <numerusform>%n version imprimée sur %1 avec la graine %2.</numerusform>
            <numerusform>%n versions imprimées sur %1 avec la graine %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write the test TEST as a PDF for paper to -o OUT.pdf: its questions with lettered choices, a line for the name and an answer key per version. Exit status 1 when the test cannot be read or the PDF cannot be written.</source>
        <translation>Écrire le test TEST en PDF pour le papier dans -o SORTIE.pdf&#xa0;: ses questions aux choix marqués de lettres, une ligne pour le nom et un corrigé par version. Code de sortie 1 quand le test ne peut être lu ou le PDF écrit.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>--extra-time needs a factor such as 1.5.</source>
        <translation>--extra-time demande un facteur comme 1.5.</translation>
    </message>
    <message>
        <source>--extra-time takes a factor from 1 to 10 such as 1.5, not “%1”.</source>
        <translation>--extra-time prend un facteur de 1 à 10 comme 1.5, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Give every student of this sitting more time on tests with a time limit: the limit times FACTOR, such as 1.5.</source>
        <translation>Donner à chaque élève de cette séance plus de temps pour les tests à limite de temps&#xa0;: la limite multipliée par FACTEUR, par exemple 1.5.</translation>
    </message>
    <message>
        <source>FACTOR</source>
        <translation>FACTEUR</translation>
    </message>
    <message>
        <source>Switch the tests&apos; time limits off for this sitting.</source>
        <translation>Désactiver les limites de temps des tests pour cette séance.</translation>
    </message>
    <message>
        <source>With --report: csv (the default), html, json (for scripts; its schema is in the README), pdf (needs -o), moodle-grades (Moodle&apos;s grade import CSV) or xapi (xAPI statements as JSON).</source>
        <translation>Avec --report&#xa0;: csv (par défaut), html, json (pour les scripts&#xa0;; son schéma est dans le README), pdf (demande -o), moodle-grades (CSV d’import des notes de Moodle) ou xapi (déclarations xAPI en JSON).</translation>
    </message>
    <message>
        <source>With --report --format xapi: the score in percent from which an attempt is passed; without it, attempts are completed.</source>
        <translation>Avec --report --format xapi&#xa0;: le score en pourcentage à partir duquel une tentative est réussie (passed)&#xa0;; sans lui, les tentatives sont terminées (completed).</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <translation>POURCENTAGE</translation>
    </message>
    <message>
        <source>No results server: name one with --results-server URL or in the settings (results/server).</source>
        <translation>Aucun serveur de résultats&#xa0;: indiquez-en un avec --results-server URL ou dans les réglages (results/server).</translation>
    </message>
    <message>
        <source>The results server %1 is up to date (version %2).</source>
        <translation>Le serveur de résultats %1 est à jour (version %2).</translation>
    </message>
    <message>
        <source>The results server %1 was set up: version %2 to %3.</source>
        <translation>Le serveur de résultats %1 a été configuré&#xa0;: version %2 à %3.</translation>
    </message>
    <message>
        <source>%1 results files, %2 attempts: %3 new on the server, %4 there already.</source>
        <translation>%1 fichier(s) de résultats, %2 tentative(s)&#xa0;: %3 nouvelle(s) sur le serveur, %4 déjà présente(s).</translation>
    </message>
    <message>
        <source>Read every results file in or below FOLDER (or every attempt on a results server, postgresql://user@host/database) and write the attempts and question tables without opening a window. Exit status 1 when nothing could be read or written.</source>
        <translation>Lire tous les fichiers de résultats de DOSSIER et de ses sous-dossiers (ou toutes les tentatives d’un serveur de résultats, postgresql://user@host/database) et écrire les tableaux des tentatives et des questions sans ouvrir de fenêtre. Code de sortie 1 quand rien n’a pu être lu ou écrit.</translation>
    </message>
    <message>
        <source>Create or upgrade the results server&apos;s tables and its roles quorbel_student and quorbel_teacher at URL. Running it again changes nothing.</source>
        <translation>Créer ou mettre à jour les tables du serveur de résultats situé à URL et ses rôles quorbel_student et quorbel_teacher. Le relancer ne change rien.</translation>
    </message>
    <message>
        <source>Bring every results file in or below FOLDER (and the further folders given) to the results server; an attempt it has already is not added again.</source>
        <translation>Envoyer au serveur de résultats tous les fichiers de résultats de DOSSIER et de ses sous-dossiers (et des autres dossiers donnés)&#xa0;; une tentative qu’il a déjà n’est pas ajoutée de nouveau.</translation>
    </message>
    <message>
        <source>List the attempts of this machine that have not yet reached the results server (with --results-server: send them first). Exit status 1 when some wait.</source>
        <translation>Lister les tentatives de cette machine qui n’ont pas encore atteint le serveur de résultats (avec --results-server&#xa0;: les envoyer d’abord). Code de sortie 1 quand certaines attendent.</translation>
    </message>
    <message>
        <source>With --upload-results, --outbox or --in-progress: the results server, postgresql://user@host:port/database, instead of the one in the settings. The password comes from the PostgreSQL password file or the settings, never from the command line.</source>
        <translation>Avec --upload-results, --outbox ou --in-progress&#xa0;: le serveur de résultats, postgresql://user@host:port/database, au lieu de celui des réglages. Le mot de passe vient du fichier de mots de passe de PostgreSQL ou des réglages, jamais de la ligne de commande.</translation>
    </message>
    <message>
        <source>List the attempts being taken now, as far as each has reached the results server: student, test, how far it got, when it was last heard of and from which login.</source>
        <translation>Lister les tentatives en cours, telles que chacune a atteint le serveur de résultats&#xa0;: élève, test, où elle en est, quand elle a donné signe de vie pour la dernière fois et depuis quel identifiant.</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s) wait for the results server.</source>
        <translation>
            <numerusform>%n tentative attend le serveur de résultats.</numerusform>
            <numerusform>%n tentatives attendent le serveur de résultats.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s) in progress.</source>
        <translation>
            <numerusform>%n tentative en cours.</numerusform>
            <numerusform>%n tentatives en cours.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>the file is too large for a test</source>
        <translation>le fichier est trop gros pour un test</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier de ce nom occupe la place</translation>
    </message>
    <message>
        <source>the folder could not be created</source>
        <translation>le dossier n’a pas pu être créé</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2.</source>
        <translation>Le dossier %1 n’a pas pu être créé&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>“%1” cannot be written: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>un dossier de ce nom occupe la place</translation>
    </message>
    <message>
        <source>something other than an ordinary file (a device or a pipe) is in the way</source>
        <translation>autre chose qu’un fichier ordinaire (un périphérique ou un tube) occupe la place</translation>
    </message>
    <message>
        <source>the text could not be prepared</source>
        <translation>le texte n’a pas pu être préparé</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>Quorbel test</source>
        <translation>Test Quorbel</translation>
    </message>
    <message>
        <source>Anki or Quizlet text</source>
        <translation>Texte Anki ou Quizlet</translation>
    </message>
    <message>
        <source>IMS QTI 2.1 content package</source>
        <translation>Paquet de contenu IMS QTI 2.1</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, far beyond any question bank, and is not read.</source>
        <translation>Le fichier dépasse %1 Mo, bien au-delà de toute banque de questions, et n’est pas lu.</translation>
    </message>
    <message>
        <source>%1 question(s) without an answer are not written (question %2).</source>
        <translation>Questions sans réponse non écrites&#xa0;: %1 (question %2).</translation>
    </message>
    <message>
        <source>Spaces at the start or end of the fluid part or the answer of %1 question(s) are not kept.</source>
        <translation>Les espaces au début ou à la fin de la partie variable ou de la réponse ne sont pas conservés (%1 question(s)).</translation>
    </message>
    <message>
        <source>Line ends inside the texts of %1 question(s) are written as plain line feeds.</source>
        <translation>Les retours à la ligne dans les textes sont écrits comme de simples sauts de ligne (%1 question(s)).</translation>
    </message>
    <message>
        <source>Tabs inside the texts of %1 question(s) are written as spaces.</source>
        <translation>Les tabulations dans les textes sont écrites comme des espaces (%1 question(s)).</translation>
    </message>
    <message>
        <source>There are no questions to write.</source>
        <translation>Il n’y a aucune question à écrire.</translation>
    </message>
    <message>
        <source>A question without an answer is skipped.</source>
        <translation>Une question sans réponse est ignorée.</translation>
    </message>
    <message>
        <source>%1 question(s) hold characters Windows-1252 cannot hold (the first of them here), so the test is saved as UTF-8 with a byte-order mark.</source>
        <translation>Des caractères que Windows-1252 ne peut pas coder figurent dans %1 question(s) (la première est ici)&#xa0;: le test est donc enregistré en UTF-8 avec marque d’ordre des octets.</translation>
    </message>
    <message>
        <source>No question in the file fits a Quorbel test.</source>
        <translation>Aucune question du fichier ne convient à un test Quorbel.</translation>
    </message>
    <message>
        <source>%1 further findings are not listed.</source>
        <translation>%1 autres points ne sont pas affichés.</translation>
    </message>
    <message>
        <source>Line %1: the XML is nested more than %2 levels deep, far beyond any question file, and is not read.</source>
        <translation>Ligne %1&#xa0;: le XML est imbriqué sur plus de %2 niveaux, bien au-delà de tout fichier de questions, et n’est pas lu.</translation>
    </message>
    <message>
        <source>Line %1: the XML declares entities of its own, which no question file needs and which can make a small file expand without end; it is not read.</source>
        <translation>Ligne %1&#xa0;: le XML déclare ses propres entités, dont aucun fichier de questions n’a besoin et qui peuvent faire grossir un petit fichier sans fin&#xa0;; il n’est pas lu.</translation>
    </message>
    <message>
        <source>Line %1: the XML refers to an entity “%2” it does not define.</source>
        <translation>Ligne %1&#xa0;: le XML fait référence à une entité «&#xa0;%2&#xa0;» qu’il ne définit pas.</translation>
    </message>
    <message>
        <source>Line %1: the XML is not well-formed: %2.</source>
        <translation>Ligne %1&#xa0;: le XML est mal formé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Each question is written with four choices drawn now (seed %1); Quorbel would draw new wrong choices at every attempt, the file keeps these.</source>
        <translation>Chaque question est écrite avec quatre choix tirés maintenant (graine %1)&#xa0;; Quorbel tirerait de nouveaux mauvais choix à chaque tentative, le fichier garde ceux-ci.</translation>
    </message>
    <message>
        <source>The test has only %1 different answer(s), so its questions offer fewer than four choices.</source>
        <translation>Le test n’a que %1 réponse(s) différente(s)&#xa0;: ses questions proposent donc moins de quatre choix.</translation>
    </message>
    <message>
        <source>The stationary part of each question is written in front of its fluid part, as one question text; read back, it is all fluid part.</source>
        <translation>La partie fixe de chaque question est écrite devant sa partie variable, en un seul texte de question&#xa0;; à la relecture, tout est partie variable.</translation>
    </message>
    <message>
        <source>“%1” cannot be read as a content package: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu comme paquet de contenu&#xa0;: %2</translation>
    </message>
    <message>
        <source>an entry cannot be opened (%1).</source>
        <translation>une entrée ne peut pas être ouverte (%1).</translation>
    </message>
    <message>
        <source>an entry is damaged.</source>
        <translation>une entrée est endommagée.</translation>
    </message>
    <message>
        <source>its contents expand past %1 MB, far beyond any question bank (a zip bomb?), and are not read.</source>
        <translation>son contenu décompressé dépasse %1 Mo, bien au-delà de toute banque de questions (une bombe zip&#xa0;?), et n’est pas lu.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far beyond any question bank.</source>
        <translation>il dépasse %1 Mo, bien au-delà de toute banque de questions.</translation>
    </message>
    <message>
        <source>it is no zip file.</source>
        <translation>ce n’est pas un fichier zip.</translation>
    </message>
    <message>
        <source>it holds %1 files, far beyond any question bank.</source>
        <translation>il contient %1 fichiers, bien au-delà de toute banque de questions.</translation>
    </message>
    <message>
        <source>its entry “%1” points outside the package.</source>
        <translation>son entrée «&#xa0;%1&#xa0;» pointe hors du paquet.</translation>
    </message>
    <message>
        <source>it has no imsmanifest.xml.</source>
        <translation>il ne contient pas de imsmanifest.xml.</translation>
    </message>
    <message>
        <source>its manifest lists %1 items, far beyond any question bank.</source>
        <translation>son manifeste liste %1 éléments, bien au-delà de toute banque de questions.</translation>
    </message>
    <message>
        <source>the manifest names “%1”, outside the package.</source>
        <translation>le manifeste nomme «&#xa0;%1&#xa0;», hors du paquet.</translation>
    </message>
    <message>
        <source>%1, listed in the manifest, is missing from the package.</source>
        <translation>%1, listé dans le manifeste, manque dans le paquet.</translation>
    </message>
    <message>
        <source>the zip cannot be made</source>
        <translation>le zip ne peut pas être créé</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB, far beyond any question bank, and is not read.</source>
        <translation>«&#xa0;%1&#xa0;» dépasse %2 Mo, bien au-delà de toute banque de questions, et n’est pas lu.</translation>
    </message>
    <message>
        <source>“%1” is in no format Quorbel knows; name it with --from.</source>
        <translation>«&#xa0;%1&#xa0;» n’est dans aucun format que Quorbel connaît&#xa0;; indiquez-le avec --from.</translation>
    </message>
    <message>
        <source>The question has no ANSWER line and is skipped.</source>
        <translation>La question n’a pas de ligne ANSWER et est ignorée.</translation>
    </message>
    <message>
        <source>An ANSWER line without a question is skipped.</source>
        <translation>Une ligne ANSWER sans question est ignorée.</translation>
    </message>
    <message>
        <source>The answer “%1” names no option of the question; the question is skipped.</source>
        <translation>La réponse «&#xa0;%1&#xa0;» ne désigne aucune option de la question&#xa0;; la question est ignorée.</translation>
    </message>
    <message>
        <source>A line between the options that is no option is skipped.</source>
        <translation>Une ligne entre les options qui n’est pas une option est ignorée.</translation>
    </message>
    <message>
        <source>Aiken holds every question and choice on one line: their line breaks are written as spaces.</source>
        <translation>Aiken met chaque question et chaque choix sur une seule ligne&#xa0;: leurs retours à la ligne sont écrits comme des espaces.</translation>
    </message>
    <message>
        <source>A text without answers (a description) is skipped.</source>
        <translation>Un texte sans réponses (une description) est ignoré.</translation>
    </message>
    <message>
        <source>The answers are not closed with “}”; the question is skipped.</source>
        <translation>Les réponses ne sont pas fermées par «&#xa0;}&#xa0;»&#xa0;; la question est ignorée.</translation>
    </message>
    <message>
        <source>An image in the question is dropped: Quorbel shows text only.</source>
        <translation>Une image de la question est supprimée&#xa0;: Quorbel n’affiche que du texte.</translation>
    </message>
    <message>
        <source>The formatting of the question (bold, italics, links, ...) is dropped: Quorbel shows plain text.</source>
        <translation>La mise en forme de la question (gras, italique, liens, ...) est supprimée&#xa0;: Quorbel affiche du texte brut.</translation>
    </message>
    <message>
        <source>An essay question is skipped: it has no answer to choose.</source>
        <translation>Une question ouverte est ignorée&#xa0;: elle n’a pas de réponse à choisir.</translation>
    </message>
    <message>
        <source>A numerical question is skipped: its answer is a range, not one text.</source>
        <translation>Une question numérique est ignorée&#xa0;: sa réponse est un intervalle, pas un texte.</translation>
    </message>
    <message>
        <source>The feedback of the question is dropped.</source>
        <translation>Le feedback de la question est supprimé.</translation>
    </message>
    <message>
        <source>The answers are in no form Quorbel reads; the question is skipped.</source>
        <translation>Les réponses ne sont sous aucune forme que Quorbel lit&#xa0;; la question est ignorée.</translation>
    </message>
    <message>
        <source>%1 extra answer(s) of the matching question, matched to no item, are dropped.</source>
        <translation>Réponses en trop de la question d’appariement, sans élément associé, supprimées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No answer of the question is marked correct; the question is skipped.</source>
        <translation>Aucune réponse de la question n’est marquée juste&#xa0;; la question est ignorée.</translation>
    </message>
    <message>
        <source>The weights of the answers are dropped: a Quorbel answer is right or wrong.</source>
        <translation>Les pondérations des réponses sont supprimées&#xa0;: une réponse Quorbel est juste ou fausse.</translation>
    </message>
    <message>
        <source>The question accepts %1 answers; only the first, “%2”, is kept.</source>
        <translation>La question accepte %1 réponses&#xa0;; seule la première, «&#xa0;%2&#xa0;», est conservée.</translation>
    </message>
    <message>
        <source>Questions are grouped by stationary part, so they are read back in another order.</source>
        <translation>Les questions sont regroupées par partie fixe&#xa0;: elles sont donc relues dans un autre ordre.</translation>
    </message>
    <message>
        <source>The stationary part of %1 matching question(s) is read back without spaces at its start and with one space at its end.</source>
        <translation>La partie fixe des questions d’appariement (%1) est relue sans espaces au début et avec un espace à la fin.</translation>
    </message>
    <message>
        <source>%1 question(s) without a fluid part, or whose stationary part no other question shares, are written as multiple-choice questions.</source>
        <translation>Les questions sans partie variable, ou dont la partie fixe n’est partagée par aucune autre question, sont écrites comme questions à choix multiples (%1).</translation>
    </message>
    <message>
        <source>Question %1 holds “-&gt;”, which GIFT reads as the arrow of a matching pair.</source>
        <translation>La question %1 contient «&#xa0;-&gt;&#xa0;», que GIFT lit comme la flèche d’une paire d’appariement.</translation>
    </message>
    <message>
        <source>The column named by “#%1” is not kept.</source>
        <translation>La colonne nommée par «&#xa0;#%1&#xa0;» n’est pas conservée.</translation>
    </message>
    <message>
        <source>A line without a back side is skipped.</source>
        <translation>Une ligne sans verso est ignorée.</translation>
    </message>
    <message>
        <source>An image on the card is dropped: Quorbel shows text only.</source>
        <translation>Une image de la carte est supprimée&#xa0;: Quorbel n’affiche que du texte.</translation>
    </message>
    <message>
        <source>The formatting of the card (bold, italics, links, ...) is dropped: Quorbel shows plain text.</source>
        <translation>La mise en forme de la carte (gras, italique, liens, ...) est supprimée&#xa0;: Quorbel affiche du texte brut.</translation>
    </message>
    <message>
        <source>Columns after the second (tags, further fields) are not kept.</source>
        <translation>Les colonnes après la deuxième (étiquettes, autres champs) ne sont pas conservées.</translation>
    </message>
    <message>
        <source>A card has a front and a back: the stationary part is written in front of the fluid part, and read back, it is all fluid part.</source>
        <translation>Une carte a un recto et un verso&#xa0;: la partie fixe est écrite devant la partie variable et, à la relecture, tout est partie variable.</translation>
    </message>
    <message>
        <source>Cards have no wrong choices: a program that quizzes from them makes its own.</source>
        <translation>Les cartes n’ont pas de mauvais choix&#xa0;: un programme qui interroge à partir d’elles crée les siens.</translation>
    </message>
    <message>
        <source>Line %1: one element holds more than %2 others, far beyond any question, and the file is not read.</source>
        <translation>Ligne %1&#xa0;: un élément en contient plus de %2 autres, bien au-delà de toute question, et le fichier n’est pas lu.</translation>
    </message>
    <message>
        <source>A question of the type “%1” is skipped: Quorbel takes multiple-choice, true/false, short-answer and matching questions.</source>
        <translation>Une question de type «&#xa0;%1&#xa0;» est ignorée&#xa0;: Quorbel accepte les questions à choix multiples, vrai/faux, à réponse courte et d’appariement.</translation>
    </message>
    <message>
        <source>The hints of the question are dropped.</source>
        <translation>Les indices de la question sont supprimés.</translation>
    </message>
    <message>
        <source>Control characters, which XML cannot hold, are left out of the file.</source>
        <translation>Les caractères de contrôle, que le XML ne peut pas contenir, sont omis du fichier.</translation>
    </message>
    <message>
        <source>The XML is no Moodle quiz: it begins with &lt;%1&gt;, not &lt;quiz&gt;.</source>
        <translation>Le XML n’est pas un test Moodle&#xa0;: il commence par &lt;%1&gt;, pas par &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>The file holds no Moodle quiz.</source>
        <translation>Le fichier ne contient aucun test Moodle.</translation>
    </message>
    <message>
        <source>The XML is no KVTML file: it begins with &lt;%1&gt;.</source>
        <translation>Le XML n’est pas un fichier KVTML&#xa0;: il commence par &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Only KVTML version 2 is read; this file is version “%1”.</source>
        <translation>Seule la version 2 de KVTML est lue&#xa0;; ce fichier est en version «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The file names fewer than two languages, so its entries have no answer; the entry is skipped.</source>
        <translation>Le fichier nomme moins de deux langues&#xa0;: ses entrées n’ont donc pas de réponse&#xa0;; l’entrée est ignorée.</translation>
    </message>
    <message>
        <source>An entry without a %1 text is skipped.</source>
        <translation>Une entrée sans texte «&#xa0;%1&#xa0;» est ignorée.</translation>
    </message>
    <message>
        <source>The file holds no KVTML vocabulary.</source>
        <translation>Le fichier ne contient aucun vocabulaire KVTML.</translation>
    </message>
    <message>
        <source>Only the first two languages are kept; the others are dropped.</source>
        <translation>Seules les deux premières langues sont conservées&#xa0;; les autres sont supprimées.</translation>
    </message>
    <message>
        <source>Comments, word types, conjugations, comparisons and multiple-choice lists of the entries are dropped.</source>
        <translation>Les commentaires, types de mots, conjugaisons, comparatifs et listes à choix multiples des entrées sont supprimés.</translation>
    </message>
    <message>
        <source>%1 question(s) without a fluid part are entries without a word, which are skipped when read back.</source>
        <translation>Les questions sans partie variable deviennent des entrées sans mot, ignorées à la relecture (%1 question(s)).</translation>
    </message>
    <message>
        <source>A vocabulary file has no wrong choices: the trainer draws its own.</source>
        <translation>Un fichier de vocabulaire n’a pas de mauvais choix&#xa0;: le logiciel d’entraînement tire les siens.</translation>
    </message>
    <message>
        <source>%1 is no QTI item: it begins with &lt;%2&gt;.</source>
        <translation>%1 n’est pas un élément QTI&#xa0;: il commence par &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>no item</source>
        <translation>aucun élément</translation>
    </message>
    <message>
        <source>%1: the weights of the answers are dropped.</source>
        <translation>%1&#xa0;: les pondérations des réponses sont supprimées.</translation>
    </message>
    <message>
        <source>%1 has no item body.</source>
        <translation>%1 n’a pas de corps d’élément.</translation>
    </message>
    <message>
        <source>%1: the feedback is dropped.</source>
        <translation>%1&#xa0;: le feedback est supprimé.</translation>
    </message>
    <message>
        <source>%1: only the first interaction is kept.</source>
        <translation>%1&#xa0;: seule la première interaction est conservée.</translation>
    </message>
    <message>
        <source>%1 holds no interaction Quorbel reads; it is skipped.</source>
        <translation>%1 ne contient aucune interaction que Quorbel lit&#xa0;; il est ignoré.</translation>
    </message>
    <message>
        <source>%1: no choice is marked correct; the item is skipped.</source>
        <translation>%1&#xa0;: aucun choix n’est marqué juste&#xa0;; l’élément est ignoré.</translation>
    </message>
    <message>
        <source>%1: the item has %2 correct choices; only the first is kept.</source>
        <translation>%1&#xa0;: l’élément a %2 choix justes&#xa0;; seul le premier est conservé.</translation>
    </message>
    <message>
        <source>%1: the item has no correct answer; it is skipped.</source>
        <translation>%1&#xa0;: l’élément n’a pas de bonne réponse&#xa0;; il est ignoré.</translation>
    </message>
    <message>
        <source>%1: a %2 is skipped: Quorbel takes choice and text-entry interactions.</source>
        <translation>%1&#xa0;: un élément %2 est ignoré&#xa0;: Quorbel accepte les interactions de choix et de saisie de texte.</translation>
    </message>
    <message>
        <source>%1: an image is dropped: Quorbel shows text only.</source>
        <translation>%1&#xa0;: une image est supprimée&#xa0;: Quorbel n’affiche que du texte.</translation>
    </message>
    <message>
        <source>%1 The item is skipped.</source>
        <extracomment>%1 is why the item cannot be read, one or more whole sentences.</extracomment>
        <translation>%1 L’élément est ignoré.</translation>
    </message>
    <message>
        <source>Double quotes in the texts of %1 question(s) are written as single quotes: a field of a Quorbel test cannot hold one.</source>
        <translation>Les guillemets doubles des textes de %1 question(s) sont écrits comme des apostrophes : un champ d’un test Quorbel ne peut pas en contenir.</translation>
    </message>
    <message>
        <source>Double quotes in the title are written as single quotes: a field of a Quorbel test cannot hold one.</source>
        <translation>Les guillemets doubles du titre sont écrits comme des apostrophes : un champ d’un test Quorbel ne peut pas en contenir.</translation>
    </message>
    <message>
        <source>Only the first %1 questions are read, far more than any test holds; %2 more are left out.</source>
        <translation>Seules les %1 premières questions sont lues, bien plus que n’en contient un test ; %2 autres sont laissées de côté.</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a file.</source>
        <translation>« %1 » est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The title is exactly “EOT”, which would end the test at once: nothing is written.</source>
        <translation>Le titre est exactement « EOT », ce qui terminerait le test aussitôt : rien n’est écrit.</translation>
    </message>
    <message>
        <source>A text of question %1 is exactly “EOT”, which would end the test there: nothing is written.</source>
        <translation>Un texte de la question %1 est exactement « EOT », ce qui terminerait le test à cet endroit : rien n’est écrit.</translation>
    </message>
    <message>
        <source>%1 question(s) whose text is shorter than two characters or reads as an option or an ANSWER line are not written: Aiken cannot hold them (question %2).</source>
        <translation>%1 question(s) dont le texte fait moins de deux caractères ou se lit comme une option ou une ligne ANSWER ne sont pas écrites&#xa0;: Aiken ne peut pas les contenir (question %2).</translation>
    </message>
    <message>
        <source>The file is not UTF-8, as the format asks; it is read as Windows-1252. Check its accented letters.</source>
        <translation>Le fichier n’est pas en UTF-8, comme le format l’exige&#xa0;; il est lu en Windows-1252. Vérifiez ses lettres accentuées.</translation>
    </message>
    <message>
        <source>The file holds NUL characters, which no text holds; they are left out.</source>
        <translation>Le fichier contient des caractères NUL, qu’aucun texte ne contient&#xa0;; ils sont laissés de côté.</translation>
    </message>
    <message>
        <source>No blank line parts this question from the one before; it is read as a question of its own.</source>
        <translation>Aucune ligne vide ne sépare cette question de la précédente&#xa0;; elle est lue comme une question à part entière.</translation>
    </message>
    <message>
        <source>The brackets around the words to fill in of %1 text(s) are dropped; the words are kept.</source>
        <translation>Les crochets autour des mots à compléter de %1 texte(s) sont supprimés&#xa0;; les mots sont conservés.</translation>
    </message>
    <message>
        <source>KVTML holds words in two languages, not stationary parts: the stationary parts are not written, and read back they are “%1 -&gt; %2: ”.</source>
        <translation>KVTML contient des mots en deux langues, pas de parties fixes&#xa0;: les parties fixes ne sont pas écrites et, à la relecture, elles deviennent «&#xa0;%1 -&gt; %2:&#xa0;».</translation>
    </message>
    <message>
        <source>%1 is in QTI 1.2, which Quorbel does not read: it reads QTI 2.1.</source>
        <translation>%1 est au format QTI 1.2, que Quorbel ne lit pas&#xa0;: Quorbel lit QTI 2.1.</translation>
    </message>
    <message>
        <source>%1: a choice inside the text cannot be shown in Quorbel; the item is skipped.</source>
        <translation>%1&#xa0;: un choix à l’intérieur du texte ne peut pas être affiché dans Quorbel&#xa0;; l’élément est ignoré.</translation>
    </message>
    <message>
        <source>%1: a formula (MathML) is written out as the plain characters of its parts.</source>
        <translation>%1&#xa0;: une formule (MathML) est écrite avec les simples caractères de ses parties.</translation>
    </message>
    <message>
        <source>its items are in QTI 1.2, which Quorbel does not read: it reads QTI 2.1.</source>
        <translation>ses éléments sont au format QTI 1.2, que Quorbel ne lit pas&#xa0;: Quorbel lit QTI 2.1.</translation>
    </message>
    <message>
        <source>Question %1 has %2 wrong choices; only the first three are kept.</source>
        <translation>La question %1 a %2 mauvais choix&#xa0;; seuls les trois premiers sont gardés.</translation>
    </message>
    <message>
        <source>%1 question(s) without own wrong choices are written with four choices drawn now (seed %2); Quorbel would draw new wrong choices at every attempt, the file keeps these. The others are written with their own.</source>
        <translation>%1 question(s) sans mauvais choix propres sont écrites avec quatre choix tirés maintenant (graine %2)&#xa0;; Quorbel tirerait de nouveaux mauvais choix à chaque essai, le fichier garde ceux-ci. Les autres sont écrites avec les leurs.</translation>
    </message>
    <message>
        <source>The own wrong choices of %1 question(s) are not kept: %2 has no place for them.</source>
        <translation>Les mauvais choix propres de %1 question(s) ne sont pas gardés&#xa0;: %2 n’a pas de place pour eux.</translation>
    </message>
    <message>
        <source>The categories of %1 question(s) are not kept: %2 has no place for them.</source>
        <translation>Les catégories de %1 question(s) ne sont pas gardées&#xa0;: %2 n’a pas de place pour elles.</translation>
    </message>
    <message>
        <source>The time limit and the draw of the test are not kept: %1 has no place for them.</source>
        <translation>La limite de temps et le tirage du test ne sont pas gardés&#xa0;: %1 n’a pas de place pour eux.</translation>
    </message>
    <message>
        <source>%1: the item has %2 wrong choices; only the first three are kept.</source>
        <translation>%1&#xa0;: l’item a %2 mauvais choix&#xa0;; seuls les trois premiers sont gardés.</translation>
    </message>
    <message>
        <source>The tests joined have different time limits or draws: the joined test has none.</source>
        <translation>Les tests réunis ont des limites de temps ou des tirages différents&#xa0;: le test réuni n’en a pas.</translation>
    </message>
    <message>
        <source>%1 is no QTI test: it begins with &lt;%2&gt;.</source>
        <translation>%1 n’est pas un test QTI&#xa0;: il commence par &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>The test %1, listed in the manifest, is missing from the package; the categories it may hold are not read.</source>
        <translation>Le test %1, listé dans le manifeste, manque dans le paquet&#xa0;; les catégories qu’il peut contenir ne sont pas lues.</translation>
    </message>
    <message>
        <source>%1 The categories of its items are not read.</source>
        <extracomment>%1 is why the test cannot be read, one or more whole sentences.</extracomment>
        <translation>%1 Les catégories de ses items ne sont pas lues.</translation>
    </message>
    <message>
        <source>The test %1 refers to the item %2, which is missing from the package.</source>
        <translation>Le test %1 renvoie à l’item %2, qui manque dans le paquet.</translation>
    </message>
    <message>
        <source>“%1” cannot be read as an Anki deck: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu comme paquet Anki&#xa0;: %2</translation>
    </message>
    <message>
        <source>its collection has no table “%1”.</source>
        <translation>sa collection n’a pas de table «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>its table “%1” is not a plain table, as Anki writes it.</source>
        <translation>sa table «&#xa0;%1&#xa0;» n’est pas une table simple, comme Anki les écrit.</translation>
    </message>
    <message>
        <source>its collection holds no note types.</source>
        <translation>sa collection ne contient aucun type de note.</translation>
    </message>
    <message>
        <source>its cards cannot be read (%1).</source>
        <translation>ses cartes ne peuvent pas être lues (%1).</translation>
    </message>
    <message>
        <source>its notes cannot be read (%1).</source>
        <translation>ses notes ne peuvent pas être lues (%1).</translation>
    </message>
    <message>
        <source>it holds only a collection in the compressed form of newer Anki versions; export it again with “Support older Anki versions” checked.</source>
        <translation>il ne contient qu’une collection sous la forme compressée des versions récentes d’Anki&#xa0;; exportez-le à nouveau avec «&#xa0;Support older Anki versions&#xa0;» coché.</translation>
    </message>
    <message>
        <source>it holds no Anki collection.</source>
        <translation>il ne contient aucune collection Anki.</translation>
    </message>
    <message>
        <source>its collection is no SQLite database.</source>
        <translation>sa collection n’est pas une base de données SQLite.</translation>
    </message>
    <message>
        <source>Note %1 has no second field to answer with and is skipped.</source>
        <translation>La note %1 n’a pas de second champ pour répondre et est ignorée.</translation>
    </message>
    <message>
        <source>%1 cloze note(s) are skipped: a gap in a text is no multiple-choice question.</source>
        <translation>%1 note(s) à trous sont ignorées&#xa0;: un trou dans un texte n’est pas une question à choix multiple.</translation>
    </message>
    <message>
        <source>%1 note(s) of a note type the deck does not describe are skipped.</source>
        <translation>%1 note(s) d’un type que le paquet ne décrit pas sont ignorées.</translation>
    </message>
    <message>
        <source>Only the first %1 notes are read; the others are left out.</source>
        <translation>Seules les %1 premières notes sont lues&#xa0;; les autres sont laissées de côté.</translation>
    </message>
    <message>
        <source>Anki deck</source>
        <translation>Paquet Anki</translation>
    </message>
    <message>
        <source>Quorbel reads %1 files but does not write them.</source>
        <translation>Quorbel lit les fichiers %1 mais ne les écrit pas.</translation>
    </message>
    <message>
        <source>the deck does not hold it</source>
        <translation>le paquet ne contient pas ce fichier</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>le fichier est trop gros</translation>
    </message>
    <message>
        <source>The picture “%1” of note %2 is not kept: %3.</source>
        <translation>L’image «&#xa0;%1&#xa0;» de la note %2 n’est pas conservée&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The sound “%1” of note %2 is not kept: %3.</source>
        <translation>Le son «&#xa0;%1&#xa0;» de la note %2 n’est pas conservé&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Note %1 asks with more than one picture or sound; only the first picture and the first sound are kept.</source>
        <translation>La note %1 pose sa question avec plus d’une image ou d’un son&#xa0;; seuls la première image et le premier son sont conservés.</translation>
    </message>
    <message>
        <source>The pictures and sounds of the answer of note %1 are not kept: a question shows them, its answer has none.</source>
        <translation>Les images et les sons de la réponse de la note %1 ne sont pas conservés&#xa0;: une question les montre, sa réponse n’en a pas.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large to show, and is not kept.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» dépasse %2 Mio, trop grand pour être montré, et n’est pas conservé.</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>le fichier est absent</translation>
    </message>
    <message>
        <source>“%1” of question %2 cannot be read (%3) and is not kept.</source>
        <translation>«&#xa0;%1&#xa0;» de la question %2 ne peut pas être lu (%3) et n’est pas conservé.</translation>
    </message>
    <message>
        <source>The pictures of %1 question(s) are not kept: %2 has no place for them (question %3).</source>
        <translation>Les images de %1 question(s) ne sont pas conservées&#xa0;: %2 n’a pas de place pour elles (question %3).</translation>
    </message>
    <message>
        <source>The sounds of %1 question(s) are not kept: %2 has no place for them (question %3).</source>
        <translation>Les sons de %1 question(s) ne sont pas conservés&#xa0;: %2 n’a pas de place pour eux (question %3).</translation>
    </message>
    <message>
        <source>“%1” is not kept: the vocabulary was read from no folder.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas conservé&#xa0;: le vocabulaire n’a été lu depuis aucun dossier.</translation>
    </message>
    <message>
        <source>A picture or sound is not kept: %1</source>
        <extracomment>%1 is why, a whole sentence.</extracomment>
        <translation>Une image ou un son n’est pas conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The pictures and sounds of the answers of %1 entry(ies) are not kept: a question shows them, its answer has none.</source>
        <translation>Les images et les sons des réponses de %1 entrée(s) ne sont pas conservés&#xa0;: une question les montre, sa réponse n’en a pas.</translation>
    </message>
    <message>
        <source>The descriptions of the pictures of %1 question(s) are not kept: KVTML has no place for them.</source>
        <translation>Les descriptions des images de %1 question(s) ne sont pas conservées&#xa0;: KVTML n’a pas de place pour elles.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>le fichier dépasse %1 Mio</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>A picture in the question is dropped: Quorbel keeps one picture a question, and only one the file holds.</source>
        <translation>Une image de la question est supprimée&#xa0;: Quorbel garde une image par question, et seulement une que le fichier contient.</translation>
    </message>
    <message>
        <source>A sound in the question is dropped: Quorbel keeps one sound a question, and only one the file holds.</source>
        <translation>Un son de la question est supprimé&#xa0;: Quorbel garde un son par question, et seulement un que le fichier contient.</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>une question d’appariement</translation>
    </message>
    <message>
        <source>%1: “%2” is missing from the package and is not kept.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» manque dans le paquet et n’est pas conservé.</translation>
    </message>
    <message>
        <source>%1: “%2” cannot be read (%3) and is not kept.</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» ne peut pas être lu (%3) et n’est pas conservé.</translation>
    </message>
    <message>
        <source>The pictures and sounds of %1 question(s) are not written: they lie in a folder beside a file, and the output is no file.</source>
        <translation>Les images et les sons de %1 question(s) ne sont pas écrits&#xa0;: ils se trouvent dans un dossier à côté d’un fichier, et la sortie n’est pas un fichier.</translation>
    </message>
    <message>
        <source>The Anki deck cannot be made: %1</source>
        <translation>Le paquet Anki ne peut pas être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>its pictures and sounds come to more than %1 MB.</source>
        <translation>ses images et ses sons dépassent %1 Mo.</translation>
    </message>
    <message>
        <source>it would be larger than %1 MB.</source>
        <translation>il dépasserait %1 Mo.</translation>
    </message>
    <message>
        <source>Every question is in the category “%1”: read back from the deck, one deck for all is no category.</source>
        <translation>Toutes les questions sont dans la catégorie «&#xa0;%1&#xa0;»&#xa0;: relu depuis le paquet, un seul paquet pour toutes n’est pas une catégorie.</translation>
    </message>
    <message>
        <source>A basic Anki card has a front and a back: the stationary part is written in front of the fluid part, and read back, it is all fluid part.</source>
        <translation>Une carte Anki simple a un recto et un verso&#xa0;: la partie fixe est écrite devant la partie variable et, relue, tout est partie variable.</translation>
    </message>
    <message>
        <source>Anki shows the line breaks and runs of spaces of %1 question(s), but read back from the deck, each is made single spaces.</source>
        <translation>Anki affiche les sauts de ligne et les suites d’espaces de %1 question(s), mais relus depuis le paquet, chacun devient une seule espace.</translation>
    </message>
    <message>
        <source>“::” nests Anki decks: in the categories of %1 question(s) it is written as “:”.</source>
        <translation>«&#xa0;::&#xa0;» imbrique les paquets Anki&#xa0;: dans les catégories de %1 question(s), il est écrit «&#xa0;:&#xa0;».</translation>
    </message>
    <message>
        <source>Anki asks each card as a question to answer, with no choices to pick from.</source>
        <translation>Anki pose chaque carte comme une question à laquelle répondre, sans choix proposés.</translation>
    </message>
    <message>
        <source>a basic Anki card</source>
        <translation>une carte Anki simple</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Lisez-moi</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À &amp;propos</translation>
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
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <extracomment>%1 is the name of a version of a paper test, such as &quot;Version A&quot;.</extracomment>
        <translation>Corrigé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, answer key, page %2 of %3</source>
        <extracomment>The foot of a page of a paper test&apos;s answer key: %1 is the version (&quot;Version A&quot;), %2 the page&apos;s number among the key&apos;s pages, %3 how many pages the key has.</extracomment>
        <translation>%1, corrigé, page %2 sur %3</translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <extracomment>The foot of a page of a paper test: %1 is the version (&quot;Version A&quot;), %2 the page&apos;s number among the version&apos;s pages, %3 how many pages the version has.</extracomment>
        <translation>%1, page %2 sur %3</translation>
    </message>
    <message>
        <source>“%1” has no questions to print.</source>
        <extracomment>%1 is the test&apos;s path.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’a aucune question à imprimer.</translation>
    </message>
    <message>
        <source>picture not printed</source>
        <translation>image non imprimée</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The drawing is larger than a question&apos;s picture may be.</source>
        <translation>Le dessin est plus grand que ne peut l’être l’image d’une question.</translation>
    </message>
    <message>
        <source>The drawing is compressed; only a plain drawing can be checked and shown.</source>
        <translation>Le dessin est compressé&#xa0;; seul un dessin non compressé peut être vérifié et montré.</translation>
    </message>
    <message>
        <source>The drawing is not written in UTF-8, the only encoding that can be checked and shown.</source>
        <translation>Le dessin n’est pas écrit en UTF-8, le seul codage qui peut être vérifié et montré.</translation>
    </message>
    <message>
        <source>The drawing declares entities, which a question&apos;s picture never needs.</source>
        <translation>Le dessin déclare des entités, dont l’image d’une question n’a jamais besoin.</translation>
    </message>
    <message>
        <source>The drawing refers to a file or an address outside itself.</source>
        <translation>Le dessin renvoie à un fichier ou à une adresse hors de lui-même.</translation>
    </message>
    <message>
        <source>The picture file is missing.</source>
        <translation>Le fichier de l’image manque.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>L’image ne peut pas être lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file is not a picture this program can show.</source>
        <translation>Le fichier n’est pas une image que ce programme peut montrer.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, more than a question&apos;s picture may be.</source>
        <translation>L’image fait %1&#xa0;×&#xa0;%2 pixels, plus que ne peut l’être l’image d’une question.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Take Test</source>
        <translation>Passer un test</translation>
    </message>
    <message>
        <source>Quorbel cannot start</source>
        <translation>Quorbel ne peut pas démarrer</translation>
    </message>
    <message>
        <source>%1

Quorbel keeps its tests and results there and cannot run without it.</source>
        <extracomment>%1 is the operating system&apos;s reason why the data folder cannot be made.</extracomment>
        <translation>%1

Quorbel y conserve ses tests et ses résultats, et ne peut pas fonctionner sans ce dossier.</translation>
    </message>
    <message>
        <source>Resume Test</source>
        <translation>Reprendre un test</translation>
    </message>
    <message>
        <source>A test was interrupted: resume it?</source>
        <translation>Un test a été interrompu&#xa0;: voulez-vous le reprendre&#xa0;?</translation>
    </message>
    <message>
        <source>Your answers cannot be kept safe in case the program stops: %1 Your test goes on, and its results are saved as usual.</source>
        <extracomment>%1 is the operating system&apos;s reason, a full sentence.</extracomment>
        <translation>Vos réponses ne peuvent pas être mises à l’abri en cas d’arrêt du programme&#xa0;: %1 Votre test continue, et ses résultats sont enregistrés comme d’habitude.</translation>
    </message>
    <message>
        <source>The test was saved as “%1”.</source>
        <translation>Le test a été enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Test: %1
Student: %2
Progress: %3
Last answer: %4</source>
        <extracomment>%1 the test&apos;s title, %2 the student&apos;s name, %3 how far it got (&quot;12 of 50 answered, 83.33 %&quot;), %4 when it was last kept.</extracomment>
        <translation>Test&#xa0;: %1
Élève&#xa0;: %2
Avancement&#xa0;: %3
Dernière réponse&#xa0;: %4</translation>
    </message>
    <message>
        <source>The test you were taking is kept: File, Resume Test takes it up again where you left it.</source>
        <translation>Le test que vous passiez est conservé&#xa0;: Fichier, Reprendre un test le reprend là où vous l’avez laissé.</translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation>Modifier le test</translation>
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
        <translation>«&#xa0;%1&#xa0;» ne peut pas être passé&#xa0;: il a 1 question, et un test doit en avoir au moins %2.</translation>
    </message>
    <message numerus="yes">
        <source>“%1” cannot be taken: it has %n questions, and a test needs at least %2 questions.</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» ne peut pas être passé&#xa0;: il a %n question, et un test doit en avoir au moins %2.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» ne peut pas être passé&#xa0;: il a %n questions, et un test doit en avoir au moins %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>the file %1 could not be opened: %2</source>
        <translation>le fichier %1 n’a pas pu être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation>le fichier %1 n’a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file %1 stayed locked by another computer or program for %2 seconds</source>
        <translation>le fichier %1 est resté verrouillé par un autre ordinateur ou programme pendant %2 secondes</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>son fichier de verrou n’a pas pu être créé</translation>
    </message>
    <message>
        <source>Your results were saved in %1, because %2.</source>
        <translation>Vos résultats ont été enregistrés dans %1, car %2.</translation>
    </message>
    <message>
        <source>Your results could not be saved: %1; and %2.</source>
        <translation>Vos résultats n’ont pas pu être enregistrés&#xa0;: %1&#xa0;; et %2.</translation>
    </message>
    <message>
        <source>Your results could not be saved: %1.</source>
        <translation>Vos résultats n’ont pas pu être enregistrés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>its header begins with %1, which is neither BOR nor a question count</source>
        <translation>son en-tête commence par %1, qui n’est ni BOR ni un nombre de questions</translation>
    </message>
    <message>
        <source>its header has %1 of its 5 fields</source>
        <translation>son en-tête a %1 de ses 5 champs</translation>
    </message>
    <message>
        <source>line %1: the header has %2 fields instead of 5 and no date in it; the name and title may be cut short</source>
        <translation>ligne %1&#xa0;: l’en-tête a %2 champs au lieu de 5 et pas de date&#xa0;; le nom et le titre sont peut-être tronqués</translation>
    </message>
    <message>
        <source>line %1: the header has %2 fields instead of 5, as older files have when a name or title holds a comma; they were joined back</source>
        <translation>ligne %1&#xa0;: l’en-tête a %2 champs au lieu de 5, comme dans les anciens fichiers quand un nom ou un titre contient une virgule&#xa0;; ils ont été réunis</translation>
    </message>
    <message>
        <source>line %1: a question record has %2 of its 10 fields</source>
        <translation>ligne %1&#xa0;: un enregistrement de question a %2 de ses 10 champs</translation>
    </message>
    <message>
        <source>line %1: the question number %2 is not a number</source>
        <translation>ligne %1&#xa0;: le numéro de question %2 n’est pas un nombre</translation>
    </message>
    <message>
        <source>line %1: the result %2 is neither Correct nor Wrong</source>
        <translation>ligne %1&#xa0;: le résultat %2 n’est ni Correct ni Wrong</translation>
    </message>
    <message>
        <source>line %1: the record has %2 fields instead of 10, as older files have when a text holds a comma; they were joined back where the answers fit</source>
        <translation>ligne %1&#xa0;: l’enregistrement a %2 champs au lieu de 10, comme dans les anciens fichiers quand un texte contient une virgule&#xa0;; ils ont été réunis là où les réponses correspondent</translation>
    </message>
    <message>
        <source>line %1: the record has %2 fields instead of 10 and the texts could not be told apart</source>
        <translation>ligne %1&#xa0;: l’enregistrement a %2 champs au lieu de 10 et les textes n’ont pas pu être distingués</translation>
    </message>
    <message>
        <source>question %1 of a finished test has no result</source>
        <translation>la question %1 d’un test terminé n’a pas de résultat</translation>
    </message>
    <message>
        <source>question %1 has an answer chosen but no result</source>
        <translation>la question %1 a une réponse choisie mais pas de résultat</translation>
    </message>
    <message>
        <source>question %1 is marked Correct, but the answer chosen %2 is not the correct answer %3</source>
        <translation>la question %1 est marquée Correct, mais la réponse choisie %2 n’est pas la bonne réponse %3</translation>
    </message>
    <message>
        <source>question %1 is marked Wrong, but the answer chosen is the correct answer %2</source>
        <translation>la question %1 est marquée Wrong, mais la réponse choisie est la bonne réponse %2</translation>
    </message>
    <message>
        <source>the header score %1 is not a percentage</source>
        <translation>le score %1 de l’en-tête n’est pas un pourcentage</translation>
    </message>
    <message>
        <source>the header score %1 % does not match the records: %2 of %3 correct is %4 %</source>
        <translation>le score %1&#xa0;% de l’en-tête ne correspond pas aux enregistrements&#xa0;: %2 justes sur %3 font %4&#xa0;%</translation>
    </message>
    <message>
        <source>the header counts %1 questions, but the block has %2</source>
        <translation>l’en-tête compte %1 questions, mais le bloc en a %2</translation>
    </message>
    <message>
        <source>lines from %1 on belong to no results block and were skipped</source>
        <translation>les lignes à partir de %1 n’appartiennent à aucun bloc de résultats et ont été ignorées</translation>
    </message>
    <message>
        <source>the block is cut short: it has no EOR record</source>
        <translation>le bloc est tronqué&#xa0;: il n’a pas d’enregistrement EOR</translation>
    </message>
    <message>
        <source>the results block at line %1 was skipped: %2</source>
        <translation>le bloc de résultats de la ligne %1 a été ignoré&#xa0;: %2</translation>
    </message>
    <message>
        <source>the results block at line %1 was skipped: it has no question records</source>
        <translation>le bloc de résultats de la ligne %1 a été ignoré&#xa0;: il n’a aucun enregistrement de question</translation>
    </message>
    <message>
        <source>%1 is not a results file: no record is followed by the column titles &quot;Question #,Result,...&quot;</source>
        <translation>%1 n’est pas un fichier de résultats&#xa0;: aucun enregistrement n’est suivi des titres de colonnes «&#xa0;Question #,Result,...&#xa0;»</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is not an ordinary file</source>
        <translation>%1 ne peut pas être lu&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 was not read: at %2 MB it is far larger than any results file</source>
        <translation>%1 n’a pas été lu&#xa0;: avec %2 Mo, il est bien plus gros que tout fichier de résultats</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was not read: it grew beyond any results file while being read</source>
        <translation>%1 n’a pas été lu&#xa0;: il a grossi au-delà de tout fichier de résultats pendant la lecture</translation>
    </message>
    <message>
        <source>%1 is not a results file: it is empty</source>
        <translation>%1 n’est pas un fichier de résultats&#xa0;: il est vide</translation>
    </message>
    <message>
        <source>line %1: a double quote opens a field and is not closed before the block ends; the field was read to the end of its line</source>
        <translation>ligne %1&#xa0;: un guillemet double ouvre un champ et n’est pas fermé avant la fin du bloc&#xa0;; le champ a été lu jusqu’à la fin de sa ligne</translation>
    </message>
    <message numerus="yes">
        <source>%n records, the first on line %1, have a double quote that opens a field and is not closed before the block ends; each such field was read to the end of its line</source>
        <translation>
            <numerusform>%n enregistrement, à la ligne %1, a un guillemet double qui ouvre un champ et n’est pas fermé avant la fin du bloc&#xa0;; ce champ a été lu jusqu’à la fin de sa ligne</numerusform>
            <numerusform>%n enregistrements, le premier à la ligne %1, ont un guillemet double qui ouvre un champ et n’est pas fermé avant la fin du bloc&#xa0;; chacun de ces champs a été lu jusqu’à la fin de sa ligne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, the first on line %1, have more than 10 fields, as older files have when a text holds a comma; they were joined back where the answers fit</source>
        <translation>
            <numerusform>%n enregistrement, à la ligne %1, a plus de 10 champs, comme dans les anciens fichiers quand un texte contient une virgule&#xa0;; ils ont été réunis là où les réponses correspondent</numerusform>
            <numerusform>%n enregistrements, le premier à la ligne %1, ont plus de 10 champs, comme dans les anciens fichiers quand un texte contient une virgule&#xa0;; ils ont été réunis là où les réponses correspondent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, the first on line %1, have more than 10 fields and their texts could not be told apart</source>
        <translation>
            <numerusform>%n enregistrement, à la ligne %1, a plus de 10 champs et ses textes n’ont pas pu être distingués</numerusform>
            <numerusform>%n enregistrements, le premier à la ligne %1, ont plus de 10 champs et leurs textes n’ont pas pu être distingués</numerusform>
        </translation>
    </message>
    <message>
        <source>question %1 is numbered %2, not in order from 1 as the results are written; a double quote left open may have run records together</source>
        <translation>la question %1 porte le numéro %2, et non un numéro dans l’ordre à partir de 1 comme les résultats sont écrits&#xa0;; un guillemet double resté ouvert a peut-être fusionné des enregistrements</translation>
    </message>
    <message>
        <source>no new file could be made in %1</source>
        <translation>aucun nouveau fichier n’a pu être créé dans %1</translation>
    </message>
</context>
<context>
    <name>ResultsServer</name>
    <message>
        <source>the folder cannot be created</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 is no attempt waiting for the server</source>
        <translation>%1 n’est pas une tentative en attente du serveur</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>%1 ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>“%1” is no results server: write postgresql://user@host/database.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un serveur de résultats&#xa0;: écrivez postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>The results server’s address holds a password. Put the password in the PostgreSQL password file (~/.pgpass) or the program’s settings instead, never in the address.</source>
        <translation>L’adresse du serveur de résultats contient un mot de passe. Mettez plutôt le mot de passe dans le fichier de mots de passe de PostgreSQL (~/.pgpass) ou dans les réglages du programme, jamais dans l’adresse.</translation>
    </message>
    <message>
        <source>“%1” is no port of a results server.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un port de serveur de résultats.</translation>
    </message>
    <message>
        <source>The results server’s address has an option Quorbel does not know: “%1”.</source>
        <translation>L’adresse du serveur de résultats a une option que Quorbel ne connaît pas&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The results server’s address needs a user, a host and a database: postgresql://user@host/database.</source>
        <translation>L’adresse du serveur de résultats demande un utilisateur, un hôte et une base de données&#xa0;: postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>“%1” is no sslmode: use require, verify-ca or verify-full.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un sslmode&#xa0;: utilisez require, verify-ca ou verify-full.</translation>
    </message>
    <message>
        <source>Qt’s PostgreSQL driver (QPSQL) is not installed, so the results server cannot be reached.</source>
        <translation>Le pilote PostgreSQL de Qt (QPSQL) n’est pas installé&#xa0;: le serveur de résultats ne peut donc pas être joint.</translation>
    </message>
    <message>
        <source>The results server %1 cannot be reached: %2</source>
        <translation>Le serveur de résultats %1 ne peut pas être joint&#xa0;: %2</translation>
    </message>
    <message>
        <source>The results server refused to set up: %1 (in %2)</source>
        <translation>Le serveur de résultats a refusé la configuration&#xa0;: %1 (dans %2)</translation>
    </message>
    <message>
        <source>The results server’s tables are of version %1, newer than this program knows (%2): update Quorbel.</source>
        <translation>Les tables du serveur de résultats sont en version %1, plus récente que celle que connaît ce programme (%2)&#xa0;: mettez Quorbel à jour.</translation>
    </message>
    <message>
        <source>the file is too large to be results</source>
        <translation>le fichier est trop gros pour être des résultats</translation>
    </message>
    <message>
        <source>%1, line %2: no results block to send</source>
        <translation>%1, ligne %2&#xa0;: aucun bloc de résultats à envoyer</translation>
    </message>
    <message>
        <source>%1: no test in progress to send</source>
        <translation>%1&#xa0;: aucun test en cours à envoyer</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>“%1” cannot be resumed: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être repris&#xa0;: %2.</translation>
    </message>
    <message>
        <source>a completed test</source>
        <translation>un test terminé</translation>
    </message>
    <message>
        <source>saved before any test</source>
        <translation>enregistré avant tout test</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>it no longer holds the saved test listed at line %1; it has changed since the list was made</source>
        <translation>il ne contient plus le test enregistré indiqué à la ligne %1&#xa0;; il a changé depuis que la liste a été faite</translation>
    </message>
    <message>
        <source>the block at line %1 holds the results of a completed test, not a saved one</source>
        <translation>le bloc de la ligne %1 contient les résultats d’un test terminé, pas d’un test enregistré</translation>
    </message>
    <message>
        <source>the block at line %1 was saved before any test was loaded</source>
        <translation>le bloc de la ligne %1 a été enregistré avant le chargement d’un test</translation>
    </message>
    <message>
        <source>it holds %1 questions, more than a test can have</source>
        <translation>il contient %1 questions, plus qu’un test ne peut en avoir</translation>
    </message>
    <message>
        <source>the header counts %1 questions, but the block has %2</source>
        <translation>l’en-tête compte %1 questions, mais le bloc en a %2</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>la question %1</translation>
    </message>
    <message>
        <source>the record of %1 is numbered %2</source>
        <translation>l’enregistrement de %1 porte le numéro %2</translation>
    </message>
    <message>
        <source>%1 is marked although an earlier question is not, and questions are marked in order</source>
        <translation>%1 a un résultat alors qu’une question précédente n’en a pas, or les questions sont notées dans l’ordre</translation>
    </message>
    <message>
        <source>%1 has an answer chosen but no result</source>
        <translation>%1 a une réponse choisie mais pas de résultat</translation>
    </message>
    <message>
        <source>%1 does not offer its correct answer “%2” among its choices</source>
        <translation>%1 ne propose pas sa bonne réponse «&#xa0;%2&#xa0;» parmi ses choix</translation>
    </message>
    <message>
        <source>%1 has an empty choice before a filled one</source>
        <translation>%1 a un choix vide avant un choix rempli</translation>
    </message>
    <message>
        <source>%1 offers the choice “%2” twice</source>
        <translation>%1 propose deux fois le choix «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the answer chosen for %1, “%2”, is not among its choices</source>
        <translation>la réponse choisie pour %1, «&#xa0;%2&#xa0;», n’est pas parmi ses choix</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the answer chosen “%3” is %4</source>
        <translation>%1 est marquée %2, mais la réponse choisie «&#xa0;%3&#xa0;» %4</translation>
    </message>
    <message>
        <source>not its answer</source>
        <translation>n’est pas sa bonne réponse</translation>
    </message>
    <message>
        <source>its answer</source>
        <translation>est sa bonne réponse</translation>
    </message>
    <message>
        <source>the header score “%1” does not match the records: %2 of %3 correct is %4 %</source>
        <translation>le score «&#xa0;%1&#xa0;» de l’en-tête ne correspond pas aux enregistrements&#xa0;: %2 justes sur %3 font %4&#xa0;%</translation>
    </message>
    <message>
        <source>%1 of %2 answered</source>
        <extracomment>How far a saved attempt got, in the list of attempts to resume: &quot;2 of 6 answered&quot;.</extracomment>
        <translation>%1 sur %2 traitées</translation>
    </message>
    <message>
        <source>, %1 %</source>
        <extracomment>The score that follows how far an attempt got: &quot;2 of 6 answered, 50 %&quot;.</extracomment>
        <translation>, %1&#xa0;%</translation>
    </message>
    <message>
        <source>saved with no test loaded</source>
        <translation>enregistré sans test chargé</translation>
    </message>
    <message>
        <source>the block at line %1 was saved while no test was loaded</source>
        <translation>le bloc de la ligne %1 a été enregistré alors qu’aucun test n’était chargé</translation>
    </message>
    <message>
        <source>The saved test in “%1” stays listed: %2.</source>
        <translation>Le test enregistré dans «&#xa0;%1&#xa0;» reste dans la liste&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it stayed locked by another program</source>
        <translation>il est resté verrouillé par un autre programme</translation>
    </message>
    <message>
        <source>it no longer holds the saved test listed at line %1</source>
        <translation>il ne contient plus le test enregistré indiqué à la ligne %1</translation>
    </message>
    <message>
        <source>it no longer holds the test saved at %1</source>
        <translation>il ne contient plus le test enregistré à %1</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source>%1 is not read: at more than %2 MiB it is far larger than any test.</source>
        <translation>%1 n’est pas lu&#xa0;: avec plus de %2 Mio, il est bien plus gros que n’importe quel test.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: c’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 is not a test file: it is empty.</source>
        <translation>%1 n’est pas un fichier de test&#xa0;: il est vide.</translation>
    </message>
    <message>
        <source>%1 is not a test file: its first record does not begin with BOT.</source>
        <translation>%1 n’est pas un fichier de test&#xa0;: son premier enregistrement ne commence pas par BOT.</translation>
    </message>
    <message>
        <source>%1 leaves the test&apos;s folder; only files in it or below it are taken.</source>
        <translation>%1 sort du dossier du test&#xa0;; seuls les fichiers qui s’y trouvent ou en dessous sont pris.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translation>%1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 n’est pas un fichier lisible.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, too large to show.</source>
        <translation>%1 dépasse %2 Mio, trop grand pour être montré.</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>%1: line %2: %3</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the line number in the file; %3 the message.</extracomment>
        <translation>%1&#xa0;: ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the message.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Question files (*.xml *.gift *.txt *.tsv *.csv *.kvtml *.zip *.apkg);;All files (*)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Fichiers de questions (*.xml *.gift *.txt *.tsv *.csv *.kvtml *.zip *.apkg);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>quorbel::AboutBox</name>
    <message>
        <source>About the Author</source>
        <translation>À propos de l’auteur</translation>
    </message>
    <message>
        <source>Quorbel, by The Quorbel developers</source>
        <translation>Quorbel, par l’équipe de Quorbel</translation>
    </message>
    <message>
        <source>Revision:  D040810</source>
        <translation>Révision&#xa0;:  D040810</translation>
    </message>
    <message>
        <source>Welcome to Quorbel! Free software under the GNU General Public License, GPL-3.0-or-later.</source>
        <translation>Bienvenue dans Quorbel&#xa0;! Logiciel libre sous licence publique générale GNU, GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <source>Thank you in advance for any support you can give.</source>
        <translation>Merci d’avance pour tout votre soutien.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
</context>
<context>
    <name>quorbel::AnswerPanel</name>
    <message>
        <source>Answer %1: %2</source>
        <translation>Réponse %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Your answer, right</source>
        <translation>Votre réponse, juste</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Your answer, wrong</source>
        <translation>Votre réponse, fausse</translation>
    </message>
    <message>
        <source>Answer %1 of %2: %3</source>
        <translation>Réponse %1 sur %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>quorbel::AttemptsModel</name>
    <message>
        <source>unfinished, %1 of %2 answered</source>
        <translation>inachevée, %1 sur %2 traitées</translation>
    </message>
</context>
<context>
    <name>quorbel::ClassResultsWindow</name>
    <message>
        <source>Class Results</source>
        <translation>Résultats de la classe</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Test&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>any student</source>
        <translation>tous les élèves</translation>
    </message>
    <message>
        <source>Statistics count:</source>
        <translation>Statistiques sur&#xa0;:</translation>
    </message>
    <message>
        <source>Which attempts of each student the test and question statistics count; the first is the usual choice.</source>
        <translation>Les tentatives de chaque élève que comptent les statistiques du test et des questions&#xa0;; la première est le choix habituel.</translation>
    </message>
    <message>
        <source>first attempts</source>
        <translation>premières tentatives</translation>
    </message>
    <message>
        <source>last attempts</source>
        <translation>dernières tentatives</translation>
    </message>
    <message>
        <source>best attempts</source>
        <translation>meilleures tentatives</translation>
    </message>
    <message>
        <source>all attempts</source>
        <translation>toutes les tentatives</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>&amp;Attempts as CSV...</source>
        <translation>&amp;Tentatives en CSV...</translation>
    </message>
    <message>
        <source>&amp;Questions as CSV...</source>
        <translation>&amp;Questions en CSV...</translation>
    </message>
    <message>
        <source>&amp;HTML report...</source>
        <translation>Rapport &amp;HTML...</translation>
    </message>
    <message>
        <source>&amp;PDF report...</source>
        <translation>Rapport &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Attempts</source>
        <translation>&amp;Tentatives</translation>
    </message>
    <message>
        <source>Choose a question to see the answers it offered.</source>
        <translation>Choisissez une question pour voir les réponses qu’elle a proposées.</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Questions</translation>
    </message>
    <message>
        <source>Test s&amp;ummary</source>
        <translation>Résu&amp;mé du test</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Élève&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>Press Load to read the results files below the folders.</source>
        <translation>Cliquez sur Charger pour lire les fichiers de résultats de ces dossiers.</translation>
    </message>
    <message>
        <source>Name a folder to read the results from.</source>
        <translation>Indiquez un dossier où lire les résultats.</translation>
    </message>
    <message>
        <source>Looking for results files...</source>
        <translation>Recherche des fichiers de résultats...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Reading results file %1 of %2...</source>
        <translation>Lecture du fichier de résultats %1 sur %2...</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts read from %1 results files</source>
        <extracomment>%1 is the number of results files; more may follow: &quot;; 2 flagged (see the Flag column)&quot;.</extracomment>
        <translation>
            <numerusform>%n tentative lue dans %1 fichier(s) de résultats</numerusform>
            <numerusform>%n tentatives lues dans %1 fichier(s) de résultats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n flagged (see the Flag column)</source>
        <translation>
            <numerusform>&#xa0;; %n signalée (voir la colonne Alerte)</numerusform>
            <numerusform>&#xa0;; %n signalées (voir la colonne Alerte)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n skipped (point here for the reasons)</source>
        <translation>
            <numerusform>&#xa0;; %n ignorée (survolez ce texte pour voir pourquoi)</numerusform>
            <numerusform>&#xa0;; %n ignorées (survolez ce texte pour voir pourquoi)</numerusform>
        </translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Tous les tests</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>Most confused answers (correct ← picked instead):
</source>
        <translation>Réponses les plus confondues (bonne réponse ← choisie à la place)&#xa0;:
</translation>
    </message>
    <message>
        <source>Answers offered in “%1” (correct: %2)%3</source>
        <translation>Réponses proposées dans «&#xa0;%1&#xa0;» (bonne réponse&#xa0;: %2)%3</translation>
    </message>
    <message>
        <source>; flags: %1</source>
        <translation>&#xa0;; alertes&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2 finished attempts; mean %3, median %4, lowest %5, highest %6</source>
        <translation>%1&#xa0;: %2 tentatives terminées&#xa0;; moyenne %3, médiane %4, minimum %5, maximum %6</translation>
    </message>
    <message>
        <source>Scores of finished attempts</source>
        <translation>Scores des tentatives terminées</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>(choose a student)</source>
        <translation>(choisissez un élève)</translation>
    </message>
    <message>
        <source>One student&apos;s scores over time</source>
        <translation>Scores d’un élève au fil du temps</translation>
    </message>
    <message>
        <source>%1 over time</source>
        <translation>%1 au fil du temps</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Score&#xa0;%</translation>
    </message>
    <message>
        <source>Answers: %1, %2</source>
        <translation>Réponses&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 of %5 correct, %6</source>
        <translation>%1 - %2 - %3 - %4 justes sur %5, %6</translation>
    </message>
    <message>
        <source>score %1 % (finished)</source>
        <translation>score %1&#xa0;% (terminée)</translation>
    </message>
    <message>
        <source>Flagged: %1</source>
        <translation>Alertes&#xa0;: %1</translation>
    </message>
    <message>
        <source>#</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Chosen answer</source>
        <translation>Réponse choisie</translation>
    </message>
    <message>
        <source>Right or wrong</source>
        <translation>Juste ou fausse</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>Sans réponse</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Fausse</translation>
    </message>
    <message>
        <source>Folder of results files</source>
        <translation>Dossier des fichiers de résultats</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The attempts were saved in %1.</source>
        <translation>Les tentatives ont été enregistrées dans %1.</translation>
    </message>
    <message>
        <source>The questions were saved in %1.</source>
        <translation>Les questions ont été enregistrées dans %1.</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Pages web (*.html)</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>Le rapport a été enregistré dans %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Reading the results files</source>
        <translation>Lecture des fichiers de résultats</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Shows only the attempts of names holding this text</source>
        <translation>N’affiche que les tentatives dont le nom contient ce texte</translation>
    </message>
    <message>
        <source>Clear the name</source>
        <translation>Effacer le nom</translation>
    </message>
    <message>
        <source>Statistics count</source>
        <translation>Statistiques sur</translation>
    </message>
    <message>
        <source>Class results views</source>
        <translation>Vues des résultats de la classe</translation>
    </message>
    <message>
        <source>Enter or a double-click shows the answers of an attempt</source>
        <translation>Entrée ou un double-clic affiche les réponses d’une tentative</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Answers offered</source>
        <translation>Réponses proposées</translation>
    </message>
    <message>
        <source>Test summary</source>
        <translation>Résumé du test</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts read from %1 results files before loading was cancelled</source>
        <extracomment>%1 is the number of results files; more may follow: &quot;; 2 flagged (see the Flag column)&quot;.</extracomment>
        <translation>
            <numerusform>%n tentative lue dans %1 fichier(s) de résultats avant l’annulation du chargement</numerusform>
            <numerusform>%n tentatives lues dans %1 fichier(s) de résultats avant l’annulation du chargement</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>no score (finished, no question marked)</source>
        <translation>aucun score (terminé, aucune question notée)</translation>
    </message>
    <message>
        <source>Most confused answers</source>
        <translation>Réponses les plus confondues</translation>
    </message>
    <message>
        <source>Each bar of the chart is 10 % wide; the last takes 100 %.</source>
        <translation>Chaque barre du graphique couvre 10&#xa0;%&#xa0;; la dernière inclut 100&#xa0;%.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the answers as a screen reader reads it: the column&apos;s title, then the cell.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Grades for Moodle...</source>
        <translation>&amp;Notes pour Moodle...</translation>
    </message>
    <message>
        <source>The grades were saved in %1.</source>
        <translation>Les notes ont été enregistrées dans %1.</translation>
    </message>
    <message>
        <source>Every results file in or below these folders is read; separate folders with a semicolon. A results server is read when named here as postgresql://user@host/database.</source>
        <translation>Tous les fichiers de résultats de ces dossiers et de leurs sous-dossiers sont lus&#xa0;; séparez les dossiers par un point-virgule. Un serveur de résultats est lu s’il est indiqué ici sous la forme postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>Results &amp;Server</source>
        <translation>Ser&amp;veur de résultats</translation>
    </message>
    <message>
        <source>Reads the attempts on the results server of the program&apos;s settings.</source>
        <translation>Lit les tentatives sur le serveur de résultats indiqué dans les réglages du programme.</translation>
    </message>
    <message>
        <source>&amp;Waiting Attempts...</source>
        <translation>Tentatives en &amp;attente...</translation>
    </message>
    <message>
        <source>Send &amp;Now</source>
        <translation>Envoyer mai&amp;ntenant</translation>
    </message>
    <message>
        <source>Sends the waiting attempts to the results server now.</source>
        <translation>Envoie maintenant les tentatives en attente au serveur de résultats.</translation>
    </message>
    <message>
        <source>Every attempt of this computer has reached the results server.</source>
        <translation>Toutes les tentatives de cet ordinateur ont atteint le serveur de résultats.</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts of this computer wait for the results server</source>
        <translation>
            <numerusform>%n tentative de cet ordinateur attend le serveur de résultats</numerusform>
            <numerusform>%n tentatives de cet ordinateur attendent le serveur de résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>; sending...</source>
        <translation>&#xa0;; envoi...</translation>
    </message>
    <message>
        <source>Attempts Waiting for the Results Server</source>
        <translation>Tentatives en attente du serveur de résultats</translation>
    </message>
    <message>
        <source>not tried yet</source>
        <translation>pas encore essayé</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Why the last sending failed</source>
        <translation>Pourquoi le dernier envoi a échoué</translation>
    </message>
    <message>
        <source>Reading the attempts on the results server...</source>
        <translation>Lecture des tentatives sur le serveur de résultats...</translation>
    </message>
    <message>
        <source>Cannot read the results server: %1</source>
        <translation>Impossible de lire le serveur de résultats&#xa0;: %1</translation>
    </message>
    <message>
        <source>Attempts in &amp;Progress...</source>
        <translation>Tentatives en c&amp;ours...</translation>
    </message>
    <message>
        <source>Nobody was taking a test when the results server was read.</source>
        <translation>Personne ne passait de test quand le serveur de résultats a été lu.</translation>
    </message>
    <message numerus="yes">
        <source>Tests being taken when the results server was read: %n.</source>
        <translation>
            <numerusform>Tests en cours quand le serveur de résultats a été lu&#xa0;: %n.</numerusform>
            <numerusform>Tests en cours quand le serveur de résultats a été lu&#xa0;: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempts in Progress</source>
        <translation>Tentatives en cours</translation>
    </message>
    <message>
        <source>How far</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <source>Last heard of</source>
        <translation>Dernier signe</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Envoyé par</translation>
    </message>
    <message>
        <source>Reading attempt %1 of %2 on the results server...</source>
        <translation>Lecture de la tentative %1 sur %2 du serveur de résultats...</translation>
    </message>
</context>
<context>
    <name>quorbel::CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation>Fusionner des tests</translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation>Nom du nouveau test</translation>
    </message>
    <message>
        <source>( saved in &quot;%1&quot; folder )</source>
        <translation>( enregistré dans le dossier «&#xa0;%1&#xa0;» )</translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation>( caractères interdits&#xa0;:   \/:*?&quot;&lt;&gt;|   )</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Questions&#xa0;:</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Retirer la sélection</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Fichiers de test (*.csv)</translation>
    </message>
    <message>
        <source>Start Combine</source>
        <translation>Lancer la fusion</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>These listed tests added no questions:
%1</source>
        <translation>Ces tests de la liste n’ont ajouté aucune question&#xa0;:
%1</translation>
    </message>
    <message>
        <source>%1

Your list of tests is kept.</source>
        <translation>%1

Votre liste de tests est conservée.</translation>
    </message>
    <message>
        <source>%1

Your list of tests is kept. Make sure the folder &quot;%2&quot; exists and can be written to, or try another test name, then press Start Combine again.</source>
        <translation>%1

Votre liste de tests est conservée. Vérifiez que le dossier «&#xa0;%2&#xa0;» existe et est accessible en écriture, ou essayez un autre nom de test, puis cliquez de nouveau sur Lancer la fusion.</translation>
    </message>
    <message>
        <source>Combined test not saved</source>
        <translation>Test fusionné non enregistré</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Another?</source>
        <translation>Une autre&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>The combined test was saved as &quot;%1&quot; with %n questions.</source>
        <translation>
            <numerusform>Le test fusionné a été enregistré sous «&#xa0;%1&#xa0;» avec %n question.</numerusform>
            <numerusform>Le test fusionné a été enregistré sous «&#xa0;%1&#xa0;» avec %n questions.</numerusform>
        </translation>
    </message>
    <message>
        <source>Combined test saved</source>
        <translation>Test fusionné enregistré</translation>
    </message>
    <message>
        <source>Some tests left out</source>
        <translation>Des tests ont été laissés de côté</translation>
    </message>
    <message>
        <source>New test name</source>
        <translation>Nom du nouveau test</translation>
    </message>
    <message>
        <source>Characters not allowed: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Caractères interdits&#xa0;: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation>Nombre total de questions</translation>
    </message>
    <message>
        <source>Tests added</source>
        <translation>Tests ajoutés</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>The test checker found:
%1</source>
        <extracomment>%1 is the list of what the checker found, one item a line.</extracomment>
        <translation>Le vérificateur de tests a relevé&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>quorbel::EditTestWindow</name>
    <message>
        <source>%1: row %2: %3</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the row of the table; %3 the message.</extracomment>
        <translation>%1&#xa0;: ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the message.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation>Modifier le test</translation>
    </message>
    <message>
        <source>Save Test As</source>
        <translation>Enregistrer le test sous</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Tests (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre&#xa0;:</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Shown in the time limit box when the test has none.</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes in the time limit box.</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Time li&amp;mit:</source>
        <translation>&amp;Limite de temps&#xa0;:</translation>
    </message>
    <message>
        <source>all questions</source>
        <extracomment>Shown in the draw box when every attempt has all the questions.</extracomment>
        <translation>toutes les questions</translation>
    </message>
    <message>
        <source>&amp;Draw:</source>
        <translation>T&amp;irage&#xa0;:</translation>
    </message>
    <message>
        <source>per &amp;category</source>
        <translation>par &amp;catégorie</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Ajouter une ligne</translation>
    </message>
    <message>
        <source>Delete &amp;Row</source>
        <translation>Su&amp;pprimer la ligne</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>M&amp;onter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>What the test checker fi&amp;nds:</source>
        <translation>Ce que relève le &amp;vérificateur de tests&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Supprimer la ligne</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Time limit in minutes</source>
        <translation>Limite de temps en minutes</translation>
    </message>
    <message>
        <source>None when 0</source>
        <translation>Aucune limite si 0</translation>
    </message>
    <message>
        <source>Questions drawn for each attempt</source>
        <translation>Questions tirées pour chaque essai</translation>
    </message>
    <message>
        <source>All questions when 0</source>
        <translation>Toutes les questions si 0</translation>
    </message>
    <message>
        <source>Draw per category</source>
        <translation>Tirage par catégorie</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>A row per question. Insert adds a row, Ctrl+Delete deletes one, Alt+Up and Alt+Down move one.</source>
        <translation>Une ligne par question. Inser ajoute une ligne, Ctrl+Suppr en supprime une, Alt+Haut et Alt+Bas en déplacent une.</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Points relevés</translation>
    </message>
    <message>
        <source>Enter on a finding about a row selects that row.</source>
        <translation>Entrée sur un point qui concerne une ligne sélectionne cette ligne.</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Adds an empty row below the current one (Insert)</source>
        <translation>Ajoute une ligne vide sous la ligne actuelle (Inser)</translation>
    </message>
    <message>
        <source>Deletes the current row (Ctrl+Delete)</source>
        <translation>Supprime la ligne actuelle (Ctrl+Suppr)</translation>
    </message>
    <message>
        <source>Moves the current row up (Alt+Up)</source>
        <translation>Monte la ligne actuelle (Alt+Haut)</translation>
    </message>
    <message>
        <source>Moves the current row down (Alt+Down)</source>
        <translation>Descend la ligne actuelle (Alt+Bas)</translation>
    </message>
    <message>
        <source>Saves the test (Ctrl+S)</source>
        <translation>Enregistre le test (Ctrl+S)</translation>
    </message>
    <message>
        <source>Test not saved</source>
        <translation>Test non enregistré</translation>
    </message>
    <message>
        <source>%1

Change that, then save again.</source>
        <translation>%1

Corrigez cela, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>%1

Your changes are still here, and the file is as it was.</source>
        <extracomment>%1 says which file and the operating system&apos;s reason.</extracomment>
        <translation>%1

Vos modifications sont toujours là, et le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>The test</source>
        <translation>Le test</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <extracomment>%1 is the test&apos;s file name.</extracomment>
        <translation>%1 a des modifications non enregistrées. Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1[*] – Edit Test</source>
        <extracomment>%1 is the file name of the test; [*] stands where a mark for unsaved changes goes.</extracomment>
        <translation>%1[*] – Modifier le test</translation>
    </message>
    <message>
        <source>The checker finds nothing to mend.</source>
        <translation>Le vérificateur ne relève rien à corriger.</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2</source>
        <extracomment>%1 is the path of a picture or sound, %2 the system&apos;s reason.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be made.</source>
        <extracomment>%1 is the path of the folder beside the test.</extracomment>
        <translation>Le dossier «&#xa0;%1&#xa0;» ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a)</source>
        <translation>Sons (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a)</translation>
    </message>
    <message>
        <source>Picture and sound</source>
        <translation>Image et son</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>C&amp;hoisir une image...</translation>
    </message>
    <message>
        <source>Remo&amp;ve Picture</source>
        <translation>Retirer l’i&amp;mage</translation>
    </message>
    <message>
        <source>Descr&amp;iption:</source>
        <translation>De&amp;scription&#xa0;:</translation>
    </message>
    <message>
        <source>Choose S&amp;ound...</source>
        <translation>Choisir &amp;un son...</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Retirer le son</translation>
    </message>
    <message>
        <source>Picture of the selected question</source>
        <translation>Image de la question sélectionnée</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Picture description</source>
        <translation>Description de l’image</translation>
    </message>
    <message>
        <source>What the picture shows, for students who cannot see it</source>
        <translation>Ce que montre l’image, pour les élèves qui ne peuvent pas la voir</translation>
    </message>
    <message>
        <source>A picture from elsewhere is copied into a folder beside the test</source>
        <translation>Une image venue d’ailleurs est copiée dans un dossier à côté du test</translation>
    </message>
    <message>
        <source>A sound from elsewhere is copied into a folder beside the test</source>
        <translation>Un son venu d’ailleurs est copié dans un dossier à côté du test</translation>
    </message>
    <message>
        <source>Take pictures and sounds along</source>
        <translation>Emporter les images et les sons</translation>
    </message>
    <message>
        <source>Picture not taken</source>
        <translation>Image non retenue</translation>
    </message>
    <message>
        <source>Sound not taken</source>
        <translation>Son non retenu</translation>
    </message>
    <message>
        <source>Save the test first: its pictures and sounds are kept in a folder beside it.</source>
        <translation>Enregistrez d’abord le test&#xa0;: ses images et ses sons sont gardés dans un dossier à côté de lui.</translation>
    </message>
    <message>
        <source>“%1” is not a file that can be read.</source>
        <extracomment>%1 is the path of the file chosen.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier qui peut être lu.</translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB, too large to show or play in a test.</source>
        <extracomment>%1 is the path of the file chosen, %2 the largest size taken in megabytes.</extracomment>
        <translation>«&#xa0;%1&#xa0;» dépasse %2 Mo, trop grand pour être montré ou joué dans un test.</translation>
    </message>
    <message>
        <source>“%1” cannot be shown: %2</source>
        <extracomment>%1 is the path of the file chosen, %2 why it cannot be shown.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être montré&#xa0;: %2</translation>
    </message>
    <message>
        <source>Replace &amp;Picture...</source>
        <translation>C&amp;hoisir une autre image...</translation>
    </message>
    <message>
        <source>Replace S&amp;ound...</source>
        <translation>Choisir &amp;un autre son...</translation>
    </message>
    <message>
        <source>No sound</source>
        <extracomment>%1 is the sound&apos;s file name.</extracomment>
        <translation>Aucun son</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Son&#xa0;: %1</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>quorbel::ExportTestWindow</name>
    <message>
        <source>Export Test</source>
        <translation>Exporter un test</translation>
    </message>
    <message>
        <source>No test picked.</source>
        <translation>Aucun test choisi.</translation>
    </message>
    <message>
        <source>Pick &amp;Test...</source>
        <translation>Choisir un &amp;test...</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Matching questions, one per stationary part (Moodle XML, GIFT)</source>
        <translation>Questions d’&amp;appariement, une par partie fixe (Moodle XML, GIFT)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Tests (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1 → %2 (%3): %n question(s) written.</source>
        <translation>
            <numerusform>%1 → %2 (%3)&#xa0;: %n question écrite.</numerusform>
            <numerusform>%1 → %2 (%3)&#xa0;: %n questions écrites.</numerusform>
        </translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>Rapport d’exportation</translation>
    </message>
    <message>
        <source>The test to export</source>
        <translation>Le test à exporter</translation>
    </message>
</context>
<context>
    <name>quorbel::FileBrowser</name>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Enter or a double-click opens a folder</source>
        <translation>Entrée ou un double-clic ouvre un dossier</translation>
    </message>
    <message>
        <source>Test files</source>
        <translation>Fichiers de test</translation>
    </message>
    <message>
        <source>Current entry: %1</source>
        <extracomment>%1 is the entry of a folder or file list that the keys act on.</extracomment>
        <translation>Entrée actuelle&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quorbel::ImportTestsWindow</name>
    <message>
        <source>Import Tests</source>
        <translation>Importer des tests</translation>
    </message>
    <message>
        <source>Pick files from Moodle (XML, GIFT, Aiken), a QTI 2.1 package, KWordQuiz or Parley (KVTML), or Anki and Quizlet text. Each becomes a test in %1.</source>
        <translation>Choisissez des fichiers de Moodle (XML, GIFT, Aiken), un paquet QTI 2.1, des fichiers KWordQuiz ou Parley (KVTML), ou du texte Anki ou Quizlet. Chacun devient un test dans %1.</translation>
    </message>
    <message>
        <source>&amp;Pick Files...</source>
        <translation>&amp;Choisir des fichiers...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1: not imported. %2</source>
        <extracomment>%1 is a file name, %2 the reason.</extracomment>
        <translation>%1&#xa0;: non importé. %2</translation>
    </message>
    <message>
        <source>%1: no question fits a Quorbel test; nothing written.</source>
        <translation>%1&#xa0;: aucune question ne convient à un test Quorbel&#xa0;; rien n’est écrit.</translation>
    </message>
    <message numerus="yes">
        <source>%1 → %2: %n question(s) kept.</source>
        <translation>
            <numerusform>%1 → %2&#xa0;: %n question conservée.</numerusform>
            <numerusform>%1 → %2&#xa0;: %n questions conservées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Rapport d’importation</translation>
    </message>
    <message numerus="yes">
        <source>%1: not imported. The %n question(s) kept make no test a student can take.</source>
        <translation>
            <numerusform>%1&#xa0;: non importé. %n question conservée ne forme aucun test qu’un élève puisse passer.</numerusform>
            <numerusform>%1&#xa0;: non importé. %n questions conservées ne forment aucun test qu’un élève puisse passer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorbel::LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation>Charger un fichier de test</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>IMPORTANT</translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation>Tout test en cours sera perdu.</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Fichiers de test (*.csv)</translation>
    </message>
    <message>
        <source>“%1” cannot be taken as a test. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, a full sentence.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être passé comme test. %2</translation>
    </message>
</context>
<context>
    <name>quorbel::MediaPane</name>
    <message>
        <source>Click to see the picture larger</source>
        <translation>Cliquez pour voir l’image en plus grand</translation>
    </message>
    <message>
        <source>&amp;Play sound</source>
        <translation>&amp;Lire le son</translation>
    </message>
    <message>
        <source>Play the question&apos;s sound (F6)</source>
        <translation>Lire le son de la question (F6)</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>The sound cannot be played: %1</source>
        <extracomment>%1 is why the sound cannot be played, as the system says it.</extracomment>
        <translation>Le son ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Play again</source>
        <translation>Re&amp;lire le son</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>The picture cannot be shown. %1</source>
        <translation>L’image ne peut pas être montrée. %1</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture en cours</translation>
    </message>
</context>
<context>
    <name>quorbel::NameCompletion</name>
    <message>
        <source>Only the names on the class list can take this test, and “%1” is not one of them. Type part of your name and choose it from the list that opens; ask your teacher if it is not there.</source>
        <extracomment>%1 is the name the student typed.</extracomment>
        <translation>Seuls les noms de la liste de classe peuvent passer ce test, et «&#xa0;%1&#xa0;» n’en fait pas partie. Tapez une partie de votre nom et choisissez-le dans la liste qui s’ouvre&#xa0;; demandez à votre enseignant s’il n’y figure pas.</translation>
    </message>
</context>
<context>
    <name>quorbel::PrintTestWindow</name>
    <message>
        <source>Print Test</source>
        <translation>Imprimer un test</translation>
    </message>
    <message>
        <source>No test picked.</source>
        <translation>Aucun test choisi.</translation>
    </message>
    <message>
        <source>Pick &amp;Test...</source>
        <translation>Choisir le &amp;test...</translation>
    </message>
    <message>
        <source>Each version has its own order of questions and choices, and its own answer key.</source>
        <translation>Chaque version a son propre ordre des questions et des choix, et son propre corrigé.</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versions&#xa0;:</translation>
    </message>
    <message>
        <source>The same seed prints the same versions again.</source>
        <translation>La même graine imprime à nouveau les mêmes versions.</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Nouvelle graine</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Enregistrer le PDF...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>Printing report</source>
        <translation>Compte rendu d’impression</translation>
    </message>
    <message>
        <source>The test to print</source>
        <translation>Le test à imprimer</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Tests (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>%n version(s) printed to %1 on %2, seed %3.</source>
        <extracomment>%1 is the PDF&apos;s path, %2 A4 or Letter, %3 the seed the versions were drawn from.</extracomment>
        <translation>
            <numerusform>%n version imprimée dans %1 sur %2, graine %3.</numerusform>
            <numerusform>%n versions imprimées dans %1 sur %2, graine %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimer...</translation>
    </message>
    <message>
        <source>The test could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file the print dialog was told to print to.</extracomment>
        <translation>Le test n’a pas pu être imprimé sur %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n version(s) sent to %1, seed %2.</source>
        <extracomment>%1 is the printer&apos;s name (or the file printed to), %2 the seed the versions were drawn from.</extracomment>
        <translation>
            <numerusform>%n version envoyée à %1, graine %2.</numerusform>
            <numerusform>%n versions envoyées à %1, graine %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorbel::QuorbelWindow</name>
    <message>
        <source>Take Test</source>
        <translation>Passer un test</translation>
    </message>
    <message>
        <source>Resume Test</source>
        <translation>Reprendre un test</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉBUT</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Numéro de question</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>CHOISIR</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>VALIDER</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Questions&#xa0;:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Justes&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>Ordonné</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Note - minimum 6 questions, maximum 300 questions (peut varier).</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>Étape 1.  Saisissez le nom de l’élève.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>Étape 2.  Chargez le test.  (Fichier--&gt;Passer un test--&gt;Lecteur, dossier et test)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>Étape 3.  Choisissez «&#xa0;Ordonné&#xa0;» ou «&#xa0;Au hasard&#xa0;».</translation>
    </message>
    <message>
        <source>Check to hide form controls.</source>
        <translation>Masquer les commandes.</translation>
    </message>
    <message>
        <source>Answer %1 text</source>
        <translation>Texte de la réponse %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Retake
&amp;Wrong
Answers</source>
        <translation>Refaire
les &amp;mauvaises
réponses</translation>
    </message>
    <message>
        <source>Retake Wrong Answers</source>
        <translation>Refaire les mauvaises réponses</translation>
    </message>
    <message>
        <source>Decrease Time Delay</source>
        <translation>Diminuer le délai</translation>
    </message>
    <message>
        <source>Increase Time Delay</source>
        <translation>Augmenter le délai</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Nombre de questions</translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation>Réponses justes</translation>
    </message>
    <message>
        <source>Student name</source>
        <translation>Nom de l’élève</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Titre du test</translation>
    </message>
    <message>
        <source>Question, first part</source>
        <translation>Question, première partie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Larger question, first part</source>
        <translation>Agrandir la question, première partie</translation>
    </message>
    <message>
        <source>Smaller question, first part</source>
        <translation>Réduire la question, première partie</translation>
    </message>
    <message>
        <source>Larger question</source>
        <translation>Agrandir la question</translation>
    </message>
    <message>
        <source>Smaller question</source>
        <translation>Réduire la question</translation>
    </message>
    <message>
        <source>Larger answers</source>
        <translation>Agrandir les réponses</translation>
    </message>
    <message>
        <source>Smaller answers</source>
        <translation>Réduire les réponses</translation>
    </message>
    <message>
        <source>Answers to the left</source>
        <translation>Réponses à gauche</translation>
    </message>
    <message>
        <source>Answers centred</source>
        <translation>Réponses centrées</translation>
    </message>
    <message>
        <source>Answers to the right</source>
        <translation>Réponses à droite</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Question précédente</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation>&amp;Passer un test</translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation>&amp;Créer un test</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>&amp;Fusionner des tests</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>&amp;Enregistrer le test</translation>
    </message>
    <message>
        <source>Res&amp;ume Test</source>
        <translation>Reprendre un &amp;test</translation>
    </message>
    <message>
        <source>Retake &amp;Wrong Answers</source>
        <translation>Refaire les &amp;mauvaises réponses</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>&amp;Résultats de la classe...</translation>
    </message>
    <message>
        <source>&amp;Import Tests...</source>
        <translation>&amp;Importer des tests...</translation>
    </message>
    <message>
        <source>E&amp;xport Test...</source>
        <translation>E&amp;xporter le test...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>Order of the questions</source>
        <translation>Ordre des questions</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Hides the buttons that change the size and place of the text</source>
        <translation>Masque les boutons qui changent la taille et la position du texte</translation>
    </message>
    <message>
        <source>Seconds before the next question comes by itself</source>
        <translation>Secondes avant le passage automatique à la question suivante</translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation>Commencer ou question suivante</translation>
    </message>
    <message>
        <source>Mark the answer</source>
        <translation>Valider la réponse</translation>
    </message>
    <message>
        <source>Correct.</source>
        <translation>Réponse juste.</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1.</source>
        <translation>Réponse fausse, la bonne réponse est %1.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, score %3.</source>
        <translation>%1 justes sur %2, score %3.</translation>
    </message>
    <message>
        <source>End of the test. Previous question and Next question show your answers again.</source>
        <translation>Fin du test. Question précédente et Question suivante permettent de revoir vos réponses.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3%4</source>
        <translation>Question %1 sur %2&#xa0;: %3%4</translation>
    </message>
    <message>
        <source>Not answered; the answer is %1.</source>
        <translation>Sans réponse&#xa0;; la bonne réponse est %1.</translation>
    </message>
    <message>
        <source>Your answer, %1, was right.</source>
        <translation>Votre réponse, %1, était juste.</translation>
    </message>
    <message>
        <source>Your answer, %1, was wrong; the answer is %2.</source>
        <translation>Votre réponse, %1, était fausse&#xa0;; la bonne réponse est %2.</translation>
    </message>
    <message>
        <source>Test loaded: %1, %2 questions.</source>
        <extracomment>%1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>Test chargé&#xa0;: %1, %2 questions.</translation>
    </message>
    <message>
        <source>Your results are saved in %1.</source>
        <translation>Vos résultats sont enregistrés dans %1.</translation>
    </message>
    <message>
        <source>Your test so far is saved in %1.</source>
        <translation>Votre test en cours est enregistré dans %1.</translation>
    </message>
    <message>
        <source>Answer %1 chosen: %2.</source>
        <extracomment>%1 is the answer&apos;s number (1 to 4), %2 its text.</extracomment>
        <translation>Réponse %1 choisie&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Time delay in seconds: %1</source>
        <translation>Délai en secondes&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Print Test...</source>
        <translation>Imprimer u&amp;n test...</translation>
    </message>
    <message>
        <source>&amp;Edit Test...</source>
        <translation>Mo&amp;difier un test...</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <extracomment>%1 is the time left of the test&apos;s time limit, such as 12:34 or 1:02:03.</extracomment>
        <translation>Temps restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>One minute left. When the time is up, the questions not answered count as not answered.</source>
        <translation>Plus qu’une minute. Quand le temps sera écoulé, les questions sans réponse compteront comme non répondues.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left.</source>
        <translation>
            <numerusform>Il reste %n minute.</numerusform>
            <numerusform>Il reste %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Half of the time is gone: %n minutes left.</source>
        <translation>
            <numerusform>La moitié du temps est écoulée&#xa0;: il reste %n minute.</numerusform>
            <numerusform>La moitié du temps est écoulée&#xa0;: il reste %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up. The questions you did not answer are recorded as not answered.</source>
        <translation>Le temps est écoulé. Les questions auxquelles vous n’avez pas répondu sont enregistrées comme non répondues.</translation>
    </message>
    <message>
        <source>Test loaded: %1, %2 questions, a time limit of %3 minutes.</source>
        <extracomment>%1 is the test&apos;s title, %2 its number of questions, %3 the time limit in minutes.</extracomment>
        <translation>Test chargé&#xa0;: %1, %2 questions, une limite de temps de %3 minutes.</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Lire à &amp;voix haute</translation>
    </message>
    <message>
        <source>Read aloud needs a speech service, such as speech-dispatcher; none was found.</source>
        <translation>La lecture à voix haute demande un service vocal, comme speech-dispatcher&#xa0;; aucun n’a été trouvé.</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Liste de classe</translation>
    </message>
</context>
<context>
    <name>quorbel::ReadMeWindow</name>
    <message>
        <source>Quorbel - Read Me</source>
        <translation>Quorbel - Lisez-moi</translation>
    </message>
    <message>
        <source>The read-me page %1 could not be opened: %2.</source>
        <translation>La page Lisez-moi %1 n’a pas pu être ouverte&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lisez-moi</translation>
    </message>
</context>
<context>
    <name>quorbel::ResumeTest</name>
    <message>
        <source>Resume Test</source>
        <translation>Reprendre un test</translation>
    </message>
    <message>
        <source>Saved tests, newest first</source>
        <translation>Tests enregistrés, les plus récents d’abord</translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation>Tout test en cours sera perdu.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré le</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <source>Saved tests</source>
        <translation>Tests enregistrés</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Looking for saved tests...</source>
        <translation>Recherche des tests enregistrés...</translation>
    </message>
    <message>
        <source>The search was cancelled</source>
        <translation>La recherche a été annulée</translation>
    </message>
    <message>
        <source>No saved tests were found</source>
        <translation>Aucun test enregistré n’a été trouvé</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>quorbel::TestCreator</name>
    <message>
        <source>Test Creator for Quorbel</source>
        <translation>Création de tests pour Quorbel</translation>
    </message>
    <message>
        <source>Note - </source>
        <translation>Note - </translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Minimum 6 questions, maximum 300 questions (peut varier).</translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation>Les guillemets doubles (&quot;) seront remplacés par des simples (&apos;).</translation>
    </message>
    <message>
        <source>( saved in &quot;%1&quot; folder  )</source>
        <translation>( enregistré dans le dossier «&#xa0;%1&#xa0;»  )</translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation>Nom du test - caractères interdits&#xa0;:   \/:*?&quot;&lt;&gt;| </translation>
    </message>
    <message>
        <source>b.)  Stationary Part of Question</source>
        <translation>b.)  Partie fixe de la question</translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation>(La capitale de&#xa0;: )</translation>
    </message>
    <message>
        <source>c.)  Fluid Part of Question</source>
        <translation>c.)  Partie variable de la question</translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation>(l’Italie)</translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation>Réutiliser</translation>
    </message>
    <message>
        <source>d.)  Answer</source>
        <translation>d.)  Réponse</translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation>(Rome)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Question suivante</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>&amp;Fusionner des tests</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Question not stored</source>
        <translation>Question non enregistrée</translation>
    </message>
    <message>
        <source>%1

Your questions are still in the Test Creator. Change that, then press DONE again.</source>
        <translation>%1

Vos questions sont toujours dans le créateur de tests. Corrigez cela, puis cliquez de nouveau sur TERMINÉ.</translation>
    </message>
    <message>
        <source>%1

Your questions are still in the Test Creator. Make sure the folder &quot;%2&quot; exists and can be written to, or try another test name, then press DONE again.</source>
        <translation>%1

Vos questions sont toujours dans le créateur de tests. Vérifiez que le dossier «&#xa0;%2&#xa0;» existe et est accessible en écriture, ou essayez un autre nom de test, puis cliquez de nouveau sur TERMINÉ.</translation>
    </message>
    <message>
        <source>Test not saved</source>
        <translation>Test non enregistré</translation>
    </message>
    <message>
        <source>Test saved</source>
        <translation>Test enregistré</translation>
    </message>
    <message>
        <source>The test was saved as “%1”. The test checker found:
%2</source>
        <translation>Le test a été enregistré sous «&#xa0;%1&#xa0;». Le vérificateur de tests a relevé&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The %1 is exactly “EOT”, which marks the end of a test file: the question and every one after it would be lost. Write it another way, for example “Eot” or “E.O.T.”, then store it again.</source>
        <translation>Dans cette question, %1 vaut exactement «&#xa0;EOT&#xa0;», ce qui marque la fin d’un fichier de test&#xa0;: la question et toutes celles qui la suivent seraient perdues. Écrivez ce texte autrement, par exemple «&#xa0;Eot&#xa0;» ou «&#xa0;E.O.T.&#xa0;», puis enregistrez la question de nouveau.</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nom du test</translation>
    </message>
    <message>
        <source>Characters not allowed: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Caractères interdits&#xa0;: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Numéro de question</translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation>Partie fixe de la question</translation>
    </message>
    <message>
        <source>For example: The Capital of :</source>
        <translation>Par exemple&#xa0;: La capitale de&#xa0;:</translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation>Partie variable de la question</translation>
    </message>
    <message>
        <source>For example: Alabama</source>
        <translation>Par exemple&#xa0;: l’Italie</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>For example: Montgomery</source>
        <translation>Par exemple&#xa0;: Rome</translation>
    </message>
    <message>
        <source>Keeps the stationary part for the next question</source>
        <translation>Garde la partie fixe pour la question suivante</translation>
    </message>
    <message>
        <source>Stored questions: numbers</source>
        <translation>Questions enregistrées&#xa0;: numéros</translation>
    </message>
    <message>
        <source>Stored questions: stationary parts</source>
        <translation>Questions enregistrées&#xa0;: parties fixes</translation>
    </message>
    <message>
        <source>Stored questions: fluid parts</source>
        <translation>Questions enregistrées&#xa0;: parties variables</translation>
    </message>
    <message>
        <source>Stored questions: answers</source>
        <translation>Questions enregistrées&#xa0;: réponses</translation>
    </message>
    <message>
        <source>Stores this question and starts the next</source>
        <translation>Enregistre cette question et passe à la suivante</translation>
    </message>
    <message>
        <source>Saves the test</source>
        <translation>Enregistre le test</translation>
    </message>
</context>
<context>
    <name>quorbel::TestSummaryModel</name>
    <message numerus="yes">
        <source>Over the %n attempts that answered every question.</source>
        <translation>
            <numerusform>Sur la %n tentative qui a répondu à toutes les questions.</numerusform>
            <numerusform>Sur les %n tentatives qui ont répondu à toutes les questions.</numerusform>
        </translation>
    </message>
    <message>
        <source>Estimated from pairwise covariances, as the attempts had different questions.</source>
        <translation>Estimé à partir des covariances deux à deux, car les essais avaient des questions différentes.</translation>
    </message>
</context>
<context>
    <name>quorbel::TestTable</name>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Stationary part</source>
        <translation>Partie fixe</translation>
    </message>
    <message>
        <source>Fluid part</source>
        <translation>Partie variable</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Wrong choice 1</source>
        <translation>Mauvais choix 1</translation>
    </message>
    <message>
        <source>Wrong choice 2</source>
        <translation>Mauvais choix 2</translation>
    </message>
    <message>
        <source>Wrong choice 3</source>
        <translation>Mauvais choix 3</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Edit %1 of row %2</source>
        <translation>Modifier «&#xa0;%1&#xa0;» à la ligne %2</translation>
    </message>
    <message>
        <source>Add row %1</source>
        <translation>Ajouter la ligne %1</translation>
    </message>
    <message>
        <source>Delete row %1</source>
        <translation>Supprimer la ligne %1</translation>
    </message>
    <message>
        <source>Move row %1 to %2</source>
        <translation>Déplacer la ligne %1 en %2</translation>
    </message>
    <message>
        <source>Edit title</source>
        <translation>Modifier le titre</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Modifier les réglages</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Picture description</source>
        <translation>Description de l’image</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Remove the picture of row %1</source>
        <translation>Retirer l’image de la ligne %1</translation>
    </message>
</context>
</TS>
