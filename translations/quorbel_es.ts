<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AttemptRecovery</name>
    <message>
        <source>the folder could not be created</source>
        <translation>no se pudo crear la carpeta</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>Windows-1252 text</source>
        <translation>texto Windows-1252</translation>
    </message>
    <message>
        <source>UTF-8 text</source>
        <translation>texto UTF-8</translation>
    </message>
    <message>
        <source>UTF-8 text with a byte-order mark</source>
        <translation>texto UTF-8 con marca de orden de bytes</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>puntos y comas</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabulaciones</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>comas</translation>
    </message>
    <message>
        <source>the row after it is</source>
        <translation>la fila siguiente queda</translation>
    </message>
    <message numerus="yes">
        <source>the %n rows after it are</source>
        <translation>
            <numerusform>la fila siguiente (%n) queda</numerusform>
            <numerusform>las %n filas siguientes quedan</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>la línea %1</translation>
    </message>
    <message numerus="yes">
        <source>lines %1 and %n more</source>
        <extracomment>%1 lists the first line numbers, %n how many more lines there are.</extracomment>
        <translation>
            <numerusform>las líneas %1 y %n más</numerusform>
            <numerusform>las líneas %1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>lines %1 and %2</source>
        <extracomment>%1 lists line numbers separated by commas, %2 the last of them.</extracomment>
        <translation>las líneas %1 y %2</translation>
    </message>
    <message>
        <source>question number</source>
        <translation>número de pregunta</translation>
    </message>
    <message>
        <source>stationary part</source>
        <translation>parte fija</translation>
    </message>
    <message>
        <source>fluid part</source>
        <translation>parte variable</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>respuesta</translation>
    </message>
    <message>
        <source>Question %1 and the %2 after it are ignored: a test holds at most %3 questions.</source>
        <translation>Se ignoran la pregunta %1 y las %2 siguientes: una prueba admite como máximo %3 preguntas.</translation>
    </message>
    <message>
        <source>The test has 1 question; a test needs at least %1.</source>
        <translation>La prueba tiene 1 pregunta; una prueba necesita al menos %1.</translation>
    </message>
    <message numerus="yes">
        <source>The test has %n questions; a test needs at least %1.</source>
        <translation>
            <numerusform>La prueba tiene %n pregunta; una prueba necesita al menos %1.</numerusform>
            <numerusform>La prueba tiene %n preguntas; una prueba necesita al menos %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1 has no answer: its right choice is empty.</source>
        <extracomment>%1 is the number of the question.</extracomment>
        <translation>La pregunta %1 no tiene respuesta: su opción correcta está vacía.</translation>
    </message>
    <message>
        <source>Question %1 has the same answer %2 as question %3.</source>
        <extracomment>%1 and %3 are question numbers, %2 the answer in quotes.</extracomment>
        <translation>La pregunta %1 tiene la misma respuesta %2 que la pregunta %3.</translation>
    </message>
    <message>
        <source>Question %1 has the same fluid part %2 as question %3; the results record the answer of the last of them for both.</source>
        <translation>La pregunta %1 tiene la misma parte variable %2 que la pregunta %3; los resultados registran para ambas la respuesta de la última de ellas.</translation>
    </message>
    <message>
        <source>The test has only 1 different answer; each question offers four choices, so at least 4 different answers are needed or choices stay empty.</source>
        <translation>La prueba solo tiene 1 respuesta distinta; cada pregunta ofrece cuatro opciones, así que se necesitan al menos 4 respuestas distintas o quedarán opciones vacías.</translation>
    </message>
    <message numerus="yes">
        <source>The test has only %n different answers; each question offers four choices, so at least 4 different answers are needed or choices stay empty.</source>
        <translation>
            <numerusform>La prueba solo tiene %n respuesta distinta; cada pregunta ofrece cuatro opciones, así que se necesitan al menos 4 respuestas distintas o quedarán opciones vacías.</numerusform>
            <numerusform>La prueba solo tiene %n respuestas distintas; cada pregunta ofrece cuatro opciones, así que se necesitan al menos 4 respuestas distintas o quedarán opciones vacías.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cannot be saved in Windows-1252, so the test is saved as UTF-8, which some programs show garbled.</source>
        <translation>%1 no se puede guardar en Windows-1252, así que la prueba se guarda como UTF-8, que algunos programas muestran con caracteres extraños.</translation>
    </message>
    <message>
        <source>A question stands over more than one line on %1: a row with fewer than four cells takes the missing ones from the next line.</source>
        <translation>Una pregunta ocupa más de una línea en %1: una fila con menos de cuatro celdas toma las que le faltan de la línea siguiente.</translation>
    </message>
    <message>
        <source>Text after the fourth column is ignored on %1%2.</source>
        <translation>Se ignora el texto posterior a la cuarta columna en %1%2.</translation>
    </message>
    <message>
        <source>Doubled double quotes (&quot;&quot;) were read as one on %1.</source>
        <translation>Las comillas dobles duplicadas (&quot;&quot;) se leyeron como unas solas en %1.</translation>
    </message>
    <message>
        <source>Empty cells after the fourth column were ignored on %1.</source>
        <translation>Se ignoraron las celdas vacías posteriores a la cuarta columna en %1.</translation>
    </message>
    <message>
        <source>Empty rows were skipped on %1.</source>
        <translation>Se omitieron las filas vacías en %1.</translation>
    </message>
    <message>
        <source>Blank lines were skipped on %1.</source>
        <translation>Se omitieron las líneas en blanco en %1.</translation>
    </message>
    <message>
        <source>, first %1</source>
        <extracomment>Follows &quot;Text after the fourth column is ignored on line 4&quot;, &quot;Text after a closing double quote is dropped on line 4&quot; or &quot;... so the quotes are read as part of its text&quot;; %1 is the first such text.</extracomment>
        <translation>, empezando por %1</translation>
    </message>
    <message>
        <source>note</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>advertencia</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Its first cell is %1; a test begins with exactly BOT, in capitals and without blanks.</source>
        <translation>Su primera celda es %1; una prueba empieza exactamente con BOT, en mayúsculas y sin espacios.</translation>
    </message>
    <message>
        <source>A test titled %1 with 1 question, read as %2; its fields are separated by %3.</source>
        <extracomment>%1 is the title, %2 the encoding (&quot;UTF-8 text&quot;), %3 the separator (&quot;commas&quot;).</extracomment>
        <translation>Una prueba titulada %1 con 1 pregunta, leída como %2; sus campos están separados por %3.</translation>
    </message>
    <message numerus="yes">
        <source>A test titled %1 with %n questions, read as %2; its fields are separated by %3.</source>
        <translation>
            <numerusform>Una prueba titulada %1 con %n pregunta, leída como %2; sus campos están separados por %3.</numerusform>
            <numerusform>Una prueba titulada %1 con %n preguntas, leída como %2; sus campos están separados por %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file has no end record (EOT in the first column); the test runs to the end of the file.</source>
        <translation>El archivo no tiene registro final (EOT en la primera columna); la prueba llega hasta el final del archivo.</translation>
    </message>
    <message>
        <source>The title</source>
        <translation>El título</translation>
    </message>
    <message>
        <source>A cell of the first row</source>
        <translation>Una celda de la primera fila</translation>
    </message>
    <message>
        <source>: %1 not read</source>
        <translation>: %1 sin leer</translation>
    </message>
    <message>
        <source>and %1</source>
        <translation>queda sin leer, y también %1 sin leer</translation>
    </message>
    <message>
        <source>is</source>
        <comment>this question ... not read</comment>
        <translation>queda sin leer</translation>
    </message>
    <message>
        <source>The test ends here, at EOT; %1 not read.</source>
        <extracomment>%1 is &quot;the row after it is&quot; or &quot;the 3 rows after it are&quot;.</extracomment>
        <translation>La prueba termina aquí, en EOT; %1 sin leer.</translation>
    </message>
    <message>
        <source>The title cannot be saved in Windows-1252, so the test is saved as UTF-8.</source>
        <translation>El título no se puede guardar en Windows-1252, así que la prueba se guarda como UTF-8.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>1 more finding; quorbel --check lists them all.</source>
        <translation>1 observación más; quorbel --check las muestra todas.</translation>
    </message>
    <message numerus="yes">
        <source>%n more findings; quorbel --check lists them all.</source>
        <translation>
            <numerusform>%n observación más; quorbel --check las muestra todas.</numerusform>
            <numerusform>%n observaciones más; quorbel --check las muestra todas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1

The test checker also found:
%2</source>
        <extracomment>%1 is why the test was refused, %2 a list of further findings.</extracomment>
        <translation>%1

