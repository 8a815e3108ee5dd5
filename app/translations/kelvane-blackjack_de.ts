<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Core</name>
    <message>
        <source>Shuffling</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>INSURANCE PAYS 2 TO 1</source>
        <translation>VERSICHERUNG ZAHLT 2 ZU 1</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <translation>BLACKJACK ZAHLT 3 ZU 2</translation>
    </message>
    <message>
        <source>DEALER MUST HIT SOFT 17</source>
        <translation>BANK ZIEHT AUF SOFT 17</translation>
    </message>
    <message>
        <source>DEALER MUST DRAW TO 16</source>
        <translation>BANK ZIEHT BIS 16</translation>
    </message>
    <message>
        <source>Kelvane BlackJack   Decks: %1</source>
        <translation>Kelvane BlackJack   Decks: %1</translation>
    </message>
    <message>
        <source>Kelvane BlackJack   Decks: %1 Count: %2</source>
        <translation>Kelvane BlackJack   Decks: %1 Zählung: %2</translation>
    </message>
    <message>
        <source>Kelvane BlackJack   Decks: %1 Count: %2  True: %3</source>
        <translation>Kelvane BlackJack   Decks: %1 Zählung: %2  True: %3</translation>
    </message>
    <message>
        <source>%1 Busted</source>
        <translation>%1 Überkauft</translation>
    </message>
    <message>
        <source>%1 BlackJack</source>
        <translation>%1 BlackJack</translation>
    </message>
    <message>
        <source>%1 Bust</source>
        <translation>%1 Überkauft</translation>
    </message>
    <message>
        <source>%1 Lose</source>
        <translation>%1 Verloren</translation>
    </message>
    <message>
        <source>%1 DD Loss</source>
        <translation>%1 DD verloren</translation>
    </message>
    <message>
        <source>%1 Push</source>
        <translation>%1 Unentschieden</translation>
    </message>
    <message>
        <source>%1 Win</source>
        <translation>%1 Gewonnen</translation>
    </message>
    <message>
        <source>%1 DD Win</source>
        <translation>%1 DD gewonnen</translation>
    </message>
    <message>
        <source>Should have HIT</source>
        <translation>Hätte KARTE nehmen sollen</translation>
    </message>
    <message>
        <source>Should have STOOD</source>
        <translation>Hätte STEHEN sollen</translation>
    </message>
    <message>
        <source>Should have DOUBLED</source>
        <translation>Hätte VERDOPPELN sollen</translation>
    </message>
    <message>
        <source>Should have SPLIT</source>
        <translation>Hätte TEILEN sollen</translation>
    </message>
    <message>
        <source>Should have played otherwise</source>
        <translation>Hätte anders spielen sollen</translation>
    </message>
    <message>
        <source>You should HIT</source>
        <translation>Sie sollten KARTE nehmen</translation>
    </message>
    <message>
        <source>You should STAND</source>
        <translation>Sie sollten STEHEN</translation>
    </message>
    <message>
        <source>You should DOUBLE</source>
        <translation>Sie sollten VERDOPPELN</translation>
    </message>
    <message>
        <source>You should SPLIT</source>
        <translation>Sie sollten TEILEN</translation>
    </message>
    <message>
        <source>The table has no advice here</source>
        <translation>Die Tabelle hat hier keinen Rat</translation>
    </message>
    <message numerus="yes">
        <source>Should have bet %n units</source>
        <translation>
            <numerusform>Hätte %n Einheit setzen sollen</numerusform>
            <numerusform>Hätte %n Einheiten setzen sollen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You should bet %n Units</source>
        <translation>
            <numerusform>Sie sollten %n Einheit setzen</numerusform>
            <numerusform>Sie sollten %n Einheiten setzen</numerusform>
        </translation>
    </message>
    <message>
        <source>The ladder has no bet for this count</source>
        <translation>Die Leiter hat keinen Einsatz für diese Zählung</translation>
    </message>
    <message>
        <source>No hand to advise on yet</source>
        <translation>Noch keine Hand für einen Rat</translation>
    </message>
    <message>
        <source>HIT</source>
        <translation>KARTE</translation>
    </message>
    <message>
        <source>STAND</source>
        <translation>STEHEN</translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation>VERDOPPELN</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>TEILEN</translation>
    </message>
    <message>
        <source>Hand %1: %2 on %3, with dealer showing %4 , not %5</source>
        <translation>Hand %1: %2 bei %3, Bank zeigt %4, nicht %5</translation>
    </message>
    <message>
        <source>Hand %1: %2 not %3, on count of %4</source>
        <translation>Hand %1: %2, nicht %3, bei Zählung %4</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>hard %1 against %2</source>
        <translation>hart %1 gegen %2</translation>
    </message>
    <message>
        <source>soft %1 (%2) against %3</source>
        <translation>soft %1 (%2) gegen %3</translation>
    </message>
    <message>
        <source>pair %1 against %2</source>
        <translation>Paar %1 gegen %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3 wrong</source>
        <translation>%1: %2 von %3 falsch</translation>
    </message>
    <message>
        <source>No hands recorded yet</source>
        <translation>Noch keine Hände aufgezeichnet</translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation>
            <numerusform>%n Hand</numerusform>
            <numerusform>%n Hände</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation>
            <numerusform>%n Sitzung</numerusform>
            <numerusform>%n Sitzungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2: playing %3 right, betting %4 right, %5 playing errors per 100 hands</source>
        <translation>%1 in %2: Spiel %3 richtig, Einsatz %4 richtig, %5 Spielfehler je 100 Hände</translation>
    </message>
    <message>
        <source>Jan %1</source>
        <translation>%1. Jan.</translation>
    </message>
    <message>
        <source>Feb %1</source>
        <translation>%1. Feb.</translation>
    </message>
    <message>
        <source>Mar %1</source>
        <translation>%1. März</translation>
    </message>
    <message>
        <source>Apr %1</source>
        <translation>%1. Apr.</translation>
    </message>
    <message>
        <source>May %1</source>
        <translation>%1. Mai</translation>
    </message>
    <message>
        <source>Jun %1</source>
        <translation>%1. Juni</translation>
    </message>
    <message>
        <source>Jul %1</source>
        <translation>%1. Juli</translation>
    </message>
    <message>
        <source>Aug %1</source>
        <translation>%1. Aug.</translation>
    </message>
    <message>
        <source>Sep %1</source>
        <translation>%1. Sep.</translation>
    </message>
    <message>
        <source>Oct %1</source>
        <translation>%1. Okt.</translation>
    </message>
    <message>
        <source>Nov %1</source>
        <translation>%1. Nov.</translation>
    </message>
    <message>
        <source>Dec %1</source>
        <translation>%1. Dez.</translation>
    </message>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Betting</source>
        <translation>Einsatz</translation>
    </message>
    <message numerus="yes">
        <source>%n decks</source>
        <translation>
            <numerusform>%n Deck</numerusform>
            <numerusform>%n Decks</numerusform>
        </translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Zählungen</translation>
    </message>
    <message>
        <source>Playing drill</source>
        <translation>Spieltraining</translation>
    </message>
    <message>
        <source>Deck estimation</source>
        <translation>Deck-Schätzen</translation>
    </message>
    <message>
        <source>True count</source>
        <translation>True Count</translation>
    </message>
    <message>
        <source>Pair of Aces</source>
        <translation>Paar Asse</translation>
    </message>
    <message>
        <source>Pair of %1s</source>
        <translation>Paar %1er</translation>
    </message>
    <message>
        <source>Soft %1</source>
        <translation>Soft %1</translation>
    </message>
    <message>
        <source>Hard %1</source>
        <translation>Hart %1</translation>
    </message>
    <message>
        <source>%1 against an Ace</source>
        <translation>%1 gegen ein Ass</translation>
    </message>
    <message>
        <source>%1 against an 8</source>
        <translation>%1 gegen eine 8</translation>
    </message>
    <message>
        <source>%1 against a %2</source>
        <translation>%1 gegen eine %2</translation>
    </message>
    <message>
        <source>%1  You&apos;re Right!</source>
        <translation>%1  Richtig!</translation>
    </message>
    <message>
        <source>%1  Should&apos;ve Hit</source>
        <translation>%1  Karte wäre richtig gewesen</translation>
    </message>
    <message>
        <source>%1  Should&apos;ve Stood</source>
        <translation>%1  Stehen wäre richtig gewesen</translation>
    </message>
    <message>
        <source>%1  Should&apos;ve Doubled</source>
        <translation>%1  Verdoppeln wäre richtig gewesen</translation>
    </message>
    <message>
        <source>%1  Should&apos;ve Split</source>
        <translation>%1  Teilen wäre richtig gewesen</translation>
    </message>
    <message>
        <source>%1 (your play table)</source>
        <translation>%1 (Ihre Spieltabelle)</translation>
    </message>
    <message>
        <source>%1 (your play table; the deck says %2)</source>
        <translation>%1 (Ihre Spieltabelle; das Übungsdeck sagt %2)</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Score: none yet</source>
        <translation>Ergebnis: noch keines</translation>
    </message>
    <message>
        <source>Score: %1 of %2 right (%3%), %4 an answer</source>
        <translation>Ergebnis: %1 von %2 richtig (%3 %), %4 je Antwort</translation>
    </message>
    <message>
        <source>Best: none</source>
        <translation>Bestzeit: keine</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Bestzeit: %1</translation>
    </message>
    <message>
        <source>Counts right: %1 of %2 (%3%)</source>
        <translation>Zählungen richtig: %1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>%1 deck</source>
        <translation>%1 Deck</translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation>%1 Decks</translation>
    </message>
    <message>
        <source>Hands Won</source>
        <translation>Gewonnene Hände</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>BlackJack</source>
        <translation>BlackJack</translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation>Verdoppelt</translation>
    </message>
    <message>
        <source>Hands Lost</source>
        <translation>Verlorene Hände</translation>
    </message>
    <message>
        <source>Hands Pushed</source>
        <translation>Unentschiedene Hände</translation>
    </message>
    <message>
        <source>Hand Statistics    Player:%1</source>
        <translation>Handstatistik    Spieler:%1</translation>
    </message>
    <message>
        <source>%1: please enter %2.</source>
        <translation>%1: Bitte geben Sie %2 ein.</translation>
    </message>
    <message>
        <source>a whole number of decks from 1 to 8</source>
        <translation>eine ganze Zahl von Decks von 1 bis 8</translation>
    </message>
    <message>
        <source>a whole number from 50 to 95 followed by &quot;%&quot;, such as 75%</source>
        <translation>eine ganze Zahl von 50 bis 95, gefolgt von „%“, etwa 75%</translation>
    </message>
    <message>
        <source>a number of tenths of a second from 0 to 100, such as 2.5</source>
        <translation>eine Zahl von Zehntelsekunden von 0 bis 100, etwa 2.5</translation>
    </message>
    <message>
        <source>a whole number of dollars from $1 to $1000000000</source>
        <translation>einen ganzen Dollarbetrag von $1 bis $1000000000</translation>
    </message>
    <message>
        <source>a whole number of dollars from $1 to $32767</source>
        <translation>einen ganzen Dollarbetrag von $1 bis $32767</translation>
    </message>
    <message>
        <source>a whole number of units from 1 to 32767</source>
        <translation>eine ganze Zahl von Einheiten von 1 bis 32767</translation>
    </message>
    <message>
        <source>a number from -32768 to 32767 (a fraction is rounded)</source>
        <translation>eine Zahl von -32768 bis 32767 (ein Bruch wird gerundet)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>cannot be opened (it is a folder)</source>
        <translation>kann nicht geöffnet werden (es ist ein Ordner)</translation>
    </message>
    <message>
        <source>is not a regular file (a device, a pipe or a socket); it is not read</source>
        <translation>ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket); sie wird nicht gelesen</translation>
    </message>
    <message>
        <source>is larger than 1 MB; it is not read</source>
        <translation>ist größer als 1 MB; sie wird nicht gelesen</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>expected %1, found the end of the file</source>
        <translation>erwartet: %1, gefunden: das Ende der Datei</translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote</source>
        <translation>dem Text in Anführungszeichen %1 fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>unexpected text %1 after the quoted text %2</source>
        <translation>unerwarteter Text %1 nach dem Text in Anführungszeichen %2</translation>
    </message>
    <message>
        <source>the value %1 holds a quote but does not begin with one</source>
        <translation>der Wert %1 enthält ein Anführungszeichen, beginnt aber nicht mit einem</translation>
    </message>
    <message>
        <source>expected a whole number, found %1</source>
        <translation>erwartet: eine ganze Zahl, gefunden: %1</translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation>erwartet: eine ganze Zahl von %1 bis %2, gefunden: %3</translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation>erwartet: eine Zahl, gefunden: %1</translation>
    </message>
    <message>
        <source>expected a number not below %1, found %2</source>
        <translation>erwartet: eine Zahl nicht unter %1, gefunden: %2</translation>
    </message>
    <message>
        <source>expected a number not above %1, found %2</source>
        <translation>erwartet: eine Zahl nicht über %1, gefunden: %2</translation>
    </message>
    <message>
        <source>expected a number from %1 to %2, found %3</source>
        <translation>erwartet: eine Zahl von %1 bis %2, gefunden: %3</translation>
    </message>
    <message>
        <source>expected the line to end before the next header</source>
        <translation>erwartet: das Zeilenende vor der nächsten Überschrift</translation>
    </message>
    <message>
        <source>expected a header line, found the end of the file</source>
        <translation>erwartet: eine Überschriftszeile, gefunden: das Ende der Datei</translation>
    </message>
    <message>
        <source>unexpected text %1 after the last value</source>
        <translation>unerwarteter Text %1 nach dem letzten Wert</translation>
    </message>
    <message>
        <source>the quoted text %1</source>
        <translation>der Text in Anführungszeichen %1</translation>
    </message>
    <message>
        <source>an empty value</source>
        <translation>ein leerer Wert</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>ein Wert</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>der Titel</translation>
    </message>
    <message>
        <source>a hand&apos;s message</source>
        <translation>die Meldung einer Hand</translation>
    </message>
    <message>
        <source>a hand&apos;s answer</source>
        <translation>die Antwort einer Hand</translation>
    </message>
    <message>
        <source>the penetration</source>
        <translation>die Penetration</translation>
    </message>
    <message>
        <source>the strategy file name</source>
        <translation>der Name der Strategiedatei</translation>
    </message>
    <message>
        <source>the first header</source>
        <translation>die erste Überschrift</translation>
    </message>
    <message>
        <source>a play-table cell</source>
        <translation>ein Feld der Spieltabelle</translation>
    </message>
    <message>
        <source>expected one of the three doubling rules to be 1 and the others 0, found %1</source>
        <translation>erwartet: eine der drei Verdopplungsregeln 1 und die anderen 0, gefunden: %1</translation>
    </message>
    <message>
        <source>expected one of the two splitting rules to be 1 and the others 0, found %1</source>
        <translation>erwartet: eine der zwei Teilungsregeln 1 und die andere 0, gefunden: %1</translation>
    </message>
    <message>
        <source>expected a penetration from &quot;50%&quot; to &quot;95%&quot; (a whole number and &quot;%&quot;), found %1</source>
        <translation>erwartet: eine Penetration von &quot;50%&quot; bis &quot;95%&quot; (eine ganze Zahl und &quot;%&quot;), gefunden: %1</translation>
    </message>
    <message>
        <source>the strategy file name %1 is not a plain file name</source>
        <translation>der Name der Strategiedatei %1 ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>is not a plain file name</source>
        <translation>ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>is not a plain file name; nothing written</source>
        <translation>ist kein einfacher Dateiname; nichts geschrieben</translation>
    </message>
    <message>
        <source>expected a play-table cell &quot;H&quot;, &quot;S&quot;, &quot;D&quot; or &quot;P&quot;, found %1</source>
        <translation>erwartet: ein Feld der Spieltabelle &quot;H&quot;, &quot;S&quot;, &quot;D&quot; oder &quot;P&quot;, gefunden: %1</translation>
    </message>
    <message>
        <source>hand %1: %2</source>
        <translation>Hand %1: %2</translation>
    </message>
    <message>
        <source>hand %1: the answer must be &quot;H&quot;, &quot;S&quot;, &quot;D&quot; or &quot;P&quot;, found %2</source>
        <translation>Hand %1: die Antwort muss &quot;H&quot;, &quot;S&quot;, &quot;D&quot; oder &quot;P&quot; sein, gefunden: %2</translation>
    </message>
    <message>
        <source>more counts right than asked</source>
        <translation>mehr richtige Zählungen als gefragte</translation>
    </message>
    <message>
        <source>expected a line &quot;key=value&quot;, found %1</source>
        <translation>erwartet: eine Zeile &quot;Schlüssel=Wert&quot;, gefunden: %1</translation>
    </message>
    <message>
        <source>%1 takes 0 or 1, found %2</source>
        <translation>%1 nimmt 0 oder 1, gefunden: %2</translation>
    </message>
    <message>
        <source>%1 takes %2, found %3</source>
        <translation>%1 nimmt %2, gefunden: %3</translation>
    </message>
    <message>
        <source>full or half</source>
        <translation>full oder half</translation>
    </message>
    <message>
        <source>floor, truncate or nearest</source>
        <translation>floor, truncate oder nearest</translation>
    </message>
    <message>
        <source>%1. The built-in settings are used, with the strategy file %2.</source>
        <translation>%1. Die eingebauten Einstellungen werden verwendet, mit der Strategiedatei %2.</translation>
    </message>
    <message>
        <source>%1. The built-in settings are used.</source>
        <translation>%1. Die eingebauten Einstellungen werden verwendet.</translation>
    </message>
    <message>
        <source>%1. The settings in %2 are used, with the built-in strategy.</source>
        <translation>%1. Die Einstellungen in %2 werden verwendet, mit der eingebauten Strategie.</translation>
    </message>
    <message>
        <source>%1. The built-in strategy is used.</source>
        <translation>%1. Die eingebaute Strategie wird verwendet.</translation>
    </message>
    <message>
        <source>%1. The trainer&apos;s built-in options are used.</source>
        <translation>%1. Die eingebauten Optionen des Trainers werden verwendet.</translation>
    </message>
    <message>
        <source>%1 It is left as it is; before a save replaces it, a copy is kept as %2.broken.</source>
        <translation>%1 Sie bleibt, wie sie ist; bevor ein Speichern sie ersetzt, wird eine Kopie als %2.broken aufbewahrt.</translation>
    </message>
    <message>
        <source>is not a regular file (or a link to one); %1</source>
        <translation>ist keine gewöhnliche Datei (und kein Verweis auf eine); %1</translation>
    </message>
    <message>
        <source>would be written twice; %1</source>
        <translation>würde zweimal geschrieben; %1</translation>
    </message>
    <message>
        <source>cannot be written (%1: %2); %3</source>
        <translation>kann nicht geschrieben werden (%1: %2); %3</translation>
    </message>
    <message>
        <source>could not be read, and no copy of it could be kept (%1); %2</source>
        <translation>konnte nicht gelesen werden, und keine Kopie davon konnte aufbewahrt werden (%1); %2</translation>
    </message>
    <message>
        <source>the old file is kept</source>
        <translation>die alte Datei bleibt erhalten</translation>
    </message>
    <message>
        <source>no file was replaced</source>
        <translation>keine Datei wurde ersetzt</translation>
    </message>
    <message>
        <source>cannot be replaced (%1). %2; %3, and the new contents are in %4</source>
        <translation>kann nicht ersetzt werden (%1). %2; %3, und der neue Inhalt steht in %4</translation>
    </message>
    <message>
        <source>cannot be replaced (%1). %2, and the new contents are in %3</source>
        <translation>kann nicht ersetzt werden (%1). %2, und der neue Inhalt steht in %3</translation>
    </message>
    <message>
        <source>%1 holds the new contents</source>
        <translation>%1 hat den neuen Inhalt</translation>
    </message>
    <message>
        <source>%1 hold the new contents</source>
        <translation>%1 haben den neuen Inhalt</translation>
    </message>
    <message>
        <source>%1 still holds the old contents</source>
        <translation>%1 hat noch den alten Inhalt</translation>
    </message>
    <message>
        <source>%1 still hold the old contents</source>
        <translation>%1 haben noch den alten Inhalt</translation>
    </message>
    <message>
        <source>%1 could not be read; it was kept as %2 before it was replaced.</source>
        <translation>%1 konnte nicht gelesen werden; sie wurde als %2 aufbewahrt, bevor sie ersetzt wurde.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 und %3</translation>
    </message>
    <message>
        <source>too many copies are kept already</source>
        <translation>es werden schon zu viele Kopien aufbewahrt</translation>
    </message>
    <message>
        <source>removing an old %1</source>
        <translation>beim Entfernen einer alten %1</translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation>beim Anlegen von %1</translation>
    </message>
    <message>
        <source>setting its permissions</source>
        <translation>beim Setzen der Zugriffsrechte</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>beim Schreiben</translation>
    </message>
    <message>
        <source>flushing</source>
        <translation>beim Leeren des Puffers</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>beim Schließen</translation>
    </message>
    <message>
        <source>There is no data folder to write to; nothing was saved.</source>
        <translation>Es gibt keinen Datenordner zum Schreiben; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The data folder %1 is read-only; nothing was saved.</source>
        <translation>Der Datenordner %1 ist schreibgeschützt; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>The strategy file name %1 is not a plain file name; nothing was saved.</source>
        <translation>Der Name der Strategiedatei %1 ist kein einfacher Dateiname; nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>the data folder cannot be created</source>
        <translation>der Datenordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the data folder cannot be created (%1)</source>
        <translation>der Datenordner kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>no data folder: neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation>kein Datenordner: weder XDG_DATA_HOME noch HOME nennt einen Ordner</translation>
    </message>
    <message>
        <source>this name cannot be used for a strategy file</source>
        <translation>dieser Name kann nicht für eine Strategiedatei verwendet werden</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Geber</translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Count and messages</source>
        <translation>Zählung und Meldungen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>a face-down card</source>
        <translation>eine verdeckte Karte</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <translation>%1, zusammen %2</translation>
    </message>
    <message>
        <source>No cards</source>
        <translation>Keine Karten</translation>
    </message>
    <message>
        <source>%1; bet %2</source>
        <translation>%1; Einsatz %2</translation>
    </message>
    <message>
        <source>Hand %1: %2</source>
        <translation>Hand %1: %2</translation>
    </message>
    <message>
        <source>Also on the table: %1</source>
        <translation>Außerdem auf dem Tisch: %1</translation>
    </message>
    <message>
        <source>Paid %1</source>
        <translation>Ausgezahlt %1</translation>
    </message>
    <message>
        <source>Bankroll %1</source>
        <translation>Kapital %1</translation>
    </message>
    <message>
        <source>Running count %1</source>
        <translation>Laufende Zählung %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 / %2 = %3, %4: %5</source>
        <translation>%1 / %2 = %3, %4: %5</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>abgerundet</translation>
    </message>
    <message>
        <source>truncate</source>
        <translation>abgeschnitten</translation>
    </message>
    <message>
        <source>nearest</source>
        <translation>gerundet</translation>
    </message>
    <message>
        <source>none, late or early</source>
        <translation>none, late oder early</translation>
    </message>
    <message>
        <source>3:2 or 6:5</source>
        <translation>3:2 oder 6:5</translation>
    </message>
    <message>
        <source>expected the line to end, found more values</source>
        <translation>erwartet: das Zeilenende, gefunden: weitere Werte</translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 6 TO 5</source>
        <translation>BLACKJACK ZAHLT 6 ZU 5</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>die Kopfzeile</translation>
    </message>
    <message>
        <source>a record</source>
        <translation>ein Eintrag</translation>
    </message>
    <message>
        <source>a hand &quot;hard&quot;, &quot;soft&quot; or &quot;pair&quot;</source>
        <translation>eine Hand &quot;hard&quot;, &quot;soft&quot; oder &quot;pair&quot;</translation>
    </message>
    <message>
        <source>the hand&apos;s total or pair card</source>
        <translation>die Summe der Hand oder die Karte des Paars</translation>
    </message>
    <message>
        <source>the up card</source>
        <translation>die offene Karte des Gebers</translation>
    </message>
    <message>
        <source>a direction &quot;at or above&quot; or &quot;below&quot;</source>
        <translation>eine Richtung &quot;at or above&quot; oder &quot;below&quot;</translation>
    </message>
    <message>
        <source>the index</source>
        <translation>der Index</translation>
    </message>
    <message>
        <source>an action</source>
        <translation>eine Aktion</translation>
    </message>
    <message>
        <source>the insurance index</source>
        <translation>der Versicherungsindex</translation>
    </message>
    <message>
        <source>the count system&apos;s name</source>
        <translation>der Name des Zählsystems</translation>
    </message>
    <message>
        <source>the count system&apos;s scale</source>
        <translation>der Faktor des Zählsystems</translation>
    </message>
    <message>
        <source>the ladder&apos;s count &quot;running count&quot; or &quot;true count&quot;</source>
        <translation>die Zählung der Einsatzleiter &quot;running count&quot; oder &quot;true count&quot;</translation>
    </message>
    <message>
        <source>expected %1, found the end of the line</source>
        <translation>erwartet: %1, gefunden: das Ende der Zeile</translation>
    </message>
    <message>
        <source>expected the header %1, found %2</source>
        <translation>erwartet: die Kopfzeile %1, gefunden: %2</translation>
    </message>
    <message>
        <source>expected a record &quot;insurance&quot;, &quot;surrender&quot;, &quot;play&quot;, &quot;count&quot; or &quot;ladder&quot;, found %1</source>
        <translation>erwartet: ein Eintrag &quot;insurance&quot;, &quot;surrender&quot;, &quot;play&quot;, &quot;count&quot; oder &quot;ladder&quot;, gefunden: %1</translation>
    </message>
    <message>
        <source>expected a hand &quot;hard&quot;, &quot;soft&quot; or &quot;pair&quot;, found %1</source>
        <translation>erwartet: eine Hand &quot;hard&quot;, &quot;soft&quot; oder &quot;pair&quot;, gefunden: %1</translation>
    </message>
    <message>
        <source>expected a direction &quot;at or above&quot; or &quot;below&quot;, found %1</source>
        <translation>erwartet: eine Richtung &quot;at or above&quot; oder &quot;below&quot;, gefunden: %1</translation>
    </message>
    <message>
        <source>expected an action &quot;H&quot;, &quot;S&quot;, &quot;D&quot;, &quot;P&quot; or &quot;R&quot;, found %1</source>
        <translation>erwartet: eine Aktion &quot;H&quot;, &quot;S&quot;, &quot;D&quot;, &quot;P&quot; oder &quot;R&quot;, gefunden: %1</translation>
    </message>
    <message>
        <source>only a pair can split (&quot;P&quot;); this hand is %1</source>
        <translation>nur ein Paar kann geteilt werden (&quot;P&quot;); diese Hand ist %1</translation>
    </message>
    <message>
        <source>a second insurance index; the first is on line %1</source>
        <translation>ein zweiter Versicherungsindex; der erste steht in Zeile %1</translation>
    </message>
    <message>
        <source>a second count system; the first is on line %1</source>
        <translation>ein zweites Zählsystem; das erste steht in Zeile %1</translation>
    </message>
    <message>
        <source>a second ladder record; the first is on line %1</source>
        <translation>ein zweiter Eintrag für die Einsatzleiter; der erste steht in Zeile %1</translation>
    </message>
    <message>
        <source>expected the count system&apos;s name, 1 to %1 characters, found %2</source>
        <translation>erwartet: der Name des Zählsystems, 1 bis %1 Zeichen, gefunden: %2</translation>
    </message>
    <message>
        <source>expected the ladder&apos;s count &quot;running count&quot; or &quot;true count&quot;, found %1</source>
        <translation>erwartet: die Zählung der Einsatzleiter &quot;running count&quot; oder &quot;true count&quot;, gefunden: %1</translation>
    </message>
    <message>
        <source>Deviations drill</source>
        <translation>Abweichungs-Drill</translation>
    </message>
    <message>
        <source>insurance against Ace</source>
        <translation>Versicherung gegen Ass</translation>
    </message>
    <message>
        <source>%1 against %2 stands %3</source>
        <translation>%1 gegen %2 steht %3</translation>
    </message>
    <message>
        <source>%1 against %2 hits %3</source>
        <translation>%1 gegen %2 zieht %3</translation>
    </message>
    <message>
        <source>%1 against %2 doubles %3</source>
        <translation>%1 gegen %2 verdoppelt %3</translation>
    </message>
    <message>
        <source>%1 against %2 splits %3</source>
        <translation>%1 gegen %2 teilt %3</translation>
    </message>
    <message>
        <source>%1 against %2 surrenders %3</source>
        <translation>%1 gegen %2 gibt auf %3</translation>
    </message>
    <message>
        <source>soft %1</source>
        <translation>weich %1</translation>
    </message>
    <message>
        <source>%1-%1</source>
        <translation>%1-%1</translation>
    </message>
    <message>
        <source>at a true count of %1 or more</source>
        <translation>ab einem True Count von %1</translation>
    </message>
    <message>
        <source>below a true count of %1</source>
        <translation>unter einem True Count von %1</translation>
    </message>
    <message>
        <source>at a running count of %1 or more</source>
        <translation>ab einem Running Count von %1</translation>
    </message>
    <message>
        <source>below a running count of %1</source>
        <translation>unter einem Running Count von %1</translation>
    </message>
    <message>
        <source>at any count</source>
        <translation>bei jedem Count</translation>
    </message>
    <message>
        <source>%1, but the rules do not allow it here: %2</source>
        <translation>%1, doch die Regeln erlauben es hier nicht: %2</translation>
    </message>
    <message>
        <source>%1 against %2: the play table says %3</source>
        <translation>%1 gegen %2: die Spieltabelle sagt %3</translation>
    </message>
    <message>
        <source>Take insurance %1</source>
        <translation>Versicherung nehmen %1</translation>
    </message>
    <message>
        <source>Decline insurance %1</source>
        <translation>Versicherung ablehnen %1</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Richtig: %1</translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation>Falsch: %1</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 wird von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>%1 (or its journal %2) is read-only</source>
        <translation>%1 (oder sein Journal %2) ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 cannot be written: the disk is full</source>
        <translation>%1 kann nicht geschrieben werden: Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2)</source>
        <translation>%1 kann nicht benutzt werden (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (it is a folder)</source>
        <translation>%1 kann nicht geöffnet werden (es ist ein Ordner)</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket); it is not opened</source>
        <translation>%1 ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket); sie wird nicht geöffnet</translation>
    </message>
    <message>
        <source>No history is kept: the data folder %1 is read-only.</source>
        <translation>Es wird kein Verlauf geführt: Der Datenordner %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No history is kept: %1.</source>
        <translation>Es wird kein Verlauf geführt: %1.</translation>
    </message>
    <message>
        <source>The progress history is shown but nothing new is recorded: %1.</source>
        <translation>Der Fortschrittsverlauf wird angezeigt, aber nichts Neues wird aufgezeichnet: %1.</translation>
    </message>
    <message>
        <source>No history is kept: %1 was written by a newer version of the program.</source>
        <translation>Es wird kein Verlauf geführt: %1 wurde von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>No history is kept this run: %1. The file is left as it is.</source>
        <translation>In diesem Lauf wird kein Verlauf geführt: %1. Die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>No history is kept: %1 is damaged (%2) and cannot be set aside (%3).</source>
        <translation>Es wird kein Verlauf geführt: %1 ist beschädigt (%2) und kann nicht beiseitegelegt werden (%3).</translation>
    </message>
    <message>
        <source>The progress history %1 is damaged (%2); it was set aside as %3 and a new history begun.</source>
        <translation>Der Fortschrittsverlauf %1 ist beschädigt (%2); er wurde als %3 beiseitegelegt und ein neuer Verlauf begonnen.</translation>
    </message>
    <message>
        <source>The progress history %1 is damaged (%2); it was set aside as %3, but a new one cannot be made (%4): no history is kept this run.</source>
        <translation>Der Fortschrittsverlauf %1 ist beschädigt (%2); er wurde als %3 beiseitegelegt, aber ein neuer kann nicht angelegt werden (%4): In diesem Lauf wird kein Verlauf geführt.</translation>
    </message>
    <message>
        <source>Not recorded in the progress history: %1. What is played meanwhile is lost; this is told once.</source>
        <translation>Nicht im Fortschrittsverlauf aufgezeichnet: %1. Was inzwischen gespielt wird, geht verloren; dies wird nur einmal gemeldet.</translation>
    </message>
    <message>
        <source>the shoe holds no cards</source>
        <translation>der Schlitten enthält keine Karten</translation>
    </message>
    <message>
        <source>the shoe&apos;s %1 cards are too few to deal a round</source>
        <translation>die %1 Karten des Schlittens reichen für keine Runde</translation>
    </message>
    <message>
        <source>the shoe&apos;s %1 cards are too few: a hand can run out of cards before the round is finished</source>
        <translation>die %1 Karten des Schlittens sind zu wenige: Einer Hand können die Karten ausgehen, bevor die Runde zu Ende ist</translation>
    </message>
    <message>
        <source>the shoe&apos;s %1 cards are too few: the dealer can run out of cards before the round is finished</source>
        <translation>die %1 Karten des Schlittens sind zu wenige: Dem Geber können die Karten ausgehen, bevor die Runde zu Ende ist</translation>
    </message>
    <message>
        <source>the shoe&apos;s %1 cards are too few: the split hands can run out of cards before the round is finished</source>
        <translation>die %1 Karten des Schlittens sind zu wenige: Den geteilten Händen können die Karten ausgehen, bevor die Runde zu Ende ist</translation>
    </message>
    <message>
        <source>a hand at a decision holds 1 to 21 cards</source>
        <translation>eine Hand bei einer Entscheidung hat 1 bis 21 Karten</translation>
    </message>
    <message>
        <source>card values run from 2 to 11, not %1</source>
        <translation>Kartenwerte reichen von 2 bis 11, nicht %1</translation>
    </message>
    <message>
        <source>a seat holds 1 to 3 hands</source>
        <translation>ein Platz hat 1 bis 3 Hände</translation>
    </message>
    <message>
        <source>the hand is already over 21</source>
        <translation>die Hand ist schon über 21</translation>
    </message>
    <message>
        <source>every card left would give the dealer a blackjack</source>
        <translation>jede übrige Karte gäbe dem Geber einen Blackjack</translation>
    </message>
    <message>
        <source>the dealer&apos;s up card must be a value from 2 to 11, not %1</source>
        <translation>die offene Karte des Gebers muss einen Wert von 2 bis 11 haben, nicht %1</translation>
    </message>
    <message>
        <source>the shoe holds no card of value %1 to take out</source>
        <translation>der Schlitten enthält keine Karte mit dem Wert %1, die herausgenommen werden könnte</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>give a true count and a bet in units, e.g. &quot;3 4&quot;</source>
        <translation>geben Sie einen True Count und einen Einsatz in Einheiten an, z. B. &quot;3 4&quot;</translation>
    </message>
    <message>
        <source>the true count must be a whole number, not &quot;%1&quot;</source>
        <translation>der True Count muss eine ganze Zahl sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the bet must be a number of units of 0 or more, not &quot;%1&quot;</source>
        <translation>der Einsatz muss eine Zahl von Einheiten ab 0 sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>true count %1 is given twice</source>
        <translation>True Count %1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>the ramp gives no bet</source>
        <translation>die Einsatzrampe gibt keinen Einsatz an</translation>
    </message>
    <message>
        <source>the spread is the table&apos;s minimum and maximum bet in units, e.g. 1-12, not &quot;%1&quot;</source>
        <translation>die Spanne ist der kleinste und der größte Einsatz des Tisches in Einheiten, z. B. 1-12, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the minimum bet of the spread must be above 0 units</source>
        <translation>der kleinste Einsatz der Spanne muss über 0 Einheiten liegen</translation>
    </message>
    <message>
        <source>the maximum bet of the spread must not be below the minimum</source>
        <translation>der größte Einsatz der Spanne darf nicht unter dem kleinsten liegen</translation>
    </message>
    <message>
        <source>the rounds an hour must be above 0 and at most 10000</source>
        <translation>die Runden pro Stunde müssen über 0 und höchstens 10000 sein</translation>
    </message>
    <message>
        <source>the bankroll must be an amount of dollars above 0 (and at most 10^12)</source>
        <translation>das Kapital muss ein Dollarbetrag über 0 sein (und höchstens 10^12)</translation>
    </message>
    <message>
        <source>a trip must be a number of rounds above 0</source>
        <translation>eine Reise muss eine Zahl von Runden über 0 sein</translation>
    </message>
    <message>
        <source>trips need a bankroll: they start with it</source>
        <translation>Reisen brauchen ein Kapital: Sie beginnen damit</translation>
    </message>
    <message>
        <source>the target risk of ruin must be a percentage above 0 and below 100</source>
        <translation>das angestrebte Ruinrisiko muss ein Prozentsatz über 0 und unter 100 sein</translation>
    </message>
    <message>
        <source>the spread needs a minimum and a maximum bet</source>
        <translation>die Spanne braucht einen kleinsten und einen größten Einsatz</translation>
    </message>
    <message>
        <source>the minimum bet must be above 0 units and the maximum not below it (at most 10^6)</source>
        <translation>der kleinste Einsatz muss über 0 Einheiten liegen und der größte nicht darunter (höchstens 10^6)</translation>
    </message>
    <message>
        <source>the bet must be a fraction of the Kelly bet above 0 and at most 10</source>
        <translation>der Einsatz muss ein Bruchteil des Kelly-Einsatzes über 0 und höchstens 10 sein</translation>
    </message>
    <message>
        <source>leaving the table at a low count needs a spread: it shapes the best ramp</source>
        <translation>das Verlassen des Tisches bei niedriger Zählung braucht eine Spanne: Sie formt die beste Einsatzrampe</translation>
    </message>
    <message>
        <source>%1 Surrender</source>
        <translation>%1 Aufgegeben</translation>
    </message>
    <message>
        <source>Should have SURRENDERED</source>
        <translation>Hätte AUFGEBEN sollen</translation>
    </message>
    <message>
        <source>You should SURRENDER</source>
        <translation>Sie sollten AUFGEBEN</translation>
    </message>
    <message>
        <source>SURRENDER</source>
        <translation>AUFGEBEN</translation>
    </message>
    <message>
        <source>insurance is taken at a true count of %1 or more</source>
        <translation>Versicherung wird bei einem True Count von %1 oder mehr genommen</translation>
    </message>
    <message>
        <source>insurance is taken at a running count of %1 or more</source>
        <translation>Versicherung wird bei einer laufenden Zählung von %1 oder mehr genommen</translation>
    </message>
    <message>
        <source>%1: %2, but the count is %3</source>
        <translation>%1: %2, aber die Zählung ist %3</translation>
    </message>
    <message>
        <source>Should have taken INSURANCE</source>
        <translation>Hätte VERSICHERUNG nehmen sollen</translation>
    </message>
    <message>
        <source>Should not have taken INSURANCE</source>
        <translation>Hätte keine VERSICHERUNG nehmen sollen</translation>
    </message>
    <message>
        <source>You should take INSURANCE</source>
        <translation>Sie sollten VERSICHERUNG nehmen</translation>
    </message>
    <message>
        <source>You should not take insurance</source>
        <translation>Sie sollten keine Versicherung nehmen</translation>
    </message>
    <message>
        <source>INSURANCE</source>
        <translation>VERSICHERUNG</translation>
    </message>
    <message>
        <source>NO INSURANCE</source>
        <translation>KEINE VERSICHERUNG</translation>
    </message>
    <message>
        <source>Hand %1 (index play): %2, not %3</source>
        <translation>Hand %1 (Indexspiel): %2, nicht %3</translation>
    </message>
    <message>
        <source>Index plays</source>
        <translation>Indexspiele</translation>
    </message>
    <message>
        <source>%1. The play table of %2 is used alone, without deviations.</source>
        <translation>%1. Die Spieltabelle von %2 wird allein verwendet, ohne Abweichungen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>By &amp;Hit Only</source>
        <translation>Nur bei &amp;Karte</translation>
    </message>
    <message>
        <source>rounded down</source>
        <translation>abgerundet</translation>
    </message>
    <message>
        <source>truncated towards zero</source>
        <translation>zur Null hin abgeschnitten</translation>
    </message>
    <message>
        <source>rounded to the nearest, halves away from zero</source>
        <translation>auf das Nächste gerundet, Hälften von der Null weg</translation>
    </message>
    <message>
        <source>soft %1</source>
        <translation>soft %1</translation>
    </message>
    <message>
        <source>Player %1, hand %2: %3 (%4) against %5</source>
        <translation>Spieler %1, Hand %2: %3 (%4) gegen %5</translation>
    </message>
    <message>
        <source>Player %1: %2 (%3) against %4</source>
        <translation>Spieler %1: %2 (%3) gegen %4</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Card(s) a Second</source>
        <translation>
            <numerusform>&amp;%n Karte pro Sekunde</numerusform>
            <numerusform>&amp;%n Karten pro Sekunde</numerusform>
        </translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
