<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Help file cannot be read</source>
        <translation>Hilfedatei nicht lesbar</translation>
    </message>
    <message>
        <source>Help file not found</source>
        <translation>Hilfedatei nicht gefunden</translation>
    </message>
    <message>
        <source>is not a compiled help file, or it is damaged.</source>
        <translation>ist keine kompilierte Hilfedatei oder ist beschädigt.</translation>
    </message>
    <message>
        <source>does not exist.</source>
        <translation>existiert nicht.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Install the program again so that talvo.chm is beside it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Hilfedatei&lt;/p&gt;&lt;p&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;Bitte das Programm neu installieren, damit talvo.chm daneben liegt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Topic not found</source>
        <translation>Thema nicht gefunden</translation>
    </message>
    <message>
        <source>&lt;p&gt;The topic &lt;tt&gt;%1&lt;/tt&gt; is not in the help file.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Thema &lt;tt&gt;%1&lt;/tt&gt; ist nicht in der Hilfedatei enthalten.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>mv627::AboutDialog</name>
    <message>
        <source>About MV-627  Programming Software</source>
        <translation>Über die MV-627 Programmiersoftware</translation>
    </message>
    <message>
        <source>Issue Date:Nov 2006</source>
        <translation>Ausgabe: Nov. 2006</translation>
    </message>
    <message>
        <source>Two-way radio programming</source>
        <translation>Programmierung von Funkgeräten</translation>
    </message>
    <message>
        <source>Copyright (C) 2006 Talvo</source>
        <translation>Copyright (C) 2006 Talvo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mv627::Caption</name>
    <message>
        <source>Model Type Setup </source>
        <translation>Modelleinstellung </translation>
    </message>
    <message>
        <source>Optional feature</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <source>Scan Setup</source>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <source>Select ScanCHL</source>
        <translation>Suchlauf-Kanäle</translation>
    </message>
    <message>
        <source>Wide/Narrow</source>
        <translation>Breit/Schmal</translation>
    </message>
    <message>
        <source>Battery Save</source>
        <translation>Batteriesparen</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <source>CHL Scan </source>
        <translation>Kanalsuchlauf </translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Radio Band:</source>
        <translation>Frequenzband:</translation>
    </message>
    <message>
        <source>Squelch Level:</source>
        <translation>Rauschsperre:</translation>
    </message>
    <message>
        <source>Time-Out Timer：</source>
        <translation>Sendezeitbegrenzung:</translation>
    </message>
    <message>
        <source>Monitor Key：</source>
        <translation>Monitortaste:</translation>
    </message>
    <message>
        <source>Scan Methods:</source>
        <translation>Suchlaufart:</translation>
    </message>
    <message>
        <source>Priority Scan</source>
        <translation>Prioritätssuchlauf</translation>
    </message>
    <message>
        <source>Priority Scan CHL:</source>
        <translation>Prioritätskanal:</translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation>Verweilzeit:</translation>
    </message>
    <message>
        <source>Look Back:</source>
        <translation>Rückschau:</translation>
    </message>
    <message>
        <source>Revert CHL:</source>
        <translation>Rücksprungkanal:</translation>
    </message>
    <message>
        <source>Channel Setting</source>
        <translation>Kanaleinstellungen</translation>
    </message>
    <message>
        <source>Test Channel Setting</source>
        <translation>Testkanal-Einstellungen</translation>
    </message>
    <message>
        <source>Busy lock</source>
        <translation>Belegtsperre</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>SHIFT</translation>
    </message>
    <message>
        <source>CHL</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>RX(MHz)</source>
        <translation>RX(MHz)</translation>
    </message>
    <message>
        <source>TX(MHz)</source>
        <translation>TX(MHz)</translation>
    </message>
    <message>
        <source>RX CTCSS</source>
        <translation>RX CTCSS</translation>
    </message>
    <message>
        <source>TX CTCSS</source>
        <translation>TX CTCSS</translation>
    </message>
    <message>
        <source>test %1</source>
        <comment>a test channel within a sentence</comment>
        <translation>Test-%1</translation>
    </message>
    <message>
        <source>Test %1</source>
        <comment>a test channel</comment>
        <translation>Test-%1</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <comment>a channel&apos;s check box in the scan list</comment>
        <translation>Suchlauf %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a channel and one of its fields: CH03 RX(MHz)</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>mv627::CompareDialog</name>
    <message>
        <source>1 difference</source>
        <translation>1 Unterschied</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 Unterschiede</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>Compare with Radio</source>
        <translation>Mit Funkgerät vergleichen</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Dieses Fenster</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Funkgerät</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>Liste kopieren</translation>
    </message>