El verificador de pruebas también encontró:
%2</translation>
    </message>
    <message>
        <source>Its BOT row begins in column %1; a test stands in columns A to D, with BOT in the first cell.</source>
        <extracomment>%1 is a spreadsheet column&apos;s letter.</extracomment>
        <translation>Su fila BOT empieza en la columna %1; una prueba ocupa las columnas A a D, con BOT en la primera celda.</translation>
    </message>
    <message>
        <source>It begins with 1 empty row; a test begins with its BOT row on the first line.</source>
        <translation>Empieza con 1 fila vacía; una prueba empieza con su fila BOT en la primera línea.</translation>
    </message>
    <message numerus="yes">
        <source>It begins with %n empty rows; a test begins with its BOT row on the first line.</source>
        <translation>
            <numerusform>Empieza con %n fila vacía; una prueba empieza con su fila BOT en la primera línea.</numerusform>
            <numerusform>Empieza con %n filas vacías; una prueba empieza con su fila BOT en la primera línea.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its first line %1 is a note for spreadsheet programs; delete that line so that the file begins with its BOT row.</source>
        <translation>Su primera línea %1 es una nota para programas de hojas de cálculo; borre esa línea para que el archivo empiece con su fila BOT.</translation>
    </message>
    <message>
        <source>Its BOT row is on line %1, below other rows; a test begins with its BOT row on the first line, so delete the rows above it.</source>
        <translation>Su fila BOT está en la línea %1, debajo de otras filas; una prueba empieza con su fila BOT en la primera línea, así que borre las filas de encima.</translation>
    </message>
    <message>
        <source>%1 is exactly “EOT”, which ends the test before its first question%2.</source>
        <extracomment>%1 is &quot;The title&quot; or &quot;A cell of the first row&quot;; %2 is empty or &quot;: the row after it is not read&quot;.</extracomment>
        <translation>%1 es exactamente “EOT”, lo que termina la prueba antes de su primera pregunta%2.</translation>
    </message>
    <message>
        <source>The %1 is exactly “EOT”, which ends the test here: this question %2 not read.</source>
        <extracomment>%1 is a part of a question (&quot;stationary part&quot;); %2 is &quot;is&quot; or &quot;and the row after it is&quot;.</extracomment>
        <translation>La %1 es exactamente “EOT”, lo que termina la prueba aquí: esta pregunta %2.</translation>
    </message>
    <message>
        <source>The title is exactly “EOT”, which would end the test before its first question.</source>
        <translation>El título es exactamente “EOT”, lo que terminaría la prueba antes de su primera pregunta.</translation>
    </message>
    <message>
        <source>The %1 of question %2 is exactly “EOT”, which would end the test there.</source>
        <extracomment>%1 is a part of a question (&quot;fluid part&quot;), %2 its number.</extracomment>
        <translation>La %1 de la pregunta %2 es exactamente “EOT”, lo que terminaría la prueba ahí.</translation>
    </message>
    <message>
        <source>Question %1 has the answer %2, which looks the same as the answer %4 of question %3 but differs in blanks or line ends: a student may be offered both, one right and one wrong.</source>
        <extracomment>%1 and %3 are question numbers, %2 and %4 answers in quotes.</extracomment>
        <translation>La pregunta %1 tiene la respuesta %2, que parece igual a la respuesta %4 de la pregunta %3 pero difiere en espacios o finales de línea: a un alumno se le pueden ofrecer ambas, una correcta y otra incorrecta.</translation>
    </message>
    <message>
        <source>Text after a closing double quote is dropped on %1%2: a double quote inside a quoted cell ends it there. Write it as two double quotes (&quot;&quot;) to keep it.</source>
        <translation>Se pierde el texto posterior a unas comillas de cierre en %1%2: unas comillas dentro de una celda entrecomillada la terminan ahí. Escríbalas como dos comillas dobles (&quot;&quot;) para conservarlas.</translation>
    </message>
    <message>
        <source>A cell begins with a blank before its double quote on %1, so the quotes are read as part of its text%2. Write no blank between the separator and the quote.</source>
        <translation>Una celda empieza con un espacio antes de sus comillas en %1, así que las comillas se leen como parte de su texto%2. No escriba ningún espacio entre el separador y las comillas.</translation>
    </message>
    <message>
        <source>UTF-16 text with a byte-order mark</source>
        <translation>texto UTF-16 con marca de orden de bytes</translation>
    </message>
    <message>
        <source>The setting %1 on the first row is not understood and is ignored; settings read “Time limit: 20” (minutes), “Draw: 10” or “Draw: 2 per category”.</source>
        <extracomment>%1 is the setting as typed. &quot;Time limit: 20&quot;, &quot;Draw: 10&quot; and &quot;Draw: 2 per category&quot; are written in the file as they stand: do not translate them.</extracomment>
        <translation>El ajuste %1 de la primera fila no se entiende y se pasa por alto; los ajustes se escriben «Time limit: 20» (minutos), «Draw: 10» o «Draw: 2 per category».</translation>
    </message>
    <message>
        <source>A wrong choice of question %1 is its answer %2; it is not offered.</source>
        <extracomment>%1 is the number of the question, %2 the answer in quotes.</extracomment>
        <translation>Una opción incorrecta de la pregunta %1 es su respuesta %2; no se ofrece.</translation>
    </message>
    <message>
        <source>Question %1 has the wrong choice %2 twice; it is offered once.</source>
        <translation>La pregunta %1 tiene dos veces la opción incorrecta %2; se ofrece una vez.</translation>
    </message>
    <message>
        <source>Question %1 has %2 wrong choices; only the first %3 are kept.</source>
        <translation>La pregunta %1 tiene %2 opciones incorrectas; solo se conservan las %3 primeras.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) offer their own wrong choices</source>
        <translation>
            <numerusform>%n pregunta ofrece sus propias opciones incorrectas</numerusform>
            <numerusform>%n preguntas ofrecen sus propias opciones incorrectas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n categories (%1)</source>
        <translation>
            <numerusform>%n categoría (%1)</numerusform>
            <numerusform>%n categorías (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a time limit of %n minute(s)</source>
        <translation>
            <numerusform>un límite de tiempo de %n minuto</numerusform>
            <numerusform>un límite de tiempo de %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each attempt draws %n question(s) of every category</source>
        <translation>
            <numerusform>cada intento sortea %n pregunta de cada categoría</numerusform>
            <numerusform>cada intento sortea %n preguntas de cada categoría</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>each attempt draws %n question(s)</source>
        <translation>
            <numerusform>cada intento sortea %n pregunta</numerusform>
            <numerusform>cada intento sortea %n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>Beyond its questions the test has: %1. An earlier release of Quorbel takes it as a plain test without them.</source>
        <extracomment>%1 lists what the test has beyond plain questions.</extracomment>
        <translation>Además de sus preguntas, el test tiene: %1. Una versión anterior de Quorbel lo lee como un test sencillo, sin ellos.</translation>
    </message>
    <message numerus="yes">
        <source>The category %1 has only %n different answer(s), too few to fill a question&apos;s choices: its questions borrow wrong choices from the whole test.</source>
        <extracomment>%1 is the category&apos;s name in quotes.</extracomment>
        <translation>
            <numerusform>La categoría %1 solo tiene %n respuesta distinta, muy pocas para llenar las opciones de una pregunta: sus preguntas toman opciones incorrectas de todo el test.</numerusform>
            <numerusform>La categoría %1 solo tiene %n respuestas distintas, muy pocas para llenar las opciones de una pregunta: sus preguntas toman opciones incorrectas de todo el test.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each attempt is to draw %1 questions, but the test has only %2: every attempt has all of them.</source>
        <translation>Cada intento debe sortear %1 preguntas, pero el test solo tiene %2: cada intento las tiene todas.</translation>
    </message>
    <message>
        <source>the questions without a category</source>
        <translation>las preguntas sin categoría</translation>
    </message>
    <message>
        <source>Each attempt is to draw %1 questions of every category, but these have fewer and give all they have: %2.</source>
        <extracomment>%1 is the number to draw, %2 lists categories.</extracomment>
        <translation>Cada intento debe sortear %1 preguntas de cada categoría, pero estas tienen menos y dan todas las que tienen: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sound(s)</source>
        <translation>
            <numerusform>%n sonido</numerusform>
            <numerusform>%n sonidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Question %1: %2</source>
        <extracomment>%1 is the question&apos;s number, %2 why its picture or sound is not taken.</extracomment>
        <translation>Pregunta %1: %2</translation>
    </message>
    <message>
        <source>The picture of question %1 has no description: a student who cannot see it hears nothing of it.</source>
        <translation>La imagen de la pregunta %1 no tiene descripción: quien no puede verla no oye nada de ella.</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>the class list is empty</source>
        <translation>la lista de clase está vacía</translation>
    </message>
    <message>
        <source>the class list&apos;s first row names no column Name</source>
        <translation>la primera fila de la lista de clase no nombra ninguna columna Name</translation>
    </message>
    <message>
        <source>row %1: the extra time of %2, “%3”, is not a factor from 1 to 10 such as 1.5; the student has none</source>
        <extracomment>%1 is a row number, %2 a student&apos;s name, %3 what the list holds as their extra time.</extracomment>
        <translation>fila %1: el tiempo adicional de %2, «%3», no es un factor de 1 a 10 como 1.5; el alumno no tiene ninguno</translation>
    </message>
    <message>
        <source>the class list is too large</source>
        <translation>la lista de clase es demasiado grande</translation>
    </message>
    <message>
        <source>The class list cannot be read: %1.</source>
        <translation>La lista de clase no se puede leer: %1.</translation>
    </message>
    <message numerus="yes">
        <source>A class list of %n student(s), %1 of them with extra time.</source>
        <extracomment>%1 is how many of the students have extra time.</extracomment>
        <translation>
            <numerusform>Una lista de clase de %n alumno, %1 de ellos con tiempo adicional.</numerusform>
            <numerusform>Una lista de clase de %n alumnos, %1 de ellos con tiempo adicional.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>What the figures mean</source>
        <translation>Qué significan las cifras</translation>
    </message>
    <message>
        <source>Test statistics (the first attempt of each student)</source>
        <translation>Estadísticas de la prueba (el primer intento de cada estudiante)</translation>
    </message>
    <message>
        <source>Test statistics (the last attempt of each student)</source>
        <translation>Estadísticas de la prueba (el último intento de cada estudiante)</translation>
    </message>
    <message>
        <source>Test statistics (the best attempt of each student)</source>
        <translation>Estadísticas de la prueba (el mejor intento de cada estudiante)</translation>
    </message>
    <message>
        <source>Test statistics (the all attempts of each student)</source>
        <translation>Estadísticas de la prueba (todos los intentos de cada estudiante)</translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Todas las pruebas</translation>
    </message>
    <message>
        <source>Class results: %1</source>
        <translation>Resultados de la clase: %1</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Finished attempts: %1; mean %2 %; median %3 %; lowest %4 %; highest %5 %</source>
        <translation>Intentos terminados: %1; media %2 %; mediana %3 %; mínima %4 %; máxima %5 %</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Questions, hardest first</source>
        <translation>Preguntas, de la más difícil a la más fácil</translation>
    </message>
    <message>
        <source>Most confused answers (correct ← picked instead)</source>
        <translation>Respuestas más confundidas (correcta ← elegida en su lugar)</translation>
    </message>
    <message>
        <source>Confusion</source>
        <translation>Confusión</translation>
    </message>
    <message>
        <source>Answers offered</source>
        <translation>Respuestas ofrecidas</translation>
    </message>
    <message>
        <source>Facility: the percentage of attempts that answered the question correctly. Discrimination: the percentage correct in the top third of finished attempts by score minus that in the bottom third.</source>
        <translation>Facilidad: el porcentaje de intentos que respondieron correctamente la pregunta. Discriminación: el porcentaje de aciertos en el tercio superior de los intentos terminados por puntuación menos el del tercio inferior.</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>%1: the attempts had different questions; each question counts over the attempts that had it, and alpha is estimated from pairwise covariances (the fewest attempts two questions shared: %2).</source>
        <extracomment>%1 is a test&apos;s title, %2 the fewest attempts that had some two of its questions both.</extracomment>
        <translation>%1: los intentos tuvieron preguntas distintas; cada pregunta cuenta sobre los intentos que la tuvieron, y alfa se estima a partir de covarianzas por pares (los menos intentos que compartieron dos preguntas: %2).</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>Student</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Punt. %</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Damaged, disagrees</source>
        <translation>Dañado, incoherente</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Dañado</translation>
    </message>
    <message>
        <source>Disagrees</source>
        <translation>Incoherente</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Facility %</source>
        <translation>Facilidad %</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discriminación</translation>
    </message>
    <message>
        <source>Most chosen wrong answer</source>
        <translation>Incorrecta más elegida</translation>
    </message>
    <message>
        <source>Times chosen</source>
        <translation>Veces elegida</translation>
    </message>
    <message>
        <source>Discrimination index</source>
        <translation>Índice de discriminación</translation>
    </message>
    <message>
        <source>Discriminative efficiency %</source>
        <translation>Eficiencia discriminativa %</translation>
    </message>
    <message>
        <source>Standard deviation %</source>
        <translation>Desviación estándar %</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>The attempts counted that answered the question.</source>
        <translation>Los intentos contados que respondieron la pregunta.</translation>
    </message>
    <message>
        <source>The percentage of those attempts that answered it correctly.</source>
        <translation>El porcentaje de esos intentos que la respondieron correctamente.</translation>
    </message>
    <message>
        <source>The upper-lower index: percentage correct in the top third of the attempts by score minus that in the bottom third.</source>
        <translation>El índice superior-inferior: porcentaje de aciertos en el tercio superior de los intentos por puntuación menos el del tercio inferior.</translation>
    </message>
    <message>
        <source>100 times the correlation of the question&apos;s mark with the marks of the rest of the test; negative suggests a wrong key.</source>
        <translation>100 veces la correlación de la puntuación de la pregunta con las puntuaciones del resto de la prueba; un valor negativo sugiere una clave errónea.</translation>
    </message>
    <message>
        <source>The discrimination index as a percentage of the highest this question&apos;s facility and the class&apos;s scores allow.</source>
        <translation>El índice de discriminación como porcentaje del máximo que permiten la facilidad de esta pregunta y las puntuaciones de la clase.</translation>
    </message>
    <message>
        <source>The standard deviation of the question&apos;s mark, 0 or 100.</source>
        <translation>La desviación estándar de la puntuación de la pregunta, 0 o 100.</translation>
    </message>
    <message>
        <source>Likely wrong key (negative discrimination index), too easy (facility over 90 %), too hard (under 20 %), a wrong answer offered five times or more and never picked.</source>
        <translation>Clave probablemente errónea (índice de discriminación negativo), demasiado fácil (facilidad superior al 90 %), demasiado difícil (inferior al 20 %), una respuesta incorrecta ofrecida cinco veces o más y nunca elegida.</translation>
    </message>
    <message>
        <source>Answer offered</source>
        <translation>Respuesta ofrecida</translation>
    </message>
    <message>
        <source>Times offered</source>
        <translation>Veces ofrecida</translation>
    </message>
    <message>
        <source>Times picked</source>
        <translation>Veces elegida</translation>
    </message>
    <message>
        <source>Picked when offered %</source>
        <translation>Elegida al ofrecerse %</translation>
    </message>
    <message>
        <source>Mean score of those who picked it %</source>
        <translation>Puntuación media de quienes la eligieron %</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Mean %</source>
        <translation>Media %</translation>
    </message>
    <message>
        <source>Median %</source>
        <translation>Mediana %</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Skewness</source>
        <translation>Asimetría</translation>
    </message>
    <message>
        <source>Kurtosis</source>
        <translation>Curtosis</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha (KR-20)</source>
        <translation>Alfa de Cronbach (KR-20)</translation>
    </message>
    <message>
        <source>Error ratio %</source>
        <translation>Razón de error %</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Error estándar</translation>
    </message>
    <message>
        <source>The sample standard deviation of the scores (divided by n - 1), in percentage points.</source>
        <translation>La desviación estándar muestral de las puntuaciones (dividida entre n - 1), en puntos porcentuales.</translation>
    </message>
    <message>
        <source>Sample skewness: negative when the scores bunch at the top.</source>
        <translation>Asimetría muestral: negativa cuando las puntuaciones se agrupan en la parte alta.</translation>
    </message>
    <message>
        <source>Sample excess kurtosis: positive when the scores are more peaked than a normal curve.</source>
        <translation>Exceso de curtosis muestral: positivo cuando las puntuaciones están más concentradas que en una curva normal.</translation>
    </message>
    <message>
        <source>How consistently the questions measure the same thing, 0 to 1, over the attempts that answered every question.</source>
        <translation>Con qué coherencia miden las preguntas lo mismo, de 0 a 1, sobre los intentos que respondieron todas las preguntas.</translation>
    </message>
    <message>
        <source>100 times the square root of 1 - alpha: the share of the spread that is noise.</source>
        <translation>100 veces la raíz cuadrada de 1 - alfa: la parte de la dispersión que es ruido.</translation>
    </message>
    <message>
        <source>The error ratio times the standard deviation: how far a score may be from the student&apos;s true one.</source>
        <translation>La razón de error por la desviación estándar: cuánto puede alejarse una puntuación de la verdadera del estudiante.</translation>
    </message>
    <message>
        <source>likely wrong key</source>
        <translation>clave probablemente errónea</translation>
    </message>
    <message>
        <source>too easy</source>
        <translation>demasiado fácil</translation>
    </message>
    <message>
        <source>too hard</source>
        <translation>demasiado difícil</translation>
    </message>
    <message>
        <source>never picked: %1</source>
        <extracomment>%1 lists the wrong answers no one picked, separated by semicolons.</extracomment>
        <translation>nunca elegidas: %1</translation>
    </message>
    <message>
        <source>%1 ← %2, 1 time</source>
        <extracomment>%1 is the correct answer, %2 the answer picked instead of it.</extracomment>
        <translation>%1 ← %2, 1 vez</translation>
    </message>
    <message numerus="yes">
        <source>%1 ← %2, %n times</source>
        <translation>
            <numerusform>%1 ← %2, %n vez</numerusform>
            <numerusform>%1 ← %2, %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>the folder cannot be read (no permission)</source>
        <translation>no se puede leer la carpeta (sin permiso)</translation>
    </message>
    <message>
        <source>the file&apos;s name is not valid UTF-8, so it cannot be opened; rename it</source>
        <translation>el nombre del archivo no es UTF-8 válido, así que no se puede abrir; cámbielo de nombre</translation>
    </message>
    <message>
        <source>the block holds no question: it was saved before any test was loaded</source>
        <translation>el bloque no contiene ninguna pregunta: se guardó antes de cargar ninguna prueba</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the file %1 is no longer there. Load the results again.</source>
        <translation>Las respuestas no se pueden mostrar: el archivo %1 ya no existe. Vuelva a cargar los resultados.</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the file %1 has changed since the results were loaded. Load the results again.</source>
        <translation>Las respuestas no se pueden mostrar: el archivo %1 ha cambiado desde que se cargaron los resultados. Vuelva a cargar los resultados.</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the results server no longer holds this attempt. Load the results again.</source>
        <translation>No se pueden mostrar las respuestas: el servidor de resultados ya no guarda este intento. Vuelva a cargar los resultados.</translation>
    </message>
    <message>
        <source>The answers cannot be shown: the attempt on the results server has changed since the results were loaded. Load the results again.</source>
        <translation>No se pueden mostrar las respuestas: el intento del servidor de resultados ha cambiado desde que se cargaron los resultados. Vuelva a cargar los resultados.</translation>
    </message>
</context>
<context>
    <name>Combine</name>
    <message>
        <source>The combined test is not written: at %1 MiB it would be larger than the %2 MiB a test may have, and could not be loaded. Combine fewer or smaller tests.</source>
        <translation>La prueba combinada no se escribe: con %1 MiB superaría los %2 MiB que puede tener una prueba y no se podría cargar. Combine menos pruebas o pruebas más pequeñas.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>With --report: only the attempts at the test of this title.</source>
        <translation>Con --report: solo los intentos de la prueba con este título.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>With --report: which attempts of each student the test and question statistics count: first (the default), last, best or all.</source>
        <translation>Con --report: qué intentos de cada estudiante cuentan en las estadísticas de la prueba y de las preguntas: first (predeterminado), last, best o all.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>With --convert: the format of the files read (quorbel, aiken, gift, moodle, cards, kvtml, qti) instead of telling it by name and content.</source>
        <translation>Con --convert: el formato de los archivos leídos (quorbel, aiken, gift, moodle, cards, kvtml, qti) en lugar de deducirlo del nombre y el contenido.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>With --convert: the format to write instead of telling it by the output&apos;s extension.</source>
        <translation>Con --convert: el formato que se escribe en lugar de deducirlo de la extensión de la salida.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>With --convert to moodle or gift: one matching question per stationary part instead of multiple choice.</source>
        <translation>Con --convert a moodle o gift: una pregunta de emparejamiento por parte fija en lugar de opción múltiple.</translation>
    </message>
    <message>
        <source>the standard output cannot be written: %1.</source>
        <extracomment>%1 is the operating system&apos;s reason.</extracomment>
        <translation>no se puede escribir en la salida estándar: %1.</translation>
    </message>
    <message>
        <source>there is no folder of that name</source>
        <translation>no hay ninguna carpeta con ese nombre</translation>
    </message>
    <message>
        <source>the folder cannot be written to</source>
        <translation>no se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>hay una carpeta con ese nombre que lo impide</translation>
    </message>
    <message>
        <source>something other than a file, a device or a pipe is in the way</source>
        <translation>hay algo que no es un archivo, un dispositivo ni una tubería que lo impide</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>no se puede escribir en él</translation>
    </message>
    <message>
        <source>the folder “%1” does not exist</source>
        <translation>la carpeta “%1” no existe</translation>
    </message>
    <message>
        <source>the folder “%1” cannot be written to</source>
        <translation>no se puede escribir en la carpeta “%1”</translation>
    </message>
    <message>
        <source>--check needs at least one test file.</source>
        <translation>--check necesita al menos un archivo de prueba.</translation>
    </message>
    <message>
        <source>--convert needs files to read and -o OUT to write.</source>
        <translation>--convert necesita archivos que leer y -o ARCHIVO para escribir.</translation>
    </message>
    <message>
        <source>--from knows no format “%1”.</source>
        <translation>--from no conoce el formato “%1”.</translation>
    </message>
    <message>
        <source>--seed takes a whole number, not “%1”.</source>
        <translation>--seed admite un número entero, no “%1”.</translation>
    </message>
    <message>
        <source>--to knows no format “%1”.</source>
        <translation>--to no conoce el formato “%1”.</translation>
    </message>
    <message>
        <source>the format to write cannot be told from “%1”; name it with --to.</source>
        <translation>no se puede deducir de “%1” el formato que se escribe; indíquelo con --to.</translation>
    </message>
    <message>
        <source>--report reads one folder; “%1” is one too many.</source>
        <translation>--report lee una sola carpeta; “%1” sobra.</translation>
    </message>
    <message>
        <source>Check the test files given and print, one line each, what a teacher should know about them. Exit status 1 when a file is no test or has errors.</source>
        <translation>Comprueba los archivos de prueba indicados y muestra, en una línea por archivo, lo que un docente debe saber de ellos. Código de salida 1 cuando un archivo no es una prueba o tiene errores.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <source>Read the files given, in any format Quorbel knows (Moodle XML, GIFT, Aiken, QTI 2.1 packages, KVTML, Anki or Quizlet text, Quorbel tests), and write their questions to -o OUT, printing what was dropped or changed. Exit status 1 when nothing could be converted or written.</source>
        <translation>Lee los archivos indicados, en cualquier formato que Quorbel conozca (Moodle XML, GIFT, Aiken, paquetes QTI 2.1, KVTML, texto de Anki o Quizlet, pruebas de Quorbel), y escribe sus preguntas en -o ARCHIVO, indicando lo que se descartó o cambió. Código de salida 1 cuando no se pudo convertir o escribir nada.</translation>
    </message>
    <message>
        <source>the text could not be handed on</source>
        <translation>no se pudo transmitir el texto</translation>
    </message>
    <message>
        <source>Quorbel: write multiple-choice tests and take them. Without options it opens its window.</source>
        <translation>Quorbel: escribir pruebas de opción múltiple y realizarlas. Sin opciones, abre su ventana.</translation>
    </message>
    <message>
        <source>Test files, for --check and --convert.</source>
        <translation>Archivos de prueba, para --check y --convert.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[ARCHIVO...]</translation>
    </message>
    <message>
        <source>Try “quorbel --help”.</source>
        <translation>Pruebe “quorbel --help”.</translation>
    </message>
    <message>
        <source>give one command at a time.</source>
        <translation>indique un solo comando cada vez.</translation>
    </message>
    <message>
        <source>--%1 goes with --%2.</source>
        <translation>--%1 va con --%2.</translation>
    </message>
    <message>
        <source>files are read only with a command such as --check.</source>
        <translation>los archivos solo se leen con un comando como --check.</translation>
    </message>
    <message>
        <source>Show the program in this language (de, fr, es; en for English) instead of the desktop&apos;s.</source>
        <translation>Muestra el programa en este idioma (de, fr, es; en para inglés) en lugar del idioma del escritorio.</translation>
    </message>
    <message>
        <source>CODE</source>
        <extracomment>Stands for a language code such as de.</extracomment>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>“%1” is not written: it would replace a file this command reads or has written. Convert “%2” on its own.</source>
        <translation>«%1» no se escribe: sustituiría un archivo que esta orden lee o ha escrito. Convierta «%2» por separado.</translation>
    </message>
    <message>
        <source>With --report: write the report to FILE instead of the standard output. With --convert: the file (or folder) to write. With --print: the PDF to write. FILE may be a device or a pipe, or - for the standard output.</source>
        <translation>Con --report: escribe el informe en ARCHIVO en lugar de la salida estándar. Con --convert: el archivo (o la carpeta) que se escribe. Con --print: el PDF que se escribe. ARCHIVO puede ser un dispositivo o una tubería, o - para la salida estándar.</translation>
    </message>
    <message>
        <source>With --convert: draws the wrong choices written, so that the same seed writes the same file (default 1). With --print: draws the versions, so that the same seed prints the same versions (default: a new seed, which is printed).</source>
        <translation>Con --convert: la semilla con la que se sortean las opciones incorrectas escritas, de modo que la misma semilla escribe el mismo archivo (predeterminado 1). Con --print: la semilla con la que se sortean las versiones, de modo que la misma semilla imprime las mismas versiones (predeterminado: una semilla nueva, que se muestra).</translation>
    </message>
    <message>
        <source>With --print: how many versions to print, from 1 (the default) to 26, each with its own order of questions and choices.</source>
        <translation>Con --print: cuántas versiones se imprimen, de 1 (predeterminado) a 26, cada una con su propio orden de preguntas y opciones.</translation>
    </message>
    <message>
        <source>With --print: the paper, A4 or Letter (the default is the one used where the system&apos;s language settings are).</source>
        <translation>Con --print: el papel, A4 o Letter (el predeterminado es el que se usa donde están los ajustes de idioma del sistema).</translation>
    </message>
    <message>
        <source>--print reads one test; “%1” is one too many.</source>
        <translation>--print lee un test; «%1» sobra.</translation>
    </message>
    <message>
        <source>--print needs a test and -o OUT.pdf to write.</source>
        <translation>--print necesita un test y -o SALIDA.pdf donde escribir.</translation>
    </message>
    <message>
        <source>--versions takes a whole number from 1 to %1, not “%2”.</source>
        <translation>--versions admite un número entero de 1 a %1, no «%2».</translation>
    </message>
    <message>
        <source>--page-size takes A4 or Letter, not “%1”.</source>
        <translation>--page-size admite A4 o Letter, no «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n version(s) printed on %1 with seed %2.</source>
        <translation>
            <numerusform>%n versión impresa en %1 con la semilla %2.</numerusform>
            <numerusform>%n versiones impresas en %1 con la semilla %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Write the test TEST as a PDF for paper to -o OUT.pdf: its questions with lettered choices, a line for the name and an answer key per version. Exit status 1 when the test cannot be read or the PDF cannot be written.</source>
        <translation>Escribe el test TEST como PDF para papel en -o SALIDA.pdf: sus preguntas con opciones marcadas con letras, una línea para el nombre y una clave de respuestas por versión. Estado de salida 1 cuando el test no se puede leer o el PDF no se puede escribir.</translation>
    </message>
    <message>
        <source>TEST</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>--extra-time needs a factor such as 1.5.</source>
        <translation>--extra-time necesita un factor como 1.5.</translation>
    </message>
    <message>
        <source>--extra-time takes a factor from 1 to 10 such as 1.5, not “%1”.</source>
        <translation>--extra-time admite un factor de 1 a 10 como 1.5, no «%1».</translation>
    </message>
    <message>
        <source>Give every student of this sitting more time on tests with a time limit: the limit times FACTOR, such as 1.5.</source>
        <translation>Da a cada estudiante de esta sesión más tiempo en las pruebas con límite de tiempo: el límite multiplicado por FACTOR, como 1.5.</translation>
    </message>
    <message>
        <source>FACTOR</source>
        <translation>FACTOR</translation>
    </message>
    <message>
        <source>Switch the tests&apos; time limits off for this sitting.</source>
        <translation>Desactiva los límites de tiempo de las pruebas en esta sesión.</translation>
    </message>
    <message>
        <source>With --report: csv (the default), html, json (for scripts; its schema is in the README), pdf (needs -o), moodle-grades (Moodle&apos;s grade import CSV) or xapi (xAPI statements as JSON).</source>
        <translation>Con --report: csv (predeterminado), html, json (para scripts; su esquema está en el README), pdf (requiere -o), moodle-grades (CSV de importación de calificaciones de Moodle) o xapi (declaraciones xAPI en JSON).</translation>
    </message>
    <message>
        <source>With --report --format xapi: the score in percent from which an attempt is passed; without it, attempts are completed.</source>
        <translation>Con --report --format xapi: la puntuación en porcentaje a partir de la cual un intento está aprobado (passed); sin ella, los intentos quedan completados (completed).</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <translation>PORCENTAJE</translation>
    </message>
    <message>
        <source>No results server: name one with --results-server URL or in the settings (results/server).</source>
        <translation>No hay servidor de resultados: indique uno con --results-server URL o en los ajustes (results/server).</translation>
    </message>
    <message>
        <source>The results server %1 is up to date (version %2).</source>
        <translation>El servidor de resultados %1 está al día (versión %2).</translation>
    </message>
    <message>
        <source>The results server %1 was set up: version %2 to %3.</source>
        <translation>El servidor de resultados %1 se ha configurado: de la versión %2 a la %3.</translation>
    </message>
    <message>
        <source>%1 results files, %2 attempts: %3 new on the server, %4 there already.</source>
        <translation>%1 archivos de resultados, %2 intentos: %3 nuevos en el servidor, %4 ya estaban.</translation>
    </message>
    <message>
        <source>Read every results file in or below FOLDER (or every attempt on a results server, postgresql://user@host/database) and write the attempts and question tables without opening a window. Exit status 1 when nothing could be read or written.</source>
        <translation>Lee todos los archivos de resultados de CARPETA y sus subcarpetas (o todos los intentos de un servidor de resultados, postgresql://user@host/database) y escribe las tablas de intentos y de preguntas sin abrir ninguna ventana. Código de salida 1 cuando no se pudo leer ni escribir nada.</translation>
    </message>
    <message>
        <source>Create or upgrade the results server&apos;s tables and its roles quorbel_student and quorbel_teacher at URL. Running it again changes nothing.</source>
        <translation>Crea o actualiza las tablas del servidor de resultados en URL y sus roles quorbel_student y quorbel_teacher. Volver a ejecutarlo no cambia nada.</translation>
    </message>
    <message>
        <source>Bring every results file in or below FOLDER (and the further folders given) to the results server; an attempt it has already is not added again.</source>
        <translation>Lleva al servidor de resultados todos los archivos de resultados de CARPETA y sus subcarpetas (y de las demás carpetas indicadas); un intento que ya tiene no se vuelve a añadir.</translation>
    </message>
    <message>
        <source>List the attempts of this machine that have not yet reached the results server (with --results-server: send them first). Exit status 1 when some wait.</source>
        <translation>Enumera los intentos de este equipo que aún no han llegado al servidor de resultados (con --results-server: los envía primero). Código de salida 1 cuando alguno espera.</translation>
    </message>
    <message>
        <source>With --upload-results, --outbox or --in-progress: the results server, postgresql://user@host:port/database, instead of the one in the settings. The password comes from the PostgreSQL password file or the settings, never from the command line.</source>
        <translation>Con --upload-results, --outbox o --in-progress: el servidor de resultados, postgresql://user@host:port/database, en lugar del de los ajustes. La contraseña sale del archivo de contraseñas de PostgreSQL o de los ajustes, nunca de la línea de órdenes.</translation>
    </message>
    <message>
        <source>List the attempts being taken now, as far as each has reached the results server: student, test, how far it got, when it was last heard of and from which login.</source>
        <translation>Listar los intentos que se están haciendo ahora, tal como ha llegado cada uno al servidor de resultados: estudiante, prueba, hasta dónde ha llegado, cuándo se supo de él por última vez y desde qué usuario.</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s) wait for the results server.</source>
        <translation>
            <numerusform>%n intento espera al servidor de resultados.</numerusform>
            <numerusform>%n intentos esperan al servidor de resultados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s) in progress.</source>
        <translation>
            <numerusform>%n intento en curso.</numerusform>
            <numerusform>%n intentos en curso.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>the file is too large for a test</source>
        <translation>el archivo es demasiado grande para una prueba</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>hay un archivo con ese nombre que lo impide</translation>
    </message>
    <message>
        <source>the folder could not be created</source>
        <translation>no se pudo crear la carpeta</translation>
    </message>
    <message>
        <source>The folder %1 could not be created: %2.</source>
        <translation>No se pudo crear la carpeta %1: %2.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>“%1” cannot be written: %2.</source>
        <translation>No se puede escribir “%1”: %2.</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>hay una carpeta con ese nombre que lo impide</translation>
    </message>
    <message>
        <source>something other than an ordinary file (a device or a pipe) is in the way</source>
        <translation>hay algo que no es un archivo normal (un dispositivo o una tubería) que lo impide</translation>
    </message>
    <message>
        <source>the text could not be prepared</source>
        <translation>no se pudo preparar el texto</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>Quorbel test</source>
        <translation>Prueba de Quorbel</translation>
    </message>
    <message>
        <source>Anki or Quizlet text</source>
        <translation>Texto de Anki o Quizlet</translation>
    </message>
    <message>
        <source>IMS QTI 2.1 content package</source>
        <translation>Paquete de contenido IMS QTI 2.1</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB, far beyond any question bank, and is not read.</source>
        <translation>El archivo supera los %1 MB, mucho más que cualquier banco de preguntas, y no se lee.</translation>
    </message>
    <message>
        <source>%1 question(s) without an answer are not written (question %2).</source>
        <translation>No se escriben las preguntas sin respuesta: %1 (pregunta %2).</translation>
    </message>
    <message>
        <source>Spaces at the start or end of the fluid part or the answer of %1 question(s) are not kept.</source>
        <translation>No se conservan los espacios al principio o al final de la parte variable o de la respuesta de %1 pregunta(s).</translation>
    </message>
    <message>
        <source>Line ends inside the texts of %1 question(s) are written as plain line feeds.</source>
        <translation>Los saltos de línea dentro de los textos de %1 pregunta(s) se escriben como saltos de línea simples.</translation>
    </message>
    <message>
        <source>Tabs inside the texts of %1 question(s) are written as spaces.</source>
        <translation>Las tabulaciones dentro de los textos de %1 pregunta(s) se escriben como espacios.</translation>
    </message>
    <message>
        <source>There are no questions to write.</source>
        <translation>No hay preguntas que escribir.</translation>
    </message>
    <message>
        <source>A question without an answer is skipped.</source>
        <translation>Se omite una pregunta sin respuesta.</translation>
    </message>
    <message>
        <source>%1 question(s) hold characters Windows-1252 cannot hold (the first of them here), so the test is saved as UTF-8 with a byte-order mark.</source>
        <translation>Hay caracteres que Windows-1252 no admite en %1 pregunta(s) (aquí el primero de ellos), así que la prueba se guarda como UTF-8 con marca de orden de bytes.</translation>
    </message>
    <message>
        <source>No question in the file fits a Quorbel test.</source>
        <translation>Ninguna pregunta del archivo cabe en una prueba de Quorbel.</translation>
    </message>
    <message>
        <source>%1 further findings are not listed.</source>
        <translation>No se muestran otras %1 observaciones.</translation>
    </message>
    <message>
        <source>Line %1: the XML is nested more than %2 levels deep, far beyond any question file, and is not read.</source>
        <translation>Línea %1: el XML está anidado a más de %2 niveles de profundidad, mucho más que cualquier archivo de preguntas, y no se lee.</translation>
    </message>
    <message>
        <source>Line %1: the XML declares entities of its own, which no question file needs and which can make a small file expand without end; it is not read.</source>
        <translation>Línea %1: el XML declara entidades propias, que ningún archivo de preguntas necesita y que pueden hacer crecer sin fin un archivo pequeño; no se lee.</translation>
    </message>
    <message>
        <source>Line %1: the XML refers to an entity “%2” it does not define.</source>
        <translation>Línea %1: el XML hace referencia a una entidad “%2” que no define.</translation>
    </message>
    <message>
        <source>Line %1: the XML is not well-formed: %2.</source>
        <translation>Línea %1: el XML no está bien formado: %2.</translation>
    </message>
    <message>
        <source>Each question is written with four choices drawn now (seed %1); Quorbel would draw new wrong choices at every attempt, the file keeps these.</source>
        <translation>Cada pregunta se escribe con cuatro opciones sorteadas ahora (semilla %1); Quorbel sortearía nuevas opciones incorrectas en cada intento, el archivo conserva estas.</translation>
    </message>
    <message>
        <source>The test has only %1 different answer(s), so its questions offer fewer than four choices.</source>
        <translation>La prueba solo tiene %1 respuesta(s) distinta(s), así que sus preguntas ofrecen menos de cuatro opciones.</translation>
    </message>
    <message>
        <source>The stationary part of each question is written in front of its fluid part, as one question text; read back, it is all fluid part.</source>
        <translation>La parte fija de cada pregunta se escribe delante de su parte variable, como un solo texto de pregunta; al volver a leerlo, todo es parte variable.</translation>
    </message>
    <message>
        <source>“%1” cannot be read as a content package: %2</source>
        <translation>“%1” no se puede leer como paquete de contenido: %2</translation>
    </message>
    <message>
        <source>an entry cannot be opened (%1).</source>
        <translation>no se puede abrir una entrada (%1).</translation>
    </message>
    <message>
        <source>an entry is damaged.</source>
        <translation>una entrada está dañada.</translation>
    </message>
    <message>
        <source>its contents expand past %1 MB, far beyond any question bank (a zip bomb?), and are not read.</source>
        <translation>su contenido se expande a más de %1 MB, mucho más que cualquier banco de preguntas (¿una bomba zip?), y no se lee.</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far beyond any question bank.</source>
        <translation>supera los %1 MB, mucho más que cualquier banco de preguntas.</translation>
    </message>
    <message>
        <source>it is no zip file.</source>
        <translation>no es un archivo zip.</translation>
    </message>
    <message>
        <source>it holds %1 files, far beyond any question bank.</source>
        <translation>contiene %1 archivos, mucho más que cualquier banco de preguntas.</translation>
    </message>
    <message>
        <source>its entry “%1” points outside the package.</source>
        <translation>su entrada “%1” apunta fuera del paquete.</translation>
    </message>
    <message>
        <source>it has no imsmanifest.xml.</source>
        <translation>no tiene imsmanifest.xml.</translation>
    </message>
    <message>
        <source>its manifest lists %1 items, far beyond any question bank.</source>
        <translation>su manifiesto enumera %1 elementos, mucho más que cualquier banco de preguntas.</translation>
    </message>
    <message>
        <source>the manifest names “%1”, outside the package.</source>
        <translation>el manifiesto nombra “%1”, fuera del paquete.</translation>
    </message>
    <message>
        <source>%1, listed in the manifest, is missing from the package.</source>
        <translation>%1, que figura en el manifiesto, falta en el paquete.</translation>
    </message>
    <message>
        <source>the zip cannot be made</source>
        <translation>no se puede crear el zip</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: %2</source>
        <translation>“%1” no se puede abrir: %2</translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB, far beyond any question bank, and is not read.</source>
        <translation>“%1” supera los %2 MB, mucho más que cualquier banco de preguntas, y no se lee.</translation>
    </message>
    <message>
        <source>“%1” is in no format Quorbel knows; name it with --from.</source>
        <translation>“%1” no está en ningún formato que Quorbel conozca; indíquelo con --from.</translation>
    </message>
    <message>
        <source>The question has no ANSWER line and is skipped.</source>
        <translation>La pregunta no tiene línea ANSWER y se omite.</translation>
    </message>
    <message>
        <source>An ANSWER line without a question is skipped.</source>
        <translation>Se omite una línea ANSWER sin pregunta.</translation>
    </message>
    <message>
        <source>The answer “%1” names no option of the question; the question is skipped.</source>
        <translation>La respuesta “%1” no corresponde a ninguna opción de la pregunta; se omite la pregunta.</translation>
    </message>
    <message>
        <source>A line between the options that is no option is skipped.</source>
        <translation>Se omite una línea entre las opciones que no es una opción.</translation>
    </message>
    <message>
        <source>Aiken holds every question and choice on one line: their line breaks are written as spaces.</source>
        <translation>Aiken guarda cada pregunta y cada opción en una sola línea: sus saltos de línea se escriben como espacios.</translation>
    </message>
    <message>
        <source>A text without answers (a description) is skipped.</source>
        <translation>Se omite un texto sin respuestas (una descripción).</translation>
    </message>
    <message>
        <source>The answers are not closed with “}”; the question is skipped.</source>
        <translation>Las respuestas no se cierran con “}”; se omite la pregunta.</translation>
    </message>
    <message>
        <source>An image in the question is dropped: Quorbel shows text only.</source>
        <translation>Se descarta una imagen de la pregunta: Quorbel solo muestra texto.</translation>
    </message>
    <message>
        <source>The formatting of the question (bold, italics, links, ...) is dropped: Quorbel shows plain text.</source>
        <translation>Se descarta el formato de la pregunta (negrita, cursiva, enlaces, ...): Quorbel muestra texto sin formato.</translation>
    </message>
    <message>
        <source>An essay question is skipped: it has no answer to choose.</source>
        <translation>Se omite una pregunta de ensayo: no tiene ninguna respuesta que elegir.</translation>
    </message>
    <message>
        <source>A numerical question is skipped: its answer is a range, not one text.</source>
        <translation>Se omite una pregunta numérica: su respuesta es un intervalo, no un texto.</translation>
    </message>
    <message>
        <source>The feedback of the question is dropped.</source>
        <translation>Se descarta la retroalimentación de la pregunta.</translation>
    </message>
    <message>
        <source>The answers are in no form Quorbel reads; the question is skipped.</source>
        <translation>Las respuestas no tienen ninguna forma que Quorbel lea; se omite la pregunta.</translation>
    </message>
    <message>
        <source>%1 extra answer(s) of the matching question, matched to no item, are dropped.</source>
        <translation>Respuestas sobrantes descartadas en la pregunta de emparejamiento (sin elemento asociado): %1.</translation>
    </message>
    <message>
        <source>No answer of the question is marked correct; the question is skipped.</source>
        <translation>Ninguna respuesta de la pregunta está marcada como correcta; se omite la pregunta.</translation>
    </message>
    <message>
        <source>The weights of the answers are dropped: a Quorbel answer is right or wrong.</source>
        <translation>Se descartan los pesos de las respuestas: en Quorbel una respuesta es correcta o incorrecta.</translation>
    </message>
    <message>
        <source>The question accepts %1 answers; only the first, “%2”, is kept.</source>
        <translation>La pregunta acepta %1 respuestas; solo se conserva la primera, “%2”.</translation>
    </message>
    <message>
        <source>Questions are grouped by stationary part, so they are read back in another order.</source>
        <translation>Las preguntas se agrupan por parte fija, así que al volver a leerlas quedan en otro orden.</translation>
    </message>
    <message>
        <source>The stationary part of %1 matching question(s) is read back without spaces at its start and with one space at its end.</source>
        <translation>La parte fija de %1 pregunta(s) de emparejamiento se vuelve a leer sin espacios al principio y con un espacio al final.</translation>
    </message>
    <message>
        <source>%1 question(s) without a fluid part, or whose stationary part no other question shares, are written as multiple-choice questions.</source>
        <translation>Las preguntas sin parte variable, o cuya parte fija no comparte ninguna otra pregunta, se escriben como preguntas de opción múltiple: %1.</translation>
    </message>
    <message>
        <source>Question %1 holds “-&gt;”, which GIFT reads as the arrow of a matching pair.</source>
        <translation>La pregunta %1 contiene “-&gt;”, que GIFT lee como la flecha de un par de emparejamiento.</translation>
    </message>
    <message>
        <source>The column named by “#%1” is not kept.</source>
        <translation>No se conserva la columna indicada por “#%1”.</translation>
    </message>
    <message>
        <source>A line without a back side is skipped.</source>
        <translation>Se omite una línea sin reverso.</translation>
    </message>
    <message>
        <source>An image on the card is dropped: Quorbel shows text only.</source>
        <translation>Se descarta una imagen de la tarjeta: Quorbel solo muestra texto.</translation>
    </message>
    <message>
        <source>The formatting of the card (bold, italics, links, ...) is dropped: Quorbel shows plain text.</source>
        <translation>Se descarta el formato de la tarjeta (negrita, cursiva, enlaces, ...): Quorbel muestra texto sin formato.</translation>
    </message>
    <message>
        <source>Columns after the second (tags, further fields) are not kept.</source>
        <translation>No se conservan las columnas posteriores a la segunda (etiquetas, otros campos).</translation>
    </message>
    <message>
        <source>A card has a front and a back: the stationary part is written in front of the fluid part, and read back, it is all fluid part.</source>
        <translation>Una tarjeta tiene anverso y reverso: la parte fija se escribe delante de la parte variable y, al volver a leerla, todo es parte variable.</translation>
    </message>
    <message>
        <source>Cards have no wrong choices: a program that quizzes from them makes its own.</source>
        <translation>Las tarjetas no tienen opciones incorrectas: el programa que pregunta con ellas crea las suyas.</translation>
    </message>
    <message>
        <source>Line %1: one element holds more than %2 others, far beyond any question, and the file is not read.</source>
        <translation>Línea %1: un elemento contiene más de %2 elementos, mucho más que cualquier pregunta, y no se lee el archivo.</translation>
    </message>
    <message>
        <source>A question of the type “%1” is skipped: Quorbel takes multiple-choice, true/false, short-answer and matching questions.</source>
        <translation>Se omite una pregunta del tipo “%1”: Quorbel admite preguntas de opción múltiple, verdadero/falso, respuesta corta y emparejamiento.</translation>
    </message>
    <message>
        <source>The hints of the question are dropped.</source>
        <translation>Se descartan las pistas de la pregunta.</translation>
    </message>
    <message>
        <source>Control characters, which XML cannot hold, are left out of the file.</source>
        <translation>Los caracteres de control, que XML no admite, se dejan fuera del archivo.</translation>
    </message>
    <message>
        <source>The XML is no Moodle quiz: it begins with &lt;%1&gt;, not &lt;quiz&gt;.</source>
        <translation>El XML no es un cuestionario de Moodle: empieza con &lt;%1&gt;, no con &lt;quiz&gt;.</translation>
    </message>
    <message>
        <source>The file holds no Moodle quiz.</source>
        <translation>El archivo no contiene ningún cuestionario de Moodle.</translation>
    </message>
    <message>
        <source>The XML is no KVTML file: it begins with &lt;%1&gt;.</source>
        <translation>El XML no es un archivo KVTML: empieza con &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>Only KVTML version 2 is read; this file is version “%1”.</source>
        <translation>Solo se lee la versión 2 de KVTML; este archivo es de la versión “%1”.</translation>
    </message>
    <message>
        <source>The file names fewer than two languages, so its entries have no answer; the entry is skipped.</source>
        <translation>El archivo nombra menos de dos idiomas, así que sus entradas no tienen respuesta; se omite la entrada.</translation>
    </message>
    <message>
        <source>An entry without a %1 text is skipped.</source>
        <translation>Se omite una entrada sin texto en %1.</translation>
    </message>
    <message>
        <source>The file holds no KVTML vocabulary.</source>
        <translation>El archivo no contiene ningún vocabulario KVTML.</translation>
    </message>
    <message>
        <source>Only the first two languages are kept; the others are dropped.</source>
        <translation>Solo se conservan los dos primeros idiomas; los demás se descartan.</translation>
    </message>
    <message>
        <source>Comments, word types, conjugations, comparisons and multiple-choice lists of the entries are dropped.</source>
        <translation>Se descartan los comentarios, tipos de palabra, conjugaciones, comparaciones y listas de opción múltiple de las entradas.</translation>
    </message>
    <message>
        <source>%1 question(s) without a fluid part are entries without a word, which are skipped when read back.</source>
        <translation>Las preguntas sin parte variable (%1) son entradas sin palabra, que se omiten al volver a leerlas.</translation>
    </message>
    <message>
        <source>A vocabulary file has no wrong choices: the trainer draws its own.</source>
        <translation>Un archivo de vocabulario no tiene opciones incorrectas: el programa de práctica sortea las suyas.</translation>
    </message>
    <message>
        <source>%1 is no QTI item: it begins with &lt;%2&gt;.</source>
        <translation>%1 no es un elemento QTI: empieza con &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>no item</source>
        <translation>sin elemento</translation>
    </message>
    <message>
        <source>%1: the weights of the answers are dropped.</source>
        <translation>%1: se descartan los pesos de las respuestas.</translation>
    </message>
    <message>
        <source>%1 has no item body.</source>
        <translation>%1 no tiene cuerpo de elemento.</translation>
    </message>
    <message>
        <source>%1: the feedback is dropped.</source>
        <translation>%1: se descarta la retroalimentación.</translation>
    </message>
    <message>
        <source>%1: only the first interaction is kept.</source>
        <translation>%1: solo se conserva la primera interacción.</translation>
    </message>
    <message>
        <source>%1 holds no interaction Quorbel reads; it is skipped.</source>
        <translation>%1 no contiene ninguna interacción que Quorbel lea; se omite.</translation>
    </message>
    <message>
        <source>%1: no choice is marked correct; the item is skipped.</source>
        <translation>%1: ninguna opción está marcada como correcta; se omite el elemento.</translation>
    </message>
    <message>
        <source>%1: the item has %2 correct choices; only the first is kept.</source>
        <translation>%1: el elemento tiene %2 opciones correctas; solo se conserva la primera.</translation>
    </message>
    <message>
        <source>%1: the item has no correct answer; it is skipped.</source>
        <translation>%1: el elemento no tiene respuesta correcta; se omite.</translation>
    </message>
    <message>
        <source>%1: a %2 is skipped: Quorbel takes choice and text-entry interactions.</source>
        <translation>%1: se omite una interacción %2: Quorbel admite interacciones de elección y de entrada de texto.</translation>
    </message>
    <message>
        <source>%1: an image is dropped: Quorbel shows text only.</source>
        <translation>%1: se descarta una imagen: Quorbel solo muestra texto.</translation>
    </message>
    <message>
        <source>%1 The item is skipped.</source>
        <extracomment>%1 is why the item cannot be read, one or more whole sentences.</extracomment>
        <translation>%1 Se omite el elemento.</translation>
    </message>
    <message>
        <source>Double quotes in the texts of %1 question(s) are written as single quotes: a field of a Quorbel test cannot hold one.</source>
        <translation>Las comillas dobles de los textos de %1 pregunta(s) se escriben como comillas simples: un campo de una prueba de Quorbel no puede contenerlas.</translation>
    </message>
    <message>
        <source>Double quotes in the title are written as single quotes: a field of a Quorbel test cannot hold one.</source>
        <translation>Las comillas dobles del título se escriben como comillas simples: un campo de una prueba de Quorbel no puede contenerlas.</translation>
    </message>
    <message>
        <source>Only the first %1 questions are read, far more than any test holds; %2 more are left out.</source>
        <translation>Solo se leen las primeras %1 preguntas, muchas más de las que tiene cualquier prueba; se omiten %2 más.</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a file.</source>
        <translation>«%1» es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The title is exactly “EOT”, which would end the test at once: nothing is written.</source>
        <translation>El título es exactamente «EOT», lo que terminaría la prueba de inmediato: no se escribe nada.</translation>
    </message>
    <message>
        <source>A text of question %1 is exactly “EOT”, which would end the test there: nothing is written.</source>
        <translation>Un texto de la pregunta %1 es exactamente «EOT», lo que terminaría la prueba ahí: no se escribe nada.</translation>
    </message>
    <message>
        <source>%1 question(s) whose text is shorter than two characters or reads as an option or an ANSWER line are not written: Aiken cannot hold them (question %2).</source>
        <translation>No se escriben %1 pregunta(s) cuyo texto tiene menos de dos caracteres o se lee como una opción o una línea ANSWER: Aiken no puede contenerlas (pregunta %2).</translation>
    </message>
    <message>
        <source>The file is not UTF-8, as the format asks; it is read as Windows-1252. Check its accented letters.</source>
        <translation>El archivo no está en UTF-8, como pide el formato; se lee como Windows-1252. Revise sus letras acentuadas.</translation>
    </message>
    <message>
        <source>The file holds NUL characters, which no text holds; they are left out.</source>
        <translation>El archivo contiene caracteres NUL, que ningún texto contiene; se dejan fuera.</translation>
    </message>
    <message>
        <source>No blank line parts this question from the one before; it is read as a question of its own.</source>
        <translation>Ninguna línea en blanco separa esta pregunta de la anterior; se lee como una pregunta aparte.</translation>
    </message>
    <message>
        <source>The brackets around the words to fill in of %1 text(s) are dropped; the words are kept.</source>
        <translation>Se descartan los corchetes alrededor de las palabras que completar de %1 texto(s); las palabras se conservan.</translation>
    </message>
    <message>
        <source>KVTML holds words in two languages, not stationary parts: the stationary parts are not written, and read back they are “%1 -&gt; %2: ”.</source>
        <translation>KVTML guarda palabras en dos idiomas, no partes fijas: las partes fijas no se escriben y, al volver a leerlas, son “%1 -&gt; %2: ”.</translation>
    </message>
    <message>
        <source>%1 is in QTI 1.2, which Quorbel does not read: it reads QTI 2.1.</source>
        <translation>%1 está en QTI 1.2, que Quorbel no lee: Quorbel lee QTI 2.1.</translation>
    </message>
    <message>
        <source>%1: a choice inside the text cannot be shown in Quorbel; the item is skipped.</source>
        <translation>%1: una opción dentro del texto no se puede mostrar en Quorbel; se omite el elemento.</translation>
    </message>
    <message>
        <source>%1: a formula (MathML) is written out as the plain characters of its parts.</source>
        <translation>%1: una fórmula (MathML) se escribe como los caracteres simples de sus partes.</translation>
    </message>
    <message>
        <source>its items are in QTI 1.2, which Quorbel does not read: it reads QTI 2.1.</source>
        <translation>sus elementos están en QTI 1.2, que Quorbel no lee: Quorbel lee QTI 2.1.</translation>
    </message>
    <message>
        <source>Question %1 has %2 wrong choices; only the first three are kept.</source>
        <translation>La pregunta %1 tiene %2 opciones incorrectas; solo se conservan las tres primeras.</translation>
    </message>
    <message>
        <source>%1 question(s) without own wrong choices are written with four choices drawn now (seed %2); Quorbel would draw new wrong choices at every attempt, the file keeps these. The others are written with their own.</source>
        <translation>%1 pregunta(s) sin opciones incorrectas propias se escriben con cuatro opciones sorteadas ahora (semilla %2); Quorbel sortearía nuevas opciones incorrectas en cada intento, el archivo conserva estas. Las demás se escriben con las suyas.</translation>
    </message>
    <message>
        <source>The own wrong choices of %1 question(s) are not kept: %2 has no place for them.</source>
        <translation>Las opciones incorrectas propias de %1 pregunta(s) no se conservan: %2 no tiene lugar para ellas.</translation>
    </message>
    <message>
        <source>The categories of %1 question(s) are not kept: %2 has no place for them.</source>
        <translation>Las categorías de %1 pregunta(s) no se conservan: %2 no tiene lugar para ellas.</translation>
    </message>
    <message>
        <source>The time limit and the draw of the test are not kept: %1 has no place for them.</source>
        <translation>El límite de tiempo y el sorteo del test no se conservan: %1 no tiene lugar para ellos.</translation>
    </message>
    <message>
        <source>%1: the item has %2 wrong choices; only the first three are kept.</source>
        <translation>%1: el ítem tiene %2 opciones incorrectas; solo se conservan las tres primeras.</translation>
    </message>
    <message>
        <source>The tests joined have different time limits or draws: the joined test has none.</source>
        <translation>Los tests unidos tienen límites de tiempo o sorteos distintos: el test unido no tiene ninguno.</translation>
    </message>
    <message>
        <source>%1 is no QTI test: it begins with &lt;%2&gt;.</source>
        <translation>%1 no es un test QTI: empieza por &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>The test %1, listed in the manifest, is missing from the package; the categories it may hold are not read.</source>
        <translation>El test %1, listado en el manifiesto, falta en el paquete; las categorías que pueda tener no se leen.</translation>
    </message>
    <message>
        <source>%1 The categories of its items are not read.</source>
        <extracomment>%1 is why the test cannot be read, one or more whole sentences.</extracomment>
        <translation>%1 Las categorías de sus ítems no se leen.</translation>
    </message>
    <message>
        <source>The test %1 refers to the item %2, which is missing from the package.</source>
        <translation>El test %1 remite al ítem %2, que falta en el paquete.</translation>
    </message>
    <message>
        <source>“%1” cannot be read as an Anki deck: %2</source>
        <translation>«%1» no se puede leer como mazo de Anki: %2</translation>
    </message>
    <message>
        <source>its collection has no table “%1”.</source>
        <translation>su colección no tiene la tabla «%1».</translation>
    </message>
    <message>
        <source>its table “%1” is not a plain table, as Anki writes it.</source>
        <translation>su tabla «%1» no es una tabla simple, como las escribe Anki.</translation>
    </message>
    <message>
        <source>its collection holds no note types.</source>
        <translation>su colección no contiene tipos de nota.</translation>
    </message>
    <message>
        <source>its cards cannot be read (%1).</source>
        <translation>sus tarjetas no se pueden leer (%1).</translation>
    </message>
    <message>
        <source>its notes cannot be read (%1).</source>
        <translation>sus notas no se pueden leer (%1).</translation>
    </message>
    <message>
        <source>it holds only a collection in the compressed form of newer Anki versions; export it again with “Support older Anki versions” checked.</source>
        <translation>solo contiene una colección en la forma comprimida de las versiones nuevas de Anki; expórtelo de nuevo con «Support older Anki versions» marcado.</translation>
    </message>
    <message>
        <source>it holds no Anki collection.</source>
        <translation>no contiene ninguna colección de Anki.</translation>
    </message>
    <message>
        <source>its collection is no SQLite database.</source>
        <translation>su colección no es una base de datos SQLite.</translation>
    </message>
    <message>
        <source>Note %1 has no second field to answer with and is skipped.</source>
        <translation>La nota %1 no tiene un segundo campo como respuesta y se omite.</translation>
    </message>
    <message>
        <source>%1 cloze note(s) are skipped: a gap in a text is no multiple-choice question.</source>
        <translation>Se omiten %1 nota(s) de huecos: un hueco en un texto no es una pregunta de opción múltiple.</translation>
    </message>
    <message>
        <source>%1 note(s) of a note type the deck does not describe are skipped.</source>
        <translation>Se omiten %1 nota(s) de un tipo que el mazo no describe.</translation>
    </message>
    <message>
        <source>Only the first %1 notes are read; the others are left out.</source>
        <translation>Solo se leen las primeras %1 notas; las demás se dejan fuera.</translation>
    </message>
    <message>
        <source>Anki deck</source>
        <translation>Mazo de Anki</translation>
    </message>
    <message>
        <source>Quorbel reads %1 files but does not write them.</source>
        <translation>Quorbel lee archivos %1 pero no los escribe.</translation>
    </message>
    <message>
        <source>the deck does not hold it</source>
        <translation>el mazo no contiene el archivo</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>The picture “%1” of note %2 is not kept: %3.</source>
        <translation>La imagen “%1” de la nota %2 no se conserva: %3.</translation>
    </message>
    <message>
        <source>The sound “%1” of note %2 is not kept: %3.</source>
        <translation>El sonido “%1” de la nota %2 no se conserva: %3.</translation>
    </message>
    <message>
        <source>Note %1 asks with more than one picture or sound; only the first picture and the first sound are kept.</source>
        <translation>La nota %1 pregunta con más de una imagen o sonido; solo se conservan la primera imagen y el primer sonido.</translation>
    </message>
    <message>
        <source>The pictures and sounds of the answer of note %1 are not kept: a question shows them, its answer has none.</source>
        <translation>Las imágenes y los sonidos de la respuesta de la nota %1 no se conservan: una pregunta los muestra, su respuesta no tiene.</translation>
    </message>
    <message>
        <source>The file “%1” is larger than %2 MiB, too large to show, and is not kept.</source>
        <translation>El archivo “%1” supera los %2 MiB, es demasiado grande para mostrarlo y no se conserva.</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>el archivo no está</translation>
    </message>
    <message>
        <source>“%1” of question %2 cannot be read (%3) and is not kept.</source>
        <translation>“%1” de la pregunta %2 no se puede leer (%3) y no se conserva.</translation>
    </message>
    <message>
        <source>The pictures of %1 question(s) are not kept: %2 has no place for them (question %3).</source>
        <translation>Las imágenes de %1 pregunta(s) no se conservan: %2 no tiene sitio para ellas (pregunta %3).</translation>
    </message>
    <message>
        <source>The sounds of %1 question(s) are not kept: %2 has no place for them (question %3).</source>
        <translation>Los sonidos de %1 pregunta(s) no se conservan: %2 no tiene sitio para ellos (pregunta %3).</translation>
    </message>
    <message>
        <source>“%1” is not kept: the vocabulary was read from no folder.</source>
        <translation>“%1” no se conserva: el vocabulario no se leyó de ninguna carpeta.</translation>
    </message>
    <message>
        <source>A picture or sound is not kept: %1</source>
        <extracomment>%1 is why, a whole sentence.</extracomment>
        <translation>Una imagen o un sonido no se conserva: %1</translation>
    </message>
    <message>
        <source>The pictures and sounds of the answers of %1 entry(ies) are not kept: a question shows them, its answer has none.</source>
        <translation>Las imágenes y los sonidos de las respuestas de %1 entrada(s) no se conservan: una pregunta los muestra, su respuesta no tiene.</translation>
    </message>
    <message>
        <source>The descriptions of the pictures of %1 question(s) are not kept: KVTML has no place for them.</source>
        <translation>Las descripciones de las imágenes de %1 pregunta(s) no se conservan: KVTML no tiene sitio para ellas.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>el archivo supera los %1 MiB</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>A picture in the question is dropped: Quorbel keeps one picture a question, and only one the file holds.</source>
        <translation>Se descarta una imagen de la pregunta: Quorbel conserva una imagen por pregunta, y solo una que el archivo contenga.</translation>
    </message>
    <message>
        <source>A sound in the question is dropped: Quorbel keeps one sound a question, and only one the file holds.</source>
        <translation>Se descarta un sonido de la pregunta: Quorbel conserva un sonido por pregunta, y solo uno que el archivo contenga.</translation>
    </message>
    <message>
        <source>a matching question</source>
        <translation>una pregunta de emparejamiento</translation>
    </message>
    <message>
        <source>%1: “%2” is missing from the package and is not kept.</source>
        <translation>%1: “%2” falta en el paquete y no se conserva.</translation>
    </message>
    <message>
        <source>%1: “%2” cannot be read (%3) and is not kept.</source>
        <translation>%1: “%2” no se puede leer (%3) y no se conserva.</translation>
    </message>
    <message>
        <source>The pictures and sounds of %1 question(s) are not written: they lie in a folder beside a file, and the output is no file.</source>
        <translation>Las imágenes y los sonidos de %1 pregunta(s) no se escriben: están en una carpeta junto a un archivo, y la salida no es un archivo.</translation>
    </message>
    <message>
        <source>The Anki deck cannot be made: %1</source>
        <translation>No se puede crear el mazo de Anki: %1</translation>
    </message>
    <message>
        <source>its pictures and sounds come to more than %1 MB.</source>
        <translation>sus imágenes y sonidos suman más de %1 MB.</translation>
    </message>
    <message>
        <source>it would be larger than %1 MB.</source>
        <translation>ocuparía más de %1 MB.</translation>
    </message>
    <message>
        <source>Every question is in the category “%1”: read back from the deck, one deck for all is no category.</source>
        <translation>Todas las preguntas están en la categoría “%1”: al volver a leer el mazo, un único mazo para todas no es una categoría.</translation>
    </message>
    <message>
        <source>A basic Anki card has a front and a back: the stationary part is written in front of the fluid part, and read back, it is all fluid part.</source>
        <translation>Una tarjeta básica de Anki tiene anverso y reverso: la parte fija se escribe delante de la parte variable y, al volver a leerla, todo es parte variable.</translation>
    </message>
    <message>
        <source>Anki shows the line breaks and runs of spaces of %1 question(s), but read back from the deck, each is made single spaces.</source>
        <translation>Anki muestra los saltos de línea y las series de espacios de %1 pregunta(s), pero al volver a leer el mazo cada uno queda en un solo espacio.</translation>
    </message>
    <message>
        <source>“::” nests Anki decks: in the categories of %1 question(s) it is written as “:”.</source>
        <translation>“::” anida mazos de Anki: en las categorías de %1 pregunta(s) se escribe como “:”.</translation>
    </message>
    <message>
        <source>Anki asks each card as a question to answer, with no choices to pick from.</source>
        <translation>Anki presenta cada tarjeta como una pregunta para responder, sin opciones entre las que elegir.</translation>
    </message>
    <message>
        <source>a basic Anki card</source>
        <translation>una tarjeta básica de Anki</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Read Me</source>
        <translation>&amp;Léame</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Acerca de</translation>
    </message>