</context>
<context>
    <name>kelvane::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 %2&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;%1 %2&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>A blackjack table and card-counting trainer.</source>
        <translation>Ein Blackjack-Tisch und Kartenzähl-Trainer.</translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with no warranty.</source>
        <translation>Dieses Programm ist freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version. Es wird ohne jede Gewährleistung geliefert.</translation>
    </message>
    <message>
        <source>Your rules, strategies and history are kept in:
%1</source>
        <translation>Ihre Regeln, Strategien und Ihr Verlauf liegen in:
%1</translation>
    </message>
</context>
<context>
    <name>kelvane::ActionBar</name>
    <message>
        <source>&amp;Hit</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation>&amp;Stehen</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Su&amp;rrender</source>
        <translation>&amp;Aufgeben</translation>
    </message>
</context>
<context>
    <name>kelvane::AdvisorPane</name>
    <message>
        <source>Advisor</source>
        <translation>Berater</translation>
    </message>
    <message>
        <source>Value in bets</source>
        <translation>Wert in Einsätzen</translation>
    </message>
    <message>
        <source>Waiting for a human player&apos;s turn.</source>
        <translation>Warten auf den Zug eines menschlichen Spielers.</translation>
    </message>
    <message>
        <source>%1 cards left that you have not seen</source>
        <translation>%1 Karten übrig, die Sie nicht gesehen haben</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation>nicht erlaubt</translation>
    </message>
    <message>
        <source>Play table: %1</source>
        <translation>Spieltabelle: %1</translation>
    </message>
    <message>
        <source>Working it out...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>Best for this shoe: %1 (differs from the play table)</source>
        <translation>Am besten für diesen Schlitten: %1 (weicht von der Spieltabelle ab)</translation>
    </message>
    <message>
        <source>Best for this shoe: %1</source>
        <translation>Am besten für diesen Schlitten: %1</translation>
    </message>
    <message>
        <source>Last error: %1 where %2 was best, cost %3 bets</source>
        <translation>Letzter Fehler: %1, wo %2 am besten war, Kosten %3 Einsätze</translation>
    </message>
    <message>
        <source>Last error: none</source>
        <translation>Letzter Fehler: keiner</translation>
    </message>
    <message numerus="yes">
        <source>Cost of errors: %1 bets in %n error(s)</source>
        <translation>
            <numerusform>Kosten der Fehler: %1 Einsätze in %n Fehler</numerusform>
            <numerusform>Kosten der Fehler: %1 Einsätze in %n Fehlern</numerusform>
        </translation>
    </message>
    <message>
        <source>Index play: %1, as %2</source>
        <translation>Indexspiel: %1, da %2</translation>
    </message>
    <message>
        <source>Best for this shoe: %1 (differs from the index play)</source>
        <translation>Am besten für diesen Schlitten: %1 (weicht vom Indexspiel ab)</translation>
    </message>
