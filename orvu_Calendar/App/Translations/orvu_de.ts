<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>Die Kalenderdaten konnten nicht geändert werden. Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>Die Kalenderdaten sind gerade nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 früher</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 frei</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · noch %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · in %2</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · bis %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Fokusblock</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>Fokusblöcke konnten gerade nicht gelesen werden. Orvu versucht es erneut.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>Fokus · noch %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>Fokus · bis %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Frei bis %1</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>Frei bis morgen %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>Mit einer Aufgabe verknüpft</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Heute nichts weiter</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>Jetzt · noch %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Überschneidet sich mit %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Bis %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>Bis %1 · als Nächstes: %2 %3</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videoanruf</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>Heute &amp; Morgen</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>Nur heute</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1 Tag vorher (9:00 Uhr)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2 Tage vorher (9:00 Uhr)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>Am Tag des Termins (9:00 Uhr)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu schließt noch die beschädigten Kalenderdaten. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>5-Tage-Ansicht</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>7-Tage-Ansicht</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Über Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>5 Minuten hinzufügen</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Alle nach vorne bringen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>Kopieren Sie zuerst einen Termin oder etwas Text.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>Kopieren Sie zuerst etwas Text.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>Desktop-Widgets konnten nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Tagesansicht</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>Abgelehnte Termine</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Standardgröße</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>Ausgewählten Termin löschen</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>Desktop-Widgets…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>&amp;Termin</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>Termine dieses Kalenders können nicht ausgeschnitten werden.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>Termine dieses Kalenders können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>F&amp;okus</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>Termine suchen…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Fokusbericht</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>Gehe zu Datum…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>.ics-Datei importieren…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>Inspektor-Editor</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Discord beitreten</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>Nächster Besprechung beitreten</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Monatsansicht</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>Neuer Kalender…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>Nächster Zeitraum</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>Es läuft keine Fokussitzung.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nichts zum Wiederherstellen.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nichts zum Rückgängigmachen.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>Ausgewählten Termin öffnen</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu konnte seine Desktop-Widgets nicht starten. Versuchen Sie es erneut oder installieren Sie Orvu neu, falls dies weiterhin passiert.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>Vorheriger Zeitraum</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Orvu beenden</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>Widgets der rechten Seitenleiste</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>Fokusblock planen…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>„Alles auswählen“ funktioniert in einem Textfeld.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>Wählen Sie zuerst einen Termin aus.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>Wählen Sie zuerst einen Termin oder etwas Text aus.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>Wählen Sie zuerst etwas Text aus.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>Verfügbarkeit teilen…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Pause beginnen</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>Starten Sie zuerst eine Fokussitzung.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>Synchronisierungsdiagnose…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Wird synchronisiert…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>Die Rückfrage bietet im Fokusbereich 15 weitere Minuten an.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>Der Fokusblock wartet im Fokusbereich auf Ihre Antwort.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>Der Fokustimer läuft nicht in diesem Fenster.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>Die pausierte Phase hat noch ihre volle Länge.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>Es gibt keinen Text zum Auswählen.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>Diese Art von Termin kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>Diese Art von Termin kann nicht ausgeschnitten werden.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>Linke Seitenleiste ein/aus</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>Rechte Seitenleiste ein/aus</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Anfahrtszeit</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Wochenansicht</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbeitsort</translation>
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
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu kann beim Anmelden ohne Fenster starten, damit Terminerinnerungen auch dann ankommen, wenn es geschlossen ist.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Bei der Anmeldung im Hintergrund starten</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>Beim Anmelden im Hintergrund ausführen?</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>Ein ausgewählter Kalender gehört zu einem Konto, das nicht mehr verbunden ist. Verbinden Sie es erneut und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>Auf %1 konnte nicht zugegriffen werden. Verbinden Sie %2 erneut oder schalten Sie diesen Kalender in der Seitenleiste aus.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>Auf %n Kalender in %1 konnte nicht zugegriffen werden. Verbinden Sie dieses Google-Konto erneut oder schalten Sie diesen Kalender in der Seitenleiste aus.</numerusform>
            <numerusform>Auf %n Kalender in %1 konnte nicht zugegriffen werden. Verbinden Sie dieses Google-Konto erneut oder schalten Sie diese Kalender in der Seitenleiste aus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>Verfügbarkeit konnte nicht abgerufen werden. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>%1 konnte nicht einbezogen werden. Verbinden Sie dieses Google-Konto erneut und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Kein Google-Konto verbunden</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>Keine sichtbaren Kalender</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>Experimentelle Woche · Schreibgeschützt · Vereinfachte Terminkacheln; Aufgaben und zweite Zeitzone werden nicht angezeigt</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>Geburtstage</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>Der Kalender konnte nicht aus der Liste entfernt werden: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>Die Kalenderreihenfolge konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>Die entfernten Kalender konnten nicht angezeigt werden: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>Die Aufgabenliste konnte nicht aktualisiert werden: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>Standardkalender</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>Kalender löschen…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>Der Demomodus zeigt erfundene Kalender: Sie haben keine Einstellungen bei Google.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>Terminblockierung</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Google-Calendar-Einstellungen</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>Als Standardkalender festlegen</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu konnte die Änderung auf diesem Computer nicht speichern.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Aus Liste entfernen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>Alle Kalender anzeigen</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>Nur diesen Kalender anzeigen</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>Entfernte Kalender anzeigen</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>Die geteilte Farbe verwenden</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>Kalender löschen</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Einladungen</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>Dadurch werden der Kalender und alle seine Termine für alle, mit denen er geteilt ist, dauerhaft gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>Neuer Kalender</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>Ein-/Ausblenden</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>Datenvorgang fehlgeschlagen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>Jetzt abstürzen</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>3 Sekunden einfrieren</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>Die App reagiert absichtlich drei Sekunden lang nicht, damit %1 die Meldung von App-Hängern prüfen kann.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>Die App wird absichtlich beendet, damit %1 die Absturzbehandlung und Symbolauflösung prüfen kann.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>Diagnose-Testabsturz auslösen?</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>Diagnose-Testhänger auslösen?</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimentell</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>Großer Speicher: %1 Kalender, %2 Termine, %3 mit Teilnehmern, %4 wiederkehrend</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>Kein großer Speicher gezählt</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>Zählung großer Speicher aktualisieren</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>Reaktionsbericht anzeigen…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>Reaktionsaufzeichnung starten</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>Reaktionsaufzeichnung stoppen</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>Testabsturz auslösen…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>Testhänger auslösen…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>Wochendarstellung</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 erfordert einen bearbeitbaren primären Kalender in Google Calendar.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>Standardbenachrichtigungen des Kalenders</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Zugriff auf Kontakte ist aus</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Standardsichtbarkeit</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Keine Wiederholung</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Jedes Jahr</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>Zugriff auf den Standort ist aus</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>Keine Benachrichtigung</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>%n Minute vorher benachrichtigen</numerusform>
            <numerusform>%n Minuten vorher benachrichtigen</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>Zum Terminbeginn benachrichtigen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu kann auf diesem Computer gespeicherte Personen einbeziehen. Auch ohne diesen Zugriff können Sie jede E-Mail-Adresse eingeben oder Google-Vorschläge nutzen.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu verwendet Ihren aktuellen Standort, um abzuschätzen, wann Sie zu diesem Termin aufbrechen sollten.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Nicht im Büro</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>Einstellungen prüfen</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>Beginnt in %1 · endet in %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>Personen aus Kontakten vorschlagen</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>Der Termin wird trotzdem gespeichert. Sie können die Ortungsdienste für Orvu in den Einstellungen Ihrer Arbeitsumgebung aktivieren, wenn Sie Erinnerungen zum Aufbrechen möchten.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>Zeiten in %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>Erinnerungen zum Aufbrechen einschalten</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbeitsort</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Sie können Gäste weiterhin manuell hinzufügen oder Kontakte für Orvu in den Einstellungen aktivieren.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>Aktion fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Alle Termine</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>Im Kalender blockieren</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Kalenderfarbe</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>Termin erstellen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>E-Mail an Teilnehmer</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>Terminfarbe</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>In Kalender verschieben</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>Termin einfügen</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>Neue Zeit vorschlagen</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>Verspätung…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>Als normalen Termin anzeigen</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>Als Routine anzeigen</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>Dieser Termin</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>Dieser und zukünftige Termine</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Nicht mehr blockieren</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ Kalenderfarbe</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>Geburtstage</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>%1 zu der Zeit beschäftigt</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>Abgelehnt, weil ich nicht im Büro bin</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>Abgelehnt, weil ich mich konzentrieren muss</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Zuhause</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu konnte die Fokuszeit-Serie nicht laden. Es wurden keine Änderungen gespeichert.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu konnte die Serie „Nicht im Büro“ nicht laden. Es wurden keine Änderungen gespeichert.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu konnte die Arbeitsort-Serie nicht laden. Es wurden keine Änderungen gespeichert.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu konnte die Geburtstagsserie nicht laden. Es wurden keine Änderungen gespeichert.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu konnte die vollständige Terminserie nicht laden. Es wurden keine Änderungen gespeichert.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu konnte die wiederkehrende Serie nicht laden. Es wurden keine Änderungen gespeichert.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>Anderer Ort</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Nicht im Büro</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbeitsort</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>Termin löschen…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Einladung</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>Im Editor öffnen…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Nicht im Büro</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbeitsort</translation>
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
        <translation>Termin</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Fokus: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Elternteil</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Geschwister</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>Ehefrau/Ehemann</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(Kein Titel)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Fokusblock</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Auf diese Aufgabe fokussieren</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Block öffnen</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Aufgabe öffnen</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Block entfernen</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Fokusblock stoppen</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · bis %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — erledigt?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Fokusblock beendet</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>Fokus: %1 · bis %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(Kein Titel)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>Als Beschäftigt-Block erstellt — dieser Kalender erlaubt keine Fokuszeit.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>Auch %n anstehenden Block löschen?</numerusform>
            <numerusform>Auch %n anstehende Blöcke löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>Auch den Block %1 löschen?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>%n anstehenden Block entfernen?</numerusform>
            <numerusform>%n anstehende Blöcke entfernen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>Den Block %1 entfernen?</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>„%1“ ist erledigt. Die anstehende Fokuszeit dafür bleibt in Ihrem Kalender, sofern Sie sie nicht entfernen.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>„%1“ wurde gelöscht. Die anstehende Fokuszeit dafür bleibt in Ihrem Kalender, sofern Sie sie nicht löschen.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>Fokusblöcke planen</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n Block</numerusform>
            <numerusform>%n Blöcke</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>Alle kollidierenden Einladungen</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Beschäftigt-Block</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>Beschäftigt mit %1. Ziehen Sie einen größeren Bereich.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>Nicht ablehnen</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Fokus: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>Neue kollidierende Einladungen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planen</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>%1 planen</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>%n Block planen</numerusform>
            <numerusform>%n Blöcke planen</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>Überspringt %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>Beginnt %1 (jetzt %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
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
        <translation>(Kein Titel)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blockieren</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>%1 blockieren</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Beschäftigt-Block</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>Fokuszeit · lehnt neue Einladungen ab</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Auf %1 verschieben</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>Andere Zeit…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Pomodoro automatisch starten</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Beginnt</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>Der Fokusverlauf konnte nicht gelöscht werden. Es wurde nichts gelöscht; bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>%n weiterer ganztägiger Termin</numerusform>
            <numerusform>%n weitere ganztägige Termine</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Kein Titel)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>, ganztägig</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>Arbeitsort festlegen</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>Arbeitsort für %1 festlegen</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>Nicht senden</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>Gäste können eine E-Mail über die neue Zeit erhalten. Dies wird einmal gefragt, solange dieser Termin geöffnet ist.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>Gäste benachrichtigen?</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>Aktualisierungen senden</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>Alle Termine der Serie</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Möchten Sie Ihre Änderungen nur auf dieses Vorkommen oder auf alle Termine der Serie anwenden? Die Serie behält ihren Kalendertag; nur die bearbeitete Uhrzeit und Dauer werden übernommen.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>Antwort ausstehend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>Eigener Link</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>Eigener Link…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Vielleicht</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organisator</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Auf wiederkehrenden Termin antworten</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Nur dieser Termin</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Dies ist ein wiederkehrender Termin</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