</context>
<context>
    <name>PaperTest</name>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is a capital letter, A for the first version of a paper test.</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Answer key: %1</source>
        <extracomment>%1 is the name of a version of a paper test, such as &quot;Version A&quot;.</extracomment>
        <translation>Clave de respuestas: %1</translation>
    </message>
    <message>
        <source>%1, answer key, page %2 of %3</source>
        <extracomment>The foot of a page of a paper test&apos;s answer key: %1 is the version (&quot;Version A&quot;), %2 the page&apos;s number among the key&apos;s pages, %3 how many pages the key has.</extracomment>
        <translation>%1, clave de respuestas, página %2 de %3</translation>
    </message>
    <message>
        <source>%1, page %2 of %3</source>
        <extracomment>The foot of a page of a paper test: %1 is the version (&quot;Version A&quot;), %2 the page&apos;s number among the version&apos;s pages, %3 how many pages the version has.</extracomment>
        <translation>%1, página %2 de %3</translation>
    </message>
    <message>
        <source>“%1” has no questions to print.</source>
        <extracomment>%1 is the test&apos;s path.</extracomment>
        <translation>«%1» no tiene preguntas que imprimir.</translation>
    </message>
    <message>
        <source>picture not printed</source>
        <translation>imagen no impresa</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>The drawing is larger than a question&apos;s picture may be.</source>
        <translation>El dibujo es más grande de lo que puede ser la imagen de una pregunta.</translation>
    </message>
    <message>
        <source>The drawing is compressed; only a plain drawing can be checked and shown.</source>
        <translation>El dibujo está comprimido; solo un dibujo sin comprimir se puede comprobar y mostrar.</translation>
    </message>
    <message>
        <source>The drawing is not written in UTF-8, the only encoding that can be checked and shown.</source>
        <translation>El dibujo no está escrito en UTF-8, la única codificación que se puede comprobar y mostrar.</translation>
    </message>
    <message>
        <source>The drawing declares entities, which a question&apos;s picture never needs.</source>
        <translation>El dibujo declara entidades, que la imagen de una pregunta nunca necesita.</translation>
    </message>
    <message>
        <source>The drawing refers to a file or an address outside itself.</source>
        <translation>El dibujo remite a un archivo o a una dirección fuera de sí mismo.</translation>
    </message>
    <message>
        <source>The picture file is missing.</source>
        <translation>Falta el archivo de la imagen.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>La imagen no se puede leer: %1</translation>
    </message>
    <message>
        <source>The file is not a picture this program can show.</source>
        <translation>El archivo no es una imagen que este programa pueda mostrar.</translation>
    </message>
    <message>
        <source>The picture is %1 × %2 pixels, more than a question&apos;s picture may be.</source>
        <translation>La imagen mide %1 × %2 píxeles, más de lo que puede medir la imagen de una pregunta.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Take Test</source>
        <translation>Hacer prueba</translation>
    </message>
    <message>
        <source>Quorbel cannot start</source>
        <translation>Quorbel no puede iniciarse</translation>
    </message>
    <message>
        <source>%1

