<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>Nie można zmienić danych kalendarza. Nic nie zostało usunięte.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>Dane kalendarza nie są teraz otwarte.</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>Wcześniej: %1</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>Jeszcze %1</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · wolne: %2</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · pozostało: %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · za %2</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · do %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Blok skupienia</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>Nie można teraz odczytać bloków skupienia. Orvu spróbuje ponownie.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>Skupienie · pozostało: %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>Skupienie · do %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Wolne do %1</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>Wolne do jutra, %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Za %1</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>Powiązane z zadaniem</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Nic więcej dzisiaj</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>Teraz · pozostało: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Nakłada się na %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Do %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>Do %1 · następne: %2 %3</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Rozmowa wideo</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>Dzisiaj i jutro</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>Tylko dzisiaj</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1 dzień wcześniej (9:00)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2 dni wcześniej (9:00)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>W dniu wydarzenia (9:00)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu nadal zamyka uszkodzone dane kalendarza. Proszę spróbować ponownie za chwilę.</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>P&amp;rzejdź</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>Widok 5 dni</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>Widok 7 dni</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>O programie Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Dodaj 5 minut</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Większy</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Przenieś wszystko na wierzch</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Skopiuj</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>Najpierw należy skopiować wydarzenie lub tekst.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>Najpierw należy skopiować tekst.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>Nie można otworzyć widżetów pulpitu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Widok dnia</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>Odrzucone wydarzenia</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Domyślny rozmiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>Usuń zaznaczone wydarzenie</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>Widżety pulpitu…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Zakończ sesję</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>Wy&amp;darzenie</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>Nie można wycinać wydarzeń z tego kalendarza.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>Nie można usuwać wydarzeń z tego kalendarza.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>&amp;Skupienie</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>Znajdź wydarzenia…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Raport skupienia</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>Przejdź do daty…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>Importuj plik .ics…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>Edytor w inspektorze</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Dołącz do Discorda</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>Dołącz do następnego spotkania</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Zminimalizuj</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Widok miesiąca</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>Nowy kalendarz…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nowe wydarzenie</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>Następny zakres dat</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>Żadna sesja skupienia nie trwa.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nie ma czego ponowić.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nie ma czego cofnąć.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>Otwórz zaznaczone wydarzenie</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu nie może uruchomić widżetów pulpitu. Należy spróbować ponownie lub zainstalować Orvu ponownie, jeśli problem będzie się powtarzał.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>Poprzedni zakres dat</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Zakończ Orvu</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>Widżety prawego panelu bocznego</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>Zaplanuj blok skupienia…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>Zaznaczanie wszystkiego działa w polu tekstowym.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>Najpierw należy zaznaczyć wydarzenie.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>Najpierw należy zaznaczyć wydarzenie lub tekst.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>Najpierw należy zaznaczyć tekst.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>Udostępnij dostępność…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Mniejszy</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Rozpocznij przerwę</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Rozpocznij skupienie</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>Najpierw należy rozpocząć sesję skupienia.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>Diagnostyka synchronizacji…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronizowanie…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Warunki korzystania z usługi</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>Pytanie kontrolne oferuje 15 minut więcej w panelu skupienia.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>Blok skupienia czeka na odpowiedź w panelu skupienia.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>Licznik skupienia nie działa w tym oknie.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>Wstrzymana faza nadal ma pełną długość.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>Brak tekstu do zaznaczenia.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>Nie można kopiować tego rodzaju wydarzeń.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>Nie można wycinać tego rodzaju wydarzeń.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>Przełącz lewy panel boczny</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>Przełącz prawy panel boczny</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Czas dojazdu</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Pisanie</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Widok tygodnia</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Miejsce pracy</translation>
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
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu może uruchamiać się bez okna po zalogowaniu, dzięki czemu przypomnienia o wydarzeniach docierają nawet wtedy, gdy program jest zamknięty.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Uruchamiaj w tle po zalogowaniu</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>Uruchamiać w tle po zalogowaniu?</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>Wybrany kalendarz należy do konta, które nie jest już połączone. Należy połączyć je ponownie i spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>Brak dostępu do %1. Należy ponownie połączyć konto %2 lub wyłączyć ten kalendarz w panelu bocznym.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>Brak dostępu do %n kalendarza na koncie %1. Należy ponownie połączyć to konto Google lub wyłączyć ten kalendarz w panelu bocznym.</numerusform>
            <numerusform>Brak dostępu do %n kalendarzy na koncie %1. Należy ponownie połączyć to konto Google lub wyłączyć te kalendarze w panelu bocznym.</numerusform>
            <numerusform>Brak dostępu do %n kalendarzy na koncie %1. Należy ponownie połączyć to konto Google lub wyłączyć te kalendarze w panelu bocznym.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>Nie można pobrać dostępności. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>Nie można uwzględnić %1. Należy ponownie połączyć to konto Google i spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Nie połączono konta Google</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>Brak widocznych kalendarzy</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>Tydzień eksperymentalny · Tylko do odczytu · Uproszczone kafelki wydarzeń; zadania i druga strefa czasowa nie są wyświetlane</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>Urodziny</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendarze</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>Nie można usunąć kalendarza z listy: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>Nie można zapisać kolejności kalendarzy: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>Nie można wyświetlić usuniętych kalendarzy: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>Nie można zaktualizować listy zadań: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>Domyślny kalendarz</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>Usuń kalendarz…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Usunąć „%1”?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>Tryb demonstracyjny pokazuje fikcyjne kalendarze: nie mają one ustawień w Google.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>Blokowanie wydarzeń</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Ustawienia Google Calendar</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>Ustaw jako domyślny kalendarz</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu nie może zapisać zmiany na tym komputerze.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Usuń z listy</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>Pokaż wszystkie kalendarze</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>Pokaż tylko ten kalendarz</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>Pokaż usunięte kalendarze</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>Użyj wspólnego koloru</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>Usuń kalendarz</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Zaproszenia</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>Kalendarz i wszystkie jego wydarzenia zostaną trwale usunięte dla wszystkich, którym go udostępniono. Tego nie można cofnąć.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>Nowy kalendarz</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>Pokaż/ukryj</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 do %2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>Operacja na danych się nie powiodła</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>Awaria teraz</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>Zamroź na 3 sekundy</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>Program celowo przestanie odpowiadać na trzy sekundy, aby %1 mógł sprawdzić zgłaszanie zawieszeń.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>Program zostanie celowo zakończony, aby %1 mógł sprawdzić obsługę awarii i symbolizację.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>Wywołać testową awarię diagnostyczną?</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>Wywołać testowe zawieszenie diagnostyczne?</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>Programista</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Eksperymentalne</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>Duży magazyn: kalendarze: %1, wydarzenia: %2, z uczestnikami: %3, cykliczne: %4</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>Nie policzono dużego magazynu</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>Odśwież liczniki dużego magazynu</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>Pokaż raport responsywności…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowe</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>Rozpocznij rejestrowanie responsywności</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>Zatrzymaj rejestrowanie responsywności</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>Wywołaj testową awarię…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>Wywołaj testowe zawieszenie…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>Renderer tygodnia</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 wymaga edytowalnego kalendarza głównego w Google Calendar.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęty</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>Domyślne powiadomienia kalendarza</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Dostęp do kontaktów jest wyłączony</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Własne…</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Domyślna widoczność</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Nie powtarza się</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Czas skupienia</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Wolny</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>Dostęp do położenia jest wyłączony</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>Bez powiadomienia</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Powiadomienie</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>Powiadom %n minutę wcześniej</numerusform>
            <numerusform>Powiadom %n minuty wcześniej</numerusform>
            <numerusform>Powiadom %n minut wcześniej</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>Powiadom w chwili rozpoczęcia</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu może uwzględniać osoby zapisane na tym komputerze. Bez tego dostępu nadal można wpisać dowolny adres e-mail lub korzystać z podpowiedzi Google.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu używa bieżącego położenia, aby oszacować, kiedy wyjść na to wydarzenie.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Poza biurem</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>Przejrzyj ustawienia</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>Początek za %1 · koniec za %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>Podpowiadaj osoby z kontaktów</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>Wydarzenie i tak zostanie zapisane. Aby otrzymywać przypomnienia o wyjściu, można włączyć usługi położenia dla Orvu w ustawieniach pulpitu.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>Czas w strefie %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>Włącz przypomnienia o wyjściu</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Miejsce pracy</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Można nadal dodawać gości ręcznie lub włączyć kontakty dla Orvu w ustawieniach.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>Działanie się nie powiodło.</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Wszystkie wydarzenia</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>Zablokuj w kalendarzu</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Kolor kalendarza</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Skopiuj</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>Utwórz wydarzenie</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Wyślij e-mail do uczestników</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>Kolor wydarzenia</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>Przenieś do kalendarza</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>Wklej wydarzenie</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>Zaproponuj nową godzinę</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>Spóźnię się…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>Pokaż jako zwykłe wydarzenie</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>Pokaż jako rutynę</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>To wydarzenie</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>To i przyszłe wydarzenia</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ Kolor kalendarza</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>Urodziny</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>Zajęci w tym czasie: %1</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>Odrzucono, ponieważ jestem poza biurem</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>Odrzucono, ponieważ muszę się skupić</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Czas skupienia</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Biuro</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu nie może wczytać serii czasu skupienia. Nie zapisano żadnych zmian.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu nie może wczytać serii „Poza biurem”. Nie zapisano żadnych zmian.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu nie może wczytać serii „Miejsce pracy”. Nie zapisano żadnych zmian.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu nie może wczytać serii urodzin. Nie zapisano żadnych zmian.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu nie może wczytać całej serii cyklicznej. Nie zapisano żadnych zmian.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu nie może wczytać serii cyklicznej. Nie zapisano żadnych zmian.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>Inne miejsce</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Poza biurem</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Miejsce pracy</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>Urodziny</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>Usuń wydarzenie…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Wydarzenie</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Czas skupienia</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Zaproszenie</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nowe wydarzenie</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>Otwórz w edytorze…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Poza biurem</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Miejsce pracy</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Wydarzenie</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Skupienie: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Rodzic</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Rodzeństwo</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Ktoś</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>Żona/mąż</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Praca</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(Bez tytułu)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Blok skupienia</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Skup się na tym zadaniu</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Otwórz blok</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Otwórz zadanie</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Usuń blok</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Zatrzymaj blok skupienia</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · do %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — zrobione?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Koniec bloku skupienia</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>Skupienie: %1 · do %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(Bez tytułu)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>Utworzono jako blok zajętości — ten kalendarz nie obsługuje czasu skupienia.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>Usunąć też %n nadchodzący blok?</numerusform>
            <numerusform>Usunąć też %n nadchodzące bloki?</numerusform>
            <numerusform>Usunąć też %n nadchodzących bloków?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>Usunąć też blok %1?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>Usunąć %n nadchodzący blok?</numerusform>
            <numerusform>Usunąć %n nadchodzące bloki?</numerusform>
            <numerusform>Usunąć %n nadchodzących bloków?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>Usunąć blok %1?</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>Zadanie „%1” zostało ukończone. Jego nadchodzący czas skupienia pozostaje w kalendarzu, dopóki nie zostanie usunięty.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>Zadanie „%1” zostało usunięte. Jego nadchodzący czas skupienia pozostaje w kalendarzu, dopóki nie zostanie usunięty.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>Zaplanuj bloki skupienia</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n blok</numerusform>
            <numerusform>%n bloki</numerusform>
            <numerusform>%n bloków</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>Wszystkie kolidujące zaproszenia</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęty</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Blok zajętości</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>Zajęte: %1. Przeciągnij szerszy zakres.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>Nie odrzucaj</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Czas skupienia</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Skupienie: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>Nowe kolidujące zaproszenia</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zaplanuj</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>Zaplanuj %1</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>Zaplanuj %n blok</numerusform>
            <numerusform>Zaplanuj %n bloki</numerusform>
            <numerusform>Zaplanuj %n bloków</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>Pomija %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>Rozpoczyna się %1 (teraz %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>(Bez tytułu)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Zablokuj %1</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Blok zajętości</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>Czas skupienia · odrzuca nowe zaproszenia</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Przenieś na %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>Inna godzina…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Automatycznie rozpoczynaj Pomodoro</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>Nie można wyczyścić historii skupienia. Nic nie zostało usunięte; proszę spróbować ponownie.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>Jeszcze %n wydarzenie całodniowe</numerusform>
            <numerusform>Jeszcze %n wydarzenia całodniowe</numerusform>
            <numerusform>Jeszcze %n wydarzeń całodniowych</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Bez tytułu)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>, cały dzień</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>Ustaw miejsce pracy</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>Ustaw miejsce pracy na %1</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>Nie wysyłaj</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>Goście mogą otrzymać e-mail o nowej godzinie. To pytanie pojawia się raz, dopóki to wydarzenie jest otwarte.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>Powiadomić gości?</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>Wyślij aktualizacje</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>Wszystkie wydarzenia serii</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Zastosować zmiany tylko do tego wystąpienia, czy do każdego wydarzenia serii? Seria zachowuje swój dzień w kalendarzu; przenoszone są tylko zmieniona godzina i czas trwania.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>Oczekuje na odpowiedź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>Własny odnośnik</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>Własny odnośnik…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odrzucone</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Może</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizator</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Odpowiedz na wydarzenie cykliczne</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Tylko to wydarzenie</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>To jest wydarzenie cykliczne</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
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
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 godziny</translation>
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
        <translation>Długość</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 zaprasza na %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Nowe zaproszenie</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Ktoś</translation>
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
            <numerusform>%n wystąpienie, %1</numerusform>
            <numerusform>%n wystąpienia, %1</numerusform>
            <numerusform>%n wystąpień, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Bez tytułu)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Od: %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Ignoruj wszystkie</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Zignorowane</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowe</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>Brak zignorowanych zaproszeń</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>Brak zaproszeń do odpowiedzi</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>Pokaż więcej (%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>Przestań ignorować</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>Widok 5 dni</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>Widok 7 dni</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>Wszystkie skróty</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Widok dnia</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Edytuj wydarzenie</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>Mniej skrótów</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Czas skupienia</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Przejdź do daty</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Widok miesiąca</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nowe wydarzenie</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Następny zakres</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>Poprzedni zakres</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>Udostępnij dostępność</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Widoki</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Widok tygodnia</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>Podłącz teraz profiler, a następnie otwórz interfejs kalendarza.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>Automatyczna synchronizacja, push, odpytywanie z panelu i eksport widżetów przy uruchomieniu są wstrzymane w tym magazynie debugowania.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendarze</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Liczniki</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Wydarzenia</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>Debugowanie dużego zbioru danych gotowe</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>Otwórz interfejs kalendarza</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Cykliczne</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Magazyn</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>wczytywanie</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznane</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>To powtórzenie „%1” można zmienić osobno po synchronizacji kalendarza. Aby zmienić wszystkie powtórzenia, należy otworzyć pierwsze wydarzenie serii.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>Nie można odświeżyć kalendarza. Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>Należy połączyć konto Google, aby dodać kalendarz.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>Importuj .ics</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>Otwieranie kalendarza…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu nie może otworzyć kalendarza.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu nadal otwiera kalendarz.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu przenosi uszkodzone dane kalendarza na bok, gdzie pozostają, i zaczyna z pustymi danymi kalendarza. Kalendarze Google wrócą po następnej synchronizacji; zmiany, które nie zostały jeszcze wysłane do Google, pozostaną tylko w odłożonym pliku.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>Przywróć ostatnią kopię zapasową</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>Zacznij od nowa…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>Zacząć z pustymi danymi kalendarza?</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>Widok miesiąca nie jest jeszcze częścią tej kompilacji. Wydarzenia można zobaczyć w widoku dnia lub tygodnia.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>Nie połączono konta Google</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>Zablokować %n wydarzenie?</numerusform>
            <numerusform>Zablokować %n wydarzenia?</numerusform>
            <numerusform>Zablokować %n wydarzeń?</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>Zablokuj wszystkie</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Skopiuj szczegóły</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>Skopiować szczegóły wydarzenia na inne konto?</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>Wydarzenia blokujące w kalendarzu „%1” (%2) będą pokazywać tytuł, miejsce i notatki. Każdy, kto widzi ten kalendarz, może je przeczytać.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>Zostanie utworzone %n nowe wydarzenie w „%1”.</numerusform>
            <numerusform>Zostaną utworzone %n nowe wydarzenia w „%1”.</numerusform>
            <numerusform>Zostanie utworzonych %n nowych wydarzeń w „%1”.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>Znajdź termin</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>Brak wydarzeń na dzisiaj!</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>kończy się</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>koniec za %1 godz. %2 min</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>koniec za %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>za %1 godz. %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>za %1 min</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>za &lt;1 min</translation>
    </message>
    <message>
        <source>now</source>
        <translation>teraz</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>Dodaj datę lub godzinę, np. „jutro 19:00”</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>Należy połączyć konto Google, aby dodawać wydarzenia.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nowe wydarzenie</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>Nowe wydarzenie — Obiad jutro 12:00</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu nadal otwiera magazyn kalendarza. Proszę spróbować ponownie za chwilę.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>Brak nadchodzących wydarzeń</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>, cały dzień</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Oznacz jako niewykonane</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Oznacz jako ukończone</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>Miejsce pracy, %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Wyślij e-mail do uczestników</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>Dołącz do rozmowy</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Może</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>Nowe zaproszenie</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>Spóźnię się (5 min)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>Odłóż o 15 min</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Odłóż o 5 min</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Czas wyjść</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>Nadchodząca rozmowa</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Nadchodzące wydarzenie</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%1 z %n kalendarza</numerusform>
            <numerusform>%1 z %n kalendarzy</numerusform>
            <numerusform>%1 z %n kalendarzy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n kalendarz</numerusform>
            <numerusform>%n kalendarze</numerusform>
            <numerusform>%n kalendarzy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>Pozostał %n krok</numerusform>
            <numerusform>Pozostały %n kroki</numerusform>
            <numerusform>Pozostało %n kroków</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Kilka anonimowych liczników (bez adresu IP, konta i danych kalendarza). Domyślnie wyłączone.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>Dodaj kalendarz</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>Kontynuacja oznacza akceptację %1.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>Sprawdzanie zaproszeń</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Należy wybrać, w czym Orvu ma pomagać. Te ustawienia można później zmienić.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>Należy połączyć Google Calendar w panelu bocznym, aby wyświetlać i dodawać wydarzenia. Należy wybrać, w czym Orvu ma pomagać; te ustawienia można później zmienić.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>Wystarczy połączyć się raz, aby zobaczyć wydarzenia i zacząć.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>Wystarczy połączyć konto. Gotowe.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>Łączenie z Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Dostęp do kontaktów jest wyłączony</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>Kontynuuj jako %1</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Kontynuuj jako konto Google</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Kontynuuj z Google</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Raporty awarii i zawieszeń bez konta, nazwy urządzenia i danych kalendarza. Domyślnie wyłączone.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>Żadne nadchodzące wydarzenie nie umknie.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>Pobieranie kalendarzy</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>Należy włączyć dostęp do kontaktów w Ustawieniach.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>Należy włączyć powiadomienia dla Orvu w Ustawieniach.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>Szybsze aktualizacje kalendarza</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>Szybsze aktualizacje kalendarza</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>Wyszukiwanie osób w aplikacji Kontakty.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Natychmiastowe pobieranie zmian z Google.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Konto Google</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google powiadamia nasz serwer, aby wybudzić komputer. Wydarzenia są synchronizowane bezpośrednio z Google.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Tokeny logowania do Google są przechowywane na tym urządzeniu.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>Wyszukiwanie kalendarzy</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Przypomnienia o spotkaniach</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>Bez adresu IP, danych konta i kalendarza. Domyślnie wyłączone.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>Bez danych konta i kalendarza. Domyślnie wyłączone.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>Nie połączono żadnego kalendarza</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Powiadomienia są wyłączone</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Wysyłaj raporty awarii</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>Postęp konfiguracji</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Udostępniaj anonimowe liczniki użycia</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>Wyświetlanie przypomnień i aktualizacji zaproszeń na tym urządzeniu.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Pomiń na razie</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Coś poszło nie tak.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Warunki korzystania z usługi</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>Odświeżanie kalendarza nie zostało ukończone. Należy sprawdzić połączenie i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>Wyświetlanie wydarzeń kalendarza i zarządzanie nimi.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Witamy w Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>Można też pominąć ten krok i używać Orvu bez konta.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>Te ustawienia można później zmienić.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>Google Calendar jak u siebie na pulpicie.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>Google Calendar.
Jak u siebie na pulpicie.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>Kalendarz jest gotowy</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu nie może dokończyć łączenia konta Google. Proszę spróbować ponownie.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu nie może wylogować konta %1. Jego lokalne dane kalendarza nie zostały usunięte. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu usunął konto %1 z tego komputera, ale nie mógł poprosić Google o odebranie mu dostępu do konta. Dostęp Orvu można usunąć w ustawieniach zabezpieczeń konta Google.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu wylogował konto %1, ale nie można usunąć jego lokalnych danych kalendarza. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>Anulowano logowanie.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>W tej kopii Orvu nie skonfigurowano jeszcze logowania do Google. Aby połączyć się z Google Calendar, należy dodać własnego klienta Google w Ustawienia › Konta.</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>Komputer wydaje się być offline. Należy sprawdzić połączenie z Internetem i spróbować ponownie.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>Użytkownik nie jest zaproszony na %1, więc Orvu nie ma na co odpowiedzieć.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 nie ma odnośnika do spotkania.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Zaakceptowano</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Dodaj zadanie</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>Należy dodać adres e-mail osoby %1, aby ją zaprosić.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendarze</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Odwołane</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>Zmiana ustawienia „Cały dzień” dla całej serii cyklicznej nie jest jeszcze obsługiwana. Nie zapisano żadnych zmian.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Potwierdzone</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Utwórz wydarzenie</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>Utworzyć to wydarzenie i zaprosić gości?</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Odrzucone</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>Usunąć to wydarzenie z Orvu?</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Dodano wydarzenie w Orvu.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Może</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>Istnieje więcej niż jedna lista zadań o nazwie %1. Należy podać jej konto lub identyfikator listy.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>Z Orvu nie połączono żadnego konta Google.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>Otwarto szybkie dodawanie w Orvu.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>Otwieranie spotkania.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu może odpowiedzieć na zaproszenie tylko wartością „accepted”, „declined” lub „tentative”, nie %1.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu może zmienić to wydarzenie lub całą serię. Należy wybrać jedną z opcji.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>W ramach automatyzacji Orvu może usuwać tylko jedno wydarzenie naraz. Aby zmienić całą serię, należy otworzyć Orvu.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu może powtarzać wydarzenie codziennie, co tydzień, co miesiąc lub co rok. Inne reguły powtarzania nie są obsługiwane.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu nie może dodawać do Google Tasks obrazów, etykiet, adresów URL, flag, powtórzeń, sekcji ani wyzwalaczy miejsca.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>Orvu nie może dodawać wydarzeń do tego kalendarza. Należy wybrać kalendarz z prawem do edycji.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>W ramach automatyzacji Orvu nie może zmieniać tego rodzaju wydarzeń. Aby je edytować, należy otworzyć Orvu.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>Orvu nie może usunąć %1: kalendarz jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>W ramach automatyzacji Orvu nie może przenieść serii cyklicznej do innego kalendarza. Aby ją przenieść, należy otworzyć Orvu.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu nie może ukończyć tego żądania.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu nie może odczytać daty ani tytułu z %1.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu nie może zapisać wydarzenia.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu nie może zapisać wydarzenia: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu nie może zapisać zadania: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu nie może przekazać pulpitowi odnośnika do spotkania %1.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu nie może wczytać serii cyklicznej. Nie zapisano żadnych zmian.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu nie może zapisać wydarzenia.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu nie ma wydarzenia o identyfikatorze %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu nie ma listy zadań o nazwie %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu nie ma listy zadań, do której można to dodać.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu nie ma zapisywalnego kalendarza o nazwie %1.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu nie ma zapisywalnego kalendarza, do którego można to dodać.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu nadal otwiera magazyn kalendarza. Proszę spróbować ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>Orvu potrzebuje nazwy miejsca lub adresu.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Szybkie dodawanie</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Odpowiedz na wydarzenie</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>Zapisano odpowiedź w Orvu.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Pokaż moją dostępność</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>Należy podać zarówno identyfikator listy zadań, jak i adres e-mail jej połączonego konta.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Rozpocznij skupienie</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Dodano zadanie w Orvu.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Listy zadań</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Wstępnie</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>Tego wydarzenia nie ma już w Orvu.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>Wydarzenie musi kończyć się po rozpoczęciu.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>Wydarzenie wymaga tytułu.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>Reguła powtarzania dotyczy całej serii. Aby ją zmienić, należy wybrać wszystkie wydarzenia serii.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>Zadanie zostało zapisane, ale Orvu nie może przekazać go z powrotem do automatyzacji.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>Dzisiejsze wydarzenia</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Nadchodzące wydarzenia</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>Zaktualizować to wydarzenie i powiadomić gości?</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>Nie można zmienić tego wydarzenia. Może je edytować tylko organizator.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>ten gość</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1 (zaproszenie)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Dodaj zadanie</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>Rysuje też kartę odpowiedzi w pliku PNG</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>Wyświetla też odpowiedź jako powiadomienie pulpitu</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>Wyświetla też zdanie dnia jako powiadomienie pulpitu (z przyciskami karty, gdy Orvu jest uruchomiony)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>Odpowiada dla podanej chwili (ISO 8601 ze strefą) zamiast teraz</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Poproszono Orvu o wyświetlenie okna.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Poproszono Orvu o wyświetlenie wydarzenia.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendarze</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Utwórz wydarzenie w kalendarzu</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>Tworzy wydarzenie w Orvu, z gośćmi, regułą powtarzania lub miejscem</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Usuń wydarzenie</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>Rysuje PNG z N pikselami na punkt (od 1 do 4; domyślnie 1)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>Rysuje PNG w ciemnych kolorach</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>Rysuje przyciski karty w pliku PNG</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Termin: dzisiaj</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>Kończy listę opcji</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>Kod wyjścia: 0 powodzenie, 1 błąd (także gdy Orvu nie działa), 2 nieprawidłowe użycie.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>Wolny czas</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>Wykonuje bez pytania</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Dołącz do spotkania</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Wyświetla listę kalendarzy (z ostatniego zapisu Orvu; działa przy zamkniętym Orvu)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>Żadne wydarzenie nie pasuje do „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>Brak zapisanego wydarzenia o identyfikatorze %1.</numerusform>
            <numerusform>Brak zapisanych wydarzeń o identyfikatorach %1.</numerusform>
            <numerusform>Brak zapisanych wydarzeń o identyfikatorach %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>Brak nadchodzących wydarzeń.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Otwórz wydarzenie</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Otwórz Orvu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu udzielił odpowiedzi, której ten orvu-cli nie potrafi odczytać.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu nie działa.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>Wypisuje wyniki jako JSON, błędy jako obiekt błędu JSON</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Szybkie dodawanie</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Odpowiedz na wydarzenie</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>Zaplanuj wydarzenie</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Pokaż moją dostępność</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>Wyświetla wolne terminy najbliższych dni</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Wyświetla wersję</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Wyświetla tę pomoc</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>Wyświetla tę pomoc; COMMAND --help wyświetla pomoc polecenia</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Wyświetla dzisiejsze wydarzenia (z ostatniego zapisu Orvu; działa przy zamkniętym Orvu)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Rozpocznij skupienie</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>Rozpoczyna sesję skupienia w liczniku Pomodoro</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>Zatrzymaj skupienie</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Listy zadań</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>Nie można wyświetlić odpowiedzi jako powiadomienia.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>Nie można zapisać obrazu do „%1” (%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>Ta odpowiedź nie ma karty, którą ten orvu-cli potrafi narysować.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>Ta odpowiedź nie ma karty do narysowania.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>Ten orvu-cli nie potrafi rysować obrazów.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Nadchodzące wydarzenia</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>kończy po N wydarzeniach</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>kończy w tym dniu</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events przyjmuje --search lub identyfikatory, nie oba naraz</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>co N dni, tygodni, miesięcy lub lat</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nie podano polecenia</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>powtarza wydarzenie</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>to samo co %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>dni tygodnia, w które przypada wydarzenie cotygodniowe</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>miejsce wydarzenia</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 ponownie wymaga zalogowania się na konto. Należy się zalogować i spróbować ponownie.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 nie może znaleźć elementu. Mógł zostać usunięty w innym miejscu.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>Zmiana nie została zaakceptowana przez %1.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>Brak odpowiedzi od %1 w wymaganym czasie. Proszę spróbować ponownie za chwilę.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 otrzymuje zbyt wiele żądań. Należy spróbować ponownie za kilka minut.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 ma obecnie problemy. Należy spróbować ponownie później.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>Zmiana została odrzucona przez %1: konto może nie mieć do tego uprawnień.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>Nie można odczytać odpowiedzi od %1. Należy spróbować ponownie później.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>nie: %lld</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>tak: %lld</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld godz.</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>%lld godz. %lld min wcześniej</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld godz. %lld min</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld min</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>%n dzień wcześniej</numerusform>
            <numerusform>%n dni wcześniej</numerusform>
            <numerusform>%n dni wcześniej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n gość</numerusform>
            <numerusform>%n gości</numerusform>
            <numerusform>%n gości</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>%n godzinę wcześniej</numerusform>
            <numerusform>%n godziny wcześniej</numerusform>
            <numerusform>%n godzin wcześniej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>%n min wcześniej</numerusform>
            <numerusform>%n min wcześniej</numerusform>
            <numerusform>%n min wcześniej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minutę wcześniej</numerusform>
            <numerusform>%n minuty wcześniej</numerusform>
            <numerusform>%n minut wcześniej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n miejsce</numerusform>
            <numerusform>%n miejsca</numerusform>
            <numerusform>%n miejsc</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 dzień wcześniej</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 godzinę wcześniej</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 minutę wcześniej</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 tydzień wcześniej</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 dni wcześniej</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>2 godziny wcześniej</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>Nowsza wersja Orvu zapisała dane kalendarza. Aby je otworzyć, należy zaktualizować Orvu.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>Błąd API (%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Całodniowe</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>Inny program używa danych kalendarza. Należy go zamknąć i spróbować ponownie.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>W chwili wydarzenia</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>Uwierzytelnianie nie powiodło się: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>Oczekuje</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Bananowy</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>Bazyliowy</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>Jagodowy</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęty</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Kolor kalendarza</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Należy sprawdzić połączenie z Internetem i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>Błąd danych: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Flaming</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Czas skupienia</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Winogronowy</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafitowy</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>Element został w międzyczasie zmieniony w innym miejscu. Należy spróbować ponownie po następnej synchronizacji.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lawendowy</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Może</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Błąd sieci: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Biuro</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu nie może połączyć się z %1. Należy sprawdzić połączenie z Internetem i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu nie może wysłać tej zmiany do %1. Należy spróbować ponownie po następnej synchronizacji.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Nie udało się dostosować danych kalendarza do tej wersji Orvu. Należy spróbować ponownie.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Orvu nie wysłał żądania, ponieważ serwer ustawiony dla Google nie może otrzymywać danych logowania tego konta.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu nie ma uprawnień do używania pliku z danymi kalendarza. Należy sprawdzić uprawnienia katalogu danych i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>Poza biurem</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pawi</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Należy zalogować się ponownie.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Szałwiowy</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Coś poszło nie tak. Należy spróbować ponownie.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>Synchronizacja nie powiodła się: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Mandarynkowy</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>Dysk jest pełny. Należy zwolnić trochę miejsca i spróbować ponownie.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>Plik z danymi kalendarza jest uszkodzony.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>Baza kluczy zachowała dane logowania tego konta. Należy ją odblokować i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Pomidorowy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>Zbyt wiele żądań. Należy spróbować ponownie później.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>Należy spróbować odświeżyć ręcznie.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>Nieznany błąd: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Rozmowa wideo</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Miejsce pracy</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>Moja dostępność (%1):</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>Przekroczono limit żądań. Należy spróbować ponownie później.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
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
        <translation>Wcześniej: %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1, %2. Następne: %3 o %4.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1, %2. Teraz: %3 do %4.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n kalendarz</numerusform>
            <numerusform>%n kalendarze</numerusform>
            <numerusform>%n kalendarzy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n wydarzenie</numerusform>
            <numerusform>%n wydarzenia</numerusform>
            <numerusform>%n wydarzeń</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>%n wydarzenie dzisiaj</numerusform>
            <numerusform>%n wydarzenia dzisiaj</numerusform>
            <numerusform>%n wydarzeń dzisiaj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>Pozostało: %n</numerusform>
            <numerusform>Pozostało: %n</numerusform>
            <numerusform>Pozostało: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n termin</numerusform>
            <numerusform>%n terminy</numerusform>
            <numerusform>%n terminów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>%n zadanie na dzisiaj</numerusform>
            <numerusform>%n zadania na dzisiaj</numerusform>
            <numerusform>%n zadań na dzisiaj</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 więcej</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Dodano do Orvu: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>Włączony kalendarz należy do konta, które nie jest już połączone. Należy otworzyć Orvu i połączyć je ponownie.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>O %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>Brak dostępu do %1. Należy otworzyć Orvu i ponownie połączyć konto %2 lub wyłączyć ten kalendarz.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>Nie można pobrać dostępności: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>Nie można pobrać pełnej dostępności.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>Nie można uwzględnić %1. Należy otworzyć Orvu i ponownie połączyć to konto Google.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>Nie można pobrać dostępności.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Koniec na dzisiaj</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Wydarzenie</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>Skupienie już trwa.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>Skupienie jest wstrzymane.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>Rozpoczęto skupienie</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>Rozpoczęto skupienie na %n minutę.</numerusform>
            <numerusform>Rozpoczęto skupienie na %n minuty.</numerusform>
            <numerusform>Rozpoczęto skupienie na %n minut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>Skupienie do %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>Wolny dzień</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>Wolne do końca dnia</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Za %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>Następny wolny termin: %1, od %2 do %3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>Nie znaleziono wolnych terminów %1-minutowych w ciągu najbliższego %n dnia.</numerusform>
            <numerusform>Nie znaleziono wolnych terminów %1-minutowych w ciągu najbliższych %n dni.</numerusform>
            <numerusform>Nie znaleziono wolnych terminów %1-minutowych w ciągu najbliższych %n dni.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>Nie połączono konta Google. Należy otworzyć Orvu, aby się zalogować.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>Nie znaleziono pasujących wolnych terminów.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>Brak wydarzeń o określonej godzinie dzisiaj</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>Nie odnaleziono widocznych kalendarzy. Należy otworzyć Orvu, aby wybrać uwzględniane kalendarze.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>Brak wydarzeń w kalendarzu na dzisiaj.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>Jedno wydarzenie dzisiaj: %1 o %2.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Otwórz Orvu</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>Należy raz otworzyć Orvu, aby rozpocząć skupienie.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>Najpierw należy otworzyć Orvu, aby się zalogować.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>Otwórz w Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu nie może zapisać wydarzenia.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu nie ma zapisywalnego kalendarza, do którego można to dodać.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu nie wczytał jeszcze kalendarza. Należy raz go otworzyć, aby przeprowadzić synchronizację.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Główny</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Należy ponownie połączyć konto Google tego kalendarza w Orvu.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Rozpocznij skupienie</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>To wszystko na dzisiaj.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>To wszystko na dzisiaj. Jutro początek o %1: %2.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>Jutro %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Zaktualizowano %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>Jaki jest tytuł wydarzenia?</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>Brak wydarzeń o określonej godzinie dzisiaj.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>Trwa %1 do %2.</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>koniec %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>od %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>żądanie się nie powiodło</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>do %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Trwa już inna operacja na danych.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>Dane kalendarza nie są jeszcze gotowe.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>Przed wykonaniem tej operacji należy połączyć konto kalendarza.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Należy połączyć się z Internetem i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu nie może ukończyć synchronizacji na tym komputerze.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu nie może zapisać zmiany na tym komputerze.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>Nie można odświeżyć niektórych kalendarzy (%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Coś poszło nie tak. Należy spróbować ponownie.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>Pozostało %lld min</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>Jeszcze %n wydarzenie całodniowe</numerusform>
            <numerusform>Jeszcze %n wydarzenia całodniowe</numerusform>
            <numerusform>Jeszcze %n wydarzeń całodniowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>Jeszcze %n zadanie</numerusform>
            <numerusform>Jeszcze %n zadania</numerusform>
            <numerusform>Jeszcze %n zadań</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Bez tytułu)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Wygodny</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Zwarty</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Bardzo duży</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Czas skupienia</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Ogromny</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>Spóźnię się ok. %n minutę.</numerusform>
            <numerusform>Spóźnię się ok. %n minuty.</numerusform>
            <numerusform>Spóźnię się ok. %n minut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Lokalna strefa czasowa</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nowe wydarzenie</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Biuro</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Wklej odnośnik do spotkania Teams</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Wklej odnośnik do spotkania Zoom</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>Wklej odnośnik do spotkania</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>Czcionka systemowa</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>Napisane przez model językowy na tym komputerze</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>całodniowe</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>odrzucone</translation>
    </message>
    <message>
        <source>free</source>
        <translation>wolne</translation>
    </message>
    <message>
        <source>location</source>
        <translation>miejsce</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>może</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>do odpowiedzi</translation>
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
        <translation>%1% powyżej średniej</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>%1% poniżej średniej</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Średnia dzienna</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sesja skupienia</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Cel: %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Następny blok</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>Nic nie zaplanowano</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>Na poziomie średniej</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Łączny czas skupienia</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>%1 min skupienia · %2 min przerwy</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Na razie wystarczy</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Zakończ blok</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>Raport skupienia…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>Coś mnie rozproszyło</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Oznacz jako wykonane</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>Pokaż w kalendarzu</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>Pomiń fazę</translation>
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
        <translation>Koniec przerwy!</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>Skupienie zakończone!</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Koniec bloku skupienia</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>Świetna robota! Czas na %1-minutową przerwę.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Oznacz jako wykonane</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Następne: %1 o %2</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Rozpocznij przerwę</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Rozpocznij skupienie</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>Czas na skupienie: %n minuta.</numerusform>
            <numerusform>Czas na skupienie: %n minuty.</numerusform>
            <numerusform>Czas na skupienie: %n minut.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%1 o %2 · wolne: %3</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>Zmieści się %1 min przed: %2</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Wolne do %1</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1 min po czasie</translation>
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
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>Pozostało przerwy: %1, koniec o %2</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>Pozostało skupienia: %1, koniec o %2</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 po czasie</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — zrobione?</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n godzinę temu</numerusform>
            <numerusform>%n godziny temu</numerusform>
            <numerusform>%n godzin temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minutę temu</numerusform>
            <numerusform>%n minuty temu</numerusform>
            <numerusform>%n minut temu</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>Wróć do skupienia</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Koniec przerwy</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Na razie wystarczy</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>Koniec o %1 — następne: %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Skupienie zakończone</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Oznacz jako wykonane</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>Teraz · wstrzymano</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Wstrzymano · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>Wstrzymano · blok nadal kończy się o %1</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>Wstrzymano, pozostało przerwy: %1</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>Wstrzymano, pozostało skupienia: %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>Gotowy do powrotu?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Rozpocznij przerwę</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Rozpocznij skupienie</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>Do %1 · runda %2 z %3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>Do %1 · potem %2 min przerwy</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>Do %1 · potem skupienie %2 min</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>Co dalej?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Nie zezwalaj</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu może podpowiadać gości i wyświetlać ich zdjęcia z wybranej książki adresowej. Wizytówki pozostają na tym komputerze.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>Użyć książki adresowej?</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>Kalendarz: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Nakłada się na %1</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>Nakłada się na %1 +%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>Nie można przetworzyć — Ctrl+Shift+Return otwiera pełny edytor</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>Skopiuj raport</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Eksperymentalne</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Eksportuj raport</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu nie może zapisać pliku. Należy sprawdzić, czy katalog nadal istnieje i czy można w nim zapisywać pliki, a następnie spróbować ponownie.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Zwykły tekst (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>Rejestrowanie responsywności</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowe</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>Nie można zapisać raportu</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>Renderer tygodnia:</translation>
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
        <translation>Dostosuj w ustawieniach…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>Przeciągnij, aby dać widżetowi więcej miejsca</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>Przeciągnij, aby zmienić rozmiar · kliknij dwukrotnie, aby wyrównać</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>Ukryj widżet</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Przenieś widżet</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>Nie włączono żadnych widżetów</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>Zmień rozmiar widżetów</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>Ten widżet jest już na samym dole.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>Ten widżet jest już na samej górze.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>Przeszukano okres od %1 do %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>(Bez tytułu)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>cały dzień</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>Wcześniej: %1</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>Jeszcze %1</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Blok skupienia</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notatki: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Rozmowa wideo</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>całodniowe</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>codziennie, jeszcze %1</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>odrzucone</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>co 2 tygodnie, jeszcze %1</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>może</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>co miesiąc, jeszcze %1</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>do odpowiedzi</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>co tydzień, jeszcze %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>Konta</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>Przypomnienia o wydarzeniach, zaproszeniach i czasie wyjścia.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendarze</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>Sesje skupienia, przerwy i tryb skupienia pulpitu.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Kalendarze wyświetlane przez Orvu i ustawienia początkowe nowych wydarzeń.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>Listy zadań i sposób wyświetlania zadań w kalendarzu.</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Połącz z Google Calendar</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>Tutaj pojawią się połączone kalendarze.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>Nie można połączyć z Google Calendar</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>Należy dokończyć logowanie do Google w przeglądarce. Orvu będzie kontynuować tutaj po zakończeniu.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Nie połączono konta Google</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>Oczekiwanie na zalogowanie…</translation>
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
        <translation>(Bez tytułu)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Zmień godzinę…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>Tryb demonstracyjny pokazuje fikcyjne zadania: nie można ich otworzyć w Google Tasks.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Blok skupienia</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google nie utworzył jeszcze strony tego zadania w Google Tasks.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Oznacz jako wykonane</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Oznacz jako niewykonane</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Oznacz jako ukończone</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>Przenieś zadanie</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Otwórz blok</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Otwórz zadanie</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Otwórz w Google Tasks</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Usuń blok</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Usuń godzinę</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Ustaw godzinę…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>Godzina zadania</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Nie można zapisać godziny „%1”.</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Ta godzina jest przechowywana w Orvu. Google Tasks przechowuje tylko daty.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>Ta godzina pozostaje w Orvu. Google Tasks przechowuje tylko datę, więc wszędzie indziej zadanie nadal jest wyświetlane jako całodniowe.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Nie można zapisać „%1”, więc nic nie zostało wysłane do Google.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>Nie można wysłać do Google: %1. Orvu ponawia próby.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>Zmiana zadania</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Nie można zapisać godziny „%1”.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Nie można zapisać „%1”, więc nic nie zostało wysłane do Google.</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>Jeszcze %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>Na dzisiaj: %n</numerusform>
            <numerusform>Na dzisiaj: %n</numerusform>
            <numerusform>Na dzisiaj: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>Zaległe: %n</numerusform>
            <numerusform>Zaległe: %n</numerusform>
            <numerusform>Zaległe: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Dodaj zadanie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>Do nadrobienia</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Zmień godzinę…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>Nie można dodać zadania.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Usunąć to zadanie?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>Blok skupienia </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Skup się na tym zadaniu</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Oznacz jako wykonane</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Oznacz jako niewykonane</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Oznacz jako ukończone</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Przenieś…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Brak daty</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Brak zadań na dzisiaj</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Otwórz blok</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Otwórz w Google Tasks</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Zaplanuj…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Ustaw godzinę…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Rozpocznij teraz</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Zatrzymaj blok skupienia</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>Nie można teraz odczytać zadań. Orvu spróbuje ponownie.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>od %1</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>od dzisiaj</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>od wczoraj</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%1 min do %2 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Czas wyjść</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>Dojazd do %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>Utwórz wydarzenie</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Usuń wydarzenie</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>Usuń wydarzenie cykliczne</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>Usuń to i następne</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Edytuj wydarzenie</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Edytuj zadanie</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>Edytuj to i następne</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Przenieś wydarzenie</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 i %2 nakładają się o %3</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>Wydarzenie całodniowe</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>Koniec za %1 min</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>Koniec za %1 min — następne: %2 o %3</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>Konflikt w harmonogramie</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>Rozpoczęcie za 1 minutę — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>rozmowa wideo</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n więcej</numerusform>
            <numerusform>+%n więcej</numerusform>
            <numerusform>+%n więcej</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>Brak wydarzeń dzisiaj</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>Brak wydarzeń jutro</translation>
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
        <translation>CAŁODNIOWE</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>JUTRO</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>Kalendarz miesiąca z nadchodzącymi wydarzeniami poniżej.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Raport skupienia</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>Miesiąc + agenda</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Dzisiejsze i jutrzejsze wydarzenia w skrócie.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>Dzisiejszy czas skupienia, cel i następny blok skupienia.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>Czas skupienia w tym tygodniu lub dzisiaj w skrócie.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>Należy raz otworzyć Orvu, aby wczytać kalendarz.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>Rozmowa wideo</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>Kalendarz, który pomaga planować, skupiać się i kończyć zadania.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>O programie Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Kompilacja</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencje</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona internetowa</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>Zaproszenia wysłane na te adresy są traktowane jako własne.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>Inne adresy e-mail konta %1</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>Usuń adres</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>Nie można usuwać kont demonstracyjnych</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Wyświetlana nazwa</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>Nadaj nowe uprawnienia Google, których brakuje temu kontu</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Połącz ponownie</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Usuń konto</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>Usuwanie konta</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>Zmień nazwę konta</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Zapisz nazwę</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>Usunięto konto</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>Usunięto konto i dane</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konta</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Dodaj konto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>Najpierw należy połączyć konto Google.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>Nie można usunąć konta i danych</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>Nie można usunąć konta</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>Usuń konto i dane</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>Usuń konto i dane…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>Usunąć konto i dane?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>Tryb demonstracyjny pokazuje fikcyjne konta: nie można dodać konta.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>Tryb demonstracyjny pokazuje fikcyjne konta: nie ma nic do usunięcia.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Konta Google</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>Logowanie do Google nie jest jeszcze skonfigurowane: należy dodać poniżej własnego klienta Google.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>Nie połączono żadnych kont</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu łączy się bezpośrednio z API Google Calendar, Zoom i Microsoft Graph. Dane uwierzytelniające są bezpiecznie przechowywane w bazie kluczy.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu wylogował wszystkie konta i usunął dane kalendarza przechowywane na tym komputerze.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu wyloguje konto %1 i usunie z tego komputera jego lokalne dane kalendarza. Nic nie zostanie usunięte z Google Calendar.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu wyloguje wszystkie połączone konta, odbierze sobie dostęp do kont Google i usunie wszystkie dane kalendarza przechowywane na tym komputerze. Niezsynchronizowane zmiany zostaną utracone. Nic nie zostanie usunięte z Google Calendar.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Usuń konto</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>Usunąć konto?</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>Poproś o usunięcie danych przechowywanych na naszych serwerach</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>Własny klient Google</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>Spotkania Zoom</translation>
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
        <translation>Dodaj strefę czasową</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>Przenieś strefę czasową w dół</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>Przenieś strefę czasową w górę</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>Usuń strefę czasową</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>Wyświetla szczegóły wydarzenia</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Zaplanuj blok skupienia</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>Kalendarze</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>Konfiguruj agendę</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Zakres dat</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>Należy raz otworzyć Orvu, aby wyświetlić tutaj kalendarze.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>Wyświetlaj wydarzenia całodniowe</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>Niedostępny kalendarz</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>Jeśli nic nie jest zaznaczone, widżet wyświetla wszystkie kalendarze.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>Skopiuj odnośnik</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>Wyświetla szczegóły wydarzenia</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Zaplanuj blok skupienia</translation>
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
        <translation>Brak zaplanowanych wydarzeń</translation>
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
        <translation>Otwórz w widoku dnia</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>Sesja skupienia</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>Brak wydarzeń</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>Klasyczna</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Nowoczesna</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu nie może używać położenia, więc nie może informować, kiedy wyjść na wydarzenia. Dostęp do położenia dla Orvu można włączyć w ustawieniach prywatności systemu.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>Czas dojazdu jest niedostępny</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n gość</numerusform>
            <numerusform>%n gości</numerusform>
            <numerusform>%n gości</numerusform>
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
        <translation>Microsoft nie jest skonfigurowany w tej instalacji.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>Zoom nie jest skonfigurowany w tej instalacji.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>Dodanie gościa pokaże jego dostępność.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>Nie można sprawdzić dostępności bez połączonego konta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>Nie można ustalić dnia do sprawdzenia.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>Wszyscy wymagani są wolni</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>Szare pasy oznaczają, że kalendarz tej osoby nie jest widoczny.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>Wczytywanie dostępności…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>Dzisiaj w godzinach pracy nie ma terminu odpowiedniego dla wszystkich.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Sugerowane terminy</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcjonalnie</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>zajęci goście opcjonalni: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>nieznane</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Skopiuj</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>Nie można dopracować — wyświetlanie surowej listy</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>Utwórz listę wolnych terminów</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>Tworzenie listy wolnych terminów do udostępnienia</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>Minimalny termin</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Nie połączono konta Google</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>Nie znaleziono wolnych terminów w wybranym zakresie.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Dopracuj</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Dopracowana</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Dopracowywanie…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Surowa</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>Udostępnij dostępność</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ Skopiowano!</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>Zablokuj wydarzenie w kalendarzu „%1”</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>Dołącz szczegóły</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>Pokaż jako zajęty</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>Można wyświetlać innym tylko stan „Zajęty” lub wszystkie szczegóły wydarzeń.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 więcej</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>całodniowe</translation>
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
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>Przypomnienia z kalendarza %1</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>Przypomnienia o wydarzeniach z tego kalendarza.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>Wyświetlaj %1 w agendzie</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>Wyświetlaj %1 w zasobniku</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>Wyświetla wydarzenia z tego kalendarza w agendzie panelu bocznego.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>Wyświetla wydarzenia z tego kalendarza w zasobniku.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>Synchronizuj %1 w Orvu</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Zasobnik</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>Aby zmienić to ustawienie, należy włączyć synchronizację w Orvu.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>Używaj w Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>Zmiany oczekujące na Google: %1</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 zmiana oczekuje na Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>Wczytywanie historii…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Synchronizacja się nie powiodła</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>Stuknij, aby zamknąć</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>Zmiany są przechowywane na tym komputerze i zostaną wysłane do Google, gdy będzie osiągalny.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>Nie można odczytać ustawień z Google. Konto może wymagać ponownego nadania uprawnień dla Orvu.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar używa strefy %1, a ten komputer — %2. Orvu stosuje ustawienie komputera.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>Nie można teraz odczytać kalendarzy. Orvu spróbuje ponownie.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12-godzinny (AM/PM)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24-godzinny</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 dni</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 dni (pon.–pt.)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>Dodawanie Google Meet do nowych wydarzeń</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>Domyślne ustawienia kalendarza</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Widok kalendarza</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Kalendarze</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>Domyślny czas trwania wydarzenia</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>Przygaszaj minione wydarzenia</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>Odrzucone wydarzenia pozostają na siatce, przygaszone i przekreślone.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtr:</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Hours shown at a time</source>
        <translation>Liczba godzin widocznych naraz</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Importuj ustawienia z Google</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importowanie</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>Zaproszenia i odrzucone</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>Zachowuj położenie na osi czasu podczas nawigacji</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>Ręczne powiększenie</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>Nowe wydarzenia tworzone w</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>Nie zsynchronizowano jeszcze żadnych kalendarzy</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Brak edytowalnych kalendarzy</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>Zsunięcie palców na kalendarzu przywraca ręczne powiększenie.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>Domyślne ustawienia kalendarzy, dostosowanie widoku kalendarza i wybór, gdzie jest używany każdy kalendarz.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>Wyświetlaj odrzucone wydarzenia</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>Wyświetlaj zaproszenia oczekujące na odpowiedź</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Wyświetlaj numery tygodni</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Strefy czasowe</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Oś czasu</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>Początek tygodnia</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>Dni w widoku tygodnia</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>Kontakty na tym komputerze</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Kontakty Google</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Można wybrać dowolny czas do czterech tygodni przed wydarzeniem.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Własne przypomnienie</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>Odrzuca kursory synchronizacji i ponownie pobiera wszystkie kalendarze z Google. Lokalne wydarzenia pozostają na miejscu.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Co minutę</numerusform>
            <numerusform>Co %n minuty</numerusform>
            <numerusform>Co %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>Pobiera najnowsze zmiany kalendarzy i wydarzeń.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>Wymuś ponowną synchronizację wszystkich kalendarzy</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>Ostatnie działanie zostało ukończone</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Ostatnia udana synchronizacja</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>Aktualizacje na żywo, w razie potrzeby co 30 minut</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Jeszcze nie zsynchronizowano</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>Zostanie usunięta tylko lokalna kopia wydarzeń. Nic nie zostanie usunięte z Google Calendar. Konta, preferencje i odrzucone zaproszenia pozostaną. Następnie Orvu przeprowadzi pełną synchronizację i ponownie zaplanuje nadchodzące przypomnienia.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu odświeży niedawne i nadchodzące wydarzenia kalendarzy aktywnych w Orvu.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>Przebuduj pamięć podręczną</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>Przebuduj lokalną pamięć podręczną kalendarza</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>Przebudować lokalną pamięć podręczną kalendarza?</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>Przebudowywanie pamięci podręcznej…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>Przebudowywanie…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>Przebuduj…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Odświeża niedawne i nadchodzące wydarzenia kalendarzy aktywnych w Orvu.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>Wczytaj ponownie historię wydarzeń</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>Wczytać ponownie historię wydarzeń?</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>Wczytaj ponownie historię</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>Wczytywanie historii…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>Wczytaj ponownie…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>Zastępuje lokalną kopię wydarzeń, a następnie przeprowadza pełną synchronizację.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>Ponowne synchronizowanie wszystkich kalendarzy…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>Ponowne synchronizowanie…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>Synchronizuj ponownie…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>Informacje synchronizacji o każdym kalendarzu oraz kopiowanie raportu dla pomocy technicznej.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>Synchronizacja ustawień</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Diagnostyka synchronizacji</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchronizuj teraz</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>Częstotliwość synchronizacji</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>Synchronizacja wymaga uwagi</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Synchronizowanie…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>Tryb aktualizacji</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Przetwarzanie…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Trwa już inna operacja na danych.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>Dane kalendarza są jeszcze przygotowywane.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>Operacje na danych wymagają połączonego konta kalendarza.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Należy połączyć się z Internetem i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>Operacje na danych nie są dostępne w trybie demonstracyjnym.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>Przed użyciem operacji na danych należy ukończyć wstępną konfigurację.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>Operacja na danych nie została ukończona.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>T%1</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>Diagnostyka wyłączona</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>Rozpoczynanie testowej awarii diagnostycznej</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>Zakończono testowe zawieszenie diagnostyczne; należy sprawdzić %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>Rozpoczynanie testowego zawieszenia diagnostycznego</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>Dodaj przypomnienie</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>Własne przypomnienia zastępują domyślne ustawienie kalendarza bieżącymi domyślnymi przypomnieniami wraz z dodanymi.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Własne…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Usuń przypomnienie</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Użyj ustawienia kalendarza</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>Automatycznie odrzucaj spotkania</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Wiadomość z odmową</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>Nie przeszkadzać w Google Chat</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>Nowe i istniejące spotkania</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>Tylko nowe spotkania</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Można wybrać dowolny czas do czterech tygodni przed wydarzeniem.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Własne przypomnienie</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Dodaj opis</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Edytuj opis</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>Edytuj uprawnienia gości</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>Uprawnienia gości</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Zapraszanie innych</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>Zapraszanie innych · Wyświetlanie listy gości</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Zmień wydarzenie</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Wyświetl listę gości</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>Dodaj miejsce</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Miejsce</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>Dodaj osoby lub salę</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>Znajdź termin</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>Oznacz jako opcjonalnego</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>Uczestnik opcjonalny</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>Uczestnicy i sale</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Osoby</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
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
            <numerusform>%n wystąpienie</numerusform>
            <numerusform>%n wystąpienia</numerusform>
            <numerusform>%n wystąpień</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Po…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Własna reguła z Google została zachowana</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Własne…</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data zakończenia</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Wystąpienia</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>W dniu</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Powtarzaj w</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>Zajęty</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Domyślna widoczność</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Wolny</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widoczność</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>Dodaj wideokonferencję</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Połącz konto Microsoft (praca/szkoła)</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>Należy połączyć konto służbowe lub szkolne Microsoft dla %1, aby automatycznie tworzyć i synchronizować spotkania Teams.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Połącz z Zoom</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>Należy połączyć Zoom dla %1, aby automatycznie tworzyć i synchronizować spotkania Zoom.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>Odnośnik do spotkania</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>Wybierz miejsce</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nazwa miejsca</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Nazwa biura (opcjonalnie)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>Wszystkie wydarzenia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>Nie powiadamiaj</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>Powiadomić uczestników o zmianie godziny?</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>Powiadomić uczestników o tej zmianie?</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>Powiadomić uczestników o usunięciu?</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>Wyślij + wiadomość…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>Wyślij powiadomienia</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>To i przyszłe wydarzenia</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Tylko to wydarzenie</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>To jest wydarzenie cykliczne</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>Opis wydarzenia</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Pokaż mniej</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Pokaż więcej</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>Podsumowywanie opisu wydarzenia</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>W skrócie</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Dołącz do rozmowy %1</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Identyfikator spotkania</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Kod dostępu</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niedostępne</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>Także w: %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>Zablokowane w: %1</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Utworzone przez: %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>Odrzuca istniejące i nowe konflikty</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>Odrzuca nowe konflikty</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nie przeszkadzać</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>Nie odrzuca konfliktów</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Czas skupienia</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Z Gmaila</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>Otwórz w Gmailu</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>Otwórz źródło</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Poza biurem</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>Wydarzenie cykliczne</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Miejsce pracy</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>Skopiuj odnośnik</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 więcej</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Mniej</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Pokaż mniej</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>Wszystkie wydarzenia serii</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Odpowiedz na wydarzenie cykliczne</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Tylko to wydarzenie</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>Odpowiedz „%1” na zaproszenie</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>Weźmiesz udział?</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>Dodaj datę</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Dodaj godzinę</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>Wszystkie wydarzenia serii</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Zastosować zmiany tylko do tego wystąpienia, czy do każdego wydarzenia serii? Seria zachowuje swój dzień w kalendarzu; przenoszone są tylko zmieniona godzina i czas trwania.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Urodziny</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęty</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Połącz z Google Calendar</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>Należy połączyć konto Google, aby dodawać wydarzenia</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Nie można zaktualizować serii</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Domyślna widoczność</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Edytuj wydarzenie</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>Edycja opcji kalendarza i wydarzeń</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Edytuj datę i godzinę</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>Strefa czasowa końca</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Wydarzenie</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Czas skupienia</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Z Gmaila</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks przechowuje tylko datę. Godzinę zadania można ustawić w Orvu za pomocą jego etykiety na siatce.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nowe wydarzenie</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>Brak list zadań</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Poza biurem</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Prywatne</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>Zmiany powtarzania i zakończenia dotyczą całej serii. Należy wybrać „Wszystkie wydarzenia serii” albo anulować i cofnąć zmianę powtarzania.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Wymaga konta Google Workspace</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>Strefa czasowa początku</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Tylko to wydarzenie</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>To jest wydarzenie cykliczne</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Miejsce pracy</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Miejsce pracy</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>Dodaj tytuł</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>Dodaj tytuł lub opisz wydarzenie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>Uzupełniono: %1</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>Uzupełniono szczegóły wydarzenia na podstawie opisu. Można to cofnąć.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>Uzupełnianie: %1…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Enter uzupełnia szczegóły</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Enter uzupełnia szczegóły wydarzenia na podstawie tytułu</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>Przywraca wartości sprzed zastosowania opisu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>kalendarz</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>data i godzina</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>goście</translation>
    </message>
    <message>
        <source>location</source>
        <translation>miejsce</translation>
    </message>
    <message>
        <source>title</source>
        <translation>tytuł</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>rozmowa wideo</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>Otwórz %1 na mapie</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>Strefa czasowa</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>Wszystkie strefy czasowe</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>Brak pasujących stref czasowych</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Sugerowane</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>Wyszukaj miasto lub strefę czasową</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>Użyj osobnej strefy czasowej końca…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>Przeciągnij przez dni, aby zaplanować skupienie</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Czat: Nie przeszkadzać</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>Nowe bloki skupienia</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>Brak wolnego czasu w tym zakresie</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Automatycznie rozpoczynaj Pomodoro</translation>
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
        <translation>Przestań planować czas skupienia</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>Według kalendarza</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>%1 przerwy</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>%1 skupienia</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>%1% powyżej średniej z 7 dni</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>%1% poniżej średniej z 7 dni</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Przerwy</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>Powroty: %1×</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Średnia dzienna</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Przerwania</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>Brak jeszcze średniej z 7 dni</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Brak kalendarza</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>Tak samo jak średnia z 7 dni</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>Sesje z tego komputera.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>Sesje ze wszystkich urządzeń.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Wykonane zadania</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Łączny czas skupienia</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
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
        <translation>Skrypt nie należy do użytkownika lub mogą go modyfikować inni</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>Zablokowane kategorie</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>Czas trwania sesji skupienia i przerwy.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Wyczyść historię…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>Wyczyść historię skupienia</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>Wyczyścić historię skupienia?</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>Wyczyszczono %n sesję.</numerusform>
            <numerusform>Wyczyszczono %n sesje.</numerusform>
            <numerusform>Wyczyszczono %n sesji.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>Nie można wyczyścić historii skupienia</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>Nie można otworzyć katalogu skryptów</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Cel dzienny</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>Synchronizacja skupienia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>Znaleziono skrypty</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>Brak skryptów</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>Jak utworzyć dwa skrypty</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>Zamiast „~15 min”.</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>Utrzymuje jednakowe sesje skupienia na wszystkich komputerach za pomocą katalogu udostępnianego między nimi przez program do synchronizacji.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>Opuść…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>Minuty skupienia i przerwy. Można to zmienić, gdy licznik nie działa.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>Włączone, przez „%1”</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Otwórz katalog skryptów</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu nie może utworzyć katalogu na swoje skrypty.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Wstrzymanie Orvu kończy sesję Raycast; wznowienie rozpoczyna nową.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>Kategorie Raycast do zablokowania, oddzielone przecinkami. Pozostawienie pustego pola spowoduje użycie ustawień Focus z Raycast.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>Usuwa sesje skupienia z raportu skupienia i z widżetów na wszystkich urządzeniach.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Rytm</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Skonfiguruj…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>Dokładny czas</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Rozpoczynaj Focus w Raycast razem ze skupieniem w Orvu</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>Zatrzymać synchronizację sesji skupienia?</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>Synchronizacja między komputerami</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>Synchronizacja jest niedostępna</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Zsynchronizowano</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>Skupienie systemowe</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>Dzienny cel czasu skupienia. Widżet skupienia pokazuje postęp.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>Synchronizacja w „%1” została rozpoczęta od nowa na innym komputerze. Należy ją opuścić, a następnie dołączyć z nowym kodem konfiguracji.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>Ten komputer zapomni klucz katalogu. Katalog i pozostałe komputery zachowają swoje sesje; można ponownie dołączyć za pomocą kodu konfiguracji.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>Ten komputer nie ma klucza dla „%1”. Należy opuścić synchronizację, a następnie dołączyć za pomocą kodu konfiguracji.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>Przez „%1”</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>Włączaj tryb skupienia podczas sesji skupienia</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>Oczekiwanie, aż program do synchronizacji dostarczy „%1”</translation>
    </message>
    <message>
        <source>social, gaming</source>
        <translation>np. social, gaming</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSyncSetupDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Wybierz katalog…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>Należy wybrać katalog, który program do synchronizacji utrzymuje w tym samym stanie na wszystkich komputerach. Orvu przechowuje w nim sesje skupienia, zaszyfrowane kluczem znanym tylko tym komputerom.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>Wybierz synchronizowany katalog</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Skopiuj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Katalog: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>Dołącz do synchronizacji skupienia innego komputera</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Nie wybrano katalogu</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu nie może zachować klucza w bazie kluczy. Należy odblokować bazę kluczy i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu nie może skonfigurować synchronizacji skupienia w tym katalogu. Należy sprawdzić, czy katalog jest zapisywalny i czy baza kluczy jest odblokowana, a następnie spróbować ponownie.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>Skonfiguruj synchronizację skupienia</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Kod konfiguracji</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>Rozpocznij nową synchronizację skupienia w tym katalogu</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>Zacznij od nowa w tym katalogu</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>Synchronizuj sesje skupienia przez katalog</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>Ten katalog zawiera już synchronizację skupienia: rozpoczęcie od nowa wyzeruje ją na każdym komputerze.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>Ten katalog nie zawiera jeszcze synchronizacji skupienia. Należy rozpocząć ją na innym komputerze lub poczekać, aż program do synchronizacji przeniesie tutaj katalog.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>Ten kod konfiguracji nie pasuje do synchronizacji skupienia w tym katalogu. Należy sprawdzić kod i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>Ten kod należy wpisać na każdym z pozostałych komputerów, aby dołączyć. Jest wyświetlany tylko teraz: należy go skopiować lub zapisać przed zamknięciem tego okna. Utraconego kodu nie można odzyskać; synchronizacja zostanie wtedy rozpoczęta od nowa.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>Kod konfiguracji</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Kilka anonimowych liczników (bez adresu IP, konta i danych kalendarza). Domyślnie wyłączone.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>Motyw programu także w widżetach</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Wygląd Orvu oraz sposób wyświetlania w zasobniku i na ikonie programu.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Raporty awarii i zawieszeń bez konta, nazwy urządzenia i danych kalendarza. Domyślnie wyłączone.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>Dostosuj prawy panel boczny</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Dostosuj…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>Podpowiedzi gości i awatary zawsze korzystają z kontaktów Google. Wyłączenie tej opcji sprawi, że Orvu nie będzie korzystać z systemowej książki adresowej.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>Jeśli data i odliczanie są wyłączone, Orvu nie jest wyświetlany w zasobniku.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu nie może zmienić swojego wpisu automatycznego uruchamiania. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu aktualizuje tę ikonę także wtedy, gdy jest zamknięty.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu wyświetla tę ikonę, gdy jest otwarty. Gdy Orvu jest zamknięty, pulpit wyświetla ikonę Nowoczesna.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>Przypomnienia docierają także wtedy, gdy żadne okno Orvu nie jest otwarte.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>Należy ponownie uruchomić Orvu, aby zastosować zmianę języka.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>Prawy panel boczny</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Uruchamiaj w tle po zalogowaniu</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Wysyłaj raporty awarii</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Udostępniaj anonimowe liczniki użycia</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>Wyświetlaj Orvu w zasobniku</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>Odliczanie do następnego wydarzenia</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>Dzień tygodnia i data</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>Tytuł wydarzenia z odliczaniem</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>Dzisiejsza data na ikonie programu</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowe</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>Zasobnik i ikona programu</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>Typografia i język</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>Używaj kontaktów z tego komputera</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>Używaj aktualizacji kalendarza na żywo</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>Po wyłączeniu widżety stosują wygląd systemu. Zabarwienie pulpitu zawsze używa kolorów systemu dla czytelności.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widżety</translation>
    </message>
</context>
<context>
    <name>orvu::GoToDatePanel</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>Identyfikator klienta kończy się na „.apps.googleusercontent.com”.</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>Hasło klienta ma od 16 do 128 znaków: liter, cyfr, „-” i „_”.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Identyfikator klienta</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Hasło klienta</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Należy podać identyfikator i hasło klienta tak, jak pokazuje je konsola chmurowa Google.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu nie może odczytać istniejących ustawień klienta, więc niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu nie może zapisać klienta. Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu zapisał klienta, ale nie może go ponownie odczytać.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>Ta kopia Orvu nie zawiera klienta Google do logowania. Można użyć własnego: należy utworzyć w konsoli chmurowej Google klienta OAuth typu „Aplikacja komputerowa” i podać tutaj jego identyfikator i hasło. Orvu przechowuje je we własnych ustawieniach użytkownika, dostępnych do odczytu tylko dla niego.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>Użyj tego klienta</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 i jeszcze %Ln</numerusform>
            <numerusform>%1 i jeszcze %Ln</numerusform>
            <numerusform>%1 i jeszcze %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln wpis odwołuje wystąpienia wydarzeń cyklicznych, których nie ma w tym imporcie; nic dla niego nie dodano.</numerusform>
            <numerusform>%Ln wpisy odwołują wystąpienia wydarzeń cyklicznych, których nie ma w tym imporcie; nic dla nich nie dodano.</numerusform>
            <numerusform>%Ln wpisów odwołuje wystąpienia wydarzeń cyklicznych, których nie ma w tym imporcie; nic dla nich nie dodano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln wpis zmienia wystąpienia wydarzeń cyklicznych, których nie ma w tym imporcie; dodano go jako osobne wydarzenie.</numerusform>
            <numerusform>%Ln wpisy zmieniają wystąpienia wydarzeń cyklicznych, których nie ma w tym imporcie; dodano je jako osobne wydarzenia.</numerusform>
            <numerusform>%Ln wpisów zmienia wystąpienia wydarzeń cyklicznych, których nie ma w tym imporcie; dodano je jako osobne wydarzenia.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>Plik kończy się w środku wpisu, którego nie zaimportowano.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>Nie zaimportowano pliku, którego nie można odczytać.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>Nie zaimportowano pliku z wpisem większym niż 1 MB.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>Dodano %L1 z %Ln wydarzenia do kalendarza %2, zanim import został przerwany.</numerusform>
            <numerusform>Dodano %L1 z %Ln wydarzeń do kalendarza %2, zanim import został przerwany.</numerusform>
            <numerusform>Dodano %L1 z %Ln wydarzeń do kalendarza %2, zanim import został przerwany.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>Dodano %L1 z %Ln wydarzenia do kalendarza %2; import został anulowany.</numerusform>
            <numerusform>Dodano %L1 z %Ln wydarzeń do kalendarza %2; import został anulowany.</numerusform>
            <numerusform>Dodano %L1 z %Ln wydarzeń do kalendarza %2; import został anulowany.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>Dodano %Ln wydarzenie do kalendarza %1.</numerusform>
            <numerusform>Dodano %Ln wydarzenia do kalendarza %1.</numerusform>
            <numerusform>Dodano %Ln wydarzeń do kalendarza %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Pliki kalendarza (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Należy wybrać kalendarz, który Orvu może edytować.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Należy połączyć lub włączyć kalendarz, który Orvu może edytować, i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>Nie można zaimportować .ics</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>Nie zaimportowano wydarzeń oznaczonych jako odwołane.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>Importuj plik .ics</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>Zaimportowano .ics</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>Jeden wpis odwołuje wystąpienie wydarzenia cyklicznego, którego nie ma w tym imporcie; nic dla niego nie dodano.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>Jeden wpis zmienia wystąpienie wydarzenia cyklicznego, którego nie ma w tym imporcie; dodano go jako osobne wydarzenie.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>Zaimportowano tylko pierwsze 10 000 wydarzeń.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu nie może zapisać zaimportowanych wydarzeń. Należy spróbować ponownie.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>Niektóre wydarzenia występują więcej niż raz; zaimportowano tylko najnowszą kopię każdego z nich.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>Nie można zaimportować niektórych reguł powtarzania, przypomnień lub gości.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>Nie zaimportowano tych wydarzeń cyklicznych, ponieważ ich strefa czasowa nie odpowiada żadnej strefie znanej Google Calendar: %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Nie można odczytać tego pliku.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>Ten plik nie zawiera żadnych obsługiwanych wydarzeń kalendarza.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>Ten plik zawiera wpis większy niż 1 MB, a Orvu tak dużych nie importuje.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>Ten plik zawiera tylko odwołane wydarzenia, które nie są importowane.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>Ten plik jest większy niż 10 MB, a Orvu tak dużych nie importuje.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>Nie zaimportowano tego wydarzenia cyklicznego, ponieważ jego strefa czasowa nie odpowiada żadnej strefie znanej Google Calendar: %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>„%1” od %2</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>Wybór miejsca, do którego zostaną dodane wydarzenia z tego pliku .ics.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>Importuj wydarzenia kalendarza</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importuj do</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>Dodano %L1 z %Ln wydarzenia</numerusform>
            <numerusform>Dodano %L1 z %Ln wydarzeń</numerusform>
            <numerusform>Dodano %L1 z %Ln wydarzeń</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>Importowanie wydarzeń kalendarza</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>Zatrzymywanie po dodaniu bieżących wydarzeń…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Usuń %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Dodaj przypomnienie</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>Domyślne ustawienie kalendarza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Można wybrać dowolny czas do czterech tygodni przed wydarzeniem.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Własne…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>Bez przypomnienia</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Użyj ustawienia kalendarza</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>Weźmiesz udział?</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Czat: Nie przeszkadzać</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>Odrzucanie spotkań</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Wiadomość z odmową</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Które</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 wymaga edytowalnego kalendarza głównego w Google Calendar.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rutyna</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Pokaż jako</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widoczność</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>Dodaj godzinę</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Całodniowe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Edytuj datę i godzinę</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>Strefa końca</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>Strefa początku</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Dodaj opis</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Edytuj opis</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Pokaż mniej</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Pokaż więcej</translation>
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
        <translation>Usuń %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>Dodaj osoby lub sale</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>Znajdź termin</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Goście</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>Goście mogą</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Zapraszanie innych</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Zmień wydarzenie</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>Zaproponuj nową godzinę…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Wyświetl listę gości</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>Przechowywane na tym komputerze. Kliknij, aby wysłać teraz.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>Nie zapisano — spróbuj ponownie</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Zapisywanie…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>Wymagany tytuł</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>Oczekiwanie na Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>Dodaj miejsce</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>Należy podać prawidłowy odnośnik</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>Miejsce i wideo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorQuestionDialogs</name>
    <message>
        <source>Contacts access is off</source>
        <translation>Dostęp do kontaktów jest wyłączony</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Nie można zaktualizować serii</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz ustawienia</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Można nadal dodawać gości ręcznie lub włączyć kontakty dla Orvu w ustawieniach.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n wystąpienie</numerusform>
            <numerusform>%n wystąpienia</numerusform>
            <numerusform>%n wystąpień</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Po…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Własna reguła z Google została zachowana</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data zakończenia</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Wystąpienia</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>W dniu</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Powtarzaj w</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>Nagłówek</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>Dodaj datę</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Dodaj notatki</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Usuń datę</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>Dodaj tytuł lub opisz wydarzenie</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>Nazwa miejsca</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Nazwa biura (opcjonalnie)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks przechowuje tylko termin — jego API nie zapisuje godziny. Ustawiona właśnie godzina jest przechowywana przez Orvu na tym komputerze, więc w Google Calendar i na innych urządzeniach zadanie nadal jest wyświetlane jako całodniowe.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>Godziny zadań pozostają w Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>Plik z danymi kalendarza jest uszkodzony. Orvu może przywrócić ostatnią kopię zapasową lub odłożyć uszkodzony plik i zacząć od nowa; w obu przypadkach uszkodzony plik zostanie zachowany.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>Kalendarze</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Zaproszenia</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nowe wydarzenie</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>Nowe wydarzenie (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Zaplanuj czas skupienia</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>Zaplanuj czas skupienia (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>Odśwież (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>Szukaj (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>Przełącz prawy panel boczny</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>Tryb widoku</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Połącz konto Microsoft (praca/szkoła)</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Połącz z Zoom</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nie połączono</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>Tryb %1</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>CAŁY DZIEŃ</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cały dzień</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Dołącz do rozmowy %1</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>Brak nadchodzących wydarzeń</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Zakończ Orvu</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Wyzeruj licznik</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>Przejdź do następnej sesji</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>Uruchamianie Orvu…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Postęp licznika</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Nadchodzące</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>Nadchodzące %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>Menu Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>Następny miesiąc</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zaznaczone</translation>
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
        <translation>Działanie się nie powiodło.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Nazwa kalendarza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Nowy kalendarz</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>Sygnał na krótko przed końcem spotkania, aby zdążyć je podsumować.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Dodaj przypomnienie</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>Przypomnienie przed końcem</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>Przypomnienia na tym urządzeniu</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>Wydarzenia całodniowe</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>Zaproszenie bez odpowiedzi nie wywołuje przypomnień, dopóki nie zostanie zaakceptowane.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>Plakietka na ikonie programu</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>Wyczyszczono plakietkę na ikonie programu. Zaplanowane i dostarczone powiadomienia nie zostały usunięte.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Rozmowy</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>Przypomnienia o wydarzeniach i spotkaniach, zaproszenia, konflikty i plakietka na ikonie programu.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>Wyczyść plakietkę powiadomień</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>Tworzenie bloków na dojazd dla wydarzeń z miejscem i przypomnienie, kiedy wyjść.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Własne…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>Domyślne przypomnienia</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>Przypomnienia o wydarzeniach pojawią się, gdy zostanie uruchomiona usługa powiadomień pulpitu.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>Przypomnienie o końcu spotkania</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Spotkania</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>Brak przypomnień dla wydarzeń o określonej godzinie</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Nie działa żadna usługa powiadomień</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>Powiadamiaj o nowych zaproszeniach</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>Powiadamiaj o konfliktach w harmonogramie</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>Przypomnienia tylko o wydarzeniach z udzieloną odpowiedzią</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Usuń przypomnienie</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>Przypomnienie o wydarzeniu o określonej godzinie</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Czas dojazdu</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>Do pięciu przypomnień. Dotyczą wydarzeń o określonej godzinie, które nie mają własnego przypomnienia.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>Pozwala zachować przypomnienia tylko na jednym urządzeniu.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>Rozmowy wideo zawsze wyświetlają przypomnienie na 1 minutę przed.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>Offline — zmiany zostaną zsynchronizowane po przywróceniu połączenia.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licencje open source</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Zakończ blok</translation>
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
            <numerusform>Dodaj %n minutę</numerusform>
            <numerusform>Dodaj %n minuty</numerusform>
            <numerusform>Dodaj %n minut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>Długość skupienia</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>Rozpoczęto blok skupienia: %1. Przełączyć?</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>Zwolnij</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>Zwolnić resztę bloku?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Zachowaj bieżące</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Przełącz</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>Przeniesiono blok</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>Usunięto blok</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>Należy wybrać jedną z długości: 5/1, 15/3, 25/5 lub 45/15.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>Można przedłużyć o %1–%n min.</numerusform>
            <numerusform>Można przedłużyć o %1–%n min.</numerusform>
            <numerusform>Można przedłużyć o %1–%n min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>Skupienie może trwać %1–%n min.</numerusform>
            <numerusform>Skupienie może trwać %1–%n min.</numerusform>
            <numerusform>Skupienie może trwać %1–%n min.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>Długość można zmienić tylko wtedy, gdy licznik nie działa.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>Licznik działa lub jest wstrzymany.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>Nie ma fazy do przedłużenia.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>Na razie wystarczy</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Skupienie przez</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>Jeśli praca idzie dobrze, warto kontynuować.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>do %1</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>Przerwa</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Koniec przerwy</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Skupienie %1 min</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Skupienie zakończone</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>Synchronizuj teraz</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Synchronizacja wstrzymana przez limit zapytań Google. Wznowienie za %1 s.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — raport responsywności</translation>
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
        <translation>Zaplanuj czas skupienia</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widżety</translation>
    </message>
</context>
<context>
    <name>orvu::RightSidebarContentModifier</name>
    <message>
        <source>Focus report</source>
        <translation>Raport skupienia</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Nie pytaj ponownie</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>Nie pytaj ponownie o %1</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Zadania Google Tasks, sale spotkań i dostępność wymagają uprawnień, których te konta jeszcze nie nadały: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>Wymagane są nowe uprawnienia Google</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  Kliknij, aby połączyć ponownie.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Proszę sprawdzić pisownię lub spróbować innego wyszukiwania.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Skopiuj odnośnik</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>Nie można teraz odczytać wydarzeń. Orvu spróbuje ponownie.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Brak wyników dla „%1”</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>Wyszukaj wydarzenia…</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>Tytuły, miejsca i notatki — rok wstecz i rok naprzód.</translation>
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
            <numerusform>%n minione</numerusform>
            <numerusform>%n minione</numerusform>
            <numerusform>%n minionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n nadchodzące</numerusform>
            <numerusform>%n nadchodzące</numerusform>
            <numerusform>%n nadchodzących</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>Minione · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Pokaż jeszcze %1</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Zwinięty</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Rozwinięty</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>Należy dodać program lub skrypt o nazwie dokładnie &lt;b&gt;„orvu Focus On”&lt;/b&gt;, który włącza tryb skupienia.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>Oraz drugi o nazwie dokładnie &lt;b&gt;„orvu Focus Off”&lt;/b&gt;, który go wyłącza.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>Utwórz dwa skrypty</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>Oba pliki muszą być wykonywalne, a zapis do nich może mieć tylko właściciel.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Otwórz katalog skryptów</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>Otwórz katalog skryptów.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu uruchamia je w tle, aby przełączać tryb skupienia. Podczas sesji skupienia włącza także tryb „Nie przeszkadzać” pulpitu.</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>Zwinięty</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Rozwinięty</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>Więcej poniżej</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>Wybór widżetów wyświetlanych w prawym panelu bocznym i ich kolejności.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>Domyślny układ</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>Licznik skupienia i przerw z pierścieniem postępu.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>Zadania Google Tasks na dzisiaj, z polem do zaznaczenia.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>Ukryte widżety zachowują swoje miejsce, więc po ponownym włączeniu pojawiają się tam, gdzie były.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>Przywraca pierwotne widżety i ich kolejność.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Panel boczny</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Dzisiejsze i jutrzejsze wydarzenia w skrócie.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widżety</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsTableModel</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n godzinę temu</numerusform>
            <numerusform>%n godziny temu</numerusform>
            <numerusform>%n godzin temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minutę temu</numerusform>
            <numerusform>%n minuty temu</numerusform>
            <numerusform>%n minut temu</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kursor</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Wydarzenia</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Ostatnia synchronizacja</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Ten przebieg</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>w przyszłości</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>przed chwilą</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>wczoraj</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Skopiuj raport</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>Na tym komputerze nie są przechowywane żadne kalendarze.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Diagnostyka synchronizacji</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>Ostatnia udana synchronizacja</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Jeszcze nie zsynchronizowano</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>Ustawienia, kolory list zadań i nazwy kont są przechowywane w zaszyfrowanej postaci w synchronizowanym katalogu skonfigurowanym dla sesji skupienia i scalane przy każdym otwarciu programu, więc współdzieli je każdy komputer, który dołączył do tego katalogu. Konta Google pozostają w bazie kluczy każdego komputera: ten przełącznik ich nie dotyczy.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchronizuj teraz</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>Synchronizuj ustawienia teraz</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Synchronizacja się nie powiodła</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>Synchronizuj ustawienia przez synchronizowany katalog</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>Synchronizowany katalog jest niedostępny</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktualne</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>Dodaj datę</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks przechowuje tylko datę. Godzinę zadania można ustawić w Orvu za pomocą jego etykiety na siatce.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Oznacz jako niewykonane</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Oznacz jako ukończone</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Nie można zapisać „%1”, więc nic nie zostało wysłane do Google.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>Dodaj datę</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Dodaj notatki</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>Usuń zadanie…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Usunąć to zadanie?</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Oznacz jako niewykonane</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Oznacz jako ukończone</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Usuń datę</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>Dodaj godzinę</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Blok skupienia</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Usuń godzinę</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Ta godzina jest przechowywana w Orvu. Google Tasks przechowuje tylko daty.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>Nie można teraz odczytać list zadań. Orvu spróbuje ponownie.</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 minut</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 minut</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minut</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Zawsze pokazuj</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>Długość bloku upuszczonego na siatkę</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Wybór list Google Tasks wyświetlanych przez Orvu, ich miejsca oraz tego, co dzieje się z ukończonymi i zaległymi zadaniami.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>Ukończone zadania</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>Zachowaj na tydzień</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>Przenoś zaległe zadania na dzisiaj</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>Nowe zadania dodawane do</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>Nie zsynchronizowano jeszcze żadnych list zadań</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>Tylko włączone listy wyświetlają swoje zadania w Orvu.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>Wyświetlaj zadania w kalendarzu</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>Wyświetlaj zadania bez daty</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>Domyślne ustawienia zadań</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Listy zadań</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>Kolor zadania</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>Dodaj strefę czasową</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>Zmień strefę czasową…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Lokalna strefa czasowa</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Przenieś w lewo</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Przenieś w prawo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>Strefa czasowa %1, %2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>T%1</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Dodaj widżet</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Widżety Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>Edytuj widżet…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Usuń widżet</translation>
    </message>
</context>
</TS>