</context>
<context>
    <name>kelvane::App</name>
    <message>
        <source>No data folder could be found or made: the program goes on with its built-in settings and strategy, and cannot save them.</source>
        <translation>Es konnte kein Datenordner gefunden oder angelegt werden: Das Programm arbeitet mit seinen eingebauten Einstellungen und seiner Strategie weiter und kann sie nicht speichern.</translation>
    </message>
</context>
<context>
    <name>kelvane::BankrollChart</name>
    <message>
        <source>Bankroll, hand by hand</source>
        <translation>Kapital, Hand für Hand</translation>
    </message>
    <message>
        <source>Bankroll of Player %1, hand by hand</source>
        <translation>Kapital von Spieler %1, Hand für Hand</translation>
    </message>
    <message>
        <source>Click a player button</source>
        <translation>Klicken Sie auf eine Spielertaste</translation>
    </message>
    <message>
        <source>No hand of this player has been settled yet</source>
        <translation>Von diesem Spieler wurde noch keine Hand abgerechnet</translation>
    </message>
    <message>
        <source>Hands settled</source>
        <translation>Abgerechnete Hände</translation>
    </message>
</context>
<context>
    <name>kelvane::BankrollFanChart</name>
    <message>
        <source>Bankroll paths over the hours played</source>
        <translation>Kapitalverläufe über die gespielten Stunden</translation>
    </message>
    <message>
        <source>After %1 hours of %2 paths from $%3: median $%4, 5% of the paths below $%5, 95% below $%6</source>
        <translation>Nach %1 Stunden von %2 Verläufen ab $%3: Median $%4, 5 % der Verläufe unter $%5, 95 % unter $%6</translation>
    </message>
    <message>
        <source>Bankroll over the hours played</source>
        <translation>Kapital über die gespielten Stunden</translation>
    </message>
    <message>
        <source>Bankroll over %1 hours, %2 paths</source>
        <translation>Kapital über %1 Stunden, %2 Verläufe</translation>
    </message>
    <message>
        <source>Run a simulation of more rounds than one trip to see the bankroll&apos;s paths</source>
        <translation>Simulieren Sie mehr Runden als eine Reise, um die Verläufe des Kapitals zu sehen</translation>
    </message>
    <message>
        <source>hours; line: median, band: 5% to 95% of the paths, a ruined path stays at $0</source>
        <translation>Stunden; Linie: Median, Band: 5 % bis 95 % der Verläufe, ein ruinierter Verlauf bleibt bei $0</translation>
    </message>