Quorbel keeps its tests and results there and cannot run without it.</source>
        <extracomment>%1 is the operating system&apos;s reason why the data folder cannot be made.</extracomment>
        <translation>%1

Quorbel guarda ahí sus pruebas y resultados y no puede funcionar sin esa carpeta.</translation>
    </message>
    <message>
        <source>Resume Test</source>
        <translation>Reanudar prueba</translation>
    </message>
    <message>
        <source>A test was interrupted: resume it?</source>
        <translation>Se interrumpió una prueba: ¿reanudarla?</translation>
    </message>
    <message>
        <source>Your answers cannot be kept safe in case the program stops: %1 Your test goes on, and its results are saved as usual.</source>
        <extracomment>%1 is the operating system&apos;s reason, a full sentence.</extracomment>
        <translation>Sus respuestas no se pueden proteger por si el programa se detiene: %1 Su prueba continúa y sus resultados se guardan como siempre.</translation>
    </message>
    <message>
        <source>The test was saved as “%1”.</source>
        <translation>La prueba se guardó como “%1”.</translation>
    </message>
    <message>
        <source>Test: %1
Student: %2
Progress: %3
Last answer: %4</source>
        <extracomment>%1 the test&apos;s title, %2 the student&apos;s name, %3 how far it got (&quot;12 of 50 answered, 83.33 %&quot;), %4 when it was last kept.</extracomment>
        <translation>Prueba: %1
