<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>Non è stato possibile modificare i dati del calendario. Non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>I dati del calendario non sono aperti al momento.</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 precedenti</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>Altri %1</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 liberi</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · restano %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · tra %2</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · fino alle %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Blocco di concentrazione</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>Impossibile leggere i blocchi di concentrazione al momento. Orvu riproverà.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>Concentrazione · restano %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>Concentrazione · fino alle %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Libero fino alle %1</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>Libero fino a domani alle %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Tra %1</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>Collegato a un&apos;attività</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Nient&apos;altro oggi</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>Adesso · restano %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Si sovrappone a %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Fino alle %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>Fino alle %1 · prossimo: %2 %3</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videochiamata</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>Oggi e domani</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>Solo oggi</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1 giorno prima (9:00)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2 giorni prima (9:00)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>Il giorno dell&apos;evento (9:00)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu sta ancora chiudendo i dati del calendario danneggiati. Riprova tra un momento.</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Vai</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>V&amp;isualizza</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>Vista 5 giorni</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>Vista 7 giorni</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Informazioni su Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Aggiungi 5 minuti</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Porta tutto in primo piano</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>Copia prima un evento o del testo.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>Copia prima del testo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>Impossibile aprire i widget del desktop</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Vista giorno</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>Eventi rifiutati</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Dimensione predefinita</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>Elimina evento selezionato</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>Widget del desktop…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>&amp;Evento</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>Gli eventi di questo calendario non possono essere tagliati.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>Gli eventi di questo calendario non possono essere eliminati.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>&amp;Concentrazione</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>Trova eventi…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Rapporto concentrazione</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>Vai alla data…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>Importa file .ics…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>Editor nell&apos;ispettore</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Unisciti a Discord</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>Partecipa alla prossima riunione</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Vista mese</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>Nuovo calendario…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>Intervallo di date successivo</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>Nessuna sessione di concentrazione in corso.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Niente da ripetere.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Niente da annullare.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>Apri evento selezionato</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu non è riuscito ad avviare i widget del desktop. Riprova, o reinstalla Orvu se il problema persiste.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>Intervallo di date precedente</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Esci da Orvu</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>Widget della barra laterale destra</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>Pianifica blocco di concentrazione…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>Seleziona tutto funziona in un campo di testo.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>Seleziona prima un evento.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>Seleziona prima un evento o del testo.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>Seleziona prima del testo.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>Condividi disponibilità…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Inizia pausa</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Avvia concentrazione</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>Avvia prima una sessione di concentrazione.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>Diagnostica sincronizzazione…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>Il controllo propone altri 15 minuti nel pannello Concentrazione.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>Il blocco di concentrazione attende la tua risposta nel pannello Concentrazione.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>Il timer di concentrazione non è in esecuzione in questa finestra.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>La fase in pausa conserva tutta la sua durata.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>Non c&apos;è testo da selezionare.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>Questo tipo di evento non può essere copiato.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>Questo tipo di evento non può essere tagliato.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>Mostra/nascondi barra laterale sinistra</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>Mostra/nascondi barra laterale destra</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Tempo di viaggio</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitazione</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Vista settimana</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Luogo di lavoro</translation>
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
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu può avviarsi senza finestra all&apos;accesso, così i promemoria degli eventi arrivano anche quando è chiuso.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Esegui in background all&apos;accesso</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>Eseguire in background all&apos;accesso?</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>Un calendario selezionato appartiene a un account non più collegato. Ricollegalo e riprova.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>Impossibile accedere a %1. Ricollega %2 o disattiva questo calendario nella barra laterale.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>Impossibile accedere a %n calendario in %1. Ricollega questo account Google o disattiva quei calendari nella barra laterale.</numerusform>
            <numerusform>Impossibile accedere a %n calendari in %1. Ricollega questo account Google o disattiva quei calendari nella barra laterale.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>Impossibile ottenere la disponibilità. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>Impossibile includere %1. Ricollega questo account Google e riprova.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Nessun account Google collegato</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>Nessun calendario visibile</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>Settimana sperimentale · Sola lettura · Riquadri semplificati; attività e fuso orario secondario non sono mostrati</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>Compleanni</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>Impossibile rimuovere il calendario dall&apos;elenco: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>Impossibile salvare l&apos;ordine dei calendari: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>Impossibile mostrare i calendari rimossi: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>Impossibile aggiornare l&apos;elenco attività: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>Calendario predefinito</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>Elimina calendario…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Eliminare «%1»?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>La modalità demo mostra calendari fittizi: non hanno impostazioni su Google.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>Blocco degli eventi</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Impostazioni di Google Calendar</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>Imposta come calendario predefinito</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu non è riuscito a salvare la modifica su questo computer.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Rimuovi dall&apos;elenco</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>Mostra tutti i calendari</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>Mostra solo questo calendario</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>Mostra calendari rimossi</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>Usa il colore condiviso</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>Elimina calendario</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Inviti</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>Il calendario e tutti i suoi eventi verranno eliminati definitivamente per tutte le persone con cui è condiviso. L&apos;operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>Nuovo calendario</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>Mostra/nascondi</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>Operazione sui dati non riuscita</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>Arresto anomalo ora</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>Congela per 3 secondi</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>L&apos;app smetterà intenzionalmente di rispondere per tre secondi così che %1 possa verificare la segnalazione dei blocchi.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>L&apos;app terminerà intenzionalmente così che %1 possa verificare la gestione degli arresti anomali e la simbolizzazione.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>Provocare un arresto anomalo di prova per la diagnostica?</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>Provocare un blocco di prova per la diagnostica?</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>Sviluppatore</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Sperimentale</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>Archivio grande: %1 calendari, %2 eventi, %3 con partecipanti, %4 ricorrenti</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>Nessun archivio grande conteggiato</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>Aggiorna i conteggi dell&apos;archivio grande</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>Mostra rapporto sulla reattività…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>Avvia registrazione della reattività</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>Interrompi registrazione della reattività</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>Provoca arresto anomalo di prova…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>Provoca blocco di prova…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>Motore di rendering della settimana</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 richiede un calendario Google principale modificabile.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>Notifiche predefinite del calendario</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>L&apos;accesso ai contatti è disattivato</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizzato…</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Visibilità predefinita</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Non si ripete</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo di concentrazione</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>L&apos;accesso alla posizione è disattivato</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>Nessuna notifica</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notifica</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>Notifica %n minuto prima</numerusform>
            <numerusform>Notifica %n minuti prima</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>Notifica all&apos;ora dell&apos;evento</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu può includere le persone salvate su questo computer. Puoi comunque digitare qualsiasi indirizzo email o usare i suggerimenti di Google senza questo accesso.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu usa la tua posizione attuale per stimare quando partire per questo evento.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fuori sede</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privato</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pubblico</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>Rivedi impostazioni</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>Inizia tra %1 · termina tra %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>Suggerisci persone dai contatti</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>L&apos;evento verrà comunque salvato. Puoi attivare i servizi di localizzazione per Orvu nelle impostazioni del desktop se vuoi gli avvisi di partenza.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>Orari espressi in %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>Attiva gli avvisi di partenza</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Luogo di lavoro</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Puoi continuare ad aggiungere invitati manualmente o attivare i contatti per Orvu nelle impostazioni.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>Azione non riuscita.</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>Blocca nel calendario</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Colore del calendario</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>Crea evento</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Scrivi ai partecipanti</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>Colore dell&apos;evento</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>Sposta nel calendario</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>Incolla evento</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>Proponi nuovo orario</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>In ritardo…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>Mostra come evento normale</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>Mostra come routine</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>Questo evento</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>Questo evento e i successivi</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ Colore del calendario</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>Compleanni</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>%1 occupati in quel momento</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>Rifiutato perché sono fuori sede</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>Rifiutato perché devo concentrarmi</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo di concentrazione</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Ufficio</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu non è riuscito a caricare la serie di tempo di concentrazione. Nessuna modifica è stata salvata.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu non è riuscito a caricare la serie di fuori sede. Nessuna modifica è stata salvata.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu non è riuscito a caricare la serie di luoghi di lavoro. Nessuna modifica è stata salvata.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu non è riuscito a caricare la serie di compleanni. Nessuna modifica è stata salvata.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu non è riuscito a caricare la serie ricorrente completa. Nessuna modifica è stata salvata.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu non è riuscito a caricare la serie ricorrente. Nessuna modifica è stata salvata.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>Altro luogo</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fuori sede</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Luogo di lavoro</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>Compleanno</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>Elimina evento…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo di concentrazione</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Invito</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>Apri nell&apos;editor…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fuori sede</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Luogo di lavoro</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>Figlio/a</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Concentrazione: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Genitore</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Fratello/sorella</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Qualcuno</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>Moglie/marito</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Blocco di concentrazione</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Concentrati su questa attività</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Apri blocco</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Apri attività</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privato</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Rimuovi blocco</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Interrompi blocco di concentrazione</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · fino alle %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — completata?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Blocco di concentrazione terminato</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>Concentrazione: %1 · fino alle %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>Creato come blocco occupato — questo calendario non consente il tempo di concentrazione.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>Eliminare anche %n blocco in arrivo?</numerusform>
            <numerusform>Eliminare anche i %n blocchi in arrivo?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>Eliminare anche il blocco %1?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>Rimuovere %n blocco in arrivo?</numerusform>
            <numerusform>Rimuovere i %n blocchi in arrivo?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>Rimuovere il blocco %1?</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>«%1» è completata. Il suo tempo di concentrazione in arrivo resta nel calendario, a meno che tu non lo rimuova.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>«%1» è stata eliminata. Il suo tempo di concentrazione in arrivo resta nel calendario, a meno che tu non lo elimini.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>Pianifica blocchi di concentrazione</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blocco</numerusform>
            <numerusform>%n blocchi</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>Tutti gli inviti in conflitto</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Blocco occupato</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>Occupato con %1. Trascina un intervallo più ampio.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>Non rifiutare</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo di concentrazione</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Concentrazione: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>Nuovi inviti in conflitto</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianifica</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>Pianifica %1</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>Pianifica %n blocco</numerusform>
            <numerusform>Pianifica %n blocchi</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>Salta %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>Inizia %1 (ora %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Blocca %1</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Blocco occupato</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>Tempo di concentrazione · rifiuta i nuovi inviti</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Sposta a %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>Altro orario…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Avvia il Pomodoro automaticamente</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>Non è stato possibile cancellare la cronologia di concentrazione. Non è stato eliminato nulla; riprova.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>Altro %n evento di tutto il giorno</numerusform>
            <numerusform>Altri %n eventi di tutto il giorno</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>, tutto il giorno</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>Imposta luogo di lavoro</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>Imposta luogo di lavoro per %1</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>Non inviare</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>Gli invitati possono ricevere un&apos;email sul nuovo orario. La domanda viene posta una sola volta mentre questo evento è aperto.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>Avvisare gli invitati?</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>Invia aggiornamenti</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>Tutti gli eventi della serie</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Applicare le modifiche solo a questa occorrenza o a ogni evento della serie? La serie mantiene il suo giorno; vengono riportati solo l&apos;orario e la durata modificati.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>In attesa di risposta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>Link personalizzato</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>Link personalizzato…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rifiutato</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Forse</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizzatore</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Rispondi all&apos;evento ricorrente</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Solo questo evento</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Questo è un evento ricorrente</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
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
        <translation>1 ora</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 ore</translation>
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
        <translation>Durata</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 ti ha invitato a %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Nuovo invito</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Qualcuno</translation>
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
            <numerusform>%n occorrenza, %1</numerusform>
            <numerusform>%n occorrenze, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Da: %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Ignora tutti</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorati</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>Nessun invito ignorato</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>Nessun invito a cui rispondere</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>Mostra altro (%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>Non ignorare più</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>Vista 5 giorni</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>Vista 7 giorni</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>Tutte le scorciatoie</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Vista giorno</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Modifica evento</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>Meno scorciatoie</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Tempo di concentrazione</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Vai alla data</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vista mese</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Intervallo successivo</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>Intervallo precedente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>Condividi disponibilità</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Viste</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Vista settimana</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>Collega ora un profiler, poi apri l&apos;interfaccia del calendario.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>Sincronizzazione automatica, push, interrogazione dal vassoio ed esportazione dei widget all&apos;avvio sono in pausa in questo archivio di debug.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Conteggi</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>Debug con set di dati grande pronto</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>Apri interfaccia del calendario</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Ricorrenti</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>caricamento</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>Questa ripetizione di «%1» potrà essere modificata singolarmente quando il calendario sarà sincronizzato. Per modificare tutte le ripetizioni, apri il primo evento della serie.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>Impossibile aggiornare il calendario. Riprova</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>Collega un account Google per aggiungere un calendario.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>Importa .ics</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>Apertura del calendario…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu non è riuscito ad aprire il tuo calendario.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu sta ancora aprendo il tuo calendario.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu sposta da parte i dati del calendario danneggiati, dove restano, e riparte con dati del calendario vuoti. I tuoi calendari Google tornano con la prossima sincronizzazione; le modifiche non ancora inviate a Google restano solo nel file messo da parte.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>Ripristina ultimo backup</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>Ricomincia da zero</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>Ricomincia da zero…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>Iniziare con dati del calendario vuoti?</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>La vista mese non fa ancora parte di questa build. Passa a Giorno o Settimana per vedere i tuoi eventi.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>Nessun account Google collegato</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>Bloccare %n evento?</numerusform>
            <numerusform>Bloccare %n eventi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>Blocca tutti</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copia dettagli</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>Copiare i dettagli dell&apos;evento in un altro account?</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>Gli eventi di blocco in «%1» (%2) mostreranno titolo, luogo e note. Chiunque possa vedere quel calendario potrà leggerli.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>Verrà creato %n nuovo evento in «%1».</numerusform>
            <numerusform>Verranno creati %n nuovi eventi in «%1».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>Trova un orario</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>Nessun evento per oggi!</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>in chiusura</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>termina tra %1h %2m</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>termina tra %1m</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>tra %1h %2m</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>tra %1m</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>tra &lt;1m</translation>
    </message>
    <message>
        <source>now</source>
        <translation>adesso</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>Aggiungi una data o un&apos;ora, ad es. «domani alle 19»</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>Collega un account Google per aggiungere eventi.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>Nuovo evento — Pranzo domani alle 12</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu sta ancora aprendo l&apos;archivio del calendario. Riprova tra un momento.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>Nessun evento in arrivo</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>, tutto il giorno</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Segna come non completata</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>Luogo di lavoro, %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Scrivi ai partecipanti</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>Partecipa alla chiamata</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Forse</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>Nuovo invito</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>In ritardo (5 min)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>Posticipa di 15 min</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Posticipa di 5 min</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Ora di partire</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>Chiamata in arrivo</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Evento in arrivo</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%1 di %n calendario</numerusform>
            <numerusform>%1 di %n calendari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n calendario</numerusform>
            <numerusform>%n calendari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>%n passaggio rimanente</numerusform>
            <numerusform>%n passaggi rimanenti</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Alcuni conteggi anonimi (nessun IP, nessun account, nessun dato del calendario). Disattivato per impostazione predefinita.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>Aggiungi il tuo calendario</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>Continuando, accetti i nostri %1.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>Controllo degli inviti</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Scegli come Orvu ti aiuta. Potrai modificare queste impostazioni in seguito.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>Collega Google Calendar dalla barra laterale per vedere e aggiungere i tuoi eventi. Scegli come Orvu ti aiuta; potrai modificare queste impostazioni in seguito.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>Collegati una volta per vedere i tuoi eventi e iniziare.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>Collega il tuo account. Ed è tutto pronto.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>Connessione a Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>L&apos;accesso ai contatti è disattivato</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>Continua come %1</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Continua con l&apos;account Google</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continua con Google</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Segnalazioni di arresti anomali e blocchi senza account, nome del dispositivo o dati del calendario. Disattivato per impostazione predefinita.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>Non perdere gli eventi in arrivo.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>Download dei calendari</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>Attiva l&apos;accesso ai contatti nelle impostazioni.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>Attiva le notifiche per Orvu nelle impostazioni.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>Aggiornamenti del calendario più rapidi</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>Aggiornamenti del calendario più rapidi</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>Trova persone nell&apos;app Contatti.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Ricevi subito le modifiche da Google.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Account Google</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google avvisa il nostro server per riattivare il computer. Gli eventi si sincronizzano direttamente da Google.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>I token di accesso a Google sono memorizzati sul tuo dispositivo.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>Ricerca dei calendari</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Promemoria delle riunioni</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>Nessun IP, account o dato del calendario. Disattivato per impostazione predefinita.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>Nessun account o dato del calendario. Disattivato per impostazione predefinita.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>Nessun calendario collegato</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Le notifiche sono disattivate</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Invia segnalazioni di arresto anomalo</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>Avanzamento della configurazione</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Condividi conteggi di utilizzo anonimi</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>Mostra promemoria e aggiornamenti degli inviti su questo dispositivo.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Salta per ora</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Si è verificato un problema.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>L&apos;aggiornamento del calendario non è terminato. Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>Visualizza e gestisci gli eventi del calendario.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Ti diamo il benvenuto in Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>Puoi anche saltare questo passaggio e usare Orvu senza account.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>Potrai modificare queste impostazioni in seguito.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>Il tuo Google Calendar, di casa sul tuo desktop.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>Il tuo Google Calendar.
Di casa sul tuo desktop.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>Il calendario è pronto</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu non è riuscito a completare il collegamento dell&apos;account Google. Riprova.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu non è riuscito a disconnettere %1. I suoi dati locali del calendario non sono stati rimossi. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu ha rimosso %1 da questo computer, ma non è riuscito a chiedere a Google di revocare il suo accesso all&apos;account. Puoi rimuovere l&apos;accesso di Orvu nelle impostazioni di sicurezza del tuo account Google.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu ha disconnesso %1, ma non è stato possibile rimuovere i suoi dati locali del calendario. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>L&apos;accesso è stato annullato.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>Questa copia di Orvu non ha ancora configurato l&apos;accesso a Google. Per collegare Google Calendar, aggiungi il tuo client Google in Impostazioni › Account.</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>Il computer sembra non in linea. Controlla la connessione a Internet, poi riprova.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>%1 non ti invita, quindi Orvu non ha alcuna risposta da dare.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 non ha alcun link di riunione a cui partecipare.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accettato</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Aggiungi attività</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>Aggiungi un indirizzo email per %1 per invitarlo.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>La modifica di «Tutto il giorno» per un&apos;intera serie ricorrente non è ancora supportata. Nessuna modifica è stata salvata.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confermato</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Crea evento</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>Creare questo evento e inviare gli inviti?</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rifiutato</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>Eliminare questo evento da Orvu?</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Evento aggiunto in Orvu.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Partecipa alla riunione</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Forse</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>Più di un elenco attività si chiama %1. Specifica il suo account o l&apos;ID dell&apos;elenco.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>Nessun account Google è collegato a Orvu.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>Aggiunta rapida aperta in Orvu.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>Apertura della riunione.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu può rispondere a un invito solo con «accettato», «rifiutato» o «provvisorio», non %1.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu può modificare questo evento o l&apos;intera serie. Scegli una delle due opzioni.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>Orvu può eliminare un solo evento alla volta dall&apos;automazione. Apri Orvu per modificare un&apos;intera serie.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu può ripetere un evento ogni giorno, settimana, mese o anno. Altre regole di ripetizione non sono supportate.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu non può aggiungere immagini, tag, URL, contrassegni, ricorrenze, sezioni o attivatori di posizione a Google Tasks.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>Orvu non può aggiungere eventi a quel calendario. Scegli un calendario che puoi modificare.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>Orvu non può modificare questo tipo di evento dall&apos;automazione. Apri Orvu per modificarlo.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>Orvu non può eliminare %1: puoi solo leggere il suo calendario.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>Orvu non può spostare una serie ricorrente in un altro calendario dall&apos;automazione. Apri Orvu per spostarla.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu non è riuscito a completare questa richiesta.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu non è riuscito a ricavare una data o un titolo da %1.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu non è riuscito a salvare l&apos;evento.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu non è riuscito a salvare l&apos;evento: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu non è riuscito a salvare l&apos;attività: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu non è riuscito a passare al desktop il link della riunione di %1.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu non è riuscito a caricare la serie ricorrente. Nessuna modifica è stata salvata.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu non è riuscito a salvare l&apos;evento.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu non ha alcun evento con identificatore %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu non ha alcun elenco attività chiamato %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu non ha alcun elenco attività a cui aggiungerlo.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu non ha alcun calendario modificabile chiamato %1.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu non ha alcun calendario modificabile a cui aggiungerlo.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu sta ancora aprendo l&apos;archivio del calendario. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>Orvu ha bisogno del nome di un luogo o di un indirizzo per il luogo.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Aggiunta rapida</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Rispondi all&apos;evento</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>Risposta salvata in Orvu.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Mostra la mia disponibilità</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>Specifica sia l&apos;ID dell&apos;elenco attività sia l&apos;email dell&apos;account collegato.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Avvia concentrazione</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Attività aggiunta in Orvu.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Elenchi attività</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Provvisorio</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>Quell&apos;evento non è più in Orvu.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>L&apos;evento deve terminare dopo l&apos;inizio.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>L&apos;evento deve avere un titolo.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>La regola di ripetizione riguarda l&apos;intera serie. Scegli tutti gli eventi della serie per modificarla.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>L&apos;attività è stata salvata, ma Orvu non è riuscito a restituirla all&apos;automazione.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>Eventi di oggi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Eventi in arrivo</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>Aggiornare questo evento e avvisare gli invitati?</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>Non puoi modificare questo evento. Solo il suo organizzatore può modificarlo.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>questo invitato</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1 (invito)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Aggiungi attività</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>Disegna anche il riquadro della risposta nel file PNG</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>Mostra anche la risposta come notifica del desktop</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>Mostra anche la frase del giorno come notifica del desktop (con i pulsanti della scheda quando Orvu è in esecuzione)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>Rispondi per questo momento (ISO 8601 con fuso orario) invece che per adesso</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Orvu ha ricevuto la richiesta di mostrare la finestra.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Orvu ha ricevuto la richiesta di mostrare l&apos;evento.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Crea evento</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>Crea un evento in Orvu, con invitati, una regola di ripetizione o un luogo</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Elimina evento</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>Disegna il PNG a N pixel per punto (da 1 a 4; 1 se assente)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>Disegna il PNG con colori scuri</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>Disegna i pulsanti del riquadro nel PNG</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>In scadenza oggi</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>Termina le opzioni</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>Codice di uscita: 0 riuscito, 1 non riuscito (anche quando Orvu non è in esecuzione), 2 uso errato.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>Tempo libero</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>Procedi senza chiedere</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Partecipa alla riunione</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Elenca i calendari (dall&apos;ultimo salvataggio di Orvu; funziona con Orvu chiuso)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>Nessun evento corrisponde a «%1».</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>Nessun evento salvato ha l&apos;ID %1.</numerusform>
            <numerusform>Nessun evento salvato ha gli ID %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>Nessun evento in arrivo.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Apri evento</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Apri Orvu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu ha dato una risposta che questo orvu-cli non sa leggere.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu non è in esecuzione.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>Stampa i risultati in JSON e gli errori come oggetto di errore JSON</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Aggiunta rapida</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Rispondi all&apos;evento</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>Pianifica evento</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Mostra la mia disponibilità</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>Mostra le fasce libere dei prossimi giorni</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Mostra la versione</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Mostra questo aiuto</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>Mostra questo aiuto; COMMAND --help mostra quello di un comando</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Mostra gli eventi di oggi (dall&apos;ultimo salvataggio di Orvu; funziona con Orvu chiuso)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Avvia concentrazione</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>Avvia una sessione di concentrazione con il timer Pomodoro</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>Interrompi concentrazione</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Elenchi attività</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>Impossibile mostrare la risposta come notifica.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>Impossibile scrivere l&apos;immagine in «%1» (%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>Questa risposta non ha un riquadro che questo orvu-cli sappia disegnare.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>Questa risposta non ha un riquadro da disegnare.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>Questo orvu-cli non sa disegnare immagini.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Eventi in arrivo</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>termina dopo N eventi</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>termina in questo giorno</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events accetta --search o degli ID, non entrambi</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>ogni N giorni, settimane, mesi o anni</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>ripeti l&apos;evento</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>uguale a %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>i giorni della settimana in cui cade un evento settimanale</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>dove si svolge l&apos;evento</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 ha richiesto di nuovo l&apos;accesso al tuo account. Accedi e riprova.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 non ha trovato l&apos;elemento. Potrebbe essere stato eliminato altrove.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1 non ha accettato la modifica.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1 non ha risposto in tempo. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 sta ricevendo troppe richieste. Riprova tra qualche minuto.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 ha dei problemi al momento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1 ha rifiutato la modifica: il tuo account potrebbe non avere l&apos;autorizzazione necessaria.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>Impossibile leggere la risposta di %1. Riprova più tardi.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>%lld no</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>%lld sì</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>%lld h %lld min prima</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld h %lld min</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld min</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>%n giorno prima</numerusform>
            <numerusform>%n giorni prima</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n invitato</numerusform>
            <numerusform>%n invitati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>%n ora prima</numerusform>
            <numerusform>%n ore prima</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>%n min prima</numerusform>
            <numerusform>%n min prima</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minuto prima</numerusform>
            <numerusform>%n minuti prima</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n posto</numerusform>
            <numerusform>%n posti</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 giorno prima</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 ora prima</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 minuto prima</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 settimana prima</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 giorni prima</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>2 ore prima</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>Una versione più recente di Orvu ha scritto i dati del calendario. Aggiorna Orvu per aprirli.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>Errore API (%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>Un altro programma sta usando i dati del calendario. Chiudilo e riprova.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>All&apos;ora dell&apos;evento</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>Autenticazione non riuscita: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Banana</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>Basilico</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>Mirtillo</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Colore del calendario</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>Errore dei dati: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Fenicottero</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo di concentrazione</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Uva</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafite</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>L&apos;elemento è stato modificato altrove nel frattempo. Riprova dopo la prossima sincronizzazione.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Forse</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Errore di rete: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Ufficio</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu non è riuscito a raggiungere %1. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu non è riuscito a inviare questa modifica a %1. Riprova dopo la prossima sincronizzazione.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Orvu non è riuscito ad aggiornare i dati del calendario per questa versione. Riprova.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Orvu non ha inviato la richiesta perché il server impostato per Google non deve ricevere le credenziali di accesso di questo account.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu non ha l&apos;autorizzazione per usare il file che contiene i dati del calendario. Controlla le autorizzazioni della cartella dei dati e riprova.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>Fuori sede</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pavone</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Accedi di nuovo.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Si è verificato un problema. Riprova.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>Sincronizzazione non riuscita: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Mandarino</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>Il disco è pieno. Libera un po&apos; di spazio e riprova.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>Il file che contiene i dati del calendario è danneggiato.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>Il portachiavi ha conservato l&apos;accesso di questo account. Sbloccalo e riprova.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Pomodoro</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>Troppe richieste. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>Prova ad aggiornare manualmente.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>Errore sconosciuto: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Luogo di lavoro</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>La mia disponibilità (%1):</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>Limite di richieste superato. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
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
        <translation>%1 precedenti</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Restano %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1, %2. Prossimo: %3 alle %4.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1, %2. In corso: %3 fino alle %4.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n calendario</numerusform>
            <numerusform>%n calendari</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n evento</numerusform>
            <numerusform>%n eventi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>%n evento oggi</numerusform>
            <numerusform>%n eventi oggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>ne resta %n</numerusform>
            <numerusform>ne restano %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n fascia</numerusform>
            <numerusform>%n fasce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>%n attività in scadenza oggi</numerusform>
            <numerusform>%n attività in scadenza oggi</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>Altri %1</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Aggiunto a Orvu: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>Un calendario attivo appartiene a un account non più collegato. Apri Orvu e ricollegalo.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Alle %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>Impossibile accedere a %1. Apri Orvu e ricollega %2 o disattiva questo calendario.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>Impossibile ottenere la disponibilità: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>Impossibile ottenere la disponibilità completa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>Impossibile includere %1. Apri Orvu e ricollega questo account Google.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>Impossibile ottenere la disponibilità.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Basta per oggi</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>La concentrazione è già in corso.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>La concentrazione è in pausa.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>Concentrazione iniziata</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>Concentrazione iniziata per %n minuto.</numerusform>
            <numerusform>Concentrazione iniziata per %n minuti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>Concentrazione fino alle %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>Giornata libera</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>Libero per il resto della giornata</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Tra %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>Prossima fascia libera: %1, dalle %2 alle %3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>Nessuna fascia da %1 minuti trovata in %n giorno.</numerusform>
            <numerusform>Nessuna fascia da %1 minuti trovata nei prossimi %n giorni.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>Nessun account Google collegato. Apri Orvu per accedere.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>Nessuna fascia libera corrispondente trovata.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>Nessun evento con orario oggi</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>Nessun calendario visibile trovato. Apri Orvu per scegliere quali calendari includere.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>Niente nel calendario oggi.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>Un evento oggi: %1 alle %2.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>In linea</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Apri Orvu</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>Apri Orvu una volta per avviare la concentrazione.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>Apri prima Orvu per accedere.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>Apri in Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu non è riuscito a salvare l&apos;evento.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu non ha alcun calendario modificabile a cui aggiungerlo.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu non ha ancora caricato il tuo calendario. Aprilo una volta per sincronizzare.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Ricollega l&apos;account Google del calendario in Orvu.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Avvia concentrazione</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>È tutto per oggi.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>È tutto per oggi. Domani si inizia alle %1 con %2.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>Domani %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Aggiornato %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>Qual è il titolo dell&apos;evento?</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>Non hai eventi con orario oggi.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>In corso: %1 fino alle %2.</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>termina %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>da %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>la richiesta non è riuscita</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>fino a %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>È già in corso un&apos;altra operazione sui dati.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>I dati del calendario non sono ancora pronti.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>Collega un account di calendario prima di eseguire questa operazione.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Connettiti a Internet e riprova.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu non è riuscito a completare la sincronizzazione su questo computer.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu non è riuscito a salvare la modifica su questo computer.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>Non è stato possibile aggiornare alcuni calendari (%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Si è verificato un problema. Riprova.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>%lld min rimanenti</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>Altro %n evento di tutto il giorno</numerusform>
            <numerusform>Altri %n eventi di tutto il giorno</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>Altra %n attività</numerusform>
            <numerusform>Altre %n attività</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Comoda</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compatta</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Molto grande</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Tempo di concentrazione</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorme</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>Sono in ritardo di circa %n minuto.</numerusform>
            <numerusform>Sono in ritardo di circa %n minuti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Fuso orario locale</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Ufficio</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Incolla link della riunione Teams</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Incolla link della riunione Zoom</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>Incolla link della riunione</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>Carattere di sistema</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>Scritto dal modello linguistico su questo computer</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>tutto il giorno</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>rifiutato</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libero</translation>
    </message>
    <message>
        <source>location</source>
        <translation>luogo</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>forse</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>rispondi</translation>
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
        <translation>%1% sopra la media</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>%1% sotto la media</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Media giornaliera</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sessione di concentrazione</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Obiettivo %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Blocco successivo</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>Niente in programma</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>Nella tua media</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Concentrazione totale</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>%1 min di concentrazione · %2 min di pausa</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Basta per ora</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Termina blocco</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>Rapporto concentrazione…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>Mi sono distratto</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>Mostra nel calendario</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>Salta fase</translation>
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
        <translation>Pausa finita!</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>Concentrazione completata!</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Blocco di concentrazione terminato</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>Ottimo lavoro! Fai una pausa di %1 minuti.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Prossimo: %1 alle %2</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Inizia pausa</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Avvia concentrazione</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>È ora di concentrarsi. %n minuto davanti a te.</numerusform>
            <numerusform>È ora di concentrarsi. %n minuti davanti a te.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%1 alle %2 · %3 liberi</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>Rientra in %1 min prima di %2</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Libero fino alle %1</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1 min oltre</translation>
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
        <translation>Restano %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>Restano %1 di pausa, termina alle %2</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>Restano %1 di concentrazione, termina alle %2</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 oltre</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — completata?</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>Torna alla concentrazione</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Pausa finita</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Basta per ora</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>Termina alle %1 — poi %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Concentrazione terminata</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>Adesso · in pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>In pausa · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>In pausa · il blocco termina comunque alle %1</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>In pausa, restano %1 di pausa</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>In pausa, restano %1 di concentrazione</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>Pronto a tornare?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Inizia pausa</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Avvia concentrazione</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>Fino alle %1 · giro %2 di %3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>Fino alle %1 · poi pausa di %2 min</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>Fino alle %1 · poi concentrazione %2 min</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>E adesso?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Non consentire</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu può suggerire invitati e mostrarne le foto dalla rubrica che hai scelto. Le schede restano su questo computer.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>Usare la tua rubrica?</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>Calendario: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Si sovrappone a %1</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>Si sovrappone a %1 +%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>Analisi non riuscita — premi Ctrl+Shift+Return per l&apos;editor completo</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>Copia rapporto</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Sperimentale</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Esporta rapporto</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu non è riuscito a scrivere il file. Controlla che la cartella esista ancora e che tu possa salvarvi file, poi riprova.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Testo semplice (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>Registrazione della reattività</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>Non è stato possibile salvare il rapporto</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>Motore di rendering della settimana:</translation>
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
        <translation>Personalizza nelle impostazioni…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>Trascina per dare più spazio a un widget</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>Trascina per ridimensionare · doppio clic per uniformarli</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>Nascondi widget</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Sposta widget</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>Nessun widget attivo</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>Ridimensiona widget</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>Questo widget è già in fondo.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>Questo widget è già in cima.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>Ricerca dal %1 al %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>tutto il giorno</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 precedenti</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>Altri %1</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Blocco di concentrazione</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videochiamata</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>tutto il giorno</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>ogni giorno, altri %1</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>rifiutato</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>ogni 2 settimane, altri %1</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>forse</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>ogni mese, altri %1</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>rispondi</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>ogni settimana, altri %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>Avvisi per eventi, inviti e l&apos;ora di partire.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>Sessioni di concentrazione, pause e la modalità concentrazione del desktop.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Quali calendari mostra Orvu e come iniziano i nuovi eventi.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>I tuoi elenchi attività e come le attività compaiono nel calendario.</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Collega Google Calendar</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>I calendari collegati appariranno qui.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>Impossibile collegare Google Calendar</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>Completa l&apos;accesso a Google nel browser. Orvu prosegue qui quando hai finito.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Nessun account Google collegato</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>In attesa dell&apos;accesso…</translation>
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
        <translation>(Senza titolo)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Cambia orario…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>La modalità demo mostra attività fittizie: non si possono aprire in Google Tasks.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Blocco di concentrazione</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google non ha ancora assegnato una pagina a questa attività in Google Tasks.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Segna come non completata</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>Sposta attività</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Apri blocco</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Apri attività</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Apri in Google Tasks</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Rimuovi blocco</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Rimuovi orario</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Imposta orario…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>Orario dell&apos;attività</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Non è stato possibile salvare l&apos;orario di «%1».</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Questo orario è conservato in Orvu. Google Tasks memorizza solo le date.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>Questo orario resta in Orvu. Google Tasks memorizza solo la data, quindi altrove l&apos;attività appare ancora come di tutto il giorno.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Non è stato possibile salvare «%1», quindi non è stato inviato nulla a Google.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>Impossibile inviare %1 a Google. Orvu continua a riprovare.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>Una modifica di un&apos;attività</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Non è stato possibile salvare l&apos;orario di «%1».</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Non è stato possibile salvare «%1», quindi non è stato inviato nulla a Google.</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>Altri %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n in scadenza oggi</numerusform>
            <numerusform>%n in scadenza oggi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>%n da recuperare</numerusform>
            <numerusform>%n da recuperare</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Aggiungi un&apos;attività</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Cambia orario…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>Impossibile aggiungere l&apos;attività.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Eliminare questa attività?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>Blocco di concentrazione </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Concentrati su questa attività</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Segna come non completata</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Sposta…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nessuna scadenza</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Apri blocco</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Apri in Google Tasks</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Pianifica…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Imposta orario…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Avvia ora</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Interrompi blocco di concentrazione</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>Impossibile leggere le tue attività al momento. Orvu riproverà.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>da %1</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>da oggi</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>da ieri</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%1 min per arrivare a %2 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Ora di partire</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>Viaggio verso %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>Crea evento</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Elimina evento</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>Elimina evento ricorrente</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>Elimina questo e i successivi</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifica evento</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Modifica attività</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>Modifica questo e i successivi</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Sposta evento</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 e %2 si sovrappongono alle %3</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>Evento di tutto il giorno</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>Termina tra %1 min</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>Termina tra %1 min — Prossimo: %2 alle %3</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>Conflitto di orario</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>Inizia tra 1 minuto — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>videochiamata</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>Altri %n</numerusform>
            <numerusform>Altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>Nessun evento oggi</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>Nessun evento domani</translation>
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
        <translation>TUTTO IL GIORNO</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>DOMANI</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>Un calendario mensile con gli eventi in arrivo sotto.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Rapporto concentrazione</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>Mese + agenda</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Gli eventi di oggi e domani a colpo d&apos;occhio.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>Il tempo di concentrazione di oggi, il tuo obiettivo e il prossimo blocco di concentrazione.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>Il tuo tempo di concentrazione di questa settimana o di oggi a colpo d&apos;occhio.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>Apri Orvu una volta per caricare il tuo calendario.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>Videochiamata</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>Un calendario che ti aiuta a pianificare, concentrarti e portare a termine.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Informazioni su Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Indirizzo email</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>Gli inviti inviati a questi indirizzi sono considerati tuoi.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>Altri indirizzi email per %1</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>Rimuovi indirizzo</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>Gli account demo non possono essere rimossi</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>Concedi le nuove autorizzazioni Google che mancano a questo account</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Ricollega</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Rimuovi account</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>Rimozione dell&apos;account</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>Rinomina account</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Salva nome</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>Account rimosso</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>Account e dati eliminati</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Aggiungi account</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>Collega prima un account Google.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>Impossibile eliminare account e dati</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>Impossibile rimuovere l&apos;account</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>Elimina account e dati</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>Elimina account e dati…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>Eliminare account e dati?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>La modalità demo mostra account fittizi: non è possibile aggiungere account.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>La modalità demo mostra account fittizi: non c&apos;è nulla da eliminare.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Account Google</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>L&apos;accesso a Google non è ancora configurato: aggiungi il tuo client Google qui sotto.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>Nessun account collegato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu si collega direttamente alle API di Google Calendar, Zoom e Microsoft Graph. Le tue credenziali sono conservate in modo sicuro nel portachiavi.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu si è disconnesso da tutti gli account e ha eliminato i dati del calendario memorizzati su questo computer.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu disconnetterà %1 e rimuoverà i suoi dati locali del calendario da questo computer. Nulla verrà eliminato da Google Calendar.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu disconnetterà tutti gli account collegati, revocherà il proprio accesso ai tuoi account Google ed eliminerà tutti i dati del calendario memorizzati su questo computer. Le modifiche non sincronizzate andranno perse. Nulla verrà eliminato da Google Calendar.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Rimuovi account</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>Rimuovere l&apos;account?</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>Richiedi l&apos;eliminazione dei dati memorizzati sui nostri server</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>Il tuo client Google</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>Riunioni Zoom</translation>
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
        <translation>Aggiungi fuso orario</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>Sposta giù il fuso orario</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>Sposta su il fuso orario</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>Rimuovi fuso orario</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>Mostra i dettagli dell&apos;evento</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Pianifica un blocco di concentrazione</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>Configura agenda</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Intervallo di date</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>Apri Orvu una volta per elencare qui i tuoi calendari.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>Mostra eventi di tutto il giorno</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>Calendario non disponibile</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>Se non ne è selezionato nessuno, il widget mostra tutti i calendari.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>Mostra i dettagli dell&apos;evento</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Pianifica un blocco di concentrazione</translation>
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
        <translation>Niente di pianificato</translation>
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
        <translation>Apri nella vista giorno</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>Sessione di concentrazione</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>Nessun evento</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>Classica</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderna</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu non può usare la tua posizione, quindi non può dirti quando partire per i tuoi eventi. Puoi consentire a Orvu l&apos;accesso alla posizione nelle impostazioni della privacy del sistema.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>Il tempo di viaggio non è disponibile</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n invitato</numerusform>
            <numerusform>%n invitati</numerusform>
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
        <translation>Microsoft non è configurato in questa installazione.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>Zoom non è configurato in questa installazione.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>Aggiungi un invitato per vederne la disponibilità.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Disponibilità</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>Impossibile verificare la disponibilità senza un account collegato.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>Impossibile determinare il giorno da controllare.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>Tutti i partecipanti obbligatori sono liberi</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>Le corsie grigie indicano che il calendario di questa persona non è visibile per te.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>Caricamento della disponibilità…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>Nessun orario va bene per tutti nell&apos;orario di lavoro di oggi.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Orari suggeriti</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facoltativo</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>invitati facoltativi occupati: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>sconosciuto</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>Rifinitura non riuscita — elenco grezzo mostrato</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Recupero…</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>Genera disponibilità</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>Genera fasce libere da condividere</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>Fascia minima</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Nessun account Google collegato</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>Nessuna fascia libera trovata nell&apos;intervallo selezionato.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Rifinisci</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Rifinito</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Rifinitura…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Grezzo</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>Condividi disponibilità</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ Copiato!</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>Blocca evento in «%1»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>Includi dettagli</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>Mostra come occupato</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>Puoi scegliere di mostrare solo «Occupato» o includere tutti i dettagli dell&apos;evento visibili agli altri.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>Altri %1</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>tutto il giorno</translation>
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
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>Consenti avvisi per %1</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>Consenti gli avvisi degli eventi di questo calendario.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>Mostra %1 nell&apos;agenda</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>Mostra %1 nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>Mostra gli eventi di questo calendario nell&apos;agenda della barra laterale.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>Mostra gli eventi di questo calendario nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>Sincronizza %1 in Orvu</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Area di notifica</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>Attiva la sincronizzazione in Orvu per modificare questa impostazione.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>Usa in Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>%1 modifiche in attesa di Google</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 modifica in attesa di Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>Caricamento della cronologia…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Non in linea</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Sincronizzazione non riuscita</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>Tocca per chiudere</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>Le modifiche sono conservate su questo computer e vengono inviate a Google quando è raggiungibile.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>Impossibile leggere le impostazioni da Google. Potrebbe essere necessario che l&apos;account conceda di nuovo l&apos;autorizzazione a Orvu.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar è impostato su %1; questo computer è su %2. Orvu segue questo computer.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>Impossibile leggere i tuoi calendari al momento. Orvu riproverà.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12 ore (AM/PM)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 giorni</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 giorni (lun–ven)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>Aggiungi Google Meet ai nuovi eventi</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>Impostazioni predefinite del calendario</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Vista calendario</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>Durata predefinita degli eventi</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>Attenua eventi passati</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>Gli eventi che hai rifiutato restano nella griglia, attenuati e barrati.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Hours shown at a time</source>
        <translation>Ore mostrate alla volta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Importa impostazioni da Google</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>Inviti e rifiutati</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>Mantieni la posizione nella sequenza temporale durante la navigazione</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>Zoom manuale</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>Nuovi eventi creati in</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>Ancora nessun calendario sincronizzato</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Nessun calendario modificabile</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>Pizzicare il calendario riporta allo zoom manuale.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>Imposta i valori predefiniti del calendario, regola la vista calendario e scegli dove usare ciascun calendario.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>Mostra eventi rifiutati</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>Mostra gli inviti in attesa di risposta</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Mostra numeri delle settimane</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Fusi orari</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Sequenza temporale</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>La settimana inizia di</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>Giorni della vista settimana</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>Contatti su questo computer</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Contatti Google</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Scegli un momento qualsiasi fino a quattro settimane prima dell&apos;evento.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Avviso personalizzato</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>Scarta i cursori di sincronizzazione e scarica di nuovo ogni calendario da Google. I tuoi eventi locali restano al loro posto.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Ogni minuto</numerusform>
            <numerusform>Ogni %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>Scarica le ultime modifiche a calendari ed eventi.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>Forza la risincronizzazione di tutti i calendari</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>Ultima azione completata</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Ultima sincronizzazione riuscita</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>Aggiornamenti in tempo reale con ripiego ogni 30 minuti</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Non ancora sincronizzato</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>Verrà rimossa solo la copia locale dei tuoi eventi. Nulla verrà eliminato da Google Calendar. I tuoi account, le preferenze e gli inviti rifiutati resteranno. Orvu eseguirà poi una sincronizzazione completa e riprogrammerà gli avvisi imminenti.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu aggiornerà gli eventi recenti e in arrivo dei calendari attivi in Orvu.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>Ricostruisci cache</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>Ricostruisci la cache locale del calendario</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>Ricostruire la cache locale del calendario?</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>Ricostruzione della cache…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>Ricostruzione…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>Ricostruisci…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Aggiorna gli eventi recenti e in arrivo dei calendari attivi in Orvu.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>Ricarica cronologia eventi</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>Ricaricare la cronologia degli eventi?</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>Ricarica cronologia</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>Ricaricamento della cronologia…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>Ricaricamento…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>Ricarica…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>Sostituisci la copia locale degli eventi ed esegui poi una sincronizzazione completa.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>Risincronizzazione di tutti i calendari…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>Risincronizzazione…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>Risincronizza…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>Vedi cosa sa la sincronizzazione di ogni calendario e copia un rapporto per l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>Sincronizzazione impostazioni</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Diagnostica sincronizzazione</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>Intervallo di sincronizzazione</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>La sincronizzazione richiede attenzione</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizzazione…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>Modalità di aggiornamento</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Elaborazione…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>È già in corso un&apos;altra operazione sui dati.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>I dati del calendario sono ancora in preparazione.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>Collega un account di calendario per usare le operazioni sui dati.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Connettiti a Internet e riprova.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>Le operazioni sui dati non sono disponibili in modalità demo.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>Completa la configurazione iniziale prima di usare le operazioni sui dati.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>L&apos;operazione sui dati non è stata completata.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>S%1</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>Diagnostica disattivata</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>Avvio del test di arresto anomalo della diagnostica</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>Test di blocco della diagnostica completato; controlla %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>Avvio del test di blocco della diagnostica</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>Aggiungi avviso</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>Gli avvisi personalizzati sostituiscono quelli predefiniti del calendario con gli avvisi predefiniti attuali più le tue aggiunte.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizzato…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Rimuovi avviso</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Usa predefinito del calendario</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>Rifiuta automaticamente le riunioni</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Messaggio di rifiuto</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>Non disturbare in Google Chat</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>Riunioni nuove ed esistenti</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>Solo nuove riunioni</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Scegli un momento qualsiasi fino a quattro settimane prima dell&apos;evento.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Avviso personalizzato</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Aggiungi descrizione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Modifica descrizione</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>Modifica autorizzazioni degli invitati</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>Autorizzazioni degli invitati</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Invita altri</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>Invitare altri · Vedere l&apos;elenco degli invitati</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Modifica evento</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Vedi elenco invitati</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>Aggiungi luogo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Luogo</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>Aggiungi persone o una sala</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>Trova un orario</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>Segna come facoltativo</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>Partecipante facoltativo</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>Partecipanti e sale</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Sale</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n occorrenza</numerusform>
            <numerusform>%n occorrenze</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Dopo…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>La regola personalizzata di Google viene mantenuta</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizzato…</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data di fine</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Occorrenze</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>In data</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Ripeti il</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Visibilità predefinita</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privato</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pubblico</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilità</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>Aggiungi videoconferenza</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Collega Microsoft (lavoro/scuola)</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>Collega Microsoft (lavoro/scuola) per %1 per creare e sincronizzare automaticamente le riunioni Teams.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Collega Zoom</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>Collega Zoom per %1 per creare e sincronizzare automaticamente le riunioni Zoom.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>Link della riunione</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>Scegli un luogo</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nome del luogo</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Nome dell&apos;ufficio (facoltativo)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>Tutti gli eventi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>Non notificare</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>Avvisare i partecipanti del cambio di orario?</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>Avvisare i partecipanti di questa modifica?</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>Avvisare i partecipanti di questa eliminazione?</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>Invia + messaggio…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>Invia notifiche</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>Questo evento e i successivi</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Solo questo evento</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Questo è un evento ricorrente</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>Descrizione dell&apos;evento</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostra altro</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>Riepilogo della descrizione dell&apos;evento</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>In breve</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Partecipa alla chiamata %1</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID riunione</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Codice di accesso</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>Anche in %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>Bloccato in %1</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Creato da %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>Rifiuta i conflitti esistenti e nuovi</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>Rifiuta i nuovi conflitti</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>Non rifiuta i conflitti</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo di concentrazione</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Da Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>Apri in Gmail</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>Apri origine</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fuori sede</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>Evento ricorrente</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Luogo di lavoro</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>Altri %1</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>Tutti gli eventi della serie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Rispondi all&apos;evento ricorrente</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Solo questo evento</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>Rispondi «%1» all&apos;invito all&apos;evento</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>Partecipi?</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>Aggiungi una data</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Aggiungi ora</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>Tutti gli eventi della serie</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Applicare le modifiche solo a questa occorrenza o a ogni evento della serie? La serie mantiene il suo giorno; vengono riportati solo l&apos;orario e la durata modificati.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Compleanno</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Collega Google Calendar</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>Collega un account Google per aggiungere eventi</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Impossibile aggiornare la serie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Visibilità predefinita</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Modifica evento</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>Modifica le opzioni del calendario e dell&apos;evento</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Modifica data e ora</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>Fuso orario di fine</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo di concentrazione</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Da Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks memorizza solo la data. Assegna un orario all&apos;attività in Orvu dal suo chip nella griglia.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>Ancora nessun elenco attività</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fuori sede</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privato</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pubblico</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>Le modifiche a Ripetizione e Fine riguardano l&apos;intera serie. Scegli Tutti gli eventi della serie, oppure annulla e ripristina la modifica della ricorrenza.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Richiede un account Google Workspace</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>Fuso orario di inizio</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Solo questo evento</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Questo è un evento ricorrente</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Luogo di lavoro</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Luogo di lavoro</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>Aggiungi titolo</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>Aggiungi un titolo o descrivi l&apos;evento</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>Compilato: %1</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>Dettagli dell&apos;evento compilati dalla descrizione. È possibile annullare.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>Compilazione: %1…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Premi Invio per compilare i dettagli</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Premi Invio per compilare i dettagli dell&apos;evento dal titolo</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>Ripristina i valori precedenti all&apos;applicazione della descrizione</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>calendario</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>data e ora</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>invitati</translation>
    </message>
    <message>
        <source>location</source>
        <translation>luogo</translation>
    </message>
    <message>
        <source>title</source>
        <translation>titolo</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>videochiamata</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>Apri %1 sulla mappa</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>Tutti i fusi orari</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>Nessun fuso orario corrispondente</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Suggeriti</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>Cerca città o fuso orario</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>Usa un fuso orario di fine diverso…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>Trascina su più giorni per pianificare la concentrazione</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: Non disturbare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>Nuovi blocchi di concentrazione</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>Nessun tempo libero in questo intervallo</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Avvia il Pomodoro automaticamente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanHost</name>
    <message>
        <source>Stop planning Focus time</source>
        <translation>Smetti di pianificare tempo di concentrazione</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>Per calendario</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>%1 di pausa</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>%1 di concentrazione</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>%1% sopra la tua media di 7 giorni</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>%1% sotto la tua media di 7 giorni</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>Rientrato %1×</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Media giornaliera</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Interruzioni</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>Ancora nessuna media di 7 giorni</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Nessun calendario</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>Uguale alla tua media di 7 giorni</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>Sessioni di questo computer.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>Sessioni dei tuoi dispositivi.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Attività completate</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Concentrazione totale</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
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
        <translation>Uno script non è tuo o è scrivibile da altri</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>Categorie bloccate</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>Scegli quanto durano una sessione di concentrazione e la sua pausa.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Cancella cronologia…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>Cancella la cronologia di concentrazione</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>Cancellare la cronologia di concentrazione?</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>%n sessione cancellata.</numerusform>
            <numerusform>%n sessioni cancellate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>Impossibile cancellare la cronologia di concentrazione</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>Impossibile aprire la cartella degli script</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Obiettivo giornaliero</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>Sincronizzazione concentrazione</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>Script trovati</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>Script mancanti</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>Come creare i due script</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>Invece di «~15 min».</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>Mantiene identiche le tue sessioni di concentrazione sui tuoi computer tramite una cartella che il tuo programma di sincronizzazione condivide tra loro.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>Esci…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>Minuti di concentrazione e di pausa. Puoi modificarla mentre il timer non è in esecuzione.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>Attivo, tramite «%1»</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Apri cartella degli script</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu non è riuscito a creare la cartella per i suoi script.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Mettere in pausa Orvu completa la sessione Raycast; riprendere ne avvia una nuova.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>Categorie Raycast da bloccare, separate da virgole. Lascia vuoto per usare le impostazioni di Raycast Focus.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>Rimuove le sessioni di concentrazione dal rapporto concentrazione e dai widget su tutti i tuoi dispositivi.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Configura…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>Mostra l&apos;orario esatto</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Avvia Raycast Focus con la concentrazione di Orvu</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>Interrompere la sincronizzazione delle sessioni di concentrazione?</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>Sincronizzazione tra computer</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>Sincronizzazione non disponibile</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>Concentrazione di sistema</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>Il tempo di concentrazione che punti a raggiungere ogni giorno. Il widget Concentrazione mostra i tuoi progressi.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>La sincronizzazione in «%1» è stata riavviata su un altro computer. Esci, poi unisciti con il nuovo codice di configurazione.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Questa operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>Questo computer dimentica la chiave della cartella. La cartella e gli altri tuoi computer mantengono le loro sessioni; puoi unirti di nuovo con il codice di configurazione.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>Questo computer non ha una chiave per «%1». Esci, poi unisciti con il codice di configurazione.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>Tramite «%1»</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>Attiva una modalità concentrazione durante le sessioni di concentrazione</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>In attesa che «%1» arrivi dal tuo programma di sincronizzazione</translation>
    </message>
    <message>
        <source>social, gaming</source>
        <translation>social, giochi</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSyncSetupDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>Scegli una cartella che il tuo programma di sincronizzazione mantiene identica su tutti i tuoi computer. Orvu vi conserva le sue sessioni di concentrazione, cifrate con una chiave che solo i tuoi computer conoscono.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>Scegli la cartella sincronizzata</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Cartella: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>Unisciti alla sincronizzazione della concentrazione di un altro computer</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Nessuna cartella scelta</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu non è riuscito a conservare la chiave nel portachiavi. Sblocca il portachiavi e riprova.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu non è riuscito a configurare la sincronizzazione della concentrazione in questa cartella. Controlla che la cartella sia scrivibile e che il portachiavi sia sbloccato, poi riprova.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>Configura sincronizzazione concentrazione</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Codice di configurazione</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>Avvia una nuova sincronizzazione della concentrazione in questa cartella</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>Ricomincia in questa cartella</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>Sincronizza le sessioni di concentrazione tramite una cartella</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>Questa cartella contiene già una sincronizzazione della concentrazione: ricominciare la reimposta su ogni computer.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>Questa cartella non contiene ancora una sincronizzazione della concentrazione. Avviane una su un altro computer, o attendi che il tuo programma di sincronizzazione abbia portato qui la cartella.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>Questo codice di configurazione non corrisponde alla sincronizzazione della concentrazione in questa cartella. Controlla il codice e riprova.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>Digita questo codice su ciascuno degli altri tuoi computer per unirli. Viene mostrato solo ora: copialo o annotalo prima di chiudere questa finestra. Un codice perso non può essere recuperato; in quel caso la sincronizzazione viene riavviata.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>Il tuo codice di configurazione</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Alcuni conteggi anonimi (nessun IP, nessun account, nessun dato del calendario). Disattivato per impostazione predefinita.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>Applica il tema dell&apos;app ai widget</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Scegli l&apos;aspetto di Orvu e come appare nell&apos;area di notifica e sulla sua icona.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Segnalazioni di arresti anomali e blocchi senza account, nome del dispositivo o dati del calendario. Disattivato per impostazione predefinita.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>Personalizza barra laterale destra</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Personalizza…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>I suggerimenti di invitati e gli avatar usano sempre i tuoi contatti Google. Disattiva questa opzione per tenere Orvu fuori dalla rubrica di sistema.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>Se data e conto alla rovescia sono entrambi disattivati, Orvu non compare nell&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu non è riuscito a modificare la voce di avvio all&apos;accesso. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu mantiene aggiornata questa icona, anche quando è chiuso.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu mostra questa icona quando è aperto. Quando Orvu è chiuso, il desktop mostra l&apos;icona Moderna.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>I promemoria arrivano anche quando nessuna finestra di Orvu è aperta.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>Riavvia Orvu per applicare il cambio di lingua.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>Barra laterale destra</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Esegui in background all&apos;accesso</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Invia segnalazioni di arresto anomalo</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Condividi conteggi di utilizzo anonimi</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>Mostra Orvu nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>Mostra il conto alla rovescia al prossimo evento</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>Mostra giorno e data</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>Mostra il titolo dell&apos;evento con il conto alla rovescia</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>Mostra la data di oggi sull&apos;icona</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>Area di notifica e icona</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>Tipografia e lingua</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>Usa i contatti di questo computer</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>Usa aggiornamenti del calendario in tempo reale</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>Se disattivato, i widget seguono l&apos;aspetto del sistema. La tinta del desktop usa sempre i colori di sistema per la leggibilità.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget</translation>
    </message>
</context>
<context>
    <name>orvu::GoToDatePanel</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>Un ID client termina con «.apps.googleusercontent.com».</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>Un client secret è composto da 16 a 128 lettere, cifre, «-» e «_».</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Client secret</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Inserisci l&apos;ID client e il client secret come li mostra la console cloud di Google.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu non è riuscito a leggere le impostazioni del client esistenti, quindi non ha modificato nulla.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu non è riuscito a salvare il client. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu ha salvato il client ma non è riuscito a rileggerlo.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>Questa copia di Orvu non include un client Google per l&apos;accesso. Puoi usarne uno tuo: crea un client OAuth di tipo «App desktop» nella console cloud di Google e inserisci qui il suo ID client e il client secret. Orvu li conserva nelle tue impostazioni, leggibili solo da te.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>Usa questo client</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 e %Ln altro</numerusform>
            <numerusform>%1 e altri %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln voce annulla occorrenze di eventi ricorrenti non presenti in questa importazione; per essa non è stato aggiunto nulla.</numerusform>
            <numerusform>%Ln voci annullano occorrenze di eventi ricorrenti non presenti in questa importazione; per esse non è stato aggiunto nulla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln voce modifica occorrenze di eventi ricorrenti non presenti in questa importazione; è stata aggiunta come evento a sé.</numerusform>
            <numerusform>%Ln voci modificano occorrenze di eventi ricorrenti non presenti in questa importazione; sono state aggiunte come eventi a sé.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>Un file termina a metà di una voce, che non è stata importata.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>Un file che non è stato possibile leggere non è stato importato.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>Un file con una voce più grande di 1 MB non è stato importato.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>Aggiunto %L1 evento su %Ln a %2 prima dell&apos;interruzione dell&apos;importazione.</numerusform>
            <numerusform>Aggiunti %L1 eventi su %Ln a %2 prima dell&apos;interruzione dell&apos;importazione.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>Aggiunto %L1 evento su %Ln a %2; l&apos;importazione è stata annullata.</numerusform>
            <numerusform>Aggiunti %L1 eventi su %Ln a %2; l&apos;importazione è stata annullata.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>%Ln evento aggiunto a %1.</numerusform>
            <numerusform>%Ln eventi aggiunti a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>File di calendario (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Scegli un calendario che Orvu può modificare.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Collega o attiva un calendario che Orvu può modificare, poi riprova.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>Impossibile importare il file .ics</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>Gli eventi contrassegnati come annullati non sono stati importati.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>Importa file .ics</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>File .ics importato</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>Una voce annulla un&apos;occorrenza di un evento ricorrente non presente in questa importazione; per essa non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>Una voce modifica un&apos;occorrenza di un evento ricorrente non presente in questa importazione; è stata aggiunta come evento a sé.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>Sono stati importati solo i primi 10.000 eventi.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu non è riuscito a salvare gli eventi importati. Riprova.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>Alcuni eventi compaiono più volte; è stata importata solo la copia più recente di ciascuno.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>Non è stato possibile importare alcune regole di ripetizione, promemoria o invitati.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>Questi eventi ricorrenti non sono stati importati perché il loro fuso orario non corrisponde a nessuno di quelli noti a Google Calendar: %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Impossibile leggere questo file.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>Questo file non contiene eventi di calendario supportati.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>Questo file contiene una voce più grande di 1 MB, oltre il limite di importazione di Orvu.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>Questo file contiene solo eventi annullati, che non vengono importati.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>Questo file è più grande di 10 MB, oltre il limite di importazione di Orvu.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>Questo evento ricorrente non è stato importato perché il suo fuso orario non corrisponde a nessuno di quelli noti a Google Calendar: %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>«%1» da %2</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>Scegli dove aggiungere gli eventi di questo file .ics.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>Importa eventi del calendario</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importa in</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>Aggiunto %L1 evento su %Ln</numerusform>
            <numerusform>Aggiunti %L1 eventi su %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>Importazione degli eventi del calendario</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>Interruzione dopo gli eventi in fase di aggiunta…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Aggiungi avviso</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>Predefinito del calendario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Scegli un momento qualsiasi fino a quattro settimane prima dell&apos;evento.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizzato…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>Nessun avviso</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Usa predefinito del calendario</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>Partecipi?</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: Non disturbare</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>Rifiuta riunioni</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Messaggio di rifiuto</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Quali</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 richiede un calendario Google principale modificabile.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Mostra come</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilità</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>Aggiungi ora</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Modifica data e ora</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>Fuso di fine</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>Fuso di inizio</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Aggiungi descrizione</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Modifica descrizione</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostra meno</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostra altro</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDraftHeader</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>Aggiungi persone o sale</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>Trova un orario</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Invitati</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>Gli invitati possono</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Invita altri</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Modifica evento</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>Proponi nuovo orario…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Vedi elenco invitati</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>Conservato su questo computer. Fai clic per inviarlo ora.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>Non salvato — Riprova</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>Titolo obbligatorio</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>In attesa di Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>Aggiungi luogo</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>Inserisci un link valido</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>Luogo e video</translation>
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
        <translation>L&apos;accesso ai contatti è disattivato</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Impossibile aggiornare la serie</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Puoi continuare ad aggiungere invitati manualmente o attivare i contatti per Orvu nelle impostazioni.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n occorrenza</numerusform>
            <numerusform>%n occorrenze</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Dopo…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>La regola personalizzata di Google viene mantenuta</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data di fine</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Occorrenze</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>In data</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Ripeti il</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>Intestazione</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>Aggiungi una data</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Aggiungi note</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Rimuovi data</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>Aggiungi un titolo o descrivi l&apos;evento</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>Nome del luogo</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Nome dell&apos;ufficio (facoltativo)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks memorizza solo una data di scadenza — la sua API non può registrare un orario. L&apos;orario appena impostato viene conservato da Orvu su questo computer, quindi l&apos;attività appare ancora come di tutto il giorno in Google Calendar e sugli altri dispositivi.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>Gli orari delle attività restano in Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>Il file che contiene i dati del calendario è danneggiato. Orvu può ripristinare l&apos;ultimo backup, oppure mettere da parte il file danneggiato e ricominciare da zero; il file danneggiato viene conservato in entrambi i casi.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>Calendari</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Inviti</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nuovo evento</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>Nuovo evento (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Pianifica tempo di concentrazione</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>Pianifica tempo di concentrazione (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>Aggiorna (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>Cerca (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>Mostra/nascondi barra laterale destra</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Collega Microsoft (lavoro/scuola)</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Collega Zoom</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non collegato</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>Modalità %1</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>TUTTO IL GIORNO</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Tutto il giorno</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Partecipa alla chiamata %1</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>Nessun evento in arrivo</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Esci da Orvu</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Reimposta timer</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>Passa alla sessione successiva</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>Avvio di Orvu…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Avanzamento del timer</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>In arrivo %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>Menu di Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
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
        <translation>Azione non riuscita.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Nome del calendario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Nuovo calendario</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>Un avviso poco prima della fine di una riunione, per chiudere in tempo.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Aggiungi avviso</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>Avviso prima della fine</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>Avvisi su questo dispositivo</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>Eventi di tutto il giorno</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>Un invito a cui non hai risposto resta silenzioso finché non lo accetti.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>Badge dell&apos;icona</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>Badge dell&apos;icona cancellato. Le notifiche programmate e consegnate non sono state rimosse.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chiamate</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Controlla di nuovo</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>Scegli avvisi degli eventi, promemoria delle riunioni, inviti, conflitti e il badge dell&apos;icona.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>Cancella badge delle notifiche</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>Crea margini di viaggio per gli eventi con un luogo e avvisa quando è ora di partire.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizzato…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>Avvisi predefiniti</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>Gli avvisi degli eventi compaiono quando il servizio di notifica del desktop è attivo.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>Avviso di fine riunione</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Riunioni</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>Nessun avviso per gli eventi con orario</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Nessun servizio di notifica attivo</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>Notifica i nuovi inviti</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>Notifica i conflitti di orario</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>Avvisa solo per gli eventi a cui hai risposto</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Rimuovi avviso</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>Avviso per evento con orario</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Tempo di viaggio</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>Fino a cinque avvisi. Si applicano agli eventi con orario senza un promemoria specifico.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>Usa questa opzione per ricevere gli avvisi su un solo dispositivo.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>Le videochiamate mostrano sempre un avviso 1 minuto prima.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>Non in linea — le modifiche verranno sincronizzate quando tornerai in linea.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licenze open source</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Termina blocco</translation>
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
            <numerusform>Aggiungi %n minuto</numerusform>
            <numerusform>Aggiungi %n minuti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>Durata concentrazione</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>Blocco di concentrazione iniziato: %1. Passare a questo?</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>Libera</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>Liberare il resto del blocco?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Mantieni attuale</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Passa</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>Blocco spostato</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>Blocco rimosso</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>Scegli una delle durate 5/1, 15/3, 25/5 o 45/15.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>Prolunga di %1-%n minuto.</numerusform>
            <numerusform>Prolunga di %1-%n minuti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>Concentrazione da %1 a %n minuto.</numerusform>
            <numerusform>Concentrazione da %1 a %n minuti.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>La durata cambia solo mentre il timer è fermo.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>Il timer è in esecuzione o in pausa.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>Non c&apos;è alcuna fase da prolungare.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>Basta per ora</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Concentrazione per</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>Se sei in flusso, continua.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>fino a %1</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Pausa finita</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Concentrazione %1 min</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Concentrazione terminata</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Sincronizzazione sospesa per il limite di richieste di Google. Ripresa tra %1 s.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — Rapporto sulla reattività</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>Ispettore</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Pianifica tempo di concentrazione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget</translation>
    </message>
</context>
<context>
    <name>orvu::RightSidebarContentModifier</name>
    <message>
        <source>Focus report</source>
        <translation>Rapporto concentrazione</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>Non chiedere più per %1</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Google Tasks, sale riunioni e disponibilità richiedono autorizzazioni che questi account non hanno ancora concesso: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>Nuove autorizzazioni Google necessarie</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  Fai clic per ricollegare.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Controlla l&apos;ortografia o prova una nuova ricerca.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>Impossibile leggere gli eventi al momento. Orvu riproverà.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Nessun risultato per «%1»</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>Cerca eventi…</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>Titoli, luoghi e note, da un anno prima a un anno dopo.</translation>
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
            <numerusform>%n passato</numerusform>
            <numerusform>%n passati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n in arrivo</numerusform>
            <numerusform>%n in arrivo</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>Passati · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Mostra altri %1</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Espanso</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>Aggiungi un programma o uno script chiamato esattamente &lt;b&gt;«orvu Focus On»&lt;/b&gt; che attiva la tua modalità Concentrazione.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>Aggiungine un secondo chiamato esattamente &lt;b&gt;«orvu Focus Off»&lt;/b&gt; che la disattiva.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>Crea due script</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>Rendili entrambi eseguibili e scrivibili solo da te.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Apri cartella degli script</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>Apri la cartella degli script.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu li esegue in background per cambiare la tua modalità Concentrazione. Durante una sessione di concentrazione attiva anche il «Non disturbare» del desktop.</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Espanso</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>Altro sotto</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>Scegli quali widget mostra la barra laterale destra e in che ordine.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>Disposizione predefinita</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>Timer di concentrazione e pausa con anello di avanzamento.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>Le attività di Google Tasks in scadenza oggi, con una casella da spuntare.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>I widget nascosti mantengono il loro posto: riattivandone uno torna dov&apos;era.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>Ripristina i widget originali e il loro ordine.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra laterale</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Gli eventi di oggi e domani a colpo d&apos;occhio.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsTableModel</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursore</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Ultima sincronizzazione</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Questa esecuzione</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>nel futuro</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>proprio ora</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ieri</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copia rapporto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>Nessun calendario è memorizzato su questo computer.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Diagnostica sincronizzazione</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>Ultima sincronizzazione riuscita</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Non ancora sincronizzato</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>Impostazioni, colori degli elenchi attività e nomi degli account vengono conservati, cifrati, nella cartella sincronizzata configurata per le sessioni di concentrazione, e uniti ogni volta che apri l&apos;app, così ogni computer che si è unito a quella cartella li condivide. Gli account Google restano nel portachiavi di ciascun computer: questa opzione non li riguarda.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>Sincronizza impostazioni ora</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Sincronizzazione non riuscita</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>Sincronizza le impostazioni tramite la cartella sincronizzata</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>Cartella sincronizzata non disponibile</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>Aggiungi una data</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks memorizza solo la data. Assegna un orario all&apos;attività in Orvu dal suo chip nella griglia.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Segna come non completata</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Non è stato possibile salvare «%1», quindi non è stato inviato nulla a Google.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>Aggiungi una data</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Aggiungi note</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>Elimina attività…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Elimina attività</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Eliminare questa attività?</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Segna come non completata</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Rimuovi data</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Attività</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>Aggiungi ora</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Blocco di concentrazione</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Rimuovi orario</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Questo orario è conservato in Orvu. Google Tasks memorizza solo le date.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>Impossibile leggere i tuoi elenchi attività al momento. Orvu riproverà.</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 minuti</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 minuti</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minuti</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Mostra sempre</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>Durata del blocco quando rilasciato sulla griglia</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Scegli quali elenchi di Google Tasks mostra Orvu, dove compaiono e cosa succede alle attività completate e scadute.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>Attività completate</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>Mantieni per una settimana</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>Sposta le attività scadute a oggi</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>Nuove attività aggiunte a</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>Ancora nessun elenco attività sincronizzato</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>Solo gli elenchi attivi mostrano le loro attività in Orvu.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>Mostra le attività nel calendario</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>Mostra le attività senza data</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>Impostazioni predefinite delle attività</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Elenchi attività</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>Colore dell&apos;attività</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Attività</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>Aggiungi fuso orario</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>Cambia fuso orario…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Fuso orario locale</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>Fuso orario %1, %2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>S%1</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Aggiungi widget</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Widget di Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>Modifica widget…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Rimuovi widget</translation>
    </message>
</context>
</TS>