</context>
<context>
    <name>mv627::HelpWindow</name>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>MV-627 Programming Software Help</source>
        <translation>Hilfe zur MV-627 Programmiersoftware</translation>
    </message>
</context>
<context>
    <name>mv627::Import</name>
    <message>
        <source>1 channel pasted.</source>
        <translation>1 Kanal eingefügt.</translation>
    </message>
    <message>
        <source>1 channel imported.</source>
        <translation>1 Kanal importiert.</translation>
    </message>
    <message>
        <source>%1 channels pasted.</source>
        <translation>%1 Kanäle eingefügt.</translation>
    </message>
    <message>
        <source>%1 channels imported.</source>
        <translation>%1 Kanäle importiert.</translation>
    </message>
    <message>
        <source>Columns taken: %1</source>
        <translation>Übernommene Spalten: %1</translation>
    </message>
    <message>
        <source>Rows left out:</source>
        <translation>Ausgelassene Zeilen:</translation>
    </message>
    <message>
        <source>  ... and 1 more row left out</source>
        <translation>  ... und 1 weitere ausgelassene Zeile</translation>
    </message>
    <message>
        <source>  ... and %1 more rows left out</source>
        <translation>  ... und %1 weitere ausgelassene Zeilen</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Hinweise:</translation>
    </message>
    <message>
        <source>This file is no channel list: its first line does not name the columns Location and Frequency.</source>
        <translation>Diese Datei ist keine Kanalliste: Ihre erste Zeile nennt die Spalten Location und Frequency nicht.</translation>
    </message>
    <message>
        <source>The first line names the column %1 twice; which one is meant cannot be told, so nothing was imported.</source>
        <translation>Die erste Zeile nennt die Spalte %1 zweimal; welche gemeint ist, lässt sich nicht sagen, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Line %1: %2 holds a NUL character</source>
        <translation>Zeile %1: %2 enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>Line %1: Location &quot;%2&quot; is no channel number</source>
        <translation>Zeile %1: Location „%2“ ist keine Kanalnummer</translation>
    </message>
    <message>
        <source>%1: channel %2 is already given in line %3</source>
        <translation>%1: Kanal %2 steht bereits in Zeile %3</translation>
    </message>
    <message>
        <source>Location %1: this radio has channels %2 to %3 only</source>
        <translation>Location %1: Dieses Funkgerät hat nur die Kanäle %2 bis %3</translation>
    </message>
    <message>
        <source>Locations %1: this radio has channels %2 to %3 only</source>
        <translation>Locations %1: Dieses Funkgerät hat nur die Kanäle %2 bis %3</translation>
    </message>
    <message>
        <source>There are no channels in this file; nothing was imported.</source>
        <translation>Diese Datei enthält keine Kanäle; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1: channel %2 cannot be in the scan list</source>
        <translation>%1: Kanal %2 kann nicht in der Suchlaufliste stehen</translation>
    </message>
    <message>
        <source>Mode: the rows mix FM and NFM, but Wide/Narrow is one setting for the whole radio; the first row&apos;s &quot;%1&quot;, in line %2, sets &quot;%3&quot;</source>
        <translation>Mode: Die Zeilen mischen FM und NFM, aber Breit/Schmal gilt für das ganze Funkgerät; „%1“ der ersten Zeile (Zeile %2) stellt „%3“ ein</translation>
    </message>
    <message>
        <source>Priority channel %1 has left the scan list; it is now &quot;%2&quot;</source>
        <translation>Prioritätskanal %1 ist nicht mehr in der Suchlaufliste; er ist jetzt „%2“</translation>
    </message>
    <message>
        <source>The file could not be read: %1