Estudiante: %2
Progreso: %3
Última respuesta: %4</translation>
    </message>
    <message>
        <source>The test you were taking is kept: File, Resume Test takes it up again where you left it.</source>
        <translation>La prueba que estaba haciendo se conserva: Archivo, Reanudar prueba la retoma donde la dejó.</translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation>Editar prueba</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <extracomment>Keep the pattern in brackets as it is.</extracomment>
        <translation>Pruebas (*.csv)</translation>
    </message>
</context>
<context>
    <name>QuizSession</name>
    <message>
        <source>“%1” cannot be taken: it has 1 question, and a test needs at least %2 questions.</source>
        <extracomment>%1 is the test&apos;s path, %2 the least number of questions a test needs.</extracomment>
        <translation>“%1” no se puede realizar: tiene 1 pregunta y una prueba necesita al menos %2 preguntas.</translation>
    </message>
    <message numerus="yes">
        <source>“%1” cannot be taken: it has %n questions, and a test needs at least %2 questions.</source>
        <translation>
            <numerusform>“%1” no se puede realizar: tiene %n pregunta y una prueba necesita al menos %2 preguntas.</numerusform>
            <numerusform>“%1” no se puede realizar: tiene %n preguntas y una prueba necesita al menos %2 preguntas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>the file %1 could not be opened: %2</source>
        <translation>no se pudo abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>the file %1 could not be written: %2</source>
        <translation>no se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 could not be created</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file %1 stayed locked by another computer or program for %2 seconds</source>
        <translation>el archivo %1 siguió bloqueado por otro equipo o programa durante %2 segundos</translation>
    </message>
    <message>
        <source>its lock file could not be made</source>
        <translation>no se pudo crear su archivo de bloqueo</translation>
    </message>
    <message>
        <source>Your results were saved in %1, because %2.</source>
        <translation>Sus resultados se guardaron en %1 porque %2.</translation>
    </message>
    <message>
        <source>Your results could not be saved: %1; and %2.</source>
        <translation>No se pudieron guardar sus resultados: %1; y %2.</translation>
    </message>
    <message>
        <source>Your results could not be saved: %1.</source>
        <translation>No se pudieron guardar sus resultados: %1.</translation>
    </message>
    <message>
        <source>its header begins with %1, which is neither BOR nor a question count</source>
        <translation>su encabezado empieza con %1, que no es BOR ni un número de preguntas</translation>
    </message>
    <message>
        <source>its header has %1 of its 5 fields</source>
        <translation>su encabezado tiene %1 de sus 5 campos</translation>
    </message>
    <message>
        <source>line %1: the header has %2 fields instead of 5 and no date in it; the name and title may be cut short</source>
        <translation>línea %1: el encabezado tiene %2 campos en lugar de 5 y ninguna fecha; el nombre y el título pueden estar recortados</translation>
    </message>
    <message>
        <source>line %1: the header has %2 fields instead of 5, as older files have when a name or title holds a comma; they were joined back</source>
        <translation>línea %1: el encabezado tiene %2 campos en lugar de 5, como en archivos antiguos cuando un nombre o título contiene una coma; se volvieron a unir</translation>
    </message>
    <message>
        <source>line %1: a question record has %2 of its 10 fields</source>
        <translation>línea %1: un registro de pregunta tiene %2 de sus 10 campos</translation>
    </message>
    <message>
        <source>line %1: the question number %2 is not a number</source>
        <translation>línea %1: el número de pregunta %2 no es un número</translation>
    </message>
    <message>
        <source>line %1: the result %2 is neither Correct nor Wrong</source>
        <translation>línea %1: el resultado %2 no es ni Correct ni Wrong</translation>
    </message>
    <message>
        <source>line %1: the record has %2 fields instead of 10, as older files have when a text holds a comma; they were joined back where the answers fit</source>
        <translation>línea %1: el registro tiene %2 campos en lugar de 10, como en archivos antiguos cuando un texto contiene una coma; se volvieron a unir donde encajaban las respuestas</translation>
    </message>
    <message>
        <source>line %1: the record has %2 fields instead of 10 and the texts could not be told apart</source>
        <translation>línea %1: el registro tiene %2 campos en lugar de 10 y no se pudieron separar los textos</translation>
    </message>
    <message>
        <source>question %1 of a finished test has no result</source>
        <translation>la pregunta %1 de una prueba terminada no tiene resultado</translation>
    </message>
    <message>
        <source>question %1 has an answer chosen but no result</source>
        <translation>la pregunta %1 tiene una respuesta elegida pero ningún resultado</translation>
    </message>
    <message>
        <source>question %1 is marked Correct, but the answer chosen %2 is not the correct answer %3</source>
        <translation>la pregunta %1 está marcada como Correct, pero la respuesta elegida %2 no es la respuesta correcta %3</translation>
    </message>
    <message>
        <source>question %1 is marked Wrong, but the answer chosen is the correct answer %2</source>
        <translation>la pregunta %1 está marcada como Wrong, pero la respuesta elegida es la respuesta correcta %2</translation>
    </message>
    <message>
        <source>the header score %1 is not a percentage</source>
        <translation>la puntuación del encabezado %1 no es un porcentaje</translation>
    </message>
    <message>
        <source>the header score %1 % does not match the records: %2 of %3 correct is %4 %</source>
        <translation>la puntuación del encabezado %1 % no coincide con los registros: %2 de %3 correctas es %4 %</translation>
    </message>
    <message>
        <source>the header counts %1 questions, but the block has %2</source>
        <translation>el encabezado cuenta %1 preguntas, pero el bloque tiene %2</translation>
    </message>
    <message>
        <source>lines from %1 on belong to no results block and were skipped</source>
        <translation>las líneas desde la %1 no pertenecen a ningún bloque de resultados y se omitieron</translation>
    </message>
    <message>
        <source>the block is cut short: it has no EOR record</source>
        <translation>el bloque está incompleto: no tiene registro EOR</translation>
    </message>
    <message>
        <source>the results block at line %1 was skipped: %2</source>
        <translation>se omitió el bloque de resultados de la línea %1: %2</translation>
    </message>
    <message>
        <source>the results block at line %1 was skipped: it has no question records</source>
        <translation>se omitió el bloque de resultados de la línea %1: no tiene registros de preguntas</translation>
    </message>
    <message>
        <source>%1 is not a results file: no record is followed by the column titles &quot;Question #,Result,...&quot;</source>
        <translation>%1 no es un archivo de resultados: ningún registro va seguido de los títulos de columna &quot;Question #,Result,...&quot;</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is not an ordinary file</source>
        <translation>%1 no se puede leer: no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 was not read: at %2 MB it is far larger than any results file</source>
        <translation>%1 no se leyó: con %2 MB es mucho mayor que cualquier archivo de resultados</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 no se puede abrir: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>%1 was not read: it grew beyond any results file while being read</source>
        <translation>%1 no se leyó: creció más allá de cualquier archivo de resultados mientras se leía</translation>
    </message>
    <message>
        <source>%1 is not a results file: it is empty</source>
        <translation>%1 no es un archivo de resultados: está vacío</translation>
    </message>
    <message>
        <source>line %1: a double quote opens a field and is not closed before the block ends; the field was read to the end of its line</source>
        <translation>línea %1: unas comillas dobles abren un campo y no se cierran antes de que termine el bloque; el campo se leyó hasta el final de su línea</translation>
    </message>
    <message numerus="yes">
        <source>%n records, the first on line %1, have a double quote that opens a field and is not closed before the block ends; each such field was read to the end of its line</source>
        <translation>
            <numerusform>%n registro, en la línea %1, tiene unas comillas dobles que abren un campo y no se cierran antes de que termine el bloque; ese campo se leyó hasta el final de su línea</numerusform>
            <numerusform>%n registros, el primero en la línea %1, tienen unas comillas dobles que abren un campo y no se cierran antes de que termine el bloque; cada uno de esos campos se leyó hasta el final de su línea</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, the first on line %1, have more than 10 fields, as older files have when a text holds a comma; they were joined back where the answers fit</source>
        <translation>
            <numerusform>%n registro, en la línea %1, tiene más de 10 campos, como en archivos antiguos cuando un texto contiene una coma; se volvieron a unir donde encajaban las respuestas</numerusform>
            <numerusform>%n registros, el primero en la línea %1, tienen más de 10 campos, como en archivos antiguos cuando un texto contiene una coma; se volvieron a unir donde encajaban las respuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records, the first on line %1, have more than 10 fields and their texts could not be told apart</source>
        <translation>
            <numerusform>%n registro, en la línea %1, tiene más de 10 campos y no se pudieron separar sus textos</numerusform>
            <numerusform>%n registros, el primero en la línea %1, tienen más de 10 campos y no se pudieron separar sus textos</numerusform>
        </translation>
    </message>
    <message>
        <source>question %1 is numbered %2, not in order from 1 as the results are written; a double quote left open may have run records together</source>
        <translation>la pregunta %1 tiene el número %2, no en orden desde 1 como se escriben los resultados; unas comillas dobles sin cerrar pueden haber juntado registros</translation>
    </message>
    <message>
        <source>no new file could be made in %1</source>
        <translation>no se pudo crear ningún archivo nuevo en %1</translation>
    </message>
