<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>De agendagegevens konden niet worden gewijzigd. Er is niets verwijderd.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>De agendagegevens zijn nu niet geopend.</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 eerder</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>Nog %1</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 vrij</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · nog %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · over %2</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · tot %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Focusblok</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>Focusblokken konden zojuist niet worden gelezen. Orvu probeert het opnieuw.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>Focus · nog %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>Focus · tot %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Vrij tot %1</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>Vrij tot morgen %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>Gekoppeld aan een taak</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Verder niets vandaag</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>Nu · nog %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Overlapt met %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Tot %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>Tot %1 · hierna: %2 %3</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videogesprek</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>Vandaag &amp; morgen</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>Alleen vandaag</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1 dag van tevoren (9:00)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2 dagen van tevoren (9:00)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>Op de dag van de afspraak (9:00)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu sluit de beschadigde agendagegevens nog af. Probeer het zo meteen opnieuw.</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Ga naar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>5-dagenweergave</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>7-dagenweergave</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Over Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>5 minuten toevoegen</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Alles naar voren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>Kopieer eerst een afspraak of wat tekst.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>Kopieer eerst wat tekst.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>Bureaubladwidgets konden niet worden geopend</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Dagweergave</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>Geweigerde afspraken</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Standaardgrootte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>Geselecteerde afspraak verwijderen</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>Bureaubladwidgets…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sessie beëindigen</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>&amp;Afspraak</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>Afspraken uit deze agenda kunnen niet worden geknipt.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>Afspraken uit deze agenda kunnen niet worden verwijderd.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>&amp;Focus</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>Afspraken zoeken…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Focusrapport</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>Ga naar datum…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>.ics-bestand importeren…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>Inspector-editor</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Deelnemen aan Discord</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>Deelnemen aan volgende vergadering</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Maandweergave</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>Nieuwe agenda…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>Volgende periode</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>Er loopt geen focussessie.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Niets om opnieuw uit te voeren.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Niets om ongedaan te maken.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>Geselecteerde afspraak openen</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu kon zijn bureaubladwidgets niet starten. Probeer het opnieuw, of installeer Orvu opnieuw als dit blijft gebeuren.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>Vorige periode</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Orvu afsluiten</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Opnieuw uitvoeren: %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>Widgets in rechterzijbalk</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>Focusblok inplannen…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>‘Alles selecteren’ werkt in een tekstveld.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>Selecteer eerst een afspraak.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>Selecteer eerst een afspraak of wat tekst.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>Selecteer eerst wat tekst.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>Beschikbaarheid delen…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Pauze starten</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Focus starten</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>Start eerst een focussessie.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>Synchronisatiediagnose…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Bezig met synchroniseren…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Servicevoorwaarden</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>De tussentijdse vraag biedt 15 extra minuten aan in het focuspaneel.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>Het focusblok wacht in het focuspaneel op uw antwoord.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>De focustimer loopt niet in dit venster.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>De gepauzeerde fase heeft nog haar volledige lengte.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>Er is geen tekst om te selecteren.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>Dit soort afspraak kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>Dit soort afspraak kan niet worden geknipt.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>Linkerzijbalk tonen/verbergen</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>Rechterzijbalk tonen/verbergen</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Reistijd</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Weekweergave</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Werklocatie</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>AppearanceMode</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu kan zonder venster starten wanneer u zich aanmeldt, zodat herinneringen voor afspraken ook binnenkomen als het gesloten is.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Op de achtergrond starten bij aanmelden</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>Bij aanmelden op de achtergrond uitvoeren?</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>Een geselecteerde agenda hoort bij een account dat niet meer verbonden is. Verbind het opnieuw en probeer het nogmaals.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>Geen toegang tot %1. Verbind %2 opnieuw of schakel deze agenda uit in de zijbalk.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>Geen toegang tot %n agenda in %1. Verbind dit Google-account opnieuw of schakel die agenda uit in de zijbalk.</numerusform>
            <numerusform>Geen toegang tot %n agenda&apos;s in %1. Verbind dit Google-account opnieuw of schakel die agenda&apos;s uit in de zijbalk.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>Beschikbaarheid ophalen mislukt. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>%1 kon niet worden meegenomen. Verbind dit Google-account opnieuw en probeer het nogmaals.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Geen Google-account verbonden</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>Geen zichtbare agenda&apos;s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>Experimentele week · Alleen-lezen · Vereenvoudigde afspraaktegels; taken en tweede tijdzone worden niet getoond</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>Verjaardagen</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Agenda&apos;s</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>De agenda kon niet uit de lijst worden gehaald: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>De volgorde van de agenda&apos;s kon niet worden opgeslagen: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>De verwijderde agenda&apos;s konden niet worden getoond: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>De takenlijst kon niet worden bijgewerkt: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>Standaardagenda</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>Agenda verwijderen…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>De demomodus toont verzonnen agenda&apos;s: ze hebben geen instellingen bij Google.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>Afspraken blokkeren</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Instellingen van Google Calendar</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>Standaardagenda maken</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu kon de wijziging niet op deze computer opslaan.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Uit lijst halen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>Alle agenda&apos;s tonen</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>Alleen deze agenda tonen</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>Verwijderde agenda&apos;s tonen</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>De gedeelde kleur gebruiken</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>Agenda verwijderen</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Uitnodigingen</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>Hiermee worden de agenda en al haar afspraken definitief verwijderd voor iedereen met wie ze gedeeld is. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>Nieuwe agenda</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>Tonen/verbergen</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>Gegevensbewerking mislukt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DeveloperConfirmations</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>Nu laten crashen</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>3 seconden bevriezen</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>De app reageert bewust drie seconden niet, zodat %1 de rapportage van vastlopers kan controleren.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>De app wordt bewust beëindigd, zodat %1 de crashafhandeling en symbolisatie kan controleren.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>Diagnostische testcrash veroorzaken?</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>Diagnostische testvastloper veroorzaken?</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>Ontwikkelaar</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimenteel</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>Grote opslag: %1 agenda&apos;s, %2 afspraken, %3 met deelnemers, %4 terugkerend</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>Geen grote opslag geteld</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>Tellingen van grote opslag vernieuwen</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>Rapport over reactievermogen tonen…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>Opname van reactievermogen starten</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>Opname van reactievermogen stoppen</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>Testcrash veroorzaken…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>Testvastloper veroorzaken…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>Weekweergave-engine</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 vereist een bewerkbare primaire agenda in Google Calendar.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bezet</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>Standaardmeldingen van agenda</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Toegang tot contacten staat uit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Aangepast...</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Standaardzichtbaarheid</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Niet herhalen</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Elke maand</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Elke week</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Elk jaar</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Focustijd</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>Toegang tot locatie staat uit</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>Geen melding</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Melding</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>%n minuut van tevoren melden</numerusform>
            <numerusform>%n minuten van tevoren melden</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>Melden op het tijdstip van de afspraak</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu kan personen meenemen die op deze computer zijn opgeslagen. Zonder deze toegang kunt u nog steeds elk e-mailadres typen of Google-suggesties gebruiken.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu gebruikt uw huidige locatie om in te schatten wanneer u naar deze afspraak moet vertrekken.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Niet op kantoor</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Openbaar</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>Instellingen nakijken</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>Begint over %1 · eindigt over %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>Personen voorstellen uit Contacten</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>De afspraak wordt toch opgeslagen. U kunt locatievoorzieningen voor Orvu inschakelen in de instellingen van uw bureaublad als u vertrekherinneringen wilt.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>Tijden zijn in %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>Vertrekherinneringen inschakelen</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Werklocatie</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>U kunt gasten handmatig blijven toevoegen of Contacten voor Orvu inschakelen in Instellingen.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>Actie mislukt.</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Alle afspraken</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>Blokkeren in agenda</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Agendakleur</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>Afspraak aanmaken</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Deelnemers e-mailen</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>Afspraakkleur</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>Naar agenda verplaatsen</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>Afspraak plakken</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>Nieuwe tijd voorstellen</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>Te laat…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>Tonen als gewone afspraak</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>Tonen als routine</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>Deze afspraak</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>Deze en toekomstige afspraken</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Deblokkeren</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ Agendakleur</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>Verjaardagen</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>%1 op dat moment bezet</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>Geweigerd omdat ik niet op kantoor ben</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>Geweigerd omdat ik me moet concentreren</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Focustijd</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Thuis</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kantoor</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu kon de reeks Focustijd niet laden. Er zijn geen wijzigingen opgeslagen.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu kon de reeks Niet op kantoor niet laden. Er zijn geen wijzigingen opgeslagen.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu kon de reeks Werklocatie niet laden. Er zijn geen wijzigingen opgeslagen.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu kon de verjaardagsreeks niet laden. Er zijn geen wijzigingen opgeslagen.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu kon de volledige terugkerende reeks niet laden. Er zijn geen wijzigingen opgeslagen.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu kon de terugkerende reeks niet laden. Er zijn geen wijzigingen opgeslagen.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>Andere locatie</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Niet op kantoor</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Werklocatie</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>Verjaardag</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>Afspraak verwijderen…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Afspraak</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Focustijd</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Uitnodiging</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>Openen in editor…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Niet op kantoor</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Werklocatie</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Afspraak</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Focus: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Vergadering</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Ouder</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Broer/zus</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Iemand</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>Echtgenote/echtgenoot</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Werk</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(Geen titel)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Focusblok</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Focussen op deze taak</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Blok openen</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Taak openen</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Blok verwijderen</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Focusblok stoppen</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Taak</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · tot %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — klaar?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Focusblok voorbij</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>Focus: %1 · tot %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(Geen titel)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>Aangemaakt als bezet-blok — deze agenda staat geen Focustijd toe.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>Ook %n komend blok wissen?</numerusform>
            <numerusform>Ook %n komende blokken wissen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>Ook het blok %1 wissen?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>%n komend blok verwijderen?</numerusform>
            <numerusform>%n komende blokken verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>Het blok %1 verwijderen?</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>‘%1’ is klaar. De komende focustijd ervoor blijft in uw agenda staan, tenzij u die verwijdert.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>‘%1’ is gewist. De komende focustijd ervoor blijft in uw agenda staan, tenzij u die wist.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>Focusblokken inplannen</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blok</numerusform>
            <numerusform>%n blokken</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>Alle conflicterende uitnodigingen</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bezet</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Bezet-blok</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>Bezet met %1. Sleep een groter bereik.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>Niet weigeren</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Focustijd</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Focus: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>Nieuwe conflicterende uitnodigingen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Inplannen</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>%1 inplannen</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>%n blok inplannen</numerusform>
            <numerusform>%n blokken inplannen</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>Slaat over: %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>Begint %1 (nu %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>(Geen titel)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blokkeren</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>%1 blokkeren</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Bezet-blok</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>Focustijd · weigert nieuwe uitnodigingen</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Verplaatsen naar %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>Ander tijdstip…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Pomodoro automatisch starten</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Begint</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>De focusgeschiedenis kon niet worden gewist. Er is niets verwijderd; probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>Nog %n afspraak voor de hele dag</numerusform>
            <numerusform>Nog %n afspraken voor de hele dag</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Geen titel)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>, hele dag</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>Werklocatie instellen</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>Werklocatie instellen voor %1</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>Niet verzenden</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>Gasten kunnen een e-mail krijgen over de nieuwe tijd. Dit wordt één keer gevraagd terwijl deze afspraak open is.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>Gasten op de hoogte brengen?</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>Updates verzenden</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>Alle afspraken in de reeks</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Wilt u uw wijzigingen alleen op dit exemplaar toepassen, of op elke afspraak in de reeks? De reeks behoudt haar agendadag; alleen de bewerkte kloktijd en duur worden overgenomen.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>Wacht op antwoord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>Eigen link</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>Eigen link…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Geweigerd</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Misschien</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisator</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Reageren op terugkerende afspraak</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Alleen deze afspraak</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Dit is een terugkerende afspraak</translation>
    </message>
    <message>
        <source>You</source>
        <translation>U</translation>
    </message>
