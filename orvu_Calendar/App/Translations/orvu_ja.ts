<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>カレンダーデータを変更できませんでした。何も削除されていません。</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>カレンダーデータは現在開かれていません。</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>以前の %1 件</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 空き</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · 残り %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · %2 後</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · %2 まで</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>フォーカスブロック</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>現在フォーカスブロックを読み取れませんでした。Orvu が再試行します。</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>フォーカス · 残り %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>フォーカス · %1 まで</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>%1 まで空き</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>明日 %1 まで空き</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1 後</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>タスクにリンク済み</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>今日はほかに予定はありません</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>現在 · 残り %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>%1 と重複</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>%1 まで</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>%1 まで · 次: %3 %2</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>ビデオ通話</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>今日と明日</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>今日のみ</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1 日前（午前 9:00）</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2 日前（午前 9:00）</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>イベント当日（午前 9:00）</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu は破損したカレンダーデータをまだ閉じています。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>移動(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>5 日表示</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>7 日表示</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Orvu について</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>5 分追加</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>予定リスト</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>大きく</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>すべてを手前に移動</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>先にイベントまたはテキストをコピーしてください。</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>先にテキストをコピーしてください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>デスクトップウィジェットを開けませんでした</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>日表示</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>辞退したイベント</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>標準サイズ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>選択したイベントを削除</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>デスクトップウィジェット…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>セッションを終了</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>イベント(&amp;V)</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>このカレンダーのイベントは切り取れません。</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>このカレンダーのイベントは削除できません。</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>フォーカス(&amp;O)</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>イベントを検索…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>フォーカスレポート</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>日付へ移動…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>.ics ファイルをインポート…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>インスペクターエディター</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Discord に参加</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>次の会議に参加</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>月表示</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>新しいカレンダー…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新しいイベント</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>次の期間</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>実行中のフォーカスセッションはありません。</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>やり直す操作はありません。</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>元に戻す操作はありません。</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>選択したイベントを開く</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu はデスクトップウィジェットを起動できませんでした。もう一度お試しください。繰り返し発生する場合は Orvu を再インストールしてください。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>前の期間</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Orvu を終了</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 をやり直す</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>右サイドバーのウィジェット</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>フォーカスブロックをスケジュール…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>「すべて選択」はテキスト欄で使用できます。</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>先にイベントを選択してください。</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>先にイベントまたはテキストを選択してください。</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>先にテキストを選択してください。</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>空き状況を共有…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>小さく</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>休憩を開始</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>フォーカスを開始</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>先にフォーカスセッションを開始してください。</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>同期の診断…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>同期中…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>チェックイン時に、フォーカスパネルで 15 分の延長を提案します。</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>フォーカスブロックはフォーカスパネルであなたの返答を待っています。</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>このウィンドウではフォーカスタイマーは動作していません。</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>一時停止中のフェーズは、まだ全体の長さが残っています。</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>選択できるテキストはありません。</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>この種類のイベントはコピーできません。</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>この種類のイベントは切り取れません。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>左サイドバーの表示切り替え</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>右サイドバーの表示切り替え</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>移動時間</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 を元に戻す</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>週表示</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>勤務場所</translation>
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
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu はログイン時にウィンドウなしで起動できるため、閉じている間もイベントのリマインダーが届きます。</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>ログイン時にバックグラウンドで実行</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>ログイン時にバックグラウンドで実行しますか？</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>選択したカレンダーは、接続されていないアカウントのものです。再接続してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>%1 にアクセスできませんでした。%2 を再接続するか、サイドバーでこのカレンダーをオフにしてください。</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>%1 の %n 個のカレンダーにアクセスできませんでした。この Google アカウントを再接続するか、サイドバーでそれらのカレンダーをオフにしてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>空き状況を取得できませんでした。%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>%1 を含められませんでした。この Google アカウントを再接続してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Google アカウントが接続されていません</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>表示中のカレンダーはありません</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>試験的な週表示 · 読み取り専用 · 簡易イベントタイル。タスクと第 2 タイムゾーンは表示されません</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>カレンダーをリストから外せませんでした: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>カレンダーの順序を保存できませんでした: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>外したカレンダーを表示できませんでした: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>タスクリストを更新できませんでした: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>既定のカレンダー</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>カレンダーを削除…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>デモモードでは架空のカレンダーが表示されます。Google 側の設定はありません。</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>イベントのブロック</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Google Calendar の設定</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>既定のカレンダーにする</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu はこのコンピューターに変更を保存できませんでした。</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>リストから外す</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>すべてのカレンダーを表示</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>このカレンダーのみ表示</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>外したカレンダーを表示</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>共有の色を使用</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>カレンダーを削除</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>共有しているすべての人について、カレンダーとそのすべてのイベントが完全に削除されます。この操作は元に戻せません。</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>新しいカレンダー</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>表示/非表示を切り替え</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>データ操作に失敗しました</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>今すぐクラッシュ</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>3 秒間フリーズ</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>%1 がアプリのハング報告を検証できるよう、アプリは意図的に 3 秒間応答を停止します。</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>%1 がクラッシュ処理とシンボル化を検証できるよう、アプリは意図的に終了します。</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>診断用のテストクラッシュを発生させますか？</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>診断用のテストハングを発生させますか？</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>開発者</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>試験的</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>大規模ストア: カレンダー %1 個、イベント %2 件、参加者あり %3 件、繰り返し %4 件</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>大規模ストアの集計なし</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>大規模ストアの集計を更新</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>応答性レポートを表示…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>応答性の記録を開始</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>応答性の記録を停止</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>テストクラッシュを発生…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>テストハングを発生…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>週表示のレンダラー</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 には編集可能なメインの Google Calendar が必要です。</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>予定あり</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>カレンダーの既定の通知</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>連絡先へのアクセスがオフです</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>カスタム...</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>既定の公開設定</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>繰り返さない</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>フォーカス時間</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>位置情報へのアクセスがオフです</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>通知なし</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>%n 分前に通知</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>イベントの時刻に通知</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu はこのコンピューターに保存された人を含めることができます。このアクセスがなくても、任意のメールアドレスを入力したり Google の候補を使用したりできます。</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu は現在地を使って、このイベントへの出発時刻を見積もります。</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非公開</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>設定を確認</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>開始: %1 · 終了: %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>連絡先から人を提案</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>イベントはそのまま保存されます。出発時刻のアラートが必要な場合は、デスクトップの設定で Orvu の位置情報サービスを有効にしてください。</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>時刻は %1 です</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>出発時刻のアラートをオン</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>勤務場所</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>ゲストを手動で追加し続けるか、設定で Orvu の連絡先を有効にしてください。</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>操作に失敗しました。</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>すべてのイベント</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>カレンダーにブロック</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>カレンダーの色</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>イベントを作成</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>参加者にメール</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>イベントの色</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>カレンダーへ移動</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>イベントを貼り付け</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>新しい時刻を提案</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>遅れています…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>通常のイベントとして表示</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>ルーティンとして表示</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>このイベント</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>これ以降のイベント</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>ブロックを解除</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ カレンダーの色</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>誕生日</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>%1 はその時間に予定あり</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>不在のため辞退しました</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>集中する時間が必要なため辞退しました</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>フォーカス時間</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>自宅</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>オフィス</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu はフォーカス時間のシリーズを読み込めませんでした。変更は保存されていません。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu は不在のシリーズを読み込めませんでした。変更は保存されていません。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu は勤務場所のシリーズを読み込めませんでした。変更は保存されていません。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu は誕生日のシリーズを読み込めませんでした。変更は保存されていません。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu は繰り返しシリーズ全体を読み込めませんでした。変更は保存されていません。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu は繰り返しシリーズを読み込めませんでした。変更は保存されていません。</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>その他の場所</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>勤務場所</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>イベントを削除…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>フォーカス時間</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新しいイベント</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>エディターで開く…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>勤務場所</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>子ども</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>フォーカス: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>親</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>きょうだい</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>誰か</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>配偶者</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>仕事</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>（タイトルなし）</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>フォーカスブロック</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>このタスクにフォーカス</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>ブロックを開く</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>タスクを開く</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非公開</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>ブロックを削除</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>フォーカスブロックを停止</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · %2 まで</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — 完了しましたか？</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>フォーカスブロック終了</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>フォーカス: %1 · %2 まで</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>（タイトルなし）</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>予定ありのブロックとして作成しました — このカレンダーではフォーカス時間を使用できません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>今後の %n 個のブロックも削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>%1 のブロックも削除しますか？</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>今後の %n 個のブロックを削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>%1 のブロックを削除しますか？</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>「%1」は完了しました。今後のフォーカス時間は、削除しない限りカレンダーに残ります。</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>「%1」は削除されました。今後のフォーカス時間は、削除しない限りカレンダーに残ります。</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>フォーカスブロックをスケジュール</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n 個のブロック</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>重複するすべての招待</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>予定あり</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>予定ありブロック</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>%1 の予定があります。範囲を広げてドラッグしてください。</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>辞退しない</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>フォーカス時間</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>フォーカス: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>重複する新しい招待</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>%1 をスケジュール</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>%n 個のブロックをスケジュール</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>スキップ: %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>開始: %1（現在 %2）</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>（タイトルなし）</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>%1 をブロック</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>予定ありブロック</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>フォーカス時間 · 新しい招待を辞退</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>%1 に移動</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>別の時間…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>ポモドーロを自動的に開始</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>When</source>
        <translation>日時</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>フォーカスの履歴を消去できませんでした。何も削除されていません。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>ほか %n 件の終日イベント</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（タイトルなし）</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>、終日</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>勤務場所を設定</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>%1 の勤務場所を設定</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>送信しない</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>ゲストに新しい時刻をメールで知らせることができます。この確認は、このイベントを開いている間に 1 回だけ行われます。</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>ゲストに通知しますか？</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>更新を送信</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>シリーズのすべてのイベント</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>変更をこの回だけに適用しますか、それともシリーズのすべてのイベントに適用しますか？ シリーズの日付はそのままで、編集した時刻と所要時間だけが反映されます。</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>返答待ち</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>カスタムリンク</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>カスタムリンク…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>辞退済み</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>未定</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>主催者</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>繰り返しイベントに返答</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>このイベントのみ</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>これは繰り返しイベントです</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
</context>
<context>
    <name>InspectorLengthPopup</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 時間</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 分</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 さんが %2 にあなたを招待しました — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>新しい招待</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>誰か</translation>
    </message>
</context>
<context>
    <name>Invitations</name>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences, %1</source>
        <translation>
            <numerusform>%n 回、%1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（タイトルなし）</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>差出人: %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>すべて無視</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>無視済み</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>無視した招待はありません</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>返答待ちの招待はありません</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>さらに表示（%1/%2）</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>無視を解除</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>5 日表示</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>7 日表示</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>すべてのショートカット</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>日表示</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>イベントを編集</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>ショートカットを減らす</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>フォーカス時間</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>日付へ移動</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>月表示</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>新しいイベント</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>次の範囲</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>前の範囲</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>空き状況を共有</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>週表示</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>プロファイラーを今すぐアタッチしてから、カレンダー UI を開いてください。</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>このデバッグ用ストアでは、自動同期、プッシュ、トレイのポーリング、起動時のウィジェットのエクスポートは一時停止されています。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>集計</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>大規模データセットのデバッグ準備完了</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>カレンダー UI を開く</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>ストア</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>読み込み中</translation>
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
        <translation>「%1」のこの回は、カレンダーの同期後に単独で変更できます。すべての回を変更するには、シリーズの最初のイベントを開いてください。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>カレンダーを更新できませんでした。再試行</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>カレンダーを追加するには Google アカウントを接続してください。</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>.ics をインポート</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>カレンダーを開いています…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu はカレンダーを開けませんでした。</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu はまだカレンダーを開いています。</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu は破損したカレンダーデータを別の場所に移して保管し、空のカレンダーデータで開始します。Google のカレンダーは次回の同期で戻ります。まだ Google に送信されていない変更は、移したファイルの中にだけ残ります。</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>最新のバックアップを復元</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>新規に開始</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>新規に開始…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>空のカレンダーデータで開始しますか？</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>このビルドには月表示はまだありません。イベントを見るには日表示または週表示に切り替えてください。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>Google アカウントが接続されていません</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>%n 件のイベントをブロックしますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>すべてブロック</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>詳細をコピー</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>イベントの詳細を別のアカウントにコピーしますか？</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>「%1」（%2）のブロック用イベントにはタイトル、場所、メモが表示されます。そのカレンダーを閲覧できる人は誰でもそれらを読めます。</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>「%1」に %n 件の新しいイベントが作成されます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>時間を探す</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>今日のイベントはありません！</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>まもなく終了</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>あと %1 時間 %2 分で終了</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>あと %1 分で終了</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>%1 時間 %2 分後</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>%1 分後</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>1 分以内</translation>
    </message>
    <message>
        <source>now</source>
        <translation>今</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>日付または時刻を追加（例:「明日 午後7時」）</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>イベントを追加するには Google アカウントを接続してください。</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>新しいイベント</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>新しいイベント — 明日 12 時にランチ</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu はカレンダーストアをまだ開いています。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>今後のイベントはありません</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>、終日</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>未完了にする</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>勤務場所、%1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>参加者にメール</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>通話に参加</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>未定</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>新しい招待</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>遅れます（5 分）</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>15 分後に再通知</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>5 分後に再通知</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>出発時刻</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>まもなく始まる通話</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>まもなく始まるイベント</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%n 個中 %1 個のカレンダー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n 個のカレンダー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>残り %n ステップ</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>いくつかの匿名の集計値（IP、アカウント、カレンダーデータは含みません）。既定ではオフです。</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>カレンダーを追加</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>続行すると、%1 に同意したものとみなされます。</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>招待を確認中</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Orvu でどのようなサポートを受けるかを選択してください。これらの設定は後で変更できます。</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>サイドバーから Google Calendar を接続すると、イベントの表示と追加ができます。Orvu でどのようなサポートを受けるかを選択してください。これらの設定は後で変更できます。</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>一度接続するだけで、イベントを表示してすぐに使い始められます。</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>アカウントを接続すれば準備完了です。</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>Google に接続中</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>連絡先へのアクセスがオフです</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>%1 として続行</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Google アカウントで続行</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google で続行</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>アカウント、デバイス名、カレンダーデータを含まないクラッシュおよびハングのレポート。既定ではオフです。</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>今後のイベントを見逃しません。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>カレンダーをダウンロード中</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>設定で連絡先へのアクセスを有効にしてください。</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>設定で Orvu の通知を有効にしてください。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>カレンダーの高速更新</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>カレンダーの高速更新</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>連絡先アプリから人を検索します。</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>始める</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Google での変更をすぐに取得します。</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google アカウント</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google が当社のサーバーに通知して、コンピューターを呼び起こします。イベントは Google から直接同期されます。</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Google のサインイントークンはデバイスに保存されます。</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>カレンダーを検索中</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>会議のリマインダー</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>IP、アカウント、カレンダーデータは含みません。既定ではオフです。</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>アカウントやカレンダーデータは含みません。既定ではオフです。</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>カレンダーが接続されていません</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>通知がオフです</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>クラッシュレポートを送信</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>セットアップの進捗</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>匿名の利用統計を共有</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>このデバイスにリマインダーと招待の更新を表示します。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>今はスキップ</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>問題が発生しました。</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>カレンダーの更新が完了しませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>カレンダーのイベントを表示・管理します。</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Orvu へようこそ</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>この手順をスキップして、アカウントなしで Orvu を使うこともできます。</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>これらの設定は後で変更できます。</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>Google Calendar を、あなたのデスクトップで。</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>あなたの Google Calendar を、
デスクトップでいつもそばに。</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>カレンダーの準備ができました</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu は Google アカウントの接続を完了できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu は %1 をサインアウトできませんでした。ローカルのカレンダーデータは削除されていません。%2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu は %1 をこのコンピューターから削除しましたが、アカウントへのアクセス終了を Google に伝えられませんでした。Google アカウントのセキュリティ設定で Orvu のアクセスを削除できます。</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu は %1 をサインアウトしましたが、ローカルのカレンダーデータを削除できませんでした。%2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>サインインはキャンセルされました。</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>この Orvu には、Google へのサインインがまだ設定されていません。Google Calendar に接続するには、「設定 › アカウント」で独自の Google クライアントを追加してください。</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>コンピューターがオフラインのようです。インターネット接続を確認してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>%1 にあなたは招待されていないため、Orvu は返答できません。</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 には参加用の会議リンクがありません。</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>承諾</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>承諾済み</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>タスクを追加</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>%1 さんを招待するには、メールアドレスを追加してください。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>繰り返しシリーズ全体の終日設定の変更にはまだ対応していません。変更は保存されていません。</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>イベントを作成</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>このイベントを作成してゲストを招待しますか？</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>辞退済み</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>このイベントを Orvu から削除しますか？</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Orvu にイベントを追加しました。</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>会議に参加</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>未定</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>%1 という名前のタスクリストが複数あります。アカウントまたはリスト ID を指定してください。</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>Orvu に接続された Google アカウントはありません。</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>Orvu でクイック追加を開きました。</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>会議を開いています。</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu が招待に返答できるのは「承諾」「辞退」「仮承諾」のいずれかのみで、%1 では返答できません。</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu はこのイベントまたはシリーズ全体を変更できます。どちらかを選択してください。</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>自動化からは一度に 1 件のイベントしか削除できません。シリーズ全体を変更するには Orvu を開いてください。</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu はイベントを毎日、毎週、毎月、毎年で繰り返せます。その他の繰り返しルールには対応していません。</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu は Google Tasks に画像、タグ、URL、フラグ、繰り返し、セクション、位置情報トリガーを追加できません。</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>そのカレンダーにはイベントを追加できません。編集可能なカレンダーを選択してください。</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>この種類のイベントは自動化から変更できません。編集するには Orvu を開いてください。</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>%1 を削除できません。そのカレンダーは読み取り専用です。</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>自動化から繰り返しシリーズを別のカレンダーに移動することはできません。移動するには Orvu を開いてください。</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu はこのリクエストを完了できませんでした。</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu は %1 から日付またはタイトルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu はイベントを保存できませんでした。</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu はイベントを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu はタスクを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu は %1 の会議リンクをデスクトップに渡せませんでした。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu は繰り返しシリーズを読み込めませんでした。変更は保存されていません。</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu はイベントを保存できませんでした。</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu には識別子 %1 のイベントはありません。</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu には %1 という名前のタスクリストはありません。</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu にはこれを追加するタスクリストがありません。</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu には %1 という名前の書き込み可能なカレンダーはありません。</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu にはこれを追加できる書き込み可能なカレンダーがありません。</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu はカレンダーストアをまだ開いています。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>場所には地名または住所が必要です。</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>クイック追加</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>イベントに返答</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>返答を Orvu に保存しました。</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>自分の空き状況を表示</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>タスクリスト ID と、接続されているアカウントのメールアドレスの両方を指定してください。</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>フォーカスを開始</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Orvu にタスクを追加しました。</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>タスクリスト</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>仮承諾</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>そのイベントはもう Orvu にありません。</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>イベントの終了は開始より後にしてください。</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>イベントにはタイトルが必要です。</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>繰り返しルールはシリーズ全体に適用されます。変更するにはシリーズのすべてのイベントを選択してください。</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>タスクは保存されましたが、Orvu は自動化にそれを返せませんでした。</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>今日のイベント</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>今後のイベント</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>このイベントを更新してゲストに通知しますか？</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>このイベントは変更できません。編集できるのは主催者だけです。</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>このゲスト</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1（招待）</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>タスクを追加</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>回答のスニペットも PNG ファイルに描画する</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>回答をデスクトップ通知としても表示する</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>その日の一文をデスクトップ通知としても表示する（Orvu の実行中はカードのボタン付き）</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>現在ではなく、指定した時点（タイムゾーン付きの ISO 8601）について回答する</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Orvu にウィンドウの表示を要求しました。</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Orvu にイベントの表示を要求しました。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>カレンダーイベントを作成</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>ゲスト、繰り返しルール、場所を指定して Orvu にイベントを作成する</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>イベントを削除</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>PNG を 1 ポイントあたり N ピクセルで描画する（1～4、省略時は 1）</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>PNG をダークカラーで描画する</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>スニペットのボタンを PNG に描画する</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>今日が期限</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>オプションの終わりを示す</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>終了ステータス: 0 成功、1 失敗（Orvu が実行されていない場合も含む）、2 使い方の誤り。</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>空き時間</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>確認せずに実行する</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>会議に参加</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>カレンダーを一覧表示する（Orvu が最後に保存した内容を使用。Orvu が閉じていても動作）</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>「%1」に一致するイベントはありません。</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>ID が %1 の保存済みイベントはありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>今後のイベントはありません。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>何も変更されていません。</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>イベントを開く</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Orvu を開く</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu が時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu の応答を、この orvu-cli では読み取れません。</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu は実行されていません。</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>結果を JSON で、失敗を JSON のエラーオブジェクトで出力する</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>クイック追加</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>イベントに返答</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>イベントをスケジュール</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>自分の空き状況を表示</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>今後数日間の空き枠を表示する</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>バージョンを表示する</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>このヘルプを表示する</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>このヘルプを表示する。COMMAND --help でそのコマンドのヘルプを表示</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>今日のイベントを表示する（Orvu が最後に保存した内容を使用。Orvu が閉じていても動作）</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>フォーカスを開始</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>ポモドーロタイマーでフォーカスセッションを開始する</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>フォーカスを停止</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>タスクリスト</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>回答を通知として表示できませんでした。</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>画像を「%1」に書き込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>この回答には、この orvu-cli で描画できるスニペットがありません。</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>この回答には描画するスニペットがありません。</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>この orvu-cli は画像を描画できません。</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>今後のイベント</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>N 回で終了する</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>この日に終了する</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events には --search か ID のどちらか一方を指定します（両方は不可）</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>N 日、週、か月、年ごと</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>イベントを繰り返す</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>%1 と同じ</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>毎週のイベントを行う曜日</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>イベントの場所</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 からアカウントへの再サインインを求められました。サインインしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 で見つかりませんでした。別の場所で削除された可能性があります。</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1 が変更を受け付けませんでした。</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1 が時間内に応答しませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 へのリクエストが多すぎます。数分後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 で現在問題が発生しています。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1 が変更を拒否しました。アカウントにその権限がない可能性があります。</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>%1 からの応答を読み取れませんでした。後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>いいえ: %lld</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>はい: %lld</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld 時間</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>%lld 時間 %lld 分前</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld 時間 %lld 分</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld 分</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n 人のゲスト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n 席</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 日前</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 時間前</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1 分前</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 週間前</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 日前</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>2 時間前</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>新しいバージョンの Orvu がカレンダーデータを書き込みました。開くには Orvu を更新してください。</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>API エラー (%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>別のプログラムがカレンダーデータを使用しています。そのプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>イベントの開始時刻</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>認証に失敗しました: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>返答待ち</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>バナナ</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>バジル</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>ブルーベリー</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>予定あり</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>カレンダーの色</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>データエラー: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>フラミンゴ</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>フォーカス時間</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>ブドウ</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>グラファイト</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>自宅</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間帯</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>その間に別の場所で変更されました。次回の同期後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>未定</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>ネットワークエラー: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>オフィス</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu は %1 に接続できませんでした。インターネット接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu はこの変更を %1 に送信できませんでした。次回の同期後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Orvu はカレンダーデータをこのバージョン用に更新できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Google 用に設定されたサーバーはこのアカウントのサインイン情報を受け取ることが許可されていないため、Orvu は送信しませんでした。</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu には、カレンダーデータを保存しているファイルを使用する権限がありません。データフォルダーの権限を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>不在</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>ピーコック</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>セージ</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>同期に失敗しました: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>ミカン</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>ディスクがいっぱいです。空き容量を確保してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>カレンダーデータを保存しているファイルが破損しています。</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>このアカウントのサインイン情報はキーリングに保持されています。ロックを解除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>トマト</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>リクエストが多すぎます。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>手動で更新してみてください。</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>不明なエラー: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>ビデオ通話</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>勤務場所</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>私の空き状況（%1）:</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>レート制限を超えました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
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
        <translation>以前の %1 件</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1、%2。次は %4 の %3 です。</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1、%2。%4 まで %3 の最中です。</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n 個のカレンダー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n 件のイベント</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>今日のイベント %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>残り %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n 枠</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>今日が期限のタスク %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Orvu に追加しました: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>有効なカレンダーが、接続されていないアカウントのものです。Orvu を開いて再接続してください。</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>%1 に</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>%1 にアクセスできませんでした。Orvu を開いて %2 を再接続するか、このカレンダーをオフにしてください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>空き状況を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>空き状況をすべて取得することはできませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>%1 を含められませんでした。Orvu を開いてこの Google アカウントを再接続してください。</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>空き状況を取得できませんでした。</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>今日はここまで</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>フォーカスはすでに実行中です。</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>フォーカスは一時停止中です。</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>フォーカスを開始しました</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>%n 分間のフォーカスを開始しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>%1 までフォーカス</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>予定のない日</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>今日はこの後ずっと空き</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1 後</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>次の空き枠: %1、%2～%3。</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>今後 %n 日間に %1 分の空き枠は見つかりませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>Google アカウントが接続されていません。Orvu を開いてサインインしてください。</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>条件に合う空き枠は見つかりませんでした。</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>今日の時刻指定イベントはありません</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>表示中のカレンダーが見つかりません。Orvu を開いて含めるカレンダーを選択してください。</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>今日はカレンダーに予定がありません。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>今日のイベントは 1 件: %2 に %1。</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Orvu を開く</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>フォーカスを開始するには、一度 Orvu を開いてください。</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>先に Orvu を開いてサインインしてください。</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>Orvu で開く</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu はイベントを保存できませんでした。</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu にはこれを追加できる書き込み可能なカレンダーがありません。</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu はまだカレンダーを読み込んでいません。同期するには一度開いてください。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Orvu でこのカレンダーの Google アカウントを再接続してください。</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>フォーカスを開始</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>今日の予定は以上です。</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>今日の予定は以上です。明日は %1 の %2 から始まります。</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>明日 %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>%1 に更新</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>イベントのタイトルは？</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>今日は時刻指定のイベントはありません。</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>%2 まで %1 の最中です。</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>%1 に終了</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>リクエストに失敗しました</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>%1 まで</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>別のデータ操作がすでに実行中です。</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>カレンダーデータの準備がまだできていません。</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>この操作を実行する前に、カレンダーアカウントを接続してください。</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>インターネットに接続してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu はこのコンピューターで同期を完了できませんでした。</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu はこのコンピューターに変更を保存できませんでした。</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>一部のカレンダーを更新できませんでした（%1）。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>残り %lld 分</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>ほか %n 件の終日イベント</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>ほか %n 件のタスク</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（タイトルなし）</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>ゆったり</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>特大</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>フォーカス時間</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>自宅</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>最大</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>約 %n 分遅れます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>ローカルのタイムゾーン</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新しいイベント</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>オフィス</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Teams の会議リンクを貼り付け</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Zoom の会議リンクを貼り付け</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>会議リンクを貼り付け</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>システムフォント</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>このコンピューター上の言語モデルが作成</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>未定</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>要返答</translation>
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
        <translation>平均より %1% 多い</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>平均より %1% 少ない</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>1 日の平均</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>フォーカスセッション</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>目標 %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>次のブロック</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>予定なし</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>平均どおり</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>フォーカス合計</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>フォーカス %1 分 · 休憩 %2 分</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 分</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>ここで終了</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>ブロックを終了</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>フォーカスレポート…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>気が散った</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>カレンダーに表示</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>フェーズをスキップ</translation>
    </message>
</context>
<context>
    <name>PomodoroNotificationAlerts</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 分</translation>
    </message>
    <message>
        <source>Break Over!</source>
        <translation>休憩終了！</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>フォーカス完了！</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>フォーカスブロック終了</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>お疲れさまでした！%1 分間休憩しましょう。</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>次: %2 に %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>休憩を開始</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>フォーカスを開始</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>フォーカスの時間です。この先 %n 分間。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%2 に %1 · %3 空き</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>%2 の前に %1 分確保できます</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>%1 まで空き</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1 分超過</translation>
    </message>
    <message>
        <source>&lt;1 min</source>
        <translation>1 分未満</translation>
    </message>
</context>
<context>
    <name>PomodoroWidgetModel</name>
    <message>
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>休憩の残り %1、%2 に終了</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>フォーカスの残り %1、%2 に終了</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 超過</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — 完了しましたか？</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>フォーカスに戻る</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>休憩終了</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>ここで終了</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>%1 に終了 — 次は %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>フォーカス完了</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>現在 · 一時停止中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>一時停止中 · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>一時停止中 · ブロックは %1 に終了します</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>一時停止中、休憩の残り %1</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>一時停止中、フォーカスの残り %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>作業に戻りますか？</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>休憩を開始</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>フォーカスを開始</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>%1 まで · ラウンド %2/%3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>%1 まで · その後 %2 分の休憩</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>%1 まで · その後フォーカス %2 分</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>次はどうしますか？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>許可しない</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu は選択したアドレス帳からゲストを提案し、写真を表示できます。連絡先カードはこのコンピューターに残ります。</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>アドレス帳を使用しますか？</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>カレンダー: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>%1 と重複</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>%1 +%2 と重複</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>解析に失敗しました — Ctrl+Shift+Return で完全なエディターを開きます</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>レポートをコピー</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>試験的</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>レポートをエクスポート</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu はファイルを書き込めませんでした。フォルダーが存在し、そこにファイルを保存できることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>プレーンテキスト (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>応答性の記録</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>レポートを保存できませんでした</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>週表示のレンダラー:</translation>
    </message>
</context>
<context>
    <name>RightSidebar</name>
    <message>
        <source>Agenda</source>
        <translation>予定リスト</translation>
    </message>
    <message>
        <source>Customize in Settings…</source>
        <translation>設定でカスタマイズ…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>ドラッグしてウィジェットの領域を広げる</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>ドラッグでサイズ変更 · ダブルクリックで均等化</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>ウィジェットを非表示</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>ウィジェットを移動</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>有効なウィジェットはありません</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>ウィジェットのサイズを変更</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>このウィジェットはすでに一番下にあります。</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>このウィジェットはすでに一番上にあります。</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>%1～%2 を検索しました</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>（タイトルなし）</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>終日</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>以前の %1 件</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>フォーカスブロック</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>メモ: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>ビデオ通話</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>毎日、ほか %1 件</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>2 週間ごと、ほか %1 件</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>未定</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>毎月、ほか %1 件</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>要返答</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>毎週、ほか %1 件</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>イベント、招待、出発時刻のアラート。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>フォーカスセッション、休憩、デスクトップのフォーカスモード。</translation>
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
        <translation>タスク</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Orvu が表示するカレンダーと、新しいイベントの初期設定。</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>タスクリストと、カレンダーでのタスクの表示方法。</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Google Calendar に接続</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>接続したカレンダーがここに表示されます。</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>Google Calendar に接続できませんでした</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>ブラウザーで Google へのサインインを完了してください。完了すると Orvu はここから続行します。</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Google アカウントが接続されていません</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>サインインを待っています…</translation>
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
        <translation>（タイトルなし）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>時刻を変更…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>デモモードでは架空のタスクが表示されます。Google Tasks では開けません。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>フォーカスブロック</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google はこのタスクのページを Google Tasks にまだ用意していません。</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>未完了にする</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>タスクを移動</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>ブロックを開く</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>タスクを開く</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Google Tasks で開く</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>ブロックを削除</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>時刻を削除</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>時刻を設定…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>タスクの時刻</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>「%1」の時刻を保存できませんでした。</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>この時刻は Orvu に保持されます。Google Tasks には日付しか保存されません。</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>この時刻は Orvu に保持されます。Google Tasks は日付しか保存しないため、他の場所ではタスクは引き続き終日として表示されます。</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>「%1」を保存できなかったため、Google には何も送信されていません。</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>%1 を Google に送信できませんでした。Orvu は再試行を続けます。</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>タスクの変更</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>「%1」の時刻を保存できませんでした。</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>「%1」を保存できなかったため、Google には何も送信されていません。</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>今日が期限: %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>期限切れ: %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>タスクを追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>時刻を変更…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>タスクを追加できませんでした。</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>このタスクを削除しますか？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>フォーカスブロック </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>このタスクにフォーカス</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>未完了にする</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>移動…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>期限のタスクはありません</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>ブロックを開く</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Google Tasks で開く</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>スケジュール…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>時刻を設定…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>今すぐ開始</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>フォーカスブロックを停止</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>現在タスクを読み取れませんでした。Orvu が再試行します。</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>今日から</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>昨日から</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%2 まで %1 分 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>出発時刻</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>%1 へ移動</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>イベントを作成</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>イベントを削除</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>繰り返しイベントを削除</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>これ以降を削除</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>イベントを編集</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>タスクを編集</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>これ以降を編集</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>イベントを移動</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 と %2 が %3 に重なっています</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>終日イベント</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>あと %1 分で終了</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>あと %1 分で終了 — 次: %3 に %2</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>予定の重複</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>1 分後に開始 — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>ビデオ通話</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>今日のイベントはありません</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>明日のイベントはありません</translation>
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
        <translation>終日</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>明日</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>月のカレンダーと、その下に今後のイベント。</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>予定リスト</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>フォーカスレポート</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>月 + 予定リスト</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>今日と明日のイベントをひと目で確認。</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>今日のフォーカス時間、目標、次のフォーカスブロック。</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>今週または今日のフォーカス時間をひと目で確認。</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>カレンダーを読み込むには、一度 Orvu を開いてください。</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>ビデオ通話</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>計画し、集中し、やり遂げるためのカレンダー。</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Orvu について</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>これらのアドレスに送られた招待は、あなた宛てとして扱われます。</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>%1 の他のメールアドレス</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>アドレスを削除</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>デモアカウントは削除できません</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>このアカウントに不足している新しい Google の権限を付与</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>再接続</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>アカウントを削除中</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>アカウント名を変更</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>名前を保存</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>アカウントを削除しました</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>アカウントとデータを削除しました</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>アカウントを追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>先に Google アカウントを接続してください。</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>アカウントとデータを削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>アカウントを削除できませんでした</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>アカウントとデータを削除</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>アカウントとデータを削除…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>アカウントとデータを削除しますか？</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>デモモードでは架空のアカウントが表示されます。アカウントは追加できません。</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>デモモードでは架空のアカウントが表示されます。削除するものはありません。</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Google アカウント</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>Google へのサインインはまだ設定されていません。下で独自の Google クライアントを追加してください。</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>接続されたアカウントはありません</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu は Google Calendar、Zoom、Microsoft Graph の API に直接接続します。認証情報はキーリングに安全に保存されます。</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu はすべてのアカウントからサインアウトし、このコンピューターに保存されたカレンダーデータを削除しました。</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu は %1 をサインアウトし、そのローカルのカレンダーデータをこのコンピューターから削除します。Google Calendar からは何も削除されません。</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu は接続されたすべてのアカウントをサインアウトし、Google アカウントへのアクセスを取り消して、このコンピューターに保存されたすべてのカレンダーデータを削除します。同期されていない変更は破棄されます。Google Calendar からは何も削除されません。</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>アカウントを削除しますか？</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>当社のサーバーに保存されたデータの削除を依頼</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>独自の Google クライアント</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>Zoom ミーティング</translation>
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
        <translation>タイムゾーンを追加</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>タイムゾーンを下へ移動</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>タイムゾーンを上へ移動</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>タイムゾーンを削除</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>イベントの詳細を表示します</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>フォーカスブロックをスケジュール</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>予定リストを設定</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>ここにカレンダーを表示するには、一度 Orvu を開いてください。</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>終日イベントを表示</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>利用できないカレンダー</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>何もチェックしない場合、ウィジェットにはすべてのカレンダーが表示されます。</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>イベントの詳細を表示します</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>フォーカスブロックをスケジュール</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaLargeLayout</name>
    <message>
        <source>Agenda</source>
        <translation>予定リスト</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>予定なし</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMediumLayout</name>
    <message>
        <source>Agenda</source>
        <translation>予定リスト</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMoreRow</name>
    <message>
        <source>Open in Day view</source>
        <translation>日表示で開く</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>フォーカスセッション</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>イベントなし</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>モダン</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu は位置情報を使用できないため、イベントへの出発時刻をお知らせできません。システムのプライバシー設定で Orvu に位置情報へのアクセスを許可できます。</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>移動時間を取得できません</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n 人のゲスト</numerusform>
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
        <translation>このインストールでは Microsoft が設定されていません。</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>このインストールでは Zoom が設定されていません。</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>ゲストを追加すると空き状況が表示されます。</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>空き状況</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>接続されたアカウントがないと空き状況を確認できません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>確認する日を特定できませんでした。</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>必須の参加者全員が空いています</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>灰色のレーンは、この人のカレンダーがあなたには表示されないことを示します。</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>空き状況を読み込み中…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>今日の勤務時間内に全員の都合が合う時間はありません。</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>候補の時刻</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>予定ありの任意のゲスト: </translation>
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
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>整えられませんでした — 元のリストを表示しています</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>取得中...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>空き状況を生成</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>共有する空き時間枠を生成</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間帯</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>最小の枠</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Google アカウントが接続されていません</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>選択した範囲に空き枠は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>整える</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>整形済み</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>整えています…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>元の文</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>空き状況を共有</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ コピーしました！</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>「%1」にイベントをブロック</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>詳細を含める</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>予定ありとして表示</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>他のユーザーに「予定あり」とだけ表示するか、イベントの詳細をすべて表示するかを選択できます。</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>終日</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarSettingsListModel</name>
    <message>
        <source>Agenda</source>
        <translation>予定リスト</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>%1 のアラートを許可</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>このカレンダーのイベントアラートを許可します。</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>%1 を予定リストに表示</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>%1 をトレイに表示</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>このカレンダーのイベントをサイドバーの予定リストに表示します。</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>このカレンダーのイベントをトレイに表示します。</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>%1 を Orvu で同期</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>トレイ</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>この設定を変更するには Orvu で同期をオンにしてください。</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>Orvu で使用</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>%1 件の変更が Google への送信を待っています</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 件の変更が Google への送信を待っています</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>履歴を読み込み中...</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>同期に失敗しました</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>タップして閉じる</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>変更はこのコンピューターに保存され、Google に接続できるようになると送信されます。</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>Google から設定を読み取れませんでした。このアカウントで Orvu にもう一度権限を付与する必要があるかもしれません。</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar は %1 に設定されていますが、このコンピューターは %2 です。Orvu はこのコンピューターの設定に従います。</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>現在カレンダーを読み取れませんでした。Orvu が再試行します。</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12 時間制（午前/午後）</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 時間制</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 日</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 日（月～金）</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 日</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>新しいイベントに Google Meet を追加</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>カレンダーの既定値</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>カレンダー表示</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>イベントの既定の長さ</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>過去のイベントを淡色表示</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>辞退したイベントは、淡色表示と取り消し線付きでグリッドに残ります。</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>フィルター:</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Hours shown at a time</source>
        <translation>一度に表示する時間数</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Google から設定をインポート</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>インポート中</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>招待と辞退</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>移動時にタイムラインの位置を維持</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>手動ズーム</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>新しいイベントの作成先</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>まだ同期されたカレンダーはありません</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>編集可能なカレンダーはありません</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>カレンダーをピンチすると手動ズームに戻ります。</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>カレンダーの既定値やカレンダー表示を設定し、各カレンダーを使用する場所を選択します。</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>辞退したイベントを表示</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>返答待ちの招待を表示</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>週番号を表示</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>週の開始日</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>週表示の日数</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>このコンピューターの連絡先</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Google 連絡先</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>イベントの 4 週間前までの任意の時刻を選択してください。</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>カスタムアラート</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>同期カーソルを破棄し、すべてのカレンダーを Google から再取得します。ローカルのイベントはそのまま残ります。</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>%n 分ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>カレンダーとイベントの最新の変更を取得します。</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>すべてのカレンダーを強制的に再同期</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>最後の操作が完了しました</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>最後に成功した同期</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>ライブ更新（30 分ごとの予備の同期あり）</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>未同期</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>削除されるのはイベントのローカルコピーだけです。Google Calendar からは何も削除されません。アカウント、設定、辞退した招待は残ります。その後、Orvu は完全同期を行い、今後のアラートを再設定します。</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu で有効なカレンダーの最近および今後のイベントを更新します。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>キャッシュを再構築</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>ローカルのカレンダーキャッシュを再構築</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>ローカルのカレンダーキャッシュを再構築しますか？</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>キャッシュを再構築中…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>再構築中…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>再構築…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu で有効なカレンダーの最近および今後のイベントを更新します。</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>イベント履歴を再読み込み</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>イベント履歴を再読み込みしますか？</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>履歴を再読み込み</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>履歴を再読み込み中…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>再読み込み中…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>再読み込み…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>ローカルのイベントコピーを置き換えてから、完全同期を行います。</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>すべてのカレンダーを再同期中…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>再同期中…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>再同期…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>各カレンダーの同期情報を確認し、サポート用にレポートをコピーします。</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>設定の同期</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>同期の診断</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>同期の間隔</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>同期に問題があります</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>同期中…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>更新モード</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>別のデータ操作がすでに実行中です。</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>カレンダーデータはまだ準備中です。</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>データ操作を使うにはカレンダーアカウントを接続してください。</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>インターネットに接続してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>デモモードではデータ操作を使用できません。</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>データ操作を使う前に初期設定を完了してください。</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>データ操作は完了しませんでした。</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>第%1週</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>診断は無効です</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>診断用のテストクラッシュを開始します</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>診断用のテストハングが完了しました。%1 を確認してください</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>診断用のテストハングを開始します</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>アラートを追加</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>カスタムアラートを設定すると、カレンダーの既定のアラートが、現在の既定のアラートに追加分を加えたものに置き換わります。</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>アラートを削除</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>カレンダーの既定を使用</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>会議を自動的に辞退</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>辞退のメッセージ</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>Google Chat でサイレントモードにする</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>新規および既存の会議</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>新しい会議のみ</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>イベントの 4 週間前までの任意の時刻を選択してください。</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>カスタムアラート</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>説明を追加</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>説明を編集</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>ゲストの権限を編集</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>ゲストの権限</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>他のユーザーを招待</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>他のユーザーを招待 · ゲストリストを表示</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>イベントを変更</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>ゲストリストを表示</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>場所を追加</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>参加者または会議室を追加</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>時間を探す</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>任意の参加者にする</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>任意の参加者</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>参加者と会議室</translation>
    </message>
    <message>
        <source>People</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>会議室</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>回数指定…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Google のカスタムルールは保持されます</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>カスタム...</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>日付指定</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>繰り返す曜日</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>予定あり</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>既定の公開設定</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非公開</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>公開設定</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>ビデオ会議を追加</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>職場/学校の Microsoft に接続</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>%1 の職場または学校の Microsoft アカウントを接続すると、Teams 会議を自動で作成して同期できます。</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Zoom に接続</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>%1 の Zoom を接続すると、Zoom ミーティングを自動で作成して同期できます。</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>会議リンク</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>場所を選択</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>場所の名前</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>オフィス名（任意）</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>すべてのイベント</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>通知しない</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>時刻の変更を参加者に通知しますか？</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>この変更を参加者に通知しますか？</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>この削除を参加者に通知しますか？</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>送信 + メッセージ…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>通知を送信</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>これ以降のイベント</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>このイベントのみ</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>これは繰り返しイベントです</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>イベントの説明</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>表示を減らす</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>さらに表示</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>イベントの説明を要約中</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>要約</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>%1 の通話に参加</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ミーティング ID</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>パスコード</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>%1 にもあり</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>%1 にブロック済み</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>作成者: %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>既存および新規の重複を辞退</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>新規の重複を辞退</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>応答不可</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>重複を辞退しない</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>フォーカス時間</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Gmail から</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>Gmail で開く</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>オープンソース</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>繰り返しイベント</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>勤務場所</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>表示を減らす</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>表示を減らす</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>シリーズのすべてのイベント</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>繰り返しイベントに返答</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>このイベントのみ</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>イベントの招待に「%1」と返答</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>参加しますか？</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>日付を追加</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>時刻を追加</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>シリーズのすべてのイベント</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>変更をこの回だけに適用しますか、それともシリーズのすべてのイベントに適用しますか？ シリーズの日付はそのままで、編集した時刻と所要時間だけが反映されます。</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>誕生日</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>予定あり</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Google Calendar に接続</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>イベントを追加するには Google アカウントを接続してください</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>シリーズを更新できませんでした</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>既定の公開設定</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>イベントを編集</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>カレンダーとイベントのオプションを編集</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>日時を編集</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>終了タイムゾーン</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>フォーカス時間</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Gmail から</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks には日付しか保存されません。グリッド内のチップから Orvu でタスクに時刻を設定してください。</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新しいイベント</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>タスクリストはまだありません</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>非公開</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公開</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>繰り返しと終了の変更はシリーズ全体に適用されます。「シリーズのすべてのイベント」を選択するか、キャンセルして繰り返しの変更を元に戻してください。</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Google Workspace アカウントが必要です</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>開始タイムゾーン</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>このイベントのみ</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>これは繰り返しイベントです</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>公開設定</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>勤務場所</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>勤務場所</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 を元に戻す</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>タイトルを追加</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>タイトルを追加、またはイベントを入力</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>%1 を入力しました</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>説明からイベントの詳細を入力しました。元に戻せます。</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>%1 を入力中…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Return キーで詳細を入力</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Return キーでタイトルからイベントの詳細を入力</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>説明を適用する前の値に戻します</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>ゲスト</translation>
    </message>
    <message>
        <source>location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>ビデオ通話</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>%1 を地図で開く</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>すべてのタイムゾーン</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>一致するタイムゾーンはありません</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>おすすめ</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>都市またはタイムゾーンを検索</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>終了に別のタイムゾーンを使用…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>日をまたいでドラッグしてフォーカスを計画</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>チャット: 応答不可</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>新しいフォーカスブロック</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>この範囲に空き時間はありません</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>ポモドーロを自動的に開始</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanHost</name>
    <message>
        <source>Stop planning Focus time</source>
        <translation>フォーカス時間の計画を終了</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>カレンダー別</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>休憩 %1</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>フォーカス %1</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>%1% 増（7 日間の平均比）</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>%1% 減（7 日間の平均比）</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>%1 回復帰</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>1 日の平均</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>7 日間の平均はまだありません</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>カレンダーなし</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>7 日間の平均と同じ</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>このコンピューターのセッション。</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>お使いのデバイスのセッション。</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>完了したタスク</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>フォーカス合計</translation>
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
        <translation>完了</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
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
        <translation>%1 分</translation>
    </message>
    <message>
        <source>A hook is not yours or is writable by others</source>
        <translation>フックの所有者があなたではないか、他のユーザーが書き込み可能です</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>ブロックするカテゴリー</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>フォーカスセッションと休憩の長さを設定します。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>履歴を消去…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>フォーカスの履歴を消去</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>フォーカスの履歴を消去しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>%n 件のセッションを消去しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>フォーカスの履歴を消去できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>フックのフォルダーを開けませんでした</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>1 日の目標</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>フォーカスの同期</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>フックあり</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>フックなし</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>2 つのフックの作り方</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>「約 15 分」の代わりに表示します。</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>同期プログラムが共有するフォルダーを通じて、すべてのコンピューターのフォーカスセッションを同じ状態に保ちます。</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離脱</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>離脱…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>フォーカスと休憩の分数です。タイマーが動いていない間に変更できます。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>オン（「%1」経由）</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>フックのフォルダーを開く</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu はフック用のフォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Orvu を一時停止すると Raycast のセッションが完了し、再開すると新しいセッションが始まります。</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>ブロックする Raycast のカテゴリー（カンマ区切り）。空欄にすると Raycast の Focus 設定が使われます。</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>すべてのデバイスのフォーカスレポートとウィジェットからフォーカスセッションを削除します。</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>リズム</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>正確な時間を表示</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Orvu のフォーカスと一緒に Raycast Focus を開始</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>フォーカスセッションの同期を停止しますか？</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>コンピューター間で同期</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>同期を利用できません</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>同期済み</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>システムのフォーカス</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>毎日目標とするフォーカス時間です。フォーカスウィジェットに進捗が表示されます。</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>「%1」の同期は別のコンピューターでやり直されました。離脱してから、新しいセットアップコードで参加してください。</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>このコンピューターはフォルダーの鍵を破棄します。フォルダーと他のコンピューターのセッションは残ります。セットアップコードで再び参加できます。</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>このコンピューターには「%1」の鍵がありません。離脱してから、セットアップコードで参加してください。</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>「%1」経由</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>フォーカスセッション中にフォーカスモードをオン</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>同期プログラムから「%1」が届くのを待っています</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>フォルダーを選択…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>同期プログラムがすべてのコンピューターで同じ内容に保つフォルダーを選択してください。Orvu はそこにフォーカスセッションを、あなたのコンピューターだけが知る鍵で暗号化して保存します。</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>同期フォルダーを選択</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>フォルダー: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>別のコンピューターのフォーカス同期に参加</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>フォルダーが選択されていません</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu は鍵をキーリングに保存できませんでした。キーリングのロックを解除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu はこのフォルダーでフォーカスの同期を設定できませんでした。フォルダーに書き込めること、キーリングのロックが解除されていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>フォーカスの同期を設定</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>セットアップコード</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>このフォルダーで新しいフォーカスの同期を開始</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>このフォルダーでやり直す</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>フォルダーを通じてフォーカスセッションを同期</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>このフォルダーにはすでにフォーカスの同期があります。やり直すと、すべてのコンピューターでリセットされます。</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>このフォルダーにはまだフォーカスの同期がありません。別のコンピューターで開始するか、同期プログラムがフォルダーをここに届けるまでお待ちください。</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>このセットアップコードは、このフォルダーのフォーカスの同期に一致しません。コードを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>参加するには、他の各コンピューターでこのコードを入力してください。コードは今しか表示されません。このウィンドウを閉じる前にコピーするか書き留めてください。コードをなくすと復元できず、同期をやり直すことになります。</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>あなたのセットアップコード</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>いくつかの匿名の集計値（IP、アカウント、カレンダーデータは含みません）。既定ではオフです。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>アプリのテーマをウィジェットに適用</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Orvu の外観と、トレイおよびアプリアイコンでの表示方法を設定します。</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>アカウント、デバイス名、カレンダーデータを含まないクラッシュおよびハングのレポート。既定ではオフです。</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>右サイドバーをカスタマイズ</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>カスタマイズ…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>ゲストの候補とアバターには常に Google 連絡先が使われます。Orvu にシステムのアドレス帳を使わせない場合はオフにしてください。</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>日付とカウントダウンの両方がオフの場合、Orvu はトレイに表示されません。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu はログイン時の自動起動項目を変更できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu は、終了している間もこのアイコンを最新の状態に保ちます。</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu は起動中にこのアイコンを表示します。Orvu が終了している間は、デスクトップにモダンアイコンが表示されます。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>Orvu のウィンドウが開いていなくてもリマインダーが届きます。</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>言語の変更を適用するには Orvu を再起動してください。</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>右サイドバー</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>ログイン時にバックグラウンドで実行</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>クラッシュレポートを送信</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>匿名の利用統計を共有</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>Orvu をトレイに表示</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>次のイベントまでのカウントダウンを表示</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>曜日と日付を表示</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>カウントダウンと一緒にイベントのタイトルを表示</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>アプリアイコンに今日の日付を表示</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>トレイとアプリアイコン</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>文字と言語</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>このコンピューターの連絡先を使用</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>カレンダーのライブ更新を使用</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>オフの場合、ウィジェットはシステムの外観に従います。デスクトップの色合いは、読みやすさのため常にシステムの色を使用します。</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>ウィジェット</translation>
    </message>
</context>
<context>
    <name>orvu::GoToDatePanel</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>クライアント ID は「.apps.googleusercontent.com」で終わります。</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>クライアントシークレットは、英字、数字、「-」、「_」からなる 16～128 文字です。</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>クライアント ID</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>クライアントシークレット</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Google のクラウドコンソールに表示されているとおりにクライアント ID とシークレットを入力してください。</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu は既存のクライアント設定を読み取れなかったため、何も変更しませんでした。</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu はクライアントを保存できませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu はクライアントを保存しましたが、読み戻せませんでした。</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>この Orvu には、サインイン用の Google クライアントが含まれていません。独自のクライアントを使用できます。Google のクラウドコンソールで種類が「デスクトップ アプリ」の OAuth クライアントを作成し、そのクライアント ID とシークレットをここに入力してください。Orvu はそれらを、あなただけが読めるあなた自身の設定に保存します。</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>このクライアントを使用</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 ほか %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln 件の項目は、このインポートに含まれていない繰り返しイベントの回をキャンセルするものです。これらについては何も追加されませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln 件の項目は、このインポートに含まれていない繰り返しイベントの回を変更するものです。これらは単独のイベントとして追加されました。</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>ファイルが項目の途中で終わっているため、その項目はインポートされませんでした。</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>読み取れないファイルがあり、インポートされませんでした。</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>1 MB を超える項目を含むファイルがあり、インポートされませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>インポートが停止する前に、%Ln 件中 %L1 件のイベントを %2 に追加しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>%Ln 件中 %L1 件のイベントを %2 に追加しました。インポートはキャンセルされました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>%Ln 件のイベントを %1 に追加しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>カレンダーファイル (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Orvu で編集できるカレンダーを選択してください。</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Orvu で編集できるカレンダーを接続するか有効にしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>.ics をインポートできませんでした</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>キャンセル済みとしてマークされたイベントはインポートされませんでした。</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>.ics ファイルをインポート</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>.ics をインポートしました</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>1 件の項目は、このインポートに含まれていない繰り返しイベントの回をキャンセルするものです。これについては何も追加されませんでした。</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>1 件の項目は、このインポートに含まれていない繰り返しイベントの回を変更するものです。これは単独のイベントとして追加されました。</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>最初の 10,000 件のイベントのみインポートされました。</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu はインポートしたイベントを保存できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>一部のイベントが複数回含まれていたため、それぞれ最新のものだけをインポートしました。</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>一部の繰り返しルール、リマインダー、ゲストをインポートできませんでした。</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>これらの繰り返しイベントは、タイムゾーンが Google Calendar で認識されるどれにも一致しないため、インポートされませんでした: %1。</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>このファイルを読み取れませんでした。</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>このファイルには、サポートされているカレンダーイベントが含まれていません。</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>このファイルには 1 MB を超える項目があり、Orvu がインポートできる上限を超えています。</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>このファイルにはキャンセル済みのイベントしか含まれておらず、それらはインポートされません。</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>このファイルは 10 MB を超えており、Orvu がインポートできる上限を超えています。</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>この繰り返しイベントは、タイムゾーンが Google Calendar で認識されるどれにも一致しないため、インポートされませんでした: %1。</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>「%1」（%2 から）</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>この .ics ファイルのイベントを追加する場所を選択してください。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>カレンダーのイベントをインポート</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>インポート先</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>%Ln 件中 %L1 件のイベントを追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>カレンダーのイベントをインポート中</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>追加中のイベントの後で停止します…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>アラートを追加</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>カレンダーの既定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>イベントの 4 週間前までの任意の時刻を選択してください。</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>アラートなし</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>カレンダーの既定を使用</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>参加しますか？</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>チャット: 応答不可</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>会議を辞退</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>辞退のメッセージ</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>対象</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 には編集可能なメインの Google Calendar が必要です。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>ルーティン</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>表示方法</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>公開設定</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>時刻を追加</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>日時を編集</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>終了タイムゾーン</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>開始タイムゾーン</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>説明を追加</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>説明を編集</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>表示を減らす</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>さらに表示</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDraftHeader</name>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>参加者または会議室を追加</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>時間を探す</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>ゲスト</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>ゲストの権限</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>他のユーザーを招待</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>イベントを変更</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>新しい時刻を提案…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>ゲストリストを表示</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>このコンピューターに保存されています。クリックすると今すぐ送信します。</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>未保存 — 再試行</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>タイトルが必要です</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>Google への送信待ち</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>場所を追加</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>有効なリンクを入力してください</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>場所とビデオ</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorQuestionDialogs</name>
    <message>
        <source>Contacts access is off</source>
        <translation>連絡先へのアクセスがオフです</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>シリーズを更新できませんでした</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>ゲストを手動で追加し続けるか、設定で Orvu の連絡先を有効にしてください。</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>回数指定…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Google のカスタムルールは保持されます</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>日付指定</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>繰り返す曜日</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>見出し</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>日付を追加</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>日付を削除</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>タイトルを追加、またはイベントを入力</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>場所の名前</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>オフィス名（任意）</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks は期限日しか保存できず、その API では時刻を記録できません。設定した時刻は Orvu がこのコンピューターに保持するため、Google Calendar や他のデバイスではタスクは引き続き終日として表示されます。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>タスクの時刻は Orvu に保持されます</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>カレンダーデータを保存しているファイルが破損しています。Orvu は最新のバックアップを復元するか、破損したファイルを別の場所に移して新規に開始できます。どちらの場合も破損したファイルは保持されます。</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>新しいイベント</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>新しいイベント (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>フォーカス時間を計画</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>フォーカス時間を計画 (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>更新 (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>検索 (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>右サイドバーの表示切り替え</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>表示モード</translation>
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
        <translation>職場/学校の Microsoft に接続</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Zoom に接続</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>%1モード</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>%1 の通話に参加</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>今後のイベントはありません</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Orvu を終了</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>タイマーをリセット</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>次のセッションへスキップ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>Orvu を起動中…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>タイマーの進捗</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>今後</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>今後の %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>Orvu メニュー</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>操作に失敗しました。</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>カレンダー名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>新しいカレンダー</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>会議の終了少し前にお知らせし、まとめに入れるようにします。</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>アラートを追加</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>終了前のアラート</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>このデバイスでのアラート</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>終日イベント</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>返答していない招待は、承諾するまで通知されません。</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>アプリアイコンのバッジ</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>アプリアイコンのバッジを消去しました。予約済みおよび配信済みの通知は削除されていません。</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>通話</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>イベントのアラート、会議のリマインダー、招待、重複、アプリアイコンのバッジを設定します。</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>通知バッジを消去</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>場所のあるイベントに移動時間を確保し、出発時刻になったらアラートを出します。</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>既定のアラート</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>デスクトップの通知サービスが動作すると、イベントのアラートが表示されます。</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>会議終了のアラート</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>時刻指定イベントのアラートなし</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>通知サービスが動作していません</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>新しい招待を通知</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>予定の重複を通知</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>返答したイベントのみアラート</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>アラートを削除</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>時刻指定イベントのアラート</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>移動時間</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>最大 5 件のアラート。イベント固有のリマインダーがない時刻指定イベントに適用されます。</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>アラートを 1 台のデバイスだけに限定する場合に使用します。</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>ビデオ通話は常に 1 分前にアラートが表示されます。</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>オフライン — オンラインに戻ると変更が同期されます。</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>オープンソースライセンス</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>ブロックを終了</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroExtendButton</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 分</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minutes</source>
        <translation>
            <numerusform>%n 分追加</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>フォーカスの長さ</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>フォーカスブロックが開始しました: %1。切り替えますか？</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>空ける</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>ブロックの残りの時間を空けますか？</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>現在の設定を維持</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切り替え</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>ブロックを移動しました</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>ブロックを削除しました</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>長さは 5/1、15/3、25/5、45/15 のいずれかを選択してください。</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>%1～%n 分の範囲で延長してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>フォーカスは %1～%n 分の範囲で設定してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>長さはタイマーが停止している間だけ変更できます。</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>タイマーは実行中または一時停止中です。</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>延長できるフェーズはありません。</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>ここで終了</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>フォーカスする時間</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>調子が出ているなら、そのまま続けましょう。</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>%1 まで</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>休憩</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>休憩終了</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>フォーカス %1 分</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>フォーカス完了</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Google のレート制限により同期を一時停止しました。%1 秒後に再開します。</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — 応答性レポート</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>インスペクター</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>フォーカス時間を計画</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>ウィジェット</translation>
    </message>
</context>
<context>
    <name>orvu::RightSidebarContentModifier</name>
    <message>
        <source>Focus report</source>
        <translation>フォーカスレポート</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>今後確認しない</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>%1 について今後確認しない</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Google Tasks、会議室、空き状況には、これらのアカウントでまだ付与されていない権限が必要です: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>新しい Google の権限が必要です</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  クリックして再接続。</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>綴りを確認するか、別の語句で検索してください。</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>現在イベントを読み取れませんでした。Orvu が再試行します。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>「%1」の検索結果はありません</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>イベントを検索...</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>前後 1 年間のタイトル、場所、メモ。</translation>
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
            <numerusform>過去 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>今後 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>過去 · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>さらに %1 件表示</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>折りたたみ</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>展開</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>フォーカスモードをオンにする、名前がちょうど &lt;b&gt;「orvu Focus On」&lt;/b&gt; のプログラムまたはスクリプトを追加してください。</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>それをオフにする、名前がちょうど &lt;b&gt;「orvu Focus Off」&lt;/b&gt; の 2 つ目を追加してください。</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>2 つのフックを作成</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>両方とも実行可能にし、あなただけが書き込めるようにしてください。</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>フックのフォルダーを開く</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>フックのフォルダーを開きます。</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu はフォーカスモードを切り替えるために、これらをバックグラウンドで実行します。フォーカスセッション中は、デスクトップの応答不可モードもオンにします。</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>折りたたみ</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>展開</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>下に続きがあります</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>右サイドバーに表示するウィジェットとその順序を設定します。</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>既定のレイアウト</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>進捗リング付きのフォーカスと休憩のタイマー。</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>今日が期限の Google Tasks をチェックボックス付きで表示。</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>非表示のウィジェットは位置が保持されるため、再びオンにすると元の場所に戻ります。</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>元のウィジェットと順序に戻します。</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>サイドバー</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>今日と明日のイベントをひと目で確認。</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>ウィジェット</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsTableModel</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>アクセス権</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>最終同期</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>今回の実行</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>未来</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨日</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>レポートをコピー</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>このコンピューターに保存されたカレンダーはありません。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>同期の診断</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>最後に成功した同期</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>未同期</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>設定、タスクリストの色、アカウント名は、フォーカスセッション用に設定した同期フォルダーに暗号化して保存され、アプリを開くたびに統合されるため、そのフォルダーに参加したすべてのコンピューターで共有されます。Google アカウントは各コンピューターのキーリングに残り、このスイッチの影響を受けません。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>今すぐ設定を同期</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>同期に失敗しました</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>同期フォルダーを通じて設定を同期</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>同期フォルダーを利用できません</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>日付を追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks には日付しか保存されません。グリッド内のチップから Orvu でタスクに時刻を設定してください。</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>未完了にする</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>「%1」を保存できなかったため、Google には何も送信されていません。</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>日付を追加</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>メモを追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>タスクを削除…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>タスクを削除</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>このタスクを削除しますか？</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>未完了にする</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>日付を削除</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>タスク</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>時刻を追加</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>フォーカスブロック</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>時刻を削除</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>この時刻は Orvu に保持されます。Google Tasks には日付しか保存されません。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>現在タスクリストを読み取れませんでした。Orvu が再試行します。</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 分</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 分</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 分</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>常に表示</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>グリッドにドロップしたときのブロックの長さ</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Orvu が表示する Google Tasks のリスト、その表示場所、完了したタスクと期限切れのタスクの扱いを設定します。</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>完了したタスク</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>1 週間表示</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>期限切れのタスクを今日に移動</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>新しいタスクの追加先</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>まだ同期されたタスクリストはありません</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>オンにしたリストのタスクだけが Orvu に表示されます。</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>カレンダーにタスクを表示</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>日付のないタスクを表示</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>タスクの既定値</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>タスクリスト</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>タスクの色</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>タスク</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>タイムゾーンを追加</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>タイムゾーンを変更…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>ローカルのタイムゾーン</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>タイムゾーン %1、%2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>第%1週</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>ウィジェットを追加</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Orvu ウィジェット</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>ウィジェットを編集…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>ウィジェットを削除</translation>
    </message>
</context>
</TS>