</context>
<context>
    <name>kelvane::BetDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Player X Bet</source>
        <translation>Einsatz von Spieler X</translation>
    </message>
    <message>
        <source>Bet Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Wager</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>&amp;1X</source>
        <translation>&amp;1X</translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation>&amp;2x</translation>
    </message>
    <message>
        <source>&amp;3X</source>
        <translation>&amp;3X</translation>
    </message>
    <message>
        <source>&amp;4X</source>
        <translation>&amp;4X</translation>
    </message>
    <message>
        <source>&amp;5X</source>
        <translation>&amp;5X</translation>
    </message>
    <message>
        <source>&amp;6X</source>
        <translation>&amp;6X</translation>
    </message>
    <message>
        <source>&amp;7X</source>
        <translation>&amp;7X</translation>
    </message>
    <message>
        <source>&amp;8X</source>
        <translation>&amp;8X</translation>
    </message>
    <message>
        <source>&amp;9X</source>
        <translation>&amp;9X</translation>
    </message>
    <message>
        <source>1&amp;0X</source>
        <translation>1&amp;0X</translation>
    </message>
    <message>
        <source>Player %1 Bet</source>
        <translation>Einsatz von Spieler %1</translation>
    </message>
    <message>
        <source>No advice</source>
        <translation>Keine Empfehlung</translation>
    </message>
    <message>
        <source>The wager must be a whole number of dollars from 1 to %1.</source>
        <translation>Der Einsatz muss eine ganze Zahl von Dollar von 1 bis %1 sein.</translation>
    </message>
</context>
<context>
    <name>kelvane::CountResultChart</name>
    <message>
        <source>Result by count</source>
        <translation>Ergebnis nach Zählung</translation>
    </message>
    <message>
        <source>Result by count, Player %1</source>
        <translation>Ergebnis nach Zählung, Spieler %1</translation>
    </message>
    <message>
        <source>Click a player button</source>
        <translation>Klicken Sie auf eine Spielertaste</translation>
    </message>
    <message>
        <source>No hand of this player has been settled yet</source>
        <translation>Von diesem Spieler wurde noch keine Hand abgerechnet</translation>
    </message>
    <message>
        <source>count to</source>
        <translation>Zählung bis</translation>
    </message>
    <message>
        <source>hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>dollars won per 100 dollars wagered, by the count at the start of the round</source>
        <translation>gewonnene Dollar je 100 gesetzte Dollar, nach der Zählung zu Beginn der Runde</translation>
    </message>