</context>
<context>
    <name>InspectorLengthPopup</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 Min.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 hat Sie zu %2 eingeladen — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Neue Einladung</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Jemand</translation>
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
            <numerusform>%n Vorkommen, %1</numerusform>
            <numerusform>%n Vorkommen, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Kein Titel)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Von: %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Alle ignorieren</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoriert</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>Keine ignorierten Einladungen</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>Keine Einladungen zu beantworten</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>Mehr anzeigen (%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>Nicht mehr ignorieren</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>5-Tage-Ansicht</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>7-Tage-Ansicht</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>Alle Tastenkürzel</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Tagesansicht</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Termin bearbeiten</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>Weniger Tastenkürzel</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Gehe zu Datum</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Monatsansicht</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Nächster Zeitraum</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>Vorheriger Zeitraum</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>Verfügbarkeit teilen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Wochenansicht</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>Hängen Sie jetzt einen Profiler an und öffnen Sie dann die Kalenderoberfläche.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>Automatische Synchronisierung, Push, Abfragen durch die Leiste und Widget-Export beim Start sind in diesem Debug-Speicher angehalten.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Zählungen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>Debug mit großem Datensatz bereit</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>Kalenderoberfläche öffnen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>wird geladen</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>Diese Wiederholung von „%1“ kann einzeln geändert werden, sobald Ihr Kalender synchronisiert ist. Um alle Wiederholungen zu ändern, öffnen Sie den ersten Termin der Serie.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>Kalender konnte nicht aktualisiert werden. Erneut versuchen</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>Verbinden Sie ein Google-Konto, um einen Kalender hinzuzufügen.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>.ics importieren</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>Ihr Kalender wird geöffnet…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu konnte Ihren Kalender nicht öffnen.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu öffnet noch Ihren Kalender.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu legt die beschädigten Kalenderdaten beiseite, wo sie erhalten bleiben, und beginnt mit leeren Kalenderdaten. Ihre Google-Kalender kehren mit der nächsten Synchronisierung zurück; Änderungen, die noch nicht an Google gesendet wurden, bleiben nur in der beiseitegelegten Datei.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>Letzte Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>Neu beginnen…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>Mit leeren Kalenderdaten beginnen?</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>Die Monatsansicht ist noch nicht Teil dieses Builds. Wechseln Sie zu Tag oder Woche, um Ihre Termine zu sehen.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>Kein Google-Konto verbunden</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>%n Termin blockieren?</numerusform>
            <numerusform>%n Termine blockieren?</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>Alle blockieren</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>Termindetails in ein anderes Konto kopieren?</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>Die Blocktermine in „%1“ (%2) zeigen Titel, Ort und Notizen. Jeder, der diesen Kalender sehen kann, kann sie lesen.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>Dadurch wird %n neuer Termin in „%1“ erstellt.</numerusform>
            <numerusform>Dadurch werden %n neue Termine in „%1“ erstellt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>Zeit finden</translation>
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
        <translation>Heute keine Termine!</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>endet</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>endet in %1 h %2 min</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>endet in %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>in %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>in %1 min</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>in &lt;1 min</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>Datum oder Uhrzeit hinzufügen, z. B. „morgen 19 Uhr“</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>Verbinden Sie ein Google-Konto, um Termine hinzuzufügen.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>Neuer Termin — Mittagessen morgen 12 Uhr</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu öffnet noch seinen Kalenderspeicher. Versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>Keine anstehenden Termine</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>, ganztägig</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>Arbeitsort, %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>E-Mail an Teilnehmer</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>Anruf beitreten</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Vielleicht</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>Neue Einladung</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>Verspätung (5 Min.)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>15 Min. schlummern</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>5 Min. schlummern</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Zeit zum Aufbrechen</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>Anstehender Anruf</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Anstehender Termin</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%1 von %n Kalender</numerusform>
            <numerusform>%1 von %n Kalendern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n Kalender</numerusform>
            <numerusform>%n Kalender</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>Noch %n Schritt</numerusform>
            <numerusform>Noch %n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Einige anonyme Zählungen (keine IP, kein Konto, keine Kalenderdaten). Standardmäßig aus.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>Kalender hinzufügen</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>Mit dem Fortfahren akzeptieren Sie unsere %1.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>Einladungen werden geprüft</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Wählen Sie, wie Orvu Ihnen hilft. Sie können diese Einstellungen später ändern.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>Verbinden Sie Google Calendar über die Seitenleiste, um Ihre Termine zu sehen und hinzuzufügen. Wählen Sie, wie Orvu Ihnen hilft; Sie können diese Einstellungen später ändern.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>Verbinden Sie sich einmal, um Ihre Termine zu sehen und loszulegen.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>Verbinden Sie Ihr Konto. Schon sind Sie startklar.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>Verbindung mit Google wird hergestellt</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Zugriff auf Kontakte ist aus</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>Weiter als %1</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Weiter mit dem Google-Konto</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Weiter mit Google</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Absturz- und Hängerberichte ohne Ihr Konto, Ihren Gerätenamen oder Kalenderdaten. Standardmäßig aus.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>Verpassen Sie keine anstehenden Termine.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>Ihre Kalender werden heruntergeladen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>Aktivieren Sie den Zugriff auf Kontakte in den Einstellungen.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>Aktivieren Sie Benachrichtigungen für Orvu in den Einstellungen.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>Schnellere Kalenderaktualisierungen</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>Schnellere Kalenderaktualisierungen</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>Personen in Ihrer Kontakte-App finden.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Änderungen von Google sofort erhalten.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google-Konto</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google benachrichtigt unseren Server, um Ihren Computer zu wecken. Termine werden direkt mit Google synchronisiert.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Google-Anmeldetoken werden auf Ihrem Gerät gespeichert.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>Ihre Kalender werden gesucht</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Besprechungserinnerungen</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>Keine IP-, Konto- oder Kalenderdaten. Standardmäßig aus.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>Keine Konto- oder Kalenderdaten. Standardmäßig aus.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>Kein Kalender verbunden</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Benachrichtigungen sind aus</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Absturzberichte senden</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>Einrichtungsfortschritt</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Anonyme Nutzungszählungen teilen</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>Erinnerungen und Aktualisierungen zu Einladungen auf diesem Gerät anzeigen.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Vorerst überspringen</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Etwas ist schiefgelaufen.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>Die Kalenderaktualisierung wurde nicht abgeschlossen. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>Ihre Kalendertermine ansehen und verwalten.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Willkommen bei Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>Sie können diesen Schritt auch überspringen und Orvu ohne Konto verwenden.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>Sie können diese Einstellungen später ändern.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>Ihr Google Calendar, zu Hause auf Ihrem Desktop.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>Ihr Google Calendar.
Zu Hause auf Ihrem Desktop.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>Ihr Kalender ist bereit</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu konnte die Verbindung mit Ihrem Google-Konto nicht abschließen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu konnte %1 nicht abmelden. Die lokalen Kalenderdaten wurden nicht entfernt. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu hat %1 von diesem Computer entfernt, konnte Google aber nicht mitteilen, den Zugriff auf das Konto zu beenden. Sie können Orvus Zugriff in den Sicherheitseinstellungen Ihres Google-Kontos entfernen.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu hat %1 abgemeldet, aber die lokalen Kalenderdaten konnten nicht entfernt werden. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>Die Anmeldung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>In dieser Orvu-Ausgabe ist noch keine Google-Anmeldung eingerichtet. Um Google Calendar zu verbinden, fügen Sie unter Einstellungen › Konten Ihren eigenen Google-Client hinzu.</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>Ihr Computer scheint offline zu sein. Prüfen Sie Ihre Internetverbindung und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>Zu %1 sind Sie nicht eingeladen, daher kann Orvu keine Antwort geben.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 hat keinen Besprechungslink zum Beitreten.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>Fügen Sie eine E-Mail-Adresse für %1 hinzu, um die Person einzuladen.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgesagt</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>Das Ändern von „Ganztägig“ für eine ganze wiederkehrende Serie wird noch nicht unterstützt. Es wurden keine Änderungen gespeichert.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Termin erstellen</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>Diesen Termin erstellen und seine Gäste einladen?</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>Diesen Termin aus Orvu löschen?</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Termin in Orvu hinzugefügt.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Besprechung beitreten</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Vielleicht</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>Mehrere Aufgabenlisten heißen %1. Geben Sie ihr Konto oder die Listen-ID an.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>Mit Orvu ist kein Google-Konto verbunden.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>Schnelleingabe in Orvu geöffnet.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>Besprechung wird geöffnet.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu kann eine Einladung nur mit „accepted“, „declined“ oder „tentative“ beantworten, nicht mit %1.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu kann diesen Termin oder die ganze Serie ändern. Wählen Sie eines davon.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>Orvu kann per Automatisierung nur einen Termin auf einmal löschen. Öffnen Sie Orvu, um eine ganze Serie zu ändern.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu kann einen Termin täglich, wöchentlich, monatlich oder jährlich wiederholen. Andere Wiederholungsregeln werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu kann Google Tasks keine Bilder, Schlagwörter, URLs, Markierungen, Wiederholungen, Abschnitte oder ortsbezogenen Auslöser hinzufügen.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>Orvu kann diesem Kalender keine Termine hinzufügen. Wählen Sie einen Kalender, den Sie bearbeiten können.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>Orvu kann diese Art von Termin nicht per Automatisierung ändern. Öffnen Sie Orvu, um ihn zu bearbeiten.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>Orvu kann %1 nicht löschen: Sie können seinen Kalender nur lesen.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>Orvu kann eine wiederkehrende Serie nicht per Automatisierung in einen anderen Kalender verschieben. Öffnen Sie Orvu, um sie zu verschieben.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu konnte diese Anfrage nicht abschließen.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu konnte aus %1 kein Datum und keinen Titel herauslesen.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu konnte den Termin nicht speichern.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu konnte den Termin nicht speichern: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu konnte die Aufgabe nicht speichern: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu konnte den Besprechungslink von %1 nicht an die Arbeitsumgebung übergeben.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu konnte die wiederkehrende Serie nicht laden. Es wurden keine Änderungen gespeichert.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu konnte den Termin nicht speichern.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu hat keinen Termin mit der Kennung %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu hat keine Aufgabenliste namens %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu hat keine Aufgabenliste, zu der dies hinzugefügt werden kann.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu hat keinen beschreibbaren Kalender namens %1.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu hat keinen beschreibbaren Kalender, zu dem dies hinzugefügt werden kann.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu öffnet noch seinen Kalenderspeicher. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>Orvu benötigt für den Ort einen Ortsnamen oder eine Adresse.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Schnelleingabe</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Auf Termin antworten</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>Antwort in Orvu gespeichert.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Meine Verfügbarkeit anzeigen</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>Geben Sie sowohl die Aufgabenlisten-ID als auch die E-Mail-Adresse des verbundenen Kontos an.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Aufgabe in Orvu hinzugefügt.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Aufgabenlisten</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Vorläufig</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>Dieser Termin ist nicht mehr in Orvu.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>Der Termin muss nach seinem Beginn enden.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>Der Termin benötigt einen Titel.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>Die Wiederholungsregel gehört zur ganzen Serie. Wählen Sie „Alle Termine der Serie“, um sie zu ändern.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>Die Aufgabe wurde gespeichert, aber Orvu konnte sie nicht an die Automatisierung zurückgeben.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>Heutige Termine</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Anstehende Termine</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>Diesen Termin aktualisieren und seine Gäste benachrichtigen?</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>Sie können diesen Termin nicht ändern. Nur der Organisator kann ihn bearbeiten.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>dieser Gast</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1 (Einladung)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiterer</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>Auch den Ausschnitt der Antwort in die PNG-Datei zeichnen</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>Die Antwort auch als Desktop-Benachrichtigung anzeigen</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>Auch den Satz des Tages als Desktop-Benachrichtigung anzeigen (mit den Schaltflächen der Karte, wenn Orvu läuft)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>Für diesen Zeitpunkt (ISO 8601 mit Zeitzone) statt für jetzt antworten</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Orvu wurde gebeten, sein Fenster anzuzeigen.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Orvu wurde gebeten, den Termin anzuzeigen.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Kalendertermin erstellen</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>Erstellt einen Termin in Orvu, mit Gästen, einer Wiederholungsregel oder einem Ort</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Termin löschen</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>Die PNG-Datei mit N Pixeln pro Punkt zeichnen (1 bis 4; ohne Angabe 1)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>Die PNG-Datei in dunklen Farben zeichnen</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>Die Schaltflächen des Ausschnitts in die PNG-Datei zeichnen</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Heute fällig</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>Ende der Optionen</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>Exit-Status: 0 erledigt, 1 fehlgeschlagen (auch wenn Orvu nicht läuft), 2 falsche Verwendung.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>Freie Zeit</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>Ohne Nachfrage fortfahren</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Besprechung beitreten</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Ihre Kalender auflisten (nach dem zuletzt von Orvu gespeicherten Stand; funktioniert bei geschlossenem Orvu)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>Kein Termin entspricht ‚%1‘.</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>Kein gespeicherter Termin hat die ID %1.</numerusform>
            <numerusform>Keine gespeicherten Termine haben die IDs %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>Keine anstehenden Termine.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Termin öffnen</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Orvu öffnen</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu hat eine Antwort gegeben, die dieses orvu-cli nicht lesen kann.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu läuft nicht.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>Ergebnisse als JSON ausgeben, Fehler als JSON-Fehlerobjekt</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Schnelleingabe</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Auf Termin antworten</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>Termin planen</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Meine Verfügbarkeit anzeigen</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>Die freien Zeitfenster der kommenden Tage anzeigen</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Die Version anzeigen</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Diese Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>Diese Hilfe anzeigen; COMMAND --help zeigt die Hilfe eines Befehls</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Die heutigen Termine anzeigen (nach dem zuletzt von Orvu gespeicherten Stand; funktioniert bei geschlossenem Orvu)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>Eine Fokussitzung mit dem Pomodoro-Timer starten</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>Fokus beenden</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Aufgabenlisten</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>Die Antwort konnte nicht als Benachrichtigung angezeigt werden.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>Das Bild konnte nicht nach ‚%1‘ geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>Diese Antwort hat keinen Ausschnitt, den dieses orvu-cli zeichnen kann.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>Diese Antwort hat keinen Ausschnitt zum Zeichnen.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>Dieses orvu-cli kann keine Bilder zeichnen.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Anstehende Termine</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Verwendung: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>nach N Terminen enden</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>an diesem Tag enden</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events akzeptiert --search oder IDs, nicht beides</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>alle N Tage, Wochen, Monate oder Jahre</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>den Termin wiederholen</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>wie %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>die Wochentage, auf die ein wöchentlicher Termin fällt</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>unbekannter Befehl ‚%1‘</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>unbekannte Option ‚%1‘</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>wo der Termin stattfindet</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 hat die Anmeldung Ihres Kontos erneut angefordert. Melden Sie sich an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 hat den Eintrag nicht gefunden. Er wurde möglicherweise anderswo gelöscht.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1 hat die Änderung nicht angenommen.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1 hat nicht rechtzeitig geantwortet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 erhält zu viele Anfragen. Versuchen Sie es in ein paar Minuten erneut.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 hat gerade Probleme. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1 hat die Änderung abgelehnt: Ihrem Konto fehlt dafür möglicherweise die Berechtigung.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>Die Antwort von %1 konnte nicht gelesen werden. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>%lld Nein</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>%lld Ja</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld Std.</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>%lld Std. %lld Min. vorher</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld Std. %lld Min.</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld Min.</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>%n Tag vorher</numerusform>
            <numerusform>%n Tage vorher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n Gast</numerusform>
            <numerusform>%n Gäste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>%n Stunde vorher</numerusform>
            <numerusform>%n Stunden vorher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>%n Min. vorher</numerusform>
            <numerusform>%n Min. vorher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n Minute vorher</numerusform>
            <numerusform>%n Minuten vorher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n Platz</numerusform>
            <numerusform>%n Plätze</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 Tag vorher</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 Stunde vorher</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 Minute vorher</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 Woche vorher</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 Tage vorher</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>2 Stunden vorher</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>Eine neuere Version von Orvu hat Ihre Kalenderdaten geschrieben. Aktualisieren Sie Orvu, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>API-Fehler (%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>Ein anderes Programm verwendet Ihre Kalenderdaten. Schließen Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>Zum Zeitpunkt des Termins</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>Authentifizierung fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Banane</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>Basilikum</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>Heidelbeere</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Kalenderfarbe</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>Datenfehler: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Flamingo</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Weintraube</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Zuhause</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>Der Eintrag wurde inzwischen anderswo geändert. Versuchen Sie es nach der nächsten Synchronisierung erneut.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Vielleicht</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Netzwerkfehler: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu konnte %1 nicht erreichen. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu konnte diese Änderung nicht an %1 senden. Versuchen Sie es nach der nächsten Synchronisierung erneut.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Orvu konnte Ihre Kalenderdaten nicht für diese Version aktualisieren. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Orvu hat die Anfrage nicht gesendet, da der für Google eingestellte Server die Anmeldedaten dieses Kontos nicht erhalten darf.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu darf die Datei mit Ihren Kalenderdaten nicht verwenden. Prüfen Sie die Berechtigungen Ihres Datenordners und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>Nicht im Büro</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pfau</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salbei</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Etwas ist schiefgelaufen. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>Synchronisierung fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Mandarine</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>Der Datenträger ist voll. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>Die Datei mit Ihren Kalenderdaten ist beschädigt.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>Der Schlüsselbund hat die Anmeldung dieses Kontos behalten. Entsperren Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>Zu viele Anfragen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>Versuchen Sie, manuell zu aktualisieren.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>Unbekannter Fehler: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Arbeitsort</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>Meine Verfügbarkeit (%1):</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>Anfragelimit überschritten. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
        <translation>%1 früher</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1, %2. Als Nächstes: %3 um %4.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1, %2. Sie sind bis %4 in %3.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n Kalender</numerusform>
            <numerusform>%n Kalender</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n Termin</numerusform>
            <numerusform>%n Termine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>%n Termin heute</numerusform>
            <numerusform>%n Termine heute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n übrig</numerusform>
            <numerusform>%n übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n Zeitfenster</numerusform>
            <numerusform>%n Zeitfenster</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>%n Aufgabe heute fällig</numerusform>
            <numerusform>%n Aufgaben heute fällig</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 weitere</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Zu Orvu hinzugefügt: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>Ein aktivierter Kalender gehört zu einem Konto, das nicht mehr verbunden ist. Öffnen Sie Orvu und verbinden Sie es erneut.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Um %1</translation>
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
        <translation>Auf %1 konnte nicht zugegriffen werden. Öffnen Sie Orvu und verbinden Sie %2 erneut oder schalten Sie diesen Kalender aus.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>Verfügbarkeit konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>Die vollständige Verfügbarkeit konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>%1 konnte nicht einbezogen werden. Öffnen Sie Orvu und verbinden Sie dieses Google-Konto erneut.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>Verfügbarkeit konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Für heute fertig</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>Fokus läuft bereits.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>Fokus ist pausiert.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>Fokus begonnen</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>Fokus für %n Minute gestartet.</numerusform>
            <numerusform>Fokus für %n Minuten gestartet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>Fokus bis %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>Freier Tag</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>Für den Rest des Tages frei</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>Nächstes freies Zeitfenster: %1, %2 bis %3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>Keine %1-Minuten-Zeitfenster innerhalb von %n Tag gefunden.</numerusform>
            <numerusform>Keine %1-Minuten-Zeitfenster in den nächsten %n Tagen gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>Kein Google-Konto verbunden. Öffnen Sie Orvu, um sich anzumelden.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>Keine passenden freien Zeitfenster gefunden.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>Heute keine Termine mit Uhrzeit</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>Keine sichtbaren Kalender gefunden. Öffnen Sie Orvu, um die einzubeziehenden Kalender auszuwählen.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>Heute steht nichts in Ihrem Kalender.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>Heute ein Termin: %1 um %2.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Orvu öffnen</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>Öffnen Sie Orvu einmal, um Fokus zu starten.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>Öffnen Sie zuerst Orvu, um sich anzumelden.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>In Orvu öffnen</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu konnte den Termin nicht speichern.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu hat keinen beschreibbaren Kalender, zu dem dies hinzugefügt werden kann.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu hat Ihren Kalender noch nicht geladen. Öffnen Sie es einmal zum Synchronisieren.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primär</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Verbinden Sie das Google-Konto des Kalenders in Orvu erneut.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>Das war alles für heute.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>Das war alles für heute. Morgen beginnt um %1 mit %2.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>Morgen %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Aktualisiert: %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>Wie lautet der Termintitel?</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>Sie haben heute keine Termine mit Uhrzeit.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>Sie sind bis %2 in %1.</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>endet %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>seit %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>die Anfrage ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Ein anderer Datenvorgang läuft bereits.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>Kalenderdaten sind noch nicht bereit.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>Verbinden Sie ein Kalenderkonto, bevor Sie diesen Vorgang ausführen.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Stellen Sie eine Internetverbindung her und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu konnte die Synchronisierung auf diesem Computer nicht abschließen.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu konnte die Änderung auf diesem Computer nicht speichern.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>Einige Kalender konnten nicht aktualisiert werden (%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Etwas ist schiefgelaufen. Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>Noch %lld Min.</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>%n weiterer ganztägiger Termin</numerusform>
            <numerusform>%n weitere ganztägige Termine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>%n weitere Aufgabe</numerusform>
            <numerusform>%n weitere Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Kein Titel)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Großzügig</translation>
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
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Zuhause</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Riesig</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>Ich verspäte mich um ~%n Minute.</numerusform>
            <numerusform>Ich verspäte mich um ~%n Minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Lokale Zeitzone</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Teams-Besprechungslink einfügen</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Zoom-Besprechungslink einfügen</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>Besprechungslink einfügen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>Systemschrift</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>Vom Sprachmodell auf diesem Computer geschrieben</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>ganztägig</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>vielleicht</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>Antwort</translation>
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
        <translation>%1 % über dem Durchschnitt</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>%1 % unter dem Durchschnitt</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Tagesdurchschnitt</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Fokussitzung</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Nächster Block</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>Nichts geplant</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>Genau im Durchschnitt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Fokus gesamt</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>%1 Min. Fokus · %2 Min. Pause</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 Min.</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Fürs Erste fertig</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Block beenden</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>Fokusbericht…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>Ich wurde abgelenkt</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>Im Kalender anzeigen</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>Phase überspringen</translation>
    </message>
</context>
<context>
    <name>PomodoroNotificationAlerts</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 Min.</translation>
    </message>
    <message>
        <source>Break Over!</source>
        <translation>Pause vorbei!</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>Fokus abgeschlossen!</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Fokusblock beendet</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>Gute Arbeit! Machen Sie %1 Minuten Pause.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Als Nächstes: %1 um %2</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Pause beginnen</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>Zeit für Fokus. %n Minute liegt vor Ihnen.</numerusform>
            <numerusform>Zeit für Fokus. %n Minuten liegen vor Ihnen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%1 um %2 · %3 frei</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>Passt %1 Min. vor %2</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Frei bis %1</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1 Min. überzogen</translation>
    </message>
    <message>
        <source>&lt;1 min</source>
        <translation>&lt;1 Min.</translation>
    </message>
</context>
<context>
    <name>PomodoroWidgetModel</name>
    <message>
        <source>%1 left</source>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>Noch %1 Pause, endet um %2</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>Noch %1 Fokus, endet um %2</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 überzogen</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — erledigt?</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>Zurück zum Fokus</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Pause vorbei</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Fürs Erste fertig</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>Endet um %1 — danach %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Fokus beendet</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>Jetzt · pausiert</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Pausiert · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>Pausiert · Block endet trotzdem um %1</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>Pausiert, noch %1 Pause</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>Pausiert, noch %1 Fokus</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>Bereit, weiterzumachen?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Pause beginnen</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>Bis %1 · Runde %2 von %3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>Bis %1 · dann %2 Min. Pause</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>Bis %1 · dann %2 Min. Fokus</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>Was nun?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Nicht erlauben</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu kann Gäste vorschlagen und ihre Fotos aus dem gewählten Adressbuch anzeigen. Die Karten bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>Ihr Adressbuch verwenden?</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>Wird gesucht…</translation>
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
        <translation>Überschneidet sich mit %1</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>Überschneidet sich mit %1 +%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>Erkennung fehlgeschlagen — Ctrl+Shift+Return öffnet den vollständigen Editor</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimentell</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu konnte die Datei nicht schreiben. Prüfen Sie, ob der Ordner noch existiert und Sie dort Dateien speichern können, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Reiner Text (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>Reaktionsaufzeichnung</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>Der Bericht konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>Wochendarstellung:</translation>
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
        <translation>In den Einstellungen anpassen…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>Ziehen, um einem Widget mehr Platz zu geben</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>Ziehen zum Ändern der Größe · Doppelklick zum Angleichen</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>Widget ausblenden</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Widget verschieben</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>Keine Widgets aktiviert</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>Größe der Widgets ändern</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>Dieses Widget ist bereits ganz unten.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>Dieses Widget ist bereits ganz oben.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>Gesucht von %1 bis %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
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
        <translation>(Kein Titel)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>ganztägig</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 früher</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Fokusblock</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notizen: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>ganztägig</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>täglich, %1 weitere</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>alle 2 Wochen, %1 weitere</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>vielleicht</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>monatlich, %1 weitere</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>wöchentlich, %1 weitere</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>Erinnerungen an Termine, Einladungen und die Zeit zum Aufbrechen.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>Fokussitzungen, Pausen und der Fokusmodus der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Welche Kalender Orvu zeigt und wie neue Termine beginnen.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>Ihre Aufgabenlisten und wie Aufgaben im Kalender erscheinen.</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Google Calendar verbinden</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>Verbundene Kalender erscheinen hier.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>Google Calendar konnte nicht verbunden werden</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>Schließen Sie die Google-Anmeldung in Ihrem Browser ab. Orvu macht hier weiter, sobald Sie fertig sind.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Kein Google-Konto verbunden</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>Warten auf Anmeldung…</translation>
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
        <translation>(Kein Titel)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Uhrzeit ändern…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>Der Demomodus zeigt erfundene Aufgaben: Sie können nicht in Google Tasks geöffnet werden.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Fokusblock</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google hat dieser Aufgabe in Google Tasks noch keine Seite gegeben.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>Aufgabe verschieben</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Block öffnen</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Aufgabe öffnen</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>In Google Tasks öffnen</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Block entfernen</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Uhrzeit entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Uhrzeit festlegen…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Beginnt</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>Aufgabenzeit</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Die Uhrzeit von „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Diese Uhrzeit wird in Orvu gespeichert. Google Tasks speichert nur Daten.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>Diese Uhrzeit bleibt in Orvu. Google Tasks speichert nur das Datum, daher wird die Aufgabe überall sonst weiterhin als ganztägig angezeigt.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>„%1“ konnte nicht gespeichert werden, daher wurde nichts an Google gesendet.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>%1 konnte nicht an Google gesendet werden. Orvu versucht es weiter.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>Eine Aufgabenänderung</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Die Uhrzeit von „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>„%1“ konnte nicht gespeichert werden, daher wurde nichts an Google gesendet.</translation>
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
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n heute fällig</numerusform>
            <numerusform>%n heute fällig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>%n nachzuholen</numerusform>
            <numerusform>%n nachzuholen</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>Nachholen</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Uhrzeit ändern…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>Die Aufgabe konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Diese Aufgabe löschen?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>Fokusblock </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Auf diese Aufgabe fokussieren</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Verschieben…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nichts fällig</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Block öffnen</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>In Google Tasks öffnen</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Planen…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Uhrzeit festlegen…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Jetzt starten</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Fokusblock stoppen</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>Ihre Aufgaben konnten gerade nicht gelesen werden. Orvu versucht es erneut.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>seit %1</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>seit heute</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>seit gestern</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%1 Min. bis %2 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Zeit zum Aufbrechen</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>Anfahrt zu %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>Termin erstellen</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Termin löschen</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>Wiederkehrenden Termin löschen</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>Diesen und folgende löschen</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Termin bearbeiten</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Aufgabe bearbeiten</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>Diesen und folgende bearbeiten</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Termin verschieben</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 und %2 überschneiden sich um %3</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>Ganztägiger Termin</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>Endet in %1 Min.</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>Endet in %1 Min. — Als Nächstes: %2 um %3</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>Terminkonflikt</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>Beginnt in 1 Minute — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>Videoanruf</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n weiterer</numerusform>
            <numerusform>+%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>Heute keine Termine</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>Morgen keine Termine</translation>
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
        <translation>GANZTÄGIG</translation>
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
        <translation>Beitreten</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>Ein Monatskalender mit anstehenden Terminen darunter.</translation>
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
        <translation>Fokusbericht</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>Monat + Agenda</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Die Termine von heute und morgen auf einen Blick.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>Die heutige Fokuszeit, Ihr Ziel und der nächste Fokusblock.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>Ihre Fokuszeit dieser Woche oder heute auf einen Blick.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>Öffnen Sie Orvu einmal, um Ihren Kalender zu laden.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>Videoanruf</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>Ein Kalender, der Ihnen hilft zu planen, sich zu konzentrieren und Dinge abzuschließen.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Über Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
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
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>An diese Adressen gesendete Einladungen gelten als Ihre.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>Weitere E-Mail-Adressen für %1</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>Adresse entfernen</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>Demokonten können nicht entfernt werden</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>Die neuen Google-Berechtigungen erteilen, die diesem Konto fehlen</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Konto entfernen</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>Konto wird entfernt</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>Konto umbenennen</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Namen speichern</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>Konto entfernt</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>Konto und Daten gelöscht</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>Verbinden Sie zuerst ein Google-Konto.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>Konto und Daten konnten nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>Konto konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>Konto und Daten löschen</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>Konto und Daten löschen…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>Konto und Daten löschen?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>Der Demomodus zeigt erfundene Konten: Es kann kein Konto hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>Der Demomodus zeigt erfundene Konten: Es gibt nichts zu löschen.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Google-Konten</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>Die Google-Anmeldung ist noch nicht eingerichtet: Fügen Sie unten Ihren eigenen Google-Client hinzu.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>Keine Konten verbunden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu verbindet sich direkt mit den APIs von Google Calendar, Zoom und Microsoft Graph. Ihre Zugangsdaten werden sicher in Ihrem Schlüsselbund gespeichert.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu hat alle Konten abgemeldet und die auf diesem Computer gespeicherten Kalenderdaten gelöscht.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu meldet %1 ab und entfernt die lokalen Kalenderdaten von diesem Computer. In Google Calendar wird nichts gelöscht.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu meldet alle verbundenen Konten ab, widerruft seinen Zugriff auf Ihre Google-Konten und löscht alle auf diesem Computer gespeicherten Kalenderdaten. Nicht synchronisierte Änderungen werden verworfen. In Google Calendar wird nichts gelöscht.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Konto entfernen</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>Konto entfernen?</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>Löschung der auf unseren Servern gespeicherten Daten anfordern</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>Ihr eigener Google-Client</translation>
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
        <translation>Zeitzone hinzufügen</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>Zeitzone nach unten verschieben</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>Zeitzone nach oben verschieben</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>Zeitzone entfernen</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>Zeigt die Termindetails</translation>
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
        <translation>Einen Fokusblock planen</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>Agenda einrichten</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>Öffnen Sie Orvu einmal, um Ihre Kalender hier aufzulisten.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>Ganztägige Termine anzeigen</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>Nicht verfügbarer Kalender</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>Wenn keiner angehakt ist, zeigt das Widget alle Kalender.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>Zeigt die Termindetails</translation>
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
        <translation>Einen Fokusblock planen</translation>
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
        <translation>Nichts geplant</translation>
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
        <translation>In Tagesansicht öffnen</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>Fokussitzung</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>Keine Termine</translation>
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
        <translation>Klassisch</translation>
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
        <translation>Orvu darf Ihren Standort nicht verwenden und kann Ihnen daher nicht sagen, wann Sie zu Ihren Terminen aufbrechen sollten. Sie können Orvu den Standortzugriff in den Datenschutzeinstellungen Ihres Systems erlauben.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>Anfahrtszeit ist nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n Gast</numerusform>
            <numerusform>%n Gäste</numerusform>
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
        <translation>Microsoft ist in dieser Installation nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>Zoom ist in dieser Installation nicht eingerichtet.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>Fügen Sie einen Gast hinzu, um die Verfügbarkeit zu sehen.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Verfügbarkeit</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>Die Verfügbarkeit kann ohne verbundenes Konto nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>Der zu prüfende Tag konnte nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>Alle erforderlichen Personen sind frei</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>Graue Bahnen bedeuten, dass der Kalender dieser Person für Sie nicht sichtbar ist.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>Verfügbarkeit wird geladen…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>Heute passt innerhalb der Arbeitszeit keine Zeit für alle.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Vorgeschlagene Zeiten</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>optionale Gäste beschäftigt: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 Std., %2 Min.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>Überarbeiten fehlgeschlagen — Rohliste wird angezeigt</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Wird abgerufen...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>Verfügbarkeit erstellen</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>Freie Zeitfenster zum Teilen erstellen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>Minimales Zeitfenster</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Kein Google-Konto verbunden</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>Im gewählten Zeitraum wurden keine freien Zeitfenster gefunden.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Überarbeiten</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Überarbeitet</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Wird überarbeitet…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>Verfügbarkeit teilen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ Kopiert!</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>Blocktermin in „%1“</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>Details einbeziehen</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>Als beschäftigt anzeigen</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>Sie können wählen, ob andere nur „Beschäftigt“ oder alle Termindetails sehen.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 weitere</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>ganztägig</translation>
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
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>Erinnerungen für %1 erlauben</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>Terminerinnerungen aus diesem Kalender erlauben.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>%1 in der Agenda anzeigen</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>%1 im Systemabschnitt anzeigen</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>Termine aus diesem Kalender in der Agenda der Seitenleiste anzeigen.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>Termine aus diesem Kalender im Systemabschnitt anzeigen.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>%1 in Orvu synchronisieren</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Systemabschnitt</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>Schalten Sie die Synchronisierung in Orvu ein, um diese Einstellung zu ändern.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>In Orvu verwenden</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>%1 Änderungen warten auf Google</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 Änderung wartet auf Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>Verlauf wird geladen...</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Synchronisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>Zum Schließen tippen</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>Ihre Änderungen werden auf diesem Computer aufbewahrt und an Google gesendet, sobald es erreichbar ist.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>Einstellungen konnten nicht von Google gelesen werden. Das Konto muss Orvu eventuell erneut die Berechtigung erteilen.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar ist auf %1 eingestellt; dieser Computer auf %2. Orvu folgt diesem Computer.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>Ihre Kalender konnten gerade nicht gelesen werden. Orvu versucht es erneut.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12 Stunden (AM/PM)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 Tage (Mo–Fr)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>Google Meet zu neuen Terminen hinzufügen</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>Kalenderstandards</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Kalenderansicht</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>Standarddauer von Terminen</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>Vergangene Termine abblenden</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>Termine, die Sie abgelehnt haben, bleiben im Raster, abgeblendet und durchgestrichen.</translation>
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
        <translation>Gleichzeitig angezeigte Stunden</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Einstellungen von Google importieren</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Wird importiert</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>Einladungen &amp; Abgelehnte</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>Position der Zeitleiste beim Navigieren beibehalten</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>Manuelle Skalierung</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>Neue Termine erstellen in</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>Noch keine Kalender synchronisiert</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Keine bearbeitbaren Kalender</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>Ein Zusammenziehen mit zwei Fingern im Kalender schaltet auf manuelle Skalierung zurück.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>Legen Sie Kalenderstandards fest, passen Sie die Kalenderansicht an und wählen Sie, wo jeder Kalender verwendet wird.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>Abgelehnte Termine anzeigen</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>Einladungen anzeigen, die auf Antwort warten</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Kalenderwochen anzeigen</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>Woche beginnt am</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>Tage der Wochenansicht</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>Kontakte auf diesem Computer</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Google-Kontakte</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Wählen Sie eine beliebige Zeit bis zu vier Wochen vor dem Termin.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Eigene Erinnerung</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>Die Synchronisations-Cursor verwerfen und jeden Kalender erneut von Google abrufen. Ihre lokalen Termine bleiben erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Jede Minute</numerusform>
            <numerusform>Alle %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>Die neuesten Kalender- und Terminänderungen abrufen.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>Neusynchronisierung aller Kalender erzwingen</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>Letzte Aktion abgeschlossen</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Letzte erfolgreiche Synchronisierung</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>Live-Aktualisierung, sonst alle 30 Minuten</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Noch nicht synchronisiert</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>Nur die lokale Kopie Ihrer Termine wird entfernt. In Google Calendar wird nichts gelöscht. Ihre Konten, Einstellungen und abgelehnten Einladungen bleiben erhalten. Orvu führt dann eine vollständige Synchronisierung durch und plant anstehende Erinnerungen neu.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu aktualisiert die kürzlichen und anstehenden Termine der in Orvu aktiven Kalender.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>Cache neu aufbauen</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>Lokalen Kalender-Cache neu aufbauen</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>Lokalen Kalender-Cache neu aufbauen?</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>Cache wird neu aufgebaut…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>Wird neu aufgebaut…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>Neu aufbauen…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Kürzliche und anstehende Termine der in Orvu aktiven Kalender aktualisieren.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>Terminverlauf neu laden</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>Terminverlauf neu laden?</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>Verlauf neu laden</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>Verlauf wird neu geladen…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>Wird neu geladen…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>Neu laden…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>Die lokale Terminkopie ersetzen und dann eine vollständige Synchronisierung durchführen.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>Alle Kalender werden neu synchronisiert…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>Wird neu synchronisiert…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>Neu synchronisieren…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>Sehen Sie, was die Synchronisierung über jeden Kalender weiß, und kopieren Sie einen Bericht für den Support.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>Einstellungen synchronisieren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Synchronisierungsdiagnose</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>Synchronisierungsintervall</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>Synchronisierung erfordert Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Wird synchronisiert…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>Aktualisierungsmodus</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Wird ausgeführt…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Ein anderer Datenvorgang läuft bereits.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>Die Kalenderdaten werden noch vorbereitet.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>Verbinden Sie ein Kalenderkonto, um Datenvorgänge zu nutzen.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Stellen Sie eine Internetverbindung her und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>Datenvorgänge sind im Demomodus nicht verfügbar.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>Schließen Sie die Ersteinrichtung ab, bevor Sie Datenvorgänge nutzen.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>Der Datenvorgang wurde nicht abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>KW %1</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>Diagnose deaktiviert</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>Diagnose-Testabsturz beginnt</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>Diagnose-Testhänger abgeschlossen; prüfen Sie %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>Diagnose-Testhänger beginnt</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>Eigene Erinnerungen ersetzen die Kalendervorgabe durch die aktuellen Standarderinnerungen plus Ihre Ergänzungen.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Benutzerdefiniert…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Erinnerung entfernen</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Kalenderstandard verwenden</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>Besprechungen automatisch ablehnen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Ablehnungsnachricht</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>Nicht stören in Google Chat</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>Neue und bestehende Besprechungen</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>Nur neue Besprechungen</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Wählen Sie eine beliebige Zeit bis zu vier Wochen vor dem Termin.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Eigene Erinnerung</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Beschreibung hinzufügen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>Gastberechtigungen bearbeiten</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>Gastberechtigungen</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Andere einladen</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>Andere einladen · Gästeliste ansehen</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Termin ändern</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Gästeliste ansehen</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>Ort hinzufügen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>Personen oder einen Raum hinzufügen</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>Zeit finden</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>Als optional markieren</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>Optionaler Teilnehmer</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>Teilnehmer &amp; Räume</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n Vorkommen</numerusform>
            <numerusform>%n Vorkommen</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Nach…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Benutzerdefinierte Regel von Google bleibt erhalten</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Jedes Jahr</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Vorkommen</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>Am Datum</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Wiederholen am</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Standardsichtbarkeit</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>Videokonferenz hinzufügen</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Microsoft (Arbeit/Schule) verbinden</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>Verbinden Sie Microsoft (Arbeit/Schule) für %1, um Teams-Besprechungen automatisch zu erstellen und zu synchronisieren.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Zoom verbinden</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>Verbinden Sie Zoom für %1, um Zoom-Besprechungen automatisch zu erstellen und zu synchronisieren.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>Besprechungslink</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>Ort wählen</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Name des Orts</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Name des Büros (optional)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>Alle Termine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>Nicht benachrichtigen</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>Teilnehmer über die Zeitänderung benachrichtigen?</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>Teilnehmer über diese Änderung benachrichtigen?</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>Teilnehmer über diese Löschung benachrichtigen?</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>Senden + Nachricht…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>Benachrichtigungen senden</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>Dieser und zukünftige Termine</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Nur dieser Termin</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Dies ist ein wiederkehrender Termin</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>Terminbeschreibung</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>Terminbeschreibung wird zusammengefasst</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>Kurzfassung</translation>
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
        <translation>%1-Anruf beitreten</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Besprechungs-ID</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Kenncode</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>Auch in %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>Blockiert in %1</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Erstellt von %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>Lehnt bestehende und neue Konflikte ab</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>Lehnt neue Konflikte ab</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>Lehnt Konflikte nicht ab</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Aus Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>In Gmail öffnen</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>Open Source</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Nicht im Büro</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>Wiederkehrender Termin</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbeitsort</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 weitere</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>Alle Termine der Serie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Auf wiederkehrenden Termin antworten</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Nur dieser Termin</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>Mit %1 auf die Termineinladung antworten</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>Teilnehmen?</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>Datum hinzufügen</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Uhrzeit hinzufügen</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>Alle Termine der Serie</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Möchten Sie Ihre Änderungen nur auf dieses Vorkommen oder auf alle Termine der Serie anwenden? Die Serie behält ihren Kalendertag; nur die bearbeitete Uhrzeit und Dauer werden übernommen.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Google Calendar verbinden</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>Verbinden Sie ein Google-Konto, um Termine hinzuzufügen</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Serie konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Standardsichtbarkeit</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Termin bearbeiten</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>Kalender- und Terminoptionen bearbeiten</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Datum und Uhrzeit bearbeiten</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>Zeitzone des Endes</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Fokuszeit</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Aus Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks speichert nur das Datum. Geben Sie der Aufgabe in Orvu über ihren Chip im Raster eine Uhrzeit.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>Noch keine Aufgabenlisten</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Nicht im Büro</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>Änderungen an „Wiederholen“ und „Endet“ betreffen die ganze Serie. Wählen Sie „Alle Termine der Serie“ oder brechen Sie ab und machen Sie die Änderung der Wiederholung rückgängig.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Erfordert ein Google-Workspace-Konto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>Zeitzone des Beginns</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Beginnt</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Nur dieser Termin</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Dies ist ein wiederkehrender Termin</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Arbeitsort</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Arbeitsort</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>Titel hinzufügen</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>Titel hinzufügen oder Termin beschreiben</translation>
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
        <translation>%1 ausgefüllt</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>Termindetails aus der Beschreibung ausgefüllt. Rückgängig machen möglich.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>%1 wird ausgefüllt…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Return drücken, um Details auszufüllen</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Return drücken, um Termindetails aus dem Titel auszufüllen</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>Stellt die Werte von vor dem Anwenden der Beschreibung wieder her</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>Gäste</translation>
    </message>
    <message>
        <source>location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>Videoanruf</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>%1 auf der Karte öffnen</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>Alle Zeitzonen</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>Keine passenden Zeitzonen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Vorgeschlagen</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>Stadt oder Zeitzone suchen</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>Eigene Zeitzone für das Ende verwenden…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>Über Tage ziehen, um Fokus zu planen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: Nicht stören</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>Neue Fokusblöcke</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>Keine freie Zeit in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Pomodoro automatisch starten</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanHost</name>
    <message>
        <source>Stop planning Focus time</source>
        <translation>Planen der Fokuszeit beenden</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>Nach Kalender</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>%1 Pause</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>%1 Fokus</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>%1 % über Ihrem 7-Tage-Durchschnitt</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>%1 % unter Ihrem 7-Tage-Durchschnitt</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>%1× zurückgekehrt</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Tagesdurchschnitt</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Unterbrechungen</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>Noch kein 7-Tage-Durchschnitt</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Kein Kalender</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>Wie Ihr 7-Tage-Durchschnitt</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>Sitzungen von diesem Computer.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>Sitzungen von Ihren Geräten.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Erledigte Aufgaben</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Fokus gesamt</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSettingsTab</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>A hook is not yours or is writable by others</source>
        <translation>Ein Hook gehört nicht Ihnen oder ist für andere beschreibbar</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>Blockierte Kategorien</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>Legen Sie fest, wie lange eine Fokussitzung und ihre Pause dauern.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Verlauf löschen…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>Fokusverlauf löschen</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>Ihren Fokusverlauf löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>%n Sitzung gelöscht.</numerusform>
            <numerusform>%n Sitzungen gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>Fokusverlauf konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>Hooks-Ordner konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>Fokus-Synchronisierung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>Hooks gefunden</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>Hooks fehlen</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>So erstellen Sie die zwei Hooks</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>Statt „~15 Min.“.</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>Hält Ihre Fokussitzungen auf Ihren Computern gleich, über einen Ordner, den Ihr Synchronisationsprogramm zwischen ihnen teilt.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>Verlassen…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>Minuten Fokus und Pause. Sie können dies ändern, während der Timer nicht läuft.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>Ein, über „%1“</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Hooks-Ordner öffnen</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu konnte den Ordner für seine Hooks nicht anlegen.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Das Pausieren von Orvu beendet die Raycast-Sitzung; beim Fortsetzen beginnt eine neue.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>Zu blockierende Raycast-Kategorien, durch Kommas getrennt. Leer lassen, um Ihre Raycast-Focus-Einstellungen zu verwenden.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>Entfernt die Fokussitzungen aus dem Fokusbericht und den Widgets auf all Ihren Geräten.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rhythmus</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Einrichten…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>Genaue Uhrzeit anzeigen</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Raycast Focus mit Orvu-Fokus starten</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>Synchronisierung der Fokussitzungen beenden?</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>Zwischen Computern synchronisieren</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>Synchronisierung nicht verfügbar</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>System-Fokus</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>Die Fokuszeit, die Sie sich pro Tag vornehmen. Das Fokus-Widget zeigt Ihren Fortschritt.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>Die Synchronisierung in „%1“ wurde auf einem anderen Computer neu gestartet. Verlassen Sie sie und treten Sie dann mit ihrem neuen Einrichtungscode bei.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>Dieser Computer vergisst den Schlüssel des Ordners. Der Ordner und Ihre anderen Computer behalten ihre Sitzungen; Sie können mit dem Einrichtungscode wieder beitreten.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>Dieser Computer hat keinen Schlüssel für „%1“. Verlassen Sie die Synchronisierung und treten Sie dann mit dem Einrichtungscode bei.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>Über „%1“</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>Während Fokussitzungen einen Fokusmodus einschalten</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>Warten, bis „%1“ von Ihrem Synchronisationsprogramm ankommt</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>Wählen Sie einen Ordner, den Ihr Synchronisationsprogramm auf all Ihren Computern gleich hält. Orvu legt dort seine Fokussitzungen ab, verschlüsselt mit einem Schlüssel, den nur Ihre Computer kennen.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>Synchronisierten Ordner wählen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>Der Fokus-Synchronisierung eines anderen Computers beitreten</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Kein Ordner gewählt</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu konnte den Schlüssel nicht im Schlüsselbund ablegen. Entsperren Sie den Schlüsselbund und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu konnte die Fokus-Synchronisierung in diesem Ordner nicht einrichten. Prüfen Sie, ob der Ordner beschreibbar und der Schlüsselbund entsperrt ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>Fokus-Synchronisierung einrichten</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Einrichtungscode</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>Eine neue Fokus-Synchronisierung in diesem Ordner starten</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>In diesem Ordner neu beginnen</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>Fokussitzungen über einen Ordner synchronisieren</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>Dieser Ordner enthält bereits eine Fokus-Synchronisierung: Ein Neubeginn setzt sie auf jedem Computer zurück.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>Dieser Ordner enthält noch keine Fokus-Synchronisierung. Starten Sie eine auf einem anderen Computer oder warten Sie, bis Ihr Synchronisationsprogramm den Ordner hierher gebracht hat.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>Dieser Einrichtungscode passt nicht zur Fokus-Synchronisierung in diesem Ordner. Prüfen Sie den Code und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>Geben Sie diesen Code auf jedem Ihrer anderen Computer ein, um beizutreten. Er wird nur jetzt angezeigt: Kopieren oder notieren Sie ihn, bevor Sie dieses Fenster schließen. Ein verlorener Code kann nicht wiederhergestellt werden; die Synchronisierung wird dann neu gestartet.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>Ihr Einrichtungscode</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Einige anonyme Zählungen (keine IP, kein Konto, keine Kalenderdaten). Standardmäßig aus.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>App-Thema auf Widgets anwenden</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Legen Sie fest, wie Orvu aussieht und wie es im Systemabschnitt und am App-Symbol erscheint.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Absturz- und Hängerberichte ohne Ihr Konto, Ihren Gerätenamen oder Kalenderdaten. Standardmäßig aus.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>Rechte Seitenleiste anpassen</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Anpassen…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>Gastvorschläge und Profilbilder nutzen immer Ihre Google-Kontakte. Schalten Sie dies aus, um Orvu vom Adressbuch des Systems fernzuhalten.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>Wenn Datum und Countdown beide aus sind, wird Orvu im Systemabschnitt ausgeblendet.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu konnte seinen Anmeldeeintrag nicht ändern. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu hält dieses Symbol aktuell, auch wenn es geschlossen ist.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu zeigt dieses Symbol, während es geöffnet ist. Wenn Orvu geschlossen ist, zeigt Ihre Arbeitsumgebung das Symbol „Modern“.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>Erinnerungen kommen auch an, wenn kein Orvu-Fenster geöffnet ist.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>Starten Sie Orvu neu, um die Sprachänderung anzuwenden.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>Rechte Seitenleiste</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Bei der Anmeldung im Hintergrund starten</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Absturzberichte senden</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Anonyme Nutzungszählungen teilen</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>Orvu im Systemabschnitt anzeigen</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>Countdown bis zum nächsten Termin anzeigen</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>Wochentag und Datum anzeigen</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>Termintitel mit Countdown anzeigen</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>Heutiges Datum am App-Symbol anzeigen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>Systemabschnitt und App-Symbol</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>Schrift &amp; Sprache</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>Kontakte von diesem Computer verwenden</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>Live-Aktualisierungen des Kalenders verwenden</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>Wenn aus, folgen Widgets dem Erscheinungsbild des Systems. Die Desktop-Tönung verwendet für die Lesbarkeit immer Systemfarben.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>Eine Client-ID endet auf „.apps.googleusercontent.com“.</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>Ein Client-Geheimnis besteht aus 16 bis 128 Buchstaben, Ziffern, „-“ und „_“.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client-ID</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Client-Geheimnis</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Geben Sie Client-ID und Geheimnis so ein, wie Googles Cloud Console sie anzeigt.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu konnte Ihre vorhandenen Client-Einstellungen nicht lesen und hat daher nichts geändert.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu konnte den Client nicht speichern. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu hat den Client gespeichert, konnte ihn aber nicht zurücklesen.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>Diese Orvu-Ausgabe enthält keinen Google-Client für die Anmeldung. Sie können einen eigenen verwenden: Erstellen Sie in Googles Cloud Console einen OAuth-Client vom Typ „Desktop app“ und geben Sie hier seine Client-ID und sein Geheimnis ein. Orvu speichert sie in Ihren eigenen Einstellungen, nur für Sie lesbar.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>Diesen Client verwenden</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 und %Ln weiterer</numerusform>
            <numerusform>%1 und %Ln weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln Eintrag sagt Vorkommen wiederkehrender Termine ab, die dieser Import nicht enthält; dafür wurde nichts hinzugefügt.</numerusform>
            <numerusform>%Ln Einträge sagen Vorkommen wiederkehrender Termine ab, die dieser Import nicht enthält; für sie wurde nichts hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln Eintrag ändert Vorkommen wiederkehrender Termine, die dieser Import nicht enthält; er wurde als eigenständiger Termin hinzugefügt.</numerusform>
            <numerusform>%Ln Einträge ändern Vorkommen wiederkehrender Termine, die dieser Import nicht enthält; sie wurden als eigenständige Termine hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>Eine Datei endet mitten in einem Eintrag, der nicht importiert wurde.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>Eine Datei, die nicht gelesen werden konnte, wurde nicht importiert.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>Eine Datei mit einem Eintrag über 1 MB wurde nicht importiert.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>%L1 von %Ln Termin zu %2 hinzugefügt, bevor der Import abbrach.</numerusform>
            <numerusform>%L1 von %Ln Terminen zu %2 hinzugefügt, bevor der Import abbrach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>%L1 von %Ln Termin zu %2 hinzugefügt; der Import wurde abgebrochen.</numerusform>
            <numerusform>%L1 von %Ln Terminen zu %2 hinzugefügt; der Import wurde abgebrochen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>%Ln Termin zu %1 hinzugefügt.</numerusform>
            <numerusform>%Ln Termine zu %1 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Kalenderdateien (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Wählen Sie einen Kalender, den Orvu bearbeiten kann.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Verbinden oder aktivieren Sie einen Kalender, den Orvu bearbeiten kann, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>.ics konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>Als abgesagt markierte Termine wurden nicht importiert.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>.ics-Datei importieren</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>.ics importiert</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>Ein Eintrag sagt ein Vorkommen eines wiederkehrenden Termins ab, das dieser Import nicht enthält; dafür wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>Ein Eintrag ändert ein Vorkommen eines wiederkehrenden Termins, das dieser Import nicht enthält; es wurde als eigenständiger Termin hinzugefügt.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>Nur die ersten 10.000 Termine wurden importiert.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu konnte die importierten Termine nicht speichern. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>Einige Termine kommen mehrfach vor; von jedem wurde nur die neueste Kopie importiert.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>Einige Wiederholungsregeln, Erinnerungen oder Gäste konnten nicht importiert werden.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>Diese wiederkehrenden Termine wurden nicht importiert, da ihre Zeitzone keiner in Google Calendar bekannten entspricht: %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Diese Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>Diese Datei enthält keine unterstützten Kalendertermine.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>Diese Datei enthält einen Eintrag über 1 MB, mehr als Orvu importiert.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>Diese Datei enthält nur abgesagte Termine, die nicht importiert werden.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>Diese Datei ist größer als 10 MB, mehr als Orvu importiert.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>Dieser wiederkehrende Termin wurde nicht importiert, da seine Zeitzone keiner in Google Calendar bekannten entspricht: %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>„%1“ von %2</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>Wählen Sie, wohin die Termine aus dieser .ics-Datei hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>Kalendertermine importieren</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importieren in</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>%L1 von %Ln Termin hinzugefügt</numerusform>
            <numerusform>%L1 von %Ln Terminen hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>Kalendertermine werden importiert</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>Wird nach den gerade hinzugefügten Terminen beendet…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>Kalenderstandard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Wählen Sie eine beliebige Zeit bis zu vier Wochen vor dem Termin.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Benutzerdefiniert…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>Keine Erinnerung</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Kalenderstandard verwenden</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>Teilnehmen?</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: Nicht stören</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>Besprechungen ablehnen</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Ablehnungsnachricht</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Welche</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 erfordert einen bearbeitbaren primären Kalender in Google Calendar.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Anzeigen als</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>Uhrzeit hinzufügen</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Datum und Uhrzeit bearbeiten</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>Endet in</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Beginnt</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>Beginnt in</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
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
        <translation>Beschreibung hinzufügen</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDraftHeader</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>Personen oder Räume hinzufügen</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>Zeit finden</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Gäste</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>Gäste können</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Andere einladen</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Termin ändern</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>Neue Zeit vorschlagen…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Gästeliste ansehen</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>Auf diesem Computer aufbewahrt. Klicken Sie, um es jetzt zu senden.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>Nicht gespeichert — Wiederholen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>Titel erforderlich</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>Warten auf Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>Ort hinzufügen</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>Geben Sie einen gültigen Link ein</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>Ort &amp; Video</translation>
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
        <translation>Zugriff auf Kontakte ist aus</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Serie konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Sie können Gäste weiterhin manuell hinzufügen oder Kontakte für Orvu in den Einstellungen aktivieren.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n Vorkommen</numerusform>
            <numerusform>%n Vorkommen</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Nach…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Benutzerdefinierte Regel von Google bleibt erhalten</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Endet</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Vorkommen</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>Am Datum</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Wiederholen am</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>Datum hinzufügen</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Notizen hinzufügen</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Datum entfernen</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>Titel hinzufügen oder Termin beschreiben</translation>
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
        <translation>Name des Orts</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Name des Büros (optional)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks speichert nur ein Fälligkeitsdatum — seine API kann keine Uhrzeit festhalten. Die gerade festgelegte Uhrzeit speichert Orvu auf diesem Computer, daher erscheint die Aufgabe in Google Calendar und auf Ihren anderen Geräten weiterhin als ganztägig.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>Aufgabenzeiten bleiben in Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>Die Datei mit Ihren Kalenderdaten ist beschädigt. Orvu kann die letzte Sicherung wiederherstellen oder die beschädigte Datei beiseitelegen und neu beginnen; die beschädigte Datei bleibt in beiden Fällen erhalten.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Einladungen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Neuer Termin</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>Neuer Termin (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Fokuszeit planen</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>Fokuszeit planen (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>Aktualisieren (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>Suchen (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>Rechte Seitenleiste ein/aus</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>Ansichtsmodus</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Microsoft (Arbeit/Schule) verbinden</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Zoom verbinden</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>%1-Modus</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>GANZTÄGIG</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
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
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>%1-Anruf beitreten</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>Keine anstehenden Termine</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Orvu beenden</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Timer zurücksetzen</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>Zur nächsten Sitzung springen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>Orvu wird gestartet…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Timer-Fortschritt</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Anstehend</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>Anstehend: %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>Orvu-Menü</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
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
        <translation>Aktion fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Kalendername</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Neuer Kalender</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>Ein Hinweis kurz vor Ende einer Besprechung, damit Sie zum Abschluss kommen.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>Erinnerung vor Ende</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>Erinnerungen auf diesem Gerät</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>Ganztägige Termine</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>Eine Einladung, auf die Sie nicht geantwortet haben, bleibt stumm, bis Sie sie annehmen.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>Kennzeichen am App-Symbol</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>Kennzeichen am App-Symbol entfernt. Geplante und zugestellte Benachrichtigungen wurden nicht entfernt.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>Wählen Sie Terminerinnerungen, Besprechungserinnerungen, Einladungen, Konflikte und das Kennzeichen am App-Symbol.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>Benachrichtigungskennzeichen entfernen</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>Fahrzeitpuffer für Termine mit Ort erstellen und erinnern, wenn es Zeit zum Aufbrechen ist.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Benutzerdefiniert…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>Standarderinnerungen</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>Terminerinnerungen erscheinen, sobald der Benachrichtigungsdienst Ihrer Arbeitsumgebung läuft.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>Erinnerung vor Besprechungsende</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Besprechungen</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>Keine Erinnerungen für Termine mit Uhrzeit</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Es läuft kein Benachrichtigungsdienst</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>Bei neuen Einladungen benachrichtigen</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>Bei Terminkonflikten benachrichtigen</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>Nur für Termine erinnern, auf die Sie geantwortet haben</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Erinnerung entfernen</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>Erinnerung für Termine mit Uhrzeit</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Anfahrtszeit</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>Bis zu fünf Erinnerungen. Sie gelten für Termine mit Uhrzeit ohne eigene Erinnerung.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>Verwenden Sie dies, um Erinnerungen nur auf einem Gerät zu erhalten.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>Videoanrufe zeigen immer 1 Minute vorher eine Erinnerung.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>Offline — Änderungen werden synchronisiert, sobald Sie wieder online sind.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Open-Source-Lizenzen</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Block beenden</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroExtendButton</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 Min.</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minutes</source>
        <translation>
            <numerusform>%n Minute hinzufügen</numerusform>
            <numerusform>%n Minuten hinzufügen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>Fokuslänge</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>Fokusblock begonnen: %1. Wechseln?</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>Den Rest des Blocks freigeben?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Aktuelle behalten</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wechseln</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>Block verschoben</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>Block entfernt</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>Wählen Sie eine der Längen 5/1, 15/3, 25/5 oder 45/15.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>Um %1 bis %n Minute verlängern.</numerusform>
            <numerusform>Um %1 bis %n Minuten verlängern.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>Fokus für %1 bis %n Minute.</numerusform>
            <numerusform>Fokus für %1 bis %n Minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>Die Länge ändert sich nur, während der Timer ruht.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>Der Timer läuft oder ist pausiert.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>Es gibt keine Phase zum Verlängern.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>Fürs Erste fertig</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Fokus für</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>Wenn Sie gerade im Fluss sind, machen Sie weiter.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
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
        <translation>Pause vorbei</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Fokus %1 Min.</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Fokus beendet</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Synchronisierung wegen Google-Ratenbegrenzung pausiert. Fortsetzung in %1 s.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — Reaktionsbericht</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Fokuszeit planen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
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
        <translation>Fokusbericht</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>Für %1 nicht mehr fragen</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Google Tasks, Besprechungsräume und Verfügbarkeit benötigen Berechtigungen, die diese Konten noch nicht erteilt haben: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>Neue Google-Berechtigungen erforderlich</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  Zum erneuten Verbinden klicken.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Prüfen Sie die Schreibweise oder versuchen Sie eine neue Suche.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>Termine konnten gerade nicht gelesen werden. Orvu versucht es erneut.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Kürzlich</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>Termine suchen...</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>Titel, Orte und Notizen, ein Jahr zurück und voraus.</translation>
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
            <numerusform>%n vergangen</numerusform>
            <numerusform>%n vergangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n anstehend</numerusform>
            <numerusform>%n anstehend</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>Vergangen · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>%1 weitere anzeigen</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>Fügen Sie ein Programm oder Skript mit genau dem Namen &lt;b&gt;„orvu Focus On“&lt;/b&gt; hinzu, das Ihren Fokusmodus einschaltet.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>Fügen Sie ein zweites mit genau dem Namen &lt;b&gt;„orvu Focus Off“&lt;/b&gt; hinzu, das ihn ausschaltet.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>Zwei Hooks erstellen</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>Machen Sie beide ausführbar und nur für Sie beschreibbar.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Hooks-Ordner öffnen</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>Den Hooks-Ordner öffnen.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu führt sie im Hintergrund aus, um Ihren Fokusmodus umzuschalten. Während einer Fokussitzung schaltet es außerdem „Nicht stören“ Ihrer Arbeitsumgebung ein.</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>Weitere unten</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>Legen Sie fest, welche Widgets die rechte Seitenleiste zeigt und in welcher Reihenfolge.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>Standardlayout</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>Fokus- und Pausentimer mit Fortschrittsring.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>Heute fällige Google Tasks, mit einem Kästchen zum Abhaken.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>Ausgeblendete Widgets behalten ihren Platz; wenn Sie eines wieder einschalten, erscheint es dort, wo es war.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>Stellt die ursprünglichen Widgets und ihre Reihenfolge wieder her.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Die Termine von heute und morgen auf einen Blick.</translation>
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
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Letzte Synchronisierung</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Dieser Durchlauf</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>in der Zukunft</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>Auf diesem Computer sind keine Kalender gespeichert.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Synchronisierungsdiagnose</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>Letzte erfolgreiche Synchronisierung</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Noch nicht synchronisiert</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>Einstellungen, Farben der Aufgabenlisten und Kontonamen werden verschlüsselt im synchronisierten Ordner aufbewahrt, den Sie für Fokussitzungen eingerichtet haben, und bei jedem Öffnen der App zusammengeführt, sodass jeder Computer, der diesem Ordner beigetreten ist, sie teilt. Google-Konten bleiben im Schlüsselbund des jeweiligen Computers: Dieser Schalter betrifft sie nicht.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>Einstellungen jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Synchronisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>Einstellungen über den synchronisierten Ordner synchronisieren</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>Synchronisierter Ordner nicht verfügbar</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>Datum hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks speichert nur das Datum. Geben Sie der Aufgabe in Orvu über ihren Chip im Raster eine Uhrzeit.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>„%1“ konnte nicht gespeichert werden, daher wurde nichts an Google gesendet.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>Datum hinzufügen</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Notizen hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>Aufgabe löschen…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Aufgabe löschen</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Diese Aufgabe löschen?</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Datum entfernen</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>Uhrzeit hinzufügen</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Fokusblock</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Uhrzeit entfernen</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Diese Uhrzeit wird in Orvu gespeichert. Google Tasks speichert nur Daten.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>Ihre Aufgabenlisten konnten gerade nicht gelesen werden. Orvu versucht es erneut.</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 Minuten</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 Minuten</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Immer anzeigen</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>Blocklänge beim Ablegen im Raster</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Legen Sie fest, welche Google-Tasks-Listen Orvu zeigt, wo sie erscheinen und was mit erledigten und überfälligen Aufgaben geschieht.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>Erledigte Aufgaben</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>Eine Woche behalten</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>Überfällige Aufgaben auf heute verschieben</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>Neue Aufgaben hinzufügen zu</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>Noch keine Aufgabenlisten synchronisiert</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>Nur eingeschaltete Listen zeigen ihre Aufgaben in Orvu.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>Aufgaben im Kalender anzeigen</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>Aufgaben ohne Datum anzeigen</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>Aufgabenstandards</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Aufgabenlisten</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>Aufgabenfarbe</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>Zeitzone hinzufügen</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>Zeitzone ändern…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Lokale Zeitzone</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>Zeitzone %1, %2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>KW %1</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Widget hinzufügen</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Orvu-Widgets</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>Widget bearbeiten…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Widget entfernen</translation>
    </message>
</context>
</TS>