</context>
<context>
    <name>ResultsServer</name>
    <message>
        <source>the folder cannot be created</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>%1 is no attempt waiting for the server</source>
        <translation>%1 no es un intento que espere al servidor</translation>
    </message>
    <message>
        <source>%1 cannot be removed</source>
        <translation>%1 no se puede eliminar</translation>
    </message>
    <message>
        <source>“%1” is no results server: write postgresql://user@host/database.</source>
        <translation>“%1” no es un servidor de resultados: escriba postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>The results server’s address holds a password. Put the password in the PostgreSQL password file (~/.pgpass) or the program’s settings instead, never in the address.</source>
        <translation>La dirección del servidor de resultados contiene una contraseña. Ponga la contraseña en el archivo de contraseñas de PostgreSQL (~/.pgpass) o en los ajustes del programa, nunca en la dirección.</translation>
    </message>
    <message>
        <source>“%1” is no port of a results server.</source>
        <translation>“%1” no es un puerto de servidor de resultados.</translation>
    </message>
    <message>
        <source>The results server’s address has an option Quorbel does not know: “%1”.</source>
        <translation>La dirección del servidor de resultados tiene una opción que Quorbel no conoce: “%1”.</translation>
    </message>
    <message>
        <source>The results server’s address needs a user, a host and a database: postgresql://user@host/database.</source>
        <translation>La dirección del servidor de resultados necesita un usuario, un host y una base de datos: postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>“%1” is no sslmode: use require, verify-ca or verify-full.</source>
        <translation>“%1” no es un sslmode: use require, verify-ca o verify-full.</translation>
    </message>
    <message>
        <source>Qt’s PostgreSQL driver (QPSQL) is not installed, so the results server cannot be reached.</source>
        <translation>El controlador PostgreSQL de Qt (QPSQL) no está instalado, así que no se puede llegar al servidor de resultados.</translation>
    </message>
    <message>
        <source>The results server %1 cannot be reached: %2</source>
        <translation>No se puede llegar al servidor de resultados %1: %2</translation>
    </message>
    <message>
        <source>The results server refused to set up: %1 (in %2)</source>
        <translation>El servidor de resultados rechazó la configuración: %1 (en %2)</translation>
    </message>
    <message>
        <source>The results server’s tables are of version %1, newer than this program knows (%2): update Quorbel.</source>
        <translation>Las tablas del servidor de resultados son de la versión %1, más nueva de lo que conoce este programa (%2): actualice Quorbel.</translation>
    </message>
    <message>
        <source>the file is too large to be results</source>
        <translation>el archivo es demasiado grande para ser de resultados</translation>
    </message>
    <message>
        <source>%1, line %2: no results block to send</source>
        <translation>%1, línea %2: ningún bloque de resultados que enviar</translation>
    </message>
    <message>
        <source>%1: no test in progress to send</source>
        <translation>%1: ninguna prueba en curso que enviar</translation>
    </message>
</context>
<context>
    <name>Snapshot</name>
    <message>
        <source>“%1” cannot be resumed: %2.</source>
        <translation>“%1” no se puede reanudar: %2.</translation>
    </message>
    <message>
        <source>a completed test</source>
        <translation>una prueba terminada</translation>
    </message>
    <message>
        <source>saved before any test</source>
        <translation>guardada antes de cualquier prueba</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it no longer holds the saved test listed at line %1; it has changed since the list was made</source>
        <translation>ya no contiene la prueba guardada que figuraba en la línea %1; ha cambiado desde que se hizo la lista</translation>
    </message>
    <message>
        <source>the block at line %1 holds the results of a completed test, not a saved one</source>
        <translation>el bloque de la línea %1 contiene los resultados de una prueba terminada, no de una guardada</translation>
    </message>
    <message>
        <source>the block at line %1 was saved before any test was loaded</source>
        <translation>el bloque de la línea %1 se guardó antes de cargar ninguna prueba</translation>
    </message>
    <message>
        <source>it holds %1 questions, more than a test can have</source>
        <translation>contiene %1 preguntas, más de las que puede tener una prueba</translation>
    </message>
    <message>
        <source>the header counts %1 questions, but the block has %2</source>
        <translation>el encabezado cuenta %1 preguntas, pero el bloque tiene %2</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>la pregunta %1</translation>
    </message>
    <message>
        <source>the record of %1 is numbered %2</source>
        <translation>el registro de %1 tiene el número %2</translation>
    </message>
    <message>
        <source>%1 is marked although an earlier question is not, and questions are marked in order</source>
        <translation>%1 está marcada aunque una pregunta anterior no lo está, y las preguntas se marcan en orden</translation>
    </message>
    <message>
        <source>%1 has an answer chosen but no result</source>
        <translation>%1 tiene una respuesta elegida pero ningún resultado</translation>
    </message>
    <message>
        <source>%1 does not offer its correct answer “%2” among its choices</source>
        <translation>%1 no ofrece su respuesta correcta “%2” entre sus opciones</translation>
    </message>
    <message>
        <source>%1 has an empty choice before a filled one</source>
        <translation>%1 tiene una opción vacía antes de una llena</translation>
    </message>
    <message>
        <source>%1 offers the choice “%2” twice</source>
        <translation>%1 ofrece la opción “%2” dos veces</translation>
    </message>
    <message>
        <source>the answer chosen for %1, “%2”, is not among its choices</source>
        <translation>la respuesta elegida para %1, “%2”, no está entre sus opciones</translation>
    </message>
    <message>
        <source>%1 is marked %2, but the answer chosen “%3” is %4</source>
        <translation>%1 está marcada como %2, pero la respuesta elegida “%3” %4</translation>
    </message>
    <message>
        <source>not its answer</source>
        <translation>no es su respuesta</translation>
    </message>
    <message>
        <source>its answer</source>
        <translation>es su respuesta</translation>
    </message>
    <message>
        <source>the header score “%1” does not match the records: %2 of %3 correct is %4 %</source>
        <translation>la puntuación del encabezado “%1” no coincide con los registros: %2 de %3 correctas es %4 %</translation>
    </message>
    <message>
        <source>%1 of %2 answered</source>
        <extracomment>How far a saved attempt got, in the list of attempts to resume: &quot;2 of 6 answered&quot;.</extracomment>
        <translation>%1 de %2 respondidas</translation>
    </message>
    <message>
        <source>, %1 %</source>
        <extracomment>The score that follows how far an attempt got: &quot;2 of 6 answered, 50 %&quot;.</extracomment>
        <translation>, %1 %</translation>
    </message>
    <message>
        <source>saved with no test loaded</source>
        <translation>guardado sin ninguna prueba cargada</translation>
    </message>
    <message>
        <source>the block at line %1 was saved while no test was loaded</source>
        <translation>el bloque de la línea %1 se guardó cuando no había ninguna prueba cargada</translation>
    </message>
    <message>
        <source>The saved test in “%1” stays listed: %2.</source>
        <translation>La prueba guardada en “%1” sigue en la lista: %2.</translation>
    </message>
    <message>
        <source>it stayed locked by another program</source>
        <translation>siguió bloqueado por otro programa</translation>
    </message>
    <message>
        <source>it no longer holds the saved test listed at line %1</source>
        <translation>ya no contiene la prueba guardada que figuraba en la línea %1</translation>
    </message>
    <message>
        <source>it no longer holds the test saved at %1</source>
        <translation>ya no contiene el test guardado a las %1</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source>%1 is not read: at more than %2 MiB it is far larger than any test.</source>
        <translation>%1 no se lee: con más de %2 MiB es mucho mayor que cualquier prueba.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: there is no such file.</source>
        <translation>%1 no se puede abrir: no existe ese archivo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is a folder, not a file.</source>
        <translation>%1 no se puede abrir: es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: it is not an ordinary file.</source>
        <translation>%1 no se puede abrir: no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 no se puede abrir: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>%1 is not a test file: it is empty.</source>
        <translation>%1 no es un archivo de prueba: está vacío.</translation>
    </message>
    <message>
        <source>%1 is not a test file: its first record does not begin with BOT.</source>
        <translation>%1 no es un archivo de prueba: su primer registro no empieza con BOT.</translation>
    </message>
    <message>
        <source>%1 leaves the test&apos;s folder; only files in it or below it are taken.</source>
        <translation>%1 sale de la carpeta del test; solo se toman archivos dentro de ella o por debajo.</translation>
    </message>
    <message>
        <source>%1 is not there.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a file that can be read.</source>
        <translation>%1 no es un archivo que se pueda leer.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, too large to show.</source>
        <translation>%1 supera los %2 MiB, demasiado grande para mostrarlo.</translation>
    </message>
</context>
<context>
    <name>Transfer</name>
    <message>
        <source>%1: line %2: %3</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the line number in the file; %3 the message.</extracomment>
        <translation>%1: línea %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the message.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Question files (*.xml *.gift *.txt *.tsv *.csv *.kvtml *.zip *.apkg);;All files (*)</source>
        <extracomment>Keep the patterns in brackets as they are.</extracomment>
        <translation>Archivos de preguntas (*.xml *.gift *.txt *.tsv *.csv *.kvtml *.zip *.apkg);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>quorbel::AboutBox</name>
    <message>
        <source>About the Author</source>
        <translation>Acerca del autor</translation>
    </message>
    <message>
        <source>Quorbel, by The Quorbel developers</source>
        <translation>Quorbel, de sus desarrolladores</translation>
    </message>
    <message>
        <source>Revision:  D040810</source>
        <translation>Revisión:  D040810</translation>
    </message>
    <message>
        <source>Welcome to Quorbel! Free software under the GNU General Public License, GPL-3.0-or-later.</source>
        <translation>¡Bienvenido a Quorbel! Software libre bajo la licencia GNU GPL, GPL-3.0-or-later.</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Thank you in advance for any support you can give.</source>
        <translation>Gracias de antemano por cualquier apoyo.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
</context>
<context>
    <name>quorbel::AnswerPanel</name>
    <message>
        <source>Answer %1: %2</source>
        <translation>Respuesta %1: %2</translation>
    </message>
    <message>
        <source>Your answer, right</source>
        <translation>Su respuesta, correcta</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Your answer, wrong</source>
        <translation>Su respuesta, incorrecta</translation>
    </message>
    <message>
        <source>Answer %1 of %2: %3</source>
        <translation>Respuesta %1 de %2: %3</translation>
    </message>
</context>
<context>
    <name>quorbel::AttemptsModel</name>
    <message>
        <source>unfinished, %1 of %2 answered</source>
        <translation>no, %1 de %2 respondidas</translation>
    </message>
</context>
<context>
    <name>quorbel::ClassResultsWindow</name>
    <message>
        <source>Class Results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Carpetas:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Test:</source>
        <translation>Prueba:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>any student</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>Statistics count:</source>
        <translation>Estadísticas de:</translation>
    </message>
    <message>
        <source>Which attempts of each student the test and question statistics count; the first is the usual choice.</source>
        <translation>Qué intentos de cada estudiante cuentan en las estadísticas de la prueba y de las preguntas; lo habitual es el primer intento.</translation>
    </message>
    <message>
        <source>first attempts</source>
        <translation>primeros intentos</translation>
    </message>
    <message>
        <source>last attempts</source>
        <translation>últimos intentos</translation>
    </message>
    <message>
        <source>best attempts</source>
        <translation>mejores intentos</translation>
    </message>
    <message>
        <source>all attempts</source>
        <translation>todos los intentos</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>&amp;Attempts as CSV...</source>
        <translation>&amp;Intentos como CSV...</translation>
    </message>
    <message>
        <source>&amp;Questions as CSV...</source>
        <translation>&amp;Preguntas como CSV...</translation>
    </message>
    <message>
        <source>&amp;HTML report...</source>
        <translation>Informe &amp;HTML...</translation>
    </message>
    <message>
        <source>&amp;PDF report...</source>
        <translation>Informe P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Attempts</source>
        <translation>&amp;Intentos</translation>
    </message>
    <message>
        <source>Choose a question to see the answers it offered.</source>
        <translation>Elija una pregunta para ver las respuestas que ofreció.</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Preguntas</translation>
    </message>
    <message>
        <source>Test s&amp;ummary</source>
        <translation>&amp;Resumen de la prueba</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Estudiante:</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>P&amp;untuaciones</translation>
    </message>
    <message>
        <source>Press Load to read the results files below the folders.</source>
        <translation>Pulse Cargar para leer los archivos de resultados de las carpetas y sus subcarpetas.</translation>
    </message>
    <message>
        <source>Name a folder to read the results from.</source>
        <translation>Indique una carpeta de la que leer los resultados.</translation>
    </message>
    <message>
        <source>Looking for results files...</source>
        <translation>Buscando archivos de resultados...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Reading results file %1 of %2...</source>
        <translation>Leyendo el archivo de resultados %1 de %2...</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts read from %1 results files</source>
        <extracomment>%1 is the number of results files; more may follow: &quot;; 2 flagged (see the Flag column)&quot;.</extracomment>
        <translation>
            <numerusform>%n intento leído de %1 archivos de resultados</numerusform>
            <numerusform>%n intentos leídos de %1 archivos de resultados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n flagged (see the Flag column)</source>
        <translation>
            <numerusform>; %n con aviso (vea la columna Aviso)</numerusform>
            <numerusform>; %n con aviso (vea la columna Aviso)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n skipped (point here for the reasons)</source>
        <translation>
            <numerusform>; %n omitido (señale aquí para ver los motivos)</numerusform>
            <numerusform>; %n omitidos (señale aquí para ver los motivos)</numerusform>
        </translation>
    </message>
    <message>
        <source>All tests</source>
        <translation>Todas las pruebas</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>Most confused answers (correct ← picked instead):
</source>
        <translation>Respuestas más confundidas (correcta ← elegida en su lugar):
</translation>
    </message>
    <message>
        <source>Answers offered in “%1” (correct: %2)%3</source>
        <translation>Respuestas ofrecidas en “%1” (correcta: %2)%3</translation>
    </message>
    <message>
        <source>; flags: %1</source>
        <translation>; avisos: %1</translation>
    </message>
    <message>
        <source>%1: %2 finished attempts; mean %3, median %4, lowest %5, highest %6</source>
        <translation>%1: %2 intentos terminados; media %3, mediana %4, mínima %5, máxima %6</translation>
    </message>
    <message>
        <source>Scores of finished attempts</source>
        <translation>Puntuaciones de los intentos terminados</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>(choose a student)</source>
        <translation>(elija un estudiante)</translation>
    </message>
    <message>
        <source>One student&apos;s scores over time</source>
        <translation>Puntuaciones de un estudiante a lo largo del tiempo</translation>
    </message>
    <message>
        <source>%1 over time</source>
        <translation>%1 a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Score %</source>
        <translation>Puntuación %</translation>
    </message>
    <message>
        <source>Answers: %1, %2</source>
        <translation>Respuestas: %1, %2</translation>
    </message>
    <message>
        <source>%1 - %2 - %3 - %4 of %5 correct, %6</source>
        <translation>%1 - %2 - %3 - %4 de %5 correctas, %6</translation>
    </message>
    <message>
        <source>score %1 % (finished)</source>
        <translation>puntuación %1 % (terminado)</translation>
    </message>
    <message>
        <source>Flagged: %1</source>
        <translation>Con aviso: %1</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Chosen answer</source>
        <translation>Respuesta elegida</translation>
    </message>
    <message>
        <source>Right or wrong</source>
        <translation>Correcta o incorrecta</translation>
    </message>
    <message>
        <source>Not answered</source>
        <translation>Sin responder</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Incorrecta</translation>
    </message>
    <message>
        <source>Folder of results files</source>
        <translation>Carpeta de archivos de resultados</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The attempts were saved in %1.</source>
        <translation>Los intentos se guardaron en %1.</translation>
    </message>
    <message>
        <source>The questions were saved in %1.</source>
        <translation>Las preguntas se guardaron en %1.</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Páginas web (*.html)</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>El informe se guardó en %1.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Reading the results files</source>
        <translation>Lectura de los archivos de resultados</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Shows only the attempts of names holding this text</source>
        <translation>Muestra solo los intentos de los nombres que contienen este texto</translation>
    </message>
    <message>
        <source>Clear the name</source>
        <translation>Borrar el nombre</translation>
    </message>
    <message>
        <source>Statistics count</source>
        <translation>Estadísticas de</translation>
    </message>
    <message>
        <source>Class results views</source>
        <translation>Vistas de los resultados de la clase</translation>
    </message>
    <message>
        <source>Enter or a double-click shows the answers of an attempt</source>
        <translation>Intro o un doble clic muestra las respuestas de un intento</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Answers offered</source>
        <translation>Respuestas ofrecidas</translation>
    </message>
    <message>
        <source>Test summary</source>
        <translation>Resumen de la prueba</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Estudiante</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts read from %1 results files before loading was cancelled</source>
        <extracomment>%1 is the number of results files; more may follow: &quot;; 2 flagged (see the Flag column)&quot;.</extracomment>
        <translation>
            <numerusform>%n intento leído de %1 archivos de resultados antes de que se cancelara la carga</numerusform>
            <numerusform>%n intentos leídos de %1 archivos de resultados antes de que se cancelara la carga</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>no score (finished, no question marked)</source>
        <translation>sin puntuación (terminado, ninguna pregunta calificada)</translation>
    </message>
    <message>
        <source>Most confused answers</source>
        <translation>Respuestas más confundidas</translation>
    </message>
    <message>
        <source>Each bar of the chart is 10 % wide; the last takes 100 %.</source>
        <translation>Cada barra del gráfico abarca 10 %; la última incluye 100 %.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the answers as a screen reader reads it: the column&apos;s title, then the cell.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Grades for Moodle...</source>
        <translation>&amp;Calificaciones para Moodle...</translation>
    </message>
    <message>
        <source>The grades were saved in %1.</source>
        <translation>Las calificaciones se guardaron en %1.</translation>
    </message>
    <message>
        <source>Every results file in or below these folders is read; separate folders with a semicolon. A results server is read when named here as postgresql://user@host/database.</source>
        <translation>Se leen todos los archivos de resultados de estas carpetas y sus subcarpetas; separe las carpetas con punto y coma. Se lee un servidor de resultados cuando se indica aquí como postgresql://user@host/database.</translation>
    </message>
    <message>
        <source>Results &amp;Server</source>
        <translation>&amp;Servidor de resultados</translation>
    </message>
    <message>
        <source>Reads the attempts on the results server of the program&apos;s settings.</source>
        <translation>Lee los intentos del servidor de resultados de los ajustes del programa.</translation>
    </message>
    <message>
        <source>&amp;Waiting Attempts...</source>
        <translation>Intentos pen&amp;dientes...</translation>
    </message>
    <message>
        <source>Send &amp;Now</source>
        <translation>Enviar a&amp;hora</translation>
    </message>
    <message>
        <source>Sends the waiting attempts to the results server now.</source>
        <translation>Envía ahora los intentos pendientes al servidor de resultados.</translation>
    </message>
    <message>
        <source>Every attempt of this computer has reached the results server.</source>
        <translation>Todos los intentos de este ordenador han llegado al servidor de resultados.</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts of this computer wait for the results server</source>
        <translation>
            <numerusform>%n intento de este ordenador espera al servidor de resultados</numerusform>
            <numerusform>%n intentos de este ordenador esperan al servidor de resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>; sending...</source>
        <translation>; enviando...</translation>
    </message>
    <message>
        <source>Attempts Waiting for the Results Server</source>
        <translation>Intentos pendientes del servidor de resultados</translation>
    </message>
    <message>
        <source>not tried yet</source>
        <translation>aún no intentado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Why the last sending failed</source>
        <translation>Por qué falló el último envío</translation>
    </message>
    <message>
        <source>Reading the attempts on the results server...</source>
        <translation>Leyendo los intentos del servidor de resultados...</translation>
    </message>
    <message>
        <source>Cannot read the results server: %1</source>
        <translation>No se puede leer el servidor de resultados: %1</translation>
    </message>
    <message>
        <source>Attempts in &amp;Progress...</source>
        <translation>Intentos en curs&amp;o...</translation>
    </message>
    <message>
        <source>Nobody was taking a test when the results server was read.</source>
        <translation>Nadie estaba haciendo una prueba cuando se leyó el servidor de resultados.</translation>
    </message>
    <message numerus="yes">
        <source>Tests being taken when the results server was read: %n.</source>
        <translation>
            <numerusform>Pruebas en curso cuando se leyó el servidor de resultados: %n.</numerusform>
            <numerusform>Pruebas en curso cuando se leyó el servidor de resultados: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempts in Progress</source>
        <translation>Intentos en curso</translation>
    </message>
    <message>
        <source>How far</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Last heard of</source>
        <translation>Última noticia</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Enviado por</translation>
    </message>
    <message>
        <source>Reading attempt %1 of %2 on the results server...</source>
        <translation>Leyendo el intento %1 de %2 del servidor de resultados...</translation>
    </message>