</context>
<context>
    <name>kelvane::CountStatsWindow</name>
    <message>
        <source>Count Statistics</source>
        <translation>Zählstatistik</translation>
    </message>
    <message>
        <source>Count Range</source>
        <translation>Zählbereich</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Hände</translation>
    </message>
    <message>
        <source>$ Wagered</source>
        <translation>$ gesetzt</translation>
    </message>
    <message>
        <source>$  Won</source>
        <translation>$  gewonnen</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>kelvane::CountingDrillWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>C&amp;ount Down</source>
        <translation>&amp;Abzählen</translation>
    </message>
    <message>
        <source>&amp;One at a time</source>
        <translation>&amp;Einzeln</translation>
    </message>
    <message>
        <source>&amp;Two at a time</source>
        <translation>&amp;Zwei auf einmal</translation>
    </message>
    <message>
        <source>&amp;Decks</source>
        <translation>&amp;Decks</translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation>&amp;Eins</translation>
    </message>
    <message>
        <source>T&amp;wo</source>
        <translation>Z&amp;wei</translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation>&amp;Vier</translation>
    </message>
    <message>
        <source>&amp;Eight</source>
        <translation>A&amp;cht</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Ask the Count</source>
        <translation>Nach der Zählung &amp;fragen</translation>
    </message>
    <message>
        <source>Ask It &amp;Three Times a Shoe</source>
        <translation>&amp;Dreimal je Schlitten fragen</translation>
    </message>
    <message>
        <source>Toggle &amp;Count</source>
        <translation>&amp;Zählung ein/aus</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>What is the running count?</source>
        <translation>Wie lautet der Running Count?</translation>
    </message>
    <message>
        <source>Right! The running count is %1.</source>
        <translation>Richtig! Der Running Count ist %1.</translation>
    </message>
    <message>
        <source>Wrong: the running count is %1, not %2.</source>
        <translation>Falsch: Der Running Count ist %1, nicht %2.</translation>
    </message>
    <message>
        <source>%1. The drill starts without records. The file is left as it is; before a finished run replaces it, a copy is kept as %2.broken.</source>
        <translation>%1. Das Training beginnt ohne Bestwerte. Die Datei bleibt, wie sie ist; bevor ein beendeter Durchgang sie ersetzt, wird eine Kopie als %2.broken aufbewahrt.</translation>
    </message>
    <message>
        <source>Counting Drill</source>
        <translation>Zähltraining</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Ready to start</source>
        <translation>Bereit zum Start</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>kelvane::DeckEstimationDrillWindow</name>
    <message>
        <source>Shoe of</source>
        <translation>Schlitten mit</translation>
    </message>
    <message>
        <source>Decks left in the shoe</source>
        <translation>Verbleibende Decks im Schlitten</translation>
    </message>
    <message>
        <source> decks</source>
        <translation> Decks</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>&amp;Antworten</translation>
    </message>
    <message>
        <source>Deck &amp;marks beside the tray</source>
        <translation>Deck-&amp;Marken neben dem Ablagefach</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Question %1 of %2: how many decks are left in the shoe?</source>
        <translation>Frage %1 von %2: Wie viele Decks sind noch im Schlitten?</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>Right: %1 left.</source>
        <translation>Richtig: %1 übrig.</translation>
    </message>
    <message>
        <source>Wrong: %1 left, not %2.</source>
        <translation>Falsch: %1 übrig, nicht %2.</translation>
    </message>
    <message>
        <source>Time: %1 (%2 cards in the tray)</source>
        <translation>Zeit: %1 (%2 Karten im Ablagefach)</translation>
    </message>
    <message>
        <source>Session over: %1 of %2 right.</source>
        <translation>Sitzung beendet: %1 von %2 richtig.</translation>
    </message>
    <message numerus="yes">
        <source>%n deck(s)</source>
        <translation>
            <numerusform>%n Deck</numerusform>
            <numerusform>%n Decks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::DeviationDrillWindow</name>
    <message>
        <source>&amp;All deviations</source>
        <translation>&amp;Alle Abweichungen</translation>
    </message>
    <message>
        <source>The ones I &amp;miss</source>
        <translation>Die ich ver&amp;fehle</translation>
    </message>
    <message>
        <source>True count</source>
        <translation>True Count</translation>
    </message>
    <message>
        <source>Running count and decks left</source>
        <translation>Running Count und verbleibende Decks</translation>
    </message>
    <message>
        <source>Count shown</source>
        <translation>Angezeigter Count</translation>
    </message>
    <message>
        <source>&amp;Count shown:</source>
        <translation>&amp;Count-Anzeige:</translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation>Ihre Hand</translation>
    </message>
    <message>
        <source>Dealer shows</source>
        <translation>Der Geber zeigt</translation>
    </message>
    <message>
        <source>Decks left</source>
        <translation>Verbleibende Decks</translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation>&amp;Stehen</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <source>Su&amp;rrender</source>
        <translation>Auf&amp;geben</translation>
    </message>
    <message>
        <source>&amp;Insure</source>
        <translation>Ve&amp;rsichern</translation>
    </message>
    <message>
        <source>&amp;No insurance</source>
        <translation>Kei&amp;ne Versicherung</translation>
    </message>
    <message>
        <source>Nex&amp;t</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Running count</source>
        <translation>Running Count</translation>
    </message>
    <message>
        <source>Question %1 of %2: insurance?</source>
        <translation>Frage %1 von %2: Versicherung?</translation>
    </message>
    <message>
        <source>Question %1 of %2: your play?</source>
        <translation>Frage %1 von %2: Ihr Spielzug?</translation>
    </message>
    <message>
        <source>Reading the deviations you missed...</source>
        <translation>Die verfehlten Abweichungen werden gelesen...</translation>
    </message>
    <message>
        <source>No missed deviations are due. They come back in a later table session.</source>
        <translation>Keine verfehlten Abweichungen sind fällig. Sie kommen in einer späteren Sitzung am Tisch wieder.</translation>
    </message>
    <message>
        <source>No history is kept, so no missed deviations are due.</source>
        <translation>Es wird kein Verlauf geführt, daher sind keine verfehlten Abweichungen fällig.</translation>
    </message>
    <message>
        <source>The strategy has no deviations to drill.</source>
        <translation>Die Strategie hat keine Abweichungen zum Üben.</translation>
    </message>
    <message>
        <source>Your hand: %1</source>
        <translation>Ihre Hand: %1</translation>
    </message>
    <message>
        <source>Dealer shows: %1</source>
        <translation>Der Geber zeigt: %1</translation>
    </message>
    <message>
        <source>Decks left: %1</source>
        <translation>Verbleibende Decks: %1</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Session over: %1 of %2 right.</source>
        <translation>Sitzung beendet: %1 von %2 richtig.</translation>
    </message>
    <message>
        <source>The true count: decks left to the whole deck, %1.</source>
        <translation>Der True Count: verbleibende Decks auf das ganze Deck, %1.</translation>
    </message>
    <message>
        <source>The true count: decks left to the half deck, %1.</source>
        <translation>Der True Count: verbleibende Decks auf das halbe Deck, %1.</translation>
    </message>
    <message>
        <source>An unbalanced count: the indexes are running counts.</source>
        <translation>Ein unausgeglichener Count: die Indizes sind Running Counts.</translation>
    </message>
</context>
<context>
    <name>kelvane::ErrorRateChart</name>
    <message>
        <source>Errors per 100 hands</source>
        <translation>Fehler je 100 Hände</translation>
    </message>
    <message>
        <source>No hand of a human player yet</source>
        <translation>Noch keine Hand eines menschlichen Spielers</translation>
    </message>
    <message>
        <source>Betting</source>
        <translation>Einsätze</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spiel</translation>
    </message>
    <message numerus="yes">
        <source>over %n hand(s) of the human players</source>
        <translation>
            <numerusform>über %n Hand der menschlichen Spieler</numerusform>
            <numerusform>über %n Hände der menschlichen Spieler</numerusform>
        </translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>kelvane::ErrorsWindow</name>
    <message>
        <source>Betting/Playing Errors</source>
        <translation>Einsatz-/Spielfehler</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>% of Hands</source>
        <translation>% der Hände</translation>
    </message>
    <message>
        <source>Betting Errors</source>
        <translation>Einsatzfehler</translation>
    </message>
    <message>
        <source>Playing Errors</source>
        <translation>Spielfehler</translation>
    </message>
    <message>
        <source>Cost in Bets</source>
        <translation>Kosten in Einsätzen</translation>
    </message>
    <message>
        <source>What the actions that differed from the best action cost, in initial bets</source>
        <translation>Was die Aktionen, die von der besten abwichen, gekostet haben, in Anfangseinsätzen</translation>
    </message>
    <message>
        <source>Description of Betting and Playing Errors</source>
        <translation>Beschreibung der Einsatz- und Spielfehler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chart &gt;&gt;</source>
        <translation>Diagramm &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Chart</source>
        <translation>&lt;&lt; Diagramm</translation>
    </message>
    <message>
        <source>Index Errors</source>
        <translation>Indexfehler</translation>
    </message>
    <message>
        <source>Decisions and insurance answers against the play table (basic strategy)</source>
        <translation>Entscheidungen und Versicherungsantworten gegen die Spieltabelle (Grundstrategie)</translation>
    </message>
    <message>
        <source>Decisions and insurance answers an index play decided: the index missed, or its play taken where its count does not hold</source>
        <translation>Entscheidungen und Versicherungsantworten, die ein Indexspiel entschied: der Index verpasst oder sein Spiel gewählt, wo seine Zählung nicht gilt</translation>
    </message>
    <message>
        <source>All errors</source>
        <translation>Alle Fehler</translation>
    </message>
    <message>
        <source>Betting errors</source>
        <translation>Einsatzfehler</translation>
    </message>
    <message>
        <source>Basic-strategy errors</source>
        <translation>Grundstrategie-Fehler</translation>
    </message>
    <message>
        <source>Index errors</source>
        <translation>Indexfehler</translation>
    </message>
    <message>
        <source>Errors shown</source>
        <translation>Angezeigte Fehler</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
</context>
<context>
    <name>kelvane::HandStatsWindow</name>
    <message>
        <source>Hand Statistics</source>
        <translation>Handstatistik</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Total Hands</source>
        <translation>Hände insgesamt</translation>
    </message>
    <message>
        <source>Surrendered</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>Surrendered hands gave up %1.</source>
        <translation>Aufgegebene Hände gaben %1 ab.</translation>
    </message>
</context>
<context>
    <name>kelvane::HelpWindow</name>
    <message>
        <source>Kelvane BlackJack Help</source>
        <translation>Kelvane BlackJack Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>kelvane::InsuranceDialog</name>
    <message>
        <source>Insurance?</source>
        <translation>Versicherung?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>kelvane::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>Spiel &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Playing &amp;Drill</source>
        <translation>Spiel&amp;training</translation>
    </message>
    <message>
        <source>&amp;Counting Drill</source>
        <translation>&amp;Zähltraining</translation>
    </message>
    <message>
        <source>Deck &amp;Estimation Drill</source>
        <translation>Deck-&amp;Schätztraining</translation>
    </message>
    <message>
        <source>&amp;True Count Drill</source>
        <translation>&amp;True-Count-Training</translation>
    </message>
    <message>
        <source>S&amp;trategy</source>
        <translation>S&amp;trategie</translation>
    </message>
    <message>
        <source>&amp;Edit Strategy...</source>
        <translation>Strategie &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation>St&amp;atistik</translation>
    </message>
    <message>
        <source>&amp;Hand Stats</source>
        <translation>&amp;Handstatistik</translation>
    </message>
    <message>
        <source>&amp;Count Stats</source>
        <translation>&amp;Zählstatistik</translation>
    </message>
    <message>
        <source>&amp;Error Stats</source>
        <translation>&amp;Fehlerstatistik</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Recommendation</source>
        <translation>&amp;Empfehlung</translation>
    </message>
    <message>
        <source>Show &amp;Advisor</source>
        <translation>&amp;Berater zeigen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Save Settings?</source>
        <translation>Einstellungen speichern?</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>&amp;Simulation...</source>
        <translation>&amp;Simulation...</translation>
    </message>
    <message>
        <source>Surrender early?</source>
        <translation>Früh aufgeben?</translation>
    </message>
    <message>
        <source>De&amp;viations Drill</source>
        <translation>A&amp;bweichungs-Drill</translation>
    </message>
    <message>
        <source>Re&amp;commendation</source>
        <translation>&amp;Empfehlung</translation>
    </message>
