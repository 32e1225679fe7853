<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AttemptRecovery</name>
    <message>
        <source>the folder could not be created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>Windows-1252 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 text with a byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row after it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the %n rows after it are</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>lines %1 and %n more</source>
        <extracomment>%1 lists the first line numbers, %n how many more lines there are.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>lines %1 and %2</source>
        <extracomment>%1 lists line numbers separated by commas, %2 the last of them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stationary part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fluid part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 and the %2 after it are ignored: a test holds at most %3 questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test has 1 question; a test needs at least %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The test has %n questions; a test needs at least %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 has no answer: its right choice is empty.</source>
        <extracomment>%1 is the number of the question.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 has the same answer %2 as question %3.</source>
        <extracomment>%1 and %3 are question numbers, %2 the answer in quotes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 has the same fluid part %2 as question %3; the results record the answer of the last of them for both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test has only 1 different answer; each question offers four choices, so at least 4 different answers are needed or choices stay empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The test has only %n different answers; each question offers four choices, so at least 4 different answers are needed or choices stay empty.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be saved in Windows-1252, so the test is saved as UTF-8, which some programs show garbled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A question stands over more than one line on %1: a row with fewer than four cells takes the missing ones from the next line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text after the fourth column is ignored on %1%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubled double quotes (&quot;&quot;) were read as one on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty cells after the fourth column were ignored on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty rows were skipped on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank lines were skipped on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, first %1</source>
        <extracomment>Follows &quot;Text after the fourth column is ignored on line 4&quot;; %1 is the first text ignored.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its first cell is %1; a test begins with exactly BOT, in capitals and without blanks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test titled %1 with 1 question, read as %2; its fields are separated by %3.</source>
        <extracomment>%1 is the title, %2 the encoding (&quot;UTF-8 text&quot;), %3 the separator (&quot;commas&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>A test titled %1 with %n questions, read as %2; its fields are separated by %3.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The file has no end record (EOT in the first column); the test runs to the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cell of the first row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: %1 not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is</source>
        <comment>this question ... not read</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test ends here, at EOT; %1 not read.</source>
        <extracomment>%1 is &quot;the row after it is&quot; or &quot;the 3 rows after it are&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title cannot be saved in Windows-1252, so the test is saved as UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 more finding; quorbel --check lists them all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more findings; quorbel --check lists them all.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1

The test checker also found:
%2</source>
        <extracomment>%1 is why the test was refused, %2 a list of further findings.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is saved as UTF-16 text (a spreadsheet&apos;s “Unicode text”), which is not read as a test. Save it as CSV instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its BOT row begins in column %1; a test stands in columns A to D, with BOT in the first cell.</source>
        <extracomment>%1 is a spreadsheet column&apos;s letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It begins with 1 empty row; a test begins with its BOT row on the first line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>It begins with %n empty rows; a test begins with its BOT row on the first line.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Its first line %1 is a note for spreadsheet programs; delete that line so that the file begins with its BOT row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its BOT row is on line %1, below other rows; a test begins with its BOT row on the first line, so delete the rows above it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is exactly “EOT”, which ends the test before its first question%2.</source>
        <extracomment>%1 is &quot;The title&quot; or &quot;A cell of the first row&quot;; %2 is empty or &quot;: the row after it is not read&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is exactly “EOT”, which ends the test here: this question %2 not read.</source>
        <extracomment>%1 is a part of a question (&quot;stationary part&quot;); %2 is &quot;is&quot; or &quot;and the row after it is&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title is exactly “EOT”, which would end the test before its first question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 of question %2 is exactly “EOT”, which would end the test there.</source>
        <extracomment>%1 is a part of a question (&quot;fluid part&quot;), %2 its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>What the figures mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test statistics (the first attempt of each student)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test statistics (the last attempt of each student)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test statistics (the best attempt of each student)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test statistics (the all attempts of each student)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class results: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished attempts: %1; mean %2 %; median %3 %; lowest %4 %; highest %5 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions, hardest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most confused answers (correct ← picked instead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers offered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facility: the percentage of attempts that answered the question correctly. Discrimination: the percentage correct in the top third of finished attempts by score minus that in the bottom third.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged, disagrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disagrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facility %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most chosen wrong answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discriminative efficiency %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attempts counted that answered the question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The percentage of those attempts that answered it correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upper-lower index: percentage correct in the top third of the attempts by score minus that in the bottom third.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 times the correlation of the question&apos;s mark with the marks of the rest of the test; negative suggests a wrong key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The discrimination index as a percentage of the highest this question&apos;s facility and the class&apos;s scores allow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The standard deviation of the question&apos;s mark, 0 or 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Likely wrong key (negative discrimination index), too easy (facility over 90 %), too hard (under 20 %), a wrong answer offered five times or more and never picked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer offered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times offered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times picked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked when offered %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean score of those who picked it %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha (KR-20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error ratio %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sample standard deviation of the scores (divided by n - 1), in percentage points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample skewness: negative when the scores bunch at the top.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample excess kurtosis: positive when the scores are more peaked than a normal curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How consistently the questions measure the same thing, 0 to 1, over the attempts that answered every question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 times the square root of 1 - alpha: the share of the spread that is noise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error ratio times the standard deviation: how far a score may be from the student&apos;s true one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>likely wrong key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never picked: %1</source>
        <extracomment>%1 lists the wrong answers no one picked, separated by semicolons.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ← %2, 1 time</source>
        <extracomment>%1 is the correct answer, %2 the answer picked instead of it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 ← %2, %n times</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Combine</name>
    <message>
        <source>The combined test is not written: at %1 MiB it would be larger than the %2 MiB a test may have, and could not be loaded. Combine fewer or smaller tests.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>With --report: only the attempts at the test of this title.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --report: csv (the default), html, json (for scripts; its schema is in the README) or pdf (needs -o).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --report: which attempts of each student the test and question statistics count: first (the default), last, best or all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --report: write the report to FILE instead of the standard output. With --convert: the file (or folder) to write. FILE may be a device or a pipe, or - for the standard output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --convert: the format of the files read (quorbel, aiken, gift, moodle, cards, kvtml, qti) instead of telling it by name and content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --convert: the format to write instead of telling it by the output&apos;s extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --convert: draws the wrong choices written, so that the same seed writes the same file (default 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --convert to moodle or gift: one matching question per stationary part instead of multiple choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the standard output cannot be written: %1.</source>
        <extracomment>%1 is the operating system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no folder of that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something other than a file, a device or a pipe is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder “%1” cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check needs at least one test file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--convert needs files to read and -o OUT to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from knows no format “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed takes a whole number, not “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to knows no format “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the format to write cannot be told from “%1”; name it with --to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--report reads one folder; “%1” is one too many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the test files given and print, one line each, what a teacher should know about them. Exit status 1 when a file is no test or has errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read every results file in or below FOLDER and write the attempts and question tables without opening a window. Exit status 1 when nothing could be read or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the files given, in any format Quorbel knows (Moodle XML, GIFT, Aiken, QTI 2.1 packages, KVTML, Anki or Quizlet text, Quorbel tests), and write their questions to -o OUT, printing what was dropped or changed. Exit status 1 when nothing could be converted or written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text could not be handed on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorbel: write multiple-choice tests and take them. Without options it opens its window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test files, for --check and --convert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try “quorbel --help”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one command at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 goes with --%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files are read only with a command such as --check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program in this language (de, fr, es; en for English) instead of the desktop&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>Stands for a language code such as de.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>the file is too large for a test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>“%1” cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something other than an ordinary file (a device or a pipe) is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the text could not be prepared</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>Quorbel test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anki or Quizlet text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMS QTI 2.1 content package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, far beyond any question bank, and is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This format is not read from bytes alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 question(s) without an answer are not written (question %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spaces at the start or end of the fluid part or the answer of %1 question(s) are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line ends inside the texts of %1 question(s) are written as plain line feeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs inside the texts of %1 question(s) are written as spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no questions to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A content package is written by writeQtiFiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A question without an answer is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The own wrong choices of %1 multiple-choice question(s) are not kept: Quorbel draws wrong choices from the other answers of the test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 question(s) hold characters Windows-1252 cannot hold (the first of them here), so the test is saved as UTF-8 with a byte-order mark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No question in the file fits a Quorbel test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 further findings are not listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the XML is nested more than %2 levels deep, far beyond any question file, and is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the XML declares entities of its own, which no question file needs and which can make a small file expand without end; it is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the XML refers to an entity “%2” it does not define.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the XML is not well-formed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each question is written with four choices drawn now (seed %1); Quorbel would draw new wrong choices at every attempt, the file keeps these.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test has only %1 different answer(s), so its questions offer fewer than four choices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stationary part of each question is written in front of its fluid part, as one question text; read back, it is all fluid part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be read as a content package: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entry cannot be opened (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entry is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its contents expand past %1 MB, far beyond any question bank (a zip bomb?), and are not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far beyond any question bank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is no zip file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %1 files, far beyond any question bank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its entry “%1” points outside the package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no imsmanifest.xml.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its manifest lists %1 items, far beyond any question bank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the manifest names “%1”, outside the package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, listed in the manifest, is missing from the package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The item is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the zip cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB, far beyond any question bank, and is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is in no format Quorbel knows; name it with --from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question has no ANSWER line and is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ANSWER line without a question is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer “%1” names no option of the question; the question is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line between the options that is no option is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aiken holds every question and choice on one line: their line breaks are written as spaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category line is not kept: a Quorbel test has no categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A text without answers (a description) is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers are not closed with “}”; the question is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An image in the question is dropped: Quorbel shows text only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The formatting of the question (bold, italics, links, ...) is dropped: Quorbel shows plain text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An essay question is skipped: it has no answer to choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A numerical question is skipped: its answer is a range, not one text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The feedback of the question is dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answers are in no form Quorbel reads; the question is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 extra answer(s) of the matching question, matched to no item, are dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer of the question is marked correct; the question is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weights of the answers are dropped: a Quorbel answer is right or wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The question accepts %1 answers; only the first, “%2”, is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions are grouped by stationary part, so they are read back in another order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stationary part of %1 matching question(s) is read back without spaces at its start and with one space at its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 question(s) without a fluid part, or whose stationary part no other question shares, are written as multiple-choice questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 holds “-&gt;”, which GIFT reads as the arrow of a matching pair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The column named by “#%1” is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line without a back side is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An image on the card is dropped: Quorbel shows text only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The formatting of the card (bold, italics, links, ...) is dropped: Quorbel shows plain text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns after the second (tags, further fields) are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A card has a front and a back: the stationary part is written in front of the fluid part, and read back, it is all fluid part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards have no wrong choices: a program that quizzes from them makes its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: one element holds more than %2 others, far beyond any question, and the file is not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The category is not kept: a Quorbel test has no categories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A question of the type “%1” is skipped: Quorbel takes multiple-choice, true/false, short-answer and matching questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hints of the question are dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control characters, which XML cannot hold, are left out of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML is no Moodle quiz: it begins with &lt;%1&gt;, not &lt;quiz&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no Moodle quiz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The XML is no KVTML file: it begins with &lt;%1&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only KVTML version 2 is read; this file is version “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file names fewer than two languages, so its entries have no answer; the entry is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An entry without a %1 text is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no KVTML vocabulary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The images and sounds of the entries are dropped: Quorbel shows text only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first two languages are kept; the others are dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments, word types, conjugations, comparisons and multiple-choice lists of the entries are dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KVTML holds words in two languages, not stationary parts: the stationary parts are not written, and read back they are “%1 → %2: ”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 question(s) without a fluid part are entries without a word, which are skipped when read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A vocabulary file has no wrong choices: the trainer draws its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no QTI item: it begins with &lt;%2&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the weights of the answers are dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no item body.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the feedback is dropped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: only the first interaction is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no interaction Quorbel reads; it is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no choice is marked correct; the item is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the item has %2 correct choices; only the first is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the item has no correct answer; it is skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a %2 is skipped: Quorbel takes choice and text-entry interactions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: an image is dropped: Quorbel shows text only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Take Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorbel cannot start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Quorbel keeps its tests and results there and cannot run without it.</source>
        <extracomment>%1 is the operating system&apos;s reason why the data folder cannot be made.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test was interrupted: resume it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answers cannot be kept safe in case the program stops: %1 Your test goes on, and its results are saved as usual.</source>
        <extracomment>%1 is the operating system&apos;s reason, a full sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuizSession</name>
    <message>
        <source>“%1” cannot be taken: it has 1 question, and a test needs at least %2 questions.</source>
        <extracomment>%1 is the test&apos;s path, %2 the least number of questions a test needs.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>“%1” cannot be taken: it has %n questions, and a test needs at least %2 questions.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>the file %1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 stayed locked by another computer or program for %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your results were saved in %1, because %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your results could not be saved: %1; and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your results could not be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header begins with %1, which is neither BOR nor a question count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header has %1 of its 5 fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the header has %2 fields instead of 5 and no date in it; the name and title may be cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the header has %2 fields instead of 5, as older files have when a name or title holds a comma; they were joined back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: a question record has %2 of its 10 fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the question number %2 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the result %2 is neither Correct nor Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the record has %2 fields instead of 10, as older files have when a text holds a comma; they were joined back where the answers fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: the record has %2 fields instead of 10 and the texts could not be told apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question %1 of a finished test has no result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question %1 has an answer chosen but no result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question %1 is marked Correct, but the answer chosen %2 is not the correct answer %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question %1 is marked Wrong, but the answer chosen is the correct answer %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header score %1 is not a percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header score %1 % does not match the records: %2 of %3 correct is %4 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header counts %1 questions, but the block has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines from %1 on belong to no results block and were skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the block is cut short: it has no EOR record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the results block at line %1 was skipped: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the results block at line %1 was skipped: it has no question records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a results file: no record is followed by the column titles &quot;Question #,Result,...&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: it is not an ordinary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not read: at %2 MB it is far larger than any results file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not read: it grew beyond any results file while being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a results file: it is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>“%1” cannot be resumed: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a completed test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saved before any test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it no longer holds the saved test listed at line %1; it has changed since the list was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the block at line %1 holds the results of a completed test, not a saved one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the block at line %1 was saved before any test was loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %1 questions, more than a test can have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header counts %1 questions, but the block has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record of %1 is numbered %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is marked although an earlier question is not, and questions are marked in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an answer chosen but no result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not offer its correct answer “%2” among its choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an empty choice before a filled one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 offers the choice “%2” twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer chosen for %1, “%2”, is not among its choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is marked %2, but the answer chosen “%3” is %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not its answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header score “%1” does not match the records: %2 of %3 correct is %4 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source>%1 is not read: at more than %2 MiB it is far larger than any test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a test file: it is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a test file: its first record does not begin with BOT.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>line %1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question files (*.xml *.gift *.txt *.tsv *.csv *.kvtml *.zip);;All files (*)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorbel::AboutBox</name>
    <message>
        <source>About the Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorbel, by The Quorbel developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revision:  D040810</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Quorbel! Free software under the GNU General Public License, GPL-3.0-or-later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you in advance for any support you can give.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorbel::AnswerPanel</name>
    <message>
        <source>Answer %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer, right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer, wrong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorbel::AttemptsModel</name>
    <message>
        <source>unfinished, %1 of %2 answered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorbel::ClassResultsWindow</name>
    <message>
        <source>Class Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every results file in or below these folders is read; separate folders with a semicolon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics count:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which attempts of each student the test and question statistics count; the first is the usual choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>best attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attempts as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Questions as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HTML report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;PDF report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a question to see the answers it offered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test s&amp;ummary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Load to read the results files below the folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name a folder to read the results from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for results files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading results file %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n attempts read from %1 results files</source>
        <extracomment>%1 is the number of results files; more may follow: &quot;; 2 flagged (see the Flag column)&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> before loading was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>; %n flagged (see the Flag column)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n skipped (point here for the reasons)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>All tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most confused answers (correct ← picked instead):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers offered in “%1” (correct: %2)%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; flags: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 finished attempts; mean %3, median %4, lowest %5, highest %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores of finished attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score % (each bar 10 wide; the last takes 100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(choose a student)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One student&apos;s scores over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 of %5 correct, %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>score %1 % (finished)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flagged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right or wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of results files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attempts were saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The questions were saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorbel::CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( saved in &quot;%1&quot; folder )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Combine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These listed tests added no questions:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Your list of tests is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Your list of tests is kept. Make sure the folder &quot;%2&quot; exists and can be written to, or try another test name, then press Start Combine again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined test not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The combined test was saved as &quot;%1&quot; with %n questions.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>

The test checker found:
• </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined test saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some tests left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorbel::ExportTestWindow</name>
    <message>
        <source>Export Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No test picked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick &amp;Test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Matching questions, one per stationary part (Moodle XML, GIFT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 → %2 (%3): %n question(s) written.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorbel::ImportTestsWindow</name>
    <message>
        <source>Import Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick files from Moodle (XML, GIFT, Aiken), a QTI 2.1 package, KWordQuiz or Parley (KVTML), or Anki and Quizlet text. Each becomes a test in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pick Files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not imported. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no question fits a Quorbel test; nothing written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 → %2: %n question(s) kept.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorbel::LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be taken as a test. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, a full sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorbel::QuorbelWindow</name>
    <message>
        <source>Take Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to hide form controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retake
&amp;Wrong
Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retake Wrong Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Time Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Time Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question, first part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger question, first part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller question, first part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers to the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers centred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers to the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time delay in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res&amp;ume Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retake &amp;Wrong Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Tests...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport Test...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorbel::ReadMeWindow</name>
    <message>
        <source>Quorbel - Read Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read-me page %1 could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorbel::ResumeTest</name>
    <message>
        <source>Resume Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved tests, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for saved tests...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No saved tests were found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorbel::TestCreator</name>
    <message>
        <source>Test Creator for Quorbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>( saved in &quot;%1&quot; folder  )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b.)  Stationary Part of Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c.)  Fluid Part of Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d.)  Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question not stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Your questions are still in the Test Creator. Change that, then press DONE again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Your questions are still in the Test Creator. Make sure the folder &quot;%2&quot; exists and can be written to, or try another test name, then press DONE again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test was saved as “%1”. The test checker found:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is exactly “EOT”, which marks the end of a test file: the question and every one after it would be lost. Write it another way, for example “Eot” or “E.O.T.”, then store it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorbel::TestSummaryModel</name>
    <message numerus="yes">
        <source>Over the %n attempts that answered every question.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