</context>
<context>
    <name>quorbel::CombineTests</name>
    <message>
        <source>Combine Tests</source>
        <translation>Combinar pruebas</translation>
    </message>
    <message>
        <source>New Test Name</source>
        <translation>Nombre de la nueva prueba</translation>
    </message>
    <message>
        <source>( saved in &quot;%1&quot; folder )</source>
        <translation>( se guarda en la carpeta &quot;%1&quot; )</translation>
    </message>
    <message>
        <source>( characters not allowed:   \/:*?&quot;&lt;&gt;|   )</source>
        <translation>( caracteres no permitidos:   \/:*?&quot;&lt;&gt;|   )</translation>
    </message>
    <message>
        <source>Total Questions :</source>
        <translation>Total de preguntas :</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Quitar seleccionadas</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Pruebas (*.csv)</translation>
    </message>
    <message>
        <source>Start Combine</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>These listed tests added no questions:
%1</source>
        <translation>Estas pruebas de la lista no añadieron ninguna pregunta:
%1</translation>
    </message>
    <message>
        <source>%1

Your list of tests is kept.</source>
        <translation>%1

Su lista de pruebas se conserva.</translation>
    </message>
    <message>
        <source>%1

Your list of tests is kept. Make sure the folder &quot;%2&quot; exists and can be written to, or try another test name, then press Start Combine again.</source>
        <translation>%1

Su lista de pruebas se conserva. Asegúrese de que la carpeta &quot;%2&quot; existe y se puede escribir en ella, o elija otro nombre de prueba, y pulse de nuevo Combinar.</translation>
    </message>
    <message>
        <source>Combined test not saved</source>
        <translation>Prueba combinada no guardada</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Another?</source>
        <translation>¿Otra?</translation>
    </message>
    <message numerus="yes">
        <source>The combined test was saved as &quot;%1&quot; with %n questions.</source>
        <translation>
            <numerusform>La prueba combinada se guardó como &quot;%1&quot; con %n pregunta.</numerusform>
            <numerusform>La prueba combinada se guardó como &quot;%1&quot; con %n preguntas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Combined test saved</source>
        <translation>Prueba combinada guardada</translation>
    </message>
    <message>
        <source>Some tests left out</source>
        <translation>Algunas pruebas quedaron fuera</translation>
    </message>
    <message>
        <source>New test name</source>
        <translation>Nombre de la nueva prueba</translation>
    </message>
    <message>
        <source>Characters not allowed: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Caracteres no permitidos: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Total questions</source>
        <translation>Total de preguntas</translation>
    </message>
    <message>
        <source>Tests added</source>
        <translation>Pruebas añadidas</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>The test checker found:
%1</source>
        <extracomment>%1 is the list of what the checker found, one item a line.</extracomment>
        <translation>El verificador de pruebas encontró:
%1</translation>
    </message>
</context>
<context>
    <name>quorbel::EditTestWindow</name>
    <message>
        <source>%1: row %2: %3</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the row of the table; %3 the message.</extracomment>
        <translation>%1: fila %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;note&quot;, &quot;warning&quot; or &quot;error&quot;; %2 the message.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Edit Test</source>
        <translation>Editar prueba</translation>
    </message>
    <message>
        <source>Save Test As</source>
        <translation>Guardar prueba como</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Pruebas (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Shown in the time limit box when the test has none.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source> min</source>
        <extracomment>After the number of minutes in the time limit box.</extracomment>
        <translation> min</translation>
    </message>
    <message>
        <source>Time li&amp;mit:</source>
        <translation>&amp;Límite de tiempo:</translation>
    </message>
    <message>
        <source>all questions</source>
        <extracomment>Shown in the draw box when every attempt has all the questions.</extracomment>
        <translation>todas las preguntas</translation>
    </message>
    <message>
        <source>&amp;Draw:</source>
        <translation>&amp;Sorteo:</translation>
    </message>
    <message>
        <source>per &amp;category</source>
        <translation>por &amp;categoría</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>Añadir &amp;fila</translation>
    </message>
    <message>
        <source>Delete &amp;Row</source>
        <translation>El&amp;iminar fila</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>What the test checker fi&amp;nds:</source>
        <translation>Lo que e&amp;ncuentra el verificador de pruebas:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Eliminar fila</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Time limit in minutes</source>
        <translation>Límite de tiempo en minutos</translation>
    </message>
    <message>
        <source>None when 0</source>
        <translation>Sin límite si es 0</translation>
    </message>
    <message>
        <source>Questions drawn for each attempt</source>
        <translation>Preguntas sorteadas para cada intento</translation>
    </message>
    <message>
        <source>All questions when 0</source>
        <translation>Todas las preguntas si es 0</translation>
    </message>
    <message>
        <source>Draw per category</source>
        <translation>Sorteo por categoría</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>A row per question. Insert adds a row, Ctrl+Delete deletes one, Alt+Up and Alt+Down move one.</source>
        <translation>Una fila por pregunta. Insert añade una fila, Ctrl+Supr elimina una, Alt+Arriba y Alt+Abajo mueven una.</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Enter on a finding about a row selects that row.</source>
        <translation>Intro sobre una observación de una fila selecciona esa fila.</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Añadir fila</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Adds an empty row below the current one (Insert)</source>
        <translation>Añade una fila vacía debajo de la actual (Insert)</translation>
    </message>
    <message>
        <source>Deletes the current row (Ctrl+Delete)</source>
        <translation>Elimina la fila actual (Ctrl+Supr)</translation>
    </message>
    <message>
        <source>Moves the current row up (Alt+Up)</source>
        <translation>Sube la fila actual (Alt+Arriba)</translation>
    </message>
    <message>
        <source>Moves the current row down (Alt+Down)</source>
        <translation>Baja la fila actual (Alt+Abajo)</translation>
    </message>
    <message>
        <source>Saves the test (Ctrl+S)</source>
        <translation>Guarda la prueba (Ctrl+S)</translation>
    </message>
    <message>
        <source>Test not saved</source>
        <translation>Prueba no guardada</translation>
    </message>
    <message>
        <source>%1

Change that, then save again.</source>
        <translation>%1

Corríjalo y vuelva a guardar.</translation>
    </message>
    <message>
        <source>%1

Your changes are still here, and the file is as it was.</source>
        <extracomment>%1 says which file and the operating system&apos;s reason.</extracomment>
        <translation>%1

Sus cambios siguen aquí y el archivo está como estaba.</translation>
    </message>
    <message>
        <source>The test</source>
        <translation>La prueba</translation>
    </message>
    <message>
        <source>%1 has changes that are not saved. Save them?</source>
        <extracomment>%1 is the test&apos;s file name.</extracomment>
        <translation>%1 tiene cambios sin guardar. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1[*] – Edit Test</source>
        <extracomment>%1 is the file name of the test; [*] stands where a mark for unsaved changes goes.</extracomment>
        <translation>%1[*] – Editar prueba</translation>
    </message>
    <message>
        <source>The checker finds nothing to mend.</source>
        <translation>El verificador no encuentra nada que corregir.</translation>
    </message>
    <message>
        <source>“%1” cannot be read: %2</source>
        <extracomment>%1 is the path of a picture or sound, %2 the system&apos;s reason.</extracomment>
        <translation>“%1” no se puede leer: %2</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be made.</source>
        <extracomment>%1 is the path of the folder beside the test.</extracomment>
        <translation>No se puede crear la carpeta “%1”.</translation>
    </message>
    <message>
        <source>Choose Picture</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.bmp *.webp *.svg)</translation>
    </message>
    <message>
        <source>Choose Sound</source>
        <translation>Elegir sonido</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a)</source>
        <translation>Sonidos (*.wav *.mp3 *.ogg *.oga *.opus *.flac *.m4a)</translation>
    </message>
    <message>
        <source>Picture and sound</source>
        <translation>Imagen y sonido</translation>
    </message>
    <message>
        <source>Choose &amp;Picture...</source>
        <translation>Elegir i&amp;magen...</translation>
    </message>
    <message>
        <source>Remo&amp;ve Picture</source>
        <translation>&amp;Quitar imagen</translation>
    </message>
    <message>
        <source>Descr&amp;iption:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <source>Choose S&amp;ound...</source>
        <translation>Elegir s&amp;onido...</translation>
    </message>
    <message>
        <source>Remove Sound</source>
        <translation>Quitar sonido</translation>
    </message>
    <message>
        <source>Picture of the selected question</source>
        <translation>Imagen de la pregunta seleccionada</translation>
    </message>
    <message>
        <source>Remove Picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Picture description</source>
        <translation>Descripción de la imagen</translation>
    </message>
    <message>
        <source>What the picture shows, for students who cannot see it</source>
        <translation>Lo que muestra la imagen, para quienes no pueden verla</translation>
    </message>
    <message>
        <source>A picture from elsewhere is copied into a folder beside the test</source>
        <translation>Una imagen de otro lugar se copia en una carpeta junto a la prueba</translation>
    </message>
    <message>
        <source>A sound from elsewhere is copied into a folder beside the test</source>
        <translation>Un sonido de otro lugar se copia en una carpeta junto a la prueba</translation>
    </message>
    <message>
        <source>Take pictures and sounds along</source>
        <translation>Llevar consigo las imágenes y los sonidos</translation>
    </message>
    <message>
        <source>Picture not taken</source>
        <translation>Imagen no admitida</translation>
    </message>
    <message>
        <source>Sound not taken</source>
        <translation>Sonido no admitido</translation>
    </message>
    <message>
        <source>Save the test first: its pictures and sounds are kept in a folder beside it.</source>
        <translation>Guarde antes la prueba: sus imágenes y sonidos se guardan en una carpeta junto a ella.</translation>
    </message>
    <message>
        <source>“%1” is not a file that can be read.</source>
        <extracomment>%1 is the path of the file chosen.</extracomment>
        <translation>“%1” no es un archivo que se pueda leer.</translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB, too large to show or play in a test.</source>
        <extracomment>%1 is the path of the file chosen, %2 the largest size taken in megabytes.</extracomment>
        <translation>“%1” supera los %2 MB, es demasiado grande para mostrarlo o reproducirlo en una prueba.</translation>
    </message>
    <message>
        <source>“%1” cannot be shown: %2</source>
        <extracomment>%1 is the path of the file chosen, %2 why it cannot be shown.</extracomment>
        <translation>“%1” no se puede mostrar: %2</translation>
    </message>
    <message>
        <source>Replace &amp;Picture...</source>
        <translation>Reemplazar i&amp;magen...</translation>
    </message>
    <message>
        <source>Replace S&amp;ound...</source>
        <translation>Reemplazar s&amp;onido...</translation>
    </message>
    <message>
        <source>No sound</source>
        <extracomment>%1 is the sound&apos;s file name.</extracomment>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>Sound: %1</source>
        <translation>Sonido: %1</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>quorbel::ExportTestWindow</name>
    <message>
        <source>Export Test</source>
        <translation>Exportar prueba</translation>
    </message>
    <message>
        <source>No test picked.</source>
        <translation>Ninguna prueba elegida.</translation>
    </message>
    <message>
        <source>Pick &amp;Test...</source>
        <translation>Elegir &amp;prueba...</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>&amp;Matching questions, one per stationary part (Moodle XML, GIFT)</source>
        <translation>Preguntas de &amp;emparejamiento, una por parte fija (Moodle XML, GIFT)</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Pruebas (*.csv)</translation>
    </message>
    <message numerus="yes">
        <source>%1 → %2 (%3): %n question(s) written.</source>
        <translation>
            <numerusform>%1 → %2 (%3): %n pregunta escrita.</numerusform>
            <numerusform>%1 → %2 (%3): %n preguntas escritas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Export report</source>
        <translation>Informe de exportación</translation>
    </message>
    <message>
        <source>The test to export</source>
        <translation>La prueba que se exporta</translation>
    </message>
</context>
<context>
    <name>quorbel::FileBrowser</name>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Enter or a double-click opens a folder</source>
        <translation>Intro o un doble clic abre una carpeta</translation>
    </message>
    <message>
        <source>Test files</source>
        <translation>Archivos de prueba</translation>
    </message>
    <message>
        <source>Current entry: %1</source>
        <extracomment>%1 is the entry of a folder or file list that the keys act on.</extracomment>
        <translation>Entrada actual: %1</translation>
    </message>
</context>
<context>
    <name>quorbel::ImportTestsWindow</name>
    <message>
        <source>Import Tests</source>
        <translation>Importar pruebas</translation>
    </message>
    <message>
        <source>Pick files from Moodle (XML, GIFT, Aiken), a QTI 2.1 package, KWordQuiz or Parley (KVTML), or Anki and Quizlet text. Each becomes a test in %1.</source>
        <translation>Elija archivos de Moodle (XML, GIFT, Aiken), un paquete QTI 2.1, KWordQuiz o Parley (KVTML), o texto de Anki y Quizlet. Cada uno se convierte en una prueba en %1.</translation>
    </message>
    <message>
        <source>&amp;Pick Files...</source>
        <translation>&amp;Elegir archivos...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>%1: not imported. %2</source>
        <extracomment>%1 is a file name, %2 the reason.</extracomment>
        <translation>%1: no importado. %2</translation>
    </message>
    <message>
        <source>%1: no question fits a Quorbel test; nothing written.</source>
        <translation>%1: ninguna pregunta cabe en una prueba de Quorbel; no se escribió nada.</translation>
    </message>
    <message numerus="yes">
        <source>%1 → %2: %n question(s) kept.</source>
        <translation>
            <numerusform>%1 → %2: %n pregunta conservada.</numerusform>
            <numerusform>%1 → %2: %n preguntas conservadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import report</source>
        <translation>Informe de importación</translation>
    </message>
    <message numerus="yes">
        <source>%1: not imported. The %n question(s) kept make no test a student can take.</source>
        <translation>
            <numerusform>%1: no importado. Con %n pregunta conservada no se forma ninguna prueba que un estudiante pueda hacer.</numerusform>
            <numerusform>%1: no importado. Con %n preguntas conservadas no se forma ninguna prueba que un estudiante pueda hacer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorbel::LoadTestFile</name>
    <message>
        <source>Load Test File</source>
        <translation>Cargar archivo de prueba</translation>
    </message>
    <message>
        <source>IMPORTANT</source>
        <translation>IMPORTANTE</translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation>Se perderá cualquier prueba en curso.</translation>
    </message>
    <message>
        <source>Test File Listings (*.csv)</source>
        <translation>Pruebas (*.csv)</translation>
    </message>
    <message>
        <source>“%1” cannot be taken as a test. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the reason, a full sentence.</extracomment>
        <translation>“%1” no se puede realizar como prueba. %2</translation>
    </message>
</context>
<context>
    <name>quorbel::MediaPane</name>
    <message>
        <source>Click to see the picture larger</source>
        <translation>Haga clic para ver la imagen más grande</translation>
    </message>
    <message>
        <source>&amp;Play sound</source>
        <translation>&amp;Reproducir sonido</translation>
    </message>
    <message>
        <source>Play the question&apos;s sound (F6)</source>
        <translation>Reproducir el sonido de la pregunta (F6)</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>The sound cannot be played: %1</source>
        <extracomment>%1 is why the sound cannot be played, as the system says it.</extracomment>
        <translation>El sonido no se puede reproducir: %1</translation>
    </message>
    <message>
        <source>&amp;Play again</source>
        <translation>&amp;Reproducir de nuevo</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>The picture cannot be shown. %1</source>
        <translation>La imagen no se puede mostrar. %1</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
</context>
<context>
    <name>quorbel::NameCompletion</name>
    <message>
        <source>Only the names on the class list can take this test, and “%1” is not one of them. Type part of your name and choose it from the list that opens; ask your teacher if it is not there.</source>
        <extracomment>%1 is the name the student typed.</extracomment>
        <translation>Solo los nombres de la lista de clase pueden hacer esta prueba, y “%1” no es uno de ellos. Escriba parte de su nombre y elíjalo en la lista que se abre; pregunte a su docente si no está.</translation>
    </message>