</context>
<context>
    <name>kelvane::MistakesModel</name>
    <message>
        <source>Situation</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Share wrong</source>
        <translation>Anteil falsch</translation>
    </message>
    <message>
        <source>%1 (the playing drill cannot deal this hand as two cards)</source>
        <translation>%1 (das Spieltraining kann diese Hand nicht als zwei Karten austeilen)</translation>
    </message>
</context>
<context>
    <name>kelvane::OptionsDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Play Options</source>
        <translation>Spieloptionen</translation>
    </message>
    <message>
        <source>Casino Sounds</source>
        <translation>Casino-Klänge</translation>
    </message>
    <message>
        <source>Action Sounds</source>
        <translation>Aktionsklänge</translation>
    </message>
    <message>
        <source>Display Count</source>
        <translation>Zählstand zeigen</translation>
    </message>
    <message>
        <source>Display Peek Device</source>
        <translation>Peek-Gerät zeigen</translation>
    </message>
    <message>
        <source>Record Errors</source>
        <translation>Fehler aufzeichnen</translation>
    </message>
    <message>
        <source>Enable Betting Tutor</source>
        <translation>Einsatz-Tutor einschalten</translation>
    </message>
    <message>
        <source>Enable Playing Tutor</source>
        <translation>Spiel-Tutor einschalten</translation>
    </message>
    <message>
        <source>Hands Down Game</source>
        <translation>Verdecktes Spiel</translation>
    </message>
    <message>
        <source>Show Hand Totals</source>
        <translation>Handsummen zeigen</translation>
    </message>
    <message>
        <source>Show True Count</source>
        <translation>True Count zeigen</translation>
    </message>
    <message>
        <source>Computer players keep the house rules</source>
        <translation>Computerspieler halten sich an die Hausregeln</translation>
    </message>
    <message>
        <source>Computer players double and split only where the house rules allow; otherwise they double and split wherever their play table says</source>
        <translation>Computerspieler verdoppeln und teilen nur, wo die Hausregeln es erlauben; sonst verdoppeln und teilen sie, wo immer ihre Spieltabelle es sagt</translation>
    </message>
    <message>
        <source>Full Deck</source>
        <translation>Ganzes Deck</translation>
    </message>
    <message>
        <source>Half Deck</source>
        <translation>Halbes Deck</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Abrunden</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Abschneiden</translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Down: -3.5 becomes -4, 3.5 becomes 3</source>
        <translation>Abwärts: -3,5 wird -4, 3,5 wird 3</translation>
    </message>
    <message>
        <source>Towards zero: -3.5 becomes -3, 3.5 becomes 3</source>
        <translation>Zur Null hin: -3,5 wird -3, 3,5 wird 3</translation>
    </message>
    <message>
        <source>To the nearest, halves away from zero: -3.5 becomes -4, 3.5 becomes 4</source>
        <translation>Auf das Nächste, Hälften von der Null weg: -3,5 wird -4, 3,5 wird 4</translation>
    </message>
    <message>
        <source>Decks left to the nearest whole deck, at least one</source>
        <translation>Verbleibende Decks auf das nächste ganze Deck, mindestens eines</translation>
    </message>
    <message>
        <source>Decks left to the nearest half deck, at least a half</source>
        <translation>Verbleibende Decks auf das nächste halbe Deck, mindestens ein halbes</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Delay Times (10ths of sec)</source>
        <translation>Verzögerungen (Zehntelsekunden)</translation>
    </message>
    <message>
        <source>Card Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Card Deal</source>
        <translation>Austeilen</translation>
    </message>
    <message>
        <source>Card Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Card Collect</source>
        <translation>Einsammeln</translation>
    </message>
    <message>
        <source>%1 delay, in tenths of a second</source>
        <translation>Verzögerung %1, in Zehntelsekunden</translation>
    </message>
</context>
<context>
    <name>kelvane::PlayTableModel</name>
    <message>
        <source>hit</source>
        <translation>ziehen</translation>
    </message>
    <message>
        <source>stand</source>
        <translation>stehen</translation>
    </message>
    <message>
        <source>double</source>
        <translation>verdoppeln</translation>
    </message>
    <message>
        <source>split</source>
        <translation>teilen</translation>
    </message>
    <message>
        <source>surrender</source>
        <translation>aufgeben</translation>
    </message>
    <message>
        <source>Surrenders when surrender is allowed</source>
        <translation>Gibt auf, wenn Aufgeben erlaubt ist</translation>
    </message>
    <message>
        <source>Index play: %1 at a count of %2 or more</source>
        <translation>Indexspiel: %1 ab einem Zählstand von %2</translation>
    </message>
    <message>
        <source>Index play: %1 at a count below %2</source>
        <translation>Indexspiel: %1 bei einem Zählstand unter %2</translation>
    </message>
</context>
<context>
    <name>kelvane::PlayersDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation>Bankroll</translation>
    </message>
    <message>
        <source>Bet Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Bet Strategy</source>
        <translation>Einsatzstrategie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählung</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>kelvane::PlayingDrillWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Start Drill</source>
        <translation>Training &amp;starten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation>&amp;Hände</translation>
    </message>
    <message>
        <source>&amp;Borderline Hands (%1)</source>
        <translation>&amp;Grenzfälle (%1)</translation>
    </message>
    <message>
        <source>Hands from &amp;My Strategy</source>
        <translation>Hände aus &amp;meiner Strategie</translation>
    </message>
    <message>
        <source>M&amp;y Mistakes</source>
        <translation>Meine &amp;Fehler</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation>&amp;Karte</translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation>&amp;Stehen</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>&amp;Verdoppeln</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <source>The drill deck cannot be used:
%1

The drill deals no hands from it; Hands from My Strategy still work.</source>
        <translation>Das Übungsdeck kann nicht verwendet werden:
%1

Das Training teilt daraus keine Hände aus; „Hände aus meiner Strategie“ funktioniert weiterhin.</translation>
    </message>
    <message>
        <source>No situations due. They come back in a later table session.</source>
        <translation>Keine Situationen fällig. Sie kommen in einer späteren Sitzung am Tisch wieder.</translation>
    </message>
    <message>
        <source>No history is kept, so no situations are due.</source>
        <translation>Es wird kein Verlauf geführt, daher sind keine Situationen fällig.</translation>
    </message>
    <message>
        <source>Hands from your strategy:
%1</source>
        <translation>Hände aus Ihrer Strategie:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n situation(s) due</source>
        <translation>
            <numerusform>%n Situation fällig</numerusform>
            <numerusform>%n Situationen fällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n situation(s) due: Start Drill deals them.</source>
        <translation>
            <numerusform>%n Situation fällig: „Training starten“ teilt sie aus.</numerusform>
            <numerusform>%n Situationen fällig: „Training starten“ teilt sie aus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hard hands: %1 of %2 right (%3%)</source>
        <translation>Harte Hände: %1 von %2 richtig (%3 %)</translation>
    </message>
    <message>
        <source>Soft hands: %1 of %2 right (%3%)</source>
        <translation>Soft-Hände: %1 von %2 richtig (%3 %)</translation>
    </message>
    <message>
        <source>Pair hands: %1 of %2 right (%3%)</source>
        <translation>Paare: %1 von %2 richtig (%3 %)</translation>
    </message>
    <message>
        <source>Playing Drill</source>
        <translation>Spieltraining</translation>
    </message>
    <message>
        <source>Verdict lamp</source>
        <translation>Lampe des Urteils</translation>
    </message>
</context>
<context>
    <name>kelvane::ProgressWindow</name>
    <message>
        <source>By &amp;Session</source>
        <translation>Nach &amp;Sitzung</translation>
    </message>
    <message>
        <source>By &amp;Day</source>
        <translation>Nach &amp;Tag</translation>
    </message>
    <message>
        <source>D&amp;rill This</source>
        <translation>Dies &amp;trainieren</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Situations you play wrong most often</source>
        <translation>Situationen, die Sie am häufigsten falsch spielen</translation>
    </message>
    <message>
        <source>Deal this situation in the playing drill</source>
        <translation>Diese Situation im Spieltraining austeilen</translation>
    </message>
    <message>
        <source>No history is kept</source>
        <translation>Es wird kein Verlauf geführt</translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation>Verlauf wird gelesen...</translation>
    </message>
    <message>
        <source>No drill answered yet</source>
        <translation>Noch kein Training beantwortet</translation>
    </message>
    <message>
        <source>Counting drill: seconds per deck, by day</source>
        <translation>Zähltraining: Sekunden je Deck, nach Tag</translation>
    </message>
    <message>
        <source>No counting drill run yet</source>
        <translation>Noch kein Zähltraining gelaufen</translation>
    </message>
    <message>
        <source>Drills: share of right answers, by day</source>
        <translation>Training: Anteil richtiger Antworten, nach Tag</translation>
    </message>
    <message>
        <source>(double-click one, or Drill This, to practise it)</source>
        <translation>(doppelklicken oder „Dies trainieren“, um sie zu üben)</translation>
    </message>
    <message>
        <source>None yet: every decision so far was right</source>
        <translation>Noch keine: Jede Entscheidung war bisher richtig</translation>
    </message>
    <message>
        <source>No hands recorded yet</source>
        <translation>Noch keine Hände aufgezeichnet</translation>
    </message>
    <message>
        <source>Accuracy, by session</source>
        <translation>Genauigkeit, nach Sitzung</translation>
    </message>
    <message>
        <source>Accuracy, by day</source>
        <translation>Genauigkeit, nach Tag</translation>
    </message>
    <message>
        <source>Errors per 100 hands, by session</source>
        <translation>Fehler je 100 Hände, nach Sitzung</translation>
    </message>
    <message>
        <source>Errors per 100 hands, by day</source>
        <translation>Fehler je 100 Hände, nach Tag</translation>
    </message>
</context>
<context>
    <name>kelvane::RulesDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation>Hausregeln</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Decks</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Penetration</translation>
    </message>
    <message>
        <source>Doubling</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Any 2 Cards</source>
        <translation>Beliebige 2 Karten</translation>
    </message>
    <message>
        <source>9,10,11</source>
        <translation>9,10,11</translation>
    </message>
    <message>
        <source>10,11</source>
        <translation>10,11</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Double After Split</source>
        <translation>Verdoppeln nach Teilen</translation>
    </message>
    <message>
        <source>Dealer Hit S17</source>
        <translation>Bank zieht auf Soft 17</translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation>Versicherung</translation>
    </message>
    <message>
        <source>&amp;Surrender</source>
        <translation>&amp;Aufgeben</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>Spät</translation>
    </message>
    <message>
        <source>Early</source>
        <translation>Früh</translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation>Aufgeben</translation>
    </message>
    <message>
        <source>&amp;Blackjack Pays</source>
        <translation>&amp;Blackjack zahlt</translation>
    </message>
    <message>
        <source>3 to 2</source>
        <translation>3 zu 2</translation>
    </message>
    <message>
        <source>6 to 5</source>
        <translation>6 zu 5</translation>
    </message>
    <message>
        <source>Blackjack Pays</source>
        <translation>Blackjack zahlt</translation>
    </message>
