<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>Kalenderdataene kunne ikke ændres. Intet blev fjernet.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>Kalenderdataene er ikke åbne lige nu.</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 tidligere</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 mere</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 ledig</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · %2 tilbage</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · om %2</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · til %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Fokusblok</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>Fokusblokke kunne ikke læses lige nu. Orvu prøver igen.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>Fokus · %1 tilbage</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>Fokus · til %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Ledig til %1</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>Ledig til i morgen %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>Knyttet til en opgave</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Intet andet i dag</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>Nu · %1 tilbage</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Overlapper %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Til %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>Til %1 · næste: %2 %3</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videoopkald</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>I dag &amp; i morgen</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>Kun i dag</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1 dag før (kl. 9.00)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2 dage før (kl. 9.00)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>På begivenhedens dag (kl. 9.00)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu er stadig ved at lukke de beskadigede kalenderdata. Prøv igen om et øjeblik.</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigér</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gå til</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Vin&amp;due</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>5-dagesvisning</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>7-dagesvisning</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Om Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Tilføj 5 minutter</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Større</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Bring alle frem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>Kopiér først en begivenhed eller noget tekst.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>Kopiér først noget tekst.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>Kunne ikke åbne skrivebordswidgets</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Dagsvisning</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>Afviste begivenheder</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Standardstørrelse</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>Slet valgt begivenhed</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>Skrivebordswidgets…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Afslut session</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>&amp;Begivenhed</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>Begivenheder i denne kalender kan ikke klippes.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>Begivenheder i denne kalender kan ikke slettes.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>F&amp;okus</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>Find begivenheder…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Fokusrapport</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>Gå til dato…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>Importér .ics-fil…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>Inspektør-editor</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Tilslut dig Discord</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>Deltag i næste møde</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimér</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Månedsvisning</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>Ny kalender…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Ny begivenhed</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>Næste datointerval</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>Ingen fokussession kører.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Intet at omgøre.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Intet at fortryde.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>Åbn valgt begivenhed</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu kunne ikke starte sine skrivebordswidgets. Prøv igen, eller geninstallér Orvu, hvis det bliver ved med at ske.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sæt på pause</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>Forrige datointerval</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Afslut Orvu</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Omgør</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Omgør: %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>Widgets i højre sidepanel</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>Planlæg fokusblok…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>»Markér alt« virker i et tekstfelt.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>Vælg først en begivenhed.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>Vælg først en begivenhed eller noget tekst.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>Markér først noget tekst.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Indstillinger…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>Del tilgængelighed…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Mindre</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Start pause</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Start fokus</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>Start først en fokussession.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>Synkroniseringsdiagnostik…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synkroniserer…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Opgaver</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Tjenestevilkår</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tekststørrelse</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>Opfølgningen tilbyder 15 minutter mere i fokuspanelet.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>Fokusblokken venter på dit svar i fokuspanelet.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>Fokustimeren kører ikke i dette vindue.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>Fasen på pause har stadig hele sin længde.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>Der er ingen tekst at markere.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>Denne type begivenhed kan ikke kopieres.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>Denne type begivenhed kan ikke klippes.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>Slå venstre sidepanel til/fra</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>Slå højre sidepanel til/fra</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Rejsetid</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Indtastning</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Fortryd: %1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Ugevisning</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbejdssted</translation>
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
        <translation>Auto</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørk</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lys</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu kan starte uden et vindue, når du logger ind, så påmindelser om begivenheder kommer frem, selv når det er lukket.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Kør i baggrunden ved login</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>Kør i baggrunden ved login?</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>En valgt kalender tilhører en konto, der ikke længere er forbundet. Forbind den igen, og prøv igen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>Kunne ikke få adgang til %1. Forbind %2 igen, eller slå denne kalender fra i sidepanelet.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>Kunne ikke få adgang til %n kalender i %1. Forbind denne Google-konto igen, eller slå den kalender fra i sidepanelet.</numerusform>
            <numerusform>Kunne ikke få adgang til %n kalendere i %1. Forbind denne Google-konto igen, eller slå de kalendere fra i sidepanelet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>Kunne ikke hente tilgængelighed. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>Kunne ikke medtage %1. Forbind denne Google-konto igen, og prøv igen.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Ingen Google-konto forbundet</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>Ingen synlige kalendere</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>Eksperimentel uge · Skrivebeskyttet · Forenklede begivenhedsfelter; opgaver og sekundær tidszone vises ikke</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>Fødselsdage</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendere</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>Kunne ikke fjerne kalenderen fra listen: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>Kunne ikke gemme kalenderrækkefølgen: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>Kunne ikke vise de fjernede kalendere: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>Kunne ikke opdatere opgavelisten: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>Standardkalender</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>Slet kalender…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Slet »%1«?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>Demotilstand viser opdigtede kalendere: de har ingen indstillinger hos Google.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>Blokering af begivenheder</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Indstillinger for Google Calendar</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>Gør til standardkalender</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu kunne ikke gemme ændringen på denne computer.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Fjern fra listen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>Vis alle kalendere</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>Vis kun denne kalender</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>Vis fjernede kalendere</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Opgaver</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>Brug den delte farve</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>Slet kalender</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Invitationer</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>Dette sletter kalenderen og alle dens begivenheder permanent for alle, den er delt med. Det kan ikke fortrydes.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>Ny kalender</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>Vis/skjul</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 til %2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>Datahandlingen mislykkedes</translation>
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
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>Gå ned nu</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>Frys i 3 sekunder</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>Appen holder bevidst op med at reagere i tre sekunder, så %1 kan validere rapportering af hængninger.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>Appen afsluttes bevidst, så %1 kan validere håndtering af nedbrud og symbolisering.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>Udløs diagnostisk testnedbrud?</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>Udløs diagnostisk testhængning?</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>Udvikler</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Eksperimentel</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>Stort lager: %1 kalendere, %2 begivenheder, %3 med deltagere, %4 gentagne</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>Intet stort lager talt op</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>Opdatér optællinger af store lagre</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>Vis rapport om reaktionsevne…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>Start optagelse af reaktionsevne</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>Stop optagelse af reaktionsevne</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>Udløs testnedbrud…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>Udløs testhængning…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>Ugevisningsmotor</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 kræver en redigerbar primær kalender i Google Calendar.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Optaget</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>Kalenderens standardnotifikationer</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Adgang til kontakter er slået fra</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Tilpasset...</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Standardsynlighed</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Gentages ikke</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Frist</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Hver dag</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Hver måned</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Hver uge</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Hvert år</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokustid</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Ledig</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>Adgang til placering er slået fra</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>Ingen notifikation</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifikation</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>Giv besked %n minut før</numerusform>
            <numerusform>Giv besked %n minutter før</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>Giv besked ved begivenhedens start</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Åbn Indstillinger</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu kan medtage personer, der er gemt på denne computer. Du kan stadig skrive enhver e-mailadresse eller bruge Googles forslag uden denne adgang.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu bruger din nuværende placering til at anslå, hvornår du skal tage af sted til denne begivenhed.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Ikke på kontoret</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>Gennemgå indstillinger</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>Starter om %1 · slutter om %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>Foreslå personer fra Kontakter</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>Begivenheden gemmes alligevel. Du kan aktivere placeringstjenester for Orvu i skrivebordets indstillinger, hvis du vil have påmindelser om at tage af sted.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>Tidspunkter er i %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>Slå påmindelser om at tage af sted til</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbejdssted</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Du kan fortsætte med at tilføje gæster manuelt eller aktivere Kontakter for Orvu i Indstillinger.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>Handlingen mislykkedes.</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Alle begivenheder</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>Blokér i kalender</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Kalenderfarve</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>Opret begivenhed</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikér</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Send e-mail til deltagere</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>Begivenhedsfarve</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>Flyt til kalender</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>Indsæt begivenhed</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>Foreslå nyt tidspunkt</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>Forsinket…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>Vis som almindelig begivenhed</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>Vis som rutine</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>Denne begivenhed</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>Denne og fremtidige begivenheder</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Fjern blokering</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ Kalenderfarve</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>Fødselsdage</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 og %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>%1 optaget på det tidspunkt</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>Afvist, fordi jeg ikke er på kontoret</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>Afvist, fordi jeg skal fokusere</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokustid</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjemme</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kontor</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu kunne ikke indlæse serien Fokustid. Ingen ændringer blev gemt.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu kunne ikke indlæse serien Ikke på kontoret. Ingen ændringer blev gemt.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu kunne ikke indlæse serien Arbejdssted. Ingen ændringer blev gemt.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu kunne ikke indlæse fødselsdagsserien. Ingen ændringer blev gemt.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu kunne ikke indlæse hele den gentagne serie. Ingen ændringer blev gemt.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu kunne ikke indlæse den gentagne serie. Ingen ændringer blev gemt.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>Andet sted</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Ikke på kontoret</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbejdssted</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>Fødselsdag</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>Slet begivenhed…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Begivenhed</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokustid</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Invitation</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Ny begivenhed</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>Åbn i editor…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Ikke på kontoret</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbejdssted</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>Barn</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Begivenhed</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Fokus: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Møde</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Forælder</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Søskende</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Nogen</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>Hustru/ægtemand</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbejde</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(Ingen titel)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Fokusblok</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Fokusér på denne opgave</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Åbn blok</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Åbn opgave</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Fjern blok</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Stop fokusblok</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Opgave</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · til %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — færdig?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Fokusblok slut</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>Fokus: %1 · indtil %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(Ingen titel)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>Oprettet som optaget-blok — denne kalender tillader ikke Fokustid.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>Slet også %n kommende blok?</numerusform>
            <numerusform>Slet også %n kommende blokke?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>Slet også blokken %1?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>Fjern %n kommende blok?</numerusform>
            <numerusform>Fjern %n kommende blokke?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>Fjern blokken %1?</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>»%1« er udført. Dens kommende fokustid bliver i din kalender, medmindre du fjerner den.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>»%1« blev slettet. Dens kommende fokustid bliver i din kalender, medmindre du sletter den.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>Planlæg fokusblokke</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blok</numerusform>
            <numerusform>%n blokke</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>Alle modstridende invitationer</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Optaget</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Optaget-blok</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>Optaget med %1. Træk et bredere tidsrum.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>Afvis ikke</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokustid</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Fokus: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>Nye modstridende invitationer</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planlæg</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>Planlæg %1</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>Planlæg %n blok</numerusform>
            <numerusform>Planlæg %n blokke</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>Springer over: %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>Starter %1 (nu %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgen</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>(Ingen titel)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blokér</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Blokér %1</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Optaget-blok</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>Fokustid · afviser nye invitationer</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Flyt til %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>Andet tidspunkt…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Start Pomodoro automatisk</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Hvornår</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>Fokushistorikken kunne ikke ryddes. Intet blev slettet; prøv igen.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>%n heldagsbegivenhed mere</numerusform>
            <numerusform>%n heldagsbegivenheder mere</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Ingen titel)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>, hele dagen</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>Angiv arbejdssted</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>Angiv arbejdssted for %1</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>Send ikke</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>Gæster kan få en e-mail om det nye tidspunkt. Der spørges én gang, mens denne begivenhed er åben.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>Giv gæsterne besked?</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>Send opdateringer</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>Alle begivenheder i serien</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Vil du anvende dine ændringer på kun denne forekomst eller på alle begivenheder i serien? Serien beholder sin kalenderdag; kun det redigerede klokkeslæt og varighed overføres.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>Afventer svar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>Eget link</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>Eget link…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Afvist</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Måske</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Arrangør</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Svar på gentagen begivenhed</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Kun denne begivenhed</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Dette er en gentagen begivenhed</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Dig</translation>
    </message>
