<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_MX" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>No se pudieron cambiar los datos del calendario. No se quitó nada.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>Los datos del calendario no están abiertos en este momento.</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 anteriores</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 libres</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · quedan %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · en %2</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · hasta las %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloque de concentración</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>No se pudieron leer los bloques de concentración en este momento. Orvu lo volverá a intentar.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>Concentración · quedan %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>Concentración · hasta las %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Libre hasta las %1</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>Libre hasta mañana a las %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>Vinculado a una tarea</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Nada más por hoy</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>Ahora · quedan %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Se superpone con %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Hasta las %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>Hasta las %1 · siguiente: %2 %3</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videollamada</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>Hoy y mañana</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>Solo hoy</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1 día antes (9:00 a. m.)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2 días antes (9:00 a. m.)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>El día del evento (9:00 a. m.)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu todavía está cerrando los datos de calendario dañados. Vuelve a intentarlo en un momento.</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>Vista de 5 días</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>Vista de 7 días</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Acerca de Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Agregar 5 minutos</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Traer todo al frente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>Primero copia un evento o algo de texto.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>Primero copia algo de texto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>No se pudieron abrir los widgets de escritorio</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Vista de día</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>Eventos rechazados</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Tamaño predeterminado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>Eliminar evento seleccionado</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>Widgets de escritorio…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminar sesión</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>Even&amp;to</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>Los eventos de este calendario no se pueden cortar.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>Los eventos de este calendario no se pueden eliminar.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>&amp;Concentración</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>Buscar eventos…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Informe de concentración</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>Ir a la fecha…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>Importar archivo .ics…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>Editor en el inspector</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Unirse a Discord</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>Unirse a la siguiente reunión</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Vista de mes</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>Nuevo calendario…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>Siguiente rango de fechas</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>No hay ninguna sesión de concentración en curso.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>No hay nada que rehacer.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>No hay nada que deshacer.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>Abrir evento seleccionado</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu no pudo iniciar sus widgets de escritorio. Vuelve a intentarlo o reinstala Orvu si el problema continúa.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>Rango de fechas anterior</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Salir de Orvu</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>Widgets de la barra lateral derecha</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>Agendar bloque de concentración…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>Seleccionar todo funciona en un campo de texto.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>Primero selecciona un evento.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>Primero selecciona un evento o algo de texto.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>Primero selecciona algo de texto.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>Compartir disponibilidad…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Iniciar descanso</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar concentración</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>Primero inicia una sesión de concentración.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>Diagnóstico de sincronización…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Términos del servicio</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>La consulta ofrece 15 minutos más en el panel Concentración.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>El bloque de concentración espera tu respuesta en el panel Concentración.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>El temporizador de concentración no está en marcha en esta ventana.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>La fase en pausa conserva toda su duración.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>No hay texto que seleccionar.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>Este tipo de evento no se puede copiar.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>Este tipo de evento no se puede cortar.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>Mostrar/ocultar barra lateral izquierda</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>Mostrar/ocultar barra lateral derecha</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Tiempo de traslado</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Vista de semana</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Ubicación de trabajo</translation>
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
        <translation>Automático</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu puede iniciarse sin ventana al iniciar sesión, para que los recordatorios de eventos lleguen aunque esté cerrado.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Ejecutar en segundo plano al iniciar sesión</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>¿Ejecutar en segundo plano al iniciar sesión?</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>Un calendario seleccionado pertenece a una cuenta que ya no está conectada. Vuelve a conectarla e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>No se pudo acceder a %1. Vuelve a conectar %2 o desactiva este calendario en la barra lateral.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>No se pudo acceder a %n calendario en %1. Vuelve a conectar esta cuenta de Google o desactiva ese calendario en la barra lateral.</numerusform>
            <numerusform>No se pudo acceder a %n calendarios en %1. Vuelve a conectar esta cuenta de Google o desactiva esos calendarios en la barra lateral.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>No se pudo obtener la disponibilidad. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>No se pudo incluir %1. Vuelve a conectar esta cuenta de Google e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>No hay ninguna cuenta de Google conectada</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>No hay calendarios visibles</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>Semana experimental · Solo lectura · Mosaicos de eventos simplificados; no se muestran las tareas ni la zona horaria secundaria</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>No se pudo quitar el calendario de la lista: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>No se pudo guardar el orden de los calendarios: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>No se pudieron mostrar los calendarios quitados: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>No se pudo actualizar la lista de tareas: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>Calendario predeterminado</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>Eliminar calendario…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>¿Eliminar “%1”?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>El modo de demostración muestra calendarios ficticios: no tienen configuración en Google.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>Bloqueo de eventos</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Configuración de Google Calendar</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>Establecer como calendario predeterminado</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu no pudo guardar el cambio en esta computadora.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>Mostrar todos los calendarios</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>Mostrar solo este calendario</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>Mostrar calendarios quitados</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>Usar el color compartido</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>Eliminar calendario</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Invitaciones</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>Esto elimina de forma permanente el calendario y todos sus eventos para todas las personas con quienes se comparte. No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>Nuevo calendario</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>Mostrar/ocultar</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>Falló la operación de datos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DeveloperConfirmations</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>Forzar falla ahora</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>Congelar durante 3 segundos</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>La app dejará de responder a propósito durante tres segundos para que %1 pueda validar los informes de bloqueos.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>La app se cerrará a propósito para que %1 pueda validar el manejo de fallas y la simbolización.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>¿Provocar una falla de prueba de diagnóstico?</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>¿Provocar un bloqueo de prueba de diagnóstico?</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>Desarrollador</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>Almacén grande: %1 calendarios, %2 eventos, %3 con asistentes, %4 recurrentes</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>No se contó ningún almacén grande</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>Actualizar conteos del almacén grande</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>Mostrar informe de capacidad de respuesta…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>Iniciar registro de la capacidad de respuesta</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>Detener registro de la capacidad de respuesta</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>Provocar falla de prueba…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>Provocar bloqueo de prueba…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>Renderizador de semana</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 requiere un calendario principal de Google editable.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>Notificaciones predeterminadas del calendario</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>El acceso a los contactos está desactivado</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Visibilidad predeterminada</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>No se repite</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Todos los meses</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Todas las semanas</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Todos los años</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>El acceso a la ubicación está desactivado</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>Sin notificación</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>Notificar %n minuto antes</numerusform>
            <numerusform>Notificar %n minutos antes</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>Notificar a la hora del evento</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu puede incluir a las personas guardadas en esta computadora. Sin este acceso, puedes seguir escribiendo cualquier dirección de correo o usar las sugerencias de Google.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu usa tu ubicación actual para calcular cuándo salir hacia este evento.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fuera de la oficina</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>Revisar configuración</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>Empieza en %1 · termina en %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>Sugerir personas de los contactos</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>El evento se guardará de todos modos. Si quieres alertas de hora de salida, puedes activar los servicios de ubicación para Orvu en la configuración de tu escritorio.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>Horarios en %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>Activar alertas de hora de salida</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Ubicación de trabajo</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Puedes seguir agregando invitados manualmente o activar Contactos para Orvu en Configuración.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>La acción falló.</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Todos los eventos</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>Bloquear en el calendario</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Color del calendario</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>Crear evento</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Enviar correo a los asistentes</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>Color del evento</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>Mover al calendario</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>Pegar evento</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>Proponer nuevo horario</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>Llegaré tarde…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>Mostrar como evento normal</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>Mostrar como rutina</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>Este evento</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>Este evento y los siguientes</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ Color del calendario</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>Cumpleaños</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>Ocupados a esa hora: %1</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>Rechazado porque estoy fuera de la oficina</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>Rechazado porque necesito concentrarme</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu no pudo cargar la serie de Tiempo de concentración. No se guardó ningún cambio.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu no pudo cargar la serie de Fuera de la oficina. No se guardó ningún cambio.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu no pudo cargar la serie de Ubicación de trabajo. No se guardó ningún cambio.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu no pudo cargar la serie de cumpleaños. No se guardó ningún cambio.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu no pudo cargar la serie recurrente completa. No se guardó ningún cambio.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu no pudo cargar la serie recurrente. No se guardó ningún cambio.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>Otra ubicación</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fuera de la oficina</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Ubicación de trabajo</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>Eliminar evento…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Invitación</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>Abrir en el editor…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fuera de la oficina</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Ubicación de trabajo</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>Hijo/a</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Concentración: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Padre/madre</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Hermano/a</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>Esposa/esposo</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloque de concentración</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Concentrarse en esta tarea</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Abrir bloque</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Abrir tarea</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Quitar bloque</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Detener bloque de concentración</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · hasta las %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — ¿terminada?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Terminó el bloque de concentración</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>Concentración: %1 · hasta las %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>Se creó como bloque ocupado: este calendario no permite Tiempo de concentración.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>¿Eliminar también %n bloque próximo?</numerusform>
            <numerusform>¿Eliminar también %n bloques próximos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>¿Eliminar también el bloque de %1?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>¿Quitar %n bloque próximo?</numerusform>
            <numerusform>¿Quitar %n bloques próximos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>¿Quitar el bloque de %1?</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>“%1” está terminada. Su próximo tiempo de concentración se queda en tu calendario a menos que lo quites.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>“%1” se eliminó. Su próximo tiempo de concentración se queda en tu calendario a menos que lo elimines.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>Agendar bloques de concentración</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloque</numerusform>
            <numerusform>%n bloques</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>Todas las invitaciones en conflicto</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Bloque ocupado</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>Ocupado con %1. Arrastra un rango más amplio.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>No rechazar</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Concentración: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>Nuevas invitaciones en conflicto</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendar</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>Agendar %1</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>Agendar %n bloque</numerusform>
            <numerusform>Agendar %n bloques</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>Omite %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>Empieza %1 (ahora %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Bloquear %1</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Bloque ocupado</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>Tiempo de concentración · rechaza invitaciones nuevas</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Mover a %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>Otra hora…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Iniciar Pomodoro automáticamente</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>No se pudo borrar el historial de concentración. No se eliminó nada; vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>%n evento de todo el día más</numerusform>
            <numerusform>%n eventos de todo el día más</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>, todo el día</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>Establecer ubicación de trabajo</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>Establecer ubicación de trabajo para %1</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>No enviar</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>Los invitados pueden recibir un correo sobre el nuevo horario. Se pregunta una sola vez mientras este evento esté abierto.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>¿Notificar a los invitados?</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>Enviar actualizaciones</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>Todos los eventos de la serie</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>¿Aplicar los cambios solo a esta repetición o a todos los eventos de la serie? La serie conserva su día del calendario; solo se trasladan la hora y la duración que editaste.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>Esperando respuesta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>Enlace personalizado</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>Enlace personalizado…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Tal vez</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizador</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Responder al evento recurrente</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Solo este evento</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Este es un evento recurrente</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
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
        <translation>1 hora</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 horas</translation>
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
        <translation>Duración</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 te invitó a %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Nueva invitación</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguien</translation>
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
            <numerusform>%n repetición, %1</numerusform>
            <numerusform>%n repeticiones, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De: %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Ignorar todas</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignoradas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevas</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>No hay invitaciones ignoradas</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>No hay invitaciones por responder</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>Mostrar más (%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>Dejar de ignorar</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>Vista de 5 días</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>Vista de 7 días</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>Todos los atajos</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Vista de día</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>Menos atajos</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Ir a la fecha</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vista de mes</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Siguiente rango</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>Rango anterior</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>Compartir disponibilidad</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Vista de semana</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>Conecta ahora un perfilador y luego abre la interfaz del calendario.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>La sincronización automática, las notificaciones push, la consulta de la bandeja y la exportación de widgets al inicio están en pausa en este almacén de depuración.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Conteos</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>Depuración con conjunto de datos grande lista</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>Abrir interfaz del calendario</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Recurrentes</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>cargando</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>Esta repetición de “%1” se podrá cambiar por separado cuando tu calendario se sincronice. Para cambiar todas las repeticiones, abre el primer evento de la serie.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>No se pudo actualizar el calendario. Reintentar</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>Conecta una cuenta de Google para agregar un calendario.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>Importar .ics</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>Abriendo tu calendario…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu no pudo abrir tu calendario.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu todavía está abriendo tu calendario.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu aparta los datos de calendario dañados, donde se quedan, y empieza con datos de calendario vacíos. Tus calendarios de Google regresan con la siguiente sincronización; los cambios que todavía no se enviaron a Google solo quedan en el archivo apartado.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>Restaurar la última copia de seguridad</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>Empezar de cero</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>Empezar de cero…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>¿Empezar con datos de calendario vacíos?</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>La vista de mes todavía no forma parte de esta compilación. Cambia a Día o Semana para ver tus eventos.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>No hay ninguna cuenta de Google conectada</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>¿Bloquear %n evento?</numerusform>
            <numerusform>¿Bloquear %n eventos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>Bloquear todos</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copiar detalles</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>¿Copiar los detalles del evento a otra cuenta?</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>Los eventos de bloqueo en “%1” (%2) mostrarán el título, la ubicación y las notas. Cualquier persona que pueda ver ese calendario podrá leerlos.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>Esto crea %n evento nuevo en “%1”.</numerusform>
            <numerusform>Esto crea %n eventos nuevos en “%1”.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>Buscar un horario</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>¡No hay eventos para hoy!</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>terminando</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>termina en %1 h %2 min</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>termina en %1 min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>en %1 h %2 min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>en %1 min</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>en &lt;1 min</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>Agrega una fecha u hora, p. ej., “mañana 7 p. m.”</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>Conecta una cuenta de Google para agregar eventos.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>Nuevo evento — Comida mañana 12 p. m.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu todavía está abriendo su almacén de calendario. Vuelve a intentarlo en un momento.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>No hay próximos eventos</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>, todo el día</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como no terminada</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marcar como completada</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>Ubicación de trabajo, %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Enviar correo a los asistentes</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>Unirse a la llamada</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Tal vez</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>Nueva invitación</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>Llego tarde (5 min)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>Posponer 15 min</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Posponer 5 min</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Hora de salir</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>Próxima llamada</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Próximo evento</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%1 de %n calendario</numerusform>
            <numerusform>%1 de %n calendarios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n calendario</numerusform>
            <numerusform>%n calendarios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>Falta %n paso</numerusform>
            <numerusform>Faltan %n pasos</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Algunos conteos anónimos (sin IP, sin cuenta, sin datos del calendario). Desactivado de forma predeterminada.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>Agrega tu calendario</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>Al continuar, aceptas nuestros %1.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>Revisando invitaciones</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Elige cómo te ayuda Orvu. Puedes cambiar esta configuración más tarde.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>Conecta Google Calendar desde la barra lateral para ver y agregar tus eventos. Elige cómo te ayuda Orvu; puedes cambiar esta configuración más tarde.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>Conéctate una vez para ver tus eventos y comenzar.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>Conecta tu cuenta. Ya estás listo.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>Conectando con Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>El acceso a los contactos está desactivado</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>Continuar como %1</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Continuar como cuenta de Google</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar con Google</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Informes de fallas y bloqueos sin tu cuenta, el nombre del dispositivo ni datos del calendario. Desactivado de forma predeterminada.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>No te pierdas los próximos eventos.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>Descargando tus calendarios</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>Activa el acceso a Contactos en Configuración.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>Activa las notificaciones de Orvu en Configuración.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>Actualizaciones del calendario más rápidas</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>Actualizaciones del calendario más rápidas</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>Encuentra personas en tu app de Contactos.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Recibe los cambios de Google al instante.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Cuenta de Google</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google avisa a nuestro servidor para activar tu computadora. Los eventos se sincronizan directamente desde Google.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Los tokens de inicio de sesión de Google se guardan en tu dispositivo.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>Buscando tus calendarios</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Recordatorios de reuniones</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>Sin IP ni datos de cuenta o calendario. Desactivado de forma predeterminada.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>Sin datos de cuenta ni de calendario. Desactivado de forma predeterminada.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>No hay ningún calendario conectado</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Las notificaciones están desactivadas</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Enviar informes de fallas</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>Progreso de la configuración</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Compartir conteos de uso anónimos</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>Muestra recordatorios y novedades de invitaciones en este dispositivo.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Omitir por ahora</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Algo salió mal.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Términos del servicio</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>La actualización del calendario no terminó. Revisa tu conexión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>Consulta y administra los eventos de tu calendario.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Te damos la bienvenida a Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>También puedes omitir este paso y usar Orvu sin una cuenta.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>Puedes cambiar esta configuración más tarde.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>Tu Google Calendar, como en casa en tu escritorio.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>Tu Google Calendar.
Como en casa en tu escritorio.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>Tu calendario está listo</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocurrió un error desconocido.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu no pudo terminar de conectar tu cuenta de Google. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu no pudo cerrar la sesión de %1. No se quitaron sus datos de calendario locales. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu quitó %1 de esta computadora, pero no pudo pedirle a Google que retire su acceso a la cuenta. Puedes quitar el acceso de Orvu en la configuración de seguridad de tu cuenta de Google.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu cerró la sesión de %1, pero no se pudieron quitar sus datos de calendario locales. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>Se canceló el inicio de sesión.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>Esta copia de Orvu todavía no tiene configurado el inicio de sesión con Google. Para conectar Google Calendar, agrega tu propio cliente de Google en Configuración › Cuentas.</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>Parece que tu computadora no tiene conexión. Revisa tu conexión a internet y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>%1 no te invitó, así que Orvu no tiene ninguna respuesta que dar.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 no tiene un enlace de reunión para unirse.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceptado</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Agregar tarea</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>Agrega una dirección de correo de %1 para invitarlo.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>Todavía no se puede cambiar “Todo el día” en toda una serie recurrente. No se guardó ningún cambio.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Crear evento</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>¿Crear este evento e invitar a sus invitados?</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>¿Eliminar este evento de Orvu?</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Evento agregado en Orvu.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Unirse a la reunión</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Tal vez</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>Hay más de una lista de tareas llamada %1. Especifica su cuenta o el ID de la lista.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>No hay ninguna cuenta de Google conectada a Orvu.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>Se abrió Agregado rápido en Orvu.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>Abriendo la reunión.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu solo puede responder a una invitación con “accepted”, “declined” o “tentative”, no con %1.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu puede cambiar este evento o toda la serie. Elige una de las dos opciones.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>Orvu solo puede eliminar un evento a la vez desde la automatización. Abre Orvu para cambiar una serie completa.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu puede repetir un evento todos los días, semanas, meses o años. No se admiten otras reglas de repetición.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu no puede agregar imágenes, etiquetas, URL, marcas, repeticiones, secciones ni activadores de ubicación a Google Tasks.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>Orvu no puede agregar eventos a ese calendario. Elige un calendario que puedas editar.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>Orvu no puede cambiar este tipo de evento desde la automatización. Abre Orvu para editarlo.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>Orvu no puede eliminar %1: solo tienes permiso de lectura en su calendario.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>Orvu no puede mover una serie recurrente a otro calendario desde la automatización. Abre Orvu para moverla.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu no pudo completar esta solicitud.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu no pudo obtener una fecha ni un título de %1.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu no pudo guardar el evento.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu no pudo guardar el evento: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu no pudo guardar la tarea: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu no pudo pasarle al escritorio el enlace de la reunión de %1.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu no pudo cargar la serie recurrente. No se guardó ningún cambio.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu no pudo guardar el evento.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu no tiene ningún evento con el identificador %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu no tiene ninguna lista de tareas llamada %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu no tiene ninguna lista de tareas a la cual agregar esto.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu no tiene ningún calendario editable llamado %1.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu no tiene ningún calendario editable al cual agregar esto.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu todavía está abriendo su almacén de calendario. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>Orvu necesita el nombre de un lugar o una dirección para la ubicación.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Agregado rápido</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Responder al evento</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>Respuesta guardada en Orvu.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Mostrar mi disponibilidad</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>Especifica el ID de la lista de tareas y el correo de su cuenta conectada.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar concentración</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Tarea agregada en Orvu.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Tentativo</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>Ese evento ya no está en Orvu.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>El evento debe terminar después de empezar.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>El evento necesita un título.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>La regla de repetición pertenece a toda la serie. Elige todos los eventos de la serie para cambiarla.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>La tarea se guardó, pero Orvu no pudo devolvérsela a la automatización.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>Eventos de hoy</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Próximos eventos</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>¿Actualizar este evento y avisar a sus invitados?</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>No puedes cambiar este evento. Solo su organizador puede editarlo.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>este invitado</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1 (invitación)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Agregar tarea</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>Dibujar también el fragmento de la respuesta en el archivo PNG</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>Mostrar también la respuesta como notificación de escritorio</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>Mostrar también la frase del día como notificación de escritorio (con los botones de la tarjeta cuando Orvu esté en ejecución)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>Responder para este momento (ISO 8601 con zona) en lugar de ahora</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Se pidió a Orvu que mostrara su ventana.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Se pidió a Orvu que mostrara el evento.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Crear evento de calendario</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>Crea un evento en Orvu, con invitados, una regla de repetición o un lugar</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Eliminar evento</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>Dibujar el PNG a N píxeles por punto (de 1 a 4; 1 si se omite)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>Dibujar el PNG en colores oscuros</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>Dibujar los botones del fragmento en el PNG</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Vence hoy</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>Terminar las opciones</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>Estado de salida: 0 hecho, 1 falló (también si Orvu no se está ejecutando), 2 uso incorrecto.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>Tiempo libre</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>Continuar sin preguntar</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Unirse a la reunión</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Listar tus calendarios (según lo último que guardó Orvu; funciona con Orvu cerrado)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>Ningún evento coincide con ‘%1’.</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>Ningún evento guardado tiene el id %1.</numerusform>
            <numerusform>Ningún evento guardado tiene los ids %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>No hay próximos eventos.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se cambió nada.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Abrir evento</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Abrir Orvu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu no respondió a tiempo.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu dio una respuesta que este orvu-cli no puede leer.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu no se está ejecutando.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>Imprimir los resultados como JSON y los fallos como un objeto de error JSON</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Agregado rápido</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Responder al evento</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>Agendar evento</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Mostrar mi disponibilidad</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>Mostrar los espacios libres de los próximos días</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Mostrar la versión</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Mostrar esta ayuda</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>Mostrar esta ayuda; COMANDO --help muestra la de un comando</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Mostrar los eventos de hoy (según lo último que guardó Orvu; funciona con Orvu cerrado)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar concentración</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>Iniciar una sesión de concentración en el temporizador Pomodoro</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>Detener concentración</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>No se pudo mostrar la respuesta como notificación.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>No se pudo escribir la imagen en ‘%1’ (%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>Esta respuesta no tiene ningún fragmento que este orvu-cli pueda dibujar.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>Esta respuesta no tiene ningún fragmento que dibujar.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>Este orvu-cli no puede dibujar imágenes.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Próximos eventos</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>terminar después de N eventos</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>terminar este día</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events acepta --search o ids, no ambos</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>cada N días, semanas, meses o años</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>repetir el evento</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>igual que %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>los días de la semana en que cae un evento semanal</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>comando desconocido ‘%1’</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>opción desconocida ‘%1’</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>dónde tiene lugar el evento</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 volvió a pedir el inicio de sesión de tu cuenta. Inicia sesión y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 no encontró el elemento. Es posible que se haya eliminado en otro lugar.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1 no aceptó el cambio.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1 no respondió a tiempo. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 está recibiendo demasiadas solicitudes. Vuelve a intentarlo en unos minutos.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 tiene problemas en este momento. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1 rechazó el cambio: es posible que tu cuenta no tenga permiso para hacerlo.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>No se pudo leer la respuesta de %1. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>%lld no</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>%lld sí</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld h</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>%lld h %lld min antes</translation>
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
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>%n día antes</numerusform>
            <numerusform>%n días antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n invitado</numerusform>
            <numerusform>%n invitados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>%n hora antes</numerusform>
            <numerusform>%n horas antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>%n min antes</numerusform>
            <numerusform>%n min antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n minuto antes</numerusform>
            <numerusform>%n minutos antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n lugar</numerusform>
            <numerusform>%n lugares</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 día antes</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 hora antes</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 minuto antes</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 semana antes</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 días antes</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>2 horas antes</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>Una versión más reciente de Orvu escribió tus datos del calendario. Actualiza Orvu para abrirlos.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>Error de API (%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>Otro programa está usando tus datos del calendario. Ciérralo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>A la hora del evento</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>Error de autenticación: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Plátano</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>Albahaca</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>Arándano</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Color del calendario</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Revisa tu conexión a internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>Error de datos: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Flamenco</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Uva</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Grafito</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>El elemento se modificó en otro lugar mientras tanto. Vuelve a intentarlo después de la próxima sincronización.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Tal vez</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Error de red: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu no pudo conectarse con %1. Revisa tu conexión a internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu no pudo enviar este cambio a %1. Vuelve a intentarlo después de la próxima sincronización.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Orvu no pudo actualizar tus datos del calendario para esta versión. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Orvu no envió la solicitud porque el servidor configurado para Google no debe recibir los datos de inicio de sesión de esta cuenta.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu no tiene permiso para usar el archivo que contiene tus datos del calendario. Revisa los permisos de tu carpeta de datos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>Fuera de la oficina</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pavo real</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo salió mal. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>Error de sincronización: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Mandarina</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>El disco está lleno. Libera algo de espacio y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>El archivo que contiene tus datos del calendario está dañado.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>El llavero conservó el inicio de sesión de esta cuenta. Desbloquéalo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>Demasiadas solicitudes. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>Intenta actualizar manualmente.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>Error desconocido: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Ubicación de trabajo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>Mi disponibilidad (%1):</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>Se superó el límite de solicitudes. Vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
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
        <translation>%1 anteriores</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1, %2. El siguiente es %3 a las %4.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1, %2. Estás en %3 hasta las %4.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n calendario</numerusform>
            <numerusform>%n calendarios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n evento</numerusform>
            <numerusform>%n eventos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>%n evento hoy</numerusform>
            <numerusform>%n eventos hoy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>queda %n</numerusform>
            <numerusform>quedan %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n espacio</numerusform>
            <numerusform>%n espacios</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>%n tarea para hoy</numerusform>
            <numerusform>%n tareas para hoy</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 más</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Agregado a Orvu: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>Un calendario activado pertenece a una cuenta que ya no está conectada. Abre Orvu y vuelve a conectarla.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>A las %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>No se pudo acceder a %1. Abre Orvu y vuelve a conectar %2, o desactiva este calendario.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>No se pudo obtener la disponibilidad: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>No se pudo obtener la disponibilidad completa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>No se pudo incluir %1. Abre Orvu y vuelve a conectar esta cuenta de Google.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>No se pudo obtener la disponibilidad.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Terminé por hoy</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>La concentración ya está en curso.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>La concentración está en pausa.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>Empezó la concentración</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>Concentración iniciada por %n minuto.</numerusform>
            <numerusform>Concentración iniciada por %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>Concentración hasta las %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>Día libre</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>Libre el resto del día</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>Siguiente horario libre: %1, de %2 a %3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>No se encontraron espacios de %1 minutos en el próximo %n día.</numerusform>
            <numerusform>No se encontraron espacios de %1 minutos en los próximos %n días.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>No hay ninguna cuenta de Google conectada. Abre Orvu para iniciar sesión.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>No se encontraron horarios libres que coincidan.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>No hay eventos con hora hoy</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>No se encontraron calendarios visibles. Abre Orvu para elegir qué calendarios incluir.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>No hay nada en tu calendario hoy.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>Un evento hoy: %1 a las %2.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Abrir Orvu</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>Abre Orvu una vez para iniciar la concentración.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>Primero abre Orvu para iniciar sesión.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>Abrir en Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu no pudo guardar el evento.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu no tiene ningún calendario editable al cual agregar esto.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu todavía no carga tu calendario. Ábrelo una vez para sincronizar.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Vuelve a conectar en Orvu la cuenta de Google del calendario.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar concentración</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>Eso es todo por hoy.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>Eso es todo por hoy. Mañana empiezas a las %1 con %2.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>Mañana %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Actualizado %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>¿Cuál es el título del evento?</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>Hoy no tienes eventos con hora.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>Estás en %1 hasta las %2.</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>termina %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>falló la solicitud</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>hasta %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Ya hay otra operación de datos en curso.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>Los datos del calendario todavía no están listos.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>Conecta una cuenta de calendario antes de ejecutar esta operación.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Conéctate a internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu no pudo completar la sincronización en esta computadora.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu no pudo guardar el cambio en esta computadora.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>No se pudieron actualizar algunos calendarios (%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo salió mal. Vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>Quedan %lld min</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>%n evento de todo el día más</numerusform>
            <numerusform>%n eventos de todo el día más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>%n tarea más</numerusform>
            <numerusform>%n tareas más</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Cómodo</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Extra grande</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Tiempo de concentración</translation>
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
            <numerusform>Llego alrededor de %n minuto tarde.</numerusform>
            <numerusform>Llego unos %n minutos tarde.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Zona horaria local</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Pegar enlace de reunión de Teams</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Pegar enlace de reunión de Zoom</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>Pegar enlace de reunión</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>Fuente del sistema</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>Escrito por el modelo de lenguaje de esta computadora</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>todo el día</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>location</source>
        <translation>ubicación</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>tal vez</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>responder</translation>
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
        <translation>%1% por encima del promedio</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>%1% por debajo del promedio</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Promedio diario</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sesión de concentración</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Meta: %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Siguiente bloque</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>Nada planeado</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>En tu promedio</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Concentración total</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>%1 min de concentración · %2 min de descanso</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Suficiente por ahora</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Terminar bloque</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>Informe de concentración…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>Me distraje</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marcar como terminada</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>Mostrar en el calendario</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>Saltar fase</translation>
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
        <translation>¡Terminó el descanso!</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>¡Concentración completada!</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Terminó el bloque de concentración</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>¡Buen trabajo! Toma un descanso de %1 minutos.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marcar como terminada</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Siguiente: %1 a las %2</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Iniciar descanso</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar concentración</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>Hora de concentrarte. Tienes %n minuto por delante.</numerusform>
            <numerusform>Hora de concentrarte. Tienes %n minutos por delante.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%1 a las %2 · %3 libres</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>Cabe en %1 min antes de %2</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Libre hasta las %1</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1 min de más</translation>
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
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>Quedan %1 de descanso, termina a las %2</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>Quedan %1 de concentración, termina a las %2</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 de más</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — ¿terminada?</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>Volver a concentrarse</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Terminó el descanso</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Suficiente por ahora</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>Termina a las %1 — después, %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Concentración terminada</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marcar como terminada</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>Ahora · en pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>En pausa · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>En pausa · el bloque termina igual a las %1</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>En pausa, quedan %1 de descanso</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>En pausa, quedan %1 de concentración</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>¿Listo para regresar?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Iniciar descanso</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar concentración</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>Hasta las %1 · ronda %2 de %3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>Hasta las %1 · luego descanso de %2 min</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>Hasta las %1 · luego concentración de %2 min</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>¿Y ahora qué sigue?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>No permitir</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu puede sugerir invitados y mostrar sus fotos desde la libreta de direcciones que elegiste. Las tarjetas se quedan en esta computadora.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>¿Usar tu libreta de direcciones?</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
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
        <translation>Se superpone con %1</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>Se superpone con %1 +%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>No se pudo interpretar: presiona Ctrl+Shift+Return para abrir el editor completo</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar informe</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu no pudo escribir el archivo. Verifica que la carpeta todavía exista y que puedas guardar archivos en ella, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto sin formato (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>Registro de la capacidad de respuesta</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>No se pudo guardar el informe</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>Renderizador de semana:</translation>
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
        <translation>Personalizar en Configuración…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>Arrastra para darle más espacio a un widget</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>Arrastra para cambiar el tamaño · doble clic para igualarlos</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>Ocultar widget</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Mover widget</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>No hay widgets activados</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>Cambiar el tamaño de los widgets</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>Este widget ya está hasta abajo.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>Este widget ya está hasta arriba.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>Búsqueda del %1 al %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>todo el día</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 anteriores</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloque de concentración</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notas: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>todo el día</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>todos los días, %1 más</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>cada 2 semanas, %1 más</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>tal vez</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>cada mes, %1 más</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>responder</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>cada semana, %1 más</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>Alertas de eventos, invitaciones y de la hora de salir.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>Sesiones de concentración, descansos y el modo de concentración del escritorio.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Qué calendarios muestra Orvu y cómo empiezan los eventos nuevos.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>Tus listas de tareas y cómo se muestran las tareas en el calendario.</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Conectar Google Calendar</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>Los calendarios conectados aparecerán aquí.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>No se pudo conectar Google Calendar</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>Termina de iniciar sesión en Google en tu navegador. Orvu continuará aquí cuando termines.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>No hay ninguna cuenta de Google conectada</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>Esperando el inicio de sesión…</translation>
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
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Cambiar hora…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>El modo de demostración muestra tareas ficticias: no se pueden abrir en Google Tasks.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloque de concentración</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google todavía no le ha dado a esta tarea una página en Google Tasks.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marcar como terminada</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como no terminada</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marcar como completada</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>Mover tarea</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Abrir bloque</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Abrir tarea</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Abrir en Google Tasks</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Quitar bloque</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Quitar hora</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Establecer hora…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>Hora de la tarea</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>No se pudo guardar la hora de “%1”.</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Esta hora se guarda en Orvu. Google Tasks solo guarda fechas.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>Esta hora se queda en Orvu. Google Tasks solo guarda la fecha, así que la tarea sigue apareciendo como de todo el día en los demás lugares.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>No se pudo guardar “%1”, así que no se envió nada a Google.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>No se pudo enviar %1 a Google. Orvu lo sigue intentando.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>Un cambio en una tarea</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>No se pudo guardar la hora de “%1”.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>No se pudo guardar “%1”, así que no se envió nada a Google.</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n para hoy</numerusform>
            <numerusform>%n para hoy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>%n atrasada</numerusform>
            <numerusform>%n atrasadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Agregar una tarea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>Ponerse al día</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Cambiar hora…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>No se pudo agregar la tarea.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>¿Eliminar esta tarea?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>Bloque de concentración </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Concentrarse en esta tarea</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marcar como terminada</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como no terminada</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marcar como completada</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Mover…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nada pendiente</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Abrir bloque</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Abrir en Google Tasks</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Agendar…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Establecer hora…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Iniciar ahora</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Detener bloque de concentración</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>No se pudieron leer tus tareas en este momento. Orvu lo volverá a intentar.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>desde hoy</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>desde ayer</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%1 min para %2 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Hora de salir</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>Traslado a %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>Crear evento</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Eliminar evento</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>Eliminar evento recurrente</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>Eliminar este y los siguientes</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Editar tarea</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>Editar este y los siguientes</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Mover evento</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 y %2 se superponen a las %3</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>Evento de todo el día</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>Termina en %1 min</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>Termina en %1 min — Siguiente: %2 a las %3</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>Conflicto de horario</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>Empieza en 1 minuto — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>videollamada</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n más</numerusform>
            <numerusform>+%n más</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>No hay eventos hoy</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>No hay eventos mañana</translation>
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
        <translation>TODO EL DÍA</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>MAÑANA</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>Un calendario mensual con los próximos eventos abajo.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Informe de concentración</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>Mes + agenda</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Los eventos de hoy y de mañana de un vistazo.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>El tiempo de concentración de hoy, tu meta y el siguiente bloque de concentración.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>Tu tiempo de concentración de esta semana o de hoy de un vistazo.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>Abre Orvu una vez para cargar tu calendario.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>Videollamada</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>Un calendario que te ayuda a planear, concentrarte y terminar.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Acerca de Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Dirección de correo</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>Las invitaciones enviadas a estas direcciones se consideran tuyas.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>Otras direcciones de correo de %1</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>Quitar dirección</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>Las cuentas de demostración no se pueden quitar</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nombre para mostrar</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>Otorgar los nuevos permisos de Google que le faltan a esta cuenta</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Quitar cuenta</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>Quitando cuenta</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>Cambiar nombre de la cuenta</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Guardar nombre</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>Cuenta eliminada</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>Cuenta y datos eliminados</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Agregar cuenta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>Primero conecta una cuenta de Google.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>No se pudieron eliminar la cuenta y los datos</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>No se pudo quitar la cuenta</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>Eliminar cuenta y datos</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>Eliminar cuenta y datos…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>¿Eliminar la cuenta y los datos?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>El modo de demostración muestra cuentas ficticias: no se puede agregar ninguna cuenta.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>El modo de demostración muestra cuentas ficticias: no hay nada que eliminar.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Cuentas de Google</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>El inicio de sesión con Google todavía no está configurado: agrega tu propio cliente de Google abajo.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>No hay cuentas conectadas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu se conecta directamente a las API de Google Calendar, Zoom y Microsoft Graph. Tus credenciales se guardan de forma segura en tu llavero.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu cerró la sesión de todas las cuentas y eliminó los datos de calendario guardados en esta computadora.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu cerrará la sesión de %1 y quitará sus datos de calendario locales de esta computadora. No se eliminará nada de Google Calendar.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu cerrará la sesión de todas las cuentas conectadas, revocará su acceso a tus cuentas de Google y eliminará todos los datos de calendario guardados en esta computadora. Se descartarán los cambios no sincronizados. No se eliminará nada de Google Calendar.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Quitar cuenta</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>¿Quitar la cuenta?</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>Solicitar la eliminación de los datos guardados en nuestros servidores</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>Tu propio cliente de Google</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>Reuniones de Zoom</translation>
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
        <translation>Agregar zona horaria</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>Bajar zona horaria</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>Subir zona horaria</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>Quitar zona horaria</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>Muestra los detalles del evento</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Agendar un bloque de concentración</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>Configurar agenda</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Rango de fechas</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>Abre Orvu una vez para ver aquí tus calendarios.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>Mostrar eventos de todo el día</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>Calendario no disponible</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>Si no hay ninguno marcado, el widget muestra todos los calendarios.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>Muestra los detalles del evento</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Agendar un bloque de concentración</translation>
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
        <translation>Nada agendado</translation>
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
        <translation>Abrir en la vista de día</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>Sesión de concentración</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>No hay eventos</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderno</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu no tiene permiso para usar tu ubicación, así que no puede avisarte cuándo salir hacia tus eventos. Puedes permitir el acceso a la ubicación para Orvu en la configuración de privacidad del sistema.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>El tiempo de traslado no está disponible</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n invitado</numerusform>
            <numerusform>%n invitados</numerusform>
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
        <translation>Microsoft no está configurado en esta instalación.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>Zoom no está configurado en esta instalación.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>Agrega un invitado para ver su disponibilidad.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Disponibilidad</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>No se puede revisar la disponibilidad sin una cuenta conectada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>No se pudo determinar qué día revisar.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>Todos los obligatorios están disponibles</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>Los carriles grises indican que no puedes ver el calendario de esta persona.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>Cargando disponibilidad…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>Hoy no hay ningún horario que les funcione a todos dentro del horario laboral.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Horarios sugeridos</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>invitados opcionales ocupados: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>No se pudo pulir: se muestra la lista sin formato</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Obteniendo…</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>Generar disponibilidad</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>Generar horarios libres para compartir</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>Espacio mínimo</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>No hay ninguna cuenta de Google conectada</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>No se encontraron horarios libres en el rango seleccionado.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Pulir</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Pulido</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Puliendo…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Sin formato</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>Compartir disponibilidad</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ ¡Copiado!</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>Bloquear evento en “%1”</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>Incluir detalles</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>Mostrar como ocupado</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>Puedes elegir mostrar solo “Ocupado” o incluir todos los detalles del evento para que otras personas los vean.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 más</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>todo el día</translation>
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
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>Permitir alertas para %1</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>Permitir alertas de eventos de este calendario.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>Mostrar %1 en la agenda</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>Mostrar %1 en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>Mostrar los eventos de este calendario en la agenda de la barra lateral.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>Mostrar los eventos de este calendario en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>Sincronizar %1 en Orvu</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bandeja del sistema</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>Activa la sincronización en Orvu para cambiar esta opción.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>Usar en Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>%1 cambios esperan a Google</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 cambio espera a Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>Cargando historial…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Falló la sincronización</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>Toca para descartar</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>Tus cambios se guardan en esta computadora y se envían a Google cuando se pueda conectar.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>No se pudo leer la configuración de Google. Es posible que la cuenta tenga que volver a darle permiso a Orvu.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar está configurado en %1; esta computadora está en %2. Orvu usa la de esta computadora.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>No se pudieron leer tus calendarios en este momento. Orvu lo volverá a intentar.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12 horas (a. m./p. m.)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 días</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 días (lun.–vie.)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>Agregar Google Meet a los eventos nuevos</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>Valores predeterminados del calendario</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Vista del calendario</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>Duración predeterminada de los eventos</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>Atenuar eventos pasados</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>Los eventos que rechazaste permanecen en la cuadrícula, atenuados y tachados.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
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
        <translation>Horas visibles a la vez</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Importar la configuración de Google</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>Invitaciones y rechazados</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>Mantener la posición de la línea de tiempo al navegar</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>Zoom manual</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>Eventos nuevos creados en</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>Todavía no hay calendarios sincronizados</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>No hay calendarios editables</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>Al pellizcar el calendario, se vuelve al zoom manual.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>Establece los valores predeterminados del calendario, ajusta la vista del calendario y elige dónde se usa cada calendario.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>Mostrar eventos rechazados</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>Mostrar invitaciones pendientes de respuesta</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Mostrar números de semana</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Zonas horarias</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Línea de tiempo</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>La semana empieza el</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>Días de la vista de semana</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>Contactos de esta computadora</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Contactos de Google</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Elige cualquier momento hasta cuatro semanas antes del evento.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Alerta personalizada</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>Descarta los cursores de sincronización y vuelve a descargar todos los calendarios de Google. Tus eventos locales se conservan.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Cada minuto</numerusform>
            <numerusform>Cada %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>Obtener los cambios más recientes de calendarios y eventos.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>Forzar la resincronización de todos los calendarios</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>Última acción completada</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Última sincronización correcta</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>Actualizaciones en tiempo real con respaldo cada 30 minutos</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Todavía no sincronizado</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>Solo se eliminará la copia local de tus eventos. No se eliminará nada de Google Calendar. Se conservarán tus cuentas, preferencias e invitaciones rechazadas. Después, Orvu hará una sincronización completa y volverá a programar las próximas alertas.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu actualizará los eventos recientes y próximos de los calendarios activos en Orvu.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>Reconstruir caché</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>Reconstruir la caché local del calendario</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>¿Reconstruir la caché local del calendario?</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>Reconstruyendo la caché…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>Reconstruyendo…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>Reconstruir…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Actualizar los eventos recientes y próximos de los calendarios activos en Orvu.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>Recargar historial de eventos</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>¿Recargar el historial de eventos?</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>Recargar historial</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>Recargando historial…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>Recargando…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>Recargar…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>Reemplazar la copia local de los eventos y luego hacer una sincronización completa.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>Resincronizando todos los calendarios…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>Resincronizando…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>Resincronizar…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>Consulta lo que sabe la sincronización sobre cada calendario y copia un informe para el equipo de soporte.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>Sincronización de configuración</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Diagnóstico de sincronización</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>Intervalo de sincronización</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>La sincronización requiere atención</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Sincronizando…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>Modo de actualización</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Procesando…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Ya hay otra operación de datos en curso.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>Los datos del calendario todavía se están preparando.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>Conecta una cuenta de calendario para usar las operaciones de datos.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Conéctate a internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>Las operaciones de datos no están disponibles en el modo de demostración.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>Termina la configuración inicial antes de usar las operaciones de datos.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>La operación de datos no terminó.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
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
        <translation>Diagnóstico desactivado</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>Iniciando falla de prueba de diagnóstico</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>Bloqueo de prueba de diagnóstico completado; revisa %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>Iniciando bloqueo de prueba de diagnóstico</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>Agregar alerta</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>Las alertas personalizadas reemplazan las del calendario con las alertas predeterminadas actuales más las que agregues.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Quitar alerta</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Usar el predeterminado del calendario</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>Rechazar reuniones automáticamente</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Mensaje de rechazo</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>No molestar en Google Chat</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>Reuniones nuevas y existentes</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>Solo reuniones nuevas</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Elige cualquier momento hasta cuatro semanas antes del evento.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Alerta personalizada</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Agregar descripción</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Editar descripción</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>Editar permisos de los invitados</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>Permisos de los invitados</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Invitar a otros</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>Invitar a otros · Ver lista de invitados</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Modificar evento</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Ver lista de invitados</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>Agregar ubicación</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>Agregar personas o una sala</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>Buscar un horario</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>Marcar como opcional</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>Asistente opcional</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>Participantes y salas</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salas</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n repetición</numerusform>
            <numerusform>%n repeticiones</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Después de…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Se conserva la regla personalizada de Google</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Todos los meses</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Todas las semanas</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Todos los años</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>En una fecha</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Repetir el</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Visibilidad predeterminada</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>Agregar videoconferencia</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Conectar Microsoft (trabajo o escuela)</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>Conecta Microsoft (trabajo o escuela) para %1 para crear y sincronizar automáticamente reuniones de Teams.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Conectar Zoom</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>Conecta Zoom para %1 para crear y sincronizar automáticamente reuniones de Zoom.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>Enlace de la reunión</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>Elegir una ubicación</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nombre de la ubicación</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Nombre de la oficina (opcional)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>Todos los eventos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>No notificar</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>¿Notificar a los asistentes sobre el cambio de horario?</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>¿Notificar a los asistentes sobre este cambio?</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>¿Notificar a los asistentes sobre esta eliminación?</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>Enviar + mensaje…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>Enviar notificaciones</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>Este evento y los siguientes</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Solo este evento</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Este es un evento recurrente</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>Descripción del evento</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>Resumiendo la descripción del evento</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>En resumen</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Unirse a la llamada de %1</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID de reunión</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>También en %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>Bloqueado en %1</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Creado por %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>Rechaza los conflictos existentes y los nuevos</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>Rechaza los conflictos nuevos</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>No rechaza conflictos</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>De Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>Abrir en Gmail</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>Abrir origen</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fuera de la oficina</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>Evento recurrente</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Ubicación de trabajo</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 más</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>Todos los eventos de la serie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Responder al evento recurrente</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Solo este evento</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>Responder “%1” a la invitación al evento</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>¿Asistirás?</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>Agregar una fecha</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Agregar hora</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>Todos los eventos de la serie</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>¿Aplicar los cambios solo a esta repetición o a todos los eventos de la serie? La serie conserva su día del calendario; solo se trasladan la hora y la duración que editaste.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Conectar Google Calendar</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>Conecta una cuenta de Google para agregar eventos</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>No se pudo actualizar la serie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Visibilidad predeterminada</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>Editar opciones del calendario y del evento</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Editar fecha y hora</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>Zona horaria de fin</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>De Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks solo guarda la fecha. Asígnale una hora a la tarea en Orvu desde su etiqueta en la cuadrícula.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>Todavía no hay listas de tareas</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fuera de la oficina</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>Los cambios en Repetir y Termina afectan a toda la serie. Elige Todos los eventos de la serie, o cancela y deshaz el cambio de repetición.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Requiere una cuenta de Google Workspace</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>Zona horaria de inicio</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Solo este evento</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Este es un evento recurrente</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Ubicación de trabajo</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Ubicación de trabajo</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>Agregar título</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>Agrega un título o describe el evento</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>Se completó: %1</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>Se completaron los detalles del evento a partir de la descripción. Puedes deshacerlo.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>Completando: %1…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Presiona Enter para completar los detalles</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Presiona Enter para completar los detalles del evento a partir del título</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>Restaura los valores que había antes de aplicar la descripción</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>calendario</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>fecha y hora</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>invitados</translation>
    </message>
    <message>
        <source>location</source>
        <translation>ubicación</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>videollamada</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>Abrir %1 en el mapa</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>Todas las zonas horarias</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>No hay zonas horarias que coincidan</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Sugeridas</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>Buscar ciudad o zona horaria</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>Usar otra zona horaria de fin…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>Arrastra por varios días para planear tiempo de concentración</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: No molestar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>Nuevos bloques de concentración</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>No hay tiempo libre en este rango</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Iniciar Pomodoro automáticamente</translation>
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
        <translation>Dejar de planear tiempo de concentración</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>Por calendario</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>%1 de descanso</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>%1 de concentración</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>%1% por encima de tu promedio de 7 días</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>%1% por debajo de tu promedio de 7 días</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Descansos</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>Regresaste %1×</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Promedio diario</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Interrupciones</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>Todavía no hay promedio de 7 días</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Sin calendario</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>Igual que tu promedio de 7 días</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>Sesiones de esta computadora.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>Sesiones de tus dispositivos.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Tareas terminadas</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Concentración total</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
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
        <translation>Un script no es tuyo o otros usuarios pueden modificarlo</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>Categorías bloqueadas</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>Elige cuánto duran una sesión de concentración y su descanso.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Borrar historial…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>Borrar historial de concentración</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>¿Borrar tu historial de concentración?</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>Se borró %n sesión.</numerusform>
            <numerusform>Se borraron %n sesiones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>No se pudo borrar el historial de concentración</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>No se pudo abrir la carpeta de scripts</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Meta diaria</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>Sincronización de concentración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>Scripts encontrados</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>Faltan scripts</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>Cómo crear los dos scripts</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>En lugar de “~15 min”.</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>Mantiene tus sesiones de concentración iguales en tus computadoras mediante una carpeta que tu programa de sincronización comparte entre ellas.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>Salir…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>Minutos de concentración y de descanso. Puedes cambiarlo mientras el temporizador no esté en marcha.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>Activado, mediante “%1”</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Abrir carpeta de scripts</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu no pudo crear la carpeta para sus scripts.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Pausar Orvu completa la sesión de Raycast; al reanudar, se inicia una nueva.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>Categorías de Raycast que se bloquearán, separadas por comas. Déjalo vacío para usar tu configuración de Raycast Focus.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>Elimina las sesiones de concentración del informe de concentración y de los widgets en todos tus dispositivos.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Configurar…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>Mostrar la hora exacta</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Iniciar Raycast Focus con la concentración de Orvu</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>¿Dejar de sincronizar las sesiones de concentración?</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>Sincronizar entre computadoras</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>Sincronización no disponible</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>Concentración del sistema</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>El tiempo de concentración que te propones cada día. El widget Concentración muestra tu progreso.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>La sincronización en “%1” se volvió a iniciar en otra computadora. Sal y vuelve a unirte con su nuevo código de configuración.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>Esta computadora olvida la clave de la carpeta. La carpeta y tus otras computadoras conservan sus sesiones; puedes volver a unirte con el código de configuración.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>Esta computadora no tiene la clave de “%1”. Sal y vuelve a unirte con el código de configuración.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>Mediante “%1”</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>Activar un modo de concentración durante las sesiones de concentración</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>Esperando a que “%1” llegue desde tu programa de sincronización</translation>
    </message>
    <message>
        <source>social, gaming</source>
        <translation>redes sociales, juegos</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSyncSetupDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>Elige una carpeta que tu programa de sincronización mantenga igual en todas tus computadoras. Orvu guarda ahí sus sesiones de concentración, cifradas con una clave que solo conocen tus computadoras.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>Elegir la carpeta sincronizada</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>Unirse a la sincronización de concentración de otra computadora</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>No se eligió ninguna carpeta</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu no pudo guardar la clave en el llavero. Desbloquea el llavero y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu no pudo configurar la sincronización de concentración en esta carpeta. Verifica que se pueda escribir en la carpeta y que el llavero esté desbloqueado, y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>Configurar sincronización de concentración</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Código de configuración</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>Iniciar una nueva sincronización de concentración en esta carpeta</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>Empezar de nuevo en esta carpeta</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>Sincronizar sesiones de concentración mediante una carpeta</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>Esta carpeta ya contiene una sincronización de concentración: si empiezas de nuevo, se restablece en todas las computadoras.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>Esta carpeta todavía no contiene una sincronización de concentración. Inicia una en otra computadora o espera a que tu programa de sincronización traiga la carpeta aquí.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>Este código de configuración no corresponde a la sincronización de concentración de esta carpeta. Revisa el código y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>Escribe este código en cada una de tus otras computadoras para unirlas. Solo se muestra ahora: cópialo o anótalo antes de cerrar esta ventana. Un código perdido no se puede recuperar; en ese caso, la sincronización se vuelve a iniciar.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>Tu código de configuración</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Algunos conteos anónimos (sin IP, sin cuenta, sin datos del calendario). Desactivado de forma predeterminada.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>Aplicar el tema de la app a los widgets</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Elige cómo se ve Orvu y cómo aparece en la bandeja del sistema y en su ícono.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Informes de fallas y bloqueos sin tu cuenta, el nombre del dispositivo ni datos del calendario. Desactivado de forma predeterminada.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>Personalizar barra lateral derecha</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Personalizar…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>Las sugerencias de invitados y los avatares siempre usan tus contactos de Google. Desactiva esta opción para que Orvu no use la libreta de direcciones del sistema.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícono</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>Si la fecha y la cuenta regresiva están desactivadas, Orvu no aparece en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu no pudo cambiar su entrada de inicio de sesión. No se cambió nada.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu mantiene este ícono actualizado, incluso cuando está cerrado.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu muestra este ícono mientras está abierto. Cuando Orvu está cerrado, tu escritorio muestra el ícono Moderno.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>Los recordatorios llegan aunque no haya ninguna ventana de Orvu abierta.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>Reinicia Orvu para aplicar el cambio de idioma.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>Barra lateral derecha</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Ejecutar en segundo plano al iniciar sesión</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Enviar informes de fallas</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Compartir conteos de uso anónimos</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>Mostrar Orvu en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>Mostrar cuenta regresiva para el siguiente evento</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>Mostrar día y fecha</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>Mostrar el título del evento con la cuenta regresiva</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>Mostrar la fecha de hoy en el ícono de la app</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>Bandeja e ícono de la app</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>Tipografía e idioma</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>Usar contactos de esta computadora</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>Usar actualizaciones del calendario en tiempo real</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>Si está desactivado, los widgets siguen la apariencia del sistema. El tinte del escritorio siempre usa los colores del sistema para que sea legible.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>Un ID de cliente termina en “.apps.googleusercontent.com”.</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>Un secreto de cliente tiene de 16 a 128 letras, dígitos, “-” y “_”.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Secreto de cliente</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Ingresa el ID y el secreto de cliente tal como aparecen en la consola de Google Cloud.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu no pudo leer la configuración de cliente que ya tienes, así que no cambió nada.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu no pudo guardar el cliente. No se cambió nada.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu guardó el cliente, pero no pudo volver a leerlo.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>Esta copia de Orvu no incluye un cliente de Google para iniciar sesión. Puedes usar uno propio: crea un cliente OAuth del tipo “App de escritorio” en la consola de Google Cloud e ingresa aquí su ID y su secreto de cliente. Orvu los guarda en tu propia configuración, y solo tú puedes leerlos.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>Usar este cliente</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 y %Ln más</numerusform>
            <numerusform>%1 y %Ln más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln entrada cancela repeticiones de eventos recurrentes que esta importación no contiene; no se agregó nada por ella.</numerusform>
            <numerusform>%Ln entradas cancelan repeticiones de eventos recurrentes que esta importación no contiene; no se agregó nada por ellas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln entrada cambia repeticiones de eventos recurrentes que esta importación no contiene; se agregó como un evento independiente.</numerusform>
            <numerusform>%Ln entradas cambian repeticiones de eventos recurrentes que esta importación no contiene; se agregaron como eventos independientes.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>Un archivo termina a mitad de una entrada, que no se importó.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>No se importó un archivo que no se pudo leer.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>No se importó un archivo con una entrada de más de 1 MB.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>Se agregaron %L1 de %Ln evento a %2 antes de que se detuviera la importación.</numerusform>
            <numerusform>Se agregaron %L1 de %Ln eventos a %2 antes de que se detuviera la importación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>Se agregaron %L1 de %Ln evento a %2; se canceló la importación.</numerusform>
            <numerusform>Se agregaron %L1 de %Ln eventos a %2; se canceló la importación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>Se agregó %Ln evento a %1.</numerusform>
            <numerusform>Se agregaron %Ln eventos a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Archivos de calendario (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Elige un calendario que Orvu pueda editar.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Conecta o activa un calendario que Orvu pueda editar y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>No se pudo importar el .ics</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>No se importaron los eventos marcados como cancelados.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>Importar archivo .ics</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>Se importó el .ics</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>Una entrada cancela una repetición de un evento recurrente que no está en esta importación; no se agregó nada por ella.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>Una entrada modifica una repetición de un evento recurrente que no está en esta importación; se agregó como evento independiente.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>Solo se importaron los primeros 10,000 eventos.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu no pudo guardar los eventos importados. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>Algunos eventos aparecen más de una vez; solo se importó la copia más reciente de cada uno.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>No se pudieron importar algunas reglas de repetición, recordatorios o invitados.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>Estos eventos recurrentes no se importaron porque su zona horaria no coincide con ninguna que Google Calendar conozca: %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>No se pudo leer este archivo.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>Este archivo no contiene ningún evento de calendario compatible.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>Este archivo tiene una entrada de más de 1 MB, más de lo que importa Orvu.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>Este archivo solo contiene eventos cancelados, que no se importan.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>Este archivo ocupa más de 10 MB, más de lo que importa Orvu.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>Este evento recurrente no se importó porque su zona horaria no coincide con ninguna que Google Calendar conozca: %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>“%1” de %2</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>Elige dónde agregar los eventos de este archivo .ics.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>Importar eventos de calendario</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importar en</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>Se agregaron %L1 de %Ln evento</numerusform>
            <numerusform>Se agregaron %L1 de %Ln eventos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>Importando eventos de calendario</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>Deteniendo después de los eventos que se están agregando…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Agregar alerta</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>Predeterminado del calendario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Elige cualquier momento hasta cuatro semanas antes del evento.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>Sin alerta</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Usar el predeterminado del calendario</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>¿Asistirás?</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: No molestar</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>Rechazar reuniones</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Mensaje de rechazo</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Cuáles</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 requiere un calendario principal de Google editable.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rutina</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Mostrar como</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>Agregar hora</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Editar fecha y hora</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>Empieza en</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Agregar descripción</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Editar descripción</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar más</translation>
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
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>Agregar personas o salas</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>Buscar un horario</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Invitados</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>Los invitados pueden</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Invitar a otros</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Modificar evento</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>Proponer nuevo horario…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Ver lista de invitados</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>Guardado en esta computadora. Haz clic para enviarlo ahora.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>No se guardó — Reintentar</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>Título obligatorio</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>Esperando a Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>Agregar ubicación</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>Ingresa un enlace válido</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>Ubicación y video</translation>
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
        <translation>El acceso a los contactos está desactivado</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>No se pudo actualizar la serie</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Puedes seguir agregando invitados manualmente o activar Contactos para Orvu en Configuración.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n repetición</numerusform>
            <numerusform>%n repeticiones</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Después de…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Se conserva la regla personalizada de Google</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Fecha de fin</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>En una fecha</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Repetir el</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>Encabezado</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>Agregar una fecha</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Agregar notas</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Quitar fecha</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>Agrega un título o describe el evento</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>Nombre de la ubicación</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Nombre de la oficina (opcional)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks solo guarda una fecha de vencimiento: su API no puede registrar una hora del día. Orvu guarda en esta computadora la hora que acabas de establecer, así que la tarea sigue apareciendo como de todo el día en Google Calendar y en tus otros dispositivos.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>Las horas de las tareas se quedan en Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>El archivo que contiene tus datos de calendario está dañado. Orvu puede restaurar su última copia de seguridad, o apartar el archivo dañado y empezar de cero; en ambos casos se conserva el archivo dañado.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>Calendarios</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Invitaciones</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nuevo evento</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>Nuevo evento (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Planear tiempo de concentración</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>Planear tiempo de concentración (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>Actualizar (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>Buscar (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>Mostrar/ocultar barra lateral derecha</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>Modo de vista</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Conectar Microsoft (trabajo o escuela)</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Conectar Zoom</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sin conexión</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>Modo %1</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>TODO EL DÍA</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Unirse a la llamada de %1</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>No hay próximos eventos</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Salir de Orvu</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Restablecer temporizador</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>Pasar a la siguiente sesión</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>Iniciando Orvu…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Progreso del temporizador</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Próximos</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>Próximos %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>Menú de Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>La acción falló.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Nombre del calendario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Nuevo calendario</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>Un aviso poco antes de que termine una reunión, para que puedas ir cerrando.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Agregar alerta</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>Alerta antes del final</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>Alertas en este dispositivo</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>Eventos de todo el día</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>Una invitación que no has respondido no genera alertas hasta que la aceptes.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>Insignia del ícono</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>Se borró la insignia del ícono. No se quitaron las notificaciones programadas ni las entregadas.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Llamadas</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Revisar de nuevo</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>Elige las alertas de eventos, los recordatorios de reuniones, las invitaciones, los conflictos y la insignia del ícono.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>Borrar insignia de notificaciones</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>Crea tiempos de traslado para los eventos con ubicación y recibe una alerta cuando sea hora de salir.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>Alertas predeterminadas</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>Las alertas de eventos aparecen en cuanto se ejecuta el servicio de notificaciones de tu escritorio.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>Alerta de fin de reunión</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniones</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>Sin alertas para eventos con hora</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>No se está ejecutando ningún servicio de notificaciones</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>Notificar sobre invitaciones nuevas</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>Notificar sobre conflictos de horario</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>Alertar solo sobre los eventos que respondiste</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Quitar alerta</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>Alerta de evento con hora</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Tiempo de traslado</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>Hasta cinco alertas. Se aplican a los eventos con hora que no tienen un recordatorio propio.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>Usa esta opción para recibir alertas en un solo dispositivo.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>Las videollamadas siempre muestran una alerta 1 minuto antes.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>Sin conexión: los cambios se sincronizarán cuando vuelvas a estar en línea.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licencias de código abierto</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Terminar bloque</translation>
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
            <numerusform>Agregar %n minuto</numerusform>
            <numerusform>Agregar %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>Duración de la concentración</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>Empezó el bloque de concentración: %1. ¿Cambiar?</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>Liberar</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>¿Liberar el resto del bloque?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Conservar la actual</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>Bloque movido</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>Bloque eliminado</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>Elige una de las duraciones 5/1, 15/3, 25/5 o 45/15.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>Extiende entre %1 y %n minuto.</numerusform>
            <numerusform>Extiende entre %1 y %n minutos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>Concéntrate entre %1 y %n minuto.</numerusform>
            <numerusform>Concéntrate entre %1 y %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>La duración solo se puede cambiar mientras el temporizador está detenido.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>El temporizador está en marcha o en pausa.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>No hay ninguna fase que extender.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>Suficiente por ahora</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Concentrarse durante</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>Si vas con buen ritmo, sigue adelante.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>hasta %1</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Terminó el descanso</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Concentración %1 min</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Concentración terminada</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Sincronización en pausa por el límite de solicitudes de Google. Se reanudará en %1 s.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — Informe de capacidad de respuesta</translation>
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
        <translation>Planear tiempo de concentración</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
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
        <translation>Informe de concentración</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>No volver a preguntar para %1</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Google Tasks, las salas de reuniones y la disponibilidad necesitan permisos que estas cuentas todavía no otorgan: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>Se necesitan nuevos permisos de Google</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  Haz clic para volver a conectar.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Revisa la ortografía o intenta con otra búsqueda.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>No se pudieron leer los eventos en este momento. Orvu lo volverá a intentar.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>No hay resultados para “%1”</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>Buscar eventos…</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>Títulos, lugares y notas, desde un año atrás hasta un año adelante.</translation>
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
            <numerusform>%n pasado</numerusform>
            <numerusform>%n pasados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n próximo</numerusform>
            <numerusform>%n próximos</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>Pasados · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Mostrar %1 más</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Contraído</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>Agrega un programa o script llamado exactamente &lt;b&gt;“orvu Focus On”&lt;/b&gt; que active tu modo Concentración.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>Agrega otro llamado exactamente &lt;b&gt;“orvu Focus Off”&lt;/b&gt; que lo desactive.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>Crear dos scripts</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>Haz que ambos sean ejecutables y que solo tú puedas modificarlos.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Abrir carpeta de scripts</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>Abre la carpeta de scripts.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu los ejecuta en segundo plano para cambiar tu modo Concentración. Durante una sesión de concentración también activa el modo No molestar de tu escritorio.</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>Contraído</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>Más abajo</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>Elige qué widgets muestra la barra lateral derecha y en qué orden.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>Diseño predeterminado</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>Temporizador de concentración y descanso con un anillo de progreso.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>Tareas de Google Tasks para hoy, con una casilla para marcar.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>Los widgets ocultos conservan su lugar, así que al volver a activar uno aparece donde estaba.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>Restaura los widgets originales y su orden.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Los eventos de hoy y de mañana de un vistazo.</translation>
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
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Última sincronización</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Esta ejecución</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>en el futuro</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>justo ahora</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>No hay calendarios guardados en esta computadora.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Diagnóstico de sincronización</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>Última sincronización correcta</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Todavía no sincronizado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>La configuración, los colores de las listas de tareas y los nombres de las cuentas se guardan, cifrados, en la carpeta sincronizada que configuraste para las sesiones de concentración, y se combinan cada vez que abres la app, de modo que todas las computadoras que se unieron a esa carpeta los comparten. Las cuentas de Google permanecen en el llavero de cada computadora: esta opción no las afecta.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>Sincronizar configuración ahora</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Falló la sincronización</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>Sincronizar la configuración mediante la carpeta sincronizada</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>Carpeta sincronizada no disponible</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>Agregar una fecha</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks solo guarda la fecha. Asígnale una hora a la tarea en Orvu desde su etiqueta en la cuadrícula.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como no terminada</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marcar como completada</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>No se pudo guardar “%1”, así que no se envió nada a Google.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>Agregar una fecha</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Agregar notas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>Eliminar tarea…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>¿Eliminar esta tarea?</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como no terminada</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marcar como completada</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Quitar fecha</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>Agregar hora</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloque de concentración</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Quitar hora</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Esta hora se guarda en Orvu. Google Tasks solo guarda fechas.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>No se pudieron leer tus listas de tareas en este momento. Orvu lo volverá a intentar.</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 minutos</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 minutos</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Mostrar siempre</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>Duración del bloque al soltarlo en la cuadrícula</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Elige qué listas de Google Tasks muestra Orvu, dónde aparecen y qué pasa con las tareas terminadas y vencidas.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>Tareas completadas</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>Conservar una semana</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>Mover las tareas vencidas a hoy</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>Tareas nuevas agregadas a</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>Todavía no hay listas de tareas sincronizadas</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>Solo las listas activadas muestran sus tareas en Orvu.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>Mostrar tareas en el calendario</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>Mostrar tareas sin fecha</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>Valores predeterminados de las tareas</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>Color de la tarea</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tareas</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>Agregar zona horaria</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>Cambiar zona horaria…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Zona horaria local</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>Zona horaria %1, %2</translation>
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
        <translation>Agregar widget</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Widgets de Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>Editar widget…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Quitar widget</translation>
    </message>
</context>
</TS>
