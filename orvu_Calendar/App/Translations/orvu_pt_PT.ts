<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>Não foi possível alterar os dados do calendário. Nada foi removido.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>Os dados do calendário não estão abertos neste momento.</translation>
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
        <translation>Mais %1</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 livres</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · faltam %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · daqui a %2</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · até às %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloco de foco</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>Não foi possível ler os blocos de foco neste momento. O Orvu voltará a tentar.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>Foco · faltam %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>Foco · até às %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Livre até às %1</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>Livre até amanhã às %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Daqui a %1</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>Associado a uma tarefa</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Mais nada hoje</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>Agora · faltam %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Sobrepõe-se a %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Até às %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>Até às %1 · a seguir: %2 %3</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videochamada</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>Hoje e amanhã</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>Apenas hoje</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1 dia antes (9:00)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2 dias antes (9:00)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>No dia do evento (9:00)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>O Orvu ainda está a fechar os dados de calendário danificados. Tente novamente daqui a pouco.</translation>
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
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>Vista de 5 dias</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>Vista de 7 dias</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Acerca do Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Adicionar 5 minutos</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Maior</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Trazer tudo para a frente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>Copie primeiro um evento ou algum texto.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>Copie primeiro algum texto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>Não foi possível abrir os widgets do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Vista de dia</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>Eventos recusados</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Tamanho predefinido</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>Eliminar evento selecionado</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>Widgets do ambiente de trabalho…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>Even&amp;to</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>Os eventos deste calendário não podem ser cortados.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>Os eventos deste calendário não podem ser eliminados.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>F&amp;oco</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>Procurar eventos…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Relatório de foco</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>Ir para a data…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>Importar ficheiro .ics…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>Editor no inspetor</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Aderir ao Discord</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>Participar na próxima reunião</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Vista de mês</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>Novo calendário…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>Período seguinte</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>Não há nenhuma sessão de foco em curso.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nada para refazer.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nada para anular.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>Abrir evento selecionado</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>O Orvu não conseguiu iniciar os widgets do ambiente de trabalho. Tente novamente ou reinstale o Orvu se isto continuar a acontecer.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>Período anterior</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Sair do Orvu</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>Widgets da barra lateral direita</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>Agendar bloco de foco…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>Selecionar tudo funciona num campo de texto.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>Selecione primeiro um evento.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>Selecione primeiro um evento ou algum texto.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>Selecione primeiro algum texto.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Definições…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>Partilhar disponibilidade…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Iniciar intervalo</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar foco</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>Inicie primeiro uma sessão de foco.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Apoio</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>Diagnóstico da sincronização…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>A sincronizar…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de serviço</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>A verificação oferece mais 15 minutos no painel Foco.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>O bloco de foco aguarda a sua resposta no painel Foco.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>O temporizador de foco não está em execução nesta janela.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>A fase em pausa mantém a duração completa.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>Não há texto para selecionar.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>Este tipo de evento não pode ser copiado.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>Este tipo de evento não pode ser cortado.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>Alternar barra lateral esquerda</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>Alternar barra lateral direita</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Tempo de deslocação</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escrita</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Anular %1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Vista de semana</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Local de trabalho</translation>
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
        <translation>Escuro</translation>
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
        <translation>O Orvu pode iniciar sem janela quando inicia sessão, para que os lembretes de eventos cheguem mesmo com ele fechado.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Executar em segundo plano ao iniciar sessão</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>Executar em segundo plano ao iniciar sessão?</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>Um calendário selecionado pertence a uma conta que já não está ligada. Volte a ligá-la e tente novamente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>Não foi possível aceder a %1. Volte a ligar %2 ou desative este calendário na barra lateral.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>Não foi possível aceder a %n calendário em %1. Volte a ligar esta conta Google ou desative esse calendário na barra lateral.</numerusform>
            <numerusform>Não foi possível aceder a %n calendários em %1. Volte a ligar esta conta Google ou desative esses calendários na barra lateral.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>Não foi possível obter a disponibilidade. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>Não foi possível incluir %1. Volte a ligar esta conta Google e tente novamente.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Nenhuma conta Google ligada</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>Nenhum calendário visível</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>Semana experimental · Só de leitura · Mosaicos de eventos simplificados; as tarefas e o fuso horário secundário não são mostrados</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>Aniversários</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>Não foi possível remover o calendário da lista: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>Não foi possível guardar a ordem dos calendários: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>Não foi possível mostrar os calendários removidos: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>Não foi possível atualizar a lista de tarefas: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>Calendário predefinido</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>Eliminar calendário…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Eliminar «%1»?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>O modo de demonstração mostra calendários fictícios: não têm definições no Google.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>Bloqueio de eventos</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Definições do Google Calendar</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>Tornar calendário predefinido</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>O Orvu não conseguiu guardar a alteração neste computador.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>Mostrar todos os calendários</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>Mostrar apenas este calendário</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>Mostrar calendários removidos</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>Utilizar a cor partilhada</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>Eliminar calendário</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Convites</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>Isto elimina permanentemente o calendário e todos os respetivos eventos para todas as pessoas com quem é partilhado. Não é possível anular.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>Novo calendário</translation>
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
        <translation>A operação de dados falhou</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>Forçar falha agora</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>Congelar durante 3 segundos</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>A aplicação vai deixar de responder propositadamente durante três segundos para que %1 possa validar os relatórios de bloqueio.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>A aplicação vai terminar propositadamente para que %1 possa validar o tratamento de falhas e a simbolização.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>Provocar uma falha de teste de diagnóstico?</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>Provocar um bloqueio de teste de diagnóstico?</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>Programador</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>Armazenamento grande: %1 calendários, %2 eventos, %3 com participantes, %4 periódicos</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>Nenhum armazenamento grande contabilizado</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>Atualizar contagens do armazenamento grande</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>Mostrar relatório de capacidade de resposta…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>Iniciar gravação da capacidade de resposta</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>Parar gravação da capacidade de resposta</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>Provocar falha de teste…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>Provocar bloqueio de teste…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>Renderizador da semana</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 requer um calendário principal do Google editável.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>Notificações predefinidas do calendário</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>O acesso aos contactos está desativado</translation>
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
        <translation>Visibilidade predefinida</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Não se repete</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Todos os meses</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Todas as semanas</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Todos os anos</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo de foco</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>O acesso à localização está desativado</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>Sem notificação</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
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
        <translation>Notificar à hora do evento</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir definições</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>O Orvu pode incluir pessoas guardadas neste computador. Sem este acesso, pode continuar a escrever qualquer endereço de email ou utilizar as sugestões do Google.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>O Orvu utiliza a sua localização atual para estimar quando partir para este evento.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fora do escritório</translation>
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
        <translation>Rever definições</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>Começa dentro de %1 · termina dentro de %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>Sugerir pessoas dos contactos</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>O evento será guardado na mesma. Se pretender alertas da hora de partida, pode ativar os serviços de localização para o Orvu nas definições do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>Horas em %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>Ativar alertas da hora de partida</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Local de trabalho</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Pode continuar a adicionar convidados manualmente ou ativar Contactos para o Orvu nas Definições.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>A ação falhou.</translation>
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
        <translation>Todos os eventos</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>Bloquear no calendário</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Cor do calendário</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>Criar evento</translation>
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
        <translation>Enviar email aos participantes</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>Cor do evento</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>Mover para o calendário</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>Colar evento</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>Propor nova hora</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>Vou chegar atrasado…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>Mostrar como evento normal</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>Mostrar como rotina</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>Este evento</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>Este evento e os seguintes</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ Cor do calendário</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>Aniversários</translation>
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
        <translation>Ocupados a essa hora: %1</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>Recusado porque estou fora do escritório</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>Recusado porque preciso de me concentrar</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo de foco</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Escritório</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>O Orvu não conseguiu carregar a série de Tempo de foco. Nenhuma alteração foi guardada.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>O Orvu não conseguiu carregar a série de Fora do escritório. Nenhuma alteração foi guardada.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>O Orvu não conseguiu carregar a série de Local de trabalho. Nenhuma alteração foi guardada.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>O Orvu não conseguiu carregar a série de aniversários. Nenhuma alteração foi guardada.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>O Orvu não conseguiu carregar a série periódica completa. Nenhuma alteração foi guardada.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>O Orvu não conseguiu carregar a série periódica. Não foram guardadas alterações.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>Outro local</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fora do escritório</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Local de trabalho</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>Aniversário</translation>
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
        <translation>Tempo de foco</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Convite</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>Abrir no editor…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fora do escritório</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Local de trabalho</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>Filho/filha</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Foco: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Pai/mãe</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Irmão/irmã</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguém</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>Esposa/marido</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(Sem título)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloco de foco</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Focar nesta tarefa</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Abrir bloco</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Abrir tarefa</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privado</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Remover bloco</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Parar bloco de foco</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · até às %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — concluída?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Fim do bloco de foco</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>Foco: %1 · até às %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(Sem título)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>Criado como bloco ocupado — este calendário não permite Tempo de foco.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>Eliminar também %n bloco futuro?</numerusform>
            <numerusform>Eliminar também %n blocos futuros?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>Eliminar também o bloco de %1?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>Remover %n bloco futuro?</numerusform>
            <numerusform>Remover %n blocos futuros?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>Remover o bloco de %1?</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>«%1» foi concluída. O tempo de foco futuro dela fica no seu calendário, a menos que o remova.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>«%1» foi eliminada. O tempo de foco futuro dela fica no seu calendário, a menos que o elimine.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>Agendar blocos de foco</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n bloco</numerusform>
            <numerusform>%n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>Todos os convites em conflito</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Bloco ocupado</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>Ocupado com %1. Arraste um intervalo maior.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>Não recusar</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo de foco</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Foco: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>Novos convites em conflito</translation>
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
            <numerusform>Agendar %n bloco</numerusform>
            <numerusform>Agendar %n blocos</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>Salta %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>Começa %1 (agora %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>(Sem título)</translation>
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
        <translation>Bloco ocupado</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>Tempo de foco · recusa novos convites</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Mover para %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>Outra hora…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Iniciar Pomodoro automaticamente</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Começa</translation>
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
        <translation>Não foi possível limpar o histórico de foco. Nada foi eliminado; tente novamente.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>Mais %n evento de dia inteiro</numerusform>
            <numerusform>Mais %n eventos de dia inteiro</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sem título)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>, dia inteiro</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>Definir local de trabalho</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>Definir local de trabalho para %1</translation>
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
        <translation>Não enviar</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>Os convidados podem receber um email sobre a nova hora. Esta pergunta é feita uma vez enquanto este evento estiver aberto.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>Notificar os convidados?</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>Enviar atualizações</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>Todos os eventos da série</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Aplicar as alterações apenas a esta ocorrência ou a todos os eventos da série? A série mantém o seu dia no calendário; só a hora e a duração editadas são transpostas.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>A aguardar resposta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>Ligação personalizada</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>Ligação personalizada…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Recusado</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Talvez</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Organizador</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Responder ao evento periódico</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Apenas este evento</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Este é um evento periódico</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Eu</translation>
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
        <translation>Duração</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 convidou-o para %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Novo convite</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Alguém</translation>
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
            <numerusform>%n ocorrência, %1</numerusform>
            <numerusform>%n ocorrências, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sem título)</translation>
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
        <translation>Ignorar todos</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Ignorados</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novos</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>Nenhum convite ignorado</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>Nenhum convite por responder</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>Mostrar mais (%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>Deixar de ignorar</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>Vista de 5 dias</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>Vista de 7 dias</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>Todos os atalhos</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Vista de dia</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>Menos atalhos</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Tempo de foco</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Ir para a data</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Vista de mês</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Período seguinte</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>Período anterior</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>Partilhar disponibilidade</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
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
        <translation>Ligue agora um profiler e depois abra a interface do calendário.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>A sincronização automática, o push, a consulta da área de notificação e a exportação de widgets no arranque estão em pausa neste armazenamento de depuração.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Contagens</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>Depuração com grande conjunto de dados pronta</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>Abrir interface do calendário</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Periódicos</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>a carregar</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>Esta ocorrência de «%1» poderá ser alterada individualmente quando o seu calendário estiver sincronizado. Para alterar todas as ocorrências, abra o primeiro evento da série.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>Não foi possível atualizar o calendário. Tentar novamente</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>Ligue uma conta Google para adicionar um calendário.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>Importar .ics</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>A abrir o seu calendário…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>O Orvu não conseguiu abrir o seu calendário.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>O Orvu ainda está a abrir o seu calendário.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>O Orvu põe de parte os dados de calendário danificados, onde ficam guardados, e começa com dados de calendário vazios. Os seus calendários Google regressam com a próxima sincronização; as alterações que ainda não tinham sido enviadas para o Google ficam apenas no ficheiro posto de parte.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>Restaurar a última cópia de segurança</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>Recomeçar do zero</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>Recomeçar do zero…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>Começar com dados de calendário vazios?</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>A vista de mês ainda não faz parte desta compilação. Mude para Dia ou Semana para ver os seus eventos.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>Nenhuma conta Google ligada</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>Bloquear %n evento?</numerusform>
            <numerusform>Bloquear %n eventos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>Bloquear todos</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Copiar detalhes</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>Copiar os detalhes do evento para outra conta?</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>Os eventos de bloqueio em «%1» (%2) vão mostrar o título, o local e as notas. Qualquer pessoa que possa ver esse calendário poderá lê-los.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>Isto cria %n evento novo em «%1».</numerusform>
            <numerusform>Isto cria %n eventos novos em «%1».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>Procurar um horário</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>Sem eventos para hoje!</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>a terminar</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>termina dentro de %1h %2min</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>termina dentro de %1min</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>daqui a %1h %2min</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>daqui a %1min</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>daqui a &lt;1min</translation>
    </message>
    <message>
        <source>now</source>
        <translation>agora</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>Adicione uma data ou hora, p. ex. «amanhã às 19h»</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>Ligue uma conta Google para adicionar eventos.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>Novo evento — Almoço amanhã às 12h</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>O Orvu ainda está a abrir o armazenamento do calendário. Tente novamente daqui a pouco.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>Sem próximos eventos</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>, dia inteiro</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como não concluída</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>Local de trabalho, %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Enviar email aos participantes</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>Participar na chamada</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Talvez</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>Novo convite</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>Vou chegar atrasado (5 min)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>Adiar 15 min</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Adiar 5 min</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Hora de partir</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>Próxima chamada</translation>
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%1 de %n calendário</numerusform>
            <numerusform>%1 de %n calendários</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n calendário</numerusform>
            <numerusform>%n calendários</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>Falta %n passo</numerusform>
            <numerusform>Faltam %n passos</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Algumas contagens anónimas (sem IP, sem conta, sem dados de calendário). Desativado por predefinição.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>Adicione o seu calendário</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>Ao continuar, aceita os nossos %1.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>A verificar convites</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Escolha como o Orvu o ajuda. Pode alterar estas definições mais tarde.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>Ligue o Google Calendar a partir da barra lateral para ver e adicionar os seus eventos. Escolha como o Orvu o ajuda; pode alterar estas definições mais tarde.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>Ligue uma vez para ver os seus eventos e começar.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>Ligue a sua conta. Está tudo pronto.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>A ligar ao Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>O acesso aos contactos está desativado</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>Continuar como %1</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Continuar como conta Google</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar com o Google</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Relatórios de falhas e bloqueios sem a sua conta, o nome do dispositivo ou dados de calendário. Desativado por predefinição.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>Não perca os próximos eventos.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>A transferir os seus calendários</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>Ative o acesso aos Contactos nas Definições.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>Ative as notificações do Orvu nas Definições.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>Atualizações mais rápidas do calendário</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>Atualizações mais rápidas do calendário</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>Encontre pessoas na sua aplicação de Contactos.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Receba as alterações do Google de imediato.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Conta Google</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>O Google avisa o nosso servidor para despertar o seu computador. Os eventos são sincronizados diretamente a partir do Google.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Os tokens de início de sessão do Google são guardados no seu dispositivo.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>A procurar os seus calendários</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Lembretes de reuniões</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>Sem IP nem dados de conta ou calendário. Desativado por predefinição.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>Sem dados de conta ou calendário. Desativado por predefinição.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>Nenhum calendário ligado</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>As notificações estão desativadas</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir definições</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Enviar relatórios de falhas</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>Progresso da configuração</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Partilhar contagens de utilização anónimas</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>Mostre lembretes e atualizações de convites neste dispositivo.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Saltar por agora</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Algo correu mal.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Termos de serviço</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>A atualização do calendário não terminou. Verifique a sua ligação e tente novamente.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>Veja e gira os eventos do seu calendário.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Bem-vindo ao Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>Também pode saltar este passo e usar o Orvu sem uma conta.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>Pode alterar estas definições mais tarde.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>O seu Google Calendar, em casa no seu ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>O seu Google Calendar.
Em casa no seu ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>O seu calendário está pronto</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>O Orvu não conseguiu concluir a ligação da sua conta Google. Tente novamente.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>O Orvu não conseguiu terminar a sessão de %1. Os respetivos dados de calendário locais não foram removidos. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>O Orvu removeu %1 deste computador, mas não conseguiu pedir ao Google que terminasse o acesso à conta. Pode remover o acesso do Orvu nas definições de segurança da sua Conta Google.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>O Orvu terminou a sessão de %1, mas não foi possível remover os respetivos dados de calendário locais. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>O início de sessão foi cancelado.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>Esta cópia do Orvu ainda não tem o início de sessão com o Google configurado. Para ligar o Google Calendar, adicione o seu próprio cliente Google em Definições › Contas.</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>O seu computador parece estar sem ligação. Verifique a ligação à Internet e tente novamente.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>%1 não o convidou, pelo que o Orvu não tem resposta a dar.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 não tem uma ligação de reunião para participar.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceite</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Adicionar tarefa</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>Adicione um endereço de email de %1 para o convidar.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>Ainda não é possível alterar «Dia inteiro» numa série periódica completa. Não foram guardadas alterações.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Criar evento</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>Criar este evento e enviar convites aos convidados?</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Recusado</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>Eliminar este evento do Orvu?</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Evento adicionado no Orvu.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Participar na reunião</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Talvez</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>Há mais de uma lista de tarefas com o nome %1. Indique a respetiva conta ou o ID da lista.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>Não há nenhuma conta Google ligada ao Orvu.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>Adição rápida aberta no Orvu.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>A abrir a reunião.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>O Orvu só pode responder a um convite com «accepted», «declined» ou «tentative», não com %1.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>O Orvu pode alterar este evento ou a série completa. Escolha uma das opções.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>O Orvu só pode eliminar um evento de cada vez a partir da automatização. Abra o Orvu para alterar uma série completa.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>O Orvu pode repetir um evento diária, semanal, mensal ou anualmente. Outras regras de repetição não são suportadas.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>O Orvu não pode adicionar imagens, etiquetas, URLs, sinalizadores, repetições, secções ou acionadores de localização ao Google Tasks.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>O Orvu não pode adicionar eventos a esse calendário. Escolha um calendário que possa editar.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>O Orvu não pode alterar este tipo de evento a partir da automatização. Abra o Orvu para o editar.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>O Orvu não pode eliminar %1: só tem permissão de leitura no respetivo calendário.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>O Orvu não pode mover uma série periódica para outro calendário a partir da automatização. Abra o Orvu para a mover.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>O Orvu não conseguiu concluir este pedido.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>O Orvu não conseguiu extrair uma data nem um título de %1.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>O Orvu não conseguiu guardar o evento.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>O Orvu não conseguiu guardar o evento: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>O Orvu não conseguiu guardar a tarefa: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>O Orvu não conseguiu passar a ligação da reunião de %1 para o ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>O Orvu não conseguiu carregar a série periódica. Não foram guardadas alterações.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>O Orvu não conseguiu guardar o evento.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>O Orvu não tem nenhum evento com o identificador %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>O Orvu não tem nenhuma lista de tarefas com o nome %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>O Orvu não tem nenhuma lista de tarefas onde adicionar isto.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>O Orvu não tem nenhum calendário editável com o nome %1.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>O Orvu não tem nenhum calendário editável onde adicionar isto.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>O Orvu ainda está a abrir o armazenamento do calendário. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>O Orvu precisa do nome de um lugar ou de um endereço para o local.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Adição rápida</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Responder ao evento</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>Resposta guardada no Orvu.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Mostrar a minha disponibilidade</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>Indique o ID da lista de tarefas e o email da respetiva conta ligada.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar foco</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Tarefa adicionada no Orvu.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Listas de tarefas</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Provisório</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>Esse evento já não está no Orvu.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>O evento tem de terminar depois de começar.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>O evento precisa de um título.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>A regra de repetição pertence à série completa. Escolha todos os eventos da série para a alterar.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>A tarefa foi guardada, mas o Orvu não conseguiu devolvê-la à automatização.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>Eventos de hoje</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Próximos eventos</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>Atualizar este evento e notificar os convidados?</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>Não pode alterar este evento. Só o organizador o pode editar.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>este convidado</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1 (convite)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Adicionar tarefa</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>Desenhar também o excerto da resposta no ficheiro PNG</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>Mostrar também a resposta como notificação do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>Mostrar também a frase do dia como notificação do ambiente de trabalho (com os botões do cartão quando o Orvu estiver em execução)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>Responder para este momento (ISO 8601 com fuso) em vez de agora</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Foi pedido ao Orvu que mostrasse a sua janela.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Foi pedido ao Orvu que mostrasse o evento.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Criar evento no calendário</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>Cria um evento no Orvu, com convidados, uma regra de repetição ou um local</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Eliminar evento</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>Desenhar o PNG com N píxeis por ponto (de 1 a 4; 1 se omitido)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>Desenhar o PNG em cores escuras</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>Desenhar os botões do excerto no PNG</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Para hoje</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>Terminar as opções</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>Estado de saída: 0 concluído, 1 falhou (também quando o Orvu não está em execução), 2 utilização incorreta.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>Tempo livre</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>Avançar sem perguntar</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Participar na reunião</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Listar os seus calendários (a partir do que o Orvu guardou por último; funciona com o Orvu fechado)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>Nenhum evento corresponde a «%1».</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>Nenhum evento guardado tem o id %1.</numerusform>
            <numerusform>Nenhum evento guardado tem os ids %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>Sem próximos eventos.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nada foi alterado.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Abrir evento</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Abrir o Orvu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>O Orvu não respondeu a tempo.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>O Orvu deu uma resposta que este orvu-cli não consegue ler.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>O Orvu não está em execução.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>Imprimir os resultados como JSON e as falhas como um objeto de erro JSON</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Adição rápida</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Responder ao evento</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>Agendar evento</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Mostrar a minha disponibilidade</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>Mostrar os horários livres dos próximos dias</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Mostrar a versão</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Mostrar esta ajuda</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>Mostrar esta ajuda; COMANDO --help mostra a de um comando</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Mostrar os eventos de hoje (a partir do que o Orvu guardou por último; funciona com o Orvu fechado)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar foco</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>Iniciar uma sessão de foco no temporizador Pomodoro</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>Parar foco</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Listas de tarefas</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>Não foi possível mostrar a resposta como notificação.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>Não foi possível escrever a imagem em «%1» (%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>Esta resposta não tem nenhum excerto que este orvu-cli consiga desenhar.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>Esta resposta não tem nenhum excerto para desenhar.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>Este orvu-cli não consegue desenhar imagens.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Próximos eventos</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilização: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>terminar após N eventos</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>terminar neste dia</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events aceita --search ou ids, não ambos</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>a cada N dias, semanas, meses ou anos</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando indicado</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>repetir o evento</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>o mesmo que %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>os dias da semana em que calha um evento semanal</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>comando desconhecido «%1»</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>opção desconhecida «%1»</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>onde o evento decorre</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 voltou a pedir o início de sessão da sua conta. Inicie sessão e tente novamente.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 não encontrou o item. Pode ter sido eliminado noutro local.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1 não aceitou a alteração.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1 não respondeu a tempo. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 está a receber demasiados pedidos. Tente novamente dentro de alguns minutos.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 está com problemas neste momento. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1 recusou a alteração: a sua conta pode não ter permissão para isso.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>Não foi possível ler a resposta de %1. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>%lld não</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>%lld sim</translation>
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
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>%n dia antes</numerusform>
            <numerusform>%n dias antes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n convidado</numerusform>
            <numerusform>%n convidados</numerusform>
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
        <translation>1 dia antes</translation>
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
        <translation>2 dias antes</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>2 horas antes</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>Uma versão mais recente do Orvu gravou os seus dados de calendário. Atualize o Orvu para os abrir.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>Erro da API (%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>Outro programa está a utilizar os seus dados de calendário. Feche-o e tente novamente.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>À hora do evento</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>Falha na autenticação: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>Pendente</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Banana</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>Manjericão</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>Mirtilo</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Cor do calendário</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>Erro de dados: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Flamingo</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo de foco</translation>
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
        <translation>Horas</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>O item foi alterado noutro local entretanto. Tente novamente após a próxima sincronização.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Talvez</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Erro de rede: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Escritório</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>O Orvu não conseguiu contactar %1. Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>O Orvu não conseguiu enviar esta alteração para %1. Tente novamente após a próxima sincronização.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>O Orvu não conseguiu atualizar os seus dados de calendário para esta versão. Tente novamente.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>O Orvu não enviou o pedido, pois o servidor definido para o Google não pode receber os dados de início de sessão desta conta.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>O Orvu não tem permissão para utilizar o ficheiro que contém os seus dados de calendário. Verifique as permissões da sua pasta de dados e tente novamente.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>Fora do escritório</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pavão</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Inicie sessão novamente.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo correu mal. Tente novamente.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>Falha na sincronização: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Tangerina</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>O disco está cheio. Liberte algum espaço e tente novamente.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>O ficheiro que contém os seus dados de calendário está danificado.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>O porta-chaves manteve o início de sessão desta conta. Desbloqueie-o e tente novamente.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>Demasiados pedidos. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>Experimente atualizar manualmente.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>Erro desconhecido: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Videochamada</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Local de trabalho</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>A minha disponibilidade (%1):</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>Limite de pedidos excedido. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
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
        <translation>Faltam %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1, %2. O próximo é %3 às %4.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1, %2. Está em %3 até às %4.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n calendário</numerusform>
            <numerusform>%n calendários</numerusform>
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
            <numerusform>%n evento hoje</numerusform>
            <numerusform>%n eventos hoje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>falta %n</numerusform>
            <numerusform>faltam %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n horário</numerusform>
            <numerusform>%n horários</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>%n tarefa para hoje</numerusform>
            <numerusform>%n tarefas para hoje</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>Mais %1</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Adicionado ao Orvu: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>Um calendário ativado pertence a uma conta que já não está ligada. Abra o Orvu e volte a ligá-la.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Às %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>Não foi possível aceder a %1. Abra o Orvu e volte a ligar %2 ou desative este calendário.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>Não foi possível obter a disponibilidade: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>Não foi possível obter a disponibilidade completa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>Não foi possível incluir %1. Abra o Orvu e volte a ligar esta conta Google.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>Não foi possível obter a disponibilidade.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Terminado por hoje</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>O foco já está em curso.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>O foco está em pausa.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>Foco iniciado</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>Foco iniciado durante %n minuto.</numerusform>
            <numerusform>Foco iniciado durante %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>Foco até às %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>Dia livre</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>Livre o resto do dia</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Daqui a %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Participar</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>Próximo horário livre: %1, das %2 às %3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>Nenhum horário de %1 minutos encontrado no próximo %n dia.</numerusform>
            <numerusform>Nenhum horário de %1 minutos encontrado nos próximos %n dias.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>Nenhuma conta Google ligada. Abra o Orvu para iniciar sessão.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>Não foram encontrados horários livres correspondentes.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>Sem eventos com hora hoje</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>Não foram encontrados calendários visíveis. Abra o Orvu para escolher os calendários a incluir.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>Nada no seu calendário hoje.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>Um evento hoje: %1 às %2.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Abrir o Orvu</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>Abra o Orvu uma vez para iniciar o foco.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>Abra primeiro o Orvu para iniciar sessão.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>Abrir no Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>O Orvu não conseguiu guardar o evento.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>O Orvu não tem nenhum calendário editável onde adicionar isto.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>O Orvu ainda não carregou o seu calendário. Abra-o uma vez para sincronizar.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Volte a ligar no Orvu a conta Google do calendário.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar foco</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>É tudo por hoje.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>É tudo por hoje. Amanhã começa às %1 com %2.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>Amanhã %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Atualizado %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>Qual é o título do evento?</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>Não tem eventos com hora hoje.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>Está em %1 até às %2.</translation>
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
        <translation>o pedido falhou</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>até %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Já está em curso outra operação de dados.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>Os dados do calendário ainda não estão prontos.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>Ligue uma conta de calendário antes de executar esta operação.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Ligue-se à Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>O Orvu não conseguiu concluir a sincronização neste computador.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>O Orvu não conseguiu guardar a alteração neste computador.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>Não foi possível atualizar alguns calendários (%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo correu mal. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>Faltam %lld min</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>Mais %n evento de dia inteiro</numerusform>
            <numerusform>Mais %n eventos de dia inteiro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>Mais %n tarefa</numerusform>
            <numerusform>Mais %n tarefas</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sem título)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Confortável</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Muito grande</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Tempo de foco</translation>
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
            <numerusform>Vou chegar cerca de %n minuto atrasado.</numerusform>
            <numerusform>Vou chegar cerca de %n minutos atrasado.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Participar</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Fuso horário local</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Escritório</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Colar ligação de reunião do Teams</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Colar ligação de reunião do Zoom</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>Colar ligação da reunião</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>Tipo de letra do sistema</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>Escrito pelo modelo de linguagem deste computador</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>dia inteiro</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>recusado</translation>
    </message>
    <message>
        <source>free</source>
        <translation>livre</translation>
    </message>
    <message>
        <source>location</source>
        <translation>local</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>talvez</translation>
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
        <translation>%1% acima da média</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>%1% abaixo da média</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Média diária</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Sessão de foco</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Objetivo: %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Bloco seguinte</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>Nada planeado</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>Na sua média</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Foco total</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>%1 min de foco · %2 min de intervalo</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 min</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Chega por agora</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Terminar bloco</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>Relatório de foco…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>Distraí-me</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>Mostrar no calendário</translation>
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
        <translation>Fim do intervalo!</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>Foco concluído!</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Fim do bloco de foco</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>Ótimo trabalho! Faça um intervalo de %1 minutos.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>A seguir: %1 às %2</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Iniciar intervalo</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar foco</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>Hora de focar. Tem %n minuto pela frente.</numerusform>
            <numerusform>Hora de focar. Tem %n minutos pela frente.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%1 às %2 · %3 livres</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>Cabe em %1 min antes de %2</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Livre até às %1</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1 min a mais</translation>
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
        <translation>Faltam %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>Faltam %1 de intervalo, termina às %2</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>Faltam %1 de foco, termina às %2</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 a mais</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — concluída?</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>Voltar ao foco</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Fim do intervalo</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Chega por agora</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>Termina às %1 — a seguir, %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Foco concluído</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>Agora · em pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Em pausa · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>Em pausa · o bloco continua a terminar às %1</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>Em pausa, faltam %1 de intervalo</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>Em pausa, faltam %1 de foco</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>Pronto para voltar?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Iniciar intervalo</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Iniciar foco</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>Até às %1 · ronda %2 de %3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>Até às %1 · depois, intervalo de %2 min</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>Até às %1 · depois, foco de %2 min</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>E agora?</translation>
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
        <translation>Não permitir</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>O Orvu pode sugerir convidados e mostrar as respetivas fotografias a partir do livro de endereços que escolheu. Os cartões ficam neste computador.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>Utilizar o seu livro de endereços?</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>A procurar…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>Calendário: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Sobrepõe-se a %1</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>Sobrepõe-se a %1 +%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>Não foi possível interpretar — prima Ctrl+Shift+Return para abrir o editor completo</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>Copiar relatório</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Experimental</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar relatório</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>O Orvu não conseguiu escrever o ficheiro. Verifique se a pasta ainda existe e se pode guardar ficheiros nela e tente novamente.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Texto simples (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>Gravação da capacidade de resposta</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>Não foi possível guardar o relatório</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>Renderizador da semana:</translation>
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
        <translation>Personalizar nas Definições…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>Arraste para dar mais espaço a um widget</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>Arraste para redimensionar · duplo clique para igualar</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>Ocultar widget</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Mover widget</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>Nenhum widget ativado</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>Redimensionar widgets</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>Este widget já está no fundo.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>Este widget já está no topo.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>Pesquisa de %1 a %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>(Sem título)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>dia inteiro</translation>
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
        <translation>Mais %1</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloco de foco</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Notas: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videochamada</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>dia inteiro</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>diariamente, mais %1</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>recusado</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>de 2 em 2 semanas, mais %1</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>talvez</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>mensalmente, mais %1</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>responder</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>semanalmente, mais %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>Alertas de eventos, convites e da hora de partir.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>Sessões de foco, intervalos e o modo de foco do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Que calendários o Orvu mostra e como começam os novos eventos.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>As suas listas de tarefas e como as tarefas aparecem no calendário.</translation>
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
        <translation>Ligar o Google Calendar</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>Os calendários ligados aparecem aqui.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>Não foi possível ligar o Google Calendar</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>Termine o início de sessão no Google no seu navegador. O Orvu continua aqui quando terminar.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Nenhuma conta Google ligada</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>A aguardar o início de sessão…</translation>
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
        <translation>(Sem título)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Alterar hora…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Eliminar tarefa</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>O modo de demonstração mostra tarefas fictícias: não podem ser abertas no Google Tasks.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloco de foco</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>O Google ainda não atribuiu a esta tarefa uma página no Google Tasks.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como não concluída</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>Mover tarefa</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Abrir bloco</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Abrir tarefa</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Abrir no Google Tasks</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Remover bloco</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Remover hora</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Definir hora…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Começa</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>Hora da tarefa</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Não foi possível guardar a hora de «%1».</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Esta hora é guardada no Orvu. O Google Tasks guarda apenas datas.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>Esta hora fica no Orvu. O Google Tasks guarda apenas a data, pelo que a tarefa continua a aparecer como de dia inteiro em todos os outros lugares.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Não foi possível guardar «%1», pelo que nada foi enviado para o Google.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>Não foi possível enviar %1 para o Google. O Orvu continua a tentar.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>Uma alteração de tarefa</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Não foi possível guardar a hora de «%1».</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Não foi possível guardar «%1», pelo que nada foi enviado para o Google.</translation>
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
        <translation>Mais %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n para hoje</numerusform>
            <numerusform>%n para hoje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>%n em atraso</numerusform>
            <numerusform>%n em atraso</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Adicionar uma tarefa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>Pôr em dia</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Alterar hora…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>Não foi possível adicionar a tarefa.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Eliminar tarefa</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Eliminar esta tarefa?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>Bloco de foco </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Focar nesta tarefa</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como não concluída</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Mover…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sem data</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nada pendente</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Abrir bloco</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Abrir no Google Tasks</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Agendar…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Definir hora…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Iniciar agora</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Parar bloco de foco</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>Não foi possível ler as suas tarefas neste momento. O Orvu voltará a tentar.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>desde hoje</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>desde ontem</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%1 min até %2 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Hora de partir</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>Deslocação para %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>Criar evento</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Eliminar evento</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>Eliminar evento periódico</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>Eliminar este e os seguintes</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Editar tarefa</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>Editar este e os seguintes</translation>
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
        <translation>%1 e %2 sobrepõem-se às %3</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>Evento de dia inteiro</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>Termina dentro de %1 min</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>Termina dentro de %1 min — A seguir: %2 às %3</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>Conflito de horário</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>Começa dentro de 1 minuto — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>videochamada</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>Mais %n</numerusform>
            <numerusform>Mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>Sem eventos hoje</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>Sem eventos amanhã</translation>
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
        <translation>DIA INTEIRO</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>AMANHÃ</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>Participar</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>Um calendário mensal com os próximos eventos por baixo.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Relatório de foco</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>Mês + agenda</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Os eventos de hoje e de amanhã num relance.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>O tempo de foco de hoje, o seu objetivo e o próximo bloco de foco.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>O seu tempo de foco desta semana ou de hoje num relance.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>Abra o Orvu uma vez para carregar o seu calendário.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>Videochamada</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>Um calendário que o ajuda a planear, concentrar-se e concluir.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Acerca do Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilação</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licenças</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Endereço de email</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>Os convites enviados para estes endereços são considerados seus.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>Outros endereços de email de %1</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>Remover endereço</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>Não é possível remover contas de demonstração</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome a apresentar</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>Conceder as novas permissões do Google que faltam a esta conta</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Voltar a ligar</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Remover conta</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>A remover a conta</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>Mudar o nome da conta</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Guardar nome</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>Conta removida</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>Conta e dados eliminados</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Adicionar conta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>Ligue primeiro uma conta Google.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>Não foi possível eliminar a conta e os dados</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>Não foi possível remover a conta</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>Eliminar conta e dados</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>Eliminar conta e dados…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>Eliminar a conta e os dados?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>O modo de demonstração mostra contas fictícias: não é possível adicionar nenhuma conta.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>O modo de demonstração mostra contas fictícias: não há nada a eliminar.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Contas Google</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>O início de sessão com o Google ainda não está configurado: adicione o seu próprio cliente Google abaixo.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>Nenhuma conta ligada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>O Orvu liga-se diretamente às APIs do Google Calendar, do Zoom e do Microsoft Graph. As suas credenciais são guardadas em segurança no seu porta-chaves.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>O Orvu terminou a sessão de todas as contas e eliminou os dados de calendário guardados neste computador.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>O Orvu vai terminar a sessão de %1 e remover os respetivos dados de calendário locais deste computador. Nada será eliminado do Google Calendar.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>O Orvu vai terminar a sessão de todas as contas ligadas, revogar o acesso às suas contas Google e eliminar todos os dados de calendário guardados neste computador. As alterações não sincronizadas serão descartadas. Nada será eliminado do Google Calendar.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Remover conta</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>Remover a conta?</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>Pedir a eliminação dos dados guardados nos nossos servidores</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>O seu próprio cliente Google</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>Reuniões Zoom</translation>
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
        <translation>Adicionar fuso horário</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>Mover fuso horário para baixo</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>Mover fuso horário para cima</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>Remover fuso horário</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>Mostra os detalhes do evento</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Agendar um bloco de foco</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>Configurar agenda</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>Abra o Orvu uma vez para listar aqui os seus calendários.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>Mostrar eventos de dia inteiro</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>Calendário indisponível</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>Se nenhum estiver assinalado, o widget mostra todos os calendários.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>Copiar ligação</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Participar</translation>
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
        <translation>Mostra os detalhes do evento</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Agendar um bloco de foco</translation>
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
        <translation>Abrir na vista de dia</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>Sessão de foco</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>Sem eventos</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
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
        <translation>O Orvu não tem permissão para utilizar a sua localização, pelo que não pode avisá-lo de quando partir para os seus eventos. Pode permitir o acesso à localização para o Orvu nas definições de privacidade do sistema.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>O tempo de deslocação não está disponível</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n convidado</numerusform>
            <numerusform>%n convidados</numerusform>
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
        <translation>A Microsoft não está configurada nesta instalação.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>O Zoom não está configurado nesta instalação.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>Adicione um convidado para ver a disponibilidade.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Disponibilidade</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>Não é possível verificar a disponibilidade sem uma conta ligada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>Não foi possível determinar o dia a verificar.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>Todos os obrigatórios estão livres</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>As faixas cinzentas indicam que o calendário desta pessoa não está visível para si.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>A carregar disponibilidade…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>Hoje não há nenhuma hora que sirva a todos dentro do horário de trabalho.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Horas sugeridas</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Eu</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>convidados opcionais ocupados: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>Não foi possível aperfeiçoar — a mostrar a lista em bruto</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>A obter…</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>Gerar disponibilidade</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>Gerar horários livres para partilhar</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>Horário mínimo</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Nenhuma conta Google ligada</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>Não foram encontrados horários livres no período selecionado.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Aperfeiçoar</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Aperfeiçoado</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>A aperfeiçoar…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Em bruto</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>Partilhar disponibilidade</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ Copiado!</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>Bloquear evento em «%1»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>Incluir detalhes</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>Mostrar como ocupado</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>Pode optar por mostrar apenas «Ocupado» ou incluir todos os detalhes do evento para que outras pessoas os vejam.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>Mais %1</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>dia inteiro</translation>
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
        <translation>Permitir alertas de eventos deste calendário.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>Mostrar %1 na agenda</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>Mostrar %1 na área de notificação</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>Mostrar os eventos deste calendário na agenda da barra lateral.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>Mostrar os eventos deste calendário na área de notificação.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>Sincronizar %1 no Orvu</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Área de notificação</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>Ative a sincronização no Orvu para alterar esta definição.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>Utilizar no Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>%1 alterações aguardam o Google</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 alteração aguarda o Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>A carregar histórico…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sem ligação</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>A sincronização falhou</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>Toque para dispensar</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>As suas alterações ficam guardadas neste computador e seguem para o Google quando for possível contactá-lo.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>Não foi possível ler as definições do Google. Pode ser necessário que a conta volte a conceder permissão ao Orvu.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>O Google Calendar está definido para %1; este computador está em %2. O Orvu segue este computador.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>Não foi possível ler os seus calendários neste momento. O Orvu voltará a tentar.</translation>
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
        <translation>12 horas (AM/PM)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 dias</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 dias (seg.–sex.)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>Adicionar Google Meet aos novos eventos</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>Predefinições do calendário</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Vista do calendário</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>Duração predefinida dos eventos</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>Atenuar eventos passados</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>Os eventos que recusou ficam na grelha, atenuados e riscados.</translation>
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
        <translation>Horas visíveis de cada vez</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Importar definições do Google</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>A importar</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>Convites e recusados</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>Manter a posição da linha temporal ao navegar</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>Zoom manual</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>Novos eventos criados em</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>Ainda não há calendários sincronizados</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Nenhum calendário editável</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>Fazer o gesto de pinça no calendário volta a ativar o zoom manual.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>Defina as predefinições do calendário, ajuste a vista do calendário e escolha onde cada calendário é utilizado.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>Mostrar eventos recusados</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>Mostrar convites a aguardar resposta</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Mostrar números das semanas</translation>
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
        <translation>Fusos horários</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha temporal</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>Primeiro dia da semana</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>Dias da vista de semana</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>Contactos deste computador</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Contactos Google</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Escolha qualquer momento até quatro semanas antes do evento.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Alerta personalizado</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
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
        <translation>Descarta os cursores de sincronização e volta a obter todos os calendários do Google. Os seus eventos locais mantêm-se.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>A cada minuto</numerusform>
            <numerusform>A cada %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>Obter as alterações mais recentes de calendários e eventos.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>Forçar nova sincronização de todos os calendários</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>Última ação concluída</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Última sincronização bem-sucedida</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>Atualizações em direto com recurso a cada 30 minutos</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Ainda não sincronizado</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>Só será removida a cópia local dos seus eventos. Nada será eliminado do Google Calendar. As suas contas, preferências e convites recusados mantêm-se. Em seguida, o Orvu fará uma sincronização completa e voltará a agendar os próximos alertas.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>O Orvu vai atualizar os eventos recentes e próximos dos calendários ativos no Orvu.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>Reconstruir cache</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>Reconstruir a cache local do calendário</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>Reconstruir a cache local do calendário?</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>A reconstruir a cache…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>A reconstruir…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>Reconstruir…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Atualizar os eventos recentes e próximos dos calendários ativos no Orvu.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>Recarregar histórico de eventos</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>Recarregar o histórico de eventos?</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>Recarregar histórico</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>A recarregar o histórico…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>A recarregar…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>Recarregar…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>Substituir a cópia local dos eventos e, em seguida, fazer uma sincronização completa.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>A ressincronizar todos os calendários…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>A ressincronizar…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>Ressincronizar…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>Veja o que a sincronização sabe sobre cada calendário e copie um relatório para a equipa de apoio.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>Sincronização das definições</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Diagnóstico da sincronização</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>Intervalo de sincronização</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>A sincronização requer atenção</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>A sincronizar…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>Modo de atualização</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>A processar…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Já está em curso outra operação de dados.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>Os dados do calendário ainda estão a ser preparados.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>Ligue uma conta de calendário para utilizar as operações de dados.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Ligue-se à Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>As operações de dados não estão disponíveis no modo de demonstração.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>Conclua a configuração inicial antes de utilizar as operações de dados.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>A operação de dados não terminou.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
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
        <translation>Diagnóstico desativado</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>A iniciar falha de teste de diagnóstico</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>Bloqueio de teste de diagnóstico concluído; verifique %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>A iniciar bloqueio de teste de diagnóstico</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>Adicionar alerta</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>Os alertas personalizados substituem a predefinição do calendário pelos alertas predefinidos atuais mais os que adicionar.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Remover alerta</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Utilizar a predefinição do calendário</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>Recusar reuniões automaticamente</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Mensagem de recusa</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>Não incomodar no Google Chat</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>Reuniões novas e existentes</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>Apenas reuniões novas</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Escolha qualquer momento até quatro semanas antes do evento.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Alerta personalizado</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Adicionar descrição</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Editar descrição</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>Editar permissões dos convidados</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>Permissões dos convidados</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Convidar outras pessoas</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>Convidar outras pessoas · Ver lista de convidados</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Modificar evento</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Ver lista de convidados</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>Adicionar local</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>Adicionar pessoas ou uma sala</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>Procurar um horário</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>Marcar como opcional</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>Participante opcional</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>Participantes e salas</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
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
            <numerusform>%n ocorrência</numerusform>
            <numerusform>%n ocorrências</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Após…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>A regra personalizada do Google é mantida</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data de fim</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Todos os meses</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Todas as semanas</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Todos os anos</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Ocorrências</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>Numa data</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Repetir em</translation>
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
        <translation>Visibilidade predefinida</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Disponível</translation>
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
        <translation>Visibilidade</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>Adicionar videoconferência</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Ligar Microsoft (trabalho ou escola)</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>Ligue uma conta Microsoft (trabalho ou escola) para %1 para criar e sincronizar reuniões do Teams automaticamente.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Ligar o Zoom</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>Ligue o Zoom para %1 para criar e sincronizar reuniões do Zoom automaticamente.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>A ligar…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>Ligação da reunião</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>Escolher um local</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Nome do local</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Nome do escritório (opcional)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>Todos os eventos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>Não notificar</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>Notificar os participantes da alteração de hora?</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>Notificar os participantes desta alteração?</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>Notificar os participantes desta eliminação?</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>Enviar + mensagem…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>Enviar notificações</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>Este evento e os seguintes</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Apenas este evento</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Este é um evento periódico</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>Descrição do evento</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mostrar mais</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>A resumir a descrição do evento</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>Em resumo</translation>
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
        <translation>Participar na chamada via %1</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID da reunião</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Código de acesso</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>Também em %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>Bloqueado em %1</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Criado por %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>Recusa conflitos existentes e novos</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>Recusa novos conflitos</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Não incomodar</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>Não recusa conflitos</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Tempo de foco</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Do Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>Abrir no Gmail</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>Abrir origem</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fora do escritório</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>Evento periódico</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Local de trabalho</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>Copiar ligação</translation>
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
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>Mais %1</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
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
        <translation>Todos os eventos da série</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Responder ao evento periódico</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Apenas este evento</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>Responder «%1» ao convite do evento</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>Vai participar?</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>Adicionar uma data</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Adicionar hora</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>Todos os eventos da série</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Aplicar as alterações apenas a esta ocorrência ou a todos os eventos da série? A série mantém o seu dia no calendário; só a hora e a duração editadas são transpostas.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Aniversário</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Ligar o Google Calendar</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>Ligue uma conta Google para adicionar eventos</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Não foi possível atualizar a série</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Visibilidade predefinida</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Editar evento</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>Editar opções do calendário e do evento</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Editar data e hora</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>Fuso horário do fim</translation>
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
        <translation>Tempo de foco</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Do Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>O Google Tasks guarda apenas a data. Defina uma hora para a tarefa no Orvu a partir da respetiva etiqueta na grelha.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>Ainda não há listas de tarefas</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Fora do escritório</translation>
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
        <translation>As alterações em Repetir e Termina aplicam-se à série completa. Escolha Todos os eventos da série ou cancele e anule a alteração da repetição.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Requer uma conta Google Workspace</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>Fuso horário do início</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Começa</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Apenas este evento</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Este é um evento periódico</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidade</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Local de trabalho</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Local de trabalho</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Anular %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>Adicionar título</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>Adicione um título ou descreva o evento</translation>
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
        <translation>Preenchido: %1</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>Detalhes do evento preenchidos a partir da descrição. Pode anular.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>A preencher: %1…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Prima Enter para preencher os detalhes</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Prima Enter para preencher os detalhes do evento a partir do título</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>Restaura os valores anteriores à aplicação da descrição</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>calendário</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>data e hora</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>convidados</translation>
    </message>
    <message>
        <source>location</source>
        <translation>local</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>videochamada</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>Abrir %1 no mapa</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>Todos os fusos horários</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>Nenhum fuso horário correspondente</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Sugeridos</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>Procurar cidade ou fuso horário</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>Utilizar outro fuso horário para o fim…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>Arraste ao longo de vários dias para planear o foco</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: Não incomodar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>Novos blocos de foco</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>Sem tempo livre neste período</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Iniciar Pomodoro automaticamente</translation>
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
        <translation>Parar de planear tempo de foco</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>Por calendário</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>%1 de intervalo</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>%1 de foco</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>%1% acima da sua média de 7 dias</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>%1% abaixo da sua média de 7 dias</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Intervalos</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>Voltou %1×</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Média diária</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Interrupções</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>Ainda sem média de 7 dias</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Sem calendário</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>Igual à sua média de 7 dias</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>Sessões deste computador.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>Sessões dos seus dispositivos.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Tarefas concluídas</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Foco total</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Período</translation>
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
        <translation>Um script não lhe pertence ou pode ser alterado por outros</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>Categorias bloqueadas</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>Escolha quanto tempo duram uma sessão de foco e o respetivo intervalo.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Limpar histórico…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>Limpar histórico de foco</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>Limpar o seu histórico de foco?</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>%n sessão eliminada.</numerusform>
            <numerusform>%n sessões eliminadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>Não foi possível limpar o histórico de foco</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>Não foi possível abrir a pasta de scripts</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Objetivo diário</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>Sincronização do foco</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>Scripts encontrados</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>Scripts em falta</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>Como criar os dois scripts</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>Em vez de «~15 min».</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>Mantém as suas sessões de foco iguais nos seus computadores através de uma pasta que o seu programa de sincronização partilha entre eles.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>Sair…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>Minutos de foco e de intervalo. Pode alterá-lo enquanto o temporizador não estiver em execução.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>Ativado, através de «%1»</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Abrir pasta de scripts</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>O Orvu não conseguiu criar a pasta para os seus scripts.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Pausar o Orvu conclui a sessão do Raycast; retomar inicia uma nova.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>Categorias do Raycast a bloquear, separadas por vírgulas. Deixe em branco para utilizar as suas definições do Raycast Focus.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>Remove as sessões de foco do relatório de foco e dos widgets em todos os seus dispositivos.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ritmo</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Configurar…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>Mostrar hora exata</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Iniciar o Raycast Focus com o foco do Orvu</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>Parar de sincronizar as sessões de foco?</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>Sincronizar entre computadores</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>Sincronização indisponível</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>Foco do sistema</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>O tempo de foco que pretende atingir por dia. O widget Foco mostra o seu progresso.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>A sincronização em «%1» foi reiniciada noutro computador. Saia e volte a aderir com o novo código de configuração.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>Este computador esquece a chave da pasta. A pasta e os seus outros computadores mantêm as respetivas sessões; pode voltar a aderir com o código de configuração.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>Este computador não tem a chave de «%1». Saia e volte a aderir com o código de configuração.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>Através de «%1»</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>Ativar um modo de foco durante as sessões de foco</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>A aguardar que «%1» chegue do seu programa de sincronização</translation>
    </message>
    <message>
        <source>social, gaming</source>
        <translation>redes sociais, jogos</translation>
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
        <translation>Escolher pasta…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>Escolha uma pasta que o seu programa de sincronização mantém igual em todos os seus computadores. O Orvu guarda lá as sessões de foco, encriptadas com uma chave que só os seus computadores conhecem.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>Escolher a pasta sincronizada</translation>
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
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Pasta: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>Aderir à sincronização do foco de outro computador</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Nenhuma pasta escolhida</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>O Orvu não conseguiu guardar a chave no porta-chaves. Desbloqueie o porta-chaves e tente novamente.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>O Orvu não conseguiu configurar a sincronização do foco nesta pasta. Verifique se é possível escrever na pasta e se o porta-chaves está desbloqueado e tente novamente.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>Configurar sincronização do foco</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Código de configuração</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>Iniciar uma nova sincronização do foco nesta pasta</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>Recomeçar nesta pasta</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>Sincronizar sessões de foco através de uma pasta</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>Esta pasta já contém uma sincronização do foco: recomeçar repõe-na em todos os computadores.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>Esta pasta ainda não contém nenhuma sincronização do foco. Inicie uma noutro computador ou aguarde até que o seu programa de sincronização traga a pasta para aqui.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>Este código de configuração não corresponde à sincronização do foco desta pasta. Verifique o código e tente novamente.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>Escreva este código em cada um dos seus outros computadores para aderir. Só é mostrado agora: copie-o ou aponte-o antes de fechar esta janela. Um código perdido não pode ser recuperado; nesse caso, a sincronização é reiniciada.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>O seu código de configuração</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Algumas contagens anónimas (sem IP, sem conta, sem dados de calendário). Desativado por predefinição.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspeto</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>Aplicar o tema da aplicação aos widgets</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Escolha o aspeto do Orvu e como aparece na área de notificação e no ícone da aplicação.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Relatórios de falhas e bloqueios sem a sua conta, o nome do dispositivo ou dados de calendário. Desativado por predefinição.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>Personalizar barra lateral direita</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Personalizar…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>As sugestões de convidados e os avatares utilizam sempre os seus contactos Google. Desative esta opção para manter o Orvu fora do livro de endereços do sistema.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>Se a data e a contagem decrescente estiverem desativadas, o Orvu fica oculto na área de notificação.</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>O Orvu não conseguiu alterar a sua entrada de arranque com a sessão. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>O Orvu mantém este ícone atualizado, mesmo quando está fechado.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>O Orvu mostra este ícone enquanto está aberto. Quando o Orvu está fechado, o ambiente de trabalho mostra o ícone Moderno.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>Os lembretes chegam mesmo sem nenhuma janela do Orvu aberta.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>Reinicie o Orvu para aplicar a alteração de idioma.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>Barra lateral direita</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Executar em segundo plano ao iniciar sessão</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Enviar relatórios de falhas</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Partilhar contagens de utilização anónimas</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>Mostrar o Orvu na área de notificação</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>Mostrar contagem decrescente até ao próximo evento</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>Mostrar dia e data</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>Mostrar o título do evento com a contagem decrescente</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>Mostrar a data de hoje no ícone da aplicação</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>Área de notificação e ícone da aplicação</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>Tipografia e idioma</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>Utilizar contactos deste computador</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>Utilizar atualizações do calendário em direto</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>Quando desativado, os widgets seguem o aspeto do sistema. A tonalidade do ambiente de trabalho utiliza sempre as cores do sistema para facilitar a leitura.</translation>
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
        <translation>Hoje</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>Um ID de cliente termina em «.apps.googleusercontent.com».</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>Um segredo de cliente tem de 16 a 128 letras, algarismos, «-» e «_».</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Segredo de cliente</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Introduza o ID e o segredo de cliente tal como aparecem na consola do Google Cloud.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>O Orvu não conseguiu ler as definições de cliente que já tem, pelo que não alterou nada.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>O Orvu não conseguiu guardar o cliente. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>O Orvu guardou o cliente, mas não conseguiu voltar a lê-lo.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>Esta cópia do Orvu não inclui um cliente Google para iniciar sessão. Pode utilizar um seu: crie um cliente OAuth do tipo «Aplicação para computador» na consola do Google Cloud e introduza aqui o respetivo ID e segredo de cliente. O Orvu guarda-os nas suas próprias definições, legíveis apenas por si.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>Utilizar este cliente</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 e mais %Ln</numerusform>
            <numerusform>%1 e mais %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln entrada cancela ocorrências de eventos periódicos que esta importação não contém; nada foi adicionado para ela.</numerusform>
            <numerusform>%Ln entradas cancelam ocorrências de eventos periódicos que esta importação não contém; nada foi adicionado para elas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln entrada altera ocorrências de eventos periódicos que esta importação não contém; foi adicionada como evento próprio.</numerusform>
            <numerusform>%Ln entradas alteram ocorrências de eventos periódicos que esta importação não contém; foram adicionadas como eventos próprios.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>Um ficheiro termina a meio de uma entrada, que não foi importada.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>Um ficheiro que não pôde ser lido não foi importado.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>Um ficheiro com uma entrada superior a 1 MB não foi importado.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>Foram adicionados %L1 de %Ln evento a %2 antes de a importação parar.</numerusform>
            <numerusform>Foram adicionados %L1 de %Ln eventos a %2 antes de a importação parar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>Foram adicionados %L1 de %Ln evento a %2; a importação foi cancelada.</numerusform>
            <numerusform>Foram adicionados %L1 de %Ln eventos a %2; a importação foi cancelada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>%Ln evento adicionado a %1.</numerusform>
            <numerusform>%Ln eventos adicionados a %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Ficheiros de calendário (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Escolha um calendário que o Orvu possa editar.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Ligue ou ative um calendário que o Orvu possa editar e tente novamente.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>Não foi possível importar o .ics</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>Os eventos marcados como cancelados não foram importados.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>Importar ficheiro .ics</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>.ics importado</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>Uma entrada cancela uma ocorrência de um evento periódico que esta importação não contém; não foi adicionado nada para ela.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>Uma entrada altera uma ocorrência de um evento periódico que esta importação não contém; foi adicionada como evento independente.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>Apenas os primeiros 10 000 eventos foram importados.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>O Orvu não conseguiu guardar os eventos importados. Tente novamente.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>Alguns eventos aparecem mais de uma vez; apenas a cópia mais recente de cada um foi importada.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>Não foi possível importar algumas regras de repetição, lembretes ou convidados.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>Estes eventos periódicos não foram importados, pois o respetivo fuso horário não corresponde a nenhum que o Google Calendar conheça: %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Não foi possível ler este ficheiro.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>Este ficheiro não contém nenhum evento de calendário suportado.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>Este ficheiro tem uma entrada superior a 1 MB, mais do que o Orvu importa.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>Este ficheiro contém apenas eventos cancelados, que não são importados.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>Este ficheiro tem mais de 10 MB, mais do que o Orvu importa.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>Este evento periódico não foi importado, pois o respetivo fuso horário não corresponde a nenhum que o Google Calendar conheça: %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>«%1» de %2</translation>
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
        <translation>Escolha onde adicionar os eventos deste ficheiro .ics.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>Importar eventos de calendário</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Importar para</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>Adicionados %L1 de %Ln evento</numerusform>
            <numerusform>Adicionados %L1 de %Ln eventos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>A importar eventos de calendário</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>A parar após os eventos que estão a ser adicionados…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Adicionar alerta</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>Predefinição do calendário</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Escolha qualquer momento até quatro semanas antes do evento.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>Sem alerta</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Utilizar a predefinição do calendário</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>Vai participar?</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Chat: Não incomodar</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>Recusar reuniões</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Mensagem de recusa</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Quais</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 requer um calendário principal do Google editável.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rotina</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Mostrar como</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidade</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>Adicionar hora</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Editar data e hora</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>Termina em</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Começa</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>Começa em</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Adicionar descrição</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Editar descrição</translation>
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
        <translation>Mostrar mais</translation>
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
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>Adicionar pessoas ou salas</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>Procurar um horário</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Convidados</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>Os convidados podem</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Convidar outras pessoas</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Modificar evento</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>Propor nova hora…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Ver lista de convidados</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>Guardado neste computador. Clique para enviar agora.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>Não guardado — Tentar novamente</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>A guardar…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>Título obrigatório</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>A aguardar o Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>Adicionar local</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>Introduza uma ligação válida</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Participar</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>Local e vídeo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorQuestionDialogs</name>
    <message>
        <source>Contacts access is off</source>
        <translation>O acesso aos contactos está desativado</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Não foi possível atualizar a série</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir definições</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Pode continuar a adicionar convidados manualmente ou ativar Contactos para o Orvu nas Definições.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n ocorrência</numerusform>
            <numerusform>%n ocorrências</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Após…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>A regra personalizada do Google é mantida</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data de fim</translation>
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
        <translation>Ocorrências</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>Numa data</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Repetir em</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>Cabeçalho</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>Adicionar uma data</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Adicionar notas</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Prazo</translation>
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
        <translation>Remover data</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>Adicione um título ou descreva o evento</translation>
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
        <translation>Nome do local</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Nome do escritório (opcional)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>O Google Tasks guarda apenas uma data limite — a respetiva API não consegue registar uma hora do dia. A hora que acabou de definir é guardada pelo Orvu neste computador, pelo que a tarefa continua a aparecer como de dia inteiro no Google Calendar e nos seus outros dispositivos.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>As horas das tarefas ficam no Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>O ficheiro que contém os seus dados de calendário está danificado. O Orvu pode restaurar a última cópia de segurança ou pôr de parte o ficheiro danificado e recomeçar do zero; o ficheiro danificado é mantido em qualquer dos casos.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>Calendários</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Convites</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Novo evento</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>Novo evento (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Planear tempo de foco</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>Planear tempo de foco (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>Atualizar (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>Procurar (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>Alternar barra lateral direita</translation>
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
        <translation>Ligar Microsoft (trabalho ou escola)</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Ligar o Zoom</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não ligado</translation>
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
        <translation>DIA INTEIRO</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Participar</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Participar na chamada via %1</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>Sem próximos eventos</translation>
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
        <translation>Sair do Orvu</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Repor temporizador</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Definições…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>Saltar para a sessão seguinte</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>A iniciar o Orvu…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Progresso do temporizador</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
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
        <translation>Menu do Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>Mês seguinte</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>A ação falhou.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Nome do calendário</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Novo calendário</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>Um aviso pouco antes do fim de uma reunião, para ter tempo de concluir.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Adicionar alerta</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>Alerta antes do fim</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>Alertas neste dispositivo</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>Eventos de dia inteiro</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>Um convite a que ainda não respondeu fica em silêncio até o aceitar.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>Indicador do ícone</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>Indicador do ícone limpo. As notificações agendadas e entregues não foram removidas.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chamadas</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>Escolha os alertas de eventos, os lembretes de reuniões, os convites, os conflitos e o indicador do ícone.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>Limpar indicador de notificações</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>Crie margens de deslocação para eventos com local e receba um alerta quando for hora de partir.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>Alertas predefinidos</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>Os alertas de eventos aparecem assim que o serviço de notificações do ambiente de trabalho estiver em execução.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>Alerta de fim de reunião</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniões</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>Sem alertas para eventos com hora</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Nenhum serviço de notificações em execução</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>Notificar novos convites</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>Notificar conflitos de horário</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>Alertar apenas para eventos a que respondeu</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Remover alerta</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>Alerta de evento com hora</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Tempo de deslocação</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>Até cinco alertas. Aplicam-se a eventos com hora sem um lembrete próprio.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>Utilize esta opção para receber alertas num só dispositivo.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>As videochamadas mostram sempre um alerta 1 minuto antes.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>Sem ligação — as alterações serão sincronizadas quando voltar a estar online.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Licenças de código aberto</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Terminar bloco</translation>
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
            <numerusform>Adicionar %n minuto</numerusform>
            <numerusform>Adicionar %n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>Duração do foco</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>Bloco de foco iniciado: %1. Mudar?</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>Libertar</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>Libertar o resto do bloco?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Manter o atual</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Mudar</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>Bloco movido</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>Bloco removido</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>Escolha uma das durações 5/1, 15/3, 25/5 ou 45/15.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>Prolongue entre %1 e %n minuto.</numerusform>
            <numerusform>Prolongue entre %1 e %n minutos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>Concentre-se entre %1 e %n minuto.</numerusform>
            <numerusform>Concentre-se entre %1 e %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>A duração só muda enquanto o temporizador está parado.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>O temporizador está em execução ou em pausa.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>Não há nenhuma fase para prolongar.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>Chega por agora</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Focar durante</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>Se está embalado, continue.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>até %1</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Fim do intervalo</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Foco %1 min</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Foco concluído</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Sincronização em pausa devido ao limite de pedidos do Google. A retomar dentro de %1 s.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — Relatório de capacidade de resposta</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>Inspetor</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Planear tempo de foco</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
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
        <translation>Relatório de foco</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>Não perguntar novamente para %1</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>O Google Tasks, as salas de reunião e a disponibilidade precisam de permissões que estas contas ainda não concederam: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>São necessárias novas permissões do Google</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  Clique para voltar a ligar.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Verifique a ortografia ou tente outra pesquisa.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar ligação</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>Não foi possível ler os eventos neste momento. O Orvu voltará a tentar.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Participar</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Sem resultados para «%1»</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>Procurar eventos…</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>Títulos, locais e notas, de há um ano até daqui a um ano.</translation>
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
            <numerusform>%n passado</numerusform>
            <numerusform>%n passados</numerusform>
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
        <translation>Passados · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Mostrar mais %1</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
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
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>Adicione um programa ou script com o nome exato &lt;b&gt;«orvu Focus On»&lt;/b&gt; que ative o seu modo Foco.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>Adicione um segundo com o nome exato &lt;b&gt;«orvu Focus Off»&lt;/b&gt; que o desative.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>Criar dois scripts</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>Torne ambos executáveis e com permissão de escrita apenas para si.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Abrir pasta de scripts</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>Abra a pasta de scripts.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>O Orvu executa-os em segundo plano para alternar o seu modo Foco. Durante uma sessão de foco, ativa também o modo Não incomodar do ambiente de trabalho.</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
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
        <translation>Mais abaixo</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>Escolha que widgets a barra lateral direita mostra e por que ordem.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>Disposição predefinida</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>Temporizador de foco e intervalo com anel de progresso.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>Tarefas do Google Tasks para hoje, com uma caixa para assinalar.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>Os widgets ocultos mantêm o seu lugar, pelo que, ao voltar a ativar um deles, aparece onde estava.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>Restaura os widgets originais e a respetiva ordem.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Os eventos de hoje e de amanhã num relance.</translation>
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
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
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
        <translation>Última sincronização</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Esta execução</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>no futuro</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ontem</translation>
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
        <translation>Copiar relatório</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>Não há calendários guardados neste computador.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Diagnóstico da sincronização</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>Última sincronização bem-sucedida</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Ainda não sincronizado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>As definições, as cores das listas de tarefas e os nomes das contas são guardados, encriptados, na pasta sincronizada que configurou para as sessões de foco, e combinados sempre que abre a aplicação, pelo que todos os computadores que aderiram a essa pasta os partilham. As contas Google ficam no porta-chaves de cada computador: esta opção não as afeta.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>Sincronizar definições agora</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>A sincronização falhou</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>Sincronizar definições através da pasta sincronizada</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>Pasta sincronizada indisponível</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>Adicionar uma data</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>O Google Tasks guarda apenas a data. Defina uma hora para a tarefa no Orvu a partir da respetiva etiqueta na grelha.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como não concluída</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Não foi possível guardar «%1», pelo que nada foi enviado para o Google.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>Adicionar uma data</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Adicionar notas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>Eliminar tarefa…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Eliminar tarefa</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Eliminar esta tarefa?</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Marcar como não concluída</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Marcar como concluída</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Remover data</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>Adicionar hora</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Bloco de foco</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Remover hora</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Esta hora é guardada no Orvu. O Google Tasks guarda apenas datas.</translation>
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
        <translation>Não foi possível ler as suas listas de tarefas neste momento. O Orvu voltará a tentar.</translation>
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
        <translation>Mostrar sempre</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>Duração do bloco ao largá-lo na grelha</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Escolha que listas do Google Tasks o Orvu mostra, onde aparecem e o que acontece às tarefas concluídas e em atraso.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>Tarefas concluídas</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>Manter durante uma semana</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>Mover tarefas em atraso para hoje</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>Novas tarefas adicionadas a</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>Ainda não há listas de tarefas sincronizadas</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>Só as listas ativadas mostram as suas tarefas no Orvu.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>Mostrar tarefas no calendário</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>Mostrar tarefas sem data</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>Predefinições de tarefas</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Listas de tarefas</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>Cor da tarefa</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tarefas</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>Adicionar fuso horário</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>Alterar fuso horário…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Fuso horário local</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>Fuso horário %1, %2</translation>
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
        <translation>Adicionar widget</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Widgets do Orvu</translation>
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
        <translation>Remover widget</translation>
    </message>
</context>
</TS>