</context>
<context>
    <name>InspectorLengthPopup</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 time</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min.</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 timer</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min.</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 min.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 har inviteret dig til %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Ny invitation</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Nogen</translation>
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
            <numerusform>%n gang, %1</numerusform>
            <numerusform>%n gange, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Ingen titel)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Fra: %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorér</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Ignorér alle</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoreret</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>Ingen ignorerede invitationer</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>Ingen invitationer at besvare</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>Vis mere (%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>Ignorér ikke længere</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>5-dagesvisning</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>7-dagesvisning</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>Alle genveje</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Dagsvisning</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Redigér begivenhed</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>Færre genveje</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Fokustid</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Gå til dato</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Månedsvisning</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Ny begivenhed</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Næste interval</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>Forrige interval</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>Del tilgængelighed</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Genveje</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Visninger</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Ugevisning</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>Tilknyt en profiler nu, og åbn derefter kalendergrænsefladen.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Deltagere</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>Automatisk synkronisering, push, forespørgsler fra panelet og eksport af widgets ved opstart er sat på pause i dette fejlfindingslager.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendere</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Optællinger</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Begivenheder</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>Fejlfinding med stort datasæt er klar</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>Åbn kalendergrænseflade</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Gentagne</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>indlæser</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukendt</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>Denne gentagelse af »%1« kan ændres for sig, når din kalender er synkroniseret. For at ændre alle gentagelser skal du åbne seriens første begivenhed.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>Kalenderen kunne ikke opdateres. Prøv igen</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>Forbind en Google-konto for at tilføje en kalender.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>Importér .ics</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>Åbner din kalender…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu kunne ikke åbne din kalender.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu er stadig ved at åbne din kalender.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu flytter de beskadigede kalenderdata til side, hvor de bliver liggende, og starter med tomme kalenderdata. Dine Google-kalendere kommer tilbage ved næste synkronisering; ændringer, der ikke er sendt til Google endnu, findes kun i den fil, der er lagt til side.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>Gendan seneste sikkerhedskopi</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>Start forfra</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>Start forfra…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>Start med tomme kalenderdata?</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>Månedsvisningen er ikke en del af denne build endnu. Skift til Dag eller Uge for at se dine begivenheder.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>Ingen Google-konto forbundet</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>Blokér %n begivenhed?</numerusform>
            <numerusform>Blokér %n begivenheder?</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>Blokér alle</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Kopiér detaljer</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>Kopiér begivenhedens detaljer til en anden konto?</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>Blokeringsbegivenhederne i »%1« (%2) viser titel, sted og noter. Alle, der kan se den kalender, kan læse dem.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>Dette opretter %n ny begivenhed i »%1«.</numerusform>
            <numerusform>Dette opretter %n nye begivenheder i »%1«.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>Find et tidspunkt</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>Ingen begivenheder i dag!</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>slutter</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>slutter om %1 t. %2 min.</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>slutter om %1 min.</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>om %1 t. %2 min.</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>om %1 min.</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>om &lt;1 min.</translation>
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
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>Tilføj en dato eller et tidspunkt, f.eks. »i morgen kl. 19«</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dagen</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>Forbind en Google-konto for at tilføje begivenheder.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Ny begivenhed</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>Ny begivenhed — Frokost i morgen kl. 12</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu er stadig ved at åbne sit kalenderlager. Prøv igen om et øjeblik.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>Ingen kommende begivenheder</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>, hele dagen</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Markér som ikke færdig</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Markér som fuldført</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>Arbejdssted, %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Send e-mail til deltagere</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>Deltag i opkald</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Måske</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>Ny invitation</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>Forsinket (5 min.)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>Udsæt 15 min.</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Udsæt 5 min.</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Tid til at tage af sted</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>Kommende opkald</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Kommende begivenhed</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 og %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%1 af %n kalender</numerusform>
            <numerusform>%1 af %n kalendere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n kalender</numerusform>
            <numerusform>%n kalendere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>%n trin tilbage</numerusform>
            <numerusform>%n trin tilbage</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Nogle få anonyme optællinger (ingen IP, ingen konto, ingen kalenderdata). Slået fra som standard.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>Tilføj din kalender</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>Ved at fortsætte accepterer du vores %1.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>Kontrollerer invitationer</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Vælg, hvordan Orvu hjælper dig. Du kan ændre disse indstillinger senere.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>Forbind Google Calendar fra sidepanelet for at se og tilføje dine begivenheder. Vælg, hvordan Orvu hjælper dig; du kan ændre disse indstillinger senere.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>Forbind én gang for at se dine begivenheder og komme i gang.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>Forbind din konto. Så er du klar.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>Opretter forbindelse til Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Adgang til kontakter er slået fra</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>Fortsæt som %1</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Fortsæt som Google-konto</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Fortsæt med Google</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Rapporter om nedbrud og hængninger uden din konto, dit enhedsnavn eller kalenderdata. Slået fra som standard.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>Gå ikke glip af kommende begivenheder.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>Henter dine kalendere</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>Aktivér adgang til Kontakter i Indstillinger.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>Aktivér notifikationer for Orvu i Indstillinger.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiveret</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>Hurtigere kalenderopdateringer</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>Hurtigere kalenderopdateringer</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>Find personer i din Kontakter-app.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Kom i gang</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Få ændringer fra Google med det samme.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google-konto</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google giver vores server besked om at vække din computer. Begivenheder synkroniseres direkte fra Google.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Google-logindtokens gemmes på din enhed.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>Leder efter dine kalendere</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Mødepåmindelser</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>Ingen IP-, konto- eller kalenderdata. Slået fra som standard.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>Ingen konto- eller kalenderdata. Slået fra som standard.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>Ingen kalender er forbundet</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikationer</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Notifikationer er slået fra</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Åbn Indstillinger</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Send nedbrudsrapporter</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>Opsætningsforløb</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Del anonyme brugsoptællinger</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>Vis påmindelser og opdateringer af invitationer på denne enhed.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Spring over for nu</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Noget gik galt.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Tjenestevilkår</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>Opdateringen af kalenderen blev ikke fuldført. Kontrollér din forbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>Se og administrer dine kalenderbegivenheder.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Velkommen til Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>Du kan også springe dette trin over og bruge Orvu uden en konto.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>Du kan ændre disse indstillinger senere.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>Din Google Calendar, hjemme på dit skrivebord.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>Din Google Calendar.
Hjemme på dit skrivebord.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>Din kalender er klar</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Der opstod en ukendt fejl.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu kunne ikke fuldføre forbindelsen til din Google-konto. Prøv igen.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu kunne ikke logge %1 ud. Kontoens lokale kalenderdata blev ikke fjernet. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu har fjernet %1 fra denne computer, men kunne ikke bede Google om at afslutte adgangen til kontoen. Du kan fjerne Orvus adgang i sikkerhedsindstillingerne for din Google-konto.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu har logget %1 ud, men kontoens lokale kalenderdata kunne ikke fjernes. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>Logind blev annulleret.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>Denne udgave af Orvu har endnu ikke logind med Google sat op. For at forbinde Google Calendar skal du tilføje din egen Google-klient under Indstillinger › Konti.</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>Din computer ser ud til at være offline. Tjek din internetforbindelse, og prøv så igen.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>Du er ikke inviteret til %1, så Orvu har intet svar at give.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 har intet mødelink at deltage via.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptér</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepteret</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Tilføj opgave</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>Tilføj en e-mailadresse for %1 for at invitere personen.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendere</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Aflyst</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>Ændring af »Hele dagen« for en hel gentagen serie understøttes endnu ikke. Ingen ændringer blev gemt.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bekræftet</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Opret begivenhed</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>Opret denne begivenhed, og inviter dens gæster?</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Afvist</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>Slet denne begivenhed fra Orvu?</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Begivenhed tilføjet i Orvu.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Deltag i møde</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Måske</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>Mere end én opgaveliste hedder %1. Angiv dens konto eller liste-id.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>Ingen Google-konto er forbundet til Orvu.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>Åbnede Hurtig tilføjelse i Orvu.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>Åbner mødet.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu kan kun besvare en invitation med »accepted«, »declined« eller »tentative«, ikke %1.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu kan ændre denne begivenhed eller hele serien. Vælg en af dem.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>Orvu kan kun slette én begivenhed ad gangen via automatisering. Åbn Orvu for at ændre en hel serie.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu kan gentage en begivenhed dagligt, ugentligt, månedligt eller årligt. Andre gentagelsesregler understøttes ikke.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu kan ikke tilføje billeder, tags, URL&apos;er, flag, gentagelse, sektioner eller stedbaserede udløsere til Google Tasks.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>Orvu kan ikke tilføje begivenheder til den kalender. Vælg en kalender, du kan redigere.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>Orvu kan ikke ændre denne type begivenhed via automatisering. Åbn Orvu for at redigere den.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>Orvu kan ikke slette %1: du kan kun læse dens kalender.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>Orvu kan ikke flytte en gentagen serie til en anden kalender via automatisering. Åbn Orvu for at flytte den.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu kunne ikke gennemføre denne anmodning.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu kunne ikke læse en dato eller en titel ud af %1.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu kunne ikke gemme begivenheden.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu kunne ikke gemme begivenheden: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu kunne ikke gemme opgaven: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu kunne ikke give mødelinket for %1 videre til skrivebordet.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu kunne ikke indlæse den gentagne serie. Ingen ændringer blev gemt.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu kunne ikke gemme begivenheden.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu har ingen begivenhed med id&apos;et %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu har ingen opgaveliste med navnet %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu har ingen opgaveliste at tilføje dette til.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu har ingen skrivbar kalender med navnet %1.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu har ingen skrivbar kalender at tilføje dette til.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu er stadig ved at åbne sit kalenderlager. Prøv igen om et øjeblik.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>Orvu skal bruge et stednavn eller en adresse til stedet.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Hurtig tilføjelse</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Svar på begivenhed</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>Svar gemt i Orvu.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Vis min tilgængelighed</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>Angiv både opgavelistens id og e-mailadressen for den forbundne konto.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Start fokus</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Opgave tilføjet i Orvu.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Opgavelister</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Foreløbig</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>Den begivenhed findes ikke længere i Orvu.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>Begivenheden skal slutte efter, at den starter.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>Begivenheden skal have en titel.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>Gentagelsesreglen hører til hele serien. Vælg »Alle begivenheder i serien« for at ændre den.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>Opgaven blev gemt, men Orvu kunne ikke give den tilbage til automatiseringen.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>Dagens begivenheder</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Kommende begivenheder</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>Opdatér denne begivenhed, og giv dens gæster besked?</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>Du kan ikke ændre denne begivenhed. Kun arrangøren kan redigere den.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>denne gæst</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1 (invitation)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 og %n mere</numerusform>
            <numerusform>%1 og %n mere</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Tilføj opgave</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dagen</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>Tegn også svarets uddrag i PNG-filen</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>Vis også svaret som en skrivebordsnotifikation</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>Vis også dagens sætning som en skrivebordsnotifikation (med kortets knapper, når Orvu kører)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>Svar for dette tidspunkt (ISO 8601 med en zone) i stedet for nu</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Bad Orvu om at vise sit vindue.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Bad Orvu om at vise begivenheden.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendere</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Kommandoer:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Opret kalenderbegivenhed</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>Opretter en begivenhed i Orvu med gæster, en gentagelsesregel eller et sted</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Slet begivenhed</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>Tegn PNG-filen med N pixels pr. punkt (1 til 4; 1 hvis udeladt)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>Tegn PNG-filen i mørke farver</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>Tegn uddragets knapper i PNG-filen</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Forfalder i dag</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>Afslut tilvalgene</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>Afslutningsstatus: 0 udført, 1 mislykkedes (også når Orvu ikke kører), 2 forkert brug.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>Ledig tid</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>Fortsæt uden at spørge</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Deltag i møde</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Vis dine kalendere (ud fra det, Orvu sidst gemte; virker med Orvu lukket)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>Ingen begivenhed matcher ›%1‹.</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>Ingen gemt begivenhed har id&apos;et %1.</numerusform>
            <numerusform>Ingen gemte begivenheder har id&apos;erne %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>Ingen kommende begivenheder.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Intet blev ændret.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Åbn begivenhed</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Åbn Orvu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tilvalg:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu svarede ikke i tide.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu gav et svar, som denne orvu-cli ikke kan læse.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu kører ikke.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>Udskriv resultater som JSON, fejl som et JSON-fejlobjekt</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Hurtig tilføjelse</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Svar på begivenhed</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>Planlæg begivenhed</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Vis min tilgængelighed</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>Vis de ledige tidsrum i de kommende dage</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Vis versionen</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Vis denne hjælp</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>Vis denne hjælp; COMMAND --help viser en kommandos hjælp</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Vis dagens begivenheder (ud fra det, Orvu sidst gemte; virker med Orvu lukket)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Start fokus</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>Start en fokussession på pomodoro-timeren</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>Stop fokus</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Opgavelister</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>Svaret kunne ikke vises som en notifikation.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>Billedet kunne ikke skrives til ›%1‹ (%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>Dette svar har intet uddrag, som denne orvu-cli kan tegne.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>Dette svar har intet uddrag at tegne.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>Denne orvu-cli kan ikke tegne billeder.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Kommende begivenheder</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Brug: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>slut efter N begivenheder</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>slut på denne dag</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events tager --search eller id&apos;er, ikke begge</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>hver N. dag, uge, måned eller år</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>ingen kommando angivet</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>gentag begivenheden</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>det samme som %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>de ugedage, en ugentlig begivenhed falder på</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>ukendt kommando ›%1‹</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>ukendt tilvalg ›%1‹</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>hvor begivenheden finder sted</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 har bedt om, at du logger ind på din konto igen. Log ind, og prøv igen.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 kunne ikke finde elementet. Det er muligvis slettet et andet sted.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1 accepterede ikke ændringen.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1 svarede ikke i tide. Prøv igen om et øjeblik.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 modtager for mange anmodninger. Prøv igen om nogle minutter.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 har problemer lige nu. Prøv igen senere.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1 afviste ændringen: Din konto har muligvis ikke tilladelse til den.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>Svaret fra %1 kunne ikke læses. Prøv igen senere.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>%lld nej</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>%lld ja</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld t.</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>%lld t. %lld min. før</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld t. %lld min.</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld min.</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>for %n dag siden</numerusform>
            <numerusform>for %n dage siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>%n dag før</numerusform>
            <numerusform>%n dage før</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n gæst</numerusform>
            <numerusform>%n gæster</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>%n time før</numerusform>
            <numerusform>%n timer før</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>%n min. før</numerusform>
            <numerusform>%n min. før</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minut før</numerusform>
            <numerusform>%n minutter før</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n plads</numerusform>
            <numerusform>%n pladser</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 dag før</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 time før</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 minut før</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 uge før</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 dage før</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>2 timer før</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>En nyere version af Orvu har skrevet dine kalenderdata. Opdater Orvu for at åbne dem.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>API-fejl (%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Hele dagen</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>Et andet program bruger dine kalenderdata. Luk det, og prøv igen.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>På begivenhedens tidspunkt</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>Godkendelse mislykkedes: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>Afventer</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Banan</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>Basilikum</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>Blåbær</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Optaget</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Kalenderfarve</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Kontrollér din internetforbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>Datafejl: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dage</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Flamingo</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokustid</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Drue</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjemme</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>Elementet blev ændret et andet sted i mellemtiden. Prøv igen efter næste synkronisering.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Måske</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutter</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Netværksfejl: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kontor</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu kunne ikke få forbindelse til %1. Tjek din internetforbindelse, og prøv igen.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu kunne ikke sende denne ændring til %1. Prøv igen efter næste synkronisering.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Orvu kunne ikke opdatere dine kalenderdata til denne version. Prøv igen.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Orvu sendte ikke anmodningen, da den server, der er angivet for Google, ikke må modtage denne kontos logindoplysninger.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu har ikke tilladelse til at bruge filen med dine kalenderdata. Kontrollér tilladelserne for din datamappe, og prøv igen.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>Ikke på kontoret</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Påfugl</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Log ind igen.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvie</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Noget gik galt. Prøv igen.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>Synkronisering mislykkedes: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Mandarin</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>Disken er fuld. Frigør noget plads, og prøv igen.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>Filen med dine kalenderdata er beskadiget.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>Nøgleringen beholdt denne kontos logind. Lås den op, og prøv igen.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomat</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgen</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>For mange anmodninger. Prøv igen senere.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>Prøv at opdatere manuelt.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>Ukendt fejl: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videoopkald</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Arbejdssted</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>Min tilgængelighed (%1):</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>Grænsen for anmodninger er overskredet. Prøv igen senere.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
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
        <translation>%1 tidligere</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 tilbage</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1, %2. Næste er %3 kl. %4.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1, %2. Du er i %3 indtil %4.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n kalender</numerusform>
            <numerusform>%n kalendere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n begivenhed</numerusform>
            <numerusform>%n begivenheder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>%n begivenhed i dag</numerusform>
            <numerusform>%n begivenheder i dag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n tilbage</numerusform>
            <numerusform>%n tilbage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n tidsrum</numerusform>
            <numerusform>%n tidsrum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>%n opgave forfalder i dag</numerusform>
            <numerusform>%n opgaver forfalder i dag</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 mere</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Tilføjet til Orvu: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>En aktiveret kalender tilhører en konto, der ikke længere er forbundet. Åbn Orvu, og forbind den igen.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Kl. %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>Kunne ikke få adgang til %1. Åbn Orvu, og forbind %2 igen, eller slå denne kalender fra.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>Kunne ikke hente tilgængelighed: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>Kunne ikke hente fuld tilgængelighed.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>Kunne ikke medtage %1. Åbn Orvu, og forbind denne Google-konto igen.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>Kunne ikke hente tilgængelighed.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Færdig for i dag</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Begivenhed</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>Fokus kører allerede.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>Fokus er sat på pause.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>Fokus startet</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>Fokus startet i %n minut.</numerusform>
            <numerusform>Fokus startet i %n minutter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>Fokus til %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>Ledig dag</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>Ledig resten af dagen</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>Næste ledige tidsrum: %1, %2 til %3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>Ingen tidsrum på %1 minutter fundet i den kommende %n dag.</numerusform>
            <numerusform>Ingen tidsrum på %1 minutter fundet i de kommende %n dage.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>Ingen Google-konto forbundet. Åbn Orvu for at logge ind.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>Ingen passende ledige tidsrum fundet.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>Ingen tidsbestemte begivenheder i dag</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>Ingen synlige kalendere fundet. Åbn Orvu for at vælge, hvilke kalendere der skal medtages.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>Intet i din kalender i dag.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>Én begivenhed i dag: %1 kl. %2.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Åbn Orvu</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>Åbn Orvu én gang for at starte fokus.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>Åbn først Orvu for at logge ind.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>Åbn i Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu kunne ikke gemme begivenheden.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu har ingen skrivbar kalender at tilføje dette til.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu har ikke indlæst din kalender endnu. Åbn programmet én gang for at synkronisere.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primær</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Forbind kalenderens Google-konto igen i Orvu.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Start fokus</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>Det var alt for i dag.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>Det var alt for i dag. I morgen starter kl. %1 med %2.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>I morgen %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Opdateret %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>Hvad er begivenhedens titel?</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>Du har ingen tidsbestemte begivenheder i dag.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>Du er i %1 til %2.</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>slutter %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>siden %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>anmodningen mislykkedes</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>til %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>En anden datahandling er allerede i gang.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>Kalenderdata er ikke klar endnu.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>Forbind en kalenderkonto, før du kører denne handling.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Opret forbindelse til internettet, og prøv igen.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu kunne ikke gennemføre synkroniseringen på denne computer.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu kunne ikke gemme ændringen på denne computer.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>Nogle kalendere kunne ikke opdateres (%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Noget gik galt. Prøv igen.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>%lld min. tilbage</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>%n heldagsbegivenhed mere</numerusform>
            <numerusform>%n heldagsbegivenheder mere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>%n opgave mere</numerusform>
            <numerusform>%n opgaver mere</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Ingen titel)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dagen</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Rummelig</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Ekstra stor</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Fokustid</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjemme</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Kæmpestor</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>Jeg er ~%n minut forsinket.</numerusform>
            <numerusform>Jeg er ~%n minutter forsinket.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Lokal tidszone</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Ny begivenhed</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Kontor</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Indsæt Teams-mødelink</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Indsæt Zoom-mødelink</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>Indsæt mødelink</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>Systemskrifttype</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Uden titel</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Uge</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>Skrevet af sprogmodellen på denne computer</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>hele dagen</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>afvist</translation>
    </message>
    <message>
        <source>free</source>
        <translation>ledig</translation>
    </message>
    <message>
        <source>location</source>
        <translation>sted</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>måske</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>svar</translation>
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
        <translation>%1 % over gennemsnittet</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>%1 % under gennemsnittet</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Dagligt gennemsnit</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Fokussession</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Mål %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Næste blok</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>Intet planlagt</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>Lig med dit gennemsnit</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Samlet fokus</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>%1 min. fokus · %2 min. pause</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min.</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Færdig for nu</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Afslut blok</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>Fokusrapport…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>Jeg blev distraheret</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Markér som færdig</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>Vis i kalender</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>Spring fase over</translation>
    </message>
</context>
<context>
    <name>PomodoroNotificationAlerts</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min.</translation>
    </message>
    <message>
        <source>Break Over!</source>
        <translation>Pausen er slut!</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>Fokus fuldført!</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Fokusblok slut</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>Godt arbejde! Hold en pause på %1 minutter.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Markér som færdig</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Næste: %1 kl. %2</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Start pause</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Start fokus</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>Tid til fokus. %n minut forude.</numerusform>
            <numerusform>Tid til fokus. %n minutter forude.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%1 kl. %2 · %3 ledig</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>Passer %1 min. før %2</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Ledig til %1</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1 min. over tiden</translation>
    </message>
    <message>
        <source>&lt;1 min</source>
        <translation>&lt;1 min.</translation>
    </message>
</context>
<context>
    <name>PomodoroWidgetModel</name>
    <message>
        <source>%1 left</source>
        <translation>%1 tilbage</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>%1 pause tilbage, slutter kl. %2</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>%1 fokus tilbage, slutter kl. %2</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 over tiden</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — færdig?</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>for %n dag siden</numerusform>
            <numerusform>for %n dage siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>for %n time siden</numerusform>
            <numerusform>for %n timer siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>for %n minut siden</numerusform>
            <numerusform>for %n minutter siden</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>Tilbage til fokus</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Pausen er slut</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Færdig for nu</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>Slutter kl. %1 — derefter %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Fokus færdig</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Markér som færdig</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>Nu · på pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sæt på pause</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>På pause · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>På pause · blokken slutter stadig kl. %1</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>På pause, %1 pause tilbage</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>På pause, %1 fokus tilbage</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>Klar til at fortsætte?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Start pause</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Start fokus</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>Til %1 · runde %2 af %3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>Til %1 · derefter %2 min. pause</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>Til %1 · derefter fokus i %2 min.</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>Hvad nu?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>Tillad</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Tillad ikke</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu kan foreslå gæster og vise deres billeder fra den adressebog, du har valgt. Kortene forbliver på denne computer.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>Brug din adressebog?</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>Søger…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>Kalender: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Overlapper %1</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>Overlapper %1 +%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Uden titel</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>Fortolkning mislykkedes — tryk på Ctrl+Shift+Return for den fulde editor</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>Kopiér rapport</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Eksperimentel</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Eksportér rapport</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportér…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu kunne ikke skrive filen. Tjek, at mappen stadig findes, og at du kan gemme filer der, og prøv så igen.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Almindelig tekst (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>Optagelse af reaktionsevne</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>Rapporten kunne ikke gemmes</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>Ugevisningsmotor:</translation>
    </message>
</context>
<context>
    <name>RightSidebar</name>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Customize in Settings…</source>
        <translation>Tilpas i Indstillinger…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>Træk for at give en widget mere plads</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>Træk for at ændre størrelse · dobbeltklik for at udjævne</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>Skjul widget</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Flyt widget</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>Ingen widgets aktiveret</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>Tilpas størrelse på widgets</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Opgaver</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>Denne widget er allerede nederst.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>Denne widget er allerede øverst.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>Søgt fra %1 til %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgen</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>(Ingen titel)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>hele dagen</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 tidligere</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 mere</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dagen</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Fokusblok</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Noter: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videoopkald</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>hele dagen</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>dagligt, %1 mere</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>afvist</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>hver 2. uge, %1 mere</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>måske</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>månedligt, %1 mere</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>svar</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>ugentligt, %1 mere</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>Konti</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>Påmindelser om begivenheder, invitationer og tidspunktet for at tage af sted.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendere</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>Fokussessioner, pauser og skrivebordets fokustilstand.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikationer</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Opgaver</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Hvilke kalendere Orvu viser, og hvordan nye begivenheder starter.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>Dine opgavelister, og hvordan opgaver vises i kalenderen.</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Forbind Google Calendar</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>Forbundne kalendere vises her.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>Kunne ikke forbinde Google Calendar</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>Gør logind hos Google færdigt i din browser. Orvu fortsætter her, når du er færdig.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Ingen Google-konto forbundet</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>Venter på logind…</translation>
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
        <translation>(Ingen titel)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Skift tidspunkt…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Slet opgave</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>Demotilstand viser opdigtede opgaver: de kan ikke åbnes i Google Tasks.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Fokusblok</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google har endnu ikke givet denne opgave en side i Google Tasks.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Markér som færdig</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Markér som ikke færdig</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Markér som fuldført</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>Flyt opgave</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Åbn blok</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Åbn opgave</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Åbn i Google Tasks</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Fjern blok</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Fjern tidspunkt</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Angiv</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Angiv tidspunkt…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>Opgavens tidspunkt</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Tidspunktet for »%1« kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Dette tidspunkt gemmes i Orvu. Google Tasks gemmer kun datoer.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>Dette tidspunkt bliver i Orvu. Google Tasks gemmer kun datoen, så opgaven vises stadig som heldags alle andre steder.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>»%1« kunne ikke gemmes, så intet blev sendt til Google.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>%1 kunne ikke sendes til Google. Orvu bliver ved med at prøve.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>En opgaveændring</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Tidspunktet for »%1« kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>»%1« kunne ikke gemmes, så intet blev sendt til Google.</translation>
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
        <translation>%1 mere</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n forfalder i dag</numerusform>
            <numerusform>%n forfalder i dag</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>%n at indhente</numerusform>
            <numerusform>%n at indhente</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Tilføj en opgave</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>Indhent</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Skift tidspunkt…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>Kunne ikke tilføje opgaven.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Slet opgave</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Slet denne opgave?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>Fokusblok </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Fokusér på denne opgave</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Markér som færdig</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Markér som ikke færdig</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Markér som fuldført</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Flyt…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Ingen dato</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Intet forfalder</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Åbn blok</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Åbn i Google Tasks</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Planlæg…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Angiv tidspunkt…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Start nu</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Stop fokusblok</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Opgaver</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgen</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>Dine opgaver kunne ikke læses lige nu. Orvu prøver igen.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>siden %1</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>siden i dag</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>siden i går</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%1 min. til %2 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Tid til at tage af sted</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>Rejse til %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>Opret begivenhed</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Slet begivenhed</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>Slet gentagen begivenhed</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>Slet denne og følgende</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Redigér begivenhed</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Redigér opgave</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>Redigér denne og følgende</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Flyt begivenhed</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 og %2 overlapper kl. %3</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>Heldagsbegivenhed</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>Slutter om %1 min.</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>Slutter om %1 min. — Næste: %2 kl. %3</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>Planlægningskonflikt</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>Starter om 1 minut — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>videoopkald</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n mere</numerusform>
            <numerusform>+%n mere</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>Ingen begivenheder i dag</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>Ingen begivenheder i morgen</translation>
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
        <translation>HELE DAGEN</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>I MORGEN</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>En månedskalender med kommende begivenheder nedenunder.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Fokusrapport</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>Måned + agenda</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Dagens og morgendagens begivenheder på et øjeblik.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>Dagens fokustid, dit mål og den næste fokusblok.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>Din fokustid i denne uge eller i dag på et øjeblik.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>Åbn Orvu én gang for at indlæse din kalender.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>Hele dagen</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>Videoopkald</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>En kalender, der hjælper dig med at planlægge, fokusere og blive færdig.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Om Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenser</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Websted</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-mailadresse</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>Invitationer sendt til disse adresser behandles som dine.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>Andre e-mailadresser for %1</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>Fjern adresse</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>Demokonti kan ikke fjernes</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Visningsnavn</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>Giv de nye Google-tilladelser, som denne konto mangler</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Forbind igen</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Fjern konto</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>Fjerner konto</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>Omdøb konto</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Gem navn</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>Konto fjernet</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>Konto og data slettet</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konti</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Tilføj konto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>Forbind først en Google-konto.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>Kunne ikke slette konto og data</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>Kunne ikke fjerne konto</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>Slet konto og data</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>Slet konto og data…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>Slet konto og data?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>Demotilstand viser opdigtede konti: der kan ikke tilføjes en konto.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>Demotilstand viser opdigtede konti: der er intet at slette.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Google-konti</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>Logind med Google er ikke sat op endnu: tilføj din egen Google-klient nedenfor.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>Ingen konti forbundet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu forbinder direkte til API&apos;erne for Google Calendar, Zoom og Microsoft Graph. Dine loginoplysninger gemmes sikkert i din nøglering.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu har logget ud af alle konti og slettet de kalenderdata, der var gemt på denne computer.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu logger %1 ud og fjerner kontoens lokale kalenderdata fra denne computer. Intet slettes fra Google Calendar.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu logger alle forbundne konti ud, tilbagekalder sin adgang til dine Google-konti og sletter alle kalenderdata, der er gemt på denne computer. Ikke-synkroniserede ændringer kasseres. Intet slettes fra Google Calendar.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Fjern konto</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>Fjern konto?</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>Anmod om sletning af data, der er gemt på vores servere</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>Din egen Google-klient</translation>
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
        <translation>Tilføj tidszone</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>Flyt tidszone ned</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>Flyt tidszone op</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>Fjern tidszone</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>Hele dagen</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>Viser begivenhedens detaljer</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Planlæg en fokusblok</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>Kalendere</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>Indstil agenda</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Datointerval</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>Åbn Orvu én gang for at vise dine kalendere her.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>Vis heldagsbegivenheder</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>Utilgængelig kalender</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>Når ingen er markeret, viser widgetten alle kalendere.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>Kopiér link</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>Viser begivenhedens detaljer</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Planlæg en fokusblok</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaLargeLayout</name>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Intet planlagt</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMediumLayout</name>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMoreRow</name>
    <message>
        <source>Open in Day view</source>
        <translation>Åbn i dagsvisning</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>Fokussession</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>Ingen begivenheder</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgen</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu må ikke bruge din placering, så programmet kan ikke fortælle dig, hvornår du skal tage af sted til dine begivenheder. Du kan give Orvu adgang til placering i systemets privatlivsindstillinger.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>Rejsetid er ikke tilgængelig</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n gæst</numerusform>
            <numerusform>%n gæster</numerusform>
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
        <translation>Microsoft er ikke sat op i denne installation.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>Zoom er ikke sat op i denne installation.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>Tilføj en gæst for at se tilgængelighed.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Tilgængelighed</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>Tilgængelighed kan ikke kontrolleres uden en forbundet konto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>Kunne ikke finde ud af, hvilken dag der skal tjekkes.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>Alle påkrævede er ledige</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>Grå baner betyder, at denne persons kalender ikke er synlig for dig.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>Indlæser tilgængelighed…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>Intet tidspunkt passer alle inden for arbejdstiden i dag.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Foreslåede tidspunkter</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Dig</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>valgfri</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>valgfrie gæster optaget: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>ukendt</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1 t.</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 t., %2 min.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>Kunne ikke finpudse — viser rå liste</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Henter...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>Generér tilgængelighed</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>Generér ledige tidsrum til deling</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>Mindste tidsrum</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Ingen Google-konto forbundet</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>Ingen ledige tidsrum fundet i det valgte interval.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Finpuds</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Finpudset</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Finpudser…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>Del tilgængelighed</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ Kopieret!</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>Blokeringsbegivenhed i »%1«</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>Medtag detaljer</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>Vis som optaget</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>Du kan vælge kun at vise »Optaget« eller at vise alle begivenhedens detaljer for andre.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 mere</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>hele dagen</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarSettingsListModel</name>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Påmindelser</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>Tillad påmindelser for %1</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>Tillad påmindelser om begivenheder fra denne kalender.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>Vis %1 i agendaen</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>Vis %1 i statusområdet</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>Vis begivenheder fra denne kalender i sidepanelets agenda.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>Vis begivenheder fra denne kalender i statusområdet.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>Synkronisér %1 i Orvu</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Statusområde</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>Slå synkronisering til i Orvu for at ændre denne indstilling.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>Brug i Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>%1 ændringer venter på Google</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 ændring venter på Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>Indlæser historik...</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Synkronisering mislykkedes</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>Tryk for at lukke</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>Dine ændringer gemmes på denne computer og sendes til Google, når den kan nås.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>Kunne ikke læse indstillinger fra Google. Kontoen skal muligvis give Orvu tilladelse igen.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar er indstillet til %1; denne computer til %2. Orvu følger denne computer.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>Dine kalendere kunne ikke læses lige nu. Orvu prøver igen.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12 timer (AM/PM)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 timer</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 dage</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 dage (man.–fre.)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dage</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>Tilføj Google Meet til nye begivenheder</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>Kalenderstandarder</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Kalendervisning</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendere</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Ur</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>Standardvarighed for begivenheder</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>Nedton tidligere begivenheder</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>Begivenheder, du har afvist, bliver i gitteret, nedtonet og gennemstreget.</translation>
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
        <translation>Antal viste timer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Importér indstillinger fra Google</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importerer</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>Invitationer &amp; afviste</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>Bevar tidslinjens position ved navigation</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>Manuel zoom</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Mandag</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>Nye begivenheder oprettes i</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>Ingen kalendere synkroniseret endnu</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Ingen redigerbare kalendere</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>Knib i kalenderen for at skifte tilbage til manuel zoom.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>Angiv kalenderstandarder, finjustér kalendervisningen, og vælg, hvor hver kalender bruges.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>Vis afviste begivenheder</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>Vis invitationer, der afventer svar</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Vis ugenumre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Tidszoner</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tidslinje</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>Ugen starter</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>Dage i ugevisning</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>Kontakter på denne computer</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Google-kontakter</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Vælg et vilkårligt tidspunkt op til fire uger før begivenheden.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Egen påmindelse</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>Kassér synkroniseringsmarkørerne, og hent alle kalendere fra Google igen. Dine lokale begivenheder bliver, hvor de er.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Hvert minut</numerusform>
            <numerusform>Hvert %n. minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>Hent de seneste ændringer i kalendere og begivenheder.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>Gennemtving gensynkronisering af alle kalendere</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>Sidste handling fuldført</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Sidste vellykkede synkronisering</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>Liveopdateringer, ellers hvert 30. minut</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Vedligeholdelse</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Ikke synkroniseret endnu</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>Kun den lokale kopi af dine begivenheder fjernes. Intet slettes fra Google Calendar. Dine konti, præferencer og afviste invitationer bevares. Orvu udfører derefter en fuld synkronisering og planlægger kommende påmindelser igen.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Åbn…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu opdaterer de seneste og kommende begivenheder for kalendere, der er aktive i Orvu.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>Genopbyg cache</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>Genopbyg lokal kalendercache</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>Genopbyg lokal kalendercache?</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>Genopbygger cache…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>Genopbygger…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>Genopbyg…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Opdatér seneste og kommende begivenheder for kalendere, der er aktive i Orvu.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>Genindlæs begivenhedshistorik</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>Genindlæs begivenhedshistorik?</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>Genindlæs historik</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>Genindlæser historik…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>Genindlæser…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>Genindlæs…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>Erstat den lokale kopi af begivenhederne, og udfør derefter en fuld synkronisering.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>Gensynkroniserer alle kalendere…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>Gensynkroniserer…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>Gensynkronisér…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>Se, hvad synkroniseringen ved om hver kalender, og kopiér en rapport til support.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>Synkronisering af indstillinger</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Synkroniseringsdiagnostik</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synkronisér nu</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>Synkroniseringsinterval</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>Synkronisering kræver opmærksomhed</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synkroniserer…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>Opdateringstilstand</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Arbejder…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>En anden datahandling er allerede i gang.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>Kalenderdata er stadig ved at blive klar.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>Forbind en kalenderkonto for at bruge datahandlinger.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Opret forbindelse til internettet, og prøv igen.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>Datahandlinger er ikke tilgængelige i demotilstand.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>Gør introduktionen færdig, før du bruger datahandlinger.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>Datahandlingen blev ikke fuldført.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>Uge %1</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>Diagnostik deaktiveret</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>Diagnostisk testnedbrud starter</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>Diagnostisk testhængning fuldført; kontrollér %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>Diagnostisk testhængning starter</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>Tilføj påmindelse</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Påmindelse</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>Tilpassede påmindelser erstatter kalenderens standard med de aktuelle standardpåmindelser plus dine tilføjelser.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Tilpasset…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Fjern påmindelse</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Brug kalenderstandard</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>Afvis automatisk møder</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Afvisningsbesked</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>Forstyr ikke i Google Chat</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>Nye og eksisterende møder</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>Kun nye møder</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Vælg et vilkårligt tidspunkt op til fire uger før begivenheden.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Egen påmindelse</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Tilføj beskrivelse</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Redigér beskrivelse</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>Redigér gæsternes tilladelser</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>Gæsternes tilladelser</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Invitér andre</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>Inviter andre · Se gæsteliste</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Redigér begivenhed</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Se gæsteliste</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>Tilføj sted</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sted</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>Tilføj personer eller et lokale</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>Find et tidspunkt</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>Markér som valgfri</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>Valgfri deltager</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>Deltagere &amp; lokaler</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Lokaler</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n gang</numerusform>
            <numerusform>%n gange</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Efter…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Tilpasset regel fra Google bevares</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Tilpasset...</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Slutdato</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Slutter</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Hver dag</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Hver måned</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Hver uge</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Hvert år</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Forekomster</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>På dato</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Gentag på</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>Optaget</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Standardsynlighed</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Ledig</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Synlighed</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>Tilføj videokonference</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Forbind Microsoft (arbejde/skole)</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>Forbind Microsoft (arbejde/skole) for %1 for automatisk at oprette og synkronisere Teams-møder.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Forbind Zoom</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>Forbind Zoom for %1 for automatisk at oprette og synkronisere Zoom-møder.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Forbinder…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>Mødelink</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>Vælg et sted</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Stedets navn</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Kontorets navn (valgfrit)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>Alle begivenheder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>Giv ikke besked</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>Giv deltagerne besked om tidsændringen?</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>Giv deltagerne besked om denne ændring?</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>Giv deltagerne besked om denne sletning?</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>Send + besked…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>Send notifikationer</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>Denne og fremtidige begivenheder</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Kun denne begivenhed</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Dette er en gentagen begivenhed</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>Begivenhedsbeskrivelse</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Vis mindre</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Vis mere</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>Opsummerer begivenhedens beskrivelse</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>Kort fortalt</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Deltag i %1-opkald</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Møde-id</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Utilgængelig</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>Også i %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>Blokeret i %1</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Oprettet af %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>Afviser eksisterende og nye konflikter</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>Afviser nye konflikter</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Forstyr ikke</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>Afviser ikke konflikter</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokustid</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Fra Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>Åbn i Gmail</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>Open source</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Ikke på kontoret</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>Gentagen begivenhed</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbejdssted</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>Kopiér link</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikér</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigér</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 mere</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Mindre</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Vis mindre</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>Alle begivenheder i serien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Svar på gentagen begivenhed</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Kun denne begivenhed</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>Svar %1 på invitation til begivenhed</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>Deltager du?</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>Tilføj en dato</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Tilføj tidspunkt</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>Hele dagen</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>Alle begivenheder i serien</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Vil du anvende dine ændringer på kun denne forekomst eller på alle begivenheder i serien? Serien beholder sin kalenderdag; kun det redigerede klokkeslæt og varighed overføres.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Fødselsdag</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Optaget</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Forbind Google Calendar</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>Forbind en Google-konto for at tilføje begivenheder</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Kunne ikke opdatere serien</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Standardsynlighed</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Redigér begivenhed</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>Redigér kalender- og begivenhedsindstillinger</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Redigér dato og tidspunkt</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>Tidszone for slut</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Slutter</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Begivenhed</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokustid</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Fra Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks gemmer kun datoen. Giv opgaven et tidspunkt i Orvu via dens mærke i gitteret.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Flere indstillinger</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Ny begivenhed</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>Ingen opgavelister endnu</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Ikke på kontoret</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>Ændringer af »Gentag« og »Slutter« gælder hele serien. Vælg »Alle begivenheder i serien«, eller annullér og fortryd ændringen af gentagelsen.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Kræver en Google Workspace-konto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>Tidszone for start</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Kun denne begivenhed</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Dette er en gentagen begivenhed</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tidszone</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Synlighed</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbejdssted</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Arbejdssted</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Fortryd: %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>Tilføj titel</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>Tilføj titel, eller beskriv begivenheden</translation>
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
        <translation>Udfyldte %1</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>Begivenhedens detaljer er udfyldt ud fra beskrivelsen. Kan fortrydes.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>Udfylder %1…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Tryk på Return for at udfylde detaljer</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Tryk på Return for at udfylde begivenhedens detaljer ud fra titlen</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>Gendanner værdierne fra før beskrivelsen blev anvendt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalender</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>dato og tidspunkt</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>gæster</translation>
    </message>
    <message>
        <source>location</source>
        <translation>sted</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titel</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>videoopkald</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>Åbn %1 på kortet</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>Tidszone</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>Alle tidszoner</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>Ingen passende tidszoner</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultater</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Foreslået</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>Ryd søgning</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>Søg efter by eller tidszone</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>Brug separat tidszone for slut…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>Træk hen over dage for at planlægge fokus</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: Forstyr ikke</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>Nye fokusblokke</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>Ingen ledig tid i dette interval</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Start Pomodoro automatisk</translation>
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
        <translation>Stop planlægning af fokustid</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>Efter kalender</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>%1 pause</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>%1 fokus</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>%1 % over dit gennemsnit for 7 dage</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>%1 % under dit gennemsnit for 7 dage</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pauser</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>Kom tilbage %1×</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Dagligt gennemsnit</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Afbrydelser</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>Intet 7-dages gennemsnit endnu</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Ingen kalender</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>Samme som dit 7-dages gennemsnit</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioner</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>Sessioner fra denne computer.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>Sessioner fra dine enheder.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Opgaver færdige</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Samlet fokus</translation>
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
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Uge</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSettingsTab</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min.</translation>
    </message>
    <message>
        <source>A hook is not yours or is writable by others</source>
        <translation>En hook tilhører ikke dig eller kan skrives af andre</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>Blokerede kategorier</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>Vælg, hvor længe en fokussession og dens pause varer.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Ryd historik</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Ryd historik…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>Ryd fokushistorik</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>Ryd din fokushistorik?</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>%n session ryddet.</numerusform>
            <numerusform>%n sessioner ryddet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>Kunne ikke rydde fokushistorik</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>Kunne ikke åbne hooks-mappen</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Dagligt mål</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>Fokussynkronisering</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>Hooks fundet</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>Hooks mangler</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>Sådan opretter du de to hooks</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>I stedet for »~15 min.«.</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>Holder dine fokussessioner ens på dine computere via en mappe, som dit synkroniseringsprogram deler mellem dem.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Forlad</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>Forlad…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>Minutter med fokus og pause. Du kan ændre det, mens timeren ikke kører.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>Til, via »%1«</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Åbn hooks-mappen</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu kunne ikke oprette mappen til sine hooks.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Når Orvu sættes på pause, afsluttes Raycast-sessionen; når du fortsætter, startes en ny.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>Raycast-kategorier, der skal blokeres, adskilt med kommaer. Lad feltet være tomt for at bruge dine Raycast Focus-indstillinger.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>Fjerner fokussessionerne fra fokusrapporten og widgets på alle dine enheder.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rytme</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioner</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Opsæt…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>Vis nøjagtigt tidspunkt</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Start Raycast Focus sammen med Orvu-fokus</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>Stop synkronisering af fokussessioner?</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>Synkronisér mellem computere</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>Synkronisering utilgængelig</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkroniseret</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>Systemfokus</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>Den fokustid, du sigter mod hver dag. Fokus-widgetten viser dine fremskridt.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>Synkroniseringen i »%1« blev startet igen på en anden computer. Forlad den, og tilslut dig derefter med dens nye opsætningskode.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dette kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>Denne computer glemmer mappens nøgle. Mappen og dine andre computere beholder deres sessioner; du kan tilslutte dig igen med opsætningskoden.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>Denne computer har ingen nøgle til »%1«. Forlad synkroniseringen, og tilslut dig derefter med opsætningskoden.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>Via »%1«</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>Slå en fokustilstand til under fokussessioner</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>Venter på, at »%1« ankommer fra dit synkroniseringsprogram</translation>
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
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Vælg mappe…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>Vælg en mappe, som dit synkroniseringsprogram holder ens på alle dine computere. Orvu gemmer sine fokussessioner der, krypteret med en nøgle, som kun dine computere kender.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>Vælg den synkroniserede mappe</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Mappe: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>Tilslut dig en anden computers fokussynkronisering</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Ingen mappe valgt</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu kunne ikke gemme nøglen i nøgleringen. Lås nøgleringen op, og prøv igen.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu kunne ikke opsætte fokussynkronisering i denne mappe. Tjek, at der kan skrives i mappen, og at nøgleringen er låst op, og prøv så igen.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>Opsæt fokussynkronisering</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Opsætningskode</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>Start en ny fokussynkronisering i denne mappe</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>Start forfra i denne mappe</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>Synkronisér fokussessioner via en mappe</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>Denne mappe indeholder allerede en fokussynkronisering: hvis du starter forfra, nulstilles den på alle computere.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>Denne mappe indeholder endnu ingen fokussynkronisering. Start en på en anden computer, eller vent, til dit synkroniseringsprogram har bragt mappen hertil.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>Denne opsætningskode passer ikke til fokussynkroniseringen i denne mappe. Tjek koden, og prøv igen.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>Skriv denne kode på hver af dine andre computere for at tilslutte dem. Den vises kun nu: kopiér den, eller skriv den ned, før du lukker dette vindue. En mistet kode kan ikke gendannes; synkroniseringen startes så forfra.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>Din opsætningskode</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Nogle få anonyme optællinger (ingen IP, ingen konto, ingen kalenderdata). Slået fra som standard.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Udseende</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>Anvend app-tema på widgets</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Vælg, hvordan Orvu ser ud og vises i statusområdet og på sit app-ikon.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Rapporter om nedbrud og hængninger uden din konto, dit enhedsnavn eller kalenderdata. Slået fra som standard.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>Tilpas højre sidepanel</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Tilpas…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrifttype</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>Gæsteforslag og avatarer bruger altid dine Google-kontakter. Slå dette fra for at holde Orvu ude af systemets adressebog.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikon</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>Hvis både dato og nedtælling er slået fra, skjules Orvu i statusområdet.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu kunne ikke ændre sin login-post. Intet blev ændret.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu holder dette ikon opdateret, også når programmet er lukket.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu viser dette ikon, mens programmet er åbent. Når Orvu er lukket, viser dit skrivebord ikonet »Moderne«.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privatliv</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>Påmindelser kommer, også når intet Orvu-vindue er åbent.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>Genstart Orvu for at anvende sprogændringen.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>Højre sidepanel</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Kør i baggrunden ved login</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Send nedbrudsrapporter</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Del anonyme brugsoptællinger</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>Vis Orvu i statusområdet</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>Vis nedtælling til næste begivenhed</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>Vis ugedag og dato</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>Vis begivenhedens titel med nedtælling</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>Vis dagens dato på app-ikonet</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tekststørrelse</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>Statusområde og app-ikon</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>Typografi &amp; sprog</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>Brug kontakter fra denne computer</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>Brug liveopdateringer af kalenderen</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>Når det er slået fra, følger widgets systemets udseende. Skrivebordstoning bruger altid systemfarver af hensyn til læsbarheden.</translation>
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
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Gå</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>Et klient-id ender på ».apps.googleusercontent.com«.</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>En klienthemmelighed består af 16 til 128 bogstaver, cifre, »-« og »_«.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Klient-id</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Klienthemmelighed</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Indtast klient-id og hemmelighed, som Googles cloudkonsol viser dem.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu kunne ikke læse de klientindstillinger, du allerede har, så intet blev ændret.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu kunne ikke gemme klienten. Intet blev ændret.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu gemte klienten, men kunne ikke læse den tilbage.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>Denne udgave af Orvu har ingen Google-klient til logind. Du kan bruge din egen: opret en OAuth-klient af typen »Desktop app« i Googles cloudkonsol, og indtast dens klient-id og hemmelighed her. Orvu gemmer dem i dine egne indstillinger, så kun du kan læse dem.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>Brug denne klient</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 og %Ln mere</numerusform>
            <numerusform>%1 og %Ln mere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln post aflyser forekomster af gentagne begivenheder, som denne import ikke indeholder; der blev ikke tilføjet noget for den.</numerusform>
            <numerusform>%Ln poster aflyser forekomster af gentagne begivenheder, som denne import ikke indeholder; der blev ikke tilføjet noget for dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln post ændrer forekomster af gentagne begivenheder, som denne import ikke indeholder; den blev tilføjet som en selvstændig begivenhed.</numerusform>
            <numerusform>%Ln poster ændrer forekomster af gentagne begivenheder, som denne import ikke indeholder; de blev tilføjet som selvstændige begivenheder.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>En fil slutter midt i en post, som ikke blev importeret.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>En fil, der ikke kunne læses, blev ikke importeret.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>En fil med en post større end 1 MB blev ikke importeret.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>Tilføjede %L1 af %Ln begivenhed til %2, før importen stoppede.</numerusform>
            <numerusform>Tilføjede %L1 af %Ln begivenheder til %2, før importen stoppede.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>Tilføjede %L1 af %Ln begivenhed til %2; importen blev annulleret.</numerusform>
            <numerusform>Tilføjede %L1 af %Ln begivenheder til %2; importen blev annulleret.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>Tilføjede %Ln begivenhed til %1.</numerusform>
            <numerusform>Tilføjede %Ln begivenheder til %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderfiler (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Vælg en kalender, som Orvu kan redigere.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Forbind eller aktivér en kalender, som Orvu kan redigere, og prøv så igen.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>Kunne ikke importere .ics</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>Begivenheder markeret som aflyst blev ikke importeret.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>Importér .ics-fil</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>Importerede .ics</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>Én post aflyser en forekomst af en gentagen begivenhed, som denne import ikke indeholder; der blev ikke tilføjet noget for den.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>Én post ændrer en forekomst af en gentagen begivenhed, som denne import ikke indeholder; den blev tilføjet som en selvstændig begivenhed.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>Kun de første 10.000 begivenheder blev importeret.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu kunne ikke gemme de importerede begivenheder. Prøv igen.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>Nogle begivenheder forekommer mere end én gang; kun den seneste kopi af hver blev importeret.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>Nogle gentagelsesregler, påmindelser eller gæster kunne ikke importeres.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>Disse gentagne begivenheder blev ikke importeret, da deres tidszone ikke svarer til nogen, som Google Calendar kender: %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Denne fil kunne ikke læses.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>Denne fil indeholder ingen understøttede kalenderbegivenheder.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>Denne fil har en post større end 1 MB, mere end Orvu importerer.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>Denne fil indeholder kun aflyste begivenheder, som ikke importeres.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>Denne fil er større end 10 MB, mere end Orvu importerer.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>Denne gentagne begivenhed blev ikke importeret, da dens tidszone ikke svarer til nogen, som Google Calendar kender: %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>»%1« fra %2</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>Vælg, hvor begivenhederne fra denne .ics-fil skal tilføjes.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>Importér kalenderbegivenheder</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importér til</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>Tilføjede %L1 af %Ln begivenhed</numerusform>
            <numerusform>Tilføjede %L1 af %Ln begivenheder</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>Importerer kalenderbegivenheder</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>Stopper efter de begivenheder, der er ved at blive tilføjet…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Fjern %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Tilføj påmindelse</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Påmindelser</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>Kalenderstandard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Vælg et vilkårligt tidspunkt op til fire uger før begivenheden.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Tilpasset…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>Ingen påmindelse</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Brug kalenderstandard</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>Deltager du?</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: Forstyr ikke</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>Afvis møder</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Afvisningsbesked</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Hvilke</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 kræver en redigerbar primær kalender i Google Calendar.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rutine</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Vis som</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Synlighed</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>Tilføj tidspunkt</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Hele dagen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Redigér dato og tidspunkt</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Slutter</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>Slutter i</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Starter</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>Starter i</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tidspunkt</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tidszone</translation>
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
        <translation>Tilføj beskrivelse</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Redigér beskrivelse</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Vis mindre</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Vis mere</translation>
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
        <translation>Fjern %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>Tilføj personer eller lokaler</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>Find et tidspunkt</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Gæster</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>Gæster kan</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Invitér andre</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Redigér begivenhed</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>Foreslå nyt tidspunkt…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Se gæsteliste</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>Gemt på denne computer. Klik for at sende den nu.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>Ikke gemt — Prøv igen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gemt</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Gemmer…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>Titel påkrævet</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>Venter på Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>Tilføj sted</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>Indtast et gyldigt link</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>Sted &amp; video</translation>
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
        <translation>Adgang til kontakter er slået fra</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Kunne ikke opdatere serien</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Åbn Indstillinger</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Du kan fortsætte med at tilføje gæster manuelt eller aktivere Kontakter for Orvu i Indstillinger.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n gang</numerusform>
            <numerusform>%n gange</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Efter…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Tilpasset regel fra Google bevares</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Slutdato</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Slutter</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Forekomster</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>På dato</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Gentag på</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>Overskrift</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>Tilføj en dato</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Tilføj noter</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Frist</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Fjern dato</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>Tilføj titel, eller beskriv begivenheden</translation>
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
        <translation>Stedets navn</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Kontorets navn (valgfrit)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks gemmer kun en forfaldsdato — dets API kan ikke registrere et klokkeslæt. Det tidspunkt, du lige har angivet, gemmes af Orvu på denne computer, så opgaven vises stadig som hele dagen i Google Calendar og på dine andre enheder.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Forstået</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>Opgavetidspunkter bliver i Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>Filen med dine kalenderdata er beskadiget. Orvu kan gendanne den seneste sikkerhedskopi eller lægge den beskadigede fil til side og starte forfra; den beskadigede fil bevares i begge tilfælde.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>Kalendere</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Invitationer</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Ny begivenhed</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>Ny begivenhed (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Planlæg fokustid</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>Planlæg fokustid (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>Opdatér (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>Søg (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>Slå højre sidepanel til/fra</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>Visningstilstand</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Uge</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Forbind Microsoft (arbejde/skole)</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Forbind Zoom</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Forbinder</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd forbindelse</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Ikke forbundet</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>%1-tilstand</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>HELE DAGEN</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Hele dagen</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Deltag i %1-opkald</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>Ingen kommende begivenheder</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sæt på pause</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Afslut Orvu</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Nulstil timer</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Indstillinger…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>Spring til næste session</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>Starter Orvu…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Resterende tid</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Timerens fremskridt</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>I morgen</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Kommende</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>Kommende: %1</translation>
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
        <translation>Næste måned</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Forrige måned</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Valgt</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>Handlingen mislykkedes.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Kalendernavn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Ny kalender</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>Et lille skub kort før et møde slutter, så du kan runde af.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Tilføj påmindelse</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>Påmindelse før slut</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>Påmindelser på denne enhed</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>Heldagsbegivenheder</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>En invitation, du ikke har svaret på, forbliver tavs, indtil du accepterer den.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>Mærke på app-ikonet</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>Mærket på app-ikonet er ryddet. Planlagte og leverede notifikationer blev ikke fjernet.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Opkald</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Tjek igen</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>Vælg påmindelser om begivenheder og møder, invitationer, konflikter og mærket på app-ikonet.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>Ryd notifikationsmærke</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>Opret rejsebuffere for begivenheder med sted, og giv besked, når det er tid til at tage af sted.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Tilpasset…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>Standardpåmindelser</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>Påmindelser om begivenheder vises, når skrivebordets notifikationstjeneste kører.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>Påmindelse om mødets afslutning</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Møder</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>Ingen påmindelser for tidsbestemte begivenheder</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Ingen notifikationstjeneste kører</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikationer</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>Giv besked ved nye invitationer</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>Giv besked ved planlægningskonflikter</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>Påmind kun om begivenheder, du har svaret på</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andet</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Fjern påmindelse</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>Påmindelse for tidsbestemt begivenhed</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Rejsetid</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>Op til fem påmindelser. De gælder for tidsbestemte begivenheder uden en påmindelse for den enkelte begivenhed.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>Brug dette for kun at få påmindelser på én enhed.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>Videoopkald viser altid en påmindelse 1 minut før.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>Offline — ændringer synkroniseres, når du er online igen.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Open source-licenser</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Afslut blok</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroExtendButton</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min.</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minutes</source>
        <translation>
            <numerusform>Tilføj %n minut</numerusform>
            <numerusform>Tilføj %n minutter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>Fokuslængde</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>Fokusblok startet: %1. Skift?</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>Frigiv</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>Frigiv resten af blokken?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behold</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Behold nuværende</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Skift</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>Blok flyttet</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>Blok fjernet</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>Vælg en af længderne 5/1, 15/3, 25/5 eller 45/15.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>Forlæng med %1 til %n minut.</numerusform>
            <numerusform>Forlæng med %1 til %n minutter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>Fokusér i %1 til %n minut.</numerusform>
            <numerusform>Fokusér i %1 til %n minutter.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>Længden ændres kun, mens timeren står stille.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>Timeren kører eller er sat på pause.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>Der er ingen fase at forlænge.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>Færdig for nu</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Fokus i</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>Hvis du er godt i gang, så fortsæt.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Sæt på pause</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>til %1</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Pausen er slut</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Fokus %1 min.</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Fokus færdig</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>Synkronisér nu</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Synkronisering sat på pause pga. Googles hastighedsbegrænsning. Fortsætter om %1 s.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — Rapport om reaktionsevne</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Planlæg fokustid</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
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
        <translation>Fokusrapport</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Spørg ikke igen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>Spørg ikke igen for %1</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Google Tasks, mødelokaler og tilgængelighed kræver tilladelser, som disse konti ikke har givet endnu: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>Nye Google-tilladelser er nødvendige</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  Klik for at forbinde igen.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Tjek stavningen, eller prøv en ny søgning.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Ryd søgning</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiér link</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>Begivenheder kunne ikke læses lige nu. Orvu prøver igen.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deltag</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Ingen resultater for »%1«</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Seneste</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>Søg i begivenheder...</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>Titler, steder og noter, et år tilbage og frem.</translation>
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
            <numerusform>%n tidligere</numerusform>
            <numerusform>%n tidligere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n kommende</numerusform>
            <numerusform>%n kommende</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>Tidligere · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Vis %1 mere</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>Avanceret</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Foldet sammen</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Foldet ud</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>Tilføj et program eller script med præcis navnet &lt;b&gt;»orvu Focus On«&lt;/b&gt;, som slår din fokustilstand til.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>Tilføj endnu et med præcis navnet &lt;b&gt;»orvu Focus Off«&lt;/b&gt;, som slår den fra.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>Opret to hooks</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>Gør begge eksekverbare og kun skrivbare for dig.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Åbn hooks-mappen</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>Åbn hooks-mappen.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu kører dem i baggrunden for at skifte din fokustilstand. Under en fokussession slår programmet også skrivebordets »Forstyr ikke« til.</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>Foldet sammen</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Foldet ud</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>Mere nedenfor</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>Vælg, hvilke widgets højre sidepanel viser og i hvilken rækkefølge.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>Standardlayout</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>Fokus- og pausetimer med fremskridtsring.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>Google Tasks, der forfalder i dag, med en boks at afkrydse.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>Skjulte widgets beholder deres plads, så når du slår en til igen, kommer den tilbage, hvor den var.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>Gendanner de oprindelige widgets og rækkefølgen.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidepanel</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Dagens og morgendagens begivenheder på et øjeblik.</translation>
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
            <numerusform>for %n dag siden</numerusform>
            <numerusform>for %n dage siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>for %n time siden</numerusform>
            <numerusform>for %n timer siden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>for %n minut siden</numerusform>
            <numerusform>for %n minutter siden</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Adgang</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Markør</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Begivenheder</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Sidste synkronisering</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Denne kørsel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>i fremtiden</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>for et øjeblik siden</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>i går</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>Kopieret</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Kopiér rapport</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>Der er ingen kalendere gemt på denne computer.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdatér</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Synkroniseringsdiagnostik</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>Sidste vellykkede synkronisering</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Ikke synkroniseret endnu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>Indstillinger, farver på opgavelister og kontonavne opbevares krypteret i den synkroniserede mappe, du har sat op til fokussessioner, og flettes, hver gang du åbner appen, så alle computere, der har tilsluttet sig mappen, deler dem. Google-konti bliver i hver computers nøglering: denne kontakt påvirker dem ikke.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synkronisér nu</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>Synkronisér indstillinger nu</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Synkronisering mislykkedes</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>Synkronisér indstillinger via den synkroniserede mappe</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>Synkroniseret mappe utilgængelig</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Ajour</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>Tilføj en dato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Frist</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks gemmer kun datoen. Giv opgaven et tidspunkt i Orvu via dens mærke i gitteret.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Markér som ikke færdig</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Markér som fuldført</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Opgave</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>»%1« kunne ikke gemmes, så intet blev sendt til Google.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>Tilføj en dato</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Tilføj noter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annullér</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>Slet opgave…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Slet opgave</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Slet denne opgave?</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Frist</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Markér som ikke færdig</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Markér som fuldført</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Fjern dato</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Opgave</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>Tilføj tidspunkt</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Fokusblok</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Fjern tidspunkt</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Dette tidspunkt gemmes i Orvu. Google Tasks gemmer kun datoer.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tidspunkt</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>Dine opgavelister kunne ikke læses lige nu. Orvu prøver igen.</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 minutter</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutter</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 minutter</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutter</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Vis altid</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>Bloklængde ved slip i gitteret</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Vælg, hvilke Google Tasks-lister Orvu viser, hvor de vises, og hvad der sker med færdige og forfaldne opgaver.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>Færdige opgaver</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>Behold i en uge</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>Flyt forfaldne opgaver til i dag</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>Nye opgaver tilføjes til</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>Ingen opgavelister synkroniseret endnu</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>Kun lister, der er slået til, viser deres opgaver i Orvu.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>Vis opgaver i kalenderen</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>Vis opgaver uden dato</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>Opgavestandarder</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Opgavelister</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>Opgavefarve</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Opgaver</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>Tilføj tidszone</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>Skift tidszone…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Lokal tidszone</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Flyt til venstre</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Flyt til højre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>Tidszone %1, %2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>Uge %1</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Tilføj widget</translation>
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
        <translation>Redigér widget…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Fjern widget</translation>
    </message>
</context>
</TS>