%2</source>
        <translation>Die Datei konnte nicht gelesen werden: %1
%2</translation>
    </message>
    <message>
        <source>it is no regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>The file is too large for a channel list: %1</source>
        <translation>Die Datei ist zu groß für eine Kanalliste: %1</translation>
    </message>
    <message>
        <source>The clipboard holds too much text for a channel list. Nothing was pasted.</source>
        <translation>Die Zwischenablage enthält zu viel Text für eine Kanalliste. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The clipboard holds no channels: copy channels here, or rows of a channel table (with or without its header line). Nothing was pasted.</source>
        <translation>Die Zwischenablage enthält keine Kanäle: Bitte Kanäle hier kopieren oder Zeilen einer Kanaltabelle (mit oder ohne Kopfzeile). Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The first line names the column %1 twice; which one is meant cannot be told, so nothing was pasted.</source>
        <translation>Die erste Zeile nennt die Spalte %1 zweimal; welche gemeint ist, lässt sich nicht sagen, daher wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>Line %1 (for %2): %3</source>
        <translation>Zeile %1 (für %2): %3</translation>
    </message>
    <message>
        <source>%1 does not exist: 1 row not pasted</source>
        <translation>%1 gibt es nicht: 1 Zeile nicht eingefügt</translation>
    </message>
    <message>
        <source>%1 do not exist: %2 rows not pasted</source>
        <translation>%1 gibt es nicht: %2 Zeilen nicht eingefügt</translation>
    </message>
    <message>
        <source>Mode %1: Wide/Narrow is one setting for the whole radio and stays &quot;%2&quot;</source>
        <translation>Mode %1: Breit/Schmal gilt für das ganze Funkgerät und bleibt „%2“</translation>
    </message>
    <message>
        <source>the channel&apos;s offset leaves no transmit frequency</source>
        <translation>die Ablage des Kanals ergibt keine Sendefrequenz</translation>
    </message>
    <message>
        <source>Frequency &quot;%1&quot; is no frequency in MHz</source>
        <translation>Frequency „%1“ ist keine Frequenz in MHz</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; is none of &quot;&quot;, &quot;+&quot;, &quot;-&quot;, &quot;split&quot;, &quot;off&quot;</source>
        <translation>Duplex „%1“ ist keiner der Werte &quot;&quot;, &quot;+&quot;, &quot;-&quot;, &quot;split&quot;, &quot;off&quot;</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; needs an Offset</source>
        <translation>Duplex „%1“ braucht einen Offset</translation>
    </message>
    <message>
        <source>Offset &quot;%1&quot; is no frequency in MHz</source>
        <translation>Offset „%1“ ist keine Frequenz in MHz</translation>
    </message>
    <message>
        <source>Duplex &quot;%1&quot; with Offset %2 leaves no transmit frequency</source>
        <translation>Duplex „%1“ mit Offset %2 ergibt keine Sendefrequenz</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no tone in Hz</source>
        <translation>%1 „%2“ ist kein Ton in Hz</translation>
    </message>
    <message>
        <source>CTCSS %1 Hz is not a tone of this radio</source>
        <translation>CTCSS %1 Hz ist kein Ton dieses Funkgeräts</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no DCS code</source>
        <translation>%1 „%2“ ist kein DCS-Code</translation>
    </message>
    <message>
        <source>DCS code %1 is not a code of this radio</source>
        <translation>DCS-Code %1 ist kein Code dieses Funkgeräts</translation>
    </message>
    <message>
        <source>DtcsPolarity &quot;%1&quot; is not two letters N or R</source>
        <translation>DtcsPolarity „%1“ sind nicht zwei Buchstaben N oder R</translation>
    </message>
    <message>
        <source>reverse squelch (%1) is not a mode of this radio</source>
        <translation>Umgekehrte Rauschsperre (%1) beherrscht dieses Funkgerät nicht</translation>
    </message>
    <message>
        <source>CrossMode &quot;%1&quot; is not a cross mode this radio knows</source>
        <translation>CrossMode „%1“ ist kein Kreuzmodus dieses Funkgeräts</translation>
    </message>
    <message>
        <source>Tone &quot;%1&quot; is not a tone mode this radio knows</source>
        <translation>Tone „%1“ ist keine Tonart dieses Funkgeräts</translation>
    </message>
    <message>
        <source>Mode &quot;%1&quot; is not a mode of this radio (FM or NFM)</source>
        <translation>Mode „%1“ ist keine Betriebsart dieses Funkgeräts (FM oder NFM)</translation>
    </message>
    <message>
        <source>Skip &quot;%1&quot; is neither &quot;&quot; nor &quot;S&quot;</source>
        <translation>Skip „%1“ ist weder &quot;&quot; noch &quot;S&quot;</translation>
    </message>
    <message>
        <source>Location %1 (line %2)</source>
        <translation>Location %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>outside the radio band %1</source>
        <translation>außerhalb des Frequenzbands %1</translation>
    </message>
    <message>
        <source>%1 MHz is %2</source>
        <translation>%1 MHz liegt %2</translation>
    </message>
    <message>
        <source>transmit frequency %1 MHz is %2</source>
        <translation>Sendefrequenz %1 MHz liegt %2</translation>
    </message>
    <message>
        <source>%1: %2 MHz is off the channel raster; stored as %3</source>
        <translation>%1: %2 MHz liegt nicht im Kanalraster; gespeichert als %3</translation>
    </message>
    <message>
        <source>%1: transmit frequency %2 MHz is off the channel raster; stored as %3</source>
        <translation>%1: Sendefrequenz %2 MHz liegt nicht im Kanalraster; gespeichert als %3</translation>
    </message>
    <message>
        <source>field %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>This file has more than %1 lines, more than any channel list; nothing was imported.</source>
        <translation>Diese Datei hat mehr als %1 Zeilen, mehr als jede Kanalliste; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Line %1 opens a quote that is not closed within %2 lines; nothing was imported.</source>
        <translation>Zeile %1 öffnet ein Anführungszeichen, das innerhalb von %2 Zeilen nicht geschlossen wird; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Line %1 has more than %2 fields, more than any channel list; nothing was imported.</source>
        <translation>Zeile %1 hat mehr als %2 Felder, mehr als jede Kanalliste; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Line %1 opens a quote that is never closed; nothing was imported.</source>
        <translation>Zeile %1 öffnet ein Anführungszeichen, das nie geschlossen wird; es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>  ... and %1 more lines</source>
        <translation>  ... und %1 weitere Zeilen</translation>
    </message>