</context>
<context>
    <name>InspectorLengthPopup</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 uur</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 heeft u uitgenodigd voor %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Nieuwe uitnodiging</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Iemand</translation>
    </message>
</context>
<context>
    <name>Invitations</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences, %1</source>
        <translation>
            <numerusform>%n keer, %1</numerusform>
            <numerusform>%n keer, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Geen titel)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Van: %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Alles negeren</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Genegeerd</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>Geen genegeerde uitnodigingen</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>Geen uitnodigingen om te beantwoorden</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>Meer tonen (%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>Niet meer negeren</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>5-dagenweergave</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>7-dagenweergave</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>Alle sneltoetsen</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Dagweergave</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Afspraak bewerken</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>Minder sneltoetsen</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Focustijd</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Ga naar datum</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Maandweergave</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Volgende periode</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>Vorige periode</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>Beschikbaarheid delen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Weergaven</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Weekweergave</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>Koppel nu een profiler en open daarna de agenda-interface.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Deelnemers</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>Automatische synchronisatie, push, peilen door het systeemvakpaneel en het exporteren van widgets bij het opstarten zijn gepauzeerd in deze debugopslag.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Agenda&apos;s</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Tellingen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Afspraken</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>Debug met grote dataset gereed</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>Agenda-interface openen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Terugkerend</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>laden</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>Dit exemplaar van ‘%1’ kan apart worden gewijzigd zodra uw agenda gesynchroniseerd is. Open de eerste afspraak van de reeks om alle exemplaren te wijzigen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>Agenda kon niet worden vernieuwd. Opnieuw proberen</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>Verbind een Google-account om een agenda toe te voegen.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>.ics importeren</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>Uw agenda wordt geopend…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu kon uw agenda niet openen.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu opent uw agenda nog.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu zet de beschadigde agendagegevens opzij, waar ze blijven, en begint met lege agendagegevens. Uw Google-agenda&apos;s komen terug bij de volgende synchronisatie; wijzigingen die nog niet naar Google zijn verzonden, staan alleen nog in het opzijgezette bestand.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>Laatste back-up terugzetten</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>Opnieuw beginnen…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>Beginnen met lege agendagegevens?</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>De maandweergave zit nog niet in deze build. Schakel over naar Dag of Week om uw afspraken te zien.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>Geen Google-account verbonden</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>%n afspraak blokkeren?</numerusform>
            <numerusform>%n afspraken blokkeren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>Alles blokkeren</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Details kopiëren</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>Afspraakdetails naar een ander account kopiëren?</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>De blokkeerafspraken in ‘%1’ (%2) tonen de titel, locatie en notities. Iedereen die die agenda kan zien, kan ze lezen.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>Dit maakt %n nieuwe afspraak aan in ‘%1’.</numerusform>
            <numerusform>Dit maakt %n nieuwe afspraken aan in ‘%1’.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>Tijdstip zoeken</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>Vandaag geen afspraken!</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>eindigt</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>eindigt over %1 u %2 min</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>eindigt over %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>over %1 u %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>over %1 min</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>over &lt;1 min</translation>
    </message>
    <message>
        <source>now</source>
        <translation>nu</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>Voeg een datum of tijd toe, bijv. ‘morgen 19:00’</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>Verbind een Google-account om afspraken toe te voegen.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>Nieuwe afspraak — Lunch morgen 12:00</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu opent zijn agendaopslag nog. Probeer het zo meteen opnieuw.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>Geen komende afspraken</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>, hele dag</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Markeren als niet klaar</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Markeren als afgerond</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>Werklocatie, %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Deelnemers e-mailen</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>Deelnemen aan gesprek</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Misschien</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>Nieuwe uitnodiging</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>Ik ben laat (5 min)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>15 min sluimeren</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>5 min sluimeren</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Tijd om te vertrekken</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>Komend gesprek</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Komende afspraak</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%1 van %n agenda</numerusform>
            <numerusform>%1 van %n agenda&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n agenda</numerusform>
            <numerusform>%n agenda&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>Nog %n stap</numerusform>
            <numerusform>Nog %n stappen</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Enkele anonieme tellingen (geen IP, geen account, geen agendagegevens). Standaard uit.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>Voeg uw agenda toe</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>Door verder te gaan, gaat u akkoord met onze %1.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>Uitnodigingen controleren</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Kies hoe Orvu u helpt. U kunt deze instellingen later wijzigen.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>Verbind Google Calendar via de zijbalk om uw afspraken te zien en toe te voegen. Kies hoe Orvu u helpt; u kunt deze instellingen later wijzigen.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>Verbind één keer om uw afspraken te zien en aan de slag te gaan.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>Verbind uw account. Klaar.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>Verbinden met Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Toegang tot contacten staat uit</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>Doorgaan als %1</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Doorgaan als Google-account</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Doorgaan met Google</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Crash- en vastloperrapporten zonder uw account, apparaatnaam of agendagegevens. Standaard uit.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>Mis geen komende afspraken.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>Uw agenda&apos;s downloaden</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>Schakel toegang tot Contacten in bij Instellingen.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>Schakel meldingen voor Orvu in bij Instellingen.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>Snellere agenda-updates</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>Snellere agenda-updates</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>Vind personen in uw Contacten-app.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Ontvang wijzigingen van Google meteen.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google-account</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google seint onze server in om uw computer te wekken. Afspraken worden rechtstreeks met Google gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Google-inlogtokens worden op uw apparaat opgeslagen.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>Uw agenda&apos;s zoeken</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Vergaderherinneringen</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>Geen IP-, account- of agendagegevens. Standaard uit.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>Geen account- of agendagegevens. Standaard uit.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>Er is geen agenda verbonden</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Meldingen staan uit</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Crashrapporten verzenden</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>Voortgang van instellen</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Anonieme gebruikstellingen delen</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>Herinneringen en updates van uitnodigingen op dit apparaat tonen.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Nu overslaan</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Er is iets misgegaan.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Servicevoorwaarden</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>Het vernieuwen van de agenda is niet voltooid. Controleer uw verbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>Uw agenda-afspraken bekijken en beheren.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Welkom bij Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>U kunt deze stap ook overslaan en Orvu zonder account gebruiken.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>U kunt deze instellingen later wijzigen.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>Uw Google Calendar, thuis op uw bureaublad.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>Uw Google Calendar.
Thuis op uw bureaublad.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>Uw agenda is klaar</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu kon de verbinding met uw Google-account niet voltooien. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu kon %1 niet afmelden. De lokale agendagegevens zijn niet verwijderd. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu heeft %1 van deze computer verwijderd, maar kon Google niet vragen de toegang tot het account te beëindigen. U kunt de toegang van Orvu intrekken in de beveiligingsinstellingen van uw Google-account.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu heeft %1 afgemeld, maar de lokale agendagegevens konden niet worden verwijderd. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>Inloggen is geannuleerd.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>In deze versie van Orvu is inloggen bij Google nog niet ingesteld. Voeg uw eigen Google-client toe onder Instellingen › Accounts om Google Calendar te verbinden.</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>Uw computer lijkt offline te zijn. Controleer uw internetverbinding en probeer het dan opnieuw.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>U bent niet uitgenodigd voor %1, dus Orvu kan geen antwoord geven.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 heeft geen vergaderlink om deel te nemen.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Geaccepteerd</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Taak toevoegen</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>Voeg een e-mailadres voor %1 toe om deze persoon uit te nodigen.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Agenda&apos;s</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>‘Hele dag’ wijzigen voor een volledige terugkerende reeks wordt nog niet ondersteund. Er zijn geen wijzigingen opgeslagen.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bevestigd</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Afspraak aanmaken</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>Deze afspraak aanmaken en de gasten uitnodigen?</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Geweigerd</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>Deze afspraak uit Orvu verwijderen?</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Afspraak toegevoegd in Orvu.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Deelnemen aan vergadering</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Misschien</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>Meer dan één takenlijst heet %1. Geef het account of de lijst-ID op.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>Er is geen Google-account met Orvu verbonden.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>Snel toevoegen geopend in Orvu.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>Vergadering wordt geopend.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu kan een uitnodiging alleen beantwoorden met ‘accepted’, ‘declined’ of ‘tentative’, niet met %1.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu kan deze afspraak of de hele reeks wijzigen. Kies een van beide.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>Orvu kan via automatisering één afspraak tegelijk verwijderen. Open Orvu om een hele reeks te wijzigen.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu kan een afspraak dagelijks, wekelijks, maandelijks of jaarlijks herhalen. Andere herhalingsregels worden niet ondersteund.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu kan geen afbeeldingen, tags, URL&apos;s, vlaggen, herhalingen, secties of locatietriggers aan Google Tasks toevoegen.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>Orvu kan geen afspraken aan die agenda toevoegen. Kies een agenda die u kunt bewerken.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>Orvu kan dit soort afspraak niet via automatisering wijzigen. Open Orvu om hem te bewerken.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>Orvu kan %1 niet verwijderen: u kunt de agenda ervan alleen lezen.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>Orvu kan een terugkerende reeks niet via automatisering naar een andere agenda verplaatsen. Open Orvu om hem te verplaatsen.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu kon dit verzoek niet afronden.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu kon geen datum of titel uit %1 halen.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu kon de afspraak niet opslaan.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu kon de afspraak niet opslaan: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu kon de taak niet opslaan: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu kon de vergaderlink van %1 niet aan het bureaublad doorgeven.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu kon de terugkerende reeks niet laden. Er zijn geen wijzigingen opgeslagen.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu kon de afspraak niet opslaan.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu heeft geen afspraak met ID %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu heeft geen takenlijst met de naam %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu heeft geen takenlijst om dit aan toe te voegen.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu heeft geen beschrijfbare agenda met de naam %1.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu heeft geen beschrijfbare agenda om dit aan toe te voegen.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu opent zijn agendaopslag nog. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>Orvu heeft een plaatsnaam of adres nodig voor de locatie.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Snel toevoegen</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Reageren op afspraak</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>Antwoord opgeslagen in Orvu.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Mijn beschikbaarheid tonen</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>Geef zowel de ID van de takenlijst als het e-mailadres van het verbonden account op.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Focus starten</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Taak toegevoegd in Orvu.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Takenlijsten</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Voorlopig</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>Die afspraak staat niet meer in Orvu.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>De afspraak moet eindigen na het begin.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>De afspraak heeft een titel nodig.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>De herhalingsregel hoort bij de hele reeks. Kies ‘Alle afspraken in de reeks’ om hem te wijzigen.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>De taak is opgeslagen, maar Orvu kon hem niet teruggeven aan de automatisering.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>Afspraken van vandaag</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Komende afspraken</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>Deze afspraak bijwerken en de gasten op de hoogte brengen?</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>U kunt deze afspraak niet wijzigen. Alleen de organisator kan hem bewerken.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>deze gast</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1 (uitnodiging)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 en nog %n</numerusform>
            <numerusform>%1 en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Taak toevoegen</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>Het fragment van het antwoord ook in het PNG-bestand tekenen</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>Het antwoord ook als bureaubladmelding tonen</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>De zin van de dag ook als bureaubladmelding tonen (met de knoppen van de kaart als Orvu actief is)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>Antwoorden voor dit moment (ISO 8601 met een zone) in plaats van nu</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Orvu gevraagd zijn venster te tonen.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Orvu gevraagd de afspraak te tonen.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Agenda&apos;s</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Agenda-afspraak aanmaken</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>Maakt een afspraak aan in Orvu, met gasten, een herhalingsregel of een plaats</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Afspraak verwijderen</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>Het PNG-bestand tekenen met N pixels per punt (1 tot 4; standaard 1)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>Het PNG-bestand in donkere kleuren tekenen</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>De knoppen van het fragment in het PNG-bestand tekenen</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Deadline vandaag</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>Einde van de opties</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>Afsluitstatus: 0 gelukt, 1 mislukt (ook als Orvu niet actief is), 2 onjuist gebruik.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>Vrije tijd</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>Doorgaan zonder te vragen</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Deelnemen aan vergadering</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Uw agenda&apos;s tonen (uit wat Orvu het laatst heeft opgeslagen; werkt als Orvu gesloten is)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>Geen afspraak komt overeen met ‘%1’.</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>Er is geen opgeslagen afspraak met de id %1.</numerusform>
            <numerusform>Er zijn geen opgeslagen afspraken met de id&apos;s %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>Geen komende afspraken.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Afspraak openen</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Orvu openen</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu gaf een antwoord dat deze orvu-cli niet kan lezen.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu is niet actief.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>Resultaten als JSON uitvoeren, fouten als JSON-foutobject</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Snel toevoegen</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Reageren op afspraak</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>Afspraak inplannen</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Mijn beschikbaarheid tonen</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>De vrije tijdvakken van de komende dagen tonen</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>De versie tonen</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Deze hulp tonen</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>Deze hulp tonen; COMMAND --help toont die van een opdracht</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>De afspraken van vandaag tonen (uit wat Orvu het laatst heeft opgeslagen; werkt als Orvu gesloten is)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Focus starten</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>Een focussessie starten op de pomodorotimer</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>Focus stoppen</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Takenlijsten</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>Het antwoord kon niet als melding worden getoond.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>De afbeelding kon niet naar ‘%1’ worden geschreven (%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>Dit antwoord heeft geen fragment dat deze orvu-cli kan tekenen.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>Dit antwoord heeft geen fragment om te tekenen.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>Deze orvu-cli kan geen afbeeldingen tekenen.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Komende afspraken</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>eindigen na N afspraken</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>eindigen op deze dag</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events accepteert --search of id&apos;s, niet beide</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>elke N dagen, weken, maanden of jaren</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>geen opdracht opgegeven</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>de afspraak herhalen</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>hetzelfde als %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>de weekdagen waarop een wekelijkse afspraak valt</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>onbekende opdracht ‘%1’</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>waar de afspraak plaatsvindt</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 heeft gevraagd opnieuw in te loggen met uw account. Log in en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 kon het item niet vinden. Het is mogelijk elders verwijderd.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1 heeft de wijziging niet geaccepteerd.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1 heeft niet op tijd geantwoord. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 krijgt te veel verzoeken. Probeer het over een paar minuten opnieuw.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 heeft momenteel problemen. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1 heeft de wijziging geweigerd: uw account heeft daar mogelijk geen toestemming voor.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>Het antwoord van %1 kon niet worden gelezen. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>%lld nee</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>%lld ja</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld u</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>%lld u %lld min van tevoren</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld u %lld min</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld min</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>%n dag van tevoren</numerusform>
            <numerusform>%n dagen van tevoren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n gast</numerusform>
            <numerusform>%n gasten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>%n uur van tevoren</numerusform>
            <numerusform>%n uur van tevoren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>%n min. van tevoren</numerusform>
            <numerusform>%n min. van tevoren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minuut van tevoren</numerusform>
            <numerusform>%n minuten van tevoren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n plaats</numerusform>
            <numerusform>%n plaatsen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 dag van tevoren</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 uur van tevoren</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 minuut van tevoren</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 week van tevoren</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 dagen van tevoren</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>2 uur van tevoren</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>Een nieuwere versie van Orvu heeft uw agendagegevens geschreven. Werk Orvu bij om ze te openen.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>API-fout (%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>Een ander programma gebruikt uw agendagegevens. Sluit het en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>Op het tijdstip van de afspraak</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>Authenticatie mislukt: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>In afwachting</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Banaan</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>Basilicum</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>Bosbes</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bezet</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Agendakleur</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Controleer uw internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>Gegevensfout: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Flamingo</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Focustijd</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Druif</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafiet</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Thuis</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>Het item is intussen elders gewijzigd. Probeer het na de volgende synchronisatie opnieuw.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Misschien</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Netwerkfout: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kantoor</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu kon %1 niet bereiken. Controleer uw internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu kon deze wijziging niet naar %1 verzenden. Probeer het na de volgende synchronisatie opnieuw.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Orvu kon uw agendagegevens niet bijwerken voor deze versie. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Orvu heeft het verzoek niet verzonden, omdat de voor Google ingestelde server de inloggegevens van dit account niet mag ontvangen.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu mag het bestand met uw agendagegevens niet gebruiken. Controleer de rechten van uw gegevensmap en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>Niet op kantoor</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pauw</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salie</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Er is iets misgegaan. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>Synchronisatie mislukt: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Mandarijn</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>De schijf is vol. Maak wat ruimte vrij en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>Het bestand met uw agendagegevens is beschadigd.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>De sleutelbos heeft de aanmelding van dit account vastgehouden. Ontgrendel hem en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomaat</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>Te veel verzoeken. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>Probeer handmatig te vernieuwen.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>Onbekende fout: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videogesprek</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Werklocatie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>Mijn beschikbaarheid (%1):</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>Limiet voor verzoeken overschreden. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>OrvuIntents</name>
    <message>
        <source> · %1</source>
        <translation> · %1</translation>
    </message>
    <message>
        <source>%1 earlier</source>
        <translation>%1 eerder</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Nog %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1, %2. Hierna: %3 om %4.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1, %2. U bent in %3 tot %4.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n agenda</numerusform>
            <numerusform>%n agenda&apos;s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n afspraak</numerusform>
            <numerusform>%n afspraken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>%n afspraak vandaag</numerusform>
            <numerusform>%n afspraken vandaag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>nog %n</numerusform>
            <numerusform>nog %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n tijdvak</numerusform>
            <numerusform>%n tijdvakken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>%n taak met deadline vandaag</numerusform>
            <numerusform>%n taken met deadline vandaag</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 meer</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Toegevoegd aan Orvu: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>Een ingeschakelde agenda hoort bij een account dat niet meer verbonden is. Open Orvu en verbind het opnieuw.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>Geen toegang tot %1. Open Orvu en verbind %2 opnieuw of schakel deze agenda uit.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>Beschikbaarheid kon niet worden opgehaald: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>Volledige beschikbaarheid kon niet worden opgehaald.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>%1 kon niet worden meegenomen. Open Orvu en verbind dit Google-account opnieuw.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>Beschikbaarheid kon niet worden opgehaald.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Klaar voor vandaag</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Afspraak</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>Focus loopt al.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>Focus is gepauzeerd.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>Focus gestart</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>Focus gestart voor %n minuut.</numerusform>
            <numerusform>Focus gestart voor %n minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>Focus tot %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>Vrije dag</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>Vrij voor de rest van de dag</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>Volgend vrij tijdvak: %1, %2 tot %3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>Geen tijdvakken van %1 minuten gevonden in de komende %n dag.</numerusform>
            <numerusform>Geen tijdvakken van %1 minuten gevonden in de komende %n dagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>Geen Google-account verbonden. Open Orvu om in te loggen.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>Geen passende vrije tijdvakken gevonden.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>Vandaag geen afspraken met tijd</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>Geen zichtbare agenda&apos;s gevonden. Open Orvu om te kiezen welke agenda&apos;s worden meegenomen.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>Vandaag staat er niets in uw agenda.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>Vandaag één afspraak: %1 om %2.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Orvu openen</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>Open Orvu één keer om Focus te starten.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>Open eerst Orvu om in te loggen.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>Openen in Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu kon de afspraak niet opslaan.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu heeft geen beschrijfbare agenda om dit aan toe te voegen.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu heeft uw agenda nog niet geladen. Open het programma één keer om te synchroniseren.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primair</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Verbind het Google-account van de agenda opnieuw in Orvu.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Focus starten</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Taak</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>Dat was het voor vandaag.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>Dat was het voor vandaag. Morgen begint om %1 met %2.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>Morgen %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Bijgewerkt: %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>Wat is de titel van de afspraak?</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>U hebt vandaag geen afspraken met tijd.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>U bent tot %2 in %1.</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>eindigt %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>sinds %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>het verzoek is mislukt</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>tot %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Er loopt al een andere gegevensbewerking.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>Agendagegevens zijn nog niet klaar.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>Verbind een agenda-account voordat u deze bewerking uitvoert.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Maak verbinding met internet en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu kon de synchronisatie op deze computer niet voltooien.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu kon de wijziging niet op deze computer opslaan.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>Sommige agenda&apos;s konden niet worden vernieuwd (%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Er is iets misgegaan. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>Nog %lld min</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>Nog %n afspraak voor de hele dag</numerusform>
            <numerusform>Nog %n afspraken voor de hele dag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>Nog %n taak</numerusform>
            <numerusform>Nog %n taken</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Geen titel)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Extra groot</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Focustijd</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Thuis</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorm</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>Ik ben ~%n minuut te laat.</numerusform>
            <numerusform>Ik ben ~%n minuten te laat.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Lokale tijdzone</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kantoor</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Teams-vergaderlink plakken</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Zoom-vergaderlink plakken</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>Vergaderlink plakken</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>Systeemlettertype</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>Geschreven door het taalmodel op deze computer</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>hele dag</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>geweigerd</translation>
    </message>
    <message>
        <source>free</source>
        <translation>vrij</translation>
    </message>
    <message>
        <source>location</source>
        <translation>locatie</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>misschien</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>antwoord</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
</context>
<context>
    <name>OrvuWidgets</name>
    <message>
        <source>%1% above average</source>
        <translation>%1% boven gemiddeld</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>%1% onder gemiddeld</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Daggemiddelde</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Focussessie</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Doel %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Volgend blok</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>Niets gepland</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>Precies uw gemiddelde</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Totale focus</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>%1 min focus · %2 min pauze</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Voorlopig klaar</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Blok beëindigen</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>Focusrapport…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>Ik werd afgeleid</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Markeren als klaar</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>Tonen in agenda</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>Fase overslaan</translation>
    </message>
</context>
<context>
    <name>PomodoroNotificationAlerts</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>Break Over!</source>
        <translation>Pauze voorbij!</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>Focus voltooid!</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Focusblok voorbij</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>Goed gedaan! Neem %1 minuten pauze.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Markeren als klaar</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Hierna: %1 om %2</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Pauze starten</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Focus starten</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>Tijd om te focussen. Nog %n minuut te gaan.</numerusform>
            <numerusform>Tijd om te focussen. Nog %n minuten te gaan.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%1 om %2 · %3 vrij</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>Past %1 min voor %2</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Vrij tot %1</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1 min over tijd</translation>
    </message>
    <message>
        <source>&lt;1 min</source>
        <translation>&lt;1 min</translation>
    </message>
</context>
<context>
    <name>PomodoroWidgetModel</name>
    <message>
        <source>%1 left</source>
        <translation>Nog %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>Nog %1 pauze, eindigt om %2</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>Nog %1 focus, eindigt om %2</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 over tijd</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — klaar?</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n uur geleden</numerusform>
            <numerusform>%n uur geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuut geleden</numerusform>
            <numerusform>%n minuten geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>Terug naar focus</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Pauze voorbij</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Voorlopig klaar</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>Eindigt om %1 — hierna %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Focus voltooid</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Markeren als klaar</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>Nu · gepauzeerd</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Gepauzeerd · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>Gepauzeerd · blok eindigt nog steeds om %1</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>Gepauzeerd, nog %1 pauze</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>Gepauzeerd, nog %1 focus</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>Klaar om verder te gaan?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Pauze starten</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Focus starten</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>Tot %1 · ronde %2 van %3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>Tot %1 · daarna %2 min pauze</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>Tot %1 · daarna %2 min focus</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>Wat nu?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Niet toestaan</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu kan gasten voorstellen en hun foto&apos;s tonen uit het adresboek dat u hebt gekozen. De kaarten blijven op deze computer.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>Uw adresboek gebruiken?</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>Bezig met zoeken…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>Agenda: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Overlapt met %1</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>Overlapt met %1 +%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>Herkennen mislukt — druk op Ctrl+Shift+Return voor de volledige editor</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>Rapport kopiëren</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimenteel</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Rapport exporteren</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu kon het bestand niet schrijven. Controleer of de map nog bestaat en of u daar bestanden kunt opslaan, en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Platte tekst (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>Opname van reactievermogen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>Het rapport kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>Weekweergave-engine:</translation>
    </message>
</context>
<context>
    <name>RightSidebar</name>
    <message>
        <source>Agenda</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Customize in Settings…</source>
        <translation>Aanpassen in Instellingen…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>Sleep om één widget meer ruimte te geven</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>Sleep om de grootte te wijzigen · dubbelklik om gelijk te verdelen</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>Widget verbergen</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Widget verplaatsen</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>Geen widgets ingeschakeld</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>Grootte van widgets wijzigen</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>Deze widget staat al onderaan.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>Deze widget staat al bovenaan.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>Gezocht van %1 tot %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>(Geen titel)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>hele dag</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 eerder</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>Nog %1</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Focusblok</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notities: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videogesprek</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>hele dag</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>dagelijks, nog %1</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>geweigerd</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>om de 2 weken, nog %1</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>misschien</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>maandelijks, nog %1</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>antwoord</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>wekelijks, nog %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>Herinneringen voor afspraken, uitnodigingen en het vertrektijdstip.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Agenda&apos;s</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>Focussessies, pauzes en de focusmodus van het bureaublad.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Welke agenda&apos;s Orvu toont en hoe nieuwe afspraken beginnen.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>Uw takenlijsten en hoe taken in de agenda worden getoond.</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Google Calendar verbinden</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>Verbonden agenda&apos;s verschijnen hier.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>Kan Google Calendar niet verbinden</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>Rond het inloggen bij Google af in uw browser. Orvu gaat hier verder zodra u klaar bent.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Geen Google-account verbonden</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>Wachten op inloggen…</translation>
    </message>
</context>
<context>
    <name>StatusItemImage</name>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
</context>
<context>
    <name>TaskChip</name>
    <message>
        <source>(No title)</source>
        <translation>(Geen titel)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Tijd wijzigen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>De demomodus toont verzonnen taken: ze kunnen niet in Google Tasks worden geopend.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Focusblok</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google heeft deze taak nog geen pagina in Google Tasks gegeven.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Markeren als klaar</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Markeren als niet klaar</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Markeren als afgerond</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>Taak verplaatsen</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Blok openen</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Taak openen</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Openen in Google Tasks</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Blok verwijderen</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Tijd verwijderen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Tijd instellen…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Begint</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>Tijd van taak</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>De tijd van ‘%1’ kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Deze tijd wordt in Orvu bewaard. Google Tasks slaat alleen datums op.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>Deze tijd blijft in Orvu. Google Tasks slaat alleen de datum op, dus de taak wordt overal elders nog als hele dag getoond.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>‘%1’ kon niet worden opgeslagen, dus er is niets naar Google verzonden.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>%1 kon niet naar Google worden verzonden. Orvu blijft het proberen.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>Een taakwijziging</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>De tijd van ‘%1’ kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>‘%1’ kon niet worden opgeslagen, dus er is niets naar Google verzonden.</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>Nog %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n met deadline vandaag</numerusform>
            <numerusform>%n met deadline vandaag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>%n in te halen</numerusform>
            <numerusform>%n in te halen</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Een taak toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>Inhalen</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Tijd wijzigen…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>Kon de taak niet toevoegen.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Deze taak verwijderen?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>Focusblok </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Focussen op deze taak</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Markeren als klaar</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Markeren als niet klaar</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Markeren als afgerond</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Verplaatsen…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Geen datum</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Geen deadlines</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Blok openen</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Openen in Google Tasks</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Inplannen…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Tijd instellen…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Nu starten</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Focusblok stoppen</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>Uw taken konden zojuist niet worden gelezen. Orvu probeert het opnieuw.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>sinds %1</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>sinds vandaag</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>sinds gisteren</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%1 min naar %2 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Tijd om te vertrekken</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>Reis naar %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>Afspraak aanmaken</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Afspraak verwijderen</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>Terugkerende afspraak verwijderen</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>Deze en volgende verwijderen</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Afspraak bewerken</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Taak bewerken</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>Deze en volgende bewerken</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Afspraak verplaatsen</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 en %2 overlappen om %3</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>Afspraak voor de hele dag</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>Eindigt over %1 min</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>Eindigt over %1 min — Hierna: %2 om %3</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>Planningsconflict</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>Begint over 1 minuut — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>videogesprek</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n meer</numerusform>
            <numerusform>+%n meer</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>Vandaag geen afspraken</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>Morgen geen afspraken</translation>
    </message>
</context>
<context>
    <name>WidgetAllDayStrip</name>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
    <message>
        <source>ALL-DAY</source>
        <translation>HELE DAG</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>MORGEN</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>Een maandoverzicht met komende afspraken eronder.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Focusrapport</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>Maand + planning</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>De afspraken van vandaag en morgen in één oogopslag.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>De focustijd van vandaag, uw doel en het volgende focusblok.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>Uw focustijd van deze week of vandaag in één oogopslag.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>Open Orvu één keer om uw agenda te laden.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>Videogesprek</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>Een agenda die u helpt plannen, focussen en afronden.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Over Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenties</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>Uitnodigingen die naar deze adressen zijn gestuurd, gelden als de uwe.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>Andere e-mailadressen voor %1</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>Adres verwijderen</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>Demo-accounts kunnen niet worden verwijderd</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>De nieuwe Google-rechten verlenen die dit account mist</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Opnieuw verbinden</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Account verwijderen</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>Account wordt verwijderd</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>Account hernoemen</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Naam opslaan</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>Account verwijderd</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>Account en gegevens gewist</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Account toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>Verbind eerst een Google-account.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>Account en gegevens konden niet worden gewist</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>Account kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>Account en gegevens wissen</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>Account en gegevens wissen…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>Account en gegevens wissen?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>De demomodus toont verzonnen accounts: er kan geen account worden toegevoegd.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>De demomodus toont verzonnen accounts: er is niets te wissen.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Google-accounts</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>Inloggen bij Google is nog niet ingesteld: voeg hieronder uw eigen Google-client toe.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>Geen accounts verbonden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu maakt rechtstreeks verbinding met de API&apos;s van Google Calendar, Zoom en Microsoft Graph. Uw inloggegevens worden veilig opgeslagen in uw sleutelbos.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu heeft alle accounts afgemeld en de agendagegevens op deze computer gewist.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu meldt %1 af en verwijdert de lokale agendagegevens van deze computer. Er wordt niets verwijderd uit Google Calendar.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu meldt alle verbonden accounts af, trekt de toegang tot uw Google-accounts in en wist alle agendagegevens op deze computer. Niet-gesynchroniseerde wijzigingen gaan verloren. Er wordt niets verwijderd uit Google Calendar.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Account verwijderen</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>Account verwijderen?</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>Verwijdering aanvragen van gegevens die op onze servers zijn opgeslagen</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>Uw eigen Google-client</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>Zoom Meetings</translation>
    </message>
</context>
<context>
    <name>orvu::AdditionalTimeZonesRows</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add time zone</source>
        <translation>Tijdzone toevoegen</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>Tijdzone omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>Tijdzone omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>Tijdzone verwijderen</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>Toont de details van de afspraak</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Een focusblok inplannen</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>Agenda&apos;s</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>Planning instellen</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>Open Orvu één keer om uw agenda&apos;s hier te tonen.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>Afspraken voor de hele dag tonen</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>Niet-beschikbare agenda</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>Als er niets is aangevinkt, toont de widget elke agenda.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>Toont de details van de afspraak</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Een focusblok inplannen</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaLargeLayout</name>
    <message>
        <source>Agenda</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Niets ingepland</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMediumLayout</name>
    <message>
        <source>Agenda</source>
        <translation>Planning</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMoreRow</name>
    <message>
        <source>Open in Day view</source>
        <translation>Openen in dagweergave</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>Focussessie</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>Geen afspraken</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu mag uw locatie niet gebruiken en kan u dus niet vertellen wanneer u naar uw afspraken moet vertrekken. U kunt Orvu locatietoegang geven in de privacy-instellingen van uw systeem.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>Reistijd is niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n gast</numerusform>
            <numerusform>%n gasten</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
</context>
<context>
    <name>orvu::AuthenticationService</name>
    <message>
        <source>Microsoft is not set up in this installation.</source>
        <translation>Microsoft is in deze installatie niet ingesteld.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>Zoom is in deze installatie niet ingesteld.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>Voeg een gast toe om de beschikbaarheid te zien.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Beschikbaarheid</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>Beschikbaarheid kan niet worden gecontroleerd zonder verbonden account.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>Kon niet bepalen welke dag gecontroleerd moet worden.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>Alle verplichte deelnemers zijn vrij</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>Grijze banen betekenen dat de agenda van deze persoon niet voor u zichtbaar is.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>Beschikbaarheid laden…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>Vandaag past er binnen de werktijden geen tijdstip voor iedereen.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Voorgestelde tijden</translation>
    </message>
    <message>
        <source>You</source>
        <translation>U</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optioneel</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>optionele gasten bezet: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>onbekend</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 u, %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>Verfijnen mislukt — ruwe lijst wordt getoond</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Ophalen...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>Beschikbaarheid genereren</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>Vrije tijdvakken genereren om te delen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>Minimaal tijdvak</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Geen Google-account verbonden</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>Geen vrije tijdvakken gevonden in de gekozen periode.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Verfijnen</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Verfijnd</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Bezig met verfijnen…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>Beschikbaarheid delen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ Gekopieerd!</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>Blokkeerafspraak in ‘%1’</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>Details opnemen</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>Tonen als bezet</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>U kunt ervoor kiezen anderen alleen ‘Bezet’ te laten zien of alle details van de afspraak.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 meer</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>hele dag</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarSettingsListModel</name>
    <message>
        <source>Agenda</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>Herinneringen voor %1 toestaan</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>Herinneringen voor afspraken uit deze agenda toestaan.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>%1 in de planning tonen</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>%1 in het systeemvak tonen</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>Afspraken uit deze agenda tonen in de planning van de zijbalk.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>Afspraken uit deze agenda tonen in het systeemvak.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>%1 synchroniseren in Orvu</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Systeemvak</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>Schakel synchronisatie in Orvu in om deze instelling te wijzigen.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>Gebruiken in Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>%1 wijzigingen wachten op Google</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 wijziging wacht op Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>Geschiedenis laden...</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Synchronisatie mislukt</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>Tik om te sluiten</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>Uw wijzigingen worden op deze computer bewaard en gaan naar Google zodra het bereikbaar is.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>Instellingen konden niet van Google worden gelezen. Het account moet Orvu mogelijk opnieuw toestemming geven.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar staat ingesteld op %1; deze computer op %2. Orvu volgt deze computer.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>Uw agenda&apos;s konden zojuist niet worden gelezen. Orvu probeert het opnieuw.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12-uurs (AM/PM)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24-uurs</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 dagen</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 dagen (ma–vr)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dagen</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>Google Meet aan nieuwe afspraken toevoegen</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>Agendastandaarden</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Agendaweergave</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Agenda&apos;s</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>Standaardduur van afspraken</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>Afgelopen afspraken dimmen</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>Afspraken die u hebt geweigerd, blijven in het raster staan, gedimd en doorgestreept.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Hours shown at a time</source>
        <translation>Aantal zichtbare uren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Instellingen importeren van Google</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Bezig met importeren</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>Uitnodigingen &amp; geweigerd</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>Tijdlijnpositie behouden bij navigeren</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>Handmatig zoomen</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Maandag</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>Nieuwe afspraken aanmaken in</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>Nog geen agenda&apos;s gesynchroniseerd</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Geen bewerkbare agenda&apos;s</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>Knijpen in de agenda schakelt terug naar handmatig zoomen.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>Stel agendastandaarden in, pas de agendaweergave aan en kies waar elke agenda wordt gebruikt.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>Geweigerde afspraken tonen</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>Uitnodigingen tonen die op antwoord wachten</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Weeknummers tonen</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Zondag</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Tijdzones</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tijdlijn</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>Week begint op</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>Dagen in weekweergave</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>Contacten op deze computer</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Google Contacten</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Kies een willekeurig tijdstip tot vier weken voor de afspraak.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Eigen herinnering</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>De synchronisatiecursors verwerpen en elke agenda opnieuw van Google ophalen. Uw lokale afspraken blijven staan.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Elke minuut</numerusform>
            <numerusform>Elke %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>De nieuwste wijzigingen in agenda&apos;s en afspraken ophalen.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>Alle agenda&apos;s geforceerd opnieuw synchroniseren</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>Laatste actie voltooid</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Laatste geslaagde synchronisatie</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>Live-updates, anders elke 30 minuten</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Nog niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>Alleen de lokale kopie van uw afspraken wordt verwijderd. Er wordt niets verwijderd uit Google Calendar. Uw accounts, voorkeuren en geweigerde uitnodigingen blijven bewaard. Orvu voert daarna een volledige synchronisatie uit en plant komende herinneringen opnieuw.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Openen…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu vernieuwt de recente en komende afspraken voor agenda&apos;s die actief zijn in Orvu.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>Cache opnieuw opbouwen</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>Lokale agendacache opnieuw opbouwen</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>Lokale agendacache opnieuw opbouwen?</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>Cache wordt opnieuw opgebouwd…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>Bezig met opnieuw opbouwen…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>Opnieuw opbouwen…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Recente en komende afspraken vernieuwen voor agenda&apos;s die actief zijn in Orvu.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>Afsprakengeschiedenis opnieuw laden</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>Afsprakengeschiedenis opnieuw laden?</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>Geschiedenis opnieuw laden</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>Geschiedenis wordt opnieuw geladen…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>Bezig met opnieuw laden…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>Opnieuw laden…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>De lokale kopie van de afspraken vervangen en daarna een volledige synchronisatie uitvoeren.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>Alle agenda&apos;s worden opnieuw gesynchroniseerd…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>Bezig met opnieuw synchroniseren…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>Opnieuw synchroniseren…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>Bekijk wat de synchronisatie over elke agenda weet, en kopieer een rapport voor ondersteuning.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>Instellingen synchroniseren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Synchronisatiediagnose</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Nu synchroniseren</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>Synchronisatie-interval</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>Synchronisatie vraagt aandacht</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Bezig met synchroniseren…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>Bijwerkmodus</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Bezig…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Er loopt al een andere gegevensbewerking.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>Agendagegevens worden nog voorbereid.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>Verbind een agenda-account om gegevensbewerkingen te gebruiken.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Maak verbinding met internet en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>Gegevensbewerkingen zijn niet beschikbaar in de demomodus.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>Rond eerst de introductie af voordat u gegevensbewerkingen gebruikt.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>De gegevensbewerking is niet voltooid.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>Wk %1</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>Diagnose uitgeschakeld</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>Diagnostische testcrash begint</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>Diagnostische testvastloper voltooid; controleer %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>Diagnostische testvastloper begint</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>Herinnering toevoegen</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>Aangepaste herinneringen vervangen de standaard van de agenda door de huidige standaardherinneringen plus uw toevoegingen.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Aangepast…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Herinnering verwijderen</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Agendastandaard gebruiken</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>Vergaderingen automatisch weigeren</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Weigeringsbericht</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>Niet storen in Google Chat</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>Nieuwe en bestaande vergaderingen</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>Alleen nieuwe vergaderingen</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Kies een willekeurig tijdstip tot vier weken voor de afspraak.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Eigen herinnering</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Beschrijving toevoegen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Beschrijving bewerken</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>Gastrechten bewerken</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>Gastrechten</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Anderen uitnodigen</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>Anderen uitnodigen · Gastenlijst bekijken</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Afspraak wijzigen</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Gastenlijst bekijken</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>Locatie toevoegen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>Personen of een ruimte toevoegen</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>Een tijd zoeken</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>Als optioneel markeren</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>Optionele deelnemer</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>Deelnemers &amp; ruimtes</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Ruimtes</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n keer</numerusform>
            <numerusform>%n keer</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Na…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Aangepaste regel van Google blijft behouden</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Aangepast...</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Eindigt</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Elke maand</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Elke week</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Elk jaar</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Aantal keer</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>Op datum</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Herhalen op</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>Bezet</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Standaardzichtbaarheid</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Openbaar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>Videovergadering toevoegen</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Microsoft (werk/school) verbinden</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>Verbind Microsoft (werk/school) voor %1 om Teams-vergaderingen automatisch aan te maken en te synchroniseren.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Zoom verbinden</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>Verbind Zoom voor %1 om Zoom-vergaderingen automatisch aan te maken en te synchroniseren.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>Vergaderlink</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>Kies een locatie</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Locatienaam</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Naam van kantoor (optioneel)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>Alle afspraken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>Niet melden</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>Deelnemers op de hoogte brengen van de tijdswijziging?</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>Deelnemers op de hoogte brengen van deze wijziging?</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>Deelnemers op de hoogte brengen van deze verwijdering?</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>Verzenden + bericht…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>Meldingen verzenden</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>Deze en toekomstige afspraken</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Alleen deze afspraak</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Dit is een terugkerende afspraak</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>Afspraakbeschrijving</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Minder tonen</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Meer tonen</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>Beschrijving van afspraak wordt samengevat</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>Samenvatting</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Deelnemen aan %1-gesprek</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Vergader-ID</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Toegangscode</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>Ook in %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>Geblokkeerd in %1</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Aangemaakt door %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>Weigert bestaande en nieuwe conflicten</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>Weigert nieuwe conflicten</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Niet storen</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>Weigert geen conflicten</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Focustijd</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Uit Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>Openen in Gmail</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>Open source</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Niet op kantoor</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>Terugkerende afspraak</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Werklocatie</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliceren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 meer</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Minder</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Minder tonen</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>Alle afspraken in de reeks</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Reageren op terugkerende afspraak</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Alleen deze afspraak</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>Met %1 reageren op uitnodiging voor afspraak</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>Aanwezig?</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>Datum toevoegen</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Tijd toevoegen</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>Alle afspraken in de reeks</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Wilt u uw wijzigingen alleen op dit exemplaar toepassen, of op elke afspraak in de reeks? De reeks behoudt haar agendadag; alleen de bewerkte kloktijd en duur worden overgenomen.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Verjaardag</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bezet</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Google Calendar verbinden</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>Verbind een Google-account om afspraken toe te voegen</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Reeks kon niet worden bijgewerkt</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Standaardzichtbaarheid</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Afspraak bewerken</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>Agenda- en afspraakopties bewerken</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Datum en tijd bewerken</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>Tijdzone van einde</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Eindigt</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Afspraak</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Focustijd</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Uit Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks slaat alleen de datum op. Geef de taak een tijd in Orvu via het label in het raster.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>Nog geen takenlijsten</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Niet op kantoor</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Openbaar</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>Wijzigingen in ‘Herhalen’ en ‘Eindigt’ gelden voor de hele reeks. Kies ‘Alle afspraken in de reeks’, of annuleer en maak de wijziging van de herhaling ongedaan.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Vereist een Google Workspace-account</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>Tijdzone van begin</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Begint</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Taak</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Alleen deze afspraak</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Dit is een terugkerende afspraak</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Werklocatie</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Werklocatie</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Ongedaan maken: %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>Titel toevoegen</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>Titel toevoegen of afspraak beschrijven</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>%1 ingevuld</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>Afspraakdetails ingevuld vanuit de beschrijving. Ongedaan maken mogelijk.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>%1 invullen…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Druk op Return om details in te vullen</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Druk op Return om afspraakdetails uit de titel in te vullen</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>Zet de waarden terug van voordat de beschrijving werd toegepast</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>agenda</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>datum en tijd</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>gasten</translation>
    </message>
    <message>
        <source>location</source>
        <translation>locatie</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titel</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>videogesprek</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>%1 openen op de kaart</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>Alle tijdzones</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>Geen passende tijdzones</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Voorgesteld</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>Stad of tijdzone zoeken</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>Aparte tijdzone voor einde gebruiken…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>Sleep over dagen om focus te plannen</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: Niet storen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>Nieuwe focusblokken</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>Geen vrije tijd in deze periode</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Pomodoro automatisch starten</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanHost</name>
    <message>
        <source>Stop planning Focus time</source>
        <translation>Stoppen met focustijd plannen</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>Per agenda</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>%1 pauze</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>%1 focus</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>%1% boven uw 7-daags gemiddelde</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>%1% onder uw 7-daags gemiddelde</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pauzes</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>%1× teruggekomen</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Daggemiddelde</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Onderbrekingen</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>Nog geen 7-daags gemiddelde</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Geen agenda</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>Gelijk aan uw 7-daagse gemiddelde</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessies</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>Sessies van deze computer.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>Sessies van uw apparaten.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Taken afgerond</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Totale focus</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSettingsTab</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>A hook is not yours or is writable by others</source>
        <translation>Een hook is niet van u of is door anderen schrijfbaar</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>Geblokkeerde categorieën</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>Kies hoe lang een focussessie en de bijbehorende pauze duren.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Geschiedenis wissen…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>Focusgeschiedenis wissen</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>Uw focusgeschiedenis wissen?</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>%n sessie gewist.</numerusform>
            <numerusform>%n sessies gewist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>Focusgeschiedenis kon niet worden gewist</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>Hooksmap kon niet worden geopend</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Dagdoel</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>Focussynchronisatie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>Hooks gevonden</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>Hooks ontbreken</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>Zo maakt u de twee hooks</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>In plaats van ‘~15 min’.</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>Houdt uw focussessies gelijk op uw computers via een map die uw synchronisatieprogramma tussen hen deelt.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>Verlaten…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>Minuten focus en pauze. U kunt dit wijzigen zolang de timer niet loopt.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>Aan, via ‘%1’</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Hooksmap openen</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu kon de map voor zijn hooks niet aanmaken.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Orvu pauzeren rondt de Raycast-sessie af; hervatten start een nieuwe.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>Raycast-categorieën om te blokkeren, gescheiden door komma&apos;s. Laat leeg om uw Raycast Focus-instellingen te gebruiken.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>Verwijdert de focussessies uit het focusrapport en de widgets op al uw apparaten.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritme</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessies</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Instellen…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>Exacte tijd tonen</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Raycast Focus starten met Orvu-focus</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>Stoppen met synchroniseren van focussessies?</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>Tussen computers synchroniseren</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>Synchronisatie niet beschikbaar</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Gesynchroniseerd</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>Systeemfocus</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>De focustijd die u zich elke dag ten doel stelt. De focuswidget toont uw voortgang.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>De synchronisatie in ‘%1’ is op een andere computer opnieuw gestart. Verlaat haar en sluit u daarna aan met de nieuwe instelcode.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>Deze computer vergeet de sleutel van de map. De map en uw andere computers behouden hun sessies; u kunt zich opnieuw aansluiten met de instelcode.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>Deze computer heeft geen sleutel voor ‘%1’. Verlaat de synchronisatie en sluit u daarna aan met de instelcode.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>Via ‘%1’</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>Een focusmodus inschakelen tijdens focussessies</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>Wachten tot ‘%1’ binnenkomt via uw synchronisatieprogramma</translation>
    </message>
    <message>
        <source>social, gaming</source>
        <translation>social, gaming</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSyncSetupDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Map kiezen…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>Kies een map die uw synchronisatieprogramma op al uw computers gelijk houdt. Orvu bewaart daar zijn focussessies, versleuteld met een sleutel die alleen uw computers kennen.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>Gesynchroniseerde map kiezen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Map: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>Aansluiten bij de focussynchronisatie van een andere computer</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Geen map gekozen</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu kon de sleutel niet in de sleutelbos bewaren. Ontgrendel de sleutelbos en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu kon de focussynchronisatie in deze map niet instellen. Controleer of de map beschrijfbaar is en of de sleutelbos ontgrendeld is, en probeer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>Focussynchronisatie instellen</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Instelcode</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>Een nieuwe focussynchronisatie in deze map starten</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>Opnieuw beginnen in deze map</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>Focussessies via een map synchroniseren</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>Deze map bevat al een focussynchronisatie: opnieuw beginnen zet die op elke computer terug.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>Deze map bevat nog geen focussynchronisatie. Start er een op een andere computer, of wacht tot uw synchronisatieprogramma de map hierheen heeft gebracht.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>Deze instelcode past niet bij de focussynchronisatie in deze map. Controleer de code en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>Typ deze code op elk van uw andere computers om u aan te sluiten. Hij wordt alleen nu getoond: kopieer of noteer hem voordat u dit venster sluit. Een verloren code kan niet worden hersteld; de synchronisatie wordt dan opnieuw gestart.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>Uw instelcode</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Enkele anonieme tellingen (geen IP, geen account, geen agendagegevens). Standaard uit.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>App-thema op widgets toepassen</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Kies hoe Orvu eruitziet en hoe het in het systeemvak en op het app-pictogram verschijnt.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Crash- en vastloperrapporten zonder uw account, apparaatnaam of agendagegevens. Standaard uit.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>Rechterzijbalk aanpassen</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Aanpassen…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>Gastsuggesties en avatars gebruiken altijd uw Google-contacten. Schakel dit uit om Orvu buiten het adresboek van het systeem te houden.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>Als zowel de datum als het aftellen uit staan, wordt Orvu verborgen in het systeemvak.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu kon zijn aanmeldingsitem niet wijzigen. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu houdt dit pictogram actueel, ook als het gesloten is.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu toont dit pictogram zolang het open is. Als Orvu gesloten is, toont uw bureaublad het pictogram ‘Modern’.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>Herinneringen komen ook binnen als er geen Orvu-venster open is.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>Start Orvu opnieuw om de taalwijziging toe te passen.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>Rechterzijbalk</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Op de achtergrond starten bij aanmelden</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Crashrapporten verzenden</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Anonieme gebruikstellingen delen</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>Orvu in het systeemvak tonen</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>Aftellen tot volgende afspraak tonen</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>Dag en datum tonen</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>Titel van afspraak tonen bij aftellen</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>Datum van vandaag op het app-pictogram tonen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tekstgrootte</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>Systeemvak en app-pictogram</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>Typografie &amp; taal</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>Contacten van deze computer gebruiken</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>Live-updates van de agenda gebruiken</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>Als dit uit staat, volgen widgets het uiterlijk van het systeem. De bureaubladtint gebruikt altijd systeemkleuren voor de leesbaarheid.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
</context>
<context>
    <name>orvu::GoToDatePanel</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ga</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>Een client-ID eindigt op ‘.apps.googleusercontent.com’.</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>Een clientgeheim bestaat uit 16 tot 128 letters, cijfers, ‘-’ en ‘_’.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client-ID</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Clientgeheim</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Voer de client-ID en het geheim in zoals de cloudconsole van Google ze toont.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu kon uw bestaande clientinstellingen niet lezen en heeft daarom niets gewijzigd.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu kon de client niet opslaan. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu heeft de client opgeslagen, maar kon hem niet teruglezen.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>Deze versie van Orvu heeft geen Google-client om in te loggen. U kunt er zelf een gebruiken: maak in de cloudconsole van Google een OAuth-client van het type ‘Desktop app’ aan en voer hier de client-ID en het geheim in. Orvu bewaart ze in uw eigen instellingen, alleen leesbaar voor u.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>Deze client gebruiken</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 en nog %Ln</numerusform>
            <numerusform>%1 en nog %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln item annuleert exemplaren van terugkerende afspraken die deze import niet bevat; daarvoor is niets toegevoegd.</numerusform>
            <numerusform>%Ln items annuleren exemplaren van terugkerende afspraken die deze import niet bevat; daarvoor is niets toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln item wijzigt exemplaren van terugkerende afspraken die deze import niet bevat; het is als losse afspraak toegevoegd.</numerusform>
            <numerusform>%Ln items wijzigen exemplaren van terugkerende afspraken die deze import niet bevat; ze zijn als losse afspraken toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>Een bestand eindigt midden in een item, dat niet is geïmporteerd.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>Een bestand dat niet kon worden gelezen, is niet geïmporteerd.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>Een bestand met een item groter dan 1 MB is niet geïmporteerd.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>%L1 van %Ln afspraak toegevoegd aan %2 voordat de import stopte.</numerusform>
            <numerusform>%L1 van %Ln afspraken toegevoegd aan %2 voordat de import stopte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>%L1 van %Ln afspraak toegevoegd aan %2; de import is geannuleerd.</numerusform>
            <numerusform>%L1 van %Ln afspraken toegevoegd aan %2; de import is geannuleerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>%Ln afspraak toegevoegd aan %1.</numerusform>
            <numerusform>%Ln afspraken toegevoegd aan %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Agendabestanden (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Kies een agenda die Orvu kan bewerken.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Verbind of schakel een agenda in die Orvu kan bewerken en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>Kan .ics niet importeren</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>Als geannuleerd gemarkeerde afspraken zijn niet geïmporteerd.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>.ics-bestand importeren</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>.ics geïmporteerd</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>Eén item annuleert een exemplaar van een terugkerende afspraak die deze import niet bevat; daarvoor is niets toegevoegd.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>Eén item wijzigt een exemplaar van een terugkerende afspraak die deze import niet bevat; het is als losse afspraak toegevoegd.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>Alleen de eerste 10.000 afspraken zijn geïmporteerd.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu kon de geïmporteerde afspraken niet opslaan. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>Sommige afspraken komen meer dan eens voor; van elke afspraak is alleen de nieuwste kopie geïmporteerd.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>Sommige herhalingsregels, herinneringen of gasten konden niet worden geïmporteerd.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>Deze terugkerende afspraken zijn niet geïmporteerd, omdat hun tijdzone met geen enkele tijdzone overeenkomt die Google Calendar kent: %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Dit bestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>Dit bestand bevat geen ondersteunde agenda-afspraken.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>Dit bestand bevat een item groter dan 1 MB, meer dan Orvu importeert.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>Dit bestand bevat alleen geannuleerde afspraken, die niet worden geïmporteerd.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>Dit bestand is groter dan 10 MB, meer dan Orvu importeert.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>Deze terugkerende afspraak is niet geïmporteerd, omdat de tijdzone met geen enkele tijdzone overeenkomt die Google Calendar kent: %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>‘%1’ van %2</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>Kies waar de afspraken uit dit .ics-bestand worden toegevoegd.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>Agenda-afspraken importeren</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importeren in</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>%L1 van %Ln afspraak toegevoegd</numerusform>
            <numerusform>%L1 van %Ln afspraken toegevoegd</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>Agenda-afspraken worden geïmporteerd</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>Stopt na de afspraken die nu worden toegevoegd…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Herinnering toevoegen</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>Agendastandaard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Kies een willekeurig tijdstip tot vier weken voor de afspraak.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Aangepast…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>Geen herinnering</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Agendastandaard gebruiken</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>Aanwezig?</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: Niet storen</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>Vergaderingen weigeren</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Weigeringsbericht</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Welke</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 vereist een bewerkbare primaire agenda in Google Calendar.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Tonen als</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>Tijd toevoegen</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Datum en tijd bewerken</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Eindigt</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>Eindigt in</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Begint</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>Begint in</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Beschrijving toevoegen</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Beschrijving bewerken</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Minder tonen</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Meer tonen</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDraftHeader</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>Personen of ruimtes toevoegen</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>Tijdstip zoeken</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Gasten</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>Gasten kunnen</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Anderen uitnodigen</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Afspraak wijzigen</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>Nieuwe tijd voorstellen…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Gastenlijst bekijken</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>Bewaard op deze computer. Klik om het nu te versturen.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>Niet opgeslagen — Opnieuw proberen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Bezig met opslaan…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>Titel vereist</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>Wachten op Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>Locatie toevoegen</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>Voer een geldige link in</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>Locatie &amp; video</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorQuestionDialogs</name>
    <message>
        <source>Contacts access is off</source>
        <translation>Toegang tot contacten staat uit</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Reeks kon niet worden bijgewerkt</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>U kunt gasten handmatig blijven toevoegen of Contacten voor Orvu inschakelen in Instellingen.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n keer</numerusform>
            <numerusform>%n keer</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Na…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Aangepaste regel van Google blijft behouden</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Eindigt</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Aantal keer</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>Op datum</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Herhalen op</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>Kop</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>Datum toevoegen</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Notities toevoegen</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Datum verwijderen</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>Titel toevoegen of afspraak beschrijven</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>Locatienaam</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Naam van kantoor (optioneel)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks slaat alleen een deadline op — de API kan geen tijdstip vastleggen. De tijd die u zojuist hebt ingesteld, bewaart Orvu op deze computer, dus de taak verschijnt nog steeds als hele dag in Google Calendar en op uw andere apparaten.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>Taaktijden blijven in Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>Het bestand met uw agendagegevens is beschadigd. Orvu kan de laatste back-up terugzetten, of het beschadigde bestand opzij zetten en opnieuw beginnen; het beschadigde bestand blijft in beide gevallen bewaard.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>Agenda&apos;s</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Uitnodigingen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nieuwe afspraak</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>Nieuwe afspraak (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Focustijd plannen</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>Focustijd plannen (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>Vernieuwen (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>Zoeken (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>Rechterzijbalk tonen/verbergen</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Microsoft (werk/school) verbinden</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Zoom verbinden</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>%1-modus</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>HELE DAG</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dag</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Deelnemen aan %1-gesprek</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>Geen komende afspraken</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Orvu afsluiten</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Timer opnieuw instellen</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>Naar volgende sessie gaan</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>Orvu wordt gestart…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Voortgang van timer</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Komend</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>Komend: %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>Orvu-menu</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>Actie mislukt.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Agendanaam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Aanmaken</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Nieuwe agenda</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>Een seintje kort voordat een vergadering eindigt, zodat u kunt afronden.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Herinnering toevoegen</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>Herinnering voor het einde</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>Herinneringen op dit apparaat</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>Afspraken voor de hele dag</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>Een uitnodiging waarop u niet hebt gereageerd, blijft stil totdat u haar accepteert.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>Badge op app-pictogram</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>Badge op app-pictogram gewist. Geplande en bezorgde meldingen zijn niet verwijderd.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Gesprekken</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>Kies herinneringen voor afspraken en vergaderingen, uitnodigingen, conflicten en de badge op het app-pictogram.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>Meldingsbadge wissen</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>Reistijdbuffers aanmaken voor afspraken met een locatie en een herinnering geven wanneer het tijd is om te vertrekken.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Aangepast…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>Standaardherinneringen</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>Herinneringen voor afspraken verschijnen zodra de meldingsdienst van uw bureaublad draait.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>Herinnering bij einde van vergadering</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Vergaderingen</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>Geen herinneringen voor afspraken met tijd</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Er draait geen meldingsdienst</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>Melden bij nieuwe uitnodigingen</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>Melden bij planningsconflicten</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>Alleen herinneren voor afspraken die u hebt beantwoord</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Herinnering verwijderen</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>Herinnering voor afspraak met tijd</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Reistijd</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>Maximaal vijf herinneringen. Deze gelden voor afspraken met tijd zonder eigen herinnering.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>Gebruik dit om herinneringen op slechts één apparaat te krijgen.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>Videogesprekken tonen altijd 1 minuut van tevoren een herinnering.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>Offline — wijzigingen worden gesynchroniseerd zodra u weer online bent.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Opensourcelicenties</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Blok beëindigen</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroExtendButton</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minutes</source>
        <translation>
            <numerusform>%n minuut toevoegen</numerusform>
            <numerusform>%n minuten toevoegen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>Focuslengte</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>Focusblok gestart: %1. Overschakelen?</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>Vrijgeven</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>De rest van het blok vrijgeven?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Huidige behouden</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Overschakelen</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>Blok verplaatst</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>Blok verwijderd</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>Kies een van de lengtes 5/1, 15/3, 25/5 of 45/15.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>Verlengen met %1 tot %n minuut.</numerusform>
            <numerusform>Verlengen met %1 tot %n minuten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>Focus gedurende %1 tot %n minuut.</numerusform>
            <numerusform>Focus gedurende %1 tot %n minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>De lengte verandert alleen zolang de timer stilstaat.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>De timer loopt of is gepauzeerd.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>Er is geen fase om te verlengen.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>Voorlopig klaar</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Focus voor</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>Als u lekker bezig bent, ga dan door.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>tot %1</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Pauze voorbij</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Focus %1 min</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Focus voltooid</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>Nu synchroniseren</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Synchronisatie gepauzeerd door snelheidslimiet van Google. Hervat over %1 s.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — Rapport over reactievermogen</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>Inspector</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Focustijd plannen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
</context>
<context>
    <name>orvu::RightSidebarContentModifier</name>
    <message>
        <source>Focus report</source>
        <translation>Focusrapport</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Niet meer vragen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>Niet meer vragen voor %1</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Google Tasks, vergaderruimtes en beschikbaarheid vereisen rechten die deze accounts nog niet hebben verleend: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>Nieuwe Google-rechten nodig</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  Klik om opnieuw te verbinden.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Controleer de spelling of probeer een nieuwe zoekopdracht.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>Afspraken konden zojuist niet worden gelezen. Orvu probeert het opnieuw.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Geen resultaten voor ‘%1’</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>Afspraken zoeken...</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>Titels, plaatsen en notities, een jaar terug en vooruit.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchResultsListModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n past</source>
        <translation>
            <numerusform>%n voorbij</numerusform>
            <numerusform>%n voorbij</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n komend</numerusform>
            <numerusform>%n komend</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>Voorbij · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Nog %1 tonen</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Ingeklapt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Uitgeklapt</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>Voeg een programma of script toe met precies de naam &lt;b&gt;‘orvu Focus On’&lt;/b&gt; dat uw focusmodus inschakelt.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>Voeg een tweede toe met precies de naam &lt;b&gt;‘orvu Focus Off’&lt;/b&gt; dat hem uitschakelt.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>Twee hooks aanmaken</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>Maak beide uitvoerbaar en alleen voor u schrijfbaar.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Hooksmap openen</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>Open de hooksmap.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu voert ze op de achtergrond uit om uw focusmodus om te schakelen. Tijdens een focussessie schakelt het ook ‘niet storen’ van uw bureaublad in.</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>Ingeklapt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Uitgeklapt</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>Meer hieronder</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>Kies welke widgets de rechterzijbalk toont en in welke volgorde.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>Standaardindeling</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>Focus- en pauzetimer met voortgangsring.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>Google Tasks met deadline vandaag, met een vakje om af te vinken.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>Verborgen widgets behouden hun plaats, dus als u er een weer inschakelt, komt die terug waar hij was.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>Zet de oorspronkelijke widgets en volgorde terug.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Zijbalk</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>De afspraken van vandaag en morgen in één oogopslag.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsTableModel</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n uur geleden</numerusform>
            <numerusform>%n uur geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuut geleden</numerusform>
            <numerusform>%n minuten geleden</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Afspraken</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Laatste synchronisatie</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Deze ronde</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>in de toekomst</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>zojuist</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gisteren</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Rapport kopiëren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>Er zijn geen agenda&apos;s op deze computer opgeslagen.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Synchronisatiediagnose</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>Laatste geslaagde synchronisatie</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Nog niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>Instellingen, kleuren van takenlijsten en accountnamen worden versleuteld bewaard in de gesynchroniseerde map die u voor focussessies hebt ingesteld, en samengevoegd telkens als u de app opent, zodat elke computer die zich bij die map heeft aangesloten ze deelt. Google-accounts blijven in de sleutelbos van elke computer: deze schakelaar heeft daar geen invloed op.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Nu synchroniseren</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>Instellingen nu synchroniseren</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Synchronisatie mislukt</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>Instellingen synchroniseren via de gesynchroniseerde map</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>Gesynchroniseerde map niet beschikbaar</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actueel</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>Datum toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks slaat alleen de datum op. Geef de taak een tijd in Orvu via het label in het raster.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Markeren als niet klaar</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Markeren als afgerond</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Taak</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>‘%1’ kon niet worden opgeslagen, dus er is niets naar Google verzonden.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>Datum toevoegen</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Notities toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>Taak verwijderen…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Taak verwijderen</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Deze taak verwijderen?</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Deadline</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Markeren als niet klaar</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Markeren als afgerond</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Datum verwijderen</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Taak</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>Tijd toevoegen</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Focusblok</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Tijd verwijderen</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Deze tijd wordt in Orvu bewaard. Google Tasks slaat alleen datums op.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>Uw takenlijsten konden zojuist niet worden gelezen. Orvu probeert het opnieuw.</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuten</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 minuten</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minuten</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Altijd tonen</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>Bloklengte bij neerzetten in het raster</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Kies welke Google Tasks-lijsten Orvu toont, waar ze verschijnen en wat er gebeurt met afgerond en achterstallig werk.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>Afgeronde taken</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>Een week bewaren</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>Achterstallige taken naar vandaag verplaatsen</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>Nieuwe taken toevoegen aan</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>Nog geen takenlijsten gesynchroniseerd</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>Alleen lijsten die aan staan, tonen hun taken in Orvu.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>Taken in de agenda tonen</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>Taken zonder datum tonen</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>Taakstandaarden</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Takenlijsten</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>Taakkleur</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Taken</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>Tijdzone toevoegen</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>Tijdzone wijzigen…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Lokale tijdzone</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Naar links</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Naar rechts</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>Tijdzone %1, %2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>Wk %1</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Widget toevoegen</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Orvu-widgets</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>Widget bewerken…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Widget verwijderen</translation>
    </message>
</context>
</TS>