</context>
<context>
    <name>kelvane::SimulationWindow</name>
    <message>
        <source>bets by the count</source>
        <translation>setzt nach der Zählung</translation>
    </message>
    <message>
        <source>bets flat</source>
        <translation>setzt fest</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Money figures</source>
        <translation>Geldkennzahlen</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Per round</source>
        <translation>Pro Runde</translation>
    </message>
    <message>
        <source>Per 100 rounds</source>
        <translation>Pro 100 Runden</translation>
    </message>
    <message>
        <source>Per hour</source>
        <translation>Pro Stunde</translation>
    </message>
    <message>
        <source>Best ramp beside your ladder</source>
        <translation>Beste Einsatzrampe neben Ihrer Leiter</translation>
    </message>
    <message>
        <source>True count</source>
        <translation>True Count</translation>
    </message>
    <message>
        <source>Best ramp</source>
        <translation>Beste Rampe</translation>
    </message>
    <message>
        <source>Your ladder</source>
        <translation>Ihre Leiter</translation>
    </message>
    <message>
        <source>Running count</source>
        <translation>Running Count</translation>
    </message>
    <message>
        <source>Figures of the ramps</source>
        <translation>Kennzahlen der Rampen</translation>
    </message>
    <message>
        <source>Betting</source>
        <translation>Einsätze</translation>
    </message>
    <message>
        <source>Win per 100</source>
        <translation>Gewinn pro 100</translation>
    </message>
    <message>
        <source>SD per 100</source>
        <translation>SA pro 100</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>Risk of ruin</source>
        <translation>Ruinrisiko</translation>
    </message>
    <message>
        <source>&amp;Use This Ramp</source>
        <translation>Diese Rampe &amp;übernehmen</translation>
    </message>
    <message>
        <source>Earlier runs</source>
        <translation>Frühere Läufe</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>N0</source>
        <translation>N0</translation>
    </message>
    <message>
        <source>Best ramp: win per 100</source>
        <translation>Beste Rampe: Gewinn je 100</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>The game simulated</source>
        <translation>Das simulierte Spiel</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Table minimum and maximum bet in units, as MIN-MAX</source>
        <translation>Mindest- und Höchsteinsatz des Tisches in Einheiten, als MIN-MAX</translation>
    </message>
    <message>
        <source>R&amp;ounds:</source>
        <translation>R&amp;unden:</translation>
    </message>
    <message>
        <source>Rounds to play</source>
        <translation>Zu spielende Runden</translation>
    </message>
    <message>
        <source>&amp;Bankroll:</source>
        <translation>&amp;Bankroll:</translation>
    </message>
    <message>
        <source>Bankroll in dollars</source>
        <translation>Kapital in Dollar</translation>
    </message>
    <message>
        <source>&amp;Spread (units):</source>
        <translation>&amp;Spanne (Einheiten):</translation>
    </message>
    <message>
        <source>Spread, minimum to maximum bet in units</source>
        <translation>Spanne, Mindest- bis Höchsteinsatz in Einheiten</translation>
    </message>
    <message>
        <source>&amp;Kelly fraction:</source>
        <translation>&amp;Kelly-Anteil:</translation>
    </message>
    <message>
        <source>Kelly fraction</source>
        <translation>Kelly-Anteil</translation>
    </message>
    <message>
        <source>Rounds &amp;per hour:</source>
        <translation>Runden &amp;pro Stunde:</translation>
    </message>
    <message>
        <source>Rounds per hour</source>
        <translation>Runden je Stunde</translation>
    </message>
    <message>
        <source>&amp;Trip (hours):</source>
        <translation>&amp;Reise (Stunden):</translation>
    </message>
    <message>
        <source>Trip length in hours, for the bankroll paths</source>
        <translation>Reisedauer in Stunden, für die Kapitalverläufe</translation>
    </message>
    <message>
        <source>Run the simulation</source>
        <translation>Simulation starten</translation>
    </message>
    <message>
        <source>Cancel the simulation, keeping the rounds played</source>
        <translation>Simulation abbrechen, die gespielten Runden bleiben erhalten</translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Simulation status</source>
        <translation>Stand der Simulation</translation>
    </message>
    <message>
        <source>Use this ramp as the strategy&apos;s bet ladder</source>
        <translation>Diese Rampe als Einsatzleiter der Strategie verwenden</translation>
    </message>
    <message>
        <source>The latest runs kept in the progress history, newest first: compare strategies and rules side by side. Figures in betting units.</source>
        <translation>Die letzten im Fortschrittsverlauf gespeicherten Läufe, die neuesten zuerst: Vergleichen Sie Strategien und Regeln nebeneinander. Werte in Einsatzeinheiten.</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Kennzahlen</translation>
    </message>
    <message>
        <source>Bet R&amp;amp</source>
        <translation>Einsatz&amp;rampe</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>&amp;Earlier Runs</source>
        <translation>&amp;Frühere Läufe</translation>
    </message>
    <message>
        <source>Close the simulation window</source>
        <translation>Das Simulationsfenster schließen</translation>
    </message>
    <message>
        <source>Set the inputs and press Run.</source>
        <translation>Werte eingeben und Starten drücken.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rules:&lt;/b&gt; %1&lt;br&gt;&lt;b&gt;Strategy:&lt;/b&gt; %2&lt;br&gt;&lt;b&gt;Seats:&lt;/b&gt; %3</source>
        <translation>&lt;b&gt;Regeln:&lt;/b&gt; %1&lt;br&gt;&lt;b&gt;Strategie:&lt;/b&gt; %2&lt;br&gt;&lt;b&gt;Plätze:&lt;/b&gt; %3</translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 above</source>
        <translation>%1 darüber</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Bet ladder&lt;/b&gt; (units by the running count): %1</source>
        <translation>&lt;br&gt;&lt;b&gt;Einsatzleiter&lt;/b&gt; (Einheiten nach dem Running Count): %1</translation>
    </message>
    <message>
        <source>&lt;br&gt;Your own seats are played by the play table and bet flat.</source>
        <translation>&lt;br&gt;Ihre eigenen Plätze werden nach der Spieltabelle gespielt und setzen gleichbleibend.</translation>
    </message>
    <message>
        <source>The spread is not right: %1</source>
        <translation>Die Spanne stimmt nicht: %1</translation>
    </message>
    <message>
        <source>Playing %1 rounds on %2 threads...</source>
        <translation>Spiele %1 Runden auf %2 Threads...</translation>
    </message>
    <message>
        <source>Cancelling: the rounds played so far are kept...</source>
        <translation>Abbruch: Die bisher gespielten Runden bleiben erhalten...</translation>
    </message>
    <message>
        <source>Cancelled before a round was played.</source>
        <translation>Abgebrochen, bevor eine Runde gespielt wurde.</translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 rounds (%3 s); the figures are those of the rounds played.</source>
        <translation>Abgebrochen nach %1 von %2 Runden (%3 s); die Werte sind die der gespielten Runden.</translation>
    </message>
    <message>
        <source>Played %1 rounds in %2 s. A unit is $%3.</source>
        <translation>%1 Runden in %2 s gespielt. Eine Einheit ist $%3.</translation>
    </message>
    <message>
        <source>Expected win (units)</source>
        <translation>Erwarteter Gewinn (Einheiten)</translation>
    </message>
    <message>
        <source>Standard deviation (units)</source>
        <translation>Standardabweichung (Einheiten)</translation>
    </message>
    <message>
        <source>Expected win ($)</source>
        <translation>Erwarteter Gewinn ($)</translation>
    </message>
    <message>
        <source>N0 (rounds)</source>
        <translation>N0 (Runden)</translation>
    </message>
    <message>
        <source>none: the game loses</source>
        <translation>keine: das Spiel verliert</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>Risk of ruin, for ever, with $%1</source>
        <translation>Ruinrisiko, auf Dauer, mit $%1</translation>
    </message>
    <message>
        <source>Risk of ruin in a trip of %1 hours (%2 trips simulated)</source>
        <translation>Ruinrisiko auf einer Reise von %1 Stunden (%2 Reisen simuliert)</translation>
    </message>
    <message>
        <source>Risk of ruin in a trip, by the formula</source>
        <translation>Ruinrisiko auf einer Reise, nach der Formel</translation>
    </message>
    <message>
        <source>The seats as they bet</source>
        <translation>Die Plätze, wie sie setzen</translation>
    </message>
    <message>
        <source>Your ladder, by true count</source>
        <translation>Ihre Leiter, nach True Count</translation>
    </message>
    <message>
        <source>The ladder goes by the running count. Use This Ramp writes each true count as the running count true count x %1 (the decks of the whole shoe), with bets rounded to whole units. As fewer decks are left the true count of a running count rises, so the ladder never bets more than the ramp at a round&apos;s true count; early in the shoe it bets less. The ramps&apos; figures are worked out from the true count rows; &quot;Your ladder&quot; reads the ladder the same way.</source>
        <translation>Die Leiter richtet sich nach dem Running Count. „Diese Rampe übernehmen“ schreibt jeden True Count als Running Count True Count x %1 (die Decks des ganzen Schlittens), mit auf ganze Einheiten gerundeten Einsätzen. Je weniger Decks übrig sind, desto höher ist der True Count eines Running Counts, daher setzt die Leiter nie mehr als die Rampe beim True Count einer Runde; früh im Schlitten setzt sie weniger. Die Werte der Rampen werden aus den True-Count-Zeilen berechnet; „Ihre Leiter“ liest die Leiter ebenso.</translation>
    </message>
    <message>
        <source> The ramp has %1 steps and the ladder ten lines: the closest steps are joined at the lower bet.</source>
        <translation> Die Rampe hat %1 Stufen und die Leiter zehn Zeilen: Die nächstliegenden Stufen werden zum niedrigeren Einsatz zusammengefasst.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source> of $%1</source>
        <translation> von $%1</translation>
    </message>
    <message>
        <source>Write the best ramp into the bet ladder of %1 (running count = true count x %2) and save it?</source>
        <translation>Die beste Rampe in die Einsatzleiter von %1 schreiben (Running Count = True Count x %2) und speichern?</translation>
    </message>
    <message>
        <source>The ramp was not written: the bet ladder is as it was.</source>
        <translation>Die Rampe wurde nicht geschrieben: Die Einsatzleiter bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The best ramp is now the bet ladder of %1, saved.</source>
        <translation>Die beste Rampe ist jetzt die Einsatzleiter von %1, gespeichert.</translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (abgebrochen)</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Bet ladder&lt;/b&gt; (units by the true count): %1</source>
        <translation>&lt;br&gt;&lt;b&gt;Einsatzleiter&lt;/b&gt; (Einheiten nach dem True Count): %1</translation>
    </message>
    <message>
        <source>The ladder goes by the true count. Use This Ramp writes the ramp&apos;s true counts into it as they are, with bets rounded to whole units. The ramps&apos; figures are worked out from the true count rows; &quot;Your ladder&quot; reads the ladder at the same true counts.</source>
        <translation>Die Leiter richtet sich nach dem True Count. „Diese Rampe übernehmen“ schreibt die True Counts der Rampe unverändert hinein, mit auf ganze Einheiten gerundeten Einsätzen. Die Werte der Rampen werden aus den True-Count-Zeilen berechnet; „Ihre Leiter“ liest die Leiter bei denselben True Counts.</translation>
    </message>
    <message>
        <source>Write the best ramp into the bet ladder of %1 (by the true count) and save it?</source>
        <translation>Die beste Rampe in die Einsatzleiter von %1 schreiben (nach dem True Count) und speichern?</translation>
    </message>
    <message>
        <source>The money figures cannot be worked out: %1.</source>
        <translation>Die Geldkennzahlen können nicht berechnet werden: %1.</translation>
    </message>
</context>
<context>
    <name>kelvane::StatsWindow</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Chart &gt;&gt;</source>
        <translation>Diagramm &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Chart</source>
        <translation>&lt;&lt; Diagramm</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>kelvane::StrategyEditor</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Counting Strategy</source>
        <translation>Zählstrategie</translation>
    </message>
    <message>
        <source>Playing Strategy</source>
        <translation>Spielstrategie</translation>
    </message>
    <message>
        <source>Betting Strategy</source>
        <translation>Einsatzstrategie</translation>
    </message>
    <message>
        <source>Decks</source>
        <translation>Decks</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Count Value</source>
        <translation>Zählwert</translation>
    </message>
    <message>
        <source>Count value of %1</source>
        <translation>Zählwert von %1</translation>
    </message>
    <message>
        <source>Initial Running Count</source>
        <translation>Anfänglicher Running Count</translation>
    </message>
    <message>
        <source>DEALER UP CARD</source>
        <translation>OFFENE KARTE DER BANK</translation>
    </message>
    <message>
        <source>P
L
A
Y
E
R

H
A
N
D</source>
        <translation>S
P
I
E
L
E
R

