<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Core</name>
    <message>
        <source>Shuffling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSURANCE PAYS 2 TO 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 3 TO 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEALER MUST HIT SOFT 17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEALER MUST DRAW TO 16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvane BlackJack   Decks: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvane BlackJack   Decks: %1 Count: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvane BlackJack   Decks: %1 Count: %2  True: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Busted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 BlackJack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 DD Loss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Push</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 DD Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should have HIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should have STOOD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should have DOUBLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should have SPLIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should have played otherwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should HIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should STAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should DOUBLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should SPLIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has no advice here</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Should have bet %n units</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You should bet %n Units</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The ladder has no bet for this count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hand to advise on yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STAND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOUBLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand %1: %2 on %3, with dealer showing %4 , not %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand %1: %2 not %3, on count of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hard %1 against %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soft %1 (%2) against %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pair %1 against %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3 wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hands recorded yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n hands</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sessions</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2: playing %3 right, betting %4 right, %5 playing errors per 100 hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>#%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betting</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n decks</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Counts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck estimation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair of Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair of %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against an Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against an 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  You&apos;re Right!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  Should&apos;ve Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  Should&apos;ve Stood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  Should&apos;ve Doubled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  Should&apos;ve Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (your play table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (your play table; the deck says %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1 of %2 right (%3%), %4 an answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts right: %1 of %2 (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BlackJack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands Pushed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Statistics    Player:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: please enter %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number of decks from 1 to 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number from 50 to 95 followed by &quot;%&quot;, such as 75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number of tenths of a second from 0 to 100, such as 2.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number of dollars from $1 to $1000000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number of dollars from $1 to $32767</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number of units from 1 to 32767</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number from -32768 to 32767 (a fraction is rounded)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count and messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a face-down card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; bet %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also on the table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bankroll %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running count %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2 = %3, %4: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>truncate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nearest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be opened (it is a folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a regular file (a device, a pipe or a socket); it is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is larger than 1 MB; it is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1, found the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the quoted text %1 has no closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected text %1 after the quoted text %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value %1 holds a quote but does not begin with one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a whole number, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a whole number from %1 to %2, found %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a number, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a number not below %1, found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a number not above %1, found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a number from %1 to %2, found %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected the line to end before the next header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a header line, found the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected text %1 after the last value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the quoted text %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hand&apos;s message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hand&apos;s answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the penetration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the strategy file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a play-table cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected one of the three doubling rules to be 1 and the others 0, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected one of the two splitting rules to be 1 and the others 0, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a penetration from &quot;50%&quot; to &quot;95%&quot; (a whole number and &quot;%&quot;), found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the strategy file name %1 is not a plain file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a plain file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a plain file name; nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a play-table cell &quot;H&quot;, &quot;S&quot;, &quot;D&quot; or &quot;P&quot;, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hand %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hand %1: the answer must be &quot;H&quot;, &quot;S&quot;, &quot;D&quot; or &quot;P&quot;, found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more counts right than asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a line &quot;key=value&quot;, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes 0 or 1, found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2, found %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full or half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>floor, truncate or nearest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The built-in settings are used, with the strategy file %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The built-in settings are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The settings in %2 are used, with the built-in strategy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The built-in strategy is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The trainer&apos;s built-in options are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 It is left as it is; before a save replaces it, a copy is kept as %2.broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a regular file (or a link to one); %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>would be written twice; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written (%1: %2); %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be read, and no copy of it could be kept (%1); %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the old file is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file was replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be replaced (%1). %2; %3, and the new contents are in %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be replaced (%1). %2, and the new contents are in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds the new contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hold the new contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 still holds the old contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 still hold the old contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read; it was kept as %2 before it was replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many copies are kept already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removing an old %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>creating %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting its permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flushing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data folder to write to; nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder %1 is read-only; nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy file name %1 is not a plain file name; nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data folder cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data folder cannot be created (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data folder: neither XDG_DATA_HOME nor HOME names a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this name cannot be used for a strategy file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLACKJACK PAYS 6 TO 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none, late or early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:2 or 6:5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected the line to end, found more values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hand &quot;hard&quot;, &quot;soft&quot; or &quot;pair&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hand&apos;s total or pair card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the up card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a direction &quot;at or above&quot; or &quot;below&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the insurance index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count system&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count system&apos;s scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ladder&apos;s count &quot;running count&quot; or &quot;true count&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1, found the end of the line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected the header %1, found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a record &quot;insurance&quot;, &quot;surrender&quot;, &quot;play&quot;, &quot;count&quot; or &quot;ladder&quot;, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a hand &quot;hard&quot;, &quot;soft&quot; or &quot;pair&quot;, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a direction &quot;at or above&quot; or &quot;below&quot;, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected an action &quot;H&quot;, &quot;S&quot;, &quot;D&quot;, &quot;P&quot; or &quot;R&quot;, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only a pair can split (&quot;P&quot;); this hand is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second insurance index; the first is on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second count system; the first is on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second ladder record; the first is on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected the count system&apos;s name, 1 to %1 characters, found %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected the ladder&apos;s count &quot;running count&quot; or &quot;true count&quot;, found %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviations drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insurance against Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2 stands %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2 hits %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2 doubles %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2 splits %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2 surrenders %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soft %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at a true count of %1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below a true count of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at a running count of %1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below a running count of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at any count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, but the rules do not allow it here: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2: the play table says %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take insurance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline insurance %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The play table of %2 is used alone, without deviations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (or its journal %2) is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be used (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened (it is a folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file (a device, a pipe or a socket); it is not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history is kept: the data folder %1 is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history is kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress history is shown but nothing new is recorded: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history is kept: %1 was written by a newer version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history is kept this run: %1. The file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history is kept: %1 is damaged (%2) and cannot be set aside (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress history %1 is damaged (%2); it was set aside as %3 and a new history begun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress history %1 is damaged (%2); it was set aside as %3, but a new one cannot be made (%4): no history is kept this run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not recorded in the progress history: %1. What is played meanwhile is lost; this is told once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the shoe holds no cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the shoe&apos;s %1 cards are too few to deal a round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the shoe&apos;s %1 cards are too few: a hand can run out of cards before the round is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the shoe&apos;s %1 cards are too few: the dealer can run out of cards before the round is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the shoe&apos;s %1 cards are too few: the split hands can run out of cards before the round is finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hand at a decision holds 1 to 21 cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card values run from 2 to 11, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a seat holds 1 to 3 hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hand is already over 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every card left would give the dealer a blackjack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the dealer&apos;s up card must be a value from 2 to 11, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the shoe holds no card of value %1 to take out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give a true count and a bet in units, e.g. &quot;3 4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the true count must be a whole number, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bet must be a number of units of 0 or more, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true count %1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ramp gives no bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spread is the table&apos;s minimum and maximum bet in units, e.g. 1-12, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the minimum bet of the spread must be above 0 units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the maximum bet of the spread must not be below the minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rounds an hour must be above 0 and at most 10000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bankroll must be an amount of dollars above 0 (and at most 10^12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a trip must be a number of rounds above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trips need a bankroll: they start with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the target risk of ruin must be a percentage above 0 and below 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the spread needs a minimum and a maximum bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the minimum bet must be above 0 units and the maximum not below it (at most 10^6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bet must be a fraction of the Kelly bet above 0 and at most 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leaving the table at a low count needs a spread: it shapes the best ramp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should have SURRENDERED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should SURRENDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SURRENDER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insurance is taken at a true count of %1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>insurance is taken at a running count of %1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, but the count is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should have taken INSURANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Should not have taken INSURANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should take INSURANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should not take insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSURANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO INSURANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand %1 (index play): %2, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index plays</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;Hit Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rounded down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>truncated towards zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rounded to the nearest, halves away from zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soft %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1, hand %2: %3 (%4) against %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1: %2 (%3) against %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&amp;%n Card(s) a Second</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;%1 %2&lt;/h2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A blackjack table and card-counting trainer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is free software under the GNU General Public License, version 3 or (at your option) any later version. It comes with no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your rules, strategies and history are kept in:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ActionBar</name>
    <message>
        <source>&amp;Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;rrender</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::AdvisorPane</name>
    <message>
        <source>Advisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value in bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for a human player&apos;s turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cards left that you have not seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working it out...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best for this shoe: %1 (differs from the play table)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best for this shoe: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last error: %1 where %2 was best, cost %3 bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last error: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Cost of errors: %1 bets in %n error(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Index play: %1, as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best for this shoe: %1 (differs from the index play)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::App</name>
    <message>
        <source>No data folder could be found or made: the program goes on with its built-in settings and strategy, and cannot save them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::BankrollChart</name>
    <message>
        <source>Bankroll, hand by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bankroll of Player %1, hand by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a player button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hand of this player has been settled yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands settled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::BankrollFanChart</name>
    <message>
        <source>Bankroll paths over the hours played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After %1 hours of %2 paths from $%3: median $%4, 5% of the paths below $%5, 95% below $%6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bankroll over the hours played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bankroll over %1 hours, %2 paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a simulation of more rounds than one trip to see the bankroll&apos;s paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours; line: median, band: 5% to 95% of the paths, a ruined path stays at $0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::BetDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player X Bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;1X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;4X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;5X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;6X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;7X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;8X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;9X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1&amp;0X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1 Bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No advice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wager must be a whole number of dollars from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::CountResultChart</name>
    <message>
        <source>Result by count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result by count, Player %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a player button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hand of this player has been settled yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dollars won per 100 dollars wagered, by the count at the start of the round</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::CountStatsWindow</name>
    <message>
        <source>Count Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$ Wagered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$  Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::CountingDrillWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ount Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;One at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Two at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;wo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ask the Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask It &amp;Three Times a Shoe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle &amp;Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the running count?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right! The running count is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong: the running count is %1, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The drill starts without records. The file is left as it is; before a finished run replaces it, a copy is kept as %2.broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::DeckEstimationDrillWindow</name>
    <message>
        <source>Shoe of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks left in the shoe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck &amp;marks beside the tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 of %2: how many decks are left in the shoe?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right: %1 left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong: %1 left, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1 (%2 cards in the tray)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session over: %1 of %2 right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n deck(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::DeviationDrillWindow</name>
    <message>
        <source>&amp;All deviations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ones I &amp;miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running count and decks left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Count shown:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su&amp;rrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nex&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 of %2: insurance?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 of %2: your play?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the deviations you missed...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No missed deviations are due. They come back in a later table session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history is kept, so no missed deviations are due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy has no deviations to drill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your hand: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer shows: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks left: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session over: %1 of %2 right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The true count: decks left to the whole deck, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The true count: decks left to the half deck, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unbalanced count: the indexes are running counts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ErrorRateChart</name>
    <message>
        <source>Errors per 100 hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hand of a human player yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>over %n hand(s) of the human players</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ErrorsWindow</name>
    <message>
        <source>Betting/Playing Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% of Hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betting Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost in Bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the actions that differed from the best action cost, in initial bets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of Betting and Playing Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decisions and insurance answers against the play table (basic strategy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decisions and insurance answers an index play decided: the index missed, or its play taken where its count does not hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betting errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic-strategy errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::HandStatsWindow</name>
    <message>
        <source>Hand Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrendered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrendered hands gave up %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::HelpWindow</name>
    <message>
        <source>Kelvane BlackJack Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::InsuranceDialog</name>
    <message>
        <source>Insurance?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing &amp;Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Counting Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck &amp;Estimation Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;True Count Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;trategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Strategy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>St&amp;atistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hand Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Count Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Error Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recommendation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Advisor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Simulation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender early?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;viations Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;commendation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::MistakesModel</name>
    <message>
        <source>Situation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the playing drill cannot deal this hand as two cards)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::OptionsDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Casino Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Peek Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Betting Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Playing Tutor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands Down Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Hand Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show True Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer players keep the house rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer players double and split only where the house rules allow; otherwise they double and split wherever their play table says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half Deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down: -3.5 becomes -4, 3.5 becomes 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Towards zero: -3.5 becomes -3, 3.5 becomes 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the nearest, halves away from zero: -3.5 becomes -4, 3.5 becomes 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks left to the nearest whole deck, at least one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks left to the nearest half deck, at least a half</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Times (10ths of sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Collect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 delay, in tenths of a second</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::PlayTableModel</name>
    <message>
        <source>hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrenders when surrender is allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index play: %1 at a count of %2 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index play: %1 at a count below %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::PlayersDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bankroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::PlayingDrillWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Borderline Hands (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands from &amp;My Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;y Mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drill deck cannot be used:
%1

The drill deals no hands from it; Hands from My Strategy still work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No situations due. They come back in a later table session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history is kept, so no situations are due.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands from your strategy:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n situation(s) due</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n situation(s) due: Start Drill deals them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Hard hands: %1 of %2 right (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft hands: %1 of %2 right (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair hands: %1 of %2 right (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict lamp</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::ProgressWindow</name>
    <message>
        <source>By &amp;Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By &amp;Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;rill This</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Situations you play wrong most often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal this situation in the playing drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No history is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the history...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No drill answered yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting drill: seconds per deck, by day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No counting drill run yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drills: share of right answers, by day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(double-click one, or Drill This, to practise it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None yet: every decision so far was right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hands recorded yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy, by session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy, by day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors per 100 hands, by session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors per 100 hands, by day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::RulesDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any 2 Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9,10,11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10,11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double After Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer Hit S17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blackjack Pays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 to 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 to 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackjack Pays</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::SimulationWindow</name>
    <message>
        <source>bets by the count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bets flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per 100 rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best ramp beside your ladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best ramp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figures of the ramps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win per 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD per 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk of ruin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use This Ramp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best ramp: win per 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game simulated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table minimum and maximum bet in units, as MIN-MAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;ounds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bankroll:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bankroll in dollars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spread (units):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread, minimum to maximum bet in units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kelly fraction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelly fraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds &amp;per hour:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trip (hours):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip length in hours, for the bankroll paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the simulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the simulation, keeping the rounds played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulation status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use this ramp as the strategy&apos;s bet ladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The latest runs kept in the progress history, newest first: compare strategies and rules side by side. Figures in betting units.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bet R&amp;amp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Earlier Runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the simulation window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the inputs and press Run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Rules:&lt;/b&gt; %1&lt;br&gt;&lt;b&gt;Strategy:&lt;/b&gt; %2&lt;br&gt;&lt;b&gt;Seats:&lt;/b&gt; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Bet ladder&lt;/b&gt; (units by the running count): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;Your own seats are played by the play table and bet flat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spread is not right: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing %1 rounds on %2 threads...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling: the rounds played so far are kept...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled before a round was played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled after %1 of %2 rounds (%3 s); the figures are those of the rounds played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played %1 rounds in %2 s. A unit is $%3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected win (units)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard deviation (units)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected win ($)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N0 (rounds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: the game loses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk of ruin, for ever, with $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk of ruin in a trip of %1 hours (%2 trips simulated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Risk of ruin in a trip, by the formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seats as they bet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ladder, by true count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ladder goes by the running count. Use This Ramp writes each true count as the running count true count x %1 (the decks of the whole shoe), with bets rounded to whole units. As fewer decks are left the true count of a running count rises, so the ladder never bets more than the ramp at a round&apos;s true count; early in the shoe it bets less. The ramps&apos; figures are worked out from the true count rows; &quot;Your ladder&quot; reads the ladder the same way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The ramp has %1 steps and the ladder ten lines: the closest steps are joined at the lower bet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of $%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the best ramp into the bet ladder of %1 (running count = true count x %2) and save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ramp was not written: the bet ladder is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best ramp is now the bet ladder of %1, saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Bet ladder&lt;/b&gt; (units by the true count): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ladder goes by the true count. Use This Ramp writes the ramp&apos;s true counts into it as they are, with bets rounded to whole units. The ramps&apos; figures are worked out from the true count rows; &quot;Your ladder&quot; reads the ladder at the same true counts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the best ramp into the bet ladder of %1 (by the true count) and save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The money figures cannot be worked out: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::StatsWindow</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::StrategyEditor</name>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betting Strategy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count value of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial Running Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEALER UP CARD</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys: arrows move,
Shift+arrows select,
H S D P write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Chart for
These Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the play table with the basic strategy for the current house rules, and the hands to surrender when the rules allow surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Value of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The counts of the bet ladder should rise from line to line, but line %1 is not above line %2. The ladder is kept as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strategy (*.stg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data folder to keep the strategy file in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy file could not be loaded; the tables are as they were.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder already holds a different strategy file named %1.
Replace it with the chosen one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strategy file could not be copied into the data folder; the tables are as they were.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as the name of a strategy file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data folder to write to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings and strategy could not be saved.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is saved in the data folder, %2, where the settings can find it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at or above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Deviations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count s&amp;ystem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance index: please enter a whole number from %1 to %2, or nothing for never.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The deviations could not be copied into the data folder.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index plays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index &amp;plays (the first that holds decides):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kind of hand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Total or pair card:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total or pair card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer&apos;s up car&amp;d:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer&apos;s up card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction of the count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actio&amp;n then:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insurance index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hands basic strategy surrenders (the kind, total and up card above):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add S&amp;urrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move Surrender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. The play table is used alone, without deviations; a save replaces the file and keeps a copy of it as %2.broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no %1: the play table is used alone. Save writes the deviations listed here into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from %1; Save writes them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total or pair card: please enter a whole number from %1 to %2 for a %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index: please enter a whole number from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action then: only a pair can split.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index plays: pick the index play to change first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index plays: pick the index play to remove first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surrender entries: pick the entry to remove first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced: a deck sums to 0; compared as a true count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbalanced: a deck sums to %1; compared as a running count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insuranc&amp;e index (empty: never):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rows are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows of the bet ladder are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A true-count ladder is read at the true count as the trainer&apos;s true count options work it out (an unbalanced count system at its running count).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True Count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::TableView</name>
    <message>
        <source>Blackjack table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::TrueCountChart</name>
    <message>
        <source>Expected value and frequency by true count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true count %1: %2% plus or minus %3%, %4% of the rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected value by true count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a simulation to see its figures by true count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>share of the rounds, up to %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>won per unit bet, bars one standard error; grey: share of the rounds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kelvane::TrueCountDrillWindow</name>
    <message>
        <source>Running count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shoe of %1, decks left to the %2, the true count %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>half deck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question %1 of %2: the true count?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong: %1, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session over: %1 of %2 right.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
