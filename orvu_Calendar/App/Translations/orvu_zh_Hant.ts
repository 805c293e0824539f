<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>無法變更行事曆資料。未移除任何內容。</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>行事曆資料目前未開啟。</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>較早的 %1 個</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>其他 %1 個</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · 空檔 %2</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · 剩 %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · %2後</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · 直到 %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>專注時段</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>目前無法讀取專注時段。Orvu 會再試一次。</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>專注 · 剩 %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>專注 · 直到 %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>%1 前有空</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>明天 %1 前有空</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1後</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>已連結工作</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>今天沒有其他安排</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>現在 · 剩 %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>與 %1 重疊</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>直到 %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>直到 %1 · 下一個：%3 %2</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>視訊通話</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>今天與明天</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>僅限今天</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1 天前（上午 9:00）</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2 天前（上午 9:00）</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>活動當天（上午 9:00）</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu 仍在關閉已損毀的行事曆資料。請稍後再試。</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>前往(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>5 日檢視</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>7 日檢視</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>關於 Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>增加 5 分鐘</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>議程</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>全部移至最前</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>請先複製活動或一些文字。</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>請先複製一些文字。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>無法開啟桌面小工具</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>日檢視</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>已拒絕的活動</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>預設大小</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>刪除所選活動</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>桌面小工具…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>結束專注</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>活動(&amp;N)</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>無法剪下此行事曆中的活動。</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>無法刪除此行事曆中的活動。</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>專注(&amp;O)</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>尋找活動…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>專注報告</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>前往日期…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>匯入 .ics 檔案…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>檢閱器編輯</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>加入 Discord</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>加入下一場會議</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>月檢視</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>新增行事曆…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新增活動</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>下一個日期範圍</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>目前沒有進行中的專注。</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>沒有可重做的動作。</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>沒有可復原的動作。</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>開啟所選活動</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu 無法啟動桌面小工具。請再試一次；若問題持續發生，請重新安裝 Orvu。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>上一個日期範圍</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>結束 Orvu</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做%1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>右側邊欄小工具</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>排定專注時段…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>「全選」只能在文字欄位中使用。</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>請先選取活動。</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>請先選取活動或一些文字。</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>請先選取一些文字。</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>分享空閒時間…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>開始休息</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>開始專注</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>請先開始專注。</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>同步診斷…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>同步中…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服務條款</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>時間到時的詢問會在專注面板中提供再專注 15 分鐘的選項。</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>專注時段會在專注面板中等待您的回覆。</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>專注計時器未在此視窗中執行。</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>暫停的階段仍保有完整長度。</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>沒有可選取的文字。</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>無法複製這類活動。</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>無法剪下這類活動。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>切換左側邊欄</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>切換右側邊欄</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>交通時間</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>復原%1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>週檢視</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地點</translation>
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
        <translation>自動</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu 可在您登入時以無視窗方式啟動，即使視窗已關閉，活動提醒仍會送達。</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>登入時在背景執行</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>要在登入時於背景執行嗎？</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>所選行事曆所屬的帳號已不再連結。請重新連結後再試一次。</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>無法存取 %1。請重新連結 %2，或在側邊欄中關閉此行事曆。</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>無法存取 %1 中的 %n 個行事曆。請重新連結此 Google 帳號，或在側邊欄中關閉這些行事曆。</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>無法取得空閒狀態。%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>無法納入 %1。請重新連結此 Google 帳號後再試一次。</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>未連結 Google 帳號</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>沒有可見的行事曆</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明錯誤</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>實驗性週檢視 · 唯讀 · 簡化的活動方塊；不顯示工作和次要時區</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>生日</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>無法從清單中移除行事曆：</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>無法儲存行事曆順序：</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>無法顯示已移除的行事曆：</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>無法更新工作清單：</translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>預設行事曆</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>刪除行事曆…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>要刪除「%1」嗎？</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>示範模式顯示的是虛構行事曆：它們在 Google 上沒有設定。</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>活動時間保留</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Google Calendar 設定</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>設為預設行事曆</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu 無法在這部電腦上儲存變更。</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>從清單中移除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>顯示所有行事曆</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>只顯示此行事曆</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>顯示已移除的行事曆</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>使用共用顏色</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>刪除行事曆</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>這會永久刪除此行事曆及其所有活動，對所有共用對象都會生效。此動作無法復原。</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>新增行事曆</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>顯示/隱藏</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>資料操作失敗</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>DeveloperConfirmations</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>立即當機</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>凍結 3 秒</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>應用程式將刻意停止回應三秒，讓 %1 驗證應用程式無回應報告。</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>應用程式將刻意終止，讓 %1 驗證當機處理與符號解析。</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>要觸發診斷測試當機嗎？</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>要觸發診斷測試無回應嗎？</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>開發人員</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>實驗性</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>大型資料庫：%1 個行事曆、%2 個活動、%3 個有參與者、%4 個週期性</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>未統計大型資料庫</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>重新整理大型資料庫計數</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>顯示回應速度報告…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>開始記錄回應速度</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>停止記錄回應速度</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>觸發測試當機…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>觸發測試無回應…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>週檢視轉譯器</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 需要可編輯的 Google Calendar 主要行事曆。</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>行事曆預設通知</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>聯絡人存取權已關閉</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自訂…</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>預設瀏覽權限</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>不重複</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>專注時間</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>有空</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>位置存取權已關閉</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>不通知</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>現在不要</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>%n 分鐘前通知</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>在活動開始時通知</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu 可以納入這部電腦上儲存的聯絡人。即使沒有這項存取權，您仍可輸入任何電子郵件地址或使用 Google 的建議。</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu 會使用您目前的位置來估算何時該出發前往此活動。</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在辦公室</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私人</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>檢查設定</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>%1後開始 · %2後結束</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>從聯絡人建議人員</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>活動仍會儲存。如果想收到出發時間提醒，可以在桌面的設定中為 Orvu 啟用定位服務。</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>時間以 %1 顯示</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>開啟出發時間提醒</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地點</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>您可以繼續手動新增邀請對象，或在設定中為 Orvu 啟用聯絡人。</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>操作失敗。</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>所有活動</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>在行事曆上保留時間</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>行事曆顏色</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>建立活動</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>建立副本</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>寄電子郵件給參與者</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>活動顏色</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>移至行事曆</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>貼上活動</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>提議新時間</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>快遲到了…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>顯示為一般活動</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>顯示為例行活動</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>這個活動</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>這次和之後的活動</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>取消保留</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ 行事曆顏色</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>生日</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>%1 屆時忙碌</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>因不在辦公室而拒絕</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>因需要專注而拒絕</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>專注時間</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>住家</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>辦公室</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu 無法載入專注時間系列。未儲存任何變更。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu 無法載入不在辦公室系列。未儲存任何變更。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu 無法載入工作地點系列。未儲存任何變更。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu 無法載入生日系列。未儲存任何變更。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu 無法載入完整的週期性系列。未儲存任何變更。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu 無法載入週期性系列。未儲存任何變更。</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>其他地點</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在辦公室</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地點</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>生日</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>刪除活動…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>專注時間</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新增活動</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>在編輯器中開啟…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在辦公室</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地點</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>子女</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>專注：%1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>會議</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>父母</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>兄弟姊妹</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>某人</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>配偶</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>（無標題）</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>專注時段</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>專注於這項工作</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>開啟時段</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>開啟工作</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私人</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>移除時段</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>停止專注時段</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>工作</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · 直到 %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — 完成了嗎？</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>專注時段結束</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>專注：%1 · 直到 %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>（無標題）</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>已建立為忙碌時段 — 此行事曆不支援專注時間。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>也要刪除 %n 個即將到來的時段嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>也要刪除 %1 時段嗎？</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>要移除 %n 個即將到來的時段嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>要移除 %1 時段嗎？</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>「%1」已完成。除非您將其移除，否則之後的專注時間會保留在行事曆上。</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>「%1」已刪除。除非您將其刪除，否則之後的專注時間會保留在行事曆上。</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>排定專注時段</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n 個時段</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>所有衝突的邀請</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>忙碌時段</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>忙於%1。請拖曳更大的範圍。</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>不拒絕</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>專注時間</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>專注：%1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>新的衝突邀請</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排定</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>排定 %1</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>排定 %n 個時段</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>略過%1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>開始於 %1（目前 %2）</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>（無標題）</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>保留 %1</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>忙碌時段</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>專注時間 · 拒絕新邀請</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>移至 %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>其他時間…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>自動開始番茄鐘</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>When</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>無法清除專注紀錄。未刪除任何內容；請再試一次。</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>其他 %n 個全天活動</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（無標題）</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>，全天</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>設定工作地點</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>設定 %1 的工作地點</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>不傳送</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>邀請對象可收到關於新時間的電子郵件。此活動開啟期間只會詢問一次。</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>要通知邀請對象嗎？</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>傳送更新</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>系列中的所有活動</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>要將變更僅套用至這次活動，還是套用至系列中的每個活動？系列會保留其日期，只沿用編輯後的時間和長度。</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>等待回覆</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>自訂連結</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>自訂連結…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>已拒絕</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>主辦人</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>回覆週期性活動</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>只有這個活動</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>這是週期性活動</translation>
    </message>
    <message>
        <source>You</source>
        <translation>您</translation>
    </message>
</context>
<context>
    <name>InspectorLengthPopup</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小時</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 小時</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 分鐘</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 邀請您參加 %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>新邀請</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>某人</translation>
    </message>
</context>
<context>
    <name>Invitations</name>
    <message>
        <source>%1, %2</source>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences, %1</source>
        <translation>
            <numerusform>%n 次，%1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（無標題）</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>來自：%1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>全部忽略</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>已忽略</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新的</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>沒有已忽略的邀請</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>沒有待回覆的邀請</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>顯示更多（%1/%2）</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>取消忽略</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>5 日檢視</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>7 日檢視</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>所有快速鍵</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>日檢視</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>編輯活動</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>較少快速鍵</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>專注時間</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>前往日期</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>月檢視</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>導覽</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>新增活動</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>下一個範圍</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>上一個範圍</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>分享空閒時間</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>週檢視</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>請立即附加效能分析工具，然後開啟行事曆介面。</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>參與者</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>在此除錯資料庫中，自動同步、推送、系統匣輪詢和啟動時的小工具匯出皆已暫停。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>計數</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>大型資料集除錯已就緒</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>開啟行事曆介面</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>週期性</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>資料庫</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>正在載入</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>行事曆同步完成後，即可單獨變更「%1」的這次重複。若要變更所有重複，請開啟系列的第一個活動。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>行事曆無法重新整理。重試</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>連結 Google 帳號以新增行事曆。</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>匯入 .ics</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>正在開啟您的行事曆…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu 無法開啟您的行事曆。</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu 仍在開啟您的行事曆。</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu 會將損毀的行事曆資料移到一旁並保留在那裡，然後以空白的行事曆資料啟動。您的 Google 行事曆會在下次同步時回來；尚未傳送至 Google 的變更只會保留在移到一旁的檔案中。</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>還原上次備份</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>重新開始</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>重新開始…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>要以空白的行事曆資料啟動嗎？</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>此組建尚未包含月檢視。請切換至日檢視或週檢視查看您的活動。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>未連結 Google 帳號</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>要為 %n 個活動保留時間嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>全部保留</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>複製詳細資料</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>要將活動詳細資料複製到其他帳號嗎？</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>「%1」（%2）中保留時間的活動會顯示標題、地點和備註。任何能查看該行事曆的人都能看到這些內容。</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>這會在「%1」中建立 %n 個新活動。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>尋找時間</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>今天沒有活動！</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>即將結束</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>%1 小時 %2 分鐘後結束</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>%1 分鐘後結束</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>%1 小時 %2 分鐘後</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>%1 分鐘後</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>&lt;1 分鐘後</translation>
    </message>
    <message>
        <source>now</source>
        <translation>現在</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>新增日期或時間，例如「明天晚上 7 點」</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>連結 Google 帳號以新增活動。</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>新增活動</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>新增活動 — 明天中午 12 點午餐</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu 仍在開啟其行事曆資料庫。請稍後再試。</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>沒有即將到來的活動</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>，全天</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>標示為未完成</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>標示為已完成</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>工作地點，%1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>寄電子郵件給參與者</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>加入通話</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>新邀請</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>快遲到了（5 分鐘）</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>15 分鐘後再提醒</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>5 分鐘後再提醒</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>該出發了</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>即將到來的通話</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>即將到來的活動</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>已選 %1 個，共 %n 個行事曆</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n 個行事曆</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>還剩 %n 個步驟</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>少量匿名計數（不含 IP、帳號或行事曆資料）。預設為關閉。</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>新增您的行事曆</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>繼續即表示您同意我們的%1。</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>正在檢查邀請</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>選擇 Orvu 如何協助您。您之後可以變更這些設定。</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>從側邊欄連結 Google Calendar 以檢視及新增活動。選擇 Orvu 如何協助您；您之後可以變更這些設定。</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>只需連結一次，即可檢視您的活動並開始使用。</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>連結您的帳號，就準備好了。</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>正在連結 Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>聯絡人</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>聯絡人存取權已關閉</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>以 %1 身分繼續</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>以 Google 帳號身分繼續</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>使用 Google 繼續</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>不含帳號、裝置名稱或行事曆資料的當機與無回應報告。預設為關閉。</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>不錯過即將到來的活動。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>正在下載您的行事曆</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>請在設定中啟用聯絡人存取權。</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>請在設定中為 Orvu 啟用通知。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>更快的行事曆更新</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>更快的行事曆更新</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>在聯絡人應用程式中尋找人員。</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>開始使用</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>立即取得來自 Google 的變更。</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google 帳號</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google 會通知我們的伺服器來喚醒您的電腦。活動直接從 Google 同步。</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Google 登入權杖會儲存在您的裝置上。</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>正在尋找您的行事曆</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>會議提醒</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>不含 IP、帳號或行事曆資料。預設關閉。</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>不含帳號或行事曆資料。預設關閉。</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>未連結任何行事曆</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>通知已關閉</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>傳送當機報告</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>設定進度</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>分享匿名使用計數</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>在這部裝置上顯示提醒及邀請更新。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>暫時略過</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>發生錯誤。</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服務條款</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>行事曆重新整理未完成。請檢查您的網路連線，然後再試一次。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>檢視及管理您的行事曆活動。</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>歡迎使用 Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>您也可以略過此步驟，不使用帳號直接使用 Orvu。</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>您之後可以變更這些設定。</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>您的 Google Calendar，以桌面為家。</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>您的 Google Calendar。
以桌面為家。</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>您的行事曆已準備就緒</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>發生不明錯誤。</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu 無法完成連結您的 Google 帳號。請再試一次。</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu 無法登出 %1。其本機行事曆資料並未移除。%2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu 已從這部電腦移除 %1，但無法通知 Google 終止其對該帳號的存取權。您可以在 Google 帳戶的安全性設定中移除 Orvu 的存取權。</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu 已登出 %1，但無法移除其本機行事曆資料。%2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>已取消登入。</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>這份 Orvu 尚未設定 Google 登入。若要連結 Google Calendar，請在「設定 › 帳號」中新增您自己的 Google 用戶端。</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>您的電腦似乎已離線。請檢查網路連線，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>%1 並未邀請您，因此 Orvu 無法回覆。</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 沒有可加入的會議連結。</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>新增工作</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>為 %1 新增電子郵件地址以邀請對方。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>目前還不支援變更整個週期性系列的「全天」設定。未儲存任何變更。</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已確認</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>建立活動</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>要建立此活動並邀請邀請對象嗎？</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>已拒絕</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>要從 Orvu 刪除此活動嗎？</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>已在 Orvu 中新增活動。</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>加入會議</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>有多個工作清單名為 %1。請指定其帳號或清單 ID。</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>沒有 Google 帳號連結到 Orvu。</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>已在 Orvu 中開啟快速新增。</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>正在開啟會議。</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu 只能以「接受」、「拒絕」或「未定」回覆邀請，無法以 %1 回覆。</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu 可以變更此活動或整個系列。請選擇其中之一。</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>Orvu 透過自動化一次只能刪除一個活動。請開啟 Orvu 來變更整個系列。</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu 可以每天、每週、每月或每年重複活動。不支援其他重複規則。</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu 無法在 Google Tasks 中新增圖片、標籤、網址、旗標、重複、區段或位置觸發條件。</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>Orvu 無法在該行事曆中新增活動。請選擇您可以編輯的行事曆。</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>Orvu 無法透過自動化變更這類活動。請開啟 Orvu 進行編輯。</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>Orvu 無法刪除 %1：您只能讀取其行事曆。</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>Orvu 無法透過自動化將週期性系列移至其他行事曆。請開啟 Orvu 進行移動。</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu 無法完成這項要求。</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu 無法從 %1 中讀出日期或標題。</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu 無法儲存活動。</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu 無法儲存活動：%1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu 無法儲存工作：%1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu 無法將 %1 的會議連結交給桌面。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu 無法載入週期性系列。未儲存任何變更。</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu 無法儲存活動。</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu 中沒有識別碼為 %1 的活動。</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu 中沒有名為 %1 的工作清單。</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu 沒有可新增這項內容的工作清單。</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu 中沒有名為 %1 的可寫入行事曆。</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu 沒有可新增這項內容的可寫入行事曆。</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu 仍在開啟其行事曆資料庫。請稍後再試。</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>Orvu 需要地名或地址作為地點。</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>快速新增</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>回覆活動</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>已在 Orvu 中儲存回覆。</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>顯示我的空閒時間</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>請同時指定工作清單 ID 及其已連結帳號的電子郵件地址。</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>開始專注</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>已在 Orvu 中新增工作。</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>工作清單</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>未定</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>該活動已不在 Orvu 中。</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>活動的結束時間必須晚於開始時間。</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>活動需要標題。</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>重複規則屬於整個系列。請選擇系列中的所有活動來變更。</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>工作已儲存，但 Orvu 無法將其交回給自動化。</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>今天的活動</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>即將到來的活動</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>要更新此活動並通知邀請對象嗎？</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>您無法變更此活動。只有主辦人可以編輯。</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>這位邀請對象</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1（邀請）</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及其他 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>新增工作</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>同時將回答的摘要卡片繪製到 PNG 檔案中</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>同時以桌面通知顯示回答</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>同時以桌面通知顯示當天的概述語句（Orvu 執行時附帶卡片上的按鈕）</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>依此時刻（ISO 8601，含時區）而非目前時間回答</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>已要求 Orvu 顯示其視窗。</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>已要求 Orvu 顯示該活動。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>指令：</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>建立行事曆活動</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>在 Orvu 中建立活動，可附帶邀請對象、重複規則或地點</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>刪除活動</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>以每點 N 像素繪製 PNG（1 到 4；省略時為 1）</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>以深色繪製 PNG</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>在 PNG 中繪製摘要卡片的按鈕</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>今天到期</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>結束選項</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>結束狀態：0 成功，1 失敗（Orvu 未執行時亦同），2 用法錯誤。</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>空閒時間</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>不詢問，直接執行</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>加入會議</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>列出您的行事曆（依據 Orvu 上次儲存的資料；Orvu 關閉時也可用）</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>沒有符合「%1」的活動。</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>沒有 ID 為 %1 的已儲存活動。</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>沒有即將到來的活動。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>未做任何變更。</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>開啟活動</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>開啟 Orvu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu 未及時回應。</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu 傳回了此 orvu-cli 無法讀取的回答。</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu 未在執行。</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>以 JSON 輸出結果，以 JSON 錯誤物件輸出失敗</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>快速新增</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>回覆活動</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>排定活動</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>顯示我的空閒時間</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>顯示未來幾天的空檔</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>顯示版本</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>顯示此說明</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>顯示此說明；COMMAND --help 顯示某個指令的說明</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>顯示今天的活動（依據 Orvu 上次儲存的資料；Orvu 關閉時也可用）</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>開始專注</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>在番茄鐘上開始一段專注</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>停止專注</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>工作清單</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>無法以通知顯示回答。</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>無法將圖片寫入「%1」（%2）。</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>此回答沒有此 orvu-cli 能繪製的摘要卡片。</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>此回答沒有可繪製的摘要卡片。</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>此 orvu-cli 無法繪製圖片。</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>即將到來的活動</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>在 N 次後結束</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>在此日期結束</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events 只能使用 --search 或 ID 其中之一，不能同時使用</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>每 N 天、週、月或年</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未指定指令</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>重複此活動</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>同 %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>每週活動所在的星期幾</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>不明的指令「%1」</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>不明的選項「%1」</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>活動的舉行地點</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 要求重新登入您的帳號。請登入後再試一次。</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 找不到此項目。它可能已在其他地方被刪除。</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1 未接受此變更。</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1 未及時回應。請稍後再試。</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 收到的要求過多。請過幾分鐘再試。</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 目前發生問題。請稍後再試。</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1 拒絕了此變更：您的帳號可能沒有相應權限。</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>無法讀取 %1 的回應。請稍後再試。</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>%lld 人不參加</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>%lld 人參加</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld 小時</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>%lld 小時 %lld 分鐘前</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld 小時 %lld 分鐘</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld 分鐘</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n 位邀請對象</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>%n 小時前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>%n 分鐘前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n 分鐘前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n 個座位</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 天前</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 小時前</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 分鐘前</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 週前</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 天前</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>2 小時前</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>行事曆資料是由較新版本的 Orvu 寫入的。請更新 Orvu 後再開啟。</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>API 錯誤（%lld）：%@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>另一個程式正在使用行事曆資料。請關閉該程式後再試一次。</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>活動開始時</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>驗證失敗：%@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>等待回覆</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>香蕉黃</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>羅勒綠</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>藍莓色</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>行事曆顏色</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>請檢查您的網際網路連線，然後再試一次。</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>資料錯誤：%@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>紅鶴粉</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>專注時間</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>葡萄紫</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>石墨灰</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>住家</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時段</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>此項目在這段期間已在其他地方被變更。請在下次同步後再試一次。</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>薰衣草紫</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>網路錯誤：%@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>辦公室</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu 無法連線至 %1。請檢查您的網際網路連線，然後再試一次。</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu 無法將此變更傳送至 %1。請在下次同步後再試一次。</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Orvu 無法將行事曆資料更新至此版本。請再試一次。</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Orvu 未傳送此要求，因為為 Google 設定的伺服器不得接收此帳號的登入資訊。</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu 無權使用存放行事曆資料的檔案。請檢查資料所在資料夾的權限後再試一次。</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>不在辦公室</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>孔雀藍</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>請重新登入。</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>鼠尾草綠</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>發生錯誤。請再試一次。</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>同步失敗：%@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>橘黃</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>磁碟已滿。請釋放一些空間後再試一次。</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>存放行事曆資料的檔案已損毀。</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>鑰匙圈保留了此帳號的登入資訊。請解鎖後再試一次。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>番茄紅</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>要求過多。請稍後再試。</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>請嘗試手動重新整理。</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>不明錯誤：%@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>視訊通話</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>工作地點</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>我的空閒時間（%1）：</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>已超過要求頻率限制。請稍後再試。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明錯誤</translation>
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
        <translation>較早的 %1 個</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩 %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1，%2。下一個是 %4 的 %3。</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1，%2。您正在參加 %3，直到 %4。</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n 個行事曆</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n 個活動</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>今天有 %n 個活動</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>剩 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n 個空檔</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>今天有 %n 項工作到期</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>其他 %1 個</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>已新增至 Orvu：%1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>已啟用的行事曆所屬的帳號已不再連結。請開啟 Orvu 並重新連結。</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>於 %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>無法存取 %1。請開啟 Orvu 並重新連結 %2，或關閉此行事曆。</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>無法取得空閒狀態：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>無法取得完整的空閒狀態。</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>無法納入 %1。請開啟 Orvu 並重新連結此 Google 帳號。</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>無法取得空閒狀態。</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>今天到此為止</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>專注已在進行中。</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>專注已暫停。</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>已開始專注</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>已開始 %n 分鐘的專注。</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>專注到 %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>空閒的一天</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>今天接下來都有空</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1後</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>下一個空檔：%1，%2 至 %3。</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>未來 %n 天內找不到 %1 分鐘的空檔。</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>未連結 Google 帳號。請開啟 Orvu 登入。</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>找不到符合的空檔。</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>今天沒有非全天活動</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>找不到可見的行事曆。請開啟 Orvu 選擇要納入的行事曆。</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>今天的行事曆上沒有安排。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>今天有一個活動：%2 的 %1。</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>開啟 Orvu</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>請先開啟 Orvu 一次，以開始專注。</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>請先開啟 Orvu 登入。</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>在 Orvu 中開啟</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu 無法儲存活動。</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu 沒有可新增這項內容的可寫入行事曆。</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu 尚未載入您的行事曆。請開啟一次以進行同步。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>主要</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>請在 Orvu 中重新連結此行事曆的 Google 帳號。</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>開始專注</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>今天就到這裡。</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>今天就到這裡。明天 %1 開始，第一項是 %2。</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>明天 %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>更新於 %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>活動標題是什麼？</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>您今天沒有非全天活動。</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>您正在參加 %1，直到 %2。</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>%1 結束</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>自 %1 起</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>要求失敗</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>直到 %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>已有其他資料操作正在進行。</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>行事曆資料尚未就緒。</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>請先連結行事曆帳號，再執行此操作。</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>請連上網際網路後再試一次。</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu 無法在這部電腦上完成同步。</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu 無法在這部電腦上儲存變更。</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>部分行事曆無法重新整理（%1）。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>發生錯誤。請再試一次。</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>剩 %lld 分鐘</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>其他 %n 個全天活動</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>其他 %n 項工作</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（無標題）</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>舒適</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>緊密</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>特大</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>專注時間</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>住家</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>超大</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>我大約會遲到 %n 分鐘。</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>本地時區</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新增活動</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>辦公室</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>貼上 Teams 會議連結</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>貼上 Zoom 會議連結</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>貼上會議連結</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>系統字型</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>由這部電腦上的語言模型撰寫</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>已拒絕</translation>
    </message>
    <message>
        <source>free</source>
        <translation>有空</translation>
    </message>
    <message>
        <source>location</source>
        <translation>地點</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>待回覆</translation>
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
        <translation>比平均高 %1%</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>比平均低 %1%</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>每日平均</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>目標 %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>下一個時段</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>沒有規劃</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>與您的平均相同</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>專注總計</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>專注 %1 分鐘 · 休息 %2 分鐘</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 分鐘</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>先到這裡</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>結束時段</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>專注報告…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>我分心了</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>標示為完成</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>在行事曆中顯示</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>略過階段</translation>
    </message>
</context>
<context>
    <name>PomodoroNotificationAlerts</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 分鐘</translation>
    </message>
    <message>
        <source>Break Over!</source>
        <translation>休息結束！</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>專注完成！</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>專注時段結束</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>做得好！休息 %1 分鐘吧。</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>標示為完成</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>下一個：%2 %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>開始休息</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>開始專注</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>該專注了。接下來 %n 分鐘。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%2 %1 · 空檔 %3</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>%2 之前可容納 %1 分鐘</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>%1 前有空</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>超出 +%1 分鐘</translation>
    </message>
    <message>
        <source>&lt;1 min</source>
        <translation>&lt;1 分鐘</translation>
    </message>
</context>
<context>
    <name>PomodoroWidgetModel</name>
    <message>
        <source>%1 left</source>
        <translation>剩 %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>休息剩 %1，%2 結束</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>專注剩 %1，%2 結束</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>超出 %1</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — 完成了嗎？</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 小時前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分鐘前</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>回到專注</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>休息結束</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>先到這裡</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>%1 結束 — 接著是 %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>專注完成</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>標示為完成</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>現在 · 已暫停</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>已暫停 · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>已暫停 · 時段仍於 %1 結束</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>已暫停，休息剩 %1</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>已暫停，專注剩 %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>準備好回來了嗎？</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>開始休息</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>開始專注</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>直到 %1 · 第 %2 回合，共 %3 回合</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>直到 %1 · 接著休息 %2 分鐘</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>直到 %1 · 接著專注 %2 分鐘</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>接下來要做什麼？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>允許</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>不允許</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu 可以根據您選擇的通訊錄建議邀請對象並顯示其相片。聯絡人資料會保留在這部電腦上。</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>要使用您的通訊錄嗎？</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>搜尋中…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>行事曆：%1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>與 %1 重疊</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>與 %1 及其他 %2 個重疊</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>解析失敗 — 按 Ctrl+Shift+Return 開啟完整編輯器</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>複製報告</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>實驗性</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>匯出報告</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu 無法寫入檔案。請確認資料夾仍然存在，且您可以在其中儲存檔案，然後再試一次。</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>純文字 (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>回應速度記錄</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>無法儲存報告</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>週檢視轉譯器：</translation>
    </message>
</context>
<context>
    <name>RightSidebar</name>
    <message>
        <source>Agenda</source>
        <translation>議程</translation>
    </message>
    <message>
        <source>Customize in Settings…</source>
        <translation>在設定中自訂…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>拖曳以給某個小工具更多空間</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>拖曳以調整大小 · 按兩下以平均分配</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>隱藏小工具</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>移動小工具</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>未啟用任何小工具</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>調整小工具大小</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>此小工具已在最下方。</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>此小工具已在最上方。</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>已搜尋 %1 至 %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>（無標題）</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>全天</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>較早的 %1 個</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>其他 %1 個</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>專注時段</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>備註：</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>視訊通話</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>每天，另有 %1 次</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>已拒絕</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>每 2 週，另有 %1 次</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>每月，另有 %1 次</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>待回覆</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>每週，另有 %1 次</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>活動、邀請和出發時間的提醒。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>專注、休息和桌面的專注模式。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Orvu 顯示哪些行事曆，以及新活動的預設值。</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>您的工作清單，以及工作在行事曆中的顯示方式。</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>連結 Google Calendar</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>已連結的行事曆會顯示在這裡。</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>無法連結 Google Calendar</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>請在瀏覽器中完成 Google 登入。完成後 Orvu 會在這裡繼續。</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>未連結 Google 帳號</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>正在等待登入…</translation>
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
        <translation>（無標題）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>變更時間…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>刪除工作</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>示範模式顯示的是虛構工作：無法在 Google Tasks 中開啟。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>專注時段</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google 尚未在 Google Tasks 中為此工作提供頁面。</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>標示為完成</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>標示為未完成</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>標示為已完成</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>移動工作</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>開啟時段</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>開啟工作</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>在 Google Tasks 中開啟</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>移除時段</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>移除時間</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>設定時間…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>工作時間</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>無法儲存「%1」的時間。</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>此時間保存在 Orvu 中。Google Tasks 只會儲存日期。</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>此時間只保存在 Orvu 中。Google Tasks 只會儲存日期，因此此工作在其他地方仍顯示為全天。</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>無法儲存「%1」，因此未傳送任何內容至 Google。</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>無法將 %1 傳送至 Google。Orvu 會持續嘗試。</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>工作變更</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>無法儲存「%1」的時間。</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>無法儲存「%1」，因此未傳送任何內容至 Google。</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>其他 %1 個</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n 項今天到期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>%n 項待補做</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>新增工作</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>待補做</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>變更時間…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>無法新增工作。</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>刪除工作</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>要刪除這項工作嗎？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>專注時段 </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>專注於這項工作</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>標示為完成</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>標示為未完成</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>標示為已完成</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>移動…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>沒有日期</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>沒有到期的工作</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>開啟時段</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>在 Google Tasks 中開啟</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>排定…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>設定時間…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>立即開始</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>停止專注時段</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>目前無法讀取您的工作。Orvu 會再試一次。</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>自 %1 起</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>自今天起</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>自昨天起</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>前往 %2 需 %1 分鐘 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>該出發了</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>前往 %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>建立活動</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>刪除活動</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>刪除週期性活動</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>刪除這次和之後的活動</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>編輯活動</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>編輯工作</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>編輯這次和之後的活動</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>移動活動</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 與 %2 於 %3 時間重疊</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>全天活動</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>%1 分鐘後結束</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>%1 分鐘後結束 — 下一個：%3 的 %2</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>行程衝突</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>1 分鐘後開始 — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>視訊通話</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>其他 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>今天沒有活動</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>明天沒有活動</translation>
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
        <translation>全天</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>明天</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>月曆，下方列出即將到來的活動。</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>議程</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>專注報告</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>月 + 議程</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>今天和明天的活動一目了然。</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>今天的專注時間、您的目標以及下一個專注時段。</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>一眼掌握本週或今天的專注時間。</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>請先開啟 Orvu 一次，以載入您的行事曆。</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>視訊通話</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>協助您規劃、專注並完成事情的行事曆。</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>關於 Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>組建</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>授權條款</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>網站</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>寄給這些地址的邀請會視為寄給您的邀請。</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>%1 的其他電子郵件地址</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>移除地址</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>無法移除示範帳號</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>授予此帳號缺少的新 Google 權限</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新連結</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>移除帳號</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>正在移除帳號</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>重新命名帳號</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>儲存名稱</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>已移除帳號</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>已刪除帳號和資料</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>新增帳號</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>請先連結 Google 帳號。</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>無法刪除帳號和資料</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>無法移除帳號</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>刪除帳號和資料</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>刪除帳號和資料…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>要刪除帳號和資料嗎？</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>示範模式顯示的是虛構帳號：無法新增帳號。</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>示範模式顯示的是虛構帳號：沒有可刪除的內容。</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Google 帳號</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>尚未設定 Google 登入：請在下方新增您自己的 Google 用戶端。</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>沒有連結的帳號</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu 直接連線至 Google Calendar、Zoom 和 Microsoft Graph API。您的憑證會安全地儲存在鑰匙圈中。</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu 已登出所有帳號，並刪除了儲存在這部電腦上的行事曆資料。</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu 會登出 %1，並從這部電腦移除其本機行事曆資料。不會從 Google Calendar 刪除任何內容。</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu 會登出所有已連結的帳號、撤銷對您 Google 帳號的存取權，並刪除這部電腦上儲存的所有行事曆資料。未同步的變更將會捨棄。不會從 Google Calendar 刪除任何內容。</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>移除帳號</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>要移除帳號嗎？</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>要求刪除儲存在我們伺服器上的資料</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>您自己的 Google 用戶端</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>Zoom 會議</translation>
    </message>
</context>
<context>
    <name>orvu::AdditionalTimeZonesRows</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Add time zone</source>
        <translation>新增時區</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>下移時區</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>上移時區</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>移除時區</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>顯示活動詳細資料</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>排定一個專注時段</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>設定議程</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>日期範圍</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>請先開啟 Orvu 一次，以便在這裡列出您的行事曆。</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>顯示全天活動</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>無法使用的行事曆</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>若未勾選任何項目，小工具會顯示所有行事曆。</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>顯示活動詳細資料</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>排定一個專注時段</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaLargeLayout</name>
    <message>
        <source>Agenda</source>
        <translation>議程</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>沒有排程</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMediumLayout</name>
    <message>
        <source>Agenda</source>
        <translation>議程</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMoreRow</name>
    <message>
        <source>Open in Day view</source>
        <translation>在日檢視中開啟</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>專注</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>沒有活動</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>現代</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu 無法使用您的位置，因此無法告訴您何時該出發前往活動。您可以在系統的隱私權設定中允許 Orvu 存取位置。</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>無法取得交通時間</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n 位邀請對象</numerusform>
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
        <translation>此安裝未設定 Microsoft。</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>此安裝未設定 Zoom。</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>新增邀請對象以查看其空閒狀態。</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>空閒狀態</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>沒有連結的帳號，無法查看空閒狀態。</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>無法判斷要檢查哪一天。</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>所有必要參與者都有空</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>灰色欄位表示您無法查看此人的行事曆。</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>正在載入空閒狀態…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>今天的上班時間內沒有所有人都方便的時間。</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>建議的時間</translation>
    </message>
    <message>
        <source>You</source>
        <translation>您</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>選填</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>忙碌的選擇性邀請對象：</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1 小時</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 小時 %2 分鐘</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>無法潤飾 — 顯示原始清單</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>擷取中…</translation>
    </message>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>產生空閒時間</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>產生可分享的空閒時段</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時段</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>最短空檔</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>未連結 Google 帳號</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>在所選範圍內找不到空檔。</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>潤飾</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>潤飾後</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>正在潤飾…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>分享空閒時間</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ 已複製！</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>在「%1」保留活動時間</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>包含詳細資料</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>顯示為忙碌</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>您可以選擇只顯示「忙碌」，或納入所有活動詳細資料供他人查看。</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>其他 %1 個</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>全天</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarSettingsListModel</name>
    <message>
        <source>Agenda</source>
        <translation>議程</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>允許 %1 的提醒</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>允許此行事曆的活動提醒。</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>在議程中顯示 %1</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>在系統匣中顯示 %1</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>在側邊欄議程中顯示此行事曆的活動。</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>在系統匣中顯示此行事曆的活動。</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>在 Orvu 中同步 %1</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>系統匣</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>請在 Orvu 中開啟同步以變更此設定。</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>在 Orvu 中使用</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>%1 項變更等待傳送到 Google</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 項變更等待傳送到 Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>正在載入紀錄…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>同步失敗</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>輕觸以關閉</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>您的變更會保存在這部電腦上，可以連上 Google 時就會傳送。</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>無法從 Google 讀取設定。此帳號可能需要再次授權 Orvu。</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar 設為 %1；這部電腦使用 %2。Orvu 以這部電腦為準。</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>目前無法讀取您的行事曆。Orvu 會再試一次。</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12 小時制（上午/下午）</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 小時制</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 天</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 天（週一至週五）</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>在新活動中加入 Google Meet</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>行事曆預設值</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>行事曆檢視</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>預設活動長度</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>淡化已過去的活動</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>您已拒絕的活動會留在格線上，以淡色和刪除線顯示。</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>篩選：</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Hours shown at a time</source>
        <translation>一次顯示的小時數</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>從 Google 匯入設定</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>匯入中</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>邀請與已拒絕</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>切換日期時維持時間軸位置</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>手動縮放</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>新活動建立於</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>尚未同步任何行事曆</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>沒有可編輯的行事曆</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>在行事曆上雙指縮放會切換回手動縮放。</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>設定行事曆預設值、調整行事曆檢視，並選擇每個行事曆的用途。</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>顯示已拒絕的活動</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>顯示等待回覆的邀請</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>顯示週數</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>每週起始日</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>週檢視天數</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>這部電腦上的聯絡人</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Google 聯絡人</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>可選擇活動前四週內的任何時間。</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>自訂提醒</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>捨棄同步游標，並重新從 Google 擷取每個行事曆。您的本機活動會保持不變。</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>每 %n 分鐘</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>擷取最新的行事曆和活動變更。</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>強制重新同步所有行事曆</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>上次動作已完成</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>上次成功同步</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>即時更新，並每 30 分鐘備援同步</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>維護</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>尚未同步</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>只會移除您活動的本機副本，不會從 Google Calendar 刪除任何內容。您的帳號、偏好設定和已拒絕的邀請都會保留。之後 Orvu 會執行完整同步，並重新排定即將到來的提醒。</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>開啟…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu 會重新整理在 Orvu 中啟用之行事曆的近期和即將到來的活動。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>重建快取</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>重建本機行事曆快取</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>要重建本機行事曆快取嗎？</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>正在重建快取…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>重建中…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>重建…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>重新整理在 Orvu 中啟用之行事曆的近期和即將到來的活動。</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>重新載入活動紀錄</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>要重新載入活動紀錄嗎？</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>重新載入紀錄</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>正在重新載入紀錄…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>重新載入中…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>重新載入…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>取代本機活動副本，然後執行完整同步。</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>正在重新同步所有行事曆…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>正在重新同步…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>重新同步…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>查看同步對每個行事曆掌握的資訊，並複製報告以取得支援。</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>設定同步</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>同步診斷</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>同步間隔</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>同步需要處理</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>同步中…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>更新方式</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>處理中…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>已有其他資料操作正在進行。</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>行事曆資料仍在準備中。</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>連結行事曆帳號以使用資料操作。</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>請連上網際網路後再試一次。</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>示範模式下無法使用資料操作。</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>請先完成初始設定，再使用資料操作。</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>資料操作未完成。</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>第 %1 週</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>診斷已停用</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>診斷測試當機即將開始</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>診斷測試無回應已完成；請查看 %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>診斷測試無回應即將開始</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>新增提醒</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>自訂提醒會以目前的預設提醒加上您新增的提醒，取代行事曆的預設設定。</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自訂…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>移除提醒</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>使用行事曆預設值</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>自動拒絕會議</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>拒絕訊息</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>在 Google Chat 中勿擾</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>新會議和現有會議</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>僅限新會議</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>可選擇活動前四週內的任何時間。</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>自訂提醒</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>新增說明</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>編輯說明</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>編輯邀請對象權限</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>邀請對象權限</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>邀請其他人</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>邀請他人 · 查看邀請對象清單</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>修改活動</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>查看邀請對象名單</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>新增地點</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地點</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>新增人員或會議室</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>尋找時間</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>標示為選擇性</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>選擇性參與者</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>參與者與會議室</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人員</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>會議室</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>次數…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>已保留來自 Google 的自訂規則</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自訂…</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>結束日期</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>每週</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>次數</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>於日期</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>重複於</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>預設瀏覽權限</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>有空</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私人</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>瀏覽權限</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>新增視訊會議</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>連結公司或學校的 Microsoft 帳號</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>為 %1 連結工作或學校 Microsoft 帳號，以自動建立並同步 Teams 會議。</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>連結 Zoom</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>為 %1 連結 Zoom，以自動建立並同步 Zoom 會議。</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>連結中…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>會議連結</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>選擇地點</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>地點名稱</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>辦公室名稱（選填）</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>所有活動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>不通知</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>要通知參與者時間變更嗎？</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>要通知參與者這項變更嗎？</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>要通知參與者這項刪除嗎？</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>傳送並附上訊息…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>傳送通知</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>這次和之後的活動</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>只有這個活動</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>這是週期性活動</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>活動說明</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>顯示較少</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>顯示更多</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>正在摘要活動說明</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>摘要</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>會議代碼</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>加入 %1 通話</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>會議 ID</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>無法使用</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>同時位於 %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>已在 %1 保留時間</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>由 %1 建立</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>拒絕現有及新的衝突</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>拒絕新的衝突</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>勿擾</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>不拒絕衝突</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>專注時間</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>來自 Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>在 Gmail 中開啟</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>開啟來源</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在辦公室</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>週期性活動</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地點</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>建立副本</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>其他 %1 個</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>收合</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>顯示較少</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>系列中的所有活動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>回覆週期性活動</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>只有這個活動</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>以「%1」回覆活動邀請</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>要參加嗎？</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>新增日期</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>新增時間</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>系列中的所有活動</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>要將變更僅套用至這次活動，還是套用至系列中的每個活動？系列會保留其日期，只沿用編輯後的時間和長度。</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>生日</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>連結 Google Calendar</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>連結 Google 帳號以新增活動</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>無法更新系列</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>預設瀏覽權限</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>編輯活動</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>編輯行事曆和活動選項</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>編輯日期和時間</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>結束時區</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>專注時間</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>來自 Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks 只會儲存日期。您可以透過格線中的工作標籤，在 Orvu 中為工作設定時間。</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新增活動</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>尚無工作清單</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在辦公室</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私人</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>「重複」和「結束」的變更屬於整個系列。請選擇「系列中的所有活動」，或取消並復原重複設定的變更。</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>需要 Google Workspace 帳號</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>開始時區</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>只有這個活動</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>這是週期性活動</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>瀏覽權限</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地點</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>工作地點</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>復原%1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>新增標題</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>新增標題或描述活動</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>已填入%1</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>已根據說明填入活動詳細資料。可以復原。</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>正在填入%1…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>按 Return 鍵填入詳細資料</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>按 Return 鍵根據標題填入活動詳細資料</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>還原套用說明之前的值</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>日期和時間</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>邀請對象</translation>
    </message>
    <message>
        <source>location</source>
        <translation>地點</translation>
    </message>
    <message>
        <source>title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>視訊通話</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>在地圖上開啟 %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>時區</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>所有時區</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>沒有符合的時區</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>建議</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>清除搜尋</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>搜尋城市或時區</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>使用個別的結束時區…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>橫跨多天拖曳以規劃專注時間</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>聊天：勿擾</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>新的專注時段</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>此範圍內沒有空閒時間</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>自動開始番茄鐘</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanHost</name>
    <message>
        <source>Stop planning Focus time</source>
        <translation>停止規劃專注時間</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>依行事曆</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>休息 %1</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>專注 %1</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>比您的 7 天平均高 %1%</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>比您的 7 天平均低 %1%</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>回來了 %1 次</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>每日平均</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>中斷</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>尚無 7 天平均</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>沒有行事曆</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>與您的 7 天平均相同</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>專注回合</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>來自這部電腦的專注紀錄。</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>來自您各裝置的專注紀錄。</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>已完成工作</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>專注總計</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一個</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一個</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSettingsTab</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>A hook is not yours or is writable by others</source>
        <translation>有掛鉤不屬於您，或其他人可以寫入</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>封鎖的類別</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>選擇每次專注及休息的長度。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除紀錄</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>清除紀錄…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>清除專注紀錄</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>要清除您的專注紀錄嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>已清除 %n 筆專注紀錄。</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>無法清除專注紀錄</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>無法開啟掛鉤資料夾</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>每日目標</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>專注同步</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>History</source>
        <translation>紀錄</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>已找到掛鉤</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>缺少掛鉤</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>如何建立這兩個掛鉤</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>而不是「約 15 分鐘」。</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>透過同步程式在電腦間共用的資料夾，讓您的專注紀錄在各部電腦上保持一致。</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>退出…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>專注與休息的分鐘數。計時器未執行時可以變更。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>開啟，透過「%1」</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>開啟掛鉤資料夾</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu 無法為掛鉤建立資料夾。</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>暫停 Orvu 會結束 Raycast 工作階段；繼續時會開始新的工作階段。</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>要封鎖的 Raycast 類別，以逗號分隔。留空則使用您的 Raycast 專注設定。</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>從專注報告及您所有裝置上的小工具中移除專注紀錄。</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>節奏</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>專注回合</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>顯示確切時間</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Orvu 專注時同時啟動 Raycast 專注</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>要停止同步專注紀錄嗎？</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>在電腦之間同步</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>無法同步</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>系統專注</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>您每天的專注時間目標。專注小工具會顯示您的進度。</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>「%1」中的同步已在另一部電腦上重新開始。請退出，然後使用新的設定碼加入。</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此動作無法復原。</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>這部電腦會忘記該資料夾的金鑰。資料夾和您的其他電腦會保留其專注紀錄；您可以使用設定碼重新加入。</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>這部電腦沒有「%1」的金鑰。請退出，然後使用設定碼加入。</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>截至「%1」</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>專注期間開啟專注模式</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>正在等待同步程式傳來「%1」</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>選擇資料夾…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>選擇一個由同步程式在您所有電腦上保持一致的資料夾。Orvu 會將專注紀錄存放在那裡，並以只有您的電腦知道的金鑰加密。</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>選擇同步資料夾</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>資料夾：%1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>加入其他電腦的專注同步</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>未選擇資料夾</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu 無法將金鑰保存在鑰匙圈中。請解鎖鑰匙圈後再試一次。</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu 無法在此資料夾中設定專注同步。請確認資料夾可以寫入且鑰匙圈已解鎖，然後再試一次。</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>設定專注同步</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>設定碼</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>在此資料夾中開始新的專注同步</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>在此資料夾中重新開始</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>透過資料夾同步專注紀錄</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>此資料夾已有專注同步：重新開始會在每部電腦上將其重設。</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>此資料夾還沒有專注同步。請在另一部電腦上開始同步，或等待同步程式將資料夾同步到這裡。</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>此設定碼與此資料夾中的專注同步不符。請檢查設定碼後再試一次。</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>在您其他每部電腦上輸入此代碼以加入。代碼只會顯示這一次：關閉此視窗前請複製或記下來。遺失的代碼無法復原，屆時需要重新開始同步。</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>您的設定碼</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>少量匿名計數（不含 IP、帳號或行事曆資料）。預設為關閉。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>將應用程式主題套用至小工具</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>選擇 Orvu 的外觀，以及在系統匣和應用程式圖示上的顯示方式。</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>聯絡人</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>不含帳號、裝置名稱或行事曆資料的當機與無回應報告。預設為關閉。</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>自訂右側邊欄</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>自訂…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>邀請對象建議和大頭貼一律使用您的 Google 聯絡人。關閉此選項可讓 Orvu 不存取系統通訊錄。</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>如果日期和倒數計時都關閉，Orvu 就不會顯示在系統匣中。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu 無法變更其登入啟動項目。未做任何變更。</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>即使在關閉狀態，Orvu 也會讓此圖示保持最新。</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu 開啟時會顯示此圖示。Orvu 關閉時，桌面會顯示「現代」圖示。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私權</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私權政策</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>即使沒有開啟 Orvu 視窗，仍會收到提醒。</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>重新啟動 Orvu 以套用語言變更。</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>右側邊欄</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>登入時在背景執行</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>傳送當機報告</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>分享匿名使用計數</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>在系統匣中顯示 Orvu</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>顯示距下一個活動的倒數計時</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>顯示星期和日期</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>倒數計時時顯示活動標題</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>在應用程式圖示上顯示今天的日期</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>系統匣與應用程式圖示</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>字體與語言</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>使用這部電腦上的聯絡人</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>使用即時行事曆更新</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>關閉時，小工具會跟隨系統外觀。桌面色調一律使用系統顏色，以確保易讀性。</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小工具</translation>
    </message>
</context>
<context>
    <name>orvu::GoToDatePanel</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>用戶端 ID 以「.apps.googleusercontent.com」結尾。</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>用戶端密鑰由 16 到 128 個字母、數字、「-」和「_」組成。</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>用戶端 ID</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>用戶端密鑰</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>請依照 Google Cloud 控制台顯示的內容輸入用戶端 ID 和密鑰。</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu 無法讀取您現有的用戶端設定，因此未做任何變更。</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu 無法儲存用戶端。未做任何變更。</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu 已儲存用戶端，但無法將其讀回。</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>這份 Orvu 未附帶用於登入的 Google 用戶端。您可以使用自己的用戶端：在 Google Cloud 控制台中建立類型為「電腦版應用程式」的 OAuth 用戶端，並在這裡輸入其用戶端 ID 和密鑰。Orvu 會將它們保存在您自己的設定中，只有您能讀取。</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>使用此用戶端</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 及其他 %Ln 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln 個項目取消的是此次匯入中未包含的週期性活動的單次發生；未為它們新增任何內容。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln 個項目變更的是此次匯入中未包含的週期性活動的單次發生；它們已作為獨立活動新增。</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>有檔案在某個項目中途結束，該項目未匯入。</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>有檔案無法讀取，未匯入。</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>有檔案包含大於 1 MB 的項目，未匯入。</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>匯入停止前，已將 %Ln 個活動中的 %L1 個新增到 %2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>已將 %Ln 個活動中的 %L1 個新增到 %2；匯入已取消。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>已將 %Ln 個活動新增到 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>行事曆檔案 (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>請選擇 Orvu 可以編輯的行事曆。</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>請連結或啟用 Orvu 可以編輯的行事曆，然後再試一次。</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>無法匯入 .ics</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>標示為已取消的活動未匯入。</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>匯入 .ics 檔案</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>已匯入 .ics</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>有一個項目取消了週期性活動中的單次活動，但本次匯入不含該週期性活動；未為其新增任何內容。</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>有一個項目變更了週期性活動中的單次活動，但本次匯入不含該週期性活動；它已作為獨立活動新增。</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>僅匯入了前 10,000 個活動。</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu 無法儲存匯入的活動。請再試一次。</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>部分活動出現多次；每個活動僅匯入了最新的副本。</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>部分重複規則、提醒或邀請對象無法匯入。</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>以下週期性活動未匯入，因為其時區與 Google Calendar 已知的任何時區都不符：%1。</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>無法讀取此檔案。</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>此檔案不包含任何支援的行事曆活動。</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>此檔案中有大於 1 MB 的項目，超過 Orvu 的匯入上限。</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>此檔案只包含已取消的活動，這些活動不會匯入。</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>此檔案大於 10 MB，超過 Orvu 的匯入上限。</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>此週期性活動未匯入，因為其時區與 Google Calendar 已知的任何時區都不符：%1。</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>%2 的「%1」</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>選擇要將此 .ics 檔案中的活動新增至何處。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>匯入行事曆活動</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>匯入至</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>已新增 %L1/%Ln 個活動</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>正在匯入行事曆活動</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>新增完目前的活動後停止…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>新增提醒</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>行事曆預設</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>可選擇活動前四週內的任何時間。</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自訂…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>不提醒</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>使用行事曆預設值</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>要參加嗎？</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>聊天：勿擾</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>拒絕會議</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>拒絕訊息</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>範圍</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 需要可編輯的 Google Calendar 主要行事曆。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>例行活動</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>顯示為</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>瀏覽權限</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>新增時間</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>編輯日期和時間</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>結束時區</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>開始時區</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>新增說明</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>編輯說明</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>顯示較少</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>顯示更多</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDraftHeader</name>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestRow</name>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>新增人員或會議室</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>尋找時間</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>邀請對象</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>邀請對象可以</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>邀請其他人</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>修改活動</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>提議新時間…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>查看邀請對象名單</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>已保存在這部電腦上。按一下即可立即傳送。</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>未儲存 — 重試</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在儲存…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>標題為必填</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>正在等待 Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>新增地點</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>請輸入有效的連結</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>地點與視訊</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorQuestionDialogs</name>
    <message>
        <source>Contacts access is off</source>
        <translation>聯絡人存取權已關閉</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>無法更新系列</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>現在不要</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>您可以繼續手動新增邀請對象，或在設定中為 Orvu 啟用聯絡人。</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>次數…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>已保留來自 Google 的自訂規則</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>結束日期</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>次數</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>於日期</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>重複於</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>標題</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>新增日期</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>移除日期</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>新增標題或描述活動</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>地點名稱</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>辦公室名稱（選填）</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks 只會儲存截止日期 — 其 API 無法記錄時間。您剛設定的時間由 Orvu 保存在這部電腦上，因此這項工作在 Google Calendar 和您的其他裝置上仍會顯示為全天。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>工作時間保留在 Orvu 中</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>儲存行事曆資料的檔案已損毀。Orvu 可以還原上次的備份，或將損毀的檔案移到一旁並重新開始；無論哪種方式，損毀的檔案都會保留。</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>邀請</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>新增活動</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>新增活動 (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>規劃專注時間</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>規劃專注時間 (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>重新整理 (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>搜尋 (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>切換右側邊欄</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>檢視模式</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>連結公司或學校的 Microsoft 帳號</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>連結 Zoom</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>連結中</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連結</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未連結</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>%1 模式</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>專注</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>加入 %1 通話</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>沒有即將到來的活動</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>結束 Orvu</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>重設計時器</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>跳到下一個階段</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>正在啟動 Orvu…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>計時器進度</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>即將到來</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>即將到來 %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>Orvu 選單</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>下個月</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上個月</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>操作失敗。</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>行事曆名稱</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>新增行事曆</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>會議快結束時提醒您，方便收尾。</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>新增提醒</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>結束前提醒</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>此裝置上的提醒</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>全天活動</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>您尚未回覆的邀請不會發出提醒，直到您接受為止。</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>應用程式圖示標記</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>已清除應用程式圖示標記。已排定和已送出的通知並未移除。</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>通話</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再檢查一次</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>選擇活動提醒、會議提醒、邀請、衝突和應用程式圖示標記。</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>清除通知標記</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>為有地點的活動建立交通緩衝時間，並在該出發時提醒您。</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自訂…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>預設提醒</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>桌面的通知服務執行後，才會顯示活動提醒。</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>會議結束提醒</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>會議</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>非全天活動不提醒</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>沒有執行中的通知服務</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>收到新邀請時通知</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>發生行程衝突時通知</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>只針對您已回覆的活動提醒</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>移除提醒</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>非全天活動提醒</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>交通時間</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>最多五個提醒。適用於沒有個別提醒的非全天活動。</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>用這個功能讓提醒只出現在一部裝置上。</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>視訊通話一律在開始前 1 分鐘提醒。</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>離線 — 恢復連線後會同步變更。</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>開放原始碼授權條款</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>結束時段</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroExtendButton</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 分鐘</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minutes</source>
        <translation>
            <numerusform>增加 %n 分鐘</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>專注長度</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>專注時段已開始：%1。要切換嗎？</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>釋出</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>要釋出這個時段剩餘的時間嗎？</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>維持目前</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切換</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>時段已移動</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>時段已移除</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>請從 5/1、15/3、25/5 或 45/15 中選擇一種長度。</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>延長 %1，至 %n 分鐘。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>專注 %1，至 %n 分鐘。</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>只有在計時器停止時才能變更長度。</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>計時器正在執行或已暫停。</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>沒有可延長的階段。</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>先到這裡</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>專注長度</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>如果狀態正好，就繼續吧。</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>直到 %1</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>休息結束</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>專注 %1 分鐘</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>專注完成</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>同步因 Google 速率限制而暫停。%1 秒後繼續。</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — 回應速度報告</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>檢閱器</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>規劃專注時間</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小工具</translation>
    </message>
</context>
<context>
    <name>orvu::RightSidebarContentModifier</name>
    <message>
        <source>Focus report</source>
        <translation>專注報告</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不要再詢問</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>不要再為 %1 詢問</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Google Tasks、會議室和空閒狀態需要這些帳號尚未授予的權限：</translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>需要新的 Google 權限</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  按一下以重新連結。</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>請檢查拼字或嘗試其他搜尋。</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜尋</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>目前無法讀取活動。Orvu 會再試一次。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>找不到「%1」的結果</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>搜尋活動…</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>標題、地點和備註，前後各一年。</translation>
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
            <numerusform>%n 個已過去</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n 個即將到來</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>已過去 · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>再顯示 %1 個</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>已收合</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>已展開</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>新增一個名稱正好是 &lt;b&gt;「orvu Focus On」&lt;/b&gt; 的程式或指令稿，用來開啟您的專注模式。</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>再新增一個名稱正好是 &lt;b&gt;「orvu Focus Off」&lt;/b&gt; 的程式或指令稿，用來關閉專注模式。</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>建立兩個掛鉤</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>將兩者設為可執行，且只有您能寫入。</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>開啟掛鉤資料夾</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>開啟掛鉤資料夾。</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu 會在背景執行它們來切換您的專注模式。專注期間也會開啟桌面的勿擾模式。</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>已收合</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>已展開</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>下方還有更多</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>選擇右側邊欄要顯示哪些小工具及其順序。</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>預設版面配置</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>附進度環的專注與休息計時器。</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>今天到期的 Google Tasks，附可勾選的方塊。</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>隱藏的小工具會保留其位置，重新開啟時會回到原處。</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>還原原本的小工具及其順序。</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>側邊欄</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>今天和明天的活動一目了然。</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小工具</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsTableModel</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 小時前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分鐘前</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>存取權</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>行事曆</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>游標</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>活動</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>上次同步</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>本次執行</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>在未來</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨天</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>複製報告</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>這部電腦上沒有儲存任何行事曆。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>同步診斷</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>上次成功同步</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>尚未同步</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>設定、工作清單顏色和帳號名稱會加密保存在您為專注紀錄設定的同步資料夾中，並在每次開啟應用程式時合併，因此加入該資料夾的每部電腦都會共用這些設定。Google 帳號則保留在各部電腦的鑰匙圈中：此開關不會影響它們。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>立即同步設定</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>同步失敗</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>透過同步資料夾同步設定</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>無法使用同步資料夾</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新狀態</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>新增日期</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks 只會儲存日期。您可以透過格線中的工作標籤，在 Orvu 中為工作設定時間。</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>標示為未完成</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>標示為已完成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>無法儲存「%1」，因此未傳送任何內容至 Google。</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>新增日期</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>新增備註</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>刪除工作…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>刪除工作</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>要刪除這項工作嗎？</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>標示為未完成</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>標示為已完成</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>移除日期</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>工作</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>新增時間</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>專注時段</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>移除時間</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>此時間保存在 Orvu 中。Google Tasks 只會儲存日期。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>目前無法讀取您的工作清單。Orvu 會再試一次。</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 分鐘</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 分鐘</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>一律顯示</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>拖放到格線上時的時段長度</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>選擇 Orvu 要顯示哪些 Google Tasks 清單、顯示位置，以及已完成和逾期工作的處理方式。</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>已完成的工作</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>保留一週</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>將逾期工作移至今天</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>新工作新增至</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>尚未同步任何工作清單</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>只有開啟的清單才會在 Orvu 中顯示其工作。</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>在行事曆上顯示工作</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>顯示沒有日期的工作</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>工作預設值</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>工作清單</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>工作顏色</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>工作</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>新增時區</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>變更時區…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>本地時區</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>時區 %1，%2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>第 %1 週</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>新增小工具</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Orvu 小工具</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>編輯小工具…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>移除小工具</translation>
    </message>
</context>
</TS>