H
A
N
D</translation>
    </message>
    <message>
        <source>Playing Move</source>
        <translation>Spielzug</translation>
    </message>
    <message>
        <source>Stand</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Keys: arrows move,
Shift+arrows select,
H S D P write.</source>
        <translation>Tasten: Pfeile bewegen,
Umschalt+Pfeile wählen aus,
H S D P schreiben.</translation>
    </message>
    <message>
        <source>Best Chart for
These Rules</source>
        <translation>Beste Tabelle für
diese Regeln</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Strategy File: %1</source>
        <translation>Strategiedatei: %1</translation>
    </message>
    <message>
        <source>Count Value of %1</source>
        <translation>Zählwert von %1</translation>
    </message>
    <message>
        <source>Count on line %1</source>
        <translation>Zählung in Zeile %1</translation>
    </message>
    <message>
        <source>Units on line %1</source>
        <translation>Einheiten in Zeile %1</translation>
    </message>
    <message>
        <source>The counts of the bet ladder should rise from line to line, but line %1 is not above line %2. The ladder is kept as it is.</source>
        <translation>Die Zählungen der Einsatzleiter sollten von Zeile zu Zeile steigen, aber Zeile %1 liegt nicht über Zeile %2. Die Leiter bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Strategy File</source>
        <translation>Strategiedatei</translation>
    </message>
    <message>
        <source>Strategy (*.stg)</source>
        <translation>Strategie (*.stg)</translation>
    </message>
    <message>
        <source>There is no data folder to keep the strategy file in.</source>
        <translation>Es gibt keinen Datenordner für die Strategiedatei.</translation>
    </message>
    <message>
        <source>The strategy file could not be loaded; the tables are as they were.

%1</source>
        <translation>Die Strategiedatei konnte nicht geladen werden; die Tabellen bleiben, wie sie waren.

%1</translation>
    </message>
    <message>
        <source>The data folder already holds a different strategy file named %1.
Replace it with the chosen one?</source>
        <translation>Der Datenordner enthält schon eine andere Strategiedatei namens %1.
Soll sie durch die gewählte ersetzt werden?</translation>
    </message>
    <message>
        <source>The strategy file could not be copied into the data folder; the tables are as they were.

%1</source>
        <translation>Die Strategiedatei konnte nicht in den Datenordner kopiert werden; die Tabellen bleiben, wie sie waren.

%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a strategy file.</source>
        <translation>„%1“ kann nicht als Name einer Strategiedatei verwendet werden.</translation>
    </message>
    <message>
        <source>There is no data folder to write to.</source>
        <translation>Es gibt keinen Datenordner, in den geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The settings and strategy could not be saved.

%1</source>
        <translation>Die Einstellungen und die Strategie konnten nicht gespeichert werden.

%1</translation>
    </message>
    <message>
        <source>%1 is saved in the data folder, %2, where the settings can find it.</source>
        <translation>%1 ist im Datenordner %2 gespeichert, wo die Einstellungen sie finden.</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>%1: %2 %3 %4</source>
        <translation>%1: %2 %3 %4</translation>
    </message>
    <message>
        <source>at or above</source>
        <translation>ab</translation>
    </message>
    <message>
        <source>below</source>
        <translation>unter</translation>
    </message>
    <message>
        <source>Count Deviations</source>
        <translation>Zählabweichungen</translation>
    </message>
    <message>
        <source>Count s&amp;ystem:</source>
        <translation>Zähls&amp;ystem:</translation>
    </message>
    <message>
        <source>Own values</source>
        <translation>Eigene Werte</translation>
    </message>
    <message>
        <source>Count system</source>
        <translation>Zählsystem</translation>
    </message>
    <message>
        <source>Insurance index: please enter a whole number from %1 to %2, or nothing for never.</source>
        <translation>Versicherungsindex: Bitte eine ganze Zahl von %1 bis %2 eingeben, oder nichts für nie.</translation>
    </message>
    <message>
        <source>The deviations could not be copied into the data folder.

%1</source>
        <translation>Die Abweichungen konnten nicht in den Datenordner kopiert werden.

%1</translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation>In %1 gespeichert.</translation>
    </message>
    <message>
        <source>Index plays</source>
        <translation>Indexspiele</translation>
    </message>
    <message>
        <source>Index &amp;plays (the first that holds decides):</source>
        <translation>Inde&amp;xspiele (das erste zutreffende entscheidet):</translation>
    </message>
    <message>
        <source>Hard total</source>
        <translation>Harte Summe</translation>
    </message>
    <message>
        <source>Soft total</source>
        <translation>Weiche Summe</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>&amp;Kind of hand:</source>
        <translation>&amp;Art der Hand:</translation>
    </message>
    <message>
        <source>Kind of hand</source>
        <translation>Art der Hand</translation>
    </message>
    <message>
        <source>&amp;Total or pair card:</source>
        <translation>Su&amp;mme oder Paarkarte:</translation>
    </message>
    <message>
        <source>Total or pair card</source>
        <translation>Summe oder Paarkarte</translation>
    </message>
    <message>
        <source>Dealer&apos;s up car&amp;d:</source>
        <translation>Offene &amp;Karte des Gebers:</translation>
    </message>
    <message>
        <source>Dealer&apos;s up card</source>
        <translation>Offene Karte des Gebers</translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation>&amp;Zählstand:</translation>
    </message>
    <message>
        <source>Direction of the count</source>
        <translation>Richtung des Zählstands</translation>
    </message>
    <message>
        <source>&amp;Index:</source>
        <translation>&amp;Index:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Actio&amp;n then:</source>
        <translation>Aktio&amp;n dann:</translation>
    </message>
    <message>
        <source>Action then</source>
        <translation>Aktion dann</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Än&amp;dern</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Insurance index</source>
        <translation>Versicherungsindex</translation>
    </message>
    <message>
        <source>Hands basic strategy surrenders (the kind, total and up card above):</source>
        <translation>Hände, die die Grundstrategie aufgibt (Art, Summe und offene Karte wie oben):</translation>
    </message>
    <message>
        <source>Surrender entries</source>
        <translation>Aufgabe-Einträge</translation>
    </message>
    <message>
        <source>Add S&amp;urrender</source>
        <translation>A&amp;ufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move Surrender</source>
        <translation>Aufgabe en&amp;tfernen</translation>
    </message>
    <message>
        <source>%1. The play table is used alone, without deviations; a save replaces the file and keeps a copy of it as %2.broken.</source>
        <translation>%1. Die Spieltabelle wird allein verwendet, ohne Abweichungen; Speichern ersetzt die Datei und behält eine Kopie als %2.broken.</translation>
    </message>
    <message>
        <source>There is no %1: the play table is used alone. Save writes the deviations listed here into it.</source>
        <translation>Es gibt keine Datei %1: Die Spieltabelle wird allein verwendet. Speichern schreibt die hier aufgeführten Abweichungen hinein.</translation>
    </message>
    <message>
        <source>Read from %1; Save writes them back.</source>
        <translation>Aus %1 gelesen; Speichern schreibt sie zurück.</translation>
    </message>
    <message>
        <source>Total or pair card: please enter a whole number from %1 to %2 for a %3.</source>
        <translation>Summe oder Paarkarte: Bitte eine ganze Zahl von %1 bis %2 für %3 eingeben.</translation>
    </message>
    <message>
        <source>Index: please enter a whole number from %1 to %2.</source>
        <translation>Index: Bitte eine ganze Zahl von %1 bis %2 eingeben.</translation>
    </message>
    <message>
        <source>Action then: only a pair can split.</source>
        <translation>Aktion dann: Nur ein Paar kann geteilt werden.</translation>
    </message>
    <message>
        <source>Index plays: pick the index play to change first.</source>
        <translation>Indexspiele: Bitte zuerst das zu ändernde Indexspiel wählen.</translation>
    </message>
    <message>
        <source>Index plays: pick the index play to remove first.</source>
        <translation>Indexspiele: Bitte zuerst das zu entfernende Indexspiel wählen.</translation>
    </message>
    <message>
        <source>Surrender entries: pick the entry to remove first.</source>
        <translation>Aufgabe-Einträge: Bitte zuerst den zu entfernenden Eintrag wählen.</translation>
    </message>
    <message>
        <source>Balanced: a deck sums to 0; compared as a true count.</source>
        <translation>Ausgeglichen: Ein Deck ergibt 0; verglichen wird der True Count.</translation>
    </message>
    <message>
        <source>Unbalanced: a deck sums to %1; compared as a running count.</source>
        <translation>Unausgeglichen: Ein Deck ergibt %1; verglichen wird der laufende Zählstand.</translation>
    </message>
    <message>
        <source>Insuranc&amp;e index (empty: never):</source>
        <translation>&amp;Versicherungsindex (leer: nie):</translation>
    </message>
    <message>
        <source>&amp;Rows are:</source>
        <translation>&amp;Zeilen sind:</translation>
    </message>
    <message>
        <source>Running count</source>
        <translation>Running Count</translation>
    </message>
    <message>
        <source>True count</source>
        <translation>True Count</translation>
    </message>
    <message>
        <source>Rows of the bet ladder are</source>
        <translation>Zeilen der Einsatzleiter sind</translation>
    </message>
    <message>
        <source>A true-count ladder is read at the true count as the trainer&apos;s true count options work it out (an unbalanced count system at its running count).</source>
        <translation>Eine Leiter nach dem True Count wird beim True Count gelesen, wie ihn die True-Count-Optionen des Trainers berechnen (ein unbalanciertes Zählsystem bei seinem Running Count).</translation>
    </message>
    <message>
        <source>Running Count</source>
        <translation>Running Count</translation>
    </message>
    <message>
        <source>True Count</source>
        <translation>True Count</translation>
    </message>
    <message>
        <source>Fill the play table with the basic strategy for the current house rules, and the hands to surrender when the rules allow surrender</source>
        <translation>Die Spieltabelle mit der Grundstrategie für die aktuellen Hausregeln füllen, und die Hände zum Aufgeben, wenn die Regeln Aufgeben erlauben</translation>
    </message>
</context>
<context>
    <name>kelvane::TableView</name>
    <message>
        <source>Blackjack table</source>
        <translation>Blackjack-Tisch</translation>
    </message>
</context>
<context>
    <name>kelvane::TrueCountChart</name>
    <message>
        <source>Expected value and frequency by true count</source>
        <translation>Erwartungswert und Häufigkeit nach True Count</translation>
    </message>
    <message>
        <source>true count %1: %2% plus or minus %3%, %4% of the rounds</source>
        <translation>True Count %1: %2 % plus/minus %3 %, %4 % der Runden</translation>
    </message>
    <message>
        <source>Expected value by true count</source>
        <translation>Erwartungswert nach True Count</translation>
    </message>
    <message>
        <source>Run a simulation to see its figures by true count</source>
        <translation>Starten Sie eine Simulation, um ihre Werte nach True Count zu sehen</translation>
    </message>
    <message>
        <source>share of the rounds, up to %1%</source>
        <translation>Anteil der Runden, bis %1 %</translation>
    </message>
    <message>
        <source>won per unit bet, bars one standard error; grey: share of the rounds</source>
        <translation>Gewinn je gesetzter Einheit, Balken ein Standardfehler; grau: Anteil der Runden</translation>
    </message>
</context>
<context>
    <name>kelvane::TrueCountDrillWindow</name>
    <message>
        <source>Running count</source>
        <translation>Running Count</translation>
    </message>
    <message>
        <source>Decks left</source>
        <translation>Verbleibende Decks</translation>
    </message>
    <message>
        <source>True count</source>
        <translation>True Count</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>&amp;Antworten</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>A shoe of %1, decks left to the %2, the true count %3.</source>
        <translation>Ein Schlitten mit %1, verbleibende Decks auf das %2, der True Count %3.</translation>
    </message>
    <message>
        <source>whole deck</source>
        <translation>ganze Deck</translation>
    </message>
    <message>
        <source>half deck</source>
        <translation>halbe Deck</translation>
    </message>
    <message>
        <source>Question %1 of %2: the true count?</source>
        <translation>Frage %1 von %2: Wie lautet der True Count?</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation>Richtig: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1, not %2.</source>
        <translation>Falsch: %1, nicht %2.</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Session over: %1 of %2 right.</source>
        <translation>Sitzung beendet: %1 von %2 richtig.</translation>
    </message>
</context>
</TS>