</context>
<context>
    <name>quorbel::PrintTestWindow</name>
    <message>
        <source>Print Test</source>
        <translation>Imprimir test</translation>
    </message>
    <message>
        <source>No test picked.</source>
        <translation>Ningún test elegido.</translation>
    </message>
    <message>
        <source>Pick &amp;Test...</source>
        <translation>Elegir &amp;test...</translation>
    </message>
    <message>
        <source>Each version has its own order of questions and choices, and its own answer key.</source>
        <translation>Cada versión tiene su propio orden de preguntas y opciones, y su propia clave de respuestas.</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versiones:</translation>
    </message>
    <message>
        <source>The same seed prints the same versions again.</source>
        <translation>La misma semilla vuelve a imprimir las mismas versiones.</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Nueva semilla</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>S&amp;emilla:</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papel:</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Guardar PDF...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>Printing report</source>
        <translation>Informe de impresión</translation>
    </message>
    <message>
        <source>The test to print</source>
        <translation>El test que se imprime</translation>
    </message>
    <message>
        <source>Tests (*.csv)</source>
        <translation>Tests (*.csv)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>%n version(s) printed to %1 on %2, seed %3.</source>
        <extracomment>%1 is the PDF&apos;s path, %2 A4 or Letter, %3 the seed the versions were drawn from.</extracomment>
        <translation>
            <numerusform>%n versión impresa en %1 sobre %2, semilla %3.</numerusform>
            <numerusform>%n versiones impresas en %1 sobre %2, semilla %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimir...</translation>
    </message>
    <message>
        <source>The test could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name, or the file the print dialog was told to print to.</extracomment>
        <translation>El test no se pudo imprimir en %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n version(s) sent to %1, seed %2.</source>
        <extracomment>%1 is the printer&apos;s name (or the file printed to), %2 the seed the versions were drawn from.</extracomment>
        <translation>
            <numerusform>%n versión enviada a %1, semilla %2.</numerusform>
            <numerusform>%n versiones enviadas a %1, semilla %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorbel::QuorbelWindow</name>
    <message>
        <source>Take Test</source>
        <translation>Hacer prueba</translation>
    </message>
    <message>
        <source>Resume Test</source>
        <translation>Reanudar prueba</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>START</source>
        <translation>EMPEZAR</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Número de pregunta</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>ELEGIR</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SEGUIR</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Preguntas:</translation>
    </message>
    <message>
        <source>Correct:</source>
        <translation>Correctas:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>In Order</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Note - minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Nota - mínimo 6 preguntas, máximo 300 preguntas (puede variar).</translation>
    </message>
    <message>
        <source>Step 1.  Enter Name of Student.</source>
        <translation>Paso 1.  Escriba el nombre del estudiante.</translation>
    </message>
    <message>
        <source>Step 2.  Load Test.  (File--&gt;Take Test--&gt;Select Drive, Directory and Test)</source>
        <translation>Paso 2.  Cargue la prueba.  (Archivo--&gt;Hacer prueba--&gt;Elija unidad, carpeta y prueba)</translation>
    </message>
    <message>
        <source>Step 3.  Choose &apos;In Order&apos; or &apos;Random&apos;.</source>
        <translation>Paso 3.  Elija &apos;En orden&apos; o &apos;Al azar&apos;.</translation>
    </message>
    <message>
        <source>Check to hide form controls.</source>
        <translation>Marque para ocultar los controles.</translation>
    </message>
    <message>
        <source>Answer %1 text</source>
        <translation>Texto de la respuesta %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Retake
&amp;Wrong
Answers</source>
        <translation>Repetir
los
&amp;errores</translation>
    </message>
    <message>
        <source>Retake Wrong Answers</source>
        <translation>Repetir respuestas incorrectas</translation>
    </message>
    <message>
        <source>Decrease Time Delay</source>
        <translation>Reducir la pausa</translation>
    </message>
    <message>
        <source>Increase Time Delay</source>
        <translation>Aumentar la pausa</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Number of questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>Correct answers</source>
        <translation>Respuestas correctas</translation>
    </message>
    <message>
        <source>Student name</source>
        <translation>Nombre del estudiante</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Test title</source>
        <translation>Título de la prueba</translation>
    </message>
    <message>
        <source>Question, first part</source>
        <translation>Pregunta, primera parte</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Larger question, first part</source>
        <translation>Pregunta más grande, primera parte</translation>
    </message>
    <message>
        <source>Smaller question, first part</source>
        <translation>Pregunta más pequeña, primera parte</translation>
    </message>
    <message>
        <source>Larger question</source>
        <translation>Pregunta más grande</translation>
    </message>
    <message>
        <source>Smaller question</source>
        <translation>Pregunta más pequeña</translation>
    </message>
    <message>
        <source>Larger answers</source>
        <translation>Respuestas más grandes</translation>
    </message>
    <message>
        <source>Smaller answers</source>
        <translation>Respuestas más pequeñas</translation>
    </message>
    <message>
        <source>Answers to the left</source>
        <translation>Respuestas a la izquierda</translation>
    </message>
    <message>
        <source>Answers centred</source>
        <translation>Respuestas centradas</translation>
    </message>
    <message>
        <source>Answers to the right</source>
        <translation>Respuestas a la derecha</translation>
    </message>
    <message>
        <source>Previous question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Pregunta siguiente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Take &amp;Test</source>
        <translation>&amp;Hacer prueba</translation>
    </message>
    <message>
        <source>&amp;Make Test</source>
        <translation>&amp;Crear prueba</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Com&amp;binar pruebas</translation>
    </message>
    <message>
        <source>&amp;Save Test</source>
        <translation>&amp;Guardar prueba</translation>
    </message>
    <message>
        <source>Res&amp;ume Test</source>
        <translation>&amp;Reanudar prueba</translation>
    </message>
    <message>
        <source>Retake &amp;Wrong Answers</source>
        <translation>Repetir respuestas &amp;incorrectas</translation>
    </message>
    <message>
        <source>Class &amp;Results...</source>
        <translation>Resultados de la c&amp;lase...</translation>
    </message>
    <message>
        <source>&amp;Import Tests...</source>
        <translation>I&amp;mportar pruebas...</translation>
    </message>
    <message>
        <source>E&amp;xport Test...</source>
        <translation>E&amp;xportar prueba...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>Order of the questions</source>
        <translation>Orden de las preguntas</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Hides the buttons that change the size and place of the text</source>
        <translation>Oculta los botones que cambian el tamaño y la posición del texto</translation>
    </message>
    <message>
        <source>Seconds before the next question comes by itself</source>
        <translation>Segundos antes de que la siguiente pregunta aparezca sola</translation>
    </message>
    <message>
        <source>Start or next question</source>
        <translation>Empezar o siguiente pregunta</translation>
    </message>
    <message>
        <source>Mark the answer</source>
        <translation>Marcar la respuesta</translation>
    </message>
    <message>
        <source>Correct.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Wrong, the answer is %1.</source>
        <translation>Incorrecto, la respuesta es %1.</translation>
    </message>
    <message>
        <source>%1 of %2 correct, score %3.</source>
        <translation>%1 de %2 correctas, puntuación %3.</translation>
    </message>
    <message>
        <source>End of the test. Previous question and Next question show your answers again.</source>
        <translation>Fin de la prueba. Los botones Pregunta anterior y Pregunta siguiente vuelven a mostrar sus respuestas.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3%4</source>
        <translation>Pregunta %1 de %2: %3%4</translation>
    </message>
    <message>
        <source>Not answered; the answer is %1.</source>
        <translation>Sin responder; la respuesta es %1.</translation>
    </message>
    <message>
        <source>Your answer, %1, was right.</source>
        <translation>Su respuesta, %1, fue correcta.</translation>
    </message>
    <message>
        <source>Your answer, %1, was wrong; the answer is %2.</source>
        <translation>Su respuesta, %1, fue incorrecta; la respuesta es %2.</translation>
    </message>
    <message>
        <source>Test loaded: %1, %2 questions.</source>
        <extracomment>%1 is the test&apos;s title, %2 its number of questions.</extracomment>
        <translation>Prueba cargada: %1, %2 preguntas.</translation>
    </message>
    <message>
        <source>Your results are saved in %1.</source>
        <translation>Sus resultados están guardados en %1.</translation>
    </message>
    <message>
        <source>Your test so far is saved in %1.</source>
        <translation>Su prueba hasta este punto está guardada en %1.</translation>
    </message>
    <message>
        <source>Answer %1 chosen: %2.</source>
        <extracomment>%1 is the answer&apos;s number (1 to 4), %2 its text.</extracomment>
        <translation>Respuesta %1 elegida: %2.</translation>
    </message>
    <message>
        <source>Time delay in seconds: %1</source>
        <translation>Pausa en segundos: %1</translation>
    </message>
    <message>
        <source>&amp;Print Test...</source>
        <translation>Im&amp;primir test...</translation>
    </message>
    <message>
        <source>&amp;Edit Test...</source>
        <translation>&amp;Editar prueba...</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <extracomment>%1 is the time left of the test&apos;s time limit, such as 12:34 or 1:02:03.</extracomment>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>One minute left. When the time is up, the questions not answered count as not answered.</source>
        <translation>Queda un minuto. Cuando se acabe el tiempo, las preguntas sin responder contarán como no respondidas.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes left.</source>
        <translation>
            <numerusform>Queda %n minuto.</numerusform>
            <numerusform>Quedan %n minutos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Half of the time is gone: %n minutes left.</source>
        <translation>
            <numerusform>Ha pasado la mitad del tiempo: queda %n minuto.</numerusform>
            <numerusform>Ha pasado la mitad del tiempo: quedan %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up. The questions you did not answer are recorded as not answered.</source>
        <translation>Se acabó el tiempo. Las preguntas que no respondió se registran como no respondidas.</translation>
    </message>
    <message>
        <source>Test loaded: %1, %2 questions, a time limit of %3 minutes.</source>
        <extracomment>%1 is the test&apos;s title, %2 its number of questions, %3 the time limit in minutes.</extracomment>
        <translation>Test cargado: %1, %2 preguntas, un límite de tiempo de %3 minutos.</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Leer en &amp;voz alta</translation>
    </message>
    <message>
        <source>Read aloud needs a speech service, such as speech-dispatcher; none was found.</source>
        <translation>Leer en voz alta necesita un servicio de voz, como speech-dispatcher; no se encontró ninguno.</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Lista de clase</translation>
    </message>
</context>
<context>
    <name>quorbel::ReadMeWindow</name>
    <message>
        <source>Quorbel - Read Me</source>
        <translation>Quorbel - Léame</translation>
    </message>
    <message>
        <source>The read-me page %1 could not be opened: %2.</source>
        <translation>No se pudo abrir la página Léame %1: %2.</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
</context>
<context>
    <name>quorbel::ResumeTest</name>
    <message>
        <source>Resume Test</source>
        <translation>Reanudar prueba</translation>
    </message>
    <message>
        <source>Saved tests, newest first</source>
        <translation>Pruebas guardadas, las más recientes primero</translation>
    </message>
    <message>
        <source>Any test currently in progress will be lost.</source>
        <translation>Se perderá cualquier prueba en curso.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Saved tests</source>
        <translation>Pruebas guardadas</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Looking for saved tests...</source>
        <translation>Buscando pruebas guardadas...</translation>
    </message>
    <message>
        <source>The search was cancelled</source>
        <translation>Se canceló la búsqueda</translation>
    </message>
    <message>
        <source>No saved tests were found</source>
        <translation>No se encontraron pruebas guardadas</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
</context>
<context>
    <name>quorbel::TestCreator</name>
    <message>
        <source>Test Creator for Quorbel</source>
        <translation>Creador de pruebas de Quorbel</translation>
    </message>
    <message>
        <source>Note - </source>
        <translation>Nota - </translation>
    </message>
    <message>
        <source>Minimum 6 questions, maximum 300 questions (may vary).</source>
        <translation>Mínimo 6 preguntas, máximo 300 preguntas (puede variar).</translation>
    </message>
    <message>
        <source>Double quotes (&quot;) will be replaced with single (&apos;).</source>
        <translation>Las comillas dobles (&quot;) se sustituirán por simples (&apos;).</translation>
    </message>
    <message>
        <source>( saved in &quot;%1&quot; folder  )</source>
        <translation>( se guarda en la carpeta &quot;%1&quot;  )</translation>
    </message>
    <message>
        <source>Test Name - characters not allowed:   \/:*?&quot;&lt;&gt;| </source>
        <translation>Nombre de la prueba - caracteres no permitidos:   \/:*?&quot;&lt;&gt;| </translation>
    </message>
    <message>
        <source>b.)  Stationary Part of Question</source>
        <translation>b.)  Parte fija de la pregunta</translation>
    </message>
    <message>
        <source>(The Capital of : )</source>
        <translation>(La capital de: )</translation>
    </message>
    <message>
        <source>c.)  Fluid Part of Question</source>
        <translation>c.)  Parte variable de la pregunta</translation>
    </message>
    <message>
        <source>(Alabama)</source>
        <translation>(Francia)</translation>
    </message>
    <message>
        <source>Check to Re-Use</source>
        <translation>Reutilizar</translation>
    </message>
    <message>
        <source>d.)  Answer</source>
        <translation>d.)  Respuesta</translation>
    </message>
    <message>
        <source>(Montgomery)</source>
        <translation>(París)</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Combine Tests</source>
        <translation>Com&amp;binar pruebas</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Question not stored</source>
        <translation>Pregunta no guardada</translation>
    </message>
    <message>
        <source>%1

Your questions are still in the Test Creator. Change that, then press DONE again.</source>
        <translation>%1

Sus preguntas siguen en el Creador de pruebas. Corrija eso y pulse LISTO de nuevo.</translation>
    </message>
    <message>
        <source>%1

Your questions are still in the Test Creator. Make sure the folder &quot;%2&quot; exists and can be written to, or try another test name, then press DONE again.</source>
        <translation>%1

Sus preguntas siguen en el Creador de pruebas. Asegúrese de que la carpeta &quot;%2&quot; existe y se puede escribir en ella, o elija otro nombre de prueba, y pulse LISTO de nuevo.</translation>
    </message>
    <message>
        <source>Test not saved</source>
        <translation>Prueba no guardada</translation>
    </message>
    <message>
        <source>Test saved</source>
        <translation>Prueba guardada</translation>
    </message>
    <message>
        <source>The test was saved as “%1”. The test checker found:
%2</source>
        <translation>La prueba se guardó como “%1”. El verificador de pruebas encontró:
%2</translation>
    </message>
    <message>
        <source>The %1 is exactly “EOT”, which marks the end of a test file: the question and every one after it would be lost. Write it another way, for example “Eot” or “E.O.T.”, then store it again.</source>
        <translation>La %1 es exactamente “EOT”, que marca el final de un archivo de prueba: se perderían la pregunta y todas las siguientes. Escríbala de otra forma, por ejemplo “Eot” o “E.O.T.”, y vuelva a guardarla.</translation>
    </message>
    <message>
        <source>Test name</source>
        <translation>Nombre de la prueba</translation>
    </message>
    <message>
        <source>Characters not allowed: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Caracteres no permitidos: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Question number</source>
        <translation>Número de pregunta</translation>
    </message>
    <message>
        <source>Stationary part of question</source>
        <translation>Parte fija de la pregunta</translation>
    </message>
    <message>
        <source>For example: The Capital of :</source>
        <translation>Por ejemplo: La capital de:</translation>
    </message>
    <message>
        <source>Fluid part of question</source>
        <translation>Parte variable de la pregunta</translation>
    </message>
    <message>
        <source>For example: Alabama</source>
        <translation>Por ejemplo: Francia</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>For example: Montgomery</source>
        <translation>Por ejemplo: París</translation>
    </message>
    <message>
        <source>Keeps the stationary part for the next question</source>
        <translation>Conserva la parte fija para la siguiente pregunta</translation>
    </message>
    <message>
        <source>Stored questions: numbers</source>
        <translation>Preguntas guardadas: números</translation>
    </message>
    <message>
        <source>Stored questions: stationary parts</source>
        <translation>Preguntas guardadas: partes fijas</translation>
    </message>
    <message>
        <source>Stored questions: fluid parts</source>
        <translation>Preguntas guardadas: partes variables</translation>
    </message>
    <message>
        <source>Stored questions: answers</source>
        <translation>Preguntas guardadas: respuestas</translation>
    </message>
    <message>
        <source>Stores this question and starts the next</source>
        <translation>Guarda esta pregunta y empieza la siguiente</translation>
    </message>
    <message>
        <source>Saves the test</source>
        <translation>Guarda la prueba</translation>
    </message>
</context>
<context>
    <name>quorbel::TestSummaryModel</name>
    <message numerus="yes">
        <source>Over the %n attempts that answered every question.</source>
        <translation>
            <numerusform>Sobre el %n intento que respondió todas las preguntas.</numerusform>
            <numerusform>Sobre los %n intentos que respondieron todas las preguntas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Estimated from pairwise covariances, as the attempts had different questions.</source>
        <translation>Estimado a partir de covarianzas por pares, porque los intentos tuvieron preguntas distintas.</translation>
    </message>
</context>
<context>
    <name>quorbel::TestTable</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Stationary part</source>
        <translation>Parte fija</translation>
    </message>
    <message>
        <source>Fluid part</source>
        <translation>Parte variable</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Wrong choice 1</source>
        <translation>Opción incorrecta 1</translation>
    </message>
    <message>
        <source>Wrong choice 2</source>
        <translation>Opción incorrecta 2</translation>
    </message>
    <message>
        <source>Wrong choice 3</source>
        <translation>Opción incorrecta 3</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Edit %1 of row %2</source>
        <translation>Editar «%1» de la fila %2</translation>
    </message>
    <message>
        <source>Add row %1</source>
        <translation>Añadir la fila %1</translation>
    </message>
    <message>
        <source>Delete row %1</source>
        <translation>Eliminar la fila %1</translation>
    </message>
    <message>
        <source>Move row %1 to %2</source>
        <translation>Mover la fila %1 a %2</translation>
    </message>
    <message>
        <source>Edit title</source>
        <translation>Editar el título</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Cambiar los ajustes</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Picture description</source>
        <translation>Descripción de la imagen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Remove the picture of row %1</source>
        <translation>Quitar la imagen de la fila %1</translation>
    </message>
</context>
</TS>
