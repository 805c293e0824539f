<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>Не удалось изменить данные календаря. Ничего не удалено.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>Данные календаря сейчас не открыты.</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>Ранее: %1</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>Ещё %1</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · свободно: %2</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · осталось: %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · через %2</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · до %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Блок фокусировки</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>Сейчас не удалось прочитать блоки фокусировки. Orvu попробует снова.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>Фокусировка · осталось: %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>Фокусировка · до %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Свободно до %1</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>Свободно до завтра, %1</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Через %1</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>Связано с задачей</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Сегодня больше ничего</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>Сейчас · осталось: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Пересекается с %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>До %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>До %1 · далее: %2 %3</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Видеозвонок</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>Сегодня и завтра</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>Только сегодня</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>За 1 день (9:00)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>За 2 дня (9:00)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>В день события (9:00)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu всё ещё закрывает повреждённые данные календаря. Повторите попытку через минуту.</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>П&amp;ереход</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>Вид на 5 дней</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>Вид на 7 дней</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>О программе Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Добавить 5 минут</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Все окна — на передний план</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>Сначала скопируйте событие или текст.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>Сначала скопируйте текст.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>Не удалось открыть виджеты рабочего стола</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Вид дня</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>Отклонённые события</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Размер по умолчанию</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>Удалить выбранное событие</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>Виджеты рабочего стола…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Завершить сеанс</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>Со&amp;бытие</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>События этого календаря нельзя вырезать.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>События этого календаря нельзя удалить.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>Фо&amp;кусировка</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>Найти события…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Отчёт о фокусировке</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>Перейти к дате…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>Импортировать файл .ics…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>Редактор в инспекторе</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Присоединиться к Discord</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>Подключиться к следующей встрече</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Вид месяца</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>Новый календарь…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Новое событие</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>Следующий диапазон дат</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>Сеанс фокусировки не идёт.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Нечего повторять.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Нечего отменять.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>Открыть выбранное событие</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu не удалось запустить виджеты рабочего стола. Повторите попытку или переустановите Orvu, если это повторяется.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>Предыдущий диапазон дат</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Завершить Orvu</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>Виджеты правой боковой панели</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>Запланировать блок фокусировки…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>«Выделить всё» работает в текстовом поле.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>Сначала выберите событие.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>Сначала выберите событие или выделите текст.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>Сначала выделите текст.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>Поделиться свободным временем…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Начать перерыв</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Начать фокусировку</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>Сначала начните сеанс фокусировки.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>Диагностика синхронизации…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Синхронизация…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Размер текста</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>Проверка на панели фокусировки предложит ещё 15 минут.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>Блок фокусировки ожидает вашего ответа на панели фокусировки.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>Таймер фокусировки не запущен в этом окне.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>У приостановленной фазы по-прежнему полная длительность.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>Нет текста для выделения.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>События такого типа нельзя копировать.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>События такого типа нельзя вырезать.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>Показать/скрыть левую боковую панель</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>Показать/скрыть правую боковую панель</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Время в пути</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Ввод текста</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Вид недели</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Место работы</translation>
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
        <translation>Авто</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu может запускаться без окна при входе в систему, чтобы напоминания о событиях приходили, даже когда программа закрыта.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Запускать в фоне при входе в систему</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>Запускать в фоне при входе в систему?</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>Выбранный календарь принадлежит учётной записи, которая больше не подключена. Подключите её снова и повторите попытку.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>Нет доступа к %1. Снова подключите %2 или отключите этот календарь на боковой панели.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>Нет доступа к %n календарю в %1. Снова подключите эту учётную запись Google или отключите этот календарь на боковой панели.</numerusform>
            <numerusform>Нет доступа к %n календарям в %1. Снова подключите эту учётную запись Google или отключите эти календари на боковой панели.</numerusform>
            <numerusform>Нет доступа к %n календарям в %1. Снова подключите эту учётную запись Google или отключите эти календари на боковой панели.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>Не удалось получить доступность. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>Не удалось учесть %1. Снова подключите эту учётную запись Google и повторите попытку.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Учётная запись Google не подключена</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>Нет видимых календарей</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>Экспериментальная неделя · Только чтение · Упрощённые плитки событий; задачи и второй часовой пояс не показываются</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>Дни рождения</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Календари</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>Не удалось убрать календарь из списка: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>Не удалось сохранить порядок календарей: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>Не удалось показать убранные календари: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>Не удалось обновить список задач: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>Календарь по умолчанию</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>Удалить календарь…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Удалить «%1»?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>В демонстрационном режиме показаны вымышленные календари: у них нет настроек в Google.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>Блокировка событий</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Настройки Google Calendar</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>Сделать календарём по умолчанию</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu не удалось сохранить изменение на этом компьютере.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Убрать из списка</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>Показать все календари</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>Показать только этот календарь</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>Показать убранные календари</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>Использовать общий цвет</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>Удалить календарь</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Приглашения</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>Календарь и все его события будут безвозвратно удалены для всех, с кем он открыт для совместного доступа. Это действие нельзя отменить.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>Новый календарь</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>Показать/скрыть</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 до %2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>Сбой операции с данными</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>Вызвать сбой</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>Зависнуть на 3 секунды</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>Программа намеренно перестанет отвечать на три секунды, чтобы %1 мог проверить отчёты о зависаниях.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>Программа будет намеренно завершена, чтобы %1 мог проверить обработку сбоев и символизацию.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>Вызвать тестовый сбой для диагностики?</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>Вызвать тестовое зависание для диагностики?</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>Разработка</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Экспериментальное</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>Большое хранилище: календарей: %1, событий: %2, с участниками: %3, повторяющихся: %4</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>Большое хранилище не подсчитано</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>Обновить счётчики большого хранилища</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>Показать отчёт об отзывчивости…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартные</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>Начать запись отзывчивости</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>Остановить запись отзывчивости</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>Вызвать тестовый сбой…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>Вызвать тестовое зависание…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>Отрисовка недели</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 требует основного календаря Google Calendar с правом изменения.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>Уведомления календаря по умолчанию</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Доступ к контактам выключен</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Другое…</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Видимость по умолчанию</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Не повторяется</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Каждый месяц</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Каждую неделю</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Каждый год</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Время фокусировки</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободен</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>Доступ к местоположению выключен</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>Без уведомления</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомление</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>Уведомлять за %n минуту</numerusform>
            <numerusform>Уведомлять за %n минуты</numerusform>
            <numerusform>Уведомлять за %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>Уведомлять в момент начала</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть параметры</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu может учитывать людей, сохранённых на этом компьютере. Без этого доступа вы по-прежнему можете ввести любой адрес электронной почты или воспользоваться подсказками Google.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu использует ваше текущее местоположение, чтобы оценить, когда выходить на это событие.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Не в офисе</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Закрытое</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Открытое</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>Проверить параметры</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>Начало через %1 · окончание через %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>Предлагать людей из контактов</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>Событие всё равно будет сохранено. Если нужны напоминания о времени выхода, включите для Orvu службы определения местоположения в параметрах рабочего стола.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>Время указано в поясе %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>Включить напоминания о выходе</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Место работы</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Вы можете и дальше добавлять гостей вручную или включить контакты для Orvu в параметрах.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>Не удалось выполнить действие.</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Все события</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>Заблокировать в календаре</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Цвет календаря</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>Создать событие</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Написать участникам</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>Цвет события</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>Переместить в календарь</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>Вставить событие</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>Предложить другое время</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>Опаздываю…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>Показывать как обычное событие</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>Показывать как привычку</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>Это событие</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>Это и последующие события</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ Цвет календаря</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>Дни рождения</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>Заняты в это время: %1</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>Отклонено: я не в офисе</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>Отклонено: мне нужно сосредоточиться</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Время фокусировки</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu не удалось загрузить серию времени фокусировки. Изменения не сохранены.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu не удалось загрузить серию «Не в офисе». Изменения не сохранены.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu не удалось загрузить серию «Место работы». Изменения не сохранены.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu не удалось загрузить серию дней рождения. Изменения не сохранены.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu не удалось загрузить всю повторяющуюся серию. Изменения не сохранены.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu не удалось загрузить повторяющуюся серию. Изменения не сохранены.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>Другое место</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Не в офисе</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Место работы</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>Удалить событие…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Время фокусировки</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Приглашение</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Новое событие</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>Открыть в редакторе…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Не в офисе</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Место работы</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>Ребёнок</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Фокусировка: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Встреча</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Родитель</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Брат/сестра</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Кто-то</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>Жена/муж</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Работа</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Блок фокусировки</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Сосредоточиться на этой задаче</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Открыть блок</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Открыть задачу</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Закрытое</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Удалить блок</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Остановить блок фокусировки</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · до %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — выполнено?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Блок фокусировки завершён</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>Фокусировка: %1 · до %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>Создан как блок «занят» — этот календарь не поддерживает время фокусировки.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>Удалить также %n предстоящий блок?</numerusform>
            <numerusform>Удалить также %n предстоящих блока?</numerusform>
            <numerusform>Удалить также %n предстоящих блоков?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>Удалить также блок %1?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>Удалить %n предстоящий блок?</numerusform>
            <numerusform>Удалить %n предстоящих блока?</numerusform>
            <numerusform>Удалить %n предстоящих блоков?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>Удалить блок %1?</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>Задача «%1» выполнена. Её предстоящее время фокусировки останется в календаре, пока вы его не удалите.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>Задача «%1» удалена. Её предстоящее время фокусировки останется в календаре, пока вы его не удалите.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>Запланировать блоки фокусировки</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n блок</numerusform>
            <numerusform>%n блока</numerusform>
            <numerusform>%n блоков</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>Все конфликтующие приглашения</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Блок «занят»</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>Занято: %1. Выделите более широкий диапазон.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>Не отклонять</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Время фокусировки</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Фокусировка: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>Новые конфликтующие приглашения</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Запланировать</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>Запланировать %1</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>Запланировать %n блок</numerusform>
            <numerusform>Запланировать %n блока</numerusform>
            <numerusform>Запланировать %n блоков</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>Пропускает %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>Начинается %1 (сейчас %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Заблокировать</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Заблокировать %1</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Блок «занят»</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>Время фокусировки · отклоняет новые приглашения</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Перенести на %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>Другое время…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Автоматически запускать Pomodoro</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Когда</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>Не удалось очистить историю фокусировки. Ничего не удалено; повторите попытку.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>Ещё %n событие на весь день</numerusform>
            <numerusform>Ещё %n события на весь день</numerusform>
            <numerusform>Ещё %n событий на весь день</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>, весь день</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>Указать место работы</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>Указать место работы на %1</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>Не отправлять</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>Гости могут получить письмо о новом времени. Этот вопрос задаётся один раз, пока событие открыто.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>Уведомить гостей?</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>Отправить обновления</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>Все события серии</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Применить изменения только к этому повторению или ко всем событиям серии? Серия сохраняет свой календарный день; переносятся только изменённое время и длительность.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>Ожидает ответа</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>Своя ссылка</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>Своя ссылка…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Возможно</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Организатор</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Ответить на повторяющееся событие</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Только это событие</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Это повторяющееся событие</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
</context>
<context>
    <name>InspectorLengthPopup</name>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 часа</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 мин</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 приглашает вас на %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Новое приглашение</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Кто-то</translation>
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
            <numerusform>%n повторение, %1</numerusform>
            <numerusform>%n повторения, %1</numerusform>
            <numerusform>%n повторений, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>От: %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Игнорировать все</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Игнорируемые</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>Нет игнорируемых приглашений</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>Нет приглашений, ожидающих ответа</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>Показать ещё (%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>Не игнорировать</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>Вид на 5 дней</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>Вид на 7 дней</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>Все сочетания клавиш</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Вид дня</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Изменить событие</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>Меньше сочетаний клавиш</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Время фокусировки</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Перейти к дате</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Вид месяца</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Новое событие</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Следующий диапазон</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>Предыдущий диапазон</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>Поделиться свободным временем</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Виды</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Вид недели</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>Подключите профилировщик, затем откройте интерфейс календаря.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>Автоматическая синхронизация, push-уведомления, опрос из панели и экспорт виджетов при запуске приостановлены в этом отладочном хранилище.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Календари</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>Отладка с большим набором данных готова</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>Открыть интерфейс календаря</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Повторяющиеся</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>загрузка</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>Это повторение «%1» можно изменить отдельно после синхронизации календаря. Чтобы изменить все повторения, откройте первое событие серии.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>Не удалось обновить календарь. Повторить</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>Подключите учётную запись Google, чтобы добавить календарь.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>Импорт .ics</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>Открытие календаря…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu не удалось открыть ваш календарь.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu всё ещё открывает ваш календарь.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu перемещает повреждённые данные календаря в сторону, где они и остаются, и начинает с пустыми данными календаря. Ваши календари Google вернутся при следующей синхронизации; изменения, ещё не отправленные в Google, останутся только в отложенном файле.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>Восстановить последнюю резервную копию</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>Начать заново…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>Начать с пустыми данными календаря?</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>Вид месяца пока не входит в эту сборку. Переключитесь на вид дня или недели, чтобы увидеть события.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить попытку</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>Учётная запись Google не подключена</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>Заблокировать %n событие?</numerusform>
            <numerusform>Заблокировать %n события?</numerusform>
            <numerusform>Заблокировать %n событий?</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>Заблокировать все</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Копировать сведения</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>Скопировать сведения о событии в другую учётную запись?</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>Блокирующие события в «%1» (%2) будут показывать название, место и заметки. Их сможет прочитать любой, кто видит этот календарь.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>Будет создано %n новое событие в «%1».</numerusform>
            <numerusform>Будет создано %n новых события в «%1».</numerusform>
            <numerusform>Будет создано %n новых событий в «%1».</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>Найти время</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>На сегодня событий нет!</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>заканчивается</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>окончание через %1 ч %2 мин</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>окончание через %1 мин</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>через %1 ч %2 мин</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>через %1 мин</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>через &lt;1 мин</translation>
    </message>
    <message>
        <source>now</source>
        <translation>сейчас</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>Добавьте дату или время, например «завтра 19:00»</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>Подключите учётную запись Google, чтобы добавлять события.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Новое событие</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>Новое событие — Обед завтра в 12:00</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu всё ещё открывает хранилище календаря. Повторите попытку через минуту.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>Нет предстоящих событий</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>, весь день</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Отметить как невыполненное</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Отметить как завершённое</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>Место работы, %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Написать участникам</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>Подключиться к звонку</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Возможно</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>Новое приглашение</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>Опаздываю (5 мин)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>Отложить на 15 мин</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Отложить на 5 мин</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Пора выходить</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>Предстоящий звонок</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Предстоящее событие</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%1 из %n календаря</numerusform>
            <numerusform>%1 из %n календарей</numerusform>
            <numerusform>%1 из %n календарей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n календарь</numerusform>
            <numerusform>%n календаря</numerusform>
            <numerusform>%n календарей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>Остался %n шаг</numerusform>
            <numerusform>Осталось %n шага</numerusform>
            <numerusform>Осталось %n шагов</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Несколько анонимных счётчиков (без IP-адреса, учётной записи и данных календаря). По умолчанию выключено.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>Добавьте календарь</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>Продолжая, вы соглашаетесь с %1.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>Проверка приглашений</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Выберите, чем Orvu будет вам помогать. Эти настройки можно изменить позже.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>Подключите Google Calendar на боковой панели, чтобы видеть и добавлять события. Выберите, чем Orvu будет вам помогать; эти настройки можно изменить позже.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>Подключитесь один раз, чтобы увидеть свои события и начать работу.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>Подключите учётную запись — и всё готово.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>Подключение к Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Доступ к контактам выключен</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>Продолжить как %1</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Продолжить с учётной записью Google</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Продолжить с Google</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Отчёты о сбоях и зависаниях без учётной записи, имени устройства и данных календаря. По умолчанию выключено.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>Не пропускайте предстоящие события.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>Загрузка календарей</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>Включите доступ к контактам в настройках.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>Включите уведомления для Orvu в настройках.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>Более быстрые обновления календаря</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>Более быстрые обновления календаря</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>Поиск людей в приложении «Контакты».</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Получайте изменения из Google сразу.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Учётная запись Google</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google уведомляет наш сервер, чтобы разбудить ваш компьютер. События синхронизируются напрямую с Google.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Токены входа Google хранятся на вашем устройстве.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>Поиск ваших календарей</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Напоминания о встречах</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>Без IP-адреса, данных учётной записи и календаря. По умолчанию выключено.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>Без данных учётной записи и календаря. По умолчанию выключено.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>Ни один календарь не подключён</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Уведомления выключены</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть параметры</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Отправлять отчёты о сбоях</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>Ход настройки</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Отправлять анонимную статистику использования</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>Показывать напоминания и изменения приглашений на этом устройстве.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Пропустить пока</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Что-то пошло не так.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>Обновление календаря не завершилось. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить попытку</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>Просматривайте события календаря и управляйте ими.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Добро пожаловать в Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>Можно также пропустить этот шаг и пользоваться Orvu без учётной записи.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>Эти настройки можно изменить позже.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>Ваш Google Calendar — как дома на рабочем столе.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>Ваш Google Calendar.
Как дома на рабочем столе.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>Календарь готов</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu не удалось завершить подключение вашей учётной записи Google. Повторите попытку.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu не удалось выйти из %1. Локальные данные календаря этой учётной записи не удалены. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu удалил %1 с этого компьютера, но не смог сообщить Google, чтобы тот закрыл ему доступ к учётной записи. Вы можете удалить доступ Orvu в настройках безопасности своего аккаунта Google.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu вышел из %1, но не смог удалить локальные данные календаря этой учётной записи. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>Вход отменён.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>В этой копии Orvu ещё не настроен вход через Google. Чтобы подключить Google Calendar, добавьте собственный клиент Google в разделе «Параметры › Учётные записи».</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>Похоже, компьютер не в сети. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>Вы не приглашены на %1, поэтому Orvu нечего ответить.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>У события %1 нет ссылки для подключения к встрече.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Принято</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Добавить задачу</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>Добавьте адрес электронной почты для %1, чтобы пригласить этого человека.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Календари</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>Изменение параметра «Весь день» для всей повторяющейся серии пока не поддерживается. Изменения не сохранены.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Подтверждено</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Создать событие</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>Создать это событие и пригласить гостей?</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>Удалить это событие из Orvu?</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Событие добавлено в Orvu.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Подключиться к встрече</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Возможно</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>Есть несколько списков задач с названием %1. Укажите его учётную запись или идентификатор списка.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>К Orvu не подключена ни одна учётная запись Google.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>В Orvu открыто быстрое добавление.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>Открытие встречи.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu может ответить на приглашение только значением «accepted», «declined» или «tentative», но не %1.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu может изменить это событие или всю серию. Выберите один из вариантов.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>При автоматизации Orvu может удалять только одно событие за раз. Чтобы изменить всю серию, откройте Orvu.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu может повторять событие ежедневно, еженедельно, ежемесячно или ежегодно. Другие правила повторения не поддерживаются.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu не может добавлять в Google Tasks изображения, теги, URL-адреса, флажки, повторения, разделы или триггеры по местоположению.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>Orvu не может добавлять события в этот календарь. Выберите календарь, который вы можете изменять.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>При автоматизации Orvu не может изменять события такого типа. Чтобы изменить его, откройте Orvu.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>Orvu не может удалить %1: его календарь доступен вам только для чтения.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>При автоматизации Orvu не может перенести повторяющуюся серию в другой календарь. Чтобы перенести её, откройте Orvu.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu не удалось выполнить этот запрос.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu не удалось найти дату или название в %1.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu не удалось сохранить событие.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu не удалось сохранить событие: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu не удалось сохранить задачу: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu не удалось передать рабочему столу ссылку на встречу %1.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu не удалось загрузить повторяющуюся серию. Изменения не сохранены.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu не удалось сохранить событие.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>В Orvu нет события с идентификатором %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>В Orvu нет списка задач с названием %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>В Orvu нет списка задач, в который можно это добавить.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>В Orvu нет доступного для записи календаря с названием %1.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>В Orvu нет доступного для записи календаря, в который можно это добавить.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu всё ещё открывает хранилище календаря. Повторите попытку через минуту.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>Orvu нужно название места или адрес.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Быстрое добавление</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Ответить на приглашение</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>Ответ сохранён в Orvu.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Показать моё свободное время</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>Укажите и идентификатор списка задач, и адрес электронной почты подключённой к нему учётной записи.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Начать фокусировку</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Задача добавлена в Orvu.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Списки задач</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Под вопросом</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>Этого события больше нет в Orvu.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>Событие должно заканчиваться после начала.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>У события должно быть название.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>Правило повторения относится ко всей серии. Чтобы изменить его, выберите все события серии.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>Задача сохранена, но Orvu не удалось передать её обратно автоматизации.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>События на сегодня</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Предстоящие события</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>Обновить это событие и уведомить гостей?</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>Вы не можете изменить это событие. Изменять его может только организатор.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>этот гость</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1 (приглашение)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Добавить задачу</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>Также нарисовать карточку ответа в файле PNG</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>Также показать ответ в виде уведомления на рабочем столе</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>Также показать фразу дня в виде уведомления на рабочем столе (с кнопками карточки, когда Orvu запущен)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>Ответить для указанного момента (ISO 8601 с часовым поясом), а не для текущего</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Orvu получил запрос показать своё окно.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Orvu получил запрос показать событие.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Календари</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Создать событие в календаре</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>Создаёт событие в Orvu с гостями, правилом повторения или местом</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Удалить событие</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>Рисовать PNG с N пикселями на точку (от 1 до 4; по умолчанию 1)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>Рисовать PNG в тёмных цветах</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>Рисовать кнопки карточки в PNG</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Срок — сегодня</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>Завершить список параметров</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>Код выхода: 0 — выполнено, 1 — ошибка (в том числе если Orvu не запущен), 2 — неверное использование.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>Свободное время</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>Выполнить без подтверждения</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Подключиться к встрече</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Показать список календарей (из последних сохранённых Orvu данных; работает при закрытом Orvu)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>Нет событий, соответствующих «%1».</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>Нет сохранённого события с идентификатором %1.</numerusform>
            <numerusform>Нет сохранённых событий с идентификаторами %1.</numerusform>
            <numerusform>Нет сохранённых событий с идентификаторами %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>Нет предстоящих событий.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Ничего не изменено.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Открыть событие</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Открыть Orvu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu не ответил вовремя.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu дал ответ, который этот orvu-cli не может прочитать.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu не запущен.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>Выводить результаты в формате JSON, ошибки — как объект ошибки JSON</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Быстрое добавление</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Ответить на приглашение</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>Запланировать событие</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Показать моё свободное время</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>Показать свободные окна на ближайшие дни</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Показать версию</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Показать эту справку</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>Показать эту справку; COMMAND --help показывает справку по команде</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Показать сегодняшние события (из последних сохранённых Orvu данных; работает при закрытом Orvu)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Начать фокусировку</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>Начать сеанс фокусировки на таймере Pomodoro</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>Остановить фокусировку</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Списки задач</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>Не удалось показать ответ в виде уведомления.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>Не удалось записать изображение в «%1» (%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>У этого ответа нет карточки, которую может нарисовать этот orvu-cli.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>У этого ответа нет карточки для рисования.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>Этот orvu-cli не умеет рисовать изображения.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Предстоящие события</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>завершить после N событий</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>завершить в этот день</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events принимает --search или идентификаторы, но не то и другое сразу</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>каждые N дней, недель, месяцев или лет</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команда не указана</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>повторять событие</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>то же, что %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>дни недели, на которые приходится еженедельное событие</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>место проведения события</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>Сервис %1 снова запросил вход в учётную запись. Войдите и повторите попытку.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>Сервис %1 не нашёл объект. Возможно, он был удалён в другом месте.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>Сервис %1 не принял изменение.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>Сервис %1 не ответил вовремя. Повторите попытку через минуту.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>Сервис %1 получает слишком много запросов. Повторите попытку через несколько минут.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>У сервиса %1 сейчас проблемы. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>Сервис %1 отклонил изменение: возможно, у вашей учётной записи нет на это разрешения.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>Не удалось прочитать ответ сервиса %1. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>нет: %lld</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>да: %lld</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld ч</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>За %lld ч %lld мин</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld ч %lld мин</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld мин</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>За %n день</numerusform>
            <numerusform>За %n дня</numerusform>
            <numerusform>За %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n гость</numerusform>
            <numerusform>%n гостя</numerusform>
            <numerusform>%n гостей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>За %n час</numerusform>
            <numerusform>За %n часа</numerusform>
            <numerusform>За %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>За %n мин</numerusform>
            <numerusform>За %n мин</numerusform>
            <numerusform>За %n мин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>За %n минуту</numerusform>
            <numerusform>За %n минуты</numerusform>
            <numerusform>За %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n место</numerusform>
            <numerusform>%n места</numerusform>
            <numerusform>%n мест</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>За 1 день</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>За 1 час</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>За 1 минуту</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>За 1 неделю</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>За 2 дня</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>За 2 часа</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>Данные календаря записаны более новой версией Orvu. Обновите Orvu, чтобы открыть их.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>Ошибка API (%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>Данные календаря использует другая программа. Закройте её и повторите попытку.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>В момент начала события</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>Ошибка аутентификации: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>Ожидает ответа</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Банановый</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>Базилик</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>Черничный</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Цвет календаря</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>Ошибка данных: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Фламинго</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Время фокусировки</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Виноградный</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Графитовый</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>Объект тем временем был изменён в другом месте. Повторите попытку после следующей синхронизации.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Лавандовый</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Возможно</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Ошибка сети: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu не удалось подключиться к %1. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu не удалось отправить это изменение в %1. Повторите попытку после следующей синхронизации.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Не удалось обновить данные календаря для этой версии Orvu. Повторите попытку.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Orvu не отправил запрос, так как серверу, указанному для Google, нельзя получать данные для входа в эту учётную запись.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>У Orvu нет прав на использование файла с данными календаря. Проверьте права доступа к папке данных и повторите попытку.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>Не в офисе</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Павлин</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Войдите снова.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Шалфей</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Что-то пошло не так. Повторите попытку.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>Сбой синхронизации: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Мандариновый</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>Диск заполнен. Освободите место и повторите попытку.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>Файл с данными календаря повреждён.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>Связка ключей сохранила данные входа этой учётной записи. Разблокируйте её и повторите попытку.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Томатный</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>Слишком много запросов. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>Попробуйте обновить вручную.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>Неизвестная ошибка: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Видеозвонок</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Место работы</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>Моё свободное время (%1):</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>Превышен лимит запросов. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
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
        <translation>Ранее: %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1, %2. Далее: %3 в %4.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1, %2. Сейчас: %3 до %4.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n календарь</numerusform>
            <numerusform>%n календаря</numerusform>
            <numerusform>%n календарей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n событие</numerusform>
            <numerusform>%n события</numerusform>
            <numerusform>%n событий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>%n событие сегодня</numerusform>
            <numerusform>%n события сегодня</numerusform>
            <numerusform>%n событий сегодня</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>Осталось: %n</numerusform>
            <numerusform>Осталось: %n</numerusform>
            <numerusform>Осталось: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n окно</numerusform>
            <numerusform>%n окна</numerusform>
            <numerusform>%n окон</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>%n задача на сегодня</numerusform>
            <numerusform>%n задачи на сегодня</numerusform>
            <numerusform>%n задач на сегодня</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>ещё +%1</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Добавлено в Orvu: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>Включённый календарь принадлежит учётной записи, которая больше не подключена. Откройте Orvu и подключите её снова.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>В %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>Нет доступа к %1. Откройте Orvu и снова подключите %2 или отключите этот календарь.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>Не удалось получить доступность: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>Не удалось получить полные данные о доступности.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>Не удалось учесть %1. Откройте Orvu и снова подключите эту учётную запись Google.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>Не удалось получить доступность.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>На сегодня всё</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>Фокусировка уже идёт.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>Фокусировка приостановлена.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>Фокусировка начата</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>Фокусировка начата на %n минуту.</numerusform>
            <numerusform>Фокусировка начата на %n минуты.</numerusform>
            <numerusform>Фокусировка начата на %n минут.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>Фокусировка до %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>Свободный день</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>Свободно до конца дня</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Через %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>Ближайшее свободное окно: %1, с %2 до %3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>Свободных окон по %1 мин на ближайший %n день не найдено.</numerusform>
            <numerusform>Свободных окон по %1 мин на ближайшие %n дня не найдено.</numerusform>
            <numerusform>Свободных окон по %1 мин на ближайшие %n дней не найдено.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>Учётная запись Google не подключена. Откройте Orvu, чтобы войти.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>Подходящих свободных окон не найдено.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>Сегодня нет событий со временем</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>Видимые календари не найдены. Откройте Orvu, чтобы выбрать, какие календари учитывать.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>На сегодня в календаре ничего нет.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>Одно событие сегодня: %1 в %2.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Онлайн</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Открыть Orvu</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>Откройте Orvu хотя бы раз, чтобы начать фокусировку.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>Сначала откройте Orvu, чтобы войти.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>Открыть в Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu не удалось сохранить событие.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>В Orvu нет доступного для записи календаря, в который можно это добавить.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu ещё не загрузил ваш календарь. Откройте его хотя бы раз для синхронизации.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Основной</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Снова подключите учётную запись Google этого календаря в Orvu.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Начать фокусировку</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>На сегодня всё.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>На сегодня всё. Завтра начало в %1: %2.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>Завтра %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Обновлено %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>Как называется событие?</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>Сегодня у вас нет событий со временем.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>Сейчас: %1 до %2.</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>окончание %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>с %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>запрос не выполнен</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>до %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Уже выполняется другая операция с данными.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>Данные календаря ещё не готовы.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>Подключите учётную запись календаря, прежде чем выполнять эту операцию.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Подключитесь к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu не удалось завершить синхронизацию на этом компьютере.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu не удалось сохранить изменение на этом компьютере.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>Не удалось обновить некоторые календари (%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Что-то пошло не так. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>Осталось %lld мин</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>Ещё %n событие на весь день</numerusform>
            <numerusform>Ещё %n события на весь день</numerusform>
            <numerusform>Ещё %n событий на весь день</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>Ещё %n задача</numerusform>
            <numerusform>Ещё %n задачи</numerusform>
            <numerusform>Ещё %n задач</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Просторный</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Компактный</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Очень крупный</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Время фокусировки</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Дом</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Огромный</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>Опаздываю примерно на %n минуту.</numerusform>
            <numerusform>Опаздываю примерно на %n минуты.</numerusform>
            <numerusform>Опаздываю примерно на %n минут.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Местный часовой пояс</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Новое событие</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Вставить ссылку на встречу Teams</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Вставить ссылку на встречу Zoom</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>Вставить ссылку на встречу</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>Системный шрифт</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>Написано языковой моделью на этом компьютере</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>на весь день</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>отклонено</translation>
    </message>
    <message>
        <source>free</source>
        <translation>свободно</translation>
    </message>
    <message>
        <source>location</source>
        <translation>место</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>возможно</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>нужен ответ</translation>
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
        <translation>%1% выше среднего</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>%1% ниже среднего</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>В среднем за день</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Сеанс фокусировки</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Цель: %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Следующий блок</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>Ничего не запланировано</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>На уровне среднего</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Общее время фокусировки</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>%1 мин фокусировки · %2 мин перерыва</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 мин</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Пока хватит</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Завершить блок</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>Отчёт о фокусировке…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>Меня отвлекли</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Отметить как выполненное</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>Показать в календаре</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>Пропустить фазу</translation>
    </message>
</context>
<context>
    <name>PomodoroNotificationAlerts</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 мин</translation>
    </message>
    <message>
        <source>Break Over!</source>
        <translation>Перерыв окончен!</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>Фокусировка завершена!</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Блок фокусировки завершён</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>Отличная работа! Сделайте перерыв на %1 мин.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Отметить как выполненное</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Далее: %1 в %2</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Начать перерыв</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Начать фокусировку</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>Время сосредоточиться. Впереди %n минута.</numerusform>
            <numerusform>Время сосредоточиться. Впереди %n минуты.</numerusform>
            <numerusform>Время сосредоточиться. Впереди %n минут.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%1 в %2 · свободно: %3</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>Уместится %1 мин до: %2</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Свободно до %1</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1 мин сверх времени</translation>
    </message>
    <message>
        <source>&lt;1 min</source>
        <translation>&lt;1 мин</translation>
    </message>
</context>
<context>
    <name>PomodoroWidgetModel</name>
    <message>
        <source>%1 left</source>
        <translation>Осталось: %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>Осталось перерыва: %1, окончание в %2</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>Осталось фокусировки: %1, окончание в %2</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 сверх времени</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — выполнено?</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>Вернуться к фокусировке</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Перерыв окончен</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Пока хватит</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>Окончание в %1 — далее: %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Фокусировка завершена</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Отметить как выполненное</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>Сейчас · приостановлено</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Приостановлено · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>Приостановлено · блок всё равно закончится в %1</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>Приостановлено, осталось перерыва: %1</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>Приостановлено, осталось фокусировки: %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>Готовы вернуться?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Начать перерыв</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Начать фокусировку</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>До %1 · раунд %2 из %3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>До %1 · затем перерыв %2 мин</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>До %1 · затем фокусировка %2 мин</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>Что дальше?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Не разрешать</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu может подсказывать гостей и показывать их фотографии из выбранной вами адресной книги. Карточки остаются на этом компьютере.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>Использовать адресную книгу?</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>Календарь: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Пересекается с %1</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>Пересекается с %1 +%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>Не удалось разобрать — нажмите Ctrl+Shift+Return, чтобы открыть полный редактор</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>Копировать отчёт</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Экспериментальное</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Экспортировать отчёт</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu не удалось записать файл. Проверьте, что папка по-прежнему существует и что вы можете сохранять в неё файлы, затем повторите попытку.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Обычный текст (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>Запись отзывчивости</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартные</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>Не удалось сохранить отчёт</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>Отрисовка недели:</translation>
    </message>
</context>
<context>
    <name>RightSidebar</name>
    <message>
        <source>Agenda</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Customize in Settings…</source>
        <translation>Настроить в параметрах…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>Перетащите, чтобы дать виджету больше места</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>Перетащите для изменения размера · двойной щелчок выравнивает</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>Скрыть виджет</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Переместить виджет</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>Нет включённых виджетов</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>Изменить размер виджетов</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>Этот виджет уже в самом низу.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>Этот виджет уже в самом верху.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>Поиск выполнен с %1 по %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>весь день</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>Ранее: %1</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>Ещё %1</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Блок фокусировки</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Заметки: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Видеозвонок</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>на весь день</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>ежедневно, ещё %1</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>отклонено</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>раз в 2 недели, ещё %1</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>возможно</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>ежемесячно, ещё %1</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>нужен ответ</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>еженедельно, ещё %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>Напоминания о событиях, приглашениях и времени выхода.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Календари</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>Сеансы фокусировки, перерывы и режим фокусировки рабочего стола.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Какие календари показывает Orvu и с какими параметрами создаются новые события.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>Ваши списки задач и то, как задачи показываются в календаре.</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Подключить Google Calendar</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>Здесь появятся подключённые календари.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>Не удалось подключить Google Calendar</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>Завершите вход в Google в браузере. Когда закончите, Orvu продолжит здесь.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Учётная запись Google не подключена</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>Ожидание входа…</translation>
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
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Изменить время…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>В демонстрационном режиме показаны вымышленные задачи: их нельзя открыть в Google Tasks.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Блок фокусировки</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google ещё не создал страницу этой задачи в Google Tasks.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Отметить как выполненное</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Отметить как невыполненное</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Отметить как завершённое</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>Переместить задачу</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Открыть блок</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Открыть задачу</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Открыть в Google Tasks</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Удалить блок</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Удалить время</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Задать время…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>Время задачи</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Не удалось сохранить время «%1».</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Это время хранится в Orvu. Google Tasks хранит только даты.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>Это время хранится только в Orvu. Google Tasks хранит лишь дату, поэтому везде в других местах задача по-прежнему показывается на весь день.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Не удалось сохранить «%1», поэтому в Google ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>Не удалось отправить в Google: %1. Orvu продолжает попытки.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>Изменение задачи</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Не удалось сохранить время «%1».</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Не удалось сохранить «%1», поэтому в Google ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>Ещё %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>На сегодня: %n</numerusform>
            <numerusform>На сегодня: %n</numerusform>
            <numerusform>На сегодня: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>Наверстать: %n</numerusform>
            <numerusform>Наверстать: %n</numerusform>
            <numerusform>Наверстать: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Добавить задачу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>Наверстать</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Изменить время…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>Не удалось добавить задачу.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Удалить эту задачу?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>Блок фокусировки </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Сосредоточиться на этой задаче</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Отметить как выполненное</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Отметить как невыполненное</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Отметить как завершённое</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Переместить…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Без даты</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Сроков нет</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Открыть блок</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Открыть в Google Tasks</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Запланировать…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Задать время…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Начать сейчас</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Остановить блок фокусировки</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>Сейчас не удалось прочитать ваши задачи. Orvu попробует снова.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>с %1</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>с сегодняшнего дня</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>со вчерашнего дня</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%1 мин до %2 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Пора выходить</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>Дорога до %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>Создать событие</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Удалить событие</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>Удалить повторяющееся событие</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>Удалить это и последующие</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Изменить событие</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Изменить задачу</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>Изменить это и последующие</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Переместить событие</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 и %2 пересекаются в %3</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>Событие на весь день</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>Окончание через %1 мин</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>Окончание через %1 мин — далее: %2 в %3</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>Конфликт в расписании</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>Начало через 1 минуту — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>видеозвонок</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>ещё +%n</numerusform>
            <numerusform>ещё +%n</numerusform>
            <numerusform>ещё +%n</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>Сегодня нет событий</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>Завтра нет событий</translation>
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
        <translation>ВЕСЬ ДЕНЬ</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>ЗАВТРА</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>Подключиться</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>Календарь на месяц с предстоящими событиями внизу.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Отчёт о фокусировке</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>Месяц + расписание</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>События на сегодня и завтра с первого взгляда.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>Время фокусировки за сегодня, ваша цель и следующий блок фокусировки.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>Время фокусировки за эту неделю или за сегодня с первого взгляда.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>Откройте Orvu хотя бы раз, чтобы загрузить календарь.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>Видеозвонок</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>Календарь, который помогает планировать, сосредотачиваться и доводить дела до конца.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>О программе Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Сборка</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Адрес электронной почты</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>Приглашения, отправленные на эти адреса, считаются вашими.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>Другие адреса электронной почты %1</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>Удалить адрес</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>Демонстрационные учётные записи нельзя удалить</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Отображаемое имя</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>Выдать новые разрешения Google, которых не хватает этой учётной записи</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Переподключить</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Удалить учётную запись</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>Удаление учётной записи</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>Переименовать учётную запись</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Сохранить имя</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>Учётная запись удалена</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>Учётная запись и данные удалены</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Добавить учётную запись</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>Сначала подключите учётную запись Google.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>Не удалось удалить учётную запись и данные</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>Не удалось удалить учётную запись</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>Удалить учётную запись и данные</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>Удалить учётную запись и данные…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>Удалить учётную запись и данные?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>В демонстрационном режиме показаны вымышленные учётные записи: добавить учётную запись нельзя.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>В демонстрационном режиме показаны вымышленные учётные записи: удалять нечего.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Учётные записи Google</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>Вход через Google ещё не настроен: добавьте ниже собственный клиент Google.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>Нет подключённых учётных записей</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu подключается напрямую к API Google Calendar, Zoom и Microsoft Graph. Ваши учётные данные надёжно хранятся в связке ключей.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu вышел из всех учётных записей и удалил данные календаря, хранившиеся на этом компьютере.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu выйдет из %1 и удалит локальные данные календаря этой учётной записи с этого компьютера. Из Google Calendar ничего не будет удалено.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu выйдет из всех подключённых учётных записей, отзовёт свой доступ к вашим учётным записям Google и удалит все данные календаря, хранящиеся на этом компьютере. Несинхронизированные изменения будут потеряны. Из Google Calendar ничего не будет удалено.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Удалить учётную запись</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>Удалить учётную запись?</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>Запросить удаление данных, хранящихся на наших серверах</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>Собственный клиент Google</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>Встречи Zoom</translation>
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
        <translation>Добавить часовой пояс</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>Переместить часовой пояс вниз</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>Переместить часовой пояс вверх</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>Удалить часовой пояс</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>Показывает сведения о событии</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Запланировать блок фокусировки</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>Календари</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>Настроить расписание</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Диапазон дат</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>Откройте Orvu хотя бы раз, чтобы здесь появился список ваших календарей.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>Показывать события на весь день</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>Недоступный календарь</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>Если ничего не отмечено, виджет показывает все календари.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>Показывает сведения о событии</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Запланировать блок фокусировки</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaLargeLayout</name>
    <message>
        <source>Agenda</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Ничего не запланировано</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMediumLayout</name>
    <message>
        <source>Agenda</source>
        <translation>Расписание</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMoreRow</name>
    <message>
        <source>Open in Day view</source>
        <translation>Открыть в виде дня</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>Сеанс фокусировки</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>Нет событий</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>Классический</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Современный</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu не может использовать ваше местоположение, поэтому не может подсказать, когда выходить на события. Разрешить Orvu доступ к местоположению можно в параметрах конфиденциальности системы.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>Время в пути недоступно</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n гость</numerusform>
            <numerusform>%n гостя</numerusform>
            <numerusform>%n гостей</numerusform>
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
        <translation>Microsoft не настроен в этой установке.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>Zoom не настроен в этой установке.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>Добавьте гостя, чтобы увидеть его занятость.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Доступность</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>Невозможно проверить доступность без подключённой учётной записи.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>Не удалось определить день для проверки.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>Все обязательные участники свободны</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>Серые полосы означают, что календарь этого человека вам не виден.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>Загрузка доступности…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>Сегодня в рабочие часы нет времени, удобного для всех.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Предлагаемое время</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>необязательно</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>заняты необязательные гости: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>Не удалось улучшить — показан исходный список</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Получение…</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>Составить список свободного времени</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>Составить список свободных окон, чтобы поделиться им</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>Минимальное окно</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Учётная запись Google не подключена</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>В выбранном диапазоне свободных окон не найдено.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Улучшить</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Улучшенный</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Улучшение…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>Поделиться свободным временем</translation>
    </message>
    <message>
        <source>To</source>
        <translation>По</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ Скопировано!</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>Заблокировать событие в «%1»</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>Включить подробности</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>Показывать как «занят»</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>Вы можете показывать другим только «Занят» или все сведения о событии.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>ещё +%1</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>на весь день</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarSettingsListModel</name>
    <message>
        <source>Agenda</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>Напоминания из календаря %1</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>Разрешить напоминания о событиях из этого календаря.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>Показывать %1 в расписании</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>Показывать %1 в системном лотке</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>Показывать события этого календаря в расписании на боковой панели.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>Показывать события этого календаря в системном лотке.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>Синхронизировать %1 в Orvu</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Системный лоток</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>Включите синхронизацию в Orvu, чтобы изменить этот параметр.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>Использовать в Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>Изменений, ожидающих отправки в Google: %1</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 изменение ожидает отправки в Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>Загрузка истории…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Сбой синхронизации</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>Нажмите, чтобы закрыть</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>Ваши изменения хранятся на этом компьютере и будут отправлены в Google, когда он станет доступен.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>Не удалось прочитать настройки из Google. Возможно, учётной записи нужно снова выдать разрешения для Orvu.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>В Google Calendar установлен пояс %1, а на этом компьютере — %2. Orvu следует настройке компьютера.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>Сейчас не удалось прочитать ваши календари. Orvu попробует снова.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12-часовой (AM/PM)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24-часовой</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 дня</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 дней (пн–пт)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>Добавлять Google Meet в новые события</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>Параметры календаря по умолчанию</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Вид календаря</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Календари</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>Длительность события по умолчанию</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>Затемнять прошедшие события</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>Отклонённые вами события остаются в сетке, затемнённые и зачёркнутые.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Фильтр:</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Hours shown at a time</source>
        <translation>Сколько часов видно одновременно</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Импортировать настройки из Google</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>Приглашения и отклонённые</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>Сохранять положение на временной шкале при переходах</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>Ручной масштаб</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понедельник</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>Новые события создаются в</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>Календари ещё не синхронизированы</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Нет календарей с правом изменения</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>Сведение пальцев на календаре возвращает ручной масштаб.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>Задайте параметры календаря по умолчанию, настройте вид календаря и выберите, где используется каждый календарь.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>Показывать отклонённые события</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>Показывать приглашения, ожидающие ответа</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Показывать номера недель</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Воскресенье</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Часовые пояса</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Временная шкала</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>Начало недели</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>Дни в виде недели</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>Контакты на этом компьютере</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Контакты Google</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Выберите любое время не ранее чем за четыре недели до события.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Своё напоминание</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>Сбросить курсоры синхронизации и заново загрузить все календари из Google. Локальные события останутся на месте.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Каждую %n минуту</numerusform>
            <numerusform>Каждые %n минуты</numerusform>
            <numerusform>Каждые %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>Получить последние изменения календарей и событий.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>Принудительно пересинхронизировать все календари</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>Последнее действие выполнено</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Последняя успешная синхронизация</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>Обновления в реальном времени с резервной проверкой каждые 30 минут</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Ещё не синхронизировано</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>Будет удалена только локальная копия ваших событий. Из Google Calendar ничего не будет удалено. Учётные записи, настройки и отклонённые приглашения сохранятся. Затем Orvu выполнит полную синхронизацию и заново запланирует предстоящие напоминания.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu обновит недавние и предстоящие события для календарей, активных в Orvu.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>Перестроить кэш</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>Перестроить локальный кэш календаря</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>Перестроить локальный кэш календаря?</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>Перестройка кэша…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>Перестройка…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>Перестроить…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Обновить недавние и предстоящие события для календарей, активных в Orvu.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>Перезагрузить историю событий</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>Перезагрузить историю событий?</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>Перезагрузить историю</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>Перезагрузка истории…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>Перезагрузка…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>Перезагрузить…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>Заменить локальную копию событий, затем выполнить полную синхронизацию.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>Пересинхронизация всех календарей…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>Пересинхронизация…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>Пересинхронизировать…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>Посмотрите, что известно синхронизации о каждом календаре, и скопируйте отчёт для службы поддержки.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>Синхронизация настроек</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Диагностика синхронизации</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>Интервал синхронизации</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>Синхронизация требует внимания</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Синхронизация…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>Режим обновления</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Выполняется…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Уже выполняется другая операция с данными.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>Данные календаря ещё подготавливаются.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>Подключите учётную запись календаря, чтобы выполнять операции с данными.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Подключитесь к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>Операции с данными недоступны в демонстрационном режиме.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>Завершите первоначальную настройку, прежде чем выполнять операции с данными.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>Операция с данными не завершена.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>Н%1</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>Диагностика отключена</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>Запуск тестового сбоя для диагностики</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>Тестовое зависание для диагностики завершено; проверьте %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>Запуск тестового зависания для диагностики</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>Добавить напоминание</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>Собственные напоминания заменяют стандартные напоминания календаря текущими стандартными напоминаниями и вашими добавлениями.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Другое…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Удалить напоминание</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Как в календаре</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>Автоматически отклонять встречи</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Сообщение об отказе</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>«Не беспокоить» в Google Chat</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>Новые и имеющиеся встречи</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>Только новые встречи</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Выберите любое время не ранее чем за четыре недели до события.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Своё напоминание</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Добавить описание</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Изменить описание</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>Изменить разрешения гостей</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>Разрешения гостей</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Приглашать других</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>Приглашать других · Видеть список гостей</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Изменить событие</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Список гостей</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>Добавить место</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>Добавить людей или переговорную</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>Найти время</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>Отметить как необязательного</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>Необязательный участник</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>Участники и переговорные</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Переговорные</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n повторение</numerusform>
            <numerusform>%n повторения</numerusform>
            <numerusform>%n повторений</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>После…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Собственное правило из Google сохранено</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Другое…</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Дата окончания</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Каждый день</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Каждый месяц</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Каждую неделю</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Каждый год</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Повторения</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>В дату</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Дни повторения</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Видимость по умолчанию</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободен</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Закрытое</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Открытое</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>Добавить видеоконференцию</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Подключить Microsoft (работа/учёба)</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>Подключите рабочую или учебную учётную запись Microsoft для %1, чтобы автоматически создавать и синхронизировать встречи Teams.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Подключить Zoom</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>Подключите Zoom для %1, чтобы автоматически создавать и синхронизировать встречи Zoom.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>Ссылка на встречу</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>Выбрать место</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Название места</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Название офиса (необязательно)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>Все события</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>Не уведомлять</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>Уведомить участников об изменении времени?</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>Уведомить участников об этом изменении?</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>Уведомить участников об удалении?</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>Отправить + сообщение…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>Отправить уведомления</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>Это и последующие события</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Только это событие</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Это повторяющееся событие</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>Описание события</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Показать меньше</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Показать ещё</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>Подготовка краткого содержания описания события</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>Вкратце</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Подключиться к звонку %1</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>Идентификатор встречи</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Код доступа</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>Также в: %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>Заблокировано в: %1</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Создано: %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>Отклоняет имеющиеся и новые конфликты</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>Отклоняет новые конфликты</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Не беспокоить</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>Не отклоняет конфликты</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Время фокусировки</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Из Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>Открыть в Gmail</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>Открыть источник</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Не в офисе</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>Повторяющееся событие</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Место работы</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>ещё +%1</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Показать меньше</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>Все события серии</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Ответить на повторяющееся событие</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Только это событие</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>Ответить «%1» на приглашение</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>Пойдёте?</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>Добавить дату</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Добавить время</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>Все события серии</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Применить изменения только к этому повторению или ко всем событиям серии? Серия сохраняет свой календарный день; переносятся только изменённое время и длительность.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Подключить Google Calendar</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>Подключите учётную запись Google, чтобы добавлять события</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Не удалось обновить серию</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Видимость по умолчанию</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Изменить событие</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>Изменить параметры календаря и события</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Изменить дату и время</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>Часовой пояс окончания</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Время фокусировки</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Из Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks хранит только дату. Задайте задаче время в Orvu с помощью её метки в сетке.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Другие параметры</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Новое событие</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>Списков задач пока нет</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Не в офисе</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Закрытое</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Открытое</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>Изменения повтора и окончания относятся ко всей серии. Выберите «Все события серии» или отмените действие и верните прежнее правило повторения.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Требуется учётная запись Google Workspace</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>Часовой пояс начала</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Только это событие</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Это повторяющееся событие</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Место работы</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Место работы</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>Добавить название</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>Добавьте название или опишите событие</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>Заполнено: %1</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>Сведения о событии заполнены из описания. Можно отменить.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>Заполнение: %1…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Нажмите Return, чтобы заполнить сведения</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Нажмите Return, чтобы заполнить сведения о событии по названию</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>Восстанавливает значения, бывшие до применения описания</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>календарь</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>дата и время</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>гости</translation>
    </message>
    <message>
        <source>location</source>
        <translation>место</translation>
    </message>
    <message>
        <source>title</source>
        <translation>название</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>видеозвонок</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>Открыть %1 на карте</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>Часовой пояс</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>Все часовые пояса</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>Подходящих часовых поясов нет</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Рекомендуемые</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>Поиск города или часового пояса</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>Отдельный часовой пояс окончания…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>Перетащите по дням, чтобы запланировать фокусировку</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Чат: не беспокоить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>Новые блоки фокусировки</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>В этом диапазоне нет свободного времени</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Автоматически запускать Pomodoro</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanHost</name>
    <message>
        <source>Stop planning Focus time</source>
        <translation>Прекратить планирование фокусировки</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>По календарю</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>%1 перерыва</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>%1 фокусировки</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>На %1% выше среднего за 7 дней</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>На %1% ниже среднего за 7 дней</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Перерывы</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>Возвратов: %1×</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>В среднем за день</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Отвлечения</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>Среднего за 7 дней пока нет</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Нет календаря</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>Как в среднем за 7 дней</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>Сеансы с этого компьютера.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>Сеансы с ваших устройств.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Выполнено задач</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Общее время фокусировки</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSettingsTab</name>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>A hook is not yours or is writable by others</source>
        <translation>Скрипт принадлежит не вам или доступен для записи другим</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>Блокируемые категории</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>Продолжительность сеанса фокусировки и перерыва.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Очистить историю…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>Очистить историю фокусировки</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>Очистить историю фокусировки?</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>Удалён %n сеанс.</numerusform>
            <numerusform>Удалено %n сеанса.</numerusform>
            <numerusform>Удалено %n сеансов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>Не удалось очистить историю фокусировки</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>Не удалось открыть папку скриптов</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Цель на день</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>Синхронизация фокусировки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>Скрипты найдены</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>Скрипты отсутствуют</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>Как создать два скрипта</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>Вместо «~15 мин».</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>Поддерживает одинаковые сеансы фокусировки на ваших компьютерах через папку, которую программа синхронизации делает общей для них.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Покинуть</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>Покинуть…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>Минуты фокусировки и перерыва. Можно изменить, пока таймер не запущен.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>Вкл., через «%1»</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Открыть папку скриптов</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu не удалось создать папку для своих скриптов.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Приостановка Orvu завершает сеанс Raycast; возобновление начинает новый.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>Категории Raycast для блокировки через запятую. Оставьте пустым, чтобы использовать настройки Focus в Raycast.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>Удаляет сеансы фокусировки из отчёта о фокусировке и из виджетов на всех ваших устройствах.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Ритм</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Настроить…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>Точное время</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Запускать Focus в Raycast вместе с фокусировкой Orvu</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>Прекратить синхронизацию сеансов фокусировки?</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>Синхронизация между компьютерами</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>Синхронизация недоступна</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронизировано</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>Системная фокусировка</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>Время фокусировки, которое вы хотите набирать каждый день. Виджет фокусировки показывает ваш прогресс.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>Синхронизация в «%1» была начата заново на другом компьютере. Покиньте её, затем присоединитесь с новым кодом настройки.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>Этот компьютер забудет ключ папки. Папка и другие ваши компьютеры сохранят свои сеансы; вы можете снова присоединиться с помощью кода настройки.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>У этого компьютера нет ключа для «%1». Покиньте синхронизацию, затем присоединитесь с помощью кода настройки.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>Через «%1»</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>Включать режим фокусировки во время сеансов фокусировки</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>Ожидание, пока программа синхронизации доставит «%1»</translation>
    </message>
    <message>
        <source>social, gaming</source>
        <translation>например, social, gaming</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSyncSetupDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>Выберите папку, которую программа синхронизации поддерживает одинаковой на всех ваших компьютерах. Orvu хранит в ней сеансы фокусировки, зашифрованные ключом, известным только вашим компьютерам.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>Выбор синхронизируемой папки</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Папка: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>Присоединиться к синхронизации фокусировки другого компьютера</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Папка не выбрана</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu не удалось сохранить ключ в связке ключей. Разблокируйте связку ключей и повторите попытку.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu не удалось настроить синхронизацию фокусировки в этой папке. Проверьте, что папка доступна для записи, а связка ключей разблокирована, затем повторите попытку.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>Настроить синхронизацию фокусировки</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Код настройки</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>Начать новую синхронизацию фокусировки в этой папке</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>Начать заново в этой папке</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>Синхронизировать сеансы фокусировки через папку</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>В этой папке уже есть синхронизация фокусировки: если начать заново, она будет сброшена на всех компьютерах.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>В этой папке ещё нет синхронизации фокусировки. Начните её на другом компьютере или подождите, пока программа синхронизации доставит папку сюда.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>Этот код настройки не подходит к синхронизации фокусировки в этой папке. Проверьте код и повторите попытку.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>Введите этот код на каждом из остальных ваших компьютеров, чтобы присоединиться. Он показывается только сейчас: скопируйте или запишите его, прежде чем закрыть это окно. Утерянный код восстановить нельзя; в этом случае синхронизацию придётся начать заново.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>Ваш код настройки</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Несколько анонимных счётчиков (без IP-адреса, учётной записи и данных календаря). По умолчанию выключено.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>Применять тему программы к виджетам</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Как выглядит Orvu и как он отображается в системном лотке и на значке программы.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Отчёты о сбоях и зависаниях без учётной записи, имени устройства и данных календаря. По умолчанию выключено.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>Настроить правую боковую панель</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Настроить…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>Подсказки гостей и аватары всегда используют ваши контакты Google. Выключите этот параметр, чтобы Orvu не обращался к системной адресной книге.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Значок</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>Если дата и обратный отсчёт выключены, Orvu не показывается в системном лотке.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu не удалось изменить свою запись автозапуска. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu поддерживает этот значок в актуальном состоянии, даже когда закрыт.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu показывает этот значок, пока открыт. Когда Orvu закрыт, рабочий стол показывает значок «Современный».</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>Напоминания приходят, даже когда ни одно окно Orvu не открыто.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>Перезапустите Orvu, чтобы применить смену языка.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>Правая боковая панель</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Запускать в фоне при входе в систему</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Отправлять отчёты о сбоях</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Отправлять анонимную статистику использования</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>Показывать Orvu в системном лотке</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>Обратный отсчёт до следующего события</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>День недели и дата</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>Название события с обратным отсчётом</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>Сегодняшняя дата на значке программы</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартные</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Размер текста</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>Системный лоток и значок программы</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>Шрифты и язык</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>Использовать контакты с этого компьютера</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>Использовать обновления календаря в реальном времени</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>Если выключено, виджеты следуют оформлению системы. Подкрашивание рабочего стола всегда использует системные цвета для удобства чтения.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Виджеты</translation>
    </message>
</context>
<context>
    <name>orvu::GoToDatePanel</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>Идентификатор клиента заканчивается на «.apps.googleusercontent.com».</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>Секрет клиента — это от 16 до 128 букв, цифр, «-» и «_».</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Идентификатор клиента</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Секрет клиента</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Введите идентификатор и секрет клиента так, как их показывает облачная консоль Google.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu не удалось прочитать имеющиеся у вас настройки клиента, поэтому ничего не изменено.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu не удалось сохранить клиент. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu сохранил клиент, но не смог прочитать его обратно.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>Эта копия Orvu поставляется без клиента Google для входа. Вы можете использовать собственный: создайте в облачной консоли Google клиент OAuth типа «Приложение для ПК» и введите здесь его идентификатор и секрет. Orvu хранит их в ваших собственных настройках, доступных для чтения только вам.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>Использовать этот клиент</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 и ещё %Ln</numerusform>
            <numerusform>%1 и ещё %Ln</numerusform>
            <numerusform>%1 и ещё %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln запись отменяет повторения повторяющихся событий, которых нет в этом импорте; для неё ничего не добавлено.</numerusform>
            <numerusform>%Ln записи отменяют повторения повторяющихся событий, которых нет в этом импорте; для них ничего не добавлено.</numerusform>
            <numerusform>%Ln записей отменяют повторения повторяющихся событий, которых нет в этом импорте; для них ничего не добавлено.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln запись изменяет повторения повторяющихся событий, которых нет в этом импорте; она добавлена как отдельное событие.</numerusform>
            <numerusform>%Ln записи изменяют повторения повторяющихся событий, которых нет в этом импорте; они добавлены как отдельные события.</numerusform>
            <numerusform>%Ln записей изменяют повторения повторяющихся событий, которых нет в этом импорте; они добавлены как отдельные события.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>Файл обрывается посреди записи, которая не импортирована.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>Файл, который не удалось прочитать, не импортирован.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>Файл с записью больше 1 МБ не импортирован.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>Добавлено в календарь %2: %L1 из %Ln события, после чего импорт остановился.</numerusform>
            <numerusform>Добавлено в календарь %2: %L1 из %Ln событий, после чего импорт остановился.</numerusform>
            <numerusform>Добавлено в календарь %2: %L1 из %Ln событий, после чего импорт остановился.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>Добавлено в календарь %2: %L1 из %Ln события; импорт отменён.</numerusform>
            <numerusform>Добавлено в календарь %2: %L1 из %Ln событий; импорт отменён.</numerusform>
            <numerusform>Добавлено в календарь %2: %L1 из %Ln событий; импорт отменён.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>В календарь %1 добавлено %Ln событие.</numerusform>
            <numerusform>В календарь %1 добавлено %Ln события.</numerusform>
            <numerusform>В календарь %1 добавлено %Ln событий.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Файлы календаря (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Выберите календарь, который Orvu может изменять.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Подключите или включите календарь, который Orvu может изменять, и повторите попытку.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>Не удалось импортировать .ics</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>События, отмеченные как отменённые, не импортированы.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>Импортировать файл .ics</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>Файл .ics импортирован</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>Одна запись отменяет повторение повторяющегося события, которого нет в этом импорте; для неё ничего не добавлено.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>Одна запись изменяет повторение повторяющегося события, которого нет в этом импорте; она добавлена как отдельное событие.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>Импортированы только первые 10 000 событий.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu не удалось сохранить импортированные события. Повторите попытку.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>Некоторые события встречаются несколько раз; импортирована только последняя копия каждого.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>Некоторые правила повторения, напоминания или гостей не удалось импортировать.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>Эти повторяющиеся события не импортированы, так как их часовой пояс не совпадает ни с одним из известных Google Calendar: %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Не удалось прочитать этот файл.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>Этот файл не содержит поддерживаемых событий календаря.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>В этом файле есть запись больше 1 МБ — это больше, чем импортирует Orvu.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>Этот файл содержит только отменённые события, а они не импортируются.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>Этот файл больше 10 МБ — это больше, чем импортирует Orvu.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>Это повторяющееся событие не импортировано, так как его часовой пояс не совпадает ни с одним из известных Google Calendar: %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>«%1» от %2</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>Выберите, куда добавить события из этого файла .ics.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>Импортировать события календаря</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Импортировать в</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>Добавлено %L1 из %Ln события</numerusform>
            <numerusform>Добавлено %L1 из %Ln событий</numerusform>
            <numerusform>Добавлено %L1 из %Ln событий</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>Импорт событий календаря</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>Остановка после добавления текущих событий…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Добавить напоминание</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Напоминания</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>Как в календаре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Выберите любое время не ранее чем за четыре недели до события.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Другое…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>Без напоминания</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Как в календаре</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>Пойдёте?</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Чат: не беспокоить</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>Отклонять встречи</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Сообщение об отказе</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Какие</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 требует основного календаря Google Calendar с правом изменения.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Привычка</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Показывать как</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Видимость</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>Добавить время</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Изменить дату и время</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>Часовой пояс окончания</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>Часовой пояс начала</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Добавить описание</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Изменить описание</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Показать меньше</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Показать ещё</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDraftHeader</name>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>Добавить людей или переговорные</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>Найти время</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Гости</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>Гости могут</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Приглашать других</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Изменить событие</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>Предложить другое время…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Список гостей</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>Сохранено на этом компьютере. Нажмите, чтобы отправить сейчас.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>Не сохранено — повторить попытку</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Сохранение…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>Требуется название</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>Ожидание Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>Добавить место</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>Введите правильную ссылку</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>Место и видео</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorQuestionDialogs</name>
    <message>
        <source>Contacts access is off</source>
        <translation>Доступ к контактам выключен</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Не удалось обновить серию</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть параметры</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Вы можете и дальше добавлять гостей вручную или включить контакты для Orvu в параметрах.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n повторение</numerusform>
            <numerusform>%n повторения</numerusform>
            <numerusform>%n повторений</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>После…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Собственное правило из Google сохранено</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Дата окончания</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Повторения</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>В дату</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Дни повторения</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>Заголовок</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>Добавить дату</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Добавить заметки</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Удалить дату</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>Добавьте название или опишите событие</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>Название места</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Название офиса (необязательно)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks хранит только срок — его API не может записать время суток. Только что заданное время Orvu хранит на этом компьютере, поэтому в Google Calendar и на других ваших устройствах задача по-прежнему показывается на весь день.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>Время задач хранится в Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>Файл с данными вашего календаря повреждён. Orvu может восстановить последнюю резервную копию или отложить повреждённый файл и начать заново; в любом случае повреждённый файл сохраняется.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>Календари</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Приглашения</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Новое событие</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>Новое событие (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Запланировать время фокусировки</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>Запланировать время фокусировки (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>Обновить (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>Поиск (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>Показать/скрыть правую боковую панель</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>Режим просмотра</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Подключить Microsoft (работа/учёба)</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Подключить Zoom</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>Режим %1</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>ВЕСЬ ДЕНЬ</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокусировка</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Подключиться к звонку %1</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>Нет предстоящих событий</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Завершить Orvu</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Сбросить таймер</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>Перейти к следующему сеансу</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>Запуск Orvu…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Ход таймера</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Предстоящие</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>Предстоящие %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>Меню Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>Не удалось выполнить действие.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Название календаря</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Новый календарь</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>Сигнал незадолго до окончания встречи, чтобы успеть её завершить.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Добавить напоминание</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>Напоминание перед окончанием</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>Напоминания на этом устройстве</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>События на весь день</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>Приглашение, на которое вы не ответили, не вызывает напоминаний, пока вы его не примете.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>Метка на значке программы</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>Метка на значке программы сброшена. Запланированные и доставленные уведомления не удалены.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Звонки</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>Напоминания о событиях и встречах, приглашения, конфликты и метка на значке программы.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>Сбросить метку уведомлений</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>Создавать время на дорогу для событий с местом и напоминать, когда пора выходить.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Другое…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>Напоминания по умолчанию</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>Напоминания о событиях появятся, когда заработает служба уведомлений рабочего стола.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>Напоминание об окончании встречи</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Встречи</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>Нет напоминаний для событий со временем</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Служба уведомлений не запущена</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>Уведомлять о новых приглашениях</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>Уведомлять о конфликтах в расписании</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>Напоминать только о событиях, на которые вы ответили</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Удалить напоминание</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>Напоминание о событии со временем</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Время в пути</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>До пяти напоминаний. Они применяются к событиям со временем, у которых нет собственного напоминания.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>Позволяет получать напоминания только на одном устройстве.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>Для видеозвонков напоминание всегда показывается за 1 минуту.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>Не в сети — изменения синхронизируются, когда подключение восстановится.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Лицензии открытого ПО</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Завершить блок</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroExtendButton</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 мин</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minutes</source>
        <translation>
            <numerusform>Добавить %n минуту</numerusform>
            <numerusform>Добавить %n минуты</numerusform>
            <numerusform>Добавить %n минут</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>Длительность фокусировки</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>Начался блок фокусировки: %1. Переключиться?</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>Освободить</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>Освободить остаток блока?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Оставить текущее</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Переключиться</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>Блок перемещён</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>Блок удалён</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>Выберите одну из длительностей: 5/1, 15/3, 25/5 или 45/15.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>Продлить можно на %1–%n мин.</numerusform>
            <numerusform>Продлить можно на %1–%n мин.</numerusform>
            <numerusform>Продлить можно на %1–%n мин.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>Фокусировка может длиться от %1 до %n мин.</numerusform>
            <numerusform>Фокусировка может длиться от %1 до %n мин.</numerusform>
            <numerusform>Фокусировка может длиться от %1 до %n мин.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>Длительность меняется, только пока таймер остановлен.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>Таймер запущен или приостановлен.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>Нет фазы для продления.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>Пока хватит</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Фокусировка на</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>Если работа идёт хорошо, продолжайте.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>до %1</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>Перерыв</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Перерыв окончен</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Фокусировка %1 мин</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Фокусировка завершена</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Синхронизация приостановлена из-за ограничения частоты запросов Google. Возобновление через %1 с.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — отчёт об отзывчивости</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>Инспектор</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Запланировать время фокусировки</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Виджеты</translation>
    </message>
</context>
<context>
    <name>orvu::RightSidebarContentModifier</name>
    <message>
        <source>Focus report</source>
        <translation>Отчёт о фокусировке</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>Больше не спрашивать для %1</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Задачам Google Tasks, переговорным и доступности нужны разрешения, которые эти учётные записи ещё не выдали: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>Нужны новые разрешения Google</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  Нажмите, чтобы переподключить.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Проверьте написание или попробуйте другой запрос.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>Сейчас не удалось прочитать события. Orvu попробует снова.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Нет результатов для «%1»</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>Поиск событий…</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>Названия, места и заметки на год назад и вперёд.</translation>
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
            <numerusform>%n прошедшее</numerusform>
            <numerusform>%n прошедших</numerusform>
            <numerusform>%n прошедших</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n предстоящее</numerusform>
            <numerusform>%n предстоящих</numerusform>
            <numerusform>%n предстоящих</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>Прошедшие · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Показать ещё %1</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Свёрнуто</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Развёрнуто</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>Добавьте программу или скрипт с точным именем &lt;b&gt;«orvu Focus On»&lt;/b&gt;, который включает режим фокусировки.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>Добавьте второй с точным именем &lt;b&gt;«orvu Focus Off»&lt;/b&gt;, который его выключает.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>Создайте два скрипта</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>Сделайте оба файла исполняемыми и доступными для записи только вам.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Открыть папку скриптов</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>Откройте папку скриптов.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu запускает их в фоне, чтобы переключать режим фокусировки. Во время сеанса фокусировки он также включает на рабочем столе режим «Не беспокоить».</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>Свёрнуто</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Развёрнуто</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>Ниже есть ещё</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>Выберите, какие виджеты показываются на правой боковой панели и в каком порядке.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>Макет по умолчанию</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>Таймер фокусировки и перерывов с кольцом прогресса.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>Задачи Google Tasks на сегодня, с флажком для отметки.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>Скрытые виджеты сохраняют своё место, поэтому после повторного включения виджет появится там же, где был.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>Восстанавливает исходные виджеты и их порядок.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>События на сегодня и завтра с первого взгляда.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Виджеты</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsTableModel</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Курсор</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Последняя синхронизация</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Синхронизация</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Этот запуск</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>в будущем</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>только что</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>вчера</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Копировать отчёт</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>На этом компьютере не хранится ни одного календаря.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Диагностика синхронизации</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>Последняя успешная синхронизация</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Ещё не синхронизировано</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>Настройки, цвета списков задач и названия учётных записей хранятся в зашифрованном виде в синхронизируемой папке, настроенной для сеансов фокусировки, и объединяются при каждом открытии программы, поэтому они общие для всех компьютеров, присоединившихся к этой папке. Учётные записи Google остаются в связке ключей каждого компьютера: этот переключатель на них не влияет.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>Синхронизировать настройки</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Сбой синхронизации</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>Синхронизировать настройки через синхронизируемую папку</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>Синхронизируемая папка недоступна</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Актуально</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>Добавить дату</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks хранит только дату. Задайте задаче время в Orvu с помощью её метки в сетке.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Отметить как невыполненное</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Отметить как завершённое</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Не удалось сохранить «%1», поэтому в Google ничего не отправлено.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>Добавить дату</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Добавить заметки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>Удалить задачу…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Удалить задачу</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Удалить эту задачу?</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Отметить как невыполненное</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Отметить как завершённое</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Удалить дату</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задача</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>Добавить время</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Блок фокусировки</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Удалить время</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Это время хранится в Orvu. Google Tasks хранит только даты.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>Сейчас не удалось прочитать ваши списки задач. Orvu попробует снова.</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 минут</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 минут</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 минут</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 минут</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Всегда показывать</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>Длительность блока при перетаскивании на сетку</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Выберите, какие списки Google Tasks показывает Orvu, где они отображаются и что происходит с выполненными и просроченными задачами.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>Выполненные задачи</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>Хранить неделю</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>Переносить просроченные задачи на сегодня</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>Новые задачи добавляются в</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>Списки задач ещё не синхронизированы</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>Задачи в Orvu показывают только включённые списки.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>Показывать задачи в календаре</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>Показывать задачи без даты</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>Параметры задач по умолчанию</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Списки задач</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>Цвет задачи</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задачи</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>Добавить часовой пояс</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>Изменить часовой пояс…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Местный часовой пояс</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Переместить влево</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Переместить вправо</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>Часовой пояс %1, %2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>Н%1</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Добавить виджет</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Виджеты Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>Изменить виджет…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Удалить виджет</translation>
    </message>
</context>
</TS>