</context>
<context>
    <name>mv627::MainWindow</name>
    <message>
        <source>empty</source>
        <comment>a channel list cell that shows nothing</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Talvo MV-627 Program Software V1.41</source>
        <translation>Talvo MV-627 Programmiersoftware V1.41</translation>
    </message>
    <message>
        <source>MHz, %1 to %2</source>
        <comment>a frequency box&apos;s band limits</comment>
        <translation>MHz, %1 bis %2</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>%1: the step, such as Edit CH03</comment>
        <translation>Rückgängig(&amp;U): %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Rückgängig(&amp;U)</translation>
    </message>
    <message>
        <source>R&amp;edo %1</source>
        <comment>%1: the step, such as Edit CH03</comment>
        <translation>Wi&amp;ederherstellen: %1</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Wi&amp;ederherstellen</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Kanal bearbeiten</translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation>Empfang</translation>
    </message>
    <message>
        <source>Freq MHz:</source>
        <translation>Frequenz MHz:</translation>
    </message>
    <message>
        <source>CTCSS:</source>
        <translation>CTCSS:</translation>
    </message>
    <message>
        <source>Transmitting</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RX Freq</source>
        <translation>RX-Frequenz</translation>
    </message>
    <message>
        <source>RX CTCSS</source>
        <translation>RX CTCSS</translation>
    </message>
    <message>
        <source>TX Freq</source>
        <translation>TX-Frequenz</translation>
    </message>
    <message>
        <source>TX CTCSS</source>
        <translation>TX CTCSS</translation>
    </message>
    <message>
        <source>CTCSS tone or DCS code, or OFF</source>
        <translation>CTCSS-Ton oder DCS-Code, oder OFF</translation>
    </message>
    <message>
        <source>Changing the band empties every channel; frequencies must lie in the band</source>
        <translation>Ein Bandwechsel leert alle Kanäle; die Frequenzen müssen im Band liegen</translation>
    </message>
    <message>
        <source>Turns the scan settings on</source>
        <translation>Schaltet die Suchlauf-Einstellungen ein</translation>
    </message>
    <message>
        <source>Turns the priority scan channel on</source>
        <translation>Schaltet den Prioritätskanal ein</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>Datei(&amp;F)</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Open(&amp;O)...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save(&amp;S)...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save As(&amp;A)...</source>
        <translation>Speichern &amp;als...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Compare with File...</source>
        <translation>Mit Datei &amp;vergleichen...</translation>
    </message>
    <message>
        <source>Print(&amp;P)...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>Bearbeiten(&amp;E)</translation>
    </message>
    <message>
        <source>Read from radio(&amp;R)</source>
        <translation>Aus Funkgerät &amp;lesen</translation>
    </message>
    <message>
        <source>Write to radio(&amp;W)</source>
        <translation>In Funkgerät &amp;schreiben</translation>
    </message>
    <message>
        <source>Test(&amp;T)...</source>
        <translation>&amp;Test...</translation>
    </message>
    <message>
        <source>&amp;Compare with Radio...</source>
        <translation>Mit Funkgerät &amp;vergleichen...</translation>
    </message>
    <message>
        <source>C&amp;opy channels</source>
        <translation>Kanäle &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste channels</source>
        <translation>Kanäle einf&amp;ügen</translation>
    </message>
    <message>
        <source>&amp;Delete channels</source>
        <translation>Kanäle l&amp;öschen</translation>
    </message>
    <message>
        <source>&amp;Move up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move dow&amp;n</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>Port(&amp;V)</source>
        <translation>Port(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Port Setup...</source>
        <translation>&amp;Port-Einstellung...</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help(&amp;H)....</source>
        <translation>&amp;Hilfe....</translation>
    </message>
    <message>
        <source>About(&amp;A)....</source>
        <translation>Ü&amp;ber....</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The new language is used from the next start of the tool.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start des Programms.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>an undo step</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Read from radio</source>
        <comment>an undo step</comment>
        <translation>Aus Funkgerät lesen</translation>
    </message>
</context>
<context>
    <name>mv627::MainWindowState</name>
    <message>
        <source>Paste on %1</source>
        <comment>a paste that changed nothing yet: Paste on CH08</comment>
        <translation>Einfügen auf %1</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <comment>channels pasted: Paste CH08-CH10</comment>
        <translation>Einfügen %1</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a setting switched on: Channel scan on</comment>
        <translation>%1 ein</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a setting switched off: Scan CH01 off</comment>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a setting and the value it leaves: Squelch Level 3</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <comment>a run of channels: CH08-CH10</comment>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Frequenzband</translation>
    </message>
    <message>
        <source>Band change</source>
        <translation>Bandwechsel</translation>
    </message>
    <message>
        <source>Channel scan</source>
        <translation>Kanalsuchlauf</translation>
    </message>
    <message>
        <source>Scan %1</source>
        <translation>Suchlauf %1</translation>
    </message>
    <message>
        <source>Priority scan</source>
        <translation>Prioritätssuchlauf</translation>
    </message>
    <message>
        <source>Revert CHL</source>
        <translation>Rücksprungkanal</translation>
    </message>
    <message>
        <source>Priority Scan CHL</source>
        <translation>Prioritätskanal</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <comment>a channel edited: Edit CH03</comment>
        <translation>Bearbeiten %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <comment>a channel emptied: Delete CH03</comment>
        <translation>Löschen %1</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>%1 nach oben</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>%1 nach unten</translation>
    </message>
</context>
<context>
    <name>mv627::Message</name>
    <message>
        <source>Please pay attention to the RFreg value,it&apos;s not in the radio band!</source>
        <translation>Bitte die Empfangsfrequenz prüfen: Sie liegt nicht im Frequenzband des Funkgeräts!</translation>
    </message>
    <message>
        <source>Please pay attention to the TFreg value,it&apos;s not in the radio band!</source>
        <translation>Bitte die Sendefrequenz prüfen: Sie liegt nicht im Frequenzband des Funkgeräts!</translation>
    </message>
    <message>
        <source>Please pay attention to the RFreg value,it&apos;s NULL!</source>
        <translation>Bitte die Empfangsfrequenz prüfen: Sie ist leer!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the tones in the list.
The box keeps &quot;%2&quot;.</source>
        <translation>„%1“ ist kein Ton aus der Liste.
Das Feld behält „%2“.</translation>
    </message>
    <message>
        <source>Changing Radio Band will lose all the channel setting information!</source>
        <translation>Beim Wechsel des Frequenzbands gehen alle Kanaleinstellungen verloren!</translation>
    </message>
    <message>
        <source>Close channel scan,the data of Scan setup will lose!</source>
        <translation>Beim Ausschalten des Kanalsuchlaufs gehen die Suchlauf-Einstellungen verloren!</translation>
    </message>
    <message>
        <source>The channel editor holds changes to %1 that are not stored.
Store them, as OK does?</source>
        <translation>Der Kanaleditor enthält nicht übernommene Änderungen an %1.
Übernehmen, wie mit OK?</translation>
    </message>
    <message>
        <source>System message</source>
        <translation>Systemmeldung</translation>
    </message>
    <message>
        <source>System Message</source>
        <translation>Systemmeldung</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>系统信息</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>The scan function has been started up already. Please choose the scan channel!</source>
        <translation>Der Suchlauf ist eingeschaltet. Bitte die Suchlauf-Kanäle wählen!</translation>
    </message>
    <message>
        <source>Please choose the revert channel!</source>
        <translation>Bitte den Rücksprungkanal wählen!</translation>
    </message>
    <message>
        <source>Please choose the priority channel!</source>
        <translation>Bitte den Prioritätskanal wählen!</translation>
    </message>
    <message>
        <source>no device for this port</source>
        <translation>kein Gerät für diesen Port</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the port could not be opened</source>
        <translation>der Port ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>; choose another port in Port &gt; Port Setup...</source>
        <translation>; bitte unter Port &gt; Port-Einstellung... einen anderen Port wählen</translation>
    </message>
    <message>
        <source>the radio did not answer: is it switched on, and the cable plugged in on both ends?</source>
        <translation>das Funkgerät antwortet nicht: Ist es eingeschaltet und das Kabel an beiden Enden eingesteckt?</translation>
    </message>
    <message>
        <source>the radio stopped answering during the transfer</source>
        <translation>das Funkgerät antwortete während der Übertragung nicht mehr</translation>
    </message>
    <message>
        <source>No connect the transmiter!</source>
        <translation>Keine Verbindung zum Funkgerät!</translation>
    </message>
    <message>
        <source>Error! Check connection!</source>
        <translation>Fehler! Bitte die Verbindung prüfen!</translation>
    </message>
    <message>
        <source>(blank)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>No differences</source>
        <translation>Keine Unterschiede</translation>
    </message>
    <message>
        <source>%1: add your user to the group %2</source>
        <translation>%1: Benutzer zur Gruppe %2 hinzufügen</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>does not open</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>kein Gerät</translation>
    </message>
    <message>
        <source>read...</source>
        <translation>Lesen...</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schreiben...</translation>
    </message>
    <message>
        <source>verify...</source>
        <translation>Prüfen...</translation>
    </message>
    <message>
        <source>CSV file(*.csv)|*.csv</source>
        <translation>CSV-Datei(*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Paste channels</source>
        <translation>Kanäle einfügen</translation>
    </message>
    <message>
        <source>The file could not be saved: %1
%2</source>
        <translation>Die Datei konnte nicht gespeichert werden: %1
%2</translation>
    </message>
    <message>
        <source>This transceiver file ends early, at line %1 of %2. What it holds was opened; the rest of the configuration was kept from before.</source>
        <translation>Diese Gerätedatei endet vorzeitig, in Zeile %1 von %2. Ihr Inhalt wurde geöffnet; der Rest der Konfiguration blieb wie zuvor.</translation>
    </message>
    <message>
        <source>Transceiver file(*.tlv)|*.tlv</source>
        <translation>Gerätedatei(*.tlv)|*.tlv</translation>
    </message>
    <message>
        <source>Open a file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save a file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>the Transceiver file open Fail!</source>
        <translation>Die Gerätedatei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>The configuration has changed since it was last opened, saved, read or written.
Do you want to save the changes?</source>
        <translation>Die Konfiguration wurde seit dem letzten Öffnen, Speichern, Lesen oder Schreiben geändert.
Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Wrong password，Retry please!</source>
        <translation>Falsches Passwort, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Error!Check connection，Exit please!</source>
        <translation>Fehler! Bitte die Verbindung prüfen und den Testmodus beenden!</translation>
    </message>
    <message>
        <source>A write to the radio refuses the result:</source>
        <translation>Ein Schreiben ins Funkgerät lehnt das Ergebnis ab:</translation>
    </message>
    <message>
        <source>serial %1</source>
        <comment>a USB adapter&apos;s serial number</comment>
        <translation>Seriennr. %1</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>it is a folder, not a serial port</source>
        <translation>das ist ein Ordner, kein serieller Port</translation>
    </message>
    <message>
        <source>it is a regular file, not a serial port</source>
        <translation>das ist eine normale Datei, kein serieller Port</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>kein serieller Port</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is no regular file (a device or a pipe)</source>
        <translation>das ist keine normale Datei (ein Gerät oder eine Pipe)</translation>
    </message>
    <message>
        <source>it is %1, a file of the command itself</source>
        <translation>das ist %1, eine Datei des Befehls selbst</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>The backup of this read could not be kept: %1</source>
        <translation>Die Sicherung dieses Lesevorgangs konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>too many backups named %1</source>
        <translation>zu viele Sicherungen namens %1</translation>
    </message>
    <message>
        <source>%1 ends early, at line %2 of %3: it is not a whole transceiver file.</source>
        <translation>%1 endet vorzeitig, in Zeile %2 von %3: Das ist keine vollständige Gerätedatei.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>mv627::Option</name>
    <message>
        <source>Last call</source>
        <translation>Letzter Ruf</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Zuletzt benutzt</translation>
    </message>
    <message>
        <source>First add channel</source>
        <translation>Erster Suchlaufkanal</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Monitor momentary</source>
        <translation>Monitor kurz</translation>
    </message>
    <message>
        <source>Monitor Lock</source>
        <translation>Monitor fest</translation>
    </message>
    <message>
        <source>SQ off</source>
        <translation>Rauschsperre aus</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Carrier Operated Scaning</source>
        <translation>Trägergesteuerter Suchlauf</translation>
    </message>
    <message>
        <source>Time Operated Scanning</source>
        <translation>Zeitgesteuerter Suchlauf</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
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
        <source>Carrier Operated Scanning</source>
        <translation>Trägergesteuerter Suchlauf</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>a channel that holds nothing</extracomment>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>mv627::PortSetupDialog</name>
    <message>
        <source>%1
Permission denied: your user must be a member of the group that owns this device.</source>
        <translation>%1
Zugriff verweigert: Ihr Benutzer muss Mitglied der Gruppe sein, der dieses Gerät gehört.</translation>
    </message>
    <message>
        <source>%1
Permission denied: your user must be a member of the group &quot;%2&quot; that owns this device (sudo usermod -aG %2 $USER, then log in again).</source>
        <translation>%1
Zugriff verweigert: Ihr Benutzer muss Mitglied der Gruppe „%2“ sein, der dieses Gerät gehört (sudo usermod -aG %2 $USER, danach neu anmelden).</translation>
    </message>
    <message>
        <source>Port Setup</source>
        <translation>Port-Einstellung</translation>
    </message>
    <message>
        <source>Port setup</source>
        <translation>Port-Einstellung</translation>
    </message>
    <message>
        <source>Port details</source>
        <translation>Port-Details</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>mv627::ProductTexts</name>
    <message>
        <source>MV627 Transceiver Program</source>
        <translation>MV627 Funkgeräte-Programm</translation>
    </message>
    <message>
        <source>Version: 1.4</source>
        <translation>Version: 1.4</translation>
    </message>
</context>
<context>
    <name>mv627::QtPrompts</name>
    <message>
        <source>&amp;Store</source>
        <comment>a button: store the editor&apos;s typing</comment>
        <translation>&amp;Übernehmen</translation>
    </message>
</context>
<context>
    <name>mv627::Report</name>
    <message>
        <source>True</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Model Type Setup :</source>
        <translation>Modelleinstellung:</translation>
    </message>
    <message>
        <source>Wide/Narrow:</source>
        <translation>Breit/Schmal:</translation>
    </message>
    <message>
        <source>Optional feature:</source>
        <translation>Zusatzfunktionen:</translation>
    </message>
    <message>
        <source>Battery Save:</source>
        <translation>Batteriesparen:</translation>
    </message>
    <message>
        <source>Beep：</source>
        <translation>Tastenton:</translation>
    </message>
    <message>
        <source>Scan Setup:</source>
        <translation>Suchlauf:</translation>
    </message>
    <message>
        <source>Channel scan Closed！</source>
        <translation>Kanalsuchlauf aus!</translation>
    </message>
    <message>
        <source>ScanCHL:</source>
        <translation>Suchlauf-Kanäle:</translation>
    </message>
    <message>
        <source>Busy Lock</source>
        <translation>Belegtsperre</translation>
    </message>
</context>
<context>
    <name>mv627::SplashScreen</name>
    <message>
        <source>Copyright (C) 2006 Talvo. All rights reserved.</source>
        <translation>Copyright (C) 2006 Talvo. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>mv627::TestLoginDialog</name>
    <message>
        <source>Uesr name(&amp;U):</source>
        <translation>Ben&amp;utzername:</translation>
    </message>
    <message>
        <source>Password(&amp;P):</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>mv627::TestModeDialog</name>
    <message>
        <source>Test RF Power(Press -&gt; to increase,Press -&gt; to decrease)</source>
        <translation>HF-Leistung testen (Pfeiltasten: erhöhen/verringern)</translation>
    </message>
    <message>
        <source>Press Enter to test battery</source>
        <translation>Eingabetaste: Akku testen</translation>
    </message>
    <message>
        <source>Test battery(Press -&gt; to increase,Press -&gt; to decrease)</source>
        <translation>Akku testen (Pfeiltasten: erhöhen/verringern)</translation>
    </message>
    <message>
        <source>Press Enter to test SQL</source>
        <translation>Eingabetaste: Rauschsperre testen</translation>
    </message>
    <message>
        <source>Test SQL(Press -&gt; to increase,Press -&gt; to decrease)</source>
        <translation>Rauschsperre testen (Pfeiltasten: erhöhen/verringern)</translation>
    </message>
    <message>
        <source>Press Enter to save data. </source>
        <translation>Eingabetaste: Daten speichern. </translation>
    </message>
    <message>
        <source>Please adjust VR2 to keep the RF frequency at +/-100Hz!</source>
        <translation>Bitte VR2 so abgleichen, dass die HF-Frequenz innerhalb +/-100Hz liegt!</translation>
    </message>
    <message>
        <source>Press Enter to test the RF power.</source>
        <translation>Eingabetaste: HF-Leistung testen.</translation>
    </message>
    <message>
        <source>Test mode</source>
        <translation>Testmodus</translation>
    </message>
    <message>
        <source>Test Option</source>
        <translation>Testauswahl</translation>
    </message>
    <message>
        <source>Test Frequncy</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Test RF Power</source>
        <translation>HF-Leistung</translation>
    </message>
    <message>
        <source>Test Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Test SQL</source>
        <translation>Rauschsperre</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Data:%1</source>
        <comment>the tuned value, a number</comment>
        <translation>Wert:%1</translation>
    </message>
</context>
<context>
    <name>mv627::UiLanguage</name>
    <message>
        <source>&amp;System</source>
        <comment>language choice: whatever language the desktop uses</comment>
        <translation>&amp;Systemsprache</translation>
    </message>
</context>
</TS>
